#pragma once
// The sentence typing quiz: a prompt (English, Korean or both, by record) and the whole
// answer sentence typed exactly, capitals, blanks and marks included.

#include "quizzes/typed_item_page.h"

class frmQuiz6 : public TypedItemPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();
    static TypedItemSettings Typed();

    frmQuiz6();

    plat::Label* Label2;
    plat::Label* lblWord;
    plat::Label* lblKorean;
    plat::Label* Label9;
    plat::Label* Label3;
    plat::Label* Label1;
    plat::Label* Label4;
};
