// PIT-36 and PIT-36S through the report engine: the examples of the
// calculation as a table, the mends of stale values, the guided method's
// bad debts, loading (header, first-time defaults, spouse cells) and the
// printout of a correction.

#include "calc/pit36_calc.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "resources/layout_resources.h"
#include "tests/calc/calc_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

// Fixture over ReturnTest with two readers for the checks below: the raw number a cell holds, and
// its cell type (editable, calculated or const).
class Pit36Test : public ReturnTest {
protected:
    // Reads RealAsFloat, which for a capped entry still holds the typed amount: in the
    // capped-entry test it gives 90000 while value() gives LimitUlgZerowych.
    static double real(const TVXTReport* r, const char* cell) { return r->GetCell(QLatin1String(cell))->RealAsFloat(); }
    // Used by the spouse test to see the editable, calculated or const state of a cell switch with
    // the settlement.
    static TVXTCellType typeOf(const TVXTReport* r, const QString& cell) { return r->GetCell(cell)->CellType; }
};

// Each row is a description, a set description (form, --spouse, --attach with ":M" for the
// spouse's copy), input lines of report, cell and value separated by tabs, and expected lines in
// the displayed format. Bases and tax due show whole zloty without decimals, other amounts two
// decimals. For example, a joint 100000.40 halves to 50000.20, shown as a base of 50 000. Its tax
// of 4 800,00 is twice the 2 400,00 that the single row gets on the same base. An odd 100001
// halves to 50000.5, which rounds to 50 001.
const CellExample Examples[] = {
    {"joint return halves the income before the scale and doubles the tax", "--form PIT-36 --spouse",
     "PIT-36\tkom_pit36_doch_przych_praca\t100000.40",
     "PIT-36\tkom_pit36_sposob_2\tTrue\n"
     "PIT-36\tkom_pit36_podstawa_obliczenia_podatku\t50 000\n"
     "PIT-36\tkom_pit36_obliczony_podatek\t4 800,00"},
    {"an odd joint income rounds its half away from zero", "--form PIT-36 --spouse",
     "PIT-36\tkom_pit36_doch_przych_praca\t100001",
     "PIT-36\tkom_pit36_podstawa_obliczenia_podatku\t50 001"},
    {"alone the whole income is the base", "--form PIT-36",
     "PIT-36\tkom_pit36_doch_przych_praca\t50000",
     "PIT-36\tkom_pit36_sposob_1\tTrue\n"
     "PIT-36\tkom_pit36_podstawa_obliczenia_podatku\t50 000\n"
     "PIT-36\tkom_pit36_obliczony_podatek\t2 400,00"},
    {"tax due of half a zloty rounds up", "--form PIT-36",
     "PIT-36\tkom_pit36_doliczenie_do_podatku\t1234.50",
     "PIT-36\tkom_pit36_podatek_nalezny\t1 235"},
    {"tax due below half a zloty rounds down", "--form PIT-36",
     "PIT-36\tkom_pit36_doliczenie_do_podatku\t1234.49",
     "PIT-36\tkom_pit36_podatek_nalezny\t1 234"},
    {"advances above the tax due are overpaid", "--form PIT-36",
     "PIT-36\tkom_pit36_doliczenie_do_podatku\t5000\n"
     "PIT-36\tkom_pit36_doch_zaliczka_praca\t6000",
     "PIT-36\tkom_pit36_suma_zaliczek\t6 000,00\n"
     "PIT-36\tkom_pit36_roznica_zaliczki_podatek\t1 000,00\n"
     "PIT-36\tkom_pit36_roznica_podatek_zaliczki\t0,00"},
    {"exempt revenue shows the limit of the four reliefs", "--form PIT-36",
     "PIT-36\tkom_pit36_zwolnione_praca\t90000",
     "PIT-36\tkom_pit36_zwolnione_praca\t85 528,00"},
    {"housing shares come out of the taxpayer's income, the taxpayer's first", "--form PIT-36 --spouse --attach PIT/D",
     "PIT-36\tkom_pit36_doch_przych_praca\t4000\n"
     "PIT/D\tkom_pitD_prawa_nabyte_kwota1\t5000\n"
     "PIT/D\tkom_pitD_odliczenie_przychodu_podatnik_pit36_37_1\t3000\n"
     "PIT/D\tkom_pitD_odliczenie_przychodu_malzonek_pit36_37_1\t2000",
     "PIT-36\tkom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd\t3 000,00\n"
     "PIT-36\tkom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_malz\t1 000,00"},
    {"an income below the taxpayer's housing share leaves the spouse nothing", "--form PIT-36 --spouse --attach PIT/D",
     "PIT-36\tkom_pit36_doch_przych_praca\t2500\n"
     "PIT/D\tkom_pitD_prawa_nabyte_kwota1\t5000\n"
     "PIT/D\tkom_pitD_odliczenie_przychodu_podatnik_pit36_37_1\t3000\n"
     "PIT/D\tkom_pitD_odliczenie_przychodu_malzonek_pit36_37_1\t2000",
     "PIT-36\tkom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd\t2 500,00\n"
     "PIT-36\tkom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_malz\t0,00"},
    {"bad debts increase the agricultural loss", "--form PIT-36",
     "PIT-36\tkom_pit36_doch_koszt_rolna\t1000\n"
     "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej\t200",
     "PIT-36\tkom_pit36_doch_1_rolna_strata\t1 000,00\n"
     "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_rolnej\t1 200,00\n"
     "PIT-36\tkom_pit36_wierzytelnosci_strata_po_zmiejszeniach_rolnej\t1 200,00"},
    {"costs above revenue are a loss and no income", "--form PIT-36",
     "PIT-36\tkom_pit36_doch_przych_dzielo\t1000\n"
     "PIT-36\tkom_pit36_doch_koszt_dzielo2\t1500\n"
     "PIT-36\tkom_pit36_doch_przych_prawa\t700\n"
     "PIT-36\tkom_pit36_doch_koszt_prawa\t700",
     "PIT-36\tkom_pit36_doch_1_dzielo_dochod\t0,00\n"
     "PIT-36\tkom_pit36_doch_1_dzielo_strata\t500,00\n"
     "PIT-36\tkom_pit36_doch_1_prawa_dochod\t0,00\n"
     "PIT-36\tkom_pit36_doch_1_prawa_strata\t0,00\n"
     "PIT-36\tkom_pit36_doch_1_suma_dochod\t0,00"},
    {"contributions and losses above the income leave it negative", "--form PIT-36",
     "PIT-36\tkom_pit36_doch_przych_praca\t3000\n"
     "PIT-36\tkom_pit36_ub_spol\t2000\n"
     "PIT-36\tkom_pit36_straty_lata_ub\t2500",
     "PIT-36\tkom_pit36_straty_lata_ub\t2 500,00\n"
     "PIT-36\tkom_pit36_ub_spol\t500,00\n"
     "PIT-36\tkom_pit36_dochod_po_odliczeniach_strat_podatnik\t0,00"},
    {"the spouse's other-sources loss counts internship and maternity revenue", "--form PIT-36 --spouse",
     "PIT-36\tkom_pit36_doch_koszt_inne\t1000\n"
     "PIT-36\tkom_pit36_doch_przych_inne_praktyki\t400\n"
     "PIT-36\tkom_pit36_doch_koszt_inne_malz\t1000\n"
     "PIT-36\tkom_pit36_doch_przych_inne_praktyki_malz\t400",
     "PIT-36\tkom_pit36_doch_1_inne_strata\t1 000,00\n"
     "PIT-36\tkom_pit36_doch_2_inne_strata\t600,00\n"
     "PIT-36\tkom_pit36_praktyki_dochod_malz\t400,00"},
    {"the estate's base of 30,000 bears no tax", "--form PIT-36S --attach PIT/B",
     "PIT/B\tkom_pitB_dzial_1_przychod\t30000",
     "PIT-36S\tkom_pit36_doch_1_dzial_dochod\t30 000,00\n"
     "PIT-36S\tkom_pit36_podstawa_obliczenia_podatku\t30 000\n"
     "PIT-36S\tkom_pit36_obliczony_podatek\t0,00"},
    {"the estate is taxed alone by the scale", "--form PIT-36S --attach PIT/B",
     "PIT/B\tkom_pitB_dzial_1_przychod\t40000",
     "PIT-36S\tkom_pit36_obliczony_podatek\t1 200,00\n"
     "PIT-36S\tkom_pit36_podatek_nalezny\t1 200\n"
     "PIT-36S\tkom_pit36_kwota_do_zaplaty\t1 200,00\n"
     "PIT-36S\tkom_pit36_zal_pitB\t1"},
    {"the estate's deductions share the business income, the income after them no member",
     "--form PIT-36S --attach PIT/B",
     "PIT/B\tkom_pitB_dzial_1_przychod\t10000\n"
     "PIT-36S\tkom_pit36_straty_lata_ub\t4000\n"
     "PIT-36S\tkom_pit36_strata_nieodliczona_zmarly\t8000",
     "PIT-36S\tkom_pit36_straty_lata_ub\t4 000,00\n"
     "PIT-36S\tkom_pit36_strata_nieodliczona_zmarly\t6 000,00\n"
     "PIT-36S\tkom_pit36_dochod_po_odliczeniach_podatnik\t0,00"},
};

