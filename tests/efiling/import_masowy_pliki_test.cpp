// The readers of the bulk import's input files: the semicolon lists with
// their quoting, "X" markers, amounts and spouse relations, the foreign
// income, and the employee files' amounts; the same under the C locale and
// the Polish one.

#include "efiling/import_masowy_pliki.h"

#include "tests/efiling/import_masowy_fixture.h"

#include <QLocale>

#include <clocale>

using namespace davevo;
using namespace davevo::test;

namespace {

// Runs a check under the C locale and under the Polish one: the readers never
// take their numbers from the machine's settings.
template <typename F>
void podObiemaLokalizacjami(F sprawdz)
{
    // The default QLocale is kept for the end, but the C library's locale is set back to "C"
    // rather than to what it was before, so any test that follows runs with the C library under
    // "C".
    const QLocale poprzednia;
    // Both Qt's default locale and the C library's locale are switched for each name, so a reader
    // that took its decimal separator from either one would fail in the "pl_PL" pass.
    for (const char* nazwa : {"C", "pl_PL"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(nazwa)));
        std::setlocale(LC_ALL, nazwa);
        sprawdz(nazwa);
    }
    QLocale::setDefault(poprzednia);
    std::setlocale(LC_ALL, "C");
}

// An empty row gives no fields at all, not one empty field. Spaces around fields are kept.
// Trailing semicolons add empty fields, so "a;;" gives three. Quotes around a field are removed
// and protect the semicolons inside it, and a doubled quote inside quotes stands for one quote.
TEST(ImportMasowyPliki, rows_split_at_semicolons_with_quoted_fields_kept_whole)
{
    const struct {
        const char* wiersz;
        QStringList pola;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a;b", {"a", "b"}},
        {" a ; b ", {" a ", " b "}},
        {"a;;", {"a", "", ""}},
        {"\"x;y\";z", {"x;y", "z"}},
        {"\"a \"\"b\"\"\";c", {"a \"b\"", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PodzielWierszListy(QString::fromUtf8(c.wiersz)), c.pola) << c.wiersz;
}

// Either a point or a comma is taken as the decimal separator. Any text holding both, or two
// separators, is rejected, as are letters and empty text. A leading minus is kept.
TEST(ImportMasowyPliki, amounts_take_the_first_point_as_the_decimal_comma_whatever_the_locale)
{
    const struct {
        const char* tekst;
        std::optional<double> kwota;
    } cases[] = {
        {"1234.56", 1234.56}, {"1234,56", 1234.56}, {"0", 0.0},       {"-12.5", -12.5},
        {"1.234,56", std::nullopt}, {"1,234.56", std::nullopt}, {"1.234.56", std::nullopt},
        {"abc", std::nullopt},      {"", std::nullopt},
    };
    podObiemaLokalizacjami([&](const char* lokalizacja) {
        for (const auto& c : cases)
            EXPECT_EQ(KwotaZTekstu(QString::fromUtf8(c.tekst)), c.kwota) << c.tekst << " under " << lokalizacja;
    });
}

class WybraniPracownicy : public ImportFixture {
protected:
    // In UTF-8 mode a heading line comes first and rows are joined with CRLF, so the first row
    // after the heading is employee number 1. The other mode leaves the file to the fixture's
    // Lista helper.
    bool wczytaj(const QStringList& wiersze, std::vector<WybranyPracownik>& w, bool utf8 = false)
    {
        ZapiszPlik(imp.pliki.wybrani, utf8 ? (QStringLiteral("nagłówek\r\n") + wiersze.join(QStringLiteral("\r\n"))).toUtf8()
                                           : Lista(wiersze));
        // The utf8 flag goes on to the reader and chooses how its bytes are decoded.
        return WczytajWybranychPracownikow(imp.pliki.wybrani, utf8, konsola, w);
    }
};

TEST_F(WybraniPracownicy, faulty_rows_are_each_reported_and_the_good_ones_kept)
{
    // Every red line from this reader starts with this prefix, and the cases append only the
    // reason.
    const QString E = QStringLiteral("Błąd danych wybranego pracownika (CSV): ");
    // Each case gives the rows, the expected return value, the exact red lines, and how many
    // employees were still accepted. A bad row makes the call return false but costs only that
    // row.
    const struct {
        const char* nazwa;
        QStringList wiersze;
        bool wynik;
        QStringList czerwone;
        int przyjete;
    } cases[] = {
        {"a blank line after the heading", {QString(), Wybrany("A", "B", "1980-01-01", "1")}, false,
         {E + "nieprawidłowa liczba danych (pracownik nr 1)"}, 1},
        {"a row of twelve fields", {Wybrany("A", "B", "1980-01-01", "1").section(';', 0, 11)}, false,
         {E + "nieprawidłowa liczba danych (pracownik nr 1)"}, 0},
        {"a thousands point before the decimal comma",
         {Wybrany("A", "B", "1980-01-01", "1"), Wybrany("C", "D", "1980-01-01", "1.234,56")}, false,
         {E + "błędna kwota autoryzująca (pracownik nr 2)"}, 1},
        {"a bank country the dictionary lacks", {Wybrany("A", "B", "1980-01-01", "1", "PL1", " atlantyda ")}, false,
         {E + "brak kodu kraju dla nazwy: atlantyda"}, 1},
        {"a spouse relation without its spouse row", {Wybrany("A", "B", "1980-01-01", "1", "X", "X", "200", "P_r9")},
         false, {E + "brak małżonka w relacji(r9) (pracownik nr 1)"}, 1},
        {"the spouse row before its employee",
         {Malzonek("M", "N", "1982-02-02", "R1"), Wybrany("A", "B", "1980-01-01", "1", "X", "X", "200", "P_r1")}, true,
         {}, 1},
        {"the spouse row after its employee",
         {Wybrany("A", "B", "1980-01-01", "1", "X", "X", "200", "P_r1"), Malzonek("M", "N", "1982-02-02", "r1")}, true,
         {}, 1},
    };
    // The console lines are cleared and a fresh vector is used, so each case sees only its own red
    // lines and accepted employees.
    for (const auto& c : cases) {
        linie.linie.clear();
        std::vector<WybranyPracownik> w;
        EXPECT_EQ(wczytaj(c.wiersze, w), c.wynik) << c.nazwa;
        EXPECT_EQ(linieRodzaju(LiniaBledu), c.czerwone) << c.nazwa;
        EXPECT_EQ(static_cast<int>(w.size()), c.przyjete) << c.nazwa;
    }
}

// Each expectation shows the readers' rules. The key joins surname, name and date. The spouse
// relation "P_REL1" matches the spouse row "rel1" whatever their case, and it is stored
// upper-cased with the spouse's fields. The amount is written back with a comma and no added
// zeros, so "1234.5" becomes "1234,5". A lower-case " x " in the IBAN field means no IBAN. The
// bank country is upper-cased and given its code and PLN. SWIFT and method are trimmed. A relation
// without the "P_" prefix, here "inna", gives no spouse and raises no error.
TEST_F(WybraniPracownicy, fields_take_their_markers_case_and_the_spouse_data)
{
    podObiemaLokalizacjami([&](const char* lokalizacja) {
        std::vector<WybranyPracownik> w;
        ASSERT_TRUE(wczytaj({Malzonek("KOWALSKA", "MARIA", "1982-03-03", "rel1"),
                             Wybrany("KOWALSKI", "JAN", "1980-05-17", "1234.5", " x ", "niemcy", " 210 ", "P_REL1",
                                     "12345", "na leczenie", " DEUTDEFF "),
                             Wybrany("NOWAK", "ANNA", "1990-01-01", "77,25", "PL61109010140000071219812874", "X", "X",
                                     "inna")},
                            w))
            << lokalizacja;
        ASSERT_EQ(w.size(), 2u);
        const WybranyPracownik& a = w[0];
        EXPECT_EQ(a.klucz, "KOWALSKI;JAN;1980-05-17");
        EXPECT_EQ(a.malzonek, "REL1;KOWALSKA;MARIA;1982-03-03");
        EXPECT_EQ(a.kwota, "1234,5") << lokalizacja;
        EXPECT_EQ(a.iban, "");
        EXPECT_EQ(a.krajBank, "NIEMCY");
        EXPECT_EQ(a.kodBank, "DE");
        EXPECT_EQ(a.walutaBank, "PLN");
        EXPECT_EQ(a.swift, "DEUTDEFF");
        EXPECT_EQ(a.sposob, "210");
        EXPECT_EQ(a.krs, "12345");
        EXPECT_EQ(a.cel, "na leczenie");
        const WybranyPracownik& b = w[1];
        EXPECT_EQ(b.malzonek, "");
        EXPECT_EQ(b.kwota, "77,25") << lokalizacja;
        EXPECT_EQ(b.iban, "PL61109010140000071219812874");
        EXPECT_EQ(b.krajBank, "");
        EXPECT_EQ(b.kodBank, "");
        // An X in the method field is kept as "X", while the X in the bank country field leaves
        // both country and code empty.
        EXPECT_EQ(b.sposob, "X");
    });
}

TEST_F(WybraniPracownicy, lines_are_windows_1250_or_utf8_with_the_box)
{
    // Polish letters in the key must come through whichever decoding the flag chooses.
    for (bool utf8 : {false, true}) {
        std::vector<WybranyPracownik> w;
        ASSERT_TRUE(wczytaj({Wybrany("ŻÓŁĆ", "ŚLĘŹ", "1980-01-01", "1")}, w, utf8));
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].klucz, "ŻÓŁĆ;ŚLĘŹ;1980-01-01") << utf8;
    }
}

