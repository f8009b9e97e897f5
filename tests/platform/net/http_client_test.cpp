/*
 * Runs CurlHttpClient against a loopback server that records what it receives, and checks the
 * bytes on both sides of GET, form, multipart and raw posts. Further tests hold the client to its
 * limits: reply size, timeouts, refused and invalid addresses, certificate and host-name checks,
 * and no plain HTTP where HTTPS is required or would be reached by a redirect. Each test builds
 * its own server and client. The server's requests() list shows what actually arrived, so a
 * refusal that must happen before sending is checked by an empty or unchanged list.
 */
#include "platform/net/http_client.h"
#include "tests/support/loopback_http_server.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::LoopbackHttpServer;
using davevo::test::LoopbackRequest;
using davevo::test::LoopbackResponse;
using davevo::test::TestCertificates;

namespace {

// Every byte value from 0 to 255 appears once, so a binary body or file shows any byte that is
// altered or dropped, or that ends the data early.
QByteArray allBytes() {
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

// The parts of a multipart/form-data body: headers and content by field name.
struct Part {
    QByteArray headers;
    QByteArray content;
};
// Splits a body at its boundary and maps each part's name attribute to that part's headers and
// content. With no boundary= in the content type it returns an empty map.
QMap<QByteArray, Part> multipartParts(const QByteArray& contentType, const QByteArray& body) {
    QMap<QByteArray, Part> parts;
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    // 9 is the length of boundary=, and in the body the delimiter is that value after two dashes.
    const QByteArray delimiter = "--" + contentType.mid(at + 9);
    qsizetype from = body.indexOf(delimiter);
    while (from >= 0) {
        from += delimiter.size();
        // Two dashes right after a delimiter mark the closing delimiter, which ends the parts.
        if (body.mid(from, 2) == "--")
            break;
        const qsizetype next = body.indexOf("\r\n" + delimiter, from);
        // The 2 skips the CRLF after the delimiter, and the part ends before the CRLF that
        // precedes the next delimiter.
        const QByteArray part = body.mid(from + 2, next - from - 2);
        const qsizetype split = part.indexOf("\r\n\r\n");
        const QByteArray headers = part.left(split);
        const qsizetype name = headers.indexOf("name=\"") + 6;
        parts[headers.mid(name, headers.indexOf('"', name) - name)] = {headers, part.mid(split + 4)};
        // Moving past that CRLF leaves from at the next delimiter, which the loop then skips at
        // its head.
        from = next < 0 ? -1 : next + 2;
    }
    return parts;
}

// Short timeouts make a failing connection end a test within seconds instead of hanging it.
HttpClientOptions quick() {
    HttpClientOptions options;
    options.connectTimeoutMs = 3000;
    options.timeoutMs = 10000;
    return options;
}

} // namespace

TEST(HttpClient, GetReturnsStatusHeadersAndBodyBytesAsSent) {
    LoopbackHttpServer server;
    server.reply("/dane", 200, allBytes(), {{"X-Wersja", "7"}});
    server.reply("/brak", 503, "przerwa");
    CurlHttpClient client(quick());

    // The query string must reach the server unchanged, and the extra request header must arrive
    // with it.
    const HttpReply reply = client.get(server.url(QStringLiteral("/dane?wer=1.2&rok=2025")), {{"X-Test", "tak"}});
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    EXPECT_TRUE(reply.succeeded());
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, allBytes());
    // Header lookup ignores case, since the server sent the name as X-Wersja.
    EXPECT_EQ(reply.header("x-wersja"), "7");

    // A 503 still counts as a completed exchange: ok holds, while succeeded() is false for the
    // error status.
    const HttpReply unavailable = client.get(server.url(QStringLiteral("/brak")));
    EXPECT_TRUE(unavailable.ok);
    EXPECT_FALSE(unavailable.succeeded());
    EXPECT_EQ(unavailable.status, 503);
    EXPECT_EQ(unavailable.body, "przerwa");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/dane?wer=1.2&rok=2025");
    EXPECT_EQ(requests[0].header("X-Test"), "tak");
}

