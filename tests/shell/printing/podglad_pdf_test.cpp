/*
 * Tests the print preview and PDF export of the declaration print dialog. Reports are added to a
 * TfrmDrukDeklaracja with DodajRaport, and then the preview or PDF action is triggered. Handlers
 * registered under frmDrukPodglad and dlgExport act for the user: they click toolbar buttons,
 * choose the file or cancel. The PDFs written are read back with pdfinfo and pdftotext, so page
 * sizes, page count and text come from the file itself. Global state is checked after each run:
 * VXTInPreview, VXTCurrentPrintType, FolderDocelowyPDF and the statistics callback.
 */
#include "resources/layout_resources.h"
#include "shell/printing/druk_reguly.h"
#include "shell/printing/eksport_pdf.h"
#include "shell/printing/frm_druk_deklaracja.h"
#include "shell/printing/frm_druk_podglad.h"
#include "tests/shell/printing/druk_fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::raportStron;
using davevo::test::SrodowiskoDruku;

namespace {

// Runs a poppler tool; a tool that is not installed fails the test.
QString uruchom(const QString& program, const QStringList& argumenty)
{
    // An empty path means the tool was not found. Nothing is started, and the empty output makes
    // the caller's checks fail.
    const QString sciezka = davevo::test::requiredTool(program);
    if (sciezka.isEmpty())
        return {};
    QProcess p;
    p.start(sciezka, argumenty);
    // Waits at most a minute; after a timeout only the output written so far is returned.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Loads the layout resource named VXT_ plus uklad and keeps the bare name in ScriptFile; for
// example, PIT37 reads VXT_PIT37.
std::unique_ptr<TVXTReport> formularz(const QString& uklad)
{
    auto r = std::make_unique<TVXTReport>();
    r->ScriptFile = uklad;
    r->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_") + uklad)));
    return r;
}

// Page sizes in points as pdfinfo reports them, page by page.
QStringList rozmiaryStron(const QString& plik)
{
    QStringList rozmiary;
    // The -f and -l range makes pdfinfo print a "Page N size" line for each page, which the
    // pattern needs. Pages past 100 are not listed.
    const QString info = uruchom(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("100"), plik});
    static const QRegularExpression wzor(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = wzor.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // Sizes are rounded to whole points, so an A4 page of 595.276 x 841.89 becomes 595x842.
        // Portrait and landscape differ only in the order of the two numbers.
        rozmiary << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    return rozmiary;
}

} // namespace

TEST(PrintPreview, ToolBarPagesZoomsAndHidesTheNavigator)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 3);
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*a);
    dlg.FormShow();
    bool widziany = false;
    env.fakes.modal.handlers[QStringLiteral("frmDrukPodglad")] = [&](QDialog& d) {
        auto& p = static_cast<TfrmDrukPodglad&>(d);
        widziany = true;
        // VXTInPreview is set only while the preview runs; after it closes the flag is checked to
        // be false again.
        EXPECT_TRUE(VXTInPreview);
        EXPECT_EQ(p.TekstPanelu(0), QStringLiteral("Strona 1 z 3"));
        EXPECT_FALSE(p.outline->isHidden());
        EXPECT_TRUE(p.btnOutline->isChecked());
        p.btnNext->click();
        EXPECT_EQ(p.TekstPanelu(0), QStringLiteral("Strona 2 z 3"));
        p.btnLast->click();
        // Next on the last page keeps page 3, so paging stops at the end rather than wrapping.
        p.btnNext->click();
        EXPECT_EQ(p.TekstPanelu(0), QStringLiteral("Strona 3 z 3"));
        p.btnFirst->click();
        EXPECT_EQ(p.TekstPanelu(0), QStringLiteral("Strona 1 z 3"));
        // Zoom is set to a fixed 100 % first, so one step of btnZoomIn is seen to add 10.
        p.btnZoom100->click();
        EXPECT_EQ(p.TekstPanelu(1), QStringLiteral("100 %"));
        p.btnZoomIn->click();
        EXPECT_EQ(p.TekstPanelu(1), QStringLiteral("110 %"));
        p.btnOutline->click();
        EXPECT_TRUE(p.outline->isHidden());
        p.btnOutline->click();
        EXPECT_FALSE(p.outline->isHidden());
        EXPECT_TRUE(p.btnPDFSettings->isHidden());
        return 0;
    };
    dlg.actPodglad->trigger();
    EXPECT_TRUE(widziany);
    EXPECT_FALSE(VXTInPreview);
    EXPECT_EQ(VXTCurrentPrintType, ptNormal);
}

