#pragma once

// PIT-36L: business income taxed at the flat 19% rate, with its attachments
// (PIT/B, PIT/Z, PIT/ZG, PIT/DS, PIT/O, PIT/BR, PIT/WOT, PIT/IP ...). The
// estate variant PIT-36LS shares the class and takes a shorter road that
// touches only the cells of its own layout.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT36L : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT36L& Klasa();
};

} // namespace davevo
