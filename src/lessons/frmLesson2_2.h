#pragma once
// The second part of the two-part lesson: 23 counting phrases of record 16 under ten rule
// lines, drilled like the first part on the first part's record, whose score its pass saves.
// Pre Lesson goes back to a fresh first part.

#include "lessons/lesson_drill_page.h"

class frmLesson2_2 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson2_2();

    plat::Label* lblTopic2;
    plat::Label* Label2;
    plat::Label* Label1;
    plat::Label* Label3;
};
