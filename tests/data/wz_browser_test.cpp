/*
 * Tests the list window TwzBrowser and the record editor TwzEdytor on a temporary SQLite table
 * OSOBY with five rows. The rows are chosen to hold a quote, a percent sign, an underscore and
 * Polish letters. Przegladarka sets itself up through the UstawBrowser override, which FormCreate
 * runs from the constructor: there it binds the dataset, optionally installs an editor factory and
 * applies the allowed actions. The tests then drive the window through its actions, key presses,
 * double clicks and combo messages. Messages are answered by the queue in FakeServices, and the
 * tests read the dataset to see the outcome.
 */
#include "data/wz_browser.h"
#include "forms/vevavu_combo.h"
#include "platform/db/sql_connection.h"
#include "tests/forms/key_helpers.h"
#include "tests/support/fake_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A record editor with the usual kinds of control.
class EdytorOsoby : public TwzEdytor {
public:
    // Controls are created in the order name, city, check box, selection combo, text combo;
    // PobierzStan follows this creation order rather than the panel layout.
    explicit EdytorOsoby(QWidget* owner = nullptr) : TwzEdytor(owner)
    {
        setObjectName("frmEdytor");
        // The name is made first but sits in the second panel.
        auto* gorny = new QWidget(pnlZawartosc);
        auto* dolny = new QWidget(pnlZawartosc);
        edtNazwa = new QLineEdit(dolny);
        edtMiasto = new QLineEdit(gorny);
        cbAktywny = new QCheckBox(gorny);
        cmbRodzaj = new QComboBox(gorny);
        cmbRodzaj->addItems({"osoba", "firma"});
        cmbKod = new TVevavuComboString(gorny);
    }

    bool CzyMoznaZatwierdzic() override { return true; }
    // Counts every validation and returns dobre, so a test can make validation fail and check that
    // it runs once per confirmation.
    bool SprawdzDane() override
    {
        ++sprawdzenia;
        return dobre;
    }

    QLineEdit* edtNazwa;
    QLineEdit* edtMiasto;
    QCheckBox* cbAktywny;
    QComboBox* cmbRodzaj;
    TVevavuComboString* cmbKod;
    bool dobre = true;
    int sprawdzenia = 0;
};

class Przegladarka : public TwzBrowser {
public:
    Przegladarka(QWidget* owner, db::Dataset* zbior, TwzBrowserAkcje akcje, bool zEdytorem)
        : TwzBrowser(owner), zbior_(zbior), akcje_(akcje), zEdytorem_(zEdytorem)
    {
        setObjectName("frmPrzegladarka");
        // FormCreate runs inside this constructor body, after the three members are set, so the
        // call to UstawBrowser reaches this class's override with them ready.
        FormCreate();
    }

    void UstawBrowser() override
    {
        UstawZbiorDanych(zbior_);
        // Without the editor factory, adding stays disabled even when it is allowed.
        if (zEdytorem_)
            FEdytor = [](QWidget* owner) { return new EdytorOsoby(owner); };
        SetDozwoloneAkcje(akcje_);
    }
    // The typed filter is matched against both the name and the city.
    void Filtruj(const QString& tresc) override { FiltrujKolumny(tresc, {"NAZWA", "MIASTO"}); }
    // Counts requests instead of opening an editor, so a test can see which path a double click
    // took.
    void Edytuj() override { ++edycje; }
    // Both selections read the current row of the dataset, which is what a drop-down hands back to
    // its combo.
    QString GetWybranaAsString() override { return srcDane()->text("NAZWA"); }
    int GetWybranaAsInteger() override { return srcDane()->asInt("ID"); }

