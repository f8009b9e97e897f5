// The pension statement card: the version choice, the authority's own
// settlement, the shared limit of the exempt maternity amounts and the
// prefilled statements.

#include "calc/rejestr_klas.h"
#include "data/kreator_dane.h"
#include "data/deklaracje_lista.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "forms/vevavu_button.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Prefix of the pension card's control names.
#define P "kre_Pit40A_11A_"

class Pit40A11ATest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        okno->Dane().SetMetoda(kmKreator);
    }

    // Appends the card for the person and statement number to the end of the road, then runs Init
    // so its controls reflect the set.
    TwzfmKreatorKrok* karta(TTypPodatnika osoba = tpPodatnik, int numer = 0)
    {
        TKreatorLista& l = okno->Kroki();
        l.InsertSingleton(l.Count(), KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_Pit40A_11A")), osoba, dNieznana,
                          numer, -1);
        TwzfmKreatorKrok* k = l.GetFrame(l.IndexOf(QStringLiteral("fmKreatorKrok_Pit40A_11A"), osoba, dNieznana, numer));
        k->Init();
        return k;
    }
    static TVevavuComboFloat* kwota(TwzfmKreatorKrok* k, const char* n) { return k->K<TVevavuComboFloat>(QLatin1String(n)); }
    // Types an amount and leaves it.
    static void wpisz(TwzfmKreatorKrok* k, const char* n, double v)
    {
        kwota(k, n)->SetValue(v);
        Q_EMIT kwota(k, n)->OnExitControl(kwota(k, n));
    }
    // Uses isHidden, so the check reads the widget's own hidden flag and not whether its parents
    // are shown.
    static bool widoczny(TwzfmKreatorKrok* k, const char* n) { return !k->K<QWidget>(QLatin1String(n))->isHidden(); }
};

// These four maternity amounts are in share order. Their names are looked up as they stand,
// without the P prefix.
const char* const kZwolnione[] = {
    "kom_pit36_37_przych_macierzynskie_26lat_zwol", "kom_pit36_37_przych_macierzynskie_powrot_zwol",
    "kom_pit36_37_przych_macierzynskie_dzieci_zwol", "kom_pit36_37_przych_macierzynskie_senior_zwol"};

} // namespace

TEST_F(Pit40A11ATest, ThePit40ASettlementFollowsThePensionAmounts)
{
    TwzfmKreatorKrok* k = karta();
    // With no version chosen, the card is not correct and the PIT-11A panel is hidden. Choosing
    // PIT-40A makes it correct and shows both panels.
    EXPECT_FALSE(k->IsCorrect());
    EXPECT_FALSE(widoczny(k, "fmKreatorKrok_Pit40A_11A_D"));
    k->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit40A"))->click();
    EXPECT_TRUE(k->IsCorrect());
    EXPECT_TRUE(widoczny(k, "fmKreatorKrok_Pit40A_11A_D"));
    EXPECT_TRUE(widoczny(k, "fmKreatorKrok_Pit40A_40A_G"));

    wpisz(k, P "kom_pit36_37_emerytury_przychod", 50000);
    wpisz(k, P "kom_pit36_37_emerytury_zaliczka", 4000);
    auto* kalkulator = k->K<TSCPopupCalculator>(QStringLiteral(P "kom_pit36_37_emerytury_zaliczka_art_34_ust_7"));
    struct Wynik {
        double podstawa, podatek, doZaplaty, kalkulator;
    };
    auto wynik = [&] {
        return Wynik{kwota(k, P "kom_pit36_37_podstawa_obliczenia_podatku")->Value(),
                     kwota(k, P "kom_pit36_37_podatek_nalezny")->Value(), kwota(k, P "ster_pit36_37_DO_ZAPLATY")->Value(),
                     kalkulator->Value()};
    };
    // With revenue 50000, the tax is 12% of 50000 less 3600, which is 2400. The advance of 4000
    // exceeds it, so the amount to pay is 0. The calculator shows the advance plus the amount to
    // pay, 4000+0.
    Wynik w = wynik();
    EXPECT_DOUBLE_EQ(w.podstawa, 50000);
    EXPECT_DOUBLE_EQ(w.podatek, 2400);
    EXPECT_DOUBLE_EQ(w.doZaplaty, 0);
    EXPECT_DOUBLE_EQ(w.kalkulator, 4000);
    // The tax field is disabled but still holds the computed 2400 as its restricted value.
    EXPECT_FALSE(kwota(k, P "kom_pit36_37_podatek_nalezny")->isEnabled());
    EXPECT_DOUBLE_EQ(kwota(k, P "kom_pit36_37_podatek_nalezny")->RestrictedValue(), 2400);
    EXPECT_FALSE(kalkulator->isEnabled());

    // PIT-11A: the settlement is hidden, its values still follow.
    k->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit11A"))->click();
    EXPECT_FALSE(widoczny(k, "fmKreatorKrok_Pit40A_40A_G"));
    EXPECT_TRUE(widoczny(k, "fmKreatorKrok_Pit40A_11A_D"));
    // The refund is subtracted from the revenue: 50000-10000.40=39999.60. With an advance of 1000,
    // the amount to pay is 1200-1000=200, and the calculator shows 1000+200=1200.
    wpisz(k, P "kom_pit36_37_zwrot_art34_ust10_10b", 10000.40);
    wpisz(k, P "kom_pit36_37_emerytury_zaliczka", 1000);
    w = wynik();
    EXPECT_DOUBLE_EQ(w.podstawa, 40000);  // 39999.60 rounded
    EXPECT_DOUBLE_EQ(w.podatek, 1200);    // 12% of 40000 less 3600
    EXPECT_DOUBLE_EQ(w.doZaplaty, 200);
    EXPECT_DOUBLE_EQ(w.kalkulator, 1200);

    // The statement's sums put the pension into the taxpayer's PIT-37: with
    // PIT-11A the advance withheld, with PIT-40A the advance with the amount to pay.
    ASSERT_TRUE(DodajZeznanie(*k, dPIT37, tpPodatnik));
    TVXTReport* pit37 = okno->Deklaracje().GetReport(okno->Deklaracje().IndexOf(dPIT37, tpPodatnik));
    // Cells are written when PrzepiszDoAktywnych runs. That is why it is called again after the
    // radio changes to PIT-40A, and the advance cell then goes from 1000 to 1200.
    k->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(pit37->GetCell(QStringLiteral("kom_pit37_doch_przych_emerytury"))->AsFloat(), 50000);
    EXPECT_DOUBLE_EQ(pit37->GetCell(QStringLiteral("kom_pit37_doch_zaliczka_emerytury"))->AsFloat(), 1000);
    k->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit40A"))->click();
    k->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(pit37->GetCell(QStringLiteral("kom_pit37_doch_zaliczka_emerytury"))->AsFloat(), 1200);
}

