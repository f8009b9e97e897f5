#include "edeclaration/pit36l_xml.h"

#include "data/deklaracja.h"
#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

namespace {

// Prefix of every cell both returns read: R + "podstawa_podatku" names the cell
// "kom_pit36L_podstawa_podatku", whichever return is generated.
const QString R = QStringLiteral("kom_pit36L_");

using Kwota = TZeznanieRoczne::Kwota;
using PozycjaZalacznika = TZeznanieRoczne::PozycjaZalacznika;
using Ile = TZeznanieRoczne::Ile;

// PIT-36L: deductions, income after them and the bad-debt adjustments
// (P_40 to P_74), written whatever their value.
constexpr Kwota OdliczeniaPIT36L[] = {
    {"P_40", "ub_spol", 2},
    {"P_41", "ub_zdr", 2},
    {"P_42", "odliczenia_pitO_dochod", 2},
    {"P_43", "odliczenia_pitbr", 2},
    {"P_44", "odliczenie_kosztow_produkcji_probnej_art26g", 2},
    {"P_45", "odliczenie_kup_art28gb", 2},
    {"P_46", "odliczenie_kup_dzialalnosc_sportowa_art26ha", 2},
    {"P_47", "odliczenie_transakcje_platnicze_art26hd", 2},
    {"P_48", "odliczenie_zolnierz_art26he", 2},
    {"P_49", "odliczenie_kup_robotyzacja_art52jb", 2},
    {"P_50", "dochod_po_odliczeniach", 2},
    {"P_51", "utrata_prawa", 2},
    {"P_52", "kwoty_zwiekszajace", 2},
    {"P_53", "kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci", 2},
    {"P_54", "kwoty_wplywajace_na_zmniejszenie_straty_rolnicze", 2},
    {"P_55", "strata_dzialnosc_po_zmniejszeniach", 2},
    {"P_56", "strata_rolnicza_po_zmniejszeniach", 2},
    {"P_57", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8", 2},
    {"P_58", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata", 2},
    {"P_59", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7", 2},
    {"P_60", "wierzytelnosci_strata_po_zmiejszeniach", 2},
    {"P_61", "wierzytelnosci_kwota_odl", 2},
    {"P_62", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej", 2},
    {"P_63", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_rolnej", 2},
    {"P_64", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej", 2},
    {"P_65", "wierzytelnosci_strata_po_zmiejszeniach_rolnej", 2},
    {"P_66", "wierzytelnosci_kwota_odl_rolnej", 2},
    {"P_67", "dochod_pof1f2f3", 2},
    {"P_68", "wierzytelnosci_art26i_ust1_pkt2_oraz_ust7", 2},
    {"P_69", "wierzytelnosci_art26i_ust1_pkt1_oraz_ust8", 2},
    {"P_70", "wierzytelnosci_podstwawa_opod", 2},
    {"P_71", "wierzytelnosci_wartosc_nierodliczonych", 2},
    {"P_72", "wierzytelnosci_podst_podatku", 2},
    {"P_73", "podstawa_podatku", 0},
    {"P_74", "obliczony_podatek", 2},
};

// PIT-36L: foreign tax, tax after deductions, tax due and advances (P_77 to P_82).
constexpr Kwota PodatekPIT36L[] = {
    {"P_77", "podatek_zagranica", 2},
    {"P_78", "podatek", 2},
    {"P_79", "odliczenia_pitO_podatek", 2},
    {"P_80", "podatek_po_odliczeniach", 2},
    {"P_81", "podatek_nalezny", 0},
    {"P_82", "suma_zaliczek", 0},
};

// PIT-36L: payments and the flat-rate taxes (P_137 to P_144).
constexpr Kwota WplatyPIT36L[] = {
    {"P_137", "suma_wplat_dokonanych", 0},
    {"P_138", "roznica_podatek30g_nalezny", 0},
    {"P_139", "podatek_art29_30_30a", 0},
    {"P_140", "podatek_art30a_ust1", 2},
    {"P_141", "podatek_art30a_ust9", 2},
    {"P_142", "roznica_podatek1", 0},
    {"P_143", "podatek_pitIP", 0},
    {"P_144", "podatek_od_doch_cofniete_pozwolenie_art21ust5c", 0},
};

// PIT-36L attachment counts in the schema's order. PIT/BR, PIT/Z and PIT/SE
// follow the PIT/B count (the schema takes them only beside it).
constexpr PozycjaZalacznika ZalacznikiBPIT36L[] = {
    {"P_181", "zal_pitbr", 0, Ile::Jeden, 0},
    {"P_183", "zal_pitz", 0, Ile::Jeden, 0},
    {"P_188", "zal_pitse", 0, Ile::Jeden, 0},
};
// Written by the PIT-36L Pozycje whatever the PIT/B count, after the PIT/B block; its numbers fill
// the gaps between the ones in ZalacznikiBPIT36L (P_179, P_180, P_182 and so on).
constexpr PozycjaZalacznika ZalacznikiPIT36L[] = {
    {"P_179", "zal_pitIP", 0, Ile::Jeden, 0},
    {"P_180", "zal_pitzg", 0, Ile::Komorka, 0},
    {"P_182", "zal_pitds", 0, Ile::Jeden, 0},
    {"P_184", "zal_pitPM", 0, Ile::Jeden, 0},
    {"P_185", "zal_pitO", 0, Ile::Jeden, 0},
    {"P_186", "zal_pitNZI", 0, Ile::Komorka, 0},
    {"P_187", "zal_pitmit", 0, Ile::Jeden, 0},
    // The schema takes one PIT/WOT count box.
    {"P_189", "zal_pitWOT", 0, Ile::Komorka, 1},
};

// PIT-36LS: deductions, income and bad debts (P_25 to P_48).
constexpr Kwota OdliczeniaPIT36LS[] = {
    {"P_25", "straty_lata_ub", 2},
    {"P_26", "strata_nieodliczona_zmarly", 2},
    {"P_27", "odliczenia_pitO_dochod", 2},
    {"P_28", "odliczenia_pitbr", 2},
    {"P_29", "odliczenie_kosztow_produkcji_probnej_art26g", 2},
    {"P_30", "odliczenie_kup_art28gb", 2},
    {"P_31", "odliczenie_kup_dzialalnosc_sportowa_art26ha", 2},
    {"P_32", "odliczenie_transakcje_platnicze_art26hd", 2},
    {"P_33", "odliczenie_zolnierz_art26he", 2},
    {"P_34", "odliczenie_kup_robotyzacja_art52jb", 2},
    {"P_35", "dochod_po_odliczeniach", 2},
    {"P_36", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8", 2},
    {"P_37", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata", 2},
    {"P_38", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7", 2},
    {"P_39", "wierzytelnosci_strata_po_zmiejszeniach", 2},
    {"P_40", "wierzytelnosci_kwota_odl", 2},
    {"P_41", "dochod_po_uwzglednieniu_f_1", 2},
    {"P_42", "wierzytelnosci_art26i_ust1_pkt2_oraz_ust7", 2},
    {"P_43", "wierzytelnosci_art26i_ust1_pkt1_oraz_ust8", 2},
    {"P_44", "wierzytelnosci_podstwawa_opod", 2},
    {"P_45", "wierzytelnosci_wartosc_nierodliczonych", 2},
    {"P_46", "wierzytelnosci_podst_podatku", 2},
    {"P_47", "podstawa_podatku", 0},
    {"P_48", "obliczony_podatek", 2},
};

// PIT-36LS tax rows on the same cells as PodatekPIT36L, renumbered to P_51 to P_56; written
// between the P_49/P_50 addition and the P_57/P_58 choice.
constexpr Kwota PodatekPIT36LS[] = {
    {"P_51", "podatek_zagranica", 2},
    {"P_52", "podatek", 2},
    {"P_53", "odliczenia_pitO_podatek", 2},
    {"P_54", "podatek_po_odliczeniach", 2},
    {"P_55", "podatek_nalezny", 0},
    {"P_56", "suma_zaliczek", 0},
};

// PIT-36LS payments (P_111 to P_114): it has no art. 30a flat-rate rows, so the PIT/IP tax moves
// up to P_113.
constexpr Kwota WplatyPIT36LS[] = {
    {"P_111", "suma_wplat_dokonanych", 0},
    {"P_112", "roznica_podatek30g_nalezny", 0},
    {"P_113", "podatek_pitIP", 0},
    {"P_114", "podatek_od_dochodu_art21_ust5c", 0},
};

// PIT-36LS counts written only when the PIT/B count is above 0, right after P_135.
constexpr PozycjaZalacznika ZalacznikiBPIT36LS[] = {
    {"P_139", "zal_pitSE", 0, Ile::Jeden, 0},
    {"P_142", "zal_pitbr", 0, Ile::Jeden, 0},
    {"P_144", "zal_pitz", 0, Ile::Jeden, 0},
};
// PIT-36LS counts written whatever the PIT/B count, after the PIT/B block.
constexpr PozycjaZalacznika ZalacznikiPIT36LS[] = {
    {"P_136", "zal_pitIP", 0, Ile::Jeden, 0},
    {"P_137", "zal_pitzg", 0, Ile::Komorka, 0},
    {"P_138", "zal_pitPM", 0, Ile::Jeden, 0},
    {"P_140", "zal_pitmit", 0, Ile::Jeden, 0},
    {"P_141", "zal_pitO", 0, Ile::Jeden, 0},
    {"P_143", "zal_pitNZI", 0, Ile::Komorka, 0},
    {"P_145", "zal_pitWOT", 0, Ile::Komorka, 1},
};

} // namespace

// --- PIT-36L -----------------------------------------------------------------

void TPit_36L_XML::UstawStaleXML()
{
    // Sets the form's fixed identifiers before generation; the values are passed as they stand.
    StaleZeznania("PIT-36L", "PIT36L", "21", "PPL", "1-0E");
}

QString TPit_36L_XML::NazwaPlikuXML()
{
    // The file name is built from the cell prefix and the form's base name "PIT_36L".
    return NazwaPlikuZeznania(R, "PIT_36L");
}

void TPit_36L_XML::GenerujXML()
{
    // The shared generation runs first; everything below appends to FRootNode, so the order of the
    // calls here is the order of the sections in the document.
    TZeznanieRoczne::GenerujXML();
    // Root pattern path and one namespace prefix per schema the return and its attachments use;
    // the 15 pairs are set as listed.
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/09/25/13874/"),
                          {{"xmlns:xsi", "xsi"},
                           {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:zb36x", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36X/"},
                           {"xmlns:zbr36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITBR36X/"},
                           {"xmlns:zds36l", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITDS36L/"},
                           {"xmlns:zg36lx", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZG36LX/"},
                           {"xmlns:zip36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITIP36X/"},
                           {"xmlns:zmt36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITMIT36X/"},
                           {"xmlns:zo36lx", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO36LX/"},
                           {"xmlns:zpm36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITPM36X/"},
                           {"xmlns:zse36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITSE36X/"},
                           {"xmlns:zzi36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITNZI36X/"},
                           {"xmlns:z36lx", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZ36LX/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:zwt", "/xml/schematy/dziedzinowe/mf/2025/09/02/eD/PITWOT/"}});
    // Header of the return, with P_6 as its position.
    NaglowekZeznania(R, QStringLiteral("P_6"));

    xml::Element p1 = PodmiotPodatnika();
    // The taxpayer is written by NIP with an empty fourth argument and P_10, where PIT-36LS passes
    // "etd:" and an empty string.
    OsobaPoNIP(p1, R, "NIP_podatnik", QString(), QStringLiteral("P_10"));

    // The detailed positions go after the subject node.
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));

    // Attachments are closed before the return is saved under the taxpayer's NIP, with the
    // "jeden_procent" cell passed along.
    ZakonczenieZalacznikamiNajpierw();
    ZapiszZeznaniePoNIP(R, "jeden_procent");
}

void TPit_36L_XML::Pozycje(xml::Element p)
{
    // tekst writes a fixed text at a position; kwota reads the amount at R plus the cell name and
    // writes it with miejsca places, 2 unless given.
    const auto tekst = [&](const char* poz, const QString& t) { DodajWezelTekst(p, QString::fromLatin1(poz), t); };
    const auto kwota = [&](const char* poz, const char* komorka, int miejsca = 2) {
        DodajWezelKwota(p, QString::fromLatin1(poz), F(R + QLatin1String(komorka)), miejsca);
    };

    // Correction data first, at P_7.
    Korekta(p, R, QStringLiteral("P_7"));
    // The addition of art. 44 ust. 7f goes with the year of the exemption;
    // the schema takes the pair only together, with a year from 2020.
    const int rok = I(R + "rok_zwolnienia_art44_ust7a");
    // Example: flag set and rok 2019 writes neither P_11 nor P_21; flag set and rok 2021 writes
    // "1" at P_11 and 2021 at P_21.
    if (B(R + "5lat_zwolnienie_art44_ust7f") && rok >= 2020) {
        tekst("P_11", QStringLiteral("1"));
        DodajWezelLiczba(p, QStringLiteral("P_21"), rok);
    }
    // Nine flags on consecutive positions 12 to 20 through Poz; inserting a name into the list
    // shifts every flag after it by one.
    int poz = 12;
    for (const char* k : {"5lat_zwrot", "metoda_art14_ust1j", "metoda_art14b_ust2", "rezygnacja_art14b_ust2",
                          "prowadzenie_ksiag_24a_ust5", "kwartalne_zaliczki_44_ust3g", "uproszczone_zaliczki_44_ust6b",
                          "sprawozdanie_apap", "zwolnienie_art21_ust1_1pkt63b"})
        DodajWezelBool(p, Poz(poz++), B(R + QLatin1String(k)));
    // The reliefs' exempt revenue: the schema takes it only above 0.
    for (const auto& [pozUlgi, ulga] : {std::pair{22, "ulga_powrot"}, std::pair{24, "ulga_4plus"}, std::pair{26, "ulga_senior"}}) {
        // Each relief whose flag is off writes nothing, neither its "1" nor its revenue.
        if (!B(R + ulga))
            continue;
        DodajWezelTekst(p, Poz(pozUlgi), QStringLiteral("1"));
        // Revenue cell is the relief name plus "_przychod", e.g. R + "ulga_senior_przychod"; with
        // ulga_senior on and 0 revenue only position 26 is written, not 27.
        const double przychod = F(R + ulga + "_przychod");
        if (przychod > 0)
            DodajWezelKwota(p, Poz(pozUlgi + 1), przychod, 2);
    }
    // The business block P_28 to P_32 is written only if all four checked amounts are 0 or more:
    // one negative cost drops all five rows. The loss cell is not checked, and the advance goes
    // with 0 places.
    if (F(R + "dzialanosc_przy") >= 0 && F(R + "dzialanosc_koszt") >= 0 && F(R + "dzialanosc_dochod") >= 0 &&
        F(R + "doch_dzialanosc_zaliczka") >= 0) {
        kwota("P_28", "dzialanosc_przy");
        kwota("P_29", "dzialanosc_koszt");
        kwota("P_30", "dzialanosc_dochod");
        kwota("P_31", "dzialanosc_strata");
        kwota("P_32", "doch_dzialanosc_zaliczka", 0);
    }
    // The agricultural block P_33 to P_37 follows the same rule on its three checked amounts; the
    // loss and advance cells are not checked.
    if (F(R + "doch_przych_rolna") >= 0 && F(R + "doch_koszt_rolna") >= 0 && F(R + "spec_dochod") >= 0) {
        kwota("P_33", "doch_przych_rolna");
        kwota("P_34", "doch_koszt_rolna");
        kwota("P_35", "spec_dochod");
        kwota("P_36", "spec_strata");
        kwota("P_37", "doch_zaliczka_rolna", 0);
    }
    // Past losses with their sources; the schema's text is never empty.
    const QString zrodla = S(R + "straty_lata_ub_zrodla");
    // Past losses are written only with a source text that is not blank after trimming, cut to 240
    // characters; a loss with no sources drops both P_38 and P_39.
    if (!Przytnij(zrodla).isEmpty() && F(R + "straty_lata_ub") >= 0) {
        tekst("P_38", PrzytnijTekst(zrodla, 240));
        kwota("P_39", "straty_lata_ub");
    }
    // P_40 to P_74 are written whatever their value, zeros included.
    Kwoty(p, R, OdliczeniaPIT36L);
    // The addition's title: the schema takes 240 characters, never empty.
    const QString tytul = S(R + "doliczenie_do_podatku_tytul");
    // Written with an amount of 0 too, unlike PIT-36LS, which needs the amount above 0.
    if (!Przytnij(tytul).isEmpty() && F(R + "doliczenia_do_podatku") >= 0) {
        tekst("P_75", PrzytnijTekst(tytul, 240));
        kwota("P_76", "doliczenia_do_podatku");
    }
    Kwoty(p, R, PodatekPIT36L);
    // Exactly one of P_83 and P_84 is written: at 0 or below the other difference goes to P_84,
    // even when that one is 0 as well.
    if (F(R + "roznica_zaliczki_podatek") > 0)
        kwota("P_83", "roznica_zaliczki_podatek", 0);
    else
        kwota("P_84", "roznica_podatek_zaliczki", 0);
    // The taxpayer's art. 30g advances start at position 85, before the payments table at P_137.
    Zaliczki30g(p, R, QStringLiteral("podatnik"), 85);
    Kwoty(p, R, WplatyPIT36L);
    // Again exactly one of the pair: with nothing to pay, P_146 carries the overpayment with 2
    // places (PIT-36LS writes it with 0).
    if (F(R + "kwota_do_zaplaty") > 0)
        kwota("P_145", "kwota_do_zaplaty");
    else
        kwota("P_146", "nadplata");
    // Each call fills %1 in the cell pattern; the starts 147 and 159 and the next position, P_171,
    // leave twelve positions to each call.
    Miesiace(p, 147, R + QStringLiteral("podatek_art44_ust1b_%1"));
    Miesiace(p, 159, R + QStringLiteral("podatek_art22e_%1"));
    kwota("P_171", "informacja_dochod_art45_ust3c");
    // The 1% block at P_172 to P_175, with consent read from cb_pit36L_zgoda.
    BlokOPP(p, R, "jeden_procent", "cel", QStringLiteral("cb_pit36L_zgoda"), {"P_172", "P_173", "P_174", "P_175"});
    Kontakt(p, R, "P_176", "P_177");
    // P_178 is always written as 1 here, whatever the count: a PIT/B count of 3 still writes 1.
    // Without PIT/B, the PIT/BR, PIT/Z and PIT/SE counts are not written even when set.
    if (I(R + "zal_pitb") > 0) {
        DodajWezelLiczba(p, QStringLiteral("P_178"), 1);
        LiczbyZalacznikow(p, R, ZalacznikiBPIT36L);
    }
    // These counts follow the PIT/B block in the document.
    LiczbyZalacznikow(p, R, ZalacznikiPIT36L);
    // The currency code type takes capitals only.
    RachunekBankowy(p, R, {"P_190A", "P_192_2", "P_191", "P_192_1"}, true);
    // The family-card flag is the last position of the return.
    DodajWezelBool(p, QStringLiteral("P_193"), B(R + "karta_rodziny_tak"));
}

// --- PIT-36LS ----------------------------------------------------------------

void TPit_36LS_XML::UstawStaleXML()
{
    // Same call as PIT-36L but with KodSystemowy as the second value and its own last value.
    StaleZeznania("PIT-36LS", KodSystemowy, "21", "PPL", "1-1E");
}

QString TPit_36LS_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_36LS");
}

void TPit_36LS_XML::GenerujXML()
{
    TZeznanieRoczne::GenerujXML();
    // The same prefixes in another order, without zds36l: no PIT/DS count is written for PIT-36LS.
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/11/19/13996/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:xsi", "xsi"},
                           {"xmlns:zb36x", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36X/"},
                           {"xmlns:zip36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITIP36X/"},
                           {"xmlns:zg36lx", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZG36LX/"},
                           {"xmlns:zpm36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITPM36X/"},
                           {"xmlns:zmt36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITMIT36X/"},
                           {"xmlns:zbr36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITBR36X/"},
                           {"xmlns:zo36lx", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO36LX/"},
                           {"xmlns:zzi36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITNZI36X/"},
                           {"xmlns:z36lx", "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZ36LX/"},
                           {"xmlns:zse36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITSE36X/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:zwt", "/xml/schematy/dziedzinowe/mf/2025/09/02/eD/PITWOT/"}});
    // Header at P_6, as in PIT-36L.
    NaglowekZeznania(R, QStringLiteral("P_6"));

    xml::Element p1 = PodmiotPodatnika();
    // Here the fourth argument is "etd:" and the position is empty.
    OsobaPoNIP(p1, R, "NIP_podatnik", QStringLiteral("etd:"), QString());

    // Positions after the subject, then attachments and the save by NIP, as in PIT-36L.
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));

    ZakonczenieZalacznikamiNajpierw();
    ZapiszZeznaniePoNIP(R, "jeden_procent");
}

void TPit_36LS_XML::Pozycje(xml::Element p)
{
    const auto kwota = [&](const char* poz, const char* komorka, int miejsca = 2) {
        DodajWezelKwota(p, QString::fromLatin1(poz), F(R + QLatin1String(komorka)), miejsca);
    };

    Korekta(p, R, QStringLiteral("P_7"));
    // The additions of art. 44 ust. 7f and 7l with the deceased's year of
    // the exemption: together, with a year from 2020, as the schema takes them.
    const int rok = I(R + "rok_zwolnienia_art44_ust7a_zmarly");
    // Example: flag set and rok 2020 writes "1" at P_11 and 2020 at P_19; with rok 0 neither is
    // written.
    if (B(R + "doliczenia_art44_ust7fi7l") && rok >= 2020) {
        DodajWezelTekst(p, QStringLiteral("P_11"), QStringLiteral("1"));
        DodajWezelLiczba(p, QStringLiteral("P_19"), rok);
    }
    // Seven flags on positions 12 to 18; no relief rows follow, so the business block starts at
    // P_20.
    int poz = 12;
    for (const char* k : {"zwolnienie_art14_1j", "roznice_kursowe_art14b_ust2", "roznice_kursowe_art14b_ust2_rezygnacja",
                          "ksiegi_rachunkowe", "kwartalne_zaliczki", "sprawozdanie_apap", "zwolnienie_art21_ust1_1pkt63b"})
        DodajWezelBool(p, Poz(poz++), B(R + QLatin1String(k)));
    // Same rule as in PIT-36L: all five rows P_20 to P_24 or none. There is no agricultural block
    // in this return.
    if (F(R + "dzialanosc_przy") >= 0 && F(R + "dzialanosc_koszt") >= 0 && F(R + "dzialanosc_dochod") >= 0 &&
        F(R + "doch_dzialanosc_zaliczka") >= 0) {
        kwota("P_20", "dzialanosc_przy");
        kwota("P_21", "dzialanosc_koszt");
        kwota("P_22", "dzialanosc_dochod");
        kwota("P_23", "dzialanosc_strata");
        kwota("P_24", "doch_dzialanosc_zaliczka", 0);
    }
    // Losses of past years come in this table at P_25 with no sources text, written whatever their
    // value.
    Kwoty(p, R, OdliczeniaPIT36LS);
    // The addition's title is of the schema's text type, never empty: the
    // pair is written only with a title.
    const QString tytul = S(R + "doliczenie_do_podatku_tytul");
    // Both the amount above 0 and a title that is not blank are needed; with either missing, P_49
    // and P_50 are left out.
    if (F(R + "doliczenia_do_podatku") > 0 && !Przytnij(tytul).isEmpty()) {
        DodajWezelTekst(p, QStringLiteral("P_49"), PrzytnijTekst(tytul, 240));
        kwota("P_50", "doliczenia_do_podatku");
    }
    Kwoty(p, R, PodatekPIT36LS);
    // Exactly one of P_57 and P_58 is written, as at P_83/P_84 in PIT-36L.
    if (F(R + "roznica_zaliczki_podatek") > 0)
        kwota("P_57", "roznica_zaliczki_podatek", 0);
    else
        kwota("P_58", "roznica_podatek_zaliczki", 0);
    // The art. 30g advances start at position 59, before the payments at P_111.
    Zaliczki30g(p, R, QStringLiteral("podatnik"), 59);
    Kwoty(p, R, WplatyPIT36LS);
    // Here both amounts go with 0 places.
    if (F(R + "kwota_do_zaplaty") > 0)
        kwota("P_115", "kwota_do_zaplaty", 0);
    else
        kwota("P_116", "nadplata", 0);
    // A single monthly call starting at 117; P_129 follows, leaving twelve positions.
    Miesiace(p, 117, R + QStringLiteral("podatek_art22e_%1"));
    // The 1% block at P_129 to P_132 reads the same consent cell as PIT-36L.
    BlokOPP(p, R, "jeden_procent", "cel", QStringLiteral("cb_pit36L_zgoda"), {"P_129", "P_130", "P_131", "P_132"});
    Kontakt(p, R, "P_133", "P_134");
    // As in PIT-36L, P_135 is written as 1 for any positive count, and the PIT/SE, PIT/BR and
    // PIT/Z counts depend on it.
    if (I(R + "zal_pitb") > 0) {
        DodajWezelLiczba(p, QStringLiteral("P_135"), 1);
        LiczbyZalacznikow(p, R, ZalacznikiBPIT36LS);
    }
    // Closes the positions with the counts written whatever the PIT/B count; no bank account or
    // family-card rows follow in this return.
    LiczbyZalacznikow(p, R, ZalacznikiPIT36LS);
}

} // namespace davevo
