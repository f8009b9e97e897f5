#pragma once

// Sharing of the common annual limit of the four reliefs that exempt revenue
// from tax (for the young, for returning residents, for families with four
// or more children, for working seniors) among one person's revenue sources,
// and the taxable remainders, costs, advances and contributions that follow.
// Pure arithmetic over amounts the callers have summed: the wizard from its
// steps, the bulk import from the employers' PIT-11 entries.

#include <QLatin1String>

#include <array>

namespace davevo {

// Own exempt business revenue of one return, per relief.
struct PrzychodyZwolnioneUlg {
    double powrot = 0;
    double ulga4plus = 0;
    double senior = 0;
};

// What the sharing is given for one person. The amounts have fixed positions
// 1..82 (see PozycjeKwotLimitu), the order in which callers gather them.
struct KwotyLimituZwolnien {
    // Relief switches: when set, revenue that the relief covers only in part
    // (employment, contracts and allowances of the "_nie" and "_zasilki"
    // kinds) takes part in the sharing for that relief.
    bool ulga_powrot = false;
    bool ulga_4plus = false;
    bool ulga_senior = false;

    // PIT-11 sums (positions 1..49).
    double praca_przychod = 0;          //  1 employment revenue (return and 4+ reliefs in part)
    double praca_koszty = 0;            //  2 employment costs claimed
    double zaliczka_praca = 0;          //  3
    double przy_praca2 = 0;             //  4 employment revenue with 50% costs
    double koszt_praca2 = 0;            //  5
    double przy_praca1_u26 = 0;         //  6 employment revenue, young
    double koszt_praca1_u26 = 0;        //  7
    double zaliczka_praca_u26 = 0;      //  8
    double przy_praca2_u26 = 0;         //  9 the same with 50% costs
    double koszt_praca2_u26 = 0;        // 10
    double przy_praca1_nie = 0;         // 11 employment revenue, senior relief in part
    double koszt_praca1_nie = 0;        // 12
    double zaliczka_praca_nie = 0;      // 13
    double przy_praca2_nie = 0;         // 14 the same with 50% costs
    double koszt_praca2_nie = 0;        // 15
    double przy_emerytury = 0;          // 16
    double zaliczka_emerytury = 0;      // 17
    double przy_dzialalnosc = 0;        // 18 personal activity
    double koszt_dzialalnosc = 0;       // 19
    double zaliczka_dzialalnosc = 0;    // 20
    double przy_uz = 0;                 // 21 mandate contracts (return and 4+ reliefs in part)
    double koszt_uz = 0;                // 22
    double zaliczka_uz = 0;             // 23
    double przy_uz_u26 = 0;             // 24 mandate contracts, young
    double koszt_uz_u26 = 0;            // 25
    double zaliczka_uz_u26 = 0;         // 26
    double przy_uz_nie = 0;             // 27 mandate contracts, senior relief in part
    double koszt_uz_nie = 0;            // 28
    double zaliczka_uz_nie = 0;         // 29
    double przy_prawa = 0;              // 30 rights
    double zaliczka_prawa = 0;          // 31
    double przy_prawa2 = 0;             // 32 rights with 50% costs
    double koszt_prawa = 0;             // 33
    double przy_praktyki = 0;           // 34 apprenticeships, not exempt
    double zaliczka_praktyki = 0;       // 35
    double przy_praktyki_26lat = 0;     // 36 apprenticeships, young
    double zaliczka_praktyki_26lat = 0; // 37
    double przy_zasilki = 0;            // 38 allowances (return and 4+ reliefs in part)
    double zaliczka_zasilki = 0;        // 39
    double przy_zasilki_26lat = 0;      // 40 allowances, young
    double zaliczka_zasilki_26lat = 0;  // 41
    double przy_zasilki_emeryt = 0;     // 42 allowances, senior relief in part
    double zaliczka_zasilki_emeryt = 0; // 43
    double przy_inne = 0;               // 44
    double koszt_inne = 0;              // 45
    double zaliczka_inne = 0;           // 46
    double skl_spol = 0;                // 47 social contributions
    double skl_spol_u26 = 0;            // 48
    double skl_spol_u26_ponad_limit = 0; // 49

    // PIT-11 part G (positions 50..63): exempt revenue by source and relief.
    double czG_inne_przychod_razem = 0;  // 50 other revenue
    double czG_mlodzi_praca = 0;         // 51
    double czG_mlodzi_umowy = 0;         // 52
    double czG_mlodzi_praktyki = 0;      // 53
    double czG_mlodzi_macierzynskie = 0; // 54
    double czG_powrot_praca = 0;         // 55
    double czG_powrot_umowy = 0;         // 56
    double czG_powrot_macierzynskie = 0; // 57
    double czG_4plus_praca = 0;          // 58
    double czG_4plus_umowy = 0;          // 59
    double czG_4plus_macierzynskie = 0;  // 60
    double czG_senior_praca = 0;         // 61
    double czG_senior_umowy = 0;         // 62
    double czG_senior_macierzynskie = 0; // 63

