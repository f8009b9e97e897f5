/*
 * Element and attribute helpers that the writers build their positions with; amounts pass through
 * the program's rounding before they are formatted.
 */
#include "edeclaration/elementy_xml.h"

#include "data/procedury_podatkowe.h"
#include "platform/text/number_text.h"

#include <cmath>

namespace davevo {

xml::Element UstawAtrybut(xml::Element element, const QString& nazwa, const QString& wartosc)
{
    // Sets the value itself and hands back the element, so a call can take the result of
    // DodajWezelTekst directly.
    element.setAttribute(nazwa, wartosc);
    return element;
}

xml::Element DodajWezel(xml::Element rodzic, const QString& nazwa, bool zawszeNowy)
{
    // Repeated rows, such as the children of PIT-DZ, pass true so that each row gets its own
    // element.
    return zawszeNowy ? rodzic.addChild(nazwa) : rodzic.findOrAddChild(nazwa);
}

xml::Element DodajWezelTekst(xml::Element rodzic, const QString& nazwa, const QString& tekst)
{
    xml::Element e = DodajWezel(rodzic, nazwa);
    e.setText(tekst);
    return e;
}

QString KwotaXML(double kwota, int miejsca)
{
    // Rounded by the program's one rounding rule first, so the text never
    // depends on how a formatter breaks ties; a result of -0 is written "0".
    double v = Zaokraglij(miejsca, kwota);
    // The comparison is true for -0.0 too, so this assignment drops the sign before formatting.
    if (v == 0.0)
        v = 0.0;
    return formatFixed(v, miejsca, QLatin1Char('.'));
}

xml::Element DodajWezelKwota(xml::Element rodzic, const QString& nazwa, double kwota, int miejsca)
{
    return DodajWezelTekst(rodzic, nazwa, KwotaXML(kwota, miejsca));
}

xml::Element DodajWezelLiczba(xml::Element rodzic, const QString& nazwa, qint64 liczba)
{
    return DodajWezelTekst(rodzic, nazwa, QString::number(liczba));
}

xml::Element DodajWezelBool(xml::Element rodzic, const QString& nazwa, bool wartosc, bool wymus)
{
    // Callers must check the returned element before using it, because this path returns a null
    // one.
    if (!wartosc && !wymus)
        return {};
    return DodajWezelTekst(rodzic, nazwa, wartosc ? QStringLiteral("1") : QStringLiteral("0"));
}

xml::Element DodajWezelWybor(xml::Element rodzic, const QString& nazwa, bool pierwszy, bool drugi)
{
    xml::Element e;
    if (pierwszy)
        e = DodajWezelTekst(rodzic, nazwa, QStringLiteral("1"));
    // With both boxes ticked, the second call finds the element the first one made and replaces
    // its text.
    if (drugi)
        e = DodajWezelTekst(rodzic, nazwa, QStringLiteral("2"));
    return e;
}

QString NormalizujIBAN(const QString& tekst)
{
    QString wynik = tekst;
    // "pl 12-34" becomes "PL1234".
    wynik.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return wynik.toUpper();
}

} // namespace davevo