TEST(HttpClient, FormPostSendsPercentEncodedValuesInTheChosenCodePage) {
    LoopbackHttpServer server;
    server.reply("/staty/", 200, "ok");
    CurlHttpClient client(quick());
    const FormFields fields = {{QStringLiteral("sciezka"), QStringLiteral("01&02")},
                               {QStringLiteral("okno"), QStringLiteral("Główne okno=1")}};

    // The same fields are posted once per code page, so the two bodies below differ only in how
    // the Polish letters are encoded.
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1250})
        ASSERT_TRUE(client.postForm(server.url(QStringLiteral("/staty/")), fields, encoding).succeeded());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body, "sciezka=01%2602&okno=G%C5%82%C3%B3wne%20okno%3D1");
    EXPECT_EQ(requests[1].body, "sciezka=01%2602&okno=G%B3%F3wne%20okno%3D1");
}

TEST(HttpClient, MultipartPostCarriesTheFileBytesAndEncodedFields) {
    LoopbackHttpServer server;
    server.reply("/upload/", 200, "przyjęto");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dane.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(allBytes());
    file.close();

    CurlHttpClient client(quick());
    MultipartPart plik;
    plik.name = QStringLiteral("plik");
    plik.filePath = path;
    plik.isFile = true;
    plik.contentType = "text/xml";
    MultipartPart opis;
    opis.name = QStringLiteral("opis");
    opis.value = QStringLiteral("zażółć");
    const HttpReply reply = client.postMultipart(server.url(QStringLiteral("/upload/")), {opis, plik},
                                                 TextEncoding::Windows1250);
    ASSERT_TRUE(reply.succeeded()) << reply.problem().toStdString();
    EXPECT_EQ(decodeText(reply.body, TextEncoding::Utf8), QStringLiteral("przyjęto"));

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto parts = multipartParts(requests[0].header("Content-Type"), requests[0].body);
    ASSERT_TRUE(parts.contains("plik") && parts.contains("opis"));
    EXPECT_EQ(parts["plik"].content, allBytes());
    EXPECT_TRUE(parts["plik"].headers.contains("filename=\"dane.xml\""));
    EXPECT_TRUE(parts["plik"].headers.contains("Content-Type: text/xml"));
    // The text field arrives in the requested Windows-1250 code page, not in UTF-8.
    EXPECT_EQ(parts["opis"].content, QByteArray("za\xBF\xF3\xB3\xE6"));

    // A file that does not exist fails before any request is made: the server's count stays at one
    // and the error names the file.
    plik.filePath = folder.filePath(QStringLiteral("brak.xml"));
    const HttpReply missing = client.postMultipart(server.url(QStringLiteral("/upload/")), {plik}, TextEncoding::Utf8);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("brak.xml")));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpClient, RawPostSendsTheBodyWithItsContentTypeAndHeaders) {
    LoopbackHttpServer server;
    server.handle("/uslugi/dokumenty/", [](const LoopbackRequest& request) {
        return LoopbackResponse{200, {{"Content-Type", "application/soap+xml"}}, "<odp>" + request.body + "</odp>", 0, false};
    });
    CurlHttpClient client(quick());
    const QByteArray envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Envelope>żółw</Envelope>";
    const HttpReply reply = client.postRaw(server.url(QStringLiteral("/uslugi/dokumenty/")),
                                           "application/soap+xml; charset=utf-8; action=\"urn:sendDocument\"",
                                           envelope, {{"SOAPAction", "\"urn:sendDocument\""}});
    ASSERT_TRUE(reply.succeeded()) << reply.problem().toStdString();
    EXPECT_EQ(reply.body, "<odp>" + envelope + "</odp>");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.header("Content-Type"), "application/soap+xml; charset=utf-8; action=\"urn:sendDocument\"");
    EXPECT_EQ(request.header("SOAPAction"), "\"urn:sendDocument\"");
    // The client must not add an Expect header to the post.
    EXPECT_TRUE(request.header("Expect").isEmpty());

    // A header value from data cannot add header lines of its own.
    const HttpReply injected = client.postRaw(server.url(QStringLiteral("/uslugi/dokumenty/")), "text/xml", envelope,
                                              {{"SOAPAction", "x\r\nX-Obcy: 1"}});
    // The header value holding CR LF is refused before sending, so the server still has only the
    // first request.
    EXPECT_FALSE(injected.ok);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpClient, AReplyOverTheLimitIsAnErrorNotACutOffSuccess) {
    LoopbackHttpServer server;
    server.reply("/1000", 200, QByteArray(1000, 'x'));
    server.reply("/1001", 200, QByteArray(1001, 'x'));
    // Without a length announced the limit must hold while reading.
    server.handle("/strumien", [](const LoopbackRequest&) {
        return LoopbackResponse{200, {}, QByteArray(5000, 'y'), 0, true};
    });
    HttpClientOptions options = quick();
    // The limit for the whole client is 1000 bytes.
    options.maxReplyBytes = 1000;
    CurlHttpClient client(options);

    // The limit covers the headers too, so the exact-size case raises it per request.
    HttpRequest exact;
    exact.url = server.url(QStringLiteral("/1000"));
    // A 1000-byte body plus its headers comes to more than 1000 bytes, so this request raises its
    // own limit to 1200.
    exact.maxReplyBytes = 1200;
    const HttpReply fits = client.send(exact);
    ASSERT_TRUE(fits.succeeded()) << fits.problem().toStdString();
    EXPECT_EQ(fits.body.size(), 1000);

    // A declared length of 1001 and an unannounced 5000-byte stream must both end as errors with
    // no partial body, and the error must name the limit.
    for (const char* path : {"/1001", "/strumien"}) {
        const HttpReply reply = client.get(server.url(QString::fromLatin1(path)));
        EXPECT_FALSE(reply.ok) << path;
        EXPECT_TRUE(reply.body.isEmpty()) << path;
        EXPECT_TRUE(reply.error.contains(QStringLiteral("1000 bajtów"))) << reply.error.toStdString();
    }
}

