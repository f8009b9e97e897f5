// The four 0% reliefs: what a person's steps give the limit's sharing, what
// of the limit a form still has, and the guided transfer into the returns.

#include "tests/wizard/steps/kroki_sum.h"
#include "wizard/ulgi_zerowe.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Gosp = nazwy::DaneDotyczaceDzialalnGosp;
using CzG = nazwy::Pit11_czG;
using P11 = nazwy::Pit11;
using Zwolnione = nazwy::PrzychodyZwolnione;

// Uses KrokiSumTest's step helpers on a live window.
class UlgiZeroweTest : public KrokiSumTest {
protected:
    // Marks the set as having a spouse. The joint-transfer test shows this makes a step's transfer
    // also write the spouse's cells.
    void malzonek() { okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("malzonek_wybr"), QStringLiteral("True")); }
};

} // namespace

// ---------------------------------------------------------------- gathering

TEST_F(UlgiZeroweTest, PartGOptionsGiveTheirAmountsOnlyWhenEnabledAndOn)
{
    // radio is the option picked on a part G card and dostepne whether its widget is enabled. The
    // doubles are the expected totals per group and the flags the expected return and 4+ markers.
    struct Przypadek {
        const char* opis;
        const NazwaKontrolki* radio;
        bool dostepne;
        double powrot, czworka, senior;
        bool flagaPowrot, flaga4plus;
    } przypadki[] = {
        {"152", &CzG::przy_nie_1, true, 600, 0, 0, true, false},
        {"152 disabled", &CzG::przy_nie_1, false, 0, 0, 0, false, false},
        {"153", &CzG::przy_nie_2, true, 0, 600, 0, false, true},
        {"153 disabled", &CzG::przy_nie_2, false, 0, 0, 0, false, false},
        {"154 disabled still counts", &CzG::przy_nie_3, false, 0, 0, 600, false, false},
        {"none", &CzG::przy_nie_brak, true, 0, 0, 0, false, false},
    };
    for (const Przypadek& p : przypadki) {
        // The list is cleared per case, so only this case's card is gathered.
        lista().Clear();
        TwzfmKreatorKrok& g = krok(CzG::ramka, tpMalzonek, dNieznana, 0);
        // 100 + 200 + 300 = 600 lands entirely in the group of the chosen option.
        ustaw(g, CzG::kom_pit11_przy_praca_nie, 100);
        ustaw(g, CzG::kom_pit11_przy_umowy_nie, 200);
        ustaw(g, CzG::kom_pit11_przy_zas_macierzynskie_nie, 300);
        // The under-26 amount is expected as 7 whatever the option.
        ustaw(g, CzG::kom_pit11_przy_praca_u26, 7);
        wlacz(g, *p.radio);
        // Options 1 and 2 give nothing when disabled. Option 3 is expected to count even when
        // disabled, and it sets no flag.
        g.findChild<QWidget*>(QLatin1String(p.radio->nazwa))->setEnabled(p.dostepne);

        // Gathers the spouse's amounts from the list the given step belongs to. Any step of that
        // list will do, as the next test passes a contribution step.
        const KwotyPrzychodowOsoby k = ZbierzKwotyPrzychodow(g, tpMalzonek);
        const KwotyLimituZwolnien& l = k.limit;
        EXPECT_DOUBLE_EQ(l.czG_mlodzi_praca, 7) << p.opis;
        EXPECT_DOUBLE_EQ(l.czG_powrot_praca + l.czG_powrot_umowy + l.czG_powrot_macierzynskie, p.powrot) << p.opis;
        EXPECT_DOUBLE_EQ(l.czG_4plus_praca + l.czG_4plus_umowy + l.czG_4plus_macierzynskie, p.czworka) << p.opis;
        EXPECT_DOUBLE_EQ(l.czG_senior_praca + l.czG_senior_umowy + l.czG_senior_macierzynskie, p.senior) << p.opis;
        EXPECT_EQ(k.powrot_pit11, p.flagaPowrot) << p.opis;
        EXPECT_EQ(k.czworka_pit11, p.flaga4plus) << p.opis;
        // The other person's answers give nothing.
        EXPECT_DOUBLE_EQ(ZbierzKwotyPrzychodow(g, tpPodatnik).limit.czG_mlodzi_praca, 0) << p.opis;
    }
}

