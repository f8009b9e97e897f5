// Draws the on-screen form offscreen with a filled PIT-37 and a message list
// and writes it as PNG files, so its look can be checked without a display.

#include "forms/vxt_preview.h"
#include "resources/layout_resources.h"
#include "tools/support/picture_files.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace davevo;

namespace {

// Writes a text value into the report cell with this name; cell names here are plain ASCII, so the
// Latin-1 conversion keeps them as they are.
void set(TVXTReport& report, const char* name, const QString& value)
{
    report.GetCell(QString::fromLatin1(name))->SetAsString(value);
}

// Writes an amount as a float rather than as text, so the calculation handler below can read it
// back with AsFloat.
void setAmount(TVXTReport& report, const char* name, double value)
{
    report.GetCell(QString::fromLatin1(name))->SetAsFloat(value);
}

// Grabs the widget's current look into an image and writes it into the folder under this name. The
// boolean result lets main fold each failed picture into its exit code.
bool save(QWidget& widget, const QString& folder, const QString& name)
{
    return tools::savePicture(tools::grabWidget(widget), folder, name);
}

} // namespace

// Exits with 2 when no output folder is given. Otherwise it writes four pictures and exits with 0
// only when every one was saved, and 1 when any failed.
int main(int argc, char** argv)
{
    // QApplication must exist before any widget is made. It also removes Qt's own options from
    // argc/argv, so the count checked next covers only this tool's arguments.
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: davevo-screenform OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Creates any missing parent folders as well. The result is not checked, so a folder that
    // cannot be made shows up only as failed saves.
    QDir().mkpath(folder);

    TVXTReport report;
    report.ReportName = QStringLiteral("PIT-37");
    report.ScriptFile = QStringLiteral("PIT37");
    // The layout script is read from the program's built-in resources as UTF-8 text before any
    // handler is attached.
    report.SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_PIT37"))));
    // The report calls this handler to fill its starting data: identity and address texts, two
    // ticked choices, a birth date and three amounts that the calculation handler uses.
    report.OnLoadData = [](TVXTReport* r) {
        set(*r, "kom_pit37_NIP_PESEL_podatnik", QStringLiteral("85010112345"));
        set(*r, "kom_pit37_urzad", QStringLiteral("Urząd Skarbowy Warszawa-Mokotów"));
        set(*r, "kom_pit37_nazwisko_podatnik", QStringLiteral("Kowalska"));
        set(*r, "kom_pit37_imie_podatnik", QStringLiteral("Anna"));
        set(*r, "kom_pit37_kraj_podatnik", QStringLiteral("POLSKA"));
        set(*r, "kom_pit37_wojew_podatnik", QStringLiteral("mazowieckie"));
        set(*r, "kom_pit37_miasto_podatnik", QStringLiteral("Warszawa"));
        set(*r, "kom_pit37_ulica_podatnik", QStringLiteral("Puławska"));
        set(*r, "kom_pit37_dom_podatnik", QStringLiteral("12"));
        set(*r, "kom_pit37_kod_poczt_podatnik", QStringLiteral("02-515"));
        r->GetCell(QStringLiteral("kom_pit37_cel_1"))->SetAsBoolean(true);
        r->GetCell(QStringLiteral("kom_pit37_sposob_1"))->SetAsBoolean(true);
        r->GetCell(QStringLiteral("kom_pit37_data_ur_podatnik"))->SetAsDate(31048); // 1 January 1985
        // These amounts are picked so that the contribution limit takes effect: 84500 in revenue
        // and 3000 in costs leave 81500, which is below the 95000 in contributions.
        setAmount(*r, "kom_pit37_doch_przych_praca", 84500);
        setAmount(*r, "kom_pit37_doch_koszt_praca", 3000);
        setAmount(*r, "kom_pit37_ub_spol", 95000);
    };
    // The changed cell is ignored, so every recalculation redoes the year, the income and the
    // contribution limit as a whole.
    report.OnCalcData = [](TVXTReport* r, TVXTCustomCell*) {
        r->GetCell(QStringLiteral("kom_pit37_rok"))->SetAsInteger(2025);
        // Income is revenue minus costs: 84500 − 3000 = 81500.
        const double income = r->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat()
            - r->GetCell(QStringLiteral("kom_pit37_doch_koszt_praca"))->AsFloat();
        r->GetCell(QStringLiteral("kom_pit37_praca_dochod_podatnik"))->SetAsFloat(income);
        TVXTCustomCell* insurance = r->GetCell(QStringLiteral("kom_pit37_ub_spol"));
        // The contribution is capped at the income: min(95000, 81500) = 81500, the amount quoted
        // by the info message added below.
        insurance->SetRestrictedAsFloat(std::min(insurance->RealAsFloat(), income));
    };
    // HTML description shown for this cell in the description panel, which is switched on below
    // with SetShowCellDescription(true).
    report.GetCell(QStringLiteral("kom_pit37_urzad"))->CellDescription = QStringList{QStringLiteral(
        "<b>Urząd skarbowy</b>, do którego adresowane jest zeznanie: właściwy dla miejsca zamieszkania "
        "podatnika w ostatnim dniu roku podatkowego.")};

    TVXTPreview preview;
    preview.SetReadOnly(false);
    // The page-width zoom set after the report is attached is measured against this 1120-pixel
    // width.
    preview.resize(1120, 900);
    preview.SetShowMessages(true);
    preview.SetShowCellDescription(true);
    preview.SetMessageHeight(150);
    preview.SetOutlineVisible(true);
    preview.SetOutlineWidth(190);
    preview.show();
    // The preview keeps a pointer to the report. The report is declared first, so it is destroyed
    // after the preview.
    preview.SetVXTReport(&report);
    preview.SetZoomMode(zmPageWidth);

    // States are assigned straight to the cells' fields. UpdatePreviewCells is called afterwards
    // so the preview redraws them with their error, warning and checked looks.
    report.GetCell(QStringLiteral("kom_pit37_NIP_PESEL_malzonek"))->CellState = csError;
    report.GetCell(QStringLiteral("kom_pit37_urzad"))->CellState = csWarning;
    report.GetCell(QStringLiteral("kom_pit37_nazwisko_podatnik"))->CellState = csChecked;
    preview.UpdatePreviewCells(nullptr);
    // Each message carries a kind, a position label, its text, the name of the cell it concerns
    // and the report that owns the cell.
    preview.AddMessage(mkError, QStringLiteral("PIT-37 poz. 2"),
                       QStringLiteral("Przy rozliczeniu wspólnym z małżonkiem należy podać identyfikator podatkowy małżonka."),
                       QStringLiteral("kom_pit37_NIP_PESEL_malzonek"), &report);
    // The \r\n splits this warning into two lines in the message list.
    preview.AddMessage(mkWarning, QStringLiteral("PIT-37 poz. 6"),
                       QStringLiteral("Sprawdź, czy urząd skarbowy jest właściwy dla miejsca zamieszkania.\r\n"
                                      "Właściwość ustala się według stanu na 31 grudnia 2025 r."),
                       QStringLiteral("kom_pit37_urzad"), &report);
    preview.AddMessage(mkInfo, QStringLiteral("PIT-37 poz. 133"),
                       QStringLiteral("Odliczone składki ograniczono do wysokości dochodu (81 500,00 zł)."),
                       QStringLiteral("kom_pit37_ub_spol"), &report);
    // A hint with no position, no cell and no report, so it is not linked to any field.
    preview.AddMessage(mkHint, QString(), QStringLiteral("Zeznanie można złożyć przez internet."), QString(), nullptr);
    preview.SelectCell(preview.PageCell(QStringLiteral("kom_pit37_urzad")));
    // Messages are counted from 0 in the order added, so index 1 selects the warning on the same
    // office cell that is selected above.
    preview.Messages()->SetSelectedIndex(1);

    // Four pictures are taken: page 1 at page width, page 4 with the contribution cell selected,
    // page 1 as a whole page, and page 2 at 1.3 zoom with thumbnails and grouped messages instead
    // of the outline.
    bool ok = save(preview, folder, QStringLiteral("formularz_pit37_strona1.png"));
    preview.SetPageNo(4);
    preview.SelectCell(preview.PageCell(QStringLiteral("kom_pit37_ub_spol")));
    // &= means every later picture is still attempted after an earlier one fails, while any single
    // failure keeps ok false.
    ok &= save(preview, folder, QStringLiteral("formularz_pit37_strona4.png"));
    preview.SetPageNo(1);
    preview.SetZoomMode(zmWholePage);
    ok &= save(preview, folder, QStringLiteral("formularz_pit37_cala_strona.png"));
    preview.SetOutlineVisible(false);
    preview.SetThumbnailVisible(true);
    preview.SetGroupMessages(true);
    preview.SetZoom(1.3);
    preview.SetPageNo(2);
    ok &= save(preview, folder, QStringLiteral("formularz_pit37_miniatury.png"));
    return ok ? 0 : 1;
}
