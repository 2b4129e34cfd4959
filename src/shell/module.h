#pragma once
// The run-wide state of the program: the record being studied, the score hand-over, the final
// test, the settings, the folders and the shared database handles. One struct, reached
// through Module(); nothing of it is saved.

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

// The record being studied. Routing, the table of contents and the worksheet screen write
// it; pages only read it.
struct RecordContext {
    std::int16_t CurRecordNo = 0;
    std::int16_t CurTopicNo = 0;
    std::int16_t CurPageNo = 0;
    QString CurTitle;
    QString CurGuide;
    std::int16_t CurWordNo = 0;
    QString CurKind;     // "Lesson", "Quiz" or "Final"
    QString CurUseForm;
    QString CurHasWords; // "YES" or "NO"
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

struct GrammarModule {
    RecordContext Rec;

    // The hand-over of a score and the flow between pages.
    std::int16_t ScoreColumn = 0;
    std::int16_t PageScore = 0;
    QString QuizzesComplete;
    QString VocaEnabled;
    std::array<QString, 4> StageDone; // word study, matching quiz, spelling quiz, page

    // The final test. FinalPageScores is used from position 1 to 20.
    std::int16_t FinalRecordNo = 0;
    std::int16_t FinalPageNo = 0;
    std::int16_t FinalPageCount = 0;
    std::array<std::int16_t, 21> FinalPageScores{};
    std::int16_t FinalQuestionCount = 0;
    std::int16_t FinalQuestionNo = 0;

    // Settings, program code and date: set once at start-up.
    QString StudentNo;
    QString StudentName;
    QString TeacherSetting;
    QString ProgramCode;
    QDate StartDate;

    // Folders: each ends in a backslash.
    QString DataDrive;
    QString WordSoundFolder;
    QString VideoFolder;
    QString AppFolder;

    // Shared handles.
    plat::Database DictionaryDb;
    plat::Recordset AllWordRs;
    plat::Recordset DicWordRs;
    plat::Database ScoreDb;
    plat::Recordset ScoreRs;
    QString VideoFile;

    ScreenSize ScreenPixels;
    ScreenSize FrameOrigin;
};

GrammarModule& Module();
// A fresh run (tests).
void ResetModule();

// TeacherSetting is exactly "Teacher".
bool TeacherMode();

// Fixed texts and folders.
inline const QString kProgramCode = QStringLiteral("Parlo1");
inline const QString kSuiteMainFolder = QStringLiteral("C:\\A_Oakmere\\Main\\");
inline const QString kMediaMarker = QStringLiteral("\\A_Oakmere\\ABCPicture\\Oakmere.jpg");

// The program's folders of pictures, built from AppFolder.
QString InterfaceFolder();
QString ButtonFolder();
