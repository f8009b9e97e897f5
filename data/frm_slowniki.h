#pragma once

// The dictionary pickers: countries (all, all but Poland, the European
// Union, by code), postal codes, tax offices and their chiefs, special
// agricultural sections, currencies, three code lists and the public-benefit
// organisations. Each is a list with a filter line, mostly opened as the
// drop-down of a combo: confirming puts the chosen value into the combo.

#include "data/baza_danych.h"
#include "data/wz_browser.h"

#include <vector>

namespace davevo {

class TfrmKrajeBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmKrajeBrow(QWidget* owner = nullptr);
    void UstawBrowser() override;
    void Filtruj(const QString& ATresc) override;
    QString GetWybranaAsString() override;

protected:
    // The list of countries the browser shows.
    virtual db::Dataset& Kraje();
};

// Every country but Poland (the country of a foreign identifier).
class TfrmKrajeBezPLBrow : public TfrmKrajeBrow {
    Q_OBJECT
public:
    explicit TfrmKrajeBezPLBrow(QWidget* owner = nullptr);

protected:
    db::Dataset& Kraje() override;
};

// The countries of the European Union.
class TfrmKrajeUEBrow : public TfrmKrajeBrow {
    Q_OBJECT
public:
    explicit TfrmKrajeUEBrow(QWidget* owner = nullptr);

protected:
    db::Dataset& Kraje() override;
};

// Every country, found by its code or name; the chosen value is the code.
class TfrmKrajeWymusSkrotBrow : public TfrmKrajeBrow {
    Q_OBJECT
public:
    explicit TfrmKrajeWymusSkrotBrow(QWidget* owner = nullptr);
    void Filtruj(const QString& ATresc) override;
    QString GetWybranaAsString() override;
};

// Chooses a row of the postal-code dictionary: the chosen value is its ID.
class TfrmKodyPocztBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmKodyPocztBrow(QWidget* owner = nullptr);
    void UstawBrowser() override;
    void Filtruj(const QString& ATresc) override;
    QString GetWybranaAsString() override;

protected:
    void showEvent(QShowEvent* event) override;
};

class TfrmUrzedySkarboweBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmUrzedySkarboweBrow(QWidget* owner = nullptr);
    QLabel* lblPokazWszystkieUS = nullptr;

    void UstawBrowser() override;
    void Filtruj(const QString& ATresc) override;
    QString GetWybranaAsString() override;
    // The offices listed; with the exclusions of the options while the
    // proposed filter hides the filter line.
    void ZbudujZapytanieUS();
    void lblPokazWszystkieUSClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A picker over one dictionary table, described by its row of kSlowniki.
struct OpisPrzegladarkiSlownika {
    const char* nazwaOkna;
    const char* tytul;
    db::Dataset TdmBazaDanych::*zbior;
    std::vector<std::pair<const char*, const char*>> kolumny; // column, caption
    QStringList filtrowane;                                   // columns the filter searches
    const char* wybrana;                                      // the chosen column
    bool otwierany;                                           // opened when the browser is set
};

class TfrmSlownikBrow : public TwzBrowser {
    Q_OBJECT
public:
    TfrmSlownikBrow(QWidget* owner, const OpisPrzegladarkiSlownika& opis);
    void UstawBrowser() override;
    void Filtruj(const QString& ATresc) override;
    QString GetWybranaAsString() override;
    const OpisPrzegladarkiSlownika& Opis() const { return opis_; }

protected:
    QString Wartosc(const char* kolumna) const;

private:
    const OpisPrzegladarkiSlownika& opis_;
};

class TfrmNaczelinicyUrzedySkarboweBrow : public TfrmSlownikBrow {
    Q_OBJECT
public:
    explicit TfrmNaczelinicyUrzedySkarboweBrow(QWidget* owner = nullptr);
};

// The name of the section in the guided wizard, its number in the other
// methods (read from the open set's wizard data).
class TfrmDzialyRolneBrow : public TfrmSlownikBrow {
    Q_OBJECT
public:
    explicit TfrmDzialyRolneBrow(QWidget* owner = nullptr);
    QString GetWybranaAsString() override;
};

class TfrmWalutyBrow : public TfrmSlownikBrow {
    Q_OBJECT
public:
    explicit TfrmWalutyBrow(QWidget* owner = nullptr);
};

class TfrmKodyEkdBrow : public TfrmSlownikBrow {
    Q_OBJECT
public:
    explicit TfrmKodyEkdBrow(QWidget* owner = nullptr);
};

class TfrmKodyORBrow : public TfrmSlownikBrow {
    Q_OBJECT
public:
    explicit TfrmKodyORBrow(QWidget* owner = nullptr);
};

class TfrmKodyRRBrow : public TfrmSlownikBrow {
    Q_OBJECT
public:
    explicit TfrmKodyRRBrow(QWidget* owner = nullptr);
};

// The editor of one public-benefit organisation.
class TfrmOPPEdytor : public TwzEdytor {
    Q_OBJECT
public:
    explicit TfrmOPPEdytor(QWidget* owner = nullptr);
    QLineEdit* edtNazwa = nullptr;
    QLineEdit* edtKRS = nullptr;
    bool CzyMoznaZatwierdzic() override;
    bool SprawdzDane() override;
};

// The public-benefit organisations by KRS number: the configured list or the
// whole dictionary in random order, starting on a random row (or the
// configured number); the user may also leave the number empty.
class TfrmOPPBrow : public TwzBrowser {
    Q_OBJECT
public:
    explicit TfrmOPPBrow(QWidget* owner = nullptr);
    QLabel* lblBrakOPP = nullptr;
    QLabel* labPozostawPusty = nullptr;
    bool fCzyPustyKRS = false;

    void UstawBrowser() override;
    void Filtruj(const QString& ATresc) override;
    QString GetWybranaAsString() override;
    void Dodaj() override;
    void Edytuj() override;
    // The configured list, or the random one.
    db::Dataset& ListaWUzyciu() const;
    // The configured names given to their organisations.
    void UstawNazwyOPP();
    void UstawPozycjeStartowa();
    void labPozostawPustyClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes the picker of class F the drop-down of the combo (owned by `owner`).
template <class F>
F* PodlaczSlownik(QWidget* owner, TVevavuCombo* combo)
{
    F* okno = TwzForma::CreateForCombo<F>(owner, combo, QString());
    combo->AssignDropDownControl(okno);
    return okno;
}

} // namespace davevo
