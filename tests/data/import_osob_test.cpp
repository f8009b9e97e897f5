/*
 * Tests ImportujOsoby, which adds people from another database or from a users XML file to the
 * register, and the search for last year's data file. Zrodlo builds a source database with the
 * person columns each case needs. dodajWRejestrze puts a person straight into the register, and
 * results are checked through ostatni and kolumna. The second argument selects reading XML. With
 * the third argument true, the summary speaks of employees instead of taxpayers.
 */
#include "data/baza_danych.h"
#include "data/import_osob.h"
#include "platform/db/sql_connection.h"
#include "platform/shell/program_folder.h"
#include "tests/data/rejestry_fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// An older installation's database with the person columns given.
class Zrodlo {
public:
    // Opens the file and creates ADRES and PODATNIK with the given extra columns, plus DZIECKO
    // unless zDziecmi is false.
    Zrodlo(const QString& sciezka, const QString& kolumnyOsoby, bool zDziecmi = true) : sciezka_(sciezka)
    {
        c_.open(sciezka);
        c_.exec("CREATE TABLE ADRES (ID INTEGER PRIMARY KEY, KRAJ TEXT, WOJEWODZTWO TEXT, POWIAT TEXT, GMINA TEXT, "
                "ULICA TEXT, NRDOMU TEXT, NRLOKALU TEXT, MIEJSCOWOSC TEXT, KODPOCZTOWY TEXT, POCZTA TEXT, NOTATKA TEXT)");
        // kolumnyOsoby is pasted into the CREATE TABLE text, so it must hold valid column
        // definitions.
        c_.exec("CREATE TABLE PODATNIK (ID INTEGER PRIMARY KEY, NAZWISKO TEXT, IMIE1 TEXT, DATA_UR TEXT, RACHUNEK TEXT, "
                "URZAD_SK TEXT, ID_ADRES INTEGER, "
                + kolumnyOsoby + ")");
        if (zDziecmi)
            c_.exec("CREATE TABLE DZIECKO (ID INTEGER PRIMARY KEY, NAZWISKO TEXT, IMIE TEXT, PESEL TEXT, DATA_UR TEXT, "
                    "PESEL_NIP_PODATNIKA TEXT, PESEL_NIP_MALZONKA TEXT)");
    }
    // A person with an address in Kraków; `id` fills the identifier columns.
    void osoba(const QString& imie, const QString& nazwisko, const QVariantMap& id, const QString& ur = "1980-01-02 00:00:00")
    {
        // Each person gets a new address row, linked through its lastInsertId.
        QSqlQuery a = c_.exec("INSERT INTO ADRES (KRAJ, MIEJSCOWOSC, KODPOCZTOWY) VALUES ('POLSKA', 'Kraków', '30-001')");
        QStringList kolumny{"IMIE1", "NAZWISKO", "DATA_UR", "ID_ADRES"};
        QVariantList wartosci{imie, nazwisko, ur, a.lastInsertId()};
        // Appends the id columns from the map; the INSERT below binds one ? per column.
        for (auto it = id.begin(); it != id.end(); ++it) {
            kolumny << it.key();
            wartosci << it.value();
        }
        c_.exec(QStringLiteral("INSERT INTO PODATNIK (%1) VALUES (%2)")
                    .arg(kolumny.join(','), QStringList(kolumny.size(), "?").join(',')),
                wartosci);
    }
    void dziecko(const QString& imie, const QString& pesel, const QString& rodzic, const QString& drugi = QString())
    {
        // Every child is a Nowak born in 2015; rodzic and drugi fill the two parent id columns.
        c_.exec("INSERT INTO DZIECKO (NAZWISKO, IMIE, PESEL, DATA_UR, PESEL_NIP_PODATNIKA, PESEL_NIP_MALZONKA) "
                "VALUES ('Nowak', ?, ?, '2015-03-04 00:00:00', ?, ?)",
                {imie, pesel, rodzic, drugi});
    }
    QString sciezka() const { return sciezka_; }

private:
    QString sciezka_;
    db::SqlConnection c_;
};

