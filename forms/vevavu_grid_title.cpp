/*
 * Puts one button over each column of a data grid and keeps the buttons in step with the grid's
 * column positions, sort state, moves and resizes. RebuildButtons makes a column button per grid
 * column, and UpdateButtonsPositions places, hides and styles them; level buttons then stretch
 * over the buttons linked under them. Buttons report finished clicks, resizes and drags back to
 * the panel, which sorts, resizes or moves the grid's column and lays the buttons out again.
 * SetDBGrid replaces the grid's OnCalcColumnsLeft handler and chains to the saved one, and the
 * handler is put back when the grid changes or the panel is destroyed. Each button's FUpperButton
 * and FLevelButtons links are kept two-way by AddLevelButton and the button destructor.
 */
#include "forms/vevavu_grid_title.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace davevo {

namespace {

// Width kept clear at each edge when the grid reports an indicator offset; it widens the bounds of
// the visibility tests and of the level-button limit.
constexpr int SzerokoscWskaznika = 11;

} // namespace

// --- TVevavuTitleButton ---

TVevavuTitleButton::TVevavuTitleButton(TVevavuSCDBGridTitle* panel)
    : QFrame(panel)
    , FPanel(panel)
{
    // NoFocus keeps keyboard focus on the grid. The opaque flag holds because paintEvent fills the
    // whole rect. Mouse tracking lets mouseMoveEvent arm resizing near the right edge while no
    // button is held.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TVevavuTitleButton::~TVevavuTitleButton()
{
    // Unlinks in both directions so neither the upper button nor the lower buttons keep a pointer
    // to a destroyed button.
    if (FUpperButton)
        FUpperButton->FLevelButtons.removeAll(this);
    for (TVevavuTitleButton* lower : std::as_const(FLevelButtons))
        lower->FUpperButton = nullptr;
}

bool TVevavuTitleButton::AddLevelButton(TVevavuTitleButton* button)
{
    // Refuses a null button, this button itself, or a panel with no grid.
    if (!FPanel || !FPanel->DBGrid() || !button || button == this)
        return false;
    // A button has at most one upper button, so it is taken out of its old list first; re-adding a
    // button already under this one only moves it to the end of the list, with no duplicate.
    if (button->FUpperButton)
        button->FUpperButton->FLevelButtons.removeAll(button);
    FLevelButtons << button;
    button->FUpperButton = this;
    return true;
}

bool TVevavuTitleButton::AddLevelButton(TVevavuColumn* column)
{
    if (!FPanel || !FPanel->DBGrid())
        return false;
    // The first column button showing this column wins; false when no column button shows it.
    for (TVevavuTitleButton* b : FPanel->ColumnButtons())
        if (b->Column() == column)
            return AddLevelButton(b);
    return false;
}

bool TVevavuTitleButton::AddLevelButton(const QString& buttonName)
{
    if (!FPanel || !FPanel->DBGrid())
        return false;
    // Searches all direct child buttons of the panel: column buttons, level buttons and the
    // indicator, which has the name IndicatorButton. The first match wins.
    for (auto* b : FPanel->findChildren<TVevavuTitleButton*>(Qt::FindDirectChildrenOnly))
        if (b->objectName() == buttonName)
            return AddLevelButton(b);
    return false;
}

void TVevavuTitleButton::UpdatePosition(int parentWidth, int parentHeight, int fixedOffset, int xOffset)
{
    // A level button with nothing under it keeps its geometry.
    if (FLevelButtons.isEmpty())
        return;
    int left = FLevelButtons.first()->x();
    int width = 0;
    const int limit = fixedOffset + xOffset;
    // Example with limit 13 and two visible lower buttons at x 5 and 50, widths 40 and 50: the
    // first pass raises left to 13 and counts no width, and the second adds 50, giving geometry x
    // 13, width 50.
    for (TVevavuTitleButton* lower : std::as_const(FLevelButtons)) {
        // Lower buttons are placed directly below this one before recursing, so nested level
        // buttons lay their own lower buttons out from their new y.
        lower->move(lower->x(), y() + height());
        if (!lower->FLevelButtons.isEmpty())
            lower->UpdatePosition(parentWidth, parentHeight, fixedOffset, xOffset);
        else
            lower->resize(lower->width(), parentHeight - lower->y());
        if (left < limit)
            left = limit;
        else
            width += !lower->isHidden() ? std::max(0, lower->width()) : 0;
    }
    setGeometry(left, y(), width, height());
    // The group is hidden when it starts beyond the right edge or when its last lower button has
    // scrolled left of the limit.
    const bool hidden = left >= parentWidth - xOffset || left < limit || FLevelButtons.last()->x() < limit;
    setVisible(!hidden);
}

void TVevavuTitleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Color falls back to the panel's window colour when it is invalid.
    const QColor face = Color.isValid() ? Color : FPanel->palette().color(QPalette::Window);
    // The background is painted by hand because the opaque-paint attribute stops Qt from erasing
    // it.
    p.fillRect(rect(), FPanel->palette().color(QPalette::Window));
    // A flat bevel rounded at the top, open at the bottom.
    QPainterPath path;
    // The half-pixel inset keeps the antialiased 1 px outline sharp. Extending the bottom by 2
    // pushes the lower rounded corners and the bottom edge outside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 2);
    path.addRoundedRect(r, 3, 3);
    p.setRenderHint(QPainter::Antialiasing);
    // While pressed, the face is drawn slightly darker (darker(108)).
    p.fillPath(path, FPressed ? face.darker(108) : face);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);

    if (!Picture.isNull())
        p.drawImage(QPoint((width() - Picture.width()) / 2, (height() - Picture.height()) / 2), Picture);
    if (!Caption.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        // Text keeps a 3 px side and 2 px vertical margin, is always centred vertically and wraps
        // at words.
        p.drawText(rect().adjusted(3, 2, -3, -2), int(Alignment | Qt::AlignVCenter | Qt::TextWordWrap), Caption);
    }
    if (FColumn && FColumn->AllowSort)
        TVevavuDBGrid::DrawSortPicture(p, QPoint(width() - 4, 2), FColumn->SortOrder, FColumn->SortSequence() + 1);
    if (AllowMove)
        p.drawImage(QPoint(2, 2), TVevavuDBGrid::MoveGripPicture());
}

void TVevavuTitleButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    FPressed = true;
    // FSizeArmed is set by mouseMoveEvent when the pointer is within 2 px of the right edge and
    // AllowResize is on.
    if (FSizeArmed) {
        FResizing = true;
        // Stores the pointer's offset from the right edge. Example: width 80, press at x 79 gives
        // FGrab.x -1, so moving the pointer to x 100 resizes the button to 101.
        FGrab = QPoint(pos.x() - width(), 0);
    } else if (AllowMove && pos.x() > 1 && pos.x() < 12 && pos.y() > 1 && pos.y() < 8) {
        // Raised so the dragged button paints above its neighbours.
        raise();
        FMoving = true;
        FGrab = pos;
    }
    update();
}

void TVevavuTitleButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (FResizing) {
        // Width never drops below 1.
        resize(std::max(1, pos.x() - FGrab.x()), height());
        return;
    }
    if (FMoving) {
        // Since pos is relative to the button, which moves with the pointer, pos.x minus the grab
        // x is the step since the last move; y stays put, so drags are horizontal only.
        move(x() + pos.x() - FGrab.x(), y());
        return;
    }
    FSizeArmed = AllowResize && pos.x() >= width() - 2;
    setCursor(FSizeArmed ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void TVevavuTitleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // std::exchange clears FResizing and returns its old value in one step.
    const bool resizing = std::exchange(FResizing, false);
    const bool moving = FMoving;
    const bool inside = rect().contains(event->position().toPoint());
    if (resizing) {
        FPressed = false;
        FPanel->ResizeEnded(this);
    } else if (moving) {
        // FMoving is still true during MoveEnded and is cleared only after it returns.
        FPanel->MoveEnded(this);
        FPressed = FMoving = false;
    } else {
        FPressed = false;
        // A plain press counts as a click only when released inside the button; the indicator goes
        // to its own handler, and the Shift state is passed on for sorting.
        if (inside) {
            if (this == FPanel->IndicatorButtonControl())
                FPanel->IndicatorClicked();
            else
                FPanel->ButtonClicked(this, event->modifiers() & Qt::ShiftModifier);
        }
    }
    update();
}

