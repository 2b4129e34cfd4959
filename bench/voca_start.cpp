// The start of a record's vocabulary: a click on a unit row of 20 words until the word study
// shows its first word (the working tables refilled, the hand-over, the word list copied into
// testword, the program's dictionary opened), and the word study's loader alone against the
// same work done by SQLite directly (open the three files, empty testword, copy the words of 3
// to 16 letters in one transaction, read the list back). The loader should cost at most one
// and a half times the raw SQL. The page's one-second pause before its loader is design, not
// work: the benchmark runs the loader at once. Both sides run between the same untimed show
// and unload of the page, so that they start from the same state of the processor's caches.
#include "bench_main.h"

#include "demo_builder.h"
#include "demo_media.h"
#include "demo_pages_media.h"
#include "demo_voca_media.h"
#include "harness/harness.h"
#include "platform/forms.h"
#include "shell/frmTable.h"
#include "shell/loaders.h"
#include "shell/module.h"
#include "vocabulary/frmVoca2.h"
#include "vocabulary/vocabulary_forms.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <string>

namespace {

constexpr int kWords = 20;

// The demo course plan with record 1 holding 20 words, in memory where the system offers it
// so that the disk's flushes (the same for both sides) do not drown the difference.
harness::Installation& Course() {
    static std::unique_ptr<harness::Installation> inst = [] {
        if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
        harness::ResetRun();
        auto inst = std::make_unique<harness::Installation>();
        inst->MakeStandard();
        QString error;
        if (!build::WriteTableOfContentsPictures(inst->program(), &error) ||
            !build::WritePagePictures(inst->program(), &error) ||
            !build::WriteVocabularyPictures(inst->program(), &error))
            qFatal("%s", qPrintable(error));
        QFile plan(build::DataDir() + QStringLiteral("/demo/parlo.sql"));
        if (!plan.open(QIODevice::ReadOnly)) qFatal("no demo course plan");
        inst->Sql(inst->program() + QStringLiteral("/parlo.mdb"),
                  QString::fromUtf8(plan.readAll()) +
                      QStringLiteral(
                          "DELETE FROM newword WHERE recordno=1;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE "
                          "i < %1) INSERT INTO newword (recordno, word, korean, scode) SELECT 1, "
                          "'plural' || i, '복수형 ' || i, 'w' FROM n;"
                          "UPDATE tablework SET wordno=%1 WHERE recordno=1;")
                          .arg(kWords));
        return inst;
    }();
    return *inst;
}

void SetUpRun() {
    const harness::Installation& inst = Course();
    harness::ResetRun();
    GrammarModule& m = Module();
    m.AppFolder = inst.program() + QStringLiteral("\\");
    m.StudentNo = QStringLiteral("s1");
    m.ProgramCode = kProgramCode;
    m.StartDate = QDate(2026, 3, 2);
    m.VocaEnabled = QStringLiteral("YES");
    m.WordSoundFolder = QStringLiteral("D:\\A_Oakmere\\ABCSound\\");
    RegisterVocabularyForms();
}

template <class F> F* WaitFor() {
    for (;;) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<F*>(w); f && !f->IsUnloaded()) return f;
    }
}

frmTable* OpenTable() {
    plat::HandOverTo<frmTable>();
    for (;;) {
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<frmTable*>(w);
                t && !t->IsUnloaded() && !t->TimerGo->Enabled() && t->unitCount > 0)
                return t;
    }
}

bool ShowsFirstWord(const frmVoca2* page) {
    return page->lblTotal->Caption() == QString::number(kWords) &&
           page->lblDef2->Caption() == QStringLiteral("복수형 1");
}

