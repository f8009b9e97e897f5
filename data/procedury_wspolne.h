#pragma once

// Small routines many windows share: splitting, filling and parsing texts,
// the tax micro-account number, a file sent as a multipart form, a time stamp
// for file names and random texts and numbers. None keeps state. Randomness
// and the time come from the program's seams (Services).

#include <QString>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

namespace davevo {

// The quoted value after `nazwa` and an equals sign (name="value"), or the
// empty text when the name or the closing quote is missing.
QString WartoscAtrybutu(const QString& tekst, const QString& nazwa);

// The trimmed text cut at every separator character; empty pieces stay
// ("a;;b" gives a, "", b; an empty text gives one empty piece).
void PodzielTekst(const QString& tekst, QChar separator, QStringList& lista);
// The trimmed text cut at every occurrence of the separator text
// ("a--b--" with "--" gives a, b, "").
void PodzielTekstWg(const QString& tekst, const QString& separator, QStringList& lista);

// "name=value" entries (as a string list holds them) from a text of pairs:
// pieces at every pair separator, each cut at the name separator. An empty
// value is kept as a single blank so the entry stays; a later pair of the same
// name (any letter case) replaces the earlier one. An empty text gives no
// entries; a piece without the name separator throws std::out_of_range.
void ParsujListeWartosci(const QString& tekst, QStringList& lista, QChar separatorPar, QChar separatorNazwy);
// The value of `nazwa` in such a list (empty when absent).
QString WartoscZListy(const QStringList& lista, const QString& nazwa);

// The trimmed text filled with `znak` on the left (right) up to `dlugosc`
// characters; a longer text is not cut; with `pustyGdyPusty` a blank text
// gives the empty text.
QString DopelnijZLewej(const QString& tekst, QChar znak, int dlugosc, bool pustyGdyPusty = false);
QString DopelnijZPrawej(const QString& tekst, QChar znak, int dlugosc, bool pustyGdyPusty = false);

QString UsunZnak(const QString& tekst, QChar znak);

// 0 for a blank text, else the integer value of the text; a text that is no
// integer throws std::invalid_argument.
int StrToIntLubZero(const QString& tekst);

// The current local time as "YYYYMMDD_HH_NN".
QString ZnacznikCzasu();

// `dlugosc` characters drawn from "abcdefgijlmopqrstuwxyz1234567890".
QString LosowyTekst(int dlugosc);
// A random integer from `od` up to but not including `doLiczby` (`od` when the range is empty).
int LosowaLiczba(int od, int doLiczby);
// Appends "0" .. range-1 to the list and shuffles the first `ile` places, so
// they hold a random selection in random order.
void LosowaKolejnosc(int ile, int zakres, QStringList& lista);
// Ten random digits, the first not 0.
QString LosowyNumer();

// The 26-digit tax micro-account of a 10-digit NIP or 11-digit PESEL, or the
// empty text for any other identifier.
QString MikrorachunekPodatkowy(const QString& identyfikator);
// A 26-character account written in groups ("12 3456 ..."); other texts unchanged.
QString RachunekWGrupach(const QString& rachunek);

// A network failure (or an error status) of WyslijPlikPost.
class BladWysylki : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sends a file with form fields ("name;value" texts) as a multipart form
// (texts in the ANSI code page) and returns the reply body read in the ANSI
// code page. Throws BladWysylki when no successful reply arrives and
// std::out_of_range for a field text without ";".
QString WyslijPlikPost(const QUrl& adres, const QString& polePliku, const QString& sciezkaPliku,
                       const QStringList& pola);

} // namespace davevo
