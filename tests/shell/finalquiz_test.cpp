/*
 * Checks BuildFinalQuiz and its authoring twin, which turn a Final record of the course plan into
 * page rows in tablework_final and question rows in quiz_data_new3. Each test writes course-plan
 * rows into a lesson database with Plan and master questions into the content database with
 * Questions. It then points the module's context at a record and topic, runs the build under
 * plat::RunGuarded, and reads the built tables back with Column. A build result of -1 means it ran
 * through; 1 means it stopped the program, leaving one message box in harness::Seen().
 */
#include "demo_builder.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/program.h"
#include "platform/services.h"
#include "shell/finalquiz.h"
#include "shell/module.h"

#include <QApplication>

#include <set>

using harness::Seen;

namespace {

class FinalQuizTest : public harness::ProgramTest {
  protected:
    // Every test starts from fresh lesson and content databases under the program folder.
    // AppFolder gets a trailing backslash, while the test's own paths are joined with a slash.
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeLessonDbs();
        Module().AppFolder = inst->program() + QStringLiteral("\\");
        lesson = inst->program() + QStringLiteral("/parlo.mdb");
        content = inst->program() + QStringLiteral("/Parlo_Data.mdb");
    }

    // One course-plan row; its title and guides name the record.
    void Plan(const QString& file, int record, int topic, const char* type, int quizno) {
        // Values go in by position, so their order must match tablework's columns. Besides record,
        // topic and Type, the tests vary the third value, record % 10 (31 gives 1), and the
        // twelfth, quizno. The first test compares a page's first 13 columns with these 13 values.
        inst->Sql(file,
                  QStringLiteral(
                      "INSERT INTO tablework VALUES (%1, %2, %3, '%4', 'Title %1', 'guide %1', 0, "
                      "'frmQuiz8', 'YES', 't', 'd', %5, 'guide2 %1');")
                      .arg(record)
                      .arg(topic)
                      .arg(record % 10)
                      .arg(QLatin1String(type))
                      .arg(quizno));
    }

    // Questions 1..count of a record, their text naming both numbers.
    void Questions(int record, int topic, int count, int skip = 0) {
        // A skip of 0 leaves nothing out, since n starts at 1. Every question is level 4, and its
        // texts 'Q<record>-<n>' and 'A<record>-<n>' let the tests see exactly which master row was
        // copied.
        for (int n = 1; n <= count; ++n)
            if (n != skip)
                inst->Sql(
                    content,
                    QStringLiteral(
                        "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, a1, qlevel) "
                        "VALUES (%1, %2, %3, 'Q%2-%3', 'A%2-%3', 4);")
                        .arg(topic)
                        .arg(record)
                        .arg(n));
    }

    // The build reads the record and topic from Module().Rec, so both are set before it runs. The
    // result is RunGuarded's: -1 for a build that ran through, 1 for one that stopped the program.
    static int Build(int record, int topic) {
        Module().Rec.CurRecordNo = static_cast<std::int16_t>(record);
        Module().Rec.CurTopicNo = static_cast<std::int16_t>(topic);
        return plat::RunGuarded([] { BuildFinalQuiz(); });
    }

    // Column adds no ordering of its own, so the expected vectors also check the order in which
    // the build stored its rows.
    static std::vector<int> Column(const QString& file, const QString& query, const char* column) {
        plat::Database db = plat::Database::Open(file);
        plat::Recordset rs = db.OpenRecordset(query);
        std::vector<int> values;
        for (; !rs.Eof(); rs.MoveNext())
            values.push_back(rs.Int16(QLatin1String(column)));
        return values;
    }

    std::vector<int> PageRecords(const QString& file) const {
        return Column(file, QStringLiteral("Select * from tablework_final"), "recordno");
    }

    QString lesson, content;
};

