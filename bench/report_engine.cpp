// The report engine on a ten-page form layout: reading the layout,
// preparing its pages, drawing one page and exporting all pages to PDF.
// Run: build/bin/bench_report_engine

#include "bench/support/bench_main.h"
#include "forms/vxt_typed_cells.h"
#include "platform/report/report.h"
#include "resources/layout_resources.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace davevo::report;

namespace {

// Ten A4 pages shaped like a tax form: a header with the outline entry, ten
// sections of framed captions and value boxes with section titles, a footer.
QByteArray tenPageLayout()
{
    // Builds the layout in memory and returns it as XML, so the load benchmarks parse a real
    // document. Each page holds a header, ten chained bands and a footer. Each band has a title
    // and 24 boxes, which makes 263 components per page.
    Report report;
    QStringList script;
    for (int p = 1; p <= 10; ++p) {
        auto* page = report.add(std::make_unique<ReportPage>());
        page->setName(QStringLiteral("Page%1").arg(p));
        auto* header = page->add(std::make_unique<PageHeaderBand>());
        header->setName(QStringLiteral("PageHeader%1").arg(p));
        header->height = 30;
        header->width = 718.1107;
        header->onBeforePrint = header->name() + QStringLiteral("OnBeforePrint");
        // The band's onBeforePrint names a procedure that must exist in the script. These lines
        // add that procedure to `script`, which becomes the report's script text.
        script << QStringLiteral("procedure %1(Sender: TfrxComponent);").arg(header->onBeforePrint)
               << QStringLiteral("begin") << QStringLiteral("  Outline.LevelRoot;")
               << QStringLiteral("  Outline.AddItem('Strona %1');").arg(p) << QStringLiteral("end;");
        // Bands are linked by name through `child`, giving the chain PageHeaderp → Childp_1 → … →
        // Childp_10. The page number in every name keeps the names unique across all ten pages.
        Band* previous = header;
        for (int s = 1; s <= 10; ++s) {
            auto* band = page->add(std::make_unique<ChildBand>());
            band->setName(QStringLiteral("Child%1_%2").arg(p).arg(s));
            band->height = 98;
            band->width = 718.1107;
            band->onBeforePrint = band->name() + QStringLiteral("OnBeforePrint");
            previous->child = band->name();
            previous = band;
            // Section s adds an outline item headed by a letter counted from 'A' (s=1 gives "A.",
            // s=10 gives "J.") and then moves one outline level up.
            script << QStringLiteral("procedure %1(Sender: TfrxComponent);").arg(band->onBeforePrint)
                   << QStringLiteral("begin")
                   << QStringLiteral("  Outline.AddItem('%1. SEKCJA FORMULARZA');").arg(QChar(u'A' + s - 1))
                   << QStringLiteral("  Outline.LevelUp;") << QStringLiteral("end;");
            auto* title = band->add(std::make_unique<MemoView>());
            title->setName(band->name() + QStringLiteral("_title"));
            title->width = 718.1107;
            title->height = 18;
            title->color = 0xC0C0C0;
            title->frame.lines = FrameAll;
            title->font.style = FontBold;
            title->text = QStringLiteral("%1. DANE DO ZEZNANIA – SEKCJA %2").arg(QChar(u'A' + s - 1)).arg(s);
            // The boxes form a 6 × 4 grid. Six columns of 119.685 fill the band's 718.11 width.
            // Rows start at 18, 38, 58 and 78, so the last row ends at the band's height of 98.
            // For example, i=7 sits at left 119.685, top 38.
            for (int i = 0; i < 24; ++i) {
                auto* box = band->add(std::make_unique<MemoView>());
                box->setName(QStringLiteral("kom_%1_%2_%3").arg(p).arg(s).arg(i));
                box->left = (i % 6) * 119.685;
                box->top = 18 + (i / 6) * 20;
                box->width = 119.685;
                box->height = 20;
                box->frame.lines = FrameAll;
                box->font.setSize(7);
                // Odd boxes get a fill colour and even boxes get none, so the fill alternates
                // along each row.
                box->color = i % 2 ? 0xB3E0C5 : kColorNone;
                // For i=2 this gives "3. Przychód z pozycji 2012 zł".
                box->text = QStringLiteral("%1. Przychód z pozycji %2 zł").arg(i + 1).arg(i * 1000 + 12);
            }
        }
        auto* footer = page->add(std::make_unique<PageFooterBand>());
        footer->setName(QStringLiteral("PageFooter%1").arg(p));
        footer->height = 22.67718;
        auto* text = footer->add(std::make_unique<MemoView>());
        text->setName(QStringLiteral("Footer%1").arg(p));
        text->width = 718.1107;
        text->height = 22.67718;
        text->hAlign = HAlign::Right;
        text->text = QStringLiteral("PIT-36 (32)   %1/10").arg(p);
    }
    report.scriptText = script;
    return report.toXml();
}

// The function-local static builds the layout on the first call only. Later calls, in every
// benchmark, return the same bytes.
const QByteArray& layout()
{
    static const QByteArray xml = tenPageLayout();
    return xml;
}

// A new Report each iteration makes every parse start from an empty report. The child count is
// passed to DoNotOptimize so the parse is not dropped.
void LoadLayout(benchmark::State& state)
{
    for (auto _ : state) {
        Report report;
        report.loadFromXml(layout());
        benchmark::DoNotOptimize(report.children().size());
    }
    state.SetLabel(QStringLiteral("%1 KiB").arg(layout().size() / 1024).toStdString());
}
BENCHMARK(LoadLayout)->Unit(benchmark::kMillisecond);

// The layout is loaded once outside the loop, so only prepare() is timed.
void PrepareTenPages(benchmark::State& state)
{
    Report report;
    report.loadFromXml(layout());
    for (auto _ : state) {
        report.prepare(davevo::ptNormal);
        benchmark::DoNotOptimize(report.prepared().pageCount());
    }
}
BENCHMARK(PrepareTenPages)->Unit(benchmark::kMillisecond);

void LoadAndPrepare(benchmark::State& state)
{
    for (auto _ : state) {
        Report report;
        report.loadFromXml(layout());
        report.prepare(davevo::ptNormal);
        benchmark::DoNotOptimize(report.prepared().pageCount());
    }
}
BENCHMARK(LoadAndPrepare)->Unit(benchmark::kMillisecond);

// Loading and preparing happen before the loop, so only the drawing of the first prepared page at
// scale 1.0 is timed.
void DrawPageOnScreen(benchmark::State& state)
{
    Report report;
    report.loadFromXml(layout());
    report.prepare(davevo::ptNormal);
    for (auto _ : state)
        benchmark::DoNotOptimize(renderPage(*report.prepared().page(0), 1.0));
}
BENCHMARK(DrawPageOnScreen)->Unit(benchmark::kMillisecond);

// Writes the layout's unprepared report to a PDF file again and again; the
// label gives the file's size.
void exportLoop(benchmark::State& state, const QByteArray& xml, const QString& fileName)
{
    QTemporaryDir dir;
    Report report;
    report.loadFromXml(xml);
    const QString path = dir.filePath(fileName);
    for (auto _ : state)
        exportPdf(report, path);
    // The size comes from the file the last iteration wrote. Integer division makes any file under
    // 1024 bytes show 0 KiB.
    state.SetLabel(QStringLiteral("%1 KiB").arg(QFileInfo(path).size() / 1024).toStdString());
}

void ExportTenPagesToPdf(benchmark::State& state)
{
    exportLoop(state, layout(), QStringLiteral("form.pdf"));
}
BENCHMARK(ExportTenPagesToPdf)->Unit(benchmark::kMillisecond);

// The built-in ten-page PIT-36 layout with the form cells. A cell class that
// is not registered stands in as a text view keeping its attributes.
class StandInCell : public MemoView {
public:
    explicit StandInCell(QString name) : m_name(std::move(name)) {}
    QString className() const override { return m_name; }

private:
    QString m_name;
};

const QByteArray& pit36()
{
    static const QByteArray xml = [] {
        davevo::RegisterVXTCells();
        const QByteArray text = davevo::resources::layoutResource(QStringLiteral("VXT_PIT36"));
        for (const char* name : {"TVXTCellString", "TVXTCellDate", "TVXTCellFloat", "TVXTCellMoney", "TVXTCellInteger",
                                 "TVXTCheckBox", "TVXTPlusMinusCheckBox", "TVXTFooterCell", "TVXTZUSCellString",
                                 "TVXTZUSCellFloat"}) {
            const QString cls = QString::fromLatin1(name);
            if (!ReportClassRegistry::instance().isRegistered(cls))
                ReportClassRegistry::instance().registerClass(cls, [cls] { return std::make_unique<StandInCell>(cls); });
        }
        return text;
    }();
    return xml;
}

void LoadAndPreparePit36(benchmark::State& state)
{
    // An empty result means the resource is not built in. The benchmark then skips instead of
    // loading nothing.
    if (pit36().isEmpty()) {
        state.SkipWithError("the PIT36 layout is not built in");
        return;
    }
    int pages = 0;
    size_t objects = 0;
    // `pages` and `objects` are overwritten on each pass, so the label shows the last iteration's
    // counts.
    for (auto _ : state) {
        Report report;
        report.loadFromXml(pit36());
        report.prepare(davevo::ptNormal);
        pages = report.prepared().pageCount();
        objects = report.allViews().size();
    }
    state.SetLabel(QStringLiteral("%1 pages, %2 objects, %3 KiB").arg(pages).arg(objects).arg(pit36().size() / 1024).toStdString());
}
BENCHMARK(LoadAndPreparePit36)->Unit(benchmark::kMillisecond);

void ExportPit36ToPdf(benchmark::State& state)
{
    if (pit36().isEmpty()) {
        state.SkipWithError("the PIT36 layout is not built in");
        return;
    }
    exportLoop(state, pit36(), QStringLiteral("pit36.pdf"));
}
BENCHMARK(ExportPit36ToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
