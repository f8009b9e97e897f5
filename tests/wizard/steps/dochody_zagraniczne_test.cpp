// Foreign income: the country counts per return and person, the cards (in
// the reverse order of their insertion) and PIT/ZG copies they make, what a
// card writes by its return and method, and the business income's cap.

#include "forms/vevavu_button.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// U prefixes the controls of the country-count step and Z those of a foreign-income card.
#define U "kre_UmowyOUnikaniuPodwOpodatk_"
#define Z "kre_KwotyDochZZagranicy_"

const char* const kKraje = "fmKreatorKrok_UmowyOUnikaniuPodwOpodatk";
const char* const kKarta = "fmKreatorKrok_KwotyDochZZagranicy";
// The income-source box that brings in the foreign-income steps.
const char* const kZagr = "ster_pit36_36L_38_39_przychody_zagraniczne";

class ZagranicaTest : public test::DrogaKrokowTest {
protected:
    TwzfmKreatorKrok* kraje()
    {
        TwzfmKreatorKrok* k = krok(kKraje);
        // Inserts the country step on first use, so later calls work on the same step.
        return k ? k : wstaw(kKraje);
    }
    void liczby(std::initializer_list<std::pair<const char*, int>> l)
    {
        for (auto [n, v] : l)
            liczba(kraje(), QLatin1String(n), v);
        // The counts are saved first, then insertion reruns from the country step, so the cards
        // and PIT/ZG copies follow the new counts.
        kraje()->Save();
        lista().UpdateKroki(kraje()->ListIndex());
    }
    TwzfmKreatorKrok* karta(TTypPodatnika osoba, TDeklaracja forma, int n = 0)
    {
        TwzfmKreatorKrok* k = krok(kKarta, osoba, forma, n);
        if (k)
            k->Init();
        return k;
    }
    // isHidden reads the control's own flag, so it works while the step itself is not on screen,
    // where isVisible would be false for every control.
    static bool widoczny(TwzfmKreatorKrok* k, const char* panel) { return !k->K<QWidget>(QLatin1String(panel))->isHidden(); }
};

} // namespace

TEST_F(ZagranicaTest, CardsStandInReverseOrderWithOneCopyPerCountry)
{
    zrodlo(tpPodatnik, kZagr);
    zeznanie(dPIT36);
    zeznanie(dPIT38);
    // Only the returns the set holds are asked, starting at one country.
    EXPECT_FALSE(kraje()->K<QWidget>(QStringLiteral(U "pan_pit36_ile"))->isHidden());
    EXPECT_TRUE(kraje()->K<QWidget>(QStringLiteral(U "pan_pit39_ile"))->isHidden());
    EXPECT_TRUE(kraje()->K<QWidget>(QStringLiteral(U "pan_ile_malz"))->isHidden());
    // A return the set holds starts with a count of one country.
    EXPECT_EQ(kraje()->K<TSCIntSpinEdit>(QStringLiteral(U "ster_pit38_ile"))->IntValue(), 1);
    liczby({{U "ster_pit36_ile", 2}});
    // The last card inserted comes first: the PIT-38 card, then the PIT-36 cards 1 and 0; p-1
    // means they hang under no step.
    EXPECT_EQ(krokiPo(kraje()->ListIndex()), (std::vector<std::string>{"KwotyDochZZagranicy 1 PIT-38 0 p-1",
                                                                        "KwotyDochZZagranicy 1 PIT-36 1 p-1",
                                                                        "KwotyDochZZagranicy 1 PIT-36 0 p-1"}));
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITZG, tpPodatnik), 2);
    EXPECT_EQ(zalaczniki(dPIT38, tpPodatnik, dPITZG, tpPodatnik), 1);

    // A removed card lowers its count.
    uslugi.messages.answers.push_back({1, {}}); // "Tak"
    // Removing the first PIT-36 card lowers the count from 2 to 1 and drops one PIT/ZG.
    karta(tpPodatnik, dPIT36, 0)->K<TVevavuButton>(QStringLiteral(Z "ster_usun_karte"))->Click();
    EXPECT_EQ(kraje()->K<TSCIntSpinEdit>(QStringLiteral(U "ster_pit36_ile"))->IntValue(), 1);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITZG, tpPodatnik), 1);

    // Zero counts remove every card and every PIT/ZG copy.
    liczby({{U "ster_pit36_ile", 0}, {U "ster_pit38_ile", 0}});
    EXPECT_EQ(krokiPo(kraje()->ListIndex()), std::vector<std::string>{});
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITZG, tpPodatnik), 0);
    EXPECT_EQ(zalaczniki(dPIT38, tpPodatnik, dPITZG, tpPodatnik), 0);
}

