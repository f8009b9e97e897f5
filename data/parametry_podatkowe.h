#pragma once

// The numbers of the tax law for tax year 2025, gathered in one table so that
// moving to a new tax year means changing this file only. Every calculation,
// step and check reads them by name and never repeats the literal.
//
// Money amounts are doubles in zloty; counts and years are integers.

#include <QString>
#include <QStringView>

#include <array>

namespace davevo {

// --- Tax year -----------------------------------------------------------
inline constexpr int RokPodatkowy = 2025;
inline constexpr int RokPodatkowyKrotki = 25; // the transfer form writes it followed by "R  "

// --- Rows per attachment copy -------------------------------------------
// The item with number n (from 0) goes to copy n div count, row n mod count + 1.
inline constexpr int LimitDarczyncowPITO = 8;     // donees on one PIT/O
inline constexpr int LimitDzieciPITO = 8;         // children on one PIT/O
inline constexpr int LimitDzieciPITDZ = 4;        // children on PIT-DZ
inline constexpr int LiczbaZolnierzyNaPitWOT = 4; // soldiers on one PIT/WOT
inline constexpr int LimitSpolekPITB = 2;         // partnerships on one PIT/B or PIT-28/B
inline constexpr int LimitSrodkowPITMIT = 5;      // fixed assets on one PIT/MIT
inline constexpr int LimitSkladnikowPITPM = 5;    // assets on one PIT/PM
inline constexpr int LimitSkladnikowPITNZI = 4;   // assets on one PIT/NZI

// --- Scale, linear tax and solidarity levy --------------------------------
inline constexpr double StawkaSkali1 = 0.12;
inline constexpr double StawkaSkali2 = 0.32;
inline constexpr double ProgSkali = 120000.00;
inline constexpr double KwotaZmniejszajaca = 3600.00;
inline constexpr double StawkaLiniowa = 0.19;
inline constexpr double ProgDaniny = 1000000.00;
inline constexpr double StawkaDaniny = 0.04;
inline constexpr double StawkaOPP = 0.015; // share of the tax given to a public-benefit organisation
inline constexpr double ProgMilion = 1000000.00; // amount the checker's rules compare with
inline constexpr int StawkaPIT38 = 19;     // default PIT-38 rate in percent
inline constexpr int StawkaPIT38_1a = 19;  // default rate of the second pair of PIT-38 rate fields

// --- Exempt revenue of the four 0% reliefs --------------------------------
inline constexpr double LimitUlgZerowych = 85528.00;

// --- Employee costs ---------------------------------------------------------
inline constexpr double KosztyJedenStosunek = 3000.00;
inline constexpr double KosztyJedenStosunekDojazd = 3600.00;
inline constexpr double KosztyWieleStosunkow = 4500.00;
inline constexpr double KosztyWieleStosunkowDojazd = 5400.00;
inline constexpr double LimitKosztowPraw = 120000.00; // costs of income from rights, per year

// --- Reliefs and deductions -------------------------------------------------
// Child relief per month for the first, second, third and each further child.
inline constexpr std::array<double, 4> UlgaNaDzieckoMiesiecznie = {92.67, 92.67, 166.67, 225.00};
inline constexpr double LimitDochoduUlgiNaDziecko = 56000.00; // one child, single parent; twice for spouses
inline constexpr double LimitOszczednosciPITD = 11340.00;
inline constexpr double LimitInternetu = 760.00;
inline constexpr double LimitTermomodernizacji = 53000.00;
inline constexpr double LimitUdzialow = 250000.00;
inline constexpr double LimitSkladekCzlonkowskich = 840.00;
inline constexpr double LimitUlgiArt27 = 1360.00;
inline constexpr double LimitZdrowotnejLiniowej = 12900.00;
inline constexpr double LimitRehabilitacyjnejPozycji = 2280.00;
inline constexpr double LimitIKZE = 10407.60;
inline constexpr double LimitIKZESamozatrudnieni = 15611.40;
inline constexpr double LimitStypendium = 3800.00;

// --- Lump-sum tax on recorded revenue --------------------------------------
// The rates of the rate columns of PIT-28; private rental takes the 8.5% rate
// up to LimitNajmu and the 12.5% rate above it.
inline constexpr double StawkaRyczaltu2 = 0.02;
inline constexpr double StawkaRyczaltu3 = 0.03;
inline constexpr double StawkaRyczaltu55 = 0.055;
inline constexpr double StawkaRyczaltu85 = 0.085;
inline constexpr double StawkaRyczaltu10 = 0.10;
inline constexpr double StawkaRyczaltu12 = 0.12;
inline constexpr double StawkaRyczaltu125 = 0.125;
inline constexpr double StawkaRyczaltu14 = 0.14;
inline constexpr double StawkaRyczaltu15 = 0.15;
inline constexpr double StawkaRyczaltu17 = 0.17;

// --- Private rental ---------------------------------------------------------
inline constexpr double LimitNajmu = 100000.00;             // 8.5% up to it, 12.5% above
inline constexpr double LimitNajmuPodwyzszony = 200000.00;  // one spouse declares all rental revenue

// --- Attachments of the business returns -----------------------------------
inline constexpr double UdzialRodzicaPITM = 0.5;      // a parent's part of the second PIT/M column
inline constexpr int StawkaPodatkuIP = 5;             // PIT/IP tax on qualified IP income, percent
inline constexpr int ProcentDoliczeniaIP = 20;        // PIT/IP add-back of an exempt period, percent
inline constexpr double UdzialDodatkowejKwotyBR = 0.5; // PIT/BR additional amounts: at most this part of the centre's costs

// --- Texts ------------------------------------------------------------------
inline constexpr QStringView PodstawaPrawna = u"(Dz.U. z 2022 r. poz. 2463 z późn. zm)";
inline constexpr QStringView PrefiksMikrorachunku = u"10100071222"; // first 11 digits of a micro-account
inline constexpr QStringView KodKrajuIBAN = u"2521"; // "PL" as digits in the micro-account check

// --- Program-wide values set at start-up ----------------------------------
// Version of the program file ("2025.1.0.7") and the same without its last
// number ("2025.1.0"); empty until the main window sets them.
extern QString WersjaProgramu;
extern QString WersjaProgramuKrotka;

// KRS number (ten digits) of the featured public-benefit organisation. Empty
// means no organisation is featured: a normalised form value never matches it.
extern QString KRSWyrozniony;

} // namespace davevo
