#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <algorithm>

namespace davevo {

namespace {

// ---------------------------------------------------------------- who may deduct

// The six panels of both steps: one per return and person that may take
// the contributions, in the order they stand on the step.
struct PanelSkladek {
    const char* forma;  // "pit36", "pit36L", "pit28": the part of the names
    TDeklaracja deklaracja;
    TTypPodatnika osoba;
    const char* tekst; // "PIT-36 - podatnika": the end of the panel's caption
};

const PanelSkladek kPaneleSkladek[] = {
    {"pit36", dPIT36, tpPodatnik, "PIT-36 - podatnika"},   {"pit36", dPIT36, tpMalzonek, "PIT-36 - małżonka"},
    {"pit36L", dPIT36L, tpPodatnik, "PIT-36L - podatnika"}, {"pit36L", dPIT36L, tpMalzonek, "PIT-36L - małżonka"},
    {"pit28", dPIT28, tpPodatnik, "PIT-28 - podatnika"},   {"pit28", dPIT28, tpMalzonek, "PIT-28 - małżonka"},
};

// A name of the step: prefix + kind + "_" + form + the value + "_malz" for the
// spouse ("kre_OdliczenieSkladekSpolecznych_kom_pit36L_ub_spol_malz").
QString NazwaSkladek(const char* prefiks, const char* rodzaj, const PanelSkladek& p, const char* wartosc)
{
    return QLatin1String(prefiks) + QLatin1String(rodzaj) + QLatin1Char('_') + QLatin1String(p.forma) +
           QLatin1String(wartosc) + (p.osoba == tpMalzonek ? QLatin1String("_malz") : QLatin1String(""));
}

// The PIT-36 panels need income that bears contributions on the joint
// return: business on the general rules, special agricultural production or
// income from abroad; PIT-36L and PIT-28 carry them by their nature.
bool CzyPanelSkladek(const TwzfmKreatorKrok& krok, const PanelSkladek& p)
{
    if (p.deklaracja != dPIT36)
        return JestZeznanie(krok, p.deklaracja, p.osoba);
    if (!JestZeznanie(krok, dPIT36, tpPodatnik))
        return false;
    if (p.osoba == tpMalzonek && !CzyMalzonekWybrany(krok))
        return false;
    const OdpowiedziZrodel o = OdczytajZrodla(KrokZrodel(krok, p.osoba));
    return o.ogolna || o.rolna || o.zagr;
}

// Hides the six panels, shows those that apply and captions their labels.
void PokazPaneleSkladek(TwzfmKreatorKrok& krok, const char* prefiks, const char* wartosc, const QString& wstep)
{
    for (const PanelSkladek& p : kPaneleSkladek)
        PokazKontrolke(krok, NazwaSkladek(prefiks, "pan", p, wartosc), false);
    for (const PanelSkladek& p : kPaneleSkladek) {
        if (!CzyPanelSkladek(krok, p))
            continue;
        PokazKontrolke(krok, NazwaSkladek(prefiks, "pan", p, wartosc), true);
        krok.K<TSCLabel>(NazwaSkladek(prefiks, "lab", p, wartosc))->setText(wstep + QString::fromUtf8(p.tekst));
    }
    krok.UporzadkujPanele();
}

// ---------------------------------------------------------------- social contributions

#define SP "kre_OdliczenieSkladekSpolecznych_"
// The panel and amount of one return and person are named where the readers
// of the contributions find them.
#define SP_PANEL(f, m, tab, link)                                                                                 \
    WierszKontrolki(nazwy::OdliczenieSkladekSpolecznych::pan_##f##_ub_spol##m, "", "", 0, 100 + tab, 760, 64,       \
                    "top;tab=" #tab),                                                                             \
        {SP "lab_" #f "_ub_spol" #m, kLabel, nazwy::OdliczenieSkladekSpolecznych::pan_##f##_ub_spol##m.nazwa, "",  \
         16, 8, 680, 20, "bold"},                                                                                  \
        {SP "lab_" #f "_ub_spol_kwota" #m, kLabel, nazwy::OdliczenieSkladekSpolecznych::pan_##f##_ub_spol##m.nazwa, \
         "Kwota składek:", 36, 38, 160, 20, ""},                                                                   \
        WierszKontrolki(nazwy::OdliczenieSkladekSpolecznych::kom_##f##_ub_spol##m,                                 \
                        nazwy::OdliczenieSkladekSpolecznych::pan_##f##_ub_spol##m.nazwa, "", 200, 36, 140, 24,     \
                        "dec=2"),                                                                                  \
        {SP "link_numer_" #link, kButton, nazwy::OdliczenieSkladekSpolecznych::pan_##f##_ub_spol##m.nazwa, "", 350, \
         38, 20, 20, "hint=/jak-rozliczyc-pit/ubezpieczenie-spoleczne"}

const KontrolkaKroku kSpoleczne[] = {
    {SP "pan_info", kPanel, "", "", 0, 0, 760, 64, "top;tab=0"},
    {SP "imgwykrzyknik_1", kButton, SP "pan_info", "", 16, 10, 20, 20, ""},
    {SP "lab_info", kLabel, SP "pan_info",
     "Składki społeczne od przychodów korzystających ze zwolnienia nie podlegają odliczeniu. Kwota składek "
     "zapłaconych będzie podlegała pomniejszeniu o tę ich część, która przypada na przychody zwolnione. ",
     44, 8, 690, 50, "wrap"},
    SP_PANEL(pit36, , 1, 1),
    SP_PANEL(pit36, _malz, 2, 2),
    SP_PANEL(pit36L, , 3, 3),
    SP_PANEL(pit36L, _malz, 4, 4),
    SP_PANEL(pit28, , 5, 5),
    SP_PANEL(pit28, _malz, 6, 6),
};

#undef SP_PANEL

// The caps of the forms mirrored into the amounts, and the cells the step
// itself writes (PIT-36 amounts reach the joint return through the guided
// transfer of incomes and reliefs).
struct KomorkaSkladek {
    PrzepisanieKomorki komorka;
    bool pisana;
};

const KomorkaSkladek kKomorkiSpoleczne[] = {
    {{SP "kom_pit36_ub_spol", dPIT36, tpPodatnik, "kom_pit36_ub_spol"}, false},
    {{SP "kom_pit36_ub_spol_malz", dPIT36, tpPodatnik, "kom_pit36_ub_spol_malz"}, false},
    {{SP "kom_pit36L_ub_spol", dPIT36L, tpPodatnik, "kom_pit36L_ub_spol"}, true},
    {{SP "kom_pit36L_ub_spol_malz", dPIT36L, tpMalzonek, "kom_pit36L_ub_spol"}, true},
    {{SP "kom_pit28_ub_spol", dPIT28, tpPodatnik, "kom_pit28_ub_spol"}, true},
    {{SP "kom_pit28_ub_spol_malz", dPIT28, tpMalzonek, "kom_pit28_ub_spol"}, true},
};

} // namespace

// The social contributions of every return and person that may deduct them.
class TfmKreatorKrok_OdliczenieSkladekSpolecznych final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdliczenieSkladekSpolecznych(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kSpoleczne);
        UstawAdresyLinkow(*this);
    }

