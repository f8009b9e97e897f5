// Rules of PIT-36, the annual return of taxpayers with business or other
// self-assessed income, and of PIT-36S, the same return of an enterprise in
// succession, whose layout names its cells as PIT-36 does.

#include "checker/wiersze_wspolne.h"

namespace davevo {

namespace {

// Builds the rule tables of PIT-36 and PIT-36S and their closing-notice tables. PIT-36 is split
// into condition groups, starting with the taxation method. Identification, purpose, taxpayer and
// address rows run only when jestSposob(K) holds, and spouse rows also need the global
// malzonek_wybr. After those come business options, reliefs with the PIT/D group, and the refund
// account. Cell names come from k over the prefix K, which PIT-36S shares, and each table is built
// once on its first call.
const QString K = QStringLiteral("kom_pit36_");

QString k(const char* rdzen) { return K + QLatin1String(rdzen); }

// The five-year exemption box of a person (suffix "" or "_malz") and its year.
std::vector<Regula> zwolnienieArt44(const QString& sufiks, const char* pozycjaPola, const char* pozycjaRoku,
                                    const char* numerPola, const char* numerRoku)
{
    // The person's suffix goes after the stem. For the spouse, "_malz" gives
    // kom_pit36_5lat_zwolnienie_art44_ust7f_malz.
    const QString pole = k("5lat_zwolnienie_art44_ust7f") + sufiks;
    const QString rok = k("rok_zwolnienia_art44_ust7a") + sufiks;
    // Returns two rules, both pinned to the box and capturing both cell names by value. Element 0
    // fires when a year is given without the box ticked, and element 1 fires when the box is
    // ticked without a year.
    return {
        {pozycjaPola, pole, mkError, [=](Ocena& o) { return o.i(rok) != 0 && !o.b(pole); },
         QStringLiteral("Przy wypełnionej poz. ") + QLatin1String(numerRoku) + QStringLiteral(" należy wybrać poz. ")
             + QLatin1String(numerPola)},
        {pozycjaRoku, pole, mkError, [=](Ocena& o) { return o.b(pole) && o.i(rok) == 0; },
         QStringLiteral("W przypadku wypełnienia poz. ") + QLatin1String(numerPola)
             + QStringLiteral(", pole nie może być puste. Rok podajemy wypełniając załącznik PIT/Z")},
    };
}

} // namespace

const TabelaRegul& RegulyPIT36()
{
    // Static vectors, so each person's two rules are built once and can be split. Element 0 opens
    // the business options and element 1 closes them.
    static const std::vector<Regula> art44 = zwolnienieArt44({}, "%s poz. 38", "%s poz. 58_1", "38", "58_1");
    static const std::vector<Regula> art44Malz = zwolnienieArt44(QStringLiteral("_malz"), "%s poz. 39", "%s poz. 58_2", "39", "58_2");
    // Groups run in the order listed. An empty first member marks groups that have no condition of
    // their own.
    static const TabelaRegul t = {
        // The taxation method first: with none ticked neither identification, purpose nor persons are checked.
        {{}, WierszeSposobu(K, "%s poz. 6")},
        {jestSposob(K), razem(WierszeIdentyfikacji(k("NIP_PESEL_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 9"),
                              WierszeCelu(K, {"%s poz. 10", "%s poz. 10", "%s poz. 11.1", "%s poz. 11", "%s poz. 10"}))},
        {jestSposob(K), razem(WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 12", "%s poz. 13", "%s poz. 14"}),
                              WierszeAdresu(K, QStringLiteral("podatnik"),
                                            {"%s poz. 15", {"%s poz. 16", "%s poz. 17", "%s poz. 18", "%s poz. 22", "%s poz. 23"},
                                             "%s poz. 22"}))},
        {[sposob = jestSposob(K)](Ocena& o) { return sposob(o) && o.globalna(QStringLiteral("malzonek_wybr")); },
         razem(WierszeOsoby(K, QStringLiteral("malz"), {"%s poz. 2", "%s poz. 24", "%s poz. 25", "%s poz. 26"}),
               WierszeAdresu(K, QStringLiteral("malz"),
                             {"%s poz. 27", {"%s poz. 28", "%s poz. 29", "%s poz. 30", "%s poz. 34", "%s poz. 35"},
                              "%s poz. 34"}))},
        // Business options.
        {{}, {
            art44[0],
            art44Malz[0],
            WierszWykluczenia("%s poz. 48", k("rezygnacja_art14b_ust2"), k("metoda_art14b_ust2"), "46"),
            WierszWykluczenia("%s poz. 49", k("rezygnacja_art14b_ust2_malz"), k("metoda_art14b_ust2_malz"), "47"),
            WierszWykluczenia("%s poz. 54", k("uproszczone_zaliczki_44_ust6b"), k("kwartalne_zaliczki_44_ust3g"), "52"),
            WierszWykluczenia("%s poz. 55", k("uproszczone_zaliczki_44_ust6b_malz"), k("kwartalne_zaliczki_44_ust3g_malz"),
                              "53"),
            art44[1],
            art44Malz[1],
        }},
        // Reliefs, limits and deductions.
        {{}, razem(
            std::vector<Regula>{
                WierszUlgiDlaMlodych(K, {}, "%s poz. 59", "71"),
                WierszUlgiDlaMlodych(K, QStringLiteral("_malz"), "%s poz. 60", "72"),
                WierszLimituZwolnien("%s poz. 67, 69, 71, 73, 75",
                                     {k("zwolnione_praca"), k("zwolnione_zlecenie"), k("zwolnione_praktyki"),
                                      k("zwolnione_macierzynski"), k("zwolnione_pozarolnicza")}),
                WierszLimituZwolnien("%s poz. 68, 70, 72, 74, 76",
                                     {k("zwolnione_praca_malz"), k("zwolnione_zlecenie_malz"), k("zwolnione_praktyki_malz"),
                                      k("zwolnione_macierzynski_malz"), k("zwolnione_pozarolnicza_malz")}),
                {{}, k("ulga_4plus"), mkError, {}, {}, 0, [](Ocena& o) { SprawdzUlgeDlaRodzin4Plus(o); }},
                WierszLimituKosztowPraw("%s poz. 83 i 111",
                                        {k("doch_koszt_praca_art22_ust9"), k("doch_koszt_prawa_art22_ust9")}),
                WierszLimituKosztowPraw("%s poz. 145 i 173",
                                        {k("doch_koszt_praca_art22_ust9_malz"), k("doch_koszt_prawa_art22_ust9_malz")}),
                // The losses of past years of either spouse need their sources named.
                {"%s poz. 205", k("straty_lata_ub_zrodla"), mkError,
                 [](Ocena& o) {
                     // Fires when either spouse's past-year loss is above zero and the sources
                     // cell is empty. When both losses are 0 it never fires.
                     return (o.f(k("straty_lata_ub")) > 0 || o.f(k("straty_lata_ub_malz")) > 0)
                         && o.s(k("straty_lata_ub_zrodla")).isEmpty();
                 },
                 "Należy wymienić straty z lat ubiegłych"},
                WierszDoliczenia("%s poz. 297", k("doliczenie_do_podatku_tytul"), k("doliczenie_do_podatku")),
            },
            WierszeGrupyPITD({k("pitd_podatnik"), k("pitd_malz"), k("pitd_pit28"), k("pitd_pit36"), k("pitd_pit37"),
                              k("nip_nazwiski_pitd"), k("zal_pitD")},
                             {"%s poz. 533, 534, 535", "%s poz. 533, 534", "%s poz. 533, 534", "533, 534, 535"}))},
        // Bank account for the refund; with no box of 536_1 and 536_2 ticked the account is not validated.
        {{}, WierszeRachunku(K, QStringLiteral("malz"),
                             {"%s poz. 523", "6", "%s poz. 536_2", "%s poz. 537", "%s poz. 539 IBAN", "536_1 lub 536_2",
                              "%s poz. 539 SWIFT"})},
    };
    return t;
}

// Closing notices: the million threshold, the cost rows of employment and contracts for each
// spouse, the missing-amount rows, contributions and advances.
const TabelaRegul& ZamykajaceInformacjePIT36()
{
    // The incomplete-source notices look at no exempt revenue here.
    static const TabelaRegul t = {
        {{}, {
            WierszProguMiliona(),
            WierszKosztowPracy("%s poz. 78", k("doch_koszt_praca"),
                               {k("doch_przych_praca"), k("doch_1_praca_dochod"), k("doch_1_praca_strata"),
                                k("doch_zaliczka_praca")}),
            WierszKosztowPracy("%s poz. 136", k("doch_koszt_praca_malz"),
                               {k("doch_przych_praca_malz"), k("doch_2_praca_dochod"), k("doch_2_praca_strata"),
                                k("doch_zaliczka_praca_malz")}),
            WierszKosztowUmow("%s poz. 99", k("doch_koszt_dzielo"),
                              {k("doch_przych_dzielo"), k("doch_1_dzielo_dochod"), k("doch_1_dzielo_strata"),
                               k("doch_zaliczka_dzielo")}),
            WierszKosztowUmow("%s poz. 157", k("doch_koszt_dzielo_malz"),
                              {k("doch_przych_dzielo_malz"), k("doch_2_dzielo_dochod"), k("doch_2_dzielo_strata"),
                               k("doch_zaliczka_dzielo_malz")}),
            WierszBrakuKwot("%s poz. 77, 78, 82, 83 i 81",
                            {k("doch_przych_praca"), k("doch_przych_praca_art22_ust9"), k("doch_koszt_praca"),
                             k("doch_koszt_praca_art22_ust9"), k("doch_zaliczka_praca")}),
            WierszBrakuKwotUmow("%s poz. 98, 99, 102", k("doch_przych_dzielo"), k("doch_koszt_dzielo"),
                                k("doch_zaliczka_dzielo")),
            WierszBrakuKwot("%s poz. 105, 106, 110, 111 i 109",
                            {k("doch_przych_prawa"), k("doch_przych_prawa_art22_ust9"), k("doch_koszt_prawa"),
                             k("doch_koszt_prawa_art22_ust9"), k("doch_zaliczka_prawa")}),
            WierszSkladek("%s poz. 404, 405", k("skladki_na_ub_sp_i_zdr"), k("skladki_na_ub_sp_i_zdr_malz"), "PIT-36"),
            WierszZaliczek("%s poz. 419", k("suma_wp_zaliczek")),
        }},
    };
    return t;
}

// PIT-36S: identification, purpose and person rows at their own positions. After them come the
// deceased's exemption year, the exchange-rate exclusion and the addition rows.
const TabelaRegul& RegulyPIT36S()
{
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(k("NIP_PESEL_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 5"),
            WierszeCelu(K, {"%s poz. 6", nullptr, "%s poz. 7", "%s poz. 7", "%s poz. 6"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
            std::vector<Regula>{
                {"%s poz. 19", k("rok_zwolnienia_art44_ust7a_zmarly"), mkError,
                 [](Ocena& o) {
                     // Fires when the addition box is ticked but the deceased's exemption year is
                     // 0. The rule is pinned to the year cell, so the message appears there.
                     return o.b(k("doliczenia_art44_ust7fi7l")) && o.i(k("rok_zwolnienia_art44_ust7a_zmarly")) == 0;
                 },
                 "W przypadku wypełnienia poz. 11, pole nie może być puste."},
                WierszWykluczenia("%s poz. 14", k("rez_roz_kursowe_14b_ust2"), k("roz_kursowe_14b_ust2"), "13"),
                WierszDoliczenia("%s poz. 51", k("doliczenie_do_podatku_tytul"), k("doliczenie_do_podatku")),
            })},
    };
    return t;
}

// Only the advances row, at poz. 113 of PIT-36S.
const TabelaRegul& ZamykajaceInformacjePIT36S()
{
    static const TabelaRegul t = {
        {{}, {WierszZaliczek("%s poz. 113", k("suma_wp_zaliczek"))}},
    };
    return t;
}

} // namespace davevo
