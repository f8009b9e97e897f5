/*
 * Builds the XML bodies of the PIT/B, PIT/M and PIT/Z attachments from named report cells. In each
 * class, UstawStaleXML sets the form constants and NazwaPlikuXML builds the file name from the
 * year and name cells. GenerujXML runs the base TZalacznikXML::GenerujXML first, then adds the
 * person block and appends positions, in the form's order, under the element returned by
 * Pozycje(). For PIT/B and PIT/Z the person block depends on PodPIT36(). Most positions come from
 * constexpr Pole tables written by Pola, and PIT/B partnership rows go through ZbierzWiersze. Rows
 * and blocks are left out when their cells fail a sign or emptiness test.
 */
#include "edeclaration/pitb_xml.h"

namespace davevo {

using T = TZalacznikXML::Typ;
using G = TZalacznikXML::Gdy;
using Pole = TZalacznikXML::Pole;

// --- PIT/B ----------------------------------------------------------------

namespace {

// Stem put before every PIT/B cell name read in this section; the tables hold only the part after
// it.
const QString RB = QStringLiteral("kom_pitB_");

// A partnership row of a copy (cells "kom_pitB_spolka_" + j + suffix).
constexpr Pole SpolkaB[] = {
    {"P_C11", "_nazwa", T::Tekst, 70}, {"P_C12", "_udzial", T::Kwota, 6},
    {"P_C13", "_nip", T::Id, 0, G::Tekst}, {"P_C14", "_przychod"},
    {"P_C15", "_przychod_podatnik"},    {"P_C16", "_koszt"},
    {"P_C17", "_koszt_podatnik"},
};
// For each partnership row GenerujXML writes only one of these two pairs, chosen by the sign of
// the row's loss cell.
constexpr Pole SpolkaBDochod[] = {{"P_C18", "_dochod"}, {"P_C19", "_dochod_podatnik"}};
constexpr Pole SpolkaBStrata[] = {{"P_C20", "_strata"}, {"P_C21", "_strata_podatnik"}};

// The revenue and cost summary in the form's order of elements.
constexpr Pole PodsumowanieB[] = {
    {"P_30", "przychody_razem"},           {"P_34", "zawieszone_przychody"}, {"P_36", "zbycie_majatku_przychody"},
    {"P_31", "koszty_razem"},              {"P_35", "zawieszone_koszty"},    {"P_37", "zbycie_majatku_koszty"},
    {"P_38", "nieodliczone_skladki"},
};

} // namespace

// The third and fourth arguments of UstawStale have the same shape as the variant and schema
// version that TPit_D_XML assigns directly.
void TPit_B_XML::UstawStaleXML()
{
    UstawPrefiks36("zb36", "zb36x", "zb36x", QStringLiteral("Zalacznik_PIT_B"));
    UstawStale("PIT/B", "PIT/B", "22", "1-0E");
}

QString TPit_B_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_B", RB + "rok", RB + "imie_podatnik", RB + "nazwisko_podatnik");
}

void TPit_B_XML::GenerujXML()
{
    // The base output is produced first, and the person block and positions below are added after
    // it.
    TZalacznikXML::GenerujXML();
    // The NIP-keyed person block is written only when PodPIT36() holds; otherwise this attachment
    // adds no person data here.
    if (PodPIT36())
        OsobaBPoNIP(RB + "NIP_podatnik", RB + "imie_podatnik", RB + "nazwisko_podatnik", RB + "data_ur_podatnik");
    xml::Element p = Pozycje();
    DodajWezelKwota(p, P("P_7"), F(RB + "dzial_1_przychod"));
    DodajWezelKwota(p, P("P_8"), F(RB + "dzial_1_koszt"));
    JednaZDwoch(p, "P_9", RB + "dzial_1_dochod", "P_10", RB + "dzial_1_strata");

    // ZbierzWiersze gets the count 2, a lambda naming row j's name cell (e.g.
    // kom_pitB_spolka_2_nazwa for j = 2) and a lambda that writes row j of one copy as a P_C
    // group.
    ZbierzWiersze(
        2, [](int j) { return RB + QStringLiteral("spolka_%1_nazwa").arg(j); },
        [&](const ReportSource& kopia, int j) {
            const QString s = RB + QStringLiteral("spolka_%1").arg(j);
            xml::Element w = Grupa(p, "P_C");
            Pola(w, kopia, s, SpolkaB);
            // A row whose _strata is 150 gets P_C20/P_C21. A row with a loss of 0 or below gets
            // the income pair P_C18/P_C19. A row never gets both pairs.
            Pola(w, kopia, s, kopia.AsFloat(s + "_strata") > 0 ? std::span<const Pole>(SpolkaBStrata)
                                                                : std::span<const Pole>(SpolkaBDochod));
        });

    DodajWezelKwota(p, P("P_22"), F(RB + "przychod"));
    DodajWezelKwota(p, P("P_23"), F(RB + "koszt"));
    JednaZDwoch(p, "P_24", RB + "dochod", "P_25", RB + "strata");
    DodajWezelKwota(p, P("P_26"), F(RB + "prawa_wlasnosci_art30ca_ust1"));
    // An income to add stands in place of the loss after reduction.
    JednaZDwoch(p, "P_27", RB + "strata_po_zmniejszeniu", "P_28", RB + "dochod_podlegajacy_doliczeniu");
    DodajWezelKwota(p, P("P_29"), F(RB + "dochod_po_doliczeniu"));
    // The summary goes out in the table's order, not in position-number order; P_32/P_33 follow
    // it.
    Pola(p, RB, PodsumowanieB);
    JednaZDwoch(p, "P_32", RB + "dochod_razem", "P_33", RB + "strata_razem");
    // P_39 is written only when the suspension text is non-blank after trimming; it is then cut to
    // 512 characters.
    if (!Przytnij(S(RB + "zawieszenie")).isEmpty())
        DodajWezelTekst(p, P("P_39"), PrzytnijTekst(S(RB + "zawieszenie"), 512));
}

