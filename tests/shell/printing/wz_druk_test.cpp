/*
 * Tests for the print dialog TwzDruk, its declaration variant TfrmDrukDeklaracja and the two-sided
 * window TfrmDrukDuplex. Each test builds reports with raportStron, adds them to a dialog, sets
 * options and triggers actDruk or actPodglad. It then checks what the fake printer in
 * SrodowiskoDruku recorded: each job's page texts, margins and sizes, and each print dialog's
 * page-range state. It also checks stored settings and shown messages. Message boxes answer from a
 * queue, and modal handlers keyed by window name run in place of nested windows.
 */
#include "shell/printing/frm_druk_deklaracja.h"
#include "shell/printing/frm_druk_duplex.h"
#include "shell/printing/frm_druk_podglad.h"
#include "tests/shell/printing/druk_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::raportStron;
using davevo::test::SrodowiskoDruku;

namespace {

// Prompt expected between the two hand-fed passes of two-sided printing; it is compared exactly,
// so any change to the dialog's wording must be copied here.
const QString kPytanie = QStringLiteral("Po wydrukowaniu włóż z powrotem kartki do podajnika i przyciśnij OK.");

// A dialog with the given reports, shown the way a caller shows it (options
// loaded), the paper "Czysta kartka" with full print.
void przygotuj(TwzDruk& dlg, const std::vector<const TVXTReport*>& raporty)
{
    // Reports go in before FormShow because FormShow reads the report list; a one-page report
    // hides the two-sided button there. Setting original print off and quality to ptNormal
    // afterwards overrides whatever options FormShow loaded.
    for (const TVXTReport* r : raporty)
        dlg.DodajRaport(*r);
    dlg.FormShow();
    dlg.SetOryginalnyDruk(false);
    dlg.SetJakoscDruku(ptNormal);
}

// zDrukarki means the printer turns the sheets itself (one job), nieparzystePierwsze puts odd
// pages in the first pass, and odPoczatku picks the order of the second pass.
void wlaczDwustronny(TwzDruk& dlg, bool zDrukarki, bool nieparzystePierwsze, bool odPoczatku)
{
    dlg.btnDuplex->SetChecked(true);
    dlg.SetDuplexZDrukarki(zDrukarki);
    dlg.SetDuplexStronaWierzch(nieparzystePierwsze);
    dlg.SetDuplexKolejnoscPierwsza(odPoczatku);
}

} // namespace

TEST(PrintDialog, TwoSidedByHandPadsEachReportAndPrintsTheExactPassSequence)
{
    // pierwszy and drugi are the page texts of the first and second recorded job; a padding blank
    // shows as an empty string.
    struct Przypadek {
        bool nieparzystePierwsze;
        bool odPoczatku;
        QStringList pierwszy;
        QStringList drugi;
    };
    // Reports of 3 and 2 pages: A-1 A-2 A-3 (blank) B-1 B-2.
    const Przypadek przypadki[] = {
        {true, true, {"A-1", "A-3", "B-1"}, {"B-2", "", "A-2"}},
        {true, false, {"A-1", "A-3", "B-1"}, {"A-2", "", "B-2"}},
        {false, false, {"A-2", "", "B-2"}, {"A-1", "A-3", "B-1"}},
        {false, true, {"A-2", "", "B-2"}, {"B-1", "A-3", "A-1"}},
    };
    // The first pass is always in page order; the table shows that odPoczatku true reverses the
    // second pass, e.g. backs A-2, blank, B-2 become B-2, blank, A-2.
    for (const auto& p : przypadki) {
        SrodowiskoDruku env;
        auto a = raportStron(QStringLiteral("A"), 3);
        auto b = raportStron(QStringLiteral("B"), 2);
        TwzDruk dlg;
        przygotuj(dlg, {a.get(), b.get()});
        wlaczDwustronny(dlg, false, p.nieparzystePierwsze, p.odPoczatku);
        // Queues the answer to the single prompt: 1 picks the first caption, OK, so the second
        // pass runs; the cancel test answers 2.
        env.fakes.messages.answers.push_back({1, {}});
        dlg.actDruk->trigger();

        // 3 + 1 blank + 2 = 6 pages: A is padded to an even count so that B starts on a fresh
        // sheet.
        EXPECT_EQ(dlg.PrepRaport().prepared().pageCount(), 6);
        ASSERT_EQ(env.drukarka->zadania.size(), 2u);
        EXPECT_EQ(env.drukarka->zadania[0].teksty, p.pierwszy);
        EXPECT_EQ(env.drukarka->zadania[1].teksty, p.drugi);
        EXPECT_FALSE(env.drukarka->zadania[0].dwustronnieWDrukarce);
        // Hand-fed two-sided printing offers no page range in the print dialog.
        EXPECT_FALSE(env.drukarka->dialogi.front().zakresStron);
        ASSERT_EQ(env.fakes.messages.shown.size(), 1u);
        EXPECT_EQ(env.fakes.messages.shown[0].text, kPytanie);
        EXPECT_EQ(env.fakes.messages.shown[0].captions[0], QStringLiteral("OK"));
        EXPECT_EQ(env.fakes.messages.shown[0].captions[1], QStringLiteral("Anuluj drukowanie"));
        EXPECT_EQ(dlg.result(), mrOk);
    }
}

