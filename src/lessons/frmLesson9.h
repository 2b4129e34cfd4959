#pragma once
// The adjective recall drill: up to 45 words in four groups under their rule lines, studied
// and then typed back from memory into any boxes; a retry gives the first letter of each
// missing word.

#include "lessons/lesson_drill_page.h"

class frmLesson9 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson9();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
};