class ImportOsobTest : public test::RejestrTest {
protected:
    void dodajWRejestrze(const QString& imie, const QString& peselNip, const QString& pesel = QString())
    {
        // The register row gets the surname Stary and an address holding only the country.
        QSqlQuery a = baza.modul->conPolaczenie.exec("INSERT INTO ADRES (KRAJ) VALUES ('POLSKA')");
        baza.modul->conPolaczenie.exec(
            "INSERT INTO PODATNIK (IMIE1, NAZWISKO, PESEL_NIP, PESEL, ID_ADRES) VALUES (?, 'Stary', ?, ?, ?)",
            {imie, peselNip, pesel, a.lastInsertId()});
        baza.modul->tblPodatnicy.close();
    }
};

} // namespace

TEST_F(ImportOsobTest, AnOlderDatabaseMatchesByNipElsePeselAndASecondImportFindsNothingNew)
{
    // Each case names the source's id columns, the person already registered and the new one.
    const struct {
        const char* kolumny;
        QVariantMap znany, nowy;
    } przypadki[] = {
        // Without PESEL_NIP the NIP decides before the PESEL.
        {"NIP TEXT, PESEL TEXT", {{"NIP", "1234563218"}, {"PESEL", "44051401359"}}, {{"NIP", "5260250274"}}},
        {"PESEL TEXT", {{"PESEL", "44051401359"}}, {{"PESEL", "02070803628"}}},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolumny);
        baza.modul->conPolaczenie.exec("DELETE FROM PODATNIK");
        // The registered person holds the NIP when the case has one, else the PESEL, so the match
        // must check them in that order.
        dodajWRejestrze("Znany", p.znany.contains("NIP") ? "1234563218" : "44051401359");
        // The first case writes a.db and the second b.db, so each source starts empty.
        Zrodlo z(plik(n++ ? "b.db" : "a.db"), p.kolumny);
        z.osoba("Znany", "Kowalski", p.znany);
        z.osoba(u("Łucja"), "Nowak", p.nowy);

        ImportujOsoby(z.sciezka(), false, false);
        EXPECT_EQ(ostatni(), "Dodano 1 nowego podatnika.");
        // The new person's only id value becomes PESEL_NIP in the register.
        const QString id = p.nowy.first().toString();
        // The imported row keeps its address and gets CZY_RACHUNEK 0.
        EXPECT_EQ(kolumna("SELECT P.IMIE1 || '|' || A.MIEJSCOWOSC || '|' || P.CZY_RACHUNEK FROM PODATNIK P "
                          "JOIN ADRES A ON A.ID = P.ID_ADRES WHERE P.PESEL_NIP = '" + id + "'"),
                  QStringList{u("Łucja|Kraków|0")});

        // Importing the same file again must find nothing new and leave two rows.
        ImportujOsoby(z.sciezka(), false, false);
        EXPECT_EQ(ostatni(), u("W pliku nie wykryto nowych danych podatników."));
        EXPECT_EQ(kolumna("SELECT COUNT(*) FROM PODATNIK"), QStringList{"2"});
    }
}

TEST_F(ImportOsobTest, PlaceholderIdentifiersAreImportedUnlessTheSamePersonIsCurrent)
{
    Zrodlo z(plik("a.db"), "PESEL_NIP TEXT");
    // Two different people under the same placeholder are both added.
    z.osoba("Anna", "Nowak", {{"PESEL_NIP", "9999999999"}});
    z.osoba("Ewa", "Nowak", {{"PESEL_NIP", "9999999999"}});
    // The same as the person just added: skipped.
    z.osoba("Ewa", "Nowak", {{"PESEL_NIP", "0000000000"}});
    // The third argument true makes the summary speak of employees.
    ImportujOsoby(z.sciezka(), false, true);
    EXPECT_EQ(ostatni(), u("Dodano 2 nowych pracowników."));
    EXPECT_EQ(kolumna("SELECT IMIE1 FROM PODATNIK ORDER BY ID"), (QStringList{"Anna", "Ewa"}));
}

TEST_F(ImportOsobTest, ASourceWithoutTheChildrenTableIsUnreadableAndImportsNobody)
{
    Zrodlo z(plik("a.db"), "PESEL_NIP TEXT", false);
    z.osoba("Anna", "Nowak", {{"PESEL_NIP", "44051401359"}});
    QFile smieci(plik("smieci.db"));
    ASSERT_TRUE(smieci.open(QIODevice::WriteOnly));
    smieci.write("to nie jest baza");
    smieci.close();
    // A database lacking DZIECKO and a file of plain text both give the unreadable-file message.
    for (const QString& sciezka : {z.sciezka(), smieci.fileName()}) {
        ImportujOsoby(sciezka, false, false);
        EXPECT_EQ(ostatni(), u("W pliku nie wykryto danych podatników. Nierozpoznawalny lub uszkodzony plik danych."));
    }
    EXPECT_EQ(kolumna("SELECT COUNT(*) FROM PODATNIK"), QStringList{"0"});
    // The junk file keeps its 16 bytes, so the attempt to open it did not turn it into a database.
    EXPECT_EQ(smieci.size(), 16) << "a file that is no database stays as it was";
    // A path that does not exist reports no new data rather than an unreadable file.
    ImportujOsoby(plik("brak.db"), false, false);
    EXPECT_EQ(ostatni(), u("W pliku nie wykryto nowych danych podatników."));
}

