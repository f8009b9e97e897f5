#pragma once

// Value types shared by the report objects: colours, fonts, frames,
// alignments, units and the text notation of layout documents.

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace davevo::report {

// Report units are pixels at 96 dpi; layouts keep page sizes and margins in
// millimetres and cell measures in centimetres.
inline constexpr double kUnitsPerCm = 37.7953;
inline constexpr double kUnitsPerMm = 3.77953;

// A colour as layouts store it: a signed 32-bit value, 0x00BBGGRR for plain
// colours, kColorNone for "no colour", 0xFF0000nn for the system colours.
using ReportColor = std::int32_t;
inline constexpr ReportColor kColorNone = 0x1FFFFFFF; // 536870911
inline constexpr ReportColor kColorDefault = 0x20000000;
inline constexpr ReportColor kColorBlack = 0x000000;
inline constexpr ReportColor kColorWhite = 0xFFFFFF;
inline constexpr ReportColor kColorGray = 0x808080;
inline constexpr ReportColor kColorWindow = static_cast<ReportColor>(0xFF000005);
inline constexpr ReportColor kColorWindowText = static_cast<ReportColor>(0xFF000008);
inline constexpr ReportColor kColorBtnFace = static_cast<ReportColor>(0xFF00000F);

// The colour to paint with; an invalid QColor for kColorNone.
QColor toQColor(ReportColor color);
ReportColor fromQColor(const QColor& color);

// Errors of reading a layout or a prepared-pages file, and of using the
// engine wrongly (an unknown class, a broken value).
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message);
    QString message() const { return QString::fromStdString(what()); }
};

enum class HAlign { Left, Right, Center, Block };
enum class VAlign { Top, Bottom, Center };

// Font style bits as layouts store them.
enum FontStyleBits { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

struct ReportFont {
    QString name = QStringLiteral("Arial");
    int height = -13; // negative: character height in pixels at 96 dpi
    int charset = 1;
    ReportColor color = kColorBlack;
    int style = 0;

    // Size in points (what the cells call Font.Size).
    int size() const;
    void setSize(int points);
    bool operator==(const ReportFont&) const = default;

    // The font to draw with at the given drawing scale (1 = 96 dpi), with
    // the Windows family names mapped to the metric-compatible fonts here.
    QFont toQFont(double scale) const;
    // The same with an explicit pixel size (cells size their fonts themselves).
    QFont toQFontPixels(int pixelSize) const;
};

// Maps a Windows font family to the installed one with the same metrics.
QString mapFontFamily(const QString& family);

enum FrameLines { FrameLeft = 1, FrameRight = 2, FrameTop = 4, FrameBottom = 8, FrameAll = 15 };
enum class FrameStyle { Solid, Dash, Dot, DashDot, DashDotDot, Double };

struct ReportFrame {
    ReportColor color = kColorBlack;
    FrameStyle style = FrameStyle::Solid;
    int lines = 0; // FrameLines bits ("Frame.Typ")
    double width = 1;
    bool operator==(const ReportFrame&) const = default;
};

// Text notation of values in layout documents.
QString formatReal(double value); // decimal comma, up to 15 significant digits
double parseReal(const QString& text, bool* ok); // accepts "," and "."
QString formatBool(bool value); // "True" / "False"

} // namespace davevo::report
