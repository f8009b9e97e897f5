/*
 * Parses numbers and formats them as text with chosen decimal and thousands separators. Formatting
 * works on a decimal digit string: toDecimal takes the absolute value to 15 significant digits,
 * roundDecimal rounds it to the places a pattern section needs, and writeSection lays the digits
 * into the section's placeholders. splitSections and parseSection take those sections from a
 * pattern of up to three ';'-separated parts (positive, negative, zero). formatFixed and
 * roundToPattern build or reduce a pattern and go through formatFloat, while parseNumber and
 * parseInteger read text back and reject anything they cannot take whole.
 */
#include "platform/text/number_text.h"

#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace davevo {
namespace {

bool isBlank(QChar c)
{
    // These are the blanks accepted as thousands separators: space, no-break space and narrow
    // no-break space.
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A non-negative decimal number: digits with the decimal point after
// `point` of them (point may be negative or beyond the digits).
struct Decimal {
    std::string digits; // no leading zeros; empty for zero
    // For example, digits "12345" with point 4 are 1234.5, and digits "5" with point -1 are 0.05.
    int point = 0;

    bool isZero() const { return digits.empty(); }
};

// |value| at 15 significant digits, trailing zeros dropped.
Decimal toDecimal(double value)
{
    Decimal d;
    value = std::fabs(value);
    if (value == 0)
        return d;
    char buf[64];
    // Scientific notation with 14 places gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03", so the digits are "123450000000000" and the point is 3 + 1 = 4,
    // trimmed to "12345".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string s(buf, r.ptr);
    const auto e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.point = std::stoi(s.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Rounds half away from zero to `decimals` places after the point.
Decimal roundDecimal(Decimal d, int decimals)
{
    // keep is the number of digits that stay. For 999.5 to 0 places the digits are "9995" and keep
    // is 3; the dropped 5 rounds up, the nines carry out and "1" is prepended with point 4, giving
    // 1000. For 0.005 to 2 places the point is -2 and keep is 0, which rounds up to digits "1"
    // with point -1, giving 0.01.
    const int keep = d.point + decimals;
    if (d.isZero() || keep >= static_cast<int>(d.digits.size()))
        return d;
    // Here the digit that decides the rounding is a leading zero, so the result is zero.
    if (keep < 0)
        return Decimal{};
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d = Decimal{};
    return d;
}

// The whole part's digits ("" for zero) and exactly `decimals` fraction digits.
void splitDecimal(const Decimal& d, int decimals, std::string& whole, std::string& fraction)
{
    whole.clear();
    fraction.clear();
    // Positions past the digits are filled with zeros: digits "5" with point -1 and 3 decimals
    // give the fraction "050".
    for (int i = 0; i < d.point; ++i)
        whole += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    for (int i = d.point; i < d.point + decimals; ++i)
        fraction += (i >= 0 && i < static_cast<int>(d.digits.size())) ? d.digits[i] : '0';
}

QString specialValue(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// One section of a number pattern, taken apart.
struct PatternItem {
    enum Kind { Literal, Digit, Point } kind;
    QChar placeholder; // '0' or '#'
    QString text;      // literal text
    bool inFraction = false;
};

struct Section {
    std::vector<PatternItem> items;
    bool grouping = false;
    int wholePlaceholders = 0;
    int minWholeDigits = 0;
    int decimals = 0;     // fraction placeholders
    int minDecimals = 0;  // up to the last "0" of the fraction
    bool hasDigits = false;
};

Section parseSection(QStringView text)
{
    Section s;
    bool inFraction = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            s.items.push_back({PatternItem::Literal, {}, text.mid(i + 1, stop - i - 1).toString(), inFraction});
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            s.items.push_back({PatternItem::Digit, c, {}, inFraction});
            s.hasDigits = true;
            if (inFraction) {
                ++s.decimals;
                if (c == QLatin1Char('0'))
                    s.minDecimals = s.decimals;
            } else {
                if (c == QLatin1Char('0') && firstZero < 0)
                    firstZero = s.wholePlaceholders;
                ++s.wholePlaceholders;
            }
        } else if (c == QLatin1Char('.') && !inFraction) {
            s.items.push_back({PatternItem::Point, {}, {}, false});
            inFraction = true;
        } else if (c == QLatin1Char(',')) {
            // A comma anywhere in the section turns grouping on; it adds no item.
            s.grouping = true;
        } else {
            s.items.push_back({PatternItem::Literal, {}, QString(c), inFraction});
        }
    }
    // Whole digits are forced from the first "0" to the right end: "#,##0" needs 1 and "000" needs
    // 3.
    s.minWholeDigits = firstZero < 0 ? 0 : s.wholePlaceholders - firstZero;
    return s;
}

QString writeSection(const Section& s, const Decimal& rounded, bool minus, const NumberSeparators& sep)
{
    std::string whole, fraction;
    splitDecimal(rounded, s.decimals, whole, fraction);
    if (static_cast<int>(whole.size()) < s.minWholeDigits)
        whole.insert(0, s.minWholeDigits - whole.size(), '0');
    int fractionLength = s.decimals;
    // Fraction zeros past the last "0" placeholder are dropped: "0.0#" writes 2.5 as "2.5" and
    // 2.56 as "2.56".
    while (fractionLength > s.minDecimals && fraction[fractionLength - 1] == '0')
        --fractionLength;

    const int length = static_cast<int>(whole.size());
    QString out;
    if (minus)
        out += QLatin1Char('-');
    auto putWholeDigit = [&](int index) {
        out += QLatin1Char(whole[index]);
        const int fromRight = length - 1 - index;
        // A group separator follows each digit that has a nonzero multiple of three digits to its
        // right.
        if (s.grouping && fromRight > 0 && fromRight % 3 == 0)
            out += sep.thousands;
    };
    auto putAllWhole = [&](int upTo) {
        for (int i = 0; i < upTo; ++i)
            putWholeDigit(i);
    };

    int wholeSeen = 0;
    int fractionSeen = 0;
    bool wholeDone = false;
    for (const PatternItem& item : s.items) {
        switch (item.kind) {
        case PatternItem::Literal:
            out += item.text;
            break;
        case PatternItem::Digit:
            if (!item.inFraction) {
                // Placeholder k stands for the digit k places from the right end
                // of the pattern's whole part; the first takes every extra digit.
                const int fromRight = s.wholePlaceholders - 1 - wholeSeen;
                // With "#,##0.00" and 1234567.89, the first placeholder maps to index 3 and writes
                // "1,234," at once, and the next three write 5, 6 and 7. With 5, the first three
                // indexes are below zero, so only the last placeholder writes.
                const int index = length - 1 - fromRight;
                if (wholeSeen == 0)
                    putAllWhole(index + 1);
                else if (index >= 0)
                    putWholeDigit(index);
                ++wholeSeen;
                wholeDone = wholeSeen == s.wholePlaceholders;
            } else {
                // With no whole placeholders, any whole digits go out before the first fraction
                // item or the point.
                if (!wholeDone && s.wholePlaceholders == 0) {
                    putAllWhole(length);
                    wholeDone = true;
                }
                if (fractionSeen < fractionLength)
                    out += QLatin1Char(fraction[fractionSeen]);
                ++fractionSeen;
            }
            break;
        case PatternItem::Point:
            if (!wholeDone && s.wholePlaceholders == 0) {
                putAllWhole(length);
                wholeDone = true;
            }
            // The decimal separator appears only when fraction digits follow: "0.##" writes 3 as
            // "3".
            if (fractionLength > 0)
                out += sep.decimal;
            break;
        }
    }
    return out;
}

QStringList splitSections(QStringView pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    // Quoted text keeps its quotes and may hold ';' without splitting: 0;"a;b" gives two sections.
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

} // namespace

std::optional<double> parseNumber(QStringView text)
{
    text = text.trimmed();
    std::string ascii;
    ascii.reserve(text.size());
    bool separatorSeen = false;
    QChar separator;
    bool digitSeen = false;
    bool inExponent = false;
    // Blanks may only group digits of the whole part, so "1 234,5" reads as 1234.5 while "1,2 34"
    // is rejected.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            ascii += static_cast<char>(c.unicode());
            if (!inExponent)
                digitSeen = true;
        } else if (isBlank(c)) {
            // grouping: only between two digits of the whole part
            if (separatorSeen || inExponent || i == 0 || !isDigit(text[i - 1]) || i + 1 >= text.size()
                || !isDigit(text[i + 1]))
                return std::nullopt;
        } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (separatorSeen || inExponent)
                return std::nullopt;
            separatorSeen = true;
            separator = c;
            // Either ',' or '.' is the decimal separator, at most once and never in the exponent.
            ascii += '.';
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            const bool atStart = i == 0;
            const bool afterE = inExponent && (text[i - 1] == QLatin1Char('e') || text[i - 1] == QLatin1Char('E'));
            if (!atStart && !afterE)
                return std::nullopt;
            // A '+' is checked but not copied, because std::from_chars does not accept a leading
            // plus.
            if (c == QLatin1Char('-'))
                ascii += '-';
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && digitSeen && !inExponent) {
            inExponent = true;
            ascii += 'e';
        } else {
            return std::nullopt;
        }
    }
    // At least one digit must come before any exponent, and an exponent must end in a digit, so
    // "1e" and "e5" fail.
    if (!digitSeen || (inExponent && !isDigit(text.back())))
        return std::nullopt;
    double value = 0;
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    const auto r = std::from_chars(begin, end, value, std::chars_format::general);
    // A result out of range or not finite fails as well.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseInteger(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    std::string ascii;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A sign is accepted only in first place, and a '+' is dropped for std::from_chars. Values
        // beyond the range of qint64 fail through result_out_of_range.
        if (isDigit(c))
            ascii += static_cast<char>(c.unicode());
        else if (i == 0 && c == QLatin1Char('-'))
            ascii += '-';
        else if (!(i == 0 && c == QLatin1Char('+')))
            return std::nullopt;
    }
    qint64 value = 0;
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    const auto r = std::from_chars(begin, end, value);
    if (r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    return value;
}

