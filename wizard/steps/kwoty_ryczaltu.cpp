/*
 * Builds the wizard step where one person enters lump-sum tax amounts for PIT-28, and copies them
 * into that person's return. The constructor builds the window from the kKontrolki table and links
 * each month's field to the recalculation of the read-only sum. InitControls refreshes that sum,
 * and InitValues preselects the "nie" exemption answer. PrzepiszDoAktywnych then writes the paid
 * amount, the art. 21 amount and year, the twelve monthly amounts and the three exemption answers
 * into the PIT-28 of the step's taxpayer type. If there is no such PIT-28, nothing is written.
 */
#include "data/procedury_wspolne.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/wzorzec_kroku.h"

namespace davevo {

namespace {

// Every control name on this step starts with this prefix. For the amounts, the months and the
// year, the PIT-28 cell has the same name without the prefix.
#define KR "kre_KwotyRyczaltu_"

// One month: its label and amount at row `r` of column `c`.
#define KR_MIESIAC(m, etykieta, c, r)                                                                               \
    {KR "lab_pit28_ryczalt_" m, kLabel, KR "pan_pit28_ryczalt", etykieta, 16 + 360 * (c), 40 + 30 * (r), 170, 20, ""}, \
        {KR "kom_pit28_ryczalt_" m, kComboFloat, KR "pan_pit28_ryczalt", "", 190 + 360 * (c), 38 + 30 * (r), 140, 24,  \
         "dec=2;tab=" #c #r}

// Each entry gives the control name, its kind, its parent panel (empty for the four top panels),
// its caption, its position and size, and an option string. The four panels carry "top" with tab 0
// to 3, and that number also appears in their second position field. In the month rows, for VII
// (column 1, row 0), the label lands at x 16+360=376, y 40, and the field at x 550, y 38. The
// macro's stringized tab option gives "tab=10" for that field and "tab=00" for January.
const KontrolkaKroku kKontrolki[] = {
    {KR "pan_pit28_art21", kPanel, "", "", 0, 0, 760, 110, "top;tab=0"},
    {KR "lab_pit28_art21", kLabel, KR "pan_pit28_art21",
     "Podaj 20% należnego ryczałtu wykazanego w zeznaniu składanym za rok podatkowy objęty zwolnieniem, o którym mowa "
     "w art.21 ust.6-13 ustawy",
     16, 8, 690, 40, "bold;wrap"},
    {KR "par_Art_21_ust_6_13", kButton, KR "pan_pit28_art21", "", 716, 8, 20, 20, ""},
    {KR "lab_pit28_art21_rok", kLabel, KR "pan_pit28_art21", "Rok:", 16, 62, 60, 20, ""},
    // A list only: the year is chosen, never typed.
    {KR "kom_pit28_art21_rok", kCombobox, KR "pan_pit28_art21", "", 80, 60, 90, 24,
     "tab=0;items=|2010|2011|2012|2013|2014|2015|2016|2017|2018|2019|2020|2021|2022|2023|2024|2025"},
    {KR "lab_pit28_art21_kwota", kLabel, KR "pan_pit28_art21", "20% należnego ryczałtu:", 220, 62, 170, 20, ""},
    {KR "kom_pit28_art21_kwota", kComboFloat, KR "pan_pit28_art21", "", 394, 60, 140, 24, "dec=2;tab=1"},

    {KR "pan_pit28_dodaj_przychody_ewident", kPanel, "", "", 0, 1, 760, 120, "top;tab=1"},
    {KR "lab_pit28_dodaj_przychody_ewident", kLabel, KR "pan_pit28_dodaj_przychody_ewident",
     "Zaznacz czy korzystasz ze zwolnienia w roku podatkowym, o którym mowa w art.21 ust.6-13 ustawy", 16, 8, 720, 20,
     "bold;wrap"},
    {KR "kom_pit28_dodaj_przychody_ewident_tak_calosc", kRadio, KR "pan_pit28_dodaj_przychody_ewident",
     "tak, od całości przychodów", 32, 36, 400, 20, "tab=0"},
    {KR "kom_pit28_dodaj_przychody_ewident_tak_czesc", kRadio, KR "pan_pit28_dodaj_przychody_ewident",
     "tak, od części przychodów", 32, 62, 400, 20, "tab=1"},
    {KR "kom_pit28_dodaj_przychody_ewident_nie", kRadio, KR "pan_pit28_dodaj_przychody_ewident", "nie", 32, 88, 400,
     20, "tab=2"},

    {KR "pan_pit28_kwota_wplaconego_ryczaltu", kPanel, "", "", 0, 2, 760, 76, "top;tab=2"},
    {KR "lab_pit28_kwota_wplaconego_ryczaltu", kLabel, KR "pan_pit28_kwota_wplaconego_ryczaltu",
     "Podaj kwotę WPŁACONEGO ryczałtu od przychodów ewidencjonowanych za cały rok podatkowy:", 16, 8, 720, 20, "bold"},
    {KR "lab_pit28_kwota_wplaconego_ryczaltu_kwota", kLabel, KR "pan_pit28_kwota_wplaconego_ryczaltu",
     "Wpłacona kwota:", 16, 40, 170, 20, ""},
    {KR "kom_pit28_kwota_wplaconego_ryczaltu", kComboFloat, KR "pan_pit28_kwota_wplaconego_ryczaltu", "", 190, 38, 140,
     24, "dec=2;tab=0"},

    {KR "pan_pit28_ryczalt", kPanel, "", "", 0, 3, 760, 264, "top;tab=3"},
    {KR "lab_pit28_ryczalt", kLabel, KR "pan_pit28_ryczalt",
     "Podaj kwoty NALEŻNEGO ryczałtu od przychodów ewidencjonowanych:", 16, 8, 720, 20, "bold"},
    KR_MIESIAC("I", "styczeń", 0, 0),
    KR_MIESIAC("II", "luty", 0, 1),
    KR_MIESIAC("III", "marzec / I kw.", 0, 2),
    KR_MIESIAC("IV", "kwiecień", 0, 3),
    KR_MIESIAC("V", "maj", 0, 4),
    KR_MIESIAC("VI", "czerwiec / II kw.", 0, 5),
    KR_MIESIAC("VII", "lipiec", 1, 0),
    KR_MIESIAC("VIII", "sierpień", 1, 1),
    KR_MIESIAC("IX", "wrzesień / II kw.", 1, 2),
    KR_MIESIAC("X", "październik", 1, 3),
    KR_MIESIAC("XI", "listopad", 1, 4),
    KR_MIESIAC("XII", "grudzień / IV kw.", 1, 5),
    {KR "lab_pit28_ryczalt_SUMA", kLabel, KR "pan_pit28_ryczalt", "Suma ryczałtu:", 376, 226, 170, 20, "bold"},
    {KR "ster_pit28_ryczalt_SUMA", kCalculator, KR "pan_pit28_ryczalt", "", 550, 224, 140, 24, "dec=2;readonly;disabled"},
};

#undef KR_MIESIAC

// These are the same suffixes, in the same order, as the KR_MIESIAC rows. Both the summing and the
// transfer walk only this list, so a month row missing here is neither summed nor copied.
const char* const kMiesiace[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// For example, Miesiac("IV") gives "kre_KwotyRyczaltu_kom_pit28_ryczalt_IV".
QString Miesiac(const char* m) { return QLatin1String(KR "kom_pit28_ryczalt_") + QLatin1String(m); }

// Plain amounts, control -> cell of PIT-28.
const std::pair<const char*, const char*> kKwoty[] = {
    {KR "kom_pit28_kwota_wplaconego_ryczaltu", "kom_pit28_kwota_wplaconego_ryczaltu"},
    {KR "kom_pit28_art21_kwota", "kom_pit28_art21_kwota"},
};

// The exemption answers, in the order of the cells "_1", "_2", "_3".
const char* const kZwolnienie[] = {KR "kom_pit28_dodaj_przychody_ewident_tak_calosc",
                                   KR "kom_pit28_dodaj_przychody_ewident_tak_czesc",
                                   KR "kom_pit28_dodaj_przychody_ewident_nie"};

} // namespace

// One person's lump sum on recorded revenue: due per month, paid for the
// year, and the exemption of the years of art. 21, into that person's PIT-28.
class TfmKreatorKrok_KwotyRyczaltu final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_KwotyRyczaltu(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        // Each of the twelve month fields recalculates the sum when the user leaves it, not on
        // every keystroke.
        for (const char* m : kMiesiace)
            connect(K<TVevavuComboFloat>(Miesiac(m)), &TVevavuComboFloat::OnExit, this,
                    [this] { PrzeliczSumeRyczaltu(); });
    }

    // The title is just "Kwoty ryczałtu" unless a spouse is chosen. In that case tpPodatnik adds "
    // podatnika" and any other type adds " małżonka", so the two persons' copies of this step can
    // be told apart.
    QString GetNazwa() override
    {
        QString nazwa = QStringLiteral("Kwoty ryczałtu");
        if (CzyMalzonekWybrany(*this))
            nazwa += TypPodatnika() == tpPodatnik ? QStringLiteral(" podatnika") : QStringLiteral(" małżonka");
        return nazwa;
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Runs after the base initialisation so the sum field agrees with whatever the month
        // fields hold at that point.
        PrzeliczSumeRyczaltu();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Index 2 of kZwolnienie is "nie". It is set after the base call, so this default is what
        // the step starts with.
        K<TSCRadioButton>(QLatin1String(kZwolnienie[2]))->SetChecked(true);
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The PIT-28 chosen is the one of this step's taxpayer type, so a spouse's copy of the
        // step writes into the spouse's return.
        TVXTReport* pit28 = RaportZestawu(*this, dPIT28, TypPodatnika());
        if (!pit28)
            return;
        // Each pair in kKwoty maps a control to a cell, so adding a plain amount only needs a new
        // pair.
        for (const auto& [kontrolka, komorka] : kKwoty)
            pit28->GetCell(QLatin1String(komorka))->SetAsFloat(K<TVevavuComboFloat>(QLatin1String(kontrolka))->Value());
        for (const char* m : kMiesiace)
            pit28->GetCell(QLatin1String("kom_pit28_ryczalt_") + QLatin1String(m))
                ->SetAsFloat(K<TVevavuComboFloat>(Miesiac(m))->Value());
        // The list holds only years and the empty entry.
        pit28->GetCell(QStringLiteral("kom_pit28_art21_rok"))
            ->SetAsInteger(StrToIntLubZero(K<TSCCombobox>(QStringLiteral(KR "kom_pit28_art21_rok"))->Text()));
        // The three radios go to cells numbered from 1. For example, kZwolnienie[2] ("nie") goes
        // to "kom_pit28_zwolnieni_art21_ust613_3", and each cell receives its radio's checked
        // state.
        for (int i = 0; i < 3; ++i)
            pit28->GetCell(QStringLiteral("kom_pit28_zwolnieni_art21_ust613_") + QString::number(i + 1))
                ->SetAsBoolean(K<TSCRadioButton>(QLatin1String(kZwolnienie[i]))->Checked());
    }

private:
    // Adds the twelve monthly values into the sum field. For example, 120.50 in January, 80 in
    // February and 0 elsewhere shows 200.50. The table marks that field readonly and disabled, so
    // the user cannot type into it and its value is set here.
    void PrzeliczSumeRyczaltu()
    {
        double suma = 0;
        for (const char* m : kMiesiace)
            suma += K<TVevavuComboFloat>(Miesiac(m))->Value();
        K<TSCPopupCalculator>(QStringLiteral(KR "ster_pit28_ryczalt_SUMA"))->SetValue(suma);
    }
};

#undef KR

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_KwotyRyczaltu)
