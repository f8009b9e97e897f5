#pragma once

// "Lista utworzonych e-deklaracji": every stored e-declaration, and the
// commands that take one from its creation to its receipt: create (from the
// form the wizard window shows), delete, show the XML, preview, send (the
// sign-and-send window), fetch the receipt, print the reference number.

#include "data/wz_forma.h"
#include "efiling/upo.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>

namespace davevo {

class OknoKreatora;
namespace db { class Dataset; }

class TfrmEDeklaracje_okno : public TwzShow {
    Q_OBJECT
public:
    TfrmEDeklaracje_okno(QWidget* AOwner, OknoKreatora* AKreator);
    ~TfrmEDeklaracje_okno() override;

    bool btnUtworzPonownieClickWykonaj(bool ACzyDolnyPrzyciskAutomat);
    void OdswiezBiezacyWiersz();

    // Commands.
    void bWyslijClick(bool test);
    void bPobierzUPOClick(bool czyDowolny);
    void btnUsunEDeklaracjeClick();
    void bPokazXMLClick();
    void PodgladEDeklaracji();
    void btnDrukujRefClick();
    void SortujWgKolumny(int kolumna);
    void UtworzWszystkieBezSprawdzania();
    void rgSposobPodpisuClick(int index);

    db::Dataset& Tabela() const;

    OknoKreatora* FAktualnyKreator = nullptr;
    bool Wyslana = false;
    QString Nr_referencyjny;
    bool czyDowolnyRef = false;
    DaneUPO upo;   // nr_ref_upo, nazwa_pod, ... of the last receipt

    QLabel* lAbyUtworzyc;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* bWpiszRef;
    TVevavuButton* btnUtworzPonownie;
    TVevavuButton* bUtworzBezSprawdzacza_test;
    TVevavuButton* btnUsunEDeklaracje;
    TVevavuButton* btnPodglad;
    TVevavuButton* bWyslij;
    TVevavuButton* bPobierzUPO;
    TVevavuButton* bPokazXML;
    TVevavuButton* bWyslij_test;
    TVevavuButton* btnDrukujRef;
    TVevavuButton* btnPorady;
    QWidget* pnlNumerRef;
    QLineEdit* dbedRef;
    QListWidget* lbZalaczniki;
    QTableWidget* gridEDeklaracje;
    QWidget* panSposobPodpisu;
    QGroupBox* rgSposobPodpisu;
    QRadioButton* rbPEMI;
    QRadioButton* rbVevavu;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void WypelnijSiatke();
    void UstawZielony(TVevavuButton* przycisk, bool zielony);
    void ZapiszNrRef();
    std::function<void(db::Dataset&)> poprzedniAfterScroll_;
    bool wypelnianie_ = false;
    QStringList tytuly_;
};

// The program-wide reference to the window while it exists.
extern TfrmEDeklaracje_okno* frmEDeklaracje_okno;
// Sign through the signing library (true) or the signing control (false).
extern bool CzyPodpisBiblioteka;

// What the main window runs for its e-filing commands: the window with the
// open set's wizard window (or none); with zStopki the current form's
// e-declaration is created first and the window shows only when that ran.
void PokazOknoEDeklaracji(QWidget* wlasciciel, OknoKreatora* kreator, bool zStopki);

} // namespace davevo
