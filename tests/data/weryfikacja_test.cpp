/*
 * Tests the input checks on tax numbers, PESEL, REGON, account numbers and e-mail addresses, the
 * birth date read from a PESEL, the mapping of old office identifiers onto office codes, and the
 * office and country look-ups. The check functions return 0 for valid text, -1 for invalid and,
 * where tested, -2 for text that holds nothing once spaces and dashes are dropped. The look-up
 * tests install a small in-memory dictionary through setDictionaryLookup and remove it afterwards,
 * so no database is needed.
 */
#include "data/weryfikacja.h"
#include "tests/support/fake_services.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// One input text and the code the check function is expected to return for it.
struct CheckCase {
    const char* text;
    int expected;
};

} // namespace

TEST(Weryfikacja, TaxNumberCheckDigit)
{
    // Spaces and dashes anywhere are ignored, but an inner space with only nine digits left, a
    // letter, or eleven digits fails. Text made only of spaces and dashes counts as empty and
    // gives -2.
    const CheckCase cases[] = {
        {"5260250274", 0},  {"526-025-02-74", 0}, {"52-60-250-274", 0}, {" 5260250274 ", 0}, {"1234563218", 0},
        {"5260250275", -1}, {"1000000160", 0},    // weighted sum leaves 10: valid only with a check digit 0
        {"1000000161", -1}, {"52602 0274", -1},   {"526025027", -1},    {"52602502A4", -1},  {"52602502741", -1},
        {"", -2},           {"   ", -2},          {" - - ", -2},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(SprawdzNIP(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Weryfikacja, PeselCheckDigit)
{
    // Dashes inside the eleven digits are allowed; ten or twelve digits, a letter, or a wrong last
    // digit give -1.
    const CheckCase cases[] = {
        {"44051401359", 0}, {"02270803624", 0}, {"90010112349", 0},  {"4405-1401-359", 0},
        {"44051401358", -1}, {"4405140135", -1}, {"440514013590", -1}, {"4405140135X", -1},
        {"   ", -2},        {"", -2},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(SprawdzPESEL(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Weryfikacja, RegonCheckDigitOfNineAndFourteenDigits)
{
    // Both lengths are accepted: nine and fourteen digits. The two fourteen-digit cases differ
    // only in the fifth digit and both pass, so that position carries weight zero. Ten digits, a
    // letter, or a changed last digit fail; only empty text gives -2.
    const CheckCase cases[] = {
        {"123456785", 0},      {"12-345-678-5", 0},   {"123456786", -1},
        {"12345678512347", 0}, {"12346678512347", 0}, // the fifth digit weighs nothing
        {"12345678512348", -1}, {"1234567851", -1},   {"1234A678512347", -1}, {"", -2},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(SprawdzREGON(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Weryfikacja, AccountNumberShape)
{
    // The cases cover layout and length only. Two letters in either case come first, then two
    // digits. Spaces are allowed but dashes are not, and both 12 and 13 characters are too short.
    // Unlike the other checks, empty text gives -1.
    const CheckCase cases[] = {
        {"PL61 1090 1014 0000 0712 1981 2874", 0}, {"pl61109010140000071219812874", 0}, {"DE89370400440532013000", 0},
        {"PL6111111111", -1},                        // 12 characters
        {"PL61109010141", -1},                       // 13 characters
        {"PL6", -1},  {"61PL10901014000007121981", -1}, {"PLA1109010140000071219812874", -1},
        {"PL61-1090-1014-0000-0712-1981-2874", -1},  {"PL611090101400000712198128741234567", -1}, {"", -1},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(SprawdzIBAN(QString::fromLatin1(c.text)), c.expected) << c.text;
    // 34 characters is the longest accepted length.
    EXPECT_EQ(SprawdzIBAN(QStringLiteral("PL") + QString(32, QLatin1Char('1'))), 0);  // 34 characters
    // 14 characters is the shortest accepted length, one more than the rejected thirteen.
    EXPECT_EQ(SprawdzIBAN(QStringLiteral("PL") + QString(12, QLatin1Char('1'))), 0);  // 14 characters
}

TEST(Weryfikacja, EmailNeedsAtAndDotInAnyOrder)
{
    // The text is trimmed before the check, and both an @ and a dot must be present in any order.
    // That is why "jan.kowalski@" passes and "jan@example" fails.
    const CheckCase cases[] = {{"jan@example.pl", 0}, {" jan@example.pl ", 0}, {"jan.kowalski@", 0},
                               {"jan@example", -1},   {"jan.example", -1},     {"", -1}};
    for (const CheckCase& c : cases)
        EXPECT_EQ(SprawdzEmail(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(Weryfikacja, BirthDateFromPesel)
{
    // The expected values show how the date is read. A month of 27 gives month "7" and year 2002,
    // and a month of 31 gives "11" and 2005, so months above 20 drop 20, lose their padding and
    // move the year into the 2000s. Months below 13 are copied as they are with a 19xx year. A
    // non-digit month gives an empty year, and a four-character input gives no day.
    struct Case { const char* pesel; const char* day; const char* month; const char* year; } cases[] = {
        {"02270803624", "08", "7", "2002"},  {"90010112349", "01", "01", "1990"}, {"05311212345", "12", "11", "2005"},
        {"85AB01", "01", "AB", ""},          {"1212", "", "12", "1912"},
    };
    for (const Case& c : cases) {
        QString day, month, year;
        DataUrodzeniaZPesel(QString::fromLatin1(c.pesel), day, month, year);
        EXPECT_EQ(day, QString::fromLatin1(c.day)) << c.pesel;
        EXPECT_EQ(month, QString::fromLatin1(c.month)) << c.pesel;
        EXPECT_EQ(year, QString::fromLatin1(c.year)) << c.pesel;
    }
}

TEST(Weryfikacja, OfficeCodeFromOldIdentifier)
{
    // The empty expected codes cover an identifier with no office, an unknown region, surrounding
    // spaces, empty text and a bare four-digit code. Only exact five-character identifiers map.
    struct Case { const char* id; const char* code; } cases[] = {
        {"10101", "0202"}, {"10126", "0227"}, {"10127", "0229"}, {"10128", "0228"}, {"10191", "0271"},
        {"10791", "1471"}, {"10793", "1473"}, {"11691", "3271"}, {"10607", "1228"}, {"10608", "1208"},
        {"10627", "1227"}, {"10916", "1822"}, {"10917", "1817"}, {"10921", "1821"}, {"10972", "2015"},
        {"11524", "3026"}, {"11525", "3025"}, {"11573", "3039"},
        {"11523", ""},     {"11793", ""},     {" 10101", ""},    {"10101 ", ""},    {"", ""},    {"0202", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KodUrzeduZIdentyfikatora(QString::fromLatin1(c.id)), QString::fromLatin1(c.code)) << c.id;
}

TEST(Weryfikacja, OldIdentifiersMapOntoTheFourHundredOfficialOfficeCodes)
{
    QMap<QString, QString> mapped;
    QSet<QString> specialised;
    // Every candidate identifier is "1", then the region, then the office, each as two padded
    // digits. For example, region 1 and office 1 give "10101", which maps to "0202". That makes 18
    // × 100 = 1800 candidates, and only those that map are kept.
    for (int region = 0; region <= 17; ++region) {
        for (int office = 0; office <= 99; ++office) {
            const QString id = QStringLiteral("1%1%2").arg(region, 2, 10, QLatin1Char('0')).arg(office, 2, 10, QLatin1Char('0'));
            const QString code = KodUrzeduZIdentyfikatora(id);
            if (code.isEmpty())
                continue;
            mapped.insert(id, code);
            // the offices numbered from 91 are specialised ones
            if (office >= 91) {
                EXPECT_TRUE(CzyKodUrzeduWyspecjalizowanego(code)) << id.toStdString();
            }
            if (CzyKodUrzeduWyspecjalizowanego(code))
                specialised.insert(code);
        }
    }
    // Exactly 21 distinct specialised codes are reachable, 400 identifiers map, and no two of them
    // share a code.
    EXPECT_EQ(specialised.size(), 21);
    EXPECT_EQ(mapped.size(), 400);
    const QList<QString> codes = mapped.values();
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 400) << "two identifiers share a code";

    const QByteArray xsd = test::ministrySchema(QStringLiteral(
        "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/01/05/eD/KodyUrzedowSkarbowych/KodyUrzedowSkarbowych_v8-0E.xsd"));
    QSet<QString> official;
    // Each four-digit enumeration value in the schema is an official code; the schema must list
    // exactly 400 of them.
    const QRegularExpression value(QStringLiteral("enumeration value=\"(\\d{4})\""));
    for (auto m = value.globalMatch(QString::fromUtf8(xsd)); m.hasNext();)
        official.insert(m.next().captured(1));
    ASSERT_EQ(official.size(), 400);
    for (auto it = mapped.cbegin(); it != mapped.cend(); ++it)
        EXPECT_TRUE(official.contains(it.value())) << it.key().toStdString() << " -> " << it.value().toStdString();
    // Every entry of the specialised-office list must itself be an official code.
    for (QLatin1String code : UrzedySkarboweWyspecjalizowane)
        EXPECT_TRUE(official.contains(QString(code))) << code.data();
}

namespace {

// Two tiny dictionaries, compared exactly as the database compares.
class FakeDictionaries final : public DictionaryLookup {
public:
    // Finds the first row whose "#" entry equals the table and whose key column equals the key
    // exactly, so case and spaces matter here. Any trimming or upper-casing must therefore happen
    // in the code under test. Every request is also recorded in asked.
    std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                  const QString& resultColumn) override
    {
        asked << table + QLatin1Char('.') + keyColumn + QLatin1Char('=') + key;
        for (const auto& row : rows) {
            if (row.value(QStringLiteral("#")) == table && row.value(keyColumn) == key)
                return row.value(resultColumn);
        }
        return std::nullopt;
    }
    QList<QMap<QString, QString>> rows = {
        {{"#", "SLOW_US"}, {"NAZWA", "Urząd Skarbowy w Bolesławcu"}, {"EDEKL_NUMER", "0202"}},
        {{"#", "SLOW_US"}, {"NAZWA", "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu"}, {"EDEKL_NUMER", "3071"}},
        {{"#", "SLOW_KRAJE"}, {"NAZWA", "ŁOTWA"}, {"SKROT", "LV"}},
    };
    QStringList asked;
};

// Installs the fake for the lifetime of a test and clears it in the destructor, so later tests
// never reach a destroyed object.
struct DictionariesInstalled {
    explicit DictionariesInstalled(DictionaryLookup* d) { setDictionaryLookup(d); }
    ~DictionariesInstalled() { setDictionaryLookup(nullptr); }
};

} // namespace

TEST(Weryfikacja, OfficeAndCountryLookUpsTrimAndCompareAsTheDictionaryColumnsRequire)
{
    FakeDictionaries dictionaries;
    DictionariesInstalled installed(&dictionaries);

    // Office names are trimmed but compare with case, while country names are trimmed and
    // upper-cased, Polish letters included. Country abbreviations are upper-cased too, so "lv"
    // finds LV.
    EXPECT_EQ(KodUrzeduSkarbowego(QStringLiteral("Urząd Skarbowy w Bolesławcu ")), QStringLiteral("0202"));
    EXPECT_EQ(KodUrzeduSkarbowego(QStringLiteral("URZĄD SKARBOWY W BOLESŁAWCU")), QString()); // case matters
    EXPECT_EQ(NazwaUrzeduSkarbowego(QStringLiteral(" 3071")), QStringLiteral("Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu"));
    EXPECT_EQ(NazwaUrzeduSkarbowego(QStringLiteral("9999")), QString());
    EXPECT_EQ(SkrotKraju(QStringLiteral(" łotwa ")), QStringLiteral("LV")); // Polish letters upper-cased too
    EXPECT_EQ(SkrotKraju(QString()), QString());
    EXPECT_EQ(NazwaKraju(QStringLiteral("lv")), QStringLiteral("ŁOTWA"));

    // A name missing from the dictionary counts as not specialised.
    EXPECT_FALSE(CzyUrzadNieWyspecjalizowany(QStringLiteral("Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu")));
    EXPECT_TRUE(CzyUrzadNieWyspecjalizowany(QStringLiteral("Urząd Skarbowy w Bolesławcu")));
    EXPECT_TRUE(CzyUrzadNieWyspecjalizowany(QStringLiteral("Urząd, którego nie ma")));
}

TEST(Weryfikacja, LookUpsFindNothingWithoutDictionaries)
{
    // With no lookup installed, every look-up returns empty text and every office counts as not
    // specialised.
    setDictionaryLookup(nullptr);
    EXPECT_EQ(KodUrzeduSkarbowego(QStringLiteral("Urząd Skarbowy w Bolesławcu")), QString());
    EXPECT_EQ(SkrotKraju(QStringLiteral("POLSKA")), QString());
    EXPECT_TRUE(CzyUrzadNieWyspecjalizowany(QStringLiteral("Urząd Skarbowy w Bolesławcu")));
}
