// The payer's forms: PIT-4R against the ministry's schema, and the
// positions of PIT-4R, PIT-8AR, PIT-11 and IFT-1/IFT-1R by their rules.

#include "tests/edeclaration/formularze_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

// Each form's cells are keyed by this prefix followed by the field name. A wrong prefix makes
// set() fill a cell the writer never reads.
const QString R4 = QStringLiteral("kom_pit4r_");
const QString R8 = QStringLiteral("kom_pit8ar_");
const QString R11 = QStringLiteral("kom_pit11_");
const QString RI = QStringLiteral("kom_ift_");
// The schema that waliduj checks PIT-4R against. Only PIT-4R is validated whole in this file; the
// other forms are checked by the fragments they must and must not contain.
const QString SchematPIT4R = QStringLiteral("http://crd.gov.pl/wzor/2023/11/07/12978/schemat.xsd");

// Adds nothing to EdekTest. It only gives these tests their own suite name while they reuse that
// fixture's helpers.
class PlatnikXmlTest : public EdekTest {};

TEST_F(PlatnikXmlTest, pit4r_validates_whole_for_a_person_and_a_company_filed_and_corrected)
{
    // Each case has a name for failure messages, a preparation applied to a fresh report, and the
    // fragments the generated XML must contain.
    struct Case {
        const char* nazwa;
        std::function<void(FakeReport&)> przygotuj;
        QStringList sa;
    } cases[] = {
        {"a company's first filing with the part's figures",
         [](FakeReport& f) {
             // The part's figures show both rounding rules. 99.5 becomes the whole-zloty P_18 100.
             // The reduction 12.5 keeps grosze as P_163 12.50. The explanation's CRLF becomes one
             // space, and each ticked explanation box is written as 1.
             wypelnijPIT4R(f);
             f.set(R4 + "nal_zal_art31_liczba_03", 3).set(R4 + "nal_zal_art31_kwota_03", 99.5)
                 .set(R4 + "wyjasnienie", "Wpłata za marzec\r\nprzesunięta.").set(R4 + "wyjasnienie_inf_dod_III", true)
                 .set(R4 + "wyjasnienie_inf_dod_XI", true).set(R4 + "pomniejszenie_05", 12.5);
         },
         {"<P_12>3</P_12>", "<P_18>100</P_18>", "<P_163>12.50</P_163>",
          "<P_183>Wpłata za marzec przesunięta.</P_183><P_186>1</P_186><P_194>1</P_194></PozycjeSzczegolowe>"}},
        {"a natural person's first filing",
         [](FakeReport& f) { wypelnijPIT4R(f, true); },
         {"<Podmiot1 rola=\"Płatnik\"><OsobaFizyczna><etd:NIP>5261040828</etd:NIP><etd:ImiePierwsze>Jan"
          "</etd:ImiePierwsze><etd:Nazwisko>Kowalski</etd:Nazwisko><etd:DataUrodzenia>1970-03-01"
          "</etd:DataUrodzenia></OsobaFizyczna></Podmiot1>"}},
        {"a company's correction with both kinds ticked and its reasons",
         [](FakeReport& f) {
             // korekta fills the correction cells under the given prefix. With both kinds ticked
             // the expected P_7 is 2, while the next case ticks only the first kind and expects 1.
             // The correction's reasons appear nested as an ORD-ZU attachment under Zalaczniki.
             wypelnijPIT4R(f);
             korekta(f, R4);
             f.set(R4 + "rodzaj_korekty_1", true).set(R4 + "rodzaj_korekty_2", true);
         },
         {"<CelZlozenia poz=\"P_6\">2</CelZlozenia>", "<PozycjeSzczegolowe><P_7>2</P_7><P_10>",
          "<Zalaczniki><zzu:Zalacznik_ORD-ZU>"}},
        {"a natural person's correction",
         [](FakeReport& f) {
             wypelnijPIT4R(f, true);
             korekta(f, R4);
             f.set(R4 + "rodzaj_korekty_1", true);
         },
         {"<P_7>1</P_7>", "<zzu:P_13>Błędna kwota.</zzu:P_13>"}},
    };
    // Every case builds a new report, so nothing set by one case reaches the next.
    for (const Case& c : cases) {
        FakeReport f(dPIT4R);
        c.przygotuj(f);
        const QString tresc = utworz(f);
        // waliduj returns the schema's error messages. Comparing them with an empty list prints
        // every message when validation fails, followed by the case name and the whole XML.
        EXPECT_EQ(waliduj(tresc.toUtf8(), SchematPIT4R), QStringList()) << c.nazwa << "\n" << tresc.toStdString();
        for (const QString& s : c.sa)
            EXPECT_TRUE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString() << "\n" << tresc.toStdString();
    }
}

