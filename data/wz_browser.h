#pragma once

// The two bases of the register and dictionary windows. TwzBrowser shows one
// dataset in a grid with an optional filter line and add / edit / delete
// buttons, and doubles as a picker: shown modally it returns the chosen row,
// made for a drop-down combo it is the combo's list. TwzEdytor is the modal
// editor of one record: OK and Cancel, a change check over a snapshot of its
// edit boxes, and a validation hook.

#include "data/wz_forma.h"
#include "forms/vevavu_dbgrid.h"
#include "platform/db/dataset.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <initializer_list>

namespace davevo {

enum TwzBrowserAkcja { baDodawanie, baEdycja, baUsuwanie, baFiltrowanie };

// A set of browser actions.
class TwzBrowserAkcje {
public:
    TwzBrowserAkcje() = default;
    TwzBrowserAkcje(std::initializer_list<TwzBrowserAkcja> akcje)
    {
        for (TwzBrowserAkcja a : akcje)
            bits_ |= 1u << a;
    }
    bool contains(TwzBrowserAkcja a) const { return bits_ & (1u << a); }
    bool operator==(const TwzBrowserAkcje&) const = default;

private:
    unsigned bits_ = 0;
};

class TwzEdytor;
// Makes the record editor of a browser (owned by `owner`).
using TwzEdytorClass = std::function<TwzEdytor*(QWidget* owner)>;

class TwzBrowser : public TwzForma, public RamkaOkna {
    Q_OBJECT
public:
    explicit TwzBrowser(QWidget* owner = nullptr);
    ~TwzBrowser() override;

    // The list and what is around it.
    QWidget* pnlGrid = nullptr;
    PanelKoloru* pnlFiltr = nullptr;
    QLabel* lblFiltr = nullptr;
    QLineEdit* edtFiltr = nullptr;
    QLabel* lblPolaFiltrowane = nullptr;
    TVevavuDBGrid* grdDane = nullptr;
    PanelKoloru* pnlSzczegoly = nullptr;
    PanelKoloru* pnlAkcje = nullptr;
    TVevavuButton* btnDodaj = nullptr;
    TVevavuButton* btnEdytuj = nullptr;
    TVevavuButton* btnUsun = nullptr;
    PanelKoloru* pnlPrzyciskiWybor = nullptr;
    TVevavuButton* btnZatwierdz = nullptr;
    TVevavuButton* btnAnuluj = nullptr;
    QObject* alAkcje = nullptr;
    QAction* actDodaj = nullptr;
    QAction* actEdytuj = nullptr;
    QAction* actUsun = nullptr;
    QAction* actWyborZatwierdz = nullptr;
    QAction* actWyborAnuluj = nullptr;

    // The dataset shown (the data source's; not owned).
    db::Dataset* srcDane() const { return grdDane->DataSet(); }
    void UstawZbiorDanych(db::Dataset* zbior);
    bool DataSetAssigned() const { return srcDane() != nullptr; }
    bool DataSetActive() const { return srcDane() && srcDane()->active(); }

    const TwzEdytorClass& Edytor() const { return FEdytor; }
    TwzBrowserAkcje DozwoloneAkcje() const { return FDozwoloneAkcje; }
    void SetDozwoloneAkcje(TwzBrowserAkcje akcje);
    bool BrowserIsOK() const { return FIsOK; }

    virtual bool CzyMoznaUsunac();
    virtual void Dodaj();
    virtual void Edytuj();
    // Asks, deletes the current row and refreshes.
    virtual void UsunRekord();
    virtual void Odswiez();
    // Filters the rows by the trimmed text; the base does nothing.
    virtual void Filtruj(const QString& ATresc);
    // Sets the dataset, the editor and the allowed actions.
    virtual void UstawBrowser() = 0;
    virtual void UstawOpisFiltra();
    virtual QString GetWybranaAsString();
    virtual int GetWybranaAsInteger();
    virtual double GetWybranaAsFloat();
    virtual QDateTime GetWybranaAsDate();
    virtual bool GetWybranaAsBoolean();
    virtual void DataSetOpen();
    virtual void DataSetClose();

    void ComboDropDown(ComboMessage& message) override;
    void ComboCloseUp(ComboMessage& message) override;

    // The usual filter of a list: rows where any of the columns holds the
    // text, in any letter case (Polish letters too), taken literally; an
    // empty text shows every row.
    void FiltrujKolumny(const QString& ATresc, const QStringList& kolumny);

    // Enables the actions by the dataset's state (after every change).
    void AktualizujAkcje();

    void edtFiltrChange();
    void grdDaneDblClick();
    void actWyborZatwierdzExecute();
    void actWyborAnulujExecute();

protected:
    // Runs UstawBrowser once: the constructor of every concrete browser
    // calls it last (showing the window calls it when nobody has).
    void FormCreate();
    void FormShow();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TwzEdytorClass FEdytor;
    TwzBrowserAkcje FDozwoloneAkcje;
    bool FIsOK = false;

private:
    void Obserwuj(db::Dataset* zbior);
    void Zamknij(int wynik);

    bool FUtworzony = false;
    db::Dataset* FObserwowany = nullptr;
    int FSluchacz = 0;
};

class TwzEdytor : public TwzForma, public RamkaOkna {
    Q_OBJECT
public:
    explicit TwzEdytor(QWidget* owner = nullptr);

    QWidget* pnlZawartosc = nullptr;
    PanelKoloru* pnlPrzyciski = nullptr;
    TVevavuButton* btnZatwierdz = nullptr;
    TVevavuButton* btnAnuluj = nullptr;
    QObject* alAkcje = nullptr;
    QAction* actZatwierdz = nullptr;
    QAction* actAnuluj = nullptr;

    QString stateBeforeChanges;
    QString stateAfterChanges;
    bool czyNowy = false;
    bool EdytorIsOK() const { return FIsOK; }

    // Whether OK is enabled; the base says no.
    virtual bool CzyMoznaZatwierdzic();
    // Checks the data before closing with OK; false keeps the editor open.
    virtual bool SprawdzDane() = 0;

    // The texts of the edit boxes, the combo boxes and the text drop-down
    // combos' values, in the order the controls were made, run together.
    QString PobierzStan() const;

    void actZatwierdzUpdate();
    void actZatwierdzExecute();
    void actAnulujExecute();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool FIsOK = false;

private:
    void Sledz(QObject* obiekt);

    QList<QPointer<QObject>> FUtworzone;
};

} // namespace davevo
