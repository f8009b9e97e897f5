/*
 * Draws the register buttons' pictures in code and hands them to the panel. Each picture is a 180
 * by 40 rounded rectangle in the look's colour, with the text in bold white 12 px. One picture is
 * plain and one lightened for the mouse-over state, and the look is then recorded as the property
 * "wyglad".
 */
#include "wizard/steps/przycisk_rejestru.h"

#include "forms/vevavu_sc_panel.h"

#include <QImage>
#include <QPainter>

namespace davevo {

namespace {

QImage obrazekPrzycisku(const QString& tekst, WygladPrzyciskuRejestru wyglad, bool pod)
{
    QImage obraz(180, 40, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // Zielony and Zmien each have their own colour; every other look gets the last one.
    const QColor kolor = wyglad == WygladPrzyciskuRejestru::Zielony ? QColor(0x3c, 0x9a, 0x3c)
                         : wyglad == WygladPrzyciskuRejestru::Zmien ? QColor(0x6b, 0x7b, 0x8c)
                                                                    : QColor(0x2f, 0x6f, 0xb5);
    // The mouse-over picture is 15% lighter (QColor::lighter with 115).
    p.setBrush(pod ? kolor.lighter(115) : kolor);
    p.setPen(Qt::NoPen);
    // Inset by 1 px inside the 180 by 40 image so the antialiased edge stays within it.
    p.drawRoundedRect(QRectF(1, 1, 178, 38), 6, 6);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(obraz.rect(), Qt::AlignCenter, tekst);
    return obraz;
}

} // namespace

void UstawPrzyciskRejestru(TVevavuSCPanel* przycisk, const QString& tekst, WygladPrzyciskuRejestru wyglad)
{
    przycisk->SetPictureOff(obrazekPrzycisku(tekst, wyglad, false));
    przycisk->SetPictureOn(obrazekPrzycisku(tekst, wyglad, true));
    przycisk->setProperty("wyglad", wyglad == WygladPrzyciskuRejestru::Zielony ? "green"
                                    : wyglad == WygladPrzyciskuRejestru::Zmien ? "zmien"
                                                                               : "");
    // Called only after both pictures and the property are set.
    przycisk->Loaded();
}

} // namespace davevo
