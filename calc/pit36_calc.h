#pragma once

// PIT-36: the return of business and other income taxed by the scale, alone
// or jointly with the spouse, with its attachments (PIT/B, PIT/Z, PIT/ZG,
// PIT/DS, PIT/M, PIT/O, PIT/D, PIT/BR, PIT/WOT, PIT/IP ...). The estate
// variant PIT-36S shares the class and has its own, shorter calculation.

#include "calc/calc_baza.h"

#include <QStringList>

namespace davevo {

class TVXTCalcDataPIT36 : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT36& Klasa();

    // The spouse's cells of PIT-36, editable with the settlement with the
    // spouse and fixed without it, in the order both switches walk them.
    static const QStringList& KomorkiMalzonka();
};

} // namespace davevo
