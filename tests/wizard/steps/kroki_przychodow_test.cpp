// The steps of employment and capital income: the PIT-11 and PIT-8C cards as
// the user copies them and as the prefilled data fill them, the employee's
// cost control, the income and advances step, the PIT-38 rates, the exempt
// revenue and the private rental, with what each writes into the returns.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/kontrola_kosztow.h"
#include "wizard/steps/przychody_zwolnione.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Fixture for the income steps. Each test works on the wizard window `okno` that
// `test::OknoKrokowTest` provides. The helpers put steps into its list, reach a step's controls by
// name, type amounts as a user would, and read the returns that the steps write into.
class KrokiPrzychodowTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        // The method is set on the window's data here. The whole-road test at the end also sets it
        // on the window itself before it starts the list.
        okno->Dane().SetMetoda(kmKreator);
    }

    TKreatorLista& lista() { return okno->Kroki(); }
    // The global node holds the answers that the tests plant directly. These are the spouse flag
    // `malzonek_wybr` and the prefilled `pfr_...` positions that `UstawPFR` reads.
    TKreatorDaneNode& globalne() { return okno->Dane().Globalne(); }
    // A settlement with the spouse: both income-source steps stand before
    // any answer is given (the spouse's step rebuilds the returns from the
    // answers when it is put in).
    void zMalzonkiem()
    {
        // The flag is set before either income-source step is inserted, so both are built for a
        // settlement with the spouse.
        globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
        zrodla(tpPodatnik, {});
        zrodla(tpMalzonek, {});
    }
    TwzfmKreatorKrok* wstaw(const char* ramka, TTypPodatnika osoba = tpNieznany, TDeklaracja forma = dNieznana,
                            int numer = 0)
    {
        // Appends a step at the end of the list, built from the frame class registered under that
        // name, for that person, form and number.
        lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(QLatin1String(ramka)), osoba, forma, numer, -1);
        // The frame is fetched again by its full identity (name, person, form, number) rather than
        // by the insert position. The caller therefore gets the step that the list actually holds
        // under that identity.
        return lista().GetFrame(lista().IndexOf(QLatin1String(ramka), osoba, forma, numer));
    }
    // A person's income-source step with the answers given (boxes ticked,
    // counts set) as the other steps read them.
    TwzfmKreatorKrok* zrodla(TTypPodatnika osoba, std::initializer_list<const char*> boxy,
                             std::initializer_list<std::pair<const char*, int>> liczby = {})
    {
        // One flag picks both the spouse's frame and the spouse's control names, so a box name
        // given once serves either person.
        const bool m = osoba == tpMalzonek;
        TwzfmKreatorKrok* k = wstaw(m ? kRamkaZrodlaPrzychodowMalzonka : kRamkaZrodlaPrzychodow, osoba);
        // `NazwaKontrolkiZrodel` turns a base box name into that person's control name. The box is
        // ticked directly, without a click.
        for (const char* b : boxy)
            k->K<TSCCheckbox>(NazwaKontrolkiZrodel(m, QLatin1String(b)))->SetChecked(true);
        // The counts (for example the number of PIT-11 or PIT-8C cards) are set on that person's
        // spin edits in the same way.
        for (const auto& [n, ile] : liczby)
            k->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(m, QLatin1String(n)))->SetIntValue(ile);
        return k;
    }
    // Returns null when the set holds no such return for that person. The rental test relies on
    // this to check that no spouse's PIT-28 was made.
    TVXTReport* raport(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }
    double komorka(TDeklaracja forma, TTypPodatnika osoba, const char* nazwa)
    {
        // Reads a named cell of the person's return as a number.
        return raport(forma, osoba)->GetCell(QLatin1String(nazwa))->AsFloat();
    }
    static TVevavuComboFloat* kwota(TwzfmKreatorKrok* k, const QString& n) { return k->K<TVevavuComboFloat>(n); }
    // An amount as the user types it: no limit holds it back.
    static void ustaw(TwzfmKreatorKrok* k, const QString& n, double v)
    {
        // The restricted value is set as well as the value, and first. The checks that follow
        // compare both and expect each to read back `v`.
        kwota(k, n)->SetRestrictedValue(v);
        kwota(k, n)->SetValue(v);
    }
    // Types an amount and leaves the edit, as the user does.
    static void wpisz(TwzfmKreatorKrok* k, const QString& n, double v)
    {
        ustaw(k, n, v);
        // Emitting `OnExit` with the edit as sender is all that `wpisz` adds over `ustaw`. It sets
        // off whatever the step hooked to leaving the edit, such as the recalculation of results
        // or the capping of an amount.
        Q_EMIT kwota(k, n)->OnExit(kwota(k, n));
    }
    // Computed results live in popup calculators, not in the amount combos, so they are read
    // through a different control type.
    static double wynik(TwzfmKreatorKrok* k, const QString& n) { return k->K<TSCPopupCalculator>(n)->Value(); }
    // `isHidden` is used rather than `isVisible`. Qt's `isVisible` is false for every widget of a
    // window that has not been shown, while `isHidden` reflects only whether the widget itself was
    // hidden. The panels can therefore be checked without showing the window.
    static bool widoczny(TwzfmKreatorKrok* k, const QString& n) { return !k->K<QWidget>(n)->isHidden(); }
    // Next until that step (of that person and number) is on screen.
    TwzfmKreatorKrok* dojdzDo(const char* ramka, TTypPodatnika osoba = tpPodatnik, int numer = 0)
    {
        auto jest = [&] {
            const TwzfmKreatorKrok* k = lista().CurrentFrame();
            // A step matches only when its name, person and number all agree. This tells apart,
            // for example, the taxpayer's first and second PIT-11 cards.
            return k->Name() == QLatin1String(ramka) && k->TypPodatnika() == osoba && k->Numer() == numer;
        };
        // Stepping is bounded at 80 `Next` calls. A step that never comes up ends the loop, and
        // the next line fails instead of the test hanging.
        for (int i = 0; i < 80 && !jest(); ++i)
            lista().Next();
        // On failure the frame name and number are printed. The current frame is still returned,
        // so the caller goes on with whatever step is on screen.
        EXPECT_TRUE(jest()) << ramka << " " << numer;
        return lista().CurrentFrame();
    }
    // With DAVEVO_SCREENSHOTS set to a folder, the step as the wizard window
    // shows it is written there as a picture.
    void zrzut(TwzfmKreatorKrok* k, const QString& nazwa)
    {
        const QString folder = qEnvironmentVariable("DAVEVO_SCREENSHOTS");
        // An unset or empty variable makes the helper do nothing, so ordinary runs write no
        // pictures.
        if (folder.isEmpty())
            return;
        // A fixed size gives every picture the same frame. The window must be shown for `grab` to
        // render its real layout.
        okno->resize(1100, 900);
        okno->show();
        // The step is saved and then put on screen by its index in the list before the window is
        // grabbed.
        k->Save();
        lista().PokazKrok(lista().IndexOf(k));
        // `grab` renders the window into a pixmap, which is written as `<nazwa>.png` into the
        // given folder.
        okno->grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
    }
};

} // namespace

