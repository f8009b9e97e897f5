// PDF export through the declaration print dialog, as the "PDF" button runs
// it: the dialog's own copy of the ten-page PIT-36, preparation with the
// user's options, the composite report and the file written through the
// private working folder.
// Run: build/bin/bench_pdf_export

#include "bench/support/bench_main.h"
#include "forms/vxt_report.h"
#include "resources/layout_resources.h"
#include "shell/printing/frm_druk_deklaracja.h"
#include "shell/printing/frm_druk_podglad.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace davevo;

namespace {

std::unique_ptr<TVXTReport> pit36()
{
    auto r = std::make_unique<TVXTReport>();
    r->ScriptFile = QStringLiteral("PIT36");
    r->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_PIT36"))));
    return r;
}

void ExportPit36ThroughPrintDialog(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto raport = pit36();
    const QString path = dir.filePath(QStringLiteral("pit36.pdf"));
    int pages = 0;
    for (auto _ : state) {
        TfrmDrukDeklaracja dlg;
        dlg.DodajRaport(*raport);
        dlg.DrukEksportDoPDFa(path, false, false);
        pages = dlg.PrepRaport().prepared().pageCount();
    }
    state.SetLabel(QStringLiteral("%1 pages, %2 KiB").arg(pages).arg(QFileInfo(path).size() / 1024).toStdString());
}
BENCHMARK(ExportPit36ThroughPrintDialog)->Unit(benchmark::kMillisecond);

// The writing alone: the prepared pages of the composite report to a file.
void WritePreparedPit36(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto raport = pit36();
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*raport);
    const QString path = dir.filePath(QStringLiteral("pit36.pdf"));
    dlg.DrukEksportDoPDFa(path, false, false);
    for (auto _ : state)
        TfrmDrukPodglad::EksportujDoPDF(dlg.PrepRaport(), path, false);
    state.SetLabel(QStringLiteral("%1 pages").arg(dlg.PrepRaport().prepared().pageCount()).toStdString());
}
BENCHMARK(WritePreparedPit36)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
