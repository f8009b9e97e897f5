#pragma once

// TPit_O_XML: PIT/O, deductions from income and tax. Run for the copy
// numbered 0, it covers every PIT/O copy of its main form: amounts are totals
// over the copies of the main form's person, donation and child rows are
// gathered from all copies.

#include "edeclaration/zalacznik_xml.h"

#include <vector>

namespace davevo {

class TPit_O_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    enum class Grupa { Skala, Liniowy, Ryczalt };
    Grupa grupa() const;
    double Suma(const QString& komorka) const; // over the copies of the main form's person
    int SumaLiczb(const QString& komorka) const;
    void DodajDzieci(xml::Element pozycje);
};

} // namespace davevo
