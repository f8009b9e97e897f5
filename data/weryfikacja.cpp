/*
 * Checks Polish identifiers, bank account forms and e-mail texts, and maps tax office identifiers,
 * names and codes. The NIP, PESEL and REGON checks share cyfry, which normalises the text and
 * splits it into digits. Each then compares a weighted sum with the last digit and returns 0 when
 * valid, -1 when invalid and -2 when empty. Old office identifiers map to codes through a table
 * built once from region ranges. Name and code look-ups go to the dictionary tables through a
 * DictionaryLookup that is set from outside.
 */
#include "data/weryfikacja.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace davevo {

namespace {

// What the three number checks share: dashes removed, blanks around
// trimmed; the digits, or nothing when a character is not a digit.
struct Cyfry {
    int wynik = 0; // 0, or -1 / -2 when the text is already decided
    qsizetype dlugosc = 0;
    // Room for the longest accepted number, the fourteen digits of a long REGON; only the first
    // dlugosc entries are filled.
    std::array<int, 14> d{};
};

// Dashes are removed before trimming, so " 123-456-32-18 " counts as ten digits, while an inner
// space fails. A length not in dlugosci gives -1 even when every character is a digit, and an
// empty or all-blank text gives -2.
Cyfry cyfry(const QString& tekst, std::initializer_list<int> dlugosci)
{
    Cyfry c;
    QString t = tekst;
    t.remove(QLatin1Char('-'));
    t = t.trimmed();
    if (t.isEmpty()) {
        c.wynik = -2;
        return c;
    }
    if (std::find(dlugosci.begin(), dlugosci.end(), t.size()) == dlugosci.end()) {
        c.wynik = -1;
        return c;
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t z = t.at(i).unicode();
        if (z < u'0' || z > u'9') {
            c.wynik = -1;
            return c;
        }
        c.d[static_cast<size_t>(i)] = z - u'0';
    }
    c.dlugosc = t.size();
    return c;
}

// Reads only the first N digits, N being the weight count, so the check digit after them is left
// out.
template <size_t N>
int sumaWazona(const Cyfry& c, const int (&wagi)[N])
{
    int s = 0;
    for (size_t i = 0; i < N; ++i)
        s += wagi[i] * c.d[i];
    return s;
}

} // namespace

