/*
 * Holds the quiz rules that need no widgets: answer comparison at three levels of strictness, the
 * rounded percentage score, the teacher's answer line, and the texts of the frame's message boxes.
 */
#include "quizzes/quiz_rules.h"

#include "platform/services.h"

bool SameAnswer(CompareMode mode, const QString& given, const QString& expected) {
    switch (mode) {
    case CompareMode::Exact:
        return given == expected;
    case CompareMode::CaseFold:
        // CaseFold leaves blanks in place, so "Cat " against "cat" fails here but passes under
        // TrimCaseFold.
        return given.toLower() == expected.toLower();
    case CompareMode::TrimCaseFold:
        return given.trimmed().toLower() == expected.trimmed().toLower();
    }
    return false;
}

int PercentScore(int right, int count) {
    // A count of 0 or below returns 0 before any division; e.g. 2 of 3 gives 66.67, which rounds
    // to 67.
    if (count <= 0) return 0;
    return int(plat::RoundHalfEven(double(right) / double(count) * 100.0));
}

QString TeacherLine(const QString& a1, const QString& a2) {
    return QStringLiteral("Answer: ") + a1 + QStringLiteral(" / ") + a2;
}

QString QuizFinishedText() {
    return QStringLiteral("퀴즈가 종료되었습니다.\n\n다음 레슨을 학습하려면 <Next>를 클릭하세요.");
}

QString FinalQuizScoreText(int average) {
    return QStringLiteral("Good Job! Grammar Final Quiz Completed!\n\n점수는 %1 입니다.")
        .arg(average);
}

QString FinalQuizCompletedText() {
    return QStringLiteral("Good Job! Grammar Final Quiz Completed!");
}

QString GridRetryText() {
    return QStringLiteral(
        "틀린 답을 선택하였습니다.\n\n다시 <Begin>을 클릭하여 올바른 정답을 선택하십시오.");
}

QString NoQuizRowsText(int topicNo, int recordNo) {
    return QStringLiteral("이 레슨의 퀴즈 데이타가 없어 퀴즈를 진행할 수 없습니다.\n"
                          "(quiz_data_new3: topicno %1, recordno %2)\n\n"
                          "목차로 돌아갑니다.")
        .arg(topicNo)
        .arg(recordNo);
}
