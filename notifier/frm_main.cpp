/*
 * Runs the notifier window. pokazNiepokazInformacje asks the server through Projektowe and checks
 * the counters before any window exists. The window loads the page on its first show and counts
 * that show, and a link the page opens records the message as followed. A failure to load or to
 * count ends the program through a single zakonczAplikacje signal.
 */
#include "notifier/frm_main.h"

#include "forms/browser_host.h"
#include "forms/look.h"
#include "platform/ini/ini_document.h"
#include "platform/shell/services.h"

#include <QGridLayout>
#include <QScreen>

namespace davevo {

namespace {

// The address of the message page: only a web page is ever shown.
QUrl adresKomunikatu(const QString& tekst)
{
    const QUrl adres(tekst.trimmed(), QUrl::StrictMode);
    // Yields an empty QUrl for text that is not a valid web address, which callers test with
    // isEmpty.
    return adres.isValid() && isWebUrl(adres) ? adres : QUrl();
}

} // namespace

TfrmMain::TfrmMain(Projektowe& projektowe, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      projektowe_(projektowe)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Informacja"));
    setFont(CzcionkaPiksele(RodzinaTahoma(), 11));
    setFixedSize(600, 460);
    wbInfo = BrowserHost::fillArea(this, QStringLiteral("wbInfo"));
    connect(wbInfo, &BrowserHost::webLinkOpened, this, &TfrmMain::wbInfoNewWindow3);
    if (const QScreen* ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
}

bool TfrmMain::pokazNiepokazInformacje(Projektowe& p)
{
    p.pobierzInformacjeOKomunikacie();
    if (adresKomunikatu(p.komunikatUrl).isEmpty() || p.komunikatNumer < 0 || p.komunikatData.trimmed().isEmpty())
        return false;
    try {
        // Each check opens the counters file anew, and && stops at the first check that holds the
        // message back.
        return !p.czyKliknietoKomunikat(p.komunikatNumer) && !p.czyLimitUruchomienKomunikatuDnia(p.komunikatNumer) &&
               !p.czyLimitUruchomienKomunikatu(p.komunikatNumer);
    } catch (const IniError&) {
        // Counters that cannot be read could not hold the message back.
        return false;
    }
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // showEvent fires on every show, such as after a restore, so the page is loaded and counted
    // only on the first one.
    if (!pokazany_) {
        pokazany_ = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    // zakoncz only sets a flag and emits a signal, so the show is still counted after a failed
    // load.
    if (!wbInfo->showWebPage(projektowe_.http(), adresKomunikatu(projektowe_.komunikatUrl)))
        zakoncz();
    try {
        projektowe_.dopiszUruchomienieKomunikatu(projektowe_.komunikatNumer);
    } catch (const IniError&) {
        // A show that cannot be counted could repeat on every run.
        zakoncz();
    }
}

void TfrmMain::wbInfoNewWindow3(const QUrl&)
{
    try {
        projektowe_.zapiszKlikniecieKomunikatu(projektowe_.komunikatNumer);
    } catch (const IniError&) {
        zakoncz();
    }
}

void TfrmMain::zakoncz()
{
    // The signal is emitted at most once, however many failures follow.
    if (zakonczyc_)
        return;
    zakonczyc_ = true;
    Q_EMIT zakonczAplikacje();
}

} // namespace davevo
