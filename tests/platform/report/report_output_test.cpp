/*
 * Checks how prepared report pages become output. The tests cover rendered pixels at two zooms,
 * pages sent to a sink under each print type and page range, hit testing and text listing,
 * independent report copies, the global drawing values, PDF export inspected with poppler's tools,
 * printing through a QPrinter, and saving and loading prepared pages. RecordingSink stands in for
 * a printer by painting each page into an image. ProbeView records the global preview flag and
 * print type at the moment it is drawn. The fixture loads the sample layout after registering the
 * test classes, and teardown resets the drawing globals so one test cannot leak them into the
 * next.
 */
#include "platform/report/report.h"
#include "tests/platform/report/test_cell.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace davevo;
using namespace davevo::report;
using davevo::report::test::TestCell;

namespace {

// Records every printed page as an image at 96 dpi.
class RecordingSink : public PageSink {
public:
    struct Page {
        QPageLayout layout;
        QImage image;
    };
    QPainter& beginPage(const ReportPage& page) override
    {
        // Ending any open page first lets callers skip endPage, and it means the painter is never
        // attached while push_back may move the stored images.
        endPage();
        Page p;
        p.layout = pageLayout(page);
        // The image is sized in report units rounded up, one pixel per unit.
        p.image = QImage(static_cast<int>(std::ceil(page.widthUnits())), static_cast<int>(std::ceil(page.heightUnits())),
                         QImage::Format_RGB32);
        p.image.fill(Qt::white);
        pages.push_back(p);
        // The painter is attached to pages.back(), the stored image, not to the local copy p.
        painter.begin(&pages.back().image);
        return painter;
    }
    void endPage() override
    {
        if (painter.isActive())
            painter.end();
    }
    bool finish() override
    {
        endPage();
        return true;
    }
    double dotsPerInch() const override { return 96; }

    std::vector<Page> pages;
    QPainter painter;
};

// A view that notes the drawing values it sees, and fails when asked.
class ProbeView : public View {
public:
    QString className() const override { return QStringLiteral("TVXTProbeView"); }
    bool drawsPrintTypeItself() const override { return true; }
    void draw(DrawContext&) override
    {
        // Records the global preview flag and print type as they stand at draw time, so a test can
        // see what the engine set for that run.
        seen.push_back({VXTInPreview, VXTCurrentPrintType});
        if (fail)
            throw ReportError(QStringLiteral("drawing failed"));
    }
    // Static because the drawn instance is the copy placed on a prepared page, not the one a test
    // creates; SetUp clears both members.
    static inline std::vector<std::pair<bool, TVXTPrintType>> seen;
    static inline bool fail = false;
};

// Positions travel as texts of 15 digits.
void expectSameOutline(const std::vector<OutlineItem>& a, const std::vector<OutlineItem>& b)
{
    // ASSERT here only leaves this helper, so the calling test carries on after a size mismatch.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].page, b[i].page);
        EXPECT_NEAR(a[i].top, b[i].top, 1e-9);
        // Recurses so every level of the tree is compared the same way.
        expectSameOutline(a[i].children, b[i].children);
    }
}

QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

class Output : public ::testing::Test {
protected:
    void SetUp() override
    {
        davevo::report::test::registerTestClasses();
        registerReportClass<ProbeView>();
        // The probe's static state outlives each test, so it is reset before the layout is loaded.
        ProbeView::seen.clear();
        ProbeView::fail = false;
        report.loadFromXml(davevo::report::test::readTestData(QStringLiteral("sample_layout.xml")));
    }
    void TearDown() override
    {
        // Restoring the globals here keeps a failed check in one test from changing what the next
        // one sees.
        VXTInPreview = false;
        VXTCurrentPrintType = ptNormal;
    }

    // Runs a poppler tool; a tool that is not installed fails the test.
    QString run(const QString& tool, const QStringList& arguments)
    {
        const QString path = davevo::test::requiredTool(tool);
        if (path.isEmpty())
            return {};
        QProcess process;
        process.start(path, arguments);
        // Waits up to 30 seconds and returns only standard output, where pdfinfo, pdffonts and
        // pdftotext with "-" write their results.
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    Report report;
};

} // namespace

