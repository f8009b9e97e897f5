#pragma once

// The rate columns of PIT-28 and PIT-28S, the orders in which the steps walk
// them, and the steps both variants share. Private to the PIT-28 classes.

#include "calc/calc_baza.h"
#include "data/parametry_podatkowe.h"

#include <array>
#include <span>

namespace davevo::pit28 {

// A rate column: the suffix every cell name of the column carries, the
// lump-sum rate, its place among the own rates (-1: the 2% column and the
// private-rental columns) and whether it holds private rental.
struct Kolumna {
    const char* sufiks;
    double stawka;
    int wlasna;
    bool najem = false;
};

inline constexpr Kolumna k2{"2", StawkaRyczaltu2, -1};
inline constexpr Kolumna k3{"3", StawkaRyczaltu3, 0};
inline constexpr Kolumna k55{"55", StawkaRyczaltu55, 1};
inline constexpr Kolumna k85{"85", StawkaRyczaltu85, 2};
inline constexpr Kolumna k10{"10", StawkaRyczaltu10, 3};
inline constexpr Kolumna k12{"12", StawkaRyczaltu12, 4};
inline constexpr Kolumna k125{"125", StawkaRyczaltu125, 5};
inline constexpr Kolumna k14{"14", StawkaRyczaltu14, 6};
inline constexpr Kolumna k15{"15", StawkaRyczaltu15, 7};
inline constexpr Kolumna k17{"17", StawkaRyczaltu17, 8};
inline constexpr Kolumna k85najem{"85_najem", StawkaRyczaltu85, -1, true};
inline constexpr Kolumna k125najem{"125_najem", StawkaRyczaltu125, -1, true};

// The nine own rates (revenue of one's own and of partnerships).
inline constexpr std::array<Kolumna, 9> StawkiWlasne{k3, k55, k85, k10, k12, k125, k14, k15, k17};
// The twelve columns as the revenue and its shares are laid out.
inline constexpr std::array<Kolumna, 12> KolumnyPrzychodu{k2,  k3,       k55,  k85, k85najem, k10,
                                                          k12, k125najem, k125, k14, k15,      k17};
// The twelve columns as deductions, tax bases and lump sums are written.
inline constexpr std::array<Kolumna, 12> KolumnyRyczaltu{k2,  k3,       k55,  k85najem, k85, k10,
                                                         k12, k125najem, k125, k14,      k15, k17};
// The twelve columns as the revenue after deductions is added up.
inline constexpr std::array<Kolumna, 12> KolumnySumyPoOdliczeniach{k2,   k3,        k55, k85, k85najem, k10,
                                                                   k12, k125, k125najem, k14, k15,      k17};
// The ten rates of art. 17 revenue; also the ten columns of the bad debts.
inline constexpr std::array<Kolumna, 10> StawkiArt17{k2, k3, k55, k85, k10, k12, k125, k14, k15, k17};
// The working slots of art. 17 deductions, health contributions and tax.
inline constexpr std::array<Kolumna, 10> SlotyArt17{k2, k3, k55, k85, k10, k125, k15, k17, k12, k14};
// Art. 17 revenue sharing unpaid liabilities and receivables: 2% and 12.5%
// take no part.
inline constexpr std::array<Kolumna, 8> StawkiZobowiazanArt17{k3, k55, k85, k10, k12, k15, k14, k17};

inline const QString PIT28B = QStringLiteral("PIT-28B");
inline const QString PITO = QStringLiteral("PIT/O");
inline const QString PITD = QStringLiteral("PIT/D");

// "kom_pit28_" + item; "kom_pit28_" + before + the column's suffix + after.
QString K28(const char* item);
QString K28(const char* przed, const Kolumna& k, const char* po = "");

// The sum of an attachment cell over the report's attachments of that name
// and of the report's own person.
double SumaZalacznikow(const TVXTReport* r, const QString& nazwa, const QString& komorka);

// Each column's share of all revenue, art. 17 revenue included, in per cent.
void UdzialyKolumn(TVXTReport* r, std::span<const Kolumna> kolumny, std::span<const Kolumna> art17);
// A single entry shown at most up to a limit, the typed amount kept.
void DoLimitu(TVXTReport* r, TVXTCustomCell* ACell, const QString& komorka, double limit);
// Unsettled receivables of earlier years spread like the revenue.
void WierzytelnosciNieodliczoneArt17(TVXTReport* r);
// The tax base of the art. 17 revenue as the form shows it.
void PodstawaArt17(TVXTReport* r);
// The lump sum with additions less foreign tax, then less the PIT/O
// deductions from the tax.
void RyczaltPoOdliczeniachPITO(TVXTReport* r);
// Tax due against lump sums paid, and the 1.5% amount.
void Rozliczenie(TVXTReport* r);

// The estate variant's calculation.
void PrzeliczPIT28S(TVXTReport* r, TVXTCustomCell* ACell);

} // namespace davevo::pit28
