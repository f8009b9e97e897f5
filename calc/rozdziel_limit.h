#pragma once

// The shared limit distributor and the goal of the 1.5% allocation.
//
// RozdzielLimit caps a group of amount cells so that together they show no
// more than a limit the law sets for all of them, and applies the legal caps
// some cells carry of their own. It never touches what was typed (the real
// values): it sets what the form shows and the calculations read (the
// restricted values). The order matters: members handled before the current
// one's turn count with their new values, later ones with their old.

#include <QString>
#include <QStringList>

namespace davevo {

class TVXTCustomCell;
class TVXTReport;

// A shared limit no amount reaches: the group is bounded by its own caps only.
inline constexpr double BezLimitu = 1000000000.0;

void RozdzielLimit(TVXTReport* AReport, TVXTCustomCell* ACurrentCell, double AValue, double ALimit,
                   const QStringList& AGroup, double AOwnCap, bool AOwnCapFlag);

// The current member of a group: ACell when it is one of the group's cells,
// otherwise the group's first cell.
TVXTCustomCell* BiezacaWGrupie(TVXTReport* AReport, TVXTCustomCell* ACell, const QStringList& AGroup);
// The member a group moves on this pass: its first on a full pass, the
// edited cell when it is one of the group's; nullptr when another cell was
// edited (the group stays as it is).
TVXTCustomCell* EdytowanaWGrupie(TVXTReport* AReport, TVXTCustomCell* ACell, const QStringList& AGroup);

// Fills the goal cell from the goal the options give the KRS number.
void UstawCelOPP(TVXTCustomCell* AGoalCell, const QString& AKrs);

} // namespace davevo
