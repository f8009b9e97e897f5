// The cross-step sums: what the answers of many steps of a kind make in the
// returns' cells, run after any step's transfer, any number of times.

#include "tests/wizard/steps/kroki_sum.h"
#include "wizard/sumy_krokow.h"
#include "wizard/ulgi_zerowe.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Gosp = nazwy::DaneDotyczaceDzialalnGosp;
using Spolka = nazwy::DaneDotyczaceSpolek;
using Kwoty = nazwy::KwotyPrzychodow;
using Emerytura = nazwy::Pit40A_11A;

// Tests the cross-step sum routines, which gather the answers of step cards of a class and
// overwrite target cells of the set's returns and attachments. Several routines read every card of
// their classes whichever card they are handed. The KrokiSumTest fixture creates reports and
// attachments (raport, zalacznik), inserts cards keyed by frame, person, form and number (krok),
// fills them (ustaw, wlacz, pokaz) and reads cells back (komorka). Spouse amounts often count only
// once malzonek_wybr is "True" in the global data, and the last test checks that running every
// routine twice or in reverse leaves the same cells. m names a monthly cell: m("..._podatnik_", 3)
// gives "..._podatnik_3".
QString m(const char* przed, int miesiac) { return QLatin1String(przed) + QString::number(miesiac); }

// A card as the stand-ins' clearing log names it.
QString karta(const char* ramka, TDeklaracja forma, TTypPodatnika osoba, int numer)
{
    // Joins frame name, form number, person number and card number with underscores, so each entry
    // can be compared with what ZerowaneKarty lists.
    return QLatin1String(ramka) + QLatin1Char('_') + QString::number(forma) + QLatin1Char('_') +
           QString::number(osoba) + QLatin1Char('_') + QString::number(numer);
}

// Adds nothing to KrokiSumTest; it only gives these tests their own fixture name.
class SumyKrokowTest : public KrokiSumTest {};

} // namespace

// ---------------------------------------------------------------- business advances

TEST_F(SumyKrokowTest, SimplifiedAdvanceCountsTwelveTimesAYearAndOnceEachMonth)
{
    TVXTReport& pit36 = raport(dPIT36);
    TwzfmKreatorKrok& karta = krok(Gosp::ramka, tpPodatnik, dPIT36);
    // With neither monthly radio switched on, the card's single due and paid amounts stand for
    // every month.
    ustaw(karta, Gosp::kom_pit36_36L_podatek_art44_ust1_nalezna_jedna, 1000);
    ustaw(karta, Gosp::kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna, 900);
    // Monthly amounts typed but not chosen count for nothing.
    ustaw(karta, Gosp::kom_pit36_36L_podatek_art44_ust1_nalezna[3], 5000);

    // The first routine fills the year total and the second the twelve monthly columns; each is
    // called on its own.
    PrzepiszZaliczkiDzialalnosci(karta);
    PrzepiszZaliczkiMiesieczneDzialalnosci(karta);

    // 12000 is twelve times the single amount of 1000.
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_doch_dzialanosc_zaliczka")), 12000);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_doch_dzialanosc_zaliczka_malz")), 0);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_DOUBLE_EQ(komorka(pit36, m("kom_pit36_nalezne_zaliczki_podatnik_", i)), 1000) << i;
        EXPECT_DOUBLE_EQ(komorka(pit36, m("kom_pit36_zaplacona_zaliczka_podatnik_", i)), 900) << i;
        EXPECT_DOUBLE_EQ(komorka(pit36, m("kom_pit36_nalezne_zaliczki_malzonek_", i)), 0) << i;
    }
}

