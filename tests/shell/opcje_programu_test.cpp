/*
 * Tests reading the program's options from the enciphered opcje.ini and podz.ini into
 * OpcjeProgramu, and writing single keys back. Folder writes the given files into a temporary
 * program folder and then calls WczytajOpcje, so each test inspects the fields of an already
 * loaded object. The cases cover the defaults for a missing file, texts, flags and numbers, lists
 * split without trimming, the KRS filter built from the list, and banners placed in order or
 * through LosowaPermutacja. The draws come from the fake services' random source or from the
 * fixed-seed generator here.
 */
#include "shell/opcje_programu.h"

#include "data/zaszyfrowane_ini.h"
#include "tests/support/fake_services.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace davevo;

namespace {

// An ASSERT in a void helper returns only from the helper, so the test goes on even when the file
// could not be written.
void zapiszSzyfrowany(const QString& sciezka, const QString& tekst) {
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(ZaszyfrujTekstIni(tekst));
}

// The marker tells a missing file apart from one that deciphers to an empty text.
QString odszyfrowany(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return OdszyfrujTekstIni(plik.readAll());
}

// An unreadable file gives an empty array, so byte comparisons still run.
QByteArray bajty(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// A program folder with the given enciphered opcje.ini (none for a null text).
struct Folder {
    test::FakeServices services;
    test::TempProgramFolder folder;
    OpcjeProgramu opcje;

    // A null text skips its file, while an empty but non-null one would still be written
    // enciphered. WczytajOpcje runs last, after both files are in place.
    explicit Folder(const QString& opcjeIni = QString(), const QString& podzIni = QString()) {
        if (!opcjeIni.isNull())
            zapiszSzyfrowany(folder.file(QStringLiteral("opcje.ini")), opcjeIni);
        if (!podzIni.isNull())
            zapiszSzyfrowany(folder.file(QStringLiteral("podz.ini")), podzIni);
        WczytajOpcje(opcje);
    }
};

// Reproducible draws that cover the whole range.
class MersenneRandom final : public RandomSource {
public:
    // Each draw is the remainder of a fixed-seed Mersenne Twister output, so the draws repeat from
    // run to run.
    quint32 bounded(quint32 bound) override { return quint32(generator_() % bound); }
    QByteArray cryptoBytes(int count) override { return QByteArray(count, '\0'); }

private:
    // The fixed seed makes the 400 permutations below the same on every run.
    std::mt19937 generator_{2025};
};

} // namespace

TEST(WczytajOpcje, MissingFileGivesTheDefaults) {
    Folder f;
    const OpcjeProgramu& o = f.opcje;
    EXPECT_EQ(o.opcje_oppRodzajKRS, QStringLiteral("jedna"));
    EXPECT_EQ(o.opcje_oppRodzajCel, QStringLiteral("edytowalny"));
    EXPECT_EQ(o.opcje_oppSzerokoscPrzyciskuWiecej, 100);
    EXPECT_EQ(o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych, 0);
    EXPECT_EQ(o.opcje_wersjaInfo, QStringLiteral("zwykla"));
    EXPECT_TRUE(o.opcje_CZY_WYSYLAC_STATY);
    EXPECT_FALSE(o.opcje_czyWyswietlamySplashNaStarcie);
    EXPECT_TRUE(o.opcje_hostKomunikacja.isEmpty());
    // An empty list text still gives one empty entry, and one description for it.
    EXPECT_EQ(o.opcje_oppListaKRS, QStringList{QString()});
    EXPECT_EQ(o.opcje_oppListaKRSOpisy, QStringList{QString()});
    EXPECT_EQ(o.opcje_oppCelLista, QStringList{QString()});
    EXPECT_TRUE(o.opcje_oppListaKRSFilter.isEmpty());
    EXPECT_TRUE(o.opcje_oppListaSamychKRSDlaListyNazw.isEmpty());
    EXPECT_TRUE(o.opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr.isEmpty());
    EXPECT_TRUE(o.opcje_oppListaKRSWymuszonaKolejnosc.isEmpty());
    for (int i = 0; i < LiczbaBanerow; ++i)
        EXPECT_TRUE(o.opcje_baner[i].isEmpty());
    // The list switch is off by default, so the KRS list is not taken from the options.
    EXPECT_FALSE(CzyListaKRSZOpcji(o));
}

TEST(WczytajOpcje, ReadsTextsFlagsNumbersAndSaveSectionFromTheEncipheredFile) {
    // The thanks-form email is read from podz.ini, while everything else comes from opcje.ini; the
    // same key name in [opcje] and [save] fills two different fields.
    Folder f(QStringLiteral("[opcje]\r\n"
                            "oppRodzajKRS=wiele\r\n"
                            "oppCel=Pomoc dzieciom z Łodzi\r\n"
                            "oppSzerokoscPrzyciskuWiecej=140\r\n"
                            "czyWyswietlamySplashNaStarcie=1\r\n"
                            "oppCzyListaKRS=1\r\n"
                            "hostKomunikacja=https://kom.example\r\n"
                            "CZY_PROGRAM_DO_TESTOW=0\r\n"
                            "[save]\r\n"
                            "stosujObecnyRok=1\r\n"
                            "CZY_STOSUJ_NOWE_PARAMETRY=1\r\n"),
             QStringLiteral("[opcje]\r\nemailFormularzaPodziekowan=jan@example.pl\r\n"));
    const OpcjeProgramu& o = f.opcje;
    EXPECT_EQ(o.opcje_oppRodzajKRS, QStringLiteral("wiele"));
    EXPECT_EQ(o.opcje_oppCel, QStringLiteral("Pomoc dzieciom z Łodzi"));
    EXPECT_EQ(o.opcje_oppSzerokoscPrzyciskuWiecej, 140);
    EXPECT_TRUE(o.opcje_czyWyswietlamySplashNaStarcie);
    EXPECT_EQ(o.opcje_hostKomunikacja, QStringLiteral("https://kom.example"));
    EXPECT_FALSE(o.opcje_stosujObecnyRok); // the key of section "opcje" is another option
    EXPECT_TRUE(o.opcje_stosujObecnyRok_save);
    EXPECT_TRUE(o.opcje_stosujNoweParametry);
    EXPECT_EQ(o.opcje_emailFormularzaPodziekowan, QStringLiteral("jan@example.pl"));
    EXPECT_TRUE(CzyListaKRSZOpcji(o));
}

TEST(WczytajOpcje, ListsKeepTheirBlanksAndEmptyPieces) {
    Folder f(QStringLiteral("[opcje]\r\n"
                            "oppCzyListaKRS=1\r\n"
                            "oppListaKRS=1, 2,,3\r\n"
                            "oppListaKRSWagi=5,1\r\n"
                            "oppListaKRSOpisy0=Pierwsza\r\n"
                            "oppListaKRSOpisy2=Trzecia\r\n"
                            "oppListaKRSLinki=https://a.example;;https://c.example\r\n"
                            "oppCelLista=cel A# cel B\r\n"
                            "kodyUSKtorychMaNiebycGdyNiewidocznyFiltr=0202, 1471\r\n"
                            "oppKRSNazwy=0000111111#Fundacja A;0000222222#\r\n"));
    const OpcjeProgramu& o = f.opcje;
    // KRS numbers are split on commas with no trimming, so " 2" keeps its space and the empty
    // piece between two commas stays.
    EXPECT_EQ(o.opcje_oppListaKRS, (QStringList{"1", " 2", "", "3"}));
    EXPECT_EQ(o.opcje_listaKRSWagi, (QStringList{"5", "1"}));
    // One description per KRS number, absent keys giving empty ones.
    EXPECT_EQ(o.opcje_oppListaKRSOpisy, (QStringList{"Pierwsza", "", "Trzecia", ""}));
    // Links are split on semicolons and the purpose list on '#', again keeping blanks and empty
    // pieces.
    EXPECT_EQ(o.opcje_oppListaKRSLinki, (QStringList{"https://a.example", "", "https://c.example"}));
    EXPECT_EQ(o.opcje_oppCelLista, (QStringList{"cel A", " cel B"}));
    EXPECT_EQ(o.opcje_listaKodyUSKtorychMaNiebycGdyNiewidocznyFiltr, (QStringList{"0202", " 1471"}));
    // The name pairs are split on ';' and then on '#', and rejoined with '='; an empty name comes
    // out as a single space, giving "0000222222= ".
    EXPECT_EQ(o.opcje_oppListaSamychKRSDlaListyNazw, (QStringList{"0000111111=Fundacja A", "0000222222= "}));
    // Each KRS entry is quoted as (KRS = '...') and the entries are joined with " or ", including
    // the empty one: four entries give four terms.
    EXPECT_EQ(o.opcje_oppListaKRSFilter,
              QStringLiteral("(KRS = '1') or (KRS = ' 2') or (KRS = '') or (KRS = '3')"));
}

// With the switch on and no list, the single empty entry still yields one term; with the switch
// off the filter stays empty even though a list is given.
TEST(WczytajOpcje, OrganisationFilterOnlyWithTheListSwitchOn) {
    struct Case {
        const char* ini;
        const char* filter;
    };
    const Case cases[] = {
        {"[opcje]\r\noppCzyListaKRS=1\r\n", "(KRS = '')"},
        {"[opcje]\r\noppCzyListaKRS=1\r\noppListaKRS=1, 2\r\n", "(KRS = '1') or (KRS = ' 2')"},
        {"[opcje]\r\noppCzyListaKRS=0\r\noppListaKRS=1, 2\r\n", ""},
    };
    for (const Case& c : cases) {
        Folder f(QString::fromUtf8(c.ini));
        EXPECT_EQ(f.opcje.opcje_oppListaKRSFilter, QString::fromUtf8(c.filter)) << c.ini;
    }
}

TEST(WczytajOpcje, MalformedOrganisationNamesDoNotStopTheProgram) {
    // One pair without '#' leaves the whole name list empty, and the keys after it are still read.
    Folder f(QStringLiteral("[opcje]\r\noppKRSNazwy=0000111111#A;bez separatora\r\noppCel=dalej\r\n"));
    EXPECT_TRUE(f.opcje.opcje_oppListaSamychKRSDlaListyNazw.isEmpty());
    EXPECT_EQ(f.opcje.opcje_oppCel, QStringLiteral("dalej"));
}

// Banner keys are numbered from 1 and slots from 0: baner1 goes to slot 0, baner3 to slot 2, and
// the slot in between stays empty.
TEST(WczytajOpcje, BannerKeysFillTheirSlotsInOrderOrShuffled) {
    const QString banery = QStringLiteral("baner1=a.bmp\r\nbanerLink1=https://a.example\r\nbaner3=c.swf\r\n");
    {
        Folder f(QStringLiteral("[opcje]\r\n") + banery);
        EXPECT_EQ(f.opcje.opcje_baner[0], QStringLiteral("a.bmp"));
        EXPECT_EQ(f.opcje.opcje_banerLink[0], QStringLiteral("https://a.example"));
        EXPECT_EQ(f.opcje.opcje_baner[2], QStringLiteral("c.swf"));
        EXPECT_TRUE(f.opcje.opcje_baner[1].isEmpty());
    }
    {
        // The first draw picks the last of eleven places: the first key lands
        // in the eleventh slot.
        test::FakeServices services;
        services.random.values = {10, 0};
        test::TempProgramFolder folder;
        zapiszSzyfrowany(folder.file(QStringLiteral("opcje.ini")),
                         QStringLiteral("[opcje]\r\nbanerCzyLosowo=1\r\n") + banery);
        // A separate object is read here instead of a Folder, because Folder reads in its
        // constructor and the draws have to be queued before WczytajOpcje runs.
        OpcjeProgramu o;
        WczytajOpcje(o);
        EXPECT_EQ(o.opcje_baner[10], QStringLiteral("a.bmp"));
        EXPECT_EQ(o.opcje_banerLink[10], QStringLiteral("https://a.example"));
        EXPECT_TRUE(o.opcje_baner[0].isEmpty());
    }
}

TEST(LosowaPermutacja, EveryPlaceCanTakeEverySlot) {
    test::SequenceRandom zero;
    zero.values = {0};
    // For n the result has n+1 places holding 0 to n. All-zero draws leave the order unchanged,
    // and n = 0 gives the single place {0}.
    EXPECT_EQ(LosowaPermutacja(3, zero), (QVector<int>{0, 1, 2, 3}));
    EXPECT_EQ(LosowaPermutacja(0, zero), (QVector<int>{0}));
    test::SequenceRandom najwiekszy;
    najwiekszy.values = {3, 2, 1, 0};
    // With the largest draws at each step, 3, 2, 1, 0, the result is {3, 0, 1, 2}.
    EXPECT_EQ(LosowaPermutacja(3, najwiekszy), (QVector<int>{3, 0, 1, 2}));
    // Over many draws each place receives each slot.
    MersenneRandom licznik;
    // One flag per place and slot for eleven places, all to be set within 400 draws of the seeded
    // generator.
    bool widziane[11][11] = {};
    for (int proba = 0; proba < 400; ++proba) {
        const QVector<int> p = LosowaPermutacja(10, licznik);
        QVector<int> posortowane = p;
        std::sort(posortowane.begin(), posortowane.end());
        // Every result, once sorted, must be exactly 0 to 10, so each one is a permutation.
        ASSERT_EQ(posortowane, (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        for (int i = 0; i <= 10; ++i)
            widziane[i][p[i]] = true;
    }
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            EXPECT_TRUE(widziane[i][j]) << i << " " << j;
}

TEST(ZapiszOpcje, WritersChangeOnlyTheirKeyAndKeepTheFileEnciphered) {
    const QString poczatek = QStringLiteral("[opcje]\r\noppCel=cel\r\n[save]\r\nstosujObecnyRok=0\r\n");
    Folder f(poczatek);
    const QString opcjeIni = f.folder.file(QStringLiteral("opcje.ini"));
    const QByteArray przed = bajty(opcjeIni);

    // A key the writer does not know leaves the file's bytes untouched.
    zapiszOpcje_save(f.opcje, QStringLiteral("cokolwiek"));
    EXPECT_EQ(bajty(opcjeIni), przed);

    // The writer takes the value from the object, so the field is set before the call. The
    // new-parameters flag is appended to [save] after the existing key.
    f.opcje.opcje_stosujObecnyRok_save = true;
    zapiszOpcje_save(f.opcje, QStringLiteral("stosujObecnyRok"));
    zapiszStosujNoweParametry(f.opcje, true);
    EXPECT_EQ(odszyfrowany(opcjeIni), QStringLiteral("[opcje]\r\noppCel=cel\r\n[save]\r\nstosujObecnyRok=1\r\n"
                                                     "CZY_STOSUJ_NOWE_PARAMETRY=1\r\n"));

    // The email is stored in the object and written to podz.ini, enciphered, so its plain text
    // does not appear in the file's bytes.
    zapiszEmailFormularzaPodziekowan(f.opcje, QStringLiteral("ala@example.pl"));
    EXPECT_EQ(f.opcje.opcje_emailFormularzaPodziekowan, QStringLiteral("ala@example.pl"));
    OpcjeProgramu ponownie;
    // A fresh read proves that all three values come back from the files, not from the object that
    // wrote them.
    WczytajOpcje(ponownie);
    EXPECT_TRUE(ponownie.opcje_stosujObecnyRok_save);
    EXPECT_TRUE(ponownie.opcje_stosujNoweParametry);
    EXPECT_EQ(ponownie.opcje_emailFormularzaPodziekowan, QStringLiteral("ala@example.pl"));
    EXPECT_FALSE(odszyfrowany(f.folder.file(QStringLiteral("podz.ini"))).isEmpty());
    EXPECT_FALSE(bajty(f.folder.file(QStringLiteral("podz.ini"))).contains("ala@example.pl"));
}
