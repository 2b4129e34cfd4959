#include "lessons/drill_rules.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* name;
    QStringList typed;
    QStringList answers;
    std::vector<bool> matched;
};

void RunMatchCases(CheckMode mode, const std::vector<MatchCase>& cases) {
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchAnswers(mode, c.typed, c.answers), c.matched);
    }
}

// Boxes 0 to n-1 holding "w0", "w1", ... and the same answers, with changes.
QStringList Words(int n, const QString& stem = QStringLiteral("w")) {
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << stem + QString::number(i);
    return l;
}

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
        });
}

TEST(DrillRules, MixedCheckIsPositionalUpToBox12AndUnorderedAfter) {
    const QStringList answers = Words(28);
    std::vector<MatchCase> cases;
    {
        // Row 3's word in box 20 while box 2 is wrong: row 3 is taken, row 21 stays open.
        QStringList typed = answers;
        typed[2] = QStringLiteral("wrong");
        typed[20] = answers[2];
        std::vector<bool> m(28, true);
        m[20] = false;
        cases.push_back({"a recall box takes an open positional row", typed, answers, m});
    }
    {
        // Box 2 right: row 3 is no longer open, so box 20's copy of it matches nothing.
        QStringList typed = answers;
        typed[20] = answers[2];
        std::vector<bool> m(28, true);
        m[20] = false;
        cases.push_back({"a row taken in place is not taken again", typed, answers, m});
    }
    {
        // The recall words in any order among boxes 13 to 27.
        QStringList typed = answers;
        std::swap(typed[13], typed[27]);
        cases.push_back({"recall words in any order", typed, answers, std::vector<bool>(28, true)});
    }
    {
        // Positional boxes do not take words out of order.
        QStringList typed = answers;
        std::swap(typed[0], typed[1]);
        std::vector<bool> m(28, true);
        m[0] = m[1] = false;
        cases.push_back({"the first 13 boxes stay positional", typed, answers, m});
    }
    RunMatchCases(CheckMode::MixedCheck, cases);
}

TEST(DrillRules, HintsByModePassAndBox) {
    struct Case {
        HintMode mode;
        bool retry;
        int box;
        const char* expected;
    };
    const Case cases[] = {
        {HintMode::NoHint, false, 0, ""},
        {HintMode::NoHint, true, 20, ""},
        {HintMode::RetryFirstLetterHint, false, 3, ""},
        {HintMode::RetryFirstLetterHint, true, 3, "h"},
        {HintMode::SplitHint, false, 12, ""},
        {HintMode::SplitHint, false, 13, "h"},
        {HintMode::SplitHint, true, 12, ""},
        {HintMode::SplitHint, true, 27, "h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(HintFor(c.mode, c.retry, c.box, QStringLiteral("houses")),
                  QLatin1String(c.expected));
    }
    EXPECT_EQ(HintFor(HintMode::RetryFirstLetterHint, true, 0, QString()), QString());
}

TEST(DrillRules, KeysMoveBetweenBoxes) {
    struct Case {
        const char* name;
        int index;
        int key;
        bool retry;
        std::vector<int> open;
        std::optional<int> target;
    };
    const Case cases[] = {
        {"Enter goes on", 0, drillkey::Enter, false, {}, 1},
        {"Enter in the last box does nothing", 20, drillkey::Enter, false, {}, std::nullopt},
        {"Up in the last box does nothing", 20, drillkey::Up, false, {}, std::nullopt},
        {"Up goes back", 5, drillkey::Up, false, {}, 4},
        {"PageUp goes back", 5, drillkey::PageUp, false, {}, 4},
        {"Left goes back", 5, drillkey::Left, false, {}, 4},
        {"Up in box 0 does nothing", 0, drillkey::Up, false, {}, std::nullopt},
        {"Left in box 0 does nothing", 0, drillkey::Left, false, {}, std::nullopt},
        {"other keys do nothing", 5, 65, false, {}, std::nullopt},
        {"retry: wrong 3 to wrong 7", 3, drillkey::Enter, true, {3, 7, 12}, 7},
        {"retry: wrong 7 to wrong 12", 7, drillkey::Enter, true, {7, 12}, 12},
        {"retry: last wrong goes to the next box", 12, drillkey::Enter, true, {12}, 13},
        {"retry: from a right box the second open one", 5, drillkey::Enter, true, {7, 12}, 12},
        {"retry: Up still goes back one", 7, drillkey::Up, true, {7, 12}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MoveTarget(c.index, c.key, 21, c.retry, c.open), c.target);
    }
}

} // namespace
