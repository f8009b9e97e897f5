#pragma once

// What the report list needs of the calculation classes, and what every
// class needs to know about the open set.
//
// A calculation class is used as a class: one shared object per form kind,
// holding no state, whose seven operations the report list binds to a new
// report's events. The classes themselves live above this library; they
// register here by form kind, and a kind with no class of its own binds to
// the registered base.

#include "data/deklaracja.h"

namespace davevo {

class TKreatorDane;
class TVXTCustomCell;
class TVXTReport;

// The on-screen form of the open set, as the calculations see it: the report
// it shows (nullptr when none is shown).
class OnScreenForm {
public:
    virtual ~OnScreenForm() = default;
    virtual TVXTReport* VXTReport() const = 0;
};

// The seven class-level operations, in slot order. The defaults do nothing.
// The object a report is bound to is the class itself, so an override can
// call its own class's SaveData or DisableEnableEditCells through `this`.
class TVXTCalcDataKlasa {
public:
    virtual ~TVXTCalcDataKlasa() = default;
    virtual void CreateData(TVXTReport* AReport) const;
    virtual void PrintReport(TVXTReport* AReport) const;
    virtual void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const;
    virtual void CalcDataExtended(TVXTReport* AReport, TVXTCustomCell* ACell) const;
    virtual void LoadData(TVXTReport* AReport) const;
    virtual void SaveData(TVXTReport* AReport) const;
    virtual void DisableEnableEditCells(TVXTReport* AReport) const;
};

// Registry from form kind to calculation class. The objects are not owned:
// they live for the whole run. Registering nullptr takes a kind's class back.
void RejestrujKlaseObliczen(TDeklaracja ATyp, const TVXTCalcDataKlasa* AKlasa);
// The class every kind without one of its own binds to.
void RejestrujKlaseBazowa(const TVXTCalcDataKlasa* AKlasa);
// The class of a kind: its own, else the base, else a class that does
// nothing; nullptr for dNieznana and ordinals outside the kinds.
const TVXTCalcDataKlasa* KlasaObliczen(int ATyp);

// The open set as every calculation class sees it. The report list points
// both at its own document and the given on-screen form on every add that
// got past the layout load; nothing clears them.
extern TKreatorDane* AktualneDaneKreatora;
extern OnScreenForm* AktualnyEdytor;

} // namespace davevo
