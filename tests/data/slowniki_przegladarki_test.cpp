/*
 * Exercises the dictionary browser windows on the registry fixture's database, with a main window
 * whose options each test sets through glowna.o. SetUp empties the tax office and organisation
 * tables and adds rows whose text holds apostrophes and percent signs. A filter therefore picks
 * exactly one row only when it treats those characters literally. Wybierz shows a browser, types a
 * filter and reads back the chosen value and the row count. The tests cover what each browser
 * gives, the Union list, the wizard's effect on sections, hidden tax offices, adding and editing
 * organisations, and option-driven names and filters.
 */
#include "data/baza_danych.h"
#include "data/frm_slowniki.h"
#include "data/klasa_obliczen.h"
#include "data/kreator_dane.h"
#include "tests/data/rejestry_fixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

class OknoZOpcjami : public OknoGlowneProste {
public:
    OpcjeProgramu o;
    // Returns the test's own options object, so setting glowna.o before a window is built changes
    // what that window reads.
    OpcjeProgramu& opcje() override { return o; }
};

class PrzegladarkiSlownikowTest : public test::RejestrZOknemTest<OknoZOpcjami> {
protected:
    void SetUp() override
    {
        RejestrZOknemTest::SetUp();
        // Doubled apostrophes are SQL escapes, so names such as NACZELNIK 'A' are stored with
        // single quotes; a failing statement is printed with the failure.
        for (const char* sql : {
                 "DELETE FROM SLOW_US", "DELETE FROM SLOW_OPP",
                 "INSERT INTO SLOW_KRAJE (NAZWA, SKROT) VALUES ('GRECJA', 'GR'), ('WYBRZEŻE KOŚCI SŁONIOWEJ ''CI''', 'CI'), "
                 "('KRAJ 100%', 'KP'), ('FRANCJA', 'FR')",
                 "INSERT INTO SLOW_WALUTY (KRAJ, NAZWA, KOD) VALUES ('COTE D''IVOIRE', 'FRANK', 'XOF'), ('100% KRAJ', 'X', 'PRC')",
                 "INSERT INTO SLOW_NACZUS (NAZWA, KOD) VALUES ('NACZELNIK ''A''', '9999'), ('NACZELNIK 50%', '9998')",
                 "INSERT INTO SLOW_DZIAROL (NAZWA, NUMER, JEDNOSTKA) VALUES ('Uprawy ''pod osłonami''', '12', 'm2'), "
                 "('Drób 100%', '7', 'szt')",
                 "INSERT INTO SLOW_KODYEKD (KOD, NAZWA) VALUES ('99.99.Z', 'Usługi ''inne'''), ('98.98.Z', 'Udział 5%')",
                 "INSERT INTO SLOW_KODYOR (KOD, NAZWA) VALUES ('OR1', 'Sąd ''rejonowy'''), ('OR2', 'Organ 5%')",
                 "INSERT INTO SLOW_KODYRR (KOD, NAZWA) VALUES ('RR1', 'Rejestr ''A'''), ('RR2', 'Rejestr 5%')",
                 "INSERT INTO SLOW_KODYPOCZT (PNA, MIEJSCOWOSC) VALUES ('99-999', 'Wieś ''Mała'''), ('98-999', 'Wieś 5%')",
                 "INSERT INTO SLOW_US (NAZWA, MIASTO, EDEKL_NUMER, ODSUN, NACZELNIK, EDEKL_NAZWA) VALUES "
                 "('Urząd ''A''', 'Miasto', '9901', 0, '', ''), ('Urząd 5%', 'Gród', '9902', 0, '', '')",
                 "INSERT INTO SLOW_OPP (KRS, NAZWA, MIASTO) VALUES ('0000000001', 'Fundacja ''Pomoc''', 'Kraków'), "
                 "('0000000002', 'Stowarzyszenie 1%', 'Gdańsk'), ('0000000003', 'Towarzystwo', 'Opole')"})
            EXPECT_TRUE(baza.modul->conPolaczenie.exec(u(sql)).isActive()) << sql;
        // Refreshing the datasets that are already open makes them show the rows just inserted;
        // closed ones are left alone.
        for (db::Dataset* d : {&baza.modul->tblKraje, &baza.modul->qKrajuUe, &baza.modul->tblWaluty})
            if (d->active())
                d->refresh();
    }
    void TearDown() override
    {
        // AktualneDaneKreatora is cleared because one test points it at a local TKreatorDane that
        // is gone once the test ends.
        RejestrZOknemTest::TearDown();
        AktualneDaneKreatora = nullptr;
    }
};