QString formatFloat(QStringView pattern, double value, const NumberSeparators& separators)
{
    if (!std::isfinite(value))
        return specialValue(value);
    if (pattern.isEmpty())
        return formatGeneral(value, separators.decimal);

    const QStringList texts = splitSections(pattern);
    const Section positive = parseSection(texts[0]);
    // An empty second or third section counts as absent.
    const bool negativeSection = texts.size() > 1 && !texts[1].isEmpty();
    const bool zeroSection = texts.size() > 2 && !texts[2].isEmpty();

    const Section negative = negativeSection ? parseSection(texts[1]) : Section{};
    const bool negativeValue = value < 0;
    // A negative section writes no minus of its own: "0.00;(0.00)" formats -3.456 as "(3.46)".
    const Section& chosen = negativeValue && negativeSection ? negative : positive;
    // Rounding uses the chosen section's decimals. A value that rounds to zero is written by the
    // zero section, or else the positive one, without a minus: -0.001 with "0.00" gives "0.00".
    const Decimal rounded = roundDecimal(toDecimal(value), chosen.decimals);
    if (rounded.isZero()) {
        if (zeroSection)
            return writeSection(parseSection(texts[2]), Decimal{}, false, separators);
        return writeSection(positive, Decimal{}, false, separators);
    }
    return writeSection(chosen, rounded, negativeValue && !negativeSection, separators);
}

