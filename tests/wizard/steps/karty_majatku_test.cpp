// Asset cards: the slots of the shared PIT/MIT, PIT/PM and PIT/NZI copies
// each card fills, the monthly bases over all cards, the dates of a moved
// asset, the valuation method of an EU asset and a removed card's slot.

#include "forms/vevavu_button.h"
#include "platform/text/date_text.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/karty_kroku.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Control-name prefixes for the other-data step and the three card steps, joined to the literal
// that follows them.
#define P "kre_PozostaleDane_"
#define M "kre_InformacjeSrodkiTrwale_"
#define PM "kre_InformacjeSkladnikiMajatku_"
#define U "kre_InformacjeSkladnikiMajatkuUE_"

// Fixture for card steps. Its helpers set the card counts on the other-data step and fetch a card
// by step name, person, return and index.
class KartyMajatkuTest : public test::DrogaKrokowTest {
protected:
    // Sets each named counter, then calls NastepnyKrok(false) and then PoprzedniKrok. The tests
    // look up cards only after this round trip.
    TwzfmKreatorKrok* pozostale(std::initializer_list<std::pair<const char*, int>> liczby)
    {
        TwzfmKreatorKrok* p = wstaw(kRamkaPozostaleDane);
        for (auto [n, v] : liczby)
            liczba(p, QLatin1String(n), v);
        p->NastepnyKrok(false);
        p->PoprzedniKrok();
        return p;
    }
    // Card n of that step, initialised with Init when found. A null result is passed on for the
    // caller's ASSERT.
    TwzfmKreatorKrok* karta(const char* ramka, TTypPodatnika osoba, TDeklaracja forma, int n)
    {
        TwzfmKreatorKrok* k = krok(ramka, osoba, forma, n);
        if (k)
            k->Init();
        return k;
    }
};

} // namespace

TEST_F(KartyMajatkuTest, SixFixedAssetsFillFiveSlotsAndOneAndTheBasesSumThemAll)
{
    zeznanie(dPIT36L);
    pozostale({{P "ster_pit36L_informacja_srodki_trwale_ile_pod", 6}});
    // Six assets need two PIT/MIT copies: five slots in the first and one in the second.
    ASSERT_EQ(zalaczniki(dPIT36L, tpPodatnik, dPITMIT, tpPodatnik), 2);
    for (int n = 0; n < 6; ++n) {
        TwzfmKreatorKrok* k = karta("fmKreatorKrok_InformacjeSrodkiTrwale", tpPodatnik, dPIT36L, n);
        ASSERT_NE(k, nullptr) << n;
        k->K<TSCMaskEdit>(QStringLiteral(M "kom_pitMIT_srodek_nazwa_srodka_trwalego"))
            ->SetText(QStringLiteral("Środek %1").arg(n + 1));
        // The numbers typed are 1.7 to 6.7. The slots of the first copy expect 1 to 5, so the
        // fraction is dropped.
        kwota(k, QStringLiteral(M "kom_pitMIT_srodek_liczba"), n + 1.7);
        // Bases 100 to 600 sum to 2100, and all of it lands in base 3 of the first copy.
        kwota(k, QStringLiteral(M "kom_pitMIT_srodek_przychod3"), 100 * (n + 1));
    }
    for (int n = 0; n < 6; ++n)
        krok("fmKreatorKrok_InformacjeSrodkiTrwale", tpPodatnik, dPIT36L, n)->Przepisz();
    // Card index 5 is titled "6 …", so titles count from one.
    EXPECT_EQ(krok("fmKreatorKrok_InformacjeSrodkiTrwale", tpPodatnik, dPIT36L, 5)->Nazwa(),
              QStringLiteral("6 środek trwały (PIT-36L)"));
    TVXTReport* k0 = zalacznik(dPIT36L, tpPodatnik, dPITMIT, tpPodatnik, 0);
    TVXTReport* k1 = zalacznik(dPIT36L, tpPodatnik, dPITMIT, tpPodatnik, 1);
    for (int s1 = 1; s1 <= 5; ++s1) {
        const QString n = QStringLiteral("kom_pitMIT_srodek%1_").arg(s1);
        EXPECT_EQ(k0->GetCell(n + QStringLiteral("nazwa_srodka_trwalego"))->AsString(), QStringLiteral("Środek %1").arg(s1));
        EXPECT_EQ(k0->GetCell(n + QStringLiteral("liczba"))->AsFloat(), s1) << "the number rounded down";
    }
    EXPECT_EQ(s(k1, "kom_pitMIT_srodek1_nazwa_srodka_trwalego"), QStringLiteral("Środek 6"));
    // The second copy's slot 2 stays empty because there is no seventh card.
    EXPECT_EQ(s(k1, "kom_pitMIT_srodek2_nazwa_srodka_trwalego"), QString());
    EXPECT_EQ(f(k0, "kom_pitMIT_podstawa_opodatkowania_3"), 2100);
    EXPECT_EQ(f(k0, "kom_pitMIT_podstawa_opodatkowania_4"), 0);
}

