/*
 * Converts layout values to Qt drawing values and back, and formats numbers and booleans the way
 * layout text stores them. Plain colours are 0x00BBGGRR words, and system colours map to fixed RGB
 * values. Font sizes convert between negative 96-dpi pixel heights and points, and fonts are built
 * from points at a drawing scale. formatReal writes a decimal comma, while parseReal defers to the
 * shared number parser.
 */
#include "platform/report/report_types.h"

#include "platform/text/number_text.h"

#include <QHash>

#include <cmath>

namespace davevo::report {

ReportError::ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}

QColor toQColor(ReportColor color)
{
    // Both sentinels give an invalid QColor, the "no colour" value callers can test for.
    if (color == kColorNone || color == kColorDefault)
        return {};
    const auto bits = static_cast<std::uint32_t>(color);
    // A high byte of FF marks a system colour, and the low byte selects which one.
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        // System colours, with the values of a default desktop theme.
        switch (bits & 0xFFu) {
        case 0x05: // window
        case 0x0E: // highlighted text
        case 0x14: // 3D highlight
            return QColor(255, 255, 255);
        case 0x0F: // button face
        case 0x04: // menu
            return QColor(240, 240, 240);
        case 0x10: // button shadow
            return QColor(160, 160, 160);
        case 0x11: // grey text
            return QColor(109, 109, 109);
        case 0x0D: // highlight
            return QColor(0, 120, 215);
        case 0x18: // info background
            return QColor(255, 255, 225);
        case 0x0C: // application workspace
            return QColor(171, 171, 171);
        default: // window text, button text, captions and the rest
            return QColor(0, 0, 0);
        }
    }
    // Red sits in the low byte. For example, 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
}

ReportColor fromQColor(const QColor& color)
{
    // A fully transparent colour maps to kColorNone; any other alpha is dropped.
    if (!color.isValid() || color.alpha() == 0)
        return kColorNone;
    return static_cast<ReportColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

int ReportFont::size() const
{
    // The pixel height -13 gives 13 × 72 / 96 = 9.75, which rounds to 10 points. setSize(10) gives
    // 13.33, which rounds back to -13.
    return static_cast<int>(std::lround(-height * 72.0 / 96.0));
}

void ReportFont::setSize(int points)
{
    height = -static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QString mapFontFamily(const QString& family)
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
    };
    // Looks up the trimmed lower-case name. An unknown family comes back unchanged and untrimmed.
    return map.value(family.trimmed().toLower(), family);
}

// Rounding to points first changes the result at large scales. With -13 at scale 6.25 (600 dpi),
// the size is 10 pt, so the font gets 83 pixels rather than 13 × 6.25 = 81.
QFont ReportFont::toQFont(double scale) const
{
    // Scaled from the point size, as the cells scale their fonts, so a
    // printout at 600 dpi keeps the proportions of the screen.
    return toQFontPixels(std::max(1, static_cast<int>(std::lround(size() * 96.0 / 72.0 * scale))));
}

QFont ReportFont::toQFontPixels(int pixelSize) const
{
    QFont font(mapFontFamily(name));
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(style & FontBold);
    font.setItalic(style & FontItalic);
    font.setUnderline(style & FontUnderline);
    font.setStrikeOut(style & FontStrikeOut);
    // Kerning and hinting are turned off, so glyph advances do not depend on the device's hinting.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString formatReal(double value)
{
    // Zero, NaN and the infinities all write "0".
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // For example, 1e-7 first gives "1e-07". Fixed notation then gives "0.000000100000000", which
    // trims to "0.0000001" and is written as "0,0000001".
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // Very small or large values: plain digits read back everywhere.
        text = QString::number(value, 'f', 15);
        while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

double parseReal(const QString& text, bool* ok)
{
    const std::optional<double> value = parseNumber(text);
    if (ok)
        *ok = value.has_value();
    // A failed parse returns 0; ok is what tells it apart from a real zero.
    return value.value_or(0);
}

QString formatBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace davevo::report
