#pragma once
// The drill of comparatives: 13 adjectives from basic_data2, each followed by two boxes, for
// its comparative and its superlative, under six rule lines.

#include "lessons/lesson_drill_page.h"

class frmLesson11 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson11();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label3;
    plat::Label* Label2;
};
