#pragma once

// The header of a return one person files (PIT-38, PIT-28, PIT-39): the tax
// office, the person's identifier with its caption struck as the identifier
// says, names, birth date, address and, when the person gives them, telephone
// and e-mail, all from the wizard's values of the person the report belongs to.

#include <QString>

namespace davevo {

class TVXTReport;

// The tax office and the person: identifier, names, birth date and address.
// `prefiks` is the form's cell prefix ("kom_pit38_").
void DaneOsoby(TVXTReport* AReport, const QString& prefiks);

// DaneOsoby, then the telephone and e-mail in their own cells, emptied
// without the person's consent.
void NaglowekOsoby(TVXTReport* AReport, const QString& prefiks);

} // namespace davevo
