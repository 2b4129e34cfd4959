#pragma once
// The drill of the cardinal and ordinal numbers: 54 base words with a box beside each, the
// first 27 under "◈ 기수" and the next 27 under "◈ 서수". The page has no rule lines.

#include "lessons/lesson_drill_page.h"

class frmLesson24 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson24();

    plat::Label* Label1;
    plat::Label* lblTopic2;
    plat::Label* Label2;
    plat::Label* Label4;
    plat::Label* Label3;
};
