/*
 * Runs the data-file search window and its worker. WyszukiwaniePlikow walks folders depth-first on
 * a QThread and signals each folder it enters and each folder that holds the searched name.
 * Because the object lives on the GUI thread, those signals are queued and handled there, and a
 * queued finish at the end clears szukanie_. The window starts a search from its path field and
 * chosen kind, counts folders and lists matches. On Wybierz it stops any search and closes with
 * the selected path in wynik. Abort only sets flags; Czekaj joins the thread and flushes the
 * queued events.
 */
#include "data/szukaj_userow.h"

#include "data/komunikat.h"
#include "platform/shell/services.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QShowEvent>
#include <QStatusBar>
#include <QTreeWidget>

namespace davevo {

// Null until a window is made; the destructor resets it only if it still points at that window.
TfrmSzukajUserowShow* frmSzukajUserowShow = nullptr;

// --- WyszukiwaniePlikow ---

WyszukiwaniePlikow::WyszukiwaniePlikow(QObject* parent) : QObject(parent) {}

// The walk is stopped and the thread joined before the members go, since the worker's lambda uses
// this.
WyszukiwaniePlikow::~WyszukiwaniePlikow()
{
    przerwij_ = true;
    if (watek_)
        watek_->wait();
}

// szukanie_ is written only on the GUI thread: it is set in Execute and cleared by the queued
// finish. It therefore stays true while signals from a walk that has ended are still waiting in
// the queue.
bool WyszukiwaniePlikow::Busy() const { return szukanie_; }

void WyszukiwaniePlikow::Execute(const QString& folder, const QString& nazwaPliku)
{
    // The running search is aborted and its queued events, the finish among them, are delivered
    // first. The window thus handles that search's finish before the new begin.
    if (Busy()) {
        Abort();
        Czekaj();
    }
    // The thread may still be ending after it posted its finish, so it is joined before reset
    // destroys the QThread.
    if (watek_)
        watek_->wait();
    przerwij_ = false;
    aborted_ = false;
    szukanie_ = true;
    Q_EMIT SearchBegin();
    // The lambda runs on the new thread. There it reads only przerwij_, which is atomic, and emits
    // signals.
    watek_.reset(QThread::create([this, folder, nazwaPliku] {
        Przeszukaj(QDir::cleanPath(folder), nazwaPliku);
        // The search ends for the window when this reaches it, after the
        // events sent before.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Runs on the GUI thread, after every signal the walk queued before it.
                szukanie_ = false;
                Q_EMIT SearchFinish();
            },
            Qt::QueuedConnection);
    }));
    watek_->start();
}

// Only sets the flags. The worker notices przerwij_ at its next folder, and aborted_ stays true
// until the next Execute.
void WyszukiwaniePlikow::Abort()
{
    if (!Busy())
        return;
    przerwij_ = true;
    aborted_ = true;
}

// Joining first makes sure that every folder and match signal, and the finish, are already posted.
// sendPostedEvents then delivers them on the GUI thread.
void WyszukiwaniePlikow::Czekaj()
{
    if (watek_)
        watek_->wait();
    // In the order they were sent: the last rows before the finish.
    QCoreApplication::sendPostedEvents();
}

// Depth-first, with subfolders in name order, hidden ones included and links skipped. The flag is
// checked again before each subfolder, so an abort takes effect before the next folder is entered.
void WyszukiwaniePlikow::Przeszukaj(const QString& folder, const QString& nazwa)
{
    if (przerwij_)
        return;
    Q_EMIT FolderChange(folder);
    const QDir katalog(folder);
    // The match is signalled with the folder, not the file; the window rebuilds the path and
    // checks it again.
    if (QFileInfo(katalog.filePath(nazwa)).isFile())
        Q_EMIT FileMatch(folder);
    const QStringList podfoldery =
        katalog.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QString& podfolder : podfoldery) {
        if (przerwij_)
            return;
        Przeszukaj(katalog.filePath(podfolder), nazwa);
    }
}

// --- TfrmSzukajUserowShow ---

