#pragma once
// The drill of the past tense of regular verbs: 12 verbs with a box beside each, three under
// each of four rule lines. A pass is silent.

#include "lessons/lesson_drill_page.h"

class frmLesson18 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson18();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label3;
    plat::Label* Label2;
};
