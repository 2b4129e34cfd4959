// Start-up with a full-size dictionary against start-up with an empty one: the dictionary's
// record sets are opened for the whole run but never read, so its size must not matter.
#include "bench_main.h"

#include "harness/harness.h"
#include "platform/program.h"
#include "shell/startup.h"

#include <memory>

namespace {

std::unique_ptr<harness::Installation> MakeInstallation(int words) {
    harness::ResetRun();
    auto inst = std::make_unique<harness::Installation>();
    inst->MakeStandard();
    if (words > 0) {
        inst->Sql(inst->suiteMain() + QStringLiteral("/dicword.mdb"),
                  QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                                 "WHERE i < %1) "
                                 "INSERT INTO allword(word, korean) SELECT 'word' || i, '낱말' "
                                 "FROM n; INSERT INTO dicword SELECT * FROM allword;")
                      .arg(words));
    }
    return inst;
}

void Startup(benchmark::State& state, int words) {
    auto inst = MakeInstallation(words);
    for (auto _ : state) {
        harness::ResetRun();
        const int ended = plat::RunGuarded([] { Main(); });
        if (ended != -1) state.SkipWithError("start-up ended");
    }
    harness::ResetRun();
}

void BM_MainEmptyDictionary(benchmark::State& s) { Startup(s, 0); }
void BM_MainFullDictionary(benchmark::State& s) { Startup(s, 200000); }

BENCHMARK(BM_MainEmptyDictionary)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MainFullDictionary)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registered = (bench::ReportRatio("BM_MainFullDictionary", "BM_MainEmptyDictionary", 1.2), true);

} // namespace
