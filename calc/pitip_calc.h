#pragma once

// PIT/IP: income and loss from qualified intellectual-property rights, the
// add-back of an exempt period, the adjustments for unpaid receivables and
// liabilities, and the 5% tax on the base that remains.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITIP : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITIP& Klasa();
};

} // namespace davevo