// ---------------------------------------------------------------- card titles

TEST_F(KrokiPrzychodowTest, CardTitlesNumberFromTheSecondCardAndNameThePersonOnlyWithASpouse)
{
    // One title case: the frame, the step's identity, whether the settlement is with the spouse,
    // and the title expected.
    struct Przypadek {
        const char* ramka;
        TTypPodatnika osoba;
        TDeklaracja forma;
        int numer;
        bool malzonek;
        const char* tytul;
    } przypadki[] = {
        {"fmKreatorKrok_Pit11", tpPodatnik, dNieznana, 0, false, "Przepisz PIT-11"},
        {"fmKreatorKrok_Pit11", tpPodatnik, dNieznana, 1, false, "Przepisz PIT-11 (2)"},
        {"fmKreatorKrok_Pit11", tpPodatnik, dNieznana, 0, true, "Przepisz PIT-11 pod."},
        {"fmKreatorKrok_Pit11", tpMalzonek, dNieznana, 2, true, "Przepisz PIT-11 (3) małż."},
        {"fmKreatorKrok_Pit8C", tpPodatnik, dPIT38, 1, true, "PIT-8C cz. D i F (2) pod."},
        {"fmKreatorKrok_Pit8C_czE", tpMalzonek, dPIT38, 0, true, "PIT-8C cz. E małż."},
        {"fmKreatorKrok_KontrolaKosztowUP", tpMalzonek, dNieznana, 0, true, "Kontrola kosztów małżonka"},
        {"fmKreatorKrok_KontrolaKosztowUP", tpPodatnik, dNieznana, 0, false, "Kontrola kosztów"},
    };
    // The cases show the rule. Number 0 has no suffix, number 1 adds "(2)" and number 2 adds
    // "(3)". With a spouse, "pod." marks the taxpayer and "małż." the spouse. The cost control
    // instead says "małżonka" for the spouse and nothing for the taxpayer.
    for (const Przypadek& p : przypadki) {
        // The flag is set again before each insert, because the title is built from it when the
        // step is made.
        globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), p.malzonek);
        // The same frame name comes back with a different person or number, so each case gets its
        // own step.
        TwzfmKreatorKrok* k = wstaw(p.ramka, p.osoba, p.forma, p.numer);
        ASSERT_NE(k, nullptr) << p.ramka;
        EXPECT_EQ(k->Nazwa(), QString::fromUtf8(p.tytul)) << p.ramka << " " << p.numer;
    }
}

// ---------------------------------------------------------------- PIT-11 card

#define P11 "kre_Pit11_kom_pit11_"

// Incomes are traced from the typed lines. Employment is (10000 + 2000) − (3000 + 1000) = 8000.
// Author's rights are (500 + 4000) − 2000 = 2500. The benefits have no cost line, so 700 passes
// through. The under-26 income stays 0 because nothing is typed for it.
TEST_F(KrokiPrzychodowTest, Pit11IncomesAreRevenuesLessCostsOfTheirLines)
{
    TwzfmKreatorKrok* karta = wstaw("fmKreatorKrok_Pit11", tpPodatnik);
    // `Init` is called before any amount is typed, so the card is set up when the `OnExit` signals
    // reach it.
    karta->Init();
    // Row 1 and its author's-rights line make one income; row 9 likewise.
    wpisz(karta, P11 "praca_przychod", 10000);
    wpisz(karta, P11 "praca_koszty", 3000);
    wpisz(karta, P11 "przy_praca2", 2000);
    wpisz(karta, P11 "koszt_praca2", 1000);
    wpisz(karta, P11 "przy_prawa", 500);
    wpisz(karta, P11 "przy_prawa2", 4000);
    wpisz(karta, P11 "koszt_prawa", 2000);
    wpisz(karta, P11 "przy_zasilki", 700);
    EXPECT_DOUBLE_EQ(wynik(karta, P11 "praca_dochod"), 8000);
    EXPECT_DOUBLE_EQ(wynik(karta, P11 "prawa_autorskie_dochod"), 2500);
    EXPECT_DOUBLE_EQ(wynik(karta, P11 "dochod_zasilki"), 700);
    EXPECT_DOUBLE_EQ(wynik(karta, P11 "26lat_dochod"), 0);
    // The income is computed, so its field is disabled and the user cannot type into it.
    EXPECT_FALSE(karta->K<TSCPopupCalculator>(P11 "praca_dochod")->isEnabled());
    EXPECT_TRUE(karta->K<TSCLabel>("kre_przepisz_pit11_lab_suma_kosztow")
                    ->text()
                    .endsWith(QStringLiteral("nie powinna przekroczyć kwoty 120\u00a0000,00 zł")));
}

// Prefilled keys read `pfr_PIT11_<person>_<card number>_P_<position>`. The taxpayer's second card
// (number 1) takes only the `pod_1` values. `pod_0` belongs to the first card and `mal_1` to the
// spouse's second card. Positions 29, 33 and 97 fill revenue, advance and the contributions above
// the limit.
TEST_F(KrokiPrzychodowTest, Pit11CardTakesItsOwnPrefilledPositionsAndMissingOnesAsZero)
{
    TwzfmKreatorKrok* druga = wstaw("fmKreatorKrok_Pit11", tpPodatnik, dNieznana, 1);
    TwzfmKreatorKrok* malz = wstaw("fmKreatorKrok_Pit11", tpMalzonek, dNieznana, 1);
    druga->Init();
    kwota(druga, P11 "praca_koszty")->SetValue(999); // typed before the import: no position, so cleared
    const std::pair<const char*, double> wartosci[] = {
        {"pfr_PIT11_pod_1_P_29", 50000}, {"pfr_PIT11_pod_1_P_33", 4100}, {"pfr_PIT11_pod_1_P_97", 12.5},
        {"pfr_PIT11_pod_0_P_29", 1},     {"pfr_PIT11_mal_1_P_29", 7000},
    };
    // The positions are planted in the global node before `UstawPFR` is called, because that is
    // where both cards read them from.
    for (const auto& [k, v] : wartosci)
        globalne().SetWartoscAsFloat(QLatin1String(k), v);
    druga->UstawPFR();
    malz->UstawPFR();
    const std::tuple<TwzfmKreatorKrok*, const char*, double> oczekiwane[] = {
        {druga, P11 "praca_przychod", 50000}, {druga, P11 "zaliczka_praca", 4100},
        {druga, P11 "skl_spol_u26_ponad_limit", 12.5}, {druga, P11 "praca_koszty", 0},
        {druga, P11 "przy_inne", 0},          {malz, P11 "praca_przychod", 7000},
    };
    // Both the value and the restricted value must carry the prefilled amount. A field without a
    // position, such as the costs typed as 999, ends up 0 in both.
    for (const auto& [k, n, v] : oczekiwane) {
        EXPECT_DOUBLE_EQ(kwota(k, n)->Value(), v) << n;
        EXPECT_DOUBLE_EQ(kwota(k, n)->RestrictedValue(), v) << n;
    }
    // With costs cleared, the income is the whole 50000 of revenue.
    EXPECT_DOUBLE_EQ(wynik(druga, P11 "praca_dochod"), 50000);
}