TEST(PrintDialog, LastReportWithOddPagesIsPaddedAndAPrinterThatTurnsSheetsGetsOneJob)
{
    // A's 2 pages need no blank; B's 3 pages get one at the end, so every report, the last
    // included, fills whole sheets.
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 2);
    auto b = raportStron(QStringLiteral("B"), 3);
    TwzDruk dlg;
    przygotuj(dlg, {a.get(), b.get()});
    wlaczDwustronny(dlg, true, true, true);
    dlg.actDruk->trigger();
    ASSERT_EQ(env.drukarka->zadania.size(), 1u);
    EXPECT_EQ(env.drukarka->zadania[0].teksty, (QStringList{"A-1", "A-2", "B-1", "B-2", "B-3", ""}));
    EXPECT_TRUE(env.drukarka->zadania[0].dwustronnieWDrukarce);
    // A printer that turns the sheets needs no prompt between passes.
    EXPECT_TRUE(env.fakes.messages.shown.empty());
}

TEST(PrintDialog, CancelAtThePromptPrintsOnlyTheFirstPassAndKeepsTheWindowOpen)
{
    SrodowiskoDruku env;
    int tykniecia = 0;
    // Static hook shared by all dialogs; it counts only ticks from stzWydruk, and the last line
    // resets it so later tests do not call into this test's captured counter.
    TwzDruk::UstawTyknijStaty([&](TSkadTykniecieZlozenie skad, bool) { tykniecia += skad == stzWydruk; });
    auto a = raportStron(QStringLiteral("A"), 4);
    TwzDruk dlg;
    dlg.SetTykniecieBazaStaty(true);
    przygotuj(dlg, {a.get()});
    wlaczDwustronny(dlg, false, true, true);
    // Answer 2 is the second caption, "Anuluj drukowanie".
    env.fakes.messages.answers.push_back({2, {}});
    dlg.actDruk->trigger();
    ASSERT_EQ(env.drukarka->zadania.size(), 1u);
    // With odd pages first, the first pass of 4 pages is A-1 and A-3; the backs are never sent.
    EXPECT_EQ(env.drukarka->zadania[0].teksty, (QStringList{"A-1", "A-3"}));
    // A result of 0 instead of mrOk leaves the dialog open after the cancelled second pass.
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(tykniecia, 1); // the print is counted even when the second pass was cancelled
    TwzDruk::UstawTyknijStaty({});
}

