/*
 * Tests for the XML element helpers and the writer header. Amounts must be written with a point
 * and rounded half away from zero, whatever the default locale. A position written again keeps its
 * place and takes the new value. Check boxes write "1", or "0" only when forced. The text,
 * postal-code, NIP, IBAN and date helpers are checked on edge inputs. TestowyWriter uses the
 * global g_stale to pass chosen constants into the header.
 */
#include "edeclaration/edeklaracja.h"
#include "edeclaration/elementy_xml.h"
#include "platform/text/date_text.h"
#include "tests/edeclaration/fake_report.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// The Polish locale uses ',' as its separator, so any locale-dependent formatting would show up
// here. In the cases, -2.5 at 0 decimals gives "-3" (away from zero), and -0.001 gives "0.00" with
// no minus sign. 2.675 is expected as "2.68", although its double value lies just below 2.675.
// 1e15 must print in full, with no exponent.
TEST(ElementyXmlTest, amounts_are_fixed_with_a_point_rounded_half_away_from_zero_and_never_exponents)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); // ',' as the system's separator
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.5, 2, "1234.50"}, {-12.3, 2, "-12.30"}, {0, 2, "0.00"}, {1234.4, 0, "1234"}, {3, 0, "3"},
        {2.675, 2, "2.68"}, {-2.5, 0, "-3"}, {0.05, 1, "0.1"}, {-0.001, 2, "0.00"}, {1e15, 2, "1000000000000000.00"},
        {1e-7, 2, "0.00"}, {12345678.9, 2, "12345678.90"}, {123.45, 1, "123.5"},
    };
    xml::Document doc(QStringLiteral("a"));
    for (const Case& c : cases)
        EXPECT_EQ(DodajWezelKwota(doc.root(), "P_1", c.value, c.decimals).text(), QString::fromLatin1(c.text))
            << c.value << " with " << c.decimals;
    // setDefault changes the locale for the whole process, so it is put back. A failing EXPECT
    // does not return early, so this line always runs.
    QLocale::setDefault(previous);
}

// P_9 is written three times: it stays first and ends with "3". DodajWezel adds a new P_E each
// time, so two appear.
TEST(ElementyXmlTest, a_position_written_twice_keeps_its_first_place_and_its_last_value)
{
    xml::Document doc(QStringLiteral("PozycjeSzczegolowe"));
    xml::Element p = doc.root();
    DodajWezelTekst(p, "P_9", "1");
    DodajWezelKwota(p, "P_10", 5);
    DodajWezelTekst(p, "P_9", "2");
    DodajWezelLiczba(p, "P_11", -4);
    DodajWezelTekst(p, "P_9", "3");
    DodajWezel(p, "P_E", true);
    DodajWezel(p, "P_E", true);
    xml::SaveOptions bezDeklaracji;
    // With the declaration cleared, the serialised text starts at the root element.
    bezDeklaracji.declaration.clear();
    EXPECT_EQ(doc.serialise(bezDeklaracji),
              "<PozycjeSzczegolowe><P_9>3</P_9><P_10>5.00</P_10><P_11>-4</P_11><P_E/><P_E/></PozycjeSzczegolowe>");
}

// An unforced false adds no element and returns a null element.
TEST(ElementyXmlTest, check_boxes_write_one_or_with_force_zero_and_otherwise_nothing)
{
    xml::Document doc(QStringLiteral("a"));
    EXPECT_TRUE(DodajWezelBool(doc.root(), "P_1", false).isNull());
    EXPECT_EQ(doc.root().childElementCount(), 0);
    EXPECT_EQ(DodajWezelBool(doc.root(), "P_1", false, true).text(), "0");
    EXPECT_EQ(DodajWezelBool(doc.root(), "P_2", true).text(), "1");
}

