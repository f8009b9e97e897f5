#pragma once

// PIT-4R and PIT-8AR, the payer's annual returns of the advances and of the
// flat-rate tax withheld: the payer from the wizard's data, the purpose and
// kind of correction, and each month's total, amount due, payment and tax,
// month by month with no carry between months.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT4R : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT4R& Klasa();
};

// The thirty-five flat-rate rows of PIT-8AR (monthly cells "kom_pit8ar_<row>_MM"),
// in the order the month's total adds them.
extern const char* const RyczaltyPIT8AR[35];

class TVXTCalcDataPIT8AR : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT8AR& Klasa();
};

} // namespace davevo
