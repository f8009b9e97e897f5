/*
 * Builds the PIT-39 return as XML. It follows the same sequence as PIT-38: the base generation,
 * the root attributes, the header, and the taxpayer's identity and address with the etd: prefix.
 * For the detailed positions it relies on the shared helpers Kwoty, Miesiace and BlokOPP rather
 * than local lambdas. The closing part and the save end it.
 */
#include "edeclaration/pit39_xml.h"

#include "data/deklaracja.h"
#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

namespace {

// Prefix of every cell read here except the cb_pit39_zgoda box.
const QString R = QStringLiteral("kom_pit39_");

using Kwota = TZeznanieRoczne::Kwota;

// Positions written whatever their value, in document order (P_20 to P_34).
constexpr Kwota Podatek[] = {
    {"P_20", "przychod", 2},
    {"P_21", "koszt", 2},
    {"P_22", "suma_amortyzacji", 2},
    {"P_23", "strata1", 2},
    {"P_24", "strata2", 2},
    {"P_25", "dochod_zwolniony_art21_ust1pkt131", 2},
    {"P_26", "podstawa_obl_podatku", 0},
    {"P_27", "podatek_art30e", 2},
    {"P_28", "podatek_art30e_ust8i9", 2},
    {"P_29", "podatek_nalezny", 0},
    {"P_30", "podatek_art29_30_30a", 2},
    {"P_31", "podatek_art30a_ust1", 2},
    {"P_32", "podatek_art30a_ust9", 2},
    {"P_33", "roznica_podatek_rycalt_podatek_zagranica", 0},
    {"P_34", "kwota_do_zaplaty", 2},
};

} // namespace

void TPit_39_XML::UstawStaleXML()
{
    StaleZeznania("PIT-39", "", "12", "PPR", "2-0E");
}

QString TPit_39_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_39");
}

void TPit_39_XML::GenerujXML()
{
    TZeznanieRoczne::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2023/10/23/12946/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:zg39", "/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ39/"},
                           {"xmlns:xsi", "xsi"}});
    NaglowekZeznania(R, QStringLiteral("P_6"));

    xml::Element podmiot = PodmiotPodatnika();
    const Osoba podatnik{R, QStringLiteral("_podatnik")};
    OsobaFizyczna(podmiot, podatnik, QStringLiteral("etd:"), QString());
    AdresZamieszkania(podmiot, podatnik);

    xml::Element p = DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe"));
    Korekta(p, R, QStringLiteral("P_7"));
    // Writes the Podatek table, P_20 to P_34, in array order.
    Kwoty(p, R, Podatek);
    Miesiace(p, 35, R + QStringLiteral("podatek_art44_ust1b_%1"));
    // Written whatever its value, after the monthly run that starts at P_35.
    DodajWezelKwota(p, QStringLiteral("P_47"), F(R + "informacja_dochod_art45_ust3c"), 2);
    // Passes the amount cell, the goal cell, the unprefixed consent box and the four positions
    // P_48 to P_51 to the shared helper.
    BlokOPP(p, R, "jeden_procent", "cel_szczegolowy", QStringLiteral("cb_pit39_zgoda"), {"P_48", "P_49", "P_50", "P_51"});
    // The additions are of the shared text type, never empty.
    const QString inne = S(R + "inne");
    // P_52 is written only when non-blank after trimming, and is cut to 240 characters.
    if (!Przytnij(inne).isEmpty())
        DodajWezelTekst(p, QStringLiteral("P_52"), PrzytnijTekst(inne, 240));
    const int zalZG = I(R + "zal_pitzg");
    // The count is written as it stands, only when it is positive.
    if (zalZG > 0)
        DodajWezelLiczba(p, QStringLiteral("P_53"), zalZG);

    Zakonczenie(false);

    // The third argument is true when the active declaration's type tag is tpMalzonek.
    ZapiszZeznanie(R, "jeden_procent", AktywnaDeklaracja->TypeTag() == tpMalzonek, 0, QStringLiteral("PIT-39"));
}

} // namespace davevo
