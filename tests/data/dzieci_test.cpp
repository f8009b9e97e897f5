/*
 * Tests the children register windows: TfrmDzieciBrow, the list filtered by the taxpayer's or
 * spouse's id, and TfrmDzieciEdytor, the editor that checks PESEL and names before saving. The
 * fixture seeds three DZIECKO rows into the register fixture's database. Scripted message answers
 * and modal handlers in baza.services drive the dialogs, and results are compared through ostatni
 * and kolumna.
 */
#include "data/baza_danych.h"
#include "data/frm_dzieci.h"
#include "tests/data/rejestry_fixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Converts UTF-8 literals, which the Polish letters in captions and messages need.
QString u(const char* t) { return QString::fromUtf8(t); }

class DzieciTest : public test::RejestrZOknemTest<> {
protected:
    void SetUp() override
    {
        RejestrZOknemTest::SetUp();
        // Ala belongs only to the taxpayer, Olek to both taxpayer and spouse with a 1905 birth
        // date, and Ola to another person.
        baza.modul->conPolaczenie.exec(
            "INSERT INTO DZIECKO (NAZWISKO, IMIE, PESEL, DATA_UR, PESEL_NIP_PODATNIKA, PESEL_NIP_MALZONKA) VALUES "
            "('Kowalska', 'Ala', '15230112345', '2015-03-01 00:00:00', '44051401359', ''), "
            "('Kowalski', 'Olek', '', '1905-06-07 00:00:00', '44051401359', '02070803628'), "
            "('Nowak', 'Ola', '', '2012-01-01 00:00:00', '80010112345', '')");
    }

    QStringList imiona(TfrmDzieciBrow& okno)
    {
        QStringList w;
        // Walks the window's dataset from the first record, so the result follows the current
        // filter and order.
        db::Dataset& d = *okno.srcDane();
        for (d.first(); !d.eof(); d.next())
            w << d.text("IMIE");
        return w;
    }
};

} // namespace

TEST_F(DzieciTest, TheFilterIsTheTypedTextFollowedByTheTickedPersonsId)
{
    TfrmDzieciBrow okno;
    okno.IdPodatnika = "44051401359";
    okno.IdMalzonka = "02070803628";
    okno.show();
    // Each checkbox caption carries the id it filters by.
    EXPECT_EQ(okno.cbPodatnik->text(), "dzieci podatnika (44051401359)");
    EXPECT_EQ(okno.cbMalzonek->text(), u("dzieci małżonka (02070803628)"));
    EXPECT_GT(okno.cbMalzonek->x(), okno.cbPodatnik->x());
    // With no box ticked, all three rows show.
    EXPECT_EQ(imiona(okno).size(), 3);

    okno.cbPodatnik->click();
    // Ticking the taxpayer's box keeps the rows holding that id, Ala and Olek.
    EXPECT_EQ(imiona(okno), (QStringList{"Ala", "Olek"}));
    // A typed name runs on into the id: it matches only a column holding both.
    okno.edtFiltr->setText("ola");
    EXPECT_TRUE(imiona(okno).isEmpty());
    okno.cbPodatnik->click();
    // Unticking leaves only the typed text, which matches Ola alone.
    EXPECT_EQ(imiona(okno), QStringList{"Ola"});
    // A quote and a percent sign are taken as text and match nothing, rather than breaking the
    // filter or matching every row.
    okno.edtFiltr->setText("'%");
    EXPECT_TRUE(imiona(okno).isEmpty());

    TfrmDzieciBrow bezOsob;
    bezOsob.show();
    // Without ids set, the person boxes stay hidden.
    EXPECT_FALSE(bezOsob.cbPodatnik->isVisible());
    EXPECT_FALSE(bezOsob.cbMalzonek->isVisible());
}

