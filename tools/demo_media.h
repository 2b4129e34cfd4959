#pragma once
// Generated media of the demo installation: pictures painted with Qt, tones written as wave
// files, the hand cursor.

#include <QString>

namespace build {

bool WriteMarkerPicture(const QString& path, QString* error);
// "touchit.wav", "correct.wav", "wrongit.wav", "contestbegin.wav", "finishsong.wav".
bool WriteInterfaceSounds(const QString& folder, QString* error);
// A wave file of the given notes (frequency in Hz, length in ms; 0 Hz is a rest).
struct Note {
    double hz;
    int ms;
};
bool WriteTones(const QString& path, const std::initializer_list<Note>& notes, QString* error);
// The table of contents' pictures under the program folder: "interface/table.jpg" and the
// buttons "video", "worksheet", "exit", "up" and "down" in "button/" (1: normal, 2: lit),
// each at the size its layout gives it.
bool WriteTableOfContentsPictures(const QString& programFolder, QString* error);
// A 32 by 32 pointing-hand cursor with its hot spot at the fingertip.
bool WriteHandCursor(const QString& path, QString* error);

} // namespace build
