#pragma once
// The test harness: headless forms, scripted message boxes, recorders of forms shown, sounds
// played and the program's end, a fixed date and a seeded random generator, and a fresh
// temporary installation (drives root, program folder, settings) built from the schema.

#include "platform/db.h"
#include "platform/forms.h"
#include "platform/report.h"
#include "platform/services.h"

#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace harness {

struct ShownBox {
    QString text;
    plat::MsgIcon icon;
    plat::MsgButtons buttons;
    QString title;
};

struct PlayedSound {
    QString path; // host path
    bool wait;
};

struct ShownForm {
    QString name;
    bool modal;
};

// What the doubles saw during one test.
struct Record {
    std::vector<ShownBox> boxes;
    std::deque<plat::MsgAnswer> answers; // scripted answers; Yes/Ok when empty
    std::vector<PlayedSound> sounds;
    std::vector<QString> media; // every URL set on a media player, as the program set it
    std::vector<plat::Report> reports; // every report run, with the rows it read
    std::vector<ShownForm> forms;
    std::vector<QString> unloaded;
    std::vector<int> ends;
    QDate today = QDate(2026, 3, 2);
};

Record& Seen();

// A clean slate: doubles installed, records cleared, run-wide state reset, forms unloaded,
// the end forgotten, the random generator seeded.
void ResetRun();

// Lets the event loop run: deferred hand-overs, timers due within `ms`, deferred deletes.
void Pump(int ms = 0);

// The names of the forms shown, in order.
QStringList FormsShown();

// Runs the deferred hand-overs at once, as the event loop's next turn would, before any timer
// ticks: the form shown has run its load step but not the loader of its timer.
void HandOverNow();
// A click, or a double click as the window system delivers one (press, release, double click,
// release), handled at once without letting the event loop run: input that reaches a form
// ahead of everything queued behind it.
void ClickNow(QWidget* w);
void DoubleClickNow(QWidget* w);

// What a learner does: a click (then the event loop runs for `settleMs`), the pointer moved
// over a control.
void Click(QWidget* w, int settleMs = 5);
void MoveOver(QWidget* w);
// The pointer moved to a point of a form (pixels): the move reaches whatever shows there.
void MoveAt(QWidget* form, QPoint at);

// After pumping pumpMs, the form of type F that is up, made the active window so that keys
// reach its focus (nullptr when none is).
template <class F> F* ActiveForm(int pumpMs = 30) {
    Pump(pumpMs);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<F*>(w); p && !p->IsUnloaded()) {
            p->activateWindow();
            (void)QTest::qWaitForWindowActive(p, 500);
            return p;
        }
    return nullptr;
}

// Hands over to a new form of type F, lets it load, and returns it active (nullptr when it
// did not stay up).
template <class F> F* ShowForm() {
    plat::HandOverTo<F>();
    return ActiveForm<F>();
}

// A fresh installation in a temporary folder: drives root, program folder, settings file,
// with the database files built from the schema. Plat::Where() points at it while it lives.
class Installation {
public:
    Installation();
    ~Installation();

    QString root() const { return dir_.path(); }
    QString drive(QChar letter) const; // host folder of a drive
    QString suiteMain() const;         // host folder C:\A_Oakmere\Main
    QString program() const;           // host program folder

    // Database files built from the schema.
    void MakeDictionary();
    void MakeVersionDb();
    void MakeScoreDb(const QString& studentNo);
    // parlo.mdb, Parlo_Data.mdb, testword_im.mdb, and the vocabulary's testword_2013.mdb and
    // dicword_K.mdb.
    void MakeLessonDbs();
    // Everything start-up needs, with the given log-in.
    void MakeStandard(const QString& studentNo = QStringLiteral("s1"));

    void SetLogin(const QString& userId, const QString& teacher = QString(),
                  const QString& name = QString());
    // A file with the given bytes at a host path under the root (folders made).
    void WriteFile(const QString& hostPath, const QByteArray& bytes);
    // A plain JPEG picture of the given size at a host path (folders made).
    void WritePicture(const QString& hostPath, QSize size);
    void PutMarker(QChar drive, bool empty = false);

    // Runs SQL on a database file (host path).
    void Sql(const QString& hostPath, const QString& sql);

private:
    QTemporaryDir dir_;
};

// A test with a fresh run and installation.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A run as start-up leaves it, without running start-up: the standard installation with
    // the demo's pictures and interface sounds, and learner "s1" in the run-wide state.
    void MakeLearnerRun();
    std::unique_ptr<Installation> inst;
};

} // namespace harness
