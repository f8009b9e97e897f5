// `davevo-tool calc ... --xml OUT.xml` as a script runs it: the program's own
// dictionaries, a database of its own, the file written, and the errors.

#include "tests/edeclaration/zalaczniki_dzialalnosci_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace davevo;
using namespace davevo::test;

namespace {

// The built command-line tool. Every run puts the calc command before the test's arguments.
const QString Narzedzie = QStringLiteral(DAVEVO_BINARY_DIR "/bin/davevo-tool");

// The outcome of one run: the exit code, and the standard error text used in failure messages.
struct Wynik {
    int kod = -1;
    QString bledy;
};

Wynik uruchom(const QStringList& argumenty)
{
    QProcess p;
    p.start(Narzedzie, QStringList{"calc"} + argumenty);
    // Each run may take up to two minutes.
    p.waitForFinished(120000);
    // Only a normal exit gives a usable code. A crash maps to -1, so it can never pass as 0 or 2.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QString czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    // An empty string when the file cannot be opened, so a missing output fails the content checks
    // instead of crashing.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void zapisz(const QString& sciezka, const QString& tekst)
{
    QFile f(sciezka);
    // ASSERT_TRUE in a void helper returns from this helper only. The calling test goes on and
    // fails later on the missing input.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst.toUtf8());
}

TEST(CalcXmlTool, writes_the_stored_declaration_with_the_programs_own_dictionaries)
{
    ASSERT_FALSE(builtProgram("davevo-tool").isEmpty());
    QTemporaryDir dir;
    // A fresh, empty program folder, so the tool must rely on its own dictionaries and database.
    const QString programu = dir.filePath("program");
    QDir().mkpath(programu);
    QString v;
    // Each input line is form, cell name and value, separated by tabs. The identity cells are
    // repeated under each form's own stem, for PIT-37 and both attachments.
    for (const QString& r : {QString("PIT-37\tkom_pit37_"), QString("PIT/O\tkom_pitO_"), QString("PIT/D\tkom_pitD_")})
        v += r + "NIP_PESEL_podatnik\t80051712345\n" + r + "imie_podatnik\tJAN\n" + r + "nazwisko_podatnik\tKOWALSKI\n" +
             r + "data_ur_podatnik\t1980-05-17\n";
    // The office is given by its name only. The postal code is typed without a hyphen.
    v += "PIT-37\tkom_pit37_urzad\tUrząd Skarbowy Warszawa-Mokotów\n"
         "PIT-37\tkom_pit37_kraj_podatnik\tPOLSKA\nPIT-37\tkom_pit37_wojew_podatnik\tMAZOWIECKIE\n"
         "PIT-37\tkom_pit37_powiat_podatnik\tWARSZAWA\nPIT-37\tkom_pit37_gmina_podatnik\tWARSZAWA\n"
         "PIT-37\tkom_pit37_miasto_podatnik\tWARSZAWA\nPIT-37\tkom_pit37_dom_podatnik\t12\n"
         "PIT-37\tkom_pit37_kod_poczt_podatnik\t02515\nPIT-37\tkom_pit37_doch_przych_praca\t85000\n"
         "PIT/O\tkom_pitO_internet_podatnik\t760\nPIT/D\tkom_pitD_kwota_odsetek\t1000\n";
    zapisz(dir.filePath("v.tsv"), v);
    const QString xml = dir.filePath("out.xml");

    // --attach appears both before and after --xml, and both attachments must still be written.
    const Wynik w = uruchom({"--form", "PIT-37", "--attach", "PIT/O", "--xml", xml, "--attach", "PIT/D", "--input",
                             dir.filePath("v.tsv"), "--program-dir", programu});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QString tresc = czytaj(xml);
    EXPECT_TRUE(tresc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Deklaracja ")) << tresc.toStdString();
    // The file is the XML declaration, one LF, then the whole document on a single line.
    EXPECT_EQ(tresc.count('\n'), 1);
    EXPECT_TRUE(tresc.contains("<KodUrzedu>1433</KodUrzedu>")) << "the office's code from the built-in dictionary";
    // The input 02515 is written as 02-515.
    EXPECT_TRUE(tresc.contains("<KodPocztowy>02-515</KodPocztowy>"));
    EXPECT_FALSE(QFile::exists(QDir(programu).filePath("Dane.db"))) << "the user's database is never touched";
    QStringList nazwy;
    // Each nested attachment is taken out as its own document. Its root prefix chooses the schema:
    // zo3x for PIT/O, anything else for PIT/D.
    for (const Zalacznik& z : zalaczniki(tresc)) {
        nazwy << z.nazwa;
        EXPECT_EQ(waliduj(z.tekst, z.nazwa.startsWith("zo3x") ? SchematPITO : SchematPITD), QStringList())
            << z.tekst.toStdString();
    }
    // The attachments come in the order of their --attach options.
    EXPECT_EQ(nazwy, (QStringList{"zo3x:Zalacznik_PIT_O", "zd:Zalacznik_PIT_D"}));
}

TEST(CalcXmlTool, a_payers_pit4r_validates_against_the_ministry_schema)
{
    QTemporaryDir dir;
    const QString programu = dir.filePath("program");
    QDir().mkpath(programu);
    QString v = "PIT-4R\tkom_pit4r_nip\t526-104-08-28\nPIT-4R\tkom_PIT4R_rok\t2025\n"
                "PIT-4R\tkom_PIT4R_urzad\tUrząd Skarbowy Warszawa-Mokotów\nPIT-4R\tkom_PIT4R_cel_1\t1\n"
                "PIT-4R\tkom_PIT4R_rodzaj_1\t1\nPIT-4R\tkom_PIT4R_nazwa\tFirma Sp. z o.o.\n"
                "PIT-4R\tkom_pit4r_art26eb_lub_art18db_nie\t1\nPIT-4R\tkom_pit4r_wyjasnienie_inf_dod_XI\t1\n";
    for (int m = 1; m <= 12; ++m) {
        // Two-digit month suffixes, padded with 0: month 3 gives _03, month 12 gives _12.
        const QString mm = QStringLiteral("_%1").arg(m, 2, 10, QLatin1Char('0'));
        v += "PIT-4R\tkom_pit4r_nal_zal_art31_liczba" + mm + "\t3\nPIT-4R\tkom_pit4r_nal_zal_art31_kwota" + mm +
             "\t1200.5\n";
    }
    zapisz(dir.filePath("v.tsv"), v);
    const QString xml = dir.filePath("pit4r.xml");

    const Wynik w = uruchom({"--form", "PIT-4R", "--input", dir.filePath("v.tsv"), "--xml", xml, "--program-dir", programu});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QString tresc = czytaj(xml);
    EXPECT_TRUE(tresc.contains("<KodUrzedu>1433</KodUrzedu>")) << tresc.toStdString();
    // Each of the twelve months carries 3 and 1200.5. The expected 1201 shows that the amount is
    // rounded to whole units in the output.
    EXPECT_TRUE(tresc.contains("<P_10>3</P_10>") && tresc.contains("<P_16>1201</P_16>") && tresc.contains("<P_194>1</P_194>"));
    EXPECT_EQ(waliduj(tresc.toUtf8(), QStringLiteral("http://crd.gov.pl/wzor/2023/11/07/12978/schemat.xsd")), QStringList())
        << tresc.toStdString();
}

TEST(CalcXmlTool, the_business_and_lump_sum_returns_are_written_and_validate_where_their_schema_is_at_hand)
{
    // form, its cell stem, the system code expected in the header, and the schema used for
    // validation, or empty to skip it.
    struct Case {
        const char* form;
        const char* rdzen;
        const char* poczatek; // the header's system code
        QString schemat;      // empty: no schema at hand
    } cases[] = {
        {"PIT-36", "kom_pit36_", "kodSystemowy=\"PIT-36 (32)\"", "http://crd.gov.pl/wzor/2025/09/24/13871/schemat.xsd"},
        {"PIT-36S", "kom_pit36_", "kodSystemowy=\"PIT36S (32)\"", {}},
        {"PIT-28", "kom_pit28_", "kodSystemowy=\"PIT-28 (27)\"", "http://crd.gov.pl/wzor/2025/10/10/13916/schemat.xsd"},
        {"PIT-28S", "kom_pit28_", "kodSystemowy=\"PIT28S (26)\"", {}},
        {"PIT-36L", "kom_pit36L_", "kodSystemowy=\"PIT36L (21)\"", "http://crd.gov.pl/wzor/2025/09/25/13874/schemat.xsd"},
        {"PIT-36LS", "kom_pit36L_", "kodSystemowy=\"PT36LS (21)\"", {}},
        {"PIT-39", "kom_pit39_", "kodSystemowy=\"PIT-39 (12)\"", {}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString programu = dir.filePath("program");
        QDir().mkpath(programu);
        const QString f = QString::fromLatin1(c.form) + "\t" + QString::fromLatin1(c.rdzen);
        // The flat-rate returns name the taxpayer by tax number, without an address.
        const bool liniowy = QLatin1String(c.form).startsWith(QLatin1String("PIT-36L"));
        // Flat-rate forms take NIP_podatnik, while the others take NIP_PESEL_podatnik.
        QString v = f + (liniowy ? "NIP_podatnik\t526-104-08-28\n" : "NIP_PESEL_podatnik\t80051712345\n") + f + "imie_podatnik\tJAN\n" + f +
                    "nazwisko_podatnik\tKOWALSKI\n" + f + "data_ur_podatnik\t1980-05-17\n" + f +
                    "urzad\tUrząd Skarbowy Warszawa-Mokotów\n" + f + "rok\t2025\n";
        // Forms ending in S and both flat-rate forms get no address lines. PIT-36L does not end in
        // S, so the liniowy test is needed as well.
        if (!QString::fromLatin1(c.form).endsWith('S') && !liniowy)
            v += f + "kraj_podatnik\tPOLSKA\n" + f + "wojew_podatnik\tMAZOWIECKIE\n" + f + "powiat_podatnik\tWARSZAWA\n" +
                 f + "gmina_podatnik\tWARSZAWA\n" + f + "miasto_podatnik\tWARSZAWA\n" + f + "dom_podatnik\t12\n" + f +
                 "kod_poczt_podatnik\t02515\n";
        // Only PIT-36 gets a filing-mode cell and wage income.
        if (QLatin1String(c.form) == QLatin1String("PIT-36"))
            v += f + "sposob_1\t1\n" + f + "doch_przych_praca\t85000\n";
        zapisz(dir.filePath("v.tsv"), v);
        const QString xml = dir.filePath("out.xml");

        const Wynik w = uruchom({"--form", c.form, "--input", dir.filePath("v.tsv"), "--xml", xml, "--program-dir", programu});
        ASSERT_EQ(w.kod, 0) << c.form << ": " << w.bledy.toStdString();
        const QString tresc = czytaj(xml);
        EXPECT_TRUE(tresc.contains(QLatin1String(c.poczatek)) && tresc.contains("<KodUrzedu>1433</KodUrzedu>"))
            << c.form << "\n" << tresc.toStdString();
        // Forms without a schema are checked only for the header code and the office code.
        if (!c.schemat.isEmpty()) {
            EXPECT_EQ(waliduj(tresc.toUtf8(), c.schemat), QStringList()) << c.form << "\n" << tresc.toStdString();
        }
    }
}

// The lines of an input file that type every cell of the test's filled
// attachments into the tool's reports ("PIT/B:M:1" the spouse's second
// copy), and the --attach option of each.
void wpiszZalaczniki(const FakeReport& f, QString& v, QStringList& argumenty)
{
    // Goes over every attachment of the fake report and adds its input lines and its --attach
    // option.
    for (const auto& z : f.annexes()) {
        QString nazwa = z->ReportName();
        // The input line's name adds :M for a spouse's copy and :N for a nonzero number. A
        // spouse's copy 1 of PIT/B is PIT/B:M:1, while the taxpayer's copy 0 stays plain PIT/B.
        if (z->TypeTag() == tpMalzonek)
            nazwa += ":M";
        if (z->ReportNumber() != 0)
            nazwa += ":" + QString::number(z->ReportNumber());
        // The --attach value always spells out both parts, e.g. PIT/B:P:0 for the taxpayer's first
        // copy.
        argumenty << "--attach"
                  << z->ReportName() + (z->TypeTag() == tpMalzonek ? ":M" : ":P") + ":" + QString::number(z->ReportNumber());
        for (auto it = z->cells().begin(); it != z->cells().end(); ++it) {
            const QVariant& w = it.value();
            QString tekst;
            // Values are typed the way the tool reads them: booleans as 1 or 0, dates as
            // yyyy-MM-dd, doubles with six decimals (760 becomes 760.000000). Any other value is
            // text with CRLF turned into a space, so a cell stays on one input line.
            if (w.typeId() == QMetaType::Bool)
                tekst = w.toBool() ? "1" : "0";
            else if (w.typeId() == QMetaType::QDate)
                tekst = w.toDate().toString("yyyy-MM-dd");
            else if (w.typeId() == QMetaType::Double)
                tekst = QString::number(w.toDouble(), 'f', 6);
            else
                tekst = w.toString().replace("\r\n", " ");
            v += nazwa + "\t" + it.key() + "\t" + tekst + "\n";
        }
    }
}

TEST(CalcXmlTool, returns_with_every_business_attachment_validate_whole_as_the_tool_writes_them)
{
    struct Case {
        const char* form;
        const char* rdzen;
        std::vector<TDeklaracja> zalaczniki;
        bool malzonek;
        QString schemat;
        // The root prefixes of the written attachments, in the exact order expected.
        QStringList prefiksy;
    } cases[] = {
        {"PIT-36", "kom_pit36_", ZalacznikiPIT36, true, "http://crd.gov.pl/wzor/2025/09/24/13871/schemat.xsd",
         {"zb36", "zb36", "zbr36", "zbr36", "zip36", "zip36", "zse36", "zse36", "z36", "z36", "zmt36", "zmt36", "zwt",
          "zwt", "zpm36", "zpm36", "zzi36", "zzi36", "zds36", "zds36", "ssr", "ssr", "zm", "zm"}},
        {"PIT-36L", "kom_pit36L_", ZalacznikiPIT36L, false, "http://crd.gov.pl/wzor/2025/09/25/13874/schemat.xsd",
         {"zb36x", "zbr36x", "z36lx", "zse36x", "zip36x", "zds36l", "zpm36x", "zzi36x", "zmt36x", "zwt"}},
        {"PIT-28", "kom_pit28_", {dPIT28B}, false, "http://crd.gov.pl/wzor/2025/10/10/13916/schemat.xsd", {"z28b"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString programu = dir.filePath("program");
        QDir().mkpath(programu);
        const QString f = QString::fromLatin1(c.form) + "\t" + QString::fromLatin1(c.rdzen);
        // Only PIT-36L names the taxpayer by tax number and gets no address.
        const bool liniowy = QLatin1String(c.form) == QLatin1String("PIT-36L");
        QString v = f + (liniowy ? "NIP_podatnik\t123-456-32-18\n" : "NIP_PESEL_podatnik\t80051712345\n") + f +
                    "imie_podatnik\tJAN\n" + f + "nazwisko_podatnik\tKOWALSKI\n" + f + "data_ur_podatnik\t1980-05-17\n" +
                    f + "urzad\tUrząd Skarbowy Warszawa-Mokotów\n" + f + "rok\t2025\n";
        if (!liniowy)
            v += f + "kraj_podatnik\tPOLSKA\n" + f + "wojew_podatnik\tMAZOWIECKIE\n" + f + "powiat_podatnik\tWARSZAWA\n" +
                 f + "gmina_podatnik\tWARSZAWA\n" + f + "miasto_podatnik\tWARSZAWA\n" + f + "dom_podatnik\t12\n" + f +
                 "kod_poczt_podatnik\t02515\n";
        QStringList argumenty{"--form", c.form};
        // Only cases marked malzonek file jointly: --spouse plus the spouse's identity and address
        // cells under the return's stem.
        if (c.malzonek) {
            argumenty << "--spouse";
            v += f + "sposob_2\t1\n" + f + "NIP_PESEL_malz\t82020112345\n" + f + "imie_malz\tANNA\n" + f +
                 "nazwisko_malz\tKOWALSKA\n" + f + "data_ur_malz\t1982-02-01\n" + f + "kraj_malz\tPOLSKA\n" + f +
                 "wojew_malz\tMAZOWIECKIE\n" + f + "powiat_malz\tWARSZAWA\n" + f + "gmina_malz\tWARSZAWA\n" + f +
                 "miasto_malz\tWARSZAWA\n" + f + "dom_malz\t12\n" + f + "kod_poczt_malz\t02515\n";
        }
        // The fake report's kind is dPIT36 in every case. Only its annexes are read, through
        // wpiszZalaczniki.
        FakeReport zestaw(dPIT36);
        // The PIT-28 case fills PIT/28B twice, as numbers 0 and 1. The other cases take their
        // attachment lists from dolaczZalaczniki, with spouse copies when filing jointly.
        if (c.zalaczniki == std::vector<TDeklaracja>{dPIT28B}) {
            pit28B(zestaw, 0);
            pit28B(zestaw, 1);
        } else {
            dolaczZalaczniki(zestaw, c.zalaczniki, c.malzonek);
        }
        wpiszZalaczniki(zestaw, v, argumenty);
        zapisz(dir.filePath("v.tsv"), v);
        const QString xml = dir.filePath("out.xml");

        // Options built from the attachments go first, then the input, the output and the program
        // folder.
        const Wynik w = uruchom(argumenty + QStringList{"--input", dir.filePath("v.tsv"), "--xml", xml, "--program-dir", programu});
        ASSERT_EQ(w.kod, 0) << c.form << ": " << w.bledy.toStdString();
        const QString tresc = czytaj(xml);
        EXPECT_EQ(waliduj(tresc.toUtf8(), c.schemat), QStringList()) << c.form << "\n" << tresc.toStdString();
        // Fails when an attachment is dropped, added or reordered.
        EXPECT_EQ(prefiksyZalacznikow(tresc), c.prefiksy) << c.form;
    }
}

TEST(CalcXmlTool, errors_exit_with_2_and_leave_no_file)
{
    ASSERT_FALSE(builtProgram("davevo-tool").isEmpty());
    QTemporaryDir dir;
    const QString xml = dir.filePath("out.xml");
    struct Case {
        const char* nazwa;
        QStringList argumenty;
        const char* komunikat;
    } cases[] = {
        {"no file after --xml", {"--form", "PIT-37", "--xml"}, "--xml needs a value"},
        {"a form without an e-declaration", {"--form", "PIT/O", "--xml", xml}, "PIT/O has no e-declaration"},
        {"a file that cannot be written", {"--form", "PIT-37", "--xml", dir.filePath("no/such/folder/out.xml")},
         "cannot write"},
    };
    // Every case must exit with 2 and name its problem on standard error. None may leave out.xml,
    // which the first two cases would otherwise write.
    for (const Case& c : cases) {
        const Wynik w = uruchom(c.argumenty);
        EXPECT_EQ(w.kod, 2) << c.nazwa;
        EXPECT_TRUE(w.bledy.contains(c.komunikat)) << c.nazwa << ": " << w.bledy.toStdString();
        EXPECT_FALSE(QFile::exists(xml)) << c.nazwa;
    }
}

} // namespace