TEST(HttpClient, ASilentServerEndsInATimeoutError) {
    LoopbackHttpServer server;
    server.handle("/wolno", [](const LoopbackRequest&) { return LoopbackResponse{200, {}, "za późno", 5000, false}; });
    CurlHttpClient client(quick());
    HttpRequest request;
    request.url = server.url(QStringLiteral("/wolno"));
    // The request's own timeout replaces the client's 10 seconds, and finishing well under 4
    // seconds shows that the shorter one took effect.
    request.timeoutMs = 300;
    QElapsedTimer timer;
    timer.start();
    const HttpReply reply = client.send(request);
    EXPECT_LT(timer.elapsed(), 4000);
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.error.contains(QStringLiteral("nie odpowiedział"))) << reply.error.toStdString();
    // Error texts leave out the query part of the address.
    EXPECT_FALSE(reply.error.contains(QStringLiteral("wolno?"))) << "no query in error texts";
}

TEST(HttpClient, UnreachableOrUnsupportedAddressesFailWithClearTexts) {
    quint16 closedPort;
    {
        davevo::test::LoopbackListener listener;
        closedPort = listener.port();
    }
    CurlHttpClient client(quick());
    const HttpReply refused = client.get(QUrl(QStringLiteral("http://127.0.0.1:%1/duriv/?haslo=tajne").arg(closedPort)));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("Nie można nawiązać połączenia"))) << refused.error.toStdString();
    // The value in the query must not show in the error text.
    EXPECT_FALSE(refused.error.contains(QStringLiteral("tajne")));

    // Other schemes and a text that is no address at all are each rejected as an invalid address.
    for (const char* address : {"ftp://127.0.0.1/plik", "file:///etc/passwd", "nie adres"}) {
        const HttpReply reply = client.get(QUrl(QString::fromLatin1(address)));
        EXPECT_FALSE(reply.ok) << address;
        EXPECT_TRUE(reply.error.startsWith(QStringLiteral("Nieprawidłowy adres"))) << address;
    }
}

