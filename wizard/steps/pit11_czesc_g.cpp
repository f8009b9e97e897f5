/*
 * Builds the card for parts F and G of one PIT-11: other income and its total, the revenues exempt
 * under the 0% reliefs, and the health and union contributions the payer withheld. The seven
 * exempt amounts share LimitUlgZerowych. Leaving any of them calls PodzielLimit, which uses
 * PodzielLimitZwolnien to let the amount just left keep its value and cut the others in kZwolnione
 * order. PodzielLimit then refreshes the two relief totals and enables or disables the relief
 * radios. Prefilling reads global data under a prefix built from the person and the card number,
 * then shares every amount and sums the other income.
 */
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>
#include <array>

namespace davevo {

namespace {

// The common limit of the exempt revenues shared among the seven amounts of
// a card, the k-th (from 1) keeping its value first.
std::array<double, 7> PodzielLimitZwolnien(std::array<double, 7> kwoty, int k)
{
    // What is still free under the limit; it shrinks as each amount takes its part.
    double pozostalo = LimitUlgZerowych;
    double& biezaca = kwoty[k - 1];
    // The amount just left is capped by the whole limit, so it always keeps the most it can.
    biezaca = std::min(biezaca, pozostalo);
    pozostalo -= biezaca;
    // The others are visited in index order, skipping k-1. Were the limit 100 with amounts {60,
    // 50, 0, …} and k = 2, the second keeps 50, leaving 50, and the first is cut from 60 to 50.
    for (int i = 0; i < 7; ++i) {
        if (i == k - 1)
            continue;
        // The max turns a negative amount into 0, so it cannot add to what remains.
        kwoty[i] = std::max(0.0, std::min(kwoty[i], pozostalo));
        pozostalo -= kwoty[i];
    }
    return kwoty;
}

// Name prefixes: G for most controls, F for the three kind-of-income text fields, and GG for the
// total of the 152–154 reliefs. All three are undefined at the end of the file.
#define G "kre_Pit11_czG_"
#define F "kre_Pit11_czF_"
#define GG "kre_Pit11_kre_Pit11_czG_"

// Amount rows: the hint to the left of the amount.
#define WIERSZ(panel, nazwa, hint, top, h)                                                                         \
    {nazwa "_lab", kLabel, panel, hint, 16, top, 520, h, "wrap"},                                                  \
        {nazwa, kComboFloat, panel, "", 560, top, 150, 24, "dec=2"}
// The same for the amounts the relief gathering and the guided transfer read,
// named where those readers find them.
#define WIERSZ_N(panel, czlon, hint, top, h)                                                                       \
    {G "lab_" #czlon, kLabel, panel, hint, 16, top, 520, h, "wrap"},                                               \
        WierszKontrolki(nazwy::Pit11_czG::czlon, panel, "", 560, top, 150, 24, "dec=2")
// A total row: a bold caption and a read-only calculator in the amount column. nazwa must be a
// string literal, because "_lab" is pasted onto it.
#define RAZEM(panel, nazwa, hint, top, h)                                                                          \
    {nazwa "_lab", kLabel, panel, hint, 16, top, 520, h, "wrap;bold"},                                             \
        {nazwa, kCalculator, panel, "", 560, top, 150, 24, "dec=2;readonly"}

// Panels stack by their order field, 0 to 3. Part F's three free rows each pair a kind-of-income
// text field with its amount. The four relief radios sit under the 152–154 amounts.
const KontrolkaKroku kKontrolki[] = {
    // Part F: other income.
    {G "pan_czF", kPanel, "", "", 0, 0, 760, 218, "top;tab=0"},
    {G "lab_czF", kLabel, G "pan_czF", "Inne przychody", 16, 8, 520, 20, "bold"},
    WIERSZ(G "pan_czF", G "kom_pit36_37_przychod_zbiory", "Wynagrodzenie z tytułu umowy o pomocy przy zbiorach", 36,
           24),
    {F "kom_pit36_37_inne_przychod_rodzaj_1", kMaskEdit, G "pan_czF", "", 16, 68, 520, 24, ""},
    {G "kom_pit36_37_inne_przychod_1", kComboFloat, G "pan_czF", "", 560, 68, 150, 24, "dec=2"},
    {F "kom_pit36_37_inne_przychod_rodzaj_2", kMaskEdit, G "pan_czF", "", 16, 100, 520, 24, ""},
    {G "kom_pit36_37_inne_przychod_2", kComboFloat, G "pan_czF", "", 560, 100, 150, 24, "dec=2"},
    {F "kom_pit36_37_inne_przychod_rodzaj_3", kMaskEdit, G "pan_czF", "", 16, 132, 520, 24, ""},
    {G "kom_pit36_37_inne_przychod_3", kComboFloat, G "pan_czF", "", 560, 132, 150, 24, "dec=2"},
    {G "lab_pit36_37_inne_przychod_razem", kLabel, G "pan_czF", "Razem\r\nSuma kwot z poz.: 98, 100, 102 i 104.",
     16, 172, 520, 40, "wrap;bold"},
    WierszKontrolki(nazwy::Pit11_czG::kom_pit36_37_inne_przychod_razem, G "pan_czF", "", 560, 172, 150, 24,
                    "dec=2;readonly"),

    // Part G: revenues exempt under the four 0% reliefs.
    {G "pan_czG", kPanel, "", "", 0, 1, 760, 648, "top;tab=1"},
    {G "lab_czG", kLabel, G "pan_czG", "Przychody zwolnione od podatku", 16, 8, 520, 20, "bold"},
    {G "lab_stypendium", kLabel, G "pan_czG",
     "Przychody z tytułu stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy\r\nNależy wykazać kwotę "
     "stypendium, do wysokości limitu zwolnienia\r\n",
     16, 36, 700, 36, "wrap"},
    {G "lab_z_zagranicy", kLabel, G "pan_czG",
     "Przychody otrzymywane z zagranicy, o których mowa w art. 21 ust. 1 pkt 74 ustawy, \r\nmiędzy innymi renty "
     "inwalidzkie z tytułu inwalidztwa wojennego\r\n",
     16, 78, 700, 36, "wrap"},
    {G "lab_pomoc_zagraniczna", kLabel, G "pan_czG",
     "Przychody pochodzące ze środków bezzwrotnej pomocy zagranicznej, \r\no których mowa w art. 21 ust. 1 pkt 46 "
     "ustawy\r\n",
     16, 120, 700, 36, "wrap"},
    RAZEM(G "pan_czG", G "kom_pit11_przy_26l_razem",
          "Przychody ze stosunku pracy i stosunków pokrewnych, z umów zlecenia, \r\npraktyk absolwenckich lub staży "
          "uczniowskich oraz z zasiłków macierzyńskich, \r\no których mowa w art. 21 ust. 1 pkt 148 ustawy\r\n\r\n"
          "Należy wykazać kwot przychodu, do wysokości limitu zwolnienia\r\n",
          162, 84),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_praca_u26, "przychody ze stosunku pracy i stosunków pokrewnych\r\n", 252,
           24),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_umowy_u26, "przychody z umów zlecenia\r\n", 282, 24),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_umowy_praktyki,
           "przychody z tytułu praktyk absolwenckich lub staży uczniowskich\r\n", 312, 24),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_zas_macierzynskie, "przychody z zasiłków macierzyńskich\r\n", 342, 24),
    RAZEM(G "pan_czG", GG "kom_pit11_przy_nie_razem",
          "Przychody ze stosunku pracy i stosunków pokrewnych, z umów zlecenia oraz z zasiłków macierzyńskich, "
          "\r\no których mowa w art. 21 ust. 1 pkt 152-154 ustawy.\r\n \r\nNależy wykazać kwotę przychodu, do "
          "wysokości limitu zwolnienia\r\n",
          380, 84),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_praca_nie, "przychody ze stosunku pracy i stosunków pokrewnych\r\n", 470,
           24),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_umowy_nie, "przychody z umów zlecenia\r\n", 500, 24),
    WIERSZ_N(G "pan_czG", kom_pit11_przy_zas_macierzynskie_nie, "przychody z zasiłków macierzyńskich\r\n", 530,
           24),
    WierszKontrolki(nazwy::Pit11_czG::przy_nie_1, G "pan_czG", "art. 21 ust. 1 pkt 152 ustawy", 36, 562, 300, 22),
    WierszKontrolki(nazwy::Pit11_czG::przy_nie_2, G "pan_czG", "art. 21 ust. 1 pkt 153 ustawy", 36, 584, 300, 22),
    WierszKontrolki(nazwy::Pit11_czG::przy_nie_3, G "pan_czG", "art. 21 ust. 1 pkt 154 ustawy", 36, 606, 300, 22),
    WierszKontrolki(nazwy::Pit11_czG::przy_nie_brak, G "pan_czG", "brak", 360, 562, 200, 22),

    // Contributions and fees withheld by the payer.
    {G "pan_skladki", kPanel, "", "", 0, 2, 760, 112, "top;tab=2"},
    {G "lab_skladki", kLabel, G "pan_skladki", "Składki pobrane przez płatnika", 16, 8, 520, 20, "bold"},
    WIERSZ(G "pan_skladki", G "kom_skl_ub_zdr",
           " Składki na ubezpieczenie zdrowotne pobrane przez płatnika \r\ndo wysokości 9% podstawy jej wymiaru\r\n",
           34, 34),
    WIERSZ(G "pan_skladki", G "kom_pit11_skl_czlonkowskie",
           "Składki członkowskie na rzecz związków zawodowych pobrane przez płatnika, \r\npodlegające odliczeniu od "
           "dochodu, o których mowa w art. 26 ust. 1 pkt 2c ustawy\r\n",
           72, 34),

    {"kre_PrzychodyZwolnione_pan_imgwykrzyknik_2", kPanel, "", "", 0, 3, 760, 176, "top;tab=3"},
    {G "imgwykrzyknik_1", kButton, "kre_PrzychodyZwolnione_pan_imgwykrzyknik_2", "", 16, 10, 20, 20, ""},
    {G "lab_imgwykrzyknik_2", kLabel, "kre_PrzychodyZwolnione_pan_imgwykrzyknik_2",
     "Składki na ubezpieczenie zdrowotne od 2022r. nie podlegają odliczeniu od podatku, ani od dochodu dla "
     "rozliczających dochody na zasadach skali podatkowej. Należy jednak podać pełną kwotę zapłaconych składek "
     "zdrowotnych na potrzeby wyliczenia dodatkowego zwrotu z tytułu ulgi na dzieci, gdy nie wystarczy podatku do "
     "pełnego odliczenia. \r\n\r\nPrzychody zwolnione na podstawie art.21 ust. 148 (ulga dla młodych), ust. 152 "
     "(ulga na powrót), ust. 153 \r\n(ulga dla rodzin 4+) oraz ust. 154 (ulga dla pracujących seniorów) ustawy są "
     "limitowane i nie mogą w roku podatkowym przekroczyć kwoty 85 528. Limit ten przysługuje odrębnie podatnikowi "
     "i małżonkowi i dotyczy łącznej sumy przychodów, w tym również przychodów z pozarolniczej działalności "
     "gospodarczej, które korzystają ze zwolnienia i są wykazywane na odrębnych zeznaniach. ",
     44, 8, 690, 160, "wrap"},
};

