/*
 * Benchmarks a report loaded from a generated layout: name lookups on 2000 cells, and whole-report
 * calculation of a master with four attachments. Reports are built before the timed loop, so only
 * GetCell or CalcData is measured.
 */
#include "bench/support/bench_main.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

#include <benchmark/benchmark.h>


#include <memory>

namespace {

using namespace davevo;

// A layout of `count` money cells named kom_0 ... kom_<count-1>.
QString layoutOf(int count)
{
    QString cells;
    for (int i = 0; i < count; ++i) {
        // Seven cells to a row, 100 apart across and 20 down per row; cell 15 lands at Left 100
        // (15 % 7 = 1) and Top 40 (15 / 7 = 2).
        cells += QStringLiteral("<TVXTCellMoney Name=\"kom_%1\" Left=\"%2\" Top=\"%3\" Width=\"100\" Height=\"20\" "
                                "CellType=\"etEditable\" CellNumber=\"%1\"/>")
                     .arg(i)
                     .arg((i % 7) * 100)
                     .arg((i / 7) * 20);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage Name=\"Page1\">"
                          "<TfrxMasterData Name=\"Band1\" Height=\"6000\" Width=\"718\">%1</TfrxMasterData>"
                          "</TfrxReportPage></TfrxReport>")
        .arg(cells);
}

void GetCellByName(benchmark::State& state)
{
    TVXTReport report;
    report.SetScript(layoutOf(2000));
    QStringList names;
    // Every 13th cell, 0 through 1989, gives 154 names, written with an upper-case prefix while
    // the layout names them in lower case.
    for (int i = 0; i < 2000; i += 13)
        names << QStringLiteral("KOM_%1").arg(i);
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(report.GetCell(name));
    }
    // Counts lookups, not passes: 154 per iteration.
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(GetCellByName);

// A master of 300 cells with four attachments of 300 cells; every pass sums
// the attachments into the master and recomputes every cell of each report.
void FullCalcDataWithAttachments(benchmark::State& state)
{
    const QString layout = layoutOf(300);
    auto bind = [](TVXTReport& report) {
        report.OnCalcData = [](TVXTReport* r, TVXTCustomCell* cell) {
            // A call for one cell returns at once; only the whole-report call sums kom_1 to
            // kom_299 into kom_0, adding kom_0 of every PIT/O attachment.
            if (cell)
                return;
            double total = 0;
            for (int i = 1; i < 300; ++i)
                total += r->GetCell(QStringLiteral("kom_%1").arg(i))->AsFloat();
            r->GetCell(QStringLiteral("kom_0"))->SetAsFloat(
                total + r->AnnexList().SumCellByNameFloat(QStringLiteral("PIT/O"), QStringLiteral("kom_0"), 0, nullptr));
        };
    };
    TVXTReport master;
    master.SetScript(layout);
    bind(master);
    for (int a = 0; a < 4; ++a) {
        auto* annex = new TVXTReport;
        annex->ReportName = QStringLiteral("PIT/O");
        annex->SetScript(layout);
        // Attachment a holds i * 1.25 + a, so kom_2 of attachment 2 is 4.5.
        for (int i = 1; i < 300; ++i)
            annex->GetCell(QStringLiteral("kom_%1").arg(i))->SetAsFloat(i * 1.25 + a);
        bind(*annex);
        master.AnnexList().Add(annex);
    }
    for (auto _ : state)
        master.CalcData(nullptr);
}
BENCHMARK(FullCalcDataWithAttachments)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
