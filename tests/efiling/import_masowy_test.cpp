// The bulk import's run through the real calculations: three employee files
// (one person in files 1 and 3, a spouse found in file 2, nine children, one
// person with foreign income) analysed, then created and stored; a second
// creation replaces; the preconditions, the evaluation and the birth date.

#include "tests/efiling/import_masowy_fixture.h"

#include "data/baza_danych.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/ini/ini_file.h"
#include "tests/edeclaration/edek_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// The PIT-36 schema the foreign-income return is validated against.
const QString SchematPIT36 = QStringLiteral("http://crd.gov.pl/wzor/2025/09/24/13871/schemat.xsd");

class ImportMasowyRun : public ImportFixture {
protected:
    // The office's scenario.
    void scenariusz()
    {
        // The same person appears in files 1 and 3. The test later expects P_29 of 60000 and 10000
        // together as 70000.00 on one return.
        const WpisPIT11 kowalski{"KOWALSKI", "JAN", "1980-05-17",
                                 {{"P_29", "60000.00"}, {"P_30", "3000.00"}, {"P_33", "4000.00"}, {"P_95", "5000"},
                                  {"P_96", "1000"}, {"P_122", "200.5"}}};
        WpisPIT11 kowalski3 = kowalski;
        kowalski3.pozycje = {{"P_29", "10000.00"}, {"P_30", "500.00"}, {"P_33", "700.00"}};
        // This person is in file 1 but not on the chosen list, so it gives no result line. It
        // still shifts NOWAK to position 3 in file 1.
        const WpisPIT11 obcy{"ZIELIŃSKI", "ADAM", "1970-02-02", {{"P_29", "1000.00"}}};
        const WpisPIT11 nowak{"NOWAK", "ANNA", "1990-01-01", {{"P_29", "50000.00"}, {"P_30", "3000.00"}, {"P_33", "3500.00"}}};
        const WpisPIT11 kowalska{"KOWALSKA", "MARIA", "1982-03-03", {{"P_29", "40000.00"}, {"P_30", "3000.00"}, {"P_33", "2800.00"}}};
        const WpisPIT11 wisniewski{"WIŚNIEWSKI", "PIOTR", "1975-07-01", {{"P_29", "90000.00"}, {"P_30", "3000.00"}, {"P_33", "7000.00"}}};
        QStringList dzieci;
        // Child i is born on 1 January... precisely on day i of January 2010+i, with PESEL serial
        // 200+i, so child 9 is born 2019-01-09 with serial 209, as checked below. The parent's
        // names are lower-case and still match KOWALSKI.
        for (int i = 1; i <= 9; ++i) {
            const QDate ur(2010 + i, 1, i);
            dzieci << QStringLiteral("%1;kowalski;jan;1980-05-17;KOWALSKI;DZIECKO%1;%2;%3;12;0")
                          .arg(i)
                          .arg(ur.toString("yyyy-MM-dd"), Pesel(ur, 200 + i));
        }
        // The tenth child names NOWAK with 1990-01-02, not her birth date, so it is attached to no
        // one, and NOWAK's line shows no children.
        dzieci << QStringLiteral("10;NOWAK;ANNA;1990-01-02;NOWAK;OLA;2015-01-01;%1;12;0").arg(Pesel(QDate(2015, 1, 1), 1));
        // The arguments are files 1 to 3, the chosen list, the children and the foreign income.
        // KOWALSKA in file 2 is found as KOWALSKI's spouse through "rel1". The single
        // foreign-income row makes NOWAK's return a PIT-36.
        pliki({kowalski, obcy, nowak}, {kowalska, wisniewski}, {kowalski3},
              {Malzonek("KOWALSKA", "MARIA", "1982-03-03", "rel1"),
               Wybrany("KOWALSKI", "JAN", "1980-05-17", "1234.56", "DE89370400440532013000", "niemcy", "200",
                       "P_REL1", "456", "cel A", "COBADEFFXXX"),
               Wybrany("NOWAK", "ANNA", "1990-01-01", "2000"),
               Wybrany("WIŚNIEWSKI", "PIOTR", "1975-07-01", "0", "X", "X", "1", "", "456", "cel B")},
              dzieci, {"1;NOWAK;ANNA;1990-01-01;DE;;20000;1000;X;X;X"});
    }

