#pragma once

// TPit_2K_XML: PIT-2K, expenses of an investment meeting housing needs.

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_2K_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
