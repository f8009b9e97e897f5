/*
 * Checks RozdzielLimitZwolnien, which takes the amounts and three relief switches of a
 * KwotyLimituZwolnien and returns a WynikLimituZwolnien that splits revenue into exempt and
 * taxable parts under one shared annual limit. Most tests are tables of Case rows. inputs turns
 * each row's 1-based positions into fields through the PozycjeKwotLimitu member-pointer table, and
 * run calls the function once per row and compares only the result fields the row names. Other
 * tests check the tables themselves and the business split directly. The expected numbers assume
 * LimitUlgZerowych is 85 528, which the business test's sum of shares (17 764 + 35 528/6 + 35
 * 528/3 + 50 000) confirms.
 */
#include "data/limit_zwolnien.h"
#include "data/parametry_podatkowe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace davevo;

namespace {

using W = WynikLimituZwolnien;

// Inputs written as the callers number them (position 1..82) with the three
// relief switches; expected results by name.
struct Case {
    // Streamed with every failing expectation so that the failing row can be identified.
    std::string name;
    // Copied unchanged into the three ulga_* inputs; each defaults to off.
    bool returnRelief = false, fourPlusRelief = false, seniorRelief = false;
    // Pairs of (position, amount); if a position is repeated, the later pair overwrites the
    // earlier one because inputs assigns them in order.
    std::vector<std::pair<int, double>> amounts;
    // Pointers to double result fields with their expected values; any field not listed is left
    // unchecked.
    std::vector<std::pair<double W::*, double>> expected;
    // Expected relief flags of the result, compared exactly; an empty list checks none.
    std::vector<std::pair<bool W::*, bool>> reliefs;
};

// Starts from a default record, so every position a row does not mention stays at its default.
// at() throws std::out_of_range for a position outside 1..size, which gtest reports as a test
// failure instead of writing out of bounds.
KwotyLimituZwolnien inputs(const Case& c)
{
    KwotyLimituZwolnien k;
    k.ulga_powrot = c.returnRelief;
    k.ulga_4plus = c.fourPlusRelief;
    k.ulga_senior = c.seniorRelief;
    for (const auto& [position, amount] : c.amounts)
        k.*PozycjeKwotLimitu.at(static_cast<size_t>(position - 1)) = amount;
    return k;
}

// Every row runs even after a failure, since EXPECT_* does not leave the loop; the 1e-6 tolerance
// covers rounding in proportional shares.
void run(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const W w = RozdzielLimitZwolnien(inputs(c));
        for (const auto& [field, value] : c.expected)
            EXPECT_NEAR(w.*field, value, 1e-6) << c.name;
        for (const auto& [field, value] : c.reliefs)
            EXPECT_EQ(w.*field, value) << c.name;
    }
}

} // namespace

// Two positions naming one field would let one amount overwrite another. The spot checks fix
// positions 1, 49, 51, 55, 73 and 82 to the fields the later rows rely on.
TEST(RozdzielLimitZwolnien, PositionsCoverEveryAmountOnce)
{
    for (size_t i = 0; i < PozycjeKwotLimitu.size(); ++i)
        for (size_t j = i + 1; j < PozycjeKwotLimitu.size(); ++j)
            EXPECT_NE(PozycjeKwotLimitu[i], PozycjeKwotLimitu[j]) << i + 1 << " " << j + 1;
    EXPECT_EQ(PozycjeKwotLimitu[0], &KwotyLimituZwolnien::praca_przychod);
    EXPECT_EQ(PozycjeKwotLimitu[48], &KwotyLimituZwolnien::skl_spol_u26_ponad_limit);
    EXPECT_EQ(PozycjeKwotLimitu[50], &KwotyLimituZwolnien::czG_mlodzi_praca);
    EXPECT_EQ(PozycjeKwotLimitu[54], &KwotyLimituZwolnien::czG_powrot_praca);
    EXPECT_EQ(PozycjeKwotLimitu[72], &KwotyLimituZwolnien::przych_macierzynskie_senior_zwol);
    EXPECT_EQ(PozycjeKwotLimitu[81], &KwotyLimituZwolnien::zwolnione_dodatkowe);
}

