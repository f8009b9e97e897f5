// The wizard window: seeds by method, the Next action on the steps that open
// the forms, the declarations tab (caption, tree, last form), the cell
// editors with an amount cell's parts, and the document name of prints.

#include "wizard/frm_kreator.h"

#include "calc/rejestr_klas.h"
#include "data/okno_glowne.h"
#include "forms/modal_result.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_preview.h"
#include "forms/vxt_report.h"
#include "platform/text/date_text.h"
#include "platform/xml/document.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/drop_down.h"
#include "wizard/glowna_kreatora.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Fixture with one TfrmKreator per test, built after the calculation classes are registered, with
// the fake services, a temporary program folder and KrokiPoczatkowe alive for its whole lifetime.
class FrmKreatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        // This container outlives single tests, so it is cleared before each window is built.
        // OknoKreatoraListy is then pointed at the new window for code that reaches the window
        // that way.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno = std::make_unique<TfrmKreator>();
        OknoKreatoraListy = okno.get();
    }
    void TearDown() override { okno.reset(); }

    // An active-forms set with the given forms chosen.
    void aktywne(const QString& formy)
    {
        // Order used: choose the method, start the steps, set up the active forms, move to the
        // form choice, type the forms, Przepisz that step, then run the Next action.
        okno->SetMetoda(kmAktywna);
        okno->Kroki().Start();
        okno->InicjujAktywne();
        okno->Kroki().Next();
        okno->Kroki().CurrentFrame()->K<TSCMaskEdit>(QStringLiteral("kre_WyborDeklaracji_kom_tekst"))->SetText(formy);
        okno->Kroki().CurrentFrame()->Przepisz();
        okno->actDalejExecute();
    }
    TVXTReport* raport(int i) { return okno->Deklaracje().GetReport(i); }
    // Back on the steps tab, another choice of forms.
    void wybierz(const QString& formy)
    {
        // Leaves the form choice current and does not press Next, so callers run actDalejExecute
        // when they need the declarations tab again.
        okno->PokazZakladkeKreatora();
        TwzfmKreatorKrok* k = okno->Kroki().CurrentFrame();
        k->K<TSCMaskEdit>(QStringLiteral("kre_WyborDeklaracji_kom_tekst"))->SetText(formy);
        k->Przepisz();
    }

    FakeServices uslugi;
    TempProgramFolder folder;
    KrokiPoczatkowe seeds;
    // Declared last, so the window is destroyed before the services, folder and seeds; TearDown
    // resets it even earlier.
    std::unique_ptr<TfrmKreator> okno;
};

} // namespace

