// Loading one record's working tables (300 content rows: questions, tips and drill words, and
// its words) from a full-size content database, against the same rows copied by SQLite alone
// with INSERT ... SELECT. Both open the files afresh each time, as every load does, and refill
// each table in a transaction of its own. The loader should cost at most twice as much.
#include "bench_main.h"

#include "demo_builder.h"
#include "harness/harness.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "shell/loaders.h"
#include "shell/module.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

// The loaded record's number; the other records' rows get 1000 to 1199 (i % 200 + 1000), so they
// can never match it.
constexpr int kRecord = 150;
// How many rows the loaded record owns in each table. Each total passed to rows() divides exactly
// by its count, which is what makes these counts come out exact: 4500 / 150 = 30, 1500 / 50 = 30,
// 4000 / 100 = 40, 4000 / 20 = 200.
constexpr int kQuestions = 150, kTips = 50, kDrillWords = 100, kWords = 20;

// In memory where the system offers it, so that the disk's flushes (the same for both) do not
// drown the difference being measured.
QString TempBase() {
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable()
               ? QStringLiteral("/dev/shm/parlino-bench-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/parlino-bench-XXXXXX");
}

// The temporary directory is removed when this object is destroyed. Data() holds it in a static,
// so the files last for the whole process and both cases share them.
struct Files {
    QTemporaryDir dir{TempBase()};
    QString program, lesson, content, words;
};

// Opens the file afresh for each call. sqlite3_exec runs every statement in the text in turn, so
// one call can hold several INSERTs separated by semicolons.
void Exec(const QString& file, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK)
        qFatal("%s", err ? err : "sqlite error");
    sqlite3_close_v2(db);
}

// About 10,000 content rows over 200 records; the loaded record's are spread among them.
const Files& Data() {
    // The lambda runs once, on the first call, and builds and fills the files. Every later call
    // returns the same files.
    static const std::unique_ptr<Files> f = [] {
        auto f = std::make_unique<Files>();
        // All three databases sit in one program folder. That folder is what BM_LoadRecordTables
        // points the loader at.
        f->program = f->dir.path() + QStringLiteral("/program");
        f->lesson = f->program + QStringLiteral("/parlo.mdb");
        f->content = f->program + QStringLiteral("/Parlo_Data.mdb");
        f->words = f->program + QStringLiteral("/testword_im.mdb");
        QString error;
        if (!build::BuildDatabase(f->lesson, {build::SchemaFile(QStringLiteral("parlo.sql"))},
                                  &error) ||
            !build::BuildDatabase(f->content, {build::SchemaFile(QStringLiteral("parlo_data.sql"))},
                                  &error) ||
            !build::BuildDatabase(f->words, {build::SchemaFile(QStringLiteral("testword_im.sql"))},
                                  &error))
            qFatal("%s", qPrintable(error));
        // Row i of a table belongs to the loaded record when i % step == 0, else to one of 200
        // others.
        auto rows = [](int total, int mine) {
            // Yields (i, r) for i from 0 to total - 1, with step = total / mine. For example,
            // rows(4500, 150) has step 30: i = 0, 30, …, 4470 gives r = 150, which is 150 rows; i
            // = 31 gives r = 31 % 200 + 1000 = 1031.
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n "
                                  "WHERE i < %1) ")
                       .arg(total - 1) +
                   QStringLiteral(
                       "SELECT i, CASE WHEN i % %1 = 0 THEN %2 ELSE i % 200 + 1000 END AS r FROM n")
                       .arg(total / mine)
                       .arg(kRecord);
        };
        // Questions get orderno i / 30 + 1, so the loaded record's rows (i = 0, 30, 60, …) number
        // 1, 2, 3, … in autono order.
        Exec(
            f->content,
            QStringLiteral(
                "INSERT INTO parlo1_quiz_data (topicno, recordno, orderno, orderno2, q1, q2, q3, "
                "q4, "
                "q5, q6, q7, a1, a2, correct, qtype, qnote, qlevel) SELECT 3, r, i / 30 + 1, 0, "
                "'She ___ to school every day.', 'go', 'goes', 'going', 'gone', NULL, '', 'goes', "
                "'', '', 'choice', 'present simple', 1 FROM (") +
                rows(4500, kQuestions) +
                QStringLiteral(");"
                               "INSERT INTO parlo1_gram_tip (topicno, recordno, tips) SELECT 3, r, "
                               "'3인칭 단수 주어 뒤에서 동사에 -s나 -es를 붙입니다.' FROM (") +
                rows(1500, kTips) +
                QStringLiteral(
                    ");"
                    "INSERT INTO parlo1_Basic_Data (topicno, recordno, orderno, word1, word2, "
                    "word3, "
                    "word4, note) SELECT 3, r, i / 40 + 1, 'watch', 'watches', '', '', '' FROM (") +
                rows(4000, kDrillWords) + QStringLiteral(");"));
        // The new words go into the lesson file, not the content file. The raw case reads them
        // from there through the attached lesson.
        Exec(f->lesson,
             QStringLiteral(
                 "INSERT INTO newword (recordno, word, korean, scode) SELECT r, 'word' || i, "
                 "'낱말', 'w' FROM (") +
                 rows(4000, kWords) + QStringLiteral(");"));
        return f;
    }();
    return *f;
}

