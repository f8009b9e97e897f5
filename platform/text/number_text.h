#pragma once

// Numbers as text, independent of the machine's locale.
//
// Reading (parseNumber): surrounding blanks are ignored; "," and "." are both
// taken as the decimal separator, but a text may hold only one of them, so
// "1.234,56" and "1,234.56" are refused rather than guessed; blanks (space,
// no-break space, narrow no-break space) are accepted only as grouping
// between digits of the whole part ("1 234,56"); an optional sign and an
// exponent ("1E-5", "2,5e3") are accepted. Empty text, any other character,
// or a value out of the double range gives no value.
//
// Writing (formatFloat) follows the number patterns of the forms:
//   "0"  a digit, always written;  "#"  a digit, written only when needed;
//   "."  the decimal point (the first one);  ","  anywhere: group thousands;
//   ";"  separates sections: positive;negative;zero (the negative section is
//        written without a minus, the zero section for values that round to 0);
//   '...' or "..." literal text;  every other character is literal ("**0.00").
// Digits beyond the pattern's integer placeholders go before the first one.
// Exponent notation in patterns is not supported (no form uses it).
//
// Rounding of the written value: the double is first taken at 15 significant
// digits (the precision a double holds), and that decimal number is rounded
// half away from zero to the pattern's decimals. So 2.675 gives "2.68",
// 1234.565 gives "1 234,57", -2.675 gives "-2,68" and 1.005 gives "1,01", as
// the user reads the number, although the nearest doubles lie just below the
// half. A value that rounds to zero is written without a minus sign.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace davevo {

struct NumberSeparators {
    QChar decimal = QLatin1Char(',');
    QChar thousands = QChar(0x00A0); // a no-break space, as the Polish number settings have it
};

// The separators of the Polish number settings (the forms, the user's view).
inline NumberSeparators polishSeparators() { return {}; }
// "." and no grouping in use: files, XML, wizard data.
inline NumberSeparators pointSeparators() { return {QLatin1Char('.'), QLatin1Char(',')}; }

std::optional<double> parseNumber(QStringView text);
inline double parseNumberOr(QStringView text, double fallback) { return parseNumber(text).value_or(fallback); }

// A whole number: optional blanks around, optional sign, decimal digits only.
std::optional<qint64> parseInteger(QStringView text);
inline qint64 parseIntegerOr(QStringView text, qint64 fallback) { return parseInteger(text).value_or(fallback); }

// The value written with a pattern (above); an empty pattern gives the
// general form. Not-a-number and infinities are written "NAN", "INF", "-INF".
QString formatFloat(QStringView pattern, double value, const NumberSeparators& separators = polishSeparators());

// Fixed notation with the given number of decimals, no grouping, "-" for a
// negative value (the e-declaration amounts: formatFixed(v, 2) -> "1234.50").
QString formatFixed(double value, int decimals, QChar decimalSeparator = QLatin1Char('.'));

// The shortest general form: up to 15 significant digits, no grouping,
// "0" for zero, exponent notation ("1E-6", "1,5E20") below 0.00001 and from
// 10^15 on.
QString formatGeneral(double value, QChar decimalSeparator = QLatin1Char('.'));

// The value as a cell with this display pattern stores it: only the pattern's
// "#", ",", "." and "0" count, the value is written with them and read back
// (so ",0.00" keeps hundredths and ",0" whole units). An empty pattern, or
// one without digit placeholders, returns the value unchanged.
double roundToPattern(double value, QStringView pattern);

} // namespace davevo
