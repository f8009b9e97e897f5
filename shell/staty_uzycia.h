#pragma once

// The usage counts: the click path of a run (two-digit codes of named user
// actions joined by "_"), and the requests that report a first run, the
// click path at close and each filed, received, printed or exported
// declaration to the maker's usage-count server. Every request is a form
// POST whose reply is ignored and whose errors are swallowed; without a
// host nothing is sent.

#include "data/deklaracja.h"
#include "platform/net/http_client.h"

#include <QString>

namespace davevo {

// The two-digit code of a click-path key ("akcja_sprawdz" -> "17"); empty
// for a key outside the table.
QString KodSciezkiKlik(const QString& klucz);

// The click path with the key's code appended ("_" first unless the path is
// empty); a key outside the table appends only the separator.
void DopiszDoSciezki(QString& sciezka, const QString& klucz);

// The event's name sent as "skad" ("pc_send" ...) and its click-path key
// ("wypelnienie_wysylka" ...).
QString NazwaZdarzeniaStaty(TSkadTykniecieZlozenie skad);
QString KluczSciezkiZdarzenia(TSkadTykniecieZlozenie skad);

// The amount as the shortest decimal text, "," before the fraction (the
// regional format of a Polish installation).
QString KwotaStaty(double kwota);

// Posts the fields, in their order, to the path of the host as a form in
// Windows-1250 with every value percent-encoded, so a value cannot add
// fields of its own. Errors and the reply are ignored; an empty or unusable
// host sends nothing. True when a request was made.
bool WyslijStaty(HttpClient& http, const QString& host, const QString& sciezka, const FormFields& pola);

// The first-run marker "davevo_<year>.cfg" (or "davevo_<year>_strong.cfg")
// in the program folder.
QString PlikPierwszegoUruchomienia(bool mocniejsze);

} // namespace davevo
