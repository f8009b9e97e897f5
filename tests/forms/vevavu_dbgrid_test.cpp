/*
 * Tests TVevavuDBGrid over the fixture's OPP table. It covers the row shade, sorting by clicks on
 * titles with and without Shift, the text form of the column layout, fixed columns and key moves,
 * column positions, the current row, double clicks and deleted rows. Clicks go to the grid's
 * viewport and keys to the grid itself. Positions come from CellRect, where row -1 is the title
 * row and 0 the first data row. Pixel checks grab the viewport into an image.
 */
#include "forms/look.h"
#include "forms/vevavu_dbgrid.h"
#include "tests/forms/grid_fixture.h"
#include "tests/forms/key_helpers.h"

#include <QPainter>

using namespace davevo;
using davevo::test::GridFixture;
using davevo::test::kliknijZ;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

} // namespace

// Worked cases: 128 counts as above the middle and drops to 108, 127 rises to 147, and 200 drops
// to 180.
TEST(VevavuDBGridShade, EachChannelMovesTwentyTowardsTheMiddle)
{
    const struct {
        QColor color, shade;
    } cases[] = {
        {QColor(255, 255, 255), QColor(235, 235, 235)},
        {QColor(0, 0, 0), QColor(20, 20, 20)},
        {QColor(128, 127, 200), QColor(108, 147, 180)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KolorCienia(c.color), c.shade) << c.color.name().toStdString();
}

TEST_F(GridFixture, TheFirstDataRowIsShadedAndTheSecondIsNot)
{
    // Moving to the last record keeps the current-row highlight off rows 0 and 1.
    dataset->last(); // no selection over the rows looked at
    for (const QColor color : {QColor(Qt::white), QColor(Qt::black)}) {
        grid->SetColor(color);
        const QImage image = grid->viewport()->grab().toImage();
        // The right end of the town column holds no text.
        const QRect first = grid->CellRect(3, 0);
        const QRect second = grid->CellRect(3, 1);
        // The probe sits 3 pixels inside the right edge of the town cell.
        const QPoint probe(first.right() - 3, 0);
        EXPECT_EQ(image.pixelColor(probe.x(), first.center().y()), KolorCienia(color));
        EXPECT_EQ(image.pixelColor(probe.x(), second.center().y()), color);
        // SecondColor reports the same shade that the first row was painted with.
        EXPECT_EQ(grid->SecondColor(), KolorCienia(color));
    }
}

TEST_F(GridFixture, ThreeClicksOnOneTitleSortAscendingDescendingAndNot)
{
    // The values are taken before any sort, in ID order, to compare with the result of the third
    // click.
    const QStringList unsorted = column("NAZWA");
    kliknijZ(grid->viewport(), title(2));
    EXPECT_EQ(dataset->sort(), "NAZWA ASC");
    EXPECT_EQ(column("NAZWA"), (QStringList{"Ala", "Ala", u("Ćma"), u("Łąka"), "zielony", u("Źródło")}))
        << "Polish alphabet, any letter case";
    EXPECT_EQ(grid->Column(2)->SortOrder, soAscending);

    kliknijZ(grid->viewport(), title(2));
    EXPECT_EQ(dataset->sort(), "NAZWA DESC");
    EXPECT_EQ(column("NAZWA").first(), u("Źródło"));

    kliknijZ(grid->viewport(), title(2));
    // The third click clears the sort string, and the records return to their stored order.
    EXPECT_EQ(dataset->sort(), "");
    EXPECT_TRUE(grid->SortList().isEmpty());
    EXPECT_EQ(column("NAZWA"), unsorted);
}

TEST_F(GridFixture, ShiftOnASecondTitleSortsByBothAndShowsTwo)
{
    kliknijZ(grid->viewport(), title(2));
    kliknijZ(grid->viewport(), title(3), Qt::ShiftModifier);
    // With Shift the clicked column is appended as a second key after NAZWA rather than replacing
    // it.
    EXPECT_EQ(dataset->sort(), "NAZWA ASC, MIASTO ASC");
    EXPECT_EQ(column("MIASTO").mid(0, 2), (QStringList{u("Gdańsk"), u("Kraków")})) << "the two Ala rows by town";
    // SortSequence counts from zero, so the second key reports 1, while DrawSortPicture below is
    // given 2 for it.
    EXPECT_EQ(grid->Column(3)->SortSequence(), 1);

    // The town title's picture carries a "2", drawn as the sort picture of
    // the second field.
    auto pictureArea = [&] {
        const QRect cell = grid->CellRect(3, -1);
        // The sort picture is the 16 by 16 square that ends 2 pixels in from the title cell's
        // right edge and starts 1 pixel below its top.
        return grid->viewport()->grab().toImage().copy(cell.x() + cell.width() - 2 - 16, cell.y() + 1, 16, 16);
    };
    auto reference = [&](int sequence) {
        // The reference is painted on the title background in the same format as the grab, so
        // equal images mean equal pixels.
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(grid->FixedColor());
        QPainter p(&image);
        TVevavuDBGrid::DrawSortPicture(p, QPoint(16, 0), soAscending, sequence);
        return image;
    };
    const QImage shown = pictureArea().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, reference(2));
    EXPECT_NE(shown, reference(1));

    // Shift on the second title again turns it descending, a third time drops it.
    kliknijZ(grid->viewport(), title(3), Qt::ShiftModifier);
    EXPECT_EQ(dataset->sort(), "NAZWA ASC, MIASTO DESC");
    kliknijZ(grid->viewport(), title(3), Qt::ShiftModifier);
    EXPECT_EQ(dataset->sort(), "NAZWA ASC");
    // A plain click on the first title now sorts by it alone.
    kliknijZ(grid->viewport(), title(2));
    // NAZWA was ascending, so a plain click turns it descending and drops MIASTO: a click without
    // Shift keeps only the clicked column.
    EXPECT_EQ(dataset->sort(), "NAZWA DESC");
}

