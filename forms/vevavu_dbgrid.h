#pragma once

// The data grid of every list window: the rows of a dataset in columns, the
// current row following the dataset's. A click on a column title sorts by
// that column (with Shift by several, in the order clicked), every second row
// is shaded, columns can stay fixed on the left while the rest scrolls, rows
// can be marked deleted, tagged or filtered, and a layout text records the
// column order and widths.

#include "platform/db/dataset.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

namespace davevo {

enum TVevavuSortOrder { soNone, soAscending, soDescending };

class TVevavuDBGrid;

class TVevavuColumn {
public:
    explicit TVevavuColumn(TVevavuDBGrid* grid) : FGrid(grid) {}

    QString FieldName;
    QString Title;                              // the title's caption
    Qt::Alignment TitleAlignment = Qt::AlignLeft;
    Qt::Alignment Alignment = Qt::AlignLeft;    // of the cell texts
    int Width = 64;
    bool Visible = true;
    // A long text column: shows "(MEMO)" unless the grid's ShowMemoText is on.
    bool Memo = false;
    // The text shown for a value (the field's own display text); the value's
    // text when none.
    std::function<QString(const QVariant&)> GetText;

    bool AllowSort = true;
    TVevavuSortOrder SortOrder = soNone;

    // What a title button over this column takes over (the grid title bar).
    Qt::Alignment TitleButtonAlignment = Qt::AlignLeft;
    int TitleButtonImageLayout = 1;
    int TitleButtonLayout = 1;
    int TitleButtonImageIndex = -1;
    bool TitleButtonAllowResize = false;
    bool TitleButtonAllowMove = false;

    TVevavuDBGrid* Grid() const { return FGrid; }
    int Index() const;
    // The field the column sorts by.
    QString SortField() const { return FieldName; }
    // Position of the sort field in the grid's sort list; -1 when absent.
    int SortSequence() const;
    // The column's index is below the grid's FixedCols.
    bool Fixed() const;
    // Left edge in grid pixels (DoCalcColumnsLeft).
    int Left() const { return FLeft; }
    // The text shown for the value of the dataset's row (0-based).
    QString DisplayText(int row) const;

private:
    friend class TVevavuDBGrid;
    TVevavuDBGrid* FGrid;
    int FLeft = 0;
};

enum TVevavuGridOption : unsigned {
    dgTitles = 0x01,
    dgIndicator = 0x02,
    dgColumnResize = 0x04,
    dgColLines = 0x08,
    dgRowLines = 0x10,
    dgRowSelect = 0x20,
    dgAlwaysShowSelection = 0x40,
};

class TVevavuDBGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TVevavuDBGrid(QWidget* parent = nullptr);
    ~TVevavuDBGrid() override;

    // The dataset shown (not owned). A grid whose columns were not added
    // shows every field of the dataset.
    db::Dataset* DataSet() const { return FDataSet; }
    void SetDataSet(db::Dataset* dataSet);
    bool DataSetAssigned() const { return FDataSet != nullptr; }
    bool DataSetActive() const { return FDataSet && FDataSet->active(); }

    TVevavuColumn* AddColumn(const QString& fieldName, const QString& title = QString(), int width = 64);
    void ClearColumns();
    int ColumnCount() const { return int(FColumns.size()); }
    TVevavuColumn* Column(int index) const;
    void MoveColumn(int from, int to);
    // Index of the first column whose field name equals fieldName exactly; -1.
    int ColumnIndex(const QString& fieldName) const;