TEST_F(DzieciTest, TheEditorTakesTheDateFromAValidPeselAndChecksNamesOnlyWithoutOne)
{
    TfrmDzieciEdytor e;
    e.show();
    // Clears the date boxes, so any date seen later can only come from the PESEL.
    for (QComboBox* c : {e.edDataUr_d, e.edDataUr_m, e.edDataUr_r})
        c->setEditText("");
    e.edtPesel->setText("15230112341"); // wrong check digit
    e.edtPeselExit();
    EXPECT_TRUE(e.edDataUr_r->currentText().isEmpty());
    e.edtPesel->setText("02070803628");
    // A PESEL that passes its check fills day, month and year, while the failing one left the year
    // empty.
    e.edtPeselExit();
    EXPECT_EQ(e.edDataUr_d->currentText() + "-" + e.edDataUr_m->currentText() + "-" + e.edDataUr_r->currentText(),
              "08-07-1902");

    // Each case sets PESEL and names, scripts the answer to any question, and gives the
    // SprawdzDane result and last message expected. A PESEL failing its check asks: answer 2
    // accepts it, 1 rejects it. Names are required only without a PESEL: the first name must not
    // be empty and the surname needs at least two characters.
    struct Przypadek {
        const char* pesel;
        const char* imie;
        const char* nazwisko;
        std::deque<MessageAnswer> odpowiedzi;
        bool wynik;
        const char* komunikat;
    } przypadki[] = {
        {"02070803628", "", "", {}, true, ""},
        {"0207080362", "", "", {}, false, "Pole PESEL zawiera za mało znaków."},
        {"02070803627", "", "", {{2, {}}}, true, "Numer PESEL jest niepoprawny."},
        {"02070803627", "", "", {{1, {}}}, false, "Numer PESEL jest niepoprawny."},
        {"", "", "Nowak", {}, false, "Przy braku numeru PESEL pole \"Pierwsze imię\" nie może być puste."},
        {"", "Ala", "N", {}, false, "Pole \"Nazwisko\" musi mieć conajmniej 2 znaki."},
        {"", "Ala", "Nowak", {}, true, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pesel);
        // Drops the previous case's messages and queues this case's answers.
        baza.services.messages.shown.clear();
        baza.services.messages.answers = p.odpowiedzi;
        e.edtPesel->setText(p.pesel);
        e.edtImie->setText(u(p.imie));
        e.edtNazwisko->setText(u(p.nazwisko));
        EXPECT_EQ(e.SprawdzDane(), p.wynik);
        EXPECT_EQ(ostatni(), u(p.komunikat));
    }
}

TEST_F(DzieciTest, AddTagsThePersonsEditKeepsThemAndAnOldDateIsStoredAsNone)
{
    TfrmDzieciBrow okno;
    okno.IdPodatnika = "44051401359";
    okno.IdMalzonka = "02070803628";
    okno.show();
    // Runs in place of the modal editor opened by actDodaj; the year box starts at 2025.
    baza.services.modal.handlers["frmDzieciEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmDzieciEdytor&>(d);
        e.show();
        EXPECT_EQ(e.edDataUr_r->currentText(), "2025");
        e.edtImie->setText(" Ewa ");
        e.edtNazwisko->setText("Kowalska");
        e.edDataUr_d->setEditText("31");
        e.edDataUr_m->setEditText("2");
        e.actZatwierdz->trigger();
        return e.result();
    };
    okno.actDodaj->trigger();
    // Adding trims the first name and tags both ids; the impossible 31 February is stored as
    // 1899-12-30.
    EXPECT_EQ(kolumna("SELECT printf('%s|%s|%s|%s', IMIE, substr(DATA_UR, 1, 10), PESEL_NIP_PODATNIKA, "
                      "PESEL_NIP_MALZONKA) FROM DZIECKO WHERE NAZWISKO = 'Kowalska' AND PESEL = ''"),
              QStringList{"Ewa|1899-12-30|44051401359|02070803628"});

    // Born before the year list: no year, stored as no date when saved.
    ASSERT_TRUE(okno.srcDane()->locate("IMIE", "Olek"));
    baza.services.modal.handlers["frmDzieciEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmDzieciEdytor&>(d);
        e.show();
        // Olek's 1905 year is not in the year list, so the year box is empty while the day keeps
        // 7.
        EXPECT_TRUE(e.edDataUr_r->currentText().isEmpty());
        EXPECT_EQ(e.edDataUr_d->currentText(), "7");
        e.edtImie->setText("Olek ");
        e.actZatwierdz->trigger();
        return e.result();
    };
    baza.services.messages.answers = {{1, {}}}; // save the changes
    okno.actEdytuj->trigger();
    // Editing keeps "Olek " as typed, untrimmed, keeps the spouse's id and stores the missing year
    // as 1899-12-30.
    EXPECT_EQ(kolumna("SELECT printf('%s|%s|%s', IMIE, substr(DATA_UR, 1, 10), PESEL_NIP_MALZONKA) FROM DZIECKO "
                      "WHERE NAZWISKO = 'Kowalski'"),
              QStringList{"Olek |1899-12-30|02070803628"});

    baza.services.messages.shown.clear();
    baza.services.messages.answers = {{1, {}}};
    // Answer 1 confirms the deletion, so the four rows after the add drop to three.
    okno.actUsun->trigger();
    EXPECT_EQ(baza.services.messages.shown.back().text, u("Czy na pewno usunąć tą pozycję?"));
    EXPECT_EQ(kolumna("SELECT COUNT(*) FROM DZIECKO"), QStringList{"3"});
}
