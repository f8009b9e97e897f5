/*
 * Reads the bulk import's input files. CzytajListe and PodzielWierszListy turn a semicolon list
 * into numbered rows of fields. The chosen-employees reader and the foreign-income reader check
 * each row's field count and turn its fields into records, or into a person's seven values. A
 * faulty row is reported in red on the console and makes the result false, and reading goes on.
 * Amounts from the lists and from XML nodes of the employee files both pass through KwotaZTekstu.
 * The XML helpers turn parse failures into BladDanychImportu.
 */
#include "efiling/import_masowy_pliki.h"

#include "data/komunikat.h"
#include "data/weryfikacja.h"
#include "efiling/konsola_masowa.h"
#include "platform/text/code_page.h"
#include "platform/text/number_text.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace davevo {

namespace {

// The exact field counts a row must have: a chosen-employees row uses indices 0..12 and a
// foreign-income row uses 0..10. A row with any other count is reported and skipped.
constexpr int PolaWybranych = 13;
constexpr int PolaPrzychodow = 11;

// Each red line is also logged under a fresh random action key, so two errors written in the same
// minute seldom share a key and replace one another in the log.
void czerwona(Konsola& konsola, const QString& tekst)
{
    konsola.DopiszDoKonsoliILogu(tekst, LiniaBledu, LosowyNumerAkcji());
}

QString bladWybranych(const QString& tekst)
{
    return QStringLiteral("Błąd danych wybranego pracownika (CSV): ") + tekst;
}

QString nieLiczba(const QString& tekst)
{
    return QStringLiteral("\"%1\" nie jest poprawną liczbą").arg(tekst);
}

} // namespace

// Walks the line once with index i. A field opening with a quote is copied up to its closing
// quote, with a doubled quote kept as one, and the rest of the line is taken when no closing quote
// comes. Whatever follows, up to the next ';', is appended unquoted. E.g. `a;"b;c"d;` gives a,
// b;cd and an empty last field, because the trailing ';' loops once more with i == n.
QStringList PodzielWierszListy(const QString& linia)
{
    QStringList pola;
    // Without this return, an empty line would give one empty field instead of none.
    if (linia.isEmpty())
        return pola;
    QString pole;
    int i = 0;
    const int n = linia.size();
    for (;;) {
        if (i < n && linia[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (linia[i] == QLatin1Char('"')) {
                    if (i + 1 < n && linia[i + 1] == QLatin1Char('"')) {
                        pole += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                pole += linia[i++];
            }
        }
        while (i < n && linia[i] != QLatin1Char(';'))
            pole += linia[i++];
        pola << pole;
        pole.clear();
        if (i >= n)
            break;
        ++i; // the ";"
    }
    return pola;
}

// The file is read whole and split at '\n', and each line's trailing '\r' is dropped, so Windows
// and Unix line ends both work. Index 0, the heading, is skipped, and each row is numbered index +
// 1, which is its line number counting from 1.
std::vector<WierszListy> CzytajListe(const QString& sciezka, bool utf8)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw BladDanychImportu(QStringLiteral("Nie można otworzyć pliku \"%1\": %2").arg(sciezka, plik.errorString()));
    const QByteArray bajty = plik.readAll();
    std::vector<WierszListy> wiersze;
    QList<QByteArray> linie = bajty.split('\n');
    // A final line break ends the last line; it does not begin another.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    for (int i = 1; i < linie.size(); ++i) {
        QByteArray linia = linie[i];
        if (linia.endsWith('\r'))
            linia.chop(1);
        const QString tekst = utf8 ? QString::fromUtf8(linia) : fromAnsi(linia);
        // An empty line in the middle becomes a row with no fields, which both readers report as a
        // wrong field count.
        wiersze.push_back({i + 1, PodzielWierszListy(tekst)});
    }
    return wiersze;
}

QString PoleX(const QString& pole)
{
    const QString t = pole.trimmed();
    return t.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 ? QString() : t;
}

// Only the first '.' becomes ','. Any later dot is left to parseNumber, so "1.5" and "1,5" read
// alike.
std::optional<double> KwotaZTekstu(const QString& tekst)
{
    QString t = tekst;
    const int kropka = t.indexOf(QLatin1Char('.'));
    if (kropka >= 0)
        t[kropka] = QLatin1Char(',');
    return parseNumber(t);
}

