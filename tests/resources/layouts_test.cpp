// The generated form layouts: up to date with their inventories, complete
// (every cell name the program addresses exists), and well formed (unique
// names, registered classes, a footer on every page, an outline).

#include "resources/layout_resources.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Points at the source tree, so tests compare against the committed files.
QString layoutsDir() { return QString(DAVEVO_SOURCE_DIR) + "/resources/layouts"; }

// Filled by readLayout in one pass over a layout's XML.
struct LayoutFacts {
    // Keys are lower-cased names, and the first element with a name keeps it.
    std::map<QString, QString> classOf; // object name -> element name
    // Each lower-cased name seen again after its first use, once per repeat.
    std::vector<QString> duplicates;
    // Number of TfrxReportPage elements.
    int pages = 0;
    // The root's ScriptText.Text attribute, which holds the outline calls.
    QString script;
    struct Footer {
        // The count of pages opened before the footer cell, so its page number counts from 1.
        int page;
        QString name, version, pageNo, count;
    };
    std::vector<Footer> footers;
    // Element name of every start element in document order, the root included.
    std::vector<QString> classes;
};

// Visits start elements only. pages is incremented before a footer is recorded, so a footer inside
// the second page gets page 2.
LayoutFacts readLayout(const QByteArray& xml)
{
    LayoutFacts f;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = r.attributes();
        const QString el = r.name().toString();
        if (el == "TfrxReport")
            f.script = a.value("ScriptText.Text").toString();
        if (el == "TfrxReportPage")
            ++f.pages;
        f.classes.push_back(el);
        // cells are looked up without regard to letter case
        const QString name = a.value("Name").toString().toLower();
        // emplace fails when the lower-case name is taken, and that name is recorded as a
        // duplicate: kom_A and KOM_a collide.
        if (!name.isEmpty() && !f.classOf.emplace(name, el).second)
            f.duplicates.push_back(name);
        if (el == "TVXTFooterCell")
            f.footers.push_back({f.pages, a.value("ReportName").toString(), a.value("ReportVersion").toString(),
                                 a.value("ReportPage").toString(), a.value("ReportPagesCount").toString()});
    }
    // A read error also ends the loop, so it is flagged here instead of returning partial facts
    // silently.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return f;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // Empty bytes for a file that cannot be opened, so an absent file compares unequal to a
    // present one instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Official identity of the footers: symbol, version and page count.
const std::map<QString, std::tuple<QString, QString, int>> kFooters = {
    {"PIT37", {"PIT-37", "31", 5}},  {"PIT36", {"PIT-36", "32", 10}}, {"PIT28", {"PIT-28", "27", 10}},
    {"PITO", {"PIT/O", "30", 5}},    {"PITD", {"PIT/D", "31", 2}},    {"PIT11", {"PIT-11", "29", 4}},
    {"IFT1", {"IFT-1", "18", 9}},    {"NIP7", {"NIP-7", "7", 4}},     {"ZAP3", {"ZAP-3", "6", 2}},
    {"PITCSR", {"PIT-CSR/PIT-CSRS", "2", 2}}, {"PITRB", {"PIT-RB/PIT-RBS", "2", 2}},
};

// Every element name a layout may use; any other fails EveryPageHasItsFooterAndOutline.
const std::set<QString> kRegistered = {
    "TfrxReport", "TfrxDataPage", "TfrxReportPage", "TfrxPageHeader", "TfrxChild", "TfrxPageFooter",
    "TfrxReportTitle", "TfrxMasterData", "TfrxMemoView", "TfrxShapeView", "TfrxPictureView", "TfrxRichView",
    "TVXTCellString", "TVXTCellDate", "TVXTCellFloat", "TVXTCellMoney", "TVXTCellInteger", "TVXTCheckBox",
    "TVXTPlusMinusCheckBox", "TVXTFooterCell", "TVXTZUSCellString", "TVXTZUSCellDate", "TVXTZUSCellFloat",
    "TVXTZUSCellMoney", "TVXTZUSCellInteger"};