// The value a browser gives after typing the filter, and how many rows it
// then lists.
std::pair<QString, int> Wybierz(TwzBrowser& okno, const QString& filtr)
{
    // The window is shown before typing, and the row count is read right after setText, so the
    // filter must take effect as the text changes.
    okno.show();
    okno.edtFiltr->setText(filtr);
    const int wiersze = okno.srcDane()->recordCount();
    return {okno.GetWybranaAsString(), wiersze};
}

} // namespace

TEST_F(PrzegladarkiSlownikowTest, EachBrowserFiltersItsColumnsLiterallyAndGivesItsValue)
{
    struct Przypadek {
        const char* opis;
        std::function<std::unique_ptr<TwzBrowser>()> okno;
        const char* filtr;
        const char* wybrana;
    };
    // Wraps each new window in a unique_ptr of the base type so every case has the same factory
    // signature.
    auto f = [](auto* okno) { return std::unique_ptr<TwzBrowser>(okno); };
    // Filters are lower case while most rows are upper case, so matching must ignore case, Polish
    // letters included. An empty expected value means the filter must leave no rows, as for Poland
    // in the list without it. 'franc' giving FR shows that the code browser also searches names.
    const Przypadek przypadki[] = {
        {"countries by name", [&] { return f(new TfrmKrajeBrow); }, "'ci'", "WYBRZEŻE KOŚCI SŁONIOWEJ 'CI'"},
        {"countries, a percent", [&] { return f(new TfrmKrajeBrow); }, "0%", "KRAJ 100%"},
        {"countries without Poland", [&] { return f(new TfrmKrajeBezPLBrow); }, "polska", ""},
        {"the Union by name", [&] { return f(new TfrmKrajeUEBrow); }, "grec", "GRECJA"},
        {"countries by code give the code", [&] { return f(new TfrmKrajeWymusSkrotBrow); }, "kp", "KP"},
        {"countries by code, a name part", [&] { return f(new TfrmKrajeWymusSkrotBrow); }, "franc", "FR"},
        {"postal codes give the ID", [&] { return f(new TfrmKodyPocztBrow); }, "'mała'", "3"},
        {"tax offices by name", [&] { return f(new TfrmUrzedySkarboweBrow); }, "5%", "Urząd 5%"},
        {"chiefs", [&] { return f(new TfrmNaczelinicyUrzedySkarboweBrow); }, "'a'", "NACZELNIK 'A'"},
        {"chiefs, a percent", [&] { return f(new TfrmNaczelinicyUrzedySkarboweBrow); }, "50%", "NACZELNIK 50%"},
        {"sections by name give the number", [&] { return f(new TfrmDzialyRolneBrow); }, "'pod", "12"},
        {"sections by number", [&] { return f(new TfrmDzialyRolneBrow); }, "7", "7"},
        {"currencies by country", [&] { return f(new TfrmWalutyBrow); }, "d'iv", "XOF"},
        {"currencies, a percent", [&] { return f(new TfrmWalutyBrow); }, "0% k", "PRC"},
        {"business codes by name", [&] { return f(new TfrmKodyEkdBrow); }, "'inne'", "99.99.Z"},
        {"business codes by code", [&] { return f(new TfrmKodyEkdBrow); }, "98.98", "98.98.Z"},
        {"register bodies", [&] { return f(new TfrmKodyORBrow); }, "5%", "OR2"},
        {"register kinds", [&] { return f(new TfrmKodyRRBrow); }, "'a'", "RR1"},
        {"organisations by name", [&] { return f(new TfrmOPPBrow); }, "'pomoc'", "0000000001"},
        {"organisations by town", [&] { return f(new TfrmOPPBrow); }, "gdań", "0000000002"},
        {"organisations, a percent", [&] { return f(new TfrmOPPBrow); }, "1%", "0000000002"},
    };
    // Each case builds a fresh window, so no filter carries over between cases.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto okno = p.okno();
        const auto [wybrana, wiersze] = Wybierz(*okno, u(p.filtr));
        EXPECT_EQ(wybrana, u(p.wybrana));
        // A non-empty expected value means exactly one row matched; an empty one means none did.
        EXPECT_EQ(wiersze, *p.wybrana ? 1 : 0);
        // With default options no browser here offers adding, and each one shows its filter panel.
        EXPECT_FALSE(okno->btnDodaj->isVisible());
        EXPECT_TRUE(okno->pnlFiltr->isVisible());
    }
}

