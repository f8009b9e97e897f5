/*
 * Tests for the message notifier, covering the server query, the decision to show a message, the
 * window that displays the message page and the encrypted counters file. The Serwer fixture
 * combines a loopback HTTP server that serves both the message-server reply and the page, a
 * temporary program folder for the counters, and a CurlHttpClient with short waits. A run first
 * calls TfrmMain::pokazNiepokazInformacje and builds and shows the window only if that returns
 * true. The last test starts the built program as a separate process, reading an encrypted options
 * file.
 */
#include "notifier/frm_main.h"

#include "data/wersja_pliku.h"
#include "data/zaszyfrowane_ini.h"
#include "forms/browser_host.h"
#include "platform/ini/ini_document.h"
#include "platform/net/http_client.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The message server's reply is served at this path, and the request test checks that the client
// asks for it.
const QByteArray SciezkaKomunikatow = "/duriv/odzysk-system.php";

// The page carries a picture from the same server and three links with https, file and javascript
// schemes; the tests expect only the https link to open.
const QByteArray StronaKomunikatu =
    "<html><head><meta charset=\"utf-8\"></head><body><h1>Nowo\xc5\x9b\xc4\x87 w programie</h1>"
    "<p><img src=\"/obrazek.png\" width=\"10\" height=\"10\"></p>"
    "<p><a href=\"https://www.example.pl/promocja\">Zobacz</a> "
    "<a href=\"file:///etc/passwd\">Plik</a> <a href=\"javascript:alert(1)\">Skrypt</a></p></body></html>";

// For example, odpowiedz(7, "2026-02-01") gives
// showMessage#1|messageUrl#/komunikat|messageNumber#7|messageDate#2026-02-01; a path address is
// later rewritten by odpowiadaj.
QByteArray odpowiedz(int numer, const QByteArray& data, const QByteArray& adres = "/komunikat")
{
    return "showMessage#1|messageUrl#" + adres + "|messageNumber#" + QByteArray::number(numer) + "|messageDate#" + data;
}

// The message server and its page on one loopback server, a program folder
// for the counters, and a client with short waits.
struct Serwer {
    test::FakeServices services;
    test::TempProgramFolder folder;
    test::LoopbackHttpServer serwer;
    std::unique_ptr<CurlHttpClient> http;

    Serwer()
    {
        HttpClientOptions o;
        o.connectTimeoutMs = 3000;
        o.timeoutMs = 10000;
        // Short waits of 3 s to connect and 10 s in total keep a test against an unreachable
        // server from hanging long.
        http = std::make_unique<CurlHttpClient>(o);
        serwer.reply("/komunikat", 200, StronaKomunikatu, {{"Content-Type", "text/html; charset=utf-8"}});
        serwer.reply("/obrazek.png", 200, obrazek(), {{"Content-Type", "image/png"}});
    }

    // A real 10×10 PNG is generated so the page's image request gets valid image data.
    static QByteArray obrazek()
    {
        QImage obraz(10, 10, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        obraz.save(&bufor, "PNG");
        return bufor.data();
    }

    // Replaces a message page address given as a path by the server's own.
    void odpowiadaj(QByteArray tekst)
    {
        tekst.replace("messageUrl#/", "messageUrl#" + serwer.url(QStringLiteral("/")).toString().toUtf8());
        serwer.reply(SciezkaKomunikatow, 200, tekst);
    }

    // A fresh object for each run means counter state can only carry over through the file on
    // disk.
    Projektowe projektowe() { return Projektowe(*http, serwer.url(QStringLiteral("/")).toString(), liczniki()); }
    QString liczniki() const { return folder.file(QStringLiteral("davevomsg.ini")); }

    // The counters file as plain INI text ("" when there is none).
    IniDocument licznikiJawne() const
    {
        QFile plik(liczniki());
        // The counters file is stored encrypted and decrypted before parsing; a missing or
        // unreadable file yields an empty document.
        return plik.open(QIODevice::ReadOnly) ? IniDocument::fromText(OdszyfrujTekstIni(plik.readAll())) : IniDocument();
    }
    QString licznik(const QString& sekcja, const QString& klucz) const
    {
        // The <brak> marker separates a missing key from any value actually stored.
        return licznikiJawne().value(sekcja, klucz).value_or(QStringLiteral("<brak>"));
    }

    // One run of the program: the decision, then the window when it shows
    // (the page's text is returned in shown, "" when no window).
    struct Przebieg {
        bool pokazane = false;
        QString tekst;
        bool zakonczone = false;
    };
    // If the decision is no, the run returns with pokazane false and no window; otherwise
    // czyZakonczyc is read after the callback, so link clicks inside it can affect the result.
    Przebieg uruchom(const std::function<void(TfrmMain&)>& wOknie = {})
    {
        Przebieg wynik;
        Projektowe p = projektowe();
        if (!TfrmMain::pokazNiepokazInformacje(p))
            return wynik;
        TfrmMain okno(p);
        okno.show();
        wynik.pokazane = true;
        wynik.tekst = okno.wbInfo->toPlainText();
        if (wOknie)
            wOknie(okno);
        wynik.zakonczone = okno.czyZakonczyc();
        return wynik;
    }
};

const QString Uruchom = QStringLiteral("komunikaty_uruchom");
const QString Klik = QStringLiteral("komunikaty_klik");

} // namespace

