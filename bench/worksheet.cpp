// A click on the largest demo worksheet until its document is laid out: record 14, the final
// test of records 2 to 13, sixty drawn questions renumbered over three pages (the context, the
// final-test build, the worksheet tables, the report read from the file and laid out on pages;
// no dialog). Against the same work done by hand: the same table writes as raw SQL on one
// connection (each page's drawn numbers and a lookup per drawn question, as the final-test
// build makes them; the rest set-based), then QTextDocument laying out the same sixty lines as
// one table. Goal: at most one and a half times that.
#include "bench_main.h"

#include "demo_builder.h"
#include "demo_media.h"
#include "demo_video_media.h"
#include "demo_worksheet_media.h"
#include "harness/harness.h"
#include "platform/report.h"
#include "shell/module.h"
#include "worksheet/frmWorkSheet.h"
#include "worksheet/worksheet_builder.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <sqlite3.h>

#include <memory>

namespace {

int g_pages = 0;

// Lays the report out as the preview would, without showing it.
class LayOutOnly final : public plat::ReportViewer {
  public:
    void Show(const plat::Report& report) override {
        const plat::ReportDocument doc(report);
        g_pages = doc.PageCount();
    }
};

struct Course {
    std::unique_ptr<harness::Installation> inst;
    QString sheet, content;
};

// The demo's course plan and worksheet tables in the worksheet's folder; ten questions of
// everyday length for every quiz record in the content.
Course MakeCourse() {
    harness::ResetRun();
    Course c;
    c.inst = std::make_unique<harness::Installation>();
    harness::Installation& inst = *c.inst;
    inst.MakeStandard();
    const QString program = inst.program();
    const QString folder =
        inst.drive(QLatin1Char('C')) + QStringLiteral("/Lindhall/Lindvale2013/Parlo1");
    c.sheet = folder + QStringLiteral("/parlo.mdb");
    c.content = program + QStringLiteral("/Parlo_Data.mdb");
    QStringList files{build::SchemaFile(QStringLiteral("parlo.sql"))};
    const QDir demo(build::DataDir() + QStringLiteral("/demo"));
    files << demo.filePath(QStringLiteral("parlo.sql"));
    for (const QString& part :
         demo.entryList({QStringLiteral("parlo.*.sql")}, QDir::Files, QDir::Name))
        files << demo.filePath(part);
    QString error;
    if (!build::BuildDatabase(c.sheet, files, &error) ||
        !build::WriteWorksheetTemplates(folder, &error) ||
        !build::WriteTableOfContentsPictures(program, &error) ||
        !build::WriteWorksheetPictures(program, &error) ||
        !build::WriteVideoPictures(program, &error) ||
        !build::WriteHandCursor(program + QStringLiteral("/harrow.cur"), &error))
        qFatal("%s", qPrintable(error));
    inst.Sql(c.content,
             QStringLiteral("ATTACH ") + plat::Quote(c.sheet) +
                 QStringLiteral(" AS plan; WITH RECURSIVE q(k) AS (SELECT 1 UNION ALL SELECT "
                                "k+1 FROM q WHERE k < 10) "
                                "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, "
                                "q2, q3, q4, q5, a1, a2, qlevel) SELECT t.topicno, t.recordno, "
                                "k, 'She has two ___ in her bag, and her brother has ' || k || "
                                "' more.', 'boxes', 'boxs', 'boxies', '', 'boxes', '', 1 "
                                "FROM plan.tablework t, q WHERE t.Type = 'Quiz';"
                                "DETACH plan;"));
    return c;
}

Course& TheCourse() {
    static Course c = MakeCourse();
    return c;
}

frmWorkSheet* OpenScreen(const Course& c) {
    harness::ResetRun();
    plat::InstallReportViewer(std::make_unique<LayOutOnly>());
    GrammarModule& m = Module();
    m.AppFolder = c.inst->program() + QStringLiteral("\\");
    m.StudentName = QStringLiteral("데모 학생");
    m.Rec.CurTopicNo = 1;
    plat::HandOverTo<frmWorkSheet>();
    for (;;) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<frmWorkSheet*>(w); s && !s->IsUnloaded() && s->isVisible())
                return s;
    }
}

void BM_ClickOnTheLargestWorksheet(benchmark::State& state) {
    frmWorkSheet* screen = OpenScreen(TheCourse());
    for (auto _ : state) {
        g_pages = 0;
        Module().Rec.CurTopicNo = 1;
        BuildWorksheet(*screen, 13); // record 14
        if (g_pages < 2) state.SkipWithError("the worksheet was not laid out on its pages");
    }
    plat::UnloadAllForms();
    harness::ResetRun();
}

