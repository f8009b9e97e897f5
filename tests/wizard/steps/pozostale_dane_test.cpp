// Other data on the guided road: the steps and asset copies the answers call
// for, the EU country, the flat-rate taxes and the monthly advances as they
// land in the returns.

#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/karty_kroku.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// P and Z are prefixes joined to the literal that follows them by string-literal concatenation, so
// P "ster_..." is one full control name; Z names also occur on the other-data step, as in the
// annulled-decision box of the second table case.
#define P "kre_PozostaleDane_"
#define Z "kre_ZryczaltowanyPodatekDochodowy_"

// Each table-driven test calls TearDown and SetUp before every case, so one case's returns,
// answers and steps never carry into the next.
class PozostaleDaneTest : public test::DrogaKrokowTest {
protected:
    // Inserts the other-data step, ticks each named box and types each named count, and only then
    // moves forward with NastepnyKrok(false) and back with PoprzedniKrok. The answers are set
    // before the forward move so that the steps it adds follow them. The step returned is the
    // other-data step, which callers use for its panels and for the steps listed after it.
    TwzfmKreatorKrok* pozostale(const std::vector<const char*>& pola,
                                std::initializer_list<std::pair<const char*, int>> liczby = {})
    {
        TwzfmKreatorKrok* p = wstaw(kRamkaPozostaleDane);
        for (const char* n : pola)
            p->K<TSCCheckbox>(QLatin1String(n))->SetChecked(true);
        for (auto [n, v] : liczby)
            liczba(p, QLatin1String(n), v);
        p->NastepnyKrok(false);
        p->PoprzedniKrok();
        return p;
    }
    // Lists the steps after k with each name cut at its first " p". When the name holds no " p",
    // find returns npos and substr keeps the whole name. For example, "NalezneZaliczki44 1 PIT-36
    // 0" has only an uppercase P and stays whole.
    std::vector<std::string> nazwyPo(const TwzfmKreatorKrok* k)
    {
        std::vector<std::string> w;
        for (const std::string& s : krokiPo(k->ListIndex()))
            w.push_back(s.substr(0, s.find(" p")));
        return w;
    }
};

} // namespace

TEST_F(PozostaleDaneTest, AssetCountsGiveCardsAndCopies)
{
    // For each case: counts typed for fixed assets and EU assets, then the expected copies of the
    // MIT and NZI annexes on the taxpayer's PIT-36.
    struct Przypadek {
        int srodki, ue;
        int kopieMIT, kopieNZI;
    } przypadki[] = {{7, 5, 2, 2}, {5, 4, 1, 1}, {0, 0, 0, 0}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.srodki);
        TearDown();
        SetUp();
        zeznanie(dPIT36);
        TwzfmKreatorKrok* p = pozostale({}, {{P "ster_pit36_informacja_srodki_trwale_ile_pod", c.srodki},
                                             {P "ster_pit36_informacja_skladniki_majatku_UE_ile_pod", c.ue}});
        EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITMIT, tpPodatnik), c.kopieMIT);
        EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITNZI, tpPodatnik), c.kopieNZI);
        // The steps after the other-data step number one per counted item: 7 + 5 = 12 in the first
        // case, and none for zeros.
        EXPECT_EQ(static_cast<int>(krokiPo(p->ListIndex()).size()), c.srodki + c.ue);
        // The country goes on copy 0 only, and only while its person has such assets.
        auto* kraj = p->K<TVevavuComboString>(QStringLiteral(P "kom_pitNZI_kraj_pit36_pod"));
        kraj->SetValue(QStringLiteral("Niemcy"));
        // Init runs after the country is set, so isEnabled reflects the current EU count rather
        // than the state at insertion.
        p->Init();
        EXPECT_EQ(kraj->isEnabled(), c.ue > 0);
        p->Przepisz();
        if (c.kopieNZI > 0) {
            EXPECT_EQ(s(zalacznik(dPIT36, tpPodatnik, dPITNZI, tpPodatnik, 0), "kom_pitNZI_kraj"), u"Niemcy");
        }
        // A second NZI copy exists only when two copies are expected, and it must hold an empty
        // country.
        if (c.kopieNZI > 1) {
            EXPECT_EQ(s(zalacznik(dPIT36, tpPodatnik, dPITNZI, tpPodatnik, 1), "kom_pitNZI_kraj"), u"");
        }
    }
}