// Layouts with no footer cells. Of these, only IRB and EDEKL_UPO carry an outline script.
const QStringList kNoFooter = {"PRZEL_PODATEK_1", "PRZEL_PODATEK_2", "PRZEL_PODATEK_4", "IRB",
                               "EDEKL_UPO", "EDEKL_UPO_BLAD", "EDEKL_PODSUMOWANIE"};

} // namespace

TEST(Layouts, GeneratedFilesMatchTheInventories)
{
    // The test regenerates every layout from the inventories into a temporary directory, so
    // layoutgen must already be built.
    const QString tool = QString(DAVEVO_BINARY_DIR) + "/bin/layoutgen";
    ASSERT_TRUE(QFile::exists(tool)) << "build the layoutgen tool first";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess p;
    p.start(tool, {layoutsDir() + "/inventory", tmp.path()});
    // Allows two minutes for all layouts.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // every layout keeps the page count its inventory gives
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString());

    const QStringList fresh = QDir(tmp.path()).entryList(QDir::Files, QDir::Name);
    // The committed set is the VXT_*.xml files plus layouts.qrc. Both lists are sorted by name, so
    // they compare directly.
    const QStringList committed = QDir(layoutsDir()).entryList({"VXT_*.xml", "layouts.qrc"}, QDir::Files, QDir::Name);
    EXPECT_EQ(fresh, committed) << "run: layoutgen resources/layouts/inventory resources/layouts";
    for (const QString& f : fresh)
        EXPECT_TRUE(fileBytes(tmp.filePath(f)) == fileBytes(layoutsDir() + "/" + f))
            << f.toStdString() << " is out of date: run layoutgen resources/layouts/inventory resources/layouts";
}

TEST(Layouts, AllFortyNineAreBuiltInResources)
{
    const QStringList names = davevo::resources::layoutNames();
    EXPECT_EQ(names.size(), 49);
    for (const char* n : {"PIT37", "PIT36", "PITO", "PIT28", "PRZEL_PODATEK_1", "IRB", "EDEKL_UPO_BLAD"})
        EXPECT_TRUE(names.contains(n)) << n;
    const QByteArray pit37 = davevo::resources::layoutResource("VXT_PIT37");
    // The built-in resource is the committed file unchanged.
    EXPECT_EQ(pit37, fileBytes(layoutsDir() + "/VXT_PIT37.xml"));
    EXPECT_TRUE(pit37.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"));
    // An empty or unknown name gives empty bytes, not an error.
    EXPECT_TRUE(davevo::resources::layoutResource("VXT_").isEmpty());
    EXPECT_TRUE(davevo::resources::layoutResource("VXT_NOSUCH").isEmpty());
}

TEST(Layouts, EveryPageHasItsFooterAndOutline)
{
    for (const QString& name : davevo::resources::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        const LayoutFacts f = readLayout(davevo::resources::layoutResource("VXT_" + name));
        EXPECT_GE(f.pages, 1);
        // gtest evaluates the streamed message only on failure, so front() runs only when
        // duplicates is non-empty.
        EXPECT_TRUE(f.duplicates.empty()) << "duplicate name " << f.duplicates.front().toStdString();
        for (const QString& el : f.classes)
            EXPECT_TRUE(kRegistered.count(el)) << "unregistered class " << el.toStdString();
        if (kNoFooter.contains(name)) {
            EXPECT_TRUE(f.footers.empty());
            // the transfer forms, the summary and the receipt-error print build no outline
            const bool outline = name == "IRB" || name == "EDEKL_UPO";
            EXPECT_EQ(f.script.contains("Outline.AddItem('Strona 1');"), outline);
            if (!outline) {
                // Layouts with no outline must have no script at all.
                EXPECT_TRUE(f.script.isEmpty());
            }
            continue;
        }
        // ASSERT, so the indexed loop below stays within footers.
        ASSERT_EQ((int)f.footers.size(), f.pages);
        for (int i = 0; i < f.pages; ++i) {
            // Footers appear in page order and show page i+1 of the total, e.g. 1/5 through 5/5
            // for PIT37.
            EXPECT_EQ(f.footers[i].page, i + 1);
            EXPECT_EQ(f.footers[i].pageNo, QString::number(i + 1));
            EXPECT_EQ(f.footers[i].count, QString::number(f.pages));
            EXPECT_EQ(f.footers[i].name, f.footers[0].name);
            EXPECT_TRUE(f.script.contains(QString("Outline.AddItem('Strona %1');").arg(i + 1)));
        }
        // Layouts listed in kFooters are also held to their symbol, version and page count.
        const auto known = kFooters.find(name);
        if (known != kFooters.end()) {
            const auto& [symbol, version, pages] = known->second;
            EXPECT_EQ(f.footers[0].name, symbol);
            EXPECT_EQ(f.footers[0].version, version);
            EXPECT_EQ(f.pages, pages);
        }
    }
}

namespace {

// One row of harvest.tsv: a cell name the program addresses, with what the
// calculations, writers and wizard steps do with it.
struct HarvestRow {
    // Taken from tab columns 0 to 4 and 6 to 8; column 5 is not kept.
    QString layout, name, usage, position, type, decimals, floor, note;
};

// A harvest.tsv that cannot be read gives no rows, which the row-count assertions of the tests
// turn into failures.
std::vector<HarvestRow> harvestRows()
{
    std::vector<HarvestRow> rows;
    QFile h(layoutsDir() + "/harvest.tsv");
    if (!h.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray& raw : h.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList f = line.split('\t');
        // Short lines are padded to nine fields, so the indexing below stays in range and a
        // missing column reads as empty.
        while (f.size() < 9)
            f << QString();
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[6], f[7], f[8]});
    }
    return rows;
}

