#include "edeclaration/zeznanie_roczne.h"

#include "data/weryfikacja.h"

namespace davevo {

bool CzyPolska(const QString& kraj)
{
    QString t = TEDeklaracja::Przytnij(kraj);
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return t == QLatin1String("POLSKA");
}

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
    xml::Element adres = DodajWezel(podmiot, QStringLiteral("AdresZamieszkania"));
    UstawAtrybut(adres, QStringLiteral("rodzajAdresu"), QStringLiteral("RAD"));
    const QString kraj = S(o.komorka("kraj"));
    const auto opcjonalny = [&](xml::Element rodzic, const char* element, const char* pozycja, int maks) {
        const QString t = S(o.komorka(pozycja));
        if (!t.isEmpty())
            DodajWezelTekst(rodzic, QString::fromLatin1(element), PrzytnijTekst(t, maks));
    };
    if (CzyPolska(kraj)) {
        xml::Element pol = DodajWezel(adres, QStringLiteral("AdresPol"));
        DodajWezelTekst(pol, QStringLiteral("KodKraju"), QStringLiteral("PL"));
        DodajWezelTekst(pol, QStringLiteral("Wojewodztwo"), PrzytnijTekst(S(o.komorka("wojew")), 36));
        DodajWezelTekst(pol, QStringLiteral("Powiat"), PrzytnijTekst(S(o.komorka("powiat")), 36));
        DodajWezelTekst(pol, QStringLiteral("Gmina"), PrzytnijTekst(S(o.komorka("gmina")), 36));
        opcjonalny(pol, "Ulica", "ulica", 65);
        opcjonalny(pol, "NrDomu", "dom", 9);
        opcjonalny(pol, "NrLokalu", "lokal", 10);
        DodajWezelTekst(pol, QStringLiteral("Miejscowosc"), PrzytnijTekst(S(o.komorka("miasto")), 56));
        // The schemas take a Polish postal code only as "00-000": five digits
        // are written so however they were typed; anything else is cut.
        const QString kod = S(o.komorka("kod_poczt"));
        const QString kodXML = KodPocztowyXML(kod);
        DodajWezelTekst(pol, QStringLiteral("KodPocztowy"), kodXML == kod ? PrzytnijTekst(kod, 8) : kodXML);
    } else {
        xml::Element zagr = DodajWezel(adres, QStringLiteral("AdresZagr"));
        DodajWezelTekst(zagr, QStringLiteral("KodKraju"), SkrotKraju(kraj));
        opcjonalny(zagr, "KodPocztowy", "kod_poczt", 8);
        DodajWezelTekst(zagr, QStringLiteral("Miejscowosc"), PrzytnijTekst(S(o.komorka("miasto")), 56));
        opcjonalny(zagr, "Ulica", "ulica", 65);
        opcjonalny(zagr, "NrDomu", "dom", 9);
        opcjonalny(zagr, "NrLokalu", "lokal", 10);
    }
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