TEST_F(WybraniPracownicy, an_unreadable_file_is_a_message)
{
    std::vector<WybranyPracownik> w;
    // A missing file makes the reader return false and show one message box, and only its prefix
    // is checked.
    EXPECT_FALSE(WczytajWybranychPracownikow(plik("brak.csv"), false, konsola, w));
    ASSERT_EQ(komunikaty().size(), 1);
    EXPECT_TRUE(komunikaty()[0].startsWith("Błędne lub uszkodzone dane wybranych pracowników (CSV): ")) << komunikaty()[0].toStdString();
}

// Row 2's surname is lower-case and does not match, so it is skipped. Row 3 overwrites row 1 value
// by value, except where it holds an upper-case X, which keeps the earlier value: 20000 comes from
// row 1. A lower-case x and untrimmed text are taken as they stand, and row 1's X with no earlier
// value ends as "0". An empty field still replaces: "?" becomes "".
TEST_F(WybraniPracownicy, foreign_income_rows_fill_the_seven_values_and_upper_case_x_keeps_a_value)
{
    ZapiszPlik(imp.pliki.przychodyZagr,
               Lista({"1;NOWAK;ANNA;1990-01-01;DE;?;20000;1000;X;;X",
                      "2;nowak;ANNA;1990-01-01;FR;;1;1;1;1;1",
                      "3;NOWAK;ANNA;1990-01-01;AT;;X; 500 ; x ;300,5;X"}));
    QStringList w;
    EXPECT_TRUE(WczytajPrzychodyZagraniczne(imp.pliki.przychodyZagr, false, "NOWAK", "ANNA", "1990-01-01", konsola, w));
    EXPECT_EQ(w.mid(0, 7), (QStringList{"AT", "", "20000", " 500 ", " x ", "300,5", "0"}));

    QStringList brak;
    // A different birth date matches no row. The call still succeeds and leaves the list empty.
    EXPECT_TRUE(WczytajPrzychodyZagraniczne(imp.pliki.przychodyZagr, false, "NOWAK", "ANNA", "1990-01-02", konsola, brak));
    EXPECT_TRUE(brak.isEmpty());
    // A missing foreign-income file is not an error for this reader. It returns true with nothing
    // filled.
    EXPECT_TRUE(WczytajPrzychodyZagraniczne(plik("nie-ma.csv"), false, "NOWAK", "ANNA", "1990-01-01", konsola, brak));
    EXPECT_TRUE(brak.isEmpty());

    // This row has ten fields, one short of the rows above. The only row is reported as number 2.
    ZapiszPlik(imp.pliki.przychodyZagr, Lista({"1;NOWAK;ANNA;1990-01-01;DE;;1;1;1;1"}));
    EXPECT_FALSE(WczytajPrzychodyZagraniczne(imp.pliki.przychodyZagr, false, "NOWAK", "ANNA", "1990-01-01", konsola, w));
    EXPECT_EQ(linieRodzaju(LiniaBledu),
              QStringList{"Błąd danych przychodów zagranicznych (CSV): nieprawidłowa liczba danych (pracownik nr 2)"});
}

