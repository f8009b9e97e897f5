/*
 * Owns a layout tree of pages and bands under Report, loads and saves it as layout XML, and lays
 * it out into a PreparedReport. Preparation walks each visible layout page and clones bands onto
 * new output pages in the order header, title, master rows, summary, footer. It starts a new page
 * when a band would cross the footer, and runs OnBeforePrint/OnAfterPrint procedures through the
 * event handler and the script. Both loading and preparation leave empty results when they throw.
 */
#include "platform/report/report.h"

#include "platform/report/report_script.h"

#include <QFile>
#include <QSaveFile>

#include <set>

namespace davevo::report {

ReportPage* PreparedReport::page(int index) const
{
    return index >= 0 && index < pageCount() ? pages[static_cast<size_t>(index)].get() : nullptr;
}

void PreparedReport::clear()
{
    pages.clear();
    outline.clear();
}

Report::Report() : m_prepared(std::make_unique<PreparedReport>()) {}

Report::~Report() = default;

void Report::exchangeProperties(PropertyExchange& exchange)
{
    ReportComponent::exchangeProperties(exchange);
    exchange.string(QStringLiteral("Version"), version);
    exchange.strings(QStringLiteral("ScriptText"), scriptText);
}

bool Report::acceptsChild(const ReportComponent& child) const
{
    return dynamic_cast<const ReportPage*>(&child) || dynamic_cast<const DataPage*>(&child);
}

// Children go first. Published properties are then reset by assigning from a default-constructed
// report, which also empties the kept unknown attributes.
void Report::clear()
{
    clearChildren();
    m_prepared->clear();
    const Report fresh;
    assign(fresh);
}

// Clearing before the read and again on any exception means a failed load leaves an empty report,
// not a half-read one.
void Report::loadFromXml(const QByteArray& xml)
{
    clear();
    try {
        readLayoutInto(*this, xml);
    } catch (...) {
        clear();
        throw;
    }
}

void Report::loadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Cannot open the layout file \"%1\": %2").arg(path, file.errorString()));
    loadFromXml(file.readAll());
}

QByteArray Report::toXml() const
{
    return writeLayout(*this);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at any
// step leaves the existing file as it was.
void Report::saveToFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toXml()) < 0 || !file.commit())
        throw ReportError(QStringLiteral("Cannot write the layout file \"%1\": %2").arg(path, file.errorString()));
}

// Only published properties and the cloned page tree reach the copy; the event handler and the
// prepared pages stay with this report.
std::unique_ptr<Report> Report::copy() const
{
    auto result = std::make_unique<Report>();
    result->assign(*this);
    for (const auto& child : children())
        result->addChild(child->clone());
    return result;
}

std::vector<ReportPage*> Report::pages() const
{
    return childrenOf<ReportPage>();
}

std::vector<View*> Report::allViews() const
{
    std::vector<View*> result;
    for (ReportPage* p : pages()) {
        const auto v = p->views();
        result.insert(result.end(), v.begin(), v.end());
    }
    return result;
}

View* Report::findView(const QString& name) const
{
    for (View* v : allViews()) {
        if (v->name() == name)
            return v;
    }
    return nullptr;
}

// ---------------------------------------------------------------- preparation

// Lays out one report: for every layout page, output pages that begin with
// the page header (and its chain of child bands), then the report title,
// the master bands, the summary, and end with the page footer; a band that
// does not fit above the footer starts the next output page.
class Preparation {
public:
    Preparation(Report& report, TVXTPrintType printType)
        : m_report(report), m_printType(printType), m_script(report.scriptText)
    {
    }

    void run(PreparedReport& target)
    {
        m_target = &target;
        target.clear();
        for (ReportPage* page : m_report.pages()) {
            if (page->visible)
                preparePage(*page);
        }
        target.outline = m_outline.takeItems();
    }

private:
    // The first header, footer, title and summary band found are used, and later ones of the same
    // kind are ignored. Master bands keep their order. Other bands print only as members of some
    // Child chain.
    void preparePage(ReportPage& layoutPage)
    {
        m_layoutPage = &layoutPage;
        m_header = nullptr;
        m_footer = nullptr;
        std::vector<Band*> body;
        Band* title = nullptr;
        Band* summary = nullptr;
        std::set<QString> chained;
        for (Band* band : layoutPage.bands()) {
            if (!band->child.isEmpty())
                chained.insert(band->child);
        }
        for (Band* band : layoutPage.bands()) {
            if (dynamic_cast<PageHeaderBand*>(band) && !m_header)
                m_header = band;
            else if (dynamic_cast<PageFooterBand*>(band) && !m_footer)
                m_footer = band;
            else if (dynamic_cast<ReportTitleBand*>(band) && !title)
                title = band;
            else if (dynamic_cast<ReportSummaryBand*>(band) && !summary)
                summary = band;
            else if (dynamic_cast<MasterDataBand*>(band))
                body.push_back(band);
        }
        // Bands may fill the page area down to the footer. With an area of 1000 units and a
        // visible footer chain of 50, m_bottomLimit is 950 and every footer is drawn at 950.
        const double area = layoutPage.heightUnits() - (layoutPage.topMargin + layoutPage.bottomMargin) * kUnitsPerMm;
        m_bottomLimit = area - (m_footer && m_footer->visible ? chainHeight(m_footer) : 0);
        m_footerTop = m_bottomLimit;

        // The title is handed over so startPage can print it above the header on the first page
        // only; later pages are started with nullptr.
        startPage(title);
        if (title && !layoutPage.titleBeforeHeader)
            showChain(title);
        for (Band* band : body) {
            // Each master band is printed with its chain rowCount times; a count of zero or less
            // prints nothing.
            const int rows = static_cast<MasterDataBand*>(band)->rowCount;
            for (int row = 0; row < rows; ++row)
                showChain(band);
        }
        if (summary)
            showChain(summary);
        endPage();
    }

