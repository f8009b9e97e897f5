/*
 * Lays the prepared pages out at the current zoom, maps scroll positions and mouse points to
 * pages, paints the visible pages, and passes mouse, wheel and key input on to the owning preview.
 * Pages are measured in a fixed order: AddPage for each page, then CalcBounds, then
 * UpdateScrollRange, because PageRect, FindPage and the scroll range all read the offsets that
 * CalcBounds writes. The workspace shares m_pages, m_pageNo and m_zoom with its TVXTPreview, which
 * sets them through the friend access and setters. The thumbnail strip is the same class with
 * m_isThumbnail set; it skips the editing, click and key forwarding.
 */
#include "forms/vxt_workspace.h"

#include "forms/vxt_preview.h"
#include "platform/report/report.h"
#include "platform/report/report_output.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace davevo {

// ------------------------------------------------------------------ page list

void TfrxPageList::AddPage(int width, int height, double zoom)
{
    TfrxPageItem item;
    // Sizes are rounded once, at the zoom current when the page is added, so a zoom change needs
    // the list rebuilt; for example, 794 at zoom 0.1 gives 79.4, stored as 79.
    item.Width = static_cast<int>(std::lround(width * zoom));
    item.Height = static_cast<int>(std::lround(height * zoom));
    m_items.push_back(item);
}

void TfrxPageList::Clear()
{
    m_items.clear();
    m_maxWidth = 0;
}

void TfrxPageList::CalcBounds(int clientWidth)
{
    m_maxWidth = 0;
    int rowTop = 10;
    size_t i = 0;
    while (i < m_items.size()) {
        const size_t rowStart = i;
        int running = 0;
        int rowHeight = 0;
        // The first page of a row is always placed, even when wider than the client, so every pass
        // places at least one page and the loop ends. `running` carries a trailing 10-pixel gap
        // after each page.
        while (i < m_items.size() && (i == rowStart || running + m_items[i].Width <= clientWidth)) {
            m_items[i].OffsetX = running;
            m_items[i].OffsetY = rowTop;
            running += m_items[i].Width + 10;
            rowHeight = std::max(rowHeight, m_items[i].Height);
            ++i;
        }
        m_maxWidth = std::max(m_maxWidth, running);
        // Rows narrower than the client area are centred; wider ones start
        // 10 pixels from the left.
        const int c = (clientWidth - running + 10) / 2;
        const int shift = c < 0 ? 10 : c + 10;
        for (size_t k = rowStart; k < i; ++k)
            m_items[k].OffsetX += shift;
        // Rows only go down, so OffsetY never decreases along the list, which the binary search in
        // FindPage relies on.
        rowTop += rowHeight + 10;
    }
}

