#pragma once

// The 1.5% cells of the forms as the declarations tab edits them: the
// organisation number (its KRS) looked up in the dictionary of organisations
// when it is left, the goal with the phrase the options put in front of it,
// and the goal's key filter. The options are the main window's; the number a
// user types (or the help window hands over) is outside input: it is looked
// up only as at most ten digits, as a bound value.

#include "data/deklaracja.h"

#include <QString>

#include <functional>
#include <optional>

namespace davevo {

struct OpcjeProgramu;

// The organisation-number, goal and consent cells of a form.
struct KomorkiOPP {
    TDeklaracja forma;
    const char* krs;
    const char* cel;
    const char* zgoda;
};
// Those of a form; nullptr for a form without them.
const KomorkiOPP* KomorkiJednegoProcentu(TDeklaracja forma);
bool JestKomorkaKRS(const QString& nazwa);
bool JestKomorkaCelu(const QString& nazwa);

// The trimmed number left-padded with "0" to ten digits.
QString NormalizujKRS(const QString& krs);

// The name of the organisation of that number in the dictionary (SLOW_OPP);
// none when the text is not one to ten digits or no organisation has it.
// `normalizuj` pads the number first; without it only a ten-digit text is
// found. Tests put a stand-in here.
extern std::function<std::optional<QString>(const QString& krs10)> SzukajOrganizacji;
std::optional<QString> NazwaOrganizacji(const QString& krs, bool normalizuj = true);

// A number from a help page or typed for any organisation: its name when the
// dictionary holds it exactly as given (not padded); otherwise the message of
// a wrong number is shown and there is none.
std::optional<QString> OrganizacjaPodanegoKRS(const QString& krs);

// Whether the phrase goes in front of the goal when it is written, and
// whether it is taken off when the goal is read, for that number.
bool FrazaPrzyZapisie(const OpcjeProgramu& o, const QString& krs);
bool FrazaPrzyOdczycie(const OpcjeProgramu& o, const QString& krs);
// The goal cell's text as the goal editor shows it, and the editor's text as
// the goal cell takes it back.
QString CelDoEdycji(const OpcjeProgramu& o, const QString& krs, const QString& tekstKomorki);
QString CelDoZapisu(const OpcjeProgramu& o, const QString& krs, const QString& tekstEdytora);
// With organisations from a list ("wiele"): the goal that goes with a newly
// written number (the default organisation's goal, else none), phrase added.
QString CelOrganizacji(const OpcjeProgramu& o, const QString& krs);

// The keys a goal may be typed with when only letters, digits and blanks are
// allowed.
bool ZnakCeluDozwolony(QChar znak);

// Leaving the organisation combo: the number that stays in it, by the
// checking mode of the options (the messages shown, the change window asked).
// `poprzedni` is the number the combo held when it was entered.
QString SprawdzKRSPoWyjsciu(const OpcjeProgramu& o, const QString& poprzedni, const QString& wpisany);
// Whether any of the three checking modes is on.
bool CzySprawdzanieKRS(const OpcjeProgramu& o);

// The window that asks whether the default organisation is to be changed
// (1: the new number stays): the change window over the configured address.
extern std::function<int(const QString& tekst, const QString& nowyKRS)> OknoZmianyKRS;

} // namespace davevo