// ---------------------------------------------------------------- employee costs

TEST(KosztyPracy, FlatAllowanceTicketsAndUnder26AsTheRulesGiveThem)
{
    using W = WejscieKosztowPracy;
    // One case of the employee-cost rule: a description, the inputs and the costs expected.
    // Designated initializers name only the fields a case needs, and the others keep
    // `WejscieKosztowPracy`'s defaults.
    struct Przypadek {
        const char* opis;
        W w;
        double koszty;
    } przypadki[] = {
        {"one job, costs below the allowance", {.sumaPit11 = 2400}, 2400},
        {"one job, costs above", {.sumaPit11 = 3500}, 3000},
        {"several jobs, commuting", {.sumaPit11 = 1500, .wieleStosunkow = true, .dojazd = true}, 2700},
        {"tickets, one job", {.sumaPit11 = 3000, .dojazd = true, .bilety = 4000}, 4000},
        {"tickets, several jobs", {.sumaPit11 = 3000, .wieleStosunkow = true, .dojazd = true, .bilety = 4000}, 4000},
        {"tickets with a separation allowance",
         {.sumaPit11 = 3000, .wieleStosunkow = true, .dojazd = true, .bilety = 4000, .rozlaka = true},
         5400},
        {"tickets without commuting do not count", {.sumaPit11 = 3000, .bilety = 4000}, 3000},
        {"under 26 all year", {.sumaPit11 = 600, .panel26 = true}, 3000},
        {"under 26 from the slips", {.sumaPit11 = 600, .panel26 = true, .do26 = W::z_pit11, .do26Pit11 = 900}, 1500},
        {"under 26 own amount", {.sumaPit11 = 600, .panel26 = true, .do26 = W::wlasna, .do26Wlasna = 5000}, 3000},
        {"own amount", {.sumaPit11 = 600, .dojazd = true, .bilety = 4000, .innaKwota = true, .kwotaWlasna = 1234.56},
         1234.56},
        {"rounded to grosze", {.sumaPit11 = 1000}, 1000},
        {"a third of the allowance", {.sumaPit11 = 1000.01, .wieleStosunkow = true}, 1500.02},
    };
    // The cases pin the caps. With one job, slips of 2400 stay at 2400 but slips of 3500 are cut
    // to 3000. An own amount of 1234.56 wins over 4000 of tickets. Tickets count only with
    // commuting ticked, so 4000 of tickets without it gives the plain 3000.
    for (const Przypadek& p : przypadki)
        EXPECT_DOUBLE_EQ(KosztyPracy(p.w), p.koszty) << p.opis;
}

// Control-name prefix of the cost-control step.
#define KK "kre_KontrolaKosztowUP_"

// The cost control adds up only that person's PIT-11 cards. The taxpayer has 1200 + 1000 + 200 =
// 2400, where the 200 is the second card's other cost line. The spouse's 5000 is left out.
TEST_F(KrokiPrzychodowTest, CostControlSumsThePersonsCardsAndShowsWhatApplies)
{
    TwzfmKreatorKrok* k1 = wstaw("fmKreatorKrok_Pit11", tpPodatnik, dNieznana, 0);
    TwzfmKreatorKrok* k2 = wstaw("fmKreatorKrok_Pit11", tpPodatnik, dNieznana, 1);
    TwzfmKreatorKrok* obca = wstaw("fmKreatorKrok_Pit11", tpMalzonek, dNieznana, 0);
    kwota(k1, P11 "praca_koszty")->SetValue(1200);
    kwota(k2, P11 "praca_koszty")->SetValue(1000);
    kwota(k2, P11 "koszt_praca1_nie")->SetValue(200);
    kwota(obca, P11 "praca_koszty")->SetValue(5000);
    TwzfmKreatorKrok* kk = wstaw("fmKreatorKrok_KontrolaKosztowUP", tpPodatnik);
    kk->Init();
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_suma_kosztow"), 2400);
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe"), 2400);
    EXPECT_TRUE(kk->K<TSCRadioButton>(KK "ster_z_jednego_stosunku")->Checked());
    // Retirement-age costs show the under-26 question (as the sums go).
    EXPECT_TRUE(widoczny(kk, KK "pan_koszty_26_rok_praca"));
    // No author's-rights costs are on the taxpayer's slips, so the author's-rights panels stay
    // hidden. The next test shows them appearing once such costs are present.
    EXPECT_FALSE(widoczny(kk, KK "pan_suma_kosztow_prawa"));
    EXPECT_FALSE(widoczny(kk, KK "pan_suma_kosztow_prawa_wynik"));
    EXPECT_FALSE(widoczny(kk, KK "ster_koszty_bilety_kwota"));

    // Commuting with a separation allowance, then commuting given up: the
    // allowance box goes with it.
    kk->K<TSCCheckbox>(KK "ster_dojazdy")->click();
    // Ticking commuting shows the tickets amount and raises the result from 2400 to 2880.
    EXPECT_TRUE(widoczny(kk, KK "ster_koszty_bilety_kwota"));
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe"), 2880);
    // The separation allowance is ticked and then commuting is unticked. The allowance box is
    // cleared and hidden along with commuting, and the tickets amount is greyed to (216, 216,
    // 216).
    kk->K<TSCCheckbox>(KK "ster_pobrano_za_rozlake")->click();
    kk->K<TSCCheckbox>(KK "ster_dojazdy")->click();
    EXPECT_FALSE(kk->K<TSCCheckbox>(KK "ster_pobrano_za_rozlake")->Checked());
    EXPECT_FALSE(widoczny(kk, KK "ster_pobrano_za_rozlake"));
    EXPECT_EQ(kwota(kk, KK "ster_koszty_bilety_kwota")->Color(), QColor(216, 216, 216));

    // The own amount replaces the result.
    kk->K<TSCCheckbox>(KK "ster_stosuj_inna_kwote")->click();
    // `wpisz` is used so that leaving the own-amount edit recomputes the result, which then shows
    // 1800 instead of the computed figure.
    wpisz(kk, KK "ster_koszty_wlasne", 1800);
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe"), 1800);
}