// The settings of every named object of the built-in layouts, by layout
// and lower-case name (cells are found without regard to letter case).
class BuiltInCells {
public:
    // Parses a layout on its first request and caches it, so later lookups reuse the map. The
    // returned pointer points into the cache: it stays valid while this object lives, since
    // std::map never moves its elements. An unknown layout or name yields nullptr.
    const QXmlStreamAttributes* find(const QString& layout, const QString& name)
    {
        auto it = m_layouts.find(layout);
        if (it == m_layouts.end()) {
            auto& cells = m_layouts[layout];
            QXmlStreamReader r(davevo::resources::layoutResource("VXT_" + layout));
            while (!r.atEnd()) {
                if (r.readNext() != QXmlStreamReader::StartElement)
                    continue;
                QXmlStreamAttributes a = r.attributes();
                // The element name is stored as an extra Class attribute, so callers see class and
                // settings together.
                a.append("Class", r.name().toString());
                const QString n = a.value("Name").toString().toLower();
                // emplace keeps the first element of a repeated name.
                if (!n.isEmpty())
                    cells.emplace(n, a);
            }
            // Looks the layout up again, because it was end before parsing.
            it = m_layouts.find(layout);
        }
        const auto cell = it->second.find(name.toLower());
        return cell == it->second.end() ? nullptr : &cell->second;
    }

private:
    // Layout name, then lower-case cell name, then attributes with Class added.
    std::map<QString, std::map<QString, QXmlStreamAttributes>> m_layouts;
};

// Classes that can hold what the program keeps in a cell of each use.
const std::map<QString, QStringList> kClassesOfUse = {
    {"check", {"TVXTCheckBox"}},
    {"date", {"TVXTCellDate"}},
    {"text", {"TVXTCellString"}},
    {"integer", {"TVXTCellInteger"}},
    {"money", {"TVXTCellMoney", "TVXTCellFloat"}},
    {"whole", {"TVXTCellMoney", "TVXTCellFloat"}},
    {"tenths", {"TVXTCellMoney", "TVXTCellFloat"}},
    {"ratio", {"TVXTCellFloat"}},
    {"fraction", {"TVXTCellFloat"}},
    {"label", {"TfrxMemoView"}},
    {"rich", {"TfrxRichView"}},
    {"transfer", {"TVXTZUSCellString"}},
    {"float", {"TVXTZUSCellFloat"}},
};