#undef WIERSZ
#undef WIERSZ_N
#undef RAZEM

// The seven exempt amounts in share order.
const char* const kZwolnione[7] = {
    nazwy::Pit11_czG::kom_pit11_przy_praca_u26.nazwa,         nazwy::Pit11_czG::kom_pit11_przy_umowy_u26.nazwa,
    nazwy::Pit11_czG::kom_pit11_przy_umowy_praktyki.nazwa,    nazwy::Pit11_czG::kom_pit11_przy_zas_macierzynskie.nazwa,
    nazwy::Pit11_czG::kom_pit11_przy_praca_nie.nazwa,         nazwy::Pit11_czG::kom_pit11_przy_umowy_nie.nazwa,
    nazwy::Pit11_czG::kom_pit11_przy_zas_macierzynskie_nie.nazwa,
};

// Positions 98, 100, 102 and 104. Leaving any of them recomputes their sum in the read-only total.
const char* const kInnePrzychody[4] = {
    G "kom_pit36_37_przychod_zbiory",
    G "kom_pit36_37_inne_przychod_1",
    G "kom_pit36_37_inne_przychod_2",
    G "kom_pit36_37_inne_przychod_3",
};

// One radio per article point (152, 153, 154) plus "brak". Index 3 is both the default and the
// fallback of prefilling.
const char* const kRadiaUlg[4] = {nazwy::Pit11_czG::przy_nie_1.nazwa, nazwy::Pit11_czG::przy_nie_2.nazwa,
                                  nazwy::Pit11_czG::przy_nie_3.nazwa, nazwy::Pit11_czG::przy_nie_brak.nazwa};

