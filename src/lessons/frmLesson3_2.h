#pragma once
// The given-word drill of record 21 (the definite article): 27 words under eight rule lines in
// two groups. Begin keeps the given words whole and locked and cuts the others to their first
// letter; each Answer takes the boxes answered right off the list, and the next Begin asks
// only the boxes still wrong. Pre Lesson opens the record's explanation page.

#include "lessons/lesson_drill_page.h"

class frmLesson3_2 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson3_2();

    plat::Label* lblTopic2;
    plat::Label* lblTopic4;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
};