TEST_F(ZagranicaTest, APit36CardWritesTheCellsOfItsMethod)
{
    malzonek();
    zrodlo(tpPodatnik, kZagr);
    zrodlo(tpMalzonek, kZagr);
    zeznanie(dPIT36);
    // Only the spouse gets a country, so only the spouse's card exists under the joint PIT-36.
    liczby({{U "ster_pit36_ile_malz", 1}, {U "ster_pit36_ile", 0}});
    // The spouse's card writes the spouse's copy under the joint return.
    TwzfmKreatorKrok* k = karta(tpMalzonek, dPIT36);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nazwa(), QStringLiteral("Kwoty przychodów z zagr. małżonka (PIT-36)"));
    EXPECT_TRUE(widoczny(k, Z "pan_pitZG_inne_art27_ust8_lub_9"));
    EXPECT_FALSE(widoczny(k, Z "pan_pitZG_inne_podatek"));
    EXPECT_FALSE(widoczny(k, Z "pan_pitZG_dochod_pit38"));
    TVXTReport* zg = zalacznik(dPIT36, tpPodatnik, dPITZG, tpMalzonek, 0);
    ASSERT_NE(zg, nullptr);
    kwota(k, QStringLiteral(Z "kom_pitZG_praca_art27_ust8_lub_9"), 5000);
    kwota(k, QStringLiteral(Z "kom_pitZG_praca_podatek"), 700);
    kwota(k, QStringLiteral(Z "kom_pitZG_inne_art27_ust8_lub_9"), 1000);
    kwota(k, QStringLiteral(Z "kom_pitZG_emerytury_renty_dochod"), 2000);
    kwota(k, QStringLiteral(Z "kom_pitZG_inne_podatek"), 30);
    kwota(k, QStringLiteral(Z "kom_pitZG_emerytury_renty_podatek"), 40);

    struct {
        const char* metoda;
        bool podatki; // the tax panels shown
        std::vector<std::pair<const char*, double>> komorki;
        double renty; // the spouse's foreign pensions on PIT-36
    } const metody[] = {
        {Z "ster_pitZG_bez_podwojnego_opodatkowania", false,
         {{"kom_pitZG_praca_art27_ust8", 5000}, {"kom_pitZG_inne_art27_ust8", 3000}, {"kom_pitZG_praca_art27_ust9", 0},
          {"kom_pitZG_praca_podatek", 0}, {"kom_pitZG_inne_art27_ust9", 0}, {"kom_pitZG_inne_podatek", 0}},
         0},
        {Z "ster_pitZG_podwojne_opodatkowanie", true,
         {{"kom_pitZG_praca_art27_ust8", 0}, {"kom_pitZG_inne_art27_ust8", 0}, {"kom_pitZG_praca_art27_ust9", 5000},
          {"kom_pitZG_praca_podatek", 700}, {"kom_pitZG_inne_art27_ust9", 3000}, {"kom_pitZG_inne_podatek", 70}},
         2000},
    };
    for (const auto& m : metody) {
        SCOPED_TRACE(m.metoda);
        k->K<TSCRadioButton>(QLatin1String(m.metoda))->click();
        EXPECT_EQ(widoczny(k, Z "pan_pitZG_praca_podatek"), m.podatki);
        EXPECT_EQ(widoczny(k, Z "pan_pitZG_emerytury_renty_podatek"), m.podatki);
        k->Save();
        // The card is saved before it is written out, so the chosen method decides which cells are
        // filled.
        k->PrzepiszDoAktywnych();
        for (auto [komorka, v] : m.komorki)
            EXPECT_EQ(f(zg, komorka), v) << komorka;
        EXPECT_EQ(f(raport(dPIT36), "kom_pit36_renty_zagr_przychod_malz"), m.renty);
    }
}

