/*
 * Builds PIT-36 and PIT-28 returns and their estate variants from filled FakeReport objects, and
 * checks the XML that utworz returns. Fill helpers set a consistent base return, and further
 * helpers layer the spouse, the 1.5% block and the optional rows and attachments on top of it.
 * Each test follows the same order: construct a FakeReport of a return type, fill it, call utworz,
 * then check the text. The checks compare whole documents with a schema, the opening of the estate
 * returns byte for byte, single positions under their guard conditions (sprawdzPozycje), or the
 * stored columns read through edek().
 */
#include "tests/edeclaration/zalaczniki_dzialalnosci_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

// Schema locations that sprawdzZeSchematem validates the two returns against. The estate variants
// have no schema here, so their test below pins their opening text instead.
const QString SchematPIT36 = QStringLiteral("http://crd.gov.pl/wzor/2025/09/24/13871/schemat.xsd");
const QString SchematPIT28 = QStringLiteral("http://crd.gov.pl/wzor/2025/10/10/13916/schemat.xsd");
// Cell-name prefixes. Every cell of the main form is the prefix plus a suffix, so the same helper
// (osoba, adresPolski, blokOpp) can fill either form.
const QString R36 = QStringLiteral("kom_pit36_");
const QString R28 = QStringLiteral("kom_pit28_");