// The spouse's author's-rights costs are 30000 on the slip. The under-26 and other lines add 500 +
// 250 = 750. The max button then puts the 120000 limit into the own amount, into both its value
// and its restricted value.
TEST_F(KrokiPrzychodowTest, CostControlAuthorsRightsTakeTheSlipsOrTheOwnAmountUpToMax)
{
    TwzfmKreatorKrok* k1 = wstaw("fmKreatorKrok_Pit11", tpMalzonek);
    kwota(k1, P11 "koszt_praca2")->SetValue(30000);
    kwota(k1, P11 "koszt_praca2_u26")->SetValue(500);
    kwota(k1, P11 "koszt_praca2_nie")->SetValue(250);
    TwzfmKreatorKrok* kk = wstaw("fmKreatorKrok_KontrolaKosztowUP", tpMalzonek);
    kk->Init();
    EXPECT_TRUE(widoczny(kk, KK "pan_suma_kosztow_prawa"));
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe_autorskie"), 30000);
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe_autorskie_plus_26"), 750);
    EXPECT_FALSE(widoczny(kk, KK "btn_koszty_wlasne_prawa"));
    // The max button shows only once the own amount for author's rights is chosen.
    kk->K<TSCCheckbox>(KK "ster_stosuj_inna_kwote_prawa")->click();
    ASSERT_TRUE(widoczny(kk, KK "btn_koszty_wlasne_prawa"));
    kk->K<TVevavuButton>(KK "btn_koszty_wlasne_prawa")->Click();
    EXPECT_DOUBLE_EQ(kwota(kk, KK "ster_koszty_wlasne_prawa")->Value(), 120000);
    EXPECT_DOUBLE_EQ(kwota(kk, KK "ster_koszty_wlasne_prawa")->RestrictedValue(), 120000);
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe_autorskie"), 120000);
    EXPECT_TRUE(kk->K<TSCLabel>(KK "lbl_suma_kosztow_prawa")->text().endsWith(QStringLiteral("120\u00a0000,00 zł.")));

    // Under 26 with the whole year worked: the full allowance.
    EXPECT_TRUE(widoczny(kk, KK "pan_koszty_26_rok_praca"));
    // Choosing "worked the whole year" under 26 hides the extra under-26 result and gives the full
    // 3000 allowance.
    kk->K<TSCRadioButton>(KK "ster_26lat_pracowalem_rok")->click();
    EXPECT_FALSE(widoczny(kk, KK "ster_koszty_wynikowe_plus_26"));
    EXPECT_DOUBLE_EQ(wynik(kk, KK "ster_koszty_wynikowe"), 3000);
}

#undef KK
#undef P11

// ---------------------------------------------------------------- income and advances

#define KP "kre_KwotyPrzychodow_"

// The panels follow the ticked sources and the returns held. The taxpayer's property sale shows
// its taxpayer column, and the spouse's farm products show the spouse's column. The spouse's
// PIT-39 sale shows nothing, since no PIT-39 is in the set yet. The business panels show for both
// persons although neither ticked them.
TEST_F(KrokiPrzychodowTest, IncomeStepShowsThePanelsOfTheTickedSourcesWhoseReturnsTheSetHolds)
{
    zMalzonkiem();
    TwzfmKreatorKrok* tp = zrodla(tpPodatnik, {"ster_pit36_zbycie_nieruchomosci", "ster_pit36_37_inne",
                                               "ster_pit38_waluty_wirtualne"});
    zrodla(tpMalzonek, {"ster_pit36_produkty_roslinne_zwierzece", "ster_pit39_zbycie_nieruchomosci"});
    TwzfmKreatorKrok* k = wstaw("fmKreatorKrok_KwotyPrzychodow");
    // Returns are added to the set before `Init`, because `Init` decides from the set which panels
    // to show.
    ASSERT_TRUE(DodajZeznanie(*tp, dPIT36, tpPodatnik));
    ASSERT_TRUE(DodajZeznanie(*tp, dPIT38, tpPodatnik));
    k->Init();
    const std::pair<const char*, bool> panele[] = {
        {KP "pan_pit36_doch_zbycie_nieruchomosci", true},
        {KP "pan_pit36_doch_zbycie_nieruchomosci_pod", true},
        {KP "pan_pit36_doch_zbycie_nieruchomosci_malz", false},
        {KP "pan_pit36_doch_przych_rosliny", true},
        {KP "pan_pit36_doch_przych_rosliny_pod", false},
        {KP "pan_pit36_doch_przych_rosliny_malz", true},
        {KP "pan_pit36_37_doch_inne_pod", true},
        {KP "pan_pit36_doch_przych_nierejestrowana", false},
        {KP "pan_pit38_waluty_wirtualne_przychod_pod", true},
        {KP "pan_pit38_waluty_wirtualne_przychod_malz", false},
        {KP "pan_pit39_przychod", false}, // the spouse's PIT-39 is not in the set
        {KP "pan_pit36_doch_dzialanosc", true},
        {KP "pan_pit36_doch_dzialanosc_pod", true},
        {KP "pan_pit36_doch_dzialanosc_malz", true},
        {KP "pan_pit36_doch_rolna", false},
        {KP "pan_pit36_doch_zaliczka_dzialy_nalezna", false},
    };
    for (const auto& [n, w] : panele)
        EXPECT_EQ(widoczny(k, n), w) << n;
    EXPECT_EQ(k->K<TSCLabel>(KP "lab_pit36_37_doch_inne")->text(), QStringLiteral("Przychody z innych źródeł dla PIT-36:"));

    // The spouse's own PIT-39 shows the spouse's column only.
    ASSERT_TRUE(DodajZeznanie(*tp, dPIT39, tpMalzonek));
    // `Init` runs again after the spouse's PIT-39 is added. The visibility is set there, so the
    // new return shows only after it.
    k->Init();
    EXPECT_TRUE(widoczny(k, KP "pan_pit39_przychod_malz"));
    EXPECT_FALSE(widoczny(k, KP "pan_pit39_przychod_pod"));

    // The spouse's processed products reach the spouse's cells only.
    raport(dPIT36)->GetCell(QStringLiteral("kom_pit36_doch_przych_rosliny"))->SetAsFloat(111);
    // `ustaw` is used, without an exit, because `PrzepiszDoAktywnych` reads the amounts as they
    // stand and writes them into the returns.
    ustaw(k, KP "kom_pit36_doch_przych_rosliny_malz", 4000);
    ustaw(k, KP "kom_pit36_doch_koszt_rosliny_malz", 1500);
    ustaw(k, KP "kom_pit38_waluty_wirtualne_przychod_pod", 900);
    k->PrzepiszDoAktywnych();
    // The spouse's columns land in the taxpayer's PIT-36 under their `_malz` cells: the joint
    // return is held as the taxpayer's. The taxpayer's PIT-38 cell has no suffix.
    EXPECT_DOUBLE_EQ(komorka(dPIT36, tpPodatnik, "kom_pit36_doch_przych_rosliny_malz"), 4000);
    EXPECT_DOUBLE_EQ(komorka(dPIT36, tpPodatnik, "kom_pit36_doch_koszt_rosliny_malz"), 1500);
    EXPECT_DOUBLE_EQ(komorka(dPIT36, tpPodatnik, "kom_pit36_doch_przych_rosliny"), 0)
        << "the taxpayer's column (empty) is the taxpayer's";
    EXPECT_DOUBLE_EQ(komorka(dPIT38, tpPodatnik, "kom_pit38_waluty_wirtualne_przychod"), 900);
    zrzut(k, QStringLiteral("kwoty-przychodow-malzonkowie"));
}

