#include "shell/printing/frm_druk_deklaracja.h"

namespace davevo {

TfrmDrukDeklaracja::TfrmDrukDeklaracja(QWidget* AOwner)
    : TwzDruk(AOwner)
{
    setObjectName(QStringLiteral("frmDrukDeklaracja"));
    setWindowTitle(QStringLiteral("Wydruk deklaracji"));
    labTytulOkna->setText(QStringLiteral("Wydruk"));
    labTytulOkna->adjustSize();
    resize(483 + 4, 613 + 24 + 2);

    // The base actions are rebound: printing and previewing also store the
    // margins typed.
    actDruk->disconnect(this);
    actPodglad->disconnect(this);
    connect(actDruk, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { actDrukExecute(); }); });
    connect(actPodglad, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { actPodgladExecute(); }); });
    sctPDF = new QAction(QStringLiteral("PDF"), alAkcje);
    sctPDF->setObjectName(QStringLiteral("sctPDF"));
    connect(sctPDF, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { sctPDFExecute(); }); });
    btnPDF = PrzyciskPaska(QStringLiteral("btnPDF"), QStringLiteral("PDF"), 306, sctPDF);
    btnPDF->setGeometry(306, 9, 60, 23);
    btnAnuluj->setGeometry(483 - 98, 9, 90, 23);

    // Paper size and orientation keep their own visibility, so their stored
    // or default choices still apply; only their panel is hidden.
    for (int i : {5, 6, 7, 8, 9})
        SetVisibleRamka(i, false);
    pnlFormatPapieru->setVisible(false);
    DopasujWysokosc();
}

void TfrmDrukDeklaracja::actDrukExecute()
{
    Drukuj();
    ZapiszMarginesy();
}

void TfrmDrukDeklaracja::actPodgladExecute()
{
    // The margins typed before the preview are kept even when the preview
    // ends in an error or is closed without printing.
    try {
        Podglad();
    } catch (...) {
        ZapiszMarginesy();
        throw;
    }
    ZapiszMarginesy();
}

void TfrmDrukDeklaracja::sctPDFExecute() { DrukEksportDoPDFa(AlternatywnaNazwaPdf(), true, true); }

void TfrmDrukDeklaracja::PoTypieWydruku2(TVXTReport& raport)
{
    for (report::View* view : raport.Report().allViews()) {
        if (view->name() == QLatin1String("lblNazwaDeklaracji")) {
            view->visible = true;
            view->printable = true;
        }
    }
}

} // namespace davevo