    QString GetNazwa() override { return QStringLiteral("Składki na ubezpieczenie społeczne"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        PokazPaneleSkladek(*this, SP, "_ub_spol",
                           QStringLiteral("Podaj kwotę składek na ubezpieczenie społeczne dla "));
    }

    void CheckRestricted(QObject* ASender) override
    {
        TwzfmKreatorKrok::CheckRestricted(ASender);
        const bool malzonek = CzyMalzonekWybrany(*this);
        for (const KomorkaSkladek& k : kKomorkiSpoleczne)
            if (malzonek || QLatin1String(k.komorka.komorka) != QLatin1String("kom_pit36_ub_spol_malz"))
                OdczytajOgraniczenia(*this, std::span(&k.komorka, 1));
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const KomorkaSkladek& k : kKomorkiSpoleczne) {
            const QWidget* kwota = K<QWidget>(QLatin1String(k.komorka.kontrolka));
            if (k.pisana && !kwota->parentWidget()->isHidden())
                PrzepiszKontrolke(*this, kwota, k.komorka.forma, k.komorka.osoba, QLatin1String(k.komorka.komorka));
        }
    }
};

#undef SP

// ---------------------------------------------------------------- health contributions

namespace {

#define ZD "kre_OdliczenieSkladekZdrowotnych_"
#define ZD_PANEL_36(malz, tab)                                                                                     \
    {ZD "pan_pit36_ub_zdr" malz, kPanel, "", "", 0, 100 + tab, 760, 64, "top;tab=" #tab},                           \
        {ZD "lab_pit36_ub_zdr" malz, kLabel, ZD "pan_pit36_ub_zdr" malz, "", 16, 8, 680, 20, "bold"},               \
        {ZD "lab_pit36_ub_zdr_kwota" malz, kLabel, ZD "pan_pit36_ub_zdr" malz, "Kwota składek:", 36, 38, 380, 20,  \
         ""},                                                                                                      \
        {ZD "kom_pit36_ub_zdr" malz, kComboFloat, ZD "pan_pit36_ub_zdr" malz, "", 420, 36, 140, 24, "dec=2"}
// An entered amount and the result worked out of it; the result and its
// panel are named where the readers of the contributions find them.
#define ZD_PANEL_WYNIK(f, m, tab, wynik)                                                                          \
    WierszKontrolki(nazwy::OdliczenieSkladekZdrowotnych::pan_##f##_ub_zdr##m, "", "", 0, 100 + tab, 760, 92,        \
                    "top;tab=" #tab),                                                                             \
        {ZD "lab_" #f "_ub_zdr" #m, kLabel, nazwy::OdliczenieSkladekZdrowotnych::pan_##f##_ub_zdr##m.nazwa, "", 16, \
         8, 680, 20, "bold"},                                                                                      \
        {ZD "lab_" #f "_ub_zdr_kwota" #m, kLabel, nazwy::OdliczenieSkladekZdrowotnych::pan_##f##_ub_zdr##m.nazwa,   \
         "Kwota zapłaconych składek:", 36, 38, 380, 20, ""},                                                       \
        {ZD "ster_" #f "_ub_zdr" #m, kComboFloat, nazwy::OdliczenieSkladekZdrowotnych::pan_##f##_ub_zdr##m.nazwa,   \
         "", 420, 36, 140, 24, "dec=2"},                                                                           \
        {wynik, kLabel, nazwy::OdliczenieSkladekZdrowotnych::pan_##f##_ub_zdr##m.nazwa,                            \
         "50% kwoty zapłaconych składek do odliczenia:", 36, 64, 380, 20, ""},                                     \
        WierszKontrolki(nazwy::OdliczenieSkladekZdrowotnych::kom_##f##_ub_zdr##m,                                  \
                        nazwy::OdliczenieSkladekZdrowotnych::pan_##f##_ub_zdr##m.nazwa, "", 420, 62, 140, 24,      \
                        "dec=2;readonly;disabled")

const KontrolkaKroku kZdrowotne[] = {
    {ZD "pan_info", kPanel, "", "", 0, 0, 760, 150, "top;tab=0"},
    {ZD "imgwykrzyknik_1", kButton, ZD "pan_info", "", 16, 10, 20, 20, ""},
    {ZD "lab_info", kLabel, ZD "pan_info",
     "Składki na ubezpieczenie zdrowotne nie podlegają odliczeniu od podatku, ani od dochodu dla rozliczających "
     "dochody na zasadach skali podatkowej. Odliczenie przysługuje wyłącznie w przypadku podatku liniowego, gdzie "
     "mogą one pomniejszyć dochód maksymalnie o kwotę 12 900 zł, a w przypadku rozliczenia ryczałtem "
     "ewidencjonowanymi przychód pomniejszyć może 50% zapłaconych składek zdrowotnych. \r\n\r\nNależy jednak podać "
     "pełną kwotę zapłaconych składek zdrowotnych ma potrzeby wyliczenia dodatkowego zwrotu z tytułu ulgi na "
     "dzieci, gdy nie wystarczy podatku do pełnego odliczenia.\r\nW przypadku rozliczenia uprawniającego do "
     "skorzystania pomniejszenia przychodu/ dochodu program zastosuje ograniczenie do wielkości limitu takiego "
     "odliczenia. ",
     44, 8, 690, 136, "wrap"},
    ZD_PANEL_36("", 1),
    ZD_PANEL_36("_malz", 2),
    ZD_PANEL_WYNIK(pit36L, , 3, ZD "lab_pit36L_ub_zdr_limit"),
    ZD_PANEL_WYNIK(pit36L, _malz, 4, ZD "lab_pit36L_ub_zdr_limit_malz"),
    ZD_PANEL_WYNIK(pit28, , 5, ZD "lab_pit28_ub_zdr_wynik"),
    ZD_PANEL_WYNIK(pit28, _malz, 6, ZD "lab_pit28_ub_zdr_wynik_malz"),
};

#undef ZD_PANEL_36
#undef ZD_PANEL_WYNIK

// The entered amounts and their results: PIT-36L deducts the paid
// contributions up to its cap, PIT-28 half of them.
struct WynikZdrowotnej {
    const char* wpisana;
    const char* wynik;
    bool liniowy;
};

const WynikZdrowotnej kWynikiZdrowotne[] = {
    {ZD "ster_pit36L_ub_zdr", ZD "kom_pit36L_ub_zdr", true},
    {ZD "ster_pit36L_ub_zdr_malz", ZD "kom_pit36L_ub_zdr_malz", true},
    {ZD "ster_pit28_ub_zdr", ZD "kom_pit28_ub_zdr", false},
    {ZD "ster_pit28_ub_zdr_malz", ZD "kom_pit28_ub_zdr_malz", false},
};

} // namespace

// The health contributions: entered here, carried to the returns by the
// guided transfer of incomes and reliefs and read by the family-relief
// amounts; the step writes no cell of its own.
class TfmKreatorKrok_OdliczenieSkladekZdrowotnych final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdliczenieSkladekZdrowotnych(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kZdrowotne);
        for (const WynikZdrowotnej& w : kWynikiZdrowotne)
            connect(K<TVevavuComboFloat>(QLatin1String(w.wpisana)), &TVevavuCombo::OnExitControl, this,
                    [this] { Przelicz(); });
    }

