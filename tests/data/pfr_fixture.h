/*
 * Builds replies in the prefilled-data format for the parser tests. pfrDokument wraps detailed
 * content in a declaration with a header. pfrZeznanie and pfrInformacja produce that content: a
 * return's person, address and optional children annex, or an information form's positions.
 * pfrElement wraps one document with its symbol, correction flag and company into a JSON object,
 * and pfrOdpowiedz serialises an array of such objects as the reply text. PfrDictionaries answers
 * the tax-office and country lookups the parser makes while an instance exists.
 */
#pragma once

// Small prefilled-data replies ("Twój e-PIT") for the tests of the parser,
// the import window and the headless tool: the ministry's documents as they
// are written (a default namespace, the "etd:" common types, attributes),
// with only the parts the import reads.

#include "data/weryfikacja.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace davevo::test {

// Two tax offices and three countries.
class PfrDictionaries final : public DictionaryLookup {
public:
    // Registers this object as the dictionary lookup on construction and clears it on destruction,
    // so lookups through it work only while the object lives.
    PfrDictionaries() { setDictionaryLookup(this); }
    ~PfrDictionaries() override { setDictionaryLookup(nullptr); }
    std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                  const QString& resultColumn) override
    {
        // Only an exact table, key-column and result-column triple matches. Any other query, or a
        // key outside the two offices and two countries, gives std::nullopt, which the tests use
        // as an unknown value.
        if (table == "SLOW_US" && keyColumn == "EDEKL_NUMER" && resultColumn == "NAZWA") {
            if (key == "1435")
                return QString::fromUtf8("Urząd Skarbowy Warszawa-Bielany");
            if (key == "1471")
                return QString::fromUtf8("Urząd Skarbowy w Radomiu");
        }
        if (table == "SLOW_KRAJE" && keyColumn == "SKROT" && resultColumn == "NAZWA") {
            if (key == "PL")
                return QStringLiteral("POLSKA");
            if (key == "DE")
                return QStringLiteral("NIEMCY");
        }
        return std::nullopt;
    }
};

// The defaults describe a resident taxpayer; tests change single fields to make a second person or
// a foreign one.
struct PfrOsoba {
    QString kodUrzedu = QStringLiteral("1435");
    QString pesel = QStringLiteral("80051412345");
    QString imie = QStringLiteral("Jan");
    QString nazwisko = QStringLiteral("Kowalski");
    QString dataUr = QStringLiteral("1980-05-14");
    QString kraj = QStringLiteral("PL");
    // When true, the return carries the foreign address element with fixed foreign-city content
    // instead of the Polish address.
    bool zagraniczny = false;
};

struct PfrDziecko {
    // All fields are text, so a test can leave the PESEL empty or give the months exactly as the
    // parser will read them.
    QString pesel, imie, nazwisko, dataUr, miesiace;
};

inline QString pfrDokument(const QString& kod, const QString& urzad, const QString& tresc)
{
    // %1 fills both the kodSystemowy attribute and the element text; urzad sets the header's
    // office code.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                          "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2025/12/01/13900/\"\r\n"
                          "  xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\">\r\n"
                          "  <Naglowek>\r\n    <KodFormularza kodSystemowy=\"%1\" wersjaSchemy=\"1-0E\">%1</KodFormularza>\r\n"
                          "    <Rok>2025</Rok>\r\n    <KodUrzedu>%2</KodUrzedu>\r\n  </Naglowek>\r\n%3</Deklaracja>")
        .arg(kod, urzad, tresc);
}

