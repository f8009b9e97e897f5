#pragma once

// PIT/SE: business income under permits and support decisions, the income
// exempt under them (at most what the activity earned), and the tax to add
// back for withdrawn permits; the person's last copy carries the totals.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITSE : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITSE& Klasa();
};

} // namespace davevo
