/*
 * Writes the PIT-2K attachment from cells under the kom_pit2K_ prefix. Its constants are set field
 * by field, and the file name joins the taxpayer's first and last names. GenerujXML adds the
 * persons, the investment kind in P_9, the amounts and years P_10 to P_15, and a Pouczenie node on
 * the root.
 */
#include "edeclaration/pit2k_xml.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_pit2K_");

} // namespace

void TPit_2K_XML::UstawStaleXML()
{
    UstawPrefiks(QStringLiteral("z2k"), QStringLiteral("Zalacznik_PIT-2K"));
    FXMLKodFormularza = QStringLiteral("PIT-2K");
    FXMLWariantFormularza = QStringLiteral("9");
    FXMLKodPodatku = QStringLiteral("PIT");
    FXMLWersjaSchemy = QStringLiteral("2-0E");
}

QString TPit_2K_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT-2K_") + S(R + "imie_podatnik") + QLatin1Char('_') + S(R + "nazwisko_podatnik");
}

void TPit_2K_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    OsobyA(R, false);
    xml::Element p = Pozycje();
    QString rodzaj = QStringLiteral("0");
    // The first set flag wins, and "0" stands for none: with both rodz_inwest_budowa and
    // rodz_inwest_zakup set, P_9 is "1".
    if (B(R + "rodz_inwest_budowa"))
        rodzaj = QStringLiteral("1");
    else if (B(R + "rodz_inwest_wniesienie"))
        rodzaj = QStringLiteral("2");
    else if (B(R + "rodz_inwest_zakup"))
        rodzaj = QStringLiteral("3");
    else if (B(R + "rodz_inwest_nadbudowa"))
        rodzaj = QStringLiteral("4");
    DodajWezelTekst(p, P("P_9"), rodzaj);
    DodajWezelKwota(p, P("P_10"), F(R + "kwota1"));
    DodajWezelKwota(p, P("P_11"), F(R + "kwota2"));
    // The first two years are optional in the schema, which accepts no year
    // 0: an empty year is left out there.
    for (const auto& [poz, komorka] : {std::pair{"P_12", "rok1"}, std::pair{"P_13", "rok2"}}) {
        const int rok = I(R + komorka);
        if (rok != 0)
            DodajWezelLiczba(p, P(poz), rok);
    }
    // Unlike P_12 and P_13, P_14 is written even when the year is 0.
    DodajWezelLiczba(p, P("P_14"), I(R + "rok3"));
    DodajWezelKwota(p, P("P_15"), F(R + "kwota3"));
    // Pouczenie goes on the root node, not inside the positions element p.
    DodajWezelTekst(FRootNode, P("Pouczenie"), QStringLiteral("1"));
}

} // namespace davevo