TEST(Komunikator, AMessageShowsOncePerDateAndThreeTimesInAll)
{
    Serwer s;
    struct Krok {
        int numer;
        const char* data;
        bool pokazane;
    } kroki[] = {{7, "2026-02-01", true},  {7, "2026-02-01", false}, {7, "2026-02-02", true},
                 {7, "2026-02-03", true},  {7, "2026-02-04", false}, {8, "2026-02-04", true}};
    int i = 0;
    for (const Krok& k : kroki) {
        s.odpowiadaj(odpowiedz(k.numer, k.data));
        const Serwer::Przebieg przebieg = s.uruchom();
        EXPECT_EQ(przebieg.pokazane, k.pokazane) << "step " << i;
        if (k.pokazane) {
            EXPECT_TRUE(przebieg.tekst.contains(QStringLiteral("Nowość w programie"))) << przebieg.tekst.toStdString();
            EXPECT_FALSE(przebieg.zakonczone);
        }
        // The first show writes a total key and a per-day key, both 1, and only in the run
        // section.
        if (i == 0) {
            // The first show on empty counters.
            EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("7")), QStringLiteral("1"));
            EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("7_2026-02-01")), QStringLiteral("1"));
            EXPECT_EQ(s.licznikiJawne().sections(), QStringList{Uruchom});
        }
        ++i;
    }
    EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("7")), QStringLiteral("3"));
    // The refused fourth date leaves no per-day key behind.
    EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("7_2026-02-04")), QStringLiteral("<brak>"));
    EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("8_2026-02-04")), QStringLiteral("1"));
    // The page's picture came from its own server.
    bool obrazek = false;
    // The image request reaching the loopback server shows the window loaded the page's resources.
    for (const auto& r : s.serwer.requests())
        obrazek = obrazek || r.path == "/obrazek.png";
    EXPECT_TRUE(obrazek);
}

TEST(Komunikator, AFollowedLinkOpensInTheBrowserAndEndsTheMessageForGood)
{
    Serwer s;
    s.odpowiadaj(odpowiedz(7, "2026-02-01"));
    // The file and javascript links must open nothing and leave the click counter absent; only the
    // https link goes to the URL service and counts a click.
    const Serwer::Przebieg pierwszy = s.uruchom([&s](TfrmMain& okno) {
        // Links of other schemes do nothing and count nothing.
        okno.wbInfo->followLink(QUrl(QStringLiteral("file:///etc/passwd")));
        okno.wbInfo->followLink(QUrl(QStringLiteral("javascript:alert(1)")));
        EXPECT_EQ(s.licznik(Klik, QStringLiteral("7")), QStringLiteral("<brak>"));
        EXPECT_TRUE(s.services.urls.opened.empty());
        okno.wbInfo->followLink(QUrl(QStringLiteral("https://www.example.pl/promocja")));
    });
    ASSERT_TRUE(pierwszy.pokazane);
    ASSERT_EQ(s.services.urls.opened.size(), 1u);
    EXPECT_EQ(s.services.urls.opened[0], QUrl(QStringLiteral("https://www.example.pl/promocja")));
    EXPECT_EQ(s.licznik(Klik, QStringLiteral("7")), QStringLiteral("1"));

    // Once clicked, message 7 stays hidden even on a new date, while a different number still
    // shows.
    s.odpowiadaj(odpowiedz(7, "2026-02-09"));
    EXPECT_FALSE(s.uruchom().pokazane);
    s.odpowiadaj(odpowiedz(8, "2026-02-09"));
    EXPECT_TRUE(s.uruchom().pokazane);
}

