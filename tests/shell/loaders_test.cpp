/*
 * Checks LoadRecordTables and LoadRecordTablesAuthoring. These copy the current record's rows from
 * the content database's master tables into the lesson database's quiz_data_new3, gram_tip,
 * basic_data and basic_data2, and build word_book in testword_im.mdb from newword. SetUp leaves
 * record-99 rows in every target table, so each test can tell a refill from an append. Load sets
 * only Module().Rec.CurRecordNo and runs the loader under plat::RunGuarded: -1 means it ran
 * through, 1 that it stopped the program. Rows reads a table back as pipe-joined cells for exact
 * comparison.
 */
#include "demo_builder.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "shell/authoring.h"
#include "shell/loaders.h"
#include "shell/module.h"

#include <QApplication>

#include <optional>

using harness::Seen;

namespace {

class LoadersTest : public harness::ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        inst->MakeLessonDbs();
        Module().AppFolder = inst->program() + QStringLiteral("\\");
        lesson = inst->program() + QStringLiteral("/parlo.mdb");
        content = inst->program() + QStringLiteral("/Parlo_Data.mdb");
        // word_book lives in its own database beside the lesson database.
        words = inst->program() + QStringLiteral("/testword_im.mdb");
        // Left over from an earlier load: every refill must replace them.
        inst->Sql(lesson,
                  QStringLiteral("INSERT INTO quiz_data_new3 (recordno, q1) VALUES (99, 'old');"
                                 "INSERT INTO gram_tip (recordno, tips) VALUES (99, 'old');"
                                 "INSERT INTO basic_data (recordno, word1) VALUES (99, 'old');"
                                 "INSERT INTO basic_data2 (orderno2, word) VALUES (1, 'old');"));
        inst->Sql(words,
                  QStringLiteral("INSERT INTO word_book (word, recordno) VALUES ('old', 99);"));
    }

    // Only the record number is set; the topicno seen in copied rows comes from the master rows
    // themselves.
    static int Load(int record) {
        Module().Rec.CurRecordNo = static_cast<std::int16_t>(record);
        return plat::RunGuarded([] { LoadRecordTables(); });
    }

    // The rows of a table as "col=value|col=value" lines, columns by position.
    static QStringList Rows(const QString& file, const QString& query, int columns = -1) {
        // Cells are joined with '|' in column order, and a database null shows as NULL, so an
        // empty string and a null stay distinct. A columns value of 0 or more keeps each row's
        // first cells only; -1 keeps them all.
        plat::Database db = plat::Database::Open(file);
        plat::Recordset rs = db.OpenRecordset(query);
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            const int n = columns < 0 ? rs.FieldCount() : columns;
            for (int i = 0; i < n; ++i)
                cells << (rs.Field(i).isNull() ? QStringLiteral("NULL") : rs.Field(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QString lesson, content, words;
};

// Master rows of records 5 and 6, entered out of their orderno order.
const char* const kContent =
    "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, orderno2, q1, q2, q3, q4, q5, q6, "
    "q7,"
    " a1, a2, correct, qtype, qnote, qlevel) VALUES"
    " (2, 5, 2, 0, 'She ___ tea.', 'drink', 'drinks', NULL, '', 'x6', 'x7', 'drinks', '', '', "
    "'choice', 'n', 1),"
    " (2, 6, 1, 0, 'other', '', '', '', '', '', '', '', '', '', '', '', 1),"
    " (2, 5, 1, 0, 'He ___ home.', 'go', 'goes', '', '', '', '', 'goes', '', '', 'choice', 'n', 2);"
    "INSERT INTO parlo1_gram_tip (topicno, recordno, tips) VALUES"
    " (2, 5, '3인칭 단수'), (2, 6, 'other'), (2, 5, '동사에 s');"
    "INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2, word3, word4, note) "
    "VALUES"
    " (2, 5, 3, 'go', 'goes', '', 'w4', 'nb'), (2, 6, 1, 'x', 'x', '', '', ''),"
    " (2, 5, 1, 'have', 'has', 'NONE', '', ''),"
    " (3, 15, 1, 'big', 'bigger', '', '', ''), (3, 16, 1, 'small', 'smaller', '', '', ''),"
    " (3, 17, 1, 'tall', 'taller', '', '', ''), (3, 15, 2, 'fat', 'fatter', '', '', '');"
    "INSERT INTO parlo1_BasicData_115 (autono, word) VALUES (4, 'cat'), (7, 'dog');";

TEST_F(LoadersTest, TheRecordsRowsOnlyInEntryOrder) {
    // fromUtf8 keeps the Korean tip and meaning texts intact.
    inst->Sql(content, QString::fromUtf8(kContent));
    // Record 6's word is stored first and must not reach word_book.
    inst->Sql(lesson, QStringLiteral(
                          "INSERT INTO newword VALUES (6, 'x', 'x', 'x'), (5, 'go', '가다', 'g1'),"
                          " (5, 'have', '가지다', 'h1');"));
    ASSERT_EQ(Load(5), -1);

    // word_book gets one row per newword row of record 5, in entry order. The cells beyond
    // newword's four values (the second 5 and the trailing 0) come from the loader.
    EXPECT_EQ(
        Rows(words, QStringLiteral("Select * from word_book")),
        QStringList({QStringLiteral("go|5|가다|5|g1|0"), QStringLiteral("have|5|가지다|5|h1|0")}));
    // Quiz rows keep entry order (orderno 2 before 1) and every cell as stored: the NULL q4 stays
    // NULL and the empty q5 stays empty. Record 99's old row is gone.
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from quiz_data_new3")),
              QStringList({QStringLiteral(
                               "2|5|2|0|She ___ tea.|drink|drinks|NULL||x6|x7|drinks|||choice|n|1"),
                           QStringLiteral("2|5|1|0|He ___ home.|go|goes|||||goes|||choice|n|2")}));
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from gram_tip")),
              QStringList({QStringLiteral("2|5|3인칭 단수"), QStringLiteral("2|5|동사에 s")}));
    // Basic rows also keep entry order, and 'NONE' in the third word is copied as plain text.
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data")),
              QStringList({QStringLiteral("2|5|3|go|goes||w4|nb"),
                           QStringLiteral("2|5|1|have|has|NONE||")}));
    // Only record 115 touches basic_data2.
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data2")),
              QStringList({QStringLiteral("1|old")}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Seen().boxes.empty());

    // Loading again gives the same rows, not twice as many.
    ASSERT_EQ(Load(5), -1);
    // Each table is emptied before it is refilled, so a second load gives two quiz rows, not four.
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from quiz_data_new3")).size(), 2);
}

