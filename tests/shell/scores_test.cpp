/*
 * Tests score saving and the unfinished-quiz check against a per-learner score database the
 * harness creates. Each test picks a current record with Lesson, stores one score per Save through
 * SaveScore, then reopens the database through Row or RowCount, so every check reads committed
 * rows rather than module state. Rows are told apart by learner, program code and record number.
 * CheckUnfinishedQuizzes reports YES only when none of this learner's rows holds a zero page score
 * in s4. SetUp must run first, because every helper reads the learner fields that UseLearner
 * fills.
 */
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/program.h"
#include "shell/module.h"
#include "shell/scores.h"

#include <optional>

using harness::Seen;

namespace {

class ScoresTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseLearner(QStringLiteral("s1"));
    }

    // Creates the learner's score database before filling the module, so a later Save has a file
    // to write. Calling it again switches learner, which the apostrophe test relies on.
    void UseLearner(const QString& id) {
        inst->MakeScoreDb(id);
        GrammarModule& m = Module();
        m.StudentNo = id;
        m.StudentName = QStringLiteral("Test Learner");
        m.ProgramCode = kProgramCode;
        m.StartDate = QDate(2026, 3, 2);
    }

    // Built from the current StudentNo, so changing the id points at a different file, as the
    // missing-file test shows.
    QString ScoreFile() const {
        return inst->suiteMain() + QStringLiteral("/DbScore_") + Module().StudentNo +
               QStringLiteral(".mdb");
    }

    // Every column of the learner's row for a record, or nothing when there is none.
    std::optional<QHash<QString, QString>> Row(int recordNo) {
        plat::Database db = plat::Database::Open(ScoreFile());
        plat::Recordset rs = db.OpenRecordset(ScoreRowQuery(recordNo));
        // An absent row is a normal result, used to prove that a save landed on another record.
        // More than one matching row fails the check below without stopping the read.
        if (rs.Eof()) return std::nullopt;
        EXPECT_EQ(rs.RecordCount(), 1);
        QHash<QString, QString> row;
        // Keys are lowercased so that lookups like "vtitle" match whatever case the schema uses.
        for (int i = 0; i < rs.FieldCount(); ++i)
            row[rs.FieldName(i).toLower()] = rs.Field(i).toString();
        return row;
    }

    int RowCount() {
        plat::Database db = plat::Database::Open(ScoreFile());
        return db.OpenRecordset(QStringLiteral("Select * from score")).RecordCount();
    }

    // Topic and page are fixed at 3 and 4, so only record number, word count and kind vary between
    // cases. The title embeds the record number, so record 7 gives "Title 7".
    static void Lesson(int record, int words, const QString& kind = QStringLiteral("Lesson")) {
        RecordContext& r = Module().Rec;
        r.CurRecordNo = static_cast<std::int16_t>(record);
        r.CurTopicNo = 3;
        r.CurPageNo = 4;
        r.CurTitle = QStringLiteral("Title %1").arg(record);
        r.CurWordNo = static_cast<std::int16_t>(words);
        r.CurKind = kind;
    }

    static void Save(int column, int score) {
        Module().ScoreColumn = static_cast<std::int16_t>(column);
        Module().PageScore = static_cast<std::int16_t>(score);
        // RunGuarded gives -1 when the call returns without ending the program, so a save that
        // stops the run fails the test here.
        ASSERT_EQ(plat::RunGuarded([] { SaveScore(); }), -1);
    }

    static QString Check() {
        // Reset to NO first, so a YES can only come from the check itself.
        Module().QuizzesComplete = QStringLiteral("NO");
        EXPECT_EQ(plat::RunGuarded([] { CheckUnfinishedQuizzes(); }), -1);
        return Module().QuizzesComplete;
    }
};

