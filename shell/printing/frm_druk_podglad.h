#pragma once

// TfrmDrukPodglad: the preview of the composite report a print dialog
// prepared: paging, zoom, the navigator of form sections, printing a page
// range and saving a PDF file. The same window, unseen, is the PDF exporter
// behind every "PDF" button.

#include "data/wz_forma.h"
#include "platform/report/report.h"

#include <QScrollArea>
#include <QToolButton>

class QLabel;
class QStatusBar;
class QTreeWidget;

namespace davevo {

// The folder the user picked for PDF files in this run; the save dialog
// starts there.
extern QString FolderDocelowyPDF;
void WybierzFolderDocelowyPDF(QWidget* rodzic = nullptr);

// The page area of the preview: one prepared page at the current zoom,
// scrolled by the wheel.
class TPodgladStrony : public QScrollArea {
    Q_OBJECT
public:
    explicit TPodgladStrony(QWidget* rodzic = nullptr);
    void UstawRaport(const report::Report* raport);
    int Strona() const { return FStrona; } // 0-based
    void SetStrona(int strona);
    int LiczbaStron() const;
    double Powiekszenie() const { return FPowiekszenie; }
    void SetPowiekszenie(double zoom);
    void PowiekszenieSzerokosc();
    void PowiekszenieCalaStrona();

Q_SIGNALS:
    void ZmianaStrony();

private:
    void Odswiez();
    const report::Report* FRaport = nullptr;
    int FStrona = 0;
    double FPowiekszenie = 1;
    QLabel* FObraz;
};

class TfrmDrukPodglad : public TwzForma {
    Q_OBJECT
public:
    explicit TfrmDrukPodglad(QWidget* owner = nullptr);

    // Attaches the composite report (owned by the print dialog).
    void UstawRaport(report::Report* raport);
    report::Report* Raport() const { return FRaport; }

    bool TykniecieBazaStatyWszystkie() const { return FTykniecieBazaStatyWszystkie; }
    void SetTykniecieBazaStatyWszystkie(bool v) { FTykniecieBazaStatyWszystkie = v; }
    QString AlternatywnaNazwaPdf() const { return FAlternatywnaNazwaPdf; }
    void SetAlternatywnaNazwaPdf(const QString& v) { FAlternatywnaNazwaPdf = v; }

    int Pokaz();
    void FormShow();

    // Exports the attached report to a PDF file named `nazwa` (a "/" in it
    // becomes "-"), asking for the file first when AAskForFileName.
    void PodgladEksportDoPDFa(const QString& nazwa, bool AAskForFileName, bool AOpen);
    // Writes the prepared pages of AReport to ANazwaPliku; the file is built
    // in a private temporary folder and replaces the target only when
    // complete. Throws report::ReportError when it cannot be written.
    static void EksportujDoPDF(const report::Report& AReport, const QString& ANazwaPliku, bool AOtworz);

    void btnPDFClick();
    void btnPrintClick();
    void PokazNumerStrony();
    void PokazPowiekszenie();
    QString TekstPanelu(int panel) const;

    QWidget* pnlAkcje = nullptr;
    QToolButton* btnZoom100 = nullptr;
    QToolButton* btnZoomIn = nullptr;
    QToolButton* btnZoomOut = nullptr;
    QToolButton* btnZoomPageWidth = nullptr;
    QToolButton* btnZoomWholePage = nullptr;
    QToolButton* btnFirst = nullptr;
    QToolButton* btnPrev = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnLast = nullptr;
    QToolButton* btnOutline = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnSettings = nullptr;
    QToolButton* btnPDF = nullptr;
    QToolButton* btnPDFSettings = nullptr;
    QToolButton* btnZamknij = nullptr;
    QTreeWidget* outline = nullptr;
    TPodgladStrony* frxPodglad = nullptr;
    QStatusBar* sbStatus = nullptr;

private:
    void PokazOutline(bool pokaz);
    QToolButton* Przycisk(const QString& nazwa, const QString& podpowiedz, const QString& napis);

    report::Report* FRaport = nullptr;
    bool FTykniecieBazaStatyWszystkie = false;
    QString FAlternatywnaNazwaPdf;
    QLabel* FPanele[3] = {};
};

} // namespace davevo
