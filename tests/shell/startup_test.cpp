/*
 * Tests Main's start-up: finding the data drive, checking the login and the database files,
 * recording the program version, filling the module settings and showing the backdrop. Most cases
 * build their own installation after ResetRun, run Main under RunGuarded, and read the outcome
 * from the module, the message boxes and the end status. RunGuarded gives -1 when Main returns
 * normally, and otherwise the status the program ended with. FileState is checked on its own at
 * the end.
 */
#include "harness/harness.h"
#include "platform/db.h"
#include "platform/program.h"
#include "shell/frmFrame.h"
#include "shell/module.h"
#include "shell/startup.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

using harness::Seen;

namespace {

class StartupTest : public harness::ProgramTest {
protected:
    int RunMain() { return plat::RunGuarded([] { Main(); }); }

    // Only the texts are kept, in the order shown, so a whole sequence of boxes can be compared at
    // once.
    QStringList BoxTexts() const {
        QStringList t;
        for (const auto& b : Seen().boxes) t << b.text;
        return t;
    }

    QString Versions() {
        plat::Database db = plat::Database::Open(inst->suiteMain() + QStringLiteral("/Pversion_2026.mdb"));
        plat::Recordset rs = db.OpenRecordset(QStringLiteral("Select * from pversion"));
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext())
            rows << rs.Text(QStringLiteral("program")) + QLatin1Char('=') +
                        rs.Field(QStringLiteral("pVersion")).toString();
        // Rows are joined in table order, so a run's whole version table compares as one string.
        return rows.join(QLatin1Char(','));
    }
};

TEST_F(StartupTest, DataDriveIsTheFirstDriveWithAMarkerThatHoldsSomething) {
    struct Case {
        std::vector<std::pair<char, bool>> markers; // drive, empty
        QString drive;
    } cases[] = {
        {{{'D', false}, {'E', false}}, QStringLiteral("D:")},
        {{{'C', true}, {'F', false}}, QStringLiteral("F:")},
        {{{'H', false}}, QStringLiteral("H:")},
    };
    for (const Case& c : cases) {
        harness::ResetRun();
        harness::Installation local;
        local.MakeStandard();
        // The picture folder on C is removed, which leaves each case's markers to decide the
        // drive.
        QDir(local.drive('C') + QStringLiteral("/A_Oakmere/ABCPicture")).removeRecursively();
        // An empty marker is passed over, so C empty and F filled gives F:, and with D and E both
        // filled D comes first.
        for (auto [d, empty] : c.markers) local.PutMarker(QLatin1Char(d), empty);
        EXPECT_EQ(plat::RunGuarded([] { Main(); }), -1);
        EXPECT_EQ(Module().DataDrive, c.drive);
        // Both folders are the chosen drive followed by a fixed path.
        EXPECT_EQ(Module().WordSoundFolder, c.drive + QStringLiteral("\\A_Oakmere\\ABCSound\\"));
        EXPECT_EQ(Module().VideoFolder,
                  c.drive + QStringLiteral("\\A_Oakmere\\Oak_Program\\Parlo1_Video\\"));
        EXPECT_TRUE(Seen().boxes.empty());
    }
}

TEST_F(StartupTest, NoMarkerAsksForTheDriveAndGoesOn) {
    inst->MakeStandard();
    QDir(inst->drive('C') + QStringLiteral("/A_Oakmere/ABCPicture")).removeRecursively();
    EXPECT_EQ(RunMain(), -1);
    // Without a marker, Main shows one critical box and still returns normally. The drive stays
    // empty, so both folders begin with a backslash.
    ASSERT_EQ(BoxTexts(), QStringList{QStringLiteral("Please Insert USB Drive")});
    EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
    EXPECT_EQ(Seen().boxes[0].title, QStringLiteral("Parlino 1"));
    EXPECT_EQ(Module().DataDrive, QString());
    EXPECT_EQ(Module().WordSoundFolder, QStringLiteral("\\A_Oakmere\\ABCSound\\"));
    EXPECT_EQ(Module().VideoFolder, QStringLiteral("\\A_Oakmere\\Oak_Program\\Parlo1_Video\\"));
    EXPECT_TRUE(Backdrop().isVisible());
}

