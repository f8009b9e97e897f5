/*
 * Draws a grid bound to a db::Dataset and turns keys and mouse input into dataset moves. Each
 * TVevavuColumn holds a field name, width, visibility and sort order, and the grid lays these
 * columns out and paints them. The grid listens to its dataset; on a change it may rebuild the
 * default columns, keeps the current record in view and calls Relayout, which recomputes column
 * left edges and scroll ranges and then repaints. Fixed columns stay at the left, and the
 * scrollable columns start at FLeftCol. The horizontal scroll bar counts columns rather than
 * pixels. Sorting keeps an ordered list of fields that is passed to the dataset as one "field ASC,
 * field DESC" text, and the layout saves to and restores from "Fixed=n" and "field=width" lines.
 */
#include "forms/vevavu_dbgrid.h"

#include "forms/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace davevo {

namespace {

// The system colours the selected cell is drawn in.
const QColor KolorZaznaczenia(0x33, 0x99, 0xFF);
const QColor KolorTekstuZaznaczenia(Qt::white);
// Lines between data cells and around the fixed cells.
const QColor KolorLinii(0xC0, 0xC0, 0xC0);
const QColor KolorLiniiStalych(0x80, 0x80, 0x80);

// The row indicator's width in pixels includes its one-pixel line (Linia), so the indicator cell
// itself is drawn 10 pixels wide and the first column starts at x 11.
constexpr int SzerokoscWskaznika = 11;
constexpr int Linia = 1;

// A sort field or layout name compared with a column's field: letter case
// ignored, anything up to a first "." cut off.
QString BezPrzedrostka(const QString& name)
{
    // Only the first dot counts: "t.Name" gives "Name", "a.b.c" gives "b.c", and a name with no
    // dot comes back unchanged.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1) : name;
}

// Title clicks cycle a column through none, ascending, descending and back to none.
TVevavuSortOrder Nastepny(TVevavuSortOrder order)
{
    switch (order) {
    case soNone:
        return soAscending;
    case soAscending:
        return soDescending;
    case soDescending:
        return soNone;
    }
    // Reached only for a value outside the three enumerators.
    return soNone;
}

// A raised edge inside a fixed cell: light top and left, dark bottom and right.
void RamkaWypukla(QPainter& p, const QRect& r)
{
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(KolorLiniiStalych);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Text counts as true only for "true", "1" or "-1" after trimming and lowering, so " TRUE " is
// true and "yes" is false; any other type is true when it converts to a nonzero int.
bool CzyPrawda(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("-1");
    }
    return value.toInt() != 0;
}

} // namespace

// Each channel moves 20 toward the middle: 255 becomes 235, 0 becomes 20, 128 becomes 108 and 127
// becomes 147, so both light and dark colours get a visible shade.
QColor KolorCienia(const QColor& color)
{
    auto kanal = [](int c) { return c >= 128 ? c - 20 : c + 20; };
    return QColor(kanal(color.red()), kanal(color.green()), kanal(color.blue()));
}

// --- TVevavuColumn ---

int TVevavuColumn::Index() const
{
    // This is a linear search by pointer, so the result follows MoveColumn; it returns -1 once the
    // grid no longer holds this column.
    for (int i = 0; i < FGrid->ColumnCount(); ++i)
        if (FGrid->Column(i) == this)
            return i;
    return -1;
}

// The result is -1 when the column's field is not in the sort list, otherwise its 0-based place;
// PaintTitle adds 1, so the first sort field shows "1".
int TVevavuColumn::SortSequence() const { return int(FGrid->SortList().indexOf(SortField())); }

// This depends on FixedCols(), which changes with the dataset's active state and column count, so
// the same column can be fixed or not at different times.
bool TVevavuColumn::Fixed() const { return Index() < FGrid->FixedCols(); }

QString TVevavuColumn::DisplayText(int row) const
{
    // Gives empty text without an active dataset or when the field is missing. Memo columns show
    // "(MEMO)" unless the grid's ShowMemoText is set, and otherwise the optional GetText formatter
    // turns the value into text.
    const db::Dataset* ds = FGrid->DataSet();
    if (!ds || !ds->active() || !ds->hasField(FieldName))
        return QString();
    const QVariant value = ds->valueAt(row, FieldName);
    if (Memo && !FGrid->ShowMemoText)
        return QStringLiteral("(MEMO)");
    return GetText ? GetText(value) : value.toString();
}

// --- TVevavuDBGrid ---

TVevavuDBGrid::TVevavuDBGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
    , FTitleFont(font())
{
    SetColor(Qt::white);
    SetFixedColor(KolorWindows(kolorySystemowe::clBtnFace));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // UpdateScrollBars sets FUpdatingScroll while it sets values itself, so only user scrolling
    // reaches these handlers. The vertical value is the top row's index.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (FUpdatingScroll)
            return;
        FTopRow = value;
        viewport()->update();
    });
    // The horizontal value counts columns past the first scrollable one: value 2 with
    // FirstScrollable() 1 gives FLeftCol 3.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (FUpdatingScroll)
            return;
        FLeftCol = FirstScrollable() + value;
        DoCalcColumnsLeft();
        viewport()->update();
    });
    Relayout();
}