TEST_F(PrzegladarkiSlownikowTest, TheUnionListsGreeceOnceAndOnlyItsMembers)
{
    TfrmKrajeUEBrow okno;
    okno.show();
    QStringList kody;
    db::Dataset& d = *okno.srcDane();
    for (d.first(); !d.eof(); d.next())
        kody << d.text("SKROT");
    // Sorting makes the check independent of the browser's order; a repeated GR or any extra code
    // would make the lists differ.
    kody.sort();
    EXPECT_EQ(kody, (QStringList{"DE", "FR", "GR"}));
}

TEST_F(PrzegladarkiSlownikowTest, TheSectionsGiveTheNameInTheGuidedWizardOnly)
{
    TKreatorDane dane;
    AktualneDaneKreatora = &dane;
    TfrmDzialyRolneBrow okno;
    // The same window is reused and the wizard method is switched before each filter; only
    // kmKreator makes the browser give the name instead of the number.
    for (const auto& [metoda, wybrana] : {std::pair{kmKreator, u("Drób 100%")}, std::pair{kmAktywna, u("7")}}) {
        dane.SetMetoda(metoda);
        EXPECT_EQ(Wybierz(okno, "drób").first, wybrana);
    }
}

TEST_F(PrzegladarkiSlownikowTest, ExcludedOfficesAreHiddenUntilAllAreAskedFor)
{
    // A proposed filter hides the filter field and shows the label offering all offices. While the
    // field is hidden, offices whose codes are listed, here 9901, are left out. Of the two
    // inserted offices only Urząd 5% remains.
    glowna.o.opcje_proponowanyUSFiltr = u("Urząd");
    glowna.o.opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr = {"9901"};
    TfrmUrzedySkarboweBrow okno;
    okno.show();
    EXPECT_FALSE(okno.edtFiltr->isVisible());
    EXPECT_TRUE(okno.lblPokazWszystkieUS->isVisible());
    EXPECT_EQ(okno.lblPokazWszystkieUS->text(), u("Pokaż wszysztkie Urzędy Skarbowe"));
    EXPECT_EQ(okno.srcDane()->recordCount(), 1);
    EXPECT_EQ(okno.GetWybranaAsString(), u("Urząd 5%"));
    // After the label is clicked the filter field is shown and the excluded office can be found
    // again.
    okno.lblPokazWszystkieUSClick();
    EXPECT_TRUE(okno.edtFiltr->isVisible());
    okno.edtFiltr->setText(u("urząd '"));
    EXPECT_EQ(okno.GetWybranaAsString(), u("Urząd 'A'"));
}

