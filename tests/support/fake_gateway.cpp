/*
 * Runs an HTTPS loopback server that plays the e-declaration gateway for tests. Every request goes
 * through answer, which checks the method and path, the SOAP 1.2 action header, the envelope, the
 * single body element against the gateway schema and, for sends, the Base64 document. Any failure
 * goes to refuse, which logs the reason and returns a SOAP fault with status 500. Accepted calls
 * are logged and answered from the scripted replies in order, or with defaults once the script is
 * empty. One mutex guards the script, the expected bytes and both logs, which the handlers and the
 * test's accessors share.
 */
#include "tests/support/fake_gateway.h"

#include "platform/xml/document.h"
#include "platform/xml/schema_validator.h"
#include "tests/support/fake_services.h"

#include <QStringList>

namespace davevo::test {

namespace {

const QString Soap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QByteArray Path = "/uslugi/dokumenty/";
const QString GateServiceSchema = QStringLiteral("https://bramka.e-deklaracje.mf.gov.pl/uslugi/GateService.xsd");
const QStringList Operations = {QStringLiteral("sendDocument"), QStringLiteral("sendUnsignDocument"),
                                QStringLiteral("requestUPO")};

// Wraps a document as a SOAP 1.2 reply with the given status; unlike a request's, its content type
// carries no action.
LoopbackResponse soap(int status, const xml::Document& doc)
{
    LoopbackResponse r;
    r.status = status;
    r.headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
    r.body = doc.serialise();
    return r;
}

// Builds an empty SOAP 1.2 envelope and hands its Body back through the out-parameter; callers
// fill that element before serialising the returned document.
xml::Document envelope(xml::Element& body)
{
    xml::Document doc(QStringLiteral("soap:Envelope"));
    doc.root().setAttribute(QStringLiteral("xmlns:soap"), Soap12);
    body = doc.root().addChild(QStringLiteral("soap:Body"));
    return doc;
}

} // namespace

const QString FakeGateway::TypesNamespace = QStringLiteral("https://bramka.e-deklaracje.mf.gov.pl/xsd");

// The server is built from the certificates, and members initialise in declaration order, with
// server_ last. The schema is loaded once here. The catch-all "*" handler sends every other path
// to refuse.
FakeGateway::FakeGateway()
    : certificates_(TestCertificates::generate()),
      schema_(std::make_unique<xml::SchemaValidator>(GateServiceSchema, schemaCatalog())),
      server_(std::make_unique<LoopbackHttpServer>(certificates_))
{
    server_->handle(Path, [this](const LoopbackRequest& r) { return answer(r); });
    server_->handle("*", [this](const LoopbackRequest& r) {
        return refuse(QStringLiteral("unknown path %1").arg(QString::fromLatin1(r.path)));
    });
}

// Destroys the server first, before the logs, mutex and validator that its handlers use.
FakeGateway::~FakeGateway() { server_.reset(); }

QUrl FakeGateway::endpoint() const { return server_->url(QString::fromLatin1(Path)); }

QString FakeGateway::writeCaFile(const QString& folder) const { return certificates_.writeCaFile(folder); }

// Replies are used in order, one per accepted call, requestUPO calls included.
void FakeGateway::script(GatewayReply reply)
{
    std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

// nullopt turns the check off; set bytes are compared with each later decoded send until this is
// called again.
void FakeGateway::expectDocument(std::optional<QByteArray> bytes)
{
    std::lock_guard lock(mutex_);
    expected_ = bytes;
}

// Returns a copy taken under the lock, so a test can read it while requests are still arriving.
std::vector<GatewayCall> FakeGateway::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<QString> FakeGateway::refusals() const
{
    std::lock_guard lock(mutex_);
    return refusals_;
}

// The reason is logged under the lock, but the fault is built after releasing it. The fault
// carries code soap:Sender and the reason as English text, with HTTP 500.
LoopbackResponse FakeGateway::refuse(const QString& why)
{
    {
        std::lock_guard lock(mutex_);
        refusals_.push_back(why);
    }
    xml::Element body;
    xml::Document doc = envelope(body);
    xml::Element fault = body.addChild(QStringLiteral("soap:Fault"));
    fault.addChild(QStringLiteral("soap:Code")).addChild(QStringLiteral("soap:Value")).setText(QStringLiteral("soap:Sender"));
    xml::Element text = fault.addChild(QStringLiteral("soap:Reason")).addChild(QStringLiteral("soap:Text"));
    text.setAttribute(QStringLiteral("xml:lang"), QStringLiteral("en"));
    text.setText(why);
    return soap(500, doc);
}

LoopbackResponse FakeGateway::answer(const LoopbackRequest& request)
{
    if (request.method != "POST" || request.path != Path)
        return refuse(QStringLiteral("%1 %2 is not a gateway call").arg(QString::fromLatin1(request.method),
                                                                        QString::fromLatin1(request.target)));
    const QByteArray type = request.header("Content-Type");
    QString operation;
    // The content type must match one of the three operations character for character, including
    // parameter order and spacing.
    for (const QString& op : Operations)
        if (type == "application/soap+xml; charset=utf-8; action=\"urn:" + op.toLatin1() + "\"")
            operation = op;
    if (operation.isEmpty())
        return refuse(QStringLiteral("content type %1 is not SOAP 1.2 with a gateway action").arg(QString::fromLatin1(type)));

    xml::Document doc;
    try {
        doc = xml::Document::parse(request.body);
    } catch (const xml::Error& e) {
        return refuse(QStringLiteral("not XML: %1").arg(e.message()));
    }
    const xml::Element root = doc.root();
    // The envelope and body must be in the SOAP 1.2 namespace. The body must hold exactly one
    // element, named as the header's operation and in the types namespace.
    if (root.localName() != QStringLiteral("Envelope") || root.namespaceUri() != Soap12)
        return refuse(QStringLiteral("the envelope is not SOAP 1.2"));
    const xml::Element body = root.firstChildByLocalName(QStringLiteral("Body"));
    if (!body || body.namespaceUri() != Soap12 || body.childElementCount() != 1)
        return refuse(QStringLiteral("the body must hold one request element"));
    const xml::Element call = body.children().front();
    if (call.localName() != operation || call.namespaceUri() != TypesNamespace)
        return refuse(QStringLiteral("the body holds %1 in %2, the action says %3")
                          .arg(call.localName(), call.namespaceUri(), operation));
    // The request element is copied into a document of its own, so the schema validates it as a
    // root, apart from the envelope.
    xml::Document alone;
    alone.setRootCopy(call);
    const QStringList invalid = schema_->validate(alone);
    if (!invalid.isEmpty())
        return refuse(QStringLiteral("not valid against GateService.xsd: %1").arg(invalid.join(QStringLiteral("; "))));

    GatewayCall recorded{operation, {}, {}, request.body};
    if (operation == QStringLiteral("requestUPO")) {
        recorded.refId = call.firstChildByLocalName(QStringLiteral("refId")).text();
    } else {
        // Decoding aborts on any invalid Base64 character instead of skipping it, so a damaged
        // document is refused rather than changed.
        const auto decoded = QByteArray::fromBase64Encoding(call.firstChildByLocalName(QStringLiteral("document")).text().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return refuse(QStringLiteral("the document is not Base64"));
        recorded.document = *decoded;
        bool unexpected = false;
        {
            // Only the comparison holds the lock. The refusal is built after release because
            // refuse takes the same non-recursive mutex.
            std::lock_guard lock(mutex_);
            unexpected = expected_ && *expected_ != recorded.document;
        }
        if (unexpected)
            return refuse(QStringLiteral("the document is not the expected bytes"));
    }

    GatewayReply reply;
    {
        std::lock_guard lock(mutex_);
        // The call is logged before its reply is chosen, so even a scripted fault or HTTP 500
        // appears in calls(); refused requests appear only in refusals().
        calls_.push_back(recorded);
        if (!script_.empty()) {
            reply = script_.front();
            script_.pop_front();
        } else if (operation == QStringLiteral("requestUPO")) {
            // The default receipt puts the requested refId in NumerReferencyjny and comes with
            // status 200.
            reply = GatewayReply::response(
                QStringLiteral("<Potwierdzenie><NazwaPodmiotuPrzyjmujacego>Ministerstwo Finans&#xF3;w</NazwaPodmiotuPrzyjmujacego>"
                               "<NumerReferencyjny>%1</NumerReferencyjny><SkrotDokumentu>c2tyb3Q=</SkrotDokumentu>"
                               "<SkrotZlozonejStruktury>c2tyb3Qy</SkrotZlozonejStruktury>"
                               "<NazwaStrukturyLogicznej>PIT-37(31)_v1-0E.xsd</NazwaStrukturyLogicznej>"
                               "<DataWplyniecia>2026-03-05T10:20:00</DataWplyniecia><KodUrzedu>1433</KodUrzedu>"
                               "<StempelCzasu>MjAyNi0wMy0wNVQxMDoyMDowMA==</StempelCzasu><NIP1>5261040828</NIP1>"
                               "</Potwierdzenie>").arg(recorded.refId),
                200, QStringLiteral("Sesja zakończona poprawnie"));
        } else {
            // The default send reply is the counter as 32 lowercase hex digits padded with zeros,
            // so the first call gets 31 zeros then "1", with status 301.
            reply = GatewayReply::response(QStringLiteral("%1").arg(nextRef_++, 32, 16, QLatin1Char('0')), 301,
                                           QStringLiteral("Dokument w trakcie przetwarzania"));
        }
    }

    switch (reply.kind) {
    case GatewayReply::Kind::Fault:
        // A scripted fault goes through refuse, so it is also logged in refusals() as "scripted
        // fault".
        return refuse(QStringLiteral("scripted fault"));
    case GatewayReply::Kind::Http500: {
        LoopbackResponse r;
        r.status = 500;
        r.headers = {{"Content-Type", "text/plain"}};
        r.body = "Internal Server Error";
        return r;
    }
    case GatewayReply::Kind::Html: {
        LoopbackResponse r;
        r.headers = {{"Content-Type", "text/html"}};
        r.body = "<!DOCTYPE html>\n<html><body><h1>Przerwa techniczna</h1><p>Zapraszamy później.</p></html>";
        return r;
    }
    case GatewayReply::Kind::Response:
        break;
    }
    xml::Element soapBody;
    xml::Document out = envelope(soapBody);
    // The response element is named after the operation plus "Response", in the types namespace.
    // Its first child is upo for requestUPO and refId for sends, left out when the reply has no
    // value, followed by status and statusOpis.
    xml::Element response = soapBody.addChild(QStringLiteral("ns:") + operation + QStringLiteral("Response"));
    response.setAttribute(QStringLiteral("xmlns:ns"), TypesNamespace);
    if (reply.first)
        response.addChild(QStringLiteral("ns:") + (operation == QStringLiteral("requestUPO") ? QStringLiteral("upo")
                                                                                              : QStringLiteral("refId")))
            .setText(*reply.first);
    response.addChild(QStringLiteral("ns:status")).setText(QString::number(reply.status));
    response.addChild(QStringLiteral("ns:statusOpis")).setText(reply.statusOpis);
    return soap(200, out);
}

} // namespace davevo::test
