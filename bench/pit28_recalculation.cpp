// Recalculation of a PIT-28 with two PIT-28/B copies, PIT/O and PIT/D, and
// the recalculation that follows one edited amount on the return.
// Run: build/bin/bench_pit28_recalculation

#include "bench/support/bench_main.h"
#include "bench/support/calc_sets.h"

namespace {

using namespace davevo;
using namespace davevo::bench;

const char* const Wartosci = R"(PIT-28	kom_pit28_przychod_3_wl_nazwisko	100000
PIT-28	kom_pit28_przychod_85_wl_nazwisko	40000
PIT-28	kom_pit28_przychod_85_najem	30000
PIT-28	kom_pit28_przychod_17_razem_art17	10000
PIT-28	kom_pit28_ulga_powrot_przychod	20000
PIT-28	kom_pit28_straty_lata_ub	2500
PIT-28	kom_pit28_skl_zdr	1700
PIT-28	kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1	1000
PIT-28	kom_pit28_kwota_wplaconego_ryczaltu	5000
PIT-28B	kom_pit28B_spolka_1_udzial	50
PIT-28B	kom_pit28B_spolka_1_przychod_3	80000
PIT-28B	kom_pit28B_spolka_1_przychod_85	100000
PIT-28B	kom_pit28B_spolka_2_udzial	25
PIT-28B	kom_pit28B_spolka_2_przychod_17	80000
PIT-28B:1	kom_pit28B_spolka_1_udzial	100
PIT-28B:1	kom_pit28B_spolka_1_przychod_55	20000
PIT/O	kom_pitO_internet_podatnik	760
PIT/O	kom_pitO_inne_pod_podatnik	300
PIT/D	kom_pitD_kwota_odsetek	1500
PIT/D	kom_pitD_kwota_odsetek_pit28	1500
)";

std::unique_ptr<ZestawObliczeniowy> zestawPIT28()
{
    return ObliczonyZestaw(
        QStringLiteral("--form PIT-28 --attach PIT-28B --attach PIT-28B:P:1 --attach PIT/O --attach PIT/D"),
        QString::fromUtf8(Wartosci));
}

void Pit28FullRecalculation(benchmark::State& state)
{
    PelnePrzeliczenie(state, zestawPIT28().get());
}
BENCHMARK(Pit28FullRecalculation)->Unit(benchmark::kMicrosecond);

// One amount typed on the return: the engine recalculates it, its
// attachments and it again, as the on-screen form does after an edit.
void Pit28OneCellEdit(benchmark::State& state)
{
    EdycjaKomorki(state, zestawPIT28().get(), "PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 100000, 100100);
}
BENCHMARK(Pit28OneCellEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
