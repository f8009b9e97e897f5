// Rules of PIT-38, the return of capital gains, and of PIT-39, the return of
// gains from the sale of real estate: each of one person, with the same
// identification, purpose, person and address positions; PIT-38 also checks
// the two tax rates the user enters.

#include "checker/wiersze_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"

namespace davevo {

namespace {

// Identification, office, purpose, the person and the address.
std::vector<Regula> WierszeNaglowka(const QString& prefiks)
{
    return razem(
        WierszeIdentyfikacji(prefiks + QLatin1String("NIP_PESEL_podatnik"), "%s poz. 1", prefiks + QLatin1String("urzad"),
                             "%s poz. 5"),
        WierszeCelu(prefiks, {"%s poz. 6", "%s poz. 6", "%s poz. 7.1", "%s poz. 7", "%s poz. 6"}),
        WierszeOsoby(prefiks, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
        WierszeAdresu(prefiks, QStringLiteral("podatnik"),
                      {"%s poz. 11", {"%s poz. 12", "%s poz. 13", "%s poz. 14", "%s poz. 18", "%s poz. 19"}, "%s poz. 18"}));
}

// A rate as the messages show it: whole per cent in the shortest notation.
QString tekstStawki(double stawka) { return KwotaNajkrotsza(Zaokraglij(0, stawka)); }

// A rate entered for a tax base (none: the rate of the hint asked for), and
// not above the highest rate.
std::vector<Regula> WierszeStawki(const char* pozycja, const QString& stawka, const QString& podstawa,
                                  double stawkaPodpowiedzi)
{
    return {
        {pozycja, stawka, mkError, [=](Ocena& o) { return o.f(podstawa) > 0 && o.f(stawka) == 0; },
         QStringLiteral("Wpisz stawkę podatku np. ") + tekstStawki(stawkaPodpowiedzi), 1},
        {pozycja, stawka, mkError, [=](Ocena& o) { return o.f(stawka) > StawkaPIT38_1a; },
         QStringLiteral("Stawka podatku nie może być wyższa nić ") + tekstStawki(StawkaPIT38_1a)},
    };
}

} // namespace

const TabelaRegul& RegulyPIT38()
{
    static const TabelaRegul t = {
        {{}, razem(WierszeNaglowka(QStringLiteral("kom_pit38_")),
                   WierszeStawki("%s poz. 32", QStringLiteral("kom_pit38_stawka_podatku"),
                                 QStringLiteral("kom_pit38_podstawa_ob_podatku"), StawkaPIT38),
                   WierszeStawki("%s poz. 42", QStringLiteral("kom_pit38_30b_ust_1a_stawka_podatku"),
                                 QStringLiteral("kom_pit38_30b_ust_1a_podstawa_ob_podatku"), StawkaPIT38_1a))},
    };
    return t;
}

const TabelaRegul& RegulyPIT39()
{
    static const TabelaRegul t = {{{}, WierszeNaglowka(QStringLiteral("kom_pit39_"))}};
    return t;
}

} // namespace davevo
