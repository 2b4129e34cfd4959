/*
 * Table-driven unit tests of the pure rules in typed_rules.h, run with no database or form. They
 * cover judging a grid box, walking wrong rows and routing Enter in a grid, the sentence prompt
 * per record, word chips and counts, the column a correction is judged on, blank-fill splitting
 * and comparing, and blank counts and keys. Each test fills a Case array and loops over it,
 * putting the case's name or inputs into the failure message.
 */
#include "quizzes/typed_rules.h"

#include <gtest/gtest.h>

namespace {

// GridBoxWrong trims and case-folds the typed text. Blanks inside it and apostrophes still count,
// so "more  beautiful" and "ill" are wrong. A nullopt expected answer is never wrong, and blanks
// against an empty answer are right.
TEST(TypedRules, GridBoxIsJudgedTrimmedAndCaseFolded) {
    struct Case {
        const char* name;
        QString typed;
        std::optional<QString> expected;
        bool wrong;
    } cases[] = {
        {"capital and blanks around", QStringLiteral("  Children "), QStringLiteral("children"),
         false},
        {"stored with a capital", QStringLiteral("monday"), QStringLiteral("Monday"), false},
        {"blanks inside count", QStringLiteral("more  beautiful"), QStringLiteral("more beautiful"),
         true},
        {"an apostrophe counts", QStringLiteral("ill"), QStringLiteral("I'll"), true},
        {"empty box against a word", QString(), QStringLiteral("mice"), true},
        {"empty box against an empty answer", QStringLiteral("  "), QString(), false},
        {"no expected answer: never wrong", QStringLiteral("anything"), std::nullopt, false},
        {"no expected answer, empty box", QString(), std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridBoxWrong(c.typed, c.expected), c.wrong) << c.name;
}

// NextListedRow gives the next listed row after a listed one, and nullopt after the last. A row
// not in the list leads to the second listed row, so with listed {2, 5, 9}, rows 0 and 7 both give
// 5.
TEST(TypedRules, NextListedRowWalksTheWrongBoxes) {
    const std::vector<int> listed = {2, 5, 9};
    struct Case {
        int from;
        std::optional<int> to;
    } cases[] = {
        {2, 5},
        {5, 9},
        {9, std::nullopt},
        // A row not listed goes to the second listed one: Begin already put the focus on the
        // first.
        {0, 5},
        {7, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextListedRow(listed, c.from), c.to) << "from row " << c.from;
    // With no list, or a single listed row, there is no second row to reach, so every start gives
    // nullopt.
    EXPECT_EQ(NextListedRow({}, 3), std::nullopt);
    EXPECT_EQ(NextListedRow({4}, 4), std::nullopt);
    EXPECT_EQ(NextListedRow({4}, 0), std::nullopt);
}

TEST(TypedRules, GridEnterWalksBoxesAndChecksOnlyWhileTheButtonIsShown) {
    GridWalk pair; // two columns, three rows, Enter in the last box checks
    pair.columns = 2;
    pair.rows = 3;
    pair.lastBoxChecks = true;
    GridWalk single; // one column, three rows
    single.rows = 3;

    // nothing is a value-initialized GridEnter and stands for "Enter does nothing". check carries
    // an empty box.
    const GridEnter nothing{};
    const GridEnter check{GridEnter::Check, {}};
    auto focus = [](int col, int row) { return GridEnter{GridEnter::Focus, {col, row}}; };

    struct Case {
        const char* name;
        GridWalk walk;
        GridBox from;
        GridEnter want;
    };
    // checkShown false turns off only the check in the last box; earlier boxes keep walking, as
    // the two pairAfterFail cases show.
    GridWalk pairAfterFail = pair;
    pairAfterFail.checkShown = false;
    GridWalk pairListed = pair;
    pairListed.sequential = false;
    // wrong holds one row list per column: column 0 lists rows 0 and 2, column 1 lists row 1. From
    // (0,1), an unlisted row, NextListedRow gives the second listed row 2, so focus goes to (0,2).
    // From (1,0), column 1 has a single row, so the result is nothing.
    pairListed.wrong = {std::vector<int>{0, 2}, std::vector<int>{1}};
    GridWalk singleListed = single;
    singleListed.sequential = false;
    // Every row of the single column is listed, so from row 0 the walk moves to row 1.
    singleListed.wrong = {std::vector<int>{0, 1, 2}, {}};

    // Sequential walks go left to right and then down. In listed walks Enter stays in its column
    // and never checks, even in the last box.
    const Case cases[] = {
        {"first column to the second of its row", pair, {0, 0}, focus(1, 0)},
        {"second column to the next row", pair, {1, 0}, focus(0, 1)},
        {"last box checks", pair, {1, 2}, check},
        {"last box after a failed check does nothing", pairAfterFail, {1, 2}, nothing},
        {"boxes before the last still walk after a failed check",
         pairAfterFail,
         {0, 2},
         focus(1, 2)},
        {"listed: first column follows its own list", pairListed, {0, 1}, focus(0, 2)},
        {"listed: second column follows its own list", pairListed, {1, 0}, nothing},
        {"listed: last box never checks", pairListed, {1, 2}, nothing},
        {"one column walks down", single, {0, 1}, focus(0, 2)},
        {"one column: the last box does nothing", single, {0, 2}, nothing},
        {"one column listed", singleListed, {0, 0}, focus(0, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridEnterFrom(c.walk, c.from), c.want) << c.name;
}

// The prompt is chosen by record number alone. Record 11, which is outside every record tested for
// another prompt, gets EnglishLine.
TEST(TypedRules, SentencePromptByRecord) {
    struct Case {
        int record;
        SentencePrompt want;
    } cases[] = {
        {121, SentencePrompt::BothLines},   {123, SentencePrompt::BothLines},
        {134, SentencePrompt::BothLines},   {136, SentencePrompt::BothLines},
        {128, SentencePrompt::KoreanLine},  {131, SentencePrompt::KoreanLine},
        {147, SentencePrompt::KoreanLine},  {149, SentencePrompt::KoreanLine},
        {124, SentencePrompt::EnglishLine}, {127, SentencePrompt::EnglishLine},
        {132, SentencePrompt::EnglishLine}, {137, SentencePrompt::EnglishLine},
        {146, SentencePrompt::EnglishLine}, {150, SentencePrompt::EnglishLine},
        {11, SentencePrompt::EnglishLine},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SentencePromptFor(c.record), c.want) << "record " << c.record;
}

// WordChips splits on blanks and drops the full stop or question mark after the last word. A lone
// word keeps its mark ("Goed."), and a word made only of marks gives an empty chip.
// SentenceWordCount counts every blank-separated piece, so a trailing blank adds one: "They is
// happy. " gives 4.
TEST(TypedRules, WordChipsOfASentence) {
    struct Case {
        QString sentence;
        QStringList chips;
        int count;
    } cases[] = {
        {QStringLiteral("He have two apple."), {"He", "have", "two", "apple"}, 4},
        {QStringLiteral("Yesterday, I goes home."), {"Yesterday,", "i", "goes", "home"}, 4},
        {QStringLiteral("She don't like the 10th floor."),
         {"She", "don't", "like", "the", "10th", "floor"},
         6},
        {QStringLiteral("It's Tom's book, isn't it?"), {"It's", "tom's", "book", "isn't", "it"}, 5},
        // A word made only of marks is an empty chip.
        {QStringLiteral("Wait - please."), {"Wait", "", "please"}, 3},
        // A trailing blank is counted but gives no chip.
        {QStringLiteral("They is happy. "), {"They", "is", "happy"}, 4},
        // One word is still a chip that can be chosen.
        {QStringLiteral("Goed."), {"Goed."}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordChips(c.sentence), c.chips) << c.sentence.toStdString();
        EXPECT_EQ(SentenceWordCount(c.sentence), c.count) << c.sentence.toStdString();
    }
    // Fourteen words fill exactly kMaxWordChips chips. That is the upper bound the demo content
    // test and the frmQuiz4 tests rely on.
    const QString fourteen =
        QStringLiteral("I was very tired so I went to bed early last night after dinner.");
    EXPECT_EQ(SentenceWordCount(fourteen), 14);
    EXPECT_EQ(WordChips(fourteen).size(), kMaxWordChips);
    // Every blank counts: one doubled blank makes this sentence too long to ask.
    EXPECT_EQ(
        SentenceWordCount(QString(fourteen).replace(QStringLiteral("so "), QStringLiteral("so  "))),
        15);
}

// Records 18 and 19 are judged on a2, and records 250 and 251 on either column. Every other record
// is judged on a1.
TEST(TypedRules, CorrectionJudgedOnTheRecordsColumn) {
    EXPECT_EQ(CorrectionColumnFor(18), CorrectionColumn::A2);
    EXPECT_EQ(CorrectionColumnFor(19), CorrectionColumn::A2);
    EXPECT_EQ(CorrectionColumnFor(250), CorrectionColumn::A1OrA2);
    EXPECT_EQ(CorrectionColumnFor(251), CorrectionColumn::A1OrA2);
    // Records the table names and records it does not are judged on a1 alike.
    for (int r : {34, 63, 239, 13, 20, 46, 197})
        EXPECT_EQ(CorrectionColumnFor(r), CorrectionColumn::A1) << r;

    using C = CorrectionColumn;
    struct Case {
        const char* name;
        C column;
        QString typed, a1, a2;
        bool right;
        QString named;
    } cases[] = {
        {"a1, blanks and capital", C::A1, " Apples ", "apples", "", true, "apples"},
        {"a1 wrong", C::A1, "apple", "apples", "", false, "apples"},
        {"a1 ignores a2", C::A1, "much", "many", "much", false, "many"},
        {"a2 judged", C::A2, "information", "informations", "information", true, "information"},
        {"a2: a1 is not the answer", C::A2, "informations", "informations", "information", false,
         "information"},
        {"either: a1", C::A1OrA2, "who", "who", "that", true, "who or that"},
        {"either: a2", C::A1OrA2, "That", "who", "that", true, "who or that"},
        {"either: neither", C::A1OrA2, "which", "who", "that", false, "who or that"},
        {"either, empty a2 is no word", C::A1OrA2, "  ", "who", "", false, "who"},
        {"blanks only against a word", C::A1, "   ", "is", "", false, "is"},
    };
    // CorrectionRight trims and case-folds the typed word before comparing it with the judged
    // column. CorrectionRightWord names the word for the wrong-answer message: "who or that" for
    // either column, or a1 alone when a2 is empty.
    for (const Case& c : cases) {
        EXPECT_EQ(CorrectionRight(c.column, c.typed, c.a1, c.a2), c.right) << c.name;
        EXPECT_EQ(CorrectionRightWord(c.column, c.a1, c.a2), c.named) << c.name;
    }
    // For the either case the teacher's prefilled word is a1, "who"; for A2 it is a2.
    EXPECT_EQ(CorrectionTeacherWord(C::A2, "informations", "information"), "information");
    EXPECT_EQ(CorrectionTeacherWord(C::A1OrA2, "who", "that"), "who");
}

// SplitAnswerWords splits on each single blank into kMaxBlanks slots. A doubled blank leaves an
// empty slot ("has  gone" gives has, "", gone), a trailing blank adds nothing, and words past the
// fourth are dropped.
TEST(TypedRules, BlankFillSplitAndCompare) {
    using W = std::array<QString, kMaxBlanks>;
    EXPECT_EQ(SplitAnswerWords("went"), (W{"went", "", "", ""}));
    EXPECT_EQ(SplitAnswerWords("has gone"), (W{"has", "gone", "", ""}));
    EXPECT_EQ(SplitAnswerWords("don't know"), (W{"don't", "know", "", ""}));
    EXPECT_EQ(SplitAnswerWords("has  gone"), (W{"has", "", "gone", ""}));
    EXPECT_EQ(SplitAnswerWords("gone "), (W{"gone", "", "", ""}));
    EXPECT_EQ(SplitAnswerWords("a b c d e"), (W{"a", "b", "c", "d"}));

    // BlankWordRight trims and case-folds. A typographic apostrophe matches a straight one, a mark
    // after the last word is ignored on either side, and an apostrophe inside a word still counts.
    // A blank-only entry matches an empty expected word, while any typed word against an empty one
    // is wrong.
    struct Case {
        const char* typed;
        const char* word;
        bool right;
    } cases[] = {
        {" Went ", "went", true}, {"don't", "don't", true}, {"Don't", "don't", true},
        {"dont", "don't", false}, // the apostrophe is part of the word on both sides
        {"don’t", "don't", true}, // a typographic apostrophe is the same mark
        {"gone", "gone.", true},  // a mark stored after the last word is not the learner's
        {"gone.", "gone", true},  {"10", "10", true},       {"1", "10", false},
        {"goed", "went", false},  {"   ", "", true}, // a doubled blank in a1 asks for nothing
        {"has", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlankWordRight(QString::fromUtf8(c.typed), QString::fromUtf8(c.word)), c.right)
            << c.typed << " / " << c.word;
}

// BlankCountOf accepts only a trimmed whole number from 1 to 4. Zero, 5, an empty string, words
// and negative numbers give nullopt, which the frmQuiz10 tests turn into a data error.
TEST(TypedRules, BlankCountAndKeys) {
    struct Count {
        const char* q3;
        std::optional<int> n;
    } counts[] = {{"1", 1},
                  {"4", 4},
                  {" 2 ", 2},
                  {"0", std::nullopt},
                  {"5", std::nullopt},
                  {"", std::nullopt},
                  {"two", std::nullopt},
                  {"-1", std::nullopt}};
    for (const Count& c : counts)
        EXPECT_EQ(BlankCountOf(QString::fromUtf8(c.q3)), c.n) << c.q3;

    // These key codes are passed to BlankKeyStep as plain ints.
    constexpr int Enter = 13, Back = 8, Left = 37, Right = 39;
    struct Key {
        int key, box, blanks;
        BlankKey want;
    } keys[] = {
        {Enter, 0, 1, {BlankKey::Check, 0}},
        {Enter, 0, 3, {BlankKey::Focus, 1}},
        {Enter, 2, 3, {BlankKey::Check, 2}},
        {Enter, 2, 4, {BlankKey::Focus, 3}},
        {Back, 2, 3, {BlankKey::StepBack, 1}},
        {Left, 1, 2, {BlankKey::StepBack, 0}},
        {Back, 0, 3, {}},
        {Left, 0, 1, {}},
        {Right, 0, 3, {}},
    };
    // Enter in the last box (box == blanks - 1) checks that box, and Enter in any other box
    // focuses the next one: box 2 of 3 checks, box 2 of 4 moves to 3. Back and Left step back one
    // box, except from box 0, where the result is the default BlankKey. Right always gives the
    // default.
    for (const Key& k : keys)
        EXPECT_EQ(BlankKeyStep(k.key, k.box, k.blanks), k.want)
            << "key " << k.key << " in box " << k.box << " of " << k.blanks;
}

} // namespace
