#pragma once

// TPit_4R_XML: PIT-4R, the payer's annual declaration of the advances it
// withheld and paid, month by month, variant 13.

#include "edeclaration/platnik_xml.h"

namespace davevo {

class TPit_4R_XML : public TDeklaracjaPlatnikaXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

} // namespace davevo
