#pragma once

// TPit_ORDZU_XML: ORD-ZU, the justification of a correction.

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_ORDZU_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

// The longest justification the ministry's schema accepts.
inline constexpr int MaksDlugoscUzasadnienia = 2000;

} // namespace davevo