TEST_F(FinalQuizTest, PagesAreTheRangeOrTheTopicsQuizRecordsInRecordOrder) {
    Plan(lesson, 1, 1, "Lesson", 1);
    // Records 2 to 13 are stored from 13 downwards and mix topics 1 and 2 as well as Lesson and
    // Quiz. The range case therefore shows that pages follow record number, not storage order,
    // type or topic.
    for (int r = 13; r >= 2; --r)
        Plan(lesson, r, r < 8 ? 1 : 2, r % 2 ? "Lesson" : "Quiz", 1);
    Plan(lesson, 14, 1, "Final", 1);
    for (int r = 15; r <= 19; ++r)
        Plan(lesson, r, 3, "Lesson", 1);
    Plan(lesson, 20, 3, "Final", 1);
    Plan(lesson, 21, 3, "Quiz", 1);
    Plan(lesson, 33, 5, "Quiz", 1);
    Plan(lesson, 31, 5, "Quiz", 1);
    Plan(lesson, 32, 5, "Lesson", 1);
    Plan(lesson, 34, 5, "Final", 1);
    Plan(lesson, 35, 6, "Quiz", 1);

    struct Case {
        int record, topic;
        std::vector<int> pages;
    } cases[] = {
        {14, 9, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {20, 5, {16, 17, 18, 19}},
        {34, 5, {31, 33}},
    };
    // Records 14 and 20 take every course-plan row between fixed bounds (2..13 and 16..19),
    // whatever its topic or type, even though 14 is built with topic 9. Record 34 takes only topic
    // 5's Quiz rows, leaving out Lesson 32, topic 6's 35 and topic 3's 21. Each case sees only its
    // own pages, so every build replaces the last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        ASSERT_EQ(Build(c.record, c.topic), -1);
        EXPECT_EQ(PageRecords(lesson), c.pages);
        // Building does not move the current record.
        EXPECT_EQ(Module().Rec.CurRecordNo, c.record);
    }

    // A page is the course-plan row's first twelve columns and guide2; recordno2 stays empty.
    plat::Database db = plat::Database::Open(lesson);
    plat::Recordset plan =
        db.OpenRecordset(QStringLiteral("Select * from tablework where recordno=31"));
    plat::Recordset page =
        db.OpenRecordset(QStringLiteral("Select * from tablework_final where recordno=31"));
    // Indexes 0 to 12 line up with Plan's thirteen values.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(page.Field(i), plan.Field(i)) << i;
    EXPECT_TRUE(page.Field(QStringLiteral("recordno2")).isNull());
}

TEST_F(FinalQuizTest, EachPageAsksFiveDifferentQuestionsOrItsOnlyOne) {
    // quizno decides who gets a page: 7 and 5 give enough questions to draw five, and 1 takes its
    // single question.
    Plan(lesson, 41, 5, "Quiz", 7);
    Plan(lesson, 42, 5, "Quiz", 1);
    Plan(lesson, 43, 5, "Quiz", 5);
    Plan(lesson, 45, 5, "Quiz", 3); // too few to draw from, and not one: no page
    Plan(lesson, 44, 5, "Final", 1);
    Questions(41, 5, 7);
    Questions(43, 5, 5);
    // Record 42's one question is missing from the content: its row keeps only its key.

    for (std::uint32_t seed : {1u, 2u, 3u, 12345u, 4000000000u}) {
        // The same build runs over several random sequences. Each pass rebuilds from scratch, so
        // the counts stay at 11 instead of growing.
        SCOPED_TRACE(seed);
        plat::SeedRandom(seed);
        // FinalQuestionNo starts at 9 to show that the build resets it to 1.
        Module().FinalQuestionNo = 9;
        ASSERT_EQ(Build(44, 5), -1);
        EXPECT_EQ(PageRecords(lesson), (std::vector<int>{41, 42, 43}));
        // 11 is the five drawn from record 41, plus 42's single row, plus the five of 43.
        EXPECT_EQ(Module().FinalQuestionCount, 11);
        EXPECT_EQ(Module().FinalQuestionNo, 1);

        plat::Database db = plat::Database::Open(lesson);
        plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
        std::vector<int> records;
        std::set<int> drawn41, drawn43;
        for (; !rs.Eof(); rs.MoveNext()) {
            const int record = rs.Int16(QStringLiteral("recordno")),
                      n = rs.Int16(QStringLiteral("orderno"));
            records.push_back(record);
            EXPECT_EQ(rs.Int16(QStringLiteral("topicno")), 5);
            // Record 42 has no master question, yet its row keeps its topic and orderno 1 with a
            // null q1.
            if (record == 42) {
                EXPECT_EQ(n, 1);
                EXPECT_TRUE(rs.Field(QStringLiteral("q1")).isNull());
                continue;
            }
            EXPECT_EQ(rs.Text(QStringLiteral("q1")), QStringLiteral("Q%1-%2").arg(record).arg(n));
            EXPECT_EQ(rs.Text(QStringLiteral("a1")), QStringLiteral("A%1-%2").arg(record).arg(n));
            EXPECT_EQ(rs.Int16(QStringLiteral("qlevel")), 4);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 7);
            (record == 41 ? drawn41 : drawn43).insert(n);
        }
        // Rows come grouped by page in page order: five of 41, then one of 42, then five of 43.
        EXPECT_EQ(records, (std::vector<int>{41, 41, 41, 41, 41, 42, 43, 43, 43, 43, 43}));
        // Five distinct numbers are drawn from 41's seven. Record 43 has exactly five, so all of
        // them are taken.
        EXPECT_EQ(drawn41.size(), 5u);
        EXPECT_EQ(drawn43, (std::set<int>{1, 2, 3, 4, 5}));
        // The last page drew: its numbers are left in tempword.
        EXPECT_EQ(Column(lesson, QStringLiteral("Select * from tempword"), "orderno").size(), 5u);
    }
    // After every build no override cursor is left and no message was shown.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Seen().boxes.empty());
}