    QStringList wyniki() const { return imp.wyniki; }

    // The stored e-declarations: surname -> document.
    std::map<QString, QString> zapisane()
    {
        std::map<QString, QString> w;
        db::Dataset& t = baza.modul->tblEDek;
        if (!t.active())
            t.open();
        t.refresh();
        for (t.first(); !t.eof(); t.next())
            w[t.text("NAZWISKO")] = t.text("TRESC_PODPISANA");
        return w;
    }
};

TEST_F(ImportMasowyRun, analysis_then_creation_builds_every_return_through_the_calculations)
{
    scenariusz();
    // Analysis only evaluates. It creates and stores nothing and leaves the chosen list empty
    // afterwards, yet it must pass before creation becomes available.
    ASSERT_TRUE(imp.WykonajImport(tiAnaliza));
    EXPECT_TRUE(komunikaty().isEmpty()) << komunikaty().join("\n").toStdString();
    // Each line starts with the file and the entry's position in it, so WIŚNIEWSKI is "XML2 - 2.".
    // The "[s:...]" tag shows the method field, and "dubl." names KOWALSKI's second entry, the
    // first in file 3.
    const QStringList oczekiwane = {
        "XML1 - 1. KOWALSKI JAN, ur. 1980-05-17 [s:200][dubl.: XML3(1)] [dzieci: 9][kwota: 1234,56][swift: DE..00]"
        " + PM(REL1: KOWALSKA MARIA)",
        "XML1 - 3. NOWAK ANNA, ur. 1990-01-01 [s:1][PIT-36][kwota: 2000][iban: BRAK]",
        "XML2 - 2. WIŚNIEWSKI PIOTR, ur. 1975-07-01 [s:1][kwota: 0][iban: BRAK]",
    };
    EXPECT_EQ(wyniki(), oczekiwane) << konsolaTekst().toStdString();
    EXPECT_TRUE(imp.FDaneOK) << konsolaTekst().toStdString();
    EXPECT_TRUE(imp.CzyTworzenieDostepne());
    EXPECT_EQ(imp.NapisGrupy(tiAnaliza), "Analiza danych (pracowników: 3, dzieci: 9)");
    EXPECT_EQ(linieRodzaju(LiniaSukcesu), QStringList(3, "Nie wykryto błedów."));
    EXPECT_EQ(kreator.deklaracje.Count(), 0);
    EXPECT_TRUE(imp.wybrani.empty());
    EXPECT_EQ(zapisane().size(), 0u);

    linie.linie.clear();
    // Creation gives the same result lines and stores three returns. The count of two PIT-O
    // attachments comes from the group caption, and the creator holds no declarations after the
    // run.
    ASSERT_TRUE(imp.WykonajImport(tiTworzenie));
    EXPECT_EQ(wyniki(), oczekiwane);
    EXPECT_TRUE(imp.FDaneOK) << konsolaTekst().toStdString();
    EXPECT_EQ(linieRodzaju(LiniaSukcesu), QStringList(3, "e-Deklaracja została utworzona"));
    EXPECT_EQ(imp.NapisGrupy(tiTworzenie), "Tworzenie e-Deklaracji (PIT-37/PIT-36 utworzono: 3, PIT-O utworzono: 2)");
    EXPECT_EQ(kreator.deklaracje.Count(), 0);

    std::map<QString, QString> z = zapisane();
    ASSERT_EQ(z.size(), 3u);
    const QString a = z["KOWALSKI"];
    // PIT-37 of a joint return, amounts of files 1 and 3 together, nine children on two copies.
    EXPECT_TRUE(a.contains("<KodFormularza") && a.contains(">PIT-37<")) << a.left(400).toStdString();
    // 70000.00 is 60000 from file 1 plus 10000 from file 3. 40000.00 is the spouse's P_29 from
    // file 2.
    EXPECT_TRUE(a.contains("70000.00")) << a.toStdString();
    EXPECT_TRUE(a.contains("40000.00"));
    EXPECT_TRUE(a.contains("<etd:DataUrodzenia>1980-05-17</etd:DataUrodzenia>"));
    EXPECT_TRUE(a.contains("<etd:DataUrodzenia>1982-03-03</etd:DataUrodzenia>"));
    EXPECT_EQ(a.count("<zo3x:P_E typ=\"G\">"), 9);
    EXPECT_TRUE(a.contains(Pesel(QDate(2019, 1, 9), 209)));
    // The organisation goes with a 1.5% amount, none where the child relief takes all the tax.
    EXPECT_FALSE(a.contains("<P_151>"));
    // The organisation number 456 is written zero-padded to ten digits.
    EXPECT_TRUE(z["WIŚNIEWSKI"].contains("<P_151>0000000456</P_151>")) << z["WIŚNIEWSKI"].toStdString();
    // Every PIT-O attachment must validate against its schema with no messages.
    for (const Zalacznik& zal : zalaczniki(a))
        if (zal.nazwa == "zo3x:Zalacznik_PIT_O") {
            EXPECT_EQ(waliduj(zal.tekst, SchematPITO), QStringList()) << zal.tekst.toStdString();
        }

    const QString n = z["NOWAK"];
    EXPECT_TRUE(n.contains(">PIT-36<")) << n.left(400).toStdString();
    EXPECT_TRUE(n.contains("Zalacznik_PIT_ZG"));
    EXPECT_TRUE(n.contains("NIEMCY") || n.contains(">DE<"));
    sprawdzZeSchematem(n, SchematPIT36, "foreign-income PIT-36");
    for (const Zalacznik& zal : zalaczniki(n))
        if (zal.nazwa == "zo3x:Zalacznik_PIT_O") {
            EXPECT_EQ(waliduj(zal.tekst, SchematPITO), QStringList()) << zal.tekst.toStdString();
        }

    // A second creation reaches the same rows: never sent, they are replaced.
    linie.linie.clear();
    // The rows stored by the first creation are found again and replaced, so the table still holds
    // three.
    ASSERT_TRUE(imp.WykonajImport(tiTworzenie));
    EXPECT_EQ(linieRodzaju(LiniaZwykla), QStringList(3, "e-Deklaracja została zastąpiona"));
    EXPECT_EQ(zapisane().size(), 3u);
}

