#include "platform/shell/program_folder.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

static void ProgramFolderLookup(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(davevo::ProgramFolder::file(QStringLiteral("opcje.ini")));
}
BENCHMARK(ProgramFolderLookup);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
