#pragma once

// The register of persons: taxpayers, spouses and employees are rows of one
// table (PODATNIK, each with its address row in ADRES). The list adds,
// edits, copies and deletes persons through the person editor, shows a
// person's tax micro-account, imports persons from older data, and is the
// picker from which the wizard takes the taxpayer, the spouse or an
// employee: shown modally, a confirmed choice is the current row of
// tblPodatnicy.

#include "data/frm_podatnicy_edytor.h"
#include "data/wz_browser.h"

namespace davevo {

class TfrmPodatnicyBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmPodatnicyBrow(QWidget* owner = nullptr);

    // Modes, set by the caller after creation and before showing.
    bool fCzyMalzonekBrowse = false;
    bool fCzyPracownikBrow = false;
    bool fCzyNierezydentIFTBrow = false;

    QAction* actKopiuj = nullptr;
    QAction* actPokazIRB = nullptr;
    QLabel* labKopijDane = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* labImportuj = nullptr;

    bool CzyMoznaUsunac() override;
    void Dodaj() override;
    void Edytuj() override;
    void UsunRekord() override;
    void Filtruj(const QString& ATresc) override;
    void UstawBrowser() override;
    void UstawOpisFiltra() override;
    void DataSetOpen() override;

    void actKopiujExecute();
    void actPokazIRBExecute();
    void btnImportujClick();
    // Last year's data offered when the register is empty.
    void ZaproponujDaneZeszlyRok();
    void ImportujOsoby(const QString& APlik, bool ACzyPlikUsers);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The editor of a person in the browser's modes.
    std::unique_ptr<TfrmPodatnicyEdytor> NowyEdytor(bool malzonek);
    // Fills the editor's resident controls from the current row.
    void WypelnijRezydenta(TfrmPodatnicyEdytor& e);
    // Fills the address controls from the current person's address row.
    void WypelnijAdres(TfrmPodatnicyEdytor& e);
    // A new address row and a new person row from the editor, in one
    // transaction.
    void ZapiszNowa(TfrmPodatnicyEdytor& e);
    void AktualizujKopiuj();
};

} // namespace davevo
