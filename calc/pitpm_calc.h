#pragma once

// The four attachments of assets and soldiers: PIT/PM (assets moved abroad
// for a time), PIT/NZI (assets valued in another country), PIT/MIT (fixed
// assets and the monthly bases of the art. 30g tax) and PIT/WOT (the
// deduction for employing territorial-defence and active-reserve soldiers).
// They number or count the copies, code the countries and total the
// soldiers' deductions on the person's last copy.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITPM : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITPM& Klasa();
};

class TVXTCalcDataPITNZI : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITNZI& Klasa();
};

class TVXTCalcDataPITMIT : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITMIT& Klasa();
};

class TVXTCalcDataPITWOT : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;
    static const TVXTCalcDataPITWOT& Klasa();
};

} // namespace davevo