// A number a record holds twice gives the question its first row in stored order; a row of the
// same number in another record is not taken.
TEST_F(FinalQuizTest, AQuestionTakesTheFirstStoredRowOfItsRecordAndNumber) {
    Plan(lesson, 51, 6, "Quiz", 1);
    Plan(lesson, 52, 6, "Quiz", 1);
    Plan(lesson, 53, 6, "Final", 1);
    // In stored order, a record-52 row and 51's order-2 row come before 51's first order-1 row,
    // and each record has a second order-1 row after it.
    inst->Sql(content,
              QStringLiteral("INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1) VALUES "
                             "(6, 52, 1, 'other record'), (6, 51, 2, 'other number'), "
                             "(6, 51, 1, 'first'), (6, 52, 1, 'later'), (6, 51, 1, 'second');"));
    ASSERT_EQ(Build(53, 6), -1);
    plat::Database db = plat::Database::Open(lesson);
    plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
    QStringList asked;
    for (; !rs.Eof(); rs.MoveNext())
        asked << rs.Text(QStringLiteral("q1"));
    // 51 gets 'first', not 'second' or 'other number'. 52 gets 'other record', its first stored
    // order-1 row, not 'later'.
    EXPECT_EQ(asked, (QStringList{"first", "other record"}));
}

TEST_F(FinalQuizTest, MoreThanTwentyPagesStopTheProgramNamingTheFinalRecord) {
    Plan(lesson, 16, 3, "Quiz", 1);
    Plan(lesson, 20, 3, "Final", 1);
    // A valid build first leaves page 16 in place, so the failed build below can be shown not to
    // touch it.
    ASSERT_EQ(Build(20, 3), -1);

    for (int r = 101; r <= 121; ++r)
        Plan(lesson, r, 7, "Quiz", 1);
    Plan(lesson, 122, 7, "Final", 1);
    // Twenty-one quiz records of topic 7 give 21 pages. The build stops the program with one
    // critical message naming the record and the count.
    EXPECT_EQ(Build(122, 7), 1);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("record 122 has 21 pages")));
    // The test built before is still there.
    EXPECT_EQ(PageRecords(lesson), std::vector<int>{16});

    // Twenty is allowed.
    harness::Seen().boxes.clear();
    // The stop is cleared with plat::detail::ResetEnd before the next guarded build.
    plat::detail::ResetEnd();
    // Removing record 121 leaves exactly twenty pages, and twenty build.
    inst->Sql(lesson, QStringLiteral("DELETE FROM tablework WHERE recordno=121;"));
    ASSERT_EQ(Build(122, 7), -1);
    EXPECT_EQ(PageRecords(lesson).size(), 20u);
}

TEST_F(FinalQuizTest, ATestWithoutAPageStopsTheProgram) {
    // quizno 0 gives record 50 no page. Final record 51 is left with none, and the build stops
    // naming it.
    Plan(lesson, 50, 8, "Quiz", 0);
    Plan(lesson, 51, 8, "Final", 1);
    EXPECT_EQ(Build(51, 8), 1);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("record 51")));
}

TEST_F(FinalQuizTest, TheWorksheetTwinBuildsInItsOwnLessonDbFromTheProgramsContent) {
    const QString authoring =
        inst->drive(QLatin1Char('C')) + QStringLiteral("/Lindhall/Lindvale2013/Parlo1/parlo.mdb");
    QString error;
    ASSERT_TRUE(
        build::BuildDatabase(authoring, {build::SchemaFile(QStringLiteral("parlo.sql"))}, &error));
    // The authoring database has its own course plan (quiz 61 with quizno 5, final 62), while the
    // questions still come from the program's content database.
    Plan(authoring, 61, 9, "Quiz", 5);
    Plan(authoring, 62, 9, "Final", 1);
    Plan(lesson, 16, 3, "Quiz", 1);
    Plan(lesson, 20, 3, "Final", 1);
    Questions(61, 9, 5);
    // A lesson build first leaves page 16 and one question row there, so the test can show the
    // authoring build leaves the lesson database alone.
    ASSERT_EQ(Build(20, 3), -1);

    Module().Rec.CurRecordNo = 62;
    Module().Rec.CurTopicNo = 9;
    // BuildFinalQuizAuthoring reads the record and topic from the same context as BuildFinalQuiz.
    ASSERT_EQ(plat::RunGuarded([] { BuildFinalQuizAuthoring(); }), -1);
    EXPECT_EQ(PageRecords(authoring), std::vector<int>{61});
    // quizno 5 with exactly five questions takes all five order numbers.
    EXPECT_EQ(Column(authoring, QStringLiteral("Select * from quiz_data_new3 order by orderno"),
                     "orderno"),
              (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Module().FinalQuestionCount, 5);
    EXPECT_EQ(PageRecords(lesson), std::vector<int>{16});
    EXPECT_EQ(Column(lesson, QStringLiteral("Select * from quiz_data_new3"), "recordno"),
              std::vector<int>{16});
}

} // namespace
