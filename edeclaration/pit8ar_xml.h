#pragma once

// TPit_8AR_XML: PIT-8AR, the payer's annual declaration of the flat-rate
// tax it withheld, by kind of income and month, variant 14.

#include "edeclaration/platnik_xml.h"

namespace davevo {

class TPit_8AR_XML : public TDeklaracjaPlatnikaXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

} // namespace davevo
