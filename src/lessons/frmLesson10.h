#pragma once
// The adverb recall drill: the record's sixteen words are shown under four rule lines, then
// typed back from memory into any boxes; a retry gives the first letter of each missing word.

#include "lessons/lesson_drill_page.h"

class frmLesson10 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson10();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
};