TEST_F(ScoresTest, SaveSequencesFillTheColumnsInOrder) {
    struct Step {
        int column, score;
    };
    struct Case {
        const char* what;
        int words;
        const char* kind;
        std::vector<Step> steps;
        QString s1, s2, s3;
        int s4;
    } cases[] = {
        {"word study first", 5, "Lesson", {{1, 0}}, "100", "0", "0", 0},
        {"word study, then the page", 5, "Lesson", {{1, 0}, {4, 100}}, "100", "0", "0", 100},
        {"matching 85", 5, "Lesson", {{2, 85}}, "0", "85", "42.5", 0},
        {"matching 85, spelling 60", 5, "Lesson", {{2, 85}, {3, 60}}, "0", "85", "72.5", 0},
        // The repeated matching quiz averages with the stored 72.5, read as 72.
        {"matching 85, spelling 60, matching 90",
         5,
         "Lesson",
         {{2, 85}, {3, 60}, {2, 90}},
         "0",
         "90",
         "81",
         0},
        {"spelling first", 5, "Lesson", {{3, 60}}, "0", "0", "30", 0},
        {"quiz 40", 0, "Quiz", {{4, 40}}, "N/A", "N/A", "N/A", 40},
        {"quiz 40 then 0", 0, "Quiz", {{4, 40}, {4, 0}}, "N/A", "N/A", "N/A", 0},
    };
    // Each case takes a fresh record from 101 upward, so rows never collide. Word study in column
    // 1 sets s1 to 100 whatever score it is given. s3 combines the quiz columns: matching 85 alone
    // gives (85+0)/2 = 42.5, adding spelling 60 gives (85+60)/2 = 72.5, and spelling 60 alone
    // gives 30. A Quiz with no words marks s1 to s3 N/A, and its s4 takes the latest save, so 40
    // then 0 leaves 0.
    int record = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lesson(++record, c.words, QLatin1String(c.kind));
        for (const Step& s : c.steps)
            Save(s.column, s.score);
        const auto row = Row(record);
        ASSERT_TRUE(row);
        EXPECT_EQ((*row)["s1"], c.s1);
        EXPECT_EQ((*row)["s2"], c.s2);
        EXPECT_EQ((*row)["s3"], c.s3);
        EXPECT_EQ((*row)["s4"], QString::number(c.s4));
    }
    // None of these saves may raise a message box.
    EXPECT_TRUE(Seen().boxes.empty());
}

TEST_F(ScoresTest, AVocabularyStepOnARowWithoutNumbersCountsThemAsZero) {
    Lesson(40, 0);
    Save(4, 100); // s1..s3 "N/A"
    Module().Rec.CurWordNo = 5;
    // The page save on the word-less record wrote N/A into s1 to s3. Once words exist, the
    // matching save treats N/A as zero, giving s3 = (0+80)/2 = 40.
    Save(2, 80);
    const auto row = Row(40);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["s2"], QStringLiteral("80"));
    EXPECT_EQ((*row)["s3"], QStringLiteral("40"));
}

TEST_F(ScoresTest, ANewRowIsFilledFromTheRecordAndTheRunAndLaterSavesKeepItsKey) {
    Lesson(7, 3);
    Module().Rec.CurPageNo = 2;
    // The first save fills the key and descriptive columns: page2 holds the record number,
    // datapage the topic (3), dayno the page (2) and bookno 0. The columns named in the loop below
    // are left empty.
    Save(1, 0);
    auto row = Row(7);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["recordno"], QStringLiteral("7"));
    EXPECT_EQ((*row)["page2"], QStringLiteral("7"));
    EXPECT_EQ((*row)["datapage"], QStringLiteral("3"));
    EXPECT_EQ((*row)["lessontype"], QStringLiteral("Lesson"));
    EXPECT_EQ((*row)["vtitle"], QStringLiteral("Title 7"));
    EXPECT_EQ((*row)["dayno"], QStringLiteral("2"));
    EXPECT_EQ((*row)["vdate"], QStringLiteral("2026-03-02"));
    EXPECT_EQ((*row)["studentno"], QStringLiteral("s1"));
    EXPECT_EQ((*row)["program"], QStringLiteral("Parlo1"));
    EXPECT_EQ((*row)["studentname"], QStringLiteral("Test Learner"));
    EXPECT_EQ((*row)["bookno"], QStringLiteral("0"));
    for (const char* col : {"s5", "s6", "s12", "s8", "st1", "st8"})
        EXPECT_EQ((*row)[col], QString()) << col;

    // A later run saves the page: title and date follow it, the rest stays from the first save.
    Module().StartDate = QDate(2026, 4, 1);
    Module().Rec.CurTitle = QStringLiteral("New title");
    Module().Rec.CurKind = QStringLiteral("Quiz");
    Module().Rec.CurPageNo = 9;
    Save(4, 100);
    row = Row(7);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["vtitle"], QStringLiteral("New title"));
    EXPECT_EQ((*row)["vdate"], QStringLiteral("2026-04-01"));
    EXPECT_EQ((*row)["lessontype"], QStringLiteral("Lesson"));
    EXPECT_EQ((*row)["dayno"], QStringLiteral("2"));
    EXPECT_EQ((*row)["s1"], QStringLiteral("100"));
    EXPECT_EQ((*row)["s4"], QStringLiteral("100"));
    // The second save updated the existing row instead of adding one, and it left the module's
    // column and score as they were set.
    EXPECT_EQ(RowCount(), 1);
    EXPECT_EQ(Module().ScoreColumn, 4);
    EXPECT_EQ(Module().PageScore, 100);
}

