/*
 * Tests the thank-you window and the link window against a loopback HTTPS server that plays the
 * maker's site. Strona sets up that server with generated test certificates, a client that trusts
 * their authority, and options that name the server as the maker's host. The faked modal runner
 * calls a handler instead of running the dialog. Each handler shows the window, acts on it as a
 * user would, and records the outcome in Przebieg. The cases check when an address from a page
 * link is saved to the options and to an encrypted podz.ini, when closing is cancelled, and when a
 * page goes to the system browser instead.
 */
#include "shell/frm_podziekowanie.h"

#include "data/zaszyfrowane_ini.h"
#include "platform/net/http_client.h"
#include "shell/frm_glowna.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The page has a link of the same shape the cases follow. Its address is percent-encoded and
// padded with spaces, and when saved it is expected trimmed.
const QByteArray StronaPodziekowania =
    "<html><head><meta charset=\"utf-8\"></head><body><h1>Dzi\xc4\x99kujemy!</h1>"
    "<a href=\"davevo:GetPrecis?OK%3A%20a%40b.pl%20\">Zapisz</a></body></html>";

// The maker's site on a loopback HTTPS server, the options naming it, and a
// client that trusts the server's test authority.
struct Strona {
    test::FakeServices services;
    test::TempProgramFolder folder;
    test::TestCertificates certyfikaty = test::TestCertificates::generate();
    test::LoopbackHttpServer serwer{certyfikaty};
    // Holds the CA file and is declared before the client, so members are destroyed in reverse
    // order and the client goes before this directory is removed.
    QTemporaryDir ca;
    std::unique_ptr<CurlHttpClient> http;
    OpcjeProgramu opcje;
    RunState stan;

    Strona()
    {
        HttpClientOptions o;
        o.caFile = certyfikaty.writeCaFile(ca.path());
        // Short timeouts keep a stalled loopback exchange from hanging the test.
        o.connectTimeoutMs = 3000;
        o.timeoutMs = 10000;
        http = std::make_unique<CurlHttpClient>(o);
        // The server root becomes the maker's host. Pages under it open in the window, and a page
        // on another server goes to the system browser (third test).
        opcje.opcje_hostStronaProducenta = serwer.url(QStringLiteral("/")).toString();
        serwer.reply("/podziekowanie", 200, StronaPodziekowania, {{"Content-Type", "text/html; charset=utf-8"}});
    }

    QUrl adres(const QString& sciezka) const { return serwer.url(sciezka); }

    // Returns a marker when podz.ini is absent, so "nothing saved" can be compared as plain text.
    QString zapisanyEmail() const
    {
        QFile plik(folder.file(QStringLiteral("podz.ini")));
        if (!plik.open(QIODevice::ReadOnly))
            return QStringLiteral("<brak pliku>");
        return OdszyfrujTekstIni(plik.readAll());
    }
};

// While the scripted modal runner "shows" the thank-you window: it is
// really shown, the page's link is followed, and the outcome recorded.
struct Przebieg {
    bool pokazane = false;
    // Whether the dialog was still visible after the link or label was acted on. False means the
    // window ended itself.
    bool otwarteNaKoniec = false;
    bool wskaznikUstawiony = false;
    bool przyciskZamknij = false;
};

} // namespace

TEST(TfrmPodziekowanieNaKoniecShow, TheMakersPageHandsOverTheAddressOnlyAsOkWithOneColon)
{
    struct Case {
        const char* argument;
        bool zapisane;
    } cases[] = {{"OK:%20a%40b.pl%20", true}, {"OK:a:b", false}, {"XX:a", false}, {"OK", false},
                 {"OK:a%40b.pl%0A[opcje]", false}};
    for (const Case& c : cases) {
        Strona s;
        Przebieg przebieg;
        s.services.modal.handlers.insert(QStringLiteral("frmPodziekowanieNaKoniecShow"), [&](QDialog& d) {
            auto& okno = static_cast<TfrmPodziekowanieNaKoniecShow&>(d);
            d.show();
            przebieg.pokazane = okno.wbPodziekowanie->isVisible() &&
                                okno.wbPodziekowanie->toPlainText().contains(QStringLiteral("Dziękujemy!"));
            przebieg.wskaznikUstawiony = OknoPodziekowania == &okno;
            okno.wbPodziekowanie->followLink(
                QUrl(QStringLiteral("davevo:GetPrecis?") + QString::fromLatin1(c.argument)));
            // A saved address closes the window, and a refused one leaves it open.
            przebieg.otwarteNaKoniec = d.isVisible();
            d.hide();
            return 0;
        });
        TfrmPodziekowanieNaKoniecShow::PokazStrone(s.opcje, s.stan, *s.http, s.adres(QStringLiteral("/podziekowanie")));
        EXPECT_TRUE(przebieg.pokazane) << c.argument;
        EXPECT_TRUE(przebieg.wskaznikUstawiony);
        EXPECT_EQ(OknoPodziekowania, nullptr);
        EXPECT_EQ(przebieg.otwarteNaKoniec, !c.zapisane) << c.argument;
        if (c.zapisane) {
            EXPECT_EQ(s.opcje.opcje_emailFormularzaPodziekowan, QStringLiteral("a@b.pl"));
            EXPECT_TRUE(s.zapisanyEmail().contains(QStringLiteral("emailFormularzaPodziekowan=a@b.pl")));
        } else {
            EXPECT_TRUE(s.opcje.opcje_emailFormularzaPodziekowan.isEmpty()) << c.argument;
            EXPECT_EQ(s.zapisanyEmail(), QStringLiteral("<brak pliku>")) << c.argument;
        }
        // No case hands anything to the system browser.
        EXPECT_TRUE(s.services.urls.opened.empty());
    }
}