TEST_F(Output, a_rendered_page_shows_fills_frames_shapes_lines_and_the_picture)
{
    report.prepare(ptNormal);
    // At zoom 1 the A4 portrait page renders at 794 × 1123 pixels; a copy is saved to the temp
    // folder for inspection.
    const QImage image = renderPage(*report.prepared().page(0), 1.0);
    ASSERT_EQ(image.size(), QSize(794, 1123));
    image.save(QDir::temp().filePath(QStringLiteral("report_engine_page1.png")));

    // The title memo: x 38..756, y 38..76, grey fill, black frame on all sides.
    EXPECT_EQ(pixel(image, 45, 42), QColor(240, 240, 240));
    EXPECT_EQ(pixel(image, 38, 60), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 756, 60), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 400, 38), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 400, 76), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 30, 60), QColor(Qt::white)) << "left of the margin";
    // Section A memo below the header band: a 2-pixel frame around a silver fill.
    EXPECT_EQ(pixel(image, 405, 95), QColor(192, 192, 192));
    EXPECT_EQ(pixel(image, 37, 95), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 38, 95), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 39, 95), QColor(192, 192, 192));
    // The red rectangle 438..538 × 86..136 with a grey 3-pixel outline.
    EXPECT_EQ(pixel(image, 488, 111), QColor(255, 0, 0));
    EXPECT_EQ(pixel(image, 438, 111), QColor(128, 128, 128));
    EXPECT_EQ(pixel(image, 488, 137), QColor(128, 128, 128));
    EXPECT_EQ(pixel(image, 488, 140), QColor(Qt::white));
    // The blue picture stretched over 638..678 × 86..126.
    EXPECT_EQ(pixel(image, 658, 106), QColor(0, 0, 255));
    EXPECT_EQ(pixel(image, 690, 106), QColor(Qt::white));
    // The 2-pixel line at y 206 across the page.
    EXPECT_EQ(pixel(image, 600, 206), QColor(Qt::black));
    EXPECT_EQ(pixel(image, 600, 209), QColor(Qt::white));
    // Some text was drawn inside the title (dark pixels in its middle).
    int dark = 0;
    for (int x = 200; x < 600; ++x)
        dark += qGray(image.pixel(x, 57)) < 100;
    EXPECT_GT(dark, 20);
}

TEST_F(Output, drawing_scales_with_the_zoom)
{
    report.prepare(ptNormal);
    const QImage image = renderPage(*report.prepared().page(0), 2.0);
    ASSERT_EQ(image.size(), QSize(1588, 2246));
    // Every coordinate doubles: the red shape's centre moves from 488,111 to 976,222, and the
    // title fill from 45,42 to 90,84.
    EXPECT_EQ(pixel(image, 976, 222), QColor(255, 0, 0));
    EXPECT_EQ(pixel(image, 76, 120), QColor(Qt::black)) << "title frame at 2 × 38";
    EXPECT_EQ(pixel(image, 90, 84), QColor(240, 240, 240));
}

TEST_F(Output, economic_and_values_prints_drop_fills_and_non_cell_objects)
{
    // Economic output drops the title fill and the shape but keeps the frame; values output drops
    // the frame as well.
    const struct {
        TVXTPrintType type;
        QColor titleFill;
        QColor titleFrame;
        QColor shape;
    } cases[] = {
        {ptNormal, QColor(240, 240, 240), Qt::black, QColor(255, 0, 0)},
        {ptEconomic, Qt::white, Qt::black, QColor(Qt::white)},
        {ptValues, Qt::white, Qt::white, QColor(Qt::white)},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        // The range {1, 1} sends only the first page, so each case yields one image.
        printReport(report, sink, c.type, {1, 1});
        ASSERT_EQ(sink.pages.size(), 1u);
        const QImage& image = sink.pages[0].image;
        EXPECT_EQ(pixel(image, 45, 42), c.titleFill) << c.type;
        EXPECT_EQ(pixel(image, 38, 60), c.titleFrame) << c.type;
        EXPECT_EQ(pixel(image, 488, 111), c.shape) << c.type;
    }
}

