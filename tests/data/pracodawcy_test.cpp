/*
 * Tests the employer register: the editor's checks, adding, editing and deleting through the
 * browser, and the import of employers from another database file. Wypelnij fills a valid company
 * payer; each check case changes one field against it, with the editor's address and office modes
 * switched on. Browser actions open the editor modally, and the handler registered under
 * frmPracodawcyEdytor plays the user and returns the dialog's result. Questions take their answers
 * from komunikaty.answers, and the rows written are read back with kolumna.
 */
#include "data/baza_danych.h"
#include "data/frm_pracodawcy.h"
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

// Builds a QString from a UTF-8 literal for expected texts with Polish letters.
QString u(const char* t) { return QString::fromUtf8(t); }

// A valid company payer with an address.
void Wypelnij(TfrmPracodawcyEdytor& e)
{
    // A NIP with a correct check digit; the payer is marked as not a natural person and
    // UstawRodzajPlatnika follows, so the company name is the field in use.
    e.edtPeselNip->setText("1234563218");
    e.rbOsobaNieFiz->setChecked(true);
    e.UstawRodzajPlatnika();
    e.edtNazwa->setText("Firma");
    e.edtUrzadSkarbowy->SetValue(u("Urząd Skarbowy w Bolesławcu"));
    e.edtKraj->SetValue("POLSKA");
    e.UstawKraj();
    e.edtKodPocztowy->setText("00-001");
    e.edtMiejscowosc->setText("Warszawa");
    e.edtNrDomu->setText("1");
    e.edtWojewodztwo->setCurrentIndex(7);
    e.edtPowiat->setText("Warszawa");
    e.edtGmina->setText("Warszawa");
}

// Records each statistics path the registers report to the main window.
class OknoGlowneTestowe : public OknoGlowneProste {
public:
    QStringList sciezka;
    void dopiszStatySciezkaKlik(const QString& a) override { sciezka << a; }
};

using PracodawcyTest = test::RejestrZOknemTest<OknoGlowneTestowe>;

} // namespace

