#pragma once
// The blank-fill quiz: a sentence with one to four blanks, its Korean line, and one box per
// blank. Enter walks the boxes and checks in the last one; Backspace and Left step back.

#include "quizzes/typed_item_page.h"

class frmQuiz10 : public TypedItemPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();
    static TypedItemSettings Typed();

    frmQuiz10();

    // A key going down in box `box`.
    void BoxKey(int box, int& keyCode);

    // The boxes of the item on screen (q3).
    int blankCount = 0;

    plat::Label* Label2;
    plat::Label* lblWord;
    plat::Label* lblKorean;
    plat::Label* Label9;
    plat::Label* Label1;
    plat::Label* Label3;

  private:
    // Every row's q3 must give its box count; otherwise the record cannot be taken.
    bool BlankCountsValid();
};