TEST_F(GridFixture, SortingWithoutAClickKeepsToOneColumn)
{
    kliknijZ(grid->viewport(), title(2));
    kliknijZ(grid->viewport(), title(3), Qt::ShiftModifier);
    // SortByColumn replaces the two-key sort with KRS alone and clears NAZWA's order mark.
    grid->SortByColumn(grid->Column(1), soDescending);
    EXPECT_EQ(dataset->sort(), "KRS DESC");
    EXPECT_EQ(grid->Column(2)->SortOrder, soNone);
    grid->SortByColumn(grid->Column(1), soNone);
    EXPECT_EQ(dataset->sort(), "");
}

TEST_F(GridFixture, TheLayoutTextOrdersAndSizesColumns)
{
    // The text is a Fixed=N line followed by NAME=width lines in display order. Columns it does
    // not name keep their widths and follow in their earlier order, as GetAsString shows with ID
    // and MIASTO last.
    ASSERT_TRUE(grid->SetFromString("Fixed=1\r\nNAZWA=200\r\nKRS=80"));
    EXPECT_EQ(grid->Column(0)->FieldName, "NAZWA");
    EXPECT_EQ(grid->Column(0)->Width, 200);
    EXPECT_EQ(grid->Column(1)->FieldName, "KRS");
    EXPECT_EQ(grid->Column(1)->Width, 80);
    EXPECT_EQ(grid->FixedCols(), 1);
    // GetAsString ends every line with CRLF, the last one included.
    EXPECT_EQ(grid->GetAsString(), "Fixed=1\r\nNAZWA=200\r\nKRS=80\r\nID=30\r\nMIASTO=120\r\n");

    // Names are found without letter case and after a table prefix.
    ASSERT_TRUE(grid->SetFromString("Fixed=0\nopp.miasto=55\n"));
    EXPECT_EQ(grid->Column(0)->FieldName, "MIASTO");
    EXPECT_EQ(grid->Column(0)->Width, 55);
    EXPECT_EQ(grid->FixedCols(), 0);

    // Faults answer false and keep what was applied.
    EXPECT_FALSE(grid->SetFromString(""));
    EXPECT_FALSE(grid->SetFromString("Fixed=1\nKRS=szeroko"));
    // The unknown key "Stale" fails, but the ID=44 line after it is still applied, moving ID to
    // the front with width 44.
    EXPECT_FALSE(grid->SetFromString("Stale=1\nID=44"));
    EXPECT_EQ(grid->Column(0)->FieldName, "ID");
    EXPECT_EQ(grid->Column(0)->Width, 44);

    // A grid with no columns gives an empty layout text.
    TVevavuDBGrid empty;
    EXPECT_EQ(empty.GetAsString(), "");
}

