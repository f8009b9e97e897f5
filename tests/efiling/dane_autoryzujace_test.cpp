// Authorising data: the filing party found in the document, the element
// that carries it with last year's income amount, the document it goes
// into, and the dialog's amount rules.

#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/zaszyfrowane_ini.h"
#include "efiling/dane_autoryzujace.h"
#include "efiling/okno_dane_aut.h"
#include "platform/xml/schema_validator.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Builds one Podmiot with the given role. ids is pasted in front of the names as it stands, so it
// may hold a NIP, a PESEL, both in either order, or nothing. The five arguments fill %1 to %5 in
// order.
QString osoba(const QString& rola, const QString& ids, const QString& imie, const QString& nazwisko, const QString& ur)
{
    return QStringLiteral("<Podmiot rola=\"%1\"><etd:OsobaFizyczna>%2<etd:ImiePierwsze>%3</etd:ImiePierwsze>"
                          "<etd:Nazwisko>%4</etd:Nazwisko><etd:DataUrodzenia>%5</etd:DataUrodzenia></etd:OsobaFizyczna></Podmiot>")
        .arg(rola, ids, imie, nazwisko, ur);
}
// nip and pesel wrap an identifier in its etd: element for use as osoba's ids.
QString nip(const QString& n) { return QStringLiteral("<etd:NIP>") + n + QStringLiteral("</etd:NIP>"); }
QString pesel(const QString& p) { return QStringLiteral("<etd:PESEL>") + p + QStringLiteral("</etd:PESEL>"); }

// The taxpayer used throughout carries a PESEL only; the dialog fixture below embeds it in its
// document.
const QString Podatnik = osoba(QStringLiteral("Podatnik"), pesel(QStringLiteral("80051712345")), QStringLiteral("JAN"),
                               QStringLiteral("KOWALSKI"), QStringLiteral("1980-05-17"));

TEST(DaneStrony, the_filing_party_is_found_by_role_identifier_and_names)
{
    // The fields hold the expected DaneStrony values; an empty id with pesel false is the result
    // for a document without a usable party.
    struct Case {
        const char* name;
        QString document;
        QString id;
        bool pesel;
        QString first;
        QString last;
        QString born;
    } cases[] = {
        {"a payer form uses the payer, not the employee",
         Podatnik + osoba(QStringLiteral("Płatnik"), nip(QStringLiteral("5261040828")), QStringLiteral("ADAM"),
                          QStringLiteral("NOWAK"), QStringLiteral("1970-01-02")),
         "5261040828", false, "ADAM", "NOWAK", "1970-01-02"},
        {"payer and filer",
         osoba(QStringLiteral("Płatnik/Składający"), pesel(QStringLiteral("70010212345")), QStringLiteral("EWA"),
               QStringLiteral("NOWAK"), QStringLiteral("1970-01-02")) + Podatnik,
         "70010212345", true, "EWA", "NOWAK", "1970-01-02"},
        {"with SSE-R the taxpayer even when a filer is present",
         osoba(QStringLiteral("Składający"), pesel(QStringLiteral("90010112345")), QStringLiteral("OLA"),
               QStringLiteral("LIS"), QStringLiteral("1990-01-01")) + Podatnik + QStringLiteral("<ssr:Zalacznik_SSE-R/>"),
         "80051712345", true, "JAN", "KOWALSKI", "1980-05-17"},
        {"the spouse's part is cut off",
         osoba(QStringLiteral("Podatnik"), QString(), QStringLiteral("JAN"), QStringLiteral("KOWALSKI"), QStringLiteral("1980-05-17"))
             + osoba(QStringLiteral("Małżonek"), nip(QStringLiteral("1111111111")), QStringLiteral("ANNA"), QStringLiteral("K"),
                     QStringLiteral("1982-02-01")),
         "", false, "JAN", "KOWALSKI", "1980-05-17"},
        {"NIP before PESEL",
         osoba(QStringLiteral("Podatnik"), pesel(QStringLiteral("80051712345")) + nip(QStringLiteral("5261040828")),
               QStringLiteral("JAN"), QStringLiteral("KOWALSKI"), QStringLiteral("1980-05-17")),
         "5261040828", false, "JAN", "KOWALSKI", "1980-05-17"},
        {"no role: nothing", QStringLiteral("<Deklaracja><etd:NIP>1</etd:NIP></Deklaracja>"), "", false, "", "", ""},
        {"odd input never fails", QStringLiteral("rola=\"Podatnik\"<etd:NIP>123<ImiePierwsze>DataUrodzenia"), "", false, "", "", ""},
    };
    // The cases pin down these rules. A Płatnik, also as "Płatnik/Składający", is chosen over the
    // taxpayer in either order. The SSE-R attachment makes the taxpayer win over a Składający. A
    // taxpayer without identifiers yields an empty id rather than the Małżonek's NIP. With both
    // identifiers the NIP wins and czyPESEL is false. No role, or broken markup, gives all fields
    // empty without failing.
    for (const Case& c : cases) {
        const DaneStrony d = ZnajdzDaneStrony(c.document);
        EXPECT_EQ(d.identyfikator, c.id) << c.name;
        EXPECT_EQ(d.czyPESEL, c.pesel) << c.name;
        EXPECT_EQ(d.imie, c.first) << c.name;
        EXPECT_EQ(d.nazwisko, c.last) << c.name;
        EXPECT_EQ(d.dataUrodzenia, c.born) << c.name;
    }
}

