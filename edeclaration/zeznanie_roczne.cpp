#include "edeclaration/zeznanie_roczne.h"

#include "data/weryfikacja.h"

namespace davevo {

void TZeznanieRoczne::NaglowekZeznania(const QString& rdzen, const QString& pozCelu)
{
    czyKorekta = B(rdzen + QStringLiteral("cel_2"));
    xml::Element cel = DodajWezelTekst(Naglowek, QStringLiteral("CelZlozenia"),
                                       czyKorekta ? QStringLiteral("2") : QStringLiteral("1"));
    UstawAtrybut(cel, QStringLiteral("poz"), pozCelu);
    DodajWezelLiczba(Naglowek, QStringLiteral("Rok"), I(rdzen + QStringLiteral("rok")));
    DodajWezelTekst(Naglowek, QStringLiteral("KodUrzedu"), KodUrzeduSkarbowego(S(rdzen + QStringLiteral("urzad"))));
}

void TZeznanieRoczne::OsobaFizyczna(xml::Element podmiot, const Osoba& o, const QString& prefiks,
                                    const QString& pozDaty)
{
    xml::Element osoba = DodajWezel(podmiot, QStringLiteral("OsobaFizyczna"));
    const QString id = S(o.komorka("NIP_PESEL"));
    if (Przytnij(id).size() == 11)
        DodajWezelTekst(osoba, prefiks + QStringLiteral("PESEL"), id);
    else
        DodajWezelTekst(osoba, prefiks + QStringLiteral("NIP"), UsunMyslniki(id));
    DodajWezelTekst(osoba, prefiks + QStringLiteral("ImiePierwsze"), PrzytnijTekst(S(o.komorka("imie")), 30));
    DodajWezelTekst(osoba, prefiks + QStringLiteral("Nazwisko"), PrzytnijTekst(S(o.komorka("nazwisko")), 40));
    xml::Element data = DodajWezelTekst(osoba, prefiks + QStringLiteral("DataUrodzenia"), DataXML(D(o.komorka("data_ur"))));
    if (!pozDaty.isEmpty())
        UstawAtrybut(data, QStringLiteral("poz"), pozDaty);
}

void TZeznanieRoczne::AdresZamieszkania(xml::Element podmiot, const Osoba& o)
{
    DodajAdres(podmiot, *AktywnaDeklaracja, AdresZeznania(o.rdzen, o.przyrostek));
}

void TZeznanieRoczne::RachunekBankowy(xml::Element p, const QString& rdzen, const std::array<const char*, 4>& poz,
                                      bool walutaWielkimi)
{
    const QString iban = S(rdzen + QStringLiteral("iban"));
    if (Przytnij(iban).isEmpty())
        return;
    const QString krajBank = Przytnij(S(rdzen + QStringLiteral("krajbank")));
    if (!krajBank.isEmpty() && krajBank.toUpper() != QLatin1String("POLSKA")) {
        DodajWezelTekst(p, QString::fromLatin1(poz[0]), SkrotKraju(krajBank));
        DodajWezelTekst(p, QString::fromLatin1(poz[1]), PrzytnijTekst(S(rdzen + QStringLiteral("swift")), 11).toUpper());
    }
    const QString waluta = S(rdzen + QStringLiteral("bank_waluta"));
    if (!Przytnij(waluta).isEmpty())
        DodajWezelTekst(p, QString::fromLatin1(poz[2]), PrzytnijTekst(walutaWielkimi ? waluta.toUpper() : waluta, 3));
    DodajWezelTekst(p, QString::fromLatin1(poz[3]), PrzytnijTekst(NormalizujIBAN(iban), 40));
}

} // namespace davevo