TEST_F(SumyKrokowTest, MonthlyAdvancesOfBothPersonsLandInTheirOwnColumnsAndReturns)
{
    TVXTReport& pit36 = raport(dPIT36);
    TVXTReport& pit36Lp = raport(dPIT36L, tpPodatnik);
    TVXTReport& pit36Lm = raport(dPIT36L, tpMalzonek);
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("malzonek_wybr"), QStringLiteral("True"));

    // The spouse's PIT-36 business card, monthly amounts chosen.
    TwzfmKreatorKrok& m36 = krok(Gosp::ramka, tpMalzonek, dPIT36);
    // Switching both "nie" radios makes the card use its monthly due and paid amounts; index [2]
    // lands in month 2, as the 200 and 150 checked below show.
    wlacz(m36, Gosp::ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie);
    wlacz(m36, Gosp::ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie);
    ustaw(m36, Gosp::kom_pit36_36L_podatek_art44_ust1_nalezna[2], 200);
    ustaw(m36, Gosp::kom_pit36_36L_podatek_art44_ust1_zaplacona[2], 150);
    // The spouse's PIT-36L partnership card and a department card.
    TwzfmKreatorKrok& m36L = krok(Spolka::ramka, tpMalzonek, dPIT36L);
    // A single amount on the spouse's partnership card spreads as 300 over every month of the
    // spouse's PIT-36L.
    ustaw(m36L, Spolka::kom_pit36_36L_podatek_art44_ust1_nalezna_jedna, 300);
    TwzfmKreatorKrok& dzial = krok(nazwy::DaneDotyczaceDzialowIndywidualnych::ramka, tpMalzonek, dPIT36L);
    // Index [5] of the spouse's department card adds 40 to month 5 only, so that month comes to
    // 340.
    ustaw(dzial, nazwy::DaneDotyczaceDzialowIndywidualnych::kom_pitDS_dzial_zaliczka_nalezna[5], 40);
    // The income amounts step: its art. 44 advances and the department
    // advances whose panel shows.
    TwzfmKreatorKrok& kwoty = krok(Kwoty::ramka);
    ustaw(kwoty, Kwoty::kom_pit36_podatek_art44_ust1_nalezna[1], 10);
    ustaw(kwoty, Kwoty::kom_pit36_podatek_art44_ust1_nalezna_malz[1], 20);
    // Department advances typed in the income amounts step count only where their panel shows: the
    // taxpayer's 7 reaches month 4 of the taxpayer's PIT-36L, while the spouse's 1000 is dropped
    // and the spouse's month 4 stays 300.
    pokaz(kwoty, Kwoty::pan_pit36L_doch_zaliczka_dzialy_nalezna, true);
    ustaw(kwoty, Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna[4], 7);
    pokaz(kwoty, Kwoty::pan_pit36L_doch_zaliczka_dzialy_nalezna_malz, false);
    ustaw(kwoty, Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna_malz[4], 1000); // its panel is hidden

    // Handed only the income amounts step, the routine still reads the business, partnership and
    // department cards.
    PrzepiszZaliczkiMiesieczneDzialalnosci(kwoty);

    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_nalezne_zaliczki_podatnik_1")), 10);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_nalezne_zaliczki_malzonek_1")), 20);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_nalezne_zaliczki_malzonek_2")), 200);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_zaplacona_zaliczka_malzonek_2")), 150);
    // No card or step gives the spouse an amount for month 3, so that PIT-36 cell comes out 0.
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_nalezne_zaliczki_malzonek_3")), 0);
    // The spouse's PIT-36L holds the spouse's advances under "podatnik".
    for (int i = 1; i <= 12; ++i)
        EXPECT_DOUBLE_EQ(komorka(pit36Lm, m("kom_pit36l_nalezne_zaliczki_podatnik_", i)), 300 + (i == 5 ? 40 : 0))
            << i;
    EXPECT_DOUBLE_EQ(komorka(pit36Lp, QStringLiteral("kom_pit36L_nalezne_zaliczki_podatnik_4")), 7);
    // The 40 for month 5 belongs to the spouse's department card, so the taxpayer's month 5 stays
    // 0.
    EXPECT_DOUBLE_EQ(komorka(pit36Lp, QStringLiteral("kom_pit36L_nalezne_zaliczki_podatnik_5")), 0);
}

TEST_F(SumyKrokowTest, WithoutCardsEveryPit36LAdvanceCellBecomesZero)
{
    // Filling every monthly cell with 55 and 66 beforehand shows that, with no cards, the routine
    // writes zeros rather than leaving old values.
    TVXTReport& pit36L = raport(dPIT36L, tpPodatnik);
    for (int i = 1; i <= 12; ++i) {
        pit36L.GetCell(m("kom_pit36l_nalezne_zaliczki_podatnik_", i))->SetAsFloat(55);
        pit36L.GetCell(m("kom_pit36l_zaplacona_zaliczka_podatnik_", i))->SetAsFloat(66);
    }
    TwzfmKreatorKrok& kwoty = krok(Kwoty::ramka);
    PrzepiszZaliczkiMiesieczneDzialalnosci(kwoty);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_DOUBLE_EQ(komorka(pit36L, m("kom_pit36l_nalezne_zaliczki_podatnik_", i)), 0) << i;
        EXPECT_DOUBLE_EQ(komorka(pit36L, m("kom_pit36l_zaplacona_zaliczka_podatnik_", i)), 0) << i;
    }
}

