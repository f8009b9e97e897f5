// The taxpayer's own forms and the cost statements: their positions, the
// identifier rules, the address block, the estate variants and the store.

#include "tests/edeclaration/formularze_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// Checks the XML positions that the taxpayer's own forms and the cost statements write from a
// filled fake report, and what the store keeps afterwards. Each sprawdzPozycje call fills a form
// with its stock filler and then applies one case's tweak. It compares the created text with
// fragments that must appear and fragments that must not. A prefix joined with a cell name gives
// the full cell key a tweak sets. Checks after the tables create a form once with utworz and read
// the stored record through edek(), which holds whatever was created last.
const QString OP = QStringLiteral("kom_pitOP_");
const QString A16 = QStringLiteral("kom_pit16A_");
const QString A19 = QStringLiteral("kom_pit19A_");
const QString DSF = QStringLiteral("kom_DSF1_");
const QString DZ = QStringLiteral("kom_pitDZ_");
const QString CSR = QStringLiteral("kom_pitCSR_");
const QString RB = QStringLiteral("kom_pitRB_");

// Adds nothing to EdekTest, so every test here runs with that fixture's report data, wizard data
// and store.
class FormularzePodatnikaXmlTest : public EdekTest {};

TEST_F(FormularzePodatnikaXmlTest, pitop_organisation_consent_and_withdrawal)
{
    // The first case leaves the stock filling untouched, so its fragment is the baseline:
    // organisation number, goal, consent, phone and mail in that order, with no P_12 and no
    // attachments.
    sprawdzPozycje(dPITOP, [](FakeReport& f) { wypelnijPITOP(f); }, {
        {"an organisation with its goal and the consent",
         [](FakeReport&) {},
         {"<PozycjeSzczegolowe><P_9>0000270809</P_9><P_10>Dla Zosi</P_10><P_11>1</P_11><P_13>600100200</P_13>"
          "<P_14>jan@example.pl</P_14></PozycjeSzczegolowe><Pouczenie>1</Pouczenie></Deklaracja>"},
         {"<P_12>", "Zalaczniki"}},
        {"a number of ten zeros names no organisation",
         [](FakeReport& f) { f.set(OP + "krs", "0000000000"); }, {"<PozycjeSzczegolowe><P_13>"}, {"<P_9>", "<P_10>", "<P_11>"}},
        {"a withdrawn consent names none whatever the number",
         [](FakeReport& f) { f.set(OP + "wycowfanie_zgody", true); },
         {"<PozycjeSzczegolowe><P_12>1</P_12><P_13>600100200</P_13>"}, {"<P_9>", "<P_10>", "<P_11>"}},
        {"a blank goal and contact data are left out",
         [](FakeReport& f) { f.set(OP + "cel", "  ").set(OP + "telefon", " ").set(OP + "mail", ""); },
         {"<P_9>0000270809</P_9><P_11>1</P_11></PozycjeSzczegolowe>"}, {"<P_10>", "<P_13>", "<P_14>"}},
        {"a tax number of ten digits", [](FakeReport& f) { f.set(OP + "NIP_PESEL_podatnik", "123-456-32-18"); },
         {"<OsobaFizyczna><etd:NIP>1234563218</etd:NIP>"}, {"etd:PESEL"}},
    });
    // Outside the table: an organisation number padded with spaces reaches the store trimmed, and
    // a first submission stores CZY_KOREKTA as 0.
    FakeReport f(dPITOP);
    wypelnijPITOP(f);
    f.set(OP + "krs", " 0000270809 ");
    utworz(f);
    // WYBRANY_KRS keeps the chosen number after trimming, so " 0000270809 " is stored as the bare
    // ten digits.
    EXPECT_EQ(edek().text("WYBRANY_KRS"), "0000270809");
    EXPECT_EQ(edek().text("CZY_KOREKTA"), "0");
}

