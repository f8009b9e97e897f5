/*
 * Builds the XML bodies of the PIT/IP and SSE-R attachments from named report cells. PIT/IP
 * follows the pattern of the sibling attachments: base GenerujXML, a NIP-keyed person block when
 * PodPIT36() holds, then Pole tables written by Pola, with an optional P_25–P_28 block between
 * them. SSE-R instead adds its period to the header and its own Podmiot1 for a non-natural person.
 * It then maps checkboxes to choice and number positions before writing its tables. Its
 * partnership blocks are written only when their NIP cells hold text, and each call follows the
 * form's element order.
 */
#include "edeclaration/pitip_xml.h"

namespace davevo {

using T = TZalacznikXML::Typ;
using G = TZalacznikXML::Gdy;
using Pole = TZalacznikXML::Pole;

// --- PIT/IP ---------------------------------------------------------------

namespace {

const QString RIP = QStringLiteral("kom_pitIP_");

// Numbers of qualified rights by kind, in whole units.
constexpr Pole PrawaIP[] = {
    {"P_6", "kwalifikowane_prawo_patent", T::Kwota, 0},
    {"P_7", "kwalifikowane_prawo_prawo_ochronne", T::Kwota, 0},
    {"P_8", "kwalifikowane_prawo_prawo_z_rejestracji_wzoru", T::Kwota, 0},
    {"P_9", "kwalifikowane_prawo_prawo_z_rejestracji_topografii", T::Kwota, 0},
    {"P_10", "kwalifikowane_prawo_dodatkowe_prawo_patentu", T::Kwota, 0},
    {"P_11", "kwalifikowane_prawo_prawo_z_rejestracji_prod_leczniczego", T::Kwota, 0},
    {"P_12", "kwalifikowane_prawo_wylaczne_prawo_odmian_roslin", T::Kwota, 0},
    {"P_13", "kwalifikowane_prawo_autorskie_prawo", T::Kwota, 0},
    {"P_14", "kwalifikowane_prawo_ekspektatywa", T::Kwota, 0},
    {"P_15", "kwalifikowany_dochod", T::Znak},
    {"P_16", "przychody_z_kwalifikowanych_praw"},
    {"P_17", "_koszty_z_kwalifikowanych_praw"},
    {"P_18", "dochody_z_kwalifikowanych_praw"},
    {"P_19", "odliczenia_zmiejszajace_dochod_z_kwalifikowanego_prawa_wlasnosci"},
    {"P_20", "kwalifikowany_dochod_art30ca_ust4"},
    {"P_21", "dochod_z_kwalifikowanych_praw_art30ca_ust1"},
    {"P_22", "straty_z_kwalifikowanych_praw"},
    {"P_23", "kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a"},
    {"P_24", "dochod_z_kwalifikowanych_praw_art44_ust7a"},
};

// Written as a whole, with no sign check, after the optional P_25–P_28 block.
constexpr Pole PodstawaIP[] = {
    {"P_29", "podstawa_opodatkowania_przed_G", T::Kwota, 0},
    {"P_30", "wierzytelnosci_art26i_ust1_pkt_1"},
    {"P_31", "wierzytelnosci_art26i_ust1_pkt_1_kolejne"},
    {"P_32", "wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7"},
    {"P_33", "wierzytelnosci_strata_po_zmiejszeniu_lata_kolejne"},
    {"P_34", "wierzytelnosci_kwota_podl_doliczeniu_do_podstawy"},
    {"P_35", "zobowiazania_art26i_ust2_pkt_2"},
    {"P_36", "zobowiazania_art26i_ust8"},
    {"P_37", "zobowiazania_art26i_ust7"},
    {"P_38", "zobowiazania_kolejne"},
    {"P_39", "podstawa_opodatkowania_po_G"},
    {"P_40", "strata_po_h", T::Kwota, 0},
    {"P_41", "obliczony_podatek", T::Kwota, 0},
    {"P_42", "doliczenia_do_podatku"},
    {"P_43", "odliczenia_od_podatku"},
    {"P_44", "obliczony_podatek_po_odliczeniach", T::Kwota, 0},
};

} // namespace

void TPit_IP_XML::UstawStaleXML()
{
    UstawPrefiks36("zip36", "zip36x", "zip36x", QStringLiteral("Zalacznik_PIT_IP"));
    UstawStale("PIT/IP", "PIT/IP", "5", "1-0E");
}

QString TPit_IP_XML::NazwaPlikuXML() { return NazwaPliku("PIT_IP", RIP + "rok", RIP + "imie", RIP + "nazwisko"); }

void TPit_IP_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    if (PodPIT36())
        OsobaBPoNIP(RIP + "NIP_PESEL", RIP + "imie", RIP + "nazwisko", RIP + "data_ur");
    xml::Element p = Pozycje();
    Pola(p, RIP, PrawaIP);
    // P_25–P_28 need a year above 0 and a non-negative amount. A year of 0, for example, leaves
    // all four out, and PodstawaIP then follows P_24.
    const int rok = I(RIP + "20procent_rok");
    if (rok > 0 && F(RIP + "20procent_kwota") >= 0) {
        DodajWezelLiczba(p, P("P_25"), rok);
        DodajWezelKwota(p, P("P_26"), F(RIP + "20procent_kwota"));
        JednaZDwoch(p, "P_27", RIP + "strata_z_kwalifikowanych_praw_po_doliczeniu", "P_28",
                    RIP + "dochod_podlegajacy_doliczeniu");
    }
    Pola(p, RIP, PodstawaIP);
}

