#include "tools/davevo-tool/transfer_output.h"

#include "calc/zestaw_obliczeniowy.h"
#include "shell/printing/frm_druk_przelew.h"
#include "tools/davevo-tool/baza_robocza.h"

#include <QFileInfo>

namespace davevo::tool {

QStringList ZapiszPrzelewZestawu(ZestawObliczeniowy& zestaw, const QString& plik)
{
    std::vector<DeklaracjaPrzelewu> deklaracje;
    for (TVXTReport* r : zestaw.Raporty()) {
        if (!r->MasterReport())
            deklaracje.push_back({zestaw.NazwaRaportu(r), r});
    }
    if (deklaracje.empty())
        throw ZestawError(QStringLiteral("the set has no main report"));
    // The forms' values are stored first, as the wizard window does before
    // it opens the dialog: filling the form loads the chosen report again.
    zestaw.ZapiszListe();
    const BazaRobocza baza;
    TPrzelew model;
    TfrmDrukPrzelew dlg(nullptr, deklaracje, &zestaw.dane, &model);
    dlg.FormShow();
    dlg.DrukEksportDoPDFa(QFileInfo(plik).absoluteFilePath(), false, false);
    if (!QFileInfo(plik).isFile())
        throw ZestawError(QStringLiteral("cannot write \"%1\"").arg(plik));
    const QString uklad = QString(UkladyPrzelewu.at(static_cast<size_t>(model.RodzajDruku()))).mid(4);
    QStringList linie;
    for (const TVXTCustomCell* cell : model.Raport().AllCells())
        linie << uklad + QLatin1Char('\t') + cell->name() + QLatin1Char('\t') + ZestawObliczeniowy::TekstKomorki(cell);
    return linie;
}

} // namespace davevo::tool
