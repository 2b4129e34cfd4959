/*
 * Checks the pure rules behind the quiz pages without opening any form: percentage rounding, the
 * three answer-comparison modes, the fixed message texts, how each kind of choice is judged, and
 * which buttons a record number selects. Most tests walk a table of cases and print the inputs
 * when a case fails, so a changed rule shows up as the row that broke. The messages checked here
 * are the same strings the page tests expect to see in the boxes.
 */
#include "quizzes/choice_rules.h"
#include "quizzes/quiz_rules.h"

#include <gtest/gtest.h>

namespace {

// Ties round to even: 1 of 8 is 12.5, giving 12; 3 of 8 is 37.5, giving 38; 5 of 8 is 62.5, giving
// 62; 1 of 16 is 6.25, giving 6; 2 of 3 is 66.67, giving 67. A count of 0 gives 0 rather than
// dividing by zero.
TEST(PercentScore, RoundsHalfToEvenAndScoresNothingAsZero) {
    struct Case {
        int right, count, score;
    } cases[] = {
        {7, 10, 70}, {2, 3, 67}, {1, 8, 12}, {3, 8, 38},  {5, 8, 62},    {7, 8, 88}, {1, 16, 6},
        {3, 4, 75},  {1, 3, 33}, {0, 4, 0},  {1, 1, 100}, {15, 15, 100}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentScore(c.right, c.count), c.score) << c.right << " of " << c.count;
}

// Exact forgives nothing; CaseFold forgives letter case but not a trailing space; TrimCaseFold
// also drops outer spaces but keeps inner ones, so "watch es" is still wrong.
TEST(SameAnswer, EachModeForgivesOnlyWhatItSays) {
    struct Case {
        CompareMode mode;
        const char *given, *expected;
        bool same;
    } cases[] = {
        {CompareMode::Exact, "goes", "goes", true},
        {CompareMode::Exact, "Goes", "goes", false},
        {CompareMode::Exact, "goes ", "goes", false},
        {CompareMode::CaseFold, "Information", "information", true},
        {CompareMode::CaseFold, "information", "information ", false},
        {CompareMode::CaseFold, "", "", true},
        {CompareMode::TrimCaseFold, "  Watches ", "watches", true},
        {CompareMode::TrimCaseFold, "watch es", "watches", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameAnswer(c.mode, QString::fromUtf8(c.given), QString::fromUtf8(c.expected)),
                  c.same)
            << '"' << c.given << "\" / \"" << c.expected << '"';
}

TEST(QuizTexts, TheFramesBoxesAndTheTeacherLine) {
    EXPECT_EQ(TeacherLine("mine", "yours"), QStringLiteral("Answer: mine / yours"));
    // An empty a2 leaves the line ending in " / ".
    EXPECT_EQ(TeacherLine("mine", ""), QStringLiteral("Answer: mine / "));
    EXPECT_EQ(
        QuizFinishedText(),
        QStringLiteral("퀴즈가 종료되었습니다.\n\n다음 레슨을 학습하려면 <Next>를 클릭하세요."));
    EXPECT_EQ(FinalQuizScoreText(82),
              QStringLiteral("Good Job! Grammar Final Quiz Completed!\n\n점수는 82 입니다."));
    EXPECT_EQ(FinalQuizCompletedText(), QStringLiteral("Good Job! Grammar Final Quiz Completed!"));
    // Only the table name and the record number are checked, not the wording around them.
    const QString none = NoQuizRowsText(3, 31);
    EXPECT_TRUE(none.contains(QStringLiteral("quiz_data_new3"))) << none.toStdString();
    EXPECT_TRUE(none.contains(QStringLiteral("recordno 31"))) << none.toStdString();
}

// The range is inclusive: 245 and 249 accept a2, while 244 and 250 do not. Letter case is ignored,
// but spaces count.
TEST(MultipleChoice, SecondAnswerCountsOnlyOnRecords245To249) {
    struct Case {
        int record;
        const char *choice, *a1, *a2;
        bool right;
    } cases[] = {
        {31, "Mine", "mine", "", true},        // letter case aside
        {31, "mine ", "mine", "", false},      // nothing trimmed
        {31, "yours", "mine", "yours", false}, // a2 is only the teacher's here
        {244, "She's", "She is", "She's", false},
        {245, "SHE'S", "She is", "She's", true},
        {249, "she's", "She is", "She's", true},
        {250, "She's", "She is", "She's", false},
        {247, "she is", "She is", "She's", true},
        {246, "", "I am", "", true}, // an empty a2 matches an empty choice only
    };
    for (const Case& c : cases) {
        const QuizVerdict v = JudgeMultipleChoice(c.record, QString::fromUtf8(c.choice),
                                                  QString::fromUtf8(c.a1), QString::fromUtf8(c.a2));
        EXPECT_EQ(v.right, c.right) << c.record << " " << c.choice;
        // A wrong verdict names a1 as stored, even when the choice matched a2 outside the range.
        if (!v.right) {
            // The message names a1 as stored, never a2.
            EXPECT_EQ(v.wrongMessage,
                      QStringLiteral("틀린 답을 선택하였습니다.\n\n올바른 문장은 ") +
                          QString::fromUtf8(c.a1));
            EXPECT_TRUE(v.wrongSound);
        }
    }
}

TEST(TwoChoice, LetterCaseAsideAgainstA1Only) {
    EXPECT_TRUE(JudgeTwoChoice("Information", "information").right);
    EXPECT_FALSE(JudgeTwoChoice("information", "information ").right);
    // The message keeps a1's own case, "Many".
    const QuizVerdict v = JudgeTwoChoice("much", "Many");
    EXPECT_FALSE(v.right);
    EXPECT_EQ(v.wrongMessage, QStringLiteral("틀린 답을 선택하였습니다.\n\n올바른 문장은 Many"));
}

// The record number picks the captions, the rule and the memo together: 110 and 111 use numbers,
// 137..140 use is/are/do/does, 153..160 use conjunctions, and 112, 152, 161, 230 and 5 use
// articles.
TEST(ButtonChoice, TheRecordChoosesButtonsAndRuleTogether) {
    struct Case {
        int record;
        QStringList captions;
        ButtonRule rule;
        bool articleMemo;
    } cases[] = {
        {110, {"1", "2", "3", "4", "5"}, ButtonRule::Caption, false},
        {111, {"1", "2", "3", "4", "5"}, ButtonRule::Caption, false},
        {112, {"<a>", "<an>", "<the>", "Not Need"}, ButtonRule::Article, true},
        {137, {"is", "are", "do", "does"}, ButtonRule::Caption, false},
        {140, {"is", "are", "do", "does"}, ButtonRule::Caption, false},
        {152, {"<a>", "<an>", "<the>", "Not Need"}, ButtonRule::Article, true},
        {153, {"and", "or", "but"}, ButtonRule::Caption, false},
        {155, {"and", "or", "but"}, ButtonRule::Caption, false},
        {160, {"and", "or", "but"}, ButtonRule::Caption, false},
        // Above the conjunction records the article buttons stand, and so must their rule.
        {161, {"<a>", "<an>", "<the>", "Not Need"}, ButtonRule::Article, true},
        {230, {"<a>", "<an>", "<the>", "Not Need"}, ButtonRule::Article, true},
        {5, {"<a>", "<an>", "<the>", "Not Need"}, ButtonRule::Article, true},
    };
    for (const Case& c : cases) {
        const ButtonSet set = ButtonSetFor(c.record);
        EXPECT_EQ(set.captions, c.captions) << c.record;
        EXPECT_EQ(set.rule, c.rule) << c.record;
        EXPECT_EQ(set.memo == QStringLiteral("문장의 빈 칸에 들어갈 관사를 선택하십시오."),
                  c.articleMemo)
            << c.record;
    }
    // Number records and word records each get their own memo, distinct from the article memo.
    EXPECT_EQ(ButtonSetFor(110).memo, QStringLiteral("번호를 클릭하십시오."));
    EXPECT_EQ(ButtonSetFor(138).memo, QStringLiteral("빈 칸에 들어갈 알맞는 단어를 클릭하십시오."));
}

// Under the Article rule, letter case is ignored for a1 "An", "THE" or "a". "Not Need" is right
// only for exactly "Blank"; any article chosen against "Blank" gets the no-article message. A
// trailing space is never forgiven, and wrong article clicks play a sound.
TEST(ButtonChoice, ArticleAndCaptionVerdicts) {
    const QString wrong = QStringLiteral("틀린 답을 선택하였습니다.\n\n");
    const QString noArticle = wrong + QStringLiteral("관사가 필요없는 문장입니다.");
    struct Case {
        ButtonRule rule;
        int index;
        const char *caption, *a1;
        bool right, sound;
        QString message;
    } cases[] = {
        {ButtonRule::Article, 1, "<an>", "An", true, false, {}},
        {ButtonRule::Article, 0, "<a>", "An", false, true, wrong + "정답은 An"},
        {ButtonRule::Article, 2, "<the>", "THE", true, false, {}},
        {ButtonRule::Article, 0, "<a>", "a", true, false, {}},
        {ButtonRule::Article, 3, "Not Need", "Blank", true, false, {}},
        {ButtonRule::Article, 0, "<a>", "Blank", false, true, noArticle},
        {ButtonRule::Article, 2, "<the>", "Blank", false, true, noArticle},
        {ButtonRule::Article, 3, "Not Need", "blank", false, true, wrong + "정답은 blank"},
        {ButtonRule::Article, 0, "<a>", "blank", false, true, wrong + "정답은 blank"},
        {ButtonRule::Article, 3, "Not Need", "the", false, true, wrong + "정답은 the"},
        {ButtonRule::Article, 2, "<the>", "the ", false, true, wrong + "정답은 the "},
        // The caption rule: exact, and a wrong click is silent.
        {ButtonRule::Caption, 0, "is", "Is", false, false, wrong + "정답은 Is"},
        {ButtonRule::Caption, 0, "is", "is", true, false, {}},
        {ButtonRule::Caption, 2, "3", "3", true, false, {}},
        {ButtonRule::Caption, 1, "2", "3", false, false, wrong + "정답은 3"},
        {ButtonRule::Caption, 1, "or", "or ", false, false, wrong + "정답은 or "},
    };
    for (const Case& c : cases) {
        const QuizVerdict v =
            JudgeButton(c.rule, c.index, QString::fromUtf8(c.caption), QString::fromUtf8(c.a1));
        SCOPED_TRACE(std::string(c.caption) + " / " + c.a1);
        EXPECT_EQ(v.right, c.right);
        if (!c.right) {
            EXPECT_EQ(v.wrongSound, c.sound);
            EXPECT_EQ(v.wrongMessage, c.message);
        }
    }
}

TEST(TwoBlanks, BothPicksExactlyOrTheItemIsWrong) {
    // Both blanks must be filled before judging; an empty pick on either side is not accepted.
    EXPECT_FALSE(BothBlanksPicked("knives", ""));
    EXPECT_FALSE(BothBlanksPicked("", "leaves"));
    EXPECT_TRUE(BothBlanksPicked("knives", "leaves"));
    EXPECT_EQ(PickBothBlanksText(), QStringLiteral("답을 선택하십시오."));
    struct Case {
        const char *p1, *p2, *a1, *a2;
        bool right;
    } cases[] = {
        {"knives", "leaves", "knives", "leaves", true},
        {"knives", "leafs", "knives", "leaves", false},
        {"Knives", "leaves", "knives", "leaves", false},
        {"knives ", "leaves", "knives", "leaves", false},
    };
    // Both picks must equal a1 and a2 exactly; the wrong message shows both answers joined by " /
    // ".
    for (const Case& c : cases) {
        const QuizVerdict v = JudgeTwoBlanks(c.p1, c.p2, c.a1, c.a2);
        EXPECT_EQ(v.right, c.right) << c.p1 << " " << c.p2;
        if (!v.right) {
            EXPECT_EQ(v.wrongMessage, QStringLiteral("올바른 답은 knives / leaves"));
            EXPECT_TRUE(v.wrongSound);
        }
    }
}

} // namespace
