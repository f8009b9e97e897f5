/*
 * Builds calculation sets and measures them. ObliczonyZestaw builds a set from a command line,
 * types the values in and calculates it once. The two measurement functions then work on that set,
 * each first checking through JestZestaw that it exists. WartosciScenariusza reads the values text
 * from the calculation tests' data folder.
 */
#include "bench/support/calc_sets.h"

#include <QFile>

namespace davevo::bench {

namespace {

bool JestZestaw(benchmark::State& state, const ZestawObliczeniowy* zestaw)
{
    if (!zestaw)
        state.SkipWithError("no scenario values");
    return zestaw != nullptr;
}

} // namespace

std::unique_ptr<ZestawObliczeniowy> ObliczonyZestaw(const QString& polecenie, const QString& wartosci)
{
    if (wartosci.isEmpty())
        return nullptr;
    // The options of a run without windows are set before the set is built, so both building and
    // the first calculation run under them.
    OpcjeDomyslne().wartosci = OpcjeBezOkien();
    auto zestaw = std::make_unique<ZestawObliczeniowy>();
    zestaw->Zbuduj(ParsujOpisZestawu(polecenie.split(QLatin1Char(' '), Qt::SkipEmptyParts)));
    zestaw->UstawZTekstu(wartosci, QStringLiteral("bench"));
    zestaw->PrzeliczListe();
    return zestaw;
}

QString WartosciScenariusza(const char* nazwa)
{
    QFile plik(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/calc/data/") + QLatin1String(nazwa));
    if (!plik.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(plik.readAll());
}

void PelnePrzeliczenie(benchmark::State& state, ZestawObliczeniowy* zestaw)
{
    if (!JestZestaw(state, zestaw))
        return;
    for (auto _ : state)
        zestaw->PrzeliczListe();
}

void EdycjaKomorki(benchmark::State& state, ZestawObliczeniowy* zestaw, const char* raport, const char* komorka, double a,
                   double b)
{
    if (!JestZestaw(state, zestaw))
        return;
    // The report and cell are looked up once, outside the timed loop, so only the edit and its
    // calculation are measured.
    TVXTReport* r = zestaw->Raport(QLatin1String(raport));
    TVXTCustomCell* cell = r->GetCell(QLatin1String(komorka));
    double kwota = a;
    for (auto _ : state) {
        // Switching between a and b makes every pass a real change. kwota starts at a, so the
        // passes type b, a, b, and so on.
        kwota = kwota == a ? b : a;
        cell->SetAsFloat(kwota);
        r->CalcData(cell);
    }
}

} // namespace davevo::bench
