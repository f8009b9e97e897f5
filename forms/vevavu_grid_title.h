#pragma once

// A bar of real buttons above a data grid in place of the grid's own title
// row: one button per column, kept over its column while the grid scrolls,
// level buttons that group several column buttons under one heading, and an
// indicator button with two pictures at the left. A click on a column button
// sorts the grid by the column; a column button can be dragged to move or
// resize its column where the column allows it.

#include "forms/vevavu_dbgrid.h"

#include <QFrame>
#include <QImage>
#include <QPointer>

#include <functional>

namespace davevo {

class TVevavuSCDBGridTitle;

// A title button lives only on a title bar: it is made with one.
class TVevavuTitleButton : public QFrame {
    Q_OBJECT
public:
    explicit TVevavuTitleButton(TVevavuSCDBGridTitle* panel);
    ~TVevavuTitleButton() override;

    TVevavuSCDBGridTitle* Panel() const { return FPanel; }
    // The column shown, or none for a level button and the indicator.
    TVevavuColumn* Column() const { return FColumn; }
    void SetColumn(TVevavuColumn* column) { FColumn = column; }
    // The level button above this one, or none.
    TVevavuTitleButton* UpperButton() const { return FUpperButton; }
    const QList<TVevavuTitleButton*>& LevelButtons() const { return FLevelButtons; }

    QString Caption;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int ImageLayout = 1;
    int Layout = 1;
    int ImageIndex = -1;
    bool AllowMove = false;
    bool AllowResize = false;
    QColor Color;
    // The picture shown centred (the indicator's).
    QImage Picture;

    // Puts a button under this one: the column button of a column, the
    // panel's button of that object name, or the button itself. False
    // without a grid or when nothing matches.
    bool AddLevelButton(TVevavuColumn* column);
    bool AddLevelButton(const QString& buttonName);
    bool AddLevelButton(TVevavuTitleButton* button);

    // Lays out this level button and the buttons under it.
    void UpdatePosition(int parentWidth, int parentHeight, int fixedOffset, int xOffset);

    bool Pressed() const { return FPressed; }
    bool Moving() const { return FMoving; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TVevavuSCDBGridTitle* FPanel;
    TVevavuColumn* FColumn = nullptr;
    TVevavuTitleButton* FUpperButton = nullptr;
    QList<TVevavuTitleButton*> FLevelButtons;
    bool FSizeArmed = false;
    bool FResizing = false;
    bool FPressed = false;
    bool FMoving = false;
    QPoint FGrab;
};

class TVevavuSCDBGridTitle : public QFrame {
    Q_OBJECT
public:
    explicit TVevavuSCDBGridTitle(QWidget* parent = nullptr);
    ~TVevavuSCDBGridTitle() override;

    TVevavuDBGrid* DBGrid() const { return FDBGrid; }
    void SetDBGrid(TVevavuDBGrid* grid);

    // The column buttons in column order.
    const QList<TVevavuTitleButton*>& ColumnButtons() const { return FButtons; }
    TVevavuTitleButton* IndicatorButtonControl() const { return FIndicator; }
    bool IndicatorButton() const { return !FIndicator->isHidden(); }
    void SetIndicatorButton(bool visible);
    bool IndicatorButtonDown() const { return FIndicatorDown; }
    QImage IndButtonPictOn;
    QImage IndButtonPictOff;
    int XOffset() const { return FXOffset; }
    void SetXOffset(int offset);
    // Colour of the column buttons; invalid = the panel's.
    QColor ButtonColor;

    std::function<void(TVevavuSCDBGridTitle*)> OnBeforeGridConnect;
    std::function<void(TVevavuSCDBGridTitle*)> OnAfterGridConnect;
    std::function<void(TVevavuSCDBGridTitle*, TVevavuTitleButton*)> OnButtonClick;
    std::function<void(TVevavuSCDBGridTitle*, TVevavuTitleButton*)> OnIndicatorButtonClick;
    std::function<void(TVevavuSCDBGridTitle*, TVevavuTitleButton*, bool& allow)> OnButtonResize;
    std::function<void(TVevavuSCDBGridTitle*, TVevavuTitleButton*, bool& allow)> OnButtonMove;

    // Places every button over its column.
    void UpdateButtonsPositions();

    // What the buttons report.
    void ButtonClicked(TVevavuTitleButton* button, bool shift);
    void IndicatorClicked();
    void ResizeEnded(TVevavuTitleButton* button);
    void MoveEnded(TVevavuTitleButton* button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void RebuildButtons();
    void GridColumnsMoved();
    QList<TVevavuTitleButton*> TitleButtons() const;

    QPointer<TVevavuDBGrid> FDBGrid;
    std::function<void()> FPreviousHandler;
    QList<TVevavuTitleButton*> FButtons;
    TVevavuTitleButton* FIndicator;
    bool FIndicatorDown = false;
    int FXOffset = 2;
};

} // namespace davevo
