#pragma once

// The input files of the bulk import of employees' returns: the three
// semicolon lists (chosen employees, children, foreign income) and the
// employers' PIT-11 data of the employee files (XML).
//
// A person is identified by surname, first name and birth date as they stand
// in the files, joined by ";" (the key).

#include "platform/xml/document.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

namespace davevo {

class Konsola;

// A value of the input files that is not a number, a file that cannot be
// read: its text is shown to the user after the message's own words.
class BladDanychImportu : public std::runtime_error {
public:
    explicit BladDanychImportu(const QString& tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    QString tekst() const { return tekst_; }

private:
    QString tekst_;
};

// One row of a list: its fields and its line number (the heading is line 1).
struct WierszListy {
    int linia = 0;
    QStringList pola;
};

// A row split at every ";"; a field in double quotes is taken without them
// and may hold ";" (a doubled quote inside stands for one). An empty line
// has no field.
QStringList PodzielWierszListy(const QString& linia);

// The rows of a list after its heading line. Lines are Windows-1250 text;
// with `utf8` every line after the heading is UTF-8. BladDanychImportu when
// the file cannot be read.
std::vector<WierszListy> CzytajListe(const QString& sciezka, bool utf8);

// A field with the "X" marker: trimmed, and empty when it reads "X" in either
// letter case.
QString PoleX(const QString& pole);

// An amount of the chosen-employees list or of an employee file: its first
// "." taken as the decimal comma, so "1234.56" and "1234,56" are numbers and
// "1.234,56" is none.
std::optional<double> KwotaZTekstu(const QString& tekst);

// One chosen employee: a row of the chosen-employees list.
struct WybranyPracownik {
    QString klucz;       // surname;first name;birth date
    QString malzonek;    // relation key;surname;first name;birth date of the spouse, or empty
    QString kwota;       // authorising amount, written with the decimal comma
    QString iban;
    QString swift;
    QString krajBank;    // upper case
    QString walutaBank;
    QString kodBank;
    QString sposob;      // taxation method code
    QString krs;
    QString cel;
};

// Reads the chosen-employees list; every faulty row is reported on the
// console (red) and makes the result false, so one reading lists them all.
// An unreadable file is a message.
bool WczytajWybranychPracownikow(const QString& plik, bool utf8, Konsola& konsola,
                                 std::vector<WybranyPracownik>& wybrani);

// Appends the seven foreign-income values of the person's rows (country
// code, "1", then five amounts, "0" where a row gives none); nothing when the
// person has no row or the file does not exist. False after an error.
bool WczytajPrzychodyZagraniczne(const QString& plik, bool utf8, const QString& nazwisko, const QString& imie,
                                 const QString& dataUr, Konsola& konsola, QStringList& wartosci);

// Texts of an entry of an employee file: the text of the first child of that
// qualified name (empty when none); that text as an integer or an amount (0
// when missing or empty). BladDanychImportu when the text is not a number.
QString TekstWezla(const xml::Element& wezel, const QString& nazwa);
int LiczbaWezla(const xml::Element& wezel, const QString& nazwa);
double KwotaWezla(const xml::Element& wezel, const QString& nazwa);

// The person of an entry ("tns:Podmiot2"/"tns:OsobaFizyczna"): its children
// by position, identifier, first name, surname, birth date.
struct OsobaPozycji {
    QString id;
    QString imie;
    QString nazwisko;
    QString dataUr;
    QString klucz() const { return nazwisko + QLatin1Char(';') + imie + QLatin1Char(';') + dataUr; }
};
OsobaPozycji CzytajOsobe(const xml::Element& osobaFizyczna);

// The entries ("tns:Pozycja", the prefix counts) of an employee file.
std::vector<xml::Element> PozycjePliku(const xml::Document& dokument);

// An employee file parsed as outside XML (no entities, no network, a size
// limit). BladDanychImportu when it cannot be read or parsed.
xml::Document WczytajPlikPracownikow(const QString& plik);

} // namespace davevo
