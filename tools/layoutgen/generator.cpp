/*
 * Turns a tab-separated inventory of a form's sections and cells into a report-pack XML layout.
 * readInventory parses and checks the text. generateLayout packs each section's visible cells into
 * 12-column rows and paginates them, scaling row heights so the form keeps its official page
 * count. It then builds a header band and child bands per page, attaches hidden cells to nearby
 * bands, and writes the XML with an optional outline script and page footers. generateAll runs
 * both steps over every .txt file in a folder and writes a layouts.qrc listing the layouts it
 * wrote.
 */
#include "tools/layoutgen/generator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace davevo::layoutgen {

namespace {

// Report-pack units: pixels at 96 dpi.
constexpr double kPxPerCm = 37.7953;
// 3.77953 px per millimetre.
constexpr double kPxPerMm = kPxPerCm / 10.0;
// Applied on all four sides. A portrait page is (210 - 20) * 3.77953 ≈ 718.1 px wide.
constexpr double kMarginMm = 10.0;
// The header and footer bands are subtracted from every page's usable height: portrait (297 - 20)
// * 3.77953 - 26 - 30 ≈ 990.9 px.
constexpr double kHeaderHeight = 26.0;
constexpr double kFooterHeight = 30.0;
constexpr double kTitleHeight = 18.0;
constexpr double kTitleLineHeight = 13.0; // each further line of a long section title
// Row heights in px for a printed text, an ordinary cell and a "short" cell; rowHeightOf picks
// among them.
constexpr double kTextHeight = 15.0;
constexpr double kCellHeight = 34.0;
constexpr double kCheckHeight = 24.0;
// Bounds for the row scale during pagination: rows shrink to at least 72% and grow to at most 140%
// of their height.
constexpr double kMinScale = 0.72;
constexpr double kMaxScale = 1.4;

// Classes accepted on "cell" lines. TfrxShapeView is not among them, so shapes come only from
// "shape" lines.
const std::set<QString> kCellClasses = {
    "TVXTCellString", "TVXTCellDate",  "TVXTCellFloat",     "TVXTCellMoney",    "TVXTCellInteger",
    "TVXTCheckBox",   "TVXTFooterCell", "TVXTZUSCellString", "TVXTZUSCellFloat", "TVXTPlusMinusCheckBox",
    "TfrxMemoView",   "TfrxRichView"};

// Reals with a decimal comma, as the report pack writes them.
QString real(double v)
{
    // Rounds to five decimals, then strips trailing zeros and the point. 12.5 gives "12.50000",
    // then "12.5", then "12,5"; 3.0 gives "3". The loop stops once no point is left, so "100"
    // keeps its zeros.
    QString s = QString::number(std::round(v * 100000.0) / 100000.0, 'f', 5);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    // A tiny negative value rounds to "-0.00000" and is stripped to "-0", which is written as "0".
    if (s == "-0")
        s = "0";
    return s.replace('.', ',');
}

// Attribute text: markup brackets and line breaks as character references.
QString attr(const QString& s)
{
    // Only &, ", <, >, CR and LF become decimal character references; apostrophes and every other
    // character pass through.
    QString out;
    out.reserve(s.size() + 8);
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += "&#38;"; break;
        case '"': out += "&#34;"; break;
        case '<': out += "&#60;"; break;
        case '>': out += "&#62;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += "&#10;"; break;
        default: out += c;
        }
    }
    return out;
}

// Attributes in insertion order, which is the order they are written. A key added twice is written
// twice.
struct Attrs {
    QList<QPair<QString, QString>> list;
    Attrs& add(const QString& k, const QString& v)
    {
        list.append({k, v});
        return *this;
    }
    QString text() const
    {
        QString s;
        for (const auto& [k, v] : list)
            s += QString(" %1=\"%2\"").arg(k, attr(v));
        return s;
    }
};

// The font height is written as negative pixels at 96 dpi: 8 pt gives -round(10.67) = -11, 7 pt
// gives -9, 10 pt gives -13 and 12 pt gives -16.
void font(Attrs& a, const QString& prefix, int sizePt, const QString& name, int style)
{
    a.add(prefix + ".Charset", "1")
        .add(prefix + ".Color", "0")
        .add(prefix + ".Height", QString::number(-static_cast<int>(std::lround(sizePt * 96.0 / 72.0))))
        .add(prefix + ".Name", name)
        .add(prefix + ".Style", QString::number(style));
}

