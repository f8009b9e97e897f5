/*
 * Checks that the attachment writers for PIT/O, PIT/D, PIT-2K, ORD-ZU and PIT/ZG take their root
 * prefix, system code and schema version from the main form they hang under, and that their detail
 * positions follow the values set on fake reports. naglowek builds a main form with one annex,
 * makes the annex's writer through KlasaEDeklaracji and serialises only its initial document.
 * napisz instead runs GenerujXML on an existing annex first. A small fixture covers the tax office
 * chief lookups.
 */
#include "edeclaration/ordzu_xml.h"
#include "edeclaration/pit2k_xml.h"
#include "edeclaration/pitd_xml.h"
#include "edeclaration/pito_xml.h"
#include "edeclaration/pitzg_xml.h"
#include "tests/edeclaration/edek_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// The header an attachment writer makes under a main form.
QString naglowek(TDeklaracja glowny, TDeklaracja zalacznik)
{
    FakeReport g(glowny);
    // The writer gets only the annex, yet the expected prefixes below differ by main form, so g
    // must stay alive until the document is serialised.
    FakeReport& z = g.annex(zalacznik);
    std::unique_ptr<TEDeklaracja> w = KlasaEDeklaracji(zalacznik)(&z, nullptr);
    xml::SaveOptions bez;
    // Dropping the XML prolog lets startsWith match from the root element onwards.
    bez.declaration.clear();
    return QString::fromUtf8(w->Dokument().serialise(bez));
}

// For example, PIT/O under PIT-37 gives prefix zo3x with code PIT/OD, under PIT-28 zo28 with
// PPE/OD. ORD-ZU keeps prefix zzu under every main form here, but its schema version goes 9-0E,
// 7-0E and 10-0E for PIT-11, PIT-19A and PIT-37.
TEST(ZalacznikiXmlTest, root_prefix_system_code_and_schema_version_follow_the_main_form)
{
    struct Case {
        TDeklaracja glowny, zalacznik;
        // Only a prefix of the output is compared, so short entries such as the PIT/ZG ones check
        // just the root element.
        const char* poczatek;
    } cases[] = {
        {dPIT37, dPITO, "<zo3x:Zalacznik_PIT_O><zo3x:Naglowek><zo3x:KodFormularza kodSystemowy=\"PIT/OD (30)\" wersjaSchemy=\"1-0E\">"},
        {dPIT28, dPITO, "<zo28:Zalacznik_PIT_O><zo28:Naglowek><zo28:KodFormularza kodSystemowy=\"PPE/OD (30)\""},
        {dPIT36LS, dPITO, "<zo36lx:Zalacznik_PIT_O><zo36lx:Naglowek><zo36lx:KodFormularza kodSystemowy=\"PPL/OD (30)\""},
        {dPIT11, dORDZU, "<zzu:Zalacznik_ORD-ZU><zzu:Naglowek><zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" wersjaSchemy=\"9-0E\">"},
        {dPIT19A, dORDZU, "<zzu:Zalacznik_ORD-ZU><zzu:Naglowek><zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" wersjaSchemy=\"7-0E\">"},
        {dPIT37, dORDZU, "<zzu:Zalacznik_ORD-ZU><zzu:Naglowek><zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" wersjaSchemy=\"10-0E\">"},
        {dPIT37, dPITD, "<zd:Zalacznik_PIT_D><zd:Naglowek><zd:KodFormularza kodSystemowy=\"PIT/D (31)\" kodPodatku=\"PIT\" wersjaSchemy=\"1-0E\">"},
        {dPIT28, dPIT2K, "<z2k:Zalacznik_PIT-2K><z2k:Naglowek><z2k:KodFormularza kodSystemowy=\"PIT-2K (9)\" kodPodatku=\"PIT\" wersjaSchemy=\"2-0E\">"},
        {dPIT38, dPITZG, "<zg38:Zalacznik_PIT_ZG><zg38:Naglowek><zg38:KodFormularza kodSystemowy=\"PIT/ZG (8)\" wersjaSchemy=\"1-0E\">"},
        {dPIT36S, dPITZG, "<zg36s:Zalacznik_PIT_ZG>"},
        {dPIT36L, dPITZG, "<zg36lx:Zalacznik_PIT_ZG>"},
    };
    // On failure the output is generated again and printed with both form names.
    for (const Case& c : cases)
        EXPECT_TRUE(naglowek(c.glowny, c.zalacznik).startsWith(QString::fromLatin1(c.poczatek)))
            << NazwyDeklaracji[c.glowny].data() << " " << NazwyDeklaracji[c.zalacznik].data() << "\n"
            << naglowek(c.glowny, c.zalacznik).toStdString();
}

