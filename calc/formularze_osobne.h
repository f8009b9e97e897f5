#pragma once

// The person's forms of their own, filed beside the return: PIT-OP (the
// 1.5% allocation), PIT-16A and PIT-19A (health contributions), DSF-1 (the
// solidarity levy), PIT-DZ (children of a large family), PIT-CSR/PIT-CSRS
// and PIT-RB/PIT-RBS (cost statements). Each fills the person from the
// wizard's data on load and computes what little it has.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITOP : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITOP& Klasa();
};

class TVXTCalcDataPIT16A : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPIT16A& Klasa();
};

class TVXTCalcDataPIT19A : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPIT19A& Klasa();
};

class TVXTCalcDataDSF1 : public TVXTCalcDataBaza {
public:
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataDSF1& Klasa();
};

class TVXTCalcDataPITDZ : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITDZ& Klasa();
};

// Bound to PIT-CSR and PIT-CSRS alike; the header names the variant.
class TVXTCalcDataPITCSR : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITCSR& Klasa();
};

// Bound to PIT-RB and PIT-RBS alike; the header names the variant.
class TVXTCalcDataPITRB : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITRB& Klasa();
};

} // namespace davevo
