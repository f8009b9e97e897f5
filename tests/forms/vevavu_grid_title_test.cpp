/*
 * Tests TVevavuSCDBGridTitle, a panel of title buttons laid over a grid. It covers the lone
 * indicator button, buttons placed over their columns that sort on click, buttons hidden when
 * their column scrolls under fixed ones, switching grids, moving a column by dragging its button,
 * and level buttons spanning several columns. GridTitleTest adds to GridFixture a panel as wide as
 * the grid's viewport and 40 pixels high. TearDown destroys the panel before the fixture's own
 * members go.
 */
#include "forms/vevavu_grid_title.h"
#include "tests/forms/grid_fixture.h"

using namespace davevo;
using davevo::test::GridFixture;

namespace {

class GridTitleTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        panel = std::make_unique<TVevavuSCDBGridTitle>();
        panel->resize(grid->viewport()->width(), 40);
    }
    void TearDown() override { panel.reset(); }

    // Returns the column button whose column has the given field name, or nullptr if none does.
    TVevavuTitleButton* buttonOf(const QString& field)
    {
        for (TVevavuTitleButton* b : panel->ColumnButtons())
            if (b->Column()->FieldName == field)
                return b;
        return nullptr;
    }
    // Returns field names in the grid's current column order, to see whether a drag reordered the
    // columns.
    QStringList order()
    {
        QStringList result;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            result << grid->Column(i)->FieldName;
        return result;
    }

    std::unique_ptr<TVevavuSCDBGridTitle> panel;
};

} // namespace

TEST(GridTitle, WithoutAGridOnlyTheIndicatorShowsAndItsClicksToggle)
{
    TVevavuSCDBGridTitle panel;
    panel.resize(300, 40);
    // The On and Off pictures are filled with different colours, so the checks can tell which one
    // the indicator shows.
    panel.IndButtonPictOn = QImage(5, 5, QImage::Format_RGB32);
    panel.IndButtonPictOn.fill(Qt::red);
    panel.IndButtonPictOff = QImage(5, 5, QImage::Format_RGB32);
    panel.IndButtonPictOff.fill(Qt::blue);
    // With no grid set, the indicator is the only title button the panel has.
    const auto buttons = panel.findChildren<TVevavuTitleButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0], panel.IndicatorButtonControl());
    EXPECT_FALSE(buttons[0]->isHidden());

    int clicks = 0;
    panel.OnIndicatorButtonClick = [&](TVevavuSCDBGridTitle*, TVevavuTitleButton*) { ++clicks; };
    test::kliknijZ(panel.IndicatorButtonControl(), QPoint(3, 3));
    // Each click toggles the down state and swaps the picture, and the handler runs on both
    // clicks.
    EXPECT_TRUE(panel.IndicatorButtonDown());
    EXPECT_EQ(panel.IndicatorButtonControl()->Picture, panel.IndButtonPictOn);
    test::kliknijZ(panel.IndicatorButtonControl(), QPoint(3, 3));
    EXPECT_FALSE(panel.IndicatorButtonDown());
    EXPECT_EQ(panel.IndicatorButtonControl()->Picture, panel.IndButtonPictOff);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GridTitleTest, ButtonsSitOverTheirColumnsAndSortOnClick)
{
    panel->SetDBGrid(grid.get());
    ASSERT_EQ(panel->ColumnButtons().size(), 4);
    const TVevavuTitleButton* nazwa = buttonOf("NAZWA");
    // A button starts at its column's Left plus the panel's XOffset and is one pixel wider than
    // its column, so neighbouring buttons meet across the column gap.
    EXPECT_EQ(nazwa->x(), grid->Column(2)->Left() + panel->XOffset());
    EXPECT_EQ(nazwa->width(), grid->Column(2)->Width + 1);
    EXPECT_EQ(nazwa->Caption, "Nazwa");
    // The indicator sits 1 pixel in from the top-left corner, is 12 wide and reaches the panel's
    // bottom at 40.
    EXPECT_EQ(panel->IndicatorButtonControl()->geometry(), QRect(1, 1, 12, 39));

    test::kliknijZ(buttonOf("NAZWA"), QPoint(20, 10));
    test::kliknijZ(buttonOf("MIASTO"), QPoint(20, 10), Qt::ShiftModifier);
    EXPECT_EQ(dataset->sort(), "NAZWA ASC, MIASTO ASC");
}

TEST_F(GridTitleTest, AColumnScrolledLeftOfTheFixedOnesHidesItsButton)
{
    grid->SetFixedCols(1);
    panel->SetDBGrid(grid.get());
    // The left column is given with the indicator offset added, and +2 scrolls KRS out under the
    // fixed ID column.
    grid->SetLeftCol(grid->IndicatorOffset() + 2);
    EXPECT_FALSE(buttonOf("ID")->isHidden()) << "the fixed column";
    EXPECT_TRUE(buttonOf("KRS")->isHidden()) << "scrolled under the fixed column";
    EXPECT_FALSE(buttonOf("NAZWA")->isHidden());
    EXPECT_EQ(buttonOf("NAZWA")->x(), grid->Column(2)->Left() + panel->XOffset());
    grid->SetLeftCol(grid->IndicatorOffset() + 1);
    EXPECT_FALSE(buttonOf("KRS")->isHidden());
}