TEST_F(SumyKrokowTest, AgriculturalAdvancesAddDepartmentsAndTheSpousesOnlyWhenSettledJointly)
{
    using D = nazwy::DaneDotyczaceDzialowSpolek;
    TVXTReport& pit36 = raport(dPIT36);
    TVXTReport& pit36Lm = raport(dPIT36L, tpMalzonek);
    // The taxpayer's PIT-36 department card gives 100 in month 1 and 50 in month 12; with the
    // step's 5 for month 3 the expected total is 155.
    TwzfmKreatorKrok& d1 = krok(D::ramka, tpPodatnik, dPIT36);
    ustaw(d1, D::kom_pitDS_dzial_zaliczka_nalezna[1], 100);
    ustaw(d1, D::kom_pitDS_dzial_zaliczka_nalezna[12], 50);
    TwzfmKreatorKrok& d2 = krok(D::ramka, tpMalzonek, dPIT36L);
    ustaw(d2, D::kom_pitDS_dzial_zaliczka_nalezna[2], 30);
    TwzfmKreatorKrok& kwoty = krok(Kwoty::ramka);
    // The income amounts step holds agricultural department advances for both persons on PIT-36
    // and for the spouse on PIT-36L.
    ustaw(kwoty, Kwoty::kom_pit36_doch_zaliczka_dzialy_nalezna[3], 5);
    ustaw(kwoty, Kwoty::kom_pit36_doch_zaliczka_dzialy_nalezna_malz[3], 8);
    ustaw(kwoty, Kwoty::kom_pit36L_doch_zaliczka_dzialy_nalezna_malz[3], 9);

    PrzepiszZaliczkiRolne(kwoty);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_doch_zaliczka_rolna")), 155);
    // Without joint settlement the spouse's PIT-36 column stays 0 and the spouse's PIT-36L gets
    // only the card's 30, not the step's 9.
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_doch_zaliczka_rolna_malz")), 0);
    EXPECT_DOUBLE_EQ(komorka(pit36Lm, QStringLiteral("kom_pit36L_doch_zaliczka_rolna")), 30);

    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("malzonek_wybr"), QStringLiteral("True"));
    // Run again with joint settlement the spouse column gets 8 and PIT-36L 30 + 9 = 39; 39 rather
    // than 69 shows a run overwrites the cell instead of adding to it.
    PrzepiszZaliczkiRolne(kwoty);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_doch_zaliczka_rolna_malz")), 8);
    EXPECT_DOUBLE_EQ(komorka(pit36Lm, QStringLiteral("kom_pit36L_doch_zaliczka_rolna")), 39);
}

TEST_F(SumyKrokowTest, FixedAssetTaxGoesToThePersonsColumnOrOwnReturn)
{
    using S = nazwy::InformacjeSrodkiTrwale;
    TVXTReport& pit36 = raport(dPIT36);
    TVXTReport& pit36Lm = raport(dPIT36L, tpMalzonek);
    // Cards a, b and c are all the spouse's: one on PIT-36 and two, numbered 0 and 1, on PIT-36L.
    TwzfmKreatorKrok& a = krok(S::ramka, tpMalzonek, dPIT36);
    ustaw(a, S::kom_pit36_36L_nalezny_podatek[3], 11);
    TwzfmKreatorKrok& b = krok(S::ramka, tpMalzonek, dPIT36L, 0);
    ustaw(b, S::kom_pit36_36L_nalezny_podatek[4], 22);
    ustaw(b, S::kom_pit36_36L_zaplacony_podatek[12], 33);
    TwzfmKreatorKrok& c = krok(S::ramka, tpMalzonek, dPIT36L, 1);
    ustaw(c, S::kom_pit36_36L_nalezny_podatek[4], 1);

    // Only card a is passed, yet both PIT-36L cards are summed: month 4 gives 22 + 1 = 23.
    PrzepiszPodatekMiesiecznySrodkowTrwalych(a);
    // On the joint PIT-36 the spouse's tax goes to the malzonek column; on the spouse's own
    // PIT-36L it goes under podatnik.
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_nalezny_podatek_malzonek_3")), 11);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_nalezny_podatek_podatnik_3")), 0);
    EXPECT_DOUBLE_EQ(komorka(pit36Lm, QStringLiteral("kom_pit36L_nalezny_podatek_podatnik_4")), 23);
    EXPECT_DOUBLE_EQ(komorka(pit36Lm, QStringLiteral("kom_pit36L_zaplacony_podatek_podatnik_12")), 33);
}

// ---------------------------------------------------------------- PIT-28 and PIT/B

TEST_F(SumyKrokowTest, Pit28SumsTakeThePersonsCardsAndNeverATwoPerCentTotal)
{
    TVXTReport& pit28 = raport(dPIT28, tpMalzonek);
    // Preset cells: the 999 in the rate-2 cell must be overwritten with 0, while the rate-12 cell
    // keeps its 12 because this routine does not write it.
    pit28.GetCell(QStringLiteral("kom_pit28_przychod_2_razem_art17"))->SetAsFloat(999);
    pit28.GetCell(QStringLiteral("kom_pit28_przychod_12_razem_art17"))->SetAsFloat(12);
    // Only the spouse's cards feed the spouse's PIT-28, whatever form a card is keyed to: the
    // business card keyed to PIT-36 still adds to the suspension and sale sums.
    TwzfmKreatorKrok& s = krok(Spolka::ramka, tpMalzonek, dPIT28);
    ustaw(s, Spolka::kom_pit28B_spolka_przychod_art17_3, 300);
    ustaw(s, Spolka::kom_pit28B_spolka_przychod_art17_125, 125);
    ustaw(s, Spolka::kom_pit28_przy_w_okresie_zawieszenia, 10);
    TwzfmKreatorKrok& g = krok(Gosp::ramka, tpMalzonek, dPIT36);
    ustaw(g, Gosp::kom_pit28_przy_w_okresie_zawieszenia, 5);
    ustaw(g, Gosp::kom_pit28_przy_Z_odplatnego_zbycia, 7);
    TwzfmKreatorKrok& inny = krok(Spolka::ramka, tpPodatnik, dPIT28);
    ustaw(inny, Spolka::kom_pit28B_spolka_przychod_art17_3, 100000); // the other person's

    PrzepiszPrzychodyPit28Art17(s);
    PrzepiszPrzychodyPit28Zawieszenie(s);
    EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_2_razem_art17")), 0);
    EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_3_razem_art17")), 300);
    EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_125_razem_art17")), 125);
    EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przychod_12_razem_art17")), 12); // not this routine's
    // 15 is the partnership card's 10 plus the business card's 5.
    EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przy_w_okresie_zawieszenia")), 15);
    EXPECT_DOUBLE_EQ(komorka(pit28, QStringLiteral("kom_pit28_przy_Z_odplatnego_zbycia")), 7);
}