TEST_F(PlatnikXmlTest, pit4r_positions_and_the_stored_payer)
{
    // In each case, the first list holds fragments that must appear and the second holds fragments
    // that must not. Zero months write whole-zloty cells as 0 and reduction cells as 0.00. A
    // blank-only explanation produces no P_183. In the cut case, 1500 a's plus 498 b's is 2000
    // characters only if the CRLF is counted as two before it becomes one space.
    sprawdzPozycje(dPIT4R, [](FakeReport& f) { wypelnijPIT4R(f); }, {
        {"a month without advances writes zeros, the reductions with grosze",
         [](FakeReport& f) { f.set(R4 + "wplata_07", 0.0).set(R4 + "podatek_07", 0.0); },
         {"<P_152>0</P_152>", "<P_165>0.00</P_165>", "<P_177>0.00</P_177>", "<P_106>0</P_106><P_107>0</P_107>"
          "<P_108>0</P_108><P_109>0</P_109><P_110>"}, {}},
        {"both reduction boxes: the later stands", [](FakeReport& f) { f.set(R4 + "art26eb_lub_art18db_tak", true); },
         {"<P_158>2</P_158>"}, {"<P_158>1"}},
        {"no correction kind, no P_7; an explanation of blanks, no P_183",
         [](FakeReport& f) { f.set(R4 + "wyjasnienie", "   \r\n "); }, {}, {"<P_7>", "<P_183>", "<P_184>"}},
        {"an explanation is cut to 2000 characters on one line",
         [](FakeReport& f) { f.set(R4 + "wyjasnienie", QString(1500, 'a') + "\r\n" + QString(1000, 'b')); },
         {"<P_183>" + QString(1500, 'a') + " " + QString(498, 'b') + "</P_183>"}, {}},
        {"a non-correction with no attachments declares zzu and writes no Zalaczniki", [](FakeReport&) {},
         {"xmlns:zzu=", "<Pouczenia>1</Pouczenia></Deklaracja>"}, {"Zalaczniki", "xmlns:xsi"}},
    });

    FakeReport f(dPIT4R);
    wypelnijPIT4R(f, true);
    // A 35-character surname. It is used to show that the XML keeps the whole name while the
    // stored record cuts it.
    f.set(R4 + "nazwisko", QString(35, QChar(u'Ż')));
    const QString tresc = utworz(f);
    EXPECT_TRUE(tresc.contains("<etd:Nazwisko>" + QString(35, QChar(u'Ż')) + "</etd:Nazwisko>"));
    // The stored name is the first name, a space and the surname cut to 30 characters, so 35 Ż's
    // are stored as 30.
    EXPECT_EQ(edek().text("PRAC_NAZWA"), "Jan " + QString(30, QChar(u'Ż'))) << "the stored surname is cut to 30";
    EXPECT_EQ(edek().text("PRAC_NIP"), "5261040828");
    EXPECT_EQ(edek().text("US"), Urzad);
    EXPECT_EQ(edek().text("DEKL_GL"), "PIT-4R");
}

