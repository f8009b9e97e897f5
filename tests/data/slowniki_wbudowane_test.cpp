/*
 * Checks the dictionaries built into the program. The first test creates a module on a new
 * database file with no dictionary folder or progress factory set. It then checks row counts, the
 * global look-up functions and a few stored values. The second test reads the ministry's code
 * schemas through test::ministrySchema and pulls out each enumeration's code and description with
 * a regular expression. It compares them with the first record of each code in the matching
 * built-in dictionary, read from the ':/dictionaries' resources.
 */
#include "data/baza_danych.h"
#include "data/slowniki.h"
#include "data/weryfikacja.h"
#include "resources/dictionary_resources.h"
#include "tests/support/fake_services.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

int count(db::SqlConnection& c, const QString& table)
{
    // The table name is pasted into the SQL text, so only fixed table names are passed in.
    QSqlQuery q = c.exec(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    q.next();
    return q.value(0).toInt();
}

TEST(SlownikiWbudowaneTest, a_new_database_is_filled_from_the_built_in_dictionaries)
{
    test::FakeServices services;
    test::TempProgramFolder folder;
    TdmBazaDanych modul(folder.file("Dane.db"));
    modul.DataModuleCreate(); // with the real progress window
    // The look-up functions below go through this global, so it is set here and cleared at the end
    // before the local module is destroyed.
    dmBazaDanych = &modul;
    db::SqlConnection& c = modul.conPolaczenie;
    EXPECT_EQ(count(c, "SLOW_US"), 400);
    EXPECT_EQ(count(c, "SLOW_NACZUS"), 400);
    EXPECT_EQ(count(c, "SLOW_KRAJE"), 255);
    EXPECT_EQ(count(c, "SLOW_DZIAROL"), 46);
    EXPECT_EQ(count(c, "SLOW_KODYEKD"), 728);
    EXPECT_GT(count(c, "SLOW_WALUTY"), 150);
    EXPECT_GT(count(c, "SLOW_OPP"), 9000);
    EXPECT_GT(count(c, "SLOW_KODYPOCZT"), 70000);
    EXPECT_TRUE(services.messages.shown.empty()) << "a first fill shows no messages";

    EXPECT_EQ(KodUrzeduSkarbowego(QString::fromUtf8("Pierwszy Urząd Skarbowy Łódź-Bałuty")), "1008");
    EXPECT_EQ(NazwaUrzeduSkarbowego("0202"), QString::fromUtf8("Urząd Skarbowy w Bolesławcu"));
    EXPECT_FALSE(CzyUrzadNieWyspecjalizowany(NazwaUrzeduSkarbowego("1471")));
    // The look-ups accept names and codes in any case, as the lower-case country name here and
    // 'pl' below show.
    EXPECT_EQ(SkrotKraju(QString::fromUtf8("wyspy świętego tomasza i książęca")), "ST");
    EXPECT_EQ(SkrotKraju(QString::fromUtf8("Niemcy")), "DE");
    EXPECT_EQ(NazwaKraju("pl"), "POLSKA");

    QSqlQuery q = c.exec("SELECT NACZELNIK FROM SLOW_US WHERE EDEKL_NUMER = '1473'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromUtf8("NACZELNIK TRZECIEGO MAZOWIECKIEGO URZĘDU SKARBOWEGO W RADOMIU"));
    q = c.exec("SELECT KOD FROM SLOW_WALUTY WHERE KRAJ = 'KUBA'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "CUP");
    q = c.exec("SELECT GMINA || '|' || POWIAT || '|' || WOJEWODZTWO FROM SLOW_KODYPOCZT WHERE PNA = '30-001' LIMIT 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString::fromUtf8("Kraków|Kraków|małopolskie"));
    dmBazaDanych = nullptr;
}

// The enumerations (code -> description) of one of the ministry's code lists.
QMap<QString, QString> kodyMinisterstwa(const QString& sciezka)
{
    QMap<QString, QString> kody;
    // Each match captures the enumeration value and the text of its documentation element; a value
    // not followed directly by that annotation is not matched.
    static const QRegularExpression wpis(QStringLiteral(
        "<xsd:enumeration value=\"([^\"]+)\">\\s*<xsd:annotation>\\s*<xsd:documentation>([^<]*)</xsd:documentation>"));
    const QByteArray tekst =
        test::ministrySchema(QStringLiteral("http://crd.gov.pl/xml/schematy/dziedzinowe/mf/") + sciezka);
    for (auto m = wpis.globalMatch(QString::fromUtf8(tekst)); m.hasNext();) {
        const auto z = m.next();
        // simplified collapses the schema's line breaks and indentation into single spaces; a
        // repeated code keeps its last description.
        kody.insert(z.captured(1), z.captured(2).simplified());
    }
    return kody;
}

// Code -> name of a built-in dictionary, from the first record of each code.
QMap<QString, QString> kodySlownika(int indeks, const QString& elementKodu, const QString& elementNazwy)
{
    // Registers the embedded resources before anything is read from them.
    resources::initDictionaryResources();
    const OpisSlownika& opis = OpisySlownikow().at(indeks);
    const RekordySlownika r = CzytajSlownik(opis, QStringLiteral(":/dictionaries"));
    int kod = -1, nazwa = -1;
    // Finds where the code and name elements sit among the description's fields; both names must
    // be present, since an index left at -1 is then used to read records.
    for (int i = 0; i < opis.pola.size(); ++i) {
        if (opis.pola[i].element == elementKodu)
            kod = i;
        if (opis.pola[i].element == elementNazwy)
            nazwa = i;
    }
    QMap<QString, QString> wynik;
    for (const auto& rekord : r.wartosci)
        if (!wynik.contains(rekord[kod]))
            wynik.insert(rekord[kod], rekord[nazwa]);
    return wynik;
}

TEST(SlownikiWbudowaneTest, official_code_lists_agree_with_the_ministry)
{
    struct Lista {
        const char* co;
        const char* xsd;
        int indeks;
        const char* kod;
        const char* nazwa;
        bool nazwyJakMinisterstwo;
    };
    // Chiefs share the tax office schema, but their names are not the ministry's descriptions, so
    // for them only the NACZELNIK prefix is checked.
    const Lista listy[] = {
        {"tax offices", "2022/01/05/eD/KodyUrzedowSkarbowych/KodyUrzedowSkarbowych_v8-0E.xsd", 0, "EdeklNumer",
         "EDeklNazwa", true},
        {"chiefs of tax offices", "2022/01/05/eD/KodyUrzedowSkarbowych/KodyUrzedowSkarbowych_v8-0E.xsd", 3, "Kod",
         "Nazwa", false},
        {"countries", "2023/09/06/eD/KodyKrajow/KodyKrajow_v13-0E.xsd", 2, "Skrot", "Nazwa", true},
        {"currencies", "2025/01/04/eD/KodyWalut/KodyWalut_v2-0E.xsd", 10, "Kod", "Nazwa", true},
        {"agricultural branches", "2011/06/21/eD/KodyDSPR/KodyDSPR_v2-0E.xsd", 4,
         "Numer", "Nazwa", true},
    };
    for (const Lista& l : listy) {
        const QMap<QString, QString> urzedowe = kodyMinisterstwa(QString::fromLatin1(l.xsd));
        // With no codes read, every comparison below would pass on empty maps, so the test stops
        // here.
        ASSERT_FALSE(urzedowe.isEmpty()) << l.co << ": no codes read from " << l.xsd;
        const QMap<QString, QString> nasze = kodySlownika(l.indeks, l.kod, l.nazwa);
        // QMap keys come out sorted, so this requires the same set of codes on both sides.
        EXPECT_EQ(nasze.keys(), urzedowe.keys()) << l.co;
        for (auto it = urzedowe.begin(); it != urzedowe.end(); ++it) {
            if (l.nazwyJakMinisterstwo) {
                EXPECT_EQ(nasze.value(it.key()), it.value()) << l.co << " " << it.key().toStdString();
            } else {
                EXPECT_TRUE(nasze.value(it.key()).startsWith(QStringLiteral("NACZELNIK ")))
                    << l.co << " " << it.key().toStdString();
            }
        }
    }
}

} // namespace
