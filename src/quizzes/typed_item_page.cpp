/*
 * Builds the typed-answer item page on QuizPage's item shape, always forcing that shape and, when
 * the settings ask for it, the score-box-first finish. Enter in any answer box and the page's
 * check button both run CheckTyped. CheckTyped records where the check came from and passes the
 * frame a judge that may count a teacher's button click as right or else defers to the form's
 * JudgeTyped.
 */
#include "quizzes/typed_item_page.h"

#include "platform/services.h"
#include "quizzes/typed_look.h"
#include "quizzes/typed_rules.h"
#include "shell/module.h"

void EmptyAnswerNotice() {
    plat::MsgBox(EmptyAnswerText(), plat::MsgIcon::Information);
}

void QuizScoreNotice(int score) {
    plat::MsgBox(QuizScoreText(score), plat::MsgIcon::Information);
}

namespace {
QuizSettings WithFinish(QuizSettings quiz, const TypedItemSettings& typed) {
    quiz.shape = QuizShape::Item;
    if (typed.scoreBoxFirst) quiz.itemFinish = ItemFinish::ScoreBoxFirst;
    return quiz;
}
} // namespace

TypedItemPage::TypedItemPage(const QString& name, QuizSettings quiz, TypedItemSettings typed)
    : QuizPage(name, WithFinish(std::move(quiz), typed)), typed_(typed) {
    lblTopic->move(plat::Px(840), plat::Px(120));

    ShowItem = [this](ItemShow why) {
        // The load's show keeps the boxes as they are and leaves focus alone; later shows empty
        // every box and focus the first one, after the form's fill and a teacher's prefill have
        // run.
        const bool fresh = why != ItemShow::AtLoad;
        if (fresh)
            for (plat::TextBox* box : txtWord)
                box->SetText(QString());
        if (ShowTyped) ShowTyped(why);
        if (TeacherAnswer && TeacherMode() && !txtWord.empty())
            txtWord.front()->SetText(TeacherAnswer(items));
        if (fresh && !txtWord.empty()) txtWord.front()->SetFocus();
    };
    OnQuiz = [this] { CheckTyped(CheckFrom::Button); };
    if (typed_.scoreBoxFirst) {
        OwnScoreBox = [](int score) { QuizScoreNotice(score); };
        BeforeSave = [this] {
            // This runs inside the last check's PageDone, so lastCheck_ already names where that
            // check came from.
            if (lastCheck_ == CheckFrom::Enter && !txtWord.empty())
                txtWord.front()->SetText(QString());
        };
    }
}

plat::TextBox* TypedItemPage::AddAnswerBox(const plat::Rect& r) {
    plat::TextBox* box = typedlook::AnswerBox(this, r);
    box->KeyDown = [this](int& keyCode, int) {
        if (keyCode == plat::key::Return) CheckTyped(CheckFrom::Enter);
    };
    txtWord.push_back(box);
    return box;
}

void TypedItemPage::CheckTyped(CheckFrom from) {
    if (quizActive == QLatin1String("NO")) return;
    lastCheck_ = from;
    CheckQuizAnswer([&](const plat::Recordset& row) -> std::optional<QuizVerdict> {
        if (typed_.teacherAnswerCountsRight && from == CheckFrom::Button && TeacherMode())
            return QuizVerdict{true};
        if (!JudgeTyped) return std::nullopt;
        return JudgeTyped(row, from);
    });
}