// --- SSE-R ----------------------------------------------------------------

namespace {

const QString RSSER = QStringLiteral("kom_pitSSER_");

// P_13, the date of a permit change, is the only entry in this table that carries G::Dodatni.
constexpr Pole ZezwolenieSSER[] = {
    {"P_9", "kod_strefy", T::Tekst, 2},
    {"P_10", "nr_zezwolenia", T::Tekst, 240},
    {"P_11", "data_wydania_zezwolenia", T::Data},
    {"P_12", "data_rozpoczecia_dzialanosci", T::Data},
    {"P_13", "data_zamian_zezwolenia", T::Data, 0, G::Dodatni},
};

constexpr Pole PomocSSER[] = {
    {"P_15", "zezwolenie_i_preferencje_w_podatku_doch_od_2001"},
    {"P_16", "zezwolenie_i_preferencje_w_podatku_doch_w_roku_podatkowym"},
    {"P_17", "ulgi_w_podatku_od_nieruchomosci_od_2001"},
    {"P_18", "ulgi_w_podatku_od_nieruchomosci_w_roku_podatkowym"},
    {"P_19", "ulgi_w_podatku_od_nieruchomosci_w_roku_skladania"},
};

constexpr Pole InnaPomocSSER[] = {
    {"P_20A", "inne_jakie", T::Tekst, 240},
    {"P_20", "inne_od_2001"},
    {"P_21", "inne_w_roku_podatkowym"},
    {"P_22", "inne_w_roku_skladania"},
};

constexpr Pole RozliczenieSSER[] = {
    {"P_23", "razem_od_2001"},
    {"P_24", "razem_w_roku_podatkowym"},
    {"P_25", "razem_w_roku_skladania"},
    {"P_26", "koszty1_w_roku_skladania"},
    {"P_27", "koszty2_w_roku_skladania"},
    {"P_28", "koszty3_w_roku_skladania"},
    {"P_29", "koszty4_w_roku_skladania"},
    {"P_30", "razem_koszty_w_roku_skladania"},
    {"P_31", "osiagnieta_intensywnosc_pomocy"},
    {"P_32", "maksymalna_intensywnosc_pomocy"},
    {"P_33", "maksymalna_wartosc_pomocy"},
    {"P_34", "wartosc_pomocy"},
    {"P_35", "dochod_w_roku_informacji"},
    {"P_36", "rownowartosc_strat"},
    {"P_37", "dochod_w_roku_informacji1"},
    {"P_38", "podatek_od_45"},
    {"P_39", "dopuszczalna_kwota_pomocy"},
    {"P_40", "kwota_podatku"},
    {"P_41", "kwota_podatku_zwolnionego"},
    {"P_42", "kwota_dochodu_zwolnionego"},
    {"P_43", "dochod_rok_podatkowy"},
    {"P_44", "strata_rok_podatkowy"},
};

constexpr Pole DochodSSER[] = {
    {"P_47", "dochod"},
    {"P_48", "dochod_bez_zwolnien"},
    {"P_49", "strata"},
    {"P_50", "dochody_z_dzialanosci_innej"},
    {"P_51", "straty_z_dzialanosci_innej"},
    {"P_52", "dochod1"},
    {"P_53", "strata_przed_zm_i_zw"},
    {"P_54", "ulgi_od_przychodu"},
    {"P_55", "kwota_zw_opodatkowanie"},
    {"P_56", "podstawa_opodatkowania", T::Kwota, 0},
    {"P_57", "strata1"},
    {"P_58", "podatek"},
    {"P_59", "odliczenia_od_podatku"},
    {"P_60", "kwota_naleznego_podatku"},
    {"P_61", "kwota_podatku_art12"},
    {"P_62", "kwota_podatku_FS"},
};

// The two partnerships of section G (cells + "_sp1" or "_sp2"), from their
// first position.
constexpr Pole SpolkaSSER[] = {
    {"P_63", "nip", T::Id},
    {"P_64", "udzial"},
    {"P_65", "nazwa", T::Tekst, 240, G::Tekst},
    {"P_66", "kod", T::Tekst, 2, G::Tekst},
    {"P_67", "adres", T::Tekst, 240, G::Tekst},
};
// Same fields as SpolkaSSER, at positions five higher, read with the _sp2 suffix.
constexpr Pole Spolka2SSER[] = {
    {"P_68", "nip", T::Id},
    {"P_69", "udzial"},
    {"P_70", "nazwa", T::Tekst, 240, G::Tekst},
    {"P_71", "kod", T::Tekst, 2, G::Tekst},
    {"P_72", "adres", T::Tekst, 240, G::Tekst},
};

constexpr Pole ZalacznikiSSER[] = {
    {"P_73", "zal_ssea", T::Tekst, 0, G::Tekst},
    {"P_74", "zal_ssera", T::Tekst, 0, G::Tekst},
};

} // namespace

