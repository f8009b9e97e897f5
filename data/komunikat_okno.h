#pragma once

// The message window: a picture, the application title in its own title
// bar, the text, up to four buttons with the caller's captions and, when a
// phrase is required, an edit in which the user types it. One window is made
// for each message and freed after it (see data/komunikat.h for the wrappers).

#include "data/wz_forma.h"
#include "forms/caption_button.h"
#include "platform/shell/services.h"

#include <QImage>
#include <QLineEdit>

#include <functional>

namespace davevo {

// The picture of a message kind 0..9 (1 information, 2 questions and notices,
// 3 refusals and errors, 4 warnings, 8 questions before closing); none for
// another kind.
QImage ObrazekKomunikatu(int rodzaj);

// Whether a key's character may be typed into the phrase edit: Backspace,
// A..Z, a..z and the Polish letters in both cases.
bool CzyZnakFrazy(QChar znak);

class TfrmKomunikat : public TwzForma {
    Q_OBJECT
public:
    explicit TfrmKomunikat(QWidget* owner = nullptr);

    PasekTytulu* panTop;
    QLabel* labTytulOkna;
    TVevavuButton* btnClose;
    PanelKoloru* panLeft;
    PanelKoloru* panRight;
    PanelKoloru* panBottom;
    PanelKoloru* pnlRysunek;
    QLabel* rys[10];
    PanelKoloru* pnlTekst;
    QLabel* Label1;
    QLineEdit* edHaslo;
    PanelKoloru* pnlButton;
    CaptionButton* btn1;
    CaptionButton* btn2;
    CaptionButton* btn3;
    CaptionButton* btn4;

    // Sets picture, fonts, title, text, captions, default and cancel buttons
    // and the phrase edit from one request.
    void Przygotuj(const MessageRequest& request);
    // Sizes and places everything (also run when the window is shown).
    void FormShow();
    // The button shown at position 1..4.
    CaptionButton* Przycisk(int numer) const;
    // The picture kind shown, -1 for none.
    int RodzajObrazka() const { return FRodzaj; }

    // Called when a message is shown, so the help window gets out of the way.
    static void UstawUkrywanieOknaPomocy(std::function<void()> hide);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UstawDzialaniaKlawiszy();
    void UstawSzerokoscKlawiszy(int& clientWidth);

    int FRodzaj = -1;
    int FDomyslny = 1;
};

// Shows every message of the program in the message window (through the
// modal runner); answers 1..4 for the buttons, 0 for any other end.
class KomunikatPresenter final : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override;
};

// Makes the message window the program's message presenter; the program
// calls it at start-up, once the application object exists.
void ZainstalujOknoKomunikatow();

} // namespace davevo
