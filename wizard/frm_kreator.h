#pragma once

// The wizard window of the open declaration set (TfrmKreator): it owns the
// set's wizard data document with its report list and the step list. Its
// steps tab shows the navigator, the progress bar and the step on screen; its
// declarations tab shows the tree of the set's forms and the on-screen form
// with its cell editors, the toolbar and the print and PDF menus.
//
// The main window makes it through the factory of okno_kreatora.h (which
// ZarejestrujKroki sets), embeds it and frees it; one program-wide variable
// (frmKreator) holds the open one.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/kreator_lista.h"
#include "wizard/okno_kreatora.h"

#include <QDateEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QAction;

namespace davevo {

class OnScreenForm;
class TVXTPreview;
class TVXTReport;
class TVXTCustomCell;
class TVXTEditControl;
class TVevavuButton;
class TVevavuComboFloat;
class TVevavuComboString;

// The date editor of the form cells: a date with a box that says whether a
// date is set.
class TDateTimePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget* parent = nullptr);
    bool Checked() const { return FChecked; }
    void SetChecked(bool v) { FChecked = v; }

private:
    bool FChecked = true;
};

class TfrmKreator final : public OknoKreatora {
    Q_OBJECT
public:
    explicit TfrmKreator(QWidget* owner = nullptr);
    ~TfrmKreator() override;

    // ---- the open set
    TKreatorDane& Dane() override { return *FDane; }
    TDeklaracjeLista& Deklaracje() override { return *FDeklaracje; }
    TKreatorLista& Lista() override { return *FKroki; }
    TKreatorLista& Kroki() { return *FKroki; }
    void SetMetoda(TKreatorMetoda AMetoda) override;
    void InicjujAktywne() override;
    TVXTPreview* vxtEdytor() override { return FEdytor; }

    // ---- tabs
    QTabWidget* pcZawartosc;
    QWidget* tsKreator;
    QWidget* tsAktywne;
    bool CzyZakladkaDeklaracji() const override;
    void PokazZakladkeKreatora() override;
    void pcZawartoscChange() override;
    // The tab change asked for by the user: false when it is refused.
    bool pcZawartoscChanging();
    void UstawNazweZakladkiKreatora(const QString& ANazwa) override;
    void PokazNawigatorDolny(bool APokaz) override;
    bool CzyZakladkaDeklaracjiWidoczna() const;

    // ---- steps tab
    TSCPanel* pnlNawigator;
    QLabel* lblNaglowek;
    TSCPanel* imgKreatorNawigatorBottom;
    QLabel* imgKreatorPostepPod;
    QLabel* imgKreatorPostepNad;
    QLabel* labKreatorPostep;
    QTreeWidget* tvNawigacja;
    TSCPanel* pnlKroki;
    TVevavuButton* bLabele;
    // The label overlay of the step on screen.
    void bLabeleClick();

    // ---- declarations tab
    TSCPanel* pnlAktywneDrzewko;
    QTreeWidget* tvAktywneDrzewko;
    TSCPanel* pnlEdytor;
    TSCPanel* Panel1;
    TVevavuButton *btnZoom100, *btnZoomIn, *btnZoomOut, *btnZoomPageWidth, *btnZoomWholePage, *btnFirst, *btnPrev,
        *btnNext, *btnLast, *btnOutline, *btnPDF, *btnPDFSettings;
    int FZoom = 100;
    void ZbudujDrzewkoAktywne();
    int ZliczGlowneDeklaracje() const;
    void PokazWybranyRaport(TVXTReport* ARaport);
    void PokazOstatniRaport();
    void tvAktywneDrzewkoClick();
    void ustawNazweZakladkiDeklaracje() override;
    QString NazwaZakladkiDeklaracje() const;
    QString getActiveReportName() const;
    void vxtEdytorMessageDblClick(TVXTReport* AReport, const QString& ACellName);
    void vxtEdytorPageChanged();
    void WczytajOpcjeEdytora();
    void ZapiszOpcjeEdytora();
    void UstawZoom(int AZoom);
    // The tree's node text of a report.
    static QString TekstWezla(const TVXTReport& ARaport);

    // ---- cell editors
    TSCIntSpinEdit* edtInteger;
    TVevavuComboFloat* edtMoney;
    TSCMaskEdit* edtString;
    TDateTimePicker* edtDate;
    TSCCombobox* edtCombo;
    TSCCombobox* ComboRodzajeDokumentow;
    TVevavuComboString *ProcPodatku_organizacja, *NaczelnikUS, *WlasciwyUS, *ListaKrajow, *ListaKrajowUE,
        *ListaKrajowBezPL, *ListaKrajowSkroty, *ListaKodowEkd, *ListaDzialowRolnych, *ListaWalut, *ListaOR, *ListaRR;
    void vxtEdytorGetEditControl(TVXTCustomCell* ASender, TVXTEditControl*& AControl);
    void vxtEdytorSetCellValue(TVXTCustomCell* ASender);
    void vxtEdytorKeyPressControl(TVXTCustomCell* ASender, QChar& AKey);
    bool DialogKey(QKeyEvent* AKey) override;
    void edtDateValidationError();
    void WczytajSkladoweKomorki(TVevavuComboFloat* combo, TVXTCustomCell* cell);
    void ZapiszSkladoweKomorki(TVevavuComboFloat* combo, TVXTCustomCell* cell);
    void OtworzListeKomorki();
    void ZamknijListeKomorki();
    void PrzeliczKomorke();
    void UstawMaskeEdycji(TVXTCustomCell* cell);
    // The decimals an amount cell gives its editor (-1 without a pattern).
    static int MiejscaDziesietne(const TVXTCustomCell* cell);
    // The combo that edits a text cell of that name (edtString for the rest).
    QWidget* KontrolkaTekstu(const QString& nazwa) const;
    // The input mask of a text cell (Qt notation), empty for none.
    static QString MaskaKomorki(const QString& nazwa);
    TVXTCustomCell* FKomorkaKwoty = nullptr;

