// Recalculation of a PIT-36L with PIT/B, PIT/ZG, PIT/O, PIT/BR, PIT/WOT,
// PIT/IP and PIT/DS, whole and after one edited amount.
// Run: build/bin/bench_pit36l_recalculation

#include "bench/support/bench_main.h"
#include "calc/zestaw_obliczeniowy.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

using namespace davevo;

std::unique_ptr<ZestawObliczeniowy> zestawPIT36L()
{
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    QFile wartosci(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/calc/data/pit36l_business_attachments.values.tsv"));
    if (!wartosci.open(QIODevice::ReadOnly))
        return nullptr;
    const QString tekst = QString::fromUtf8(wartosci.readAll());
    // The first line is the set's command: "# calc ARGUMENTS".
    const QString polecenie = tekst.section(QLatin1Char('\n'), 0, 0).mid(QStringLiteral("# calc ").size());
    auto zestaw = std::make_unique<ZestawObliczeniowy>();
    zestaw->Zbuduj(ParsujOpisZestawu(polecenie.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    zestaw->UstawZTekstu(tekst, wartosci.fileName());
    zestaw->PrzeliczListe();
    return zestaw;
}

void FullRecalculationPIT36L(benchmark::State& state)
{
    auto zestaw = zestawPIT36L();
    if (!zestaw) {
        state.SkipWithError("no scenario values");
        return;
    }
    for (auto _ : state)
        zestaw->PrzeliczListe();
}
BENCHMARK(FullRecalculationPIT36L)->Unit(benchmark::kMicrosecond);

// One amount typed on the return: the engine calculates the return with the
// cell, every attachment, and the return again, as after an edit on screen.
void OneCellEditPIT36L(benchmark::State& state)
{
    auto zestaw = zestawPIT36L();
    if (!zestaw) {
        state.SkipWithError("no scenario values");
        return;
    }
    TVXTReport* pit36l = zestaw->Raport(QStringLiteral("PIT-36L"));
    TVXTCustomCell* skladki = pit36l->GetCell(QStringLiteral("kom_pit36L_ub_spol"));
    double kwota = 15000;
    for (auto _ : state) {
        kwota = kwota == 15000 ? 16000 : 15000;
        skladki->SetAsFloat(kwota);
        pit36l->CalcData(skladki);
    }
}
BENCHMARK(OneCellEditPIT36L)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
