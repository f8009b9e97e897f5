/*
 * Builds the PIT-37 annual return as XML for the taxpayer and, on a joint return, the spouse.
 * UstawStaleXML supplies the form's header constants. GenerujXML runs the shared TZeznanieRoczne
 * generation, then adds the root attributes, the header, the taxpayer and spouse blocks and the
 * detailed positions, closes the document and saves it. Pozycje reads each value from a cell and
 * writes positions in the order the tables and calls list them, so the element order in the output
 * follows the code order. Fixed position lists live in the anonymous-namespace tables; conditional
 * positions are written inline.
 */
#include "edeclaration/pit37_xml.h"

#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_pit37_");

using Kwota = TZeznanieRoczne::Kwota;

// An income group: written whole, or left out when one of its tested cells
// is negative. `para` are two cells left out only when both are negative.
struct GrupaDochodu {
    // Positions written, in this order, when the group is kept; each entry holds the position, the
    // cell suffix and the number of decimals.
    std::initializer_list<Kwota> pozycje;
    // Either empty or exactly two suffixes. The pair test applies only at size two, so any other
    // count never drops the group on this ground.
    std::initializer_list<const char*> para;
    // Cells any one of which, when below zero, drops the whole group; an empty list means no such
    // test.
    std::initializer_list<const char*> ujemne;
};

