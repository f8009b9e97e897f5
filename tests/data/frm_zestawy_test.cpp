/*
 * Tests the declaration-set windows over the DEKLARACJA table. TfrmZestawyBrow lists and deletes
 * saved sets and picks one through WybierzZestaw; TfrmZestawyEdytor names a set and checks the
 * name against existing ones. Each test works on its own test::ModulBazy database with scripted
 * message answers; dodaj inserts a set row and zestawy counts rows. The saving test installs
 * EdytujZestaw as EdytorZestawu before calling SavedSetStore::installed()->editSet and clears it
 * when done.
 */
#include "data/baza_danych.h"
#include "data/frm_zestawy.h"
#include "data/kreator_dane.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/forms/grid_fixture.h"
#include "tests/forms/key_helpers.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class ZestawyTest : public ::testing::Test {
protected:
    // Only what these windows say counts.
    void SetUp() override { komunikaty.shown.clear(); }

    // Binds name, method and note as query parameters; ID_PODATNIK is 0 and DANE is empty.
    void dodaj(const QString& nazwa, int metoda, const QString& notatka)
    {
        baza.modul->conPolaczenie.exec(
            "INSERT INTO DEKLARACJA (ID_PODATNIK, NAZWA, METODA, NOTATKA, DANE) VALUES (0, ?, ?, ?, '')",
            {nazwa, metoda, notatka});
    }
    // Counts rows straight from the table, apart from any window's dataset.
    int zestawy()
    {
        QSqlQuery q = baza.modul->conPolaczenie.exec("SELECT COUNT(*) FROM DEKLARACJA");
        q.next();
        return q.value(0).toInt();
    }

    test::ModulBazy baza;
    // A reference into baza's services, so answers queued here reach the windows' questions.
    test::ScriptedMessages& komunikaty = baza.services.messages;
};

} // namespace

TEST_F(ZestawyTest, TheListShowsNewestFirstWithTheMethodAsText)
{
    // Inserted oldest first, so the later Nowak row must come out at index 0.
    dodaj("Kowalski PIT-37", 1, "");
    dodaj("Nowak PIT-11", 3, "");
    TfrmZestawyBrow okno;
    okno.show();
    EXPECT_EQ(okno.windowTitle(), u("Otwórz wybraną deklarację"));
    const db::Dataset* d = okno.srcDane();
    ASSERT_EQ(d->recordCount(), 2);
    EXPECT_EQ(d->valueAt(0, "NAZWA").toString(), "Nowak PIT-11");
    // Method 3 shows as its name, "Pity pracodawcy", the same text NazwyMetod gives for
    // kmPracodawca.
    EXPECT_EQ(okno.grdDane->Column(1)->DisplayText(0), "Pity pracodawcy");
    EXPECT_FALSE(okno.grdDane->Column(2)->Visible) << "ID is hidden";
    // Only browsing is offered: filter, add and edit are hidden, while delete stays.
    EXPECT_TRUE(okno.pnlFiltr->isHidden());
    EXPECT_TRUE(okno.btnDodaj->isHidden());
    EXPECT_TRUE(okno.btnEdytuj->isHidden());
    EXPECT_FALSE(okno.btnUsun->isHidden());
}

TEST_F(ZestawyTest, TheDescriptionShowsAfterAClickOnARowThatHasOne)
{
    dodaj("Z opisem", 1, u("Rozliczenie z żoną"));
    // A note of blanks counts as no note.
    dodaj("Bez opisu", 1, "  ");
    TfrmZestawyBrow okno;
    okno.show();
    EXPECT_TRUE(okno.pnlSzczegoly->isHidden());
    // Newest first puts "Bez opisu" at row 0 and "Z opisem" at row 1, with CellRect taking column
    // then row; clicking the row with a note shows it read-only.
    test::kliknijZ(okno.grdDane->viewport(), okno.grdDane->CellRect(0, 1).center());
    EXPECT_FALSE(okno.pnlSzczegoly->isHidden());
    EXPECT_EQ(okno.memOpis->toPlainText(), u("Rozliczenie z żoną"));
    EXPECT_TRUE(okno.memOpis->isReadOnly());
    test::nacisnij(okno.grdDane, Qt::Key_Up);
    EXPECT_FALSE(okno.pnlSzczegoly->isHidden()) << "moving by keys does not re-run the rule";
    test::kliknijZ(okno.grdDane->viewport(), okno.grdDane->CellRect(0, 0).center());
    EXPECT_TRUE(okno.pnlSzczegoly->isHidden());
}

