// The lump-sum amounts of a person's PIT-28 (months, paid sum, the exemption
// years) and the additions to the tax or the lump sum per return: panels and
// labels by the returns of the set, the art. 27 part held to its total, what
// reaches the cells, and both walked on the guided road with the calculations.

#include "tests/wizard/steps/kroki_testu_zestawu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace davevo;

namespace {

// KR prefixes the lump-sum step's controls and DP those of the additions step; both are joined to
// the following literal.
#define KR "kre_KwotyRyczaltu_"
#define DP "kre_DoliczeniaDoPodatkuRyczaltu_"

constexpr char kRyczalt[] = "fmKreatorKrok_KwotyRyczaltu";
constexpr char kDoliczenia[] = "fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu";
const char* const kMiesiace[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Panel suffixes, each checked as DP "pan_" plus the suffix. Tests compare the set of those not
// hidden against the expected set.
const char* const kPaneleDoliczen[] = {
    "pit36_37_doliczenie_do_podatku",   "pit36_37_doliczenie_do_podatku_tytul", "pit36L_doliczenie_do_podatku",
    "pit36L_doliczenie_do_podatku_malz", "pit28_doliczenie_do_ryczaltu",         "pit28_doliczenie_do_ryczaltu_malz",
    "pit28_podatek_za_granica",          "pit28_podatek_za_granica_pod",         "pit28_podatek_za_granica_malz",
};

class RyczaltDoliczeniaTest : public test::DrogaKrokowTest {
protected:
    void nowy()
    {
        TearDown();
        SetUp();
    }
    static TVevavuComboFloat* kwota(TwzfmKreatorKrok* k, const QString& n) { return k->K<TVevavuComboFloat>(n); }
    // Types an amount and leaves the field.
    static void wpisz(TwzfmKreatorKrok* k, const QString& n, double v)
    {
        kwota(k, n)->SetValue(v);
        Q_EMIT kwota(k, n)->OnExit(kwota(k, n));
    }
    static QString etykieta(TwzfmKreatorKrok* k, const char* n) { return k->K<TSCLabel>(QLatin1String(n))->text(); }
    // Read a report cell as a boolean or an integer, next to the base fixture's f and s.
    static bool b(TVXTReport* r, const char* komorka) { return r->GetCell(QLatin1String(komorka))->AsBoolean(); }
    static int i(TVXTReport* r, const char* komorka) { return r->GetCell(QLatin1String(komorka))->AsInteger(); }
};

} // namespace

// ---------------------------------------------------------------- lump sum

TEST_F(RyczaltDoliczeniaTest, LumpSumGoesIntoThePit28OfTheStepsPersonOnly)
{
    malzonek();
    zeznanie(dPIT28, tpPodatnik);
    zeznanie(dPIT28, tpMalzonek);
    TwzfmKreatorKrok* k = wstaw(kRyczalt, tpMalzonek);
    EXPECT_EQ(k->GetNazwa(), QStringLiteral("Kwoty ryczałtu małżonka"));
    EXPECT_EQ(wstaw(kRyczalt, tpPodatnik)->GetNazwa(), QStringLiteral("Kwoty ryczałtu podatnika"));

    // The year is chosen from the list, never typed: an empty entry, then 2010 to 2025.
    auto* rok = k->K<TSCCombobox>(QStringLiteral(KR "kom_pit28_art21_rok"));
    EXPECT_FALSE(rok->isEditable());
    ASSERT_EQ(rok->count(), 17);
    EXPECT_EQ(rok->itemText(0), QString());
    EXPECT_EQ(rok->itemText(16), QStringLiteral("2025"));
    EXPECT_EQ(rok->Text(), QString());

    for (int m = 0; m < 12; ++m)
        kwota(k, QStringLiteral(KR "kom_pit28_ryczalt_") + QLatin1String(kMiesiace[m]))->SetValue(10 * (m + 1));
    // The paid sum equals the months' total: 10 + 20 + ... + 120 = 10 * 78 = 780.
    kwota(k, QStringLiteral(KR "kom_pit28_kwota_wplaconego_ryczaltu"))->SetValue(780);
    kwota(k, QStringLiteral(KR "kom_pit28_art21_kwota"))->SetValue(67);
    k->PrzepiszDoAktywnych();
    TVXTReport* r28 = raport(dPIT28, tpMalzonek);
    EXPECT_EQ(i(r28, "kom_pit28_art21_rok"), 0) << "empty year";
    EXPECT_DOUBLE_EQ(f(r28, "kom_pit28_art21_kwota"), 67);
    EXPECT_DOUBLE_EQ(f(r28, "kom_pit28_kwota_wplaconego_ryczaltu"), 780);
    for (int m = 0; m < 12; ++m)
        EXPECT_DOUBLE_EQ(f(r28, (QByteArray("kom_pit28_ryczalt_") + kMiesiace[m]).constData()), 10 * (m + 1));
    // A new step answers "nie".
    EXPECT_EQ((std::vector{b(r28, "kom_pit28_zwolnieni_art21_ust613_1"), b(r28, "kom_pit28_zwolnieni_art21_ust613_2"),
                           b(r28, "kom_pit28_zwolnieni_art21_ust613_3")}),
              (std::vector{false, false, true}));

    rok->SetText(QStringLiteral("2019"));
    // A chosen year and the "tak_czesc" answer move the single true flag from the third exemption
    // cell to the second.
    k->K<TSCRadioButton>(QStringLiteral(KR "kom_pit28_dodaj_przychody_ewident_tak_czesc"))->SetChecked(true);
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(i(r28, "kom_pit28_art21_rok"), 2019);
    EXPECT_EQ((std::vector{b(r28, "kom_pit28_zwolnieni_art21_ust613_1"), b(r28, "kom_pit28_zwolnieni_art21_ust613_2"),
                           b(r28, "kom_pit28_zwolnieni_art21_ust613_3")}),
              (std::vector{false, true, false}));
    EXPECT_DOUBLE_EQ(f(raport(dPIT28, tpPodatnik), "kom_pit28_kwota_wplaconego_ryczaltu"), 0);

    // With the spouse switched off, the title drops the person: "Kwoty ryczałtu".
    okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), false);
    EXPECT_EQ(k->GetNazwa(), QStringLiteral("Kwoty ryczałtu"));
}

