/*
 * Checks the drill rules as plain functions, with no form or database. The tests cover how typed
 * box texts are matched with stored answers under PositionalCheck, UnorderedCheck and MixedCheck,
 * and how ClaimOnceEach pairs words with boxes and counts misses. They also cover the exact and
 * loose comparisons, the hint each mode gives and where keys move focus. Each test is a table of
 * named cases, each checked by one call under SCOPED_TRACE. Expected match vectors have one entry
 * per answer row, so their length follows the answer list, not the typed list.
 */
#include "lessons/drill_rules.h"

#include <gtest/gtest.h>

namespace {

// matched holds one flag per answer row, not per box: extra boxes add no entries, and rows that
// have no box stay false.
struct MatchCase {
    const char* name;
    QStringList typed;
    QStringList answers;
    std::vector<bool> matched;
};

// Each case runs under SCOPED_TRACE, so a failing vector comparison names the case it came from.
void RunMatchCases(CheckMode mode, const std::vector<MatchCase>& cases) {
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchAnswers(mode, c.typed, c.answers), c.matched);
    }
}

// Boxes 0 to n-1 holding "w0", "w1", ... and the same answers, with changes.
QStringList Words(int n, const QString& stem = QStringLiteral("w")) {
    // Words(3) gives w0, w1, w2; another stem keeps the same numbering.
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << stem + QString::number(i);
    return l;
}

// Under PositionalCheck box i is compared only with answer i. Blanks are trimmed and case is
// ignored on both sides, so london matches a stored London, while apostrophes, quotes and Hangul
// count as plain characters.
TEST(DrillRules, PositionalCheckComparesEachBoxWithItsOwnWord) {
    RunMatchCases(
        CheckMode::PositionalCheck,
        {
            {"right in place", {"houses", "boxes"}, {"houses", "boxes"}, {true, true}},
            {"blanks around and capitals",
             {" Houses ", "HOUSES"},
             {"houses", "houses"},
             {true, true}},
            {"stored with capitals", {"london"}, {"London"}, {true}},
            {"an apostrophe is compared as written", {"house's"}, {"houses"}, {false}},
            {"an apostrophe in the answer", {"children's"}, {"children's"}, {true}},
            {"quotes and brackets are plain characters", {"' or ''='"}, {"houses"}, {false}},
            {"Hangul typed in a box", {"집들"}, {"houses"}, {false}},
            {"right words in the wrong boxes",
             {"boxes", "houses"},
             {"houses", "boxes"},
             {false, false}},
            {"an empty box is wrong", {"", "boxes"}, {"houses", "boxes"}, {false, true}},
            {"an empty box is right for an empty answer", {""}, {""}, {true}},
            {"boxes without a word take no part", {"houses", "", "xyz"}, {"houses"}, {true}},
            {"a word without a box stays open", {"houses"}, {"houses", "boxes"}, {true, false}},
        });
}

// Under UnorderedCheck each box claims the first still-open answer equal to it. A word listed
// twice therefore needs two boxes: {go, went} against {go, go} marks row 0 and leaves row 1 open.
TEST(DrillRules, UnorderedCheckTakesTheFirstOpenWord) {
    RunMatchCases(
        CheckMode::UnorderedCheck,
        {
            {"any order", {"boxes", "houses"}, {"houses", "boxes"}, {true, true}},
            {"one word typed twice matches one row",
             {"houses", "houses"},
             {"houses", "boxes"},
             {true, false}},
            {"a word listed twice must be typed twice", {"go", "go"}, {"go", "go"}, {true, true}},
            {"a word listed twice typed once", {"go", "went"}, {"go", "go"}, {true, false}},
            {"case and blanks", {" GO "}, {"go"}, {true}},
            {"empty boxes match no word", {"", ""}, {"a", "b"}, {false, false}},
            {"an apostrophe", {"don't", "o'clock"}, {"o'clock", "don't"}, {true, true}},
        });
}