// Estimates a row's height from its cell. Texts, "short" and "tall" cells have fixed heights. For
// other cells the caption's line count is estimated, with a number counted as 4 extra characters.
double rowHeightOf(const InventoryCell& c)
{
    if (c.kind == "text")
        return kTextHeight;
    if (c.flags.contains("short"))
        return kCheckHeight;
    // a text of several lines (a justification): room for about five
    if (c.flags.contains("tall"))
        return kCellHeight + 56.0;
    // about nine characters of a 7-point bold caption per twelfth of the page
    const int perLine = std::max(8, std::clamp(c.width, 1, 12) * 9 - (c.className == "TVXTCheckBox" ? 5 : 2));
    // Ceiling division. A width-4 cell with a 60-character caption and a number: perLine = 34,
    // lines = (60 + 4 + 33) / 34 = 2, so it gets 34 px. An 80-character caption gives 3 lines and
    // 44 px.
    const int lines = (static_cast<int>(c.caption.size()) + (c.number.isEmpty() ? 0 : 4) + perLine - 1) / perLine;
    // Check boxes grow 10 px per caption line, never below 24. Width 2 with 20 characters: perLine
    // = 13, lines = 2, height max(24, 26) = 26.
    if (c.className == "TVXTCheckBox")
        return std::max(kCheckHeight, 6.0 + 10.0 * lines);
    // Other cells grow only once the caption needs three or more lines, and then by a fixed 10 px.
    return lines > 2 ? kCellHeight + 10.0 : kCellHeight;
}

bool hidden(const InventoryCell& c) { return c.flags.contains("hidden"); }

// Height of a section title's bar: a title wider than the bar wraps, and the
// bar grows by a line for each further line. The generator has no fonts, so the
// width is summed from the advance widths of bold Arial (thousandths of an em)
// at the titles' 8 pt; a letter with a diacritic takes its base letter's width.
double titleHeight(const QString& title, double barWidth)
{
    // Each character here pairs with the width at the same index; the static_assert keeps the two
    // lists the same length.
    static const QString chars = QStringLiteral(" !\"%'()+,-./:;?ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    static const int widths[] = {278, 333, 474, 889, 238, 333, 333, 584, 278, 333, 278, 278, 333, 333, 611,
                                 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667,
                                 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
                                 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611,
                                 611, 389, 556, 333, 611, 556, 778, 556, 556, 500};
    static_assert(sizeof(widths) / sizeof(widths[0]) == 15 + 26 + 26);
    // 8 pt at 96 dpi is about 10.67 px per em.
    const double em = 8 * 96.0 / 72.0;
    // A portrait bar of 718.1 px leaves 711.1 px for text.
    const double usable = barWidth - 2 * 3.0 - 1.0; // the bar's GapX on both sides
    // Ł and ł are mapped by hand because they have no canonical decomposition; other accented
    // letters fall back to their first decomposed character. Unlisted characters count as 556
    // thousandths.
    auto advance = [&](QChar c) {
        if (c == QChar(0x141))
            c = QLatin1Char('L');
        else if (c == QChar(0x142))
            c = QLatin1Char('l');
        else if (c.decompositionTag() == QChar::Canonical)
            c = c.decomposition().at(0);
        const qsizetype i = chars.indexOf(c);
        return (i >= 0 ? widths[i] : 556) * em / 1000.0;
    };
    const double space = advance(QLatin1Char(' '));
    int lines = 1;
    double line = 0;
    // Greedy word wrap. Runs of spaces count as one break, and the first word of a line never
    // wraps, even when it is wider than the bar.
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        double w = 0;
        for (QChar c : word)
            w += advance(c);
        if (line > 0 && line + space + w > usable) {
            ++lines;
            line = w;
        } else {
            line += (line > 0 ? space : 0) + w;
        }
    }
    // A title that wraps to two lines gets 18 + 13 = 31 px.
    return kTitleHeight + (lines - 1) * kTitleLineHeight;
}

// One placed item of a page: a section title, a printed text or a cell.
struct Placed {
    // Left and top are in pixels within the band; width and height are in pixels too.
    const InventoryCell* cell = nullptr; // null for a section title
    QString title;
    bool outline = false;
    double left = 0, top = 0, width = 0, height = 0;
};

struct Band {
    // Unique within the report, because the outline script names its procedures after it.
    QString name;
    QString outlineTitle; // section title for the outline, empty for continuations
    double height = 0;
    std::vector<Placed> items;
};

struct Page {
    bool landscape = false;
    std::vector<Band> bands;
};

// A row of the grid: cells side by side, 12 columns across the page.
struct Row {
    // Row height is the tallest of its cells' estimates, before any scaling.
    std::vector<const InventoryCell*> cells;
    double height = 0;
};

// Packs a section's visible cells greedily into rows of 12 columns; a width of 0 means the full
// 12. Widths 6, 4, 4 give [6, 4] and [4]. A full-width text always has a row of its own.
std::vector<Row> rowsOf(const InventorySection& s)
{
    std::vector<Row> rows;
    Row cur;
    int used = 0;
    for (const auto& c : s.cells) {
        if (hidden(c))
            continue;
        const int w = std::clamp(c.width > 0 ? c.width : 12, 1, 12);
        const bool fullText = c.kind == "text" && w == 12;
        // A row closes when the cell would pass 12 columns, or when a full-width text follows
        // cells already in the row.
        if (used + w > 12 || (fullText && !cur.cells.empty())) {
            rows.push_back(cur);
            cur = Row();
            used = 0;
        }
        cur.cells.push_back(&c);
        cur.height = std::max(cur.height, rowHeightOf(c));
        used += w;
        // Closing the row right after a full-width text keeps the next cell from joining it.
        if (fullText) {
            rows.push_back(cur);
            cur = Row();
            used = 0;
        }
    }
    if (!cur.cells.empty())
        rows.push_back(cur);
    return rows;
}