TEST_F(SumyKrokowTest, SuspensionAndSaleGoToThePersonsFirstPitBOfEachReturn)
{
    TVXTReport& pit36 = raport(dPIT36);
    // PIT/B attachments for both persons on PIT-36 and one on the spouse's PIT-36L give each card
    // a first PIT/B to land in.
    TVXTReport& pitBm = zalacznik(pit36, dPITB, tpMalzonek);
    TVXTReport& pitBp = zalacznik(pit36, dPITB, tpPodatnik);
    TVXTReport& pit36Lm = raport(dPIT36L, tpMalzonek);
    TVXTReport& pitBL = zalacznik(pit36Lm, dPITB, tpMalzonek);
    TwzfmKreatorKrok& g = krok(Gosp::ramka, tpMalzonek, dPIT36);
    ustaw(g, Gosp::kom_pitB_zawieszone_przychody, 100);
    ustaw(g, Gosp::kom_pitB_nieodliczone_skladki, 3);
    TwzfmKreatorKrok& s = krok(Spolka::ramka, tpMalzonek, dPIT36);
    ustaw(s, Spolka::kom_pitB_zawieszone_przychody, 20);
    ustaw(s, Spolka::kom_pitB_zbycie_majatku_koszty, 4);
    TwzfmKreatorKrok& l = krok(Gosp::ramka, tpMalzonek, dPIT36L);
    ustaw(l, Gosp::kom_pitB_zbycie_majatku_przychody, 50);

    // One call with the PIT-36 business card also takes the spouse's partnership card on PIT-36
    // and writes the PIT-36L card into its own return's PIT/B.
    PrzepiszPitBZawieszenieZbycie(g);
    // 120 is 100 + 20 from the two spouse cards keyed to PIT-36; the taxpayer's PIT/B gets
    // nothing.
    EXPECT_DOUBLE_EQ(komorka(pitBm, QStringLiteral("kom_pitB_zawieszone_przychody")), 120);
    EXPECT_DOUBLE_EQ(komorka(pitBm, QStringLiteral("kom_pitB_zbycie_majatku_koszty")), 4);
    EXPECT_DOUBLE_EQ(komorka(pitBm, QStringLiteral("kom_pitB_nieodliczone_skladki")), 3);
    EXPECT_DOUBLE_EQ(komorka(pitBp, QStringLiteral("kom_pitB_zawieszone_przychody")), 0);
    EXPECT_DOUBLE_EQ(komorka(pitBL, QStringLiteral("kom_pitB_zbycie_majatku_przychody")), 50);
}

// ---------------------------------------------------------------- payer statements and investments

TEST_F(SumyKrokowTest, APit37HostGetsThePensionsAndNoForeignPensions)
{
    TVXTReport& pit37 = raport(dPIT37);
    // Payer statement cards are keyed to no form (dNieznana) and numbered; both cards here belong
    // to the taxpayer.
    TwzfmKreatorKrok& a = krok(Emerytura::ramka, tpPodatnik, dNieznana, 0);
    ustaw(a, Emerytura::kom_pit36_37_emerytury_przychod, 30000);
    // With ster_czy_pit40A on, the advance is read from the art. 34 ust. 7 field and the 999 in
    // the other advance field is ignored.
    wlacz(a, Emerytura::ster_czy_pit40A);
    ustaw(a, Emerytura::kom_pit36_37_emerytury_zaliczka_art_34_ust_7, 2000);
    ustaw(a, Emerytura::kom_pit36_37_emerytury_zaliczka, 999); // the other version's advance
    TwzfmKreatorKrok& b = krok(Emerytura::ramka, tpPodatnik, dNieznana, 1);
    ustaw(b, Emerytura::kom_pit36_37_emerytury_przychod, 1000); // neither radio: income, no advance
    ustaw(b, Emerytura::kom_pit36_37_emerytury_zaliczka, 50);
    TwzfmKreatorKrok& z = krok(nazwy::KwotyDochZZagranicy::ramka, tpPodatnik, dPIT36);
    wlacz(z, nazwy::KwotyDochZZagranicy::ster_pitZG_podwojne_opodatkowanie);
    ustaw(z, nazwy::KwotyDochZZagranicy::kom_pitZG_emerytury_renty_dochod, 700);

    PrzepiszEmerytury(a);
    PrzepiszRentyZagraniczne(z);
    // 31000 is 30000 + 1000 from both cards, while the advance of 2000 comes from card a only.
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_emerytury")), 31000);
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_zaliczka_emerytury")), 2000);
    // The foreign pension card is keyed to PIT-36, and with no PIT-36 in the set the routine does
    // not create one.
    EXPECT_FALSE(jest(dPIT36, tpPodatnik));
}

