/*
 * Builds the blank-fill page on TypedItemPage. The constructor creates kMaxBlanks hidden boxes,
 * routes their keys to BoxKey, and installs the ShowTyped, Loaded and JudgeTyped hooks. After
 * loading, BlankCountsValid checks every row's q3 and sends the learner back to the table on a bad
 * row. ShowTyped sets blankCount from q3 and shows that many boxes. JudgeTyped matches each box
 * against the corresponding word of a1. BoxKey asks BlankKeyStep what a key should do with the
 * current box and blankCount.
 */
#include "quizzes/frmQuiz10.h"

#include "platform/services.h"
#include "quizzes/quiz_look.h"
#include "quizzes/typed_look.h"
#include "quizzes/typed_rules.h"
#include "shell/module.h"

QuizSettings frmQuiz10::Settings() {
    QuizSettings q;
    // Typed words are compared with surrounding spaces trimmed and letter case ignored.
    q.compareMode = CompareMode::TrimCaseFold;
    return q;
}

TypedItemSettings frmQuiz10::Typed() {
    TypedItemSettings t;
    t.teacherAnswerCountsRight = true;
    return t;
}

frmQuiz10::frmQuiz10() : TypedItemPage(QStringLiteral("frmQuiz10"), Settings(), Typed()) {
    Label2 = quizlook::Heading(this, 960, 2640, 9975, QStringLiteral("Question"));
    lblWord = quizlook::Question(this, plat::Tw(960, 3000, 9975, 405));
    lblKorean = typedlook::KoreanLine(this, plat::Tw(960, 3480, 9975, 495));
    Label9 = quizlook::Heading(this, 960, 4320, 9975, QStringLiteral("Type Correct Answer Here"));
    for (int k = 0; k < kMaxBlanks; ++k) {
        // The boxes sit 2520 twips apart, so box 1 is at left 3480 and box 3 at 8520.
        plat::TextBox* box = AddAnswerBox(plat::Tw(960 + 2520 * k, 4680, 2415, 465));
        box->hide();
        // Each box reports its own index k, which BlankKeyStep needs to decide the next box.
        box->KeyDown = [this, k](int& keyCode, int) { BoxKey(k, keyCode); };
    }
    lblAnswer = quizlook::TeacherLine(this, plat::Tw(960, 5280, 9975, 495));
    Label1 = quizlook::Note(
        this, plat::Tw(960, 6000, 9975, 255),
        QStringLiteral("문장을 입력한 후 글자판의 <Enter>키를 누르거나 <Answer>를 클릭하십시오"));
    AddButton(PageButton::Quiz, 5880, 6840);
    lblQuiz = quizlook::ButtonCaption(this, 5880, 8040, QStringLiteral("Answer"));

    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    Label3 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));
    AddButton(PageButton::Table, 10440, 240);
    AddButton(PageButton::Exit, 12600, 240);

    ShowTyped = [this](ItemShow) {
        lblWord->SetCaption(items.Text(QStringLiteral("q1")));
        // "Blank" marks an item without a Korean line: it must not keep the last item's.
        const QString korean = items.Text(QStringLiteral("q2"));
        lblKorean->SetCaption(korean == QLatin1String("Blank") ? QString() : korean);
        // An unreadable q3 gives zero boxes, and JudgeTyped then refuses to score.
        blankCount = BlankCountOf(items.Text(QStringLiteral("q3"))).value_or(0);
        for (int k = 0; k < kMaxBlanks; ++k)
            txtWord[std::size_t(k)]->setVisible(k < blankCount);
    };
    Loaded = [this] {
        if (!BlankCountsValid()) BackToTable();
    };
    JudgeTyped = [this](const plat::Recordset& row, CheckFrom) -> std::optional<QuizVerdict> {
        // Never reached after the load's check; an item without boxes must not score.
        if (blankCount < 1) return std::nullopt;
        // One empty visible box stops the check with a notice and no verdict.
        for (int k = 0; k < blankCount; ++k)
            if (txtWord[std::size_t(k)]->Text().isEmpty()) {
                plat::MsgBox(EmptyWordText(), plat::MsgIcon::Information);
                return std::nullopt;
            }
        const QString a1 = row.Text(QStringLiteral("a1"));
        const auto words = SplitAnswerWords(a1);
        bool right = true;
        // Box k is matched with the k-th word of a1. Because of &&, BlankWordRight is no longer
        // called after the first miss.
        for (int k = 0; k < blankCount; ++k)
            right = right && BlankWordRight(txtWord[std::size_t(k)]->Text(), words[std::size_t(k)]);
        // The wrong-sentence message is built from a1 whether or not the answer is right.
        return QuizVerdict{right, WrongSentenceText(a1)};
    };
}

bool frmQuiz10::BlankCountsValid() {
    const RecordContext& c = Module().Rec;
    bool valid = true;
    // The loop stops at the first bad row, so at most one error message appears.
    for (items.MoveFirst(); !items.Eof() && valid; items.MoveNext()) {
        const QString q3 = items.Text(QStringLiteral("q3"));
        if (BlankCountOf(q3)) continue;
        plat::MsgBox(
            BlankCountErrorText(c.CurTopicNo, c.CurRecordNo, items.Text(QStringLiteral("q1")), q3),
            plat::MsgIcon::Critical);
        valid = false;
    }
    // The cursor is rewound so the page starts from the first item after the scan.
    items.MoveFirst();
    return valid;
}

void frmQuiz10::BoxKey(int box, int& keyCode) {
    // Keys are ignored while quizActive is "NO".
    if (quizActive == QLatin1String("NO")) return;
    const BlankKey step = BlankKeyStep(keyCode, box, blankCount);
    switch (step.what) {
    case BlankKey::Nothing:
        return;
    case BlankKey::Focus:
        txtWord[std::size_t(step.box)]->SetFocus();
        return;
    case BlankKey::Check:
        CheckTyped(CheckFrom::Enter);
        return;
    case BlankKey::StepBack:
        // The key only steps back: it neither edits this box nor wipes the selected one.
        txtWord[std::size_t(step.box)]->SetFocus();
        txtWord[std::size_t(step.box)]->SelectAll();
        // Setting keyCode to zero swallows the key, so the box that receives focus keeps its
        // selected text.
        keyCode = 0;
        return;
    }
}
