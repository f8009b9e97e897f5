#pragma once

// The 1.5% allocation as every return that carries it handles it: the
// first-time KRS number, consent and goal from the options, the KRS and goal
// cells fixed or editable by the options, the goal refilled when the KRS
// cell is edited, and the printout of a correction without any of it.

#include <QString>

namespace davevo {

class TVXTCustomCell;
class TVXTReport;

struct KomorkiOPP {
    QString krs;   // the organisation's KRS number (text)
    QString zgoda; // consent box
    QString cel;   // the specific goal (text)
};

// First-time KRS number, consent and goal (active-forms method).
void DomyslneOPP(TVXTReport* AReport, const KomorkiOPP& AKomorki);
// Editability of the KRS and goal cells, the goal refill on load, the blue
// KRS cell of the featured-organisations choice.
void EdytowalnoscOPP(TVXTReport* AReport, const KomorkiOPP& AKomorki);
// Whether a calculation with ACell edited refills the goal.
bool CzyUzupelnicCelPoEdycjiKRS(const TVXTCustomCell* ACell, const QString& AKomorkaKRS);
// The printout: the year after the tax year when the option says so; a
// correction prints no KRS, goal, consent or amount; a return clears the
// correction kinds; the KRS cell goes back to the default colours.
// The KRS cell back in the default colours (printouts).
void PrzywrocKolorKRS(TVXTReport* AReport, const KomorkiOPP& AKomorki);
void DrukOPP(TVXTReport* AReport, const QString& AKomorkaRoku, const QString& APrefiks, const KomorkiOPP& AKomorki,
             const QString& AKomorkaKwoty);

} // namespace davevo
