#pragma once

// The register of employers and other payers (PRACODAWCA, each with an
// address row in ADRES) for whom the payer forms are prepared. The list adds,
// edits and deletes payers through the editor, imports the payers of another
// year's data file, and is the picker of the wizard's payer: shown modally,
// a confirmed choice is the current row of tblPracodawcy.

#include "data/pola_edytora.h"
#include "data/wz_browser.h"

#include <QRadioButton>

namespace davevo {

class TfrmPracodawcyEdytor : public TwzEdytor {
    Q_OBJECT
public:
    explicit TfrmPracodawcyEdytor(QWidget* owner = nullptr);

    // Modes, copied from the list before showing: the tax office is shown
    // and stored; the address is shown, required and stored.
    bool fCzyWybieramyUSEdit = false;
    bool fCzyPlatnikIFTEdit = false;

    QWidget* panDaneOsobowe = nullptr;
    QLineEdit* edtPeselNip = nullptr;
    QRadioButton* rbOsobaFiz = nullptr;
    QRadioButton* rbOsobaNieFiz = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* edtImie = nullptr;
    QLineEdit* edtNazwisko = nullptr;
    QComboBox* edDataUr_d = nullptr;
    QComboBox* edDataUr_m = nullptr;
    QComboBox* edDataUr_r = nullptr;
    QLineEdit* edtNazwa = nullptr;
    TVevavuButton* btnPobierzGus = nullptr;
    QWidget* panDaneUrzad = nullptr;
    TVevavuComboString* edtUrzadSkarbowy = nullptr;
    QWidget* panDaneAdres = nullptr;
    TVevavuComboString* edtKraj = nullptr;
    QLineEdit* edtKodPocztowy = nullptr;
    QLineEdit* edtMiejscowosc = nullptr;
    QLineEdit* edtUlica = nullptr;
    QLineEdit* edtNrDomu = nullptr;
    QLineEdit* edtNrLokalu = nullptr;
    QComboBox* edtWojewodztwo = nullptr;
    QLineEdit* edtPowiat = nullptr;
    QLineEdit* edtGmina = nullptr;

    bool CzyMoznaZatwierdzic() override { return true; }
    bool SprawdzDane() override;
    PolaAdresu Adres() const;

    // A natural person has names and a date of birth, any other payer a
    // company name.
    void UstawRodzajPlatnika();
    // Outside Poland there is no province, county or commune, and the postal
    // code may be longer.
    void UstawKraj();
    void btnPobierzGusClick();
    // Sample data for trying the editor out (a double click on the picture).
    void Image1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TfrmPracodawcyBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmPracodawcyBrow(QWidget* owner = nullptr);

    // Modes, set by the caller before showing.
    bool fCzyWybieramyUSBrow = false;
    bool fCzyPlatnikIFTBrow = false;

    QLabel* labImportuj = nullptr;

    void UstawBrowser() override;
    void DataSetOpen() override;
    void Dodaj() override;
    void Edytuj() override;
    bool CzyMoznaUsunac() override;
    void UsunRekord() override;

    void labImportujClick();
    void ImportujPracodawcow(const QString& APlik);
    // Last year's data offered when the register is empty.
    void ZaproponujDaneZeszlyRok();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TfrmPracodawcyEdytor> NowyEdytor();
};

} // namespace davevo
