// The relief-sources step: the income limit of the child relief for one
// child, the four-children warning of the 4+ relief, the panels each set of
// returns shows, and the step that follows it (the choice of the return that
// carries the reliefs, or the relief controller with the topic steps).

#include "checker/sprawdzacz.h"
#include "forms/vevavu_combo.h"
#include "tests/wizard/steps/zestaw_krokow.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/steps/ulgi_odliczenia.h"

using namespace davevo;

namespace {

// Prefix for the relief-sources step's control names, joined to a suffix in the helpers below.
#define ZU "kre_ZrodlaUlgOdliczen_"

class ZrodlaUlgTest : public test::ZestawKrokowTest {
protected:
    // Each helper below calls zrodla(), which goes through wstaw, so they all act on the one
    // relief-sources step of the current set.
    TwzfmKreatorKrok* zrodla() { return wstaw(QLatin1String(kRamkaZrodlaUlgOdliczen)); }
    TSCCheckbox* pole(const char* reszta) { return zrodla()->K<TSCCheckbox>(QStringLiteral(ZU) + QLatin1String(reszta)); }
    TSCIntSpinEdit* licznik(const char* reszta)
    {
        return zrodla()->K<TSCIntSpinEdit>(QStringLiteral(ZU) + QLatin1String(reszta));
    }
    bool widoczny(const char* panel) { return !zrodla()->K<QWidget>(QStringLiteral(ZU) + QLatin1String(panel))->isHidden(); }
    // The user ticks the children relief and types the number of children.
    void dzieci(int ile)
    {
        pole("ster_podatek_wychowanie_dzieci")->click();
        licznik("ster_pitO_liczba_dzieci_pit36_37_28")->setValue(ile);
    }
    // Each warning panel's visibility is checked together with IsCorrect, which the tests expect
    // to be false while a warning shows.
    bool limit() { return widoczny("pan_pitO_liczba_dzieci_pit36_37_ograniczenie"); }
    bool czworka() { return widoczny("pan_pitO_liczba_dzieci_pit36_37_4plus"); }

    // The taxpayer's employment income reaches PIT-37 from a PIT-11 card
    // through the guided transfer, as on the road.
    void dochodZPit11(double przychod)
    {
        // The taxpayer's income reaches the set only through the card's transfer. The first test
        // asserts that the set's income then equals the revenue typed here.
        TwzfmKreatorKrok* karta = wstaw(QStringLiteral("fmKreatorKrok_Pit11"), tpPodatnik);
        karta->K<TVevavuComboFloat>(QLatin1String(nazwy::Pit11::kom_pit11_praca_przychod.nazwa))->SetValue(przychod);
        karta->Przepisz();
    }
    double dochodZestawu()
    {
        std::vector<TVXTReport*> r;
        for (int i = 0; i < okno->Deklaracje().Count(); ++i)
            r.push_back(okno->Deklaracje().GetReport(i));
        // DochodZestawu is given every report of the set, and the one-child limit below is
        // compared with this sum.
        return DochodZestawu(r);
    }
    QStringList zaZrodlami()
    {
        QStringList n;
        // zaZrodlami lists the names of the frames from right after the sources step to the end of
        // the list, which is empty when nothing follows.
        for (int i = lista().IndexOf(zrodla()) + 1; i < lista().Count(); ++i)
            n << lista().GetFrame(i)->Name();
        return n;
    }
};

} // namespace

