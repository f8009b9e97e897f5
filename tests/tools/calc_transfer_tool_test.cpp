// `davevo-tool calc ... --transfer OUT.pdf` as a script runs it: a PIT-37
// whose persons and office come from a saved set, the transfer form written
// as its print dialog prints it with a fresh folder's options, its cells
// printed, and the PDF read back with poppler.

#include "data/kreator_dane.h"
#include "tests/support/fake_services.h"
#include "tests/support/tool_run.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

using Wynik = test::WynikProgramu;
using test::uruchomProgram;

// Every run in this file is a `calc` subcommand.
Wynik narzedzie(const QStringList& argumenty)
{
    return test::uruchomNarzedzie(QStringList{QStringLiteral("calc")} + argumenty);
}

// Only the transfer form's cell lines are kept, with their prefix, so whole lines can be matched
// exactly. Other output, such as the return's cells, is dropped.
QStringList przelew(const QString& wyjscie)
{
    QStringList linie;
    for (const QString& l : wyjscie.split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("PRZEL_PODATEK_1\t")))
            linie << l;
    }
    return linie;
}

} // namespace

TEST(CalcTransferTool, Pit37TransferFormFromTheSetsPersonsAndOffice)
{
    test::TempProgramFolder program;
    QTemporaryDir dir;
    {
        // The set is built in memory and exported to a file. The braces keep that object limited
        // to producing the file the tool reads.
        TKreatorDane dane;
        dane.SetMetoda(kmAktywna);
        TKreatorDaneNode& g = dane.Globalne();
        g.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), QStringLiteral("Urząd Skarbowy Warszawa-Mokotów"));
        g.SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("JAN"));
        g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
        g.SetWartoscAsString(QStringLiteral("pod_ulica"), QStringLiteral("PUŁAWSKA"));
        g.SetWartoscAsString(QStringLiteral("pod_nrdomu"), QStringLiteral("12"));
        g.SetWartoscAsString(QStringLiteral("pod_miejscowosc"), QStringLiteral("WARSZAWA"));
        g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("44051401359"));
        ASSERT_TRUE(dane.ExportDataToFile(dir.filePath(QStringLiteral("zestaw.xml"))));
    }
    QFile wartosci(dir.filePath(QStringLiteral("v.tsv")));
    ASSERT_TRUE(wartosci.open(QIODevice::WriteOnly));
    // Payment method 1, income 100000, costs 3000 and advance 5000. The tool's computed amount to
    // pay is checked below.
    wartosci.write("PIT-37\tkom_pit37_sposob_1\t1\nPIT-37\tkom_pit37_doch_przych_praca\t100000\n"
                   "PIT-37\tkom_pit37_doch_koszt_praca\t3000\n"
                   "PIT-37\tkom_pit37_doch_zaliczka_praca\t5000\n");
    wartosci.close();
    const QString pdf = dir.filePath(QStringLiteral("przelew.pdf"));
    const Wynik w = narzedzie({QStringLiteral("--program-dir"), program.path(), QStringLiteral("--form"),
                               QStringLiteral("PIT-37"), QStringLiteral("--set"), dir.filePath(QStringLiteral("zestaw.xml")),
                               QStringLiteral("--input"), wartosci.fileName(), QStringLiteral("--transfer"), pdf});
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    // The amount to pay prints with a no-break space (U+00A0) as the thousands separator, as "3
    // 040".
    ASSERT_TRUE(w.wyjscie.contains(QStringLiteral("PIT-37\tkom_pit37_do_zaplaty\t3\u00a0040\n")));

    const QStringList komorki = przelew(w.wyjscie);
    // The matches include whitespace. The office name has a trailing space, the P marker cell is
    // empty and the period ends with two spaces.
    for (const char* oczekiwana : {
             "lblNazwaOrganuStr1\tUrząd Skarbowy Warszawa-Mokotów ",
             "lblRachunekStr2\t27101000712221440514013590",
             "lblZnacznikWStr3\tX",
             "lblZnacznikPStr3\t",
             "lblWalutaStr4\tPLN",
             "lblKwotaStr1\t**3040,00",
             "lblSlownieStr4\ttrz*zer*czt*zer*zł*00/100",
             "lblNazwaZobowiazanegoStr1\tJAN KOWALSKI",
             "lblNazwaZobowiazanegoCDStr1\tPUŁAWSKA 12 WARSZAWA",
             "lblNIPStr2\t44051401359",
             "lblTypIdentyfStr2\tP",
             "lblOkresStr3\t25R  ",
             "lblSymbolStr4\tPIT-37",
         })
        EXPECT_TRUE(komorki.contains(QStringLiteral("PRZEL_PODATEK_1\t") + QString::fromUtf8(oczekiwana))) << oczekiwana;
    // 4 * 16 = 64 cell lines. Any added or missing cell changes this count, even if every listed
    // line is present.
    EXPECT_EQ(komorki.size(), 4 * 16);

    // Four A4 pages, one part each, in part order.
    const Wynik info = uruchomProgram(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.kod, 0) << info.bledy.toStdString();
    // The pattern needs the newline right after the 4, so a count such as 40 does not match.
    EXPECT_TRUE(info.wyjscie.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))));
    EXPECT_TRUE(info.wyjscie.contains(QStringLiteral("595 x 842 pts (A4)")));
    const Wynik tekst = uruchomProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_EQ(tekst.kod, 0);
    // pdftotext separates pages with a form feed. value(i) gives an empty string for a missing
    // page, so a short PDF fails the checks instead of reading out of range.
    const QStringList strony = tekst.wyjscie.split(QLatin1Char('\f'));
    // Part names in page order. Each page must carry its part's caption, the amount and the amount
    // in words.
    const char* czesci[] = {"banku zobowiązanego", "banku odbiorcy", "zobowiązanego", "odbiorcy"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(strony.value(i).contains(QStringLiteral("Odcinek dla ") + QString::fromUtf8(czesci[i]))) << i;
        EXPECT_TRUE(strony.value(i).contains(QStringLiteral("**3040,00"))) << strony.value(i).toStdString();
        EXPECT_TRUE(strony.value(i).contains(QStringLiteral("trz*zer*czt*zer*zł*00/100")));
    }
}

// With --transfer as the last argument and no file name, the run must exit 2 and name the option
// on stderr. No program folder is given.
TEST(CalcTransferTool, TransferNeedsAFileName)
{
    const Wynik w = narzedzie({QStringLiteral("--form"), QStringLiteral("PIT-37"), QStringLiteral("--transfer")});
    EXPECT_EQ(w.kod, 2);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("--transfer needs a value"))) << w.bledy.toStdString();
}
