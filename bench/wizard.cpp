// The waits of the wizard a user feels: a saved set opened on the wizard
// window (read, steps rebuilt, every form loaded and calculated), and the
// rebuild of sixty steps after an early answer changed.

#include "bench/support/bench_main.h"
#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "platform/shell/program_folder.h"
#include "tools/support/wizard_examples.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/narzedzie_kreatora.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTextStream>

using namespace davevo;

namespace {

// A step with a panel of the usual controls, as every step is made.
const KontrolkaKroku kKontrolki[] = {
    {"kre_Bench_pan_1", kPanel, "", "", 0, 0, 760, 120, "top"},
    {"kre_Bench_lab_1", kLabel, "kre_Bench_pan_1", "Czy w 2025 r. uzyskałeś przychody?", 16, 10, 600, 20, "bold"},
    {"kre_Bench_ster_tak", kCheckbox, "kre_Bench_pan_1", "Tak", 16, 40, 200, 22, ""},
    {"kre_Bench_kom_kwota", kComboFloat, "kre_Bench_pan_1", "", 16, 70, 140, 24, "dec=2"},
    {"kre_Bench_ster_liczba", kComboInteger, "kre_Bench_pan_1", "", 180, 70, 80, 24, ""},
    {"kre_Bench_kom_tekst", kMaskEdit, "kre_Bench_pan_1", "", 280, 70, 200, 24, ""},
};

class TfmKreatorKrok_Bench final : public TwzfmKreatorKrok {
public:
    // The controls are built from kKontrolki in the constructor, so every instance of this step
    // has the same panel.
    explicit TfmKreatorKrok_Bench(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(kKontrolki); }
    QString GetNazwa() override { return QStringLiteral("Przychody"); }
};

// Registers the calculation classes, the wizard window and the bench step class. Both benchmarks
// call it after setting the program folder.
void zarejestruj()
{
    ZarejestrujKlasyObliczen();
    ZarejestrujTfrmKreator();
    KlasaKroku::Zarejestruj<TfmKreatorKrok_Bench>(QStringLiteral("TfmKreatorKrok_Bench"));
    // The seeds of an active-forms set; the form choice makes a PIT-37 with a PIT/O.
    tools::ZarejestrujKrokiAktywnych();
}

} // namespace

static void OpenSavedSet(benchmark::State& state)
{
    // Each benchmark gets its own temporary folder as the program folder. The folder is removed
    // when the function returns.
    QTemporaryDir folder;
    ProgramFolder::set(folder.path());
    zarejestruj();
    const QString plik = folder.filePath(QStringLiteral("zestaw.xml"));
    {
        TfrmKreator okno;
        OknoKreatoraListy = &okno;
        tools::PrzejdzDoWyboruDeklaracji(okno);
        okno.Kroki().CurrentFrame()->Przepisz();
        okno.actDalejExecute();
        okno.ZapiszListeDeklaracji();
        // Exactly one declaration must have been chosen and the export must succeed; otherwise the
        // benchmark is skipped.
        if (okno.Deklaracje().Count() != 1 || !okno.Dane().ExportDataToFile(plik))
            state.SkipWithError("cannot make the saved set");
        OknoKreatoraListy = nullptr;
    }
    for (auto _ : state) {
        QString wyjscie, bledy;
        QTextStream out(&wyjscie), err(&bledy);
        // Each pass runs the wizard command on the saved file with --steps, writing its output and
        // errors into strings. A non-zero result skips the benchmark with an error.
        if (KomendaKreatora({QStringLiteral("--data"), plik, QStringLiteral("--steps")}, out, err) != 0)
            state.SkipWithError("the saved set did not open");
        benchmark::DoNotOptimize(wyjscie);
    }
}
BENCHMARK(OpenSavedSet)->Unit(benchmark::kMillisecond);

static void RebuildSixtySteps(benchmark::State& state)
{
    QTemporaryDir folder;
    ProgramFolder::set(folder.path());
    zarejestruj();
    TfrmKreator okno;
    OknoKreatoraListy = &okno;
    okno.resize(1100, 680);
    okno.SetMetoda(kmKreator);
    TKreatorLista& kroki = okno.Kroki();
    const KlasaKroku* klasa = KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_Bench"));
    for (int i = 0; i < 60; ++i)
        kroki.Add(klasa, tpPodatnik, dNieznana, i, -1);
    kroki.Start();
    // Moves forward until the last step is current or Next refuses, so the timed rebuild starts
    // with the steps already walked through.
    while (kroki.CurrentIndex() < kroki.Count() - 1 && kroki.Next()) {
    }
    if (kroki.Count() < 60)
        state.SkipWithError("the steps were not made");
    // Each pass rebuilds the steps from index 0, as after the first answer changes.
    for (auto _ : state)
        kroki.UpdateKroki(0);
    OknoKreatoraListy = nullptr;
}
BENCHMARK(RebuildSixtySteps)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Uses the default Widgets application, since the wizard window is a widget.
    return davevo::bench::runBenchmarks(argc, argv);
}