void TPit_SSE_R_XML::UstawStaleXML()
{
    UstawPrefiks(QStringLiteral("ssr"), QStringLiteral("Zalacznik_SSE-R"));
    // SSE-R passes an empty second code, and its schema version differs from the 1-0E used by the
    // PIT attachments.
    UstawStale("SSE-R", "", "5", "10-0E");
}

// The file name is fixed and depends on no cell.
QString TPit_SSE_R_XML::NazwaPlikuXML() { return QStringLiteral("PIT_SSE_R"); }

void TPit_SSE_R_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    // The period closes the header, its elements with the attachment's prefix.
    UstawAtrybut(DodajWezelTekst(Naglowek, P("OkresOd"), DataXML(D(RSSER + "data_od"))), QStringLiteral("poz"),
                 QStringLiteral("P_4"));
    UstawAtrybut(DodajWezelTekst(Naglowek, P("OkresDo"), DataXML(D(RSSER + "data_do"))), QStringLiteral("poz"),
                 QStringLiteral("P_5"));
    // Podmiot1 goes under FRootNode with the role Składający. Its non-natural person holds the NIP
    // with dashes removed and the full name cut to 240 characters.
    xml::Element podmiot = DodajWezel(FRootNode, P("Podmiot1"));
    UstawAtrybut(podmiot, QStringLiteral("rola"), QStringLiteral("Składający"));
    xml::Element osoba = DodajWezel(podmiot, P("OsobaNiefizyczna"));
    DodajWezelTekst(osoba, QStringLiteral("etd:NIP"), UsunMyslniki(S(RSSER + "NIP_podatnik")));
    DodajWezelTekst(osoba, QStringLiteral("etd:PelnaNazwa"), PrzytnijTekst(S(RSSER + "nazwa"), 240));

    xml::Element p = Pozycje();
    // The second flag is true only when prawnych is ticked and fizycznych is not, so ticking both
    // counts as fizycznych.
    DodajWezelWybor(p, P("P_7"), B("cb_pitSSER_fizycznych"), B("cb_pitSSER_prawnych") && !B("cb_pitSSER_fizycznych"));
    // The first ticked size box decides.
    const char* rozmiary[] = {"cb_pitSSER_maly_przedsiebiorca", "cb_pitSSER_sredni_przedsiebiorca",
                              "cb_pitSSER_duzy_przedsiebiorca"};
    // Small gives 1, medium 2 and large 3. Ticking medium and large writes 2, and ticking none
    // writes no P_8.
    for (int i = 0; i < 3; ++i)
        if (B(QLatin1String(rozmiary[i]))) {
            DodajWezelLiczba(p, P("P_8"), i + 1);
            break;
        }
    Pola(p, RSSER, ZezwolenieSSER);
    // Same rule as P_7: when both boxes are ticked, the "tak" box wins.
    DodajWezelWybor(p, P("P_14"), B("cb_pitSSER_motoryzacja_tak"),
                    B("cb_pitSSER_motoryzacja_nie") && !B("cb_pitSSER_motoryzacja_tak"));
    Pola(p, RSSER, PomocSSER);
    // The other-aid block P_20A–P_22 needs a description that is non-blank after trimming.
    if (!Przytnij(S(RSSER + "inne_jakie")).isEmpty())
        Pola(p, RSSER, InnaPomocSSER);
    Pola(p, RSSER, RozliczenieSSER);
    // P_46, the exemption amount, is passed before P_45, the exemption percentage.
    JednaZDwoch(p, "P_46", RSSER + "zwolnienie_kwota", "P_45", RSSER + "zwolnienie_procent");
    Pola(p, RSSER, DochodSSER);
    // Each partnership is written only when its NIP cell holds text; both tables use the same
    // field names, told apart by the _sp1 or _sp2 suffix.
    if (!S(RSSER + "nip_sp1").isEmpty())
        Pola(p, RSSER, SpolkaSSER, QStringLiteral("_sp1"));
    if (!S(RSSER + "nip_sp2").isEmpty())
        Pola(p, RSSER, Spolka2SSER, QStringLiteral("_sp2"));
    Pola(p, RSSER, ZalacznikiSSER);
}

} // namespace davevo