// Without a spouse and with only a PIT-37, the other sources show for the taxpayer alone. The
// property-sale panel stays hidden despite its box being ticked, because no PIT-36 is in the set.
// The label names PIT-37.
TEST_F(KrokiPrzychodowTest, IncomeStepWithoutSpouseAndWithPit37ShowsOnlyTheTaxpayersOtherSources)
{
    TwzfmKreatorKrok* tp = zrodla(tpPodatnik, {"ster_pit36_37_inne", "ster_pit36_zbycie_nieruchomosci"});
    ASSERT_TRUE(DodajZeznanie(*tp, dPIT37, tpPodatnik));
    TwzfmKreatorKrok* k = wstaw("fmKreatorKrok_KwotyPrzychodow");
    k->Init();
    EXPECT_TRUE(widoczny(k, KP "pan_pit36_37_doch_inne"));
    EXPECT_TRUE(widoczny(k, KP "pan_pit36_37_doch_inne_pod"));
    EXPECT_FALSE(widoczny(k, KP "pan_pit36_37_doch_inne_malz"));
    EXPECT_FALSE(widoczny(k, KP "pan_pit36_doch_zbycie_nieruchomosci")) << "a PIT-36 source";
    EXPECT_FALSE(widoczny(k, KP "pan_pit36_doch_dzialanosc"));
    EXPECT_EQ(k->K<TSCLabel>(KP "lab_pit36_37_doch_inne")->text(), QStringLiteral("Przychody z innych źródeł dla PIT-37:"));
}

// The exempt income is the expense times income over revenue, with depreciation added back into
// income. In the second case, (500000 − 300000 + 50000) / 500000 = 0.5, and 0.5 × 100000 = 50000.
// A loss and zero revenue both give 0.
TEST_F(KrokiPrzychodowTest, Pit39ExemptIncomeIsTheExpenseInTheProportionOfIncomeToRevenue)
{
    zMalzonkiem();
    TwzfmKreatorKrok* k = wstaw("fmKreatorKrok_KwotyPrzychodow");
    k->Init();
    struct Przypadek {
        double przychod, koszt, amortyzacja, wydatek, wynik;
    } przypadki[] = {
        {500000, 300000, 0, 150000, 60000},
        {500000, 300000, 50000, 100000, 50000},
        {500000, 100000, 0, 450000, 360000},
        {300000, 400000, 0, 150000, 0},
        {0, 0, 0, 1000, 0},
    };
    // The same cases run through the taxpayer's columns (no suffix) and then the spouse's
    // (`_malz`).
    for (const char* m : {"", "_malz"})
        for (const Przypadek& p : przypadki) {
            const QString s = QLatin1String(m);
            wpisz(k, KP "kom_pit39_przychod" + s, p.przychod);
            wpisz(k, KP "kom_pit39_koszt" + s, p.koszt);
            wpisz(k, KP "kom_pit39_suma_amortyzacji" + s, p.amortyzacja);
            // Each amount is typed with an exit, so the result is recomputed before it is read.
            wpisz(k, KP "kom_pit39_dochod_zwolniony_art21_ust1pkt131" + s, p.wydatek);
            EXPECT_DOUBLE_EQ(wynik(k, KP "kom_pit39_dochod_zwolniony_art21_ust1pkt131_podlegajacy" + s), p.wynik)
                << m << " " << p.przychod << "/" << p.koszt;
        }
}

// The due advance of month m is 100 × m. Only March is paid, at 5. After the copy button, every
// paid month equals its due amount, so March becomes 300. The spouse's paid months stay 0 although
// the spouse's due months hold 7.
TEST_F(KrokiPrzychodowTest, CopyingTheDueAdvancesOverwritesEveryPaidMonthOfItsGridOnly)
{
    TwzfmKreatorKrok* k = wstaw("fmKreatorKrok_KwotyPrzychodow");
    k->Init();
    // Builds names such as `kre_KwotyPrzychodow_kom_pit36_podatek_art44_ust1_3_zaplacona_malz`.
    // The month goes in through its own `arg`, because the two-argument overload takes strings
    // only.
    auto miesiac = [](const char* prefiks, int m, const char* rodzaj, const char* sufiks) {
        return QStringLiteral(KP "%1%2_%3%4").arg(QLatin1String(prefiks)).arg(m).arg(QLatin1String(rodzaj),
                                                                                     QLatin1String(sufiks));
    };
    for (int m = 1; m <= 12; ++m) {
        kwota(k, miesiac("kom_pit36_podatek_art44_ust1_", m, "nalezna", ""))->SetValue(100 * m);
        kwota(k, miesiac("kom_pit36_podatek_art44_ust1_", m, "zaplacona", ""))->SetValue(m == 3 ? 5 : 0);
        kwota(k, miesiac("kom_pit36_podatek_art44_ust1_", m, "nalezna", "_malz"))->SetValue(7);
    }
    k->K<TVevavuButton>(KP "ster_pit36_doch_dzialanosc_pod_przepisz")->Click();
    for (int m = 1; m <= 12; ++m) {
        TVevavuComboFloat* zap = kwota(k, miesiac("kom_pit36_podatek_art44_ust1_", m, "zaplacona", ""));
        EXPECT_DOUBLE_EQ(zap->Value(), 100 * m) << m;
        EXPECT_DOUBLE_EQ(zap->RestrictedValue(), 100 * m) << m;
        EXPECT_DOUBLE_EQ(kwota(k, miesiac("kom_pit36_podatek_art44_ust1_", m, "zaplacona", "_malz"))->Value(), 0);
    }
}

#undef KP

// ---------------------------------------------------------------- PIT-8C

#define P8 "kre_Pit8C_kom_pit38_"
// Control-name prefix of the rows of the PIT-8C part E step.
#define CZE "kre_Pit8C_kom_pit38_czE_zbycie_akcji_spolek_"

