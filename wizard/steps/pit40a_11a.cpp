/*
 * Builds the card for one pension authority's annual statement, either PIT-40A or PIT-11A. The
 * version radios decide what is shown. Either choice shows the amounts panel, and only PIT-40A
 * adds the panel where the authority calculates the tax itself. Rozliczenie recomputes that
 * calculation whenever a pension, advance or refund amount is left. The four exempt maternity
 * amounts share LimitUlgZerowych through Podziel, and the amount just left keeps its value.
 * Prefilling sets the version from the stored kind, then fills the amounts, then recomputes the
 * settlement and the shares.
 */
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/look.h"
#include "forms/vevavu_combo.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <algorithm>
#include <array>

namespace davevo {

namespace {

// Name prefix of the card's controls.
#define P "kre_Pit40A_11A_"
// PD is the amounts panel and PG the PIT-40A part G panel. Both start hidden and WyborWersji shows
// them.
#define PD "fmKreatorKrok_Pit40A_11A_D"
#define PG "fmKreatorKrok_Pit40A_40A_G"

using N = nazwy::Pit40A_11A;

// The advance fields use dec=0 and the revenues dec=2. The three part G results are filled by
// Rozliczenie, not by the user.
const KontrolkaKroku kKontrolki[] = {
    {P "pan_wybor", kPanel, "", "", 0, 0, 760, 92, "top;tab=0"},
    {"kre_Koniec_lab_info1", kLabel, P "pan_wybor",
     "Aby wprowadzić dane z deklaracji PIT-40A/11A wybierz właściwą, w zależnosci którą posiadasz.", 16, 8, 720, 20,
     "bold"},
    WierszKontrolki(N::ster_czy_pit40A, P "pan_wybor", "posiadam deklarację w wersji PIT-40A", 24, 36, 400, 20, ""),
    WierszKontrolki(N::ster_czy_pit11A, P "pan_wybor", "posiadam deklarację w wersji PIT-11A", 24, 62, 400, 20, ""),

    {PD, kPanel, "", "", 0, 92, 760, 444, "top;tab=1;hidden"},
    {P "lab_przychod", kLabel, PD, "Przychód", 460, 6, 120, 20, "bold"},
    {P "lab_zaliczka", kLabel, PD, "Zaliczka", 600, 6, 120, 20, "bold"},
    {P "lab_emerytury", kLabel, PD, "Emerytury i renty (art. 34 ust. 7 ustawy)", 16, 32, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_emerytury_przychod, PD, "", 460, 30, 130, 24, "dec=2"),
    WierszKontrolki(N::kom_pit36_37_emerytury_zaliczka, PD, "", 600, 30, 130, 24, "dec=0"),
    {P "lab_macierzynskie_26lat", kLabel, PD, "Zasiłki macierzyńskie – podatnik do ukończenia 26 lat", 16, 62, 430,
     20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_26lat, PD, "", 460, 60, 130, 24, "dec=2"),
    WierszKontrolki(N::kom_pit36_37_zaliczki_macierzynskie_26lat, PD, "", 600, 60, 130, 24, "dec=0"),
    {P "lab_macierzynskie_senior", kLabel, PD,
     "Zasiłki macierzyńskie – kobieta po 60. lub mężczyzna po 65. roku życia", 16, 92, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_senior, PD, "", 460, 90, 130, 24, "dec=2"),
    WierszKontrolki(N::kom_pit36_37_zaliczki_macierzynskie_senior, PD, "", 600, 90, 130, 24, "dec=0"),
    {P "lab_macierzynskie_pozostale", kLabel, PD, "Pozostałe zasiłki macierzyńskie", 16, 122, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_pozostale, PD, "", 460, 120, 130, 24, "dec=2"),
    WierszKontrolki(N::kom_pit36_37_zaliczki_macierzynskie_pozostale, PD, "", 600, 120, 130, 24, "dec=0"),
    {P "lab_zasilki", kLabel, PD, "Zasiłki z ubezpieczenia społecznego inne niż macierzyńskie", 16, 152, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_zasilki_przychod, PD, "", 460, 150, 130, 24, "dec=2"),
    WierszKontrolki(N::kom_pit36_37_zasilki_zaliczka, PD, "", 600, 150, 130, 24, "dec=0"),
    {P "lab_zwolnione", kLabel, PD, "Zasiłki macierzyńskie zwolnione od podatku:", 16, 186, 600, 20, "bold"},
    {P "lab_26lat_zwol", kLabel, PD, "ulga dla młodych (art. 21 ust. 1 pkt 148 ustawy)", 16, 212, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_26lat_zwol, PD, "", 460, 210, 130, 24, "dec=2"),
    {P "lab_powrot_zwol", kLabel, PD, "ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)", 16, 242, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_powrot_zwol, PD, "", 460, 240, 130, 24, "dec=2"),
    {P "lab_dzieci_zwol", kLabel, PD, "ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)", 16, 272, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_dzieci_zwol, PD, "", 460, 270, 130, 24, "dec=2"),
    {P "lab_senior_zwol", kLabel, PD, "ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)", 16, 302, 430,
     20, ""},
    WierszKontrolki(N::kom_pit36_37_przych_macierzynskie_senior_zwol, PD, "", 460, 300, 130, 24, "dec=2"),
    {P "lab_zwrot", kLabel, PD,
     "Kwota zwrotu (odliczenia) z art. 34 ust. 10-10b ustawy nieuwzględniona przez organ rentowy", 16, 336, 430, 36,
     "wrap"},
    WierszKontrolki(N::kom_pit36_37_zwrot_art34_ust10_10b, PD, "", 460, 340, 130, 24, "dec=2"),
    {P "lab_zwrot_zdrowotnej", kLabel, PD,
     "Zwrot odliczonej składki na ubezpieczenie zdrowotne otrzymany od organu rentowego", 16, 376, 430, 36, "wrap"},
    WierszKontrolki(N::kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy, PD, "", 460, 380, 130, 24, "dec=2"),
    {P "lab_skladka_zdrowotna", kLabel, PD, "Składka na ubezpieczenie zdrowotne pobrana przez organ rentowy", 16, 414,
     430, 20, ""},
    {P "kom_pit36_37_skladka_zdrowotna_art27b", kComboFloat, PD, "", 460, 412, 130, 24, "dec=2"},

    {PG, kPanel, "", "", 0, 536, 760, 150, "top;tab=2;hidden"},
    {P "lab_czG", kLabel, PG, "Obliczenie podatku przez organ rentowy (PIT-40A część G)", 16, 6, 600, 20, "bold"},
    {P "lab_podstawa", kLabel, PG, "Podstawa obliczenia podatku", 16, 34, 430, 20, ""},
    {P "kom_pit36_37_podstawa_obliczenia_podatku", kComboFloat, PG, "", 460, 32, 130, 24, "dec=0"},
    {P "lab_podatek_nalezny", kLabel, PG, "Podatek należny", 16, 64, 430, 20, ""},
    {P "kom_pit36_37_podatek_nalezny", kComboFloat, PG, "", 460, 62, 130, 24, "dec=0"},
    {P "lab_do_zaplaty", kLabel, PG, "Kwota do zapłaty", 16, 94, 430, 20, ""},
    {P "ster_pit36_37_DO_ZAPLATY", kComboFloat, PG, "", 460, 92, 130, 24, "dec=0"},
    {P "lab_zaliczka_art_34_ust_7", kLabel, PG, "Zaliczka wraz z kwotą do zapłaty", 16, 124, 430, 20, ""},
    WierszKontrolki(N::kom_pit36_37_emerytury_zaliczka_art_34_ust_7, PG, "", 460, 122, 130, 24, "dec=0"),
};

// The amounts of the statement and the prefilled values that fill them.
struct KwotaPfr {
    // Name of the amount on the card.
    const char* kontrolka;
    // Key suffix added after the card's prefix in the global data.
    const char* pfr;
};
// UstawPFR walks this table twice: first to set the values, then to pass each resulting value to
// SetRestrictedValue.
const KwotaPfr kKwoty[] = {
    {P "kom_pit36_37_emerytury_przychod", "P_36"},
    {P "kom_pit36_37_emerytury_zaliczka", "P_37"},
    {"kom_pit36_37_przych_macierzynskie_26lat", "P_38"},
    {"kom_pit36_37_zaliczki_macierzynskie_26lat", "P_39"},
    {"kom_pit36_37_przych_macierzynskie_senior", "P_40"},
    {"kom_pit36_37_zaliczki_macierzynskie_senior", "P_41"},
    {"kom_pit36_37_przych_macierzynskie_pozostale", "P_42"},
    {"kom_pit36_37_zaliczki_macierzynskie_pozostale", "P_43"},
    {P "kom_pit36_37_zasilki_przychod", "P_44"},
    {P "kom_pit36_37_zasilki_zaliczka", "P_45"},
    {"kom_pit36_37_przych_macierzynskie_26lat_zwol", "P_46"},
    {"kom_pit36_37_przych_macierzynskie_powrot_zwol", "P_47"},
    {"kom_pit36_37_przych_macierzynskie_dzieci_zwol", "P_48"},
    {"kom_pit36_37_przych_macierzynskie_senior_zwol", "P_49"},
    {P "kom_pit36_37_zwrot_art34_ust10_10b", "P_51"},
    {P "kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy", "P_52"},
    {P "kom_pit36_37_skladka_zdrowotna_art27b", "P_53"},
};

// The exempt maternity amounts sharing the annual limit of the 0% reliefs:
// the young, the returning, parents of four or more, working seniors.
const std::array<const char*, 4> kZwolnione = {
    "kom_pit36_37_przych_macierzynskie_26lat_zwol",
    "kom_pit36_37_przych_macierzynskie_powrot_zwol",
    "kom_pit36_37_przych_macierzynskie_dzieci_zwol",
    "kom_pit36_37_przych_macierzynskie_senior_zwol",
};

// Leaving one of these recomputes the authority's settlement.
const char* const kRozliczenieZalezy[] = {
    P "kom_pit36_37_emerytury_przychod", P "kom_pit36_37_emerytury_zaliczka", P "kom_pit36_37_zwrot_art34_ust10_10b",
    P "kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy", P "kom_pit36_37_skladka_zdrowotna_art27b",
};

// Qt refuses to uncheck an auto-exclusive radio button while it is the checked one. Exclusivity is
// therefore switched off for the call and then restored.
void odznacz(TSCRadioButton* r)
{
    const bool wylaczne = r->autoExclusive();
    r->setAutoExclusive(false);
    r->SetChecked(false);
    r->setAutoExclusive(wylaczne);
}

// The four exempt amounts after the one just left (index k) took its part
// of the shared limit: the others are cut in order to what is left.
std::array<double, 4> PodzielLimitZwolnien(std::array<double, 4> a, int k, double limit)
{
    // Unlike the PIT-11 version, k counts from 0 here and the limit is passed in.
    a[k] = std::min(a[k], limit);
    double reszta = limit - a[k];
    for (int i = 0; i < 4; ++i) {
        if (i == k)
            continue;
        // Were the limit 100 with a = {30, 90, 0, 10} and k = 1, the second keeps 90, leaving 10.
        // The first is cut to 10 and the last to 0.
        a[i] = std::max(std::min(a[i], reszta), 0.0);
        reszta -= a[i];
    }
    return a;
}

} // namespace

// One annual statement of a pension authority (PIT-11A or PIT-40A) of one
// person; the sums of the statements read its amounts.
class TfmKreatorKrok_Pit40A_11A final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_Pit40A_11A(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        // Clicking either version radio shows or hides the panels.
        for (const char* n : {P "ster_czy_pit40A", P "ster_czy_pit11A"})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] { WyborWersji(); });
        // Leaving any amount that Rozliczenie reads recomputes the settlement.
        for (const char* n : kRozliczenieZalezy)
            connect(K<TVevavuComboFloat>(QLatin1String(n)), &TVevavuCombo::OnExitControl, this,
                    [this] { Rozliczenie(); });
        // i is the 0-based index that Podziel and PodzielLimitZwolnien expect.
        for (int i = 0; i < 4; ++i)
            connect(K<TVevavuComboFloat>(QLatin1String(kZwolnione[i])), &TVevavuCombo::OnExitControl, this,
                    [this, i] { Podziel(i); });
        // The delete button removes this card through UsunKarteZrodel, passing the counter key
        // "ster_liczba_pit11A".
        PrzyciskUsunKarte(*this, [this] { UsunKarteZrodel(*this, TypPodatnika(), "ster_liczba_pit11A"); });
    }

    QString GetNazwa() override
    {
        // With a spouse selected, the spouse's card is marked "małż. " and the taxpayer's "pod. ".
        // Otherwise there is no marker.
        const QString znacznik = CzyMalzonekWybrany(*this)
                                     ? (TypPodatnika() == tpMalzonek ? QStringLiteral("małż. ") : QStringLiteral("pod. "))
                                     : QString();
        // Card 0 has no number; card 1 shows "(2)".
        if (Numer() == 0)
            return (QStringLiteral("Przepisz PIT-40A/11A ") + znacznik).trimmed();
        return (QStringLiteral("Przepisz PIT-40A/11A (") + QString::number(Numer() + 1) + QStringLiteral(") ") + znacznik)
            .trimmed();
    }

    // The card counts as correct only once one of the two versions is chosen.
    bool GetIsCorrect() override { return Radio("ster_czy_pit40A")->Checked() || Radio("ster_czy_pit11A")->Checked(); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Both panels are hidden first. WyborWersji shows them again only if a version is already
        // checked.
        PokazKontrolke(*this, QStringLiteral(PD), false);
        PokazKontrolke(*this, QStringLiteral(PG), false);
        WyborWersji();
        // The total of advance and amount due is computed by Rozliczenie, so it is disabled.
        K<QWidget>(QStringLiteral(P "kom_pit36_37_emerytury_zaliczka_art_34_ust_7"))->setEnabled(false);
        Podziel(0);
        Rozliczenie();
    }

    void UstawPFR() override
    {
        TwzfmKreatorKrok::UstawPFR();
        TKreatorDaneNode& g = Dane().Globalne();
        // For the taxpayer's first card this gives "pfr_PIT11A_40A_pod_0_", and the kind is read
        // from "…_0_rodzaj".
        const QString przedrostek = (TypPodatnika() == tpMalzonek ? QStringLiteral("pfr_PIT11A_40A_mal_")
                                                                  : QStringLiteral("pfr_PIT11A_40A_pod_")) +
                                    QString::number(Numer()) + QLatin1Char('_');
        const QString rodzaj = g.GetWartoscAsString(przedrostek + QStringLiteral("rodzaj"));
        auto* r40 = Radio("ster_czy_pit40A");
        auto* r11 = Radio("ster_czy_pit11A");
        if (rodzaj == QLatin1String("PIT11A"))
            r11->SetChecked(true);
        else if (rodzaj == QLatin1String("PIT40A"))
            r40->SetChecked(true);
        else {
            // Any other stored kind, an empty one included, leaves neither version chosen.
            odznacz(r40);
            odznacz(r11);
        }
        // Run before the amounts are filled. If neither version is chosen it returns early and the
        // panels stay as they were.
        WyborWersji();
        for (const KwotaPfr& k : kKwoty)
            Kwota(k.kontrolka)->SetValue(g.GetWartoscAsFloat(przedrostek + QLatin1String(k.pfr)));
        // Runs only after every value is set, and passes each amount its own value.
        for (const KwotaPfr& k : kKwoty)
            Kwota(k.kontrolka)->SetRestrictedValue(Kwota(k.kontrolka)->Value());
        // The settlement reads the amounts, so it comes after they are filled. Podziel runs for
        // indexes 0 to 3, and the last call, for the seniors' amount, decides the final shares.
        Rozliczenie();
        for (int i = 0; i < 4; ++i)
            Podziel(i);
    }

    // The statements' sums: the pensions and the health refund added to the tax.
    void PrzepiszDoAktywnych() override
    {
        // The base transfer runs first, then the pensions and the amount added to the tax are
        // transferred from this card.
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        PrzepiszEmerytury(*this);
        PrzepiszDoliczenieDoPodatku(*this);
    }

