// The business and special attachments: header and prefix by main form, the
// rows gathered from every copy of a person, the Parts' figures, and every
// attachment of a maximal return validated on its own against its schema.

#include "tests/edeclaration/zalaczniki_dzialalnosci_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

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
    std::unique_ptr<TEDeklaracja> w = KlasaEDeklaracji(z.Tag())(&z, nullptr);
    w->GenerujXML();
    xml::SaveOptions bez;
    bez.declaration.clear();
    return QString::fromUtf8(w->Dokument().serialise(bez));
}

// The texts of the children of one element name, in document order.
QStringList elementy(const QString& tresc, const QString& nazwa)
{
    QStringList wynik;
    const QRegularExpression re(QStringLiteral("<%1(?: [^>]*)?>([^<]*)</%1>").arg(QRegularExpression::escape(nazwa)));
    for (const auto& m : re.globalMatch(tresc))
        wynik << m.captured(1);
    return wynik;
}

TEST(ZalacznikiDzialalnosciTest, header_prefix_and_person_block_follow_the_main_form)
{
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
    for (const Case& c : cases) {
        FakeReport g(c.glowny);
        FakeReport& z = g.annex(c.zalacznik);
        const QString tresc = napisz(z);
        const QString prefiks = tresc.mid(1, tresc.indexOf(':') - 1);
        EXPECT_TRUE(tresc.startsWith(QString::fromUtf8(c.poczatek))) << NazwyDeklaracji[c.glowny].data() << " "
                                                                     << NazwyDeklaracji[c.zalacznik].data() << "\n"
                                                                     << tresc.toStdString();
        EXPECT_EQ(tresc.contains("</" + prefiks + ":Naglowek><" + prefiks + ":Podmiot1"), c.podmiot)
            << NazwyDeklaracji[c.glowny].data() << " " << NazwyDeklaracji[c.zalacznik].data();
    }
}

TEST(ZalacznikiDzialalnosciTest, file_names_from_the_attachments_own_cells)
{
    struct Case {
        TDeklaracja rodzaj;
        const char* rdzen;
        const char* przyrostek;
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
        FakeReport g(c.rodzaj == dPIT28B ? dPIT28 : dPIT36);
        const QString r = QLatin1String(c.rdzen);
        FakeReport& z = g.annex(c.rodzaj).set(r + "rok", 2025).set(r + "imie" + c.przyrostek, "JAN")
                            .set(r + "nazwisko" + c.przyrostek, "KOWALSKI");
        EXPECT_EQ(KlasaEDeklaracji(c.rodzaj)(&z, nullptr)->NazwaPlikuXML(), QLatin1String(c.nazwa));
    }
}

} // namespace