// A revenue of 1000 against costs of 1500 gives no income and a loss of 500. Adding 2000 of
// redemption revenue makes 3000 − 1500, so the same totals turn to an income of 1500 and a loss of
// 0.
TEST_F(KrokiPrzychodowTest, Pit8CTotalsGiveTheIncomeOrTheLoss)
{
    TwzfmKreatorKrok* karta = wstaw("fmKreatorKrok_Pit8C", tpPodatnik, dPIT38);
    karta->Init();
    wpisz(karta, P8 "zbycie_papierow_przychod", 1000);
    wpisz(karta, P8 "zbycie_papierow_koszt", 1500);
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_dochod"), 0);
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_strata"), 500);
    wpisz(karta, P8 "umorzenie_przychod", 2000);
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_przychod"), 3000);
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_koszt"), 1500);
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_dochod"), 1500);
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_strata"), 0);
}

// The spouse's second card takes only the `mal_1` positions. Values planted for the spouse's first
// card (`mal_0`) and for the taxpayer's second card (`pod_1`) leave this card's realization field
// at 0.
TEST_F(KrokiPrzychodowTest, Pit8CSpousesSecondCardTakesItsPrefilledPositions)
{
    TwzfmKreatorKrok* karta = wstaw("fmKreatorKrok_Pit8C", tpMalzonek, dPIT38, 1);
    const std::pair<const char*, double> wartosci[] = {
        {"pfr_PIT8C_mal_1_P_23", 8000}, {"pfr_PIT8C_mal_1_P_24", 6000}, {"pfr_PIT8C_mal_1_P_39", 300},
        {"pfr_PIT8C_mal_0_P_25", 99},   {"pfr_PIT8C_pod_1_P_25", 98},
    };
    for (const auto& [k, v] : wartosci)
        globalne().SetWartoscAsFloat(QLatin1String(k), v);
    karta->UstawPFR();
    const std::pair<const char*, double> oczekiwane[] = {
        {P8 "zbycie_papierow_przychod", 8000},
        {P8 "zbycie_papierow_koszt", 6000},
        {P8 "realizacja_praw_przychod", 0},
        {P8 "odplatne_zbycie_papierow_wartosciowych_przychod", 300},
    };
    for (const auto& [n, v] : oczekiwane) {
        EXPECT_DOUBLE_EQ(kwota(karta, n)->Value(), v) << n;
        EXPECT_DOUBLE_EQ(kwota(karta, n)->RestrictedValue(), v) << n;
    }
    // The income is 8000 − 6000 = 2000. The 300 of the other sale field is not part of it.
    EXPECT_DOUBLE_EQ(wynik(karta, P8 "razem_dochod"), 2000);
}

// Row 1 has 100 − 40 = 60 of income, which goes to the taxed totals. Row 2 is ticked exempt, and
// its 50 − 80 is a loss of 30, which goes to the exempt cost total. Incomes feed the revenue
// totals and losses the cost totals.
TEST_F(KrokiPrzychodowTest, Pit8CPartERowsGiveIncomeOrLossToTheExemptOrTaxedTotals)
{
    TwzfmKreatorKrok* e = wstaw("fmKreatorKrok_Pit8C_czE", tpPodatnik, dPIT38);
    e->Init();
    wpisz(e, CZE "przychod_1", 100);
    wpisz(e, CZE "koszt_1", 40);
    e->K<TSCCheckbox>(CZE "zwolnione_2")->click();
    wpisz(e, CZE "przychod_2", 50);
    wpisz(e, CZE "koszt_2", 80);
    const std::pair<const char*, double> oczekiwane[] = {
        {CZE "dochod_1", 60},       {CZE "strata_1", 0},       {CZE "dochod_2", 0},
        {CZE "strata_2", 30},       {CZE "przychod_razem", 60}, {CZE "koszt_razem", 0},
        {CZE "przychod_razem_zwolnione", 0}, {CZE "koszt_razem_zwolnione", 30},
    };
    for (const auto& [n, v] : oczekiwane)
        EXPECT_DOUBLE_EQ(wynik(e, n), v) << n;
    // Unticking moves the row's loss to the taxed totals.
    e->K<TSCCheckbox>(CZE "zwolnione_2")->click();
    EXPECT_DOUBLE_EQ(wynik(e, CZE "koszt_razem"), 30);
    EXPECT_DOUBLE_EQ(wynik(e, CZE "koszt_razem_zwolnione"), 0);

    // The other cost net of exemptions is the difference floored at zero. 100 − 150 gives 0, 150 −
    // 100 gives 50, and 80 − 0 gives 80.
    const std::tuple<double, double, double> inne[] = {{100, 150, 0}, {150, 100, 50}, {80, 0, 80}};
    for (const auto& [inny, zwolniony, bez] : inne) {
        wpisz(e, CZE "koszt_inny", inny);
        wpisz(e, CZE "koszt_inny_zwolniony", zwolniony);
        EXPECT_DOUBLE_EQ(kwota(e, CZE "koszt_inny_bez_zwolnien")->Value(), bez);
    }
}

// Control-name prefix of the PIT-38 rate step.
#define SP "kre_StawkaPodatkuPit38_"

