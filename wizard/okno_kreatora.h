#pragma once

// The wizard window of the open declaration set as the main window and the
// windows around it see it: its data document and report list, its method,
// its on-screen form, its two tabs, the footer's actions and print menu, and
// its step list. The main window creates it only through the factory below,
// so the program runs (with the set commands disabled) until a wizard window
// registers itself.
//
// The main window creates the window with no owner, embeds it in its
// content panel, binds its footer to the window's actions, and frees it when
// the user goes back to the start screen or another set replaces it.

#include "data/deklaracja.h"
#include "data/deklaracje_lista.h"
#include "data/wz_forma.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QMenu;

namespace davevo {

class OnScreenForm;
class TDeklaracjeLista;
class TKreatorDane;
class TVXTPreview;

// A step of the wizard (TwzfmKreatorKrok) as the main window uses it.
class KrokKreatora {
public:
    virtual ~KrokKreatora() = default;

    // The step's class name ("TfmKreatorKrok_CelZlozeniaZeznania"): the
    // prefilled-data start moves on until a step of a given class shows.
    virtual QString NazwaKlasy() const = 0;
    // The key of the step's node in the wizard data document.
    virtual QString XMLNazwa() const = 0;
    // Stores the step's controls in the wizard data.
    virtual void Save() = 0;
    // Brings the step's state up to date.
    virtual void Update() = 0;
    // Writes the step's values into the report cells.
    virtual void Przepisz() = 0;
    // Applies the prefilled data ("pfr_" values) to the step's answers; most
    // steps have none.
    virtual void UstawPFR() {}
};

// The wizard's list of steps (TKreatorLista) as the main window uses it.
class ListaKrokowKreatora {
public:
    virtual ~ListaKrokowKreatora() = default;

    // Shows the first step of a new set, or the steps of a loaded one.
    virtual void Start() = 0;
    // Rebuilds the steps from the wizard data right after a set was loaded.
    virtual void AfterLoad() = 0;
    // Rebuilds the steps after the current one from its answers.
    virtual void UpdateKrokiFromCurrent() = 0;
    virtual void ShowStep(int AIndex) = 0;
    // Back one step (the footer's Back).
    virtual void Prev() = 0;
    // The step at a position, nullptr outside the list.
    virtual KrokKreatora* GetFrame(int AIndex) = 0;
    // The step shown, nullptr when none.
    virtual KrokKreatora* CurrentFrame() = 0;
    virtual int Count() const = 0;
    // Runs the prefilled-data operation of the current step.
    virtual void ustawAktywnyKrokPFR() = 0;
};

class OknoKreatora : public TwzForma, public ReportListWizardWindow {
    Q_OBJECT
public:
    explicit OknoKreatora(QWidget* owner = nullptr);
    ~OknoKreatora() override;

    // The open set: its wizard data document (FDane) and report list
    // (FDeklaracje), and the wizard's step list.
    virtual TKreatorDane& Dane() = 0;
    virtual TDeklaracjeLista& Deklaracje() = 0;
    virtual ListaKrokowKreatora& Lista() = 0;

    // The preparation method: stored in the data document; setting it also
    // seeds the step list for the method.
    virtual TKreatorMetoda Metoda();
    virtual void SetMetoda(TKreatorMetoda AMetoda) = 0;
    // Prepares the active-forms method (kmAktywna and kmPracodawca).
    virtual void InicjujAktywne() = 0;

    // The hidden window of the bulk import (kept in the data document).
    bool CzyMasowyImport();
    void SetCzyMasowyImport(bool AWartosc);
    // True while a saved set is loaded and its steps are rebuilt.
    bool Wczytywanie() const { return FWczytywanie; }
    void SetWczytywanie(bool AWartosc) { FWczytywanie = AWartosc; }
    // The check command ran on this set.
    bool CzySprawdzono() const { return FCzySprawdzono; }
    void SetCzySprawdzono(bool AWartosc) { FCzySprawdzono = AWartosc; }

    // LoadData, respectively CalcData with no cell, of every main report of
    // the set and then of each of its attachments, in list order.
    virtual void WczytajListeDeklaracji();
    virtual void PrzeliczListeDeklaracji();

    // The on-screen form of the declarations tab (its VXTReport is the form
    // shown, nullptr when none).
    virtual TVXTPreview* vxtEdytor() = 0;
    // The same form as the calculations see it: reports added to the set
    // are bound with it (nullptr: none).
    virtual OnScreenForm* EkranObliczen() { return nullptr; }

    // The two tabs: the wizard's steps (tsKreator) and the forms (tsAktywne).
    // pcZawartoscChange is the tab-change handling.
    virtual bool CzyZakladkaDeklaracji() const = 0;
    virtual void PokazZakladkeKreatora() = 0;
    virtual void pcZawartoscChange() = 0;
    // The caption of the wizard tab (" Kreator ", " Aktywne deklaracje ", " Pity pracodawcy ").
    virtual void UstawNazweZakladkiKreatora(const QString& ANazwa) = 0;
    // The navigator picture at the bottom of the guided wizard.
    virtual void PokazNawigatorDolny(bool APokaz) = 0;
    // Redraws the report shown on the declarations tab from its cells.
    virtual void OdswiezPokazanyRaport();

    // The actions the footer's Next and Back buttons run, and the menu the
    // footer's print button drops down.
    virtual QAction* actDalej() = 0;
    virtual QAction* actWstecz() = 0;
    virtual QMenu* mnuWydruk() = 0;
    // One "next" step of the wizard.
    virtual void actDalejExecute();

    // A dialog key (Tab, Enter) that reached the main window; true when the
    // window used it.
    virtual bool DialogKey(QKeyEvent* AKey);

    // The 1.5% organisation from the help window: whether the shown main
    // form has an organisation field, whether the guided wizard stands on its
    // 1.5% step, and inserting a number there.
    virtual bool czyAktywnaGlownaDeklaracjaKRS() { return false; }
    virtual bool czyKrokJedenProcent() { return false; }
    virtual void wstawKRSHelpowy(const QString& krs) { (void)krs; }

private:
    bool FWczytywanie = false;
    bool FCzySprawdzono = false;
};

// The wizard window of the open set, nullptr while none is open (the main
// window sets it).
extern OknoKreatora* frmKreator;

// Makes a wizard window: no owner, not shown.
using FabrykaOknaKreatora = std::function<std::unique_ptr<OknoKreatora>()>;

// Whether the window can offer a method (its first steps exist).
using DostepnoscMetodyKreatora = std::function<bool(TKreatorMetoda)>;

// The wizard window registers its factory once (at start, before the main
// window is shown); a later call replaces it, an empty one removes it. A
// window without `dostepnosc` offers every method.
void ZarejestrujOknoKreatora(FabrykaOknaKreatora fabryka, DostepnoscMetodyKreatora dostepnosc = {});
// Whether a wizard window is registered: the set commands wait for one.
bool CzyOknoKreatoraZarejestrowane();
// Whether a registered window offers the method: its command waits otherwise.
bool CzyMetodaKreatoraDostepna(TKreatorMetoda metoda);
// A new wizard window, nullptr when none is registered.
std::unique_ptr<OknoKreatora> UtworzOknoKreatora();

} // namespace davevo
