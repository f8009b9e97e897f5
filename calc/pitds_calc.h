#pragma once

// PIT/DS: income from special departments of agricultural production run
// alone and in partnerships; the person's first copy carries the totals
// over all copies.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITDS : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITDS& Klasa();
};

} // namespace davevo
