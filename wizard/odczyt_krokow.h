#pragma once

// Reading the answers of other steps and writing sums into the set's
// reports, as the cross-step sums do it: steps found by class over the
// whole list (a descendant matches), amounts and choices read from the
// controls named in wizard/kontrolki_sum.h. A control a step lacks reads as
// 0 (or off): a step not on the road adds nothing.

#include "data/deklaracja.h"
#include "wizard/kontrolki_sum.h"

#include <QString>

#include <functional>

namespace davevo {

class TVXTReport;
class TwzfmKreatorKrok;

// An amount: the Value of an amount combo (not its capped value) or of a
// calculator; 0 when the step has no such control.
double Kwota(const TwzfmKreatorKrok& krok, const char* nazwa);
inline double Kwota(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n) { return Kwota(krok, n.nazwa); }
// The twelve monthly amounts added.
double SumaMiesiecy(const TwzfmKreatorKrok& krok, const NazwyMiesiecy& n);
// A radio button or check box that is on.
bool Wlaczona(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n);
// A control not disabled itself (whatever its parents).
bool Dostepna(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n);
// A control (a panel) not hidden itself: shown whenever its step is.
bool Widoczna(const TwzfmKreatorKrok& krok, const NazwaKontrolki& n);

// Each step of the list of that frame name's class or a descendant, in list
// order; nothing when the class is not registered.
void ZaKrokami(const TwzfmKreatorKrok& krok, const char* ramka, const std::function<void(TwzfmKreatorKrok&)>& f);
// The step of that frame name and keys (TKreatorLista::IndexOf), nullptr when none.
TwzfmKreatorKrok* KrokONazwie(const TwzfmKreatorKrok& krok, const char* ramka, TTypPodatnika osoba,
                              TDeklaracja forma, int numer = 0);
// True when a step class is registered under the frame name.
bool KrokZbudowany(const char* ramka);

// The set's main report of that kind and person, nullptr when none.
TVXTReport* RaportOsoby(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba);
// The host of the payer-statement sums: the taxpayer's PIT-36, else PIT-37.
TVXTReport* RaportGospodarza(const TwzfmKreatorKrok& krok);
// An attachment of a report by kind, person and number, nullptr when none.
TVXTReport* Zalacznik(TVXTReport* raport, TDeklaracja forma, TTypPodatnika osoba, int numer);
// Writes an amount, or an indicator (a number cell takes 1 or 0), into a report's cell.
void ZapiszKwote(TVXTReport& raport, const QString& komorka, double kwota);
void ZapiszZnacznik(TVXTReport& raport, const QString& komorka, bool znacznik);

// The global "malzonek_wybr".
bool MalzonekWybrany(const TwzfmKreatorKrok& krok);

} // namespace davevo
