#include "data/procedury_podatkowe.h"

#include "data/parametry_podatkowe.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace davevo {

namespace {

constexpr std::int64_t potegi10[] = {1,      10,      100,      1000,      10000,
                                     100000, 1000000, 10000000, 100000000, 1000000000};

double potega10(int miejsca)
{
    Q_ASSERT(miejsca >= 0 && miejsca <= 9);
    return static_cast<double>(potegi10[std::clamp(miejsca, 0, 9)]);
}

// Scales, nudges away from zero and cuts toward zero. The nudge (1e-10 past
// the half for rounding, 1e-10 for cutting) lifts a value that the binary
// form holds a hair below its decimal value (2.675 as 2.67499999...) back
// over the line. From about 65 536 units on, 1e-10 is finer than the spacing
// of doubles and would be lost in the addition, so there the nudge grows to
// eight steps of that spacing instead: an amount then still rounds as its
// decimal value does, as it always does below.
// The cut is std::trunc rather than a cast to a 64-bit integer: the same
// value wherever the integer would hold it, and no overflow beyond.
double przesunIObetnij(int miejsca, double x, double polowa, double przesuniecie)
{
    const double p = potega10(miejsca);
    double y = x * p;
    const double modul = std::fabs(y);
    const double krokDouble = std::nextafter(modul, std::numeric_limits<double>::infinity()) - modul;
    if (8 * krokDouble > 1e-10)
        przesuniecie = polowa + 8 * krokDouble;
    if (x > 0)
        y = y + przesuniecie;
    else
        y = y - przesuniecie;
    return std::trunc(y) / p;
}

} // namespace

double Zaokraglij(int miejsca, double x)
{
    return przesunIObetnij(miejsca, x, 0.5, 0.5000000001);
}

double Obetnij(int miejsca, double x)
{
    return przesunIObetnij(miejsca, x, 0.0, 0.0000000001);
}

double PodatekWgSkali(double podstawa)
{
    // Bases of any size are taxed: the scale has no upper end.
    double t;
    if (podstawa <= ProgSkali)
        t = Zaokraglij(2, podstawa * StawkaSkali1) - KwotaZmniejszajaca;
    else // the part above the threshold is not rounded
        t = (podstawa - ProgSkali) * StawkaSkali2 + (Zaokraglij(2, ProgSkali * StawkaSkali1) - KwotaZmniejszajaca);
    return t < 0 ? 0.0 : t;
}

double PodatekLiniowy(double podstawa)
{
    const double t = podstawa * StawkaLiniowa;
    return t < 0 ? 0.0 : t;
}

double DaninaSolidarnosciowa(double kwota)
{
    return Zaokraglij(2, kwota * StawkaDaniny);
}

double ObliczKwoteOPP(double podatek)
{
    return Obetnij(1, podatek * StawkaOPP);
}

double PodatekProporcjonalny(bool polowa, double dochodKrajowy, double dochodZagraniczny, double podstawa)
{
    double suma = dochodKrajowy + dochodZagraniczny;
    if (polowa)
        suma = suma / 2;
    // No income, no rate: the scale tax of a sum that is not positive is 0.
    if (suma <= 0)
        return 0.0;
    const double stawka = Zaokraglij(2, PodatekWgSkali(suma) / suma * 100);
    if (polowa)
        return podstawa * stawka * 2 * 0.01;
    return podstawa * stawka * 0.01;
}

double Proporcja(double kwota, double czesc, double calosc)
{
    if (calosc <= 0)
        return 0.0;
    return kwota * czesc / calosc;
}

double ObliczUlgeArt27(double dochodKrajowy, double dochodZagraniczny, double podatekZaplaconyZaGranica)
{
    const double suma = dochodKrajowy + dochodZagraniczny;
    if (suma <= 0)
        return 0.0;
    const double podatek = PodatekWgSkali(suma);
    const double udzial = podatek * (dochodZagraniczny / suma);
    // Tax when the foreign tax is credited in proportion ...
    double zaliczenie = podatekZaplaconyZaGranica >= udzial ? podatek - udzial : podatek - podatekZaplaconyZaGranica;
    if (zaliczenie < 0)
        zaliczenie = 0;
    // ... and when the foreign income only raises the rate of the domestic one.
    const double wylaczenie = dochodKrajowy * std::max(0.0, PodatekWgSkali(suma) / suma);
    return zaliczenie - wylaczenie;
}

double DochodPoOdliczeniach(TDeklaracja rodzaj, const WartoscKomorki& komorka)
{
    auto k = [&](const char* nazwa) { return komorka(QString::fromLatin1(nazwa)); };
    switch (rodzaj) {
    case dPIT37:
        return k("kom_pit37_dochod_po_odliczeniach") + k("kom_pit37_przyslugujaca_kwota_roznicy");
    case dPIT36:
        return k("kom_pit36_dochod_po_odliczeniach_strat_podatnik") + k("kom_pit36_dochod_po_odliczeniach_strat_malz")
            + k("kom_pit36_przyslugujaca_kwota_roznicy");
    case dPIT36S:
        return k("kom_pit36_dochod_po_odliczeniach_podatnik");
    case dPIT36L:
    case dPIT36LS:
        return k("kom_pit36L_dochod_po_odliczeniach");
    case dPIT38:
        return k("kom_pit38_podstawa_ob_podatku");
    default:
        return 0.0;
    }
}

double DochodPoOdliczeniach(const TVXTReport& raport)
{
    return DochodPoOdliczeniach(static_cast<TDeklaracja>(raport.Tag),
                                [&](const QString& nazwa) { return raport.GetCell(nazwa)->AsFloat(); });
}

} // namespace davevo
