// The gateway client and its six wrappers against the strict fake gateway:
// what goes on the wire, how replies are flattened, and the failures a user
// must see as a clear error.

#include "data/zaszyfrowane_ini.h"
#include "efiling/bramka.h"
#include "platform/net/fake_http_client.h"
#include "tests/support/fake_gateway.h"
#include "tests/support/fake_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

using Kind = GatewayReply::Kind;

// A client that trusts the fake gateway's authority.
struct Trusting {
    // Writes the fake gateway's authority into this object's own temporary directory and builds a
    // curl client that trusts it, with a 20 s timeout. Ports borrow the client by raw pointer, so
    // this object must outlive every port it makes.
    explicit Trusting(const FakeGateway& gateway)
    {
        HttpClientOptions options;
        options.caFile = gateway.writeCaFile(dir.path());
        options.timeoutMs = 20000;
        client = std::make_unique<CurlHttpClient>(options);
    }
    // A port at the fake's endpoint with the default namespace host, using the borrowed client.
    GateServicePortType port(const FakeGateway& gateway)
    {
        return GateServicePortType(gateway.endpoint(), DomyslnyHostPrzestrzeniBramki.toString(),
                                   client.get());
    }
    QTemporaryDir dir;
    std::unique_ptr<CurlHttpClient> client;
};

// Runs the call and returns the BladBramki text, or "(no error)" when nothing was thrown. Other
// exceptions pass through.
QString message(const std::function<void()>& call)
{
    try {
        call();
    } catch (const BladBramki& e) {
        return e.komunikat();
    }
    return QStringLiteral("(no error)");
}

// WynikBramki writes the reference, the status and the text, each followed by '*'. So "A", 301,
// "B" gives "A*301*B*", and a missing reference with status 0 and empty text gives "*0**".
TEST(GateService, send_replies_are_flattened_into_three_starred_fields)
{
    FakeGateway gateway;
    Trusting trust(gateway);
    const QByteArray polish = QStringLiteral("<Deklaracja><Nazwisko>ŻÓŁĆ-Źrebięć</Nazwisko></Deklaracja>").toUtf8();
    struct Case {
        const char* name;
        GatewayReply reply;
        bool signedDocument;
        QString expected;
    } cases[] = {
        {"reference, status and text", GatewayReply::response(QStringLiteral("A"), 301, QStringLiteral("B")), true,
         QStringLiteral("A*301*B*")},
        {"no reference, status 0, empty text", GatewayReply::response(std::nullopt, 0, QString()), false,
         QStringLiteral("*0**")},
        {"a reference's blanks are kept", GatewayReply::response(QStringLiteral("  12AB  "), 300, QStringLiteral("Zły dokument")),
         false, QStringLiteral("  12AB  *300*Zły dokument*")},
    };
    // The fake compares every sent document with these bytes; test 365 shows that any other
    // document is refused.
    gateway.expectDocument(polish);
    for (const Case& c : cases) {
        gateway.script(c.reply);
        GateServicePortType port = trust.port(gateway);
        // The flag picks the operation, so the three cases make one signed send and two unsigned
        // sends, in that order.
        const OdpowiedzWysylki o = c.signedDocument ? port.sendDocument(polish) : port.sendUnsignDocument(polish);
        EXPECT_EQ(WynikBramki(o.refId, o.status, o.statusOpis), c.expected) << c.name;
    }
    const std::vector<GatewayCall> calls = gateway.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation, "sendDocument");
    EXPECT_EQ(calls[1].operation, "sendUnsignDocument");
    EXPECT_EQ(calls[1].document, polish) << "the UTF-8 bytes go out unchanged";
    // A SOAP 1.2 envelope holding only the base64 of the document inside the operation element.
    EXPECT_EQ(calls[1].envelope, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<soap:Envelope "
                                 "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" "
                                 "xmlns:ns=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\"><soap:Body><ns:sendUnsignDocument>"
                                 "<ns:document>" + polish.toBase64() + "</ns:document></ns:sendUnsignDocument></soap:Body>"
                                 "</soap:Envelope>") << "only the document: no language, no signature type";
    // No request broke the fake's contract.
    EXPECT_TRUE(gateway.refusals().empty());
}