// ---- The same by hand

void Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) qFatal("%s: %s", err, sql);
}

void BM_RawFillAndLayout(benchmark::State& state) {
    const Course& c = TheCourse();
    // One connection for the whole run, as the screen keeps its own, with the syncing the
    // program's connections use on this file.
    sqlite3* db = nullptr;
    sqlite3_open_v2(c.sheet.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    Exec(db, ("ATTACH '" + c.content.toStdString() + "' AS content").c_str());
    for (auto _ : state) {
        Exec(db,
             "BEGIN;"
             "DELETE FROM tablework_final;"
             "INSERT INTO tablework_final SELECT recordno, topicno, pageno, Type, Title, guide, "
             "wordno, useform, usedata, testtype, Data, quizno, guide2, NULL FROM tablework "
             "WHERE recordno >= 2 AND recordno <= 13 ORDER BY recordno;"
             "DELETE FROM quiz_data_new3;");
        // Each page's five numbers drawn into tempword (the same five every time), then each
        // question looked up by its record and number, as the final-test build does.
        for (int record = 2; record <= 13; ++record) {
            Exec(db, "DELETE FROM tempword; INSERT INTO tempword (orderno) VALUES (1), (2), (3), "
                     "(4), (5)");
            for (int n = 1; n <= 5; ++n)
                Exec(db, QStringLiteral("INSERT INTO quiz_data_new3 SELECT topicno, recordno, "
                                        "orderno, orderno2, q1, q2, q3, q4, q5, q6, q7, a1, a2, "
                                        "correct, qtype, qnote, qlevel FROM "
                                        "content.parlo1_quiz_data WHERE recordno=%1 AND "
                                        "orderno=%2")
                             .arg(record)
                             .arg(n)
                             .toUtf8()
                             .constData());
        }
        Exec(db, "DELETE FROM student; DELETE FROM guide; DELETE FROM tempword;"
                 "INSERT INTO student VALUES ('데모 학생', '명사', 14);"
                 "INSERT INTO guide SELECT recordno, guide2 FROM tablework WHERE recordno = 14;"
                 "UPDATE quiz_data_new3 SET orderno = 0;"
                 "UPDATE quiz_data_new3 SET orderno = (SELECT count(*) FROM quiz_data_new3 q "
                 "WHERE q.rowid <= quiz_data_new3.rowid AND q.recordno <= 7) WHERE recordno <= 7;"
                 "UPDATE quiz_data_new3 SET orderno = (SELECT count(*) FROM quiz_data_new3 q WHERE "
                 "q.recordno <= 7) + (SELECT count(*) FROM quiz_data_new3 q WHERE q.rowid <= "
                 "quiz_data_new3.rowid AND q.recordno >= 8) WHERE recordno >= 8;"
                 "COMMIT;");
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        doc.setTextWidth(680);
        QTextCursor cursor(&doc);
        cursor.insertText(QStringLiteral("Grammar WorkSheet  명사  Lesson 14  데모 학생"));
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT orderno, q1, q2, q3, q4, q5, a1 FROM quiz_data_new3 "
                           "ORDER BY orderno",
                           -1, &s, nullptr);
        QTextTableFormat tf;
        tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 6),
                                      QTextLength(QTextLength::PercentageLength, 44),
                                      QTextLength(QTextLength::PercentageLength, 32),
                                      QTextLength(QTextLength::PercentageLength, 18)});
        QTextTable* table = cursor.insertTable(60, 4, tf);
        for (int row = 0; sqlite3_step(s) == SQLITE_ROW && row < 60; ++row) {
            auto text = [&](int i) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
            };
            table->cellAt(row, 0).firstCursorPosition().insertText(text(0) + QLatin1Char('.'));
            table->cellAt(row, 1).firstCursorPosition().insertText(text(1));
            table->cellAt(row, 2).firstCursorPosition().insertText(
                text(2) + QStringLiteral("    ") + text(3) + QStringLiteral("    ") + text(4));
        }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(doc.documentLayout()->documentSize());
    }
    sqlite3_close_v2(db);
}

BENCHMARK(BM_ClickOnTheLargestWorksheet)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_RawFillAndLayout)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registered =
    (bench::ReportRatio("BM_ClickOnTheLargestWorksheet", "BM_RawFillAndLayout", 1.5), true);

} // namespace
