/*
 * Shows a prepared report as an editable form and keeps its page cells in step with the report's
 * layout cells. TVXTPreview lays out its child panes by hand: the workspace, an outline or
 * thumbnail beside it, and a bottom pane holding the cell description and the message list. It
 * connects a TVXTReport, prepares its pages and indexes the page copies of each cell by name. An
 * edit flows from a page copy through UpdateCellValue to the layout cell, then CalcData runs and
 * UpdatePreviewCells copies the layout values back to every page copy. Editing borrows a control
 * from the host, moves it into the viewport and watches its keys and focus so it can close the
 * editor; the search state is static and shared by every preview.
 */
#include "forms/vxt_preview.h"

#include "platform/report/prepared_file.h"
#include "platform/report/report_output.h"
#include "platform/shell/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace davevo {

namespace {

// A function-local static, so every preview shares one hook; SetVXTPreviewMessageHook replaces it.
TVXTPreviewMessageHook& messageHook()
{
    static TVXTPreviewMessageHook hook;
    return hook;
}

// A hook that is set takes the text and nothing else happens; without one, the text goes to the
// platform message service with the application's display name as its title and a single caption.
void showMessage(const QString& text)
{
    if (messageHook()) {
        messageHook()(text);
        return;
    }
    MessageRequest request;
    request.kind = 1;
    request.title = QGuiApplication::applicationDisplayName();
    request.text = text;
    request.captions[0] = QStringLiteral("OK");
    request.defaultButton = 1;
    request.cancelButton = 1;
    Services::messages().present(request);
}

// The search is shared by every form: F3 in another form repeats it.
struct SearchState {
    // The search text, shared with every other preview so that F3 in any form repeats it.
    QString text;
    bool caseSensitive = false;
    // The result of the last search or repeat, as FindTextFound reports it.
    bool found = false;
    int lastIndex = -1; // the last hit's place among the page's texts
};

// A single static instance; the page where a search resumes (m_lastFoundPage) is kept per preview.
SearchState& search()
{
    static SearchState state;
    return state;
}

// Shown by searchText when no further text on the remaining pages matches.
const QString kNotFound = QStringLiteral("Nie znaleziono szukanego tekstu.");
// The filter used by both the save dialog and the open dialog for prepared-pages files.
const QString kPreparedFilter = QStringLiteral("Przygotowane formularze (*.fp3)");

// The cells among a page's views that have one of the given types; SelectNextCell asks for them
// sorted, the other callers take them unsorted.
std::vector<TVXTCustomCell*> pageCells(const report::ReportPage& page, TVXTCellTypes types, bool sorted)
{
    return TVXTCustomCell::GetCells(page.views(), types, sorted);
}

// Releases a flag however the block ends.
struct FlagScope {
    // The guarded flag; it is always false when the scope ends, whatever value it held before.
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

// Copies the value of a cell (and its capped value, where its type has one)
// onto the cell of the same name elsewhere: the layout's cell and a page's
// copy of it. Check boxes are left to the caller (a radio group, the real value).
void copyValue(const TVXTCustomCell& from, TVXTCustomCell& to)
{
    // The destination's type picks what is copied, and the source is read through its Real*
    // getters. Dates, floats, money and integers carry both the value and the capped value,
    // strings carry only the value, and plus-minus boxes carry their integer state.
    switch (to.ControlType()) {
    case ctDate:
        to.SetAsDate(from.RealAsDate());
        to.SetRestrictedAsDate(from.RestrictedAsDate());
        break;
    case ctFloat:
    case ctMoney:
        to.SetAsFloat(from.RealAsFloat());
        to.SetRestrictedAsFloat(from.RestrictedAsFloat());
        break;
    case ctInteger:
        to.SetAsInteger(from.RealAsInteger());
        to.SetRestrictedAsInteger(from.RestrictedAsInteger());
        break;
    case ctString:
        to.SetAsString(from.RealAsString());
        break;
    // A plus-minus box stores its state as an integer that ShowEditor and CellKeyDown cycle
    // through 0, 1 and 2.
    case ctPlusMinusCheckBox:
        to.SetAsInteger(from.RealAsInteger());
        break;
    case ctCheckBox:
    case ctNone:
        break;
    }
}

} // namespace

// Passing an empty function sends messages back to the platform message service.
void SetVXTPreviewMessageHook(TVXTPreviewMessageHook hook)
{
    messageHook() = std::move(hook);
}

// A 4-pixel bar between two panes; dragging it reports the movement.
class TVXTPreview::SplitterBar : public QWidget {
public:
    // A Vertical bar separates panes that sit side by side, so it shows the horizontal split
    // cursor and measures movement along x; a Horizontal bar measures along y.
    SplitterBar(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation)
    {
        setCursor(orientation == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
        setAutoFillBackground(true);
    }
    // Called with the movement in pixels since the previous move: positive means right for a
    // vertical bar and down for a horizontal one.
    std::function<void(int delta)> OnMoved;

protected:
    // Global coordinates are used because the owner moves the bar while it is being dragged, and
    // local coordinates would move with it.
    void mousePressEvent(QMouseEvent* e) override { m_last = e->globalPosition().toPoint(); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!(e->buttons() & Qt::LeftButton))
            return;
        const QPoint now = e->globalPosition().toPoint();
        // Example: the bar is pressed at global x 100 and the mouse moves to 107, giving a delta
        // of 7; m_last becomes 107, so the next move is measured from there.
        const int delta = m_orientation == Qt::Vertical ? now.x() - m_last.x() : now.y() - m_last.y();
        m_last = now;
        if (delta != 0 && OnMoved)
            OnMoved(delta);
    }

private:
    Qt::Orientation m_orientation;
    QPoint m_last;
};

// ------------------------------------------------------------------ construction

TVXTPreview::TVXTPreview(QWidget* parent) : QFrame(parent)
{
    // Every optional pane starts hidden, and realign gives every child its geometry from the show
    // flags.
    setObjectName(QStringLiteral("vxtPreview"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    m_outline = new QTreeWidget(this);
    m_outline->setObjectName(QStringLiteral("VXTOutline"));
    m_outline->setHeaderHidden(true);
    m_outline->setFocusPolicy(Qt::NoFocus);
    m_outline->setContextMenuPolicy(Qt::CustomContextMenu);
    m_outline->hide();
    // Each outline node carries its 1-based page at UserRole and its top at UserRole + 1 (see
    // UpdateOutlineTree). Focus goes back to the workspace because the outline never takes focus
    // itself.
    connect(m_outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        ScrollToPosition(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toInt());
        m_workspace->setFocus();
    });
    // The context menu collapses or expands the whole outline, and focus then returns to the
    // workspace.
    connect(m_outline, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("Zwiń wszystko"), this, [this] { CollapseOutline(); });
        menu.addAction(QStringLiteral("Rozwiń wszystko"), this, [this] { ExpandOutline(); });
        menu.exec(m_outline->viewport()->mapToGlobal(at));
        m_workspace->setFocus();
    });

    // A second workspace over the same pages, fixed at zoom 0.1, which UpdatePageLayout sets again
    // on each pass.
    m_thumbnail = new TVXTPreviewWorkspace(this, this);
    m_thumbnail->setObjectName(QStringLiteral("VXTThumbnail"));
    m_thumbnail->SetIsThumbnail(true);
    m_thumbnail->SetZoom(0.1);
    m_thumbnail->hide();

    m_splitter = new SplitterBar(Qt::Vertical, this);
    m_splitter->hide();
    // Width floor is 20 pixels; the page layout is redone because a narrower workspace changes the
    // page-width zoom.
    m_splitter->OnMoved = [this](int delta) {
        m_outlineWidth = std::max(20, m_outlineWidth + delta);
        realign();
        UpdatePageLayout();
    };

