#pragma once

// TfrmDrukPrzelew: the print dialog of the tax-payment transfer form. The
// user picks a declaration of the open set, the layout (one or two parts a
// sheet), cash payment or transfer, blank sheet or pre-printed form and the
// print date; TfrmDrukPrzelewOpcje sets the rest. Before every print or
// preview the model (PrzelewGlobalny) is filled from the chosen declaration
// and as many layout pages are printed as copies were asked for.

#include "shell/printing/przelew.h"
#include "shell/printing/wz_druk.h"

#include <vector>

class QComboBox;
class QSpinBox;

namespace davevo {

class TKreatorDane;

// One main form of the open set as the declaration list shows it: the
// label of its node in the wizard's tree and its form report.
struct DeklaracjaPrzelewu {
    QString etykieta;
    TVXTReport* raport = nullptr;
};

class TfrmDrukPrzelew : public TwzDruk {
    Q_OBJECT
public:
    // `deklaracje`: the set's main forms in tree order; `dane`: the set's
    // wizard data (persons and office). `model`: the transfer model,
    // PrzelewGlobalny unless given.
    TfrmDrukPrzelew(QWidget* AOwner, std::vector<DeklaracjaPrzelewu> deklaracje, TKreatorDane* dane,
                    TPrzelew* model = nullptr);

    TPrzelew& Model() const { return *FModel; }
    // Where the payee's office is looked up (the office dictionary unless replaced).
    WyszukiwanieUrzedu Urzad = UrzadZeSlownika;

    void actOpcjeExecute();

    QGroupBox* gbDeklaracja = nullptr;
    QComboBox* cbDeklaracja = nullptr;
    QComboBox* edtRodzajDruku = nullptr;
    QRadioButton* rbTypWplata = nullptr;
    QRadioButton* rbTypPrzelew = nullptr;
    TVevavuButton* btnOpcje = nullptr;
    QAction* actOpcje = nullptr;

protected:
    void PoUtworzeniuOkna() override;
    void DopasujWysokosc() override;
    void WczytajUstawienia() override;
    void ZapiszUstawienia() override;
    void PrzedPrzygotowaniem() override;
    void PoTypieWydruku(TVXTReport& raport) override;

private:
    QString KluczEgzemplarzy(int rodzaj) const;
    void edtRodzajDrukuChange();

    std::vector<DeklaracjaPrzelewu> FDeklaracje;
    TKreatorDane* FDane;
    TPrzelew* FModel;
    int FRodzajWczytany = -1; // the layout item whose copy count the model holds
};

class TfrmDrukPrzelewOpcje : public TwzShow {
    Q_OBJECT
public:
    // The owner must be the transfer print dialog; any other throws
    // BladDruku "Nieoczekiwany typ właściciela dla okna <TfrmDrukPrzelewOpcje>.".
    explicit TfrmDrukPrzelewOpcje(QWidget* AOwner);

    // Each setter writes its control and its field; the getters read the
    // field, which OK fills from the controls.
    QString OpcDlaKogo(int n) const { return FOpcDlaKogo[czesc(n)]; }
    void SetOpcDlaKogo(int n, const QString& v);
    bool OpcPieczatka(int n) const { return FOpcPieczatka[czesc(n)]; }
    void SetOpcPieczatka(int n, bool v);
    bool OpcPasery(int n) const { return FOpcPasery[czesc(n)]; }
    void SetOpcPasery(int n, bool v);
    int OpcIloscEgzemplarzy() const { return FOpcIloscEgzemplarzy; }
    void SetOpcIloscEgzemplarzy(int v);
    int OpcMarginLewo() const { return FOpcMarginLewo; }
    void SetOpcMarginLewo(int v);
    int OpcMarginOdstep() const { return FOpcMarginOdstep; }
    void SetOpcMarginOdstep(int v);
    int OpcMarginGora() const { return FOpcMarginGora; }
    void SetOpcMarginGora(int v);
    bool OpcKosteczki() const { return FOpcKosteczki; }
    void SetOpcKosteczki(bool v);
    bool OpcABCD() const { return FOpcABCD; }
    void SetOpcABCD(bool v);
    bool OpcZadrukWP() const { return FOpcZadrukWP; }
    void SetOpcZadrukWP(bool v);
    bool OpcGwiazdkiPrzyKwocie() const { return FOpcGwiazdkiPrzyKwocie; }
    void SetOpcGwiazdkiPrzyKwocie(bool v);
    QString OpcWalutaFormularz() const { return FOpcWalutaFormularz; }
    void SetOpcWalutaFormularz(const QString& v);
    QString OpcWalutaKartka() const { return FOpcWalutaKartka; }
    void SetOpcWalutaKartka(const QString& v);
    QString OpcFormatDaty() const { return FOpcFormatDaty; }
    void SetOpcFormatDaty(const QString& v);

    void edtRodzajDrukuChange();
    void edtIloscEgzemplarzyChange();
    void actZatwierdzExecute();

    TGrupaRadiowa* rgRodzajPapieru = nullptr;
    QGroupBox* gbRodzajPrzelewu = nullptr;
    QComboBox* edtRodzajDruku = nullptr;
    QRadioButton* rbTypWplata = nullptr;
    QRadioButton* rbTypPrzelew = nullptr;
    QComboBox* edtBlankietDla[4] = {};
    QCheckBox* cbPodpisIPieczec[4] = {};
    QCheckBox* cbPasery[4] = {};
    QSpinBox* edtIloscEgzemplarzy = nullptr;
    QSpinBox* edtMarginLewo = nullptr;
    QSpinBox* edtMarginOdstep = nullptr;
    QSpinBox* edtMarginGora = nullptr;
    QCheckBox* cbKosteczki = nullptr;
    QCheckBox* cbABCD = nullptr;
    QCheckBox* cbZadrukWP = nullptr;
    QCheckBox* cdGwiazdkiPrzyKwocie = nullptr;
    QLineEdit* edtWaluta1 = nullptr;
    QLineEdit* edtWaluta2 = nullptr;
    QComboBox* edtFormatDaty = nullptr;
    TVevavuButton* btnZatwierdz = nullptr;
    QAction* actZatwierdz = nullptr;

private:
    static int czesc(int n) { return n < 1 ? 0 : n > 4 ? 3 : n - 1; }
    TfrmDrukPrzelew* FWlasciciel;

    QString FOpcDlaKogo[4];
    bool FOpcPieczatka[4] = {};
    bool FOpcPasery[4] = {};
    int FOpcIloscEgzemplarzy = 1;
    int FOpcMarginLewo = 5;
    int FOpcMarginOdstep = 5;
    int FOpcMarginGora = 5;
    bool FOpcKosteczki = false;
    bool FOpcABCD = false;
    bool FOpcZadrukWP = false;
    bool FOpcGwiazdkiPrzyKwocie = false;
    QString FOpcWalutaFormularz;
    QString FOpcWalutaKartka;
    QString FOpcFormatDaty;
};

} // namespace davevo
