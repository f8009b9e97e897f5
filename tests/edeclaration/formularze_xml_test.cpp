// The e-declarations of the payer forms, the registrations, the taxpayer's
// own forms and the cost statements, one row per form kind: the schema the
// document names, its root and header byte for byte, the order of the
// root's children, validation through the catalog wherever the test data
// holds the schema, and the way through the program: created on the
// built-in layout, stored, restored from the record and created again.

#include "edeclaration/vxt_report_source.h"
#include "edeclaration/zapis_edeklaracji.h"
#include "tests/edeclaration/formularze_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// Checks, for every form kind in one table, the start of the created XML byte for byte, a single
// line break, the order of the root's children and the stored form name. It also validates the
// output against a schema copy wherever one is present. A second test takes each kind through the
// layout path: create, store, rebuild from the record, create again. That test expects the second
// pass to edit the first record, not add a new one. The constants and small helpers build the
// namespace and header text the table's prefixes are made of. osobaWKreatorze sets the wizard's
// global person, so both passes name the same person.
const QString H = QStringLiteral("http://crd.gov.pl");
// Type-definition and correction-attachment paths shared by most forms. PIT-11, PIT-16A and
// PIT-19A spell their own paths inline instead.
const QString Etd0913 = H + "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/";
const QString Zzu0913 = H + "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/";
const QString Xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// xsi:schemaLocation and xmlns of a form's namespace path.
QString lokalizacja(const QString& sciezka)
{
    // Writes the full namespace, a space and the namespace plus schemat.xsd into schemaLocation,
    // then the namespace again as xmlns. Forms with a tns prefix turn that xmlns= into xmlns:tns=
    // afterwards.
    return QStringLiteral("xsi:schemaLocation=\"%1%2 %1%2schemat.xsd\" xmlns=\"%1%2\"").arg(H, sciezka);
}

// Opens the form-code element only; the caller supplies the attributes, the content and the
// closing tag.
QString kod(const QString& tekst) { return QStringLiteral("<KodFormularza ") + tekst; }

// Expected party blocks: Osoba identifies by PESEL, Nip by the ten-digit tax number, and Firma is
// the payer organisation.
const QString Osoba = QStringLiteral("<OsobaFizyczna><etd:PESEL>80051712345</etd:PESEL><etd:ImiePierwsze>Jan"
                                     "</etd:ImiePierwsze><etd:Nazwisko>Kowalski</etd:Nazwisko><etd:DataUrodzenia>"
                                     "1980-05-17</etd:DataUrodzenia></OsobaFizyczna>");
const QString Nip = QStringLiteral("<OsobaFizyczna><etd:NIP>1234563218</etd:NIP><etd:ImiePierwsze>Jan"
                                   "</etd:ImiePierwsze><etd:Nazwisko>Kowalski</etd:Nazwisko><etd:DataUrodzenia>"
                                   "1980-05-17</etd:DataUrodzenia></OsobaFizyczna>");
const QString Firma = QStringLiteral("<OsobaNiefizyczna><NIP>5261040828</NIP><PelnaNazwa>Firma Handlowa Sp. z o.o."
                                     "</PelnaNazwa></OsobaNiefizyczna>");

// One row per form kind: the schema path, the exact text expected after the XML declaration, and
// the expected root children.
struct Formularz {
    TDeklaracja rodzaj;
    QString schemat;  // the namespace path; the schema is that and "schemat.xsd"
    QString poczatek; // the root and what follows it up to the party
    // Names of the root's direct children in document order, with the tns prefix where the form
    // uses one.
    QStringList korzen;
};

