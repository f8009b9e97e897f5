#pragma once

// The 1.5% step: the organisation (its KRS number), the specific goal and
// the consent for one return of one person, the amount shown, and the
// transfer into the return's 1.5% cells. One step per return with a 1.5%
// section (PIT-36 and PIT-37 once, PIT-36L, PIT-28, PIT-38 and PIT-39 per
// person). What it proposes and allows follows the main window's 1.5%
// options, read when used. With the hidden-step option the step is never
// shown: the set's choice lives in three global values (written by the first
// 1.5% step or by the main window's 1.5% window) and every step takes it.

#include "wizard/krok_kreatora.h"

#include <QPointer>

class QComboBox;
class QLabel;

namespace davevo {

class TSCCombobox;
class TSCCheckbox;
class TVevavuComboString;

class TfmKreatorKrok_1ProcPodatku final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_1ProcPodatku(const KontekstKroku& k);

    QString GetNazwa() override;
    void InitControls() override;
    void InitValues() override;
    void TworzKontrolki() override;
    void PrzepiszDoAktywnych() override;
    void wstawKRSHelpowy(const QString& krs) override;

    // What the user does on the step (the controls' handlers call them).
    void KRSWejscie();
    void KRSWyjscie();              // leaving the KRS field: the checking mode of the options
    void KRSZListy();               // a number taken from the organisation browser
    void WybierzInnaOrganizacje();  // the choice window
    bool KlawiszCelu(QChar znak);   // false: the key is dropped

    // The routines every change of organisation runs.
    void ObliczKwoteINazwe();
    void UstawCelDlaKRS(bool czyCzyscic);
    void UstawFrazeCelu();
    void UstawPrzyciskWiecej();
    void UstawWidocznoscOpisu();
    void UstawTekstZgody();
    void UstawZgodeDlaKRS();
    void PokazOpisOrganizacji();

    // The amount shown (the amount label's number).
    double Kwota() const;
    QString KRS() const;
    QString Cel() const;

    TVevavuComboString* PoleKRS() const;
    TSCCombobox* PoleCelu() const;
    TSCCheckbox* PoleZgody() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The refresh after a change of organisation, with or without the
    // organisation's description.
    void Odswiez(bool opis);
    void UstawKRS(const QString& krs);
    void UstawCel(const QString& cel);
    void UstawKwote(double kwota);
    TDeklaracja Forma() const { return Deklaracja(); }
    TTypPodatnika Osoba() const;

    QString dotychczasowyKRS;
    bool FPrzegladarka = false;
    QPointer<TSCCombobox> FCel; // the goal field, whose keys are filtered
};

} // namespace davevo
