// `davevo-tool import` on a program folder's database: the analysis and the
// creation printed as console, results and caption lines, the e-declarations
// stored; a run that finds errors exits 1, a missing option or file 2.

#include "tests/efiling/import_masowy_fixture.h"
#include "tests/support/tool_run.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace davevo::test;

namespace {

// Fixture for one tool run per call: a temporary folder holding a program subfolder and the input
// files, all removed with the QTemporaryDir when the test ends.
class ImportTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = dir.filePath("program");
        QDir().mkpath(program);
        // xml1 and xml3 both list KOWALSKI JAN born 1980-05-17, with different P_29 amounts; the
        // expected RESULT line reports this pairing as "[dubl.: XML3(1)]". xml2 is built from an
        // empty list.
        ZapiszPlik(dir.filePath("xml1.xml"), PlikPIT11({{"KOWALSKI", "JAN", "1980-05-17", {{"P_29", "90000"}, {"P_33", "8000"}}}}));
        ZapiszPlik(dir.filePath("xml2.xml"), PlikPIT11({}));
        ZapiszPlik(dir.filePath("xml3.xml"), PlikPIT11({{"KOWALSKI", "JAN", "1980-05-17", {{"P_29", "10000"}}}}));
        // An empty children list, which the analysis caption counts as "dzieci: 0".
        ZapiszPlik(dir.filePath("dzieci.csv"), Lista({}));
    }
    // Rewrites wybrani.csv on every call so each run sees only the rows given; the extra options
    // are appended after the fixed ones.
    WynikProgramu importuj(const QStringList& wybrani, const QStringList& wiecej = {})
    {
        ZapiszPlik(dir.filePath("wybrani.csv"), Lista(wybrani));
        return uruchomNarzedzie(QStringList{"import", "--xml1", dir.filePath("xml1.xml"), "--xml2", dir.filePath("xml2.xml"),
                                            "--xml3", dir.filePath("xml3.xml"), "--chosen", dir.filePath("wybrani.csv"),
                                            "--children", dir.filePath("dzieci.csv"), "--program-dir", program} +
                                wiecej);
    }
    int zapisane()
    {
        // Stays -1 when the query returns no row.
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "import_tool_test");
            db.setDatabaseName(QDir(program).filePath("Dane.db"));
            // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in
            // functions returning void.
            EXPECT_TRUE(db.open());
            QSqlQuery q("SELECT COUNT(*) FROM E_DEKLARACJA", db);
            if (q.next())
                n = q.value(0).toInt();
        }
        // Runs after the inner block has destroyed db and q, since Qt warns and keeps the
        // connection while a QSqlDatabase using it still exists.
        QSqlDatabase::removeDatabase("import_tool_test");
        return n;
    }
    QTemporaryDir dir;
    QString program;
};

TEST_F(ImportTool, analysis_and_creation_print_their_lines_and_store_the_returns)
{
    const WynikProgramu w = importuj({Wybrany("KOWALSKI", "JAN", "1980-05-17", "1234.5")}, {"--create"});
    ASSERT_EQ(w.kod, 0) << w.wyjscie.toStdString() << w.bledy.toStdString();
    const QStringList linie = w.wyjscie.split('\n', Qt::SkipEmptyParts);
    // The amount is printed with a decimal comma, and the line must appear exactly twice in the
    // output.
    const QString wynik = "RESULT\tXML1 - 1. KOWALSKI JAN, ur. 1980-05-17 [s:1][dubl.: XML3(1)] [kwota: 1234,5][iban: BRAK]";
    EXPECT_EQ(linie.count(wynik), 2);
    EXPECT_TRUE(linie.contains("1\tXML1 - 1. Sprawdzanie Deklaracji dla KOWALSKI JAN, ur. 1980-05-17"));
    EXPECT_TRUE(linie.contains("0\tNie wykryto błedów."));
    EXPECT_TRUE(linie.contains("0\te-Deklaracja została utworzona"));
    EXPECT_TRUE(linie.contains("CAPTION\tAnaliza danych (pracowników: 1, dzieci: 0)"));
    EXPECT_EQ(linie.last(), "CAPTION\tTworzenie e-Deklaracji (PIT-37/PIT-36 utworzono: 1, PIT-O utworzono: 0)");
    EXPECT_EQ(zapisane(), 1);
}

TEST_F(ImportTool, errors_of_the_run_exit_1_and_of_the_call_2)
{
    // NOWAK is in none of the XML files, so the run ends with code 1, prints a code-2 line with
    // the row's fields joined by semicolons, and stores nothing.
    const WynikProgramu brak = importuj({Wybrany("NOWAK", "ANNA", "1990-01-01", "1")}, {"--create"});
    EXPECT_EQ(brak.kod, 1) << brak.bledy.toStdString();
    EXPECT_TRUE(brak.wyjscie.contains("2\tBłąd danych: NOWAK;ANNA;1990-01-01\n")) << brak.wyjscie.toStdString();
    EXPECT_TRUE(brak.bledy.contains("Brak danych niektórych pracowników."));
    EXPECT_EQ(zapisane(), 0);

    // Without the other required options, or with an option naming a file that doesn't exist, the
    // call itself fails with 2.
    EXPECT_EQ(uruchomNarzedzie({"import", "--xml1", dir.filePath("xml1.xml"), "--program-dir", program}).kod, 2);
    EXPECT_EQ(importuj({}, {"--foreign", dir.filePath("nie-ma.csv")}).kod, 2);
}

} // namespace