    // Pension statements (positions 64..73).
    double przych_macierzynskie_26lat = 0;        // 64 young, exempt in part
    double zaliczki_macierzynskie_26lat = 0;      // 65
    double przych_macierzynskie_senior = 0;       // 66 senior, exempt in part
    double zaliczki_macierzynskie_senior = 0;     // 67
    double przych_macierzynskie_pozostale = 0;    // 68 not exempt
    double zaliczki_macierzynskie_pozostale = 0;  // 69
    double przych_macierzynskie_26lat_zwol = 0;   // 70 exempt, per relief
    double przych_macierzynskie_powrot_zwol = 0;  // 71
    double przych_macierzynskie_dzieci_zwol = 0;  // 72
    double przych_macierzynskie_senior_zwol = 0;  // 73

    // Business revenue of the separate returns (positions 74..80).
    double pit36_dzialalnosc = 0;           // 74
    double pit36_spolki = 0;                // 75 share in partnerships
    double pit36_dzialalnosc_zwolniona = 0; // 76
    double pit36L_dzialalnosc = 0;          // 77
    double pit36L_spolki = 0;               // 78
    double pit28_dzialalnosc = 0;           // 79
    double pit28_spolki = 0;                // 80

    // Positions 81 and 82: revenue added to the total over which the social
    // contributions are shared, and exempt revenue counted as used limit
    // there (the wizard passes 0; the bulk import its foreign amounts).
    double przychod_dodatkowy = 0;
    double zwolnione_dodatkowe = 0;

    // Own exempt business revenue per return, as the exempt-revenue step holds it.
    PrzychodyZwolnioneUlg wlasne_pit36;
    PrzychodyZwolnioneUlg wlasne_pit36L;
    PrzychodyZwolnioneUlg wlasne_pit28;
};

// The amounts by position 1..82 (index 0 is position 1).
using KwotaLimitu = double KwotyLimituZwolnien::*;
extern const std::array<KwotaLimitu, 82> PozycjeKwotLimitu;

struct WynikLimituZwolnien {
    // The person uses the relief for the young, return, 4+, senior.
    bool ulga_mlodzi = false;
    bool ulga_powrot = false;
    bool ulga_4plus = false;
    bool ulga_senior = false;

    // Exempt revenue by source: the limit consumed in this order.
    double zwolnione_praca = 0;
    double zwolnione_zlecenie = 0;
    double zwolnione_praktyki = 0;
    double zwolnione_macierzynski = 0;

    // Taxable remainders with their costs and advances.
    double doch_przych_praca = 0;
    double doch_koszt_praca = 0;
    double doch_zaliczka_praca = 0;
    double doch_przych_praca_art22_ust9 = 0;
    double doch_koszt_praca_art22_ust9 = 0;
    double doch_przych_dzielo = 0;
    double doch_koszt_dzielo = 0;
    double doch_zaliczka_dzielo = 0;
    double doch_przych_dzielo2 = 0;
    double doch_koszt_dzielo2 = 0;
    double doch_przych_prawa = 0;
    double doch_zaliczka_prawa = 0;
    double doch_przych_prawa_art22_ust9 = 0;
    double doch_koszt_prawa_art22_ust9 = 0;
    double doch_przych_inne = 0;
    double doch_koszt_inne = 0;
    double doch_zaliczka_inne = 0;
    double doch_przych_inne_praktyki = 0;
    double doch_przych_inne_zasilki_maciez = 0;

    // Social contributions deductible after the exempt part is taken out.
    double ub_spol = 0;

    // Limit left for the revenue the reliefs cover only in part.
    double limit_pozostaly = 0;

    // The limit's shares for the business revenue of PIT-36, PIT-36L, PIT-28
    // (what is left after the payer statements, in proportion to each
    // return's business revenue).
    double limit_pit36 = 0;
    double limit_pit36L = 0;
    double limit_pit28 = 0;

    // The own exempt business revenue, handed back as it came.
    PrzychodyZwolnioneUlg wlasne_pit36;
    PrzychodyZwolnioneUlg wlasne_pit36L;
    PrzychodyZwolnioneUlg wlasne_pit28;

    // Exempt share of each return's business revenue (own exempt revenue
    // over business revenue; 0 without business revenue).
    double procent_zwolnione_pit36 = 0;
    double procent_zwolnione_pit36L = 0;
    double procent_zwolnione_pit28 = 0;
};

WynikLimituZwolnien RozdzielLimitZwolnien(const KwotyLimituZwolnien& kwoty);

// Where the results go on PIT-36 and PIT-37: cell "kom_" + "pit36" or
// "pit37" + suffix, with "_malz" appended for the spouse. The social
// contributions (ub_spol) are left out: the wizard adds them to the cell
// "_ub_spol", the bulk import sets it.
struct KomorkaUlgiLimitu {
    QLatin1String sufiks;
    bool WynikLimituZwolnien::*wynik;
};
struct KomorkaKwotyLimitu {
    QLatin1String sufiks;
    double WynikLimituZwolnien::*wynik;
};
extern const std::array<KomorkaUlgiLimitu, 4> KomorkiUlgLimitu;
extern const std::array<KomorkaKwotyLimitu, 23> KomorkiKwotLimitu;

} // namespace davevo