// --- PIT/M ----------------------------------------------------------------

namespace {

const QString RM = QStringLiteral("kom_pitM_");

// A row of five: revenue, costs, income, loss, advance (whole zloty).
struct WierszM {
    const char* poz[5];
    const char* rdzen; // "prawa", "inne"
    const char* przyrostek; // "" for B.1, "_2" for B.2
};

// In GenerujXML each entry expands to five Pole entries that read cells under kom_pitM_ plus
// rdzen, with the row's przyrostek as suffix.
constexpr WierszM WierszeM1[] = {
    {{"P_6", "P_7", "P_8", "P_9", "P_10"}, "prawa", ""},
    {{"P_11", "P_12", "P_13", "P_14", "P_15"}, "inne", ""},
};
constexpr WierszM WierszeM2[] = {
    {{"P_20", "P_21", "P_22", "P_23", "P_24"}, "prawa", "_2"},
    {{"P_25", "P_26", "P_27", "P_28", "P_29"}, "inne", "_2"},
};

constexpr Pole SumaM1[] = {
    {"P_16", "suma_przychod"}, {"P_17", "suma_koszt"}, {"P_18", "suma_dochod"}, {"P_19", "suma_zaliczka", T::Kwota, 0},
};
// P_34 stands before P_33 on the form.
constexpr Pole SumaM2[] = {
    {"P_30", "suma_przychod_2"},
    {"P_31", "suma_koszt_2"},
    {"P_32", "suma_dochod_2"},
    {"P_34", "suma_dochod_2_pol"},
    {"P_33", "suma_zaliczka_2", T::Kwota, 0},
    {"P_35", "suma_zaliczka_2_pol", T::Kwota, 0},
    {"P_36", "dochod"},
    {"P_37", "zaliczka"},
};

} // namespace

void TPit_M_XML::UstawStaleXML()
{
    // PIT/M sets a single prefix through UstawPrefiks, whereas PIT/B and PIT/Z set three through
    // UstawPrefiks36.
    UstawPrefiks(QStringLiteral("zm"), QStringLiteral("Zalacznik_PIT_M"));
    UstawStale("PIT/M", "PIT/M", "10", "1-0E");
}

QString TPit_M_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_M", RM + "rok", RM + "imie_podatnik", RM + "nazwisko_podatnik");
}

void TPit_M_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    // OsobaB gets only the stem and is called with no PodPIT36() condition.
    OsobaB(RM);
    xml::Element p = Pozycje();
    // Builds a local Pole array for each table row; the advance uses T::Kwota with 0, like the
    // advances in the summaries.
    const auto wiersze = [&](std::span<const WierszM> tabela) {
        for (const WierszM& w : tabela) {
            const QString r = RM + QLatin1String(w.rdzen);
            const QString s = QLatin1String(w.przyrostek);
            const Pole pola[] = {{w.poz[0], "_przychod"}, {w.poz[1], "_koszt"}, {w.poz[2], "_dochod"},
                                 {w.poz[3], "_strata"},   {w.poz[4], "_zaliczka", T::Kwota, 0}};
            // The row is written when its revenue, income and advance are not negative.
            const Pole sprawdzane[] = {pola[0], pola[2], pola[4]};
            // Only revenue, income and advance are tested. A negative cost or loss does not drop
            // the row, but, for example, an income of -10 does.
            if (Nieujemne(r, sprawdzane, s))
                Pola(p, r, pola, s);
        }
    };
    // Call order matches the element order: B.1 rows, their sums P_16–P_19, then B.2 rows and the
    // remaining sums.
    wiersze(WierszeM1);
    Pola(p, RM, SumaM1);
    wiersze(WierszeM2);
    Pola(p, RM, SumaM2);
}

