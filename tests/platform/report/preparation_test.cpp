/*
 * Loads the sample layout into a Report, prepares it, and checks the prepared pages: where header,
 * child, data and footer bands land, how the outline comes from script procedures and before-print
 * events, that prepared objects are copies of the layout's, and how print types change them. Two
 * tests build their input directly. One puts 25 rows on pages with a header and footer to force
 * page breaks. The other runs an outline script through ReportScript and OutlineBuilder alone.
 * Each fixture test gets a fresh Report, and the test classes are registered before its XML is
 * read.
 */
#include "platform/report/report.h"
#include "platform/report/report_script.h"
#include "tests/platform/report/test_cell.h"

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::report;
using davevo::report::test::TestCell;

namespace {

class Preparation : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::registerTestClasses();
        report.loadFromXml(test::readTestData(QStringLiteral("sample_layout.xml")));
    }

    static Band* bandOn(const ReportPage& page, const QString& name)
    {
        Band* band = page.findBand(name);
        // ASSERT cannot be used in a function that returns a value, so a missing band is reported
        // with its name and null is still handed back to the caller.
        EXPECT_NE(band, nullptr) << name.toStdString();
        return band;
    }

    Report report;
};

// Total margin taken off the paper height when the tests work out where a page footer sits.
constexpr double kMargins = 20 * kUnitsPerMm;

} // namespace

TEST_F(Preparation, stacks_the_header_chain_below_the_margin_and_puts_the_footer_at_the_bottom)
{
    report.prepare(ptNormal);
    const PreparedReport& prepared = report.prepared();
    // The sample layout yields one portrait page and one landscape page.
    ASSERT_EQ(prepared.pageCount(), 2);

    const ReportPage& first = *prepared.page(0);
    // Band tops count from the top of the printable area, so the first header is at 0 and each
    // child follows the band above it, Child2 at 37.7953 + 75.5906.
    EXPECT_DOUBLE_EQ(bandOn(first, QStringLiteral("PageHeader1"))->top, 0);
    EXPECT_DOUBLE_EQ(bandOn(first, QStringLiteral("Child1"))->top, 37.7953);
    EXPECT_DOUBLE_EQ(bandOn(first, QStringLiteral("Child2"))->top, 37.7953 + 75.5906);
    // The footer is pinned to the bottom: its expected top counts back from the 297 mm paper
    // height, less kMargins and less 22.67718.
    EXPECT_NEAR(bandOn(first, QStringLiteral("PageFooter1"))->top, 297 * kUnitsPerMm - kMargins - 22.67718, 1e-9);
    // The last view of Child1 sits 30 units into its band, so its absolute top is the band top
    // plus 30.
    auto* cell = dynamic_cast<TestCell*>(first.findBand(QStringLiteral("Child1"))->views().back());
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->absoluteTop(), 37.7953 + 30);

    const ReportPage& second = *prepared.page(1);
    EXPECT_EQ(second.orientation, ReportPage::Orientation::Landscape);
    std::vector<double> rows;
    // Each printed copy of MasterData1 is a separate band on the page, so collecting every band
    // with that name gives the two row positions, 30 units apart.
    for (Band* band : second.bands()) {
        if (band->name() == QLatin1String("MasterData1"))
            rows.push_back(band->top);
    }
    EXPECT_EQ(rows, (std::vector<double>{37.7953, 67.7953})) << "RowCount prints the band twice";
    // On the landscape page the footer counts back from the 210 mm side instead.
    EXPECT_NEAR(bandOn(second, QStringLiteral("PageFooter2"))->top, 210 * kUnitsPerMm - kMargins - 22.67718, 1e-9);
}

TEST_F(Preparation, builds_the_outline_from_the_header_and_section_procedures)
{
    QStringList events;
    // Each script event is recorded as procedure:sender, which shows the order in which the bands
    // fire their OnBeforePrint procedures during preparation.
    report.setEventHandler([&](const QString& procedure, ReportComponent& sender) {
        events << procedure + QLatin1Char(':') + sender.name();
    });
    report.prepare(ptNormal);
    // Each item holds text, page index, top and children; the section entries sit under the page-1
    // root at the tops of Child1 and Child2 from the first test.
    const std::vector<OutlineItem> expected = {
        {QStringLiteral("Strona 1"),
         0,
         0,
         {{QStringLiteral("A. MIEJSCE SKŁADANIA ZEZNANIA"), 0, 37.7953, {}},
          {QStringLiteral("B. DANE PODATNIKA (O'Brien)"), 0, 37.7953 + 75.5906, {}}}},
        {QStringLiteral("Strona 2"), 1, 0, {}},
    };
    EXPECT_EQ(report.prepared().outline, expected);
    EXPECT_EQ(events, QStringList({"PageHeader1OnBeforePrint:PageHeader1", "Child1OnBeforePrint:Child1",
                                   "Child2OnBeforePrint:Child2", "Page2OnBeforePrint:Page2",
                                   "PageHeader2OnBeforePrint:PageHeader2"}));

    report.prepare(ptNormal);
    EXPECT_EQ(report.prepared().outline, expected) << "a second preparation starts a fresh outline";
}