// Builds the Pascal script behind the outline, or an empty script when the outline is off. Each
// page header goes back to the outline's root and adds "Strona N". Each band that opens a section
// adds the section title and then steps back up.
QString script(const std::vector<Page>& pages, bool withOutline)
{
    if (!withOutline)
        return {};
    QStringList lines;
    // The main begin/end block must come after all the procedures, so it is appended last.
    lines << "begin" << "" << "end.";
    QStringList procs;
    int n = 0;
    for (const auto& p : pages) {
        // n counts pages from 1, the same numbering as the PageHeader band names.
        ++n;
        for (const auto& b : p.bands) {
            if (b.name.startsWith("PageHeader")) {
                procs << QString("procedure %1OnBeforePrint(Sender: TfrxComponent);").arg(b.name) << "begin"
                      << "  Outline.LevelRoot;" << QString("  Outline.AddItem('Strona %1');").arg(n) << "end;" << "";
            } else if (!b.outlineTitle.isEmpty()) {
                QString t = b.outlineTitle;
                // Apostrophes are doubled to stay valid inside a Pascal string literal.
                t.replace("'", "''");
                procs << QString("procedure %1OnBeforePrint(Sender: TfrxComponent);").arg(b.name) << "begin"
                      << QString("  Outline.AddItem('%1');").arg(t) << "  Outline.LevelUp;" << "end;" << "";
            }
        }
    }
    return (procs + lines).join("\r\n");
}

} // namespace

// Each line that is not blank and not a '#' comment is split into tab-separated fields; the first
// field names the line kind. Any error sets "path:line: message" and returns false, leaving out
// partly filled. out is reset first, so nothing from an earlier read survives.
bool readInventory(const QString& path, Inventory& out, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = path + ": cannot be read";
        return false;
    }
    out = Inventory();
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // A page line affects only the next section. pendingLandscape is kept afterwards, but a
    // section's landscape flag is read only when that section starts a page.
    bool pendingPage = false, pendingLandscape = false;
    std::set<QString> names;
    auto fail = [&](int line, const QString& msg) {
        error = QString("%1:%2: %3").arg(path).arg(line).arg(msg);
        return false;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString ln = lines[i];
        if (ln.trimmed().isEmpty() || ln.startsWith('#'))
            continue;
        const QStringList f = ln.split('\t');
        const QString key = f[0];
        // A missing field and a "-" field both read as empty.
        auto field = [&](int k) { return k < f.size() && f[k] != "-" ? f[k] : QString(); };
        if (key == "layout") {
            out.layout = field(1);
        } else if (key == "form") {
            out.symbol = field(1);
            // A non-numeric version reads as 0. The page count is at least 1.
            out.version = field(2).toInt();
            out.pages = std::max(1, field(3).toInt());
        } else if (key == "outline") {
            // Any value other than "no", including a missing field, turns the outline on.
            out.outline = field(1) != "no";
        } else if (key == "page") {
            pendingPage = true;
            pendingLandscape = field(1) == "landscape";
            // A page line before the first section sets the orientation of the first page.
            if (out.sections.empty())
                out.landscapeFirst = pendingLandscape;
        } else if (key == "section") {
            InventorySection s;
            s.title = field(1);
            s.newPage = pendingPage;
            s.landscape = pendingLandscape;
            pendingPage = false;
            out.sections.push_back(s);
        } else if (key == "cell" || key == "text" || key == "shape" || key == "rich") {
            if (out.sections.empty())
                return fail(i + 1, "cell before the first section");
            InventoryCell c;
            c.kind = key;
            c.line = i + 1;
            // Texts, shapes and rich texts all get kind "text" and differ only by class. The
            // caption takes every field from the fourth on, rejoined with tabs, so a caption may
            // contain tabs.
            if (key != "cell") {
                // text|shape|rich NAME WIDTH CAPTION: printed objects that are not cells
                c.kind = "text";
                c.name = field(1);
                c.className = key == "shape" ? "TfrxShapeView" : key == "rich" ? "TfrxRichView" : "TfrxMemoView";
                c.width = field(2).toInt();
                c.caption = f.mid(3).join('\t');
            } else {
                // A cell line needs at least 12 fields; its caption is field 12 onward, rejoined
                // with tabs.
                if (f.size() < 12)
                    return fail(i + 1, "a cell needs 12 fields");
                c.name = field(1);
                c.className = field(2);
                c.number = field(3);
                c.cellType = field(4);
                c.format = field(5);
                c.limits = field(6);
                c.mask = field(7);
                c.radioGroup = field(8).toInt();
                c.width = field(9).toInt();
                c.flags = field(10).split(',', Qt::SkipEmptyParts);
                c.caption = f.mid(11).join('\t');
                // The class must be one from kCellClasses, the name must be present and the cell
                // type must be one of the three listed.
                if (!kCellClasses.count(c.className))
                    return fail(i + 1, "unknown class " + c.className);
                if (c.name.isEmpty())
                    return fail(i + 1, "cell without a name");
                if (!QStringList{"etEditable", "etCalculated", "etConst"}.contains(c.cellType))
                    return fail(i + 1, "unknown cell type " + c.cellType);
            }
            // the program finds cells by name without regard to letter case
            if (!c.name.isEmpty() && !names.insert(c.name.toLower()).second)
                return fail(i + 1, "duplicate name " + c.name);
            // The item always goes into the latest section.
            out.sections.back().cells.push_back(c);
        } else {
            return fail(i + 1, "unknown line kind " + key);
        }
    }
    if (out.layout.isEmpty())
        return fail(1, "no layout line");
    return true;
}

