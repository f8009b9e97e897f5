// The family relief completion: the children listed, the relief due against
// the relief deducted, the refund step on request, and the contributions of
// the year gathered into the return.

#include "forms/vevavu_combo.h"
#include "tests/wizard/kroki_testowe.h"
#include "tests/wizard/steps/zestaw_krokow.h"

#include <optional>

using namespace davevo;

namespace {

// UP prefixes the control names on the family relief summary step. UK prefixes those on its
// amounts step. Both are literal macros, so they join adjacent literals such as UP
// "lab_lista_dzieci", and both are undefined at the end of the file.
#define UP "fmKreatorKrok_UlgaProrodzinnaUzupelnienie_"
#define UK "fmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty_"

// These frame names insert and look up the two steps under test. kKwoty is the step that
// NastepnyKrok may add after the summary.
const QString kPodsumowanie = QStringLiteral("fmKreatorKrok_UlgaProrodzinnaUzupelnienie");
const QString kKwoty = QStringLiteral("fmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty");

// A stand-in step with amount combos of those names (after "kre_{S}_").
std::shared_ptr<test::ZachowanieKroku> ZKwotami(std::initializer_list<const char*> kwoty)
{
    // Builds a behaviour whose rows are float combos named "kre_{S}_" plus each given name. All
    // sit on panel kre_{S}_pan_1 at x 16, are 140 by 24, and have two decimals.
    auto z = std::make_shared<test::ZachowanieKroku>();
    // y is raised before each use, so the rows stand at 58, 86, 114 and so on, 28 apart.
    int y = 30;
    for (const char* k : kwoty)
        z->wiersze.push_back({QStringLiteral("kre_{S}_") + QLatin1String(k), QString::number(kComboFloat),
                              "kre_{S}_pan_1", "", "16", QString::number(y += 28), "140", "24", "dec=2"});
    return z;
}

// The child-information step as the tests need it: a has-PESEL checkbox and mask edits for the
// PESEL, first name and last name.
std::shared_ptr<test::ZachowanieKroku> Dziecko()
{
    auto z = std::make_shared<test::ZachowanieKroku>();
    // Each row gives a name, a control kind, a parent panel, an empty field, then x, y, width,
    // height and options, in the same order ZKwotami uses.
    z->wiersze = {
        {"kre_{S}_kom_pitO_czy_posiada_pesel", QString::number(kCheckbox), "kre_{S}_pan_1", "", "16", "40", "200",
         "20", ""},
        {"kre_{S}_kom_pitO_pesel_dziecko", QString::number(kMaskEdit), "kre_{S}_pan_1", "", "16", "64", "200", "24", ""},
        {"kre_{S}_kom_pitO_imie_dziecko", QString::number(kMaskEdit), "kre_{S}_pan_1", "", "16", "92", "200", "24", ""},
        {"kre_{S}_kom_pitO_nazwisko_dziecko", QString::number(kMaskEdit), "kre_{S}_pan_1", "", "16", "120", "200",
         "24", ""},
    };
    return z;
}

class UlgaProrodzinnaTest : public test::ZestawKrokowTest {
protected:
    // Each registration lives in an optional, so TearDown can end it at a chosen point.
    void SetUp() override
    {
        ZestawKrokowTest::SetUp();
        dzieci.emplace(QStringLiteral("fmKreatorKrok_InfODzieciach"), Dziecko());
        pit11.emplace(QStringLiteral("fmKreatorKrok_Pit11"),
                      ZKwotami({"kom_pit11_skl_spol", "kom_pit11_skl_spol_u26", "kom_pit11_skl_spol_u26_ponad_limit"}));
        pit40A.emplace(QStringLiteral("fmKreatorKrok_Pit40A_11A"),
                       ZKwotami({"kom_pit36_37_skladka_zdrowotna_art27b"}));
    }
    // Registrations are released in reverse order, and all of them before the base fixture's own
    // teardown.
    void TearDown() override
    {
        pit40A.reset();
        pit11.reset();
        dzieci.reset();
        ZestawKrokowTest::TearDown();
    }
    std::optional<test::RejestracjaKroku> dzieci, pit11, pit40A;