// Each case starts from the good set of paths and breaks one of them. A missing file is made
// either by appending "x" or by clearing the path. The run must return false with exactly that one
// message and no result lines.
TEST_F(ImportMasowyRun, preconditions_stop_the_run_with_their_message)
{
    scenariusz();
    const struct {
        const char* nazwa;
        std::function<void(PlikiImportu&)> zmien;
        const char* komunikat;
    } cases[] = {
        {"no first file", [](PlikiImportu& p) { p.pracownicy[0] += "x"; },
         "Pierwszy plik danych pracowników (XML) nie istnieje."},
        {"no second file", [](PlikiImportu& p) { p.pracownicy[1].clear(); }, "Drugi plik danych pracowników (XML2) nie istnieje."},
        {"no third file", [](PlikiImportu& p) { p.pracownicy[2] += "x"; }, "Trzeci plik danych pracowników (XML3) nie istnieje."},
        {"the first file named again third", [](PlikiImportu& p) { p.pracownicy[2] = p.pracownicy[0]; },
         "Wskazano te same pliki pracowników."},
        {"no chosen list", [](PlikiImportu& p) { p.wybrani += "x"; }, "Plik danych wybranych pracowników (CSV) nie istnieje."},
        {"no foreign list with its box", [](PlikiImportu& p) { p.przychodyZagr.clear(); },
         "Plik danych przychodów zagranicznych (CSV) nie istnieje."},
        {"no children list", [](PlikiImportu& p) { p.dzieci += "x"; }, "Plik danych dzieci (CSV) nie istnieje."},
    };
    const PlikiImportu dobre = imp.pliki;
    for (const auto& c : cases) {
        baza.services.messages.shown.clear();
        imp.pliki = dobre;
        c.zmien(imp.pliki);
        EXPECT_FALSE(imp.WykonajImport(tiAnaliza)) << c.nazwa;
        EXPECT_EQ(komunikaty(), QStringList{QString::fromUtf8(c.komunikat)}) << c.nazwa;
        EXPECT_TRUE(imp.wyniki.isEmpty()) << c.nazwa;
    }

    // Without its box the foreign list may be missing.
    baza.services.messages.shown.clear();
    imp.pliki = dobre;
    imp.pliki.przychodyZagr.clear();
    imp.pliki.czyPrzychodyZagr = false;
    EXPECT_TRUE(imp.WykonajImport(tiAnaliza));
    EXPECT_EQ(imp.wyniki.size(), 3);
    EXPECT_FALSE(imp.wyniki[1].contains("[PIT-36]"));

    // A list without employees.
    imp.pliki = dobre;
    // A list holding only a spouse row has no employees. The run stops, yet the three result lines
    // from the run before are not cleared.
    ZapiszPlik(imp.pliki.wybrani, Lista({Malzonek("A", "B", "1980-01-01", "x")}));
    EXPECT_FALSE(imp.WykonajImport(tiAnaliza));
    EXPECT_EQ(komunikaty().last(), "Nie wykryto wybranych pracowników (CSV).");
    EXPECT_EQ(imp.wyniki.size(), 3) << "the results of the run before stay";
}

