#pragma once

// TPit_ZG_XML: PIT/ZG, income earned abroad (one attachment per country).

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_ZG_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