TEST_F(KartyMajatkuTest, MovedAssetWritesItsDatesOnlyWhenTheListsFormOne)
{
    malzonek();
    zeznanie(dPIT36);
    pozostale({{P "ster_pit36_informacja_skladniki_majatku_ile_mal", 2}});
    // The second spouse card, index 1, writes to slot 2 of the spouse's copy.
    TwzfmKreatorKrok* k = karta("fmKreatorKrok_InformacjeSkladnikiMajatku", tpMalzonek, dPIT36, 1);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Nazwa(), QStringLiteral("2 składnik majątku małż. (PIT-36)"));
    auto czesc = [&](const char* data, const char* c) {
        return k->K<TSCCombobox>(QStringLiteral(PM "kom_pitPM_") + QLatin1String(data) + QLatin1Char('_') +
                                 QLatin1String(c));
    };
    // Defaults: 1 January of the tax year.
    EXPECT_EQ(czesc("data_powrotu", "r")->Text(), QStringLiteral("2025"));
    czesc("data_przeniesienia", "d")->SetText(QStringLiteral("15"));
    czesc("data_przeniesienia", "m")->SetText(QStringLiteral("3"));
    czesc("data_przeniesienia", "r")->SetText(QStringLiteral("2024"));
    czesc("przewidywany_termin_powrotu", "d")->SetText(QStringLiteral("31"));
    // 31 February is not a date, so the expected-return cell stays 0.
    czesc("przewidywany_termin_powrotu", "m")->SetText(QStringLiteral("2"));
    k->K<TVevavuComboString>(QStringLiteral(PM "kom_pitPM_kraj"))->SetValue(QStringLiteral("Czechy"));
    kwota(k, QStringLiteral(PM "kom_pitPM_wartrosc_rynkowa"), 12345.67);
    // The spouse's copy in the joint return, slot 2.
    TVXTReport* z = zalacznik(dPIT36, tpPodatnik, dPITPM, tpMalzonek, 0);
    ASSERT_NE(z, nullptr);
    // The return date is preset to 30 June 2025 and the year combo is cleared. After Przepisz the
    // date must still be the preset one.
    z->GetCell(QStringLiteral("kom_pitPM_data_powrotu_2"))->SetAsDate(dayCountFromDate(QDate(2025, 6, 30)));
    czesc("data_powrotu", "r")->setCurrentIndex(-1);
    k->Przepisz();
    EXPECT_EQ(dateFromDayCount(z->GetCell(QStringLiteral("kom_pitPM_data_przeniesienia_2"))->AsDate()),
              QDate(2024, 3, 15));
    EXPECT_EQ(dateFromDayCount(z->GetCell(QStringLiteral("kom_pitPM_data_powrotu_2"))->AsDate()), QDate(2025, 6, 30))
        << "an empty year leaves the date as it was";
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitPM_przewidywany_termin_powrotu_2"))->AsDate(), 0)
        << "31 February is no date";
    EXPECT_EQ(s(z, "kom_pitPM_kraj_2"), QStringLiteral("Czechy"));
    EXPECT_NEAR(f(z, "kom_pitPM_wartrosc_rynkowa_2"), 12345.67, 1e-9);
    // Slot 1 belongs to the first card, which was never written, so it stays empty.
    EXPECT_EQ(s(z, "kom_pitPM_kraj_1"), QString());
}

