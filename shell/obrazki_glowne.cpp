/*
 * Paints the program's pictures in code with QPainter instead of loading files: toolbar icons, the
 * year badge, the program mark, the splash logo and illustration, advertising buttons and a
 * banner, and small caption-button images. Most start from PrzezroczystyObrazek with antialiasing
 * on. Icons are drawn in a fixed 48-unit box that ObrazekIkony scales to the requested size, and
 * the splash illustration uses a 200×220 design box the same way. Shared helpers draw a sheet, a
 * plus badge, an arrow and an envelope from one palette, and the jasna flag picks a lighter
 * variant of the same drawing.
 */
#include "shell/obrazki_glowne.h"

#include "forms/look.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace davevo {

namespace {

// The shared palette; some parts mix it with literal colours of their own.
const QColor Niebieski{0x37, 0x82, 0xBF};
const QColor Granat{0x13, 0x28, 0x52};
const QColor Jasny{0xE9, 0xF2, 0xF9};
const QColor Pomaranczowy{0xE7, 0x6F, 0x34};
const QColor Zielony{0x3F, 0xA3, 0x4D};
const QColor Papier{0xFF, 0xFF, 0xFF};

// A sheet of paper with a folded corner and text lines, in a 48-unit box.
void kartka(QPainter& p, const QRectF& r, const QColor& linie) {
    // The fold is 28% of the width. For the Nowy sheet (8, 4, 28×38) it is 7.84 units, so text
    // lines start at y 16.84 and repeat every 5 units while below 38, giving five lines.
    const qreal zagiecie = r.width() * 0.28;
    QPainterPath arkusz;
    arkusz.moveTo(r.topLeft());
    arkusz.lineTo(r.right() - zagiecie, r.top());
    arkusz.lineTo(r.right(), r.top() + zagiecie);
    arkusz.lineTo(r.bottomRight());
    arkusz.lineTo(r.bottomLeft());
    arkusz.closeSubpath();
    p.setPen(QPen(Granat, 1.6));
    p.setBrush(Papier);
    p.drawPath(arkusz);
    // The corner triangle is painted after the sheet, so it lies on top in the lighter colour with
    // the same outline pen.
    QPainterPath rog;
    rog.moveTo(r.right() - zagiecie, r.top());
    rog.lineTo(r.right() - zagiecie, r.top() + zagiecie);
    rog.lineTo(r.right(), r.top() + zagiecie);
    p.setBrush(Jasny);
    p.drawPath(rog);
    p.setPen(QPen(linie, 1.8, Qt::SolidLine, Qt::RoundCap));
    for (qreal y = r.top() + zagiecie + 5; y < r.bottom() - 4; y += 5)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 5, y));
}