TEST_F(UlgiZeroweTest, GatheringTakesEachGroupFromItsStepsAndPanels)
{
    using S = nazwy::OdliczenieSkladekSpolecznych;
    using H = nazwy::OdliczenieSkladekZdrowotnych;
    using Sp = nazwy::DaneDotyczaceSpolek;
    // Card 0 holds i + 1 and card 1 holds 1000 at each position, so each gathered position is
    // expected as the sum, 1001 + i.
    TwzfmKreatorKrok& p1 = krok(P11::ramka, tpMalzonek, dNieznana, 0);
    TwzfmKreatorKrok& p2 = krok(P11::ramka, tpMalzonek, dNieznana, 1);
    // Each of the 49 amounts lands in its own position.
    for (std::size_t i = 0; i < std::size(P11::kPojedyncze); ++i) {
        ustaw(p1, P11::kPojedyncze[i], double(i + 1));
        ustaw(p2, P11::kPojedyncze[i], 1000);
    }
    // And the ten maternity amounts of a pension card (positions 64..73).
    using E = nazwy::Pit40A_11A;
    // The pension card's ten maternity amounts take 64 to 73 and are expected at 0-based limit
    // indices 63 to 72.
    TwzfmKreatorKrok& e = krok(E::ramka, tpMalzonek, dNieznana, 0);
    const NazwaKontrolki* macierzynskie[] = {
        &E::kom_pit36_37_przych_macierzynskie_26lat,       &E::kom_pit36_37_zaliczki_macierzynskie_26lat,
        &E::kom_pit36_37_przych_macierzynskie_senior,      &E::kom_pit36_37_zaliczki_macierzynskie_senior,
        &E::kom_pit36_37_przych_macierzynskie_pozostale,   &E::kom_pit36_37_zaliczki_macierzynskie_pozostale,
        &E::kom_pit36_37_przych_macierzynskie_26lat_zwol,  &E::kom_pit36_37_przych_macierzynskie_powrot_zwol,
        &E::kom_pit36_37_przych_macierzynskie_dzieci_zwol, &E::kom_pit36_37_przych_macierzynskie_senior_zwol,
    };
    for (std::size_t i = 0; i < std::size(macierzynskie); ++i)
        ustaw(e, *macierzynskie[i], 64 + double(i));
    TwzfmKreatorKrok& s = krok(S::ramka);
    // Of the social contributions, the spouse's PIT-36L 40 is taken. The PIT-28 50 is dropped
    // because its panel is hidden.
    ustaw(s, S::kom_pit36L_ub_spol_malz, 40);
    ustaw(s, S::kom_pit28_ub_spol_malz, 50);
    pokaz(s, S::pan_pit28_ub_spol_malz, false);
    TwzfmKreatorKrok& h = krok(H::ramka);
    // The taxpayer's 1 is not counted for the spouse. The spouse's 60 and 70 are counted, since
    // their panels are not hidden.
    ustaw(h, H::kom_pit36L_ub_zdr, 1);
    ustaw(h, H::kom_pit36L_ub_zdr_malz, 60);
    ustaw(h, H::kom_pit28_ub_zdr_malz, 70);
    // There are 22 business cards with 100 + i each. Only MaksKartDzialalnosci are kept, and card
    // 19 holds 119. The limit adds all 22: 22 × 100 + (0 + … + 21 = 231) = 2431.
    for (int i = 0; i < 22; ++i) {
        TwzfmKreatorKrok& g = krok(Gosp::ramka, tpMalzonek, dPIT36L, i);
        ustaw(g, Gosp::kom_pitB_dzial_przychod, 100 + i);
    }
    // PIT-28 partnership: a 25% share of 400 + 800 is expected as 300. On PIT-36 a 10% share of
    // 1000 gives 100.
    TwzfmKreatorKrok& sp = krok(Sp::ramka, tpMalzonek, dPIT28, 0);
    ustaw(sp, Sp::kom_pitB_28B_spolka_dzial, 25);
    ustaw(sp, Sp::kom_pit28B_spolka_przychod_3, 400);
    ustaw(sp, Sp::kom_pit28_przychod_85_125_najem, 800);
    TwzfmKreatorKrok& sp36 = krok(Sp::ramka, tpMalzonek, dPIT36, 0);
    ustaw(sp36, Sp::kom_pitB_spolka_przychod, 1000);
    ustaw(sp36, Sp::kom_pitB_28B_spolka_dzial, 10);
    TwzfmKreatorKrok& sp36b = krok(Sp::ramka, tpMalzonek, dPIT36, 1);
    ustaw(sp36b, Sp::kom_pitB_spolka_przychod, 5000);
    ustaw(sp36b, Sp::kom_pitB_28B_spolka_dzial, 10);
    wlacz(sp36b, Sp::ster_pitB_alternatywnie_podaj_wspolnika); // the partner's own amounts: not counted
    // Own exempt income counts only with its box on: return 90 is taken, senior 80 becomes 0.
    TwzfmKreatorKrok& z = krok(Zwolnione::ramka, tpMalzonek, dPIT28);
    ustaw(z, Zwolnione::powrot_przychod_wlasne, 90);
    wlacz(z, Zwolnione::powrot_przychod_wlasne_tak);
    ustaw(z, Zwolnione::senior_przychod_wlasne, 80); // its box is off
    // senior_malz turns on the spouse's senior relief. na_powrot is expected not to turn on the
    // spouse's return relief.
    TwzfmKreatorKrok& u = krok(nazwy::ZrodlaUlgOdliczen::ramka);
    wlacz(u, nazwy::ZrodlaUlgOdliczen::senior_malz);
    wlacz(u, nazwy::ZrodlaUlgOdliczen::na_powrot);

    const KwotyPrzychodowOsoby k = ZbierzKwotyPrzychodow(s, tpMalzonek);
    // PozycjeKwotLimitu maps each position to a member pointer of the limit amounts, in the card's
    // order.
    for (std::size_t i = 0; i < std::size(P11::kPojedyncze); ++i)
        EXPECT_DOUBLE_EQ(k.limit.*PozycjeKwotLimitu[i], 1001 + double(i)) << P11::kPojedyncze[i].nazwa;
    for (std::size_t i = 0; i < std::size(macierzynskie); ++i)
        EXPECT_DOUBLE_EQ(k.limit.*PozycjeKwotLimitu[63 + i], 64 + double(i)) << macierzynskie[i]->nazwa;
    EXPECT_DOUBLE_EQ(k.ub_spol_pit36L, 40);
    EXPECT_DOUBLE_EQ(k.ub_spol_pit28, 0);
    EXPECT_DOUBLE_EQ(k.ub_zdr_pit36L, 60);
    EXPECT_DOUBLE_EQ(k.ub_zdr_pit28, 70);
    EXPECT_EQ(k.karty_pit36L.ile, MaksKartDzialalnosci);
    EXPECT_DOUBLE_EQ(k.karty_pit36L.kwoty[19], 119);
    EXPECT_DOUBLE_EQ(k.limit.pit36L_dzialalnosc, 22 * 100 + 21 * 22 / 2);
    EXPECT_DOUBLE_EQ(k.limit.pit28_spolki, 300);
    EXPECT_DOUBLE_EQ(k.limit.pit36_spolki, 100);
    EXPECT_DOUBLE_EQ(k.limit.wlasne_pit28.powrot, 90);
    EXPECT_DOUBLE_EQ(k.limit.wlasne_pit28.senior, 0);
    EXPECT_TRUE(k.UlgaSenior());
    EXPECT_FALSE(k.UlgaPowrot());
}

