#pragma once
// The benchmarks' main: a headless application, google benchmark, and at the end the ratio of
// each measured case to its baseline.

#include <benchmark/benchmark.h>

#include <string>

namespace bench {
// Prints "ratio <name>/<baseline>: x" after the run.
void ReportRatio(const std::string& name, const std::string& baseline, double goal);
} // namespace bench