TEST_F(RyczaltDoliczeniaTest, LumpSumTotalFollowsLeavingAMonthAndTheShownStep)
{
    zeznanie(dPIT28);
    TwzfmKreatorKrok* k = wstaw(kRyczalt, tpPodatnik);
    auto* suma = k->K<TSCPopupCalculator>(QStringLiteral(KR "ster_pit28_ryczalt_SUMA"));
    for (const char* m : kMiesiace)
        kwota(k, QStringLiteral(KR "kom_pit28_ryczalt_") + QLatin1String(m))->SetValue(100);
    // The twelve SetValue calls leave the total at 0 until some month is left.
    EXPECT_DOUBLE_EQ(suma->Value(), 0) << "not yet left";
    // Leaving any one month recomputes over all twelve: 12 * 100 = 1200, shown with a decimal
    // comma as "1200,00".
    wpisz(k, QStringLiteral(KR "kom_pit28_ryczalt_VII"), 100);
    EXPECT_DOUBLE_EQ(suma->Value(), 1200);
    EXPECT_EQ(suma->text(), QStringLiteral("1200,00"));
    // January is set to 0 without being left, and Init recomputes the total: 1200 - 100 = 1100.
    kwota(k, QStringLiteral(KR "kom_pit28_ryczalt_I"))->SetValue(0);
    k->Init();
    EXPECT_DOUBLE_EQ(suma->Value(), 1100);
}

// ---------------------------------------------------------------- additions

