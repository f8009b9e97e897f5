#pragma once

// The bulk import window "Import danych e-Deklaracji": six input files, the
// analysis that builds and checks every chosen employee's return, and the
// creation of their e-declarations, allowed only after an analysis without
// errors. It works on the hidden wizard window that the main window's import
// tile creates (frmKreator).

#include "data/container_ini_saver.h"
#include "data/wz_forma.h"
#include "efiling/import_masowy.h"
#include "efiling/konsola_masowa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include <memory>

class QFileDialog;

namespace davevo {

class OknoKreatora;

class TfrmEdeklaracjeMasoweImport : public TwzShow {
    Q_OBJECT
public:
    TfrmEdeklaracjeMasoweImport(OknoKreatora& kreator, QWidget* owner = nullptr);
    ~TfrmEdeklaracjeMasoweImport() override;

    QLineEdit* edPlikPracownicy;
    QLineEdit* edPlikPracownicy2;
    QLineEdit* edPlikPracownicy3;
    QLineEdit* edPlikWybraniPracownicy;
    QLineEdit* edPlikDzieci;
    QLineEdit* edPlikPrzychZagr;
    TVevavuButton* bWskazPracownikow;
    TVevavuButton* bWskazPracownikow2Click;
    TVevavuButton* bWskazPracownikow3Click;
    TVevavuButton* bPracownicy;
    TVevavuButton* bWskazDzieci;
    TVevavuButton* bPrzychZagr;
    QCheckBox* cbCzyPrzychodyZagr;
    QGroupBox* gbTworzenie;
    TVevavuButton* bTworzEdeklaracje;
    QCheckBox* cbCzyKorekta;
    QCheckBox* cbCzyNaUnicode;
    QGroupBox* gbAnaliza;
    TVevavuButton* bImportuj;
    TRichKonsola* richKonsola;
    QListWidget* clbDane;

    // The run: tiAnaliza (analysis with checking) or tiTworzenie (creation).
    void WykonajImport(int tryb);
    // The run as it stands (counters, the chosen employees not processed).
    const ImportMasowy& Import() const { return *import_; }
    bool CzyTrwaImport() const { return trwa_; }

    void bImportujClick() { WykonajImport(tiAnaliza); }
    void bTworzEdeklaracjeClick() { WykonajImport(tiTworzenie); }

    // The file dialog of a "WYBIERZ" button; the edit follows its selection.
    void WskazPlik(QLineEdit* edit, const QString& nazwaDialogu, const QString& filtr);

    void FormShow();
    bool FormCloseQuery();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* wierszPliku(QWidget* panel, int wiersz, const QString& etykieta, const QString& nazwaEdycji,
                           const QString& nazwaPrzycisku, TVevavuButton*& przycisk);

    std::unique_ptr<Konsola> konsola_;
    std::unique_ptr<ImportMasowy> import_;
    std::unique_ptr<TContainerIniSaver> containerSaver;
    bool trwa_ = false;
    bool pokazano_ = false;
};

// Shows the window modally on the hidden wizard window of the import.
void PokazOknoImportuMasowego(OknoKreatora& kreator, QWidget* wlasciciel = nullptr);

} // namespace davevo