    m_workspace = new TVXTPreviewWorkspace(this, this);
    m_workspace->setObjectName(QStringLiteral("VXTWorkspace"));

    // A floating panel with a fixed 260 x 75 size and absolutely placed children;
    // ShowProgressMessage centres it over the preview.
    m_messagePanel = new QFrame(this);
    m_messagePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_messagePanel->setAutoFillBackground(true);
    m_messageLabel = new QLabel(m_messagePanel);
    m_messageLabel->setGeometry(4, 20, 255, 20);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_cancelButton = new QPushButton(QStringLiteral("Anuluj"), m_messagePanel);
    m_cancelButton->setGeometry(92, 44, 75, 25);
    m_cancelButton->hide();
    m_messagePanel->hide();

    m_splitterDown = new SplitterBar(Qt::Horizontal, this);
    m_splitterDown->hide();
    // The pane is anchored to the bottom, so dragging the bar down (positive delta) makes it
    // lower; its height floor is 20 pixels.
    m_splitterDown->OnMoved = [this](int delta) { SetMessageHeight(std::max(20, m_messageHeight - delta)); };

    // Holds the description and the message list; realign sizes both of them inside it.
    m_pane = new QWidget(this);
    m_pane->setObjectName(QStringLiteral("pnlOpis"));
    m_pane->hide();
    m_description = new QTextEdit(m_pane);
    m_description->setReadOnly(true);
    m_description->setLineWrapMode(QTextEdit::WidgetWidth);
    m_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messages = new TVevavuMessagesList(m_pane);
    m_messages->SetRowSelect(true);
    m_messages->SetShowColumnHeaders(false);
    // A double click on a message takes the form to the cell that the message names.
    m_messages->OnItemDblClick = [this](TVevavuMessagesList*, int index) { MessageItemDblClick(index); };

    resize(100, 100);
    setFocusPolicy(Qt::StrongFocus);
    // Focusing the preview focuses the workspace, which is where KeyDown and scrolling happen.
    setFocusProxy(m_workspace);
}

TVXTPreview::~TVXTPreview()
{
    // The event filters come off the borrowed control before its widget leaves.
    releaseControl();
    // The edit controls are the host's: they leave with their owner, not here.
    for (const QPointer<QWidget>& widget : m_adopted) {
        // Only widgets that still sit in the viewport are handed back; QPointer skips any the host
        // has already deleted. Each is hidden first because a widget without a parent becomes a
        // window of its own.
        if (widget && widget->parentWidget() == m_workspace->viewport()) {
            widget->hide();
            widget->setParent(nullptr);
        }
    }
    m_report = nullptr;
}

// ------------------------------------------------------------------ layout of the panes

void TVXTPreview::resizeEvent(QResizeEvent* event)
{
    // The layout is only redone when there are pages, since UpdatePageLayout does nothing without
    // them.
    QFrame::resizeEvent(event);
    realign();
    if (PageCount() > 0)
        UpdatePageLayout();
}

void TVXTPreview::realign()
{
    // The bottom pane is cut off first at full width, then the side pane from what is left, and
    // the workspace gets the rest. Example: client rows 0..599 with m_messageHeight 150 give the
    // pane rows 450..599, the bar rows 446..449, and the rest ends at row 445.
    QRect client = contentsRect();
    const bool paneVisible = m_showMessages || m_showCellDescription;
    m_pane->setVisible(paneVisible);
    m_splitterDown->setVisible(paneVisible);
    if (paneVisible) {
        // The pane's height is capped so that the 4-pixel bar still fits within the client height.
        const int height = std::min(m_messageHeight, std::max(0, client.height() - 4));
        const QRect pane(client.left(), client.bottom() + 1 - height, client.width(), height);
        m_pane->setGeometry(pane);
        m_splitterDown->setGeometry(client.left(), pane.top() - 4, client.width(), 4);
        // Five is the 4-pixel bar plus one, because QRect's bottom is inclusive.
        client.setBottom(pane.top() - 5);

        const int width = pane.width();
        m_description->setVisible(m_showCellDescription);
        m_messages->setVisible(m_showMessages);
        if (m_showMessages) {
            // With both panes shown, the description takes the left half and the messages the
            // right; with messages only, the list spans the full width.
            const int half = width / 2;
            m_description->setGeometry(0, 0, half, height);
            if (m_showCellDescription)
                m_messages->setGeometry(half, 0, width - half, height);
            else
                m_messages->setGeometry(0, 0, width, height);
        } else {
            m_description->setGeometry(0, 0, width, height);
        }
    }

    // The outline wins when both flags are set, and the thumbnail only shows without it.
    QWidget* side = m_outlineVisible ? static_cast<QWidget*>(m_outline)
                                     : (m_thumbnailVisible ? static_cast<QWidget*>(m_thumbnail) : nullptr);
    m_outline->setVisible(m_outlineVisible);
    m_thumbnail->setVisible(m_thumbnailVisible && !m_outlineVisible);
    m_splitter->setVisible(side != nullptr);
    if (side) {
        // Example (left to right): client left 0 and width 180 give the side pane columns 0..179,
        // the bar columns 180..183, and the workspace starts at column 184. In right-to-left
        // layout the side pane goes to the right edge instead.
        const int width = std::min(m_outlineWidth, std::max(0, client.width() - 4));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRect sideRect = rtl ? QRect(client.right() + 1 - width, client.top(), width, client.height())
                                   : QRect(client.left(), client.top(), width, client.height());
        side->setGeometry(sideRect);
        if (rtl) {
            m_splitter->setGeometry(sideRect.left() - 4, client.top(), 4, client.height());
            client.setRight(sideRect.left() - 5);
        } else {
            m_splitter->setGeometry(sideRect.right() + 1, client.top(), 4, client.height());
            client.setLeft(sideRect.right() + 5);
        }
    }
    m_workspace->setGeometry(client);
}

void TVXTPreview::SetOutlineVisible(bool value)
{
    // Showing the outline clears the thumbnail flag. The page layout is redone only on a change,
    // since only then does the workspace's width change.
    const bool changed = value != m_outlineVisible;
    m_outlineVisible = value;
    if (value)
        m_thumbnailVisible = false;
    realign();
    if (changed)
        UpdatePageLayout();
}

void TVXTPreview::SetThumbnailVisible(bool value)
{
    const bool changed = value != m_thumbnailVisible;
    m_thumbnailVisible = value;
    // Showing the thumbnail clears the outline flag and scrolls the thumbnail back to its left
    // edge and to the current page.
    if (value) {
        m_outlineVisible = false;
        m_thumbnail->SetHorzPosition(0);
        m_thumbnail->ScrollToPage();
    }
    realign();
    if (changed)
        UpdatePageLayout();
}

void TVXTPreview::SetOutlineWidth(int value)
{
    // Only the panes are moved here; the page layout is not recalculated.
    m_outlineWidth = value;
    realign();
}

QColor TVXTPreview::BackColor() const
{
    return m_workspace->BackColor;
}

void TVXTPreview::SetBackColor(const QColor& colour)
{
    // The colour lives on the workspace, which paints the area around the pages.
    m_workspace->BackColor = colour;
    m_workspace->viewport()->update();
}

void TVXTPreview::SetMessageHeight(int value)
{
    m_messageHeight = value;
    realign();
}

void TVXTPreview::SetShowMessages(bool value)
{
    m_showMessages = value;
    realign();
}

void TVXTPreview::SetShowCellDescription(bool value)
{
    m_showCellDescription = value;
    realign();
}

bool TVXTPreview::GroupMessages() const
{
    return m_messages->GroupView();
}