// Prefilled values in their order: amounts as floats, the three kinds as texts.
struct WartoscPFR {
    // Key suffix in the global data; UstawPFR puts the card's prefix in front of it.
    const char* klucz;
    // Either a float amount or, for the three kinds of income, a text field.
    const char* kontrolka;
};

// The odd keys from P_99 to P_103 are the kinds of income and are read as text; all other keys are
// read as floats.
const WartoscPFR kWartosciPFR[] = {
    {"P_98", G "kom_pit36_37_przychod_zbiory"},
    {"P_99", F "kom_pit36_37_inne_przychod_rodzaj_1"},
    {"P_100", G "kom_pit36_37_inne_przychod_1"},
    {"P_101", F "kom_pit36_37_inne_przychod_rodzaj_2"},
    {"P_102", G "kom_pit36_37_inne_przychod_2"},
    {"P_103", F "kom_pit36_37_inne_przychod_rodzaj_3"},
    {"P_104", G "kom_pit36_37_inne_przychod_3"},
    {"P_110", G "kom_pit11_przy_praca_u26"},
    {"P_111", G "kom_pit11_przy_umowy_u26"},
    {"P_112", G "kom_pit11_przy_umowy_praktyki"},
    {"P_113", G "kom_pit11_przy_zas_macierzynskie"},
    {"P_115", G "kom_pit11_przy_praca_nie"},
    {"P_116", G "kom_pit11_przy_umowy_nie"},
    {"P_117", G "kom_pit11_przy_zas_macierzynskie_nie"},
    {"P_122", G "kom_skl_ub_zdr"},
    {"P_123", G "kom_pit11_skl_czlonkowskie"},
};

} // namespace

