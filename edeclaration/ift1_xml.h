#pragma once

// TIFT_1_XML: IFT-1 and IFT-1R (one class, the report's kind decides the
// system code and the schema), the payer's statement of amounts paid to a
// foreign natural person by category of income, variant 18.

#include "edeclaration/platnik_xml.h"

namespace davevo {

class TIFT_1_XML : public TDeklaracjaPlatnikaXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Odbiorca();
    void Pozycje(xml::Element p);
};

} // namespace davevo