// Rate panels follow both the set and the sources. The taxpayer's PIT-8C F/G card shows the
// taxpayer's ordinary rate. The spouse's virtual currencies show the spouse's rate under section
// 1a. Before any PIT-38 is in the set, all six panels stay hidden, while the rates still default
// to 19.
TEST_F(KrokiPrzychodowTest, Pit38RatesAreAskedAndWrittenOnlyForThePanelsShown)
{
    zMalzonkiem();
    TwzfmKreatorKrok* tp = zrodla(tpPodatnik, {}, {{"ster_liczba_pit8C_czFG", 1}});
    zrodla(tpMalzonek, {"ster_pit38_waluty_wirtualne"});
    TwzfmKreatorKrok* s = wstaw("fmKreatorKrok_StawkaPodatkuPit38");
    s->Init();
    for (const char* p : {"", "_pod", "_malz", "_1a", "_1a_pod", "_1a_malz"})
        EXPECT_FALSE(widoczny(s, SP "pan_pit38_wysokosc_stawki" + QLatin1String(p))) << "no PIT-38: " << p;
    EXPECT_DOUBLE_EQ(wynik(s, SP "kom_pit38_wysokosc_stawki_pod"), 19);
    EXPECT_DOUBLE_EQ(wynik(s, SP "kom_pit38_wysokosc_stawki_1a_malz"), 19);
    // With no PIT-38 in the set the call has nothing to write into. It runs here to show that it
    // copes with that.
    s->PrzepiszDoAktywnych(); // nothing to write into

    ASSERT_TRUE(DodajZeznanie(*tp, dPIT38, tpPodatnik));
    ASSERT_TRUE(DodajZeznanie(*tp, dPIT38, tpMalzonek));
    s->Init();
    const std::pair<const char*, bool> panele[] = {{"", true},      {"_pod", true},    {"_malz", false},
                                                   {"_1a", true},   {"_1a_pod", false}, {"_1a_malz", true}};
    for (const auto& [p, w] : panele)
        EXPECT_EQ(widoczny(s, SP "pan_pit38_wysokosc_stawki" + QLatin1String(p)), w) << p;
    for (const TTypPodatnika o : {tpPodatnik, tpMalzonek})
        for (const char* c : {"kom_pit38_stawka_podatku", "kom_pit38_30b_ust_1a_stawka_podatku"})
            raport(dPIT38, o)->GetCell(QLatin1String(c))->SetAsFloat(1);
    s->K<TSCPopupCalculator>(SP "kom_pit38_wysokosc_stawki_pod")->SetValue(17);
    s->K<TSCPopupCalculator>(SP "kom_pit38_wysokosc_stawki_1a_pod")->SetValue(5);
    s->K<TSCPopupCalculator>(SP "kom_pit38_wysokosc_stawki_1a_malz")->SetValue(12);
    // Only the shown panels are written. The taxpayer's 17 and the spouse's 1a rate of 12 reach
    // the returns. The taxpayer's 1a rate of 5 is dropped because its panel is hidden, and the
    // spouse's ordinary rate cell is left untouched.
    s->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(komorka(dPIT38, tpPodatnik, "kom_pit38_stawka_podatku"), 17);
    EXPECT_DOUBLE_EQ(komorka(dPIT38, tpPodatnik, "kom_pit38_30b_ust_1a_stawka_podatku"), 1);
    EXPECT_DOUBLE_EQ(komorka(dPIT38, tpMalzonek, "kom_pit38_stawka_podatku"), 1);
    EXPECT_DOUBLE_EQ(komorka(dPIT38, tpMalzonek, "kom_pit38_30b_ust_1a_stawka_podatku"), 12);
}

#undef SP
#undef CZE
#undef P8

// ---------------------------------------------------------------- private rental

// ---------------------------------------------------------------- exempt revenue

TEST(UlgiZwolnien, TheEditedAmountStaysAndTheOthersGiveWayInTheirOrder)
{
    // One case of the relief split: the limit available, the three amounts before, which of them
    // the user edited, and the amounts after.
    struct Przypadek {
        const char* opis;
        double dostepna;
        KwotyUlgZwolnien przed;
        int edytowana;
        KwotyUlgZwolnien po;
    } przypadki[] = {
        {"return left, 4+ cut, senior nothing", 10000, {6000, 7000, 3000}, 0, {6000, 4000, 0}},
        {"senior above the limit takes it all", 10000, {6000, 4000, 12000}, 2, {0, 0, 10000}},
        {"room for all", 10000, {2000, 3000, 4000}, 1, {2000, 3000, 4000}},
        {"the 4+ edited: return first, then senior", 10000, {5000, 6000, 5000}, 1, {4000, 6000, 0}},
        {"nothing available", 0, {100, 200, 300}, 0, {0, 0, 0}},
    };
    // The edited amount is capped at what is available and kept. The others are cut in their order
    // to fit what is left. With 10000 available, an edited first amount of 6000 leaves 4000 for
    // the second (cut from 7000) and 0 for the third.
    for (const Przypadek& p : przypadki) {
        KwotyUlgZwolnien k = p.przed;
        OpuscKwoteUlgi(p.dostepna, k, p.edytowana);
        EXPECT_EQ(k, p.po) << p.opis;
    }
    // The maximum for one relief is the limit less the other two. 10000 − 3000 − 2000 = 5000, and
    // 10000 − 9000 − 0 = 1000.
    EXPECT_DOUBLE_EQ(KwotaMaxUlgi(10000, {3000, 2000, 0}, 2), 5000);
    EXPECT_DOUBLE_EQ(KwotaMaxUlgi(10000, {3000, 9000, 0}, 0), 1000);
}

// Control-name prefix of the exempt-revenue step.
#define PZ "kre_PrzychodyZwolnione_"

// The step's title and the total's label name the spouse and the form. Of the three warnings, the
// first is hidden and the other two are shown. The senior amount and its max button appear only
// after its "_tak" box is ticked.
TEST_F(KrokiPrzychodowTest, ExemptRevenueStepNamesItsReturnAndShowsOnlyTheClaimedReliefs)
{
    zMalzonkiem();
    zrodla(tpMalzonek, {}, {{"ster_liczba_pit11", 1}});
    TwzfmKreatorKrok* z = wstaw("fmKreatorKrok_PrzychodyZwolnione", tpMalzonek, dPIT28);
    ASSERT_TRUE(DodajZeznanie(*z, dPIT28, tpMalzonek));
    z->Init();
    EXPECT_EQ(z->Nazwa(), QStringLiteral("Przychody zwolnione małżonka (PIT-28)"));
    EXPECT_EQ(z->K<TSCLabel>(PZ "lab_pit36_36L_28_ulga_przychod_pozostale")->text(),
              QStringLiteral("Łączna kwota dodatkowych ulg dla małżonka wynosi:"));
    const std::pair<const char*, bool> uwagi[] = {
        {PZ "pan_imgwykrzyknik_1", false}, {PZ "pan_imgwykrzyknik_2", true}, {PZ "pan_imgwykrzyknik_3", true}};
    for (const auto& [n, w] : uwagi)
        EXPECT_EQ(widoczny(z, n), w) << n;
    const QString senior = QStringLiteral(PZ "kom_pit36_36L_28_ulga_senior_przychod_wlasne");
    EXPECT_FALSE(widoczny(z, senior));
    z->K<TSCCheckbox>(senior + QStringLiteral("_tak"))->click();
    EXPECT_TRUE(widoczny(z, senior));
    EXPECT_TRUE(widoczny(z, PZ "btn_pit36_36L_28_ulga_senior_przychod_wlasne_max"));
    // No business income: nothing of the limit is available, so the amount
    // is capped at 0.
    EXPECT_DOUBLE_EQ(wynik(z, PZ "kom_pit36_36L_28_ulga_przychod_pozostale"), 0);
    // Typing 5000 and leaving the edit caps it to the 0 available.
    wpisz(z, senior, 5000);
    EXPECT_DOUBLE_EQ(kwota(z, senior)->Value(), 0);
    // A value set without an exit is not capped, as an amount loaded from a saved set would not
    // be. Unticking the box then hides the amount and clears it to 0.
    kwota(z, senior)->SetValue(700); // as loaded from a set
    z->K<TSCCheckbox>(senior + QStringLiteral("_tak"))->click();
    EXPECT_FALSE(widoczny(z, senior));
    EXPECT_DOUBLE_EQ(kwota(z, senior)->Value(), 0);
}

#undef PZ

// Control-name prefix of the private-rental step.
#define NP "kre_NajemPrywatny_"

