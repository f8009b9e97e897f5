/*
 * Tests TKreatorDane, the wizard's data set held as an XML document. The tests cover node paths
 * that are created when read, typed values stored as text that does not depend on the locale, step
 * nodes, file import and export (directly and through a file dialog), building a set's name, and
 * saving and loading sets through a SavedSetStore and then a real database. Small helpers turn
 * UTF-8 literals into QString, strip the XML declaration, force a decimal-comma locale, script the
 * store, and build report summaries for naming. Nodes come back by reference from Globalne and
 * GetKrok, and one test shows that the reference to Globalne stays the same after a failed import.
 */
#include "data/kreator_dane.h"

#include "platform/text/date_text.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// With no newline, indexOf gives -1 and mid(0) returns the whole text.
QString body(const TKreatorDane& dane)
{
    // The document without its declaration line.
    const QString xml = dane.XMLAsString();
    return xml.mid(xml.indexOf(QLatin1Char('\n')) + 1);
}

// Uses a locale with a decimal comma for the lifetime of the object, so reads
// and writes are shown not to depend on it.
class CommaLocale {
public:
    // The Polish locale writes a decimal comma, so any number written with the default locale
    // would show a comma. The destructor puts back the locale that was the default before.
    CommaLocale() : previous_(QLocale()) { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~CommaLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// A store whose fields script each answer and record each call, so Save and Load can be checked
// without a database.
class FakeStore final : public SavedSetStore {
public:
    SavedSetRow currentSet() override
    {
        // Throwing here lets a test reach Load's path for a failed read.
        if (failRead)
            throw std::runtime_error("odczyt nieudany");
        return current;
    }
    QString currentEDeclarationData() override { return current.dane; }
    QString rememberedName() override { return name; }
    QString rememberedDescription() override { return description; }
    void remember(const QString& n, const QString& d) override
    {
        name = n;
        description = d;
    }
    // Every proposed name is recorded. When editorOk is false the edit counts as cancelled. An
    // empty typedName keeps the proposal, and the description is always replaced.
    bool editSet(QString& n, QString& d) override
    {
        proposed.push_back(n);
        if (!editorOk)
            return false;
        if (!typedName.isEmpty())
            n = typedName;
        d = typedDescription;
        return true;
    }
    void writeSet(const SavedSetRow& row) override { written.push_back(row); }

    SavedSetRow current;
    bool failRead = false;
    QString name;
    QString description;
    bool editorOk = true;
    QString typedName;
    QString typedDescription;
    std::vector<QString> proposed;
    std::vector<SavedSetRow> written;
};

// The boolean cell is true only for the correction cell of this kind, and only when correction is
// set; that is what marks a report as a correction.
MainReportSummary report(TDeklaracja kind, TTypPodatnika person, bool correction, QStringList attachments = {})
{
    MainReportSummary summary;
    summary.kind = kind;
    summary.person = person;
    summary.name = NazwaDeklaracji(kind);
    summary.attachments = attachments;
    summary.booleanCell = [kind, correction](const QString& cell) { return correction && cell == KomorkaKorekty(kind); };
    return summary;
}

} // namespace

// Reading Globalne and then Metoda adds the nodes and the empty method attribute to the tree, so
// the later XML is larger than the first.
TEST(KreatorDane, ReadingAMissingValueCreatesItsEmptyPath)
{
    TKreatorDane dane;
    EXPECT_EQ(body(dane), u("<C_XMLKreatorDeklaracji/>"));
    EXPECT_EQ(dane.Globalne().GetWartoscAsInteger(u("pod_DBID")), 0);
    EXPECT_EQ(dane.Metoda(), kmNieznana);
    EXPECT_EQ(body(dane), u("<C_XMLKreatorDeklaracji C_XMLMetoda=\"\"><C_XMLGlobalne><pod_DBID><C_XMLWartosc/>"
                            "</pod_DBID></C_XMLGlobalne></C_XMLKreatorDeklaracji>"));
    EXPECT_TRUE(dane.XMLAsString().startsWith(u("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")));

    dane.SetMetoda(kmAktywna);
    EXPECT_EQ(dane.Metoda(), kmAktywna);
    // kmAktywna is stored as the text "2".
    EXPECT_EQ(dane.Dokument().root().attribute(C_XMLMetoda), u("2"));
    // A name that cannot be an XML element name throws, instead of creating a node.
    EXPECT_THROW(dane.Globalne().GetWartoscAsString(u("1zła nazwa")), xml::Error);
}

// Each value is written both as a value node and as an attribute, under the comma locale, and both
// must show a point. 0.1 + 0.2 comes out as "0.3", so the written form rounds away the binary
// error. 0.00001 stays in fixed notation, while 0.000001 and 1e20 switch to an upper-case E.
TEST(KreatorDane, DoublesAreWrittenInTheGeneralFormWithAPoint)
{
    CommaLocale comma;
    TKreatorDane dane;
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1234.5, "1234.5"}, {0.1 + 0.2, "0.3"}, {-12.25, "-12.25"}, {100, "100"}, {0, "0"},
        {1e20, "1E20"},     {0.00001, "0.00001"}, {0.000001, "1E-6"}, {46090.75, "46090.75"},
    };
    for (const Case& c : cases) {
        dane.Globalne().SetWartoscAsFloat(u("kwota"), c.value);
        EXPECT_EQ(dane.Globalne().GetWartoscAsString(u("kwota")), u(c.text)) << c.text;
        dane.Globalne().SetAtrybutAsFloat(u("kwota"), c.value);
        EXPECT_EQ(dane.Globalne().GetAtrybutAsString(u("kwota")), u(c.text)) << c.text;
    }
}