TEST_F(StartupTest, WithoutAUsableUserIdTheProgramEndsBeforeTheScoreFile) {
    // These ids are empty, blank, or contain a slash, a backslash or "..".
    for (const QString& id : {QString(), QStringLiteral("   "), QStringLiteral("../evil"),
                              QStringLiteral("a\\b"), QStringLiteral("a/b")}) {
        harness::ResetRun();
        harness::Installation local;
        local.MakeDictionary();
        local.MakeVersionDb();
        local.PutMarker(QLatin1Char('C'));
        // No score file exists, so getting only the login box shows that the id is rejected before
        // the score file is looked for.
        local.SetLogin(id); // no score file exists for anyone
        // The program ends with status 0, and the backdrop is never shown.
        EXPECT_EQ(plat::RunGuarded([] { Main(); }), 0) << id.toStdString();
        EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Log In Required.")});
        EXPECT_EQ(Seen().ends, std::vector<int>{0});
        EXPECT_FALSE(Backdrop().isVisible());
    }
}

TEST_F(StartupTest, MissingDatabaseFilesStopWithABoxNamingThem) {
    struct Case {
        const char* missing;
        bool dictionary, score, version;
    } cases[] = {
        {"dicword.mdb", false, true, true},
        {"DbScore_s1.mdb", true, false, true},
        {"Pversion_2026.mdb", true, true, false},
    };
    // Each case leaves out exactly one of the three files.
    for (const Case& c : cases) {
        harness::ResetRun();
        harness::Installation local;
        if (c.dictionary) local.MakeDictionary();
        if (c.score) local.MakeScoreDb(QStringLiteral("s1"));
        if (c.version) local.MakeVersionDb();
        local.SetLogin(QStringLiteral("s1"));
        local.PutMarker(QLatin1Char('C'));
        const int status = plat::RunGuarded([] { Main(); });
        // The status is neither a normal return nor 0, and the last box names the missing file.
        EXPECT_NE(status, 0) << c.missing;
        EXPECT_NE(status, -1) << c.missing;
        ASSERT_FALSE(Seen().boxes.empty()) << c.missing;
        EXPECT_EQ(Seen().boxes.back().icon, plat::MsgIcon::Critical);
        EXPECT_TRUE(Seen().boxes.back().text.contains(QLatin1String(c.missing))) << c.missing;
        // Nothing was created in place of the missing file.
        EXPECT_FALSE(QFileInfo::exists(local.suiteMain() + QLatin1Char('/') + QLatin1String(c.missing)));
    }
}

