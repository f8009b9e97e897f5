#pragma once

// NIP-7, ZAP-3 and ORD-ZU compute nothing: each load fills the identity of
// the person (or, for ORD-ZU in the payer method, of the payer) from the
// wizard's data, so the forms always show the current values.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataNIP7 : public TVXTCalcDataBaza {
public:
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataNIP7& Klasa();
};

class TVXTCalcDataZAP3 : public TVXTCalcDataBaza {
public:
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataZAP3& Klasa();
};

class TVXTCalcDataORDZU : public TVXTCalcDataBaza {
public:
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataORDZU& Klasa();
};

} // namespace davevo
