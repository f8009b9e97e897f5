// The minor children's income: which parent the sources step offers, when
// the user may go on and the amounts step follows, which groups the amounts
// step shows, and what reaches each parent's PIT/M, on its own and walked on
// the guided road with the calculations.

#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/glowna_kreatora.h"

#include <QDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace davevo;

namespace {

#define ZD "kre_ZrodlaPrzychodowDzieci_"
#define KD "kre_KwotyPrzychodowDzieci_"

constexpr char kZrodla[] = "fmKreatorKrok_ZrodlaPrzychodowDzieci";
constexpr char kKwoty[] = "fmKreatorKrok_KwotyPrzychodowDzieci";
constexpr char kDzieci[] = "ster_pit36_maloletnie_dzieci";

const char* const kPaneleKwot[] = {
    KD "pan_pitM_prawa",      KD "pan_pitM_prawa_pod", KD "pan_pitM_prawa_malz",   KD "pan_pitM_inne",
    KD "pan_pitM_inne_pod",   KD "pan_pitM_inne_malz", KD "pan_pitM_prawa_oboje", KD "pan_pitM_inne_oboje",
};

class PrzychodyDzieciTest : public test::DrogaKrokowTest {
protected:
    // Whose income sources name the minor children, PIT-36 with a PIT/M per
    // such parent (as the income controller makes them), and the sources step.
    TwzfmKreatorKrok* zestaw(bool podatnik, bool wspolnie, bool malzonka)
    {
        if (wspolnie)
            malzonek();
        if (podatnik)
            zrodlo(tpPodatnik, kDzieci);
        if (malzonka)
            zrodlo(tpMalzonek, kDzieci);
        zeznanie(dPIT36);
        const int pit36 = okno->Deklaracje().IndexOf(dPIT36, tpPodatnik);
        for (TTypPodatnika o : {tpPodatnik, tpMalzonek})
            okno->Deklaracje().AddAnnex(pit36, dPITM, o, okno->EkranObliczen(), 0);
        return wstaw(kZrodla, tpNieznany, dPIT36);
    }
    // A new set for the next case of a table.
    void nowy()
    {
        TearDown();
        SetUp();
    }
    static void zaznacz(TwzfmKreatorKrok* z, const std::vector<const char*>& boxy, bool tak = true)
    {
        for (const char* b : boxy)
            z->K<TSCCheckbox>(QStringLiteral(ZD) + QLatin1String(b))->SetChecked(tak);
    }
    // The amounts step the sources step puts right behind itself.
    TwzfmKreatorKrok* kwoty(TwzfmKreatorKrok* z)
    {
        z->DodajNastepneKroki(false);
        TwzfmKreatorKrok* k = krok(kKwoty);
        if (k)
            k->Init();
        return k;
    }
    std::set<std::string> pokazane(TwzfmKreatorKrok* k)
    {
        std::set<std::string> w;
        for (const char* p : kPaneleKwot)
            if (!k->K<QWidget>(QLatin1String(p))->isHidden())
                w.insert(std::string(p).substr(std::string(KD "pan_pitM_").size()));
        return w;
    }
    // The three amounts of a group ("prawa", "inne") of a parent ("", "_malz", "_oboje").
    static void grupa(TwzfmKreatorKrok* k, const char* g, const char* osoba, double p, double c, double z)
    {
        for (const auto& [kwota, v] : {std::pair{"_przychod", p}, {"_koszt", c}, {"_zaliczka", z}})
            k->K<TVevavuComboFloat>(QStringLiteral(KD "kom_pitM_") + QLatin1String(g) + QLatin1String(kwota) +
                                    QLatin1String(osoba))
                ->SetValue(v);
    }
    // The three cells of a group ("prawa", "inne"; column "" or "_2") of a parent's PIT/M.
    std::vector<double> pitM(TTypPodatnika rodzic, const char* g, const char* kolumna)
    {
        TVXTReport* r = zalacznik(dPIT36, tpPodatnik, dPITM, rodzic, 0);
        std::vector<double> w;
        for (const char* kwota : {"_przychod", "_koszt", "_zaliczka"})
            w.push_back(r->GetCell(QStringLiteral("kom_pitM_") + QLatin1String(g) + QLatin1String(kwota) +
                                   QLatin1String(kolumna))
                            ->AsFloat());
        return w;
    }
};

using V = std::vector<double>;

} // namespace