TEST(DrillRules, MixedCheckIsPositionalUpToBox12AndUnorderedAfter) {
    // 28 answers, w0 to w27. Rows 0 to 12 are checked by position; rows 13 to 27 are claimed by
    // boxes 13 to 27 in any order.
    const QStringList answers = Words(28);
    std::vector<MatchCase> cases;
    {
        // Row 3's word in box 20 while box 2 is wrong: a recall box never takes a positional
        // row, so row 3 stays wrong (and shown red) and row 21 stays open.
        QStringList typed = answers;
        // Box 2 fails by position. Box 20 holds w2, which no recall row equals, so it claims
        // nothing, and row 20, whose word is typed nowhere, stays false.
        typed[2] = QStringLiteral("wrong");
        typed[20] = answers[2];
        std::vector<bool> m(28, true);
        m[2] = m[20] = false;
        cases.push_back({"a recall box leaves a wrong positional row wrong", typed, answers, m});
    }
    {
        QStringList typed = answers;
        // Box 2 is right here. The copy of w2 in box 20 still cannot reach a positional row, so
        // only row 20 fails.
        typed[20] = answers[2];
        std::vector<bool> m(28, true);
        m[20] = false;
        cases.push_back({"a positional word in a recall box matches nothing", typed, answers, m});
    }
    {
        // The recall words in any order among boxes 13 to 27.
        QStringList typed = answers;
        std::swap(typed[13], typed[27]);
        cases.push_back({"recall words in any order", typed, answers, std::vector<bool>(28, true)});
    }
    {
        QStringList typed = answers;
        // Box 14 already claims row 14, so the copies in boxes 26 and 27 find no open w14, and
        // rows 26 and 27 are left without their own words.
        typed[26] = typed[27] = answers[14];
        std::vector<bool> m(28, true);
        m[26] = m[27] = false;
        cases.push_back({"a recall word typed twice marks one row", typed, answers, m});
    }
    {
        // Positional boxes do not take words out of order, not even recall words.
        QStringList typed = answers;
        // Swapping boxes 0 and 1 fails both rows. Box 5 holding w20 fails row 5, and with box 20
        // empty nothing claims row 20.
        std::swap(typed[0], typed[1]);
        typed[5] = answers[20];
        typed[20] = QString();
        std::vector<bool> m(28, true);
        m[0] = m[1] = m[5] = m[20] = false;
        cases.push_back({"the first 13 boxes stay positional", typed, answers, m});
    }
    RunMatchCases(CheckMode::MixedCheck, cases);
}

