#pragma once

// The base of every form's calculation class: the user's entries of a
// report's editable cells kept in the set's wizard data document under the
// report's key, the switches that make a cell editable or fixed, the
// first-time key, and small readers every form class uses.

#include "data/kreator_dane.h"
#include "data/klasa_obliczen.h"
#include "forms/vxt_report.h"
#include "forms/vxt_typed_cells.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace davevo {

class TVXTCalcDataBaza : public TVXTCalcDataKlasa {
public:
    // Entries of the editable cells from / into the wizard data.
    void LoadData(TVXTReport* AReport) const override;
    void SaveData(TVXTReport* AReport) const override;

    // The cell becomes editable in the colour of editable cells; its value
    // stays.
    static void EnableEditCell(TVXTReport* AReport, const QString& cellName);
    // The cell becomes fixed and white; amounts, whole numbers, check boxes,
    // texts and dates are emptied (a plain float cell keeps its value).
    static void DisableEditCell(TVXTReport* AReport, const QString& cellName);

    // "<master key>_zal_" + ReportName_TypeTag_ReportNumber, every character
    // but ASCII letters and digits turned into "_".
    static QString KluczRaportu(const TVXTReport* AReport, bool ABezMastera);
    // Tag, TypeTag and ReportNumber in decimal, run together ("310").
    static QString KluczPierwszegoRazu(const TVXTReport* AReport);

public:
    // The open set's document (the report list set it); a report calculated
    // with no set open is a programming error.
    static TKreatorDane& Dane();
    static TKreatorDaneNode& Globalne() { return Dane().Globalne(); }
    static bool CzyMalzonek() { return Globalne().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")); }
    static TKreatorMetoda Metoda() { return Dane().Metoda(); }

    // True when the report's first-time defaults have not been applied yet.
    static bool CzyPierwszyRaz(const TVXTReport* AReport);
    // Records the report as initialised and stores its entries with this
    // class's own SaveData.
    void ZakonczPierwszyRaz(TVXTReport* AReport) const;

    // The identifier label: NIP struck out for an 11-character PESEL,
    // PESEL struck out otherwise.
    static QString EtykietaIdentyfikatora(const QString& identyfikator, const QString& pesel, const QString& nip);

    // True when the on-screen form shows a report named like this one.
    static bool CzyEdytowanyNaEkranie(const TVXTReport* AReport);
};

// Short readers of cells by name.
inline TVXTCustomCell* K(const TVXTReport* r, const QString& name) { return r->GetCell(name); }
inline double F(const TVXTReport* r, const QString& name) { return r->GetCell(name)->AsFloat(); }
inline void SetF(const TVXTReport* r, const QString& name, double v) { r->GetCell(name)->SetAsFloat(v); }
inline QString S(const TVXTReport* r, const QString& name) { return r->GetCell(name)->AsString(); }
inline void SetS(const TVXTReport* r, const QString& name, const QString& v) { r->GetCell(name)->SetAsString(v); }
inline bool B(const TVXTReport* r, const QString& name) { return r->GetCell(name)->AsBoolean(); }
inline void SetB(const TVXTReport* r, const QString& name, bool v) { r->GetCell(name)->SetAsBoolean(v); }
inline void SetI(const TVXTReport* r, const QString& name, int v) { r->GetCell(name)->SetAsInteger(v); }
inline double Max0(double x) { return x >= 0 ? x : 0; }
// An income and its loss as a pair from revenue and costs: one of them is 0.
inline void DochodIStrata(const TVXTReport* r, const QString& dochod, const QString& strata, double przychod, double koszt)
{
    SetF(r, dochod, Max0(przychod - koszt));
    SetF(r, strata, Max0(koszt - przychod));
}
// The sum of the named cells' shown values.
double Suma(const TVXTReport* r, std::initializer_list<QString> names);
double Suma(const TVXTReport* r, const QStringList& names);

// The value of a wizard global read as a text, an integer, a date or a flag.
QString GlobalnyTekst(const QString& name);

} // namespace davevo
