#pragma once

// TPit_28_XML: the PIT-28 return (lump-sum tax on recorded revenue),
// variant 27. TPit_28S_XML: the PIT-28S return of an enterprise in
// succession, variant 26, on the same cell names with its own numbering.

#include "edeclaration/zeznanie_roczne.h"

namespace davevo {

class TPit_28_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

class TPit_28S_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

} // namespace davevo
