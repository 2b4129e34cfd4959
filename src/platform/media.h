#pragma once
// The media player: a widget whose URL plays a video or a sound file. Setting the URL starts
// the file; a file that is missing or cannot be decoded shows a message inside the player and
// nothing else happens. What plays the file sits behind one small interface, installed once
// (the real one on Qt Multimedia, a recorder in the tests).

#include "platform/forms.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace plat {

// One player's engine: it plays what its widget's URL names and may put its picture, its
// controls and its messages into the widget.
class MediaSession {
public:
    virtual ~MediaSession() = default;
    // `url` as the program set it (a program path such as "D:\...\Lesson_7.wmv").
    virtual void Play(const QString& url) = 0;
    virtual void Stop() = 0;
};

class MediaService {
public:
    virtual ~MediaService() = default;
    virtual std::unique_ptr<MediaSession> Attach(QWidget* view) = 0;
};

// Installs the media service; the real one is used until another is installed.
void InstallMedia(std::unique_ptr<MediaService> service);
// Qt Multimedia on its GStreamer backend: picture scaled to fit keeping its aspect, play/pause
// and seek controls, sound through the default output (none is fine).
std::unique_ptr<MediaService> RealMedia();

// The player control of a form.
class MediaPlayer : public QWidget {
    Q_OBJECT
public:
    MediaPlayer(QWidget* parent, const Rect& r);
    ~MediaPlayer() override;

    // Plays the file at once.
    void SetURL(const QString& url);
    const QString& URL() const { return url_; }
    void Stop();

private:
    std::unique_ptr<MediaSession> session_;
    QString url_;
};

} // namespace plat
