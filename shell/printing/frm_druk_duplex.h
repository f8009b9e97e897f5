#pragma once

// TfrmDrukDuplex: the settings window behind the "2-stronny" button of every
// print dialog: two-sided printing on or off, whether the printer turns the
// sheets itself and, if not, which side goes first and how the printed
// sheets come out.

#include "data/wz_forma.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>

namespace davevo {

class TGrupaRadiowa;

class TfrmDrukDuplex : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmDrukDuplex(QWidget* owner = nullptr);

    // Opens a help topic in the help window; unset: nothing opens.
    static void UstawPokazPomoc(std::function<void(const QString&)> pokaz);

    // Shows the window modally through the program's modal runner, with the
    // printer flag loaded before and stored after.
    int Pokaz();
    void FormShow();
    void FormClose();

    void cbDuplexStosujClick(); // the enabling rule
    void SCButton1Click();
    void actZatwierdzExecute();
    void actAnulujExecute();

    QCheckBox* cbDuplexStosuj = nullptr;
    QCheckBox* cbZDrukarki = nullptr;
    TGrupaRadiowa* rgDuplexStronaZadruku = nullptr;
    TGrupaRadiowa* rgDuplexKolejnosc = nullptr;
    QLabel* SCCheckbox1 = nullptr;
    TVevavuButton* SCButton1 = nullptr;
    TVevavuButton* btnZatwierdz = nullptr;
    TVevavuButton* btnAnuluj = nullptr;
    QAction* actZatwierdz = nullptr;
    QAction* actAnuluj = nullptr;

    int modalWynik = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace davevo
