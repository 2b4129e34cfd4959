/*
 * Builds the sentence typing page on TypedItemPage. The constructor lays out the prompt lines, one
 * answer box, the notes and the buttons, then installs three callbacks for the base page.
 * ShowTyped fills the prompt from q1, and from q2 as well when the record asks for both lines.
 * TeacherAnswer supplies a1 for the teacher line. JudgeTyped compares the typed text with a1 under
 * the page's compare mode, and when the box is empty it gives a notice instead of a verdict.
 */
#include "quizzes/frmQuiz6.h"

#include "quizzes/quiz_look.h"
#include "quizzes/typed_look.h"
#include "quizzes/typed_rules.h"
#include "shell/module.h"

QuizSettings frmQuiz6::Settings() {
    QuizSettings q;
    // JudgeTyped reads this mode back through Quiz().compareMode when it calls SameAnswer.
    q.compareMode = CompareMode::Exact;
    return q;
}

TypedItemSettings frmQuiz6::Typed() {
    TypedItemSettings t;
    t.scoreBoxFirst = true;
    return t;
}

frmQuiz6::frmQuiz6() : TypedItemPage(QStringLiteral("frmQuiz6"), Settings(), Typed()) {
    Label2 = quizlook::Heading(this, 960, 2640, 9975, QStringLiteral("Question"));
    lblWord = quizlook::Question(this, plat::Tw(960, 3000, 9975, 405));
    lblKorean = typedlook::KoreanLine(this, plat::Tw(960, 3480, 9975, 495));
    Label9 = quizlook::Heading(this, 960, 4320, 9975, QStringLiteral("Type Correct Answer Here"));
    AddAnswerBox(plat::Tw(960, 4680, 9975, 465));
    lblAnswer = quizlook::TeacherLine(this, plat::Tw(960, 5280, 9975, 495));
    Label3 = quizlook::Note(this, plat::Tw(960, 6000, 9975, 255),
                            QStringLiteral("대문자, 띄어쓰기 모두 일치하여야 합니다"));
    Label1 = quizlook::Note(
        this, plat::Tw(960, 6480, 9975, 255),
        QStringLiteral(
            "문장을 입력한 후 글자판의 <Enter>키를 누르거나 <Next Quiz>를 클릭하십시오"));
    AddButton(PageButton::Quiz, 5520, 6840);
    lblQuiz = quizlook::ButtonCaption(this, 5520, 8040, QStringLiteral("Next Quiz"));

    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    Label4 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10440, 240);
    AddButton(PageButton::Exit, 12600, 240);

    ShowTyped = [this](ItemShow) {
        const QString q1 = items.Text(QStringLiteral("q1"));
        // The current record number picks the prompt kind. Only the label or labels named in the
        // chosen case get a new caption, so the other keeps whatever it held before.
        switch (SentencePromptFor(Module().Rec.CurRecordNo)) {
        case SentencePrompt::EnglishLine:
            lblWord->SetCaption(q1);
            break;
        case SentencePrompt::KoreanLine:
            lblKorean->SetCaption(q1);
            break;
        case SentencePrompt::BothLines:
            lblWord->SetCaption(q1);
            lblKorean->SetCaption(items.Text(QStringLiteral("q2")));
            break;
        }
    };
    TeacherAnswer = [](const plat::Recordset& row) { return row.Text(QStringLiteral("a1")); };
    JudgeTyped = [this](const plat::Recordset& row, CheckFrom) -> std::optional<QuizVerdict> {
        // Only the first answer box is read, which is the single one AddAnswerBox created above.
        const QString typed = txtWord.front()->Text();
        if (typed.isEmpty()) {
            EmptyAnswerNotice();
            // Returning no verdict means an empty box is announced rather than judged as wrong.
            return std::nullopt;
        }
        const QString a1 = row.Text(QStringLiteral("a1"));
        // The verdict pairs whether the typed text matches a1 with the wrong-answer text built
        // from a1.
        return QuizVerdict{SameAnswer(Quiz().compareMode, typed, a1), WrongSentenceText(a1)};
    };
}
