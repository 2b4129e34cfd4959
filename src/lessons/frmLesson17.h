#pragma once
// The preposition drill: 30 Korean meanings with a box beside each for the English preposition.
// Besides typing, the learner clicks a box and picks its answer from the sorted answer list
// ComBo1; in teacher mode Begin fills every box with its answer.

#include "lessons/lesson_drill_page.h"

#include <cstdint>

class frmLesson17 : public LessonDrillPage {
    Q_OBJECT
  public:
    static DrillSettings Drill();
    static PageSettings Page();

    frmLesson17();

    // Marks box i red as the box the answer list writes into.
    void SelectAnswerBox(int i);
    // Writes the list's chosen entry into the marked box, locked or not.
    void FillFromAnswerList();

    plat::Label* lblTopic2;
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* lblTitle;
    plat::ComboBox* ComBo1;
    plat::Label* Label4;
    plat::Label* Label3;

    std::int16_t selectedBox = 0;

  private:
    void FillAnswerList();
    void BeginWithAnswerList();
    void WhitenBoxes();
};
