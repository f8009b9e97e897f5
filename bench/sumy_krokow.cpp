// One step's transfer in the guided method on a large joint set: a business
// card's sums (PIT-28, advances, PIT/B), the guided transfer of incomes and
// reliefs for both persons, and the set recalculated. Twenty business cards
// with their PIT/B, ten PIT-11 cards with their part G, seventeen children.

#include "bench/support/bench_main.h"
#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_combo.h"
#include "platform/shell/program_folder.h"
#include "wizard/frm_kreator.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/sumy_krokow.h"
#include "wizard/ulgi_zerowe.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace davevo;

namespace {

// A step not built yet: every control the sums read of it.
class KrokZastepczy final : public TwzfmKreatorKrok {
public:
    // With class names given, builds their rows. A null `nazwy` leaves a bare step.
    // Auto-exclusivity is switched off so each radio button can be set on its own.
    KrokZastepczy(const KontekstKroku& k, const NazwyKlasyKroku* nazwy) : TwzfmKreatorKrok(k)
    {
        if (nazwy)
            Zbuduj(WierszeKlasy(*nazwy));
        for (TSCRadioButton* r : findChildren<TSCRadioButton*>())
            r->setAutoExclusive(false);
    }
    QString GetNazwa() override { return Name(); }
};

// Gathers the frames read by the sums and by the zeroed cards. Each frame not built gets a factory
// registered under "T" plus its name, for example "fmX" → "TfmX", which creates a KrokZastepczy.
void ZastapNiezbudowane()
{
    std::vector<const char*> ramki;
    for (const NazwyKlasyKroku& k : KlasyCzytanePrzezSumy())
        ramki.push_back(k.ramka);
    for (const char* r : KlasyKartZerowanych())
        ramki.push_back(r);
    for (const char* r : ramki) {
        if (KrokZbudowany(r))
            continue;
        const QString ramka = QLatin1String(r);
        const NazwyKlasyKroku* nazwy = NazwyKlasy(ramka);
        KlasaKroku::Zarejestruj(QLatin1Char('T') + ramka, ramka, [nazwy](const KontekstKroku& k) -> TwzfmKreatorKrok* {
            return new KrokZastepczy(k, nazwy);
        });
    }
}

// Tries a float combo first and then a popup calculator. If the step has neither control, nothing
// is set.
void Ustaw(TwzfmKreatorKrok& k, const char* nazwa, double kwota)
{
    if (auto* c = k.Kontrolka<TVevavuComboFloat>(QLatin1String(nazwa)))
        c->SetValue(kwota);
    else if (auto* c = k.Kontrolka<TSCPopupCalculator>(QLatin1String(nazwa)))
        c->SetValue(kwota);
}

struct Zestaw {
    QTemporaryDir folder;
    TfrmKreator* okno = nullptr;
    TwzfmKreatorKrok* karta = nullptr;