// Produces the layout XML. The page count actually produced goes to pageCount when it is non-null.
QByteArray generateLayout(const Inventory& inv, int* pageCount)
{
    // Pagination: lay the rows out at full height; when they do not fit the
    // official page count, squeeze the rows (down to kMinScale) before
    // adding pages, so the printed form keeps the page count it is known by.
    struct Item {
        // Each section contributes a title item followed by one item per row.
        const InventorySection* section;
        Row row;
        bool title;
    };
    std::vector<Item> items;
    for (const auto& s : inv.sections) {
        items.push_back({&s, Row(), true});
        for (auto& r : rowsOf(s))
            items.push_back({&s, r, false});
    }
    // Usable page height: about 990.9 px in portrait and about 662.1 px in landscape.
    auto pageHeightOf = [](bool landscape) {
        const double paper = landscape ? 210.0 : 297.0;
        return (paper - 2 * kMarginMm) * kPxPerMm - kHeaderHeight - kFooterHeight;
    };
    // During pagination, title heights always use the portrait width, even for landscape pages.
    const double portraitWidth = (210.0 - 2 * kMarginMm) * kPxPerMm;
    double total = 0;
    for (const auto& it : items)
        total += it.title ? titleHeight(it.section->title, portraitWidth) : it.row.height;
    const double capacity = pageHeightOf(false);
    double scale = 1.0;
    // Squeezing starts once the full-height total passes 97% of the official pages' capacity. With
    // 2 pages and a total of 2300 px, the scale is 990.9 * 2 * 0.97 / 2300 ≈ 0.836. Titles are
    // counted in the total but are never scaled.
    if (total > capacity * inv.pages * 0.97)
        scale = std::max(kMinScale, capacity * inv.pages * 0.97 / total);

    std::vector<std::vector<const Item*>> pageItems;
    std::vector<bool> pageLandscape;
    // an inventory that starts every page itself is not rebalanced
    int forcedPages = 1;
    for (size_t i = 1; i < inv.sections.size(); ++i)
        forcedPages += inv.sections[i].newPage ? 1 : 0;
    bool balance = false;
    // Rebuilds the pages from scratch at the given scale. target is an even share of the total
    // plus one cell height: a total of 1500 px over 3 pages gives 534 px. It is used only once
    // balance is set.
    auto paginate = [&](double scale) {
        pageItems.assign(1, {});
        pageLandscape.assign(1, inv.landscapeFirst);
        const double target = std::min(capacity, total * scale / inv.pages + kCellHeight);
        double used = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            const double h = it.title ? titleHeight(it.section->title, portraitWidth) : it.row.height * scale;
            // keep a title, and a row heading, with the row that follows
            const bool heading = it.title || (it.row.cells.size() == 1 && it.row.cells[0]->kind == "text" &&
                                              it.row.cells[0]->width >= 12);
            const double need =
                h + (heading && i + 1 < items.size() && !items[i + 1].title ? items[i + 1].row.height * scale : 0);
            // A section that starts a page opens a new one, unless the current page is still
            // empty; this avoids a blank first page.
            const bool forced = it.title && it.section->newPage && !pageItems.back().empty();
            const double cap = pageHeightOf(pageLandscape.back());
            const bool full = used + need > cap;
            // While balancing, a page closes early once it passes the even share, but only while
            // there are fewer pages than the official count.
            const bool balanced = balance &&
                used + need > target && (int)pageItems.size() < inv.pages && !pageItems.back().empty();
            if (forced || full || balanced) {
                pageItems.emplace_back();
                // A new page is landscape only when a landscape section starts it. Pages that
                // continue a section are portrait.
                pageLandscape.push_back(it.title && it.section->newPage ? it.section->landscape : false);
                // a section going on from the page before repeats its title
                used = it.title ? 0 : titleHeight(it.section->title + QString(" (cd.)"), portraitWidth);
            }
            pageItems.back().push_back(&it);
            used += h;
        }
    };
    // pages are filled; a form that then needs fewer pages than the official
    // one is spread evenly over them, one that needs more gets its rows
    // squeezed until it keeps the official page count
    paginate(scale);
    // Too few pages: the rows are stretched in steps of 0.05 up to kMaxScale. If a step
    // overshoots, the scale steps back once; if the pages still fall short, rows are spread
    // evenly.
    if ((int)pageItems.size() < inv.pages && forcedPages < inv.pages) {
        // taller boxes first, as on the printed forms; even spreading after
        for (double taller = 1.05; taller <= kMaxScale && (int)pageItems.size() < inv.pages; taller += 0.05) {
            scale = taller;
            paginate(scale);
        }
        if ((int)pageItems.size() > inv.pages) {
            scale -= 0.05;
            paginate(scale);
        }
        if ((int)pageItems.size() < inv.pages) {
            balance = true;
            paginate(scale);
        }
    }
    // Too many pages: the rows are squeezed in steps of 0.02. If kMinScale is reached and the
    // pages still do not fit, the extra pages stay, and generateAll reports them.
    while ((int)pageItems.size() > inv.pages && scale > kMinScale) {
        scale = std::max(kMinScale, scale - 0.02);
        paginate(scale);
    }
    // Missing pages are added as empty portrait pages; each still gets its header and footer.
    while ((int)pageItems.size() < inv.pages) {
        pageItems.emplace_back();
        pageLandscape.push_back(false);
    }
    // Counted after padding, so the result is never below the official count, though it can be
    // above it.
    const int pagesCount = (int)pageItems.size();
    if (pageCount)
        *pageCount = pagesCount;

    // Bands and objects.
    std::vector<Page> pages;
    // Numbered across the whole report, so every child band name is unique.
    int bandNo = 0;
    // Only the first band of a section carries its outline title. The section's bands on later
    // pages get " (cd.)" titles and no outline entry.
    std::map<const InventorySection*, bool> sectionStarted;
    for (int p = 0; p < pagesCount; ++p) {
        Page page;
        page.landscape = pageLandscape[p];
        const double width = ((page.landscape ? 297.0 : 210.0) - 2 * kMarginMm) * kPxPerMm;
        Band header;
        header.name = QString("PageHeader%1").arg(p + 1);
        header.height = kHeaderHeight;
        page.bands.push_back(header);
        Band* band = nullptr;
        for (const Item* it : pageItems[p]) {
            // A new child band starts at every section title and at the top of every page. A title
            // item adds only its bar.
            if (it->title || !band) {
                Band b;
                b.name = QString("Child%1").arg(++bandNo);
                if (!sectionStarted[it->section]) {
                    b.outlineTitle = it->section->title;
                    sectionStarted[it->section] = true;
                }
                page.bands.push_back(b);
                // The pointer is taken again after each push_back, because the vector may move its
                // elements.
                band = &page.bands.back();
                Placed t;
                t.title = it->section->title + (b.outlineTitle.isEmpty() ? QString(" (cd.)") : QString());
                t.left = 0;
                t.top = 0;
                t.width = width;
                t.height = titleHeight(t.title, width);
                band->items.push_back(t);
                band->height = t.height;
                if (it->title)
                    continue;
            }
            // Cells sit side by side, each width / 12 of the page. On a portrait page, a width-4
            // cell is 718.1 * 4 / 12 ≈ 239.4 px.
            const double h = it->row.height * scale;
            double x = 0;
            for (const InventoryCell* c : it->row.cells) {
                const int w = std::clamp(c->width > 0 ? c->width : 12, 1, 12);
                Placed pl;
                pl.cell = c;
                pl.left = x;
                // Rows stack downward from the band's current height.
                pl.top = band->height;
                pl.width = width * w / 12.0;
                pl.height = h;
                band->items.push_back(pl);
                x += pl.width;
            }
            band->height += h;
        }
        pages.push_back(page);
    }
    // hidden cells go to the band of the last visible cell before them, or to
    // the first band of the first page
    {
        const Band* last = nullptr;
        // Page and band index of every placed cell.
        std::map<const InventoryCell*, std::pair<int, int>> bandOf;
        for (int p = 0; p < (int)pages.size(); ++p)
            for (int b = 0; b < (int)pages[p].bands.size(); ++b)
                for (const auto& it : pages[p].bands[b].items)
                    if (it.cell)
                        bandOf[it.cell] = {p, b};
        (void)last;
        // Until a placed cell is seen, hidden cells go to the first page's first child band, or to
        // its header when the page has no other band.
        std::pair<int, int> where{0, pages[0].bands.size() > 1 ? 1 : 0};
        // Cells are walked in inventory order. Each placed cell moves the target band, and each
        // hidden cell goes into that band at 0,0 with a size of 60 × 20.
        for (const auto& s : inv.sections)
            for (const auto& c : s.cells) {
                auto f = bandOf.find(&c);
                if (f != bandOf.end()) {
                    where = f->second;
                    continue;
                }
                if (!hidden(c))
                    continue;
                Band& b = pages[where.first].bands[where.second];
                Placed pl;
                pl.cell = &c;
                pl.left = 0;
                pl.top = 0;
                pl.width = 60;
                pl.height = 20;
                b.items.push_back(pl);
            }
    }

    // Headers with the form's name and the page footers appear only when a form line gave a
    // symbol.
    const bool withFooter = !inv.symbol.isEmpty();
    QString xml;
    QTextStream out(&xml);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n";
    Attrs root;
    // Report-level attributes. The description is the form symbol, or the layout name when there
    // is no symbol.
    root.add("Version", "4.15")
        .add("DotMatrixReport", "False")
        .add("IniFile", "\\Software\\Fast Reports")
        .add("PreviewOptions.Buttons", "4095")
        .add("PreviewOptions.OutlineWidth", "220")
        .add("PreviewOptions.Zoom", "1")
        .add("PrintOptions.Printer", "Default")
        .add("PrintOptions.PrintOnSheet", "0")
        .add("ReportOptions.CreateDate", "45658,5")
        .add("ReportOptions.Description.Text", inv.symbol.isEmpty() ? inv.layout : inv.symbol)
        .add("ReportOptions.LastChange", "45658,5")
        .add("ScriptLanguage", "PascalScript")
        .add("ScriptText.Text", script(pages, inv.outline))
        .add("PropData", "");
    out << "<TfrxReport" << root.text() << ">\n";
    out << "  <TfrxDataPage Name=\"Data\" Height=\"1000\" Left=\"0\" Top=\"0\" Width=\"1000\"/>\n";
    // TabOrder runs in output order across the whole report. memoNo gives unique names to title
    // bars, header memos and unnamed texts.
    int tab = 0;
    int memoNo = 0;
    for (int p = 0; p < (int)pages.size(); ++p) {
        const Page& page = pages[p];
        const double width = ((page.landscape ? 297.0 : 210.0) - 2 * kMarginMm) * kPxPerMm;
        Attrs pa;
        pa.add("Name", QString("Page%1").arg(p + 1));
        if (page.landscape)
            pa.add("Orientation", "poLandscape");
        pa.add("PaperWidth", page.landscape ? "297" : "210")
            .add("PaperHeight", page.landscape ? "210" : "297")
            .add("PaperSize", "9")
            .add("LeftMargin", "10")
            .add("RightMargin", "10")
            .add("TopMargin", "10")
            .add("BottomMargin", "10");
        font(pa, "Font", 8, "Arial", 0);
        out << "  <TfrxReportPage" << pa.text() << ">\n";
        // Bands are stacked from the top of the page; the footer goes below the last band.
        double top = 0;
        for (size_t b = 0; b < page.bands.size(); ++b) {
            const Band& band = page.bands[b];
            const bool isHeader = b == 0;
            Attrs ba;
            ba.add("Name", band.name)
                .add("Height", real(band.height))
                .add("Left", "0")
                .add("Top", real(top))
                .add("Width", real(width));
            // Each band names the next as its child, so the header leads a chain through every
            // band on the page.
            if (b + 1 < page.bands.size())
                ba.add("Child", page.bands[b + 1].name);
            // This hook matches the procedures written by script(): every header gets one, and a
            // child band gets one only when it carries an outline title.
            if (inv.outline && (isHeader || !band.outlineTitle.isEmpty()))
                ba.add("OnBeforePrint", band.name + "OnBeforePrint");
            out << "    <" << (isHeader ? "TfrxPageHeader" : "TfrxChild") << ba.text() << ">\n";
            // The header shows the symbol and version, e.g. "ABC (3)".
            if (isHeader && withFooter) {
                Attrs ma;
                ma.add("Name", QString("Memo%1").arg(++memoNo))
                    .add("Left", "0")
                    .add("Top", "0")
                    .add("Width", real(width))
                    .add("Height", real(kHeaderHeight - 4))
                    .add("ShowHint", "False");
                font(ma, "Font", 12, "Arial", 1);
                ma.add("ParentFont", "False")
                    .add("Text", QString("%1 (%2)").arg(inv.symbol).arg(inv.version))
                    .add("VAlign", "vaCenter");
                out << "      <TfrxMemoView" << ma.text() << "/>\n";
                // Only the first page gets this right-aligned, empty label over the right two
                // thirds of the header.
                if (p == 0) {
                    // caption of a stored e-declaration's printout ("E-Deklaracja - wysłano ...")
                    Attrs ca;
                    ca.add("Name", "lblNazwaDeklaracji")
                        .add("Left", real(width / 3.0))
                        .add("Top", "0")
                        .add("Width", real(width * 2.0 / 3.0))
                        .add("Height", real(kHeaderHeight - 4))
                        .add("ShowHint", "False");
                    font(ca, "Font", 10, "Arial", 0);
                    ca.add("HAlign", "haRight").add("ParentFont", "False").add("Text", "").add("VAlign", "vaCenter");
                    out << "      <TfrxMemoView" << ca.text() << "/>\n";
                }
            }
            for (const Placed& it : band.items) {
                Attrs a;
                // Section title bars, as sized during band construction.
                if (!it.cell) {
                    a.add("Name", QString("Memo%1").arg(++memoNo))
                        .add("Left", real(it.left))
                        .add("Top", real(it.top))
                        .add("Width", real(it.width))
                        .add("Height", real(it.height))
                        .add("ShowHint", "False")
                        .add("Color", "12632256");
                    font(a, "Font", 8, "Arial", 1);
                    a.add("Frame.Typ", "15").add("GapX", "3").add("ParentFont", "False").add("Text", it.title)
                        .add("VAlign", "vaCenter");
                    out << "      <TfrxMemoView" << a.text() << "/>\n";
                    continue;
                }
                const InventoryCell& c = *it.cell;
                // Unnamed texts get MemoN names.
                const QString name = c.name.isEmpty() ? QString("Memo%1").arg(++memoNo) : c.name;
                a.add("Name", name)
                    .add("Left", real(it.left))
                    .add("Top", real(it.top))
                    .add("Width", real(it.width))
                    .add("Height", real(it.height))
                    .add("ShowHint", "False");
                // Hidden cells are written, but with Visible set to False.
                if (hidden(c))
                    a.add("Visible", "False");
                // Shapes get only their position, size and frame colour.
                if (c.className == "TfrxShapeView") {
                    a.add("Frame.Color", "8421504");
                    out << "      <TfrxShapeView" << a.text() << "/>\n";
                    continue;
                }
                // The "plain" flag picks font style 0 over 1; the "frame" flag adds a frame.
                if (c.className == "TfrxMemoView" || c.className == "TfrxRichView") {
                    font(a, "Font", 7, "Arial", c.flags.contains("plain") ? 0 : 1);
                    a.add("Frame.Typ", c.flags.contains("frame") ? "15" : "0")
                        .add("GapX", "2")
                        .add("ParentFont", "False")
                        .add("Text", c.caption);
                    out << "      <" << c.className << a.text() << "/>\n";
                    continue;
                }
                // The ZUS classes get no frame, no CellType and no CellText, and have their own
                // value attributes below.
                const bool zus = c.className.startsWith("TVXTZUS");
                const bool check = c.className == "TVXTCheckBox";
                if (!zus) {
                    font(a, "Font", 7, "Arial", 1);
                    a.add("Frame.Typ", "15");
                }
                else {
                    font(a, "Font", 7, "Arial", 0);
                }
                a.add("ParentFont", "False").add("Text", "");
                // CellType is left out for etConst cells.
                if (!zus && c.cellType != "etConst")
                    a.add("CellType", c.cellType);
                a.add("TabOrder", QString::number(++tab));
                // Leading digits become the number and the rest its suffix: "12a" gives 12 and
                // "a", and "12" gives 12 alone. "A" has no digits, so it becomes a suffix alone.
                if (!c.number.isEmpty()) {
                    static const QRegularExpression numRe("^(\\d+)(.*)$");
                    const auto m = numRe.match(c.number);
                    if (m.hasMatch()) {
                        a.add("CellNumber", m.captured(1));
                        if (!m.captured(2).isEmpty())
                            a.add("CellNumberSuffix", m.captured(2));
                    } else {
                        a.add("CellNumberSuffix", c.number);
                    }
                }
                if (!c.caption.isEmpty() && !zus)
                    a.add("CellText", c.caption);
                if (check) {
                    a.add("CheckOffsetX", "0,1").add("CheckOffsetY", "0,1");
                    // RadioGroup 0 means the box is in no group and is not written.
                    if (c.radioGroup)
                        a.add("RadioGroup", QString::number(c.radioGroup));
                    a.add("GapX", "0,2").add("GapY", "0,1");
                    out << "      <TVXTCheckBox" << a.text() << "/>\n";
                    continue;
                }
                if (zus) {
                    a.add("CharBorderColor", "8421504").add("MarkerColor", "536870911");
                    if (!c.mask.isEmpty())
                        a.add("ValueMask", c.mask);
                    if (c.flags.contains("upper"))
                        a.add("ValueUpperCase", "True");
                    font(a, "ValueFont", 10, "Courier New", 1);
                    out << "      <" << c.className << a.text() << "/>\n";
                    continue;
                }
                // A plain string without a mask gets a 9-point, left-aligned value; all other
                // cells get 10 points.
                font(a, "ValueFont", c.className == "TVXTCellString" && c.mask.isEmpty() ? 9 : 10, "Courier New", 1);
                if (c.className == "TVXTCellString" && c.mask.isEmpty())
                    a.add("ValueHAlign", "haLeft");
                if (!c.mask.isEmpty()) {
                    a.add("ValueMask", c.mask);
                    a.add("ValueCharWidth", "0,45");
                }
                if (c.flags.contains("upper"))
                    a.add("ValueUpperCase", "True");
                if (c.className == "TVXTCellFloat" || c.className == "TVXTCellMoney") {
                    // The format ",0.00" is not written; any other format is.
                    if (c.format != ",0.00")
                        a.add("ValueFormat", c.format);
                } else if (c.className == "TVXTCellDate" && !c.format.isEmpty()) {
                    a.add("ValueFormat", c.format);
                }
                // Integers show no thousands separator unless flagged "grouped".
                if (c.className == "TVXTCellInteger" && !c.flags.contains("grouped"))
                    a.add("ThousandSeparator", "False");
                if (c.className != "TVXTCellString") {
                    // Limits such as "min=0;max=100" turn on the matching checks. Other keys are
                    // ignored, and string cells skip limits.
                    for (const QString& lim : c.limits.split(';', Qt::SkipEmptyParts)) {
                        const QString k = lim.section('=', 0, 0), v = lim.section('=', 1);
                        if (k == "min")
                            a.add("CellMinValueCheck", "True").add("CellMinValue", v);
                        else if (k == "max")
                            a.add("CellMaxValueCheck", "True").add("CellMaxValue", v);
                    }
                    a.add("RestrictedValue", "0");
                }
                a.add("TypeS", "stBoth");
                out << "      <" << c.className << a.text() << "/>\n";
            }
            out << "    </" << (isHeader ? "TfrxPageHeader" : "TfrxChild") << ">\n";
            top += band.height;
        }
        // Each page's footer holds a cell in the right third with the form's name, version, page
        // number and total page count (counted after padding).
        if (withFooter) {
            const double fw = width / 3.0;
            Attrs fa;
            fa.add("Name", QString("PageFooter%1").arg(p + 1))
                .add("Height", real(kFooterHeight))
                .add("Left", "0")
                .add("Top", real(top))
                .add("Width", real(width));
            out << "    <TfrxPageFooter" << fa.text() << ">\n";
            Attrs c;
            c.add("Name", QString("FooterCell%1").arg(p + 1))
                .add("Left", real(width - fw))
                .add("Top", "2")
                .add("Width", real(fw))
                .add("Height", real(kFooterHeight - 4))
                .add("ShowHint", "False");
            font(c, "Font", 7, "Arial", 1);
            c.add("ParentFont", "False")
                .add("Text", "")
                .add("ReportName", inv.symbol)
                .add("ReportVersion", QString::number(inv.version))
                .add("ReportPage", QString::number(p + 1))
                .add("ReportPagesCount", QString::number(pagesCount));
            out << "      <TVXTFooterCell" << c.text() << "/>\n";
            out << "    </TfrxPageFooter>\n";
        }
        out << "  </TfrxReportPage>\n";
    }
    out << "</TfrxReport>\n";
    out.flush();
    // Returned as UTF-8 bytes, which matches the encoding named in the declaration.
    return xml.toUtf8();
}

