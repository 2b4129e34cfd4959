#pragma once
// The present progressive drill in two parts checked together: thirteen base verbs, each with
// a box for its -ing form (checked in place), and fifteen verbs that take no progressive, in
// four groups, typed back from memory in any order (first letters given).

#include "lessons/lesson_drill_page.h"

class frmLesson8 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson8();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    std::vector<plat::Label*> groupCaptions; // Label3 to Label6
    plat::Label* Label7;
    plat::Label* Label8;
};
