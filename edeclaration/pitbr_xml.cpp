/*
 * Builds the XML bodies of the PIT/BR, PIT/DS and PIT/SE attachments from named report cells. Each
 * GenerujXML runs the base TZalacznikXML::GenerujXML first and adds the NIP-keyed person block
 * only when PodPIT36() holds. It then appends positions, in form order, under Pozycje(). Fixed
 * positions come from constexpr Pole tables through Pola. Repeated rows go through ZbierzWiersze,
 * whose row lambda gets a copy and a row index j and reads that copy's cells with a row suffix.
 * Optional blocks depend on a ticked flag or a non-empty cell, and the PIT/SE unpaid tax total is
 * read by walking Kopie().
 */
#include "edeclaration/pitbr_xml.h"

#include "data/weryfikacja.h"

namespace davevo {

using T = TZalacznikXML::Typ;
using G = TZalacznikXML::Gdy;
using Pole = TZalacznikXML::Pole;

// --- PIT/BR ---------------------------------------------------------------

namespace {

// Stem for the PIT/BR cells. The table fields are appended to it, and row tables add a further row
// suffix.
const QString RBR = QStringLiteral("kom_pitBR_");

// Cell names are compared without regard to letter case, so the form's
// "kom_pitbr_" cells share the stem.
constexpr Pole StatusBR[] = {
    {"P_9", "status_art17_tak", T::Flaga},
};
constexpr Pole CentrumBR[] = {
    {"P_10", "status_centrum_od", T::Data},
    {"P_11", "status_centrum_do", T::Data},
};

// P_12 and the qualified costs, outside then inside a research centre, by
// kind of cost.
constexpr Pole KosztyBR[] = {
    {"P_12", "micro_1", T::Flaga},
    {"P_13", "koszty_kwa_26eust2pkt1_centrum_nie"},  {"P_14", "koszty_kwa_26eust2pkt1_centrum"},
    {"P_15", "koszty_kwa_26eust2pkt2_centrum_nie"},  {"P_16", "koszty_kwa_26eust2pkt2_centrum"},
    {"P_17", "koszty_kwa_26eust2pkt2a_centrum_nie"}, {"P_18", "koszty_kwa_26eust2pkt2a_centrum"},
    {"P_19", "koszty_kwa_26eust2pkt3_centrum_nie"},  {"P_20", "koszty_kwa_26eust2pkt3_centrum"},
    {"P_21", "koszty_kwa_26eust2pkt4_centrum_nie"},  {"P_22", "koszty_kwa_26eust2pkt4_centrum"},
    {"P_23", "koszty_kwa_26eust2pkt4a_centrum_nie"}, {"P_24", "koszty_kwa_26eust2pkt4a_centrum"},
    {"P_25", "koszty_kwa_26eust2pkt5_centrum_nie"},  {"P_26", "koszty_kwa_26eust2pkt5_centrum"},
    {"P_27", "koszty_kwa_26eust2a_centrum_nie"},     {"P_28", "koszty_kwa_26eust2a_centrum"},
    {"P_29", "koszty_kwa_26eust3_centrum_nie"},      {"P_30", "koszty_kwa_26eust3_centrum"},
    {"P_31", "koszty_kwa_razem_centrum_nie"},        {"P_32", "koszty_kwa_razem_centrum"},
};

constexpr Pole OdliczeniaBR[] = {
    {"P_33", "dodatkowa_kwota_art26eust7pkt1"}, {"P_34", "dodatkowa_kwota_art26eust7pkt2"},
    {"P_35", "dodatkowe_koszty_art26eust3apkt1"}, {"P_36", "dodatkowe_koszty_art26eust3apkt2"},
    {"P_37", "razem_dodatkowe_odliczenia"},     {"P_38", "laczna_kwota_art26eust7pkt3"},
    {"P_39", "laczna_kwota_art26eust7pkt1_2"},
};

// The two tables of costs not deducted in earlier years: year cell and
// amount cell (each + row number), first position.
struct LataBR {
    const char* rok;
    const char* kwota;
    int pierwsza;
};
// The pierwsza values 40 and 52 set where each table's year/amount pairs start.
constexpr LataBR LataNieodliczoneBR[] = {
    {"koszty_kwa_nieodl_art26eust8_13_30_rok_", "koszty_kwa_nieodl_art26eust8_13_30_", 40},
    {"koszty_kwa_nieodl_art26eust8_33_30_rok_", "koszty_kwa_nieodl_art26eust8_33_36_", 52},
};

constexpr Pole SumyBR[] = {
    {"P_64", "laczna_kwota_podlegajaca_odliczeniu"},
    {"P_65", "kwota_kosztow_kwa_do_odliczenia"},
    {"P_66", "kwota_przyslugujaca_podatnikowi"},
    {"P_67", "kwota_do_us"},
    {"P_68", "kwota_odliczen_prace_rozwojowe"},
    {"P_69", "kwota_odliczen_badania_naukowe_podstawowe"},
    {"P_70", "kwota_odliczen_badania_naukowe_stosowane"},
    {"P_71", "kwota_odliczen_patenty"},
};

constexpr Pole SpolkaBR[] = {
    {"P_72", "nazwa_spolki", T::Tekst, 240},
    {"P_73", "nip_spolki", T::Id},
    {"P_74", "maikroprzedsiebiorca_spolki_tak", T::Flaga},
    {"P_75", "kwota_odliczen_prace_rozwojowe_spolki"},
    {"P_76", "kwota_odliczen_badania_naukowe_podstawowe_spolki"},
    {"P_77", "kwota_odliczen_badania_naukowe_stosowane_spolki"},
    {"P_78", "kwota_odliczen_patenty_spolki"},
};

constexpr Pole RodzajeBadanBR[] = {
    {"P_79", "badania_naukowe_1", T::Flaga},
    {"P_80", "prace_rozwojowe_1", T::Flaga},
};
constexpr Pole RodzajBadanBR[] = {
    {"P_81_1", "rodzaj_badan_1", T::Znak},
    {"P_81_2", "rodzaj_badan_2", T::Znak},
};

// A scientific unit (cells "kom_pitBR_" + item + "_jn_" + j); the country's
// code comes between its name and its address. The lengths are those of the
// schema's address types.
constexpr Pole AdresJednostkiBR[] = {
    {"P_F84", "wojew", T::Tekst, 36, G::Tekst}, {"P_F85", "powiat", T::Tekst, 36, G::Tekst},
    {"P_F86", "gmina", T::Tekst, 36, G::Tekst}, {"P_F87", "ulica", T::Tekst, 65, G::Tekst},
    {"P_F88", "nrdomu", T::Tekst, 9, G::Tekst}, {"P_F89", "nrlokalu", T::Tekst, 10, G::Tekst},
    {"P_F90", "miasto", T::Tekst, 56},          {"P_F91", "kod_poczt", T::Tekst, 8, G::Tekst},
};

} // namespace

void TPit_BR_XML::UstawStaleXML()
{
    // The three prefixes and the element name passed here belong to this attachment; each sibling
    // class passes its own set.
    UstawPrefiks36("zbr36", "zbr36x", "zbr36x", QStringLiteral("Zalacznik_PIT_BR"));
    UstawStale("PIT/BR", "PITBR", "7", "1-0E");
}

QString TPit_BR_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_BR", RBR + "rok", RBR + "imie_podatnik", RBR + "nazwisko_podatnik");
}

