/*
 * Builds the PIT-8AR payer declaration as XML. Every one of the 41 rows writes twelve monthly
 * amounts, read from cells named by a stem and month through KomorkaMiesiaca. pierwszaPozycja maps
 * a row to its first position, leaving P_466 for a choice box that is inserted between rows 38 and
 * 39. GenerujXML reads the correction flag before declaring namespaces, then writes the header,
 * the payer, the positions and the closing part before saving.
 */
#include "edeclaration/pit8ar_xml.h"

namespace davevo {

namespace {

// Prefix of every cell read in this file.
const QString R = QStringLiteral("kom_pit8ar_");

// The forty-one monthly rows in form order, each with its amounts' decimals:
// row r of the first 38 takes P_(12r - 2) to P_(12r + 9); rows 39 to 41
// follow the reduction box P_466 and take P_467 to P_502.
struct Wiersz {
    // Cell stem; the month number is added by KomorkaMiesiaca.
    const char* rdzen;
    // Decimals written for each of the row's twelve amounts.
    int miejsca;
};

constexpr Wiersz Wiersze[] = {
    {"pod_zagran", 0},         {"pod_wygrane", 0},         {"pod_emeryt", 0},         {"pod_mundur", 0},
    {"skok", 0},               {"art13pkt259", 0},         {"pod_odszkod", 0},        {"indywidualne_konto", 0},
    {"oszczednosci_ue", 0},    {"art30ust1pkt16", 0},      {"odprawy", 0},            {"art30ust1pkt17lita", 0},
    {"art30ust1pkt17litb", 0}, {"pod_ods_pozyczka", 2},    {"ods_pap_war", 2},        {"pod_ods_rachunek", 2},
    {"dywidendy", 0},          {"pod_fundusze", 0},        {"art24ust15a", 0},        {"pod_smierc", 0},
    {"pod_akcje", 0},          {"pod_zbycie_akcji", 0},    {"art30aust1pkt9", 0},     {"art30aust1pkt9a", 0},
    {"art30aust1pkt10", 0},    {"art30aust1pkt10a", 0},    {"art30aust1pkt11", 0},    {"art30aust1pkt11b", 0},
    {"art30aust1pkt11c", 0},   {"art30aust1pkt11d", 0},    {"art30aust1pkt11e", 0},   {"art30aust1pkt11f", 0},
    {"art30aust1pkt12", 0},    {"art30aust1pkt13", 0},     {"pod_inne", 0},           {"pod_suma", 2},
    {"nagroda", 0},            {"wplata", 2},              {"pomniejszenie", 2},      {"podatek", 2},
    {"odsetki", 0},
};
// Keeps the table at the 41 rows the position arithmetic in pierwszaPozycja assumes.
static_assert(std::size(Wiersze) == 41);

constexpr int WierszePrzedPomniejszeniem = 38;
constexpr int PozycjaPomniejszenia = 466;

int pierwszaPozycja(int r)
{
    // r is 1-based. Row 1 starts at 10, and row 38 at 454 (months at P_454–P_465). Row 39 starts
    // at 467, and row 41 at 491, ending at P_502.
    return r <= WierszePrzedPomniejszeniem ? 12 * r - 2 : PozycjaPomniejszenia + 1 + 12 * (r - 39);
}

} // namespace

void TPit_8AR_XML::UstawStaleXML()
{
    FXMLRootName = QStringLiteral("Deklaracja");
    FXMLKodFormularza = QStringLiteral("PIT-8AR");
    // Unlike PIT-4R, this form also sets a system code.
    FXMLKodSystemowy = QStringLiteral("PT-8AR");
    FXMLWariantFormularza = QStringLiteral("14");
    FXMLKodPodatku = QStringLiteral("PPR");
    FXMLRodzajZobowiazania = QStringLiteral("P");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TPit_8AR_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT_8AR_ZA_") + S(R + "rok") + QLatin1Char('_') + S(R + "imie") + QLatin1Char('_') +
           S(R + "nazwisko");
}

void TPit_8AR_XML::GenerujXML()
{
    TDeklaracjaPlatnikaXML::GenerujXML();
    // Read before the namespaces, because the zzu namespace is declared only on a correction,
    // whereas PIT-4R always declares it.
    czyKorekta = B(R + "cel_2");
    DeklarujPrzestrzenie({{"xmlns", "/wzor/2024/10/10/13525/"},
                          {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                          {"xmlns:xsi", "xsi"}});
    if (czyKorekta)
        DeklarujPrzestrzenie({{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}});
    NaglowekPlatnika(R, QString(), QStringLiteral("P_6"));
    const KomorkiPlatnika platnik = KomorkiPlatnika::zRdzenia(R);
    PodmiotPlatnika(platnik, QStringLiteral("Płatnik"));
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    ZakonczDeklaracje(QStringLiteral("Pouczenia"), QStringLiteral("Zalaczniki"), false);
    ZapiszPlatnika(platnik, R + "urzad", QStringLiteral("PIT-8AR"));
}

void TPit_8AR_XML::Pozycje(xml::Element p)
{
    DodajWezelWybor(p, Poz(7), B(R + "rodzaj_korekty_1"), B(R + "rodzaj_korekty_2"));
    for (int r = 1; r <= int(std::size(Wiersze)); ++r) {
        // The choice is written just before row 39, so P_466 lands between P_465 and P_467 in the
        // output.
        if (r == WierszePrzedPomniejszeniem + 1)
            DodajWezelWybor(p, Poz(PozycjaPomniejszenia), B(R + "pomniejszenie_art26eb_lub_art18db_tak"),
                            B(R + "pomniejszenie_art26eb_lub_art18db_nie"));
        const Wiersz& w = Wiersze[r - 1];
        // All twelve months are written whatever their value, at the row's first position plus m −
        // 1.
        for (int m = 1; m <= 12; ++m)
            DodajWezelKwota(p, Poz(pierwszaPozycja(r) + m - 1), F(KomorkaMiesiaca(R + QLatin1String(w.rdzen), m)),
                            w.miejsca);
    }
    // The explanations start at P_503, right after row 41's last position, P_502.
    MiesiaceWyjasnienia(p, R, 503);
}

} // namespace davevo
