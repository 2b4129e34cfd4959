#pragma once
// The vocabulary pages' media in the demo installation: the background "diary.jpg", the
// practice's up buttons "up1/2.jpg" and the spelling quiz's arrow "gonext1/2.jpg", and the
// word pronunciations spoken by espeak-ng.

#include <QString>
#include <QStringList>

namespace build {

bool WriteVocabularyPictures(const QString& programFolder, QString* error);

// Every word of the course plan's newword rows in a lesson database file, each once.
QStringList CourseWords(const QString& lessonDbPath, QString* error);

// Speaks each word into "<word>.wav" in `soundFolder` and copies it to "<word>" (the word
// study asks for the bare word, the spelling quiz for the word and ".wav"). A word whose
// files are there already is kept. Without espeak-ng nothing is spoken: *note says so and
// the call still succeeds.
bool WriteWordSounds(const QString& soundFolder, const QStringList& words, QString* note,
                     QString* error);

} // namespace build
