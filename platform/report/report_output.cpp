/*
 * Draws report pages with a QPainter onto a widget, an image, a printer or a PDF file. drawPage
 * turns report units into device pixels through one scale and an origin placed at the page's
 * margin corner, while objectAt does the reverse hit test in report units. PrinterSink and PdfSink
 * begin their painter on the first beginPage and open a new page on each later call. printPages
 * feeds the prepared pages through a sink at a scale of its dots per inch over 96, and printReport
 * and exportPdf prepare the report first, finish the sink, and throw ReportError on failure.
 */
#include "platform/report/report_output.h"

#include "platform/report/report.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace davevo::report {

void drawPage(QPainter& painter, const ReportPage& page, const PageDrawOptions& options)
{
    // The outer save and restore keep the render hints from leaking to the caller; the one around
    // each view keeps a view's pen, brush or clip from reaching the next view.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (options.paintBackground) {
        painter.fillRect(QRectF(options.origin, QSizeF(page.widthUnits() * options.scale,
                                                       page.heightUnits() * options.scale)),
                         Qt::white);
    }
    DrawContext context;
    context.painter = &painter;
    context.scaleX = options.scale;
    context.scaleY = options.scale;
    // The margins are in millimetres, so they pass through kUnitsPerMm and then the scale: a 10 mm
    // margin at scale 2 moves the offset by 10 × kUnitsPerMm × 2 device pixels.
    context.offsetX = options.origin.x() + page.leftMargin * kUnitsPerMm * options.scale;
    context.offsetY = options.origin.y() + page.topMargin * kUnitsPerMm * options.scale;
    context.target = options.target;
    for (Band* band : page.bands()) {
        if (!band->visible)
            continue;
        for (View* view : band->views()) {
            // Hidden views are skipped on every target; non-printable views only on printer and
            // export.
            if (!view->visible || (options.target != DrawTarget::Screen && !view->printable))
                continue;
            painter.save();
            view->draw(context);
            painter.restore();
        }
    }
    painter.restore();
}

View* objectAt(const ReportPage& page, QPointF point)
{
    // The point is in report units from the paper corner; removing the margins matches the
    // margin-relative absoluteLeft and absoluteTop.
    const double x = point.x() - page.leftMargin * kUnitsPerMm;
    const double y = point.y() - page.topMargin * kUnitsPerMm;
    const std::vector<Band*> bands = page.bands();
    // Walking bands and views backwards finds the view drawn last, the one on top; right and
    // bottom edges are exclusive.
    for (auto b = bands.rbegin(); b != bands.rend(); ++b) {
        if (!(*b)->visible)
            continue;
        const std::vector<View*> views = (*b)->views();
        for (auto v = views.rbegin(); v != views.rend(); ++v) {
            View* view = *v;
            const double left = view->absoluteLeft();
            const double top = view->absoluteTop();
            if (view->visible && x >= left && x < left + view->width && y >= top && y < top + view->height)
                return view;
        }
    }
    return nullptr;
}