// ---------------------------------------------------------------- what is left of the limit

TEST_F(UlgiZeroweTest, LimitLeftByForm)
{
    // A payer statement with employment income under the return relief,
    // business income on PIT-36.
    TwzfmKreatorKrok& p = krok(P11::ramka, tpPodatnik, dNieznana, 0);
    ustaw(p, P11::kom_pit11_praca_przychod, 50000);
    TwzfmKreatorKrok& u = krok(nazwy::ZrodlaUlgOdliczen::ramka);
    wlacz(u, nazwy::ZrodlaUlgOdliczen::na_powrot);
    // KwotaDodatkowychUlg gives how much of the person's relief limit a form may still use. Here
    // PIT-37 gets the 50000 employment income under the return relief.
    EXPECT_DOUBLE_EQ(KwotaDodatkowychUlg(u, dPIT37, tpPodatnik), 50000);
    // No business income: nothing on PIT-36L and PIT-28.
    EXPECT_DOUBLE_EQ(KwotaDodatkowychUlg(u, dPIT36L, tpPodatnik), 0);
    EXPECT_DOUBLE_EQ(KwotaDodatkowychUlg(u, dPIT28, tpPodatnik), 0);
    EXPECT_DOUBLE_EQ(KwotaDodatkowychUlg(u, dPIT38, tpPodatnik), 0);

    TwzfmKreatorKrok& g = krok(Gosp::ramka, tpPodatnik, dPIT36, 0);
    ustaw(g, Gosp::kom_pitB_dzial_przychod, 10000);
    const double pit36 = KwotaDodatkowychUlg(u, dPIT36, tpPodatnik);
    // PIT-36 gets its own 10000 of business income plus everything PIT-37 would get.
    EXPECT_DOUBLE_EQ(pit36, 10000 + KwotaDodatkowychUlg(u, dPIT37, tpPodatnik));

    // The return option taken on a part G card spends the payer-statement part.
    TwzfmKreatorKrok& czG = krok(CzG::ramka, tpPodatnik, dNieznana, 0);
    ustaw(czG, CzG::kom_pit11_przy_praca_nie, 1000);
    wlacz(czG, CzG::przy_nie_1);
    // Once part G takes the return option, PIT-37 falls to 0 while PIT-36 keeps only its business
    // 10000.
    EXPECT_DOUBLE_EQ(KwotaDodatkowychUlg(u, dPIT37, tpPodatnik), 0);
    EXPECT_DOUBLE_EQ(KwotaDodatkowychUlg(u, dPIT36, tpPodatnik), 10000);
}

