#pragma once
// The quizzes answered by typing one item at a time: the learner types into the item's answer
// box(es) and checks with the page's button or with Enter. The form's judge refuses input it
// cannot judge (with its own notice) or gives the verdict; the frame's item shape plays the
// sound, names the right answer, counts, moves on and scores.
//
// The layer adds what the three typed item pages share: the check from the button and from
// Enter, the answer boxes emptied and focused for each next item, a teacher's prefilled
// answer, the teacher's Answer that counts without a check, and the score box that comes
// before the save.

#include "quizzes/quiz_page.h"

#include <functional>
#include <optional>
#include <vector>

struct TypedItemSettings {
    // QuizScoreNotice after the last item, before the buttons change and the score is saved
    // (instead of QuizFinishedNotice after the save); the check from Enter then leaves the
    // answer box empty.
    bool scoreBoxFirst = false;
    // A teacher's click on the check button counts the item right without looking at it.
    bool teacherAnswerCountsRight = false;
};

class TypedItemPage : public QuizPage {
    Q_OBJECT
  public:
    enum class CheckFrom { Button, Enter };

    TypedItemPage(const QString& name, QuizSettings quiz, TypedItemSettings typed);

    // One check of the current item, from the button or from Enter.
    void CheckTyped(CheckFrom from);

    const TypedItemSettings& Typed() const { return typed_; }

    // The answer boxes, in order.
    std::vector<plat::TextBox*> txtWord;

  protected:
    // Adds an answer box; Enter in it checks (a form may take its keys over).
    plat::TextBox* AddAnswerBox(const plat::Rect& r);

    // The form's judge of the current row: nothing after refusing the input with its own
    // notice, else the verdict.
    std::function<std::optional<QuizVerdict>(const plat::Recordset& row, CheckFrom from)>
        JudgeTyped;
    // The form's controls from the current row (the boxes are emptied before it on every show
    // but the load's).
    std::function<void(ItemShow)> ShowTyped;
    // What a teacher finds in the first box; no prefill when empty.
    std::function<QString(const plat::Recordset& row)> TeacherAnswer;

  private:
    TypedItemSettings typed_;
    CheckFrom lastCheck_ = CheckFrom::Button;
};

// The typed pages' boxes.
void EmptyAnswerNotice();
void QuizScoreNotice(int score);
