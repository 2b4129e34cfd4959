#pragma once
// The rules of the quizzes answered by a click on a choice, without widgets: which answers are
// right and what a wrong one is told.

#include "quizzes/quiz_rules.h"

#include <QString>
#include <QStringList>

// ---- A choice among labels (the multiple-choice and the two-choice page)

// The records whose items have a second right answer in a2.
bool AcceptsSecondAnswer(int recordNo);
// The multiple-choice page: letter case aside, the choice is a1 (or, on those records, a2).
QuizVerdict JudgeMultipleChoice(int recordNo, const QString& choice, const QString& a1,
                                const QString& a2);
// The two-choice page: letter case aside, the choice is a1.
QuizVerdict JudgeTwoChoice(const QString& choice, const QString& a1);

// ---- A row of answer buttons (the button-choice page)

enum class ButtonRule {
    Caption, // the clicked caption is a1, exactly
    Article, // a, an, the by button, letter case aside; "Not Need" for a1 "Blank"
};

struct ButtonSet {
    QStringList captions; // one per visible button, from the first
    QString memo;         // the instruction above the buttons
    ButtonRule rule;
};

// The buttons, instruction and rule of a record. One rule decides both the buttons and the
// check, so a record always gets a rule its buttons can satisfy.
ButtonSet ButtonSetFor(int recordNo);
QuizVerdict JudgeButton(ButtonRule rule, int index, const QString& caption, const QString& a1);

// ---- Two blanks, one pick each (the two-blank page)

// Both blanks picked: a check of one empty blank is refused with PickBothBlanksText.
bool BothBlanksPicked(const QString& pick1, const QString& pick2);
QString PickBothBlanksText();
// Right when both picks equal a1 and a2 exactly.
QuizVerdict JudgeTwoBlanks(const QString& pick1, const QString& pick2, const QString& a1,
                           const QString& a2);