// --- TVevavuSCDBGridTitle ---

TVevavuSCDBGridTitle::TVevavuSCDBGridTitle(QWidget* parent)
    : QFrame(parent)
    , FIndicator(new TVevavuTitleButton(this))
{
    // Strong focus lets the bar take clicks, but focusInEvent hands focus straight to the grid.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    FIndicator->setObjectName(QStringLiteral("IndicatorButton"));
    // The indicator is FXOffset + 10 wide (12 by default), and its height never falls below 1.
    FIndicator->setGeometry(1, 1, FXOffset + 10, std::max(1, height() - 1));
}

TVevavuSCDBGridTitle::~TVevavuSCDBGridTitle()
{
    // FDBGrid is a QPointer, so the handler is restored only if the grid still exists.
    if (FDBGrid)
        FDBGrid->OnCalcColumnsLeft = FPreviousHandler;
}

void TVevavuSCDBGridTitle::SetDBGrid(TVevavuDBGrid* grid)
{
    // Setting the same grid again does nothing.
    if (FDBGrid == grid)
        return;
    if (FDBGrid) {
        FDBGrid->OnCalcColumnsLeft = FPreviousHandler;
        FPreviousHandler = nullptr;
        // Drops every connection from the old grid to this panel, including the ColumnsChanged
        // lambda.
        disconnect(FDBGrid, nullptr, this, nullptr);
    }
    FDBGrid = grid;
    if (grid) {
        // The grid's current handler is saved before it is replaced, so GridColumnsMoved can call
        // it after its own work.
        FPreviousHandler = grid->OnCalcColumnsLeft;
        // Columns made anew get buttons anew.
        connect(grid, &TVevavuDBGrid::ColumnsChanged, this, [this] {
            RebuildButtons();
            FDBGrid->DoCalcColumnsLeft();
        });
        // Buttons are rebuilt before the handler is installed and the recalculation is requested,
        // so the recalculation reaches the new buttons.
        RebuildButtons();
        grid->OnCalcColumnsLeft = [this] { GridColumnsMoved(); };
        grid->DoCalcColumnsLeft();
    } else {
        // Without a grid this only deletes the column buttons.
        RebuildButtons();
    }
    UpdateButtonsPositions();
}

void TVevavuSCDBGridTitle::RebuildButtons()
{
    if (OnBeforeGridConnect)
        OnBeforeGridConnect(this);
    // Deleting a column button unlinks it from its level button through its destructor. Level
    // buttons are not in FButtons and survive the rebuild.
    qDeleteAll(FButtons);
    FButtons.clear();
    if (FDBGrid) {
        for (int i = 0; i < FDBGrid->ColumnCount(); ++i) {
            TVevavuColumn* column = FDBGrid->Column(i);
            auto* button = new TVevavuTitleButton(this);
            button->SetColumn(column);
            // New buttons start at the column's left and width, 1 px from the top;
            // UpdateButtonsPositions later adds the x offset and clipping.
            button->setGeometry(column->Left(), 1, column->Width, std::max(1, height() - 1));
            button->Caption = column->Title;
            // A child created after its parent is already shown stays hidden until show is called.
            button->show();
            FButtons << button;
        }
    }
    if (OnAfterGridConnect)
        OnAfterGridConnect(this);
}

