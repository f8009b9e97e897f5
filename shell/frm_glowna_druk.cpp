// The print windows the wizard window opens through the main window: the
// print dialog of forms, the PDF export of forms, the transfer form and the
// PDF target folder.

#include "shell/frm_glowna.h"

#include "shell/printing/frm_druk_deklaracja.h"
#include "shell/printing/frm_druk_podglad.h"
#include "shell/printing/frm_druk_przelew.h"

namespace davevo {

namespace {

// The print dialog of forms with copies of the reports, named for the PDF.
void przygotujDruk(TfrmDrukDeklaracja& druk, const std::vector<TVXTReport*>& raporty, const QString& nazwa,
                   bool wszystkie)
{
    druk.SetAlternatywnaNazwaPdf(nazwa);
    druk.SetTykniecieBazaStaty(true);
    druk.SetTykniecieBazaStatyWszystkie(wszystkie);
    for (TVXTReport* r : raporty)
        druk.DodajRaport(*r);
}

} // namespace

void TfrmGlowna::DrukujDeklaracje(const std::vector<TVXTReport*>& ARaporty, const QString& ANazwa, bool AWszystkie)
{
    TfrmDrukDeklaracja druk(kreator_ ? static_cast<QWidget*>(kreator_.get()) : this);
    przygotujDruk(druk, ARaporty, ANazwa, AWszystkie);
    druk.Pokaz();
}

void TfrmGlowna::EksportujDeklaracjeDoPdf(const std::vector<TVXTReport*>& ARaporty, const QString& ANazwa,
                                          bool AWszystkie)
{
    TfrmDrukDeklaracja druk(kreator_ ? static_cast<QWidget*>(kreator_.get()) : this);
    przygotujDruk(druk, ARaporty, ANazwa, AWszystkie);
    druk.DrukEksportDoPDFa(ANazwa, true, true);
}

void TfrmGlowna::PokazDrukPrzelewu(const std::vector<std::pair<QString, TVXTReport*>>& ADeklaracje, TKreatorDane& ADane)
{
    std::vector<DeklaracjaPrzelewu> deklaracje;
    for (const auto& [etykieta, raport] : ADeklaracje)
        deklaracje.push_back({etykieta, raport});
    TfrmDrukPrzelew druk(kreator_ ? static_cast<QWidget*>(kreator_.get()) : this, std::move(deklaracje), &ADane);
    druk.Pokaz();
}

void TfrmGlowna::WybierzFolderDocelowyPDF() { davevo::WybierzFolderDocelowyPDF(this); }

} // namespace davevo
