#pragma once

// The prefilled data of the online taxpayer service ("Twój e-PIT"): its reply
// (a JSON array of objects with the string members "Symbol", "XmlData",
// "CzyKorekta" and "Company"), the list of returns the import offers, and the
// parser that turns the chosen documents into the "pfr_" global values of the
// open set (data/pfr_klucze.h) and fills the party's empty person data.
//
// A run either succeeds whole or changes nothing: its values are collected
// first and written to the set only when every chosen document was read, so a
// broken document never leaves half a party behind.

#include "data/pfr_klucze.h"
#include "platform/xml/document.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace davevo {

class TKreatorDane;

namespace pfr {

// One object of the reply; a member the object lacks is empty (nullopt).
struct ElementPFR {
    int indeks = 0; // position in the array, from 1 (for messages)
    std::optional<QString> symbol;
    std::optional<QString> xmlData;
    std::optional<QString> czyKorekta;
    std::optional<QString> company;
    bool korekta() const { return czyKorekta.value_or(QString()) == QLatin1String("true"); }
};

// The objects of the reply in array order (other elements skipped). Throws
// std::runtime_error with a text fit to show when the text is not a JSON
// array.
std::vector<ElementPFR> CzytajOdpowiedz(const QString& odpowiedz);

// A reply saved to a file (UTF-8). Throws std::runtime_error with a text fit
// to show when it cannot be read or is larger than a reply can be.
QString WczytajPlikOdpowiedzi(const QString& sciezka);

// The list page: a box for each offered return that is not a correction, and
// under it a label for every information form behind it (corrections too),
// in array order.
struct PoleListy {
    QString nazwa;           // "PIT-37"
    QStringList etykiety;    // "PIT-11 (payer)", ...
};
// Empty error text = success; otherwise "Błąd danych: " and why.
QString ZbudujListe(const QString& odpowiedz, std::vector<PoleListy>& lista);
// Under a PIT-38 box that has no PIT-8C behind it.
inline const QString BrakPIT8C =
    QStringLiteral("Brak informacji o PIT-8C, możesz wybrać aby utworzyć pustą deklarację PIT-38");

// `CzyWybranoFormularz`: a ticked box whose caption begins with the name.
bool CzyWybranoFormularz(const QStringList& zaznaczone, const QString& nazwa);

// Routines on the direct children of an element.
QString TekstPodwezla(const xml::Element& e, const QString& nazwa);
// 0 for a missing child or an empty text; "." and "," both decimal
// separators whatever the machine's settings. Throws std::runtime_error on a
// text that is no number.
double LiczbaPodwezla(const xml::Element& e, const QString& nazwa);
bool FlagaPodwezla(const xml::Element& e, const QString& nazwa);
// Runs of tab, line feed, carriage return and space become one space; trimmed.
QString ScalBialeZnaki(const QString& tekst);
// Removes every attribute of the element and of its descendants.
void UsunAtrybuty(xml::Element e);
// A document's text made plain: the prefixes "etd:" and "zo3x:" and the
// declaration of the ministry's common types removed, blanks merged. Never
// fails, whatever the text.
QString NormalizujXml(const QString& xml);

// `ParsujWybraneDeklaracje`: reads the documents of the ticked returns
// (`zaznaczone`: captions of the ticked boxes) for the taxpayer or the
// spouse into the set's global values and records the user actions. Empty
// error text = success; otherwise "Błąd danych: ..." or "Błąd wczytania
// danych XML: ..." and the set is as before. Every value written is
// appended to `zapisane` when given.
QString ParsujWybraneDeklaracje(TKreatorDane& dane, const QString& odpowiedz, const QStringList& zaznaczone,
                                bool czyMalzonek, std::vector<Wartosc>* zapisane = nullptr);

} // namespace pfr
} // namespace davevo
