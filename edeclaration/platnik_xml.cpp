/*
 * Helpers for the payer declarations built on TDeklaracjaPlatnikaXML. They read the payer through
 * the cell names in KomorkiPlatnika and write the header, the payer party, the monthly explanation
 * boxes and the closing statement with the attachments. NazwaPlatnika and NipPlatnika feed both
 * the document and the stored record, so both carry the same payer values.
 */
#include "edeclaration/platnik_xml.h"

#include "data/weryfikacja.h"
#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

KomorkiPlatnika KomorkiPlatnika::zRdzenia(const QString& rdzen)
{
    // The names follow the struct's field order, so the first, rdzen + "rodzaj_2", is the
    // natural-person check box.
    return {rdzen + QStringLiteral("rodzaj_2"), rdzen + QStringLiteral("nip"),     rdzen + QStringLiteral("imie"),
            rdzen + QStringLiteral("nazwisko"), rdzen + QStringLiteral("data_ur"), rdzen + QStringLiteral("nazwa")};
}

QString KomorkaMiesiaca(const QString& rdzen, int miesiac)
{
    // Month 3 gives "_03" and month 12 gives "_12"; numbers with more digits are not cut.
    return rdzen + QStringLiteral("_%1").arg(miesiac, 2, 10, QLatin1Char('0'));
}

QString KodRodzajuNrId(const QString& rodzaj)
{
    static const std::pair<QString, const char*> kody[] = {
        {QStringLiteral("numer identyfikacyjny TIN"), "1"},
        {QStringLiteral("numer ubezpieczeniowy"), "2"},
        {QStringLiteral("paszport"), "3"},
        {QStringLiteral("urzędowy dokument stwierdzający tożsamość"), "4"},
        {QStringLiteral("inny rodzaj identyfikacji podatkowej"), "8"},
        {QStringLiteral("inny dokument potwierdzający tożsamość"), "9"},
    };
    // The name is trimmed and then compared exactly, letter case included; no match gives an empty
    // string.
    const QString t = TEDeklaracja::Przytnij(rodzaj);
    for (const auto& [nazwa, kod] : kody)
        if (t == nazwa)
            return QString::fromLatin1(kod);
    return {};
}

xml::Element TDeklaracjaPlatnikaXML::PodmiotPlatnika(const KomorkiPlatnika& k, const QString& rola,
                                                     const QString& prefiks)
{
    xml::Element podmiot = DodajWezel(FRootNode, prefiks + QStringLiteral("Podmiot1"));
    UstawAtrybut(podmiot, QStringLiteral("rola"), rola);
    // A natural person's elements use the etd: namespace whatever the form's prefix is; the other
    // kind uses the prefix for NIP and PelnaNazwa.
    if (B(k.osobaFizyczna)) {
        xml::Element osoba = DodajWezel(podmiot, prefiks + QStringLiteral("OsobaFizyczna"));
        DodajWezelTekst(osoba, QStringLiteral("etd:NIP"), NipPlatnika(k));
        DodajWezelTekst(osoba, QStringLiteral("etd:ImiePierwsze"), PrzytnijTekst(S(k.imie), 30));
        DodajWezelTekst(osoba, QStringLiteral("etd:Nazwisko"), PrzytnijTekst(S(k.nazwisko), 40));
        DodajWezelTekst(osoba, QStringLiteral("etd:DataUrodzenia"), DataXML(D(k.dataUrodzenia)));
    } else {
        xml::Element osoba = DodajWezel(podmiot, prefiks + QStringLiteral("OsobaNiefizyczna"));
        DodajWezelTekst(osoba, prefiks + QStringLiteral("NIP"), NipPlatnika(k));
        DodajWezelTekst(osoba, prefiks + QStringLiteral("PelnaNazwa"), PrzytnijTekst(S(k.nazwa), 240));
    }
    return podmiot;
}

QString TDeklaracjaPlatnikaXML::NazwaPlatnika(const KomorkiPlatnika& k) const
{
    // The stored surname is cut to 30 although the document keeps 40.
    if (B(k.osobaFizyczna))
        return PrzytnijTekst(S(k.imie), 30) + QLatin1Char(' ') + PrzytnijTekst(S(k.nazwisko), 30);
    return PrzytnijTekst(S(k.nazwa), 240);
}

void TDeklaracjaPlatnikaXML::NaglowekPlatnika(const QString& rdzen, const QString& prefiks, const QString& pozCelu)
{
    // CelZlozenia is "2" for a correction and "1" otherwise; pozCelu becomes its poz attribute.
    xml::Element cel = DodajWezelTekst(Naglowek, prefiks + QStringLiteral("CelZlozenia"),
                                       czyKorekta ? QStringLiteral("2") : QStringLiteral("1"));
    UstawAtrybut(cel, QStringLiteral("poz"), pozCelu);
    DodajWezelTekst(Naglowek, prefiks + QStringLiteral("Rok"), S(rdzen + QStringLiteral("rok")));
    DodajWezelTekst(Naglowek, prefiks + QStringLiteral("KodUrzedu"), KodUrzeduSkarbowego(S(rdzen + QStringLiteral("urzad"))));
}

void TDeklaracjaPlatnikaXML::ZakonczDeklaracje(const QString& pouczenie, const QString& zalaczniki,
                                               bool zawszeZalaczniki)
{
    // The statement is always written, before any attachments element.
    DodajWezelTekst(FRootNode, pouczenie, QStringLiteral("1"));
    const bool saZalaczniki = AktywnaDeklaracja->AnnexCount() > 0;
    // Without attachments, Zalaczniki is written, empty, only when zawszeZalaczniki asks for it.
    if (!saZalaczniki && !zawszeZalaczniki)
        return;
    xml::Element z = DodajWezel(FRootNode, zalaczniki);
    if (saZalaczniki)
        DodajZalaczniki(z, AktywnaDeklaracja);
}

void TDeklaracjaPlatnikaXML::MiesiaceWyjasnienia(xml::Element pozycje, const QString& rdzen, int pierwszaPoz)
{
    // Months run from 0 to 11 against MiesiaceRzymskie. With pierwszaPoz 40, a ticked March box
    // writes 1 at Poz(42).
    for (int m = 0; m < 12; ++m)
        if (B(rdzen + QStringLiteral("wyjasnienie_inf_dod_") + QLatin1String(MiesiaceRzymskie[m])))
            DodajWezelLiczba(pozycje, Poz(pierwszaPoz + m), 1);
}

void TDeklaracjaPlatnikaXML::ZapiszPlatnika(const KomorkiPlatnika& k, const QString& urzad,
                                            const QString& nazwaFormularza, const QString& imie,
                                            const QString& nazwisko, double dataUrodzenia,
                                            const QString& identyfikator)
{
    // The payer's name and tax number go in as NazwaPlatnika and NipPlatnika compute them, the
    // same NIP helper that PodmiotPlatnika writes into the document.
    ZapiszEDeklaracje(*this, imie, nazwisko, dataUrodzenia, identyfikator, S(urzad), nazwaFormularza, false,
                      QString(), 0, 0, NazwaPlatnika(k), NipPlatnika(k));
}

} // namespace davevo
