/*
 * Writes the learner's score rows into a score database kept per student, and checks for records
 * left unfinished. SaveScore finds this learner's row for the current record and program. It fills
 * a new row from the record context, or changes only the date, the title and the score columns
 * that ScoreColumn selects on an existing row. ScoreColumn 1 to 3 are vocabulary steps kept in s1
 * to s3; 4 puts PageScore into s4. CheckUnfinishedQuizzes reads the same rows and treats an s4 of
 * 0 as an unfinished record.
 */
#include "shell/scores.h"

#include "platform/db.h"
#include "platform/services.h"
#include "shell/module.h"

#include <QLocale>

#include <cstdint>

namespace {

// Compared with CurKind, which PageKindOf only ever sets to this exact text.
const QString kFinal = QStringLiteral("Final");

// The vocabulary score is the average of the matching score and the spelling score, and the
// spelling score is only ever kept inside that average: a repeated matching quiz averages
// with the stored average. A column without a number (a row first written by a video-only
// record) counts as 0.
void StoreVocabularyAverage(plat::Recordset& rs) {
    // A blank or non-numeric cell yields no value, and value_or turns that into 0, so a row
    // written with "N/A" reads as 0.
    const int s2 = rs.Field(QStringLiteral("s2")).toInt16().value_or(0);
    const int s3 = rs.Field(QStringLiteral("s3")).toInt16().value_or(0);
    // For example, 80 and 90 give 85, stored as "85"; 75 and 80 give 77.5, stored as "77.5", since
    // FloatingPointShortest keeps only the digits needed.
    const double average = (s2 + s3) / 2.0;
    rs.SetField(QStringLiteral("s3"),
                QString::number(average, 'g', QLocale::FloatingPointShortest));
}

// Columns 1 to 3 of a record with vocabulary.
void StoreVocabularyStep(plat::Recordset& rs, int column, std::int16_t score) {
    // Column 1 stores 100 whatever the score. Columns 2 and 3 store the new score and then fold it
    // into s3; for example, s2 80 and a spelling score of 60 leave s3 at 70. Any other column, 4
    // included, writes nothing here.
    switch (column) {
    case 1:
        rs.SetField(QStringLiteral("s1"), QStringLiteral("100"));
        break;
    case 2:
        rs.SetField(QStringLiteral("s2"), QString::number(score));
        StoreVocabularyAverage(rs);
        break;
    case 3:
        rs.SetField(QStringLiteral("s3"), QString::number(score));
        StoreVocabularyAverage(rs);
        break;
    default:
        break;
    }
}

// Fills every column of a fresh row, so no column is left for the database to default.
void FillNewRow(plat::Recordset& rs) {
    const GrammarModule& m = Module();
    const RecordContext& rec = m.Rec;
    rs.SetField(QStringLiteral("recordno"), rec.CurRecordNo);
    rs.SetField(QStringLiteral("page2"), rec.CurRecordNo);
    rs.SetField(QStringLiteral("datapage"), rec.CurTopicNo);
    rs.SetField(QStringLiteral("lessontype"), rec.CurKind);
    rs.SetField(QStringLiteral("vtitle"), rec.CurTitle);
    rs.SetField(QStringLiteral("s5"), QString(""));
    // Without words, the vocabulary columns hold "N/A" (blank for Final) and s4 takes PageScore
    // directly. With words, they start at "0", the current step is applied, and s4 starts at 0, so
    // CheckUnfinishedQuizzes lists the record until its page is scored.
    if (rec.CurWordNo <= 0) {
        const QString none = rec.CurKind == kFinal ? QString("") : QStringLiteral("N/A");
        for (const char* col : {"s1", "s2", "s3"})
            rs.SetField(QLatin1String(col), none);
        rs.SetField(QStringLiteral("s4"), m.PageScore);
    } else {
        for (const char* col : {"s1", "s2", "s3"})
            rs.SetField(QLatin1String(col), QStringLiteral("0"));
        StoreVocabularyStep(rs, m.ScoreColumn, m.PageScore);
        rs.SetField(QStringLiteral("s4"), 0);
    }
    // A page score overrides the s4 set above in either branch; for a record without words it
    // writes the same value again.
    if (m.ScoreColumn == 4) rs.SetField(QStringLiteral("s4"), m.PageScore);
    for (const char* col : {"s6", "s7", "S8", "s9", "s10", "s11", "s12", "st1", "st2", "st3", "st4",
                            "st5", "st6", "st7", "st8"})
        rs.SetField(QLatin1String(col), QString(""));
    rs.SetField(QStringLiteral("dayno"), rec.CurPageNo);
    rs.SetField(QStringLiteral("vDate"), m.StartDate.toString(Qt::ISODate));
    rs.SetField(QStringLiteral("studentno"), m.StudentNo);
    rs.SetField(QStringLiteral("program"), m.ProgramCode);
    rs.SetField(QStringLiteral("studentname"), m.StudentName);
    rs.SetField(QStringLiteral("bookno"), 0);
}

// Identity columns stay as first written; the date and title are refreshed on every save.
void FillExistingRow(plat::Recordset& rs) {
    const GrammarModule& m = Module();
    rs.SetField(QStringLiteral("vDate"), m.StartDate.toString(Qt::ISODate));
    rs.SetField(QStringLiteral("vtitle"), m.Rec.CurTitle);
    if (m.ScoreColumn == 4)
        rs.SetField(QStringLiteral("s4"), m.PageScore);
    else
        StoreVocabularyStep(rs, m.ScoreColumn, m.PageScore);
}

// Shared by ScoreRowQuery and CheckUnfinishedQuizzes, so both select the same learner's rows.
QString LearnerCondition() {
    const GrammarModule& m = Module();
    return QStringLiteral("studentno=") + plat::Quote(m.StudentNo) +
           QStringLiteral(" and program=") + plat::Quote(m.ProgramCode);
}

} // namespace

