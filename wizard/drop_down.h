#pragma once

// The drop-down editors of itemised amounts (TfrmDropDownFloat) and counts
// (TfrmDropDownInteger): the user types one row per part (a value and a
// description of up to 64 characters), sees their sum and confirms; the
// field takes the sum. The editors know nothing of where the parts are kept:
// their owners (the step base and the form-cell editor of the wizard window)
// fill Elementy before the drop-down opens and read it after confirmation.
//
// One instance of each is shared by every field (EdytorKwot, EdytorLiczb):
// the main window makes them at start (UtworzEdytoryRozwijane) and frees them
// at its end; whoever asks before gets one made then.

#include "data/wz_forma.h"

#include <QFrame>

#include <functional>
#include <vector>

class QLabel;

namespace davevo {

class TSCMaskEdit;
class TSCPanel;
class TSCScrollbox;
class CaptionButton;
class TfrmDropDownItems;

// One part row. The value field is an amount combo without button (amounts)
// or a count combo (counts).
class TfrmDropDownItem : public QFrame {
    Q_OBJECT
public:
    TfrmDropDownItem(bool calkowite, QWidget* parent);

    double WartoscF() const;
    // From the owner: the value, not marked as changed.
    void SetWartoscF(double wartosc);
    QString Opis() const;
    void SetOpis(const QString& opis);
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    int MyIndex() const;

    // What the user's typing does: the value typed and the field left, the
    // description edited.
    void WpiszWartosc(double wartosc);
    void WpiszOpis(const QString& opis);

    TVevavuComboNumber* PoleWartosci() const { return FWartosc; }
    TSCMaskEdit* PoleOpisu() const { return FOpis; }
    void UstawMiejsca(int miejsca);
    void UstawPodswietlenie(bool aktualny);

    TfrmDropDownItems* FList = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zmiana();

    bool FCalkowite;
    TVevavuComboNumber* FWartosc;
    TSCMaskEdit* FOpis;
    bool FModified = false;
    bool FWpisano = false;
};

class TfrmDropDownFloatItem : public TfrmDropDownItem {
    Q_OBJECT
public:
    explicit TfrmDropDownFloatItem(QWidget* parent) : TfrmDropDownItem(false, parent) {}
    double Wartosc() const { return WartoscF(); }
    void SetWartosc(double w) { SetWartoscF(w); }
};

class TfrmDropDownIntegerItem : public TfrmDropDownItem {
    Q_OBJECT
public:
    explicit TfrmDropDownIntegerItem(QWidget* parent) : TfrmDropDownItem(true, parent) {}
    int Wartosc() const { return static_cast<int>(WartoscF()); }
    void SetWartosc(int w) { SetWartoscF(w); }
};

// The rows of an editor (TfrmDropDownFloatItems / TfrmDropDownIntegerItems).
class TfrmDropDownItems {
public:
    TfrmDropDownItems(TSCScrollbox* scroll, bool calkowite);
    ~TfrmDropDownItems();

    int Count() const { return static_cast<int>(FItems.size()); }
    TfrmDropDownItem* Items(int i) const { return FItems.at(i); }
    int Add(TfrmDropDownItem* item);
    // A new row with a description and a value (not marked as changed).
    int Add(const QString& opis, double wartosc);
    TfrmDropDownItem* NowyWiersz();
    void Delete(int index);
    void Clear();
    int IndexOf(const TfrmDropDownItem* item) const;
    double Suma() const;
    bool Modified() const;
    void UstawFocus(int index);
    int Aktualny() const { return FAktualny; }
    void SetAktualny(int index);
    int DecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(int places);
    // The amounts' flag of deleted rows.
    bool UsunietoWiersze() const { return FModified; }
    void SetUsunietoWiersze(bool v) { FModified = v; }
    void UlozWiersze();

    std::function<void()> OnChange;

private:
    TSCScrollbox* FScroll;
    bool FCalkowite;
    std::vector<TfrmDropDownItem*> FItems;
    int FAktualny = -1;
    int FDecimalPlaces = 2;
    bool FModified = false;
};

// What the two editors share.
class TfrmDropDownBase : public TwzForma {
    Q_OBJECT
public:
    TfrmDropDownItems& Elementy() { return *FElementy; }

    QWidget* pnlNaglowki;
    QLabel* Image1;
    TSCScrollbox* scrollZawartosc;
    TSCPanel* pnlAkcje;
    CaptionButton* btnDodaj;
    CaptionButton* btnUsun;
    TSCPanel* pnlSuma;
    QLabel* lblSuma;
    TVevavuComboNumber* edtSuma;
    TVevavuButton* btnInfoSumaKwot;
    TSCPanel* pnlPrzyciski;
    CaptionButton* btnZatwierdz;
    CaptionButton* btnAnuluj;

    void btnDodajClick();
    void btnUsunClick();
    void btnZatwierdzClick();
    void btnAnulujClick();
    void UmiescAkcje();

    void InitForCombo(const QString& caption) override;

protected:
    TfrmDropDownBase(QWidget* owner, bool calkowite);
    ~TfrmDropDownBase() override;
    virtual void OdswiezSume() = 0;
    void zamknij(int wynik);
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool FCalkowite;
    std::unique_ptr<TfrmDropDownItems> FElementy;
};

class TfrmDropDownFloat : public TfrmDropDownBase {
    Q_OBJECT
public:
    explicit TfrmDropDownFloat(QWidget* owner = nullptr);

    bool CzyKwotaUjeta() const { return fCzyKwotaUjeta; }
    void SetCzyKwotaUjeta(bool v) { fCzyKwotaUjeta = v; }
    double KwotaOgraniczona = 0;
    void SetDecimalPlaces(int places);
    TVevavuComboFloat* Suma() const;

    TSCPanel* panKwotaUjeta;
    QLabel* lblWlasciwa;
    TVevavuComboFloat* edtWlasciwa;
    TVevavuButton* btnInfoOgraniczonaSuma;

    void ComboDropDown(ComboMessage& message) override;
    void ComboCloseUp(ComboMessage& message) override;
    void OdswiezSume() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool fCzyKwotaUjeta = false;
};

class TfrmDropDownInteger : public TfrmDropDownBase {
    Q_OBJECT
public:
    explicit TfrmDropDownInteger(QWidget* owner = nullptr);

    QLabel* lblOgraniczenie;
    TVevavuComboInteger* edtOgraniczenie;
    TVevavuButton* btnInfoOgraniczonaSuma;

    void ComboDropDown(ComboMessage& message) override;
    void ComboCloseUp(ComboMessage& message) override;
    void OdswiezSume() override;
};

// The shared editors; made on first use when the main window has not.
TfrmDropDownFloat* EdytorKwot();
TfrmDropDownInteger* EdytorLiczb();
void UtworzEdytoryRozwijane();
void ZwolnijEdytoryRozwijane();

} // namespace davevo
