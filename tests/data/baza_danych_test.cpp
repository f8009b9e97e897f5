/*
 * Tests for the database module: creating a new data file, upgrading an older one, the
 * case-insensitive configuration store, loading the dictionary tables from resource documents, the
 * look-ups and computed fields built on them, reading last year's income amount from another file,
 * and drawing a KRS number. Most tests start from a ModulBazy from the fixture header, which gives
 * a ready module over a temporary file with small dictionaries. It also gives fake services that
 * record shown messages and random draws, and a recorder of progress-window calls. The `column`
 * helper reads query results back as text so that each check can compare plain string lists.
 */
#include "data/baza_danych.h"
#include "data/schemat_bazy.h"
#include "data/weryfikacja.h"
#include "tests/data/slowniki_fixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Runs the query and collects the first column of every row as text, in result order; a query with
// no rows gives an empty list.
QStringList column(db::SqlConnection& c, const QString& sql)
{
    QStringList values;
    QSqlQuery q = c.exec(sql);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// The table list is compared with `==`, so both the set of names and their order as returned by
// `tables()` are pinned here.
TEST(SchematBazyTest, a_new_file_has_the_eighteen_tables_empty_with_their_keys)
{
    ModulBazy b;
    db::SqlConnection& c = b.modul->conPolaczenie;
    EXPECT_TRUE(b.modul->utworzonoPlik());
    const QStringList tables = {"ADRES", "PODATNIK", "DZIECKO", "PRACODAWCA", "DEKLARACJA", "E_DEKLARACJA",
                                "SLOW_US", "SLOW_OPP", "SLOW_KRAJE", "SLOW_WALUTY", "SLOW_KODYEKD", "SLOW_KODYSFP",
                                "SLOW_KODYOR", "SLOW_KODYRR", "KONFIGURACJA", "SLOW_NACZUS", "SLOW_DZIAROL",
                                "SLOW_KODYPOCZT"};
    EXPECT_EQ(c.tables(), tables);
    // group_concat yields a single row holding the DDL of every object, so one `contains` per
    // constraint name is enough to check that the key exists.
    const QString all = column(c, "SELECT group_concat(sql, ' ') FROM sqlite_master").join(' ');
    for (const char* key : {"\"PK_ADRES\"", "\"PK_KONFIGURACJA\"", "\"FK_PODATNIK_1\"", "\"FK_PRACODAWCA_1\"",
                            "\"FK_DEKLARACJA_1\"", "\"PK_SLOW_KODYPOCZT\""})
        EXPECT_TRUE(all.contains(key)) << key;
    EXPECT_EQ(column(c, "SELECT count(*) FROM PODATNIK"), QStringList{"0"});
    // Column counts pin the shape of the two widest tables; adding or removing a column in the
    // schema must change these numbers too.
    EXPECT_EQ(c.columns("E_DEKLARACJA").size(), 36);
    EXPECT_EQ(c.columns("PODATNIK").size(), 26);
    // The address row goes first because PODATNIK.ID_ADRES references it; the second insert names
    // only that column, so the three flags below show their schema defaults, 0, -1 and -1.
    c.exec("INSERT INTO ADRES (MIEJSCOWOSC) VALUES ('X')");
    c.exec("INSERT INTO PODATNIK (ID_ADRES) VALUES (1)");
    EXPECT_EQ(column(c, "SELECT CZY_REZYDENT || ' ' || CZY_RACHUNEK || ' ' || CZY_TELEFON_EMAIL FROM PODATNIK"),
              QStringList{"0 -1 -1"});
}

TEST(SchematBazyTest, an_older_file_gains_what_it_lacks_and_keeps_its_rows)
{
    FakeServices services;
    TempProgramFolder folder;
    const QString file = folder.file("Dane.db");
    // Build the full structure, then make it "older": drop SLOW_WALUTY, drop
    // E_DEKLARACJA.KWOTA_AUT and store KONFIGURACJA in lower case.
    db::UtworzKatalog(*StrukturaBazy(file));
    {
        // The block closes this connection before the module opens the same file.
        db::SqlConnection c;
        c.open(file);
        c.exec("DROP TABLE SLOW_WALUTY");
        c.exec("ALTER TABLE E_DEKLARACJA DROP COLUMN KWOTA_AUT");
        c.exec("DROP TABLE KONFIGURACJA");
        // The table is recreated in lower case and without its memo column, so the upgrade has to
        // match table names regardless of letter case and add the missing column to that table.
        c.exec("CREATE TABLE konfiguracja (klucz VARCHAR(255) PRIMARY KEY, wartosc VARCHAR(255))");
        c.exec("INSERT INTO konfiguracja VALUES ('Stary', 'zostaje')");
        c.exec("INSERT INTO E_DEKLARACJA (NAZWISKO, KWOTA_1PROC) VALUES ('Nowak', 12.5)");
    }
    TdmBazaDanych modul(file);
    // With no progress factory the module opens without a progress window.
    modul.fabrykaPostepu = nullptr;
    modul.DataModuleCreate();
    EXPECT_FALSE(modul.utworzonoPlik());
    const db::UpgradeNotes& notes = modul.zmianyStruktury();
    EXPECT_EQ(notes.addedTables, QStringList{"SLOW_WALUTY"});
    // WARTOSC_MEMO is reported against the upper-case name even though the table in the file stays
    // lower case.
    EXPECT_EQ(notes.addedColumns, (QStringList{"E_DEKLARACJA.KWOTA_AUT", "KONFIGURACJA.WARTOSC_MEMO"}));
    // The existing row has no KWOTA_AUT, so the new required column receives a default that the
    // old row then carries.
    EXPECT_EQ(notes.adaptedColumns, QStringList{"E_DEKLARACJA.KWOTA_AUT: required column given the default 0"});

    db::SqlConnection& c = modul.conPolaczenie;
    EXPECT_TRUE(c.tables().contains("konfiguracja"));
    EXPECT_FALSE(c.tables().contains("KONFIGURACJA")) << "no second table in other letter case";
    // The default shows up as "0.0", so it is stored as a real number, next to the untouched 12.5
    // of the old row.
    EXPECT_EQ(column(c, "SELECT NAZWISKO || ' ' || KWOTA_1PROC || ' ' || KWOTA_AUT FROM E_DEKLARACJA"),
              QStringList{"Nowak 12.5 0.0"});
    // The row was written as 'Stary' and is read as "STARY", which shows the key match ignores
    // case on the upgraded table as well.
    EXPECT_EQ(modul.OdczytajKonfiguracje("STARY"), "zostaje");
    EXPECT_EQ(column(c, "SELECT count(*) FROM SLOW_WALUTY"), QStringList{"0"})
        << "an upgraded file does not reload the dictionaries";
}

TEST(KonfiguracjaTest, keys_ignore_letter_case_and_empty_values_read_as_the_default)
{
    ModulBazy b;
    TdmBazaDanych& m = *b.modul;
    // A key that has no row returns the default passed in.
    EXPECT_EQ(m.OdczytajKonfiguracje("OpcEdytorZoom", "100"), "100");
    m.ZapiszKonfiguracje("ABC", "1");
    EXPECT_EQ(m.OdczytajKonfiguracje("abc", "0"), "1");
    m.ZapiszKonfiguracje("aBc", "2");
    EXPECT_EQ(m.OdczytajKonfiguracje("ABC"), "2");
    // Writing "aBc" after "ABC" updates the same row and keeps the spelling of the first write.
    EXPECT_EQ(column(m.conPolaczenie, "SELECT KLUCZ FROM KONFIGURACJA"), QStringList{"ABC"})
        << "writing again changes the same row";
    // Case folding covers Polish letters as well, not only ASCII.
    m.ZapiszKonfiguracje(QString::fromUtf8("frmŻółw_edt"), "x");
    EXPECT_EQ(m.OdczytajKonfiguracje(QString::fromUtf8("FRMŻÓŁW_EDT")), "x");

    // An empty stored value reads as the default, not as an empty string.
    m.ZapiszKonfiguracje("pusty", "");
    EXPECT_EQ(m.OdczytajKonfiguracje("PUSTY", "dom"), "dom");
    // The long reader returns the default only when no row exists; here the row exists, so it
    // gives its empty long value.
    EXPECT_EQ(m.OdczytajKonfiguracjeLong("PUSTY", "dom"), "") << "the row exists, its long value is empty";
    EXPECT_EQ(m.OdczytajKonfiguracjeLong("brak", "dom"), "dom");
    // The long value lives apart from the short one: after 300 characters are written, the short
    // reader still sees an empty value and falls back to "dom".
    m.ZapiszKonfiguracjeLong("pusty", QString(300, 'a'));
    EXPECT_EQ(m.OdczytajKonfiguracjeLong("Pusty").size(), 300);
    EXPECT_EQ(m.OdczytajKonfiguracje("Pusty", "dom"), "dom");
    // A key and value holding quotes and SQL text come back exactly as written, and the table
    // survives.
    m.ZapiszKonfiguracje("o'klucz", "'); DROP TABLE KONFIGURACJA; --");
    EXPECT_EQ(m.OdczytajKonfiguracje("O'KLUCZ"), "'); DROP TABLE KONFIGURACJA; --");
}

TEST(SlownikiTest, a_new_file_is_filled_with_every_dictionary_by_the_rules)
{
    ModulBazy b;
    db::SqlConnection& c = b.modul->conPolaczenie;
    // Only the first record of each office code is kept, and rows come back in document order.
    EXPECT_EQ(column(c, "SELECT EDEKL_NUMER || ':' || ODSUN || ':' || NAZWA FROM SLOW_US"),
              (QStringList{QString::fromUtf8("0202:0:Urząd Skarbowy w Bolesławcu"),
                           QString::fromUtf8("1008:2:Pierwszy Urząd Skarbowy w Łodzi"),
                           QString::fromUtf8("0271:0:Dolnośląski Urząd Skarbowy we Wrocławiu")}))
        << "the first record of a code wins";
    // The 11-digit number is still stored; loading shows it to the user once.
    EXPECT_EQ(column(c, "SELECT KRS FROM SLOW_OPP"), (QStringList{"0000000123", "12345678901", "0000000456"}));
    ASSERT_EQ(b.services.messages.shown.size(), 1u) << "only the too long KRS is shown, and no closing message";
    EXPECT_EQ(b.services.messages.shown[0].text, "12345678901");
    EXPECT_EQ(column(c, "SELECT SKROT FROM SLOW_KRAJE"), (QStringList{"PL", "ST", "DE"}));
    EXPECT_EQ(column(c, "SELECT KOD FROM SLOW_WALUTY"), (QStringList{"CUP", "PLN"})) << "one currency per country";
    // Rows with equal postal codes are not merged, and a missing street is stored as an empty
    // string rather than NULL, as `quote` shows.
    EXPECT_EQ(column(c, "SELECT count(*) FROM SLOW_KODYPOCZT"), QStringList{"2"}) << "equal postal codes all stay";
    EXPECT_EQ(column(c, "SELECT quote(ULICA) FROM SLOW_KODYPOCZT LIMIT 1"), QStringList{"''"});
    // A full load opens one progress window for all dictionaries and frees it once.
    EXPECT_EQ(b.postep.shown, 1);
    EXPECT_EQ(b.postep.destroyed, 1);
    // Twelve captions are recorded in load order, which is not numeric order; entry 4 is the
    // dictionary numbered 6.
    EXPECT_EQ(b.postep.tables.size(), 12);
    EXPECT_EQ(b.postep.tables[1], QString::fromUtf8("Aktualizacja tabeli urzędów skarbowych"));
    EXPECT_EQ(b.postep.tables[4], QString::fromUtf8("Aktualizacja tabeli kodów PKD")) << "order 0, 1, 2, 6, ...";
}

TEST(SlownikiTest, a_single_reload_counts_rows_down_and_reports_when_done)
{
    ModulBazy b;
    // The recorders are reset so that only the single reload below is counted.
    b.postep = {};
    b.services.messages.shown.clear();
    // The dataset is opened first so that the reload has to reopen it on the new rows.
    b.modul->tblOPP.open();
    b.modul->InitTabele(1);
    // The row counter starts with a text that has no number, then counts down from the number of
    // records to zero.
    const QStringList expected = {QString::fromUtf8("Pozostało wierszy..."), QString::fromUtf8("Pozostało wierszy: 3"),
                                  QString::fromUtf8("Pozostało wierszy: 0")};
    EXPECT_EQ(b.postep.rows, expected);
    // The first message is the too-long KRS warning again; the second is the closing message of a
    // single reload.
    ASSERT_EQ(b.services.messages.shown.size(), 2u);
    EXPECT_EQ(b.services.messages.shown[1].text, QString::fromUtf8("Zaktualizowano listę Organizacji Pożytku Publicznego"));
    EXPECT_EQ(b.modul->tblOPP.recordCount(), 3) << "the dataset was reopened on the new rows";

    b.services.messages.shown.clear();
    // Reloading dictionary 11 shows no closing message but still opens and frees its own progress
    // window.
    b.modul->InitTabele(11);
    EXPECT_TRUE(b.services.messages.shown.empty());
    EXPECT_EQ(b.postep.shown, 2);
    EXPECT_EQ(b.postep.destroyed, 2);
}

TEST(SlownikiTest, a_new_file_whose_dictionaries_cannot_be_filled_is_made_again_at_the_next_start)
{
    FakeServices services;
    TempProgramFolder folder;
    QTemporaryDir slowniki;
    // Every dictionary document except number 5 is written, so filling the new file fails part of
    // the way through.
    const QMap<int, QString> d = maleSlowniki();
    for (auto it = d.begin(); it != d.end(); ++it)
        if (it.key() != 5)
            zapiszSlownik(slowniki.path(), it.key(), it.value());
    {
        TdmBazaDanych modul(folder.file("Dane.db"));
        modul.folderSlownikow = slowniki.path();
        modul.fabrykaPostepu = nullptr;
        // The failure escapes as DbError and the half-filled file is removed, so the next start
        // treats the file as new.
        EXPECT_THROW(modul.DataModuleCreate(), db::DbError);
        EXPECT_FALSE(QFile::exists(folder.file("Dane.db")));
    }
    // With the document restored, the same path is created again and filled in full.
    zapiszSlownik(slowniki.path(), 5, d[5]);
    TdmBazaDanych modul(folder.file("Dane.db"));
    modul.folderSlownikow = slowniki.path();
    modul.fabrykaPostepu = nullptr;
    modul.DataModuleCreate();
    EXPECT_TRUE(modul.utworzonoPlik());
    EXPECT_EQ(column(modul.conPolaczenie, "SELECT count(*) FROM SLOW_US"), QStringList{"3"});
}

TEST(SlownikiTest, a_reload_that_fails_half_way_keeps_the_previous_rows)
{
    ModulBazy b;
    const auto& opis = OpisySlownikow()[0];
    const QString before = "SELECT group_concat(EDEKL_NUMER) FROM SLOW_US";
    const QStringList old = column(b.modul->conPolaczenie, before);
    struct Case {
        const char* why;
        QString document;
    };
    // Each case breaks the office dictionary in a different way: a bad value late in the document,
    // a truncated document, and a removed resource.
    const Case cases[] = {
        {"a value the table cannot take, in the third record",
         dokument(opis, "<Urzad><Nazwa>A</Nazwa><Naczelnik>N</Naczelnik><EDeklNazwa>A</EDeklNazwa><EdeklNumer>1</EdeklNumer></Urzad>"
                        "<Urzad><Nazwa>B</Nazwa><Naczelnik>N</Naczelnik><EDeklNazwa>B</EDeklNazwa><EdeklNumer>2</EdeklNumer></Urzad>"
                        "<Urzad><Nazwa Odsun=\"x\">C</Nazwa><EdeklNumer>3</EdeklNumer></Urzad>")},
        {"a document cut off in the middle",
         dokument(opis, "<Urzad><Nazwa>A</Nazwa><EdeklNumer>1</EdeklNumer></Urzad>").left(90)},
        {"a missing resource", QString()},
    };
    for (const Case& c : cases) {
        // An empty document stands for the third case and removes the resource file instead of
        // writing it.
        if (c.document.isEmpty())
            QFile::remove(QDir(b.slowniki.path()).filePath(opis.zasob));
        else
            zapiszSlownik(b.slowniki.path(), 0, c.document);
        // The counter is reset per case, so each case checks that its own progress window was
        // freed.
        b.postep.destroyed = 0;
        EXPECT_THROW(b.modul->InitTabele(0), db::DbError) << c.why;
        EXPECT_EQ(column(b.modul->conPolaczenie, before), old) << c.why;
        EXPECT_EQ(b.postep.destroyed, 1) << "the progress window is freed: " << c.why;
    }
}

TEST(WyszukiwanieTest, offices_and_countries_by_code_and_name)
{
    ModulBazy b;
    // A trailing space is trimmed, but letter case must match exactly.
    EXPECT_EQ(KodUrzeduSkarbowego(QString::fromUtf8("Pierwszy Urząd Skarbowy w Łodzi ")), "1008");
    EXPECT_EQ(KodUrzeduSkarbowego(QString::fromUtf8("PIERWSZY URZĄD SKARBOWY W ŁODZI")), "")
        << "office names are compared exactly";
    // The code is trimmed before the look-up; an unknown code gives an empty name.
    EXPECT_EQ(NazwaUrzeduSkarbowego(" 1008"), QString::fromUtf8("Pierwszy Urząd Skarbowy w Łodzi"));
    EXPECT_EQ(NazwaUrzeduSkarbowego("9999"), "");
    EXPECT_TRUE(CzyUrzadNieWyspecjalizowany(QString::fromUtf8("Urząd Skarbowy w Bolesławcu")));
    EXPECT_FALSE(CzyUrzadNieWyspecjalizowany(QString::fromUtf8("Dolnośląski Urząd Skarbowy we Wrocławiu")));
    // A name that is not in the dictionary counts as not specialised.
    EXPECT_TRUE(CzyUrzadNieWyspecjalizowany("nieznany"));

    // Country names match regardless of case, Polish letters included, and surrounding spaces are
    // trimmed.
    for (const char* name : {"WYSPY ŚWIĘTEGO TOMASZA I KSIĄŻĘCA", "wyspy świętego tomasza i książęca",
                             " Wyspy Świętego Tomasza I Książęca "})
        EXPECT_EQ(SkrotKraju(QString::fromUtf8(name)), "ST") << name;
    EXPECT_EQ(SkrotKraju(""), "");
    EXPECT_EQ(SkrotKraju("Polska"), "PL");
    EXPECT_EQ(NazwaKraju(" st"), QString::fromUtf8("WYSPY ŚWIĘTEGO TOMASZA I KSIĄŻĘCA"));
    EXPECT_EQ(NazwaKraju("ZZ"), "");

    // A browser's filter on the shared dataset does not hide rows from the look-ups.
    b.modul->tblKraje.open();
    b.modul->tblKraje.setFilter(db::Filter::contains("NAZWA", "NIEM"));
    b.modul->tblKraje.setFiltered(true);
    EXPECT_EQ(SkrotKraju("polska"), "PL");
}

TEST(ZbioryModuluTest, queries_of_the_module_select_their_rows)
{
    ModulBazy b;
    TdmBazaDanych& m = *b.modul;
    // Two of the three dictionary countries are listed, PL being left out; the EU query gives only
    // DE.
    m.qKrajeBezPL.open();
    EXPECT_EQ(m.qKrajeBezPL.recordCount(), 2);
    m.qKrajuUe.open();
    ASSERT_EQ(m.qKrajuUe.recordCount(), 1);
    EXPECT_EQ(m.qKrajuUe.text("SKROT"), "DE");
    m.tblDeklaracje.open();
    // Both sets belong to taxpayer 1; after the refresh the first row is the later insert, "b".
    m.conPolaczenie.exec("INSERT INTO DEKLARACJA (ID_PODATNIK, NAZWA, METODA) VALUES (1, 'a', 1), (1, 'b', 2)");
    m.tblDeklaracje.refresh();
    m.tblDeklaracje.first();
    EXPECT_EQ(m.tblDeklaracje.text("NAZWA"), "b") << "saved sets newest first";
    // METODA 2 from that row maps to this display text.
    EXPECT_EQ(tblDeklaracjeMETODAGetText(m.tblDeklaracje.asInt("METODA")), "Aktywna deklaracja");
}

TEST(PolaWyliczaneTest, e_declaration_list_and_employer_names)
{
    ModulBazy b;
    TdmBazaDanych& m = *b.modul;
    struct Case {
        // Values in the order of `cols` below; `name` and `upo` are the expected computed fields.
        QVariantList row; // PRAC_NIP, PRAC_NAZWA, NAZWISKO, IMIE1, PESEL_NIP, PESEL, NIP1, CZY_KOREKTA, CZY_TESTOWY, NR_REF_UPO, KOD_BLEDU
        const char* name;
        const char* upo;
    };
    // With no employer the name is surname, first name and PESEL_NIP; when PESEL_NIP is blank,
    // PESEL and NIP1 are used instead, and "(k)" and "(test)" mark correction and test flags.
    // UPO_JEST is JEST when a UPO number exists, CZEKA for error 303, BŁĄD for 408, and empty
    // otherwise.
    const Case cases[] = {
        {{"", "", "Kowalski", "Jan", "44051401359", "", "", 0, 0, "", ""}, "Kowalski Jan - 44051401359", ""},
        {{"5260250274", "Firma", "Nowak", "Ewa", " ", "123", "456", 1, 1, "UPO1", ""},
         "5260250274 - Firma: Nowak Ewa - 123 456 (k) (test)", "JEST"},
        {{"5260250274", "Firma", "", "", "", "", "", 0, 1, "", "303"}, "5260250274 - Firma (test)", "CZEKA"},
        {{"", "", "Lis", "Ola", "", "", "", 0, 0, "", "408"}, "Lis Ola  ", "BŁĄD"},
    };
    const QStringList cols = {"PRAC_NIP", "PRAC_NAZWA", "NAZWISKO", "IMIE1", "PESEL_NIP", "PESEL", "NIP1",
                              "CZY_KOREKTA", "CZY_TESTOWY", "NR_REF_UPO", "KOD_BLEDU"};
    m.tblEDek.open();
    for (const Case& c : cases) {
        m.tblEDek.append();
        for (int i = 0; i < cols.size(); ++i)
            m.tblEDek.setValue(cols[i], c.row[i]);
        // Both amount columns are set because the table requires them; without them `post` would
        // fail.
        m.tblEDek.setValue("KWOTA_1PROC", 0);
        m.tblEDek.setValue("KWOTA_AUT", 0);
        m.tblEDek.post();
        EXPECT_EQ(m.tblEDek.text("IMIE_NAZW_PESEL_NIP"), QString::fromUtf8(c.name));
        EXPECT_EQ(m.tblEDek.text("UPO_JEST"), QString::fromUtf8(c.upo));
    }

    m.conPolaczenie.exec("INSERT INTO ADRES (MIEJSCOWOSC) VALUES ('X')");
    // A natural person shows first name then surname, and a company shows its NAZWA.
    m.conPolaczenie.exec("INSERT INTO PRACODAWCA (CZY_OS_FIZ, NAZWA, NAZWISKO, IMIE1, ID_ADRES) VALUES "
                         "(1, 'Sklep', 'Wiśniewski', 'Jan', 1), (0, 'Sklep Sp. z o.o.', 'Nowak', 'Ewa', 1)");
    // Address 77 does not exist, so the foreign key rejects the row.
    EXPECT_THROW(m.conPolaczenie.exec("INSERT INTO PRACODAWCA (NAZWA, ID_ADRES) VALUES ('bez adresu', 77)"),
                 db::DbError)
        << "references are enforced";
    m.tblPracodawcy.open();
    EXPECT_EQ(m.tblPracodawcy.text("NAZWA_WYP"), QString::fromUtf8("Jan Wiśniewski"));
    m.tblPracodawcy.next();
    EXPECT_EQ(m.tblPracodawcy.text("NAZWA_WYP"), "Sklep Sp. z o.o.");
}

} // namespace

