/*
 * Thin forwarders: each function in davevo::glowna calls the same-named member of the object
 * returned by Glowna(), so wizard code reaches the main window's state and actions through one
 * header. The state accessors read and write fields of Glowna().stan().
 */
#include "wizard/glowna_kreatora.h"

#include "data/okno_glowne.h"

namespace davevo::glowna {

// Returns a reference, so callers change the main window's list in place rather than a copy.
QStringList& KrokiZainicjowanePierwszyRaz() { return Glowna().stan().global_krokiZainicjowanePierwszyRaz; }
bool CzyWykrytoZmiany() { return Glowna().stan().global_czyWykrytoZmiany; }
// Writes straight into the shared state, so later CzyWykrytoZmiany calls anywhere see the new
// value.
void UstawWykrytoZmiany(bool wartosc) { Glowna().stan().global_czyWykrytoZmiany = wartosc; }
bool SprawdzaczCzyInformacyjne() { return Glowna().stan().global_sprawdzaczCzyInformacyjne; }

TVevavuButton* PrzyciskDalej() { return Glowna().PrzyciskDalej(); }
TVevavuButton* PrzyciskWydruk() { return Glowna().PrzyciskWydruk(); }
void ustawMenuDolne() { Glowna().ustawMenuDolne(); }
void updatePrzyciskPrzekaz1Procent() { Glowna().updatePrzyciskPrzekaz1Procent(); }
void WrocNaPoczatek() { Glowna().WrocNaPoczatek(); }
void dopiszStatySciezkaKlik(const QString& akcja) { Glowna().dopiszStatySciezkaKlik(akcja); }
void ShowHelpWithParameter(const QString& temat) { Glowna().ShowHelpWithParameter(temat); }
void zapiszOpcje_save(const QString& rodzaj) { Glowna().zapiszOpcje_save(rodzaj); }

void sprawdzDeklaracje(bool czyZestaw) { Glowna().sprawdzDeklaracje(czyZestaw); }
bool global_sprawdzCzyDeklaracjeOkej(TRodzajRozliczenia rodzaj, bool czyZestaw)
{
    return Glowna().global_sprawdzCzyDeklaracjeOkej(rodzaj, czyZestaw);
}

void DrukujDeklaracje(const std::vector<TVXTReport*>& raporty, const QString& nazwa, bool wszystkie)
{
    Glowna().DrukujDeklaracje(raporty, nazwa, wszystkie);
}
void EksportujDeklaracjeDoPdf(const std::vector<TVXTReport*>& raporty, const QString& nazwa, bool wszystkie)
{
    Glowna().EksportujDeklaracjeDoPdf(raporty, nazwa, wszystkie);
}
void PokazDrukPrzelewu(const std::vector<std::pair<QString, TVXTReport*>>& deklaracje, TKreatorDane& dane)
{
    Glowna().PokazDrukPrzelewu(deklaracje, dane);
}
void WybierzFolderDocelowyPDF() { Glowna().WybierzFolderDocelowyPDF(); }

} // namespace davevo::glowna