    // Inserts child step number `numer` for the taxpayer on PIT-37. The PESEL box is ticked only
    // when the first character of pesel is not the terminator, so "" leaves it off. Texts are
    // stored untrimmed; the summary test expects them trimmed.
    void dziecko(int numer, const char* pesel, const char* imie = "", const char* nazwisko = "")
    {
        TwzfmKreatorKrok* k = wstaw(QStringLiteral("fmKreatorKrok_InfODzieciach"), tpPodatnik, dPIT37, numer);
        k->K<TSCCheckbox>(QStringLiteral("kre_InfODzieciach_kom_pitO_czy_posiada_pesel"))->SetChecked(*pesel != 0);
        k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_pesel_dziecko"))->SetText(QLatin1String(pesel));
        k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_imie_dziecko"))->SetText(QString::fromUtf8(imie));
        k->K<TSCMaskEdit>(QStringLiteral("kre_InfODzieciach_kom_pitO_nazwisko_dziecko"))
            ->SetText(QString::fromUtf8(nazwisko));
    }
    // Init builds the summary from the set as it stands. Amounts written to the set afterwards
    // need InitControls to be seen.
    TwzfmKreatorKrok* podsumowanie()
    {
        TwzfmKreatorKrok* k = wstaw(kPodsumowanie, tpPodatnik);
        k->Init();
        return k;
    }
    // wartosc reads a computed popup value; kwotaKroku types an amount into a step's float combo.
    double wartosc(TwzfmKreatorKrok* k, const QString& n) { return k->K<TSCPopupCalculator>(n)->Value(); }
    void kwotaKroku(TwzfmKreatorKrok* k, const QString& n, double v) { k->K<TVevavuComboFloat>(n)->SetValue(v); }
};

} // namespace

// Checks the summary's child list for one child and for three.
TEST_F(UlgaProrodzinnaTest, TheListNamesEachChildByPeselOrNameAndGrowsWithThem)
{
    // naglowek holds the singular or plural heading, lista one line per child, and wysokosc the
    // list label's expected height.
    struct Przypadek {
        int dzieci;
        const char* naglowek;
        const char* lista;
        int wysokosc;
    };
    // The heights grow by 16 per extra line: 26 for one child, 26 + 2 × 16 = 58 for three.
    const Przypadek przypadki[] = {
        {1, "Do odliczenia ulgi prorodzinnej zostało wskazane:", "Dziecko 1. PESEL: 44051401359\n", 26},
        {3, "Do odliczenia ulgi prorodzinnej zostały wskazane:",
         "Dziecko 1. PESEL: 44051401359\nDziecko 2. Jan Kowalski\nDziecko 3. PESEL: 02070803628\n", 58},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.dzieci);
        // Each case starts from an empty set, so children from the previous case do not carry
        // over.
        nowyZestaw();
        dodaj(dPIT37);
        // The padded PESEL is expected back as "PESEL: 44051401359", with the spaces trimmed.
        dziecko(0, " 44051401359 ");
        if (p.dzieci == 3) {
            // With no PESEL the child is named by name. " Jan " and "Kowalski " are expected as
            // "Jan Kowalski".
            dziecko(1, "", " Jan ", "Kowalski ");
            dziecko(2, "02070803628");
        }
        TwzfmKreatorKrok* k = podsumowanie();
        EXPECT_EQ(k->K<TSCLabel>(QStringLiteral(UP "lab_podsumowanie_dzieci"))->text(), QString::fromUtf8(p.naglowek));
        auto* lista = k->K<TSCLabel>(QStringLiteral(UP "lab_lista_dzieci"));
        EXPECT_EQ(lista->text(), QLatin1String(p.lista));
        EXPECT_EQ(lista->height(), p.wysokosc);
        // The enclosing panel is always 30 taller than the list: 56 for one child, 88 for three.
        EXPECT_EQ(k->K<QWidget>(QStringLiteral(UP "pan_podsumowanie_dzieci"))->height(), p.wysokosc + 30);
    }
}

