#pragma once

// The scrolling page area of the on-screen form: where the prepared pages
// lie at the current zoom, what is visible, and what the mouse and the keys
// do on it. The same class serves the thumbnail strip (zoom 0.1).

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

namespace davevo {

namespace report {
class PreparedReport;
class View;
} // namespace report

class TVXTPreview;

struct TfrxPageItem {
    int Width = 0;
    int Height = 0;
    int OffsetX = 0;
    int OffsetY = 0;
};

// Pages laid out in rows, 10 pixels apart, each row centred.
class TfrxPageList {
public:
    void AddPage(int width, int height, double zoom);
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }
    const TfrxPageItem& Item(int index) const { return m_items.at(static_cast<size_t>(index)); }
    int MaxWidth() const { return m_maxWidth; }

    void CalcBounds(int clientWidth);
    // The page at a vertical offset (the last whose top is at most the
    // offset plus a fifth of its height); with offsetX not 0 the page whose
    // rectangle holds the point, when one near it does.
    int FindPage(int offsetY, int offsetX = 0) const;
    // A page's rectangle; an A4 page at 96 dpi for an index out of range.
    QRect GetPageBounds(int index, int clientWidth, double scale, bool rtl = false) const;
    QSize GetMaxBounds() const;

private:
    std::vector<TfrxPageItem> m_items;
    int m_maxWidth = 0;
};

enum TfrxZoomMode { zmDefault, zmWholePage, zmPageWidth, zmManyPages };

class TVXTPreviewWorkspace : public QAbstractScrollArea {
    Q_OBJECT
public:
    TVXTPreviewWorkspace(TVXTPreview* preview, QWidget* parent);
    ~TVXTPreviewWorkspace() override;

    TVXTPreview* Preview() const { return m_preview; }
    report::PreparedReport* PreviewPages() const { return m_pages; }
    void SetPreviewPages(report::PreparedReport* pages) { m_pages = pages; }

    QColor ActiveFrameColor = QColor(0x20, 0x40, 0x80); // 0x804020 in the layouts' order
    QColor BackColor = QColor(0x80, 0x80, 0x80);
    QColor FrameColor = QColor(0, 0, 0);

    bool IsThumbnail() const { return m_isThumbnail; }
    void SetIsThumbnail(bool value) { m_isThumbnail = value; }
    bool Locked() const { return m_locked; }
    void SetLocked(bool value) { m_locked = value; }
    int PageNo() const { return m_pageNo; }
    void SetPageNo(int value) { m_pageNo = value; }
    double Zoom() const { return m_zoom; }
    void SetZoom(double value) { m_zoom = value; }
    bool DisableUpdate() const { return m_disableUpdate; }

    TfrxPageList& PageList() { return m_pageList; }
    const TfrxPageList& PageList() const { return m_pageList; }
    void AddPage(int width, int height) { m_pageList.AddPage(width, height, m_zoom); }
    void ClearPageList() { m_pageList.Clear(); }
    void CalcPageBounds(int clientWidth) { m_pageList.CalcBounds(clientWidth); }
    // The rectangle of a page (0-based) in scroll coordinates.
    QRect PageRect(int index) const;

    // Scroll positions in pixels.
    int HorzPosition() const;
    int VertPosition() const;
    void SetHorzPosition(int value);
    void SetVertPosition(int value);
    void UpdateScrollRange();
    // The view's top at page position `top` (report units below the top
    // margin) of page `pageN` (1-based), and its inverse for the current page.
    void SetPosition(int pageN, int top);
    int GetTopPosition() const;
    // The current page's top 10 pixels below the top of the view.
    void ScrollToPage();

    // Paints the pages (border-only: the current page's frame only).
    void PaintPages(QPainter& painter, bool borderOnly);

    // The search hit to invert: page (0-based, -1 none) and rectangle in
    // pixels at zoom 1 from the paper's corner.
    int HitPage = -1;
    QRectF HitRect;

    // The page (0-based) and the point on it (report units from the paper's
    // corner) under a viewport position; -1 without a page there.
    int PageAt(const QPoint& viewportPos, QPointF* onPage = nullptr) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    friend class TVXTPreview;
    TVXTPreview* m_preview;
    report::PreparedReport* m_pages = nullptr;
    TfrxPageList m_pageList;
    bool m_isThumbnail = false;
    bool m_locked = false;
    bool m_disableUpdate = false;
    bool m_down = false;
    bool m_downMoved = false;
    QPoint m_lastPoint;
    qint64 m_timeOffset = 0;
    int m_pageNo = 1;
    double m_zoom = 1;
    int m_lastScrollX = 0;
    int m_lastScrollY = 0;
};

} // namespace davevo
