#pragma once

// TZap_3_XML: ZAP-3, the update of a natural person's identification data
// (addresses, contact, bank account), variant 7. No correction, no
// attachments.

#include "edeclaration/zgloszenie_xml.h"

namespace davevo {

class TZap_3_XML : public TZgloszenieXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;
};

} // namespace davevo