// In each case analysis still returns true but marks the data bad. Creation is then unavailable
// and nothing is created.
TEST_F(ImportMasowyRun, the_evaluation_names_what_to_check)
{
    const WpisPIT11 a{"A", "JAN", "1980-05-17", {{"P_29", "1000"}}};
    const WpisPIT11 b{"B", "JAN", "1981-05-17", {{"P_29", "1000"}}};
    WpisPIT11 bezUrzedu = b;
    bezUrzedu.kodUrzedu.clear();
    WpisPIT11 bezAdresu = b;
    bezAdresu.adres = false;
    WpisPIT11 zlaKwota = b;
    zlaKwota.pozycje = {{"P_29", "1.000,00"}};
    const QStringList obaj = {Wybrany("A", "JAN", "1980-05-17", "1"), Wybrany("B", "JAN", "1981-05-17", "1")};
    const struct {
        const char* nazwa;
        std::vector<WpisPIT11> xml1, xml2;
        QStringList dzieci;
        QStringList czerwone;
        QStringList komunikaty;
    } cases[] = {
        {"an employee in no file", {a}, {}, {}, {"Błąd danych: B;JAN;1981-05-17"}, {"Brak danych niektórych pracowników."}},
        {"an entry without its office stops the file", {bezUrzedu, a}, {a}, {},
         {"XML1 - Błąd danych pracownika: brak kodu urzędu (pracownik nr 1)"},
         {"W danych pracowników wykryto błędy. Sprawdź dane: " + imp.pliki.pracownicy[0]}},
        {"an entry without its address", {a, bezAdresu}, {}, {},
         {"XML1 - Błąd danych pracownika: brak adresu zamieszkania (B JAN, ur. 1981-05-17)"},
         {"W danych pracowników wykryto błędy. Sprawdź dane: " + imp.pliki.pracownicy[0]}},
        {"an amount that is no number ends the file with a message", {a, zlaKwota}, {}, {},
         {"Błąd danych: B;JAN;1981-05-17"},
         {"Błędne lub uszkodzone dane pracowników (XML 1 - 3): \"1.000,00\" nie jest poprawną liczbą",
          "Brak danych niektórych pracowników."}},
        {"a child row of nine fields", {a, b}, {}, {"1;A;JAN;1980-05-17;A;OLA;2015-01-01;1;12"},
         {"Błąd danych dziecka: nieprawidłowa liczba danych (dziecko nr 2)",
          "Błąd danych dziecka: nieprawidłowa liczba danych (dziecko nr 2)"},
         {"W danych dzieci wykryto błędy. Sprawdź dane: " + imp.pliki.dzieci}},
    };
    // Messages and console lines are cleared each time, so each case is compared only with its own
    // output.
    for (const auto& c : cases) {
        baza.services.messages.shown.clear();
        linie.linie.clear();
        pliki(c.xml1, c.xml2, {}, obaj, c.dzieci);
        ASSERT_TRUE(imp.WykonajImport(tiAnaliza)) << c.nazwa;
        EXPECT_EQ(linieRodzaju(LiniaBledu), c.czerwone) << c.nazwa << "\n" << konsolaTekst().toStdString();
        EXPECT_EQ(komunikaty(), c.komunikaty) << c.nazwa;
        EXPECT_FALSE(imp.FDaneOK) << c.nazwa;
        EXPECT_FALSE(imp.CzyTworzenieDostepne()) << c.nazwa;
        EXPECT_EQ(kreator.deklaracje.Count(), 0) << c.nazwa;
    }
}