// Reads accept a point or a comma and ignore spaces around the number, and an empty text reads as
// 0. Text with both separators, such as "1.234,5", is refused. Reading never changes the stored
// text.
TEST(KreatorDane, TypedValuesReadEitherSeparatorAndNeverRewriteTheText)
{
    CommaLocale comma;
    TKreatorDane dane;
    TKreatorDaneNode& g = dane.Globalne();

    struct FloatCase {
        const char* stored;
        double expected;
    } floats[] = {{"1234.5", 1234.5}, {"1234,5", 1234.5}, {" -0,25 ", -0.25}, {"1E20", 1e20}, {"", 0}};
    for (const FloatCase& c : floats) {
        g.SetWartoscAsString(u("kwota"), u(c.stored));
        EXPECT_DOUBLE_EQ(g.GetWartoscAsFloat(u("kwota")), c.expected) << c.stored;
        EXPECT_EQ(g.GetWartoscAsString(u("kwota")), u(c.stored)) << "a read changed the stored text";
    }
    for (const char* bad : {"1.234,5", "12a", "1.2.3"}) {
        g.SetWartoscAsString(u("kwota"), u(bad));
        EXPECT_THROW(g.GetWartoscAsFloat(u("kwota")), ConversionError) << bad;
    }

    struct BoolCase {
        const char* stored;
        bool expected;
    } booleans[] = {{"true", true}, {"True", true}, {"TRUE", true}, {"1", true}, {"-1", true},
                    {"false", false}, {"False", false}, {"0", false}, {"", false}};
    for (const BoolCase& c : booleans) {
        g.SetWartoscAsString(u("znacznik"), u(c.stored));
        EXPECT_EQ(g.GetWartoscAsBoolean(u("znacznik")), c.expected) << c.stored;
    }
    g.SetWartoscAsString(u("znacznik"), u("tak"));
    // Any other word, here "tak", throws instead of counting as false.
    EXPECT_THROW(g.GetWartoscAsBoolean(u("znacznik")), ConversionError);
    g.SetWartoscAsBoolean(u("znacznik"), false);
    EXPECT_EQ(g.GetWartoscAsString(u("znacznik")), u("false"));

    g.SetWartoscAsInteger(u("liczba"), -42);
    EXPECT_EQ(g.GetWartoscAsString(u("liczba")), u("-42"));
    EXPECT_EQ(g.GetWartoscAsInteger(u("liczba")), -42);
    // Integers ignore surrounding spaces, as floats do.
    g.SetWartoscAsString(u("liczba"), u(" 7 "));
    EXPECT_EQ(g.GetWartoscAsInteger(u("liczba")), 7);
    g.SetWartoscAsString(u("liczba"), u("abc"));
    EXPECT_THROW(g.GetWartoscAsInteger(u("liczba")), ConversionError);

    // A date is a day count since 30 December 1899, the fraction the time of day.
    const double dzien = dayCountFromDate(QDate(2026, 3, 9));
    // 9 March 2026 falls 46090 days after the epoch, so noon that day is stored as "46090.5".
    EXPECT_EQ(dzien, 46090);
    g.SetWartoscAsDate(u("data"), dzien + 0.5);
    EXPECT_EQ(g.GetWartoscAsString(u("data")), u("46090.5"));
    EXPECT_EQ(dateFromDayCount(g.GetWartoscAsDate(u("data"))), QDate(2026, 3, 9));
    // Date reads accept a comma, as float reads do.
    g.SetWartoscAsString(u("data"), u("46090,5"));
    EXPECT_DOUBLE_EQ(g.GetWartoscAsDate(u("data")), 46090.5);
    EXPECT_EQ(dateFromDayCount(0), QDate(1899, 12, 30));
}

