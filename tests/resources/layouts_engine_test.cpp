// Every built-in layout loads through the report engine, survives a round
// trip through the engine's writer, and prepares into its pages with the
// outline of its pages and sections.

#include "platform/report/report.h"
#include "platform/report/report_output.h"
#include "resources/layout_resources.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace davevo::report;

// Stand-in for a form cell class that is not registered in this program:
// keeps every attribute and draws number and caption, so the page geometry
// can be looked at before the real cells exist.
class StandInCell : public MemoView {
public:
    // className returns the name the cell was registered under. A written layout therefore keeps
    // the element name it was loaded from, which the round trip compares.
    explicit StandInCell(QString cls = {}) : m_class(std::move(cls)) {}
    QString className() const override { return m_class; }
    QString cellText;
    QString cellNumber;
    QString reportName, reportVersion, reportPage, reportPagesCount;
    // The same call serves both loading and writing. Listing the cell and footer attributes here
    // is what gives draw their values.
    void exchangeProperties(PropertyExchange& ex) override
    {
        MemoView::exchangeProperties(ex);
        ex.string(QStringLiteral("CellText"), cellText);
        ex.string(QStringLiteral("CellNumber"), cellNumber);
        ex.string(QStringLiteral("ReportName"), reportName);
        ex.string(QStringLiteral("ReportVersion"), reportVersion);
        ex.string(QStringLiteral("ReportPage"), reportPage);
        ex.string(QStringLiteral("ReportPagesCount"), reportPagesCount);
    }
    bool drawsPrintTypeItself() const override { return true; }
    void draw(DrawContext& c) override
    {
        MemoView::draw(c);
        const Bounds b = bounds(c);
        QFont f(QStringLiteral("Arial"));
        // The font size follows the vertical scale: 9 pixels at scale 1, never below 6. At scaleY
        // 0.5, 4.5 truncates to 4 and is raised to 6.
        f.setPixelSize(std::max(6, int(9 * c.scaleY)));
        f.setBold(true);
        c.painter->setFont(f);
        c.painter->setPen(Qt::black);
        QString label = (cellNumber.isEmpty() ? QString() : cellNumber + ". ") + cellText;
        // A cell with ReportName set is drawn as a footer: framed, with text such as PIT-37 (31)
        // 1/5.
        if (!reportName.isEmpty()) {
            c.painter->drawRect(b.rect());
            label = QString("%1 (%2)   %3/%4").arg(reportName, reportVersion, reportPage, reportPagesCount);
        }
        // The text is inset 2 pixels horizontally and 1 vertically, and wraps at word boundaries.
        c.painter->drawText(b.rect().adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    }

private:
    QString m_class;
};

// Registers a factory only for names not yet registered. Classes already present keep theirs, and
// calling this from several tests adds nothing twice.
void registerStandIns()
{
    auto& registry = ReportClassRegistry::instance();
    for (const char* cls : {"TVXTCellString", "TVXTCellDate", "TVXTCellFloat", "TVXTCellMoney", "TVXTCellInteger",
                            "TVXTCheckBox", "TVXTPlusMinusCheckBox", "TVXTFooterCell", "TVXTZUSCellString",
                            "TVXTZUSCellDate", "TVXTZUSCellFloat", "TVXTZUSCellMoney", "TVXTZUSCellInteger"}) {
        const QString name = QString::fromLatin1(cls);
        if (!registry.isRegistered(name))
            registry.registerClass(name, [name] { return std::make_unique<StandInCell>(name); });
    }
}

// The map is ordered by name, so two reports compare equal whatever the order of their views.
std::map<QString, QString> namesAndClasses(const Report& r)
{
    std::map<QString, QString> out;
    for (View* v : r.allViews())
        out[v->name()] = v->className();
    return out;
}

// Flattens the outline depth-first, each item before its children.
QStringList outlineTexts(const std::vector<OutlineItem>& items)
{
    QStringList out;
    for (const auto& i : items) {
        out << i.text;
        out << outlineTexts(i.children);
    }
    return out;
}

} // namespace

