/*
 * Tests of the printing rules from druk_reguly: page-range lists, the order of the two hand-fed
 * passes of two-sided printing, file-name sanitising, the proposed PDF name and the preview's
 * status texts. Each test calls the functions directly with fixed inputs, with no dialog or
 * printer involved.
 */
#include "shell/printing/druk_reguly.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace davevo;

TEST(PrintRules, ChosenRangeListsItsPagesAndTheWholeRangeListsNothing)
{
    // A chosen range lists its pages, 2 to 4 of 5 giving "2,3,4", while the whole document, 1 to 5
    // of 5, gives an empty list.
    EXPECT_EQ(ListaWybranychStron(2, 4, 5), QStringLiteral("2,3,4"));
    EXPECT_EQ(ListaWybranychStron(1, 5, 5), QString());
    EXPECT_EQ(ListaWybranychStron(5, 5, 5), QStringLiteral("5"));
    EXPECT_EQ(StronyZListy(QStringLiteral("2,3,4"), 5), (QList<int>{2, 3, 4}));
    // The reverse direction: an empty list means every page, and entries outside 1 to the page
    // count are dropped, so "0,2,9" of 3 keeps only 2.
    EXPECT_EQ(StronyZListy(QString(), 3), (QList<int>{1, 2, 3}));
    EXPECT_EQ(StronyZListy(QStringLiteral("0,2,9"), 3), (QList<int>{2}));
}

TEST(PrintRules, TwoSidedPassesByHandFollowSideAndStacking)
{
    struct Przypadek {
        bool nieparzystePierwsze;
        bool odPoczatku;
        QList<int> pierwszy;
        QList<int> drugi;
    };
    // Six pages each time; the first pass is always ascending and the second is reversed exactly
    // when odPoczatku is set, whichever parity comes first.
    const Przypadek przypadki[] = {
        {true, true, {1, 3, 5}, {6, 4, 2}},
        {true, false, {1, 3, 5}, {2, 4, 6}},
        // "parzyste" and "od końca": the even pages first, then the odd ones in normal order.
        {false, false, {2, 4, 6}, {1, 3, 5}},
        {false, true, {2, 4, 6}, {5, 3, 1}},
    };
    for (const auto& p : przypadki) {
        const auto wynik = PrzebiegiDrukuDwustronnego(6, p.nieparzystePierwsze, p.odPoczatku);
        // Both flags are streamed so a failure names its case.
        EXPECT_EQ(wynik.pierwszy, p.pierwszy) << p.nieparzystePierwsze << p.odPoczatku;
        EXPECT_EQ(wynik.drugi, p.drugi) << p.nieparzystePierwsze << p.odPoczatku;
    }
}

TEST(PrintRules, FileNamesFromPersonalDataCannotLeaveTheirFolder)
{
    // The cases show slashes turning into '-', leading dots and control characters removed, a name
    // left with nothing usable falling back to "Druk PDF", and letters outside ASCII passed
    // through unchanged.
    const std::pair<QString, QString> przypadki[] = {
        {QStringLiteral("PIT/O"), QStringLiteral("PIT-O")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("-..-etc-passwd")},
        {QStringLiteral("..\\win"), QStringLiteral("win")},
        {QStringLiteral(".ukryty"), QStringLiteral("ukryty")},
        {QStringLiteral("Jan\nKowalski\t- PIT-37"), QStringLiteral("JanKowalski- PIT-37")},
        {QStringLiteral(".."), QStringLiteral("Druk PDF")},
        {QStringLiteral("Anna Żółć - PIT-37 za rok 2025 - 2026-3-5"),
         QStringLiteral("Anna Żółć - PIT-37 za rok 2025 - 2026-3-5")},
    };
    for (const auto& [wejscie, wynik] : przypadki)
        EXPECT_EQ(BezpiecznaNazwaPliku(wejscie), wynik) << wejscie.toStdString();
    // Report names follow another rule: brackets become '_' while the slash still becomes '-'.
    EXPECT_EQ(OczyscNazweRaportu(QStringLiteral("UPO (PIT/37)")), QStringLiteral("UPO _PIT-37_"));
}

TEST(PrintRules, ProposedPdfNameFromTheWizardsTaxpayerAndForm)
{
    // The date prints without leading zeros, 5 March 2026 giving 2026-3-5, and the year after "za
    // rok" comes from the separate argument, not from the date.
    const QDate dzien(2026, 3, 5);
    DaneNazwyPdf brak;
    EXPECT_EQ(ProponowanaNazwaPdf(brak, dzien, 2025), QStringLiteral("Druk PDF za rok 2025 - 2026-3-5"));
    // With both flags set the three strings appear in order, the first two joined by a space and
    // the form after " - ".
    DaneNazwyPdf zRaportem{true, true, QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("PIT-37")};
    EXPECT_EQ(ProponowanaNazwaPdf(zRaportem, dzien, 2025),
              QStringLiteral("Jan Kowalski - PIT-37 za rok 2025 - 2026-3-5"));
    // With the second flag clear the form name is left out but its " - " separator stays.
    DaneNazwyPdf bezRaportu{true, false, QStringLiteral("Jan"), QStringLiteral("Kowalski"), QString()};
    EXPECT_EQ(ProponowanaNazwaPdf(bezRaportu, dzien, 2025), QStringLiteral("Jan Kowalski - za rok 2025 - 2026-3-5"));
    // An empty first string drops the person entirely and the generic name is used.
    DaneNazwyPdf bezImienia{true, true, QString(), QStringLiteral("Kowalski"), QStringLiteral("PIT-37")};
    EXPECT_EQ(ProponowanaNazwaPdf(bezImienia, dzien, 2025), QStringLiteral("Druk PDF za rok 2025 - 2026-3-5"));
}

TEST(PrintRules, StatusTextsOfThePreview)
{
    const QLocale polski(QLocale::Polish, QLocale::Poland);
    EXPECT_EQ(TekstStrony(2, 10), QStringLiteral("Strona 2 z 10"));
    // The locale gives the decimal comma; a fractional zoom keeps two decimals, 0.725 becoming
    // "72,50 %", while whole percentages print none.
    EXPECT_EQ(TekstPowiekszenia(0.725, polski), QStringLiteral("72,50 %"));
    EXPECT_EQ(TekstPowiekszenia(1.0, polski), QStringLiteral("100 %"));
    EXPECT_EQ(TekstPowiekszenia(0.75, polski), QStringLiteral("75 %"));
    // 1.0 + 0.1 is not exactly 1.1 in binary floating point, yet the text is still "110 %".
    EXPECT_EQ(TekstPowiekszenia(1.0 + 0.1, polski), QStringLiteral("110 %"));
}