TEST_F(SumyKrokowTest, ForeignPensionsNeedDoubleTaxationAndThePayerStatementsPensions)
{
    using Z = nazwy::KwotyDochZZagranicy;
    TVXTReport& pit36 = raport(dPIT36);
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("malzonek_wybr"), QStringLiteral("True"));
    TwzfmKreatorKrok& z1 = krok(Z::ramka, tpPodatnik, dPIT36, 0);
    ustaw(z1, Z::kom_pitZG_emerytury_renty_dochod, 700); // no double-taxation radio: nothing
    TwzfmKreatorKrok& z2 = krok(Z::ramka, tpMalzonek, dPIT36, 0);
    wlacz(z2, Z::ster_pitZG_podwojne_opodatkowanie);
    ustaw(z2, Z::kom_pitZG_emerytury_renty_dochod, 400);
    TwzfmKreatorKrok& p = krok(nazwy::Pit11::ramka, tpPodatnik, dNieznana, 0);
    ustaw(p, nazwy::Pit11::kom_pit11_przy_emerytury, 90);

    // Handed the PIT-11 card, the routine also reads the foreign cards: the taxpayer's 700 lacks
    // the double-taxation radio and is dropped, the spouse's 400 counts, and the PIT-11 pension of
    // 90 goes to the taxpayer's cell.
    PrzepiszRentyZagraniczne(p);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_renty_zagr_przychod")), 90);
    EXPECT_DOUBLE_EQ(komorka(pit36, QStringLiteral("kom_pit36_renty_zagr_przychod_malz")), 400);
}

TEST_F(SumyKrokowTest, TheSpousesHealthRefundCountsWithoutJointSettlementItsPensionsDoNot)
{
    TVXTReport& pit37 = raport(dPIT37);
    TVXTReport& pitO = zalacznik(pit37, dPITO, tpPodatnik);
    // Preset spouse cells show which ones the routines leave untouched without joint settlement.
    pit37.GetCell(QStringLiteral("kom_pit37_doch_przych_emerytury_malz"))->SetAsFloat(77);
    pitO.GetCell(QStringLiteral("kom_pitO_zwrot_swiadczen_malzonek"))->SetAsFloat(88);
    TwzfmKreatorKrok& p = krok(Emerytura::ramka, tpPodatnik, dNieznana, 0);
    ustaw(p, Emerytura::kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy, 10);
    ustaw(p, Emerytura::kom_pit36_37_zwrot_art34_ust10_10b, 5);
    TwzfmKreatorKrok& s = krok(Emerytura::ramka, tpMalzonek, dNieznana, 0);
    ustaw(s, Emerytura::kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy, 20);
    ustaw(s, Emerytura::kom_pit36_37_emerytury_przychod, 5000);
    ustaw(s, Emerytura::kom_pit36_37_zwrot_art34_ust10_10b, 6);
    TwzfmKreatorKrok& d = krok(nazwy::DoliczeniaDoPodatkuRyczaltu::ramka);
    ustaw(d, nazwy::DoliczeniaDoPodatkuRyczaltu::kom_pit36_37_doliczenie_do_podatku, 100);
    TwzfmKreatorKrok& o = krok(nazwy::OdliczeniaOdDochodu::ramka, tpNieznany, dPIT37);
    ustaw(o, nazwy::OdliczeniaOdDochodu::kom_pitO_zwrot_swiadczen_podatnik, 1);
    ustaw(o, nazwy::OdliczeniaOdDochodu::kom_pitO_zwrot_swiadczen_malzonek, 2);

    // 130 is the step's 100 plus both persons' health refunds, 10 and 20; the spouse's refund
    // counts even without joint settlement.
    PrzepiszDoliczenieDoPodatku(p);
    PrzepiszEmerytury(p);
    PrzepiszZwrotSwiadczen(p);
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doliczenie_do_podatku")), 130);
    // The spouse's pension cell keeps its preset 77: without joint settlement it is not written at
    // all.
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_emerytury_malz")), 77);
    // 6 is the deduction step's 1 plus the taxpayer card's 5; the spouse's cell keeps its preset
    // 88.
    EXPECT_DOUBLE_EQ(komorka(pitO, QStringLiteral("kom_pitO_zwrot_swiadczen_podatnik")), 6);
    EXPECT_DOUBLE_EQ(komorka(pitO, QStringLiteral("kom_pitO_zwrot_swiadczen_malzonek")), 88);

    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("malzonek_wybr"), QStringLiteral("True"));
    // With joint settlement chosen the spouse's cells are written: 5000 for the pension and 2 + 6
    // = 8 for the refund.
    PrzepiszEmerytury(p);
    PrzepiszZwrotSwiadczen(p);
    EXPECT_DOUBLE_EQ(komorka(pit37, QStringLiteral("kom_pit37_doch_przych_emerytury_malz")), 5000);
    EXPECT_DOUBLE_EQ(komorka(pitO, QStringLiteral("kom_pitO_zwrot_swiadczen_malzonek")), 8);
}