TEST(PrintDialog, PageRangeOnlyForOneReportWithoutTwoSidedPrinting)
{
    {
        SrodowiskoDruku env;
        auto a = raportStron(QStringLiteral("A"), 5);
        TwzDruk dlg;
        przygotuj(dlg, {a.get()});
        // The fake printer's dialog returns pages 2 to 4 as the user's choice; with one report and
        // no two-sided printing, that range is honoured.
        env.drukarka->odStrony = 2;
        env.drukarka->doStrony = 4;
        dlg.actDruk->trigger();
        ASSERT_EQ(env.drukarka->dialogi.size(), 1u);
        EXPECT_TRUE(env.drukarka->dialogi[0].zakresStron);
        EXPECT_EQ(env.drukarka->dialogi[0].maxStrona, 5);
        EXPECT_EQ(env.drukarka->zadania.at(0).strony, (QList<int>{2, 3, 4}));
    }
    {
        SrodowiskoDruku env;
        auto a = raportStron(QStringLiteral("A"), 2);
        auto b = raportStron(QStringLiteral("B"), 1);
        TwzDruk dlg;
        przygotuj(dlg, {a.get(), b.get()});
        // With two reports the range is not offered, so the 2..2 answer is ignored and all 3 pages
        // print.
        env.drukarka->odStrony = 2;
        env.drukarka->doStrony = 2;
        dlg.actDruk->trigger();
        EXPECT_FALSE(env.drukarka->dialogi.at(0).zakresStron);
        EXPECT_EQ(env.drukarka->zadania.at(0).strony, (QList<int>{1, 2, 3}));
    }
    {
        SrodowiskoDruku env;
        auto a = raportStron(QStringLiteral("A"), 5);
        TwzDruk dlg;
        przygotuj(dlg, {a.get()});
        // Cancelling the printer dialog sends no job and leaves the dialog open.
        env.drukarka->anuluj = true;
        dlg.actDruk->trigger();
        EXPECT_TRUE(env.drukarka->zadania.empty());
        EXPECT_EQ(dlg.result(), 0);
    }
}

TEST(PrintDialog, PrintsItsOwnCopiesAndNeverChangesTheCallersReport)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 2);
    a->GetCell(QStringLiteral("kwota"))->SetAsFloat(1234.5);
    std::vector<TVXTReport*> drukowane;
    // OnPrint runs once per print and receives the dialog's copy, not the caller's report; its
    // change to the cell must land only in that copy.
    a->OnPrint = [&](TVXTReport* r) {
        drukowane.push_back(r);
        r->GetCell(QStringLiteral("kwota"))->SetAsFloat(99);
    };
    // XML snapshot of the caller's layout, compared after the print to show the dialog changed
    // nothing in it.
    const QByteArray przed = a->Report().toXml();
    TwzDruk dlg;
    przygotuj(dlg, {a.get()});
    dlg.SetJakoscDruku(ptValues);
    // A margin set on the first page row reaches the first page of the job.
    dlg.ListaMarginesow().at(0)->SetLewo(30);
    dlg.actDruk->trigger();

    ASSERT_EQ(drukowane.size(), 1u);
    EXPECT_NE(drukowane[0], a.get());
    EXPECT_EQ(drukowane[0], &dlg.Raport(0));
    EXPECT_EQ(a->Report().toXml(), przed);
    EXPECT_DOUBLE_EQ(a->GetCell(QStringLiteral("kwota"))->AsFloat(), 1234.5);
    EXPECT_DOUBLE_EQ(dlg.Raport(0).GetCell(QStringLiteral("kwota"))->AsFloat(), 99);
    EXPECT_DOUBLE_EQ(env.drukarka->zadania.at(0).lewe.at(0), 30);
    // The print's drawing values do not outlive it.
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);
}

