#pragma once
// The word typing grid: each row's question asks for one typed word.

#include "quizzes/typing_grid_page.h"

class frmQuiz2 : public TypingGridPage {
    Q_OBJECT
  public:
    static TypingGridSettings Grid();
    frmQuiz2();
};