// More traced rows: the housing row's income of 4000 covers the taxpayer's 3000 share first,
// leaving 1000 of the spouse's 2000. With 2500 of income the taxpayer takes all 2500 and the
// spouse gets 0.
TEST_F(Pit36Test, examples_of_the_calculation)
{
    // Losses go before contributions: 3000 of income less a 2500 loss leaves 500 of the 2000
    // contributions. For the estate, 10000 less 4000 leaves 6000 of the deceased's 8000 loss. A
    // cost of 1500 on a revenue of 1000 gives a loss of 500 and no income. Equal revenue and cost
    // give neither.
    checkExamples(Examples);
}

// An amount above the limit is shown at the limit, yet the typed value is kept in the cell.
TEST_F(Pit36Test, a_capped_entry_keeps_what_was_typed)
{
    // 90000 lies above LimitUlgZerowych, which the examples table shows as 85 528,00.
    auto zestaw = build(QStringLiteral("--form PIT-36"), QStringLiteral("PIT-36\tkom_pit36_zwolnione_praca\t90000"));
    const TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36"));
    // value() gives the capped amount the calculation works with.
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_zwolnione_praca"), LimitUlgZerowych);
    // The raw value is untouched by the cap, so the entry survives as typed.
    EXPECT_DOUBLE_EQ(real(r, "kom_pit36_zwolnione_praca"), 90000);
}