// "abc     defgh" is cut to 6 characters, "abc   ", before blanks are cleaned, which leaves "abc".
// Postal codes become NN-NNN only when five digits remain after dashes and spaces are dropped; any
// other input comes back unchanged, blanks included. A leading blank makes " 0000000000" count as
// filled. Day count 0 is 1899-12-30.
TEST(ElementyXmlTest, text_helpers)
{
    EXPECT_EQ(TEDeklaracja::PrzytnijTekst("  Jan\r\n\tMaria  ", 30), "Jan Maria");
    const QString surname = QString(45, QLatin1Char('X'));
    EXPECT_EQ(TEDeklaracja::PrzytnijTekst(surname, 40), QString(40, QLatin1Char('X')));
    // cut before clean: the cut falls inside the blanks and the result is shorter
    EXPECT_EQ(TEDeklaracja::PrzytnijTekst("abc     defgh", 6), "abc");
    EXPECT_EQ(TEDeklaracja::PrzytnijTekst("a  \n  b", 30), "a b");

    for (const char* kod : {"00950", "00-950", " 00 950"})
        EXPECT_EQ(TEDeklaracja::KodPocztowyXML(kod), "00-950") << kod;
    for (const char* kod : {"0095", "SW1A 1AA", " 123 "})
        EXPECT_EQ(TEDeklaracja::KodPocztowyXML(kod), QString::fromLatin1(kod)) << kod;

    EXPECT_FALSE(TEDeklaracja::CzyWypelnionyNIP(""));
    EXPECT_FALSE(TEDeklaracja::CzyWypelnionyNIP("   "));
    EXPECT_FALSE(TEDeklaracja::CzyWypelnionyNIP("0000000000"));
    EXPECT_TRUE(TEDeklaracja::CzyWypelnionyNIP("123-456-32-18"));
    EXPECT_TRUE(TEDeklaracja::CzyWypelnionyNIP(" 0000000000"));

    EXPECT_EQ(NormalizujIBAN("pl61 1090-1014 0000 0712 1981 2874"), "PL61109010140000071219812874");
    EXPECT_EQ(TEDeklaracja::UsunMyslniki(" 123-456-32-18 "), "1234563218");
    EXPECT_EQ(TEDeklaracja::OczyscREGON("12-345678-9"), "123456789");
    EXPECT_EQ(TEDeklaracja::DataXML(dayCountFromDate(QDate(2025, 1, 9))), "2025-01-09");
    EXPECT_EQ(TEDeklaracja::DataXML(0), "1899-12-30");
}

// A writer with chosen constants, to see what the header makes of them.
struct Stale {
    QString system, wariant, podatek, zobowiazanie, wersja, prefiks;
};
// UstawStaleXML takes no arguments, so each case sets this global before Create.
Stale g_stale;

class TestowyWriter : public TEDeklaracja {
public:
    void UstawStaleXML() override
    {
        FXMLRootName = g_stale.prefiks.isEmpty() ? QStringLiteral("Deklaracja") : g_stale.prefiks + "Zalacznik";
        FXMLKodFormularza = QStringLiteral("KOD");
        FXMLKodSystemowy = g_stale.system;
        FXMLWariantFormularza = g_stale.wariant;
        FXMLKodPodatku = g_stale.podatek;
        FXMLRodzajZobowiazania = g_stale.zobowiazanie;
        FXMLWersjaSchemy = g_stale.wersja;
        FXMLPrefixNaglowka = g_stale.prefiks;
    }
};

// In the header, kodSystemowy is written only when a variant is set. Its text is the system code,
// or the form code "KOD" when that is empty, followed by the variant in brackets: "KOD (31)",
// "PIT/OD (30)". A non-empty prefix is applied to the header's elements and makes the root
// "<prefix>Zalacznik".
TEST(TEDeklaracjaTest, the_header_carries_only_the_constants_that_are_set_in_a_fixed_order)
{
    struct Case {
        Stale stale;
        const char* xml;
    } cases[] = {
        {{}, "<Deklaracja><Naglowek><KodFormularza>KOD</KodFormularza></Naglowek></Deklaracja>"},
        {{"", "31", "PIT", "Z", "1-1E", ""},
         "<Deklaracja><Naglowek><KodFormularza kodSystemowy=\"KOD (31)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" "
         "wersjaSchemy=\"1-1E\">KOD</KodFormularza><WariantFormularza>31</WariantFormularza></Naglowek></Deklaracja>"},
        {{"SYS", "", "", "", "2-0E", ""},
         "<Deklaracja><Naglowek><KodFormularza wersjaSchemy=\"2-0E\">KOD</KodFormularza></Naglowek></Deklaracja>"},
        {{"PIT/OD", "30", "", "", "1-0E", "zo3x:"},
         "<zo3x:Zalacznik><zo3x:Naglowek><zo3x:KodFormularza kodSystemowy=\"PIT/OD (30)\" wersjaSchemy=\"1-0E\">KOD"
         "</zo3x:KodFormularza><zo3x:WariantFormularza>30</zo3x:WariantFormularza></zo3x:Naglowek></zo3x:Zalacznik>"},
    };
    FakeReport raport(dPIT37);
    for (const Case& c : cases) {
        g_stale = c.stale;
        auto w = TEDeklaracja::Create<TestowyWriter>(&raport, nullptr);
        EXPECT_EQ(w->Dokument().serialise(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + c.xml);
    }
}

} // namespace
