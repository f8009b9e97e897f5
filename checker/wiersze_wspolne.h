#pragma once

// Rows the annual returns share, built from the form's cell prefix
// ("kom_pit37_"), its position texts and, where a form names a cell its own
// way, the cell names. A form's table joins these with rows of its own, so a
// rule the returns have in common is written once.

#include "checker/reguly.h"

#include <QDate>

#include <array>

namespace davevo {

// The tax office: given, and not one of the specialised offices.
std::vector<Regula> WierszeUrzedu(const QString& urzad, const char* pozycja);
// The taxpayer's number, then the tax office.
std::vector<Regula> WierszeIdentyfikacji(const QString& numer, const char* pozycjaNumeru, const QString& urzad,
                                         const char* pozycjaUrzedu);

// Purpose and correction: the boxes cel_1, cel_2, korekta_1 and korekta_2 of
// the prefix, and the ORD-ZU attachment. No purpose skips the other rows.
// A row whose position is nullptr is one the form does not have.
struct PozycjeCelu {
    const char* brakCelu;           // neither purpose ticked
    const char* rodzajPrzyZlozeniu; // a correction kind on a first filing
    const char* brakRodzaju;        // a correction without its kind
    const char* brakORDZU;          // the correction that needs ORD-ZU, without one
    const char* ORDZUBezKorekty;    // ORD-ZU attached to a first filing
    const char* tekstBrakuORDZU = nullptr; // the text of brakORDZU where a form words it its own way
};
std::vector<Regula> WierszeCelu(const QString& prefiks, const PozycjeCelu& pozycje);

// The taxation method, boxes sposob_1 to sposob_4 of the prefix: none ticked
// (the two rows after it skipped), a joint method without the spouse's data,
// the spouse's data with an individual method. The persons' rows of such a
// form run only when jestSposob holds.
std::vector<Regula> WierszeSposobu(const QString& prefiks, const char* pozycja);
Warunek jestSposob(const QString& prefiks);

// A person's name and birth date: the cells nazwisko_, imie_ and data_ur_ of
// the prefix followed by the person ("podatnik", "malzonek", "malz"), and with
// a position for it the number NIP_PESEL_ first.
struct PozycjeOsoby {
    const char* numer; // nullptr: the number is checked elsewhere
    const char* nazwisko;
    const char* imie;
    const char* dataUrodzenia;
};
std::vector<Regula> WierszeOsoby(const QString& prefiks, const QString& osoba, const PozycjeOsoby& pozycje);

// A person's address: the country kraj_ (empty skips the rest); in Poland
// wojew_, powiat_, gmina_, miasto_ and kod_poczt_, elsewhere the town alone.
// The country is compared as typed, upper-cased in a to z and not trimmed.
struct PozycjeAdresu {
    const char* kraj;
    std::array<const char*, 5> polska; // province, county, commune, town, postal code
    const char* miastoZagranica;
};
std::vector<Regula> WierszeAdresu(const QString& prefiks, const QString& osoba, const PozycjeAdresu& pozycje);

// The country of an address is Poland: compared as typed, upper-cased in a
// to z and not trimmed.
Warunek wPolsce(const QString& kraj);

// The young people's relief box (ulga_mlodzi + sufiks) must be ticked for
// exempt apprenticeship revenue (zwolnione_praktyki + sufiks).
Regula WierszUlgiDlaMlodych(const QString& prefiks, const QString& sufiks, const char* pozycja,
                            const char* pozycjaPraktyk);

// The common annual limit of the exempt revenues over the cells (the first is marked).
Regula WierszLimituZwolnien(const char* pozycja, const QStringList& komorki);
// The limit of the author-rights costs over the cells (the first is marked).
Regula WierszLimituKosztowPraw(const char* pozycja, const QStringList& komorki);
// A relief claimed by its box (pole) and its exempt revenue (kwota, the cell
// marked): the box ticked with no revenue above 0, or revenue other than 0
// without the box.
Regula WierszParyUlgi(const char* pozycja, const QString& kwota, const QString& pole);
// A box that may not be ticked together with the one of another position.
Regula WierszWykluczenia(const char* pozycja, const QString& komorka, const QString& druga, const char* pozycjaDrugiej);
// An amount added to the tax needs its title.
Regula WierszDoliczenia(const char* pozycja, const QString& tytul, const QString& kwota);

// The housing-relief statement group in place of a PIT/D: the person boxes,
// the form boxes and the number of the other return; complete or wholly
// empty, and left empty beside a PIT/D attachment (the count cell).
struct KomorkiPITD {
    QString podatnik, malzonek, pit28, pit36, pit37, numer, liczba;
};
struct PozycjePITD {
    const char* trzy;       // the title when the spouse's box is ticked
    const char* dwie;       // the title otherwise
    const char* zalacznika; // the title of the PIT/D attachment row
    const char* numery;     // the positions its text names
};
std::vector<Regula> WierszeGrupyPITD(const KomorkiPITD& komorki, const PozycjePITD& pozycje);

// The bank account for the refund: which person it is for (the spouse only
// in a joint settlement), the bank's country (foreign only, from the list),
// the account (required and well-formed once a person is ticked) and SWIFT
// for a foreign bank. Cells iban, krajbank, swift, sposob_2 and
// rezygnacja_podatnik of the prefix, and rezygnacja_ + the spouse's suffix.
struct PozycjeRachunku {
    const char* malzonekBezSposobu;
    const char* pozycjaSposobu; // the method's position its text names
    const char* wskazanie;
    const char* kraj;
    const char* iban;
    const char* polaWskazania; // the positions of the person boxes its text names
    const char* swift;
};
std::vector<Regula> WierszeRachunku(const QString& prefiks, const QString& malzonek, const PozycjeRachunku& pozycje);
// The two rows of the bank's country (krajbank of the prefix): only a foreign
// bank, and from the country list; and the SWIFT row alone.
std::vector<Regula> WierszeKrajuBanku(const QString& prefiks, const char* pozycja);
Regula WierszSWIFT(const QString& prefiks, const char* pozycja);
// The same on cells named each its own way: a country, when given (trimmed),
// from the list; an account, when given, well-formed; a bank identifier for a
// bank whose country is given and is not Poland.
Regula WierszKrajuZListy(const char* pozycja, const QString& kraj);
Regula WierszIBAN(const char* pozycja, const QString& iban);
Regula WierszSWIFT(const char* pozycja, const QString& swift, const QString& kraj);

// A date not earlier than a day; "yyyy-mm-dd" in the text. An empty date
// counts as earlier when pustaWczesniejsza, and as no date otherwise.
Regula WierszDatyOd(const char* pozycja, const QString& komorka, const QDate& od, bool pustaWczesniejsza);

// Closing notices. The set's income above 1,000,000: the solidarity levy.
Regula WierszProguMiliona();
// The annual employee costs, and the costs of contracts: shown when one of
// the cost cell and the other amounts of the source is above 0.
Regula WierszKosztowPracy(const char* pozycja, const QString& koszt, const QStringList& inne);
Regula WierszKosztowUmow(const char* pozycja, const QString& koszt, const QStringList& inne);
// Revenue, costs or advance missing on a source with revenue and costs at
// two rates: something given, and both revenues, both costs or the advance 0.
// With an exempt-revenue cell the notice needs that at 0.
struct KwotyZrodla {
    QString przychod, przychod50, koszt, koszt50, zaliczka;
};
Regula WierszBrakuKwot(const char* pozycja, const KwotyZrodla& kwoty, const QString& zwolnione = {});
// The same with one revenue and one cost: one of the three given and one 0.
Regula WierszBrakuKwotUmow(const char* pozycja, const QString& przychod, const QString& koszt,
                           const QString& zaliczka, const QString& zwolnione = {});
// Contributions taken from the payer statements; the text names the form.
Regula WierszSkladek(const char* pozycja, const QString& komorka, const QString& komorkaMalzonka,
                     const char* formularz);
// No advance paid.
Regula WierszZaliczek(const char* pozycja, const QString& komorka);

} // namespace davevo