// Checks the position numbering of PIT-8AR rather than schema validity. Every amount cell between
// P_10 and P_502 must be present, in order.
TEST_F(PlatnikXmlTest, pit8ar_writes_every_monthly_amount_by_the_row_rule)
{
    FakeReport f(dPIT8AR);
    wypelnijPIT8AR(f);
    f.set(R8 + "art30aust1pkt11f_09", 123.0).set(R8 + "wplata_01", 10.5).set(R8 + "odsetki_01", 10.5)
        .set(R8 + "wyjasnienie_inf_dod_I", true).set(R8 + "wyjasnienie_inf_dod_XII", true)
        .set(R8 + "pomniejszenie_art26eb_lub_art18db_tak", true).set(R8 + "pod_ods_pozyczka_12", 0.004);
    const QString tresc = utworz(f);

    // Collects the amount positions in document order. P_466 is skipped because it holds a choice
    // marker, not an amount.
    QList<int> kwoty;
    for (const auto& m : QRegularExpression("<P_(\\d+)>").globalMatch(tresc))
        if (const int n = m.captured(1).toInt(); n >= 10 && n <= 502 && n != 466)
            kwoty << n;
    // From 10 to 502 inclusive there are 493 numbers. Without P_466 that leaves 492, so each
    // amount position must appear exactly once.
    EXPECT_EQ(kwoty.size(), 492);
    // Each number must follow the previous one by 1, or by 2 at P_467, which steps over the
    // skipped P_466. ASSERT stops at the first gap so one misplacement does not flood the output.
    for (int i = 1; i < kwoty.size(); ++i)
        ASSERT_EQ(kwoty[i], kwoty[i - 1] + (kwoty[i] == 467 ? 2 : 1)) << "positions in order, only P_466 between";
    EXPECT_TRUE(tresc.contains("<P_390>123</P_390>")) << "the September cell of row 32";
    EXPECT_TRUE(tresc.contains("<P_454>10.50</P_454>")) << "row 38 with grosze";
    // 10.5 in a whole-zloty row is written as 11, so halves round up.
    EXPECT_TRUE(tresc.contains("<P_491>11</P_491>")) << "row 41 in whole zloty";
    EXPECT_TRUE(tresc.contains("<P_177>0.00</P_177>")) << "row 14 with grosze";
    EXPECT_TRUE(tresc.contains("<P_465>0.00</P_465><P_466>2</P_466><P_467>0.00</P_467>"));
    EXPECT_TRUE(tresc.contains("<P_502>0</P_502><P_503>1</P_503><P_514>1</P_514></PozycjeSzczegolowe>"));
    EXPECT_FALSE(tresc.contains("xmlns:zzu")) << "a first filing declares no correction namespace";

    // Reuses the same report, so the correction output differs from the first filing only by what
    // korekta adds.
    korekta(f, R8);
    const QString korygujaca = utworz(f);
    // On a correction, the zzu namespace must be declared right after xsi.
    EXPECT_TRUE(korygujaca.contains("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:zzu="));
    EXPECT_TRUE(korygujaca.contains("<CelZlozenia poz=\"P_6\">2</CelZlozenia>"));
    EXPECT_TRUE(korygujaca.contains("</Pouczenia><Zalaczniki><zzu:Zalacznik_ORD-ZU>"));
}