TEST_F(FormularzePodatnikaXmlTest, pit16a_and_pit19a_contributions_and_identifiers)
{
    // PIT-16A cases: month amounts come in pairs, and a zero still writes 0.00. Only a ten-digit
    // tax number goes into etd:NIP; an eleven-digit PESEL drops the identifier altogether. A
    // correction adds ORD-ZU with schema version 9-0E.
    sprawdzPozycje(dPIT16A, [](FakeReport& f) { wypelnijPIT16A(f); }, {
        {"twelve months in pairs with grosze, zeros written",
         [](FakeReport& f) { f.set(A16 + "odliczona_kwota_skladki_XII", 0.0); },
         {"<OsobaFizyczna><etd:NIP>1234563218</etd:NIP>",
          "<PozycjeSzczegolowe><P_10>381.78</P_10><P_11>381.78</P_11><P_12>381.78</P_12>",
          "<P_32>381.78</P_32><P_33>0.00</P_33></PozycjeSzczegolowe><Pouczenie>1</Pouczenie></Deklaracja>"},
         {}},
        {"a PESEL is no tax number: no identifier at all",
         [](FakeReport& f) { f.set(A16 + "NIP_PESEL", "80051712345"); },
         {"<OsobaFizyczna><etd:ImiePierwsze>Jan</etd:ImiePierwsze>"}, {"etd:NIP", "etd:PESEL"}},
        {"a correction under PIT-16A nests ORD-ZU of version 9",
         [](FakeReport& f) { korekta(f, A16); },
         {"<CelZlozenia poz=\"P_6\">2</CelZlozenia>", "wersjaSchemy=\"9-0E\">ORD-ZU</zzu:KodFormularza>"}, {}},
    });
    // PIT-19A writes the address as numbered positions. The tweak sets a flat number, so P_16
    // appears. Quarter amounts interleave as P_19 and P_24, then P_20 and P_25, and so on, with
    // P_23 and P_28 as totals of four 900.00 entries, 3600.00. An empty postal code drops P_18,
    // while an empty town still writes an empty P_17.
    sprawdzPozycje(dPIT19A, [](FakeReport& f) { wypelnijPIT19A(f); }, {
        {"the address as positions, then quarters and totals pairwise",
         [](FakeReport& f) { f.set(A19 + "lokal_podatnik", "3"); },
         {"<PozycjeSzczegolowe><P_10A>PL</P_10A><P_11>MAZOWIECKIE</P_11><P_12>WARSZAWA</P_12><P_13>WARSZAWA</P_13>"
          "<P_14>MARSZAŁKOWSKA</P_14><P_15>12</P_15><P_16>3</P_16><P_17>WARSZAWA</P_17><P_18>00-950</P_18>"
          "<P_19>900.00</P_19><P_24>900.00</P_24><P_20>900.00</P_20><P_25>900.00</P_25><P_21>900.00</P_21>"
          "<P_26>900.00</P_26><P_22>900.00</P_22><P_27>900.00</P_27><P_23>3600.00</P_23><P_28>3600.00</P_28>"
          "</PozycjeSzczegolowe>"},
         {}},
        {"an empty postal code: no P_18, the town still there",
         [](FakeReport& f) { f.set(A19 + "kod_poczt_podatnik", "").set(A19 + "miasto_podatnik", ""); },
         {"<P_15>12</P_15><P_17/><P_19>"}, {"<P_18>"}},
        {"a correction under PIT-19A nests ORD-ZU of version 7",
         [](FakeReport& f) { korekta(f, A19); }, {"wersjaSchemy=\"7-0E\">ORD-ZU</zzu:KodFormularza>"}, {}},
    });
}