// Decimals a number cell keeps: those of its display pattern (the cell
// rounds every value written into it to them); -1 for no rounding.
int decimalsKept(const QXmlStreamAttributes& a)
{
    // Without a ValueFormat, the class default of two decimals applies. An empty one means no
    // rounding. Otherwise the digits after the first dot count: ',0' gives 0, '0.00' gives 2,
    // '0.000000' gives 6.
    if (!a.hasAttribute("ValueFormat"))
        return 2; // the class's own ",0.00"
    const QString f = a.value("ValueFormat").toString();
    if (f.isEmpty())
        return -1;
    const int dot = f.indexOf('.');
    return dot < 0 ? 0 : int(f.size() - dot - 1);
}

QString where(const HarvestRow& r)
{
    // Names a harvest row in fault messages as layout, name and, if present, the note in
    // parentheses.
    return r.layout + " " + r.name + (r.note.isEmpty() ? QString() : " (" + r.note + ")");
}

// All faults of one kind in one message, each with the inventory to mend.
void expectNone(const QStringList& faults, const char* what)
{
    // Gathers every fault of one kind into a single expectation and prints at most the first 60,
    // so a broken inventory gives one readable failure.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " " << what << ", mend resources/layouts/inventory/<LAYOUT>.txt"
                                  << " and run layoutgen:\n"
                                  << faults.mid(0, 60).join('\n').toStdString();
}

} // namespace

TEST(Layouts, EveryAddressedCellNameExistsInItsLayoutWithAClassThatHoldsItsValues)
{
    const auto rows = harvestRows();
    // More than 4000 rows, so an unreadable or truncated harvest.tsv fails here.
    ASSERT_GT(rows.size(), 4000u);
    BuiltInCells cells;
    QStringList missing, wrongClass;
    for (const HarvestRow& r : rows) {
        const QXmlStreamAttributes* a = cells.find(r.layout, r.name);
        if (!a) {
            missing << where(r);
            continue;
        }
        const QString cls = a->value("Class").toString();
        const auto fit = kClassesOfUse.find(r.usage);
        // A use missing from kClassesOfUse stops the test, since it cannot be judged.
        ASSERT_NE(fit, kClassesOfUse.end()) << "unknown use " << r.usage.toStdString() << " of " << where(r).toStdString();
        // money passes in TVXTCellFloat but fails in TVXTCellInteger.
        if (!fit->second.contains(cls))
            wrongClass << where(r) + ": " + r.usage + " in a " + cls;
    }
    expectNone(missing, "cells the program addresses are missing");
    expectNone(wrongClass, "cells cannot hold what the program puts in them");
}

TEST(Layouts, CellsACalculationAssignsAreReadOnlyAndEntriesAreSaved)
{
    BuiltInCells cells;
    QStringList faults;
    int judged = 0;
    for (const HarvestRow& r : harvestRows()) {
        // C: a calculation assigns it on every pass; E: a person or the wizard
        // enters it (only editable cells are saved with the set); K: the load
        // writes it from the person's data and nobody edits it
        static const std::map<QString, QString> kTypeOf = {
            {"C", "etCalculated"}, {"E", "etEditable"}, {"K", "etConst"}};
        const auto want = kTypeOf.find(r.type);
        const QXmlStreamAttributes* a = cells.find(r.layout, r.name);
        // Skips rows with another type letter, cells absent from their layout (reported by the
        // previous test) and report-engine classes named Tfrx.
        if (want == kTypeOf.end() || !a || a->value("Class").startsWith(QLatin1String("Tfrx")))
            continue;
        // A cell without CellType counts as etConst.
        const QString type = a->hasAttribute("CellType") ? a->value("CellType").toString() : QString("etConst");
        if (type != want->second)
            faults << where(r) + ": " + type + ", its use asks for " + want->second;
        ++judged;
    }
    // More than 5000 judged rows, so the skips cannot empty the check.
    EXPECT_GT(judged, 5000);
    expectNone(faults, "cells have the wrong cell type");
}

