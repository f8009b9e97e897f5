#pragma once

// TPit_36_XML: the PIT-36 return (business and other income the PIT-37 does
// not cover; the taxpayer's report, which also carries the spouse of a joint
// return), variant 32. TPit_36S_XML: the PIT-36S return of an enterprise in
// succession, variant 32, on the same cell names with its own numbering.

#include "edeclaration/zeznanie_roczne.h"

namespace davevo {

class TPit_36_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

class TPit_36S_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

} // namespace davevo