void TPit_BR_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    if (PodPIT36())
        OsobaBPoNIP(RBR + "NIP_podatnik", RBR + "imie_podatnik", RBR + "nazwisko_podatnik", RBR + "data_ur_podatnik");
    xml::Element p = Pozycje();
    Pola(p, RBR, StatusBR);
    // The centre dates P_10/P_11 follow only a ticked art. 17 status; without it the positions go
    // from P_9 straight to P_12.
    if (B(RBR + "status_art17_tak"))
        Pola(p, RBR, CentrumBR);
    Pola(p, RBR, KosztyBR);
    Pola(p, RBR, OdliczeniaBR);
    // Each table has six rows, k = 1 to 6, and each row reads a year cell and an amount cell
    // ending in k.
    for (const LataBR& t : LataNieodliczoneBR)
        for (int k = 1; k <= 6; ++k) {
            const int rok = I(RBR + QLatin1String(t.rok) + QString::number(k));
            if (rok <= 0)
                continue;
            // Positions come in year/amount pairs. The table starting at 40 gives 40/41 for k = 1
            // up to 50/51 for k = 6, and the one starting at 52 gives 52/53 up to 62/63. A row
            // with a year of 0 or below writes no pair.
            DodajWezelLiczba(p, P(Poz(t.pierwsza + 2 * (k - 1))), rok);
            DodajWezelKwota(p, P(Poz(t.pierwsza + 2 * (k - 1) + 1)), F(RBR + QLatin1String(t.kwota) + QString::number(k)));
        }
    Pola(p, RBR, SumyBR);
    // The partnership block P_72–P_78 is written only when the NIP cell holds text, so a name with
    // no NIP is left out.
    if (!S(RBR + "nip_spolki").isEmpty())
        Pola(p, RBR, SpolkaBR);
    Pola(p, RBR, RodzajeBadanBR);
    // P_79/P_80 are always written; P_81_1/P_81_2 follow only when the scientific research box is
    // ticked.
    if (B(RBR + "badania_naukowe_1"))
        Pola(p, RBR, RodzajBadanBR);

    // ZbierzWiersze gets the count 3 and names row j by its name cell, e.g. kom_pitBR_nazwa_jn_3
    // for j = 3. The row's values are read from the kopia argument, not through S or F.
    ZbierzWiersze(
        3, [](int j) { return RBR + QStringLiteral("nazwa_jn_%1").arg(j); },
        [&](const ReportSource& kopia, int j) {
            const QString jn = QStringLiteral("_jn_%1").arg(j);
            xml::Element w = Grupa(p, "P_F");
            // The unit's name is cut to 240 characters.
            DodajWezelTekst(w, P("P_F82"), PrzytnijTekst(kopia.AsString(RBR + "nazwa" + jn), 240));
            // The country goes through SkrotKraju and sits between the name and the address, in
            // line with the order of AdresJednostkiBR.
            DodajWezelTekst(w, P("P_F83A"), SkrotKraju(kopia.AsString(RBR + "kraj" + jn)));
            Pola(w, kopia, RBR, AdresJednostkiBR, jn);
        });
}

