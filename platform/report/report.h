#pragma once

// The report engine: layouts of printed forms read from and written to
// layout XML, prepared into pages, drawn at any scale, printed and exported
// to PDF.
//
// How a form cell class plugs in
// ------------------------------
// 1. Derive from MemoView (report_objects.h). Override className() to
//    return the element name used in layouts ("TVXTCellString"); the name is
//    also the registry key.
// 2. Publish properties: override exchangeProperties(PropertyExchange& ex),
//    call the base first, then one line per property, for example
//        ex.integer("CellNumber", m_cellNumber);
//        ex.enumeration("CellType", m_cellType, {"etConst", "etEditable", "etCalculated"});
//        ex.font("ValueFont", m_valueFont);            // ValueFont.Charset ... .Style
//        ex.strings("CellDescription", m_description); // CellDescription.Text
//        ex.custom("CellValue", getter, setter);        // any text conversion
//    The same list serves reading, writing (a value equal to the one a fresh
//    object of the class has is not written) and copying onto prepared pages.
//    Set defaults in the constructor (a fresh object is the default).
//    Work that follows a property write (a decimal count derived from a
//    format) goes into propertiesApplied(). State that is not published but
//    must reach the page copies (a check state) is copied in an override of
//    assign() that calls the base.
// 3. Draw: override draw(DrawContext& c). bounds(c) gives the device
//    rectangle (x, y, dx, dy, frame width) rounded the engine's way;
//    MemoView::draw(c) paints background, frame and the memo text; c.painter,
//    c.scaleX/scaleY (device pixels per report unit, zoom included) and
//    c.printing() (printer or export rather than screen) are what a cell
//    needs; VXTInPreview and VXTCurrentPrintType (print_state.h) are set by
//    the engine around previews, prints and exports. Return true from
//    drawsPrintTypeItself() so the preparation leaves the cell's colours and
//    visibility to the cell.
// 4. Register before the first layout is read:
//        registerReportClass<TVXTCellString>();
//    from a registration function the program and the tests call (a static
//    object in a static library may be dropped by the linker).

#include "platform/report/layout_library.h"
#include "platform/report/layout_xml.h"
#include "platform/report/prepared_file.h"
#include "platform/report/print_state.h"
#include "platform/report/report_objects.h"
#include "platform/report/report_output.h"
#include "platform/report/report_registry.h"

#include <functional>
#include <memory>
#include <vector>

namespace davevo::report {

// An entry of the navigation tree of prepared pages.
struct OutlineItem {
    QString text;
    int page = 0; // 0-based index of the prepared page
    double top = 0; // report units below the page's top margin
    std::vector<OutlineItem> children;
    bool operator==(const OutlineItem&) const = default;
};

// Pages ready for drawing: copies of the layout's pages, bands and objects,
// the bands placed at their printed positions. Changing them never changes
// the layout and the layout's later changes do not reach them.
class PreparedReport {
public:
    std::vector<std::unique_ptr<ReportPage>> pages;
    std::vector<OutlineItem> outline;

    int pageCount() const { return static_cast<int>(pages.size()); }
    ReportPage* page(int index) const;
    void clear();
};

class Report : public ReportComponent {
public:
    Report();
    ~Report() override;
    QString className() const override { return QStringLiteral("TfrxReport"); }

    QString version;
    QStringList scriptText; // the layout's script: procedures that build the outline

    void exchangeProperties(PropertyExchange& exchange) override;
    bool acceptsChild(const ReportComponent& child) const override;
    // The root is written without a name unless it has one.
    bool alwaysWritten(const QString&) const override { return false; }

    // Layout documents. Loading replaces every page and object; on error
    // (ReportError) the report is left empty.
    void loadFromXml(const QByteArray& xml);
    void loadFromFile(const QString& path);
    QByteArray toXml() const;
    void saveToFile(const QString& path) const;
    void clear();

    // A copy of the layout (pages and objects, not the prepared pages).
    std::unique_ptr<Report> copy() const;

    std::vector<ReportPage*> pages() const;
    // Every view of the layout, page by page and band by band.
    std::vector<View*> allViews() const;
    View* findView(const QString& name) const;

    // Script procedures named by OnBeforePrint/OnAfterPrint of pages and
    // bands are run while preparing; this handler is told of each first.
    using EventHandler = std::function<void(const QString& procedure, ReportComponent& sender)>;
    void setEventHandler(EventHandler handler) { m_eventHandler = std::move(handler); }

    // Lays the bands of every page out into prepared pages. Objects other
    // than form cells lose their fill for economic prints and are hidden for
    // values-only prints.
    void prepare(TVXTPrintType printType = VXTCurrentPrintType);
    PreparedReport& prepared() { return *m_prepared; }
    const PreparedReport& prepared() const { return *m_prepared; }

private:
    friend class Preparation;
    EventHandler m_eventHandler;
    std::unique_ptr<PreparedReport> m_prepared;
};

} // namespace davevo::report
