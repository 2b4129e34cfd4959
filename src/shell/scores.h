#pragma once
// The learner's scores: one row per record in the learner's own score file.

#include <QString>

// Adds or updates the current record's score row with PageScore in the column ScoreColumn
// chooses. In a final test the row is the Final record's, and CurRecordNo becomes it.
void SaveScore();

// QuizzesComplete := "YES" when no row of this learner and program has a page score of 0;
// otherwise names one such record in UnfinishedQuizNotice and sets "NO".
void CheckUnfinishedQuizzes();

// The text of the notice naming an unfinished record by its title.
QString UnfinishedQuizNoticeText(const QString& vtitle);

// The score file of the learner ("C:\A_Oakmere\Main\DbScore_<id>.mdb").
QString ScoreFilePath();

// The query of one learner's row for a record.
QString ScoreRowQuery(int recordNo);
