/*
 * Tests BrowserHost, a text view that shows local help pages, fetched web pages and plain notices,
 * and decides what each followed link does. The Host fixture writes two linked pages into a
 * temporary help folder and one page outside it. It then installs a handler that records the
 * argument of each davevo: link, accepted only from pages that the pagesInFolder predicate
 * approves. Links with http or https go to the fake URL opener of FakeServices, while other
 * schemes and files outside the folder are dropped and the shown page stays. Web pages come
 * through FakeHttpClient with a reply size cap and charset decoding, and pictures are fetched only
 * from the page's own origin.
 */
#include "forms/browser_host.h"

#include "platform/net/fake_http_client.h"
#include "platform/text/code_page.h"
#include "tests/forms/key_helpers.h"
#include "tests/support/fake_services.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// ASSERT_TRUE in a void helper returns only from this helper on failure, so the calling test
// carries on; the QFile is flushed and closed when it leaves scope.
void zapiszPlik(const QString& sciezka, const QByteArray& tresc)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
}

// A host over a folder "help" with two pages, trusting the pages of that
// folder; the arguments of the page's calls are recorded.
struct Host {
    // Members are built in declaration order, so services exist before host is constructed, and
    // help can be initialised from dir only because dir is declared above it.
    test::FakeServices services;
    QTemporaryDir dir;
    QString help = dir.filePath(QStringLiteral("help"));
    BrowserHost host;
    QStringList calls;

    Host()
    {
        QDir(dir.path()).mkdir(QStringLiteral("help"));
        // a.htm holds an anchor named par=1 and a relative link to b.htm at that same anchor,
        // which the click test follows.
        zapiszPlik(help + QStringLiteral("/a.htm"),
                   "<html><body><p>Strona A</p><p><a name=\"par=1\"></a>Akapit</p>"
                   "<a href=\"b.htm#par=1\">do B</a></body></html>");
        zapiszPlik(help + QStringLiteral("/b.htm"), "<html><body><p>Strona B</p></body></html>");
        zapiszPlik(dir.filePath(QStringLiteral("poza.htm")), "<html><body>poza</body></html>");
        // The first argument receives the decoded argument of each page call; the second is the
        // predicate deciding from which shown pages such calls are accepted.
        host.setExternal([this](const QString& argument) { calls << argument; }, BrowserHost::pagesInFolder(help));
        // A fixed size gives the view a layout, so the click test can find the link's on-screen
        // rectangle.
        host.resize(400, 300);
    }
};

} // namespace

TEST(BrowserHost, PrivateLinksCallTheWindowOnlyFromTrustedPages)
{
    Host h;
    ASSERT_TRUE(h.host.showLocalPage(h.help + QStringLiteral("/a.htm")));
    // The argument is the text after the method name, percent-decoded: %20 gives a space, %2B a
    // plus, and a literal plus stays a plus, so a%2Bb+c becomes a+b+c; the ShowURL link adds
    // nothing to calls.
    h.host.followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja%20Pomocy.%20123%20")));
    h.host.followLink(QUrl(QStringLiteral("davevo:GetPrecis?a%2Bb+c")));
    h.host.followLink(QUrl(QStringLiteral("davevo:ShowURL?x")));
    EXPECT_EQ(h.calls, (QStringList{QStringLiteral("Fundacja Pomocy. 123 "), QStringLiteral("a+b+c")}));

    // The same link on a page from elsewhere, and on a notice, does nothing.
    ASSERT_TRUE(h.host.showLocalPage(h.dir.filePath(QStringLiteral("poza.htm"))));
    h.host.followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja.123")));
    h.host.showText(QStringLiteral("<p>Brak strony</p>"));
    // showText displays a notice with no page address, so page() is empty and the following
    // davevo: link has no page it could be accepted from.
    EXPECT_TRUE(h.host.page().isEmpty());
    h.host.followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja.123")));
    EXPECT_EQ(h.calls.size(), 2);

    // A host without a handler (the plain container) ignores the calls.
    BrowserHost plain;
    plain.showLocalPage(h.help + QStringLiteral("/a.htm"));
    plain.followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja.123")));
    EXPECT_EQ(h.calls.size(), 2);
}