TEST_F(ScoresTest, AFinalTestSavesOnTheFinalRecord) {
    Lesson(19, 0, QStringLiteral("Final"));
    Module().FinalRecordNo = 20;
    // The Final kind with FinalRecordNo 20 moves the current record to 20 before saving, so record
    // 19 gets no row. The title still comes from the record context, and s1 to s3 stay empty
    // rather than N/A.
    Save(4, 75);
    EXPECT_EQ(Module().Rec.CurRecordNo, 20);
    EXPECT_FALSE(Row(19));
    auto row = Row(20);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["s1"], QString());
    EXPECT_EQ((*row)["s2"], QString());
    EXPECT_EQ((*row)["s3"], QString());
    EXPECT_EQ((*row)["s4"], QStringLiteral("75"));
    EXPECT_EQ((*row)["vtitle"], QStringLiteral("Title 19"));
    // A nonzero final score counts as finished, and saving 0 over it turns the check back to NO.
    EXPECT_EQ(Check(), QStringLiteral("YES"));

    Save(4, 0);
    EXPECT_EQ(Check(), QStringLiteral("NO"));
}

TEST_F(ScoresTest, TheNoticeNamesTheEarliestUnfinishedRecordUntilAllAreFinished) {
    // With no rows the check passes and shows nothing.
    EXPECT_EQ(Check(), QStringLiteral("YES"));
    EXPECT_TRUE(Seen().boxes.empty());

    Lesson(30, 5);
    Save(1, 0);
    Lesson(12, 0, QStringLiteral("Quiz"));
    Save(4, 0);
    // Record 12 was saved after record 30, yet it is the one named, so the notice follows record
    // order and not save order.
    EXPECT_EQ(Check(), QStringLiteral("NO"));
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].text,
              QStringLiteral("Title 12의 퀴즈가 끝나지 않은 데이타가 있습니다.\n\nTitle 12 Quiz "
                             "completion Required"));
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Information);
    EXPECT_EQ(Seen().boxes[0].buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(Seen().boxes[0].title, QStringLiteral("Parlino 1"));

    // The current record is still 12, so this finishes it and the notice moves on to record 30.
    Save(4, 90);
    EXPECT_EQ(Check(), QStringLiteral("NO"));
    EXPECT_TRUE(Seen().boxes.back().text.startsWith(QStringLiteral("Title 30의")));
    Lesson(30, 5);
    // Any nonzero score finishes a record. The YES run adds no box, which leaves the count at two.
    Save(4, 1);
    EXPECT_EQ(Check(), QStringLiteral("YES"));
    EXPECT_EQ(Seen().boxes.size(), 2u);
}

TEST_F(ScoresTest, RowsOfOtherProgramsAndLearnersAreNeverFoundChangedOrCounted) {
    // Two rows with zero scores and the same record number differ from the current learner only by
    // program or by learner id.
    inst->Sql(ScoreFile(),
              QStringLiteral("INSERT INTO score (recordno, vtitle, s4, studentno, program) VALUES "
                             "(5, 'other program', 0, 's1', 'Parlo2'), "
                             "(5, 'other learner', 0, 's2', 'Parlo1');"));
    // YES shows that those rows are outside the check.
    EXPECT_EQ(Check(), QStringLiteral("YES"));
    Lesson(5, 0, QStringLiteral("Quiz"));
    Save(4, 60);
    // Saving record 5 adds this learner's own row beside the other two instead of updating either.
    EXPECT_EQ(RowCount(), 3);
    plat::Database db = plat::Database::Open(ScoreFile());
    plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from score where s4=0"));
    EXPECT_EQ(rs.RecordCount(), 2);
    // Their lessontype is still empty, so neither row was rewritten.
    for (; !rs.Eof(); rs.MoveNext())
        EXPECT_TRUE(rs.Text(QStringLiteral("lessontype")).isEmpty());
}

TEST_F(ScoresTest, ALearnerIdWithAnApostropheIsQuotedInEveryQuery) {
    UseLearner(QStringLiteral("o'neil"));
    // The single quote in the id is doubled inside the SQL string literal.
    EXPECT_EQ(ScoreRowQuery(3), QStringLiteral("Select * from score where studentno='o''neil' and "
                                               "program='Parlo1' and recordno=3"));
    Lesson(3, 0, QStringLiteral("Quiz"));
    Save(4, 0);
    Save(4, 0); // found again, not added twice
    EXPECT_EQ(RowCount(), 1);
    // Score 0 leaves the record unfinished, and the notice names it.
    EXPECT_EQ(Check(), QStringLiteral("NO"));
    EXPECT_TRUE(Seen().boxes.back().text.startsWith(QStringLiteral("Title 3의")));
}

TEST_F(ScoresTest, AMissingScoreFileStopsTheProgramNamingIt) {
    // No score database was made for this id.
    Module().StudentNo = QStringLiteral("nobody");
    Lesson(3, 0, QStringLiteral("Quiz"));
    Module().ScoreColumn = 4;
    // The save ends the program with status 1 instead of returning, and the critical box names the
    // missing file.
    EXPECT_EQ(plat::RunGuarded([] { SaveScore(); }), 1);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("DbScore_nobody.mdb")));
}

} // namespace
