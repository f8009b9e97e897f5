/*
 * Builds a titled group box with one radio button per item in a vertical layout. A QButtonGroup
 * keeps the buttons exclusive, and an item's index is its place in the list.
 */
#include "forms/grupa_radiowa.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace davevo {

TGrupaRadiowa::TGrupaRadiowa(const QString& tytul, const QStringList& pozycje, QWidget* rodzic)
    : QGroupBox(tytul, rodzic)
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(10, 4, 6, 4);
    uklad->setSpacing(2);
    auto* grupa = new QButtonGroup(this);
    for (const QString& tekst : pozycje) {
        auto* rb = new QRadioButton(tekst, this);
        // The id is taken before the append, so it equals the button's position.
        grupa->addButton(rb, static_cast<int>(FPozycje.size()));
        FPozycje << rb;
        uklad->addWidget(rb);
        // Only the button turning on emits, so one change of choice emits Zmiana once.
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Q_EMIT Zmiana();
        });
    }
    uklad->addStretch(1);
}

int TGrupaRadiowa::ItemIndex() const
{
    for (int i = 0; i < FPozycje.size(); ++i) {
        if (FPozycje[i]->isChecked())
            return i;
    }
    return -1;
}

void TGrupaRadiowa::SetItemIndex(int index)
{
    if (index >= 0 && index < FPozycje.size()) {
        FPozycje[index]->setChecked(true);
        return;
    }
    for (QRadioButton* rb : FPozycje) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted around each uncheck. Any index out of range clears the choice.
        rb->group()->setExclusive(false);
        rb->setChecked(false);
        rb->group()->setExclusive(true);
    }
}

} // namespace davevo
