#pragma once

// The client of the ministry's e-declaration gateway: a SOAP 1.2 service
// (document style, literal use) with the operations sendDocument,
// sendUnsignDocument and requestUPO. A call is one envelope whose body holds
// the request element in the gateway's types namespace, posted with the
// action "urn:<operation>"; the reply's body holds the response element of
// the same namespace, or a fault.
//
// The production and the test endpoint are settings; both carry the
// production namespaces. Replies are read with the safe XML parser and a size
// limit. A transport failure (no connection, TLS, HTTP error), a fault or a
// reply that is not the expected response throws BladBramki with a text fit
// for the user; a reply without its optional reference number or receipt
// gives an empty member.

#include "platform/net/http_client.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <stdexcept>

namespace davevo {

class BladBramki : public std::runtime_error {
public:
    explicit BladBramki(const QString& komunikat, bool stronaWWW = false);
    QString komunikat() const { return komunikat_; }
    // The gateway's address answered with a web page (the service is down).
    bool czyStronaWWW() const { return stronaWWW_; }

private:
    QString komunikat_;
    bool stronaWWW_ = false;
};

// Where the gateway is: the two endpoints and the host its namespaces lie on.
struct UstawieniaBramki {
    QUrl adresProdukcyjny;
    QUrl adresTestowy;
    QString hostPrzestrzeni; // the production gateway host
};

inline constexpr QStringView KluczAdresuBramki = u"adresBramki";
inline constexpr QStringView KluczAdresuBramkiTestowej = u"adresBramkiTestowej";
inline constexpr QStringView KluczHostaPrzestrzeniBramki = u"hostPrzestrzeniBramki";
inline constexpr QStringView DomyslnyAdresBramki = u"https://bramka.e-deklaracje.mf.gov.pl/uslugi/dokumenty/";
inline constexpr QStringView DomyslnyAdresBramkiTestowej = u"https://test-bramka.edeklaracje.gov.pl/uslugi/dokumenty/";
inline constexpr QStringView DomyslnyHostPrzestrzeniBramki = u"bramka.e-deklaracje.mf.gov.pl";

// The settings from section "opcje" of "opcje.ini" in the program folder;
// the defaults for keys it lacks (or when it cannot be read).
UstawieniaBramki UstawieniaBramkiZOpcji();

// The types namespace ("https://<host>/xsd") and the target namespace
// ("https://<host>/") of the gateway.
QString PrzestrzenTypowBramki(const QString& host);

// The reply of a send operation.
struct OdpowiedzWysylki {
    QString refId;       // empty when the reply has none
    int status = 0;
    QString statusOpis;
};

// The reply of a receipt request.
struct OdpowiedzUPO {
    QString upo;         // the receipt document as XML text; empty when none
    int status = 0;
    QString statusOpis;
};

// The service interface bound to one endpoint. Each call goes through the
// given client (the program-wide one by default).
class GateServicePortType {
public:
    GateServicePortType(QUrl adres, QString hostPrzestrzeni, HttpClient* klient = nullptr);

    OdpowiedzWysylki sendDocument(const QByteArray& document);
    // Only the document is sent: language and signature type are never set.
    OdpowiedzWysylki sendUnsignDocument(const QByteArray& document);
    OdpowiedzUPO requestUPO(const QString& refId);

    const QUrl& adres() const { return adres_; }

    // The request envelope of an operation with its members (name, text) in
    // order, as it goes on the wire.
    QByteArray koperta(const QString& operacja, const QList<QPair<QString, QString>>& pola) const;

private:
    struct Pola {
        QString pierwsze; // refId or upo
        int status = 0;
        QString statusOpis;
    };
    Pola wywolaj(const QString& operacja, const QString& pierwszePole, const QList<QPair<QString, QString>>& pola);

    QUrl adres_;
    QString przestrzen_;
    HttpClient* klient_;
};

// The factory of an endpoint: the given address, or the configured one of
// the production (test = false) or test endpoint when the address is empty.
GateServicePortType GetGateServicePortType(bool test, const QString& adres = QString(),
                                           HttpClient* klient = nullptr);

// The largest reply the client reads (receipts are a few kilobytes).
inline constexpr qint64 MaksymalnaOdpowiedzBramki = 4 * 1024 * 1024;

} // namespace davevo
