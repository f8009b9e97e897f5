/*
 * Checks the tax routines on chosen amounts: rounding and cutting of doubles, the scale, linear
 * and proportional taxes, the levy, the organisation share, the relief for foreign income and the
 * constants of the tax year. The income after deductions is read in two ways. One goes through a
 * lambda over a map of cell names. The other comes from a report built from the form's own layout
 * file, so a changed cell name must agree in both the routine and the layout.
 */
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/support/fake_services.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace davevo;

TEST(Zaokraglij, RoundsHalfAwayFromZeroDespiteBinaryFractions)
{
    // 2.675 and 1.005 are stored a little below their decimal value, yet each must round up as the
    // decimal half does. 0.125 is exact and also rounds up. Negatives mirror positives, so -0.5
    // becomes -1.
    struct Case { int places; double value; double expected; } cases[] = {
        {2, 2.675, 2.68},   {2, -2.675, -2.68}, {0, 0.5, 1},          {0, -0.5, -1},      {2, 0, 0},
        {2, 1.005, 1.01},   {2, 1.004, 1.0},    {0, 2.4999, 2},       {1, -0.05, -0.1},   {2, 0.125, 0.13},
        // large amounts whose binary form lies below the half
        {2, 20000.005, 20000.01}, {2, 123456789.125, 123456789.13}, {2, -98765.435, -98765.44},
        {0, 1234567.5, 1234568},  {0, 1234567.4999, 1234567},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zaokraglij(c.places, c.value), c.expected) << c.places << " " << c.value;
}

