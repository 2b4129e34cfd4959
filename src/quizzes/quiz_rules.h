#pragma once
// The rules every quiz page shares, without widgets or databases: how an answer is compared,
// the percentage score, the verdict a page hands to the frame, and the frame's messages.

#include <QString>

// How an answer is matched with the expected text.
enum class CompareMode {
    Exact,        // letter case and blanks count
    CaseFold,     // both lower-cased, nothing trimmed
    TrimCaseFold, // both trimmed of leading and trailing blanks and lower-cased
};

bool SameAnswer(CompareMode mode, const QString& given, const QString& expected);

// right / count as a whole percentage, halves to the even neighbour (1 of 8 is 12, 3 of 8
// is 38). No items score 0.
int PercentScore(int right, int count);

// The score of a grid page whose rows are all right.
constexpr int kAllRightScore = 100;

// What a page decides about one answer; the frame plays the sound, shows the box, marks the
// row and moves on.
struct QuizVerdict {
    bool right = false;
    QString wrongMessage;   // an information box after a wrong answer, naming the right one
    bool wrongSound = true; // "wrongit.wav" as the box opens
};

// "Answer: " + a1 + " / " + a2: the teacher's line under the question.
QString TeacherLine(const QString& a1, const QString& a2);

// The frame's boxes.
QString QuizFinishedText();
QString FinalQuizScoreText(int average);
QString FinalQuizCompletedText();
QString GridRetryText();
// A record routed to a quiz page that has no quiz rows to ask.
QString NoQuizRowsText(int topicNo, int recordNo);
