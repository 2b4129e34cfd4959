// The database layer against real files built from the schema: queries in the program's form,
// moving, finding, writing, refills, values and the failures that end the program.

#include "demo_builder.h"
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "platform/program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using plat::Database;
using plat::Recordset;
using plat::Value;

namespace {

// A lesson database (parlo.mdb) and a score database in a fresh folder.
class DbTest : public ::testing::Test {
protected:
    // ResetRun clears what the harness saw; every test gets parlo.mdb freshly built from its
    // schema in its own temporary folder.
    void SetUp() override {
        harness::ResetRun();
        ASSERT_TRUE(dir.isValid());
        lesson = Build(QStringLiteral("parlo.mdb"), QStringLiteral("parlo.sql"));
    }

    // EXPECT rather than ASSERT, so the path is returned even when building fails and the test
    // goes on to fail at the open.
    QString Build(const QString& name, const QString& schema) {
        const QString path = dir.filePath(name);
        QString error;
        EXPECT_TRUE(build::BuildDatabase(path, {build::SchemaFile(schema)}, &error))
            << qPrintable(error);
        return path;
    }

    // blankno rows (blankno, orderno, word, showword), added in this order.
    void FillBlankno(Database& db,
                     const std::vector<std::tuple<int, int, QString, QString>>& rows) {
        // Rows go in through the set's AddNew, SetField and Update, the program's own write path,
        // so later reads rely on it too.
        Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno"));
        for (const auto& [b, o, w, s] : rows) {
            rs.AddNew();
            rs.SetField(QStringLiteral("blankno"), b);
            rs.SetField(QStringLiteral("orderno"), o);
            rs.SetField(QStringLiteral("word"), w);
            rs.SetField(QStringLiteral("showword"), s);
            rs.Update();
        }
    }

    // The column's texts from the first row to the end.
    static QStringList Texts(Recordset& rs, const QString& column) {
        QStringList out;
        // An empty set returns an empty list at once. Otherwise the set is left at Eof, so a
        // caller moves before reading it again.
        if (rs.RecordCount() == 0) return out;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            out << rs.Text(column);
        return out;
    }

    QStringList Words(Database& db,
                      const QString& query = QStringLiteral("Select * from blankno")) {
        // A new set on each call, so the words are those the file holds now, including other
        // connections' writes.
        Recordset rs = db.OpenRecordset(query);
        return Texts(rs, QStringLiteral("word"));
    }

    // Runs f expecting the program to end through a critical box whose text holds every
    // fragment.
    static void ExpectFatal(const std::function<void()>& f, const QStringList& fragments = {}) {
        // Cleared first so only the boxes that f shows are looked at.
        harness::ResetRun();
        // RunGuarded gives -1 when f returns normally and otherwise the status the program ended
        // with, so -1 means no end and 0 an orderly one.
        const int status = plat::RunGuarded(f);
        EXPECT_NE(status, -1) << "the program did not end";
        EXPECT_NE(status, 0);
        ASSERT_FALSE(harness::Seen().boxes.empty());
        // The last box is the one shown as the program ended; each fragment is searched for
        // without regard to case.
        const harness::ShownBox& box = harness::Seen().boxes.back();
        EXPECT_EQ(box.icon, plat::MsgIcon::Critical);
        for (const QString& f : fragments)
            EXPECT_TRUE(box.text.contains(f, Qt::CaseInsensitive))
                << qPrintable(box.text) << " lacks " << qPrintable(f);
    }

    // Deleted with the fixture, databases and all.
    QTemporaryDir dir;
    QString lesson;
};

// Quote wraps text in single quotes and doubles each quote inside: O'clock becomes 'O''clock', and
// a lone quote becomes four.
TEST(Quote, DoublesInnerQuotes) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"abc", "'abc'"}, {"O'clock", "'O''clock'"},        {"", "''"},
        {"'", "''''"},    {"it's Tom's", "'it''s Tom''s'"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(plat::Quote(in), out) << qPrintable(in);
}

TEST(ValueTest, Int16RoundsHalfToEvenAndRejectsWhatIsNoNumber) {
    const std::vector<std::pair<Value, std::optional<int>>> cases = {
        {Value(5), 5},
        {Value(72.5), 72},
        {Value(73.5), 74},
        {Value(-0.5), 0},
        {Value(-1.5), -2},
        {Value("72.5"), 72},
        {Value("73.5"), 74},
        {Value(" 12 "), 12},
        {Value("-7"), -7},
        {Value(32767), 32767},
        {Value(-32768), -32768},
        {Value(32768), std::nullopt},
        {Value(-32769), std::nullopt},
        {Value(32767.5), std::nullopt}, // rounds to 32768
        {Value("40000"), std::nullopt},
        {Value(std::int64_t{1} << 40), std::nullopt},
        {Value(""), std::nullopt},
        {Value("  "), std::nullopt},
        {Value(), std::nullopt},
        {Value("abc"), std::nullopt},
        {Value("12abc"), std::nullopt},
        {Value("nan"), std::nullopt},
    };
    for (const auto& [v, want] : cases) {
        const std::optional<std::int16_t> got = v.toInt16();
        // Presence is compared first, then the number only where both have one.
        EXPECT_EQ(got.has_value(), want.has_value()) << qPrintable(v.toString());
        if (got && want) {
            EXPECT_EQ(*got, *want) << qPrintable(v.toString());
        }
    }
}