TEST_F(PlatnikXmlTest, pit11_taxpayer_identity_and_address)
{
    // How identifiers are read. A PESEL with surrounding blanks is recognised but written
    // untrimmed. A dashed tax number keeps only its ten digits. A foreign number is trimmed and
    // cut to 50 characters: X plus 49 nines. The document kind and country names match regardless
    // of case, and " paszport " gives 3. The double blank in "paszport  UE" matches no kind, so
    // RodzajNrId is written empty. A lowercase "polska" still takes the Polish address with its
    // three units. A leading blank sends " Polska" down the foreign path, which looks up the
    // trimmed name and so still gives PL.
    sprawdzPozycje(dPIT11, [](FakeReport& f) { wypelnijPIT11(f); }, {
        {"a PESEL with blanks around it is a PESEL, written as typed",
         [](FakeReport& f) { f.set(R11 + "nip_pesel_podatnik", " 80051712345 "); },
         {"<tns:OsobaFizyczna><tns:PESEL> 80051712345 </tns:PESEL><tns:ImiePierwsze>"}, {"<tns:OsobaFizyczna><tns:NIP>"}},
        {"a tax number with dashes gives its ten digits",
         [](FakeReport& f) { f.set(R11 + "nip_pesel_podatnik", "123-456-32-18"); },
         {"<tns:OsobaFizyczna><tns:NIP>1234563218</tns:NIP>"}, {"<tns:PESEL>"}},
        {"a foreign number follows the birth date and is the stored identifier",
         [](FakeReport& f) {
             f.set(R11 + "zagraniczny_numer_identyfikacyjny_podatnik", " X" + QString(60, '9'))
                 .set(R11 + "zagraniczny_rodzaj_dok", " paszport ").set(R11 + "zagraniczny_rodzaj_dok_kraj", "niemcy");
         },
         {"<tns:DataUrodzenia>1980-05-17</tns:DataUrodzenia><tns:NrId poz=\"P_13\">X" + QString(49, '9') +
          "</tns:NrId><tns:RodzajNrId poz=\"P_14\">3</tns:RodzajNrId><tns:KodKrajuWydania poz=\"P_15A\">DE"
          "</tns:KodKrajuWydania></tns:OsobaFizyczna>"},
         {}},
        {"an unknown kind of document leaves RodzajNrId empty",
         [](FakeReport& f) {
             f.set(R11 + "zagraniczny_numer_identyfikacyjny_podatnik", "A1").set(R11 + "zagraniczny_rodzaj_dok", "paszport  UE");
         },
         {"<tns:RodzajNrId poz=\"P_14\"/>"}, {}},
        {"Poland in any case: PL and the three units, no flat when not given",
         [](FakeReport& f) { f.set(R11 + "kraj_podatnik", "polska"); },
         {"<tns:AdresZamieszkania rodzajAdresu=\"RAD\"><tns:KodKraju poz=\"P_19A\">PL</tns:KodKraju><tns:Wojewodztwo>"
          "DOLNOŚLĄSKIE</tns:Wojewodztwo><tns:Powiat>BOLESŁAWIECKI</tns:Powiat><tns:Gmina>BOLESŁAWIEC</tns:Gmina>"
          "<tns:Ulica poz=\"P_23\">Rynek</tns:Ulica><tns:NrDomu poz=\"P_24\">1</tns:NrDomu><tns:Miejscowosc "
          "poz=\"P_26\">Bolesławiec</tns:Miejscowosc><tns:KodPocztowy poz=\"P_27\">59-700</tns:KodPocztowy>"
          "</tns:AdresZamieszkania>"},
         {"NrLokalu"}},
        {"a leading blank before Polska makes it a foreign country found by the trimmed name",
         [](FakeReport& f) { f.set(R11 + "kraj_podatnik", " Polska").set(R11 + "ulica_podatnik", ""); },
         {"<tns:KodKraju poz=\"P_19A\">PL</tns:KodKraju><tns:NrDomu poz=\"P_24\">1</tns:NrDomu>"}, {"Wojewodztwo", "Ulica"}},
    });
    FakeReport f(dPIT11);
    wypelnijPIT11(f);
    // The foreign number has blanks around it. The surname is longer than the 30 characters a
    // stored record keeps.
    f.set(R11 + "zagraniczny_numer_identyfikacyjny_podatnik", " DE-1 ").set(R11 + "nazwisko_podatnik", QString(35, 'N'));
    const QString tresc = utworz(f);
    EXPECT_TRUE(tresc.contains("<tns:Nazwisko>" + QString(35, 'N') + "</tns:Nazwisko>"));
    // PESEL_NIP comes from the wizard's person, not from the foreign number set on the report.
    EXPECT_EQ(edek().text("PESEL_NIP"), "80051712345") << "a new record takes the person from the wizard";
    QStringList wyniki;
    FakeReport g(dPIT11);
    wypelnijPIT11(g);
    g.set(R11 + "zagraniczny_numer_identyfikacyjny_podatnik", " DE-1 ").set(R11 + "nazwisko_podatnik", QString(35, 'N'));
    // These globals describe the person the wizard holds. Their PESEL_NIP is the trimmed foreign
    // number and their surname is the report's surname cut to 30.
    dane.Globalne().SetWartoscAsString("pod_Imie1", "Anna");
    dane.Globalne().SetWartoscAsString("pod_Nazwisko", QString(30, 'N'));
    dane.Globalne().SetWartoscAsString("pod_PESEL_NIP", "DE-1");
    // Both calls use the same report, so the second must find the record the first stored. wyniki
    // collects the action of each call, first ADD and then EDIT.
    utworz(g, &wyniki);
    utworz(g, &wyniki);
    EXPECT_EQ(wyniki, (QStringList{"ADD", "EDIT"}))
        << "found again by the foreign number, the surname cut to 30 and the payer";
    // For PIT-11 the stored PRAC_NAZWA is the company name of the base filling, not a person's
    // name.
    EXPECT_EQ(edek().text("PRAC_NAZWA"), "Firma Handlowa Sp. z o.o.");
}