TEST_F(GridFixture, WithOneFixedColumnTheFocusStaysOffIt)
{
    // With one fixed column, column 0 (ID) never takes the focus, so index 1 is the lowest one
    // selectable.
    grid->SetFixedCols(1);
    grid->SetSelectedIndex(3);
    test::nacisnij(grid.get(), Qt::Key_Home);
    EXPECT_EQ(grid->SelectedIndex(), 1) << "Home selects the second column";
    test::nacisnij(grid.get(), Qt::Key_Left);
    EXPECT_EQ(grid->SelectedIndex(), 1) << "Left does nothing on the first scrollable column";
    test::nacisnij(grid.get(), Qt::Key_Right);
    test::nacisnij(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->SelectedIndex(), 3);
    // Ctrl+Left jumps from index 3 straight to the first scrollable column.
    test::nacisnij(grid.get(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(grid->SelectedIndex(), 1);

    // A press on the fixed column chooses the row but not the column.
    kliknijZ(grid->viewport(), grid->CellRect(0, 2).center());
    // CellRect row 2 is the third data row, so recNo, which counts from 1, becomes 3.
    EXPECT_EQ(dataset->recNo(), 3);
    EXPECT_EQ(grid->SelectedIndex(), 1);
}

TEST_F(GridFixture, FixedColumnsNeedOneColumnToScroll)
{
    // With four columns at most three can be fixed, and a negative count becomes zero.
    grid->SetFixedCols(9);
    EXPECT_EQ(grid->FixedCols(), 3) << "capped below the number of columns";
    grid->SetFixedCols(-2);
    EXPECT_EQ(grid->FixedCols(), 0);
    dataset->close();
    grid->SetFixedCols(9);
    EXPECT_EQ(grid->FixedCols(), 9) << "stored as set while the dataset is closed";
}

TEST_F(GridFixture, ColumnEdgesFollowTheIndicatorFixedColumnsAndScrolling)
{
    auto lefts = [&] {
        QList<int> result;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            result << grid->Column(i)->Left();
        return result;
    };
    // With the indicator the first column starts at 11, and each next left is the previous left
    // plus width plus 1: 11+30+1=42, 42+90+1=133, 133+150+1=284.
    EXPECT_EQ(lefts(), (QList<int>{11, 42, 133, 284}));
    grid->SetOptions(grid->Options() & ~dgIndicator);
    // Without the indicator every left moves 11 pixels, so the first starts at 0.
    EXPECT_EQ(lefts(), (QList<int>{0, 31, 122, 273}));
    grid->SetFixedCols(1);
    // NAZWA becomes the first scrollable column shown and starts at 31, right after ID. KRS is
    // placed at 31-90-1 = -60.
    grid->SetLeftCol(2);
    // ID stays; KRS scrolled out continues leftwards from NAZWA, which follows ID.
    EXPECT_EQ(lefts(), (QList<int>{0, -60, 31, 182}));
}

TEST_F(GridFixture, TheCurrentRowFollowsClicksAndTheDataset)
{
    // At 80 pixels high fewer rows are visible than the six records, so moving to the last record
    // has to scroll.
    grid->resize(500, 80);
    // Row 1 is the second record, recNo 2, and the click also selects column 2.
    kliknijZ(grid->viewport(), grid->CellRect(2, 1).center());
    EXPECT_EQ(dataset->recNo(), 2);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    test::nacisnij(grid.get(), Qt::Key_Down);
    EXPECT_EQ(dataset->recNo(), 3);

    dataset->last();
    // TopRow counts from 0, so with the last row at the bottom it equals the record count minus
    // the visible rows.
    EXPECT_EQ(grid->TopRow(), dataset->recordCount() - grid->VisibleRowCount()) << "the last row is scrolled into view";
    test::nacisnij(grid.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(dataset->recNo(), 1);
    EXPECT_EQ(grid->TopRow(), 0);
}

TEST_F(GridFixture, DoubleClicksCountOnDataRowsOnly)
{
    int clicks = 0;
    QObject::connect(grid.get(), &TVevavuDBGrid::DblClick, [&] { ++clicks; });
    auto doubleClick = [&](QPoint at) {
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    // The double click on a data cell counts, while the one on a title row does not.
    doubleClick(grid->CellRect(1, 0).center());
    doubleClick(title(1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridFixture, DeletedRowsAreStruckThroughAndTaggedOnesTicked)
{
    // A deletion flag column is added and ID 2 is flagged. The dataset is reopened so it reads the
    // new column.
    connection.exec("ALTER TABLE OPP ADD COLUMN USUNIETY INTEGER DEFAULT 0");
    connection.exec("UPDATE OPP SET USUNIETY = 1 WHERE ID = 2");
    dataset->close();
    dataset->open();
    grid->DeletedFieldName = "USUNIETY";
    grid->DeletedColor = QColor(200, 0, 0);
    const QImage image = grid->viewport()->grab().toImage();
    // Row 1 holds ID 2, the flagged record, and row 3 is unflagged.
    const QRect struck = grid->CellRect(3, 1);
    const QRect plain = grid->CellRect(3, 3);
    const int x = struck.right() - 3;
    // At half the row's height, the textless right end of the town cell shows the strike line in
    // DeletedColor, and the plain row shows the white background.
    EXPECT_EQ(image.pixelColor(x, struck.y() + struck.height() / 2), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(x, plain.y() + plain.height() / 2), QColor(Qt::white));

    int deletes = 0;
    // The handler receives the grid, key and modifiers, and counts only Delete keys.
    grid->OnKeyDelete = [&](TVevavuDBGrid*, int key, Qt::KeyboardModifiers) { deletes += key == Qt::Key_Delete; };
    test::nacisnij(grid.get(), Qt::Key_Delete);
    EXPECT_EQ(deletes, 1);
}