TfrmSzukajUserowShow::TfrmSzukajUserowShow(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmSzukajUserowShow"));
    setWindowTitle(QStringLiteral("Importuj dane osobowe, adresowe, autoryzujące..."));
    resize(780, 24 + 466 + 2);
    // The window's own buttons stand in its right column.
    pnlPrzyciski->hide();

    QWidget* z = pnlZawartosc;
    lblLokalizacja = EtykietaOkna(z, QStringLiteral("lblLokalizacja"), QStringLiteral("Lokalizacja:"), 13, true,
                                  QPoint(12, 14));
    edSciezka = new QLineEdit(z);
    edSciezka->setObjectName(QStringLiteral("edSciezka"));
    edSciezka->setReadOnly(true);
    // The whole disk, as the search of a new user begins.
    edSciezka->setText(QDir::rootPath());
    edSciezka->setGeometry(110, 11, 390, 22);
    btnUstaw = PrzyciskOkna(z, QStringLiteral("btnUstaw"), QStringLiteral("Przeglądaj"), QRect(508, 10, 110, 24));

    pnlRodzajDanych = new QWidget(z);
    pnlRodzajDanych->setObjectName(QStringLiteral("pnlRodzajDanych"));
    pnlRodzajDanych->setGeometry(0, 40, 630, 34);
    lblRodzajDanych = EtykietaOkna(pnlRodzajDanych, QStringLiteral("lblRodzajDanych"),
                                   QStringLiteral("Rodzaj danych:"), 13, true, QPoint(12, 9));
    cbWersjaProgramu = new QComboBox(pnlRodzajDanych);
    cbWersjaProgramu->setObjectName(QStringLiteral("cbWersjaProgramu"));
    cbWersjaProgramu->addItems({QStringLiteral("Dane programu PIT Vevavu z lat 2011 i nowszych (Dane.db)"),
                                QStringLiteral("Dane starszych programów, z 2010 roku i wcześniejszych (users.xml)")});
    cbWersjaProgramu->setGeometry(110, 5, 508, 24);
    // Changing the kind empties the list, since its entries were found for the other file name.
    connect(cbWersjaProgramu, &QComboBox::currentIndexChanged, this, [this] { cbWersjaProgramuChange(); });

    FoundFiles = new QTreeWidget(z);
    FoundFiles->setObjectName(QStringLiteral("FoundFiles"));
    FoundFiles->setColumnCount(1);
    FoundFiles->setHeaderLabels({QStringLiteral("Lokalizacja")});
    FoundFiles->header()->hide();
    FoundFiles->setColumnWidth(0, 606);
    FoundFiles->setRootIsDecorated(false);
    FoundFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    FoundFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    FoundFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FoundFiles->setGeometry(12, 80, 606, 350);

    StatusBar = new QStatusBar(z);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setGeometry(0, 440, 776, 24);

    btnSzukaj = PrzyciskOkna(z, QStringLiteral("btnSzukaj"), QStringLiteral("Szukaj"), QRect(630, 10, 130, 28));
    btnStop = PrzyciskOkna(z, QStringLiteral("btnStop"), QStringLiteral("Stop"), QRect(630, 46, 130, 28));
    btnWybierz = PrzyciskOkna(z, QStringLiteral("btnWybierz"), QStringLiteral("Wybierz"), QRect(630, 82, 130, 44));
    btnAnuluj = PrzyciskOkna(z, QStringLiteral("btnAnuluj"), QStringLiteral("Wyjdź"), QRect(630, 402, 130, 28));
    connect(btnSzukaj, &TVevavuButton::OnClick, this, [this] { btnSzukajClick(); });
    connect(btnStop, &TVevavuButton::OnClick, this, [this] { btnStopClick(); });
    connect(btnWybierz, &TVevavuButton::OnClick, this, [this] { btnWybierzClick(); });
    connect(btnAnuluj, &TVevavuButton::OnClick, this, [this] { btnAnulujClick(); });
    connect(btnUstaw, &TVevavuButton::OnClick, this, [this] { btnUstawClick(); });
    // Double-clicking a row chooses it, as Wybierz does.
    connect(FoundFiles, &QTreeWidget::itemDoubleClicked, this, [this] { btnWybierzClick(); });

    // The searcher is a child of the window, so it lives on the window's thread and its queued
    // signals are handled there.
    FindFile = new WyszukiwaniePlikow(this);
    connect(FindFile, &WyszukiwaniePlikow::SearchBegin, this, &TfrmSzukajUserowShow::FindFileSearchBegin);
    connect(FindFile, &WyszukiwaniePlikow::FolderChange, this, &TfrmSzukajUserowShow::FindFileFolderChange);
    connect(FindFile, &WyszukiwaniePlikow::FileMatch, this, &TfrmSzukajUserowShow::FindFileFileMatch);
    connect(FindFile, &WyszukiwaniePlikow::SearchFinish, this, &TfrmSzukajUserowShow::FindFileSearchFinish);
    btnStop->setEnabled(false);
    FormCreate();
}

// The running walk is stopped and joined, and its pending events are delivered, while the window's
// widgets still exist.
TfrmSzukajUserowShow::~TfrmSzukajUserowShow()
{
    FindFile->Abort();
    FindFile->Czekaj();
    if (frmSzukajUserowShow == this)
        frmSzukajUserowShow = nullptr;
}

QString TfrmSzukajUserowShow::NazwaPliku() const
{
    // Any index but 0, including -1 when nothing is chosen, gives users.xml.
    return cbWersjaProgramu->currentIndex() != 0 ? QStringLiteral("users.xml") : QStringLiteral("Dane.db");
}

