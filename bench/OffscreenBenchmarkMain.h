#pragma once
// The main() of a benchmark program that needs widgets: an offscreen application
// around Google Benchmark's own run.
#include <benchmark/benchmark.h>

#include <QApplication>

#define TAMIRON_OFFSCREEN_BENCHMARK_MAIN()                            \
  int main(int argc, char** argv) {                                   \
    qputenv("QT_QPA_PLATFORM", "offscreen");                          \
    QApplication app(argc, argv);                                     \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
