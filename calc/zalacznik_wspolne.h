#pragma once

// What the attachments of the returns share: the tax year in their header,
// the identity of the person whose copy it is (from the wizard or from the
// master return's header), the first load without defaults, and the count
// and sums over the person's copies of one kind.

#include "calc/calc_baza.h"

namespace davevo {

// The four identity cells of an attachment's person.
struct KomorkiTozsamosci {
    QString identyfikator;
    QString nazwisko;
    QString imie;
    QString dataUrodzenia;
};

// How the identifier reaches the attachment's identifier cell.
enum class RegulaIdentyfikatora {
    TylkoNIP,           // only a 10-character tax number; a PESEL leaves the cell as it is
    ZawszeZEtykieta,    // always, the caption striking the kind that does not apply
    Zawsze,             // always, the caption as the layout has it
};

// Writes an identifier into the identifier cell by the rule.
void IdentyfikatorDoKomorki(TVXTReport* AReport, const QString& komorka, const QString& identyfikator,
                            RegulaIdentyfikatora regula);

// The year cell takes the wizard's tax year.
void RokZalacznika(TVXTReport* AReport, const QString& komorkaRoku);
// On a printout, the following year when the options ask for it.
void RokZalacznikaNaWydruku(TVXTReport* AReport, const QString& komorkaRoku);

// The copy's person from the wizard: the taxpayer's values on a taxpayer's
// copy, the spouse's otherwise (on a spouse's copy the spouse is the form's
// taxpayer).
void TozsamoscZKreatora(TVXTReport* AReport, const KomorkiTozsamosci& cele, RegulaIdentyfikatora regula);

// The copy's person from the master return's header: the PIT-36 (or
// PIT-36S) taxpayer or spouse by the copy's person, the PIT-36L taxpayer
// under any other master. The identifier only when it is a tax number.
void TozsamoscZMastera(TVXTReport* AReport, const KomorkiTozsamosci& cele);

// The first load of a form without defaults of its own: the report is
// marked as initialised and its entries stored.
void PierwszyRazBezDomyslnych(const TVXTCalcDataBaza& klasa, TVXTReport* AReport);

// The number of the master's attachments of this report's kind and person.
int LiczbaKopiiOsoby(const TVXTReport* AReport);
// The sum of a cell over the master's attachments of this report's kind and
// person, this copy included; this copy's own value without a master.
double SumaKopiiOsoby(const TVXTReport* AReport, const QString& komorka);
// The same over the person's attachments of another kind; 0 without a master.
double SumaZalacznikowOsoby(const TVXTReport* AReport, const QString& formularz, const QString& komorka);
// True on the person's last copy of this kind (or without a master).
bool CzyOstatniaKopia(const TVXTReport* AReport);

} // namespace davevo
