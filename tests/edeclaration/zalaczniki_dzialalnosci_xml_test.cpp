// The business and special attachments: header and prefix by main form, the
// rows gathered from every copy of a person, the Parts' figures, and every
// attachment of a maximal return validated on its own against its schema.

#include "tests/edeclaration/zalaczniki_dzialalnosci_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

// Renders each business and special attachment through its writer class and checks the XML as
// text, one main form at a time. `napisz` picks the writer by the attachment's tag, generates it
// and serialises it without an XML declaration; `elementy` pulls element texts out by pattern.
// `sprawdz` runs tables of cases: each case fills a fresh attachment under a new main report,
// applies its change, then looks for required and forbidden substrings. Calling a fill helper
// again with a person or copy index adds further copies, whose rows the writer gathers into one
// document. The last test splits whole returns into attachments and validates each against the
// schema found in SchematyDzialalnosci, all of whose locations start from MF.
const QString MF = QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/");

// The schema of each attachment by its qualified root name.
const std::map<QString, QString> SchematyDzialalnosci = {
    {"zb36:Zalacznik_PIT_B", MF + "2025/08/27/eD/PITB36/PIT_B(22)_Z36_v1-0E.xsd"},
    {"zb36x:Zalacznik_PIT_B", MF + "2025/08/27/eD/PITB36X/PIT_B(22)_Z36X_v1-0E.xsd"},
    {"zm:Zalacznik_PIT_M", MF + "2023/10/30/eD/PITM/PIT_M(10)_Z_v1-0E.xsd"},
    {"z36:Zalacznik_PIT_Z", MF + "2023/10/30/eD/PITZ36/PIT_Z(11)_Z36_v2-0E.xsd"},
    {"z36lx:Zalacznik_PIT_Z", MF + "2023/11/20/eD/PITZ36LX/PIT_Z(11)_Z36LX_v2-0E.xsd"},
    {"zbr36:Zalacznik_PIT_BR", MF + "2023/10/30/eD/PITBR36/PIT_BR(7)_Z36_v1-0E.xsd"},
    {"zbr36x:Zalacznik_PIT_BR", MF + "2023/11/06/eD/PITBR36X/PIT_BR(7)_Z36X_v1-0E.xsd"},
    {"zds36:Zalacznik_PIT_DS", MF + "2023/10/30/eD/PITDS36/PIT_DS(6)_Z36_v2-0E.xsd"},
    {"zds36l:Zalacznik_PIT_DS", MF + "2023/11/20/eD/PITDS36L/PIT_DS(6)_Z36L_v2-0E.xsd"},
    {"zse36:Zalacznik_PIT_SE", MF + "2023/10/30/eD/PITSE36/PIT_SE(4)_Z36_v1-0E.xsd"},
    {"zse36x:Zalacznik_PIT_SE", MF + "2023/11/06/eD/PITSE36X/PIT_SE(4)_Z36X_v1-0E.xsd"},
    {"zip36:Zalacznik_PIT_IP", MF + "2023/10/30/eD/PITIP36/PIT_IP(5)_Z36_v1-0E.xsd"},
    {"zip36x:Zalacznik_PIT_IP", MF + "2023/11/06/eD/PITIP36X/PIT_IP(5)_Z36X_v1-0E.xsd"},
    {"zpm36:Zalacznik_PIT_PM", MF + "2023/10/30/eD/PITPM36/PIT_PM(1)_Z36_v5-0E.xsd"},
    {"zpm36x:Zalacznik_PIT_PM", MF + "2023/11/06/eD/PITPM36X/PIT_PM(1)_Z36X_v5-0E.xsd"},
    {"zzi36:Zalacznik_PIT_NZI", MF + "2023/10/30/eD/PITNZI36/PIT_NZI(1)_Z36_v5-0E.xsd"},
    {"zzi36x:Zalacznik_PIT_NZI", MF + "2023/11/06/eD/PITNZI36X/PIT_NZI(1)_Z36X_v5-0E.xsd"},
    {"zmt36:Zalacznik_PIT_MIT", MF + "2023/10/30/eD/PITMIT36/PIT_MIT(2)_Z36_v5-0E.xsd"},
    {"zmt36x:Zalacznik_PIT_MIT", MF + "2023/11/06/eD/PITMIT36X/PIT_MIT(2)_Z36X_v5-0E.xsd"},
    {"zwt:Zalacznik_PIT_WOT", MF + "2025/09/02/eD/PITWOT/PIT_WOT(1)_Z_v1-0E.xsd"},
    {"z28b:Zalacznik_PIT-28_B", MF + "2023/10/27/eD/PIT28B/PIT-28_B(20)_Z_v1-0E.xsd"},
    {"ssr:Zalacznik_SSE-R", MF + "2023/10/30/eD/SSER/SSE-R(5)_Z_v10-0E.xsd"},
};

// The attachment's own document, as its writer builds it under the main form.
QString napisz(FakeReport& z)
{
    // The writer class comes from the attachment's own tag, not the main form's, and the second
    // argument is passed as null. Ownership stays with the unique_ptr, so the writer lives only
    // until the text is returned.
    std::unique_ptr<TEDeklaracja> w = KlasaEDeklaracji(z.Tag())(&z, nullptr);
    // Generation runs before Dokument() is serialised, so the serialised text holds the attachment
    // just built from the cells of `z`.
    w->GenerujXML();
    // The options start from their defaults; only the declaration is changed below.
    xml::SaveOptions bez;
    // With no declaration the text begins at the root's opening tag. The prefix extraction and
    // startsWith checks in the header test, and the root-name slicing in the schema test, all rely
    // on this.
    bez.declaration.clear();
    // The serialised bytes are decoded as UTF-8, so Polish letters in the output compare equal to
    // the QString literals in the cases.
    return QString::fromUtf8(w->Dokument().serialise(bez));
}

// The texts of the children of one element name, in document order.
QStringList elementy(const QString& tresc, const QString& nazwa)
{
    // Filled in the order the matches are found, so callers can compare whole lists, including
    // duplicates.
    QStringList wynik;
    // Matches an opening tag of exactly this name, optionally followed by a space and attributes,
    // then text without '<', then the matching closing tag. Self-closed elements such as
    // `<zbr36:P_F82/>` and elements with children are not matched. Because a space or '>' must
    // follow the name, "zb36:P_C1" never matches `<zb36:P_C11>`. Escaping keeps the qualified name
    // literal.
    const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(QRegularExpression::escape(nazwa)));
    // The matches do not overlap and run left to right. For example,
    // `<zb36:P_7>100000.00</zb36:P_7>` with the name "zb36:P_7" adds "100000.00".
    for (const auto& m : re.globalMatch(tresc))
        wynik << m.captured(1);
    return wynik;
}

