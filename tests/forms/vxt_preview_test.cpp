// The on-screen form driven as a user drives it: clicks on cells of a real
// PIT-37, typing in the host's controls, Enter, Escape and Tab.

#include "tests/forms/form_fixtures.h"
#include "tests/forms/preview_fixtures.h"
#include "tests/support/fake_services.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Members are built in declared order and destroyed in reverse, so the preview goes before the
// host, form and services it uses.
struct PreviewTest : ::testing::Test {
    FakeServices services;
    Pit37Form form;
    TestHost host;
    TVXTPreview preview;

    void SetUp() override
    {
        // The host is bound and editing is allowed before the report is connected.
        host.bind(preview);
        preview.SetReadOnly(false);
        showActive(preview);
        preview.SetVXTReport(&form.report);
    }

    // Looks up a cell on the prepared pages, a separate object from the layout cell in
    // form.report.
    TVXTCustomCell* page(const char* name) { return preview.PageCell(QString::fromLatin1(name)); }
    void typeAmount(const QString& text)
    {
        // Selecting everything first makes the typed text replace the current amount.
        QLineEdit* edit = host.amount->SpinEdit();
        edit->selectAll();
        wpisz(edit, text);
    }
};

} // namespace

TEST_F(PreviewTest, TypingAnAmountRecalculatesDependentCellsOnOtherPages)
{
    ASSERT_EQ(preview.PageCount(), 5);
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    ASSERT_TRUE(preview.EditorVisible());
    // PageNo counts pages from 1, while PageOfCell, PageContext and PageRect below count from 0.
    EXPECT_EQ(preview.PageNo(), 2);
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_doch_przych_praca"));
    EXPECT_FALSE(host.amount->isHidden());
    // The amount editor is placed on the workspace's viewport over the cell.
    EXPECT_EQ(host.amount->parentWidget(), preview.Workspace()->viewport());

    typeAmount(QStringLiteral("12345,67"));
    // Return stores the typed value, hides the editor and recalculates the form.
    nacisnij(host.amount->SpinEdit(), Qt::Key_Return);

    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_TRUE(host.amount->isHidden());
    // The layout cell, the calculation and every page copy agree.
    EXPECT_DOUBLE_EQ(form.value("kom_pit37_doch_przych_praca"), 12345.67);
    EXPECT_DOUBLE_EQ(page("kom_pit37_doch_przych_praca")->AsFloat(), 12345.67);
    EXPECT_DOUBLE_EQ(page("kom_pit37_praca_dochod_podatnik")->AsFloat(), 12345.67);
    // Index 3 is the fourth page, so the value reaches a different page from the edited one.
    EXPECT_EQ(preview.PageOfCell(page("kom_pit37_dochod_po_odliczeniach")), 3);
    EXPECT_DOUBLE_EQ(page("kom_pit37_dochod_po_odliczeniach")->AsFloat(), 12345.67);

    // An edit of the costs on the same page flows through to page 4 too.
    clickCell(preview, QStringLiteral("kom_pit37_doch_koszt_praca"));
    typeAmount(QStringLiteral("3000"));
    nacisnij(host.amount->SpinEdit(), Qt::Key_Tab);
    // 12345.67 - 3000 = 9345.67; Tab stores the edit just as Return does.
    EXPECT_DOUBLE_EQ(page("kom_pit37_dochod_po_odliczeniach")->AsFloat(), 9345.67);
}

TEST_F(PreviewTest, EscapeDropsTheTypedValue)
{
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    typeAmount(QStringLiteral("500"));
    nacisnij(host.amount->SpinEdit(), Qt::Key_Return);
    // The calculation count is kept to show that Escape triggers no recalculation.
    const int calculations = form.calculations;

    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    EXPECT_DOUBLE_EQ(host.amount->Value(), 500); // the host got the cell's value
    typeAmount(QStringLiteral("999"));
    // Escape closes the editor and drops 999, so the stored 500 stays.
    nacisnij(host.amount->SpinEdit(), Qt::Key_Escape);

    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_DOUBLE_EQ(form.value("kom_pit37_doch_przych_praca"), 500);
    EXPECT_DOUBLE_EQ(page("kom_pit37_doch_przych_praca")->AsFloat(), 500);
    EXPECT_EQ(form.calculations, calculations) << "nothing stored, nothing recalculated";
}

