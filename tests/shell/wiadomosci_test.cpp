// Messages from the maker's server and the notice after an update, on the
// real main window.

#include "shell/wiadomosci.h"

#include "data/parametry_podatkowe.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_aktualizacja.h"
#include "shell/frm_glowna.h"
#include "shell/frm_splash.h"
#include "shell/staty_uzycia.h"
#include "tests/support/fake_services.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// ASSERT_TRUE in a void helper returns only from the helper, so a failed open marks the test
// failed while the caller keeps running.
void zapisz(const QString& sciezka, const QByteArray& tresc) {
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
}

// Sets up a program folder with encrypted options naming the message and statistics hosts. It also
// installs a handler for the message dialog that checks its size and text, records its number and
// whether its checkbox is visible, and answers 0.
struct OknoWiadomosci {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;
    std::unique_ptr<TfrmGlowna> glowna;
    std::vector<std::pair<int, bool>> pokazane; // number, box offered

    explicit OknoWiadomosci(const QString& opcje = QStringLiteral("[opcje]\r\nhostKomunikacja=https://kom.example/\r\n"
                                                                  "hostStatystyki=https://staty.example\r\n")) {
        // The options text is encrypted with ZaszyfrujTekstIni before it is written, as the main
        // window expects to find it.
        zapisz(folder.file(QStringLiteral("opcje.ini")), ZaszyfrujTekstIni(opcje));
        services.modal.handlers[QStringLiteral("frmWiadomosciShow")] = [this](QDialog& d) {
            auto& okno = static_cast<TfrmWiadomosciShow&>(d);
            EXPECT_EQ(okno.size(), QSize(781, 561));
            EXPECT_TRUE(okno.WebBrowser->toPlainText().contains(QStringLiteral("Nowe przepisy")));
            pokazane.push_back({okno.Numer, !okno.cbKomunikat->isHidden()});
            return 0;
        };
    }
    // Builds the main window only on request, so each test can write files and queue replies
    // first; the start-up messages are checked after show().
    TfrmGlowna& utworz() {
        glowna = std::make_unique<TfrmGlowna>(http);
        return *glowna;
    }
    // Replies are keyed by path, so the number request and the page request each get their own
    // body whatever their query strings.
    void odpowiedzi(const QByteArray& numer) {
        http.repliesByPath[QStringLiteral("/duriv_kom/nr.php")] = FakeHttpClient::okReply(numer);
        http.repliesByPath[QStringLiteral("/duriv_kom/index.php")] =
            FakeHttpClient::okReply("<html><body><h2>Nowe przepisy</h2></body></html>");
    }
};

} // namespace

// The number address carries an empty wersja and typ=opp. The message address keeps any path the
// server address has, without doubling a trailing slash. An empty server gives an empty URL.
TEST(Wiadomosci, TheAddressesAreExact) {
    EXPECT_EQ(AdresNumeruWiadomosci(QStringLiteral("https://kom.example/"), 2025).toString(),
              QStringLiteral("https://kom.example/duriv_kom/nr.php?wersja=&typ=opp&rok=2025"));
    EXPECT_EQ(AdresWiadomosci(QStringLiteral("https://kom.example/api"), 17, 2025).toString(),
              QStringLiteral("https://kom.example/api/duriv_kom/index.php?nr=17&rok=2025"));
    EXPECT_TRUE(AdresNumeruWiadomosci(QString(), 2025).isEmpty());
}

// With one "^#^" marker the number is the trimmed text after it; without a marker, the whole
// trimmed reply must be a number. Two markers, nothing after the marker, letters, an HTML doctype
// or the database error sentence all give no number.
TEST(Wiadomosci, TheNumberFollowsTheMarkerAndErrorPagesGiveNone) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"abc^#^17", 17},
        {" 17 \r\n", 17},
        {"x^#^ 8 ", 8},
        {"a^#^b^#^5", std::nullopt},
        {"", std::nullopt},
        {"^#^", std::nullopt},
        {"abc", std::nullopt},
        {"12<!DOCTYPE html>", std::nullopt},
        {"There seems to have been a slight problem with our database ^#^3", std::nullopt},
        {"[503] Service Temporarily Unavailable", std::nullopt},
    };
    for (const auto& [odpowiedz, numer] : cases)
        EXPECT_EQ(NumerWiadomosci(QString::fromUtf8(odpowiedz)), numer) << odpowiedz;
}

TEST(Wiadomosci, AtStartTheMessageShowsWithTheBoxAndTheMenuItemAppears) {
    OknoWiadomosci o;
    o.odpowiedzi("abc^#^17");
    TfrmGlowna& g = o.utworz();
    EXPECT_FALSE(g.mnuWiadomosci->isVisible());
    g.show();
    ASSERT_EQ(o.pokazane.size(), 1u);
    EXPECT_EQ(o.pokazane[0], std::make_pair(17, true));
    EXPECT_TRUE(g.mnuWiadomosci->isVisible());
    QStringList adresy;
    // Requests to other hosts, such as the statistics one, are left out of the comparison.
    for (const HttpRequest& r : o.http.requests)
        if (r.url.host() == QLatin1String("kom.example"))
            adresy << r.url.toString();
    EXPECT_EQ(adresy, (QStringList{QStringLiteral("https://kom.example/duriv_kom/nr.php?wersja=&typ=opp&rok=2025"),
                                   QStringLiteral("https://kom.example/duriv_kom/index.php?nr=17&rok=2025")}));
}