TEST_F(SumyKrokowTest, Pit38AndPit39SumsTakeEachPersonsCards)
{
    using C = nazwy::Pit8C;
    using E = nazwy::Pit8C_czE;
    using Z = nazwy::KwotyDochZZagranicy;
    TVXTReport& pit38p = raport(dPIT38, tpPodatnik);
    TVXTReport& pit38m = raport(dPIT38, tpMalzonek);
    TVXTReport& pit39m = raport(dPIT39, tpMalzonek);
    TwzfmKreatorKrok& c = krok(C::ramka, tpPodatnik, dNieznana, 0);
    // Every income name of the PIT-8C card gets 10 and every cost name 1, on top of the securities
    // sale amounts of 500 and 50.
    for (const NazwaKontrolki& n : C::kPrzychody)
        ustaw(c, n, 10);
    for (const NazwaKontrolki& n : C::kKoszty)
        ustaw(c, n, 1);
    ustaw(c, C::kom_pit38_odplatne_zbycie_papierow_wartosciowych_przychod, 500);
    ustaw(c, C::kom_pit38_odplatne_zbycie_papierow_wartosciowych_koszt, 50);
    // The taxed part feeds PIT-38 "inne": 1500 = 500 + 1000 and 160 = 50 + 100 + 10; the exempt
    // part feeds sale of shares: 2000 and 220 = 200 + 20.
    TwzfmKreatorKrok& e = krok(E::ramka, tpPodatnik, dNieznana, 0);
    ustaw(e, E::przychod_razem, 1000);
    ustaw(e, E::koszt_razem, 100);
    ustaw(e, E::koszt_inny_bez_zwolnien, 10);
    ustaw(e, E::przychod_razem_zwolnione, 2000);
    ustaw(e, E::koszt_razem_zwolnione, 200);
    ustaw(e, E::koszt_inny_zwolniony, 20);
    // A foreign card without double taxation still counts for PIT-38 and PIT-39.
    TwzfmKreatorKrok& z = krok(Z::ramka, tpMalzonek, dPIT38, 0);
    ustaw(z, Z::kom_pitZG_dochod_pit38, 3);
    ustaw(z, Z::kom_pitZG_dochod_pit39, 4);
    // The spouse's PIT-39 income is this step's 800 plus the foreign card's 4, so 804.
    TwzfmKreatorKrok& kwoty = krok(Kwoty::ramka);
    ustaw(kwoty, Kwoty::kom_pit39_przychod, 700);
    ustaw(kwoty, Kwoty::kom_pit39_przychod_malz, 800);

    PrzepiszPit38Pit8C(c);
    PrzepiszPit38Inne(c);
    PrzepiszPit38SprzedazSpolek(e);
    PrzepiszPrzychodPit39(z);
    struct Oczekiwana {
        TVXTReport* raport;
        const char* komorka;
        double kwota;
    } oczekiwane[] = {
        {&pit38p, "kom_pit38_przy_pit8c", 60},
        {&pit38p, "kom_pit38_koszt_pit8c", 6},
        {&pit38p, "kom_pit38_przy_inne", 1500},
        {&pit38p, "kom_pit38_koszt_inne", 160},
        {&pit38p, "kom_pit38_przy_sprzedaz_spolek", 2000},
        {&pit38p, "kom_pit38_koszt_sprzedaz_spolek", 220},
        {&pit38m, "kom_pit38_przy_pit8c", 0},
        {&pit38m, "kom_pit38_przy_inne", 3},
        {&pit39m, "kom_pit39_przychod", 804},
    };
    for (const Oczekiwana& o : oczekiwane)
        EXPECT_DOUBLE_EQ(komorka(*o.raport, QLatin1String(o.komorka)), o.kwota) << o.komorka;
    // The taxpayer's 700 creates no PIT-39 for the taxpayer.
    EXPECT_FALSE(jest(dPIT39, tpPodatnik));
}

// ---------------------------------------------------------------- cards removed

