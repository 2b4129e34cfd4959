/*
 * Checks the rules in vocabulary_rules.h against tables of inputs and expected results, covering
 * word selection, hints and answer matching, gap masks, focus in a gap row, percent rounding and
 * the matching quiz's word count. RowOf turns a mask string into a PracticeRow, so the focus rules
 * run without a page.
 */
#include "vocabulary/vocabulary_rules.h"

#include <gtest/gtest.h>

using namespace voca;

namespace {

TEST(VocabularyRules, WhichWordsEachStepAsks) {
    struct Case {
        const char* word;
        const char* meaning;
        bool study, spelling, askable;
    };
    // The numbers in the comments are letter counts. Up to 16 letters a word can be studied, and
    // up to 18 it fits the letter boxes, while 20 fits neither. go, with two letters, is not
    // studied. A blank word or a blank meaning is never askable.
    const Case cases[] = {
        {"go", "가다", false, true, true},
        {"box", "상자", true, true, true},
        {"misunderstanding", "오해", true, true, true},              // 16
        {"straightforwardly", "솔직하게", false, true, true},         // 17
        {"characteristically", "특징적으로", false, true, true},      // 18
        {"internationalization", "국제화", false, false, true},       // 20
        {"give up", "포기하다", true, true, true},
        {"", "빈 단어", false, false, false},
        {"tree", "", true, true, false},
        {"tree", "  ", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const QString w = QString::fromUtf8(c.word), m = QString::fromUtf8(c.meaning);
        EXPECT_EQ(IsStudyWord(w), c.study);
        EXPECT_EQ(FitsLetterBoxes(w), c.spelling);
        EXPECT_EQ(IsAskable(w, m), c.askable);
    }
}

TEST(VocabularyRules, HintsAndAnswers) {
    // The hint keeps the first character and shows a box for every other character, the apostrophe
    // included, so o'clock gives o and six boxes.
    EXPECT_EQ(StudyHint(QStringLiteral("apple")), QStringLiteral("a□□□□"));
    EXPECT_EQ(StudyHint(QStringLiteral("o'clock")), QStringLiteral("o□□□□□□"));
    struct Case {
        const char* typed;
        const char* word;
        bool same;
    };
    // Answers match only when they differ in case alone. A leading or trailing space, a doubled
    // inner space or a lone space never match.
    for (const Case& c : {Case{"APPLE", "apple", true}, Case{"korea", "Korea", true},
                          Case{"apple ", "apple", false}, Case{" apple", "apple", false},
                          Case{"give  up", "give up", false}, Case{" ", "apple", false}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SameWord(QLatin1String(c.typed), QLatin1String(c.word)), c.same);
    }
}

TEST(VocabularyRules, GapRowMasks) {
    struct Case {
        const char* word;
        const char* vowels;
        const char* consonants;
    };
    // For queueing, the vowel mask opens u, e, u, e, i and keeps q, n and g, and the consonant
    // mask does the reverse. Capitals stay shown in the consonant mask, the blank and the
    // apostrophe stay shown in both masks, and y in rhythm opens in both.
    const Case cases[] = {
        {"queueing", "q*****ng", "*ueuei**"},
        {"catchphrase", "c*tchphr*s*", "*a******a*e"},
        {"rhythm", "rh*thm", "******"},
        {"Korea", "K*r**", "Ko*ea"},
        {"French fries", "Fr*nch fr**s", "F*e*** **ie*"},
        {"o'clock", "*'cl*ck", "o'**o**"},
        {"TV", "TV", "TV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(VowelMask(QLatin1String(c.word)), QLatin1String(c.vowels));
        EXPECT_EQ(ConsonantMask(QLatin1String(c.word)), QLatin1String(c.consonants));
    }
}

// A gap row as the mask builds it: "*" an open, empty box, anything else a locked one that
// shows its character; the boxes after the word are hidden.
PracticeRow RowOf(const QString& mask) {
    PracticeRow row;
    for (int i = 0; i < mask.size(); ++i) {
        const bool open = mask[i] == QLatin1Char('*');
        // Each box in the mask gets exactly one of the last two members set, so a box is never
        // both open and locked.
        row[std::size_t(i)] = {true, !open, open};
    }
    return row;
}

TEST(VocabularyRules, AGapRowGoesOnToItsNextOpenBoxHoweverFarAndEndsOnlyAtTheWordsEnd) {
    struct Case {
        const char* mask;
        int typed;
        int next;
    };
    // NextOpenBox skips any run of locked boxes to the next open one and returns -1 only when none
    // is left before the word ends. In c*tchphr*s*, after box 1 the locked tchphr fill boxes 2 to
    // 7, so the result is 8.
    const Case cases[] = {
        // Six locked boxes after the first a of catchphrase: the second a is still ahead.
        {"c*tchphr*s*", 1, 8},
        {"c*tchphr*s*", 8, 10},
        {"c*tchphr*s*", 10, -1},
        // Five vowels after the q of queueing: n and g are still ahead.
        {"*ueuei**", 0, 6},
        {"*ueuei**", 7, -1},
        // French fries: the blank is a locked box like any other.
        {"Fr*nch fr**s", 2, 9},
        {"Fr*nch fr**s", 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " after " + std::to_string(c.typed));
        EXPECT_EQ(NextOpenBox(RowOf(QLatin1String(c.mask)), c.typed), c.next);
    }
    // Box 16 is the last of a 16-letter word: box 17 is hidden and ends the row.
    EXPECT_EQ(NextOpenBox(RowOf(QString(16, QLatin1Char('*'))), 15), -1);
}

TEST(VocabularyRules, TheFocusOfANewGapRowGoesToItsFirstEmptyBoxAmongTheFirstEight) {
    // FirstEmptyBox returns the first open box among boxes 0 to 7, or -1. For example, strength*
    // has its gap at box 8, past the first eight, so the result is -1.
    EXPECT_EQ(FirstEmptyBox(RowOf(QStringLiteral("c*tchphr*s*"))), 1);
    EXPECT_EQ(FirstEmptyBox(RowOf(QStringLiteral("*ueuei**"))), 0);
    // A locked blank looks empty but counts as filled.
    EXPECT_EQ(FirstEmptyBox(RowOf(QStringLiteral("give u*"))), 6);
    EXPECT_EQ(FirstEmptyBox(RowOf(QStringLiteral("rhythm*"))), 6);
    EXPECT_EQ(FirstEmptyBox(RowOf(QStringLiteral("strength*"))), -1);
    EXPECT_EQ(FirstEmptyBox(RowOf(QStringLiteral("TV"))), -1);
    // HasOpenBox looks at the whole row, so TV with no gap gives false and T* gives true.
    EXPECT_FALSE(HasOpenBox(RowOf(QStringLiteral("TV"))));
    EXPECT_TRUE(HasOpenBox(RowOf(QStringLiteral("T*"))));
}

TEST(VocabularyRules, PercentScoresRoundHalfToEven) {
    struct Case {
        int hits, count, score;
    };
    // Exact halves go to the even neighbour: 37.5 gives 38, 12.5 gives 12 and 62.5 gives 62. 7/9 =
    // 77.8 rounds to 78, and 0 of 0 gives 0.
    for (const Case& c : {Case{7, 10, 70}, Case{3, 8, 38}, Case{1, 8, 12}, Case{5, 8, 62},
                          Case{7, 9, 78}, Case{0, 5, 0}, Case{20, 20, 100}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.hits) + "/" + std::to_string(c.count));
        EXPECT_EQ(PercentScore(c.hits, c.count), c.score);
    }
}

TEST(VocabularyRules, TheMatchingQuizAsksTenWordsOnOnePageOrTwentyOnTwo) {
    struct Case {
        int words, asked;
    };
    // Up to 10 words, every word is asked. With 12 or 13 words the quiz still asks 10, from 14 to
    // 20 it asks all of them, and with 25 it asks only 20.
    for (const Case& c : {Case{1, 1}, Case{8, 8}, Case{10, 10}, Case{12, 10}, Case{13, 10},
                          Case{14, 14}, Case{20, 20}, Case{25, 20}}) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(MatchingWordsAsked(c.words), c.asked);
    }
}

} // namespace
