/*
 * Supplies doubles that the platform calls in place of message boxes, sounds, media, reports, the
 * program's end and form events, and each one writes into the single Record that Seen() returns.
 * ResetRun unloads forms, clears that record and installs fresh doubles, so every test starts
 * alike. Installation makes a temporary folder tree and points plat::Where() at it while it lives,
 * then fills it with databases built from schema files, settings and a drive marker file.
 * ProgramTest resets the run before making the installation, and resets it again before dropping
 * the installation.
 */
#include "harness/harness.h"

#include "demo_builder.h"
#include "demo_media.h"
#include "demo_pages_media.h"
#include "platform/media.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "shell/frmFrame.h"
#include "shell/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

#include <sqlite3.h>

namespace harness {
namespace {

// Logs every box it is asked to show, then answers from the scripted queue in order. Once the
// queue is empty, a Yes/No box gets Yes and any other box gets Ok, so a test that scripts nothing
// takes the affirmative path.
class ScriptedBoxes final : public plat::MessageBoxes {
public:
    plat::MsgAnswer Show(const QString& text, plat::MsgIcon icon, plat::MsgButtons buttons,
                         const QString& title) override {
        Seen().boxes.push_back({text, icon, buttons, title});
        if (!Seen().answers.empty()) {
            const plat::MsgAnswer a = Seen().answers.front();
            Seen().answers.pop_front();
            return a;
        }
        return buttons == plat::MsgButtons::YesNo ? plat::MsgAnswer::Yes : plat::MsgAnswer::Ok;
    }
};

// Records each play request with its wait flag and plays nothing, so tests can count sounds by
// path, as PassSounds does.
class SoundRecorder final : public plat::SoundPlayer {
public:
    void Play(const QString& hostPath, bool wait) override {
        Seen().sounds.push_back({hostPath, wait});
    }
};

// Each Attach hands out a new session whose Play only appends the URL to the record; Stop records
// nothing.
class MediaRecorder final : public plat::MediaService {
    class Session final : public plat::MediaSession {
    public:
        void Play(const QString& url) override { Seen().media.push_back(url); }
        void Stop() override {}
    };

public:
    std::unique_ptr<plat::MediaSession> Attach(QWidget*) override {
        return std::make_unique<Session>();
    }
};

class ReportRecorder final : public plat::ReportViewer {
public:
    void Show(const plat::Report& report) override { Seen().reports.push_back(report); }
};

// Appends the status instead of ending the process, so the test keeps running after the program
// ends.
class EndRecorder final : public plat::ProgramEndService {
public:
    void Ended(int status) override { Seen().ends.push_back(status); }
};

class FormRecorder final : public plat::FormObserver {
public:
    void Shown(plat::Form& form, bool modal) override {
        Seen().forms.push_back({form.Name(), modal});
    }
    void Unloaded(plat::Form& form) override { Seen().unloaded.push_back(form.Name()); }
};

// ResetRun passes this observer to the platform as a raw pointer, so it lives in static storage
// and outlives every form it is told about.
FormRecorder g_formRecorder;

} // namespace

// A function-local static, so the record exists before any double first uses it, including the
// doubles that main installs before any test runs.
Record& Seen() {
    static Record r;
    return r;
}

void ResetRun() {
    plat::UnloadAllForms();
    ResetBackdrop();
    // Destroys the forms that the unload scheduled for deletion now, so their events land before
    // the record is cleared and not inside the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Seen() = Record{};
    plat::Services s;
    s.boxes = std::make_unique<ScriptedBoxes>();
    s.sound = std::make_unique<SoundRecorder>();
    s.end = std::make_unique<EndRecorder>();
    // Reads Seen().today at each call, so a test can change the date after the reset and the
    // program sees the new date.
    s.today = [] { return Seen().today; };
    plat::Install(std::move(s));
    plat::InstallMedia(std::make_unique<MediaRecorder>());
    plat::InstallReportViewer(std::make_unique<ReportRecorder>());
    plat::SetFormObserver(&g_formRecorder);
    plat::detail::ResetEnd();
    // A fixed seed makes random choices repeat from run to run.
    plat::SeedRandom(12345);
    ResetModule();
}

void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    // The body runs before the elapsed check, so even Pump(0) gives one full event turn. The
    // processEvents after the loop handles events posted by the last deferred deletes.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (t.elapsed() < ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Click(QWidget* w, int settleMs) {
    // Clicks at (3,3), inside the bounds of even a small control.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    Pump(settleMs);
}

void MoveOver(QWidget* w) {
    const QPointF at(3, 3);
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // sendEvent delivers the move straight to the widget without queueing it, so hover handlers
    // have run by the time this returns.
    QApplication::sendEvent(w, &e);
}

QStringList FormsShown() {
    QStringList names;
    for (const ShownForm& f : Seen().forms) names << f.name;
    return names;
}