TEST_F(LoadersTest, Record15CarriesRecord16sDrillWordsAndRecord16ItsOwnOnly) {
    inst->Sql(content, QString::fromUtf8(kContent) +
                           QStringLiteral("INSERT INTO parlo1_gram_tip (topicno, recordno, tips) "
                                          "VALUES (3, 15, 'a'), (3, 16, 'b');"));
    // Loading 15 puts record 16's basic_data rows among its own, in entry order, but not record
    // 17's. gram_tip stays record 15's only, so the extra record reaches basic_data alone.
    ASSERT_EQ(Load(15), -1);
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data"), 4),
              QStringList({QStringLiteral("3|15|1|big"), QStringLiteral("3|16|1|small"),
                           QStringLiteral("3|15|2|fat")}));
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from gram_tip")),
              QStringList({QStringLiteral("3|15|a")}));
    // Record 16 does not carry 15's rows in turn.
    ASSERT_EQ(Load(16), -1);
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data"), 4),
              QStringList({QStringLiteral("3|16|1|small")}));
}

TEST_F(LoadersTest, Record115RefillsBasicData2AndLaterLoadsKeepIt) {
    inst->Sql(content, QString::fromUtf8(kContent));
    // basic_data2 is emptied and refilled only for record 115, from parlo1_BasicData_115's autono
    // and word, replacing the old '1|old' row.
    ASSERT_EQ(Load(115), -1);
    const QStringList words115{QStringLiteral("4|cat"), QStringLiteral("7|dog")};
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data2")), words115);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A later load of record 5 leaves basic_data2 as record 115 filled it.
    ASSERT_EQ(Load(5), -1);
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data2")), words115);
}

TEST_F(LoadersTest, ARecordWithoutRowsEmptiesEachTableAndTheLaterStepsStillRun) {
    // Record 8 has a Basic_Data row and nothing else. An empty source still clears each table's
    // old rows, and the loader goes on to fill basic_data after the tables that came up empty.
    inst->Sql(content, QStringLiteral("INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, "
                                      "word1) VALUES (1, 8, 1, 'is');"));
    ASSERT_EQ(Load(8), -1);
    EXPECT_TRUE(Rows(words, QStringLiteral("Select * from word_book")).isEmpty());
    EXPECT_TRUE(Rows(lesson, QStringLiteral("Select * from quiz_data_new3")).isEmpty());
    EXPECT_TRUE(Rows(lesson, QStringLiteral("Select * from gram_tip")).isEmpty());
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data"), 4),
              QStringList({QStringLiteral("1|8|1|is")}));
}

TEST_F(LoadersTest, ColumnsAreCopiedByPositionNotByName) {
    // The master column is renamed and another added, yet gram_tip still receives the tip in its
    // third column and drops the extra one. Target columns take source values by position.
    inst->Sql(content,
              QStringLiteral("ALTER TABLE parlo1_gram_tip RENAME COLUMN tips TO explanation;"
                             "ALTER TABLE parlo1_gram_tip ADD COLUMN extra TEXT;"
                             "INSERT INTO parlo1_gram_tip (topicno, recordno, explanation, extra) "
                             "VALUES (1, 9, 'tip', 'no');"));
    ASSERT_EQ(Load(9), -1);
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from gram_tip")),
              QStringList({QStringLiteral("1|9|tip")}));
}