TEST(DrillRules, OnceEachClaimsEachWordOnceAndCountsTheBoxesThatClaimNothing) {
    struct Case {
        const char* name;
        QStringList typed;
        QStringList words;
        std::vector<int> boxOfWord;
        int misses;
    };
    // boxOfWord has one entry per word: the box that claimed it, or -1. misses counts boxes that
    // claimed nothing. For {rice, rice, empty} against {rice}, box 0 claims word 0, box 1 finds it
    // taken and box 2 is empty, so misses is 2.
    const Case cases[] = {
        {"any order", {"rice", "water"}, {"water", "rice"}, {1, 0}, 0},
        {"a word typed twice: the second box misses",
         {"milk", "milk"},
         {"milk", "tea"},
         {0, -1},
         1},
        {"a word listed twice is typed twice",
         {"a piece of", "A PIECE OF"},
         {"a piece of", "a piece of"},
         {0, 1},
         0},
        {"a word listed twice typed once",
         {"a piece of", "tea"},
         {"a piece of", "a piece of"},
         {0, -1},
         1},
        {"blanks and capitals still claim", {"  Bread ", "SEOUL"}, {"bread", "Seoul"}, {0, 1}, 0},
        {"an empty box or one of blanks misses", {"", "   "}, {"rice", "tea"}, {-1, -1}, 2},
        {"an apostrophe is a letter like any other",
         {"o'clock", "don't"},
         {"don't", "o'clock"},
         {1, 0},
         0},
        {"quotes never end the word", {"' or word1<>'", "x'"}, {"x", "y"}, {-1, -1}, 2},
        {"a box without a word of its own misses", {"rice", "rice", ""}, {"rice"}, {0}, 2},
        {"a word without a box stays unclaimed", {"rice"}, {"rice", "tea"}, {0, -1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OnceEachClaims got = ClaimOnceEach(c.typed, c.words);
        EXPECT_EQ(got.boxOfWord, c.boxOfWord);
        EXPECT_EQ(got.misses, c.misses);
    }
}

TEST(DrillRules, ExactAnswersAndGivenWordsCompareLetterForLetter) {
    // AnsweredExactly compares letter for letter, so a change of case or a trailing blank is
    // wrong, and NONE does not stand for a word.
    EXPECT_TRUE(AnsweredExactly(QStringLiteral("Seoul"), QStringLiteral("Seoul")));
    EXPECT_FALSE(AnsweredExactly(QStringLiteral("seoul"), QStringLiteral("Seoul")));
    EXPECT_FALSE(AnsweredExactly(QStringLiteral("rice "), QStringLiteral("rice")));
    EXPECT_FALSE(AnsweredExactly(QStringLiteral("NONE"), QStringLiteral("rice")));

    // Only the exact upper-case NONE marks a given word; lower case, a leading blank and NO do
    // not.
    EXPECT_TRUE(IsGivenWord(QStringLiteral("NONE")));
    for (const char* other : {"none", "None", "", " NONE", "NO"})
        EXPECT_FALSE(IsGivenWord(QLatin1String(other))) << other;

    // SameAnswer trims the typed text and ignores case on both sides, and a null typed string
    // never matches.
    EXPECT_TRUE(SameAnswer(QStringLiteral("  The Sun "), QStringLiteral("the sun")));
    EXPECT_TRUE(SameAnswer(QStringLiteral("o'clock"), QStringLiteral("o'clock")));
    EXPECT_FALSE(SameAnswer(QStringLiteral("sun"), QStringLiteral("the sun")));
    EXPECT_FALSE(SameAnswer(QString(), QStringLiteral("the sun")));
    // The stored word is not trimmed.
    EXPECT_FALSE(SameAnswer(QStringLiteral("lunch"), QStringLiteral("lunch ")));
}

TEST(DrillRules, HintsByModePassAndBox) {
    struct Case {
        HintMode mode;
        bool retry;
        int box;
        const char* expected;
    };
    // NoHint gives nothing and RetryFirstLetterHint gives a hint only on a retry. SplitHint gives
    // one only from box 13 on, the same split as MixedCheck, while FirstLetterHint and
    // GivenWordHint give one on every pass and box. Each hint is the word's first letter, h for
    // houses.
    const Case cases[] = {
        {HintMode::NoHint, false, 0, ""},
        {HintMode::NoHint, true, 20, ""},
        {HintMode::RetryFirstLetterHint, false, 3, ""},
        {HintMode::RetryFirstLetterHint, true, 3, "h"},
        {HintMode::SplitHint, false, 12, ""},
        {HintMode::SplitHint, false, 13, "h"},
        {HintMode::SplitHint, true, 12, ""},
        {HintMode::SplitHint, true, 27, "h"},
        {HintMode::FirstLetterHint, false, 0, "h"},
        {HintMode::FirstLetterHint, true, 27, "h"},
        {HintMode::GivenWordHint, false, 5, "h"},
        {HintMode::GivenWordHint, true, 26, "h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(HintFor(c.mode, c.retry, c.box, QStringLiteral("houses")),
                  QLatin1String(c.expected));
    }
    // An empty word yields an empty hint even where a letter would otherwise be given.
    EXPECT_EQ(HintFor(HintMode::RetryFirstLetterHint, true, 0, QString()), QString());
}

TEST(DrillRules, KeysMoveBetweenBoxes) {
    // kOpen walks the boxes still open on a retry; kList walks an explicit list of boxes in the
    // list's order.
    constexpr EnterWalk kOpen = EnterWalk::SecondOpenFromBox, kList = EnterWalk::RetryList;
    struct Case {
        const char* name;
        int index;
        int key;
        bool retry;
        EnterWalk walk;
        std::vector<int> boxes;
        std::optional<int> target;
    };
    // MoveTarget takes the box, the key, a box count of 21, the pass, the walk and the list of
    // boxes, and returns the box to focus, or nullopt to stay. Enter moves one box on and Up,
    // PageUp and Left one box back, except at the ends. On a kOpen retry from box 5 with 7 and 12
    // open, Enter passes over 7 and lands on 12.
    const Case cases[] = {
        {"Enter goes on", 0, drillkey::Enter, false, kOpen, {}, 1},
        {"Enter in the last box does nothing", 20, drillkey::Enter, false, kOpen, {}, std::nullopt},
        {"Up in the last box does nothing", 20, drillkey::Up, false, kOpen, {}, std::nullopt},
        {"Up goes back", 5, drillkey::Up, false, kOpen, {}, 4},
        {"PageUp goes back", 5, drillkey::PageUp, false, kOpen, {}, 4},
        {"Left goes back", 5, drillkey::Left, false, kOpen, {}, 4},
        {"Up in box 0 does nothing", 0, drillkey::Up, false, kOpen, {}, std::nullopt},
        {"Left in box 0 does nothing", 0, drillkey::Left, false, kOpen, {}, std::nullopt},
        {"other keys do nothing", 5, 65, false, kOpen, {}, std::nullopt},
        {"retry: wrong 3 to wrong 7", 3, drillkey::Enter, true, kOpen, {3, 7, 12}, 7},
        {"retry: wrong 7 to wrong 12", 7, drillkey::Enter, true, kOpen, {7, 12}, 12},
        {"retry: last wrong goes to the next box", 12, drillkey::Enter, true, kOpen, {12}, 13},
        {"retry: from a right box the second open one",
         5,
         drillkey::Enter,
         true,
         kOpen,
         {7, 12},
         12},
        {"retry: Up still goes back one", 7, drillkey::Up, true, kOpen, {7, 12}, 6},
        // Along a retry list: the whole list, in its order.
        {"list: first pass still goes on", 4, drillkey::Enter, false, kList, {9}, 5},
        {"list: listed box to the next listed", 3, drillkey::Enter, true, kList, {3, 7, 12}, 7},
        {"list: box not listed to the first", 10, drillkey::Enter, true, kList, {3, 7, 12}, 3},
        {"list: last listed box stays", 12, drillkey::Enter, true, kList, {3, 7, 12}, std::nullopt},
        {"list: an empty list goes nowhere", 4, drillkey::Enter, true, kList, {}, std::nullopt},
        {"list: the last box stays", 20, drillkey::Enter, true, kList, {3, 20}, std::nullopt},
        {"list: Left goes back", 7, drillkey::Left, true, kList, {3, 7}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list matters only on a retry: the first kList case ignores {9} and goes from 4 to 5,
        // and box 20 stays even when listed, because it is the last of the 21.
        EXPECT_EQ(MoveTarget(c.index, c.key, 21, c.retry, c.walk, c.boxes), c.target);
    }
    // OnceEachCheck and GivenWordCheck walk lists of wrong boxes; UnorderedCheck uses the open-box
    // walk.
    EXPECT_EQ(WalkOf(CheckMode::OnceEachCheck), kList);
    EXPECT_EQ(WalkOf(CheckMode::GivenWordCheck), kList);
    EXPECT_EQ(WalkOf(CheckMode::UnorderedCheck), kOpen);
}

} // namespace