// Draws a filled disc with a white plus whose arms reach half the radius each way, drawn with a
// stroke of 35% of the radius. A radius of 9 gives arms 4.5 long and a 3.15 stroke.
void znakPlus(QPainter& p, const QPointF& srodek, qreal promien, const QColor& kolor) {
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawEllipse(srodek, promien, promien);
    p.setPen(QPen(Qt::white, promien * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(srodek.x() - promien * 0.5, srodek.y()), QPointF(srodek.x() + promien * 0.5, srodek.y()));
    p.drawLine(QPointF(srodek.x(), srodek.y() - promien * 0.5), QPointF(srodek.x(), srodek.y() + promien * 0.5));
}

void strzalka(QPainter& p, const QPointF& od, const QPointF& doPunktu, const QColor& kolor, qreal grubosc) {
    p.setPen(QPen(kolor, grubosc, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(od, doPunktu);
    // The head lines start at the tip and turn 40° either side of the line pointing back to the
    // start. Their length is 2.6 times the thickness, 8.84 for a thickness of 3.4.
    const QLineF linia(doPunktu, od);
    QLineF lewa = linia;
    lewa.setLength(grubosc * 2.6);
    lewa.setAngle(linia.angle() + 40);
    QLineF prawa = linia;
    prawa.setLength(grubosc * 2.6);
    prawa.setAngle(linia.angle() - 40);
    p.drawLine(lewa);
    p.drawLine(prawa);
}

void koperta(QPainter& p, const QRectF& r, const QColor& kolor) {
    p.setPen(QPen(Granat, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kolor);
    p.drawRoundedRect(r, 2, 2);
    QPainterPath klapa;
    klapa.moveTo(r.topLeft());
    // The flap's point reaches 55% down at the centre; the brush is cleared so the flap is an
    // outline over the filled body.
    klapa.lineTo(r.center().x(), r.top() + r.height() * 0.55);
    klapa.lineTo(r.topRight());
    p.setBrush(Qt::NoBrush);
    p.drawPath(klapa);
}

void rysujIkone(QPainter& p, Ikona ikona, bool jasna) {
    // The light variant lightens only the orange accent (by 15%) and the blue (by 25%); navy
    // outlines and literal colours stay as they are.
    const QColor akcent = jasna ? Pomaranczowy.lighter(115) : Pomaranczowy;
    const QColor niebieski = jasna ? Niebieski.lighter(125) : Niebieski;
    switch (ikona) {
    case Ikona::Pomoc: {
        p.setPen(Qt::NoPen);
        p.setBrush(niebieski);
        p.drawEllipse(QRectF(5, 5, 38, 38));
        p.setPen(Qt::white);
        QFont f = CzcionkaPiksele(RodzinaArial(), 30, true);
        p.setFont(f);
        p.drawText(QRectF(5, 4, 38, 38), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Ikona::Nowy:
        kartka(p, QRectF(8, 4, 28, 38), niebieski);
        znakPlus(p, QPointF(35, 35), 9, Zielony);
        break;
    case Ikona::Otworz: {
        p.setPen(QPen(Granat, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xF3, 0xC6, 0x5F));
        QPainterPath tyl;
        tyl.moveTo(4, 12);
        tyl.lineTo(17, 12);
        tyl.lineTo(21, 16);
        tyl.lineTo(40, 16);
        tyl.lineTo(40, 40);
        tyl.lineTo(4, 40);
        tyl.closeSubpath();
        p.drawPath(tyl);
        p.setBrush(QColor(0xF8, 0xD9, 0x8A));
        QPainterPath przod;
        przod.moveTo(4, 40);
        przod.lineTo(10, 22);
        przod.lineTo(46, 22);
        przod.lineTo(40, 40);
        przod.closeSubpath();
        p.drawPath(przod);
        break;
    }
    case Ikona::Zapisz: {
        p.setPen(QPen(Granat, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(niebieski);
        QPainterPath dyskietka;
        dyskietka.moveTo(6, 6);
        dyskietka.lineTo(36, 6);
        dyskietka.lineTo(42, 12);
        dyskietka.lineTo(42, 42);
        dyskietka.lineTo(6, 42);
        dyskietka.closeSubpath();
        p.drawPath(dyskietka);
        p.setBrush(Papier);
        p.drawRect(QRectF(13, 6, 20, 12));
        p.setBrush(Jasny);
        p.drawRect(QRectF(12, 26, 24, 16));
        p.setBrush(Granat);
        p.drawRect(QRectF(26, 8, 4, 8));
        break;
    }
    case Ikona::EDeklaracje: {
        koperta(p, QRectF(4, 14, 34, 24), Papier);
        p.setPen(Qt::NoPen);
        p.setBrush(akcent);
        QPainterPath samolot;
        samolot.moveTo(24, 30);
        samolot.lineTo(46, 8);
        samolot.lineTo(40, 34);
        samolot.lineTo(33, 29);
        samolot.lineTo(30, 36);
        samolot.lineTo(29, 27);
        samolot.closeSubpath();
        p.drawPath(samolot);
        break;
    }
    case Ikona::JedenProcent: {
        // A heart with "1,5%" for the allocation to a public-benefit organisation.
        QPainterPath serce;
        serce.moveTo(24, 42);
        serce.cubicTo(2, 28, 2, 8, 14, 7);
        serce.cubicTo(20, 6, 23, 10, 24, 13);
        serce.cubicTo(25, 10, 28, 6, 34, 7);
        serce.cubicTo(46, 8, 46, 28, 24, 42);
        p.setPen(Qt::NoPen);
        p.setBrush(jasna ? QColor(0xE8, 0x5A, 0x5A) : QColor(0xD6, 0x3B, 0x3B));
        p.drawPath(serce);
        p.setPen(Qt::white);
        p.setFont(CzcionkaPiksele(RodzinaArial(), 12, true));
        p.drawText(QRectF(4, 12, 40, 18), Qt::AlignCenter, QStringLiteral("1,5%"));
        break;
    }
    case Ikona::Pracodawca: {
        p.setPen(QPen(Granat, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(17, 8, 14, 8), 2, 2);
        p.setBrush(QColor(0x8A, 0x5A, 0x3C));
        p.drawRoundedRect(QRectF(5, 14, 38, 26), 3, 3);
        p.setPen(QPen(QColor(0x5E, 0x3B, 0x25), 1.6));
        p.drawLine(QPointF(5, 25), QPointF(43, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF3, 0xC6, 0x5F));
        p.drawRect(QRectF(21, 22, 6, 7));
        break;
    }
    case Ikona::Kreator: {
        kartka(p, QRectF(6, 4, 28, 38), niebieski);
        // A magic wand with a star: the guided wizard.
        p.setPen(QPen(Granat, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 44), QPointF(40, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(akcent);
        QPainterPath gwiazda;
        const QPointF s(41, 17);
        // Ten points alternate between radius 8 and 3.4, 36° apart, starting at −90°. In Qt's
        // downward y that points up, so the first tip is at (41, 9).
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2 == 0) ? 8 : 3.4;
            const qreal kat = (i * 36 - 90) * M_PI / 180.0;
            const QPointF punkt(s.x() + r * std::cos(kat), s.y() + r * std::sin(kat));
            if (i == 0)
                gwiazda.moveTo(punkt);
            else
                gwiazda.lineTo(punkt);
        }
        gwiazda.closeSubpath();
        p.drawPath(gwiazda);
        break;
    }
    case Ikona::Aktywne: {
        kartka(p, QRectF(6, 4, 30, 40), niebieski);
        // save/restore confine the translate and the 45° turn to the pencil.
        p.save();
        p.translate(34, 28);
        p.rotate(45);
        p.setPen(QPen(Granat, 1.2));
        p.setBrush(akcent);
        p.drawRect(QRectF(-3, -16, 6, 24));
        p.setBrush(Granat);
        QPainterPath grot;
        grot.moveTo(-3, 8);
        grot.lineTo(3, 8);
        grot.lineTo(0, 14);
        grot.closeSubpath();
        p.drawPath(grot);
        p.restore();
        break;
    }
    case Ikona::TwojPit: {
        p.setPen(Qt::NoPen);
        p.setBrush(niebieski);
        // With no pen, three ellipses and a rectangle merge into one cloud; the arrow then runs
        // down from its middle to the bottom edge.
        p.drawEllipse(QRectF(6, 16, 18, 16));
        p.drawEllipse(QRectF(14, 8, 22, 22));
        p.drawEllipse(QRectF(28, 16, 16, 16));
        p.drawRect(QRectF(14, 22, 22, 10));
        strzalka(p, QPointF(25, 20), QPointF(25, 44), akcent, 3.4);
        break;
    }
    case Ikona::ImportMasowy:
        // Sheets are drawn back to front, each 5 units lower and further left, so the front one
        // covers the rest. Here the arrow points into the stack; in WysylkaMasowa it points out.
        kartka(p, QRectF(14, 2, 24, 30), niebieski);
        kartka(p, QRectF(9, 7, 24, 30), niebieski);
        kartka(p, QRectF(4, 12, 24, 30), niebieski);
        strzalka(p, QPointF(46, 14), QPointF(30, 32), Zielony, 3.4);
        break;
    case Ikona::WysylkaMasowa:
        kartka(p, QRectF(14, 2, 24, 30), niebieski);
        kartka(p, QRectF(9, 7, 24, 30), niebieski);
        kartka(p, QRectF(4, 12, 24, 30), niebieski);
        strzalka(p, QPointF(26, 36), QPointF(46, 18), akcent, 3.4);
        break;
    }
}

} // namespace

QImage ObrazekIkony(Ikona ikona, int rozmiar, bool jasna) {
    QImage obraz = PrzezroczystyObrazek(rozmiar, rozmiar);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 48-unit box onto the image, so a 32-pixel icon draws at 32/48 ≈ 0.67 and
    // rysujIkone's coordinates never change.
    p.scale(rozmiar / 48.0, rozmiar / 48.0);
    rysujIkone(p, ikona, jasna);
    return obraz;
}

QImage ObrazekRokLogo(int rokPodatkowy, int szerokosc, int wysokosc) {
    QImage obraz = PrzezroczystyObrazek(szerokosc, wysokosc);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Leaves a 6-pixel margin: a 120×48 image gives a 108×36 box and a font of int(36 × 0.42) = 15
    // pixels.
    const QRectF pole(6, 6, szerokosc - 12, wysokosc - 12);
    QLinearGradient tlo(pole.topLeft(), pole.bottomLeft());
    tlo.setColorAt(0, QColor(0x4A, 0x95, 0xD2));
    tlo.setColorAt(1, QColor(0x24, 0x5E, 0x97));
    p.setPen(Qt::NoPen);
    p.setBrush(tlo);
    p.drawRoundedRect(pole, 6, 6);
    p.setPen(Qt::white);
    p.setFont(CzcionkaPiksele(RodzinaArial(), int(pole.height() * 0.42), true));
    const QRectF lewa(pole.left() + 10, pole.top(), pole.width() * 0.42, pole.height());
    p.drawText(lewa, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("PIT"));
    // The year box starts at 46% of the box width, past the 42% given to "PIT", and is inset 5
    // units top and bottom.
    QRectF rok(pole.left() + pole.width() * 0.46, pole.top() + 5, pole.width() * 0.54 - 6, pole.height() - 10);
    p.setBrush(Pomaranczowy);
    p.drawRoundedRect(rok, 4, 4);
    p.setPen(Qt::white);
    p.drawText(rok, Qt::AlignCenter, QString::number(rokPodatkowy));
    return obraz;
}

QImage ObrazekZnakuProgramu(int rozmiar) {
    QImage obraz = PrzezroczystyObrazek(rozmiar, rozmiar);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The corner radius is 20% of the size; the orange dot sits at 78% across and 24% down, with a
    // radius of 10%.
    p.drawRoundedRect(QRectF(1, 1, rozmiar - 2, rozmiar - 2), rozmiar * 0.2, rozmiar * 0.2);
    p.setPen(Niebieski);
    p.setFont(CzcionkaPiksele(RodzinaArial(), int(rozmiar * 0.72), true));
    p.drawText(QRectF(0, 0, rozmiar, rozmiar), Qt::AlignCenter, QStringLiteral("d"));
    p.setPen(Qt::NoPen);
    p.setBrush(Pomaranczowy);
    p.drawEllipse(QPointF(rozmiar * 0.78, rozmiar * 0.24), rozmiar * 0.1, rozmiar * 0.1);
    return obraz;
}

QImage ObrazekPitman(int szerokosc, int wysokosc) {
    QImage obraz = PrzezroczystyObrazek(szerokosc, wysokosc);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The 150×165 splash size scales both axes by 0.75, so the shape keeps its proportions.
    p.scale(szerokosc / 200.0, wysokosc / 220.0);

    // A soft shadow under the sheet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x13, 0x28, 0x52, 40));
    p.drawEllipse(QRectF(20, 196, 160, 18));

    // The return: a sheet with a header, numbered boxes and a signature line.
    p.save();
    // Each object is drawn inside save/restore, so its translate and rotate do not carry over to
    // the next one.
    p.translate(30, 18);
    p.rotate(-6);
    p.setPen(QPen(QColor(0xB8, 0xCC, 0xE0), 1.5));
    p.setBrush(Papier);
    p.drawRect(QRectF(0, 0, 120, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(Niebieski);
    p.drawRect(QRectF(0, 0, 120, 24));
    p.setPen(Qt::white);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 15, true));
    p.drawText(QRectF(8, 0, 110, 24), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("PIT"));
    for (int i = 0; i < 6; ++i) {
        // Six rows 18 units apart from y 34 end at y 136, leaving room for the signature near y
        // 142–156 on the 160-unit sheet.
        const qreal y = 34 + i * 18;
        p.setPen(QPen(QColor(0xB8, 0xCC, 0xE0), 1));
        p.setBrush(QColor(0xF4, 0xF8, 0xFC));
        p.drawRect(QRectF(40, y, 70, 12));
        p.setPen(QPen(QColor(0x9F, 0xB3, 0xC8), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, y + 6), QPointF(32, y + 6));
    }
    p.setPen(QPen(Granat, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath podpis;
    podpis.moveTo(52, 148);
    podpis.cubicTo(60, 136, 66, 156, 74, 144);
    podpis.cubicTo(80, 136, 86, 152, 104, 142);
    p.drawPath(podpis);
    p.restore();

    // The calculator.
    p.save();
    p.translate(112, 96);
    p.rotate(8);
    p.setPen(QPen(Granat, 1.6));
    p.setBrush(QColor(0x2B, 0x3E, 0x5C));
    p.drawRoundedRect(QRectF(0, 0, 66, 96), 8, 8);
    p.setBrush(QColor(0xC9, 0xE4, 0xC5));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 50, 20), 3, 3);
    p.setPen(Granat);
    p.setFont(CzcionkaPiksele(RodzinaStalaSzerokosc(), 10, true));
    p.drawText(QRectF(8, 8, 48, 20), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("1234,00"));
    for (int wiersz = 0; wiersz < 4; ++wiersz) {
        for (int kolumna = 0; kolumna < 3; ++kolumna) {
            const bool wynik = wiersz == 3 && kolumna == 2;
            p.setPen(Qt::NoPen);
            p.setBrush(wynik ? Pomaranczowy : QColor(0xE9, 0xF2, 0xF9));
            p.drawRoundedRect(QRectF(8 + kolumna * 17, 36 + wiersz * 14, 14, 10), 2, 2);
        }
    }
    p.restore();

    // The pen.
    p.save();
    p.translate(26, 150);
    p.rotate(-38);
    p.setPen(QPen(Granat, 1.2));
    p.setBrush(Pomaranczowy);
    p.drawRoundedRect(QRectF(0, 0, 70, 9), 3, 3);
    p.setBrush(QColor(0xF3, 0xC6, 0x5F));
    QPainterPath grot;
    grot.moveTo(70, 0);
    grot.lineTo(84, 4.5);
    grot.lineTo(70, 9);
    grot.closeSubpath();
    p.drawPath(grot);
    p.restore();
    return obraz;
}

namespace {

QImage przyciskReklamy(int szerokosc, int wysokosc, bool jasna, const QString& nazwa, const QString& podpis,
                       const QColor& kolor) {
    QImage obraz = PrzezroczystyObrazek(szerokosc, wysokosc);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The square badge is 12 pixels shorter than the image. At 56 high it is 44 wide with a
    // 29-pixel initial, and the text column starts at x 56.
    const qreal bok = wysokosc - 12;
    p.setPen(Qt::NoPen);
    p.setBrush(jasna ? kolor.lighter(115) : kolor);
    p.drawRoundedRect(QRectF(4, 6, bok, bok), 6, 6);
    p.setPen(Qt::white);
    p.setFont(CzcionkaPiksele(RodzinaArial(), int(bok * 0.66), true));
    p.drawText(QRectF(4, 6, bok, bok), Qt::AlignCenter, nazwa.left(1));
    const qreal x = bok + 12;
    p.setPen(jasna ? kolor : Granat);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 16, true));
    // The name fills the upper half aligned to its bottom, and the caption fills the lower half
    // aligned to its top, so the two meet at the middle.
    p.drawText(QRectF(x, 4, szerokosc - x, wysokosc / 2.0), Qt::AlignBottom | Qt::AlignLeft, nazwa);
    p.setPen(QColor(0x4F, 0x64, 0x80));
    p.setFont(CzcionkaPiksele(RodzinaTahoma(), 10));
    p.drawText(QRectF(x, wysokosc / 2.0 + 1, szerokosc - x, wysokosc / 2.0 - 4), Qt::AlignTop | Qt::AlignLeft,
               podpis);
    return obraz;
}

QImage przyciskOkna(bool jasna, const std::function<void(QPainter&, const QColor&)>& rysuj) {
    // Unlike the other pictures, this one is opaque: 14×11 pixels filled with blue (lighter for
    // jasna), with the glyph drawn white or pale over it.
    QImage obraz(14, 11, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(jasna ? QColor(0x5A, 0x9B, 0xD2) : Niebieski);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    rysuj(p, jasna ? QColor(Qt::white) : Jasny);
    return obraz;
}

} // namespace

QImage ObrazekReklamyProducenta(int szerokosc, int wysokosc, bool jasna) {
    return przyciskReklamy(szerokosc, wysokosc, jasna, QStringLiteral("Vevavu"),
                           QStringLiteral("programy dla Ciebie i firmy"), Niebieski);
}

QImage ObrazekReklamyRovex(int szerokosc, int wysokosc, bool jasna) {
    return przyciskReklamy(szerokosc, wysokosc, jasna, QStringLiteral("Rovex"),
                           QStringLiteral("program księgowy dla firm"), Zielony);
}

QImage ObrazekMinimalizuj(bool jasna) {
    return przyciskOkna(jasna, [](QPainter& p, const QColor& kolor) {
        p.setPen(QPen(kolor, 2));
        p.drawLine(QPointF(3, 8.5), QPointF(11, 8.5));
    });
}

QImage ObrazekMaksymalizuj(bool jasna) {
    return przyciskOkna(jasna, [](QPainter& p, const QColor& kolor) {
        p.setPen(QPen(kolor, 1.5));
        p.setBrush(Qt::NoBrush);
        // The line at y 2.5 doubles the rectangle's top edge into a thicker title bar.
        p.drawRect(QRectF(3, 1.75, 8, 7.5));
        p.drawLine(QPointF(3, 2.5), QPointF(11, 2.5));
    });
}

QImage ObrazekZamknij(bool jasna) {
    // Takes the shared close-button pair: jasna picks its enabled picture, otherwise the disabled
    // one.
    const ObrazkiPrzycisku krzyzyk = RysujPrzyciskZamknij();
    return jasna ? krzyzyk.wlaczony : krzyzyk.wylaczony;
}

QImage ObrazekLogoSplash(int szerokosc, int wysokosc, int rokPodatkowy) {
    QImage obraz = PrzezroczystyObrazek(szerokosc, wysokosc);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The mark is 8 pixels shorter than the logo: at 86 high it is 78, set on an 82-pixel blue
    // rounded square at (2, 2), and the text starts at x 96.
    const int znak = wysokosc - 8;
    QImage znakProgramu = ObrazekZnakuProgramu(znak);
    p.setPen(Qt::NoPen);
    p.setBrush(Niebieski);
    p.drawRoundedRect(QRectF(2, 2, znak + 4, znak + 4), 10, 10);
    p.drawImage(4, 4, znakProgramu);
    const qreal x = znak + 18;
    p.setPen(Granat);
    // The name fills the upper 62% in a font of 48% of the height (41 at 86); the year line below
    // uses 24% (20).
    p.setFont(CzcionkaPiksele(RodzinaArial(), int(wysokosc * 0.48), true));
    p.drawText(QRectF(x, 0, szerokosc - x, wysokosc * 0.62), Qt::AlignBottom | Qt::AlignLeft,
               QStringLiteral("davevo"));
    p.setPen(Pomaranczowy);
    p.setFont(CzcionkaPiksele(RodzinaArial(), int(wysokosc * 0.24), true));
    p.drawText(QRectF(x + 2, wysokosc * 0.62, szerokosc - x, wysokosc * 0.38), Qt::AlignTop | Qt::AlignLeft,
               QStringLiteral("PIT %1").arg(rokPodatkowy));
    return obraz;
}

QImage ObrazekReklamyKsiegowej(int szerokosc, int wysokosc) {
    // Starts without a transparent fill; the vertical gradient over the whole rectangle is the
    // background.
    QImage obraz(szerokosc, wysokosc, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    WypelnijPionowo(p, obraz.rect(), QColor(0xF2, 0xFA, 0xF2), QColor(0xD8, 0xEE, 0xDA));
    p.setPen(QColor(0x2E, 0x7D, 0x32));
    p.setFont(CzcionkaPiksele(RodzinaArial(), 24, true));
    p.drawText(QRectF(20, 22, szerokosc - 40, 56), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Księgowość bez stresu"));
    p.setPen(Granat);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 15));
    // The body text wraps within a height of the image height minus 150, which is 86 at 236 high,
    // so it ends above the button.
    p.drawText(QRectF(20, 92, szerokosc - 40, wysokosc - 150), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Księga przychodów i rozchodów, ryczałt, faktury, kadry i płace.\n"
                              "Sprawdź, jak łatwo prowadzić księgowość swojej firmy."));
    // The button sits 52 pixels above the bottom; at 236 high it spans y 184 to 218.
    const QRectF przycisk(20, wysokosc - 52, 220, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(Zielony);
    p.drawRoundedRect(przycisk, 6, 6);
    p.setPen(Qt::white);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 14, true));
    p.drawText(przycisk, Qt::AlignCenter, QStringLiteral("Wypróbuj bezpłatnie"));
    return obraz;
}

} // namespace davevo