TEST_F(ImportOsobTest, ChildrenComeWithTheFirstImportedPersonAfterAParentIsInTheRegister)
{
    // A parent is already registered, and so is a child with a PESEL the source repeats.
    dodajWRejestrze("Matka", "44051401359");
    baza.modul->conPolaczenie.exec("INSERT INTO DZIECKO (IMIE, PESEL) VALUES ('Jest', '15230412345')");
    Zrodlo z(plik("a.db"), "PESEL_NIP TEXT");
    z.osoba("Ojciec", "Nowak", {{"PESEL_NIP", "80010212345"}});
    z.dziecko("Zosia", "15230400001", "80010212345");
    z.dziecko("Kuba", "15230400002", "11111111111", "44051401359"); // by the second parent
    z.dziecko("Obcy", "15230400003", "22222222222");                  // no parent here
    z.dziecko("Jest", "15230412345", "44051401359");                  // already there
    ImportujOsoby(z.sciezka(), false, false);
    // Zosia comes with the imported father and Kuba through the registered mother as second
    // parent. Obcy has no parent in the register and Jest is already there, so only two are added
    // after the existing row.
    EXPECT_EQ(kolumna("SELECT IMIE FROM DZIECKO ORDER BY ID"), (QStringList{"Jest", "Zosia", "Kuba"}));
}