TEST_F(SumyKrokowTest, RemovingACardFirstClearsEveryCardOfItsClass)
{
    // ZastepstwoSum objects are registered for the business and partnership frames, and
    // ZerowaneKarty lists the cards cleared through them.
    test::ZastepstwoSum gospodarcze(Gosp::ramka, true);
    test::ZastepstwoSum spolki(Spolka::ramka, true);
    krok(Gosp::ramka, tpPodatnik, dPIT36, 0);
    TwzfmKreatorKrok& drugi = krok(Gosp::ramka, tpPodatnik, dPIT36, 1);
    krok(Gosp::ramka, tpMalzonek, dPIT28, 0);
    krok("fmKreatorKrok_InfODzieciach", tpNieznany, dPIT37, 0);
    krok(Spolka::ramka, tpPodatnik, dPIT36, 0);

    // Clearing from one business card takes every business card of any person and form in list
    // order, but no partnership card and no card of another frame.
    ZerujKartyZalezne(drugi);
    EXPECT_EQ(ZerowaneKarty(), (QStringList{karta(Gosp::ramka, dPIT36, tpPodatnik, 0),
                                            karta(Gosp::ramka, dPIT36, tpPodatnik, 1),
                                            karta(Gosp::ramka, dPIT28, tpMalzonek, 0)}));

    // A step of none of the card classes clears nothing.
    ZerowaneKarty().clear();
    ZerujKartyZalezne(krok(Kwoty::ramka));
    EXPECT_TRUE(ZerowaneKarty().isEmpty());
}

TEST_F(SumyKrokowTest, TheStepListClearsTheCardsBeforeItRenumbersThem)
{
    test::ZastepstwoSum gospodarcze(Gosp::ramka, true);
    // The income amounts step is inserted first, so the three business cards follow it in the
    // list.
    TwzfmKreatorKrok& licznik = krok(Kwoty::ramka);
    krok(Gosp::ramka, tpPodatnik, dPIT36, 0);
    krok(Gosp::ramka, tpPodatnik, dPIT36, 1);
    krok(Gosp::ramka, tpPodatnik, dPIT36, 2);
    uslugi.messages.answers.push_back({1, {}}); // "Czy na pewno chcesz usunąć tę kartę?" - "Tak"
    // The pushed answer confirms the removal prompt. The log holds all three cards with their old
    // numbers 0, 1 and 2, so clearing ran before the list renumbered them.
    ASSERT_TRUE(lista().UsunDynamicznaKarte(2, lista().IndexOf(&licznik), nullptr, true));
    EXPECT_EQ(ZerowaneKarty(), (QStringList{karta(Gosp::ramka, dPIT36, tpPodatnik, 0),
                                            karta(Gosp::ramka, dPIT36, tpPodatnik, 1),
                                            karta(Gosp::ramka, dPIT36, tpPodatnik, 2)}));
}

// ---------------------------------------------------------------- any number of times, in any order

namespace {

// Every cell of every report and attachment of the set.
QStringList Komorki(TDeklaracjeLista& d)
{
    QStringList wynik;
    auto dodaj = [&](const TVXTReport& r) {
        for (const TVXTCustomCell* c : r.AllCells()) {
            if (c->ControlType() == ctNone)
                continue; // a cell without a value (a page footer)
            // Each entry reads "report/typeTag/number cell=value", so the same value in another
            // report or cell gives a different entry, and the list follows report order, then cell
            // order.
            wynik << r.ReportName + QLatin1Char('/') + QString::number(r.TypeTag) + QLatin1Char('/') +
                         QString::number(r.ReportNumber) + QLatin1Char(' ') + c->name() + QLatin1Char('=') + c->AsString();
        }
    };
    for (int i = 0; i < d.Count(); ++i) {
        dodaj(*d.GetReport(i));
        // Attachments are listed right after their own report.
        for (int j = 0; j < d.GetReport(i)->AnnexList().Count(); ++j)
            dodaj(*d.GetReport(i)->AnnexList().GetAnnex(j));
    }
    return wynik;
}

} // namespace