    int edycje = 0;

private:
    db::Dataset* zbior_;
    TwzBrowserAkcje akcje_;
    bool zEdytorem_;
};

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database file lives in the temporary directory, so each test starts from the same
        // five rows.
        polaczenie.open(dir.filePath("t.db"));
        polaczenie.exec("CREATE TABLE OSOBY (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAZWA TEXT, MIASTO TEXT)");
        const char* wiersze[][2] = {{"O'Brien", "Kraków"}, {"50% zniżki", "Łódź"}, {"a_b", "Gdańsk"},
                                    {"ab", "Opole"},       {"Żółw", "Łomża"}};
        for (const auto& w : wiersze)
            polaczenie.exec("INSERT INTO OSOBY (NAZWA, MIASTO) VALUES (?, ?)", {u(w[0]), u(w[1])});
    }

    // Returns the names of the rows the dataset currently holds, in order, so it reflects any
    // active filter.
    QStringList nazwy()
    {
        QStringList wynik;
        for (int i = 0; i < zbior.recordCount(); ++i)
            wynik << zbior.valueAt(i, "NAZWA").toString();
        return wynik;
    }

    test::FakeServices services;
    QTemporaryDir dir;
    db::SqlConnection polaczenie;
    // Declared after the connection, so the dataset is built after it and destroyed before it.
    db::Dataset zbior{polaczenie, "OSOBY"};
};

} // namespace

TEST_F(BrowserTest, AnEmptyListAllowsOnlyAddingAndOnlyWithAnEditor)
{
    polaczenie.exec("DELETE FROM OSOBY");
    // The dataset is closed after each window so the next window sets it up again from a closed
    // state.
    for (const bool zEdytorem : {true, false}) {
        Przegladarka okno(nullptr, &zbior, {baDodawanie, baEdycja, baUsuwanie}, zEdytorem);
        okno.show();
        EXPECT_EQ(okno.actDodaj->isEnabled(), zEdytorem);
        EXPECT_FALSE(okno.actEdytuj->isEnabled());
        EXPECT_FALSE(okno.actUsun->isEnabled());
        EXPECT_FALSE(okno.actWyborZatwierdz->isEnabled());
        EXPECT_FALSE(okno.btnZatwierdz->isEnabled()) << "the button follows its action";
        zbior.close();
    }
    // A row makes the rest available.
    Przegladarka okno(nullptr, &zbior, {baDodawanie, baEdycja, baUsuwanie}, true);
    okno.show();
    // Posting a row while the window is open enables edit, delete and confirm at once, without
    // reopening the window.
    zbior.append();
    zbior.setValue("NAZWA", "Nowy");
    zbior.post();
    EXPECT_TRUE(okno.actEdytuj->isEnabled());
    EXPECT_TRUE(okno.actUsun->isEnabled());
    EXPECT_TRUE(okno.actWyborZatwierdz->isEnabled());
}

TEST_F(BrowserTest, AllowedActionsShowTheirButtonsAndTheFilterLine)
{
    // isHidden checks that a panel was explicitly hidden, which holds even before the window is
    // shown.
    Przegladarka tylkoFiltr(nullptr, &zbior, {baFiltrowanie}, true);
    EXPECT_FALSE(tylkoFiltr.pnlFiltr->isHidden());
    EXPECT_TRUE(tylkoFiltr.pnlAkcje->isHidden());

    Przegladarka bezFiltra(nullptr, &zbior, {baUsuwanie}, true);
    EXPECT_TRUE(bezFiltra.pnlFiltr->isHidden());
    EXPECT_FALSE(bezFiltra.pnlAkcje->isHidden());
    EXPECT_TRUE(bezFiltra.btnDodaj->isHidden());
    EXPECT_TRUE(bezFiltra.btnEdytuj->isHidden());
    EXPECT_FALSE(bezFiltra.btnUsun->isHidden());
}

TEST_F(BrowserTest, TypedFilterTextMatchesLiterallyInAnyCase)
{
    Przegladarka okno(nullptr, &zbior, {baFiltrowanie}, false);
    okno.show();
    const struct {
        const char* tekst;
        QStringList nazwy;
    } przypadki[] = {
        {"'", {"O'Brien"}},
        {"%", {u("50% zniżki")}},
        {"_", {"a_b"}},
        {"ŁÓD", {u("50% zniżki")}},          // the town, Polish capitals
        {"  żół  ", {u("Żółw")}},             // trimmed, Polish lower case
        {"", {"O'Brien", u("50% zniżki"), "a_b", "ab", u("Żółw")}},
    };
    for (const auto& p : przypadki) {
        okno.edtFiltr->setText(u(p.tekst));
        EXPECT_EQ(nazwy(), p.nazwy) << p.tekst;
    }
}