// The surplus is due minus deducted, never below zero. Only a positive surplus shows the refund.
TEST_F(UlgaProrodzinnaTest, TheSurplusOfTheReliefDueOverTheReliefDeductedOpensTheRefund)
{
    struct Przypadek {
        const char* opis;
        bool malz;
        const char* sposob; // the taxation method's radio, nullptr without the step
        double naleznaPod, odliczonaPod, naleznaMal;
        double nadwyzkaPod, nadwyzkaMal;
        bool zwrot;
    };
    // Worked cases: 3000.00 − 2500.40 = 499.60 opens the refund. 1000 − 1500 gives 0, not −500. In
    // the individual method the spouse's 900 counts as 0. Jointly it counts as 900. As a widow,
    // 0.01 is enough.
    const Przypadek przypadki[] = {
        {"surplus of the taxpayer", false, nullptr, 3000.00, 2500.40, 0, 499.60, 0, true},
        {"deducted above due", false, nullptr, 1000.00, 1500.00, 0, 0, 0, false},
        {"individual method: the spouse's surplus counts for nothing", true, "sposob_1", 1000.00, 1000.00, 900.00, 0,
         0, false},
        {"jointly with the spouse", true, "sposob_2", 1000.00, 1000.00, 900.00, 0, 900.00, true},
        {"as a widow", true, "sposob_3", 0, 0, 0.01, 0, 0.01, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        nowyZestaw();
        malzonek(p.malz);
        dodaj(dPIT37);
        // Two PIT/O copies, 0 and 1, are attached to the taxpayer's PIT-37. The due amount below
        // is spread across them.
        TVXTReport* kopia0 = dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0);
        TVXTReport* kopia1 = dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 1);
        // The taxation-method step is inserted only when the case names a radio. Without it, only
        // the taxpayer's surplus counts.
        if (p.sposob)
            wstaw(QStringLiteral("fmKreatorKrok_SposobOpodatkowania"))
                ->K<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_") + QLatin1String(p.sposob))
                ->SetChecked(true);
        dziecko(0, "44051401359");
        TwzfmKreatorKrok* k = podsumowanie();
        // The relief due and deducted as the set holds them when the step
        // is shown; due is summed over both copies and all eight rows.
        kopia0->GetCell(QStringLiteral("kom_pitO_przyslugujace_odliczenie_podatnik1"))->SetAsFloat(p.naleznaPod / 2);
        kopia1->GetCell(QStringLiteral("kom_pitO_przyslugujace_odliczenie_podatnik8"))->SetAsFloat(p.naleznaPod / 2);
        kopia0->GetCell(QStringLiteral("kom_pitO_dzieci_podatnik"))->SetAsFloat(p.odliczonaPod);
        kopia1->GetCell(QStringLiteral("kom_pitO_przyslugujace_odliczenie_malzonek3"))->SetAsFloat(p.naleznaMal);
        k->InitControls();
        EXPECT_DOUBLE_EQ(wartosc(k, UP "ster_kwota_do_odliczenia_pod"), p.naleznaPod);
        EXPECT_DOUBLE_EQ(wartosc(k, UP "ster_kwota_odliczona_pod"), p.odliczonaPod);
        // The surplus is compared within 1e-9 because 3000.00 − 2500.40 is not exact in binary
        // floating point.
        EXPECT_NEAR(wartosc(k, UP "ster_kwota_nadwyzki_pod"), p.nadwyzkaPod, 1e-9);
        EXPECT_NEAR(wartosc(k, UP "ster_kwota_nadwyzki_mal"), p.nadwyzkaMal, 1e-9);
        // The refund panel and the taxpayer's surplus panel appear together, only when p.zwrot.
        // The spouse's amount panel depends only on whether a spouse is set.
        EXPECT_EQ(!k->K<QWidget>(QStringLiteral(UP "pan_razem"))->isHidden(), p.zwrot);
        EXPECT_EQ(!k->K<QWidget>(QStringLiteral(UP "pan_nadwyzka_pod"))->isHidden(), p.zwrot);
        EXPECT_EQ(!k->K<QWidget>(QStringLiteral(UP "pan_dzieci_kwoty_malz"))->isHidden(), p.malz);
    }
}

