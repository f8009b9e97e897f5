/*
 * Asks which reliefs and deductions the user claims, on one page of panels built from kKontrolki,
 * with counts of children and donees. InitControls shows only the panels that fit the returns in
 * the set, then runs the same checks the clicks and the children count run. Two warning panels, a
 * single child above the income limit and the 4+ relief with fewer than four children, keep the
 * user on the page while shown (GetIsCorrect). DodajNastepneKroki picks the next step: a choice of
 * the return carrying the reliefs when more than one return could and a box of kPolaWyboru is
 * ticked, else the summary. UstawPFR ticks the children relief from prefilled data.
 */
#include "checker/sprawdzacz.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/ulgi_zerowe.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

namespace {

// Prefix of every control name in kKontrolki except the income-sum calculator, which is written
// out in full; top-level panels have an empty parent and a running index 0-19 that matches their
// tab option, and those marked hidden start unseen until the code shows them.
#define S "kre_ZrodlaUlgOdliczen_"
#define LINK(slug) "hint=/jak-rozliczyc-pit/" slug
using Z = nazwy::ZrodlaUlgOdliczen;

// One question page of check boxes, panel by panel from the top; which
// panels show depends on the returns of the set (InitControls).
const KontrolkaKroku kKontrolki[] = {
    {S "pan_pfr_info", kPanel, "", "", 0, 0, 760, 50, "top;tab=0;hidden"},
    {S "lab_pfr_info", kLabel, S "pan_pfr_info",
     "Właśnie zostały pobrane dane z Twój e-PIT.\r\nPrzejdź dalej lub wskaż poniżej dodatkowe źródła ulg i odliczeń. ",
     16, 6, 700, 40, "wrap;bold;fontcolor=8388608"},

    {S "pan_pitO_liczba_obdarowanych_pit36_37_28", kPanel, "", "", 0, 1, 760, 62, "top;tab=1"},
    {S "ster_dochod_darowizny", kCheckbox, S "pan_pitO_liczba_obdarowanych_pit36_37_28", "darowizny", 40, 6, 560, 22,
     "tab=0"},
    {S "link_darowizny", kButton, S "pan_pitO_liczba_obdarowanych_pit36_37_28", "", 610, 7, 20, 20,
     LINK("darowizny-ulga")},
    {S "lab_pitO_liczba_obdarowanych", kLabel, S "pan_pitO_liczba_obdarowanych_pit36_37_28",
     "Podaj liczbę obdarowanych:", 64, 36, 200, 20, ""},
    {S "ster_pitO_liczba_obdarowanych_pit36_37_28", kIntSpin, S "pan_pitO_liczba_obdarowanych_pit36_37_28", "", 270,
     33, 70, 24, "min=0;max=60;tab=1"},

    {S "pan_dochod_pozostale_ulgi", kPanel, "", "", 0, 2, 760, 136, "top;tab=2"},
    {S "ster_dochod_cele_rehabilitacyjne", kCheckbox, S "pan_dochod_pozostale_ulgi",
     "wydatki na cele rehabilitacyjne", 40, 4, 560, 22, "tab=0"},
    {S "link_rehabilitacja", kButton, S "pan_dochod_pozostale_ulgi", "", 610, 5, 20, 20,
     LINK("ulga-rehabilitacyjna")},
    {S "ster_dochod_zwrot_swiadczen", kCheckbox, S "pan_dochod_pozostale_ulgi",
     "zwrot nienależnie pobranych świadczeń", 40, 30, 560, 22, "tab=1"},
    {S "link_zwrot_swiadczen", kButton, S "pan_dochod_pozostale_ulgi", "", 610, 31, 20, 20,
     LINK("zwrot-nienaleznych-swiadczen")},
    {S "ster_dochod_internet", kCheckbox, S "pan_dochod_pozostale_ulgi", "wydatki na internet", 40, 56, 560, 22,
     "tab=2"},
    {S "link_internet", kButton, S "pan_dochod_pozostale_ulgi", "", 610, 57, 20, 20, LINK("ulga-internetowa")},
    {S "ster_podatek_oszczednosci", kCheckbox, S "pan_dochod_pozostale_ulgi", "ulga mieszkaniowa (PIT/D)", 40, 82,
     560, 22, "tab=3"},
    {S "link_mieszkaniowa", kButton, S "pan_dochod_pozostale_ulgi", "", 610, 83, 20, 20,
     LINK("ulga-budowlana-kontynuacja")},
    {S "ster_podatek_ulga_odsetkowa", kCheckbox, S "pan_dochod_pozostale_ulgi", "ulga odsetkowa (PIT/2K)", 40, 108,
     560, 22, "tab=4"},
    {S "link_odsetkowa", kButton, S "pan_dochod_pozostale_ulgi", "", 610, 109, 20, 20,
     LINK("ulga-budowlana-odsetkowa")},

    {S "pan_pitO_liczba_dzieci_pit36_37", kPanel, "", "", 0, 3, 760, 62, "top;tab=3"},
    {S "ster_podatek_wychowanie_dzieci", kCheckbox, S "pan_pitO_liczba_dzieci_pit36_37",
     "ulga z tytułu wychowywania dzieci lub dla rodzin 4+ ", 40, 6, 560, 22, "tab=0"},
    {S "link_prorodzinna", kButton, S "pan_pitO_liczba_dzieci_pit36_37", "", 610, 7, 20, 20,
     LINK("ulga-prorodzinna")},
    {S "lab_pitO_liczba_dzieci", kLabel, S "pan_pitO_liczba_dzieci_pit36_37", "Podaj liczbę dzieci:", 64, 36, 200,
     20, ""},
    {S "ster_pitO_liczba_dzieci_pit36_37_28", kIntSpin, S "pan_pitO_liczba_dzieci_pit36_37", "", 270, 33, 70, 24,
     "min=0;max=60;tab=1"},

    {S "pan_pitO_liczba_dzieci_pit36_37_ograniczenie", kPanel, "", "", 0, 4, 760, 104, "top;tab=4;hidden"},
    {S "imgwykrzyknik_1", kButton, S "pan_pitO_liczba_dzieci_pit36_37_ograniczenie", "", 40, 8, 20, 20, ""},
    {S "lab_pitO_liczba_dzieci_ograniczenie", kLabel, S "pan_pitO_liczba_dzieci_pit36_37_ograniczenie",
     "Jeżeli posiadasz jedno dziecko i przekraczasz w danym roku dochód ze wszystkich źródeł w wysokości 56 000 zł "
     "(dla nie pozostających w związku małżeńskim) lub 112 000 zł (dla małżonków lub osób samotnie wychowujących "
     "dzieci) - ulga ta nie przysługuje ci.",
     68, 6, 660, 58, "wrap;fontcolor=255"},
    {S "lab_pitO_suma_dochodu", kLabel, S "pan_pitO_liczba_dzieci_pit36_37_ograniczenie",
     "Dochód ze wszystkich deklaracji wynosi w tym momencie:", 68, 74, 380, 20, ""},
    {"fmKreatorKrok_ZrodlaUlgOdliczen_ster_suma_dochodu", kCalculator, S "pan_pitO_liczba_dzieci_pit36_37_ograniczenie",
     "", 450, 71, 140, 24, "dec=2;readonly;disabled"},

    {S "pan_pitO_jedno_dziecko_renta", kPanel, "", "", 0, 5, 760, 32, "top;tab=5;hidden"},
    {S "ster_pitO_jedno_dziecko_renta", kCheckbox, S "pan_pitO_jedno_dziecko_renta",
     "Mam jedno dziecko z niepełnosprawnością lub przyznaną rentą", 64, 5, 560, 22, ""},

    {S "pan_pitO_liczba_dzieci_pit36_37_4plus", kPanel, "", "", 0, 6, 760, 48, "top;tab=6;hidden"},
    {S "imgwykrzyknik_2", kButton, S "pan_pitO_liczba_dzieci_pit36_37_4plus", "", 40, 6, 20, 20, ""},
    {S "lab_pitO_liczba_dzieci_4plus", kLabel, S "pan_pitO_liczba_dzieci_pit36_37_4plus",
     "Neleży wybrać minium 4 dzieci w odliczenie z tytułu wychowania dzieci lub dla rodzin 4+.", 68, 4, 660, 40,
     "wrap;fontcolor=255"},

    {S "pan_pitO_nowe_technologie_pit36", kPanel, "", "", 0, 7, 760, 32, "top;tab=7"},
    {S "ster_dochod_technologie", kCheckbox, S "pan_pitO_nowe_technologie_pit36",
     "wydatki na realizację przedsięwzięcia termomodernizacyjnego", 40, 4, 560, 22, ""},
    {S "link_termomodernizacja", kButton, S "pan_pitO_nowe_technologie_pit36", "", 610, 5, 20, 20,
     LINK("ulga-termoizolacyjna")},

    {S "pan_podatek_trzy_ulgi_odliczenia", kPanel, "", "", 0, 8, 760, 58, "top;tab=8"},
    {S "ster_podatek_wyszkolenie_uczniow", kCheckbox, S "pan_podatek_trzy_ulgi_odliczenia",
     "ulga na wyszkolenie uczniów", 40, 4, 560, 22, "tab=0"},
    {S "link_wyszkolenie_uczniow", kButton, S "pan_podatek_trzy_ulgi_odliczenia", "", 610, 5, 20, 20,
     LINK("ulga-wyszkolenie-ucznia")},
    {S "ster_podatek_pomoc_domowa", kCheckbox, S "pan_podatek_trzy_ulgi_odliczenia", "ulga na pomoc domową", 40, 30,
     560, 22, "tab=1"},
    {S "link_pomoc_domowa", kButton, S "pan_podatek_trzy_ulgi_odliczenia", "", 610, 31, 20, 20,
     LINK("ulga-pomoc-domowa")},

    {S "pan_naglowek_podatek", kPanel, "", "", 0, 9, 760, 36, "top;tab=9"},
    {S "lab_naglowek_podatek", kLabel, S "pan_naglowek_podatek",
     "Wybierz poniesione wydatki uprawniające do odliczeń od podatku:", 16, 10, 700, 20, "bold"},

    {S "pan_podatek_inne_odliczenia", kPanel, "", "", 0, 10, 760, 58, "top;tab=10"},
    {S "ster_podatek_inne_odliczenia", kCheckbox, S "pan_podatek_inne_odliczenia", "inne odliczenia od podatku", 40,
     4, 560, 22, "tab=0"},
    {S "link_inne_odliczenia", kButton, S "pan_podatek_inne_odliczenia", "", 610, 5, 20, 20,
     LINK("pozostale-ulgi-odliczenia")},
    {S "ster_podatek_ulga_art27g", kCheckbox, S "pan_podatek_inne_odliczenia", "ulga abolicyjna", 40, 30, 540, 22,
     "tab=1"},
    {S "par_Art_27g", kButton, S "pan_podatek_inne_odliczenia", "", 584, 31, 20, 20, ""},
    {S "link_ulga_abolicyjna", kButton, S "pan_podatek_inne_odliczenia", "", 610, 31, 20, 20,
     LINK("pozostale-ulgi-odliczenia")},

    {S "pan_naglowek_dochod", kPanel, "", "", 0, 11, 760, 36, "top;tab=11"},
    {S "lab_naglowek_dochod", kLabel, S "pan_naglowek_dochod",
     "Wybierz poniesione wydatki uprawniające do odliczeń od dochodu:", 16, 10, 700, 20, "bold"},

    {S "pan_dochod_IKZE", kPanel, "", "", 0, 12, 760, 30, "top;tab=12"},
    {S "ster_dochod_IKZE", kCheckbox, S "pan_dochod_IKZE",
     "wpłaty na indywidualne konto zabezpieczenia emerytalnego (IKZE)", 40, 4, 560, 22, ""},
    {S "link_IKZE", kButton, S "pan_dochod_IKZE", "", 610, 5, 20, 20, LINK("ikze-ulga")},

    {S "pan_dochod_inne_ulgi", kPanel, "", "", 0, 13, 760, 30, "top;tab=13"},
    {S "ster_dochod_inne_ulgi", kCheckbox, S "pan_dochod_inne_ulgi", "inne ulgi od dochodu", 40, 4, 560, 22, ""},

    {S "pan_pitO_udzialy_podatnik", kPanel, "", "", 0, 14, 760, 30, "top;tab=14"},
    {S "ster_pitO_udzialy_podatnik", kCheckbox, S "pan_pitO_udzialy_podatnik",
     "ulga na inwestowanie i nabycie udziałów, akcji", 40, 4, 560, 22, ""},
    {S "link_udzialy", kButton, S "pan_pitO_udzialy_podatnik", "", 610, 5, 20, 20, LINK("ulga-inwestycyjna")},

    {S "pan_pitO_zabytki_podatnik", kPanel, "", "", 0, 15, 760, 30, "top;tab=15"},
    {S "ster_pitO_zabytki_podatnik", kCheckbox, S "pan_pitO_zabytki_podatnik",
     "wydatki poniesione w ramach ulgi na zabytki", 40, 4, 560, 22, ""},
    {S "link_zabytki", kButton, S "pan_pitO_zabytki_podatnik", "", 610, 5, 20, 20, LINK("ulga-na-zabytki")},

    {S "pan_pitO_skl_czlonkowskie_podatnik", kPanel, "", "", 0, 16, 760, 30, "top;tab=16"},
    {S "ster_pitO_skl_czlonkowskie_podatnik", kCheckbox, S "pan_pitO_skl_czlonkowskie_podatnik",
     "składki członkowskie na rzecz związków zawodowych", 40, 4, 560, 22, ""},
    {S "link_skl_czlonkowskie", kButton, S "pan_pitO_skl_czlonkowskie_podatnik", "", 610, 5, 20, 20,
     LINK("ulga-na-skladki-na-zwiazki-zawodowe")},

    {S "pan_dodatkowe_ulgi_zwolnione", kPanel, "", "", 0, 17, 760, 60, "top;tab=17;hidden"},
    {S "lab_dodatkowe_ulgi_zwolnione", kLabel, S "pan_dodatkowe_ulgi_zwolnione", "Dodatkowe zwolnienia od przychodów:",
     16, 8, 700, 20, "bold"},
    {S "lab_dodatkowe_ulgi_zwolnione_limit", kLabel, S "pan_dodatkowe_ulgi_zwolnione",
     "Limit łączny dla ulg do 26 rż., dla rodzin 4+, na powrót , dla pracujących emerytów wynosi 85 528 zł.", 40, 34,
     680, 20, ""},

    {S "pan_dodatkowe_ulgi_zwolnione_pod", kPanel, "", "", 0, 18, 760, 84, "top;tab=18;hidden"},
    WierszKontrolki(Z::na_powrot, S "pan_dodatkowe_ulgi_zwolnione_pod", "ulga na powrót podatnika", 40, 4, 560, 22,
                    "tab=0"),
    {S "link_na_powrot", kButton, S "pan_dodatkowe_ulgi_zwolnione_pod", "", 610, 5, 20, 20,
     LINK("zerowy-pit-dla-powracajacych-lub-zmieniajacych-rezydencje")},
    WierszKontrolki(Z::czworka, S "pan_dodatkowe_ulgi_zwolnione_pod", "ulga dla rodzin 4 plus podatnika", 40, 30, 560,
                    22, "tab=1"),
    {S "link_4plus", kButton, S "pan_dodatkowe_ulgi_zwolnione_pod", "", 610, 31, 20, 20,
     LINK("zerowy-pit-dla-rodziny-4-plus")},
    WierszKontrolki(Z::senior, S "pan_dodatkowe_ulgi_zwolnione_pod", "ulga dla pracujących emerytów podatnika", 40, 56,
                    560, 22, "tab=2"),
    {S "link_senior", kButton, S "pan_dodatkowe_ulgi_zwolnione_pod", "", 610, 57, 20, 20,
     LINK("zerowy-pit-dla-emerytow")},

    {S "pan_dodatkowe_ulgi_zwolnione_mal", kPanel, "", "", 0, 19, 760, 84, "top;tab=19;hidden"},
    WierszKontrolki(Z::czworka_malz, S "pan_dodatkowe_ulgi_zwolnione_mal", "ulga dla rodzin 4 plus małżonka", 40, 4,
                    560, 22, "tab=0"),
    {S "link_4plus_malz", kButton, S "pan_dodatkowe_ulgi_zwolnione_mal", "", 610, 5, 20, 20,
     LINK("zerowy-pit-dla-rodziny-4-plus")},
    WierszKontrolki(Z::na_powrot_malz, S "pan_dodatkowe_ulgi_zwolnione_mal", "ulga na powrót małżonka", 40, 30, 560,
                    22, "tab=1"),
    {S "link_na_powrot_malz", kButton, S "pan_dodatkowe_ulgi_zwolnione_mal", "", 610, 31, 20, 20,
     LINK("zerowy-pit-dla-powracajacych-lub-zmieniajacych-rezydencje")},
    WierszKontrolki(Z::senior_malz, S "pan_dodatkowe_ulgi_zwolnione_mal", "ulga dla pracujących emerytów małżonka",
                    40, 56, 560, 22, "tab=2"),
    {S "link_senior_malz", kButton, S "pan_dodatkowe_ulgi_zwolnione_mal", "", 610, 57, 20, 20,
     LINK("zerowy-pit-dla-emerytow")},
};

// The boxes whose tick calls for the choice of the return that carries the
// reliefs, when several returns could.
const char* const kPolaWyboru[] = {
    "ster_dochod_darowizny",        "ster_dochod_cele_rehabilitacyjne", "ster_dochod_zwrot_swiadczen",
    "ster_dochod_internet",         "ster_dochod_technologie",          "ster_dochod_inne_ulgi",
    "ster_podatek_wyszkolenie_uczniow", "ster_podatek_pomoc_domowa",    "ster_podatek_wychowanie_dzieci",
    "ster_dochod_IKZE",             "ster_podatek_oszczednosci",        "ster_podatek_ulga_odsetkowa",
    "ster_podatek_ulga_art27g",     "ster_podatek_inne_odliczenia",
};

// The panels that only some returns show.
const char* const kPaneleZalezne[] = {
    "pan_pitO_liczba_obdarowanych_pit36_37_28", "pan_dochod_pozostale_ulgi",
    "pan_pitO_liczba_dzieci_pit36_37",          "pan_pitO_liczba_dzieci_pit36_37_ograniczenie",
    "pan_podatek_trzy_ulgi_odliczenia",         "pan_pitO_skl_czlonkowskie_podatnik",
    "pan_pitO_zabytki_podatnik",                "pan_pitO_udzialy_podatnik",
};

// Joins the prefix to a suffix, e.g. N("ster_dochod_IKZE") gives
// "kre_ZrodlaUlgOdliczen_ster_dochod_IKZE"; the income-sum calculator cannot be reached this way.
QString N(const char* reszta) { return QStringLiteral(S) + QLatin1String(reszta); }

} // namespace

