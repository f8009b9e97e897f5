#pragma once

// One rule writes every postal address of the returns, the registration
// forms and the payer forms: a wrapper element (with its kind of address)
// holding AdresPol for Poland or AdresZagr for any other country, each with
// its elements in the schemas' order. A form describes each of its addresses
// by a member: the wrapper, the prefix of the address elements, the country
// cell and the eight value cells.

#include "edeclaration/report_source.h"
#include "platform/xml/document.h"

#include <QString>

#include <array>

namespace davevo {

struct AdresGrupy {
    QString opakowanie;        // wrapper element, without the form's prefix ("AdresZamieszkania")
    QString rodzajAdresu;      // its attribute rodzajAdresu ("RAD"); empty: none
    QString prefiks;           // prefix of the address elements ("etd:"); empty: the form's own
    bool nrDomuZawsze = false; // the Polish house number written also when empty
    QString kraj;              // the country cell
    // province, county, commune, street, house number, flat number, town, postal code
    std::array<QString, 8> komorki;
    bool kodPocztowyZagr = true; // a foreign address carries its postal code
};

struct OpcjeAdresu {
    QString prefiksFormularza; // the form's own prefix ("tns:"), for the wrapper too
    QString przyrostek;        // appended to every cell name (repeated places: "2", "3")
    bool nowy = false;         // a new wrapper even when one of the name exists
    bool krajPrzycinany = true; // the Polish test trims the country text first
};

// Writes the member's address under `rodzic`; returns the wrapper.
xml::Element DodajAdres(xml::Element rodzic, const ReportSource& raport, const AdresGrupy& adres,
                        const OpcjeAdresu& opcje = {});

// AdresPol alone (an address known to be Polish, such as a post box): the
// elements of the member's Polish address under `rodzic`, every name with
// the prefix p.
xml::Element DodajAdresPolski(xml::Element rodzic, const ReportSource& raport, const AdresGrupy& adres,
                              const QString& p, const QString& przyrostek = {});

// The home address of the returns' cells: rdzen + "kraj" + przyrostek,
// rdzen + "wojew" + przyrostek ... ("kom_pit37_", "_podatnik"): wrapper
// AdresZamieszkania of kind "RAD", the house number only when given.
AdresGrupy AdresZeznania(const QString& rdzen, const QString& przyrostek);

// Upper-cased (letters a to z), trimmed unless told otherwise, the text is
// "POLSKA".
bool CzyPolska(const QString& kraj, bool przycinany = true);

// A Polish postal code as the schemas take it: five digits are written as
// two digits, a dash and three digits however they were typed; anything else
// is cut to eight characters.
QString KodPocztowyPolski(const QString& kod);

} // namespace davevo
