#pragma once
// The drill of irregular verbs: one pair of verb and box for each of the record's rows (at
// most 16), without explanation or rule lines. A pass is silent.

#include "lessons/lesson_drill_page.h"

class frmLesson18_2 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson18_2();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label3;
    plat::Label* Label2;
};
