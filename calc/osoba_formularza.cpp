/*
 * Copies one person's wizard values into a form's cells through tables of cell and key suffixes.
 * PrefiksOsoby picks "pod" or "mal" from the report's type. WartoscOsoby joins that prefix to a
 * suffix and reads the global node. OsobaDoKomorek does this for each table entry.
 */
#include "calc/osoba_formularza.h"

namespace davevo {

const PoleOsoby AdresPodatnika[9] = {
    {"kraj_podatnik", "_kraj"},     {"wojew_podatnik", "_wojewodztwo"}, {"powiat_podatnik", "_powiat"},
    {"gmina_podatnik", "_gmina"},   {"ulica_podatnik", "_ulica"},       {"dom_podatnik", "_nrdomu"},
    {"lokal_podatnik", "_nrlokalu"}, {"miasto_podatnik", "_miejscowosc"}, {"kod_poczt_podatnik", "_kodpocztowy"},
};

QString PrefiksOsoby(const TVXTReport* r)
{
    return r->TypeTag == tpPodatnik ? QStringLiteral("pod") : QStringLiteral("mal");
}

QString WartoscOsoby(const TVXTReport* r, const char* wartosc)
{
    return TVXTCalcDataBaza::Globalne().GetWartoscAsString(PrefiksOsoby(r) + QLatin1String(wartosc));
}

void OsobaDoKomorek(TVXTReport* r, const QString& prefiks, std::span<const PoleOsoby> pola)
{
    for (const PoleOsoby& p : pola)
        SetS(r, prefiks + QLatin1String(p.komorka), WartoscOsoby(r, p.wartosc));
}

} // namespace davevo