TEST(GateService, receipt_requests_pass_the_reference_unchanged_and_return_the_receipt_text)
{
    FakeGateway gateway;
    Trusting trust(gateway);
    const QString receipt = QStringLiteral("<?xml version=\"1.0\"?><Potwierdzenie a=\"1&2\"><Nazwa>Jan & *Ż*</Nazwa></Potwierdzenie>");
    gateway.script(GatewayReply::response(receipt, 200, QStringLiteral("Sesja zakończona poprawnie")));
    gateway.script(GatewayReply::response(std::nullopt, 303, QStringLiteral("Dokument w trakcie weryfikacji")));
    GateServicePortType port = trust.port(gateway);

    // The reference keeps its blanks on the wire. The receipt comes back verbatim, including its
    // own '&' and '*'.
    const OdpowiedzUPO a = port.requestUPO(QStringLiteral(" 0a1b2c "));
    EXPECT_EQ(WynikBramki(a.upo, a.status, a.statusOpis), receipt + "*200*Sesja zakończona poprawnie*");
    const OdpowiedzUPO b = port.requestUPO(QStringLiteral("X"));
    // With no receipt, the first field is empty.
    EXPECT_EQ(WynikBramki(b.upo, b.status, b.statusOpis), "*303*Dokument w trakcie weryfikacji*");
    ASSERT_EQ(gateway.calls().size(), 2u);
    EXPECT_EQ(gateway.calls()[0].refId, " 0a1b2c ");
}

TEST(GateService, faults_http_errors_and_pages_are_clear_errors)
{
    FakeGateway gateway;
    Trusting trust(gateway);
    struct Case {
        Kind kind;
        QString shown;
    } cases[] = {
        {Kind::Fault, QStringLiteral("odrzuciła żądanie: scripted fault")},
        {Kind::Http500, QStringLiteral("błędem HTTP 500")},
        {Kind::Html, QStringLiteral("nie jest komunikatem SOAP")},
    };
    // Each failure kind becomes a BladBramki whose text contains the listed phrase.
    for (const Case& c : cases) {
        gateway.script(GatewayReply::of(c.kind));
        const QString m = message([&] { trust.port(gateway).sendDocument("<a/>"); });
        EXPECT_TRUE(m.contains(c.shown)) << m.toStdString();
    }
}

TEST(GateService, an_untrusted_certificate_or_a_refused_connection_is_a_clear_error)
{
    FakeGateway gateway;
    // Default options rely on the system's authorities, so the handshake fails before any request
    // reaches the fake.
    CurlHttpClient system; // the system's authorities do not know the fake's
    GateServicePortType untrusted(gateway.endpoint(), QStringLiteral("bramka.e-deklaracje.mf.gov.pl"), &system);
    const QString a = message([&] { untrusted.sendDocument("<a/>"); });
    EXPECT_TRUE(a.startsWith("Brak połączenia z bramką e-Deklaracji.")) << a.toStdString();
    EXPECT_TRUE(a.contains("certyfikat")) << a.toStdString();
    EXPECT_TRUE(gateway.calls().empty());

    // The inner FakeGateway is destroyed at the end of its block, so its endpoint no longer
    // accepts connections. The initial value only gives the URL something to hold.
    QUrl closed = gateway.endpoint();
    {
        FakeGateway gone;
        closed = gone.endpoint();
    }
    GateServicePortType refused(closed, QStringLiteral("bramka.e-deklaracje.mf.gov.pl"), &system);
    const QString b = message([&] { refused.requestUPO(QStringLiteral("X")); });
    EXPECT_TRUE(b.contains("Nie można nawiązać połączenia")) << b.toStdString();
}

TEST(FakeGateway, refuses_every_request_off_the_contract)
{
    FakeGateway gateway;
    Trusting trust(gateway);
    // A well-formed requestUPO envelope; each case below changes one thing in it.
    const QByteArray good = trust.port(gateway).koperta(QStringLiteral("requestUPO"), {{QStringLiteral("refId"), QStringLiteral("R")}});
    const QByteArray type = "application/soap+xml; charset=utf-8; action=\"urn:requestUPO\"";
    struct Case {
        const char* name;
        QString path;
        QByteArray contentType;
        QByteArray body;
    } cases[] = {
        {"another path", QStringLiteral("/uslugi/inne/"), type, good},
        {"SOAP 1.1 content type", QStringLiteral("/uslugi/dokumenty/"), "text/xml; charset=utf-8", good},
        {"action of another operation", QStringLiteral("/uslugi/dokumenty/"),
         "application/soap+xml; charset=utf-8; action=\"urn:sendDocument\"", good},
        {"SOAP 1.1 envelope", QStringLiteral("/uslugi/dokumenty/"), type,
         QByteArray(good).replace("http://www.w3.org/2003/05/soap-envelope", "http://schemas.xmlsoap.org/soap/envelope/")},
        {"a member the schema lacks", QStringLiteral("/uslugi/dokumenty/"), type,
         QByteArray(good).replace("</ns:refId>", "</ns:refId><ns:signatureType>PIT</ns:signatureType>")},
        {"the request out of the types namespace", QStringLiteral("/uslugi/dokumenty/"), type,
         QByteArray(good).replace("https://bramka.e-deklaracje.mf.gov.pl/xsd", "https://127.0.0.1/xsd")},
    };
    QUrl url = gateway.endpoint();
    for (const Case& c : cases) {
        url.setPath(c.path);
        // Posted raw, bypassing the port, so the fake sees exactly these headers and bodies.
        const HttpReply r = trust.client->postRaw(url, c.contentType, c.body);
        EXPECT_EQ(r.status, 500) << c.name;
        EXPECT_TRUE(r.body.contains("soap:Fault")) << c.name;
    }
    // Every case counts as a refusal and none is recorded as a call.
    EXPECT_EQ(gateway.refusals().size(), std::size(cases));
    EXPECT_TRUE(gateway.calls().empty());

    // A send whose document is not the expected bytes is refused too.
    gateway.expectDocument("<a/>");
    EXPECT_TRUE(message([&] { trust.port(gateway).sendDocument("<b/>"); }).contains("not the expected bytes"));
    // The unchanged envelope and content type are accepted, which shows the refusals came from the
    // single changes.
    EXPECT_EQ(trust.client->postRaw(gateway.endpoint(), type, good).status, 200) << "the well-formed call passes";
}

