#pragma once
// The multiple-choice quiz: a question and two to four choices; a click on a choice answers.

#include "quizzes/quiz_page.h"

#include <vector>

class frmQuiz8 : public QuizPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();

    frmQuiz8();

    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* lblWord;
    std::vector<plat::Label*> lblWord2; // the choices q2 .. q5
    plat::Label* Label5;

  private:
    void Show();
    void Choose(int index);
};
