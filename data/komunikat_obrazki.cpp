/*
 * Paints the ten message pictures at run time with QPainter onto a transparent 48-pixel square,
 * one per message kind 0..9. Each helper draws in fixed coordinates of that square, so kRozmiar
 * and the numbers inside the helpers must change together. The round pictures share kolo for their
 * shaded disc, and the information and question kinds add a centred glyph through znak.
 * ObrazekKomunikatu picks the helper for a kind.
 */
#include "data/komunikat_okno.h"

#include "forms/look.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace davevo {

namespace {

constexpr int kRozmiar = 48;

// Draws a 42-pixel disc inset 3 pixels on each side, shaded from the light colour near its upper
// left (18,15) to the dark one at radius 34, outlined a shade darker than the dark colour.
void kolo(QPainter& p, const QColor& light, const QColor& dark)
{
    QRadialGradient g(QPointF(18, 15), 34);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(125), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 3, 42, 42));
}

// Centres the glyph on the whole square rather than on the disc; because the disc is inset equally
// on all sides, both centres lie at 24,24.
void znak(QPainter& p, const QString& text, const QColor& color, int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRect(0, 0, kRozmiar, kRozmiar), Qt::AlignCenter, text);
}

// A bulb: a 28-pixel glass circle, a grey base with two thread lines and a contact below it, and a
// three-line filament drawn last so it lies over the glass.
void zarowka(QPainter& p)
{
    QRadialGradient g(QPointF(20, 15), 22);
    g.setColorAt(0, QColor(0xFF, 0xFB, 0xD0));
    g.setColorAt(1, QColor(0xF5, 0xC2, 0x1B));
    p.setPen(QPen(QColor(0xB0, 0x86, 0x00), 1.5));
    p.setBrush(g);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(10, 3, 28, 28));
    p.drawPath(bulb);
    p.setBrush(QColor(0x9A, 0xA4, 0xAE));
    p.setPen(QPen(QColor(0x5F, 0x69, 0x73), 1.2));
    p.drawRoundedRect(QRectF(17, 31, 14, 10), 2, 2);
    p.drawLine(QPointF(17, 35), QPointF(31, 35));
    p.drawLine(QPointF(17, 38), QPointF(31, 38));
    p.setBrush(QColor(0x5F, 0x69, 0x73));
    p.drawEllipse(QRectF(21, 41, 6, 4));
    p.setPen(QPen(QColor(0xB0, 0x86, 0x00), 1.5));
    p.drawLine(QPointF(20, 31), QPointF(22, 20));
    p.drawLine(QPointF(28, 31), QPointF(26, 20));
    p.drawLine(QPointF(22, 20), QPointF(26, 20));
}

// A warning triangle with rounded joins and a dark exclamation mark, a 17-pixel bar above a
// 5-pixel dot, both centred on x = 24 under the apex.
void trojkat(QPainter& p)
{
    QPainterPath t;
    t.moveTo(24, 3);
    t.lineTo(46, 43);
    t.lineTo(2, 43);
    t.closeSubpath();
    QLinearGradient g(0, 3, 0, 43);
    g.setColorAt(0, QColor(0xFF, 0xE4, 0x6B));
    g.setColorAt(1, QColor(0xF2, 0xA9, 0x00));
    p.setPen(QPen(QColor(0x9C, 0x6B, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x22, 0x00));
    p.drawRoundedRect(QRectF(21.5, 15, 5, 17), 2, 2);
    p.drawEllipse(QRectF(21.5, 35, 5, 5));
}

// A red disc with a white cross whose strokes meet at 24,24, the disc's centre.
void bledy(QPainter& p)
{
    kolo(p, QColor(0xF2, 0x6D, 0x5B), QColor(0xB8, 0x1E, 0x12));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

void sukces(QPainter& p)
{
    kolo(p, QColor(0x7C, 0xD1, 0x6B), QColor(0x2E, 0x8B, 0x2A));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush is cleared so the open tick path is only stroked, not filled with the gradient
    // kolo left on the painter.
    p.setBrush(Qt::NoBrush);
    QPainterPath check;
    check.moveTo(14, 25);
    check.lineTo(21, 32);
    check.lineTo(34, 16);
    p.drawPath(check);
}

void dokument(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(9, 3);
    sheet.lineTo(31, 3);
    sheet.lineTo(40, 12);
    sheet.lineTo(40, 45);
    sheet.lineTo(9, 45);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x37, 0x82, 0xBF), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(0xD5, 0xE1, 0xED));
    QPainterPath fold;
    fold.moveTo(31, 3);
    fold.lineTo(31, 12);
    fold.lineTo(40, 12);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setPen(QPen(QColor(0x13, 0x28, 0x52), 2));
    for (int y = 18; y <= 38; y += 5)
        p.drawLine(QPointF(14, y), QPointF(y == 38 ? 26 : 35, y));
}