// For each pairing of main form and attachment, this pins the exact start of the document and
// whether the person block comes straight after the header. The rows show the prefix changing with
// the main form: zb36 under PIT-36 but zb36x under PIT-36L and PIT-36S.
TEST(ZalacznikiDzialalnosciTest, header_prefix_and_person_block_follow_the_main_form)
{
    // glowny is the main form the attachment is added to and zalacznik is the attachment kind.
    // poczatek is the literal text the document must start with; some rows pin the whole header,
    // others only the root.
    struct Case {
        TDeklaracja glowny, zalacznik;
        const char* poczatek;
        bool podmiot; // the person block follows the header
    } cases[] = {
        {dPIT36, dPITB, "<zb36:Zalacznik_PIT_B><zb36:Naglowek><zb36:KodFormularza kodSystemowy=\"PIT/B (22)\" wersjaSchemy=\"1-0E\">PIT/B</zb36:KodFormularza><zb36:WariantFormularza>22</zb36:WariantFormularza></zb36:Naglowek>", true},
        {dPIT36L, dPITB, "<zb36x:Zalacznik_PIT_B><zb36x:Naglowek>", false},
        {dPIT36S, dPITB, "<zb36x:Zalacznik_PIT_B>", false},
        {dPIT36, dPITM, "<zm:Zalacznik_PIT_M><zm:Naglowek><zm:KodFormularza kodSystemowy=\"PIT/M (10)\" wersjaSchemy=\"1-0E\">PIT/M</zm:KodFormularza><zm:WariantFormularza>10</zm:WariantFormularza>", true},
        {dPIT36, dPITZ, "<z36:Zalacznik_PIT_Z><z36:Naglowek><z36:KodFormularza kodSystemowy=\"PIT/Z (11)\" wersjaSchemy=\"2-0E\">", true},
        {dPIT36S, dPITZ, "<z36s:Zalacznik_PIT_Z>", false},
        {dPIT36LS, dPITZ, "<z36lx:Zalacznik_PIT_Z>", false},
        {dPIT36, dPITBR, "<zbr36:Zalacznik_PIT_BR><zbr36:Naglowek><zbr36:KodFormularza kodSystemowy=\"PITBR (7)\" wersjaSchemy=\"1-0E\">PIT/BR</zbr36:KodFormularza>", true},
        {dPIT36LS, dPITBR, "<zbr36x:Zalacznik_PIT_BR>", false},
        {dPIT36, dPITDS, "<zds36:Zalacznik_PIT_DS><zds36:Naglowek><zds36:KodFormularza kodSystemowy=\"PIT/DS (6)\" wersjaSchemy=\"2-0E\">", true},
        {dPIT36L, dPITDS, "<zds36l:Zalacznik_PIT_DS>", false},
        {dPIT36, dPITSE, "<zse36:Zalacznik_PIT_SE><zse36:Naglowek><zse36:KodFormularza kodSystemowy=\"PIT/SE (4)\" wersjaSchemy=\"1-0E\">", true},
        {dPIT36S, dPITSE, "<zse36x:Zalacznik_PIT_SE>", false},
        {dPIT36, dPITIP, "<zip36:Zalacznik_PIT_IP><zip36:Naglowek><zip36:KodFormularza kodSystemowy=\"PIT/IP (5)\" wersjaSchemy=\"1-0E\">", true},
        {dPIT36L, dPITIP, "<zip36x:Zalacznik_PIT_IP>", false},
        {dPIT36, dPITPM, "<zpm36:Zalacznik_PIT_PM><zpm36:Naglowek><zpm36:KodFormularza kodSystemowy=\"PIT/PM (1)\" wersjaSchemy=\"5-0E\">", true},
        {dPIT36LS, dPITPM, "<zpm36x:Zalacznik_PIT_PM>", false},
        {dPIT36, dPITNZI, "<zzi36:Zalacznik_PIT_NZI><zzi36:Naglowek><zzi36:KodFormularza kodSystemowy=\"PITNZI (1)\" wersjaSchemy=\"5-0E\">PIT/NZI</zzi36:KodFormularza>", true},
        {dPIT36S, dPITNZI, "<zzi36x:Zalacznik_PIT_NZI>", false},
        {dPIT36, dPITMIT, "<zmt36:Zalacznik_PIT_MIT><zmt36:Naglowek><zmt36:KodFormularza kodSystemowy=\"PITMIT (2)\" wersjaSchemy=\"5-0E\">PIT/MIT</zmt36:KodFormularza>", true},
        {dPIT36L, dPITMIT, "<zmt36x:Zalacznik_PIT_MIT>", false},
        {dPIT36, dPITWOT, "<zwt:Zalacznik_PIT_WOT><zwt:Naglowek><zwt:KodFormularza kodSystemowy=\"PITWOT (1)\" wersjaSchemy=\"1-0E\">PIT/WOT</zwt:KodFormularza>", true},
        {dPIT36L, dPITWOT, "<zwt:Zalacznik_PIT_WOT>", true},
        {dPIT28, dPIT28B, "<z28b:Zalacznik_PIT-28_B><z28b:Naglowek><z28b:KodFormularza kodSystemowy=\"PIT28B (20)\" wersjaSchemy=\"1-0E\">PIT-28/B</z28b:KodFormularza><z28b:WariantFormularza>20</z28b:WariantFormularza></z28b:Naglowek><z28b:PozycjeSzczegolowe>", false},
        {dPIT28S, dPIT28B, "<z28b:Zalacznik_PIT-28_B>", false},
        {dPIT36S, dSSER, "<ssr:Zalacznik_SSE-R><ssr:Naglowek><ssr:KodFormularza kodSystemowy=\"SSE-R (5)\" wersjaSchemy=\"10-0E\">SSE-R</ssr:KodFormularza><ssr:WariantFormularza>5</ssr:WariantFormularza>", true},
    };
    // Each pair gets its own main report, so no attachment from an earlier row is gathered into a
    // later one.
    for (const Case& c : cases) {
        FakeReport g(c.glowny);
        // annex adds an attachment of the given kind under `g`, and `napisz` renders it through
        // the reference returned.
        FakeReport& z = g.annex(c.zalacznik);
        const QString tresc = napisz(z);
        // The prefix is the text between the leading '<' and the first colon. For example,
        // "<zb36x:Zalacznik_PIT_B>..." gives "zb36x". This works only because the text has no XML
        // declaration.
        const QString prefiks = tresc.mid(1, tresc.indexOf(':') - 1);
        // On failure the message names both forms by NazwyDeklaracji and prints the whole
        // document.
        EXPECT_TRUE(tresc.startsWith(QString::fromUtf8(c.poczatek))) << NazwyDeklaracji[c.glowny].data() << " "
                                                                     << NazwyDeklaracji[c.zalacznik].data() << "\n"
                                                                     << tresc.toStdString();
        // When podmiot is true, the closing Naglowek must be followed directly by Podmiot1 under
        // the same prefix; when false, that join must be absent. The PIT-28/B row shows the false
        // case, where PozycjeSzczegolowe follows the header directly.
        EXPECT_EQ(tresc.contains("</" + prefiks + ":Naglowek><" + prefiks + ":Podmiot1"), c.podmiot)
            << NazwyDeklaracji[c.glowny].data() << " " << NazwyDeklaracji[c.zalacznik].data();
    }
}

// NazwaPlikuXML is expected to come from the attachment's own year, first-name and surname cells.
// Each cell's name is built as rdzen + field + przyrostek.
TEST(ZalacznikiDzialalnosciTest, file_names_from_the_attachments_own_cells)
{
    // rodzaj is the attachment kind; its main form is picked below.
    struct Case {
        TDeklaracja rodzaj;
        // rdzen is the cell-name stem shared by the year and name cells of that attachment.
        const char* rdzen;
        // przyrostek is appended only to the name cells; it is empty for the attachments whose
        // name cells have no person suffix.
        const char* przyrostek;
        // nazwa is the exact file name expected.
        const char* nazwa;
    } cases[] = {
        {dPITB, "kom_pitB_", "_podatnik", "PIT_B_ZA_2025_JAN_KOWALSKI"},
        {dPITM, "kom_pitM_", "_podatnik", "PIT_M_ZA_2025_JAN_KOWALSKI"},
        {dPITZ, "kom_pitZ_", "_podatnik", "PIT_Z_ZA_2025_JAN_KOWALSKI"},
        {dPITBR, "kom_pitBR_", "_podatnik", "PIT_BR_ZA_2025_JAN_KOWALSKI"},
        {dPITDS, "kom_pitDS_", "_podatnik", "PIT_DS_ZA_2025_JAN_KOWALSKI"},
        {dPITSE, "kom_pitSE_", "", "PIT_SE_ZA_2025_JAN_KOWALSKI"},
        {dPITIP, "kom_pitIP_", "", "PIT_IP_ZA_2025_JAN_KOWALSKI"},
        {dPITPM, "kom_pitPM_", "", "PIT_PM_ZA_2025_JAN_KOWALSKI"},
        {dPITNZI, "kom_pitNZI_", "", "PIT_NZI_ZA_2025_JAN_KOWALSKI"},
        {dPITMIT, "kom_pitMIT_", "_podatnik", "PIT_MIT_ZA_2025_JAN_KOWALSKI"},
        {dPITWOT, "kom_pitWOT_", "", "PIT_WOT_ZA_2025_JAN_KOWALSKI"},
        {dPIT28B, "kom_pit28B_", "_podatnik", "PIT_28B_ZA_2025_JAN_KOWALSKI"},
        {dSSER, "kom_pitSSER_", "_podatnik", "PIT_SSE_R"},
    };
    for (const Case& c : cases) {
        // PIT-28/B goes under a PIT-28; every other kind in the table goes under a PIT-36.
        FakeReport g(c.rodzaj == dPIT28B ? dPIT28 : dPIT36);
        const QString r = QLatin1String(c.rdzen);
        // For example, rdzen "kom_pitB_" with suffix "_podatnik" sets "kom_pitB_rok",
        // "kom_pitB_imie_podatnik" and "kom_pitB_nazwisko_podatnik".
        FakeReport& z = g.annex(c.rodzaj).set(r + "rok", 2025).set(r + "imie" + c.przyrostek, "JAN")
                            .set(r + "nazwisko" + c.przyrostek, "KOWALSKI");
        // A fresh writer is built for the name alone, without generating XML first. The SSE-R row
        // expects a name carrying neither the year nor the person, even though those cells are
        // set.
        EXPECT_EQ(KlasaEDeklaracji(c.rodzaj)(&z, nullptr)->NazwaPlikuXML(), QLatin1String(c.nazwa));
    }
}

} // namespace

