#pragma once

// TPit_28B_XML: PIT-28/B, the revenue of partnerships taxed at the lump-sum
// rates. One attachment per lump-sum return gathering the partnerships of
// every copy, whatever its person; the totals by rate come from copy 0.

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_28B_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
