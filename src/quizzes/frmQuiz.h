#pragma once
// The two-choice grid quiz: every row of the record at once, each a word and two choices. A
// click on a choice picks it for its row and copies it into the row's answer; Answer checks
// every row together, and a wrong row shows its right answer in red until Begin.

#include "quizzes/quiz_page.h"

#include <vector>

class frmQuiz : public QuizPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();

    frmQuiz();

    plat::Label* Label2;                // "Question Word"
    plat::Label* Label3;                // "Select Word"
    plat::Label* Label4;                // "Answered Word"
    std::vector<plat::Label*> lblWord;  // the question word, q1
    std::vector<plat::Label*> lblWord2; // the first choice, q2
    std::vector<plat::Label*> lblWord3; // the second choice, q3
    std::vector<plat::Label*> lblWord4; // the pick, or a1 in red after a check
    plat::Label* Label5;                // "Next Lesson"
    plat::Label* Label6;                // "Voca Quiz"

    // A click on choice `which` (0: lblWord2, 1: lblWord3) of row `row`.
    void PickRowChoice(int row, int which);

  private:
    void ShowRow(int row, bool restart);
    bool CheckRow(int row);
};