    // The seen set stops a chain whose Child names loop back, and hidden bands add no height.
    double chainHeight(Band* band) const
    {
        double h = 0;
        std::set<Band*> seen;
        for (Band* b = band; b && seen.insert(b).second; b = m_layoutPage->findBand(b->child)) {
            if (b->visible)
                h += b->height;
        }
        return h;
    }

    // The output page is a fresh object of the layout page's class carrying its properties. It is
    // pushed before OnBeforePrint fires so the script sees its index. Header and title are shown
    // with mayBreak false, so starting a page never starts another.
    void startPage(Band* titleFirst)
    {
        auto page = std::unique_ptr<ReportPage>(static_cast<ReportPage*>(
            ReportClassRegistry::instance().create(m_layoutPage->className()).release()));
        page->assign(*m_layoutPage);
        m_page = page.get();
        m_target->pages.push_back(std::move(page));
        m_curY = 0;
        fire(m_layoutPage->onBeforePrint, *m_layoutPage);
        if (titleFirst && m_layoutPage->titleBeforeHeader)
            showChain(titleFirst, false);
        if (m_header)
            showChain(m_header, false);
    }

    // m_curY jumps to m_footerTop, so the footer sits at the bottom however full the page is.
    void endPage()
    {
        if (m_footer) {
            m_curY = m_footerTop;
            showChain(m_footer, false);
        }
        fire(m_layoutPage->onAfterPrint, *m_layoutPage);
    }

    // A band and the chain of child bands below it.
    void showChain(Band* band, bool mayBreak = true)
    {
        std::set<Band*> seen;
        for (Band* b = band; b && seen.insert(b).second; b = m_layoutPage->findBand(b->child))
            showBand(*b, mayBreak);
    }

    // The break needs m_curY > 0, so a band taller than the page still goes on a fresh page
    // instead of breaking again and again. The 1e-6 tolerance keeps a band that ends exactly on
    // the limit, such as 900 + 50 against 950.
    void showBand(Band& band, bool mayBreak)
    {
        if (!band.visible)
            return;
        if (mayBreak && m_curY > 0 && m_curY + band.height > m_bottomLimit + 1e-6) {
            endPage();
            startPage(nullptr);
        }
        fire(band.onBeforePrint, band);
        // Checked again because the OnBeforePrint handler receives the band and may hide it.
        if (!band.visible)
            return;
        // Only the clone, which carries the band's views, is moved to m_curY and altered for the
        // print type; the layout band stays unchanged.
        std::unique_ptr<ReportComponent> copy = band.clone();
        auto* placed = static_cast<Band*>(m_page->addChild(std::move(copy)));
        placed->top = m_curY;
        // Economic prints drop each view's fill, and other non-normal types hide the view and mark
        // it unprintable. Views that handle the print type themselves are left alone.
        if (m_printType != ptNormal) {
            for (View* view : placed->views()) {
                if (view->drawsPrintTypeItself())
                    continue;
                if (m_printType == ptEconomic) {
                    view->color = kColorNone;
                } else {
                    view->visible = false;
                    view->printable = false;
                }
            }
        }
        m_curY += band.height;
        fire(band.onAfterPrint, band);
    }

    // The handler is told first. The script then runs the procedure with the outline builder, the
    // 0-based index of the last output page, and the current y.
    void fire(const QString& procedure, ReportComponent& sender)
    {
        if (procedure.isEmpty())
            return;
        if (m_report.m_eventHandler)
            m_report.m_eventHandler(procedure, sender);
        m_script.run(procedure, m_outline, m_target->pageCount() - 1, m_curY);
    }

    Report& m_report;
    TVXTPrintType m_printType;
    ReportScript m_script;
    OutlineBuilder m_outline;
    PreparedReport* m_target = nullptr;
    ReportPage* m_layoutPage = nullptr;
    ReportPage* m_page = nullptr;
    Band* m_header = nullptr;
    Band* m_footer = nullptr;
    double m_curY = 0;
    double m_bottomLimit = 0;
    double m_footerTop = 0;
};

// On any exception the prepared pages are emptied before rethrowing, so no partly prepared report
// remains.
void Report::prepare(TVXTPrintType printType)
{
    Preparation preparation(*this, printType);
    try {
        preparation.run(*m_prepared);
    } catch (...) {
        m_prepared->clear();
        throw;
    }
}

} // namespace davevo::report