// NastepnyKrok(true) returns how many steps it added after the summary.
TEST_F(UlgaProrodzinnaTest, TheAmountsStepFollowsOnlyARequestedRefund)
{
    dodaj(dPIT37);
    TVXTReport* pitO = dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0);
    TwzfmKreatorKrok* zrodla = wstaw(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen"));
    TwzfmKreatorKrok* k = podsumowanie();
    pitO->GetCell(QStringLiteral("kom_pitO_przyslugujace_odliczenie_podatnik1"))->SetAsFloat(1112.04);
    k->InitControls();
    auto* zwrot = k->K<TSCCheckbox>(QStringLiteral(UP "ster_razem"));
    // Unticked, the refund box adds nothing and no amounts step exists.
    EXPECT_EQ(k->NastepnyKrok(true), 0);
    EXPECT_EQ(krok(kKwoty), nullptr);
    zwrot->SetChecked(true);
    // Ticked, one step is added. It comes right after the summary in the list, and its parent
    // index is the relief-source step's.
    EXPECT_EQ(k->NastepnyKrok(true), 1);
    TwzfmKreatorKrok* kwoty = krok(kKwoty);
    ASSERT_NE(kwoty, nullptr);
    EXPECT_EQ(lista().IndexOf(kwoty), lista().IndexOf(k) + 1);
    EXPECT_EQ(kwoty->ParentListIndex(), lista().IndexOf(zrodla));
    // DeleteKrokiPodrzedne removes the amounts step again, so the next check starts without it.
    k->DeleteKrokiPodrzedne();
    EXPECT_EQ(krok(kKwoty), nullptr);

    // Ticked, but nothing left to refund: the box is hidden and counts for nothing.
    pitO->GetCell(QStringLiteral("kom_pitO_przyslugujace_odliczenie_podatnik1"))->SetAsFloat(1112.04);
    pitO->GetCell(QStringLiteral("kom_pitO_dzieci_podatnik"))->SetAsFloat(1112.04);
    k->InitControls();
    // The box keeps its tick from before, yet NastepnyKrok still adds no step.
    EXPECT_TRUE(zwrot->Checked());
    EXPECT_EQ(k->NastepnyKrok(true), 0);
    EXPECT_EQ(krok(kKwoty), nullptr);
}

