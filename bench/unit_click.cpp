// A click on a unit row of the table of contents until the record's first form is shown and
// loaded (the context, the refill of its working tables from a full-size course, the hand-over),
// against handing over to an empty form alone. Goal: at most three times the empty form.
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
#include <QTest>

#include <memory>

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

harness::Installation& Course() {
    static std::unique_ptr<harness::Installation> inst = MakeCourse();
    return *inst;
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
    ClearStandInForms();
    harness::ResetRun();
}

void BM_HandOverToAnEmptyForm(benchmark::State& state) {
    SetUpRun(Course());
    for (auto _ : state) {
        g_loaded = false;
        plat::HandOver(MakeEmpty);
        WaitUntilLoaded();
        state.PauseTiming();
        plat::UnloadAllForms();
        state.ResumeTiming();
    }
    ClearStandInForms();
    harness::ResetRun();
}

BENCHMARK(BM_ClickOnAUnitRow)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_HandOverToAnEmptyForm)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registered =
    (bench::ReportRatio("BM_ClickOnAUnitRow", "BM_HandOverToAnEmptyForm", 3.0), true);

} // namespace