// Picks the writer by the annex's own tag and serialises with default options, so the output keeps
// its prolog.
QString napisz(FakeReport& z)
{
    std::unique_ptr<TEDeklaracja> w = KlasaEDeklaracji(z.Tag())(&z, nullptr);
    w->GenerujXML();
    return QString::fromUtf8(w->Dokument().serialise());
}

// Both copies carry a 100.00 donation, but P_11 must read 100.00, not 200.00, so only the
// taxpayer's copy is summed. Donation and child rows are gathered from both copies in copy order,
// while the free-text kind P_39 comes from the first copy only.
TEST(ZalacznikiXmlTest, pito_sums_the_copies_of_the_main_forms_person_and_gathers_rows_of_all)
{
    FakeReport g(dPIT37);
    FakeReport& o0 = g.annex(dPITO, tpPodatnik, 0);
    FakeReport& o1 = g.annex(dPITO, tpMalzonek, 1);
    for (FakeReport* o : {&o0, &o1})
        o->set("kom_pitO_darowizny_art26_podatnik", 100.0).set("kom_pitO_inne_rodzaj", o == &o0 ? "Pierwsza" : "Druga")
            .set("kom_pitO_nazwa_darowizna1", o == &o0 ? "A" : "B").set("kom_pitO_kod_kraju_darowizna1", "PL")
            .set("kom_pitO_kwota_podatnik_darowizna1", 100.0).set("kom_pitO_pesel_dziecko1", o == &o0 ? "1" : "2");
    const QString t = napisz(o0);
    EXPECT_TRUE(t.contains("<zo3x:P_11>100.00</zo3x:P_11>")) << "the spouse's copy is left out of the sums";
    EXPECT_TRUE(t.contains("<zo3x:P_D1>A</zo3x:P_D1>") && t.contains("<zo3x:P_D1>B</zo3x:P_D1>"));
    EXPECT_LT(t.indexOf("<zo3x:P_E1>1<"), t.indexOf("<zo3x:P_E1>2<"));
    EXPECT_TRUE(t.contains("<zo3x:P_39>Pierwsza</zo3x:P_39>"));
    EXPECT_FALSE(t.contains("Druga"));
}

// A donation name without an amount still yields no P_11 and no P_D rows, while P_23 is written as
// zero and P_48 carries the child count of 2.
TEST(ZalacznikiXmlTest, pito_without_donations_and_under_the_linear_return)
{
    FakeReport g(dPIT37);
    FakeReport& o = g.annex(dPITO);
    o.set("kom_pitO_nazwa_darowizna1", "A").set("kom_pitO_kod_kraju_darowizna1", "PL").set("kom_pitO_dzieci_ile", 2)
        .set("kom_pitO_pesel_dziecko1", "15211012345");
    const QString t = napisz(o);
    EXPECT_FALSE(t.contains("<zo3x:P_11>") || t.contains("<zo3x:P_D "));
    EXPECT_TRUE(t.contains("<zo3x:P_23>0.00</zo3x:P_23>"));
    EXPECT_TRUE(t.contains("<zo3x:P_48>2</zo3x:P_48>"));

    // Under PIT-36L the document must end with P_57 and a single child row of type G, and several
    // positions written under PIT-37 are left out.
    FakeReport l(dPIT36L);
    FakeReport& ol = l.annex(dPITO);
    ol.set("kom_pitO_pesel_dziecko1", "15211012345").set("kom_pitO_dzieci_ile", 1).set("kom_pitO_4plus_malzonek1", true);
    const QString tl = napisz(ol);
    EXPECT_TRUE(tl.endsWith("<zo36lx:P_57>0.00</zo36lx:P_57><zo36lx:P_E typ=\"G\"><zo36lx:P_E1>15211012345</zo36lx:P_E1>"
                            "</zo36lx:P_E></zo36lx:PozycjeSzczegolowe></zo36lx:Zalacznik_PIT_O>"))
        << tl.toStdString();
    for (const char* brak : {"P_11>", "P_23>", "P_44>", "P_48>", "P_38>"})
        EXPECT_FALSE(tl.contains(QLatin1String(brak))) << brak;
    EXPECT_TRUE(tl.contains("<zo36lx:P_37>0.00</zo36lx:P_37>"));
}