TEST(ImportMasowyPliki, entry_amounts_are_numbers_or_a_conversion_error)
{
    const xml::Document d = xml::Document::parse(
        "<r xmlns:tns=\"urn:x\"><tns:P_29>1234.56</tns:P_29><tns:P_30>12,5</tns:P_30><tns:P_31></tns:P_31>"
        "<tns:P_32>1.234,56</tns:P_32><tns:P_118>1</tns:P_118><tns:P_119>tak</tns:P_119></r>");
    const xml::Element r = d.root();
    podObiemaLokalizacjami([&](const char* lokalizacja) {
        // Node amounts accept a point or a comma. An empty element and an absent one both give 0,
        // and a grouped amount throws. LiczbaWezla gives 0 for an absent node and throws for text.
        EXPECT_DOUBLE_EQ(KwotaWezla(r, "tns:P_29"), 1234.56) << lokalizacja;
        EXPECT_DOUBLE_EQ(KwotaWezla(r, "tns:P_30"), 12.5) << lokalizacja;
        EXPECT_DOUBLE_EQ(KwotaWezla(r, "tns:P_31"), 0);
        EXPECT_DOUBLE_EQ(KwotaWezla(r, "tns:P_40"), 0);
        EXPECT_THROW(KwotaWezla(r, "tns:P_32"), BladDanychImportu);
        EXPECT_EQ(LiczbaWezla(r, "tns:P_118"), 1);
        EXPECT_EQ(LiczbaWezla(r, "tns:P_120"), 0);
        EXPECT_THROW(LiczbaWezla(r, "tns:P_119"), BladDanychImportu);
    });
}

TEST(ImportMasowyPliki, employee_files_are_parsed_as_outside_xml)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath("x.xml");
    // A document that declares an entity in its DOCTYPE is refused with BladDanychImportu rather
    // than having the entity expanded.
    ZapiszPlik(plik, "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>");
    EXPECT_THROW(WczytajPlikPracownikow(plik), BladDanychImportu);
    // Both prefixes are bound to the same URI, yet only the two "tns:Pozycja" elements are
    // counted. Entries are picked by qualified name, not by namespace.
    ZapiszPlik(plik, "<r xmlns:tns=\"urn:x\" xmlns:t=\"urn:x\"><tns:Pozycja/><t:Pozycja/><Pozycja/><tns:Pozycja/></r>");
    EXPECT_EQ(PozycjePliku(WczytajPlikPracownikow(plik)).size(), 2u);
}

} // namespace