TEST_F(PrzychodyDzieciTest, SourcesOfferTheParentsWhoseChildrenHadIncomeAndGoOnOnlyWithABoxTicked)
{
    struct Przypadek {
        bool podatnik, wspolnie, malzonka;
        const char* box; // nullptr: none ticked
        bool panelPod, panelMal, dalej;
    } przypadki[] = {
        {true, false, false, nullptr, true, false, false},
        {true, false, false, "ster_pitM_inne", true, false, true},
        {false, true, true, "ster_pitM_prawa_malz", false, true, true},
        {true, true, true, "ster_pitM_prawa_oboje", true, true, true},
        // The spouse's own answer counts only while the spouse is settled jointly.
        {true, false, true, "ster_pitM_inne_oboje", true, false, true},
    };
    for (const Przypadek& p : przypadki) {
        nowy();
        TwzfmKreatorKrok* z = zestaw(p.podatnik, p.wspolnie, p.malzonka);
        if (p.box)
            zaznacz(z, {p.box});
        z->Init();
        const std::string c = p.box ? p.box : "none";
        EXPECT_EQ(z->GetNazwa(), QStringLiteral("Źródła przychodów dzieci"));
        EXPECT_EQ(!z->K<QWidget>(QStringLiteral(ZD "pan_pitM_pod"))->isHidden(), p.panelPod) << c;
        EXPECT_EQ(!z->K<QWidget>(QStringLiteral(ZD "pan_pitM_mal"))->isHidden(), p.panelMal) << c;
        EXPECT_FALSE(z->K<QWidget>(QStringLiteral(ZD "pan_pitM_oboje"))->isHidden()) << c;
        EXPECT_EQ(z->IsCorrect(), p.dalej) << c;
        // Inserted right behind the sources step, under it, once however often it runs.
        EXPECT_EQ(z->DodajNastepneKroki(false), p.dalej ? 1 : 0) << c;
        EXPECT_EQ(z->DodajNastepneKroki(false), p.dalej ? 1 : 0) << c;
        const int i = lista().IndexOf(z);
        const int k = lista().IndexOf(QLatin1String(kKwoty), tpNieznany, dNieznana, 0);
        EXPECT_EQ(k, p.dalej ? i + 1 : -1) << c;
        if (k >= 0) {
            EXPECT_EQ(lista().GetFrame(k)->ParentListIndex(), i) << c;
            z->DeleteKroki();
            EXPECT_EQ(lista().IndexOf(QLatin1String(kKwoty), tpNieznany, dNieznana, 0), -1) << c;
        }
    }
}

TEST_F(PrzychodyDzieciTest, AmountsShowTheGroupsOfTheTickedSourcesOfTheParentsWhoHaveThem)
{
    struct Przypadek {
        bool podatnik, wspolnie, malzonka;
        std::vector<const char*> boxy;
        std::set<std::string> grupy;
    } przypadki[] = {
        {true, false, false, {"ster_pitM_prawa", "ster_pitM_inne_oboje"}, {"prawa", "prawa_pod", "inne_oboje"}},
        {false, true, true, {"ster_pitM_prawa_malz"}, {"prawa", "prawa_malz"}},
        {true,
         true,
         true,
         {"ster_pitM_prawa", "ster_pitM_inne_malz", "ster_pitM_prawa_oboje"},
         {"prawa", "prawa_pod", "inne", "inne_malz", "prawa_oboje"}},
        // A box left ticked for a parent whose children are no longer named shows nothing.
        {false, true, true, {"ster_pitM_prawa", "ster_pitM_prawa_malz"}, {"prawa", "prawa_malz"}},
    };
    for (const Przypadek& p : przypadki) {
        nowy();
        TwzfmKreatorKrok* z = zestaw(p.podatnik, p.wspolnie, p.malzonka);
        zaznacz(z, p.boxy);
        TwzfmKreatorKrok* k = kwoty(z);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(pokazane(k), p.grupy) << p.boxy.front();
        // One step covers both parents: no person in the title.
        EXPECT_EQ(k->GetNazwa(), QStringLiteral("Przychody dzieci"));
    }
}

