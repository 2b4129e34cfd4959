#pragma once
// The interface sounds and word pronunciations, and the letter filters of the typed-answer
// pages.

#include <QString>

// Sound modes: where the file is and whether the call waits for the sound to end.
enum SoundMode : int { SoundAppWait = 1, SoundAppAsync = 3, SoundWordWait = 6 };

// Plays the folder of the mode followed by name, as they stand; any other mode plays nothing.
void PlaySoundFile(const QString& name, int mode);

// Lower-cases `text` in place and returns its letters a to z, in order.
QString KeepLetters(QString& text);
// Like KeepLetters, also keeping the apostrophe and the digits 0 to 9 (so "10" stays "10").
QString KeepLettersDigits(QString& text);
