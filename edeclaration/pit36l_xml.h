#pragma once

// TPit_36L_XML: the PIT-36L return (business income taxed at the flat 19%
// rate), variant 21. TPit_36LS_XML: the PIT-36LS return of an enterprise in
// succession after such a taxpayer, variant 21, on the same cell names with
// its own numbering. Both name the taxpayer by tax number alone, without an
// address.

#include "edeclaration/zeznanie_roczne.h"

namespace davevo {

class TPit_36L_XML : public TZeznanieRoczne {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

class TPit_36LS_XML : public TZeznanieRoczne {
public:
    // The system code the form's header carries.
    static constexpr const char* KodSystemowy = "PT36LS";

    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

private:
    void Pozycje(xml::Element p);
};

} // namespace davevo
