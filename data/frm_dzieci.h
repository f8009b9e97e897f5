#pragma once

// The register of children (table DZIECKO), each tagged with the PESEL or
// NIP of the taxpayer and of the spouse it was entered for. The list filters,
// adds, edits and deletes children and is the picker of the wizard's
// children step: shown modally, the chosen child is the current row of
// tblDzieci.

#include "data/pola_edytora.h"
#include "data/wz_browser.h"

#include <QCheckBox>

namespace davevo {

class TfrmDzieciEdytor : public TwzEdytor {
    Q_OBJECT
public:
    explicit TfrmDzieciEdytor(QWidget* owner = nullptr);

    QLineEdit* edtImie = nullptr;
    QLineEdit* edtNazwisko = nullptr;
    QLineEdit* edtPesel = nullptr;
    QComboBox* edDataUr_d = nullptr;
    QComboBox* edDataUr_m = nullptr;
    QComboBox* edDataUr_r = nullptr;

    bool CzyMoznaZatwierdzic() override { return true; }
    bool SprawdzDane() override;
    // A valid PESEL gives the date of birth.
    void edtPeselExit();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TfrmDzieciBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmDzieciBrow(QWidget* owner = nullptr);

    // The persons the children are entered for, set by the caller.
    QString IdPodatnika;
    QString IdMalzonka;

    QCheckBox* cbPodatnik = nullptr;
    QCheckBox* cbMalzonek = nullptr;

    void UstawBrowser() override;
    void UstawOpisFiltra() override;
    // The typed text followed directly by the ticked person's id.
    void Filtruj(const QString& ATresc) override;
    void Dodaj() override;
    void Edytuj() override;
    void UsunRekord() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace davevo
