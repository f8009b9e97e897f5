/*
 * Tests the taxpayer register's editor and browser against the database from the shared register
 * fixture, driving the dialogs through their widgets and actions. Each check fills a valid person
 * with Wypelnij, then changes one field or mode and compares the result of SprawdzDane, the
 * messages collected in komunikaty, or the rows written to PODATNIK and ADRES. Editors opened by
 * the browser are answered by handlers registered under the editor's name. Questions take their
 * answers from komunikaty.answers, which must be set before the action that asks. A test that
 * moves ProgramFolder sets it back to the fixture's folder at its end.
 */
#include "data/baza_danych.h"
#include "data/frm_podatnicy.h"
#include "data/frm_podatnicy_edytor.h"
#include "platform/shell/program_folder.h"
#include "tests/data/rejestry_fixture.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Builds a QString from a UTF-8 literal; used for every expected text that holds Polish letters.
QString u(const char* t) { return QString::fromUtf8(t); }

// A valid taxpayer in the editor's controls.
void Wypelnij(TfrmPodatnicyEdytor& e)
{
    // Every check case changes exactly one thing against this baseline, so each value here must
    // pass the editor's checks on its own; this PESEL has a correct check digit.
    e.edtPeselNip->setText("44051401359");
    e.edtImie->setText("Jan");
    e.edtNazwisko->setText("Kowalski");
    e.edtUrzadSkarbowy->SetValue(u("Urząd Skarbowy w Bolesławcu"));
    e.edDataUr_d->setEditText("14");
    e.edDataUr_m->setEditText("5");
    e.edDataUr_r->setEditText("1944");
    e.edtKraj->SetValue("POLSKA");
    // Called before the address fields are filled because, for a foreign country, UstawKraj
    // empties and locks province, county and commune, as the end of the first test shows.
    e.UstawKraj();
    e.edtKodPocztowy->setText("00-001");
    e.edtMiejscowosc->setEditText("Warszawa");
    e.edtNrDomu->setText("1");
    e.edtWojewodztwo->setCurrentIndex(7);
    e.edtPowiat->setEditText("Warszawa");
    e.edtGmina->setEditText("Warszawa");
}

// Records the main-window calls the registers make instead of acting on them: each statistics path
// and each IRB account name is appended to a list the tests compare.
class OknoGlowneTestowe : public OknoGlowneProste {
public:
    QStringList sciezka;
    QStringList irb;
    void dopiszStatySciezkaKlik(const QString& a) override { sciezka << a; }
    void OtworzRachunekIRB(const QString& n) override { irb << n; }
};

class PodatnicyTest : public test::RejestrZOknemTest<OknoGlowneTestowe> {
protected:
    // Collects the texts of all messages shown since komunikaty.shown was last cleared, in the
    // order shown; tests read its first() or last().
    QStringList teksty() const
    {
        QStringList t;
        for (const auto& m : komunikaty.shown)
            t << m.text;
        return t;
    }
};

} // namespace

