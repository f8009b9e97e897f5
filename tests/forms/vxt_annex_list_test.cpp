/*
 * Tests the annex list of a master report. It covers counting and summing attached reports by
 * name, type tag and one excluded report, summing only the last match or only under a boolean
 * condition, and finding a report by pointer, by tag, type and number, or by database id. It also
 * checks that the master recalculates when annexes are added or removed. Each test builds a master
 * with smallReport and fills its list through annex. Added reports are never deleted by the test;
 * only the one taken back with Extract is deleted by hand.
 */
#include "tests/forms/form_fixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace davevo;
using davevo::test::smallReport;

namespace {

// Builds an attachment named name with type tag typeTag and sets its Tag, ReportNumber and DBID.
// It writes amount into the float cell kwota and the truncated amount into the integer cell
// liczba, so both sums below agree. The pointer is released from smallReport's unique pointer so
// the list can take it through Add.
TVXTReport* annex(const char* name, int typeTag, double amount, int tag = 7, int number = 0, int dbid = -1)
{
    TVXTReport* report = smallReport(QString::fromLatin1(name), typeTag).release();
    report->Tag = tag;
    report->ReportNumber = number;
    report->DBID = dbid;
    report->GetCell(QStringLiteral("kwota"))->SetAsFloat(amount);
    report->GetCell(QStringLiteral("liczba"))->SetAsInteger(static_cast<int>(amount));
    return report;
}

} // namespace

TEST(AnnexList, CountsAndSumsByNameTypeAndExclusion)
{
    auto master = smallReport(QStringLiteral("PIT-36"));
    auto& list = master->AnnexList();
    TVXTReport* first = annex("PIT/ZG", 1, 100);
    list.Add(first);
    list.Add(annex("PIT/ZG", 2, 50));
    list.Add(annex("PIT/O", 1, 7));

    // An empty name matches every report whatever the type, so all three count; with a name, type
    // 0 matches any type (2) and type 2 matches only the second PIT/ZG (1).
    EXPECT_EQ(list.CountReportByName(QString(), 2), 3);
    EXPECT_EQ(list.CountReportByName(QStringLiteral("PIT/ZG"), 0), 2);
    EXPECT_EQ(list.CountReportByName(QStringLiteral("PIT/ZG"), 2), 1);
    const QString zg = QStringLiteral("PIT/ZG"), cell = QStringLiteral("kwota");
    // 100 + 50 from both PIT/ZG reports; type 1 keeps only 100; passing first as the excluded
    // report leaves 50.
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloat(zg, cell, 0, nullptr), 150);
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloat(zg, cell, 1, nullptr), 100);
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloat(zg, cell, 0, first), 50);
    EXPECT_EQ(list.SumCellByNameInteger(zg, QStringLiteral("liczba"), 0, nullptr), 150);
    // A name that matches nothing sums to 0, while a cell name missing from a matching report
    // throws EAssertionFailed.
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloat(QStringLiteral("PIT/D"), cell, 0, nullptr), 0);
    EXPECT_THROW(list.SumCellByNameFloat(zg, QStringLiteral("brak"), 0, nullptr), EAssertionFailed);

    // A restricted float cell adds its restricted value.
    first->GetCell(cell)->SetRestrictedAsFloat(60);
    // The restricted 60 replaces first's 100 in the sum: 60 + 50 = 110.
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloat(zg, cell, 0, nullptr), 110);
}