TEST(RozdzielLimitZwolnien, FullyExemptRevenueConsumesTheLimitSourceBySource)
{
    // Position 51 at 100 000 is capped at the 85 528 limit. In the third row employment (40 000),
    // contracts (30 000) and apprenticeships (10 000) take 80 000 in that order, so the last
    // source gets only the 5 528 that is left.
    run({
        {"young employment above the limit",
         false, false, false,
         {{51, 100000}},
         {{&W::zwolnione_praca, 85528}, {&W::zwolnione_zlecenie, 0}, {&W::zwolnione_praktyki, 0},
          {&W::zwolnione_macierzynski, 0}, {&W::doch_przych_praca, 0}, {&W::ub_spol, 0}},
         {{&W::ulga_mlodzi, true}, {&W::ulga_powrot, false}, {&W::ulga_4plus, false}, {&W::ulga_senior, false}}},
        {"two reliefs from employment leave nothing to contracts",
         false, false, false,
         {{51, 50000}, {55, 50000}, {52, 10000}, {56, 5000}},
         {{&W::zwolnione_praca, 85528}, {&W::zwolnione_zlecenie, 0}},
         {{&W::ulga_mlodzi, true}, {&W::ulga_powrot, true}}},
        {"each source takes what the earlier ones left",
         false, false, false,
         {{51, 40000}, {62, 30000}, {53, 10000}, {54, 3000}, {73, 5000}},
         {{&W::zwolnione_praca, 40000}, {&W::zwolnione_zlecenie, 30000}, {&W::zwolnione_praktyki, 10000},
          {&W::zwolnione_macierzynski, 5528}},
         {{&W::ulga_mlodzi, true}, {&W::ulga_senior, true}, {&W::ulga_4plus, false}}},
    });
}

TEST(RozdzielLimitZwolnien, NothingEligibleGivesZerosEverywhere)
{
    // A default input must give zero in every result cell, false in every relief flag and zero in
    // every total. The last check compares doch_koszt_praca with a default-constructed result, so
    // it also pins that default.
    const W w = RozdzielLimitZwolnien(KwotyLimituZwolnien{});
    const W zero;
    for (const auto& cell : KomorkiKwotLimitu)
        EXPECT_EQ(w.*cell.wynik, 0) << cell.sufiks.data();
    for (const auto& cell : KomorkiUlgLimitu)
        EXPECT_FALSE(w.*cell.wynik) << cell.sufiks.data();
    EXPECT_EQ(w.ub_spol, 0);
    EXPECT_EQ(w.limit_pozostaly, 0);
    EXPECT_EQ(w.limit_pit36 + w.limit_pit36L + w.limit_pit28, 0);
    EXPECT_EQ(w.procent_zwolnione_pit36 + w.procent_zwolnione_pit36L + w.procent_zwolnione_pit28, 0);
    EXPECT_EQ(zero.doch_koszt_praca, w.doch_koszt_praca);
}

TEST(RozdzielLimitZwolnien, EmploymentCostsNeverExceedTheAnnualAmountNorTheTaxableRevenue)
{
    // Second row: 1 000 + 500 + 250 gives costs of 1 750, and 900 + 100 + 10 gives advances of 1
    // 010. Third row: costs of 1 500 are cut to the 1 200 of revenue.
    run({
        {"claimed costs cut to 3 000 before the further costs are added",
         false, false, false,
         {{1, 10000}, {2, 5000}, {7, 500}},
         {{&W::doch_przych_praca, 10000}, {&W::doch_koszt_praca, 3000}}, {}},
        {"costs below the annual amount are kept",
         false, false, false,
         {{1, 10000}, {2, 1000}, {7, 500}, {12, 250}, {3, 900}, {8, 100}, {13, 10}},
         {{&W::doch_koszt_praca, 1750}, {&W::doch_zaliczka_praca, 1010}}, {}},
        {"costs capped at the taxable revenue",
         false, false, false,
         {{1, 1200}, {2, 1000}, {7, 500}},
         {{&W::doch_koszt_praca, 1200}}, {}},
    });
    // Pins the annual amount that caps the first row's costs at 3 000.
    EXPECT_EQ(KosztyJedenStosunek, 3000);
}

