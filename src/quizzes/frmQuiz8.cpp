/*
 * Builds the multiple-choice page: four clickable choice labels stacked in one column, with hover
 * handling. Show captions them from q2 to q5. A click goes to Choose, which passes the clicked
 * caption to JudgeMultipleChoice inside CheckQuizAnswer.
 */
#include "quizzes/frmQuiz8.h"

#include "quizzes/choice_rules.h"
#include "quizzes/quiz_look.h"
#include "shell/module.h"

QuizSettings frmQuiz8::Settings() {
    QuizSettings q;
    q.compareMode = CompareMode::CaseFold;
    return q;
}

frmQuiz8::frmQuiz8() : QuizPage(QStringLiteral("frmQuiz8"), Settings()) {
    lblTopic->move(plat::Px(840), plat::Px(120));
    Label2 = quizlook::Heading(this, 960, 2640, 9975, QStringLiteral("Question"));
    lblWord = quizlook::Question(this, plat::Tw(960, 3000, 9975, 405));
    lblAnswer = quizlook::TeacherLine(this, plat::Tw(960, 3600, 9975, 495));
    Label3 = quizlook::Heading(this, 960, 4200, 9975, QStringLiteral("Sample Word"));
    for (int i = 0; i < 4; ++i) {
        // The choices stand 720 twips apart, at tops 4680, 5400, 6120 and 6840, all at left 4440.
        plat::Label* choice = quizlook::Choice(this, plat::Tw(4440, 4680 + 720 * i, 3225, 405));
        choice->Click = [this, i] { Choose(i); };
        AddHoverLabel(choice);
        lblWord2.push_back(choice);
    }
    Label5 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));

    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    // Each item shown goes through Show, so the optional choices are re-checked for every record
    // row.
    ShowItem = [this](ItemShow) { Show(); };
}

void frmQuiz8::Show() {
    lblWord->SetCaption(items.Text(QStringLiteral("q1")));
    lblWord2[0]->SetCaption(items.Text(QStringLiteral("q2")));
    lblWord2[1]->SetCaption(items.Text(QStringLiteral("q3")));
    // The third and fourth choices are optional: an absent one is hidden (and keeps its old
    // caption).
    for (int i = 2; i < 4; ++i) {
        // For i of 2 and 3 this reads q4 and q5.
        const QString text = items.Text(QStringLiteral("q%1").arg(i + 2));
        if (!text.isEmpty()) lblWord2[std::size_t(i)]->SetCaption(text);
        lblWord2[std::size_t(i)]->setVisible(!text.isEmpty());
    }
}

void frmQuiz8::Choose(int index) {
    const QString choice = lblWord2[std::size_t(index)]->Caption();
    CheckQuizAnswer([&](const plat::Recordset& row) -> std::optional<QuizVerdict> {
        // Besides the clicked caption, the judge gets both a1 and a2 and the current record
        // number.
        return JudgeMultipleChoice(Module().Rec.CurRecordNo, choice, row.Text(QStringLiteral("a1")),
                                   row.Text(QStringLiteral("a2")));
    });
}
