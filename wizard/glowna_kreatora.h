#pragma once

// What the wizard uses of the main window, in one place: its run state (the
// open set's changes and first-time list, the checker's flags), its footer
// buttons, the check and the gate, the way back to the start screen, the
// help window and the print windows. Everything goes through the main
// window's interface (data/okno_glowne.h); without a main window (tests, the
// headless tool) the plain object answers.

#include "data/deklaracja.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace davevo {

class TKreatorDane;
class TVXTReport;
class TVevavuButton;

namespace glowna {

QStringList& KrokiZainicjowanePierwszyRaz();
bool CzyWykrytoZmiany();
void UstawWykrytoZmiany(bool wartosc);
bool SprawdzaczCzyInformacyjne();

// The footer's Next button (nullptr without a main window).
TVevavuButton* PrzyciskDalej();
TVevavuButton* PrzyciskWydruk();
void ustawMenuDolne();
void updatePrzyciskPrzekaz1Procent();
void WrocNaPoczatek();
void dopiszStatySciezkaKlik(const QString& akcja);
void ShowHelpWithParameter(const QString& temat);
void zapiszOpcje_save(const QString& rodzaj);

void sprawdzDeklaracje(bool czyZestaw);
bool global_sprawdzCzyDeklaracjeOkej(TRodzajRozliczenia rodzaj, bool czyZestaw);
// The print dialog of forms with the reports in order (shown modally), or
// the same reports exported at once to one PDF named after `nazwa` (the user
// picks the file, the file opens afterwards). `wszystkie`: the whole set.
void DrukujDeklaracje(const std::vector<TVXTReport*>& raporty, const QString& nazwa, bool wszystkie);
void EksportujDeklaracjeDoPdf(const std::vector<TVXTReport*>& raporty, const QString& nazwa, bool wszystkie);
// The bank-transfer print window of the tax due over the set's main forms
// (their tree labels), modal.
void PokazDrukPrzelewu(const std::vector<std::pair<QString, TVXTReport*>>& deklaracje, TKreatorDane& dane);
// Lets the user choose the PDF target folder.
void WybierzFolderDocelowyPDF();

} // namespace glowna

} // namespace davevo
