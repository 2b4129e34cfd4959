// A seeded soak of random input on the demo course: clicks, pointer moves, typed text (letters,
// Hangul, apostrophes, very long strings) and keys on whatever form is showing, with message
// boxes answered at random and the program started again from Main whenever it ends. After
// every event the program must still be answering and the learner's score file must pass
// SQLite's integrity check, no form may hold the events for thousands in a row (a learner
// would be stuck there), and a page still loading may not stay so for long.
//
// The events go where a learner's time goes: a page still loading gets a few (to show that it
// drops them) and then the soak waits for it; a share of the events takes a way on, mostly the
// one a learner takes (Next through the vocabulary steps, a unit row of the table of contents).
//
// PARLINO_SOAK_EVENTS sets the number of events of each seed (default 5000) for a long run;
// PARLINO_SOAK_TRACE prints every event. Each seed ends by printing where its events went.

#include "all_forms.h"
#include "course_fixture.h"
#include "harness/harness.h"
#include "pages/page_form.h"
#include "platform/forms.h"
#include "platform/program.h"
#include "shell/frmTable.h"
#include "shell/startup.h"
#include "vocabulary/voca_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <random>
#include <thread>

namespace {

using harness::Seen;

int EventsPerSeed() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("PARLINO_SOAK_EVENTS", &ok);
    return ok && n > 0 ? n : 5000;
}

QString IntegrityOf(const QString& file) {
    sqlite3* db = nullptr;
    QString result = QStringLiteral("cannot open");
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

// Aborts the run, naming the last events, when no event has been made for too long: a handler
// that never returns stops the driver's timer with it.
class Watchdog {
public:
    explicit Watchdog(std::function<std::string()> lastEvents) : last_(std::move(lastEvents)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                if (std::chrono::steady_clock::now() - beat_.load() > std::chrono::seconds(120)) {
                    std::fprintf(stderr, "soak: no event for 120 s; the program hung after:\n%s\n",
                                 last_().c_str());
                    std::abort();
                }
            }
        });
    }
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void Beat() { beat_ = std::chrono::steady_clock::now(); }

