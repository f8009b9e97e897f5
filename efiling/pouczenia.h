#pragma once

// The legal instructions a user accepts before a declaration is sent, and
// the acceptance kept per taxpayer and form in the enciphered "poucz.ini"
// (section "Pouczenia", key "<PESEL_NIP>_<form name>", true once accepted
// with the remember box ticked).

#include "data/deklaracja.h"

#include <QString>

namespace davevo {

// The instruction of a form kind as the dialog shows it (with the closing
// sentence of the annual returns); empty for a kind sent without one.
QString TekstPouczenia(TDeklaracja rodzaj);
bool CzyWymagaPouczenia(TDeklaracja rodzaj);

// The acceptance step of the send command: true when the send goes on (no
// instruction for the kind, remembered earlier, or accepted now). The dialog
// is shown through the modal seam; ticking its remember box stores the
// acceptance for this taxpayer and form.
bool AkceptujPouczenie(const QString& peselNip, TDeklaracja rodzaj);
// Whether the send may go on without showing the dialog (no instruction for
// the kind, or accepted and remembered earlier).
bool CzyPouczenieZapamietane(const QString& peselNip, TDeklaracja rodzaj);

} // namespace davevo
