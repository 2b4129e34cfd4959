// A click on a unit row of the table of contents until the record's first form is shown and
// loaded (the context, the refill of its working tables from a full-size course, the hand-over),
// against the least that work can cost: the same refills as raw SQL (INSERT ... SELECT, each
// table in a transaction of its own, the files opened afresh) plus the hand-over from the table
// of contents to an empty form. Both start from the same table of contents, shown untimed, so
// that both find the caches as a learner's click does. Goal: the click costs at most one and a
// half times that.
#include "bench_main.h"

#include "demo_builder.h"
#include "demo_media.h"
#include "harness/harness.h"
#include "platform/forms.h"
#include "shell/frmTable.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

bool g_loaded = false;

// The first form after the click: empty, so that only the program's own work is measured.
class EmptyForm : public plat::Form {
  public:
    EmptyForm() : plat::Form(QStringLiteral("frmVoca2"), 1500, 1500) {}
    void Load() override { g_loaded = true; }
};
plat::Form* MakeEmpty() {
    return new EmptyForm();
}

void WaitUntilLoaded() {
    while (!g_loaded)
        QCoreApplication::processEvents();
}

// The demo course plan with 20 questions, 5 explanation rows and 30 drill words for every
// record (about 13,000 content rows).
std::unique_ptr<harness::Installation> MakeCourse() {
    harness::ResetRun();
    // In memory where the system offers it, so that the disk's flushes (the same for both) do
    // not drown the difference being measured.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
    auto inst = std::make_unique<harness::Installation>();
    inst->MakeStandard();
    QString error;
    if (!build::WriteTableOfContentsPictures(inst->program(), &error))
        qFatal("%s", qPrintable(error));
    QFile plan(build::DataDir() + QStringLiteral("/demo/parlo.sql"));
    if (!plan.open(QIODevice::ReadOnly)) qFatal("no demo course plan");
    inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"), QString::fromUtf8(plan.readAll()));
    // Every record's rows, interleaved as a content database that grew record by record holds
    // them.
    const QString each =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                       "WHERE i < 256), q(k) AS (SELECT 1 UNION ALL SELECT k+1 FROM q "
                       "WHERE k < 30) ");
    inst->Sql(
        inst->program() + QStringLiteral("/Parlo_Data.mdb"),
        each +
            QStringLiteral(
                "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, q1, q2, a1, "
                "correct) SELECT 1, i, k, 'Question ' || k, 'Choice', 'answer', 'answer' "
                "FROM q, n WHERE k <= 20; ") +
            each +
            QStringLiteral(
                "INSERT INTO parlo1_gram_tip (topicno, recordno, tips) SELECT 1, i, "
                "'An explanation of the grammar point, line ' || k FROM q, n WHERE k <= 5; ") +
            each +
            QStringLiteral(
                "INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2) "
                "SELECT 1, i, k, 'base' || k, 'form' || k FROM q, n;"));
    return inst;
}

void SetUpRun(const harness::Installation& inst) {
    harness::ResetRun();
    GrammarModule& m = Module();
    m.AppFolder = inst.program() + QStringLiteral("\\");
    m.StudentNo = QStringLiteral("s1");
    m.ProgramCode = kProgramCode;
    m.StartDate = QDate(2026, 3, 2);
    m.VocaEnabled = QStringLiteral("YES");
    StandInForm(QStringLiteral("frmVoca2"), MakeEmpty);
}

// The table of contents loaded and drawn, so that none of its own work is timed.
frmTable* OpenTable() {
    plat::HandOverTo<frmTable>();
    for (;;) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmTable*>(w);
                t && !t->IsUnloaded() && !t->TimerGo->Enabled() && t->unitCount > 0) {
                t->repaint();
                QCoreApplication::processEvents();
                return t;
            }
    }
}

harness::Installation& Course() {
    static std::unique_ptr<harness::Installation> inst = MakeCourse();
    return *inst;
}

// Both ways leave record 1's rows in the working tables.
bool HoldsRecord1(const harness::Installation& inst) {
    plat::Database db = plat::Database::Open(inst.program() + QStringLiteral("/parlo.mdb"));
    const bool ok =
        db.OpenRecordset(QStringLiteral("Select * from quiz_data_new3")).RecordCount() == 20 &&
        db.OpenRecordset(QStringLiteral("Select * from gram_tip")).RecordCount() == 5 &&
        db.OpenRecordset(QStringLiteral("Select * from basic_data")).RecordCount() == 30;
    db.Close();
    return ok;
}

