#pragma once

// SSE-R: state aid used by a business in a special economic zone: the aid
// received, the eligible costs and the aid intensity, the aid still
// available against the tax, and the exempt income and the tax base.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataSSER : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataSSER& Klasa();
};

} // namespace davevo