// Parts F and G of one PIT-11: other income, the revenues exempt under the
// four 0% reliefs within their common limit, and the contributions and fees
// the payer withheld. The card writes no cell: the relief gathering and the
// guided transfer read its amounts.
class TfmKreatorKrok_Pit11_czG final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_Pit11_czG(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // Builds the controls first, because every lookup below finds them by name.
        Zbuduj(kKontrolki);
        // The hints end with line breaks that would only push them off
        // their amounts.
        for (TSCLabel* l : findChildren<TSCLabel*>()) {
            QString tekst = l->text();
            // Only trailing whitespace is removed. "…ustawy\r\n" loses its final \r\n, but inner
            // line breaks stay.
            while (!tekst.isEmpty() && tekst.back().isSpace())
                tekst.chop(1);
            l->setText(tekst);
        }
        // The drop-down button of every float amount is hidden.
        for (TVevavuComboFloat* kwota : findChildren<TVevavuComboFloat*>())
            kwota->SetButtonVisible(false);
        // i + 1 because PodzielLimit counts from 1. Leaving the fifth amount, praca_nie, calls
        // PodzielLimit(5).
        for (int i = 0; i < 7; ++i)
            connect(Kwota(kZwolnione[i]), &TVevavuCombo::OnExitControl, this, [this, i] { PodzielLimit(i + 1); });
        for (const char* n : kInnePrzychody)
            connect(Kwota(n), &TVevavuCombo::OnExitControl, this, [this] { SumujInne(); });
    }

    QString GetNazwa() override
    {
        QString marker;
        // The marker appears only when a spouse is selected: "pod. " for the taxpayer, "małż. "
        // otherwise.
        if (CzyMalzonekWybrany(*this))
            marker = TypPodatnika() == tpPodatnik ? QStringLiteral("pod. ") : QStringLiteral("małż. ");
        // Card 0 has no number. Card 1 shows "(2)", because Numer counts from 0 and the title
        // counts from 1.
        if (Numer() <= 0)
            return (QStringLiteral("PIT-11 cz.F,G ") + marker).trimmed();
        // trimmed() removes the trailing space when the marker is empty.
        return (QStringLiteral("PIT-11 cz.F,G (") + QString::number(Numer() + 1) + QStringLiteral(") ") + marker)
            .trimmed();
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The three totals are computed, so they are disabled.
        for (const char* n : {G "kom_pit11_przy_26l_razem", GG "kom_pit11_przy_nie_razem",
                              G "kom_pit36_37_inne_przychod_razem"})
            K<TSCPopupCalculator>(QLatin1String(n))->setEnabled(false);
        // Brings the amounts within the limit and fills both relief totals and the radio state
        // from the loaded values.
        PodzielLimit(1);
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // A fresh card starts with "brak" chosen among the reliefs.
        K<TSCRadioButton>(QLatin1String(kRadiaUlg[3]))->SetChecked(true);
    }

    void UstawPFR() override
    {
        TwzfmKreatorKrok::UstawPFR();
        TKreatorDaneNode& g = Dane().Globalne();
        // For the spouse's first card this gives "pfr_PIT11_mal_0_", so P_98 is read from
        // "pfr_PIT11_mal_0_P_98".
        const QString prefiks = (TypPodatnika() == tpPodatnik ? QStringLiteral("pfr_PIT11_pod_")
                                                              : QStringLiteral("pfr_PIT11_mal_")) +
                                QString::number(Numer()) + QLatin1Char('_');
        auto klucz = [&](const char* p) { return prefiks + QLatin1String(p); };
        for (const WartoscPFR& w : kWartosciPFR) {
            // Kontrolka yields no float amount for the kind-of-income names, so those take the
            // stored text instead.
            if (auto* kwota = Kontrolka<TVevavuComboFloat>(QLatin1String(w.kontrolka)))
                kwota->SetValue(g.GetWartoscAsFloat(klucz(w.klucz)));
            else
                K<TSCMaskEdit>(QLatin1String(w.kontrolka))->SetText(g.GetWartoscAsString(klucz(w.klucz)));
        }
        // Walks from 2 down to 0, so the lowest flagged point wins. With P_119 and P_120 both set,
        // radio 1 (pkt 153) is chosen. With none set, "brak" stays.
        int radio = 3;
        for (int i = 2; i >= 0; --i)
            if (g.GetWartoscAsBoolean(klucz(i == 0 ? "P_118" : i == 1 ? "P_119" : "P_120")))
                radio = i;
        K<TSCRadioButton>(QLatin1String(kRadiaUlg[radio]))->SetChecked(true);
        // A second pass over the float amounts passes the same prefilled values to
        // SetRestrictedValue.
        for (const WartoscPFR& w : kWartosciPFR)
            if (auto* kwota = Kontrolka<TVevavuComboFloat>(QLatin1String(w.kontrolka)))
                kwota->SetRestrictedValue(g.GetWartoscAsFloat(klucz(w.klucz)));
        // Each call lets its amount keep its value. The last call, k = 7, decides the final
        // shares: the seventh amount is capped first and the others are cut in order.
        for (int k = 1; k <= 7; ++k)
            PodzielLimit(k);
        SumujInne();
    }

