#pragma once

// PIT/Z: a person's business income split into its taxable and exempt
// parts, the qualified intellectual-property income added to the exempt
// part, and the art. 44 ust. 7a exemption set against the loss; the PIT/B
// and PIT/IP sums of the same person. PIT/ZG: income from abroad of one
// country per copy with its totals.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITZ : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITZ& Klasa();
};

class TVXTCalcDataPITZG : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITZG& Klasa();
};

} // namespace davevo