    // ---- the 1.5% cells (frm_kreator_opp.cpp)
    bool czyAktywnaGlownaDeklaracjaKRS() override;
    bool czyKrokJedenProcent() override;
    void wstawKRSHelpowy(const QString& krs) override;
    // The organisation combo as the options want it (made once).
    void UstawComboOrganizacji();
    // Entering the organisation combo remembers its number; leaving it
    // checks the number typed and puts back the one that stays.
    void ProcPodatku_organizacjaEnter();
    void ProcPodatku_organizacjaExitControl();
    // The goal editor filled from a goal cell, and a goal or number cell
    // written back from its editor.
    void WczytajCel(TVXTCustomCell* cell);
    void ZapiszCel(TVXTCustomCell* cell);
    void ZapiszKRS(TVXTCustomCell* cell);
    QString dotychczasowyKRS;

    // ---- actions and menus
    QAction* actDalej() override { return FactDalej; }
    QAction* actWstecz() override { return FactWstecz; }
    QMenu* mnuWydruk() override { return FmnuWydruk; }
    QAction *actWydruk, *actWydrukWszystkie, *actWydrukPrzelew, *actExportPDF, *actExportPDFWszystkie;
    QAction* menuStosujObecnyRok;
    QAction* menuLiniaStosujObecnyRok;
    QAction* itemLinePrzelew;
    QMenu* mnuEksportPDF;
    void actDalejExecute() override;
    void actWsteczExecute();
    void UaktualnijAkcje();
    void menuStosujObecnyRokClick();

    // ---- print, PDF and transfer
    void actWydrukExecute();
    void actWydrukWszystkieExecute();
    void actExportPDFExecute();
    void actExportPDFWszystkieExecute();
    void actWydrukPrzelewExecute();
    // The name offered for the PDF (one form, or the whole set).
    QString NazwaDokumentu(bool AWszystkie) const;
    // Every report of the tree, in tree order.
    std::vector<TVXTReport*> RaportyDrzewka() const;

    // SaveData of every report and its attachments.
    void ZapiszListeDeklaracji();
    // The on-screen form as the calculations see it (reports added by the
    // steps are bound with it).
    OnScreenForm* EkranObliczen() override;
    // A tab chosen by the user: asked first, refused silently.
    void PrzelaczZakladke(int AIndeks);

    // The seeds of each method.
    void DodajKrokKreatora();
    void DodajKrokiAktywne();
    void DodajKrokPracodawcy();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zbudujZakladkeKreatora();
    void zbudujZakladkeDeklaracji();
    void zbudujEdytory();
    void zbudujAkcje();
    bool sprawdzIPrzepusc(bool AWszystkie, TRodzajRozliczenia ARodzaj);
    void odswiezPrzedDrukiem();

    std::unique_ptr<TKreatorDane> FDane;
    std::unique_ptr<TDeklaracjeLista> FDeklaracje;
    std::unique_ptr<TKreatorLista> FKroki;
    TVXTPreview* FEdytor;
    std::unique_ptr<OnScreenForm> FEkran;
    std::map<QWidget*, std::unique_ptr<TVXTEditControl>> FUchwytyEdycji;
    QAction* FactDalej;
    QAction* FactWstecz;
    QMenu* FmnuWydruk;
    TDeklaracja FOstDeklaracja = dNieznana;
    TTypPodatnika FOstTypPodatnika = tpNieznany;
    int FOstNumer = -1;
    double FPamietajKwoteDlaAnulowania = 0;
    bool FOpcjeWczytane = false;
    bool FZmianaZakladki = false;
};

// The wizard window of the open set as a TfrmKreator (nullptr when none or
// another kind of window is open).
TfrmKreator* KreatorOtwarty();

// The drop-down window of a dictionary combo of the cell editors (by the
// combo's name: "ListaKrajow", "NaczelnikUS" ...), given by the module of the
// register browsers; none: the combo takes typed text.
extern std::function<QDialog*(const QString& combo, QWidget* owner, TVevavuComboString* pole)> PrzegladarkaSlownika;

// Registers TfrmKreator with the main window's factory.
void ZarejestrujTfrmKreator();

// Whether a method can be offered: its seed steps are registered.
bool CzyMetodaDostepna(TKreatorMetoda metoda);

} // namespace davevo