TEST(Komunikator, RepliesThatNameNoUsableMessageShowNothingAndTouchNoCounter)
{
    struct Przypadek {
        const char* opis;
        QByteArray tekst;
    } przypadki[] = {
        {"number -1", odpowiedz(-1, "2026-02-01")},
        {"empty date", odpowiedz(7, "")},
        {"blank date", odpowiedz(7, "  ")},
        {"no date", "showMessage#1|messageUrl#/komunikat|messageNumber#7"},
        {"bare showMessage", "showMessage"},
        {"an item without #", odpowiedz(7, "2026-02-01") + "|cosTam"},
        {"showMessage 0", "showMessage#0|messageUrl#/komunikat|messageNumber#7|messageDate#2026-02-01"},
        {"number not numeric", odpowiedz(7, "2026-02-01").replace("Number#7", "Number#7a")},
        {"no address", "showMessage#1|messageNumber#7|messageDate#2026-02-01"},
        {"file address", odpowiedz(7, "2026-02-01", "file:///etc/passwd")},
        {"script address", odpowiedz(7, "2026-02-01", "javascript:alert(1)")},
        {"empty reply", ""},
    };
    // Each case uses a fresh fixture, so an absent counters file proves that this reply alone
    // created nothing.
    for (const Przypadek& p : przypadki) {
        Serwer s;
        s.odpowiadaj(p.tekst);
        EXPECT_FALSE(s.uruchom().pokazane) << p.opis;
        EXPECT_FALSE(QFile::exists(s.liczniki())) << p.opis;
    }
    // A well-formed reply that comes with an error status, and no server at all.
    Serwer s;
    s.serwer.reply(SciezkaKomunikatow, 500, odpowiedz(7, "2026-02-01"));
    Projektowe p = s.projektowe();
    QString tekst;
    // With status 500 but a well-formed body, the query still reports success.
    EXPECT_TRUE(p.zapytajSerwerKomunikatow(tekst));
    // An empty server address means no show, and the query itself reports failure.
    Projektowe bezSerwera(*s.http, QString(), s.liczniki());
    EXPECT_FALSE(TfrmMain::pokazNiepokazInformacje(bezSerwera));
    EXPECT_FALSE(bezSerwera.zapytajSerwerKomunikatow(tekst));

    // A server that is gone, and one whose reply runs past any message line.
    QString adresZamkniety;
    {
        // The server is destroyed at the end of this block, leaving an address with nothing
        // listening.
        test::LoopbackHttpServer zamkniety;
        adresZamkniety = zamkniety.url(QStringLiteral("/")).toString();
    }
    Projektowe nieosiagalny(*s.http, adresZamkniety, s.liczniki());
    EXPECT_FALSE(TfrmMain::pokazNiepokazInformacje(nieosiagalny));
    // A reply padded with 64 KiB is rejected as a whole: no show, the number stays -1 and no
    // counters file appears.
    s.serwer.reply(SciezkaKomunikatow, 200, odpowiedz(7, "2026-02-01") + "|x#" + QByteArray(64 * 1024, 'x'));
    Projektowe zaDuzo = s.projektowe();
    EXPECT_FALSE(TfrmMain::pokazNiepokazInformacje(zaDuzo));
    EXPECT_EQ(zaDuzo.komunikatNumer, -1);
    EXPECT_FALSE(QFile::exists(s.liczniki()));
}

TEST(Komunikator, TheRequestCarriesVersionKindAndYearEncoded)
{
    Serwer s;
    s.odpowiadaj("showMessage#0");
    Projektowe p = s.projektowe();
    p.pobierzInformacjeOKomunikacie();
    const auto zapytania = s.serwer.requests();
    ASSERT_EQ(zapytania.size(), 1u);
    EXPECT_EQ(zapytania[0].method, "GET");
    EXPECT_EQ(zapytania[0].path, SciezkaKomunikatow);
    // The query carries the executable's four-part version, the kind davevomsg and the tax year
    // 2025.
    EXPECT_EQ(zapytania[0].query, "wer=" + WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d")).toLatin1() +
                                      "&rodz=davevomsg&rok_podatkowy=2025");
    // Values are encoded, never inserted as they stand.
    p.wersja = QStringLiteral("1.0&rodz=x");
    p.pobierzInformacjeOKomunikacie();
    EXPECT_EQ(s.serwer.requests().back().query, "wer=1.0%26rodz%3Dx&rodz=davevomsg&rok_podatkowy=2025");
}

TEST(Komunikator, ADateThatWouldBreakTheCountersFileBecomesAHarmlessKey)
{
    struct Przypadek {
        QString data;
        QString klucz;
    } przypadki[] = {{QStringLiteral("2026-02-01"), QStringLiteral("7_2026-02-01")},
                     {QStringLiteral("a]b=c;d"), QStringLiteral("7_a_b_c_d")},
                     {QStringLiteral("x\r\n[komunikaty_klik]\r\n7=1"), QStringLiteral("7_x__[komunikaty_klik___7_1")},
                     {QStringLiteral(" 2026\t "), QStringLiteral("7_2026_")}};
    for (const Przypadek& p : przypadki) {
        Serwer s;
        Projektowe projektowe = s.projektowe();
        projektowe.komunikatData = p.data;
        EXPECT_EQ(projektowe.kluczDnia(7), p.klucz);
    }
    // Through a whole run: the file stays readable, holds no click, and the
    // same date is recognised on the next run.
    Serwer s;
    // The date tries to inject a click section, but its key stays inside the run section, and the
    // second run matches the same key and shows nothing.
    s.odpowiadaj(odpowiedz(7, "1]\r\n[komunikaty_klik]\r\n7=1"));
    ASSERT_TRUE(s.uruchom().pokazane);
    const IniDocument liczniki = s.licznikiJawne();
    EXPECT_EQ(liczniki.sections(), QStringList{Uruchom});
    EXPECT_EQ(liczniki.keys(Uruchom), (QStringList{QStringLiteral("7"), QStringLiteral("7_1___[komunikaty_klik___7_1")}));
    EXPECT_FALSE(s.uruchom().pokazane);
}

