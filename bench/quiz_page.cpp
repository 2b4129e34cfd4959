// Begin on a quiz page until its first item is shown (the item set read again, a new order
// drawn and written in one transaction, the set read back in that order, the first item put
// on screen), against the raw SQL that reads and rewrites the same rows on an open connection.
// The working table holds a whole course's quiz rows (256 records of 20), so that the page's
// queries scan a full-size table; the page asks its record's 20. Goal: at most twice the raw
// SQL.
#include "bench_main.h"

#include "demo_media.h"
#include "demo_pages_media.h"
#include "harness/harness.h"
#include "quizzes/frmQuiz8.h"
#include "shell/module.h"
#include "shell/routing.h"

#include <QApplication>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>

namespace {

constexpr int kRecord = 150, kTopic = 18, kItems = 20;

std::unique_ptr<harness::Installation> MakeCourse() {
    // In memory where the system offers it, so that the disk's flushes (the same for both)
    // do not drown the difference being measured.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
    harness::ResetRun();
    auto inst = std::make_unique<harness::Installation>();
    inst->MakeStandard();
    QString error;
    if (!build::WritePagePictures(inst->program(), &error) ||
        !build::WriteInterfaceSounds(inst->program(), &error))
        qFatal("%s", qPrintable(error));
    inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"),
              QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 256), "
                  "q(k) AS (SELECT 1 UNION ALL SELECT k+1 FROM q WHERE k < %1) "
                  "INSERT INTO quiz_data_new3 (topicno, recordno, orderno, orderno2, q1, q2, q3, "
                  "q4, q5, a1, a2, correct) SELECT CASE WHEN i = %2 THEN %3 ELSE i % 24 + 1 END, "
                  "i, k, 0, 'The children ___ playing in the park. (' || k || ')', 'is', 'are', "
                  "'am', 'be', 'are', '', '' FROM n, q")
                  .arg(kItems)
                  .arg(kRecord)
                  .arg(kTopic));
    return inst;
}

harness::Installation& Course() {
    static std::unique_ptr<harness::Installation> inst = MakeCourse();
    return *inst;
}

void SetUpRun() {
    harness::ResetRun();
    GrammarModule& m = Module();
    m.AppFolder = Course().program() + QStringLiteral("\\");
    m.StudentNo = QStringLiteral("s1");
    m.ProgramCode = kProgramCode;
    m.StartDate = QDate(2026, 3, 2);
    RecordContext& c = m.Rec;
    c.CurRecordNo = kRecord;
    c.CurTopicNo = kTopic;
    c.CurTitle = QStringLiteral("be동사 150");
    c.CurGuide = QStringLiteral("보기 중 알맞은 답을 고르세요.");
    c.CurKind = QStringLiteral("Quiz");
    c.CurHasWords = QStringLiteral("NO");
}

frmQuiz8* OpenPage() {
    plat::HandOverTo<frmQuiz8>();
    for (;;) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmQuiz8*>(w);
                p && !p->IsUnloaded() && !p->TimerGo->Enabled() && p->itemCount > 0)
                return p;
    }
}

void BM_BeginOnAQuizPage(benchmark::State& state) {
    SetUpRun();
    frmQuiz8* page = OpenPage();
    if (page->itemCount != kItems) state.SkipWithError("the page has the wrong rows");
    for (auto _ : state) {
        page->RestartQuiz();
        benchmark::DoNotOptimize(page->lblWord->Caption());
    }
    if (page->lblCurrent->Caption() != QLatin1String("1"))
        state.SkipWithError("the first item is not shown");
    plat::UnloadAllForms();
    harness::ResetRun();
}

void Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) qFatal("%s", err);
}

// The same rows read, renumbered by rowid in one transaction and read back in order.
void BM_RawSqlOfABegin(benchmark::State& state) {
    sqlite3* db = nullptr;
    const std::string file = (Course().program() + QStringLiteral("/parlo.mdb")).toStdString();
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // As the program's connections run.
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "PRAGMA synchronous=NORMAL");
    const std::string where = " FROM quiz_data_new3 WHERE topicno=" + std::to_string(kTopic) +
                              " AND recordno=" + std::to_string(kRecord);
    sqlite3_stmt *rows = nullptr, *update = nullptr, *ordered = nullptr;
    sqlite3_prepare_v2(db, ("SELECT rowid, *" + where).c_str(), -1, &rows, nullptr);
    sqlite3_prepare_v2(db, "UPDATE quiz_data_new3 SET orderno=?1 WHERE rowid=?2", -1, &update,
                       nullptr);
    sqlite3_prepare_v2(db, ("SELECT rowid, *" + where + " ORDER BY orderno").c_str(), -1, &ordered,
                       nullptr);
    std::mt19937 random(12345);
    std::vector<sqlite3_int64> ids;
    std::vector<int> order;
    std::string first;
    for (auto _ : state) {
        ids.clear();
        while (sqlite3_step(rows) == SQLITE_ROW) {
            ids.push_back(sqlite3_column_int64(rows, 0));
            for (int c = 1; c < sqlite3_column_count(rows); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(rows, c));
        }
        sqlite3_reset(rows);
        order.resize(ids.size());
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), random);
        Exec(db, "BEGIN IMMEDIATE");
        for (std::size_t i = 0; i < ids.size(); ++i) {
            sqlite3_bind_int(update, 1, order[i]);
            sqlite3_bind_int64(update, 2, ids[i]);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        Exec(db, "COMMIT");
        bool firstRow = true;
        while (sqlite3_step(ordered) == SQLITE_ROW) {
            for (int c = 1; c < sqlite3_column_count(ordered); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(ordered, c));
            if (firstRow) first = reinterpret_cast<const char*>(sqlite3_column_text(ordered, 5));
            firstRow = false;
        }
        sqlite3_reset(ordered);
    }
    if (ids.size() != std::size_t(kItems)) state.SkipWithError("wrong rows");
    sqlite3_finalize(rows);
    sqlite3_finalize(update);
    sqlite3_finalize(ordered);
    sqlite3_close_v2(db);
}

BENCHMARK(BM_BeginOnAQuizPage)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_RawSqlOfABegin)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

const bool registered = (bench::ReportRatio("BM_BeginOnAQuizPage", "BM_RawSqlOfABegin", 2.0), true);

} // namespace