// Pages get left 10 and top 12 plus a binding margin of 10 on the left and 3 on top.
TEST(PrintDialog, BindingMarginFollowsTheSheetSideAndIsNeverAddedTwice)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 5);
    TwzDruk dlg;
    przygotuj(dlg, {a.get()});
    for (TDrukPanelStrona* w : dlg.ListaMarginesow()) {
        w->SetLewo(10);
        w->SetGora(12);
    }
    dlg.edtMarginOprawaLewo->setValue(10);
    dlg.edtMarginOprawaGora->setValue(3);
    wlaczDwustronny(dlg, true, true, true);
    // The preview closes at once; running it before the print checks that a preview does not leave
    // the binding margin applied, so the print adds it only once.
    env.fakes.modal.handlers[QStringLiteral("frmDrukPodglad")] = [](QDialog&) { return 0; };
    dlg.actPodglad->trigger();
    dlg.actDruk->trigger();
    const auto& z = env.drukarka->zadania.at(0);
    ASSERT_EQ(z.strony.size(), 6); // 5 pages and the blank
    for (int i = 0; i < 5; ++i) {
        // Odd pages are sheet fronts and get the binding on the left (10 + 10 = 20, right 5); even
        // pages are backs and get it on the right (left 10, right 5 + 10 = 15). The top is 12 + 3
        // = 15 on every page.
        const bool tyl = (i + 1) % 2 == 0;
        EXPECT_DOUBLE_EQ(z.lewe[i], tyl ? 10 : 20) << i + 1;
        EXPECT_DOUBLE_EQ(z.prawe[i], tyl ? 15 : 5) << i + 1;
        EXPECT_DOUBLE_EQ(z.gorne[i], 15) << i + 1;
    }
}

TEST(PrintDialog, PaperSizeOrientationAndTheLandscapePageOfPit28)
{
    SrodowiskoDruku env;
    // The page named Page2PIT28 prints landscape by default, so the second size is swapped.
    auto a = raportStron(QStringLiteral("A"), 2, QString(), {QStringLiteral("Page1"), QStringLiteral("Page2PIT28")});
    TwzDruk dlg;
    przygotuj(dlg, {a.get()});
    dlg.actDruk->trigger();
    EXPECT_EQ(env.drukarka->zadania.at(0).rozmiary, (QList<QSizeF>{{210, 297}, {297, 210}}));

    SrodowiskoDruku env2;
    TwzDruk dlg2;
    // The same caller report feeds a second dialog, which relies on the first dialog having
    // printed its own copy.
    przygotuj(dlg2, {a.get()});
    // Paper index 0 with landscape orientation gives 420 by 297 for both pages, the PIT-28 page
    // included.
    dlg2.edtRozmiarPapieru->setCurrentIndex(0);
    dlg2.rbOrientacjaPoziom->setChecked(true);
    dlg2.actDruk->trigger();
    EXPECT_EQ(env2.drukarka->zadania.at(0).rozmiary, (QList<QSizeF>{{420, 297}, {420, 297}}));
}

TEST(PrintDialog, OriginalFormForcesValuesOnlyAndOnePageReportHasNoTwoSidedButton)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 1);
    TwzDruk dlg;
    dlg.DodajRaport(*a);
    // The stored two-sided setting is written after the report is added but before FormShow reads
    // options; even so, a one-page report hides the button and reports no two-sided printing.
    env.ustawienia->Zapisz(QStringLiteral("wzDruk_btnDuplex"), QStringLiteral("1"));
    dlg.FormShow();
    EXPECT_TRUE(dlg.btnDuplex->isHidden());
    EXPECT_FALSE(dlg.DuplexStosuj());
    dlg.SetOryginalnyDruk(false);
    dlg.SetJakoscDruku(ptEconomic);
    // Original print forces ptValues and disables the first two quality positions until it is
    // switched off again.
    dlg.SetOryginalnyDruk(true);
    EXPECT_EQ(dlg.JakoscDruku(), ptValues);
    EXPECT_FALSE(dlg.rgJakoscDruku->Pozycja(0)->isEnabled());
    EXPECT_FALSE(dlg.rgJakoscDruku->Pozycja(1)->isEnabled());
    dlg.SetOryginalnyDruk(false);
    EXPECT_TRUE(dlg.rgJakoscDruku->Pozycja(0)->isEnabled());
}

