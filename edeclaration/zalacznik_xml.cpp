#include "edeclaration/zalacznik_xml.h"

namespace davevo {

QString TZalacznikXML::NazwaGlownego() const
{
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    return glowny ? glowny->ReportName() : QString();
}

int TZalacznikXML::TagGlownego() const
{
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    return glowny ? glowny->Tag() : 0;
}

void TZalacznikXML::UstawPrefiks(const QString& prefiks, const QString& nazwaKorzenia)
{
    FXMLRootName = prefiks + QLatin1Char(':') + nazwaKorzenia;
    FXMLPrefixNaglowka = prefiks + QLatin1Char(':');
}

void TZalacznikXML::osoba(xml::Element podmiot, const QString& rdzen, const QString& przyrostek)
{
    const QString id = S(rdzen + QStringLiteral("NIP_PESEL") + przyrostek);
    if (Przytnij(id).size() == 11)
        DodajWezelTekst(podmiot, QStringLiteral("etd:PESEL"), id);
    else
        DodajWezelTekst(podmiot, QStringLiteral("etd:NIP"), UsunMyslniki(id));
    DodajWezelTekst(podmiot, QStringLiteral("etd:ImiePierwsze"), PrzytnijTekst(S(rdzen + QStringLiteral("imie") + przyrostek), 30));
    DodajWezelTekst(podmiot, QStringLiteral("etd:Nazwisko"), PrzytnijTekst(S(rdzen + QStringLiteral("nazwisko") + przyrostek), 40));
    DodajWezelTekst(podmiot, QStringLiteral("etd:DataUrodzenia"), DataXML(D(rdzen + QStringLiteral("data_ur") + przyrostek)));
}

void TZalacznikXML::OsobyA(const QString& rdzen, bool zIdentyfikatorem)
{
    xml::Element p1 = DodajWezel(FRootNode, P("Podmiot1"));
    UstawAtrybut(p1, QStringLiteral("rola"), QStringLiteral("Podatnik"));
    osoba(p1, rdzen, QStringLiteral("_podatnik"));
    const QString m = QStringLiteral("_malzonek");
    if (!S(rdzen + QStringLiteral("imie") + m).isEmpty() && !S(rdzen + QStringLiteral("nazwisko") + m).isEmpty() &&
        (!zIdentyfikatorem || !S(rdzen + QStringLiteral("NIP_PESEL") + m).isEmpty())) {
        xml::Element p2 = DodajWezel(FRootNode, P("Podmiot2"));
        UstawAtrybut(p2, QStringLiteral("rola"), QStringLiteral("Małżonek"));
        osoba(p2, rdzen, m);
    }
}

void TZalacznikXML::OsobaB(const QString& rdzen)
{
    osoba(DodajWezel(FRootNode, P("Podmiot1")), rdzen, QStringLiteral("_podatnik"));
}

xml::Element TZalacznikXML::Pozycje() { return DodajWezel(FRootNode, P("PozycjeSzczegolowe")); }

} // namespace davevo
