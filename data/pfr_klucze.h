#pragma once

// The prefilled data ("Twój e-PIT") in the wizard's global values: the one
// layout of the "pfr_" keys that the import writes and the wizard steps read,
// and the catalogue of the documents the online service hands over. Every key
// is built here, so the writer and the readers cannot drift apart.
//
// A party is the taxpayer (prefix "pod_") or the spouse ("mal_").

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace davevo {

class TKreatorDaneNode;

namespace pfr {

QString Prefiks(bool malzonek); // "pod_" or "mal_"

// How a position of an information form is read and stored.
enum class RodzajPozycji {
    Liczba, // Float; 0 when missing or empty
    Tekst,  // String, as it stands
    Flaga,  // Boolean; true exactly for "1"
};

struct Pozycja {
    int numer;
    RodzajPozycji rodzaj;
};

// Information forms numbered per party in one counter: PIT-11; PIT-11A and
// PIT-40A together; PIT-8C.
struct GrupaPFR {
    QLatin1String nazwa;   // in the position keys: "PIT11", "PIT11A_40A", "PIT8C"
    QLatin1String licznik; // in the count key: "pit11", "pit11A_40A", "pit8C"
};
extern const GrupaPFR GrupaPIT11;
extern const GrupaPFR GrupaPIT11A_40A;
extern const GrupaPFR GrupaPIT8C;
const std::vector<const GrupaPFR*>& Grupy();

// One symbol of the reply ("PIT37", "PIT11", ...).
struct SymbolPFR {
    QLatin1String symbol;
    QLatin1String nazwa;      // printed name: "PIT-37", "PIT-11"
    QLatin1String formularz;  // the return whose box selects it: "PIT-37"
    bool zeznanie;            // a return (its first one gives the person data)
    bool oferowany;           // the list offers a box for it
    const GrupaPFR* grupa;    // information forms: their counter; returns: none
    bool rodzaj;              // the group's "_rodzaj" key names the symbol
    std::vector<Pozycja> pozycje;
};
const std::vector<SymbolPFR>& Symbole();
// nullptr for a symbol the catalogue does not hold.
const SymbolPFR* ZnajdzSymbol(const QString& symbol);
// `NazwaFormularzaPFR`: the printed name; the symbol itself when unknown.
QString NazwaFormularza(const QString& symbol);

// "pfr_pod_PIT37": the party's document of that symbol was read.
QString Flaga(bool malzonek, const QString& symbol);
// "pfr_PIT11_pod_0_": the keys of the n-th document of a group begin so.
QString PrefiksDokumentu(const GrupaPFR& grupa, bool malzonek, int indeks);
// "pfr_PIT11_pod_0_P_29".
QString KluczPozycji(const GrupaPFR& grupa, bool malzonek, int indeks, int numer);
// "pfr_PIT11A_40A_pod_0_rodzaj": "PIT11A" or "PIT40A".
QString KluczRodzaju(const GrupaPFR& grupa, bool malzonek, int indeks);
// "pfr_pod_pit11_ile": how many documents of the group the party's run read.
QString KluczIlosci(const GrupaPFR& grupa, bool malzonek);

// Children read from the PIT/O annex of the prefilled PIT-37s (k from 1):
// a child with a PESEL keeps only that, one without keeps the other three.
inline const QString IleDzieci = QStringLiteral("pfr_ile_dzieci");
QString DzieckoPesel(int k);    // "pfr_dziecko1_pesel"
QString DzieckoImie(int k);     // "pfr_dziecko1_imie"
QString DzieckoNazwisko(int k); // "pfr_dziecko1_nazwisko"
QString DzieckoDataUr(int k);   // "pfr_dziecko1_data_ur"
// "pfr_pod_dziecko1_miechy": the months (text) the party claims child k for.
QString DzieckoMiesiace(bool malzonek, int k);

// The passes of the import window.
inline const QString CzyPodatnik = QStringLiteral("pfr_CzyPodatnik");
inline const QString CzyMalzonek = QStringLiteral("pfr_CzyMalzonek");
inline const QString MalzonekWybrany = QStringLiteral("malzonek_wybr");

// Person keys of a party filled from the first prefilled return, each only
// where empty ("pod_" + key).
QString KluczOsoby(bool malzonek, const char* klucz);

// A value as written to the global node.
enum class TypWartosci { Boolean, Integer, Float, String, Date };
struct Wartosc {
    QString klucz;
    TypWartosci typ;
    QVariant wartosc; // bool, int, double, QString, or a day count (double)
};
// Writes it with the node's typed setter.
void Zapisz(TKreatorDaneNode& g, const Wartosc& w);
// "1"/"0" for Booleans, numbers with ".", dates as yyyy-mm-dd, texts as they are.
QString TekstWartosci(const Wartosc& w);

// What the import window writes when it is created on a new set: no document
// read, no pass done, every count 0, the tax year. Appended to `zapisane`
// when given.
void WartosciPoczatkowe(TKreatorDaneNode& g, std::vector<Wartosc>* zapisane = nullptr);

} // namespace pfr
} // namespace davevo