TEST(PrintDialog, EmptyPrintListIsRefusedWithAMessage)
{
    SrodowiskoDruku env;
    TwzDruk dlg;
    // Pokaz refuses an empty list before running any modal window and returns mrCancel.
    EXPECT_EQ(dlg.Pokaz(), mrCancel);
    ASSERT_EQ(env.fakes.messages.shown.size(), 1u);
    EXPECT_EQ(env.fakes.messages.shown[0].text, QStringLiteral("Nie przekazano raportu do druku."));
    EXPECT_EQ(env.fakes.messages.shown[0].kind, 3);
    EXPECT_TRUE(env.fakes.modal.ran.empty());
}

TEST(PrintDialog, OptionsAreLoadedAndStoredUnderTheWindowsKeys)
{
    SrodowiskoDruku env;
    auto& u = *env.ustawienia;
    // Stored values are read when Pokaz shows the window; the handler for "wzDruk" stands in for
    // its modal run, checks what was loaded and then edits controls as a user would.
    u.Zapisz(QStringLiteral("wzDruk_rgRodzajPapieru"), QStringLiteral("1"));
    u.Zapisz(QStringLiteral("wzDruk_rgJakoscDruku"), QStringLiteral("2"));
    u.Zapisz(QStringLiteral("wzDruk_rbOrientacjaPoziom"), QStringLiteral("1"));
    u.Zapisz(QStringLiteral("wzDruk_edtMarginOprawaLewo"), QStringLiteral("7"));
    u.Zapisz(QStringLiteral("wzDruk_edtDataDruku"), QStringLiteral("46086"));
    // The comment history is stored as lines joined by CR LF, with the chosen index in its own
    // key; index 1 selects "alfa".
    u.Zapisz(QStringLiteral("wzDruk_cbKomentarz"), QStringLiteral("beta\r\nalfa"));
    u.Zapisz(QStringLiteral("wzDruk_cbKomentarz_Index"), QStringLiteral("1"));
    u.Zapisz(QStringLiteral("frmDrukDuplex_cbZDrukarki"), QStringLiteral("1"));
    auto a = raportStron(QStringLiteral("A"), 2);
    TwzDruk dlg;
    dlg.DodajRaport(*a);
    env.fakes.modal.handlers[QStringLiteral("wzDruk")] = [&](QDialog&) {
        EXPECT_EQ(dlg.JakoscDruku(), ptValues);
        EXPECT_TRUE(dlg.rbOrientacjaPoziom->isChecked());
        EXPECT_EQ(dlg.edtMarginOprawaLewo->value(), 7);
        EXPECT_TRUE(dlg.cbDataDruku->isChecked());
        EXPECT_EQ(dlg.edtDataDruku->date(), QDate(2026, 3, 5));
        EXPECT_EQ(dlg.cbKomentarz->currentText(), QStringLiteral("alfa"));
        EXPECT_TRUE(dlg.DuplexZDrukarki());
        dlg.cbKomentarz->setEditText(QStringLiteral("  gamma "));
        dlg.SetJakoscDruku(ptEconomic);
        dlg.cbDataDruku->setChecked(false);
        return 0;
    };
    dlg.Pokaz();
    // On close, ptEconomic is stored as 1, an unchecked print date as an empty value, and the
    // typed "  gamma " trimmed, added and sorted into the list with its index 2.
    EXPECT_EQ(env.ustawienie(QStringLiteral("wzDruk_rgJakoscDruku")), QStringLiteral("1"));
    EXPECT_EQ(env.ustawienie(QStringLiteral("wzDruk_rbOrientacjaPion")), QStringLiteral("0"));
    EXPECT_EQ(env.ustawienie(QStringLiteral("wzDruk_edtDataDruku")), QString());
    EXPECT_EQ(env.ustawienie(QStringLiteral("wzDruk_cbKomentarz")), QStringLiteral("alfa\r\nbeta\r\ngamma"));
    EXPECT_EQ(env.ustawienie(QStringLiteral("wzDruk_cbKomentarz_Index")), QStringLiteral("2"));
}