TEST_F(StartupTest, AFileTheProgramWritesButCannotIsNamedAtStartUp) {
    // SQLite opens a file read-only when its header says a newer format wrote it; unlike the
    // file's permissions, that holds for root too.
    auto makeReadOnly = [](const QString& hostPath) {
        QFile f(hostPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(18));
        ASSERT_EQ(f.write("\x03", 1), 1);
    };
    struct Case {
        const char* file;
        bool suiteMain; // else the program folder
    } cases[] = {{"DbScore_s1.mdb", true}, {"parlo.mdb", false}, {"testword_im.mdb", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        harness::ResetRun();
        harness::Installation local;
        local.MakeStandard();
        makeReadOnly((c.suiteMain ? local.suiteMain() : local.program()) + QLatin1Char('/') +
                     QLatin1String(c.file));
        // A file that opens but cannot be written ends start-up with status 1 and one critical box
        // that says read-only and names the file.
        EXPECT_EQ(RunMain(), 1);
        ASSERT_EQ(Seen().boxes.size(), 1u);
        EXPECT_EQ(Seen().boxes[0].icon, plat::MsgIcon::Critical);
        EXPECT_TRUE(Seen().boxes[0].text.contains(QStringLiteral("read-only")));
        EXPECT_TRUE(Seen().boxes[0].text.contains(QLatin1String(c.file)));
        EXPECT_FALSE(Backdrop().isVisible());
    }
    // Files that can be written start the program as before.
    harness::ResetRun();
    harness::Installation local;
    local.MakeStandard();
    EXPECT_EQ(RunMain(), -1);
    EXPECT_TRUE(Seen().boxes.empty());
}

TEST_F(StartupTest, VersionRowIsAddedOnceThenRewrittenAndOthersAreLeftAlone) {
    inst->MakeStandard();
    inst->Sql(inst->suiteMain() + QStringLiteral("/Pversion_2026.mdb"),
              QStringLiteral("insert into pversion(program, pVersion) values ('Parlo2', 7);"));
    // The other program's row is kept, and this program's row is added after it with version 1.
    ASSERT_EQ(RunMain(), -1);
    EXPECT_EQ(Versions(), QStringLiteral("Parlo2=7,Parlo1=1"));
    inst->Sql(inst->suiteMain() + QStringLiteral("/Pversion_2026.mdb"),
              QStringLiteral("update pversion set pVersion=3 where program='Parlo1';"));
    // On the next start the changed version is rewritten back to 1, rather than a second row being
    // added.
    harness::ResetRun();
    ASSERT_EQ(RunMain(), -1);
    EXPECT_EQ(Versions(), QStringLiteral("Parlo2=7,Parlo1=1"));
}

TEST_F(StartupTest, SettingsFoldersAndBackdrop) {
    inst->MakeStandard(QStringLiteral("kim"));
    // The teacher setting is stored as given, yet TeacherMode stays false for this value.
    inst->SetLogin(QStringLiteral("kim"), QStringLiteral("teacher"), QStringLiteral("김민지"));
    ASSERT_EQ(RunMain(), -1);
    const GrammarModule& m = Module();
    EXPECT_EQ(m.StudentNo, QStringLiteral("kim"));
    EXPECT_EQ(m.StudentName, QStringLiteral("김민지"));
    EXPECT_EQ(m.TeacherSetting, QStringLiteral("teacher"));
    EXPECT_FALSE(TeacherMode());
    EXPECT_EQ(m.ProgramCode, QStringLiteral("Parlo1"));
    EXPECT_EQ(m.VocaEnabled, QStringLiteral("YES"));
    // The start date is the harness's today.
    EXPECT_EQ(m.StartDate, Seen().today);
    EXPECT_EQ(m.AppFolder, inst->program() + QStringLiteral("\\"));
    EXPECT_TRUE(m.DictionaryDb.isOpen());
    EXPECT_TRUE(m.AllWordRs.isOpen());
    EXPECT_TRUE(m.DicWordRs.isOpen());
    EXPECT_TRUE(m.ScoreRs.isOpen());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(m.ScreenPixels.width, screen.width());
    EXPECT_EQ(m.ScreenPixels.height, screen.height());
    // The backdrop covers the primary screen from its top-left corner.
    EXPECT_EQ(Backdrop().geometry(), QRect(0, 0, screen.width(), screen.height()));
    EXPECT_EQ(Backdrop().windowTitle(), QStringLiteral("Parlino 1"));
    EXPECT_TRUE(Backdrop().isVisible());
}

TEST_F(StartupTest, FileState) {
    inst->WriteFile(inst->drive('C') + QStringLiteral("/full.jpg"), "x");
    inst->WriteFile(inst->drive('C') + QStringLiteral("/empty.jpg"), "");
    // FileState returns 1 for a file with content, 0 for an empty file, and -1 when nothing is
    // there, including on drive Q.
    EXPECT_EQ(FileState(QStringLiteral("C:\\full.jpg")), 1);
    EXPECT_EQ(FileState(QStringLiteral("C:\\empty.jpg")), 0);
    EXPECT_EQ(FileState(QStringLiteral("C:\\none.jpg")), -1);
    EXPECT_EQ(FileState(QStringLiteral("Q:\\none.jpg")), -1);
}

} // namespace
