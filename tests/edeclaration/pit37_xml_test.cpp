/*
 * Tests the PIT-37 e-declaration writer. Each test fills a FakeReport with cells under the
 * kom_pit37_ prefix, adds annexes through fixture helpers and checks the text that utworz returns.
 * The tests cover schema validation of each nested attachment, the exact root and header,
 * conditional positions, the fixed nesting order of attachments, and a round trip through the form
 * engine into a stored record and back. wypelnij builds the base taxpayer return and malzonek
 * turns it into a joint one. malzonek must therefore run after wypelnij, so that its sposob_1 =
 * false overrides the base value.
 */
#include "edeclaration/zapis_edeklaracji.h"
#include "tests/edeclaration/edek_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

// Cell-name prefix of the main PIT-37 form; every main-form cell in this file is R plus a suffix.
const QString R = QStringLiteral("kom_pit37_");
// Cell-name prefix inside PIT/O annex reports, used only on the FakeReport that pitO returns.
const QString O = QStringLiteral("kom_pitO_");

// Base single-taxpayer return whose totals agree: 85000 revenue minus 3000 costs gives 82000
// income. The employment advance is 6800.4 while the advance total is 6800.0, and later cases
// expect whole-zloty output from them.
void wypelnij(FakeReport& f)
{
    osoba(f, R, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R, "_podatnik", "00950");
    f.set(R + "rok", 2025).set(R + "urzad", "Urząd Skarbowy w Bolesławcu").set(R + "sposob_1", true);
    f.set(R + "doch_przych_praca", 85000.0).set(R + "doch_koszt_praca", 3000.0).set(R + "praca_dochod_podatnik", 82000.0)
        .set(R + "doch_zaliczka_praca", 6800.4).set(R + "razem_przy_podatnik", 85000.0)
        .set(R + "razem_koszt_podatnik", 3000.0).set(R + "razem_dochod_podatnik", 82000.0)
        .set(R + "razem_zaliczka_podatnik", 6800.0).set(R + "dochod_po_odliczeniach", 70000.0)
        .set(R + "podstawa_obl_podatku", 70000.0).set(R + "obliczenie_podatku", 4800.0)
        .set(R + "podatek_po_odliczeniach", 4800.0).set(R + "podatek_nalezny", 4800.0).set(R + "nadplata", 2000.0)
        .set(R + "krs", "0000270809").set(R + "kwta_1_procent", 72.0).set(R + "cel", "Dla Zosi").set("cb_pit37_zgoda", true)
        .set(R + "iban", "61 1090 1014 0000 0712 1981 2874").set(R + "telefon", "600100200")
        .set(R + "KWOTA_AUT", 81000.0);
}