void BM_ClickToFirstWord(benchmark::State& state) {
    SetUpRun();
    for (auto _ : state) {
        state.PauseTiming();
        frmTable* table = OpenTable();
        state.ResumeTiming();
        QTest::mouseClick(table->lblTitle[0], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        frmVoca2* page = WaitFor<frmVoca2>();
        page->TimerGo->Tick();
        state.PauseTiming();
        if (!ShowsFirstWord(page)) state.SkipWithError("the first word is not shown");
        plat::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    harness::ResetRun();
}

void BM_WordStudyLoader(benchmark::State& state) {
    SetUpRun();
    Module().Rec.CurRecordNo = 1;
    LoadRecordTables();
    for (auto _ : state) {
        state.PauseTiming();
        plat::HandOverTo<frmVoca2>();
        frmVoca2* page = WaitFor<frmVoca2>();
        state.ResumeTiming();
        page->TimerGo->Tick();
        state.PauseTiming();
        if (!ShowsFirstWord(page)) state.SkipWithError("the first word is not shown");
        plat::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    harness::ResetRun();
}

void Run(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) qFatal("%s\n%s", err, sql);
}

sqlite3* Open(const QString& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        qFatal("cannot open %s", qPrintable(file));
    return db;
}

void BM_RawSqlForTheLoader(benchmark::State& state) {
    SetUpRun();
    Module().Rec.CurRecordNo = 1;
    LoadRecordTables();
    const QString program = Course().program() + QLatin1Char('/');
    for (auto _ : state) {
        state.PauseTiming();
        plat::HandOverTo<frmVoca2>();
        WaitFor<frmVoca2>();
        plat::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        sqlite3* words = Open(program + QStringLiteral("testword_im.mdb"));
        sqlite3* dictionary = Open(program + QStringLiteral("dicword_K.mdb"));
        sqlite3_stmt* all = nullptr;
        sqlite3_prepare_v2(dictionary, "SELECT * FROM allword", -1, &all, nullptr);
        sqlite3_step(all);
        sqlite3_finalize(all);
        sqlite3* scratch = Open(program + QStringLiteral("testword_2013.mdb"));
        Run(scratch, "DELETE FROM testword");

        sqlite3_stmt* book = nullptr;
        sqlite3_stmt* add = nullptr;
        sqlite3_prepare_v2(words, "SELECT word, korean FROM word_book", -1, &book, nullptr);
        sqlite3_prepare_v2(scratch, "INSERT INTO testword (word, definition) VALUES (?, ?)", -1,
                           &add, nullptr);
        Run(scratch, "BEGIN IMMEDIATE");
        while (sqlite3_step(book) == SQLITE_ROW) {
            const int n = sqlite3_column_bytes(book, 0);
            if (n < 3 || n > 16 || sqlite3_column_bytes(book, 1) == 0) continue;
            sqlite3_bind_value(add, 1, sqlite3_column_value(book, 0));
            sqlite3_bind_value(add, 2, sqlite3_column_value(book, 1));
            sqlite3_step(add);
            sqlite3_reset(add);
        }
        Run(scratch, "COMMIT");
        sqlite3_finalize(add);
        sqlite3_finalize(book);
        sqlite3_close_v2(words);

        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(scratch, "SELECT * FROM testword", -1, &list, nullptr);
        int rows = 0;
        std::string first;
        while (sqlite3_step(list) == SQLITE_ROW)
            if (rows++ == 0)
                first = reinterpret_cast<const char*>(sqlite3_column_text(list, 1));
        sqlite3_finalize(list);
        benchmark::DoNotOptimize(first);
        if (rows != kWords) state.SkipWithError("wrong number of words");
        sqlite3_close_v2(scratch);
        sqlite3_close_v2(dictionary);
    }
    harness::ResetRun();
}

// Short runs: every case repeats nine times, and the untimed form shows around each timed
// step cost far more than the step itself.
BENCHMARK(BM_ClickToFirstWord)->Unit(benchmark::kMillisecond)->MinTime(0.2);
BENCHMARK(BM_WordStudyLoader)->Unit(benchmark::kMicrosecond)->MinTime(0.15);
BENCHMARK(BM_RawSqlForTheLoader)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

const bool registered =
    (bench::ReportRatio("BM_WordStudyLoader", "BM_RawSqlForTheLoader", 1.5), true);

} // namespace
