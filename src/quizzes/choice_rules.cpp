/*
 * Holds the judging rules for quizzes answered by a click, without any widgets. Each function
 * returns a QuizVerdict built by Right, WrongChoice or WrongButton. Label choices are compared
 * with case folding through SameAnswer. For button pages, ButtonSetFor picks both the captions and
 * the ButtonRule from the record number, and JudgeButton applies that same rule.
 */
#include "quizzes/choice_rules.h"

namespace {

const QString kWrongChoice = QStringLiteral("틀린 답을 선택하였습니다.\n\n");

QuizVerdict Right() {
    return QuizVerdict{true, QString(), false};
}

// The learner is shown a1 as stored.
QuizVerdict WrongChoice(const QString& a1) {
    return QuizVerdict{false, kWrongChoice + QStringLiteral("올바른 문장은 ") + a1, true};
}

QuizVerdict WrongButton(const QString& message, bool sound) {
    return QuizVerdict{false, kWrongChoice + message, sound};
}

bool InRange(int n, int from, int to) {
    return n >= from && n <= to;
}

} // namespace

bool AcceptsSecondAnswer(int recordNo) {
    // The range is inclusive: records 245, 246, 247, 248 and 249.
    return InRange(recordNo, 245, 249);
}

QuizVerdict JudgeMultipleChoice(int recordNo, const QString& choice, const QString& a1,
                                const QString& a2) {
    // a2 is consulted only on the records AcceptsSecondAnswer names, so on any other record a
    // choice equal to a2 is wrong.
    if (SameAnswer(CompareMode::CaseFold, choice, a1) ||
        (AcceptsSecondAnswer(recordNo) && SameAnswer(CompareMode::CaseFold, choice, a2)))
        return Right();
    return WrongChoice(a1);
}

QuizVerdict JudgeTwoChoice(const QString& choice, const QString& a1) {
    return SameAnswer(CompareMode::CaseFold, choice, a1) ? Right() : WrongChoice(a1);
}

ButtonSet ButtonSetFor(int recordNo) {
    const QString pickWord = QStringLiteral("빈 칸에 들어갈 알맞는 단어를 클릭하십시오.");
    // The ranges are inclusive and tested in order. A record outside all three falls through to
    // the article set.
    if (InRange(recordNo, 110, 111))
        return {
            {"1", "2", "3", "4", "5"}, QStringLiteral("번호를 클릭하십시오."), ButtonRule::Caption};
    if (InRange(recordNo, 137, 140))
        return {{"is", "are", "do", "does"}, pickWord, ButtonRule::Caption};
    if (InRange(recordNo, 153, 160)) return {{"and", "or", "but"}, pickWord, ButtonRule::Caption};
    // Every other record asks for an article, 161 and above included: its buttons are the
    // article buttons, so its check must be the article rule too.
    return {{"<a>", "<an>", "<the>", "Not Need"},
            QStringLiteral("문장의 빈 칸에 들어갈 관사를 선택하십시오."),
            ButtonRule::Article};
}

QuizVerdict JudgeButton(ButtonRule rule, int index, const QString& caption, const QString& a1) {
    const QString rightIs = QStringLiteral("정답은 ") + a1;
    // The Caption rule compares exactly, so letter case matters. Its wrong message is shown with
    // false as the sound flag.
    if (rule == ButtonRule::Caption) return caption == a1 ? Right() : WrongButton(rightIs, false);

    const QString blank = QStringLiteral("Blank");
    const char* const articles[] = {"a", "an", "the"};
    // Buttons 0 to 2 stand for "a", "an" and "the", and a1 is lowercased before the comparison, so
    // an a1 of "The" makes button 2 right. Button 3 is right only when a1 is exactly "Blank".
    const bool right = index >= 0 && index < 3 ? a1.toLower() == QLatin1String(articles[index])
                                               : index == 3 && a1 == blank;
    if (right) return Right();
    // Picking an article for a sentence that needs none gets its own message instead of "Blank" as
    // the right answer.
    if (index < 3 && a1 == blank)
        return WrongButton(QStringLiteral("관사가 필요없는 문장입니다."), true);
    return WrongButton(rightIs, true);
}

bool BothBlanksPicked(const QString& pick1, const QString& pick2) {
    return !pick1.isEmpty() && !pick2.isEmpty();
}

QString PickBothBlanksText() {
    return QStringLiteral("답을 선택하십시오.");
}

QuizVerdict JudgeTwoBlanks(const QString& pick1, const QString& pick2, const QString& a1,
                           const QString& a2) {
    // Both picks must match exactly and in order, so swapped picks are wrong.
    if (pick1 == a1 && pick2 == a2) return Right();
    return QuizVerdict{false, QStringLiteral("올바른 답은 ") + a1 + QStringLiteral(" / ") + a2,
                       true};
}