    Zestaw()
    {
        // The program folder points at the temporary folder. Classes and steps are registered
        // before the window is created, so its steps can be built.
        ProgramFolder::set(folder.path());
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        ZastapNiezbudowane();
        okno = new TfrmKreator;
        OknoKreatoraListy = okno;
        okno->Dane().SetMetoda(kmKreator);
        okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
        TDeklaracjeLista& d = okno->Deklaracje();
        // The taxpayer's PIT-36 gets one PIT/B per business card, numbered from 0, and one PIT/O.
        // The spouse's PIT-28 and the taxpayer's PIT-38 are added beside it.
        const int pit36 = d.Add(dPIT36, tpPodatnik, okno->EkranObliczen());
        for (int i = 0; i < MaksKartDzialalnosci; ++i)
            d.AddAnnex(pit36, dPITB, tpPodatnik, okno->EkranObliczen(), i);
        d.AddAnnex(pit36, dPITO, tpPodatnik, okno->EkranObliczen(), 0);
        d.Add(dPIT28, tpMalzonek, okno->EkranObliczen());
        d.Add(dPIT38, tpPodatnik, okno->EkranObliczen());

        TKreatorLista& kroki = okno->Kroki();
        auto dodaj = [&](const char* ramka, TTypPodatnika osoba, TDeklaracja forma, int numer) -> TwzfmKreatorKrok& {
            return *kroki.GetFrame(kroki.Add(KlasaKroku::Ramka(QLatin1String(ramka)), osoba, forma, numer, -1));
        };
        using G = nazwy::DaneDotyczaceDzialalnGosp;
        for (int i = 0; i < MaksKartDzialalnosci; ++i) {
            TwzfmKreatorKrok& g = dodaj(G::ramka, tpPodatnik, dPIT36, i);
            // Card i gets revenue 10000+i, so card 3 gets 10003. `karta` keeps the first card.
            Ustaw(g, G::kom_pitB_dzial_przychod.nazwa, 10000 + i);
            Ustaw(g, G::kom_pit36_36L_podatek_art44_ust1_nalezna_jedna.nazwa, 100);
            if (!karta)
                karta = &g;
        }
        for (int i = 0; i < 10; ++i) {
            // Even i belongs to the taxpayer and odd i to the spouse, each numbered i/2. So i=5 is
            // the spouse's card 2, and each person gets cards 0 to 4, each with its part G step.
            TwzfmKreatorKrok& p = dodaj(nazwy::Pit11::ramka, i % 2 ? tpMalzonek : tpPodatnik, dNieznana, i / 2);
            for (const NazwaKontrolki& n : nazwy::Pit11::kPojedyncze)
                Ustaw(p, n.nazwa, 1000);
            TwzfmKreatorKrok& g = dodaj(nazwy::Pit11_czG::ramka, i % 2 ? tpMalzonek : tpPodatnik, dNieznana, i / 2);
            Ustaw(g, nazwy::Pit11_czG::kom_pit11_przy_praca_u26.nazwa, 2000);
        }
        for (int i = 0; i < 17; ++i)
            dodaj("fmKreatorKrok_InfODzieciach", tpNieznany, dPIT36, i);
        TwzfmKreatorKrok& s28 = dodaj(G::ramka, tpMalzonek, dPIT28, 0);
        Ustaw(s28, G::kom_pit28_przychod_85_125_najem.nazwa, 130000);
        for (const char* r : {nazwy::KwotyPrzychodow::ramka, nazwy::OdliczenieSkladekSpolecznych::ramka,
                              nazwy::OdliczenieSkladekZdrowotnych::ramka, nazwy::ZrodlaUlgOdliczen::ramka})
            dodaj(r, tpNieznany, dNieznana, 0);
        for (TTypPodatnika o : {tpPodatnik, tpMalzonek}) {
            dodaj(nazwy::KontrolaKosztowUP::ramka, o, dNieznana, 0);
            dodaj(nazwy::PrzychodyZwolnione::ramka, o, dPIT36, 0);
        }
    }
    ~Zestaw()
    {
        // The global is cleared before the window is deleted, so it never refers to a deleted
        // window.
        OknoKreatoraListy = nullptr;
        delete okno;
    }
};

// What a business card's transfer runs after its own cells, and the guided
// transfer of both persons.
void SumyKartyIPrzeniesienie(const TwzfmKreatorKrok& k)
{
    PrzepiszPrzychodyPit28Art17(k);
    PrzepiszPrzychodyPit28Zawieszenie(k);
    PrzepiszZaliczkiDzialalnosci(k);
    PrzepiszZaliczkiMiesieczneDzialalnosci(k);
    PrzepiszPitBZawieszenieZbycie(k);
    // The card's own sums run first, then the guided transfer for the taxpayer and then for the
    // spouse.
    PrzepiszPrzychodyIUlgi(k, tpPodatnik);
    PrzepiszPrzychodyIUlgi(k, tpMalzonek);
}

} // namespace

static void BusinessCardTransferOnALargeJointSet(benchmark::State& state)
{
    Zestaw z;
    // When SkipWithError is called before the loop, the loop does not run, so `karta` is never
    // dereferenced.
    if (!z.karta)
        state.SkipWithError("no business card");
    for (auto _ : state) {
        SumyKartyIPrzeniesienie(*z.karta);
        z.okno->PrzeliczListeDeklaracji();
    }
    // Reports how many steps the set holds.
    state.counters["steps"] = z.okno->Kroki().Count();
}
BENCHMARK(BusinessCardTransferOnALargeJointSet)->Unit(benchmark::kMillisecond);

// The sums and the guided transfer alone, without the recalculation.
static void SumsAndGuidedTransferAlone(benchmark::State& state)
{
    Zestaw z;
    if (!z.karta)
        state.SkipWithError("no business card");
    for (auto _ : state)
        SumyKartyIPrzeniesienie(*z.karta);
}
BENCHMARK(SumsAndGuidedTransferAlone)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
