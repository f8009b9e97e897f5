#pragma once

// What the calculation benchmarks share: a whole declaration set built,
// typed and calculated once, and the two things they measure on it.

#include "calc/zestaw_obliczeniowy.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

namespace davevo::bench {

// The set of a `calc` command line (words parted by spaces) with the values
// typed (REPORT<TAB>CELL<TAB>VALUE lines), calculated once under the options
// of a run without windows; none without values (a file that was not read).
std::unique_ptr<ZestawObliczeniowy> ObliczonyZestaw(const QString& polecenie, const QString& wartosci);

// The text of a file of the calculation tests' data (tests/calc/data/NAME);
// empty when it cannot be read.
QString WartosciScenariusza(const char* nazwa);

// The whole set recalculated, as after loading a saved set. Both measurements
// skip with an error when there is no set.
void PelnePrzeliczenie(benchmark::State& state, ZestawObliczeniowy* zestaw);

// One amount typed in CELL of REPORT, turn by turn `a` and `b`: the engine
// calculates the report with the cell, the others it reaches and the report
// again, as the on-screen form does after an edit.
void EdycjaKomorki(benchmark::State& state, ZestawObliczeniowy* zestaw, const char* raport, const char* komorka, double a,
                   double b);

} // namespace davevo::bench