TEST_F(FrmKreatorTest, EachMethodSeedsItsSteps)
{
    // Step counts by method: one for kmPracodawca, two for kmAktywna straight after SetMetoda, and
    // one for kmKreator after Start, whose first step shows progress "5 %".
    okno->SetMetoda(kmPracodawca);
    EXPECT_EQ(okno->Kroki().Count(), 1);
    // Separate windows on the stack, so OknoKreatoraListy still points at okno.
    TfrmKreator aktywna;
    aktywna.SetMetoda(kmAktywna);
    EXPECT_EQ(aktywna.Kroki().Count(), 2);
    TfrmKreator kreator;
    kreator.SetMetoda(kmKreator);
    kreator.Kroki().Start();
    EXPECT_EQ(kreator.Kroki().Count(), 1);
    EXPECT_EQ(kreator.labKreatorPostep->text(), QStringLiteral("5 %"));
    EXPECT_EQ(kreator.Kroki().CurrentFrame()->lblNazwaKroku->text(), QStringLiteral("KREATOR - Wybór metody"));
    EXPECT_EQ(kreator.Kroki().CurrentFrame()->lblNazwaMetody->text(), QStringLiteral("Kreator deklaracji"));
    // The guided method is offered once its road goes past the opening step.
    KlasaKroku::Wyrejestruj(QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"));
    EXPECT_FALSE(CzyMetodaDostepna(kmKreator));
    RejestracjaKroku zrodla(QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"));
    EXPECT_TRUE(CzyMetodaDostepna(kmKreator));
}

TEST_F(FrmKreatorTest, NextOnTheFormChoiceNeedsAFormThenOpensTheDeclarationsTab)
{
    // With no forms typed, Next shows exactly one message and stays on
    // fmKreatorKrok_WyborDeklaracji with the declarations tab hidden.
    aktywne(QString());
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Proszę wybrać deklaracje."));
    EXPECT_FALSE(okno->CzyZakladkaDeklaracjiWidoczna());
    EXPECT_EQ(okno->Kroki().GetActiveFrameName(), QStringLiteral("fmKreatorKrok_WyborDeklaracji"));

    // Once PIT-37 is typed, the same Next opens the tab with the first report in the preview and
    // editable.
    okno->Kroki().CurrentFrame()->K<TSCMaskEdit>(QStringLiteral("kre_WyborDeklaracji_kom_tekst"))->SetText(QStringLiteral("PIT-37"));
    okno->Kroki().CurrentFrame()->Przepisz();
    okno->actDalejExecute();
    EXPECT_TRUE(okno->CzyZakladkaDeklaracjiWidoczna());
    EXPECT_TRUE(okno->CzyZakladkaDeklaracji());
    EXPECT_EQ(okno->vxtEdytor()->VXTReport(), raport(0));
    EXPECT_FALSE(okno->vxtEdytor()->ReadOnly());
}

TEST_F(FrmKreatorTest, AGuidedSetWithoutFormsKeepsItsStepsTab)
{
    okno->SetMetoda(kmKreator);
    okno->Kroki().Start();
    // Index 1 is the declarations tab, as the caption checks read it; a guided set without forms
    // stays on the steps tab.
    okno->PrzelaczZakladke(1);
    EXPECT_FALSE(okno->CzyZakladkaDeklaracji());
}

TEST_F(FrmKreatorTest, TabCaptionAndTreeNameEveryFormAndAttachment)
{
    // Expected for this choice: two PIT-37s at top level, "(Podatnik)" and "(Małżonek)", with ":M"
    // shown as "(M)" in the caption and the attachments under the first. The two PIT/O are
    // numbered (1) and (2), on either side of PIT/D at child index 1.
    aktywne(QStringLiteral("PIT-37 PIT/O PIT/D PIT/O:1 PIT-37:M"));
    EXPECT_EQ(okno->pcZawartosc->tabText(1), QStringLiteral("  Deklaracje: PIT-37  - PIT/O, PIT/D, PIT/O | PIT-37(M)  "));
    ASSERT_EQ(okno->tvAktywneDrzewko->topLevelItemCount(), 2);
    QTreeWidgetItem* pit37 = okno->tvAktywneDrzewko->topLevelItem(0);
    EXPECT_EQ(pit37->text(0), QStringLiteral("PIT-37 (Podatnik)"));
    EXPECT_EQ(pit37->child(0)->text(0), QStringLiteral("PIT/O - Podatnik (1)"));
    EXPECT_EQ(pit37->child(2)->text(0), QStringLiteral("PIT/O - Podatnik (2)"));
    EXPECT_EQ(okno->tvAktywneDrzewko->topLevelItem(1)->text(0), QStringLiteral("PIT-37 (Małżonek)"));
    EXPECT_EQ(raport(0)->ReportOptions().Description, QStringList{QStringLiteral("PIT-37 (Podatnik)")});
    // More than one form, so the print-all entry is visible.
    EXPECT_TRUE(okno->actWydrukWszystkie->isVisible());

    // With no forms, the caption drops back to plain "  Deklaracje  ".
    wybierz(QString());
    EXPECT_EQ(okno->pcZawartosc->tabText(1), QStringLiteral("  Deklaracje  "));
}

TEST_F(FrmKreatorTest, ReenteringTheTabShowsTheSameFormOrTheFirstWhenItWasRemoved)
{
    aktywne(QStringLiteral("PIT-37 PIT/O PIT-38"));
    // The shown form is kept across a visit to the steps tab; once PIT-38 is dropped from the
    // choice, the test expects the first report instead.
    okno->PokazWybranyRaport(raport(1));
    okno->PokazZakladkeKreatora();
    okno->actDalejExecute();
    EXPECT_EQ(okno->vxtEdytor()->VXTReport(), raport(1));
    wybierz(QStringLiteral("PIT-37 PIT/O"));
    okno->actDalejExecute();
    EXPECT_EQ(okno->vxtEdytor()->VXTReport(), raport(0));
    // One form: the whole-set entries are hidden.
    wybierz(QStringLiteral("PIT-37"));
    okno->actDalejExecute();
    EXPECT_TRUE(okno->actWydruk->isVisible());
    EXPECT_FALSE(okno->actWydrukWszystkie->isVisible());
}

TEST_F(FrmKreatorTest, DocumentNameStartsWithEmployerThenTaxpayerThenFormYearAndDate)
{
    // The name starts with pod_Nazwisko and pod_Imie1. With argument true, prac_nazwa set and the
    // surname cleared, prac_nazwa leads. The expected date has month and day without leading
    // zeros.
    aktywne(QStringLiteral("PIT-37"));
    TKreatorDaneNode& g = okno->Dane().Globalne();
    g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
    g.SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("JAN"));
    EXPECT_EQ(okno->NazwaDokumentu(false), QStringLiteral("KOWALSKI JAN - PIT-37 za rok 2025 - 2026-3-5"));
    g.SetWartoscAsString(QStringLiteral("prac_nazwa"), QStringLiteral("FIRMA SA"));
    g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QString());
    EXPECT_EQ(okno->NazwaDokumentu(true), QStringLiteral("FIRMA SA - PIT-37 za rok 2025 - 2026-3-5"));
}

