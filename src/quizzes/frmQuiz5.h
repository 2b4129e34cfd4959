#pragma once
// The button-choice quiz: a sentence with a gap and a row of answer buttons whose words, and
// the rule that judges them, depend on the record (numbers, is/are/do/does, and/or/but, or
// the articles).

#include "quizzes/choice_rules.h"
#include "quizzes/quiz_page.h"

#include <vector>

class frmQuiz5 : public QuizPage {
    Q_OBJECT
  public:
    static QuizSettings Settings();

    frmQuiz5();

    plat::Label* Label2;
    plat::Label* lblWord;
    plat::Label* lblMemo;
    std::vector<plat::CommandButton*> cmdOne;
    plat::Label* Label5;

  private:
    void SetAnswerButtons();
    void Choose(int index);

    ButtonRule rule_ = ButtonRule::Article;
};