// Values a removed attachment or an earlier pass left behind must not go on
// counting.
TEST_F(Pit36Test, stale_amounts_of_a_missing_attachment_are_cleared)
{
    // No PIT/B, PIT/Z or PIT/D is attached, so nothing legitimately feeds the four cells seeded
    // below.
    auto zestaw = build(QStringLiteral("--form PIT-36 --spouse"), QStringLiteral("PIT-36\tkom_pit36_doch_przych_praca\t50000"));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36"));
    for (const char* cell : {"kom_pit36_doch_1_dzial_dochod_kw41", "kom_pit36_doch_2_dzial_dochod_kw41",
                             "kom_pit36_ulga_odsetkowa_pitd_malz",
                             "kom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_malz"})
        r->GetCell(QLatin1String(cell))->SetAsFloat(5000);
    // One pass must bring all four seeded 5000s back to zero.
    r->CalcData(nullptr);
    for (const char* cell : {"kom_pit36_doch_1_dzial_dochod_kw41", "kom_pit36_doch_2_dzial_dochod_kw41",
                             "kom_pit36_ulga_odsetkowa_pitd_malz",
                             "kom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_malz"})
        EXPECT_EQ(value(r, cell), 0) << cell;
    // The total income equals the 50000 from work alone, so the stale 5000 of the kw41 cell did
    // not reach it.
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_doch_1_suma_dochod"), 50000);
    // The spouse has no income, so the stale spouse housing and interest cells leave nothing after
    // deductions.
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_dochod_po_odliczeniach_malz"), 0);
}

