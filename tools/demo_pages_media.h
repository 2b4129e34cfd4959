#pragma once
// The page forms' pictures in the demo installation: the backgrounds "Main1.jpg",
// "Main2.jpg", "Main10.jpg", "original.jpg", "Original2.jpg" and "quiz.jpg" in the interface
// folder, and the page buttons "exits", "backs", "begin", "quiz", "next" and "pre" in the button
// folder (1: normal, 2: lit).

#include <QString>

namespace build {

// Writes them under the program folder, each at the size the page layouts give it.
bool WritePagePictures(const QString& programFolder, QString* error);

} // namespace build