private:
    TSCRadioButton* Radio(const char* reszta) const { return K<TSCRadioButton>(QStringLiteral(P) + QLatin1String(reszta)); }
    TVevavuComboFloat* Kwota(const char* nazwa) const { return K<TVevavuComboFloat>(QLatin1String(nazwa)); }

    void WyborWersji()
    {
        // If neither version is checked the panels are left unchanged. If one is, PD is shown and
        // PG follows the PIT-40A choice.
        const bool pit40A = Radio("ster_czy_pit40A")->Checked();
        if (!pit40A && !Radio("ster_czy_pit11A")->Checked())
            return;
        PokazKontrolke(*this, QStringLiteral(PD), true);
        PokazKontrolke(*this, QStringLiteral(PG), pit40A);
        // UporzadkujPanele runs after the visibility changes.
        UporzadkujPanele();
    }

    // The authority's own settlement of the pension (PIT-40A part G).
    void Rozliczenie()
    {
        const double przychod = Kwota(P "kom_pit36_37_emerytury_przychod")->Value();
        const double zaliczka = Kwota(P "kom_pit36_37_emerytury_zaliczka")->Value();
        const double zwrot = Kwota(P "kom_pit36_37_zwrot_art34_ust10_10b")->Value();
        // The base is revenue less the refund, never below zero. Revenue 50000 with a refund of
        // 1000 gives 49000.
        const double podstawa = Zaokraglij(0, std::max(przychod - zwrot, 0.0));
        const double podatek = Zaokraglij(0, std::max(PodatekWgSkali(podstawa), 0.0));
        // If PodatekWgSkali gives 3000 and the advance is 2500, the amount due is 500. It never
        // goes below zero, so an advance above the tax gives 0.
        const double doZaplaty = Zaokraglij(0, std::max(podatek - zaliczka, 0.0));
        const std::pair<const char*, double> wyniki[] = {
            {P "kom_pit36_37_podstawa_obliczenia_podatku", podstawa},
            {P "kom_pit36_37_podatek_nalezny", podatek},
            {P "ster_pit36_37_DO_ZAPLATY", doZaplaty},
        };
        // Each result is also passed to SetRestrictedValue, disabled and coloured, so the user
        // cannot edit it.
        for (const auto& [nazwa, wartosc] : wyniki) {
            TVevavuComboFloat* c = Kwota(nazwa);
            c->SetValue(wartosc);
            c->SetRestrictedValue(wartosc);
            c->setEnabled(false);
            c->SetColor(KolorWindows(14211288));
        }
        auto* kalkulator = K<TSCPopupCalculator>(QStringLiteral(P "kom_pit36_37_emerytury_zaliczka_art_34_ust_7"));
        // The calculator is enabled only while its value is set, then disabled again. In the
        // example above it shows 2500 + 500 = 3000.
        kalkulator->setEnabled(true);
        kalkulator->SetValue(zaliczka + doZaplaty);
        kalkulator->setEnabled(false);
    }

    // The exempt amount just left keeps its part of the shared limit.
    void Podziel(int k)
    {
        // Reads the four amounts in kZwolnione order, so k indexes the one just left.
        std::array<double, 4> a{};
        for (int i = 0; i < 4; ++i)
            a[i] = Kwota(kZwolnione[i])->Value();
        a = PodzielLimitZwolnien(a, k, LimitUlgZerowych);
        for (int i = 0; i < 4; ++i)
            Kwota(kZwolnione[i])->SetValue(a[i]);
    }
};

#undef P
#undef PD
#undef PG

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_Pit40A_11A)