void TVXTPreview::SetGroupMessages(bool value)
{
    m_messages->SetGroupView(value);
}

// ------------------------------------------------------------------ the report

void TVXTPreview::SetVXTReport(TVXTReport* report)
{
    // An open editor is closed and its typed value saved into the current report before that
    // report is replaced.
    if (m_editorVisible)
        HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
    // The outgoing report saves its data first when it is set to do so automatically.
    if (m_report && m_report->AutoSaveData)
        m_report->SaveData();
    m_report = report;
    // A null report empties both workspaces, the outline and the cell index, and sets the page
    // number to 0.
    if (!report) {
        DisconnectReport();
        m_pages = nullptr;
        m_workspace->SetPreviewPages(nullptr);
        m_thumbnail->SetPreviewPages(nullptr);
        m_workspace->ClearPageList();
        m_thumbnail->ClearPageList();
        m_workspace->UpdateScrollRange();
        UpdateOutlineTree();
        m_pageNo = 0;
        repaintWorkspaces();
        return;
    }
    ConnectReport();
}

void TVXTPreview::ConnectReport()
{
    // The order matters: data is loaded, the pages are prepared, and the page cells are indexed
    // before UpdatePreviewCells copies the layout values into them.
    if (m_report) {
        if (m_report->AutoLoadData)
            m_report->LoadData();
        // The zoom is read before the layout passes, which may recompute it in a fit mode; SetZoom
        // at the end restores it and also sets the zoom mode to default.
        const double zoom = m_zoom;
        // The pages belong to the report, and this pointer stays valid only as long as the report
        // does.
        m_pages = &m_report->Report().prepared();
        // The form on screen is drawn in full colour with its state pictures.
        m_report->Report().prepare(ptNormal);
        buildPageCellIndex();
        Init();
        SetPageNo(1);
        // A null current cell is passed to CalcData, and then every indexed page copy receives its
        // layout cell's values.
        UpdatePreviewCells(nullptr);
        UpdateOutlineTree();
        UpdatePageLayout();
        SetZoom(zoom);
    }
    repaintWorkspaces();
}

void TVXTPreview::DisconnectReport()
{
    // The cell index is cleared because it holds pointers to page views that the next prepare or
    // load replaces; m_pages itself is kept.
    releaseControl();
    m_editingCell = nullptr;
    m_editorVisible = false;
    m_pageCells.clear();
}

void TVXTPreview::Init()
{
    // Lock makes the page layout calls inside First wait; Unlock then redoes the layout once and
    // repaints.
    m_workspace->SetPreviewPages(m_pages);
    m_thumbnail->SetPreviewPages(m_pages);
    FindTextClear();
    UpdatePageLayout();
    UpdateOutlineTree();
    Lock();
    First();
    Unlock();
}

// Maps each cell name to its page copies in page order, since one cell may be printed on several
// pages. It must be rebuilt after every prepare or load, because it holds pointers into the pages.
void TVXTPreview::buildPageCellIndex()
{
    m_pageCells.clear();
    if (!m_pages)
        return;
    for (const auto& page : m_pages->pages) {
        for (TVXTCustomCell* cell : pageCells(*page, TVXTCellTypes::all(), false))
            m_pageCells[cell->name()].push_back(cell);
    }
}

void TVXTPreview::Print(TVXTPrintType printType, bool showDialog)
{
    // The editor is closed with its value saved, and the cell links are dropped before printing.
    // The Reconnect destructor calls ConnectReport, which prepares the pages again in ptNormal,
    // whether Print returns or throws.
    if (!m_report)
        return;
    HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
    DisconnectReport();
    struct Reconnect {
        TVXTPreview* preview;
        ~Reconnect() { preview->ConnectReport(); }
    } reconnect{this};
    m_report->Print(printType, showDialog);
}

void TVXTPreview::Preview(TVXTPrintType printType)
{
    // The same order as Print: close, disconnect, run the report's preview, and reconnect in the
    // guard's destructor.
    if (!m_report)
        return;
    HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
    DisconnectReport();
    struct Reconnect {
        TVXTPreview* preview;
        ~Reconnect() { preview->ConnectReport(); }
    } reconnect{this};
    m_report->Preview(printType);
}

// ------------------------------------------------------------------ cells

TVXTCustomCell* TVXTPreview::ActiveCell() const
{
    // The break leaves only the inner loop, so when several pages hold a selected cell, the first
    // one on the last such page is returned.
    if (!m_pages)
        return nullptr;
    TVXTCustomCell* active = nullptr;
    for (const auto& page : m_pages->pages) {
        for (TVXTCustomCell* cell : pageCells(*page, TVXTCellTypes::all(), false)) {
            if (cell->IsSelected) {
                active = cell;
                break;
            }
        }
    }
    return active;
}

QString TVXTPreview::ActiveCellName() const
{
    // Like ActiveCell, but it looks at editable cells only and returns the name; it is empty when
    // nothing is selected or there are no pages.
    if (!m_pages)
        return QString();
    QString name;
    for (const auto& page : m_pages->pages) {
        for (TVXTCustomCell* cell : pageCells(*page, {etEditable}, false)) {
            if (cell->IsSelected) {
                name = cell->name();
                break;
            }
        }
    }
    return name;
}

TVXTCustomCell* TVXTPreview::PageCell(const QString& name, int page) const
{
    // A negative page means any page, which yields the first copy in page order; otherwise page is
    // 0-based and only that page's copy matches.
    const auto it = m_pageCells.constFind(name);
    if (it == m_pageCells.constEnd())
        return nullptr;
    for (TVXTCustomCell* cell : *it) {
        if (page < 0 || PageOfCell(cell) == page)
            return cell;
    }
    return nullptr;
}

int TVXTPreview::PageOfCell(const TVXTCustomCell* cell) const
{
    // A linear scan of every page's views; the result is 0-based, and -1 when the cell is null or
    // on no page.
    if (!m_pages || !cell)
        return -1;
    for (int i = 0; i < m_pages->pageCount(); ++i) {
        for (report::View* view : m_pages->page(i)->views()) {
            if (view == cell)
                return i;
        }
    }
    return -1;
}

void TVXTPreview::UpdateCellValue(TVXTCustomCell* cell)
{
    // Cells whose name the report does not know are ignored, so the value only moves from the page
    // copy to the layout cell of the same name.
    if (!m_report || !cell || !m_report->CellExists(cell->name()))
        return;
    TVXTCustomCell* layout = m_report->GetCell(cell->name());
    switch (layout->ControlType()) {
    case ctCheckBox: {
        layout->SetAsBoolean(cell->AsBoolean());
        auto* box = dynamic_cast<TVXTCheckBox*>(layout);
        // Radio group 0 means the box is in no group. Checking a grouped box clears every other
        // checked box with the same group number and saves each one it clears.
        if (box && cell->AsBoolean() && box->RadioGroup != 0) {
            // One box of a radio group at a time: checking it unchecks the others.
            for (TVXTCustomCell* other : m_report->AllCells()) {
                auto* sibling = dynamic_cast<TVXTCheckBox*>(other);
                if (sibling && sibling != box && sibling->RadioGroup == box->RadioGroup && sibling->AsBoolean()) {
                    sibling->SetAsBoolean(false);
                    m_report->SaveCell(sibling);
                }
            }
        }
        // Check boxes take the Modified flag from the page copy; the other types leave it as
        // copyValue finds it.
        layout->Modified = cell->Modified;
        break;
    }
    default:
        copyValue(*cell, *layout);
        break;
    }
    layout->CellValueExt = cell->CellValueExt;
    // Cells of type ctNone skip the recalculation, which otherwise runs CalcData and refreshes
    // every page copy.
    if (layout->ControlType() != ctNone)
        UpdatePreviewCells(layout);
    m_workspace->viewport()->update();
}

