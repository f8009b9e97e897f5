// The main window's messages from the maker's server.

#include "shell/frm_glowna.h"

#include "data/parametry_podatkowe.h"
#include "shell/frm_splash.h"
#include "shell/wiadomosci.h"

#include <QApplication>

namespace davevo {

namespace {

// The number request is one short line; the start waits for it.
constexpr int CzasZapytaniaWiadomosciMs = 8000;
// This is the upper bound on the reply body, passed to the request as maxReplyBytes.
constexpr qint64 LimitOdpowiedziWiadomosciBajtow = 16 * 1024;

} // namespace

void TfrmGlowna::SprawdzWiadomosci(bool automatycznie) {
    const QUrl adres = AdresNumeruWiadomosci(opcje_hostKomunikacja, RokPodatkowy);
    // An empty address means there is nothing to ask, so no progress window appears.
    if (adres.isEmpty())
        return;
    TfrmProgress postep(this);
    postep.setWindowTitle(QStringLiteral("Sprawdzanie wiadomości"));
    postep.lTresc->clear();
    // A 0..0 range makes the bar indeterminate. processEvents lets the window paint before the
    // blocking send below.
    postep.pbProgress->setRange(0, 0);
    postep.show();
    QApplication::processEvents();

    HttpRequest zapytanie;
    zapytanie.url = adres;
    zapytanie.timeoutMs = CzasZapytaniaWiadomosciMs;
    zapytanie.maxReplyBytes = LimitOdpowiedziWiadomosciBajtow;
    // send blocks until a reply arrives or the 8000 ms timeout runs out. A failed request is
    // ignored and the progress window simply closes.
    const HttpReply odpowiedz = http_.send(zapytanie);
    if (odpowiedz.succeeded()) {
        // The body is decoded as Windows-1250 before the number is parsed. The menu item is made
        // visible only when a number was found and PokazWiadomosc returned true.
        const std::optional<int> numer = NumerWiadomosci(decodeText(odpowiedz.body, TextEncoding::Windows1250));
        if (numer && PokazWiadomosc(*numer, automatycznie))
            mnuWiadomosci->setVisible(true);
    }
    postep.close();
}

bool TfrmGlowna::PokazWiadomosc(int numer, bool automatycznie) {
    // An automatic check of a message the user hid returns true without opening the window, so the
    // menu item still shows. The function returns false only when the page fails to load.
    if (automatycznie && CzyWiadomoscUkryta(numer))
        return true;
    TfrmWiadomosciShow okno(this);
    if (!okno.WebBrowser->showWebPage(http_, AdresWiadomosci(opcje_hostKomunikacja, numer, RokPodatkowy)))
        return false;
    okno.Numer = numer;
    okno.resize(781, 561);
    // The checkbox is offered only on automatic checks.
    okno.cbKomunikat->setVisible(automatycznie);
    okno.ShowModal();
    return true;
}

} // namespace davevo
