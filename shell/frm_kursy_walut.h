#pragma once

// The exchange-rate window "Kursy walut": fetches the central bank's average
// rate (table A) of a currency for a day, or takes a rate typed for another
// currency, converts an amount to złoty and can put the result into the
// editable amount cell selected on the on-screen form.

#include "data/wz_forma.h"

#include <QDate>
#include <QString>
#include <QUrl>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace davevo {

class HttpClient;
class TVevavuButton;
class TVXTCustomCell;
class TVXTPreview;

// The option that names the central bank's exchange-rate service, and its
// default (the path and query of a request are fixed).
inline constexpr QStringView KluczHostaKursowWalut = u"hostKursyWalut";
inline constexpr QStringView DomyslnyHostKursowWalut = u"https://api.nbp.pl";

class TfrmKursyWalut : public TwzForma {
    Q_OBJECT
public:
    explicit TfrmKursyWalut(HttpClient& http, QWidget* owner = nullptr);

    // The cell that takes the result (none: nothing can be put in). "Wstaw"
    // is enabled only for an editable amount cell.
    TVXTCustomCell* Komorka() const { return FKomorka; }
    void SetKomorka(TVXTCustomCell* komorka);
    // The on-screen form the cell belongs to: its editor is closed without
    // storing before the result goes in.
    void SetPodglad(TVXTPreview* podglad) { FPodglad = podglad; }

    // The average rate of a currency for a day; 0 (with a message) when
    // none was obtained.
    double PobierzKursSredni(const QString& kod, const QDate& data);
    // The request of a rate.
    QUrl AdresKursu(const QString& kod, const QDate& data) const;

    // The code of the chosen currency: empty for "Inna" or no list item.
    QString KodWaluty() const;
    double Wynik() const { return FWynik; }

    void edtWalutaChange();
    void btnPobierzClick();
    void btnPrzeliczClick();
    void btnWpiszClick();

    QLabel* lblZasada;
    QComboBox* edtWaluta;
    QDateEdit* edtData;
    TVevavuButton* btnPobierz;
    QLineEdit* edtKurs;
    QLineEdit* edtKwota;
    TVevavuButton* btnPrzelicz;
    QLabel* lblWynik;
    TVevavuButton* btnWpisz;
    TVevavuButton* btnZamknij;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HttpClient& http_;
    TVXTCustomCell* FKomorka = nullptr;
    TVXTPreview* FPodglad = nullptr;
    double FWynik = 0;
};

// The currencies of the list, in their order; "Inna" first.
const QStringList& ListaWalut();

} // namespace davevo