// A component sits at name/C_XMLSkladowe/key/C_XMLWartosc; extras sit under C_XMLDodatkowe. The
// exact XML below pins the order: attributes in the order they were set, then children in the
// order they were created.
TEST(KreatorDane, ComponentsAttributesAndExtraNodesHaveTheirPaths)
{
    TKreatorDane dane;
    TKreatorDaneNode& krok = dane.GetKrok(u("fmKreatorKrokDochody_1_0"));
    krok.SetSkladowaAsFloat(u("przychod"), u("poz1"), 1500.5);
    krok.SetSkladowaAsString(u("przychod"), u("poz2"), u("Łódź"));
    krok.SetAtrybutAsInteger(u("numer"), 3);
    krok.Dodatkowe().SetWartoscAsBoolean(u("pokaz"), true);
    EXPECT_EQ(krok.GetAtrybutAsString(u("brak")), QString());
    EXPECT_TRUE(krok.Wezel().hasAttribute(u("brak"))) << "a read attribute is created empty";

    EXPECT_EQ(krok.XMLAsString(),
              u("<fmKreatorKrokDochody_1_0 numer=\"3\" brak=\"\"><przychod><C_XMLSkladowe>"
                "<poz1><C_XMLWartosc>1500.5</C_XMLWartosc></poz1><poz2><C_XMLWartosc>Łódź</C_XMLWartosc></poz2>"
                "</C_XMLSkladowe></przychod><C_XMLDodatkowe><pokaz><C_XMLWartosc>true</C_XMLWartosc></pokaz>"
                "</C_XMLDodatkowe></fmKreatorKrokDochody_1_0>"));
    // Counts the components under one name; an unknown name counts 0 rather than throwing.
    EXPECT_EQ(krok.GetSkladoweIlosc(u("przychod")), 2);
    EXPECT_DOUBLE_EQ(krok.GetSkladowaAsFloat(u("przychod"), u("poz1")), 1500.5);
    EXPECT_EQ(krok.GetAtrybutAsInteger(u("numer")), 3);
    krok.SkladoweClear(u("przychod"));
    EXPECT_EQ(krok.GetSkladoweIlosc(u("przychod")), 0);
    EXPECT_EQ(krok.GetSkladoweIlosc(u("inna")), 0);

    // Clear removes the children but keeps the attributes, as the empty element with numer and
    // brak shows.
    krok.Clear();
    EXPECT_EQ(krok.XMLAsString(), u("<fmKreatorKrokDochody_1_0 numer=\"3\" brak=\"\"/>"));
    // Dodatkowe builds a fresh node after Clear, so its flag reads false.
    EXPECT_FALSE(krok.Dodatkowe().GetWartoscAsBoolean(u("pokaz"))) << "the extra node is made anew after Clear";
}