// --- PIT/Z ----------------------------------------------------------------

namespace {

const QString RZ = QStringLiteral("kom_pitZ_");

// Rows written only when none of their cells is negative.
constexpr Pole ZB1[] = {{"P_6", "przych_b1"}, {"P_7", "koszt_b1"}, {"P_8", "dochod_b1"}, {"P_9", "strata_b1"}};
constexpr Pole ZB2[] = {{"P_10", "przych_b2"}, {"P_11", "koszt_b2"}, {"P_12", "dochod_b2"}, {"P_13", "strata_b2"}};
constexpr Pole ZB3[] = {{"P_14", "przych_b3"}, {"P_15", "koszt_b3"}, {"P_16", "dochod_b3"}, {"P_17", "strata_b3"}};
constexpr Pole ZB5[] = {{"P_22", "przych_b4"},
                        {"P_23", "koszt_b4"},
                        {"P_24", "dochod_b4"},
                        {"P_25", "dochod_zwoln_b4"},
                        {"P_26", "strata_b4"}};
constexpr Pole ZC1[] = {{"P_27", "przych_c1"}, {"P_28", "koszt_c1"}, {"P_29", "dochod_c1"}, {"P_30", "strata_c1"}};
constexpr Pole ZC2[] = {{"P_33", "strata"}, {"P_34", "dochod_dolicz"}, {"P_35", "dochod"}};
constexpr Pole ZC3[] = {
    {"P_36", "przych_lacznie"}, {"P_37", "koszt_lacznie"}, {"P_38", "dochod_lacznie"}, {"P_39", "strata_lacznie"}};

} // namespace

void TPit_Z_XML::UstawStaleXML()
{
    UstawPrefiks36("z36", "z36s", "z36lx", QStringLiteral("Zalacznik_PIT_Z"));
    UstawStale("PIT/Z", "PIT/Z", "11", "2-0E");
}

QString TPit_Z_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_Z", RZ + "rok", RZ + "imie_podatnik", RZ + "nazwisko_podatnik");
}

void TPit_Z_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    // The main form's name is read once; below, it decides whether section B is written.
    const QString glowny = NazwaGlownego();
    if (PodPIT36())
        OsobaBPoNIP(RZ + "NIP_podatnik", RZ + "imie_podatnik", RZ + "nazwisko_podatnik", RZ + "data_ur_podatnik");
    xml::Element p = Pozycje();
    const auto wiersz = [&](std::span<const Pole> pola) {
        if (Nieujemne(RZ, pola))
            Pola(p, RZ, pola);
    };
    // Section B (P_6–P_26) is written only when the main form is PIT-36 or PIT-36S. Under any
    // other main form the positions start at P_27.
    if (glowny == QLatin1String("PIT-36") || glowny == QLatin1String("PIT-36S")) {
        wiersz(ZB1);
        wiersz(ZB2);
        wiersz(ZB3);
        DodajWezelKwota(p, P("P_18"), F(RZ + "wlasnosc_intelektualna"));
        JednaZDwoch(p, "P_19", RZ + "strata_po_zmniejszeniu", "P_20", RZ + "dochod_podlegajacy_doliczeniu");
        DodajWezelKwota(p, P("P_21"), F(RZ + "dochod_po_doliczeniu"));
        wiersz(ZB5);
    }
    wiersz(ZC1);
    // P_31 and P_32 go out together, only when the year is above 0 and the amount is not negative;
    // a year of 0 drops both.
    const int rok = I(RZ + "rok_zwolnienia_art44_ust7a");
    if (rok > 0 && F(RZ + "kwota_zwolnienia_art44_ust7a") >= 0) {
        DodajWezelLiczba(p, P("P_31"), rok);
        DodajWezelKwota(p, P("P_32"), F(RZ + "kwota_zwolnienia_art44_ust7a"));
    }
    // ZC2 is written without the sign test that the other rows go through.
    Pola(p, RZ, ZC2);
    wiersz(ZC3);
}

} // namespace davevo
