#include "bench_main.h"

#include "harness/harness.h"
#include "platform/application.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Ratio {
    std::string name, baseline;
    double goal; // 0: no goal, for information
};
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> r;
    return r;
}

// Each repetition's time, by benchmark and repetition. The aggregates google benchmark adds
// are shown but not used: the ratios pair the repetitions themselves.
class Capture : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred) {
                auto& times = seconds[r.run_name.function_name];
                const auto i = static_cast<std::size_t>(std::max<std::int64_t>(r.repetition_index, 0));
                if (times.size() <= i) times.resize(i + 1, 0.0);
                times[i] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::vector<double>> seconds;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool AllMeasured(const std::vector<double>& v) {
    return !v.empty() && std::all_of(v.begin(), v.end(), [](double t) { return t > 0; });
}

void PrintRatio(const Ratio& r, const std::map<std::string, std::vector<double>>& seconds) {
    auto a = seconds.find(r.name), b = seconds.find(r.baseline);
    if (a == seconds.end() || b == seconds.end() || !AllMeasured(a->second) ||
        !AllMeasured(b->second)) {
        std::printf("ratio %s / %s: not measured\n", r.name.c_str(), r.baseline.c_str());
        return;
    }
    const double ratio = Median(a->second) / Median(b->second);
    // Repetition i of the case against repetition i of its baseline: how far one run can swing.
    double low = 0, high = 0;
    const std::size_t n = std::min(a->second.size(), b->second.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double q = a->second[i] / b->second[i];
        low = i == 0 ? q : std::min(low, q);
        high = i == 0 ? q : std::max(high, q);
    }
    if (r.goal <= 0) {
        std::printf("ratio %s / %s: %.2f (spread %.2f–%.2f, for information)\n", r.name.c_str(),
                    r.baseline.c_str(), ratio, low, high);
        return;
    }
    std::printf("ratio %s / %s: %.2f (spread %.2f–%.2f, goal <= %.2f) %s\n", r.name.c_str(),
                r.baseline.c_str(), ratio, low, high, r.goal, ratio <= r.goal ? "met" : "NOT MET");
}

} // namespace

void ReportRatio(const std::string& name, const std::string& baseline, double goal) {
    Ratios().push_back({name, baseline, goal});
}

void ReportRatioForInformation(const std::string& name, const std::string& baseline) {
    Ratios().push_back({name, baseline, 0});
}

} // namespace bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::Application app(argc, argv);
    harness::ResetRun();
    // One run on a loaded machine swings widely: by default every case runs nine times,
    // interleaved with the others, and the ratios compare medians. Flags given on the command
    // line come after these, so they win.
    static char repetitions[] = "--benchmark_repetitions=9";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], repetitions, interleave};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    bench::Capture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    for (const auto& r : bench::Ratios())
        bench::PrintRatio(r, capture.seconds);
    benchmark::Shutdown();
    return 0;
}