int TfrxPageList::FindPage(int offsetY, int offsetX) const
{
    if (m_items.empty())
        return 0;
    int lo = 0;
    int hi = Count() - 1;
    int result = 0;
    // The binary search finds the last page whose top is at most offsetY plus b. For a page 1123
    // high, b is 225, so at offsetY 900 a page whose top is 1123 already counts as reached.
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const TfrxPageItem& item = m_items[static_cast<size_t>(mid)];
        const int b = offsetX == 0 ? static_cast<int>(std::lround(item.Height / 5.0)) : 0;
        if (item.OffsetY <= offsetY + b) {
            result = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The point search covers 20 pages on each side of the row result and uses the left-to-right
    // offsets. When no rectangle holds the point, the row result is returned.
    if (offsetX != 0) {
        for (int k = std::max(0, result - 20); k <= std::min(Count() - 1, result + 20); ++k) {
            const TfrxPageItem& item = m_items[static_cast<size_t>(k)];
            if (QRect(item.OffsetX, item.OffsetY, item.Width, item.Height).contains(offsetX, offsetY))
                return k;
        }
    }
    return result;
}

QRect TfrxPageList::GetPageBounds(int index, int clientWidth, double scale, bool rtl) const
{
    if (index >= 0 && index < Count()) {
        const TfrxPageItem& item = m_items[static_cast<size_t>(index)];
        const int left = rtl ? clientWidth - item.Width - item.OffsetX : item.OffsetX;
        return QRect(left, item.OffsetY, item.Width, item.Height);
    }
    // Out of range, an unzoomed 794 × 1123 page is scaled. It is centred when it fits and
    // otherwise starts 10 pixels in.
    const int width = static_cast<int>(794 * scale);
    const int height = static_cast<int>(1123 * scale);
    const int left = clientWidth >= width ? (clientWidth - width) / 2 : 10;
    return QRect(left, static_cast<int>(10 * scale), width, height);
}

QSize TfrxPageList::GetMaxBounds() const
{
    if (m_items.empty())
        return QSize(0, 0);
    const TfrxPageItem& last = m_items.back();
    // The width includes the trailing 10-pixel gap of the widest row, and the height is the bottom
    // of the last page.
    return QSize(m_maxWidth, last.OffsetY + last.Height);
}

// ------------------------------------------------------------------ workspace

TVXTPreviewWorkspace::TVXTPreviewWorkspace(TVXTPreview* preview, QWidget* parent)
    : QAbstractScrollArea(parent), m_preview(preview)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
    // These page steps hold only until UpdateScrollRange sets them to the viewport size.
    horizontalScrollBar()->setPageStep(300);
    verticalScrollBar()->setPageStep(300);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TVXTPreviewWorkspace::~TVXTPreviewWorkspace() = default;

QRect TVXTPreviewWorkspace::PageRect(int index) const
{
    return m_pageList.GetPageBounds(index, viewport()->width(), m_zoom, layoutDirection() == Qt::RightToLeft);
}

int TVXTPreviewWorkspace::HorzPosition() const
{
    return horizontalScrollBar()->value();
}

int TVXTPreviewWorkspace::VertPosition() const
{
    return verticalScrollBar()->value();
}

void TVXTPreviewWorkspace::SetHorzPosition(int value)
{
    horizontalScrollBar()->setValue(value);
}

void TVXTPreviewWorkspace::SetVertPosition(int value)
{
    verticalScrollBar()->setValue(value);
}

void TVXTPreviewWorkspace::UpdateScrollRange()
{
    const QSize bounds = m_pageList.GetMaxBounds();
    // An empty list keeps both ranges at 0; otherwise a 10-pixel margin is added on the right and
    // at the bottom.
    const int width = bounds.width() == 0 ? 0 : bounds.width() + 10;
    const int height = bounds.height() == 0 ? 0 : bounds.height() + 10;
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
}

void TVXTPreviewWorkspace::SetPosition(int pageN, int top)
{
    if (!m_pages || pageN < 1 || pageN > m_pages->pageCount())
        return;
    const report::ReportPage* page = m_pages->page(pageN - 1);
    const QRect rect = PageRect(pageN - 1);
    // With top 0 the view lands on the paper's edge, not below the top margin. Otherwise the
    // margin is converted to report units, the offset is added and the sum is scaled by the zoom.
    // The final -10 leaves the page's gap visible above it.
    const int part = top == 0 ? 0 : static_cast<int>(std::lround((page->topMargin * report::kUnitsPerMm + top) * m_zoom));
    SetVertPosition(rect.top() + part - 10);
}

int TVXTPreviewWorkspace::GetTopPosition() const
{
    if (!m_pages || m_pageNo < 1 || m_pageNo > m_pages->pageCount())
        return 0;
    const report::ReportPage* page = m_pages->page(m_pageNo - 1);
    const QRect rect = PageRect(m_pageNo - 1);
    // This inverts SetPosition for any top other than 0. After SetPosition(n, 0) it returns minus
    // the margin in report units.
    return static_cast<int>(
        std::lround((VertPosition() - rect.top() + 10) / m_zoom - page->topMargin * report::kUnitsPerMm));
}

void TVXTPreviewWorkspace::ScrollToPage()
{
    // m_disableUpdate is raised while a click in this workspace makes its page current, so the
    // workspace does not jump under the mouse.
    if (m_disableUpdate || m_pageNo < 1 || m_pageNo > m_pageList.Count())
        return;
    SetVertPosition(PageRect(m_pageNo - 1).top() - 10);
}

int TVXTPreviewWorkspace::PageAt(const QPoint& viewportPos, QPointF* onPage) const
{
    if (!m_pages || m_pageList.Count() == 0)
        return -1;
    const QPoint p(viewportPos.x() + HorzPosition(), viewportPos.y() + VertPosition());
    // max(1, x) keeps offsetX from being 0, so the point search always runs. The result is a page
    // index whenever pages exist, even when the point lies in a gap.
    const int index = m_pageList.FindPage(p.y(), std::max(1, p.x()));
    const QRect rect = PageRect(index);
    if (onPage)
        *onPage = QPointF((p.x() - rect.left()) / m_zoom, (p.y() - rect.top()) / m_zoom);
    return index;
}

void TVXTPreviewWorkspace::PaintPages(QPainter& painter, bool borderOnly)
{
    const QRect client = viewport()->rect();
    if (m_locked || !m_pages || m_pageList.Count() == 0) {
        painter.fillRect(client, BackColor);
        return;
    }
    const QPoint scroll(HorzPosition(), VertPosition());
    // Only 40 pages on each side of the page at the view's top are painted; pages further away are
    // not visited.
    const int top = m_pageList.FindPage(scroll.y());
    const int first = std::max(0, top - 40);
    const int last = std::min(m_pageList.Count() - 1, top + 40);
    // In border-only mode the background is not cleared, so just the current page's frame is
    // redrawn over what is already there.
    if (!borderOnly)
        painter.fillRect(client, BackColor);

    if (m_pageNo >= 1 && m_pageNo <= m_pageList.Count()) {
        const QRect r = PageRect(m_pageNo - 1).translated(-scroll);
        painter.save();
        painter.setPen(QPen(ActiveFrameColor, 2));
        QPolygon frame;
        // The 2-pixel frame sits just outside the page. Its last point is one pixel above the
        // first, which closes the corner.
        frame << QPoint(r.left() - 1, r.top() - 1) << QPoint(r.right() + 2, r.top() - 1)
              << QPoint(r.right() + 2, r.bottom() + 2) << QPoint(r.left() - 1, r.bottom() + 2)
              << QPoint(r.left() - 1, r.top() - 2);
        painter.drawPolyline(frame);
        painter.restore();
    }
    if (borderOnly)
        return;

    for (int i = first; i <= last; ++i) {
        const QRect r = PageRect(i).translated(-scroll);
        if (!r.intersects(client))
            continue;
        const report::ReportPage* page = m_pages->page(i);
        if (!page)
            continue;
        painter.save();
        painter.fillRect(r, Qt::white);
        painter.setPen(QPen(FrameColor, 1));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setClipRect(r);
        try {
            report::PageDrawOptions options;
            options.scale = m_zoom;
            options.origin = r.topLeft();
            options.target = report::DrawTarget::Screen;
            report::drawPage(painter, *page, options);
        } catch (...) {
            // A page that cannot be drawn keeps its frame; the rest of the
            // form stays usable.
        }
        painter.restore();
        // Thumbnails get their 1-based number in a small box in the page's top left corner.
        if (m_isThumbnail) {
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(11);
            painter.setFont(f);
            const QString number = QStringLiteral(" %1 ").arg(i + 1);
            const QRect box(r.topLeft() + QPoint(1, 1), QFontMetrics(f).size(0, number));
            painter.fillRect(box, BackColor);
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, number);
        }
        if (HitPage == i && !HitRect.isEmpty()) {
            // The hit rectangle is scaled, with floor for its origin and ceil for its size, then
            // widened by 1 pixel on every side so that it covers the text fully.
            const QRect hit(static_cast<int>(std::floor(HitRect.left() * m_zoom)) + r.left() - 1,
                            static_cast<int>(std::floor(HitRect.top() * m_zoom)) + r.top() - 1,
                            static_cast<int>(std::ceil(HitRect.width() * m_zoom)) + 2,
                            static_cast<int>(std::ceil(HitRect.height() * m_zoom)) + 2);
            painter.save();
            // XOR with white inverts the pixels under the hit rather than covering them, so the
            // page content stays readable.
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.fillRect(hit, Qt::white);
            painter.restore();
        }
    }
}

