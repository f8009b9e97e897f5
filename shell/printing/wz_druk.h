#pragma once

// TwzDruk: the base of every print dialog. The caller hands it form reports;
// the dialog keeps its own copies (never printing the caller's reports),
// prepares each with the user's paper, quality, orientation and margin
// choices, collects the prepared pages into one composite report and prints,
// previews or exports that. Two-sided printing on a printer that prints one
// side goes in two passes with a prompt between them.

#include "data/deklaracja.h"
#include "data/wz_forma.h"
#include "forms/grupa_radiowa.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_report.h"

#include <QGroupBox>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;

namespace davevo {

// One row of the margin group: the margins of one layout page (FNumer from
// 1), the common margin of every page (0) or a header naming a report (-1).
class TDrukPanelStrona : public QWidget {
    Q_OBJECT
public:
    TDrukPanelStrona(QWidget* owner, int ANumer, const QString& ANazwa);

    int Numer() const { return FNumer; }
    int Lewo() const;
    void SetLewo(int value);
    int Gora() const;
    void SetGora(int value);
    int Tag = 0; // index of the report in the print list

    QLabel* FlblNumer = nullptr;
    QLabel* FlblLewo = nullptr;
    QLabel* FlblGora = nullptr;
    QSpinBox* FedtLewo = nullptr;
    QSpinBox* FedtGora = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FNumer;
    QString FNazwa;
};

// The error of a dialog shown without reports.
class BladDruku : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TfrmDrukPodglad;

class TwzDruk : public TwzShow {
    Q_OBJECT
public:
    explicit TwzDruk(QWidget* AOwner = nullptr);
    ~TwzDruk() override;

    // The usage-statistics report of the main window (event, all open
    // declarations); unset: nothing is reported.
    using TyknijStaty = std::function<void(TSkadTykniecieZlozenie, bool)>;
    static void UstawTyknijStaty(TyknijStaty tyknij);
    static void Tyknij(TSkadTykniecieZlozenie skad, bool wszystkie);

    // The print list.
    void DodajRaport(const TVXTReport& ARaport);
    void DodajRaportEdeklaracjia(const report::Report& ARaport);
    void WyczyscRaporty();
    int LiczbaRaportow() const { return static_cast<int>(FRaporty.size()); }
    TVXTReport& Raport(int index) const { return *FRaporty.at(index); }

    // Shows the dialog modally (through the program's modal runner) with
    // the options loaded before and stored after; an empty print list shows
    // the error and does not open the window.
    int Pokaz();
    void FormShow();
    void FormClose();

    // Exports the whole print list to one PDF file without the dialog.
    void DrukEksportDoPDFa(const QString& nazwa, bool AAskForFileName, bool AOpen);

    // "Drukuj" and "Podgląd".
    void Drukuj();
    void Podglad();

    void SetVisibleRamka(int AIndex, bool AValue);
    bool VisibleRamka(int AIndex) const;

    // Options.
    bool OryginalnyDruk() const;
    void SetOryginalnyDruk(bool value);
    TVXTPrintType JakoscDruku() const;
    void SetJakoscDruku(TVXTPrintType value);
    bool WspolnyMargines() const { return FWspolnyMargines; }
    void SetWspolnyMargines(bool value);
    bool Duplex() const { return FDuplex; }
    void SetDuplex(bool value);
    bool DuplexStosuj() const;
    bool DuplexStronaWierzch() const { return FDuplexStronaWierzch; }
    void SetDuplexStronaWierzch(bool v) { FDuplexStronaWierzch = v; }
    bool DuplexKolejnoscPierwsza() const { return FDuplexKolejnoscPierwsza; }
    void SetDuplexKolejnoscPierwsza(bool v) { FDuplexKolejnoscPierwsza = v; }
    bool DuplexZDrukarki() const { return FDuplexZDrukarki; }
    void SetDuplexZDrukarki(bool v) { FDuplexZDrukarki = v; }
    bool TykniecieBazaStaty() const { return FTykniecieBazaStaty; }
    void SetTykniecieBazaStaty(bool v) { FTykniecieBazaStaty = v; }
    bool TykniecieBazaStatyWszystkie() const { return FTykniecieBazaStatyWszystkie; }
    void SetTykniecieBazaStatyWszystkie(bool v) { FTykniecieBazaStatyWszystkie = v; }
    QString AlternatywnaNazwaPdf() const { return FAlternatywnaNazwaPdf; }
    void SetAlternatywnaNazwaPdf(const QString& v) { FAlternatywnaNazwaPdf = v; }
    bool WybraneStrony() const { return FWybraneStrony; }
    void SetWybraneStrony(bool v) { FWybraneStrony = v; }

    // The composite report with the pages of the last preparation.
    report::Report& PrepRaport() const { return *FPrepRaport; }
    const std::vector<TDrukPanelStrona*>& ListaMarginesow() const { return FListaMarginesow; }

