#pragma once
// The two-choice quiz: a question and two choices side by side; a click on a choice answers.

#include "quizzes/quiz_page.h"

#include <vector>

class frmQuiz7 : public QuizPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();

    frmQuiz7();

    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* lblWord;
    std::vector<plat::Label*> lblWord2; // the choices q2 and q3

  private:
    void Choose(int index);
};
