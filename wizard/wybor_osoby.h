#pragma once

// The persons of a set: the taxpayer, the spouse and the employer are picked
// in the registers of persons and employers and copied into the set's global
// values ("pod_", "mal_", "prac_"), where every step, calculation and writer
// reads them; the taxpayer or spouse of the global values can also be stored
// in the register, as a new person or over the stored one.

#include "data/deklaracja.h"

#include <functional>

namespace davevo {

class TKreatorDane;
class TdmBazaDanych;

namespace db {
class Dataset;
}

// What the register of persons is opened for.
struct WyborOsoby {
    bool malzonek = false;      // the spouse is chosen
    bool pracownik = false;     // an employee of the payer method
    bool nierezydentIFT = false; // a non-resident of the IFT forms
};

// The modal pickers of the registers: they move the table to the row the
// user chose and return true when the user confirmed it: the registers of
// persons and of employers. Tests put stand-ins here.
extern std::function<bool(db::Dataset& podatnicy, const WyborOsoby& wybor)> RejestrPodatnikow;
extern std::function<bool(db::Dataset& pracodawcy, bool czyWybieramyUS, bool czyPlatnikIFT)> RejestrPracodawcow;

// Chooses the taxpayer (or the spouse) in the register and copies the
// person; true when a person was copied. The person already chosen on the
// other side is refused with a message and changes nothing.
bool WybierzPodatnika(TKreatorDane& dane, bool AMalzonek, bool ACzyPracownik, bool ACzyNierezydentIFT);
// Chooses the employer of the payer forms; true when one was copied.
bool WybierzPracodawce(TKreatorDane& dane);

// Copies the person at the register's current row into the global values
// (the picker's part done).
void KopiujPodatnika(TKreatorDane& dane, TdmBazaDanych& baza, const WyborOsoby& wybor);
void KopiujPracodawce(TKreatorDane& dane, TdmBazaDanych& baza);

// Stores the taxpayer (or spouse) of the global values as a new person with
// its address, in one transaction; P + "DBID" names it. False (and a message)
// when it could not be stored: then neither the address nor the person is.
bool DodajDaneDoBazyPodatnikowZGlobalnych(TKreatorDane& dane, bool CzyMalzonek);
// Stores them over the person whose ID is in P + "DBID" and its address, in
// one transaction. False when the person is not found or it failed (then
// nothing changed).
bool EdytujDaneWBaziePodatnikowZGlobalnych(TKreatorDane& dane, bool CzyMalzonek);

} // namespace davevo
