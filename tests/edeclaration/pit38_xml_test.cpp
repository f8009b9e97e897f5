/*
 * Tests the PIT-38 e-declaration writer, filling a FakeReport under the kom_pit38_ prefix and
 * checking the XML text. wypelnij builds a taxpayer return with payer income and tax due, and
 * blokOpp adds the 1.5% block on top. Scenarios validate the whole document against SchematPIT38,
 * both from utworz and through the built-in layouts. Other tests pin the root and header exactly,
 * check conditional positions and text clean-up, and check the attachment section, which holds
 * only PIT/ZG copies followed by ORD-ZU.
 */
#include "tests/edeclaration/edek_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

const QString R = QStringLiteral("kom_pit38_");

// A filled PIT-38 of the taxpayer: income from payers, tax due, Polish address.
void wypelnij(FakeReport& f, int person = tpPodatnik)
{
    // For the spouse variant the spouse's identity goes into the same _podatnik cells, because
    // this return has a single party.
    const QString s = QStringLiteral("_podatnik");
    if (person == tpMalzonek)
        osoba(f, R, s, "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    else
        osoba(f, R, s, "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R, s, "00950");
    f.set(R + "rok", 2025).set(R + "urzad", "Urząd Skarbowy w Bolesławcu");
    f.set(R + "przy_pit8c", 10000.0).set(R + "koszt_pit8c", 4000.0).set(R + "przy_razem", 10000.0)
        .set(R + "koszt_razem", 4000.0).set(R + "dochod_razem", 6000.0).set(R + "podstawa_ob_podatku", 6000.0)
        .set(R + "stawka_podatku", 19.0).set(R + "podatek", 1140.0).set(R + "podatek_nalezny", 1140.0)
        .set(R + "do_zaplaty", 1140.0).set(R + "telefon", "+48 600 100 200 w. 33").set(R + "mail", "jan@example.pl");
}

void blokOpp(FakeReport& f)
{
    // The purpose text holds a CRLF followed by a space. The positions test expects it collapsed
    // to a single space in P_68.
    f.set(R + "krs", "0000270809").set(R + "jeden_procent", 17.1).set(R + "cel", "Na leczenie\r\n Zosi")
        .set("cb_pit38_zgoda", true);
}


class Pit38Test : public EdekTest {};

TEST_F(Pit38Test, returns_validate_whole_against_the_ministry_schema)
{
    struct Case {
        const char* nazwa;
        std::function<void(FakeReport&)> przygotuj;
    } cases[] = {
        {"taxpayer with 1.5% and bank account", [](FakeReport& f) {
             wypelnij(f);
             blokOpp(f);
             // Lower-case IBAN, country, SWIFT and currency must all be normalised enough for the
             // whole return to pass the schema.
             f.set(R + "iban", "de89 3704 0044 0532 0130 00").set(R + "krajbank", "niemcy").set(R + "swift", "cobadeffxxxx")
                 .set(R + "bank_waluta", "eur").set(R + "karta_rodziny_tak", true);
         }},
        {"spouse's return without the 1.5% block, loss and overpayment", [](FakeReport& f) {
             wypelnij(f, tpMalzonek);
             // Zero income with a loss, and zero to pay with an overpayment, switch the return to
             // the loss and overpayment positions.
             f.set(R + "dochod_razem", 0.0).set(R + "strata_razem", 300.0).set(R + "do_zaplaty", 0.0)
                 .set(R + "do_naplata", 12.0);
         }},
        {"foreign address", [](FakeReport& f) {
             wypelnij(f);
             adresZagraniczny(f, R, "_podatnik");
             // An emptied postal code must still give a valid foreign address, which then has no
             // postal code element.
             f.set(R + "kod_poczt_podatnik", "");
         }},
        {"correction with ORD-ZU and two PIT/ZG", [](FakeReport& f) {
             wypelnij(f);
             blokOpp(f);
             // zal_pitzg gives the PIT/ZG count. Two annexes with different country codes and
             // incomes (100 and 200) follow.
             f.set(R + "cel_2", true).set(R + "korekta_1", true).set(R + "zal_pitzg", 2);
             f.annex(dORDZU).set("kom_ordzu_tresc", "Pierwsza linia.\r\nDruga linia.\r\n");
             for (int i = 0; i < 2; ++i)
                 f.annex(dPITZG, tpPodatnik, i).set("kom_pitZG_kod_kraju", i ? "DE" : "CZ")
                     .set("kom_pitZG_dochod_pit38", 100.0 * (i + 1)).set("kom_pitZG_podatek_pit38", 19.0);
         }},
    };
    for (const Case& c : cases) {
        FakeReport f(dPIT38);
        c.przygotuj(f);
        const QString tresc = utworz(f);
        // Unlike PIT-37, the whole document, attachments included, is validated against one
        // schema.
        sprawdzZeSchematem(tresc, SchematPIT38, c.nazwa);
    }
}

TEST_F(Pit38Test, a_return_on_the_built_in_layouts_validates_through_the_form_engine)
{
    FakeReport f(dPIT38);
    wypelnij(f);
    blokOpp(f);
    // The art. 44 amount 12.0 is expected in P_55 as a whole number.
    f.set(R + "zal_pitzg", 2).set(R + "podatek_art44_ust1b_3", 12.0);
    for (int i = 0; i < 2; ++i)
        f.annex(dPITZG, tpPodatnik, i).set("kom_pitZG_kod_kraju", i ? "DE" : "CZ").set("kom_pitZG_dochod_pit38", 100.0);
    // utworzNaUkladzie goes through the form engine's built-in layouts instead of writing straight
    // from the fake cells.
    const QString tresc = utworzNaUkladzie(f);
    EXPECT_TRUE(tresc.contains("<P_55>12</P_55>")) << tresc.toStdString();
    EXPECT_EQ(waliduj(tresc.toUtf8(), SchematPIT38), QStringList()) << tresc.toStdString();
}

TEST_F(Pit38Test, header_root_and_one_line_form_are_exact)
{
    FakeReport f(dPIT38);
    wypelnij(f);
    const QString tresc = utworz(f);
    const QStringList linie = tresc.split('\n');
    // Two parts after splitting means one newline: the declaration, then the document with no
    // trailing break.
    ASSERT_EQ(linie.size(), 2);
    EXPECT_EQ(linie[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_TRUE(linie[1].startsWith(
        "<Deklaracja xsi:schemaLocation=\"http://crd.gov.pl/wzor/2025/10/09/13914/ "
        "http://crd.gov.pl/wzor/2025/10/09/13914/schemat.xsd\" xmlns=\"http://crd.gov.pl/wzor/2025/10/09/13914/\" "
        "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" "
        "xmlns:zzu=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/\" "
        "xmlns:zg38=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Naglowek><KodFormularza kodSystemowy=\"PIT-38 (18)\" "
        "kodPodatku=\"PPW\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">PIT-38</KodFormularza>"
        "<WariantFormularza>18</WariantFormularza><CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok>"
        "<KodUrzedu>0202</KodUrzedu></Naglowek><Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:PESEL>80051712345"
        "</etd:PESEL><etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>KOWALSKI</etd:Nazwisko>"
        "<etd:DataUrodzenia>1980-05-17</etd:DataUrodzenia></OsobaFizyczna>"))
        << tresc.toStdString();
    // The five-digit postal code 00950 is written with a dash, as 00-950.
    EXPECT_TRUE(tresc.contains("<KodPocztowy>00-950</KodPocztowy>"));
    EXPECT_TRUE(tresc.endsWith("<Pouczenia>1</Pouczenia><Zalaczniki/></Deklaracja>")) << tresc.toStdString();
}

TEST_F(Pit38Test, positions_follow_their_conditions)
{
    // The base fill is wypelnij alone; blokOpp is applied only in the cases that test the 1.5%
    // block.
    sprawdzPozycje(dPIT38, [](FakeReport& f) { wypelnij(f); }, {
        {"costs of -1 drop the payer pair, the totals stay",
         [](FakeReport& f) { f.set(R + "przy_pit8c", 100.0).set(R + "koszt_pit8c", -1.0); },
         {"<P_26>10000.00</P_26>", "<P_27>4000.00</P_27>", "<P_22>0.00</P_22>"}, {"<P_20>", "<P_21>"}},
        {"income of exactly 0 writes the loss", [](FakeReport& f) { f.set(R + "dochod_razem", 0.0); },
         {"<P_29>0.00</P_29>"}, {"<P_28>"}},
        {"tax to pay 0 writes the overpayment", [](FakeReport& f) { f.set(R + "do_zaplaty", 0.0); },
         {"<P_52>0.00</P_52>"}, {"<P_51>"}},
        {"KRS of zeros writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f); f.set(R + "krs", "0000000000"); }, {}, {"<P_66>", "<P_67>", "<P_68>", "<P_69>"}},
        {"KRS of blanks writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f); f.set(R + "krs", "   "); }, {}, {"<P_66>", "<P_67>"}},
        {"a correction writes no 1.5% block",
         [](FakeReport& f) { blokOpp(f); f.set(R + "cel_2", true); }, {"<CelZlozenia poz=\"P_6\">2</CelZlozenia>"},
         {"<P_66>", "<P_67>"}},
        {"the 1.5% block in tenths with a cleaned purpose", [](FakeReport& f) { blokOpp(f); },
         {"<P_66>0000270809</P_66><P_67>17.1</P_67><P_68>Na leczenie Zosi</P_68><P_69>1</P_69>"}, {}},
        {"three PIT/ZG give P_72 = 3", [](FakeReport& f) { f.set(R + "zal_pitzg", 3); }, {"<P_72>3</P_72>"}, {}},
        {"no PIT/ZG, no P_72", [](FakeReport&) {}, {}, {"<P_72>"}},
        {"currency upper-cased, BIC cut to 11 then upper-cased",
         [](FakeReport& f) {
             // " Niemcy" with a leading space still maps to DE. The 14-character SWIFT is cut to
             // 11 and upper-cased, and the IBAN loses its spaces and is upper-cased.
             f.set(R + "iban", "de89 3704 0044 0532 0130 00").set(R + "krajbank", " Niemcy").set(R + "swift", "cobadeffxxxxyy")
                 .set(R + "bank_waluta", "eur");
         },
         {"<P_73A>DE</P_73A><P_75_2>COBADEFFXXX</P_75_2><P_74>EUR</P_74><P_75_1>DE89370400440532013000</P_75_1>"}, {}},
        {"a Polish bank writes no country and BIC",
         [](FakeReport& f) { f.set(R + "iban", "61109010140000071219812874").set(R + "krajbank", "POLSKA"); },
         {"<P_75_1>61109010140000071219812874</P_75_1>"}, {"<P_73A>", "<P_75_2>"}},
        {"both correction boxes: the later wins in the first place",
         [](FakeReport& f) { f.set(R + "korekta_1", true).set(R + "korekta_2", true); },
         {"<PozycjeSzczegolowe><P_7>2</P_7><P_20>"}, {}},
        {"monthly flat-rate tax in whole zloty", [](FakeReport& f) { f.set(R + "podatek_art44_ust1b_12", 10.5); },
         {"<P_53>0</P_53>", "<P_64>11</P_64>"}, {}},
        {"a foreign address without postal code has none",
         [](FakeReport& f) { adresZagraniczny(f, R, "_podatnik"); f.set(R + "kod_poczt_podatnik", ""); },
         {"<AdresZagr><KodKraju>DE</KodKraju><Miejscowosc>BERLIN</Miejscowosc><Ulica>UNTER DEN LINDEN</Ulica>"
          "<NrDomu>5</NrDomu></AdresZagr>"},
         {"<KodPocztowy>"}},
    });
}

// The annexes are added as ORD-ZU, PIT/D and then two PIT/ZG. The expected output holds the PIT/ZG
// copies first, then ORD-ZU, and no PIT/D.
TEST_F(Pit38Test, attachments_nest_pitzg_then_ordzu_whatever_their_list_order_and_admit_no_other_kind)
{
    FakeReport f(dPIT38);
    wypelnij(f);
    f.annex(dORDZU).set("kom_ordzu_tresc", "  Powód  ");
    f.annex(dPITD);
    f.annex(dPITZG, tpPodatnik, 0).set("kom_pitZG_kod_kraju", "CZ");
    f.annex(dPITZG, tpPodatnik, 1).set("kom_pitZG_kod_kraju", "SK");
    const QString tresc = utworz(f);
    // Only the attachment section is searched, so the Podmiot check below ignores the main form's
    // Podmiot1.
    const QString zal = tresc.mid(tresc.indexOf("<Zalaczniki>"));
    const QRegularExpression korzen("<(\\w+:Zalacznik[\\w-]*)");
    QStringList kolejnosc;
    for (const auto& m : korzen.globalMatch(zal))
        kolejnosc << m.captured(1);
    EXPECT_EQ(kolejnosc, (QStringList{"zg38:Zalacznik_PIT_ZG", "zg38:Zalacznik_PIT_ZG", "zzu:Zalacznik_ORD-ZU"}));
    // A PIT/ZG with only a country code still writes its amount positions as 0.00.
    EXPECT_TRUE(zal.contains("<zg38:PozycjeSzczegolowe><zg38:P_7>CZ</zg38:P_7><zg38:P_29>0.00</zg38:P_29>"
                             "<zg38:P_30>0.00</zg38:P_30><zg38:P_31>0.00</zg38:P_31><zg38:P_32>0.00</zg38:P_32>"))
        << zal.toStdString();
    EXPECT_FALSE(zal.contains("Podmiot")) << "PIT/ZG under PIT-38 has no person block";
    // Leading and trailing spaces of the justification are trimmed.
    EXPECT_TRUE(zal.contains("<zzu:P_13>Powód</zzu:P_13>"));
}

} // namespace
