/*
 * Checks how organisation (KRS) numbers are handed out to successive declaration sets. In the
 * weighted permanent mode, a seed (a random order of all listed organisations) is kept in one
 * encrypted file and the current cycle in another. Each cycle is a full order opened by the seed's
 * next entry, and a new seed is drawn once every entry has opened a cycle or the list changes. The
 * featured mode instead keeps one organisation first and builds the index list of a choice window
 * from the others.
 */
#include "data/rotacja_krs.h"

#include "data/zaszyfrowane_ini.h"
#include "tests/support/fake_services.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Each test gets a fixed random sequence and a program folder of its own, and starts with three
// organisations and the weighted permanent mode on.
struct Rotacja : ::testing::Test {
    test::FakeServices services;
    test::TempProgramFolder folder;
    OpcjeProgramu o;

    Rotacja() {
        services.random.values = {7, 3, 11, 5, 2, 13, 1, 4, 9, 6, 8, 0};
        o.opcje_oppListaKRS = {QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")};
        o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona = true;
    }
    // Reloads the stored cycle into `o` and returns it, so the tests see what was saved rather
    // than what sits in memory.
    QStringList cykl() {
        opcje_wczytajListaKRSWazona(o);
        return o.opcje_kolejnoscListaKRSWazona;
    }
    QStringList seed() {
        opcje_wczytajSeedListaKRSWazona(o);
        return o.opcje_kolejnoscSeedListaKRSWazona;
    }
    // Decrypts the file and returns the keys of its krsy section, one per stored entry.
    QStringList kluczeKrsy(const QString& plik) {
        TZaszyfrowaneIni ini(plik);
        ini.Odszyfruj();
        return ini.readSection(QStringLiteral("krsy"));
    }
};

} // namespace

// With three organisations a cycle is three sets, so sets 1, 4 and 7 open cycles with seed entries
// 0, 1 and 2. The tenth set finds the seed used up and opens with a new seed's first entry.
TEST_F(Rotacja, EachSetGetsTheNextOfTheCycleAndEachCycleOpensWithTheSeedsNextEntry) {
    // The first set makes the seed and a cycle opened by the seed's first entry.
    const QString pierwszy = opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    const QStringList s = seed();
    QStringList c = cykl();
    ASSERT_EQ(s.size(), 3);
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(QSet<QString>(s.begin(), s.end()), QSet<QString>(o.opcje_oppListaKRS.begin(), o.opcje_oppListaKRS.end()));
    EXPECT_EQ(c.at(0), s.at(0));
    EXPECT_EQ(pierwszy, c.at(0));
    EXPECT_EQ(o.opcje_oppNrKRS, c.at(0));
    // The next two sets get the cycle's second and third entries.
    EXPECT_EQ(opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o), c.at(1));
    EXPECT_EQ(opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o), c.at(2));
    EXPECT_EQ(o.opcje_oppNrKRS, c.at(2));
    // The fourth opens a cycle with the seed's second entry; the seed stays.
    EXPECT_EQ(opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o), s.at(1));
    EXPECT_EQ(cykl().at(0), s.at(1));
    EXPECT_EQ(seed(), s);
    EXPECT_EQ(o.opcje_aktywnyIndexSeedKRSListaWazona, 1);
    // Over the three cycles every organisation opens one, then a new seed comes.
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    EXPECT_EQ(opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o), s.at(2));
    for (int i = 0; i < 2; ++i)
        opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    const QString dziesiaty = opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    // An index back at 0 shows a new seed was drawn after three cycles.
    EXPECT_EQ(o.opcje_aktywnyIndexSeedKRSListaWazona, 0);
    EXPECT_EQ(dziesiaty, seed().at(0));
}

TEST_F(Rotacja, AChangedListStartsANewSeedAndCycle) {
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    // Another number of organisations.
    o.opcje_oppListaKRS << QStringLiteral("444");
    // Four organisations no longer match a stored seed of three, so this set redraws both seed and
    // cycle and restarts the cycle index.
    const QString krs = opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    EXPECT_EQ(seed().size(), 4);
    EXPECT_EQ(cykl().size(), 4);
    EXPECT_EQ(krs, seed().at(0));
    EXPECT_EQ(o.opcje_aktywnyIndexKRSListaWazona, 0);
    // As many, but the seed's next one no longer listed.
    for (int i = 0; i < 3; ++i)
        opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    const QString nastepny = seed().at(1);
    // The count stays at four, but the entry due to open the next cycle is replaced, which is
    // enough to draw a new seed.
    o.opcje_oppListaKRS.replace(o.opcje_oppListaKRS.indexOf(nastepny), QStringLiteral("555"));
    const QString po = opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    EXPECT_FALSE(seed().contains(nastepny));
    EXPECT_TRUE(o.opcje_oppListaKRS.contains(po));
    EXPECT_EQ(cykl().at(0), po);
}