QString formatFixed(double value, int decimals, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return specialValue(value);
    // Every placeholder is "0", so exactly that many fraction digits are written, and rounding is
    // half away from zero: -2.5 with 0 decimals gives "-3".
    QString pattern = QStringLiteral("0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return formatFloat(pattern, value, {decimalSeparator, QLatin1Char(',')});
}

QString formatGeneral(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return specialValue(value);
    const Decimal d = toDecimal(value);
    if (d.isZero())
        return QStringLiteral("0");
    QString out;
    if (value < 0)
        out += QLatin1Char('-');
    const int digits = static_cast<int>(d.digits.size());
    // The number is written plainly when at most 15 digits precede the point and at most four
    // zeros follow it: 1e15 gives "1E15", 1e-5 gives "0.00001" and 1e-6 gives "1E-6".
    if (d.point > 15 || d.point < -4) {
        out += QLatin1Char(d.digits[0]);
        if (digits > 1) {
            out += decimalSeparator;
            out += QString::fromLatin1(d.digits.substr(1));
        }
        out += QLatin1Char('E') + QString::number(d.point - 1);
        return out;
    }
    if (d.point <= 0) {
        out += QLatin1Char('0');
        out += decimalSeparator;
        out += QString(-d.point, QLatin1Char('0'));
        out += QString::fromLatin1(d.digits);
        return out;
    }
    for (int i = 0; i < d.point; ++i)
        out += QLatin1Char(i < digits ? d.digits[i] : '0');
    if (digits > d.point) {
        out += decimalSeparator;
        out += QString::fromLatin1(d.digits.substr(d.point));
    }
    return out;
}

double roundToPattern(double value, QStringView pattern)
{
    QString kept;
    // Only placeholders, commas and points are kept, so literal and quoted text never reach
    // formatFloat.
    for (const QChar c : pattern) {
        if (c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.') || c == QLatin1Char('0'))
            kept += c;
    }
    if (!kept.contains(QLatin1Char('0')) && !kept.contains(QLatin1Char('#')))
        return value;
    if (!std::isfinite(value))
        return value;
    // The value goes through formatFloat with pointSeparators(), the commas are removed and the
    // text is parsed back, giving 0 if that fails. The 15 significant digits decide first: 2.345
    // with "0.00" gives 2.35.
    return parseNumber(formatFloat(kept, value, pointSeparators()).remove(QLatin1Char(','))).value_or(0);
}

} // namespace davevo