TEST_F(PrzychodyDzieciTest, AmountsReachTheParentsPitMAndAGroupNoLongerShownWritesZero)
{
    TwzfmKreatorKrok* z = zestaw(true, true, true);
    zaznacz(z, {"ster_pitM_prawa", "ster_pitM_prawa_malz", "ster_pitM_prawa_oboje"});
    TwzfmKreatorKrok* k = kwoty(z);
    grupa(k, "prawa", "", 100, 10, 5);
    grupa(k, "prawa", "_malz", 300, 30, 15);
    grupa(k, "prawa", "_oboje", 1000, 200, 50);
    grupa(k, "inne", "", 7, 8, 9); // typed, but no other source is ticked
    grupa(k, "inne", "_oboje", 70, 80, 90);
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(pitM(tpPodatnik, "prawa", ""), (V{100, 10, 5}));
    EXPECT_EQ(pitM(tpMalzonek, "prawa", ""), (V{300, 30, 15}));
    EXPECT_EQ(pitM(tpPodatnik, "prawa", "_2"), (V{1000, 200, 50}));
    EXPECT_EQ(pitM(tpMalzonek, "prawa", "_2"), (V{1000, 200, 50}));
    for (TTypPodatnika o : {tpPodatnik, tpMalzonek}) {
        EXPECT_EQ(pitM(o, "inne", ""), (V{0, 0, 0}));
        EXPECT_EQ(pitM(o, "inne", "_2"), (V{0, 0, 0}));
    }

    // The taxpayer's rights unticked afterwards: the amounts typed for them leave the PIT/M.
    zaznacz(z, {"ster_pitM_prawa", "ster_pitM_prawa_oboje"}, false);
    k->Init();
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(pitM(tpPodatnik, "prawa", ""), (V{0, 0, 0}));
    EXPECT_EQ(pitM(tpPodatnik, "prawa", "_2"), (V{0, 0, 0}));
    EXPECT_EQ(pitM(tpMalzonek, "prawa", ""), (V{300, 30, 15}));
    EXPECT_EQ(pitM(tpMalzonek, "prawa", "_2"), (V{0, 0, 0}));
}

// ---------------------------------------------------------------- the road

TEST_F(PrzychodyDzieciTest, BothParentsIncomeWalkedOnTheRoadHalvesIntoEachParentsIncomeOnPit36)
{
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("Nowak"));
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("Nowak"));
    naDroge();
    dojdzDo("fmKreatorKrok_SposobOpodatkowania", tpNieznany)
        ->K<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_2"))
        ->click();
    dojdzDo(kRamkaZrodlaPrzychodow, tpPodatnik)
        ->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QLatin1String(kDzieci)))
        ->click();
    lista().Next();
    dojdzDo(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek)
        ->K<TSCCheckbox>(NazwaKontrolkiZrodel(true, QLatin1String(kDzieci)))
        ->click();
    TwzfmKreatorKrok* z = dojdzDo(kZrodla, tpNieznany);
    EXPECT_FALSE(lista().IsNextActive());
    z->K<TSCCheckbox>(QStringLiteral(ZD "ster_pitM_prawa_oboje"))->click();
    EXPECT_TRUE(lista().IsNextActive());
    lista().Next();
    TwzfmKreatorKrok* k = dojdzDo(kKwoty, tpNieznany);
    grupa(k, "prawa", "_oboje", 1000, 200, 50);
    dojdzDo("fmKreatorKrok_Koniec", tpNieznany);

    // Each parent declares half of the both-parents income and advance.
    for (TTypPodatnika o : {tpPodatnik, tpMalzonek}) {
        EXPECT_EQ(pitM(o, "prawa", "_2"), (V{1000, 200, 50}));
        TVXTReport* m = zalacznik(dPIT36, tpPodatnik, dPITM, o, 0);
        EXPECT_DOUBLE_EQ(f(m, "kom_pitM_dochod"), 400);
        EXPECT_DOUBLE_EQ(f(m, "kom_pitM_zaliczka"), 25);
    }
    EXPECT_DOUBLE_EQ(f(raport(dPIT36), "kom_pit36_dochod_dzieci_podatnik"), 400);
    EXPECT_DOUBLE_EQ(f(raport(dPIT36), "kom_pit36_dochod_dzieci_malz"), 400);
    EXPECT_DOUBLE_EQ(f(raport(dPIT36), "kom_pit36_zaliczka_dzieci_malz"), 25);
}
