#pragma once
// The demo's video lessons: the pictures of the video screens and short lesson videos.

#include <QString>
#include <QStringList>

#include <map>

namespace build {

// The video screens' pictures under the program folder: the menu's background
// "interface/video.jpg", the introduction's background "interface/video_2014.jpg" and the
// back button "button/back1.jpg" (normal) and "button/back2.jpg" (lit).
bool WriteVideoPictures(const QString& programFolder, QString* error);

// The videos the built demo course plays, by video number, with the names a title card shows:
// the menu's topic videos (1 and 2 for the first topic, then the topic number + 1) and, for
// each record that shows the introduction, the autono of its first tip. One topic and one
// lesson record are left without a video, so that the demo shows the player's missing-file
// message. Reads parlo.mdb and Parlo_Data.mdb in the program folder.
std::map<int, QStringList> PlanDemoVideos(const QString& programFolder, QString* note);

// Writes "Lesson_<n>.wmv" (ASF with wmv2 picture and wmav2 sound, about 4 s: a title card and
// a tone) in videoFolder for every planned video, with ffmpeg. Without ffmpeg the demo has no
// videos and only says so; the pictures are written either way.
bool WriteVideoMedia(const QString& programFolder, const QString& videoFolder, QString* error);

} // namespace build