TEST(Komunikator, APageThatCannotBeFetchedEndsTheProgramButCountsTheShow)
{
    Serwer s;
    // The page path does not exist: the window still counts as shown and is counted, but asks to
    // end the program.
    s.odpowiadaj(odpowiedz(7, "2026-02-01", "/brak-strony"));
    const Serwer::Przebieg przebieg = s.uruchom();
    ASSERT_TRUE(przebieg.pokazane);
    EXPECT_TRUE(przebieg.zakonczone);
    EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("7_2026-02-01")), QStringLiteral("1"));
}

TEST(Komunikator, CountersThatCannotBeReadOrWrittenEndTheProgramQuietly)
{
    Serwer s;
    s.odpowiadaj(odpowiedz(7, "2026-02-01"));
    // A folder where the counters file should be.
    ASSERT_TRUE(QDir(s.folder.path()).mkdir(QStringLiteral("davevomsg.ini")));
    Projektowe p = s.projektowe();
    EXPECT_FALSE(TfrmMain::pokazNiepokazInformacje(p));

    // Readable at the decision, unwritable when the show is counted.
    Serwer t;
    t.odpowiadaj(odpowiedz(7, "2026-02-01"));
    Projektowe q = t.projektowe();
    ASSERT_TRUE(TfrmMain::pokazNiepokazInformacje(q));
    // The directory appears only after the decision, so counting the show fails inside show() and
    // the window asks to end.
    ASSERT_TRUE(QDir(t.folder.path()).mkdir(QStringLiteral("davevomsg.ini")));
    TfrmMain okno(q);
    okno.show();
    EXPECT_TRUE(okno.czyZakonczyc());
}

namespace {

// The process gets 60 s; a timeout or an abnormal exit both give -1.
int uruchomProgram(const QString& folder, const QStringList& dodatkowe = {})
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(QStringLiteral(DAVEVO_BINARY_DIR) + QStringLiteral("/bin/davevomsg"),
                 QStringList{QStringLiteral("--program-dir"), folder} + dodatkowe);
    if (!proces.waitForFinished(60000)) {
        proces.kill();
        return -1;
    }
    return proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
}

void zapiszOpcje(const QString& folder, const QString& tekst)
{
    QFile plik(folder + QStringLiteral("/opcje.ini"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The program expects the options file encrypted, so it is written that way.
    plik.write(ZaszyfrujTekstIni(tekst));
}

} // namespace

TEST(Komunikator, TheProgramAsksTheServerNamedInTheOptionsAndEndsWithoutAMessage)
{
    // No server configured: no request, no window, an ordinary end.
    Serwer s;
    // Without an options file the program makes no request and exits with 0.
    EXPECT_EQ(uruchomProgram(s.folder.path()), 0);
    EXPECT_TRUE(s.serwer.requests().empty());

    zapiszOpcje(s.folder.path(), QStringLiteral("[opcje]\r\nhostKomunikacja=") + s.serwer.url(QStringLiteral("/")).toString() +
                                     QStringLiteral("\r\n"));
    const QByteArray opcje = [&] {
        QFile f(s.folder.file(QStringLiteral("opcje.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // showMessage#0 makes exactly one request but opens no window.
    s.odpowiadaj("showMessage#0");
    EXPECT_EQ(uruchomProgram(s.folder.path()), 0);
    ASSERT_EQ(s.serwer.requests().size(), 1u);
    EXPECT_EQ(s.serwer.requests()[0].path, SciezkaKomunikatow);

    // A message: the window shows it (ended right after start here) and counts it.
    s.odpowiadaj(odpowiedz(7, "2026-02-01"));
    // --quit-after-start closes the window right after it opens, and the show is still recorded in
    // the counters.
    EXPECT_EQ(uruchomProgram(s.folder.path(), {QStringLiteral("--quit-after-start")}), 0);
    EXPECT_EQ(s.licznik(Uruchom, QStringLiteral("7_2026-02-01")), QStringLiteral("1"));
    // The options file is only read.
    QFile f(s.folder.file(QStringLiteral("opcje.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The options file's bytes must be unchanged after the runs.
    EXPECT_EQ(f.readAll(), opcje);
}
