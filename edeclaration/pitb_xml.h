#pragma once

// The business attachments of the PIT-36 family: TPit_B_XML (business
// income and partnerships, one attachment per person gathering the
// partnerships of every copy), TPit_M_XML (income of minor children) and
// TPit_Z_XML (business under the art. 44 ust. 7a exemption), both one
// attachment per copy.

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_B_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_M_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_Z_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
