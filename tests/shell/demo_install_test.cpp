// The demo's start (make-demo --keep, which scripts/demo runs): what the program's start-up
// then finds in the installation, the learner's score file and the settings' teacher line.
#include "demo_builder.h"
#include "platform/db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test gets its own temporary folder from dir_, so the installation under Root() never
// carries over from one test to the next; the helpers below read and write that installation's
// score database and settings file directly.
class DemoInstallTest : public ::testing::Test {
  protected:
    // QTemporaryDir makes its folder in its constructor; if that failed, every path below would
    // point nowhere, so the test stops here.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Root() const { return dir_.path() + QStringLiteral("/demo-install"); }
    QString Suite() const { return Root() + QStringLiteral("/drives/C/A_Oakmere/Main"); }
    QString ScoreFile() const { return Suite() + QStringLiteral("/DbScore_demo.mdb"); }
    QString SettingsFile() const { return Root() + QStringLiteral("/settings.ini"); }

    // Runs the demo start on Root() without videos and gathers the messages it reports into
    // notes_, which is cleared first so each call's notes stand alone; a failed start also records
    // its error text.
    bool Start(bool teacher, bool fresh = false) {
        build::DemoOptions o;
        o.root = Root();
        o.videos = false;
        o.teacher = teacher;
        o.fresh = fresh;
        notes_.clear();
        o.notes = &notes_;
        QString error;
        const bool started = build::StartDemo(o, &error);
        EXPECT_TRUE(started) << error.toStdString();
        return started;
    }

    // Inserts one score row with s4 80 for the given record number; Scores() reads such a row back
    // as the record number, 80 and the stored date.
    static void AddScore(const QString& file, int recordNo) {
        plat::Database::Open(file).Execute(
            QStringLiteral("INSERT INTO score (recordno, s4, vDate, studentno) "
                           "VALUES (%1, 80, '2026-03-02', 'demo')")
                .arg(recordNo));
    }

    // "recordno s4 vDate", one per row.
    static QStringList Scores(const QString& file) {
        plat::Database db = plat::Database::Open(file);
        QStringList rows;
        for (plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from score"));
             !rs.Eof(); rs.MoveNext())
            rows << QStringList{rs.Text(QStringLiteral("recordno")), rs.Text(QStringLiteral("s4")),
                                rs.Text(QStringLiteral("vDate"))}
                        .join(QLatin1Char(' '));
        return rows;
    }

    // Lists, as full paths sorted by name, the score files set aside next to the learner's file:
    // names that extend DbScore_demo.mdb with a suffix.
    QStringList KeptAside() const {
        QStringList files;
        for (const QString& name : QDir(Suite()).entryList({QStringLiteral("DbScore_demo.mdb.*")},
                                                           QDir::Files, QDir::Name))
            files << Suite() + QLatin1Char('/') + name;
        return files;
    }