TEST(Layouts, NumberCellsKeepTheDecimalsAndTheRangeOfTheirValues)
{
    BuiltInCells cells;
    QStringList faults;
    for (const HarvestRow& r : harvestRows()) {
        const QXmlStreamAttributes* a = cells.find(r.layout, r.name);
        // Substring test on the list string; only money, float and integer cells are judged.
        if (!a || !QString("TVXTCellMoney TVXTCellFloat TVXTCellInteger").contains(a->value("Class")))
            continue;
        // Integer cells keep no decimals, so the decimal demand is not checked for them.
        if (!r.decimals.isEmpty() && a->value("Class") != QLatin1String("TVXTCellInteger")) {
            // "=N": the calculation relies on the cell rounding to exactly N
            const bool exact = r.decimals.startsWith('=');
            // '=2' demands exactly 2 decimals; '3' demands at least 3.
            const int want = r.decimals.mid(exact ? 1 : 0).toInt();
            const int kept = decimalsKept(*a);
            // An exact demand needs kept equal to want. Otherwise the cell must not keep fewer,
            // and -1 (no rounding) passes. Decimals '4' with ValueFormat '0.00' gives kept 2 < 4,
            // a fault.
            if (exact ? kept != want : (kept >= 0 && kept < want))
                faults << where(r) + QString(": keeps %1 decimals, needs %2%3").arg(kept).arg(exact ? "exactly " : "").arg(want);
        }
        const bool capped = a->value("CellMaxValueCheck") == QLatin1String("True");
        const double max = a->value("CellMaxValue").toString().replace(',', '.').toDouble();
        // Amounts and counts must have no maximum at all.
        if (capped && (r.usage == "money" || r.usage == "whole" || r.usage == "tenths" || r.usage == "integer"))
            faults << where(r) + ": an amount or count capped at " + a->value("CellMaxValue").toString();
        // A ratio may be capped only at 100 or above.
        if (capped && r.usage == "ratio" && max < 100)
            faults << where(r) + ": a percentage capped below 100";
        const bool clamped = a->value("CellMinValueCheck") == QLatin1String("True");
        // floor '0' requires the minimum check on, with a minimum of exactly 0.
        if (r.floor == "0" && (!clamped || a->value("CellMinValue") != QLatin1String("0")))
            faults << where(r) + ": the calculation relies on the cell not going below 0";
        // floor '-' marks a signed value, which must have no minimum check.
        if (r.floor == "-" && clamped)
            faults << where(r) + ": a signed value in a cell clamped at " + a->value("CellMinValue").toString();
    }
    expectNone(faults, "number cells cannot hold their values");
}

TEST(Layouts, CellsCarryThePositionNumbersTheWritersUse)
{
    QFile h(layoutsDir() + "/harvest.tsv");
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    std::map<QString, std::map<QString, QString>> numberOf; // layout -> lower-case name -> CellNumber
    std::map<QString, std::set<QString>> numbers;           // layout -> numbers printed
    // Reads each layout once. Every element gets an entry, empty without a CellNumber, and
    // non-empty numbers are also collected per layout.
    auto load = [&](const QString& layout) {
        if (numberOf.count(layout))
            return;
        QXmlStreamReader r(davevo::resources::layoutResource("VXT_" + layout));
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString n = r.attributes().value("CellNumber").toString();
            numberOf[layout][r.attributes().value("Name").toString().toLower()] = n;
            if (!n.isEmpty())
                numbers[layout].insert(n);
        }
    };
    // Only positions of the form P_ followed by digits are checked; P_45 captures 45.
    static const QRegularExpression plain("^P_(\\d+)$");
    int checked = 0;
    for (const QByteArray& raw : h.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split('\t');
        // Reads harvest.tsv directly, needing only its first four columns.
        if (f.size() < 4 || f[0].startsWith('#'))
            continue;
        const auto m = plain.match(f[3]);
        if (!m.hasMatch())
            continue;
        load(f[0]);
        // operator[] yields an empty number for a name absent from the layout, which then goes to
        // the set check below.
        const QString n = numberOf[f[0]][f[1].toLower()];
        // further boxes of one position print no number of their own
        if (n.isEmpty()) {
            // An unnumbered cell passes if another cell of its layout prints that number, such as
            // a second box of position 45.
            EXPECT_TRUE(numbers[f[0]].count(m.captured(1))) << f[1].toStdString();
        } else {
            EXPECT_EQ(n, m.captured(1)) << f[0].toStdString() << " " << f[1].toStdString();
        }
        ++checked;
    }
    // More than 500 positions checked, so an unreadable or truncated harvest.tsv cannot pass
    // unnoticed.
    EXPECT_GT(checked, 500);
}