TEST(HttpClient, HttpsVerifiesTheCertificateAndTheHostName) {
    const TestCertificates certificates = TestCertificates::generate();
    LoopbackHttpServer server(certificates);
    server.reply("/duriv/", 200, "nr_wersji=2025.1.0.0");
    QTemporaryDir folder;
    const QString caFile = certificates.writeCaFile(folder.path());

    // A certificate from an authority the system does not know is refused.
    const HttpReply unknown = CurlHttpClient(quick()).get(server.url(QStringLiteral("/duriv/")));
    EXPECT_FALSE(unknown.ok);
    EXPECT_TRUE(unknown.error.contains(QStringLiteral("certyfikat"))) << unknown.error.toStdString();

    HttpClientOptions trusting = quick();
    trusting.caFile = caFile;
    trusting.httpsRequired = true;
    // Trusting the test authority through caFile lets the request through, even with httpsRequired
    // set.
    const HttpReply trusted = CurlHttpClient(trusting).get(server.url(QStringLiteral("/duriv/")));
    ASSERT_TRUE(trusted.succeeded()) << trusted.problem().toStdString();
    EXPECT_EQ(trusted.body, "nr_wersji=2025.1.0.0");
    EXPECT_EQ(server.requests().size(), 1u);

    // A trusted certificate made out to another host is refused too.
    const TestCertificates otherHost = TestCertificates::generate({QStringLiteral("inny.example")}, {});
    LoopbackHttpServer impostor(otherHost);
    QTemporaryDir otherFolder;
    HttpClientOptions trustingOther = quick();
    trustingOther.caFile = otherHost.writeCaFile(otherFolder.path());
    const HttpReply wrongHost = CurlHttpClient(trustingOther).get(impostor.url(QStringLiteral("/duriv/")));
    EXPECT_FALSE(wrongHost.ok);
    EXPECT_TRUE(wrongHost.error.contains(QStringLiteral("certyfikat"))) << wrongHost.error.toStdString();
    // No request reached the impostor, so the refusal happened during the handshake.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST(HttpClient, PlainHttpIsRefusedWhereHttpsIsRequiredAndNeverReachedByRedirect) {
    LoopbackHttpServer plain;
    plain.reply("/dane", 200, "jawne");
    HttpClientOptions required = quick();
    required.httpsRequired = true;
    const HttpReply refused = CurlHttpClient(required).get(plain.url(QStringLiteral("/dane")));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("HTTPS"))) << refused.error.toStdString();
    // The refusal comes before any connection, since the plain server saw nothing.
    EXPECT_TRUE(plain.requests().empty());

    // Without the requirement plain HTTP works where the address says http://,
    // but an https address is never redirected down to http.
    EXPECT_TRUE(CurlHttpClient(quick()).get(plain.url(QStringLiteral("/dane"))).succeeded());
    const TestCertificates certificates = TestCertificates::generate();
    LoopbackHttpServer secure(certificates);
    // The secure server answers with a 302 whose Location is the plain server's address.
    secure.reply("/przekieruj", 302, "", {{"Location", plain.url(QStringLiteral("/dane")).toEncoded()}});
    QTemporaryDir folder;
    HttpClientOptions trusting = quick();
    trusting.caFile = certificates.writeCaFile(folder.path());
    const HttpReply downgraded = CurlHttpClient(trusting).get(secure.url(QStringLiteral("/przekieruj")));
    EXPECT_FALSE(downgraded.ok);
    // Only the direct request made earlier reached the plain server, so the redirect to http was
    // not followed.
    EXPECT_EQ(plain.requests().size(), 1u);
}