void TVXTPreview::UpdatePreviewCells(TVXTCustomCell* currentCell)
{
    if (!m_report)
        return;
    // Calculation runs first, so the values copied below are the recalculated ones.
    m_report->CalcData(currentCell);
    for (TVXTCustomCell* layout : m_report->AllCells()) {
        const auto it = m_pageCells.constFind(layout->name());
        if (it == m_pageCells.constEnd())
            continue;
        for (TVXTCustomCell* page : *it) {
            page->printable = layout->printable;
            page->visible = layout->visible;
            // The handler runs once for each page copy, with the layout cell, and before CellState
            // is copied, so any state it sets reaches the copies.
            if (m_report->OnCheckCellState)
                m_report->OnCheckCellState(m_report, layout);
            // Check boxes copy their real boolean because copyValue leaves boxes alone.
            if (page->ControlType() == ctCheckBox)
                page->SetAsBoolean(layout->RealAsBoolean());
            else
                copyValue(*layout, *page);
            page->CellValueExt = layout->CellValueExt;
            page->CellState = layout->CellState;
        }
    }
}

// Maps page units to viewport pixels: the scale is the zoom, and the offset is the page's
// rectangle, minus the scroll, plus the page margin in millimetres converted to units and scaled.
// Example: zoom 2, page left 40 and horizontal scroll 30 give offsetX 10 plus the scaled left
// margin.
report::DrawContext TVXTPreview::PageContext(int page) const
{
    report::DrawContext context;
    const report::ReportPage* p = m_pages ? m_pages->page(page) : nullptr;
    const QRect rect = m_workspace->PageRect(page);
    context.scaleX = context.scaleY = m_workspace->Zoom();
    context.offsetX = rect.left() - m_workspace->HorzPosition()
        + (p ? p->leftMargin * report::kUnitsPerMm * context.scaleX : 0);
    context.offsetY = rect.top() - m_workspace->VertPosition()
        + (p ? p->topMargin * report::kUnitsPerMm * context.scaleY : 0);
    return context;
}

void TVXTPreview::ShowEditor(TVXTCustomCell* cell, bool edit)
{
    // Any open editor is closed and saved first, so only one cell at a time has a borrowed
    // control.
    if (m_readOnly || !cell)
        return;
    HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
    if (cell->CellType == etEditable && edit) {
        // Set until the block ends, so that focus changes caused by moving and showing the control
        // do not close it through EditControlExit or CloseEditorForScroll.
        FlagScope showing(m_showingEditor);
        TVXTEditControl* control = nullptr;
        if (OnGetEditControl)
            OnGetEditControl(cell, control);
        // Whatever the host returns is stored on the cell, even null. A cell with no control that
        // is a box is toggled instead of edited.
        cell->EditControl = control;
        if (control && control->widget()) {
            takeOverControl(control);
            const int page = PageOfCell(cell);
            cell->HasFocus = true;
            m_editorVisible = true;
            m_editingCell = cell;
            if (cell->CanEdit)
                SelectCell(cell);
            // Placed after the selection, which may have scrolled the view.
            cell->UpdateEditControlProps(PageContext(page), 0, 0);
            QWidget* widget = control->widget();
            widget->show();
            widget->raise();
            widget->setFocus();
        } else if (cell->ControlType() == ctCheckBox) {
            // This handler is called for plain check boxes only, not for plus-minus boxes.
            if (m_report && m_report->OnBeforeSetCellValue)
                m_report->OnBeforeSetCellValue(m_report, cell);
            cell->SetAsBoolean(!cell->AsBoolean());
            if (cell->CanEdit)
                SelectCell(cell);
            DoSetCellValue(cell);
        } else if (cell->ControlType() == ctPlusMinusCheckBox) {
            // Cycles the three states: 0 to 1, 1 to 2, and 2 back to 0.
            cell->SetAsInteger((cell->AsInteger() + 1) % 3);
            if (cell->CanEdit)
                SelectCell(cell);
            DoSetCellValue(cell);
        }
    }
    m_workspace->viewport()->update();
}

void TVXTPreview::HideEditor(TVXTCustomCell* cell, bool saveValue)
{
    // Hiding the control moves focus, which raises FocusOut, which calls EditControlExit and then
    // this method; the flag stops that second entry.
    if (m_hidingEditor)
        return;
    FlagScope hiding(m_hidingEditor);
    // Counts as shown only when the cell has a control with a widget that is not hidden.
    const bool shown = cell && cell->EditControl && cell->EditControl->widget()
        && !cell->EditControl->widget()->isHidden();
    if (shown) {
        QWidget* widget = cell->EditControl->widget();
        // Focus returns to the workspace only when the control held it, so focus the user has
        // moved elsewhere stays there.
        const bool hadFocus = widget->isAncestorOf(QApplication::focusWidget()) || widget->hasFocus();
        try {
            widget->hide();
        } catch (...) {
            // A control that fails to hide must not cost the typed value.
        }
        if (hadFocus && m_workspace->isVisible())
            m_workspace->setFocus();
    }
    if (cell)
        cell->HasFocus = false;
    // Editing state and the event filters are dropped when this is the editing cell or its control
    // was on screen.
    if (cell == m_editingCell || shown) {
        m_editingCell = nullptr;
        m_editorVisible = false;
        releaseControl();
    }
    // The value is saved only when a control was shown and the caller asks for it; Escape passes
    // false.
    if (shown && saveValue)
        DoSetCellValue(cell);
    m_editorVisible = m_editingCell != nullptr;
}

void TVXTPreview::CloseEditor()
{
    if (m_readOnly)
        return;
    HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
    m_workspace->viewport()->update();
}

void TVXTPreview::CloseEditorForScroll()
{
    // Skipped while an editor is being opened or closed, so a scroll caused by that work does not
    // close it.
    if (m_editorVisible && !m_showingEditor && !m_hidingEditor)
        HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
}

void TVXTPreview::DoSetCellValue(TVXTCustomCell* cell)
{
    // The host's handler runs first, then the layout copy with recalculation, then the report's
    // single-cell handler.
    if (OnSetCellValue)
        OnSetCellValue(cell);
    UpdateCellValue(cell);
    if (m_report && m_report->OnCalcSingleCell)
        m_report->OnCalcSingleCell(m_report, cell);
}