// Switches the filing mode from sposob_1 to sposob_2 and adds the spouse's identity, Polish
// address and employment figures, again with consistent totals: 40000 revenue, 37000 income.
void malzonek(FakeReport& f)
{
    osoba(f, R, "_malzonek", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    adresPolski(f, R, "_malzonek", "00950");
    f.set(R + "sposob_1", false).set(R + "sposob_2", true).set(R + "doch_przych_praca_malz", 40000.0)
        .set(R + "praca_dochod_malzonek", 37000.0).set(R + "razem_przy_malzonek", 40000.0)
        .set(R + "razem_dochod_malzonek", 37000.0);
}

class Pit37Test : public EdekTest {};

TEST_F(Pit37Test, each_nested_attachment_validates_against_its_own_schema)
{
    // One scenario: a name used in failure messages, a setup callback run on a fresh report, and
    // the attachment root names expected in document order.
    struct Case {
        const char* nazwa;
        std::function<void(FakeReport&)> przygotuj;
        QStringList zalaczniki;
    } cases[] = {
        {"single taxpayer", [](FakeReport& f) { wypelnij(f); pit2K(f); pitD(f); pitO(f); },
         {"zo3x:Zalacznik_PIT_O", "zd:Zalacznik_PIT_D", "z2k:Zalacznik_PIT-2K"}},
        {"joint return, two PIT/O copies with the spouse",
         [](FakeReport& f) {
             wypelnij(f);
             malzonek(f);
             // pitO(f, i) returns the annex report of copy i. Both copies name the spouse, and
             // only copy 1 adds a child with an empty PESEL and a zero internet amount. The merged
             // PIT/O must still validate with that data.
             for (int i = 0; i < 2; ++i) {
                 FakeReport& o = pitO(f, i);
                 osoba(o, O, "_malzonek", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
                 o.set(O + "kwota_malzonek_darowizna1", 50.0).set(O + "darowizny_art26_malzonek", 50.0);
                 if (i == 1)
                     o.set(O + "internet_podatnik", 0.0).set(O + "pesel_dziecko1", "").set(O + "imie_dziecko1", "OLA")
                         .set(O + "nazwisko_dziecko1", "KOWALSKA").set(O + "data_ur_dziecko1", QDate(2019, 3, 3));
             }
             pitD(f);
         },
         {"zo3x:Zalacznik_PIT_O", "zd:Zalacznik_PIT_D"}},
        {"widow(er)", [](FakeReport& f) { wypelnij(f); malzonek(f); f.set(R + "sposob_3", true); pitO(f); },
         {"zo3x:Zalacznik_PIT_O"}},
        {"foreign address", [](FakeReport& f) { wypelnij(f); adresZagraniczny(f, R, "_podatnik"); pit2K(f); },
         {"z2k:Zalacznik_PIT-2K"}},
        {"correction with a justification of several lines",
         [](FakeReport& f) {
             wypelnij(f);
             f.set(R + "cel_2", true).set(R + "korekta_1", true);
             // The justification holds CRLF breaks and an empty line, so the ORD-ZU text must
             // survive multi-line content and still validate.
             f.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.\r\nKorekta P_52.\r\n\r\nJan");
             pitO(f);
         },
         {"zo3x:Zalacznik_PIT_O", "zzu:Zalacznik_ORD-ZU"}},
        {"minimal return", [](FakeReport& f) { osoba(f, R, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17)); },
         {}},
    };
    // A new FakeReport per case keeps cells set by one scenario from leaking into the next.
    for (const Case& c : cases) {
        FakeReport f(dPIT37);
        c.przygotuj(f);
        const QString tresc = utworz(f);
        ASSERT_FALSE(tresc.isEmpty()) << c.nazwa;
        // Exactly one newline means the XML declaration line followed by the whole document on a
        // single line with no trailing break.
        EXPECT_EQ(tresc.count('\n'), 1) << c.nazwa << ": the document is one line after the declaration";
        QStringList nazwy;
        for (const Zalacznik& z : zalaczniki(tresc)) {
            nazwy << z.nazwa;
            // waliduj returns the schema errors as a list, so an empty list means the attachment
            // text is valid against the schema looked up by its root name.
            EXPECT_EQ(waliduj(z.tekst, SchematyZalacznikow.at(z.nazwa)), QStringList())
                << c.nazwa << "\n" << z.tekst.toStdString();
        }
        // Comparing the full ordered list checks both which attachments appear and their order;
        // the minimal return expects none at all.
        EXPECT_EQ(nazwy, c.zalaczniki) << c.nazwa;
    }
}

// sposob_2 is still true from malzonek when sposob_3 is set, yet the expected P_9 is 3, so the
// third mode wins. The spouse party then carries no address, unlike the joint case in the
// positions test where Podmiot2 has one.
TEST_F(Pit37Test, header_root_attributes_and_parties_are_exact)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    malzonek(f);
    f.set(R + "sposob_3", true);
    const QString tresc = utworz(f);
    const QString oczekiwany =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2025/10/03/13898/ "
        "http://crd.gov.pl/wzor/2025/10/03/13898/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2025/10/03/13898/\" "
        "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" "
        "xmlns:zzu=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/\" "
        "xmlns:z2k=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/\" "
        "xmlns:zd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/\" "
        "xmlns:zo3x=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<Naglowek><KodFormularza kodSystemowy=\"PIT-37 (31)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" "
        "wersjaSchemy=\"1-1E\">PIT-37</KodFormularza><WariantFormularza>31</WariantFormularza>"
        "<CelZlozenia poz=\"P_7\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
        "<Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><PESEL>80051712345</PESEL><ImiePierwsze>JAN</ImiePierwsze>"
        "<Nazwisko>KOWALSKI</Nazwisko><DataUrodzenia poz=\"P_12\">1980-05-17</DataUrodzenia></OsobaFizyczna>"
        "<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresPol><KodKraju>PL</KodKraju><Wojewodztwo>MAZOWIECKIE</Wojewodztwo>"
        "<Powiat>WARSZAWA</Powiat><Gmina>WARSZAWA</Gmina><Ulica>MARSZAŁKOWSKA</Ulica><NrDomu>12</NrDomu>"
        "<Miejscowosc>WARSZAWA</Miejscowosc><KodPocztowy>00-950</KodPocztowy></AdresPol></AdresZamieszkania></Podmiot1>"
        "<Podmiot2 rola=\"Małżonek\"><OsobaFizyczna><PESEL>82020112345</PESEL><ImiePierwsze>ANNA</ImiePierwsze>"
        "<Nazwisko>KOWALSKA</Nazwisko><DataUrodzenia poz=\"P_24\">1982-02-01</DataUrodzenia></OsobaFizyczna></Podmiot2>"
        "<PozycjeSzczegolowe><P_9>3</P_9>";
    EXPECT_TRUE(tresc.startsWith(oczekiwany)) << tresc.toStdString();
    // With no annexes the attachments element is written empty, as a self-closing tag.
    EXPECT_TRUE(tresc.endsWith("</PozycjeSzczegolowe><Oswiadczenie>1</Oswiadczenie><Pouczenia>1</Pouczenia>"
                               "<Zalaczniki/></Deklaracja>"));
}

