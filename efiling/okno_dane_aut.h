#pragma once

// The dialog "Dane Autoryzujące": shows the filing party found in the
// document, takes last year's income amount (offered from the prefilled
// data or from last year's database file) and builds the authorising
// element when it closes. The caller reads wynik (1 inserted, 0 not),
// daneAutoryzacyjne and the party found (strona).

#include "data/wz_forma.h"
#include "efiling/dane_autoryzujace.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace davevo {

class TKreatorDane;

class TFOknoEPodpis_dane_aut : public TwzShow {
    Q_OBJECT
public:
    explicit TFOknoEPodpis_dane_aut(QWidget* owner = nullptr);

    // The form name (DEKL_GL) and the document the party is searched in;
    // dane: the open set's wizard data (its prefilled values), or none.
    void Inicjuj(const QString& ADeklaracjaGlowna, const QString& dokument, TKreatorDane* dane = nullptr);

    // What showing does, then what activation does (also run by showing).
    void PrzygotujPokazanie();
    void Aktywuj();

    bool WstawKwoteZPFR();
    void SzukajKwotyZeszlyRok(bool automatycznie);
    void bDalejClick();
    void bAnulujClick();

    // Where the last year's database file is searched by hand (the disk
    // search); without it the button stays hidden.
    static std::function<QString()> SzukajNaDysku;

    QString fDeklaracjaGlowna;
    QString fDokument;
    TKreatorDane* fDane = nullptr;
    bool czyPESEL = false;
    QString daneAutoryzacyjne;
    int wynik = 0;
    DaneStrony strona;

    QLabel* lOpisNipPesel;
    QLineEdit* edNIP_PESEL;
    QLabel* lImie;
    QLabel* lNazwisko;
    QLabel* lDataUr;
    QLabel* lblRokUbiegly;
    QDoubleSpinBox* seKwota;
    TVevavuButton* btnWyszukaj;
    TVevavuButton* bAnuluj;
    TVevavuButton* bDalej;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool aktywowano_ = false;
};

} // namespace davevo