TEST(KreatorDane, StepNodesAreFoundOnceAndReportNodesAreEmptiedByTheirKeys)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u("zestaw.xml"));
    {
        TKreatorDane dane;
        dane.GetKrok(u("fmKreatorKrokStart_0_0")).SetWartoscAsString(u("a"), u("1"));
        dane.GetKrok(u("PIT37_1_0")).SetWartoscAsString(u("kom_pit37_rok"), u("2025"));
        // GetKrok and Krok return the same object for a key that already exists, so a step node is
        // created only once.
        EXPECT_EQ(&dane.GetKrok(u("PIT37_1_0")), &dane.Krok(u("PIT37_1_0")));
        EXPECT_EQ(dane.KrokiCount(), 2);
        // The source set is destroyed before the import, so the test reads only what was written
        // to the file.
        ASSERT_TRUE(dane.ExportDataToFile(file));
    }

    TKreatorDane dane;
    dane.Globalne().SetWartoscAsString(u("x"), u("y"));
    ASSERT_TRUE(dane.ImportDataFromFile(file));
    EXPECT_EQ(dane.CountKroki(), 2);
    EXPECT_TRUE(dane.JestKrok(u("PIT37_1_0")));
    EXPECT_FALSE(dane.JestKrok(u("PIT37_2_0")));
    // The value set before the import is gone, so the import replaced the set rather than merging
    // with it.
    EXPECT_EQ(dane.Globalne().GetWartoscAsString(u("x")), QString()) << "import replaces the whole set";

    // A node present in the document but never asked for is not known, and
    // asking finds the element instead of adding a second one.
    xml::Element kroki = dane.Dokument().root().firstChild(C_XMLKroki);
    kroki.addChild(u("PITO_1_0")).findOrAddChild(u("kom_pitO_rok")).findOrAddChild(C_XMLWartosc).setText(u("2025"));
    EXPECT_FALSE(dane.JestKrok(u("PITO_1_0")));
    EXPECT_EQ(dane.GetKrok(u("PITO_1_0")).GetWartoscAsInteger(u("kom_pitO_rok")), 2025);
    EXPECT_EQ(kroki.children(u("PITO_1_0")).size(), 1u);

    // The report step PIT37_1_0 is emptied, while the wizard's own fmKreatorKrok step keeps its
    // value. The count is 3 because PITO_1_0 became known through GetKrok, and clearing keeps all
    // the nodes.
    dane.ClearKrokiDeklaracji();
    EXPECT_EQ(dane.GetKrok(u("fmKreatorKrokStart_0_0")).GetWartoscAsString(u("a")), u("1"));
    EXPECT_EQ(dane.GetKrok(u("PIT37_1_0")).XMLAsString(), u("<PIT37_1_0/>"));
    EXPECT_EQ(dane.CountKroki(), 3);

    dane.Clear();
    EXPECT_EQ(dane.CountKroki(), 0);
    EXPECT_EQ(body(dane), u("<C_XMLKreatorDeklaracji/>"));
}

// A round trip through a file must give the same XML: Polish letters, line breaks, markup
// characters, a float, a 29 February date and a component all come back unchanged.
TEST(KreatorDane, ASavedSetReloadsEqual)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u("zestaw.xml"));
    TKreatorDane dane;
    dane.SetMetoda(kmKreator);
    TKreatorDaneNode& g = dane.Globalne();
    g.SetWartoscAsString(u("pod_Nazwisko"), u("Żółtowska-Gęślak"));
    g.SetWartoscAsString(u("uwagi"), u("pierwsza linia\r\ndruga <linia> & \"cytat\""));
    g.SetWartoscAsFloat(u("kwota"), 1234.56);
    g.SetWartoscAsDate(u("pod_dataur"), dayCountFromDate(QDate(1980, 2, 29)));
    g.SetWartoscAsBoolean(u("malzonek_wybr"), true);
    dane.GetKrok(u("PIT37_1_0")).SetSkladowaAsFloat(u("kom_pit37_36"), u("SKL_F_0"), -0.5);
    ASSERT_TRUE(dane.ExportDataToFile(file));

    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file holds exactly one newline, after the declaration. Line breaks inside values are
    // written as &#13;&#10;, and <, > and & are escaped, while the quotes stay as they are.
    EXPECT_EQ(bytes.count('\n'), 1) << "declaration line, then the set on one line";
    EXPECT_TRUE(bytes.contains("pierwsza linia&#13;&#10;druga &lt;linia&gt; &amp; \"cytat\""));

    TKreatorDane reloaded;
    ASSERT_TRUE(reloaded.ImportDataFromFile(file)) << reloaded.lastError().toStdString();
    EXPECT_EQ(reloaded.XMLAsString(), dane.XMLAsString());
    EXPECT_EQ(reloaded.Metoda(), kmKreator);
    TKreatorDaneNode& r = reloaded.Globalne();
    EXPECT_EQ(r.GetWartoscAsString(u("uwagi")), u("pierwsza linia\r\ndruga <linia> & \"cytat\""));
    EXPECT_EQ(r.GetWartoscAsString(u("pod_Nazwisko")), u("Żółtowska-Gęślak"));
    EXPECT_DOUBLE_EQ(r.GetWartoscAsFloat(u("kwota")), 1234.56);
    EXPECT_EQ(dateFromDayCount(r.GetWartoscAsDate(u("pod_dataur"))), QDate(1980, 2, 29));
    EXPECT_TRUE(r.GetWartoscAsBoolean(u("malzonek_wybr")));
    EXPECT_DOUBLE_EQ(reloaded.GetKrok(u("PIT37_1_0")).GetSkladowaAsFloat(u("kom_pit37_36"), u("SKL_F_0")), -0.5);
}