// Rental revenue up to the threshold goes to the 8.5% cell and the excess to the 12.5% cell. The
// threshold is 100000, or 200000 with the raised limit ticked. For example, 150000 splits as
// 100000 and 50000, while 250000 with the raised limit gives 200000 and 50000.
TEST_F(KrokiPrzychodowTest, PrivateRentalSplitsAtTheThresholdPerPersonsPit28)
{
    zMalzonkiem();
    TwzfmKreatorKrok* n = wstaw("fmKreatorKrok_NajemPrywatny", tpNieznany, dPIT28);
    ASSERT_TRUE(DodajZeznanie(*n, dPIT28, tpPodatnik));
    n->Init();
    // Only the taxpayer's PIT-28 is in the set, so only the taxpayer's panel shows.
    EXPECT_TRUE(widoczny(n, NP "pan_pit28_przychod_85_125_najem_pod"));
    EXPECT_FALSE(widoczny(n, NP "pan_pit28_przychod_85_125_najem_mal"));
    EXPECT_EQ(n->K<TSCLabel>("lbl_NajemPrywatny_lab_limit_8_5")->text(),
              QStringLiteral("Kwota przychodu dla stawki 8,5% z najmu nie może przekroczyć 100000 zł.\nNadwyżka "
                             "zostanie automatycznie wykazana według stawki 12,5%."));
    struct Przypadek {
        double przychod;
        bool podwyzszony;
        double p85, p125;
    } przypadki[] = {{150000, false, 100000, 50000}, {150000, true, 150000, 0}, {250000, true, 200000, 50000},
                     {40000, false, 40000, 0}};
    for (const Przypadek& p : przypadki) {
        kwota(n, NP "kom_pit28_przychod_85_125_najem_pod")->SetValue(p.przychod);
        // This box is named without the step's prefix. Its state is copied into the return's limit
        // flag, which is checked below.
        n->K<TSCCheckbox>("ster_pit28_przychod_85_najem_limit_pod")->SetChecked(p.podwyzszony);
        n->PrzepiszDoAktywnych();
        EXPECT_DOUBLE_EQ(komorka(dPIT28, tpPodatnik, "kom_pit28_przychod_85_najem"), p.p85) << p.przychod;
        EXPECT_DOUBLE_EQ(komorka(dPIT28, tpPodatnik, "kom_pit28_przychod_125_najem"), p.p125) << p.przychod;
        EXPECT_EQ(raport(dPIT28)->GetCell(QStringLiteral("ster_pit28_przychod_85_najem_limit"))->AsBoolean(),
                  p.podwyzszony);
    }
    EXPECT_EQ(raport(dPIT28, tpMalzonek), nullptr) << "no spouse's return made for the spouse's amount";
}

#undef NP

// ---------------------------------------------------------------- the whole road

TEST_F(KrokiPrzychodowTest, Pit11CardsAndAPit8CCardWalkedByTheUserReachTheirReturnsAndTheirTax)
{
    // The whole road is walked as a user would walk it: the window is shown, the list is started
    // and `Next` reaches each step.
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    TwzfmKreatorKrok* zrodla = dojdzDo(kRamkaZrodlaPrzychodow);
    // The spin edits' own `setValue` is used, as typing would use it. Two PIT-11 cards and one
    // PIT-8C card make the wizard put in cards numbered 0 and 1 and a PIT-8C step, which `dojdzDo`
    // then reaches.
    zrodla->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_liczba_pit11")))->setValue(2);
    zrodla->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_liczba_pit8C_czFG")))->setValue(1);
    const struct {
        double przychod, koszty, zaliczka;
    } karty[] = {{40000, 2000, 5000}, {20000, 1000, 2500}};
    for (int n = 0; n < 2; ++n) {
        TwzfmKreatorKrok* karta = dojdzDo("fmKreatorKrok_Pit11", tpPodatnik, n);
        // Amounts are set without an exit. They reach the returns as the wizard moves on to the
        // end.
        ustaw(karta, QStringLiteral("kre_Pit11_kom_pit11_praca_przychod"), karty[n].przychod);
        ustaw(karta, QStringLiteral("kre_Pit11_kom_pit11_praca_koszty"), karty[n].koszty);
        ustaw(karta, QStringLiteral("kre_Pit11_kom_pit11_zaliczka_praca"), karty[n].zaliczka);
        if (n == 1)
            zrzut(karta, QStringLiteral("pit11-druga-karta"));
    }
    TwzfmKreatorKrok* pit8c = dojdzDo("fmKreatorKrok_Pit8C");
    ustaw(pit8c, QStringLiteral("kre_Pit8C_kom_pit38_zbycie_papierow_przychod"), 10000);
    ustaw(pit8c, QStringLiteral("kre_Pit8C_kom_pit38_zbycie_papierow_koszt"), 4000);
    // The rate step is found under `tpNieznany`, and only the taxpayer's ordinary rate panel is
    // shown, through the PIT-8C card.
    TwzfmKreatorKrok* stawka = dojdzDo("fmKreatorKrok_StawkaPodatkuPit38", tpNieznany);
    EXPECT_TRUE(widoczny(stawka, QStringLiteral("kre_StawkaPodatkuPit38_pan_pit38_wysokosc_stawki_pod")));
    zrzut(stawka, QStringLiteral("stawka-podatku-pit38"));
    dojdzDo("fmKreatorKrok_Koniec", tpNieznany);

    // Costs 3,000 of two slips: the cost control's allowance for one job.
    const std::tuple<TDeklaracja, const char*, double> oczekiwane[] = {
        {dPIT37, "kom_pit37_doch_przych_praca", 60000},
        {dPIT37, "kom_pit37_doch_koszt_praca", 3000},
        {dPIT37, "kom_pit37_doch_zaliczka_praca", 7500},
        {dPIT37, "kom_pit37_podstawa_obl_podatku", 57000},
        {dPIT37, "kom_pit37_podatek_nalezny", 3240},
        {dPIT37, "kom_pit37_laczna_kwota_zwrotu", 4260},
        {dPIT38, "kom_pit38_przy_pit8c", 10000},
        {dPIT38, "kom_pit38_koszt_pit8c", 4000},
        {dPIT38, "kom_pit38_stawka_podatku", 19},
        {dPIT38, "kom_pit38_podatek_nalezny", 1140},
    };
    // Traced through the two slips: 40000 + 20000 = 60000 of revenue and 5000 + 2500 = 7500 of
    // advances. The base is 60000 − 3000 = 57000 and the refund is 7500 − 3240 = 4260. The PIT-38
    // gives (10000 − 4000) × 19% = 1140.
    for (const auto& [forma, n, v] : oczekiwane)
        EXPECT_DOUBLE_EQ(komorka(forma, tpPodatnik, n), v) << n;
}