TEST_F(FormularzePodatnikaXmlTest, dsf1_levy_amounts_correction_kind_and_address)
{
    // DSF-1 cases: P_24 and P_27 are whole zloty, while P_25 keeps grosze, so a levy of 3.5 is
    // written as 3.50. P_7 appears only when a correction box is ticked, and with both ticked it
    // holds 1. A foreign address has no province, and a Polish one without a flat has no NrLokalu.
    sprawdzPozycje(dDSF1, [](FakeReport& f) { wypelnijDSF1(f); }, {
        {"the base and the due levy in whole zloty, the levy with grosze",
         [](FakeReport& f) { f.set(DSF + "danina", 3.5); },
         {"<PozycjeSzczegolowe><P_20>1012345.67</P_20><P_21>0.00</P_21><P_22>0.00</P_22><P_23>1012345.67</P_23>"
          "<P_24>12346</P_24><P_25>3.50</P_25><P_26>0</P_26><P_27>494</P_27></PozycjeSzczegolowe><Pouczenia>1"
          "</Pouczenia></Deklaracja>"},
         {"<P_7>"}},
        {"of the two correction kinds the first ticked stands",
         [](FakeReport& f) { f.set("kom_dsf1_korekta_1", true).set(DSF + "korekta_2", true); },
         {"<PozycjeSzczegolowe><P_7>1</P_7><P_20>"}, {"<P_7>2"}},
        {"the second kind alone", [](FakeReport& f) { f.set(DSF + "korekta_2", true); }, {"<P_7>2</P_7>"}, {}},
        {"a taxpayer in Germany: a foreign address, no province",
         [](FakeReport& f) { adresZagraniczny(f, DSF, "_podatnik"); },
         {"<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresZagr><KodKraju>DE</KodKraju><KodPocztowy>10115</KodPocztowy>"
          "<Miejscowosc>BERLIN</Miejscowosc><Ulica>UNTER DEN LINDEN</Ulica><NrDomu>5</NrDomu></AdresZagr>"
          "</AdresZamieszkania></Podmiot1>"},
         {"Wojewodztwo"}},
        {"a Polish address: street and house when given, the postal code as 00-000",
         [](FakeReport&) {},
         {"<AdresPol><KodKraju>PL</KodKraju><Wojewodztwo>MAZOWIECKIE</Wojewodztwo><Powiat>WARSZAWA</Powiat><Gmina>"
          "WARSZAWA</Gmina><Ulica>MARSZAŁKOWSKA</Ulica><NrDomu>12</NrDomu><Miejscowosc>WARSZAWA</Miejscowosc>"
          "<KodPocztowy>00-950</KodPocztowy></AdresPol>"},
         {"NrLokalu"}},
    });
}

TEST_F(FormularzePodatnikaXmlTest, pitdz_children_rows_and_contact)
{
    // PIT-DZ cases: a child row becomes a P_C group only when it holds a PESEL, or names with a
    // birth date. An empty row writes nothing, so rows 1 and 3 give two groups in row order. Row 4
    // is the last row read; a value in row 5 never shows.
    sprawdzPozycje(dPITDZ, [](FakeReport& f) { wypelnijPITDZ(f); }, {
        {"rows 1 and 3 filled, row 2 empty: two groups; a row by names and birth date",
         [](FakeReport& f) {
             // Row 3 gets names and a birth date but no PESEL, so its group carries P_C2 to P_C4
             // and no P_C1. The mail fills P_21 after the phone in P_20.
             f.set(DZ + "imie_dziecko3", "Zofia").set(DZ + "nazwisko_dziecko3", "Kowalska")
                 .set(DZ + "data_ur_dziecko3", QDate(2015, 2, 10)).set(DZ + "mail", "jan@example.pl");
         },
         {"<PozycjeSzczegolowe><P_C typ=\"G\"><P_C1>15211012345</P_C1><P_C5>1</P_C5></P_C><P_C typ=\"G\"><P_C2>Zofia"
          "</P_C2><P_C3>Kowalska</P_C3><P_C4>2015-02-10</P_C4><P_C5>1</P_C5></P_C><P_20>600100200</P_20><P_21>"
          "jan@example.pl</P_21></PozycjeSzczegolowe>"},
         {}},
        {"a row without birth date and PESEL is skipped",
         [](FakeReport& f) { f.set(DZ + "imie_dziecko2", "Ola").set(DZ + "nazwisko_dziecko2", "Kowalska"); },
         {}, {"Ola"}},
        {"the fourth row counts, a fifth cell is never read",
         [](FakeReport& f) { f.set(DZ + "pesel_dziecko4", "16211012345").set(DZ + "pesel_dziecko5", "17211012345"); },
         {"<P_C1>16211012345</P_C1>"}, {"17211012345"}},
    });
}

