// The social and health contribution steps: which returns and persons they
// ask for, the health results worked out on leaving an amount, and what each
// step writes into the returns.

#include "forms/vevavu_combo.h"
#include "tests/wizard/steps/zestaw_krokow.h"
#include "wizard/steps/wzorzec_kroku.h"

using namespace davevo;

namespace {

// Checks the social and health contribution steps against return sets built per case. Each test
// puts in income-source steps and returns, inserts the contribution steps and calls Init before
// reading their panels, labels or amounts. The health step works out its results only when the
// user leaves an amount field, and its transfer changes no cell of the set. The social step's
// transfer writes PIT-36L and PIT-28 amounts into each person's own return and leaves PIT-36
// untouched.
#define SP "kre_OdliczenieSkladekSpolecznych_"
#define ZD "kre_OdliczenieSkladekZdrowotnych_"

// Adds helpers to ZestawKrokowTest that insert the two contribution steps by frame name and reach
// their controls by name.
class SkladkiTest : public test::ZestawKrokowTest {
protected:
    TwzfmKreatorKrok* spoleczne() { return wstaw(QStringLiteral("fmKreatorKrok_OdliczenieSkladekSpolecznych")); }
    TwzfmKreatorKrok* zdrowotne() { return wstaw(QStringLiteral("fmKreatorKrok_OdliczenieSkladekZdrowotnych")); }
    // Puts in the taxpayer's or the spouse's income-source step and ticks one source. The spouse's
    // checkbox name also gets a "_malz" suffix, so "pit36_pozarolnicza_ogolna" for tpMalzonek
    // becomes kre_ZrodlaPrzychodowMalzonka_ster_pit36_pozarolnicza_ogolna_malz.
    void zaznaczZrodlo(TTypPodatnika osoba, const char* pole)
    {
        const bool malz = osoba == tpMalzonek;
        TwzfmKreatorKrok* z = wstaw(malz ? QStringLiteral("fmKreatorKrok_ZrodlaPrzychodowMalzonka")
                                         : QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"),
                                    osoba);
        z->K<TSCCheckbox>((malz ? QStringLiteral("kre_ZrodlaPrzychodowMalzonka_ster_")
                                : QStringLiteral("kre_ZrodlaPrzychodow_ster_")) +
                          QLatin1String(pole) + (malz ? QStringLiteral("_malz") : QString()))
            ->SetChecked(true);
    }
    using ZestawKrokowTest::kwota;
    // Declaring this overload alone would hide the base class's kwota overloads; the using
    // declaration above keeps them callable, as the last test does with a report and a cell name.
    TVevavuComboFloat* kwota(TwzfmKreatorKrok* k, const char* n) { return k->K<TVevavuComboFloat>(QLatin1String(n)); }
    // isHidden reads the widget's own hidden flag, so a panel counts as shown even while its step
    // is not on screen.
    bool widoczny(TwzfmKreatorKrok* k, const QString& panel) { return !k->K<QWidget>(panel)->isHidden(); }
};

} // namespace