TEST_F(FrmKreatorTest, EditorsOfDateIntegerTextAndDocumentKindCells)
{
    aktywne(QStringLiteral("PIT-37"));
    TVXTEditControl* kontrolka = nullptr;
    // A date cell gets edtDate, which starts at 2025-01-01 here; the chosen date is written back
    // by vxtEdytorSetCellValue and read back as a day count.
    TVXTCustomCell* data = raport(0)->GetCell(QStringLiteral("kom_pit37_data_ur_podatnik"));
    okno->vxtEdytorGetEditControl(data, kontrolka);
    ASSERT_NE(kontrolka, nullptr);
    EXPECT_EQ(kontrolka->widget(), okno->edtDate);
    EXPECT_EQ(okno->edtDate->date(), QDate(2025, 1, 1));
    okno->edtDate->setDate(QDate(1980, 5, 17));
    okno->vxtEdytorSetCellValue(data);
    EXPECT_EQ(dateFromDayCount(data->AsDate()), QDate(1980, 5, 17));

    TVXTCustomCell* nip = raport(0)->GetCell(QStringLiteral("kom_pit37_NIP_PESEL_podatnik"));
    okno->vxtEdytorGetEditControl(nip, kontrolka);
    EXPECT_EQ(kontrolka->widget(), okno->edtString);
    // Spaces around the text are removed when it is written to the cell.
    okno->edtString->setText(QStringLiteral("  85010112345 "));
    okno->vxtEdytorSetCellValue(nip);
    EXPECT_EQ(nip->AsString(), QStringLiteral("85010112345"));

    // Masks are chosen by cell name: 14 zeros for the regon cell, 11 for a pesel cell, and none
    // for kom_pit37_nazwisko_podatnik.
    EXPECT_EQ(TfrmKreator::MaskaKomorki(QStringLiteral("kom_nip7_regon")), QString(14, QLatin1Char('0')));
    EXPECT_EQ(TfrmKreator::MaskaKomorki(QStringLiteral("kom_pitO_pesel_dziecko3")), QString(11, QLatin1Char('0')));
    EXPECT_TRUE(TfrmKreator::MaskaKomorki(QStringLiteral("kom_pit37_nazwisko_podatnik")).isEmpty());
    // The text control is chosen by cell name as well, here picking each of three shared controls.
    EXPECT_EQ(okno->KontrolkaTekstu(QStringLiteral("kom_pit37_bank_waluta")), okno->ListaWalut);
    EXPECT_EQ(okno->KontrolkaTekstu(QStringLiteral("kom_pitO_kraj_darowizna8")), okno->ListaKrajow);
    EXPECT_EQ(okno->KontrolkaTekstu(QStringLiteral("kom_nip7_rodzaj_dok")), okno->ComboRodzajeDokumentow);

    wybierz(QStringLiteral("NIP-7"));
    TVXTCustomCell* dok = raport(0)->GetCell(QStringLiteral("kom_nip7_rodzaj_dok"));
    okno->vxtEdytorGetEditControl(dok, kontrolka);
    EXPECT_EQ(okno->ComboRodzajeDokumentow->currentIndex(), 0);
    // The combo starts at index 0; choosing "3 - paszport polski" stores only "3", the part before
    // " - ".
    okno->ComboRodzajeDokumentow->setCurrentText(QStringLiteral("3 - paszport polski"));
    okno->vxtEdytorSetCellValue(dok);
    EXPECT_EQ(dok->AsString(), QStringLiteral("3"));
}