TEST(BrowserHost, WebLinksGoToTheSystemBrowserOtherSchemesDoNothing)
{
    Host h;
    ASSERT_TRUE(h.host.showLocalPage(h.help + QStringLiteral("/a.htm")));
    const QUrl strona = h.host.page();
    // Each of these schemes is neither web nor davevo: and must leave both opened lists empty and
    // the shown page unchanged.
    const char* nic[] = {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.pl", "ftp://example.pl/x",
                         "data:text/html,<b>x</b>"};
    for (const char* link : nic)
        h.host.followLink(QUrl(QString::fromLatin1(link)));
    // A page file outside the folder is not followed either.
    h.host.followLink(QUrl::fromLocalFile(h.dir.filePath(QStringLiteral("poza.htm"))));
    EXPECT_TRUE(h.services.urls.opened.empty());
    EXPECT_TRUE(h.services.urls.openedFiles.empty());
    EXPECT_EQ(h.host.page(), strona);

    // Both http and https open in the system browser in call order, with their query kept, and the
    // shown page does not change.
    h.host.followLink(QUrl(QStringLiteral("http://example.pl/a?b=1")));
    h.host.followLink(QUrl(QStringLiteral("https://example.pl/nowe-okno")));
    ASSERT_EQ(h.services.urls.opened.size(), 2u);
    EXPECT_EQ(h.services.urls.opened[0], QUrl(QStringLiteral("http://example.pl/a?b=1")));
    EXPECT_EQ(h.services.urls.opened[1], QUrl(QStringLiteral("https://example.pl/nowe-okno")));
    EXPECT_EQ(h.host.page(), strona);
}

TEST(BrowserHost, AClickedLinkToAnotherPageOfTheFolderShowsItAtItsAnchor)
{
    Host h;
    // The host is shown so its viewport has real geometry and can take the synthetic mouse click.
    h.host.show();
    ASSERT_TRUE(h.host.showLocalPage(h.help + QStringLiteral("/a.htm")));
    QTextCursor c = h.host.document()->find(QStringLiteral("do B"));
    ASSERT_FALSE(c.isNull());
    // Moving the cursor one character into the link text makes cursorRect point inside the link
    // rather than at its left edge.
    c.setPosition(c.selectionStart() + 1);
    test::kliknij(h.host.viewport(), h.host.cursorRect(c).center());
    // The expected address is the absolute file URL of b.htm with the fragment par=1, so the page
    // is shown at that anchor.
    EXPECT_EQ(h.host.page(), QUrl::fromLocalFile(QFileInfo(h.help + QStringLiteral("/b.htm")).absoluteFilePath())
                                 .resolved(QUrl(QStringLiteral("#par=1"))));
    EXPECT_TRUE(h.host.toPlainText().contains(QStringLiteral("Strona B")));
    // A missing file returns false and keeps the text of the page shown before.
    EXPECT_FALSE(h.host.showLocalPage(h.help + QStringLiteral("/brak.htm")));
    EXPECT_TRUE(h.host.toPlainText().contains(QStringLiteral("Strona B")));
}

