/*
 * Tests ShuffleOrder, which renumbers one field of every row in a recordset as a random
 * permutation, and DrawDistinct, which draws distinct numbers from 1 to n. The fixture opens the
 * lesson database in the program folder and works on its quiz_data_new3 table, inserting rows with
 * Rows and reading the numbers back with Numbers after each shuffle. Draws come from the platform
 * generator, so SeedRandom makes a sequence repeat.
 */
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/services.h"
#include "shell/shuffle.h"

#include <algorithm>
#include <numeric>

namespace {

class ShuffleTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeLessonDbs();
        lesson = plat::Database::Open(inst->program() + QStringLiteral("/parlo.mdb"));
    }
    // All n rows share one order number, so a correct result has to overwrite every one of them.
    void Rows(int n, int start) {
        for (int i = 0; i < n; ++i)
            lesson.Execute(QStringLiteral("INSERT INTO quiz_data_new3 (topicno, recordno, orderno) "
                                          "VALUES (1, 2, %1)")
                               .arg(start));
    }
    std::vector<int> Numbers() {
        plat::Recordset set = lesson.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
        std::vector<int> v;
        for (; !set.Eof(); set.MoveNext()) v.push_back(set.Int16(QStringLiteral("orderno")));
        return v;
    }
    std::vector<int> Shuffle() {
        plat::Recordset set = lesson.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
        ShuffleOrder(set, QStringLiteral("orderno"));
        return Numbers();
    }
    plat::Database lesson;
};

TEST_F(ShuffleTest, EveryNumberOnceWhateverTheRowsHeld) {
    for (int n : {1, 2, 10, 15}) {
        lesson.Execute(QStringLiteral("DELETE FROM quiz_data_new3"));
        Rows(n, 7); // stale numbers from an earlier order are overwritten, not kept
        // Sorted, the result must be exactly 1 to n; for example, 15 rows that all held 7 become 1
        // to 15.
        std::vector<int> got = Shuffle();
        std::sort(got.begin(), got.end());
        std::vector<int> want(static_cast<std::size_t>(n));
        std::iota(want.begin(), want.end(), 1);
        EXPECT_EQ(got, want) << n << " rows";
    }
}

TEST_F(ShuffleTest, RedrawnEachTimeAndRepeatableUnderTheSeed) {
    Rows(10, 0);
    plat::SeedRandom(42);
    const std::vector<int> first = Shuffle();
    bool differed = false;
    // Up to five further shuffles continue the same seeded sequence, and at least one of them must
    // give a different order.
    for (int i = 0; i < 5 && !differed; ++i) differed = Shuffle() != first;
    EXPECT_TRUE(differed);
    plat::SeedRandom(42);
    EXPECT_EQ(Shuffle(), first);
}

TEST_F(ShuffleTest, DistinctDrawsStayInRange) {
    // A count above n is capped at n, so {4, 2} yields both numbers and {0, 3} yields none.
    for (auto [count, n] : {std::pair{5, 5}, {5, 12}, {1, 1}, {0, 3}, {4, 2}}) {
        std::vector<int> got = DrawDistinct(count, n);
        EXPECT_EQ(static_cast<int>(got.size()), std::min(count, n));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(std::unique(got.begin(), got.end()), got.end());
        for (int k : got) EXPECT_TRUE(k >= 1 && k <= n) << k;
    }
}

} // namespace
