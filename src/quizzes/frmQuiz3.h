#pragma once
// The two-blank quiz: a question with two blanks and two choices for each; the learner picks
// one per blank and checks both with Next Quiz.

#include "quizzes/quiz_page.h"

class frmQuiz3 : public QuizPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();

    frmQuiz3();

    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label9;
    plat::Label* lblWord;  // q1
    plat::Label* lblWord2; // q2 and q3: the question's two parts
    plat::Label* lblWord3;
    plat::Label* lblWord4; // q4 and q5: the choices for blank 1
    plat::Label* lblWord5;
    plat::Label* lblWord6; // q6 and q7: the choices for blank 2
    plat::Label* lblWord7;
    plat::Label* lblWord8; // the picks
    plat::Label* lblWord9;

  private:
    void Check();
};
