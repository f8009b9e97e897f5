#pragma once

// The pictures of the main window, the splash and the advert window, drawn in
// code in the program's colours, so the program folder needs no image files
// for them (only the distribution's own logos and banners live in "img").

#include <QImage>
#include <QString>

namespace davevo {

enum class Ikona {
    Pomoc,
    Nowy,
    Otworz,
    Zapisz,
    EDeklaracje,
    JedenProcent,
    Pracodawca,
    Kreator,
    Aktywne,
    TwojPit,
    ImportMasowy,
    WysylkaMasowa,
};

// A square icon of the given size; jasna draws it lighter (the pointer is over it).
QImage ObrazekIkony(Ikona ikona, int rozmiar, bool jasna = false);

// The year badge at the left of the top bar.
QImage ObrazekRokLogo(int rokPodatkowy, int szerokosc, int wysokosc);

// The small program mark of the title bar.
QImage ObrazekZnakuProgramu(int rozmiar);

// The decoration beside the start tiles: a return with a calculator and a pen.
QImage ObrazekPitman(int szerokosc, int wysokosc);

// The maker's advert button of the footer (normal and pointer over it).
QImage ObrazekReklamyProducenta(int szerokosc, int wysokosc, bool jasna = false);
// The other product's advert button.
QImage ObrazekReklamyRovex(int szerokosc, int wysokosc, bool jasna = false);

// Window buttons of the main title bar (minimise, maximise, close), 14 x 11.
QImage ObrazekMinimalizuj(bool jasna);
QImage ObrazekMaksymalizuj(bool jasna);
QImage ObrazekZamknij(bool jasna);

// The splash window's logo and the accounting program's advert.
QImage ObrazekLogoSplash(int szerokosc, int wysokosc, int rokPodatkowy);
QImage ObrazekReklamyKsiegowej(int szerokosc, int wysokosc);

} // namespace davevo
