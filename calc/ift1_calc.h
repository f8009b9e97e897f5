#pragma once

// IFT-1 and IFT-1R, the payer's statements of the revenue paid to a
// recipient identified abroad: the payer's identity and seat and the
// recipient from the wizard's data, the purpose and the tie between them,
// four amounts capped at the tax withheld, and the totals of both columns
// of every kind of revenue. Both forms have one set of cell names.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataIFT1 : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;

    static const TVXTCalcDataIFT1& Klasa();
};

class TVXTCalcDataIFT1R : public TVXTCalcDataIFT1 {
public:
    static const TVXTCalcDataIFT1R& Klasa();
};

} // namespace davevo
