// The wait after an answer on the taxpayer's income-source step of a full
// joint set (every source for both persons, ten PIT-11 forms each): the
// returns decided again, the road behind rebuilt by the controlling step,
// every step transferred and the set recalculated.

#include "bench/support/bench_main.h"
#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "platform/shell/program_folder.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace davevo;

namespace {

void zaznaczWszystko(TwzfmKreatorKrok* krok, bool malzonek)
{
    for (TSCCheckbox* box : krok->findChildren<TSCCheckbox*>())
        if (!box->objectName().contains(QLatin1String("_wymus")))
            box->SetChecked(true);
    krok->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(malzonek, QStringLiteral("ster_liczba_pit11")))->SetIntValue(10);
    krok->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(malzonek, QStringLiteral("ster_liczba_pit11A")))->SetIntValue(1);
    krok->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(malzonek, QStringLiteral("ster_liczba_pit8C_czFG")))->SetIntValue(1);
}

// The full joint road, gone through to its end.
struct Droga {
    QTemporaryDir folder;
    TfrmKreator* okno = nullptr;
    TwzfmKreatorKrok* podatnik = nullptr;
    TwzfmKreatorKrok* malzonek = nullptr;

    Droga()
    {
        ProgramFolder::set(folder.path());
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        okno = new TfrmKreator;
        OknoKreatoraListy = okno;
        okno->resize(1100, 680);
        okno->Dane().SetMetoda(kmKreator);
        okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
        TKreatorLista& kroki = okno->Kroki();
        kroki.Add(KlasaKroku::Ramka(QLatin1String(kRamkaZrodlaPrzychodow)), tpPodatnik, dNieznana, 0, -1);
        kroki.Start();
        podatnik = kroki.CurrentFrame();
        zaznaczWszystko(podatnik, false);
        kroki.Next();
        malzonek = kroki.CurrentFrame();
        zaznaczWszystko(malzonek, true);
        kroki.Next();
        while (kroki.CurrentIndex() < kroki.Count() - 1 && kroki.Next()) {
        }
    }
    ~Droga()
    {
        OknoKreatoraListy = nullptr;
        delete okno;
    }
    bool zbudowana() const { return okno->Kroki().Count() >= 90 && okno->Deklaracje().Count() == 9; }
};

} // namespace

static void RebuildRoadAfterAnIncomeSourceEdit(benchmark::State& state)
{
    Droga droga;
    TKreatorLista& kroki = droga.okno->Kroki();
    TwzfmKreatorKrok* podatnik = droga.podatnik;
    const int ile = kroki.Count();
    if (!droga.zbudowana())
        state.SkipWithError("the road was not built");
    auto* inne = podatnik->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_pit36_37_inne")));
    for (auto _ : state) {
        inne->SetChecked(!inne->Checked());
        kroki.UpdateKroki(0);
    }
    if (kroki.Count() != ile)
        state.SkipWithError("the rebuilt road differs");
    state.counters["steps"] = ile;
}
BENCHMARK(RebuildRoadAfterAnIncomeSourceEdit)->Unit(benchmark::kMillisecond);

// One update of the spouse's step: the nine returns kept, removed and added again.
static void SpouseStepUpdate(benchmark::State& state)
{
    Droga droga;
    if (!droga.zbudowana())
        state.SkipWithError("the road was not built");
    for (auto _ : state)
        droga.malzonek->Update();
}
BENCHMARK(SpouseStepUpdate)->Unit(benchmark::kMillisecond);

// One transfer of a step: the set's nine returns recalculated.
static void OneStepTransfer(benchmark::State& state)
{
    Droga droga;
    if (!droga.zbudowana())
        state.SkipWithError("the road was not built");
    for (auto _ : state)
        droga.podatnik->Przepisz();
}
BENCHMARK(OneStepTransfer)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