TEST_F(LoadersTest, AMissingMasterTableStopsTheProgramWithTheTablesBeforeItRefilled) {
    // Dropping parlo1_Basic_Data makes that table's refill fail after gram_tip's has finished.
    inst->Sql(content,
              QString::fromUtf8(kContent) + QStringLiteral("DROP TABLE parlo1_Basic_Data;"));
    // The failure stops the program with one critical message naming the missing table, and no
    // override cursor is left behind.
    EXPECT_EQ(Load(5), 1);
    ASSERT_EQ(Seen().boxes.size(), 1u);
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("parlo1_Basic_Data")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // gram_tip was refilled before the failure: its two record-5 rows replaced record 99's.
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from gram_tip")).size(), 2);
    // The table whose refill failed keeps its old rows, never half of new ones.
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from basic_data"), 4),
              QStringList({QStringLiteral("NULL|99|NULL|old")}));
}

TEST_F(LoadersTest, TheWorksheetTwinFillsItsOwnLessonDbFromTheProgramsContent) {
    // An authoring lesson database is built from the schema at the default worksheet folder.
    const QString authoring =
        inst->drive(QLatin1Char('C')) + QStringLiteral("/Lindhall/Lindvale2013/Parlo1/parlo.mdb");
    QString error;
    ASSERT_TRUE(
        build::BuildDatabase(authoring, {build::SchemaFile(QStringLiteral("parlo.sql"))}, &error));
    inst->Sql(content, QString::fromUtf8(kContent));
    // Each lesson database gets a different newword row, so word_book shows which one it was built
    // from.
    inst->Sql(authoring, QStringLiteral("INSERT INTO newword VALUES (5, 'sheet', '종이', 's');"));
    inst->Sql(lesson, QStringLiteral("INSERT INTO newword VALUES (5, 'go', '가다', 'g1');"));
    // The authoring loader reads newword from the authoring database and fills its record tables
    // there, yet writes word_book in the program's testword_im.mdb. The program's lesson database
    // keeps record 99's old row.
    Module().Rec.CurRecordNo = 5;
    ASSERT_EQ(plat::RunGuarded([] { LoadRecordTablesAuthoring(); }), -1);

    EXPECT_EQ(Rows(words, QStringLiteral("Select * from word_book"), 1),
              QStringList({QStringLiteral("sheet")}));
    EXPECT_EQ(Rows(authoring, QStringLiteral("Select * from quiz_data_new3")).size(), 2);
    EXPECT_EQ(Rows(authoring, QStringLiteral("Select * from basic_data")).size(), 2);
    EXPECT_EQ(Rows(lesson, QStringLiteral("Select * from quiz_data_new3"), 5),
              QStringList({QStringLiteral("NULL|99|NULL|NULL|old")}));

    // The folder is a setting.
    const QString elsewhere = inst->drive(QLatin1Char('D')) + QStringLiteral("/Sheets/parlo.mdb");
    ASSERT_TRUE(
        build::BuildDatabase(elsewhere, {build::SchemaFile(QStringLiteral("parlo.sql"))}, &error));
    inst->Sql(elsewhere, QStringLiteral("INSERT INTO newword VALUES (5, 'moved', '', '');"));
    // Pointing the AuthoringFolder setting at another folder sends the next load to the database
    // there, with no other change.
    plat::SaveSetting(QStringLiteral("Oakmere"), QStringLiteral("General Information"),
                      QStringLiteral("AuthoringFolder"), QStringLiteral("D:\\Sheets\\"));
    ASSERT_EQ(plat::RunGuarded([] { LoadRecordTablesAuthoring(); }), -1);
    EXPECT_EQ(Rows(words, QStringLiteral("Select * from word_book"), 1),
              QStringList({QStringLiteral("moved")}));
    EXPECT_EQ(Rows(elsewhere, QStringLiteral("Select * from gram_tip")).size(), 2);
}

TEST_F(LoadersTest, TheWorksheetFolderSettingHasADefault) {
    struct Case {
        std::optional<QString> setting;
        QString folder;
    } cases[] = {
        {std::nullopt, QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1")},
        {QString(), QStringLiteral("C:\\Lindhall\\Lindvale2013\\Parlo1")},
        {QStringLiteral("E:\\Work\\"), QStringLiteral("E:\\Work")},
        {QStringLiteral("E:\\Work"), QStringLiteral("E:\\Work")},
    };
    // Cases run in turn, and each saved setting stays for the next. Absent and empty both give the
    // default folder, and a trailing backslash is dropped, so in each case the database path adds
    // exactly one backslash before parlo.mdb.
    for (const Case& c : cases) {
        if (c.setting)
            plat::SaveSetting(QStringLiteral("Oakmere"), QStringLiteral("General Information"),
                              QStringLiteral("AuthoringFolder"), *c.setting);
        EXPECT_EQ(AuthoringFolder(), c.folder);
        EXPECT_EQ(AuthoringLessonDbPath(), c.folder + QStringLiteral("\\parlo.mdb"));
    }
}

} // namespace