TEST(Wiadomosci, AMessageTheUserHidIsSkippedAtStartButShownFromTheMenu) {
    OknoWiadomosci o;
    // Kom17=1 marks message 17 as hidden by the user. The start skips it, but the menu item stays
    // available and shows it, this time with the checkbox hidden.
    zapisz(o.folder.file(QStringLiteral("kom_pok.pok")), "[Komunikaty]\r\nKom17=1\r\n");
    o.odpowiedzi("17");
    TfrmGlowna& g = o.utworz();
    g.show();
    EXPECT_TRUE(o.pokazane.empty());
    EXPECT_TRUE(g.mnuWiadomosci->isVisible());
    g.mnuWiadomosci->trigger();
    ASSERT_EQ(o.pokazane.size(), 1u);
    EXPECT_EQ(o.pokazane[0], std::make_pair(17, false));
}

TEST(Wiadomosci, ErrorsShowNothingAndLeaveTheItemHidden) {
    const QByteArray odpowiedzi[] = {"<!DOCTYPE html><html>17</html>", "abc", ""};
    for (const QByteArray& odpowiedz : odpowiedzi) {
        OknoWiadomosci o;
        o.odpowiedzi(odpowiedz);
        TfrmGlowna& g = o.utworz();
        g.show();
        EXPECT_TRUE(o.pokazane.empty()) << odpowiedz.constData();
        EXPECT_FALSE(g.mnuWiadomosci->isVisible());
    }
    // A server that is not there, or a page that cannot be fetched.
    OknoWiadomosci brak;
    // A number alone is not enough: when the page itself fails with status 500, no dialog opens
    // and the item stays hidden.
    brak.http.repliesByPath[QStringLiteral("/duriv_kom/nr.php")] = FakeHttpClient::okReply("5");
    brak.http.repliesByPath[QStringLiteral("/duriv_kom/index.php")] = FakeHttpClient::okReply("x", 500);
    TfrmGlowna& g = brak.utworz();
    g.show();
    EXPECT_TRUE(brak.pokazane.empty());
    EXPECT_FALSE(g.mnuWiadomosci->isVisible());
    // Switched off by the options: no request at start.
    OknoWiadomosci wylaczone(QStringLiteral("[opcje]\r\nhostKomunikacja=https://kom.example/\r\n"
                                            "czyWylaczycWiadomosciAutomatyczne=1\r\n"));
    wylaczone.odpowiedzi("17");
    wylaczone.utworz().show();
    EXPECT_TRUE(wylaczone.http.requests.empty());
}

TEST(InfoPoAktualizacji, ShowsOnceAfterAnUpdateAndNeverOnAFirstRun) {
    // A fresh installation: the first run records the version silently.
    {
        OknoWiadomosci o;
        o.services.modal.handlers[QStringLiteral("frmKomunikatPoAktuVelmo")] = [](QDialog&) {
            ADD_FAILURE() << "no notice on a first run";
            return 0;
        };
        o.utworz().show();
        // The file is read back through the same encrypted-INI class, which must be decrypted
        // before any key is read.
        TZaszyfrowaneIni ini(PlikInfoPoAktualizacji());
        ini.Odszyfruj();
        EXPECT_EQ(ini.readString(QStringLiteral("opcje"), QStringLiteral("numerWersjiPoAktu")), WersjaProgramu);
    }
    // An installation updated from an older version.
    OknoWiadomosci o;
    // An empty file is enough as the first-run marker.
    zapisz(PlikPierwszegoUruchomienia(false), QByteArray());
    zapisz(PlikInfoPoAktualizacji(), ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nnumerWersjiPoAktu=2025.0.0.1\r\n")));
    int pokazania = 0;
    o.services.modal.handlers[QStringLiteral("frmKomunikatPoAktuVelmo")] = [&pokazania](QDialog& d) {
        auto& okno = static_cast<TfrmKomunikatPoAktuVelmo&>(d);
        EXPECT_EQ(okno.lblTresc->text(), QStringLiteral("Uruchom program, aby rozpocząć wypełnianie\r\n"
                                                        "         deklaracji podatkowych za rok 2025"));
        ++pokazania;
        return 0;
    };
    // With the marker present and an older stored version, the notice shows once with the tax
    // year, and one POST with body rok=2025 goes to the statistics path.
    o.utworz().show();
    EXPECT_EQ(pokazania, 1);
    int posty = 0;
    for (const HttpRequest& r : o.http.requests)
        if (r.url.toString() == QStringLiteral("https://staty.example/aktu_download/")) {
            EXPECT_EQ(r.body, QByteArray("rok=2025"));
            ++posty;
        }
    EXPECT_EQ(posty, 1);
    // The next start has nothing to tell.
    o.glowna.reset();
    o.utworz().show();
    EXPECT_EQ(pokazania, 1);
}

TEST(CzyDostepneDllChromium, TheProgramNeedsNoBrowserRunTimeAndFetchesNone) {
    // Only a bare options section is given; both Chromium checks still report success, with no
    // request and no message.
    OknoWiadomosci o(QStringLiteral("[opcje]\r\n"));
    TfrmGlowna& g = o.utworz();
    EXPECT_TRUE(g.CzyDostepneDllChromium());
    EXPECT_TRUE(g.ZapytajIPobierzDllChromium());
    EXPECT_TRUE(o.http.requests.empty());
    EXPECT_TRUE(o.services.messages.shown.empty());
}
