// Attachments of three rows per copy: which copy and row a card writes, and
// the copies a counting step makes anew.

#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/wiersze_zalacznikow.h"

#include <gtest/gtest.h>

using namespace davevo;

TEST(WierszeZalacznikow, CardsFillThreeRowsPerCopy)
{
    struct {
        int numer, kopia, wiersz;
    } const przypadki[] = {{0, 0, 1}, {2, 0, 3}, {3, 1, 1}, {4, 1, 2}, {8, 2, 3}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(KopiaKarty(p.numer), p.kopia) << p.numer;
        EXPECT_EQ(WierszKarty(p.numer), p.wiersz) << p.numer;
    }
    const int kopie[][2] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {7, 3}};
    for (const auto& k : kopie)
        EXPECT_EQ(KopieNaKarty(k[0]), k[1]) << k[0];
    EXPECT_EQ(KomorkaWiersza(QStringLiteral("kom_pitDS_adres_dspr_sam_"), 4), QStringLiteral("kom_pitDS_adres_dspr_sam_2"));
}

class WierszeZalacznikowTest : public test::DrogaKrokowTest {};

TEST_F(WierszeZalacznikowTest, CopiesAreMadeAnewAndKeepWhatWasTyped)
{
    malzonek();
    zeznanie(dPIT36);
    TwzfmKreatorKrok* k = wstaw("fmKreatorKrok_Koniec");
    ASSERT_NE(k, nullptr);
    const KopieZalacznika dwie[] = {{dPIT36, tpPodatnik, tpPodatnik, 2}, {dPIT36, tpPodatnik, tpMalzonek, 1}};
    OdnowKopie(*k, dPITDS, dwie);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITDS, tpPodatnik), 2);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITDS, tpMalzonek), 1);
    // Card 4 of the taxpayer writes copy 1; the spouse's card 1 copy 0.
    TVXTReport* pit36 = raport(dPIT36);
    ASSERT_EQ(KopiaWiersza(pit36, dPITDS, tpPodatnik, 4), zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 1));
    ASSERT_EQ(KopiaWiersza(pit36, dPITDS, tpMalzonek, 1), zalacznik(dPIT36, tpPodatnik, dPITDS, tpMalzonek, 0));
    EXPECT_EQ(KopiaWiersza(pit36, dPITDS, tpMalzonek, 3), nullptr);
    KopiaWiersza(pit36, dPITDS, tpPodatnik, 4)->GetCell(QStringLiteral("kom_pitDS_rodzaj_dspr_sam_2"))
        ->SetAsString(QStringLiteral("pieczarki"));

    // The spouse's copies go, the taxpayer's come back with their cells.
    const KopieZalacznika bezMalzonka[] = {{dPIT36, tpPodatnik, tpPodatnik, 2}, {dPIT36, tpPodatnik, tpMalzonek, 0}};
    OdnowKopie(*k, dPITDS, bezMalzonka);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITDS, tpMalzonek), 0);
    EXPECT_EQ(s(zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 1), "kom_pitDS_rodzaj_dspr_sam_2"),
              QStringLiteral("pieczarki"));
    // A return the set lacks is skipped.
    const KopieZalacznika pit36L[] = {{dPIT36L, tpMalzonek, tpMalzonek, 1}};
    OdnowKopie(*k, dPITDS, pit36L);
    EXPECT_EQ(zalaczniki(dPIT36L, tpMalzonek, dPITDS, tpMalzonek), -1);
}
