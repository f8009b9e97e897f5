// One edit in the on-screen form of PIT-37 with four attachments: the host's
// amount control is opened on a cell, an amount is typed, Enter stores it,
// the form, its attachments and the master recalculate, every page cell is
// refreshed and the visible page is drawn again.
//   build/bin/bench_screen_form

#include "bench/support/bench_main.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_preview.h"
#include "resources/layout_resources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>

namespace {

using namespace davevo;

// The resource name is "VXT_" plus the layout, so "PIT37" reads VXT_PIT37.
std::unique_ptr<TVXTReport> makeReport(const char* layout, const char* name)
{
    auto report = std::make_unique<TVXTReport>();
    report->ReportName = QString::fromLatin1(name);
    report->ScriptFile = QString::fromLatin1(layout);
    report->TypeTag = 1;
    report->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_") + QLatin1String(layout))));
    return report;
}

// Every calculation reads its amounts by name, as the calculation classes do.
void bindAttachment(TVXTReport& report)
{
    // The editable money and float cell names are collected once. The handler captures the list by
    // value and looks up each cell by name on every recalculation.
    QStringList names;
    for (TVXTCustomCell* cell : report.AllCells()) {
        if (cell->CellType == etEditable && (cell->ControlType() == ctMoney || cell->ControlType() == ctFloat))
            names << cell->name();
    }
    report.OnCalcData = [names](TVXTReport* r, TVXTCustomCell*) {
        double total = 0;
        for (const QString& name : names)
            total += r->GetCell(name)->AsFloat();
        benchmark::DoNotOptimize(total);
    };
}

// Members initialise in declaration order. `amount` must come before `control`, which stores
// `amount.get()`. `preview` is declared last, so it is destroyed first.
struct Form {
    std::unique_ptr<TVXTReport> master = makeReport("PIT37", "PIT-37");
    std::unique_ptr<TVevavuComboFloat> amount = std::make_unique<TVevavuComboFloat>();
    TVXTEditControl control{amount.get()};
    TVXTPreview preview;

    Form()
    {
        // Worked example: income 1000 and costs 250 give 750. Gifts summed over every PIT/O
        // attachment, say 100, are subtracted, giving 650 after deductions.
        master->OnCalcData = [](TVXTReport* r, TVXTCustomCell*) {
            const double income = r->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat()
                - r->GetCell(QStringLiteral("kom_pit37_doch_koszt_praca"))->AsFloat();
            r->GetCell(QStringLiteral("kom_pit37_praca_dochod_podatnik"))->SetAsFloat(income);
            const double gifts = r->AnnexList().SumCellByNameFloat(
                QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_darowizny_podatnik"), 0, nullptr);
            r->GetCell(QStringLiteral("kom_pit37_odliczenia_czescb_pito_podatnik"))->SetAsFloat(gifts);
            r->GetCell(QStringLiteral("kom_pit37_dochod_po_odliczeniach"))->SetAsFloat(income - gifts);
        };
        // PIT/O appears twice, so the gift sum adds the cell from two attachments.
        const std::pair<const char*, const char*> attachments[] = {
            {"PITO", "PIT/O"}, {"PITO", "PIT/O"}, {"PITD", "PIT/D"}, {"PITB", "PIT/B"}};
        for (const auto& [layout, name] : attachments) {
            auto annex = makeReport(layout, name);
            bindAttachment(*annex);
            // release() hands the raw pointer to the list, and the unique_ptr no longer deletes
            // it.
            master->AnnexList().Add(annex.release());
        }
        amount->SetDecimalPlaces(2);
        // When an editor opens, the cell's value is loaded into the shared amount combo. On store,
        // the combo's value is written back to the cell.
        preview.OnGetEditControl = [this](TVXTCustomCell* cell, TVXTEditControl*& c) {
            amount->SetValue(cell->RealAsFloat());
            c = &control;
        };
        preview.OnSetCellValue = [this](TVXTCustomCell* cell) { cell->SetAsFloat(amount->Value()); };
        preview.SetReadOnly(false);
        preview.resize(1100, 900);
        preview.show();
        // The window is shown and activated, given the report and set to page 2. Pending events
        // are then processed, so the first layout and paint finish before any timing.
        QApplication::setActiveWindow(&preview);
        preview.SetVXTReport(master.get());
        preview.SetPageNo(2);
        QApplication::processEvents();
    }
};

// Sends a key press only, with no release, and delivers it at once through sendEvent.
void key(QWidget* target, int code, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

void EditOneAmountOnPit37WithAttachments(benchmark::State& state)
{
    Form form;
    TVXTCustomCell* cell = form.preview.PageCell(QStringLiteral("kom_pit37_doch_przych_praca"));
    QLineEdit* edit = form.amount->SpinEdit();
    int n = 0;
    for (auto _ : state) {
        form.preview.ShowEditor(cell, true);
        edit->selectAll();
        // Select-all makes the digits replace the old amount. The amounts run from 1000 to 5999,
        // for example n=0 types "1000".
        for (QChar c : QString::number(1000 + (n++ % 5000)))
            key(edit, c.unicode(), QString(c));
        key(edit, Qt::Key_Return);
        form.preview.Workspace()->viewport()->repaint();
    }
    // Reads the master's computed income after the loop. A value under 1000 marks the run as an
    // error.
    if (form.master->GetCell(QStringLiteral("kom_pit37_praca_dochod_podatnik"))->AsFloat() < 1000)
        state.SkipWithError("the edit did not reach the calculation");
}
BENCHMARK(EditOneAmountOnPit37WithAttachments)->Unit(benchmark::kMillisecond);

// The part after the store: recalculation and refresh of every page cell.
void RefreshPageCellsAfterCalculation(benchmark::State& state)
{
    Form form;
    for (auto _ : state)
        form.preview.UpdatePreviewCells(nullptr);
}
BENCHMARK(RefreshPageCellsAfterCalculation)->Unit(benchmark::kMillisecond);

// Drawing the visible part of page 2 at 100 %.
void RepaintVisiblePage(benchmark::State& state)
{
    Form form;
    for (auto _ : state)
        form.preview.Workspace()->viewport()->repaint();
}
BENCHMARK(RepaintVisiblePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