TEST(BrowserHost, AWebPageIsFetchedBoundedWithPicturesOnlyFromItsOwnServer)
{
    test::FakeServices services;
    FakeHttpClient http;
    // The body has one byte outside ASCII that reads right only when decoded as the windows-1250
    // named in the header; of its three pictures only the relative one is on the page's own
    // server.
    HttpReply strona = FakeHttpClient::okReply(
        "<html><body><p>Dzi\xea" "kujemy</p><img src=\"/obrazki/a.png\"><img src=\"https://obcy.pl/b.png\">"
        "<img src=\"file:///etc/hosts\"><a href=\"/dalej\">dalej</a></body></html>");
    strona.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=windows-1250")));
    http.repliesByPath.insert(QStringLiteral("/podziekowanie"), strona);
    QImage obrazek(4, 4, QImage::Format_RGB32);
    obrazek.fill(Qt::red);
    QByteArray png;
    {
        QBuffer bufor(&png);
        bufor.open(QIODevice::WriteOnly);
        obrazek.save(&bufor, "PNG");
    }
    // Only the relative picture gets a reply, a PNG made from a 4x4 red image.
    http.repliesByPath.insert(QStringLiteral("/obrazki/a.png"), FakeHttpClient::okReply(png));

    BrowserHost host;
    host.resize(400, 300);
    const QUrl adres(QStringLiteral("https://strona.example.pl/podziekowanie?rok=2025"));
    ASSERT_TRUE(host.showWebPage(http, adres));
    // Pictures load during layout, so the request list is read only after grab() has rendered the
    // page.
    host.grab(); // lays the page out, which loads its pictures
    EXPECT_EQ(host.page(), adres);
    EXPECT_TRUE(host.toPlainText().contains(QStringLiteral("Dziękujemy")));
    QStringList pobrane;
    // Every request, page and picture alike, carries the MaxPageBytes cap, and just two are made:
    // the page and its same-server picture.
    for (const HttpRequest& r : http.requests) {
        pobrane << r.url.toString();
        EXPECT_EQ(r.maxReplyBytes, BrowserHost::MaxPageBytes);
    }
    EXPECT_EQ(pobrane, (QStringList{adres.toString(), QStringLiteral("https://strona.example.pl/obrazki/a.png")}));

    // A relative link of the web page opens in the system browser.
    host.followLink(QUrl(QStringLiteral("/dalej")));
    ASSERT_EQ(services.urls.opened.size(), 1u);
    EXPECT_EQ(services.urls.opened[0], QUrl(QStringLiteral("https://strona.example.pl/dalej")));

    // Failed fetches, other kinds of reply and other schemes show nothing.
    HttpReply pdf = FakeHttpClient::okReply("%PDF-1.4");
    pdf.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/pdf")));
    http.repliesByPath.insert(QStringLiteral("/plik"), pdf);
    http.repliesByPath.insert(QStringLiteral("/brak"), FakeHttpClient::okReply("nie ma", 404));
    for (const char* zly : {"https://strona.example.pl/plik", "https://strona.example.pl/brak",
                            "https://strona.example.pl/cisza", "file:///etc/hosts"})
        EXPECT_FALSE(host.showWebPage(http, QUrl(QString::fromLatin1(zly)))) << zly;
    EXPECT_EQ(host.page(), adres);
}

TEST(BrowserHost, PagesAreDecodedByTheirDeclaredCharset)
{
    // The cases name the charset in the header only, in a meta charset tag, in a meta http-equiv
    // tag with an empty header, and nowhere at all with UTF-8 bytes; endsWith is used because the
    // meta tags stay in the decoded text.
    const QString tekst = QStringLiteral("Zażółć gęślą jaźń");
    struct Case {
        QByteArray body;
        QByteArray contentType;
    } cases[] = {
        {encode(tekst, CodePage::Windows1250), "text/html; charset=Windows-1250"},
        {"<meta charset=\"iso-8859-2\">" + encode(tekst, CodePage::Iso8859_2), "text/html"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">" + tekst.toUtf8(), ""},
        {tekst.toUtf8(), "text/html"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(BrowserHost::decodePage(c.body, c.contentType).endsWith(tekst)) << c.contentType.constData();
}

TEST(BrowserHost, OriginsCompareSchemeHostAndPort)
{
    const QUrl strona(QStringLiteral("https://Strona.example.pl/x"));
    // The predicate accepts a URL only when scheme, host (case-insensitively) and port match; an
    // explicit 443 equals the https default, while another scheme, another port, a longer host, a
    // file URL and an empty URL are refused.
    const auto ufaj = BrowserHost::pagesOfOrigin(QUrl(QStringLiteral("https://strona.example.pl")));
    EXPECT_TRUE(ufaj(strona));
    EXPECT_TRUE(ufaj(QUrl(QStringLiteral("https://strona.example.pl:443/podziekowanie?a=1"))));
    for (const char* obca : {"http://strona.example.pl/x", "https://strona.example.pl:8443/x",
                             "https://strona.example.pl.zly.pl/x", "file:///strona.example.pl/x", ""})
        EXPECT_FALSE(ufaj(QUrl(QString::fromLatin1(obca)))) << obca;
}
