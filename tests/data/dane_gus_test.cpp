/*
 * Tests for PobierzDaneGUS, which looks up a company by NIP on the GUS data service and returns a
 * DaneGUS with the fields filled or a message in `blad`. A loopback HTTP server answers fixed
 * paths under /api/get-data/ and records every request, so the tests can see both the parsed
 * fields and whether a request was sent at all. The cases cover a full reply, each kind of failed
 * reply, NIP values that must never leave the process, and an HTTPS host read from the encrypted
 * options file.
 */
#include "data/dane_gus.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/fake_http_client.h"
#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The reply holds escaped quotes and Polish letters in the name, which must come through
// unchanged.
const QByteArray pelnaOdpowiedz = R"({"aGusData":{"name":"ZAKŁAD \"ŁĄKA\" SP. Z O.O.","name_first":"","surname":"",
"province":"MAZOWIECKIE","county":"warszawski zachodni","commune":"Łomianki","code":"05-092","city":"Łomianki",
"street":"ul. Warszawska","property_number":"12","apartment_number":"3a","email":"biuro@example.test",
"phone_number":"221234567"}})";

} // namespace

TEST(PobierzDaneGUS, FillsTheThirteenTextsFromTheService)
{
    test::LoopbackHttpServer server;
    server.reply("/api/get-data/5260250274", 200, pelnaOdpowiedz, {{"Content-Type", "application/json"}});
    // Spaces around the NIP are trimmed before it is put into the path.
    const DaneGUS d = PobierzDaneGUS(QStringLiteral(" 5260250274 "), server.url(QStringLiteral("/")));
    EXPECT_EQ(d.blad, u"");
    EXPECT_EQ(d.nazwa, QStringLiteral("ZAKŁAD \"ŁĄKA\" SP. Z O.O."));
    EXPECT_EQ(d.imie, u"");
    EXPECT_EQ(d.wojewodztwo, u"MAZOWIECKIE");
    EXPECT_EQ(d.powiat, u"warszawski zachodni");
    EXPECT_EQ(d.gmina, QStringLiteral("Łomianki"));
    EXPECT_EQ(d.kodPocztowy, u"05-092");
    EXPECT_EQ(d.miejscowosc, QStringLiteral("Łomianki"));
    EXPECT_EQ(d.ulica, u"ul. Warszawska");
    EXPECT_EQ(d.nrDomu, u"12");
    EXPECT_EQ(d.nrLokalu, u"3a");
    EXPECT_EQ(d.email, u"biuro@example.test");
    EXPECT_EQ(d.telefon, u"221234567");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/api/get-data/5260250274");
}

TEST(PobierzDaneGUS, EachFailureGivesItsMessage)
{
    test::LoopbackHttpServer server;
    // The server gives each NIP its own reply: one lacks later members, one is not JSON, one lacks
    // aGusData, one has a number where text is expected, one returns status 500, and one has empty
    // personal fields.
    server.reply("/api/get-data/1111111111", 200, R"({"aGusData":{"name":"X","province":"P","county":"C"}})");
    server.reply("/api/get-data/2222222222", 200, "<html>Service Unavailable</html>");
    server.reply("/api/get-data/3333333333", 200, R"({"inne":{}})");
    server.reply("/api/get-data/4444444444", 200, R"({"aGusData":{"name":"X","province":7}})");
    server.reply("/api/get-data/5555555555", 500, R"({"aGusData":{}})");
    server.reply("/api/get-data/6666666666", 200, R"({"aGusData":{"name":"Firma","province":"a","county":"b",
"commune":"c","code":"d","city":"e","street":"f","property_number":"g","apartment_number":"","email":"",
"phone_number":""}})");
    const QUrl host = server.url(QStringLiteral("/"));
    const QString brakDanych = QStringLiteral("Brak danych do pobrania.");

    DaneGUS d = PobierzDaneGUS(QStringLiteral("1111111111"), host);
    EXPECT_EQ(d.blad, brakDanych);
    EXPECT_EQ(d.nazwa, u"X"); // read before the missing member
    EXPECT_EQ(d.powiat, u"C");
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("2222222222"), host).blad, brakDanych);
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("3333333333"), host).blad, brakDanych);
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("4444444444"), host).blad, brakDanych);
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("5555555555"), host).blad, QStringLiteral("Błąd w połączeniu z GUS."));
    d = PobierzDaneGUS(QStringLiteral("6666666666"), host);
    // Empty first name and surname are allowed, so this reply counts as a success.
    EXPECT_EQ(d.blad, u""); // a company without first name and surname
    EXPECT_EQ(d.nazwa, u"Firma");
    EXPECT_EQ(d.imie, u"");
    EXPECT_EQ(server.requests().size(), 6u);

    // The server's scope ends here, so its address no longer accepts connections.
    QUrl zamkniety = host;
    {
        test::LoopbackHttpServer krotki;
        zamkniety = krotki.url(QStringLiteral("/"));
    }
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("1111111111"), zamkniety).blad, QStringLiteral("Błąd w połączeniu z GUS."));
    // A URL that is not HTTP is reported as a connection error.
    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("1111111111"), QUrl(QStringLiteral("file:///etc"))).blad,
              QStringLiteral("Błąd w połączeniu z GUS."));
}

TEST(PobierzDaneGUS, OnlyTenDigitsAreEverSent)
{
    test::LoopbackHttpServer server;
    const QString dlugosc = QStringLiteral("Należy podać nr NIP zawierający 10 znaków.");
    // Too short, too long, empty, or holding characters other than digits: each gives the length
    // message and sends nothing.
    for (const QString& nip : {QStringLiteral("123456789"), QStringLiteral("12-4567890"), QStringLiteral("../../x/y?"),
                               QStringLiteral("123456789012"), QString(), QStringLiteral("123-456-78-90")}) {
        const DaneGUS d = PobierzDaneGUS(nip, server.url(QStringLiteral("/")));
        EXPECT_EQ(d.blad, dlugosc) << nip.toStdString();
        EXPECT_EQ(d.nazwa, u"");
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(PobierzDaneGUS, HttpsHostFromTheOptionsFile)
{
    QTemporaryDir caDir;
    const test::TestCertificates certs = test::TestCertificates::generate();
    test::LoopbackHttpServer server(certs);
    server.reply("/gus/api/get-data/5260250274", 200, pelnaOdpowiedz);
    HttpClientOptions options;
    options.httpsRequired = true;
    options.caFile = certs.writeCaFile(caDir.path());
    // The client requires HTTPS and trusts the certificate authority generated for this test.
    ScopedHttpClient client(std::make_unique<CurlHttpClient>(options));

    test::TempProgramFolder folder;
    // Before the options file holds a host, the service address is the default host.
    EXPECT_EQ(AdresUslugiDanychGUS(), QUrl(DomyslnyHostDanychGUS.toString()));
    TZaszyfrowaneIni opcje(folder.file(QStringLiteral("opcje.ini")));
    // The host is written with a "/gus" path, which must stay in front of the API path of the
    // request.
    opcje.writeString(QStringLiteral("opcje"), KluczHostaDanychGUS.toString(), server.url(QStringLiteral("/gus")).toString());
    opcje.Szyfruj();

    EXPECT_EQ(PobierzDaneGUS(QStringLiteral("5260250274")).miejscowosc, QStringLiteral("Łomianki"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/gus/api/get-data/5260250274");
}
