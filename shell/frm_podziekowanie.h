#pragma once

// Two small windows that show one page of the maker's site each: the
// thank-you window, shown after a first return was filed, printed or saved
// as PDF and when the program closes, and the link window, shown when the
// server holds back printing, PDF export or e-filing with a page of its own.
//
// A page is fetched and shown in the window only when it lies on the maker's
// site (the option hostStronaProducenta); any other address, or a page that
// cannot be fetched, opens in the system browser and the window is not
// shown. The thank-you page can hand the program the user's e-mail address
// ("OK:<address>" through the page's private link to GetPrecis).

#include "data/wz_forma.h"
#include "forms/browser_host.h"
#include "shell/opcje_programu.h"
#include "shell/run_state.h"

namespace davevo {

class HttpClient;
class KlikalnaEtykieta;

// Shows the page in the host when it lies on the maker's site and can be
// fetched; otherwise hands it to the system browser. True when shown here.
bool PokazStroneProducenta(BrowserHost& host, HttpClient& http, const OpcjeProgramu& opcje, const QUrl& adres);

class TfrmPodziekowanieNaKoniecShow : public TwzShow {
    Q_OBJECT
public:
    TfrmPodziekowanieNaKoniecShow(OpcjeProgramu& opcje, RunState& stan, HttpClient& http, QWidget* owner = nullptr);
    ~TfrmPodziekowanieNaKoniecShow() override;

    QLabel* imgPodziekowanie;
    BrowserHost* wbPodziekowanie;
    KlikalnaEtykieta* lblWrocKoniec;

    // Shows the page in the window (see PokazStroneProducenta).
    bool Nawiguj(const QUrl& adres);
    // Shows the window modally; OknoPodziekowania points to it meanwhile.
    int Pokaz();

    // "Wróć do programu": the program is not closed after all.
    void btnWrocKoniecClick();
    // The page's call: "OK:<address>" (exactly one ":") stores the trimmed
    // address and closes the window; anything else changes nothing.
    QString GetPrecis(const QString& ProgID);

    // The caller's whole showing of a thank-you page: a window without
    // owner, the close button hidden when the options close it by e-mail
    // only, the page, the modal showing. Nothing shows when the page opened
    // in the system browser instead.
    static void PokazStrone(OpcjeProgramu& opcje, RunState& stan, HttpClient& http, const QUrl& adres);

private:
    OpcjeProgramu& opcje_;
    RunState& stan_;
    HttpClient& http_;
};

// The thank-you window while it shows, else none.
extern TfrmPodziekowanieNaKoniecShow* OknoPodziekowania;

class TfrmLinkShow : public TwzShow {
    Q_OBJECT
public:
    TfrmLinkShow(const OpcjeProgramu& opcje, HttpClient& http, QWidget* owner = nullptr);

    BrowserHost* WebBrowser;
    QString Link;

    // The link with the tax year as its query item "rok".
    static QUrl AdresZRokiem(const QString& link);

    // Shows the page of Link; false when it went to the system browser.
    bool FormShow();
    // A window for the link, shown modally when its page shows in it.
    static void PokazLink(const OpcjeProgramu& opcje, HttpClient& http, const QString& ALink);

private:
    const OpcjeProgramu& opcje_;
    HttpClient& http_;
};

} // namespace davevo