TEST_F(Pit40A11ATest, TheExemptMaternityAmountsShareTheLimitTheLeftOneFirst)
{
    struct Przypadek {
        const char* opis;
        std::array<double, 4> przed;
        int opuszczona;
        std::array<double, 4> po;
    };
    // The shared limit is 85528. In the first case, amount 0 keeps 80000 and the senior amount is
    // cut to 85528-80000=5528. In the fourth case, amount 0 is 0, 50000 fits, 40000 is cut to
    // 35528 and 30000 becomes 0.
    const Przypadek przypadki[] = {
        {"young first, senior cut", {80000, 0, 0, 10000}, 0, {80000, 0, 0, 5528}},
        {"senior raised to the limit zeroes the rest", {80000, 100, 200, 85528}, 3, {0, 0, 0, 85528}},
        {"above the limit is cut to it", {90000, 0, 0, 0}, 0, {85528, 0, 0, 0}},
        {"the others cut in their order", {0, 50000, 40000, 30000}, 0, {0, 50000, 35528, 0}},
        {"within the limit nothing changes", {1000, 2000, 3000, 4000}, 2, {1000, 2000, 3000, 4000}},
    };
    // One card serves every case. Each case sets all four amounts before leaving one, so earlier
    // values do not matter.
    TwzfmKreatorKrok* k = karta();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        for (int i = 0; i < 4; ++i)
            kwota(k, kZwolnione[i])->SetValue(p.przed[i]);
        // Only the amount named by opuszczona emits the leave signal, so the tests expect only
        // that one to be kept first.
        Q_EMIT kwota(k, kZwolnione[p.opuszczona])->OnExitControl(kwota(k, kZwolnione[p.opuszczona]));
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(kwota(k, kZwolnione[i])->Value(), p.po[i]) << i;
    }
}

