#pragma once

// The four status reports of the bulk e-filing window: semicolon-separated
// text files over the ticked rows the filter shows, for a spreadsheet. The
// amounts are read from each row's declaration restored onto its form.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace davevo {

class TEdekMasowe;

// The menu entries in order (report 1 to 4).
const QStringList& MenuRaportow();
// The file name the save dialog proposes ("raport_stan_wysylki.csv", ...).
QString ProponowanaNazwaRaportu(int numer);

// The receipt state as the reports write it: "JEST", "", "CZEKA" or "BŁĄD (<code>)".
QString StatusRaportu(const QString& nrRefUpo, const QString& kodBledu);

// One CSV field: a value holding ";", a quote or a line break is quoted
// (quotes doubled); every other value is written as it is.
QString PoleCsv(const QString& wartosc);
// A line of the report as written: CR LF at its end; reports 1 to 3 narrowed
// to the ANSI code page and written in UTF-8, report 4 in the ANSI code page.
QByteArray LiniaRaportu(int numer, const QStringList& pola, bool srednikNaKoncu = false);

// Writes report 1..4 on the ticked rows into the file (replaced), with the
// window's progress, and says so with "Utworzono raport: <file>". Nothing is
// written when no row is ticked ("Nie zaznaczono żadnego dokumentu.").
// Throws std::runtime_error when the file cannot be written.
void ZapiszRaport(TEdekMasowe& masowe, int numer, const QString& plik);

} // namespace davevo