TEST_F(ImportMasowyRun, each_employee_has_a_birth_date_of_their_own)
{
    // The second employee's date is not ten characters long: an error, never
    // the first employee's date on the second's return.
    pliki({{"A", "JAN", "1980-05-17", {{"P_29", "1000"}}}, {"B", "JAN", "1981-5-7", {{"P_29", "1000"}}, "81050712345"}},
          {}, {}, {Wybrany("A", "JAN", "1980-05-17", "1"), Wybrany("B", "JAN", "1981-5-7", "1")});
    ASSERT_TRUE(imp.WykonajImport(tiTworzenie));
    EXPECT_EQ(linieRodzaju(LiniaBledu),
              QStringList{"XML1 - Błąd danych pracownika: błędna data urodzenia (B JAN, ur. 1981-5-7)"});
    EXPECT_EQ(komunikaty(), QStringList{"W danych pracowników wykryto błędy. Sprawdź dane: " + imp.pliki.pracownicy[0]});
    EXPECT_EQ(zapisane().size(), 1u);
    EXPECT_EQ(kreator.deklaracje.Count(), 0);
    // The creator's global birth date is left at 0 after the run, so no employee's date carries
    // over to the next return.
    EXPECT_EQ(kreator.dane.Globalne().GetWartoscAsDate("pod_dataur"), 0);
}

TEST_F(ImportMasowyRun, console_lines_are_logged_by_minute_and_action_number)
{
    // The random numbers 11, 12, 12 give keys "#11", "#12" and "#12" within one minute. The third
    // line therefore replaces the second in the log, and "druga" is not kept.
    baza.services.random.values = {11, 12, 12};
    baza.services.clock.current = QDateTime(QDate(2026, 3, 5), QTime(10, 15, 30));
    konsola.DopiszDoKonsoliILogu("pierwsza", LiniaStartu, LosowyNumerAkcji());
    konsola.DopiszDoKonsoliILogu("druga", LiniaBledu, LosowyNumerAkcji());
    konsola.DopiszDoKonsoliILogu("trzecia", LiniaBledu, LosowyNumerAkcji());
    IniFile log(plik("edekImportLogFile.ini"));
    // The log key drops the clock's seconds, so 10:15:30 is logged as "10:15".
    EXPECT_EQ(log.readString("import", "2026-03-05 10:15#11", ""), "pierwsza");
    EXPECT_EQ(log.readString("import", "2026-03-05 10:15#12", ""), "trzecia");
}

} // namespace