// Under PIT-28 the zero amounts run P_10 to P_13, skip P_14, and go on through P_15 to P_27, with
// no second subject block.
TEST(ZalacznikiXmlTest, pitd_groups_and_the_lump_sum_return)
{
    FakeReport g(dPIT28);
    FakeReport& d = g.annex(dPITD);
    d.set("kom_pitD_prawa_nabyte_rodzaj", "Prawa").set("kom_pitD_ogolem_odliczenia_pit28", -1.0);
    const QString t = napisz(d);
    EXPECT_TRUE(t.contains("<zd:P_10>0.00</zd:P_10><zd:P_11>0.00</zd:P_11><zd:P_12>0.00</zd:P_12><zd:P_13>0.00</zd:P_13>"
                           "<zd:P_15>0.00</zd:P_15><zd:P_27>"))
        << t.toStdString();
    for (const char* brak : {"P_14>", "P_16>", "P_17>", "P_33>", "P_35>", "Podmiot2"})
        EXPECT_FALSE(t.contains(QLatin1String(brak))) << brak;
}

// With both kind flags set, P_9 comes out as 1, and year 2010 from rok2 lands in P_13. A spouse
// PESEL alone adds no Podmiot2.
TEST(ZalacznikiXmlTest, pit2k_kind_of_investment_and_years)
{
    FakeReport g(dPIT37);
    FakeReport& k = g.annex(dPIT2K);
    k.set("kom_pit2K_rodz_inwest_budowa", true).set("kom_pit2K_rodz_inwest_zakup", true).set("kom_pit2K_rok2", 2010)
        .set("kom_pit2K_NIP_PESEL_malzonek", "82020112345");
    const QString t = napisz(k);
    EXPECT_TRUE(t.contains("<z2k:P_9>1</z2k:P_9><z2k:P_10>0.00</z2k:P_10><z2k:P_11>0.00</z2k:P_11><z2k:P_13>2010</z2k:P_13>"
                           "<z2k:P_14>0</z2k:P_14><z2k:P_15>0.00</z2k:P_15></z2k:PozycjeSzczegolowe><z2k:Pouczenie>1"))
        << t.toStdString();
    EXPECT_FALSE(t.contains("Podmiot2"));
    FakeReport& zadna = g.annex(dPIT2K, tpPodatnik, 1);
    // A second annex with no kind flag set gives P_9 of 0.
    EXPECT_TRUE(napisz(zadna).contains("<z2k:P_9>0</z2k:P_9>"));
}

TEST(ZalacznikiXmlTest, ordzu_keeps_line_breaks_and_the_schemas_length)
{
    FakeReport g(dPIT37);
    FakeReport& z = g.annex(dORDZU);
    // The leading space and CRLF come before A, and 2500 x's exceed the schema limit.
    z.set("kom_ordzu_tresc", " \r\nA\r\n\r\n" + QString(2500, QLatin1Char('x')));
    // Parsing decodes any escaped characters, so the length is measured on the real text.
    const xml::Document doc = xml::Document::parse(napisz(z).toUtf8());
    const QString p13 = doc.root().firstChild("zzu:PozycjeSzczegolowe").firstChild("zzu:P_13").text();
    // The text is cut to MaksDlugoscUzasadnienia, and the leading whitespace is dropped while the
    // inner CRLF pairs are kept.
    EXPECT_EQ(p13.size(), MaksDlugoscUzasadnienia);
    EXPECT_TRUE(p13.startsWith("A\r\n\r\nxxx"));
}

class NaczelnikTest : public EdekTest {};

// The static lookup trims and upper-cases the name and returns "code - NAME". An unknown name
// gives an empty code, as in " - NIKT". The instance lookup KodUrzeduNaczelnika finds the code for
// the upper-case name padded with spaces, but returns an empty string for the lower-case one.
TEST_F(NaczelnikTest, chief_code_and_name_by_the_upper_cased_trimmed_name)
{
    EXPECT_EQ(TEDeklaracja::KodINazwaNaczelnika(QString::fromUtf8("  naczelnik urzędu skarbowego w bolesławcu ")),
              QString::fromUtf8("0202 - NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU"));
    EXPECT_EQ(TEDeklaracja::KodINazwaNaczelnika("nikt"), " - NIKT");
    FakeReport f(dPIT37);
    auto w = KlasaEDeklaracji(dPITD)(&f, nullptr);
    EXPECT_EQ(w->KodUrzeduNaczelnika(QString::fromUtf8(" NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU ")), "0202");
    EXPECT_EQ(w->KodUrzeduNaczelnika(QString::fromUtf8("naczelnik urzędu skarbowego w bolesławcu")), "");
    EXPECT_EQ(w->NazwaUrzeduZKodu("0271"), QString::fromUtf8("Dolnośląski Urząd Skarbowy we Wrocławiu"));
}

} // namespace