    QString GetNazwa() override { return QStringLiteral("Składki na ubezpieczenie zdrowotne"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        PokazPaneleSkladek(*this, ZD, "_ub_zdr", QStringLiteral("Podaj kwotę składek na ubezpieczenie zdrowotne dla "));
        const QString limit = QStringLiteral("Maksymalnie ") + KwotaWNotacji(LimitZdrowotnejLiniowej) +
                              QStringLiteral(" zł z zapłaconych do odliczenia:");
        K<TSCLabel>(QStringLiteral(ZD "lab_pit36L_ub_zdr_limit"))->setText(limit);
        K<TSCLabel>(QStringLiteral(ZD "lab_pit36L_ub_zdr_limit_malz"))->setText(limit);
        Przelicz();
    }

private:
    void Przelicz()
    {
        for (const WynikZdrowotnej& w : kWynikiZdrowotne) {
            const double wpisana = K<TVevavuComboFloat>(QLatin1String(w.wpisana))->Value();
            K<TSCPopupCalculator>(QLatin1String(w.wynik))
                ->SetValue(w.liniowy ? std::min(wpisana, LimitZdrowotnejLiniowej) : Zaokraglij(2, wpisana * 0.5));
        }
    }
};

#undef ZD

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_OdliczenieSkladekSpolecznych)
DAVEVO_KROK(TfmKreatorKrok_OdliczenieSkladekZdrowotnych)
