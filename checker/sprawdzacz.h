#pragma once

// The declaration checker: reads the cells of a set's form reports and their
// attachments and writes errors and notices into the on-screen form's message
// list, each titled with its form and position and marking the cell it is
// about. The main window runs it (check command, and before printing, PDF
// export and e-declaration creation); the bulk import runs the check of one
// declaration without a form and takes the errors as text.
//
// The checker keeps no state between runs. What it needs of the windows
// around it comes through CheckerForm (the on-screen form) and
// CheckerContext (the wizard window's set and the main window's flags).

#include "checker/komunikaty_sprawdzacza.h"
#include "data/deklaracja.h"
#include "forms/vxt_common.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace davevo {

class TDeklaracjeLista;
class TKreatorDane;
class TVXTCustomCell;
class TVXTReport;

// The open set as the checker reads it, and the main window's two result
// flags it sets.
struct CheckerContext {
    TKreatorMetoda metoda = kmNieznana;  // the wizard window's Metoda
    TKreatorDane* dane = nullptr;        // the set's wizard data; none: every global value reads False
    std::vector<TVXTReport*> deklaracje; // the set's main reports in list order
    // TfrmGlowna.global_sprawdzaczCzyBledy and global_sprawdzaczCzyInformacyjne;
    // the checker only ever sets them to true (none: not kept).
    bool* czyBledy = nullptr;
    bool* czyInformacyjne = nullptr;
};

// The context of an open set: its wizard data and main reports from the
// report list, the method, and the main window's flags (none: not kept).
CheckerContext KontekstZestawu(const TDeklaracjeLista& lista, TKreatorMetoda metoda, bool* czyBledy = nullptr,
                               bool* czyInformacyjne = nullptr);

// Checks the whole set as the check command does, without a window, and
// writes every message, the summary line last, as "KIND<TAB>TITLE<TAB>TEXT"
// (a line break inside a text written "\n"); true when errors were found.
bool WypiszSprawdzenieZestawu(const TDeklaracjeLista& lista, TKreatorMetoda metoda, QTextStream& out);

// Checks the whole set (czyZestaw) or the declaration the form shows (its
// master when an attachment is shown), then adds the summary line and sets
// the flags. The form must show a report for the current-declaration scope.
void SprawdzZestawDeklaracji(CheckerForm* podglad, bool czyZestaw, const CheckerContext& kontekst);

// The income of the whole set: the income after deductions of every main
// report and attachment (only main forms have one), in list order. The bulk
// import passes this to SprawdzDeklaracjeZZalacznikami.
double DochodZestawu(const std::vector<TVXTReport*>& deklaracje);

// Examines one main report and its attachments. podglad and bledy may be
// null. With a form the result is the number of errors and warnings the form
// holds after the check (earlier messages included: callers test it against
// 0). Without a form the result is the number of errors this check found,
// the same errors that reach `bledy` as "title: text" lines.
int SprawdzDeklaracjeZZalacznikami(const CheckerContext& kontekst, TVXTReport* raport, CheckerForm* podglad,
                                   QStringList* bledy, double dochod);

// Shows the notice window with a copy of the form's messages; true when the
// user chose to continue ("Kontynuuj").
bool PokazInformacjeSprawdzacza(const CheckerForm& podglad);

// The cell state a message kind gives the cell it names.
TVXTCellState StanKomorkiKomunikatu(TVevavuListMessageKind kind);

// The title of a message on a report: the printed form name of its kind,
// then the position text with "%s" made " (M)" on the spouse's report and
// empty otherwise; a position text without "%s" follows after one blank.
QString TytulKomunikatuSprawdzacza(const TVXTReport& raport, const QString& pozycja);

} // namespace davevo