namespace {

// A last year's file with signed e-declarations of one person.
QString plikZeszlegoRoku(const QString& folder, bool zKwotaAut)
{
    // The file is given its full structure; the flag decides whether it keeps the KWOTA_AUT column
    // of the current format.
    const QString file = QDir(folder).filePath("Dane2024.db");
    db::UtworzKatalog(*StrukturaBazy(file));
    db::SqlConnection c;
    c.open(file);
    if (!zKwotaAut)
        c.exec("ALTER TABLE E_DEKLARACJA DROP COLUMN KWOTA_AUT");
    const QString pola = zKwotaAut ? "PESEL_NIP, DEKL_GL, TRESC_PODPISANA, KWOTA_1PROC, KWOTA_AUT"
                                   : "PESEL_NIP, DEKL_GL, TRESC_PODPISANA, KWOTA_1PROC";
    const QString znaki = zKwotaAut ? "?, ?, ?, 0, 0" : "?, ?, ?, 0";
    // The three columns given are bound as parameters; the amounts are literal zeros to satisfy
    // required columns.
    const auto dodaj = [&](const char* pesel, const char* deklaracja, const char* tresc) {
        c.exec(QString("INSERT INTO E_DEKLARACJA (%1) VALUES (%2)").arg(pola, znaki), {pesel, deklaracja, tresc});
    };
    // One person has three forms, and only the PIT-38 row hides its position inside Zalaczniki; a
    // second person has one PIT-37.
    dodaj("44051401359", "PIT-37", "<Rok>2024</Rok><P_7>1000.50</P_7>");
    dodaj("44051401359", "PIT-36", "<Rok>2024</Rok><P_9>2000.00</P_9>");
    dodaj("44051401359", "PIT-38", "<Rok>2024</Rok><Zalaczniki><P_3>5</P_3></Zalaczniki>");
    dodaj("02070803628", "PIT-37", "<Rok>2024</Rok><P_7>7.00</P_7>");
    return file;
}

TEST(KwotaZeszlyRokTest, finds_the_amount_preferring_the_main_form)
{
    ModulBazy b;
    TdmBazaDanych& m = *b.modul;
    // Each form maps to "year:position" pairs separated by ';', e.g. PIT-37 in 2024 reads P_7.
    m.PozycjeKwotyPrzychodu = {{"PIT-37", "2023:6;2024:7"}, {"PIT-36", "2024:9"}, {"PIT-38", "2024:3"}};
    const QString file = plikZeszlegoRoku(b.slowniki.path(), true);
    QString kwota, deklaracja;
    // The main form PIT-37 is found and read through P_7 of 2024, so its amount wins.
    EXPECT_EQ(m.wyszukajKwotePrzychoduZeszlyRok(file, "PIT-37", "44051401359", kwota, deklaracja), 1);
    EXPECT_EQ(kwota, "1000.50");
    EXPECT_EQ(deklaracja, "PIT-37");
    // PIT-28 is absent, so the last usable row is taken: PIT-38 only has its position inside
    // attachments, which leaves PIT-36 and its P_9.
    EXPECT_EQ(m.wyszukajKwotePrzychoduZeszlyRok(file, "PIT-28", "44051401359", kwota, deklaracja), 1);
    EXPECT_EQ(kwota, "2000.00") << "without the main form, the last usable row";
    EXPECT_EQ(deklaracja, "PIT-36");
    // An unknown person gives -3; a missing or unreadable file gives -2.
    EXPECT_EQ(m.wyszukajKwotePrzychoduZeszlyRok(file, "PIT-37", "99999999999", kwota, deklaracja), -3);
    EXPECT_EQ(m.wyszukajKwotePrzychoduZeszlyRok(b.folder.file("brak.db"), "PIT-37", "44051401359", kwota, deklaracja), -2);
    EXPECT_FALSE(QFile::exists(b.folder.file("brak.db"))) << "a missing file is not created";
    QFile smieci(b.folder.file("smieci.db"));
    smieci.open(QIODevice::WriteOnly);
    // More than a hundred bytes of text make a file that exists but is not a database.
    smieci.write("to nie jest baza danych, tylko tekst o długości ponad sto bajtów............................");
    smieci.close();
    EXPECT_EQ(m.wyszukajKwotePrzychoduZeszlyRok(smieci.fileName(), "PIT-37", "44051401359", kwota, deklaracja), -2);
}

TEST(KwotaZeszlyRokTest, an_older_file_without_the_amount_column_gives_nothing)
{
    ModulBazy b;
    b.modul->PozycjeKwotyPrzychodu = {{"PIT-37", "2024:7"}};
    const QString file = plikZeszlegoRoku(b.slowniki.path(), false);
    QString kwota, deklaracja;
    // Without KWOTA_AUT in the older file nothing is found, and the output amount stays empty.
    EXPECT_EQ(b.modul->wyszukajKwotePrzychoduZeszlyRok(file, "PIT-37", "44051401359", kwota, deklaracja), -3);
    EXPECT_TRUE(kwota.isEmpty());
}

TEST(KwotaZeszlyRokTest, amount_taken_from_the_year_position_outside_attachments)
{
    const QMap<QString, QString> pozycje = {{"PIT-37", "2023:6;2024:7"}};
    struct Case {
        const char* tresc;
        const char* deklaracja;
        const char* kwota; // nullptr: no amount
    };
    // The year picks the position: 2024 reads P_7 and 2023 reads P_6. An unlisted year, a missing
    // year, a form with no entry, or a position only inside Zalaczniki gives no amount.
    const Case cases[] = {
        {"<Rok>2024</Rok><P_7>12.34</P_7>", "PIT-37", "12.34"},
        {"<Rok>2023</Rok><P_6>5</P_6><P_7>9</P_7>", "PIT-37", "5"},
        {"<Rok>2025</Rok><P_7>1</P_7>", "PIT-37", nullptr},
        {"<P_7>1</P_7>", "PIT-37", nullptr},
        {"<Rok>2024</Rok><P_7>1</P_7>", "PIT-36", nullptr},
        {"<Rok>2024</Rok><Zalaczniki><P_7>1</P_7></Zalaczniki>", "PIT-37", nullptr},
    };
    for (const Case& c : cases) {
        QString kwota;
        EXPECT_EQ(WyciagnijKwote(c.tresc, c.deklaracja, pozycje, kwota), c.kwota != nullptr) << c.tresc;
        if (c.kwota) {
            EXPECT_EQ(kwota, c.kwota);
        }
    }
}

TEST(LosujKRSTest, draws_from_the_configured_list_or_the_filtered_dictionary)
{
    ModulBazy b;
    TdmBazaDanych& m = *b.modul;
    // Every draw returns 1, so index 1 of the candidate rows is chosen.
    b.services.random.values = {1};
    OpcjeLosowaniaKRS lista;
    lista.oppCzyListaKRS = true;
    // Only two entries exist in SLOW_OPP; in table order they are 12345678901 and 0000000456, so
    // index 1 gives 0000000456.
    lista.oppListaKRS = {"0000000456", "12345678901", "' OR 1=1 --"};
    EXPECT_EQ(m.LosujKRS(lista), "0000000456") << "row 1 of the two listed numbers in table order";

    OpcjeLosowaniaKRS filtr;
    filtr.oppKRSFiltrOgolny = QString::fromUtf8("(MIASTO = 'ŁÓDŹ')");
    EXPECT_EQ(m.LosujKRS(filtr), "12345678901");
    // A condition with a second statement selects nothing, and the table still holds its three
    // rows afterwards.
    filtr.oppKRSFiltrOgolny = "MIASTO = 'X'; DELETE FROM SLOW_OPP";
    EXPECT_EQ(m.LosujKRS(filtr), "") << "an unreadable condition chooses nothing";
    EXPECT_EQ(column(m.conPolaczenie, "SELECT count(*) FROM SLOW_OPP"), QStringList{"3"});
    filtr.oppKRSFiltrOgolny = "(MIASTO = 'NIGDZIE')";
    EXPECT_EQ(m.LosujKRS(filtr), "");
    // Default options draw from the whole dictionary.
    EXPECT_FALSE(m.LosujKRS({}).isEmpty());
}

} // namespace
