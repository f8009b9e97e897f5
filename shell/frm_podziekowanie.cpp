/*
 * Implements the two page windows and the shared check that decides where a page opens.
 * PokazStroneProducenta compares the address with the maker's site from the options. Both windows
 * call it, through Nawiguj or FormShow, and run modally only when it returns true. The thank-you
 * window receives page calls through GetPrecis and closes itself through the global
 * OknoPodziekowania. Pokaz sets that global, and the end of Pokaz and the destructor clear it. The
 * link window first appends the tax year to its link.
 */
#include "shell/frm_podziekowanie.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "forms/look.h"
#include "platform/shell/services.h"
#include "shell/frm_glowna.h"
#include "shell/obrazki_glowne.h"

#include <QGridLayout>
#include <QPainter>
#include <QUrlQuery>

namespace davevo {

// Not owned. It is non-null only while Pokaz runs, so GetPrecis can close only a window currently
// on screen.
TfrmPodziekowanieNaKoniecShow* OknoPodziekowania = nullptr;

namespace {

// The picture under the page: the program's sign and a word of thanks.
QPixmap ObrazekPodziekowania(int szerokosc, int wysokosc)
{
    QImage obraz(szerokosc, wysokosc, QImage::Format_RGB32);
    obraz.fill(kolory::Tlo);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage znak = ObrazekZnakuProgramu(96);
    // The drawing is placed around half the height: the 96 px sign starts 140 px above it, the
    // heading spans -20 to +20, and the program line spans +30 to +60.
    p.drawImage((szerokosc - znak.width()) / 2, wysokosc / 2 - 140, znak);
    p.setPen(kolory::Etykieta);
    p.setFont(CzcionkaPiksele(RodzinaTahoma(), 26, true));
    p.drawText(QRect(0, wysokosc / 2 - 20, szerokosc, 40), Qt::AlignCenter, QStringLiteral("Dziękujemy!"));
    p.setFont(CzcionkaPiksele(RodzinaTahoma(), 15));
    p.drawText(QRect(0, wysokosc / 2 + 30, szerokosc, 30), Qt::AlignCenter,
               QStringLiteral("za skorzystanie z programu ") + NazwaProgramu());
    return QPixmap::fromImage(obraz);
}

// Any control character (a line break above all) would break the settings
// file the address is kept in.
bool czyZnakiSterujace(const QString& tekst)
{
    // Other_Control includes line feed and carriage return; a single such character rejects the
    // whole address.
    for (QChar c : tekst)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

} // namespace

bool PokazStroneProducenta(BrowserHost& host, HttpClient& http, const OpcjeProgramu& opcje, const QUrl& adres)
{
    // The maker's site is built from the option with an empty second argument. A page loads here
    // only when sameOrigin holds between it and this site.
    const QUrl strona = AdresStrony(opcje.opcje_hostStronaProducenta, QString());
    // When the origin matches but showWebPage fails, the address still goes to the system browser,
    // so false always means it opened outside.
    if (BrowserHost::sameOrigin(adres, strona) && host.showWebPage(http, adres))
        return true;
    Services::urls().openUrl(adres);
    return false;
}

// --- thank-you window ---------------------------------------------------------

TfrmPodziekowanieNaKoniecShow::TfrmPodziekowanieNaKoniecShow(OpcjeProgramu& opcje, RunState& stan, HttpClient& http,
                                                             QWidget* owner)
    : TwzShow(owner), opcje_(opcje), stan_(stan), http_(http)
{
    setObjectName(QStringLiteral("frmPodziekowanieNaKoniecShow"));
    setWindowTitle(QStringLiteral("Podziękowanie"));
    resize(777, 557);

    auto* uklad = new QGridLayout(pnlZawartosc);
    uklad->setContentsMargins(0, 0, 0, 0);
    imgPodziekowanie = new QLabel(pnlZawartosc);
    imgPodziekowanie->setObjectName(QStringLiteral("imgPodziekowanie"));
    imgPodziekowanie->setPixmap(ObrazekPodziekowania(773, 467));
    imgPodziekowanie->setAlignment(Qt::AlignCenter);
    uklad->addWidget(imgPodziekowanie, 0, 0);
    wbPodziekowanie = BrowserHost::fillArea(pnlZawartosc, QStringLiteral("wbPodziekowanie"));
    // Stays hidden until Nawiguj succeeds.
    wbPodziekowanie->hide();
    // Only the maker's own pages may hand the program an address.
    wbPodziekowanie->setExternal([this](const QString& argument) { GetPrecis(argument); },
                                 BrowserHost::pagesOfOrigin(AdresStrony(opcje_.opcje_hostStronaProducenta, QString())));

    lblWrocKoniec = new KlikalnaEtykieta(QStringLiteral("Wróć do programu"), pnlPrzyciski);
    lblWrocKoniec->setObjectName(QStringLiteral("lblWrocKoniec"));
    lblWrocKoniec->setCursor(Qt::PointingHandCursor);
    lblWrocKoniec->setFont(CzcionkaPiksele(RodzinaTahoma(), 13, true));
    lblWrocKoniec->setStyleSheet(QStringLiteral("color: #132852; text-decoration: underline;"));
    lblWrocKoniec->adjustSize();
    // Centred vertically in the panel at its current height, after adjustSize has sized the label.
    lblWrocKoniec->move(12, (pnlPrzyciski->height() - lblWrocKoniec->height()) / 2);
    connect(lblWrocKoniec, &KlikalnaEtykieta::OnClick, this, &TfrmPodziekowanieNaKoniecShow::btnWrocKoniecClick);
    btnZamknij->move(width() - 4 - btnZamknij->width() - 12, 8);
}

TfrmPodziekowanieNaKoniecShow::~TfrmPodziekowanieNaKoniecShow()
{
    // Clears the global only while it still points here, so destroying another window leaves it
    // unchanged.
    if (OknoPodziekowania == this)
        OknoPodziekowania = nullptr;
}

bool TfrmPodziekowanieNaKoniecShow::Nawiguj(const QUrl& adres)
{
    const bool tutaj = PokazStroneProducenta(*wbPodziekowanie, http_, opcje_, adres);
    wbPodziekowanie->setVisible(tutaj);
    return tutaj;
}

int TfrmPodziekowanieNaKoniecShow::Pokaz()
{
    OknoPodziekowania = this;
    // ShowModal blocks until the window closes; resetting the pointer afterwards keeps it from
    // outliving the showing.
    const int wynik = ShowModal();
    OknoPodziekowania = nullptr;
    return wynik;
}

void TfrmPodziekowanieNaKoniecShow::btnWrocKoniecClick()
{
    // The flag stays in the shared RunState for the code that decides whether the program closes.
    stan_.global_czyAnulowacZaykanieProgramuPoPodziekowaniach = true;
    close();
}

QString TfrmPodziekowanieNaKoniecShow::GetPrecis(const QString& ProgID)
{
    QStringList czesci;
    // " OK: x@y " splits into "OK" and " x@y ", and the address is stored as "x@y". "OK:a:b" or
    // any first part other than "OK" is ignored.
    PodzielTekst(ProgID, QLatin1Char(':'), czesci);
    if (czesci.size() == 2 && czesci[0] == QLatin1String("OK")) {
        const QString email = czesci[1].trimmed();
        // An address with a control character is neither stored nor acted on.
        if (czyZnakiSterujace(email))
            return ProgID;
        zapiszEmailFormularzaPodziekowan(opcje_, email);
        // Null when the page calls while Pokaz is not running; then only the address is stored.
        if (OknoPodziekowania)
            OknoPodziekowania->close();
    }
    return ProgID;
}

void TfrmPodziekowanieNaKoniecShow::PokazStrone(OpcjeProgramu& opcje, RunState& stan, HttpClient& http,
                                               const QUrl& adres)
{
    // A window without an owner, on the stack, destroyed when this returns.
    TfrmPodziekowanieNaKoniecShow okno(opcje, stan, http);
    // Hidden when the options say the window closes by e-mail.
    okno.btnZamknij->setVisible(!stan.global_opcjeLojalki_zamknijEmailem);
    if (okno.Nawiguj(adres))
        okno.Pokaz();
}

// --- link window --------------------------------------------------------------

TfrmLinkShow::TfrmLinkShow(const OpcjeProgramu& opcje, HttpClient& http, QWidget* owner)
    : TwzShow(owner), opcje_(opcje), http_(http)
{
    setObjectName(QStringLiteral("frmLinkShow"));
    setWindowTitle(QStringLiteral("Komunikat"));
    resize(777, 557);
    WebBrowser = BrowserHost::fillArea(pnlZawartosc, QStringLiteral("WebBrowser"));
    btnZamknij->move(width() - 4 - btnZamknij->width() - 12, 8);
}

QUrl TfrmLinkShow::AdresZRokiem(const QString& link)
{
    QUrl adres(link.trimmed(), QUrl::StrictMode);
    QUrlQuery zapytanie(adres);
    zapytanie.addQueryItem(QStringLiteral("rok"), QString::number(RokPodatkowy));
    adres.setQuery(zapytanie);
    return adres;
}

// Link must be set first, as PokazLink does.
bool TfrmLinkShow::FormShow() { return PokazStroneProducenta(*WebBrowser, http_, opcje_, AdresZRokiem(Link)); }

void TfrmLinkShow::PokazLink(const OpcjeProgramu& opcje, HttpClient& http, const QString& ALink)
{
    TfrmLinkShow okno(opcje, http);
    okno.Link = ALink;
    // Shown modally only when the page loaded in this window.
    if (okno.FormShow())
        okno.ShowModal();
}

} // namespace davevo
