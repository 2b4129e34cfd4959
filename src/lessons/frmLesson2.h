#pragma once
// The first part of the two-part lesson on uncountable nouns: 28 words in seven groups, each
// completed from its first letter, each word once in any box. Its pass saves nothing; Next
// hands straight over to the second part, which scores the record.

#include "lessons/lesson_drill_page.h"

class frmLesson2 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson2();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
};