TEST_F(SkladkiTest, PanelsFollowTheReturnsAndTheIncomeThatBearsContributions)
{
    struct Przypadek {
        const char* opis;
        bool malz;
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        std::vector<std::pair<TTypPodatnika, const char*>> zrodla;
        QStringList widoczne; // panel suffixes after "pan_"
    };
    // The first case ticks a source that bears no contributions, so even with a spouse and a
    // PIT-36 no panel shows; the fourth ticks a spouse source that would count, but with no spouse
    // in the set.
    const Przypadek przypadki[] = {
        {"PIT-36 without business, farming or foreign income asks nothing", true, {{dPIT36, tpPodatnik}},
         {{tpPodatnik, "pit36_doch_przych_nierejestrowana"}}, {}},
        {"business on general rules: the taxpayer's PIT-36 only", true, {{dPIT36, tpPodatnik}},
         {{tpPodatnik, "pit36_pozarolnicza_ogolna"}}, {"pit36"}},
        {"the spouse's farming on the joint PIT-36", true, {{dPIT36, tpPodatnik}},
         {{tpMalzonek, "pit36_36L_produkcja_rolna"}}, {"pit36_malz"}},
        {"the spouse's income does not count without the spouse", false, {{dPIT36, tpPodatnik}},
         {{tpMalzonek, "pit36_36L_38_39_przychody_zagraniczne"}}, {}},
        {"each person's PIT-36L and PIT-28", true,
         {{dPIT36L, tpPodatnik}, {dPIT36L, tpMalzonek}, {dPIT28, tpMalzonek}}, {},
         {"pit36L", "pit36L_malz", "pit28_malz"}},
    };
    // All six panels are checked in each case, so an unexpected panel fails as surely as a missing
    // one.
    const QStringList wszystkie = {"pit36", "pit36_malz", "pit36L", "pit36L_malz", "pit28", "pit28_malz"};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from an empty set, so no return or source leaks from the case before.
        nowyZestaw();
        malzonek(p.malz);
        // The income-source steps first: put in, they settle the set's
        // returns by their own answers.
        for (auto [osoba, pole] : p.zrodla)
            zaznaczZrodlo(osoba, pole);
        for (auto [forma, osoba] : p.zeznania)
            dodaj(forma, osoba);
        TwzfmKreatorKrok* s = spoleczne();
        TwzfmKreatorKrok* z = zdrowotne();
        s->Init();
        z->Init();
        for (const QString& panel : wszystkie) {
            const bool oczekiwany = p.widoczne.contains(panel);
            // The panel name is built from the suffix: "pit36L_malz" gives section "pit36L" plus
            // "_malz", so kre_OdliczenieSkladekSpolecznych_pan_pit36L_ub_spol_malz; the health
            // step uses "_ub_zdr" in the same place.
            EXPECT_EQ(widoczny(s, SP "pan_" + panel.section('_', 0, 0) + "_ub_spol" +
                                      (panel.endsWith("_malz") ? "_malz" : "")),
                      oczekiwany)
                << panel.toStdString();
            EXPECT_EQ(widoczny(z, ZD "pan_" + panel.section('_', 0, 0) + "_ub_zdr" +
                                      (panel.endsWith("_malz") ? "_malz" : "")),
                      oczekiwany)
                << panel.toStdString();
        }
    }
}

TEST_F(SkladkiTest, LabelsNameTheReturnAndPersonAndTheCapInTheUsersNotation)
{
    // The Polish settings last for the whole test, which is why the expected amount is written
    // with a decimal comma.
    test::UstawieniaPolskie polskie;
    malzonek(true);
    dodaj(dPIT36L, tpMalzonek);
    dodaj(dPIT28, tpPodatnik);
    TwzfmKreatorKrok* s = spoleczne();
    TwzfmKreatorKrok* z = zdrowotne();
    s->Init();
    z->Init();
    EXPECT_EQ(s->K<TSCLabel>(QStringLiteral(SP "lab_pit36L_ub_spol_malz"))->text(),
              QStringLiteral("Podaj kwotę składek na ubezpieczenie społeczne dla PIT-36L - małżonka"));
    EXPECT_EQ(z->K<TSCLabel>(QStringLiteral(ZD "lab_pit28_ub_zdr"))->text(),
              QStringLiteral("Podaj kwotę składek na ubezpieczenie zdrowotne dla PIT-28 - podatnika"));
    // The group separator is taken from the running locale, so the expected "12 900,00 zł" holds
    // whichever separator the locale gives; 12 900 is the same cap the next test expects on
    // PIT-36L.
    const QString grupa = QLocale().groupSeparator();
    EXPECT_EQ(z->K<TSCLabel>(QStringLiteral(ZD "lab_pit36L_ub_zdr_limit_malz"))->text(),
              QStringLiteral("Maksymalnie 12") + grupa + QStringLiteral("900,00 zł z zapłaconych do odliczenia:"));
}