TVevavuDBGrid::~TVevavuDBGrid()
{
    // The listener captures this grid, so it is removed before the grid goes away.
    if (FDataSet)
        FDataSet->unlisten(FListener);
}

// The old dataset's listener is dropped before the new one is attached. Columns are rebuilt before
// the current row is brought into view and the layout is recalculated, so both of those see the
// new fields.
void TVevavuDBGrid::SetDataSet(db::Dataset* dataSet)
{
    if (FDataSet == dataSet)
        return;
    if (FDataSet)
        FDataSet->unlisten(FListener);
    FDataSet = dataSet;
    FTopRow = 0;
    if (FDataSet)
        FListener = FDataSet->listen([this](db::Dataset&, db::Dataset::Change change) { DataSetChanged(change); });
    MakeDefaultColumns();
    EnsureCurrentVisible();
    Relayout();
}

void TVevavuDBGrid::DataSetChanged(db::Dataset::Change change)
{
    // Only row and close changes can alter the field list; for any change the current row is
    // brought back into view.
    if (change == db::Dataset::Change::Rows || change == db::Dataset::Change::Closed) {
        MakeDefaultColumns();
        if (change == db::Dataset::Change::Closed)
            FTopRow = 0;
    }
    EnsureCurrentVisible();
    Relayout();
}

void TVevavuDBGrid::MakeDefaultColumns()
{
    // Columns are built only in default-column mode with an active dataset. When the field names
    // match the current columns in the same order, the existing columns keep their widths and sort
    // orders.
    if (!FDefaultColumns || !DataSetActive())
        return;
    const QStringList fields = FDataSet->fieldNames();
    QStringList current;
    for (const auto& c : FColumns)
        current << c->FieldName;
    if (current == fields)
        return;
    FColumns.clear();
    for (const QString& field : fields) {
        auto column = std::make_unique<TVevavuColumn>(this);
        column->FieldName = field;
        column->Title = field;
        FColumns.push_back(std::move(column));
    }
    // A rebuild resets the selection and scroll position to the first scrollable column.
    FSelectedIndex = FirstScrollable();
    FLeftCol = FirstScrollable();
    Q_EMIT ColumnsChanged();
}

TVevavuColumn* TVevavuDBGrid::AddColumn(const QString& fieldName, const QString& title, int width)
{
    // The first explicit column discards the automatic columns and leaves default mode, so later
    // dataset changes no longer rebuild the columns.
    if (FDefaultColumns) {
        FColumns.clear();
        FDefaultColumns = false;
    }
    auto column = std::make_unique<TVevavuColumn>(this);
    column->FieldName = fieldName;
    // Only a null title falls back to the field name; an empty but non-null title is kept as it
    // is.
    column->Title = title.isNull() ? fieldName : title;
    column->Width = width;
    FColumns.push_back(std::move(column));
    if (FSelectedIndex < FirstScrollable())
        FSelectedIndex = FirstScrollable();
    FLeftCol = std::max(FLeftCol, FirstScrollable());
    Relayout();
    Q_EMIT ColumnsChanged();
    return FColumns.back().get();
}

void TVevavuDBGrid::ClearColumns()
{
    // Returns to default mode; with an active dataset the columns are rebuilt at once from its
    // fields.
    FColumns.clear();
    FDefaultColumns = true;
    FSelectedIndex = 0;
    FLeftCol = 0;
    MakeDefaultColumns();
    Relayout();
    Q_EMIT ColumnsChanged();
}

TVevavuColumn* TVevavuDBGrid::Column(int index) const
{
    // An out-of-range index, including the -1 that CellRect uses for the indicator, yields
    // nullptr.
    return index >= 0 && index < ColumnCount() ? FColumns[size_t(index)].get() : nullptr;
}

void TVevavuDBGrid::MoveColumn(int from, int to)
{
    if (from < 0 || from >= ColumnCount())
        return;
    // The target is clamped: with 5 columns, MoveColumn(1, 9) moves column 1 to the end (index 4).
    to = std::clamp(to, 0, ColumnCount() - 1);
    if (from == to)
        return;
    auto column = std::move(FColumns[size_t(from)]);
    FColumns.erase(FColumns.begin() + from);
    FColumns.insert(FColumns.begin() + to, std::move(column));
    Relayout();
}

int TVevavuDBGrid::ColumnIndex(const QString& fieldName) const
{
    // The match is exact and case-sensitive, unlike ColumnOfSortField.
    for (int i = 0; i < ColumnCount(); ++i)
        if (FColumns[size_t(i)]->FieldName == fieldName)
            return i;
    return -1;
}

void TVevavuDBGrid::SetOptions(unsigned options)
{
    FOptions = options;
    Relayout();
}

void TVevavuDBGrid::SetColor(const QColor& color)
{
    FColor = color;
    FSecondColor = KolorCienia(color);
    viewport()->update();
}

void TVevavuDBGrid::SetFixedColor(const QColor& color)
{
    FFixedColor = color;
    viewport()->update();
}

void TVevavuDBGrid::SetTitleFont(const QFont& font)
{
    FTitleFont = font;
    Relayout();
}