// sprawdzPozycje applies wypelnij, then each case's change. It checks that each fragment in the
// first list appears in the output and that each fragment in the second list is absent.
TEST_F(Pit37Test, positions_follow_their_conditions_and_groups_are_whole_or_absent)
{
    // P_56 shows whole-zloty rounding of advances: both 6800.4 and 6800.0 become 6800. Amounts
    // such as P_59 keep two decimals even when zero.
    sprawdzPozycje(dPIT37, [](FakeReport& f) { wypelnij(f); }, {
        {"zero groups are still written, advances in whole zloty", [](FakeReport&) {},
         {"<P_59>0.00</P_59><P_60>0.00</P_60><P_61>0</P_61>", "<P_56>6800</P_56>", "<P_125>0</P_125>"}, {}},
        {"a negative income drops its group whole",
         [](FakeReport& f) { f.set(R + "emerytura_dochod_podatnik", -1.0); }, {"<P_58>0.00</P_58><P_62>"},
         {"<P_59>", "<P_60>", "<P_61>"}},
        {"employment is dropped only when both revenues are negative",
         [](FakeReport& f) { f.set(R + "doch_przych_praca", -5.0); }, {"<P_52>-5.00</P_52>"}, {}},
        {"tax due 0 and overpayment 0 write P_143 only",
         [](FakeReport& f) { f.set(R + "nadplata", 0.0); }, {"<P_143>0</P_143>"}, {"<P_142>"}},
        {"tax to pay writes P_142", [](FakeReport& f) { f.set(R + "do_zaplaty", 99.5); }, {"<P_142>100</P_142>"},
         {"<P_143>"}},
        {"a correction writes no 1.5% positions", [](FakeReport& f) { f.set(R + "cel_2", true); },
         {"<CelZlozenia poz=\"P_7\">2</CelZlozenia>"}, {"<P_151>", "<P_152>", "<P_153>", "<P_154>"}},
        {"no 1.5% amount, no 1.5% positions", [](FakeReport& f) { f.set(R + "kwta_1_procent", 0.0); }, {},
         {"<P_151>", "<P_152>"}},
        {"the 1.5% block", [](FakeReport&) {},
         {"<P_151>0000270809</P_151><P_152>72.0</P_152><P_153>Dla Zosi</P_153><P_154>1</P_154>"}, {}},
        {"the spouse's youth relief with 0 writes P_47, the taxpayer's with 0 no P_46",
         [](FakeReport& f) { f.set(R + "ulga_mlodzi", true).set(R + "ulga_mlodzi_malz", true); },
         {"<P_34>1</P_34>", "<P_35>1</P_35><P_47>0.00</P_47>"}, {"<P_46>", "<P_40>"}},
        {"the spouse's postal code of five digits takes the schema's form as the taxpayer's does",
         [](FakeReport& f) { malzonek(f); },
         {"<KodPocztowy>00-950</KodPocztowy></AdresPol></AdresZamieszkania></Podmiot1>",
          "<KodPocztowy>00-950</KodPocztowy></AdresPol></AdresZamieszkania></Podmiot2>"},
         {"<KodPocztowy>00950</KodPocztowy>"}},
        {"a postal code typed with its dash stays, a foreign one is cut to 8",
         [](FakeReport& f) {
             // The spouse's code already has its dash and is kept as typed. The taxpayer's foreign
             // code "SW1A 1AA 9" (10 characters) is cut to its first 8, "SW1A 1AA".
             malzonek(f);
             f.set(R + "kod_poczt_malzonek", "02-515");
             adresZagraniczny(f, R, "_podatnik");
             f.set(R + "kod_poczt_podatnik", "SW1A 1AA 9");
         },
         {"<AdresZagr><KodKraju>DE</KodKraju><KodPocztowy>SW1A 1AA</KodPocztowy>", "<KodPocztowy>02-515</KodPocztowy>"},
         {}},
        {"a bank account without country", [](FakeReport&) {}, {"<P_165_1>61109010140000071219812874</P_165_1>"},
         {"<P_163A>", "<P_165_2>"}},
        {"a bank in another country",
         [](FakeReport& f) { f.set(R + "krajbank", "Niemcy").set(R + "swift", "cobadeffxxxxx"); },
         {"<P_163A>DE</P_163A><P_165_2>COBADEFFXXX</P_165_2><P_165_1>"}, {}},
        {"attachment counts", [](FakeReport& f) { f.set(R + "zal_pitO", 2).set(R + "zal_certyfikat", 3); },
         {"<P_155>1</P_155><P_156>3</P_156>"}, {"<P_157>"}},
        {"P_146 stands before P_145", [](FakeReport&) {}, {"<P_144>0.00</P_144><P_146>0.00</P_146><P_145>0.00</P_145>"},
         {}},
        {"an identifier with dashes is a NIP", [](FakeReport& f) { f.set(R + "NIP_PESEL_podatnik", "123-456-32-18"); },
         {"<NIP>1234563218</NIP>"}, {"<PESEL>"}},
        {"the spouse without first name is not a party",
         [](FakeReport& f) { malzonek(f); f.set(R + "imie_malzonek", ""); }, {}, {"<Podmiot2"}},
        {"an empty country gives a foreign address without code", [](FakeReport& f) { f.set(R + "kraj_podatnik", ""); },
         {"<AdresZagr><KodKraju/>"}, {"<AdresPol>"}},
    });
}

