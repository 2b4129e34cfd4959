#pragma once
// The word-pair typing grid: each row's question word asks for two forms, typed side by side
// (singular and plural, base form and -s form, past tense and past participle).

#include "quizzes/typing_grid_page.h"

class frmQuiz9 : public TypingGridPage {
    Q_OBJECT
  public:
    static TypingGridSettings Grid();
    frmQuiz9();
};
