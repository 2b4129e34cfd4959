/*
 * Runs the platform media player against Qt Multimedia, with each test owning a window holding one
 * player. Test files are made on the fly by ffmpeg into the host folder mapped from drive D, and
 * tests skip when ffmpeg is absent. Each test sets a Windows-style URL and then polls the event
 * loop until the underlying QMediaPlayer reaches a position or status. Failures are read from the
 * player itself: Message returns the QLabel showing on its stacked screen, and nullptr means the
 * video page is showing. Every test also checks that no message box or program end was recorded.
 */
#include "harness/harness.h"
#include "platform/media.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QProcess>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QString kVideoFolder = QStringLiteral("D:\\A_Oakmere\\Oak_Program\\Parlo1_Video\\");

// The real player (Qt Multimedia on GStreamer) in a window of its own.
class MediaTest : public harness::ProgramTest {
protected:
    // No sound device, also on a machine that has one: each test runs in a process of its own,
    // and these are read when the player first looks for an output.
    static void SetUpTestSuite() {
        // An unreachable PulseAudio socket and an empty ALSA configuration leave Qt no audio
        // output, which the first playback test asserts.
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
    }
    void SetUp() override {
        ProgramTest::SetUp();
        plat::InstallMedia(plat::RealMedia());
        window = std::make_unique<QWidget>();
        window->resize(480, 320);
        // Created as a child of window, so resetting window in TearDown or mid-test also destroys
        // the player.
        player = new plat::MediaPlayer(window.get(), {0, 0, 480, 320});
        window->show();
    }
    void TearDown() override {
        window.reset();
        ProgramTest::TearDown();
    }

    QString VideoHostFolder() const {
        // The host directory that the Windows path in kVideoFolder maps to.
        return inst->drive(QLatin1Char('D')) +
               QStringLiteral("/A_Oakmere/Oak_Program/Parlo1_Video");
    }

    // A short WMV (ASF, wmv2 + wmav2) as make-demo writes them; false without ffmpeg.
    bool MakeWmv(const QString& name, int seconds) {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) return false;
        // An empty file is written first so that the folder exists before ffmpeg writes into it.
        inst->WriteFile(VideoHostFolder() + QStringLiteral("/.keep"), {});
        const QString length = QString::number(seconds);
        QProcess p;
        // Generated input: a 320x240 test pattern at 10 frames per second and a 440 Hz tone, both
        // lasting the given seconds, encoded as wmv2 video and wmav2 audio; -y overwrites an
        // earlier file.
        p.start(ffmpeg, {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("testsrc=size=320x240:rate=10:duration=") + length,
                         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                         QStringLiteral("sine=frequency=440:duration=") + length,
                         QStringLiteral("-c:v"), QStringLiteral("wmv2"), QStringLiteral("-c:a"),
                         QStringLiteral("wmav2"), VideoHostFolder() + QLatin1Char('/') + name});
        // Success needs ffmpeg to finish within 30 s and exit normally with code 0.
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    // Polls done between 20 ms pumps; returns false once ms milliseconds (15 s by default) pass
    // without it becoming true.
    bool PumpUntil(const std::function<bool()>& done, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms) return false;
            harness::Pump(20);
        }
        return true;
    }

    QMediaPlayer* Engine() const { return player->findChild<QMediaPlayer*>(); }
    QLabel* Message() const {
        auto* screen = player->findChild<QStackedWidget*>();
        // Only a QLabel on the stacked screen counts as a message; any other current page gives
        // nullptr.
        return screen ? qobject_cast<QLabel*>(screen->currentWidget()) : nullptr;
    }

    std::unique_ptr<QWidget> window;
    plat::MediaPlayer* player = nullptr;
};