TEST(DaneAutoryzujace, the_element_is_one_line_valid_and_escapes_names)
{
    const QString ns = QStringLiteral("http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/");
    // The amount goes in as text from KwotaAutoryzacji, 1234.5 becoming "1234.50". The result is
    // one line with no blanks between tags and declares xmlns:podp on its own root with the
    // namespace passed in.
    const QString e = DaneAutoryzacyjne(QStringLiteral("80051712345"), true, QStringLiteral("JAN"), QStringLiteral("KOWALSKI"),
                                        QStringLiteral("1980-05-17"), KwotaAutoryzacji(1234.5), ns);
    EXPECT_EQ(e, "<podp:DaneAutoryzujace xmlns:podp=\"" + ns
                     + "\"><podp:PESEL>80051712345</podp:PESEL><podp:ImiePierwsze>JAN</podp:ImiePierwsze>"
                       "<podp:Nazwisko>KOWALSKI</podp:Nazwisko><podp:DataUrodzenia>1980-05-17</podp:DataUrodzenia>"
                       "<podp:Kwota>1234.50</podp:Kwota></podp:DaneAutoryzujace>");
    // The element is checked against the signature schema through schemaCatalog(); an empty list
    // from validate means no errors.
    xml::SchemaValidator schema(QStringLiteral("https://www.podatki.gov.pl/media/10553/sig-2008_v2-0.xsd"),
                                schemaCatalog());
    EXPECT_EQ(schema.validate(e.toUtf8()), QStringList());

    // With pesel false the identifier goes into podp:NIP. Markup in names is escaped, "<" to &lt;,
    // ">" to &gt; and "&" to &amp;, so a name cannot add elements and the result still validates.
    // The amount may also be passed as ready text.
    const QString odd = DaneAutoryzacyjne(QStringLiteral("5261040828"), false, QStringLiteral("JAN<podp:X/>"),
                                          QStringLiteral("KOWALSKI & SYN"), QStringLiteral("1980-05-17"), QStringLiteral("0.00"), ns);
    EXPECT_TRUE(odd.contains("<podp:ImiePierwsze>JAN&lt;podp:X/&gt;</podp:ImiePierwsze>")) << odd.toStdString();
    EXPECT_TRUE(odd.contains("<podp:Nazwisko>KOWALSKI &amp; SYN</podp:Nazwisko>"));
    EXPECT_TRUE(odd.contains("<podp:NIP>5261040828</podp:NIP>"));
    EXPECT_EQ(schema.validate(odd.toUtf8()), QStringList()) << "a name stays a name";

    // Two decimals with a dot and no grouping: 0 gives "0.00" and 1234567.899 rounds to
    // "1234567.90".
    EXPECT_EQ(KwotaAutoryzacji(0), "0.00");
    EXPECT_EQ(KwotaAutoryzacji(1234567.899), "1234567.90");
}

TEST(DaneAutoryzujace, the_namespace_host_is_a_setting)
{
    // A fresh program folder has no opcje.ini, so the default host is used.
    TempProgramFolder folder;
    EXPECT_EQ(PrzestrzenDanychAutoryzujacych(), "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/");
    QFile opcje(folder.file(QStringLiteral("opcje.ini")));
    ASSERT_TRUE(opcje.open(QIODevice::WriteOnly));
    // opcje.ini is stored encrypted, so it is written through ZaszyfrujTekstIni with CRLF lines.
    // hostEDeklaracji in [opcje] replaces only the host, and the path of the namespace stays.
    opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\nhostEDeklaracji=edek.example\r\n")));
    opcje.close();
    // The second call sees the file written after the first, so the setting is read on each call
    // rather than kept from the first one.
    EXPECT_EQ(PrzestrzenDanychAutoryzujacych(), "http://edek.example/Repozytorium/Definicje/Podpis/");
}