// In the switched and the unswitched row with 40 000 at position 1, limit_pozostaly comes out as
// 40 000 rather than 85 528 minus the exempt amount. With the switch on, it is the revenue that
// turns exempt.
TEST(RozdzielLimitZwolnien, WhatTheLimitLeavesIsSharedByTheRevenueExemptInPart)
{
    // First row: the 60 528 at position 51 leaves 25 000. That remainder is shared 2:3 between
    // position 6 (20 000) and position 24 (30 000), so 10 000 and 15 000 become exempt and the
    // other halves stay taxable. In the last row, position 38 stays taxable because the 4+ switch
    // is off, unlike the row above it.
    run({
        {"young pool amounts share the rest in proportion",
         false, false, false,
         {{51, 60528}, {6, 20000}, {24, 30000}},
         {{&W::zwolnione_praca, 70528}, {&W::zwolnione_zlecenie, 15000}, {&W::doch_przych_praca, 10000},
          {&W::doch_przych_dzielo2, 15000}, {&W::limit_pozostaly, 0}},
         {{&W::ulga_mlodzi, true}}},
        {"limit used up first: no shares, limit left 0",
         true, false, false,
         {{51, 85528}, {1, 20000}},
         {{&W::zwolnione_praca, 85528}, {&W::doch_przych_praca, 20000}, {&W::limit_pozostaly, 0}},
         {{&W::ulga_powrot, false}}},
        {"return relief switched on exempts employment revenue",
         true, false, false,
         {{1, 40000}},
         {{&W::zwolnione_praca, 40000}, {&W::doch_przych_praca, 0}, {&W::limit_pozostaly, 40000}},
         {{&W::ulga_powrot, true}, {&W::ulga_4plus, false}, {&W::ulga_mlodzi, false}}},
        {"4+ relief switched on does the same for its own indicator",
         false, true, false,
         {{21, 10000}, {38, 5000}},
         {{&W::zwolnione_zlecenie, 10000}, {&W::zwolnione_macierzynski, 5000}, {&W::doch_przych_dzielo2, 0},
          {&W::doch_przych_inne_zasilki_maciez, 0}},
         {{&W::ulga_powrot, false}, {&W::ulga_4plus, true}}},
        {"without a switch the revenue stays taxable and the limit is left for it",
         false, false, false,
         {{1, 40000}},
         {{&W::zwolnione_praca, 0}, {&W::doch_przych_praca, 40000}, {&W::limit_pozostaly, 40000}},
         {{&W::ulga_powrot, false}}},
        {"senior relief switched on",
         false, false, true,
         {{11, 30000}},
         {{&W::zwolnione_praca, 30000}, {&W::doch_przych_praca, 0}},
         {{&W::ulga_senior, true}}},
        {"senior share stays taxable while the relief is off",
         false, false, false,
         {{11, 30000}},
         {{&W::zwolnione_praca, 0}, {&W::doch_przych_praca, 30000}},
         {{&W::ulga_senior, false}}},
        {"apprenticeships and allowances of the young",
         false, false, false,
         {{36, 5000}, {34, 1000}, {40, 8000}, {68, 700}, {38, 2000}},
         {{&W::zwolnione_praktyki, 5000}, {&W::doch_przych_inne_praktyki, 1000}, {&W::zwolnione_macierzynski, 8000},
          {&W::doch_przych_inne_zasilki_maciez, 2700}}, {}},
    });
}

TEST(RozdzielLimitZwolnien, CostsOfTheTaxablePartFollowItsShare)
{
    // Second row: 75 528 leaves 10 000, which is half of position 9's 20 000. The taxable 50%
    // revenue becomes 5 000 + 10 000 = 15 000, and its costs become 2 500 + half of 10 000 = 7
    // 500. Third row: 10 000 + 3 000 gives 13 000, costs are 2 000 + 600 = 2 600, and advances are
    // 30 + 20 + 5 + 1 = 56.
    run({
        {"fully exempt 50% revenue leaves only the plain part and its costs",
         false, false, false,
         {{9, 20000}, {10, 10000}, {4, 5000}, {5, 2500}},
         {{&W::zwolnione_praca, 20000}, {&W::doch_przych_praca_art22_ust9, 5000}, {&W::doch_koszt_praca_art22_ust9, 2500}}, {}},
        {"half of the 50% revenue exempt keeps half its costs",
         false, false, false,
         {{51, 75528}, {9, 20000}, {10, 10000}, {4, 5000}, {5, 2500}},
         {{&W::zwolnione_praca, 85528}, {&W::doch_przych_praca_art22_ust9, 15000}, {&W::doch_koszt_praca_art22_ust9, 7500}}, {}},
        {"contracts of the young partly exempt",
         false, false, false,
         {{52, 75528}, {24, 20000}, {25, 4000}, {21, 3000}, {22, 600}, {23, 30}, {26, 20}, {20, 5}, {29, 1}},
         {{&W::zwolnione_zlecenie, 85528}, {&W::doch_przych_dzielo2, 13000}, {&W::doch_koszt_dzielo2, 2600},
          {&W::doch_zaliczka_dzielo, 56}}, {}},
    });
}

