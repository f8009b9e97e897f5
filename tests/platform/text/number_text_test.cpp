/*
 * Tests number formatting and parsing. formatFloat applies the forms' patterns with a comma as the
 * decimal point and a non-breaking space for grouping. It rounds halves the user reads as halves
 * away from zero and never shows a minus on a zero. formatFixed and formatGeneral write point
 * notation. roundToPattern returns the value as a pattern displays it. parseNumber and
 * parseInteger accept only strictly shaped text, and what the formatters write parses back.
 */
#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace davevo;

namespace {

const QString nbsp(QChar(0x00A0));

struct FormatCase {
    const char* pattern;
    double value;
    QString expected; // with Polish separators
};

// Expectations use '_' for the non-breaking grouping space, so "1_234,57" stands for 1,
// non-breaking space, 234,57.
QString pl(const char* s)
{
    return QString::fromUtf8(s).replace(QLatin1Char('_'), nbsp);
}

} // namespace

TEST(FormatFloat, PatternsOfTheForms)
{
    // A leading comma turns on grouping, applied after rounding: 999.999 becomes "1 000,00". After
    // ';' come the negative and zero sections; 0.001 shows "zero" because it rounds to 0,00.
    const FormatCase cases[] = {
        {",0.00", 1234.567, pl("1_234,57")},
        {",0.00", 0, pl("0,00")},
        {",0.00", -1234567.891, pl("-1_234_567,89")},
        {",0.00", 999.999, pl("1_000,00")},
        {",0", 1234.5, pl("1_235")},
        {",0", 999, pl("999")},
        {",0", 100000, pl("100_000")},
        {"0.00", 1234.5, pl("1234,50")},
        {"0.00", 12.5, pl("12,50")},
        {"0", 2.5, pl("3")},
        {"0", -2.5, pl("-3")},
        {"#,##0.00", 1234567.1, pl("1_234_567,10")},
        {"#,##0.00", 0.5, pl("0,50")},
        {"**0.00", 1234.5, pl("**1234,50")},
        {"0.0#", 1.5, pl("1,5")},
        {"0.0#", 1.256, pl("1,26")},
        {"#.##", 0.5, pl(",5")},
        {"#", 0, pl("")},
        {"00-000", 2345, pl("02-345")},
        {"0.00 'zł'", 7, pl("7,00 zł")},
        {"0.00;(0.00)", -3.5, pl("(3,50)")},
        {"0.00;(0.00);\"zero\"", 0.001, pl("zero")},
        {"0.000000", 0.1234565, pl("0,123457")},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.pattern), c.value), c.expected) << c.pattern << " " << c.value;
}

// The doubles nearest to these halves lie just below them; the user still
// sees a half and expects it rounded away from zero, as the tax routines do.
TEST(FormatFloat, HalvesAsTheUserReadsThemRoundAwayFromZero)
{
    // Together these cases set the tolerance: the tiny error in storing 2.675 still counts as a
    // half, while 2.67499999999999, short by 1e-14, rounds down.
    const FormatCase cases[] = {
        {"0.00", 2.675, pl("2,68")},
        {"0.00", -2.675, pl("-2,68")},
        {",0.00", 1234.565, pl("1_234,57")},
        {",0.00", -1234.565, pl("-1_234,57")},
        {"0.00", 1.005, pl("1,01")},
        {"0.00", 0.125, pl("0,13")},
        {"0.00", 1.115, pl("1,12")},
        {"0", 0.5, pl("1")},
        {"0", 1234.5, pl("1235")},
        {"0.0", 0.05, pl("0,1")},
        {"0.00", 1234.56 + 0.005, pl("1234,57")},   // a sum that lands just below the half
        {"0.00", 0.1 + 0.2, pl("0,30")},
        {"0.00", 2.6749999, pl("2,67")},             // truly below the half
        {"0.00", 2.67499999999999, pl("2,67")},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.pattern), c.value), c.expected) << c.pattern << " " << c.value;
}

// Values that round to zero, and negative zero itself, print without a minus.
TEST(FormatFloat, ValueRoundingToZeroHasNoMinus)
{
    EXPECT_EQ(formatFloat(u"0.00", -0.001), pl("0,00"));
    EXPECT_EQ(formatFloat(u",0", -0.4), pl("0"));
    EXPECT_EQ(formatFloat(u"0.00", -0.0), pl("0,00"));
}

TEST(FormatFloat, SpecialValuesAndEmptyPattern)
{
    // NaN and infinities print as words; an empty pattern falls back to general form with the
    // decimal comma, 12.5 giving "12,5".
    EXPECT_EQ(formatFloat(u"0.00", std::numeric_limits<double>::quiet_NaN()), u"NAN");
    EXPECT_EQ(formatFloat(u"0.00", -std::numeric_limits<double>::infinity()), u"-INF");
    EXPECT_EQ(formatFloat(u"", 12.5), u"12,5");
}

