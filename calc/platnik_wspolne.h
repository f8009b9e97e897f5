#pragma once

// What the payer's forms share: the purpose of the filing from the payer's
// wizard data, and the payer's kind, names and birth date in the header, the
// cells of the kind that does not apply emptied (and hidden where the form
// shows only one kind).

#include "calc/calc_baza.h"

namespace davevo {

// The payer's header cells of one form.
struct KomorkiPlatnika {
    QString rodzaj1;  // not a natural person
    QString rodzaj2;  // a natural person
    QString nazwa;    // full name (not a natural person)
    QString nazwisko; // surname, first name and birth date (a natural person)
    QString imie;
    QString dataUrodzenia;
};

// The first box for a filing, the second for a correction ("korekta").
void CelZlozeniaPlatnika(TVXTReport* AReport, const QString& cel1, const QString& cel2);
// True when the payer files a correction.
bool CzyKorektaPlatnika();

// The payer's kind, full name or personal names and birth date from the
// wizard's "prac_" values; with `widocznosc` the cells of the other kind
// are hidden as well.
void PlatnikDoNaglowka(TVXTReport* AReport, const KomorkiPlatnika& k, bool widocznosc);

// The identifier caption ending as given: NIP struck out for an
// 11-character PESEL, PESEL struck out otherwise.
QString EtykietaNIPPESEL(const QString& identyfikator, const QString& koncowka);

} // namespace davevo
