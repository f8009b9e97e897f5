#pragma once

// The amounts of one person of the bulk import: the employers' PIT-11
// positions added up over the person's entries, shared out by the common
// limit of the four 0% reliefs, and written into the income, exempt-income,
// relief and contributions cells of the person's PIT-37 or PIT-36.

#include "data/deklaracja.h"
#include "data/limit_zwolnien.h"
#include "platform/xml/document.h"

#include <QStringList>

#include <array>

namespace davevo {

class TVXTReport;

// An entry's position ("P_29") and the input of the limit routine (1..82)
// that its amounts go to.
struct PozycjaPIT11 {
    const char* nazwa;
    int wejscie;
};
// The positions added one to one (inputs 1..54).
extern const std::array<PozycjaPIT11, 54> PozycjePIT11;
// The grouped positions: when the switch of a group ("P_118") is 1, the
// entry's P_115, P_116 and P_117 go to the group's three inputs from `wejscie`.
struct GrupaPIT11 {
    const char* przelacznik;
    int wejscie;
};
extern const std::array<GrupaPIT11, 3> GrupyPIT11;
extern const std::array<const char*, 3> PozycjeGrupPIT11;

// The sums of one person.
struct SumyPIT11 {
    std::array<double, 82> wejscia{}; // input n at index n - 1
    double P_122 = 0;                 // contributions, passed to no input

    double& wejscie(int n) { return wejscia.at(static_cast<size_t>(n - 1)); }
    double wejscie(int n) const { return wejscia.at(static_cast<size_t>(n - 1)); }
    // The foreign values: income taxed under art. 27 ust. 9 (input 81) and
    // exempt income from contracts of mandate (input 82).
    double& zagranicznaA() { return wejscie(81); }
    double& zagranicznaB() { return wejscie(82); }
};

// Adds one entry's amounts ("tns:PozycjeSzczegolowe"). BladDanychImportu
// when an amount or a switch is not a number.
void SumujPozycjePIT11(SumyPIT11& sumy, const xml::Element& pozycjeSzczegolowe);

// The foreign values A and B from a person's seven foreign-income values
// (values 2 and 4, each only when greater than 0).
void UstawKwotyZagraniczne(SumyPIT11& sumy, const QStringList& wartosci);

// A foreign-income value as a number (BladDanychImportu when it is none).
double WartoscZagraniczna(const QStringList& wartosci, int indeks);

// The limit routine's inputs from the sums (its switches off).
KwotyLimituZwolnien KwotyZSum(const SumyPIT11& sumy);

// "kom_pit37" or "kom_pit36", and "" or "_malz" for the person.
QString PrefiksFormy(TDeklaracja forma);
QString SufiksOsoby(bool malzonek);

// Save, load and recalculate a report.
void OdswiezRaport(TVXTReport& raport);

// Runs the limit routine and writes its results into the person's cells of
// the main report (every cell, zero included); then refreshes it.
void WpiszPrzychodyIUlgi(TVXTReport& raport, TDeklaracja forma, bool malzonek, const SumyPIT11& sumy);

// The foreign additions of a PIT-36 (values 4, 5, 6 of the person's foreign
// income); then refreshes it.
void DodajPrzychodyPIT36(TVXTReport& raport, const QStringList& wartosci, bool malzonek);

// The contributions cell: P_95 + P_96 + P_97 + P_122 of the person, or 0.
void UstawSkladki(TVXTReport& raport, TDeklaracja forma, bool malzonek, const SumyPIT11& sumy);
void ZerujSkladki(TVXTReport& raport, TDeklaracja forma, bool malzonek);

} // namespace davevo