void TVevavuSCDBGridTitle::GridColumnsMoved()
{
    // Repositions first, then passes the event on to the handler that was on the grid before.
    UpdateButtonsPositions();
    if (FPreviousHandler)
        FPreviousHandler();
}

QList<TVevavuTitleButton*> TVevavuSCDBGridTitle::TitleButtons() const
{
    QList<TVevavuTitleButton*> buttons;
    // Collects column and level buttons alike; only the indicator is left out.
    for (QObject* child : children())
        if (auto* b = qobject_cast<TVevavuTitleButton*>(child); b && b != FIndicator)
            buttons << b;
    return buttons;
}

void TVevavuSCDBGridTitle::UpdateButtonsPositions()
{
    if (!FDBGrid)
        return;
    const int w = FDBGrid->IndicatorOffset() ? SzerokoscWskaznika : 0;
    const int clientWidth = width();
    const int clientHeight = height();
    // Unlike the constructor, the height here is not kept to at least 1.
    FIndicator->setGeometry(1, 1, FXOffset + 10, clientHeight - 1);

    const QList<TVevavuTitleButton*> buttons = TitleButtons();
    int fixedWidth = 0;
    for (TVevavuTitleButton* b : buttons) {
        b->Color = ButtonColor.isValid() ? ButtonColor : palette().color(QPalette::Window);
        TVevavuColumn* c = b->Column();
        // A level button is only pinned to the top row here; its horizontal place comes from the
        // second pass.
        if (!c) {
            b->move(b->x(), 1);
            continue;
        }
        b->Alignment = c->TitleButtonAlignment;
        b->ImageLayout = c->TitleButtonImageLayout;
        b->Layout = c->TitleButtonLayout;
        b->ImageIndex = c->TitleButtonImageIndex;
        b->AllowResize = c->TitleButtonAllowResize;
        b->AllowMove = c->TitleButtonAllowMove;
        const int left = c->Left() + FXOffset;
        // Each button is one pixel wider than its column, clipped at the right edge. Example:
        // client width 300, FXOffset 2, column left 250, width 80 gives left 252 and width min(81,
        // 300 - 255) = 45.
        const int bw = std::min(c->Width + 1, clientWidth - (left + FXOffset + 1));
        b->setGeometry(left, 1, std::max(0, bw), clientHeight - 1);
        // A button is hidden when its column is invisible, when it starts past the right edge, or
        // when it would start under the indicator or the fixed columns met so far.
        const bool hidden = !c->Visible || left >= clientWidth - FXOffset - w || left < FXOffset + w + fixedWidth;
        b->setVisible(!hidden);
        // fixedWidth grows after the test, in list order, so a fixed column is tested only against
        // the fixed columns before it.
        if (c->Fixed())
            fixedWidth += b->width();
    }
    for (TVevavuTitleButton* b : buttons) {
        // The second pass runs after every column button is placed, because UpdatePosition reads
        // the lower buttons' x. Its limit fixedWidth + w + FXOffset equals the left bound used
        // above.
        const bool keep = (!b->isHidden() && b->Column()) || !b->LevelButtons().isEmpty();
        b->setVisible(keep);
        if (keep && !b->Column())
            b->UpdatePosition(clientWidth, clientHeight, fixedWidth, w + FXOffset);
    }
    for (TVevavuTitleButton* b : buttons)
        b->update();
}

void TVevavuSCDBGridTitle::SetIndicatorButton(bool visible)
{
    FIndicator->setVisible(visible);
    UpdateButtonsPositions();
}

void TVevavuSCDBGridTitle::SetXOffset(int offset)
{
    FXOffset = offset;
    UpdateButtonsPositions();
}