// Six taxpayer groups (A to F), then six spouse groups (G to L), in the order of their positions
// P_52 to P_125. For example, group A is dropped when both doch_przych_praca and
// doch_przych_praca_art22_ust9 are negative, or when praca_dochod_podatnik or doch_zaliczka_praca
// is negative.
const GrupaDochodu Grupy[] = {
    // A: taxpayer, employment
    {{{"P_52", "doch_przych_praca", 2}, {"P_53", "doch_koszt_praca", 2}, {"P_54", "praca_dochod_podatnik", 2},
      {"P_55", "praca_strata_podatnik", 2}, {"P_56", "doch_zaliczka_praca", 0},
      {"P_57", "doch_przych_praca_art22_ust9", 2}, {"P_58", "doch_koszt_praca_art22_ust9", 2}},
     {"doch_przych_praca", "doch_przych_praca_art22_ust9"},
     {"praca_dochod_podatnik", "doch_zaliczka_praca"}},
    // B: taxpayer, pensions
    {{{"P_59", "doch_przych_emerytury", 2}, {"P_60", "emerytura_dochod_podatnik", 2},
      {"P_61", "doch_zaliczka_emerytury", 0}},
     {},
     {"doch_przych_emerytury", "emerytura_dochod_podatnik", "doch_zaliczka_emerytury"}},
    // C: taxpayer, contracts for specific work
    {{{"P_62", "doch_przych_dzielo", 2}, {"P_63", "doch_koszt_dzielo", 2}, {"P_64", "doch_1_dzielo_dochod", 2},
      {"P_65", "doch_1_dzielo_strata", 2}, {"P_66", "doch_zaliczka_dzielo", 0},
      {"P_67", "doch_przych_dzielo2", 2}, {"P_68", "doch_koszt_dzielo2", 2}},
     {"doch_przych_dzielo", "doch_przych_dzielo2"},
     {"doch_1_dzielo_dochod", "doch_zaliczka_dzielo"}},
    // D: taxpayer, author's and related rights
    {{{"P_69", "doch_przych_prawa", 2}, {"P_70", "doch_koszt_prawa", 2}, {"P_71", "prawa_dochod_podatnik", 2},
      {"P_72", "prawa_strata_podatnik", 2}, {"P_73", "doch_zaliczka_prawa", 0},
      {"P_74", "doch_przych_prawa_art22_ust9", 2}, {"P_75", "doch_koszt_prawa_art22_ust9", 2}},
     {"doch_przych_prawa", "doch_przych_prawa_art22_ust9"},
     {"prawa_dochod_podatnik", "doch_zaliczka_prawa"}},
    // E: taxpayer, other sources
    {{{"P_76", "doch_przych_inne", 2}, {"P_77", "doch_koszt_inne", 2}, {"P_78", "inne_dochod_podatnik", 2},
      {"P_79", "inne_strata_podatnik", 2}, {"P_80", "doch_zaliczka_inne", 0},
      {"P_81", "doch_przych_inne_praktyki", 2}, {"P_82", "praktyki_dochod", 2},
      {"P_83", "doch_przych_inne_zasilki_maciez", 2}, {"P_84", "zasilki_maciez_dochod", 2}},
     {},
     {"doch_przych_inne", "inne_dochod_podatnik", "doch_zaliczka_inne"}},
    // F: taxpayer, totals
    {{{"P_85", "razem_przy_podatnik", 2}, {"P_86", "razem_koszt_podatnik", 2},
      {"P_87", "razem_dochod_podatnik", 2}, {"P_88", "razem_zaliczka_podatnik", 0}},
     {},
     {"razem_przy_podatnik", "razem_dochod_podatnik", "razem_zaliczka_podatnik"}},
    // G: spouse, employment
    {{{"P_89", "doch_przych_praca_malz", 2}, {"P_90", "doch_koszt_praca_malz", 2},
      {"P_91", "praca_dochod_malzonek", 2}, {"P_92", "praca_strata_malzonek", 2},
      {"P_93", "doch_zaliczka_praca_malz", 0}, {"P_94", "doch_przych_praca_art22_ust9_malz", 2},
      {"P_95", "doch_koszt_praca_art22_ust9_malz", 2}},
     {"doch_przych_praca_malz", "doch_przych_praca_art22_ust9_malz"},
     {"praca_dochod_malzonek", "doch_zaliczka_praca_malz"}},
    // H: spouse, pensions
    {{{"P_96", "doch_przych_emerytury_malz", 2}, {"P_97", "emerytura_dochod_malzonek", 2},
      {"P_98", "doch_zaliczka_emerytury_malz", 0}},
     {},
     {"doch_przych_emerytury_malz", "emerytura_dochod_malzonek", "doch_zaliczka_emerytury_malz"}},
    // I: spouse, contracts for specific work
    {{{"P_99", "doch_przych_dzielo_malz", 2}, {"P_100", "doch_koszt_dzielo_malz", 2},
      {"P_101", "dzialalnosc_dochod_malzonek", 2}, {"P_102", "dzialalnosc_strata_malzonek", 2},
      {"P_103", "doch_zaliczka_dzielo_malz", 0}, {"P_104", "doch_przych_dzielo2_malz", 2},
      {"P_105", "doch_koszt_dzielo2_malz", 2}},
     {"doch_przych_dzielo_malz", "doch_przych_dzielo2_malz"},
     {"dzialalnosc_dochod_malzonek", "doch_zaliczka_dzielo_malz"}},
    // J: spouse, rights
    {{{"P_106", "doch_przych_prawa_malz", 2}, {"P_107", "doch_koszt_prawa_malz", 2},
      {"P_108", "prawa_dochod_malzonek", 2}, {"P_109", "prawa_strata_malzonek", 2},
      {"P_110", "doch_zaliczka_prawa_malz", 0}, {"P_111", "doch_przych_prawa_art22_ust9_malz", 2},
      {"P_112", "doch_koszt_prawa_art22_ust9_malz", 2}},
     {"doch_przych_prawa_malz", "doch_przych_prawa_art22_ust9_malz"},
     {"prawa_dochod_malzonek", "doch_zaliczka_prawa_malz"}},
    // K: spouse, other sources
    {{{"P_113", "doch_przych_inne_malz", 2}, {"P_114", "doch_koszt_inne_malz", 2},
      {"P_115", "inne_dochod_malzonek", 2}, {"P_116", "inne_strata_malzonek", 2},
      {"P_117", "doch_zaliczka_inne_malz", 0}, {"P_118", "doch_przych_inne_praktyki_malz", 2},
      {"P_119", "praktyki_dochod_malz", 2}, {"P_120", "doch_przych_inne_zasilki_maciez_malz", 2},
      {"P_121", "zasilki_maciez_dochod_malz", 2}},
     {},
     {"doch_przych_inne_malz", "inne_dochod_malzonek", "doch_zaliczka_inne_malz"}},
    // L: spouse, totals
    {{{"P_122", "razem_przy_malzonek", 2}, {"P_123", "razem_koszt_malzonek", 2},
      {"P_124", "razem_dochod_malzonek", 2}, {"P_125", "razem_zaliczka_malzonek", 0}},
     {},
     {"razem_przy_malzonek", "razem_dochod_malzonek", "razem_zaliczka_malzonek"}},
};

