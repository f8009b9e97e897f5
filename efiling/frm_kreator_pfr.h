#pragma once

// The prefilled-data import window "Pobieranie danych z Twój e-PIT": an
// introduction page that fetches the documents the online taxpayer service
// holds for the taxpayer (and, on request, for the spouse), the list of the
// fetched returns to tick, and a summary of the person data read, which the
// user can complete in the person editor before the persons are stored and
// the data goes to the guided wizard. One button (btnDalej) drives the pages.
//
// The documents come from a data source: a reply file (JSON) the user picks.
// The main window opens the window modally on a new guided set and reads
// fButtonWstawClickied and fCzyUcieczkaDoKreatora afterwards.

#include "data/pfr_parser.h"
#include "data/wz_forma.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <vector>

namespace davevo {

class TKreatorDane;
class TfrmKreatorPFR;

// The introduction page.
class TfrmKreatorPFR_wstep : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKreatorPFR_wstep(QWidget* parent = nullptr);
    QLabel* lblOpis;
    QLabel* lblDalej;
};

// The list of fetched returns: a box for each offered one, labels of the
// information forms behind it.
class TfrmKreatorPFR_deklaracje : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKreatorPFR_deklaracje(QWidget* parent = nullptr);

    QLabel* lblPobrano;
    QLabel* lblDalej;
    QWidget* pnlDeklaracje;
    std::vector<QCheckBox*> listaDeklaracji;
    std::vector<QLabel*> listaLabeli;

    // Builds the list from the reply; empty result = success.
    QString Inicjuj(const QString& dane);
    // 1 when a box is ticked, -1 otherwise.
    int SprawdzKrok() const;
    // The captions of the ticked boxes.
    QStringList Zaznaczone() const;
    bool CzyWybranoFormularz(const QString& nazwa) const;
    // The parser on the ticked returns; empty result = success.
    QString ParsujWybraneDeklaracje(TKreatorDane& dane, const QString& odpowiedz, bool czyMalzonek);
    void Niszcz();
};

// The person data read for one party.
class TfrmKreatorPFRWczytaneDane : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKreatorPFRWczytaneDane(QWidget* parent = nullptr);

    QLabel* labWczytaneDane;
    QLabel *labNipPesel_opis, *labImie_opis, *labNazwisko_opis, *labDataUr_opis, *labKraj_opis, *labUlica_opis,
        *labNrDomu_opis, *LabNrLokalu_opis, *labWojewodztwo_opis, *labKodPocztowy_opis, *labMiejscowosc_opis,
        *LabUS_opis, *labGmina_opis, *labPowiat_opis;
    QLabel *labNipPesel, *labImie, *labNazwisko, *labDataUr, *LabUS, *labKraj, *labUlica, *labNrDomu, *LabNrLokalu,
        *labMiejscowosc, *labKodPocztowy, *labWojewodztwo, *labPowiat, *labGmina;
    TVevavuButton* btnUzupelnijDane;
};

// The summary of both parties' person data.
class TfrmKreatorPFR_podsumowanie : public QWidget {
    Q_OBJECT
public:
    explicit TfrmKreatorPFR_podsumowanie(QWidget* parent = nullptr);

    QWidget* panDanePodatnika;
    QWidget* panDaneMalzonka;
    TfrmKreatorPFRWczytaneDane* frmPodatnik = nullptr;
    TfrmKreatorPFRWczytaneDane* frmMalzonek = nullptr;

    void Inicjuj(TKreatorDane& dane);
    // The required person data of the present parties; false (and the
    // message) at the first party that lacks some.
    bool sprawdzKrok();
    void PokazDaneOsoby(bool malzonek);
    void OznaczBrakujaceDane(bool malzonek);
    // The person editor on the party's values; written back after OK.
    void EdytujDaneOsoby(bool malzonek);
    void Niszcz();

    // The caption colours: normal and a required value missing.
    static const QColor KolorOpisu;
    static const QColor KolorBraku;

private:
    TfrmKreatorPFRWczytaneDane* ramka(bool malzonek) const { return malzonek ? frmMalzonek : frmPodatnik; }
    bool brakujeDanych(bool malzonek) const;
    TKreatorDane* dane_ = nullptr;
};

class TfrmKreatorPFR : public TwzShow {
    Q_OBJECT
public:
    // Writes the creation values into the set's global values.
    TfrmKreatorPFR(TKreatorDane& dane, QWidget* owner = nullptr);
    ~TfrmKreatorPFR() override;

    QWidget* pnlNaglowek;
    QWidget* panTytulKroku;
    QLabel* lTytulKroku;
    TVevavuButton* btnParPfr;
    TVevavuButton* btnDalej;
    TVevavuButton* btnAnuluj;

    QWidget* fActiveFrame = nullptr;
    TfrmKreatorPFR_wstep* frmKreatorPfrWstep;
    TfrmKreatorPFR_podsumowanie* frmKreatorPfrPodsumowanie;
    TfrmKreatorPFR_deklaracje* frmKreatorPfrDeklaracje;
    bool fButtonWstawClickied = false;
    bool fCzyUcieczkaDoKreatora = false;
    QString danePodatkowe;
    bool czyDodawanieMalzonka = false;

    void PokazRamke(QWidget* strona);
    void btnDalejClick();
    void btnAnulujClick();
    void btnParPfrClick();
    // Whether the window may close now (asks where the Part's flow asks).
    bool FormCloseQuery();

    // Where the documents come from: the party's reply text, empty when the
    // user fetched nothing. Throws std::runtime_error with a text fit to
    // show. The program's source lets the user pick a reply file.
    static std::function<QString(bool malzonek)> ZrodloDanych;
    // Stores the party of the global values in the register of persons: as a
    // new person, or over the stored one found by its PESEL/NIP. False when
    // it failed (the store says why).
    static std::function<bool(TKreatorDane& dane, bool malzonek)> ZapiszOsobe;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void DalejWstep();
    void DalejDeklaracje();
    void DalejPodsumowanie();
    void PokazPodsumowanie();
    void WysrodkujPrzyciski();

    TKreatorDane& dane_;
    bool pokazano_ = false;
    bool zamykanie_ = false;
};

// The window run modally on the open set, as the main window's command uses it.
struct WynikImportuPFR {
    bool wstawiono = false;
    bool ucieczkaDoKreatora = false;
};
WynikImportuPFR PokazOknoKreatorPFR(QWidget* wlasciciel, TKreatorDane& dane);

} // namespace davevo
