#pragma once

// PIT-2K carries only the identity of the taxpayer and of the spouse or
// partner; PIT/B states income from a business run alone or through up to
// two partnerships, copy by copy, with the person's totals on copy 0.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT2K : public TVXTCalcDataBaza {
public:
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPIT2K& Klasa();
};

class TVXTCalcDataPITB : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITB& Klasa();
};

} // namespace davevo
