/*
 * Connects report pages to a printer: OpcjeDlaStron presets the dialog, the replaceable
 * DrukarkaDruku shows the system dialog and prints, and DrukujStrony draws each chosen page into a
 * sink. The current printer lives in one function-local static. DrukarkaSystemowa creates the
 * Qt-backed printer on first use and after a null replacement, and UstawDrukarkeDruku swaps it and
 * hands back the old one.
 */
#include "shell/printing/drukarka_druku.h"

#include "platform/shell/services.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace davevo {

OpcjeDialoguDruku OpcjeDlaStron(int liczbaStron, bool zakresStron)
{
    OpcjeDialoguDruku opcje;
    opcje.sortuj = true;
    opcje.zakresStron = zakresStron;
    opcje.minStrona = 1;
    // A document with no pages still gets a valid 1..1 range.
    opcje.maxStrona = std::max(1, liczbaStron);
    opcje.odStrony = 1;
    opcje.doStrony = opcje.maxStrona;
    return opcje;
}

bool DrukujStrony(const report::PreparedReport& strony, const QList<int>& numery, report::PageSink& ujscie)
{
    for (const int numer : numery) {
        // Numbers are 1-based while pages are fetched 0-based; numbers with no page are skipped,
        // and finish still runs when nothing was drawn.
        const report::ReportPage* strona = strony.page(numer - 1);
        if (!strona)
            continue;
        QPainter& painter = ujscie.beginPage(*strona);
        report::PageDrawOptions opcje;
        // Scaled by the device resolution over 96, e.g. a 600 dpi device draws at 6.25.
        opcje.scale = ujscie.dotsPerInch() / 96.0;
        opcje.target = ujscie.target();
        report::drawPage(painter, *strona, opcje);
        ujscie.endPage();
    }
    return ujscie.finish();
}

namespace {

// The system printers through Qt; the last choice of printer is kept for
// the run, as the system print dialog does.
class DrukarkaQt final : public DrukarkaDruku {
public:
    bool PokazDialogDruku(OpcjeDialoguDruku& opcje, QWidget* rodzic) override
    {
        QPrintDialog dialog(&printer_, rodzic);
        dialog.setObjectName(QStringLiteral("dlgDrukuj"));
        QAbstractPrintDialog::PrintDialogOptions o = QAbstractPrintDialog::PrintCollateCopies;
        if (opcje.zakresStron)
            o |= QAbstractPrintDialog::PrintPageRange;
        dialog.setOptions(o);
        dialog.setMinMax(opcje.minStrona, opcje.maxStrona);
        // Range and from/to are reset before each showing, so a range chosen last time is not
        // preset, while the chosen printer itself stays.
        printer_.setPrintRange(QPrinter::AllPages);
        printer_.setFromTo(0, 0);
        printer_.setCollateCopies(opcje.sortuj);
        if (Services::modal().run(dialog) != QDialog::Accepted)
            return false;
        // The printer's range is used only when page ranges were offered and a from page above 0
        // came back; otherwise the whole min..max range is reported.
        if (opcje.zakresStron && printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0) {
            opcje.odStrony = printer_.fromPage();
            opcje.doStrony = printer_.toPage();
        } else {
            opcje.odStrony = opcje.minStrona;
            opcje.doStrony = opcje.maxStrona;
        }
        opcje.kopie = printer_.copyCount();
        opcje.sortuj = printer_.collateCopies();
        return true;
    }

    void Drukuj(const report::PreparedReport& strony, const ZadanieDruku& zadanie) override
    {
        printer_.setDocName(zadanie.nazwa);
        printer_.setCopyCount(zadanie.kopie);
        printer_.setCollateCopies(zadanie.sortuj);
        printer_.setDuplex(zadanie.dwustronnieWDrukarce ? QPrinter::DuplexLongSide : QPrinter::DuplexNone);
        // Page selection is already done by zadanie.strony, so the printer is told to print all it
        // receives.
        printer_.setPrintRange(QPrinter::AllPages);
        report::PrinterSink ujscie(printer_);
        if (!DrukujStrony(strony, zadanie.strony, ujscie))
            throw report::ReportError(QStringLiteral("Drukowanie nie powiodło się."));
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

std::unique_ptr<DrukarkaDruku>& biezaca()
{
    static std::unique_ptr<DrukarkaDruku> d;
    return d;
}

} // namespace

DrukarkaDruku& DrukarkaSystemowa()
{
    auto& d = biezaca();
    if (!d)
        d = std::make_unique<DrukarkaQt>();
    return *d;
}

std::unique_ptr<DrukarkaDruku> UstawDrukarkeDruku(std::unique_ptr<DrukarkaDruku> drukarka)
{
    auto poprzednia = std::move(biezaca());
    biezaca() = std::move(drukarka);
    return poprzednia;
}

} // namespace davevo
