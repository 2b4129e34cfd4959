#pragma once
// The drill of the case table of the personal pronouns: 35 boxes in nine blocks, each block
// under its rule line and each box under its case heading. The boxes ask back what they show.

#include "lessons/lesson_drill_page.h"

class frmLesson4 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson4();

    plat::Label* lblTopic2;
    plat::Label* Label3;
    std::vector<plat::Label*> Label1; // the case heading over each box
    plat::Label* Label4;
    plat::Label* Label2;
};
