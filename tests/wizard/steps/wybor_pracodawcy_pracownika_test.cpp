// The payer method's step on the wizard window with a temporary database:
// the payer form's report, the questions each form asks, the ORD-ZU that a
// correction's justification adds, and the employer and employee picked in
// the program's own registers.

#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/wz_browser.h"
#include "forms/vevavu_sc_panel.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/kreator_lista.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Object name of the payer step; k() prefixes it to any control name that starts with an
// underscore.
const QString P = QStringLiteral("fmKreatorKrok_WyborPracodawcyPracownika");

// The fixture backs the wizard window with a database file in the fixture's folder and points the
// global dmBazaDanych at it for the step code.
class KrokPracodawcyTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        // A new database object is made on each SetUp. The loops below call TearDown and SetUp by
        // hand, so each pass replaces the previous object.
        baza = std::make_unique<TdmBazaDanych>(folder.file(QStringLiteral("Dane.db")));
        baza->DataModuleCreate();
        // The global is set only after DataModuleCreate, so the step code only ever reaches a
        // created module through it.
        dmBazaDanych = baza.get();
    }
    void TearDown() override
    {
        OknoKrokowTest::TearDown();
        // Only the global pointer is cleared here; baza lives until the next SetUp replaces it or
        // the fixture is destroyed.
        dmBazaDanych = nullptr;
    }
    TKreatorDaneNode& g() { return okno->Dane().Globalne(); }

    // A new payer set of that form, as the main window makes it.
    TwzfmKreatorKrok* krok(const char* forma)
    {
        // The form is written to pit_pracodawcy before the method is chosen and the set started.
        // InicjujAktywne then makes the form's report, and the payer step is expected to be the
        // active frame at index 0.
        g().SetWartoscAsString(QStringLiteral("pit_pracodawcy"), QString::fromLatin1(forma));
        okno->SetMetoda(kmPracodawca);
        okno->show();
        okno->Kroki().Start();
        okno->InicjujAktywne();
        EXPECT_EQ(okno->Kroki().GetActiveFrameName(), P);
        return okno->Kroki().GetFrame(0);
    }
    template <class T>
    T* k(TwzfmKreatorKrok* s, const QString& reszta)
    {
        // For example, _kom_pit11_zlozenie becomes
        // fmKreatorKrok_WyborPracodawcyPracownika_kom_pit11_zlozenie. Names without the
        // underscore, such as btnListaPodatnik, are used whole.
        return s->K<T>(reszta.startsWith(QLatin1Char('_')) ? P + reszta : reszta);
    }
    // isHidden reads the panel's own hidden flag, so the answer does not depend on whether the
    // window or a parent widget is shown.
    bool widoczny(TwzfmKreatorKrok* s, const char* panel) { return !k<QWidget>(s, QLatin1String(panel))->isHidden(); }
    int ordzu(TDeklaracja forma)
    {
        TDeklaracjeLista& lista = okno->Deklaracje();
        // Counts the ORD-ZU attachments on the taxpayer's report of that form.
        return lista.GetAnnexesCount(lista.IndexOf(forma, tpPodatnik), dORDZU, tpPodatnik);
    }

    int adres()
    {
        // Appends one address row and returns its new ID, so each employer and employee row gets
        // an address of its own.
        db::Dataset& a = baza->tblAdresy;
        a.open();
        a.append();
        a.setValue(QStringLiteral("KRAJ"), QStringLiteral("POLSKA"));
        a.setValue(QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Radom"));
        a.post();
        return a.asInt(QStringLiteral("ID"));
    }
    int pracodawca(const QString& nazwa)
    {
        const int idAdresu = adres();
        db::Dataset& t = baza->tblPracodawcy;
        t.open();
        t.append();
        // This NIP is what the test later expects in prac_PESEL_NIP once the employer is picked.
        t.setValue(QStringLiteral("PESEL_NIP"), QStringLiteral("5260001246"));
        t.setValue(QStringLiteral("CZY_OS_FIZ"), 0);
        t.setValue(QStringLiteral("NAZWA"), nazwa);
        t.setValue(QStringLiteral("ID_ADRES"), idAdresu);
        t.post();
        return t.asInt(QStringLiteral("ID"));
    }
    int pracownik(const QString& nazwisko)
    {
        const int idAdresu = adres();
        db::Dataset& t = baza->tblPodatnicy;
        t.open();
        t.append();
        t.setValue(QStringLiteral("NAZWISKO"), nazwisko);
        t.setValue(QStringLiteral("IMIE1"), QStringLiteral("Anna"));
        t.setValue(QStringLiteral("PESEL"), QStringLiteral("80051412345"));
        t.setValue(QStringLiteral("ID_ADRES"), idAdresu);
        t.post();
        return t.asInt(QStringLiteral("ID"));
    }
    // The register chooses the row of that ID and confirms it.
    void wybierzWRejestrze(const char* okno, int id)
    {
        // The handler is keyed by the register dialog's object name. When the step runs that
        // dialog, the handler moves to the row with the given ID (failing the test if it is
        // missing), runs the confirm action and returns the dialog's result.
        uslugi.modal.handlers[QLatin1String(okno)] = [id](QDialog& d) {
            auto& rejestr = dynamic_cast<TwzBrowser&>(d);
            EXPECT_TRUE(rejestr.srcDane()->locate(QStringLiteral("ID"), id));
            rejestr.actWyborZatwierdzExecute();
            return d.result();
        };
    }

    std::unique_ptr<TdmBazaDanych> baza;
};

} // namespace

