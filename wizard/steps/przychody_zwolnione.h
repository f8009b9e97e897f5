#pragma once

// The exempt business revenue of the three additional 0% reliefs (return,
// 4+, senior): the amounts a person claims on one return share the part of
// the person's annual relief limit still available for it.

#include <array>

namespace davevo {

// The amounts in the order return, 4+, senior.
using KwotyUlgZwolnien = std::array<double, 3>;

// The edited amount stays; the other two give way to it, in their order, so
// the three never exceed `dostepna` together.
void PodzielDostepnaKwote(double dostepna, KwotyUlgZwolnien& ulgi, int edytowana);
// An amount left by the user: capped at `dostepna`, then shared.
void OpuscKwoteUlgi(double dostepna, KwotyUlgZwolnien& ulgi, int edytowana);
// What "MAX" gives a relief: the available amount less the other two.
double KwotaMaxUlgi(double dostepna, const KwotyUlgZwolnien& ulgi, int ulga);

} // namespace davevo