// Null prints as empty text yet differs from an empty text; doubles print in their shortest form,
// so 0.1 stays 0.1.
TEST(ValueTest, TextOfEachKind) {
    EXPECT_EQ(Value().toString(), "");
    EXPECT_EQ(Value(100).toString(), "100");
    EXPECT_EQ(Value(72.5).toString(), "72.5");
    EXPECT_EQ(Value(0.1).toString(), "0.1");
    EXPECT_EQ(Value("O'clock").toString(), "O'clock");
    EXPECT_NE(Value(), Value(""));
}

TEST_F(DbTest, OpeningAMissingOrForeignFileEndsTheProgramAndCreatesNothing) {
    const QString missing = dir.filePath(QStringLiteral("nothere.mdb"));
    ExpectFatal([&] { Database::Open(missing); }, {QStringLiteral("nothere.mdb")});
    // Opening must not create the file or its journal on the way to failing.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(missing + QStringLiteral("-journal")));

    const QString foreign = dir.filePath(QStringLiteral("foreign.mdb"));
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of x: a file that exists but holds no database.
    f.write(QByteArray(4096, 'x'));
    f.close();
    ExpectFatal([&] { Database::Open(foreign); }, {QStringLiteral("foreign.mdb")});
}

TEST_F(DbTest, OpensByProgramPathInAnyCase) {
    // Where() is read by later tests, so it is saved here and restored after the run.
    const plat::Locations saved = plat::Where();
    // drivesRoot makes the drive-letter path below resolve to the C folder made inside the
    // temporary folder.
    plat::Where().drivesRoot = dir.path();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("C/A_Oakmere/Main")));
    Build(QStringLiteral("C/A_Oakmere/Main/dicword.mdb"), QStringLiteral("dicword.sql"));
    // Backslashes and a file name in another case than the built dicword.mdb; name() still returns
    // the path as given.
    const QString path = QStringLiteral("C:\\A_Oakmere\\Main\\DICWORD.mdb");
    const int status = plat::RunGuarded([&] {
        Database db = Database::Open(path);
        EXPECT_TRUE(db.isOpen());
        EXPECT_EQ(db.name(), path);
        EXPECT_EQ(db.Columns(QStringLiteral("AllWord")), QStringList({"word", "korean"}));
    });
    plat::Where() = saved;
    // -1: nothing in the block ended the program.
    EXPECT_EQ(status, -1);
}

// Connections share what they learnt of a file's tables, but never past a change of its tables
// made elsewhere, nor past the file being replaced by another of the same name.
TEST_F(DbTest, TablesAreDescribedAsTheFileNowHasThem) {
    const QStringList blankno = {"blankno", "orderno", "word", "showword"};
    Database first = Database::Open(lesson);
    EXPECT_EQ(first.Columns(QStringLiteral("blankno")), blankno);
    first.Close();

    Database other = Database::Open(lesson);
    // A second connection changes the table, and a later connection sees the extra column rather
    // than a stale shared description.
    other.Execute(QStringLiteral("ALTER TABLE blankno ADD COLUMN extra TEXT"));
    other.Close();
    Database again = Database::Open(lesson);
    EXPECT_EQ(again.Columns(QStringLiteral("blankno")), blankno + QStringList{"extra"});
    again.Close();

    // The rebuilt file has the same name but not the added column, and its description must say
    // so.
    ASSERT_TRUE(QFile::remove(lesson));
    lesson = Build(QStringLiteral("parlo.mdb"), QStringLiteral("parlo.sql"));
    Database rebuilt = Database::Open(lesson);
    EXPECT_EQ(rebuilt.Columns(QStringLiteral("blankno")), blankno);
}

TEST_F(DbTest, QueriesInTheProgramsForm) {
    Database db = Database::Open(lesson);
    // Added out of order; "d" and "b" share orderno 2 and "c" has an apostrophe.
    FillBlankno(db, {{0, 3, "a", "NO"},
                     {1, 2, "d", "YES"},
                     {2, 1, "O'clock", "NO"},
                     {3, 2, "b", "no"},
                     {4, 5, "x order by y", "NO"}});
    // Names and keywords match in any case and spacing, and without ORDER BY rows come in the
    // order added. Ties keep that order in both directions, so d stays before b. Text compares
    // ignore case, so 'NO' also matches b's "no", and "order by" inside a literal is not taken as
    // a clause.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"Select * from blankno", {"a", "d", "O'clock", "b", "x order by y"}},
        {"SELECT * FROM BlankNo ORDER BY OrderNo", {"O'clock", "d", "b", "a", "x order by y"}},
        {"select * from blankno order by orderno desc", {"x order by y", "a", "d", "b", "O'clock"}},
        {"Select * from blankno order by orderno asc", {"O'clock", "d", "b", "a", "x order by y"}},
        {"Select * from blankno where showword='NO' order by orderno",
         {"O'clock", "b", "a", "x order by y"}},
        {"Select * From blankno where showword='no' and blankno >=2",
         {"O'clock", "b", "x order by y"}},
        {"Select * from blankno where blankno =0 or blankno=3", {"a", "b"}},
        {"Select * from blankno where word=" + plat::Quote("o'CLOCK"), {"O'clock"}},
        {"Select * from blankno where word='x order by y' order by orderno", {"x order by y"}},
        {"Select * from blankno where orderno=-1", {}},
        {"  select   *   from   blankno   where  orderno=2  ", {"d", "b"}},
    };
    for (const auto& [query, want] : cases)
        EXPECT_EQ(Words(db, query), want) << qPrintable(query);
}