TEST(PdfExport, ProposedNameHasNoSlashAndTheChosenFileIsWrittenAndOpened)
{
    SrodowiskoDruku env;
    QTemporaryDir folder;
    auto a = raportStron(QStringLiteral("A"), 2);
    std::vector<std::pair<TSkadTykniecieZlozenie, bool>> tykniecia;
    // Installs a global callback that records each statistics tick as its source and flag. It is
    // cleared at the end because the vector it writes to is gone after the test.
    TwzDruk::UstawTyknijStaty([&](TSkadTykniecieZlozenie s, bool w) { tykniecia.emplace_back(s, w); });
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*a);
    // This name contains a slash, which the proposed file name turns into a dash before .pdf is
    // added.
    dlg.SetAlternatywnaNazwaPdf(QStringLiteral("PIT/O"));
    dlg.SetTykniecieBazaStatyWszystkie(true);
    QString proponowana;
    const QString cel = folder.filePath(QStringLiteral("PIT-O.pdf"));
    env.fakes.modal.handlers[QStringLiteral("dlgExport")] = [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        proponowana = QFileInfo(f.selectedFiles().value(0)).fileName();
        f.selectFile(cel);
        return int(QDialog::Accepted);
    };
    dlg.sctPDF->trigger();
    EXPECT_EQ(proponowana, QStringLiteral("PIT-O.pdf"));
    EXPECT_TRUE(QFileInfo(cel).size() > 0);
    // After a successful write the chosen file is opened exactly once.
    EXPECT_EQ(env.fakes.urls.openedFiles, (std::vector<QString>{cel}));
    ASSERT_EQ(tykniecia.size(), 1u);
    EXPECT_EQ(tykniecia[0], std::make_pair(stzPDF, true));

    // A cancelled save dialog writes nothing and reports nothing.
    env.fakes.modal.handlers[QStringLiteral("dlgExport")] = [](QDialog&) { return int(QDialog::Rejected); };
    dlg.sctPDF->trigger();
    // The cancelled save adds no tick, so the count stays at one.
    EXPECT_EQ(tykniecia.size(), 1u);
    TwzDruk::UstawTyknijStaty({});
    EXPECT_FALSE(VXTInPreview);
}

TEST(PdfExport, PreviewsPdfButtonProposesTheDatedNameWithoutAWizard)
{
    SrodowiskoDruku env;
    auto a = raportStron(QStringLiteral("A"), 1);
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*a);
    dlg.FormShow();
    QString proponowana;
    env.fakes.modal.handlers[QStringLiteral("dlgExport")] = [&](QDialog& d) {
        proponowana = QFileInfo(static_cast<QFileDialog&>(d).selectedFiles().value(0)).fileName();
        return int(QDialog::Rejected);
    };
    env.fakes.modal.handlers[QStringLiteral("frmDrukPodglad")] = [](QDialog& d) {
        static_cast<TfrmDrukPodglad&>(d).btnPDF->click();
        return 0;
    };
    dlg.actPodglad->trigger();
    // With no alternative name set, the preview's PDF button proposes a name built from a year and
    // a date, without any wizard dialog in between.
    EXPECT_EQ(proponowana, QStringLiteral("Druk PDF za rok 2025 - 2026-3-5.pdf"));
}