// The attachments' totals as PIT-36 reads them, typed straight into the
// attachments and calculated by the return alone.
TEST_F(Pit36Test, attachments_feed_the_columns_of_their_person)
{
    // ":M" marks the spouse's copy of an attachment. The two spouse PIT/WOT copies give zal_pitWOT
    // 2 and add their deductions 300 + 200 = 500. PIT/O is attached with nothing typed.
    auto zestaw = build(QStringLiteral("--form PIT-36 --spouse --attach PIT/Z --attach PIT/B --attach PIT/B:M --attach PIT/ZG "
                                       "--attach PIT/ZG:M --attach PIT/DS:M --attach PIT/M --attach PIT/O --attach PIT/IP:M "
                                       "--attach PIT/BR --attach PIT/WOT:M --attach PIT/WOT:M:1"));
    // Writes an attachment's cell directly, so the attachment's own calculation never touches
    // these totals.
    auto att = [&](const char* report, const char* cell, double v) {
        zestaw->Raport(QLatin1String(report))->GetCell(QLatin1String(cell))->SetAsFloat(v);
    };
    // PIT/Z revenue of 200000 with 10000 from PIT/ZG gives the 210000 checked below. 150000 of
    // income plus 10000 gives 160000, and the exempt 7000 goes to the kw41 cell.
    att("PIT/Z", "kom_pitZ_przych_lacznie", 200000);
    att("PIT/Z", "kom_pitZ_koszt_lacznie", 50000);
    att("PIT/Z", "kom_pitZ_dochod_zwoln_b4", 7000);
    // The exemption year is an integer cell and is copied into PIT-36 as 2022.
    zestaw->Raport(QStringLiteral("PIT/Z"))->GetCell(QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"))->SetAsInteger(2022);
    att("PIT/B", "kom_pitB_przychody_razem", 999); // PIT/Z wins for the taxpayer
    // The spouse's PIT/B costs exceed revenue by 10000, which appears as the spouse's business
    // loss.
    att("PIT/B:M", "kom_pitB_przychody_razem", 30000);
    att("PIT/B:M", "kom_pitB_koszty_razem", 40000);
    // The taxpayer's 10000 of foreign income with 5000 of tax paid abroad is the input of the
    // credit checked at the end.
    att("PIT/ZG", "kom_pitZG_pozarolnicza_art27_ust9", 10000);
    att("PIT/ZG", "kom_pitZG_razem_art27_ust9", 10000);
    att("PIT/ZG", "kom_pitZG_razem_podatek", 5000);
    // The spouse's 20000 becomes dochody_zagranica_malz and the exempt foreign amount passed to
    // PodatekProporcjonalny.
    att("PIT/ZG:M", "kom_pitZG_razem_art27_ust8", 20000);
    // 8000 of revenue less 3000 of costs gives the spouse's agricultural income of 5000.
    att("PIT/DS:M", "kom_pitDS_przych_lacznie", 8000);
    att("PIT/DS:M", "kom_pitDS_koszt_lacznie", 3000);
    // The children's income and advance go to the taxpayer's column: 167000 + 1500.50 = 168500.50
    // after losses.
    att("PIT/M", "kom_pitM_dochod", 1500.50);
    att("PIT/M", "kom_pitM_zaliczka", 120);
    // This 617 of PIT/IP tax is added to the amount to pay at the end.
    att("PIT/IP:M", "kom_pitIP_obliczony_podatek_po_odliczeniach", 617);
    att("PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", 2500);
    att("PIT/WOT:M", "kom_pitWOT_zolnierz_odliczenie_2", 300);
    att("PIT/WOT:M:1", "kom_pitWOT_zolnierz_odliczenie_4", 200);
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36"));
    // Only PIT-36 is calculated, and twice; the expectations are read after the second pass.
    TVXTCalcDataPIT36::Klasa().CalcData(r, nullptr);
    TVXTCalcDataPIT36::Klasa().CalcData(r, nullptr);

    // 160000 of business income plus the 7000 kw41 income gives the 167000 total checked below.
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_rok_zwolnienia_art44_ust7a"))->AsInteger(), 2022);
    EXPECT_EQ(value(r, "kom_pit36_doch_1_dzial_przychod"), 210000);
    EXPECT_EQ(value(r, "kom_pit36_doch_1_dzial_dochod"), 160000);
    EXPECT_EQ(value(r, "kom_pit36_doch_1_dzial_dochod_kw41"), 7000);
    EXPECT_EQ(value(r, "kom_pit36_doch_2_dzial_strata"), 10000);
    EXPECT_EQ(value(r, "kom_pit36_doch_przych_rolna_malz"), 8000);
    EXPECT_EQ(value(r, "kom_pit36_doch_2_rolna_dochod"), 5000);
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_dochod_dzieci_podatnik"), 1500.50);
    EXPECT_EQ(value(r, "kom_pit36_zaliczka_dzieci_podatnik"), 120);
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_doch_1_suma_dochod"), 167000);
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_dochod_po_odliczeniach_strat_podatnik"), 168500.50);
    EXPECT_EQ(value(r, "kom_pit36_odliczenia_pitbr_podatnik"), 2500);
    EXPECT_EQ(value(r, "kom_pit36_odliczenie_zolnierz_art26he_malz"), 500);
    EXPECT_EQ(value(r, "kom_pit36_dochody_zagranica_malz"), 20000);
    EXPECT_EQ(value(r, "kom_pit36_podatek_pitip_malz"), 617);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_zal_pitWOT"))->AsInteger(), 2);
    // Jointly with an income exempt abroad the base is taxed at the rate of
    // the whole income; the credit is the tax's share of the foreign income,
    // at most the tax paid abroad.
    const double D = value(r, "kom_pit36_dochod_do_opodatkownia");
    // Zaokraglij takes the number of decimals first: 0 here gives the half in whole zloty, 2 below
    // gives grosze.
    const double P = Zaokraglij(0, D / 2);
    EXPECT_EQ(value(r, "kom_pit36_podstawa_obliczenia_podatku"), P);
    // PodatekProporcjonalny gets the joint flag, the whole income D, the spouse's 20000 exempt
    // abroad and the base P.
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_obliczony_podatek"), Zaokraglij(2, PodatekProporcjonalny(true, D, 20000, P)));
    const double tax = value(r, "kom_pit36_obliczony_podatek");
    // The credit is the tax times 10000 over 172000 (the 167000 total plus the spouse's 5000
    // agricultural income). It is capped at the 5000 paid abroad.
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_podatek_zagranica_podatnik"),
                     Zaokraglij(2, std::min(5000.0, Proporcja(tax, 10000, 167000 + 5000))));
    // The amount to pay is the tax due, plus the spouse's 617 from PIT/IP, less the advances.
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36_kwota_do_zaplaty"),
                     value(r, "kom_pit36_podatek_nalezny") + 617 - value(r, "kom_pit36_suma_wp_zaliczek"));
}

TEST_F(Pit36Test, child_relief_refund_never_goes_below_zero)
{
    // Only PIT-36 is calculated; PIT/O keeps the values written into it directly.
    auto zestaw = build(QStringLiteral("--form PIT-36 --attach PIT/O"));
    TVXTReport* o = zestaw->Raport(QStringLiteral("PIT/O"));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36"));
    SetF(r, QStringLiteral("kom_pit36_skladki_na_ub_sp_i_zdr"), 2000);
    // A relief deducted beyond the relief due, as a copy can leave it.
    SetF(o, QStringLiteral("kom_pitO_przyslugujace_odliczenie_podatnik1"), 1000);
    // 1500 deducted against 1000 due gives a difference of 1000 - 1500 = -500.
    SetF(o, QStringLiteral("kom_pitO_dzieci_podatnik"), 1500);
    TVXTCalcDataPIT36::Klasa().CalcData(r, nullptr);
    EXPECT_EQ(value(r, "kom_pit36_roznica_miedzy_kwota_przyslugujaca"), -500);
    // The negative difference stays visible while the refund is floored at zero.
    EXPECT_EQ(value(r, "kom_pit36_przyslugujaca_kwota_roznicy"), 0);
}

