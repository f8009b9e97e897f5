/*
 * Loads each report, in order, into a declaration print dialog that is never shown and hands its
 * PDF export the absolute form of plik.
 */
#include "shell/printing/eksport_pdf.h"

#include "shell/printing/frm_druk_deklaracja.h"

#include <QFileInfo>

namespace davevo {

void EksportujRaportyDoPdf(const std::vector<TVXTReport*>& raporty, const QString& plik)
{
    TfrmDrukDeklaracja dlg;
    for (const TVXTReport* r : raporty)
        dlg.DodajRaport(*r);
    dlg.DrukEksportDoPDFa(QFileInfo(plik).absoluteFilePath(), false, false);
}

} // namespace davevo