void TVXTPreviewWorkspace::paintEvent(QPaintEvent*)
{
    if (isHidden())
        return;
    QPainter painter(viewport());
    PaintPages(painter, false);
}

void TVXTPreviewWorkspace::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void TVXTPreviewWorkspace::scrollContentsBy(int, int dy)
{
    // A scroll ends editing: the value typed so far is stored first.
    if (!m_isThumbnail && m_preview)
        m_preview->CloseEditorForScroll();
    // The whole viewport is repainted on every scroll, because page positions are taken from the
    // scroll bars each time. The preview itself is repainted only for vertical moves.
    viewport()->update();
    if (dy != 0 && !m_isThumbnail && m_preview)
        m_preview->update();
}

void TVXTPreviewWorkspace::mousePressEvent(QMouseEvent* event)
{
    // The callback fires before the checks, so it also sees presses on a locked or empty
    // workspace.
    if (m_preview && !m_isThumbnail && m_preview->OnMouseDown)
        m_preview->OnMouseDown(this, event);
    if (!m_pages || m_pageList.Count() == 0 || m_locked)
        return;
    setFocus();
    if (event->button() == Qt::LeftButton) {
        m_down = true;
        m_lastPoint = event->position().toPoint();
    }
}

void TVXTPreviewWorkspace::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pages || m_pageList.Count() == 0 || m_locked || m_isThumbnail)
        return;
    if (m_down) {
        const QPoint pos = event->position().toPoint();
        // The view moves against the mouse, so the page follows the pointer while dragging.
        const QPoint delta = m_lastPoint - pos;
        if (delta.isNull())
            return;
        SetHorzPosition(HorzPosition() + delta.x());
        SetVertPosition(VertPosition() + delta.y());
        m_lastPoint = pos;
        // m_downMoved marks the press as a drag, so the release does not count as a click on an
        // object.
        m_downMoved = true;
    }
}

