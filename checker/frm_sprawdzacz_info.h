#pragma once

// The notice window shown before printing, PDF export and e-declaration
// creation when the check found notices: a copy of the check's messages with
// a word on what green and red entries mean, and the choice to go on or to
// go back and look.

#include "data/wz_forma.h"

#include <QLabel>

#include <functional>

namespace davevo {

class TVevavuMessagesList;

class TfrmSprawdzaczInfo : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmSprawdzaczInfo(QWidget* owner = nullptr);

    QWidget* Label6 = nullptr;  // the explanation with its two coloured words
    QLabel* Label1 = nullptr;   // "ZIELONE"
    QLabel* Label2 = nullptr;   // "CZERWONE", hidden
    TVevavuMessagesList* mlInformacje = nullptr;
    TVevavuButton* bWyslijBezPodpisu = nullptr; // "Kontynuuj"
    TVevavuButton* bZamknijUruchom = nullptr;   // "Wróć, aby skontrolować"

    // Hides the main window's help window while this one is shown; the main
    // window sets it.
    static std::function<void()> UkryjPomoc;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace davevo