TEST(DeclarationPrintDialog, MarginsAreStoredAfterPrintAndAfterPreview)
{
    SrodowiskoDruku env;
    // Declaration margins use keys of the form marginLeft_ or marginTop_, then the report name
    // with spaces as underscores, then the page number; this stored value applies to page 2 only.
    env.ustawienia->Zapisz(QStringLiteral("marginLeft_PIT-37_zeznanie_2"), QStringLiteral("17"));
    auto a = raportStron(QStringLiteral("A"), 2, QStringLiteral("PIT-37 zeznanie"));
    TfrmDrukDeklaracja dlg;
    przygotuj(dlg, {a.get()});
    ASSERT_EQ(dlg.ListaMarginesow().size(), 2u);
    EXPECT_EQ(dlg.ListaMarginesow()[1]->Lewo(), 17);
    EXPECT_EQ(dlg.ListaMarginesow()[0]->Lewo(), 10);

    dlg.ListaMarginesow()[0]->SetLewo(21);
    dlg.ListaMarginesow()[0]->SetGora(8);
    env.fakes.modal.handlers[QStringLiteral("frmDrukPodglad")] = [](QDialog&) { return 0; };
    // The preview stores page 1's margins and must leave VXTInPreview false once it closes.
    dlg.actPodglad->trigger();
    EXPECT_EQ(env.ustawienie(QStringLiteral("marginLeft_PIT-37_zeznanie_1")), QStringLiteral("21"));
    EXPECT_EQ(env.ustawienie(QStringLiteral("marginTop_PIT-37_zeznanie_1")), QStringLiteral("8"));
    EXPECT_FALSE(VXTInPreview);

    dlg.ListaMarginesow()[1]->SetGora(4);
    dlg.actDruk->trigger();
    EXPECT_EQ(env.ustawienie(QStringLiteral("marginTop_PIT-37_zeznanie_2")), QStringLiteral("4"));
    EXPECT_EQ(env.drukarka->zadania.size(), 1u);
}

TEST(DeclarationPrintDialog, CommonMarginAndUndescribedReportsShareTheirKeys)
{
    SrodowiskoDruku env;
    env.ustawienia->Zapisz(QStringLiteral("marginLeft_global"), QStringLiteral("15"));
    auto a = raportStron(QStringLiteral("A"), 2);
    auto b = raportStron(QStringLiteral("B"), 3);
    TfrmDrukDeklaracja wspolny;
    // With a common margin, marginLeft_global applies to every page of both reports.
    wspolny.SetWspolnyMargines(true);
    przygotuj(wspolny, {a.get(), b.get()});
    wspolny.actDruk->trigger();
    for (double lewy : env.drukarka->zadania.at(0).lewe)
        EXPECT_DOUBLE_EQ(lewy, 15);

    TfrmDrukDeklaracja osobne;
    przygotuj(osobne, {a.get(), b.get()});
    // A header row per report, then its pages; five rows show, the group scrolls.
    ASSERT_EQ(osobne.ListaMarginesow().size(), 7u);
    EXPECT_EQ(osobne.ListaMarginesow()[0]->Numer(), -1);
    EXPECT_EQ(osobne.gbMarginesy->height(), 24 + 4 * 28);
    // Both reports write "marginLeft__2"; the later one's page 2 stays.
    osobne.ListaMarginesow()[2]->SetLewo(44);
    osobne.ListaMarginesow()[5]->SetLewo(33);
    osobne.actDruk->trigger();
    EXPECT_EQ(env.ustawienie(QStringLiteral("marginLeft__2")), QStringLiteral("33"));
}

