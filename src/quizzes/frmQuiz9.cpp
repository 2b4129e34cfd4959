/*
 * Configures the word-pair typing grid only through settings; TypingGridPage does all the work.
 */
#include "quizzes/frmQuiz9.h"

TypingGridSettings frmQuiz9::Grid() {
    TypingGridSettings g;
    g.twoColumns = true;
    g.questionLowerCased = true;
    g.lastBoxChecks = true;
    g.walkWrongOnly = WalkWrongOnly::AfterPass;
    return g;
}

frmQuiz9::frmQuiz9()
    : TypingGridPage(QStringLiteral("frmQuiz9"), GridSettings(GridCounter::NextAfterPage), Grid()) {
    AddRows(QStringLiteral("Answered Word (1)"));
}
