// Rules of PIT-37, the annual return of employees and contractors.

#include "checker/wiersze_wspolne.h"

namespace davevo {

namespace {

// Prefix of the PIT-37 cell names in these tables; k("urzad") yields "kom_pit37_urzad". The
// cb_pit37_pitd_ box names are written out in full because they do not start with it.
const QString K = QStringLiteral("kom_pit37_");

// Joins the prefix to a stem read as Latin-1, so stems must stay within that range; in this file
// it is called only while a table is first built.
QString k(const char* rdzen) { return K + QLatin1String(rdzen); }

} // namespace

// Groups the PIT-37 rules into rows, each a condition followed by its rules. Rows with {} as
// condition add no gate of their own. The taxpayer row is gated by jestSposob(K), and the spouse
// row by that same test together with the global malzonek_wybr flag, both read from the same
// Ocena. The taxpayer passes nullptr as the first position of WierszeOsoby where the spouse passes
// "%s poz. 2".
const TabelaRegul& RegulyPIT37()
{
    // Function-local static: the table is built on the first call, which C++11 makes thread-safe,
    // and every later call returns the same object.
    static const TabelaRegul t = {
        // Identification, tax office and purpose.
        {{}, razem(WierszeIdentyfikacji(k("NIP_PESEL_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 6"),
                   WierszeCelu(K, {"%s poz.7", "%s poz. 7", "%s poz. 8.1", "%s poz. 8", "%s poz. 7"}))},
        // Taxation method.
        {{}, WierszeSposobu(K, "%s poz. 9")},
        // The taxpayer, once a method is chosen.
        {jestSposob(K), razem(WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 10", "%s poz. 11", "%s poz. 12"}),
                              WierszeAdresu(K, QStringLiteral("podatnik"),
                                            {"%s poz. 13", {"%s poz. 14", "%s poz. 15", "%s poz. 16", "%s poz. 20", "%s poz. 21"},
                                             "%s poz. 22"}))},
        // The spouse, once a method is chosen and the spouse was chosen.
        {[sposob = jestSposob(K)](Ocena& o) { return sposob(o) && o.globalna(QStringLiteral("malzonek_wybr")); },
         razem(WierszeOsoby(K, QStringLiteral("malzonek"), {"%s poz. 2", "%s poz. 22", "%s poz. 23", "%s poz. 24"}),
               WierszeAdresu(K, QStringLiteral("malzonek"),
                             {"%s poz. 25", {"%s poz. 26", "%s poz. 27", "%s poz. 28", "%s poz. 32", "%s poz. 33"},
                              "%s poz. 32"}))},
        // Reliefs, limits and deductions.
        {{}, razem(
            std::vector<Regula>{
                WierszUlgiDlaMlodych(K, {}, "%s poz. 34", "46"),
                WierszUlgiDlaMlodych(K, QStringLiteral("_malz"), "%s poz. 35", "47"),
                WierszLimituZwolnien("%s poz. 42, 44, 46, 48",
                                     {k("zwolnione_praca"), k("zwolnione_zlecenie"), k("zwolnione_praktyki"),
                                      k("zwolnione_macierzynski")}),
                WierszLimituZwolnien("%s poz. 43, 45, 47, 49",
                                     {k("zwolnione_praca_malz"), k("zwolnione_zlecenie_malz"),
                                      k("zwolnione_praktyki_malz"), k("zwolnione_macierzynski_malz")}),
                {{}, k("ulga_4plus"), mkError, {}, {}, 0, [](Ocena& o) { SprawdzUlgeDlaRodzin4Plus(o); }},
                WierszLimituKosztowPraw("%s poz. 58 i 75",
                                        {k("doch_koszt_praca_art22_ust9"), k("doch_koszt_prawa_art22_ust9")}),
                WierszLimituKosztowPraw("%s poz. 95 i 112",
                                        {k("doch_koszt_praca_art22_ust9_malz"), k("doch_koszt_prawa_art22_ust9_malz")}),
                WierszDoliczenia("%s poz. 135", k("doliczenie_do_podatku_tytul"), k("doliczenie_do_podatku")),
            },
            WierszeGrupyPITD({QStringLiteral("cb_pit37_pitd_podatnik"), QStringLiteral("cb_pit37_pitd_malzonek"),
                              QStringLiteral("cb_pit37_pitd_pit28"), QStringLiteral("cb_pit37_pitd_pit36"),
                              QStringLiteral("cb_pit37_pitd_pit37"), k("nip_naz_do_pitd"), k("zal_pitd")},
                             {"%s poz. 159, 160, 161", "%s poz. 159, 160", "%s poz. 159, 160, 161", "159, 160, 161"}))},
        // Bank account for the refund; with no box of 158_1 and 158_2 ticked the account is not validated.
        {{}, WierszeRachunku(K, QStringLiteral("malzonek"),
                             {"%s poz. 158_2", "9", "%s poz. 162_2", "%s poz. 163", "%s poz. 165 IBAN", "158_1 lub 158_2",
                              "%s poz. 165 SWIFT"})},
    };
    // Returned by reference; the static outlives every caller, so the reference stays valid.
    return t;
}

// A second, separate table of closing checks for PIT-37, all in one row with no condition: cost
// checks for work and contract income, then missing-amount checks, then the contributions check
// with its form name. Most taxpayer checks have a spouse twin built from the same stems with a
// _malz suffix; where the spouse cells are named differently, they are used as they stand.
const TabelaRegul& ZamykajaceInformacjePIT37()
{
    // Built once, like the rule table. The work group of WierszBrakuKwot passes zwolnione_praca as
    // an extra cell while the rights group passes none, and the contract group goes through
    // WierszBrakuKwotUmow with zwolnione_zlecenie.
    static const TabelaRegul t = {
        {{}, {
            WierszProguMiliona(),
            WierszKosztowPracy("%s poz. 53", k("doch_koszt_praca"),
                               {k("doch_przych_praca"), k("praca_dochod_podatnik"), k("praca_strata_podatnik"),
                                k("doch_zaliczka_praca")}),
            WierszKosztowPracy("%s poz. 90", k("doch_koszt_praca_malz"),
                               {k("doch_przych_praca_malz"), k("praca_dochod_malzonek"), k("praca_strata_malzonek"),
                                k("doch_zaliczka_praca_malz")}),
            WierszKosztowUmow("%s poz. 63", k("doch_koszt_dzielo"),
                              {k("doch_przych_dzielo"), k("doch_1_dzielo_dochod"), k("doch_1_dzielo_strata"),
                               k("doch_zaliczka_dzielo")}),
            WierszKosztowUmow("%s poz. 100", k("doch_koszt_dzielo_malz"),
                              {k("doch_przych_dzielo_malz"), k("dzialalnosc_dochod_malzonek"),
                               k("dzialalnosc_strata_malzonek"), k("doch_zaliczka_dzielo_malz")}),
            WierszBrakuKwot("%s poz. 52, 53, 57, 58 i 56",
                            {k("doch_przych_praca"), k("doch_przych_praca_art22_ust9"), k("doch_koszt_praca"),
                             k("doch_koszt_praca_art22_ust9"), k("doch_zaliczka_praca")},
                            k("zwolnione_praca")),
            WierszBrakuKwotUmow("%s poz. 62, 63, 66", k("doch_przych_dzielo"), k("doch_koszt_dzielo"),
                                k("doch_zaliczka_dzielo"), k("zwolnione_zlecenie")),
            WierszBrakuKwot("%s poz. 69, 70, 74, 75 i 73",
                            {k("doch_przych_prawa"), k("doch_przych_prawa_art22_ust9"), k("doch_koszt_prawa"),
                             k("doch_koszt_prawa_art22_ust9"), k("doch_zaliczka_prawa")}),
            WierszSkladek("%s poz. 144, 145", k("skladki_na_ub_sp_i_zdr"), k("skladki_na_ub_sp_i_zdr_malz"), "PIT-37"),
        }},
    };
    // Same lifetime as the table in RegulyPIT37.
    return t;
}

} // namespace davevo