// Works in two passes. The first pass turns each row into a WybranyPracownik. A row whose relation
// starts with "M_" is not an employee: it files the spouse's surname;first name;birth date under
// the rest of the relation in upper case. The second pass joins each "P_" relation to its spouse,
// so a spouse row may stand before or after its partner. E.g. relation "P_a1" with a row "M_A1"
// gives malzonek "a1;surname;name;date".
bool WczytajWybranychPracownikow(const QString& plik, bool utf8, Konsola& konsola,
                                 std::vector<WybranyPracownik>& wybrani)
{
    bool wynik = true;
    try {
        // Spouse rows by relation key (letter case does not count); a later
        // row of the same key replaces an earlier one.
        std::map<QString, QString> malzonkowie;
        for (const WierszListy& w : CzytajListe(plik, utf8)) {
            // The number in messages is the count of employees accepted so far plus one. Spouse
            // rows and rejected rows do not advance it, unlike the file line number used by the
            // foreign-income reader.
            const int n = static_cast<int>(wybrani.size()) + 1;
            if (w.pola.size() != PolaWybranych) {
                czerwona(konsola, bladWybranych(QStringLiteral("nieprawidłowa liczba danych (pracownik nr %1)").arg(n)));
                wynik = false;
                continue;
            }
            const QStringList& p = w.pola;
            const QString relacja = p[10];
            if (relacja.startsWith(QLatin1String("M_"))) {
                malzonkowie[relacja.mid(2).toUpper()] = p[1] + QLatin1Char(';') + p[2] + QLatin1Char(';') + p[3];
                continue;
            }
            const std::optional<double> kwota = KwotaZTekstu(p[4]);
            if (!kwota) {
                czerwona(konsola, bladWybranych(QStringLiteral("błędna kwota autoryzująca (pracownik nr %1)").arg(n)));
                wynik = false;
                continue;
            }
            WybranyPracownik r;
            r.klucz = p[1] + QLatin1Char(';') + p[2] + QLatin1Char(';') + p[3];
            r.malzonek = relacja.startsWith(QLatin1String("P_")) ? relacja.mid(2) : QString();
            // The amount is written again with a decimal comma, so "100.5" and "100,5" give the
            // same text.
            r.kwota = formatGeneral(*kwota, QLatin1Char(','));
            r.iban = PoleX(p[5]);
            r.krajBank = PoleX(p[6]).toUpper();
            // A country name with no code is reported but the row is still kept, with an empty
            // kodBank; only the result turns false.
            if (!r.krajBank.isEmpty()) {
                r.kodBank = SkrotKraju(r.krajBank);
                if (r.kodBank.isEmpty()) {
                    czerwona(konsola, bladWybranych(QStringLiteral("brak kodu kraju dla nazwy: ") + p[6].trimmed()));
                    wynik = false;
                }
            }
            r.walutaBank = p[7].trimmed();
            r.swift = PoleX(p[8]);
            r.sposob = p[9].trimmed();
            r.krs = PoleX(p[11]);
            r.cel = PoleX(p[12]);
            wybrani.push_back(r);
        }
        // Runs after all rows are read, so spouse rows may come anywhere in the file; i + 1 is the
        // employee's position in wybrani.
        for (size_t i = 0; i < wybrani.size(); ++i) {
            WybranyPracownik& r = wybrani[i];
            if (r.malzonek.isEmpty())
                continue;
            const auto it = malzonkowie.find(r.malzonek.toUpper());
            if (it == malzonkowie.end()) {
                czerwona(konsola, bladWybranych(QStringLiteral("brak małżonka w relacji(%1) (pracownik nr %2)")
                                                    .arg(r.malzonek)
                                                    .arg(i + 1)));
                wynik = false;
            } else {
                r.malzonek += QLatin1Char(';') + it->second;
            }
        }
    } catch (const std::exception& e) {
        // Only a failure of the reading as a whole ends up here, as a message box. Employees added
        // before the throw stay in wybrani.
        KomunikatOK(QStringLiteral("Błędne lub uszkodzone dane wybranych pracowników (CSV): ") + QString::fromUtf8(e.what()));
        wynik = false;
    }
    return wynik;
}