TEST(Layouts, CellsCarryFormatsThatFitTheirUse)
{
    // whole-unit amounts show no decimals, shares enough decimals, and cells
    // the program relies on being non-negative have the minimum 0
    QXmlStreamReader r(davevo::resources::layoutResource("VXT_PIT28"));
    std::map<QString, QXmlStreamAttributes> attrs;
    while (!r.atEnd()) {
        // Keyed by the exact Name, not lower-cased. Elements without a Name all share the empty
        // key.
        if (r.readNext() == QXmlStreamReader::StartElement)
            attrs[r.attributes().value("Name").toString()] = r.attributes();
    }
    // ',0' keeps no decimals (decimalsKept gives 0).
    EXPECT_EQ(attrs["kom_pit28_podatek_nalezny"].value("ValueFormat").toString(), ",0");
    // the column shares are percentages the calculation rounds to two decimals
    EXPECT_EQ(attrs["kom_pit28_przychod_3_razem_udzial"].value("ValueFormat").toString(), "0.00");
    EXPECT_EQ(attrs["kom_pit28_przychod_3_wl_nazwisko"].value("CellMinValueCheck").toString(), "True");
    // Both choices of one question must share a radio group, and that group must not be empty.
    EXPECT_EQ(attrs["kom_pit28_cel_1"].value("RadioGroup").toString(), attrs["kom_pit28_cel_2"].value("RadioGroup").toString());
    EXPECT_NE(attrs["kom_pit28_cel_1"].value("RadioGroup").toString(), "");
}

TEST(Layouts, PartnersTypeTheirShareAndTheirRevenueSharesAreAmounts)
{
    BuiltInCells cells;
    // the partner's share in per cent is typed (and saved) with six decimals
    const QXmlStreamAttributes* share = cells.find("PIT28B", "kom_pit28B_spolka_1_udzial");
    ASSERT_TRUE(share);
    EXPECT_EQ(share->value("CellType"), QLatin1String("etEditable"));
    // Six decimals by decimalsKept.
    EXPECT_EQ(share->value("ValueFormat"), QLatin1String("0.000000"));
    // the share of the revenue is an amount: 150,000.00 must not become 100
    const QXmlStreamAttributes* revenue = cells.find("PIT28B", "kom_pit28B_przychod_udzial_85_sp1");
    ASSERT_TRUE(revenue);
    EXPECT_EQ(revenue->value("Class"), QLatin1String("TVXTCellMoney"));
    EXPECT_EQ(revenue->value("CellType"), QLatin1String("etCalculated"));
    // No maximum at all, so the amount is kept whatever its size.
    EXPECT_NE(revenue->value("CellMaxValueCheck"), QLatin1String("True"));
    EXPECT_EQ(decimalsKept(*revenue), 2);
}

namespace {

struct GeneratorRun {
    // Stays -1 when layoutgen does not finish within the timeout.
    int exitCode = -1;
    QString errors;
    // Empty when layoutgen wrote no file for the layout.
    QByteArray xml;
};

// The temporary output directory is removed when this returns, so the layout's bytes are read
// before that.
GeneratorRun runGenerator(const QString& inventoryDir, const QString& layout)
{
    GeneratorRun run;
    QTemporaryDir tmp;
    QProcess p;
    p.start(QString(DAVEVO_BINARY_DIR) + "/bin/layoutgen", {inventoryDir, tmp.path()});
    if (!p.waitForFinished(60000))
        return run;
    run.exitCode = p.exitCode();
    run.errors = QString::fromUtf8(p.readAllStandardError());
    run.xml = fileBytes(tmp.filePath("VXT_" + layout + ".xml"));
    return run;
}

} // namespace

