/*
 * Times how long finding opcje.ini in the program folder takes, with the benchmarks run in a Core
 * application.
 */
#include "bench/support/bench_main.h"
#include "platform/shell/program_folder.h"

#include <benchmark/benchmark.h>


static void ProgramFolderLookup(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(davevo::ProgramFolder::file(QStringLiteral("opcje.ini")));
}
BENCHMARK(ProgramFolderLookup);

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv, davevo::bench::Application::Core);
}