TEST_F(RyczaltDoliczeniaTest, AdditionsShowThePanelsOfTheReturnsAndNameTheFormsOnlyWithMoreGroups)
{
    // For each case: the returns with their persons, the panels expected to show, the heading
    // text, and the labels with their expected texts.
    struct Przypadek {
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        std::set<std::string> panele;
        const char* naglowek;
        std::vector<std::pair<const char*, const char*>> etykiety;
    } przypadki[] = {
        {{{dPIT28, tpMalzonek}},
         {"pit28_doliczenie_do_ryczaltu_malz", "pit28_podatek_za_granica", "pit28_podatek_za_granica_malz"},
         "Podaj kwotę doliczeń do ryczałtu",
         {{DP "lab_pit28_doliczenie_do_ryczaltu_malz", "Kwota doliczeń - małżonek"}}},
        {{{dPIT37, tpPodatnik}, {dPIT28, tpPodatnik}},
         {"pit36_37_doliczenie_do_podatku", "pit36_37_doliczenie_do_podatku_tytul", "pit28_doliczenie_do_ryczaltu",
          "pit28_podatek_za_granica", "pit28_podatek_za_granica_pod"},
         "Podaj kwotę doliczeń do podatku / ryczałtu",
         {{DP "lab_pit36_37_doliczenie_do_podatku", "Kwota doliczeń dla PIT-37:"},
          {DP "lab_pit28_doliczenie_do_ryczaltu", "Kwota doliczeń dla PIT-28 - podatnik:"}}},
        {{{dPIT36, tpPodatnik}},
         {"pit36_37_doliczenie_do_podatku", "pit36_37_doliczenie_do_podatku_tytul"},
         "Podaj kwotę doliczeń do podatku",
         {{DP "lab_pit36_37_doliczenie_do_podatku", "Kwota doliczeń:"}}},
        {{{dPIT36L, tpPodatnik}, {dPIT36L, tpMalzonek}},
         {"pit36L_doliczenie_do_podatku", "pit36L_doliczenie_do_podatku_malz"},
         "Podaj kwotę doliczeń do podatku",
         {{DP "lab_pit36L_doliczenie_do_podatku", "Kwota doliczeń - podatnik:"},
          {DP "lab_pit36L_doliczenie_do_podatku_malz", "Kwota doliczeń - małżonek:"}}},
        {{{dPIT36, tpPodatnik}, {dPIT36L, tpMalzonek}},
         {"pit36_37_doliczenie_do_podatku", "pit36_37_doliczenie_do_podatku_tytul",
          "pit36L_doliczenie_do_podatku_malz"},
         "Podaj kwotę doliczeń do podatku",
         {{DP "lab_pit36_37_doliczenie_do_podatku", "Kwota doliczeń dla PIT-36:"},
          {DP "lab_pit36L_doliczenie_do_podatku_malz", "Kwota doliczeń dla PIT-36L - małżonek:"}}},
    };
    for (const Przypadek& p : przypadki) {
        // Each case starts a fresh set with a spouse, so only the returns listed decide the
        // persons and forms named in the labels.
        nowy();
        malzonek();
        for (const auto& [forma, osoba] : p.zeznania)
            zeznanie(forma, osoba);
        TwzfmKreatorKrok* k = wstaw(kDoliczenia);
        EXPECT_EQ(k->GetNazwa(), QStringLiteral("Doliczenia"));
        std::set<std::string> pokazane;
        for (const char* n : kPaneleDoliczen)
            if (!k->K<QWidget>(QStringLiteral(DP "pan_") + QLatin1String(n))->isHidden())
                pokazane.insert(n);
        EXPECT_EQ(pokazane, p.panele) << p.naglowek;
        EXPECT_EQ(etykieta(k, "fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu_lab_podaj_kwote_doliczen"),
                  QString::fromUtf8(p.naglowek));
        // A label names the form only when several groups are shown. PIT-36 alone gives "Kwota
        // doliczeń:", and PIT-36 beside the spouse's PIT-36L gives "Kwota doliczeń dla PIT-36:".
        for (const auto& [n, tekst] : p.etykiety)
            EXPECT_EQ(etykieta(k, n), QString::fromUtf8(tekst)) << n;
    }
}