const std::vector<Formularz>& formularze()
{
    // Built once, on first use. Its order is the order in which both loops below visit the kinds.
    // Some prefixes end early, for example IFT-1R and PIT-CSRS right after the form code, so only
    // that much of their header is pinned.
    static const std::vector<Formularz> f = {
        {dPIT11, "/wzor/2023/07/11/12684/",
         "<tns:Deklaracja " + lokalizacja("/wzor/2023/07/11/12684/").replace("xmlns=", "xmlns:tns=") +
             " xmlns:etd=\"" + H + "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/DefinicjeTypy/\" xmlns:xsi=\"" + Xsi +
             "\"><tns:Naglowek><tns:KodFormularza kodSystemowy=\"PIT-11 (29)\" kodPodatku=\"PIT\" "
             "rodzajZobowiazania=\"Z\" wersjaSchemy=\"2-0E\">PIT-11</tns:KodFormularza><tns:WariantFormularza>29"
             "</tns:WariantFormularza><tns:CelZlozenia poz=\"P_7\">1</tns:CelZlozenia><tns:Rok>2025</tns:Rok>"
             "<tns:KodUrzedu>0202</tns:KodUrzedu></tns:Naglowek><tns:Podmiot1 rola=\"Płatnik/Składający\">"
             "<tns:OsobaNiefizyczna><tns:NIP>5261040828</tns:NIP><tns:PelnaNazwa>Firma Handlowa Sp. z o.o."
             "</tns:PelnaNazwa></tns:OsobaNiefizyczna></tns:Podmiot1><tns:Podmiot2 rola=\"Podatnik\">"
             "<tns:OsobaFizyczna><tns:PESEL>80051712345</tns:PESEL>",
         {"tns:Naglowek", "tns:Podmiot1", "tns:Podmiot2", "tns:PozycjeSzczegolowe", "tns:Pouczenie", "tns:Zalaczniki"}},
        {dPIT4R, "/wzor/2023/11/07/12978/",
         "<Deklaracja xmlns=\"" + H + "/wzor/2023/11/07/12978/\" xmlns:etd=\"" + Etd0913 + "\" xmlns:zzu=\"" + Zzu0913 +
             "\"><Naglowek>" + kod("kodSystemowy=\"PIT-4R (13)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"P\" "
                                   "wersjaSchemy=\"1-0E\">PIT-4R</KodFormularza><WariantFormularza>13"
                                   "</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Płatnik\">" + Firma + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"}},
        {dPIT8AR, "/wzor/2024/10/10/13525/",
         "<Deklaracja xmlns=\"" + H + "/wzor/2024/10/10/13525/\" xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" + Xsi +
             "\"><Naglowek>" + kod("kodSystemowy=\"PT-8AR (14)\" kodPodatku=\"PPR\" rodzajZobowiazania=\"P\" "
                                   "wersjaSchemy=\"1-0E\">PIT-8AR</KodFormularza><WariantFormularza>14"
                                   "</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Płatnik\">" + Firma + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"}},
        {dIFT1, "/wzor/2025/10/27/13950/",
         "<Deklaracja xmlns=\"" + H + "/wzor/2025/10/27/13950/\" xmlns:etd=\"" + Etd0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"IFT-1 (18)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "IFT-1/IFT-1R</KodFormularza><WariantFormularza>18</WariantFormularza>") +
             "<CelZlozenia poz=\"P_7\">1</CelZlozenia><OkresOd poz=\"P_4\">2025-01-01</OkresOd><OkresDo poz=\"P_5\">"
             "2025-12-31</OkresDo><KodUrzedu>0202</KodUrzedu></Naglowek><Podmiot1 rola=\"Płatnik/Podmiot "
             "Wypłacający\">" + Firma + "<AdresZamieszkaniaSiedziby rodzajAdresu=\"RAD\"><AdresPol><KodKraju>PL"
             "</KodKraju><Wojewodztwo>DOLNOŚLĄSKIE</Wojewodztwo><Powiat>BOLESŁAWIECKI</Powiat><Gmina>BOLESŁAWIEC"
             "</Gmina><Miejscowosc>Bolesławiec</Miejscowosc><KodPocztowy>59-700</KodPocztowy></AdresPol>"
             "</AdresZamieszkaniaSiedziby></Podmiot1>",
         {"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Pouczenie"}},
        {dIFT1R, "/wzor/2025/10/27/13949/",
         "<Deklaracja xmlns=\"" + H + "/wzor/2025/10/27/13949/\" xmlns:etd=\"" + Etd0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"IFT-1R (18)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "IFT-1/IFT-1R</KodFormularza>"),
         {"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Pouczenie"}},
        {dZAP3, "/wzor/2025/12/05/14053/",
         "<ZgloszenieNIP " + lokalizacja("/wzor/2025/12/05/14053/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\"><Naglowek>" + kod("kodSystemowy=\"ZAP-3 (7)\" wersjaSchemy=\"1-0E\">ZAP-3</KodFormularza>"
                                         "<WariantFormularza>7</WariantFormularza>") +
             "<CelZlozenia>1</CelZlozenia><Data>2026-02-02</Data><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Składający\"><OsobaFizyczna><PESEL>80051712345</PESEL><Nazwisko>KOWALSKI</Nazwisko>"
             "<ImiePierwsze>JAN</ImiePierwsze></OsobaFizyczna><AdresZamieszkania rodzajAdresu=\"RAD\"><AdresPol>"
             "<KodKraju>PL</KodKraju><Wojewodztwo>DOLNOŚLĄSKIE</Wojewodztwo><Powiat>BOLESŁAWIECKI</Powiat><Gmina>"
             "BOLESŁAWIEC</Gmina><Ulica>Rynek</Ulica><NrDomu>1</NrDomu><Miejscowosc>Bolesławiec</Miejscowosc>"
             "<KodPocztowy>59-700</KodPocztowy></AdresPol></AdresZamieszkania></Podmiot1>",
         {"Naglowek", "Podmiot1", "Kontakt", "RachunekBankowy", "Pouczenia"}},
        {dNIP7, "/wzor/2025/12/12/14062/",
         "<tns:ZgloszenieNIP " + lokalizacja("/wzor/2025/12/12/14062/").replace("xmlns=", "xmlns:tns=") +
             " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" + Xsi + "\"><tns:Naglowek><tns:KodFormularza "
             "kodSystemowy=\"NIP-7 (7)\" wersjaSchemy=\"1-1E\">NIP-7</tns:KodFormularza><tns:WariantFormularza>7"
             "</tns:WariantFormularza><tns:CelZlozenia>1</tns:CelZlozenia><tns:Data>2026-02-02</tns:Data>"
             "<tns:KodUrzedu>0202</tns:KodUrzedu><tns:StatusEwidencyjny><tns:OsobaProwadzacaDzialalnosc>1"
             "</tns:OsobaProwadzacaDzialalnosc></tns:StatusEwidencyjny><tns:Cel>1</tns:Cel></tns:Naglowek>",
         {"tns:Naglowek", "tns:Podmiot1", "tns:Kontakt", "tns:AdresGlownegoMiejscaWykDzialaln", "tns:RachunekOsobisty",
          "tns:Pouczenie"}},
        {dPITOP, "/wzor/2023/10/27/12957/",
         "<Deklaracja " + lokalizacja("/wzor/2023/10/27/12957/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\"><Naglowek>" + kod("kodSystemowy=\"PIT-OP (3)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" "
                                         "wersjaSchemy=\"1-0E\">PIT-OP</KodFormularza><WariantFormularza>3"
                                         "</WariantFormularza>") +
             "<CelZlozenia>1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Osoba + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenie"}},
        {dPIT16A, "/wzor/2022/07/25/11654/",
         "<Deklaracja " + lokalizacja("/wzor/2022/07/25/11654/") + " xmlns:zzu=\"" + H +
             "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/ORDZU/\" xmlns:etd=\"" + H +
             "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/DefinicjeTypy/\" xmlns:xsi=\"" + Xsi + "\"><Naglowek>" +
             kod("kodSystemowy=\"PIT16A (13)\" kodPodatku=\"KP\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-16A</KodFormularza><WariantFormularza>13</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Nip + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenie"}},
        {dPIT19A, "/wzor/2022/01/04/11204/",
         "<Deklaracja " + lokalizacja("/wzor/2022/01/04/11204/") + " xmlns:zzu=\"" + H +
             "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/ORDZU/\" xmlns:etd=\"" + H +
             "/xml/schematy/dziedzinowe/mf/2021/06/09/eD/DefinicjeTypy/\" xmlns:xsi=\"" + Xsi + "\"><Naglowek>" +
             kod("kodSystemowy=\"PIT19A (11)\" kodPodatku=\"PPD\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-19A</KodFormularza><WariantFormularza>11</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Nip + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenie"}},
        {dDSF1, "/wzor/2022/10/19/11864/",
         "<Deklaracja " + lokalizacja("/wzor/2022/10/19/11864/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\" xmlns:zzu=\"" + Zzu0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"DSF-1 (2)\" kodPodatku=\"DSF\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">DSF-1"
                 "</KodFormularza><WariantFormularza>2</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Składający\">" + Osoba + "<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresPol>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"}},
        {dPITDZ, "/wzor/2023/10/23/12947/",
         "<Deklaracja " + lokalizacja("/wzor/2023/10/23/12947/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\" xmlns:zzu=\"" + Zzu0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"PIT-DZ (2)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-DZ</KodFormularza><WariantFormularza>2</WariantFormularza>") +
             "<CelZlozenia poz=\"P_7\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Osoba + "<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresPol>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenie"}},
        {dPITCSR, "/wzor/2025/11/27/14027/",
         "<Deklaracja " + lokalizacja("/wzor/2025/11/27/14027/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\" xmlns:zzu=\"" + Zzu0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"PITCSR (2)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-CSR</KodFormularza><WariantFormularza>2</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Nip + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe"}},
        {dPITCSRS, "/wzor/2025/11/27/14034/",
         "<Deklaracja " + lokalizacja("/wzor/2025/11/27/14034/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\" xmlns:zzu=\"" + Zzu0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"PTCSRS (2)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-CSRS</KodFormularza>"),
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe"}},
        {dPITRB, "/wzor/2023/10/25/12954/",
         "<Deklaracja " + lokalizacja("/wzor/2023/10/25/12954/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\" xmlns:zzu=\"" + Zzu0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"PIT-RB (2)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-RB</KodFormularza><WariantFormularza>2</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Nip + "<AdresZamieszkania rodzajAdresu=\"RAD\">",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe"}},
        {dPITRBS, "/wzor/2023/10/25/12953/",
         "<Deklaracja " + lokalizacja("/wzor/2023/10/25/12953/") + " xmlns:etd=\"" + Etd0913 + "\" xmlns:xsi=\"" +
             Xsi + "\" xmlns:zzu=\"" + Zzu0913 + "\"><Naglowek>" +
             kod("kodSystemowy=\"PIT-RBS (2)\" kodPodatku=\"PIT\" rodzajZobowiazania=\"Z\" wersjaSchemy=\"1-0E\">"
                 "PIT-RBS</KodFormularza><WariantFormularza>2</WariantFormularza>") +
             "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>2025</Rok><KodUrzedu>0202</KodUrzedu></Naglowek>"
             "<Podmiot1 rola=\"Podatnik\">" + Nip + "</Podmiot1>",
         {"Naglowek", "Podmiot1", "PozycjeSzczegolowe"}},
    };
    // A reference to the static table, valid for the whole run.
    return f;
}

// Adds to EdekTest the means to put a form's person into the wizard data before creating through
// the layout.
class FormularzeXmlTest : public EdekTest {
protected:
    // The person the wizard holds for the form, as it fills the form's
    // cells: a new record takes its person from here, and the store finds
    // it again by the person the writer names.
    void osobaWKreatorze(TDeklaracja rodzaj)
    {
        // Defaults used by most kinds; the switch overrides them per kind.
        struct Osoba {
            const char* imie;
            const char* nazwisko;
            const char* id;
            QDate ur;
        } o{"Jan", "Kowalski", "80051712345", QDate(1980, 5, 17)};
        switch (rodzaj) {
        // Payer forms get an empty person and an invalid date, so the date is stored as 0.
        case dPIT4R: case dPIT8AR: o = {"", "", "", QDate()}; break;
        case dPIT11: case dNIP7: o = {"Anna", "Nowak", "80051712345", QDate(1980, 5, 17)}; break;
        case dIFT1: case dIFT1R: o = {"Hans", "Müller", "DE123456789", QDate(1975, 7, 7)}; break;
        case dZAP3: o.ur = QDate(); break;
        // The dashed tax number for PIT-16A and both CSR kinds, the plain ten digits for PIT-19A
        // and both RB kinds.
        case dPIT16A: case dPITCSR: case dPITCSRS: o.id = "123-456-32-18"; break;
        case dPIT19A: case dPITRB: case dPITRBS: o.id = "1234563218"; break;
        default: break;
        }
        TKreatorDaneNode& g = dane.Globalne();
        g.SetWartoscAsString("pod_Imie1", QString::fromUtf8(o.imie));
        g.SetWartoscAsString("pod_Nazwisko", QString::fromUtf8(o.nazwisko));
        g.SetWartoscAsString("pod_PESEL_NIP", QString::fromUtf8(o.id));
        // An invalid date is written as 0.0 instead of a day count; this covers the payer forms
        // and ZAP-3.
        g.SetWartoscAsDate("pod_dataur", o.ur.isValid() ? dayCountFromDate(o.ur) : 0.0);
    }
};

TEST_F(FormularzeXmlTest, each_form_names_its_schema_and_writes_root_header_and_parts_in_order)
{
    for (const Formularz& w : formularze()) {
        const QString nazwa = NazwyDeklaracji[w.rodzaj];
        FakeReport f(w.rodzaj);
        wypelnijFormularz(f);
        const QString tresc = utworz(f);
        // The XML declaration, one newline, then the expected prefix. On failure the message shows
        // the actual text up to 60 characters past the prefix's length.
        EXPECT_TRUE(tresc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + w.poczatek))
            << nazwa.toStdString() << "\n" << tresc.left(w.poczatek.size() + 60).toStdString();
        // The only newline is the one after the declaration, so the whole body is a single line.
        EXPECT_EQ(tresc.count('\n'), 1) << nazwa.toStdString();
        // The root's children, in order, must equal korzen, prefixes included.
        EXPECT_EQ(dzieci(tresc), w.korzen) << nazwa.toStdString();
        EXPECT_EQ(edek().text("DEKL_GL"), nazwa);

        const QString schemat = H + w.schemat + "schemat.xsd";
        // Not every form writes schemaLocation, for example PIT-4R and IFT-1. The
        // namespace-and-file pairing is checked only when the attribute is present.
        if (tresc.contains("xsi:schemaLocation")) {
            EXPECT_TRUE(tresc.contains(H + w.schemat + " " + schemat)) << nazwa.toStdString();
        }
        // Validation runs only where the schema's copy path exists. An empty list from waliduj
        // means the text passed.
        if (QFileInfo::exists(kopiaSchematu(schemat))) {
            EXPECT_EQ(waliduj(tresc.toUtf8(), schemat), QStringList()) << nazwa.toStdString() << "\n"
                                                                       << tresc.toStdString();
        }
    }
}

TEST_F(FormularzeXmlTest, each_form_is_created_stored_restored_and_created_again_on_its_layout)
{
    for (const Formularz& w : formularze()) {
        const QString nazwa = NazwyDeklaracji[w.rodzaj];
        FakeReport f(w.rodzaj);
        wypelnijFormularz(f);
        // Adds an ORD-ZU annex with text, so the restored report must carry exactly one annex.
        f.annex(dORDZU).set("kom_ordzu_tresc", "Uzasadnienie");
        // The person is set before creation, because the new record takes it from the wizard.
        osobaWKreatorze(w.rodzaj);
        std::unique_ptr<TVXTReport> r = naUkladzie(f);
        QStringList wyniki;
        // The first pass adds a record, so wyniki gets "ADD" here.
        UtworzEDeklaracje(*r, &dane, &wyniki);
        // The signed text and the record count are kept for comparison after the second pass.
        const QString pierwsza = edek().text("TRESC_PODPISANA");
        const int ile = rekordy();

        // The e-filing window rebuilds the form from the record and knows
        // its kind from the stored form name.
        TVXTReport odtworzony;
        ASSERT_TRUE(WczytajDeklaracjeZRekordu(odtworzony, edek())) << nazwa.toStdString();
        // The rebuilt report carries no kind of its own. Its tag comes from the stored name
        // through TypDeklaracjiZNazwy. The type tag is set to taxpayer for every kind, payer forms
        // included.
        odtworzony.Tag = TypDeklaracjiZNazwy(edek().text("DEKL_GL"));
        odtworzony.ReportName = edek().text("DEKL_GL");
        odtworzony.TypeTag = tpPodatnik;
        ASSERT_EQ(odtworzony.AnnexList().Count(), 1) << nazwa.toStdString();
        // The single annex is tagged ORD-ZU again before the second creation.
        odtworzony.AnnexList().GetAnnex(0)->Tag = dORDZU;
        // The second pass runs on the restored report, not the layout, with the same wizard data.
        UtworzEDeklaracje(odtworzony, &dane, &wyniki);

        // "ADD" from the first pass and "EDIT" from the second: the store finds the same record
        // and does not add another.
        EXPECT_EQ(wyniki, (QStringList{"ADD", "EDIT"})) << nazwa.toStdString();
        EXPECT_EQ(rekordy(), ile) << nazwa.toStdString() << ": the never-sent record is replaced";
        // The second creation must reproduce the first signed text exactly, so nothing is lost
        // between storing and restoring.
        EXPECT_EQ(edek().text("TRESC_PODPISANA"), pierwsza) << nazwa.toStdString();
        // The stored name must map back to the kind the row started with.
        EXPECT_EQ(odtworzony.Tag, w.rodzaj);
    }
}

} // namespace
