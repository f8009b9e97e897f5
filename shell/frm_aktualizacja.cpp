/*
 * Runs the program's own update inside a small frameless dialog, and also builds the notice shown
 * on the first start after an update. PobierzAktualizacje fills a TfrmAktualizacja with the
 * offer's address, size, version and SHA-256, then runs it modally. Once the event loop runs, the
 * dialog's single-shot timer does all the work. It downloads the package into the program folder
 * and hands it with the hash to InstalujPakiet. It then removes the package and either closes
 * Accepted and calls the restart hooks, or closes Rejected through niepowodzenie. The pracuje_
 * flag is true only while that step runs.
 */
#include "shell/frm_aktualizacja.h"

#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "forms/look.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "shell/aktualizacja.h"
#include "shell/frm_glowna.h"
#include "shell/obrazki_glowne.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

namespace davevo {

namespace {

// Shown by niepowodzenie after a refused or failed download, and after an install failure other
// than BladKopiiProgramu.
const QString KomunikatNieudanegoPobrania =
    QStringLiteral("Nie udało się ściągnąć pliku aktualizacji.\n\rProszę spróbować za pare minut.");

} // namespace

// The timer is started here, so the work begins about 500 ms after construction. The public fields
// (address, size, hash) must be set before the event loop gets that far, as PobierzAktualizacje
// does before running the dialog.
TfrmAktualizacja::TfrmAktualizacja(HttpClient& http, QString hostKomunikacja, QWidget* owner)
    : QDialog(owner), http_(http), hostKomunikacja_(std::move(hostKomunikacja)) {
    setObjectName(QStringLiteral("frmAktualizacja"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Aktualizacja programu"));
    setFixedSize(525, 198);

    lblAkcja = new QLabel(this);
    lblAkcja->setObjectName(QStringLiteral("lblAkcja"));
    lblAkcja->setFont(CzcionkaPiksele(RodzinaTahoma(), 13, true));
    QPalette p = lblAkcja->palette();
    p.setColor(QPalette::WindowText, kolory::Etykieta);
    lblAkcja->setPalette(p);
    lblAkcja->setGeometry(24, 104, 477, 20);

    prgPostep = new QProgressBar(this);
    prgPostep->setObjectName(QStringLiteral("prgPostep"));
    prgPostep->setTextVisible(false);
    prgPostep->setGeometry(24, 134, 477, 18);
    // At this point the range comes from RozmiarPliku's default. Both PobierzAktualizacje and the
    // timer step set it again once the offer's size is known.
    prgPostep->setRange(0, int(RozmiarPliku));
    prgPostep->setValue(0);

    imgZamknij = new KlikalnaEtykieta(this);
    imgZamknij->setObjectName(QStringLiteral("imgZamknij"));
    imgZamknij->setPixmap(QPixmap::fromImage(ObrazekZamknij(false)));
    imgZamknij->setGeometry(525 - 14 - 10, 10, 14, 11);
    imgZamknij->setCursor(Qt::PointingHandCursor);
    // While the work runs its own result decides how the window ends.
    connect(imgZamknij, &KlikalnaEtykieta::OnClick, this, [this] {
        if (!pracuje_)
            reject();
    });

    tmrPostep = new QTimer(this);
    tmrPostep->setObjectName(QStringLiteral("tmrPostep"));
    // Single-shot, so the update runs once per dialog. tmrPostepTimer also stops the timer first.
    tmrPostep->setSingleShot(true);
    tmrPostep->setInterval(500);
    connect(tmrPostep, &QTimer::timeout, this, &TfrmAktualizacja::tmrPostepTimer);
    tmrPostep->start();
}

// Paints the body gradient, a 64-pixel band with the program mark, title and subtitle, and finally
// a one-pixel frame. The frame uses adjusted(0, 0, -1, -1) so its right and bottom lines fall
// inside the widget.
void TfrmAktualizacja::paintEvent(QPaintEvent*) {
    QPainter p(this);
    WypelnijPionowo(p, rect(), kolory::Tlo, kolory::PasekPrzyciskow);
    const QRect pasek(0, 0, width(), 64);
    WypelnijPionowo(p, pasek, kolory::Ramka, kolory::Ramka.darker(130));
    p.drawImage(QPoint(20, 12), ObrazekZnakuProgramu(40));
    p.setPen(kolory::Tytul);
    p.setFont(CzcionkaPiksele(RodzinaArial(), 20, true));
    p.drawText(QRect(72, 8, width() - 100, 28), Qt::AlignLeft | Qt::AlignVCenter,
               NazwaProgramu() + QLatin1Char(' ') + QString::number(RokPodatkowy));
    p.setFont(CzcionkaPiksele(RodzinaArial(), 13));
    p.drawText(QRect(72, 34, width() - 100, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Aktualizacja programu"));
    p.setPen(kolory::Ramka);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Clears pracuje_ and closes the dialog before any message is shown, so the message never appears
// over a still-open update window.
void TfrmAktualizacja::niepowodzenie(bool zKomunikatem) {
    pracuje_ = false;
    done(QDialog::Rejected);
    if (zKomunikatem)
        KomunikatOK(KomunikatNieudanegoPobrania, 3);
}

// The download and install block this call. The processEvents calls let the status text and the
// progress bar repaint between blocking steps.
void TfrmAktualizacja::tmrPostepTimer() {
    tmrPostep->stop();
    pracuje_ = true;
    lblAkcja->setText(QStringLiteral("pobieram nową wersję..."));
    prgPostep->setRange(0, int(RozmiarPliku));
    QApplication::processEvents();

    // 1. The package, from an address the settings allow.
    const QString pakiet = ProgramFolder::file(QLatin1String(PlikPakietuAktualizacji));
    // The offer's address is trimmed and parsed strictly. Because of the && below, nothing is
    // fetched unless CzyAdresPakietuDozwolony accepts it against the communication host.
    const QUrl adres(AdresPliku.trimmed(), QUrl::StrictMode);
    const bool pobrano = CzyAdresPakietuDozwolony(adres, hostKomunikacja_) &&
                         PobierzPlik(http_, adres, pakiet, [this](qint64 bloki) {
                             // Clamped to the bar's maximum, so a package longer than the stated
                             // size leaves the bar full instead of out of range.
                             prgPostep->setValue(int(qMin<qint64>(bloki, prgPostep->maximum())));
                         });
    if (!pobrano) {
        // Any partly written package is removed before the failure is reported.
        QFile::remove(pakiet);
        niepowodzenie(true);
        return;
    }

    // 2. Checked, unpacked and swapped in; the package goes in any case.
    prgPostep->setRange(0, 100);
    prgPostep->setValue(0);
    lblAkcja->setText(QStringLiteral("aktualizuję..."));
    QApplication::processEvents();
    // The callback's percentages match the 0..100 range set just above. It also pumps events so
    // the window stays responsive during installation.
    const WynikAktualizacji wynik =
        InstalujPakiet(pakiet, SkrotPliku, ProgramFolder::path(), NazwaPlikuProgramu(), [this](int procent) {
            prgPostep->setValue(procent);
            QApplication::processEvents();
        });
    // The package file is removed whether installation succeeded or not.
    QFile::remove(pakiet);
    if (!wynik.ok()) {
        // Only a BladKopiiProgramu result closes the dialog without the download-failure message.
        niepowodzenie(wynik.stan != WynikAktualizacji::BladKopiiProgramu);
        return;
    }

    // 3. The new program takes over.
    pracuje_ = false;
    // The dialog is closed as Accepted before the restart hooks run. Each hook is called only when
    // it is set, and uruchom gets the program file's path inside the program folder.
    done(QDialog::Accepted);
    RestartProgramu& restart = RestartPoAktualizacji();
    if (restart.zakoncz)
        restart.zakoncz();
    if (restart.uruchom)
        restart.uruchom(ProgramFolder::file(NazwaPlikuProgramu()));
}

// The dialog lives on the stack. Every field is filled before the modal run starts, so the timer
// step sees the final address, size and hash. Returns true only when the dialog ended Accepted.
bool PobierzAktualizacje(HttpClient& http, const QString& hostKomunikacja, const QString& adres,
                         const QString& rozmiar, const QString& wersja, const QString& sha256, QWidget* owner) {
    TfrmAktualizacja okno(http, hostKomunikacja, owner);
    okno.AdresPliku = adres;
    // The size arrives as text and RozmiarPlikuZTekstu turns it into the unsigned value used as
    // the progress range.
    okno.RozmiarPliku = RozmiarPlikuZTekstu(rozmiar);
    okno.WersjaPliku = wersja;
    okno.SkrotPliku = sha256;
    okno.lblAkcja->setText(QStringLiteral("sprawdzam wersję..."));
    okno.prgPostep->setRange(0, int(okno.RozmiarPliku));
    okno.prgPostep->setValue(0);
    return Services::modal().run(okno) == QDialog::Accepted;
}

// Builds the post-update notice on TwzShow's content panel. Both texts name the tax year, and the
// labels are stacked vertically with a stretch below them.
TfrmKomunikatPoAktuVelmo::TfrmKomunikatPoAktuVelmo(QWidget* owner) : TwzShow(owner) {
    setObjectName(QStringLiteral("frmKomunikatPoAktuVelmo"));
    const QString rok = QString::number(RokPodatkowy);
    setWindowTitle(QStringLiteral("Aktualizacja programu za rok ") + rok + QStringLiteral(" przebiegła pomyślnie"));
    resize(520, 210);
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(20, 16, 20, 8);
    lblNaglowek = new QLabel(QStringLiteral("Aktualizacja programu ") + NazwaProgramu() + QStringLiteral(" za rok ") +
                                 rok + QStringLiteral(" przebiegła pomyślnie."),
                             pnlZawartosc);
    lblNaglowek->setObjectName(QStringLiteral("lblNaglowek"));
    lblNaglowek->setFont(CzcionkaPiksele(RodzinaTahoma(), 14, true));
    lblNaglowek->setWordWrap(true);
    lblTresc = new QLabel(QStringLiteral("Uruchom program, aby rozpocząć wypełnianie\r\n         deklaracji podatkowych za rok ") +
                              rok,
                          pnlZawartosc);
    lblTresc->setObjectName(QStringLiteral("lblTresc"));
    lblTresc->setFont(CzcionkaPiksele(RodzinaTahoma(), 13));
    for (QLabel* l : {lblNaglowek, lblTresc}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kolory::Etykieta);
        l->setPalette(p);
        uklad->addWidget(l);
    }
    uklad->addStretch(1);
    // The close button is placed from the width set by resize above. At 520 pixels it goes to x =
    // 520 - 4 - 90 - 12 = 414.
    btnZamknij->move(width() - 4 - 90 - 12, 8);
}

QString PlikInfoPoAktualizacji() { return ProgramFolder::file(QStringLiteral("aktu.ini")); }

} // namespace davevo