void TVXTPreview::takeOverControl(TVXTEditControl* control)
{
    // Only one control is watched at a time, so any previous one loses its filters first.
    releaseControl();
    m_control = control;
    QWidget* widget = control->widget();
    // A foreign widget is hidden and moved into the viewport so it scrolls with the page. It is
    // recorded in m_adopted, with dead entries pruned and no duplicates, so the destructor can
    // hand it back.
    if (widget->parentWidget() != m_workspace->viewport()) {
        widget->hide();
        widget->setParent(m_workspace->viewport());
        m_adopted.removeAll(nullptr);
        if (!m_adopted.contains(widget))
            m_adopted.append(widget);
    }
    // Filters go on the widget and on every child it has now, because key events reach the focused
    // child first; children added later are not watched.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TVXTPreview::releaseControl()
{
    if (!m_control)
        return;
    // Removes the same filters takeOverControl installed, then forgets the control.
    if (QWidget* widget = m_control->widget()) {
        widget->removeEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->removeEventFilter(this);
    }
    m_control = nullptr;
}

bool TVXTPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Events of widgets other than the borrowed control, or while there is none, pass through
    // unchanged.
    QWidget* control = m_control ? m_control->widget() : nullptr;
    if (!control || !watched->isWidgetType())
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // A key goes to the focused widget first and travels on to its
        // parents when it is left unused: it is handled once, where it starts.
        QWidget* focus = QApplication::focusWidget();
        // A key unused by the focused widget travels on to its parents, which are filtered too;
        // only the focused widget's event is handled, so the key is not processed twice.
        if (focus && (focus == control || control->isAncestorOf(focus)) && watched != focus)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        QChar c;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            c = QLatin1Char('\t');
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            c = QLatin1Char('\r');
            break;
        case Qt::Key_Escape:
            c = QChar(0x1B);
            break;
        default:
            // Keys without text, such as arrows, go to the control untouched.
            if (key->text().isEmpty())
                return false;
            c = key->text().at(0);
            break;
        }
        const bool closing = c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QChar(0x1B);
        Qt::KeyboardModifiers modifiers = key->modifiers();
        // Backtab may arrive without Shift, and the Shift added here makes EditControlKeyPress
        // move backwards.
        if (key->key() == Qt::Key_Backtab)
            modifiers |= Qt::ShiftModifier;
        EditControlKeyPress(c, modifiers);
        // Tab, Enter and Escape are swallowed. Any other character reaches the control unless
        // OnKeyPressControl has set it to null. Example: 'a' that the handler leaves alone returns
        // false, and the control types it.
        return closing || c.isNull();
    }
    if (event->type() == QEvent::FocusOut) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Focus lost to a popup, such as a drop-down list, or to another window keeps the editor
        // open.
        if (focus->reason() == Qt::PopupFocusReason || focus->reason() == Qt::ActiveWindowFocusReason)
            return false;
        QWidget* now = QApplication::focusWidget();
        // Focus moving between parts of the control itself keeps it open; any other focus loss
        // closes the editor and saves the value.
        if (now && (now == control || control->isAncestorOf(now)))
            return false;
        EditControlExit();
    }
    return QFrame::eventFilter(watched, event);
}

void TVXTPreview::EditControlKeyPress(QChar& key, Qt::KeyboardModifiers modifiers)
{
    if (m_readOnly)
        return;
    TVXTCustomCell* cell = m_editingCell ? m_editingCell : ActiveCell();
    // Tab saves and moves to the next editable cell in tab order, opening its editor, and Shift
    // reverses the direction. Enter saves and closes; Escape closes without saving.
    if (key == QLatin1Char('\t')) {
        HideEditor(cell, true);
        SelectNextCell(!(modifiers & Qt::ShiftModifier), true);
    } else if (key == QLatin1Char('\r')) {
        HideEditor(cell, true);
    } else if (key == QChar(0x1B)) {
        HideEditor(cell, false);
    }
    // The host sees the active cell after any move and may change the key, which eventFilter then
    // honours.
    if (OnKeyPressControl)
        OnKeyPressControl(ActiveCell(), key);
}

void TVXTPreview::EditControlExit()
{
    // Ignored while an editor is being opened or closed, and in read-only mode.
    if (m_readOnly || m_hidingEditor || m_showingEditor)
        return;
    HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
}

void TVXTPreview::SelectCell(TVXTCustomCell* cell)
{
    if (!m_pages || !cell)
        return;
    // Selecting a cell object scrolls it into view; SelectCellByName selects by name and does not
    // scroll.
    selectEditableCell(cell->name(), true);
}

void TVXTPreview::SelectCellByName(const QString& name)
{
    if (!m_pages || name.isEmpty())
        return;
    selectEditableCell(name, false);
}

// Marks every visible editable cell of that name as selected (and all others as
// not), turns to the page of the first one and announces it.
void TVXTPreview::selectEditableCell(const QString& name, bool scrollIntoView)
{
    // Only editable-and-visible cells have their IsSelected flag rewritten; others keep their
    // flag. The first match in page order picks the page.
    TVXTCustomCell* match = nullptr;
    int matchPage = -1;
    for (int i = 0; i < m_pages->pageCount(); ++i) {
        for (TVXTCustomCell* c : pageCells(*m_pages->page(i), TVXTCellTypes::all(), false)) {
            if (!c->CanEdit || !c->visible)
                continue;
            c->IsSelected = c->name() == name;
            if (c->IsSelected && !match) {
                match = c;
                matchPage = i;
            }
        }
    }
    if (!match)
        return;
    // The page is only turned when the match lies on another page; m_pageNo is 1-based.
    if (matchPage + 1 != m_pageNo)
        SetPageNo(matchPage + 1);
    if (scrollIntoView)
        bringIntoView(match, matchPage);
    UpdateCellDescription(match);
    if (m_report)
        m_report->DoCellSelect(match);
}

void TVXTPreview::bringIntoView(TVXTCustomCell* cell, int page)
{
    // In page units: the view shows its client height divided by the zoom.
    const double visible = m_workspace->viewport()->height() / m_workspace->Zoom();
    const int top = GetTopPosition();
    const double cellTop = cell->AbsoluteTop();
    const double cellBottom = cellTop + cell->height + 16;
    // A cell taller than the view, say at 450 with height 500, gives min(449, 566) = 449, so its
    // top stays in view.
    if (visible + top < cellBottom) {
        // Below the view: its bottom (with the margin) comes to the view's
        // bottom, or its top to the view's top when it is taller than the view.
        const double wanted = std::min(cellTop - 1, cellBottom - visible);
        m_workspace->SetPosition(page + 1, std::max(1, static_cast<int>(std::ceil(wanted))));
    } else if (cellTop - top < 0) {
        m_workspace->SetPosition(page + 1, std::max(1, static_cast<int>(cellTop - 1)));
    }
}

bool TVXTPreview::SelectNextCell(bool forward, bool autoEdit)
{
    if (m_readOnly || !m_pages || m_pages->pageCount() == 0)
        return false;
    // Candidates are the editable cells a user can edit and see, in the order GetCells sorts them.
    auto candidates = [&](int page) {
        std::vector<TVXTCustomCell*> result;
        for (TVXTCustomCell* c : pageCells(*m_pages->page(page), {etEditable}, true)) {
            if (c->CanEdit && c->visible)
                result.push_back(c);
        }
        return result;
    };
    TVXTCustomCell* active = ActiveCell();
    TVXTCustomCell* next = nullptr;
    const int count = m_pages->pageCount();
    // With nothing selected, the first candidate on the first page that has one is selected, and
    // no editor is opened.
    if (!active) {
        for (int i = 0; i < count && !next; ++i) {
            const auto list = candidates(i);
            if (!list.empty())
                next = list.front();
        }
        if (next)
            SelectCell(next);
        m_workspace->viewport()->update();
        return next != nullptr;
    }
    // Tab orders are compared across pages. Forward takes the first candidate in page order with a
    // greater TabOrder, and backward takes the last with a smaller one; there is no wrap, so false
    // comes back at either end.
    if (forward) {
        for (int i = 0; i < count && !next; ++i) {
            for (TVXTCustomCell* c : candidates(i)) {
                if (c->TabOrder > active->TabOrder) {
                    next = c;
                    break;
                }
            }
        }
    } else {
        for (int i = count - 1; i >= 0 && !next; --i) {
            const auto list = candidates(i);
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if ((*it)->TabOrder < active->TabOrder) {
                    next = *it;
                    break;
                }
            }
        }
    }
    if (next) {
        SelectCell(next);
        // Opening a box toggles it: moving through the form must not tick
        // the boxes it passes, so boxes are only selected.
        const bool box = next->ControlType() == ctCheckBox || next->ControlType() == ctPlusMinusCheckBox;
        if (autoEdit && !box)
            ShowEditor(next, true);
    }
    m_workspace->viewport()->update();
    return next != nullptr;
}

