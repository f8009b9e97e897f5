#pragma once

// The small window that shows the progress of a dictionary reload: which
// table, and how many rows remain.

#include "data/slowniki.h"

#include <QWidget>

class QLabel;
class QProgressBar;

namespace davevo {

class TfrmOtwieranieBazy : public QWidget, public PostepWczytywania {
public:
    explicit TfrmOtwieranieBazy(QWidget* parent = nullptr);

    QString OpisOkna() const;
    void UstawOpisOkna(const QString& opis) override;
    int KrokTabela(const QString& AOpis, int AKrok) override;
    int KrokWiersza(const QString& AOpis, int AKrok) override;
    void ResetTabele(int AMax) override;
    void ResetWiersze(int AMax) override;
    void Pokaz() override;

    QLabel* lblOpisOkna;
    QLabel* lblOpisTabeli;
    QLabel* lblOpisWiersza;
    QProgressBar* prgsTabele;
    QProgressBar* prgsWiersze;
};

} // namespace davevo