// The reliefs and deductions the user claims: one page of boxes by what the
// relief reduces, with the numbers of children and donees. It writes no
// cell; the relief steps behind it read its answers.
class TfmKreatorKrok_ZrodlaUlgOdliczen final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_ZrodlaUlgOdliczen(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // The controls must exist before any lookup below, since Pole, Licznik and Panel find them
        // by name.
        Zbuduj(kKontrolki);
        setToolTip(QStringLiteral("kreator_krok_zrodla_ulg_odliczen"));
        UstawAdresyLinkow(*this);
        // The donees count is enabled only while the donation box is ticked.
        klik("ster_dochod_darowizny", [this] { Darowizny(); });
        klik("ster_podatek_oszczednosci", [this] { Oszczednosci(); });
        // The children box enables its count and then reruns both children checks, which depend on
        // it.
        klik("ster_podatek_wychowanie_dzieci", [this] {
            Dzieci();
            SprawdzLimitJednegoDziecka();
            SprawdzUlgeRodzin4Plus();
        });
        // A changed children count reruns both checks; e.g. going from 1 to 4 can hide the
        // single-child warning and the 4+ warning at once.
        connect(Licznik("ster_pitO_liczba_dzieci_pit36_37_28"), &TSCIntSpinEdit::OnChange, this, [this] {
            SprawdzLimitJednegoDziecka();
            SprawdzUlgeRodzin4Plus();
        });
        // The disability-or-pension box exempts a single child from the income limit, so the limit
        // check reruns.
        klik("ster_pitO_jedno_dziecko_renta", [this] {
            SprawdzLimitJednegoDziecka();
            SprawdzUlgeRodzin4Plus();
        });
        // The 4+ zero-relief boxes of both persons count as claiming the 4+ relief in
        // SprawdzUlgeRodzin4Plus.
        for (const NazwaKontrolki& n : {Z::czworka, Z::czworka_malz})
            connect(K<TSCCheckbox>(QLatin1String(n.nazwa)), &TSCCheckbox::OnClick, this,
                    [this] { SprawdzUlgeRodzin4Plus(); });
    }

    QString GetNazwa() override { return QStringLiteral("Skontroluj ulgi i odliczenia"); }

    // The user goes on only once the children's answers agree with the
    // income and the 4+ relief.
    bool GetIsCorrect() override
    {
        // Both warning panels must be hidden; while either shows the page cannot be left.
        return Panel("pan_pitO_liczba_dzieci_pit36_37_4plus")->isHidden() &&
               Panel("pan_pitO_liczba_dzieci_pit36_37_ograniczenie")->isHidden();
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The prefilled-data notice follows the global value pfr_CzyPodatnik.
        Panel("pan_pfr_info")->setVisible(Dane().Globalne().GetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik")));
        // Every dependent panel is hidden first and then shown by each kind of return present, so
        // a panel named by several groups is just shown again.
        for (const char* p : kPaneleZalezne)
            Panel(p)->setVisible(false);
        // PIT-36 and PIT-37 are checked for the taxpayer only, PIT-28 and PIT-36L for either
        // person.
        const bool p3637 = JestZeznanie(*this, dPIT36, tpPodatnik) || JestZeznanie(*this, dPIT37, tpPodatnik);
        const bool p28 = JestZeznanie(*this, dPIT28, tpPodatnik) || JestZeznanie(*this, dPIT28, tpMalzonek);
        const bool p36L = JestZeznanie(*this, dPIT36L, tpPodatnik) || JestZeznanie(*this, dPIT36L, tpMalzonek);
        auto pokaz = [this](std::initializer_list<const char*> panele) {
            for (const char* p : panele)
                Panel(p)->setVisible(true);
        };
        // E.g. a set with only a spouse's PIT-28 shows donees, the three tax reliefs, the other
        // income reliefs, children, union fees and monuments, but not shares.
        if (p3637)
            pokaz({"pan_pitO_liczba_dzieci_pit36_37", "pan_pitO_skl_czlonkowskie_podatnik", "pan_pitO_zabytki_podatnik",
                   "pan_pitO_udzialy_podatnik"});
        if (p3637 || p28)
            pokaz({"pan_pitO_liczba_obdarowanych_pit36_37_28", "pan_podatek_trzy_ulgi_odliczenia",
                   "pan_dochod_pozostale_ulgi"});
        if (p36L)
            pokaz({"pan_pitO_liczba_obdarowanych_pit36_37_28", "pan_pitO_zabytki_podatnik", "pan_pitO_udzialy_podatnik",
                   "pan_pitO_liczba_dzieci_pit36_37"});
        if (p28)
            pokaz({"pan_pitO_liczba_dzieci_pit36_37", "pan_pitO_skl_czlonkowskie_podatnik",
                   "pan_pitO_zabytki_podatnik"});
        // Enabled states are brought in line with the current ticks before the checks run.
        Oszczednosci();
        Darowizny();
        if (p3637)
            Dzieci();
        SprawdzLimitJednegoDziecka();
        // This runs before the 4+ check, which reads whether the zero-relief panels are hidden.
        PokazUlgiZwolnione();
        SprawdzUlgeRodzin4Plus();
        // Panels are laid out only after every visibility is settled.
        UporzadkujPanele();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Both counts start at 1; a ticked children box with the count left at 1 is exactly the
        // case the single-child check tests.
        Licznik("ster_pitO_liczba_obdarowanych_pit36_37_28")->SetIntValue(1);
        Licznik("ster_pitO_liczba_dzieci_pit36_37_28")->SetIntValue(1);
    }

    // Children counted in the prefilled data tick the children relief.
    void UstawPFR() override
    {
        // With no children in the prefilled data nothing is ticked, but the notice is still shown
        // below.
        const int dzieci = Dane().Globalne().GetWartoscAsInteger(QStringLiteral("pfr_ile_dzieci"));
        if (dzieci > 0) {
            Pole("ster_podatek_wychowanie_dzieci")->SetChecked(true);
            // The count is enabled before its value is set, and the checks run with the new count.
            Dzieci();
            Licznik("ster_pitO_liczba_dzieci_pit36_37_28")->SetIntValue(dzieci);
            SprawdzLimitJednegoDziecka();
            SprawdzUlgeRodzin4Plus();
        }
        Panel("pan_pfr_info")->setVisible(true);
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        // Counts the returns that could carry the reliefs: PIT-36 and PIT-37 together count once,
        // each person's PIT-28 and PIT-36L separately; e.g. PIT-37 with a spouse's PIT-28 gives 2.
        const int zeznania = int(JestZeznanie(*this, dPIT36, tpPodatnik) || JestZeznanie(*this, dPIT37, tpPodatnik)) +
                             int(JestZeznanie(*this, dPIT28, tpPodatnik)) + int(JestZeznanie(*this, dPIT28, tpMalzonek)) +
                             int(JestZeznanie(*this, dPIT36L, tpPodatnik)) +
                             int(JestZeznanie(*this, dPIT36L, tpMalzonek));
        // True when any box of kPolaWyboru is ticked.
        const bool zaznaczona = std::any_of(std::begin(kPolaWyboru), std::end(kPolaWyboru),
                                            [this](const char* p) { return Pole(p)->Checked(); });
        WstawianieKrokow w(*this, czyRekursywnie);
        // E.g. two returns and IKZE ticked insert the information step; one return, or no such box
        // ticked, inserts the summary as a controlling step instead.
        if (zeznania > 1 && zaznaczona)
            w.Wstaw(QLatin1String(kRamkaZrodlaUlgOdliczenInformacje), tpNieznany, dNieznana, 0, {-1, true, false});
        else
            w.Wstaw(QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie), tpNieznany, dNieznana, 0, {-1, true, true});
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Both possible next steps are removed, whichever one was inserted.
        UsunKroki(*this, {kRamkaZrodlaUlgOdliczenInformacje, kRamkaZrodlaUlgOdliczenPodsumowanie});
    }