bool TVXTPreview::DialogKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Backtab counts as backwards even without Shift.
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool back = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    // Returns whether the key was used. While editing, Enter saves and is used, and Tab saves and
    // moves with the editor opened, except after a string cell, where it stays put. Without an
    // editor, Tab only moves the selection.
    if (m_editorVisible) {
        TVXTCustomCell* cell = m_editingCell ? m_editingCell : ActiveCell();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            HideEditor(cell, true);
            return true;
        }
        if (tab) {
            HideEditor(cell, true);
            if (dynamic_cast<TVXTCellString*>(ActiveCell()))
                return true;
            return SelectNextCell(!back, true);
        }
        return false;
    }
    if (tab)
        return SelectNextCell(!back, false);
    return false;
}

// ------------------------------------------------------------------ keys and mouse

void TVXTPreview::KeyDown(QKeyEvent* event)
{
    // Arrows scroll 8 pixels and Page Up/Down scroll 300, or turn the page with Ctrl. Home and End
    // go to the first and last page, and F3 repeats the search. Every key is marked accepted.
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    TVXTPreviewWorkspace* ws = m_workspace;
    switch (event->key()) {
    case Qt::Key_Up:
        ws->SetVertPosition(ws->VertPosition() - 8);
        break;
    case Qt::Key_Down:
        ws->SetVertPosition(ws->VertPosition() + 8);
        break;
    case Qt::Key_Left:
        ws->SetHorzPosition(ws->HorzPosition() - 8);
        break;
    case Qt::Key_Right:
        ws->SetHorzPosition(ws->HorzPosition() + 8);
        break;
    case Qt::Key_PageUp:
        if (ctrl)
            SetPageNo(PageNo() - 1);
        else
            ws->SetVertPosition(ws->VertPosition() - 300);
        break;
    case Qt::Key_PageDown:
        if (ctrl)
            SetPageNo(PageNo() + 1);
        else
            ws->SetVertPosition(ws->VertPosition() + 300);
        break;
    case Qt::Key_Home:
        SetPageNo(1);
        break;
    case Qt::Key_End:
        SetPageNo(PageCount());
        break;
    case Qt::Key_F3:
        FindNext();
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        DialogKey(event->key(), event->modifiers());
        break;
    default:
        // Ctrl+S saves, Ctrl+F searches and Ctrl+O loads prepared pages; any other key goes to the
        // selected cell.
        if (ctrl && event->key() == Qt::Key_S)
            SaveToFile();
        else if (ctrl && event->key() == Qt::Key_F)
            FindDialog();
        else if (ctrl && event->key() == Qt::Key_O)
            LoadFromFile();
        else
            CellKeyDown(event->key());
        break;
    }
    event->accept();
}

void TVXTPreview::CellKeyDown(int key)
{
    if (m_readOnly)
        return;
    TVXTCustomCell* cell = ActiveCell();
    if (!cell)
        return;
    // Enter or Space toggles a box or opens the editor of any other cell. A box change also
    // prepares the pages again through RefreshReport.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        if (cell->ControlType() == ctCheckBox) {
            cell->SetAsBoolean(!cell->AsBoolean());
            DoSetCellValue(cell);
            RefreshReport();
        } else if (cell->ControlType() == ctPlusMinusCheckBox) {
            cell->SetAsInteger((cell->AsInteger() + 1) % 3);
            DoSetCellValue(cell);
            RefreshReport();
        } else {
            ShowEditor(cell, true);
        }
    }
    m_workspace->viewport()->update();
}

// A click on a cell opens its editor; a click anywhere else closes the open editor and saves it.
void TVXTPreview::ReportClickObject(report::View* object)
{
    if (m_readOnly)
        return;
    if (auto* cell = dynamic_cast<TVXTCustomCell*>(object))
        ShowEditor(cell, true);
    else
        CloseEditor();
}

void TVXTPreview::MouseWheelScroll(int delta, bool horz, bool zoom)
{
    // Wheel input is ignored while an editor is open, so the control cannot drift away from its
    // cell.
    if (m_editorVisible || delta == 0)
        return;
    if (zoom) {
        // Each notch changes the zoom by 0.1 with a floor of 0.3 here, and SetZoom applies its own
        // floor of 0.25.
        const double step = delta > 0 ? 0.1 : -0.1;
        SetZoom(std::max(0.3, m_zoom + step));
        return;
    }
    const int move = delta > 0 ? -20 : 20;
    if (horz)
        m_workspace->SetHorzPosition(m_workspace->HorzPosition() + move);
    else
        m_workspace->SetVertPosition(m_workspace->VertPosition() + move);
}

// ------------------------------------------------------------------ pages and zoom

int TVXTPreview::PageCount() const
{
    return m_pages ? m_pages->pageCount() : 0;
}

void TVXTPreview::SetPageNo(int value)
{
    const int count = PageCount();
    // Example: with 3 pages, 5 becomes 3 and 0 becomes 1; with no pages, the page number is 0.
    value = count == 0 ? 0 : std::clamp(value, 1, count);
    const bool changed = value != m_pageNo;
    m_pageNo = value;
    m_workspace->SetPageNo(value);
    m_thumbnail->SetPageNo(value);
    // Only a change repaints, but both views scroll to the page and OnPageChanged fires every
    // time.
    if (changed)
        repaintWorkspaces();
    m_workspace->ScrollToPage();
    m_thumbnail->ScrollToPage();
    if (OnPageChanged)
        OnPageChanged(this, value);
}

void TVXTPreview::SetZoom(double value)
{
    // A set value puts the mode back to default, so UpdatePageLayout keeps the zoom instead of
    // fitting it.
    m_zoom = std::max(0.25, value);
    m_zoomMode = zmDefault;
    UpdatePageLayout();
}

void TVXTPreview::SetZoomMode(TfrxZoomMode value)
{
    m_zoomMode = value;
    UpdatePageLayout();
}

int TVXTPreview::GetTopPosition() const
{
    return m_workspace->GetTopPosition();
}

void TVXTPreview::ScrollToPosition(int pageNo, int top)
{
    const int count = PageCount();
    if (count == 0)
        return;
    // The page is clamped to 1..count, and the call does nothing when there are no pages.
    m_workspace->SetPosition(std::clamp(pageNo, 1, count), top);
}

void TVXTPreview::UpdatePageLayout()
{
    // Nothing happens while locked, so callers that change several things call this once at
    // Unlock.
    if (m_locked || PageCount() == 0)
        return;
    // Cleared on every relayout; the search calls set it again.
    m_allowF3 = false;
    const report::ReportPage* current = m_pages->page(std::max(0, m_pageNo - 1));
    if (!current || current->heightUnits() <= 0)
        return;
    const double width = current->widthUnits();
    const double height = current->heightUnits();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto pageWidthZoom = [&] { return (m_workspace->width() - scrollBar - 26) / width; };
    // Whole page fits by height when the page is relatively taller than the preview, otherwise by
    // width. Example: a page of 800 x 1100 units in a 600 x 500 preview gives 2.2 ≥ 1.33, so the
    // zoom is (workspace height − 26) / 1100.
    if (m_zoomMode == zmWholePage) {
        if (height / std::max(1, this->height()) >= width / std::max(1, this->width()))
            m_zoom = (m_workspace->height() - 26) / height;
        else
            m_zoom = pageWidthZoom();
    } else if (m_zoomMode == zmPageWidth) {
        m_zoom = pageWidthZoom();
    }
    // A zoom floor of 0.05 applies after fitting.
    m_zoom = std::max(0.05, m_zoom);
    m_workspace->SetZoom(m_zoom);
    m_thumbnail->SetZoom(0.1);
    m_workspace->ClearPageList();
    m_thumbnail->ClearPageList();
    // Both page lists are rebuilt from every page's size, rounded to whole units; the thumbnail
    // gets no pages while m_running is set.
    for (const auto& page : m_pages->pages) {
        const int w = static_cast<int>(std::lround(page->widthUnits()));
        const int h = static_cast<int>(std::lround(page->heightUnits()));
        m_workspace->AddPage(w, h);
        if (!m_running)
            m_thumbnail->AddPage(w, h);
    }
    m_workspace->CalcPageBounds(m_workspace->width() - scrollBar - 26);
    m_thumbnail->CalcPageBounds(m_thumbnail->width() - scrollBar - 26);
    m_workspace->UpdateScrollRange();
    m_thumbnail->UpdateScrollRange();
    if (m_zoomMode == zmWholePage)
        m_workspace->ScrollToPage();
    // An open editor follows its cell to the cell's new place.
    if (m_editingCell && m_editingCell->EditControl)
        m_editingCell->UpdateEditControlProps(PageContext(PageOfCell(m_editingCell)), 0, 0);
    // RefreshReport sets m_refreshing and repaints itself once the scroll is restored.
    if (!m_refreshing)
        repaintWorkspaces();
}