TEST(FormatFixedAndGeneral, PointNotation)
{
    EXPECT_EQ(formatFixed(1234.5, 2), u"1234.50");
    // Halves round away from zero here too: -0.5 gives "-1", and 15.25, exact in binary, gives
    // "15.3".
    EXPECT_EQ(formatFixed(-0.5, 0), u"-1");
    EXPECT_EQ(formatFixed(2.675, 2), u"2.68");
    EXPECT_EQ(formatFixed(15.25, 1), u"15.3");
    EXPECT_EQ(formatFixed(0, 2), u"0.00");
    EXPECT_EQ(formatFixed(123456789012.345, 2), u"123456789012.35");

    EXPECT_EQ(formatGeneral(0), u"0");
    EXPECT_EQ(formatGeneral(1234.5), u"1234.5");
    EXPECT_EQ(formatGeneral(-0.25, QLatin1Char(',')), u"-0,25");
    EXPECT_EQ(formatGeneral(0.1 + 0.2), u"0.3");
    // General form switches to an exponent at 1e15 but keeps the fifteen-digit 123456789012345
    // plain; small values stay plain down to 0.00001. Exponents are written with E, no plus sign
    // and no leading zeros.
    EXPECT_EQ(formatGeneral(1e15), u"1E15");
    EXPECT_EQ(formatGeneral(123456789012345.0), u"123456789012345");
    EXPECT_EQ(formatGeneral(0.00001), u"0.00001");
    EXPECT_EQ(formatGeneral(0.000001), u"1E-6");
    EXPECT_EQ(formatGeneral(1.5e20), u"1.5E20");
    EXPECT_EQ(formatGeneral(46000.5), u"46000.5");
}

TEST(RoundToPattern, KeepsTheDecimalsTheFormShows)
{
    // Decimals are counted after the pattern's point, quoted text is ignored, and an empty pattern
    // leaves the value untouched.
    EXPECT_DOUBLE_EQ(roundToPattern(1234.567, u",0.00"), 1234.57);
    EXPECT_DOUBLE_EQ(roundToPattern(1234.5, u",0"), 1235);
    EXPECT_DOUBLE_EQ(roundToPattern(-1234.565, u"#,##0.00"), -1234.57);
    EXPECT_DOUBLE_EQ(roundToPattern(2.675, u"0.00 'zł'"), 2.68);
    EXPECT_DOUBLE_EQ(roundToPattern(1.23456789, u"0.000000"), 1.234568);
    EXPECT_DOUBLE_EQ(roundToPattern(1.23456789, u""), 1.23456789);
}

TEST(ParseNumber, BothSeparatorsBlanksAsGroupingOnly)
{
    struct Case {
        QString text;
        std::optional<double> expected;
    };
    // Comma or point is the decimal separator; blanks, plain or non-breaking, are allowed only
    // between integer digit groups. Mixed or repeated separators, a blank before the separator or
    // after the sign, trailing text, overflow such as 1e999, "nan" and a doubled sign all give no
    // value.
    const Case cases[] = {
        {u"1234,56"_qs, 1234.56},
        {u"1234.56"_qs, 1234.56},
        {u"  -12,5 "_qs, -12.5},
        {u"+7"_qs, 7},
        {u",5"_qs, 0.5},
        {u"5."_qs, 5},
        {u"1 234,56"_qs, 1234.56},
        {QStringLiteral("1\u00A0234\u00A0567,8"), 1234567.8},
        {u"1E-5"_qs, 0.00001},
        {u"2,5e3"_qs, 2500},
        {u"1.234,56"_qs, std::nullopt},
        {u"1,234.56"_qs, std::nullopt},
        {u"1,2,3"_qs, std::nullopt},
        {u"12 ,5"_qs, std::nullopt},
        {u"- 5"_qs, std::nullopt},
        {u"1 234,5 6"_qs, std::nullopt},
        {u""_qs, std::nullopt},
        {u"   "_qs, std::nullopt},
        {u"abc"_qs, std::nullopt},
        {u"12zł"_qs, std::nullopt},
        {u"1e"_qs, std::nullopt},
        {u"e5"_qs, std::nullopt},
        {u"."_qs, std::nullopt},
        {u"1e999"_qs, std::nullopt},
        {u"nan"_qs, std::nullopt},
        {u"--1"_qs, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> got = parseNumber(c.text);
        // Presence is asserted first, so an absent result is never dereferenced.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.text.toStdString();
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.text.toStdString();
        }
    }
    EXPECT_DOUBLE_EQ(parseNumberOr(u"x", -1), -1);
}

TEST(ParseNumber, ReadsBackWhatFormattingWrote)
{
    // Each formatted value parses back to roundToPattern's result, so the parser accepts the
    // formatter's non-breaking grouping; 1e-7 formats as 0,00 and parses as 0.
    for (const double v : {0.0, 1234.57, -98765.43, 0.01, 1e-7, 123456789.12}) {
        for (const char* pattern : {",0.00", "0.00", "#,##0.00"})
            EXPECT_DOUBLE_EQ(*parseNumber(formatFloat(QString::fromLatin1(pattern), v)), roundToPattern(v, QString::fromLatin1(pattern)));
    }
    for (const double v : {1234.5, 1e-6, 1.5e20, -0.3})
        EXPECT_DOUBLE_EQ(*parseNumber(formatGeneral(v)), v);
}

// Blanks are trimmed only at the ends and one sign is allowed; qint64's maximum parses, while one
// more gives no value instead of wrapping.
TEST(ParseInteger, DigitsOnly)
{
    EXPECT_EQ(parseInteger(u" 42 "), 42);
    EXPECT_EQ(parseInteger(u"-7"), -7);
    EXPECT_EQ(parseInteger(u"+7"), 7);
    EXPECT_EQ(parseInteger(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(parseInteger(u"9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInteger(u"1 000"), std::nullopt);
    EXPECT_EQ(parseInteger(u"1.0"), std::nullopt);
    EXPECT_EQ(parseInteger(u""), std::nullopt);
    EXPECT_EQ(parseInteger(u"-"), std::nullopt);
    EXPECT_EQ(parseIntegerOr(u"x", 3), 3);
}
