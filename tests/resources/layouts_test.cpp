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

QString layoutsDir() { return QString(DAVEVO_SOURCE_DIR) + "/resources/layouts"; }

struct LayoutFacts {
    std::map<QString, QString> classOf; // object name -> element name
    std::vector<QString> duplicates;
    int pages = 0;
    QString script;
    struct Footer {
        int page;
        QString name, version, pageNo, count;
    };
    std::vector<Footer> footers;
    std::vector<QString> classes;
};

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
        if (!name.isEmpty() && !f.classOf.emplace(name, el).second)
            f.duplicates.push_back(name);
        if (el == "TVXTFooterCell")
            f.footers.push_back({f.pages, a.value("ReportName").toString(), a.value("ReportVersion").toString(),
                                 a.value("ReportPage").toString(), a.value("ReportPagesCount").toString()});
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return f;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Official identity of the footers: symbol, version and page count.
const std::map<QString, std::tuple<QString, QString, int>> kFooters = {
    {"PIT37", {"PIT-37", "31", 5}},  {"PIT36", {"PIT-36", "32", 10}}, {"PIT28", {"PIT-28", "27", 10}},
    {"PITO", {"PIT/O", "30", 5}},    {"PITD", {"PIT/D", "31", 2}},    {"PIT11", {"PIT-11", "29", 4}},
    {"IFT1", {"IFT-1", "18", 9}},    {"NIP7", {"NIP-7", "7", 4}},     {"ZAP3", {"ZAP-3", "6", 2}},
    {"PITCSR", {"PIT-CSR/PIT-CSRS", "2", 2}}, {"PITRB", {"PIT-RB/PIT-RBS", "2", 2}},
};

const std::set<QString> kRegistered = {
    "TfrxReport", "TfrxDataPage", "TfrxReportPage", "TfrxPageHeader", "TfrxChild", "TfrxPageFooter",
    "TfrxReportTitle", "TfrxMasterData", "TfrxMemoView", "TfrxShapeView", "TfrxPictureView", "TfrxRichView",
    "TVXTCellString", "TVXTCellDate", "TVXTCellFloat", "TVXTCellMoney", "TVXTCellInteger", "TVXTCheckBox",
    "TVXTPlusMinusCheckBox", "TVXTFooterCell", "TVXTZUSCellString", "TVXTZUSCellDate", "TVXTZUSCellFloat",
    "TVXTZUSCellMoney", "TVXTZUSCellInteger"};

const QStringList kNoFooter = {"PRZEL_PODATEK_1", "PRZEL_PODATEK_2", "PRZEL_PODATEK_4", "IRB",
                               "EDEKL_UPO", "EDEKL_UPO_BLAD", "EDEKL_PODSUMOWANIE"};

} // namespace

TEST(Layouts, GeneratedFilesMatchTheInventories)
{
    const QString tool = QString(DAVEVO_BINARY_DIR) + "/bin/layoutgen";
    ASSERT_TRUE(QFile::exists(tool)) << "build the layoutgen tool first";
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess p;
    p.start(tool, {layoutsDir() + "/inventory", tmp.path()});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // every layout keeps the page count its inventory gives
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString());

    const QStringList fresh = QDir(tmp.path()).entryList(QDir::Files, QDir::Name);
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
    EXPECT_EQ(pit37, fileBytes(layoutsDir() + "/VXT_PIT37.xml"));
    EXPECT_TRUE(pit37.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"));
    EXPECT_TRUE(davevo::resources::layoutResource("VXT_").isEmpty());
    EXPECT_TRUE(davevo::resources::layoutResource("VXT_NOSUCH").isEmpty());
}

TEST(Layouts, EveryPageHasItsFooterAndOutline)
{
    for (const QString& name : davevo::resources::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        const LayoutFacts f = readLayout(davevo::resources::layoutResource("VXT_" + name));
        EXPECT_GE(f.pages, 1);
        EXPECT_TRUE(f.duplicates.empty()) << "duplicate name " << f.duplicates.front().toStdString();
        for (const QString& el : f.classes)
            EXPECT_TRUE(kRegistered.count(el)) << "unregistered class " << el.toStdString();
        if (kNoFooter.contains(name)) {
            EXPECT_TRUE(f.footers.empty());
            // the transfer forms, the summary and the receipt-error print build no outline
            const bool outline = name == "IRB" || name == "EDEKL_UPO";
            EXPECT_EQ(f.script.contains("Outline.AddItem('Strona 1');"), outline);
            if (!outline) {
                EXPECT_TRUE(f.script.isEmpty());
            }
            continue;
        }
        ASSERT_EQ((int)f.footers.size(), f.pages);
        for (int i = 0; i < f.pages; ++i) {
            EXPECT_EQ(f.footers[i].page, i + 1);
            EXPECT_EQ(f.footers[i].pageNo, QString::number(i + 1));
            EXPECT_EQ(f.footers[i].count, QString::number(f.pages));
            EXPECT_EQ(f.footers[i].name, f.footers[0].name);
            EXPECT_TRUE(f.script.contains(QString("Outline.AddItem('Strona %1');").arg(i + 1)));
        }
        const auto known = kFooters.find(name);
        if (known != kFooters.end()) {
            const auto& [symbol, version, pages] = known->second;
            EXPECT_EQ(f.footers[0].name, symbol);
            EXPECT_EQ(f.footers[0].version, version);
            EXPECT_EQ(f.pages, pages);
        }
    }
}