// Annexes are added as ORD-ZU, PIT-2K, PIT/O copy 1, PIT/O copy 0, PIT/D and PIT/D. The expected
// order differs, so nesting follows attachment kind, not insertion order. cel_2 makes this a
// correction that carries the ORD-ZU.
TEST_F(Pit37Test, attachments_nest_in_kind_order_with_their_prefixed_headers)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    f.set(R + "cel_2", true);
    f.annex(dORDZU).set("kom_ordzu_tresc", "A\r\nB");
    pit2K(f);
    pitO(f, 1);
    pitO(f, 0);
    pitD(f);
    pitD(f);
    const QString tresc = utworz(f);
    QStringList kolejnosc;
    // The pattern takes any namespace prefix followed by Zalacznik and optional word characters or
    // dashes, which also matches the PIT-2K and ORD-ZU root names.
    for (const auto& m : QRegularExpression("<(\\w+:Zalacznik[\\w-]*)").globalMatch(tresc))
        kolejnosc << m.captured(1);
    EXPECT_EQ(kolejnosc, (QStringList{"zo3x:Zalacznik_PIT_O", "zd:Zalacznik_PIT_D", "zd:Zalacznik_PIT_D",
                                      "z2k:Zalacznik_PIT-2K", "zzu:Zalacznik_ORD-ZU"}));
    EXPECT_TRUE(tresc.contains("<zo3x:Zalacznik_PIT_O><zo3x:Naglowek><zo3x:KodFormularza kodSystemowy=\"PIT/OD (30)\" "
                               "wersjaSchemy=\"1-0E\">PIT/O</zo3x:KodFormularza><zo3x:WariantFormularza>30"
                               "</zo3x:WariantFormularza></zo3x:Naglowek><zo3x:Podmiot1 rola=\"Podatnik\"><etd:PESEL>"));
    EXPECT_TRUE(tresc.contains("<zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" wersjaSchemy=\"10-0E\">ORD-ZU"));
    EXPECT_TRUE(tresc.contains("<zd:KodFormularza kodSystemowy=\"PIT/D (31)\" kodPodatku=\"PIT\" wersjaSchemy=\"1-0E\">"));
    // the justification keeps its line breaks as character references
    EXPECT_TRUE(tresc.contains("<zzu:P_13>A&#13;&#10;B</zzu:P_13>")) << tresc.toStdString();
    // the two PIT/O copies are one document with the sums of both
    EXPECT_TRUE(tresc.contains("<zo3x:P_11>400.00</zo3x:P_11>"));
    // Each PIT/O copy contributes one P_D element to the merged document.
    EXPECT_EQ(tresc.count("<zo3x:P_D "), 2);
}

} // namespace

