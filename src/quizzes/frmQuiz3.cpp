/*
 * Builds the two-blank page on QuizPage with default settings. Clicking one of the four choice
 * labels copies its caption into the answered label for its blank. ShowItem fills q1 to q7 and
 * clears both picks. The Quiz button runs Check, which passes CheckQuizAnswer a judge. That judge
 * refuses when a blank is empty and otherwise calls JudgeTwoBlanks with a1 and a2.
 */
#include "quizzes/frmQuiz3.h"

#include "platform/services.h"
#include "quizzes/choice_rules.h"
#include "quizzes/quiz_look.h"

QuizSettings frmQuiz3::Settings() {
    return QuizSettings{};
}

frmQuiz3::frmQuiz3() : QuizPage(QStringLiteral("frmQuiz3"), Settings()) {
    lblTopic->move(plat::Px(840), plat::Px(120));
    Label2 = quizlook::Heading(this, 960, 2640, 8415, QStringLiteral("Question"));
    lblWord = quizlook::Question(this, plat::Tw(960, 3000, 8415, 405));
    plat::SetFont(lblWord, QStringLiteral("맑은 고딕"), 12, true);
    lblWord2 = quizlook::Question(this, plat::Tw(960, 3600, 4095, 405));
    lblWord3 = quizlook::Question(this, plat::Tw(5280, 3600, 4095, 405));
    for (plat::Label* part : {lblWord2, lblWord3})
        part->setCursor(Qt::PointingHandCursor);
    Label3 = quizlook::Heading(this, 960, 4440, 8415, QStringLiteral("Sample Word"));
    lblWord4 = quizlook::Choice(this, plat::Tw(960, 4920, 1815, 405));
    lblWord5 = quizlook::Choice(this, plat::Tw(2880, 4920, 1815, 405));
    lblWord6 = quizlook::Choice(this, plat::Tw(5640, 4920, 1815, 405));
    lblWord7 = quizlook::Choice(this, plat::Tw(7560, 4920, 1815, 405));
    lblAnswer = quizlook::TeacherLine(this, plat::Tw(960, 6000, 8415, 495));
    Label4 = quizlook::Heading(this, 960, 6600, 3855, QStringLiteral("Answered Word (1)"));
    Label9 = quizlook::Heading(this, 5520, 6600, 3855, QStringLiteral("Answered Word (2)"));
    lblWord8 = quizlook::Answered(this, plat::Tw(960, 6960, 3855, 405));
    lblWord9 = quizlook::Answered(this, plat::Tw(5520, 6960, 3855, 405));
    Label1 = quizlook::Note(this, plat::Tw(960, 8040, 8415, 255),
                            QStringLiteral("답을 선택한 후에는 <Next Quiz>를 클릭하십시오"));
    Label5 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));

    // A pick copies the choice into its blank's answered word, at any time.
    for (auto [choice, blank] : {std::pair{lblWord4, lblWord8}, std::pair{lblWord5, lblWord8},
                                 std::pair{lblWord6, lblWord9}, std::pair{lblWord7, lblWord9}})
        choice->Click = [choice, blank] { blank->SetCaption(choice->Caption()); };

    AddButton(PageButton::Quiz, 4680, 8400);
    lblQuiz = quizlook::ButtonCaption(this, 4680, 9600, QStringLiteral("Next Quiz"));
    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    ShowItem = [this](ItemShow) {
        lblWord->SetCaption(items.Text(QStringLiteral("q1")));
        plat::Label* const shown[] = {lblWord2, lblWord3, lblWord4, lblWord5, lblWord6, lblWord7};
        // Index i reads column q(i+2): i=0 fills lblWord2 from q2, and i=5 fills lblWord7 from q7.
        for (int i = 0; i < 6; ++i)
            shown[i]->SetCaption(items.Text(QStringLiteral("q%1").arg(i + 2)));
        // Clearing the picks keeps the previous item's answers from counting for this one.
        lblWord8->SetCaption(QString());
        lblWord9->SetCaption(QString());
    };
    OnQuiz = [this] { Check(); };
}

void frmQuiz3::Check() {
    // The picks are read once, before the judge runs.
    const QString pick1 = lblWord8->Caption(), pick2 = lblWord9->Caption();
    CheckQuizAnswer([&](const plat::Recordset& row) -> std::optional<QuizVerdict> {
        if (!BothBlanksPicked(pick1, pick2)) {
            plat::MsgBox(PickBothBlanksText(), plat::MsgIcon::Information);
            // Returning no verdict leaves the item unjudged, so the learner can pick the missing
            // blank and check again.
            return std::nullopt;
        }
        return JudgeTwoBlanks(pick1, pick2, row.Text(QStringLiteral("a1")),
                              row.Text(QStringLiteral("a2")));
    });
}