int TVevavuDBGrid::FixedCols() const
{
    // While the dataset is inactive, the stored count is returned even when it exceeds the column
    // count.
    if (!DataSetActive())
        return FFixedCols;
    // The fixed columns apply only while one column at least can scroll.
    if (ColumnCount() <= 1)
        return 0;
    // With 2 columns and a stored value of 3, the result is 1, so one column is left to scroll.
    return std::min(FFixedCols, ColumnCount() - 1);
}

void TVevavuDBGrid::SetFixedCols(int value)
{
    // Negative counts become 0. The scroll position and selection are then pushed out of the new
    // fixed range.
    FFixedCols = std::max(0, value);
    FLeftCol = std::max(FLeftCol, FirstScrollable());
    if (FSelectedIndex < FirstScrollable())
        FSelectedIndex = FirstScrollable();
    Relayout();
}

int TVevavuDBGrid::FirstScrollable() const
{
    const int fixed = FixedCols();
    // This is the first visible column at or after the fixed ones. With 1 fixed column, columns 1
    // and 2 hidden and column 3 visible, the result is 3; if none is visible, the fixed count is
    // returned.
    for (int i = fixed; i < ColumnCount(); ++i)
        if (FColumns[size_t(i)]->Visible)
            return i;
    return fixed;
}

void TVevavuDBGrid::SetLeftCol(int value)
{
    // The argument counts the indicator as a column when IndicatorOffset() is nonzero. With an
    // offset of 1, SetLeftCol(3) gives FLeftCol 2, which is then clamped to the scrollable range.
    FLeftCol = std::clamp(value - IndicatorOffset(), FirstScrollable(), std::max(FirstScrollable(), ColumnCount() - 1));
    Relayout();
}

void TVevavuDBGrid::SetSelectedIndex(int index)
{
    // With no columns there is nothing to select, and the clamp below would have an empty range.
    if (ColumnCount() == 0)
        return;
    // The clamp keeps the selection out of the fixed columns.
    FSelectedIndex = std::clamp(index, FirstScrollable(), ColumnCount() - 1);
    EnsureSelectedVisible();
    Relayout();
}

void TVevavuDBGrid::SetTopRow(int row)
{
    // The row is stored as given; only EnsureCurrentVisible clamps FTopRow.
    FTopRow = row;
    Relayout();
}

// recNo is 1-based and grid rows are 0-based, so record 1 is row 0; -1 means there is no active
// dataset.
int TVevavuDBGrid::CurrentRow() const { return DataSetActive() ? FDataSet->recNo() - 1 : -1; }

// --- Sorting ---