// --- PIT/DS ---------------------------------------------------------------

namespace {

const QString RDS = QStringLiteral("kom_pitDS_");

// A branch run alone and one run jointly (cells + "_dspr_sam_" or
// "_dspr_spo_" + row); the size is the text the form shows.
constexpr Pole DzialSamDS[] = {
    {"P_B7", "adres", T::Tekst, 0},        {"P_B8", "rodzaj", T::Tekst, 0},   {"P_B9", "numer", T::Tekst, 0},
    {"P_B10", "rozmiar", T::Tekst, 0},     {"P_B11", "przychod"},             {"P_B12", "koszt"},
    {"P_B13", "dochodstrata"},
};
constexpr Pole DzialSpolkaDS[] = {
    {"P_C14", "adres", T::Tekst, 0},   {"P_C15", "rodzaj", T::Tekst, 0},  {"P_C16", "numer", T::Tekst, 0},
    {"P_C17", "rozmiar", T::Tekst, 0}, {"P_C18", "udzial"},               {"P_C19", "przychod_l"},
    {"P_C20", "przychod_p"},           {"P_C21", "koszt_l"},              {"P_C22", "koszt_p"},
    {"P_C23", "dochodstrata_l"},       {"P_C24", "dochodstrata_p"},
};

} // namespace

void TPit_DS_XML::UstawStaleXML()
{
    UstawPrefiks36("zds36", "zds36l", "zds36l", QStringLiteral("Zalacznik_PIT_DS"));
    UstawStale("PIT/DS", "PIT/DS", "6", "2-0E");
}