void TVXTPreview::repaintWorkspaces()
{
    m_workspace->viewport()->update();
    m_thumbnail->viewport()->update();
}

void TVXTPreview::UpdateOutlineTree()
{
    m_outline->clear();
    if (!m_pages)
        return;
    // A std::function lets the lambda call itself for child items. Pages are stored 1-based to
    // match ScrollToPosition, and tops are rounded to whole units.
    std::function<void(QTreeWidgetItem*, const std::vector<report::OutlineItem>&)> add =
        [&](QTreeWidgetItem* parent, const std::vector<report::OutlineItem>& items) {
            for (const report::OutlineItem& item : items) {
                auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_outline);
                node->setText(0, item.text);
                node->setData(0, Qt::UserRole, item.page + 1);
                node->setData(0, Qt::UserRole + 1, static_cast<int>(std::lround(item.top)));
                add(node, item.children);
            }
        };
    add(nullptr, m_pages->outline);
    m_outline->expandAll();
    if (m_outline->topLevelItemCount() > 0)
        m_outline->scrollToItem(m_outline->topLevelItem(0), QAbstractItemView::PositionAtTop);
}

void TVXTPreview::ExpandOutline()
{
    m_outline->expandAll();
    if (m_outline->topLevelItemCount() > 0)
        m_outline->scrollToItem(m_outline->topLevelItem(0), QAbstractItemView::PositionAtTop);
    m_workspace->setFocus();
}

void TVXTPreview::CollapseOutline()
{
    m_outline->collapseAll();
    m_workspace->setFocus();
}

void TVXTPreview::Lock()
{
    // While locked, UpdatePageLayout returns early; Unlock redoes it.
    m_locked = true;
    m_workspace->SetLocked(true);
    m_thumbnail->SetLocked(true);
}

void TVXTPreview::Unlock()
{
    // Also hides the progress panel, so every Lock paired with ShowProgressMessage ends with it
    // gone.
    HideProgressMessage();
    m_locked = false;
    m_workspace->SetLocked(false);
    m_thumbnail->SetLocked(false);
    UpdatePageLayout();
    repaintWorkspaces();
}

void TVXTPreview::RefreshReport()
{
    if (!m_report)
        return;
    // Editing state is dropped without HideEditor, so no typed value is saved here. The page, the
    // scroll and the selected name are kept so the form comes back where it was.
    releaseControl();
    m_editingCell = nullptr;
    m_editorVisible = false;
    const QPoint offset(m_workspace->HorzPosition(), m_workspace->VertPosition());
    const int page = m_pageNo;
    // The name is read before preparing, since the selected page copies are about to be replaced.
    const QString name = ActiveCellName();
    Lock();
    {
        FlagScope refreshing(m_refreshing);
        m_report->Report().prepare(ptNormal);
        buildPageCellIndex();
        m_workspace->SetPreviewPages(m_pages);
        m_thumbnail->SetPreviewPages(m_pages);
        // Unlocked by hand rather than through Unlock, so that UpdatePageLayout runs once inside
        // this scope with m_refreshing set and skips its own repaint.
        m_locked = false;
        m_thumbnail->SetLocked(false);
        // The old page is kept if it still exists, otherwise page 1.
        m_pageNo = page <= PageCount() ? page : 1;
        m_workspace->SetPageNo(m_pageNo);
        m_thumbnail->SetPageNo(m_pageNo);
        m_workspace->SetLocked(false);
        UpdatePageLayout();
        UpdateOutlineTree();
    }
    m_workspace->SetHorzPosition(offset.x());
    m_workspace->SetVertPosition(offset.y());
    repaintWorkspaces();
    if (page > PageCount())
        SetPageNo(1);
    SelectCellByName(name);
}

void TVXTPreview::ClearPages()
{
    // Pages are cleared together with the cell index that points into them, and not while
    // m_running is set.
    if (m_running || !m_pages)
        return;
    Lock();
    m_pages->clear();
    m_pageCells.clear();
    m_locked = false;
    m_workspace->SetLocked(false);
    m_thumbnail->SetLocked(false);
    m_workspace->ClearPageList();
    m_thumbnail->ClearPageList();
    UpdateOutlineTree();
    SetPageNo(1);
    m_workspace->UpdateScrollRange();
    if (m_thumbnail->isVisible())
        m_thumbnail->UpdateScrollRange();
}

void TVXTPreview::ShowProgressMessage(const QString& text)
{
    // Centred horizontally and a third of the way down. Example: an 800 x 600 preview puts it at
    // 270, 175.
    m_messagePanel->setGeometry((width() - 260) / 2, (height() - 75) / 3, 260, 75);
    m_messageLabel->setText(text);
    m_messagePanel->show();
    m_messagePanel->raise();
    m_messagePanel->update();
}

void TVXTPreview::HideProgressMessage()
{
    m_messagePanel->hide();
    m_cancelButton->hide();
}

// ------------------------------------------------------------------ search

bool TVXTPreview::FindText(const QString& text, bool fromTop, bool caseSensitive)
{
    search().text = text;
    search().caseSensitive = caseSensitive;
    // Starting from the top begins at page 0, otherwise at the current page; lastIndex −1 starts
    // at that page's first text.
    m_lastFoundPage = fromTop ? 0 : std::max(0, m_pageNo - 1);
    search().lastIndex = -1;
    search().found = searchText();
    m_allowF3 = true;
    return search().found;
}

bool TVXTPreview::FindTextFound() const
{
    return search().found;
}

void TVXTPreview::FindTextClear()
{
    // Only the hit and its highlight are cleared; the text and case stay, so F3 later searches
    // again from page 0.
    search().found = false;
    search().lastIndex = -1;
    m_lastFoundPage = 0;
    m_workspace->HitPage = -1;
    m_workspace->HitRect = QRectF();
    repaintWorkspaces();
}

void TVXTPreview::FindNext()
{
    // Continues after the last hit, using the shared text.
    if (search().text.isEmpty() || m_running)
        return;
    search().found = searchText();
    m_allowF3 = true;
}

