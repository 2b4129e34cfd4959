#pragma once
// The correction quiz: a sentence with one wrong word, its words as chips; the learner picks
// the wrong word and types its right form.

#include "quizzes/typed_item_page.h"
#include "quizzes/typed_rules.h"

#include <vector>

class frmQuiz4 : public TypedItemPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();
    static TypedItemSettings Typed();

    frmQuiz4();

    // Writes every row's word count into orderno2; sentences too long for the chips are then
    // left out of the quiz.
    void CountSentenceWords();
    void SelectWordChip(int index);

    plat::Label* Label2;
    plat::Label* lblWord;
    std::vector<plat::Label*> lblWord2; // the chips
    plat::Label* Label4;
    plat::Label* lblWord3; // the chosen word
    plat::Label* Label9;
    plat::Label* Label1;
    plat::Label* Label3;

  private:
    void FillWordChips(const QString& sentence);
    CorrectionColumn Column() const;
};