QString TPit_DS_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_DS", RDS + "rok", RDS + "imie_podatnik", RDS + "nazwisko_podatnik");
}

void TPit_DS_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    if (PodPIT36())
        OsobaBPoNIP(RDS + "NIP_podatnik", RDS + "imie_podatnik", RDS + "nazwisko_podatnik", RDS + "data_ur_podatnik");
    xml::Element p = Pozycje();
    // dzialy runs ZbierzWiersze with the count 3 and names row j by its address cell, e.g.
    // kom_pitDS_adres_dspr_sam_2. For each row it writes one group and adds the suffix rodzaj + j
    // to every field.
    const auto dzialy = [&](const char* grupa, const QString& rodzaj, std::span<const Pole> pola) {
        ZbierzWiersze(
            3, [&](int j) { return RDS + QStringLiteral("adres") + rodzaj + QString::number(j); },
            [&](const ReportSource& kopia, int j) {
                Pola(Grupa(p, grupa), kopia, RDS, pola, rodzaj + QString::number(j));
            });
    };
    // Branches run alone (P_B) come before branches run jointly (P_C), matching the element order.
    dzialy("P_B", QStringLiteral("_dspr_sam_"), DzialSamDS);
    dzialy("P_C", QStringLiteral("_dspr_spo_"), DzialSpolkaDS);
    DodajWezelKwota(p, P("P_25"), F(RDS + "przych_lacznie"));
    DodajWezelKwota(p, P("P_26"), F(RDS + "koszt_lacznie"));
    // The loss P_28 is written only when total costs exceed total revenue. Equal totals, e.g. 500
    // and 500, give the income position P_27 instead.
    if (F(RDS + "koszt_lacznie") > F(RDS + "przych_lacznie"))
        DodajWezelKwota(p, P("P_28"), F(RDS + "strata_lacznie"));
    else
        DodajWezelKwota(p, P("P_27"), F(RDS + "dochod_lacznie"));
}

// --- PIT/SE ---------------------------------------------------------------

namespace {

const QString RSE = QStringLiteral("kom_pitSE_");

// Rows of a copy, cells + "_" + row number.
constexpr Pole ZezwolenieSE[] = {
    {"P_B7", "decyzja_numer", T::Tekst, 240},
    {"P_B8", "decyzja_data", T::Data},
    {"P_B9", "data_rozpoczecia_dzialalnosci", T::Data},
    {"P_B10", "nazwa_spolki", T::Tekst, 240},
    {"P_B11", "nip_spolki", T::Id},
    {"P_B12", "udzial_spolki"},
    {"P_B13", "pomoc_maksymalna_wartosc"},
    {"P_B14", "pomoc_maksymalna_zdyskontowana"},
    {"P_B15", "pomoc_koszty_wartosc"},
    {"P_B16", "pomoc_koszty_zdyskontowana"},
    {"P_B17", "pomoc_udzielona_wartosc"},
    {"P_B18", "pomoc_udzielona_zdyskontowana"},
    {"P_B19", "pomoc_inne_wartosc"},
    {"P_B20", "pomoc_inne_zdyskontowana"},
};
constexpr Pole DochodSE[] = {
    {"P_D31", "pomoc_nr_zezwolenia", T::Tekst, 240},
    {"P_D32", "pomoc_data_zezwolenia", T::Data},
    {"P_D33", "pomoc_dochod"},
};
constexpr Pole SpolkaDochoduSE[] = {
    {"P_D34", "pomoc_nazwisko", T::Tekst, 240},
    {"P_D35", "pomoc_nip", T::Id},
};
constexpr Pole CofnieteSE[] = {
    {"P_E37", "cofniete_nr_decyzji", T::Tekst, 240},
    {"P_E38", "cofniete_data_decyzji", T::Data},
    {"P_E39", "cofniete_podatek_niezaplacony"},
    {"P_E40", "cofniete_podatek_zaplacony"},
};

constexpr Pole DochodySE[] = {
    {"P_21", "zezwolenia_przychody"}, {"P_22", "zezwolenia_koszty"},       {"P_23", "zezwolenia_dochod"},
    {"P_24", "zezwolenia_intelektualnej"}, {"P_25", "zezwolenia_strata"}, {"P_26", "wsparcie_przychody"},
    {"P_27", "wsparcie_koszty"},      {"P_28", "wsparcie_dochod"},         {"P_29", "wsparcie_intelektualnej"},
    {"P_30", "wsparcie_strata"},
};

} // namespace

