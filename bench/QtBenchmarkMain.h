#pragma once
// The main function of a benchmark program that needs a Qt application (widgets,
// fonts), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#define QT_BENCHMARK_MAIN()                                           \
  int main(int argc, char** argv) {                                   \
    qputenv("QT_QPA_PLATFORM", "offscreen");                          \
    QApplication app(argc, argv);                                     \
    benchmark::Initialize(&argc, argv);                               \
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    benchmark::RunSpecifiedBenchmarks();                              \
    benchmark::Shutdown();                                            \
    return 0;                                                         \
  }