TEST_F(PlatnikXmlTest, pit11_income_rows_follow_their_guards)
{
    // Each case changes one guard from the base filling. An unticked kind of costs drops P_28 and
    // the employment row. A second pair with costs 0 is left out even though both of its amounts
    // are written. A negative income removes its row. A rights row stays while any of its revenues
    // is not negative.
    sprawdzPozycje(dPIT11, [](FakeReport& f) { wypelnijPIT11(f); }, {
        {"the employment row: grosze, the advance in whole zloty, the kind of costs",
         [](FakeReport&) {},
         {"<tns:P_5>1</tns:P_5><tns:P_11>1</tns:P_11><tns:P_28>1</tns:P_28><tns:P_29>60000.00</tns:P_29>"
          "<tns:P_30>3000.00</tns:P_30><tns:P_31>57000.00</tns:P_31><tns:P_32>0.00</tns:P_32><tns:P_33>4500</tns:P_33>"
          "<tns:P_36>0.00</tns:P_36>"},
         {"<tns:P_34>"}},
        {"no kind of costs: no P_28 and no employment row",
         [](FakeReport& f) { f.set(R11 + "kup_1", false); }, {"<tns:P_11>1</tns:P_11><tns:P_36>"}, {"<tns:P_28>", "<tns:P_29>"}},
        {"the first ticked kind of costs counts", [](FakeReport& f) { f.set(R11 + "kup_3", true); },
         {"<tns:P_28>1</tns:P_28>"}, {}},
        {"both residence boxes: unlimited liability",
         [](FakeReport& f) { f.set(R11 + "ograniczony_obowiazek_podatnik", true); }, {"<tns:P_11>1</tns:P_11>"}, {}},
        {"a second pair with costs 0 is left out, with both amounts written",
         [](FakeReport& f) { f.set(R11 + "przy_praca2_u26", 1000.0).set(R11 + "przy_praca2", 500.0).set(R11 + "koszt_praca2", 250.0); },
         {"<tns:P_33>4500</tns:P_33><tns:P_34>500.00</tns:P_34><tns:P_35>250.00</tns:P_35><tns:P_36>"},
         {"<tns:P_41>", "<tns:P_42>"}},
        {"a negative income leaves its row out",
         [](FakeReport& f) { f.set(R11 + "dochod_uz", -1.0); }, {"<tns:P_57>0</tns:P_57><tns:P_62>"}, {"<tns:P_58>"}},
        {"rights stand while one of their revenues is not negative",
         [](FakeReport& f) { f.set(R11 + "przy_prawa", -5.0).set(R11 + "przy_prawa2", 100.0).set(R11 + "koszt_prawa", 50.0); },
         {"<tns:P_70>-5.00</tns:P_70><tns:P_71>0.00</tns:P_71><tns:P_72>0</tns:P_72><tns:P_73>100.00</tns:P_73>"
          "<tns:P_74>50.00</tns:P_74><tns:P_75>"},
         {}},
        {"foreign pensions are written as row 4",
         [](FakeReport& f) {
             // Pension amounts keep grosze, so 24000.5 is written as 24000.50. The advance is in
             // whole zloty, so 1234.5 is written as 1235.
             f.set(R11 + "przy_emerytury", 24000.5).set(R11 + "dochod_emerytury", 24000.5)
                 .set(R11 + "dochod_zw_emerytury", 100.0).set(R11 + "zaliczka_emerytury", 1234.5);
         },
         {"<tns:P_47>0</tns:P_47><tns:P_50>24000.50</tns:P_50><tns:P_51>24000.50</tns:P_51><tns:P_52>100.00</tns:P_52>"
          "<tns:P_53>1235</tns:P_53><tns:P_54>"},
         {}},
        {"a negative pension advance leaves row 4 out",
         [](FakeReport& f) { f.set(R11 + "przy_emerytury", 100.0).set(R11 + "zaliczka_emerytury", -1.0); },
         {"<tns:P_47>0</tns:P_47><tns:P_54>"}, {"<tns:P_50>"}},
        {"a description with line breaks; one with amount 0 writes nothing",
         [](FakeReport& f) {
             // The description's CRLF becomes one space. The second description has no amount set,
             // so it writes nothing and there is no P_101.
             f.set(R11 + "przy_art20ust1_opis_1", "Nagroda\r\njubileuszowa").set(R11 + "przy_art20ust1_kwota_1", 10.0)
                 .set(R11 + "przy_art20ust1_opis_2", "Premia");
         },
         {"<tns:P_98>0.00</tns:P_98><tns:P_99>Nagroda jubileuszowa</tns:P_99><tns:P_100>10.00</tns:P_100><tns:P_105>"},
         {"<tns:P_101>"}},
        {"no PIT-R box: P_121 2; exemption boxes as 1",
         [](FakeReport& f) { f.set(R11 + "przy_nie_2", true); },
         {"<tns:P_117>0.00</tns:P_117><tns:P_119>1</tns:P_119><tns:P_121>2</tns:P_121><tns:P_122>4659.00</tns:P_122>"
          "<tns:P_123>0.00</tns:P_123></tns:PozycjeSzczegolowe><tns:Pouczenie>1</tns:Pouczenie><tns:Zalaczniki/>"},
         {"<tns:P_118>"}},
        {"a correction declares zzu after xsi and nests its reasons",
         [](FakeReport& f) { korekta(f, R11); f.set(R11 + "zal_pitr1", true); },
         {"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:zzu=\"http://crd.gov.pl/xml/schematy/"
          "dziedzinowe/mf/2022/03/15/eD/ORDZU/\">",
          "<tns:P_121>1</tns:P_121>", "<tns:CelZlozenia poz=\"P_7\">2</tns:CelZlozenia>",
          "<tns:Zalaczniki><zzu:Zalacznik_ORD-ZU><zzu:Naglowek><zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\" "
          "wersjaSchemy=\"9-0E\">"},
         {}},
    });
}

