#pragma once

// TPit_37_XML: the PIT-37 return (the taxpayer's report, which also carries
// the spouse of a joint return), variant 31.

#include "edeclaration/zeznanie_roczne.h"

namespace davevo {

class TPit_37_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

} // namespace davevo