TEST(DeclarationPrintDialog, DeclarationNameStaysPrintedWithValuesOnly)
{
    SrodowiskoDruku env;
    const QString etykieta = QStringLiteral(
        "<TfrxMemoView Name=\"lblNazwaDeklaracji\" Left=\"10\" Top=\"100\" Width=\"200\" Height=\"20\" Text=\"PIT-37\"/>");
    // The extra XML adds a memo named lblNazwaDeklaracji to the layout, holding the declaration
    // name.
    auto a = raportStron(QStringLiteral("A"), 1, QString(), {}, etykieta);
    TfrmDrukDeklaracja dlg;
    przygotuj(dlg, {a.get()});
    // With values only, the declaration dialog still draws the name label while the ordinary page
    // text A-1 is dropped; the plain dialog drops the label as well.
    dlg.SetJakoscDruku(ptValues);
    dlg.actDruk->trigger();
    const report::ReportPage& strona = *dlg.PrepRaport().prepared().page(0);
    QStringList teksty;
    for (const auto& t : report::drawnTexts(strona, report::DrawTarget::Printer))
        teksty << t.text;
    EXPECT_TRUE(teksty.contains(QStringLiteral("PIT-37"))) << teksty.join('|').toStdString();
    EXPECT_FALSE(teksty.contains(QStringLiteral("A-1")));

    TwzDruk zwykly;
    przygotuj(zwykly, {a.get()});
    zwykly.SetJakoscDruku(ptValues);
    zwykly.actDruk->trigger();
    teksty.clear();
    for (const auto& t : report::drawnTexts(*zwykly.PrepRaport().prepared().page(0), report::DrawTarget::Printer))
        teksty << t.text;
    EXPECT_FALSE(teksty.contains(QStringLiteral("PIT-37")));
}

TEST(TwoSidedWindow, EnablingRule)
{
    SrodowiskoDruku env;
    TfrmDrukDuplex okno;
    // With both boxes checked, the side and order groups stay disabled while the printer turns the
    // sheets; unchecking cbZDrukarki enables them.
    okno.cbDuplexStosuj->setChecked(true);
    okno.cbZDrukarki->setChecked(true);
    okno.cbDuplexStosujClick();
    EXPECT_TRUE(okno.cbZDrukarki->isEnabled());
    EXPECT_FALSE(okno.rgDuplexStronaZadruku->isEnabled());
    EXPECT_FALSE(okno.rgDuplexKolejnosc->isEnabled());
    okno.cbZDrukarki->click();
    EXPECT_TRUE(okno.rgDuplexStronaZadruku->isEnabled());
    okno.cbDuplexStosuj->setChecked(true);
    okno.cbZDrukarki->setChecked(true);
    // Switching two-sided off disables and unchecks cbZDrukarki and disables both groups.
    okno.cbDuplexStosuj->click();
    EXPECT_FALSE(okno.cbZDrukarki->isEnabled());
    EXPECT_FALSE(okno.cbZDrukarki->isChecked());
    EXPECT_FALSE(okno.rgDuplexStronaZadruku->isEnabled());
    EXPECT_FALSE(okno.rgDuplexKolejnosc->isEnabled());

    QString temat;
    // Static help hook; the help button passes topic "wydruk_dwustronny", and the hook is cleared
    // afterwards so later tests do not call the captured lambda.
    TfrmDrukDuplex::UstawPokazPomoc([&](const QString& t) { temat = t; });
    okno.SCButton1Click();
    EXPECT_EQ(temat, QStringLiteral("wydruk_dwustronny"));
    TfrmDrukDuplex::UstawPokazPomoc({});
}