// Shrinking the list from five to two rewrites both files with only krs0 and krs1, leaving no keys
// of the longer list.
TEST_F(Rotacja, GeneratorsDropKeysOfALongerEarlierList) {
    o.opcje_oppListaKRS << QStringLiteral("444") << QStringLiteral("555");
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    EXPECT_EQ(kluczeKrsy(PlikSeedaRotacjiKRS()).size(), 5);
    o.opcje_oppListaKRS = {QStringLiteral("111"), QStringLiteral("222")};
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    EXPECT_EQ(kluczeKrsy(PlikSeedaRotacjiKRS()), (QStringList{QStringLiteral("krs0"), QStringLiteral("krs1")}));
    EXPECT_EQ(kluczeKrsy(PlikRotacjiKRS()).size(), 2);
}

// The featured organisation is the one in opcje_oppNrKRS. Twelve sets per list never hand it out,
// even when it is listed twice, and each result is the one placed first.
TEST_F(Rotacja, TheFeaturedOrganisationIsNeverGivenWhileAnotherIsListed) {
    o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona = false;
    o.opcje_oppCzyMorowyWyborKRS = true;
    o.opcje_oppNrKRS = QStringLiteral("222");
    o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych = 3;
    for (const QStringList& lista : {QStringList{"111", "222", "333"}, QStringList{"222", "222", "111"}}) {
        o.opcje_oppListaKRS = lista;
        for (int i = 0; i < 12; ++i) {
            const QString krs = opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
            EXPECT_NE(krs, QStringLiteral("222")) << lista.join(',').toStdString() << " set " << i;
            EXPECT_EQ(o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce, krs);
            // The choice window lists the others, never the first-placed one.
            for (const QString& indeks : o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru)
                EXPECT_NE(lista.at(indeks.toInt()), krs);
        }
    }
    // A list of nothing but the featured organisation ends and gives it.
    o.opcje_oppListaKRS = {QStringLiteral("222"), QStringLiteral("222")};
    EXPECT_EQ(opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o), QStringLiteral("222"));
}

TEST_F(Rotacja, FeaturedModeSetsTheDefaultThePhraseAndResetsTheCounter) {
    o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona = false;
    o.opcje_oppCzyMorowyWyborKRS = true;
    o.opcje_oppCzyMorowyWyborKRSCzyDomyslnaWazona = true;
    o.opcje_oppListKRSCzyCeleJakoFrazy = true;
    o.opcje_oppListKRSCele = QStringLiteral("111#cel jeden;222#cel dwa;333#cel trzy");
    o.opcje_oppCel = QStringLiteral("stary");
    o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru = 5;
    // One set in featured mode with the weighted default makes the result opcje_oppNrKRS and puts
    // the choice-window counter back to 0. It also takes the goal phrase from the goals list for
    // that number and clears the free goal text.
    const QString krs = opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    EXPECT_EQ(o.opcje_oppNrKRS, krs);
    EXPECT_EQ(o.opcje_oppMorowyKRSLicznikUruchomienOknaWyboru, 0);
    EXPECT_EQ(o.opcje_oppCelFraza, opcje_zwrocCelDlaListaKRS(o, krs));
    EXPECT_TRUE(o.opcje_oppCel.isEmpty());
    // A configured default is placed first instead.
    o.opcje_oppMoroweDomyslnyKRS = QStringLiteral("333");
    o.opcje_oppNrKRS = QStringLiteral("999");
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    // 333 has the goal cel trzy in the list, so the phrase follows the default rather than the old
    // 999.
    EXPECT_EQ(o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce, QStringLiteral("333"));
    EXPECT_EQ(o.opcje_oppCelFraza, QStringLiteral("cel trzy"));
}

TEST_F(Rotacja, OpeningASetFeaturesTheStoredEntryOrTheOptionsOrganisation) {
    o.opcje_oppNrKRS = QStringLiteral(" 999 ");
    o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych = 3;
    // The option's number is trimmed before it is featured; 999 is not listed, so none of the
    // three organisations is left out of the window.
    OdtworzWyroznionyKRSPoOtwarciu(o);
    EXPECT_EQ(o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce, QStringLiteral("999"));
    EXPECT_EQ(o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru.size(), 3);
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    opcje_updateListaKRSLosowaWstawianaNaStaleWazona(o);
    const QString drugi = cykl().at(1);
    OpcjeProgramu nowe = o;
    nowe.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce.clear();
    // With nothing stored as featured, reopening takes the cycle entry handed out by the last set,
    // here the second after two sets, and leaves it out of the window, which then lists two.
    OdtworzWyroznionyKRSPoOtwarciu(nowe);
    EXPECT_EQ(nowe.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce, drugi);
    EXPECT_EQ(nowe.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru.size(), 2);
}

