/*
 * Supplies the shared look of the windows: font families, a font builder sized in pixels, Windows
 * colour values turned into QColor, and button, close-cross and combo pictures drawn at run time.
 * Each button picture comes in three faces. The nieaktywny face is SzaraKopia of wylaczony, so one
 * drawing of a caption gives every state.
 */
#include "forms/look.h"

#include <QPainter>
#include <QPainterPath>

namespace davevo {

QString RodzinaTahoma() { return QStringLiteral("DejaVu Sans"); }
QString RodzinaArial() { return QStringLiteral("Liberation Sans"); }
QString RodzinaStalaSzerokosc() { return QStringLiteral("DejaVu Sans Mono"); }

QFont CzcionkaPiksele(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    // A pixel size keeps text the same number of pixels whatever the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The hint lets font matching pick some sans-serif face when the family is missing.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QColor KolorWindows(quint32 value)
{
    using namespace kolorySystemowe;
    // Named system colours map to fixed shades, and clNone gives an invalid colour.
    switch (value) {
    case clMenu:
        return QColor(0xF0, 0xF0, 0xF0);
    case clInactiveCaption:
        return QColor(0xBF, 0xCD, 0xDB);
    case clGradientInactiveCaption:
        return QColor(0xD7, 0xE4, 0xF2);
    case clBtnFace:
        return QColor(0xF0, 0xF0, 0xF0);
    case clWindow:
        return QColor(0xFF, 0xFF, 0xFF);
    case clNone:
        return QColor();
    default:
        break;
    }
    // Any other value is read as 0x00BBGGRR, with red in the lowest byte. For example, 0x0000FF
    // gives red 255, green 0 and blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QImage SzaraKopia(const QImage& image)
{
    // A picture with transparent parts keeps them: only its colours turn grey.
    if (image.hasAlphaChannel()) {
        // ARGB32 holds one QRgb per pixel, so alpha is kept while the colour channels are
        // averaged. For example, (200,100,0) becomes grey 100.
        QImage grey = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                const int v = (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3;
                line[x] = qRgba(v, v, v, qAlpha(line[x]));
            }
        }
        return grey;
    }
    // Without alpha, RGB888 stores three bytes per pixel, and each is replaced by their average.
    QImage grey = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            uchar* p = line + 3 * x;
            const uchar v = uchar((int(p[0]) + int(p[1]) + int(p[2])) / 3);
            p[0] = p[1] = p[2] = v;
        }
    }
    return grey;
}

void WypelnijPionowo(QPainter& p, const QRect& area, const QColor& top, const QColor& bottom)
{
    // The gradient runs from the area's own top to its bottom, so the colours fit the area
    // wherever it lies.
    QLinearGradient gradient(0, area.top(), 0, area.top() + area.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

QImage PrzezroczystyObrazek(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {

QImage twarzPrzycisku(const QString& caption, int width, int height, const QColor& top, const QColor& bottom,
                      const QColor& text)
{
    QImage image = PrzezroczystyObrazek(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, inside the picture.
    path.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 3, 3);
    p.fillPath(path, gradient);
    p.setPen(QPen(bottom.darker(130), 1));
    p.drawPath(path);
    p.setPen(text);
    p.setFont(CzcionkaPiksele(RodzinaTahoma(), 12, true));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, caption);
    return image;
}

} // namespace

ObrazkiPrzycisku RysujPrzyciskZNapisem(const QString& caption, int width, int height)
{
    ObrazkiPrzycisku faces;
    faces.wylaczony = twarzPrzycisku(caption, width, height, QColor(0x5A, 0x9B, 0xD2), kolory::Ramka, Qt::white);
    faces.wlaczony = twarzPrzycisku(caption, width, height, QColor(0x7D, 0xB5, 0xE3), QColor(0x2A, 0x6C, 0xA6),
                                    QColor(0xFF, 0xF6, 0xC8));
    faces.nieaktywny = SzaraKopia(faces.wylaczony);
    return faces;
}

namespace {

QImage krzyzyk(const QColor& background, const QColor& cross)
{
    // The picture has a fixed size of 14 by 11 and is filled opaque with the background colour,
    // not left transparent.
    QImage image(14, 11, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(cross, 2, Qt::SolidLine, Qt::RoundCap));
    // Two round-capped 2-pixel strokes between opposite corners of a 6 by 6.5 box form the cross.
    p.drawLine(QPointF(4, 2), QPointF(10, 8.5));
    p.drawLine(QPointF(10, 2), QPointF(4, 8.5));
    return image;
}

} // namespace

ObrazkiPrzycisku RysujPrzyciskZamknij()
{
    ObrazkiPrzycisku faces;
    faces.wylaczony = krzyzyk(kolory::Ramka, kolory::Tytul);
    faces.wlaczony = krzyzyk(QColor(0xC8, 0x3C, 0x32), Qt::white);
    faces.nieaktywny = SzaraKopia(faces.wylaczony);
    return faces;
}

namespace {

// A filled triangle without outline on a transparent picture.
QImage trojkat(int width, int height, const QColor& color, const QPointF (&corners)[3])
{
    QImage image = PrzezroczystyObrazek(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(corners, 3);
    return image;
}

} // namespace

QImage RysujStrzalkeCombo()
{
    // This is a downward triangle 8 pixels wide. Its half-pixel corners keep the edges on pixel
    // centres.
    return trojkat(9, 10, kolory::Etykieta, {QPointF(0.5, 3), QPointF(8.5, 3), QPointF(4.5, 8)});
}

QImage RysujZnacznikCombo()
{
    // These corners fill the lower right half of the 7 by 7 picture.
    return trojkat(7, 7, QColor(0xE0, 0x7B, 0x00), {QPointF(7, 0), QPointF(7, 7), QPointF(0, 7)});
}

} // namespace davevo