int SprawdzNIP(const QString& nip)
{
    const Cyfry c = cyfry(nip, {10});
    if (c.wynik != 0)
        return c.wynik;
    // For example, 1234563218: the weighted sum is 6+10+21+8+15+24+15+12+7 = 118, and 118 % 11 = 8
    // matches the last digit, so the result is 0.
    static constexpr int wagi[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    // A remainder of 10 is accepted with the check digit 0.
    return (sumaWazona(c, wagi) % 11) % 10 == c.d[9] ? 0 : -1;
}

int SprawdzPESEL(const QString& pesel)
{
    const Cyfry c = cyfry(pesel, {11});
    if (c.wynik != 0)
        return c.wynik;
    // For example, 44051401359: the sum is 101, the remainder 1, and the check digit 10 - 1 = 9
    // equals the last digit, so the result is 0.
    static constexpr int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    const int reszta = sumaWazona(c, wagi) % 10;
    const int kontrolna = reszta == 0 ? 0 : 10 - reszta;
    return kontrolna == c.d[10] ? 0 : -1;
}

int SprawdzREGON(const QString& regon)
{
    // A nine-digit REGON weighs eight digits, and a fourteen-digit one weighs thirteen with a zero
    // weight on the fifth. Both accept a remainder of 10 with the check digit 0.
    const Cyfry c = cyfry(regon, {9, 14});
    if (c.wynik != 0)
        return c.wynik;
    int s;
    int kontrolna;
    if (c.dlugosc == 9) {
        static constexpr int wagi[] = {8, 9, 2, 3, 4, 5, 6, 7};
        s = sumaWazona(c, wagi);
        kontrolna = c.d[8];
    } else {
        static constexpr int wagi[] = {2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
        s = sumaWazona(c, wagi);
        kontrolna = c.d[13];
    }
    return (s % 11) % 10 == kontrolna ? 0 : -1;
}

// Only the text's form is tested. Spaces are removed and case is ignored; then come two letters,
// two digits and only letters or digits, with 14 to 34 characters in all.
int SprawdzIBAN(const QString& rachunek)
{
    QString t = rachunek;
    t.remove(QLatin1Char(' '));
    t = t.toUpper();
    auto litera = [](QChar z) { return z >= QLatin1Char('A') && z <= QLatin1Char('Z'); };
    auto cyfra = [](QChar z) { return z >= QLatin1Char('0') && z <= QLatin1Char('9'); };
    if (t.size() < 2 || !litera(t.at(0)) || !litera(t.at(1)))
        return -1;
    if (t.size() < 4 || !cyfra(t.at(2)) || !cyfra(t.at(3)))
        return -1;
    if (t.size() < 14 || t.size() > 34)
        return -1;
    for (qsizetype i = 4; i < t.size(); ++i) {
        if (!litera(t.at(i)) && !cyfra(t.at(i)))
            return -1;
    }
    return 0;
}

int SprawdzEmail(const QString& email)
{
    const QString t = email.trimmed();
    // Any trimmed text with an '@' and a '.' anywhere passes, in either order.
    return t.contains(QLatin1Char('@')) && t.contains(QLatin1Char('.')) ? 0 : -1;
}

void DataUrodzeniaZPesel(const QString& pesel, QString& dzien, QString& miesiac, QString& rok)
{
    // The first six characters give year, month and day. A month of 13 or more is read as 20xx
    // with 20 subtracted, so "022714" gives day "14", month "7" and year "2002". A non-numeric
    // month clears only the year.
    rok = pesel.mid(0, 2);
    miesiac = pesel.mid(2, 2);
    dzien = pesel.mid(4, 2);
    bool liczba = false;
    const int m = miesiac.toInt(&liczba);
    if (!liczba) {
        rok.clear();
        return;
    }
    if (m < 13) {
        rok = QLatin1String("19") + rok;
    } else {
        miesiac = QString::number(m - 20);
        rok = QLatin1String("20") + rok;
    }
}

bool CzyKodUrzeduWyspecjalizowanego(const QString& kodUrzedu)
{
    // An exact, case-sensitive comparison with the entries of UrzedySkarboweWyspecjalizowane.
    return std::find(UrzedySkarboweWyspecjalizowane.begin(), UrzedySkarboweWyspecjalizowane.end(), kodUrzedu)
        != UrzedySkarboweWyspecjalizowane.end();
}

namespace {

// Office numbers of each region in the identifiers of older data files.
struct RegionUrzedow {
    int region;
    const char* urzedy; // ranges "a-b" and single numbers joined by ","
};

// Each region's office numbers expand to the identifiers "1" + region + office, two digits each;
// for example, region 4 yields 10401 to 10413 and 10491.
constexpr RegionUrzedow regionyUrzedow[] = {
    {1, "01-31,71,72,91"},  {2, "01-20,71,72,91"},          {3, "01-19,71,72,91"},
    {4, "01-13,91"},        {5, "01-26,71,72,91"},          {6, "01-27,91"},
    {7, "01-46,71,72,91,92,93"}, {8, "01-12,91"},           {9, "01-21,71,72,91"},
    {10, "01-13,91"},       {11, "01-19,71,91"},            {12, "01-35,91,92"},
    {13, "01-12,71,72,91"}, {14, "01-15,91"},               {15, "01-22,24-35,71,72,73,91,92"},
    {16, "01-19,91"},
};

// Identifiers whose offices got codes out of the common pattern.
constexpr const char* kodyWlasne[][2] = {
    {"10127", "0229"}, {"10128", "0228"}, {"10171", "0233"}, {"10172", "0234"}, {"10271", "0422"},
    {"10272", "0423"}, {"10371", "0621"}, {"10372", "0622"}, {"10571", "1028"}, {"10572", "1029"},
    {"10607", "1228"}, {"10746", "1449"}, {"10771", "1447"}, {"10772", "1448"}, {"10916", "1822"},
    {"10971", "1823"}, {"10972", "2015"}, {"11171", "2221"}, {"11371", "2614"}, {"11372", "2615"},
    {"11524", "3026"}, {"11525", "3025"}, {"11571", "3037"}, {"11572", "3038"}, {"11573", "3039"},
};

QString dwieCyfry(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A code is twice the region in two digits, followed by two more characters. The special pairs are
// checked first, then the two runs that keep the office number, then offices 91 to 93 as "7" plus
// 1 to 3, and otherwise the office number plus one. For example, region 4 office 5 gives 0806,
// region 4 office 91 gives 0871, and region 6 office 10 gives 1210.
QString kodZIdentyfikatora(int region, int urzad)
{
    const QString identyfikator = QLatin1Char('1') + dwieCyfry(region) + dwieCyfry(urzad);
    for (const auto& para : kodyWlasne) {
        if (identyfikator == QLatin1String(para[0]))
            return QString::fromLatin1(para[1]);
    }
    // Two runs of offices keep their own number after the region's code.
    if ((region == 6 && urzad >= 8 && urzad <= 27) || (region == 9 && urzad >= 17 && urzad <= 21))
        return dwieCyfry(2 * region) + dwieCyfry(urzad);
    if (urzad >= 91 && urzad <= 93) // the specialised offices
        return dwieCyfry(2 * region) + QLatin1Char('7') + QString::number(urzad - 90);
    return dwieCyfry(2 * region) + dwieCyfry(urzad + 1);
}

QHash<QString, QString> zbudujKodyUrzedow()
{
    QHash<QString, QString> kody;
    for (const RegionUrzedow& r : regionyUrzedow) {
        for (const QString& czesc : QString::fromLatin1(r.urzedy).split(QLatin1Char(','))) {
            // A part without a dash has equal first and last bounds, so "91" adds one identifier
            // and "24-35" adds twelve.
            const QStringList granice = czesc.split(QLatin1Char('-'));
            const int od = granice.first().toInt();
            const int doUrzedu = granice.last().toInt();
            for (int urzad = od; urzad <= doUrzedu; ++urzad)
                kody.insert(QLatin1Char('1') + dwieCyfry(r.region) + dwieCyfry(urzad), kodZIdentyfikatora(r.region, urzad));
        }
    }
    return kody;
}

} // namespace

QString KodUrzeduZIdentyfikatora(const QString& identyfikator)
{
    // Built once on first use; an identifier that is not listed gives the empty text.
    static const QHash<QString, QString> kody = zbudujKodyUrzedow();
    return kody.value(identyfikator);
}

// --- Look-ups in the dictionary tables ---------------------------------------

namespace {

// Not owned. It stays null until setDictionaryLookup is called, and until then every look-up gives
// the empty text.
DictionaryLookup* slowniki = nullptr;

QString wyszukaj(const char* tabela, const char* kolumna, const QString& klucz, const char* wynik)
{
    // An empty key skips the query, and a key with no matching row also gives the empty text.
    if (!slowniki || klucz.isEmpty())
        return QString();
    return slowniki
        ->locate(QString::fromLatin1(tabela), QString::fromLatin1(kolumna), klucz, QString::fromLatin1(wynik))
        .value_or(QString());
}

} // namespace

void setDictionaryLookup(DictionaryLookup* lookup)
{
    // The caller keeps the object alive while look-ups may run; passing null turns them off again.
    slowniki = lookup;
}

QString KodUrzeduSkarbowego(const QString& nazwaUrzedu)
{
    // Office names are only trimmed and keep their case, whereas codes and country texts are
    // upper-cased before the look-up.
    return wyszukaj("SLOW_US", "NAZWA", nazwaUrzedu.trimmed(), "EDEKL_NUMER");
}

QString NazwaUrzeduSkarbowego(const QString& kodUrzedu)
{
    return wyszukaj("SLOW_US", "EDEKL_NUMER", kodUrzedu.trimmed().toUpper(), "NAZWA");
}

QString SkrotKraju(const QString& nazwaKraju)
{
    return wyszukaj("SLOW_KRAJE", "NAZWA", nazwaKraju.trimmed().toUpper(), "SKROT");
}

QString NazwaKraju(const QString& skrotKraju)
{
    return wyszukaj("SLOW_KRAJE", "SKROT", skrotKraju.trimmed().toUpper(), "NAZWA");
}

QString NumerDzialuRolnego(const QString& nazwaDzialu)
{
    // Farming-section names go to the look-up exactly as given, without trimming or case change.
    return wyszukaj("SLOW_DZIAROL", "NAZWA", nazwaDzialu, "NUMER");
}

QString JednostkaDzialuRolnego(const QString& nazwaDzialu)
{
    return wyszukaj("SLOW_DZIAROL", "NAZWA", nazwaDzialu, "JEDNOSTKA");
}

bool CzyUrzadNieWyspecjalizowany(const QString& nazwaUrzedu)
{
    // The name is first turned into its code through SLOW_US, and that code is then tested against
    // the specialised list.
    return !CzyKodUrzeduWyspecjalizowanego(KodUrzeduSkarbowego(nazwaUrzedu));
}

} // namespace davevo
