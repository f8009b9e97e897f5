// Rules of PIT-36L, the return of business income taxed at the flat rate,
// and of PIT-36LS, the same return of an enterprise in succession; both
// layouts name their cells "kom_pit36L_" (the purpose boxes spelt with a
// lower-case l, found all the same: cells are named without regard to case).

#include "checker/wiersze_wspolne.h"

namespace davevo {

namespace {

const QString K = QStringLiteral("kom_pit36L_");

QString k(const char* rdzen) { return K + QLatin1String(rdzen); }

// Years of the five-year exemption are those from this one on.
constexpr int PierwszyRokZwolnienia = 2000;

// The exemption box ticked without the year it began, which the PIT/Z attachment gives.
Regula WierszRokuZwolnienia(const char* pozycja, const QString& pole, const QString& rok)
{
    return {pozycja, pole, mkError, [=](Ocena& o) { return o.b(pole) && o.i(rok) < PierwszyRokZwolnienia; },
            "Pole nie może być puste. Rok podajemy wypełniając załącznik PIT/Z"};
}

} // namespace

const TabelaRegul& RegulyPIT36L()
{
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(k("NIP_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 5"),
            WierszeCelu(K, {"%s poz. 6", "%s poz. 6", "%s poz. 7", "%s poz. 7", "%s poz. 6",
                            "Do deklaracji należy dołączyć załącznik ORD-ZU"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
            std::vector<Regula>{
                WierszRokuZwolnienia("%s poz. 21", k("5lat_zwolnienie_art44_ust7f"), k("rok_zwolnienia_art44_ust7a")),
                WierszWykluczenia("%s poz. 15", k("rezygnacja_art14b_ust2"), k("metoda_art14b_ust2"), "14"),
                WierszWykluczenia("%s poz. 18", k("uproszczone_zaliczki_44_ust6b"), k("kwartalne_zaliczki_44_ust3g"), "17"),
                WierszParyUlgi("%s poz. 22 i 23", k("ulga_powrot_przychod"), k("ulga_powrot")),
                WierszParyUlgi("%s poz. 24 i 25", k("ulga_4plus_przychod"), k("ulga_4plus")),
                WierszParyUlgi("%s poz. 26 i 27", k("ulga_senior_przychod"), k("ulga_senior")),
                WierszLimituZwolnien("%s poz. 23, 25, 27",
                                     {k("ulga_powrot_przychod"), k("ulga_4plus_przychod"), k("ulga_senior_przychod")}),
                {{}, k("ulga_4plus"), mkError, {}, {}, 0, [](Ocena& o) { SprawdzUlgeDlaRodzin4Plus(o); }},
                // Past losses and the sources they come from go together.
                {"%s poz. 38", k("straty_lata_ub_zrodla"), mkError,
                 [](Ocena& o) {
                     const bool zrodla = !o.s(k("straty_lata_ub_zrodla")).isEmpty();
                     const double strata = o.f(k("straty_lata_ub"));
                     return (zrodla && strata == 0) || (!zrodla && strata > 0);
                 },
                 "Należy wymienić straty z lat ubiegłych"},
                WierszDoliczenia("%s poz. 75", k("doliczenie_do_podatku_tytul"), k("doliczenia_do_podatku")),
            },
            // The refund account has no boxes that enable it: it is validated whenever given.
            WierszeKrajuBanku(K, "%s poz. 190"),
            std::vector<Regula>{
                WierszIBAN("%s poz. 192 IBAN", k("iban")),
                WierszSWIFT(K, "%s poz. 192 SWIFT"),
            })},
    };
    return t;
}

const TabelaRegul& RegulyPIT36LS()
{
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(k("NIP_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 5"),
            WierszeCelu(K, {"%s poz. 6", nullptr, "%s poz. 7", "%s poz. 7", "%s poz. 6"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
            std::vector<Regula>{
                WierszRokuZwolnienia("%s poz. 19", k("doliczenia_art44_ust7fi7l"), k("rok_zwolnienia_art44_ust7a_zmarly")),
                WierszWykluczenia("%s poz. 14", k("roznice_kursowe_art14b_ust2_rezygnacja"),
                                  k("roznice_kursowe_art14b_ust2"), "13"),
                WierszDoliczenia("%s poz. 49", k("doliczenie_do_podatku_tytul"), k("doliczenia_do_podatku")),
            })},
    };
    return t;
}

} // namespace davevo