TEST_F(DbTest, QueryFailuresEndTheProgramNamingWhatIsMissing) {
    Database db = Database::Open(lesson);
    // Missing tables and columns are named, and a query not in the Select * form is quoted whole;
    // each message also names the file.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Select * from nosuchtable", "nosuchtable"},
        {"Select * from blankno where nosuchcol=1", "nosuchcol"},
        {"Select * from blankno order by nosuchcol", "nosuchcol"},
        {"Select word from blankno", "Select word from blankno"},
        {"Delete from blankno", "Delete from blankno"},
    };
    for (const auto& [query, named] : cases)
        ExpectFatal([&] { db.OpenRecordset(query); }, {named, QStringLiteral("parlo.mdb")});
}

TEST_F(DbTest, MovesThroughTheSetAndStopsAtItsEnds) {
    Database db = Database::Open(lesson);
    FillBlankno(db, {{0, 1, "a", ""}, {1, 2, "b", ""}, {2, 3, "c", ""}, {3, 4, "d", ""}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno order by orderno"));
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_FALSE(rs.BOF());
    // No MoveFirst is needed after opening.
    EXPECT_EQ(rs.Text("word"), "a"); // the first row is current after the open
    rs.MoveLast();
    EXPECT_EQ(rs.Text("word"), "d");
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.MoveNext(); // past the end stays at the end
    EXPECT_TRUE(rs.Eof());
    rs.MovePrevious();
    EXPECT_EQ(rs.Text("word"), "d");
    // From d, -2 gives b and +2 returns to d; -10 stops at BOF, not at Eof.
    rs.Move(-2);
    EXPECT_EQ(rs.Text("word"), "b");
    rs.Move(2);
    EXPECT_EQ(rs.Text("word"), "d");
    rs.Move(-10);
    EXPECT_TRUE(rs.BOF());
    EXPECT_FALSE(rs.Eof());
    rs.MoveNext();
    EXPECT_EQ(rs.Text("word"), "a");
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    rs.MoveFirst();
    EXPECT_EQ(rs.Text("word"), "a");

    // An empty set is at BOF and Eof at once, and moving to either end leaves it there.
    Recordset none = db.OpenRecordset(QStringLiteral("Select * from blankno where orderno=99"));
    EXPECT_TRUE(none.BOF());
    EXPECT_TRUE(none.Eof());
    EXPECT_EQ(none.RecordCount(), 0);
    none.MoveFirst();
    none.MoveLast();
    EXPECT_TRUE(none.Eof());
}

TEST_F(DbTest, FieldsByNameInAnyCaseAndByPosition) {
    Database db = Database::Open(lesson);
    FillBlankno(db, {{7, 1, "w", "YES"}});
    Recordset rs = db.OpenRecordset(QStringLiteral("select * from BLANKNO"));
    EXPECT_EQ(rs.FieldCount(), 4);
    // Names come back in the schema's case, and table() in lower case, though the query wrote
    // BLANKNO.
    EXPECT_EQ(rs.FieldName(0), "blankno");
    EXPECT_EQ(rs.FieldName(3), "showword");
    EXPECT_EQ(rs.Field(QStringLiteral("BlankNo")), Value(7));
    EXPECT_EQ(rs.Field(2), Value("w"));
    EXPECT_EQ(rs.Text(QStringLiteral("SHOWWORD")), "YES");
    EXPECT_EQ(rs.Int16(QStringLiteral("ORDERNO")), 1);
    EXPECT_EQ(rs.table(), "blankno");
}

TEST_F(DbTest, MissingColumnsAndMissingRowsEndTheProgram) {
    Database db = Database::Open(lesson);
    FillBlankno(db, {{0, 1, "a", ""}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno"));
    ExpectFatal([&] { rs.Field(QStringLiteral("nosuch")); }, {"nosuch", "blankno", "parlo.mdb"});
    // Four fields, so position 4 is past the last.
    ExpectFatal([&] { rs.Field(4); }, {"blankno", "parlo.mdb"});
    ExpectFatal([&] { rs.SetField(QStringLiteral("word"), "x"); }, {"word"}); // no AddNew/Edit
    // Update without AddNew or Edit.
    ExpectFatal([&] { rs.Update(); }, {"blankno"});
    // Past the only row: reading, editing and deleting at Eof all end the program.
    rs.MoveNext();
    ExpectFatal([&] { rs.Field(QStringLiteral("word")); }, {"word", "blankno", "parlo.mdb"});
    ExpectFatal([&] { rs.Edit(); }, {"blankno"});
    ExpectFatal([&] { rs.Delete(); }, {"blankno"});
    Recordset empty = db.OpenRecordset(QStringLiteral("Select * from gram_tip"));
    // gram_tip has no rows, so there is no current row to read.
    ExpectFatal([&] { empty.Int16(QStringLiteral("recordno")); }, {"recordno", "gram_tip"});
}

TEST_F(DbTest, ReadsSixteenBitNumbersOrEndsTheProgram) {
    Database db = Database::Open(Build(QStringLiteral("score.mdb"), QStringLiteral("score.sql")));
    // s1 is a text column, so every value stays as written; s4 is a number column.
    const std::vector<std::pair<Value, std::optional<int>>> cases = {
        {Value("72.5"), 72},          {Value("73.5"), 74},     {Value("100"), 100},
        {Value(""), std::nullopt},    {Value(), std::nullopt}, {Value("40000"), std::nullopt},
        {Value("N/A"), std::nullopt},
    };
    // No ORDER BY, so rows read back in the order written, matching the cases.
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from score"));
    for (const auto& [v, want] : cases) {
        rs.AddNew();
        rs.SetField(QStringLiteral("s1"), v);
        rs.Update();
    }
    rs.MoveFirst();
    for (const auto& [v, want] : cases) {
        SCOPED_TRACE(qPrintable(v.toString()));
        if (want) {
            EXPECT_EQ(rs.Int16(QStringLiteral("s1")), *want);
        } else {
            // The message names the field as asked, S1, along with the table.
            ExpectFatal([&] { rs.Int16(QStringLiteral("S1")); }, {"S1", "score"});
        }
        rs.MoveNext();
    }
}

TEST_F(DbTest, WritesReachTheFileAtOnceAndTheSetSeesThem) {
    Database db = Database::Open(lesson);
    // A second connection to the same file shows that each write is there at once.
    Database other = Database::Open(lesson);
    FillBlankno(db, {{0, 1, "a", "NO"}, {1, 2, "b", "NO"}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno order by orderno"));
    EXPECT_EQ(rs.Text("word"), "a");

    rs.AddNew();
    EXPECT_TRUE(rs.Field(QStringLiteral("word")).isNull()); // a new row starts empty
    rs.SetField(QStringLiteral("Word"), "c");
    rs.SetField(QStringLiteral("orderno"), 0); // ordered first, but joins the end
    EXPECT_EQ(rs.Text("word"), "c");           // the value being written
    rs.Update();
    EXPECT_EQ(rs.Text("word"), "a"); // the current row is the one before AddNew
    // RecordCount counts the added row.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(Words(other), QStringList({"a", "b", "c"}));
    rs.MoveLast();
    EXPECT_EQ(rs.Text("word"), "c");
    EXPECT_TRUE(rs.Field(QStringLiteral("showword")).isNull()); // never set

    rs.MoveFirst();
    rs.Edit();
    rs.SetField(QStringLiteral("showword"), "YES");
    rs.Update();
    EXPECT_EQ(rs.Text("showword"), "YES");
    EXPECT_EQ(Words(other, QStringLiteral("Select * from blankno where showword='YES'")),
              QStringList({"a"}));

    rs.Edit();
    rs.SetField(QStringLiteral("word"), "zzz");
    rs.CancelUpdate();
    // CancelUpdate drops the pending edit and "a" reads back unchanged.
    EXPECT_EQ(rs.Text("word"), "a");
    rs.AddNew();
    rs.SetField(QStringLiteral("word"), "never");
    rs.MoveNext(); // moving drops an add that was not updated
    EXPECT_EQ(rs.Text("word"), "b");
    EXPECT_EQ(Words(other), QStringList({"a", "b", "c"}));

    // Delete reaches the file at once and lowers RecordCount.
    rs.Delete(); // "b"
    EXPECT_EQ(Words(other), QStringList({"a", "c"}));
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_F(DbTest, AnAddedRowOnAnEmptySetLeavesItAtTheEnd) {
    Database db = Database::Open(lesson);
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from tempword"));
    // With no row current before each AddNew, the set stays at its end after Update.
    for (int k : {4, 2, 5}) {
        rs.AddNew();
        rs.SetField(QStringLiteral("orderno"), k);
        rs.Update();
        EXPECT_TRUE(rs.Eof());
        EXPECT_FALSE(rs.BOF());
    }
    rs.FindFirst(QStringLiteral("orderno=2"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Int16(QStringLiteral("orderno")), 2);
    // Rows stay in the order added, so 4 is first though 2 is smaller.
    rs.MoveFirst();
    EXPECT_EQ(rs.Int16(QStringLiteral("orderno")), 4);
}

TEST_F(DbTest, DeletingMovesOnAsTheProgramExpects) {
    Database db = Database::Open(lesson);
    FillBlankno(db, {{0, 1, "a", ""}, {1, 2, "b", ""}, {2, 3, "c", ""}, {3, 4, "d", ""}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno"));
    rs.MoveNext();
    rs.Delete(); // "b": no current row until the next move
    // After Delete the set is at neither BOF nor Eof; the next move counts from the deleted row's
    // place.
    EXPECT_FALSE(rs.Eof());
    EXPECT_FALSE(rs.BOF());
    rs.MoveNext();
    EXPECT_EQ(rs.Text("word"), "c");
    rs.Delete();
    // c is deleted and b already gone, so the row before is a.
    rs.MovePrevious();
    EXPECT_EQ(rs.Text("word"), "a");
    rs.MoveLast();
    rs.Delete(); // the last row: the next move reaches the end
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(Words(db), QStringList({"a"}));

    // The program's own way of emptying a table through a set.
    FillBlankno(db, {{0, 1, "e", ""}, {1, 2, "f", ""}});
    Recordset all = db.OpenRecordset(QStringLiteral("Select * from blankno"));
    // Delete then MoveNext in turn until Eof, guarded by RecordCount; this empties the set.
    if (all.RecordCount() > 0) {
        all.MoveFirst();
        while (!all.Eof()) {
            all.Delete();
            all.MoveNext();
        }
    }
    EXPECT_EQ(all.RecordCount(), 0);
    EXPECT_TRUE(Words(db).isEmpty());
}

TEST_F(DbTest, WithoutAnOrderRowsComeInTheOrderTheyWereAdded) {
    Database db = Database::Open(lesson);
    FillBlankno(db, {{0, 9, "a", ""}, {0, 1, "b", ""}, {0, 5, "c", ""}});
    {
        Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno"));
        rs.FindFirst(QStringLiteral("word='c'"));
        rs.Delete(); // the newest row: its number may be handed out again
        rs.FindFirst(QStringLiteral("word='a'"));
        rs.Delete();
    }
    // The new rows come after b even though one of them may reuse the deleted newest row's number.
    FillBlankno(db, {{0, 0, "d", ""}, {0, 3, "e", ""}});
    EXPECT_EQ(Words(db), QStringList({"b", "d", "e"}));
    // After EmptyTable, added order still wins over orderno: f comes before g.
    plat::EmptyTable(db, QStringLiteral("blankno"));
    FillBlankno(db, {{0, 2, "f", ""}, {0, 1, "g", ""}});
    EXPECT_EQ(Words(db), QStringList({"f", "g"}));
}

TEST_F(DbTest, FindFirstTakesTheSetsOrderAndLeavesTheRowWhenNothingMatches) {
    Database db = Database::Open(lesson);
    FillBlankno(
        db, {{0, 1, "O'clock", "NO"}, {1, 2, "b", "NO"}, {2, 3, "c", "YES"}, {3, 4, "d", "NO"}});
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno order by orderno desc"));
    rs.FindFirst(QStringLiteral("showword='no'")); // text compares without regard to case
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Text("word"), "d"); // first in the set's order, not the table's
    rs.FindFirst(QStringLiteral("word=") + plat::Quote("o'CLOCK"));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Text("word"), "O'clock");
    rs.FindFirst(QStringLiteral("word=") + plat::Quote("O'"));
    // Quote("O'") makes a criterion that matches only the text O' itself. Nothing matches, and the
    // current row stays O'clock.
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Text("word"), "O'clock");
    rs.FindFirst(QStringLiteral("orderno=2 and ShowWord='NO'"));
    EXPECT_FALSE(rs.NoMatch());
    // b is the only orderno 2 row with showword NO, and its blankno is 1.
    EXPECT_EQ(rs.Int16("blankno"), 1);

    // A row outside the set's condition is not found, one added by the set is.
    Recordset some = db.OpenRecordset(QStringLiteral("Select * from blankno where showword='NO'"));
    some.FindFirst(QStringLiteral("word='c'"));
    EXPECT_TRUE(some.NoMatch());
    // The new row has no showword, so it is outside the set's condition, yet FindFirst finds it
    // because this set added it.
    some.AddNew();
    some.SetField(QStringLiteral("word"), "new");
    some.Update();
    some.FindFirst(QStringLiteral("word='NEW'"));
    EXPECT_FALSE(some.NoMatch());
    EXPECT_EQ(some.Text("word"), "new");

    // More different criteria than the connection keeps prepared, then the first ones again.
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < 300; ++k) {
            rs.FindFirst(QStringLiteral("orderno=") + QString::number(k));
            EXPECT_EQ(rs.NoMatch(), k < 1 || k > 4) << k;
        }
    // An unknown column in the criterion ends the program, naming the column.
    ExpectFatal([&] { rs.FindFirst(QStringLiteral("nosuch=1")); }, {"nosuch"});
}

TEST_F(DbTest, NullStaysApartFromEmptyAndCopiesKeepValuesAsStored) {
    Database lessonDb = Database::Open(lesson);
    Database content =
        Database::Open(Build(QStringLiteral("Parlo_Data.mdb"), QStringLiteral("parlo_data.sql")));
    content.Execute(QStringLiteral(
        "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, qlevel, qnote) "
        "VALUES (1, 12, 3, 'It''s', '', NULL, 'x', 2, 3.25)"));
    Recordset src = content.OpenRecordset(
        QStringLiteral("Select * from parlo1_quiz_data where recordno=12 order by autono"));
    Recordset dst = lessonDb.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
    dst.AddNew();
    // Copies the first 17 columns of src's current row into dst's pending new row; Update then
    // writes them.
    plat::CopyLeadingColumns(src, dst, 17);
    dst.Update();

    Recordset back = lessonDb.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
    ASSERT_EQ(back.RecordCount(), 1);
    // Each copied value equals its source by Value equality, which tells null from empty text.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(back.Field(i), src.Field(i)) << qPrintable(back.FieldName(i));
    EXPECT_TRUE(back.Field(QStringLiteral("q2")).isText());
    EXPECT_TRUE(back.Field(QStringLiteral("q2")).toString().isEmpty());
    EXPECT_TRUE(back.Field(QStringLiteral("q3")).isNull());
    // The empty text matches q2='' and the null matches only is null, as the next three checks
    // show.
    EXPECT_EQ(lessonDb.OpenRecordset(QStringLiteral("Select * from quiz_data_new3 where q2=''"))
                  .RecordCount(),
              1);
    EXPECT_EQ(lessonDb.OpenRecordset(QStringLiteral("Select * from quiz_data_new3 where q3=''"))
                  .RecordCount(),
              0);
    EXPECT_EQ(
        lessonDb.OpenRecordset(QStringLiteral("Select * from quiz_data_new3 where q3 is null"))
            .RecordCount(),
        1);
}

// Rows appended straight from another database: the values as stored, in the order a set of
// the same query reads them, into the columns named or by position.
TEST_F(DbTest, AppendedRowsKeepTheirValuesAndTheQuerysOrder) {
    Database lessonDb = Database::Open(lesson);
    Database content =
        Database::Open(Build(QStringLiteral("Parlo_Data.mdb"), QStringLiteral("parlo_data.sql")));
    // Three rows for record 12, two of them sharing orderno 2, and one for record 13 that the
    // query leaves out.
    content.Execute(QStringLiteral(
        "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, q3, a1, qlevel, qnote) "
        "VALUES (1, 12, 2, 'It''s', '', NULL, '사과', 2, 3.25), (1, 13, 9, 'other', '', '', '', "
        "0, ''), (1, 12, 5, 'b', 'x', 'y', 'z', 1, ''), (1, 12, 2, 'c', 'x', 'y', 'z', 1, '')"));
    const QString query =
        QStringLiteral("Select * from parlo1_quiz_data where recordno=12 order by orderno desc");
    // Appends the query's rows, their first 17 columns each, straight into quiz_data_new3.
    plat::AppendRows(lessonDb, QStringLiteral("quiz_data_new3"), content, query, 17);

    Recordset src = content.OpenRecordset(query);
    Recordset back = lessonDb.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
    ASSERT_EQ(back.RecordCount(), 3);
    // Descending orderno puts b (5) first; It's and c tie on 2 and keep the order in which they
    // were inserted.
    EXPECT_EQ(Texts(back, QStringLiteral("q1")), QStringList({"b", "It's", "c"}));
    // The source set is read with the same query, so the rows line up pairwise.
    for (back.MoveFirst(); !back.Eof(); back.MoveNext(), src.MoveNext())
        for (int i = 0; i < 17; ++i)
            EXPECT_EQ(back.Field(i), src.Field(i)) << qPrintable(back.FieldName(i));
    back.MoveFirst();
    back.MoveNext();
    EXPECT_TRUE(back.Field(QStringLiteral("q2")).isText());
    EXPECT_TRUE(back.Field(QStringLiteral("q3")).isNull());
    EXPECT_EQ(back.Field(QStringLiteral("qnote")), Value("3.25")); // a text column

    // By name, one source column into two, the rest left empty; appended after what is there.
    Database words = Database::Open(
        Build(QStringLiteral("testword_im.mdb"), QStringLiteral("testword_im.sql")));
    // Two rows for record 4 and one for record 5; pear's scode is null.
    lessonDb.Execute(QStringLiteral("INSERT INTO newword (recordno, word, korean, scode) VALUES "
                                    "(4, 'apple', '사과', 'n'), (5, 'no', '', ''), "
                                    "(4, 'pear', '배', NULL)"));
    // Target and source lists pair by position: word to word, recordno to page, Korean to korean,
    // recordno to recordno, scode to scode. Source names match in any case. Running it twice shows
    // the second append lands after the first.
    for (int round = 0; round < 2; ++round)
        plat::AppendRows(words, QStringLiteral("WORD_BOOK"),
                         {QStringLiteral("word"), QStringLiteral("page"), QStringLiteral("korean"),
                          QStringLiteral("recordno"), QStringLiteral("scode")},
                         lessonDb, QStringLiteral("Select * from newword where recordno=4"),
                         {QStringLiteral("word"), QStringLiteral("recordno"),
                          QStringLiteral("Korean"), QStringLiteral("recordno"),
                          QStringLiteral("scode")});
    Recordset book = words.OpenRecordset(QStringLiteral("Select * from word_book"));
    EXPECT_EQ(Texts(book, QStringLiteral("word")), QStringList({"apple", "pear", "apple", "pear"}));
    EXPECT_EQ(Texts(book, QStringLiteral("korean")), QStringList({"사과", "배", "사과", "배"}));
    book.MoveFirst();
    EXPECT_EQ(book.Field(QStringLiteral("page")), Value(4));
    EXPECT_EQ(book.Field(QStringLiteral("recordno")), Value(4));
    // orderno is not in the target list and stays null.
    EXPECT_TRUE(book.Field(QStringLiteral("orderno")).isNull());
    book.MoveNext();
    // pear's null scode arrives as null.
    EXPECT_TRUE(book.Field(QStringLiteral("scode")).isNull());
}

TEST_F(DbTest, AnAppendThatCannotBeMadeEndsTheProgram) {
    Database lessonDb = Database::Open(lesson);
    Database words = Database::Open(
        Build(QStringLiteral("testword_im.mdb"), QStringLiteral("testword_im.sql")));
    const QString all = QStringLiteral("Select * from newword");
    const QStringList word{QStringLiteral("word")};
    // Each case pairs an append that cannot be made with the fragments its fatal message must
    // hold.
    const struct {
        const char* what;
        std::function<void()> append;
        QStringList fragments;
    } cases[] = {
        {"a column the target lacks",
         [&] {
             plat::AppendRows(words, QStringLiteral("word_book"), {QStringLiteral("nosuch")},
                              lessonDb, all, word);
         },
         {"nosuch", "word_book"}},
        {"a column the source lacks",
         [&] {
             plat::AppendRows(words, QStringLiteral("word_book"), word, lessonDb, all,
                              {QStringLiteral("gone")});
         },
         {"gone", "newword"}},
        {"lists of two lengths",
         [&] {
             plat::AppendRows(words, QStringLiteral("word_book"), word, lessonDb, all,
                              {QStringLiteral("word"), QStringLiteral("korean")});
         },
         {"word_book"}},
        {"more columns than the source has",
         [&] { plat::AppendRows(words, QStringLiteral("word_book"), lessonDb, all, 5); },
         {"newword", "4"}},
        {"no column",
         [&] { plat::AppendRows(words, QStringLiteral("word_book"), lessonDb, all, 0); },
         {"word_book"}},
        {"a query of another form",
         [&] {
             // Only the Select * form is accepted, so the message quotes the whole query.
             plat::AppendRows(words, QStringLiteral("word_book"), lessonDb,
                              QStringLiteral("Select word from newword"), 1);
         },
         {"Select word from newword"}},
        {"an order by a column the source lacks",
         [&] {
             plat::AppendRows(words, QStringLiteral("word_book"), lessonDb,
                              QStringLiteral("Select * from newword order by nosuch"), 1);
         },
         {"nosuch", "newword"}},
        {"a missing target table",
         [&] { plat::AppendRows(words, QStringLiteral("nosuch"), lessonDb, all, 1); },
         {"nosuch", "testword_im.mdb"}},
    };
    // Each case runs alone inside ExpectFatal, which clears the harness first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectFatal(c.append, c.fragments);
    }
}

TEST_F(DbTest, StoredValuesTakeTheColumnsType) {
    Database db = Database::Open(Build(QStringLiteral("score.mdb"), QStringLiteral("score.sql")));
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from score"));
    rs.AddNew();
    rs.SetField(QStringLiteral("s1"), 100);             // a number into a text column
    rs.SetField(QStringLiteral("s4"), "72");            // a numeric text into a number column
    rs.SetField(QStringLiteral("vDate"), "2026-03-02"); // dates are ISO texts
    rs.SetField(QStringLiteral("studentno"), "O'Neil");
    rs.Update();
    // Reads the row back as the file stored it.
    rs.MoveFirst();
    EXPECT_EQ(rs.Field(QStringLiteral("s1")), Value("100"));
    EXPECT_EQ(rs.Field(QStringLiteral("s4")), Value(72));
    EXPECT_EQ(rs.Field(QStringLiteral("vdate")), Value("2026-03-02"));
    // Quote("o'neil") matches O'Neil in any case, and the spaced S4 =72 compares with the stored
    // number.
    Recordset zero = db.OpenRecordset(QStringLiteral("Select * from score where studentno=") +
                                      plat::Quote("o'neil") + QStringLiteral(" and S4 =72"));
    EXPECT_EQ(zero.RecordCount(), 1);
}

TEST_F(DbTest, AHeldSetNeverBlocksAnotherConnection) {
    Database reader = Database::Open(lesson);
    Database writer = Database::Open(lesson);
    FillBlankno(reader, {{0, 1, "a", ""}, {1, 2, "b", ""}});

    // lazy is not used before the writer runs, so it has read nothing yet.
    Recordset lazy = reader.OpenRecordset(QStringLiteral("Select * from blankno"));
    Recordset held = reader.OpenRecordset(QStringLiteral("Select * from blankno"));
    // Reading held fills it now.
    EXPECT_EQ(held.Text("word"), "a"); // read now, and kept

    // A blocked writer would wait for its timeout and then end the program.
    const int status = plat::RunGuarded([&] {
        FillBlankno(writer, {{2, 3, "c", ""}});
        Recordset w = writer.OpenRecordset(QStringLiteral("Select * from blankno where word='a'"));
        w.Edit();
        w.SetField(QStringLiteral("word"), "A2");
        w.Update();
        // A Refill wraps the emptying, and its Commit makes it stick.
        plat::Database::Refill refill(writer);
        plat::EmptyTable(writer, QStringLiteral("gram_tip"));
        refill.Commit();
    });
    // -1: every write finished without ending the program, so no held set blocked it.
    EXPECT_EQ(status, -1);

    // The held set keeps what it read, and its own writes.
    EXPECT_EQ(Texts(held, QStringLiteral("word")), QStringList({"a", "b"}));
    held.AddNew();
    held.SetField(QStringLiteral("word"), "own");
    held.Update();
    EXPECT_EQ(Texts(held, QStringLiteral("word")), QStringList({"a", "b", "own"}));
    // A set is read at its first use, so one opened earlier sees the writer's rows.
    EXPECT_EQ(Texts(lazy, QStringLiteral("word")), QStringList({"A2", "b", "c", "own"}));
    // The writer sees the held set's write.
    EXPECT_EQ(Words(writer), QStringList({"A2", "b", "c", "own"}));
}

TEST_F(DbTest, ARefillIsAllOrNothing) {
    Database db = Database::Open(lesson);
    Database other = Database::Open(lesson);
    FillBlankno(db, {{0, 1, "old1", ""}, {1, 2, "old2", ""}});
    {
        // Changes inside a Refill are seen by its own connection, but not by another until Commit.
        Database::Refill refill(db);
        plat::EmptyTable(db, QStringLiteral("blankno"));
        FillBlankno(db, {{0, 1, "half", ""}});
        EXPECT_EQ(Words(other), QStringList({"old1", "old2"})); // not seen before the commit
        // ends without Commit, as an unwinding failure would
    }
    // Leaving the scope without Commit undoes both the emptying and the new row.
    EXPECT_EQ(Words(db), QStringList({"old1", "old2"}));
    {
        Database::Refill refill(db);
        {
            Database::Refill inner(db); // joins the outer one
            plat::EmptyTable(db, QStringLiteral("blankno"));
            // An inner Commit does not commit. The outer Refill then ends without one, so
            // everything inside it is undone.
            inner.Commit();
        }
        FillBlankno(db, {{0, 1, "new", ""}});
    }
    EXPECT_EQ(Words(db), QStringList({"old1", "old2"}));
    {
        Database::Refill refill(db);
        plat::EmptyTable(db, QStringLiteral("blankno"));
        FillBlankno(db, {{0, 1, "new", ""}});
        refill.Commit();
    }
    // Once committed, the other connection sees only the new row.
    EXPECT_EQ(Words(other), QStringList({"new"}));
}

TEST_F(DbTest, EmptyTableRemovesEveryRow) {
    Database db = Database::Open(lesson);
    // Duplicate rows, a row of -1 and empty texts, and the row of defaults below all go.
    FillBlankno(db, {{0, 1, "a", "x"}, {0, 1, "a", "x"}, {-1, 0, "", ""}});
    db.Execute(QStringLiteral("INSERT INTO blankno DEFAULT VALUES"));
    // The table name is matched in any case.
    plat::EmptyTable(db, QStringLiteral("BLANKNO"));
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("Select * from blankno")).RecordCount(), 0);
    plat::EmptyTable(db, QStringLiteral("blankno")); // already empty: nothing happens
    EXPECT_EQ(db.OpenRecordset(QStringLiteral("Select * from blankno")).RecordCount(), 0);
    ExpectFatal([&] { plat::EmptyTable(db, QStringLiteral("nosuch")); }, {"nosuch", "parlo.mdb"});
}

TEST_F(DbTest, ClosingTheDatabaseClosesItForEveryCopyAndSet) {
    Database db = Database::Open(lesson);
    // A copy shares the connection, so closing it closes db and every set opened from either.
    Database copy = db;
    Recordset rs = db.OpenRecordset(QStringLiteral("Select * from blankno"));
    EXPECT_TRUE(rs.isOpen());
    copy.Close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(rs.isOpen());
    // Using the set or db afterwards ends the program.
    ExpectFatal([&] { rs.RecordCount(); });
    ExpectFatal([&] { db.OpenRecordset(QStringLiteral("Select * from blankno")); });
    // A set opened through a temporary Database; the set is then closed itself, which is what the
    // message reports.
    Recordset closed =
        Database::Open(lesson).OpenRecordset(QStringLiteral("Select * from blankno"));
    closed.Close();
    EXPECT_FALSE(closed.isOpen());
    ExpectFatal([&] { closed.MoveFirst(); }, {QStringLiteral("after it had been closed")});
    // A set that was never opened says so, not that it was closed.
    Recordset never;
    ExpectFatal([&] { never.FindFirst(QStringLiteral("orderno=1")); },
                {QStringLiteral("before it was opened")});
}

} // namespace
