#pragma once

// PIT-37: the return of income taxed by the scale and settled by payers,
// alone or jointly with the spouse, with its reliefs from PIT/O, PIT/D and
// PIT-2K.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT37 : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT37& Klasa();
};

} // namespace davevo