private:
    TVevavuComboFloat* Kwota(const char* nazwa) const { return K<TVevavuComboFloat>(QLatin1String(nazwa)); }

    // The amount just left keeps its value up to the limit; the others, in
    // share order, keep what still fits under it.
    void PodzielLimit(int k)
    {
        // Reads all seven amounts in kZwolnione order, so index k-1 is the one just left.
        std::array<double, 7> kwoty{};
        for (int i = 0; i < 7; ++i)
            kwoty[i] = Kwota(kZwolnione[i])->Value();
        kwoty = PodzielLimitZwolnien(kwoty, k);
        for (int i = 0; i < 7; ++i)
            Kwota(kZwolnione[i])->SetValue(kwoty[i]);
        // The first four are the pkt 148 relief for the young; the last three are the 152–154
        // reliefs.
        const double mlodzi = kwoty[0] + kwoty[1] + kwoty[2] + kwoty[3];
        const double pozostale = kwoty[4] + kwoty[5] + kwoty[6];
        K<TSCPopupCalculator>(QStringLiteral(G "kom_pit11_przy_26l_razem"))->SetValue(mlodzi);
        K<TSCPopupCalculator>(QStringLiteral(GG "kom_pit11_przy_nie_razem"))->SetValue(pozostale);
        // Which relief the amounts belong to matters only when there are
        // any; the choice is kept for when they come back.
        for (const char* r : kRadiaUlg)
            K<TSCRadioButton>(QLatin1String(r))->setEnabled(pozostale != 0);
    }

    void SumujInne()
    {
        // For example, 100 + 200 + 0 + 50 gives a total of 350.
        double suma = 0;
        for (const char* n : kInnePrzychody)
            suma += Kwota(n)->Value();
        K<TSCPopupCalculator>(QStringLiteral(G "kom_pit36_37_inne_przychod_razem"))->SetValue(suma);
    }
};

#undef G
#undef F
#undef GG

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_Pit11_czG)
