#pragma once

// PIT-11, the payer's statement of an employee's revenue, costs, income and
// exempt revenue: the payer and the employee from the wizard's data, the
// income of every row, and the exempt revenue of the scholarship and of the
// 0% reliefs capped at their limits.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT11 : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT11& Klasa();
};

} // namespace davevo
