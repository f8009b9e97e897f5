#pragma once

// Attachments whose copy holds three rows, one per card (the special
// departments of agricultural production on PIT/DS, the scientific units on
// PIT/BR): card k writes row (k mod 3) + 1 of copy k div 3. The counting step
// makes the copies anew, numbered from 0, at each of its updates; the cards'
// transfers then fill their rows again.

#include "data/deklaracja.h"

#include <QString>

#include <span>

namespace davevo {

class TVXTReport;
class TwzfmKreatorKrok;

inline constexpr int kWierszyKopii = 3;

// The copy and the row (1..3) that card `numer` writes.
constexpr int KopiaKarty(int numer) { return numer / kWierszyKopii; }
constexpr int WierszKarty(int numer) { return numer % kWierszyKopii + 1; }
// The copies that hold `karty` rows: ⌈karty / 3⌉.
constexpr int KopieNaKarty(int karty) { return (karty + kWierszyKopii - 1) / kWierszyKopii; }

// The copy of attachment `rodzaj` of person `osoba` under `raport` that card
// `numer` writes; nullptr when the report or the copy is absent.
TVXTReport* KopiaWiersza(TVXTReport* raport, TDeklaracja rodzaj, TTypPodatnika osoba, int numer);
// The same for a card: under the report the card's form and person write
// into (the taxpayer's joint PIT-36 for either spouse), the card's person
// and number.
TVXTReport* KopiaWierszaKarty(const TwzfmKreatorKrok& karta, TDeklaracja rodzaj);
// The name of a cell of card `numer`'s row: przed + row digit + po
// ("kom_pitDS_adres_dspr_sam_" -> "kom_pitDS_adres_dspr_sam_2").
QString KomorkaWiersza(const QString& przed, int numer, const QString& po = QString());

// The copies of one person under one main return.
struct KopieZalacznika {
    TDeklaracja forma;          // main return
    TTypPodatnika osobaRaportu; // whose main return
    TTypPodatnika osoba;        // the copies' person
    int kopie;                  // how many, numbered 0 .. kopie - 1
};
// The counting step's upkeep: every attachment of `rodzaj` leaves each
// return the list names (its cells kept in the set first, so a copy made
// again gets back what was typed on it), then each entry's copies are added
// (the wizard window's form their editor). Returns the set lacks are
// skipped; an entry with 0 copies only clears its return.
void OdnowKopie(TwzfmKreatorKrok& krok, TDeklaracja rodzaj, std::span<const KopieZalacznika> kopie);

} // namespace davevo
