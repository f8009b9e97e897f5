// The part F and G card of a PIT-11: the common limit of the 0% reliefs
// shared among its seven exempt amounts, the relief radios, prefilled data,
// the title, and that the card writes no cell.

#include "forms/vevavu_combo.h"
#include "tests/wizard/steps/zestaw_krokow.h"

#include <array>

using namespace davevo;

namespace {

// Control names on the card begin with G. The relief radios and the second total begin with the
// doubled prefix GG. Both macros are undefined at the end of the file.
#define G "kre_Pit11_czG_"
#define GG "kre_Pit11_kre_Pit11_czG_"

const QString kRamka = QStringLiteral("fmKreatorKrok_Pit11_czG");

// These are the seven exempt amounts in share order; wpisz's k selects entry k-1. From the cases
// below, amounts 1 to 4 add up to the first total (kom_pit11_przy_26l_razem) and amounts 5 to 7
// add up to the second (kom_pit11_przy_nie_razem).
const char* const kZwolnione[7] = {
    G "kom_pit11_przy_praca_u26",   G "kom_pit11_przy_umowy_u26", G "kom_pit11_przy_umowy_praktyki",
    G "kom_pit11_przy_zas_macierzynskie", G "kom_pit11_przy_praca_nie", G "kom_pit11_przy_umowy_nie",
    G "kom_pit11_przy_zas_macierzynskie_nie",
};

// Radios 0 to 2 are the relief choices. Radio 3, "brak", is the one checked on a new card.
const char* const kRadia[4] = {GG "kom_pit11_przy_nie_1", GG "kom_pit11_przy_nie_2", GG "kom_pit11_przy_nie_3",
                               GG "kom_pit11_przy_nie_brak"};

class Pit11CzescGTest : public test::ZestawKrokowTest {
protected:
    TwzfmKreatorKrok* karta(TTypPodatnika osoba = tpPodatnik, int numer = 0)
    {
        TwzfmKreatorKrok* k = wstaw(kRamka, osoba, dNieznana, numer);
        k->Init();
        return k;
    }
    TVevavuComboFloat* kwota(TwzfmKreatorKrok* k, const char* n) { return k->K<TVevavuComboFloat>(QLatin1String(n)); }
    // The user types into the k-th exempt amount (from 1) and leaves it.
    void wpisz(TwzfmKreatorKrok* karta, int k, double wartosc)
    {
        TVevavuComboFloat* c = kwota(karta, kZwolnione[k - 1]);
        c->SetValue(wartosc);
        // The leave signal is emitted after setting the value, because the tests expect the limit
        // to be shared when an amount is left.
        Q_EMIT c->OnExitControl(c);
    }
    std::array<double, 7> zwolnione(TwzfmKreatorKrok* karta)
    {
        std::array<double, 7> a{};
        for (int i = 0; i < 7; ++i)
            a[i] = kwota(karta, kZwolnione[i])->Value();
        return a;
    }
    double razem(TwzfmKreatorKrok* k, const char* n) { return k->K<TSCPopupCalculator>(QLatin1String(n))->Value(); }
    TSCRadioButton* radio(TwzfmKreatorKrok* k, int i) { return k->K<TSCRadioButton>(QLatin1String(kRadia[i])); }
};

} // namespace

TEST_F(Pit11CzescGTest, TheAmountLeftKeepsItsValueAndTheOthersShareWhatRemainsOfTheLimit)
{
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<int, double>> wpisy; // (share order, amount) typed and left in turn
        std::array<double, 7> kwoty;
        double mlodzi, pozostale;
    };
    // Tracing the first case with a limit of 85528: amount 2 is left last and keeps 40000, and
    // amount 1 drops from 60000 to 85528-40000=45528. In the third case, amount 4 keeps 20000,
    // amount 2 keeps 30000 because it comes earlier in share order, and amount 7 gets
    // 85528-50000=35528.
    const Przypadek przypadki[] = {
        {"young employment, then commission contracts", {{1, 60000}, {2, 40000}},
         {45528, 40000, 0, 0, 0, 0, 0}, 85528, 0},
        {"one amount above the limit zeroes every other", {{3, 1000}, {5, 2000}, {6, 90000}},
         {0, 0, 0, 0, 0, 85528, 0}, 0, 85528},
        {"earlier amounts in share order keep what fits", {{7, 50000}, {2, 30000}, {4, 20000}},
         {0, 30000, 0, 20000, 0, 0, 35528}, 50000, 35528},
        {"under the limit nothing changes", {{1, 1000.50}, {5, 2000.25}}, {1000.50, 0, 0, 0, 2000.25, 0, 0},
         1000.50, 2000.25},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case gets a new set so no amount from an earlier case counts against the limit.
        nowyZestaw();
        TwzfmKreatorKrok* k = karta();
        for (auto [pole, wartosc] : p.wpisy)
            wpisz(k, pole, wartosc);
        // Exact comparison is safe here because every expected amount is a plain difference of the
        // values typed.
        EXPECT_EQ(zwolnione(k), p.kwoty);
        EXPECT_DOUBLE_EQ(razem(k, G "kom_pit11_przy_26l_razem"), p.mlodzi);
        EXPECT_DOUBLE_EQ(razem(k, GG "kom_pit11_przy_nie_razem"), p.pozostale);
    }
}