// A PIT-36 of a single taxpayer with business income, tax to pay and a
// Polish address.
void wypelnij36(FakeReport& f)
{
    // The "_podatnik" suffix selects the taxpayer's cells. malzonek36 uses "_malz" for the same
    // helper.
    osoba(f, R36, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    // The postal code is passed without a hyphen here and with one in malzonek36, so both
    // spellings reach the writer.
    adresPolski(f, R36, "_podatnik", "00950");
    // Ticking only sposob_1 makes this a single taxpayer's return. The position tests expect the
    // spouse's rows to be written as 0 in that case.
    f.set(R36 + "rok", 2025).set(R36 + "urzad", "Urząd Skarbowy w Bolesławcu").set(R36 + "sposob_1", true);
    // The figures agree with each other: 120000 revenue minus 40000 costs gives 80000 income. The
    // tax of 6000 is below the 9000 of advances, so the difference of 3000 is an overpayment, and
    // kwota_do_zaplaty is left unset.
    f.set(R36 + "doch_1_dzial_przychod", 120000.0).set(R36 + "doch_1_dzial_koszt", 40000.0)
        .set(R36 + "doch_1_dzial_dochod", 80000.0).set(R36 + "doch_dzialanosc_zaliczka", 9000.0)
        .set(R36 + "doch_1_suma_przychod", 120000.0).set(R36 + "doch_1_suma_koszt", 40000.0)
        .set(R36 + "doch_1_suma_dochod", 80000.0).set(R36 + "doch_1_suma_zaliczka", 9000.0)
        .set(R36 + "dochod_do_opodatkownia", 80000.0).set(R36 + "podstawa_obliczenia_podatku", 80000.0)
        .set(R36 + "obliczony_podatek", 6000.0).set(R36 + "podatek", 6000.0).set(R36 + "podatek_po_odliczeniach", 6000.0)
        .set(R36 + "podatek_nalezny", 6000.0).set(R36 + "suma_zaliczek", 9000.0)
        .set(R36 + "roznica_zaliczki_podatek", 3000.0).set(R36 + "nadplata", 3000.0)
        .set(R36 + "nalezne_zaliczki_podatnik_3", 750.0).set(R36 + "nalezne_zaliczki_podatnik_razem", 9000.0);
}

// The spouse of a joint return, with income of her own.
void malzonek36(FakeReport& f)
{
    osoba(f, R36, "_malz", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    adresPolski(f, R36, "_malz", "00-950");
    // The method box is switched from 1 to 2. Without this, the spouse's person cells would be
    // filled while the return still claims single taxation.
    f.set(R36 + "sposob_1", false).set(R36 + "sposob_2", true);
    f.set(R36 + "doch_przych_praca_malz", 60000.0).set(R36 + "doch_koszt_praca_malz", 3000.0)
        .set(R36 + "doch_2_praca_dochod", 57000.0).set(R36 + "doch_zaliczka_praca_malz", 4000.0)
        .set(R36 + "doch_2_suma_przychod", 60000.0).set(R36 + "doch_2_suma_dochod", 57000.0)
        .set(R36 + "doch_2_suma_zaliczka", 4000.0);
}

// Fills the 1.5% block of either form. Each form names its amount and purpose cells differently,
// so the caller passes those two suffixes.
void blokOpp(FakeReport& f, const QString& r, const char* kwota, const char* cel)
{
    // The values are chosen to test cleanup. The position tests expect 87.46 to be written in
    // tenths as 87.5, and the purpose's line break plus leading space to collapse into "Na
    // leczenie Zosi".
    f.set(r + "krs", "0000270809").set(r + QLatin1String(kwota), 87.46).set(r + QLatin1String(cel), "Na leczenie\r\n Zosi")
        .set(r + "zgoda", true);
}

// Every guarded row and attachment a PIT-36 can carry.
void maksymalny36(FakeReport& f)
{
    // Starts from the consistent joint return, so the extra rows below sit on top of valid totals.
    wypelnij36(f);
    malzonek36(f);
    blokOpp(f, R36, "jeden_procent", "cel");
    // Each box here switches on a guarded row or block, so the schema test walks those branches at
    // least once.
    for (const char* k : {"sposob_art29", "zwolnienie_art44_ust7a", "5lat_zwolnienie_art44_ust7f",
                          "5lat_zwolnienie_art44_ust7f_malz", "5lat_zwrot", "zwolnienie_art21_ust1_1pkt63a",
                          "metoda_art14_ust1j_malz", "metoda_art14b_ust2", "rezygnacja_art14b_ust2_malz",
                          "prowadzenie_ksiag_24a_ust5", "kwartalne_zaliczki_44_ust3g", "uproszczone_zaliczki_44_ust6b_malz",
                          "sprawozdanie_apap", "ulga_mlodzi", "ulga_senior_malz", "ulga_powrot_malz", "ulga_4plus",
                          "karta_rodziny_podatnik", "karta_rodziny_malz", "rezygnacja_podatnik", "rezygnacja_malz",
                          "korekta_1"})
        f.set(R36 + k, true);
    // The telephone is longer than 16 characters, and the bank is foreign with lower-case country,
    // BIC and currency. This exercises the cutting and upper-casing that the position tests pin
    // separately.
    f.set(R36 + "rok_zwolnienia_art44_ust7a", 2021).set(R36 + "rok_zwolnienia_art44_ust7a_malz", 2020)
        .set(R36 + "zwolnione_praktyki", 1200.0).set(R36 + "zwolnione_praca", 20000.0)
        .set(R36 + "straty_lata_ub_zrodla", "działalność gospodarcza").set(R36 + "straty_lata_ub", 1000.0)
        .set(R36 + "doliczenie_do_podatku_tytul", "Zwrot ulgi").set(R36 + "doliczenie_do_podatku", 120.0)
        .set(R36 + "roznica_podatek_zaliczki", 150.0).set(R36 + "kwota_do_zaplaty", 150.0)
        .set(R36 + "telefon", "+48 600 100 200 wew. 33").set(R36 + "mail", "jan@example.pl")
        .set(R36 + "iban", "de89 3704 0044 0532 0130 00").set(R36 + "krajbank", "niemcy").set(R36 + "swift", "cobadeffxxx")
        .set(R36 + "bank_waluta", "eur");
    // These count cells are what the writer reads for the attachment positions. The position tests
    // show that PIT/O is written as 1 whatever the count, while PIT/ZG and certificates are
    // counted as given.
    f.set(R36 + "zal_pitO", 2).set(R36 + "zal_pitD", 1).set(R36 + "zal_pit2K", 1).set(R36 + "zal_pitZG", 2)
        .set(R36 + "zal_certyfikat", 1);
    pitO(f);
    pitD(f);
    pit2K(f);
    // Two PIT/ZG copies of the taxpayer. Copy 0 gets country CZ and copy 1 gets DE, each with 100
    // of income and the taxpayer's identity, matching zal_pitZG of 2.
    for (int i = 0; i < 2; ++i)
        osoba(f.annex(dPITZG, tpPodatnik, i).set("kom_pitZG_kod_kraju", i ? "DE" : "CZ").set("kom_pitZG_dochod", 100.0),
              "kom_pitZG_", "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    // An ORD-ZU annex goes with korekta_1 above. Its text keeps a CRLF line break that must
    // survive into the XML.
    f.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.\r\nKorekta poz. 87.");
}

// A PIT-28 with revenue at 8.5% and 3%, a Polish address and tax to pay.
void wypelnij28(FakeReport& f, int person = tpPodatnik)
{
    // The spouse's own PIT-28 still fills the "_podatnik" cells, because on her own return she is
    // the taxpayer. Only the identity changes.
    if (person == tpMalzonek)
        osoba(f, R28, "_podatnik", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    else
        osoba(f, R28, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R28, "_podatnik", "00950");
    f.set(R28 + "rok", 2025).set(R28 + "urzad", "Urząd Skarbowy w Bolesławcu");
    // The figures agree with each other: 8.5% of 50000 is 4250 and 3% of 20000 is 600, giving 4850
    // of lump-sum tax. After 4000 already paid, 850 is left to pay.
    f.set(R28 + "przychod_85_wl_nazwisko", 50000.0).set(R28 + "przychod_3_wl_nazwisko", 20000.0)
        .set(R28 + "przychod_razem_wl_nazwisko", 70000.0).set(R28 + "przychod_85_razem", 50000.0)
        .set(R28 + "przychod_razem_razem", 70000.0).set(R28 + "przychod_85_razem_udzial", 100.0)
        .set(R28 + "podstawa_podatku_85", 50000.0).set(R28 + "ryczalt_85", 4250.0)
        .set(R28 + "ryczalt_od_przy_ewidenc", 4850.0).set(R28 + "podatek_nalezny", 4850.0)
        .set(R28 + "kwota_wplaconego_ryczaltu", 4000.0).set(R28 + "kwota_do_zaplaty", 850.0)
        .set(R28 + "ryczalt_III", 400.0);
}

// Adds to wypelnij28 every guarded PIT-28 row, the reliefs, the foreign bank, the 1.5% block and
// the PIT/O, PIT/D, PIT-2K and ORD-ZU annexes.
void maksymalny28(FakeReport& f)
{
    wypelnij28(f);
    blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy");
    // pitO returns the PIT/O annex, so its 4+ relief box can be set alongside ulga_4plus on the
    // main form.
    pitO(f).set("kom_pitO_4plus_podatnik1", true);
    for (const char* k : {"korekta_1", "ulga_powrot", "ulga_4plus", "ulga_senior", "zwolnieni_art21_ust613_2",
                          "karta_rodziny_tak", "dodatkowe_kwartalny_sposob", "dodatkowe_metoda_ustalania_daty"})
        f.set(R28 + k, true);
    // The 4+ relief revenue is exactly 0. The position tests show that only the return relief
    // needs revenue above 0, so this relief is still written.
    f.set(R28 + "ulga_powrot_przychod", 10000.0).set(R28 + "ulga_4plus_przychod", 0.0)
        .set(R28 + "ulga_senior_przychod", 5000.0).set(R28 + "art21_rok", 2021).set(R28 + "art21_kwota", 300.0)
        .set(R28 + "telefon", "+48 600 100 200 wew. 33").set(R28 + "mail", "jan@example.pl")
        .set(R28 + "iban", "de89 3704 0044 0532 0130 00").set(R28 + "krajbank", "Niemcy").set(R28 + "swift", "cobadeffxxx")
        .set(R28 + "bank_waluta", "eur");
    // The counts match the annexes attached here and by pitO above.
    f.set(R28 + "zal_pitO", 1).set(R28 + "zal_pitD", 1).set(R28 + "zal_pit2K", 1);
    pitD(f);
    pit2K(f);
    f.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.");
}

class Pit36i28Test : public EdekTest {};

// A named scenario for the schema test. przygotuj fills a fresh report of type rodzaj, and nazwa
// labels any validation failure.
struct Dokument {
    const char* nazwa;
    TDeklaracja rodzaj;
    std::function<void(FakeReport&)> przygotuj;
};

// Each scenario is validated whole, so a missing required element or a misordered one fails, not
// just a wrong value.
TEST_F(Pit36i28Test, returns_validate_whole_against_the_ministry_schemas)
{
    const Dokument dokumenty[] = {
        {"maximal joint PIT-36", dPIT36, maksymalny36},
        {"minimal PIT-36 of zeros", dPIT36, [](FakeReport& f) {
             osoba(f, R36, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
             adresPolski(f, R36, "_podatnik", "00950");
             f.set(R36 + "rok", 2025).set(R36 + "urzad", "Urząd Skarbowy w Bolesławcu").set(R36 + "sposob_1", true);
         }},
        {"joint PIT-36", dPIT36, [](FakeReport& f) { wypelnij36(f); malzonek36(f); }},
        {"widow(er) without the spouse's address", dPIT36, [](FakeReport& f) {
             // The widow(er) case keeps the spouse's person but switches the method to 3. The
             // position test expects the spouse then to appear without an address.
             wypelnij36(f);
             malzonek36(f);
             f.set(R36 + "sposob_2", false).set(R36 + "sposob_3", true);
         }},
        {"PIT-36 of a foreign address", dPIT36, [](FakeReport& f) { wypelnij36(f); adresZagraniczny(f, R36, "_podatnik"); }},
        {"PIT-36 correction with ORD-ZU and no 1.5% block", dPIT36, [](FakeReport& f) {
             // Only the taxpayer's data is filled, so the correction is tested without a spouse.
             // cel_2 marks the correction, and the scenario's name says it writes no 1.5% block
             // even though blokOpp filled one.
             wypelnij36(f);
             blokOpp(f, R36, "jeden_procent", "cel");
             f.set(R36 + "cel_2", true).set(R36 + "korekta_2", true);
             f.annex(dORDZU).set("kom_ordzu_tresc", "Korekta.");
         }},
        {"maximal PIT-28", dPIT28, maksymalny28},
        {"minimal PIT-28 of zeros", dPIT28, [](FakeReport& f) {
             osoba(f, R28, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
             adresPolski(f, R28, "_podatnik", "00950");
             f.set(R28 + "rok", 2025).set(R28 + "urzad", "Urząd Skarbowy w Bolesławcu");
         }},
        {"the spouse's own PIT-28", dPIT28, [](FakeReport& f) { wypelnij28(f, tpMalzonek); }},
        {"PIT-28 of a foreign address", dPIT28, [](FakeReport& f) { wypelnij28(f); adresZagraniczny(f, R28, "_podatnik"); }},
        {"PIT-28 correction with ORD-ZU and no 1.5% block", dPIT28, [](FakeReport& f) {
             wypelnij28(f);
             blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy");
             f.set(R28 + "cel_2", true).set(R28 + "korekta_2", true);
             f.annex(dORDZU).set("kom_ordzu_tresc", "Korekta.");
         }},
    };
    // Every scenario gets its own report, so no cell set by one scenario leaks into the next.
    for (const Dokument& d : dokumenty) {
        FakeReport f(d.rodzaj);
        d.przygotuj(f);
        const QString tresc = utworz(f);
        // Any type other than PIT-36 is checked against the PIT-28 schema; this array holds only
        // those two types.
        sprawdzZeSchematem(tresc, d.rodzaj == dPIT36 ? SchematPIT36 : SchematPIT28, d.nazwa);
    }
}

// Covers the attachment writers together with the main return, because the attachment order and
// the namespace prefixes must also satisfy the main schema.
TEST_F(Pit36i28Test, returns_carrying_every_business_attachment_validate_whole)
{
    // A joint PIT-36 with each business and special attachment for both
    // persons (two copies of the taxpayer where a writer gathers them) beside
    // PIT/O, PIT/D, PIT-2K, PIT/ZG and ORD-ZU.
    FakeReport f36(dPIT36);
    maksymalny36(f36);
    // The true argument asks dolaczZalaczniki for both persons. The expected list below has two of
    // most business prefixes accordingly.
    dolaczZalaczniki(f36, ZalacznikiPIT36, true);
    const QString pit36 = utworz(f36);
    sprawdzZeSchematem(pit36, SchematPIT36, "PIT-36 with every attachment");
    // The attachments must come out in this exact order. PIT/O appears once (zo3x) even though two
    // copies were counted, and ORD-ZU (zzu) comes last.
    EXPECT_EQ(prefiksyZalacznikow(pit36), (QStringList{"zb36", "zb36", "zbr36", "zbr36", "zip36", "zip36", "zse36", "zse36", "z36", "z36",
                                  "zmt36", "zmt36", "zwt", "zwt", "zpm36", "zpm36", "zzi36", "zzi36", "zds36", "zds36",
                                  "ssr", "ssr", "zd", "z2k", "zm", "zm", "zo3x", "zg36", "zg36", "zzu"}));

    // A PIT-28 with two PIT-28/B copies: one attachment of four partnerships.
    FakeReport f28(dPIT28);
    maksymalny28(f28);
    // Two PIT-28/B copies are added on top of the maximal PIT-28.
    pit28B(f28, 0);
    pit28B(f28, 1);
    const QString pit28 = utworz(f28);
    sprawdzZeSchematem(pit28, SchematPIT28, "PIT-28 with two PIT-28/B copies");
    // Both copies must be gathered into a single attachment element, which the checks below expect
    // to hold four G-type rows.
    EXPECT_EQ(pit28.count("<z28b:Zalacznik_PIT-28_B>"), 1);
    EXPECT_EQ(pit28.count("<z28b:P_C typ=\"G\">"), 4);
}

} // namespace

namespace {

// The estate returns, whose schemas are not at hand: their header, root and
// person are pinned byte for byte.
void wypelnij36S(FakeReport& f)
{
    // The identifier is given with dashes. The expected header below holds it as the bare digits
    // 1234563218.
    osoba(f, R36, "_podatnik", "123-456-32-18", "JAN", "KOWALSKI", QDate(1950, 3, 4));
    f.set(R36 + "rok", 2025).set(R36 + "urzad", "Urząd Skarbowy w Bolesławcu");
    // The advances of 1500.4 and the difference of 899.6 are fractional, so the test can show them
    // rounded to whole zloty (1500 and 900) in the estate forms.
    f.set(R36 + "doch_1_dzial_przychod", 50000.0).set(R36 + "doch_1_dzial_dochod", 20000.0)
        .set(R36 + "doch_dzialanosc_zaliczka", 1500.4).set(R36 + "suma_zaliczek", 1500.4)
        .set(R36 + "podatek_nalezny", 2400.0).set(R36 + "roznica_podatek_zaliczki", 899.6)
        .set(R36 + "kwota_do_zaplaty", 899.6);
}

void wypelnij28S(FakeReport& f)
{
    // An eleven-digit identifier goes into the estate form's NIP element unchanged, as the
    // expected header shows.
    osoba(f, R28, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1950, 3, 4));
    f.set(R28 + "rok", 2025).set(R28 + "urzad", "Urząd Skarbowy w Bolesławcu");
    // 8.5% of 30000 is 2550. After 2000 paid, 550 is left to pay.
    f.set(R28 + "przychod_85_wl_nazwisko", 30000.0).set(R28 + "podatek_nalezny", 2550.0)
        .set(R28 + "kwota_wplaconego_ryczaltu", 2000.0).set(R28 + "kwota_do_zaplaty", 550.0);
}

TEST_F(Pit36i28Test, the_estate_returns_have_their_header_root_and_person_byte_for_byte)
{
    // The common namespace root. Each attachment prefix in the expected headers is built from it.
    const QString ns = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/");
    // One estate return: its type, its filler, and the exact text the output must begin with.
    struct Case {
        TDeklaracja rodzaj;
        std::function<void(FakeReport&)> wypelnij;
        QString poczatek;
    } cases[] = {
        {dPIT36S, wypelnij36S,
         "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2025/09/25/13873/ "
         "http://crd.gov.pl/wzor/2025/09/25/13873/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2025/09/25/13873/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:etd=\"" + ns + "2022/09/13/eD/DefinicjeTypy/\" "
         "xmlns:zb36x=\"" + ns + "2025/08/27/eD/PITB36X/\" xmlns:zip36x=\"" + ns + "2023/11/06/eD/PITIP36X/\" "
         "xmlns:zbr36x=\"" + ns + "2023/11/06/eD/PITBR36X/\" xmlns:zzi36x=\"" + ns + "2023/11/06/eD/PITNZI36X/\" "
         "xmlns:z36s=\"" + ns + "2023/11/06/eD/PITZ36S/\" xmlns:ssr=\"" + ns + "2023/10/30/eD/SSER/\" "
         "xmlns:zo3x=\"" + ns + "2025/08/27/eD/PITO3X/\" xmlns:zg36s=\"" + ns + "2023/11/06/eD/PITZG36S/\" "
         "xmlns:zmt36x=\"" + ns + "2023/11/06/eD/PITMIT36X/\" xmlns:zpm36x=\"" + ns + "2023/11/06/eD/PITPM36X/\" "
         "xmlns:zse36x=\"" + ns + "2023/11/06/eD/PITSE36X/\" xmlns:zzu=\"" + ns + "2022/09/13/eD/ORDZU/\" "
         "xmlns:zwt=\"" + ns + "2025/09/02/eD/PITWOT/\"><Naglowek><KodFormularza kodSystemowy=\"PIT36S (32)\" "
         "kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">PIT-36S</KodFormularza>"
         "<WariantFormularza>32</WariantFormularza><CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok>"
         "<KodUrzedu>0202</KodUrzedu></Naglowek><Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:NIP>1234563218"
         "</etd:NIP><etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>KOWALSKI</etd:Nazwisko>"
         "<etd:DataUrodzenia>1950-03-04</etd:DataUrodzenia></OsobaFizyczna></Podmiot1><PozycjeSzczegolowe>"
         "<P_20>50000.00</P_20><P_21>0.00</P_21><P_22>20000.00</P_22><P_23>0.00</P_23><P_24>1500</P_24>"},
        {dPIT28S, wypelnij28S,
         "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2024/10/31/13566/ "
         "http://crd.gov.pl/wzor/2024/10/31/13566/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2024/10/31/13566/\" "
         "xmlns:etd=\"" + ns + "2022/09/13/eD/DefinicjeTypy/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:z28b=\"" + ns + "2023/10/27/eD/PIT28B/\" xmlns:zo28=\"" + ns + "2024/10/17/eD/PITO28/\" "
         "xmlns:zzu=\"" + ns + "2022/09/13/eD/ORDZU/\"><Naglowek><KodFormularza kodSystemowy=\"PIT28S (26)\" "
         "kodPodatku=\"PPE\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"2-0E\">PIT-28S</KodFormularza>"
         "<WariantFormularza>26</WariantFormularza><CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok>"
         "<KodUrzedu>0202</KodUrzedu></Naglowek><Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:NIP>80051712345"
         "</etd:NIP><etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>KOWALSKI</etd:Nazwisko>"
         "<etd:DataUrodzenia>1950-03-04</etd:DataUrodzenia></OsobaFizyczna></Podmiot1><PozycjeSzczegolowe>"
         "<P_10>0.00</P_10><P_11>0.00</P_11><P_12>30000.00</P_12>"},
    };
    for (const Case& c : cases) {
        FakeReport f(c.rodzaj);
        c.wypelnij(f);
        const QString tresc = utworz(f);
        // sprawdzPoczatek compares the start of the output against poczatek. Any change to
        // namespace order, header values or person fields breaks it.
        sprawdzPoczatek(tresc, c.poczatek);
        // The tail is fixed: an empty Zalaczniki element, because these fillers attach nothing.
        EXPECT_TRUE(tresc.endsWith("<Pouczenia>1</Pouczenia><Zalaczniki/></Deklaracja>")) << tresc.toStdString();
        // The estate returns must carry no statement, no address and no second party anywhere in
        // the text.
        EXPECT_FALSE(tresc.contains("Oswiadczenie"));
        EXPECT_FALSE(tresc.contains("Adres"));
        EXPECT_FALSE(tresc.contains("Podmiot2"));
    }
}

} // namespace

namespace {

TEST_F(Pit36i28Test, pit36_positions_follow_their_guards)
{
    // Each case starts from wypelnij36, applies its change, and lists strings the output must
    // contain and then strings it must not.
    sprawdzPozycje(dPIT36, wypelnij36, {
        {"a negative income leaves its row out whole, loss included",
         [](FakeReport& f) { f.set(R36 + "doch_1_dzial_dochod", -1.0).set(R36 + "doch_1_dzial_strata", 500.0); },
         {"<P_86>0</P_86><P_93>0.00</P_93>"}, {"<P_87>", "<P_90>", "<P_91>"}},
        {"a negative revenue of employment alone keeps the row",
         [](FakeReport& f) { f.set(R36 + "doch_przych_praca", -5.0); }, {"<P_77>-5.00</P_77>"}, {}},
        {"both revenues of employment negative leave the row out",
         [](FakeReport& f) { f.set(R36 + "doch_przych_praca", -5.0).set(R36 + "doch_przych_praca_art22_ust9", -1.0); },
         {"<PozycjeSzczegolowe><P_6>1</P_6><P_67>"}, {"<P_77>", "<P_83>"}},
        {"a negative advance leaves the row out",
         [](FakeReport& f) { f.set(R36 + "doch_zaliczka_emerytury", -1.0); }, {"<P_83>0.00</P_83><P_87>"}, {"<P_84>"}},
        {"a single taxpayer carries the spouse's rows at 0", [](FakeReport&) {},
         {"<P_139>0.00</P_139>", "<P_143>0</P_143>", "<P_200>0</P_200><P_201>0.00</P_201><P_203>0.00</P_203>"}, {"Podmiot2"}},
        {"two method boxes: the later number, once",
         [](FakeReport& f) { f.set(R36 + "sposob_3", true); }, {"<PozycjeSzczegolowe><P_6>3</P_6><P_67>"}, {"<P_6>1"}},
        {"two correction boxes: 2", [](FakeReport& f) { f.set(R36 + "korekta_1", true).set(R36 + "korekta_2", true); },
         {"<P_6>1</P_6><P_11>2</P_11><P_67>"}, {}},
        {"a difference of exactly 0 writes the overpaid advances",
         [](FakeReport& f) { f.set(R36 + "roznica_zaliczki_podatek", 0.0); }, {"<P_307>9000.00</P_307><P_309>0.00</P_309>"},
         {"<P_308>"}},
        {"a positive difference writes the tax to pay",
         [](FakeReport& f) { f.set(R36 + "roznica_podatek_zaliczki", 12.5); }, {"<P_308>12.50</P_308><P_310>"}, {"<P_309>"}},
        {"tax to pay of 0 writes the overpayment, the differences in both cases", [](FakeReport&) {},
         {"<P_432>0</P_432><P_435>3000.00</P_435><P_434>0.00</P_434><P_436>0.00</P_436>"}, {"<P_433>"}},
        {"tax to pay writes no overpayment", [](FakeReport& f) { f.set(R36 + "kwota_do_zaplaty", 10.0); },
         {"<P_433>10.00</P_433><P_434>"}, {"<P_435>"}},
        {"no addition to the tax: neither title nor amount",
         [](FakeReport& f) { f.set(R36 + "doliczenie_do_podatku_tytul", "Zwrot"); }, {}, {"<P_297>", "<P_298>"}},
        {"the addition's title cut to 240",
         [](FakeReport& f) {
             // A 250-character title is expected back as exactly 240 characters.
             f.set(R36 + "doliczenie_do_podatku_tytul", QString(250, 'x')).set(R36 + "doliczenie_do_podatku", 5.0);
         },
         {"<P_297>" + QString(240, 'x') + "</P_297><P_298>5.00</P_298>"}, {}},
        {"months in the forms' order: the advances at 309 + m, then 315, 321, 327; the spouse 52 further",
         [](FakeReport&) {},
         {"<P_309>3000.00</P_309><P_310>0</P_310><P_316>0</P_316><P_322>0</P_322><P_328>0</P_328><P_311>0</P_311>",
          "<P_312>750</P_312>", "<P_333>0</P_333><P_334>0</P_334><P_341>0</P_341>", "<P_340>9000</P_340><P_347>0</P_347>",
          "<P_361>0</P_361><P_362>0</P_362><P_368>0</P_368>", "<P_413>0</P_413><P_414>0.00</P_414>"},
         {}},
        {"flat-rate taxes month by month, both persons",
         [](FakeReport& f) { f.set(R36 + "podatek_art22e_12_malz", 7.6); },
         {"<P_436>0.00</P_436><P_437>0</P_437>", "<P_484>8</P_484><P_485>0</P_485>", "<P_508>0</P_508><P_509>0.00</P_509>"},
         {}},
        {"losses of past years with the one sources text for both persons",
         [](FakeReport& f) { f.set(R36 + "straty_lata_ub_zrodla", " działalność ").set(R36 + "straty_lata_ub", 100.0); },
         {"<P_205_1>działalność</P_205_1><P_206>100.00</P_206><P_205_2>działalność</P_205_2><P_207>0.00</P_207>"}, {}},
        {"sources of blanks: no loss positions",
         [](FakeReport& f) { f.set(R36 + "straty_lata_ub_zrodla", "   ").set(R36 + "straty_lata_ub", 100.0); }, {},
         {"<P_205_1>", "<P_206>"}},
        {"the five-year exemption from 2020 with its year",
         [](FakeReport& f) {
             // The taxpayer's year 2020 is written, but the spouse's 2019 drops both of the
             // spouse's positions.
             f.set(R36 + "5lat_zwolnienie_art44_ust7f", true).set(R36 + "rok_zwolnienia_art44_ust7a", 2020)
                 .set(R36 + "5lat_zwolnienie_art44_ust7f_malz", true).set(R36 + "rok_zwolnienia_art44_ust7a_malz", 2019);
         },
         {"<P_38>1</P_38><P_58_1>2020</P_58_1><P_67>"}, {"<P_39>", "<P_58_2>"}},
        {"the 1.5% block with a KRS number, in tenths, the purpose cleaned",
         [](FakeReport& f) { blokOpp(f, R36, "jeden_procent", "cel"); },
         {"<P_509>0.00</P_509><P_510>0000270809</P_510><P_511>87.5</P_511><P_512>Na leczenie Zosi</P_512>"
          "<P_513>1</P_513>"},
         {}},
        {"an empty KRS number writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f, R36, "jeden_procent", "cel"); f.set(R36 + "krs", ""); }, {}, {"<P_510>", "<P_511>"}},
        {"a KRS number of zeros writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f, R36, "jeden_procent", "cel"); f.set(R36 + "krs", "0000000000"); }, {},
         {"<P_510>", "<P_511>"}},
        {"a correction writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f, R36, "jeden_procent", "cel"); f.set(R36 + "cel_2", true); },
         {"<CelZlozenia poz=\"P_10\">2</CelZlozenia>"}, {"<P_510>", "<P_511>"}},
        {"the telephone cut to 16 and trimmed",
         [](FakeReport& f) { f.set(R36 + "telefon", "+48 600 100 200 wew. 33"); }, {"<P_514>+48 600 100 200</P_514>"}, {}},
        {"PIT/D and PIT-2K counted once each; no housing details beside them",
         [](FakeReport& f) {
             // With PIT/D counted, the housing details are not written even though pitd_malz and
             // pitd_pit37 are ticked. Counts of 2 and 3 each come out as 1.
             f.set(R36 + "zal_pitD", 2).set(R36 + "zal_pit2K", 3).set(R36 + "pitd_malz", true).set(R36 + "pitd_pit37", true);
         },
         {"<P_522>1</P_522><P_523>1</P_523>"}, {"<P_533>"}},
        {"the details of a PIT/D shown with another return",
         [](FakeReport& f) {
             f.set(R36 + "pitd_malz", true).set(R36 + "pitd_pit37", true).set(R36 + "nip_nazwiski_pitd", "ANNA KOWALSKA");
         },
         {"<P_533>2</P_533><P_534>3</P_534><P_535>ANNA KOWALSKA</P_535>"}, {"<P_522>"}},
        {"PIT-2K alone is not counted", [](FakeReport& f) { f.set(R36 + "zal_pit2K", 1); }, {}, {"<P_523>"}},
        {"PIT/O of any count is 1, PIT/ZG and certificates counted",
         [](FakeReport& f) { f.set(R36 + "zal_pitO", 3).set(R36 + "zal_pitZG", 3).set(R36 + "zal_certyfikat", 2); },
         {"<P_525>1</P_525><P_526>3</P_526><P_532>2</P_532>"}, {}},
        {"copies of PIT/Z beyond one per person told as 2",
         [](FakeReport& f) { f.set(R36 + "zal_pitZ", 3).set(R36 + "zal_pitNZI", 3); }, {"<P_527>2</P_527>", "<P_531>3</P_531>"},
         {}},
        {"three PIT/B copies of the taxpayer count one person",
         [](FakeReport& f) {
             // Three copies for one person give 1, because the position counts persons rather than
             // copies.
             f.set(R36 + "zal_pitB", 3);
             for (int i = 0; i < 3; ++i)
                 f.annex(dPITB, tpPodatnik, i);
         },
         {"<P_516>1</P_516>"}, {}},
        {"a PIT/B of each person counts two",
         [](FakeReport& f) {
             // One copy for the taxpayer and one for the spouse give 2.
             f.set(R36 + "zal_pitB", 2);
             f.annex(dPITB, tpPodatnik, 0);
             f.annex(dPITB, tpMalzonek, 1);
         },
         {"<P_516>2</P_516>"}, {}},
        {"a count cell without the attachment writes no count", [](FakeReport& f) { f.set(R36 + "zal_pitB", 1); }, {},
         {"<P_516>"}},
        {"a Polish bank writes no country and BIC; the currency upper-cased",
         [](FakeReport& f) {
             // The IBAN loses its spaces, " polska " is trimmed and recognised in lower case, and
             // "pln" becomes "PLN". rezygnacja_malz fills only the spouse's refusal.
             f.set(R36 + "iban", "61 1090 1014 0000 0712 1981 2874").set(R36 + "krajbank", " polska ")
                 .set(R36 + "bank_waluta", "pln").set(R36 + "rezygnacja_malz", true);
         },
         {"<P_536_2>1</P_536_2><P_538>PLN</P_538><P_539_1>61109010140000071219812874</P_539_1>"},
         {"<P_537A>", "<P_539_2>", "<P_536_1>"}},
        {"no account number: no account positions, refusal included",
         [](FakeReport& f) { f.set(R36 + "rezygnacja_podatnik", true).set(R36 + "krajbank", "NIEMCY"); }, {},
         {"<P_536_1>", "<P_537A>", "<P_539_1>"}},
        {"the widow(er)'s spouse without an address",
         [](FakeReport& f) { malzonek36(f); f.set(R36 + "sposob_2", false).set(R36 + "sposob_3", true); },
         {"<Podmiot2 rola=\"Małżonek\"><OsobaFizyczna><PESEL>82020112345</PESEL><ImiePierwsze>ANNA</ImiePierwsze>"
          "<Nazwisko>KOWALSKA</Nazwisko><DataUrodzenia poz=\"P_26\">1982-02-01</DataUrodzenia></OsobaFizyczna>"
          "</Podmiot2><PozycjeSzczegolowe>"},
         {}},
        {"a spouse without a surname is no party, her amounts stay",
         [](FakeReport& f) { malzonek36(f); f.set(R36 + "nazwisko_malz", ""); }, {"<P_139>60000.00</P_139>"}, {"Podmiot2"}},
    });
}

// The same case layout as the PIT-36 test, on top of wypelnij28 for the taxpayer.
TEST_F(Pit36i28Test, pit28_positions_follow_their_guards)
{
    // The lambda pins the default argument, since sprawdzPozycje is given a one-argument filler.
    sprawdzPozycje(dPIT28, [](FakeReport& f) { wypelnij28(f); }, {
        {"every run written at 0, revenue by rate in the rates' order", [](FakeReport&) {},
         {"<PozycjeSzczegolowe><P_26>20000.00</P_26><P_27>0.00</P_27><P_28>50000.00</P_28><P_29>0.00</P_29>",
          "<P_208>0</P_208><P_209>0.00</P_209><P_210>0.00</P_210><P_211>0.00</P_211>",
          "<P_215>4250.00</P_215>", "<P_231>0.00</P_231><P_232>4850</P_232><P_236>4000</P_236><P_237>850</P_237>",
          "<P_239>0</P_239><P_240>0</P_240><P_241>400</P_241>", "<P_250>0</P_250><P_251>0.00</P_251><P_252>0.00</P_252>"},
         {"<P_238>", "<P_7>"}},
        {"both correction boxes: 2, once", [](FakeReport& f) { f.set(R28 + "korekta_1", true).set(R28 + "korekta_2", true); },
         {"<PozycjeSzczegolowe><P_7>2</P_7><P_26>"}, {}},
        {"the return relief only with revenue above 0, the others from 0",
         [](FakeReport& f) { f.set(R28 + "ulga_powrot", true).set(R28 + "ulga_4plus", true); },
         {"<PozycjeSzczegolowe><P_22>1</P_22><P_23>0.00</P_23><P_26>"}, {"<P_20>", "<P_21>"}},
        {"a negative relief revenue writes neither position",
         [](FakeReport& f) { f.set(R28 + "ulga_senior", true).set(R28 + "ulga_senior_przychod", -1.0); }, {},
         {"<P_24>", "<P_25>"}},
        {"tax to pay of 0 writes the overpayment", [](FakeReport& f) { f.set(R28 + "kwota_do_zaplaty", 0.0); },
         {"<P_236>4000</P_236><P_238>0</P_238><P_239>"}, {"<P_237>"}},
        {"the art. 21 exemption from 2020", [](FakeReport& f) { f.set(R28 + "art21_rok", 2020).set(R28 + "art21_kwota", 12.5); },
         {"<P_232>4850</P_232><P_233>2020</P_233><P_234>13</P_234><P_236>"}, {}},
        {"an exemption year of 2019 writes neither", [](FakeReport& f) { f.set(R28 + "art21_rok", 2019).set(R28 + "art21_kwota", 12.5); },
         {}, {"<P_233>", "<P_234>"}},
        {"the first of the exemption boxes ticked",
         [](FakeReport& f) { f.set(R28 + "zwolnieni_art21_ust613_2", true).set(R28 + "zwolnieni_art21_ust613_3", true); },
         {"<P_235>2</P_235>"}, {}},
        {"the 1.5% block in tenths", [](FakeReport& f) { blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy"); f.set(R28 + "kwota_1procent", 12.34); },
         {"<P_253>0000270809</P_253><P_254>12.3</P_254><P_255>Na leczenie Zosi</P_255><P_256>1</P_256>"}, {}},
        {"a correction writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy"); f.set(R28 + "cel_2", true); }, {},
         {"<P_253>", "<P_254>", "<P_256>"}},
        {"the telephone cut to 16 and trimmed", [](FakeReport& f) { f.set(R28 + "telefon", "+48 600 100 200 wew. 33"); },
         {"<P_257>+48 600 100 200</P_257>"}, {}},
        {"PIT/O of any count is 1; PIT/D and PIT-2K once each",
         [](FakeReport& f) { f.set(R28 + "zal_pitO", 2).set(R28 + "zal_pitD", 2).set(R28 + "zal_pit2K", 1).set(R28 + "zal_pit28B", 2); },
         {"<P_259>1</P_259><P_260>1</P_260><P_261>1</P_261><P_262>1</P_262>"}, {}},
        {"the details of a PIT/D shown with another return, the first boxes ticked",
         [](FakeReport& f) {
             // The second box of each group is ticked, and the details text goes with them. P_260
             // is then absent because no PIT/D count cell is set.
             f.set(R28 + "zal_pitD_2", true).set(R28 + "zal_pitD__2", true).set(R28 + "zal_pitD__3", true)
                 .set(R28 + "zal_pitD___", "ANNA KOWALSKA");
         },
         {"<P_263>2</P_263><P_264>2</P_264><P_265>ANNA KOWALSKA</P_265>"}, {"<P_260>"}},
        {"whose PIT/D without the return it went with: no details",
         [](FakeReport& f) { f.set(R28 + "zal_pitD_1", true); }, {}, {"<P_263>"}},
        {"a Polish bank: currency and number only",
         [](FakeReport& f) {
             // A Polish bank drops the country and the BIC even though swift holds "X".
             f.set(R28 + "iban", "61 1090 1014 0000 0712 1981 2874").set(R28 + "krajbank", "Polska").set(R28 + "swift", "X")
                 .set(R28 + "bank_waluta", "PLN");
         },
         {"<P_270>PLN</P_270><P_271_1>61109010140000071219812874</P_271_1>"}, {"<P_269A>", "<P_271_2>"}},
        {"no account number: no bank positions",
         [](FakeReport& f) { f.set(R28 + "krajbank", "NIEMCY").set(R28 + "bank_waluta", "EUR"); }, {},
         {"<P_269A>", "<P_270>", "<P_271_1>"}},
        {"a foreign address carries no postal code",
         [](FakeReport& f) { adresZagraniczny(f, R28, "_podatnik"); },
         {"<AdresZagr><KodKraju>DE</KodKraju><Miejscowosc>BERLIN</Miejscowosc><Ulica>UNTER DEN LINDEN</Ulica>"
          "<NrDomu>5</NrDomu></AdresZagr>"},
         {"<KodPocztowy>"}},
        {"a Polish address carries the house number even when empty",
         [](FakeReport& f) { f.set(R28 + "dom_podatnik", ""); }, {"<Gmina>WARSZAWA</Gmina><Ulica>MARSZAŁKOWSKA</Ulica><NrDomu/><Miejscowosc>"}, {}},
    });
}

} // namespace

namespace {

// The estate forms use their own position numbers, so the guards are checked again here rather
// than inherited from the PIT-36 and PIT-28 tests.
TEST_F(Pit36i28Test, estate_returns_positions_follow_their_guards)
{
    // The 2400 of tax, the 1500.4 of advances (to 1500) and the 899.6 difference (to 900) are all
    // written as whole zloty.
    sprawdzPozycje(dPIT36S, wypelnij36S, {
        {"advances and differences in whole zloty", [](FakeReport&) {},
         {"<P_57>2400</P_57><P_58>1500</P_58><P_59>900</P_59><P_61>0</P_61><P_67>0</P_67>",
          "<P_112>0</P_112><P_113>0</P_113>", "<P_116>0</P_116><P_117>900</P_117><P_119>0</P_119>",
          "<P_130>0</P_130></PozycjeSzczegolowe>"},
         {"<P_60>", "<P_118>"}},
        {"tax to pay of 0 writes the overpayment", [](FakeReport& f) { f.set(R36 + "kwota_do_zaplaty", 0.0); },
         {"<P_116>0</P_116><P_118>0</P_118><P_119>"}, {"<P_117>"}},
        {"a negative advance leaves the business row out",
         [](FakeReport& f) { f.set(R36 + "doch_dzialanosc_zaliczka", -1.0); }, {"<PozycjeSzczegolowe><P_25>"}, {"<P_20>", "<P_24>"}},
        {"both correction boxes: 2", [](FakeReport& f) { f.set(R36 + "korekta_1", true).set(R36 + "korekta_2", true); },
         {"<PozycjeSzczegolowe><P_7>2</P_7><P_20>"}, {}},
        {"the exemption year of the deceased",
         [](FakeReport& f) { f.set(R36 + "doliczenia_art44_ust7fi7l", true).set(R36 + "rok_zwolnienia_art44_ust7a_zmarly", 2022); },
         {"<PozycjeSzczegolowe><P_11>1</P_11><P_19>2022</P_19><P_20>"}, {}},
        {"the 1.5% block needs a KRS number",
         [](FakeReport& f) { blokOpp(f, R36, "jeden_procent", "cel"); },
         {"<P_130>0</P_130><P_131>0000270809</P_131><P_132>87.5</P_132><P_133>Na leczenie Zosi</P_133><P_134>1</P_134>"}, {}},
        {"a KRS number of zeros writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f, R36, "jeden_procent", "cel"); f.set(R36 + "krs", "0000000000"); }, {},
         {"<P_131>", "<P_132>"}},
        {"attachments: PIT/B of any count 1, PIT/NZI counted",
         [](FakeReport& f) { f.set(R36 + "zal_pitB", 3).set(R36 + "zal_pitNZI", 2).set(R36 + "zal_pitWOT", 1); },
         {"<P_137>1</P_137><P_139>2</P_139><P_148>1</P_148>"}, {}},
    });
    // PIT-28S mixes whole-zloty and two-decimal positions, so both formats are pinned.
    sprawdzPozycje(dPIT28S, wypelnij28S, {
        {"every run written at 0, whole zloty where the form has them", [](FakeReport&) {},
         {"<P_93>0</P_93><P_94>0</P_94><P_95>0.00</P_95>", "<P_120>0</P_120>", "<P_152>0.00</P_152>",
          "<P_169>0.00</P_169><P_170>2550</P_170><P_173>2000</P_173><P_174>550</P_174><P_176>0</P_176>",
          "<P_187>0</P_187></PozycjeSzczegolowe>"},
         {"<P_175>"}},
        {"tax to pay of 0 writes the overpayment", [](FakeReport& f) { f.set(R28 + "kwota_do_zaplaty", 0.0); },
         {"<P_173>2000</P_173><P_175>0</P_175>"}, {"<P_174>"}},
        {"both correction kinds: P_6A is 2", [](FakeReport& f) { f.set(R28 + "korekta_1", true).set(R28 + "korekta_2", true); },
         {"<PozycjeSzczegolowe><P_6A>2</P_6A><P_10>"}, {}},
        {"additions of blanks are none", [](FakeReport& f) { f.set(R28 + "inne", "   "); }, {}, {"<P_192>"}},
        {"additions written, PIT/O of two copies is 1",
         [](FakeReport& f) { f.set(R28 + "inne", "Spadkobiercy: 2").set(R28 + "zal_pitO", 2).set(R28 + "zal_pit28B", 1); },
         {"<P_192>Spadkobiercy: 2</P_192><P_193>1</P_193><P_194>1</P_194>"}, {}},
        {"a correction writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy"); f.set(R28 + "cel_2", true); }, {},
         {"<P_188>", "<P_189>"}},
    });
}

// Checks the columns stored for the report through edek() rather than the XML text.
TEST_F(Pit36i28Test, stored_with_the_report_name_the_spouse_flag_and_no_authorising_amount_for_lump_sums)
{
    // The second argument marks the report as the spouse's. The stored identity and taxpayer id
    // then follow the spouse.
    FakeReport pit28(dPIT28, tpMalzonek);
    wypelnij28(pit28, tpMalzonek);
    blokOpp(pit28, R28, "kwota_1procent", "cel_szczegolowy");
    utworz(pit28);
    // Reads edek() afresh on each call, so after the second utworz below the same lambda returns
    // the PIT-36 row.
    const auto kolumna = [&](const char* k) { return edek().value(k).toString(); };
    EXPECT_EQ(kolumna("IMIE1"), "ANNA");
    // The spouse-flagged PIT-28 expects a different stored id than the taxpayer's PIT-36 further
    // down.
    EXPECT_EQ(kolumna("ID_PODATNIKA_DB"), "8");
    EXPECT_EQ(kolumna("DEKL_GL"), "PIT-28");
    EXPECT_EQ(kolumna("WYBRANY_KRS"), "0000270809");
    // The stored amount keeps 87.46 as entered, while the XML writes it in tenths as 87.5.
    EXPECT_EQ(kolumna("KWOTA_1PROC"), "87.46");
    // A lump-sum return stores 0 here. It has no authorising amount cell, unlike the PIT-36 below.
    EXPECT_EQ(kolumna("KWOTA_AUT"), "0");

    FakeReport pit36(dPIT36);
    wypelnij36(pit36);
    // The KRS number has surrounding blanks, and cel_2 makes this a correction.
    pit36.set(R36 + "KWOTA_AUT", 81000.0).set(R36 + "cel_2", true).set(R36 + "krs", " 0000270809 ")
        .set(R36 + "jeden_procent", 10.0);
    utworz(pit36);
    EXPECT_EQ(kolumna("ID_PODATNIKA_DB"), "7");
    EXPECT_EQ(kolumna("DEKL_GL"), "PIT-36");
    EXPECT_EQ(kolumna("CZY_KOREKTA"), "1");
    // The stored number is trimmed and kept even though a correction writes no 1.5% block into the
    // XML.
    EXPECT_EQ(kolumna("WYBRANY_KRS"), "0000270809") << "a correction stores the number it does not write";
    // The PIT-36's KWOTA_AUT cell of 81000.0 is stored as the whole number "81000".
    EXPECT_EQ(kolumna("KWOTA_AUT"), "81000");
}

} // namespace
