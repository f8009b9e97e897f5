/*
 * Tests the micro-account window. Text in edNIP_PESEL fills the read-only edIRB field and shows or
 * hides the error label and the print button. Keystrokes typed into that field are filtered. In
 * the printing test, handlers registered under the dialog names frmDrukIRB and dlgExport act in
 * place of a user: the first exports to PDF and collects the sheet's drawn texts, and the second
 * records the proposed file name and redirects the file into a temporary folder. Other tests open
 * the window through PokazRachunekIRB and check colours in a grabbed image.
 */
#include "shell/printing/frm_irb.h"
#include "tests/shell/printing/druk_fixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::SrodowiskoDruku;

namespace {

// Sends one key press whose text is the character, so the field's key filter sees it as typed.
// Only the backspace character also gets a real key code, so the line edit treats it as the
// Backspace key rather than as text.
void wpisz(QWidget* pole, QChar znak)
{
    const int klawisz = znak == QLatin1Char('\b') ? int(Qt::Key_Backspace) : 0;
    QKeyEvent nacisniecie(QEvent::KeyPress, klawisz, Qt::NoModifier, QString(znak));
    QApplication::sendEvent(pole, &nacisniecie);
}

} // namespace

TEST(MicroAccountWindow, NumberIsCheckedOnceItHasTenCharacters)
{
    struct Przypadek {
        const char* numer;
        const char* rachunek; // nullptr: none shown
        bool blad;
    };
    // All cases run in turn on one window, so each result must come from the current text alone.
    // For example, the trimmed nine-character case at the end must clear the error left by the
    // letters before it.
    const Przypadek przypadki[] = {
        {"440514013", nullptr, false},  // nine characters: nothing yet
        {"1234567891", nullptr, true},  // not a NIP
        {"44051401359", "27 1010 0071 2221 4405 1401 3590", false},
        {"44051401358", nullptr, true}, // a wrong check digit
        {"ABCDEFGHIJ", nullptr, true},  // letters of a valid length
        {" 440514013 ", nullptr, false}, // judged trimmed
    };
    TfrmIRBShow okno;
    for (const auto& p : przypadki) {
        okno.edNIP_PESEL->setText(QString::fromLatin1(p.numer));
        // A null rachunek means an empty account field. The print button is expected to be visible
        // exactly when an account is shown.
        EXPECT_EQ(okno.edIRB->text(), p.rachunek ? QString::fromLatin1(p.rachunek) : QString()) << p.numer;
        EXPECT_EQ(okno.labNieprawidlowyNipPesel->isHidden(), !p.blad) << p.numer;
        EXPECT_EQ(okno.bDrukuj->isHidden(), p.rachunek == nullptr) << p.numer;
    }
    EXPECT_TRUE(okno.edIRB->isReadOnly());
}

TEST(MicroAccountWindow, OnlyDigitsLettersAndBackspaceCanBeTyped)
{
    TfrmIRBShow okno;
    // Of this text the dash, space, dot, slash and ą are refused while the digits and the Latin x
    // are kept.
    for (QChar z : QStringLiteral("4-4 0.5ą14/01x"))
        wpisz(okno.edNIP_PESEL, z);
    EXPECT_EQ(okno.edNIP_PESEL->text(), QStringLiteral("44051401x"));
    wpisz(okno.edNIP_PESEL, QLatin1Char('\b'));
    EXPECT_EQ(okno.edNIP_PESEL->text(), QStringLiteral("44051401"));
}

