/*
 * Implements the SOAP 1.2 client of the gateway. koperta builds a request envelope, and wywolaj
 * posts it through an HttpClient and turns the reply into status fields or a BladBramki. The three
 * public operations are thin wrappers that pick the operation name, the reply member to read and
 * the request members. GetGateServicePortType reads the endpoint settings on each call and binds
 * an instance to one address. The instance keeps only that address, the types namespace derived
 * from the host and an optional client pointer.
 */
#include "efiling/gate_service.h"

#include "data/zaszyfrowane_ini.h"
#include "platform/xml/document.h"

namespace davevo {

namespace {

const QString PrzestrzenSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");

// The text of a fault: SOAP 1.2 Reason/Text, or SOAP 1.1 faultstring.
QString tekstBledu(const xml::Element& fault)
{
    if (xml::Element reason = fault.firstChildByLocalName(QStringLiteral("Reason")))
        if (xml::Element t = reason.firstChildByLocalName(QStringLiteral("Text")))
            return t.text().trimmed();
    if (xml::Element s = fault.firstChildByLocalName(QStringLiteral("faultstring")))
        return s.text().trimmed();
    // A fault with neither member falls back to all of its text with runs of whitespace collapsed;
    // that text may be empty, which the caller turns into "(bez opisu)".
    return fault.text().simplified();
}

} // namespace

// The message is kept both as the std::runtime_error text, converted with toStdString, and as the
// original QString, so komunikat() returns it without a round trip.
BladBramki::BladBramki(const QString& komunikat, bool stronaWWW)
    : std::runtime_error(komunikat.toStdString()), komunikat_(komunikat), stronaWWW_(stronaWWW)
{
}

UstawieniaBramki UstawieniaBramkiZOpcji()
{
    // Each of the three settings is read on its own with its own default, so a file that lacks one
    // key still uses the others.
    return {QUrl(OpcjaZPlikuOpcji(KluczAdresuBramki.toString(), DomyslnyAdresBramki.toString())),
            QUrl(OpcjaZPlikuOpcji(KluczAdresuBramkiTestowej.toString(), DomyslnyAdresBramkiTestowej.toString())),
            OpcjaZPlikuOpcji(KluczHostaPrzestrzeniBramki.toString(), DomyslnyHostPrzestrzeniBramki.toString())};
}

QString PrzestrzenTypowBramki(const QString& host) { return QStringLiteral("https://") + host + QStringLiteral("/xsd"); }

GateServicePortType::GateServicePortType(QUrl adres, QString hostPrzestrzeni, HttpClient* klient)
    : adres_(std::move(adres)), przestrzen_(PrzestrzenTypowBramki(hostPrzestrzeni)), klient_(klient)
{
}

QByteArray GateServicePortType::koperta(const QString& operacja, const QList<QPair<QString, QString>>& pola) const
{
    xml::Document doc(QStringLiteral("soap:Envelope"));
    xml::Element root = doc.root();
    // Both prefixes are declared on the root, so the body and request elements below can use
    // "soap:" and "ns:" as plain qualified names.
    root.setAttribute(QStringLiteral("xmlns:soap"), PrzestrzenSoap12);
    root.setAttribute(QStringLiteral("xmlns:ns"), przestrzen_);
    xml::Element zadanie = root.addChild(QStringLiteral("soap:Body")).addChild(QStringLiteral("ns:") + operacja);
    // Members are added in the list's order, each as a text-only child of the request element;
    // sendDocument, for example, gives ns:sendDocument holding a single ns:document with the
    // base64 text.
    for (const auto& [nazwa, wartosc] : pola)
        zadanie.addChild(QStringLiteral("ns:") + nazwa).setText(wartosc);
    return doc.serialise();
}

GateServicePortType::Pola GateServicePortType::wywolaj(const QString& operacja, const QString& pierwszePole,
                                                       const QList<QPair<QString, QString>>& pola)
{
    // A null client pointer means the program-wide client, which is fetched on each call rather
    // than stored.
    HttpClient& klient = klient_ ? *klient_ : httpClient();
    HttpRequest zadanie;
    zadanie.method = HttpRequest::Method::Post;
    zadanie.url = adres_;
    // The action travels inside the content type, as SOAP 1.2 over HTTP has it; requestUPO, for
    // example, gives action="urn:requestUPO".
    zadanie.contentType = "application/soap+xml; charset=utf-8; action=\"urn:" + operacja.toLatin1() + "\"";
    zadanie.body = koperta(operacja, pola);
    // Caps the reply size; the parser below gets the same limit.
    zadanie.maxReplyBytes = MaksymalnaOdpowiedzBramki;
    const HttpReply odp = klient.send(zadanie);
    const QString gdzie = describeUrl(adres_);
    // A reply that never arrived (ok is false) ends the call here with the client's error text
    // appended, before any parsing.
    if (!odp.ok)
        throw BladBramki(QStringLiteral("Brak połączenia z bramką e-Deklaracji. %1").arg(odp.error));

    xml::Document doc;
    try {
        doc = xml::Document::parse(odp.body, xml::ParseOptions{MaksymalnaOdpowiedzBramki, false});
    } catch (const xml::Error&) {
        // When the body is not XML, an HTML doctype marks the error as a web page, and the HTTP
        // status chooses between the HTTP-error text and the not-SOAP text.
        const bool strona = odp.body.contains("<!DOCTYPE html>");
        if (!odp.succeeded())
            throw BladBramki(QStringLiteral("Bramka e-Deklaracji (%1) odpowiedziała błędem HTTP %2.").arg(gdzie).arg(odp.status),
                             strona);
        throw BladBramki(QStringLiteral("Bramka e-Deklaracji (%1) zwróciła odpowiedź, która nie jest komunikatem SOAP.")
                             .arg(gdzie), strona);
    }
    const xml::Element koperta = doc.root();
    const xml::Element cialo = koperta.firstChildByLocalName(QStringLiteral("Body"));
    // The result is the body's first child, or an empty element when there is no Body or it has no
    // children; the checks below treat an empty element as false.
    const xml::Element wynik = cialo ? cialo.children().empty() ? xml::Element() : cialo.children().front()
                                     : xml::Element();
    // Faults are checked before the HTTP status because SOAP 1.2 faults arrive with an error
    // status, and their text tells the user more than the number.
    if (wynik && wynik.localName() == QStringLiteral("Fault")) {
        const QString tekst = tekstBledu(wynik);
        throw BladBramki(QStringLiteral("Bramka e-Deklaracji odrzuciła żądanie: %1")
                             .arg(tekst.isEmpty() ? QStringLiteral("(bez opisu)") : tekst));
    }
    if (!odp.succeeded())
        throw BladBramki(QStringLiteral("Bramka e-Deklaracji (%1) odpowiedziała błędem HTTP %2.").arg(gdzie).arg(odp.status));
    // The envelope's shape is enforced only after a success status: SOAP 1.2 namespace, an
    // Envelope root and a response named after the operation, for example "requestUPOResponse" for
    // requestUPO.
    if (koperta.localName() != QStringLiteral("Envelope") || koperta.namespaceUri() != PrzestrzenSoap12 || !wynik
        || wynik.localName() != operacja + QStringLiteral("Response"))
        throw BladBramki(QStringLiteral("Bramka e-Deklaracji (%1) zwróciła odpowiedź, która nie jest komunikatem SOAP.")
                             .arg(gdzie));

    Pola p;
    // The first member is optional; when it is absent, pierwsze stays empty.
    if (xml::Element e = wynik.firstChildByLocalName(pierwszePole))
        p.pierwsze = e.text();
    const xml::Element status = wynik.firstChildByLocalName(QStringLiteral("status"));
    bool ok = false;
    // A missing status element or a text that is not an integer leaves ok false; " 200 " trims to
    // 200 and passes, while "OK" throws.
    p.status = status ? status.text().trimmed().toInt(&ok) : 0;
    if (!ok)
        throw BladBramki(QStringLiteral("Bramka e-Deklaracji (%1) zwróciła odpowiedź bez prawidłowego statusu.").arg(gdzie));
    if (xml::Element e = wynik.firstChildByLocalName(QStringLiteral("statusOpis")))
        p.statusOpis = e.text();
    return p;
}

OdpowiedzWysylki GateServicePortType::sendDocument(const QByteArray& document)
{
    // The document goes base64-encoded as the only member, and the reply's refId fills the first
    // field.
    const Pola p = wywolaj(QStringLiteral("sendDocument"), QStringLiteral("refId"),
                           {{QStringLiteral("document"), QString::fromLatin1(document.toBase64())}});
    return {p.pierwsze, p.status, p.statusOpis};
}

OdpowiedzWysylki GateServicePortType::sendUnsignDocument(const QByteArray& document)
{
    const Pola p = wywolaj(QStringLiteral("sendUnsignDocument"), QStringLiteral("refId"),
                           {{QStringLiteral("document"), QString::fromLatin1(document.toBase64())}});
    return {p.pierwsze, p.status, p.statusOpis};
}

OdpowiedzUPO GateServicePortType::requestUPO(const QString& refId)
{
    // The reference number is sent as plain text, and the reply's upo member carries the receipt.
    const Pola p = wywolaj(QStringLiteral("requestUPO"), QStringLiteral("upo"), {{QStringLiteral("refId"), refId}});
    return {p.pierwsze, p.status, p.statusOpis};
}

GateServicePortType GetGateServicePortType(bool test, const QString& adres, HttpClient* klient)
{
    const UstawieniaBramki u = UstawieniaBramkiZOpcji();
    // A non-empty address wins over the test flag; the settings are re-read on every call, so
    // edits to the options file apply to the next endpoint that is made.
    QUrl url = adres.isEmpty() ? (test ? u.adresTestowy : u.adresProdukcyjny) : QUrl(adres);
    return GateServicePortType(std::move(url), u.hostPrzestrzeni, klient);
}

} // namespace davevo
