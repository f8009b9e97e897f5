#pragma once

// The steps of the PIT-36 calculation, section by section of the form, and
// the small readers they share. The class (pit36_calc.h) runs them in order;
// a later step reads back what an earlier one wrote, as the cell rounded it.

#include "calc/calc_baza.h"

#include <QString>
#include <QStringList>

namespace davevo::pit36 {

// "kom_pit36_" + item.
QString p36(const char* item);
QString p36(const QString& item);
// An entry cell of the taxpayer or, with `malz`, of the spouse ("_malz").
QString wpis(const char* item, bool malz);
QString wpis(const QString& item, bool malz);
// The attachment person of a column: 1 the taxpayer, 2 the spouse.
inline int osoba(bool malz) { return malz ? 2 : 1; }

// Sum of a cell over the attachments of a form and person (0: every person).
double SumaZal(const TVXTReport* r, const char* forma, const QString& komorka, int typ);
int SumaZalInt(const TVXTReport* r, const char* forma, const QString& komorka, int typ);
int IleZal(const TVXTReport* r, const char* forma, int typ);

// One call of the shared limit over a group: the edited cell when it is a
// member, otherwise the group's default member, with its typed value.
void Rozdziel(TVXTReport* r, TVXTCustomCell* ACell, double limit, const QStringList& grupa, const QString& domyslna);

// Section E: the income table by source, the minor children's income, the
// income after contributions and past losses, and the exempt revenue of the
// four 0% reliefs.
void DochodyZeZrodel(TVXTReport* r, TVXTCustomCell* ACell);
// Sections G and H: deductions from income and their caps, losses after
// reductions, bad debts, the income to be taxed of both together.
void OdliczeniaIPodstawa(TVXTReport* r, TVXTCustomCell* ACell);
// Sections I to N: the tax alone or jointly, deductions from tax, tax due,
// advances, the child-relief refund, the amount to pay or overpaid, the
// 1.5% amount and the attachment counts.
void PodatekIRozliczenie(TVXTReport* r);
// The estate variant PIT-36S: one business column, taxed alone.
void ObliczPIT36S(TVXTReport* r, TVXTCustomCell* ACell);

// Shared by both variants.
void SumyMiesieczne(TVXTReport* r, bool zMalzonkiem);
void KwotaOPP(TVXTReport* r);

} // namespace davevo::pit36