TEST_F(ImportOsobTest, AUsersFileAddsAsksBeforeReplacingAndConvertsTheOfficeIdentifier)
{
    // Registered with an empty PESEL_NIP and only the PESEL, so the first user in the file matches
    // by PESEL.
    dodajWRejestrze("Stara", "", "44051401359");
    auto zapisz = [this](const char* tresc) {
        QFile f(plik("users.xml"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(tresc);
        return f.fileName();
    };
    // The second user nests PESEL and IMIE inside DANE, and the third has an unreadable date and
    // an office code the import does not know.
    const QString users = zapisz(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<USERS>\n"
        " <U><PESEL>44051401359</PESEL><IMIE>Nowa</IMIE><NAZWISKO>Osoba</NAZWISKO></U>\n"
        " <U><DANE><PESEL>02070803628</PESEL><IMIE>Jan</IMIE></DANE><NAZWISKO>Kos</NAZWISKO>"
        "<DATA_URODZENIA>2002-07-08</DATA_URODZENIA><URZAD_SKARBOWY>10101</URZAD_SKARBOWY><KRAJ>polska</KRAJ>"
        "<KOD_POCZTOWY>59-700</KOD_POCZTOWY></U>\n"
        " <U><PESEL>80010212345</PESEL><IMIE>Ala</IMIE><NAZWISKO>Kot</NAZWISKO><DATA_URODZENIA>xx</DATA_URODZENIA>"
        "<URZAD_SKARBOWY>99999</URZAD_SKARBOWY></U>\n</USERS>\n");
    // Answer 1 is Pomiń, which skips replacing Stara Stary.
    komunikaty.answers = {{1, {}}}; // Pomiń
    ImportujOsoby(users, true, false);
    ASSERT_GE(komunikaty.shown.size(), 3u);
    EXPECT_EQ(komunikaty.shown[0].text, u("Mam już osobę o numerze PESEL 44051401359\r\nObecnie:        Stara Stary\r\n"
                                          "Importowane: Nowa Osoba"));
    EXPECT_EQ(komunikaty.shown[0].captions[0], u("Pomiń"));
    EXPECT_EQ(komunikaty.shown[1].text, u("Dla podatnika Ala Kot nie wykryto Urzędu Skarbowego!\r\nNależy go wybrać z "
                                          "listy w danych podatnika po użyciu funkcji Edytuj."));
    EXPECT_EQ(ostatni(), u("Dodano 2 nowych podatników.\r\nPominięto 1 podatnika podczas importu."));
    // Expected rows: the skipped person unchanged; Jan Kos with the office code turned into the
    // office name, his date, the country stored as POLSKA and his postcode; Ala Kot with no
    // office, no country and the unreadable date stored as 1899-12-31.
    EXPECT_EQ(kolumna("SELECT printf('%s|%s|%s|%s|%s', P.PESEL, P.URZAD_SK, substr(P.DATA_UR, 1, 10), A.KRAJ, "
                      "A.KODPOCZTOWY) FROM PODATNIK P JOIN ADRES A ON A.ID = P.ID_ADRES ORDER BY P.ID"),
              (QStringList{"44051401359|||POLSKA|", u("02070803628|Urząd Skarbowy w Bolesławcu|2002-07-08|POLSKA|59-700"),
                           "80010212345||1899-12-31||"}));

    // Only replacements: the summary begins on a new line.
    const QString jedna = zapisz("<USERS><U><PESEL>44051401359</PESEL><IMIE>Nowa</IMIE><KRAJ>niemcy</KRAJ>"
                                 "<URZAD_SKARBOWY>10101</URZAD_SKARBOWY></U></USERS>");
    komunikaty.shown.clear();
    // Answer 2 is Zastąp; with no new people, the summary starts with the line break that would
    // follow the count of added people.
    komunikaty.answers = {{2, {}}}; // Zastąp
    ImportujOsoby(jedna, true, false);
    EXPECT_EQ(ostatni(), u("\r\nZmieniono dane 1 istniejąego podatnika."));
    // Replacing overwrites the first name and stores the country as given.
    EXPECT_EQ(kolumna("SELECT P.IMIE1 || '|' || A.KRAJ FROM PODATNIK P JOIN ADRES A ON A.ID = P.ID_ADRES "
                      "WHERE P.PESEL = '44051401359'"),
              QStringList{"Nowa|niemcy"});

    // A file that is not XML: nothing imported.
    const QString zly = zapisz("<USERS><U><PESEL>1</PESEL>");
    // An unclosed document counts as unreadable, and the three rows stay.
    ImportujOsoby(zly, true, false);
    EXPECT_EQ(ostatni(), u("W pliku nie wykryto danych podatników. Nierozpoznawalny lub uszkodzony plik danych."));
    EXPECT_EQ(kolumna("SELECT COUNT(*) FROM PODATNIK"), QStringList{"3"});
}

TEST_F(ImportOsobTest, LastYearsDataIsLookedForByTheYearInTheFolderThenBesideIt)
{
    QTemporaryDir dysk;
    // The program folder's name ends in 2025, and earlier years' folders are taken from that year.
    const QString program = QDir(dysk.path()).filePath("PIT Vevavu 2025");
    QDir().mkpath(program);
    ProgramFolder::set(program);
    // No earlier folder holds a data file yet, so the result is empty.
    EXPECT_TRUE(PlikDanychZUbieglegoRoku().isEmpty());
    const QStringList foldery = FolderyDanychZUbieglychLat();
    // One entry plus one for each year from 2024 down to 2011; the first and last are the sibling
    // folders for 2024 and 2011.
    ASSERT_EQ(foldery.size(), 1 + (2024 - 2011 + 1));
    EXPECT_EQ(foldery[0], QDir(dysk.path()).filePath("PIT Vevavu 2024"));
    EXPECT_EQ(foldery.last(), QDir(dysk.path()).filePath("PIT Vevavu 2011"));

    QDir().mkpath(QDir(dysk.path()).filePath("PIT Vevavu 2019"));
    QFile(QDir(dysk.path()).filePath("PIT Vevavu 2019/Dane.db")).open(QIODevice::WriteOnly);
    // An empty Dane.db in the 2019 folder is enough for it to be found.
    EXPECT_EQ(PlikDanychZUbieglegoRoku(), QDir(dysk.path()).filePath("PIT Vevavu 2019/Dane.db"));

    // A folder that names no year is not last year's.
    ProgramFolder::set(QDir(dysk.path()).filePath("program"));
    // With no year in the folder's name, the list still begins at 2024.
    EXPECT_EQ(FolderyDanychZUbieglychLat().first(), QDir(dysk.path()).filePath("PIT Vevavu 2024"));
    // Restores the fixture's folder for the tests that follow.
    ProgramFolder::set(baza.folder.path());
}
