// Recalculation of a whole declaration set (PIT-37 of a couple with PIT/O,
// PIT/D and PIT-2K) and the recalculation that follows one edited amount.
// Run: build/bin/bench_calc_recalculation

#include "bench/support/bench_main.h"
#include "calc/zestaw_obliczeniowy.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

using namespace davevo;

std::unique_ptr<ZestawObliczeniowy> zestawPIT37()
{
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    auto zestaw = std::make_unique<ZestawObliczeniowy>();
    zestaw->Zbuduj(ParsujOpisZestawu({QStringLiteral("--form"), QStringLiteral("PIT-37"), QStringLiteral("--spouse"),
                                      QStringLiteral("--attach"), QStringLiteral("PIT/O"), QStringLiteral("--attach"),
                                      QStringLiteral("PIT/D"), QStringLiteral("--attach"), QStringLiteral("PIT-2K")}));
    QFile wartosci(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/calc/data/pit37_whole_set.values.tsv"));
    if (wartosci.open(QIODevice::ReadOnly))
        zestaw->UstawZTekstu(QString::fromUtf8(wartosci.readAll()), wartosci.fileName());
    zestaw->PrzeliczListe();
    return zestaw;
}

void FullRecalculation(benchmark::State& state)
{
    auto zestaw = zestawPIT37();
    for (auto _ : state)
        zestaw->PrzeliczListe();
}
BENCHMARK(FullRecalculation)->Unit(benchmark::kMicrosecond);

// One amount typed on the PIT/O: the engine recalculates the attachment, the
// other attachments and the return, as the on-screen form does after an edit.
void OneCellEdit(benchmark::State& state)
{
    auto zestaw = zestawPIT37();
    TVXTReport* pitO = zestaw->Raport(QStringLiteral("PIT/O"));
    TVXTCustomCell* internet = pitO->GetCell(QStringLiteral("kom_pitO_internet_podatnik"));
    double kwota = 100;
    for (auto _ : state) {
        kwota = kwota == 100 ? 200 : 100;
        internet->SetAsFloat(kwota);
        pitO->CalcData(internet);
    }
}
BENCHMARK(OneCellEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
