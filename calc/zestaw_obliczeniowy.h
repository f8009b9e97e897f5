#pragma once

// A declaration set without windows: the wizard data document, the report
// list and the reports of the active-forms method, filled from typed values
// and calculated through the report engine exactly as the forms on screen
// are. The headless tool and the scenario tests use it.
//
// Reports are named as printed ("PIT-37", "PIT/O"), with ":M" for the
// spouse's and ":N" for copy N of an attachment ("PIT/O:M:1").

#include "calc/calc_baza.h"
#include "calc/opcje_obliczen.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace davevo {

// A wrong argument, report, cell or value; the text says which.
class ZestawError : public std::runtime_error {
public:
    explicit ZestawError(const QString& message);
    QString message() const { return QString::fromStdString(what()); }
};

struct OpisZalacznika {
    TDeklaracja kind = dNieznana;
    TTypPodatnika person = tpPodatnik;
    int number = 0;
};

// What the command line of `calc` describes.
struct OpisZestawu {
    TDeklaracja form = dNieznana;
    bool spouse = false;
    std::vector<OpisZalacznika> attachments;
    QStringList inputFiles;
    QString setFile;  // --set: a saved wizard data file to open
    QString saveFile; // --save: where to write the wizard data file
};

// Parses "--form KIND [--spouse] [--attach KIND[:P|M[:N]]]... [--input FILE]
// [--set FILE] [--save FILE]"; ZestawError on anything else.
OpisZestawu ParsujOpisZestawu(const QStringList& arguments);

// The options of a set without the main window: the organisation's KRS
// number is typed like any entry (no configured organisation fixes it).
OpcjeOPP OpcjeBezOkien();

class ZestawObliczeniowy {
public:
    // A new set in the active-forms method for tax year RokPodatkowy; with a
    // saved wizard data file, that file opened (its first-time defaults count
    // as applied).
    explicit ZestawObliczeniowy(const QString& setFile = QString());
    ~ZestawObliczeniowy();

    TKreatorDane dane;
    TDeklaracjeLista lista{dane};

    // Settlement with the spouse (the wizard's "malzonek_wybr").
    void UstawMalzonka(bool malzonek);
    // Adds the main report and its attachments.
    void Zbuduj(const OpisZestawu& opis);

    // The report named as above; ZestawError when absent.
    TVXTReport* Raport(const QString& nazwa) const;
    QString NazwaRaportu(const TVXTReport* raport) const;
    // Every report of the set: each main report, then its attachments.
    std::vector<TVXTReport*> Raporty() const;

    // Writes one typed value into a cell as an edit on screen does (the
    // report recalculates with the cell). Amounts take "," or "." and no
    // grouping, dates yyyy-mm-dd, check boxes "1"/"0".
    void Ustaw(const QString& raport, const QString& komorka, const QString& wartosc);
    // Lines "REPORT<TAB>CELL<TAB>VALUE"; blank lines and lines from "#" are
    // skipped.
    void UstawZPliku(const QString& sciezka);
    void UstawZTekstu(const QString& tekst, const QString& zrodlo);

    // Every report's load and then every report's full calculation, in list
    // order (main report, then its attachments).
    void WczytajListe();
    void PrzeliczListe();
    // Stores every report's entries into the wizard data.
    void ZapiszListe();
    bool ZapiszDoPliku(const QString& sciezka);

    // Every cell of every report: "REPORT<TAB>CELL<TAB>VALUE", the value as
    // the cell shows it.
    QStringList Komorki() const;
    static QString TekstKomorki(const TVXTCustomCell* cell);
};

} // namespace davevo
