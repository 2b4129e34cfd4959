// A record's questions copied into the working table the way the loader does it (a record set
// on the master rows, CopyLeadingColumns into an emptied table, in one refill) against the
// same copy row by row in plain SQLite calls: what any layer that writes each row at once
// cannot go below. The record-set layer should cost at most one and a half times that. The
// copy done by SQLite alone in one statement is shown beside them, for information: no
// row-at-a-time writer comes near it.
#include "bench_main.h"

#include "demo_builder.h"
#include "platform/db.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kRecord = 500; // 300 questions, spread among 9,900 of 200 other records

// In memory where the system offers it, so that the disk's flushes (the same for both) do not
// drown the difference being measured.
QString TempBase() {
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable()
               ? QStringLiteral("/dev/shm/parlino-bench-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/parlino-bench-XXXXXX");
}

struct Files {
    QTemporaryDir dir{TempBase()};
    QString lesson, content;
};

const Files& Data() {
    static const std::unique_ptr<Files> f = [] {
        auto f = std::make_unique<Files>();
        f->lesson = f->dir.filePath(QStringLiteral("parlo.mdb"));
        f->content = f->dir.filePath(QStringLiteral("Parlo_Data.mdb"));
        QString error;
        if (!build::BuildDatabase(f->lesson, {build::SchemaFile(QStringLiteral("parlo.sql"))},
                                  &error) ||
            !build::BuildDatabase(f->content, {build::SchemaFile(QStringLiteral("parlo_data.sql"))},
                                  &error))
            qFatal("%s", qPrintable(error));
        plat::Database db = plat::Database::Open(f->content);
        // Row i belongs to record i % 200 + 1, except every 34th, which is the copied record's.
        db.Execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 10199) "
                "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, orderno2, q1, q2, q3, "
                "q4, "
                "q5, q6, q7, a1, a2, correct, qtype, qnote, qlevel) "
                "SELECT 3, CASE WHEN i % 34 = 0 THEN %1 ELSE i % 200 + 1 END, i / 34 + 1, 0, "
                "'She ___ to school every day.', 'go', 'goes', 'going', 'gone', NULL, '', 'goes', "
                "'', '', 'choice', 'present simple', 1 FROM n")
                .arg(kRecord));
        db.Close();
        return f;
    }();
    return *f;
}

void BM_RecordsetCopy(benchmark::State& state) {
    plat::Database lesson = plat::Database::Open(Data().lesson);
    plat::Database content = plat::Database::Open(Data().content);
    const QString query =
        QStringLiteral("Select * from parlo1_quiz_data where recordno=%1 order by autono")
            .arg(kRecord);
    for (auto _ : state) {
        plat::Database::Refill refill(lesson);
        plat::EmptyTable(lesson, QStringLiteral("quiz_data_new3"));
        plat::Recordset src = content.OpenRecordset(query);
        plat::Recordset dst = lesson.OpenRecordset(QStringLiteral("Select * from quiz_data_new3"));
        if (!src.Eof()) {
            for (src.MoveFirst(); !src.Eof(); src.MoveNext()) {
                dst.AddNew();
                plat::CopyLeadingColumns(src, dst, 17);
                dst.Update();
            }
        }
        refill.Commit();
    }
    if (lesson.OpenRecordset(QStringLiteral("Select * from quiz_data_new3")).RecordCount() != 300)
        state.SkipWithError("wrong number of rows copied");
}

void BM_RawSqlCopy(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Data().lesson.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string attach = "ATTACH '" + Data().content.toStdString() + "' AS c";
    sqlite3_exec(db, attach.c_str(), nullptr, nullptr, nullptr);
    const std::string copy =
        "INSERT INTO quiz_data_new3 SELECT topicno, recordno, orderno, orderno2, q1, q2, q3, q4, "
        "q5, q6, q7, a1, a2, correct, qtype, qnote, qlevel FROM c.parlo1_quiz_data WHERE "
        "recordno=" +
        std::to_string(kRecord) + " ORDER BY autono";
    sqlite3_stmt *del = nullptr, *ins = nullptr;
    sqlite3_prepare_v2(db, "DELETE FROM quiz_data_new3", -1, &del, nullptr);
    sqlite3_prepare_v2(db, copy.c_str(), -1, &ins, nullptr);
    if (!del || !ins) state.SkipWithError(sqlite3_errmsg(db));
    for (auto _ : state) {
        if (!del || !ins) break;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(del);
        sqlite3_reset(del);
        sqlite3_step(ins);
        sqlite3_reset(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(del);
    sqlite3_finalize(ins);
    sqlite3_close_v2(db);
}

void BM_RowByRowSqlCopy(benchmark::State& state) {
    sqlite3 *lesson = nullptr, *content = nullptr;
    sqlite3_open_v2(Data().lesson.toUtf8().constData(), &lesson,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_open_v2(Data().content.toUtf8().constData(), &content,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::string select =
        "SELECT * FROM parlo1_quiz_data WHERE recordno=" + std::to_string(kRecord) +
        " ORDER BY autono";
    sqlite3_stmt *del = nullptr, *ins = nullptr, *sel = nullptr;
    sqlite3_prepare_v2(lesson, "DELETE FROM quiz_data_new3", -1, &del, nullptr);
    sqlite3_prepare_v2(lesson,
                       "INSERT INTO quiz_data_new3 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1,
                       &ins, nullptr);
    sqlite3_prepare_v2(content, select.c_str(), -1, &sel, nullptr);
    if (!del || !ins || !sel) state.SkipWithError("cannot prepare");
    for (auto _ : state) {
        if (!del || !ins || !sel) break;
        sqlite3_exec(lesson, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_step(del);
        sqlite3_reset(del);
        while (sqlite3_step(sel) == SQLITE_ROW) {
            for (int i = 0; i < 17; ++i)
                sqlite3_bind_value(ins, i + 1, sqlite3_column_value(sel, i));
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_reset(sel);
        sqlite3_exec(lesson, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* s : {del, ins, sel})
        sqlite3_finalize(s);
    sqlite3_close_v2(lesson);
    sqlite3_close_v2(content);
}

BENCHMARK(BM_RecordsetCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawSqlCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowByRowSqlCopy)->Unit(benchmark::kMicrosecond);

const bool registered = (bench::ReportRatioForInformation("BM_RecordsetCopy", "BM_RawSqlCopy"),
                         bench::ReportRatioForInformation("BM_RowByRowSqlCopy", "BM_RawSqlCopy"),
                         bench::ReportRatio("BM_RecordsetCopy", "BM_RowByRowSqlCopy", 1.5), true);

} // namespace
