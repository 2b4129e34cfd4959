/*
 * Builds the button-choice page on QuizPage, using pixel geometry. The constructor creates five
 * buttons from ButtonSetFor(1), which falls through to the article set. On each load,
 * SetAnswerButtons replaces those with the current record's captions, memo and rule. A click runs
 * Choose, which judges through CheckQuizAnswer and JudgeButton using the stored rule.
 */
#include "quizzes/frmQuiz5.h"

#include "quizzes/quiz_look.h"
#include "shell/module.h"

QuizSettings frmQuiz5::Settings() {
    return QuizSettings{};
}

frmQuiz5::frmQuiz5() : QuizPage(QStringLiteral("frmQuiz5"), Settings()) {
    lblTopic->move(56, 8);
    lblSubTopic->setGeometry(56, 120, 753, 25);
    Label2 = quizlook::Heading(this, 960, 2640, 9975, QStringLiteral("Question"));
    // This setGeometry replaces the twip placement Heading gave the label.
    Label2->setGeometry(64, 176, 665, 17);
    lblWord = quizlook::Question(this, {64, 200, 665, 27});
    // Record 1 lies outside every other range, so this gives the four article captions, and the
    // fifth button starts hidden.
    const ButtonSet articles = ButtonSetFor(1);
    lblMemo = quizlook::Note(this, {64, 264, 665, 17}, articles.memo);
    for (int i = 0; i < 5; ++i) {
        auto* b = new plat::CommandButton(this, {64 + 128 * i, 312, 100, 25},
                                          i < articles.captions.size() ? articles.captions[i]
                                                                       : QString());
        plat::SetFont(b, QStringLiteral("Tahoma"), 14.25);
        b->Click = [this, i] { Choose(i); };
        // Five buttons are enough for the widest set, the numbers 1 to 5, and any unused buttons
        // are hidden.
        if (i >= articles.captions.size()) b->hide();
        cmdOne.push_back(b);
    }
    lblAnswer = quizlook::TeacherLine(this, {64, 352, 617, 33});
    Label5 = quizlook::ButtonCaption(this, 13080, 9480, QStringLiteral("Voca Quiz"));

    AddButton(PageButton::Begin, 13080, 5160);
    AddButton(PageButton::Next, 13080, 6840);
    AddButton(PageButton::Pre, 13080, 8400);
    AddButton(PageButton::Table, 10320, 240);
    AddButton(PageButton::Exit, 12480, 240);

    ShowItem = [this](ItemShow why) {
        // Buttons are reset only at load, not for each item.
        if (why == ItemShow::AtLoad) SetAnswerButtons();
        lblWord->SetCaption(items.Text(QStringLiteral("q1")));
    };
}

// Once per load: Begin keeps the record's buttons.
void frmQuiz5::SetAnswerButtons() {
    const ButtonSet set = ButtonSetFor(Module().Rec.CurRecordNo);
    // The rule is kept in rule_ so that Choose judges by the same rule that set the visible
    // buttons.
    rule_ = set.rule;
    lblMemo->SetCaption(set.memo);
    for (int i = 0; i < int(cmdOne.size()); ++i) {
        const bool used = i < set.captions.size();
        if (used) cmdOne[std::size_t(i)]->setText(set.captions[i]);
        cmdOne[std::size_t(i)]->setVisible(used);
    }
}

void frmQuiz5::Choose(int index) {
    // The caption is read from the button itself, so it always reflects the set installed at load.
    const QString caption = cmdOne[std::size_t(index)]->text();
    CheckQuizAnswer([&](const plat::Recordset& row) -> std::optional<QuizVerdict> {
        return JudgeButton(rule_, index, caption, row.Text(QStringLiteral("a1")));
    });
}
