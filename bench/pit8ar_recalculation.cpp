// One edit on a full PIT-8AR: thirty-five flat-rate rows in each of twelve
// months typed, then one monthly amount changed as the on-screen form does
// (the engine recalculates the whole return after the edit).
// Run: build/bin/bench_pit8ar_recalculation

#include "bench/support/bench_main.h"
#include "calc/pit4r_calc.h"
#include "calc/zestaw_obliczeniowy.h"

#include <benchmark/benchmark.h>

namespace {

using namespace davevo;

void OneEditOnAFullPIT8AR(benchmark::State& state)
{
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    ZestawObliczeniowy zestaw;
    zestaw.Zbuduj(ParsujOpisZestawu({QStringLiteral("--form"), QStringLiteral("PIT-8AR")}));
    TVXTReport* r = zestaw.Raport(QStringLiteral("PIT-8AR"));
    int liczba = 0;
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("_%1").arg(m, 2, 10, QLatin1Char('0'));
        for (const char* w : RyczaltyPIT8AR) {
            r->GetCell(QStringLiteral("kom_pit8ar_") + QLatin1String(w) + mm)->SetAsFloat(10 + m);
            ++liczba;
        }
        for (const char* w : {"nagroda", "pomniejszenie", "odsetki"}) {
            if (r->CellExists(QStringLiteral("kom_pit8ar_") + QLatin1String(w) + mm)) {
                r->GetCell(QStringLiteral("kom_pit8ar_") + QLatin1String(w) + mm)->SetAsFloat(1);
                ++liczba;
            }
        }
    }
    zestaw.PrzeliczListe();
    TVXTCustomCell* komorka = r->GetCell(QStringLiteral("kom_pit8ar_dywidendy_06"));
    double kwota = 100;
    for (auto _ : state) {
        kwota = kwota == 100 ? 200 : 100;
        komorka->SetAsFloat(kwota);
        r->CalcData(komorka);
    }
    state.counters["typed_cells"] = liczba;
}
BENCHMARK(OneEditOnAFullPIT8AR)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
