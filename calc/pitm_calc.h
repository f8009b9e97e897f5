#pragma once

// PIT/M: the income of minor children from property rights and from other
// sources in two columns; the second column counts at half, and the sum is
// what the parent's return adds to the parent's income and advances.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITM : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITM& Klasa();
};

} // namespace davevo