    void TworzPanelyMarginesow();
    void UsunPanelyMarginesow();
    void ZapiszMarginesy();

    // Controls (names are the settings keys).
    QWidget* pnlRodzajDruku = nullptr;
    QWidget* pnlFormatPapieru = nullptr;
    QScrollArea* scrollZawartosc = nullptr;
    TGrupaRadiowa* rgRodzajPapieru = nullptr;
    TGrupaRadiowa* rgJakoscDruku = nullptr;
    QGroupBox* gbRozmiarPapieru = nullptr;
    QComboBox* edtRozmiarPapieru = nullptr;
    QGroupBox* gbOrientacjaPapieru = nullptr;
    QRadioButton* rbOrientacjaPion = nullptr;
    QRadioButton* rbOrientacjaPoziom = nullptr;
    QLabel* imgOrientacjaPortret = nullptr;
    QLabel* imgOrientacjaPejzaz = nullptr;
    QGroupBox* gbMarginesy = nullptr;
    QScrollArea* scrollMarginesy = nullptr;
    QGroupBox* gbMarginesyOprawa = nullptr;
    QSpinBox* edtMarginOprawaLewo = nullptr;
    QSpinBox* edtMarginOprawaGora = nullptr;
    QGroupBox* gbDataDruku = nullptr;
    QCheckBox* cbDataDruku = nullptr;
    QDateEdit* edtDataDruku = nullptr;
    QGroupBox* gbSzarosci = nullptr;
    QCheckBox* cbSzarosci = nullptr;
    QGroupBox* gbKomentarz = nullptr;
    QComboBox* cbKomentarz = nullptr;
    QGroupBox* gbOpcjeDodatkowe = nullptr;
    TVevavuButton* btnDruk = nullptr;
    TVevavuSCCheckButton* btnDuplex = nullptr;
    TVevavuButton* btnPodglad = nullptr;
    TVevavuButton* btnAnuluj = nullptr;
    QAction* actDruk = nullptr;
    QAction* actDuplex = nullptr;
    QAction* actPodglad = nullptr;

protected:
    // Hooks in the order of the base dialog; descendants override.
    virtual void PrzygotujWydruk(bool ADoDruku);
    virtual void PoUtworzeniuOkna() {}
    virtual void DopasujWysokosc();
    virtual void PrzedPrzygotowaniem() {}
    virtual void WczytajUstawienia();
    virtual void ZapiszUstawienia();
    virtual void PoTypieWydruku(TVXTReport&) {}
    virtual void PoTypieWydruku2(TVXTReport&) {}

    void actDuplexExecute();
    // Puts a button into the strip at the given left edge.
    TVevavuButton* PrzyciskPaska(const QString& nazwa, const QString& napis, int lewo, QAction* akcja);
    // The preview window used for one preview or export; tests look at it.
    virtual std::unique_ptr<TfrmDrukPodglad> UtworzPodglad();

    bool FWspolnyMargines = false;
    bool FDuplexStronaWierzch = true;
    bool FDuplexKolejnoscPierwsza = true;
    bool FDuplexZDrukarki = false;
    bool FTykniecieBazaStaty = false;
    bool FTykniecieBazaStatyWszystkie = false;
    std::vector<TDrukPanelStrona*> FListaMarginesow;
    std::vector<std::unique_ptr<TVXTReport>> FRaporty;
    std::unique_ptr<report::Report> FPrepRaport;
    QString FAlternatywnaNazwaPdf;

private:
    struct Marginesy {
        double lewy, gorny, prawy, dolny;
        double szerokosc, wysokosc;
        int kodPapieru;
        report::ReportPage::Orientation orientacja;
    };
    void FormCreate();
    void RegulaRodzajuPapieru();
    void DodajKopie(std::unique_ptr<TVXTReport> kopia);
    void DodajPustaStrone(const report::ReportPage& wzor);
    void PokazObrazekOrientacji();
    QWidget* ZawartoscPrzewijana() const;

    bool FWidoczne[10] = {true, true, true, true, true, true, true, true, true, false};
    bool FDuplex = true;
    bool FWybraneStrony = true;
    // The layout pages' own paper and margins as copied, so every
    // preparation starts from them and binding margins are never added twice.
    std::vector<std::vector<Marginesy>> FUklad;
    QVBoxLayout* FWierszeMarginesow = nullptr;
};

// Runs a print, preview or export the user started; a printer or file that
// fails is told to the user (an error message) instead of ending the
// program. False when it failed.
bool WykonajZKomunikatem(const std::function<void()>& dzialanie);

// A button of a window's strip carrying its caption, bound to an action.
TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const QString& nazwa, const QString& napis, QAction* akcja,
                                int szerokosc = 90, int wysokosc = 23);

// The first line of a report's description, the name its margins are
// stored under ("global" when there is none to read).
QString OpisRaportu(const TVXTReport& raport);

} // namespace davevo
