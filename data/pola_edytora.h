#pragma once

// The fields of the register editors made one way: edit boxes, lists and
// dictionary combos at their places, the keys each field accepts, the date
// of birth as three lists, the provinces, and the address with its checks
// and its ADRES row.

#include "data/wz_browser.h"
#include "data/wz_forma.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>
#include <utility>
#include <vector>

namespace davevo {

struct DaneGUS;

inline constexpr int kLewaPola = 16;   // left edge of a field's label
inline constexpr int kPolePola = 170;  // left edge of a field
inline constexpr int kSzerokoscPola = 280;

// The colour of a disabled field.
inline const QColor kKolorWylaczony(0xD8, 0xD8, 0xD8);

bool ZnakLacinski(QChar c);
bool ZnakCyfra(QChar c);
bool ZnakPolski(QChar c);

// ASCII letters, Polish letters unless told not, digits when told, and the
// extra characters listed.
std::function<bool(QChar)> Litery(const char16_t* inne, bool cyfry = false, bool polskie = true);

// Every other printed character typed into the field is swallowed; keys that
// print nothing (Backspace, arrows, Tab, Enter) always pass.
void FiltrujKlawisze(QWidget* pole, std::function<bool(QChar)> dozwolony);

QWidget* PanelPol(QWidget* rodzic, const QString& nazwa, int wysokosc);
QLineEdit* EdycjaPola(QWidget* panel, const QString& nazwa, int y, int dlugosc, int szerokosc = kSzerokoscPola,
                      int x = kPolePola);
QComboBox* ListaPola(QWidget* panel, const QString& nazwa, int y, bool edytowalna, int szerokosc = kSzerokoscPola,
                     int x = kPolePola);
TVevavuComboString* ComboSlownika(QWidget* panel, const QString& nazwa, int y, int szerokosc = kSzerokoscPola,
                                  int x = kPolePola);
QLabel* OpisPola(QWidget* panel, const QString& tekst, int y, int x = kLewaPola);

// The date of birth lists: day 1-31, month 1-12, years from the tax year
// down to 1911; digits only.
void WypelnijPolaDaty(QComboBox* d, QComboBox* m, QComboBox* r);
// Each list on the entry of the date's part; a part missing from its list
// (or no date) leaves that list empty.
void UstawPolaDaty(QComboBox* d, QComboBox* m, QComboBox* r, const QDate& data);
// The date the three lists make; the zero date (1899-12-30) for one that
// does not exist.
QDate DataZPolDaty(const QComboBox* d, const QComboBox* m, const QComboBox* r);

// A valid PESEL puts its date of birth into the three lists; anything else
// leaves them as they are.
void DataZPeselDoPol(const QString& pesel, QComboBox* d, QComboBox* m, QComboBox* r);

// An empty entry and the sixteen provinces in alphabetical order.
const QStringList& Wojewodztwa();

// The text of an editable list, or the entry of a fixed one.
void WybierzPozycje(QComboBox* combo, const QString& tekst);

// A failed check: the message with OK, the focus to the field; false.
bool BladPola(const QString& tekst, QWidget* pole);
// A doubtful value: "Poprawię" moves the focus to the field and answers
// false, "Zapisz jak jest" answers true.
bool PytaniePoprawic(const QString& tekst, QWidget* pole);

// The text of an edit box, a list or a dictionary combo.
QString TekstPola(const QWidget* pole);
// An edit box or a dictionary combo takes the text, a list as
// WybierzPozycje.
void UstawTekstPola(QWidget* pole, const QString& tekst);
// A value brought from elsewhere replaces the field's text only when it is
// not blank.
void WstawNiepuste(QWidget* pole, const QString& tekst);

// A field that must not be blank; the message names it by its label.
bool PoleWymagane(QWidget* pole, const QString& etykieta);
// A name: not blank and, when told, two characters at least.
bool NazwaPola(QLineEdit* pole, const QString& etykieta, bool dwaZnaki = true);

// The address fields of a register editor. The town, street, county and
// commune are edit boxes in one editor and lists of suggestions in another.
struct PolaAdresu {
    TVevavuComboString* kraj = nullptr;
    QLineEdit* kodPocztowy = nullptr;
    QWidget* miejscowosc = nullptr;
    QWidget* ulica = nullptr;
    QLineEdit* nrDomu = nullptr;
    QLineEdit* nrLokalu = nullptr;
    QComboBox* wojewodztwo = nullptr;
    QWidget* powiat = nullptr;
    QWidget* gmina = nullptr;
};

// Each ADRES column with its field.
std::vector<std::pair<const char*, QWidget*>> KolumnyAdresu(const PolaAdresu& adres);
bool AdresWPolsce(const PolaAdresu& adres);
// The keys each address field accepts; the postal code takes letters only
// abroad.
void FiltrujKlawiszeAdresu(const PolaAdresu& adres);
// Outside Poland there is no province, county or commune (emptied and
// closed), and the postal code may be longer.
void UstawKrajAdresu(const PolaAdresu& adres);
// The address checks in the order of the fields, the province, county and
// commune (those open) when asked; the first failure is shown, false.
bool SprawdzAdres(const PolaAdresu& adres, bool wojewodztwoPowiatGmina = true);
// The address the register of businesses gave, its blank parts left out.
void WstawAdresGUS(const PolaAdresu& adres, const DaneGUS& dane);
// A sample address for trying an editor out.
void WstawPrzykladowyAdres(const PolaAdresu& adres);
// The fields from an ADRES row and back, trimmed when told.
void WczytajAdres(const PolaAdresu& adres, const db::Dataset& adresy, bool przycinaj);
void ZapiszAdres(const PolaAdresu& adres, db::Dataset& adresy, bool przycinaj);

// Enter confirms and Escape cancels the editor; true when the key was one
// of them.
bool KlawiszEdytora(TwzEdytor& edytor, QKeyEvent* event);

// The disabled look of every edit box and list of the window.
void KolorWylaczonychPol(QWidget* okno);
// Every edit box and list of the window in the given font size.
void RozmiarCzcionkiPol(QWidget* okno, int punkty);

} // namespace davevo
