#pragma once

// The main window's 1.5% command over the open guided set: the organisation
// window it shows, and what an OK there writes into the set.
//
// The organisation window (Tfrm1procentShow) registers itself once at
// start with a function that shows it modally and, after OK, answers its
// three fields; until one is registered the command shows nothing.
//
// The 1.5% steps (class TfmKreatorKrok_1ProcPodatku) are reached by their
// controls' names: the organisation field
// "fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_organizacja", the goal
// box "..._cel", the phrase label "fmKreatorKrok_1ProcPodatku_lab_cel_fraza"
// and the consent box "..._zgoda". A text goes into an edit, a memo, a
// label or a text combo; the consent into a check box.

#include "data/opcje_programu.h"
#include "data/run_state.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace davevo {

class OknoKreatora;

// What the organisation window holds after OK.
struct Wybor1Procent {
    QString frm1procentShow_organizacja; // the KRS as typed or chosen
    QString frm1procentShow_cel;         // the goal
    bool frm1procentShow_zgoda = false;  // consent to pass name and address on
};

// Shows the window modally (owner: the main window) over the open set (its
// stored choice is shown); the fields after OK, nothing otherwise.
using PokazOkno1Procent = std::function<std::optional<Wybor1Procent>(QWidget* owner, OknoKreatora& kreator)>;

// Registers the window (a later call replaces it, an empty one removes it).
void ZarejestrujOkno1Procent(PokazOkno1Procent pokaz);
bool CzyOkno1ProcentZarejestrowane();
// The registered window's answer; nothing when none is registered.
std::optional<Wybor1Procent> PokazOkno1ProcentModalnie(QWidget* owner, OknoKreatora& kreator);

// The set's 1.5% values (wizard global values) and the step class.
inline constexpr const char* KluczKRS1Procent = "procentVelmoVerdaliaKRS";
inline constexpr const char* KluczCelu1Procent = "procentVelmoVerdaliaCel";
inline constexpr const char* KluczZgody1Procent = "procentVelmoVerdaliaZgoda";
inline constexpr const char* KlasaKroku1Procent = "TfmKreatorKrok_1ProcPodatku";

// The goal as stored: the window's goal with the phrase and a blank in front
// when there is a phrase and the organisation is the configured one
// (compared as ten-digit numbers) or the phrase is for all organisations.
QString Cel1ProcentZFraza(const OpcjeProgramu& o, const QString& krs, const QString& cel);

// What OK does: stores the KRS (ten digits, blank stays blank), the goal and
// the consent in the set, marks the 1.5% values as set in this run, puts
// them into every 1.5% step (the phrase split off the goal into its label),
// has each step save, update and write its cells, then recalculates the set
// and redraws the form shown.
void ZapiszWybor1Procent(OknoKreatora& kreator, const OpcjeProgramu& o, RunState& stan, const Wybor1Procent& wybor);

} // namespace davevo