TEST(DaneAutoryzujace, the_element_goes_before_the_closing_tag_of_the_root)
{
    const QString el = QStringLiteral("<podp:DaneAutoryzujace/>");
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>");
    struct Case {
        const char* name;
        QString form;
        QString document;
        QString expected;
    } cases[] = {
        {"a return", "PIT-37", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja a=\"1\"><B/></Deklaracja>\n",
         decl + "<Deklaracja a=\"1\"><B/>" + el + "</Deklaracja>"},
        {"a prefixed root", "PIT-11", "<?xml version=\"1.0\"?><tns:Deklaracja><B/></tns:Deklaracja>",
         decl + "<tns:Deklaracja><B/>" + el + "</tns:Deklaracja>"},
        {"ZAP-3", "ZAP-3", "<ZgloszenieNIP><B/></ZgloszenieNIP>", decl + "<ZgloszenieNIP><B/>" + el + "</ZgloszenieNIP>"},
        {"no root", "PIT-37", "<Inny/>", ""},
    };
    // The function drops the document's own XML declaration and the newlines around the content,
    // and puts a fixed UTF-8 declaration with standalone="no" in front. It inserts the element
    // just before the root's closing tag, keeping the root's attributes and prefix. The root is
    // Deklaracja for the PIT forms and ZgloszenieNIP for ZAP-3; a document without the expected
    // root gives an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(DokumentZDanymiAutoryzujacymi(c.document, c.form, el), c.expected) << c.name;
}

TEST(DaneAutoryzujace, last_years_file_lies_in_the_folder_named_after_the_year_before)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("PIT 2025"));
    QDir(dir.path()).mkpath(QStringLiteral("PIT 2024"));
    // The search starts from the current year's folder, PIT 2025, and looks for Dane.db in the
    // sibling folder named after 2024. An existing but empty sibling folder gives an empty string.
    const QString folder = dir.filePath(QStringLiteral("PIT 2025"));
    EXPECT_EQ(SciezkaBazyZeszlyRok(folder, 2025), QString()) << "no file there yet";
    QFile baza(dir.filePath(QStringLiteral("PIT 2024/Dane.db")));
    ASSERT_TRUE(baza.open(QIODevice::WriteOnly));
    baza.close();
    EXPECT_EQ(SciezkaBazyZeszlyRok(folder, 2025), dir.filePath(QStringLiteral("PIT 2024/Dane.db")));
    // A trailing slash on the folder path leads to the same file.
    EXPECT_EQ(SciezkaBazyZeszlyRok(folder + QLatin1Char('/'), 2025), dir.filePath(QStringLiteral("PIT 2024/Dane.db")));
}

TEST(DaneAutoryzujace, amounts_from_text_follow_the_fields_separator)
{
    double v = 0;
    // The first argument is a sample of the field's format, yet either separator is accepted here.
    // With "0,00" the text "45123.5" parses, with "0.00" the text "45123,75" parses, and
    // non-numeric text returns false.
    EXPECT_TRUE(KwotaZTekstu(QStringLiteral("0,00"), QStringLiteral("45123.5"), v));
    EXPECT_DOUBLE_EQ(v, 45123.5);
    EXPECT_TRUE(KwotaZTekstu(QStringLiteral("0.00"), QStringLiteral("45123,75"), v));
    EXPECT_DOUBLE_EQ(v, 45123.75);
    EXPECT_FALSE(KwotaZTekstu(QStringLiteral("0,00"), QStringLiteral("abc"), v));
}

class OknoDaneAut : public ::testing::Test {
protected:
    // Inicjuj hands the dialog the form name, a PIT-37 document holding only the taxpayer, and the
    // wizard data; PrzygotujPokazanie then fills the controls from them.
    void SetUp() override
    {
        baza.services.messages.shown.clear(); // what loading the dictionaries said
        okno.Inicjuj(QStringLiteral("PIT-37"), QStringLiteral("<Deklaracja>") + Podatnik + QStringLiteral("</Deklaracja>"), &dane);
        okno.PrzygotujPokazanie();
    }
    ModulBazy baza; // the database module and the fake services
    // Declared before okno, so it is destroyed after the dialog that holds its address.
    TKreatorDane dane;
    TFOknoEPodpis_dane_aut okno;
};

// Records every action passed to dopiszStatySciezkaKlik, so a test can see what the dialog reports
// while it prepares itself.
struct SciezkaKlik : OknoGlowneProste {
    void dopiszStatySciezkaKlik(const QString& akcja) override { akcje << akcja; }
    QStringList akcje;
};

