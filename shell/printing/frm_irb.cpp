/*
 * Lets the user type or receive a PESEL or NIP, checks it on every change and shows the grouped
 * tax micro-account, with a print button only while the number is valid. Keystrokes into the
 * number field pass through eventFilter, which drops disallowed characters before
 * edNIP_PESELChange runs. Printing fills a one-page sheet from the VXT_IRB layout and hands it to
 * TfrmDrukIRB, which hides several frames and adds a PDF button. PokazRachunekIRB opens the window
 * modally.
 */
#include "shell/printing/frm_irb.h"

#include "data/komunikat.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "resources/layout_resources.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace davevo {

namespace {

// Shown by bDrukujClick on failure, and the text of the error drukuj throws when the layout is
// blank.
const QString kBladDruku = QStringLiteral("Błąd podczas odczytu druku Indywidualnego Rachunku Podatkowego.");

// Only backspace, digits and Latin letters may be typed.
bool dozwolonyZnak(QChar c)
{
    // Only ASCII ranges count, so Polish letters, blanks and punctuation are refused.
    return c == QLatin1Char('\b') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

TfrmIRBShow::TfrmIRBShow(QWidget* owner)
    : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmIRBShow"));
    setWindowTitle(QStringLiteral("Indywidualny Rachunek Podatkowy"));
    labTytulOkna->setText(QStringLiteral("Indywidualny Rachunek Podatkowy"));
    labTytulOkna->adjustSize();
    resize(460 + 4, 150 + 24 + 2);

    auto* siatka = new QGridLayout(pnlZawartosc);
    siatka->setContentsMargins(12, 10, 12, 6);
    siatka->setVerticalSpacing(6);
    siatka->addWidget(new QLabel(QStringLiteral("Nr identyfikacyjny (PESEL lub NIP):"), pnlZawartosc), 0, 0);
    edNIP_PESEL = new QLineEdit(pnlZawartosc);
    edNIP_PESEL->setObjectName(QStringLiteral("edNIP_PESEL"));
    // Eleven is the PESEL length. A NIP takes ten, which leaves one character for a blank that
    // trimming later removes.
    edNIP_PESEL->setMaxLength(11);
    siatka->addWidget(edNIP_PESEL, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Indwidualny Rachunek Podatkowy:"), pnlZawartosc), 1, 0);
    edIRB = new QLineEdit(pnlZawartosc);
    edIRB->setObjectName(QStringLiteral("edIRB"));
    edIRB->setMaxLength(50);
    // Written only by edNIP_PESELChange, which clears it on every edit.
    edIRB->setReadOnly(true);
    siatka->addWidget(edIRB, 1, 1);
    labNieprawidlowyNipPesel = new QLabel(QStringLiteral("Nieprawidłowy numer PESEL lub NIP"), pnlZawartosc);
    labNieprawidlowyNipPesel->setObjectName(QStringLiteral("labNieprawidlowyNipPesel"));
    labNieprawidlowyNipPesel->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    siatka->addWidget(labNieprawidlowyNipPesel, 2, 0, 1, 2);
    siatka->setColumnStretch(1, 1);
    siatka->setRowStretch(3, 1);

    auto* actDrukuj = new QAction(QStringLiteral("Drukuj"), alAkcje);
    actDrukuj->setObjectName(QStringLiteral("actDrukuj"));
    connect(actDrukuj, &QAction::triggered, this, [this] { bDrukujClick(); });
    bDrukuj = PrzyciskZNapisem(pnlPrzyciski, QStringLiteral("bDrukuj"), QStringLiteral("Drukuj"), actDrukuj);
    bDrukuj->setGeometry(8, 8, 90, 23);
    // Right-aligned to the 460-pixel content width: 460 - 98 = 362, so the button ends at 452 and
    // keeps the same 8-pixel margin as bDrukuj on the left.
    btnZamknij->setGeometry(460 - 98, 8, 90, 23);

    edNIP_PESEL->installEventFilter(this);
    // Any change re-validates, including a setText from PokazRachunekIRB before the window shows.
    connect(edNIP_PESEL, &QLineEdit::textChanged, this, [this] { edNIP_PESELChange(); });
    // FormCreate.
    labNieprawidlowyNipPesel->hide();
    bDrukuj->hide();
    UstawPrzyciskZamknij();
}

bool TfrmIRBShow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edNIP_PESEL && event->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(event);
        const QString tekst = klawisz->text();
        // Keys without a character (arrows, Delete) and shortcuts pass; a
        // typed character other than those allowed is dropped.
        const bool skrot = klawisz->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        // Control keys such as Enter or Tab yield non-printable text and pass on to the base
        // filter.
        if (!skrot && !tekst.isEmpty() && tekst.front().isPrint() && !dozwolonyZnak(tekst.front()))
            return true;
    }
    return TwzShow::eventFilter(watched, event);
}