// ---------------------------------------------------------------- the guided transfer

TEST_F(UlgiZeroweTest, AuthorsCostsLimitTakesTheEmploymentCostsFirst)
{
    // Each case gives exempt income, the employment and rights costs asked for, and the costs
    // expected back.
    struct Przypadek {
        double zwolnione, praca, prawa, wPraca, wPrawa;
    } przypadki[] = {
        {115000, 3000, 10000, 0, 5000},
        {100000, 15000, 10000, 10000, 10000},
        {0, 60000, 60000, 60000, 60000},
        {0, 70000, 60000, 60000, 60000},
        {50000, 0, 80000, 0, 70000},
    };
    for (const Przypadek& p : przypadki) {
        const KosztyAutorskie k = LimitKosztowAutorskich(p.zwolnione, {p.praca, p.prawa});
        EXPECT_DOUBLE_EQ(k.praca, p.wPraca) << p.zwolnione << " " << p.praca << " " << p.prawa;
        EXPECT_DOUBLE_EQ(k.prawa, p.wPrawa) << p.zwolnione << " " << p.praca << " " << p.prawa;
    }
}

TEST_F(UlgiZeroweTest, HostCellsOfThePit37TakePayerStatementsByKind)
{
    // Expected spouse cells: employment 60000 + 1500 foreign = 61500. Costs come from the control
    // step (3600, not 3000) and authors' 8000. Contract work is 500 + 30 = 530. Other is 100 + 200
    // = 300, other advances 10 + 5 = 15, and social 1000 + 70 = 1070.
    TVXTReport& pit37 = raport(dPIT37);
    malzonek();
    TwzfmKreatorKrok& p = krok(P11::ramka, tpMalzonek, dNieznana, 0);
    ustaw(p, P11::kom_pit11_praca_przychod, 60000);
    ustaw(p, P11::kom_pit11_praca_koszty, 3000);
    ustaw(p, P11::kom_pit11_zaliczka_praca, 4000);
    ustaw(p, P11::kom_pit11_przy_dzialalnosc, 500);
    ustaw(p, P11::kom_pit11_przy_inne, 100);
    ustaw(p, P11::kom_pit11_zaliczka_inne, 10);
    ustaw(p, P11::kom_pit11_przy_praca2, 20000);
    ustaw(p, P11::kom_pit11_skl_spol, 1000);
    TwzfmKreatorKrok& c = krok(nazwy::KontrolaKosztowUP::ramka, tpMalzonek, dNieznana, 0);
    ustaw(c, nazwy::KontrolaKosztowUP::ster_koszty_wynikowe, 3600);
    ustaw(c, nazwy::KontrolaKosztowUP::ster_koszty_wynikowe_autorskie, 8000);
    TwzfmKreatorKrok& kw = krok(nazwy::KwotyPrzychodow::ramka);
    ustaw(kw, nazwy::KwotyPrzychodow::kom_pit36_37_doch_przych_inne_malz, 200);
    ustaw(kw, nazwy::KwotyPrzychodow::kom_pit36_podatek_art44_ust1_nalezna_malz[6], 5);
    TwzfmKreatorKrok& s = krok(nazwy::OdliczenieSkladekSpolecznych::ramka);
    ustaw(s, nazwy::OdliczenieSkladekSpolecznych::kom_pit36_ub_spol_malz, 70);
    TwzfmKreatorKrok& z = krok(nazwy::KwotyDochZZagranicy::ramka, tpMalzonek, dPIT36, 0);
    wlacz(z, nazwy::KwotyDochZZagranicy::ster_pitZG_podwojne_opodatkowanie);
    ustaw(z, nazwy::KwotyDochZZagranicy::kom_pitZG_praca_art27_ust8_lub_9, 1500);
    ustaw(z, nazwy::KwotyDochZZagranicy::kom_pitZG_osobista_art27_ust8_lub_9, 30);

    // Runs the transfer for the spouse, starting from the payer card.
    PrzepiszPrzychodyIUlgi(p, tpMalzonek);
    struct Oczekiwana {
        const char* komorka;
        double kwota;
    } oczekiwane[] = {
        {"kom_pit37_doch_przych_praca_malz", 61500},
        {"kom_pit37_doch_koszt_praca_malz", 3600},
        {"kom_pit37_doch_zaliczka_praca_malz", 4000},
        {"kom_pit37_doch_przych_praca_art22_ust9_malz", 20000},
        {"kom_pit37_doch_koszt_praca_art22_ust9_malz", 8000},
        {"kom_pit37_doch_przych_dzielo_malz", 530},
        {"kom_pit37_doch_przych_inne_malz", 300},
        {"kom_pit37_doch_zaliczka_inne_malz", 15},
        {"kom_pit37_ub_spol_malz", 1070},
        {"kom_pit37_zwolnione_praca_malz", 0},
        {"kom_pit37_doch_przych_praca", 0},
    };
    for (const Oczekiwana& o : oczekiwane)
        EXPECT_DOUBLE_EQ(komorka(pit37, QLatin1String(o.komorka)), o.kwota) << o.komorka;
    // No under-26 income was given, so the young relief marker stays off.
    EXPECT_FALSE(znacznik(pit37, QStringLiteral("kom_pit37_ulga_mlodzi_malz")));
}

