#pragma once

// TPit_38_XML: the PIT-38 return (capital gains), variant 18.

#include "edeclaration/zeznanie_roczne.h"

namespace davevo {

class TPit_38_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