TEST_F(FormularzePodatnikaXmlTest, cost_statements_by_variant)
{
    // PIT-CSR writes all eleven amounts, P_10 to P_20, even when they are zero. It has neither an
    // instruction element nor an address block.
    sprawdzPozycje(dPITCSR, [](FakeReport& f) { wypelnijPITCSR(f); }, {
        {"eleven amounts, always, by the tax number; no statement element",
         [](FakeReport&) {},
         {"<PozycjeSzczegolowe><P_10>1000.00</P_10><P_11>0.00</P_11>", "<P_19>0.00</P_19><P_20>1000.00</P_20>"
          "</PozycjeSzczegolowe></Deklaracja>"},
         {"Pouczeni", "AdresZamieszkania"}},
    });
    // PIT-RB cases: the ticked size becomes P_20 and costs keep grosze. The first-robot answer
    // becomes P_43 as 1 or 2. Rows for earlier years fill P_31 onward as year and amount pairs.
    sprawdzPozycje(dPITRB, [](FakeReport& f) { wypelnijPITRB(f); }, {
        {"size, costs, first robot",
         [](FakeReport& f) { f.set(RB + "koszty_zdalnego_zarządzania", 2.5); },
         {"<PozycjeSzczegolowe><P_20>1</P_20><P_21>1000.01</P_21><P_22>0.00</P_22><P_23>0.00</P_23><P_24>2.50</P_24>",
          "<P_29>1000.01</P_29><P_30>1000.01</P_30><P_41>500.01</P_41><P_42>0.00</P_42><P_43>1</P_43>"
          "</PozycjeSzczegolowe></Deklaracja>"},
         {"<P_7>", "<P_31>"}},
        {"both correction boxes: one P_7 with 2; sizes 2 and 3: 2",
         [](FakeReport& f) {
             // With both correction boxes ticked, a single P_7 holds 2, unlike DSF-1 where the
             // first box wins. With sizes 2 and 3 ticked, P_20 holds 2.
             f.set(RB + "korekta_1", true).set(RB + "korekta_2", true).set(RB + "wielkosc_1", false)
                 .set(RB + "wielkosc_2", true).set(RB + "wielkosc_3", true);
         },
         {"<PozycjeSzczegolowe><P_7>2</P_7><P_20>2</P_20><P_21>"}, {}},
        {"earlier years 1 and 3 only",
         [](FakeReport& f) {
             // Row 2 has an amount but no year and is left out, so rows 1 and 3 fill P_31/P_32 and
             // P_35/P_36. Nothing is written at P_33, P_37 or P_39.
             f.set(RB + "kosztyart52jbust8_rok1", 2022).set(RB + "kosztyart52jbust8_kwota1", 10.0)
                 .set(RB + "kosztyart52jbust8_rok3", 2024).set(RB + "kosztyart52jbust8_kwota3", 30.0)
                 .set(RB + "kosztyart52jbust8_kwota2", 20.0);
         },
         {"<P_30>1000.01</P_30><P_31>2022</P_31><P_32>10.00</P_32><P_35>2024</P_35><P_36>30.00</P_36><P_41>"},
         {"<P_33>", "<P_37>", "<P_39>"}},
        {"no first-robot box: no P_43; the not-first box: 2",
         [](FakeReport& f) { f.set(RB + "pierwszy_robot_tak", false).set(RB + "pierwszy_robot_nie", true); },
         {"<P_43>2</P_43>"}, {"<P_43>1"}},
    });

    // The estate variants take their own namespaces; PIT-RBS has no address.
    FakeReport csrs(dPITCSRS);
    // The estate variant is filled by the plain PIT-CSR filler and marked as a correction under
    // the CSR prefix. It still writes its own namespace and system code.
    wypelnijPITCSR(csrs);
    korekta(csrs, CSR);
    const QString tresc = utworz(csrs);
    EXPECT_TRUE(tresc.contains("xmlns=\"http://crd.gov.pl/wzor/2025/11/27/14034/\""));
    EXPECT_TRUE(tresc.contains("kodSystemowy=\"PTCSRS (2)\""));
    // With a correction, the ORD-ZU attachment follows the positions directly.
    EXPECT_TRUE(tresc.contains("</PozycjeSzczegolowe><Zalaczniki><zzu:Zalacznik_ORD-ZU>"));
    // DEKL_GL stores the variant's own name, not that of the base form.
    EXPECT_EQ(edek().text("DEKL_GL"), "PIT-CSRS");

    FakeReport rb(dPITRB);
    FakeReport rbs(dPITRBS);
    wypelnijPITRB(rb);
    wypelnijPITRB(rbs);
    // section(..., 1) keeps everything after the first <PozycjeSzczegolowe>. Headers and party
    // blocks may therefore differ, but the positions must match character for character.
    const QString pozycjeRB = utworz(rb).section("<PozycjeSzczegolowe>", 1);
    const QString tRBS = utworz(rbs);
    EXPECT_FALSE(tRBS.contains("AdresZamieszkania"));
    EXPECT_EQ(tRBS.section("<PozycjeSzczegolowe>", 1), pozycjeRB) << "the same positions";
    // rbs was created last, so the record read here is the estate variant's.
    EXPECT_EQ(edek().text("DEKL_GL"), "PIT-RBS");
}

