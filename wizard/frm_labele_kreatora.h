#pragma once

// The label overlay (TfrmLabeleKreatora): the current step's input controls
// shown in their places, each as a label with its name; a click on a label
// puts the name on the clipboard. The wizard window's hidden button
// "LABELE" opens it.

#include "data/wz_forma.h"

namespace davevo {

class TSCScrollbox;
class TwzfmKreatorKrok;

class TfrmLabeleKreatora final : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmLabeleKreatora(QWidget* owner = nullptr);

    TSCScrollbox* boxZawartosc;

    // Mirrors the step's scroll box: its panels and scroll boxes with their
    // geometry (a hidden one stays empty), a label for each shown input
    // control.
    void inicjuj(TwzfmKreatorKrok& krok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void odbij(QWidget* zrodlo, QWidget* rodzic);
};

} // namespace davevo
