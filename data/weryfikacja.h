#pragma once

// Checks of the identifiers a taxpayer, an employer or an account carries
// (NIP, PESEL, REGON, IBAN, e-mail), the birth date a PESEL encodes, the
// specialised tax offices, the office codes of older data files, and the
// look-ups between names and codes of tax offices and countries in the
// dictionaries. The checks show no messages: each caller words its own.

#include <QLatin1String>
#include <QString>

#include <array>
#include <optional>

namespace davevo {

// Results of the number checks: 0 valid, -1 invalid, -2 empty (NIP, PESEL
// and REGON only). Dashes anywhere and blanks around the digits are ignored.
int SprawdzNIP(const QString& nip);
int SprawdzPESEL(const QString& pesel);
int SprawdzREGON(const QString& regon); // 9 or 14 digits
// Shape only (country letters, two digits, 14..34 letters and digits in
// all, blanks ignored); no check digits are computed. 0 or -1.
int SprawdzIBAN(const QString& rachunek);
// 0 when the trimmed text holds "@" and "."; -1 otherwise.
int SprawdzEmail(const QString& email);

// Birth date parts of a PESEL as texts: a month part above 12 means the
// years 2000..2099 and the month less 20 (without a leading zero); otherwise
// 1900..1999 with the month as written. The year is empty when the month
// part is not a number.
void DataUrodzeniaZPesel(const QString& pesel, QString& dzien, QString& miesiac, QString& rok);

// The 21 offices that serve only particular taxpayers.
inline constexpr std::array<QLatin1String, 21> UrzedySkarboweWyspecjalizowane = {
    QLatin1String("0271"), QLatin1String("0471"), QLatin1String("0671"), QLatin1String("0871"),
    QLatin1String("1071"), QLatin1String("1271"), QLatin1String("1436"), QLatin1String("1471"),
    QLatin1String("1472"), QLatin1String("1473"), QLatin1String("1671"), QLatin1String("1871"),
    QLatin1String("2071"), QLatin1String("2271"), QLatin1String("2471"), QLatin1String("2472"),
    QLatin1String("2671"), QLatin1String("2871"), QLatin1String("3071"), QLatin1String("3072"),
    QLatin1String("3271"),
};
bool CzyKodUrzeduWyspecjalizowanego(const QString& kodUrzedu);

// The four-digit office code of a five-digit office identifier of older data
// files ("10101" -> "0202"); exact comparison, "" for any other text.
QString KodUrzeduZIdentyfikatora(const QString& identyfikator);

// --- Look-ups in the dictionary tables ---------------------------------------

// Where the look-ups find the dictionary tables; the database module
// implements it over SLOW_US, SLOW_KRAJE and SLOW_DZIAROL and registers it at start-up.
class DictionaryLookup {
public:
    virtual ~DictionaryLookup() = default;
    // The value of `resultColumn` in the row of `table` whose `keyColumn`
    // equals `key` exactly (case-sensitive, whole value); nothing when no
    // row does. Opens the table when it is closed; a found row becomes the
    // table's current row.
    virtual std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                          const QString& resultColumn) = 0;
};

// Registers the dictionaries (nullptr: none; every look-up then finds nothing).
void setDictionaryLookup(DictionaryLookup* lookup);

QString KodUrzeduSkarbowego(const QString& nazwaUrzedu);   // SLOW_US.NAZWA = trimmed name -> EDEKL_NUMER
QString NazwaUrzeduSkarbowego(const QString& kodUrzedu);   // EDEKL_NUMER = trimmed, upper-cased code -> NAZWA
QString SkrotKraju(const QString& nazwaKraju);             // SLOW_KRAJE.NAZWA = trimmed, upper-cased -> SKROT
QString NazwaKraju(const QString& skrotKraju);             // SKROT = trimmed, upper-cased -> NAZWA
QString NumerDzialuRolnego(const QString& nazwaDzialu);    // SLOW_DZIAROL.NAZWA = name as it stands -> NUMER
QString JednostkaDzialuRolnego(const QString& nazwaDzialu); // SLOW_DZIAROL.NAZWA = name as it stands -> JEDNOSTKA
// False for one of the specialised offices; true otherwise, also for a name
// the dictionary does not hold.
bool CzyUrzadNieWyspecjalizowany(const QString& nazwaUrzedu);

} // namespace davevo
