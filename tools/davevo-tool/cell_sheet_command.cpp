/*
 * Renders one sample cell of each cell class into a PNG grid, so a person can compare how the
 * kinds look. Each row comes from a factory in makers, and the three columns draw that cell on
 * screen, in an economic print and in a values-only print. Every drawing gets a new cell object
 * and its own DrawingStateScope and DrawContext, all painted by one painter on one image. Cell
 * classes are registered before any cell is made, and the painter is ended before the image is
 * written to the path given on the command line.
 */
#include "tools/davevo-tool/command.h"

#include "forms/vxt_typed_cells.h"
#include "forms/vxt_zus_cells.h"

#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

using namespace davevo;

// One row per cell class: on screen, in an economic print and in a
// values-only print, side by side, for a person to look at.
int cellSheet(const QStringList& arguments)
{
    // The only argument is the output path; any other count prints the usage line and exits with
    // 2.
    if (arguments.size() != 1) {
        QTextStream(stderr) << "usage: davevo-tool cell-sheet OUT.png\n";
        return 2;
    }
    // Runs once, before any cell object below is created.
    RegisterVXTCells();
    // These are factories, not cells, so each of the three columns draws a cell of its own and the
    // geometry set for one column never carries into the next.
    std::vector<std::function<std::unique_ptr<TVXTCustomCell>()>> makers = {
        [] {
            auto c = std::make_unique<TVXTCellString>();
            c->CellNumber = 1; c->CellText = QStringLiteral("Nazwisko </s>(tekst)"); c->ValueHAlign = report::HAlign::Left;
            c->SetAsString(QStringLiteral("KOWALSKA-ŻÓŁĆ")); c->CellType = etEditable; return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTCellString>();
            c->CellNumber = 2; c->CellText = QStringLiteral("Identyfikator (maska)"); c->ValueMask = QStringLiteral("___-___-__-__");
            c->ValueHAlign = report::HAlign::Left; c->SetAsString(QStringLiteral("1234567890")); c->CellType = etEditable;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTCellDate>();
            c->CellNumber = 3; c->CellNumberSuffix = QStringLiteral("a"); c->CellText = QStringLiteral("Data urodzenia");
            c->SetValueFormat(QStringLiteral("dd-mm-yyyy")); c->SetAsDate(31000); c->CellType = etEditable;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTCellMoney>();
            // The money cell is calculated and in warning state, and it has a restricted amount
            // set beside its value, so the sheet shows how both states are drawn.
            c->CellNumber = 44; c->CellText = QStringLiteral("Przychód|(kwota z PIT-11)"); c->SetAsFloat(123456.78);
            c->SetRestrictedAsFloat(100000); c->CellType = etCalculated; c->CellState = csWarning;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTCellFloat>();
            // No value is set, so this row shows how an empty calculated cell looks.
            c->CellNumber = 45; c->CellText = QStringLiteral("Kwota zerowa"); c->CellType = etCalculated;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTCellInteger>();
            c->CellNumber = 46; c->CellText = QStringLiteral("Liczba miesięcy"); c->SetAsInteger(12); c->CellType = etEditable;
            c->CellState = csError; return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTCheckBox>();
            c->CellNumber = 7; c->CellText = QStringLiteral("złożenie zeznania"); c->SetAsBoolean(true); c->CellType = etEditable;
            c->CheckOffsetX = 0.1; c->CheckOffsetY = 0.1; c->gapX = 0.2; return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTPlusMinusCheckBox>();
            // This cell has no CellNumber, unlike the numbered form cells above it.
            c->CellText = QStringLiteral("plus / minus"); c->SetAsInteger(1); c->CellType = etEditable;
            c->CheckOffsetX = 0.1; c->CheckOffsetY = 0.1; c->gapX = 0.2; return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTFooterCell>();
            // The footer takes only report name, version and page data, with no value or cell
            // text.
            c->ReportName = QStringLiteral("PIT-37"); c->ReportVersion = 31; c->ReportPage = 1; c->ReportPagesCount = 5;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTZUSCellString>();
            c->ValueMask = QStringLiteral("__|____|____"); c->SetAsString(QStringLiteral("1234567890")); c->MarkerColor = report::kColorNone;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
        [] {
            auto c = std::make_unique<TVXTZUSCellMoney>();
            c->ValueMask = QStringLiteral("____________"); c->SetAsFloat(1234.5); c->ValueDrawComma = true;
            return std::unique_ptr<TVXTCustomCell>(std::move(c)); },
    };
    // Image size from these numbers with the 11 factories above: 3 * 300 + 20 = 920 pixels wide
    // and 11 * 60 + 40 = 700 high.
    const int rowHeight = 60, column = 300;
    QImage image(3 * column + 20, static_cast<int>(makers.size()) * rowHeight + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Column titles sit at y = 20, above the first row of cells, which starts at y = 30.
    const char* titles[] = {"ekran", "wydruk oszczędny", "tylko wartości"};
    for (int col = 0; col < 3; ++col)
        painter.drawText(10 + col * column, 20, QString::fromUtf8(titles[col]));
    for (size_t row = 0; row < makers.size(); ++row) {
        for (int col = 0; col < 3; ++col) {
            auto cell = makers[row]();
            cell->left = 10 + col * column;
            // Rows are 60 pixels apart. Row 2, for example, has its top at 30 + 2 * 60 = 150.
            cell->top = 30 + static_cast<double>(row) * rowHeight;
            // A width of 270 leaves a 30-pixel gap before the next column's cells.
            cell->width = column - 30;
            // Transfer-form rows are one box high, as on the printed form.
            cell->height = dynamic_cast<TVXTZUSCustomCell*>(cell.get()) ? 22 : rowHeight - 12;
            // Every side is framed so that each cell's bounds show on the sheet.
            cell->frame.lines = report::FrameAll;
            // Column 0 is ptNormal, column 1 ptEconomic and column 2 ptValues, matching the three
            // titles.
            const TVXTPrintType type = col == 0 ? ptNormal : col == 1 ? ptEconomic : ptValues;
            // The scope lasts until the end of this iteration, so the print type covers only this
            // one draw call.
            DrawingStateScope state(false, type);
            report::DrawContext context;
            context.painter = &painter;
            // Only the screen column draws for the screen. Both print columns use the printer
            // target.
            context.target = col == 0 ? report::DrawTarget::Screen : report::DrawTarget::Printer;
            cell->draw(context);
        }
    }
    // Painting is finished before the image is saved.
    painter.end();
    // QImage picks the file format from the path's suffix; a failed write exits with 2.
    if (!image.save(arguments.first())) {
        QTextStream(stderr) << "cannot write " << arguments.first() << "\n";
        return 2;
    }
    return 0;
}

// Built at static initialisation, so "cell-sheet" is in the tool's command map before main
// dispatches.
const davevo::tool::ToolCommand command("cell-sheet", "cell-sheet OUT.png   (every cell class on screen and in print)", cellSheet);

} // namespace
