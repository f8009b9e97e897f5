#pragma once

// Attachments of one person gathered from every copy it has:
// TPit_BR_XML (research and development relief; the scientific units of
// all copies), TPit_DS_XML (special branches of agricultural production;
// the branches run alone, then jointly) and TPit_SE_XML (business under a
// permit of a special economic zone; permits, aid per permit and revoked
// decisions, the unpaid tax total from the person's last copy).

#include "edeclaration/zalacznik_xml.h"

namespace davevo {

class TPit_BR_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_DS_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

class TPit_SE_XML : public TZalacznikXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
