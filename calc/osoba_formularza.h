#pragma once

// The person of a form of its own (the taxpayer's or the spouse's report):
// the wizard's values of that person copied into the form's cells by a
// table of cell and value names.

#include "calc/calc_baza.h"

#include <span>

namespace davevo {

// A cell after the form's prefix, and the person's value after "pod"/"mal".
struct PoleOsoby {
    const char* komorka;
    const char* wartosc;
};

// "pod" on the taxpayer's report, "mal" on any other person's.
QString PrefiksOsoby(const TVXTReport* AReport);
// The person's wizard value ("_Nazwisko" -> "pod_Nazwisko" or "mal_Nazwisko").
QString WartoscOsoby(const TVXTReport* AReport, const char* wartosc);
// Each cell := the person's value, as text.
void OsobaDoKomorek(TVXTReport* AReport, const QString& prefiks, std::span<const PoleOsoby> pola);

// The address block most forms share ("kraj_podatnik" ... "kod_poczt_podatnik").
extern const PoleOsoby AdresPodatnika[9];

} // namespace davevo
