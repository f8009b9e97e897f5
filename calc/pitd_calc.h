#pragma once

// PIT/D: the housing reliefs kept under the old rules. Each amount is split
// between the part deducted on PIT-28 and the part deducted on PIT-36/PIT-37,
// and each part between taxpayer and spouse, every split bounded by the
// amount above it; the interest is bounded by the master's income.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITD : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITD& Klasa();
};

} // namespace davevo
