#pragma once

// The small arithmetic routines every calculation, step and check uses:
// rounding, the scale and linear taxes, the solidarity levy, the 1.5% for a
// public-benefit organisation, the tax of foreign income exempt with
// progression, the proposed art. 27 relief and the income after deductions
// of a main report. None keeps state. Money is rounded only here.

#include "data/deklaracja.h"

#include <QString>

#include <functional>

namespace davevo {

class TVXTReport;

// x rounded half away from zero to `miejsca` decimals (0..9): scaled, moved
// 0.5000000001 away from zero and cut. The extra 1e-10 keeps values such as
// 2.675, held as 2.67499999..., rounding up (for large amounts the extra
// grows with the spacing of doubles, see the source).
double Zaokraglij(int miejsca, double x);

// x cut toward zero to `miejsca` decimals (0..9); a nudge of 1e-10 keeps
// 0.29, held as 0.28999..., from falling to 0.28.
double Obetnij(int miejsca, double x);

// Tax by the 2025 scale, never below 0.
double PodatekWgSkali(double podstawa);

// Base times the linear rate, never below 0, not rounded.
double PodatekLiniowy(double podstawa);

// The solidarity levy of an amount, rounded to grosze.
double DaninaSolidarnosciowa(double kwota);

// 1.5% of the tax for a public-benefit organisation, cut to whole tens of grosze.
double ObliczKwoteOPP(double podatek);

// Tax of `podstawa` at the rate of the whole income (domestic + foreign);
// the rate is a percentage rounded to two decimals. `polowa` is for the
// methods whose tax is twice the tax of half the income: the sum is halved
// and the result doubled. A zero income sum gives 0.
double PodatekProporcjonalny(bool polowa, double dochodKrajowy, double dochodZagraniczny, double podstawa);

// kwota × czesc / calosc; 0 when calosc ≤ 0.
double Proporcja(double kwota, double czesc, double calosc);

// Proposed relief for foreign income: the tax by the proportional credit
// less the tax by the exemption with progression. Not capped here.
double ObliczUlgeArt27(double dochodKrajowy, double dochodZagraniczny, double podatekZaplaconyZaGranica);

// Reads the value of a named cell of a report as a double.
using WartoscKomorki = std::function<double(const QString& nazwaKomorki)>;

// Income after deductions of a main report of the given kind, read through
// `komorka`; 0 for every other kind.
double DochodPoOdliczeniach(TDeklaracja rodzaj, const WartoscKomorki& komorka);

// The same for a form report: its kind is its Tag, its cells are read as
// doubles. Attachments and every kind without such cells give 0.
double DochodPoOdliczeniach(const TVXTReport& raport);

} // namespace davevo
