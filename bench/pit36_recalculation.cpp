// Recalculation of a couple's PIT-36 with PIT/B, PIT/Z, PIT/ZG, PIT/O and
// PIT/D, whole and after one edited amount.
// Run: build/bin/bench_pit36_recalculation

#include "bench/support/bench_main.h"
#include "calc/zestaw_obliczeniowy.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

using namespace davevo;

std::unique_ptr<ZestawObliczeniowy> zestawPIT36()
{
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    auto zestaw = std::make_unique<ZestawObliczeniowy>();
    zestaw->Zbuduj(ParsujOpisZestawu(QStringLiteral("--form PIT-36 --spouse --attach PIT/B --attach PIT/Z --attach PIT/ZG "
                                                    "--attach PIT/ZG:M --attach PIT/O --attach PIT/D")
                                         .split(QLatin1Char(' '))));
    QFile wartosci(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/calc/data/pit36_joint_business.values.tsv"));
    if (wartosci.open(QIODevice::ReadOnly))
        zestaw->UstawZTekstu(QString::fromUtf8(wartosci.readAll()), wartosci.fileName());
    zestaw->PrzeliczListe();
    return zestaw;
}

void FullRecalculationPIT36(benchmark::State& state)
{
    auto zestaw = zestawPIT36();
    for (auto _ : state)
        zestaw->PrzeliczListe();
}
BENCHMARK(FullRecalculationPIT36)->Unit(benchmark::kMicrosecond);

// One amount typed on the return: the engine calculates the return with the
// cell, every attachment, and the return again, as after an edit on screen.
void OneCellEditPIT36(benchmark::State& state)
{
    auto zestaw = zestawPIT36();
    TVXTReport* pit36 = zestaw->Raport(QStringLiteral("PIT-36"));
    TVXTCustomCell* przychod = pit36->GetCell(QStringLiteral("kom_pit36_doch_przych_praca_malz"));
    double kwota = 60000;
    for (auto _ : state) {
        kwota = kwota == 60000 ? 61000 : 60000;
        przychod->SetAsFloat(kwota);
        pit36->CalcData(przychod);
    }
}
BENCHMARK(OneCellEditPIT36)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
