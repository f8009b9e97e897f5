#pragma once

// The search of the disks for the data files of earlier installations:
// "Dane.db" of this program's earlier versions or "users.xml" of the maker's
// older product line, anywhere below a chosen folder. The search runs on a
// worker thread; its four events reach the window on the GUI thread. One
// window serves every caller: made at start, kept with its kind, folder and
// list between uses.

#include "data/wz_forma.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <memory>

class QComboBox;
class QLineEdit;
class QStatusBar;
class QTreeWidget;

namespace davevo {

// A recursive search for files of one name below a folder, on a worker
// thread. Symbolic links are not followed. The events are queued to the
// thread that owns the object (the GUI thread).
class WyszukiwaniePlikow : public QObject {
    Q_OBJECT
public:
    explicit WyszukiwaniePlikow(QObject* parent = nullptr);
    ~WyszukiwaniePlikow() override;

    // Starts a search (a running one is stopped first).
    void Execute(const QString& folder, const QString& nazwaPliku);
    // Asks a running search to stop; the finish event then reports it aborted.
    void Abort();
    bool Aborted() const { return aborted_; }
    // From the start until the finish event has been delivered.
    bool Busy() const;
    // Waits for the worker to end and delivers its pending events.
    void Czekaj();

Q_SIGNALS:
    void SearchBegin();
    void FolderChange(const QString& folder);
    // The folder that holds a file of the searched name.
    void FileMatch(const QString& folder);
    void SearchFinish();

private:
    void Przeszukaj(const QString& folder, const QString& nazwa);

    std::unique_ptr<QThread> watek_;
    std::atomic<bool> przerwij_{false};
    bool aborted_ = false;
    bool szukanie_ = false;
};

class TfrmSzukajUserowShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmSzukajUserowShow(QWidget* owner = nullptr);
    ~TfrmSzukajUserowShow() override;

    QLabel* lblLokalizacja = nullptr;
    QLineEdit* edSciezka = nullptr;
    TVevavuButton* btnUstaw = nullptr;
    QWidget* pnlRodzajDanych = nullptr;
    QLabel* lblRodzajDanych = nullptr;
    QComboBox* cbWersjaProgramu = nullptr;
    QTreeWidget* FoundFiles = nullptr;
    QStatusBar* StatusBar = nullptr;
    TVevavuButton* btnSzukaj = nullptr;
    TVevavuButton* btnStop = nullptr;
    TVevavuButton* btnWybierz = nullptr;
    TVevavuButton* btnAnuluj = nullptr;
    WyszukiwaniePlikow* FindFile = nullptr;

    int Folders = 0;
    int SortedColumn = -1;
    // The chosen file's full path; empty when none was chosen.
    QString wynik;

    // "users.xml" for the older product line's kind, else "Dane.db".
    QString NazwaPliku() const;

    void btnSzukajClick();
    void btnStopClick();
    void btnWybierzClick();
    void btnAnulujClick();
    void btnUstawClick();
    void cbWersjaProgramuChange();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int wynikOkna) override;

private:
    void FindFileSearchBegin();
    void FindFileFolderChange(const QString& folder);
    void FindFileFileMatch(const QString& folder);
    void FindFileSearchFinish();
    void UstawPrzyciski(bool szukanie);

    QElapsedTimer StartTime;
};

// The program's one search window (made at start); null until then.
extern TfrmSzukajUserowShow* frmSzukajUserowShow;

// The folder picker: the chosen folder's path in `sciezka`; false (and an
// empty path) when none was chosen. Shown through the program's modal runner.
bool WybierzFolder(const QString& tytul, QString& sciezka, QWidget* owner = nullptr);

} // namespace davevo