TEST_F(ZagranicaTest, BusinessRevenueCapsItsIncome)
{
    zrodlo(tpPodatnik, kZagr);
    zeznanie(dPIT36);
    liczby({});
    TwzfmKreatorKrok* k = karta(tpPodatnik, dPIT36);
    auto* przychod = k->K<TVevavuComboFloat>(QStringLiteral(Z "kom_pitZG_pozarolnicza_art27_ust8_przychod"));
    auto* dochod = k->K<TVevavuComboFloat>(QStringLiteral(Z "kom_pitZG_pozarolnicza_art27_ust8_lub_9"));
    // The typed income is kept only up to the revenue; a revenue of 0 leaves it unbounded, so
    // 12000 stays.
    const double przypadki[][3] = {
        // revenue, income typed, income kept
        {0, 12000, 12000}, // no revenue: no bound
        {10000, 12000, 10000},
        {10000, 8000, 8000},
    };
    for (const auto& p : przypadki) {
        przychod->SetValue(p[0]);
        dochod->SetValue(p[1]);
        // The signal runs the check that leaving the field would run.
        Q_EMIT dochod->OnExitControl(dochod);
        EXPECT_EQ(dochod->Value(), p[2]) << p[0] << " " << p[1];
    }
}

TEST_F(ZagranicaTest, CardsOfTheOtherReturnsWriteTheirPairsAndTheCountryCode)
{
    slowniki();
    zrodlo(tpPodatnik, kZagr);
    zeznanie(dPIT36L);
    zeznanie(dPIT38);
    zeznanie(dPIT39);
    liczby({{U "ster_pit36L_ile", 1}, {U "ster_pit39_ile", 1}});
    struct {
        TDeklaracja forma;
        const char* panel;
        std::vector<std::pair<const char*, double>> kwoty; // control tail, value
        // The PIT-38 "5f" controls land in the "30b_ust5e_i_5f" cells; on the other cards each
        // control writes the cell of the same name.
        std::vector<std::pair<const char*, double>> komorki;
    } const karty[] = {
        {dPIT36L, Z "pan_pitZG_podatek_pit36l", {{"kom_pitZG_dochod_pit36l", 100}, {"kom_pitZG_podatek_pit36l", 10}},
         {{"kom_pitZG_dochod_pit36l", 100}, {"kom_pitZG_podatek_pit36l", 10}}},
        {dPIT38, Z "pan_pitZG_dochod_5f_pit38",
         {{"kom_pitZG_dochod_pit38", 200}, {"kom_pitZG_podatek_pit38", 20}, {"kom_pitZG_dochod_5f_pit38", 300},
          {"kom_pitZG_podatek_5f_pit38", 30}},
         {{"kom_pitZG_dochod_pit38", 200}, {"kom_pitZG_podatek_pit38", 20}, {"kom_pitZG_dochod_30b_ust5e_i_5f", 300},
          {"kom_pitZG_podatek_30b_ust5e_i_5f", 30}}},
        {dPIT39, Z "pan_pitZG_dochod_pit39", {{"kom_pitZG_dochod_pit39", 400}, {"kom_pitZG_podatek_pit39", 40}},
         {{"kom_pitZG_dochod_pit39", 400}, {"kom_pitZG_podatek_pit39", 40}}},
    };
    for (const auto& c : karty) {
        SCOPED_TRACE(NazwaDeklaracji(c.forma).toStdString());
        TwzfmKreatorKrok* k = karta(tpPodatnik, c.forma);
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(widoczny(k, c.panel));
        // The method panel shows only on PIT-36 cards, so it stays hidden on all three of these.
        EXPECT_FALSE(widoczny(k, Z "pan_pitZG_metoda"));
        auto* kraj = k->K<TVevavuComboString>(QStringLiteral(Z "kom_pitZG_kraj_pit36_36L_38_39"));
        kraj->SetValue(QStringLiteral("NIEMCY"));
        Q_EMIT kraj->OnExitControl(kraj);
        // The title takes the code of the chosen country and the form's name, with two spaces
        // before the bracket.
        EXPECT_EQ(k->Nazwa(), QStringLiteral("Zagr. (DE) -  (") + NazwaDeklaracji(c.forma) + QLatin1Char(')'));
        for (auto [n, v] : c.kwoty)
            kwota(k, QStringLiteral(Z) + QLatin1String(n), v);
        k->Save();
        k->PrzepiszDoAktywnych();
        TVXTReport* zg = zalacznik(c.forma, tpPodatnik, dPITZG, tpPodatnik, 0);
        ASSERT_NE(zg, nullptr);
        EXPECT_EQ(s(zg, "kom_pitZG_kraj"), QStringLiteral("NIEMCY"));
        for (auto [n, v] : c.komorki)
            EXPECT_EQ(f(zg, n), v) << n;
    }
    // The sums take the PIT-38 and PIT-39 incomes into their returns.
    EXPECT_EQ(f(raport(dPIT38), "kom_pit38_przy_inne"), 200);
    EXPECT_EQ(f(raport(dPIT39), "kom_pit39_przychod"), 400);
}
