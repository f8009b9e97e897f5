#pragma once

// TPit_D_XML: PIT/D, housing deductions kept under acquired rights.

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_D_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
