/*
 * Shows a prepared report page by page and lets the user zoom, move through pages or the outline,
 * print it and save it as PDF. TPodgladStrony holds the current page and zoom and redraws one
 * rendered image of that page. TfrmDrukPodglad builds the toolbar, navigator and status bar around
 * it and refreshes the status texts after each action. Without a report set by UstawRaport the
 * page area stays empty and printing and PDF return at once. FolderDocelowyPDF is one folder
 * shared by every preview for PDF files.
 */
#include "shell/printing/frm_druk_podglad.h"

#include "data/parametry_podatkowe.h"
#include "platform/shell/services.h"
#include "shell/printing/druk_reguly.h"
#include "shell/printing/drukarka_druku.h"
#include "shell/printing/wz_druk.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace davevo {

// Empty means no folder chosen: the save dialog then opens at its default, and a save without
// asking goes to the current directory.
QString FolderDocelowyPDF;

void WybierzFolderDocelowyPDF(QWidget* rodzic)
{
    QFileDialog dialog(rodzic, QStringLiteral("Wybierz folder docelowy"), FolderDocelowyPDF);
    dialog.setObjectName(QStringLiteral("dlgFolderPDF"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // Cancelling keeps the previous folder.
    if (Services::modal().run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FolderDocelowyPDF = dialog.selectedFiles().first();
}

// ------------------------------------------------------------ page area

TPodgladStrony::TPodgladStrony(QWidget* rodzic)
    : QScrollArea(rodzic)
    , FObraz(new QLabel)
{
    setObjectName(QStringLiteral("frxPodglad"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    FObraz->setMargin(10);
    setWidget(FObraz);
    // Not resizable, so the label keeps the image's size and scroll bars appear for pages larger
    // than the view.
    setWidgetResizable(false);
}

void TPodgladStrony::UstawRaport(const report::Report* raport)
{
    FRaport = raport;
    // Always back to the first page; no ZmianaStrony is emitted here, so callers refresh their own
    // page text.
    FStrona = 0;
    Odswiez();
}

int TPodgladStrony::LiczbaStron() const { return FRaport ? FRaport->prepared().pageCount() : 0; }

void TPodgladStrony::SetStrona(int strona)
{
    // Clamped to the report's pages, e.g. with 5 pages 7 gives 4 and -1 gives 0; with no pages it
    // stays 0.
    const int nowa = std::clamp(strona, 0, std::max(0, LiczbaStron() - 1));
    // An unchanged page neither redraws, scrolls nor signals, so Prev on the first page does
    // nothing.
    if (nowa == FStrona)
        return;
    FStrona = nowa;
    Odswiez();
    verticalScrollBar()->setValue(0);
    Q_EMIT ZmianaStrony();
}

void TPodgladStrony::SetPowiekszenie(double zoom)
{
    // Zoom is kept within 10 %..1000 %; the zoom buttons rely on this instead of checking bounds.
    FPowiekszenie = std::clamp(zoom, 0.1, 10.0);
    Odswiez();
}

void TPodgladStrony::PowiekszenieSzerokosc()
{
    const report::ReportPage* s = FRaport ? FRaport->prepared().page(FStrona) : nullptr;
    if (s)
        SetPowiekszenie((viewport()->width() - 40) / s->widthUnits());
}

void TPodgladStrony::PowiekszenieCalaStrona()
{
    const report::ReportPage* s = FRaport ? FRaport->prepared().page(FStrona) : nullptr;
    if (s)
        SetPowiekszenie(std::min((viewport()->width() - 40) / s->widthUnits(),
                                 (viewport()->height() - 40) / s->heightUnits()));
}

void TPodgladStrony::Odswiez()
{
    const report::ReportPage* s = FRaport ? FRaport->prepared().page(FStrona) : nullptr;
    if (!s) {
        FObraz->clear();
        return;
    }
    // Rendered for the printer target at the current zoom, so the preview shows the page as
    // printed.
    FObraz->setPixmap(QPixmap::fromImage(report::renderPage(*s, FPowiekszenie, report::DrawTarget::Printer)));
    FObraz->adjustSize();
}

// ------------------------------------------------------------ window

TfrmDrukPodglad::TfrmDrukPodglad(QWidget* owner)
    : TwzForma(owner)
{
    setObjectName(QStringLiteral("frmDrukPodglad"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(1000, 760);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    pnlAkcje = new QWidget(this);
    pnlAkcje->setObjectName(QStringLiteral("pnlAkcje"));
    pnlAkcje->setAutoFillBackground(true);
    auto* pasek = new QHBoxLayout(pnlAkcje);
    pasek->setContentsMargins(4, 2, 16, 2);
    pasek->setSpacing(2);
    btnZoom100 = Przycisk(QStringLiteral("btnZoom100"), QStringLiteral("100 %"), QStringLiteral("100%"));
    btnZoomIn = Przycisk(QStringLiteral("btnZoomIn"), QStringLiteral("+ 10 %"), QStringLiteral("+"));
    btnZoomOut = Przycisk(QStringLiteral("btnZoomOut"), QStringLiteral("- 10 %"), QStringLiteral("−"));
    btnZoomPageWidth = Przycisk(QStringLiteral("btnZoomPageWidth"), QStringLiteral("Szerokość strony"), QStringLiteral("↔"));
    btnZoomWholePage = Przycisk(QStringLiteral("btnZoomWholePage"), QStringLiteral("Cała strona"), QStringLiteral("▣"));
    btnFirst = Przycisk(QStringLiteral("btnFirst"), QStringLiteral("Pierwsza strona"), QStringLiteral("|◀"));
    btnPrev = Przycisk(QStringLiteral("btnPrev"), QStringLiteral("Poprzednia strona"), QStringLiteral("◀"));
    btnNext = Przycisk(QStringLiteral("btnNext"), QStringLiteral("Następna strona"), QStringLiteral("▶"));
    btnLast = Przycisk(QStringLiteral("btnLast"), QStringLiteral("Ostatnia strona"), QStringLiteral("▶|"));
    btnOutline = Przycisk(QStringLiteral("btnOutline"), QStringLiteral("Nawigator"), QStringLiteral("Nawigator"));
    btnOutline->setCheckable(true);
    btnPrint = Przycisk(QStringLiteral("btnPrint"), QStringLiteral("Wydruk"), QStringLiteral("Drukuj"));
    btnSettings = Przycisk(QStringLiteral("btnSettings"), QStringLiteral("Ustawienia"), QStringLiteral("Ustawienia"));
    btnPDF = Przycisk(QStringLiteral("btnPDF"), QStringLiteral("Zapisz PDF"), QStringLiteral("PDF"));
    btnPDFSettings = Przycisk(QStringLiteral("btnPDFSettings"), QStringLiteral("Konfiguracja PDF"), QStringLiteral("…"));
    btnPDFSettings->hide();
    // The page setup belongs to the printer chosen in the print dialog,
    // where paper and orientation are set; the preview shows them as set.
    btnSettings->setEnabled(false);
    // Buttons join the bar in creation order; the stretch pushes Zamknij to the right end.
    pasek->addStretch(1);
    btnZamknij = Przycisk(QStringLiteral("btnZamknij"), QStringLiteral("Zamknij"), QStringLiteral("Zamknij"));
    uklad->addWidget(pnlAkcje);

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(0);
    outline = new QTreeWidget(this);
    outline->setObjectName(QStringLiteral("outline"));
    outline->header()->hide();
    outline->setFixedWidth(212);
    frxPodglad = new TPodgladStrony(this);
    srodek->addWidget(outline);
    srodek->addWidget(frxPodglad, 1);
    uklad->addLayout(srodek, 1);

    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    // Page text, zoom text and a third panel taking the remaining width.
    const int szerokosci[3] = {100, 80, 0};
    for (int i = 0; i < 3; ++i) {
        FPanele[i] = new QLabel(sbStatus);
        if (szerokosci[i])
            FPanele[i]->setFixedWidth(szerokosci[i]);
        if (i == 1)
            FPanele[i]->setAlignment(Qt::AlignCenter);
        sbStatus->addWidget(FPanele[i], i == 2 ? 1 : 0);
    }
    uklad->addWidget(sbStatus);

    // The target page is computed at click time and then clamped by SetStrona, so Next on the last
    // page stays there.
    auto strona = [this](auto gdzie) {
        return [this, gdzie] {
            frxPodglad->SetStrona(gdzie());
            PokazNumerStrony();
        };
    };
    connect(btnFirst, &QToolButton::clicked, this, strona([] { return 0; }));
    connect(btnPrev, &QToolButton::clicked, this, strona([this] { return frxPodglad->Strona() - 1; }));
    connect(btnNext, &QToolButton::clicked, this, strona([this] { return frxPodglad->Strona() + 1; }));
    connect(btnLast, &QToolButton::clicked, this, strona([this] { return frxPodglad->LiczbaStron() - 1; }));
    auto zoom = [this](auto jak) {
        return [this, jak] {
            jak();
            PokazPowiekszenie();
        };
    };
    connect(btnZoom100, &QToolButton::clicked, this, zoom([this] { frxPodglad->SetPowiekszenie(1.0); }));
    // Steps of 0.1 are clamped by SetPowiekszenie; the rounding in TekstPowiekszenia hides the
    // binary remainder of repeated steps.
    connect(btnZoomIn, &QToolButton::clicked, this,
            zoom([this] { frxPodglad->SetPowiekszenie(frxPodglad->Powiekszenie() + 0.1); }));
    connect(btnZoomOut, &QToolButton::clicked, this,
            zoom([this] { frxPodglad->SetPowiekszenie(frxPodglad->Powiekszenie() - 0.1); }));
    connect(btnZoomPageWidth, &QToolButton::clicked, this, zoom([this] { frxPodglad->PowiekszenieSzerokosc(); }));
    connect(btnZoomWholePage, &QToolButton::clicked, this, zoom([this] { frxPodglad->PowiekszenieCalaStrona(); }));
    // The latch is already toggled when the click arrives: shown exactly
    // when the button was not down before the click.
    connect(btnOutline, &QToolButton::clicked, this, [this](bool wcisniety) { PokazOutline(wcisniety); });
    connect(btnPrint, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { btnPrintClick(); }); });
    connect(btnPDF, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { btnPDFClick(); }); });
    connect(btnPDFSettings, &QToolButton::clicked, this, [this] { WybierzFolderDocelowyPDF(this); });
    connect(btnZamknij, &QToolButton::clicked, this, [this] { done(mrCancel); });
    connect(frxPodglad, &TPodgladStrony::ZmianaStrony, this, [this] { PokazNumerStrony(); });
    connect(outline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The page stored with the item by UstawRaport; out-of-range values are clamped.
        frxPodglad->SetStrona(item->data(0, Qt::UserRole).toInt());
        PokazNumerStrony();
    });
}

QToolButton* TfrmDrukPodglad::Przycisk(const QString& nazwa, const QString& podpowiedz, const QString& napis)
{
    auto* b = new QToolButton(pnlAkcje);
    b->setObjectName(nazwa);
    b->setToolTip(podpowiedz);
    b->setText(napis);
    b->setAutoRaise(true);
    b->setMinimumSize(28, 26);
    pnlAkcje->layout()->addWidget(b);
    return b;
}

void TfrmDrukPodglad::UstawRaport(report::Report* raport)
{
    FRaport = raport;
    frxPodglad->UstawRaport(raport);
    outline->clear();
    if (!raport)
        return;
    // Recursive through a std::function that captures itself by reference, so it is only valid
    // during this call; items with no parent go to the top level.
    std::function<void(QTreeWidgetItem*, const report::OutlineItem&)> dodaj = [&](QTreeWidgetItem* rodzic,
                                                                                  const report::OutlineItem& o) {
        auto* item = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(outline);
        item->setText(0, o.text);
        item->setData(0, Qt::UserRole, o.page);
        for (const auto& d : o.children)
            dodaj(item, d);
    };
    for (const auto& o : raport->prepared().outline)
        dodaj(nullptr, o);
}

void TfrmDrukPodglad::PokazOutline(bool pokaz) { outline->setVisible(pokaz); }

int TfrmDrukPodglad::Pokaz()
{
    FormShow();
    return ShowModal();
}

void TfrmDrukPodglad::FormShow()
{
    outline->setFixedWidth(212);
    frxPodglad->SetStrona(0);
    // The page is set before fitting because the fit uses the current page's size.
    frxPodglad->PowiekszenieCalaStrona();
    // Checked together with showing the navigator so the latch matches it.
    btnOutline->setChecked(true);
    PokazOutline(true);
    PokazNumerStrony();
    PokazPowiekszenie();
}

void TfrmDrukPodglad::PokazNumerStrony()
{
    FPanele[0]->setText(TekstStrony(frxPodglad->Strona() + 1, frxPodglad->LiczbaStron()));
}

void TfrmDrukPodglad::PokazPowiekszenie() { FPanele[1]->setText(TekstPowiekszenia(frxPodglad->Powiekszenie())); }

QString TfrmDrukPodglad::TekstPanelu(int panel) const
{
    // Panels 0 to 2 only; any other index gives an empty string.
    return panel >= 0 && panel < 3 ? FPanele[panel]->text() : QString();
}

void TfrmDrukPodglad::btnPDFClick()
{
    QString nazwa = FAlternatywnaNazwaPdf;
    if (nazwa.isEmpty())
        nazwa = ProponowanaNazwaPdf(BiezaceDaneNazwyPdf(), Services::clock().now().date(), RokPodatkowy);
    PodgladEksportDoPDFa(nazwa, true, true);
}

void TfrmDrukPodglad::PodgladEksportDoPDFa(const QString& nazwa, bool AAskForFileName, bool AOpen)
{
    // No report: nothing is exported and no dialog appears.
    if (!FRaport)
        return;
    // The name may come from personal data and form names ("PIT/O"): it is
    // only ever the last part of the path; the folder is the user's choice
    // or the caller's.
    const QFileInfo podana(nazwa);
    // An absolute name keeps its folder and has only its file part cleaned; a relative one is
    // cleaned whole, so "PIT/O" becomes the file "PIT-O" in the chosen folder.
    const bool zFolderem = QDir::isAbsolutePath(nazwa);
    const QString plik = BezpiecznaNazwaPliku(zFolderem ? podana.fileName() : nazwa);
    QString sciezka;
    if (AAskForFileName) {
        QFileDialog dlgExport(this);
        dlgExport.setObjectName(QStringLiteral("dlgExport"));
        dlgExport.setAcceptMode(QFileDialog::AcceptSave);
        dlgExport.setDefaultSuffix(QStringLiteral("pdf"));
        dlgExport.setNameFilter(QStringLiteral("Pliki PDF (*.pdf)"));
        dlgExport.setOption(QFileDialog::DontUseNativeDialog, true);
        dlgExport.setDirectory(zFolderem ? podana.absolutePath() : FolderDocelowyPDF);
        dlgExport.selectFile(plik);
        // Cancelling the save dialog writes nothing.
        if (Services::modal().run(dlgExport) != QDialog::Accepted || dlgExport.selectedFiles().isEmpty())
            return;
        sciezka = dlgExport.selectedFiles().first();
    } else {
        // Without asking, the folder is the caller's, else the chosen PDF folder, else the current
        // directory.
        const QString folder = zFolderem ? podana.absolutePath()
                                         : (FolderDocelowyPDF.isEmpty() ? QDir::currentPath() : FolderDocelowyPDF);
        sciezka = QDir(folder).filePath(plik);
    }
    if (sciezka.isEmpty())
        return;
    EksportujDoPDF(*FRaport, sciezka, AOpen);
    // Counted only after a successful export, since EksportujDoPDF throws on failure.
    TwzDruk::Tyknij(stzPDF, FTykniecieBazaStatyWszystkie);
}

void TfrmDrukPodglad::EksportujDoPDF(const report::Report& AReport, const QString& ANazwaPliku, bool AOtworz)
{
    // The pages hold personal data: they are written in a private folder
    // and the finished file replaces the target in one step, so a failed
    // export leaves no half file and an older file stays whole.
    QTemporaryDir roboczy;
    // QTemporaryDir removes the folder and its copy when it goes out of scope, on return or throw;
    // an invalid folder stops the export before any data is written.
    if (!roboczy.isValid())
        throw report::ReportError(QStringLiteral("Nie można utworzyć folderu roboczego."));
    // Owner-only access keeps the working copy from other users.
    QFile::setPermissions(roboczy.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString tymczasowy = roboczy.filePath(QStringLiteral("wydruk.pdf"));
    {
        // Created empty first so the owner-only permissions are on the file before the sink writes
        // into it.
        QFile pusty(tymczasowy);
        if (pusty.open(QIODevice::WriteOnly))
            pusty.close();
        QFile::setPermissions(tymczasowy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        report::PdfSink ujscie(tymczasowy, AReport.name());
        QList<int> numery;
        for (int n = 1; n <= AReport.prepared().pageCount(); ++n)
            numery << n;
        // A report with no pages still gets one blank page begun, so the sink has a page to
        // finish.
        if (numery.isEmpty()) {
            report::ReportPage pusta;
            ujscie.beginPage(pusta);
        }
        if (!DrukujStrony(AReport.prepared(), numery, ujscie))
            throw report::ReportError(QStringLiteral("Nie można zapisać pliku PDF \"%1\".").arg(ANazwaPliku));
    }
    QFile zrodlo(tymczasowy);
    // QSaveFile writes beside the target and commit replaces it in one step; any failure before
    // that leaves the old file as it was.
    QSaveFile cel(ANazwaPliku);
    if (!zrodlo.open(QIODevice::ReadOnly) || !cel.open(QIODevice::WriteOnly) || cel.write(zrodlo.readAll()) < 0
        || !cel.commit())
        throw report::ReportError(QStringLiteral("Nie można zapisać pliku PDF \"%1\".").arg(ANazwaPliku));
    // The file is opened only after it was written whole.
    if (AOtworz)
        Services::urls().openLocalFile(ANazwaPliku);
}

void TfrmDrukPodglad::btnPrintClick()
{
    if (!FRaport)
        return;
    const int liczba = FRaport->prepared().pageCount();
    // The range option is offered; a report with no pages still yields the range 1..1.
    OpcjeDialoguDruku opcje = OpcjeDlaStron(liczba, true);
    DrukarkaDruku& drukarka = DrukarkaSystemowa();
    if (!drukarka.PokazDialogDruku(opcje, this))
        return;
    ZadanieDruku zadanie;
    zadanie.nazwa = FRaport->name();
    zadanie.kopie = opcje.kopie;
    zadanie.sortuj = opcje.sortuj;
    // The chosen range becomes a page list: for 5 pages, 2..4 gives "2,3,4" and {2,3,4}, and 1..5
    // gives an empty list that StronyZListy expands to all five.
    zadanie.strony = StronyZListy(ListaWybranychStron(opcje.odStrony, opcje.doStrony, liczba), liczba);
    // Copies and collation come from the dialog; two-sided printing in the printer stays off here.
    drukarka.Drukuj(FRaport->prepared(), zadanie);
}

} // namespace davevo