    unsigned Options() const { return FOptions; }
    void SetOptions(unsigned options);
    bool ReadOnly = true;

    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);
    QColor SecondColor() const { return FSecondColor; }
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor& color);
    QFont TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont& font);

    int FixedCols() const;
    void SetFixedCols(int value);
    bool RowShadow = true;
    QString DeletedFieldName;
    QColor DeletedColor = Qt::red;
    QString TaggedFieldName;
    QString FilterOnGridFieldName;
    QColor FilterOnGridColor = Qt::green;
    bool ShowMemoText = false;

    int IndicatorOffset() const { return (FOptions & dgIndicator) ? 1 : 0; }
    // Leftmost scrollable column shown, counted as the grid counts its
    // columns (the indicator being column 0 when shown).
    int LeftCol() const { return FLeftCol + IndicatorOffset(); }
    void SetLeftCol(int value);
    // The column of the selected cell (never a fixed one).
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int index);
    // The dataset row shown in the first data row.
    int TopRow() const { return FTopRow; }
    void SetTopRow(int row);

    // Sort fields in sort priority.
    const QStringList& SortList() const { return FSortList; }
    // Sets one column's sort without a click.
    void SortByColumn(TVevavuColumn* column, TVevavuSortOrder order);
    // Acts as a click on the column's title (with Shift when `shift`).
    void SortByColumn(TVevavuColumn* column, bool shift = false);

    // The layout text: "Fixed=n" and one "FIELD=width" line per column.
    QString GetAsString() const;
    bool SetFromString(const QString& text);

    // Recalculates every column's Left, then OnCalcColumnsLeft.
    void DoCalcColumnsLeft();

    // Geometry in viewport pixels.
    int TitleHeight() const;
    int RowHeight() const;
    int VisibleRowCount() const;
    // The cell of a column in the visible row (0 = first data row); the
    // title cell for row -1.
    QRect CellRect(int column, int visibleRow) const;

    std::function<void()> OnCalcColumnsLeft;
    std::function<void(TVevavuDBGrid*, int key, Qt::KeyboardModifiers)> OnKeyDelete;
    // After a data cell was drawn (row: the dataset row).
    std::function<void(QPainter&, const QRect&, TVevavuColumn*, int row, bool selected)> OnDrawColumnCell;

    // The pictures the titles show.
    static QImage SortPicture(TVevavuSortOrder order);
    static QImage CheckPicture();
    static QImage MoveGripPicture();
    // The picture of a sort order with the column's 1-based place in the
    // sort list written on it, drawn with its top right corner at topRight.
    static void DrawSortPicture(QPainter& p, const QPoint& topRight, TVevavuSortOrder order, int sequence);

Q_SIGNALS:
    void TitleClick(TVevavuColumn* column);
    void CellClick(TVevavuColumn* column);
    void DblClick();
    // Columns were made or removed (not moved).
    void ColumnsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void DataSetChanged(db::Dataset::Change change);
    void MakeDefaultColumns();
    void ApplySort();
    int FirstScrollable() const;
    void EnsureCurrentVisible();
    void EnsureSelectedVisible();
    void UpdateScrollBars();
    void Relayout();
    int ColumnAt(int x) const;
    int ResizeEdgeAt(const QPoint& pos) const;
    int RowAt(int y) const;
    int CurrentRow() const;
    TVevavuColumn* ColumnOfSortField(const QString& field) const;
    void PaintTitle(QPainter& p, int column, const QRect& rect);
    void PaintCell(QPainter& p, int column, int row, const QRect& rect);
    void PaintIndicator(QPainter& p, int row, const QRect& rect);

    db::Dataset* FDataSet = nullptr;
    int FListener = 0;
    std::vector<std::unique_ptr<TVevavuColumn>> FColumns;
    bool FDefaultColumns = true;
    unsigned FOptions = dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines;
    QColor FColor = Qt::white;
    QColor FSecondColor;
    QColor FFixedColor;
    QFont FTitleFont;
    int FFixedCols = 0;
    int FLeftCol = 0;  // data column index of the leftmost scrollable column shown
    int FSelectedIndex = 0;
    int FTopRow = 0;
    QStringList FSortList;
    bool FUpdatingScroll = false;

    // Pending mouse work: a title pressed, a column edge dragged.
    int FPressedTitle = -1;
    int FPressedCell = -1;
    int FResizing = -1;
    int FResizeGrab = 0;
};

// The shade of a colour: each channel from 128 up loses 20, each below gains 20.
QColor KolorCienia(const QColor& color);

} // namespace davevo
