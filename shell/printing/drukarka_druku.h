#pragma once

// The printer of the print dialogs: the system print dialog and the print
// jobs. The program uses the system printers through Qt; tests put a
// recording printer in its place (UstawDrukarkeDruku), so no test needs a
// printer or blocks on the print dialog.

#include "platform/report/report.h"

#include <QList>
#include <QString>

#include <memory>

class QWidget;

namespace davevo {

// What the system print dialog is asked and what it answers.
struct OpcjeDialoguDruku {
    bool zakresStron = false; // the page-range option is offered
    int minStrona = 1;
    int maxStrona = 1;
    // The answer: the chosen range (the whole range unless the user chose
    // otherwise), copies and collation.
    int odStrony = 1;
    int doStrony = 1;
    int kopie = 1;
    bool sortuj = true;
};

// The dialog's options for a document of `liczbaStron` pages, the whole
// range preset, collated.
OpcjeDialoguDruku OpcjeDlaStron(int liczbaStron, bool zakresStron);

// One job sent to the printer: prepared pages by their 1-based numbers, in
// the order given.
struct ZadanieDruku {
    QString nazwa;
    QList<int> strony;
    int kopie = 1;
    bool sortuj = true;
    bool dwustronnieWDrukarce = false; // the printer turns the sheets itself (long edge)
};

class DrukarkaDruku {
public:
    virtual ~DrukarkaDruku() = default;
    // Shows the system print dialog; false when the user cancels.
    virtual bool PokazDialogDruku(OpcjeDialoguDruku& opcje, QWidget* rodzic) = 0;
    // Prints the job; throws report::ReportError when the printer fails.
    virtual void Drukuj(const report::PreparedReport& strony, const ZadanieDruku& zadanie) = 0;
};

DrukarkaDruku& DrukarkaSystemowa();
// Replaces the printer (null restores the system one); returns the previous.
std::unique_ptr<DrukarkaDruku> UstawDrukarkeDruku(std::unique_ptr<DrukarkaDruku> drukarka);

// Draws the listed pages into a page sink (printer, PDF file or a test's
// recorder) and ends the document; false when the device reports a failure.
bool DrukujStrony(const report::PreparedReport& strony, const QList<int>& numery, report::PageSink& ujscie);

} // namespace davevo
