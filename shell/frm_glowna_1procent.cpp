// The main window's 1.5% button.

#include "shell/frm_glowna.h"

#include "data/kreator_dane.h"
#include "data/komunikat.h"
#include "wizard/okno_1procent.h"

namespace davevo {

// For the kmKreator method with at least one step, a "pod_DBID" below 1 means no taxpayer is
// chosen, so the window is refused. An empty step list skips this test and goes on to the dialog.
void TfrmGlowna::btn1procentClick() {
    if (!kreator_) {
        KomunikatOK(QStringLiteral(
            "Do poprawnego przekazania 1,5% podatku konieczne jest wybranie metody wypełnienia deklaracji."));
        return;
    }
    const TKreatorMetoda metoda = kreator_->Metoda();
    if (metoda == kmKreator && kreator_->Lista().Count() > 0 &&
        kreator_->Dane().Globalne().GetWartoscAsInteger(QStringLiteral("pod_DBID")) < 1) {
        KomunikatOK(QStringLiteral("Do poprawnego przekazania 1,5% podatku konieczne jest wybranie podatnika."));
        return;
    }
    // Every method other than kmKreator stops here with a notice, so only kmKreator reaches the
    // modal window.
    if (metoda != kmKreator) {
        KomunikatOK(QStringLiteral("Zmiany celu szczegółowego dla metody AKTYWNE DEKLARACJE\r\n"
                                   "dokonujemy bezpośrednio na wybranych formularzach podatkowych."));
        return;
    }
    // The choice is saved only when the modal window returns a value; an empty optional leaves the
    // set unchanged.
    if (const std::optional<Wybor1Procent> wybor = PokazOkno1ProcentModalnie(this, *kreator_))
        ZapiszWybor1Procent(*kreator_, *this, *this, *wybor);
}

void TfrmGlowna::updatePrzyciskPrzekaz1Procent() {
    // The button is hidden first and shown again only when a wizard exists, the option is on and
    // the method is kmKreator. The menu buttons are laid out again in either case.
    btn1procent->hide();
    if (kreator_ && opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta && kreator_->Metoda() == kmKreator)
        btn1procent->show();
    UlozPrzyciskiMenu();
}

} // namespace davevo