void TVXTPreviewWorkspace::mouseReleaseEvent(QMouseEvent* event)
{
    // OnClick fires on every release, before any check, and also after a drag.
    if (m_preview && !m_isThumbnail && m_preview->OnClick)
        m_preview->OnClick(m_preview);
    if (!m_pages || m_pageList.Count() == 0 || m_locked || !m_preview) {
        m_down = m_downMoved = false;
        return;
    }
    m_down = false;
    QPointF onPage;
    const int page = PageAt(event->position().toPoint(), &onPage);
    if (page >= 0) {
        // The clicked page becomes current without this workspace jumping;
        // a thumbnail click therefore moves the main workspace to the page.
        m_disableUpdate = true;
        m_preview->SetPageNo(page + 1);
        m_disableUpdate = false;
        // Object clicks come only from the main workspace, not on the right button and not after a
        // drag.
        if (!m_isThumbnail && event->button() != Qt::RightButton && !m_downMoved) {
            if (report::View* object = report::objectAt(*m_pages->page(page), onPage))
                m_preview->ReportClickObject(object);
        }
    }
    m_downMoved = false;
}

void TVXTPreviewWorkspace::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_preview && !m_isThumbnail && m_preview->OnDblClick)
        m_preview->OnDblClick(m_preview);
    event->accept();
}

void TVXTPreviewWorkspace::wheelEvent(QWheelEvent* event)
{
    if (!m_preview)
        return;
    const QPoint delta = event->angleDelta();
    // A wheel event counts as horizontal only when it has no vertical part. The Control state
    // travels with it.
    const bool horz = delta.y() == 0 && delta.x() != 0;
    m_preview->MouseWheelScroll(horz ? delta.x() : delta.y(), horz, event->modifiers() & Qt::ControlModifier);
    event->accept();
}

void TVXTPreviewWorkspace::keyPressEvent(QKeyEvent* event)
{
    // The main workspace gives all keys to the preview for cell navigation. The thumbnail strip
    // keeps the scroll area's default key handling.
    if (m_preview && !m_isThumbnail)
        m_preview->KeyDown(event);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

bool TVXTPreviewWorkspace::focusNextPrevChild(bool)
{
    // Tab moves between the cells of the form, not between windows.
    return false;
}

bool TVXTPreviewWorkspace::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override for Tab and Backtab makes them arrive as key presses, so
        // keyPressEvent can pass them to the preview.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

} // namespace davevo
