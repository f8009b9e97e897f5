#pragma once

// PIT/BR: the research-and-development relief. The qualified costs in two
// columns (without and with the status of a research centre), the centre's
// additional amounts capped at half of its costs, the costs not deducted in
// earlier years, the amount to deduct capped at the person's business
// income on PIT/B, and the deductions by kind of work capped at what the
// additional deductions and the earlier costs allow.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITBR : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITBR& Klasa();
};

} // namespace davevo