TEST_F(SumyKrokowTest, EveryRoutineRunTwiceOrInReverseLeavesTheSameCells)
{
    // Joint settlement is on, so the spouse's sums are written too.
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("malzonek_wybr"), QStringLiteral("True"));
    TVXTReport& pit36 = raport(dPIT36);
    // Two taxpayer PIT/B attachments and one spouse PIT/B on PIT-36, a PIT/O, and per-person
    // PIT-36L, PIT-28, PIT-38 and PIT-39 give the routines every target they write.
    zalacznik(pit36, dPITB, tpPodatnik, 0);
    zalacznik(pit36, dPITB, tpPodatnik, 1);
    zalacznik(pit36, dPITB, tpMalzonek, 0);
    zalacznik(pit36, dPITO, tpPodatnik, 0);
    for (TTypPodatnika o : {tpPodatnik, tpMalzonek}) {
        zalacznik(raport(dPIT36L, o), dPITB, o, 0);
        raport(dPIT28, o);
        raport(dPIT38, o);
        raport(dPIT39, o);
    }
    // Steps of every class for both persons and forms, every amount and
    // every other choice of theirs given.
    struct Klucz {
        TTypPodatnika osoba;
        TDeklaracja forma;
    };
    // The four keys used for card classes: taxpayer on PIT-36, spouse on PIT-36L, taxpayer on
    // PIT-28 and spouse on PIT-36.
    const Klucz karty[] = {{tpPodatnik, dPIT36}, {tpMalzonek, dPIT36L}, {tpPodatnik, dPIT28}, {tpMalzonek, dPIT36}};
    const Klucz jedenDlaZestawu[] = {{tpNieznany, dNieznana}};
    const Klucz zOdliczeniami[] = {{tpNieznany, dPIT36}};
    const Klucz zOsobami[] = {{tpPodatnik, dNieznana}, {tpMalzonek, dNieznana}};
    // Picks keys per step class: the deduction step once on PIT-36, the cost control step once per
    // person, five set-wide steps once, and every other class as the four cards.
    auto klucze = [&](const QString& ramka) -> std::span<const Klucz> {
        if (ramka == QLatin1String(nazwy::OdliczeniaOdDochodu::ramka))
            return zOdliczeniami;
        if (ramka == QLatin1String(nazwy::KontrolaKosztowUP::ramka))
            return zOsobami;
        for (const char* r : {Kwoty::ramka, nazwy::OdliczenieSkladekSpolecznych::ramka,
                              nazwy::OdliczenieSkladekZdrowotnych::ramka, nazwy::ZrodlaUlgOdliczen::ramka,
                              nazwy::DoliczeniaDoPodatkuRyczaltu::ramka})
            if (ramka == QLatin1String(r))
                return jedenDlaZestawu;
        return karty;
    };
    // The value grows by one per control, so no two amounts match and an amount counted twice or
    // in the wrong cell shows up in the totals.
    double wartosc = 1;
    for (const NazwyKlasyKroku& k : KlasyCzytanePrzezSumy()) {
        for (const Klucz& kl : klucze(QLatin1String(k.ramka))) {
            TwzfmKreatorKrok& s = krok(k.ramka, kl.osoba, kl.forma);
            // Radios and checkboxes alternate on, off, on in their listed order; panels are
            // skipped and every other control gets the next value.
            bool wlaczona = true;
            for (const NazwaKontrolki& n : k.pojedyncze) {
                if (n.klasa == kRadio || n.klasa == kCheckbox) {
                    wlacz(s, n, wlaczona);
                    wlaczona = !wlaczona;
                } else if (n.klasa != kPanel) {
                    ustaw(s, n, wartosc++);
                }
            }
            for (const NazwyMiesiecy& n : k.miesieczne)
                for (const char* nazwa : n.nazwy)
                    ustaw(s, nazwa, wartosc++);
        }
    }
    // The business cards: the taxpayer's on PIT-36, the spouse's on PIT-36L, the taxpayer's on PIT-28.
    TwzfmKreatorKrok& k = *lista().GetFrame(0);
    // Frames 1 and 2 are looked up when each lambda runs; PrzepiszPitBZawieszenieZbycie and
    // PrzepiszPrzychodyIUlgi appear twice so both cards or both persons are covered.
    const std::vector<std::function<void()>> wszystkie = {
        [&] { PrzepiszPrzychodyPit28Zawieszenie(*lista().GetFrame(1)); },
        [&] { PrzepiszPrzychodyPit28Art17(*lista().GetFrame(2)); },
        [&] { PrzepiszPitBZawieszenieZbycie(k); },
        [&] { PrzepiszPitBZawieszenieZbycie(*lista().GetFrame(1)); },
        [&] { PrzepiszZaliczkiDzialalnosci(k); },
        [&] { PrzepiszZaliczkiMiesieczneDzialalnosci(k); },
        [&] { PrzepiszZaliczkiRolne(k); },
        [&] { PrzepiszPodatekMiesiecznySrodkowTrwalych(k); },
        [&] { PrzepiszZwrotSwiadczen(k); },
        [&] { PrzepiszDoliczenieDoPodatku(k); },
        [&] { PrzepiszEmerytury(k); },
        [&] { PrzepiszPit38Pit8C(k); },
        [&] { PrzepiszPit38Inne(k); },
        [&] { PrzepiszPit38SprzedazSpolek(k); },
        [&] { PrzepiszRentyZagraniczne(k); },
        [&] { PrzepiszPrzychodPit39(k); },
        [&] { PrzepiszPrzychodyIUlgi(k, tpPodatnik); },
        [&] { PrzepiszPrzychodyIUlgi(k, tpMalzonek); },
    };
    const QStringList przed = Komorki(okno->Deklaracje());
    for (const auto& r : wszystkie)
        r();
    const QStringList raz = Komorki(okno->Deklaracje());
    // The first pass must change some cell, otherwise the later equality checks would prove
    // nothing.
    EXPECT_NE(raz, przed);
    for (const auto& r : wszystkie)
        r();
    // A second pass in the same order must leave every cell as the first pass left it.
    EXPECT_EQ(Komorki(okno->Deklaracje()), raz);
    for (auto r = wszystkie.rbegin(); r != wszystkie.rend(); ++r)
        (*r)();
    // Running the routines in reverse order must also leave the same cells, so no routine depends
    // on another having run before it.
    EXPECT_EQ(Komorki(okno->Deklaracje()), raz);
    // Spouse cells above 0 show that the joint-settlement branches were actually exercised.
    EXPECT_GT(komorka(pit36, QStringLiteral("kom_pit36_doch_dzialanosc_zaliczka_malz")), 0);
    EXPECT_GT(komorka(raport(dPIT38, tpMalzonek), QStringLiteral("kom_pit38_przy_inne")), 0);
}
