/*
 * Tests the generator of PIT-36L, PIT-36LS and PIT-39 e-declaration XML. Each test fills a
 * FakeReport of one declaration kind through shared fillers, adds annexes and runs utworz to get
 * the XML text. PIT-36L output and its nested attachments are validated against schemas; PIT-36LS
 * and PIT-39 are pinned by an exact header prefix and fixed substrings. Guard tests pass
 * sprawdzPozycje a base filler and cases, each pairing a change with fragments expected present
 * and tags expected absent. Some tests also read the stored record through edek() after utworz has
 * run.
 */
#include "tests/edeclaration/zalaczniki_dzialalnosci_fixture.h"

#include "edeclaration/pit36l_xml.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// Schema locations for the main PIT-36L document and its PIT/O and PIT/ZG attachments, used as
// validation targets below; ORD-ZU uses the fixture's SchematORDZU.
const QString SchematPIT36L = QStringLiteral("http://crd.gov.pl/wzor/2025/09/25/13874/schemat.xsd");
const QString SchematPITO36L = QStringLiteral(
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO36LX/PIT_O(30)_Z36LX_v1-0E.xsd");
const QString SchematPITZG36L = QStringLiteral(
    "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZG36LX/PIT_ZG(8)_Z36LX_v1-0E.xsd");
// Key prefix for PIT-36L report fields; the PIT-36LS filler reuses it, so both forms read the same
// keys, while PIT-39 keys take R39.
const QString L = QStringLiteral("kom_pit36L_");
const QString R39 = QStringLiteral("kom_pit39_");

// Sets the four taxpayer identity fields under the PIT-36L prefix; chaining works because set
// returns the report by reference.
void osobaNIP(FakeReport& f, const QString& nip, const QString& imie, const QString& nazwisko, QDate ur)
{
    f.set(L + "NIP_podatnik", nip).set(L + "imie_podatnik", imie).set(L + "nazwisko_podatnik", nazwisko)
        .set(L + "data_ur_podatnik", ur);
}

// A PIT-36L of business income, advances over the tax and an overpayment.
void wypelnij36L(FakeReport& f)
{
    osobaNIP(f, "526-104-08-28", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    f.set(L + "rok", 2025).set(L + "urzad", "Urząd Skarbowy w Bolesławcu");
    // Amounts are consistent: revenue 300000 minus costs 200000 gives income 100000, and advances
    // 19500 exceed the due tax 19000 by 500, which is set both as the difference and as the
    // overpayment.
    f.set(L + "dzialanosc_przy", 300000.0).set(L + "dzialanosc_koszt", 200000.0).set(L + "dzialanosc_dochod", 100000.0)
        .set(L + "doch_dzialanosc_zaliczka", 19500.0).set(L + "dochod_po_odliczeniach", 100000.0)
        .set(L + "podstawa_podatku", 100000.0).set(L + "obliczony_podatek", 19000.0).set(L + "podatek", 19000.0)
        .set(L + "podatek_po_odliczeniach", 19000.0).set(L + "podatek_nalezny", 19000.0)
        .set(L + "suma_zaliczek", 19500.0).set(L + "roznica_zaliczki_podatek", 500.0).set(L + "nadplata", 500.0)
        .set(L + "nalezne_zaliczki_podatnik_1", 1600.0).set(L + "zaplacona_zaliczka_podatnik_12", 1700.0)
        .set(L + "nalezne_zaliczki_podatnik_razem", 19500.0).set(L + "podatek_art22e_3", 12.0);
}

// Adds PIT/ZG annex number numer for the taxpayer with one foreign income and tax; the maximal
// return calls it with 0, 1 and 2 so three distinct annexes exist.
void pitZG36L(FakeReport& f, int numer, const char* kraj)
{
    FakeReport& z = f.annex(dPITZG, tpPodatnik, numer);
    z.set("kom_pitZG_kod_kraju", kraj).set("kom_pitZG_dochod_pit36l", 1000.0).set("kom_pitZG_podatek_pit36l", 190.0);
    osoba(z, "kom_pitZG_", "_podatnik", "5261040828", "JAN", "KOWALSKI", QDate(1980, 5, 17));
}

// Every guarded position and the attachments at hand a PIT-36L can carry.
void maksymalny36L(FakeReport& f)
{
    // Builds on the base return so every guarded box below has the amounts its guard may depend
    // on.
    wypelnij36L(f);
    // Each of these boxes is set to true in one loop, so each guarded position tied to them gets
    // its chance to be written.
    for (const char* k : {"5lat_zwolnienie_art44_ust7f", "5lat_zwrot", "metoda_art14_ust1j", "rezygnacja_art14b_ust2",
                          "prowadzenie_ksiag_24a_ust5", "uproszczone_zaliczki_44_ust6b", "sprawozdanie_apap", "zwolnienie_art21_ust1_1pkt63b",
                          "ulga_powrot", "ulga_4plus", "ulga_senior", "karta_rodziny_tak", "korekta_1"})
        f.set(L + k, true);
    // The 300-character title and the purpose with an embedded CR-LF push text fields past typical
    // lengths and line breaks; schema validation in the first test then checks what the generator
    // makes of them.
    f.set(L + "rok_zwolnienia_art44_ust7a", 2021).set(L + "ulga_powrot_przychod", 30000.0)
        .set(L + "ulga_4plus_przychod", 0.0).set(L + "ulga_senior_przychod", 20000.0)
        .set(L + "doch_przych_rolna", 5000.0).set(L + "doch_koszt_rolna", 1000.0).set(L + "spec_dochod", 4000.0)
        .set(L + "doch_zaliczka_rolna", 300.0).set(L + "straty_lata_ub_zrodla", "działalność gospodarcza 2023")
        .set(L + "straty_lata_ub", 2500.0).set(L + "doliczenie_do_podatku_tytul", std::string(300, 'x').c_str())
        .set(L + "doliczenia_do_podatku", 120.0).set(L + "krs", "0000270809").set(L + "jeden_procent", 285.04)
        .set(L + "cel", "Na leczenie\r\n Zosi").set("cb_pit36L_zgoda", true)
        .set(L + "telefon", "+48 600 100 200 wew. 33").set(L + "mail", "jan@example.pl")
        .set(L + "iban", "de89 3704 0044 0532 0130 00").set(L + "krajbank", "niemcy").set(L + "swift", "cobadeffxxx")
        .set(L + "bank_waluta", "eur");
    // Attachment counts declared on the return; the PIT/O, PIT/ZG and ORD-ZU annexes created below
    // are the ones whose nested XML the first test validates.
    f.set(L + "zal_pitb", 3).set(L + "zal_pitbr", 1).set(L + "zal_pitz", 1).set(L + "zal_pitse", 1)
        .set(L + "zal_pitIP", 1).set(L + "zal_pitzg", 3).set(L + "zal_pitds", 1).set(L + "zal_pitPM", 1)
        .set(L + "zal_pitO", 1).set(L + "zal_pitNZI", 2).set(L + "zal_pitmit", 1).set(L + "zal_pitWOT", 2);
    // The PIT/O annex carries one donation whose 200 matches both the per-line amount and the
    // total.
    FakeReport& o = f.annex(dPITO);
    osoba(o, "kom_pitO_", "_podatnik", "5261040828", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    o.set("kom_pitO_darowizny_art26_podatnik", 200.0).set("kom_pitO_nazwa_darowizna1", "Fundacja Dobra")
        .set("kom_pitO_kod_kraju_darowizna1", "PL").set("kom_pitO_kwota_podatnik_darowizna1", 200.0)
        .set("kom_pitO_razem_od_dochodu_podatnik", 200.0);
    for (int i = 0; i < 3; ++i)
        pitZG36L(f, i, i == 0 ? "CZ" : i == 1 ? "DE" : "FR");
    // The ORD-ZU text contains a CR-LF pair, exercising line breaks inside an attachment body.
    f.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.\r\nKorekta poz. 28.");
}

class Pit36LTest : public EdekTest {};

// One scenario of the schema test: a label for messages, a filler, and the person the report is
// made for.
struct Dokument {
    const char* nazwa;
    std::function<void(FakeReport&)> przygotuj;
    // Defaults to the taxpayer; only the spouse scenario passes tpMalzonek.
    int osoba = tpPodatnik;
};

TEST_F(Pit36LTest, returns_validate_whole_against_the_ministry_schema_and_their_attachments_on_their_own)
{
    // Four returns: maximal, minimal with only identity, year and office, the spouse's own, and a
    // correction carrying ORD-ZU alongside a 1.5% setup.
    const Dokument dokumenty[] = {
        {"maximal PIT-36L", maksymalny36L},
        {"minimal PIT-36L of zeros", [](FakeReport& f) {
             osobaNIP(f, "5261040828", "JAN", "KOWALSKI", QDate(1980, 5, 17));
             f.set(L + "rok", 2025).set(L + "urzad", "Urząd Skarbowy w Bolesławcu");
         }},
        {"the spouse's own PIT-36L", [](FakeReport& f) {
             wypelnij36L(f);
             osobaNIP(f, "8262013118", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
         }, tpMalzonek},
        {"correction with ORD-ZU and no 1.5% block", [](FakeReport& f) {
             wypelnij36L(f);
             f.set(L + "krs", "0000270809").set(L + "jeden_procent", 28.5).set("cb_pit36L_zgoda", true);
             f.set(L + "cel_2", true).set(L + "korekta_2", true);
             f.annex(dORDZU).set("kom_ordzu_tresc", "Korekta.");
         }},
    };
    // Maps each nested attachment's root element name to its schema; an attachment whose name is
    // absent fails the ASSERT below and ends the test.
    const std::map<QString, QString> schematy = {
        {"zo36lx:Zalacznik_PIT_O", SchematPITO36L},
        {"zg36lx:Zalacznik_PIT_ZG", SchematPITZG36L},
        {"zzu:Zalacznik_ORD-ZU", SchematORDZU},
    };
    // Counts every attachment seen across all scenarios, so an attachment that silently disappears
    // changes the final total.
    int zagniezdzone = 0;
    for (const Dokument& d : dokumenty) {
        FakeReport f(dPIT36L, d.osoba);
        d.przygotuj(f);
        const QString tresc = utworz(f);
        sprawdzZeSchematem(tresc, SchematPIT36L, d.nazwa);
        for (const Zalacznik& z : zalaczniki(tresc)) {
            ASSERT_TRUE(schematy.count(z.nazwa)) << z.nazwa.toStdString();
            EXPECT_EQ(waliduj(z.tekst, schematy.at(z.nazwa)), QStringList()) << d.nazwa << " " << z.nazwa.toStdString();
            ++zagniezdzone;
        }
        // Both endings are accepted because a return without attachments closes with an empty
        // Zalaczniki element, while others close a filled one; either way Pouczenia follows.
        EXPECT_TRUE(tresc.endsWith("</Zalaczniki><Pouczenia>1</Pouczenia></Deklaracja>") ||
                    tresc.endsWith("<Zalaczniki/><Pouczenia>1</Pouczenia></Deklaracja>"))
            << d.nazwa;
    }
    // Worked count: maximal gives PIT/O 1 + PIT/ZG 3 + ORD-ZU 1 = 5, the correction adds ORD-ZU 1,
    // and the minimal and spouse returns add none, totalling 6.
    EXPECT_EQ(zagniezdzone, 6) << "PIT/O, three PIT/ZG and ORD-ZU of the maximal return, ORD-ZU of the correction";
}

TEST_F(Pit36LTest, a_return_carrying_every_business_attachment_validates_whole)
{
    FakeReport f(dPIT36L);
    maksymalny36L(f);
    // Adds the business attachments from ZalacznikiPIT36L on top of the annexes already made by
    // the maximal filler.
    dolaczZalaczniki(f, ZalacznikiPIT36L, false);
    const QString tresc = utworz(f);
    sprawdzZeSchematem(tresc, SchematPIT36L, "PIT-36L with every attachment");
    // The expected prefixes pin both presence and order; zg36lx appears three times, once per
    // PIT/ZG annex made in maksymalny36L.
    EXPECT_EQ(prefiksyZalacznikow(tresc), (QStringList{"zb36x", "zbr36x", "z36lx", "zse36x", "zip36x", "zg36lx", "zg36lx", "zg36lx", "zds36l",
                                  "zpm36x", "zo36lx", "zzi36x", "zmt36x", "zwt", "zzu"}));
}

TEST_F(Pit36LTest, the_stored_record_takes_the_tax_number_without_dashes_and_the_spouse_flag)
{
    FakeReport f(dPIT36L, tpMalzonek);
    wypelnij36L(f);
    // The KRS is given with surrounding spaces; the stored WYBRANY_KRS is expected without them.
    f.set(L + "krs", " 0000270809 ").set(L + "jeden_procent", 28.5);
    utworz(f);
    EXPECT_EQ(edek().text("DEKL_GL"), "PIT-36L");
    EXPECT_EQ(edek().text("WYBRANY_KRS"), "0000270809");
    EXPECT_EQ(edek().text("IMIE1"), "ANNA") << "the spouse's own return is stored under the spouse";
}

// The positions' order in a document, by the first index of each.
bool wKolejnosci(const QString& tresc, const QStringList& poz)
{
    // Starting at -1 makes a missing first tag fail too, because indexOf returns -1 and -1 <= -1.
    int poprzedni = -1;
    for (const QString& p : poz) {
        const int i = tresc.indexOf("<" + p + ">");
        // Any absent tag or a duplicate in poz returns false; for example tags found at 10, 40 and
        // 25 fail at the third, since 25 <= 40.
        if (i <= poprzedni)
            return false;
        poprzedni = i;
    }
    return true;
}

TEST_F(Pit36LTest, pit36l_positions_follow_their_guards)
{
    // Judging by the labels, the third list in each case holds fragments that must appear and the
    // fourth holds bare opening tags that must not.
    sprawdzPozycje(dPIT36L, wypelnij36L, {
        {"the five-year box not set: no year", [](FakeReport& f) { f.set(L + "rok_zwolnienia_art44_ust7a", 2022); },
         {}, {"<P_11>", "<P_21>"}},
        {"the box with a year before 2020: neither", [](FakeReport& f) {
             // Box set but with an earlier year than the next case: neither the box nor the year
             // is written, so both depend on the year as well.
             f.set(L + "5lat_zwolnienie_art44_ust7f", true).set(L + "rok_zwolnienia_art44_ust7a", 2019);
         }, {}, {"<P_11>", "<P_21>"}},
        {"the box with its year: both", [](FakeReport& f) {
             // Box and an accepted year together write P_11 and P_21 adjacent, as the expected
             // fragment shows.
             f.set(L + "5lat_zwolnienie_art44_ust7f", true).set(L + "rok_zwolnienia_art44_ust7a", 2020);
         }, {"<P_11>1</P_11><P_21>2020</P_21>"}, {}},
        {"a negative advance leaves the business row out", [](FakeReport& f) { f.set(L + "doch_dzialanosc_zaliczka", -1.0); },
         {}, {"<P_28>", "<P_31>", "<P_32>"}},
        {"a loss with non-negative amounts writes the row", [](FakeReport& f) {
             // With income 0 and a loss of 700 the row is written, money with two decimals and the
             // advance 19500 as a whole number.
             f.set(L + "dzialanosc_dochod", 0.0).set(L + "dzialanosc_strata", 700.0);
         }, {"<P_28>300000.00</P_28><P_29>200000.00</P_29><P_30>0.00</P_30><P_31>700.00</P_31><P_32>19500</P_32>"}, {}},
        {"past losses without sources", [](FakeReport& f) { f.set(L + "straty_lata_ub", 100.0).set(L + "straty_lata_ub_zrodla", "  "); },
         {}, {"<P_38>", "<P_39>"}},
        {"past losses negative", [](FakeReport& f) { f.set(L + "straty_lata_ub", -1.0).set(L + "straty_lata_ub_zrodla", "x"); },
         {}, {"<P_38>", "<P_39>"}},
        {"a relief of no revenue keeps its box only", [](FakeReport& f) { f.set(L + "ulga_4plus", true); },
         {"<P_24>1</P_24><P_28>"}, {"<P_25>"}},
        {"advances over the tax of 0: P_84", [](FakeReport& f) {
             // With both differences 0 the zero lands in P_84; the next case keeps the base
             // difference of 500, which lands in P_83, and the base overpayment of 500 shows as
             // 500.00 in P_146.
             f.set(L + "roznica_zaliczki_podatek", 0.0).set(L + "roznica_podatek_zaliczki", 0.0);
         }, {"<P_84>0</P_84>"}, {"<P_83>"}},
        {"advances over the tax: P_83", [](FakeReport&) {}, {"<P_83>500</P_83>"}, {"<P_84>"}},
        {"a payable amount of 0: P_146", [](FakeReport&) {}, {"<P_146>500.00</P_146>"}, {"<P_145>"}},
        {"a payable amount: P_145", [](FakeReport& f) { f.set(L + "kwota_do_zaplaty", 12.5); },
         {"<P_145>12.50</P_145>"}, {"<P_146>"}},
        {"a correction has no 1.5% block", [](FakeReport& f) {
             // Even with KRS, amount and consent, a correction (cel_2) writes no 1.5% positions.
             f.set(L + "cel_2", true).set(L + "krs", "0000270809").set(L + "jeden_procent", 10.0).set("cb_pit36L_zgoda", true);
         }, {"<CelZlozenia poz=\"P_6\">2</CelZlozenia>"}, {"<P_172>", "<P_173>", "<P_175>"}},
        {"a KRS of zeros has no 1.5% block", [](FakeReport& f) {
             f.set(L + "krs", "0000000000").set(L + "jeden_procent", 10.0);
         }, {}, {"<P_172>", "<P_173>"}},
        {"the block with a blank purpose", [](FakeReport& f) {
             // The 1.5% amount 10.04 comes out as 10.0, one decimal; a blank purpose writes
             // neither P_174 nor P_175, and the block is the last inside PozycjeSzczegolowe.
             f.set(L + "krs", "0000270809").set(L + "jeden_procent", 10.04).set(L + "cel", " ");
         }, {"<P_172>0000270809</P_172><P_173>10.0</P_173></PozycjeSzczegolowe>"}, {"<P_174>", "<P_175>"}},
        {"the telephone is cut to 16", [](FakeReport& f) { f.set(L + "telefon", "+48 600 100 200 wew. 33"); },
         {"<P_176>+48 600 100 200</P_176></PozycjeSzczegolowe>"}, {}},
        {"three PIT/B and PIT/ZG: 1 and the count", [](FakeReport& f) {
             // Counts of 3 for PIT/B and 2 for PIT/WOT are written as 1, while PIT/ZG and PIT/NZI
             // keep their counts 3 and 2.
             f.set(L + "zal_pitb", 3).set(L + "zal_pitzg", 3).set(L + "zal_pitNZI", 2).set(L + "zal_pitWOT", 2);
         }, {"<P_178>1</P_178>", "<P_180>3</P_180>", "<P_186>2</P_186>", "<P_189>1</P_189>"}, {}},
        {"PIT/BR without PIT/B", [](FakeReport& f) { f.set(L + "zal_pitbr", 1).set(L + "zal_pitO", 1); },
         {"<P_185>1</P_185>"}, {"<P_178>", "<P_181>"}},
        {"a Polish bank: no country or code", [](FakeReport& f) {
             // The account number is expected with its spaces removed, and a domestic bank writes
             // no country or code.
             f.set(L + "iban", "61 1090 1014 0000 0712 1981 2874").set(L + "krajbank", "Polska").set(L + "swift", "WBKPPLPP");
         }, {"<P_192_1>61109010140000071219812874</P_192_1>"}, {"<P_190A>", "<P_192_2>"}},
    });

    FakeReport f(dPIT36L);
    wypelnij36L(f);
    const QString tresc = utworz(f);
    // The expected sequence is not numeric, e.g. P_103 precedes P_86, so it pins the generator's
    // column-by-column emission order rather than sorted output.
    EXPECT_TRUE(wKolejnosci(tresc, {"P_83", "P_85", "P_91", "P_97", "P_103", "P_86", "P_92", "P_90", "P_96", "P_102",
                                    "P_108", "P_109", "P_116", "P_123", "P_130", "P_114", "P_121", "P_128", "P_135",
                                    "P_115", "P_122", "P_129", "P_136", "P_137"}))
        << tresc.toStdString();
    // Advances and the article tax are written as whole numbers: 1600, 1700, 19500 and 12.
    EXPECT_TRUE(tresc.contains("<P_85>1600</P_85>") && tresc.contains("<P_135>1700</P_135>") &&
                tresc.contains("<P_115>19500</P_115>") && tresc.contains("<P_161>12</P_161>"));
    // The dashed tax number from the filler appears as bare digits, and the person elements carry
    // no etd prefix, unlike PIT-36LS and PIT-39.
    EXPECT_TRUE(tresc.contains("<OsobaFizyczna><NIP>5261040828</NIP><ImiePierwsze>JAN</ImiePierwsze><Nazwisko>KOWALSKI"
                               "</Nazwisko><DataUrodzenia poz=\"P_10\">1980-05-17</DataUrodzenia></OsobaFizyczna></Podmiot1>"))
        << tresc.toStdString();
}

// --- PIT-36LS and PIT-39: schemas not at hand, pinned byte for byte -----------

void wypelnij36LS(FakeReport& f)
{
    osobaNIP(f, "526-104-08-28", "JAN", "KOWALSKI", QDate(1950, 3, 4));
    f.set(L + "rok", 2025).set(L + "urzad", "Urząd Skarbowy w Bolesławcu");
    // The advance 1500.4 is expected whole as 1500 in P_24; the due tax 3800 minus advances 1500.4
    // is set as the difference 2300 and the payable 2299.6.
    f.set(L + "dzialanosc_przy", 50000.0).set(L + "dzialanosc_dochod", 20000.0)
        .set(L + "doch_dzialanosc_zaliczka", 1500.4).set(L + "suma_zaliczek", 1500.4).set(L + "podatek_nalezny", 3800.0)
        .set(L + "roznica_podatek_zaliczki", 2300.0).set(L + "kwota_do_zaplaty", 2299.6)
        .set("kom_PIT36L_podatek_od_dochodu_art21_ust5c", 7.0).set(L + "zaplacony_podatek_podatnik_7", 5.0);
}

void wypelnij39(FakeReport& f)
{
    // The PIT-39 person is identified by PESEL rather than NIP, and an address is added, which the
    // expected header shows after the person.
    osoba(f, R39, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R39, "_podatnik", "00950");
    f.set(R39 + "rok", 2025).set(R39 + "urzad", "Urząd Skarbowy w Bolesławcu");
    // Revenue 500000 minus costs 300000 gives the base 200000; the tax 38000 is set as computed,
    // due and payable.
    f.set(R39 + "przychod", 500000.0).set(R39 + "koszt", 300000.0).set(R39 + "podstawa_obl_podatku", 200000.0)
        .set(R39 + "podatek_art30e", 38000.0).set(R39 + "podatek_nalezny", 38000.0)
        .set(R39 + "kwota_do_zaplaty", 38000.0).set(R39 + "podatek_art44_ust1b_12", 3.0);
}

TEST_F(Pit36LTest, the_estate_return_and_pit39_have_their_header_root_and_person_byte_for_byte)
{
    // Common namespace stem concatenated into each attachment namespace of the expected headers.
    const QString ns = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/");
    // rodzaj picks the declaration, wypelnij fills it, poczatek is given to sprawdzPoczatek
    // together with the output, and koniec must occur anywhere in the output.
    struct Case {
        TDeklaracja rodzaj;
        std::function<void(FakeReport&)> wypelnij;
        QString poczatek;
        QString koniec;
    } cases[] = {
        {dPIT36LS, wypelnij36LS,
         "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2025/11/19/13996/ "
         "http://crd.gov.pl/wzor/2025/11/19/13996/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2025/11/19/13996/\" "
         "xmlns:etd=\"" + ns + "2022/09/13/eD/DefinicjeTypy/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:zb36x=\"" + ns + "2025/08/27/eD/PITB36X/\" xmlns:zip36x=\"" + ns + "2023/11/06/eD/PITIP36X/\" "
         "xmlns:zg36lx=\"" + ns + "2023/11/20/eD/PITZG36LX/\" xmlns:zpm36x=\"" + ns + "2023/11/06/eD/PITPM36X/\" "
         "xmlns:zmt36x=\"" + ns + "2023/11/06/eD/PITMIT36X/\" xmlns:zbr36x=\"" + ns + "2023/11/06/eD/PITBR36X/\" "
         "xmlns:zo36lx=\"" + ns + "2025/08/27/eD/PITO36LX/\" xmlns:zzi36x=\"" + ns + "2023/11/06/eD/PITNZI36X/\" "
         "xmlns:z36lx=\"" + ns + "2023/11/20/eD/PITZ36LX/\" xmlns:zse36x=\"" + ns + "2023/11/06/eD/PITSE36X/\" "
         "xmlns:zzu=\"" + ns + "2022/09/13/eD/ORDZU/\" xmlns:zwt=\"" + ns + "2025/09/02/eD/PITWOT/\"><Naglowek>"
         "<KodFormularza kodSystemowy=\"PT36LS (21)\" kodPodatku=\"PPL\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-1E\">"
         "PIT-36LS</KodFormularza><WariantFormularza>21</WariantFormularza><CelZlozenia poz=\"P_6\">1</CelZlozenia>"
         "<Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek><Podmiot1 rola=\"Podatnik\"><OsobaFizyczna>"
         "<etd:NIP>5261040828</etd:NIP><etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>KOWALSKI</etd:Nazwisko>"
         "<etd:DataUrodzenia>1950-03-04</etd:DataUrodzenia></OsobaFizyczna></Podmiot1><PozycjeSzczegolowe>"
         "<P_20>50000.00</P_20><P_21>0.00</P_21><P_22>20000.00</P_22><P_23>0.00</P_23><P_24>1500</P_24>"
         "<P_25>0.00</P_25>",
         "<P_111>0</P_111><P_112>0</P_112><P_113>0</P_113><P_114>7</P_114><P_115>2300</P_115><P_117>0</P_117>"},
        {dPIT39, wypelnij39,
         "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2023/10/23/12946/ "
         "http://crd.gov.pl/wzor/2023/10/23/12946/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2023/10/23/12946/\" "
         "xmlns:etd=\"" + ns + "2022/09/13/eD/DefinicjeTypy/\" xmlns:zzu=\"" + ns + "2022/09/13/eD/ORDZU/\" "
         "xmlns:zg39=\"" + ns + "2023/10/18/eD/PITZGZ39/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<Naglowek><KodFormularza kodSystemowy=\"PIT-39 (12)\" kodPodatku=\"PPR\" rodzajZobowiazania=\"Z\" "
         "wersjaSchemy=\"2-0E\">PIT-39</KodFormularza><WariantFormularza>12</WariantFormularza>"
         "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
         "<Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:PESEL>80051712345</etd:PESEL>"
         "<etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>KOWALSKI</etd:Nazwisko>"
         "<etd:DataUrodzenia>1980-05-17</etd:DataUrodzenia></OsobaFizyczna><AdresZamieszkania rodzajAdresu=\"RAD\">"
         "<AdresPol>",
         "<P_20>500000.00</P_20><P_21>300000.00</P_21><P_22>0.00</P_22><P_23>0.00</P_23><P_24>0.00</P_24>"
         "<P_25>0.00</P_25><P_26>200000</P_26><P_27>38000.00</P_27><P_28>0.00</P_28><P_29>38000</P_29>"
         "<P_30>0.00</P_30><P_31>0.00</P_31><P_32>0.00</P_32><P_33>0</P_33><P_34>38000.00</P_34><P_35>0</P_35>"},
    };
    for (const Case& c : cases) {
        FakeReport f(c.rodzaj);
        c.wypelnij(f);
        const QString tresc = utworz(f);
        sprawdzPoczatek(tresc, c.poczatek);
        // The end fragment shows amounts written whole or with two decimals per position, e.g.
        // PIT-39 P_26 200000 and P_27 38000.00.
        EXPECT_TRUE(tresc.contains(c.koniec)) << tresc.toStdString();
        // Neither form may write a second subject, including the PIT-39 spouse case built below.
        EXPECT_FALSE(tresc.contains("Podmiot2"));
    }
    // The constant holds only the code, without the variant suffix seen in the header's
    // kodSystemowy.
    EXPECT_EQ(QLatin1String(TPit_36LS_XML::KodSystemowy), QLatin1String("PT36LS"));
}

TEST_F(Pit36LTest, pit36ls_positions_follow_their_guards)
{
    // The P_11 box and its year in P_19 are written only together; either alone writes neither.
    sprawdzPozycje(dPIT36LS, wypelnij36LS, {
        {"the box of P_11 with a year of 0", [](FakeReport& f) { f.set(L + "doliczenia_art44_ust7fi7l", true); },
         {}, {"<P_11>", "<P_19>"}},
        {"a year without the box", [](FakeReport& f) { f.set(L + "rok_zwolnienia_art44_ust7a_zmarly", 2021); },
         {}, {"<P_11>", "<P_19>"}},
        {"the box with its year", [](FakeReport& f) {
             f.set(L + "doliczenia_art44_ust7fi7l", true).set(L + "rok_zwolnienia_art44_ust7a_zmarly", 2021);
         }, {"<P_11>1</P_11><P_19>2021</P_19><P_20>"}, {}},
        {"an addition of 0 with a title", [](FakeReport& f) { f.set(L + "doliczenie_do_podatku_tytul", "Zwrot"); },
         {}, {"<P_49>", "<P_50>"}},
        {"an addition without a title", [](FakeReport& f) { f.set(L + "doliczenia_do_podatku", 10.0); },
         {}, {"<P_49>", "<P_50>"}},
        {"an addition with a title", [](FakeReport& f) {
             // An addition needs both a nonzero amount and a title, as the two preceding cases
             // show; together they write P_49 and P_50.
             f.set(L + "doliczenia_do_podatku", 10.0).set(L + "doliczenie_do_podatku_tytul", "Zwrot ulgi");
         }, {"<P_49>Zwrot ulgi</P_49><P_50>10.00</P_50><P_51>"}, {}},
        {"advances over the tax of 0: P_58", [](FakeReport&) {}, {"<P_58>2300</P_58>"}, {"<P_57>"}},
        {"a payable amount of 0: P_116 whole", [](FakeReport& f) {
             // The overpayment 12.6 is written rounded to a whole 13 in P_116.
             f.set(L + "kwota_do_zaplaty", 0.0).set(L + "nadplata", 12.6);
         }, {"<P_116>13</P_116>"}, {"<P_115>"}},
        {"a correction has no 1.5% block", [](FakeReport& f) {
             f.set(L + "cel_2", true).set(L + "krs", "0000270809").set(L + "jeden_procent", 10.0);
         }, {}, {"<P_129>", "<P_130>"}},
        {"the block, telephone cut to 16", [](FakeReport& f) {
             // The telephone input's 16th character is a space; the expected P_133 holds only the
             // first 15 characters, so the trailing space is dropped too.
             f.set(L + "krs", "0000270809").set(L + "jeden_procent", 10.0).set("cb_pit36L_zgoda", true)
                 .set(L + "telefon", "+48 600 100 200 wew. 33");
         }, {"<P_129>0000270809</P_129><P_130>10.0</P_130><P_132>1</P_132><P_133>+48 600 100 200</P_133>"}, {}},
        {"three PIT/B, two PIT/NZI", [](FakeReport& f) {
             // PIT/B count 3 becomes 1, the others keep their counts, and the expected order
             // P_135, P_139, P_137, P_143 is the emission order, not numeric.
             f.set(L + "zal_pitb", 3).set(L + "zal_pitSE", 1).set(L + "zal_pitNZI", 2).set(L + "zal_pitzg", 2);
         }, {"<P_135>1</P_135><P_139>1</P_139><P_137>2</P_137><P_143>2</P_143>"}, {}},
    });

    FakeReport f(dPIT36LS);
    wypelnij36LS(f);
    const QString tresc = utworz(f);
    // Pins the PIT-36LS emission order, which like PIT-36L interleaves positions rather than
    // sorting them.
    EXPECT_TRUE(wKolejnosci(tresc, {"P_58", "P_59", "P_65", "P_71", "P_77", "P_60", "P_64", "P_70", "P_76", "P_82",
                                    "P_83", "P_90", "P_97", "P_88", "P_95", "P_102", "P_109", "P_89", "P_96", "P_103",
                                    "P_110", "P_111"}))
        << tresc.toStdString();
    EXPECT_TRUE(tresc.contains("<P_97>5</P_97>"));
    // With no attachments PIT-36LS ends with an empty Zalaczniki followed by Pouczenia.
    EXPECT_TRUE(tresc.endsWith("<Zalaczniki/><Pouczenia>1</Pouczenia></Deklaracja>"));
}

TEST_F(Pit36LTest, pit39_positions_follow_their_guards)
{
    sprawdzPozycje(dPIT39, wypelnij39, {
        {"a return of zeros writes every amount", [](FakeReport& f) {
             // Every amount set to zero is still written, as the expected fragments show.
             for (const char* k : {"przychod", "koszt", "podstawa_obl_podatku", "podatek_art30e", "podatek_nalezny",
                                   "kwota_do_zaplaty", "podatek_art44_ust1b_12"})
                 f.set(R39 + k, 0.0);
         }, {"<P_20>0.00</P_20>", "<P_26>0</P_26>", "<P_46>0</P_46><P_47>0.00</P_47>"}, {"<P_48>", "<P_52>", "<P_53>"}},
        {"a KRS of zeros", [](FakeReport& f) { f.set(R39 + "krs", "0000000000").set(R39 + "jeden_procent", 10.0); },
         {}, {"<P_48>", "<P_49>"}},
        {"a correction", [](FakeReport& f) {
             // A correction writes no 1.5% positions even with a valid KRS and amount.
             f.set(R39 + "cel_2", true).set(R39 + "krs", "0000270809").set(R39 + "jeden_procent", 10.0);
         }, {}, {"<P_48>", "<P_49>"}},
        {"the block", [](FakeReport& f) {
             // Amount 10.0 is written with one decimal, and consent from cb_pit39_zgoda appears as
             // 1 in P_51.
             f.set(R39 + "krs", "0000270809").set(R39 + "jeden_procent", 10.0).set(R39 + "cel_szczegolowy", "Zosia")
                 .set("cb_pit39_zgoda", true);
         }, {"<P_48>0000270809</P_48><P_49>10.0</P_49><P_50>Zosia</P_50><P_51>1</P_51>"}, {}},
        {"blank additions are not written", [](FakeReport& f) { f.set(R39 + "inne", "   "); }, {}, {"<P_52>"}},
        {"additions and two PIT/ZG", [](FakeReport& f) { f.set(R39 + "inne", "Uwagi").set(R39 + "zal_pitzg", 2); },
         {"<P_52>Uwagi</P_52><P_53>2</P_53></PozycjeSzczegolowe><Pouczenia>1</Pouczenia><Zalaczniki/>"}, {}},
        {"both correction boxes: 2", [](FakeReport& f) { f.set(R39 + "korekta_1", true).set(R39 + "korekta_2", true); },
         {"<P_7>2</P_7><P_20>"}, {"<P_7>1</P_7>"}},
    });

    // The spouse's PIT-39 with an ORD-ZU annex, to check the stored record and the single nested
    // attachment.
    FakeReport f(dPIT39, tpMalzonek);
    wypelnij39(f);
    // In PIT-39 output Pouczenia comes before Zalaczniki, the reverse of the PIT-36L and PIT-36LS
    // endings.
    f.annex(dORDZU).set("kom_ordzu_tresc", "Korekta.");
    const QString tresc = utworz(f);
    EXPECT_EQ(edek().text("DEKL_GL"), "PIT-39");
    for (const Zalacznik& z : zalaczniki(tresc))
        EXPECT_EQ(waliduj(z.tekst, SchematORDZU), QStringList()) << z.nazwa.toStdString();
    // Exactly one attachment, so the validation loop above ran once on ORD-ZU.
    EXPECT_EQ(zalaczniki(tresc).size(), 1u);
}

} // namespace