TVevavuColumn* TVevavuDBGrid::ColumnOfSortField(const QString& field) const
{
    const QString name = BezPrzedrostka(field);
    for (const auto& c : FColumns)
        if (c->FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void TVevavuDBGrid::SortByColumn(TVevavuColumn* column, TVevavuSortOrder order)
{
    // This variant sets the given order directly and does not check AllowSort.
    if (!DataSetActive() || !column)
        return;
    const QString field = column->SortField();
    // Unless the sort is already this field alone, every column's order is cleared and this field
    // becomes the only sort field.
    if (FSortList != QStringList{field}) {
        FSortList.clear();
        for (auto& c : FColumns)
            c->SortOrder = soNone;
        FSortList << field;
    }
    column->SortOrder = order;
    // soNone leaves the sort list empty, which gives an empty sort text.
    if (order == soNone)
        FSortList.removeAll(field);
    ApplySort();
    viewport()->update();
}

void TVevavuDBGrid::SortByColumn(TVevavuColumn* column, bool shift)
{
    if (!DataSetActive() || !column || !column->AllowSort)
        return;
    const QString field = column->SortField();
    // Shift adds the field after the existing sort fields and keeps their orders; without Shift
    // the column becomes the only sort field.
    if (shift) {
        if (!FSortList.contains(field))
            FSortList << field;
    } else if (FSortList != QStringList{field}) {
        FSortList.clear();
        for (auto& c : FColumns)
            c->SortOrder = soNone;
        FSortList << field;
    }
    // The order then advances one step. For example, a first click on an unsorted column A gives
    // [A] ascending, a second click gives descending, and a third click gives none with an empty
    // list; Shift-clicking B while A is sorted gives [A, B] with B ascending.
    column->SortOrder = Nastepny(column->SortOrder);
    if (column->SortOrder == soNone)
        FSortList.removeAll(field);
    ApplySort();
    viewport()->update();
}

void TVevavuDBGrid::ApplySort()
{
    // For example, this gives "A ASC, B DESC". A field whose column cannot be found counts as
    // DESC, because only a found, ascending column gets ASC.
    QStringList parts;
    for (const QString& field : FSortList) {
        const TVevavuColumn* column = ColumnOfSortField(field);
        const bool ascending = column && column->SortOrder == soAscending;
        parts << field + (ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is restored before the dataset's exception is rethrown, so a failed sort
    // does not leave it set.
    try {
        FDataSet->setSort(parts.join(QStringLiteral(", ")));
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// --- Layout text ---

QString TVevavuDBGrid::GetAsString() const
{
    // With no columns the result is empty, and SetFromString rejects empty text.
    if (FColumns.empty())
        return QString();
    QStringList names;
    QList<int> widths;
    // A field that appears twice gets one line, placed where it first appeared and holding the
    // last width.
    for (const auto& c : FColumns) {
        const qsizetype at = names.indexOf(c->FieldName);
        if (at >= 0) {
            widths[at] = c->Width;
        } else {
            names << c->FieldName;
            widths << c->Width;
        }
    }
    // The "Fixed" value comes from FixedCols(), so it reflects the dataset's state at save time.
    // Example output: "Fixed=1\r\nID=40\r\nName=120\r\n".
    QString text = QStringLiteral("Fixed=%1\r\n").arg(FixedCols());
    for (qsizetype i = 0; i < names.size(); ++i)
        text += QStringLiteral("%1=%2\r\n").arg(names[i]).arg(widths[i]);
    return text;
}

bool TVevavuDBGrid::SetFromString(const QString& text)
{
    if (text.isEmpty())
        return false;
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Text that ends with a line break would otherwise leave a trailing empty line.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    auto nazwa = [](const QString& line) { return line.section(QLatin1Char('='), 0, 0); };
    auto wartosc = [](const QString& line) { return line.section(QLatin1Char('='), 1); };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        TVevavuColumn* column = ColumnOfSortField(nazwa(lines[i]));
        if (!column)
            continue;
        bool ok = false;
        const int width = wartosc(lines[i]).trimmed().toInt(&ok);
        if (!ok)
            return false;
        column->Width = width;
        MoveColumn(column->Index(), int(i) - 1);
    }
    // The "Fixed" line may be anywhere. The result is true only when such a line exists and its
    // value parses.
    for (const QString& line : lines) {
        if (nazwa(line).compare(QLatin1String("Fixed"), Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const int fixed = wartosc(line).trimmed().toInt(&ok);
        if (!ok)
            return false;
        SetFixedCols(fixed);
        return true;
    }
    return false;
}

// --- Geometry ---

int TVevavuDBGrid::TitleHeight() const
{
    if (!(FOptions & dgTitles))
        return 0;
    // The height is 0 without titles and at least 18: a font 13 pixels high gives 18, and one 20
    // pixels high gives 23.
    return std::max(QFontMetrics(FTitleFont).height() + 3, 18);
}

// This height does not include the one-pixel line under each row.
int TVevavuDBGrid::RowHeight() const { return QFontMetrics(font()).height() + 3; }

int TVevavuDBGrid::VisibleRowCount() const
{
    const int top = (FOptions & dgTitles) ? TitleHeight() + Linia : 0;
    // Only whole rows count, with a minimum of 1. With a 200-pixel viewport, a title 18 high (top
    // 19) and rows 16 high (17 with the line), (200-19)/17 gives 10.
    return std::max(1, (viewport()->height() - top) / (RowHeight() + Linia));
}

// A negative row gives the title cell. A column with no TVevavuColumn (such as -1) gives the
// indicator's x and width, 0 and 10.
QRect TVevavuDBGrid::CellRect(int column, int visibleRow) const
{
    const TVevavuColumn* c = Column(column);
    const int x = c ? c->Left() : 0;
    const int w = c ? c->Width : SzerokoscWskaznika - Linia;
    if (visibleRow < 0)
        return QRect(x, 0, w, TitleHeight());
    const int top = (FOptions & dgTitles) ? TitleHeight() + Linia : 0;
    return QRect(x, top + visibleRow * (RowHeight() + Linia), w, RowHeight());
}

void TVevavuDBGrid::DoCalcColumnsLeft()
{
    // Fixed columns are placed first, right after the indicator, and then the scrolled columns
    // from FLeftCol onwards; hidden columns add no width.
    const int start = IndicatorOffset() ? SzerokoscWskaznika : 0;
    const int fixed = FixedCols();
    auto szerokosc = [](const TVevavuColumn& c) { return c.Visible ? c.Width + Linia : 0; };
    int x = start;
    for (int i = 0; i < fixed && i < ColumnCount(); ++i) {
        FColumns[size_t(i)]->FLeft = x;
        x += szerokosc(*FColumns[size_t(i)]);
    }
    const int first = std::clamp(FLeftCol, fixed, std::max(fixed, ColumnCount() - 1));
    for (int i = first; i < ColumnCount(); ++i) {
        FColumns[size_t(i)]->FLeft = x;
        x += szerokosc(*FColumns[size_t(i)]);
    }
    // Columns scrolled out continue leftwards from the first one shown.
    x = first < ColumnCount() ? FColumns[size_t(first)]->FLeft : x;
    // For example, with the indicator, fixed column 0 of width 50, FLeftCol 3 and columns 1 and 2
    // of width 60, the lefts are 11, then 62 for column 3, then 1 for column 2 and -60 for column
    // 1, so the scrolled-out columns lie under the fixed area.
    for (int i = first - 1; i >= fixed; --i) {
        x -= szerokosc(*FColumns[size_t(i)]);
        FColumns[size_t(i)]->FLeft = x;
    }
    if (OnCalcColumnsLeft)
        OnCalcColumnsLeft();
}

// Every change of columns, options, fonts or position goes through here: first the lefts, then the
// scroll ranges, then a repaint.
void TVevavuDBGrid::Relayout()
{
    DoCalcColumnsLeft();
    UpdateScrollBars();
    viewport()->update();
}

void TVevavuDBGrid::UpdateScrollBars()
{
    FUpdatingScroll = true;
    const int rows = DataSetActive() ? FDataSet->recordCount() : 0;
    const int visible = VisibleRowCount();
    // For example, 100 records with 10 rows showing give a range of 0 to 90.
    verticalScrollBar()->setRange(0, std::max(0, rows - visible));
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setValue(FTopRow);

    int total = IndicatorOffset() ? SzerokoscWskaznika : 0;
    for (const auto& c : FColumns)
        total += c->Visible ? c->Width + Linia : 0;
    const int scrollable = ColumnCount() - FirstScrollable();
    // The horizontal bar counts columns and is active only when all visible columns together are
    // wider than the viewport. With 6 columns and FirstScrollable() 1, the range is 0 to 4.
    horizontalScrollBar()->setRange(0, total > viewport()->width() ? std::max(0, scrollable - 1) : 0);
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(FLeftCol - FirstScrollable());
    FUpdatingScroll = false;
}

void TVevavuDBGrid::EnsureCurrentVisible()
{
    const int rows = DataSetActive() ? FDataSet->recordCount() : 0;
    const int visible = VisibleRowCount();
    const int current = CurrentRow();
    // For example, with top row 0, 10 visible rows and current row 15, the top row becomes 6.
    if (current >= 0) {
        if (current < FTopRow)
            FTopRow = current;
        else if (current >= FTopRow + visible)
            FTopRow = current - visible + 1;
    }
    // The clamp applies even without a current row, so a shrunken dataset cannot leave empty space
    // at the bottom.
    FTopRow = std::clamp(FTopRow, 0, std::max(0, rows - visible));
}

void TVevavuDBGrid::EnsureSelectedVisible()
{
    // A selection left of the shown columns becomes the first scrolled column.
    if (FSelectedIndex < FLeftCol) {
        FLeftCol = FSelectedIndex;
        DoCalcColumnsLeft();
        return;
    }
    DoCalcColumnsLeft();
    // Otherwise the columns scroll one at a time until the selected column's right edge fits in
    // the viewport, or until it is the first scrolled column.
    while (FLeftCol < FSelectedIndex) {
        const TVevavuColumn* c = FColumns[size_t(FSelectedIndex)].get();
        if (c->Left() + c->Width <= viewport()->width())
            break;
        ++FLeftCol;
        DoCalcColumnsLeft();
    }
}

int TVevavuDBGrid::ColumnAt(int x) const
{
    const int fixed = FixedCols();
    for (int i = 0; i < ColumnCount(); ++i) {
        const TVevavuColumn& c = *FColumns[size_t(i)];
        // Hidden and scrolled-out columns are skipped, because the scrolled-out ones have lefts
        // under the fixed area.
        if (!c.Visible || (i >= fixed && i < FLeftCol))
            continue;
        // The line pixel after a column belongs to that column. The indicator and the space past
        // the last column give -1.
        if (x >= c.Left() && x < c.Left() + c.Width + Linia)
            return i;
    }
    return -1;
}

int TVevavuDBGrid::ResizeEdgeAt(const QPoint& pos) const
{
    // Edges are only caught in the title band, and only with dgColumnResize.
    if (!(FOptions & dgColumnResize) || pos.y() >= TitleHeight())
        return -1;
    const int fixed = FixedCols();
    for (int i = 0; i < ColumnCount(); ++i) {
        const TVevavuColumn& c = *FColumns[size_t(i)];
        if (!c.Visible || (i >= fixed && i < FLeftCol))
            continue;
        // The edge catches within 2 pixels: a column at 11 that is 50 wide catches x from 59 to
        // 63.
        if (std::abs(pos.x() - (c.Left() + c.Width)) <= 2)
            return i;
    }
    return -1;
}

int TVevavuDBGrid::RowAt(int y) const
{
    const int top = (FOptions & dgTitles) ? TitleHeight() + Linia : 0;
    if (y < top)
        return -1;
    // This is an index among the shown rows, not a dataset row, and it can be past the last
    // record; callers check it against recordCount.
    return (y - top) / (RowHeight() + Linia);
}

// --- Drawing ---

void TVevavuDBGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), FColor);
    const int fixed = FixedCols();
    QVector<int> shown;
    // Scrolled columns come first in the list so that the fixed ones, painted later, cover them.
    for (int i = fixed; i < ColumnCount(); ++i)
        if (i >= FLeftCol && FColumns[size_t(i)]->Visible)
            shown << i;
    for (int i = 0; i < fixed; ++i)
        if (FColumns[size_t(i)]->Visible)
            shown << i;  // fixed columns last, over anything scrolled under them

    // Lines stop at the last column; the grid's colour fills the rest.
    int right = IndicatorOffset() ? SzerokoscWskaznika : 0;
    for (int i : shown)
        right = std::max(right, FColumns[size_t(i)]->Left() + FColumns[size_t(i)]->Width + Linia);

    const bool titles = FOptions & dgTitles;
    const bool indicator = IndicatorOffset();
    const QRect indicatorCell(0, 0, SzerokoscWskaznika - Linia, TitleHeight());
    if (titles) {
        for (int i : shown)
            PaintTitle(p, i, CellRect(i, -1));
        if (indicator)
            PaintTitle(p, -1, indicatorCell);
        p.setPen(KolorLiniiStalych);
        p.drawLine(0, TitleHeight(), right - 1, TitleHeight());
    }
    if (!DataSetActive())
        return;
    const int rows = FDataSet->recordCount();
    // One extra row is drawn so that a partly shown last row is painted too.
    const int visible = VisibleRowCount() + 1;
    for (int r = 0; r < visible && FTopRow + r < rows; ++r) {
        const int row = FTopRow + r;
        for (int i : shown)
            PaintCell(p, i, row, CellRect(i, r));
        const QRect any = CellRect(-1, r);
        if (indicator)
            PaintIndicator(p, row, QRect(0, any.y(), SzerokoscWskaznika - Linia, any.height()));
        if (FOptions & dgRowLines) {
            p.setPen(KolorLinii);
            p.drawLine(0, any.bottom() + 1, right - 1, any.bottom() + 1);
        }
    }
    if (FOptions & dgColLines) {
        // With no rows, the min gives -1 and CellRect returns the title cell, so the column lines
        // end at the title.
        const int bottom = CellRect(-1, std::min(visible, rows - FTopRow) - 1).bottom() + 1;
        for (int i : shown) {
            const TVevavuColumn& c = *FColumns[size_t(i)];
            p.setPen(i < fixed ? KolorLiniiStalych : KolorLinii);
            p.drawLine(c.Left() + c.Width, titles ? TitleHeight() + 1 : 0, c.Left() + c.Width, bottom);
        }
        if (indicator) {
            p.setPen(KolorLiniiStalych);
            p.drawLine(SzerokoscWskaznika - Linia, 0, SzerokoscWskaznika - Linia, bottom);
        }
    }
}

void TVevavuDBGrid::PaintTitle(QPainter& p, int column, const QRect& rect)
{
    // Column -1 gives the indicator's title cell, which has the frame but no text.
    p.fillRect(rect, FFixedColor);
    RamkaWypukla(p, rect);
    const TVevavuColumn* c = Column(column);
    if (!c)
        return;
    p.save();
    p.setClipRect(rect);
    p.setFont(FTitleFont);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect.adjusted(2, 2, -2, -2), int(c->TitleAlignment | Qt::AlignVCenter | Qt::TextSingleLine),
               c->Title);
    // An unsorted column has sequence -1; adding 1 gives 0, so no number is drawn.
    if (c->AllowSort && DataSetActive())
        DrawSortPicture(p, QPoint(rect.x() + rect.width() - 2, rect.y() + 1), c->SortOrder, c->SortSequence() + 1);
    p.restore();
}

void TVevavuDBGrid::DrawSortPicture(QPainter& p, const QPoint& topRight, TVevavuSortOrder order, int sequence)
{
    // The picture is aligned so that its right edge falls on topRight. A number is drawn over it
    // only for a sorted column that has a place in the sort list.
    const QImage picture = SortPicture(order);
    const QRect place(topRight.x() - picture.width(), topRight.y(), picture.width(), picture.height());
    p.drawImage(place.topLeft(), picture);
    if (order == soNone || sequence <= 0)
        return;
    p.save();
    p.setFont(CzcionkaPiksele(RodzinaArial(), 10));
    p.setPen(Qt::black);
    p.drawText(place, Qt::AlignCenter, QString::number(sequence));
    p.restore();
}

void TVevavuDBGrid::PaintIndicator(QPainter& p, int row, const QRect& rect)
{
    // With RowShadow, the even dataset rows (0, 2, ...) get the darker shade, so the shading stays
    // with the records when the view scrolls.
    const bool shade = RowShadow && row % 2 == 0;
    p.fillRect(rect, shade ? KolorCienia(FFixedColor) : FFixedColor);
    RamkaWypukla(p, rect);
    if (row != CurrentRow())
        return;
    // The current row's arrow.
    const QPoint c = rect.center();
    // The arrow is a triangle 4 pixels wide and 8 high that points right from the cell centre.
    const QPolygon arrow({QPoint(c.x() - 2, c.y() - 4), QPoint(c.x() + 2, c.y()), QPoint(c.x() - 2, c.y() + 4)});
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    p.restore();
}

void TVevavuDBGrid::PaintCell(QPainter& p, int column, int row, const QRect& rect)
{
    // This is only called from paintEvent after an active dataset was checked, so FDataSet is used
    // without another test.
    TVevavuColumn* c = FColumns[size_t(column)].get();
    const bool fixed = column < FixedCols();
    const bool shade = RowShadow && row % 2 == 0;
    QColor background = fixed ? (shade ? KolorCienia(FFixedColor) : FFixedColor) : (shade ? FSecondColor : FColor);
    QColor text = palette().color(QPalette::Text);
    const bool shown = hasFocus() || (FOptions & dgAlwaysShowSelection);
    // Only non-fixed cells of the current row are highlighted, and only while the grid has focus
    // or dgAlwaysShowSelection is set. With dgRowSelect the whole row is highlighted; otherwise
    // only FSelectedIndex.
    const bool selected = !fixed && shown && row == CurrentRow()
                          && ((FOptions & dgRowSelect) || column == FSelectedIndex);
    if (selected) {
        background = shade ? KolorCienia(KolorZaznaczenia) : KolorZaznaczenia;
        text = KolorTekstuZaznaczenia;
    }
    // The filter colour is applied after the selection colour, so it replaces it.
    if (!FilterOnGridFieldName.isEmpty() && FDataSet->hasField(FilterOnGridFieldName)
        && CzyPrawda(FDataSet->valueAt(row, FilterOnGridFieldName)))
        background = FilterOnGridColor;

    p.save();
    p.setClipRect(rect);
    p.fillRect(rect, background);
    p.setPen(text);
    p.setFont(font());
    const Qt::Alignment vertical = (c->Memo && ShowMemoText) ? Qt::AlignTop : Qt::AlignVCenter;
    QString shownText = c->DisplayText(row);
    // A memo shows only its first line, aligned to the top.
    if (c->Memo && ShowMemoText)
        shownText = shownText.section(QLatin1Char('\n'), 0, 0);
    p.drawText(rect.adjusted(2, 0, -2, 0), int(c->Alignment | vertical | Qt::TextSingleLine), shownText);
    // The handler runs after the default text, so it can draw over it.
    if (OnDrawColumnCell)
        OnDrawColumnCell(p, rect, c, row, selected);
    if (!TaggedFieldName.isEmpty() && c->FieldName.compare(TaggedFieldName, Qt::CaseInsensitive) == 0) {
        // In the tagged column the text is painted over, and a check mark appears only where the
        // value is exactly 1.
        p.fillRect(rect, background);
        if (FDataSet->valueAt(row, TaggedFieldName).toInt() == 1) {
            const QImage check = CheckPicture();
            p.drawImage(rect.center() - QPoint(check.width() / 2, check.height() / 2) + QPoint(1, 1), check);
        }
    }
    // A nonzero deleted flag draws a line through the middle of the cell.
    if (!DeletedFieldName.isEmpty() && FDataSet->hasField(DeletedFieldName)
        && FDataSet->valueAt(row, DeletedFieldName).toInt() != 0) {
        p.setPen(QPen(DeletedColor, 1));
        const int y = rect.y() + rect.height() / 2;
        p.drawLine(rect.left(), y, rect.right(), y);
    }
    p.restore();
}

// --- Pictures ---

QImage TVevavuDBGrid::SortPicture(TVevavuSortOrder order)
{
    // The picture is 16 by 16 on a transparent base: two small triangles for none, a triangle
    // pointing up for ascending and one pointing down for descending.
    QImage image = PrzezroczystyObrazek(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill(0xBF, 0xD6, 0xEC);
    const QColor edge(0x37, 0x82, 0xBF);
    switch (order) {
    case soNone:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xB0, 0xB0, 0xB0));
        p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(4.5, 6.5), QPointF(11.5, 6.5)}));
        p.drawPolygon(QPolygonF({QPointF(4.5, 9.5), QPointF(11.5, 9.5), QPointF(8, 14)}));
        break;
    case soAscending:
        p.setPen(edge);
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(1.5, 14.5), QPointF(14.5, 14.5)}));
        break;
    case soDescending:
        p.setPen(edge);
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(14.5, 1.5), QPointF(8, 14.5)}));
        break;
    }
    return image;
}

