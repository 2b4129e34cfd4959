#include "platform/services.h"
#include "quizzes/grid_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

std::vector<int> OneTo(int n) {
    std::vector<int> v(std::size_t(std::max(n, 0)));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(GridRules, AGridShowsAtMostItsFifteenLinesAndDrawsOnlyAmongThem) {
    plat::SeedRandom(7);
    struct Case {
        int rows, shown;
    };
    for (const Case c :
         {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{15, 15}, Case{16, 15}, Case{23, 15}}) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(GridRowsShown(c.rows), c.shown);
        const std::vector<int> order = GridOrder(c.rows);
        ASSERT_EQ(int(order.size()), c.rows);
        // The shown rows hold 1..shown between them, each once.
        std::vector<int> head(order.begin(), order.begin() + c.shown);
        std::sort(head.begin(), head.end());
        EXPECT_EQ(head, OneTo(c.shown));
        // A row past the lines sorts after them, at its own place, at every draw.
        for (int place = c.shown; place < c.rows; ++place)
            EXPECT_EQ(order[std::size_t(place)], place + 1);
    }
}

TEST(GridRules, OptionClicksFillTheSlotsInTurnAndStopAtTheLastShownSlot) {
    for (int shown : {1, 4, 15}) {
        SCOPED_TRACE(shown);
        AnswerSlots answers;
        answers.Open(shown);
        for (int k = 0; k < shown; ++k) {
            EXPECT_EQ(answers.Fill(QStringLiteral("o%1").arg(k)), k);
            EXPECT_EQ(answers.NextSlot(), k + 1);
        }
        // Twenty more clicks: not one of them reaches a slot, shown or hidden.
        for (int click = 0; click < 20; ++click)
            EXPECT_EQ(answers.Fill(QStringLiteral("late")), std::nullopt);
        EXPECT_EQ(answers.NextSlot(), shown);
        for (int k = 0; k < kGridLines; ++k)
            EXPECT_EQ(answers.Text(k), k < shown ? QStringLiteral("o%1").arg(k) : QString());
        EXPECT_EQ(answers.Given().size(), shown);
    }
}

TEST(GridRules, ReSetEmptiesEverySlotAndTheCheckKeepsTheTurn) {
    AnswerSlots answers;
    answers.Open(4);
    answers.Fill(QStringLiteral("men"));
    answers.Fill(QStringLiteral("men")); // one option may go into any number of page
    EXPECT_EQ(answers.Given(), (QStringList{"men", "men", "", ""}));

    // The check writes a right answer into a wrong slot; the next click still goes below.
    answers.Set(0, QStringLiteral("feet"));
    EXPECT_EQ(answers.Fill(QStringLiteral("mice")), 2);
    EXPECT_EQ(answers.Given(), (QStringList{"feet", "men", "mice", ""}));

    answers.Reset();
    EXPECT_EQ(answers.Given(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(answers.NextSlot(), 0);
    EXPECT_EQ(answers.Fill(QStringLiteral("geese")), 0);

    // A new page of fewer rows starts empty and takes only its own answers.
    answers.Open(1);
    EXPECT_EQ(answers.Given(), QStringList{""});
    EXPECT_EQ(answers.Fill(QStringLiteral("oxen")), 0);
    EXPECT_EQ(answers.Fill(QStringLiteral("oxen")), std::nullopt);
    EXPECT_EQ(answers.Text(1), QString());
}

} // namespace