// A missing file is not an error: the result stays true and wartosci is unchanged.
bool WczytajPrzychodyZagraniczne(const QString& plik, bool utf8, const QString& nazwisko, const QString& imie,
                                 const QString& dataUr, Konsola& konsola, QStringList& wartosci)
{
    if (!QFileInfo::exists(plik))
        return true;
    bool wynik = true;
    try {
        for (const WierszListy& w : CzytajListe(plik, utf8)) {
            if (w.pola.size() != PolaPrzychodow) {
                czerwona(konsola, QStringLiteral("Błąd danych przychodów zagranicznych (CSV): nieprawidłowa liczba "
                                                 "danych (pracownik nr %1)")
                                      .arg(w.linia));
                wynik = false;
                continue;
            }
            const QStringList& p = w.pola;
            // Exact comparison: letter case and spaces must match the given person's data.
            if (p[1] != nazwisko || p[2] != imie || p[3] != dataUr)
                continue;
            // The seven values are always the list's first seven entries: a
            // later row of the person fills them again and keeps what its
            // "X" fields leave.
            while (wartosci.size() < 7)
                wartosci << (wartosci.isEmpty() ? QString() : wartosci.size() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            // The first two values are copied from every matching row as they stand, even when
            // empty or "X". Only values 2..6 keep an earlier row's text when the field is empty or
            // "X", and this "X" test is case-sensitive, unlike PoleX.
            wartosci[0] = p[4];
            wartosci[1] = p[5];
            for (int i = 2; i <= 6; ++i) {
                const QString t = p[i + 4].trimmed();
                if (!t.isEmpty() && t != QLatin1String("X"))
                    wartosci[i] = p[i + 4];
            }
        }
    } catch (const std::exception& e) {
        KomunikatOK(QStringLiteral("Błędne lub uszkodzone dane wybranych pracowników (CSV): ") + QString::fromUtf8(e.what()));
        wynik = false;
    }
    return wynik;
}

QString TekstWezla(const xml::Element& wezel, const QString& nazwa)
{
    const xml::Element e = wezel.firstChild(nazwa);
    return e ? e.text() : QString();
}

// Text that parses as a whole number but falls outside the int range is rejected in the same way
// as text that is no number.
int LiczbaWezla(const xml::Element& wezel, const QString& nazwa)
{
    const QString t = TekstWezla(wezel, nazwa);
    if (t.isEmpty())
        return 0;
    const std::optional<qint64> v = parseInteger(t);
    if (!v || *v < INT_MIN || *v > INT_MAX)
        throw BladDanychImportu(nieLiczba(t));
    return static_cast<int>(*v);
}

// Uses KwotaZTekstu, so XML amounts follow the same '.'/',' rule as the lists; an absent or empty
// node counts as 0.
double KwotaWezla(const xml::Element& wezel, const QString& nazwa)
{
    const QString t = TekstWezla(wezel, nazwa);
    if (t.isEmpty())
        return 0;
    const std::optional<double> v = KwotaZTekstu(t);
    if (!v)
        throw BladDanychImportu(nieLiczba(t));
    return *v;
}

// Children are taken by position, not by name: the first four fill id, first name, surname and
// birth date. When there are fewer children the rest stay empty, and extra children are ignored.
OsobaPozycji CzytajOsobe(const xml::Element& osobaFizyczna)
{
    OsobaPozycji o;
    const std::vector<xml::Element> d = osobaFizyczna.children();
    QString* pola[] = {&o.id, &o.imie, &o.nazwisko, &o.dataUr};
    for (size_t i = 0; i < d.size() && i < 4; ++i)
        *pola[i] = d[i].text();
    return o;
}

// A document with no root gives no entries rather than an error.
std::vector<xml::Element> PozycjePliku(const xml::Document& dokument)
{
    const xml::Element korzen = dokument.root();
    return korzen ? korzen.children(QStringLiteral("tns:Pozycja")) : std::vector<xml::Element>{};
}

// Any std::exception from parsing becomes BladDanychImportu carrying the same text.
xml::Document WczytajPlikPracownikow(const QString& plik)
{
    try {
        return xml::Document::parseFile(plik);
    } catch (const std::exception& e) {
        throw BladDanychImportu(QString::fromUtf8(e.what()));
    }
}

} // namespace davevo