TEST_F(PracodawcyTest, TheEditorsChecksAskOrRefuseInTheirOrder)
{
    struct Przypadek {
        const char* opis;
        std::function<void(TfrmPracodawcyEdytor&)> zmiana;
        std::deque<MessageAnswer> odpowiedzi;
        bool wynik;
        const char* komunikat; // the last message shown; "" none
    };
    // As for taxpayers, a wrong NIP check digit asks: answer 2 saves it, answer 1 refuses. The
    // other rows refuse with the named field's message, and a natural person needs a first name
    // even when a surname is given.
    const Przypadek przypadki[] = {
        {"valid", [](TfrmPracodawcyEdytor&) {}, {}, true, ""},
        {"a wrong check digit saved as it is", [](TfrmPracodawcyEdytor& e) { e.edtPeselNip->setText("1234563219"); },
         {{2, {}}}, true, "Numer NIP jest niepoprawny."},
        {"a wrong check digit to be corrected", [](TfrmPracodawcyEdytor& e) { e.edtPeselNip->setText("1234563219"); },
         {{1, {}}}, false, "Numer NIP jest niepoprawny."},
        {"no NIP", [](TfrmPracodawcyEdytor& e) { e.edtPeselNip->setText(" "); }, {}, false,
         "Pole \"NIP\" nie może być puste."},
        {"short NIP", [](TfrmPracodawcyEdytor& e) { e.edtPeselNip->setText("123"); }, {}, false,
         "Pole \"NIP\" zawiera za mało znaków."},
        {"one letter of a company", [](TfrmPracodawcyEdytor& e) { e.edtNazwa->setText(" F "); }, {}, false,
         "Pole \"Nazwa firmy\" musi mieć conajmniej 2 znaki."},
        {"a natural person needs a first name",
         [](TfrmPracodawcyEdytor& e) {
             e.rbOsobaFiz->setChecked(true);
             e.edtNazwisko->setText("Nowak");
         },
         {}, false, "Pole \"Pierwsze imię\" nie może być puste."},
        {"no office", [](TfrmPracodawcyEdytor& e) { e.edtUrzadSkarbowy->SetValue(""); }, {}, false,
         "Pole wyboru \"Urząd skarbowy\" nie może być puste."},
        {"a foreign country still needs 00-000",
         [](TfrmPracodawcyEdytor& e) {
             e.edtKraj->SetValue("NIEMCY");
             e.UstawKraj();
             e.edtKodPocztowy->setText("D-10115");
         },
         {}, false, "Błędny format kodu pocztowego! Poprawny wzór to 00-000."},
        {"a foreign country with 00-000 needs no province",
         [](TfrmPracodawcyEdytor& e) {
             e.edtKraj->SetValue("NIEMCY");
             e.UstawKraj();
             e.edtKodPocztowy->setText("10-115");
         },
         {}, true, ""},
        {"no house number", [](TfrmPracodawcyEdytor& e) { e.edtNrDomu->clear(); }, {}, false,
         "Pole \"Nr domu\" nie może być puste."},
        {"no commune", [](TfrmPracodawcyEdytor& e) { e.edtGmina->setText(" "); }, {}, false,
         "Pole \"Gmina\" nie może być puste."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.shown.clear();
        komunikaty.answers = p.odpowiedzi;
        TfrmPracodawcyEdytor e;
        // Both modes on, so the office and the address, down to house number and commune, are
        // checked.
        e.fCzyWybieramyUSEdit = true;
        e.fCzyPlatnikIFTEdit = true;
        e.show();
        Wypelnij(e);
        p.zmiana(e);
        EXPECT_EQ(e.SprawdzDane(), p.wynik);
        EXPECT_EQ(ostatni(), u(p.komunikat));
    }
    // Without the address and office modes neither is asked for.
    TfrmPracodawcyEdytor e;
    e.show();
    Wypelnij(e);
    e.edtUrzadSkarbowy->SetValue("");
    e.edtNrDomu->clear();
    EXPECT_TRUE(e.SprawdzDane());
    EXPECT_FALSE(e.panDaneAdres->isVisible());
    // A natural person's names are open, the company name closed.
    e.rbOsobaFiz->setChecked(true);
    // UstawRodzajPlatnika must follow the radio button for the enabled fields to change.
    e.UstawRodzajPlatnika();
    EXPECT_TRUE(e.edtImie->isEnabled());
    EXPECT_FALSE(e.edtNazwa->isEnabled());
}

TEST_F(PracodawcyTest, AddWritesAnAddressEditInPayerModeKeepsItAndSetsRefuseDeletion)
{
    // A folder that does not exist, so no previous year's data is offered; restored at the end.
    ProgramFolder::set(QDir(baza.folder.path()).filePath("brak"));
    TfrmPracodawcyBrow okno;
    // With only office mode on, the editor opens with its address panel hidden.
    okno.fCzyWybieramyUSBrow = true;
    okno.show();
    baza.services.modal.handlers["frmPracodawcyEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmPracodawcyEdytor&>(d);
        e.show();
        // A new payer starts as a natural person, with the GUS download button shown.
        EXPECT_TRUE(e.rbOsobaFiz->isChecked());
        EXPECT_TRUE(e.btnPobierzGus->isVisible());
        EXPECT_FALSE(e.panDaneAdres->isVisible());
        e.edtPeselNip->setText("1234563218");
        e.edtImie->setText(" Jan");
        e.edtNazwisko->setText("Kowalski ");
        e.edtUrzadSkarbowy->SetValue(u("Urząd Skarbowy w Bolesławcu"));
        e.edDataUr_d->setEditText("31");
        e.edDataUr_m->setEditText("2");
        e.edDataUr_r->setEditText("1980");
        e.actZatwierdz->trigger();
        return e.result();
    };
    okno.actDodaj->trigger();
    const QString wiersz = "SELECT printf('%s|%s|%s|%s|%s|%s', P.PESEL_NIP, P.IMIE1, P.NAZWISKO, substr(P.DATA_UR, 1, 10), "
                           "P.CZY_OS_FIZ, A.KRAJ) FROM PRACODAWCA P JOIN ADRES A ON A.ID = P.ID_ADRES";
    // Adding trims the names (" Jan", "Kowalski "), stores 31 February as the zero date 1899-12-30
    // and, though no address was shown, writes an address row with country Poland.
    EXPECT_EQ(kolumna(wiersz), QStringList{"1234563218|Jan|Kowalski|1899-12-30|1|POLSKA"});
    EXPECT_EQ(glowna.sciezka, QStringList{"akcja_dodano_pracodawce"});
    // The browser's display name joins first name and surname with one space.
    EXPECT_EQ(okno.srcDane()->text("NAZWA_WYP"), "Jan Kowalski");

    // A stored address is left alone where it is not shown.
    baza.modul->conPolaczenie.exec("UPDATE ADRES SET MIEJSCOWOSC = 'Opole'");
    baza.services.modal.handlers["frmPracodawcyEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmPracodawcyEdytor&>(d);
        e.show();
        // Editing hides the GUS button and leaves the year box empty for the zero date.
        EXPECT_FALSE(e.btnPobierzGus->isVisible());
        EXPECT_TRUE(e.edDataUr_r->currentText().isEmpty()) << "the zero date selects no year";
        e.rbOsobaNieFiz->setChecked(true);
        e.edtNazwa->setText("Firma");
        e.actZatwierdz->trigger();
        return e.result();
    };
    komunikaty.answers = {{1, {}}}; // save the changes
    okno.actEdytuj->trigger();
    // Switching to a company stores CZY_OS_FIZ 0 with the new name, while the hidden address keeps
    // Opole.
    EXPECT_EQ(kolumna("SELECT printf('%s|%s|%s', P.NAZWA, P.CZY_OS_FIZ, A.MIEJSCOWOSC) FROM PRACODAWCA P "
                      "JOIN ADRES A ON A.ID = P.ID_ADRES"),
              QStringList{"Firma|0|Opole"});

    // A set whose person id equals the payer's id keeps it.
    const QString id = okno.srcDane()->text("ID");
    // A saved set with METODA 3 whose ID_PODATNIK holds the payer's id blocks deletion with a
    // refusal.
    baza.modul->conPolaczenie.exec("INSERT INTO DEKLARACJA (ID_PODATNIK, NAZWA, METODA) VALUES (?, 'Zestaw', 3)", {id});
    komunikaty.shown.clear();
    okno.actUsun->trigger();
    EXPECT_EQ(ostatni(), u("Dane pracodawcy są używane przez zapisane deklaracje.\r\nNie można usunąć."));
    EXPECT_EQ(kolumna("SELECT COUNT(*) FROM PRACODAWCA"), QStringList{"1"});
    // With the set deleted and the module's declarations table closed, deletion reaches the
    // confirmation, answered with 1, and removes the payer.
    baza.modul->conPolaczenie.exec("DELETE FROM DEKLARACJA");
    baza.modul->tblDeklaracje.close();
    komunikaty.answers = {{1, {}}};
    okno.actUsun->trigger();
    EXPECT_EQ(ostatni(), u("Czy na pewno usunąć tego pracodawcę?"));
    EXPECT_EQ(kolumna("SELECT COUNT(*) FROM PRACODAWCA"), QStringList{"0"});
    ProgramFolder::set(baza.folder.path());
}

TEST_F(PracodawcyTest, ImportCopiesNewEmployersWithTheirAddressesAndSaysWhatItFound)
{
    // Writes a source database with ADRES and PRACODAWCA tables, the PESEL_NIP column only when
    // zNip is set, and two payers: Stara Firma at address 5, which exists, and Bez Adresu at
    // address 77, which does not.
    auto zrodlo = [this](const char* nazwa, bool zNip) {
        db::SqlConnection c;
        c.open(plik(nazwa));
        c.exec("CREATE TABLE ADRES (ID INTEGER PRIMARY KEY, KRAJ TEXT, WOJEWODZTWO TEXT, POWIAT TEXT, GMINA TEXT, "
               "ULICA TEXT, NRDOMU TEXT, NRLOKALU TEXT, MIEJSCOWOSC TEXT, KODPOCZTOWY TEXT, POCZTA TEXT)");
        c.exec(QStringLiteral("CREATE TABLE PRACODAWCA (ID INTEGER PRIMARY KEY, %1 CZY_OS_FIZ INTEGER, REGON TEXT, "
                              "NAZWA TEXT, NAZWISKO TEXT, IMIE1 TEXT, DATA_UR TEXT, URZAD_SK TEXT, ID_ADRES INTEGER)")
                   .arg(zNip ? "PESEL_NIP TEXT," : ""));
        c.exec("INSERT INTO ADRES (ID, KRAJ, MIEJSCOWOSC) VALUES (5, 'POLSKA', 'Kraków')");
        const QString nip = zNip ? "PESEL_NIP, " : "";
        const QString wartosc = zNip ? "'1234563218', " : "";
        c.exec(QStringLiteral("INSERT INTO PRACODAWCA (%1CZY_OS_FIZ, REGON, NAZWA, ID_ADRES) VALUES (%2 0, '123', "
                              "'Stara Firma', 5)")
                   .arg(nip, wartosc));
        c.exec(QStringLiteral("INSERT INTO PRACODAWCA (%1CZY_OS_FIZ, NAZWA, ID_ADRES) VALUES (%2 0, 'Bez Adresu', 77)")
                   .arg(nip, zNip ? "'5260250274', " : ""));
        c.close();
        return plik(nazwa);
    };
    const QString zNip = zrodlo("z_nip.db", true);
    // The target already holds a payer with NIP 5260250274, the one Bez Adresu carries in the
    // source with NIPs.
    QSqlQuery adres = baza.modul->conPolaczenie.exec("INSERT INTO ADRES (KRAJ) VALUES ('POLSKA')");
    baza.modul->conPolaczenie.exec("INSERT INTO PRACODAWCA (PESEL_NIP, NAZWA, ID_ADRES) VALUES ('5260250274', 'Jest', ?)",
                                   {adres.lastInsertId()});
    // Bez Adresu matches the existing NIP and is skipped, so only Stara Firma is added, with its
    // REGON and a copy of its Kraków address.
    ImportujPracodawcow(zNip);
    EXPECT_EQ(ostatni(), u("Dodano 1 nowego pracodawcę."));
    // The import reports the statistics path akcja_dodano_podatnika.
    EXPECT_EQ(glowna.sciezka, QStringList{"akcja_dodano_podatnika"});
    EXPECT_EQ(kolumna("SELECT printf('%s|%s|%s', P.NAZWA, P.REGON, A.MIEJSCOWOSC) FROM PRACODAWCA P "
                      "JOIN ADRES A ON A.ID = P.ID_ADRES WHERE P.NAZWA <> 'Jest'"),
              QStringList{u("Stara Firma|123|Kraków")});

    // A second run finds both NIPs already present and adds nothing.
    ImportujPracodawcow(zNip);
    EXPECT_EQ(ostatni(), u("W pliku nie wykryto nowych danych pracodawców."));

    // Without the NIP column everyone comes; one without an address row gets an empty one.
    ImportujPracodawcow(zrodlo("bez_nip.db", false));
    EXPECT_EQ(ostatni(), u("Dodano 2 nowych pracodawców."));
    EXPECT_EQ(kolumna("SELECT printf('%s|%s|%s', P.NAZWA, A.KRAJ, A.MIEJSCOWOSC) FROM PRACODAWCA P "
                      "JOIN ADRES A ON A.ID = P.ID_ADRES WHERE P.NAZWA = 'Bez Adresu'"),
              QStringList{"Bez Adresu||"});

    // A file that is not a database: the import calls it unrecognised or damaged and adds nothing.
    QFile tekst(plik("tekst.db"));
    tekst.open(QIODevice::WriteOnly);
    tekst.write("to nie jest baza danych");
    tekst.close();
    ImportujPracodawcow(plik("tekst.db"));
    EXPECT_EQ(ostatni(), u("W pliku nie wykryto danych pracodawców. Nierozpoznawalny lub uszkodzony plik danych."));
    // Four payers remain: Jest, Stara Firma from the first import and the two from the file
    // without NIPs.
    EXPECT_EQ(kolumna("SELECT COUNT(*) FROM PRACODAWCA"), QStringList{"4"});
}
