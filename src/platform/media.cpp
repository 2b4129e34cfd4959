/*
 * Builds the Qt Multimedia engine behind MediaSession. A stacked screen switches between the video
 * picture and a message label, above a bar holding play/pause, a seek slider and a time label. The
 * player's signals keep the slider, clock and icon in step. An error or invalid media swaps in the
 * message page and turns the controls off. MediaPlayer gets its session from one process-wide
 * service, which falls back to the real one on first use; SetURL hands the URL straight to Play.
 */
#include "platform/media.h"

#include "platform/paths.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace plat {
namespace {

// Drops the leftover milliseconds and pads the seconds to two digits: 75000 ms gives s = 75, shown
// as "1:15". Minutes are not folded into hours.
QString Clock(qint64 ms) {
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The file's name as the learner knows it: the last part of the program path.
QString ShownName(const QString& url) {
    // Takes whichever separator comes last, so backslash and slash paths both work.
    // "D:\Lessons\Lesson_7.wmv" is cut after its last backslash, giving "Lesson_7.wmv". With no
    // separator both searches give -1, so the whole string is kept.
    const qsizetype cut =
        std::max(url.lastIndexOf(QLatin1Char('\\')), url.lastIndexOf(QLatin1Char('/')));
    return url.mid(cut + 1);
}

// Every widget, the player and the audio output are parented to the view, so Qt frees them with
// it. The destructor deletes only the player.
class QtMediaSession final : public MediaSession {
public:
    explicit QtMediaSession(QWidget* view) {
        auto* column = new QVBoxLayout(view);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);

        // The stack holds two pages, the video and the message; Play and ShowMessage switch
        // between them.
        screen_ = new QStackedWidget(view);
        video_ = new QVideoWidget(screen_);
        video_->setAspectRatioMode(Qt::KeepAspectRatio);
        message_ = new QLabel(screen_);
        message_->setAlignment(Qt::AlignCenter);
        message_->setWordWrap(true);
        message_->setTextFormat(Qt::RichText);
        message_->setMargin(24);
        message_->setStyleSheet(
            QStringLiteral("QLabel { background: #20252b; color: #f2f2f2; font-size: 13pt; }"));
        screen_->addWidget(video_);
        screen_->addWidget(message_);
        screen_->setStyleSheet(QStringLiteral("QStackedWidget { background: black; }"));
        column->addWidget(screen_, 1);

        auto* bar = new QWidget(view);
        bar->setAutoFillBackground(true);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(6, 4, 8, 4);
        playPause_ = new QToolButton(bar);
        playPause_->setAutoRaise(true);
        playPause_->setFocusPolicy(Qt::NoFocus);
        seek_ = new QSlider(Qt::Horizontal, bar);
        // An empty range keeps the handle at the start until durationChanged supplies the length.
        seek_->setRange(0, 0);
        time_ = new QLabel(Clock(0) + QStringLiteral(" / ") + Clock(0), bar);
        row->addWidget(playPause_);
        row->addWidget(seek_, 1);
        row->addWidget(time_);
        column->addWidget(bar);

        player_ = new QMediaPlayer(view);
        // Without a sound device the output stays silent; the picture still plays.
        audio_ = new QAudioOutput(view);
        player_->setAudioOutput(audio_);
        player_->setVideoOutput(video_);

        QObject::connect(playPause_, &QToolButton::clicked, player_, [this] {
            if (player_->playbackState() == QMediaPlayer::PlayingState)
                player_->pause();
            else
                player_->play();
        });
        // sliderMoved fires only for the user's drags. Setting the value from positionChanged
        // therefore never seeks the player back.
        QObject::connect(seek_, &QSlider::sliderMoved, player_,
                         [this](int ms) { player_->setPosition(ms); });
        QObject::connect(player_, &QMediaPlayer::durationChanged, seek_, [this](qint64 ms) {
            seek_->setRange(0, int(ms));
            ShowTime();
        });
        QObject::connect(player_, &QMediaPlayer::positionChanged, seek_, [this](qint64 ms) {
            // While the user holds the handle, playback updates leave it where the user put it.
            if (!seek_->isSliderDown()) seek_->setValue(int(ms));
            ShowTime();
        });
        QObject::connect(player_, &QMediaPlayer::playbackStateChanged, playPause_,
                         [this](QMediaPlayer::PlaybackState) { ShowPlayPause(); });
        // A reported error and an InvalidMedia status both lead to CannotPlay, and its guard keeps
        // the message from being shown twice.
        QObject::connect(player_, &QMediaPlayer::errorOccurred, view,
                         [this](QMediaPlayer::Error, const QString&) { CannotPlay(); });
        QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, view,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::InvalidMedia) CannotPlay();
                         });
        // Starts with the play icon and the controls off, showing "0:00 / 0:00" until a file
        // plays.
        ShowPlayPause();
        SetControlsEnabled(false);
    }

    // The widgets outlive the session by a moment (their parent frees them): nothing may call
    // back into it once it is gone.
    ~QtMediaSession() override {
        // Cuts every connection first. Signals emitted while the player stops and is deleted, or
        // from widgets still alive, then cannot reach lambdas that capture this.
        QObject::disconnect(player_, nullptr, nullptr, nullptr);
        QObject::disconnect(playPause_, nullptr, nullptr, nullptr);
        QObject::disconnect(seek_, nullptr, nullptr, nullptr);
        player_->stop();
        delete player_;
    }

    void Play(const QString& url) override {
        url_ = url;
        // HostPath is not asked about an empty URL. An empty host path or a folder counts as a
        // missing file.
        const QString host = url.isEmpty() ? QString() : HostPath(url);
        if (host.isEmpty() || !QFileInfo(host).isFile()) {
            // Clearing the source stops whatever played before the missing file.
            player_->setSource(QUrl());
            ShowMessage(QStringLiteral("파일을 찾을 수 없습니다."),
                        QStringLiteral("The file was not found."));
            return;
        }
        // Shows the video page and enables the controls before setting the source, so a failure
        // reported while loading can still replace them with a message.
        screen_->setCurrentWidget(video_);
        SetControlsEnabled(true);
        player_->setSource(QUrl::fromLocalFile(host));
        player_->play();
    }

    void Stop() override { player_->stop(); }