namespace {

// naUkladzie moves the fake data onto the built-in layouts. UtworzEDeklaracje then writes and
// stores the return, so this test goes through the production path, not utworz.
TEST_F(Pit37Test, a_return_on_the_built_in_layouts_is_written_and_stored_through_the_form_engine)
{
    FakeReport f(dPIT37);
    wypelnij(f);
    f.set(R + "cel_2", true);
    pitD(f);
    pit2K(f);
    std::unique_ptr<TVXTReport> r = naUkladzie(f);
    UtworzEDeklaracje(*r, &dane);
    // One call stores exactly one record, and edek() gives access to it.
    ASSERT_EQ(rekordy(), 1);
    edek().first();
    const QString tresc = edek().text("TRESC_PODPISANA");
    EXPECT_TRUE(tresc.contains("<P_56>6800</P_56>")) << tresc.toStdString();
    EXPECT_TRUE(tresc.contains("<z2k:P_9>3</z2k:P_9><z2k:P_10>300000.00</z2k:P_10>")) << tresc.toStdString();
    EXPECT_EQ(edek().text("DANE"), QString::fromUtf8(r->Report().toXml()));
    // With two annexes, PIT/D and PIT-2K, the stored annex data holds one separator between them.
    EXPECT_EQ(edek().text("DANE_ZAL").count(QLatin1String(SeparatorZalacznikow)), 1);

    TVXTReport odtworzony;
    // Reading the record back must restore both annexes in insertion order: index 1 is the PIT-2K,
    // whose kwota1 matches the 300000.00 in z2k:P_10 above.
    ASSERT_TRUE(WczytajDeklaracjeZRekordu(odtworzony, edek()));
    ASSERT_EQ(odtworzony.AnnexList().Count(), 2);
    EXPECT_EQ(odtworzony.GetCell("kom_pit37_imie_podatnik")->AsString(), "JAN");
    EXPECT_EQ(odtworzony.AnnexList().GetAnnex(1)->GetCell("kom_pit2K_kwota1")->AsFloat(), 300000.0);

    // The signed content from the record must also pass validation of each attachment.
    for (const Zalacznik& z : zalaczniki(tresc))
        EXPECT_EQ(waliduj(z.tekst, SchematyZalacznikow.at(z.nazwa)), QStringList()) << z.tekst.toStdString();
}

} // namespace