// Four bad inputs: a cut-off document, a different root element, a DOCTYPE with nested entities,
// and an empty file. Each must fail, name the cause in lastError, and leave the set's XML exactly
// as it was.
TEST(KreatorDane, ABadImportFileIsRefusedAndTheSetStaysAsItWas)
{
    QTemporaryDir dir;
    struct Case {
        const char* file;
        QByteArray content;
        const char* messagePart;
    } cases[] = {
        {"obciety.xml", "<?xml version=\"1.0\"?><C_XMLKreatorDeklaracji><C_XMLGlobalne>", "Niepoprawny"},
        {"inny.xml", "<Deklaracja><Naglowek/></Deklaracja>", "nie zawiera danych deklaracji"},
        {"encje.xml",
         "<!DOCTYPE C_XMLKreatorDeklaracji [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<C_XMLKreatorDeklaracji>&b;</C_XMLKreatorDeklaracji>",
         "DOCTYPE"},
        {"pusty.xml", "", "pusty"},
    };
    TKreatorDane dane;
    dane.Globalne().SetWartoscAsString(u("pod_Imie1"), u("Jan"));
    dane.GetKrok(u("PIT37_1_0"));
    const QString before = dane.XMLAsString();
    TKreatorDaneNode* globalne = &dane.Globalne();
    for (const Case& c : cases) {
        QFile file(dir.filePath(u(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        EXPECT_FALSE(dane.ImportDataFromFile(file.fileName())) << c.file;
        EXPECT_TRUE(dane.lastError().contains(u(c.messagePart))) << c.file << ": " << dane.lastError().toStdString();
        EXPECT_EQ(dane.XMLAsString(), before) << c.file;
    }
    // A missing file also fails, and the node references handed out earlier remain the same
    // objects.
    EXPECT_FALSE(dane.ImportDataFromFile(dir.filePath(u("brak.xml"))));
    EXPECT_EQ(&dane.Globalne(), globalne) << "the nodes handed out stay valid";
    EXPECT_EQ(dane.Globalne().GetWartoscAsString(u("pod_Imie1")), u("Jan"));
    EXPECT_TRUE(dane.JestKrok(u("PIT37_1_0")));
}

// Export and import get their file through a modal handler for "dlgPlikXml". The handler selects
// chosen, or rejects the dialog when chosen is empty. The three dialogs run are the export, the
// import and the cancelled import.
TEST(KreatorDane, ExportAndImportAskForTheFileThroughTheModalSeam)
{
    test::FakeServices fakes;
    QTemporaryDir dir;
    const QString path = dir.filePath(u("eksport.xml"));
    QString chosen = path;
    fakes.modal.handlers[u("dlgPlikXml")] = [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        if (chosen.isEmpty())
            return int(QDialog::Rejected);
        files.selectFile(chosen);
        return int(QDialog::Accepted);
    };

    TKreatorDane dane;
    dane.Globalne().SetWartoscAsString(u("pod_Nazwisko"), u("Nowak"));
    ASSERT_TRUE(dane.ExportData());
    ASSERT_TRUE(QFile::exists(path));

    TKreatorDane other;
    ASSERT_TRUE(other.ImportData());
    EXPECT_EQ(other.Globalne().GetWartoscAsString(u("pod_Nazwisko")), u("Nowak"));

    chosen.clear();
    other.Globalne().SetWartoscAsString(u("pod_Nazwisko"), u("Kowalski"));
    // A cancelled import returns true and leaves the current data untouched.
    EXPECT_TRUE(other.ImportData()) << "a cancelled dialog is no failure";
    EXPECT_EQ(other.Globalne().GetWartoscAsString(u("pod_Nazwisko")), u("Kowalski"));
    EXPECT_EQ(fakes.modal.ran.size(), 3u);
}

// Names are joined with "_", with each report's attachments after it, and duplicate attachments
// are kept. A spouse's report adds "M" and a correction adds "(k)". A corrected PIT-11 still shows
// no "(k)", and an empty list gives an empty name.
TEST(KreatorDane, NamesOfTheSetsReports)
{
    struct Case {
        std::vector<MainReportSummary> reports;
        const char* expected;
    } cases[] = {
        {{report(dPIT37, tpPodatnik, false, {u("PIT/O")}), report(dPIT37, tpMalzonek, false)}, "PIT-37_PIT/O_PIT-37M"},
        {{report(dPIT36L, tpPodatnik, true, {u("PIT/B"), u("PIT/B")})}, "PIT-36L(k)_PIT/B_PIT/B"},
        {{report(dPIT36S, tpMalzonek, true)}, "PIT-36SM(k)"},
        {{report(dPIT11, tpPodatnik, true)}, "PIT-11"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zwrocNazwyDeklaracji(c.reports), u(c.expected)) << c.expected;
}

// The clock is fixed at 9 March 2026; the proposal shows that date unpadded as "2026-3-9". Without
// a taxpayer id, Save shows one message and writes nothing.
TEST(KreatorDane, SaveChecksPersonsProposesANameAndWritesTheRow)
{
    test::FakeServices fakes;
    fakes.clock.current = QDateTime(QDate(2026, 3, 9), QTime(12, 0));
    FakeStore store;
    TKreatorDane dane;
    dane.store = &store;
    dane.mainReports = [] { return std::vector<MainReportSummary>{report(dPIT37, tpPodatnik, false, {u("PIT/O")})}; };
    dane.SetMetoda(kmKreator);

    EXPECT_FALSE(dane.Save());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, u("Do poprawnego zapisu danych konieczne jest wybranie podatnika."));
    EXPECT_TRUE(store.written.empty());

    TKreatorDaneNode& g = dane.Globalne();
    g.SetWartoscAsInteger(u("pod_DBID"), 5);
    g.SetWartoscAsInteger(u("mal_DBID"), 6);
    g.SetWartoscAsString(u("pod_Nazwisko"), u("Kowalski"));
    g.SetWartoscAsString(u("pod_Imie1"), u("Jan"));

    // With the editor cancelled nothing is written, but the proposed name "surname first-name
    // reports za rok 2025 - date" is still recorded.
    store.editorOk = false;
    EXPECT_FALSE(dane.Save());
    EXPECT_TRUE(store.written.empty());
    ASSERT_EQ(store.proposed.size(), 1u);
    EXPECT_EQ(store.proposed[0], u("Kowalski Jan PIT-37_PIT/O za rok 2025 - 2026-3-9"));

    store.editorOk = true;
    store.typedName = u("  Rodzina 2025 ");
    store.typedDescription = u(" opis ");
    ASSERT_TRUE(dane.Save());
    ASSERT_EQ(store.written.size(), 1u);
    const SavedSetRow& row = store.written[0];
    EXPECT_EQ(row.idPodatnik, 5);
    // mal_DBID is 6, but without malzonek_wybr no spouse id is written.
    EXPECT_FALSE(row.idMalzonek.has_value()) << "no spouse chosen";
    EXPECT_EQ(row.metoda, int(kmKreator));
    // The row keeps the name exactly as typed, while the store remembers the name and the
    // description trimmed.
    EXPECT_EQ(row.nazwa, u("  Rodzina 2025 "));
    EXPECT_EQ(row.dane, dane.XMLAsString());
    EXPECT_EQ(store.name, u("Rodzina 2025"));
    EXPECT_EQ(store.description, u("opis"));

    // The next save starts from the remembered name; a chosen spouse is written.
    g.SetWartoscAsBoolean(u("malzonek_wybr"), true);
    store.typedName.clear();
    ASSERT_TRUE(dane.Save());
    // The second save proposes the remembered "Rodzina 2025" instead of building a new name.
    EXPECT_EQ(store.proposed.back(), u("Rodzina 2025"));
    EXPECT_EQ(store.written.back().idMalzonek, 6);
}

// In payer mode the needed persons depend on the form. PIT-4R needs only the payer, PIT-11 needs
// the payer and the employee, and PIT-8AR without a payer is refused. The payer's id is written as
// idPodatnik, and for PIT-11 the employee's id fills idMalzonek.
TEST(KreatorDane, PayerSetsNeedThePersonsTheirFormsHave)
{
    test::FakeServices fakes;
    fakes.clock.current = QDateTime(QDate(2026, 1, 15), QTime(8, 0));
    struct Case {
        TDeklaracja form;
        int payer;
        int employee;
        const char* message; // empty: saved
        const char* proposal;
        bool employeeWritten;
    } cases[] = {
        {dPIT4R, 3, 0, "", "Firma Sp. z o.o. PIT-4R za rok 2025 - 2026-1-15", false},
        {dPIT11, 3, 0, "Do poprawnego zapisu danych konieczne jest wybranie pracodawcy i pracownika.", "", false},
        {dPIT8AR, 0, 4, "Do poprawnego zapisu danych konieczne jest wybranie pracodawcy.", "", false},
        {dPIT11, 3, 4, "", "Firma Sp. z o.o. dla Nowak Anna PIT-11 za rok 2025 - 2026-1-15", true},
    };
    for (const Case& c : cases) {
        fakes.messages.shown.clear();
        FakeStore store;
        TKreatorDane dane;
        dane.store = &store;
        dane.SetMetoda(kmPracodawca);
        dane.DeklaracjaPracodawcy = c.form;
        // Captures c by reference; this works because Save runs within the same loop pass.
        dane.mainReports = [&] { return std::vector<MainReportSummary>{report(c.form, tpPodatnik, false)}; };
        TKreatorDaneNode& g = dane.Globalne();
        g.SetWartoscAsInteger(u("prac_DBID"), c.payer);
        g.SetWartoscAsInteger(u("pod_DBID"), c.employee);
        g.SetWartoscAsString(u("prac_nazwa"), u("Firma Sp. z o.o."));
        g.SetWartoscAsString(u("pod_Nazwisko"), u("Nowak"));
        g.SetWartoscAsString(u("pod_Imie1"), u("Anna"));

        const bool saved = dane.Save();
        // A non-empty message marks a case where Save must refuse and show exactly that text.
        if (*c.message) {
            EXPECT_FALSE(saved) << c.message;
            ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.message;
            EXPECT_EQ(fakes.messages.shown[0].text, u(c.message));
            continue;
        }
        ASSERT_TRUE(saved) << c.proposal;
        EXPECT_EQ(store.proposed.at(0), u(c.proposal));
        EXPECT_EQ(store.written.at(0).idPodatnik, c.payer);
        EXPECT_EQ(store.written.at(0).idMalzonek.has_value(), c.employeeWritten) << c.proposal;
    }
}

// Load(false) reads the store's current set and remembers its name and description. Broken XML or
// a failed read makes it fail, leaves an empty set with no steps, and clears the remembered name.
// Without a store Load also fails.
TEST(KreatorDane, LoadOpensTheCurrentSetOrLeavesAnEmptyOne)
{
    FakeStore store;
    TKreatorDane source;
    source.SetMetoda(kmAktywna);
    source.GetKrok(u("PIT37_1_0")).SetWartoscAsFloat(u("kom_pit37_50"), 12.5);
    store.current = SavedSetRow{1, std::nullopt, kmAktywna, u("Zestaw A"), u("Opis A"), source.XMLAsString()};

    TKreatorDane dane;
    dane.store = &store;
    ASSERT_TRUE(dane.Load(false));
    EXPECT_EQ(dane.XMLAsString(), source.XMLAsString());
    EXPECT_TRUE(dane.JestKrok(u("PIT37_1_0")));
    EXPECT_EQ(store.name, u("Zestaw A"));
    EXPECT_EQ(store.description, u("Opis A"));

    // The XML is cut off, so parsing fails and lastError is filled in.
    store.current.dane = u("<C_XMLKreatorDeklaracji><C_XMLKroki>");
    EXPECT_FALSE(dane.Load(false));
    EXPECT_EQ(body(dane), u("<C_XMLKreatorDeklaracji/>"));
    EXPECT_EQ(dane.CountKroki(), 0);
    EXPECT_TRUE(store.name.isEmpty());
    EXPECT_FALSE(dane.lastError().isEmpty());

    store.name = u("zostaje");
    store.current.dane = source.XMLAsString();
    store.failRead = true;
    EXPECT_FALSE(dane.Load(false));
    EXPECT_TRUE(store.name.isEmpty());

    TKreatorDane bezBazy;
    bezBazy.store = nullptr;
    EXPECT_FALSE(bezBazy.Load(false));
}

// Runs against the real database module. Two taxpayer rows are inserted so that ids 1 and 2 exist
// for the taxpayer and the spouse. EdytorZestawu is a global hook, so the ResetEditor object
// clears it when the test ends, even when an assertion stops the test early.
TEST(KreatorDane, SetsAreSavedInTheDatabaseAndOpenedFromIt)
{
    test::ModulBazy b;
    db::SqlConnection& c = b.modul->conPolaczenie;
    c.exec(QStringLiteral("INSERT INTO ADRES (MIEJSCOWOSC) VALUES ('X')"));
    c.exec(QStringLiteral("INSERT INTO PODATNIK (ID_ADRES) VALUES (1)"));
    c.exec(QStringLiteral("INSERT INTO PODATNIK (ID_ADRES) VALUES (1)"));
    QString typedName = u("  Żółw 2025 ");
    EdytorZestawu = [&](QString& nazwa, QString& opis) {
        nazwa = typedName;
        opis = u("rodzina");
        return true;
    };
    struct ResetEditor {
        ~ResetEditor() { EdytorZestawu = nullptr; }
    } reset;

    TKreatorDane dane;
    dane.SetMetoda(kmKreator);
    TKreatorDaneNode& g = dane.Globalne();
    g.SetWartoscAsInteger(u("pod_DBID"), 1);
    g.SetWartoscAsInteger(u("mal_DBID"), 2);
    g.SetWartoscAsBoolean(u("malzonek_wybr"), true);
    g.SetWartoscAsString(u("pod_Nazwisko"), u("Kowalski"));
    ASSERT_TRUE(dane.Save());
    // The remembered name is trimmed, while the row below keeps the name as typed.
    EXPECT_EQ(b.modul->PamietanaNazwa, u("Żółw 2025"));

    // Saving again under the name in other letter case replaces the row.
    typedName = u("ŻÓŁW 2025");
    g.SetWartoscAsString(u("pod_Nazwisko"), u("Nowak"));
    ASSERT_TRUE(dane.Save());
    QSqlQuery rows = c.exec(QStringLiteral("SELECT ID_PODATNIK, ID_MALZONEK, METODA, NAZWA, NOTATKA, DANE FROM DEKLARACJA"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 1);
    EXPECT_EQ(rows.value(1).toInt(), 2);
    EXPECT_EQ(rows.value(2).toInt(), int(kmKreator));
    EXPECT_EQ(rows.value(3).toString(), u("ŻÓŁW 2025"));
    EXPECT_EQ(rows.value(4).toString(), u("rodzina"));
    EXPECT_EQ(rows.value(5).toString(), dane.XMLAsString());
    EXPECT_FALSE(rows.next()) << "one set, replaced";

    // The remembered name is cleared and the table cursor placed on the first row, so the checks
    // after Load show what Load itself read from the current row.
    b.modul->PamietanaNazwa.clear();
    b.modul->tblDeklaracje.refresh();
    b.modul->tblDeklaracje.first();
    TKreatorDane opened;
    ASSERT_TRUE(opened.Load(false)) << opened.lastError().toStdString();
    EXPECT_EQ(opened.XMLAsString(), dane.XMLAsString());
    EXPECT_EQ(opened.Globalne().GetWartoscAsString(u("pod_Nazwisko")), u("Nowak"));
    EXPECT_EQ(b.modul->PamietanaNazwa, u("ŻÓŁW 2025"));
    EXPECT_EQ(b.modul->PamietanyOpis, u("rodzina"));
}