TEST(GatewayWrappers, go_to_the_configured_endpoint_with_the_production_namespaces)
{
    FakeGateway production;
    FakeGateway test;
    TempProgramFolder folder;
    QFile opcje(folder.file(QStringLiteral("opcje.ini")));
    ASSERT_TRUE(opcje.open(QIODevice::WriteOnly));
    // Both gateway addresses go into the encrypted options that the wrappers read.
    opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nadresBramki=%1\r\nadresBramkiTestowej=%2\r\n")
                                      .arg(production.endpoint().toString(), test.endpoint().toString())));
    opcje.close();
    HttpClientOptions options;
    // One CA file holds both fakes' authorities, so a single client trusts both endpoints.
    options.caFile = production.writeCaFile(folder.path());
    QFile ca(options.caFile);
    ASSERT_TRUE(ca.open(QIODevice::Append));
    QTemporaryDir other;
    QFile testCa(test.writeCaFile(other.path()));
    ASSERT_TRUE(testCa.open(QIODevice::ReadOnly));
    ca.write(testCa.readAll());
    ca.close();
    // Installs the client for the wrappers while it is in scope.
    ScopedHttpClient scope(std::make_unique<CurlHttpClient>(options));

    test.script(GatewayReply::response(QStringLiteral("T1"), 301, QStringLiteral("x")));
    EXPECT_EQ(WyslijDokumentTest("<a/>"), "T1*301*x*");
    // Calls with no scripted reply get the fake's default answers, seen here as statuses 301 and
    // 200.
    EXPECT_TRUE(WyslijNiepodpisanyDokumentTest("<a/>").endsWith("*301*Dokument w trakcie przetwarzania*"));
    EXPECT_TRUE(PobierzUPOTest(QStringLiteral("T1")).contains("*200*"));
    production.script(GatewayReply::response(QStringLiteral("P1"), 301, QStringLiteral("y")));
    EXPECT_EQ(WyslijNiepodpisanyDokument("<b/>"), "P1*301*y*");
    EXPECT_TRUE(WyslijDokument("<b/>").contains("*301*"));
    EXPECT_TRUE(PobierzUPO(QStringLiteral("P1")).contains("*200*"));

    auto operations = [](const FakeGateway& g) {
        QStringList ops;
        for (const GatewayCall& c : g.calls())
            ops << c.operation;
        return ops;
    };
    // The wrappers named ...Test reach only the test endpoint, and the others only the production
    // one.
    EXPECT_EQ(operations(test), (QStringList{"sendDocument", "sendUnsignDocument", "requestUPO"}));
    EXPECT_EQ(operations(production), (QStringList{"sendUnsignDocument", "sendDocument", "requestUPO"}));
    EXPECT_TRUE(production.refusals().empty());
    EXPECT_TRUE(test.refusals().empty());
}

TEST(GatewaySettings, defaults_when_the_options_name_no_gateway)
{
    TempProgramFolder folder;
    // The options file is missing from the empty folder, so every value is a default.
    const UstawieniaBramki u = UstawieniaBramkiZOpcji();
    EXPECT_EQ(u.adresProdukcyjny, QUrl("https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty/"));
    EXPECT_EQ(u.adresTestowy.path(), "/uslugi/dokumenty/");
    EXPECT_EQ(PrzestrzenTypowBramki(u.hostPrzestrzeni), "https://bramka.e-deklaracje.mf.gov.pl/xsd");
}

} // namespace