TEST_F(ZrodlaUlgTest, OneChildAboveTheIncomeLimitStopsTheUserUntilTheChildIsMarkedDisabled)
{
    struct Przypadek {
        const char* opis;
        double przychod;
        bool zwiazek;        // the global "czy_pozostaje_w_zwiazku"
        bool indywidualnie;  // the method step with "indywidualnie"
        bool ostrzezenie;
    };
    // The one-child limit is 56000 for a single person and 112000 when in a union or settled
    // without the individual method step. For example, 56000.01 single warns, while 112000.00
    // jointly does not.
    const Przypadek przypadki[] = {
        {"single, exactly the limit", 56000.00, false, true, false},
        {"single, a grosz above", 56000.01, false, true, true},
        {"in a marriage: twice the limit", 112000.00, true, true, false},
        {"in a marriage, above twice the limit", 112000.01, true, true, true},
        {"settled jointly (no individual method)", 112000.00, false, false, false},
        {"settled jointly, above", 112000.01, false, false, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts on a new window, since it adds its own returns and steps.
        nowyZestaw();
        dodaj(dPIT37);
        if (p.indywidualnie)
            wstaw(QStringLiteral("fmKreatorKrok_SposobOpodatkowania"));
        globalne().SetWartoscAsBoolean(QStringLiteral("czy_pozostaje_w_zwiazku"), p.zwiazek);
        dochodZPit11(p.przychod);
        ASSERT_DOUBLE_EQ(dochodZestawu(), p.przychod);
        dzieci(1);
        EXPECT_EQ(limit(), p.ostrzezenie);
        EXPECT_EQ(zrodla()->IsCorrect(), !p.ostrzezenie);
        EXPECT_TRUE(widoczny("pan_pitO_jedno_dziecko_renta"));
        if (!p.ostrzezenie)
            continue;
        // Only warning cases check that the calculator shows the set's income and that marking the
        // child disabled clears the warning.
        EXPECT_EQ(zrodla()->K<TSCPopupCalculator>(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen_ster_suma_dochodu"))
                      ->Value(),
                  p.przychod);
        pole("ster_pitO_jedno_dziecko_renta")->click();
        EXPECT_FALSE(limit());
        EXPECT_TRUE(zrodla()->IsCorrect());
    }

    // Two children: no limit, and no disability box.
    nowyZestaw();
    dodaj(dPIT37);
    dochodZPit11(200000);
    dzieci(2);
    EXPECT_FALSE(limit());
    EXPECT_FALSE(widoczny("pan_pitO_jedno_dziecko_renta"));
}

TEST_F(ZrodlaUlgTest, TheFourPlusReliefAsksForAtLeastFourChildren)
{
    struct Przypadek {
        const char* opis;
        TDeklaracja forma;
        TTypPodatnika osoba;
        bool ulga4plus; // the 0% relief of 4+ families claimed
        int dzieci;
        bool ostrzezenie;
    };
    // On PIT-28 and PIT-36L, fewer than four children warn. On PIT-37 the warning comes only with
    // the 4+ relief ticked.
    const Przypadek przypadki[] = {
        {"the spouse's PIT-28, two children", dPIT28, tpMalzonek, false, 2, true},
        {"the taxpayer's PIT-36L, three children", dPIT36L, tpPodatnik, false, 3, true},
        {"the taxpayer's PIT-36L, four children", dPIT36L, tpPodatnik, false, 4, false},
        {"PIT-37 with the 4+ relief, three children", dPIT37, tpPodatnik, true, 3, true},
        {"PIT-37 without it, three children", dPIT37, tpPodatnik, false, 3, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        nowyZestaw();
        dodaj(p.forma, p.osoba);
        // PIT-37 gets an income of 50000, below the 56000 one-child limit of the first test.
        if (p.forma == dPIT37)
            dochodZPit11(50000);
        if (p.ulga4plus) {
            ASSERT_TRUE(widoczny("pan_dodatkowe_ulgi_zwolnione_pod"));
            zrodla()->K<TSCCheckbox>(QLatin1String(nazwy::ZrodlaUlgOdliczen::czworka.nazwa))->click();
        }
        dzieci(p.dzieci);
        EXPECT_EQ(czworka(), p.ostrzezenie);
        EXPECT_EQ(zrodla()->IsCorrect(), !p.ostrzezenie);
        // Unticking the children box clears the warning on these returns only.
        pole("ster_podatek_wychowanie_dzieci")->click();
        // After the children box is unticked, the warning stays only where the 4+ relief was
        // ticked.
        EXPECT_EQ(czworka(), p.ulga4plus);
    }
}

TEST_F(ZrodlaUlgTest, EachSetOfReturnsShowsItsReliefs)
{
    struct Przypadek {
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        QStringList widoczne;
    };
    const QStringList wszystkie = {"pan_pitO_liczba_obdarowanych_pit36_37_28", "pan_dochod_pozostale_ulgi",
                                   "pan_pitO_liczba_dzieci_pit36_37",          "pan_podatek_trzy_ulgi_odliczenia",
                                   "pan_pitO_skl_czlonkowskie_podatnik",       "pan_pitO_zabytki_podatnik",
                                   "pan_pitO_udzialy_podatnik",                "pan_pitO_nowe_technologie_pit36",
                                   "pan_dochod_IKZE"};
    // Each case lists the panels expected shown out of the nine. For example, PIT-38 alone shows
    // only new technologies and IKZE.
    const Przypadek przypadki[] = {
        {{{dPIT37, tpPodatnik}}, wszystkie},
        {{{dPIT28, tpMalzonek}},
         {"pan_pitO_liczba_obdarowanych_pit36_37_28", "pan_dochod_pozostale_ulgi", "pan_pitO_liczba_dzieci_pit36_37",
          "pan_podatek_trzy_ulgi_odliczenia", "pan_pitO_skl_czlonkowskie_podatnik", "pan_pitO_zabytki_podatnik",
          "pan_pitO_nowe_technologie_pit36", "pan_dochod_IKZE"}},
        {{{dPIT36L, tpPodatnik}},
         {"pan_pitO_liczba_obdarowanych_pit36_37_28", "pan_pitO_liczba_dzieci_pit36_37", "pan_pitO_zabytki_podatnik",
          "pan_pitO_udzialy_podatnik", "pan_pitO_nowe_technologie_pit36", "pan_dochod_IKZE"}},
        {{{dPIT38, tpPodatnik}}, {"pan_pitO_nowe_technologie_pit36", "pan_dochod_IKZE"}},
    };
    for (const Przypadek& p : przypadki) {
        nowyZestaw();
        for (const auto& [forma, osoba] : p.zeznania)
            dodaj(forma, osoba);
        zrodla();
        for (const QString& panel : wszystkie)
            EXPECT_EQ(widoczny(panel.toLatin1().constData()), p.widoczne.contains(panel)) << panel.toStdString();
    }

    // The interest relief goes with the housing relief only; the donee
    // count with the donations.
    nowyZestaw();
    dodaj(dPIT37);
    // The interest relief is enabled only while housing savings are ticked. Unticking housing also
    // unticks and disables it.
    auto* odsetkowa = pole("ster_podatek_ulga_odsetkowa");
    EXPECT_FALSE(odsetkowa->isEnabled());
    pole("ster_podatek_oszczednosci")->click();
    odsetkowa->click();
    EXPECT_TRUE(odsetkowa->Checked());
    pole("ster_podatek_oszczednosci")->click();
    EXPECT_FALSE(odsetkowa->Checked());
    EXPECT_FALSE(odsetkowa->isEnabled());
    EXPECT_FALSE(licznik("ster_pitO_liczba_obdarowanych_pit36_37_28")->isEnabled());
    pole("ster_dochod_darowizny")->click();
    EXPECT_TRUE(licznik("ster_pitO_liczba_obdarowanych_pit36_37_28")->isEnabled());

    // Children counted in the prefilled data claim the child relief.
    EXPECT_FALSE(widoczny("pan_pfr_info"));
    // A prefilled count of 3 children ticks the child relief, enables its count and copies 3 into
    // it.
    globalne().SetWartoscAsInteger(QStringLiteral("pfr_ile_dzieci"), 3);
    zrodla()->UstawPFR();
    EXPECT_TRUE(widoczny("pan_pfr_info"));
    EXPECT_TRUE(pole("ster_podatek_wychowanie_dzieci")->Checked());
    EXPECT_TRUE(licznik("ster_pitO_liczba_dzieci_pit36_37_28")->isEnabled());
    EXPECT_EQ(licznik("ster_pitO_liczba_dzieci_pit36_37_28")->IntValue(), 3);
}

TEST_F(ZrodlaUlgTest, SeveralReturnsWithAClaimedReliefAskWhichCarriesIt)
{
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        const char* pole; // ticked, nullptr for none
        bool wybor;
    };
    const Przypadek przypadki[] = {
        {"PIT-37 and PIT-28, IKZE", {{dPIT37, tpPodatnik}, {dPIT28, tpPodatnik}}, "ster_dochod_IKZE", true},
        {"PIT-37 and PIT-28, nothing ticked", {{dPIT37, tpPodatnik}, {dPIT28, tpPodatnik}}, nullptr, false},
        {"both persons' PIT-36L, housing", {{dPIT36L, tpPodatnik}, {dPIT36L, tpMalzonek}}, "ster_podatek_oszczednosci",
         true},
        {"PIT-36 and the spouse's PIT-28, union dues alone", {{dPIT36, tpPodatnik}, {dPIT28, tpMalzonek}},
         "ster_pitO_skl_czlonkowskie_podatnik", false},
        {"PIT-36 and PIT-37 count as one", {{dPIT36, tpPodatnik}, {dPIT37, tpPodatnik}}, "ster_dochod_IKZE", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        nowyZestaw();
        for (const auto& [forma, osoba] : p.zeznania)
            dodaj(forma, osoba);
        if (p.pole)
            pole(p.pole)->SetChecked(true);
        // Each case expects one step inserted. It is the return-choice step when several kinds of
        // return can carry the ticked relief; otherwise it is the summary step. PIT-36 with PIT-37
        // and union dues alone give no choice.
        const int ile = zrodla()->NastepnyKrok(false);
        EXPECT_EQ(ile, 1);
        const QString nastepny = p.wybor ? QLatin1String(kRamkaZrodlaUlgOdliczenInformacje)
                                         : QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie);
        ASSERT_FALSE(zaZrodlami().isEmpty());
        EXPECT_EQ(zaZrodlami().first(), nastepny);
        TwzfmKreatorKrok* k = lista().GetFrame(lista().IndexOf(zrodla()) + 1);
        // Only the summary step is marked ksSterujacy. Either step has no return and no parent.
        EXPECT_EQ(k->Stan().Zawiera(ksSterujacy), !p.wybor);
        EXPECT_EQ(k->Deklaracja(), dNieznana);
        EXPECT_EQ(k->ParentListIndex(), -1);
        // DeleteKrokiPodrzedne removes what NastepnyKrok inserted, so nothing is left after the
        // sources step.
        zrodla()->DeleteKrokiPodrzedne();
        EXPECT_TRUE(zaZrodlami().isEmpty());
    }
}

TEST_F(ZrodlaUlgTest, TheRoadReachesTheDeductionsThroughTheChosenReturn)
{
    // One return: the controller attaches PIT/O to PIT-37 and inserts the
    // deductions from income for it.
    dodaj(dPIT37);
    pole("ster_dochod_IKZE")->SetChecked(true);
    // With true, two steps are inserted: the summary and the deductions from income tied to
    // PIT-37. PIT-37 gets one PIT/O.
    EXPECT_EQ(zrodla()->NastepnyKrok(true), 2);
    EXPECT_EQ(zaZrodlami(), (QStringList{QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie),
                                         QStringLiteral("fmKreatorKrok_OdliczeniaOdDochodu")}));
    EXPECT_EQ(krok(QStringLiteral("fmKreatorKrok_OdliczeniaOdDochodu"), tpNieznany, dPIT37)->Deklaracja(), dPIT37);
    EXPECT_EQ(liczbaZalacznikow(dPIT37, tpPodatnik, dPITO, tpPodatnik), 1);

    // PIT-37 and the spouse's PIT-28: the choice step, and on it the
    // spouse's PIT-28 chosen to carry PIT/O.
    nowyZestaw();
    malzonek(true);
    dodaj(dPIT37);
    dodaj(dPIT28, tpMalzonek);
    pole("ster_dochod_technologie")->SetChecked(true);
    zrodla()->NastepnyKrok(false);
    TwzfmKreatorKrok* wybor = krok(QLatin1String(kRamkaZrodlaUlgOdliczenInformacje));
    ASSERT_NE(wybor, nullptr);
    // Choosing the spouse's PIT-28 sends PIT/O and the deductions step to that return, and PIT-37
    // gets no PIT/O.
    wybor->K<TSCRadioButton>(QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit28_malz"))->click();
    EXPECT_EQ(wybor->NastepnyKrok(true), 2);
    EXPECT_NE(krok(QStringLiteral("fmKreatorKrok_OdliczeniaOdDochodu"), tpNieznany, dPIT28), nullptr);
    EXPECT_EQ(liczbaZalacznikow(dPIT28, tpMalzonek, dPITO, tpMalzonek), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT37, tpPodatnik, dPITO, tpPodatnik), 0);
}