TEST(PdfExport, Pit37SetGivesOnePdfWithEveryPageItsSizeOrientationAndText)
{
    SrodowiskoDruku env;
    QTemporaryDir folder;
    auto pit37 = formularz(QStringLiteral("PIT37"));
    pit37->GetCell(QStringLiteral("kom_pit37_nazwisko_podatnik"))->SetAsString(QStringLiteral("KOWALSKI"));
    pit37->GetCell(QStringLiteral("kom_pit37_imie_podatnik"))->SetAsString(QStringLiteral("JAN"));
    auto pito = formularz(QStringLiteral("PITO"));
    pito->GetCell(QStringLiteral("kom_pitO_nazwisko_podatnik"))->SetAsString(QStringLiteral("KOWALSKI"));

    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*pit37);
    dlg.DodajRaport(*pito);
    // Without a folder the file goes to the chosen PDF folder; the name
    // keeps no separator of the person's data.
    FolderDocelowyPDF = folder.path();
    // Given a bare name and with FolderDocelowyPDF set, the file is written into that folder. The
    // slash becomes a dash and no .pdf is added, as the expected path shows. With both flags
    // false, nothing is opened afterwards.
    dlg.DrukEksportDoPDFa(QStringLiteral("JAN KOWALSKI - PIT-37/PIT-O"), false, false);
    // Cleared at once, because FolderDocelowyPDF is global and would redirect later exports.
    FolderDocelowyPDF.clear();
    const QString plik = folder.filePath(QStringLiteral("JAN KOWALSKI - PIT-37-PIT-O"));
    ASSERT_TRUE(QFileInfo::exists(plik));
    EXPECT_TRUE(env.fakes.urls.openedFiles.empty());

    const QStringList rozmiary = rozmiaryStron(plik);
    // Ten portrait A4 pages in one file. PIT-37 alone accounts for five of them, as the landscape
    // run shows, so PIT/O accounts for the other five.
    EXPECT_EQ(rozmiary, QStringList(10, QStringLiteral("595x842")));
    const QString tekst = uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    EXPECT_TRUE(tekst.contains(QStringLiteral("KOWALSKI")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("PIT-37")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("PIT/O")));
    // pdftotext ends each page with a form feed, so ten form feeds confirm ten pages of text.
    EXPECT_EQ(tekst.count(QLatin1Char('\f')), 10);

    // A stored landscape choice turns every page, hidden panel or not.
    env.ustawienia->Zapisz(QStringLiteral("frmDrukDeklaracja_rbOrientacjaPoziom"), QStringLiteral("1"));
    env.ustawienia->Zapisz(QStringLiteral("frmDrukDeklaracja_rbOrientacjaPion"), QStringLiteral("0"));
    // Only a dialog built after the two settings are stored picks them up; the earlier dlg is not
    // involved.
    TfrmDrukDeklaracja poziomy;
    poziomy.DodajRaport(*pit37);
    poziomy.FormShow();
    const QString plik2 = folder.filePath(QStringLiteral("poziomy.pdf"));
    poziomy.DrukEksportDoPDFa(plik2, false, false);
    EXPECT_EQ(rozmiaryStron(plik2), QStringList(5, QStringLiteral("842x595")));
}

TEST(PdfExport, SetsFormsWithoutAWindowInOneFile)
{
    SrodowiskoDruku env;
    QTemporaryDir folder;
    auto a = raportStron(QStringLiteral("A"), 3);
    auto b = raportStron(QStringLiteral("B"), 2);
    const QString plik = folder.filePath(QStringLiteral("zestaw.pdf"));
    // Writes the reports in the given order into one file without any window, as the empty
    // modal.ran list shows; three pages plus two give five.
    EksportujRaportyDoPdf({a.get(), b.get()}, plik);
    EXPECT_EQ(rozmiaryStron(plik), QStringList(5, QStringLiteral("595x842")));
    EXPECT_TRUE(env.fakes.modal.ran.empty());
}

TEST(PdfExport, APdfThatCannotBeWrittenIsToldToTheUser)
{
    SrodowiskoDruku env;
    QTemporaryDir folder;
    auto a = raportStron(QStringLiteral("A"), 1);
    TfrmDrukDeklaracja dlg;
    dlg.DodajRaport(*a);
    const QString zajety = folder.filePath(QStringLiteral("katalog.pdf"));
    QDir().mkpath(zajety); // a folder where the file should go
    env.fakes.modal.handlers[QStringLiteral("dlgExport")] = [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(zajety);
        return int(QDialog::Accepted);
    };
    dlg.sctPDF->trigger();
    ASSERT_EQ(env.fakes.messages.shown.size(), 1u);
    EXPECT_EQ(env.fakes.messages.shown[0].kind, 3);
    // The blocking folder is left as it was, not replaced by a file.
    EXPECT_TRUE(QFileInfo(zajety).isDir());
    // The preview flag is cleared even when the write fails.
    EXPECT_FALSE(VXTInPreview);
}
