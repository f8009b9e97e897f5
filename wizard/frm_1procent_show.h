#pragma once

// The main window's 1.5% window (Tfrm1procentShow): the organisation's KRS,
// the specific goal and the consent, chosen once for the whole guided set
// while its 1.5% steps are hidden. The main window's 1.5% command shows it;
// what OK does with the answers is that command's (ZapiszWybor1Procent).

#include "data/opcje_programu.h"
#include "data/run_state.h"
#include "data/wz_forma.h"
#include "wizard/okno_1procent.h"

class QCheckBox;
class QLabel;

namespace davevo {

class OknoKreatora;
class TSCMaskEdit;
class TVevavuComboString;

class Tfrm1procentShow : public TwzShow {
    Q_OBJECT
public:
    // `kreator`: the open set whose stored choice is shown (none: the options'
    // proposal).
    Tfrm1procentShow(OpcjeProgramu& opcje, const RunState& stan, OknoKreatora* kreator, QWidget* owner = nullptr);

    QWidget* panKrsCel;
    TVevavuComboString* frm1procentShow_organizacja;
    QLabel* labCelFraza;
    TSCMaskEdit* frm1procentShow_cel;
    QWidget* panNazwa;
    QLabel* lblfrm1procentShow_nazwa_organizacji;
    QWidget* panZgoda;
    QCheckBox* frm1procentShow_zgoda;
    QLabel* lTutajVerdalia;
    QWidget* panOpis;
    QLabel* imgLogo;
    QLabel* lblOpis;
    QLabel* lblWiecej;
    QWidget* panSfinansowano;
    TVevavuButton* btnZatwierdz;
    TVevavuButton* btnAnuluj;

    QString dotychczasowyKRS;

    // The fields as OK leaves them.
    Wybor1Procent Wybor() const;

    void OrganizacjaWejscie();
    // Leaving the KRS field (OK runs it before the window closes).
    void OrganizacjaWyjscie();

    void UstawTekstZgody();
    void UstawOpisIWysokosc();
    void UstawFrazeCelu();
    void UstawCel();
    void UstawNazweOrganizacji();

private:
    OpcjeProgramu& FOpcje;
};

// The window over the main window's options and run state, modal.
std::optional<Wybor1Procent> PokazTfrm1procentShow(QWidget* owner, OknoKreatora& kreator);

} // namespace davevo
