#pragma once

// The bulk import of employees' returns: for every employee chosen in a
// list, a PIT-37 (or a PIT-36 when the employee or the spouse has foreign
// income) with its PIT/O and PIT/ZG attachments is built in the hidden
// wizard set from the employers' PIT-11 data, then checked (analysis) or
// created and stored as an e-declaration (creation). The run of the bulk
// import window, without the window: the window and the tool put their
// console and results list around it.

#include "efiling/import_masowy_kwoty.h"
#include "efiling/import_masowy_pliki.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace davevo {

class Konsola;
class OknoKreatora;
class TVXTReport;

enum TrybImportu : int {
    tiAnaliza = 1,   // build and check every chosen employee's declaration
    tiTworzenie = 2, // build, create and store the e-declarations
};

// The six input files and the three boxes of the window.
struct PlikiImportu {
    QString pracownicy[3];      // XML1, XML2, XML3
    QString wybrani;            // chosen employees (CSV)
    QString dzieci;             // children (CSV)
    QString przychodyZagr;      // foreign income (CSV)
    bool czyPrzychodyZagr = true;
    bool czyNaUnicode = false;  // the lists are UTF-8
    bool czyKorekta = false;    // the declarations are corrections
};

class ImportMasowy {
public:
    // Works on the hidden wizard window of the import and writes its lines
    // to the console (and its log).
    ImportMasowy(OknoKreatora& kreator, Konsola& konsola);
    ~ImportMasowy();

    PlikiImportu pliki;

    // The window's hooks: the results list and the console emptied at the
    // start of a run, and a results line added.
    std::function<void()> wyczysc;
    std::function<void(const QString&)> dodanoWynik;

    // The run; false when a precondition stopped it (its message shown).
    bool WykonajImport(int tryb);

    // The last run ended without any error: creation is allowed only then
    // (with at least one results line).
    bool FDaneOK = false;
    bool CzyTworzenieDostepne() const { return FDaneOK && !wyniki.isEmpty(); }
    // The caption of the run's group box after a run of that mode.
    QString NapisGrupy(int tryb) const;

    // The results list: one line per processed employee.
    QStringList wyniki;
    // The chosen employees not processed (all of them before a run).
    std::vector<WybranyPracownik> wybrani;
    int fLiczPracownikow = 0;
    int fLiczDzieci = 0;
    int fLiczPit37 = 0;
    int fLiczPitO = 0;

private:
    struct Przebieg;

    void PrzetworzPlikPracownikow(int n, Przebieg& p);
    bool PrzetworzPozycje(const xml::Element& pozycja, int n, int e, Przebieg& p);
    int WczytajDzieci(const QString& klucz, int I, Przebieg& p);
    int WczytajDaneMalzonka(const QString& plik, const QString& kluczMalzonka);
    int DodajKwotyDubletu(const QString& plik, const QString& klucz, SumyPIT11& sumy);
    void UstawPITZG(int I, const QStringList& wartosci, TTypPodatnika osoba);
    void UstawUlgeArt27(int I, TTypPodatnika osoba);
    void ZerujUlgeArt27(TVXTReport& pito, TTypPodatnika osoba);
    void WyczyscDzieciPITO(TVXTReport& pito);
    void WyczyscDzieciWszystkichPITO(int I);
    void UstawSposobICel(TVXTReport& r, TDeklaracja forma, const QString& sposob);
    void UstawOPP(TVXTReport& r, TDeklaracja forma, const QString& krs, const QString& cel);
    void UstawRachunek(TVXTReport& r, TDeklaracja forma, const WybranyPracownik& w);
    void PrzepiszWplaconeZaliczki(TVXTReport& r, TDeklaracja forma);
    void UsunGlowny();

    // An employee file, parsed once per run (duplicate and spouse searches
    // read the same files for every employee).
    const xml::Document& dokument(const QString& plik);

    void linia(const QString& tekst, int rodzaj);

    OknoKreatora& kreator_;
    Konsola& konsola_;
    std::map<QString, std::unique_ptr<xml::Document>> dokumenty_;
    int tryb_ = tiAnaliza;
};

} // namespace davevo