namespace {

// --- PIT/B, PIT/M, PIT/Z --------------------------------------------------

struct Przypadek {
    // Printed with every failing substring, to tell the cases of one table apart.
    const char* nazwa;
    // Applied after the attachment is filled, so it overrides values set by the fixture helper.
    std::function<void(FakeReport&)> zmien;
    // Substrings that must each appear somewhere in the document.
    QStringList sa;
    // Substrings that must not appear anywhere; this is how dropped positions and rows are
    // checked.
    QStringList brak;
};

// Each case on a fresh attachment made by `wypelnij` under a PIT-36.
void sprawdz(const std::function<FakeReport&(FakeReport&)>& wypelnij, const std::vector<Przypadek>& cases,
             TDeklaracja glowny = dPIT36)
{
    // Cases run in table order and share nothing except the fill function.
    for (const Przypadek& c : cases) {
        // A new main report per case keeps one case's changes from reaching the next; glowny lets
        // a table run under PIT-36S or PIT-36L instead.
        FakeReport g(glowny);
        // The fill helper both adds the attachment and returns it, so the change and the rendering
        // act on the same copy.
        FakeReport& z = wypelnij(g);
        c.zmien(z);
        // Each substring check below runs against the whole text, and a failure prints the case
        // name, the substring and the full document.
        const QString tresc = napisz(z);
        for (const QString& s : c.sa)
            EXPECT_TRUE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString() << "\n" << tresc.toStdString();
        for (const QString& s : c.brak)
            EXPECT_FALSE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString() << "\n" << tresc.toStdString();
    }
}

// These adapters fix the fixture helpers' default person and copy, turning them into the
// one-argument shape that `sprawdz` takes.
const auto PitB = [](FakeReport& g) -> FakeReport& { return pitB(g); };
const auto PitM = [](FakeReport& g) -> FakeReport& { return pitM(g); };
const auto PitZ = [](FakeReport& g) -> FakeReport& { return pitZ(g); };
// The change for cases that check the fixture's data as it stands.
const auto bez = [](FakeReport&) {};

// PIT/B under PIT-36 (prefix zb36): partnership rows, the own-business row, and the totals and
// summary.
TEST(ZalacznikiDzialalnosciTest, pitb_positions)
{
    // Stem of the PIT/B cells that the cases override.
    const QString R = QStringLiteral("kom_pitB_");
    // Amounts are written with two decimals and the share with six: 50 becomes "50.000000" and
    // 33.333333 is kept as shown. A partnership's tax number appears without dashes.
    sprawdz(PitB, {
        {"a share of 50 with six decimals, the partnership's number without dashes", bez,
         {"<zb36:P_C typ=\"G\"><zb36:P_C11>Kowalski i Wspólnicy sp.j.</zb36:P_C11><zb36:P_C12>50.000000</zb36:P_C12>"
          "<zb36:P_C13>5260250274</zb36:P_C13><zb36:P_C14>200000.00</zb36:P_C14>",
          "<zb36:P_C17>60000.00</zb36:P_C17><zb36:P_C18>80000.00</zb36:P_C18><zb36:P_C19>40000.00</zb36:P_C19></zb36:P_C>",
          "<zb36:Podmiot1><etd:NIP>1234563218</etd:NIP><etd:ImiePierwsze>JAN</etd:ImiePierwsze>"},
         {}},
        {"a partnership at a loss writes its loss, and without a number no P_C13", bez,
         {"<zb36:P_C12>33.333333</zb36:P_C12><zb36:P_C14>30000.00</zb36:P_C14>",
          "<zb36:P_C17>20000.00</zb36:P_C17><zb36:P_C20>30000.00</zb36:P_C20><zb36:P_C21>10000.00</zb36:P_C21></zb36:P_C>"},
         {}},
        {"own business: a loss writes P_10 and not P_9",
         [&](FakeReport& z) { z.set(R + "dzial_1_strata", 5000.0).set(R + "dzial_1_dochod", 60000.0); },
         {"<zb36:P_8>40000.00</zb36:P_8><zb36:P_10>5000.00</zb36:P_10><zb36:P_C "}, {"<zb36:P_9>"}},
        {"own business of zeros still written", [&](FakeReport& z) {
             // All three own-business cells are set to zero, and the expected text still contains
             // P_7, P_8 and P_9 as "0.00", so zeros are written rather than dropped.
             for (const char* k : {"dzial_1_przychod", "dzial_1_koszt", "dzial_1_dochod"})
                 z.set(R + k, 0.0);
         },
         {"<zb36:PozycjeSzczegolowe><zb36:P_7>0.00</zb36:P_7><zb36:P_8>0.00</zb36:P_8><zb36:P_9>0.00</zb36:P_9>"}, {}},
        {"totals and the summary in the form's order", bez,
         {"<zb36:P_22>210000.00</zb36:P_22><zb36:P_23>120000.00</zb36:P_23><zb36:P_24>90000.00</zb36:P_24>"
          "<zb36:P_26>1000.00</zb36:P_26><zb36:P_27>0.00</zb36:P_27><zb36:P_29>89000.00</zb36:P_29>"
          "<zb36:P_30>210000.00</zb36:P_30><zb36:P_34>5000.00</zb36:P_34><zb36:P_36>2000.00</zb36:P_36>"
          "<zb36:P_31>120000.00</zb36:P_31><zb36:P_35>1000.00</zb36:P_35><zb36:P_37>500.00</zb36:P_37>"
          "<zb36:P_38>300.00</zb36:P_38><zb36:P_32>90000.00</zb36:P_32>"
          "<zb36:P_39>Działalność zawieszona od 1 lipca do 30 września 2025.</zb36:P_39>"},
         {}},
        {"losses and an income to add in place of incomes",
         [&](FakeReport& z) {
             // Setting the loss, the income to add and the total loss makes P_25, P_28 and P_33
             // appear and removes P_24, P_27 and P_32.
             z.set(R + "strata", 7.0).set(R + "dochod_podlegajacy_doliczeniu", 8.0).set(R + "strata_razem", 9.0);
         },
         {"<zb36:P_23>120000.00</zb36:P_23><zb36:P_25>7.00</zb36:P_25><zb36:P_26>1000.00</zb36:P_26><zb36:P_28>8.00</zb36:P_28>",
          "<zb36:P_38>300.00</zb36:P_38><zb36:P_33>9.00</zb36:P_33>"},
         {"<zb36:P_24>", "<zb36:P_27>", "<zb36:P_32>"}},
        {"a partnership without a name is skipped, a suspension of blanks is not written",
         [&](FakeReport& z) { z.set(R + "spolka_1_nazwa", "").set(R + "zawieszenie", "  \r\n "); },
         {"<zb36:P_C11>Nowak Bracia s.c.</zb36:P_C11>"}, {"Kowalski i Wspólnicy", "<zb36:P_39>"}},
    });
}

// The taxpayer's document gathers partnership rows from every taxpayer copy, in list order; the
// spouse's gathers from the spouse's copies. Single values come only from the copy being written.
TEST(ZalacznikiDzialalnosciTest, pitb_gathers_the_partnerships_of_a_persons_copies_in_list_order)
{
    // One PIT-36 holds all five PIT/B attachments, so the writer can see every copy.
    FakeReport g(dPIT36);
    // With no person or copy given, the first attachment added is annexes()[0], the one rendered
    // as the taxpayer's.
    pitB(g);
    // The spouse's first attachment becomes annexes()[1].
    pitB(g, tpMalzonek);
    pitB(g, tpPodatnik, 1);
    pitB(g, tpMalzonek, 1);
    // A third taxpayer copy, to check the order across more than two copies.
    pitB(g, tpPodatnik, 2);
    const QString podatnika = napisz(*g.annexes()[0]);
    // The expected list is the two partnerships of the first copy, then one from each later copy,
    // in the order the copies were added. The spouse's copies contribute nothing here.
    EXPECT_EQ(elementy(podatnika, "zb36:P_C11"),
              (QStringList{"Kowalski i Wspólnicy sp.j.", "Nowak Bracia s.c.", "Spółka 1 sp.j.", "Spółka 2 sp.j."}));
    // The spouse's copy 0 is written with its own copy 1 gathered in, and none of the taxpayer's
    // three copies.
    const QString malzonka = napisz(*g.annexes()[1]);
    // Three names: the two of the spouse's first copy plus the one from the spouse's copy 1.
    EXPECT_EQ(elementy(malzonka, "zb36:P_C11"), (QStringList{"Kowalski i Wspólnicy sp.j.", "Nowak Bracia s.c.", "Spółka 1 sp.j."}));
    // The person block carries the spouse's tax number and first name, not the taxpayer's.
    EXPECT_TRUE(malzonka.contains("<etd:NIP>9876543210</etd:NIP><etd:ImiePierwsze>ANNA</etd:ImiePierwsze>"));
    // Single values come from the copy written.
    EXPECT_EQ(elementy(podatnika, "zb36:P_7"), QStringList{"100000.00"});
}

// PIT/M under PIT-36 (prefix zm): the person is identified by PESEL, and whole-unit advances sit
// beside two-decimal amounts.
TEST(ZalacznikiDzialalnosciTest, pitm_positions)
{
    // Stem of the PIT/M cells that the cases override.
    const QString R = QStringLiteral("kom_pitM_");
    // The advances are written as whole numbers (P_10, P_19, P_24, P_29, P_33, P_35). By the case
    // name, 123.60 is written as 124, while the total advance P_37 keeps ".00".
    sprawdz(PitM, {
        {"the person by PESEL; an advance of 123.60 is 124, the total advance keeps two decimals", bez,
         {"<zm:Podmiot1><etd:PESEL>80051712345</etd:PESEL><etd:ImiePierwsze>JAN</etd:ImiePierwsze>",
          "<zm:PozycjeSzczegolowe><zm:P_6>5000.00</zm:P_6><zm:P_7>2500.00</zm:P_7><zm:P_8>2500.00</zm:P_8>"
          "<zm:P_9>0.00</zm:P_9><zm:P_10>124</zm:P_10><zm:P_11>",
          "<zm:P_37>274.00</zm:P_37>"},
         {}},
        {"P_34 stands before P_33; the halves and advances as the form has them", bez,
         {"<zm:P_30>4000.00</zm:P_30><zm:P_31>1000.00</zm:P_31><zm:P_32>3000.00</zm:P_32><zm:P_34>1500.00</zm:P_34>"
          "<zm:P_33>300</zm:P_33><zm:P_35>150</zm:P_35><zm:P_36>5000.00</zm:P_36>"},
         {}},
        {"a negative income drops the property-rights row of B.1 only",
         [&](FakeReport& z) { z.set(R + "prawa_dochod", -1.0); },
         {"<zm:PozycjeSzczegolowe><zm:P_11>1000.00</zm:P_11>", "<zm:P_19>124</zm:P_19><zm:P_20>"}, {"<zm:P_6>", "<zm:P_10>"}},
        {"a negative advance drops the other row of B.2", [&](FakeReport& z) { z.set(R + "inne_zaliczka_2", -1.0); },
         {"<zm:P_24>300</zm:P_24><zm:P_30>"}, {"<zm:P_25>", "<zm:P_29>"}},
        {"a row of zeros is written with zeros", bez,
         {"<zm:P_25>0.00</zm:P_25><zm:P_26>0.00</zm:P_26><zm:P_27>0.00</zm:P_27><zm:P_28>0.00</zm:P_28><zm:P_29>0</zm:P_29>"},
         {}},
    });
}

// PIT/Z under each main form: three tables run under PIT-36, PIT-36S and PIT-36L, each with its
// own prefix and set of parts.
TEST(ZalacznikiDzialalnosciTest, pitz_positions_by_main_form)
{
    // Stem of the PIT/Z cells that the cases override.
    const QString R = QStringLiteral("kom_pitZ_");
    // Under PIT-36 the prefix is z36 and the person block is written. P_20 (the income to add)
    // stands before P_21, and P_19 is absent while that income is set.
    sprawdz(PitZ, {
        {"part B and C under PIT-36, the income to add before P_21", bez,
         {"<z36:Podmiot1><etd:NIP>1234563218</etd:NIP>",
          "<z36:PozycjeSzczegolowe><z36:P_6>100000.00</z36:P_6><z36:P_7>40000.00</z36:P_7><z36:P_8>60000.00</z36:P_8><z36:P_9>0.00</z36:P_9><z36:P_10>",
          "<z36:P_18>0.00</z36:P_18><z36:P_20>500.00</z36:P_20><z36:P_21>500.00</z36:P_21><z36:P_22>",
          "<z36:P_30>0.00</z36:P_30><z36:P_31>2021</z36:P_31><z36:P_32>20000.00</z36:P_32><z36:P_33>0.00</z36:P_33>"
          "<z36:P_34>500.00</z36:P_34><z36:P_35>40500.00</z36:P_35><z36:P_36>100000.00</z36:P_36>"},
         {"<z36:P_19>"}},
        {"no income to add writes the loss after reduction, zero included",
         [&](FakeReport& z) { z.set(R + "dochod_podlegajacy_doliczeniu", 0.0); },
         {"<z36:P_18>0.00</z36:P_18><z36:P_19>0.00</z36:P_19><z36:P_21>"}, {"<z36:P_20>"}},
        {"a year of 0 drops the exemption's year and amount",
         [&](FakeReport& z) { z.set(R + "rok_zwolnienia_art44_ust7a", 0); },
         {"<z36:P_30>0.00</z36:P_30><z36:P_33>"}, {"<z36:P_31>", "<z36:P_32>"}},
        {"a negative cell of B.1 drops its four positions and nothing else",
         [&](FakeReport& z) { z.set(R + "strata_b1", -0.01); },
         {"<z36:PozycjeSzczegolowe><z36:P_10>70000.00</z36:P_10>"}, {"<z36:P_6>", "<z36:P_9>"}},
    });
    // Under PIT-36S the prefix is z36s, parts B and C are both written, and there is no Podmiot1.
    sprawdz(PitZ, {{"part B and C under PIT-36S, without the person", bez,
                    {"<z36s:PozycjeSzczegolowe><z36s:P_6>100000.00</z36s:P_6>", "<z36s:P_27>"}, {"Podmiot1"}}},
            dPIT36S);
    // Under PIT-36L only part C is written: P_27 follows the header directly, and P_26, P_6 and
    // the person block are all absent.
    sprawdz(PitZ, {{"part C only under PIT-36L", bez,
                    {"</z36lx:Naglowek><z36lx:PozycjeSzczegolowe><z36lx:P_27>100000.00</z36lx:P_27>"},
                    {"<z36lx:P_26>", "<z36lx:P_6>", "Podmiot1"}}},
            dPIT36L);
}

// Exact equality pins every position and its order, including the absent P_19 and the missing
// person block, for the variant that the schema test skips.
TEST(ZalacznikiDzialalnosciTest, pitz_under_the_estate_return_is_pinned_byte_for_byte)
{
    // The schema of this variant is not at hand.
    FakeReport g(dPIT36S);
    // pitZ returns the attachment it added, so it can be rendered without going through annexes().
    const QString tresc = napisz(pitZ(g));
    EXPECT_EQ(tresc,
              "<z36s:Zalacznik_PIT_Z><z36s:Naglowek><z36s:KodFormularza kodSystemowy=\"PIT/Z (11)\" wersjaSchemy=\"2-0E\">"
              "PIT/Z</z36s:KodFormularza><z36s:WariantFormularza>11</z36s:WariantFormularza></z36s:Naglowek>"
              "<z36s:PozycjeSzczegolowe><z36s:P_6>100000.00</z36s:P_6><z36s:P_7>40000.00</z36s:P_7>"
              "<z36s:P_8>60000.00</z36s:P_8><z36s:P_9>0.00</z36s:P_9><z36s:P_10>70000.00</z36s:P_10>"
              "<z36s:P_11>30000.00</z36s:P_11><z36s:P_12>40000.00</z36s:P_12><z36s:P_13>0.00</z36s:P_13>"
              "<z36s:P_14>30000.00</z36s:P_14><z36s:P_15>10000.00</z36s:P_15><z36s:P_16>20000.00</z36s:P_16>"
              "<z36s:P_17>0.00</z36s:P_17><z36s:P_18>0.00</z36s:P_18><z36s:P_20>500.00</z36s:P_20>"
              "<z36s:P_21>500.00</z36s:P_21><z36s:P_22>100000.00</z36s:P_22><z36s:P_23>40000.00</z36s:P_23>"
              "<z36s:P_24>60000.00</z36s:P_24><z36s:P_25>20000.00</z36s:P_25><z36s:P_26>0.00</z36s:P_26>"
              "<z36s:P_27>100000.00</z36s:P_27><z36s:P_28>40000.00</z36s:P_28><z36s:P_29>60000.00</z36s:P_29>"
              "<z36s:P_30>0.00</z36s:P_30><z36s:P_31>2021</z36s:P_31><z36s:P_32>20000.00</z36s:P_32>"
              "<z36s:P_33>0.00</z36s:P_33><z36s:P_34>500.00</z36s:P_34><z36s:P_35>40500.00</z36s:P_35>"
              "<z36s:P_36>100000.00</z36s:P_36><z36s:P_37>40000.00</z36s:P_37><z36s:P_38>60000.00</z36s:P_38>"
              "<z36s:P_39>0.00</z36s:P_39></z36s:PozycjeSzczegolowe></z36s:Zalacznik_PIT_Z>");
}

} // namespace