void TVevavuSCDBGridTitle::ButtonClicked(TVevavuTitleButton* button, bool shift)
{
    // Only column buttons sort; the hook is called after the sort, so it sees the sorted grid.
    if (FDBGrid && button->Column())
        FDBGrid->SortByColumn(button->Column(), shift);
    if (OnButtonClick)
        OnButtonClick(this, button);
    // Every column button repaints its sort mark from its own column's current state.
    for (TVevavuTitleButton* b : std::as_const(FButtons))
        b->update();
    if (FDBGrid)
        FDBGrid->setFocus();
}

void TVevavuSCDBGridTitle::IndicatorClicked()
{
    // Toggled before the hook, so the hook reads the new state through IndicatorButtonDown.
    FIndicatorDown = !FIndicatorDown;
    if (OnIndicatorButtonClick)
        OnIndicatorButtonClick(this, FIndicator);
    // The picture is chosen after the hook returns, so pictures changed inside the hook take
    // effect at once.
    FIndicator->Picture = FIndicatorDown ? IndButtonPictOn : IndButtonPictOff;
    FIndicator->update();
}

void TVevavuSCDBGridTitle::ResizeEnded(TVevavuTitleButton* button)
{
    TVevavuColumn* c = button->Column();
    bool allow = true;
    // The hook may clear allow to veto the new width.
    if (OnButtonResize)
        OnButtonResize(this, button, allow);
    if (c && FDBGrid) {
        if (allow) {
            // When vetoed, the button snaps back to its column width + 1, the width the layout
            // gives it. A level button without a column keeps its dragged width until the next
            // layout.
            c->Width = button->width();
            FDBGrid->DoCalcColumnsLeft();
            FDBGrid->viewport()->update();
        } else {
            button->resize(c->Width + 1, button->height());
        }
        FDBGrid->setFocus();
    }
}

void TVevavuSCDBGridTitle::MoveEnded(TVevavuTitleButton* button)
{
    bool allow = true;
    if (OnButtonMove)
        OnButtonMove(this, button, allow);
    if (allow && FDBGrid && button->Column()) {
        // The column whose unfixed button spans the new left edge.
        int target = -1;
        // The target is the first visible, unfixed other column whose button strictly spans the
        // moved button's new left x.
        for (TVevavuTitleButton* b : std::as_const(FButtons)) {
            if (b == button || !b->Column() || b->Column()->Fixed() || b->isHidden())
                continue;
            if (b->x() < button->x() && button->x() < b->x() + b->width()) {
                target = b->Column()->Index();
                break;
            }
        }
        if (target >= 0) {
            // Not into a group of columns under a level button, nor among the fixed ones.
            auto buttonOf = [this](int index) -> TVevavuTitleButton* {
                for (TVevavuTitleButton* b : std::as_const(FButtons))
                    if (b->Column() && b->Column()->Index() == index)
                        return b;
                return nullptr;
            };
            // Walks left past columns whose buttons sit under a level button, stopping at index 0
            // at the latest.
            while (target > 0 && buttonOf(target) && buttonOf(target)->UpperButton())
                --target;
            // Then steps right past fixed columns; if that runs off the end, no column is moved.
            while (target < FDBGrid->ColumnCount() && FDBGrid->Column(target)->Fixed())
                ++target;
            if (target < FDBGrid->ColumnCount()) {
                FDBGrid->MoveColumn(button->Column()->Index(), target);
                FDBGrid->DoCalcColumnsLeft();
            }
        }
    }
    // Always re-laid out, so a drop with no valid target puts the button back over its own column.
    UpdateButtonsPositions();
    if (FDBGrid)
        FDBGrid->setFocus();
}

void TVevavuSCDBGridTitle::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    UpdateButtonsPositions();
}

void TVevavuSCDBGridTitle::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // Focus given to the bar is passed on to the grid, so the bar never keeps the keyboard.
    if (FDBGrid)
        FDBGrid->setFocus();
}

} // namespace davevo
