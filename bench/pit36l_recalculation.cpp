// Recalculation of a PIT-36L with PIT/B, PIT/ZG, PIT/O, PIT/BR, PIT/WOT,
// PIT/IP and PIT/DS, whole and after one edited amount.
// Run: build/bin/bench_pit36l_recalculation

#include "bench/support/bench_main.h"
#include "bench/support/calc_sets.h"

namespace {

using namespace davevo;
using namespace davevo::bench;

std::unique_ptr<ZestawObliczeniowy> zestawPIT36L()
{
    const QString tekst = WartosciScenariusza("pit36l_business_attachments.values.tsv");
    // The first line is the set's command: "# calc ARGUMENTS".
    const QString polecenie = tekst.section(QLatin1Char('\n'), 0, 0).mid(QStringLiteral("# calc ").size());
    return ObliczonyZestaw(polecenie, tekst);
}

void FullRecalculationPIT36L(benchmark::State& state)
{
    PelnePrzeliczenie(state, zestawPIT36L().get());
}
BENCHMARK(FullRecalculationPIT36L)->Unit(benchmark::kMicrosecond);

// One amount typed on the return: the engine calculates the return with the
// cell, every attachment, and the return again, as after an edit on screen.
void OneCellEditPIT36L(benchmark::State& state)
{
    EdycjaKomorki(state, zestawPIT36L().get(), "PIT-36L", "kom_pit36L_ub_spol", 15000, 16000);
}
BENCHMARK(OneCellEditPIT36L)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