TEST(LayoutsInTheEngine, EveryLayoutLoadsRoundTripsPreparesAndExports)
{
    registerStandIns();
    const QStringList names = davevo::resources::layoutNames();
    // The count makes the test fail when a layout is added or lost without updating this number.
    ASSERT_EQ(names.size(), 49);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Report report;
        ASSERT_NO_THROW(report.loadFromXml(davevo::resources::layoutResource("VXT_" + name)));
        const auto before = namesAndClasses(report);
        ASSERT_FALSE(before.empty());

        const QByteArray written = report.toXml();
        Report again;
        ASSERT_NO_THROW(again.loadFromXml(written));
        EXPECT_EQ(namesAndClasses(again), before);
        // Writing the reloaded report must give identical bytes, so the writer's output is stable
        // across a second load.
        EXPECT_EQ(again.toXml(), written);

        report.prepare(davevo::ptNormal);
        // After prepare, each design page gives exactly one prepared page.
        EXPECT_EQ(report.prepared().pageCount(), (int)report.pages().size());
        for (View* v : report.allViews()) {
            // every object lies on its paper
            const auto* page = dynamic_cast<const ReportPage*>(v->parent() ? v->parent()->parent() : nullptr);
            if (page && v->visible) {
                // The right edge may reach the paper width less the left margin, with one unit of
                // slack. Margins are in millimetres, converted with kUnitsPerMm.
                EXPECT_LE(v->absoluteLeft() + v->width, page->widthUnits() - page->leftMargin * kUnitsPerMm + 1)
                    << v->name().toStdString();
            }
        }
        // nothing runs into the footer or off the paper
        for (int p = 0; p < report.prepared().pageCount(); ++p) {
            const ReportPage* page = report.prepared().page(p);
            // Starts at the printable height (paper height less both margins), then lowers it to
            // the top of any page footer band.
            double footerTop = page->heightUnits() - (page->topMargin + page->bottomMargin) * kUnitsPerMm;
            for (Band* b : page->bands()) {
                if (dynamic_cast<PageFooterBand*>(b))
                    footerTop = std::min(footerTop, b->top);
            }
            for (Band* b : page->bands()) {
                if (!dynamic_cast<PageFooterBand*>(b)) {
                    // Other bands may overlap the footer's top by at most half a unit.
                    EXPECT_LE(b->top + b->height, footerTop + 0.5) << "page " << p + 1 << " band " << b->name().toStdString();
                }
            }
        }
        const QStringList outline = outlineTexts(report.prepared().outline);
        // Only layouts with a script build an outline. In those, each page N from 1 needs its
        // Strona N item.
        if (!report.scriptText.join("").isEmpty()) {
            for (int p = 1; p <= (int)report.pages().size(); ++p)
                EXPECT_TRUE(outline.contains(QString("Strona %1").arg(p))) << p;
        }

        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(name + ".pdf");
        ASSERT_NO_THROW(exportPdf(report, pdf));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // Counts page objects by the key followed by a newline, CR or space, which excludes /Type
        // /Pages. The total must equal the design page count.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  report.pages().size());
    }
}

TEST(LayoutsInTheEngine, FirstPagesOfTheMainFormsDrawSectionsBoxesAndFooter)
{
    registerStandIns();
    // When this variable is set, every page of every layout is also saved there as PNG.
    const QString out = qEnvironmentVariable("DAVEVO_LAYOUT_PNG_DIR");
    for (const char* name : {"PIT37", "PIT36", "PITO", "PIT28", "PRZEL_PODATEK_1"}) {
        SCOPED_TRACE(name);
        Report report;
        report.loadFromXml(davevo::resources::layoutResource(QString("VXT_") + name));
        report.prepare(davevo::ptNormal);
        ASSERT_GE(report.prepared().pageCount(), 1);
        const QImage img = renderPage(*report.prepared().page(0), 1.0, DrawTarget::Export);
        // ink in the top third (header, sections) and, for forms, in the footer strip
        auto inkIn = [&](int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = 0; x < img.width(); x += 2)
                    n += qGray(img.pixel(x, y)) < 128;
            }
            return n;
        };
        EXPECT_GT(inkIn(0, img.height() / 3), 500);
        if (QString(name).startsWith("PIT")) {
            // In PIT forms, the strip from 80 to 30 pixels above the bottom edge holds the footer,
            // so it needs ink.
            EXPECT_GT(inkIn(img.height() - 80, img.height() - 30), 50);
        }
    }
    // For a person comparing pages with the official forms: every page of
    // every layout as a picture.
    if (!out.isEmpty()) {
        for (const QString& name : davevo::resources::layoutNames()) {
            Report report;
            report.loadFromXml(davevo::resources::layoutResource("VXT_" + name));
            report.prepare(davevo::ptNormal);
            for (int p = 0; p < report.prepared().pageCount(); ++p)
                renderPage(*report.prepared().page(p), 1.0, DrawTarget::Export)
                    .save(QDir(out).filePath(QString("%1_%2.png").arg(name).arg(p + 1)));
        }
    }
}
