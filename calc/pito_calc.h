#pragma once

// PIT/O: reliefs and deductions of the returns PIT-36, PIT-36S, PIT-37,
// PIT-28, PIT-28S and PIT-36L. The child relief by months and the child's
// place among the person's children, the IKZE limit, the income and tax
// deductions shared out under what the master return leaves, and the
// country codes of the donees.

#include "calc/calc_baza.h"

namespace davevo {

class TVXTCalcDataPITO : public TVXTCalcDataBaza {
public:
    void PrintReport(TVXTReport* AReport) const override;
    void CalcData(TVXTReport* AReport, TVXTCustomCell* ACell) const override;
    void LoadData(TVXTReport* AReport) const override;
    void DisableEnableEditCells(TVXTReport* AReport) const override;

    static const TVXTCalcDataPITO& Klasa();
};

// The IKZE limit of a person on a PIT/O copy: the higher one of a person
// running a business when that box is shown and ticked.
double LimitIKZEOsoby(const TVXTReport* AReport, bool AMalzonek);

// The name of a report's master, empty for a main report.
QString NazwaMastera(const TVXTReport* AReport);

// The identity of the taxpayer and of the spouse (or partner) on an
// attachment: four cells per person, with the identifier's caption struck
// as the trimmed identifier says. `prefiks` is the form's cell prefix
// ("kom_pitO_").
void TozsamoscOsobZalacznika(TVXTReport* AReport, const QString& prefiks);

} // namespace davevo
