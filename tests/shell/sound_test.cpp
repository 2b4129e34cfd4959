/*
 * Tests PlaySoundFile's modes: which folder a name resolves to, whether the play waits, and that a
 * waiting play holds back timers and form hand-overs until it ends. The harness records played
 * sounds in Seen().sounds. For the holding test a SlowPlayer is installed as the sound service, so
 * that a wait really spins an event loop. The letter-filter test covers KeepLetters and
 * KeepLettersDigits, which lowercase the caller's string in place and return a filtered copy.
 */
#include "harness/harness.h"
#include "platform/forms.h"
#include "shell/module.h"
#include "shell/sound.h"

#include <QEventLoop>
#include <QTimer>

using harness::Seen;

namespace {

class SoundTest : public harness::ProgramTest {};

// A player that takes its time over a sound the caller waits for, running the event loop
// meanwhile as a real player does; it counts the ticks and hand-overs that ran during the wait.
class SlowPlayer final : public plat::SoundPlayer {
public:
    // The counters are static because the test reads them through the class, while the player
    // instance belongs to the installed services.
    static inline int ticks = 0; // of the timer under test
    static inline int ticksDuring = 0;
    static inline int formsDuring = 0;
    void Play(const QString&, bool wait) override {
        if (!wait) return;
        const int ticksBefore = ticks;
        const std::size_t formsBefore = Seen().forms.size();
        QEventLoop loop;
        QTimer::singleShot(40, &loop, &QEventLoop::quit);
        // User input is excluded, but timers and posted events still run, so anything they do
        // during the wait is counted.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        ticksDuring += ticks - ticksBefore;
        formsDuring += int(Seen().forms.size() - formsBefore);
    }
};

class Shown : public plat::Form {
public:
    Shown() : plat::Form(QStringLiteral("frmNext"), 1500, 1500) {}
};

TEST_F(SoundTest, ModesChooseFolderAndWaiting) {
    Module().AppFolder = inst->program() + QStringLiteral("\\");
    Module().WordSoundFolder = QStringLiteral("D:\\A_Oakmere\\ABCSound\\");
    // Only the lowercase file exists, so the second case shows that a differently cased name still
    // resolves to it.
    inst->WriteFile(inst->program() + QStringLiteral("/contestbegin.wav"), "RIFF");
    struct Case {
        QString name;
        int mode;
        bool plays;
        QString path;
        bool wait;
    } cases[] = {
        {QStringLiteral("touchit.wav"), 3, true, inst->program() + QStringLiteral("/touchit.wav"), false},
        {QStringLiteral("Contestbegin.wav"), 3, true, inst->program() + QStringLiteral("/contestbegin.wav"), false},
        {QStringLiteral("correct.wav"), 1, true, inst->program() + QStringLiteral("/correct.wav"), true},
        {QStringLiteral("apple"), 6, true, inst->drive('D') + QStringLiteral("/A_Oakmere/ABCSound/apple"), true},
        {QStringLiteral("touchit.wav"), 0, false, {}, false},
        {QStringLiteral("touchit.wav"), 2, false, {}, false},
        {QStringLiteral("touchit.wav"), 7, false, {}, false},
    };
    // Mode 3 plays from the program folder without waiting, and mode 1 plays from there and waits.
    // Mode 6 plays from the word sound folder on drive D and waits. Modes 0, 2 and 7 play nothing.
    for (const Case& c : cases) {
        Seen().sounds.clear();
        PlaySoundFile(c.name, c.mode);
        if (!c.plays) {
            EXPECT_TRUE(Seen().sounds.empty()) << c.mode;
            continue;
        }
        ASSERT_EQ(Seen().sounds.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(Seen().sounds[0].path, c.path);
        EXPECT_EQ(Seen().sounds[0].wait, c.wait);
    }
}

TEST_F(SoundTest, AWaitingSoundHoldsTimersAndHandOversUntilItEnds) {
    int& ticks = SlowPlayer::ticks;
    for (const int mode : {int(SoundAppWait), int(SoundWordWait)}) {
        SCOPED_TRACE(mode);
        SlowPlayer::ticksDuring = SlowPlayer::formsDuring = 0;
        plat::Services s;
        s.sound = std::make_unique<SlowPlayer>();
        plat::Install(std::move(s));
        auto* owner = new Shown();
        ticks = 0;
        // A 1 ms timer created before playing would tick many times during the 40 ms wait if it
        // were not held.
        auto* timer = new plat::Timer(owner, 1, true);
        timer->Tick = [] { ++SlowPlayer::ticks; };
        // The hand-over is requested before the sound starts, so showing frmNext has to wait for
        // it.
        plat::HandOverTo<Shown>();
        PlaySoundFile(QStringLiteral("correct.wav"), mode);
        EXPECT_EQ(SlowPlayer::ticksDuring, 0);
        EXPECT_EQ(SlowPlayer::formsDuring, 0);
        // Once the sound has ended, what was held runs.
        harness::Pump(20);
        EXPECT_GT(ticks, 0);
        EXPECT_EQ(harness::FormsShown(), QStringList{"frmNext"});
        delete owner;
        // Resets the harness between modes, so the second pass starts with no forms shown.
        harness::ResetRun();
    }
}

TEST_F(SoundTest, WithoutADataDriveWordSoundsPlayFromTheRootOfDriveC) {
    // The folder has no drive letter, so the path resolves against drive C.
    Module().WordSoundFolder = QStringLiteral("\\A_Oakmere\\ABCSound\\");
    PlaySoundFile(QStringLiteral("book"), SoundWordWait);
    ASSERT_EQ(Seen().sounds.size(), 1u);
    EXPECT_EQ(Seen().sounds[0].path, inst->drive('C') + QStringLiteral("/A_Oakmere/ABCSound/book"));
}

TEST(LetterFilters, KeepOnlyTheirLettersAndLowerCaseTheCallersText) {
    struct Case {
        QString in;
        QString letters;
        QString lettersDigits;
        QString lowered;
    } cases[] = {
        {QStringLiteral("Don't!"), QStringLiteral("dont"), QStringLiteral("don't"), QStringLiteral("don't!")},
        {QStringLiteral("B2B"), QStringLiteral("bb"), QStringLiteral("b2b"), QStringLiteral("b2b")},
        {QStringLiteral("Hello World"), QStringLiteral("helloworld"), QStringLiteral("helloworld"), QStringLiteral("hello world")},
        {QStringLiteral("café"), QStringLiteral("caf"), QStringLiteral("caf"), QStringLiteral("café")},
        {QStringLiteral("10"), QString(), QStringLiteral("10"), QStringLiteral("10")},
        {QStringLiteral("At 10:30."), QStringLiteral("at"), QStringLiteral("at1030"), QStringLiteral("at 10:30.")},
        {QStringLiteral("한국어"), QString(), QString(), QStringLiteral("한국어")},
        {QString(), QString(), QString(), QString()},
        {QStringLiteral("ÉCOLE"), QStringLiteral("cole"), QStringLiteral("cole"), QStringLiteral("école")},
    };
    // a and b start as the input, and after the calls both equal the lowered text: "ÉCOLE" becomes
    // "école" while only the ASCII letters "cole" are returned. KeepLettersDigits also keeps an
    // apostrophe, as "Don't!" shows.
    for (const Case& c : cases) {
        QString a = c.in, b = c.in;
        EXPECT_EQ(KeepLetters(a), c.letters) << c.in.toStdString();
        EXPECT_EQ(KeepLettersDigits(b), c.lettersDigits) << c.in.toStdString();
        EXPECT_EQ(a, c.lowered);
        EXPECT_EQ(b, c.lowered);
    }
}

} // namespace