TEST_F(BrowserTest, UpAndDownInTheFilterLineMoveThroughTheRows)
{
    Przegladarka okno(nullptr, &zbior, {baFiltrowanie}, false);
    okno.show();
    // Two Down presses lead to record 3, so the dataset starts on record 1 and each press moves
    // one row.
    test::nacisnij(okno.edtFiltr, Qt::Key_Down);
    test::nacisnij(okno.edtFiltr, Qt::Key_Down);
    EXPECT_EQ(zbior.recNo(), 3);
    test::nacisnij(okno.edtFiltr, Qt::Key_Up);
    EXPECT_EQ(zbior.recNo(), 2);
    EXPECT_EQ(okno.edtFiltr->text(), "") << "the keys do not reach the edit";
}

TEST_F(BrowserTest, ADoubleClickConfirmsAPickerOrOpensTheEditor)
{
    Przegladarka picker(nullptr, &zbior, {baEdycja}, true);
    picker.show();
    // With the picker buttons visible, a double click confirms the current first row with mrOk and
    // does not edit it.
    Q_EMIT picker.grdDane->DblClick();
    EXPECT_TRUE(picker.BrowserIsOK());
    EXPECT_EQ(picker.result(), mrOk);
    EXPECT_EQ(picker.edycje, 0);
    EXPECT_EQ(picker.GetWybranaAsString(), "O'Brien");

    zbior.close();
    Przegladarka lista(nullptr, &zbior, {baEdycja}, true);
    // Hiding the picker buttons turns the window into a plain list, where a double click edits
    // instead.
    lista.pnlPrzyciskiWybor->hide();
    lista.show();
    Q_EMIT lista.grdDane->DblClick();
    EXPECT_EQ(lista.edycje, 1);
    EXPECT_FALSE(lista.BrowserIsOK());
}

TEST_F(BrowserTest, DeletingAsksFirst)
{
    Przegladarka okno(nullptr, &zbior, {baUsuwanie}, false);
    okno.show();
    // The answers are taken in order: 2 (Nie) for the first question, then 1 (Tak) for the second.
    services.messages.answers = {{2, {}}, {1, {}}};
    okno.actUsun->trigger();
    EXPECT_EQ(zbior.recordCount(), 5) << "Nie keeps the row";
    okno.actUsun->trigger();
    EXPECT_EQ(zbior.recordCount(), 4);
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[0].text, u("Czy na pewno usunąć zestaw deklaracji?"));
    EXPECT_EQ(services.messages.shown[0].kind, 2);
}

TEST_F(BrowserTest, AsADropDownTheListTakesTheComboTextAndGivesBackTheChoice)
{
    TVevavuComboString tekst;
    tekst.SetValue("b");
    // The arguments after the caption are passed on to the Przegladarka constructor.
    auto* okno = TwzForma::CreateForCombo<Przegladarka>(nullptr, &tekst, "Osoby", &zbior,
                                                        TwzBrowserAkcje{baFiltrowanie}, false);
    std::unique_ptr<Przegladarka> wlasciciel(okno);
    tekst.AssignDropDownControl(okno);
    okno->show();
    ComboMessage otwarcie(ComboMessage::DropDown, 0);
    QApplication::sendEvent(okno, &otwarcie);
    // Opening the drop-down copies the combo text into the filter and places the cursor after it.
    // "b" then matches "O'Brien" regardless of case.
    EXPECT_EQ(okno->edtFiltr->text(), "b");
    EXPECT_EQ(okno->edtFiltr->cursorPosition(), 1);
    EXPECT_EQ(nazwy(), (QStringList{"O'Brien", "a_b", "ab"}));
    zbior.last();

    // A WParam of 1 accepts the choice: the current row's name goes into the text combo and the
    // filter is cleared.
    ComboMessage zamkniecie(ComboMessage::CloseUp, 1);
    QApplication::sendEvent(okno, &zamkniecie);
    EXPECT_EQ(tekst.Value(), "ab");
    EXPECT_FALSE(zbior.filtered()) << "the list shows every row again";

    TVevavuComboInteger liczba;
    // Attaching an integer combo makes the same window hand back the row's ID instead, so the
    // first row gives 1.
    okno->SetVevavuCombo(&liczba);
    zbior.first();
    QApplication::sendEvent(okno, &zamkniecie);
    EXPECT_EQ(liczba.Value(), 1);
    // A WParam of 0 cancels the choice.
    ComboMessage anulowanie(ComboMessage::CloseUp, 0);
    zbior.last();
    QApplication::sendEvent(okno, &anulowanie);
    EXPECT_EQ(liczba.Value(), 1) << "a cancelled drop-down changes nothing";
}