// Processes every *.txt in the folder in name order. Errors are put at the front of the messages
// and warnings at the back. A file that fails to read or write is skipped, but a page-count
// mismatch only warns and the layout is still written.
QStringList generateAll(const QString& inventoryDir, const QString& outDir)
{
    QStringList messages;
    QDir in(inventoryDir);
    QDir().mkpath(outDir);
    QStringList layouts;
    for (const QFileInfo& fi : in.entryInfoList({"*.txt"}, QDir::Files, QDir::Name)) {
        Inventory inv;
        QString error;
        if (!readInventory(fi.absoluteFilePath(), inv, error)) {
            messages.prepend("error: " + error);
            continue;
        }
        int pages = 0;
        const QByteArray xml = generateLayout(inv, &pages);
        if (pages != inv.pages)
            messages.append(QString("warning: %1 has %2 pages, the form %3").arg(inv.layout).arg(pages).arg(inv.pages));
        // QSaveFile keeps any previous file until commit succeeds. Two inventories with the same
        // layout name write to the same file.
        QSaveFile out(QDir(outDir).filePath("VXT_" + inv.layout + ".xml"));
        if (!out.open(QIODevice::WriteOnly) || out.write(xml) != xml.size() || !out.commit()) {
            messages.prepend("error: cannot write " + out.fileName());
            continue;
        }
        layouts << inv.layout;
    }
    // Lists only the layouts written, each under the alias "VXT_" plus the layout name in the
    // "/layouts" prefix.
    QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/layouts\">\n";
    for (const QString& l : layouts)
        qrc += QString("  <file alias=\"VXT_%1\">VXT_%1.xml</file>\n").arg(l);
    qrc += "</qresource>\n</RCC>\n";
    QSaveFile q(QDir(outDir).filePath("layouts.qrc"));
    if (!q.open(QIODevice::WriteOnly) || q.write(qrc.toUtf8()) < 0 || !q.commit())
        messages.prepend("error: cannot write " + q.fileName());
    return messages;
}

} // namespace davevo::layoutgen
