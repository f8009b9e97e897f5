#pragma once

// PIT-28: the return on lump-sum tax on recorded revenue, by rate column,
// with the partners' shares of PIT-28/B, the PIT/O and PIT/D deductions and
// the bad-debt adjustments; its estate variant PIT-28S shares the class.
// PIT-28/B states a partner's share of the partnerships' revenue by rate.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT28 : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT28& Klasa();
};

class TVXTCalcDataPIT28B : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT28B& Klasa();
};

} // namespace davevo