TEST(AnnexList, FromLastAndWithCondition)
{
    auto master = smallReport(QStringLiteral("PIT-36"));
    auto& list = master->AnnexList();
    list.Add(annex("PIT/ZG", 1, 10));
    list.Add(annex("PIT/ZG", 1, 20));
    TVXTReport* third = annex("PIT/ZG", 1, 30);
    list.Add(third);
    const QString zg = QStringLiteral("PIT/ZG"), cell = QStringLiteral("kwota");
    // Only the last matching report is read: 30, not 10 + 20 + 30.
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloatFromLast(zg, cell, 1, nullptr), 30);
    // When the last match is excluded the result is 0; the sum does not fall back to the second
    // report's 20.
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloatFromLast(zg, cell, 1, third), 0) << "not the second one's value";

    list.Items(0)->GetCell(QStringLiteral("znak"))->SetAsBoolean(true);
    third->GetCell(QStringLiteral("znak"))->visible = false; // hidden condition: counts as usual
    // znak is true only on the first report, and third's hidden znak makes third count under
    // either condition: true gives 10 + 30 = 40, false gives 20 + 30 = 50.
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloatWithCondition(zg, cell, QStringLiteral("znak"), true, 0, nullptr), 40);
    EXPECT_DOUBLE_EQ(list.SumCellByNameFloatWithCondition(zg, cell, QStringLiteral("znak"), false, 0, nullptr), 50);
}

TEST(AnnexList, IdentityLookupsAndIndexErrors)
{
    auto master = smallReport(QStringLiteral("PIT-36"));
    auto& list = master->AnnexList();
    // Both reports share tag 20 and differ in type, number (1 and 2) and database id (501 and
    // 502).
    TVXTReport* a = annex("PIT/ZG", 1, 1, 20, 1, 501);
    TVXTReport* b = annex("PIT/ZG", 2, 1, 20, 2, 502);
    list.Add(a);
    list.Add(b);
    EXPECT_EQ(list.IndexOf(b), 1);
    // b matches tag 20 with type and number both 2; the same query with 3 last matches nothing and
    // gives -1.
    EXPECT_EQ(list.IndexOf(20, 2, 2), 1);
    EXPECT_EQ(list.IndexOf(20, 2, 3), -1);
    EXPECT_EQ(list.IndexOfDBID(501), 0);
    EXPECT_EQ(list.IndexOfDBID(9), -1);
    // Add returns the report's index, or -1 when the report is the list's own master.
    EXPECT_EQ(list.Add(master.get()), -1) << "the master is never its own attachment";
    EXPECT_EQ(list.Add(a), 0) << "a report already listed keeps its single place";
    EXPECT_EQ(list.Count(), 2);
    // Adding a report sets its MasterReport to the list's master.
    EXPECT_EQ(a->MasterReport(), master.get());
    // Bad indexes throw std::out_of_range, and a failed Delete leaves the count unchanged.
    EXPECT_THROW(list.Items(2), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
    EXPECT_EQ(list.Count(), 2);
}

TEST(AnnexList, AddingAndDeletingRecalculatesTheMaster)
{
    auto master = smallReport(QStringLiteral("PIT-36"));
    // The master's total is the sum of its attachments.
    master->OnCalcData = [](TVXTReport* r, TVXTCustomCell* cell) {
        // A null cell marks a whole-report calculation; the master then sets kwota to the sum of
        // its PIT/ZG attachments.
        if (!cell)
            r->GetCell(QStringLiteral("kwota"))->SetAsFloat(
                r->AnnexList().SumCellByNameFloat(QStringLiteral("PIT/ZG"), QStringLiteral("kwota"), 0, nullptr));
    };
    auto& list = master->AnnexList();
    TVXTReport* quiet = annex("PIT/ZG", 1, 40);
    // With AutoLoadData off, adding the report never triggers its OnLoadData, so loads stays 0.
    quiet->AutoLoadData = false;
    int loads = 0;
    quiet->OnLoadData = [&](TVXTReport*) { ++loads; };
    list.Add(annex("PIT/ZG", 1, 100));
    list.Add(quiet);
    EXPECT_EQ(loads, 0);
    // Adding each attachment recalculates the master: 100 + 40 = 140.
    EXPECT_DOUBLE_EQ(master->GetCell(QStringLiteral("kwota"))->AsFloat(), 140);
    // Delete removes the 100 report and recalculates the master down to 40.
    list.Delete(0);
    EXPECT_DOUBLE_EQ(master->GetCell(QStringLiteral("kwota"))->AsFloat(), 40);

    // Extract takes the report out without deleting it and clears its master, so the test deletes
    // it itself.
    TVXTReport* extracted = list.Extract(0);
    EXPECT_EQ(extracted->MasterReport(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    delete extracted;
}