void TPit_SE_XML::UstawStaleXML()
{
    UstawPrefiks36("zse36", "zse36x", "zse36x", QStringLiteral("Zalacznik_PIT_SE"));
    UstawStale("PIT/SE", "PIT/SE", "4", "1-0E");
}

// PIT/SE reads name cells without the _podatnik ending, the same cells OsobaBPoNIP reads below.
QString TPit_SE_XML::NazwaPlikuXML() { return NazwaPliku("PIT_SE", RSE + "rok", RSE + "imie", RSE + "nazwisko"); }

void TPit_SE_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    if (PodPIT36())
        OsobaBPoNIP(RSE + "NIP", RSE + "imie", RSE + "nazwisko", RSE + "data_ur");
    xml::Element p = Pozycje();
    // numer returns a lambda that names rows for one cell: numer("decyzja_numer")(2) gives
    // kom_pitSE_decyzja_numer_2, and rzad(2) gives the matching "_2" suffix.
    const auto numer = [](const char* komorka) {
        return [komorka](int j) { return RSE + QLatin1String(komorka) + QStringLiteral("_%1").arg(j); };
    };
    const auto rzad = [](int j) { return QStringLiteral("_%1").arg(j); };
    ZbierzWiersze(2, numer("decyzja_numer"),
                  [&](const ReportSource& kopia, int j) { Pola(Grupa(p, "P_B"), kopia, RSE, ZezwolenieSE, rzad(j)); });
    // The income totals P_21–P_30 sit between the permit rows and the aid rows.
    Pola(p, RSE, DochodySE);
    ZbierzWiersze(2, numer("pomoc_nr_zezwolenia"), [&](const ReportSource& kopia, int j) {
        xml::Element w = Grupa(p, "P_D");
        Pola(w, kopia, RSE, DochodSE, rzad(j));
        // Within a P_D row, P_D34/P_D35 follow only when that copy's row has a non-empty
        // pomoc_nazwisko.
        if (!kopia.AsString(RSE + "pomoc_nazwisko" + rzad(j)).isEmpty())
            Pola(w, kopia, RSE, SpolkaDochoduSE, rzad(j));
    });
    DodajWezelKwota(p, P("P_36"), F(RSE + "razem_dochod_podlegajacy_zwolnieniu"));
    ZbierzWiersze(2, numer("cofniete_nr_decyzji"),
                  [&](const ReportSource& kopia, int j) { Pola(Grupa(p, "P_E"), kopia, RSE, CofnieteSE, rzad(j)); });
    // The calculation keeps the unpaid tax of every copy in the person's last copy.
    double razem = 0;
    // Each pass overwrites razem, so P_41 takes the last copy's value, or 0 when Kopie() yields
    // none. For example, copies holding 40 then 90 give 90, not 130.
    for (const ReportSource* kopia : Kopie())
        razem = kopia->AsFloat(RSE + "cofniete_podatek_razem");
    DodajWezelKwota(p, P("P_41"), razem);
    // P_42 and P_43 go out together, only when the permit text is non-empty; that text is cut to
    // 240 characters.
    if (!S(RSE + "koszty_kwalifikowane_zezwolenie").isEmpty()) {
        DodajWezelKwota(p, P("P_42"), F(RSE + "koszty_kwalifikowane"));
        DodajWezelTekst(p, P("P_43"), PrzytnijTekst(S(RSE + "koszty_kwalifikowane_zezwolenie"), 240));
    }
}

} // namespace davevo
