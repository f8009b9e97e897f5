#pragma once

// The button in a card's header by which the user removes the card.

#include "forms/vevavu_button.h"
#include "wizard/krok_kreatora.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <utility>

namespace davevo {

// Makes the header button "kre_DaneDotyczaceDzialalnGosp_ster_usun_karte" of
// a card, which runs `usun` when clicked.
template <class F>
TVevavuButton* PrzyciskUsunKarte(TwzfmKreatorKrok& karta, F usun)
{
    auto* b = new TVevavuButton(karta.pnlZawartoscNaglowek);
    b->setObjectName(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"));
    b->setGeometry(640, 10, 110, 24);
    UstawTekstPrzycisku(b, QStringLiteral("Usuń kartę"));
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &TVevavuButton::OnClick, &karta, std::move(usun));
    return b;
}

} // namespace davevo