TEST_F(Preparation, prepared_pages_are_copies_of_the_layout_objects)
{
    report.prepare(ptNormal);
    auto* layoutTitle = dynamic_cast<MemoView*>(report.findView(QStringLiteral("Title")));
    auto* pageTitle = dynamic_cast<MemoView*>(report.prepared().page(0)->findDescendant(QStringLiteral("Title")));
    ASSERT_TRUE(layoutTitle && pageTitle);
    // Distinct addresses with equal properties show the page holds a copy, not the layout object
    // itself.
    EXPECT_NE(layoutTitle, pageTitle);
    EXPECT_EQ(pageTitle->properties(), layoutTitle->properties());
    // Changing each side after preparation must leave the other as it was: the layout keeps its
    // text and the page keeps its fill colour.
    pageTitle->text = QStringLiteral("changed on the page");
    layoutTitle->color = 0;
    EXPECT_EQ(layoutTitle->text, QStringLiteral("ZEZNANIE O WYSOKOŚCI OSIĄGNIĘTEGO DOCHODU"));
    EXPECT_EQ(pageTitle->color, 15790320);
    // The copied title sits in a band whose parent is the prepared page, so the copy is wired into
    // the page's own tree.
    EXPECT_EQ(report.prepared().page(0)->findDescendant(QStringLiteral("Title"))->parent()->parent(),
              report.prepared().page(0));
}

TEST_F(Preparation, print_types_switch_the_objects_that_are_not_cells)
{
    const struct {
        TVXTPrintType type;
        ReportColor titleColor;
        bool titleVisible;
    } cases[] = {{ptNormal, 15790320, true}, {ptEconomic, kColorNone, true}, {ptValues, 15790320, false}};
    for (const auto& c : cases) {
        // The same Report is prepared again for each case, so the check on the layout colour also
        // shows that earlier preparations left the layout unchanged.
        report.prepare(c.type);
        const ReportPage& page = *report.prepared().page(0);
        auto* title = dynamic_cast<MemoView*>(page.findDescendant(QStringLiteral("Title")));
        auto* cell = dynamic_cast<TestCell*>(page.findDescendant(QStringLiteral("kom_test_NIP")));
        ASSERT_TRUE(title && cell);
        EXPECT_EQ(title->color, c.titleColor) << c.type;
        EXPECT_EQ(title->visible, c.titleVisible) << c.type;
        EXPECT_TRUE(cell->visible) << "cells decide for themselves while drawing";
        EXPECT_EQ(dynamic_cast<MemoView*>(report.findView(QStringLiteral("Title")))->color, 15790320)
            << "the layout keeps its colours";
    }
}