namespace {

// --- PIT/BR, PIT/DS, PIT/SE -------------------------------------------------

const auto PitBR = [](FakeReport& g) -> FakeReport& { return pitBR(g); };
// Same adapter pattern as above, for the helpers that fill PIT/DS.
const auto PitDS = [](FakeReport& g) -> FakeReport& { return pitDS(g); };
// Same adapter pattern, for the helpers that fill PIT/SE.
const auto PitSE = [](FakeReport& g) -> FakeReport& { return pitSE(g); };

// The tests that look up the country dictionary or store a return.
class ZalacznikiZBazaTest : public EdekTest {};

// PIT/BR needs the fixture with a database, because unit countries are looked up in the country
// dictionary.
TEST_F(ZalacznikiZBazaTest, pitbr_positions)
{
    // Stem of the PIT/BR cells that the cases override.
    const QString R = QStringLiteral("kom_pitBR_");
    // Yes/no positions are written as 1 or 2, dates as ISO text, and the unit rows as P_F groups.
    sprawdz(PitBR, {
        {"status with its dates, micro, costs in pairs, zeros written", bez,
         {"<zbr36:PozycjeSzczegolowe><zbr36:P_9>1</zbr36:P_9><zbr36:P_10>2025-01-01</zbr36:P_10>"
          "<zbr36:P_11>2025-12-31</zbr36:P_11><zbr36:P_12>1</zbr36:P_12><zbr36:P_13>10000.00</zbr36:P_13>"
          "<zbr36:P_14>5000.00</zbr36:P_14><zbr36:P_15>0.00</zbr36:P_15>",
          "<zbr36:P_29>0.00</zbr36:P_29><zbr36:P_30>700.00</zbr36:P_30><zbr36:P_31>10000.00</zbr36:P_31>"
          "<zbr36:P_32>5700.00</zbr36:P_32><zbr36:P_33>0.00</zbr36:P_33>"},
         {}},
        {"years of costs not deducted: a year of 0 drops its row, the others keep their numbers", bez,
         {"<zbr36:P_39>0.00</zbr36:P_39><zbr36:P_40>2022</zbr36:P_40><zbr36:P_41>3000.00</zbr36:P_41>"
          "<zbr36:P_44>2023</zbr36:P_44><zbr36:P_45>400.00</zbr36:P_45><zbr36:P_52>2024</zbr36:P_52>"
          "<zbr36:P_53>1000.00</zbr36:P_53><zbr36:P_64>20100.00</zbr36:P_64>"},
         {"<zbr36:P_42>", "<zbr36:P_54>"}},
        {"the partnership and the kinds of research", bez,
         {"<zbr36:P_71>0.00</zbr36:P_71><zbr36:P_72>Badania i Rozwój sp.j.</zbr36:P_72><zbr36:P_73>5260250274</zbr36:P_73>"
          "<zbr36:P_74>1</zbr36:P_74><zbr36:P_75>800.00</zbr36:P_75>",
          "<zbr36:P_78>0.00</zbr36:P_78><zbr36:P_79>1</zbr36:P_79><zbr36:P_80>2</zbr36:P_80>"
          "<zbr36:P_81_1>1</zbr36:P_81_1><zbr36:P_81_2>1</zbr36:P_81_2><zbr36:P_F typ=\"G\">"},
         {}},
        {"no status: P_9 is 2 without dates; no partnership number: no partnership; no basic research: no kinds",
         [&](FakeReport& z) {
             // Besides the stem cells, this changes row 1 cells named with the lowercase stem
             // "kom_pitbr_" plus a row number. The expected text shows P_9 and P_12 becoming 2,
             // and P_79 and P_80 both 2.
             z.set(R + "status_art17_tak", false).set(R + "nip_spolki", "").set("kom_pitbr_badania_naukowe_1", false)
                 .set("kom_pitbr_micro_1", false);
         },
         {"<zbr36:P_9>2</zbr36:P_9><zbr36:P_12>2</zbr36:P_12>", "<zbr36:P_71>0.00</zbr36:P_71><zbr36:P_79>2</zbr36:P_79><zbr36:P_80>2</zbr36:P_80><zbr36:P_F "},
         {"<zbr36:P_10>", "<zbr36:P_11>", "<zbr36:P_72>", "<zbr36:P_78>", "<zbr36:P_81_1>"}},
        {"a unit: the country's code, its address as far as filled, the town always", bez,
         {"<zbr36:P_F82>Politechnika 1</zbr36:P_F82><zbr36:P_F83A>PL</zbr36:P_F83A><zbr36:P_F84>MAZOWIECKIE</zbr36:P_F84>"
          "<zbr36:P_F85>WARSZAWA</zbr36:P_F85><zbr36:P_F86>WARSZAWA</zbr36:P_F86><zbr36:P_F87>PL. POLITECHNIKI</zbr36:P_F87>"
          "<zbr36:P_F88>1</zbr36:P_F88><zbr36:P_F89>2</zbr36:P_F89><zbr36:P_F90>WARSZAWA</zbr36:P_F90>"
          "<zbr36:P_F91>00-661</zbr36:P_F91></zbr36:P_F>",
          "<zbr36:P_F typ=\"G\"><zbr36:P_F82>Universität 1</zbr36:P_F82><zbr36:P_F83A>DE</zbr36:P_F83A>"
          "<zbr36:P_F90>BERLIN</zbr36:P_F90></zbr36:P_F>"},
         {}},
        {"a country not in the dictionary gives an empty code; an empty town is still written; a name of blanks counts",
         [&](FakeReport& z) {
             // Row 3 gets a country name the dictionary lacks and an empty town; row 2 gets a name
             // of one blank. The expected groups show empty elements, not missing ones, and P_F82
             // and P_F90 present for both rows.
             z.set("kom_pitbr_kraj_jn_3", "Atlantyda").set("kom_pitbr_miasto_jn_3", "").set("kom_pitbr_nazwa_jn_2", " ");
         },
         {"<zbr36:P_F82/><zbr36:P_F83A/><zbr36:P_F90/></zbr36:P_F>",
          "<zbr36:P_F82>Universität 1</zbr36:P_F82><zbr36:P_F83A/><zbr36:P_F90/></zbr36:P_F>"},
         {}},
    });
}

// PIT/DS under PIT-36 (prefix zds36): rows of branches run alone (P_B), then branches run jointly
// (P_C), then the totals.
TEST(ZalacznikiDzialalnosciTest, pitds_positions)
{
    // Stem of the PIT/DS cells that the cases override.
    const QString R = QStringLiteral("kom_pitDS_");
    // P_27 (income) and P_28 (loss) exclude each other. Equal revenue and costs still count as
    // income, and 90000.01 of costs against 90000 of revenue writes the loss of 0.01.
    sprawdz(PitDS, {
        {"a branch run alone, then one run jointly, then the totals", bez,
         {"<zds36:PozycjeSzczegolowe><zds36:P_B typ=\"G\"><zds36:P_B7>Nowa Wieś 5</zds36:P_B7>"
          "<zds36:P_B8>Uprawy w szklarniach</zds36:P_B8><zds36:P_B9>01</zds36:P_B9><zds36:P_B10>1200</zds36:P_B10>"
          "<zds36:P_B11>50000.00</zds36:P_B11><zds36:P_B12>20000.00</zds36:P_B12><zds36:P_B13>30000.00</zds36:P_B13></zds36:P_B>"
          "<zds36:P_C typ=\"G\"><zds36:P_C14>Stara Wieś 1</zds36:P_C14>",
          "<zds36:P_C24>20000.00</zds36:P_C24></zds36:P_C><zds36:P_25>90000.00</zds36:P_25><zds36:P_26>40000.00</zds36:P_26>"
          "<zds36:P_27>50000.00</zds36:P_27></zds36:PozycjeSzczegolowe>"},
         {"<zds36:P_28>"}},
        {"revenue equal to costs writes the income", [&](FakeReport& z) { z.set(R + "koszt_lacznie", 90000.0); },
         {"<zds36:P_26>90000.00</zds36:P_26><zds36:P_27>50000.00</zds36:P_27>"}, {"<zds36:P_28>"}},
        {"costs above revenue write the loss",
         [&](FakeReport& z) { z.set(R + "koszt_lacznie", 90000.01).set(R + "strata_lacznie", 0.01); },
         {"<zds36:P_26>90000.01</zds36:P_26><zds36:P_28>0.01</zds36:P_28>"}, {"<zds36:P_27>"}},
        {"an empty address skips the row, one of blanks counts",
         [&](FakeReport& z) { z.set(R + "adres_dspr_sam_1", "").set(R + "adres_dspr_spo_2", "  "); },
         {"<zds36:PozycjeSzczegolowe><zds36:P_C typ=\"G\">", "<zds36:P_C typ=\"G\"><zds36:P_C14>  </zds36:P_C14>"},
         {"<zds36:P_B "}},
    });
}

// Needs the database fixture because utworzNaUkladzie stores a whole return. It checks that rows
// from a person's copies are gathered alone-first, and that the built-in layout writes sizes as
// shown.
TEST_F(ZalacznikiZBazaTest, pitds_gathers_branches_alone_before_joint_ones_and_writes_the_size_as_the_form_shows_it)
{
    // The first copy gets a second branch run alone, so copy 0 contributes two P_B rows.
    FakeReport g(dPIT36);
    pitDS(g).set("kom_pitDS_adres_dspr_sam_2", "Nowa Wieś 2");
    pitDS(g, tpMalzonek);
    pitDS(g, tpPodatnik, 1);
    // annexes()[0] is the taxpayer's first copy, which gathers the taxpayer's copy 1 but not the
    // spouse's.
    const QString tresc = napisz(*g.annexes()[0]);
    // Copy 0's two branches come first, in row order, then copy 1's.
    EXPECT_EQ(elementy(tresc, "zds36:P_B7"), (QStringList{"Nowa Wieś 5", "Nowa Wieś 2", "Nowa Wieś 6"}));
    // Both copies' joint branch has the same address and both rows are kept, so equal rows are not
    // merged.
    EXPECT_EQ(elementy(tresc, "zds36:P_C14"), (QStringList{"Stara Wieś 1", "Stara Wieś 1"}));
    // Every alone row comes before the first joint row, even though the copies are interleaved.
    EXPECT_LT(tresc.lastIndexOf("<zds36:P_B "), tresc.indexOf("<zds36:P_C "));

    // On the built-in layout the size is the cell's shown text.
    FakeReport f(dPIT36);
    // One fractional size is set on each kind of branch.
    pitDS(f).set("kom_pitDS_rozmiar_dspr_sam_1", 12.6).set("kom_pitDS_rozmiar_dspr_spo_1", 1234.4);
    // utworzNaUkladzie renders the return through the built-in layout. The sizes come out as the
    // cells show them: 12.6 becomes "13" and 1234.4 becomes "1234".
    const QString zapisana = utworzNaUkladzie(f);
    EXPECT_EQ(elementy(zapisana, "zds36:P_B10"), QStringList{"13"});
    EXPECT_EQ(elementy(zapisana, "zds36:P_C17"), QStringList{"1234"});
}

// PIT/SE under PIT-36 (prefix zse36): permit rows (P_B), rows of aid (P_D), revoked decisions
// (P_E), and the research costs.
TEST(ZalacznikiDzialalnosciTest, pitse_positions)
{
    // Stem of the PIT/SE cells that the cases override.
    const QString R = QStringLiteral("kom_pitSE_");
    // The row groups use typ="G" and sit between the section totals P_21, P_36 and P_41.
    sprawdz(PitSE, {
        {"a permit, the income, the income per permit, a revoked decision, the research costs", bez,
         {"<zse36:Podmiot1><etd:NIP>1234563218</etd:NIP>",
          "<zse36:PozycjeSzczegolowe><zse36:P_B typ=\"G\"><zse36:P_B7>ZEZW/1/2019</zse36:P_B7><zse36:P_B8>2023-03-01</zse36:P_B8>"
          "<zse36:P_B9>2023-04-01</zse36:P_B9><zse36:P_B10>Strefa sp.j.</zse36:P_B10><zse36:P_B11>5260250274</zse36:P_B11>"
          "<zse36:P_B12>50.00</zse36:P_B12><zse36:P_B13>100000.00</zse36:P_B13>",
          "<zse36:P_B20>0.00</zse36:P_B20></zse36:P_B><zse36:P_21>50000.00</zse36:P_21>",
          "<zse36:P_30>0.00</zse36:P_30><zse36:P_D typ=\"G\"><zse36:P_D31>ZEZW/1/2019</zse36:P_D31>"
          "<zse36:P_D32>2023-03-01</zse36:P_D32><zse36:P_D33>20000.00</zse36:P_D33><zse36:P_D34>Strefa sp.j.</zse36:P_D34>"
          "<zse36:P_D35>5260250274</zse36:P_D35></zse36:P_D><zse36:P_36>20000.00</zse36:P_36>"
          "<zse36:P_E typ=\"G\"><zse36:P_E37>DEC/1/2024</zse36:P_E37><zse36:P_E38>2024-06-01</zse36:P_E38>"
          "<zse36:P_E39>500.00</zse36:P_E39><zse36:P_E40>100.00</zse36:P_E40></zse36:P_E><zse36:P_41>500.00</zse36:P_41>"
          "<zse36:P_42>2000.00</zse36:P_42><zse36:P_43>ZEZW/1/2019</zse36:P_43></zse36:PozycjeSzczegolowe>"},
         {}},
        {"no rows: the amounts alone; no company name: the permit's income without it",
         [&](FakeReport& z) {
             // Clears the first permit number, the first revoked decision and the aid's company
             // name, and empties the qualified-costs permit. The expected text keeps the section
             // totals but loses the P_B and P_E groups, P_D34 and P_42.
             z.set(R + "decyzja_numer_1", "").set(R + "cofniete_nr_decyzji_1", "").set(R + "pomoc_nazwisko_1", "")
                 .set(R + "koszty_kwalifikowane_zezwolenie", "");
         },
         {"<zse36:PozycjeSzczegolowe><zse36:P_21>50000.00</zse36:P_21>",
          "<zse36:P_D33>20000.00</zse36:P_D33></zse36:P_D><zse36:P_36>20000.00</zse36:P_36><zse36:P_41>500.00</zse36:P_41>"
          "</zse36:PozycjeSzczegolowe>"},
         {"<zse36:P_B ", "<zse36:P_E ", "<zse36:P_D34>", "<zse36:P_42>"}},
        {"a number of blanks counts as a row", [&](FakeReport& z) { z.set(R + "decyzja_numer_2", " "); },
         {"<zse36:P_B typ=\"G\"><zse36:P_B7/><zse36:P_B8>1899-12-30</zse36:P_B8>"}, {}},
    });
}

// Rows come from all of a person's copies, single values come from copy 0, and the unpaid total
// P_41 comes from the person's last copy.
TEST(ZalacznikiDzialalnosciTest, pitse_gathers_the_rows_of_a_persons_copies_and_the_unpaid_total_of_the_last)
{
    FakeReport g(dPIT36);
    // Copy 0's income is set to 1.0, to tell it apart from copy 1's 2.0.
    pitSE(g).set("kom_pitSE_zezwolenia_przychody", 1.0);
    pitSE(g, tpMalzonek);
    // The taxpayer's copy 1, with a different income that must not appear in P_21.
    pitSE(g, tpPodatnik, 1).set("kom_pitSE_zezwolenia_przychody", 2.0);
    // The spouse's copy 1 carries a total of 7.0, which is expected only in the spouse's document.
    pitSE(g, tpMalzonek, 1).set("kom_pitSE_cofniete_podatek_razem", 7.0);
    const QString tresc = napisz(*g.annexes()[0]);
    // The first copy's permit, then the second copy's, so the permit numbers differ by copy.
    EXPECT_EQ(elementy(tresc, "zse36:P_B7"), (QStringList{"ZEZW/1/2019", "ZEZW/2/2019"}));
    EXPECT_EQ(elementy(tresc, "zse36:P_E37"), (QStringList{"DEC/1/2024", "DEC/2/2024"}));
    // "1.00" comes from copy 0, not 2.0 from copy 1.
    EXPECT_EQ(elementy(tresc, "zse36:P_21"), QStringList{"1.00"}) << "single values from copy 0";
    // 1000.00 is the fixture's total, taken from the taxpayer's last copy (copy 1).
    EXPECT_EQ(elementy(tresc, "zse36:P_41"), QStringList{"1000.00"}) << "the total of the person's last copy";
    // The spouse's first copy writes the 7.00 set on the spouse's last copy.
    EXPECT_EQ(elementy(napisz(*g.annexes()[1]), "zse36:P_41"), QStringList{"7.00"});
}

// --- PIT/IP, PIT/PM, PIT/NZI, PIT/MIT, PIT/WOT ----------------------------------

const auto PitIP = [](FakeReport& g) -> FakeReport& { return pitIP(g); };
// Same adapter pattern, for the helpers that fill PIT/PM.
const auto PitPM = [](FakeReport& g) -> FakeReport& { return pitPM(g); };
// Same adapter pattern, for the helpers that fill PIT/NZI.
const auto PitNZI = [](FakeReport& g) -> FakeReport& { return pitNZI(g); };
// Same adapter pattern, for the helpers that fill PIT/MIT.
const auto PitMIT = [](FakeReport& g) -> FakeReport& { return pitMIT(g); };
// Same adapter pattern, for the helpers that fill PIT/WOT.
const auto PitWOT = [](FakeReport& g) -> FakeReport& { return pitWOT(g); };

// PIT/IP under PIT-36 (prefix zip36): counts of rights, the qualified income, and section D for
// the year with the 20% rate.
TEST(ZalacznikiDzialalnosciTest, pitip_positions)
{
    // Stem of the PIT/IP cells that the cases override.
    const QString R = QStringLiteral("kom_pitIP_");
    // P_28 (income to add) and P_27 (loss after addition) exclude each other. A year of 0 or a
    // negative amount for the year drops P_25 to P_28 together.
    sprawdz(PitIP, {
        {"rights in whole units, the qualified income, the 20% year with the income to add", bez,
         {"<zip36:PozycjeSzczegolowe><zip36:P_6>3</zip36:P_6><zip36:P_7>0</zip36:P_7>",
          "<zip36:P_13>1</zip36:P_13><zip36:P_14>0</zip36:P_14><zip36:P_15>1</zip36:P_15><zip36:P_16>50000.00</zip36:P_16>"
          "<zip36:P_17>10000.00</zip36:P_17>",
          "<zip36:P_24>0.00</zip36:P_24><zip36:P_25>2021</zip36:P_25><zip36:P_26>5000.00</zip36:P_26>"
          "<zip36:P_28>1200.00</zip36:P_28><zip36:P_29>41200</zip36:P_29><zip36:P_30>0.00</zip36:P_30>",
          "<zip36:P_39>41200.00</zip36:P_39><zip36:P_40>0</zip36:P_40><zip36:P_41>2060</zip36:P_41>"
          "<zip36:P_42>0.00</zip36:P_42><zip36:P_43>0.00</zip36:P_43><zip36:P_44>2060</zip36:P_44>"},
         {"<zip36:P_27>"}},
        {"no income to add: the loss after addition", [&](FakeReport& z) { z.set(R + "dochod_podlegajacy_doliczeniu", 0.0); },
         {"<zip36:P_26>5000.00</zip36:P_26><zip36:P_27>300.00</zip36:P_27><zip36:P_29>"}, {"<zip36:P_28>"}},
        {"no year: no section D; the box clear: no P_15",
         [&](FakeReport& z) { z.set(R + "20procent_rok", 0).set(R + "kwalifikowany_dochod", false); },
         {"<zip36:P_14>0</zip36:P_14><zip36:P_16>", "<zip36:P_24>0.00</zip36:P_24><zip36:P_29>"},
         {"<zip36:P_15>", "<zip36:P_25>", "<zip36:P_26>", "<zip36:P_27>", "<zip36:P_28>"}},
        {"a negative amount of the year drops section D", [&](FakeReport& z) { z.set(R + "20procent_kwota", -1.0); },
         {"<zip36:P_24>0.00</zip36:P_24><zip36:P_29>"}, {"<zip36:P_25>"}},
    });
}

// List attachments: PIT/PM, PIT/NZI and PIT/MIT under PIT-36, and PIT/WOT under PIT-36L, each
// writing rows as typ="G" groups.
TEST(ZalacznikiDzialalnosciTest, pitpm_nzi_mit_and_wot_rows)
{
    // The second PIT/PM row has no return dates, so its group ends after P_B13.
    sprawdz(PitPM, {
        {"the market value without its fraction; return dates only when given", bez,
         {"<zpm36:PozycjeSzczegolowe><zpm36:P_B typ=\"G\"><zpm36:P_B10>DE</zpm36:P_B10><zpm36:P_B11>Koparka</zpm36:P_B11>"
          "<zpm36:P_B12>2025-03-01</zpm36:P_B12><zpm36:P_B13>1234.00</zpm36:P_B13><zpm36:P_B14>2025-06-01</zpm36:P_B14>"
          "<zpm36:P_B15>2025-06-01</zpm36:P_B15></zpm36:P_B><zpm36:P_B typ=\"G\"><zpm36:P_B10>CZ</zpm36:P_B10>"
          "<zpm36:P_B11>Dźwig</zpm36:P_B11><zpm36:P_B12>2025-09-01</zpm36:P_B12><zpm36:P_B13>80000.00</zpm36:P_B13></zpm36:P_B>"},
         {}},
    });
    // For PIT/NZI the country P_9 stands before the rows. P_C14 (the valuation method) appears
    // only in the row whose P_C13 is 2.
    sprawdz(PitNZI, {
        {"the country first; each pair of boxes one position, the method only for a value not set", bez,
         {"<zzi36:PozycjeSzczegolowe><zzi36:P_9>DE</zzi36:P_9><zzi36:P_C typ=\"G\"><zzi36:P_C11>Licencja</zzi36:P_C11>"
          "<zzi36:P_C12>5000.00</zzi36:P_C12><zzi36:P_C13>1</zzi36:P_C13><zzi36:P_C15>1</zzi36:P_C15></zzi36:P_C>"
          "<zzi36:P_C typ=\"G\"><zzi36:P_C11>Znak towarowy</zzi36:P_C11><zzi36:P_C12>7000.00</zzi36:P_C12>"
          "<zzi36:P_C13>2</zzi36:P_C13><zzi36:P_C14>Wycena rzeczoznawcy</zzi36:P_C14><zzi36:P_C15>2</zzi36:P_C15></zzi36:P_C>"},
         {}},
        {"both boxes of a pair ticked: the later stands, once; neither: no position",
         [](FakeReport& z) {
             // The first row gets both boxes of one pair and the second row neither box of another
             // pair. The expected rows then show P_C13 of 2 with an empty P_C14 in row 1 and no
             // P_C15 in row 2.
             z.set("kom_pitNZI_wartosc_okreslona_nie_1", true).set("kom_pitNZI_wartosc_potwierdzona_nie_2", false);
         },
         {"<zzi36:P_C12>5000.00</zzi36:P_C12><zzi36:P_C13>2</zzi36:P_C13><zzi36:P_C14/><zzi36:P_C15>1</zzi36:P_C15>",
          "<zzi36:P_C13>2</zzi36:P_C13><zzi36:P_C14>Wycena rzeczoznawcy</zzi36:P_C14></zzi36:P_C>"},
         {}},
    });
    // PIT/MIT writes the person by PESEL by default, or as NIP when the tax-number cell holds a
    // number. A tax base of 0.4 is not written, while 7 is.
    sprawdz(PitMIT, {
        {"the person by PESEL, the assets in whole units, only the tax bases above 0", bez,
         {"<zmt36:Podmiot1><etd:PESEL>80051712345</etd:PESEL>",
          "<zmt36:P_B typ=\"G\"><zmt36:P_B9>Hala produkcyjna</zmt36:P_B9><zmt36:P_B10>1</zmt36:P_B10></zmt36:P_B>"
          "<zmt36:P_B typ=\"G\"><zmt36:P_B9>Samochód ciężarowy</zmt36:P_B9><zmt36:P_B10>2</zmt36:P_B10></zmt36:P_B>"
          "<zmt36:P_11>1000</zmt36:P_11><zmt36:P_12>2000</zmt36:P_12><zmt36:P_13>3000</zmt36:P_13><zmt36:P_15>5000</zmt36:P_15>"},
         {"<zmt36:P_14>", "<zmt36:P_18>", "<zmt36:P_22>"}},
        {"a tax base of 0.4 is not written, one of 7 is",
         [](FakeReport& z) { z.set("kom_pitMIT_podstawa_opodatkowania_4", 0.4).set("kom_pitMIT_podstawa_opodatkowania_8", 7.0); },
         {"<zmt36:P_17>7000</zmt36:P_17><zmt36:P_18>7</zmt36:P_18>"}, {"<zmt36:P_14>"}},
        {"a tax number is written as one", [](FakeReport& z) { z.set("kom_pitMIT_NIP_PESEL_podatnik", "123-456-32-18"); },
         {"<zmt36:Podmiot1><etd:NIP>1234563218</etd:NIP>"}, {}},
    });
    // PIT/WOT runs under PIT-36L, which keeps the person block and prefix zwt. The total P_16 is
    // written even with no soldier rows, as 0.00.
    sprawdz(PitWOT, {
        {"the enterprise's kind, the soldiers with their period and deductions, the total", bez,
         {"<zwt:Podmiot1><etd:NIP>1234563218</etd:NIP>",
          "<zwt:PozycjeSzczegolowe><zwt:P_8>1</zwt:P_8><zwt:P_B typ=\"G\"><zwt:P_B11>90010112345</zwt:P_B11>"
          "<zwt:P_B12_1>2</zwt:P_B12_1><zwt:P_B12_2>3</zwt:P_B12_2><zwt:P_B13>1</zwt:P_B13><zwt:P_B15>1000.00</zwt:P_B15></zwt:P_B>"
          "<zwt:P_B typ=\"G\"><zwt:P_B11>91020212345</zwt:P_B11><zwt:P_B13>2</zwt:P_B13><zwt:P_B14>6</zwt:P_B14>"
          "<zwt:P_B15>2500.00</zwt:P_B15></zwt:P_B><zwt:P_16>3500.00</zwt:P_16></zwt:PozycjeSzczegolowe>"},
         {"<zwt:P_7>", "<zwt:P_9>", "<zwt:P_10>"}},
        {"no soldier: the total 0.00",
         [](FakeReport& z) { z.set("kom_pitWOT_zolnierz_PESEL_1", "").set("kom_pitWOT_zolnierz_PESEL_2", ""); },
         {"<zwt:P_8>1</zwt:P_8><zwt:P_16>0.00</zwt:P_16></zwt:PozycjeSzczegolowe>"}, {"<zwt:P_B "}},
    }, dPIT36L);
}

// For each list attachment, the taxpayer's document gathers its own copies' rows and never the
// spouse's.
TEST(ZalacznikiDzialalnosciTest, list_attachments_gather_the_rows_of_a_persons_copies_only)
{
    // These four kinds fill their rows through the fixture's RodzajeDzialalnosci descriptors.
    for (const TDeklaracja rodzaj : {dPITPM, dPITNZI, dPITMIT, dPITWOT}) {
        // Picks the descriptor whose rodzaj is this kind; its wypelnij adds an attachment for a
        // given person and copy.
        const RodzajZalacznika& r = *std::find_if(std::begin(RodzajeDzialalnosci), std::end(RodzajeDzialalnosci),
                                                  [&](const RodzajZalacznika& x) { return x.rodzaj == rodzaj; });
        FakeReport jedna(dPIT36);
        // Each row group carries ' typ="G"' once, so counting it counts the rows of a single copy.
        const int wierszy = napisz(r.wypelnij(jedna, tpPodatnik, 0)).count(" typ=\"G\"");
        // Each descriptor fills exactly two rows per copy.
        EXPECT_EQ(wierszy, 2) << NazwyDeklaracji[rodzaj].data();
        FakeReport g(dPIT36);
        FakeReport& podatnika = r.wypelnij(g, tpPodatnik, 0);
        FakeReport& malzonka = r.wypelnij(g, tpMalzonek, 0);
        // The taxpayer's copy 1 is added after the spouse's copy, so it is gathered by person, not
        // by position in the list.
        r.wypelnij(g, tpPodatnik, 1);
        // The taxpayer's document holds both taxpayer copies' rows: 2 + 2 = 4.
        EXPECT_EQ(napisz(podatnika).count(" typ=\"G\""), 2 * wierszy) << NazwyDeklaracji[rodzaj].data();
        // The spouse's document holds only its own two rows, though the return has three copies.
        EXPECT_EQ(napisz(malzonka).count(" typ=\"G\""), wierszy) << NazwyDeklaracji[rodzaj].data();
    }
}

// --- PIT-28/B, SSE-R ----------------------------------------------------------

TEST(ZalacznikiDzialalnosciTest, pit28b_gathers_the_partnerships_of_every_copy_with_their_conditions)
{
    // Stem of the PIT-28/B cells that the cases override.
    const QString R = QStringLiteral("kom_pit28B_");
    FakeReport g(dPIT28);
    // pit28B takes the copy index before the person; this is the taxpayer's copy 0.
    FakeReport& b = pit28B(g, 0);
    // Copy 1 belongs to the spouse, yet the expected list below takes its partnerships into copy
    // 0's document.
    pit28B(g, 1, tpMalzonek);
    const QString tresc = napisz(b);
    // Two partnerships per copy, with copy 0's before copy 1's.
    EXPECT_EQ(elementy(tresc, "z28b:P_C7"),
              (QStringList{"Spółka 1-1 sp.j.", "Spółka 1-2 sp.j.", "Spółka 2-1 sp.j.", "Spółka 2-2 sp.j."}));
    // P_6 opens the detailed positions before the first partnership group, and the share is
    // written with two decimals.
    EXPECT_TRUE(tresc.contains(
        "<z28b:PozycjeSzczegolowe><z28b:P_6>1</z28b:P_6><z28b:P_C typ=\"G\"><z28b:P_C7>Spółka 1-1 sp.j.</z28b:P_C7>"
        "<z28b:P_C8>5260250274</z28b:P_C8><z28b:P_C9>50.00</z28b:P_C9><z28b:P_C10>100000.00</z28b:P_C10>"
        "<z28b:P_C11>20000.00</z28b:P_C11><z28b:P_C12>0.00</z28b:P_C12><z28b:P_C13>80000.00</z28b:P_C13>"))
        << tresc.toStdString();
    // Checks the later positions within a partnership group, including a zero P_C42 written as
    // "0.00".
    EXPECT_TRUE(tresc.contains("<z28b:P_C22>1000.00</z28b:P_C22>") && tresc.contains("<z28b:P_C29>50000.00</z28b:P_C29>") &&
                tresc.contains("<z28b:P_C30>10000.00</z28b:P_C30>") && tresc.contains("<z28b:P_C32>40000.00</z28b:P_C32>") &&
                tresc.contains("<z28b:P_C41>500.00</z28b:P_C41><z28b:P_C42>0.00</z28b:P_C42>"));
    // P_48 to P_66 are single values from copy 0; the suspension text closes the detailed
    // positions.
    EXPECT_TRUE(tresc.contains("<z28b:P_48>40000.00</z28b:P_48><z28b:P_49>0.00</z28b:P_49><z28b:P_50>160000.00</z28b:P_50>") &&
                tresc.contains("<z28b:P_59>2000.00</z28b:P_59>") &&
                tresc.contains("<z28b:P_65>0.00</z28b:P_65><z28b:P_66>Zawieszona w lipcu.</z28b:P_66></z28b:PozycjeSzczegolowe>"))
        << "the totals of copy 0";

    // nazwa labels the failure; komorka is the cell under the stem and wartosc the value it gets.
    struct Case {
        const char* nazwa;
        const char* komorka;
        QVariant wartosc;
    } cases[] = {
        {"a share of 0", "spolka_1_udzial", 0.0},
        {"no tax number", "spolka_1_nip", ""},
        {"a negative revenue", "spolka_1_przychod", -1.0},
        {"a negative revenue of the taxpayer", "spolka_1_przychod_podatnika", -1.0},
        {"no name", "spolka_1_nazwa", ""},
    };
    // Each case spoils partnership 1 through one cell, on a return with only copy 0.
    for (const Case& c : cases) {
        FakeReport g1(dPIT28);
        // The same chain sets the suspension to blanks and a line break, which must not be
        // written.
        FakeReport& z = pit28B(g1, 0).set(R + c.komorka, c.wartosc).set(R + "zawieszenie", " \r\n");
        const QString t = napisz(z);
        // Only partnership 1-2 remains, so a share of 0, no tax number, a negative revenue (of the
        // partnership or of the taxpayer) or no name each drop the whole row.
        EXPECT_EQ(elementy(t, "z28b:P_C7"), QStringList{"Spółka 1-2 sp.j."}) << c.nazwa;
        // A suspension of only whitespace writes no P_66.
        EXPECT_FALSE(t.contains("<z28b:P_66>")) << c.nazwa;
    }
}

// SSE-R under PIT-36S (prefix ssr): the header closes with the period, the filer is a non-natural
// person with NIP and full name, and boxes are written as numbered choices.
TEST(ZalacznikiDzialalnosciTest, sser_positions)
{
    // Stem of the SSE-R amount cells; the boxes use the separate "cb_pitSSER_" names.
    const QString R = QStringLiteral("kom_pitSSER_");
    // Defined locally, since only this test fills SSE-R.
    const auto SseR = [](FakeReport& g) -> FakeReport& { return sseR(g); };
    // Yes/no pairs are written as 1 or 2 and size boxes as 1 to 3. A blank or missing choice drops
    // its position instead of writing a default.
    sprawdz(SseR, {
        {"the period closes the header, the filer by number and name, choices and permit", bez,
         {"<ssr:WariantFormularza>5</ssr:WariantFormularza><ssr:OkresOd poz=\"P_4\">2025-01-01</ssr:OkresOd>"
          "<ssr:OkresDo poz=\"P_5\">2025-12-31</ssr:OkresDo></ssr:Naglowek><ssr:Podmiot1 rola=\"Składający\">"
          "<ssr:OsobaNiefizyczna><etd:NIP>1234563218</etd:NIP><etd:PelnaNazwa>Jan Kowalski Usługi Strefowe</etd:PelnaNazwa>"
          "</ssr:OsobaNiefizyczna></ssr:Podmiot1><ssr:PozycjeSzczegolowe><ssr:P_7>1</ssr:P_7><ssr:P_8>2</ssr:P_8>"
          "<ssr:P_9>05</ssr:P_9><ssr:P_10>123/ZEZW/1999</ssr:P_10><ssr:P_11>1999-05-10</ssr:P_11>"
          "<ssr:P_12>2000-01-03</ssr:P_12><ssr:P_13>2005-01-01</ssr:P_13><ssr:P_14>2</ssr:P_14><ssr:P_15>100000.00</ssr:P_15>",
          "<ssr:P_19>0.00</ssr:P_19><ssr:P_20A>Dotacja gminy</ssr:P_20A><ssr:P_20>5000.00</ssr:P_20>",
          "<ssr:P_31>12.50</ssr:P_31><ssr:P_32>50.00</ssr:P_32>",
          "<ssr:P_44>0.00</ssr:P_44><ssr:P_45>50.00</ssr:P_45><ssr:P_47>40000.00</ssr:P_47>",
          "<ssr:P_55>0.00</ssr:P_55><ssr:P_56>12346</ssr:P_56><ssr:P_57>0.00</ssr:P_57>",
          "<ssr:P_62>0.00</ssr:P_62><ssr:P_63>5260250274</ssr:P_63><ssr:P_64>50.00</ssr:P_64><ssr:P_65>Strefa sp.j.</ssr:P_65>"
          "<ssr:P_66>05</ssr:P_66><ssr:P_67>ul. Fabryczna 1, 58-500 Jelenia Góra</ssr:P_67><ssr:P_68>1234563218</ssr:P_68>",
          "<ssr:P_72>ul. Portowa 2, 81-001 Gdynia</ssr:P_72><ssr:P_73>1</ssr:P_73><ssr:P_74>2</ssr:P_74></ssr:PozycjeSzczegolowe>"},
         {"<ssr:P_46>"}},
        {"the size box: the large one 3, none no P_8; the legal person 2; no motor box no P_14; the permit's change undated",
         [&](FakeReport& z) {
             // Turns off the medium-size and natural-person boxes and turns on large size and
             // legal person; clears the motor box and zeroes both permit dates. The expected text
             // shows P_8 as 3, P_7 as 2, P_11 as 1899-12-30 for the zero date, and no P_13 or
             // P_14.
             z.set("cb_pitSSER_sredni_przedsiebiorca", false).set("cb_pitSSER_duzy_przedsiebiorca", true)
                 .set("cb_pitSSER_fizycznych", false).set("cb_pitSSER_prawnych", true).set("cb_pitSSER_motoryzacja_nie", false)
                 .set(R + "data_zamian_zezwolenia", 0.0).set(R + "data_wydania_zezwolenia", 0.0);
         },
         {"<ssr:P_7>2</ssr:P_7><ssr:P_8>3</ssr:P_8>", "<ssr:P_11>1899-12-30</ssr:P_11><ssr:P_12>2000-01-03</ssr:P_12><ssr:P_15>"},
         {"<ssr:P_13>", "<ssr:P_14>"}},
        {"no size box, no person box", [&](FakeReport& z) {
             // With neither size box nor person box set, the detailed positions start at P_9.
             z.set("cb_pitSSER_sredni_przedsiebiorca", false).set("cb_pitSSER_fizycznych", false);
         },
         {"<ssr:PozycjeSzczegolowe><ssr:P_9>05</ssr:P_9>"}, {"<ssr:P_7>", "<ssr:P_8>"}},
        {"other aid of blanks, no exemption percentage, a partnership without its name, no attachments",
         [&](FakeReport& z) {
             // Other aid of blanks drops P_20A and P_20. A zero exemption percentage writes P_46
             // instead of P_45. The second partnership and the attachment boxes are cleared, and
             // the first partnership's NIP is empty, which drops P_63 but keeps P_68.
             z.set(R + "inne_jakie", "   ").set(R + "zwolnienie_procent", 0.0).set(R + "zwolnienie_kwota", 900.0)
                 .set(R + "nazwa_sp2", "").set(R + "kod_sp2", "").set(R + "adres_sp2", "").set(R + "zal_ssea", "")
                 .set(R + "zal_ssera", "").set(R + "nip_sp1", "");
         },
         {"<ssr:P_19>0.00</ssr:P_19><ssr:P_23>", "<ssr:P_44>0.00</ssr:P_44><ssr:P_46>900.00</ssr:P_46><ssr:P_47>",
          "<ssr:P_62>0.00</ssr:P_62><ssr:P_68>1234563218</ssr:P_68><ssr:P_69>10.00</ssr:P_69></ssr:PozycjeSzczegolowe>"},
         {"<ssr:P_20A>", "<ssr:P_20>", "<ssr:P_45>", "<ssr:P_63>", "<ssr:P_70>", "<ssr:P_73>"}},
    }, dPIT36S);
}

} // namespace