TEST_F(Pit36Test, guided_method_moves_prepared_bad_debts_by_the_loss_of_each_kind)
{
    // PIT/B costs of 5000 with no revenue give a business loss, while work gives 50000 of income.
    const QString values = cells({
        "PIT/B\tkom_pitB_dzial_1_koszt\t5000",
        "PIT-36\tkom_pit36_doch_przych_praca\t50000",
        // typed: kept outside the guided method
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8\t10",
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust1_pkt2_oraz_ust7\t20",
        // prepared by the wizard: the business kind has a loss, the agricultural none
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_POMOC\t1000",
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_POMOC\t300",
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej_POMOC\t200",
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej_POMOC\t700",
        "PIT-36\tkom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_roslin_POMOC\t50",
    });
    // The helper gets the form, the cell prefix and the income cell, with one tuple per method.
    // The wizard tuple carries the prepared _POMOC amounts (1000 and 200 among them). The
    // active-forms tuple carries the typed 10 and 20, so each method reads only its own set of
    // cells.
    checkGuidedBadDebts("PIT-36", "kom_pit36_", "kom_pit36_dochod_do_opodatkownia", values,
                        {{kmKreator, 1000, 5700, 0, 750, 200}, {kmAktywna, 10, 5010, 0, 20, 0}});
}

TEST_F(Pit36Test, first_time_defaults_by_method_and_bulk_import)
{
    // One case of the first load of a new report, with the options and set state it is made under.
    struct Case {
        const char* what;
        TDeklaracja kind;
        TKreatorMetoda metoda;
        bool bulk, spouse;
        const char* ticked; // empty: none of the purpose and method boxes
        // Whether the default KRS number and consent reach the form.
        bool krs;
    };
    // Only active forms outside bulk import tick cel_1 and a settlement method: sposob_1 alone,
    // sposob_2 with the spouse. The wizard gets neither the boxes nor the KRS default.
    const Case cases[] = {
        {"active forms, alone", dPIT36, kmAktywna, false, false, "kom_pit36_sposob_1", true},
        {"active forms, with the spouse", dPIT36, kmAktywna, false, true, "kom_pit36_sposob_2", true},
        {"bulk import", dPIT36, kmAktywna, true, true, "", true},
        {"guided", dPIT36, kmKreator, false, true, "", false},
        {"estate", dPIT36S, kmAktywna, false, true, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again so each case starts from fresh options. The first-time marker stored by
        // an earlier case of the same kind would otherwise stop the defaults from applying.
        SetUp();
        // The default KRS and consent that a first load copies into kom_pit36_krs and
        // kom_pit36_zgoda.
        OpcjeDomyslne().wartosci.opcje_oppNrKRS = QStringLiteral("0000012345");
        OpcjeDomyslne().wartosci.opcje_oppCzyZgoda = true;
        ZestawObliczeniowy zestaw;
        zestaw.dane.SetMetoda(c.metoda);
        zestaw.dane.CzyMasowyImport = c.bulk;
        zestaw.UstawMalzonka(c.spouse);
        // The report is the first in the list, hence index 0 below.
        ASSERT_EQ(zestaw.lista.Add(c.kind, tpPodatnik, nullptr), 0);
        TVXTReport* r = zestaw.lista.GetReport(0);
        r->LoadData();
        const bool pit36 = c.kind == dPIT36;
        EXPECT_EQ(B(r, QStringLiteral("kom_pit36_cel_1")), c.metoda == kmAktywna && !c.bulk);
        for (const char* box : {"kom_pit36_sposob_1", "kom_pit36_sposob_2"})
            EXPECT_EQ(B(r, QLatin1String(box)), QLatin1String(box) == QLatin1String(c.ticked)) << box;
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_krs")), c.krs ? QStringLiteral("0000012345") : QString());
        EXPECT_EQ(B(r, QStringLiteral("kom_pit36_zgoda")), c.krs);
        if (pit36)
            EXPECT_EQ(S(r, QStringLiteral("kom_pit36_bank_waluta")), c.metoda == kmAktywna ? QStringLiteral("PLN") : QString());
        // The kind's number with "10" appended is recorded in the global list of forms already
        // initialised once.
        EXPECT_TRUE(Opcje().global_deklaracjeZainicjowanePierwszyRaz().contains(QString::number(c.kind) + QStringLiteral("10")));
        // Stored at once with the set.
        EXPECT_TRUE(zestaw.dane.JestKrok(TVXTCalcDataBaza::KluczRaportu(r, false)));

        // A later load of the same report applies nothing again.
        OpcjeDomyslne().wartosci.opcje_oppNrKRS = QStringLiteral("0000099999");
        // The new default KRS must not reach the report, because the report is already marked as
        // initialised.
        r->LoadData();
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_krs")), c.krs ? QStringLiteral("0000012345") : QString());
    }
}

TEST_F(Pit36Test, header_from_the_wizard_with_identifier_captions)
{
    struct Case {
        // Per case: the form, the identifier typed in the wizard, whether it reaches the
        // taxpayer's cell, and the caption words to strike.
        TDeklaracja kind;
        const char* id;
        bool written;
        const char* struck; // the words struck out of the taxpayer's caption
    };
    // The eleven-digit identifiers strike the NIP words and the ten-digit one strikes PESEL. On
    // the estate only the ten-digit identifier is written, and no caption is struck. The spaces
    // around an identifier are kept in the expected cell.
    const Case cases[] = {
        {dPIT36, " 85010112345 ", true, "Identyfikator podatkowy NIP"},
        {dPIT36, "1234567890", true, "numer PESEL"},
        {dPIT36S, "85010112345", false, nullptr},
        {dPIT36S, " 1234567890", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SetUp();
        ZestawObliczeniowy zestaw;
        // The wizard's global data node that LoadData reads the header from.
        TKreatorDaneNode& g = zestaw.dane.Globalne();
        g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QLatin1String(c.id));
        g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
        g.SetWartoscAsString(QStringLiteral("pod_miejscowosc"), QStringLiteral("RADOM"));
        g.SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral("90020212345"));
        g.SetWartoscAsString(QStringLiteral("pod_telefon"), QStringLiteral("600100200"));
        g.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), QStringLiteral("URZĄD SKARBOWY W RADOMIU"));
        ASSERT_EQ(zestaw.lista.Add(c.kind, tpPodatnik, nullptr), 0);
        TVXTReport* r = zestaw.lista.GetReport(0);
        r->LoadData();
        // Without the consent to give them the telephone stays as typed.
        SetS(r, QStringLiteral("kom_pit36_telefon"), QStringLiteral("typed"));
        // Saving and reloading must keep the typed telephone while the consent flag is unset.
        r->SaveData();
        r->LoadData();
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_telefon")), QStringLiteral("typed"));
        // With the flag at 1, the next load replaces the typed text with the wizard's number.
        g.SetWartoscAsInteger(QStringLiteral("pod_czy_telefon_email"), 1);
        r->LoadData();
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_telefon")), QStringLiteral("600100200"));
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_NIP_PESEL_podatnik")), c.written ? QLatin1String(c.id) : QString());
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_nazwisko_podatnik")), QStringLiteral("KOWALSKI"));
        EXPECT_EQ(S(r, QStringLiteral("kom_pit36_urzad")), QStringLiteral("URZĄD SKARBOWY W RADOMIU"));
        // The caption holds the struck words between "</sS>" and "</s>" markup.
        const QString caption = r->GetCell(QStringLiteral("kom_pit36_NIP_PESEL_podatnik"))->CellText;
        if (c.struck) {
            EXPECT_TRUE(caption.contains(QStringLiteral("</sS>%1</s>").arg(QLatin1String(c.struck)))) << caption.toStdString();
            EXPECT_TRUE(caption.endsWith(QStringLiteral("(niepotrzebne skreślić) podatnika"))) << caption.toStdString();
            EXPECT_EQ(S(r, QStringLiteral("kom_pit36_miasto_podatnik")), QStringLiteral("RADOM"));
            // The spouse's eleven-digit identifier strikes the NIP words in the spouse's caption
            // too.
            EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_NIP_PESEL_malz"))->CellText,
                      QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić) małżonka"));
        } else {
            // The estate's caption carries no struck part at all.
            EXPECT_FALSE(caption.contains(QStringLiteral("</sS>")));
        }
    }
}