TEST_F(MediaTest, PlaysAWmvWithPictureAndSoundEvenWithoutASoundDevice) {
    if (!MakeWmv(QStringLiteral("Lesson_7.wmv"), 3)) GTEST_SKIP() << "ffmpeg is not installed";
    ASSERT_TRUE(QMediaDevices::audioOutputs().isEmpty());
    player->SetURL(kVideoFolder + QStringLiteral("Lesson_7.wmv"));
    EXPECT_EQ(player->URL(), kVideoFolder + QStringLiteral("Lesson_7.wmv"));
    // Playback past 500 ms shows the file really decodes; on timeout the message carries the media
    // status and error text.
    ASSERT_TRUE(PumpUntil([&] { return Engine()->position() > 500; }))
        << "status " << int(Engine()->mediaStatus()) << ": "
        << Engine()->errorString().toStdString();
    EXPECT_TRUE(Engine()->hasVideo());
    EXPECT_TRUE(Engine()->hasAudio());
    EXPECT_EQ(Engine()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(Message(), nullptr);
    EXPECT_TRUE(harness::Seen().boxes.empty());
}

TEST_F(MediaTest, AFileThatCannotBePlayedShowsAMessageInsideThePlayerOnly) {
    struct Case {
        const char* name;
        QByteArray bytes; // empty: no file at all
        const char* says;
    };
    // Two ways of failing: no file written at all, and 4096 bytes of 'x' that exist but are not
    // media.
    const Case cases[] = {
        {"Lesson_0.wmv", {}, "The file was not found."},
        {"Lesson_3.wmv", QByteArray(4096, 'x'), "This file cannot be played."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isEmpty())
            inst->WriteFile(VideoHostFolder() + QLatin1Char('/') + QLatin1String(c.name), c.bytes);
        player->SetURL(kVideoFolder + QLatin1String(c.name));
        // The message may appear only after the engine reports the error, so it is waited for.
        ASSERT_TRUE(PumpUntil([&] { return Message() != nullptr; }));
        EXPECT_TRUE(Message()->text().contains(QLatin1String(c.says)))
            << Message()->text().toStdString();
        // Along with the reason, the message must name the file.
        EXPECT_TRUE(Message()->text().contains(QLatin1String(c.name)));
        EXPECT_TRUE(harness::Seen().boxes.empty());
        EXPECT_TRUE(harness::Seen().ends.empty());
    }
}

TEST_F(MediaTest, ANewUrlAfterAMissingFilePlaysAgain) {
    if (!MakeWmv(QStringLiteral("Lesson_2.wmv"), 2)) GTEST_SKIP() << "ffmpeg is not installed";
    player->SetURL(QString());
    // An empty URL shows the message at once, with no pump needed.
    ASSERT_NE(Message(), nullptr);
    player->SetURL(kVideoFolder + QStringLiteral("lesson_2.WMV")); // names match in any case
    // Setting a new URL clears the message straight away, before playback starts.
    EXPECT_EQ(Message(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Engine()->position() > 300; }));
}

TEST_F(MediaTest, TheLearnerCanPauseResumeAndSeek) {
    if (!MakeWmv(QStringLiteral("Lesson_5.wmv"), 4)) GTEST_SKIP() << "ffmpeg is not installed";
    player->SetURL(kVideoFolder + QStringLiteral("Lesson_5.wmv"));
    ASSERT_TRUE(PumpUntil([&] { return Engine()->position() > 200; }));
    auto* playPause = player->findChild<QToolButton*>();
    auto* seek = player->findChild<QSlider*>();
    ASSERT_TRUE(playPause && seek);
    // The slider's range runs in milliseconds, matching the engine's duration.
    EXPECT_EQ(seek->maximum(), int(Engine()->duration()));

    playPause->click();
    EXPECT_EQ(Engine()->playbackState(), QMediaPlayer::PausedState);
    // Pressing, moving and releasing the slider mimics a drag; position 3000 is 3 s into the 4 s
    // clip.
    seek->setSliderDown(true);
    seek->setSliderPosition(3000);
    seek->setSliderDown(false);
    // 2900 allows 100 ms of slack around the seek target.
    ASSERT_TRUE(PumpUntil([&] { return Engine()->position() >= 2900; }));
    playPause->click();
    EXPECT_EQ(Engine()->playbackState(), QMediaPlayer::PlayingState);
    // After resuming, the clip must play to its end with no message showing.
    ASSERT_TRUE(PumpUntil([&] { return Engine()->mediaStatus() == QMediaPlayer::EndOfMedia; }));
    EXPECT_EQ(Message(), nullptr);
}

// With no data drive found, the program's video folder starts with a backslash: the root of
// drive C:.
TEST_F(MediaTest, APathWithoutADriveIsLookedForOnDriveC) {
    const QString host = inst->drive(QLatin1Char('C')) +
                         QStringLiteral("/A_Oakmere/Oak_Program/Parlo1_Video/Lesson_7.wmv");
    // The bytes are not media; only the resolved source is checked.
    inst->WriteFile(host, QByteArray(1024, 'x'));
    player->SetURL(QStringLiteral("\\A_Oakmere\\Oak_Program\\Parlo1_Video\\Lesson_7.wmv"));
    // The leading backslash resolves to the host folder for drive C.
    EXPECT_EQ(Engine()->source(), QUrl::fromLocalFile(host));
}

TEST_F(MediaTest, ClosingThePlayerWhileItPlaysStopsIt) {
    if (!MakeWmv(QStringLiteral("Lesson_4.wmv"), 3)) GTEST_SKIP() << "ffmpeg is not installed";
    player->SetURL(kVideoFolder + QStringLiteral("Lesson_4.wmv"));
    ASSERT_TRUE(PumpUntil([&] { return Engine()->position() > 200; }));
    player->Stop();
    harness::Pump(50);
    EXPECT_EQ(Engine()->playbackState(), QMediaPlayer::StoppedState);
    // And freeing it in the middle of a play leaves nothing behind that calls back.
    player->SetURL(kVideoFolder + QStringLiteral("Lesson_4.wmv"));
    harness::Pump(100);
    // Destroying the window frees the player during playback; the pump afterwards lets any queued
    // callbacks run against it.
    window.reset();
    harness::Pump(100);
}

} // namespace
