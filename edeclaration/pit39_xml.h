#pragma once

// TPit_39_XML: the PIT-39 return (income from the sale of real property),
// variant 12; the taxpayer and address as on PIT-38.

#include "edeclaration/zeznanie_roczne.h"

namespace davevo {

class TPit_39_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