// The spouse's cells follow the settlement with the spouse both ways; the
// cells the calculation writes stay calculated.
TEST_F(Pit36Test, spouse_cells_switch_with_the_settlement_with_the_spouse)
{
    ZestawObliczeniowy zestaw;
    zestaw.UstawMalzonka(true);
    // The spouse is set before the set is built, so the spouse's PIT/DS copy is attached with the
    // settlement already on.
    zestaw.Zbuduj(ParsujOpisZestawu(QStringLiteral("--form PIT-36 --attach PIT/DS:M").split(QLatin1Char(' '))));
    TVXTReport* r = zestaw.Raport(QStringLiteral("PIT-36"));
    const QStringList& lista = TVXTCalcDataPIT36::KomorkiMalzonka();
    // Counting through a set checks for 166 distinct names, so a repeated entry in the list would
    // not be counted twice.
    EXPECT_EQ(QSet<QString>(lista.begin(), lista.end()).size(), 166);
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_doch_przych_praca_malz")), etEditable);
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_podatek_art22e_12_malz")), etEditable);
    // This cell stays calculated even with the spouse on: it is written by the calculation, not
    // typed.
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_wierzytelnosci_wartosc_nierodliczonych_malz")), etCalculated);
    // The spouse's PIT/DS gives the spouse's agricultural cells, not the taxpayer's.
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_doch_przych_rolna_malz")), etCalculated);
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_doch_koszt_rolna_malz")), etCalculated);
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_doch_przych_rolna")), etEditable);
    // These typed spouse values must be wiped once the settlement is switched off.
    zestaw.Ustaw(QStringLiteral("PIT-36"), QStringLiteral("kom_pit36_doch_przych_praca_malz"), QStringLiteral("40000"));
    zestaw.Ustaw(QStringLiteral("PIT-36"), QStringLiteral("kom_pit36_karta_rodziny_malz"), QStringLiteral("1"));

    // With the settlement off, every listed cell becomes const and empty: unticked for a check
    // box, zero otherwise.
    zestaw.UstawMalzonka(false);
    r->LoadData();
    for (const QString& c : lista) {
        EXPECT_EQ(typeOf(r, c), etConst) << c.toStdString();
        if (r->GetCell(c)->ControlType() == ctCheckBox)
            EXPECT_FALSE(r->GetCell(c)->AsBoolean()) << c.toStdString();
        else
            EXPECT_EQ(r->GetCell(c)->AsFloat(), 0) << c.toStdString();
    }
    // The 40000 typed earlier no longer reaches the spouse's total.
    EXPECT_EQ(value(r, "kom_pit36_doch_2_suma_dochod"), 0);

    zestaw.UstawMalzonka(true);
    // Switching back restores the editable and calculated types, though not the wiped values;
    // hence the new 30000 typed below.
    r->LoadData();
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_doch_przych_praca_malz")), etEditable);
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_karta_rodziny_malz")), etEditable);
    EXPECT_EQ(typeOf(r, QStringLiteral("kom_pit36_doch_przych_rolna_malz")), etCalculated);
    zestaw.Ustaw(QStringLiteral("PIT-36"), QStringLiteral("kom_pit36_doch_przych_praca_malz"), QStringLiteral("30000"));
    EXPECT_EQ(value(r, "kom_pit36_doch_2_suma_dochod"), 30000);
}

