/*
 * Builds the Qt application object the code under measurement expects, holding it in a unique_ptr
 * for the whole run, then gives argc and argv to Google Benchmark and runs the benchmarks it
 * selects.
 */
#include "bench/support/bench_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace davevo::bench {

int runBenchmarks(int argc, char** argv, Application application)
{
    std::unique_ptr<QCoreApplication> app;
    if (application == Application::Widgets) {
        // A platform the caller has already set is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace davevo::bench
