#pragma once

// The dictionary pickers of the person editor: countries (all, and all but
// Poland), postal codes and tax offices. Each is a list with a filter line,
// opened as the drop-down of a combo: confirming puts the chosen value into
// the combo.

#include "data/wz_browser.h"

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

// Makes the picker of class F the drop-down of the combo (owned by `owner`).
template <class F>
F* PodlaczSlownik(QWidget* owner, TVevavuCombo* combo)
{
    F* okno = TwzForma::CreateForCombo<F>(owner, combo, QString());
    combo->AssignDropDownControl(okno);
    return okno;
}

} // namespace davevo