TEST(PreparationFlow, bands_that_do_not_fit_above_the_footer_start_a_new_page)
{
    Report report;
    // Head starts a new outline root each time the header prints, which gives one root per page.
    report.scriptText = {QStringLiteral("procedure Head(Sender: TfrxComponent); begin Outline.LevelRoot; "
                                        "Outline.AddItem('Strona'); end;")};
    auto* page = report.add(std::make_unique<ReportPage>());
    page->setName(QStringLiteral("Page1"));
    page->onBeforePrint = QStringLiteral("PageStart");
    auto* header = page->add(std::make_unique<PageHeaderBand>());
    header->setName(QStringLiteral("Header"));
    header->height = 40;
    header->onBeforePrint = QStringLiteral("Head");
    auto* footer = page->add(std::make_unique<PageFooterBand>());
    footer->setName(QStringLiteral("Footer"));
    footer->height = 20;
    auto* rows = page->add(std::make_unique<MasterDataBand>());
    rows->setName(QStringLiteral("Rows"));
    rows->height = 100;
    // 25 rows of 100 units cannot fit on one page, so preparation must break pages.
    rows->rowCount = 25;
    rows->child = QStringLiteral("Rows"); // a chain back to itself ends
    int pageStarts = 0;
    report.setEventHandler([&](const QString& procedure, ReportComponent&) { pageStarts += procedure == "PageStart"; });

    report.prepare(ptNormal);
    // 1046.93 - 20 for the footer leaves room below the 40 of the header for 9 rows.
    ASSERT_EQ(report.prepared().pageCount(), 3);
    // The rows split 9, 9 and 7. The footer top is 1046.93 - 20 = 1026.93, and the rows start at
    // 40, so (1026.93 - 40) / 100 is about 9.9, and 9 whole rows fit. PageStart runs once for each
    // of the 3 output pages.
    EXPECT_EQ(pageStarts, 3);
    for (const auto& p : report.prepared().pages) {
        ASSERT_GE(p->bands().size(), 2u);
        EXPECT_EQ(p->bands().front()->name(), QStringLiteral("Header"));
        EXPECT_EQ(p->bands().back()->name(), QStringLiteral("Footer"));
        // The band before the footer is a row; its bottom, top + 100, must not pass the footer
        // top, within rounding.
        EXPECT_LE(p->bands()[p->bands().size() - 2]->top + 100, p->bands().back()->top + 1e-6);
    }
    // The last page holds the 25 - 9 - 9 = 7 remaining rows plus the header and footer.
    EXPECT_EQ(report.prepared().page(2)->bands().size(), 2u + 25 - 18);
    EXPECT_EQ(report.prepared().outline.size(), 3u) << "one outline root per output page";
    // Outline page indices are zero-based, so the third root records page 2.
    EXPECT_EQ(report.prepared().outline[2].page, 2);
}

TEST(OutlineScript, runs_the_outline_statements_of_a_procedure_and_nothing_else)
{
    // The script mixes outline calls with line, brace and parenthesis comments, lower-case
    // keywords, other statements, and a string holding a doubled quote, an end; and a #32
    // character code.
    const ReportScript script({
        QStringLiteral("// built by the designer"),
        QStringLiteral("procedure Header(Sender: TfrxComponent);"),
        QStringLiteral("var i: Integer;"),
        QStringLiteral("begin"),
        QStringLiteral("  outline.levelroot;  { lower case works too }"),
        QStringLiteral("  Outline.AddItem('Strona ' + '1');"),
        QStringLiteral("  if True then begin Set('x', 1); end;"),
        QStringLiteral("end;"),
        QStringLiteral("procedure Section(Sender: TfrxComponent);"),
        QStringLiteral("begin"),
        QStringLiteral("  (* a comment with Outline.LevelRoot; inside *)"),
        QStringLiteral("  Outline.AddItem('C. DANE ''X'' end;'#32'Y');"),
        QStringLiteral("  Outline.LevelUp"),
        QStringLiteral("end;"),
        QStringLiteral("begin"),
        QStringLiteral("end."),
    });
    // Procedure lookup ignores case.
    EXPECT_TRUE(script.hasProcedure(QStringLiteral("HEADER")));
    EXPECT_FALSE(script.hasProcedure(QStringLiteral("Missing")));
    OutlineBuilder outline;
    // Each run passes the page index and top that the items added by that procedure receive.
    script.run(QStringLiteral("Header"), outline, 0, 0);
    script.run(QStringLiteral("Section"), outline, 0, 50);
    script.run(QStringLiteral("Section"), outline, 0, 80);
    // Running an unknown procedure leaves the outline unchanged.
    script.run(QStringLiteral("Missing"), outline, 0, 90);
    script.run(QStringLiteral("Header"), outline, 1, 0);
    const std::vector<OutlineItem> expected = {
        {QStringLiteral("Strona 1"),
         0,
         0,
         {{QStringLiteral("C. DANE 'X' end; Y"), 0, 50, {}}, {QStringLiteral("C. DANE 'X' end; Y"), 0, 80, {}}}},
        {QStringLiteral("Strona 1"), 1, 0, {}},
    };
    // The expected tree shows that AddItem leaves the new item current, so Section's items become
    // children of Strona 1, and that LevelUp returns to that level, so the second call adds a
    // sibling. The string parts are joined, '' becomes a quote and #32 a space, and Set and the if
    // statement leave no trace.
    EXPECT_EQ(outline.takeItems(), expected);
}