TEST_F(RyczaltDoliczeniaTest, TheArt27PartIsHeldToThePersonsAdditionsWhenAnAmountIsLeft)
{
    malzonek();
    zeznanie(dPIT28, tpPodatnik);
    zeznanie(dPIT28, tpMalzonek);
    TwzfmKreatorKrok* k = wstaw(kDoliczenia);
    const QString razem = QStringLiteral(DP "kom_pit28_doliczenie_do_ryczaltu");
    // These part controls carry "kom_pit28" twice in their names, and the tests use them as they
    // stand.
    const QString czesc = QStringLiteral(DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod");
    const QString czescMalz = QStringLiteral(DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_malz");
    // The spouse's total and part, both 400, are set without leaving either, so no limit runs on
    // them yet.
    kwota(k, QStringLiteral(DP "kom_pit28_doliczenie_do_ryczaltu_malz"))->SetValue(400);
    kwota(k, czescMalz)->SetValue(400);
    kwota(k, razem)->SetValue(300);
    // Leaving the taxpayer's part at 500 holds it to that person's total, 300. The spouse's part,
    // equal to its total, is not changed.
    wpisz(k, czesc, 500);
    EXPECT_DOUBLE_EQ(kwota(k, czesc)->Value(), 300);
    EXPECT_DOUBLE_EQ(kwota(k, czescMalz)->Value(), 400) << "equal to the total stays";
    // Lowering the total afterwards lowers the part with it; the spouse's, left there, too.
    wpisz(k, razem, 120);
    EXPECT_DOUBLE_EQ(kwota(k, czesc)->Value(), 120);
    // Leaving the spouse's total at 0 brings the spouse's part down from 400 to 0.
    wpisz(k, QStringLiteral(DP "kom_pit28_doliczenie_do_ryczaltu_malz"), 0);
    EXPECT_DOUBLE_EQ(kwota(k, czescMalz)->Value(), 0);
}

TEST_F(RyczaltDoliczeniaTest, AdditionsAndTitlesReachEachReturnAndTheJointReturnAddsThePensionCards)
{
    malzonek();
    zeznanie(dPIT36);
    zeznanie(dPIT36L, tpMalzonek);
    zeznanie(dPIT28);
    // Set: taxpayer's PIT-36 and PIT-28 and the spouse's PIT-36L, which shows both
    // additions-to-tax panels and the PIT-28 one.
    TwzfmKreatorKrok* k = wstaw(kDoliczenia);
    // Writes a title text into a mask-edit field of the additions step.
    auto tekst = [&](const char* n, const char* t) { k->K<TSCMaskEdit>(QLatin1String(n))->setText(QString::fromUtf8(t)); };
    kwota(k, QStringLiteral(DP "kom_pit36_37_doliczenie_do_podatku"))->SetValue(250);
    tekst(DP "kom_pit36_37_doliczenie_do_podatku_tytul", "ulga termomodernizacyjna");
    kwota(k, QStringLiteral(DP "kom_pit36L_doliczenie_do_podatku_malz"))->SetValue(90);
    tekst(DP "kom_pit36L_doliczenie_do_podatku_tytul_malz", "zwrot wydatków");
    kwota(k, QStringLiteral(DP "kom_pit28_doliczenie_do_ryczaltu"))->SetValue(300);
    kwota(k, QStringLiteral(DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod"))->SetValue(120);
    kwota(k, QStringLiteral(DP "kom_pit28_podatek_za_granica"))->SetValue(40);
    // A pension card's addition joins the step's on the joint return.
    TwzfmKreatorKrok* emerytura = wstaw("fmKreatorKrok_Pit40A_11A", tpMalzonek);
    kwota(emerytura, QStringLiteral("kre_Pit40A_11A_kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy"))->SetValue(15);

    k->PrzepiszDoAktywnych();
    TVXTReport* pit36 = raport(dPIT36);
    // The step's 250 plus the spouse's pension-card 15 gives 265 on the joint PIT-36.
    EXPECT_DOUBLE_EQ(f(pit36, "kom_pit36_doliczenie_do_podatku"), 265);
    EXPECT_EQ(s(pit36, "kom_pit36_doliczenie_do_podatku_tytul"), QStringLiteral("ulga termomodernizacyjna"));
    TVXTReport* l = raport(dPIT36L, tpMalzonek);
    // The PIT-36L cell is named "doliczenia" while the step field says "doliczenie".
    EXPECT_DOUBLE_EQ(f(l, "kom_pit36L_doliczenia_do_podatku"), 90);
    EXPECT_EQ(s(l, "kom_pit36L_doliczenie_do_podatku_tytul"), QStringLiteral("zwrot wydatków"));
    TVXTReport* r = raport(dPIT28);
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_doliczenie_do_ryczaltu"), 300);
    // The taxpayer's "_pod" part lands in the PIT-28 cell without a person suffix.
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_doliczenie_do_ryczaltu_art27_ust8"), 120);
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_podatek_za_granica"), 40);
}

// ---------------------------------------------------------------- the road

TEST_F(RyczaltDoliczeniaTest, LumpSumAndAdditionsWalkedOnTheRoadReachPit28AndItsSettlement)
{
    naDroge();
    // Ticking the recorded-revenue source on the road is what brings the lump-sum step into the
    // road.
    dojdzDo(kRamkaZrodlaPrzychodow, tpPodatnik)
        ->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_pit28_przych_ewident")))
        ->click();
    TwzfmKreatorKrok* k = dojdzDo(kRyczalt, tpPodatnik);
    for (const char* m : kMiesiace)
        wpisz(k, QStringLiteral(KR "kom_pit28_ryczalt_") + QLatin1String(m), 100);
    kwota(k, QStringLiteral(KR "kom_pit28_kwota_wplaconego_ryczaltu"))->SetValue(1000);
    k->K<TSCCombobox>(QStringLiteral(KR "kom_pit28_art21_rok"))->SetText(QStringLiteral("2021"));
    kwota(k, QStringLiteral(KR "kom_pit28_art21_kwota"))->SetValue(80);
    TwzfmKreatorKrok* d = dojdzDo(kDoliczenia, tpNieznany);
    // Only the taxpayer has a PIT-28 here, so the label names the person, not the form.
    EXPECT_EQ(etykieta(d, DP "lab_pit28_doliczenie_do_ryczaltu"), QStringLiteral("Kwota doliczeń - podatnik:"));
    wpisz(d, QStringLiteral(DP "kom_pit28_doliczenie_do_ryczaltu"), 300);
    wpisz(d, QStringLiteral(DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod"), 500);
    kwota(d, QStringLiteral(DP "kom_pit28_podatek_za_granica"))->SetValue(50);
    dojdzDo("fmKreatorKrok_Koniec", tpNieznany);

    TVXTReport* r = raport(dPIT28);
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_ryczalt_XII"), 100);
    EXPECT_EQ(i(r, "kom_pit28_art21_rok"), 2021);
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_doliczenie_do_ryczaltu_art27_ust8"), 300);
    // No revenue: the lump sum due is the additions less the tax paid abroad;
    // paid 1,000 less it and the 80 of the exemption years is overpaid.
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_ryczalt_od_przy_ewidenc_1"), 250);
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_podatek_nalezny"), 250);
    EXPECT_DOUBLE_EQ(f(r, "kom_pit28_kwota_nadplaty"), 670);
}
