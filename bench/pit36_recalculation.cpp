// Recalculation of a couple's PIT-36 with PIT/B, PIT/Z, PIT/ZG, PIT/O and
// PIT/D, whole and after one edited amount.
// Run: build/bin/bench_pit36_recalculation

#include "bench/support/bench_main.h"
#include "bench/support/calc_sets.h"

namespace {

using namespace davevo;
using namespace davevo::bench;

std::unique_ptr<ZestawObliczeniowy> zestawPIT36()
{
    return ObliczonyZestaw(QStringLiteral("--form PIT-36 --spouse --attach PIT/B --attach PIT/Z --attach PIT/ZG "
                                          "--attach PIT/ZG:M --attach PIT/O --attach PIT/D"),
                           WartosciScenariusza("pit36_joint_business.values.tsv"));
}

void FullRecalculationPIT36(benchmark::State& state)
{
    PelnePrzeliczenie(state, zestawPIT36().get());
}
BENCHMARK(FullRecalculationPIT36)->Unit(benchmark::kMicrosecond);

// One amount typed on the return: the engine calculates the return with the
// cell, every attachment, and the return again, as after an edit on screen.
void OneCellEditPIT36(benchmark::State& state)
{
    EdycjaKomorki(state, zestawPIT36().get(), "PIT-36", "kom_pit36_doch_przych_praca_malz", 60000, 61000);
}
BENCHMARK(OneCellEditPIT36)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
