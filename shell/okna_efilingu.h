#pragma once

// The windows of e-filing that the main window opens, as it sees them. Each
// window's module fills in its entry at start; a command whose window has no
// entry is disabled.

#include <QWidget>

#include <functional>

namespace davevo {

class OknoKreatora;

struct OknaEfilingu {
    // The e-filing window "Lista utworzonych e-deklaracji" with the open
    // set's wizard window (or none). With `zStopki` it first creates the
    // current form's e-declaration and shows itself only when that succeeded;
    // otherwise it shows at once. Modal; freed afterwards.
    std::function<void(QWidget* wlasciciel, OknoKreatora* kreator, bool zStopki)> edeklaracje;
    // The bulk e-filing window, modal (owner: the main window from the menu,
    // none from the start tile).
    std::function<void(QWidget* wlasciciel)> wysylkaMasowa;
    // The bulk import window, modal, while the hidden wizard window of the
    // import exists (frmKreator).
    std::function<void()> importMasowy;

    // The prefilled-data import window, modal, right after a new guided set
    // was started; what the user did there.
    struct WynikPFR {
        bool wstawiono = false;            // fButtonWstawClickied
        bool ucieczkaDoKreatora = false;   // fCzyUcieczkaDoKreatora
    };
    std::function<WynikPFR(QWidget* wlasciciel)> pfr;
};

// The program's entries.
OknaEfilingu& OknaPodrzedne();

} // namespace davevo