TEST(LayoutGenerator, WritesPagesFootersOutlineAndCellSettingsOfAnInventory)
{
    const GeneratorRun run = runGenerator(QString(DAVEVO_SOURCE_DIR) + "/tests/resources/data/inventory_ok", "TINY");
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QByteArray& xml = run.xml;
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<TfrxReport "));

    // Indexed by exact name, with pages and footers kept in document order.
    std::map<QString, QXmlStreamAttributes> byName;
    std::vector<QXmlStreamAttributes> pages, footers;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        byName[r.attributes().value("Name").toString()] = r.attributes();
        if (r.name() == QLatin1String("TfrxReportPage"))
            pages.push_back(r.attributes());
        if (r.name() == QLatin1String("TVXTFooterCell"))
            footers.push_back(r.attributes());
    }
    ASSERT_FALSE(r.hasError());
    // the forced landscape page and a footer "PIT-99 (7)" with n/2 on each page
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].value("Orientation"), QLatin1String("poLandscape"));
    EXPECT_EQ(pages[1].value("PaperWidth"), QLatin1String("297"));
    ASSERT_EQ(footers.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(footers[i].value("ReportName"), QLatin1String("PIT-99"));
        EXPECT_EQ(footers[i].value("ReportVersion"), QLatin1String("7"));
        EXPECT_EQ(footers[i].value("ReportPage"), QString::number(i + 1));
        EXPECT_EQ(footers[i].value("ReportPagesCount"), QLatin1String("2"));
    }
    const auto& rok = byName["kom_tiny_rok"];
    EXPECT_EQ(rok.value("CellNumber"), QLatin1String("4"));
    EXPECT_EQ(rok.value("ValueMask"), QLatin1String("____"));
    EXPECT_EQ(rok.value("CellMinValueCheck"), QLatin1String("True"));
    EXPECT_EQ(rok.value("CellMinValue"), QLatin1String("2000"));
    EXPECT_EQ(rok.value("CellMaxValue"), QLatin1String("2100"));
    EXPECT_EQ(rok.value("ThousandSeparator"), QLatin1String("False"));
    EXPECT_EQ(byName["kom_tiny_cel_1"].value("RadioGroup"), QLatin1String("1"));
    EXPECT_EQ(byName["kom_tiny_cel_2"].value("RadioGroup"), QLatin1String("1"));
    // Attribute values come back decoded, so the reader sees the literal angle brackets.
    EXPECT_EQ(byName["kom_tiny_cel_1"].value("CellText"), QString("złożenie </s>(zeznania)"));
    EXPECT_EQ(byName["kom_tiny_pomoc"].value("Visible"), QLatin1String("False"));
    const auto& podatek = byName["kom_tiny_podatek"];
    EXPECT_EQ(podatek.value("CellNumber"), QLatin1String("12"));
    EXPECT_EQ(podatek.value("CellNumberSuffix"), QLatin1String("a"));
    EXPECT_EQ(podatek.value("ValueFormat"), QLatin1String(",0"));
    EXPECT_EQ(podatek.value("CellType"), QLatin1String("etCalculated"));
    EXPECT_EQ(podatek.value("CellText"), QString("Podatek należny \"razem\" & zaokrąglony"));
    // markup brackets, quotes and ampersands as decimal character references
    EXPECT_TRUE(xml.contains("złożenie &#60;/s&#62;(zeznania)"));
    EXPECT_TRUE(xml.contains("&#34;razem&#34; &#38; zaokrąglony"));
    // tab order follows the inventory
    EXPECT_LT(rok.value("TabOrder").toInt(), byName["kom_tiny_cel_1"].value("TabOrder").toInt());
    // The hidden help cell still takes its place in the tab order.
    EXPECT_LT(byName["kom_tiny_pomoc"].value("TabOrder").toInt(), podatek.value("TabOrder").toInt());
    // the outline: a page item per page and an item per section
    EXPECT_TRUE(xml.contains("Outline.AddItem('Strona 2');"));
    EXPECT_TRUE(xml.contains("Outline.AddItem('B. PODATEK');"));
}

TEST(LayoutGenerator, RefusesNamesThatDifferOnlyInLetterCase)
{
    const GeneratorRun run = runGenerator(QString(DAVEVO_SOURCE_DIR) + "/tests/resources/data/inventory_bad", "BAD");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("BAD.txt:6: duplicate name KOM_BAD_X")) << run.errors.toStdString();
}
