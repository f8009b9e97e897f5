// The start a user waits for: database module on an existing file, options,
// main window with its pictures, and the version query (here against a server
// that cannot be reached), up to the message loop.

#include "bench/support/bench_main.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/fake_http_client.h"
#include "platform/shell/program_folder.h"
#include "shell/start_programu.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

static void StartToMessageLoop(benchmark::State& state)
{
    QTemporaryDir folder;
    davevo::ProgramFolder::set(folder.path());
    QFile opcje(folder.filePath(QStringLiteral("opcje.ini")));
    if (!opcje.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write opcje.ini");
    opcje.write(davevo::ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nhostKomunikacja=https://kom.example\r\n")));
    opcje.close();
    davevo::FakeHttpClient http;
    {
        // The first start creates the database file and fills the dictionaries.
        davevo::StartProgramu first(http);
        first.Uruchom();
    }
    for (auto _ : state) {
        davevo::StartProgramu start(http);
        benchmark::DoNotOptimize(start.Uruchom());
    }
}
BENCHMARK(StartToMessageLoop)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
