#pragma once

// The dialog "Pouczenie": the legal instruction of a form, "Akceptujesz?",
// "Tak" (OK) and "Nie" (cancel), and the box that remembers the acceptance
// for the taxpayer and form.

#include "data/deklaracja.h"
#include "data/wz_forma.h"

#include <QCheckBox>
#include <QLabel>

namespace davevo {

class TfrmAkceptujePouczenDeklaracji : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmAkceptujePouczenDeklaracji(QWidget* owner = nullptr);

    void UstawRodzajDeklaracjiRocznej(TDeklaracja ADeklaracjaRoczna);

    TDeklaracja FDeklaracjaRoczna = dNieznana;
    QLabel* lblPouczenie;
    QLabel* lblAkceptujesz;
    QCheckBox* cbZapamietaj;
    TVevavuButton* bDalej;
    TVevavuButton* bNie;
};

} // namespace davevo