// Covers IFT-1 through the shared case table, then IFT-1R once on its own.
TEST_F(PlatnikXmlTest, ift1_categories_decimals_recipient_and_kind)
{
    // Dividend totals are whole zloty and the rate keeps grosze. A withheld 1.5 in a second rate
    // row is written as P_F4 2. The groups follow the order of the rate rows. A zero exempt income
    // drops the whole category, including its P_F groups.
    sprawdzPozycje(dIFT1, [](FakeReport& f) { wypelnijIFT1(f); }, {
        {"dividends: whole totals, one group with the rate in grosze",
         [](FakeReport&) {},
         {"<PozycjeSzczegolowe><P_10>1</P_10><P_38>1000</P_38><P_39>4000</P_39><P_40>600</P_40><P_F typ=\"G\">"
          "<P_F1>15.00</P_F1><P_F2>1000</P_F2><P_F3>4000</P_F3><P_F4>600</P_F4></P_F><P_73>2026-01-20</P_73>"
          "<P_74>2026-01-21</P_74></PozycjeSzczegolowe>"},
         {"<P_35>"}},
        {"two rate rows give two groups, row 1 first",
         [](FakeReport& f) { f.set(RI + "stawka_podatku_dywidendy_2", 19.0).set(RI + "pobrany_dywidendy_2", 1.5); },
         {"</P_F><P_F typ=\"G\"><P_F1>19.00</P_F1><P_F2>0</P_F2><P_F3>0</P_F3><P_F4>2</P_F4></P_F>"}, {}},
        {"no exempt income, no category",
         [](FakeReport& f) { f.set(RI + "przychod_dywidendy_zw", 0.0); }, {"<P_10>1</P_10><P_73>"}, {"<P_38>", "<P_F"}},
        {"interest and the art. 29 and 30a categories keep grosze, with a fifth amount",
         [](FakeReport& f) {
             // The interest, art. 29 and art. 30a categories keep grosze, unlike dividends. The
             // art. 29 rate row also carries a fifth amount, P_N5.
             f.set(RI + "przychod_odsetkii_zw", 10.5).set(RI + "przychod_art29_zw", 1.25)
                 .set(RI + "stawka_podatku_art29_1", 20.0).set(RI + "przychod_art29_art41_1", 3.5)
                 .set(RI + "przychod_art_30a_zw", 2.0).set(RI + "przychod_art41_pobranypodatek_2", 7.75);
         },
         {"<P_41>10.50</P_41><P_42>0.00</P_42><P_43>0.00</P_43>",
          "<P_62>1.25</P_62><P_63>0.00</P_63><P_64>0.00</P_64><P_65>0.00</P_65><P_N typ=\"G\"><P_N1>20.00</P_N1>"
          "<P_N2>0.00</P_N2><P_N3>0.00</P_N3><P_N4>0.00</P_N4><P_N5>3.50</P_N5></P_N>",
          "<P_69>2.00</P_69><P_70>0.00</P_70><P_71>0.00</P_71><P_72>7.75</P_72>"},
         {}},
        {"the recipient: identification after the parents, an address on one level",
         [](FakeReport& f) { f.set(RI + "powiazany_2", true); },
         {"<Podmiot2 rola=\"Odbiorca Należności\"><OsobaFizZagr><ImiePierwsze>Hans</ImiePierwsze><Nazwisko>Müller"
          "</Nazwisko><DataUrodzenia>1975-07-07</DataUrodzenia><MiejsceUrodzenia>Berlin</MiejsceUrodzenia><ImieOjca>"
          "Karl</ImieOjca><ImieMatki>Eva</ImieMatki><NrId poz=\"P_26\">DE123456789</NrId><RodzajNrId poz=\"P_27\">1"
          "</RodzajNrId><KodKrajuWydania poz=\"P_28A\">DE</KodKrajuWydania></OsobaFizZagr><AdresZamieszkania "
          "rodzajAdresu=\"RAD\"><KodKraju>DE</KodKraju><KodPocztowy>10115</KodPocztowy><Miejscowosc>Berlin"
          "</Miejscowosc><Ulica>Unter den Linden</Ulica><NrDomu>5</NrDomu></AdresZamieszkania></Podmiot2>",
          "<P_10>2</P_10>"},
         {"NrLokalu"}},
        {"no identification number, no street: the postal code and town still written",
         [](FakeReport& f) {
             // A blank-only recipient number drops NrId entirely. Empty postal code and town are
             // still written as empty elements, but an empty street writes no Ulica.
             f.set(RI + "nip_odbiorcyk", "  ").set(RI + "ulica_odbiorcy", "").set(RI + "kod_odbiorcy", "")
                 .set(RI + "miejscowosc_odbiorcy", "");
         },
         {"<ImieMatki>Eva</ImieMatki></OsobaFizZagr>", "<KodPocztowy/><Miejscowosc/><NrDomu>5</NrDomu>"},
         {"NrId", "<Ulica>"}},
        {"POLSKA with a trailing blank is abroad for the payer's seat",
         [](FakeReport& f) { f.set(RI + "kraj_siedziby", "POLSKA "); },
         {"<AdresZamieszkaniaSiedziby rodzajAdresu=\"RAD\"><AdresZagr><KodKraju>PL</KodKraju><KodPocztowy>59700"
          "</KodPocztowy><Miejscowosc>Bolesławiec</Miejscowosc></AdresZagr>"},
         {}},
        {"a correction declares zzu and nests its reasons",
         [](FakeReport& f) { korekta(f, RI); },
         {"xmlns:zzu=", "<CelZlozenia poz=\"P_7\">2</CelZlozenia>", "</Pouczenie><Zalaczniki><zzu:Zalacznik_ORD-ZU>"},
         {}},
    });

    // IFT-1R uses the same filler, but a foreign seat must produce AdresZagr and there must be no
    // P_73 filing date.
    FakeReport r(dIFT1R);
    wypelnijIFT1(r);
    r.set(RI + "kraj_siedziby", "Niemcy").set(RI + "rodzaj_2", true).set(RI + "imie", "Jan")
        .set(RI + "nazwisko", QString(35, 'K'));
    const QString tresc = utworz(r);
    EXPECT_FALSE(tresc.contains("<P_73>")) << "IFT-1R has no filing date";
    EXPECT_TRUE(tresc.contains("</Podmiot1>") && tresc.contains("<AdresZagr><KodKraju>DE</KodKraju>"));
    EXPECT_EQ(edek().text("DEKL_GL"), "IFT-1R");
    // The surname of 35 K's is stored cut to 30, after the first name and a space, as in PIT-4R.
    EXPECT_EQ(edek().text("PRAC_NAZWA"), "Jan " + QString(30, 'K'));
    EXPECT_EQ(edek().text("PRAC_NIP"), "5261040828");
}

} // namespace
