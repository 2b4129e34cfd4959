#include "bench_main.h"

#include "harness/harness.h"
#include "platform/application.h"

#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Ratio {
    std::string name, baseline;
    double goal;
};
std::vector<Ratio>& Ratios() {
    static std::vector<Ratio> r;
    return r;
}

class Capture : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred)
                seconds[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

} // namespace

void ReportRatio(const std::string& name, const std::string& baseline, double goal) {
    Ratios().push_back({name, baseline, goal});
}

} // namespace bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    plat::Application app(argc, argv);
    harness::ResetRun();
    benchmark::Initialize(&argc, argv);
    bench::Capture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    for (const auto& r : bench::Ratios()) {
        auto a = capture.seconds.find(r.name), b = capture.seconds.find(r.baseline);
        if (a == capture.seconds.end() || b == capture.seconds.end() || a->second <= 0 ||
            b->second <= 0) {
            std::printf("ratio %s / %s: not measured\n", r.name.c_str(), r.baseline.c_str());
            continue;
        }
        const double ratio = a->second / b->second;
        std::printf("ratio %s / %s: %.2f (goal <= %.2f) %s\n", r.name.c_str(), r.baseline.c_str(),
                    ratio, r.goal, ratio <= r.goal ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    return 0;
}
