#pragma once

// The window of look templates (TfrmKreatorGrafika): made once when the
// program starts and never shown. Its template controls lend their colours,
// styles, fonts and pictures to the controls of every wizard step
// (KopiujWyglad) and to the main window's Next button; while it exists it is
// the wizard's set of templates (wizard/wzory_wygladu.h).

#include <QImage>
#include <QMap>
#include <QWidget>

namespace davevo {

class TSCCheckbox;
class TSCCombobox;
class TSCIntSpinEdit;
class TSCMaskEdit;
class TSCPopupCalculator;
class TSCRadioButton;
class TVevavuComboFloat;
class TVevavuComboString;
class TVevavuSCPanel;

class TfrmKreatorGrafika final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKreatorGrafika(QWidget* owner = nullptr);
    ~TfrmKreatorGrafika() override;

    TSCCheckbox* cheb_wzorPoleCzekowe;
    TSCRadioButton* rb_wzorPoleRadiowe_0;
    TSCMaskEdit* ed_wzorPoleTekstowe_0;
    TSCPopupCalculator* pcalc_wzorPoleKwotowe_0;
    TSCIntSpinEdit* ise_wzorPoleLiczbowe_0;
    TSCCombobox* comb_wzorPoleWyboru;
    TVevavuComboFloat* pcalc_wzorPoleKwotowe12wartosci_0;
    TVevavuComboString* comb_wzorListaOpp;
    TVevavuSCPanel* btnWzorDalej;
    TVevavuSCPanel* btnWzorZloz;

    // The colour of a disabled edit, calculator, spin edit and combo box.
    static const QColor KolorNieaktywny;

    // Copies the looks of the control's template onto a control of a step;
    // a control of another class keeps its own.
    void KopiujWyglad(QWidget* kontrolka) const;
    // The picture of a template: a picture ("imgLinkEnabled" ...) or a
    // picture button ("btnWzorDalej": index 0 the normal, 1 the pressed one);
    // null when there is none of that name.
    QImage Obrazek(const QString& nazwa, int indeks) const;

private:
    QMap<QString, QImage> FObrazki;
};

// The program's templates window (nullptr before start or after the end):
// the main window makes it when made and frees it when it goes.
extern TfrmKreatorGrafika* frmKreatorGrafika;
void UtworzKreatorGrafika();
void ZwolnijKreatorGrafika();

} // namespace davevo