TEST(RozdzielLimitZwolnien, BusinessRevenueSharesWhatThePayerStatementsLeft)
{
    // The 50 000 leaves 35 528 for business revenue of 30 000 + 10 000 + 20 000 = 60 000. It is
    // split by revenue: a half, a sixth and a third.
    KwotyLimituZwolnien k;
    k.czG_mlodzi_praca = 50000;
    k.pit36_dzialalnosc = 30000;
    k.pit36L_dzialalnosc = 10000;
    k.pit28_dzialalnosc = 20000;
    k.wlasne_pit36 = {6000, 0, 3000};
    k.wlasne_pit28 = {0, 5000, 0};
    const W w = RozdzielLimitZwolnien(k);
    EXPECT_NEAR(w.limit_pit36, 17764, 1e-9);
    EXPECT_NEAR(w.limit_pit36L, 35528.0 / 6, 1e-9);
    EXPECT_NEAR(w.limit_pit28, 35528.0 / 3, 1e-9);
    EXPECT_NEAR(w.limit_pit36 + w.limit_pit36L + w.limit_pit28, LimitUlgZerowych - 50000, 1e-9);
    // 0.3 is (6 000 + 3 000) / 30 000 and 0.25 is 5 000 / 20 000, the own exempt amounts over each
    // business revenue; the middle business has none.
    EXPECT_DOUBLE_EQ(w.procent_zwolnione_pit36, 0.3);
    EXPECT_EQ(w.procent_zwolnione_pit36L, 0);
    EXPECT_DOUBLE_EQ(w.procent_zwolnione_pit28, 0.25);
    EXPECT_EQ(w.wlasne_pit36.senior, 3000); // handed back as it came
    EXPECT_EQ(w.limit_pozostaly, 0);

    // the business takes no more than its revenue; the rest is left for revenue exempt in part
    KwotyLimituZwolnien small;
    // A business revenue of 1 000 takes only 1 000 of the limit, and the rest stays available for
    // the 100 000 of employment revenue.
    small.pit28_spolki = 1000;
    small.praca_przychod = 100000;
    const W s = RozdzielLimitZwolnien(small);
    EXPECT_EQ(s.limit_pit28, 1000);
    EXPECT_EQ(s.limit_pozostaly, LimitUlgZerowych - 1000);
}

TEST(RozdzielLimitZwolnien, SocialContributionsLoseTheShareOfExemptRevenue)
{
    // First row: 20 000 exempt out of 80 000 of revenue removes a quarter of 1 500, leaving 1 125.
    // Third row: position 49 joins the shared sum, so 1 600 × 3/4 = 1 200. Last row: 20 000 + 10
    // 000 exempt over 20 000 + 60 000 + 5 000 of revenue.
    run({
        {"exempt quarter of the revenue",
         false, false, false,
         {{51, 20000}, {1, 60000}, {47, 1000}, {48, 500}},
         {{&W::ub_spol, 1125}}, {}},
        {"limit reached with contributions of the young above it",
         false, false, false,
         {{51, 90000}, {47, 1000}, {48, 500}, {49, 200}},
         {{&W::ub_spol, 1500}}, {}},
        {"limit not reached: the above-limit contributions are shared too",
         false, false, false,
         {{51, 20000}, {1, 60000}, {47, 1000}, {48, 500}, {49, 100}},
         {{&W::ub_spol, 1200}}, {}},
        {"the bulk import's extra revenue and exempt amount",
         false, false, false,
         {{51, 20000}, {1, 60000}, {47, 1000}, {48, 500}, {81, 5000}, {82, 10000}},
         {{&W::ub_spol, 1500 - 1500 * 30000.0 / 85000}}, {}},
    });
}

TEST(RozdzielLimitZwolnien, CellSuffixesOfTheResults)
{
    EXPECT_EQ(KomorkiUlgLimitu[0].sufiks, QLatin1String("_ulga_mlodzi"));
    EXPECT_EQ(KomorkiKwotLimitu[0].sufiks, QLatin1String("_zwolnione_praca"));
    EXPECT_EQ(KomorkiKwotLimitu.back().sufiks, QLatin1String("_doch_przych_inne_zasilki_maciez"));
    // Two suffix cells naming one result field would write one value under two names.
    for (size_t i = 0; i < KomorkiKwotLimitu.size(); ++i)
        for (size_t j = i + 1; j < KomorkiKwotLimitu.size(); ++j)
            EXPECT_NE(KomorkiKwotLimitu[i].wynik, KomorkiKwotLimitu[j].wynik) << KomorkiKwotLimitu[i].sufiks.data();
}