TEST_F(Pit40A11ATest, PrefilledStatementsChooseTheVersionAndFillTheAmounts)
{
    TKreatorDaneNode& g = okno->Dane().Globalne();
    // This is the spouse's statement number 1, of kind "PIT11A", which selects the PIT-11A radio.
    g.SetWartoscAsString(QStringLiteral("pfr_PIT11A_40A_mal_1_rodzaj"), QStringLiteral("PIT11A"));
    g.SetWartoscAsFloat(QStringLiteral("pfr_PIT11A_40A_mal_1_P_36"), 30000.55);
    g.SetWartoscAsFloat(QStringLiteral("pfr_PIT11A_40A_mal_1_P_53"), 2700);
    g.SetWartoscAsFloat(QStringLiteral("pfr_PIT11A_40A_mal_1_P_46"), 60000);
    g.SetWartoscAsFloat(QStringLiteral("pfr_PIT11A_40A_mal_1_P_49"), 60000);
    // The taxpayer's statement 0 has this kind value, which the last part of the test expects to
    // be treated as an unknown kind.
    g.SetWartoscAsString(QStringLiteral("pfr_PIT11A_40A_pod_0_rodzaj"), QStringLiteral("PIT-40A"));
    g.SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);

    TwzfmKreatorKrok* m = karta(tpMalzonek, 1);
    m->UstawPFR();
    EXPECT_TRUE(m->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit11A"))->Checked());
    EXPECT_TRUE(m->IsCorrect());
    EXPECT_DOUBLE_EQ(kwota(m, P "kom_pit36_37_emerytury_przychod")->Value(), 30000.55);
    EXPECT_DOUBLE_EQ(kwota(m, P "kom_pit36_37_skladka_zdrowotna_art27b")->RestrictedValue(), 2700);
    // The revenue 30000.55 gives a base of 30001.
    EXPECT_DOUBLE_EQ(kwota(m, P "kom_pit36_37_podstawa_obliczenia_podatku")->Value(), 30001);
    // The splits run for 0..3 in turn: the young amount, split first, keeps
    // its 60000 and the senior one gets what is left.
    EXPECT_DOUBLE_EQ(kwota(m, kZwolnione[0])->Value(), 60000);
    // The senior amount gets 85528-60000=25528.
    EXPECT_DOUBLE_EQ(kwota(m, kZwolnione[3])->Value(), 25528);
    EXPECT_EQ(m->GetNazwa(), QStringLiteral("Przepisz PIT-40A/11A (2) małż."));

    // An unknown kind chooses no radio, even over one chosen before.
    TwzfmKreatorKrok* p = karta();
    // PIT-40A is chosen before reading the prefill, to show that an unknown kind clears an earlier
    // choice.
    p->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit40A"))->click();
    p->UstawPFR();
    EXPECT_FALSE(p->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit40A"))->Checked());
    EXPECT_FALSE(p->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit11A"))->Checked());
    EXPECT_FALSE(p->IsCorrect());
    // Statement 0 has no number in its name. It ends in " pod." because the spouse is chosen.
    EXPECT_EQ(p->GetNazwa(), QStringLiteral("Przepisz PIT-40A/11A pod."));
}

// ---------------------------------------------------------------- on the guided road

namespace {

class DrogaEmeryturyTest : public test::OknoKrokowTest {
protected:
    TKreatorLista& lista() { return okno->Kroki(); }
    // Presses Next up to 60 times until the current frame has the name and number asked for. The
    // bound stops the loop on a road that never reaches the frame. The expectation checks only the
    // name, and the current frame is returned either way.
    TwzfmKreatorKrok* dojdzDo(const char* ramka, int numer = 0)
    {
        for (int i = 0; i < 60 && !(lista().CurrentFrame()->Name() == QLatin1String(ramka) &&
                                     lista().CurrentFrame()->Numer() == numer);
             ++i)
            lista().Next();
        EXPECT_EQ(lista().CurrentFrame()->Name(), QLatin1String(ramka));
        return lista().CurrentFrame();
    }
};

} // namespace

TEST_F(DrogaEmeryturyTest, EachStatementHasItsCardWhichWaitsForTheVersionAndCanBeRemoved)
{
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    TwzfmKreatorKrok* zrodla = dojdzDo(kRamkaZrodlaPrzychodow);
    // The sources step's PIT-11A counter set to 2 puts two cards on the road, numbered 0 and 1.
    auto* licznik = zrodla->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_liczba_pit11A")));
    licznik->setValue(2);
    TwzfmKreatorKrok* karta = dojdzDo("fmKreatorKrok_Pit40A_11A");
    EXPECT_EQ(karta->TypPodatnika(), tpPodatnik);
    EXPECT_EQ(karta->GetNazwa(), QStringLiteral("Przepisz PIT-40A/11A"));
    // Next stays inactive until a version radio is chosen on the card.
    EXPECT_FALSE(lista().IsNextActive());
    karta->K<TSCRadioButton>(QStringLiteral(P "ster_czy_pit11A"))->click();
    EXPECT_TRUE(lista().IsNextActive());
    TwzfmKreatorKrok* druga = dojdzDo("fmKreatorKrok_Pit40A_11A", 1);
    EXPECT_EQ(druga->GetNazwa(), QStringLiteral("Przepisz PIT-40A/11A (2)"));

    // The queued answer 1 confirms the removal question that the button's click raises.
    uslugi.messages.answers.push_back({1, {}}); // the removal confirmed
    druga->findChild<TVevavuButton*>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))->Click();
    // Removing card 1 lowers the counter to 1 and takes card 1 off the road, while card 0 stays.
    EXPECT_EQ(licznik->IntValue(), 1);
    EXPECT_EQ(lista().IndexOf(QStringLiteral("fmKreatorKrok_Pit40A_11A"), tpPodatnik, dNieznana, 1), -1);
    EXPECT_GE(lista().IndexOf(QStringLiteral("fmKreatorKrok_Pit40A_11A"), tpPodatnik, dNieznana, 0), 0);
}
