#pragma once

// PIT-39: income from the paid disposal of real estate and property rights,
// taxed at 19%, with the tax paid abroad of its PIT/ZG attachments.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT39 : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT39& Klasa();
};

// CFR-1, the application for a certificate of tax residence: every cell is
// typed, so the base's keeping of the entries is all it needs.
class TVXTCalcDataCFR1 : public TVXTCalcDataBaza {
public:
    static const TVXTCalcDataCFR1& Klasa();
};

} // namespace davevo
