#pragma once

// TPit_11_XML: PIT-11, the payer's statement of one taxpayer's income,
// costs, advances and contributions, variant 29. Every element of the form
// carries the form's prefix "tns:", the payer's personal data "etd:".

#include "edeclaration/platnik_xml.h"

namespace davevo {

class TPit_11_XML : public TDeklaracjaPlatnikaXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Podatnik();
    void Pozycje(xml::Element p);
};

} // namespace davevo