// A prefilled return (PIT-37, PIT-38) of a person, with the children of its
// PIT/O annex.
inline QString pfrZeznanie(const QString& kod, const PfrOsoba& o, const QList<PfrDziecko>& dzieci = {})
{
    // kraj goes into KodKraju of either address form, so an unknown code reaches the parser the
    // same way in both.
    const QString adres =
        o.zagraniczny
            ? QStringLiteral("<etd:AdresZagr><etd:KodKraju>%1</etd:KodKraju><etd:KodPocztowy>10115</etd:KodPocztowy>"
                             "<etd:Miejscowosc>Berlin</etd:Miejscowosc><etd:Ulica>Hauptstrasse</etd:Ulica>"
                             "<etd:NrDomu>5</etd:NrDomu></etd:AdresZagr>")
                  .arg(o.kraj)
            : QString::fromUtf8("<etd:AdresPol><etd:KodKraju>%1</etd:KodKraju><etd:Wojewodztwo>MAZOWIECKIE</etd:Wojewodztwo>"
                                "<etd:Powiat>M. ST. WARSZAWA</etd:Powiat><etd:Gmina>M. ST. WARSZAWA</etd:Gmina>"
                                "<etd:Ulica>Marszałkowska</etd:Ulica><etd:NrDomu>10</etd:NrDomu><etd:NrLokalu>5</etd:NrLokalu>"
                                "<etd:Miejscowosc>Warszawa</etd:Miejscowosc><etd:KodPocztowy>00-001</etd:KodPocztowy>"
                                "</etd:AdresPol>")
                  .arg(o.kraj);
    // Every return gets a PozycjeSzczegolowe section, even one without children.
    QString tresc = QStringLiteral("  <Podmiot1 rola=\"Podatnik\">\r\n    <OsobaFizyczna><etd:PESEL>%1</etd:PESEL>"
                                   "<etd:ImiePierwsze>%2</etd:ImiePierwsze><etd:Nazwisko>%3</etd:Nazwisko>"
                                   "<etd:DataUrodzenia>%4</etd:DataUrodzenia></OsobaFizyczna>\r\n"
                                   "    <AdresZamieszkania rodzajAdresu=\"RAD\">%5</AdresZamieszkania>\r\n  </Podmiot1>\r\n"
                                   "  <PozycjeSzczegolowe><P_7>1</P_7></PozycjeSzczegolowe>\r\n")
                        .arg(o.pesel, o.imie, o.nazwisko, o.dataUr, adres);
    // The annex is written only for a non-empty list, so an empty list produces a return without
    // Zalaczniki.
    if (!dzieci.isEmpty()) {
        QString wiersze;
        // Each child becomes one P_E row holding PESEL, first name, surname, birth date and months
        // in P_E1 to P_E5.
        for (const PfrDziecko& d : dzieci)
            wiersze += QStringLiteral("<P_E><P_E1>%1</P_E1><P_E2>%2</P_E2><P_E3>%3</P_E3><P_E4>%4</P_E4><P_E5>%5</P_E5></P_E>")
                           .arg(d.pesel, d.imie, d.nazwisko, d.dataUr, d.miesiace);
        tresc += QStringLiteral("  <Zalaczniki><Zalacznik_PIT_O><Naglowek/><PozycjeSzczegolowe>%1</PozycjeSzczegolowe>"
                                "</Zalacznik_PIT_O></Zalaczniki>\r\n")
                     .arg(wiersze);
    }
    return pfrDokument(kod, o.kodUrzedu, tresc);
}

// An information form with the given positions ("P_29" -> "1000.50").
inline QString pfrInformacja(const QString& kod, const QList<QPair<QString, QString>>& pozycje)
{
    // Each pair becomes an element named by its first value, in the given order; an empty list
    // yields an empty PozycjeSzczegolowe.
    QString p;
    for (const auto& [n, v] : pozycje)
        p += QStringLiteral("<%1>%2</%1>").arg(n, v);
    // Every information form has the same payer NIP and office code 1471, which the dictionary
    // resolves.
    return pfrDokument(kod, QStringLiteral("1471"), QStringLiteral("  <Podmiot1 rola=\"Płatnik\"><etd:NIP>5250001009</etd:NIP></Podmiot1>\r\n"
                                           "  <PozycjeSzczegolowe>%1</PozycjeSzczegolowe>\r\n")
                                .arg(p));
}

inline QJsonObject pfrElement(const QString& symbol, const QString& xml, bool korekta = false,
                              const QString& firma = QStringLiteral("Firma"))
{
    QJsonObject o;
    o.insert(QStringLiteral("Symbol"), symbol);
    o.insert(QStringLiteral("XmlData"), xml);
    // The correction flag is written as the strings "true" or "false", not as JSON booleans.
    o.insert(QStringLiteral("CzyKorekta"), korekta ? QStringLiteral("true") : QStringLiteral("false"));
    o.insert(QStringLiteral("Company"), firma);
    return o;
}

inline QString pfrOdpowiedz(const QJsonArray& a) { return QString::fromUtf8(QJsonDocument(a).toJson()); }

// A taxpayer's reply: a PIT-37 with two children, two PIT-11, a PIT-11A,
// a PIT-38 and a PIT-8C.
inline QString pfrOdpowiedzPodatnika()
{
    // The PIT-37 carries the only child, with months "12". The second PIT-11 (P_29 8000) is read
    // at index 1. The PIT-38 carries no annex.
    return pfrOdpowiedz(QJsonArray{
        pfrElement(QStringLiteral("PIT37"),
                   pfrZeznanie(QStringLiteral("PIT-37"), PfrOsoba(),
                               {{QStringLiteral("15321012345"), QStringLiteral("Ola"), QStringLiteral("Kowalska"),
                                 QStringLiteral("2015-12-10"), QStringLiteral("12")}})),
        pfrElement(QStringLiteral("PIT11"),
                   pfrInformacja(QStringLiteral("PIT-11"), {{QStringLiteral("P_29"), QStringLiteral("52000.10")},
                                                            {QStringLiteral("P_30"), QStringLiteral("3000")}}),
                   false, QStringLiteral("Alfa sp. z o.o.")),
        pfrElement(QStringLiteral("PIT11"),
                   pfrInformacja(QStringLiteral("PIT-11"), {{QStringLiteral("P_29"), QStringLiteral("8000")}}), false,
                   QStringLiteral("Beta S.A.")),
        pfrElement(QStringLiteral("PIT38"), pfrZeznanie(QStringLiteral("PIT-38"), PfrOsoba())),
        pfrElement(QStringLiteral("PIT8C"),
                   pfrInformacja(QStringLiteral("PIT-8C"), {{QStringLiteral("P_23"), QStringLiteral("150.75")}}), false,
                   QStringLiteral("Dom Maklerski")),
    });
}

} // namespace davevo::test