TEST_F(FormularzePodatnikaXmlTest, the_stored_person_and_the_file_names)
{
    // tpMalzonek as the report type makes the writer take the spouse's person, which is stored in
    // upper case.
    FakeReport f(dPIT16A, tpMalzonek);
    wypelnijPIT16A(f);
    utworz(f);
    EXPECT_EQ(edek().text("IMIE1"), "ANNA") << "the spouse's own form takes the spouse";
    EXPECT_EQ(edek().text("US"), Urzad);
    // A form that chooses no organisation stores an empty WYBRANY_KRS.
    EXPECT_EQ(edek().text("WYBRANY_KRS"), "");

    // Each kind is paired with the XML file name its writer gives from the stock filling. Payer
    // forms without a person end in two underscores. IFT-1R names the period and the payer's
    // dashed tax number instead of a person.
    struct Case {
        TDeklaracja rodzaj;
        const char* plik;
    } cases[] = {
        {dPITOP, "PIT_OP_ZA_2025_Jan_Kowalski"},     {dPIT16A, "PIT_16A_ZA_2025_Jan_Kowalski"},
        {dPIT19A, "PIT_19A_ZA_2025_Jan_Kowalski"},   {dDSF1, "PIT_DSF1_ZA_2025_Jan_Kowalski"},
        {dPITDZ, "PIT_DZ_ZA_2025_Jan_Kowalski"},     {dPITCSR, "PIT_CSR_ZA_2025_Jan_Kowalski"},
        {dPITCSRS, "PIT_CSRS_ZA_2025_Jan_Kowalski"}, {dPITRB, "PIT_RB_ZA_2025_Jan_Kowalski"},
        {dPIT4R, "PIT_4R_ZA_2025__"},                {dPIT8AR, "PIT_8AR_ZA_2025__"},
        {dPIT11, "PIT_11_ZA_2025_Anna_Nowak"},       {dIFT1R, "PIT_IFT-1_ZA_2025-01-01_2025-12-31_526-104-08-28"},
        {dZAP3, "ZAP_3_DLA_Jan_Kowalski"},           {dNIP7, "NIP_7_DLA_Anna_Nowak"},
    };
    for (const Case& c : cases) {
        FakeReport r(c.rodzaj);
        wypelnijFormularz(r);
        // The writer comes straight from KlasaEDeklaracji for the kind, not through utworz, so
        // only the file name is checked here.
        std::unique_ptr<TEDeklaracja> w = KlasaEDeklaracji(c.rodzaj)(&r, &dane);
        EXPECT_EQ(w->NazwaPlikuXML(), c.plik);
    }
}

} // namespace