private:
    // Lookups by suffix through N, typed as the control kind the caller needs.
    TSCCheckbox* Pole(const char* reszta) const { return K<TSCCheckbox>(N(reszta)); }
    TSCIntSpinEdit* Licznik(const char* reszta) const { return K<TSCIntSpinEdit>(N(reszta)); }
    QWidget* Panel(const char* reszta) const { return K<QWidget>(N(reszta)); }
    // Connects a box's click to a handler of this page.
    template <class F>
    void klik(const char* pole, F f)
    {
        connect(Pole(pole), &TSCCheckbox::OnClick, this, f);
    }
    int LiczbaDzieci() const { return Licznik("ster_pitO_liczba_dzieci_pit36_37_28")->IntValue(); }
    bool DzieciZaznaczone() const { return Pole("ster_podatek_wychowanie_dzieci")->Checked(); }

    void Darowizny()
    {
        Licznik("ster_pitO_liczba_obdarowanych_pit36_37_28")->setEnabled(Pole("ster_dochod_darowizny")->Checked());
    }
    // The interest relief depends on the housing relief: unticking housing clears and disables it,
    // while ticking housing only enables it.
    void Oszczednosci()
    {
        const bool tak = Pole("ster_podatek_oszczednosci")->Checked();
        if (!tak)
            Pole("ster_podatek_ulga_odsetkowa")->SetChecked(false);
        Pole("ster_podatek_ulga_odsetkowa")->setEnabled(tak);
    }
    void Dzieci() { Licznik("ster_pitO_liczba_dzieci_pit36_37_28")->setEnabled(DzieciZaznaczone()); }

    // The 0% reliefs of exempt revenue are asked of a person only while
    // part of the annual limit is left for them.
    void PokazUlgiZwolnione()
    {
        // All three zero-relief panels start hidden and stay so without the taxpayer's PIT-36 or
        // PIT-37.
        QWidget* naglowek = Panel("pan_dodatkowe_ulgi_zwolnione");
        QWidget* pod = Panel("pan_dodatkowe_ulgi_zwolnione_pod");
        QWidget* mal = Panel("pan_dodatkowe_ulgi_zwolnione_mal");
        for (QWidget* p : {naglowek, pod, mal})
            p->setVisible(false);
        const bool p37 = JestZeznanie(*this, dPIT37, tpPodatnik);
        if (!p37 && !JestZeznanie(*this, dPIT36, tpPodatnik))
            return;
        // PIT-37 is read when the set holds it, else PIT-36.
        const TDeklaracja forma = p37 ? dPIT37 : dPIT36;
        // A person's panel shows only while KwotaDodatkowychUlg gives an amount above 0 for them;
        // the spouse's also needs the spouse settled jointly.
        pod->setVisible(KwotaDodatkowychUlg(*this, forma, tpPodatnik) > 0);
        mal->setVisible(CzyMalzonekWybrany(*this) && KwotaDodatkowychUlg(*this, forma, tpMalzonek) > 0);
        // The heading shows when either person's panel does.
        naglowek->setVisible(!pod->isHidden() || !mal->isHidden());
    }

    // The child relief for a single child is barred above the income limit
    // (twice the limit for spouses and single parents) unless the child has
    // a disability or a pension.
    void SprawdzLimitJednegoDziecka()
    {
        // The pension panel is hidden first and shown again below whenever the count is 1.
        Panel("pan_pitO_jedno_dziecko_renta")->setVisible(false);
        QWidget* panel = Panel("pan_pitO_liczba_dzieci_pit36_37_ograniczenie");
        // The former state is kept so the page is laid out again only when the warning changes.
        const bool byl = !panel->isHidden();
        std::vector<TVXTReport*> raporty;
        const TDeklaracjeLista& lista = Kreator().Deklaracje();
        for (int i = 0; i < lista.Count(); ++i)
            raporty.push_back(lista.GetReport(i));
        // Income is summed over every report of the set by DochodZestawu.
        const double dochod = DochodZestawu(raporty);
        const TwzfmKreatorKrok* sposob = KrokONazwie(*this, "fmKreatorKrok_SposobOpodatkowania", tpNieznany, dNieznana);
        const auto* indywidualnie =
            sposob ? sposob->Kontrolka<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_1"))
                   : nullptr;
        // The single limit applies only when the taxation-method step exists, its first method box
        // is ticked and the global value czy_pozostaje_w_zwiazku is false; otherwise, e.g. with no
        // method step, the limit is doubled.
        const bool samotny = indywidualnie && indywidualnie->Checked() &&
                             !Dane().Globalne().GetWartoscAsBoolean(QStringLiteral("czy_pozostaje_w_zwiazku"));
        const double limit = samotny ? LimitDochoduUlgiNaDziecko : 2 * LimitDochoduUlgiNaDziecko;
        // Warns only with the taxpayer's PIT-36 or PIT-37, the children box ticked, exactly one
        // child, income strictly above the limit (equal income passes) and the pension box
        // unticked.
        const bool ostrzezenie =
            (JestZeznanie(*this, dPIT36, tpPodatnik) || JestZeznanie(*this, dPIT37, tpPodatnik)) && DzieciZaznaczone() &&
            LiczbaDzieci() == 1 && dochod > limit && !Pole("ster_pitO_jedno_dziecko_renta")->Checked();
        panel->setVisible(ostrzezenie);
        if (ostrzezenie) {
            // The read-only sum shows the income that tripped the warning; it is disabled again
            // once the value is set, as the page builds it.
            auto* suma = K<TSCPopupCalculator>(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen_ster_suma_dochodu"));
            suma->setEnabled(true);
            suma->SetValue(dochod);
            suma->setEnabled(false);
        }
        // The pension question shows for a count of 1 whatever the box, the income or the returns.
        if (LiczbaDzieci() == 1)
            Panel("pan_pitO_jedno_dziecko_renta")->setVisible(true);
        // Layout is redone when the warning changed, and always for a count of 1, since the
        // pension panel may have reappeared.
        if (byl != ostrzezenie || LiczbaDzieci() == 1)
            UporzadkujPanele();
    }

    // The 4+ relief needs at least four children claimed.
    void SprawdzUlgeRodzin4Plus()
    {
        QWidget* panel = Panel("pan_pitO_liczba_dzieci_pit36_37_4plus");
        const bool byl = !panel->isHidden();
        bool ostrzezenie = false;
        // True also when the children box is unticked, so a claimed 4+ relief without any children
        // claimed warns too.
        const bool mniejNiz4 = !DzieciZaznaczone() || LiczbaDzieci() < 4;
        // The taxpayer's PIT-36 is used when present, else PIT-37; when neither report is found
        // the PIT-28 and PIT-36L branch is tried.
        if (TVXTReport* r = JestZeznanie(*this, dPIT36, tpPodatnik) ? RaportZestawu(*this, dPIT36, tpPodatnik)
                                                                     : RaportZestawu(*this, dPIT37, tpPodatnik)) {
            const QString forma = r->Tag == dPIT36 ? QStringLiteral("pit36") : QStringLiteral("pit37");
            auto komorka = [&](const char* reszta) {
                // E.g. a PIT-36 report reads cell "kom_pit36_ulga_4plus".
                return r->GetCell(QStringLiteral("kom_") + forma + QLatin1String(reszta))->AsBoolean();
            };
            const bool M = CzyMalzonekWybrany(*this);
            // The 4+ relief counts as claimed from the return's cells (the spouse's only while
            // settled jointly) or from a zero-relief box whose panel is shown, so a ticked box on
            // a hidden panel is ignored.
            const bool czworka =
                komorka("_ulga_4plus") || (M && komorka("_ulga_4plus_malz")) ||
                (!Panel("pan_dodatkowe_ulgi_zwolnione_pod")->isHidden() && Wlaczona(*this, Z::czworka)) ||
                (!Panel("pan_dodatkowe_ulgi_zwolnione_mal")->isHidden() && Wlaczona(*this, Z::czworka_malz));
            // E.g. 4+ claimed, children box ticked and count 3 warns; count 4 clears it.
            ostrzezenie = czworka && mniejNiz4;
        } else if (JestZeznanie(*this, dPIT28, tpPodatnik) || JestZeznanie(*this, dPIT28, tpMalzonek) ||
                   JestZeznanie(*this, dPIT36L, tpPodatnik) || JestZeznanie(*this, dPIT36L, tpMalzonek)) {
            // On these returns the children box stands for the 4+ relief only.
            ostrzezenie = DzieciZaznaczone() && LiczbaDzieci() < 4;
        }
        panel->setVisible(ostrzezenie);
        // The page is laid out again only when the warning appears or goes.
        if (byl != ostrzezenie)
            UporzadkujPanele();
    }
};

#undef LINK
#undef S

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_ZrodlaUlgOdliczen)