TEST_F(PodatnicyTest, TheEditorsChecksAskOrRefuseInTheirOrder)
{
    // One row per check: the change applied to the valid baseline, the answers queued for any
    // question it raises, the expected SprawdzDane result and the expected last message.
    struct Przypadek {
        const char* opis;
        std::function<void(TfrmPodatnicyEdytor&)> zmiana;
        std::deque<MessageAnswer> odpowiedzi;
        bool wynik;
        const char* komunikat; // the last message shown; "" none
    };
    // The rows with answers show that the PESEL check digit and the minor-age rules ask rather
    // than refuse: answer 2 keeps the bad PESEL and the data pass, answer 1 sends the user back
    // and SprawdzDane returns false. Born 2008 against born 2007 marks where the minor warning
    // starts.
    const Przypadek przypadki[] = {
        {"valid", [](TfrmPodatnicyEdytor&) {}, {}, true, ""},
        {"PESEL with a wrong check digit, saved as it is",
         [](TfrmPodatnicyEdytor& e) { e.edtPeselNip->setText("44051401358"); }, {{2, {}}}, true,
         "Numer PESEL jest niepoprawny."},
        {"PESEL with a wrong check digit, to be corrected",
         [](TfrmPodatnicyEdytor& e) { e.edtPeselNip->setText("44051401358"); }, {{1, {}}}, false,
         "Numer PESEL jest niepoprawny."},
        {"the placeholder passes", [](TfrmPodatnicyEdytor& e) { e.edtPeselNip->setText("9999999999"); }, {}, true, ""},
        {"too short", [](TfrmPodatnicyEdytor& e) { e.edtPeselNip->setText("123"); }, {}, false,
         "Pole \"PESEL / NIP\" zawiera za mało znaków."},
        {"one letter of a name", [](TfrmPodatnicyEdytor& e) { e.edtNazwisko->setText(" K "); }, {}, false,
         "Pole \"Nazwisko\" musi mieć conajmniej 2 znaki."},
        {"born 2008 is a minor", [](TfrmPodatnicyEdytor& e) { e.edDataUr_r->setEditText("2008"); }, {{1, {}}}, false,
         "Podany rok urodzenia spowoduje rozliczenie osoby niepełnoletniej."},
        {"born 2007 is not", [](TfrmPodatnicyEdytor& e) { e.edDataUr_r->setEditText("2007"); }, {}, true, ""},
        {"a year that is no number", [](TfrmPodatnicyEdytor& e) { e.edDataUr_r->setEditText(""); }, {}, false,
         "Podany rok urodzenia nie jest liczbą."},
        {"no dash in the postal code", [](TfrmPodatnicyEdytor& e) { e.edtKodPocztowy->setText("00001"); }, {}, false,
         "Błędny format kodu pocztowego! Poprawny wzór to 00-000."},
        {"a foreign country still needs 00-000",
         [](TfrmPodatnicyEdytor& e) {
             e.edtKraj->SetValue("NIEMCY");
             e.UstawKraj();
             e.edtKodPocztowy->setText("D-10115");
         },
         {}, false, "Błędny format kodu pocztowego! Poprawny wzór to 00-000."},
        {"a foreign country with 00-000 needs no province",
         [](TfrmPodatnicyEdytor& e) {
             e.edtKraj->SetValue("NIEMCY");
             e.UstawKraj();
             e.edtKodPocztowy->setText("10-115");
         },
         {}, true, ""},
        {"no commune", [](TfrmPodatnicyEdytor& e) { e.edtGmina->setEditText(" "); }, {}, false,
         "Pole \"Gmina\" nie może być puste."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Clearing per case makes ostatni() reflect only this case; an empty expected text means
        // no message was shown at all.
        komunikaty.shown.clear();
        komunikaty.answers = p.odpowiedzi;
        // A fresh editor per case, marked new and shown before filling, so nothing from the
        // previous case carries over.
        TfrmPodatnicyEdytor e;
        e.czyNowy = true;
        e.show();
        Wypelnij(e);
        p.zmiana(e);
        EXPECT_EQ(e.SprawdzDane(), p.wynik);
        EXPECT_EQ(ostatni(), u(p.komunikat));
    }
    // The foreign country empties and locks the province, county and commune.
    TfrmPodatnicyEdytor e;
    // This editor is never shown nor marked new, yet UstawKraj with a foreign country still
    // disables the county, empties it and widens the postal code field to 10 characters.
    Wypelnij(e);
    e.edtKraj->SetValue("NIEMCY");
    e.UstawKraj();
    EXPECT_FALSE(e.edtPowiat->isEnabled());
    EXPECT_TRUE(e.edtPowiat->currentText().isEmpty());
    EXPECT_EQ(e.edtKodPocztowy->maxLength(), 10);
}

TEST_F(PodatnicyTest, ThePhoneRuleHoldsOnlyWithTheOptionOn)
{
    // opcje_czyTelefonEmail decides whether the phone is checked at all: with it off even "12"
    // passes; with it on an empty phone and "0 123-456-789" pass while "12" and "12345" fail.
    const struct {
        bool opcja;
        const char* telefon;
        bool wynik;
    } przypadki[] = {
        {false, "12", true}, {true, "12", false}, {true, "0 123-456-789", true}, {true, "12345", false}, {true, "", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.telefon);
        // Set before each editor is built, since the option lives on the fixture's main window and
        // outlasts the editor.
        glowna.opcje().opcje_czyTelefonEmail = p.opcja;
        komunikaty.shown.clear();
        TfrmPodatnicyEdytor e;
        e.show();
        Wypelnij(e);
        e.edtTelefon->setText(u(p.telefon));
        EXPECT_EQ(e.SprawdzDane(), p.wynik);
        // Only refusals have their last message compared.
        if (!p.wynik) {
            EXPECT_EQ(teksty().last(), "Niepoprawny numer telefonu");
        }
    }
}

TEST_F(PodatnicyTest, PanelsFollowTheModeAndTheAccountBoxAdds63Pixels)
{
    // Three modes: the taxpayer register, a resident employee and a non-resident employee; each
    // lists, in Panele() order, the panels left visible.
    const struct {
        bool pracownik, nierezydent;
        QStringList widoczne;
    } tryby[] = {
        {false, false, {"panDaneNipPesel", "panPrzepiszGus", "panDanePodatnik", "panDanePodatnikUS", "panDanePodatnik4",
                        "panDanePodatnik6", "panDanePodatnikWojPowGmina", "panDaneCzyKonto", "panDaneCzyTelefonEmail"}},
        {true, false, {"panDaneRezydentCzy", "panDaneRezydent", "panDaneNipPesel", "panDanePodatnik", "panDanePodatnikUS",
                       "panDanePodatnik4", "panDanePodatnik6", "panDanePodatnikWojPowGmina"}},
        {true, true, {"panDaneRezydent", "panDanePodatnik", "panDanePodatnik2", "panDanePodatnik4", "panDanePodatnik6"}},
    };
    for (const auto& t : tryby) {
        TfrmPodatnicyEdytor e;
        e.czyNowy = true;
        e.fCzyPracownikEdit = t.pracownik;
        e.fCzyNierezydentIFTEdit = t.nierezydent;
        e.rbRezydentNie->setChecked(t.nierezydent); // as the list sets it
        e.show();
        QStringList widoczne;
        int suma = 0;
        // Hidden panels add nothing, so the sum covers only the panels listed as visible.
        for (QWidget* p : e.Panele())
            if (!p->isHidden()) {
                widoczne << p->objectName();
                suma += p->height();
            }
        EXPECT_EQ(widoczne, t.widoczne);
        // The window height follows the visible panels: the sum of their heights plus a fixed 66
        // pixels (24 + 40 + 2).
        EXPECT_EQ(e.height(), 24 + suma + 40 + 2);
        EXPECT_EQ(e.labTytulOkna->text(), t.pracownik ? u("Dane pracownika") : u("Dane podatnika"));
        if (t.pracownik) {
            // An employee editor presets Poland as country, except in non-resident mode, where the
            // country stays empty.
            EXPECT_EQ(e.edtKraj->Value(), t.nierezydent ? QString() : QString("POLSKA"));
        }
    }
    TfrmPodatnicyEdytor e;
    e.show();
    const int przed = e.height();
    // Ticking the account box grows the window by 63 pixels; unticking it returns to exactly the
    // former height.
    e.cbDaneCzyKonto->click();
    EXPECT_EQ(e.height(), przed + 63);
    e.cbDaneCzyKonto->click();
    EXPECT_EQ(e.height(), przed);
}

TEST_F(PodatnicyTest, SuggestionsComeFromThePostalCodesWithQuotesInValues)
{
    // Three rows share one postal code and two of them are identical; the values carry double
    // quotes and a doubled single quote, which SQL stores as one apostrophe in O'Neila.
    baza.modul->conPolaczenie.exec(
        "INSERT INTO SLOW_KODYPOCZT (PNA, MIEJSCOWOSC, ULICA, GMINA, POWIAT, WOJEWODZTWO) VALUES "
        "('11-111', 'Wieś \"Stara\"', 'Ulica O''Neila', 'Gmina', 'Powiat', 'mazowieckie'), "
        "('11-111', 'Wieś \"Stara\"', 'Druga', 'Gmina', 'Powiat', 'mazowieckie'), "
        "('11-111', 'Wieś \"Stara\"', 'Druga', 'Gmina', 'Powiat', 'mazowieckie')");
    TfrmPodatnicyEdytor e;
    e.show();
    e.edtKraj->SetValue("POLSKA");
    e.UstawKraj();
    e.edtKodPocztowy->setText("11111");
    e.edtKodPocztowyExit();
    // The code without its dash finds the commune, county and province.
    EXPECT_EQ(e.edtGmina->currentText(), "Gmina");
    EXPECT_EQ(e.edtWojewodztwo->currentText(), "mazowieckie");
    // With the dash the locality is filled too, quotes intact, and the streets offered are the
    // distinct names sorted, so three rows give two items, Druga first, with none chosen.
    e.edtKodPocztowy->setText("11-111");
    e.edtKodPocztowyExit();
    EXPECT_EQ(e.edtMiejscowosc->currentText(), u("Wieś \"Stara\""));
    ASSERT_EQ(e.edtUlica->count(), 2);
    EXPECT_EQ(e.edtUlica->itemText(0), "Druga");
    EXPECT_EQ(e.edtUlica->itemText(1), "Ulica O'Neila");
    EXPECT_TRUE(e.edtUlica->currentText().isEmpty());
}

TEST_F(PodatnicyTest, AddTrimsEditKeepsAsTypedAndBothWriteTheAddress)
{
    // Empties PODATNIK so the browser opens on an empty register.
    baza.modul->conPolaczenie.exec("DELETE FROM PODATNIK");
    // Points the program folder at a path that does not exist, so the empty register finds no
    // previous year's data to offer, unlike the last test; it is set back at the end.
    ProgramFolder::set(QDir(baza.folder.path()).filePath("brak"));
    TfrmPodatnicyBrow okno;
    okno.show();
    ASSERT_TRUE(okno.actDodaj->isEnabled());
    // The browser opens the editor modally; this handler plays the user, checking the new-record
    // defaults, filling the form and confirming, and returns the dialog's result to the browser.
    baza.services.modal.handlers["frmPodatnicyEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmPodatnicyEdytor&>(d);
        e.show();
        EXPECT_EQ(e.edtKraj->Value(), "POLSKA");
        // A new record presets the country to Poland and the year box to the year the test
        // expects, and keeps the button for inserting taxpayer data hidden.
        EXPECT_EQ(e.edDataUr_r->currentText(), "2025");
        EXPECT_FALSE(e.btnWstawDanePodatnika->isVisible());
        Wypelnij(e);
        // A padded surname, a spaced account number and 31 February show what adding does with the
        // input.
        e.edtNazwisko->setText(" Kowalski ");
        e.edtNrKontaBank->setText(" 12 3456 ");
        e.edDataUr_d->setEditText("31");
        e.edDataUr_m->setEditText("2");
        e.edDataUr_r->setEditText("1980");
        e.actZatwierdz->trigger();
        return e.result();
    };
    okno.actDodaj->trigger();
    // One row per taxpayer: surname, account, date part of DATA_UR, resident flag, locality and
    // office, joined to its address row.
    const QString wiersz = "SELECT printf('%s|%s|%s|%s|%s|%s', P.NAZWISKO, P.RACHUNEK, substr(P.DATA_UR, 1, 10), "
                           "P.CZY_REZYDENT, A.MIEJSCOWOSC, P.URZAD_SK) FROM PODATNIK P JOIN ADRES A ON A.ID = P.ID_ADRES";
    // Adding trims the surname and strips every space from the account (" 12 3456 " becomes
    // "123456"); the impossible 31 February is stored as the zero date 1899-12-30; the resident
    // flag is 1.
    EXPECT_EQ(kolumna(wiersz), QStringList{u("Kowalski|123456|1899-12-30|1|Warszawa|Urząd Skarbowy w Bolesławcu")});
    EXPECT_EQ(glowna.sciezka, QStringList{"akcja_dodano_podatnika"});
    // The browser's data source already holds the added row.
    EXPECT_EQ(okno.srcDane()->recordCount(), 1);

    baza.services.modal.handlers["frmPodatnicyEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmPodatnicyEdytor&>(d);
        e.show();
        EXPECT_EQ(e.edtNazwisko->text(), "Kowalski");
        EXPECT_EQ(e.edtMiejscowosc->currentText(), "Warszawa");
        EXPECT_TRUE(e.edDataUr_r->currentText().isEmpty()) << "the zero date selects no year 1899";
        e.edDataUr_d->setEditText("1");
        e.edDataUr_m->setEditText("1");
        e.edDataUr_r->setEditText("1980");
        // Editing stores text as typed: "Nowak " and " Kraków" keep their spaces, and the valid
        // date 1 January 1980 is saved.
        e.edtNazwisko->setText("Nowak ");
        e.edtMiejscowosc->setEditText(" Kraków");
        e.actZatwierdz->trigger();
        return e.result();
    };
    komunikaty.answers = {{1, {}}}; // save the changes
    okno.actEdytuj->trigger();
    EXPECT_EQ(kolumna(wiersz), QStringList{u("Nowak |123456|1980-01-01|1| Kraków|Urząd Skarbowy w Bolesławcu")});

    // A copy: same address, office and contact; its own address row.
    baza.services.modal.handlers["frmPodatnicyEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmPodatnicyEdytor&>(d);
        e.show();
        // A copy starts with an empty surname but keeps address, office and contact; its locality
        // shows trimmed as "Kraków", though the original stores " Kraków".
        EXPECT_TRUE(e.edtNazwisko->text().isEmpty());
        EXPECT_EQ(e.edtMiejscowosc->currentText(), u("Kraków"));
        e.edtPeselNip->setText("02070803628");
        e.edtImie->setText("Ewa");
        e.edtNazwisko->setText("Nowak");
        e.edDataUr_r->setEditText("1990");
        e.actZatwierdz->trigger();
        return e.result();
    };
    okno.actKopiuj->trigger();
    // Ordered by ID: the edited original keeps " Kraków", while the copy stores the trimmed
    // "Kraków".
    EXPECT_EQ(kolumna("SELECT printf('%s|%s', P.IMIE1, A.MIEJSCOWOSC) FROM PODATNIK P JOIN ADRES A ON A.ID = P.ID_ADRES "
                      "ORDER BY P.ID"),
              (QStringList{u("Jan| Kraków"), u("Ewa|Kraków")}));
    // Two distinct address ids mean the copy got its own ADRES row instead of sharing the
    // original's.
    EXPECT_EQ(kolumna("SELECT COUNT(DISTINCT ID_ADRES) FROM PODATNIK"), QStringList{"2"});

    // Showing the IRB account passes exactly one account name to the main window.
    okno.actPokazIRB->trigger();
    EXPECT_EQ(glowna.irb.size(), 1u);
    ProgramFolder::set(baza.folder.path());
}

TEST_F(PodatnicyTest, DeletingIsRefusedForPersonsOfSavedSetsByMode)
{
    // Inserts a person with its own address row and returns the new PODATNIK id; both persons get
    // the same valid PESEL.
    auto osoba = [this](const char* imie) {
        QSqlQuery a = baza.modul->conPolaczenie.exec("INSERT INTO ADRES (KRAJ) VALUES ('POLSKA')");
        QSqlQuery p = baza.modul->conPolaczenie.exec(
            "INSERT INTO PODATNIK (IMIE1, NAZWISKO, PESEL_NIP, ID_ADRES) VALUES (?, 'X', '44051401359', ?)",
            {QString(imie), a.lastInsertId()});
        return p.lastInsertId();
    };
    const QVariant podatnik = osoba("Podatnik");
    const QVariant malzonek = osoba("Malzonek");
    // One saved set uses the first person as taxpayer and the second as spouse.
    baza.modul->conPolaczenie.exec(
        "INSERT INTO DEKLARACJA (ID_PODATNIK, ID_MALZONEK, NAZWA, METODA) VALUES (?, ?, 'Zestaw', 1)",
        {podatnik, malzonek});
    // In the taxpayer register both persons of the set are refused; in employee mode only the
    // spouse is, and the set's taxpayer is deleted once the confirmation is answered with 1. The
    // refusal text names the register's kind of person.
    const struct {
        bool pracownik;
        const char* imie;
        bool usuniety;
        const char* komunikat;
    } przypadki[] = {
        {false, "Podatnik", false, "Dane podatnika są używane przez zapisane deklaracje.\r\nNie można usunąć."},
        {false, "Malzonek", false, "Dane podatnika są używane przez zapisane deklaracje.\r\nNie można usunąć."},
        {true, "Malzonek", false, "Dane pracownika są używane przez zapisane deklaracje.\r\nNie można usunąć."},
        {true, "Podatnik", true, "Czy na pewno usunąć tego pracownika?"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.imie);
        komunikaty.shown.clear();
        komunikaty.answers = {{1, {}}};
        // A new browser per case, with the mode set before show(), so the mode is in place when it
        // opens.
        TfrmPodatnicyBrow okno;
        okno.fCzyPracownikBrow = p.pracownik;
        okno.show();
        // Makes the person current by first name, since the delete action works on the current
        // record.
        ASSERT_TRUE(okno.srcDane()->locate("IMIE1", u(p.imie)));
        okno.actUsun->trigger();
        // The first message is either the refusal or the confirmation question.
        EXPECT_EQ(teksty().first(), u(p.komunikat));
        EXPECT_EQ(kolumna(QStringLiteral("SELECT COUNT(*) FROM PODATNIK WHERE IMIE1 = '%1'").arg(p.imie)),
                  QStringList{p.usuniety ? "0" : "1"});
    }
}

TEST_F(PodatnicyTest, AnEmptyRegisterOffersLastYearsDataAndTheFilterMatchesNames)
{
    // Builds a folder for the current program beside one for the previous year holding an empty
    // Dane.db; the test relies only on that file existing.
    QTemporaryDir dysk;
    const QString program = QDir(dysk.path()).filePath("PIT Vevavu 2025");
    QDir().mkpath(program);
    QDir().mkpath(QDir(dysk.path()).filePath("PIT Vevavu 2024"));
    QFile(QDir(dysk.path()).filePath("PIT Vevavu 2024/Dane.db")).open(QIODevice::WriteOnly);
    ProgramFolder::set(program);
    komunikaty.answers = {{2, {}}}; // Nie
    {
        // In employee mode the title reads Pracownicy, and opening the empty register asks exactly
        // once whether to search last year's employee data; the queued answer declines.
        TfrmPodatnicyBrow okno;
        okno.fCzyPracownikBrow = true;
        okno.show();
        EXPECT_EQ(okno.labTytulOkna->text(), "Pracownicy");
        ASSERT_EQ(komunikaty.shown.size(), 1u);
        EXPECT_EQ(komunikaty.shown[0].text,
                  u("Znaleziono dane pracowników z poprzedniego roku. Czy chcesz je przeszukać?"));
    }
    // Back to the fixture folder, which has no previous year beside it.
    ProgramFolder::set(baza.folder.path());

    // Three persons share the surname Żółw and differ in first name, to test letter case and
    // Polish letters in the filter.
    for (const char* imie : {"Anna", "Bożena", "Celina"}) {
        QSqlQuery a = baza.modul->conPolaczenie.exec("INSERT INTO ADRES (KRAJ) VALUES ('POLSKA')");
        baza.modul->conPolaczenie.exec(
            "INSERT INTO PODATNIK (IMIE1, NAZWISKO, ID_ADRES) VALUES (?, 'Żółw', ?)", {u(imie), a.lastInsertId()});
    }
    komunikaty.shown.clear();
    TfrmPodatnicyBrow okno;
    okno.show();
    EXPECT_TRUE(komunikaty.shown.empty()) << "a register with persons offers nothing";
    EXPECT_EQ(okno.lblPolaFiltrowane->text(), u("(nazwisko, imię)"));
    // The filter matches surname and first name regardless of case: "że" hits only Bożena, "ŻÓŁ"
    // hits all three by surname, and a lone apostrophe gives an empty result.
    okno.edtFiltr->setText(u("że"));
    EXPECT_EQ(okno.srcDane()->recordCount(), 1);
    okno.edtFiltr->setText(u("ŻÓŁ"));
    EXPECT_EQ(okno.srcDane()->recordCount(), 3);
    okno.edtFiltr->setText("'");
    EXPECT_EQ(okno.srcDane()->recordCount(), 0);
}
