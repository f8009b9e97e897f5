/*
 * Sums amounts entered on wizard step cards and writes the totals into cells of PIT-28, PIT-36,
 * PIT-36L, PIT-37, PIT-38 and PIT-39 reports and their PIT-B and PIT-O attachments. Each Przepisz
 * function walks the step list reachable from AKrok and filters cards by class, by return form
 * (Deklaracja) and by person. It accumulates amounts through Kwota or SumaMiesiecy, then finds the
 * target report through RaportOsoby or Zalacznik and writes with ZapiszKwote. A missing target
 * report means nothing is written for it. Functions that serve both PIT-36 and PIT-36L run one
 * pass per form, and each pass starts from zero sums. ZerujKartyZalezne zeroes the steps of a
 * class that a removed card belongs to.
 */
#include "wizard/sumy_krokow.h"

#include "forms/vxt_report.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"

#include <array>
#include <vector>

namespace davevo {

namespace {

using Gosp = nazwy::DaneDotyczaceDzialalnGosp;
using Spolka = nazwy::DaneDotyczaceSpolek;
using DzialyInd = nazwy::DaneDotyczaceDzialowIndywidualnych;
using DzialySp = nazwy::DaneDotyczaceDzialowSpolek;
using Kwoty = nazwy::KwotyPrzychodow;

using Miesiace = std::array<double, 12>;

// Each business card and partnership card, in list order, with its names.
template <class F>
void ZaKartamiDzialalnosci(const TwzfmKreatorKrok& krok, F f)
{
    // A lookup may return null when that class name has no registered class; that branch is then
    // skipped, and cards of that kind never reach f.
    const KlasaKroku* gosp = KlasaKroku::Ramka(QLatin1String(Gosp::ramka));
    const KlasaKroku* spolka = KlasaKroku::Ramka(QLatin1String(Spolka::ramka));
    TKreatorLista& lista = krok.Kroki();
    for (int i = 0; i < lista.Count(); ++i) {
        TwzfmKreatorKrok* k = lista.GetFrame(i);
        // Empty slots and steps without a class are skipped rather than passed on.
        if (!k || !k->Klasa())
            continue;
        // The business test runs first, so a card that passes both Jest tests is reported once, as
        // business. f receives a default-constructed names type, so inside a generic lambda
        // decltype(n) picks the matching control names at compile time.
        if (gosp && k->Klasa()->Jest(gosp))
            f(*k, Gosp{});
        else if (spolka && k->Klasa()->Jest(spolka))
            f(*k, Spolka{});
    }
}

// Each department card of both classes, in list order.
template <class F>
void ZaKartamiDzialow(const TwzfmKreatorKrok& krok, F f)
{
    // Either lookup may be null, which disables its branch just as in ZaKartamiDzialalnosci.
    const KlasaKroku* ind = KlasaKroku::Ramka(QLatin1String(DzialyInd::ramka));
    const KlasaKroku* sp = KlasaKroku::Ramka(QLatin1String(DzialySp::ramka));
    TKreatorLista& lista = krok.Kroki();
    for (int i = 0; i < lista.Count(); ++i) {
        TwzfmKreatorKrok* k = lista.GetFrame(i);
        if (!k || !k->Klasa())
            continue;
        // The individual department class is tested first, so a card matching both classes is
        // reported once.
        if (ind && k->Klasa()->Jest(ind))
            f(*k, DzialyInd{});
        else if (sp && k->Klasa()->Jest(sp))
            f(*k, DzialySp{});
    }
}

// The report of a pass: PIT-36 is the joint return of the taxpayer, PIT-36L
// each person's own.
TVXTReport* RaportPrzebiegu(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba)
{
    // Example: dPIT36 with osoba tpMalzonek still yields the taxpayer's report, while dPIT36L with
    // tpMalzonek yields the spouse's own.
    return RaportOsoby(krok, forma, forma == dPIT36 ? tpPodatnik : osoba);
}

// With a null report nothing is written, so callers need not check. Cells are named prefix plus
// month number: prefix "x_" gives "x_1" to "x_12", read from array indexes 0 to 11.
void ZapiszMiesiace(TVXTReport* raport, const char* przed, const Miesiace& kwoty)
{
    if (!raport)
        return;
    for (int m = 1; m <= 12; ++m)
        ZapiszKwote(*raport, QLatin1String(przed) + QString::number(m), kwoty[static_cast<std::size_t>(m - 1)]);
}

// An annual sum of both persons: on PIT-36 the taxpayer's cell and its
// "_malz" twin of the joint return, on PIT-36L each person's own return
// under the same cell.
void ZapiszRoczne(const TwzfmKreatorKrok& krok, TDeklaracja forma, double T, double S, const char* komorka36,
                  const char* komorka36L)
{
    // On PIT-36 both sums go into the one joint report: T under komorka36 and S under komorka36 +
    // "_malz". Only komorka36 is used on this path.
    if (forma == dPIT36) {
        if (TVXTReport* pit36 = RaportOsoby(krok, dPIT36, tpPodatnik)) {
            ZapiszKwote(*pit36, QLatin1String(komorka36), T);
            ZapiszKwote(*pit36, QLatin1String(komorka36) + QLatin1String("_malz"), S);
        }
        return;
    }
    // On PIT-36L each person's report is looked up separately, so a missing report skips only that
    // person's write.
    if (TVXTReport* p = RaportOsoby(krok, dPIT36L, tpPodatnik))
        ZapiszKwote(*p, QLatin1String(komorka36L), T);
    if (TVXTReport* p = RaportOsoby(krok, dPIT36L, tpMalzonek))
        ZapiszKwote(*p, QLatin1String(komorka36L), S);
}

// The host of the payer-statement sums and its form word.
struct Gospodarz {
    // Null when the taxpayer has neither a PIT-36 nor a PIT-37 report; each caller checks before
    // writing.
    TVXTReport* raport;
    // Inserted into cell names as "kom_" + slowo + suffix, so it must match the report's cell
    // prefix.
    QString slowo;
};
Gospodarz GospodarzSum(const TwzfmKreatorKrok& krok)
{
    // A PIT-36 report takes precedence when both exist; PIT-37 is only the fallback.
    if (TVXTReport* pit36 = RaportOsoby(krok, dPIT36, tpPodatnik))
        return {pit36, QStringLiteral("pit36")};
    return {RaportOsoby(krok, dPIT37, tpPodatnik), QStringLiteral("pit37")};
}

// The taxpayer comes first, so loops that break on an unselected spouse still handle the taxpayer.
constexpr TTypPodatnika kOsoby[] = {tpPodatnik, tpMalzonek};

} // namespace

// ---------------------------------------------------------------- business, farm and fixed assets

void PrzepiszPrzychodyPit28Zawieszenie(const TwzfmKreatorKrok& AKrok)
{
    // Uses the PIT-28 of the step's own person; cards of the other person are skipped in the
    // lambda below.
    TVXTReport* pit28 = RaportOsoby(AKrok, dPIT28, AKrok.TypPodatnika());
    if (!pit28)
        return;
    // Both totals are written even when zero, which overwrites any earlier value in those cells.
    double zawieszenie = 0, zbycie = 0;
    ZaKartamiDzialalnosci(AKrok, [&](const TwzfmKreatorKrok& k, auto n) {
        using N = decltype(n);
        if (k.TypPodatnika() != AKrok.TypPodatnika())
            return;
        // N is Gosp or Spolka, so the same member names resolve to the controls of each card type.
        zawieszenie += Kwota(k, N::kom_pit28_przy_w_okresie_zawieszenia);
        zbycie += Kwota(k, N::kom_pit28_przy_Z_odplatnego_zbycia);
    });
    ZapiszKwote(*pit28, QStringLiteral("kom_pit28_przy_w_okresie_zawieszenia"), zawieszenie);
    ZapiszKwote(*pit28, QStringLiteral("kom_pit28_przy_Z_odplatnego_zbycia"), zbycie);
}

void PrzepiszPrzychodyPit28Art17(const TwzfmKreatorKrok& AKrok)
{
    // As above, only the step's own person's PIT-28 and cards are involved.
    TVXTReport* pit28 = RaportOsoby(AKrok, dPIT28, AKrok.TypPodatnika());
    if (!pit28)
        return;
    // The partnership card has no 2% amount: its total stays 0.
    struct Stawka {
        const char* komorka;
        const NazwaKontrolki* kontrolka;
    };
    // Row order fixes the index into sumy. The first row has no control, so its cell is still
    // written and gets 0.
    const Stawka stawki[] = {
        {"kom_pit28_przychod_2_razem_art17", nullptr},
        {"kom_pit28_przychod_3_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_3},
        {"kom_pit28_przychod_55_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_55},
        {"kom_pit28_przychod_85_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_85},
        {"kom_pit28_przychod_10_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_10},
        {"kom_pit28_przychod_125_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_125},
        {"kom_pit28_przychod_15_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_15},
        {"kom_pit28_przychod_17_razem_art17", &Spolka::kom_pit28B_spolka_przychod_art17_17},
    };
    // Zero-initialised, one sum per row of stawki.
    std::vector<double> sumy(std::size(stawki));
    // Only partnership cards are read here; business cards add nothing to these totals.
    ZaKrokami(AKrok, Spolka::ramka, [&](TwzfmKreatorKrok& k) {
        if (k.TypPodatnika() != AKrok.TypPodatnika())
            return;
        for (std::size_t i = 0; i < std::size(stawki); ++i)
            if (stawki[i].kontrolka)
                sumy[i] += Kwota(k, *stawki[i].kontrolka);
    });
    for (std::size_t i = 0; i < std::size(stawki); ++i)
        ZapiszKwote(*pit28, QLatin1String(stawki[i].komorka), sumy[i]);
}

void PrzepiszPitBZawieszenieZbycie(const TwzfmKreatorKrok& AKrok)
{
    // Only cards of the step's own person are summed, for each of the two forms.
    const TTypPodatnika osoba = AKrok.TypPodatnika();
    // Each form gets fresh sums; a card counts only in the pass that matches its Deklaracja.
    for (TDeklaracja forma : {dPIT36, dPIT36L}) {
        // Paired by index with kontrolki below; both lists must keep the same order and five
        // entries, matching sumy.
        const char* const komorki[] = {"kom_pitB_zawieszone_przychody", "kom_pitB_zawieszone_koszty",
                                       "kom_pitB_zbycie_majatku_przychody", "kom_pitB_zbycie_majatku_koszty",
                                       "kom_pitB_nieodliczone_skladki"};
        std::array<double, 5> sumy{};
        ZaKartamiDzialalnosci(AKrok, [&](const TwzfmKreatorKrok& k, auto n) {
            using N = decltype(n);
            if (k.Deklaracja() != forma || k.TypPodatnika() != osoba)
                return;
            // Built per card because N differs between business and partnership cards.
            const NazwaKontrolki* kontrolki[] = {&N::kom_pitB_zawieszone_przychody, &N::kom_pitB_zawieszone_koszty,
                                                 &N::kom_pitB_zbycie_majatku_przychody,
                                                 &N::kom_pitB_zbycie_majatku_koszty, &N::kom_pitB_nieodliczone_skladki};
            for (std::size_t i = 0; i < sumy.size(); ++i)
                sumy[i] += Kwota(k, *kontrolki[i]);
        });
        // For PIT-36 the attachment hangs on the taxpayer's joint return, for PIT-36L on the
        // person's own; a missing attachment skips only this form.
        TVXTReport* pitB = Zalacznik(RaportPrzebiegu(AKrok, forma, osoba), dPITB, osoba, 0);
        if (!pitB)
            continue;
        for (std::size_t i = 0; i < sumy.size(); ++i)
            ZapiszKwote(*pitB, QLatin1String(komorki[i]), sumy[i]);
    }
}

void PrzepiszZaliczkiDzialalnosci(const TwzfmKreatorKrok& AKrok)
{
    // Both persons are summed in one pass, T for the taxpayer and S for the spouse, and written
    // through ZapiszRoczne.
    for (TDeklaracja forma : {dPIT36, dPIT36L}) {
        double T = 0, S = 0;
        ZaKartamiDzialalnosci(AKrok, [&](const TwzfmKreatorKrok& k, auto n) {
            using N = decltype(n);
            // Cards of any person other than the taxpayer or the spouse are ignored.
            if (k.Deklaracja() != forma || (k.TypPodatnika() != tpPodatnik && k.TypPodatnika() != tpMalzonek))
                return;
            // With the switch on, the year is the sum of the monthly due amounts; otherwise the
            // single monthly amount times 12, e.g. 250 gives 3000.
            const double roczna = Wlaczona(k, N::ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie)
                ? SumaMiesiecy(k, N::kom_pit36_36L_podatek_art44_ust1_nalezna)
                : 12 * Kwota(k, N::kom_pit36_36L_podatek_art44_ust1_nalezna_jedna);
            (k.TypPodatnika() == tpPodatnik ? T : S) += roczna;
        });
        // The PIT-36L cell name spells "pit36l" in lower case, unlike the form name.
        ZapiszRoczne(AKrok, forma, T, S, "kom_pit36_doch_dzialanosc_zaliczka", "kom_pit36l_doch_dzialanosc_zaliczka");
    }
}

void PrzepiszZaliczkiMiesieczneDzialalnosci(const TwzfmKreatorKrok& AKrok)
{
    // Read once; it only gates the spouse's art44 amounts in the PIT-36 pass.
    const bool malzonek = MalzonekWybrany(AKrok);
    const KlasaKroku* kwotyKlasa = KlasaKroku::Ramka(QLatin1String(Kwoty::ramka));
    for (TDeklaracja forma : {dPIT36, dPIT36L}) {
        // N for due and P for paid, T for the taxpayer and S for the spouse; all four reset for
        // each form.
        Miesiace NT{}, PT{}, NS{}, PS{};
        // Month names are indexed 1 to 12 and map onto array slots 0 to 11.
        auto dodaj = [](Miesiace& suma, const TwzfmKreatorKrok& k, const NazwyMiesiecy& n) {
            for (int m = 1; m <= 12; ++m)
                suma[static_cast<std::size_t>(m - 1)] += Kwota(k, n[m]);
        };
        // Adds the same amount to all twelve months, e.g. 100 adds 100 to each month and 1200 in
        // total.
        auto dodajJedna = [](Miesiace& suma, double kwota) {
            for (double& s : suma)
                s += kwota;
        };
        const KlasaKroku* gosp = KlasaKroku::Ramka(QLatin1String(Gosp::ramka));
        const KlasaKroku* spolka = KlasaKroku::Ramka(QLatin1String(Spolka::ramka));
        const KlasaKroku* dzialyInd = KlasaKroku::Ramka(QLatin1String(DzialyInd::ramka));
        const KlasaKroku* dzialySp = KlasaKroku::Ramka(QLatin1String(DzialySp::ramka));
        auto karta = [&](const TwzfmKreatorKrok& k, auto n) {
            using N = decltype(n);
            if (k.Deklaracja() != forma || (k.TypPodatnika() != tpPodatnik && k.TypPodatnika() != tpMalzonek))
                return;
            // Chosen once per card so that due and paid amounts go to the same person.
            Miesiace& N_ = k.TypPodatnika() == tpPodatnik ? NT : NS;
            Miesiace& P_ = k.TypPodatnika() == tpPodatnik ? PT : PS;
            // Due and paid amounts have separate switches, so a card may give monthly due figures
            // with a single paid figure, or the reverse.
            if (Wlaczona(k, N::ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie))
                dodaj(N_, k, N::kom_pit36_36L_podatek_art44_ust1_nalezna);
            else
                dodajJedna(N_, Kwota(k, N::kom_pit36_36L_podatek_art44_ust1_nalezna_jedna));
            if (Wlaczona(k, N::ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie))
                dodaj(P_, k, N::kom_pit36_36L_podatek_art44_ust1_zaplacona);
            else
                dodajJedna(P_, Kwota(k, N::kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna));
        };
        // Department cards always give twelve monthly figures; they have no single-amount option.
        auto dzial = [&](const TwzfmKreatorKrok& k, auto n) {
            using N = decltype(n);
            if (k.Deklaracja() != forma || (k.TypPodatnika() != tpPodatnik && k.TypPodatnika() != tpMalzonek))
                return;
            dodaj(k.TypPodatnika() == tpPodatnik ? NT : NS, k, N::kom_pitDS_dzial_zaliczka_nalezna);
            dodaj(k.TypPodatnika() == tpPodatnik ? PT : PS, k, N::kom_pitDS_dzial_zaliczka_zaplacona);
        };
        // The income amounts step is not filtered by form or person; its cells are chosen by forma
        // and by the _malz suffix.
        auto kwoty = [&](const TwzfmKreatorKrok& k) {
            if (forma == dPIT36) {
                // Panel visibility gates both the due and the paid department amounts for that
                // person.
                if (Widoczna(k, Kwoty::pan_pit36_doch_zaliczka_dzialy_nalezna)) {
                    dodaj(NT, k, Kwoty::kom_pit36_doch_zaliczka_dzialy_nalezna);
                    dodaj(PT, k, Kwoty::kom_pit36_doch_zaliczka_dzialy_zaplacona);
                }
                if (Widoczna(k, Kwoty::pan_pit36_doch_zaliczka_dzialy_nalezna_malz)) {
                    dodaj(NS, k, Kwoty::kom_pit36_doch_zaliczka_dzialy_nalezna_malz);
                    dodaj(PS, k, Kwoty::kom_pit36_doch_zaliczka_dzialy_zaplacona_malz);
                }
                // On PIT-36 the taxpayer's art44 amounts are added unconditionally and the
                // spouse's only when a spouse is selected; the PIT-36L pass adds none of these.
                dodaj(NT, k, Kwoty::kom_pit36_podatek_art44_ust1_nalezna);
                dodaj(PT, k, Kwoty::kom_pit36_podatek_art44_ust1_zaplacona);
                if (malzonek) {
                    dodaj(NS, k, Kwoty::kom_pit36_podatek_art44_ust1_nalezna_malz);
                    dodaj(PS, k, Kwoty::kom_pit36_podatek_art44_ust1_zaplacona_malz);
                }
            } else {
                if (Widoczna(k, Kwoty::pan_pit36L_doch_zaliczka_dzialy_nalezna)) {
                    dodaj(NT, k, Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna);
                    dodaj(PT, k, Kwoty::kom_pit36L_doch_zaliczka_dzialy_zaplacona);
                }
                if (Widoczna(k, Kwoty::pan_pit36L_doch_zaliczka_dzialy_nalezna_malz)) {
                    dodaj(NS, k, Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna_malz);
                    dodaj(PS, k, Kwoty::kom_pit36L_doch_zaliczka_dzialy_zaplacona_malz);
                }
            }
        };
        // One pass over the list; class tests run in order and the first match wins, so a step is
        // counted at most once.
        TKreatorLista& lista = AKrok.Kroki();
        for (int i = 0; i < lista.Count(); ++i) {
            TwzfmKreatorKrok* k = lista.GetFrame(i);
            if (!k || !k->Klasa())
                continue;
            const KlasaKroku* c = k->Klasa();
            if (gosp && c->Jest(gosp))
                karta(*k, Gosp{});
            else if (spolka && c->Jest(spolka))
                karta(*k, Spolka{});
            else if (dzialyInd && c->Jest(dzialyInd))
                dzial(*k, DzialyInd{});
            else if (dzialySp && c->Jest(dzialySp))
                dzial(*k, DzialySp{});
            else if (kwotyKlasa && c->Jest(kwotyKlasa))
                kwoty(*k);
        }
        // On PIT-36 all four series go into the taxpayer's joint report, with the spouse's under
        // the malzonek cell names.
        if (forma == dPIT36) {
            TVXTReport* pit36 = RaportOsoby(AKrok, dPIT36, tpPodatnik);
            ZapiszMiesiace(pit36, "kom_pit36_nalezne_zaliczki_podatnik_", NT);
            ZapiszMiesiace(pit36, "kom_pit36_zaplacona_zaliczka_podatnik_", PT);
            ZapiszMiesiace(pit36, "kom_pit36_nalezne_zaliczki_malzonek_", NS);
            ZapiszMiesiace(pit36, "kom_pit36_zaplacona_zaliczka_malzonek_", PS);
        } else {
            // Each person's own PIT-36L, under the taxpayer's cell names.
            TVXTReport* podatnik = RaportOsoby(AKrok, dPIT36L, tpPodatnik);
            ZapiszMiesiace(podatnik, "kom_pit36l_nalezne_zaliczki_podatnik_", NT);
            ZapiszMiesiace(podatnik, "kom_pit36l_zaplacona_zaliczka_podatnik_", PT);
            TVXTReport* malz = RaportOsoby(AKrok, dPIT36L, tpMalzonek);
            // If the spouse has no PIT-36L report, ZapiszMiesiace skips these writes.
            ZapiszMiesiace(malz, "kom_pit36l_nalezne_zaliczki_podatnik_", NS);
            ZapiszMiesiace(malz, "kom_pit36l_zaplacona_zaliczka_podatnik_", PS);
        }
    }
}

void PrzepiszZaliczkiRolne(const TwzfmKreatorKrok& AKrok)
{
    // Gates only the spouse's part of the income amounts step.
    const bool malzonek = MalzonekWybrany(AKrok);
    for (TDeklaracja forma : {dPIT36, dPIT36L}) {
        double T = 0, S = 0;
        ZaKartamiDzialow(AKrok, [&](const TwzfmKreatorKrok& k, auto n) {
            using N = decltype(n);
            // Department cards of persons other than the taxpayer or the spouse add nothing.
            if (k.Deklaracja() != forma)
                return;
            if (k.TypPodatnika() == tpPodatnik)
                T += SumaMiesiecy(k, N::kom_pitDS_dzial_zaliczka_nalezna);
            else if (k.TypPodatnika() == tpMalzonek)
                S += SumaMiesiecy(k, N::kom_pitDS_dzial_zaliczka_nalezna);
        });
        // The income amounts step is not tied to a person; the form picks the PIT-36 or PIT-36L
        // cells.
        ZaKrokami(AKrok, Kwoty::ramka, [&](TwzfmKreatorKrok& k) {
            const bool pit36 = forma == dPIT36;
            T += SumaMiesiecy(k, pit36 ? Kwoty::kom_pit36_doch_zaliczka_dzialy_nalezna
                                       : Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna);
            if (malzonek)
                S += SumaMiesiecy(k, pit36 ? Kwoty::kom_pit36_doch_zaliczka_dzialy_nalezna_malz
                                           : Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna_malz);
        });
        // Here the PIT-36L cell spells "pit36L", unlike the "pit36l" of the business advances.
        ZapiszRoczne(AKrok, forma, T, S, "kom_pit36_doch_zaliczka_rolna", "kom_pit36L_doch_zaliczka_rolna");
    }
}

void PrzepiszPodatekMiesiecznySrodkowTrwalych(const TwzfmKreatorKrok& AKrok)
{
    using Srodki = nazwy::InformacjeSrodkiTrwale;
    // Four passes: taxpayer then spouse, each over PIT-36 and PIT-36L.
    for (TTypPodatnika osoba : kOsoby)
        for (TDeklaracja forma : {dPIT36, dPIT36L}) {
            // On PIT-36L every person's own return uses "podatnik". On PIT-36 the spouse uses
            // "malzonek", e.g. spouse, PIT-36, m = 3 gives "kom_pit36_nalezny_podatek_malzonek_3".
            const QString slowoOsoby =
                osoba == tpPodatnik || forma == dPIT36L ? QStringLiteral("podatnik") : QStringLiteral("malzonek");
            const QString slowoFormy = forma == dPIT36 ? QStringLiteral("pit36") : QStringLiteral("pit36L");
            // For the spouse on PIT-36 this is the taxpayer's joint report, so the spouse's series
            // lands there under the malzonek names.
            TVXTReport* raport = RaportPrzebiegu(AKrok, forma, osoba);
            if (!raport)
                continue;
            Miesiace N{}, Z{};
            // Cards count only for their own form and person, so each card appears in exactly one
            // of the four passes.
            ZaKrokami(AKrok, Srodki::ramka, [&](TwzfmKreatorKrok& k) {
                if (k.Deklaracja() != forma || k.TypPodatnika() != osoba)
                    return;
                for (int m = 1; m <= 12; ++m) {
                    N[static_cast<std::size_t>(m - 1)] += Kwota(k, Srodki::kom_pit36_36L_nalezny_podatek[m]);
                    Z[static_cast<std::size_t>(m - 1)] += Kwota(k, Srodki::kom_pit36_36L_zaplacony_podatek[m]);
                }
            });
            for (int m = 1; m <= 12; ++m)
                ZapiszKwote(*raport,
                            QLatin1String("kom_") + slowoFormy + QLatin1String("_nalezny_podatek_") + slowoOsoby +
                                QLatin1Char('_') + QString::number(m),
                            N[static_cast<std::size_t>(m - 1)]);
            for (int m = 1; m <= 12; ++m)
                ZapiszKwote(*raport,
                            QLatin1String("kom_") + slowoFormy + QLatin1String("_zaplacony_podatek_") + slowoOsoby +
                                QLatin1Char('_') + QString::number(m),
                            Z[static_cast<std::size_t>(m - 1)]);
        }
}

// ---------------------------------------------------------------- payer statements, investments, reliefs

void PrzepiszZwrotSwiadczen(const TwzfmKreatorKrok& AKrok)
{
    using Emerytura = nazwy::Pit40A_11A;
    using Odliczenia = nazwy::OdliczeniaOdDochodu;
    // The attachment hangs on the host report; a null host presumably yields no attachment, and
    // then nothing is written.
    const Gospodarz g = GospodarzSum(AKrok);
    TVXTReport* pitO = Zalacznik(g.raport, dPITO, tpPodatnik, 0);
    if (!pitO)
        return;
    // The form is recovered from the host's word so that the deductions step matching that form is
    // used.
    const TDeklaracja formaGospodarza = g.slowo == QLatin1String("pit36") ? dPIT36 : dPIT37;
    // May be null; then only the Emerytura cards contribute.
    TwzfmKreatorKrok* odliczenia = KrokONazwie(AKrok, Odliczenia::ramka, tpNieznany, formaGospodarza);
    // Sums the person's Emerytura cards plus the given control of the deductions step, if one
    // exists.
    auto suma = [&](TTypPodatnika osoba, const NazwaKontrolki& zKroku) {
        double s = 0;
        ZaKrokami(AKrok, Emerytura::ramka, [&](TwzfmKreatorKrok& k) {
            if (k.TypPodatnika() == osoba)
                s += Kwota(k, Emerytura::kom_pit36_37_zwrot_art34_ust10_10b);
        });
        if (odliczenia)
            s += Kwota(*odliczenia, zKroku);
        return s;
    };
    ZapiszKwote(*pitO, QStringLiteral("kom_pitO_zwrot_swiadczen_podatnik"),
                suma(tpPodatnik, Odliczenia::kom_pitO_zwrot_swiadczen_podatnik));
    // The spouse's cell is written only when a spouse is selected.
    if (MalzonekWybrany(AKrok))
        ZapiszKwote(*pitO, QStringLiteral("kom_pitO_zwrot_swiadczen_malzonek"),
                    suma(tpMalzonek, Odliczenia::kom_pitO_zwrot_swiadczen_malzonek));
}

void PrzepiszDoliczenieDoPodatku(const TwzfmKreatorKrok& AKrok)
{
    using Emerytura = nazwy::Pit40A_11A;
    using Doliczenia = nazwy::DoliczeniaDoPodatkuRyczaltu;
    const Gospodarz g = GospodarzSum(AKrok);
    if (!g.raport)
        return;
    // Both persons' cards, whether or not the spouse is settled jointly.
    double suma = 0;
    ZaKrokami(AKrok, Emerytura::ramka, [&](TwzfmKreatorKrok& k) {
        suma += Kwota(k, Emerytura::kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy);
    });
    // Looked up without a person or form; if none is found, only the Emerytura amounts are
    // written.
    if (TwzfmKreatorKrok* d = KrokONazwie(AKrok, Doliczenia::ramka, tpNieznany, dNieznana))
        suma += Kwota(*d, Doliczenia::kom_pit36_37_doliczenie_do_podatku);
    // E.g. a PIT-37 host gives "kom_pit37_doliczenie_do_podatku".
    ZapiszKwote(*g.raport, QLatin1String("kom_") + g.slowo + QLatin1String("_doliczenie_do_podatku"), suma);
}

void PrzepiszEmerytury(const TwzfmKreatorKrok& AKrok)
{
    using Emerytura = nazwy::Pit40A_11A;
    const Gospodarz g = GospodarzSum(AKrok);
    if (!g.raport)
        return;
    for (TTypPodatnika osoba : kOsoby) {
        // The spouse is last in kOsoby, so break ends the loop after the taxpayer.
        if (osoba == tpMalzonek && !MalzonekWybrany(AKrok))
            break;
        double P = 0, Z = 0;
        ZaKrokami(AKrok, Emerytura::ramka, [&](TwzfmKreatorKrok& k) {
            if (k.TypPodatnika() != osoba)
                return;
            P += Kwota(k, Emerytura::kom_pit36_37_emerytury_przychod);
            // The two switches are independent; with both on, both advances are added to Z.
            if (Wlaczona(k, Emerytura::ster_czy_pit40A))
                Z += Kwota(k, Emerytura::kom_pit36_37_emerytury_zaliczka_art_34_ust_7);
            if (Wlaczona(k, Emerytura::ster_czy_pit11A))
                Z += Kwota(k, Emerytura::kom_pit36_37_emerytury_zaliczka);
        });
        // E.g. the spouse with a PIT-36 host gives "kom_pit36_doch_przych_emerytury_malz".
        const QString sufiks = osoba == tpPodatnik ? QString() : QStringLiteral("_malz");
        ZapiszKwote(*g.raport, QLatin1String("kom_") + g.slowo + QLatin1String("_doch_przych_emerytury") + sufiks, P);
        ZapiszKwote(*g.raport, QLatin1String("kom_") + g.slowo + QLatin1String("_doch_zaliczka_emerytury") + sufiks, Z);
    }
}

namespace {

// A PIT-38 cell of each person: the sum of what each step of the given
// classes adds for that person.
struct SkladnikPit38 {
    // Class name passed to ZaKrokami to choose the steps.
    const char* ramka;
    // Amount that one matching step contributes.
    std::function<double(const TwzfmKreatorKrok&)> kwota;
};

// Writes to each person's own PIT-38, skipping a person without one. The cell is written even when
// the sum is zero.
void PrzepiszPit38(const TwzfmKreatorKrok& AKrok, const char* komorka, std::initializer_list<SkladnikPit38> skladniki)
{
    for (TTypPodatnika osoba : kOsoby) {
        TVXTReport* pit38 = RaportOsoby(AKrok, dPIT38, osoba);
        if (!pit38)
            continue;
        double suma = 0;
        for (const SkladnikPit38& s : skladniki)
            ZaKrokami(AKrok, s.ramka, [&](TwzfmKreatorKrok& k) {
                if (k.TypPodatnika() == osoba)
                    suma += s.kwota(k);
            });
        ZapiszKwote(*pit38, QLatin1String(komorka), suma);
    }
}

// Plain sum of the listed controls; an empty list gives 0.
double Suma(const TwzfmKreatorKrok& k, std::span<const NazwaKontrolki> nazwy)
{
    double s = 0;
    for (const NazwaKontrolki& n : nazwy)
        s += Kwota(k, n);
    return s;
}

} // namespace

void PrzepiszPit38Pit8C(const TwzfmKreatorKrok& AKrok)
{
    using C = nazwy::Pit8C;
    // Income and cost are separate calls, each walking the steps again.
    PrzepiszPit38(AKrok, "kom_pit38_przy_pit8c", {{C::ramka, [](auto& k) { return Suma(k, C::kPrzychody); }}});
    PrzepiszPit38(AKrok, "kom_pit38_koszt_pit8c", {{C::ramka, [](auto& k) { return Suma(k, C::kKoszty); }}});
}

void PrzepiszPit38Inne(const TwzfmKreatorKrok& AKrok)
{
    using C = nazwy::Pit8C;
    using E = nazwy::Pit8C_czE;
    using Z = nazwy::KwotyDochZZagranicy;
    // Income draws on three step classes, cost below on two; the third income source has no cost
    // counterpart.
    PrzepiszPit38(AKrok, "kom_pit38_przy_inne",
                  {{C::ramka, [](auto& k) { return Kwota(k, C::kom_pit38_odplatne_zbycie_papierow_wartosciowych_przychod); }},
                   {E::ramka, [](auto& k) { return Kwota(k, E::przychod_razem); }},
                   {Z::ramka, [](auto& k) { return Kwota(k, Z::kom_pitZG_dochod_pit38); }}});
    PrzepiszPit38(AKrok, "kom_pit38_koszt_inne",
                  {{C::ramka, [](auto& k) { return Kwota(k, C::kom_pit38_odplatne_zbycie_papierow_wartosciowych_koszt); }},
                   {E::ramka, [](auto& k) { return Kwota(k, E::koszt_razem) + Kwota(k, E::koszt_inny_bez_zwolnien); }}});
}

void PrzepiszPit38SprzedazSpolek(const TwzfmKreatorKrok& AKrok)
{
    using E = nazwy::Pit8C_czE;
    // Both totals use the zwolnione amounts of the same step class.
    PrzepiszPit38(AKrok, "kom_pit38_przy_sprzedaz_spolek",
                  {{E::ramka, [](auto& k) { return Kwota(k, E::przychod_razem_zwolnione); }}});
    PrzepiszPit38(AKrok, "kom_pit38_koszt_sprzedaz_spolek",
                  {{E::ramka, [](auto& k) { return Kwota(k, E::koszt_razem_zwolnione) + Kwota(k, E::koszt_inny_zwolniony); }}});
}

void PrzepiszRentyZagraniczne(const TwzfmKreatorKrok& AKrok)
{
    using Z = nazwy::KwotyDochZZagranicy;
    using P11 = nazwy::Pit11;
    // Only a PIT-36 takes them: a PIT-37 host gets nothing.
    TVXTReport* pit36 = RaportOsoby(AKrok, dPIT36, tpPodatnik);
    if (!pit36)
        return;
    // The spouse is last in kOsoby, so break leaves only the taxpayer when no spouse is selected.
    for (TTypPodatnika osoba : kOsoby) {
        if (osoba == tpMalzonek && !MalzonekWybrany(AKrok))
            break;
        double suma = 0;
        ZaKrokami(AKrok, Z::ramka, [&](TwzfmKreatorKrok& k) {
            // A card counts only when ster_pitZG_podwojne_opodatkowanie is on.
            if (k.TypPodatnika() == osoba && Wlaczona(k, Z::ster_pitZG_podwojne_opodatkowanie))
                suma += Kwota(k, Z::kom_pitZG_emerytury_renty_dochod);
        });
        // PIT-11 amounts are added with no switch check.
        ZaKrokami(AKrok, P11::ramka, [&](TwzfmKreatorKrok& k) {
            if (k.TypPodatnika() == osoba)
                suma += Kwota(k, P11::kom_pit11_przy_emerytury);
        });
        // Both persons share the taxpayer's PIT-36, with the spouse under the _malz cell.
        ZapiszKwote(*pit36, osoba == tpPodatnik ? QStringLiteral("kom_pit36_renty_zagr_przychod")
                                                : QStringLiteral("kom_pit36_renty_zagr_przychod_malz"),
                    suma);
    }
}

void PrzepiszPrzychodPit39(const TwzfmKreatorKrok& AKrok)
{
    using Z = nazwy::KwotyDochZZagranicy;
    // Each person's own PIT-39 is used, and a person without one is skipped.
    for (TTypPodatnika osoba : kOsoby) {
        TVXTReport* pit39 = RaportOsoby(AKrok, dPIT39, osoba);
        if (!pit39)
            continue;
        double suma = 0;
        // The income amounts step is not tied to a person.
        ZaKrokami(AKrok, Kwoty::ramka, [&](TwzfmKreatorKrok& k) {
            suma += Kwota(k, osoba == tpPodatnik ? Kwoty::kom_pit39_przychod : Kwoty::kom_pit39_przychod_malz);
        });
        // Only cards of the current person count here.
        ZaKrokami(AKrok, Z::ramka, [&](TwzfmKreatorKrok& k) {
            if (k.TypPodatnika() == osoba)
                suma += Kwota(k, Z::kom_pitZG_dochod_pit39);
        });
        // Both persons' reports use the same cell name, since each is a separate return.
        ZapiszKwote(*pit39, QStringLiteral("kom_pit39_przychod"), suma);
    }
}

// ---------------------------------------------------------------- removal of a card

void ZerujKartyZalezne(const TwzfmKreatorKrok& AKarta)
{
    // Only the first class the card belongs to is handled; the return below ends the search.
    for (const char* ramka : KlasyKartZerowanych()) {
        const KlasaKroku* klasa = KlasaKroku::Ramka(QLatin1String(ramka));
        // An unregistered class name or a card without a class is skipped.
        if (!klasa || !AKarta.Klasa() || !AKarta.Klasa()->Jest(klasa))
            continue;
        // ZaKrokami, started from the card, calls Zeruj on each step of that class name.
        ZaKrokami(AKarta, ramka, [](TwzfmKreatorKrok& k) { k.Zeruj(); });
        return;
    }
}

} // namespace davevo
