#pragma once

// PIT-38: one person's capital income taxed at a flat rate, with the
// disposal of virtual currencies in a section of its own and the foreign
// taxes of its PIT/ZG attachments.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPIT38 : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataPIT38& Klasa();
};

} // namespace davevo