TEST_F(PozostaleDaneTest, ReturnsAndBoxesDecideTheStepsThatFollow)
{
    struct Przypadek {
        const char* opis;
        std::vector<TDeklaracja> zeznania;
        std::vector<const char*> pola;
        std::vector<std::string> kroki;
        std::vector<const char*> panele; // shown on the other-data step
    } przypadki[] = {
        {"PIT-38 alone, its advances box", {dPIT38}, {P "ster_pit38_suma_zliczek_przekazanych_platnikowi"},
         {"ZryczaltowanyPodatekDochodowyPit38 0 PIT-38 0"},
         {P "pan_pit36_36L_38_39_pozostale_dane", P "pan_pit38_suma_zliczek_przekazanych_platnikowi"}},
        {"annulled decision never asks PIT-38",
         {dPIT36, dPIT38},
         {Z "ster_pit36_36L_pod_nalezny_od_dochodu_z_ucylonej_decyzji_o_wsparciu"},
         {"ZryczaltowanyPodatekDochodowyPit36 0 PIT-36 0"},
         {P "pan_pit36_36L_38_39_pozostale_dane", P "pan_pit36_pozostale_dane", P "pan_pit36_pit36L_pozostale_dane",
          P "pan_pit38_suma_zliczek_przekazanych_platnikowi"}},
        {"a flat-rate box asks every return, interest and advances",
         {dPIT36, dPIT38, dPIT39},
         {P "ster_pit36_36L_38_39_zryczaltowany_podatek_art30a_ust1", P "ster_pit36_36L_odsetki_naliczone",
          P "ster_pit36_36L_nalezne_zaliczki_44_podatek_30G"},
         {"ZryczaltowanyPodatekDochodowyPit36 0 PIT-36 0", "ZryczaltowanyPodatekDochodowyPit39 0 PIT-39 0",
          "ZryczaltowanyPodatekDochodowyPit38 0 PIT-38 0", "OdsetkiNaliczone 0  0", "NalezneZaliczki44 1 PIT-36 0"},
         {P "pan_pit36_36L_38_39_pozostale_dane", P "pan_pit36_pozostale_dane", P "pan_pit36_pit36L_pozostale_dane",
          P "pan_pit38_suma_zliczek_przekazanych_platnikowi"}},
    };
    // Each case starts a fresh set, adds its returns, ticks its boxes on the other-data step, then
    // compares the following steps and the panels shown.
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TearDown();
        SetUp();
        for (TDeklaracja z : c.zeznania)
            zeznanie(z);
        TwzfmKreatorKrok* p = pozostale(c.pola);
        EXPECT_EQ(nazwyPo(p), c.kroki);
        std::vector<std::string> panele;
        for (const char* n : {P "pan_pit36_36L_38_39_pozostale_dane", P "pan_pit36_pozostale_dane",
                              P "pan_pit36_pit36L_pozostale_dane", P "pan_pit38_suma_zliczek_przekazanych_platnikowi",
                              P "pan_pit36_36L_informacja_srodki_trwale"})
            if (!p->K<QWidget>(QLatin1String(n))->isHidden())
                panele.push_back(n);
        std::vector<std::string> oczekiwane(c.panele.begin(), c.panele.end());
        // The fixed-asset panel is expected only when the set holds the taxpayer's PIT-36, so the
        // table lists only the other panels.
        if (JestZeznanie(*p, dPIT36, tpPodatnik))
            oczekiwane.push_back(P "pan_pit36_36L_informacja_srodki_trwale");
        EXPECT_EQ(panele, oczekiwane);
    }
}