void TfrmIRBShow::edNIP_PESELChange()
{
    // Everything is reset first, so a shorter or changed number never keeps a stale account or
    // print button.
    edIRB->clear();
    labNieprawidlowyNipPesel->hide();
    bDrukuj->hide();
    const QString t = edNIP_PESEL->text().trimmed();
    // Under ten characters the user is still typing: nothing is shown and no error appears. Nine
    // digits, for example, stop here silently.
    if (t.size() < 10)
        return;
    // The length picks the check: 10 characters are tested as a NIP, 11 as a PESEL, and a zero
    // result counts as valid.
    const bool poprawny = (t.size() == 10 && SprawdzNIP(t) == 0) || (t.size() == 11 && SprawdzPESEL(t) == 0);
    if (!poprawny) {
        labNieprawidlowyNipPesel->show();
        return;
    }
    // Computed from the trimmed number, so surrounding blanks do not change the account.
    edIRB->setText(RachunekWGrupach(MikrorachunekPodatkowy(t)));
    bDrukuj->show();
}

void TfrmIRBShow::bDrukujClick()
{
    try {
        // Only exceptions derived from std::exception become the message; anything else propagates
        // to the caller.
        drukuj();
    } catch (const std::exception&) {
        KomunikatOK(kBladDruku, 3);
    }
}

void TfrmIRBShow::drukuj()
{
    TfrmDrukIRB dlg(this);
    // The number as typed, blanks included; the file name is made safe when
    // the PDF is written.
    const QString nazwa = QStringLiteral("Indywidualny Rachunek Podatkowy dla nr ") + edNIP_PESEL->text();
    dlg.SetAlternatywnaNazwaPdf(nazwa);
    dlg.SetVisibleRamka(0, false);
    // The sheet only has to live until the dialog has its copy.
    TVXTReport arkusz;
    const QByteArray uklad = resources::layoutResource(QStringLiteral("VXT_IRB"));
    // A layout of blanks only is treated as missing, and the throw ends printing before any sheet
    // reaches the dialog.
    if (uklad.trimmed().isEmpty())
        throw report::ReportError(kBladDruku);
    arkusz.SetScript(QString::fromUtf8(uklad));
    // Both cells must exist in the VXT_IRB layout, because GetCell's result is used directly.
    arkusz.GetCell(QStringLiteral("kom_nip_pesel"))->SetAsString(edNIP_PESEL->text());
    arkusz.GetCell(QStringLiteral("kom_nr_rachunku"))->SetAsString(edIRB->text());
    // The same text serves as the report name, its description and the PDF file name set above.
    arkusz.ReportName = nazwa;
    arkusz.ReportOptions().Description = QStringList{nazwa};
    dlg.DodajRaport(arkusz);
    dlg.Pokaz();
}

// ------------------------------------------------------------ print dialog

TfrmDrukIRB::TfrmDrukIRB(QWidget* AOwner)
    : TwzDruk(AOwner)
{
    setObjectName(QStringLiteral("frmDrukIRB"));
    setWindowTitle(QStringLiteral("Wydruk"));
    actPDF = new QAction(QStringLiteral("PDF"), alAkcje);
    actPDF->setObjectName(QStringLiteral("actPDF"));
    // The export runs through WykonajZKomunikatem instead of being called directly.
    connect(actPDF, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { actPDFExecute(); }); });
    btnPDF = PrzyciskPaska(QStringLiteral("btnPDF"), QStringLiteral("PDF"), 306, actPDF);
    btnPDF->setGeometry(306, 9, 60, 23);
    // These frames are hidden on top of frame 0, which drukuj hides.
    for (int i : {4, 6, 7, 8, 9})
        SetVisibleRamka(i, false);
}

// Exports under the name drukuj stored with SetAlternatywnaNazwaPdf.
void TfrmDrukIRB::actPDFExecute() { DrukEksportDoPDFa(AlternatywnaNazwaPdf(), true, true); }

void PokazRachunekIRB(const QString& numer, QWidget* owner)
{
    TfrmIRBShow okno(owner);
    // An empty number leaves the field untouched, so no check runs and the error label stays
    // hidden.
    if (!numer.isEmpty())
        okno.edNIP_PESEL->setText(numer);
    okno.ShowModal();
}

} // namespace davevo