TEST_F(Output, printing_a_range_sends_those_pages_with_their_paper)
{
    RecordingSink all;
    // Without a range every prepared page is printed, and each image follows its page's
    // orientation: 1123 × 794 for the landscape A4 page.
    EXPECT_EQ(printReport(report, all, ptNormal), 2);
    ASSERT_EQ(all.pages.size(), 2u);
    EXPECT_EQ(all.pages[0].layout.orientation(), QPageLayout::Portrait);
    EXPECT_EQ(all.pages[1].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(all.pages[1].image.size(), QSize(1123, 794));
    EXPECT_EQ(all.pages[1].layout.pageSize().id(), QPageSize::A4);

    const struct {
        PageRange range;
        int printed;
    } cases[] = {{{2, 2}, 1}, {{0, 0}, 2}, {{2, 9}, 1}, {{3, 4}, 0}, {{2, 1}, 0}};
    for (const auto& c : cases) {
        RecordingSink sink;
        EXPECT_EQ(printReport(report, sink, ptNormal, c.range), c.printed) << c.range.from << "-" << c.range.to;
    }
}

TEST_F(Output, hidden_and_unprintable_objects_are_left_out_where_they_should_be)
{
    report.prepare(ptNormal);
    ReportPage& page = *report.prepared().page(0);
    // The flags are changed on the prepared page, which is what gets drawn.
    dynamic_cast<View*>(page.findDescendant(QStringLiteral("Shape1")))->printable = false;
    dynamic_cast<View*>(page.findDescendant(QStringLiteral("Picture1")))->visible = false;
    // Rendering the same page for screen and printer shows that printable affects only the
    // printer, while the hidden picture is already absent on screen.
    const QImage screen = renderPage(page, 1.0, DrawTarget::Screen);
    const QImage paper = renderPage(page, 1.0, DrawTarget::Printer);
    EXPECT_EQ(pixel(screen, 488, 111), QColor(255, 0, 0)) << "shown on screen";
    EXPECT_EQ(pixel(paper, 488, 111), QColor(Qt::white)) << "not printed";
    EXPECT_EQ(pixel(screen, 658, 106), QColor(Qt::white));
}

TEST_F(Output, the_object_under_a_point_is_found_on_the_prepared_page)
{
    report.prepare(ptNormal);
    const ReportPage& page = *report.prepared().page(0);
    const struct {
        QPointF point;
        const char* name;
    } cases[] = {{{488, 111}, "Shape1"}, {{100, 120}, "kom_test_NIP"}, {{45, 42}, "Title"},
                 {{30, 42}, nullptr},    {{300, 600}, nullptr},        {{700, 1070}, "Footer1"}};
    for (const auto& c : cases) {
        View* found = objectAt(page, c.point);
        EXPECT_EQ(found ? found->name() : QString(), c.name ? QString::fromLatin1(c.name) : QString())
            << c.point.x() << "," << c.point.y();
        if (found) {
            EXPECT_EQ(found->report(), nullptr) << "prepared pages belong to no layout";
        }
    }
}

TEST_F(Output, the_texts_a_page_draws_are_listed_with_their_places)
{
    report.prepare(ptNormal);
    const std::vector<DrawnText> texts = drawnTexts(*report.prepared().page(0));
    QStringList all;
    for (const DrawnText& t : texts)
        all << t.text;
    // Title comes first in the list, which the next check relies on through texts.front().
    EXPECT_EQ(all, QStringList({"ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU", "A. MIEJSCE SKŁADANIA ZEZNANIA",
                                "Linia pierwsza", "Linia druga & \"trzecia\"", "Pouczenie: wypełnić drukiem.",
                                "Druga linia", "PIT-TEST (1)   1/2"}));
    // The title is centred in its box 38..756 × 38..76.
    const QRectF& title = texts.front().rect;
    // The left and right bounds show the text is narrower than its box, so a centre near 397, 57
    // means it was centred, not stretched.
    EXPECT_GT(title.left(), 100);
    EXPECT_LT(title.right(), 700);
    EXPECT_NEAR(title.center().x(), (38 + 756) / 2.0, 2);
    EXPECT_NEAR(title.center().y(), (38 + 76) / 2.0, 3);
}

TEST_F(Output, a_report_copy_holds_its_own_objects)
{
    const std::unique_ptr<Report> copy = report.copy();
    // The copy first writes the same XML; then a change to the copy must not reach the original,
    // and preparing the copy leaves the original with no prepared pages.
    EXPECT_EQ(copy->toXml(), report.toXml());
    dynamic_cast<MemoView*>(copy->findView(QStringLiteral("Title")))->text = QStringLiteral("copy");
    EXPECT_NE(copy->toXml(), report.toXml());
    copy->prepare(ptNormal);
    EXPECT_EQ(copy->prepared().pageCount(), 2);
    EXPECT_EQ(report.prepared().pageCount(), 0);
}

TEST_F(Output, drawing_values_are_set_while_drawing_and_restored_on_every_exit)
{
    // The probe goes into the layout's Child1 band, so each run copies it onto page 1 and draws it
    // once.
    auto* band = report.pages()[0]->findBand(QStringLiteral("Child1"));
    band->add(std::make_unique<ProbeView>())->setName(QStringLiteral("Probe"));
    QTemporaryDir dir;

    RecordingSink sink;
    printReport(report, sink, ptEconomic);
    exportPdf(report, dir.filePath(QStringLiteral("a.pdf")), ptValues);
    ASSERT_EQ(ProbeView::seen.size(), 2u);
    // printReport draws with the preview flag off and exportPdf with it on, each with the print
    // type it was given.
    EXPECT_EQ(ProbeView::seen[0], std::make_pair(false, ptEconomic));
    EXPECT_EQ(ProbeView::seen[1], std::make_pair(true, ptValues));
    EXPECT_FALSE(VXTInPreview);
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);

    ProbeView::fail = true;
    // A draw that throws must still restore both globals.
    EXPECT_THROW(exportPdf(report, dir.filePath(QStringLiteral("b.pdf")), ptEconomic), ReportError);
    EXPECT_FALSE(VXTInPreview);
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);

    ProbeView::fail = false;
    report.setEventHandler([](const QString&, ReportComponent&) { throw std::runtime_error("event failed"); });
    RecordingSink other;
    // An event handler that throws during preparation aborts printing, and the print type is reset
    // again.
    EXPECT_THROW(printReport(report, other, ptValues), std::runtime_error);
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);
}