Installation::Installation() {
    QDir d(dir_.path());
    // Mirrors drive C with the suite's Main folder beside a program folder, and the three lines
    // below map drives, program and settings into this temporary tree.
    d.mkpath(QStringLiteral("drives/C/A_Oakmere/Main"));
    d.mkpath(QStringLiteral("program"));
    plat::Where().drivesRoot = dir_.path() + QStringLiteral("/drives");
    plat::Where().programFolder = dir_.path() + QStringLiteral("/program");
    plat::Where().settingsFile = dir_.path() + QStringLiteral("/settings.ini");
}

// Restores default locations so that no later test reads from this folder after it is deleted.
Installation::~Installation() { plat::Where() = plat::Locations{}; }

QString Installation::drive(QChar letter) const {
    // For example, drive('c') gives <root>/drives/C. The letter is upper-cased, so either case
    // maps to the same folder.
    return dir_.path() + QStringLiteral("/drives/") + letter.toUpper();
}
QString Installation::suiteMain() const { return drive(QLatin1Char('C')) + QStringLiteral("/A_Oakmere/Main"); }
QString Installation::program() const { return dir_.path() + QStringLiteral("/program"); }

namespace {
void Build(const QString& path, const QString& schema) {
    QString error;
    // ASSERT_TRUE in a void helper returns only from this helper, so a failed build is reported
    // but the calling Make method goes on.
    ASSERT_TRUE(build::BuildDatabase(path, {build::SchemaFile(schema)}, &error))
        << error.toStdString();
}
} // namespace

void Installation::MakeDictionary() {
    Build(suiteMain() + QStringLiteral("/dicword.mdb"), QStringLiteral("dicword.sql"));
}
void Installation::MakeVersionDb() {
    Build(suiteMain() + QStringLiteral("/Pversion_2026.mdb"), QStringLiteral("pversion.sql"));
}
void Installation::MakeScoreDb(const QString& studentNo) {
    Build(suiteMain() + QStringLiteral("/DbScore_") + studentNo + QStringLiteral(".mdb"),
          QStringLiteral("score.sql"));
}
void Installation::MakeLessonDbs() {
    Build(program() + QStringLiteral("/parlo.mdb"), QStringLiteral("parlo.sql"));
    Build(program() + QStringLiteral("/Parlo_Data.mdb"), QStringLiteral("parlo_data.sql"));
    Build(program() + QStringLiteral("/testword_im.mdb"), QStringLiteral("testword_im.sql"));
}

void Installation::MakeStandard(const QString& studentNo) {
    MakeDictionary();
    MakeVersionDb();
    MakeScoreDb(studentNo);
    MakeLessonDbs();
    // Logs learner studentNo in with an empty teacher and the name "Test Learner", then writes a
    // non-empty marker on drive C.
    SetLogin(studentNo, QString(), QStringLiteral("Test Learner"));
    PutMarker(QLatin1Char('C'));
}

void Installation::SetLogin(const QString& userId, const QString& teacher, const QString& name) {
    const QString app = QStringLiteral("Oakmere"), sec = QStringLiteral("General Information");
    plat::SaveSetting(app, sec, QStringLiteral("UserID"), userId);
    plat::SaveSetting(app, sec, QStringLiteral("Teacher"), teacher);
    plat::SaveSetting(app, sec, QStringLiteral("Name"), name);
}

void Installation::WriteFile(const QString& hostPath, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(hostPath).absolutePath());
    QFile f(hostPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void Installation::PutMarker(QChar d, bool empty) {
    WriteFile(drive(d) + QStringLiteral("/A_Oakmere/ABCPicture/Oakmere.jpg"),
              empty ? QByteArray() : QByteArray("\xff\xd8\xff\xe0 marker"));
}

void Installation::Sql(const QString& hostPath, const QString& sql) {
    sqlite3* db = nullptr;
    // Read-write without the create flag, so a path with no built database fails here instead of
    // making an empty file.
    ASSERT_EQ(sqlite3_open_v2(hostPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The error text is copied before sqlite3_free releases it, and the database is closed before
    // the final assert, so a failing statement still releases the file.
    const QString message = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message.toStdString();
}

void ProgramTest::SetUp() {
    // The reset comes first, so the Installation sets its locations on an already clean run.
    ResetRun();
    inst = std::make_unique<Installation>();
}

void ProgramTest::MakeLearnerRun() {
    // MakeStandard with its default learner "s1", which matches the StudentNo set below.
    inst->MakeStandard();
    QString error;
    ASSERT_TRUE(build::WriteTableOfContentsPictures(inst->program(), &error))
        << error.toStdString();
    ASSERT_TRUE(build::WritePagePictures(inst->program(), &error)) << error.toStdString();
    ASSERT_TRUE(build::WriteInterfaceSounds(inst->program(), &error)) << error.toStdString();
    GrammarModule& m = Module();
    // AppFolder is the host program path with a backslash appended.
    m.AppFolder = inst->program() + QStringLiteral("\\");
    m.StudentNo = QStringLiteral("s1");
    m.StudentName = QStringLiteral("Test Learner");
    m.ProgramCode = kProgramCode;
    m.StartDate = QDate(2026, 3, 2);
}

void ProgramTest::TearDown() {
    // Resets before dropping the installation, so forms unload while plat::Where() and the
    // temporary files are still in place.
    ResetRun();
    inst.reset();
}

} // namespace harness