namespace {

// --- PIT/B, PIT/M, PIT/Z --------------------------------------------------

struct Przypadek {
    const char* nazwa;
    std::function<void(FakeReport&)> zmien;
    QStringList sa;
    QStringList brak;
};

// Each case on a fresh attachment made by `wypelnij` under a PIT-36.
void sprawdz(const std::function<FakeReport&(FakeReport&)>& wypelnij, const std::vector<Przypadek>& cases,
             TDeklaracja glowny = dPIT36)
{
    for (const Przypadek& c : cases) {
        FakeReport g(glowny);
        FakeReport& z = wypelnij(g);
        c.zmien(z);
        const QString tresc = napisz(z);
        for (const QString& s : c.sa)
            EXPECT_TRUE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString() << "\n" << tresc.toStdString();
        for (const QString& s : c.brak)
            EXPECT_FALSE(tresc.contains(s)) << c.nazwa << ": " << s.toStdString() << "\n" << tresc.toStdString();
    }
}

const auto PitB = [](FakeReport& g) -> FakeReport& { return pitB(g); };
const auto PitM = [](FakeReport& g) -> FakeReport& { return pitM(g); };
const auto PitZ = [](FakeReport& g) -> FakeReport& { return pitZ(g); };
const auto bez = [](FakeReport&) {};

TEST(ZalacznikiDzialalnosciTest, pitb_positions)
{
    const QString R = QStringLiteral("kom_pitB_");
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

TEST(ZalacznikiDzialalnosciTest, pitb_gathers_the_partnerships_of_a_persons_copies_in_list_order)
{
    FakeReport g(dPIT36);
    pitB(g);
    pitB(g, tpMalzonek);
    pitB(g, tpPodatnik, 1);
    pitB(g, tpMalzonek, 1);
    pitB(g, tpPodatnik, 2);
    const QString podatnika = napisz(*g.annexes()[0]);
    EXPECT_EQ(elementy(podatnika, "zb36:P_C11"),
              (QStringList{"Kowalski i Wspólnicy sp.j.", "Nowak Bracia s.c.", "Spółka 1 sp.j.", "Spółka 2 sp.j."}));
    const QString malzonka = napisz(*g.annexes()[1]);
    EXPECT_EQ(elementy(malzonka, "zb36:P_C11"), (QStringList{"Kowalski i Wspólnicy sp.j.", "Nowak Bracia s.c.", "Spółka 1 sp.j."}));
    EXPECT_TRUE(malzonka.contains("<etd:NIP>9876543210</etd:NIP><etd:ImiePierwsze>ANNA</etd:ImiePierwsze>"));
    // Single values come from the copy written.
    EXPECT_EQ(elementy(podatnika, "zb36:P_7"), QStringList{"100000.00"});
}

TEST(ZalacznikiDzialalnosciTest, pitm_positions)
{
    const QString R = QStringLiteral("kom_pitM_");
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

TEST(ZalacznikiDzialalnosciTest, pitz_positions_by_main_form)
{
    const QString R = QStringLiteral("kom_pitZ_");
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
    sprawdz(PitZ, {{"part B and C under PIT-36S, without the person", bez,
                    {"<z36s:PozycjeSzczegolowe><z36s:P_6>100000.00</z36s:P_6>", "<z36s:P_27>"}, {"Podmiot1"}}},
            dPIT36S);
    sprawdz(PitZ, {{"part C only under PIT-36L", bez,
                    {"</z36lx:Naglowek><z36lx:PozycjeSzczegolowe><z36lx:P_27>100000.00</z36lx:P_27>"},
                    {"<z36lx:P_26>", "<z36lx:P_6>", "Podmiot1"}}},
            dPIT36L);
}

TEST(ZalacznikiDzialalnosciTest, pitz_under_the_estate_return_is_pinned_byte_for_byte)
{
    // The schema of this variant is not at hand.
    FakeReport g(dPIT36S);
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

class ZalacznikiDzialalnosciSchematTest : public EdekTest {};

TEST_F(ZalacznikiDzialalnosciSchematTest, every_attachment_of_a_maximal_return_validates_on_its_own)
{
    struct Glowny {
        TDeklaracja rodzaj;
        std::vector<TDeklaracja> zalaczniki; // what the form carries, in its attachment order
        bool malzonek;                       // the spouse's copies too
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
        FakeReport f(g.rodzaj);
        QStringList oczekiwane;
        for (FakeReport* z : dolaczZalaczniki(f, g.zalaczniki, g.malzonek)) {
            const QString korzen = napisz(*z).section('>', 0, 0).mid(1);
            oczekiwane << korzen;
            if (g.malzonek)
                oczekiwane << korzen;
        }
        const QString tresc = utworz(f);
        QStringList nazwy;
        for (const Zalacznik& z : zalaczniki(tresc)) {
            nazwy << z.nazwa;
            if (g.bezSchematu.contains(z.nazwa))
                continue;
            ASSERT_TRUE(SchematyDzialalnosci.count(z.nazwa)) << z.nazwa.toStdString();
            const QString schemat = SchematyDzialalnosci.at(z.nazwa);
            EXPECT_EQ(waliduj(z.tekst, schemat), QStringList()) << z.tekst.toStdString();
            // The validator is at work: a changed system code is refused.
            QByteArray zly = z.tekst;
            zly.replace("kodSystemowy=\"", "kodSystemowy=\"X");
            EXPECT_FALSE(waliduj(zly, schemat).isEmpty()) << z.nazwa.toStdString();
        }
        EXPECT_EQ(nazwy, oczekiwane) << NazwyDeklaracji[g.rodzaj].data();
    }
}

} // namespace