// An envelope: the V of the flap and the two lines from the lower corners are drawn with no brush,
// so they stay open strokes.
void koperta(QPainter& p)
{
    QLinearGradient g(0, 10, 0, 40);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xD5, 0xE1, 0xED));
    p.setPen(QPen(QColor(0x37, 0x82, 0xBF), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 10, 42, 28), 3, 3);
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(4, 12);
    flap.lineTo(24, 27);
    flap.lineTo(44, 12);
    p.drawPath(flap);
    p.drawLine(QPointF(4, 37), QPointF(19, 23));
    p.drawLine(QPointF(44, 37), QPointF(29, 23));
}

// A door: the frame, then the leaf as a quadrilateral over its left part whose right edge runs
// from y = 8 down to 46, past the frame's bottom at 44, a knob, and a blue arrow.
void drzwi(QPainter& p)
{
    p.setPen(QPen(QColor(0x5B, 0x3A, 0x1A), 1.5));
    p.setBrush(QColor(0xE8, 0xE0, 0xD0));
    p.drawRect(QRectF(6, 4, 24, 40));
    QPainterPath leaf;
    leaf.moveTo(6, 4);
    leaf.lineTo(20, 8);
    leaf.lineTo(20, 46);
    leaf.lineTo(6, 44);
    leaf.closeSubpath();
    QLinearGradient g(6, 0, 20, 0);
    g.setColorAt(0, QColor(0xC4, 0x8A, 0x4E));
    g.setColorAt(1, QColor(0x8E, 0x5A, 0x2A));
    p.setBrush(g);
    p.drawPath(leaf);
    p.setBrush(QColor(0xF5, 0xC2, 0x1B));
    p.drawEllipse(QRectF(16, 24, 3, 3));
    // The arrow out of the door.
    p.setPen(QPen(QColor(0x37, 0x82, 0xBF), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(26, 25), QPointF(42, 25));
    QPainterPath head;
    head.moveTo(36, 18);
    head.lineTo(44, 25);
    head.lineTo(36, 32);
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
}

// A padlock: the shackle is the upper half of an ellipse (0 to 180 degrees, given in sixteenths of
// a degree) with two short legs into the gold body, then a keyhole made of a circle over a bar.
void klodka(QPainter& p)
{
    p.setPen(QPen(QColor(0x6B, 0x75, 0x80), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 5, 20, 24), 0, 180 * 16);
    p.drawLine(QPointF(14, 17), QPointF(14, 22));
    p.drawLine(QPointF(34, 17), QPointF(34, 22));
    QLinearGradient g(0, 21, 0, 45);
    g.setColorAt(0, QColor(0xFF, 0xD8, 0x4D));
    g.setColorAt(1, QColor(0xD9, 0x9A, 0x00));
    p.setPen(QPen(QColor(0x9C, 0x6B, 0x00), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(9, 21, 30, 24), 3, 3);
    p.setBrush(QColor(0x30, 0x22, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(21, 27, 6, 6));
    p.drawRect(QRectF(22.5, 31, 3, 8));
}

} // namespace

QImage ObrazekKomunikatu(int rodzaj)
{
    // Kinds outside 0..9 give a null QImage.
    if (rodzaj < 0 || rodzaj > 9)
        return QImage();
    QImage image = PrzezroczystyObrazek(kRozmiar, kRozmiar);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (rodzaj) {
    case 0:
        zarowka(p);
        break;
    case 1:
        kolo(p, QColor(0x8C, 0xC4, 0xF0), QColor(0x1F, 0x5F, 0xA8));
        znak(p, QStringLiteral("i"), Qt::white, 30);
        break;
    case 2:
        kolo(p, QColor(0x7F, 0xD3, 0xD6), QColor(0x1D, 0x7F, 0x9B));
        znak(p, QStringLiteral("?"), Qt::white, 30);
        break;
    case 3:
        bledy(p);
        break;
    case 4:
        trojkat(p);
        break;
    case 5:
        sukces(p);
        break;
    case 6:
        dokument(p);
        break;
    case 7:
        koperta(p);
        break;
    case 8:
        drzwi(p);
        break;
    case 9:
        klodka(p);
        break;
    }
    return image;
}

} // namespace davevo
