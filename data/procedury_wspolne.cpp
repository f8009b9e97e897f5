/*
 * Shared text and number helpers. They read a quoted attribute, split text, keep name=value lists
 * with lookup that ignores case, pad and clean strings, and produce random text, numbers and
 * permutations from Services::random(). They also build a numeric tax micro-account with mod-97
 * check digits, print a 26-character account in groups of four, and post a file with form fields
 * as multipart. Parsing failures and a failed upload are reported by exceptions, not by return
 * values.
 */
#include "data/procedury_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "platform/net/http_client.h"
#include "platform/shell/services.h"
#include "platform/text/code_page.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"

namespace davevo {

QString WartoscAtrybutu(const QString& tekst, const QString& nazwa)
{
    // Finds the first occurrence of `name="` and returns the text up to the next quote; an empty
    // name, a missing attribute or a missing closing quote returns an empty string.
    const QString poczatek = nazwa + QStringLiteral("=\"");
    const qsizetype od = tekst.indexOf(poczatek);
    if (nazwa.isEmpty() || od < 0)
        return QString();
    const qsizetype start = od + poczatek.size();
    const qsizetype koniec = tekst.indexOf(QLatin1Char('"'), start);
    if (koniec < 0)
        return QString();
    return tekst.mid(start, koniec - start);
}

void PodzielTekst(const QString& tekst, QChar separator, QStringList& lista)
{
    // Empty parts are kept, so an empty text gives a list with one empty entry.
    lista = tekst.trimmed().split(separator, Qt::KeepEmptyParts);
}

void PodzielTekstWg(const QString& tekst, const QString& separator, QStringList& lista)
{
    lista.clear();
    QString reszta = tekst.trimmed();
    // An empty separator would match everywhere, so the trimmed text becomes the only entry.
    if (separator.isEmpty()) {
        lista << reszta;
        return;
    }
    // For "a--b--" with "--" the result is "a", "b" and "", since the rest after the last
    // separator is always appended.
    for (qsizetype at = reszta.indexOf(separator); at >= 0; at = reszta.indexOf(separator)) {
        lista << reszta.left(at);
        reszta = reszta.mid(at + separator.size());
    }
    lista << reszta;
}

namespace {

qsizetype indeksNazwy(const QStringList& lista, const QString& nazwa)
{
    for (qsizetype i = 0; i < lista.size(); ++i) {
        // Entries without '=' are skipped; the part before the first '=' is compared without
        // regard to case.
        const qsizetype eq = lista[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && QStringView(lista[i]).left(eq).compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString dopelnij(const QString& tekst, QChar znak, int dlugosc, bool pustyGdyPusty, bool zLewej)
{
    const QString t = tekst.trimmed();
    if (pustyGdyPusty && t.isEmpty())
        return QString();
    // Text already at or beyond the length is returned trimmed but not cut; with pustyGdyPusty,
    // blank text stays empty instead of becoming all padding.
    if (t.size() >= dlugosc)
        return t;
    const QString wypelnienie(dlugosc - t.size(), znak);
    return zLewej ? wypelnienie + t : t + wypelnienie;
}

} // namespace

void ParsujListeWartosci(const QString& tekst, QStringList& lista, QChar separatorPar, QChar separatorNazwy)
{
    lista.clear();
    if (tekst.isEmpty())
        return;
    for (const QString& para : tekst.split(separatorPar, Qt::KeepEmptyParts)) {
        const QStringList czesci = para.split(separatorNazwy, Qt::KeepEmptyParts);
        // A pair without the name separator throws, so text such as "a" is rejected; parts after
        // the second are dropped.
        if (czesci.size() < 2)
            throw std::out_of_range("list entry without a name separator: " + para.toStdString());
        // An empty value is stored as a single space, so WartoscZListy returns " " for it, not an
        // empty string.
        const QString wartosc = czesci[1].isEmpty() ? QStringLiteral(" ") : czesci[1];
        const QString wpis = czesci[0] + QLatin1Char('=') + wartosc;
        const qsizetype i = indeksNazwy(lista, czesci[0]);
        // A repeated name, whatever its case, replaces the earlier entry in its place, so the last
        // value wins and the list order follows first appearance.
        if (i >= 0)
            lista[i] = wpis;
        else
            lista << wpis;
    }
}

QString WartoscZListy(const QStringList& lista, const QString& nazwa)
{
    const qsizetype i = indeksNazwy(lista, nazwa);
    return i < 0 ? QString() : lista[i].mid(lista[i].indexOf(QLatin1Char('=')) + 1);
}

QString DopelnijZLewej(const QString& tekst, QChar znak, int dlugosc, bool pustyGdyPusty)
{
    return dopelnij(tekst, znak, dlugosc, pustyGdyPusty, true);
}

QString DopelnijZPrawej(const QString& tekst, QChar znak, int dlugosc, bool pustyGdyPusty)
{
    return dopelnij(tekst, znak, dlugosc, pustyGdyPusty, false);
}

QString UsunZnak(const QString& tekst, QChar znak)
{
    QString t = tekst;
    return t.remove(znak);
}

int StrToIntLubZero(const QString& tekst)
{
    // Blank text gives 0, while non-numeric text or a value outside the int range throws.
    if (tekst.trimmed().isEmpty())
        return 0;
    const std::optional<qint64> v = parseInteger(tekst);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        throw std::invalid_argument("not an integer: " + tekst.toStdString());
    return static_cast<int>(*v);
}

QString ZnacznikCzasu()
{
    return formatDateTime(u"yyyymmdd_hh_nn", Services::clock().now());
}

QString LosowyTekst(int dlugosc)
{
    static const QString znaki = QStringLiteral("abcdefgijlmopqrstuwxyz1234567890");
    QString t;
    for (int i = 0; i < dlugosc; ++i)
        t += znaki[static_cast<qsizetype>(Services::random().bounded(static_cast<quint32>(znaki.size())))];
    return t;
}

int LosowaLiczba(int od, int doLiczby)
{
    // The result lies in [od, doLiczby); an empty or reversed range returns od.
    if (doLiczby <= od)
        return od;
    // The difference is taken in 64 bits, so od = INT_MIN and doLiczby = INT_MAX gives 4294967295
    // without overflow.
    const auto zakres = static_cast<quint32>(static_cast<qint64>(doLiczby) - od);
    return static_cast<int>(od + static_cast<qint64>(Services::random().bounded(zakres)));
}

void LosowaKolejnosc(int ile, int zakres, QStringList& lista)
{
    const qsizetype poczatek = lista.size();
    for (int i = 0; i < zakres; ++i)
        lista << QString::number(i);
    // Partial Fisher–Yates shuffle: position j swaps with a random one from j to the end, so the
    // first `ile` appended entries form a random selection of 0..zakres-1; entries already in the
    // list stay put.
    for (int j = 0; j < ile && j < zakres; ++j)
        lista.swapItemsAt(poczatek + j, poczatek + j + LosowaLiczba(0, zakres - j));
}

QString LosowyNumer()
{
    // The parts always have 1, 5 and 4 digits, so the result always has 10 digits.
    const int pierwsza = LosowaLiczba(1, 10);
    const int srodek = LosowaLiczba(10000, 100000);
    const int koniec = LosowaLiczba(1000, 10000);
    return QString::number(pierwsza) + QString::number(srodek) + QString::number(koniec);
}

QString MikrorachunekPodatkowy(const QString& identyfikator)
{
    QString typ;
    // Ten digits get type 2 and eleven get type 1; any other length, or any non-digit, gives an
    // empty string.
    if (identyfikator.size() == 10)
        typ = QStringLiteral("2");
    else if (identyfikator.size() == 11)
        typ = QStringLiteral("1");
    else
        return QString();
    for (const QChar c : identyfikator) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    }
    const QString a = DopelnijZPrawej(PrefiksMikrorachunku.toString() + typ + identyfikator, QLatin1Char('0'), 24);
    const QString b = a + KodKrajuIBAN.toString() + QStringLiteral("00");
    // The mod-97 value is computed in two steps of 15 digits, the first remainder being prepended
    // to the next chunk, so each number fits a qint64.
    const qint64 r1 = b.left(15).toLongLong() % 97;
    const qint64 r2 = (QString::number(r1) + b.mid(15, 15)).toLongLong() % 97;
    // The check digits are 98 minus the remainder, padded to two digits (remainder 90 gives "08").
    const QString kontrolne = DopelnijZLewej(QString::number(98 - r2), QLatin1Char('0'), 2);
    return kontrolne + a.left(24);
}

QString RachunekWGrupach(const QString& rachunek)
{
    // Any other length is returned unchanged. Otherwise, "12" followed by 24 digits becomes "12
    // dddd dddd dddd dddd dddd dddd".
    if (rachunek.size() != 26)
        return rachunek;
    QString t = rachunek.left(2);
    for (int g = 0; g < 6; ++g)
        t += QLatin1Char(' ') + rachunek.mid(2 + 4 * g, 4);
    return t;
}

QString WyslijPlikPost(const QUrl& adres, const QString& polePliku, const QString& sciezkaPliku,
                       const QStringList& pola)
{
    std::vector<MultipartPart> czesci;
    for (const QString& pole : pola) {
        QStringList kawalki;
        PodzielTekst(pole, QLatin1Char(';'), kawalki);
        // Each field is "name;value", trimmed before splitting; a field without ';' throws and
        // text after a second ';' is dropped.
        if (kawalki.size() < 2)
            throw std::out_of_range("form field without \";\": " + pole.toStdString());
        MultipartPart czesc;
        czesc.name = kawalki[0];
        czesc.value = kawalki[1];
        czesci.push_back(czesc);
    }
    MultipartPart plik;
    plik.name = polePliku;
    plik.filePath = sciezkaPliku;
    plik.isFile = true;
    // The file part is always added after all the plain fields.
    czesci.push_back(plik);
    const HttpReply odpowiedz = httpClient().postMultipart(adres, czesci, TextEncoding::Windows1250);
    // A failed request throws BladWysylki with the problem text; the body of a successful reply is
    // decoded by fromAnsi.
    if (!odpowiedz.succeeded())
        throw BladWysylki(odpowiedz.problem().toStdString());
    return fromAnsi(odpowiedz.body);
}

} // namespace davevo
