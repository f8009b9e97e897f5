#pragma once

// What the windows below the main window reach of it: its options, the help
// window and the usage counts. The main window implements this and installs
// itself at start; until it does (tests, the headless tool) a plain object
// serves, with the options at their defaults, no help window and no usage
// counts.
//
// A service is added as a virtual member with a default body that does what
// the program does without a main window, so the plain object and every
// implementation keep working unchanged.

#include "data/deklaracja.h"
#include "data/opcje_programu.h"
#include "data/run_state.h"

#include <QString>

#include <utility>
#include <vector>

namespace davevo {

class TKreatorDane;
class TVevavuButton;
class TVXTReport;

class OknoGlowne {
public:
    virtual ~OknoGlowne() = default;

    // The options as read at start; a few are changed during a run.
    virtual OpcjeProgramu& opcje() = 0;

    // Shows the help window at a topic ("nip_czy_pesel", ...).
    virtual void ShowHelpWithParameter(const QString& AParametr) { (void)AParametr; }
    // Hides the help window when it is visible (a list or editor window opens).
    virtual void UkryjOknoPomocy() {}

    // The tax micro-account window, modal, with a PESEL or NIP filled in
    // (empty: the user types one); the register of persons opens it for the
    // chosen person.
    virtual void OtworzRachunekIRB(const QString& ANumer) { (void)ANumer; }

    // Usage counts: the strong first-run ping, and an action appended to the
    // click path ("akcja_dodano_podatnika", ...).
    virtual void tyknijPierwszeUruchomienieMocniejsze() {}
    virtual void dopiszStatySciezkaKlik(const QString& AAkcja) { (void)AAkcja; }

    // The run state of this run (global_ fields): unsaved changes, the
    // first-time lists of the open set, the checker's flags, the server's
    // modes and links.
    virtual RunState& stan() = 0;

    // The footer's Next button (the step list sets its pictures) and print
    // button (the wizard window sets its menu); none without a main window.
    virtual TVevavuButton* PrzyciskDalej() { return nullptr; }
    virtual TVevavuButton* PrzyciskWydruk() { return nullptr; }
    // Lays the footer out for the wizard window's method and tab.
    virtual void ustawMenuDolne() {}
    // Shows or hides the 1.5% button for the open set.
    virtual void updatePrzyciskPrzekaz1Procent() {}
    // Back to the start screen, freeing the wizard window.
    virtual void WrocNaPoczatek() {}

    // Checks the open set (ACzyZestaw) or the declaration shown; sets the
    // checker's flags of the run state. Nothing without an open set.
    virtual void sprawdzDeklaracje(bool ACzyZestaw) { (void)ACzyZestaw; }
    // The gate of printing, PDF export and e-declarations: true when the last
    // check found no error; otherwise says so (by output kind and scope) and
    // answers false. Callers run sprawdzDeklaracje first.
    virtual bool global_sprawdzCzyDeklaracjeOkej(TRodzajRozliczenia ARodzaj, bool ACzyZestaw);

    // Output that is not yet available: the server's link for it when it
    // gave one, else the message saying so.
    virtual void pokazBrakEdeklaracjiKomunikat(TDeklaracja ADeklaracja);
    virtual void pokazBrakPdfKomunikat();
    virtual void pokazBrakWydrukuKomunikat();

    // Usage counts with declaration data: one filed, received, printed or
    // exported declaration; the 1.5% choice of the shown declaration or of
    // the whole open set (print and PDF); a filed declaration mailed out.
    virtual void tyknijStatyDane(const QString& deklaracja, const QString& nrKrs, double kwota, int czyKorekta,
                                 const QString& podIdBaza, const QString& idKompa, TSkadTykniecieZlozenie skad)
    {
        (void)deklaracja, (void)nrKrs, (void)kwota, (void)czyKorekta, (void)podIdBaza, (void)idKompa, (void)skad;
    }
    virtual void tyknijStatyDaneOtwartychDeklaracji(TSkadTykniecieZlozenie ASkad, bool ACzyWszystkie)
    {
        (void)ASkad, (void)ACzyWszystkie;
    }
    virtual void tyknijPoszloWz(const QString& ADeklaracja, const QString& AEmail, const QString& AIdKompa)
    {
        (void)ADeklaracja, (void)AEmail, (void)AIdKompa;
    }

    // Option writers: the remembered "save" values, and the address the
    // thank-you page handed over.
    virtual void zapiszOpcje_save(const QString& ARodzajOpcji) { (void)ARodzajOpcji; }

    // The print windows of the open set: the print dialog of forms with
    // copies of the reports in order (shown modally; AWszystkie: the whole
    // set, for the usage counts), or the same reports exported at once to one
    // PDF whose file the user picks (ANazwa offered) and which opens
    // afterwards; the bank-transfer print window over the set's main forms
    // (their tree labels and reports); the PDF target folder. Nothing
    // without a main window.
    virtual void DrukujDeklaracje(const std::vector<TVXTReport*>& ARaporty, const QString& ANazwa, bool AWszystkie)
    {
        (void)ARaporty, (void)ANazwa, (void)AWszystkie;
    }
    virtual void EksportujDeklaracjeDoPdf(const std::vector<TVXTReport*>& ARaporty, const QString& ANazwa,
                                          bool AWszystkie)
    {
        (void)ARaporty, (void)ANazwa, (void)AWszystkie;
    }
    virtual void PokazDrukPrzelewu(const std::vector<std::pair<QString, TVXTReport*>>& ADeklaracje, TKreatorDane& ADane)
    {
        (void)ADeklaracje, (void)ADane;
    }
    virtual void WybierzFolderDocelowyPDF() {}
    virtual void zapiszEmailFormularzaPodziekowan(const QString& email) { opcje().opcje_emailFormularzaPodziekowan = email; }

    // The browser run time the prefilled-data import once needed: this
    // program needs none, so it is always there.
    virtual bool CzyDostepneDllChromium() { return true; }
    virtual bool ZapytajIPobierzDllChromium() { return true; }
};

// The messages of the gate and of output that is not yet available.
QString TekstBledowBramki(TRodzajRozliczenia ARodzaj, bool ACzyZestaw);
QString TekstBrakuEdeklaracji(TDeklaracja ADeklaracja);
QString TekstBrakuPdf();
QString TekstBrakuWydruku();

// The plain object used until the main window installs itself.
class OknoGlowneProste : public OknoGlowne {
public:
    OpcjeProgramu wartosci;
    RunState stanWartosci;

    OpcjeProgramu& opcje() override { return wartosci; }
    RunState& stan() override { return stanWartosci; }
};

// The main window as the windows below it see it.
OknoGlowne& Glowna();
// Installs the main window (not owned); nullptr goes back to GlownaDomyslna().
void InstalujGlowna(OknoGlowne* glowna);
OknoGlowneProste& GlownaDomyslna();

} // namespace davevo