TEST(EditorSnapshot, TextsOfEditsCombosAndTextCombosInTheOrderMade)
{
    EdytorOsoby okno;
    okno.edtNazwa->setText("N");
    okno.edtMiasto->setText("M");
    okno.cmbRodzaj->setCurrentIndex(1);
    okno.cmbKod->SetValue("K");
    okno.cbAktywny->setChecked(true);
    // The check box adds nothing to the state text, while the combos add their current text.
    EXPECT_EQ(okno.PobierzStan(), "NMfirmaK");
}

TEST(EditorQuestions, ConfirmAndCancelAskOnlyAfterTextChanges)
{
    test::FakeServices services;
    const struct {
        const char* opis;
        bool zmiana, czyNowy, dobre;
        std::deque<MessageAnswer> odpowiedzi;
        const char* pytanie; // empty: none asked
        bool zamkniete, ok;
    } zatwierdzenia[] = {
        {"unchanged", false, false, true, {}, "", true, true},
        {"changed, Tak", true, false, true, {{1, {}}}, "Zapisać wprowadzone zmiany?", true, true},
        {"changed, Nie", true, false, true, {{2, {}}}, "Zapisać wprowadzone zmiany?", false, false},
        {"new record", true, true, true, {}, "", true, true},
        {"invalid data", true, false, false, {}, "", false, false},
    };
    // Validation runs exactly once in every case, even for an unchanged record. A new record is
    // never asked about, and invalid data closes nothing and asks nothing.
    for (const auto& p : zatwierdzenia) {
        services.messages.shown.clear();
        services.messages.answers = p.odpowiedzi;
        EdytorOsoby okno;
        okno.czyNowy = p.czyNowy;
        okno.dobre = p.dobre;
        okno.show();
        if (p.zmiana)
            okno.edtNazwa->setText("Nowak");
        okno.actZatwierdz->trigger();
        EXPECT_EQ(okno.isVisible(), !p.zamkniete) << p.opis;
        EXPECT_EQ(okno.EdytorIsOK(), p.ok) << p.opis;
        EXPECT_EQ(okno.sprawdzenia, 1) << p.opis;
        // An empty question text means no message is expected.
        if (*p.pytanie) {
            ASSERT_EQ(services.messages.shown.size(), 1u) << p.opis;
            EXPECT_EQ(services.messages.shown[0].text, u(p.pytanie));
            EXPECT_EQ(services.messages.shown[0].kind, 2);
        } else {
            EXPECT_TRUE(services.messages.shown.empty()) << p.opis;
        }
    }

    // A check box alone is no change; typed text is, and Nie keeps it.
    services.messages.shown.clear();
    EdytorOsoby okno;
    okno.show();
    // A check box change alone is not a change, so cancelling closes with mrCancel and asks
    // nothing.
    okno.cbAktywny->setChecked(true);
    okno.actAnuluj->trigger();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.result(), mrCancel);

    EdytorOsoby drugie;
    drugie.show();
    drugie.edtMiasto->setText("Opole");
    // Answering Nie to the cancel question keeps the window open with the typed text intact.
    services.messages.answers = {{2, {}}};
    drugie.actAnuluj->trigger();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, u("Anulować wprowadzone zmiany?"));
    EXPECT_TRUE(drugie.isVisible());
    EXPECT_EQ(drugie.edtMiasto->text(), "Opole");
    services.messages.answers = {{1, {}}};
    drugie.actAnuluj->trigger();
    EXPECT_FALSE(drugie.isVisible());
    EXPECT_FALSE(drugie.EdytorIsOK());
}