void TfrmSzukajUserowShow::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    // Only shows made by the program reset the result; a show that comes from the window system
    // keeps it.
    if (event->spontaneous())
        return;
    wynik.clear();
    btnStop->setEnabled(false);
    if (cbWersjaProgramu->currentIndex() < 0)
        cbWersjaProgramu->setCurrentIndex(0);
}

void TfrmSzukajUserowShow::cbWersjaProgramuChange() { FoundFiles->clear(); }

void TfrmSzukajUserowShow::btnUstawClick()
{
    QString sciezka;
    // A cancelled picker leaves the path field as it was.
    if (WybierzFolder(QStringLiteral("Wybierz lokalizację"), sciezka, this))
        edSciezka->setText(sciezka);
}

void TfrmSzukajUserowShow::btnSzukajClick() { FindFile->Execute(edSciezka->text(), NazwaPliku()); }

// While a search runs, only Stop is enabled, so the buttons cannot start another search, pick a
// file or leave.
void TfrmSzukajUserowShow::UstawPrzyciski(bool szukanie)
{
    for (TVevavuButton* b : {btnWybierz, btnSzukaj, btnAnuluj, btnUstaw})
        b->setEnabled(!szukanie);
    btnStop->setEnabled(szukanie);
}

void TfrmSzukajUserowShow::FindFileSearchBegin()
{
    // Resets the count and the list, and starts the timer that the finish line reports.
    Folders = 0;
    SortedColumn = -1;
    FoundFiles->clear();
    StartTime.start();
    UstawPrzyciski(true);
}

void TfrmSzukajUserowShow::FindFileFolderChange(const QString& folder)
{
    ++Folders;
    StatusBar->showMessage(QDir::toNativeSeparators(folder));
}

void TfrmSzukajUserowShow::FindFileFileMatch(const QString& folder)
{
    // The path is rebuilt from the kind chosen now. If the file has gone since the walk saw it, no
    // row is added.
    const QString kandydat = QDir(folder).filePath(NazwaPliku());
    if (QFileInfo::exists(kandydat))
        new QTreeWidgetItem(FoundFiles, {QDir::toNativeSeparators(kandydat)});
}

void TfrmSzukajUserowShow::FindFileSearchFinish()
{
    // For example, 1200 folders, 2 matches and 3500 ms give "1200 folderów i 2 plików znalezionych
    // - 3.500 sekund".
    QString tekst = QStringLiteral("%1 folderów i %2 plików znalezionych - %3 sekund")
                        .arg(Folders)
                        .arg(FoundFiles->topLevelItemCount())
                        .arg(double(StartTime.elapsed()) / 1000.0, 0, 'f', 3);
    if (FindFile->Aborted())
        tekst.prepend(QStringLiteral("Szukanie przerwane - "));
    StatusBar->showMessage(tekst);
    UstawPrzyciski(false);
}

void TfrmSzukajUserowShow::btnStopClick()
{
    // Returns at once when no search runs. Otherwise it returns only after the finish was handled,
    // so the buttons are restored and the summary replaces the waiting text.
    if (!FindFile->Busy())
        return;
    StatusBar->showMessage(QStringLiteral("Przerywanie szukania, proszę czekać..."));
    FindFile->Abort();
    // The finish event that follows tells how the search ended.
    FindFile->Czekaj();
}

void TfrmSzukajUserowShow::btnWybierzClick()
{
    // Stopping first makes the list final. wynik is cleared, so a failed pick leaves it empty.
    btnStopClick();
    wynik.clear();
    if (FoundFiles->topLevelItemCount() == 0) {
        KomunikatOK(QStringLiteral("Wybierz SZUKAJ aby odnaleźć lokalizacje plików z danymi."), 1);
        return;
    }
    const QList<QTreeWidgetItem*> zaznaczone = FoundFiles->selectedItems();
    if (zaznaczone.isEmpty()) {
        KomunikatOK(QStringLiteral("Zaznacz jeden z elementów listy."), 1);
        return;
    }
    // The row holds native separators; wynik gets them back as '/'.
    wynik = QDir::fromNativeSeparators(zaznaczone.first()->text(0));
    done(mrOk);
}

void TfrmSzukajUserowShow::btnAnulujClick() { actZamknijExecute(); }

void TfrmSzukajUserowShow::done(int wynikOkna)
{
    // Closing stops a running search first.
    btnStopClick();
    TwzShow::done(wynikOkna);
}

// The path is cleared first, so every false return leaves it empty. Qt's own dialog is used and
// lists only folders. The result comes back with native separators, which Execute's
// QDir::cleanPath turns back into '/'.
bool WybierzFolder(const QString& tytul, QString& sciezka, QWidget* owner)
{
    sciezka.clear();
    QFileDialog dialog(owner, tytul);
    dialog.setObjectName(QStringLiteral("dlgWybierzFolder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (Services::modal().run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    sciezka = QDir::toNativeSeparators(dialog.selectedFiles().first());
    return !sciezka.isEmpty();
}

} // namespace davevo
