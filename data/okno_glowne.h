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

#include "data/opcje_programu.h"

#include <QString>

namespace davevo {

class OknoGlowne {
public:
    virtual ~OknoGlowne() = default;

    // The options as read at start; a few are changed during a run.
    virtual OpcjeProgramu& opcje() = 0;

    // Shows the help window at a topic ("nip_czy_pesel", ...).
    virtual void ShowHelpWithParameter(const QString& AParametr) { (void)AParametr; }

    // The tax micro-account window, modal, with a PESEL or NIP filled in
    // (empty: the user types one); the register of persons opens it for the
    // chosen person.
    virtual void OtworzRachunekIRB(const QString& ANumer) { (void)ANumer; }

    // Usage counts: the strong first-run ping, and an action appended to the
    // click path ("akcja_dodano_podatnika", ...).
    virtual void tyknijPierwszeUruchomienieMocniejsze() {}
    virtual void dopiszStatySciezkaKlik(const QString& AAkcja) { (void)AAkcja; }
};

// The plain object used until the main window installs itself.
class OknoGlowneProste : public OknoGlowne {
public:
    OpcjeProgramu wartosci;

    OpcjeProgramu& opcje() override { return wartosci; }
};

// The main window as the windows below it see it.
OknoGlowne& Glowna();
// Installs the main window (not owned); nullptr goes back to GlownaDomyslna().
void InstalujGlowna(OknoGlowne* glowna);
OknoGlowneProste& GlownaDomyslna();

} // namespace davevo
