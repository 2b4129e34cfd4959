/*
 * Builds the two-choice page. Two clickable choice labels stand side by side, and ShowItem
 * captions them from q2 and q3. A click goes to Choose, which hands CheckQuizAnswer a judge that
 * compares the clicked caption with the row's a1 through JudgeTwoChoice.
 */
#include "quizzes/frmQuiz7.h"

#include "quizzes/choice_rules.h"
#include "quizzes/quiz_look.h"

QuizSettings frmQuiz7::Settings() {
    QuizSettings q;
    q.compareMode = CompareMode::CaseFold;
    return q;
}

frmQuiz7::frmQuiz7() : QuizPage(QStringLiteral("frmQuiz7"), Settings()) {
    lblTopic->move(plat::Px(840), plat::Px(120));
    Label2 = quizlook::Heading(this, 960, 2640, 9975, QStringLiteral("Question"));
    lblWord = quizlook::Question(this, plat::Tw(960, 3000, 9975, 405));
    Label3 = quizlook::Heading(this, 960, 3840, 9975, QStringLiteral("Sample Word"));
    for (int i = 0; i < 2; ++i) {
        // Each choice is 5160 twips further right than the last: the lefts are 960 and 6120, and
        // each is 4815 wide.
        plat::Label* choice = quizlook::Choice(this, plat::Tw(960 + 5160 * i, 4200, 4815, 405));
        choice->Click = [this, i] { Choose(i); };
        lblWord2.push_back(choice);
    }
    lblAnswer = quizlook::TeacherLine(this, plat::Tw(960, 4920, 9975, 615));

    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    ShowItem = [this](ItemShow) {
        lblWord->SetCaption(items.Text(QStringLiteral("q1")));
        lblWord2[0]->SetCaption(items.Text(QStringLiteral("q2")));
        lblWord2[1]->SetCaption(items.Text(QStringLiteral("q3")));
    };
}

void frmQuiz7::Choose(int index) {
    // The judge sees the caption, not the index, so it checks whatever ShowItem last wrote into
    // that label.
    const QString choice = lblWord2[std::size_t(index)]->Caption();
    CheckQuizAnswer([&](const plat::Recordset& row) -> std::optional<QuizVerdict> {
        return JudgeTwoChoice(choice, row.Text(QStringLiteral("a1")));
    });
}
