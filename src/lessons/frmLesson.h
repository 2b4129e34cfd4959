#pragma once
// The drill of the plurals of countable nouns: 28 base words with a box beside each.

#include "lessons/lesson_drill_page.h"

class frmLesson : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
};