TEST_F(Output, pdf_export_has_the_pages_sizes_text_and_embedded_fonts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.pdf"));
    exportPdf(report, path);
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                        QStringLiteral("-l"), QStringLiteral("2"), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))))
        << info.toStdString();

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A. MIEJSCE SKŁADANIA ZEZNANIA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Linia druga & \"trzecia\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pouczenie: wypełnić drukiem.")));
    EXPECT_TRUE(text.contains(QStringLiteral("STRONA POZIOMA")));
    // The data band is printed twice, so its row text appears twice.
    EXPECT_EQ(text.count(QStringLiteral("Wiersz")), 2);

    const QString fonts = run(QStringLiteral("pdffonts"), {path});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif")));
    // pdffonts prints two header lines; in each font row after them, the first yes/no column, the
    // embedded flag, must read yes.
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2)) {
        if (line.trimmed().isEmpty())
            continue;
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+"))))
            << "font not embedded: " << line.toStdString();
    }
}

TEST_F(Output, the_printer_sink_prints_the_range_on_the_pages_paper)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrinterSink sink(printer);
        // {1, 2} covers both pages, and each is printed on its own page size and orientation.
        EXPECT_EQ(printReport(report, sink, ptNormal, {1, 2}), 2);
    }
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                        QStringLiteral("-l"), QStringLiteral("2"), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12]"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 595"))))
        << info.toStdString();
    EXPECT_TRUE(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains(QStringLiteral("STRONA POZIOMA")));
}

TEST_F(Output, pdf_export_to_an_unwritable_place_fails_clearly)
{
    // Export into a folder that does not exist must throw ReportError and leave the preview flag
    // cleared.
    EXPECT_THROW(exportPdf(report, QStringLiteral("/nonexistent-folder/form.pdf")), ReportError);
    EXPECT_FALSE(VXTInPreview);
}

TEST_F(Output, prepared_pages_file_round_trip_keeps_pages_objects_and_outline)
{
    report.prepare(ptNormal);
    auto* cell = dynamic_cast<TestCell*>(report.prepared().page(0)->findDescendant(QStringLiteral("kom_test_NIP")));
    ASSERT_NE(cell, nullptr);
    // The value is set on the prepared page only, so the saved file must carry state that the
    // layout lacks.
    cell->value = QStringLiteral("1234567890");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pages.xml"));
    savePreparedPages(report.prepared(), path);

    PreparedReport loaded;
    loadPreparedPages(loaded, path);
    ASSERT_EQ(loaded.pageCount(), 2);
    expectSameOutline(loaded.outline, report.prepared().outline);
    // The loaded pages must write the same XML and draw the same pixels as the pages they came
    // from.
    EXPECT_EQ(writePreparedPages(loaded), writePreparedPages(report.prepared()));
    EXPECT_EQ(renderPage(*loaded.page(0), 1.0), renderPage(*report.prepared().page(0), 1.0));
    EXPECT_EQ(renderPage(*loaded.page(1), 1.0), renderPage(*report.prepared().page(1), 1.0));

    PreparedReport broken;
    // A view directly under previewpages with no page around it is rejected, as is a layout
    // document that is not a prepared report; after both, broken still holds no pages.
    EXPECT_THROW(readPreparedPages(broken, "<preparedreport><previewpages><TfrxMemoView Name=\"x\"/>"
                                           "</previewpages></preparedreport>"),
                 ReportError);
    EXPECT_THROW(readPreparedPages(broken, "<TfrxReport/>"), ReportError);
    EXPECT_EQ(broken.pageCount(), 0);
}