bool TVXTPreview::searchText()
{
    if (!m_pages || m_running || search().text.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = search().caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Resumes on m_lastFoundPage after lastIndex, and each following page starts from its first
    // text.
    for (int p = m_lastFoundPage; p < PageCount(); ++p) {
        const std::vector<report::DrawnText> texts = report::drawnTexts(*m_pages->page(p));
        for (int i = search().lastIndex + 1; i < static_cast<int>(texts.size()); ++i) {
            if (!texts[static_cast<size_t>(i)].text.contains(search().text, cs))
                continue;
            search().lastIndex = i;
            m_lastFoundPage = p;
            m_workspace->HitPage = p;
            m_workspace->HitRect = texts[static_cast<size_t>(i)].rect;
            // The hit comes into view with 20 pixels to spare.
            const QRect page = m_workspace->PageRect(p);
            const double zoom = m_workspace->Zoom();
            // Example: page top 1000, a text bottom of 200 and zoom 1.5 give 1300. With the view
            // at 500 and 600 high, 1300 lies past 1100, so the view moves to 1300 − 600 + 20 =
            // 720.
            const int bottom = page.top() + static_cast<int>(std::ceil(texts[static_cast<size_t>(i)].rect.bottom() * zoom));
            const int top = page.top() + static_cast<int>(std::floor(texts[static_cast<size_t>(i)].rect.top() * zoom));
            const int right = page.left() + static_cast<int>(std::ceil(texts[static_cast<size_t>(i)].rect.right() * zoom));
            const int viewHeight = m_workspace->viewport()->height();
            const int viewWidth = m_workspace->viewport()->width();
            if (bottom > m_workspace->VertPosition() + viewHeight || top < m_workspace->VertPosition())
                m_workspace->SetVertPosition(bottom - viewHeight + 20);
            // Horizontal scrolling only happens when the hit's right edge is past the view.
            if (right > m_workspace->HorzPosition() + viewWidth)
                m_workspace->SetHorzPosition(right - viewWidth + 20);
            repaintWorkspaces();
            return true;
        }
        search().lastIndex = -1;
    }
    // With nothing found, the highlight is hidden and m_lastFoundPage keeps the last hit's page,
    // so the next F3 starts that page over.
    m_workspace->HitPage = -1;
    repaintWorkspaces();
    showMessage(kNotFound);
    return false;
}

void TVXTPreview::FindDialog()
{
    if (m_running)
        return;
    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Szukaj tekstu"));
    auto* layout = new QVBoxLayout(&dialog);
    // Prefilled with the last text and case choice; "from top" starts ticked, and an empty text
    // searches nothing.
    auto* text = new QLineEdit(search().text, &dialog);
    auto* caseBox = new QCheckBox(QStringLiteral("Uwzględniaj wielkość liter"), &dialog);
    caseBox->setChecked(search().caseSensitive);
    auto* topBox = new QCheckBox(QStringLiteral("Szukaj od początku"), &dialog);
    topBox->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Szukaj"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(text);
    layout->addWidget(caseBox);
    layout->addWidget(topBox);
    layout->addWidget(buttons);
    if (Services::modal().run(dialog) != QDialog::Accepted || text->text().isEmpty())
        return;
    FindText(text->text(), topBox->isChecked(), caseBox->isChecked());
}

// ------------------------------------------------------------------ prepared-pages files

void TVXTPreview::SaveToFile(const QString& fileName)
{
    if (m_running || !m_pages)
        return;
    // Unlock hides the progress panel on both paths, before any message is shown.
    Lock();
    ShowProgressMessage(QStringLiteral("Zapisywanie pliku..."));
    try {
        report::savePreparedPages(*m_pages, fileName);
    } catch (const std::exception&) {
        Unlock();
        showMessage(QStringLiteral("Nie udało się zapisać pliku \"%1\".").arg(fileName));
        return;
    }
    Unlock();
}

void TVXTPreview::SaveToFile()
{
    if (m_running || !m_pages)
        return;
    QFileDialog dialog(this, QStringLiteral("Zapisz"), QString(), kPreparedFilter + QStringLiteral(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("fp3"));
    if (Services::modal().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString name = dialog.selectedFiles().constFirst();
    // The extension is added when the chosen name lacks it.
    if (!name.endsWith(QStringLiteral(".fp3"), Qt::CaseInsensitive))
        name += QStringLiteral(".fp3");
    SaveToFile(name);
}

void TVXTPreview::LoadFromFile(const QString& fileName)
{
    if (m_running || !m_pages)
        return;
    // The editor and the cell index go first, since loading replaces the page views they point to.
    HideEditor(m_editingCell ? m_editingCell : ActiveCell(), true);
    DisconnectReport();
    Lock();
    ShowProgressMessage(QStringLiteral("Wczytywanie pliku..."));
    bool ok = true;
    try {
        report::loadPreparedPages(*m_pages, fileName);
    } catch (const std::exception&) {
        ok = false;
    }
    // The index is rebuilt and page 1 is shown even when loading fails.
    buildPageCellIndex();
    Unlock();
    SetPageNo(1);
    UpdateOutlineTree();
    if (!ok)
        showMessage(QStringLiteral("Plik \"%1\" nie zawiera formularza, który można pokazać.").arg(fileName));
}

void TVXTPreview::LoadFromFile()
{
    if (m_running || !m_pages)
        return;
    QFileDialog dialog(this, QStringLiteral("Otwórz"), QString(), kPreparedFilter + QStringLiteral(";;"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (Services::modal().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    LoadFromFile(dialog.selectedFiles().constFirst());
}

// ------------------------------------------------------------------ messages and description

void TVXTPreview::AddMessage(TVevavuListMessageKind kind, const QString& title, const QString& content,
                             const QString& cellName, TVXTReport* report)
{
    // The cell name and report are wrapped in an object that the list item keeps alive;
    // MessageItemDblClick recovers it with DataAs.
    m_messages->AddMessage(kind, title, content, std::make_shared<TVXTMessageObject>(cellName, report));
}

void TVXTPreview::ClearMessages()
{
    m_messages->Clear();
}

int TVXTPreview::GetCountMessages(TVevavutListMessageKindSet kinds) const
{
    int count = 0;
    for (int i = 0; i < m_messages->Count(); ++i) {
        // GroupID holds the kind, and contains() rejects kinds outside the set's 32 bits.
        if (kinds.contains(m_messages->Item(i).GroupID))
            ++count;
    }
    return count;
}

void TVXTPreview::UpdateCellDescription(TVXTCustomCell* cell)
{
    m_description->clear();
    if (!cell)
        return;
    // Lines are joined with newlines, and a blank description leaves the pane empty.
    const QString text = cell->CellDescription.join(QLatin1Char('\n'));
    if (text.trimmed().isEmpty())
        return;
    // RTF is shown as its plain text; text that Qt judges to be rich is shown as HTML, and
    // anything else as plain text.
    if (text.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        report::RichView rich;
        rich.setRtf(text.toUtf8());
        m_description->setPlainText(rich.plainText());
    } else if (Qt::mightBeRichText(text)) {
        m_description->setHtml(text);
    } else {
        m_description->setPlainText(text);
    }
}

void TVXTPreview::MessageItemDblClick(int itemIndex)
{
    if (itemIndex < 0 || itemIndex >= m_messages->Count())
        return;
    // Items added without a TVXTMessageObject, or with another type, are ignored.
    const TVXTMessageObject* object = m_messages->Item(itemIndex).DataAs<TVXTMessageObject>();
    if (!object)
        return;
    const QString cellName = object->CellName();
    // The host is told first; then the form goes to the first visible cell of that name in page
    // order.
    if (OnMessageDblClick)
        OnMessageDblClick(this, object->Report(), cellName);
    if (cellName.isEmpty() || PageCount() == 0)
        return;
    for (int p = 0; p < PageCount(); ++p) {
        for (TVXTCustomCell* cell : pageCells(*m_pages->page(p), TVXTCellTypes::all(), false)) {
            if (!cell->visible || cell->name() != cellName)
                continue;
            // The cell is brought into view and described without being marked selected, and the
            // report is told of it.
            if (p + 1 != m_pageNo)
                SetPageNo(p + 1);
            bringIntoView(cell, p);
            UpdateCellDescription(cell);
            if (m_report)
                m_report->DoCellSelect(cell);
            return;
        }
    }
}

} // namespace davevo