TEST(Layouts, EveryAddressedCellNameExistsInItsLayout)
{
    QFile h(layoutsDir() + "/harvest.tsv");
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    std::map<QString, LayoutFacts> layouts;
    int checked = 0;
    for (const QByteArray& raw : h.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList f = line.split('\t');
        ASSERT_GE(f.size(), 3) << line.toStdString();
        const QString layout = f[0], name = f[1], use = f[2];
        auto it = layouts.find(layout);
        if (it == layouts.end())
            it = layouts.emplace(layout, readLayout(davevo::resources::layoutResource("VXT_" + layout))).first;
        const auto obj = it->second.classOf.find(name.toLower());
        ASSERT_NE(obj, it->second.classOf.end()) << name.toStdString() << " missing in " << layout.toStdString();
        // the class has to fit the way the program uses the cell
        const QString cls = obj->second;
        if (use == "check") {
            EXPECT_EQ(cls, "TVXTCheckBox") << name.toStdString();
        } else if (use == "date") {
            EXPECT_EQ(cls, "TVXTCellDate") << name.toStdString();
        } else if (use == "label") {
            EXPECT_EQ(cls, "TfrxMemoView") << name.toStdString();
        } else if (use == "money" || use == "whole") {
            EXPECT_TRUE(cls == "TVXTCellMoney" || cls == "TVXTCellFloat") << name.toStdString();
        }
        ++checked;
    }
    EXPECT_GT(checked, 4000);
}

TEST(Layouts, CellsCarryThePositionNumbersTheWritersUse)
{
    QFile h(layoutsDir() + "/harvest.tsv");
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    std::map<QString, std::map<QString, QString>> numberOf; // layout -> lower-case name -> CellNumber
    std::map<QString, std::set<QString>> numbers;           // layout -> numbers printed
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
    static const QRegularExpression plain("^P_(\\d+)$");
    int checked = 0;
    for (const QByteArray& raw : h.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split('\t');
        if (f.size() < 4 || f[0].startsWith('#'))
            continue;
        const auto m = plain.match(f[3]);
        if (!m.hasMatch())
            continue;
        load(f[0]);
        const QString n = numberOf[f[0]][f[1].toLower()];
        // further boxes of one position print no number of their own
        if (n.isEmpty()) {
            EXPECT_TRUE(numbers[f[0]].count(m.captured(1))) << f[1].toStdString();
        } else {
            EXPECT_EQ(n, m.captured(1)) << f[0].toStdString() << " " << f[1].toStdString();
        }
        ++checked;
    }
    EXPECT_GT(checked, 500);
}

TEST(Layouts, CellsCarryFormatsThatFitTheirUse)
{
    // whole-unit amounts show no decimals, shares enough decimals, and cells
    // the program relies on being non-negative have the minimum 0
    QXmlStreamReader r(davevo::resources::layoutResource("VXT_PIT28"));
    std::map<QString, QXmlStreamAttributes> attrs;
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement)
            attrs[r.attributes().value("Name").toString()] = r.attributes();
    }
    EXPECT_EQ(attrs["kom_pit28_podatek_nalezny"].value("ValueFormat").toString(), ",0");
    EXPECT_EQ(attrs["kom_pit28_przychod_3_razem_udzial"].value("ValueFormat").toString(), "0.000000");
    EXPECT_EQ(attrs["kom_pit28_przychod_3_wl_nazwisko"].value("CellMinValueCheck").toString(), "True");
    EXPECT_EQ(attrs["kom_pit28_cel_1"].value("RadioGroup").toString(), attrs["kom_pit28_cel_2"].value("RadioGroup").toString());
    EXPECT_NE(attrs["kom_pit28_cel_1"].value("RadioGroup").toString(), "");
}

namespace {

struct GeneratorRun {
    int exitCode = -1;
    QString errors;
    QByteArray xml;
};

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
