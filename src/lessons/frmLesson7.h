#pragma once
// The drill of the third-person singular of verbs: 21 base words with a box beside each.

#include "lessons/lesson_drill_page.h"

class frmLesson7 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson7();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
};