// Parts are stored in CellValueExt as XML whose root children are named ELEM_ plus the row's
// position in the editor, and edtMoney shows their sum.
TEST_F(FrmKreatorTest, AmountCellKeepsItsPartsAsElementsByRowPosition)
{
    aktywne(QStringLiteral("PIT-37"));
    TVXTCustomCell* cell = raport(0)->GetCell(QStringLiteral("kom_pit37_zwolnione_praca"));
    EXPECT_EQ(TfrmKreator::MiejscaDziesietne(cell), 2);
    TVXTEditControl* kontrolka = nullptr;
    cell->SetAsFloat(150);
    okno->vxtEdytorGetEditControl(cell, kontrolka);
    ASSERT_EQ(kontrolka->widget(), okno->edtMoney);

    struct Przypadek {
        std::vector<std::pair<double, QString>> czesci;
        QStringList elementy;
        double suma;
    };
    // First case: 100 "a" is kept as ELEM_0 and the empty second row is dropped. Second: 0 with
    // description "x" is kept, so both rows stay. Third: the empty first row is dropped, yet the
    // 50 keeps its row position as ELEM_1.
    const Przypadek przypadki[] = {
        {{{100, QStringLiteral("a")}, {0, QString()}}, {QStringLiteral("ELEM_0")}, 100},
        {{{0, QStringLiteral("x")}, {50, QString()}}, {QStringLiteral("ELEM_0"), QStringLiteral("ELEM_1")}, 50},
        {{{0, QString()}, {50, QString()}}, {QStringLiteral("ELEM_1")}, 50},
    };
    for (const Przypadek& p : przypadki) {
        // Answers the dialog that DropDown opens: adds rows until there are enough, types each
        // value and description, then confirms. Capturing p by reference holds because DropDown
        // runs within this loop pass.
        uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
            auto& e = static_cast<TfrmDropDownFloat&>(d);
            while (e.Elementy().Count() < static_cast<int>(p.czesci.size()))
                e.btnDodajClick();
            for (size_t i = 0; i < p.czesci.size(); ++i) {
                e.Elementy().Items(static_cast<int>(i))->WpiszWartosc(p.czesci[i].first);
                e.Elementy().Items(static_cast<int>(i))->WpiszOpis(p.czesci[i].second);
            }
            e.btnZatwierdzClick();
            return d.result();
        };
        okno->edtMoney->DropDown();
        const xml::Document d = xml::Document::parse(cell->CellValueExt.join(QLatin1Char('\n')).toUtf8());
        QStringList nazwy;
        for (const xml::Element& e : d.root().children())
            nazwy << e.name();
        EXPECT_EQ(nazwy, p.elementy);
        EXPECT_DOUBLE_EQ(okno->edtMoney->Value(), p.suma);
    }

    // Opening again reads the parts back; cancelling leaves the amount.
    okno->vxtEdytorSetCellValue(cell);
    okno->vxtEdytorGetEditControl(cell, kontrolka);
    EXPECT_EQ(EdytorKwot()->Elementy().Count(), 1);
    EXPECT_DOUBLE_EQ(EdytorKwot()->Elementy().Items(0)->WartoscF(), 50);
    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        e.Elementy().Items(0)->WpiszWartosc(999);
        // An answer is queued for a message the cancel may show; the 999 typed in the dialog is
        // discarded and the amount stays 50.
        uslugi.messages.answers.push_back({1, {}});
        e.btnAnulujClick();
        return d.result();
    };
    okno->edtMoney->DropDown();
    EXPECT_DOUBLE_EQ(okno->edtMoney->Value(), 50);

    // A malformed parts text from a saved set is no parts.
    cell->CellValueExt = QStringList{QStringLiteral("<ELEMENTY><ELEM_0><WARTOSC>12")};
    cell->SetAsFloat(80);
    okno->vxtEdytorGetEditControl(cell, kontrolka);
    EXPECT_EQ(EdytorKwot()->Elementy().Count(), 0);
    EXPECT_DOUBLE_EQ(okno->edtMoney->Value(), 80);
    EXPECT_FALSE(okno->edtMoney->GetEditReadOnly());
}

TEST_F(FrmKreatorTest, OutlineOptionStoredOpensTheOutline)
{
    // WczytajOpcjeEdytora reads the stored options: "1" opens the outline and presses btnOutline,
    // and "80" becomes FZoom.
    okno->ZapiszUstawienie(QStringLiteral("frmKreator_OpcEdytorOutlineVisible"), QStringLiteral("1"));
    okno->ZapiszUstawienie(QStringLiteral("frmKreator_OpcEdytorZoom"), QStringLiteral("80"));
    okno->WczytajOpcjeEdytora();
    EXPECT_TRUE(okno->vxtEdytor()->OutlineVisible());
    EXPECT_TRUE(okno->btnOutline->property("Down").toBool());
    EXPECT_EQ(okno->FZoom, 80);
}

TEST_F(FrmKreatorTest, PayerMethodHidesTheTransferOnceAPageShows)
{
    // After a page change, kmPracodawca hides the transfer print action while kmAktywna keeps it
    // visible.
    okno->SetMetoda(kmPracodawca);
    okno->vxtEdytorPageChanged();
    EXPECT_FALSE(okno->actWydrukPrzelew->isVisible());
    TfrmKreator aktywna;
    aktywna.SetMetoda(kmAktywna);
    aktywna.vxtEdytorPageChanged();
    EXPECT_TRUE(aktywna.actWydrukPrzelew->isVisible());
}