QImage TVevavuDBGrid::CheckPicture()
{
    QImage image = PrzezroczystyObrazek(11, 11);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawPolyline(QPolygonF({QPointF(1.5, 5.5), QPointF(4.5, 8.5), QPointF(9.5, 2)}));
    return image;
}

QImage TVevavuDBGrid::MoveGripPicture()
{
    QImage image = PrzezroczystyObrazek(10, 6);
    QPainter p(&image);
    // The dots lie every 3 pixels, at x 0, 3, 6 and 9 and y 0 and 3, giving 8 dots, each with a
    // white pixel one step down and right.
    for (int x = 0; x < 10; x += 3)
        for (int y = 0; y < 6; y += 3) {
            p.fillRect(x, y, 1, 1, QColor(0x80, 0x80, 0x80));
            p.fillRect(x + 1, y + 1, 1, 1, Qt::white);
        }
    return image;
}

// --- Keys and mouse ---

void TVevavuDBGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int fixed = FixedCols();
    switch (event->key()) {
    case Qt::Key_Left:
        if (ctrl) {
            SetSelectedIndex(FirstScrollable());
        } else if (FSelectedIndex > fixed) {
            // Hidden columns are stepped over, and SetSelectedIndex clamps the result to
            // FirstScrollable().
            int i = FSelectedIndex - 1;
            while (i > fixed && !FColumns[size_t(i)]->Visible)
                --i;
            SetSelectedIndex(i);
        }
        // The focus never enters the fixed columns.
        event->accept();
        return;
    case Qt::Key_Right: {
        int i = FSelectedIndex + 1;
        // At the last visible column nothing changes.
        while (i < ColumnCount() && !FColumns[size_t(i)]->Visible)
            ++i;
        if (i < ColumnCount())
            SetSelectedIndex(i);
        event->accept();
        return;
    }
    // Ctrl+Home and Ctrl+End move the dataset; without Ctrl they move the selected column.
    case Qt::Key_Home:
        if (ctrl) {
            if (DataSetActive())
                FDataSet->first();
        } else {
            SetSelectedIndex(FirstScrollable());
        }
        event->accept();
        return;
    case Qt::Key_End:
        if (ctrl) {
            if (DataSetActive())
                FDataSet->last();
        } else {
            SetSelectedIndex(ColumnCount() - 1);
        }
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (DataSetActive() && !FDataSet->isEmpty()) {
            const int page = VisibleRowCount();
            // The page size is the number of whole visible rows, and the dataset scrolls the view
            // through its change notification.
            const int step = event->key() == Qt::Key_Up       ? -1
                             : event->key() == Qt::Key_Down   ? 1
                             : event->key() == Qt::Key_PageUp ? -page
                                                              : page;
            FDataSet->moveBy(step);
        }
        event->accept();
        return;
    }
    case Qt::Key_Delete:
        // The delete handler runs only when a deleted field is named and the dataset is active.
        // The key then still goes on to the base class.
        if (!DeletedFieldName.isEmpty() && DataSetActive() && OnKeyDelete)
            OnKeyDelete(this, event->key(), event->modifiers());
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TVevavuDBGrid::mousePressEvent(QMouseEvent* event)
{
    // Focus is taken first, and the pressed state from any earlier press is cleared.
    setFocus(Qt::MouseFocusReason);
    FPressedTitle = FPressedCell = -1;
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if ((FOptions & dgTitles) && pos.y() < TitleHeight()) {
        // A column edge takes priority over a title click. FResizeGrab is the offset that gives
        // width = x - grab: a press at 100 on a column 60 wide gives 40, and dragging to 130 makes
        // the column 90 wide.
        FResizing = ResizeEdgeAt(pos);
        if (FResizing >= 0)
            FResizeGrab = pos.x() - FColumns[size_t(FResizing)]->Width;
        else
            FPressedTitle = ColumnAt(pos.x());
        return;
    }
    const int r = RowAt(pos.y());
    // A press below the last record, or without an active dataset, does nothing.
    if (!DataSetActive() || r < 0 || FTopRow + r >= FDataSet->recordCount())
        return;
    const int row = FTopRow + r;
    const int column = ColumnAt(pos.x());
    if (row != CurrentRow())
        FDataSet->setRecNo(row + 1);
    // A press on a fixed column or the indicator only chooses the row.
    if (column >= FixedCols()) {
        SetSelectedIndex(column);
        FPressedCell = column;
    }
}

void TVevavuDBGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (FResizing >= 0) {
        // The width never drops below 1 pixel.
        FColumns[size_t(FResizing)]->Width = std::max(1, pos.x() - FResizeGrab);
        Relayout();
        return;
    }
    // The cursor only follows the edges while no resize is in progress.
    viewport()->setCursor(ResizeEdgeAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TVevavuDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Ending a resize never counts as a title click.
    if (FResizing >= 0) {
        FResizing = -1;
        return;
    }
    const int pressedTitle = std::exchange(FPressedTitle, -1);
    const int pressedCell = std::exchange(FPressedCell, -1);
    // A click counts only when the release is on the same column as the press; on a title it
    // sorts, adding to the existing sort with Shift, before TitleClick is emitted.
    if (pressedTitle >= 0 && pos.y() < TitleHeight() && ColumnAt(pos.x()) == pressedTitle) {
        TVevavuColumn* column = FColumns[size_t(pressedTitle)].get();
        SortByColumn(column, bool(event->modifiers() & Qt::ShiftModifier));
        Q_EMIT TitleClick(column);
    } else if (pressedCell >= 0 && ColumnAt(pos.x()) == pressedCell) {
        Q_EMIT CellClick(FColumns[size_t(pressedCell)].get());
    }
}

void TVevavuDBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click still counts as a press.
    mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const int r = RowAt(pos.y());
    // DblClick is emitted only for a left double click on an existing data row, not on a title or
    // on empty space.
    if (event->button() == Qt::LeftButton && DataSetActive() && r >= 0 && FTopRow + r < FDataSet->recordCount())
        Q_EMIT DblClick();
}

void TVevavuDBGrid::wheelEvent(QWheelEvent* event)
{
    // One wheel notch is 120 units. Turning the wheel away from the user moves back through the
    // records, and smaller deltas give 0 steps and are ignored.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0 && DataSetActive() && !FDataSet->isEmpty())
        FDataSet->moveBy(-steps);
    // The event is always accepted, so the wheel never scrolls the view directly.
    event->accept();
}

void TVevavuDBGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes how many rows fit, so the current row is brought back into view before
    // the layout is recalculated.
    EnsureCurrentVisible();
    Relayout();
}

void TVevavuDBGrid::scrollContentsBy(int, int)
{
    // The scroll bars' own handlers move the rows and columns.
}

} // namespace davevo
