// The double routines against an independent computation in whole
// hundredths of a grosz (exact integers): every base in grosze is fed in as
// the double a form cell would hold, and the taxes and roundings must agree.

#include "data/procedury_podatkowe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace davevo;

namespace {

using Int = std::int64_t;

// Integer division rounding half away from zero.
Int roundHalfAway(Int v, Int d)
{
    return v >= 0 ? (v + d / 2) / d : -((-v + d / 2) / d);
}

// Scale tax of a base of `grosze`, exactly, in hundredths of a grosz:
// 12% rounded to the grosz less 3 600 zł up to 120 000 zł; above it 10 800 zł
// plus 32% of the excess, unrounded.
Int scaleTaxExact(Int grosze)
{
    if (grosze <= 12'000'000) {
        const Int tax = roundHalfAway(grosze * 12, 100) - 360'000;
        return tax > 0 ? tax * 100 : 0;
    }
    return 32 * (grosze - 12'000'000) + 108'000'000;
}

void expectAgrees(Int grosze)
{
    const double base = static_cast<double>(grosze) / 100;
    const Int exact = scaleTaxExact(grosze);
    const double tax = PodatekWgSkali(base);
    ASSERT_NEAR(tax, static_cast<double>(exact) / 10000, 1e-12 * (1 + static_cast<double>(exact) / 10000))
        << "base " << grosze << " gr";
    ASSERT_EQ(Zaokraglij(2, tax), static_cast<double>(roundHalfAway(exact, 100)) / 100) << "base " << grosze << " gr";
    ASSERT_EQ(Zaokraglij(0, tax), static_cast<double>(roundHalfAway(exact, 10000))) << "base " << grosze << " gr";
}

} // namespace

TEST(ScaleTaxOracle, AgreesForEveryGroszUpTo150000Zloty)
{
    for (Int g = 0; g <= 15'000'000; ++g)
        expectAgrees(g);
}

TEST(ScaleTaxOracle, AgreesAroundTheThresholdsAndForLargeBases)
{
    std::vector<Int> bases;
    for (Int edge : {Int(3'000'000), Int(12'000'000), Int(99'999'999'900), Int(100'000'000'000)})
        for (Int d = -5000; d <= 5000; ++d)
            bases.push_back(edge + d);
    for (Int g = 15'000'000; g <= Int(10'000'000'000'000); g += 1 + g / 20000) // up to 100 billion zł
        bases.push_back(g);
    for (Int g : bases)
        expectAgrees(g);
}

TEST(RoundingOracle, RoundsAndCutsAmountsAsTheirDecimalValues)
{
    // Values with three decimals (thousandths of a złoty), both signs, with
    // every tie of the half grosz among them.
    for (Int k = 0; k <= 2'000'000; ++k) {
        const double x = static_cast<double>(k) / 1000;
        ASSERT_EQ(Zaokraglij(2, x), static_cast<double>(roundHalfAway(k, 10)) / 100) << k;
        ASSERT_EQ(Zaokraglij(2, -x), static_cast<double>(roundHalfAway(-k, 10)) / 100) << k;
        ASSERT_EQ(Obetnij(2, x), static_cast<double>(k / 10) / 100) << k;
        ASSERT_EQ(Obetnij(2, -x), static_cast<double>(-(k / 10)) / 100) << k;
    }
    for (Int k = 2'000'000; k <= Int(100'000'000'000'000); k += 1 + k / 50000) {
        const double x = static_cast<double>(k) / 1000;
        ASSERT_EQ(Zaokraglij(2, x), static_cast<double>(roundHalfAway(k, 10)) / 100) << k;
        ASSERT_EQ(Zaokraglij(0, -x), static_cast<double>(roundHalfAway(-k, 1000))) << k;
        ASSERT_EQ(Obetnij(1, x), static_cast<double>(k / 100) / 10) << k;
    }
}

TEST(RoundingOracle, OrganisationShareIsOnePointFivePercentCutToTenthsOfAZloty)
{
    // tax of T grosze: 1.5% in tenths of a złoty is floor(3T / 2000)
    for (Int t = 0; t <= 2'000'000; ++t)
        ASSERT_EQ(ObliczKwoteOPP(static_cast<double>(t) / 100), static_cast<double>(3 * t / 2000) / 10) << t;
    for (Int t = 2'000'000; t <= Int(10'000'000'000'000); t += 1 + t / 50000)
        ASSERT_EQ(ObliczKwoteOPP(static_cast<double>(t) / 100), static_cast<double>(3 * t / 2000) / 10) << t;
}

TEST(RoundingOracle, LevyIsFourPercentRoundedToTheGrosz)
{
    // Four percent of whole grosze never ends in a half grosz, so the
    // rounding only has to survive the binary form of the product.
    for (Int g = 0; g <= 5'000'000; ++g)
        ASSERT_EQ(DaninaSolidarnosciowa(static_cast<double>(g) / 100), static_cast<double>(roundHalfAway(4 * g, 100)) / 100)
            << g;
}