TEST_F(OknoDaneAut, inserting_builds_the_element_of_the_party_and_amount)
{
    SciezkaKlik glowna;
    // The window is installed only around the second PrzygotujPokazanie call and removed at once,
    // so nothing points at the local glowna afterwards; the log then holds exactly one action.
    InstalujGlowna(&glowna);
    okno.PrzygotujPokazanie();
    InstalujGlowna(nullptr);
    EXPECT_EQ(glowna.akcje, QStringList{"edeklaracje_wysylka_podpis"});
    // The party found in the document has a PESEL, so the label reads PESEL and the identifier is
    // shown read-only.
    EXPECT_EQ(okno.lOpisNipPesel->text(), "PESEL");
    EXPECT_EQ(okno.edNIP_PESEL->text(), "80051712345");
    EXPECT_TRUE(okno.edNIP_PESEL->isReadOnly());
    EXPECT_EQ(okno.lblRokUbiegly->text(), "Kwota przychodu za rok 2024:");
    okno.seKwota->setValue(1234.5);
    // A valid amount sets wynik to 1 and result to mrOk. It leaves in daneAutoryzacyjne the
    // element built from the found party and the amount, written as 1234.50.
    okno.bDalejClick();
    EXPECT_EQ(okno.wynik, 1);
    EXPECT_EQ(okno.result(), mrOk);
    EXPECT_TRUE(okno.daneAutoryzacyjne.contains("<podp:PESEL>80051712345</podp:PESEL>"));
    EXPECT_TRUE(okno.daneAutoryzacyjne.endsWith("<podp:Kwota>1234.50</podp:Kwota></podp:DaneAutoryzujace>"));
}

TEST_F(OknoDaneAut, a_negative_or_unconfirmed_zero_amount_is_not_inserted)
{
    // A negative amount is refused with a single message and wynik 0.
    okno.seKwota->setValue(-1);
    okno.bDalejClick();
    EXPECT_EQ(okno.wynik, 0);
    ASSERT_EQ(baza.services.messages.shown.size(), 1u);
    EXPECT_EQ(baza.services.messages.shown.back().text, "Kwota przychodu nie może być mniejsza od zera.");

    // A zero amount asks for confirmation, and the dialog's second button names the zero amount.
    // The queued answer 1 keeps the dialog open with wynik 0; the next answer, 2, accepts the
    // amount and writes Kwota 0.00.
    okno.seKwota->setValue(0);
    baza.services.messages.answers.push_back({1, {}}); // "Poprawię"
    okno.bDalejClick();
    EXPECT_EQ(okno.wynik, 0);
    EXPECT_EQ(baza.services.messages.shown.back().captions[1], "Autoryzuję kwotą 0.0 zł");

    baza.services.messages.answers.push_back({2, {}}); // authorise with zero
    okno.bDalejClick();
    EXPECT_EQ(okno.wynik, 1);
    EXPECT_TRUE(okno.daneAutoryzacyjne.contains("<podp:Kwota>0.00</podp:Kwota>"));
}

TEST_F(OknoDaneAut, the_prefilled_amount_is_offered_and_a_failed_search_says_why)
{
    // With pfr_CzyPodatnik set and an amount from the e-PIT login, Aktywuj offers that amount in a
    // message, and the queued answer 1 copies 45123.5 into seKwota.
    dane.Globalne().SetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik"), true);
    dane.Globalne().SetWartoscAsString(QStringLiteral("pfr_kwota_aut"), QStringLiteral("45123.5"));
    baza.services.messages.answers.push_back({1, {}}); // "Tak"
    okno.Aktywuj();
    EXPECT_DOUBLE_EQ(okno.seKwota->value(), 45123.5);
    EXPECT_TRUE(baza.services.messages.shown.back().text.startsWith("Przy logowaniu do usługi Twój e-PIT podano kwotę: 45123.5"));

    QTemporaryDir dir;
    QFile zly(dir.filePath(QStringLiteral("Dane.db")));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("to nie jest baza danych");
    zly.close();
    // SzukajNaDysku is replaced so the search finds a file that is not a database. After
    // PrzygotujPokazanie the search button is visible, and reading the file fails with the message
    // checked below.
    TFOknoEPodpis_dane_aut::SzukajNaDysku = [&] { return zly.fileName(); };
    okno.PrzygotujPokazanie();
    EXPECT_TRUE(okno.btnWyszukaj->isVisibleTo(&okno));
    okno.SzukajKwotyZeszlyRok(false);
    // Reset before the checks, because the lambda captures the local zly, which later tests must
    // not reach.
    TFOknoEPodpis_dane_aut::SzukajNaDysku = nullptr;
    EXPECT_EQ(baza.services.messages.shown.back().text, "Wystąpił błąd przy wczytywaniu danych z poprzedniego roku.");
}

} // namespace
