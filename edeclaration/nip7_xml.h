#pragma once

// TNip_7_XML: NIP-7, the identification or update filing of a natural
// person (variant 7); the update filing is stored as a correction. Every
// element carries the form's prefix "tns:", shared definitions "etd:".

#include "edeclaration/zgloszenie_xml.h"

namespace davevo {

class TNip_7_XML : public TZgloszenieXML {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Osoba(xml::Element podmiot);
    void Kontakt();
    void Dzialalnosc();
    void MiejscaDzialalnosci();
    void Rachunki();
};

} // namespace davevo
