#pragma once

// The tax micro-account window: the user types (or the caller fills in) a
// PESEL or NIP, the window checks it, shows the 26-digit micro-account in
// groups and offers to print it on a one-page sheet through TfrmDrukIRB.

#include "shell/printing/wz_druk.h"

class QLineEdit;

namespace davevo {

class TfrmIRBShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmIRBShow(QWidget* owner = nullptr);

    void edNIP_PESELChange();
    // Shows the print dialog of the sheet; any failure is told to the user
    // as "Błąd podczas odczytu druku Indywidualnego Rachunku Podatkowego.".
    void bDrukujClick();

    QLineEdit* edNIP_PESEL = nullptr;
    QLineEdit* edIRB = nullptr;
    QLabel* labNieprawidlowyNipPesel = nullptr;
    TVevavuButton* bDrukuj = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drukuj();
};

class TfrmDrukIRB : public TwzDruk {
    Q_OBJECT
public:
    explicit TfrmDrukIRB(QWidget* AOwner = nullptr);

    void actPDFExecute();

    TVevavuButton* btnPDF = nullptr;
    QAction* actPDF = nullptr;
};

// Opens the window modally for a number (empty: nothing typed yet); the
// main window's help menu and the register of persons call it.
void PokazRachunekIRB(const QString& numer = QString(), QWidget* owner = nullptr);

} // namespace davevo
