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

// What a learner does: a click (then the event loop runs for `settleMs`), the pointer moved
// over a control.
void Click(QWidget* w, int settleMs = 5);
void MoveOver(QWidget* w);

// Hands over to a new form of type F, lets it load, and returns it active (nullptr when it
// did not stay up).
template <class F> F* ShowForm() {
    plat::HandOverTo<F>();
    Pump(30);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<F*>(w); p && !p->IsUnloaded()) {
            p->activateWindow();
            (void)QTest::qWaitForWindowActive(p, 500);
            return p;
        }
    return nullptr;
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
    void MakeLessonDbs(); // parlo.mdb, Parlo_Data.mdb, testword_im.mdb
    // Everything start-up needs, with the given log-in.
    void MakeStandard(const QString& studentNo = QStringLiteral("s1"));

    void SetLogin(const QString& userId, const QString& teacher = QString(),
                  const QString& name = QString());
    // A file with the given bytes at a host path under the root (folders made).
    void WriteFile(const QString& hostPath, const QByteArray& bytes);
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