QImage renderPage(const ReportPage& page, double scale, DrawTarget target)
{
    // Rounding up keeps a partial pixel at the right and bottom edges inside the image.
    const QSize size(static_cast<int>(std::ceil(page.widthUnits() * scale)),
                     static_cast<int>(std::ceil(page.heightUnits() * scale)));
    QImage image(size, QImage::Format_RGB32);
    // 96 × scale dots per inch divided by 0.0254 metres per inch; scale 1 gives about 3780 dots
    // per metre.
    image.setDotsPerMeterX(static_cast<int>(std::lround(96 * scale / 0.0254)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    image.fill(Qt::white);
    QPainter painter(&image);
    PageDrawOptions options;
    options.scale = scale;
    options.target = target;
    drawPage(painter, page, options);
    return image;
}

QPageLayout pageLayout(const ReportPage& page)
{
    const double w = page.paperWidth;
    const double h = page.paperHeight;
    // The short side is always the width and the orientation comes from w > h, so 297 × 210
    // becomes a landscape page of 210 × 297 size. The margins are zero because drawPage applies
    // the report's own margins.
    const QPageSize size(QSizeF(std::min(w, h), std::max(w, h)), QPageSize::Millimeter);
    return QPageLayout(size, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// ---------------------------------------------------------------- printer

PrinterSink::PrinterSink(QPrinter& printer) : m_printer(printer)
{
    // Full-page mode puts the painter origin at the paper corner, matching the zero-margin layout.
    m_printer.setFullPage(true);
}

PrinterSink::~PrinterSink()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

QPainter& PrinterSink::beginPage(const ReportPage& page)
{
    // The layout is set before begin or newPage so every page can have its own size and
    // orientation.
    m_printer.setPageLayout(pageLayout(page));
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer))
            throw ReportError(QStringLiteral("The printer \"%1\" cannot print.").arg(m_printer.printerName()));
    } else if (!m_printer.newPage()) {
        throw ReportError(QStringLiteral("The printer \"%1\" refused a new page.").arg(m_printer.printerName()));
    }
    return *m_painter;
}

bool PrinterSink::finish()
{
    // A sink that never began a page counts as finished.
    if (!m_painter)
        return true;
    return m_painter->end();
}

double PrinterSink::dotsPerInch() const
{
    return m_printer.resolution();
}

// ---------------------------------------------------------------- PDF

PdfSink::PdfSink(const QString& path, const QString& title)
    : m_writer(std::make_unique<QPdfWriter>(path)), m_path(path)
{
    // At 600 dpi printPages draws at scale 600 / 96 = 6.25.
    m_writer->setResolution(600);
    m_writer->setCreator(QStringLiteral("davevo"));
    if (!title.isEmpty())
        m_writer->setTitle(title);
}

PdfSink::~PdfSink()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

QPainter& PdfSink::beginPage(const ReportPage& page)
{
    m_writer->setPageLayout(pageLayout(page));
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get()))
            throw ReportError(QStringLiteral("Cannot write the PDF file \"%1\".").arg(m_path));
    } else if (!m_writer->newPage()) {
        throw ReportError(QStringLiteral("Cannot write the PDF file \"%1\".").arg(m_path));
    }
    return *m_painter;
}

bool PdfSink::finish()
{
    if (!m_painter)
        return true;
    return m_painter->end();
}

double PdfSink::dotsPerInch() const
{
    return m_writer->resolution();
}

// ---------------------------------------------------------------- printing

int printPages(const PreparedReport& pages, PageSink& sink, PageRange range)
{
    const int count = pages.pageCount();
    const int from = std::max(1, range.from);
    // A range end of 0 or less means the last page; an end past the count is cut to it, and from >
    // to prints nothing.
    const int to = range.to <= 0 ? count : std::min(range.to, count);
    int printed = 0;
    for (int number = from; number <= to; ++number) {
        const ReportPage& page = *pages.page(number - 1);
        QPainter& painter = sink.beginPage(page);
        PageDrawOptions options;
        // Report units are drawn at 96 per inch, so a 300 dpi printer gives scale 3.125.
        options.scale = sink.dotsPerInch() / 96.0;
        options.target = sink.target();
        drawPage(painter, page, options);
        sink.endPage();
        ++printed;
    }
    return printed;
}

int printReport(Report& report, PageSink& sink, TVXTPrintType printType, PageRange range)
{
    const DrawingStateScope state(VXTInPreview, printType);
    report.prepare(printType);
    const int printed = printPages(report.prepared(), sink, range);
    if (!sink.finish())
        throw ReportError(QStringLiteral("Printing failed."));
    return printed;
}

void exportPdf(Report& report, const QString& path, TVXTPrintType printType)
{
    const DrawingStateScope state(true, printType);
    report.prepare(printType);
    PdfSink sink(path);
    printPages(report.prepared(), sink, {});
    if (report.prepared().pageCount() == 0) {
        // An empty report still gives a readable file of one blank page.
        ReportPage blank;
        sink.beginPage(blank);
    }
    // The file check also catches a writer that reported success without leaving a file at the
    // path.
    if (!sink.finish() || !QFileInfo(path).isFile())
        throw ReportError(QStringLiteral("Cannot write the PDF file \"%1\".").arg(path));
}

} // namespace davevo::report
