#pragma once

// Output of prepared pages: drawing at any scale, printing a page range
// through a page sink (a printer, a PDF file, or a test's recorder) and the
// PDF export.

#include "platform/report/print_state.h"
#include "platform/report/report_objects.h"

#include <QImage>
#include <QPageLayout>
#include <QPointF>

#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QPdfWriter;

namespace davevo::report {

class PreparedReport;
class Report;

struct PageDrawOptions {
    double scale = 1; // device pixels per report unit (zoom × device dpi / 96)
    QPointF origin; // device position of the paper's top-left corner
    DrawTarget target = DrawTarget::Screen;
    bool paintBackground = false; // fill the paper white first
};

// Draws every visible object of a prepared page (on paper and in exports
// only the printable ones).
void drawPage(QPainter& painter, const ReportPage& page, const PageDrawOptions& options);

// The visible object under a point of the page (report units from the
// paper's top-left corner), the one drawn last when objects overlap.
View* objectAt(const ReportPage& page, QPointF point);

// Every text the page's objects draw, in drawing order, with its place in
// report units from the paper's top-left corner (what a search of the
// page's texts looks through).
struct DrawnText {
    QString text;
    QRectF rect;
};
std::vector<DrawnText> drawnTexts(const ReportPage& page, DrawTarget target = DrawTarget::Screen);

// The page as an image at `scale` (1 = 96 dpi), white paper.
QImage renderPage(const ReportPage& page, double scale, DrawTarget target = DrawTarget::Screen);

// The paper of a page: its size in millimetres, landscape when wider than
// high, no margins (the objects carry the page margins themselves).
QPageLayout pageLayout(const ReportPage& page);

// Where printed pages go. The engine asks for a painter per page and
// draws; a sink may change the paper between pages.
class PageSink {
public:
    virtual ~PageSink() = default;
    // Starts the page (the document with the first one); the painter draws
    // in device pixels with the paper's corner at (0, 0).
    virtual QPainter& beginPage(const ReportPage& page) = 0;
    virtual void endPage() {}
    // Ends the document; false when the device reports a failure.
    virtual bool finish() = 0;
    virtual double dotsPerInch() const = 0;
    virtual DrawTarget target() const { return DrawTarget::Printer; }
};

class PrinterSink : public PageSink {
public:
    explicit PrinterSink(QPrinter& printer);
    ~PrinterSink() override;
    QPainter& beginPage(const ReportPage& page) override;
    bool finish() override;
    double dotsPerInch() const override;

private:
    QPrinter& m_printer;
    std::unique_ptr<QPainter> m_painter;
};

class PdfSink : public PageSink {
public:
    explicit PdfSink(const QString& path, const QString& title = {});
    ~PdfSink() override;
    QPainter& beginPage(const ReportPage& page) override;
    bool finish() override;
    double dotsPerInch() const override;
    DrawTarget target() const override { return DrawTarget::Export; }

private:
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    QString m_path;
};

// 1-based, inclusive; `to` 0 means the last page. Out-of-range bounds are
// clamped.
struct PageRange {
    int from = 1;
    int to = 0;
};

// Draws the pages of the range into the sink; returns the number printed.
int printPages(const PreparedReport& pages, PageSink& sink, PageRange range = {});

// Prepares and prints the report with the print type in force while its
// cells draw; the drawing values are put back on every exit.
int printReport(Report& report, PageSink& sink, TVXTPrintType printType, PageRange range = {});

// Prepares the report and writes all pages to a PDF file (fonts embedded),
// with VXTInPreview set as during a preview. Throws ReportError when the
// file cannot be written.
void exportPdf(Report& report, const QString& path, TVXTPrintType printType = ptNormal);

} // namespace davevo::report