TEST_F(KrokPracodawcyTest, EachPayerFormGetsItsReportAndAsksItsOwnQuestions)
{
    // Each case is one payer form, with the panels and questions it is expected to show.
    struct Przypadek {
        const char* forma;
        TDeklaracja deklaracja;
        bool pracownik;  // the employee's panel
        bool unikanie;   // the anti-avoidance box, for a correction
        bool powiazani;  // the related-parties question
    };
    const Przypadek przypadki[] = {
        {"PIT-11", dPIT11, true, false, false},  {"PIT-4R", dPIT4R, false, true, false},
        {"PIT-8AR", dPIT8AR, false, true, false}, {"IFT-1", dIFT1, true, false, true},
        {"IFT-1R", dIFT1R, true, false, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.forma);
        // Each form gets a fresh window and database. The first TearDown undoes gtest's own SetUp,
        // and gtest runs the TearDown for the last pass.
        TearDown();
        SetUp();
        TwzfmKreatorKrok* s = krok(p.forma);
        EXPECT_EQ(s->Nazwa(), QStringLiteral("Wybór pracodawcy i pracownika"));
        ASSERT_EQ(okno->Deklaracje().Count(), 1);
        EXPECT_GE(okno->Deklaracje().IndexOf(p.deklaracja, tpPodatnik), 0);
        EXPECT_TRUE(okno->CzyZakladkaDeklaracjiWidoczna());
        // A new payer set starts as a first filing, with the related-parties answer on option 2.
        EXPECT_TRUE(k<TSCRadioButton>(s, QStringLiteral("_kom_pit11_zlozenie"))->Checked());
        EXPECT_TRUE(k<TSCRadioButton>(s, QStringLiteral("_kom_ift_powiazany_2"))->Checked());
        EXPECT_EQ(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_dane_pracownika"), p.pracownik);
        EXPECT_EQ(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_podatnikPlatnikPowiazani"), p.powiazani);
        // The ORD-ZU question and the anti-avoidance box stay hidden until a correction is chosen.
        EXPECT_FALSE(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_czy_ORD_ZU"));
        EXPECT_FALSE(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_korekta_1"));
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_cel_zlozenia")), QStringLiteral("zlozenie"));

        k<TSCRadioButton>(s, QStringLiteral("_kom_pit11_korekta"))->click();
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_cel_zlozenia")), QStringLiteral("korekta"));
        EXPECT_TRUE(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_czy_ORD_ZU"));
        EXPECT_EQ(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_korekta_1"), p.unikanie);
        // The justification is wanted: one ORD-ZU, however often asked.
        k<TSCCheckbox>(s, QStringLiteral("_ster_czy_ORD_ZU"))->click();
        // Choosing the correction again after the tick must not add a second ORD-ZU.
        k<TSCRadioButton>(s, QStringLiteral("_kom_pit11_korekta"))->click();
        EXPECT_EQ(ordzu(p.deklaracja), 1);
        k<TSCCheckbox>(s, QStringLiteral("_ster_czy_ORD_ZU"))->click();
        EXPECT_EQ(ordzu(p.deklaracja), 0);

        if (p.powiazani) {
            // Only the IFT forms ask the related-parties question; option 1 sets the global flag.
            k<TSCRadioButton>(s, QStringLiteral("_kom_ift_powiazany_1"))->click();
            EXPECT_TRUE(g().GetWartoscAsBoolean(QStringLiteral("prac_powiazanie_platnik_podatnik")));
        }
    }
}

TEST_F(KrokPracodawcyTest, AntiAvoidanceCorrectionLocksTheJustificationAndFirstFilingDropsIt)
{
    TwzfmKreatorKrok* s = krok("PIT-4R");
    auto* korekta = k<TSCRadioButton>(s, QStringLiteral("_kom_pit11_korekta"));
    auto* unikanie = k<TSCCheckbox>(s, QStringLiteral("_kom_korekta_1"));
    auto* zalacznik = k<TSCCheckbox>(s, QStringLiteral("_ster_czy_ORD_ZU"));
    // The correction comes first, so the anti-avoidance box is there to tick.
    korekta->click();
    unikanie->click();
    EXPECT_TRUE(g().GetWartoscAsBoolean(QStringLiteral("prac_rodzaj_korekta_postepowanie")));
    // The anti-avoidance correction ticks the ORD-ZU box and disables it.
    EXPECT_TRUE(zalacznik->Checked());
    EXPECT_FALSE(zalacznik->isEnabled());
    zalacznik->click(); // cannot be cleared
    EXPECT_TRUE(zalacznik->Checked());
    EXPECT_EQ(ordzu(dPIT4R), 1);
    // Out of the proceedings the box is free again and keeps its tick.
    unikanie->click();
    EXPECT_FALSE(g().GetWartoscAsBoolean(QStringLiteral("prac_rodzaj_korekta_postepowanie")));
    EXPECT_TRUE(zalacznik->isEnabled());
    EXPECT_EQ(ordzu(dPIT4R), 1);

    // Going back to a first filing hides the question and removes the attachment that was still
    // ticked.
    k<TSCRadioButton>(s, QStringLiteral("_kom_pit11_zlozenie"))->click();
    EXPECT_FALSE(widoczny(s, "fmKreatorKrok_WyborPracodawcyPracownika_pan_czy_ORD_ZU"));
    EXPECT_EQ(ordzu(dPIT4R), 0);
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_cel_zlozenia")), QStringLiteral("zlozenie"));
}

TEST_F(KrokPracodawcyTest, EmployerAndEmployeeArePickedInTheRegistersAndBothAreNeededForPit11)
{
    for (const char* forma : {"PIT-11", "PIT-4R"}) {
        SCOPED_TRACE(forma);
        TearDown();
        SetUp();
        // Recorded messages and modal runs are cleared on each pass, so the checks below refer to
        // this form alone.
        uslugi.messages.shown.clear();
        uslugi.modal.ran.clear();
        // Only PIT-11 needs an employee. For PIT-4R the step is correct once the employer is
        // picked, and the rest of the pass is skipped.
        const bool zPracownikiem = QLatin1String(forma) == QLatin1String("PIT-11");
        TwzfmKreatorKrok* s = krok(forma);
        // On this step the employee is picked with the button named btnListaMalzonek.
        auto* przyciskPracownika = k<TVevavuSCPanel>(s, QStringLiteral("btnListaMalzonek"));
        // Nothing is picked yet, so the step is not correct for either form.
        EXPECT_FALSE(s->IsCorrect());

        // The employee first: a message, no register.
        przyciskPracownika->OnClick();
        // Exactly one message and no register opened: picking an employee before an employer is
        // refused.
        ASSERT_EQ(uslugi.messages.shown.size(), 1u);
        EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Najpierw wybierz pracodawcę, klikając powyżej\r\nw "
                                                                 "danych pracodawcy przycisk LISTA PRACODAWCÓW"));
        EXPECT_TRUE(uslugi.modal.ran.empty());

        // The handler is set before the click, so the employer register confirms the newly added
        // row.
        wybierzWRejestrze("frmPracodawcyBrow", pracodawca(QStringLiteral("ABC sp. z o.o.")));
        k<TVevavuSCPanel>(s, QStringLiteral("btnListaPodatnik"))->OnClick();
        EXPECT_EQ(k<TSCLabel>(s, QStringLiteral("lblNazwaPracodawcy"))->text(), QStringLiteral("ABC sp. z o.o."));
        EXPECT_TRUE(k<TSCLabel>(s, QStringLiteral("lblWybranyPracodawca"))->isVisible());
        EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("prac_PESEL_NIP")), QStringLiteral("5260001246"));
        // The step is correct at this point only for the form without an employee.
        EXPECT_EQ(s->IsCorrect(), !zPracownikiem);
        if (!zPracownikiem)
            continue;

        // The employee label stays hidden until an employee is picked.
        EXPECT_FALSE(k<TSCLabel>(s, QStringLiteral("lblWybranyPracownik"))->isVisible());
        wybierzWRejestrze("frmPodatnicyBrow", pracownik(QStringLiteral("Nowak")));
        przyciskPracownika->OnClick();
        EXPECT_EQ(k<TSCLabel>(s, QStringLiteral("lblNazwaPracownika"))->text(), QStringLiteral("Anna Nowak"));
        EXPECT_TRUE(k<TSCLabel>(s, QStringLiteral("lblWybranyPracownik"))->isVisible());
        EXPECT_TRUE(s->IsCorrect());
        // Both registers ran, employer first, and the refused click opened none.
        EXPECT_EQ(uslugi.modal.ran, (std::vector<QString>{QStringLiteral("frmPracodawcyBrow"),
                                                          QStringLiteral("frmPodatnicyBrow")}));
    }
}
