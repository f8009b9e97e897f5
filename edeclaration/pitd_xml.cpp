/*
 * Builds the PIT/D attachment body. The form constants are assigned directly, and the file name
 * joins the year and the taxpayer's names. GenerujXML writes the base output, then the person data
 * via OsobyA, then three Pozycja tables of amount positions. A position flagged malzonek is
 * skipped when the main form is PIT-28. The first two tables are written only when their key
 * amounts are not negative.
 */
#include "edeclaration/pitd_xml.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_pitD_");

struct Pozycja {
    const char* poz;
    const char* komorka;
    bool malzonek; // left out under PIT-28
};

constexpr Pozycja Odsetki[] = {
    {"P_10", "kwota_odsetek", false},
    {"P_11", "kwota_odsetek_pit28", false},
    {"P_12", "kwota_odsetek_pit36_37", false},
    {"P_13", "odliczenie_przychodu_podatnik_pit28", false},
    {"P_14", "odliczenie_przychodu_malzonek_pit28", true},
    {"P_15", "odliczenie_przychodu_podatnik_pit36_37", false},
    {"P_16", "odliczenie_przychodu_malzonek_pit36_37", true},
};

constexpr Pozycja PrawaNabyte[] = {
    {"P_18", "prawa_nabyte_kwota1", false},
    {"P_19", "prawa_nabyte_kwota2", false},
    {"P_20", "ogolem_odliczenia", false},
    {"P_21", "ogolem_odliczenia_pit28", false},
    {"P_22", "ogolem_odliczenia_pit36_37", false},
    {"P_23", "odliczenie_przychodu_podatnik_pit28_1", false},
    {"P_24", "odliczenie_przychodu_malzonek_pit28_1", true},
    {"P_25", "odliczenie_przychodu_podatnik_pit36_37_1", false},
    {"P_26", "odliczenie_przychodu_malzonek_pit36_37_1", true},
};

constexpr Pozycja Zawsze[] = {
    {"P_27", "oszczednosci_kwota", false},
    {"P_28", "odliczenia_lata_ub", false},
    {"P_29", "razem_odliczenia_od_podatku", false},
    {"P_30", "razem_odliczenia_od_podatku_pit28", false},
    {"P_31", "razem_odliczenia_od_podatku_pit36_37", false},
    {"P_32", "odliczenie_podatku_podatnik_pit28", false},
    {"P_33", "odliczenie_podatku_malzonek_pit28", true},
    {"P_34", "odliczenie_podatku_podatnik_pit36_37", false},
    {"P_35", "odliczenie_podatku_malzonek_pit36_37", true},
};

} // namespace

void TPit_D_XML::UstawStaleXML()
{
    UstawPrefiks(QStringLiteral("zd"), QStringLiteral("Zalacznik_PIT_D"));
    FXMLKodFormularza = QStringLiteral("PIT/D");
    FXMLWariantFormularza = QStringLiteral("31");
    FXMLKodPodatku = QStringLiteral("PIT");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TPit_D_XML::NazwaPlikuXML()
{
    // The result reads PIT_D_ZA_, then the year, first name and surname joined by underscores.
    return QStringLiteral("PIT_D_ZA_") + QString::number(I(R + "rok")) + QLatin1Char('_') + S(R + "imie_podatnik") +
           QLatin1Char('_') + S(R + "nazwisko_podatnik");
}

void TPit_D_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    OsobyA(R, false);
    xml::Element p = Pozycje();
    // Every pisz call checks this flag, so malzonek positions in all three tables drop out only
    // under PIT-28.
    const bool pit28 = NazwaGlownego() == QLatin1String("PIT-28");
    const auto pisz = [&](const Pozycja& poz) {
        if (!(pit28 && poz.malzonek))
            DodajWezelKwota(p, P(poz.poz), F(R + poz.komorka));
    };
    // Any negative interest total, e.g. kwota_odsetek_pit28 of -1, leaves out all of P_10–P_16.
    if (F(R + "kwota_odsetek") >= 0 && F(R + "kwota_odsetek_pit28") >= 0 && F(R + "kwota_odsetek_pit36_37") >= 0)
        for (const Pozycja& poz : Odsetki)
            pisz(poz);
    const QString rodzaj = S(R + "prawa_nabyte_rodzaj");
    // The acquired-rights block P_17–P_26 needs a non-empty kind text and five non-negative
    // amounts; P_17 is cut to 70 characters.
    if (!rodzaj.isEmpty() && F(R + "prawa_nabyte_kwota1") >= 0 && F(R + "prawa_nabyte_kwota2") >= 0 &&
        F(R + "ogolem_odliczenia") >= 0 && F(R + "ogolem_odliczenia_pit28") >= 0 &&
        F(R + "ogolem_odliczenia_pit36_37") >= 0) {
        DodajWezelTekst(p, P("P_17"), PrzytnijTekst(rodzaj, 70));
        for (const Pozycja& poz : PrawaNabyte)
            pisz(poz);
    }
    // P_27–P_35 are always written, subject only to the PIT-28 spouse rule.
    for (const Pozycja& poz : Zawsze)
        pisz(poz);
}

} // namespace davevo