TEST_F(Pit11CzescGTest, ReliefRadiosFollowTheSecondTotalWithoutLosingTheirChoice)
{
    TwzfmKreatorKrok* k = karta();
    // A new card has "brak" checked and all four radios disabled.
    EXPECT_TRUE(radio(k, 3)->Checked()) << "a new card: brak";
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(radio(k, i)->isEnabled()) << i;
    // Amount 6, in the second group, enables the radios. Setting it back to 0 disables them, but
    // the chosen radio stays checked.
    wpisz(k, 6, 100);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(radio(k, i)->isEnabled()) << i;
    radio(k, 1)->click();
    wpisz(k, 6, 0);
    EXPECT_FALSE(radio(k, 1)->isEnabled());
    EXPECT_TRUE(radio(k, 1)->Checked());
    // Amount 1 belongs to the first total, which does not affect the radios.
    wpisz(k, 1, 5000); // the young relief's amounts do not enable them
    EXPECT_FALSE(radio(k, 0)->isEnabled());

    // Other income: the total follows each amount left.
    const char* inne[] = {G "kom_pit36_37_przychod_zbiory", G "kom_pit36_37_inne_przychod_1",
                          G "kom_pit36_37_inne_przychod_2", G "kom_pit36_37_inne_przychod_3"};
    for (int i = 0; i < 4; ++i) {
        TVevavuComboFloat* c = kwota(k, inne[i]);
        // The four amounts are 100.25, 200.50, 300.75 and 401.00, which add up to 1002.50.
        c->SetValue(100.25 * (i + 1));
        Q_EMIT c->OnExitControl(c);
    }
    EXPECT_DOUBLE_EQ(razem(k, G "kom_pit36_37_inne_przychod_razem"), 1002.50);
}

TEST_F(Pit11CzescGTest, TheThirdStatementReadsItsPrefilledValuesAndNamesItsNumber)
{
    const std::pair<const char*, double> kwoty[] = {
        {"pfr_PIT11_pod_2_P_98", 700},     {"pfr_PIT11_pod_2_P_110", 90000}, {"pfr_PIT11_pod_2_P_115", 10000},
        {"pfr_PIT11_pod_2_P_122", 1234.56}, {"pfr_PIT11_pod_0_P_122", 1.00},
    };
    // These keys are for statement number 2, the third one, which is read by karta(tpPodatnik, 2).
    // The pod_0 key belongs to statement 0 and must not be picked up here, so kom_skl_ub_zdr is
    // expected to be 1234.56 and not 1.00.
    for (auto [klucz, wartosc] : kwoty)
        globalne().SetWartoscAsFloat(QLatin1String(klucz), wartosc);
    globalne().SetWartoscAsString(QStringLiteral("pfr_PIT11_pod_2_P_99"), QStringLiteral("Stypendium"));
    globalne().SetWartoscAsBoolean(QStringLiteral("pfr_PIT11_pod_2_P_119"), true);
    globalne().SetWartoscAsBoolean(QStringLiteral("pfr_PIT11_pod_2_P_120"), true);
    TwzfmKreatorKrok* k = karta(tpPodatnik, 2);
    // Statement number 2 is named "(3)". Choosing the spouse adds " pod." to the taxpayer's card.
    // The spouse's statement 0 has no number and ends in " małż.".
    EXPECT_EQ(k->Nazwa(), QStringLiteral("PIT-11 cz.F,G (3)"));
    malzonek(true);
    EXPECT_EQ(k->Nazwa(), QStringLiteral("PIT-11 cz.F,G (3) pod."));
    EXPECT_EQ(karta(tpMalzonek, 0)->Nazwa(), QStringLiteral("PIT-11 cz.F,G małż."));

    k->UstawPFR();
    EXPECT_TRUE(radio(k, 1)->Checked()) << "153 goes before 154";
    EXPECT_DOUBLE_EQ(kwota(k, G "kom_pit36_37_przychod_zbiory")->Value(), 700);
    EXPECT_EQ(k->K<TSCMaskEdit>(QStringLiteral("kre_Pit11_czF_kom_pit36_37_inne_przychod_rodzaj_1"))->Text(),
              QStringLiteral("Stypendium"));
    EXPECT_DOUBLE_EQ(kwota(k, G "kom_skl_ub_zdr")->Value(), 1234.56);
    // The prefilled 90000 lands in the first exempt amount and is capped at the limit, 85528.
    EXPECT_EQ(zwolnione(k), (std::array<double, 7>{85528, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(razem(k, G "kom_pit36_37_inne_przychod_razem"), 700);
    // Radio 1 is checked but disabled, because the second total stays at 0.
    EXPECT_FALSE(radio(k, 1)->isEnabled());
}

TEST_F(Pit11CzescGTest, TheCardWritesNoCell)
{
    // A PIT-37 return is added so the card has a return it could write into. The snapshot
    // comparison then shows it wrote none.
    dodaj(dPIT37);
    TwzfmKreatorKrok* k = karta();
    wpisz(k, 1, 20000);
    kwota(k, G "kom_skl_ub_zdr")->SetValue(3000);
    const QMap<QString, QString> przed = komorkiZestawu();
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(komorkiZestawu(), przed);
}

#undef G
#undef GG
