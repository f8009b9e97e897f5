#pragma once

// The small windows of the 1.5% choice: the choice among featured
// organisations (TfrmMorowyWyborKRS with its item frames TfrmMorowyItem), the
// free entry of any organisation's number (TfrmWyborKrsSwobodnyShow), the
// question when the default organisation is replaced
// (TfrmKomunikatZmianaKRSShow), the more-information window
// (TfrmKomunikat1ProcWiecejShow) and the featured organisation's privacy
// window (TfrmPolitykaPrywatnosciVerdaliaShow).
//
// No page is shown inside a window: a configured address opens in the
// system browser (http and https only), and the windows keep their texts and
// buttons. Pictures named by the options are read only from the folder "img"
// beside the program; a name that leads outside it gives no picture.

#include "data/opcje_programu.h"
#include "data/wz_forma.h"

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;

namespace davevo {

class TVevavuComboString;

// ---------------------------------------------------------------- helpers

// The picture file of that name in the folder "img" beside the program; a
// null picture when the file is missing or the name leaves the folder.
QPixmap ObrazekOPP(const QString& nazwaPliku);

// A label that acts as a link (underlined, blue, the pointing hand).
void JakOdnosnik(QLabel* etykieta);

// A click (or a double click) on a widget runs `akcja`; the filter belongs
// to the widget.
void PodlaczKlik(QWidget* kontrolka, std::function<void()> akcja, bool podwojny = false);
// Entering the field (its edit, for a combo) runs `akcja`.
void PodlaczWejscie(QWidget* kontrolka, std::function<void()> akcja);

// Opens a configured address in the system browser; only http and https.
void OtworzAdresOPP(const QString& adres);

// Two numbers name the same organisation: both blank, or equal as ten-digit
// numbers.
bool TenSamKRS(const QString& a, const QString& b);

// The name cut to 55 characters, "..." added when it was longer.
QString SkrotNazwyOPP(const QString& nazwa);

// The order of the choice window: the fixed order of the options when there
// is one; otherwise the organisation shown first, then the first N entries of
// the configured list from the opening's start offset on (the first shown
// left out), N = opcje_oppListaKRSIlePierwszychNiepowtarzalnych. Without
// start offsets the configured order runs from the first shown. Numbers not
// on the configured list are left out, and no more than `najwiecej`. Each call
// moves the openings' counter to the next offset.
QStringList KolejnoscWyboruKRS(OpcjeProgramu& o, int najwiecej);

// ---------------------------------------------------------------- item frame

class TfrmMorowyItem : public QFrame {
    Q_OBJECT
public:
    explicit TfrmMorowyItem(QWidget* parent = nullptr);

    QWidget* panPasek;
    QLabel* imgOPP;
    QLabel* lNazwaOPP;
    QLabel* lOpis;
    QLabel* lNrKRS;
    QLabel* lWiecej;
    QLabel* lWiecejDodatkowy;
    TVevavuButton* bWybierz;
    QLabel* imgWybrano;

    QString fLink;
    QString fLinkDodatkowy;
    QString fNrKRS;

Q_SIGNALS:
    void Wybrano(TfrmMorowyItem* item);
    void Zmien(TfrmMorowyItem* item);

public:
    bool fSwobodny = false;
};

// ---------------------------------------------------------------- choice window

class TfrmMorowyWyborKRS : public TwzShow {
    Q_OBJECT
public:
    // The options are the main window's: the window moves its counter and
    // keeps the free number there.
    explicit TfrmMorowyWyborKRS(OpcjeProgramu& opcje, QWidget* owner = nullptr);

    // Set by the opener to the number chosen so far; the chosen one after a
    // choice.
    QString fWybranyKRS;

    QScrollArea* scrollZawartosc;
    std::vector<TfrmMorowyItem*> itemyOPP; // at most 14

    // Orders and fills the items (done when the window is shown; callable
    // before, for a window that is run without showing).
    void Przygotuj();
    // The free entry (modal); the free item shows an accepted number.
    void WpiszKRSSwobodny();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Wybierz(TfrmMorowyItem* item);
    void WypelnijSwobodny();
    OpcjeProgramu& FOpcje;
    int FIleOrganizacji = 0;
    TfrmMorowyItem* FSwobodny = nullptr;
    bool FPrzygotowane = false;
};

// ---------------------------------------------------------------- free entry

class TfrmWyborKrsSwobodnyShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmWyborKrsSwobodnyShow(const QString& numer, QWidget* owner = nullptr);

    TVevavuComboString* frm1procentShow_organizacja;
    TVevavuButton* btnZatwierdz;
    TVevavuButton* btnAnuluj;
    QString dotychczasowyKRS;

    void OrganizacjaWejscie();
    // Leaving the field: a number not in the dictionary empties it.
    void OrganizacjaWyjscie();
};

// ---------------------------------------------------------------- change of the default

class TfrmKomunikatZmianaKRSShow : public TwzShow {
    Q_OBJECT
public:
    // `adres`: the configured page about the change, opened in the system
    // browser when the window shows.
    explicit TfrmKomunikatZmianaKRSShow(const QString& adres, QWidget* owner = nullptr);
    int wynik = 0; // 1 keep the typed number, 0 back to the default
    TVevavuButton* bTakZmien;
    TVevavuButton* bNieZostanPrzyDomyslnym;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString FAdres;
    bool FOtwarto = false;
};

// The change window over the options' address, modal: its result.
int PokazZmianeKRS(const QString& adres);

// ---------------------------------------------------------------- information windows

class TfrmKomunikat1ProcWiecejShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmKomunikat1ProcWiecejShow(const QString& adres, QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString FAdres;
    bool FOtwarto = false;
};

// The privacy text of the featured organisation comes from the options.
class TfrmPolitykaPrywatnosciVerdaliaShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmPolitykaPrywatnosciVerdaliaShow(const QString& tresc, QWidget* owner = nullptr);
    QLabel* lTresc;
};

// The consent texts: the featured organisation's wording exactly when the
// normalised number is its (configured) number.
inline constexpr const char* TekstZgodyWyroznionej = "Wyrażam zgodę na przetwarzanie danych określonych";
inline constexpr const char* TekstZgodyOPP =
    "Wyrażam zgodę na przekazanie OPP swojego imienia, nazwiska i adresu wraz z informacją o kwocie 1,5%.";
bool CzyKRSWyrozniony(const QString& krs);

} // namespace davevo
