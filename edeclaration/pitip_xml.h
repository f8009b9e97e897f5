#pragma once

// Attachments written once per copy from that copy alone: TPit_IP_XML
// (income from qualified intellectual property rights) and TPit_SSE_R_XML
// (the settlement of business in a special economic zone, with its period
// in the header and the filer by tax number and full name).

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_IP_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_SSE_R_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
