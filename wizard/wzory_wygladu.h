#pragma once

// The look templates of the wizard as the framework reaches them, by name:
// the pictures of the help, link and picture buttons of the steps
// ("imgParagrafEnabled", "imgParagrafOver", "imgLinkEnabled", "imgLinkOver",
// "imgWykrzyknikEnabled", "imgPytanieEnabled", "imgPytanieOver",
// "imgInfoEnabled") and of the footer's Next button ("btnWzorDalej",
// "btnWzorZloz": index 0 PictureOff, 1 PictureOn), and the copying of the
// standard looks onto a step's controls. The templates window installs its
// own; until then plain pictures drawn here serve and no look is copied.

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace davevo {

struct WzoryWygladu {
    // The picture of a template control (index 0 normal, 1 under the mouse).
    std::function<QImage(const QString& nazwa, int indeks)> obrazek;
    // Copies the template's looks onto a control of a step.
    std::function<void(QWidget* kontrolka)> wyglad;
};

// Installs the templates (an empty member keeps the built-in one).
void UstawWzoryWygladu(WzoryWygladu wzory);
// Back to the built-in pictures, and no look copied.
void UsunWzoryWygladu();
QImage ObrazekWzoru(const QString& nazwa, int indeks = 0);
void UstawWygladKontrolki(QWidget* kontrolka);

} // namespace davevo