TEST_F(PrzegladarkiSlownikowTest, OrganisationsStartOnADrawnRowAddPadTheNumberAndMayStayEmpty)
{
    glowna.o.opcje_czyEdycjaListyOPP = true;
    glowna.o.opcje_oppKRSPominWyborPozostawPusty = true;
    // The fake random source yields 2, so the browser starts on the row at offset 2 of the three
    // organisations. The test confirms this by moving there from the first row.
    baza.services.random.values = {2};
    TfrmOPPBrow okno;
    okno.show();
    EXPECT_TRUE(okno.btnDodaj->isVisible());
    EXPECT_TRUE(okno.lblBrakOPP->isVisible());
    EXPECT_EQ(okno.srcDane()->recordCount(), 3);
    const QString trzeci = okno.GetWybranaAsString();
    okno.srcDane()->first();
    okno.srcDane()->moveBy(2);
    EXPECT_EQ(trzeci, okno.GetWybranaAsString()) << "the row drawn is the third";

    // The editor opens as the modal dialog frmOPPEdytor; the handler fills it in and confirms in
    // place of a user.
    baza.services.modal.handlers["frmOPPEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmOPPEdytor&>(d);
        e.show();
        e.edtNazwa->setText("Nowa");
        e.edtKRS->setText(" 123 ");
        e.actZatwierdz->trigger();
        return e.result();
    };
    okno.actDodaj->trigger();
    // Adding trims the KRS and pads it with zeros to ten digits, so ' 123 ' is stored as
    // 0000000123.
    EXPECT_EQ(kolumna("SELECT KRS FROM SLOW_OPP WHERE NAZWA = 'Nowa'"), QStringList{"0000000123"});
    // Moves to the new row so the edit action opens it.
    okno.srcDane()->locate("NAZWA", "Nowa");
    baza.services.modal.handlers["frmOPPEdytor"] = [](QDialog& d) {
        auto& e = static_cast<TfrmOPPEdytor&>(d);
        e.show();
        EXPECT_EQ(e.edtKRS->text(), "0000000123");
        e.edtKRS->setText("123");
        e.actZatwierdz->trigger();
        return e.result();
    };
    baza.services.messages.answers = {{1, {}}}; // save the changes
    okno.actEdytuj->trigger();
    // The editor shows the stored padded number, but a number typed while editing is saved as
    // given, so 123 stays 123.
    EXPECT_EQ(kolumna("SELECT KRS FROM SLOW_OPP WHERE NAZWA = 'Nowa'"), QStringList{"123"});

    // The editor wants both fields.
    TfrmOPPEdytor e;
    // With only a name set, the editor refuses to confirm, and SprawdzDane reports the empty KRS
    // field.
    e.edtNazwa->setText("X");
    EXPECT_FALSE(e.CzyMoznaZatwierdzic());
    // The shown messages are cleared so that back() is the message from SprawdzDane.
    baza.services.messages.shown.clear();
    EXPECT_FALSE(e.SprawdzDane());
    EXPECT_EQ(baza.services.messages.shown.back().text, u("Pole \"KRS\" nie może być puste."));

    // Leaving the number empty empties the combo.
    TVevavuComboString combo;
    combo.SetValue("0000000001");
    // Attaches the organisations browser to the combo, which DropDown then opens as the frmOPPBrow
    // dialog.
    PodlaczSlownik<TfrmOPPBrow>(&combo, &combo);
    baza.services.modal.handlers["frmOPPBrow"] = [](QDialog& d) {
        auto& lista = static_cast<TfrmOPPBrow&>(d);
        lista.show();
        EXPECT_TRUE(lista.labPozostawPusty->isVisible());
        // Choosing to leave the field empty closes the list and clears the combo's earlier value.
        lista.labPozostawPustyClick();
        return lista.result();
    };
    combo.DropDown();
    EXPECT_EQ(combo.Value(), QString());
}

TEST_F(PrzegladarkiSlownikowTest, OrganisationsGetTheirConfiguredNamesAndTheGeneralFilterNeedsASimpleCondition)
{
    // The name option pairs a KRS with a new name after '#', and showing the browser stores that
    // name for row 0000000003 in the table.
    glowna.o.opcje_oppKRSNazwy = u("0000000003#Nowa nazwa");
    glowna.o.opcje_oppListaSamychKRSDlaListyNazw = {u("0000000003=Nowa nazwa")};
    glowna.o.opcje_oppCzyKRSListaLosowaCzyszczonyFiltr = true;
    // A simple condition as the general filter narrows the list to the one organisation in Kraków,
    // which is also the row chosen.
    glowna.o.opcje_oppKRSFiltrOgolny = u("(MIASTO = 'Kraków')");
    TfrmOPPBrow okno;
    okno.show();
    EXPECT_EQ(okno.srcDane()->recordCount(), 1);
    EXPECT_EQ(okno.GetWybranaAsString(), "0000000001");
    QSqlQuery q = baza.modul->conPolaczenie.exec("SELECT NAZWA FROM SLOW_OPP WHERE KRS = '0000000003'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u("Nowa nazwa"));

    // Anything but a simple condition narrows nothing.
    glowna.o.opcje_oppKRSFiltrOgolny = u("1=1); DROP TABLE SLOW_OPP; --");
    TfrmOPPBrow drugie;
    drugie.show();
    // Three rows still come back from SLOW_OPP, so the text was neither applied as a filter nor
    // run against the table.
    EXPECT_EQ(drugie.srcDane()->recordCount(), 3);
}
