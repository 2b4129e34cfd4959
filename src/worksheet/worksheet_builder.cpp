#include "worksheet/worksheet_builder.h"

#include "platform/report.h"
#include "platform/services.h"
#include "shell/authoring.h"
#include "shell/module.h"
#include "worksheet/frmWorkSheet.h"
#include "worksheet/worksheet_fills.h"
#include "worksheet/worksheet_kinds.h"

namespace {

// One copy. A run that fails (a template missing or broken) is told, naming the template, and
// the click goes on.
void RunWorksheetReport(const QString& templateName) {
    const std::optional<plat::ReportFailure> failed = plat::RunReport(
        AuthoringFolder() + QLatin1Char('\\') + templateName, AuthoringLessonDbPath());
    if (!failed) return;
    plat::MsgBox(QStringLiteral("WorkSheet를 출력할 수 없습니다.\n\n%1\n%2")
                     .arg(failed->failure, failed->file),
                 plat::MsgIcon::Critical);
}

} // namespace

void NoWorksheetNotice() {
    plat::MsgBox(QStringLiteral("해당 레슨은 워크시트가 제공되지 않는 레슨입니다."),
                 plat::MsgIcon::Information);
}

void WorksheetDataErrorNotice() {
    plat::MsgBox(QStringLiteral("데이타 오류입니다.  Parlino 프로그램을 재설치하십시오.\n\n"
                                "재설치후 같은 오류인 경우에는 본사로 연락하십시오."),
                 plat::MsgIcon::Information);
}

void BuildWorksheet(frmWorkSheet& screen, int index) {
    GrammarModule& m = Module();

    // The clicked number stands for the row of the shown topic with pageno index + 1.
    int recordNo = 0, lessonNo = 0;
    QString guideText;
    screen.tableworkRs.FindFirst(
        QStringLiteral("topicno=%1 and pageno=%2").arg(m.Rec.CurTopicNo).arg(index + 1));
    if (!screen.tableworkRs.NoMatch()) {
        const plat::Recordset& row = screen.tableworkRs;
        m.Rec.CurTopicNo = row.Int16(QStringLiteral("topicno"));
        m.Rec.CurPageNo = row.Int16(QStringLiteral("pageno"));
        m.Rec.CurRecordNo = row.Int16(QStringLiteral("recordno"));
        recordNo = m.Rec.CurRecordNo;
        lessonNo = m.Rec.CurPageNo;
        guideText = row.Text(QStringLiteral("guide2"));
    }

    screen.LoadRecordContext();

    const WorksheetPlan plan = WorksheetFor(recordNo);
    if (plan.kind == WorksheetKind::NoWorksheet) {
        NoWorksheetNotice();
        return;
    }

    plat::Database& db = screen.sheetDb;
    FillOutcome outcome;
    {
        // Every row is stored before a template reads the file; a failure half-way leaves the
        // previous worksheet whole.
        plat::Database::Refill write(db);
        for (const char* table : {"student", "guide", "tempword"})
            plat::EmptyTable(db, QLatin1String(table));
        plat::Recordset student = db.OpenRecordset(QStringLiteral("Select * from student"));
        student.AddNew();
        student.SetField(QStringLiteral("Name"), m.StudentName);
        student.SetField(QStringLiteral("topic"), screen.lblTopic2->Caption());
        student.SetField(QStringLiteral("lessonno"), lessonNo);
        student.Update();
        plat::Recordset guide = db.OpenRecordset(QStringLiteral("Select * from guide"));
        guide.AddNew();
        guide.SetField(QStringLiteral("recordno"), recordNo);
        guide.SetField(QStringLiteral("guide"), guideText);
        guide.Update();
        plat::Recordset lines = db.OpenRecordset(QStringLiteral("Select * from tempword"));
        outcome = RunFill(plan.kind, db, lines, recordNo, m.Rec.CurTopicNo);
        write.Commit();
    }
    if (outcome == FillOutcome::NoSections) {
        WorksheetDataErrorNotice();
        return;
    }
    // Without a template of its own the record has nothing to print: running the report
    // anyway would print the previous click's template over this record's data.
    if (plan.student.isEmpty()) {
        NoWorksheetNotice();
        return;
    }
    RunWorksheetReport(plan.student);
    if (TeacherMode()) RunWorksheetReport(plan.teacher);
}
