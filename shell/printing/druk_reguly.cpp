/*
 * Pure rules shared by the print dialogs and the preview, with no widgets. They turn page ranges
 * into comma lists and back, split two-sided printing into two passes, clean names for files,
 * format status texts and build the proposed PDF name. The only state is the name source set by
 * UstawZrodloNazwyPdf and read by BiezaceDaneNazwyPdf.
 */
#include "shell/printing/druk_reguly.h"

#include <QStringList>

#include <cmath>

namespace davevo {

QString ListaWybranychStron(int od, int doStrony, int liczbaStron)
{
    // A range covering every page gives an empty list, which StronyZListy reads back as all pages;
    // e.g. 1..5 of 5 gives "", while 2..4 gives "2,3,4".
    if (od <= 1 && doStrony >= liczbaStron)
        return QString();
    QStringList numery;
    for (int n = std::max(1, od); n <= doStrony; ++n)
        numery << QString::number(n);
    return numery.join(QLatin1Char(','));
}

QList<int> StronyZListy(const QString& lista, int liczbaStron)
{
    QList<int> strony;
    // Entries that are not numbers or fall outside 1..liczbaStron are dropped silently; duplicates
    // are kept, so "2,2" yields page 2 twice.
    if (lista.trimmed().isEmpty()) {
        for (int n = 1; n <= liczbaStron; ++n)
            strony << n;
        return strony;
    }
    for (const QString& czesc : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = czesc.trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= liczbaStron)
            strony << n;
    }
    return strony;
}

PrzebiegiDwustronne PrzebiegiDrukuDwustronnego(int liczbaStron, bool stronaWierzch, bool kolejnoscPierwsza)
{
    QList<int> nieparzyste;
    QList<int> parzyste;
    for (int n = 1; n <= liczbaStron; ++n)
        (n % 2 ? nieparzyste : parzyste) << n;
    PrzebiegiDwustronne wynik;
    // Both branches reverse only the second pass: for 5 pages, odd side first and stacked from the
    // start, the passes are {1,3,5} then {4,2}.
    if (stronaWierzch) {
        wynik.pierwszy = nieparzyste;
        wynik.drugi = parzyste;
        if (kolejnoscPierwsza)
            std::reverse(wynik.drugi.begin(), wynik.drugi.end());
    } else {
        wynik.pierwszy = parzyste;
        wynik.drugi = nieparzyste;
        if (kolejnoscPierwsza)
            std::reverse(wynik.drugi.begin(), wynik.drugi.end());
    }
    return wynik;
}

QString OczyscNazweRaportu(const QString& nazwa)
{
    QString wynik = nazwa;
    wynik.replace(QLatin1Char('('), QLatin1Char('_'));
    wynik.replace(QLatin1Char(')'), QLatin1Char('_'));
    wynik.replace(QLatin1Char('/'), QLatin1Char('-'));
    return wynik;
}

QString BezpiecznaNazwaPliku(const QString& nazwa)
{
    QString wynik;
    for (const QChar c : nazwa) {
        if (c == QLatin1Char('/'))
            wynik += QLatin1Char('-');
        else if (c == QLatin1Char('\\') || c.category() == QChar::Other_Control || c == QChar(0))
            continue;
        else
            wynik += c;
    }
    // A name of dots alone or with leading dots would be hidden or climb
    // out of the chosen folder.
    while (!wynik.isEmpty() && (wynik.front() == QLatin1Char('.') || wynik.front().isSpace()))
        wynik.remove(0, 1);
    // Trimming after the strip also drops trailing blanks; e.g. "..\\x/y " becomes "..x-y ", then
    // "x-y ".
    wynik = wynik.trimmed();
    if (wynik.isEmpty())
        wynik = QStringLiteral("Druk PDF");
    return wynik;
}

QString TekstStrony(int strona, int liczbaStron)
{
    return QStringLiteral("Strona %1 z %2").arg(strona).arg(liczbaStron);
}

QString TekstPowiekszenia(double powiekszenie, const QLocale& locale)
{
    // Zoom steps of 0.1 leave binary noise (1.1 × 100 = 110.00000000000001);
    // the text is decided on the value rounded to the two decimals shown.
    const double z = std::round(powiekszenie * 10000.0) / 100.0;
    // Whole percents print without decimals, e.g. 0.75 gives 75 and "75 %"; 0.725 gives 72.5 and
    // two decimals in the locale's form.
    if (z == std::floor(z))
        return QString::number(static_cast<long long>(z)) + QStringLiteral(" %");
    return locale.toString(z, 'f', 2) + QStringLiteral(" %");
}

namespace {
ZrodloNazwyPdf& zrodlo()
{
    // Starts empty, so until a source is registered BiezaceDaneNazwyPdf returns default data with
    // kreatorIstnieje false.
    static ZrodloNazwyPdf z;
    return z;
}
} // namespace

void UstawZrodloNazwyPdf(ZrodloNazwyPdf z) { zrodlo() = std::move(z); }

DaneNazwyPdf BiezaceDaneNazwyPdf() { return zrodlo() ? zrodlo()() : DaneNazwyPdf{}; }

QString ProponowanaNazwaPdf(const DaneNazwyPdf& dane, const QDate& dzisiaj, int rokPodatkowy)
{
    // Month and day carry no leading zeros.
    const QString data = QStringLiteral("%1-%2-%3").arg(dzisiaj.year()).arg(dzisiaj.month()).arg(dzisiaj.day());
    const QString zaRok = QStringLiteral("za rok %1 - %2").arg(rokPodatkowy).arg(data);
    const bool saNazwiska = !dane.imie.isEmpty() && !dane.nazwisko.isEmpty();
    // The person's name is used only when the wizard exists and both first and last name are
    // filled; otherwise the generic "Druk PDF" prefix is used.
    if (dane.kreatorIstnieje && saNazwiska) {
        const QString osoba = dane.imie + QLatin1Char(' ') + dane.nazwisko + QStringLiteral(" - ");
        if (dane.pokazanyRaport)
            return osoba + dane.nazwaFormularza + QLatin1Char(' ') + zaRok;
        return osoba + zaRok;
    }
    return QStringLiteral("Druk PDF ") + zaRok;
}

} // namespace davevo
