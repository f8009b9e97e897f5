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
        const QString name = a.value("Name").toString();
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
        const auto obj = it->second.classOf.find(name);
        ASSERT_NE(obj, it->second.classOf.end()) << name.toStdString() << " missing in " << layout.toStdString();
        // the class has to fit the way the program uses the cell
        const QString cls = obj->second;
        if (use == "check") {
            EXPECT_EQ(cls, "TVXTCheckBox") << name.toStdString();
        } else if (use == "date") {
            EXPECT_EQ(cls, "TVXTCellDate") << name.toStdString();
        } else if (use == "money" || use == "whole") {
            EXPECT_TRUE(cls == "TVXTCellMoney" || cls == "TVXTCellFloat") << name.toStdString();
        }
        ++checked;
    }
    EXPECT_GT(checked, 4000);
}

TEST(Layouts, CellsCarryFormatsThatFitTheirUse)
{
    // whole-unit amounts show no decimals, shares enough decimals, and cells
    // the program relies on being non-negative have the minimum 0
    QXmlStreamReader r(davevo::resources::layoutResource("VXT_PIT28"));
    std::map<QString, QXmlStreamAttributes> attrs;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement)
            attrs[r.attributes().value("Name").toString()] = r.attributes();
    EXPECT_EQ(attrs["kom_pit28_podatek_nalezny"].value("ValueFormat").toString(), ",0");
    EXPECT_EQ(attrs["kom_pit28_przychod_3_razem_udzial"].value("ValueFormat").toString(), "0.000000");
    EXPECT_EQ(attrs["kom_pit28_przychod_3_wl_nazwisko"].value("CellMinValueCheck").toString(), "True");
    EXPECT_EQ(attrs["kom_pit28_cel_1"].value("RadioGroup").toString(), attrs["kom_pit28_cel_2"].value("RadioGroup").toString());
    EXPECT_NE(attrs["kom_pit28_cel_1"].value("RadioGroup").toString(), "");
}