// One file per student; for example, StudentNo 12 gives kSuiteMainFolder followed by
// DbScore_12.mdb.
QString ScoreFilePath() {
    return kSuiteMainFolder + QStringLiteral("DbScore_") + Module().StudentNo +
           QStringLiteral(".mdb");
}

QString ScoreRowQuery(int recordNo) {
    return QStringLiteral("Select * from score where ") + LearnerCondition() +
           QStringLiteral(" and recordno=") + QString::number(recordNo);
}

QString UnfinishedQuizNoticeText(const QString& vtitle) {
    return vtitle + QStringLiteral("의 퀴즈가 끝나지 않은 데이타가 있습니다.\n\n") + vtitle +
           QStringLiteral(" Quiz completion Required");
}

void SaveScore() {
    GrammarModule& m = Module();
    // A final test's result belongs to the Final record, not to its last page.
    if (m.Rec.CurKind == kFinal) m.Rec.CurRecordNo = m.FinalRecordNo;
    plat::Database db = plat::Database::Open(ScoreFilePath());
    plat::Recordset rs = db.OpenRecordset(ScoreRowQuery(m.Rec.CurRecordNo));
    // A missing row is created in full. Otherwise only the first of the matching rows is edited.
    if (rs.Eof()) {
        rs.AddNew();
        FillNewRow(rs);
    } else {
        rs.MoveFirst();
        rs.Edit();
        FillExistingRow(rs);
    }
    rs.Update();
    rs.Close();
    db.Close();
}

// Besides the notice, its only result is QuizzesComplete, set to YES or NO for callers to read
// afterwards.
void CheckUnfinishedQuizzes() {
    GrammarModule& m = Module();
    plat::Database db = plat::Database::Open(ScoreFilePath());
    // Ordered, so that of several unfinished records the learner is sent to the earliest.
    plat::Recordset rs =
        db.OpenRecordset(QStringLiteral("Select * from score where ") + LearnerCondition() +
                         QStringLiteral(" and S4 =0 order by recordno"));
    // No row with S4 = 0 means every saved record was finished, including rows from video-only
    // records with s4 at 100.
    if (rs.Eof()) {
        m.QuizzesComplete = QStringLiteral("YES");
    } else {
        // Only the earliest unfinished record is named: rows for records 12 and 30, both with S4
        // 0, name record 12's title.
        rs.MoveFirst();
        plat::MsgBox(UnfinishedQuizNoticeText(rs.Text(QStringLiteral("vtitle"))),
                     plat::MsgIcon::Information);
        m.QuizzesComplete = QStringLiteral("NO");
    }
    rs.Close();
    db.Close();
}