namespace {

// Uses the database fixture, which utworz needs to store each whole return.
class ZalacznikiDzialalnosciSchematTest : public EdekTest {};

// Every main form is built with all the attachments it can carry. Each attachment taken from the
// whole return must validate alone against its schema, and the order of roots must match the order
// the attachments were added.
TEST_F(ZalacznikiDzialalnosciSchematTest, every_attachment_of_a_maximal_return_validates_on_its_own)
{
    // One entry per main form.
    struct Glowny {
        TDeklaracja rodzaj;
        // The fixture's list of attachment kinds for that form.
        std::vector<TDeklaracja> zalaczniki; // what the form carries, in its attachment order
        // When set, each kind is expected twice, for the taxpayer and the spouse.
        bool malzonek;                       // the spouse's copies too
        // Roots listed here are not validated but still count toward the expected order.
        QStringList bezSchematu;             // roots whose schema is not at hand (pinned elsewhere)
    } glowne[] = {
        {dPIT36, ZalacznikiPIT36, true, {}},
        {dPIT36S, ZalacznikiPIT36S, false, {"z36s:Zalacznik_PIT_Z"}},
        {dPIT36L, ZalacznikiPIT36L, false, {}},
        {dPIT36LS, ZalacznikiPIT36LS, false, {}},
        {dPIT28, {dPIT28B}, false, {}},
        {dPIT28S, {dPIT28B}, false, {}},
    };
    for (const Glowny& g : glowne) {
        // A fresh main report per form, so attachments do not carry over between forms.
        FakeReport f(g.rodzaj);
        QStringList oczekiwane;
        // dolaczZalaczniki adds the attachments and returns the added reports, from which the
        // expected roots are read one by one.
        for (FakeReport* z : dolaczZalaczniki(f, g.zalaczniki, g.malzonek)) {
            // The root name is the text up to the first '>' without the leading '<'. For example,
            // "<zb36:Zalacznik_PIT_B><..." gives "zb36:Zalacznik_PIT_B". This needs a root tag
            // without attributes and a text without a declaration.
            const QString korzen = napisz(*z).section('>', 0, 0).mid(1);
            oczekiwane << korzen;
            // Each root is listed twice in a row, so the return must carry the spouse's attachment
            // right after the same kind for the taxpayer.
            if (g.malzonek)
                oczekiwane << korzen;
        }
        // utworz builds the whole return, and zalaczniki splits it into attachments with their
        // root names and texts.
        const QString tresc = utworz(f);
        QStringList nazwy;
        for (const Zalacznik& z : zalaczniki(tresc)) {
            nazwy << z.nazwa;
            // Recorded in nazwy before the skip, so an unvalidated root still takes part in the
            // order check.
            if (g.bezSchematu.contains(z.nazwa))
                continue;
            // ASSERT ends the test at a root missing from the table, since `at` would otherwise be
            // reached with an unknown key.
            ASSERT_TRUE(SchematyDzialalnosci.count(z.nazwa)) << z.nazwa.toStdString();
            const QString schemat = SchematyDzialalnosci.at(z.nazwa);
            // An empty list from waliduj means the schema reported no errors.
            EXPECT_EQ(waliduj(z.tekst, schemat), QStringList()) << z.tekst.toStdString();
            // The validator is at work: a changed system code is refused.
            QByteArray zly = z.tekst;
            // Putting X in front of every kodSystemowy value must draw errors, which shows the
            // schema is really being checked.
            zly.replace("kodSystemowy=\"", "kodSystemowy=\"X");
            EXPECT_FALSE(waliduj(zly, schemat).isEmpty()) << z.nazwa.toStdString();
        }
        // The names must match in number and order, so a missing, extra or misordered attachment
        // fails here.
        EXPECT_EQ(nazwy, oczekiwane) << NazwyDeklaracji[g.rodzaj].data();
    }
}

} // namespace