TEST_F(UlgiZeroweTest, ExemptShareReducesBusinessIncomeCardByCard)
{
    // Three PIT/B copies: taxpayer copies 0 and 1, and the spouse's copy 0, preset to 123 and 456
    // to see what is overwritten.
    TVXTReport& pit36 = raport(dPIT36);
    TVXTReport& b0 = zalacznik(pit36, dPITB, tpPodatnik, 0);
    TVXTReport& b1 = zalacznik(pit36, dPITB, tpPodatnik, 1);
    TVXTReport& bm = zalacznik(pit36, dPITB, tpMalzonek, 0);
    bm.GetCell(QStringLiteral("kom_pitB_dzial_1_przychod"))->SetAsFloat(123);
    b1.GetCell(QStringLiteral("kom_pitB_dzial_1_przychod"))->SetAsFloat(456);
    TwzfmKreatorKrok& g = krok(Gosp::ramka, tpPodatnik, dPIT36, 0);
    ustaw(g, Gosp::kom_pitB_dzial_przychod, 40000);
    TwzfmKreatorKrok& z = krok(Zwolnione::ramka, tpPodatnik, dPIT36);
    ustaw(z, Zwolnione::powrot_przychod_wlasne, 10000);
    wlacz(z, Zwolnione::powrot_przychod_wlasne_tak);

    // Own exempt 10000 of 40000 business income gives a share of 0.25, so card 0 keeps 40000 ×
    // 0.75 = 30000.
    PrzepiszPrzychodyIUlgi(g, tpPodatnik);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_przychody_procent_zwolnione_POMOC")), 0.25);
    EXPECT_DOUBLE_EQ(komorka(b0, QStringLiteral("kom_pitB_dzial_1_przychod")), 30000);
    EXPECT_DOUBLE_EQ(komorka(b1, QStringLiteral("kom_pitB_dzial_1_przychod")), 0); // no card of its own
    EXPECT_DOUBLE_EQ(komorka(bm, QStringLiteral("kom_pitB_dzial_1_przychod")), 123); // the spouse's
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_zwolnione_pozarolnicza")), 10000);
    EXPECT_TRUE(znacznik(pit36, QStringLiteral("kom_pit36_ulga_powrot")));
    EXPECT_FALSE(znacznik(pit36, QStringLiteral("kom_pit36_ulga_senior")));
}

