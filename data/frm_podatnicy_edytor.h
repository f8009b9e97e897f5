#pragma once

// The editor of one person of the register: a taxpayer, a spouse or an
// employee (resident or not). Its caller fills the controls by name, shows it
// modally and reads them back after OK; the editor writes nothing itself.
// Panels show by mode and stack without gaps; the checks keep it open with a
// message until they pass.

#include "data/pola_edytora.h"
#include "data/wz_browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace davevo {

class TfrmPodatnicyEdytor : public TwzEdytor {
    Q_OBJECT
public:
    explicit TfrmPodatnicyEdytor(QWidget* owner = nullptr);

    // Modes, set by the caller before showing.
    bool fCzyMalzonekEdit = false;
    bool fCzyPracownikEdit = false;
    bool fCzyNierezydentIFTEdit = false;

    QWidget* panDaneRezydentCzy = nullptr;
    QRadioButton* rbRezydentTak = nullptr;
    QRadioButton* rbRezydentNie = nullptr;
    QWidget* panDaneRezydent = nullptr;
    QLineEdit* edtRezydentIdent = nullptr;
    QComboBox* edtRezydentRodzajIdent = nullptr;
    TVevavuComboString* edtRezydentKrajIdent = nullptr;
    QWidget* panDaneNipPesel = nullptr;
    QLineEdit* edtPeselNip = nullptr;
    TVevavuButton* btnLinkPesel = nullptr;
    QLabel* labNipNieRezydent = nullptr;
    QLineEdit* edtNIP = nullptr;
    QLineEdit* edtPesel = nullptr;
    QWidget* panPrzepiszGus = nullptr;
    TVevavuButton* btnPobierzGus = nullptr;
    QWidget* panDanePodatnik = nullptr;
    QLineEdit* edtImie = nullptr;
    QLineEdit* edtNazwisko = nullptr;
    QWidget* panDanePodatnik2 = nullptr;
    QLineEdit* edtImieOjca = nullptr;
    QLineEdit* edtImieMatki = nullptr;
    QLineEdit* edtMiejsceUrodzenia = nullptr;
    QWidget* panDanePodatnikUS = nullptr;
    TVevavuComboString* edtUrzadSkarbowy = nullptr;
    TVevavuButton* btnLinkUS = nullptr;
    QWidget* panDanePodatnik4 = nullptr;
    QComboBox* edDataUr_d = nullptr;
    QComboBox* edDataUr_m = nullptr;
    QComboBox* edDataUr_r = nullptr;
    TVevavuComboString* edtKraj = nullptr;
    QLineEdit* edtKodPocztowy = nullptr;
    TVevavuComboString* edtKodPocztowyBehind = nullptr;
    QWidget* panDanePodatnik6 = nullptr;
    QComboBox* edtMiejscowosc = nullptr;
    QComboBox* edtUlica = nullptr;
    QLineEdit* edtNrDomu = nullptr;
    QLineEdit* edtNrLokalu = nullptr;
    QWidget* panKomunikat = nullptr;
    QLabel* labKomunikatTresc = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* panDanePodatnikWojPowGmina = nullptr;
    QComboBox* edtWojewodztwo = nullptr;
    QComboBox* edtPowiat = nullptr;
    QComboBox* edtGmina = nullptr;
    QWidget* panDaneCzyKonto = nullptr;
    QCheckBox* cbDaneCzyKonto = nullptr;
    QWidget* panDaneKonto = nullptr;
    QLineEdit* edtNrKontaBank = nullptr;
    QWidget* panDaneCzyTelefonEmail = nullptr;
    QCheckBox* cbDaneCzyTelefonEmail = nullptr;
    QWidget* panDaneTelefonEmail = nullptr;
    QLineEdit* edtTelefon = nullptr;
    QLineEdit* edtEmail = nullptr;
    TVevavuButton* btnWstawDanePodatnika = nullptr;

    bool CzyMoznaZatwierdzic() override { return true; }
    bool SprawdzDane() override;

    // The panels of the table, in their order.
    QList<QWidget*> Panele() const;
    PolaAdresu Adres() const;
    void UlozPanele();
    void UstawKraj();
    void UstawRezydenta();
    void edtPeselNipExit();
    void edtKodPocztowyExit();
    void UzupelnijZKoduPocztowego();
    // Fills the combo with the distinct values of `kolumna` of the postal-code
    // dictionary whose `kolumnaKlucza` equals `wartosc` (and whose code is the
    // one typed, when one is); one value is put in the combo's text.
    void WypelnijPodpowiedzi(const QString& wartosc, QComboBox* combo, const QString& kolumna,
                             const QString& kolumnaKlucza);
    void WstawAdresZeSlownika();
    void edtMiejscowoscEnter();
    void edtMiejscowoscExit();
    void edtPowiatExit();
    void edtWojewodztwoChange();
    void btnPobierzGusClick();
    void btnWstawDanePodatnikaClick();
    void Image1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Blad(const QString& tekst, QWidget* pole);
    bool Pytanie(const QString& tekst, QWidget* pole);
};

} // namespace davevo