TEST_F(ZestawyTest, DeletingTheOnlySetLeavesNothingToConfirm)
{
    dodaj("Jedyny", 1, "");
    TfrmZestawyBrow okno;
    okno.show();
    EXPECT_TRUE(okno.actWyborZatwierdz->isEnabled());
    // Answer 1 confirms the deletion.
    komunikaty.answers = {{1, {}}};
    okno.actUsun->trigger();
    EXPECT_EQ(komunikaty.shown.at(0).text, u("Czy na pewno usunąć zestaw deklaracji?"));
    EXPECT_EQ(zestawy(), 0);
    EXPECT_EQ(okno.srcDane()->recordCount(), 0);
    // With no row left, both picking and deleting are disabled.
    EXPECT_FALSE(okno.actWyborZatwierdz->isEnabled());
    EXPECT_FALSE(okno.actUsun->isEnabled());
}

TEST_F(ZestawyTest, ANameInUseInAnyLetterCaseAsksToReplace)
{
    // Stored in capitals with Polish letters, so the name check must fold case beyond ASCII.
    dodaj(u("ŁÓDŹ"), 1, "");
    const QString pytanie = u("Zestaw deklaracji o podanej nazwie już istnieje.\r\nZastąpić?");
    // Each case gives a name, the answers to the replace question, whether the question appears
    // and the check's result. Answer 1 accepts the name and 2 refuses it; spaces around the name
    // are ignored. A name with a quote and a semicolon is plain text that matches nothing.
    const struct {
        const char* nazwa;
        std::deque<MessageAnswer> odpowiedzi;
        bool pyta, przyjete;
    } przypadki[] = {
        {"łódź", {{1, {}}}, true, true},
        {"  Łódź ", {{2, {}}}, true, false},
        {"Łódź 2", {}, false, true},
        {"O'Brien; DROP TABLE DEKLARACJA", {}, false, true},
    };
    for (const auto& p : przypadki) {
        komunikaty.shown.clear();
        komunikaty.answers = p.odpowiedzi;
        TfrmZestawyEdytor okno;
        okno.edtNazwa->setText(u(p.nazwa));
        EXPECT_EQ(okno.SprawdzDane(), p.przyjete) << p.nazwa;
        ASSERT_EQ(komunikaty.shown.size(), p.pyta ? 1u : 0u) << p.nazwa;
        if (p.pyta) {
            EXPECT_EQ(komunikaty.shown[0].text, pytanie);
            EXPECT_EQ(komunikaty.shown[0].kind, 3);
        }
    }
    // SprawdzDane only checks: even accepted replacements leave the single stored row.
    EXPECT_EQ(zestawy(), 1);
}

TEST_F(ZestawyTest, ANameOfBlanksCannotBeConfirmed)
{
    TfrmZestawyEdytor okno;
    okno.show();
    EXPECT_EQ(okno.windowTitle(), u("Zapisz deklarację"));
    okno.edtNazwa->setText("   ");
    // A name of blanks disables both the action and the button, and any non-blank character
    // enables them.
    EXPECT_FALSE(okno.actZatwierdz->isEnabled());
    EXPECT_FALSE(okno.btnZatwierdz->isEnabled());
    okno.edtNazwa->setText(" a ");
    EXPECT_TRUE(okno.btnZatwierdz->isEnabled());
}

