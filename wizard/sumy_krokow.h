#pragma once

// Sums of the answers of many steps into form cells. A step's own transfer
// writes what that one step knows; these write the cells that need the
// answers of every step of a kind at once. Each recomputes its whole result
// from the live steps of the list and overwrites its cells (0 when no step
// contributes), so it may run after any step's transfer, any number of times
// and in any order. A missing report or attachment skips its cells; a step
// that lacks a control read here adds nothing for it.
//
// Steps call them at the end of their own PrzepiszDoAktywnych:
//
//   void PrzepiszDoAktywnych() override {
//       TwzfmKreatorKrok::PrzepiszDoAktywnych();
//       PrzepiszPrzychodyPit28Art17(*this);      // business and partnership cards,
//       PrzepiszPrzychodyPit28Zawieszenie(*this); // before their own PIT/B cells
//       ... the card's own cells ...
//       PrzepiszZaliczkiDzialalnosci(*this);     // then at the end
//       PrzepiszZaliczkiMiesieczneDzialalnosci(*this);
//       PrzepiszPitBZawieszenieZbycie(*this);
//   }
//
// Who calls which:
//   business card, partnership card   PrzepiszPrzychodyPit28Art17, PrzepiszPrzychodyPit28Zawieszenie (first),
//                                     PrzepiszZaliczkiDzialalnosci, PrzepiszZaliczkiMiesieczneDzialalnosci,
//                                     PrzepiszPitBZawieszenieZbycie (last)
//   department cards                  PrzepiszZaliczkiRolne
//   income amounts step               PrzepiszPrzychodPit39, PrzepiszZaliczkiRolne,
//                                     PrzepiszZaliczkiMiesieczneDzialalnosci
//   fixed-asset card                  PrzepiszPodatekMiesiecznySrodkowTrwalych
//   relief controller, deductions     PrzepiszZwrotSwiadczen
//   pension statement card            PrzepiszDoliczenieDoPodatku, PrzepiszEmerytury
//   additions-to-tax step             PrzepiszDoliczenieDoPodatku
//   PIT-11 card                       PrzepiszEmerytury, PrzepiszRentyZagraniczne
//   PIT-8C card                       PrzepiszPit38Pit8C, PrzepiszPit38Inne
//   PIT-8C part E card                PrzepiszPit38Inne, PrzepiszPit38SprzedazSpolek
//   foreign income card               PrzepiszPit38Inne, PrzepiszRentyZagraniczne, PrzepiszPrzychodPit39
//
// The controls read are named in wizard/kontrolki_sum.h; a step that owns
// them takes their names from there.

#include "wizard/krok_kreatora.h"

namespace davevo {

// ---------------------------------------------------------------- business, farm and fixed assets

// PIT-28 of the step's person: revenue in suspension and from sale of
// business assets, over the business and partnership cards.
void PrzepiszPrzychodyPit28Zawieszenie(const TwzfmKreatorKrok& AKrok);
// PIT-28 of the step's person: the partnership cards' art. 17 revenue per
// rate (the 2% total always 0).
void PrzepiszPrzychodyPit28Art17(const TwzfmKreatorKrok& AKrok);
// The person's first PIT/B on PIT-36 and on PIT-36L: suspension, sale of
// assets and undeducted contributions.
void PrzepiszPitBZawieszenieZbycie(const TwzfmKreatorKrok& AKrok);
// Annual advances due on business income of both persons, PIT-36 and PIT-36L.
void PrzepiszZaliczkiDzialalnosci(const TwzfmKreatorKrok& AKrok);
// Monthly advances due and paid of both persons, PIT-36 and PIT-36L.
void PrzepiszZaliczkiMiesieczneDzialalnosci(const TwzfmKreatorKrok& AKrok);
// Annual advances due of special agricultural departments.
void PrzepiszZaliczkiRolne(const TwzfmKreatorKrok& AKrok);
// Monthly tax of fixed assets of both persons, PIT-36 and PIT-36L.
void PrzepiszPodatekMiesiecznySrodkowTrwalych(const TwzfmKreatorKrok& AKrok);

// ---------------------------------------------------------------- payer statements, investments, reliefs

// The host return of these sums: the taxpayer's PIT-36, else PIT-37.

// Benefits returned, into the host's first PIT/O.
void PrzepiszZwrotSwiadczen(const TwzfmKreatorKrok& AKrok);
// Additions to tax on the host (both persons' pension cards).
void PrzepiszDoliczenieDoPodatku(const TwzfmKreatorKrok& AKrok);
// Pensions and their advances on the host.
void PrzepiszEmerytury(const TwzfmKreatorKrok& AKrok);
// PIT-38 of each person: PIT-8C income and costs.
void PrzepiszPit38Pit8C(const TwzfmKreatorKrok& AKrok);
// PIT-38 of each person: other income and costs.
void PrzepiszPit38Inne(const TwzfmKreatorKrok& AKrok);
// PIT-38 of each person: exempt sale of company shares.
void PrzepiszPit38SprzedazSpolek(const TwzfmKreatorKrok& AKrok);
// Pensions from abroad on the taxpayer's PIT-36.
void PrzepiszRentyZagraniczne(const TwzfmKreatorKrok& AKrok);
// PIT-39 income of each person.
void PrzepiszPrzychodPit39(const TwzfmKreatorKrok& AKrok);

// ---------------------------------------------------------------- removal of a card

// Before a card is removed: when it is of one of the card classes of
// KlasyKartZerowanych, every card of its class in the list (any person, form
// or number, the card itself included) clears what it wrote (ZerujDane);
// steps of other classes are untouched. The step list calls it.
void ZerujKartyZalezne(const TwzfmKreatorKrok& AKarta);

} // namespace davevo