TEST_F(Rotacja, ChoiceWindowOrderCountsBeyondTheListAsTheList) {
    struct Case {
        int ile;
        QString pomijany;
        qsizetype oczekiwane;
    };
    // The window lists the first min(ile, 3) positions less the skipped organisation if it is
    // among them. 7 with 333 skipped gives positions 0 and 1; 2 with 111 skipped gives position 1
    // alone; a negative count gives none.
    const Case cases[] = {{0, {}, 0}, {2, {}, 2}, {2, QStringLiteral("111"), 1}, {7, {}, 3}, {7, QStringLiteral("333"), 2},
                          {-4, {}, 0}};
    for (const Case& c : cases) {
        o.opcje_oppListaKRSIlePierwszychNiepowtarzalnych = c.ile;
        opcje_oppMorowyKRSgenerujListeLosowegoRozkalduOknoWyboru(o, c.pomijany);
        const QStringList& lista = o.opcje_oppMorowyKRSListaLosowegoRozkalduOknoWyboru;
        EXPECT_EQ(lista.size(), c.oczekiwane) << c.ile;
        for (const QString& indeks : lista) {
            EXPECT_LT(indeks.toInt(), std::min(c.ile, 3));
            EXPECT_NE(o.opcje_oppListaKRS.at(indeks.toInt()), c.pomijany);
        }
    }
}

TEST(LookupsPerKRS, TrimTheNumberSkipItemsOfAnotherShapeAndKeepTheValue) {
    OpcjeProgramu o;
    // Items are number#value: the number is matched after trimming, the first matching item wins,
    // and an item of three parts is skipped, so 123 gives A from the first item.
    o.opcje_oppListKRSCele = QStringLiteral("123#A; 123#B ;123#A#B;456;456# z blankiem ");
    o.opcje_oppKRSNazwy = QStringLiteral("123#A#B;123#Nazwa");
    // 0000000123 is not matched for 123, so numbers are compared as text.
    o.opcje_oppListKRSElastyczneCeleRodzaje = QStringLiteral("0000000123#r;123#rodzaj");
    o.opcje_oppMoroweStanyCelow = QStringLiteral("789#stan");
    o.opcje_oppMoroweZgody = QStringLiteral("111, 123 ,456");
    EXPECT_EQ(opcje_zwrocCelDlaListaKRS(o, QStringLiteral(" 123 ")), QStringLiteral("A"));
    EXPECT_EQ(opcje_dajPierwszyCelKRSListaElastyczneCele(o, QStringLiteral("123")), QStringLiteral("A"));
    QStringList cele{QStringLiteral("stare")};
    opcje_zwrocListeCelowDlaKRSElastyczneCele(o, QStringLiteral("123"), cele);
    EXPECT_EQ(cele, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // The trailing blank of the last item is lost, but the blank after # stays in the value.
    EXPECT_EQ(opcje_zwrocCelDlaListaKRS(o, QStringLiteral("456")), QStringLiteral(" z blankiem"));
    EXPECT_EQ(opcje_zwrocNazwaDlaKRS(o, QStringLiteral("123")), QStringLiteral("Nazwa"));
    EXPECT_EQ(opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(o, QStringLiteral("123")), QStringLiteral("rodzaj"));
    EXPECT_EQ(opcje_zwrocStanCeluDlaListaKRS(o, QStringLiteral("123")), QString());
    EXPECT_EQ(opcje_zwrocStanCeluDlaListaKRS(o, QStringLiteral("789")), QStringLiteral("stan"));
    EXPECT_TRUE(opcje_zwrocZgodeDlaListaKRS(o, QStringLiteral("123 ")));
    // Consents are a comma list of trimmed numbers, and 12 does not match 123 by prefix.
    EXPECT_FALSE(opcje_zwrocZgodeDlaListaKRS(o, QStringLiteral("12")));
    // An item of three parts is no item.
    o.opcje_oppListKRSCele = QStringLiteral("123#A#B");
    EXPECT_EQ(opcje_zwrocCelDlaListaKRS(o, QStringLiteral("123")), QString());
}

TEST(LosujKRSWazony, DrawsByWeightAndRefusesWeightsThatDoNotFit) {
    test::FakeServices services;
    OpcjeProgramu o;
    o.opcje_oppListaKRS = {QStringLiteral("111"), QStringLiteral("222")};
    // A weight of 0 removes 111, so every draw gives 222.
    o.opcje_listaKRSWagi = {QStringLiteral("0"), QStringLiteral("2")};
    services.random.values = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(LosujKRSWazony(o), QStringLiteral("222"));
    o.opcje_listaKRSWagi = {QStringLiteral("1"), QStringLiteral(" 3 ")};
    // Weights 1 and 3: draw 0 falls in 111's share, draws 1 and 3 in 222's, and blanks around a
    // weight are ignored.
    services.random.values = {0, 1, 3};
    EXPECT_EQ(LosujKRSWazony(o), QStringLiteral("111"));
    EXPECT_EQ(LosujKRSWazony(o), QStringLiteral("222"));
    EXPECT_EQ(LosujKRSWazony(o), QStringLiteral("222"));
    // All-zero weights, a count other than the list's, text or a negative weight give no
    // organisation; the comma expression stores the bad weights into o before passing it.
    for (const QStringList& zle : {QStringList{"0", "0"}, QStringList{"1"}, QStringList{"a", "2"}, QStringList{"-1", "2"},
                                   QStringList{"1", "2", "3"}})
        EXPECT_EQ(LosujKRSWazony((o.opcje_listaKRSWagi = zle, o)), std::nullopt) << zle.join(',').toStdString();
}
