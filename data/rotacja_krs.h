#pragma once

// The 1.5% organisations of a distribution: the look-ups of goals, names,
// goal kinds, goal states and consents per KRS in the options, the rotation
// that gives every new declaration set the next organisation of a configured
// list, the weighted draw and the random order of the featured-organisation
// choice window.
//
// Everything works on the options object it is given (the main window's,
// reached through Glowna().opcje()) and, for the rotation, on two enciphered
// files in the program folder:
//   "gen.ini"       [krsy] krs0..krsN-1  the current cycle, in the order new sets get them
//                   [globalne] aktywnyIndexKRSListaWazona      position of the last one given
//   "gen_seed.ini"  [krsy] krs0..krsN-1  the order in which the organisations open cycles
//                   [globalne] aktywnyIndexSeedKRSListaWazona  position of the current cycle's opener
// Missing or unreadable files read as an empty list at position -1, which
// starts a new cycle; write errors are swallowed (the rotation is a courtesy,
// never a reason to stop a new set). Randomness comes from the program's
// random source.

#include "data/opcje_programu.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace davevo {

// --- look-ups ------------------------------------------------------------------
// A look-up text is items separated by ";", each a KRS and a value separated
// by "#"; items of any other shape are skipped, KRS numbers are compared
// trimmed and the value is returned as it stands.

// The value of the first item of `tekst` whose KRS equals krs; empty when none.
QString WartoscDlaKRS(const QString& tekst, const QString& krs);
// The values of every such item, in item order.
QStringList WartosciDlaKRS(const QString& tekst, const QString& krs);

// "oppListKRSCele": the (first) goal of the organisation.
QString opcje_zwrocCelDlaListaKRS(const OpcjeProgramu& o, const QString& krs);
QString opcje_dajPierwszyCelKRSListaElastyczneCele(const OpcjeProgramu& o, const QString& krs);
// Clears listaCelow and adds every goal of the organisation, in item order.
void opcje_zwrocListeCelowDlaKRSElastyczneCele(const OpcjeProgramu& o, const QString& krs, QStringList& listaCelow);
// "oppKRSNazwy", "oppListKRSElastyczneCeleRodzaje", "oppMoroweStanyCelow".
QString opcje_zwrocNazwaDlaKRS(const OpcjeProgramu& o, const QString& krs);
QString opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(const OpcjeProgramu& o, const QString& krs);
QString opcje_zwrocStanCeluDlaListaKRS(const OpcjeProgramu& o, const QString& krs);
// Whether the trimmed krs is one of the ","-separated numbers of "oppMoroweZgody".
bool opcje_zwrocZgodeDlaListaKRS(const OpcjeProgramu& o, const QString& krs);

// --- rotation ------------------------------------------------------------------

// The files in the program folder.
QString PlikRotacjiKRS();      // "gen.ini"
QString PlikSeedaRotacjiKRS(); // "gen_seed.ini"

// Readers: the list of section "krsy" in file order and the position
// (-1 when absent) into opcje_kolejnosc(Seed)ListaKRSWazona and
// opcje_aktywnyIndex(Seed)KRSListaWazona.
void opcje_wczytajListaKRSWazona(OpcjeProgramu& o);
void opcje_wczytajSeedListaKRSWazona(OpcjeProgramu& o);
// The cycle's position again, 1 when absent (a saved set opened).
void wczytajAktywnyIndexKRSListaWazona(OpcjeProgramu& o);
// Writers of the two positions (the values in the options object).
void zapiszAktywnyIndexKRSListaWazona(const OpcjeProgramu& o);
void zapiszAktywnyIndexSeedKRSListaWazona(const OpcjeProgramu& o);
// Generators: a random order of the configured list written as krs0..krsN-1
// (keys of a longer earlier list removed; the position is not written). The
// cycle's order begins with `pierwszy` when the list holds it.
void opcje_generujSeedListaKRSWazona(const OpcjeProgramu& o);
void opcje_generujListaKRSWazona(const OpcjeProgramu& o, const QString& pierwszy);

// The step a new set takes (guided and active-forms methods, when the fixed
// rotation or the featured-organisation mode is on): the next KRS of the
// current cycle, a new cycle (opened by the seed's next KRS) when the last
// one is used up or no longer fits the list. In the featured-organisation
// mode the featured KRS (opcje_oppNrKRS) is skipped unless the list holds
// nothing else; the choice window's order, its counter and the phrase are
// set anew. With the fixed rotation the KRS becomes opcje_oppNrKRS.
// Returns the KRS at the new position.
QString opcje_updateListaKRSLosowaWstawianaNaStaleWazona(OpcjeProgramu& o);

// A saved set opened in the featured-organisation mode: the organisation at
// the stored cycle position comes first in the choice window (the options'
// featured KRS when there is no stored cycle or no entry there), the others
// in a new random order.
void OdtworzWyroznionyKRSPoOtwarciu(OpcjeProgramu& o);

// The choice window's random order: the indexes 0..M-1 of the configured
// list (M = opcje_oppListaKRSIlePierwszychNiepowtarzalnych, at most N) in a
// random order, without those whose KRS is pomijanyKRS, into
// opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru.
void opcje_oppMorowyKRSgenerujListeLosowegoRozkalduOknoWyboru(OpcjeProgramu& o, const QString& pomijanyKRS);

// The weighted draw: configured KRS i is drawn with a chance proportional to
// its weight (opcje_listaKRSWagi at i). Nothing when the weights do not fit:
// not one whole number >= 0 per organisation, or none positive.
std::optional<QString> LosujKRSWazony(const OpcjeProgramu& o);

} // namespace davevo
