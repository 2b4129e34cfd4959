/*
 * Runs the program's start-up in a fixed order. It finds the data drive by its marker picture,
 * opens the dictionary, and opens the learner's score file named from the settings' user ID. It
 * then fills the module's folders, checks that the lesson files can be written, sizes and shows
 * the backdrop, and sets the program's version row before showing the log-in form. Later forms
 * read the folders and handles that Main leaves in the module.
 */
#include "shell/startup.h"

#include "platform/db.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/authoring.h"
#include "shell/frmFrame.h"
#include "shell/frmLogIn2.h"
#include "shell/module.h"

#include <QCoreApplication>

int FileState(const QString& path) {
    const qint64 length = plat::FileLength(path);
    if (length == 0) return 0;
    if (length > 0) return 1;
    return -1;
}

// The ID is checked as it stands. For example, "12" passes, a blank ID fails, and an ID with a
// slash, a colon or two dots fails, since it could move the score file's path.
bool UsableStudentNo(const QString& id) {
    if (id.trimmed().isEmpty()) return false;
    return !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\')) &&
           !id.contains(QStringLiteral("..")) && !id.contains(QLatin1Char(':'));
}

void RequireWritableLessonFiles() {
    const QString app = Module().AppFolder;
    // The files whose working and scratch tables the program refills. One that is missing is
    // reported where it is first opened.
    const QString files[] = {app + QStringLiteral("parlo.mdb"),
                             app + QStringLiteral("testword_im.mdb"),
                             app + QStringLiteral("testword_2013.mdb"), AuthoringLessonDbPath()};
    for (const QString& file : files) {
        if (plat::FileLength(file) < 0) continue;
        plat::Database db = plat::Database::Open(file);
        // Each database is opened only for this check and is closed at once; the forms open their
        // own handles later.
        db.RequireWritable();
        db.Close();
    }
}

void ShowBackdrop() {
    GrammarModule& m = Module();
    frmFrame& frame = Backdrop();
    // The frame is fixed to the screen size in pixels and placed at FrameOrigin, so both must be
    // set before this is called.
    frame.setFixedSize(m.ScreenPixels.width, m.ScreenPixels.height);
    frame.move(m.FrameOrigin.width, m.FrameOrigin.height);
    plat::ShowModeless(&frame);
    // Letting pending events run paints the backdrop before the version file is opened and the
    // log-in form is created.
    QCoreApplication::processEvents();
}

void Main() {
    GrammarModule& m = Module();

    // 1. The media drive: the first drive whose marker picture holds something.
    static const char* const kDrives[] = {"C:", "D:", "E:", "F:", "G:", "H:"};
    for (const char* drive : kDrives) {
        // Only a marker that holds at least one byte counts. An empty or unreadable marker on one
        // drive moves the search on to the next drive, up to H:.
        if (FileState(QLatin1String(drive) + kMediaMarker) == 1) {
            m.DataDrive = QLatin1String(drive);
            break;
        }
    }
    // The message does not stop start-up. DataDrive stays empty, so the sound and video folders
    // built from it start with the backslash alone.
    if (m.DataDrive.isEmpty())
        plat::MsgBox(QStringLiteral("Please Insert USB Drive"), plat::MsgIcon::Critical);

    // 2, 3.
    m.WordSoundFolder = m.DataDrive + QStringLiteral("\\A_Oakmere\\ABCSound\\");
    m.StartDate = plat::Today();

    // 4. The dictionary stays open for the whole run; its rows are never read.
    m.DictionaryDb = plat::Database::Open(kSuiteMainFolder + QStringLiteral("dicword.mdb"));
    m.AllWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from allword order by word"));
    m.DicWordRs = m.DictionaryDb.OpenRecordset(QStringLiteral("Select * from dicword order by word"));

    // 5, 6. The log-in. A user ID that would lead the score file's name out of the suite
    // folder is refused like a missing one.
    const QString app = QStringLiteral("Oakmere");
    const QString section = QStringLiteral("General Information");
    m.StudentNo = plat::GetSetting(app, section, QStringLiteral("UserID"));
    m.TeacherSetting = plat::GetSetting(app, section, QStringLiteral("Teacher"));
    m.StudentName = plat::GetSetting(app, section, QStringLiteral("Name"));
    // The program ends on an empty, blank or path-like ID, before the ID is used in the score
    // file's name.
    if (!UsableStudentNo(m.StudentNo)) {
        plat::MsgBox(QStringLiteral("Log In Required."), plat::MsgIcon::Critical);
        plat::EndProgram(0);
    }

    // 7.
    m.ScoreDb = plat::Database::Open(kSuiteMainFolder + QStringLiteral("DbScore_") + m.StudentNo +
                                     QStringLiteral(".mdb"));
    m.ScoreRs = m.ScoreDb.OpenRecordset(QStringLiteral("Select * From score"));
    // A score file the program cannot write would lose the first score the learner earns.
    m.ScoreDb.RequireWritable();

    // 8, 9.
    Backdrop().SetCaption(plat::kProgramTitle);
    m.AppFolder = plat::Where().programFolder + QStringLiteral("\\");
    m.WordSoundFolder = m.DataDrive + QStringLiteral("\\A_Oakmere\\ABCSound\\");
    m.VideoFolder = m.DataDrive + QStringLiteral("\\A_Oakmere\\Oak_Program\\Parlo1_Video\\");
    // This runs after AppFolder is set, because the lesson file paths are built from it.
    RequireWritableLessonFiles();

    // 10, 11.
    m.FrameOrigin = {0, 0};
    // The screen size in twips is divided by kTwipsPerPixel and rounded half to even, so a width
    // that comes to exactly 1000.5 becomes 1000.
    m.ScreenPixels = {int(plat::RoundHalfEven(double(plat::ScreenWidthTwips()) / plat::kTwipsPerPixel)),
                      int(plat::RoundHalfEven(double(plat::ScreenHeightTwips()) / plat::kTwipsPerPixel))};
    ShowBackdrop();

    // 12, 13.
    m.VocaEnabled = QStringLiteral("YES");
    m.ProgramCode = kProgramCode;
    plat::Database version =
        plat::Database::Open(kSuiteMainFolder + QStringLiteral("Pversion_2026.mdb"));
    plat::Recordset rs = version.OpenRecordset(QStringLiteral("Select * From pversion"));
    // The program's row is looked up by its quoted code. If there is none, a new row is added;
    // otherwise the first row found is edited. Either way pVersion becomes 1.
    rs.FindFirst(QStringLiteral("Program=") + plat::Quote(m.ProgramCode));
    if (rs.NoMatch()) {
        rs.AddNew();
        rs.SetField(QStringLiteral("pVersion"), 1);
        rs.SetField(QStringLiteral("program"), m.ProgramCode);
    } else {
        rs.Edit();
        rs.SetField(QStringLiteral("pVersion"), 1);
    }
    // Update commits whichever of AddNew or Edit was begun above.
    rs.Update();
    rs.Close();
    version.Close();

    // 14.
    plat::ShowModeless(new frmLogIn2());
}