// Taxpayer's exempt amounts, written whatever their value, right after the taxpayer's relief
// flags.
constexpr Kwota ZwolnionePodatnik[] = {
    {"P_42", "zwolnione_praca", 2}, {"P_44", "zwolnione_zlecenie", 2},
    {"P_48", "zwolnione_macierzynski", 2}, {"P_50", "razem_podatnik", 2},
};
// Spouse's counterpart to the list above, written after the spouse's relief flags. This keeps the
// taxpayer's and the spouse's positions in two separate runs.
constexpr Kwota ZwolnioneMalzonek[] = {
    {"P_43", "zwolnione_praca_malz", 2}, {"P_45", "zwolnione_zlecenie_malz", 2},
    {"P_49", "zwolnione_macierzynski_malz", 2}, {"P_51", "razem_malzonek", 2},
};
// Deductions from income, written whatever their value, after the income groups and before the
// optional P_132.
constexpr Kwota Odliczenia[] = {
    {"P_126", "ub_spol", 2}, {"P_127", "ub_spol_malz", 2},
    {"P_128", "odliczenia_czescb_pito_podatnik", 2}, {"P_129", "odliczenia_czescb_pito_malzonek", 2},
    {"P_130", "ulga_odsetkowa_pitd", 2}, {"P_131", "dochod_po_odliczeniach", 2},
};
// Deductions from tax, written after the optional P_135 and P_136 and before the optional P_140.
constexpr Kwota OdliczeniaOdPodatku[] = {
    {"P_137", "odliczenia_czescc_pito_podatnik", 2}, {"P_138", "odliczenia_czescc_pito_malzonek", 2},
    {"P_139", "podatek_po_odliczeniach", 2},
};
// Written in array order after the payment or overpayment position, so the P_146 element comes out
// ahead of P_145.
constexpr Kwota Skladki[] = {
    {"P_144", "skladki_na_ub_sp_i_zdr", 2},
    {"P_146", "roznica_miedzy_kwota_przyslugujaca", 2}, // written before P_145, as the form has always done
    {"P_145", "skladki_na_ub_sp_i_zdr_malz", 2},
    {"P_147", "roznica_miedzy_kwota_przyslugujaca_malz", 2},
    {"P_148", "przyslugujaca_kwota_roznicy", 2},
    {"P_149", "laczna_kwota_zwrotu", 2},
    {"P_150", "informacja_dochod_art45_ust3c", 2},
};

} // namespace

void TPit_37_XML::UstawStaleXML()
{
    // Passes PIT-37's header constants, including variant 31, to the shared StaleZeznania.
    StaleZeznania("PIT-37", "", "31", "PIT", "1-1E");
}

QString TPit_37_XML::NazwaPlikuXML()
{
    // The shared helper builds the name from this file's cell prefix and the PIT_37 stem.
    return NazwaPlikuZeznania(R, "PIT_37");
}

void TPit_37_XML::GenerujXML()
{
    // The base class's generation runs before anything is added here. Each later call appends to
    // the document, so reordering the calls reorders the output.
    TZeznanieRoczne::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/10/03/13898/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/"},
                           {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/"},
                           {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/"},
                           {"xmlns:xsi", "xsi"}});
    NaglowekZeznania(R, QStringLiteral("P_7"));

    xml::Element p1 = PodmiotPodatnika();
    // One Osoba, built from the prefix and the _podatnik suffix, feeds both the identity and the
    // residence address.
    const Osoba podatnik{R, QStringLiteral("_podatnik")};
    OsobaFizyczna(p1, podatnik, QString(), QStringLiteral("P_12"));
    AdresZamieszkania(p1, podatnik);

    // The spouse block is built the same way, from the _malzonek suffix, with P_24.
    Malzonek({R, QStringLiteral("_malzonek")}, QStringLiteral("P_24"));

    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    // PIT-37 passes true here, where PIT-38 and PIT-39 pass false.
    Zakonczenie(true);

    // The kwta_1_procent cell name and the value read from KWOTA_AUT go to the save; PIT-38 and
    // PIT-39 pass 0 in that place.
    ZapiszZeznanie(R, "kwta_1_procent", false, F(R + "KWOTA_AUT"), QStringLiteral("PIT-37"));
}

