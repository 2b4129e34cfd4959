/*
 * Sets up the word typing grid by giving TypingGridPage its counter and typing settings, then
 * adding rows under "Answered Word".
 */
#include "quizzes/frmQuiz2.h"

TypingGridSettings frmQuiz2::Grid() {
    TypingGridSettings g;
    g.teacherFillsBoxes = true;
    g.walkWrongOnly = WalkWrongOnly::AfterFailAndBegin;
    g.beginAfterPass = false;
    return g;
}

frmQuiz2::frmQuiz2()
    : TypingGridPage(QStringLiteral("frmQuiz2"), GridSettings(GridCounter::FirstOfPage), Grid()) {
    AddRows(QStringLiteral("Answered Word"));
}