TEST(MicroAccountWindow, SheetIsPrintedWithTheNumberAndProposesItsPdfName)
{
    SrodowiskoDruku env;
    QTemporaryDir folder;
    TfrmIRBShow okno;
    okno.edNIP_PESEL->setText(QStringLiteral("44051401359"));
    QString proponowana;
    QStringList arkusz;
    bool bezDuplexu = false;
    // Runs instead of the print dialog's modal loop. It checks that the duplex, paper-kind and
    // margin controls are all hidden, then exports through actPDF, which opens the file dialog
    // handled below. It then reads the texts drawn for the printer on the first prepared page and
    // finally returns mrCancel.
    env.fakes.modal.handlers[QStringLiteral("frmDrukIRB")] = [&](QDialog& d) {
        auto& druk = static_cast<TfrmDrukIRB&>(d);
        bezDuplexu = druk.btnDuplex->isHidden() && druk.rgRodzajPapieru->isHidden() && druk.gbMarginesy->isHidden();
        EXPECT_EQ(druk.AlternatywnaNazwaPdf(), QStringLiteral("Indywidualny Rachunek Podatkowy dla nr 44051401359"));
        druk.actPDF->trigger();
        for (const auto& t : report::drawnTexts(*druk.PrepRaport().prepared().page(0), report::DrawTarget::Printer))
            arkusz << t.text;
        return int(mrCancel);
    };
    const QString cel = folder.filePath(QStringLiteral("irb.pdf"));
    // Takes the file name the dialog proposes, then points the dialog at the temporary folder so
    // the test can check the written file's size.
    env.fakes.modal.handlers[QStringLiteral("dlgExport")] = [&](QDialog& d) {
        auto& f = static_cast<QFileDialog&>(d);
        proponowana = QFileInfo(f.selectedFiles().value(0)).fileName();
        f.selectFile(cel);
        return int(QDialog::Accepted);
    };
    okno.bDrukuj->Click();
    EXPECT_TRUE(bezDuplexu);
    EXPECT_EQ(proponowana, QStringLiteral("Indywidualny Rachunek Podatkowy dla nr 44051401359.pdf"));
    EXPECT_GT(QFileInfo(cel).size(), 0);
    EXPECT_TRUE(arkusz.contains(QStringLiteral("44051401359")));
    EXPECT_TRUE(arkusz.contains(QStringLiteral("27 1010 0071 2221 4405 1401 3590")));
    EXPECT_TRUE(env.fakes.messages.shown.empty());
}

TEST(MicroAccountWindow, CallersOpenItWithTheirNumber)
{
    test::FakeServices fakes;
    QString rachunek;
    // The handler reads the account field while the window is open, which shows that
    // PokazRachunekIRB set the number before running the window.
    fakes.modal.handlers[QStringLiteral("frmIRBShow")] = [&](QDialog& d) {
        rachunek = static_cast<TfrmIRBShow&>(d).edIRB->text();
        return int(mrCancel);
    };
    PokazRachunekIRB(QStringLiteral("44051401359"));
    EXPECT_EQ(rachunek, QStringLiteral("27 1010 0071 2221 4405 1401 3590"));
}

TEST(MicroAccountWindow, WindowIsDrawnWithItsFieldsAndTheErrorInRed)
{
    TfrmIRBShow okno;
    okno.edNIP_PESEL->setText(QStringLiteral("1234567891"));
    okno.show();
    QApplication::processEvents();
    const QImage img = okno.grab().toImage();
    okno.hide();
    // The image is saved only when DAVEVO_PNG_DIR names a folder, for inspection by hand; no check
    // depends on it.
    if (const QString folder = qEnvironmentVariable("DAVEVO_PNG_DIR"); !folder.isEmpty())
        img.save(folder + QStringLiteral("/frmIRBShow.png"));
    // Pixel (3,3) lies in the window's title bar. The error label's area is then scanned for at
    // least one pixel of this dark red.
    EXPECT_EQ(img.pixelColor(3, 3), QColor(0x37, 0x82, 0xBF));
    const QRect etykieta(okno.labNieprawidlowyNipPesel->mapTo(&okno, QPoint(0, 0)), okno.labNieprawidlowyNipPesel->size());
    bool czerwony = false;
    for (int x = etykieta.left(); x < etykieta.right(); ++x) {
        for (int y = etykieta.top(); y < etykieta.bottom(); ++y)
            czerwony = czerwony || img.pixelColor(x, y) == QColor(0xC0, 0x00, 0x00);
    }
    EXPECT_TRUE(czerwony);
}