TEST(Obetnij, CutsTowardZeroWithoutLosingExactDecimals)
{
    // 0.29 is stored just below 0.29, so multiplying by 100 and flooring would give 28 hundredths;
    // the expected 0.29 and 987654321.29 need the decimal value to survive the cut. Negatives cut
    // toward zero, so -0.001 gives 0.
    struct Case { int places; double value; double expected; } cases[] = {
        {1, 27.99, 27.9},   {1, -27.99, -27.9}, {2, 0.29, 0.29},       {0, 0.999, 0},
        {2, 1.119, 1.11},   {2, -0.001, 0},     {2, 16384.01, 16384.01}, {2, 987654321.29, 987654321.29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Obetnij(c.places, c.value), c.expected) << c.places << " " << c.value;
}

TEST(PodatekWgSkali, FollowsTheTwoRatesAndTheReducingAmount)
{
    // Traced: 50 000 gives 12% = 6 000 less 3 600 = 2 400. 30 000.05 gives 3 600.006, rounded to 3
    // 600.01, so 0.01, while 30 000.01 gives 3 600.0012, rounded to 3 600.00, so 0. 120 001 gives
    // 10 800 + 0.32, and 200 000 gives 10 800 + 32% of 80 000 = 36 400.
    struct Case { double base; double tax; } cases[] = {
        {0, 0},           {-100, 0},          {20000, 0},           {30000, 0},
        {30000.01, 0},    {30000.05, 0.01},   {50000, 2400},        {120000, 10800},
        {120001, 10800.32}, {200000, 36400},
        // no upper end: 10 800 + 32% of the excess however large the base
        {1000000000, 319972400}, {5000000000.50, 1599972400.16},
    };
    // The tolerance grows with the tax, so the billion-złoty bases are compared relative to their
    // size.
    for (const Case& c : cases)
        EXPECT_NEAR(PodatekWgSkali(c.base), c.tax, 1e-9 * (1 + c.tax)) << c.base;
}

TEST(ProstePodatki, LinearLevyOrganisationShareAndProportion)
{
    EXPECT_EQ(PodatekLiniowy(-100), 0);
    EXPECT_DOUBLE_EQ(PodatekLiniowy(1000), 190);
    EXPECT_DOUBLE_EQ(PodatekLiniowy(0.5), 0.095); // not rounded

    // 4% of 12 345.67 is 493.8268, rounded to the grosz.
    EXPECT_EQ(DaninaSolidarnosciowa(12345.67), 493.83);
    EXPECT_EQ(DaninaSolidarnosciowa(0), 0);

    // 1.5% of the tax, cut to tenths of a złoty: 1 859 gives 27.885, kept as 27.8; 123 gives
    // 1.845, kept as 1.8; 6.66 gives 0.0999, kept as 0.
    struct Opp { double tax; double amount; } opp[] = {{1859, 27.8}, {123, 1.8}, {20, 0.3}, {0, 0}, {6.66, 0.0}};
    for (const Opp& c : opp)
        EXPECT_EQ(ObliczKwoteOPP(c.tax), c.amount) << c.tax;

    // A divisor of zero or below yields 0 instead of a division; with 4 the result is 25.
    EXPECT_EQ(Proporcja(100, 1, 0), 0);
    EXPECT_EQ(Proporcja(100, 1, -4), 0);
    EXPECT_DOUBLE_EQ(Proporcja(100, 1, 4), 25);
}

TEST(PodatekProporcjonalny, AppliesTheRateOfTheWholeIncomeRoundedToHundredthsOfAPercent)
{
    // 150 000 of income: tax 20 400, rate 13.60%.
    EXPECT_DOUBLE_EQ(PodatekProporcjonalny(false, 100000, 50000, 100000), 13600);
    // Joint: the half of 300 000 sets the rate, the tax of the half is doubled.
    EXPECT_DOUBLE_EQ(PodatekProporcjonalny(true, 200000, 100000, 150000), 40800);
    // 130 000: tax 14 000, rate 10.769...% taken as 10.77%.
    EXPECT_DOUBLE_EQ(PodatekProporcjonalny(false, 100000, 30000, 100000), 10770);
    // No income at all gives no tax instead of a division by zero.
    EXPECT_EQ(PodatekProporcjonalny(false, 0, 0, 1000), 0);
    EXPECT_EQ(PodatekProporcjonalny(true, 0, 0, 1000), 0);
    EXPECT_EQ(PodatekProporcjonalny(false, -5000, 0, 1000), 0);
}

TEST(ObliczUlgeArt27, IsTheForeignShareOfTheTaxLessWhatWasPaidAbroad)
{
    // 150 000 in total, a third of it foreign: tax 20 400, foreign share 6 800.
    struct Case { double domestic, foreign, paid, relief; } cases[] = {
        {0, 0, 0, 0},
        {-10, 5, 0, 0},
        {100000, 50000, 0, 6800},
        {100000, 50000, 3000, 3800},
        {100000, 50000, 6800, 0},
        {100000, 50000, 10000, 0},
        {0, 50000, 0, 2400}, // all income foreign: the whole tax
    };
    // Traced: 20 400 times 50 000 / 150 000 is 6 800, and what was paid abroad comes off it, so 3
    // 000 leaves 3 800. The relief stops at 0 once the payment reaches or passes the share.
    for (const Case& c : cases)
        EXPECT_NEAR(ObliczUlgeArt27(c.domestic, c.foreign, c.paid), c.relief, 1e-9)
            << c.domestic << " " << c.foreign << " " << c.paid;
}

TEST(DochodPoOdliczeniach, ReadsTheIncomeCellsOfEachMainReportKind)
{
    const std::map<QString, double> cells = {
        {"kom_pit37_dochod_po_odliczeniach", 1000},
        {"kom_pit37_przyslugujaca_kwota_roznicy", 20},
        {"kom_pit36_dochod_po_odliczeniach_strat_podatnik", 300},
        {"kom_pit36_dochod_po_odliczeniach_strat_malz", 40},
        {"kom_pit36_przyslugujaca_kwota_roznicy", 5},
        {"kom_pit36_dochod_po_odliczeniach_podatnik", 700},
        {"kom_pit36L_dochod_po_odliczeniach", 800},
        {"kom_pit38_podstawa_ob_podatku", 900},
    };
    // A name missing from the map reads as -1e9, so a routine that read any cell not listed here
    // would get a wildly wrong income and fail.
    const WartoscKomorki reader = [&](const QString& name) {
        const auto it = cells.find(name);
        return it == cells.end() ? -1e9 : it->second;
    };
    // PIT-37 adds its two cells (1 000 + 20) and PIT-36 its three (300 + 40 + 5 = 345). The S
    // variant reads only the taxpayer's income, and both PIT-36L kinds and PIT-38 read one cell
    // each. PIT-28, PIT-O and an unknown kind give 0.
    struct Case { TDeklaracja kind; double income; } cases[] = {
        {dPIT37, 1020}, {dPIT36, 345}, {dPIT36S, 700}, {dPIT36L, 800}, {dPIT36LS, 800},
        {dPIT38, 900},  {dPIT28, 0},   {dPITO, 0},     {dNieznana, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DochodPoOdliczeniach(c.kind, reader), c.income) << c.kind;
}

TEST(ParametryPodatkowe, HoldTheFiguresOfTheLawFor2025)
{
    EXPECT_EQ(RokPodatkowy, 2025);
    EXPECT_EQ(RokPodatkowyKrotki, RokPodatkowy % 100);
    // The scale's reducing amount is the tax of the tax-free amount of 30 000.
    EXPECT_DOUBLE_EQ(30000 * StawkaSkali1, KwotaZmniejszajaca);
    EXPECT_EQ(LimitUlgZerowych, 85528.00);
    EXPECT_EQ(UlgaNaDzieckoMiesiecznie[2], 166.67);
    EXPECT_EQ(LiczbaZolnierzyNaPitWOT, 4);
    EXPECT_EQ(PodstawaPrawna.toString(), QStringLiteral("(Dz.U. z 2022 r. poz. 2463 z późn. zm)"));
}

namespace {

// Builds a report from resources/layouts/VXT_<script>.xml under the source folder, setting tag,
// name and script file before loading the script; a missing file gives nullptr, which the caller
// turns into a failed assertion.
std::unique_ptr<TVXTReport> layoutReport(TDeklaracja kind)
{
    QFile file(test::sourceDir() + QStringLiteral("/resources/layouts/VXT_") + SkryptDeklaracji(kind)
               + QStringLiteral(".xml"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    auto report = std::make_unique<TVXTReport>();
    report->Tag = kind;
    report->ReportName = NazwaDeklaracji(kind);
    report->ScriptFile = SkryptDeklaracji(kind);
    report->SetScript(QString::fromUtf8(file.readAll()));
    return report;
}

} // namespace

TEST(DochodPoOdliczeniach, ReadsTheCellsOfTheFormsOwnLayout)
{
    struct Case {
        TDeklaracja kind;
        std::vector<std::pair<const char*, double>> cells;
        double income;
    } cases[] = {
        {dPIT37, {{"kom_pit37_dochod_po_odliczeniach", 51000.25}, {"kom_pit37_przyslugujaca_kwota_roznicy", 120}}, 51120.25},
        {dPIT36,
         {{"kom_pit36_dochod_po_odliczeniach_strat_podatnik", 80000},
          {"kom_pit36_dochod_po_odliczeniach_strat_malz", 30000},
          {"kom_pit36_przyslugujaca_kwota_roznicy", 10}},
         110010},
        {dPIT36S, {{"kom_pit36_dochod_po_odliczeniach_podatnik", 7000}}, 7000},
        {dPIT36L, {{"kom_pit36L_dochod_po_odliczeniach", 250000}}, 250000},
        {dPIT36LS, {{"kom_pit36L_dochod_po_odliczeniach", 1500}}, 1500},
        {dPIT38, {{"kom_pit38_podstawa_ob_podatku", 999}}, 999},
        {dPIT28, {}, 0},
        {dPITO, {}, 0},
    };
    for (const Case& c : cases) {
        const auto report = layoutReport(c.kind);
        ASSERT_TRUE(report) << "no layout for " << c.kind;
        for (const auto& [name, value] : c.cells)
            report->GetCell(QString::fromLatin1(name))->SetAsFloat(value);
        // The PIT-36 case sums 80 000 + 30 000 + 10 = 110 010, the same cells the name-based
        // reader above uses.
        EXPECT_NEAR(DochodPoOdliczeniach(*report), c.income, 1e-9) << c.kind;
    }
}