TEST_F(UlgiZeroweTest, Pit28RentalSplitsAtTheThresholdAndEachRateLosesTheExemptShare)
{
    // Rental income is split at 100000 between the 8.5% and 12.5% rates, then every rate is
    // reduced by the exempt share.
    struct Przypadek {
        double najem, stawka85, zwolnione, w85, w125, w3;
    } przypadki[] = {
        {130000, 0, 0, 100000, 30000, 1000},
        {90000, 5000, 0, 95000, 0, 1000},
        {130000, 0, 65500, 50000, 15000, 500}, // own exempt 65500 of 131000: share 0.5
    };
    for (const Przypadek& p : przypadki) {
        // The list is cleared per case, and the return is the spouse's own PIT-28.
        lista().Clear();
        TVXTReport& pit28 = raport(dPIT28, tpMalzonek);
        TwzfmKreatorKrok& g = krok(Gosp::ramka, tpMalzonek, dPIT28, 0);
        ustaw(g, Gosp::kom_pit28_przychod_85_125_najem, p.najem);
        ustaw(g, Gosp::kom_pit28A_85_wl, p.stawka85);
        ustaw(g, Gosp::kom_pit28A_3_wl, 1000);
        TwzfmKreatorKrok& z = krok(Zwolnione::ramka, tpMalzonek, dPIT28);
        ustaw(z, Zwolnione::senior_przychod_wlasne, p.zwolnione);
        wlacz(z, Zwolnione::senior_przychod_wlasne_tak);

        PrzepiszPrzychodyIUlgi(g, tpMalzonek);
        EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_85_wl_nazwisko")), p.w85) << p.najem;
        EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_125_wl_nazwisko")), p.w125) << p.najem;
        EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_3_wl_nazwisko")), p.w3) << p.najem;
        // The _POMOC helper cell is expected to equal the 12.5% amount.
        EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_125_wl_nazwisko_POMOC")), p.w125);
        EXPECT_EQ(znacznik(pit28, QStringLiteral("kom_pit28_ulga_senior")), p.zwolnione > 0);
        EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_ulga_senior_przychod")), p.zwolnione);
    }
}

