// Recalculation of a whole declaration set (PIT-37 of a couple with PIT/O,
// PIT/D and PIT-2K) and the recalculation that follows one edited amount.
// Run: build/bin/bench_calc_recalculation

#include "bench/support/bench_main.h"
#include "bench/support/calc_sets.h"

namespace {

using namespace davevo;
using namespace davevo::bench;

std::unique_ptr<ZestawObliczeniowy> zestawPIT37()
{
    return ObliczonyZestaw(QStringLiteral("--form PIT-37 --spouse --attach PIT/O --attach PIT/D --attach PIT-2K"),
                           WartosciScenariusza("pit37_whole_set.values.tsv"));
}

void FullRecalculation(benchmark::State& state)
{
    PelnePrzeliczenie(state, zestawPIT37().get());
}
BENCHMARK(FullRecalculation)->Unit(benchmark::kMicrosecond);

// One amount typed on the PIT/O: the engine recalculates the attachment, the
// other attachments and the return, as the on-screen form does after an edit.
void OneCellEdit(benchmark::State& state)
{
    EdycjaKomorki(state, zestawPIT37().get(), "PIT/O", "kom_pitO_internet_podatnik", 100, 200);
}
BENCHMARK(OneCellEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