TEST_F(Pit36Test, a_correction_prints_without_the_allocation_on_the_copy_only)
{
    // With this option the printed copy carries the year RokPodatkowy + 1, while the form on
    // screen keeps RokPodatkowy.
    OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = true;
    auto zestaw = build(QStringLiteral("--form PIT-36"), cells({
                                                           "PIT-36\tkom_pit36_doliczenie_do_podatku\t10000",
                                                           "PIT-36\tkom_pit36_krs\t0000012345",
                                                           "PIT-36\tkom_pit36_cel\tna szkołę",
                                                           "PIT-36\tkom_pit36_zgoda\t1",
                                                           "PIT-36\tkom_pit36_cel_1\t0",
                                                           "PIT-36\tkom_pit36_cel_2\t1",
                                                           "PIT-36\tkom_pit36_korekta_1\t1",
                                                       }));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36"));
    // The displayed text of the allocation cell; its value of 150 is checked at the end.
    EXPECT_EQ(shown(r, QStringLiteral("kom_pit36_jeden_procent")), QStringLiteral("150,0"));

    // The print dialog prints a copy made from the layout with its values.
    TVXTReport kopia;
    // Tag, ReportName and OnPrint are copied so that DoOnPrint runs the same print handler on the
    // copy as on the return.
    kopia.SetScript(QString::fromUtf8(r->Report().toXml()));
    kopia.Tag = r->Tag;
    kopia.ReportName = r->ReportName;
    kopia.OnPrint = r->OnPrint;
    kopia.DoOnPrint();
    // On the copy of this correction the KRS number, purpose, consent and allocation are empty,
    // while the correction box stays ticked.
    EXPECT_EQ(S(&kopia, QStringLiteral("kom_pit36_krs")), QString());
    EXPECT_EQ(S(&kopia, QStringLiteral("kom_pit36_cel")), QString());
    EXPECT_FALSE(B(&kopia, QStringLiteral("kom_pit36_zgoda")));
    EXPECT_EQ(kopia.GetCell(QStringLiteral("kom_pit36_jeden_procent"))->AsFloat(), 0);
    EXPECT_TRUE(B(&kopia, QStringLiteral("kom_pit36_korekta_1")));
    EXPECT_EQ(kopia.GetCell(QStringLiteral("kom_pit36_rok"))->AsInteger(), RokPodatkowy + 1);
    // The form on screen keeps everything.
    EXPECT_EQ(S(r, QStringLiteral("kom_pit36_krs")), QStringLiteral("0000012345"));
    EXPECT_EQ(value(r, "kom_pit36_jeden_procent"), 150);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_rok"))->AsInteger(), RokPodatkowy);
}

