/*
 * Supplies the form descriptions of four cost statements and writes their detailed positions. Each
 * writer's Opis compares the active report's name with the estate variant's name, so any other
 * name falls back to the base form. Pozycje walks a table of cell names in order and gives each
 * the next position number. A table's order is therefore its layout on the form, and inserting an
 * entry shifts every later position.
 */
#include "edeclaration/zestawienia_kosztow_xml.h"

namespace davevo {

namespace {

// The statements name the taxpayer by the tax number only and carry no
// statement element.
const OpisFormularza OpisCSR = {
    "PIT-CSR", "PIT-CSR", "PITCSR", "2", "PIT", "/wzor/2025/11/27/14027/",
    {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
     {"xmlns:xsi", "xsi"},
     {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}},
    true, "P_6", "Podatnik", "kom_pitCSR_", "_podatnik", "NIP", OpisFormularza::Nip, false, nullptr, true};
const OpisFormularza OpisCSRS = {
    "PIT-CSRS", "PIT-CSRS", "PTCSRS", "2", "PIT", "/wzor/2025/11/27/14034/",
    {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
     {"xmlns:xsi", "xsi"},
     {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}},
    true, "P_6", "Podatnik", "kom_pitCSR_", "_podatnik", "NIP", OpisFormularza::Nip, false, nullptr, true};
// Only PIT-RB gives the home address; the estate's PIT-RBS does not.
const OpisFormularza OpisRB = {
    "PIT-RB", "PIT-RB", "PIT-RB", "2", "PIT", "/wzor/2023/10/25/12954/",
    {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
     {"xmlns:xsi", "xsi"},
     {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}},
    true, "P_6", "Podatnik", "kom_pitRB_", "_podatnik", "NIP", OpisFormularza::Nip, true, nullptr, true};
const OpisFormularza OpisRBS = {
    "PIT-RBS", "PIT-RBS", "PIT-RBS", "2", "PIT", "/wzor/2023/10/25/12953/",
    {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
     {"xmlns:xsi", "xsi"},
     {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}},
    true, "P_6", "Podatnik", "kom_pitRB_", "_podatnik", "NIP", OpisFormularza::Nip, false, nullptr, true};

// Eleven cells read in order as positions 10 to 20 by TPit_CSR_XML::Pozycje, the sum last at 20.
constexpr const char* KosztyCSR[] = {
    "koszty_sport_klub",          "koszty_sport_stypendium",        "koszty_sport_impreza",
    "koszty_kultura_instytucja",  "koszty_kultura_dzialalnosc",     "koszty_szkolnictwo_stypendia",
    "koszty_szkolnictwo_oplaty",  "koszty_szkolnictwo_wynagrodzenia", "koszty_szkolnictwo_studia",
    "koszty_szkolnictwo_praktyki", "koszty_suma",
};

// Ten cells for positions 21 to 30. One name holds a letter outside Latin-1, which is why Pozycje
// reads this table with fromUtf8 rather than QLatin1String.
constexpr const char* KosztyRB[] = {
    "koszty_robotow",        "koszty_maszyn",        "koszty_egrononii",       "koszty_zdalnego_zarządzania",
    "koszty_interakcji",     "koszty_niematerialnych", "koszty_szkoleniowych", "koszty_oplat",
    "koszty_razem",          "laczne_koszty_art52jbust1i2",
};

} // namespace

const OpisFormularza& TPit_CSR_XML::Opis() const
{
    return AktywnaDeklaracja->ReportName() == QLatin1String("PIT-CSRS") ? OpisCSRS : OpisCSR;
}

void TPit_CSR_XML::Pozycje(xml::Element p)
{
    int poz = 10;
    for (const char* k : KosztyCSR)
        Kwota(p, Poz(poz++), QLatin1String(k), 2);
}

const OpisFormularza& TPit_RB_XML::Opis() const
{
    return AktywnaDeklaracja->ReportName() == QLatin1String("PIT-RBS") ? OpisRBS : OpisRB;
}

void TPit_RB_XML::Pozycje(xml::Element p)
{
    DodajWezelWybor(p, Poz(7), B(K(QStringLiteral("korekta_1"))), B(K(QStringLiteral("korekta_2"))));
    // Position 20 takes the number of the first ticked size box. With wielkosc_2 and wielkosc_3
    // both ticked it holds 2, and with none ticked it is left out.
    for (int k = 1; k <= 4; ++k)
        if (B(K(QStringLiteral("wielkosc_%1").arg(k)))) {
            DodajWezelTekst(p, Poz(20), QString::number(k));
            break;
        }
    int poz = 21;
    for (const char* k : KosztyRB)
        Kwota(p, Poz(poz++), QString::fromUtf8(k), 2);
    // Up to five yearly pairs. For k = 1 the year goes to position 31 and its amount to 32; for k
    // = 5 they go to 39 and 40, filling the gap between the cost table and position 41. A year of
    // 0 or below drops the pair.
    for (int k = 1; k <= 5; ++k) {
        const int rok = I(K(QStringLiteral("kosztyart52jbust8_rok%1").arg(k)));
        if (rok > 0) {
            DodajWezelLiczba(p, Poz(29 + 2 * k), rok);
            Kwota(p, Poz(30 + 2 * k), QStringLiteral("kosztyart52jbust8_kwota%1").arg(k), 2);
        }
    }
    Kwota(p, Poz(41), QStringLiteral("koszty_do_odliczenia"), 2);
    Kwota(p, Poz(42), QStringLiteral("odliczenia_zwiekszenie"), 2);
    // Position 43 takes 1 when the yes box is ticked, else 2 when the no box is, and nothing with
    // neither; yes wins when both are ticked.
    if (B(K(QStringLiteral("pierwszy_robot_tak"))))
        DodajWezelTekst(p, Poz(43), QStringLiteral("1"));
    else if (B(K(QStringLiteral("pierwszy_robot_nie"))))
        DodajWezelTekst(p, Poz(43), QStringLiteral("2"));
}

} // namespace davevo