    // A file that cannot be opened reads as an empty string, so a missing settings or stamp file
    // compares as empty instead of failing here.
    static QString Text(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // ASSERT_TRUE in a void helper only returns from the helper, so the calling test goes on after
    // a failed open.
    static void Write(const QString& file, const QString& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    QStringList notes_;

  private:
    QTemporaryDir dir_;
};

TEST_F(DemoInstallTest, AKeptInstallationKeepsItsScoresAndFlipsOnlyTheTeacherLine) {
    ASSERT_TRUE(Start(false));
    AddScore(ScoreFile(), 115);
    // A learner's own name stays: only the teacher line is the demo's to set.
    QString settings = Text(SettingsFile());
    // The first start writes an empty teacher line; the replace below relies on it standing alone
    // between newlines.
    ASSERT_TRUE(settings.contains(QStringLiteral("\nTeacher=\n")));
    // Changing the learner's name shows that later starts rewrite only the teacher line and keep
    // the rest of the settings as they are.
    settings.replace(QStringLiteral("Name=데모 학생"), QStringLiteral("Name=김민지"));
    Write(SettingsFile(), settings);

    // The steps turn the teacher setting on and off and also repeat each value, so both a flip and
    // a start with no change are checked.
    const struct Step {
        bool teacher;
        QString line;
    } steps[] = {
        {true, QStringLiteral("Teacher=Teacher")}, {false, QStringLiteral("Teacher=")},
        {false, QStringLiteral("Teacher=")},       {true, QStringLiteral("Teacher=Teacher")},
        {true, QStringLiteral("Teacher=Teacher")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line.toStdString());
        ASSERT_TRUE(Start(s.teacher));
        // The expected text is the edited settings with only the teacher line swapped; for teacher
        // true, "Teacher=" becomes "Teacher=Teacher".
        EXPECT_EQ(Text(SettingsFile()),
                  QString(settings).replace(QStringLiteral("\nTeacher=\n"),
                                            QLatin1Char('\n') + s.line + QLatin1Char('\n')));
        EXPECT_EQ(Scores(ScoreFile()), QStringList{QStringLiteral("115 80 2026-03-02")});
        // A plain restart never sets the score file aside.
        EXPECT_TRUE(KeptAside().isEmpty());
    }
}

TEST_F(DemoInstallTest, ARebuildStartsAnEmptyScoreTableAndKeepsTheOldFileAside) {
    const struct Case {
        const char* name;
        std::function<void(const QString& stamp)> change;
        bool fresh;
        bool teacher;
    } cases[] = {
        {"--fresh --teacher", [](const QString&) {}, true, true},
        {"--fresh", [](const QString&) {}, true, false},
        {"made from other course data",
         [](const QString& stamp) { Write(stamp, QStringLiteral("0123abcd\n")); }, false, false},
        {"made before installations had a stamp",
         [](const QString& stamp) { ASSERT_TRUE(QFile::remove(stamp)); }, false, true},
    };
    // The installation is built once; each case then changes it and starts again, so the files set
    // aside by earlier cases pile up.
    ASSERT_TRUE(Start(false));
    QStringList kept;
    int record = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // record counts up from 101, so each round's row is distinct and can be found in the file
        // set aside in that round.
        AddScore(ScoreFile(), ++record);
        // The change works on the stamp file: overwriting it with other content or removing it
        // makes the installation look as if built from different data.
        c.change(build::StampFile(Root()));
        ASSERT_TRUE(Start(c.teacher, c.fresh));

        EXPECT_EQ(Scores(ScoreFile()), QStringList{});
        // After any rebuild the stamp file holds the current data stamp followed by one newline.
        EXPECT_EQ(build::DemoDataStamp() + QLatin1Char('\n'), Text(build::StampFile(Root())));
        EXPECT_TRUE(Text(SettingsFile())
                        .contains(c.teacher ? QStringLiteral("\nTeacher=Teacher\n")
                                            : QStringLiteral("\nTeacher=\n")));
        // The earlier rebuilds' files stay; one more holds this round's row (two rebuilds in
        // one second must not share a name).
        const QStringList now = KeptAside();
        // Exactly one new file is set aside per round; the loop below finds it as the only path
        // not seen before.
        ASSERT_EQ(now.size(), kept.size() + 1);
        for (const QString& f : kept)
            EXPECT_TRUE(now.contains(f)) << f.toStdString();
        QString added;
        for (const QString& f : now)
            if (!kept.contains(f)) added = f;
        // The new file holds only this round's row, e.g. record 103 in the third round.
        EXPECT_EQ(Scores(added), QStringList{QStringLiteral("%1 80 2026-03-02").arg(record)});
        // The notes must name the exact path of the file just set aside.
        EXPECT_TRUE(notes_.contains(QStringLiteral("the old scores are kept in ") + added))
            << notes_.join(QLatin1Char('\n')).toStdString();
        kept = now;
    }
}

// A score file for another learner in the suite folder must make MakeDemo refuse, naming that file
// and the --replace option, and leave that file, the settings and the stamp untouched.
TEST_F(DemoInstallTest, MakeDemoRefusesAFolderThatHoldsAScoreFile) {
    QString error;
    const QString other = Suite() + QStringLiteral("/DbScore_kim.mdb");
    ASSERT_TRUE(
        build::BuildDatabase(other, {build::SchemaFile(QStringLiteral("score.sql"))}, &error))
        << error.toStdString();
    AddScore(other, 7);

    build::DemoOptions o;
    o.root = Root();
    o.videos = false;
    EXPECT_FALSE(build::MakeDemo(o, &error));
    EXPECT_TRUE(error.contains(other)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("--replace"))) << error.toStdString();
    EXPECT_EQ(Scores(other), QStringList{QStringLiteral("7 80 2026-03-02")});
    EXPECT_FALSE(QFile::exists(SettingsFile()));
    EXPECT_FALSE(QFile::exists(build::StampFile(Root())));
}

// FolderStamp over both folders must give the same value for the same content and a different one
// after any single change.
TEST(DemoDataStampTest, EveryChangeToTheDataChangesTheStamp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString schema = dir.path() + QStringLiteral("/schema");
    const QString demo = dir.path() + QStringLiteral("/demo");
    auto put = [](const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // reset rebuilds both trees from scratch, so each case starts from the content the original
    // stamp was taken from.
    auto reset = [&] {
        QDir(schema).removeRecursively();
        QDir(demo).removeRecursively();
        put(schema + QStringLiteral("/score.sql"), "CREATE TABLE score (a);");
        put(demo + QStringLiteral("/parlo.sql"), "INSERT 1;");
        put(demo + QStringLiteral("/parlo.quiz2.sql"), "INSERT 2;");
        put(demo + QStringLiteral("/worksheet/gram1.rpt"), "title");
    };
    reset();
    const QString original = build::FolderStamp({schema, demo});
    // Taking the stamp twice shows it depends on the content alone, not on when it is taken.
    EXPECT_EQ(build::FolderStamp({schema, demo}), original);

    const struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a byte of a file", [&] { put(demo + QStringLiteral("/parlo.sql"), "INSERT 3;"); }},
        {"a file in a subfolder",
         [&] { put(demo + QStringLiteral("/worksheet/gram1.rpt"), "titel"); }},
        {"a new file", [&] { put(demo + QStringLiteral("/parlo.quiz3.sql"), ""); }},
        {"a renamed file",
         [&] {
             QFile::rename(demo + QStringLiteral("/parlo.quiz2.sql"),
                           demo + QStringLiteral("/parlo.quiz9.sql"));
         }},
        {"bytes moved between files",
         [&] {
             // The two files together still hold the same bytes, only split differently, so the
             // stamp must depend on which file holds which bytes.
             put(demo + QStringLiteral("/parlo.quiz2.sql"), "INSERT 2;INSERT 1;");
             put(demo + QStringLiteral("/parlo.sql"), "");
         }},
        {"a file moved to the other folder",
         [&] {
             // The file keeps its name and bytes and only changes folder, so the stamp must tell
             // the two folders apart.
             QFile::rename(schema + QStringLiteral("/score.sql"),
                           demo + QStringLiteral("/score.sql"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting before each change makes each case differ from the original by that one change
        // only.
        reset();
        c.change();
        EXPECT_NE(build::FolderStamp({schema, demo}), original);
    }
}

} // namespace
