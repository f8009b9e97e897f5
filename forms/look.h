#pragma once

// The program's own look: the window colours, the fonts that stand in for the
// Windows ones, and the small pictures the controls draw for themselves
// (button faces, the close button, the combo's arrow). Every picture here is
// drawn in code, so no image file is needed.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

namespace davevo {

namespace kolory {
inline const QColor Ramka{0x37, 0x82, 0xBF};        // title bar and frame
inline const QColor Tytul{0xE9, 0xF2, 0xF9};        // title text
inline const QColor Tlo{0xE9, 0xF2, 0xF9};          // content area
inline const QColor PasekPrzyciskow{0xD5, 0xE1, 0xED};
inline const QColor Etykieta{0x13, 0x28, 0x52};     // label text
inline const QColor Twarz{0xF0, 0xF0, 0xF0};        // face of an undecorated window
} // namespace kolory

// Font families standing in for the Windows fonts of the window definitions.
QString RodzinaTahoma();       // DejaVu Sans
QString RodzinaArial();        // Liberation Sans
QString RodzinaStalaSzerokosc(); // a monospaced face for column layouts

// A font of the family with its size in pixels, as the window definitions give it.
QFont CzcionkaPiksele(const QString& family, int pixels, bool bold = false);

// A Windows colour value (blue in the high byte) as a colour; the few system
// colours the menus use (clMenu, clGray, clInactiveCaption ...) resolve to the
// fixed shades of a standard Windows scheme.
QColor KolorWindows(quint32 value);

namespace kolorySystemowe {
constexpr quint32 clWhite = 0xFFFFFF;
constexpr quint32 clGray = 0x808080;
constexpr quint32 clNone = 0x1FFFFFFF;
constexpr quint32 clMenu = 0xFF000004;
constexpr quint32 clInactiveCaption = 0xFF000003;
constexpr quint32 clGradientInactiveCaption = 0xFF00001C;
constexpr quint32 clBtnFace = 0xFF00000F;
constexpr quint32 clWindow = 0xFF000005;
} // namespace kolorySystemowe

// A transparent picture of that size to draw an icon or a button face on.
QImage PrzezroczystyObrazek(int width, int height);

// Fills `area` with a gradient from `top` at its top edge to `bottom` at its
// bottom edge: the panels and bars of the windows.
void WypelnijPionowo(QPainter& p, const QRect& area, const QColor& top, const QColor& bottom);

// A copy in 24 bits per pixel whose three channels are each (r + g + b) / 3
// (a picture with transparency keeps its alpha); shows a disabled picture
// button.
QImage SzaraKopia(const QImage& image);

// Faces of a button that shows a caption on a picture: normal, pointer over
// it, disabled.
struct ObrazkiPrzycisku {
    QImage wylaczony;   // off
    QImage wlaczony;    // on (hover)
    QImage nieaktywny;  // disabled
};
ObrazkiPrzycisku RysujPrzyciskZNapisem(const QString& caption, int width = 90, int height = 23);

// The small cross of the title bar's close button (14 x 11).
ObrazkiPrzycisku RysujPrzyciskZamknij();

// The arrow of a combo's drop-down button (9 x 10) and the extra corner mark
// of the number combos (7 x 7).
QImage RysujStrzalkeCombo();
QImage RysujZnacznikCombo();

} // namespace davevo