TEST_F(SkladkiTest, HealthResultsAreCappedOnPit36LAndHalvedOnPit28AndTheStepWritesNoCell)
{
    malzonek(true);
    dodaj(dPIT36L, tpPodatnik);
    dodaj(dPIT36L, tpMalzonek);
    dodaj(dPIT28, tpPodatnik);
    dodaj(dPIT28, tpMalzonek);
    TwzfmKreatorKrok* z = zdrowotne();
    z->Init();
    struct Przypadek {
        const char* wpisana;
        const char* wynik;
        double kwota, oczekiwana;
    };
    // PIT-36L results are capped: 15000 becomes 12900 and 9000 stays as it is. PIT-28 results are
    // halved: 1234.50 gives 617.25, and 0.05 gives 0.03, so a half of 0.025 is rounded up to the
    // grosz.
    const Przypadek przypadki[] = {
        {ZD "ster_pit36L_ub_zdr", ZD "kom_pit36L_ub_zdr", 15000.00, 12900.00},
        {ZD "ster_pit36L_ub_zdr_malz", ZD "kom_pit36L_ub_zdr_malz", 9000.00, 9000.00},
        {ZD "ster_pit28_ub_zdr", ZD "kom_pit28_ub_zdr", 1234.50, 617.25},
        {ZD "ster_pit28_ub_zdr_malz", ZD "kom_pit28_ub_zdr_malz", 0.05, 0.03},
    };
    // Taken before any amount is typed, so the final comparison catches any cell the health step's
    // transfer changes.
    const QMap<QString, QString> przed = komorkiZestawu();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wpisana);
        TVevavuComboFloat* k = kwota(z, p.wpisana);
        k->SetValue(p.kwota);
        // SetValue alone does not recompute; the result stays 0 until OnExitControl is emitted on
        // the next line.
        EXPECT_DOUBLE_EQ(z->K<TSCPopupCalculator>(QLatin1String(p.wynik))->Value(), 0) << "only on leaving";
        Q_EMIT k->OnExitControl(k);
        EXPECT_DOUBLE_EQ(z->K<TSCPopupCalculator>(QLatin1String(p.wynik))->Value(), p.oczekiwana);
    }
    z->PrzepiszDoAktywnych();
    EXPECT_EQ(komorkiZestawu(), przed);
}

TEST_F(SkladkiTest, SocialAmountsOfPit36LAndPit28LandInEachPersonsOwnReturnAndPit36IsLeftToTheTransfer)
{
    malzonek(true);
    zaznaczZrodlo(tpPodatnik, "pit36_pozarolnicza_ogolna");
    dodaj(dPIT36, tpPodatnik);
    dodaj(dPIT36L, tpPodatnik);
    dodaj(dPIT28, tpMalzonek);
    TwzfmKreatorKrok* s = spoleczne();
    s->Init();
    // The ticked business source shows the PIT-36 panel, so this amount is typed into a visible
    // field, yet the return's cell is expected to stay 0.
    kwota(s, SP "kom_pit36_ub_spol")->SetValue(1000.00);
    kwota(s, SP "kom_pit36L_ub_spol")->SetValue(2000.00);
    kwota(s, SP "kom_pit28_ub_spol_malz")->SetValue(3000.00);
    kwota(s, SP "kom_pit28_ub_spol")->SetValue(4000.00); // no PIT-28 of the taxpayer: hidden, not written
    s->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(kwota(zeznanie(dPIT36L), QStringLiteral("kom_pit36L_ub_spol")), 2000.00);
    EXPECT_DOUBLE_EQ(kwota(zeznanie(dPIT28, tpMalzonek), QStringLiteral("kom_pit28_ub_spol")), 3000.00);
    // The PIT-36 amount is not written by this step's transfer; the cell keeps its 0.
    EXPECT_DOUBLE_EQ(kwota(zeznanie(dPIT36), QStringLiteral("kom_pit36_ub_spol")), 0);
}

#undef SP
#undef ZD
