#pragma once

// The element routines every e-declaration writer writes its positions with.
// Each returns the element it found or made. Find-or-add: the first child of
// the parent with exactly that name, or a new child appended after the
// existing ones; so a position written twice keeps the place of its first
// write and the text of its last.

#include "platform/xml/document.h"

#include <QString>

namespace davevo {

// The attribute of that name, found or appended; returns the element so the
// caller sets the value with setAttribute.
xml::Element UstawAtrybut(xml::Element element, const QString& nazwa, const QString& wartosc);

// Find-or-add; with `zawszeNowy` a new child is appended even when one of the
// name exists (repeated rows).
xml::Element DodajWezel(xml::Element rodzic, const QString& nazwa, bool zawszeNowy = false);

// Find-or-add with a text in one step.
xml::Element DodajWezelTekst(xml::Element rodzic, const QString& nazwa, const QString& tekst);

// Find-or-add; the amount in fixed notation with exactly `miejsca` decimals,
// rounded half away from zero, '.' as separator, no grouping, never an
// exponent. Always written, zero included.
xml::Element DodajWezelKwota(xml::Element rodzic, const QString& nazwa, double kwota, int miejsca = 2);

// Find-or-add; the integer in decimal.
xml::Element DodajWezelLiczba(xml::Element rodzic, const QString& nazwa, qint64 liczba);

// "1" for true, "0" for false with `wymus`; nothing (a null element) for
// false without it.
xml::Element DodajWezelBool(xml::Element rodzic, const QString& nazwa, bool wartosc, bool wymus = false);

// Two boxes of one position: "1" for the first, then "2" for the second, so
// with both ticked the later stands; nothing (a null element) with neither.
xml::Element DodajWezelWybor(xml::Element rodzic, const QString& nazwa, bool pierwszy, bool drugi);

// The amount text of DodajWezelKwota.
QString KwotaXML(double kwota, int miejsca);

// Bank account numbers: blanks and '-' removed, upper-cased.
QString NormalizujIBAN(const QString& tekst);

// The element of a numbered position: "P_" and the number.
inline QString Poz(int numer) { return QStringLiteral("P_") + QString::number(numer); }

// Month numbers as the forms' month cells end ("_I" ... "_XII").
inline constexpr const char* MiesiaceRzymskie[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                                     "VII", "VIII", "IX",  "X",  "XI", "XII"};

} // namespace davevo
