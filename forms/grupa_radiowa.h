#pragma once

// A titled group of radio items with an item index, as the option groups of
// the dialogs show them.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace davevo {

class TGrupaRadiowa : public QGroupBox {
    Q_OBJECT
public:
    TGrupaRadiowa(const QString& tytul, const QStringList& pozycje, QWidget* rodzic = nullptr);
    int ItemIndex() const;
    void SetItemIndex(int index); // -1 clears the choice
    QRadioButton* Pozycja(int index) const { return FPozycje.value(index); }
    int Liczba() const { return static_cast<int>(FPozycje.size()); }

Q_SIGNALS:
    void Zmiana();

private:
    QList<QRadioButton*> FPozycje;
};

} // namespace davevo