TEST_F(GridTitleTest, ASecondGridReplacesTheButtonsAndGetsItsHandlerBack)
{
    int calls = 0;
    // SetDBGrid hooks into the grid's OnCalcColumnsLeft. The checks show the grid's own handler
    // still runs and is handed back when the panel moves to another grid.
    grid->OnCalcColumnsLeft = [&] { ++calls; };
    panel->SetDBGrid(grid.get());
    grid->DoCalcColumnsLeft();
    EXPECT_GT(calls, 0) << "the grid's own handler still runs";

    TVevavuDBGrid other;
    other.AddColumn("KRS", "Numer KRS", 80);
    panel->SetDBGrid(&other);
    ASSERT_EQ(panel->ColumnButtons().size(), 1);
    EXPECT_EQ(panel->ColumnButtons()[0]->Caption, "Numer KRS");
    // The first grid's four buttons are removed as children, not just hidden.
    EXPECT_EQ(panel->findChildren<TVevavuTitleButton*>().size(), 2) << "the indicator and one column button";
    calls = 0;
    grid->DoCalcColumnsLeft();
    EXPECT_EQ(calls, 1) << "the first grid has its handler back";

    panel->SetDBGrid(nullptr);
    EXPECT_TRUE(panel->ColumnButtons().isEmpty());
    // Setting no grid also clears the handler the panel put on the other grid, which had none of
    // its own.
    EXPECT_FALSE(bool(other.OnCalcColumnsLeft));
}

TEST_F(GridTitleTest, AMoveTakesTheColumnUnlessRefused)
{
    // Only a column with TitleButtonAllowMove gets a button that can be dragged.
    grid->Column(3)->TitleButtonAllowMove = true;
    panel->SetDBGrid(grid.get());
    TVevavuTitleButton* miasto = buttonOf("MIASTO");
    ASSERT_TRUE(miasto->AllowMove);
    const QStringList before = order();

    // Dragged by its grip over the KRS column.
    auto drag = [&] {
        // This distance carries the pointer from the grip to 20 pixels past the KRS column's left
        // edge.
        const int to = grid->Column(1)->Left() + 20 - miasto->x();
        test::mysz(miasto, QEvent::MouseButtonPress, QPoint(5, 4), Qt::LeftButton);
        test::mysz(miasto, QEvent::MouseMove, QPoint(5 + to, 4), Qt::LeftButton);
        test::mysz(miasto, QEvent::MouseButtonRelease, QPoint(5, 4), Qt::NoButton);
    };
    // The handler refuses every move, so the column order stays as it was and the button returns
    // over its column.
    panel->OnButtonMove = [](TVevavuSCDBGridTitle*, TVevavuTitleButton*, bool& allow) { allow = false; };
    drag();
    EXPECT_EQ(order(), before);
    EXPECT_EQ(miasto->x(), grid->Column(3)->Left() + panel->XOffset()) << "back over its column";
    EXPECT_FALSE(miasto->Moving());

    panel->OnButtonMove = nullptr;
    drag();
    // Dropped over KRS, MIASTO takes index 1 and pushes KRS and NAZWA one place right.
    EXPECT_EQ(order(), (QStringList{"ID", "MIASTO", "KRS", "NAZWA"}));
    EXPECT_EQ(miasto->x(), grid->Column(1)->Left() + panel->XOffset());
}

TEST_F(GridTitleTest, LevelButtonsSpanTheColumnsUnderThem)
{
    panel->SetDBGrid(grid.get());
    // The group button is added by hand, 18 high. AddLevelButton links it to columns and returns
    // false for a name that matches no column.
    auto* group = new TVevavuTitleButton(panel.get());
    group->setObjectName("Organizacja");
    group->setGeometry(0, 1, 10, 18);
    EXPECT_TRUE(group->AddLevelButton(grid->Column(1)));
    EXPECT_TRUE(group->AddLevelButton(grid->Column(2)));
    EXPECT_FALSE(group->AddLevelButton(QStringLiteral("Brak")));
    panel->UpdateButtonsPositions();
    EXPECT_EQ(group->x(), buttonOf("KRS")->x());
    // The group's width is the sum of the two column buttons' widths.
    EXPECT_EQ(group->width(), buttonOf("KRS")->width() + buttonOf("NAZWA")->width());
    // The buttons under the group start below it at 1+18 = 19 and fill the rest of the 40-pixel
    // panel.
    EXPECT_EQ(buttonOf("KRS")->y(), 19);
    EXPECT_EQ(buttonOf("KRS")->height(), 40 - 19);
    EXPECT_FALSE(group->isHidden());
}