// Checks that the amounts step gathers each person's contributions from the cards, and what it
// writes into the return.
TEST_F(UlgaProrodzinnaTest, ContributionsOfTheYearAreGatheredPerPersonIntoTheReturn)
{
    struct Przypadek {
        const char* opis;
        TDeklaracja forma;
        bool malz;
        double zebranePod, dodatkowePod, zebraneMal;
        const char* komorka;
        double sumaPod, sumaMal;
    };
    // Taxpayer worked numbers: card 0 gives 1000 + 200 + 30, card 1 gives 500, part G 777.77 and
    // the pension card 100, so 2607.77. Adding 92.23 extra gives 2700.00. PIT-36 adds the
    // contribution steps' 1500 + 800, for 4907.77.
    const Przypadek przypadki[] = {
        {"PIT-37 from the cards, the spouse's too", dPIT37, true, 2607.77, 92.23, 400.00, "kom_pit37", 2700.00,
         400.00},
        {"without the spouse the spouse's total is 0", dPIT37, false, 2607.77, 0, 0, "kom_pit37", 2607.77, 0},
        {"PIT-36 with the contribution steps' joint-return amounts", dPIT36, false, 2607.77 + 2300.00, 0, 0,
         "kom_pit36", 4907.77, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        nowyZestaw();
        malzonek(p.malz);
        // The income-source step first: put in, it settles the set's
        // returns by its own answers.
        wstaw(QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"), tpPodatnik)
            ->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaPrzychodow_ster_pit36_pozarolnicza_ogolna"))
            ->SetChecked(true);
        dodaj(p.forma);
        TVXTReport* zeznanieUlgi = zeznanie(p.forma);
        zeznanieUlgi->GetCell(QLatin1String(p.komorka) + QStringLiteral("_skladki_na_ub_sp_i_zdr_malz"))
            ->SetAsFloat(12345); // a spouse's total left from before is overwritten
        // Two payer cards, numbers 0 and 1, for the same person. Their amounts are expected to add
        // up.
        TwzfmKreatorKrok* karta = wstaw(QStringLiteral("fmKreatorKrok_Pit11"), tpPodatnik, dNieznana, 0);
        kwotaKroku(karta, "kre_Pit11_kom_pit11_skl_spol", 1000);
        kwotaKroku(karta, "kre_Pit11_kom_pit11_skl_spol_u26", 200);
        kwotaKroku(karta, "kre_Pit11_kom_pit11_skl_spol_u26_ponad_limit", 30);
        kwotaKroku(wstaw(QStringLiteral("fmKreatorKrok_Pit11"), tpPodatnik, dNieznana, 1), "kre_Pit11_kom_pit11_skl_spol",
                   500);
        kwotaKroku(wstaw(QStringLiteral("fmKreatorKrok_Pit11_czG"), tpPodatnik, dNieznana, 0),
                   "kre_Pit11_czG_kom_skl_ub_zdr", 777.77);
        // The spouse's card supplies the 400 of the first case. With no spouse set, it is expected
        // not to count.
        kwotaKroku(wstaw(QStringLiteral("fmKreatorKrok_Pit11"), tpMalzonek, dNieznana, 0), "kre_Pit11_kom_pit11_skl_spol",
                   400);
        kwotaKroku(wstaw(QStringLiteral("fmKreatorKrok_Pit40A_11A"), tpPodatnik, dNieznana, 0),
                   "kre_Pit40A_11A_kom_pit36_37_skladka_zdrowotna_art27b", 100);
        // The contribution steps count only with their PIT-36 panels.
        TwzfmKreatorKrok* spoleczne = wstaw(QStringLiteral("fmKreatorKrok_OdliczenieSkladekSpolecznych"));
        TwzfmKreatorKrok* zdrowotne = wstaw(QStringLiteral("fmKreatorKrok_OdliczenieSkladekZdrowotnych"));
        // Both contribution steps are initialised before their amounts are typed, as the amounts
        // step will find them.
        spoleczne->InitControls();
        zdrowotne->InitControls();
        kwotaKroku(spoleczne, "kre_OdliczenieSkladekSpolecznych_kom_pit36_ub_spol", 1500);
        kwotaKroku(zdrowotne, "kre_OdliczenieSkladekZdrowotnych_kom_pit36_ub_zdr", 800);

        // The amounts step is inserted last and initialised, so it gathers from every step already
        // in the list.
        TwzfmKreatorKrok* k = wstaw(kKwoty);
        k->Init();
        // The label names the form being filled from NazwyDeklaracji, for example "Suma
        // przekazywana do " plus the PIT-37 name plus ':'.
        EXPECT_EQ(k->K<TSCLabel>(QStringLiteral(UK "pan_pituz_lab_skladki_spoleczne_zdrowotne_podatnik"))->text(),
                  QStringLiteral("Suma przekazywana do ") + NazwyDeklaracji[p.forma] + QLatin1Char(':'));
        EXPECT_NEAR(wartosc(k, UK "ster_suma_skladek_pod"), p.zebranePod, 1e-9);
        EXPECT_NEAR(wartosc(k, UK "ster_suma_skladek_mal"), p.zebraneMal, 1e-9);
        auto* dodatkowe = k->K<TVevavuComboFloat>(QStringLiteral(UK "ster_dodatkowe_skladki_pod"));
        // The extra amount is typed in and OnExitControl is fired, as when the user leaves the
        // field. PrzepiszDoAktywnych then writes the gathered total plus the extra into the
        // return.
        dodatkowe->SetValue(p.dodatkowePod);
        Q_EMIT dodatkowe->OnExitControl(dodatkowe);
        k->PrzepiszDoAktywnych();
        EXPECT_NEAR(kwota(zeznanieUlgi, QLatin1String(p.komorka) + QStringLiteral("_skladki_na_ub_sp_i_zdr")), p.sumaPod,
                    1e-9);
        // The spouse cell preset to 12345 is expected to hold 400, or 0 without a spouse.
        EXPECT_NEAR(kwota(zeznanieUlgi, QLatin1String(p.komorka) + QStringLiteral("_skladki_na_ub_sp_i_zdr_malz")),
                    p.sumaMal, 1e-9);
    }
}

#undef UP
#undef UK
