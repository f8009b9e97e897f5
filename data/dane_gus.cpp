/*
 * Looks up a company by its ten-digit NIP at a configurable HTTP service and fills a DaneGUS with
 * the returned texts. PobierzDaneGUS goes through a fixed order of steps: check the number, check
 * the service address, build the request path, send through the shared httpClient with a cap on
 * the reply size, parse the JSON, then copy the fields through a table of member pointers. The
 * first step that fails stops the lookup and sets blad to the length, connection or data message.
 */
#include "data/dane_gus.h"

#include "data/zaszyfrowane_ini.h"
#include "platform/net/http_client.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace davevo {
namespace {

const QString bladDlugosci = QStringLiteral("Należy podać nr NIP zawierający 10 znaków.");
const QString bladPolaczenia = QStringLiteral("Błąd w połączeniu z GUS.");
const QString bladDanych = QStringLiteral("Brak danych do pobrania.");

// Company replies are a few hundred bytes; anything far larger is no reply of the service.
constexpr qint64 najwiekszaOdpowiedz = 256 * 1024;

// Only the ASCII digits 0 to 9 pass. "123-456-78-90" fails on length (13), and digits from other
// scripts fail the range test.
bool dziesiecCyfr(const QString& nip)
{
    if (nip.size() != 10)
        return false;
    for (const QChar c : nip) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QUrl AdresUslugiDanychGUS()
{
    return QUrl(OpcjaZPlikuOpcji(KluczHostaDanychGUS.toString(), DomyslnyHostDanychGUS.toString()));
}

DaneGUS PobierzDaneGUS(const QString& nip, const QUrl& adresUslugi)
{
    DaneGUS dane;
    const QString numer = nip.trimmed();
    if (!dziesiecCyfr(numer)) {
        dane.blad = bladDlugosci;
        return dane;
    }

    const QString schemat = adresUslugi.scheme().toLower();
    // An invalid or hostless address, or a scheme other than http or https, is refused before any
    // request is sent.
    if (!adresUslugi.isValid() || adresUslugi.host().isEmpty()
        || (schemat != QStringLiteral("https") && schemat != QStringLiteral("http"))) {
        dane.blad = bladPolaczenia;
        return dane;
    }
    QUrl url = adresUslugi;
    QString sciezka = url.path();
    if (!sciezka.endsWith(QLatin1Char('/')))
        sciezka += QLatin1Char('/');
    url.setPath(sciezka + QStringLiteral("api/get-data/") + numer);
    url.setQuery(QString());
    url.setFragment(QString());
    HttpRequest zapytanie;
    zapytanie.url = url;
    zapytanie.maxReplyBytes = najwiekszaOdpowiedz;
    const HttpReply odpowiedz = httpClient().send(zapytanie);
    if (!odpowiedz.succeeded()) {
        dane.blad = bladPolaczenia;
        return dane;
    }

    const QJsonDocument json = QJsonDocument::fromJson(odpowiedz.body);
    // A reply that is not a JSON object, or that has no object under "aGusData", gives the data
    // message.
    const QJsonValue gus = json.isObject() ? json.object().value(QStringLiteral("aGusData")) : QJsonValue();
    if (!gus.isObject()) {
        dane.blad = bladDanych;
        return dane;
    }
    const QJsonObject o = gus.toObject();
    struct Pole {
        const char* nazwa;
        // A pointer to a member lets one loop fill whichever DaneGUS text each JSON name maps to.
        QString DaneGUS::*cel;
        bool wymagane;
    };
    static const Pole pola[] = {
        {"name", &DaneGUS::nazwa, true},
        {"name_first", &DaneGUS::imie, false},
        {"surname", &DaneGUS::nazwisko, false},
        {"province", &DaneGUS::wojewodztwo, true},
        {"county", &DaneGUS::powiat, true},
        {"commune", &DaneGUS::gmina, true},
        {"code", &DaneGUS::kodPocztowy, true},
        {"city", &DaneGUS::miejscowosc, true},
        {"street", &DaneGUS::ulica, true},
        {"property_number", &DaneGUS::nrDomu, true},
        {"apartment_number", &DaneGUS::nrLokalu, true},
        {"email", &DaneGUS::email, true},
        {"phone_number", &DaneGUS::telefon, true},
    };
    // Fields are read in table order. An optional field that is missing or not a string stays
    // empty, while a required one that is missing, null or not a string ends the lookup.
    for (const Pole& p : pola) {
        const QJsonValue v = o.value(QLatin1String(p.nazwa));
        if (v.isString()) {
            dane.*p.cel = v.toString();
        } else if (p.wymagane) {
            // texts read before the failure keep their values
            dane.blad = bladDanych;
            return dane;
        }
    }
    return dane;
}

} // namespace davevo