TEST_F(KartyMajatkuTest, EuAssetMethodFollowsTheValuationAndRemovingTheCardClearsItsSlot)
{
    zeznanie(dPIT36);
    TwzfmKreatorKrok* p = pozostale({{P "ster_pit36_informacja_skladniki_majatku_UE_ile_pod", 2}});
    TwzfmKreatorKrok* k = karta("fmKreatorKrok_InformacjeSkladnikiMajatkuUE", tpPodatnik, dPIT36, 1);
    ASSERT_NE(k, nullptr);
    auto* metoda = k->K<TSCMaskEdit>(QStringLiteral(U "kom_pitNZI_metoda"));
    // The method field is enabled only while the "nie" valuation answer is chosen.
    EXPECT_FALSE(metoda->isEnabled());
    k->K<TSCRadioButton>(QStringLiteral(U "kom_pitNZI_wartosc_okreslona_nie"))->click();
    EXPECT_TRUE(metoda->isEnabled());
    metoda->SetText(QStringLiteral("wycena biegłego"));
    k->K<TSCMaskEdit>(QStringLiteral(U "kom_pitNZI_rodzaj_skladnika"))->SetText(QStringLiteral("udziały"));
    k->Przepisz();
    TVXTReport* z = zalacznik(dPIT36, tpPodatnik, dPITNZI, tpPodatnik, 0);
    EXPECT_EQ(s(z, "kom_pitNZI_metoda_2"), QStringLiteral("wycena biegłego"));
    // Only "nie" was clicked, yet the confirmed-"tak" cell is expected to read true.
    EXPECT_FALSE(z->GetCell(QStringLiteral("kom_pitNZI_wartosc_okreslona_tak_2"))->AsBoolean());
    EXPECT_TRUE(z->GetCell(QStringLiteral("kom_pitNZI_wartosc_okreslona_nie_2"))->AsBoolean());
    EXPECT_TRUE(z->GetCell(QStringLiteral("kom_pitNZI_wartosc_potwierdzona_tak_2"))->AsBoolean());
    // Switching back to "tak" disables the method field, and the next Przepisz empties slot 2's
    // method.
    k->K<TSCRadioButton>(QStringLiteral(U "kom_pitNZI_wartosc_okreslona_tak"))->click();
    EXPECT_FALSE(metoda->isEnabled());
    k->Przepisz();
    EXPECT_EQ(s(z, "kom_pitNZI_metoda_2"), QString());

    // The user removes the card: its slot is cleared and the count lowered.
    uslugi.messages.answers.push_back({1, {}});
    k->K<TVevavuButton>(QLatin1String(kUsunKarte))->Click();
    // Removing a card lowers the UE counter on the other-data step from 2 to 1.
    EXPECT_EQ(p->K<TSCIntSpinEdit>(QStringLiteral(P "ster_pit36_informacja_skladniki_majatku_UE_ile_pod"))->IntValue(), 1);
    // The copy is looked up again after the removal rather than reusing the earlier pointer.
    z = zalacznik(dPIT36, tpPodatnik, dPITNZI, tpPodatnik, 0);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(s(z, "kom_pitNZI_rodzaj_skladnika_2"), QString());
    // All four radio cells of the removed card's slot must be false, not only the one that was
    // set.
    for (const char* r : {"kom_pitNZI_wartosc_okreslona_tak_2", "kom_pitNZI_wartosc_okreslona_nie_2",
                          "kom_pitNZI_wartosc_potwierdzona_tak_2", "kom_pitNZI_wartosc_potwierdzona_nie_2"})
        EXPECT_FALSE(z->GetCell(QLatin1String(r))->AsBoolean()) << r;
}