// Each iteration runs the whole load under RunGuarded. Any result other than -1 is taken to mean
// the load ended the program.
void BM_LoadRecordTables(benchmark::State& state) {
    harness::ResetRun();
    plat::Where().programFolder = Data().program;
    Module().AppFolder = Data().program + QStringLiteral("\\");
    Module().Rec.CurRecordNo = kRecord;
    for (auto _ : state)
        if (plat::RunGuarded([] { LoadRecordTables(); }) != -1)
            state.SkipWithError("the load ended the program");
    // Checked after timing. word_book's count is not checked.
    plat::Database db = plat::Database::Open(Data().lesson);
    if (db.OpenRecordset(QStringLiteral("Select * from quiz_data_new3")).RecordCount() !=
            kQuestions ||
        db.OpenRecordset(QStringLiteral("Select * from gram_tip")).RecordCount() != kTips ||
        db.OpenRecordset(QStringLiteral("Select * from basic_data")).RecordCount() != kDrillWords)
        state.SkipWithError("wrong number of rows loaded");
    // Reset again so that the module state set above does not carry into the next case.
    harness::ResetRun();
}

void Run(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK)
        qFatal("%s\n%s", err, sql.c_str());
}

// Does the same work as the load, without the program's layers. It opens the words file and
// attaches the lesson to refill word_book, closes it, then opens the lesson and attaches the
// content for three refills. Each refill is a transaction of its own.
void BM_RawInsertSelect(benchmark::State& state) {
    const std::string lesson = Data().lesson.toStdString(), content = Data().content.toStdString(),
                      words = Data().words.toStdString(), r = std::to_string(kRecord);
    // Ends in ";", so the " COMMIT;" appended after it is a separate statement.
    const std::string ofRecord = " WHERE recordno=" + r + " ORDER BY autono;";
    for (auto _ : state) {
        sqlite3 *w = nullptr, *l = nullptr;
        sqlite3_open_v2(words.c_str(), &w, SQLITE_OPEN_READWRITE, nullptr);
        Run(w, "ATTACH '" + lesson + "' AS l");
        // Page takes recordno, just as recordno does.
        Run(w, "BEGIN IMMEDIATE; DELETE FROM main.word_book; INSERT INTO main.word_book (word, "
               "Page, korean, "
               "recordno, scode, orderno) SELECT word, recordno, korean, recordno, scode, 0 FROM "
               "l.newword "
               "WHERE recordno=" +
                   r + "; COMMIT;");
        // Closed before the lesson is opened, so each iteration pays every file's open and close.
        sqlite3_close_v2(w);
        sqlite3_open_v2(lesson.c_str(), &l, SQLITE_OPEN_READWRITE, nullptr);
        Run(l, "ATTACH '" + content + "' AS c");
        Run(l, "BEGIN IMMEDIATE; DELETE FROM main.quiz_data_new3; INSERT INTO main.quiz_data_new3 "
               "SELECT "
               "topicno, recordno, orderno, orderno2, q1, q2, q3, q4, q5, q6, q7, a1, a2, correct, "
               "qtype, qnote, "
               "qlevel FROM c.parlo1_quiz_data" +
                   ofRecord + " COMMIT;");
        Run(l, "BEGIN IMMEDIATE; DELETE FROM main.gram_tip; INSERT INTO main.gram_tip SELECT "
               "topicno, recordno, "
               "tips FROM c.parlo1_gram_tip" +
                   ofRecord + " COMMIT;");
        Run(l, "BEGIN IMMEDIATE; DELETE FROM main.basic_data; INSERT INTO main.basic_data SELECT "
               "topicno, "
               "recordno, orderno, word1, word2, word3, word4, note FROM c.parlo1_Basic_Data" +
                   ofRecord + " COMMIT;");
        sqlite3_close_v2(l);
    }
}

// Each repetition runs at least one second, with nine repetitions by default from the shared main.
BENCHMARK(BM_LoadRecordTables)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_RawInsertSelect)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The comma expression records the ratio during static initialisation, before main runs the
// benchmarks. The judged goal is 2.0.
const bool registered =
    (bench::ReportRatio("BM_LoadRecordTables", "BM_RawInsertSelect", 2.0), true);

} // namespace
