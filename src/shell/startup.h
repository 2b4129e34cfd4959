#pragma once
// Start-up: finds the data drive, opens the dictionary and the learner's scores, shows the
// backdrop, records the program's version row and shows the splash.

#include <QString>

// 1: the file exists and holds at least one byte; 0: it exists and is empty; -1: it cannot be
// found or its length cannot be read. Never fails.
int FileState(const QString& path);

void Main();
void ShowBackdrop();

// Ends the program, naming the file, when one of the lesson databases the program writes
// (in AppFolder, and the worksheet's) exists but cannot be written.
void RequireWritableLessonFiles();

// A user ID that can name the learner's score file: not empty, and nothing that would lead
// the file name out of the suite folder.
bool UsableStudentNo(const QString& id);