TEST_F(PreviewTest, ACappedAmountKeepsItsRealAndRestrictedValues)
{
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    typeAmount(QStringLiteral("3000"));
    nacisnij(host.amount->SpinEdit(), Qt::Key_Return);
    clickCell(preview, QStringLiteral("kom_pit37_ub_spol"));
    typeAmount(QStringLiteral("5000"));
    // The deduction of 5000 exceeds the income of 3000, so it is held at 3000 while 5000 stays as
    // the real value.
    nacisnij(host.amount->SpinEdit(), Qt::Key_Return);

    for (TVXTCustomCell* cell : {form.report.GetCell(QStringLiteral("kom_pit37_ub_spol")), page("kom_pit37_ub_spol")}) {
        EXPECT_DOUBLE_EQ(cell->RealAsFloat(), 5000);
        EXPECT_DOUBLE_EQ(cell->RestrictedAsFloat(), 3000);
    }
    // 3000 income less the 3000 deduction gives 0.
    EXPECT_DOUBLE_EQ(page("kom_pit37_dochod_po_odliczeniach")->AsFloat(), 0);

    // Opening it again hands the host both values; storing keeps them.
    clickCell(preview, QStringLiteral("kom_pit37_ub_spol"));
    // Reopening hands the host both values, and Return stores them back unchanged.
    EXPECT_DOUBLE_EQ(host.handedReal, 5000);
    EXPECT_DOUBLE_EQ(host.handedRestricted, 3000);
    nacisnij(host.amount->SpinEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(page("kom_pit37_ub_spol")->RealAsFloat(), 5000);
    EXPECT_DOUBLE_EQ(page("kom_pit37_ub_spol")->RestrictedAsFloat(), 3000);
}

TEST_F(PreviewTest, ARadioGroupBoxUnchecksItsSiblings)
{
    // Clicking a box toggles it at once, with no editor.
    clickCell(preview, QStringLiteral("kom_pit37_sposob_1"));
    EXPECT_TRUE(form.report.GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
    EXPECT_TRUE(form.saved.isEmpty());

    clickCell(preview, QStringLiteral("kom_pit37_sposob_3"));
    EXPECT_FALSE(form.report.GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
    EXPECT_TRUE(form.report.GetCell(QStringLiteral("kom_pit37_sposob_3"))->AsBoolean());
    EXPECT_FALSE(page("kom_pit37_sposob_1")->AsBoolean());
    EXPECT_TRUE(page("kom_pit37_sposob_3")->AsBoolean());
    // form.saved records only sposob_1, the sibling that was unchecked.
    EXPECT_EQ(form.saved, QStringList{QStringLiteral("kom_pit37_sposob_1")});
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_sposob_3"));

    // Unchecking touches no other box; other groups are left alone.
    clickCell(preview, QStringLiteral("kom_pit37_cel_1"));
    clickCell(preview, QStringLiteral("kom_pit37_sposob_3"));
    EXPECT_FALSE(page("kom_pit37_sposob_3")->AsBoolean());
    EXPECT_TRUE(page("kom_pit37_cel_1")->AsBoolean());
    EXPECT_EQ(form.saved.size(), 1);

    // Space on the selected box toggles it too, and the selection survives
    // the new preparation of the pages.
    clickCell(preview, QStringLiteral("kom_pit37_sposob_2"));
    // The click checked sposob_2, and Space on the selected box unchecks it again.
    nacisnij(preview.Workspace(), Qt::Key_Space);
    EXPECT_FALSE(form.report.GetCell(QStringLiteral("kom_pit37_sposob_2"))->AsBoolean());
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_sposob_2"));
}

TEST_F(PreviewTest, TabFollowsTheTabOrderAcrossPages)
{
    // Nothing selected: the first Tab selects the first cell without opening it.
    nacisnij(preview.Workspace(), Qt::Key_Tab);
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_NIP_PESEL_podatnik"));
    EXPECT_FALSE(preview.EditorVisible());

    // From the last cell of page 2 into the first of page 3, opened.
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_inne_zasilki_maciez"));
    ASSERT_TRUE(preview.EditorVisible());
    typeAmount(QStringLiteral("100"));
    nacisnij(host.amount->SpinEdit(), Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(form.value("kom_pit37_doch_przych_inne_zasilki_maciez"), 100);
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_doch_przych_praca_malz"));
    EXPECT_EQ(preview.PageNo(), 3);
    EXPECT_TRUE(preview.EditorVisible());

    // Shift+Tab goes back; a box reached by Tab is selected, not ticked.
    nacisnij(host.amount->SpinEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_doch_przych_inne_zasilki_maciez"));
    EXPECT_EQ(preview.PageNo(), 2);
    clickCell(preview, QStringLiteral("kom_pit37_miasto_malzonek"));
    ASSERT_TRUE(preview.EditorVisible());
    // Tab from a text editor lands on a box, which is selected but left unchecked.
    nacisnij(host.text.get(), Qt::Key_Tab);
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_ulga_mlodzi"));
    EXPECT_FALSE(form.report.GetCell(QStringLiteral("kom_pit37_ulga_mlodzi"))->AsBoolean());

    // The last cell in tab order keeps the selection.
    preview.SelectCell(page("kom_pit37_mail"));
    // Moving past either end of the tab order returns false and keeps the current cell.
    EXPECT_FALSE(preview.SelectNextCell(true, false));
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_mail"));
    preview.SelectCell(page("kom_pit37_NIP_PESEL_podatnik"));
    EXPECT_FALSE(preview.SelectNextCell(false, false));
}

TEST_F(PreviewTest, ASelectedCellBelowTheViewIsScrolledIntoIt)
{
    // At 1.5 zoom this cell on page 4 lies below the view until SelectCell scrolls it in.
    preview.SetZoom(1.5);
    preview.SetPageNo(4);
    TVXTCustomCell* cell = page("kom_pit37_skladki_na_ub_sp_i_zdr_malz");
    preview.SelectCell(cell);
    const QRect shown = cell->bounds(preview.PageContext(3)).rect();
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), preview.Workspace()->viewport()->height());
    EXPECT_EQ(preview.PageNo(), 4);
}

TEST_F(PreviewTest, AScrollWhileEditingStoresTheTypedValue)
{
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    typeAmount(QStringLiteral("77"));
    preview.MouseWheelScroll(-120, false, false); // the wheel does nothing while editing
    EXPECT_TRUE(preview.EditorVisible());
    // Scrolling the workspace while editing stores the typed 77 and closes the editor.
    preview.Workspace()->SetVertPosition(preview.Workspace()->VertPosition() + 40);
    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_DOUBLE_EQ(form.value("kom_pit37_doch_przych_praca"), 77);
}

TEST_F(PreviewTest, AReadOnlyFormRefusesEveryEdit)
{
    preview.SetReadOnly(true);
    // Clicks on a box and an amount, Space, SelectNextCell and Tab are all tried; none selects,
    // opens or ticks anything.
    clickCell(preview, QStringLiteral("kom_pit37_sposob_1"));
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    nacisnij(preview.Workspace(), Qt::Key_Space);
    EXPECT_FALSE(preview.SelectNextCell(true, true));
    nacisnij(preview.Workspace(), Qt::Key_Tab);
    EXPECT_EQ(host.asked, 0);
    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_FALSE(form.report.GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
    EXPECT_EQ(preview.ActiveCell(), nullptr);
}

TEST_F(PreviewTest, ConnectingTheSameReportAgainSavesReloadsAndShowsPageOne)
{
    int loads = 0, saves = 0;
    form.report.OnLoadData = [&](TVXTReport*) { ++loads; };
    form.report.OnSaveData = [&](TVXTReport*) { ++saves; };
    preview.SetPageNo(3);
    // Connecting the same report again saves it, reloads it once and goes back to page 1.
    preview.SetVXTReport(&form.report);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(preview.PageNo(), 1);
    // A null report clears the pages, PageNo becomes 0 and Next leaves it at 0.
    preview.SetVXTReport(nullptr);
    EXPECT_EQ(preview.PageCount(), 0);
    EXPECT_EQ(preview.PageNo(), 0);
    preview.Next();
    EXPECT_EQ(preview.PageNo(), 0);
}

TEST_F(PreviewTest, ZoomAndPositionRoundTrip)
{
    // SetZoom raises 0.1 to the minimum of 0.25.
    preview.SetZoom(0.1);
    EXPECT_DOUBLE_EQ(preview.Zoom(), 0.25);
    for (double zoom : {0.5, 1.0, 1.5, 2.0}) {
        preview.SetZoom(zoom);
        EXPECT_EQ(preview.ZoomMode(), zmDefault);
        preview.SetPageNo(3);
        preview.ScrollToPosition(3, 200);
        // ScrollToPosition followed by GetTopPosition gives back 200 within 1 px at every zoom,
        // and the page stays 3.
        EXPECT_NEAR(preview.GetTopPosition(), 200, 1) << zoom;
        EXPECT_EQ(preview.PageNo(), 3);
    }
    // Paging puts the page's top 10 pixels below the view's top.
    preview.SetPageNo(4);
    EXPECT_EQ(preview.Workspace()->VertPosition(), preview.Workspace()->PageRect(3).top() - 10);
    // Ctrl+PageDown moves to the next page, while plain PageDown only scrolls.
    nacisnij(preview.Workspace(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(preview.PageNo(), 5);
    const int before = preview.Workspace()->VertPosition();
    preview.SetPageNo(2);
    nacisnij(preview.Workspace(), Qt::Key_PageDown);
    EXPECT_EQ(preview.PageNo(), 2) << "scrolling never changes the page";
    EXPECT_NE(preview.Workspace()->VertPosition(), before);

    // The wheel zooms in tenths, never below 0.3.
    preview.SetZoom(0.5);
    for (int i = 0; i < 5; ++i)
        preview.MouseWheelScroll(-120, false, true);
    EXPECT_DOUBLE_EQ(preview.Zoom(), 0.3);

    // Page width fills the page area less the scroll bar.
    preview.SetZoomMode(zmPageWidth);
    const int scrollBar = preview.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The zoomed page width equals the workspace width less the scroll bar and 26 px, within 1.
    EXPECT_NEAR(preview.Zoom() * 793.7, preview.Workspace()->width() - scrollBar - 26, 1);
    preview.SetZoomMode(zmWholePage);
    // The zoomed page height fits within the workspace height less 25 px.
    EXPECT_LE(preview.Zoom() * 1122.5, preview.Workspace()->height() - 25);
}

TEST(PageList, RowsAreCentredOrStartAtTheMargin)
{
    struct Case {
        int clientWidth;
        std::vector<int> widths;
        std::vector<QPoint> offsets;
    } cases[] = {
        {1000, {800}, {{(1000 - 800) / 2 + 10, 10}}},       // narrower than the area: centred
        {500, {800}, {{10, 10}}},                           // wider: 10 from the left
        {1000, {400, 400}, {{105, 10}, {515, 10}}},         // two fit in one row
        {700, {400, 400}, {{160, 10}, {160, 520}}},         // the second goes below
    };
    for (const Case& c : cases) {
        TfrxPageList list;
        for (int w : c.widths)
            list.AddPage(w, 500, 1);
        list.CalcBounds(c.clientWidth);
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            EXPECT_EQ(QPoint(list.Item(int(i)).OffsetX, list.Item(int(i)).OffsetY), c.offsets[i])
                << c.clientWidth << " page " << i;
        }
    }
    TfrxPageList pages;
    for (int i = 0; i < 3; ++i)
        pages.AddPage(794, 1123, 1);
    pages.CalcBounds(1000);
    EXPECT_EQ(pages.FindPage(0), 0);
    // The second page starts at 10 + 1123 + 10 = 1143.
    EXPECT_EQ(pages.Item(1).OffsetY, 1143);
    // A position 200 above the second page's top already finds page 1 (within 1123 / 5), while 230
    // above still finds page 0.
    EXPECT_EQ(pages.FindPage(1143 - 200), 1) << "a page counts once its top is within a fifth of its height";
    EXPECT_EQ(pages.FindPage(1143 - 230), 0);
    EXPECT_EQ(pages.FindPage(1500, 500), 1);
    // The bounds are the widest page and three pages each taking 1133 px.
    EXPECT_EQ(pages.GetMaxBounds(), QSize(pages.MaxWidth(), 3 * 1133 + 10 - 10));
    // An empty list centres a page without the margin: (1000 - 794) / 2 = 103.
    EXPECT_EQ(TfrxPageList().GetPageBounds(0, 1000, 1), QRect(103, 10, 794, 1123));
}

TEST_F(PreviewTest, OutlineListsThePagesAndJumpsToThem)
{
    preview.SetOutlineVisible(true);
    QTreeWidget* tree = preview.OutlineTree();
    // The outline has one "Strona N" item per page, with the page's section headings as children.
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(tree->topLevelItem(3)->text(0), QStringLiteral("Strona 4"));
    EXPECT_EQ(tree->topLevelItem(3)->child(0)->text(0), QStringLiteral("F. ODLICZENIA OD DOCHODU"));
    EXPECT_GT(preview.Workspace()->x(), preview.OutlineWidth());
    // Clicking an outline item puts that page's top 10 px below the view's top.
    Q_EMIT tree->itemClicked(tree->topLevelItem(3), 0);
    EXPECT_EQ(preview.Workspace()->VertPosition(), preview.Workspace()->PageRect(3).top() - 10);
    // Showing the thumbnails hides the outline.
    preview.SetThumbnailVisible(true);
    EXPECT_FALSE(preview.OutlineVisible());
    EXPECT_TRUE(preview.Thumbnail()->isVisible());
    EXPECT_EQ(preview.Thumbnail()->PageList().Count(), 5);
}

TEST_F(PreviewTest, TextSearchFindsHitsInOrderAndSaysWhenThereIsNone)
{
    EXPECT_TRUE(preview.FindText(QStringLiteral("odliczenia od dochodu"), true, false));
    EXPECT_EQ(preview.Workspace()->HitPage, 3);
    // With the third argument true this mixed-case query finds nothing, and one "not found"
    // message is shown.
    EXPECT_FALSE(preview.FindText(QStringLiteral("ODLICZENIA OD dochodu"), true, true));
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, QStringLiteral("Nie znaleziono szukanego tekstu."));
    EXPECT_TRUE(preview.FindText(QStringLiteral("Przychody"), true, false));
    const int firstPage = preview.Workspace()->HitPage;
    const QRectF first = preview.Workspace()->HitRect;
    // F3 finds the next hit, either on a later page or at another spot.
    nacisnij(preview.Workspace(), Qt::Key_F3);
    EXPECT_TRUE(preview.FindTextFound());
    EXPECT_TRUE(preview.Workspace()->HitPage > firstPage || preview.Workspace()->HitRect != first);
}

TEST(PreviewBoxes, APlusMinusBoxCyclesEmptyPlusMinus)
{
    FakeServices services;
    auto report = std::make_unique<TVXTReport>();
    report->SetScript(layoutWith(QStringLiteral(
        "<TVXTPlusMinusCheckBox Name=\"znak\" Left=\"10\" Top=\"10\" Width=\"200\" Height=\"30\" CellType=\"etEditable\"/>")));
    TVXTPreview preview;
    preview.SetReadOnly(false);
    showActive(preview);
    preview.SetVXTReport(report.get());
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        clickCell(preview, QStringLiteral("znak"));
        seen.push_back(report->GetCell(QStringLiteral("znak"))->AsInteger());
    }
    // Each click moves the box on: 1, 2, then back to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    // Return on the selected box advances it the same way, on both the layout cell and the page
    // copy.
    nacisnij(preview.Workspace(), Qt::Key_Return);
    EXPECT_EQ(report->GetCell(QStringLiteral("znak"))->AsInteger(), 1);
    EXPECT_EQ(preview.PageCell(QStringLiteral("znak"))->AsInteger(), 1);
}

// ------------------------------------------------------------------ messages

TEST_F(PreviewTest, DoubleClickingAMessageJumpsToItsCell)
{
    QStringList events;
    TVXTCustomCell* selected = nullptr;
    preview.OnMessageDblClick = [&](TVXTPreview* sender, TVXTReport* report, const QString& cell) {
        EXPECT_EQ(sender, &preview);
        EXPECT_EQ(report, &form.report);
        events << cell;
    };
    form.report.OnCellSelect = [&](TVXTReport*, TVXTCustomCell* cell) { selected = cell; };
    preview.SetShowMessages(true);
    preview.SetShowCellDescription(true);
    preview.SetMessageHeight(120);
    preview.AddMessage(mkError, QStringLiteral("PIT-37 poz. 155"), QStringLiteral("Brak składek."),
                       QStringLiteral("kom_pit37_skladki_na_ub_sp_i_zdr_malz"), &form.report);
    preview.AddMessage(mkInfo, QStringLiteral("PIT-37"), QStringLiteral("Ogólna uwaga."), QString(), &form.report);
    form.report.GetCell(QStringLiteral("kom_pit37_skladki_na_ub_sp_i_zdr_malz"))->CellDescription =
        QStringList{QStringLiteral("Składki zapłacone przez małżonka.")};
    preview.SetVXTReport(&form.report); // the page copies take the description
    preview.SetZoom(1.5);
    QApplication::processEvents();

    TVevavuMessagesList* list = preview.Messages();
    const QRect row = list->visualItemRect(list->ViewItem(0));
    // A single click first, then a double-click on the same row.
    kliknij(list->viewport(), row.center());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(row.center()), list->viewport()->mapToGlobal(QPointF(row.center())),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &dbl);

    EXPECT_EQ(events, QStringList{QStringLiteral("kom_pit37_skladki_na_ub_sp_i_zdr_malz")});
    // The jump shows page 4 with the cell scrolled into view and fires OnCellSelect, yet leaves
    // ActiveCell null.
    EXPECT_EQ(preview.PageNo(), 4);
    TVXTCustomCell* cell = page("kom_pit37_skladki_na_ub_sp_i_zdr_malz");
    EXPECT_EQ(selected, cell);
    const QRect shown = cell->bounds(preview.PageContext(3)).rect();
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), preview.Workspace()->viewport()->height());
    // The description pane shows the description of the cell just jumped to.
    EXPECT_EQ(preview.CellDescription()->toPlainText(), QStringLiteral("Składki zapłacone przez małżonka."));
    EXPECT_EQ(preview.ActiveCell(), nullptr) << "the jump does not select the cell";

    // A message without a cell only tells the host.
    const int position = preview.Workspace()->VertPosition();
    // The second message has no cell, so the host gets an empty name and the view does not scroll.
    preview.MessageItemDblClick(1);
    EXPECT_EQ(events.size(), 2);
    EXPECT_TRUE(events.last().isEmpty());
    EXPECT_EQ(preview.Workspace()->VertPosition(), position);

    // Empty space below the messages fires nothing.
    const QPoint below(row.center().x(), list->viewport()->height() - 3);
    QMouseEvent empty(QEvent::MouseButtonDblClick, QPointF(below), list->viewport()->mapToGlobal(QPointF(below)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &empty);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(PreviewTest, MessagesAreCountedByKindAndThePaneSharesItsWidth)
{
    preview.AddMessage(mkError, QStringLiteral("a"), QStringLiteral("x"), QString(), nullptr);
    preview.AddMessage(mkWarning, QStringLiteral("b"), QStringLiteral("x"), QString(), nullptr);
    preview.AddMessage(mkInfo, QStringLiteral("c"), QStringLiteral("x"), QString(), nullptr);
    preview.AddMessage(mkError, QStringLiteral("d"), QStringLiteral("x"), QString(), nullptr);
    // No kinds asked for counts nothing; the counts by kind are 2 + 1 = 3 and 1.
    EXPECT_EQ(preview.GetCountMessages({}), 0);
    EXPECT_EQ(preview.GetCountMessages({mkError, mkWarning}), 3);
    EXPECT_EQ(preview.GetCountMessages({mkInfo}), 1);
    preview.SetGroupMessages(true);
    // Grouping adds one header for each of the three kinds used.
    EXPECT_EQ(preview.Messages()->topLevelItemCount(), 3) << "one header per kind";
    EXPECT_EQ(preview.GetCountMessages({mkError}), 2);
    preview.ClearMessages();
    EXPECT_EQ(preview.GetCountMessages({mkError, mkWarning, mkInfo}), 0);

    EXPECT_FALSE(preview.DescriptionPanel()->isVisible());
    preview.SetShowMessages(true);
    preview.SetShowCellDescription(true);
    const int width = preview.DescriptionPanel()->width();
    // With both panes shown the panel is split in half; hiding messages gives the description the
    // whole width.
    EXPECT_EQ(preview.CellDescription()->width(), width / 2);
    EXPECT_EQ(preview.Messages()->x(), width / 2);
    preview.SetShowMessages(false);
    EXPECT_EQ(preview.CellDescription()->width(), width);
    preview.SetShowCellDescription(false);
    EXPECT_FALSE(preview.DescriptionPanel()->isVisible());
}

TEST(MessageList, LongContentIsCutOnlyAtALineBreak)
{
    TVevavuMessagesList list;
    const QString long250(250, QLatin1Char('a'));
    list.AddMessage(mkError, QStringLiteral("PIT-37 poz. 1"), long250);
    const QString break30 = QString(29, QLatin1Char('b')) + QStringLiteral("\r\ndruga linia");
    list.AddMessage(mkWarning, QStringLiteral("T"), break30);
    const QString break150 = QString(149, QLatin1Char('c')) + QStringLiteral("\r\nkoniec");
    list.AddMessage(mkHint, QString(), break150);

    // Captions and sub-items get two trailing spaces, and a 250-character text without a line
    // break is kept whole.
    EXPECT_EQ(list.Item(0).Caption, QStringLiteral("PIT-37 poz. 1  "));
    EXPECT_EQ(list.Item(0).SubItems, QStringList{long250 + QStringLiteral("  ")});
    EXPECT_EQ(list.Item(0).GroupID, mkError);
    // A line break at 29 cuts the shown text there with "..." and adds the full text as a second
    // sub-item; the info tip is the trimmed full text.
    EXPECT_EQ(list.Item(1).SubItems,
              (QStringList{QString(29, QLatin1Char('b')) + QStringLiteral("...  "), break30}));
    EXPECT_EQ(list.InfoTip(1), break30.trimmed());
    // A first line of 149 characters is cut to 99 followed by "...".
    EXPECT_EQ(list.Item(2).SubItems.value(0), QString(99, QLatin1Char('c')) + QStringLiteral("...  "));
    EXPECT_EQ(list.InfoTip(0), long250);

    int data = 0;
    list.AddMessage(mkNone, QStringLiteral("x"), QStringLiteral("y"), &data);
    // IndexOfPointer finds a message by the data pointer given to AddMessage and gives -1 for any
    // other pointer.
    EXPECT_EQ(list.IndexOfPointer(&data), 3);
    EXPECT_EQ(list.IndexOfPointer(&list), -1);
    EXPECT_EQ(VevavuMessageKindColors(mkWarning), QColor(Qt::blue));
    EXPECT_EQ(VevavuMessageKindColors(mkHint), QColor(0x80, 0x80, 0x80));
}

TEST_F(PreviewTest, ActiveCellNameIsOnlyForEditableCells)
{
    TVXTCustomCell* calculated = page("kom_pit37_praca_dochod_podatnik");
    preview.SelectCell(calculated);
    // A calculated cell can be selected, but ActiveCellName stays empty and clicking it opens no
    // editor.
    EXPECT_EQ(preview.ActiveCell(), calculated);
    EXPECT_TRUE(preview.ActiveCellName().isEmpty());
    // Clicking a calculated cell opens nothing.
    clickCell(preview, QStringLiteral("kom_pit37_praca_dochod_podatnik"));
    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_EQ(host.asked, 0);
}

TEST_F(PreviewTest, ThumbnailClickMovesTheMainViewAndADragScrollsWithoutClicking)
{
    preview.SetThumbnailVisible(true);
    QApplication::processEvents();
    TVXTPreviewWorkspace* thumbnail = preview.Thumbnail();
    // PageRect is in workspace coordinates, so the scroll positions are subtracted to click inside
    // the viewport.
    const QRect third = thumbnail->PageRect(2).translated(-thumbnail->HorzPosition(), -thumbnail->VertPosition());
    kliknij(thumbnail->viewport(), third.center());
    // Clicking the third thumbnail page shows page 3 in the main view, with its top 10 px below
    // the view's top.
    EXPECT_EQ(preview.PageNo(), 3);
    EXPECT_EQ(preview.Workspace()->VertPosition(), preview.Workspace()->PageRect(2).top() - 10);

    // A drag over a box scrolls the page and leaves the box alone.
    TVXTCustomCell* box = page("kom_pit37_sposob_1");
    const QPoint start = cellPoint(preview, box);
    const int before = preview.Workspace()->VertPosition();
    QWidget* viewport = preview.Workspace()->viewport();
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start - QPoint(0, 40), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start - QPoint(0, 40), Qt::NoButton);
    // Dragging 40 px up scrolls down by 40, and releasing does not count as a click on the box.
    EXPECT_EQ(preview.Workspace()->VertPosition(), before + 40);
    EXPECT_FALSE(form.report.GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
}

TEST_F(PreviewTest, PreparedPagesSurviveAFileRoundTripAndABrokenFileIsReported)
{
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    typeAmount(QStringLiteral("4321"));
    nacisnij(host.amount->SpinEdit(), Qt::Key_Return);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pit37.fp3"));
    preview.SaveToFile(path);

    TVXTPreview other;
    Pit37Form empty;
    showActive(other);
    other.SetVXTReport(&empty.report);
    // The loaded pages bring their own values, 4321, not those of the empty form connected to this
    // preview.
    other.LoadFromFile(path);
    EXPECT_EQ(other.PageCount(), 5);
    EXPECT_EQ(other.PageNo(), 1);
    EXPECT_DOUBLE_EQ(other.PageCell(QStringLiteral("kom_pit37_praca_dochod_podatnik"))->AsFloat(), 4321);
    EXPECT_EQ(other.OutlineTree()->topLevelItemCount(), 5);

    QFile broken(dir.filePath(QStringLiteral("zly.fp3")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<preparedreport><previewpages><nie");
    broken.close();
    // A file that does not parse gives one message naming the file and leaves no pages.
    other.LoadFromFile(broken.fileName());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_TRUE(services.messages.shown[0].text.contains(QStringLiteral("zly.fp3")));
    EXPECT_EQ(other.PageCount(), 0);
}

TEST_F(PreviewTest, PrintingFromTheFormStoresTheEditAndShowsTheFormAgain)
{
    QHash<QString, double> stored;
    // Save and load go through the hash, so the reload after printing sees the stored value.
    form.report.OnSaveData = [&](TVXTReport* r) {
        stored.insert(QStringLiteral("kom_pit37_doch_przych_praca"),
                      r->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat());
    };
    form.report.OnLoadData = [&](TVXTReport* r) {
        r->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))
            ->SetAsFloat(stored.value(QStringLiteral("kom_pit37_doch_przych_praca")));
    };
    int printed = 0;
    form.report.PrintHost = [&](TVXTReport&, bool) { ++printed; };
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    typeAmount(QStringLiteral("250"));
    preview.Print(ptNormal, false); // the open editor is stored first
    EXPECT_EQ(printed, 1);
    EXPECT_DOUBLE_EQ(stored.value(QStringLiteral("kom_pit37_doch_przych_praca")), 250);
    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_EQ(preview.PageCount(), 5);
    // After printing, the pages are prepared again and show the stored 250.
    EXPECT_DOUBLE_EQ(page("kom_pit37_praca_dochod_podatnik")->AsFloat(), 250);
}

TEST_F(PreviewTest, TheHostsDialogKeysCloseTheEditorAndMove)
{
    clickCell(preview, QStringLiteral("kom_pit37_nazwisko_podatnik"));
    ASSERT_TRUE(preview.EditorVisible());
    host.text->setText(QStringLiteral("Nowak"));
    // Tab on a text cell stores it and stays.
    EXPECT_TRUE(preview.DialogKey(Qt::Key_Tab, Qt::NoModifier));
    EXPECT_FALSE(preview.EditorVisible());
    EXPECT_EQ(form.report.GetCell(QStringLiteral("kom_pit37_nazwisko_podatnik"))->AsString(), QStringLiteral("Nowak"));
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_nazwisko_podatnik"));
    // Without an editor Tab moves on without opening.
    EXPECT_TRUE(preview.DialogKey(Qt::Key_Tab, Qt::NoModifier));
    EXPECT_EQ(preview.ActiveCellName(), QStringLiteral("kom_pit37_imie_podatnik"));
    EXPECT_FALSE(preview.EditorVisible());
    // Return is not handled as a dialog key here.
    EXPECT_FALSE(preview.DialogKey(Qt::Key_Return, Qt::NoModifier));
}

TEST_F(PreviewTest, TheHostFiltersKeysTypedInItsControl)
{
    QString offered;
    // The host sees every typed character, Return as '\r', and blanking a digit keeps it out of
    // the control.
    preview.OnKeyPressControl = [&](TVXTCustomCell* cell, QChar& key) {
        EXPECT_EQ(cell->name(), QStringLiteral("kom_pit37_miasto_podatnik"));
        offered += key;
        if (key.isDigit())
            key = QChar();
    };
    clickCell(preview, QStringLiteral("kom_pit37_miasto_podatnik"));
    host.text->clear();
    wpisz(host.text.get(), QStringLiteral("Łódź 9"));
    EXPECT_EQ(host.text->text(), QStringLiteral("Łódź "));
    nacisnij(host.text.get(), Qt::Key_Return);
    EXPECT_EQ(offered, QStringLiteral("Łódź 9\r"));
    // The stored text has no trailing space, unlike the control's "Łódź ".
    EXPECT_EQ(form.report.GetCell(QStringLiteral("kom_pit37_miasto_podatnik"))->AsString(), QStringLiteral("Łódź"));
}

TEST_F(PreviewTest, AnOpenEditorFollowsItsCellWhenTheFormIsResized)
{
    clickCell(preview, QStringLiteral("kom_pit37_doch_przych_praca"));
    // After the zoom change and the resize the open editor is moved to stay over its cell on page
    // 2.
    preview.SetZoomMode(zmPageWidth);
    preview.resize(800, 700);
    QApplication::processEvents();
    ASSERT_TRUE(preview.EditorVisible());
    const QRect cell = page("kom_pit37_doch_przych_praca")->bounds(preview.PageContext(1)).rect();
    EXPECT_TRUE(cell.contains(host.amount->geometry().center()));
}
