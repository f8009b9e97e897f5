#pragma once

// Short attachments of one person listing numbered rows gathered from every
// copy the person has: TPit_PM_XML (assets moved abroad), TPit_NZI_XML
// (assets valued in another member state), TPit_MIT_XML (fixed assets and
// the monthly tax bases), TPit_WOT_XML (employed soldiers of the territorial
// or active-reserve service and their deductions).

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_PM_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_NZI_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_MIT_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_WOT_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
