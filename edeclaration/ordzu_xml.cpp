#include "edeclaration/ordzu_xml.h"

#include "data/deklaracja.h"

namespace davevo {

void TPit_ORDZU_XML::UstawStaleXML()
{
    UstawPrefiks(QStringLiteral("zzu"), QStringLiteral("Zalacznik_ORD-ZU"));
    FXMLKodFormularza = QStringLiteral("ORD-ZU");
    FXMLKodSystemowy = QStringLiteral("ORD-ZU");
    FXMLWariantFormularza = QStringLiteral("3");
    const int glowny = TagGlownego();
    if (glowny == dPIT11 || glowny == dPIT16A)
        FXMLWersjaSchemy = QStringLiteral("9-0E");
    else if (glowny == dPIT19A)
        FXMLWersjaSchemy = QStringLiteral("7-0E");
    else
        FXMLWersjaSchemy = QStringLiteral("10-0E");
}

QString TPit_ORDZU_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT_ORDZU__") + S(QStringLiteral("kom_ordzu_imie_podatnik")) + QLatin1Char('_') +
           S(QStringLiteral("kom_ordzu_nazwisko_podatnik"));
}

void TPit_ORDZU_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    // The line breaks of the justification stay (the stored document writes
    // them as character references); only the schema's length is enforced.
    const QString tresc = Przytnij(S(QStringLiteral("kom_ordzu_tresc")));
    DodajWezelTekst(Pozycje(), P("P_13"), Przytnij(tresc.left(MaksDlugoscUzasadnienia)));
}

} // namespace davevo