TEST_F(PozostaleDaneTest, FlatRateItemsWriteWhileTheirBoxIsTickedAndZeroOtherwise)
{
    malzonek();
    zeznanie(dPIT36);
    zeznanie(dPIT38);
    zeznanie(dPIT38, tpMalzonek);
    TwzfmKreatorKrok* p = pozostale({P "ster_pit36_36L_38_39_zryczaltowany_podatek_art29_30_30a",
                                     P "ster_pit36_36L_38_39_zryczaltowany_podatek_art44_ust1b"});
    // The flat-rate steps are found by frame name and return with tpNieznany, one step per return,
    // and each is initialised before its panels are read.
    TwzfmKreatorKrok* r36 = krok("fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit36", tpNieznany, dPIT36);
    TwzfmKreatorKrok* r38 = krok("fmKreatorKrok_ZryczaltowanyPodatekDochodowyPit38", tpNieznany, dPIT38);
    ASSERT_NE(r36, nullptr);
    ASSERT_NE(r38, nullptr);
    r36->Init();
    r38->Init();
    EXPECT_EQ(r36->Nazwa(), QStringLiteral("Pozostałe kwoty dla PIT-36"));
    EXPECT_FALSE(r36->K<QWidget>(QStringLiteral(Z "pan_pit36_podatek_art29_30_30a_malzonek"))->isHidden());
    // The art. 30a ust. 1 panel stays hidden because only the art. 29/30/30a and art. 44 ust. 1b
    // boxes were ticked.
    EXPECT_TRUE(r36->K<QWidget>(QStringLiteral(Z "pan_pit36_podatek_art30a_ust1_pod"))->isHidden());
    kwota(r36, QStringLiteral(Z "kom_pit36_podatek_art29_30_30a"), 120);
    kwota(r36, QStringLiteral(Z "kom_pit36_podatek_art29_30_30a_malzonek"), 80);
    kwota(r36, QStringLiteral(Z "kom_pit36_podatek_art44_ust1b_3_malzonek"), 15);
    kwota(r38, QStringLiteral(Z "kom_pit38_podatek_art29_30_30a_malzonek"), 44);
    r36->Przepisz();
    r38->Przepisz();
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art29_30_30a"), 120);
    // Step fields ending "_malzonek" land in PIT-36 cells ending "_malz". The spouse's amount on
    // the PIT-38 step instead lands unsuffixed on the spouse's own PIT-38.
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art29_30_30a_malz"), 80);
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art44_ust1b_3_malz"), 15);
    EXPECT_EQ(f(raport(dPIT38, tpMalzonek), "kom_pit38_podatek_art29_30_30a"), 44);

    // Mend: a box withdrawn takes its tax out of the return.
    p->K<TSCCheckbox>(QStringLiteral(P "ster_pit36_36L_38_39_zryczaltowany_podatek_art29_30_30a"))->SetChecked(false);
    // Only the art. 29/30/30a box was cleared, so rewriting zeroes both of its cells: 120 and 80
    // become 0. The art. 44 ust. 1b cell keeps its 15.
    r36->Przepisz();
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art29_30_30a"), 0);
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art29_30_30a_malz"), 0);
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art44_ust1b_3_malz"), 15);
    // ... and a flat-rate step removed takes all of its items out.
    r36->Zeruj();
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art44_ust1b_3_malz"), 0);
}

TEST_F(PozostaleDaneTest, DueAdvancesOfTheSpouseAreZeroWithoutTheSpouse)
{
    zeznanie(dPIT36);
    // The spouse cell is preset to 99 in a set without a spouse. After Przepisz it must read 0
    // while the taxpayer's 300 is written.
    raport(dPIT36)->GetCell(QStringLiteral("kom_pit36_podatek_art44_ust1_1a_7_4_malz"))->SetAsFloat(99);
    pozostale({P "ster_pit36_36L_nalezne_zaliczki_44_podatek_30G"});
    TwzfmKreatorKrok* z = krok("fmKreatorKrok_NalezneZaliczki44", tpPodatnik, dPIT36);
    ASSERT_NE(z, nullptr);
    z->Init();
    kwota(z, QStringLiteral("kre_NalezneZaliczki44_kom_pit36_podatek_art44_ust1_1a_7_4"), 300);
    z->Przepisz();
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art44_ust1_1a_7_4"), 300);
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_podatek_art44_ust1_1a_7_4_malz"), 0);
}