private:
    void CannotPlay() {
        // Once a message is showing, a later error leaves it alone. "Not found" is not
        // overwritten, and the player is not stopped again.
        if (screen_->currentWidget() == message_) return;
        player_->stop();
        ShowMessage(QStringLiteral("이 파일은 재생할 수 없습니다."),
                    QStringLiteral("This file cannot be played."));
    }

    void ShowMessage(const QString& korean, const QString& english) {
        // The third paragraph names the file from url_, HTML-escaped because the label takes rich
        // text.
        message_->setText(
            QStringLiteral("<p style='font-size:16pt; font-weight:600'>%1</p><p>%2</p>"
                           "<p style='color:#9fb3b0'>%3</p>")
                .arg(korean, english, ShownName(url_).toHtmlEscaped()));
        screen_->setCurrentWidget(message_);
        SetControlsEnabled(false);
    }

    void SetControlsEnabled(bool on) {
        playPause_->setEnabled(on);
        seek_->setEnabled(on);
        // Turning the controls off also resets the slider and the clock, so no old length or
        // position stays on screen.
        if (!on) {
            seek_->setRange(0, 0);
            time_->setText(Clock(0) + QStringLiteral(" / ") + Clock(0));
        }
    }

    void ShowPlayPause() {
        const bool playing = player_->playbackState() == QMediaPlayer::PlayingState;
        playPause_->setIcon(playPause_->style()->standardIcon(playing ? QStyle::SP_MediaPause
                                                                      : QStyle::SP_MediaPlay));
        playPause_->setToolTip(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    }

    void ShowTime() {
        time_->setText(Clock(player_->position()) + QStringLiteral(" / ") +
                       Clock(player_->duration()));
    }

    QString url_;
    QStackedWidget* screen_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QLabel* message_ = nullptr;
    QToolButton* playPause_ = nullptr;
    QSlider* seek_ = nullptr;
    QLabel* time_ = nullptr;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
};

class QtMedia final : public MediaService {
public:
    std::unique_ptr<MediaSession> Attach(QWidget* view) override {
        return std::make_unique<QtMediaSession>(view);
    }
};

// The function-local static is created on first use and holds the service for the whole process.
std::unique_ptr<MediaService>& Installed() {
    static std::unique_ptr<MediaService> s;
    return s;
}

MediaService& Ready() {
    // Uses the real service when none has been installed. A service installed later affects only
    // players attached after it.
    if (!Installed()) Installed() = RealMedia();
    return *Installed();
}

} // namespace

void InstallMedia(std::unique_ptr<MediaService> service) {
    // Installing a service destroys the previous one.
    Installed() = std::move(service);
}

std::unique_ptr<MediaService> RealMedia() {
    return std::make_unique<QtMedia>();
}

MediaPlayer::MediaPlayer(QWidget* parent, const Rect& r) : QWidget(parent) {
    Place(this, r);
    // Each player gets its own session, built into this widget by the installed service.
    session_ = Ready().Attach(this);
}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::SetURL(const QString& url) {
    // The URL is kept as given even when the file cannot be played, so URL() returns it.
    url_ = url;
    session_->Play(url);
}

void MediaPlayer::Stop() {
    session_->Stop();
}

} // namespace plat