void BM_ClickOnAUnitRow(benchmark::State& state) {
    SetUpRun(Course());
    for (auto _ : state) {
        state.PauseTiming();
        frmTable* table = OpenTable();
        g_loaded = false;
        state.ResumeTiming();
        // Record 1: a lesson with words, so its first form is the word study.
        QTest::mouseClick(table->lblTitle[0], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        WaitUntilLoaded();
        state.PauseTiming();
        if (Module().Rec.CurRecordNo != 1) state.SkipWithError("another record was started");
        plat::UnloadAllForms();
        state.ResumeTiming();
    }
    if (!HoldsRecord1(Course())) state.SkipWithError("record 1's rows were not loaded");
    ClearStandInForms();
    harness::ResetRun();
}

void Run(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK)
        qFatal("%s\n%s", err, sql.c_str());
}

sqlite3* OpenFile(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("cannot open %s", file.c_str());
    // The program's refills keep a write-ahead log in these files; so does this.
    Run(db, "PRAGMA journal_mode=WAL");
    return db;
}

// Record 1's words and working tables, refilled by SQLite alone.
void RawRefills(const harness::Installation& inst) {
    const std::string lesson = (inst.program() + QStringLiteral("/parlo.mdb")).toStdString(),
                      content = (inst.program() + QStringLiteral("/Parlo_Data.mdb")).toStdString(),
                      words = (inst.program() + QStringLiteral("/testword_im.mdb")).toStdString();
    const std::string ofRecord = " WHERE recordno=1 ORDER BY autono; COMMIT;";
    sqlite3* w = OpenFile(words);
    Run(w, "ATTACH '" + lesson + "' AS l");
    Run(w, "BEGIN IMMEDIATE; DELETE FROM main.word_book; INSERT INTO main.word_book (word, Page, "
           "korean, recordno, scode, orderno) SELECT word, recordno, korean, recordno, scode, 0 "
           "FROM l.newword WHERE recordno=1; COMMIT;");
    sqlite3_close_v2(w);
    sqlite3* l = OpenFile(lesson);
    Run(l, "ATTACH '" + content + "' AS c");
    Run(l, "BEGIN IMMEDIATE; DELETE FROM main.quiz_data_new3; INSERT INTO main.quiz_data_new3 "
           "SELECT topicno, recordno, orderno, orderno2, q1, q2, q3, q4, q5, q6, q7, a1, a2, "
           "correct, qtype, qnote, qlevel FROM c.parlo1_quiz_data" +
               ofRecord);
    Run(l, "BEGIN IMMEDIATE; DELETE FROM main.gram_tip; INSERT INTO main.gram_tip SELECT "
           "topicno, recordno, tips FROM c.parlo1_gram_tip" +
               ofRecord);
    Run(l, "BEGIN IMMEDIATE; DELETE FROM main.basic_data; INSERT INTO main.basic_data SELECT "
           "topicno, recordno, orderno, word1, word2, word3, word4, note FROM "
           "c.parlo1_Basic_Data" +
               ofRecord);
    sqlite3_close_v2(l);
}

void BM_RawRefillsAndEmptyHandOver(benchmark::State& state) {
    SetUpRun(Course());
    for (auto _ : state) {
        state.PauseTiming();
        frmTable* table = OpenTable();
        g_loaded = false;
        state.ResumeTiming();
        RawRefills(Course());
        // Leaving the table of contents is part of any click on it.
        table->Unload();
        plat::HandOver(MakeEmpty);
        WaitUntilLoaded();
        state.PauseTiming();
        plat::UnloadAllForms();
        state.ResumeTiming();
    }
    if (!HoldsRecord1(Course())) state.SkipWithError("record 1's rows were not loaded");
    ClearStandInForms();
    harness::ResetRun();
}

// Short runs: every case repeats nine times, and the untimed table of contents shown before
// each round of either case costs far more than the round.
BENCHMARK(BM_ClickOnAUnitRow)->Unit(benchmark::kMillisecond)->MinTime(0.25);
BENCHMARK(BM_RawRefillsAndEmptyHandOver)->Unit(benchmark::kMillisecond)->MinTime(0.25);

const bool registered =
    (bench::ReportRatio("BM_ClickOnAUnitRow", "BM_RawRefillsAndEmptyHandOver", 1.5), true);

} // namespace