TEST(TfrmPodziekowanieNaKoniecShow, BackToTheProgramCancelsTheClosingAndEndsTheWindow)
{
    Strona s;
    s.stan.global_opcjeLojalki_zamknijEmailem = true;
    Przebieg przebieg;
    s.services.modal.handlers.insert(QStringLiteral("frmPodziekowanieNaKoniecShow"), [&](QDialog& d) {
        auto& okno = static_cast<TfrmPodziekowanieNaKoniecShow&>(d);
        d.show();
        przebieg.przyciskZamknij = okno.btnZamknij->isVisible();
        EXPECT_EQ(okno.lblWrocKoniec->text(), QStringLiteral("Wróć do programu"));
        // A press and a release sent straight to the label stand in for a click, with no real
        // mouse.
        const QPointF p(5, 5);
        QMouseEvent wcisniecie(QEvent::MouseButtonPress, p, okno.lblWrocKoniec->mapToGlobal(p), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(okno.lblWrocKoniec, &wcisniecie);
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, p, okno.lblWrocKoniec->mapToGlobal(p), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(okno.lblWrocKoniec, &puszczenie);
        przebieg.otwarteNaKoniec = d.isVisible();
        return 0;
    });
    // The flag starts false, so its later true value can only come from the label click.
    EXPECT_FALSE(s.stan.global_czyAnulowacZaykanieProgramuPoPodziekowaniach);
    TfrmPodziekowanieNaKoniecShow::PokazStrone(s.opcje, s.stan, *s.http, s.adres(QStringLiteral("/podziekowanie")));
    EXPECT_TRUE(s.stan.global_czyAnulowacZaykanieProgramuPoPodziekowaniach);
    EXPECT_FALSE(przebieg.otwarteNaKoniec);
    EXPECT_FALSE(przebieg.przyciskZamknij); // the options close it by e-mail only
}

TEST(TfrmPodziekowanieNaKoniecShow, APageElsewhereOrOneThatFailsGoesToTheSystemBrowser)
{
    Strona s;
    // A second server shares the certificates but has its own address, which is not the maker's
    // host.
    test::LoopbackHttpServer obcy{s.certyfikaty};
    obcy.reply("/podziekowanie", 200, StronaPodziekowania, {{"Content-Type", "text/html"}});
    const QUrl obca = obcy.url(QStringLiteral("/podziekowanie"));
    const QUrl brak = s.adres(QStringLiteral("/brak"));
    TfrmPodziekowanieNaKoniecShow::PokazStrone(s.opcje, s.stan, *s.http, obca);
    TfrmPodziekowanieNaKoniecShow::PokazStrone(s.opcje, s.stan, *s.http, brak);
    // The foreign server gets no request and no modal runs. Both addresses go to the browser in
    // call order, the missing page included.
    EXPECT_TRUE(obcy.requests().empty());
    EXPECT_TRUE(s.services.modal.ran.empty());
    ASSERT_EQ(s.services.urls.opened.size(), 2u);
    EXPECT_EQ(s.services.urls.opened[0], obca);
    EXPECT_EQ(s.services.urls.opened[1], brak);

    // A window whose page went elsewhere takes no call from any page.
    TfrmPodziekowanieNaKoniecShow okno(s.opcje, s.stan, *s.http);
    // Nawiguj refuses the foreign address, and after that the window's link saves no address.
    EXPECT_FALSE(okno.Nawiguj(obca));
    okno.wbPodziekowanie->followLink(QUrl(QStringLiteral("davevo:GetPrecis?OK:a@b.pl")));
    EXPECT_TRUE(s.opcje.opcje_emailFormularzaPodziekowan.isEmpty());
}

TEST(TfrmLinkShow, TheLinkCarriesTheTaxYearAndShowsTheMakersPage)
{
    Strona s;
    s.serwer.reply("/blokada", 200, "<html><body><p>Wydruk b\xc4\x99" "dzie dost\xc4\x99pny wkr\xc3\xb3tce.</p></body></html>",
                   {{"Content-Type", "text/html; charset=utf-8"}});
    QString pokazane;
    s.services.modal.handlers.insert(QStringLiteral("frmLinkShow"), [&](QDialog& d) {
        pokazane = static_cast<TfrmLinkShow&>(d).WebBrowser->toPlainText();
        return 0;
    });
    TfrmLinkShow::PokazLink(s.opcje, *s.http, s.adres(QStringLiteral("/blokada?co=wydruk")).toString());
    EXPECT_EQ(pokazane, QStringLiteral("Wydruk będzie dostępny wkrótce."));
    ASSERT_EQ(s.serwer.requests().size(), 1u);
    // The year is appended after the existing query, so the request carries both parameters.
    EXPECT_EQ(s.serwer.requests()[0].target, QByteArray("/blokada?co=wydruk&rok=2025"));

    // Elsewhere: the system browser, with the year too.
    TfrmLinkShow::PokazLink(s.opcje, *s.http, QStringLiteral("https://example.pl/info"));
    // A link off the maker's host goes to the system browser with the year added. The modal count
    // stays at one from the first call.
    ASSERT_EQ(s.services.urls.opened.size(), 1u);
    EXPECT_EQ(s.services.urls.opened[0], QUrl(QStringLiteral("https://example.pl/info?rok=2025")));
    EXPECT_EQ(s.services.modal.ran.size(), 1u);
}
