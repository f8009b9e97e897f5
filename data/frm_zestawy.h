#pragma once

// The windows of the saved declaration sets: TfrmZestawyBrow lists the
// saved sets (newest first), shows a set's description and deletes sets; it
// is the picker of the main window's open command, which reads the row it
// leaves current. TfrmZestawyEdytor asks for a set's name and description
// when the set is saved, and asks before a name already in use is replaced.

#include "data/wz_browser.h"

#include <QPlainTextEdit>

namespace davevo {

class TfrmZestawyBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmZestawyBrow(QWidget* owner = nullptr);

    QLabel* lblOpis = nullptr;
    QPlainTextEdit* memOpis = nullptr;

    void UstawBrowser() override;
    // Shows the details of the current row when it has a description.
    void PokazSzczegoly();
};

class TfrmZestawyEdytor : public TwzEdytor {
    Q_OBJECT
public:
    explicit TfrmZestawyEdytor(QWidget* owner = nullptr);

    QLabel* lblNazwa = nullptr;
    QLineEdit* edtNazwa = nullptr;
    QLabel* lblOpis = nullptr;
    QPlainTextEdit* edtOpis = nullptr;

    bool CzyMoznaZatwierdzic() override;
    // A name used by another saved set (any letter case) is accepted only
    // when the user agrees to replace that set.
    bool SprawdzDane() override;
};

// Names a set being saved: the set editor prefilled with the name and
// description, shown modally; false unless closed with OK, else both hold
// what was entered. Installed at start as the saving's set editor.
bool EdytujZestaw(QString& nazwa, QString& opis);

// Picks the set to open: the sets' list shown modally; true when a set was
// confirmed, which stays the current row of the declaration table for the
// loading to read. Installed at start as the open command's browser.
bool WybierzZestaw();

} // namespace davevo