void TPit_37_XML::Pozycje(xml::Element p)
{
    const auto tekst = [&](const char* poz, const QString& t) { DodajWezelTekst(p, QString::fromLatin1(poz), t); };
    // Reads the cell R + komorka as a number and writes it with the table's number of decimals.
    const auto kwota = [&](const Kwota& k) { DodajWezelKwota(p, QString::fromLatin1(k.poz), F(R + k.komorka), k.miejsca); };
    const auto flaga = [&](const char* poz, const char* komorka) { DodajWezelBool(p, QString::fromLatin1(poz), B(R + komorka)); };
    // Writes the literal "1" only when the condition holds. A false condition leaves the position
    // out rather than writing a zero.
    const auto jeden = [&](const char* poz, bool warunek) {
        if (warunek)
            tekst(poz, QStringLiteral("1"));
    };

    Korekta(p, R, QStringLiteral("P_8"));
    SposobOpodatkowania(p, R, QStringLiteral("P_9"));
    flaga("P_9_5", "sposob_art29");
    flaga("P_9_6", "sposob_art29_malz");

    // P_46 needs the youth relief and a positive amount. The senior relief P_40 is tested only
    // when the youth relief is off, so with both boxes ticked only P_34 is written.
    const bool mlodzi = B(R + "ulga_mlodzi");
    jeden("P_34", mlodzi);
    if (mlodzi && F(R + "zwolnione_praktyki") > 0)
        kwota({"P_46", "zwolnione_praktyki", 2});
    jeden("P_40", !mlodzi && B(R + "ulga_senior"));
    flaga("P_36", "ulga_powrot");
    flaga("P_38", "ulga_4plus");
    for (const Kwota& k : ZwolnionePodatnik)
        kwota(k);
    // The spouse's block follows the same rule: P_35 and P_41 exclude each other.
    const bool mlodziMalz = B(R + "ulga_mlodzi_malz");
    jeden("P_35", mlodziMalz);
    if (mlodziMalz)
        kwota({"P_47", "zwolnione_praktyki_malz", 2});
    jeden("P_41", !mlodziMalz && B(R + "ulga_senior_malz"));
    flaga("P_37", "ulga_powrot_malz");
    flaga("P_39", "ulga_4plus_malz");
    for (const Kwota& k : ZwolnioneMalzonek)
        kwota(k);

    // The pair loop must run before the ujemne loop: it can only turn the flag from true to false,
    // and running it after the OR loop would wipe that loop's result. Example: in group A,
    // doch_przych_praca −5 with the art. 22 cell at 10 gives false, and the group is then kept
    // unless a ujemne cell is negative. In group B the pair list is empty, so the flag starts
    // false and only the three cells decide.
    for (const GrupaDochodu& g : Grupy) {
        bool pomin = g.para.size() == 2;
        for (const char* k : g.para)
            pomin = pomin && F(R + k) < 0;
        for (const char* k : g.ujemne)
            pomin = pomin || F(R + k) < 0;
        if (!pomin)
            for (const Kwota& k : g.pozycje)
                kwota(k);
    }

    for (const Kwota& k : Odliczenia)
        kwota(k);
    // The check is >= 0, so a zero is written and only a negative value leaves P_132 out; P_140
    // below uses the same rule.
    if (F(R + "doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid") >= 0)
        kwota({"P_132", "doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid", 2});
    kwota({"P_133", "podstawa_obl_podatku", 0});
    kwota({"P_134", "obliczenie_podatku", 2});
    const QString tytul = S(R + "doliczenie_do_podatku_tytul");
    // P_135 and P_136 are written together or not at all. Both need a non-empty title and a
    // positive amount, and the title is cut to 240 characters.
    if (!tytul.isEmpty() && F(R + "doliczenie_do_podatku") > 0) {
        tekst("P_135", PrzytnijTekst(tytul, 240));
        kwota({"P_136", "doliczenie_do_podatku", 2});
    }
    for (const Kwota& k : OdliczeniaOdPodatku)
        kwota(k);
    if (F(R + "odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd") >= 0)
        kwota({"P_140", "odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd", 2});
    kwota({"P_141", "podatek_nalezny", 0});
    // Exactly one of the two is written. A zero amount due goes to P_143, so do_zaplaty 0 writes
    // the nadplata cell.
    if (F(R + "do_zaplaty") > 0)
        kwota({"P_142", "do_zaplaty", 0});
    else
        kwota({"P_143", "nadplata", 0});
    for (const Kwota& k : Skladki)
        kwota(k);

    // The whole block is left out of a correction and when the amount is not positive. The KRS is
    // cut to 10 characters and the amount keeps one decimal. The goal is written only when it is
    // non-blank after Przytnij.
    if (!czyKorekta && F(R + "kwta_1_procent") > 0) {
        tekst("P_151", PrzytnijTekst(S(R + "krs"), 10));
        kwota({"P_152", "kwta_1_procent", 1});
        const QString cel = S(R + "cel");
        if (!Przytnij(cel).isEmpty())
            tekst("P_153", PrzytnijTekst(cel, 240));
        jeden("P_154", B(QStringLiteral("cb_pit37_zgoda")));
    }
    // P_155, P_157 and P_158 write 1 for any positive count, while P_156 writes the count itself.
    // For example, zal_certyfikat 3 writes P_156 = 3, but zal_pitO 3 writes P_155 = 1.
    if (I(R + "zal_pitO") > 0)
        DodajWezelLiczba(p, QStringLiteral("P_155"), 1);
    if (const int n = I(R + "zal_certyfikat"); n > 0)
        DodajWezelLiczba(p, QStringLiteral("P_156"), n);
    if (I(R + "zal_pit2k") > 0)
        DodajWezelLiczba(p, QStringLiteral("P_157"), 1);
    if (I(R + "zal_pitd") > 0)
        DodajWezelLiczba(p, QStringLiteral("P_158"), 1);
    const bool pitdPodatnik = B(QStringLiteral("cb_pit37_pitd_podatnik"));
    // "1" when the taxpayer's box is ticked, even if the spouse's box is ticked too. "2" when only
    // the spouse's box is ticked, and nothing when neither is.
    if (pitdPodatnik || B(QStringLiteral("cb_pit37_pitd_malzonek")))
        tekst("P_159", pitdPodatnik ? QStringLiteral("1") : QStringLiteral("2"));
    // The first ticked box in the order pit28, pit36, pit37 sets P_160 to 1, 2 or 3; any later
    // ticked box is ignored.
    if (B(QStringLiteral("cb_pit37_pitd_pit28")))
        tekst("P_160", QStringLiteral("1"));
    else if (B(QStringLiteral("cb_pit37_pitd_pit36")))
        tekst("P_160", QStringLiteral("2"));
    else if (B(QStringLiteral("cb_pit37_pitd_pit37")))
        tekst("P_160", QStringLiteral("3"));
    const QString nipNazwa = S(R + "nip_naz_do_pitd");
    // Tested with isEmpty rather than Przytnij; the text is cut to 240 characters.
    if (!nipNazwa.isEmpty())
        tekst("P_161", PrzytnijTekst(nipNazwa, 240));

    // The resignation flags are written only when an account number is present after trimming.
    if (!Przytnij(S(R + "iban")).isEmpty()) {
        jeden("P_162_1", B(R + "rezygnacja_podatnik"));
        jeden("P_162_2", B(R + "rezygnacja_malzonek"));
    }
    // The four position names go to the shared account helper in this order; PIT-38 passes true as
    // the last argument.
    RachunekBankowy(p, R, {"P_163A", "P_165_2", "P_164", "P_165_1"}, false);
    jeden("P_166_1", B(R + "karta_rodziny_podatnik"));
    jeden("P_166_2", B(R + "karta_rodziny_malzonek"));
    // The phone and e-mail are written only when non-blank after trimming, and are cut to 30 and
    // 60 characters.
    const QString telefon = S(R + "telefon");
    if (!Przytnij(telefon).isEmpty())
        tekst("P_167", PrzytnijTekst(telefon, 30));
    const QString mail = S(R + "mail");
    if (!Przytnij(mail).isEmpty())
        tekst("P_168", PrzytnijTekst(mail, 60));
}

} // namespace davevo