private:
    std::function<std::string()> last_;
    std::atomic<std::chrono::steady_clock::time_point> beat_{std::chrono::steady_clock::now()};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class Soak {
public:
    Soak(std::uint32_t seed, int events, QString scoreFile)
        : rng_(seed), events_(events), scoreFile_(std::move(scoreFile)),
          watchdog_([this] { return LastEvents(); }) {}

    void Run() {
        Start();
        Next();
        while (running_) {
            harness::Pump(2);
            if (running_ && Seen().ends.size() > endsSeen_) {
                endsSeen_ = Seen().ends.size();
                const int status = Seen().ends.back();
                Log(QStringLiteral("-- the program ended with status %1; started again").arg(status));
                // A fatal stop is never a learner's doing on the demo course.
                if (status != 0) {
                    const QString box = Seen().boxes.empty() ? QString() : Seen().boxes.back().text;
                    ADD_FAILURE() << "the program stopped: " << box.toStdString() << "\nafter:\n"
                                  << LastEvents();
                }
                Start();
            }
        }
        running_ = false;
        // Where the events went, for the report of a long run.
        QString where;
        for (auto it = perForm_.cbegin(); it != perForm_.cend(); ++it)
            where += QStringLiteral(" %1:%2").arg(it.key()).arg(it.value());
        std::printf("soak: %d events, %zu restarts, longest stay %d events on %s;%s\n", done_,
                    endsSeen_, longestVisit_, qPrintable(longestVisitForm_), qPrintable(where));
        plat::UnloadAllForms();
        harness::Pump(5);
    }

private:
    void Start() {
        plat::UnloadAllForms();
        ResetBackdrop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModule();
        plat::detail::ResetEnd();
        (void)plat::RunGuarded([] { Main(); });
    }

    static QWidget* TopForm() {
        if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) return m;
        QWidget* top = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = dynamic_cast<plat::Form*>(w);
            if (f && f->isVisible() && !f->IsUnloaded() && f->Name() != QLatin1String("frmFrame"))
                top = f;
        }
        return top;
    }

    template <class T> T Pick(const std::vector<T>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(rng_)];
    }
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QString RandomText() {
        static const std::vector<QString> fixed = {
            QStringLiteral("don't"), QStringLiteral("o'clock"), QStringLiteral("사과"),
            QStringLiteral("학생 student"), QStringLiteral("'; DROP TABLE score; --"),
            QStringLiteral("  The  Boys  "), QStringLiteral("100"), QStringLiteral("\"q\"")};
        switch (Roll(4)) {
        case 0: return Pick(fixed);
        case 1: return QString(300 + Roll(300), QLatin1Char("abz'"[Roll(4)]));
        default: {
            QString s;
            for (int i = 1 + Roll(10); i > 0; --i) s += QChar(u'a' + Roll(26));
            return Roll(5) == 0 ? s.toUpper() : s;
        }
        }
    }

    // Each step is a timer of its own, so that steps go on inside a form shown modally from
    // one of the driver's own clicks: Qt never fires a timer again while its handler runs.
    void Next() {
        if (running_) QTimer::singleShot(1, &context_, [this] { Step(); });
    }

    // Stops the run at a state a learner is stuck in, unwinding every form shown modally.
    void Fail(const QString& what) {
        ADD_FAILURE() << what.toStdString() << ", after:\n" << LastEvents();
        running_ = false;
        (void)plat::RunGuarded([] { plat::EndProgram(0); });
    }

    void Step() {
        Next();
        if (Seen().ends.size() > endsSeen_) return;
        if (done_ >= events_) {
            // Done: end the run the way the program's own exits do, which unwinds every form
            // shown modally on the way here.
            running_ = false;
            (void)plat::RunGuarded([] { plat::EndProgram(0); });
            return;
        }
        QWidget* top = TopForm();
        if (!top) {
            // Nothing to act on for seconds, and the program has not ended: the learner is
            // left before an empty backdrop.
            if (++idle_ > 3000) {
                Fail("no form is showing and the program has not ended");
            }
            return;
        }
        idle_ = 0;
        std::vector<QWidget*> controls;
        std::vector<QWidget*> boxes;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top) || !w->isEnabled()) continue;
            controls.push_back(w);
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                qobject_cast<QPlainTextEdit*>(w))
                boxes.push_back(w);
        }
        // A page drops input until its loader has run (the word study waits a second before
        // its first word), and the splash has nothing that answers. A few events check that
        // nothing comes of them; then the soak waits, so that the events go to the forms a
        // learner works on rather than to those waits.
        auto* f = dynamic_cast<plat::Form*>(top);
        if (f && (!f->TakesInput() || !Answers(top, controls))) {
            if (deafForm_ != top) {
                deafForm_ = top;
                deafEvents_ = 0;
                deafSince_.start();
            } else if (deafSince_.elapsed() > 30000) {
                Fail(f->Name() + QStringLiteral(" has answered no input for 30 s and is still showing"));
                return;
            }
            if (deafEvents_ >= 3 || Roll(10) != 0) return;
            ++deafEvents_;
            Log(f->Name() + QStringLiteral(" is still loading or has nothing that answers"));
        } else {
            deafForm_ = nullptr;
        }
        watchdog_.Beat();
        ++done_;
        while (Seen().answers.size() < 4)
            Seen().answers.push_back(Roll(2) ? plat::MsgAnswer::Yes : plat::MsgAnswer::No);
        // What the doubles saw is of no use here; keep it from growing over a long run.
        if (done_ % 256 == 0) {
            Seen().boxes.clear();
            Seen().sounds.clear();
            Seen().media.clear();
            Seen().forms.clear();
            Seen().unloaded.clear();
        }

        const QString form = top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className())
                                                          : top->objectName();
        ++perForm_[form];
        // Every form has a way on that the events take now and then: one that holds them for
        // thousands has left the learner nowhere to go.
        if (visitForm_ != top) {
            visitForm_ = top;
            visitEvents_ = 0;
        }
        if (++visitEvents_ > longestVisit_) {
            longestVisit_ = visitEvents_;
            longestVisitForm_ = form;
        }
        if (visitEvents_ > 2000) {
            Fail(form + QStringLiteral(" has held 2000 events in a row; the learner cannot leave it"));
            return;
        }
        // A window with nothing to work on (the video player) is left after a look; the
        // events have more to find elsewhere.
        int what = controls.size() <= 2 && boxes.empty() && Roll(3) == 0 ? 99 : Roll(100);
        // A record's page is where a learner works: he takes a way off it a third as often.
        if (what >= 90 && dynamic_cast<PageForm*>(top) && !dynamic_cast<VocaPage*>(top) && Roll(3))
            what = Roll(90);
        QPointer<QWidget> target;
        if (what < 35 && !controls.empty()) {
            target = PickToClick(top, controls);
            Log(form + QStringLiteral(": click ") + Describe(target));
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, Inside(target));
        } else if (what < 40 && !controls.empty()) {
            target = PickToClick(top, controls);
            Log(form + QStringLiteral(": double click ") + Describe(target));
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, Inside(target));
        } else if (what < 48 && !controls.empty()) {
            target = Pick(controls);
            Log(form + QStringLiteral(": move over ") + Describe(target));
            QTest::mouseMove(target, Inside(target));
            harness::MoveOver(target);
        } else if (what < 55) {
            // Anywhere on the form: the bare form between controls too, where lit buttons go
            // back to their normal look.
            const QPoint at = Inside(top);
            Log(form + QStringLiteral(": move to %1,%2").arg(at.x()).arg(at.y()));
            harness::MoveAt(top, at);
        } else if (what < 70 && !boxes.empty()) {
            target = Pick(boxes);
            const QString text = RandomText();
            Log(form + QStringLiteral(": type \"") + text.left(40) + QStringLiteral("\" into ") +
                Describe(target));
            target->setFocus();
            TypeText(target, text);
        } else if (what < 90) {
            static const std::vector<Qt::Key> keys = {
                Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_PageUp,
                Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                Qt::Key_Down, Qt::Key_Space, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = Pick(keys);
            target = !boxes.empty() && Roll(3) ? Pick(boxes) : top;
            Log(form + QStringLiteral(": key %1 in ").arg(int(key), 0, 16) + Describe(target));
            target->setFocus();
            QTest::keyClick(target, key);
        } else {
            WayOn(top, form, controls);
        }
        const QString integrity = IntegrityOf(scoreFile_);
        if (integrity != QLatin1String("ok"))
            ADD_FAILURE() << "score file: " << integrity.toStdString() << " after:\n" << LastEvents();
    }

    // Whether anything on the form answers a learner: its close box, a handler of the form or
    // of a control, a box or a list.
    static bool Answers(QWidget* top, const std::vector<QWidget*>& controls) {
        if (!(top->windowFlags() & Qt::FramelessWindowHint)) return true;
        const auto handles = [](QWidget* w) {
            auto* p = dynamic_cast<plat::PointerEvents*>(w);
            return p && (p->Click || p->DblClick || p->MouseDown || p->MouseUp || p->MouseMove);
        };
        if (handles(top)) return true;
        for (QWidget* w : controls)
            if (handles(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w))
                return true;
        return false;
    }

    // Any control, the button that ends the program a quarter as often as the others: each
    // end costs a start again, and a learner who stays exercises more of the program.
    QWidget* PickToClick(QWidget* top, const std::vector<QWidget*>& controls) {
        QWidget* exit = nullptr;
        if (auto* page = dynamic_cast<PageForm*>(top)) exit = page->Button(PageButton::Exit);
        if (auto* table = dynamic_cast<frmTable*>(top)) exit = table->picExit;
        QWidget* w = Pick(controls);
        for (int again = 0; w == exit && again < 3; ++again)
            w = Pick(controls);
        return w;
    }

    // A way on or off the form, as a learner takes one: among dozens of labels and boxes the
    // few buttons that lead somewhere would otherwise come up too seldom for the soak to get
    // past the first step of a record. On a page, mostly the button that goes on (a learner
    // goes through the vocabulary to the record's page), now and then back, to the table of
    // contents or out; elsewhere, whatever answers a click, or the close box.
    void WayOn(QWidget* top, const QString& form, const std::vector<QWidget*>& controls) {
        std::vector<QWidget*> ways;
        if (auto* page = dynamic_cast<PageForm*>(top)) {
            // The vocabulary steps lead to the record's page, where the work is: there Next
            // comes up less, and Begin (the drill, the spelling quiz) more.
            const int next = dynamic_cast<VocaPage*>(page) ? 6 : 2;
            const std::vector<std::pair<PageButton, int>> weights = {
                {PageButton::Next, next}, {PageButton::Begin, 3}, {PageButton::Quiz, 3},
                {PageButton::Pre, 1},     {PageButton::Table, 1}, {PageButton::Exit, 1}};
            for (const auto& [which, weight] : weights)
                if (QWidget* b = page->Button(which); b && b->isVisibleTo(top))
                    ways.insert(ways.end(), weight, b);
        } else {
            // What answers a click, the rest (the table of contents' unit rows and topics, the
            // video menu's topics) three times as often as the buttons: a learner starts a unit
            // far more often than he leaves or opens the video menu.
            std::vector<QWidget*> buttons;
            std::vector<QWidget*> others;
            for (QWidget* w : controls)
                if (auto* p = dynamic_cast<plat::PointerEvents*>(w); p && (p->Click || p->DblClick))
                    (dynamic_cast<plat::PictureBox*>(w) || dynamic_cast<plat::CommandButton*>(w)
                         ? buttons
                         : others)
                        .push_back(w);
            ways = Roll(4) == 0 && !buttons.empty() ? buttons : others.empty() ? buttons : others;
        }
        if (ways.empty() || Roll(5) == 0) {
            // Borderless forms have no close box; a close request reaches them now and then all
            // the same (a window manager's key), and must change nothing.
            if (!(top->windowFlags() & Qt::FramelessWindowHint) || Roll(4) == 0) {
                Log(form + QStringLiteral(": close box"));
                top->close();
            }
            return;
        }
        QPointer<QWidget> target = Pick(ways);
        Log(form + QStringLiteral(": way on, click ") + Describe(target));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, Inside(target));
    }

    // Letters as the keyboard sends them; Hangul and other text the way an input method
    // commits it, as a key event that carries the text.
    static void TypeText(QPointer<QWidget> w, const QString& text) {
        for (QChar c : text) {
            if (!w) return;
            if (c.unicode() < 128)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Anywhere on the control: a list row, a letter of a caption, the edge of a picture.
    QPoint Inside(QWidget* w) {
        return QPoint(Roll(std::max(1, w->width())), Roll(std::max(1, w->height())));
    }
    // The class and name, or where it stands on its form when it has no name.
    static QString Describe(QWidget* w) {
        const QString name = w->objectName();
        const QPoint at = w->isWindow() ? QPoint() : w->mapTo(w->window(), QPoint(0, 0));
        return QString::fromLatin1(w->metaObject()->className()) +
               (!name.isEmpty() ? QLatin1Char(' ') + name
                : w->isWindow() ? QString()
                                : QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y()));
    }

    void Log(const QString& line) {
        if (qEnvironmentVariableIsSet("PARLINO_SOAK_TRACE")) std::printf("%s\n", qPrintable(line));
        last_.push_back(QString::number(done_) + QLatin1Char(' ') + line);
        if (last_.size() > 25) last_.pop_front();
    }
    std::string LastEvents() const {
        QString s;
        for (const QString& l : last_) s += l + QLatin1Char('\n');
        return s.toStdString();
    }

    std::mt19937 rng_;
    int events_;
    int done_ = 0;
    std::size_t endsSeen_ = 0;
    QString scoreFile_;
    std::deque<QString> last_;
    QMap<QString, int> perForm_;
    bool running_ = true;
    int idle_ = 0;
    QPointer<QWidget> deafForm_;
    QElapsedTimer deafSince_;
    int deafEvents_ = 0;
    QPointer<QWidget> visitForm_;
    int visitEvents_ = 0;
    int longestVisit_ = 0;
    QString longestVisitForm_;
    QObject context_;
    Watchdog watchdog_;
};

class SoakTest : public course::DemoCourseTest, public ::testing::WithParamInterface<int> {};

TEST_P(SoakTest, RandomInputNeverCrashesHangsOrDamagesTheScoreFile) {
    RegisterAllForms();
    Soak soak(static_cast<std::uint32_t>(GetParam()), EventsPerSeed(), ScoreFile());
    soak.Run();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(1, 2, 3, 4));

} // namespace