TEST_F(ZestawyTest, SavingASetNamesItInTheSetEditor)
{
    EdytorZestawu = EdytujZestaw;
    // The guard's destructor clears EdytorZestawu however the test ends, a failed ASSERT included,
    // so later tests do not inherit it.
    struct Reset {
        ~Reset() { EdytorZestawu = nullptr; }
    } reset;
    dodaj("Stary", 1, "");
    baza.services.modal.handlers["frmZestawyEdytor"] = [](QDialog& d) {
        auto& okno = static_cast<TfrmZestawyEdytor&>(d);
        okno.show();
        // editSet opens the editor with the name passed in.
        EXPECT_EQ(okno.edtNazwa->text(), "Propozycja");
        okno.edtNazwa->setText("stary");
        okno.edtOpis->setPlainText("Nowy opis");
        okno.actZatwierdz->trigger();
        return okno.result();
    };
    // Replace the set of that name, and save the changed name.
    komunikaty.answers = {{1, {}}, {1, {}}};
    // Two answers: replace the existing "Stary", then save the changes; editSet hands back the
    // changed name and description through its reference arguments.
    QString nazwa = "Propozycja", opis;
    ASSERT_TRUE(SavedSetStore::installed()->editSet(nazwa, opis));
    EXPECT_EQ(nazwa, "stary");
    EXPECT_EQ(opis, "Nowy opis");
    ASSERT_EQ(komunikaty.shown.size(), 2u);
    EXPECT_EQ(komunikaty.shown[1].text, u("Zapisać wprowadzone zmiany?"));

    // Answers in order: replace yes, save no, cancel yes. Refusing to save keeps the editor open,
    // and the cancelled edit makes editSet return false.
    komunikaty.answers = {{1, {}}, {2, {}}, {1, {}}};
    baza.services.modal.handlers["frmZestawyEdytor"] = [](QDialog& d) {
        auto& okno = static_cast<TfrmZestawyEdytor&>(d);
        okno.show();
        okno.edtNazwa->setText("STARY");
        okno.actZatwierdz->trigger(); // replace: Tak; save the changes: Nie
        EXPECT_TRUE(okno.isVisible());
        okno.actAnuluj->trigger();    // cancel the changes: Tak
        return okno.result();
    };
    EXPECT_FALSE(SavedSetStore::installed()->editSet(nazwa, opis));
}

TEST_F(ZestawyTest, TheOpenCommandsPickerLeavesTheConfirmedSetCurrent)
{
    dodaj("Kowalski", 1, "");
    dodaj("Nowak", 1, "");
    dodaj(u("Wiśniewska"), 3, "");
    // Double click on the middle row confirms it.
    baza.services.modal.handlers["frmZestawyBrow"] = [](QDialog& d) {
        auto& okno = static_cast<TfrmZestawyBrow&>(d);
        okno.show();
        EXPECT_EQ(okno.srcDane()->recordCount(), 3);
        test::kliknijZ(okno.grdDane->viewport(), okno.grdDane->CellRect(0, 1).center());
        // The double-click handler is called directly after the click moved to row 1, which with
        // newest first holds Nowak.
        okno.grdDaneDblClick();
        return okno.result();
    };
    ASSERT_TRUE(WybierzZestaw());
    // The confirmed set becomes DatabaseSetStore's current set.
    EXPECT_EQ(DatabaseSetStore().currentSet().nazwa, "Nowak");

    // Cancelling picks nothing, even after moving to a row.
    baza.services.modal.handlers["frmZestawyBrow"] = [](QDialog& d) {
        auto& okno = static_cast<TfrmZestawyBrow&>(d);
        okno.show();
        test::kliknijZ(okno.grdDane->viewport(), okno.grdDane->CellRect(0, 2).center());
        okno.actWyborAnuluj->trigger();
        return okno.result();
    };
    // Cancelling returns false even though the click moved to another row.
    EXPECT_FALSE(WybierzZestaw());
}