TEST_F(UlgiZeroweTest, SeparateReturnsTakeTheirContributionsAndOwnExemptIncome)
{
    using S = nazwy::OdliczenieSkladekSpolecznych;
    using H = nazwy::OdliczenieSkladekZdrowotnych;
    // On the spouse's own PIT-36L, the spouse's contributions land in the return's unsuffixed
    // cells. The taxpayer's 999 is ignored.
    TVXTReport& pit36L = raport(dPIT36L, tpMalzonek);
    TVXTReport& bL = zalacznik(pit36L, dPITB, tpMalzonek, 0);
    TwzfmKreatorKrok& s = krok(S::ramka);
    ustaw(s, S::kom_pit36L_ub_spol_malz, 300);
    ustaw(s, S::kom_pit36L_ub_spol, 999); // the taxpayer's
    TwzfmKreatorKrok& h = krok(H::ramka);
    ustaw(h, H::kom_pit36L_ub_zdr_malz, 400);
    pokaz(h, H::pan_pit36L_ub_zdr_malz, true);
    TwzfmKreatorKrok& g = krok(Gosp::ramka, tpMalzonek, dPIT36L, 0);
    ustaw(g, Gosp::kom_pitB_dzial_przychod, 8000);
    TwzfmKreatorKrok& z = krok(Zwolnione::ramka, tpMalzonek, dPIT36L);
    ustaw(z, Zwolnione::czworka_przychod_wlasne, 2000);
    wlacz(z, Zwolnione::czworka_przychod_wlasne_tak);

    PrzepiszPrzychodyIUlgi(g, tpMalzonek);
    EXPECT_DOUBLE_EQ(komorka(pit36L, QStringLiteral("kom_pit36L_ub_spol")), 300);
    EXPECT_DOUBLE_EQ(komorka(pit36L, QStringLiteral("kom_pit36L_ub_zdr")), 400);
    // The 4+ exempt 2000 of 8000 gives 0.25, so PIT/B keeps 6000.
    EXPECT_DOUBLE_EQ(komorka(pit36L, QStringLiteral("kom_pit36L_ulga_4plus_przychod")), 2000);
    EXPECT_TRUE(znacznik(pit36L, QStringLiteral("kom_pit36L_ulga_4plus")));
    EXPECT_FALSE(znacznik(pit36L, QStringLiteral("kom_pit36L_ulga_powrot")));
    EXPECT_DOUBLE_EQ(komorka(pit36L, QStringLiteral("kom_pit36L_przychody_procent_zwolnione_POMOC")), 0.25);
    EXPECT_DOUBLE_EQ(komorka(bL, QStringLiteral("kom_pitB_dzial_1_przychod")), 6000);

    // A hidden panel's amount is not taken.
    pokaz(h, H::pan_pit36L_ub_zdr_malz, false);
    // The rerun overwrites the earlier 400 with 0 instead of keeping it.
    PrzepiszPrzychodyIUlgi(g, tpMalzonek);
    EXPECT_DOUBLE_EQ(komorka(pit36L, QStringLiteral("kom_pit36L_ub_zdr")), 0);
}

TEST_F(UlgiZeroweTest, AStepsTransferRunsTheSpousesPartOnlyWhenSettledJointly)
{
    // The spouse's PIT-37 cell is preset to 777 to show whether the spouse's part ran.
    TVXTReport& pit37 = raport(dPIT37);
    pit37.GetCell(QStringLiteral("kom_pit37_doch_przych_praca_malz"))->SetAsFloat(777);
    TwzfmKreatorKrok& p = krok(P11::ramka, tpPodatnik, dNieznana, 0);
    ustaw(p, P11::kom_pit11_praca_przychod, 1000);
    TwzfmKreatorKrok& m = krok(P11::ramka, tpMalzonek, dNieznana, 0);
    ustaw(m, P11::kom_pit11_praca_przychod, 2000);

    // Without a spouse set, only the taxpayer's 1000 is written and 777 stays.
    p.Przepisz();
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_praca")), 1000);
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_praca_malz")), 777);

    malzonek();
    // Once the set has a spouse, the same step also writes the spouse card's 2000.
    p.Przepisz();
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_praca_malz")), 2000);

    // Other methods never run it.
    ustaw(p, P11::kom_pit11_praca_przychod, 5);
    // With kmAktywna set, the card's new 5 is not transferred and 1000 stays.
    okno->Dane().SetMetoda(kmAktywna);
    p.Przepisz();
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_praca")), 1000);
}
