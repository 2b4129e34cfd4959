#pragma once
// The benchmarks' main: a headless application, google benchmark with interleaved repetitions,
// and at the end the ratio of each measured case's median to its baseline's.

#include <benchmark/benchmark.h>

#include <string>

namespace bench {
// Prints "ratio <name> / <baseline>: x (spread lo–hi, goal <= g)" after the run: x the ratio of
// the medians, the spread that of the repetitions paired by number.
void ReportRatio(const std::string& name, const std::string& baseline, double goal);
// The same ratio, printed for information only: a figure to read beside the judged ones.
void ReportRatioForInformation(const std::string& name, const std::string& baseline);
} // namespace bench