TEST(TwoSidedWindow, ConfirmSetsTheDialogsStateAndCancelOnlyStoresThePrinterFlag)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 2);
    TwzDruk dlg;
    przygotuj(dlg, {a.get()});
    env.fakes.modal.handlers[QStringLiteral("frmDrukDuplex")] = [](QDialog& d) {
        auto& okno = static_cast<TfrmDrukDuplex&>(d);
        okno.cbDuplexStosuj->setChecked(true);
        okno.cbDuplexStosujClick();
        // Item index 1 in both groups maps to DuplexStronaWierzch and DuplexKolejnoscPierwsza both
        // false once confirmed.
        okno.rgDuplexStronaZadruku->SetItemIndex(1);
        okno.rgDuplexKolejnosc->SetItemIndex(1);
        okno.actZatwierdz->trigger();
        return 1;
    };
    dlg.actDuplex->trigger();
    EXPECT_TRUE(dlg.DuplexStosuj());
    EXPECT_FALSE(dlg.DuplexStronaWierzch());
    EXPECT_FALSE(dlg.DuplexKolejnoscPierwsza());
    EXPECT_FALSE(dlg.DuplexZDrukarki());
    EXPECT_EQ(env.ustawienie(QStringLiteral("frmDrukDuplex_cbZDrukarki")), QStringLiteral("0"));

    env.fakes.modal.handlers[QStringLiteral("frmDrukDuplex")] = [](QDialog& d) {
        auto& okno = static_cast<TfrmDrukDuplex&>(d);
        // The window opens with the dialog's current state.
        EXPECT_EQ(okno.rgDuplexStronaZadruku->ItemIndex(), 1);
        okno.cbZDrukarki->setChecked(true);
        okno.cbDuplexStosuj->setChecked(false);
        // Cancel keeps the dialog's two-sided state but still stores the printer flag as 1.
        okno.actAnuluj->trigger();
        return 0;
    };
    dlg.actDuplex->trigger();
    EXPECT_TRUE(dlg.DuplexStosuj());
    EXPECT_FALSE(dlg.DuplexZDrukarki());
    EXPECT_FALSE(dlg.DuplexStronaWierzch());
    EXPECT_EQ(env.ustawienie(QStringLiteral("frmDrukDuplex_cbZDrukarki")), QStringLiteral("1"));
}

TEST(PrintDialog, PlainReportIsCopiedWithACleanedNameAndItsVersion)
{
    SrodowiskoDruku env;
    // Cell types are registered before the layout is loaded from XML.
    RegisterVXTCells();
    report::Report upo;
    QString uklad = davevo::test::ukladStron(QStringLiteral("U"), 1, QStringLiteral("UPO (PIT/37)"));
    uklad.replace(QStringLiteral("<TfrxReport "),
                  QStringLiteral("<TfrxReport ReportOptions.VersionMajor=\"2\" ReportOptions.VersionBuild=\"7\" "));
    upo.loadFromXml(uklad.toUtf8());
    TwzDruk dlg;
    dlg.DodajRaportEdeklaracjia(upo);
    ASSERT_EQ(dlg.LiczbaRaportow(), 1);
    // Adding the report copies it and cleans its name: "UPO (PIT/37)" becomes "UPO _PIT-37_", with
    // the brackets turned to underscores and the slash to a hyphen; the version options are copied
    // too.
    EXPECT_EQ(dlg.Raport(0).ReportName, QStringLiteral("UPO _PIT-37_"));
    EXPECT_EQ(dlg.Raport(0).ReportOptions().VersionMajor(), QStringLiteral("2"));
    EXPECT_EQ(dlg.Raport(0).ReportOptions().VersionBuild(), QStringLiteral("7"));
    dlg.FormShow();
    dlg.actDruk->trigger();
    EXPECT_EQ(env.drukarka->zadania.at(0).teksty, (QStringList{"U-1"}));
    EXPECT_EQ(dlg.PrepRaport().name(), QStringLiteral("UPO _PIT-37_"));
}
