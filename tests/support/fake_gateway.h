#pragma once

// A strict stand-in for the ministry's e-declaration gateway: an HTTPS server
// on 127.0.0.1 (one per test, with a throw-away certificate authority) that
// holds every request to the gateway's contract and answers a SOAP 1.2 fault
// to anything off it: another path or method, a content type other than
// "application/soap+xml; charset=utf-8; action="urn:<operation>"", an
// envelope that is not SOAP 1.2, a body element that is not valid against
// GateService.xsd or does not match the action, a document that is not
// Base64 or (when the test says which) not the expected bytes.
//
// Accepted calls are recorded and answered from a script: a response with
// or without its reference number (or receipt), a fault, an HTTP 500 or an
// HTML page. With an empty script a send gets a fresh reference number and
// status 301, a receipt request status 200 with a small receipt.

#include "tests/support/loopback_http_server.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace davevo::xml {
class SchemaValidator;
}

namespace davevo::test {

struct GatewayReply {
    enum class Kind { Response, Fault, Http500, Html };
    Kind kind = Kind::Response;
    std::optional<QString> first;   // refId or upo; nullopt leaves the element out
    int status = 301;
    QString statusOpis = QStringLiteral("Dokument w trakcie przetwarzania");

    static GatewayReply response(std::optional<QString> first, int status, const QString& statusOpis)
    {
        return {Kind::Response, std::move(first), status, statusOpis};
    }
    static GatewayReply of(Kind kind) { return {kind, std::nullopt, 0, QString()}; }
};

struct GatewayCall {
    QString operation;              // sendDocument, sendUnsignDocument, requestUPO
    QByteArray document;            // decoded from Base64 (send operations)
    QString refId;                  // requestUPO
    QByteArray envelope;            // the request's body as it came
};

class FakeGateway {
public:
    FakeGateway();
    ~FakeGateway();
    FakeGateway(const FakeGateway&) = delete;
    FakeGateway& operator=(const FakeGateway&) = delete;

    // The endpoint: "https://127.0.0.1:<port>/uslugi/dokumenty/".
    QUrl endpoint() const;
    // Writes the authority that signed the server's certificate into folder.
    QString writeCaFile(const QString& folder) const;

    void script(GatewayReply reply);
    // When set, a sent document must decode to exactly these bytes (nullopt: any).
    void expectDocument(std::optional<QByteArray> bytes);

    std::vector<GatewayCall> calls() const;
    // Why each refused request was refused (the text of its fault).
    std::vector<QString> refusals() const;

    static const QString TypesNamespace;   // "https://bramka.e-deklaracje.mf.gov.pl/xsd"

private:
    LoopbackResponse answer(const LoopbackRequest& request);
    LoopbackResponse refuse(const QString& why);

    TestCertificates certificates_;
    std::unique_ptr<xml::SchemaValidator> schema_;
    mutable std::mutex mutex_;
    std::deque<GatewayReply> script_;
    std::optional<QByteArray> expected_;
    std::vector<GatewayCall> calls_;
    std::vector<QString> refusals_;
    int nextRef_ = 1;
    std::unique_ptr<LoopbackHttpServer> server_;
};

} // namespace davevo::test