// The estate above the first threshold of the scale: PIT/B and PIT/O
// calculated, the PIT/IP tax and the foreign credit typed into their totals.
TEST_F(Pit36Test, the_estate_adds_the_pitip_tax_and_takes_the_foreign_credit)
{
    // Advances of 15000 are typed into both the advance cell and the total of advances.
    auto zestaw = build(QStringLiteral("--form PIT-36S --attach PIT/B --attach PIT/O --attach PIT/IP --attach PIT/ZG"),
                        cells({"PIT/B\tkom_pitB_dzial_1_przychod\t250000", "PIT/B\tkom_pitB_dzial_1_koszt\t60000",
                               "PIT/O\tkom_pitO_internet_podatnik\t500",
                               "PIT-36S\tkom_pit36_doch_dzialanosc_zaliczka\t15000",
                               "PIT-36S\tkom_pit36_suma_wp_zaliczek\t15000"}));
    // Writes PIT/IP and PIT/ZG totals directly, beside the attachments that are calculated.
    auto att = [&](const char* report, const char* cell, double v) {
        zestaw->Raport(QLatin1String(report))->GetCell(QLatin1String(cell))->SetAsFloat(v);
    };
    // 5% of a base of 12,345 is 617 on PIT/IP; PIT/ZG totals 10,000 of income with 500 of tax.
    att("PIT/IP", "kom_pitIP_kwalifikowany_dochod_art30ca_ust4", 12345);
    att("PIT/ZG", "kom_pitZG_praca_art27_ust9", 10000);
    att("PIT/ZG", "kom_pitZG_praca_podatek", 500);
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36S"));
    // Two passes of the estate return before the checks, as in the attachments test above.
    r->CalcData(nullptr);
    r->CalcData(nullptr);

    // 250000 - 60000 = 190000; less the 500 internet relief gives 189500. The tax of 33040 less
    // the 500 credit gives 32540, and 32540 + 617 - 15000 = 18157 to pay.
    const std::pair<const char*, double> expected[] = {
        {"kom_pit36_doch_1_dzial_dochod", 190000},
        {"kom_pit36_dochod_po_odliczeniach_podatnik", 189500},
        {"kom_pit36_podstawa_obliczenia_podatku", 189500},
        {"kom_pit36_obliczony_podatek", 33040},      // 10,800 + 69,500 x 32%
        {"kom_pit36_podatek_zagranica_podatnik", 500}, // the tax paid abroad, below its share of the tax
        {"kom_pit36_podatek", 32540},
        {"kom_pit36_podatek_nalezny", 32540},
        {"kom_pit36_podatek_pitip", 617},
        {"kom_pit36_kwota_do_zaplaty", 18157},
        {"kom_pit36_nadplata", 0},
    };
    for (const auto& [cell, v] : expected)
        EXPECT_DOUBLE_EQ(value(r, cell), v) << cell;
    // Each of PIT/IP, PIT/ZG and PIT/O counts as one attachment on the estate.
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_zal_pitIP"))->AsInteger(), 1);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_zal_pitZG"))->AsInteger(), 1);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_zal_pitO"))->AsInteger(), 1);
}

TEST_F(Pit36Test, attachment_counts_of_sser_and_pitse_follow_the_active_forms_only)
{
    // Both methods build the same set: one SSE-R and two PIT/SE copies. Only active forms count
    // them, giving 1 and 2; the wizard gives 0 for both.
    for (TKreatorMetoda metoda : {kmAktywna, kmKreator}) {
        // A fresh fixture per method, so options from the first pass do not leak into the second.
        SetUp();
        ZestawObliczeniowy zestaw;
        zestaw.dane.SetMetoda(metoda);
        zestaw.Zbuduj(ParsujOpisZestawu(QStringLiteral("--form PIT-36 --attach SSE-R --attach PIT/SE --attach PIT/SE:P:1").split(QLatin1Char(' '))));
        const TVXTReport* r = zestaw.Raport(QStringLiteral("PIT-36"));
        EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_zal_SSER"))->AsInteger(), metoda == kmAktywna ? 1 : 0);
        EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36_zal_pitSE"))->AsInteger(), metoda == kmAktywna ? 2 : 0);
    }
}

// The estate's layout lacks the address, the spouse and the settlement
// method: loading and calculating it must not ask for them, even where a
// layout keeps hidden copies of such cells.
TEST_F(Pit36Test, the_estate_asks_only_for_cells_of_its_own_form)
{
    QString uklad = QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_PIT36S")));
    // Matches self-closing elements carrying Visible="False", the hidden copies of cells in the
    // layout.
    static const QRegularExpression ukryta(QStringLiteral("<[A-Za-z]+ [^>]*Visible=\"False\"[^>]*/>"));
    const int przed = uklad.size();
    uklad.remove(ukryta);
    // The test only means something if cells were removed; an unchanged size stops it here.
    ASSERT_LT(uklad.size(), przed) << "the layout keeps no hidden cells";

    ZestawObliczeniowy zestaw;
    // The spouse is switched on, so the estate must ignore the settlement even when it is set.
    zestaw.UstawMalzonka(true);
    // A bare report built from the stripped layout and outside any set, tagged as the estate.
    TVXTReport r;
    r.Tag = dPIT36S;
    r.ReportName = QStringLiteral("PIT-36S");
    r.SetScript(uklad);
    // The settlement-method box is confirmed absent before the three calls.
    ASSERT_FALSE(r.CellExists(QStringLiteral("kom_pit36_sposob_1")));
    // Loading, calculating and printing must each run without an exception on the stripped layout.
    EXPECT_NO_THROW(TVXTCalcDataPIT36::Klasa().LoadData(&r));
    EXPECT_NO_THROW(TVXTCalcDataPIT36::Klasa().CalcData(&r, nullptr));
    EXPECT_NO_THROW(TVXTCalcDataPIT36::Klasa().PrintReport(&r));
}

} // namespace
