// PIT-28, its estate variant PIT-28S and the partner's PIT-28/B on whole
// sets: the form's worked amounts, the private-rental limit shared by the
// person's own rental, both partnerships and every copy, the guided wizard's
// auxiliary cells, loading and printing.

#include "calc/pit28_calc.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "tests/calc/calc_fixture.h"

#include <vector>

using namespace davevo;
using namespace davevo::test;

namespace {

// Runs PIT-28, PIT-28S and PIT-28/B calculations on whole sets built from command words. Pit28Test
// keeps one set, and each build() replaces it. put() writes a value straight into a cell, recalc()
// runs two full passes, and value() and real() read a cell's calculated and held amounts, which
// differ where a limit caps the display. Most tests are tables of Case rows, each naming a
// command, a wizard method, the typed entries and the expected values. runCases builds a fresh set
// for each row, types the entries, recalculates and compares every expectation within 1e-9. The
// remaining tests drive the set directly to check loading, printing and the recalculation of a
// single cell.
class Pit28Test : public WholeSetTest {
public:
    // The set under test; each build() destroys the previous set and makes a new one.
    std::unique_ptr<ZestawObliczeniowy> zestaw;

    // A new set of `command` (davevo-tool calc's words) in the given method.
    void build(const char* command, TKreatorMetoda metoda = kmAktywna)
    {
        // Called again so every build, including each row of runCases, starts from a fresh
        // fixture.
        SetUp();
        zestaw = std::make_unique<ZestawObliczeniowy>();
        // The method is set before Zbuduj, so the forms are built under it. With kmKreator the
        // calculations read the guided wizard's _POMOC cells; with kmAktywna they read the plain
        // ones.
        zestaw->dane.SetMetoda(metoda);
        // The command is split on single spaces with empty parts kept, so its words must be
        // separated by exactly one space.
        zestaw->Zbuduj(ParsujOpisZestawu(QString::fromLatin1(command).split(QLatin1Char(' '))));
    }
    TVXTReport* report(const char* name) const { return zestaw->Raport(QLatin1String(name)); }
    // Writes the cell's value directly and leaves the calculation to recalc().
    void put(const char* rep, const char* cell, double v) const { report(rep)->GetCell(QLatin1String(cell))->SetAsFloat(v); }
    // Entries are typed first and calculated afterwards: two full passes let
    // the attachments and the return see each other's results.
    void recalc() const
    {
        zestaw->PrzeliczListe();
        zestaw->PrzeliczListe();
    }
    // The amount the cell shows after calculation, such as 25,528 in the first test, where 30,000
    // was typed.
    double value(const char* rep, const char* cell) const { return F(report(rep), QLatin1String(cell)); }
    // The amount the cell holds as typed, which the limits leave unchanged: 30,000 in that same
    // test.
    double real(const char* rep, const char* cell) const
    {
        return report(rep)->GetCell(QLatin1String(cell))->RealAsFloat();
    }
};

// One typed amount. The report is named as the set knows it, for example PIT-28B:1 for the copy
// attached with PIT-28B:P:1.
struct Entry {
    const char* report;
    const char* cell;
    double value;
};

// One expected calculated amount, compared with value() and never with the held amount.
struct Expected {
    const char* report;
    const char* cell;
    double value;
};

// One table row: a trace name, the build command, the wizard method, then what to type and what to
// expect.
struct Case {
    const char* name;
    const char* command;
    TKreatorMetoda metoda;
    std::vector<Entry> entries;
    std::vector<Expected> expected;
};

// Declared ahead so the tables can come before the definition.
void runCases(Pit28Test& t, const std::vector<Case>& cases);

// --- Revenue, shared limits, deductions -------------------------------------

TEST_F(Pit28Test, zero_rate_reliefs_share_one_limit_and_keep_the_typed_amounts)
{
    // The three 0% reliefs share 85,528. The 50,000 and the 10,000 keep their amounts, and the 4+
    // relief shows the rest: 85,528 − 60,000 = 25,528.
    build("--form PIT-28");
    put("PIT-28", "kom_pit28_ulga_powrot_przychod", 50000);
    put("PIT-28", "kom_pit28_ulga_4plus_przychod", 30000);
    put("PIT-28", "kom_pit28_ulga_senior_przychod", 10000);
    recalc();
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_ulga_powrot_przychod"), 50000);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_ulga_4plus_przychod"), 25528);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_ulga_senior_przychod"), 10000);
    EXPECT_DOUBLE_EQ(real("PIT-28", "kom_pit28_ulga_4plus_przychod"), 30000);
}

TEST_F(Pit28Test, losses_and_the_pito_deduction_share_all_revenue)
{
    // Losses above all revenue show the revenue.
    build("--form PIT-28");
    // Losses of 10,000 against 6,000 of revenue show 6,000 and leave nothing to tax.
    put("PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 6000);
    put("PIT-28", "kom_pit28_straty_lata_ub", 10000);
    recalc();
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_straty_lata_ub"), 6000);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_przy_po_odliczeniach"), 0);

    // The PIT/O deduction is written again with the amount it already holds
    // when the losses are edited: what the shared limit just left of it must
    // stay, so losses and the PIT/O deduction never pass the revenue within
    // the return's own calculation.
    build("--form PIT-28 --attach PIT/O");
    put("PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 6000);
    put("PIT/O", "kom_pitO_internet_podatnik", 700);
    recalc();
    // With no losses, the whole 700 of the PIT/O deduction fits within the 6,000 of revenue.
    ASSERT_DOUBLE_EQ(value("PIT-28", "kom_pit28_odl_czescB_pitO"), 700);
    TVXTReport* r = report("PIT-28");
    TVXTCustomCell* straty = r->GetCell(QStringLiteral("kom_pit28_straty_lata_ub"));
    straty->SetAsFloat(5800);
    // Only the edited cell's calculation runs here. The PIT/O attachment is not recalculated, so
    // the return's PIT/O cell still holds 700.
    TVXTCalcDataPIT28::Klasa().CalcData(r, straty);
    EXPECT_DOUBLE_EQ(real("PIT-28", "kom_pit28_odl_czescB_pitO"), 700);
    // 6,000 − 5,800 leaves 200 for the PIT/O deduction, and with it the deductions total exactly
    // the 6,000 of revenue.
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_odl_czescB_pitO"), 200);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_odl_ogolem"), 6000);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_przy_po_odliczeniach"), 0);
    // Once the PIT/O has recalculated, it holds no more than is left.
    recalc();
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_straty_lata_ub"), 5800);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_odl_czescB_pitO"), 200);
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_przy_po_odliczeniach"), 0);
    // Nothing is left to tax, so the 3% base is 0.
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_podstawa_podatku_3"), 0);
}

TEST_F(Pit28Test, health_contributions_follow_the_own_shares_up_to_what_is_left)
{
    // The contributions are split by the own shares: 3,000 × 60,000 / 100,000 = 1,800 and 3,000 ×
    // 40,000 / 100,000 = 1,200, which leaves 58,200 and 38,800. With columns of only 600 and 400,
    // each part is capped at its column and nothing remains. The rental and the 2% columns take no
    // contribution, so the three entries' 70,000 stay whole.
    runCases(*this, {
        {"shares 60/40", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_wl_nazwisko", 60000},
          {"PIT-28", "kom_pit28_przychod_12_wl_nazwisko", 40000},
          {"PIT-28", "kom_pit28_skl_zdr", 3000}},
         {{"PIT-28", "kom_pit28_odl_przy_85_poz86", 1800},
          {"PIT-28", "kom_pit28_odl_przy_12_poz86", 1200},
          {"PIT-28", "kom_pit28_przy_po_odl_85", 58200},
          {"PIT-28", "kom_pit28_przy_po_odl_12", 38800}}},
        {"columns smaller than their part", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_wl_nazwisko", 600},
          {"PIT-28", "kom_pit28_przychod_12_wl_nazwisko", 400},
          {"PIT-28", "kom_pit28_skl_zdr", 3000}},
         {{"PIT-28", "kom_pit28_odl_przy_85_poz86", 600},
          {"PIT-28", "kom_pit28_odl_przy_12_poz86", 400},
          {"PIT-28", "kom_pit28_kwota_przy_po_odliczeniach", 0}}},
        {"rental and 2% take none", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_najem", 50000},
          {"PIT-28", "kom_pit28_przychod_2_przetworzone", 10000},
          {"PIT-28", "kom_pit28_przychod_2_razem_art17", 10000},
          {"PIT-28", "kom_pit28_skl_zdr", 3000}},
         {{"PIT-28", "kom_pit28_odl_przy_organ_poz86", 0},
          {"PIT-28", "kom_pit28_przy_po_odl_85_najem", 50000},
          {"PIT-28", "kom_pit28_przy_po_odl_organ", 10000},
          {"PIT-28", "kom_pit28_kwota_przy_po_odliczeniach", 70000}}},
    });
}

// --- Guided wizard --------------------------------------------------------

TEST_F(Pit28Test, guided_wizard_reads_its_auxiliary_cells)
{
    // Receivables of 12,500.50 against 10,000 of revenue are capped at 10,000, and the negative
    // liabilities of −10,100 turn them to 0. In the guided method the totals read the _POMOC
    // cells, so the plain 5,000 in the 17% column adds nothing to them, and 3% of 10,000 gives a
    // lump sum of 300 with no health deduction. In the active forms the _POMOC cells are ignored,
    // and the base is 10,000 − 1,000 = 9,000.
    runCases(*this, {
        {"receivables capped by Y", "--form PIT-28", kmKreator,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko_POMOC", 10000},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC", 12500.50}},
         {{"PIT-28", "kom_pit28_kwota_przy_po_odliczeniach", 10000},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 10000}}},
        {"Y below 0 gives no receivables", "--form PIT-28", kmKreator,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko_POMOC", 10000},
          {"PIT-28", "kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2_POMOC", -10100},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC", 12500.50}},
         {{"PIT-28", "kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2", -10100},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 0}}},
        // The totals take the auxiliary cells, the own shares (and with them
        // the health contributions) the plain ones.
        {"totals from auxiliary cells", "--form PIT-28", kmKreator,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko_POMOC", 10000},
          {"PIT-28", "kom_pit28_przychod_17_wl_nazwisko", 5000},
          {"PIT-28", "kom_pit28_skl_zdr", 1000}},
         {{"PIT-28", "kom_pit28_przychod_razem_wl_nazwisko", 10000},
          {"PIT-28", "kom_pit28_przychod_3_razem", 10000},
          {"PIT-28", "kom_pit28_przychod_17_razem", 0},
          {"PIT-28", "kom_pit28_odl_przy_3_poz86", 0},
          {"PIT-28", "kom_pit28_odl_przy_17_poz86", 0},
          {"PIT-28", "kom_pit28_ryczalt_3", 300}}},
        {"entries stand in the active forms", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 10000},
          {"PIT-28", "kom_pit28_przychod_3_wl_nazwisko_POMOC", 99999},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC", 5000},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 1000}},
         {{"PIT-28", "kom_pit28_przychod_3_razem", 10000},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 1000},
          {"PIT-28", "kom_pit28_podstawa_podatku_3", 9000}}},
    });
}

// --- Bases, lump sums, settlement ------------------------------------------

TEST_F(Pit28Test, tax_bases_are_whole_zloty_and_never_below_zero)
{
    // Bases round to whole złoty with halves away from zero: 1,234.50 becomes 1,235 and 1,234.49
    // becomes 1,234. Rental takes no bad-debt receivables, so the typed 5,000 shows 0 and
    // 20,000.50 gives a base of 20,001.
    runCases(*this, {
        {"1,234.50 up", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 1234.50}},
         {{"PIT-28", "kom_pit28_podstawa_podatku_3", 1235}}},
        {"1,234.49 down", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 1234.49}},
         {{"PIT-28", "kom_pit28_podstawa_podatku_3", 1234}}},
        // Receivables take the whole column; its share of the unsettled
        // receivables of 0.50 leaves -0.50, rounded to -1 and clamped.
        {"-0.50 to 0", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 100},
          {"PIT-28", "kom_pit28_przychod_3_razem_art17", 1000},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 1100},
          {"PIT-28", "kom_pit28_wierzytelnosci_nieodliczone_wartosc", 5.50}},
         {{"PIT-28", "kom_pit28_przychody_po_zwiekszeniach_zmniejszeniach_3", 0},
          {"PIT-28", "kom_pit28_wierzytelnosci_obliczenie_3", 0.50},
          {"PIT-28", "kom_pit28_podstawa_podatku_3", 0}}},
        {"rental without bad debts", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_najem", 20000.50},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 5000}},
         {{"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 0},
          {"PIT-28", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_85", 0},
          {"PIT-28", "kom_pit28_podstawa_podatku_85_najem", 20001}}},
    });
}

TEST_F(Pit28Test, lump_sum_of_each_column_at_its_rate)
{
    // Each column's lump sum is its revenue at its rate. 100,000 gives 8,500 at 8.5% and 12,500 at
    // 12.5%, 10,000 at 2% gives 200, and art. 17 revenue with a 100% own share gives 1,700 at 17%
    // and 1,400 at 14%. In the last row the 1,000 of foreign tax exceeds 300 + 50, so the lump sum
    // and the tax due are both 0.
    runCases(*this, {
        {"8.5%", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_wl_nazwisko", 100000}},
         {{"PIT-28", "kom_pit28_ryczalt_85", 8500}, {"PIT-28", "kom_pit28_ryczalt_od_przy_ewidenc", 8500}}},
        {"rental 12.5%", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_125_najem", 100000}},
         {{"PIT-28", "kom_pit28_ryczalt_125_najem", 12500}, {"PIT-28", "kom_pit28_ryczalt_od_przy_ewidenc", 12500}}},
        {"2% processed", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_2_przetworzone", 10000}},
         {{"PIT-28", "kom_pit28_ryczalt_2", 200}}},
        {"art. 17 at 17%", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_17_razem_art17", 10000}},
         {{"PIT-28", "kom_pit28_przychod_17_razem_art17_udzial", 100},
          {"PIT-28", "kom_pit28_ryczalt_organ", 1700},
          {"PIT-28", "kom_pit28_podstawa_podatku_art17", 10000}}},
        {"art. 17 at 14%", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_14_razem_art17", 10000}},
         {{"PIT-28", "kom_pit28_ryczalt_organ", 1400}}},
        // Foreign tax above the lump sum and additions: nothing is due.
        {"foreign tax", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 10000},
          {"PIT-28", "kom_pit28_doliczenie_do_ryczaltu", 50},
          {"PIT-28", "kom_pit28_podatek_za_granica", 1000}},
         {{"PIT-28", "kom_pit28_ryczalt_od_przy_ewidenc_1", 0}, {"PIT-28", "kom_pit28_podatek_nalezny", 0}}},
    });
}

TEST_F(Pit28Test, tax_due_whole_zloty_settlement_and_allocation)
{
    // A tax of 1,234.56 rounds to 1,235 due. With 1,500 due and 2,000 paid, the overpayment is
    // 500. An art. 21 amount of 700 turns that into 200 to pay and no overpayment.
    runCases(*this, {
        // 41,152 at 3% is 1,234.56.
        {"due 1,234.56", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 41152}},
         {{"PIT-28", "kom_pit28_rycz_po_odl", 1234.56}, {"PIT-28", "kom_pit28_podatek_nalezny", 1235}}},
        {"overpayment", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 50000},
          {"PIT-28", "kom_pit28_kwota_wplaconego_ryczaltu", 2000}},
         {{"PIT-28", "kom_pit28_podatek_nalezny", 1500}, {"PIT-28", "kom_pit28_kwota_nadplaty", 500},
          {"PIT-28", "kom_pit28_kwota_do_zaplaty", 0}}},
        {"art. 21 amount", "--form PIT-28", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 50000},
          {"PIT-28", "kom_pit28_kwota_wplaconego_ryczaltu", 2000},
          {"PIT-28", "kom_pit28_art21_kwota", 700}},
         {{"PIT-28", "kom_pit28_kwota_nadplaty", 0}, {"PIT-28", "kom_pit28_kwota_do_zaplaty", 200}}},
    });
    // With an organisation the 1.5% is taken of the whole-złoty tax due;
    // without one it is 0.
    for (const char* krs : {"0000012345", ""}) {
        build("--form PIT-28");
        put("PIT-28", "kom_pit28_przychod_3_wl_nazwisko", 41152);
        SetS(report("PIT-28"), QStringLiteral("kom_pit28_krs"), QLatin1String(krs));
        recalc();
        // 1.5% of the rounded 1,235 is 18.525, which is expected as 18.5. Without a KRS number the
        // amount is 0.
        EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_kwota_1procent"), *krs ? 18.5 : 0) << krs;
    }
}

TEST_F(Pit28Test, additions_part_shows_at_most_the_additions)
{
    build("--form PIT-28");
    put("PIT-28", "kom_pit28_doliczenie_do_ryczaltu", 300);
    // The additions are written directly, then this part is typed through Ustaw, which
    // recalculates: 500 is held, but only the 300 of additions shows.
    zestaw->Ustaw(QStringLiteral("PIT-28"), QStringLiteral("kom_pit28_doliczenie_do_ryczaltu_art27_ust8"),
                  QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(value("PIT-28", "kom_pit28_doliczenie_do_ryczaltu_art27_ust8"), 300);
    EXPECT_DOUBLE_EQ(real("PIT-28", "kom_pit28_doliczenie_do_ryczaltu_art27_ust8"), 500);
}

// --- PIT-28/B --------------------------------------------------------------

TEST_F(Pit28Test, partner_shares_split_rental_at_the_limit)
{
    // The rows fit a rental limit of 100,000 at 8.5%, shared by the own rental, both partnerships
    // and every copy. Own rental of 40,000 leaves room for 60,000 of a 150,000 share, and the
    // other 90,000 goes to 12.5%. Under PIT-28S no own rental counts, so 150,000 splits into
    // 100,000 and 50,000. With partnership 2, the own 40,000 plus 50,000 leaves 10,000 of its
    // 20,000 share. Copy 1's 30,000 follows copy 0's 80,000, so 20,000 fits and 10,000 exceeds the
    // limit.
    runCases(*this, {
        {"own rental 40,000", "--form PIT-28 --attach PIT-28B", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_wl_nazwisko", 40000},
          {"PIT-28B", "kom_pit28B_spolka_1_udzial", 50},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 300000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_85_sp1", 60000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_125_sp1", 90000},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod", 300000},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_podatnika", 150000},
          {"PIT-28", "kom_pit28_przychod_85_sp", 60000},
          {"PIT-28", "kom_pit28_przychod_125_sp", 90000}}},
        {"own rental above the limit", "--form PIT-28 --attach PIT-28B", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_wl_nazwisko", 120000},
          {"PIT-28B", "kom_pit28B_spolka_1_udzial", 50},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 300000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_85_sp1", 0},
          {"PIT-28B", "kom_pit28B_przychod_udzial_125_sp1", 150000}}},
        {"guided: other 8.5% revenue outside the limit", "--form PIT-28 --attach PIT-28B", kmKreator,
         {{"PIT-28B", "kom_pit28B_spolka_1_udzial", 40},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 260000},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85_POMOC", 10000},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85_najem_POMOC", 250000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_85_sp1", 104000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_125_sp1", 0}}},
        // The partnership's 12.5% column stays 0 while the share above the
        // limit is taxed at 12.5%; the exempt part of that share is capped
        // by the (empty) column.
        {"guided: whole share, exempt proportion 0.25", "--form PIT-28 --attach PIT-28B", kmKreator,
         {{"PIT-28", "kom_pit28_przychody_procent_zwolnione_POMOC", 0.25},
          {"PIT-28B", "kom_pit28B_spolka_1_udzial", 100},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 250000},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85_najem_POMOC", 250000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_85_sp1", 75000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_125_sp1", 112500},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_125", 0},
          {"PIT-28B", "kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC", 25000}}},
        {"under PIT-28S nothing is exempt and no own rental counts", "--form PIT-28S --attach PIT-28B", kmAktywna,
         {{"PIT-28B", "kom_pit28B_spolka_1_udzial", 100},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 150000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_85_sp1", 100000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_125_sp1", 50000},
          {"PIT-28S", "kom_pit28_przychod_85_sp", 100000},
          {"PIT-28S", "kom_pit28_przychod_125_sp", 50000}}},
        // Partnership 2's rental shares the one limit with the own rental
        // and partnership 1's rental share.
        {"partnership 2 under the same limit", "--form PIT-28 --attach PIT-28B", kmAktywna,
         {{"PIT-28", "kom_pit28_przychod_85_wl_nazwisko", 40000},
          {"PIT-28B", "kom_pit28B_spolka_1_udzial", 50},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 100000},
          {"PIT-28B", "kom_pit28B_spolka_2_udzial", 50},
          {"PIT-28B", "kom_pit28B_spolka_2_przychod_85", 40000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_85_sp1", 50000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_85_sp2", 10000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_125_sp2", 10000},
          {"PIT-28B", "kom_pit28B_przychod_razem_85", 60000},
          {"PIT-28B", "kom_pit28B_przychod_razem_125", 10000}}},
        // A later copy counts the rental shares of the person's earlier ones;
        // copy 0 totals them all and copy 1 writes no totals.
        {"later copy after earlier copies", "--form PIT-28 --attach PIT-28B --attach PIT-28B:P:1", kmAktywna,
         {{"PIT-28B", "kom_pit28B_spolka_1_udzial", 100},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_85", 80000},
          {"PIT-28B:1", "kom_pit28B_spolka_1_udzial", 100},
          {"PIT-28B:1", "kom_pit28B_spolka_1_przychod_85", 30000}},
         {{"PIT-28B:1", "kom_pit28B_przychod_udzial_85_sp1", 20000},
          {"PIT-28B:1", "kom_pit28B_przychod_udzial_125_sp1", 10000},
          {"PIT-28B:1", "kom_pit28B_przychod_razem_85", 0},
          {"PIT-28B", "kom_pit28B_przychod_razem_85", 100000},
          {"PIT-28B", "kom_pit28B_przychod_razem_125", 10000},
          {"PIT-28B", "kom_pit28B_liczba_zal", 2},
          {"PIT-28", "kom_pit28_zal_pit28B", 2}}},
    });
}

TEST_F(Pit28Test, partner_shares_lose_what_the_zero_rate_reliefs_exempt)
{
    // A relief of 25,000 against 100,000 of partnership revenue gives a proportion of 0.25. The 3%
    // share keeps 75,000 and 25,000 of it is exempt, while the art. 17 amount stays at 10,000.
    // When 50,000 of reliefs exceed the 10,000 + 1,000 of shares, both shares show 0 and
    // partnership 2's 10% of 10,000 is exempt in full.
    runCases(*this, {
        {"proportion 0.25", "--form PIT-28 --attach PIT-28B", kmAktywna,
         {{"PIT-28", "kom_pit28_ulga_powrot_przychod", 25000},
          {"PIT-28B", "kom_pit28B_spolka_1_udzial", 100},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_3", 100000},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_art17_3", 10000}},
         {{"PIT-28", "kom_pit28_przychody_procent_zwolnione_POMOC", 0.25},
          {"PIT-28B", "kom_pit28B_spolki_przychod_podatnik_bez_zwolnien_POMOC", 100000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_3_sp1", 75000},
          {"PIT-28B", "kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC", 25000},
          {"PIT-28B", "kom_pit28B_przychod_udzial_3_art17_sp1", 10000},
          {"PIT-28", "kom_pit28_przychod_3_sp", 75000}}},
        {"reliefs above the shares", "--form PIT-28 --attach PIT-28B", kmAktywna,
         {{"PIT-28", "kom_pit28_ulga_powrot_przychod", 50000},
          {"PIT-28B", "kom_pit28B_spolka_1_udzial", 100},
          {"PIT-28B", "kom_pit28B_spolka_1_przychod_3", 10000},
          {"PIT-28B", "kom_pit28B_spolka_2_udzial", 10},
          {"PIT-28B", "kom_pit28B_spolka_2_przychod_17", 10000}},
         {{"PIT-28B", "kom_pit28B_przychod_udzial_3_sp1", 0},
          {"PIT-28B", "kom_pit28B_przychod_udzial_17_sp2", 0},
          {"PIT-28B", "kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_2_POMOC", 1000}}},
        // With no partnership revenue the proportion is left as it was.
        {"no revenue", "--form PIT-28 --attach PIT-28B", kmAktywna,
         {{"PIT-28", "kom_pit28_przychody_procent_zwolnione_POMOC", 0.5},
          {"PIT-28", "kom_pit28_ulga_powrot_przychod", 25000}},
         {{"PIT-28", "kom_pit28_przychody_procent_zwolnione_POMOC", 0.5},
          {"PIT-28B", "kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC", 0}}},
    });
}

// --- PIT-28S -----------------------------------------------------------------

TEST_F(Pit28Test, estate_return_takes_art17_revenue_less_its_deductions)
{
    // The art. 17 base is its revenue less its deductions: 10,000 − 1,000.40 rounds to 9,000, and
    // the total after deductions is 14,000. Deductions of 12,000 leave a base of 0 and a total of
    // only the 5,000. In the third row, 12% of 10,000 is 1,200, and the typed 100 brings the lump
    // sum and the tax due to 1,300.
    runCases(*this, {
        {"art. 17 base", "--form PIT-28S", kmAktywna,
         {{"PIT-28S", "kom_pit28_przychod_3_wl_nazwisko", 5000},
          {"PIT-28S", "kom_pit28_przychod_3_razem_art17", 10000},
          {"PIT-28S", "kom_pit28_odl_przy_organ", 1000.40}},
         {{"PIT-28S", "kom_pit28_podstawa_opodatkowania_organ", 9000},
          {"PIT-28S", "kom_pit28_kwota_przy_po_odliczeniach", 14000}}},
        {"deductions above the art. 17 revenue", "--form PIT-28S", kmAktywna,
         {{"PIT-28S", "kom_pit28_przychod_3_wl_nazwisko", 5000},
          {"PIT-28S", "kom_pit28_przychod_3_razem_art17", 10000},
          {"PIT-28S", "kom_pit28_odl_przy_organ", 12000}},
         {{"PIT-28S", "kom_pit28_podstawa_opodatkowania_organ", 0},
          {"PIT-28S", "kom_pit28_kwota_przy_po_odliczeniach", 5000}}},
        // The typed art. 17 lump sum counts with the columns' lump sums.
        {"12% column and typed art. 17 lump sum", "--form PIT-28S", kmAktywna,
         {{"PIT-28S", "kom_pit28_przychod_12_wl_nazwisko", 10000},
          {"PIT-28S", "kom_pit28_ryczalt_organ", 100}},
         {{"PIT-28S", "kom_pit28_ryczalt_12", 1200},
          {"PIT-28S", "kom_pit28_ryczalt_od_przy_ewidenc", 1300},
          {"PIT-28S", "kom_pit28_podatek_nalezny", 1300}}},
        {"receivables above their allotment", "--form PIT-28S", kmAktywna,
         {{"PIT-28S", "kom_pit28_przychod_3_wl_nazwisko", 1000},
          {"PIT-28S", "kom_pit28_przychod_12_wl_nazwisko", 1000},
          {"PIT-28S", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", 3000},
          {"PIT-28S", "kom_pit28_strata_nieodliczona", 200}},
         {{"PIT-28S", "kom_pit28_odl_ogolem", 200},
          {"PIT-28S", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_laczna", 3000},
          {"PIT-28S", "kom_pit28_przychody_po_zwiekszeniach_zmniejszeniach_3", 0},
          {"PIT-28S", "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_kolejne_lata", 0}}},
    });
}

// Each row gets its own set, so no row sees values typed for another. SCOPED_TRACE names the row,
// and the message names the report and cell of any failed expectation.
void runCases(Pit28Test& t, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.build(c.command, c.metoda);
        for (const Entry& e : c.entries)
            t.put(e.report, e.cell, e.value);
        t.recalc();
        for (const Expected& x : c.expected)
            EXPECT_NEAR(t.value(x.report, x.cell), x.value, 1e-9) << x.report << " " << x.cell;
    }
}

// --- Loading and printing ------------------------------------------------------

TEST_F(Pit28Test, header_of_the_person_on_each_form)
{
    // The list is built by hand so both persons get forms. Add returns each report's index, and
    // the index is asserted so that GetReport below picks the intended report.
    SetUp();
    ZestawObliczeniowy z;
    TKreatorDaneNode& g = z.dane.Globalne();
    g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("85010112345"));
    g.SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral("1234567890"));
    g.SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("NOWAK"));
    g.SetWartoscAsString(QStringLiteral("mal_miejscowosc"), QStringLiteral("RADOM"));
    // The spouse's contact flag is 1 and the taxpayer's is 0, so only the spouse's forms copy the
    // email and phone.
    g.SetWartoscAsInteger(QStringLiteral("mal_czy_telefon_email"), 1);
    g.SetWartoscAsString(QStringLiteral("mal_email"), QStringLiteral("a@b.pl"));
    g.SetWartoscAsString(QStringLiteral("mal_telefon"), QStringLiteral("600"));
    g.SetWartoscAsInteger(QStringLiteral("pod_czy_telefon_email"), 0);
    g.SetWartoscAsString(QStringLiteral("pod_telefon"), QStringLiteral("700"));
    ASSERT_EQ(z.lista.Add(dPIT28, tpMalzonek, nullptr), 0);
    ASSERT_EQ(z.lista.Add(dPIT28S, tpMalzonek, nullptr), 1);
    ASSERT_EQ(z.lista.Add(dPIT28S, tpPodatnik, nullptr), 2);
    ASSERT_EQ(z.lista.Add(dPIT28, tpPodatnik, nullptr), 3);
    // Attaches a PIT-28/B to the taxpayer's PIT-28 at index 3; it is read back below as that
    // report's first annex.
    z.lista.AddAnnex(3, dPIT28B, tpPodatnik, nullptr, 0);
    z.WczytajListe();
    TVXTReport* pit28m = z.lista.GetReport(0);
    TVXTReport* pit28sm = z.lista.GetReport(1);
    TVXTReport* pit28s = z.lista.GetReport(2);
    TVXTReport* pit28 = z.lista.GetReport(3);
    TVXTReport* pit28b = pit28->AnnexList().Items(0);

    EXPECT_EQ(S(pit28m, QStringLiteral("kom_pit28_nazwisko_podatnik")), QStringLiteral("NOWAK"));
    EXPECT_EQ(S(pit28m, QStringLiteral("kom_pit28_miasto_podatnik")), QStringLiteral("RADOM"));
    EXPECT_EQ(S(pit28m, QStringLiteral("kom_pit28_mail")), QStringLiteral("a@b.pl"));
    EXPECT_EQ(S(pit28m, QStringLiteral("kom_pit28_telefon")), QStringLiteral("600"));
    // The spouse's 10-digit identifier is copied, and the caption keeps NIP while the PESEL label
    // sits inside the strike markup.
    EXPECT_EQ(S(pit28m, QStringLiteral("kom_pit28_NIP_PESEL_podatnik")), QStringLiteral("1234567890"));
    EXPECT_TRUE(pit28m->GetCell(QStringLiteral("kom_pit28_NIP_PESEL_podatnik"))
                    ->CellText.startsWith(QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s>")));
    // PIT-28S puts the email and the phone into one cell, separated by a space.
    EXPECT_EQ(S(pit28sm, QStringLiteral("kom_pit28_inne")), QStringLiteral("a@b.pl 600"));
    EXPECT_EQ(S(pit28sm, QStringLiteral("kom_pit28_NIP_PESEL_podatnik")), QStringLiteral("1234567890"));

    // A PESEL: the PIT-28 strikes "NIP", the estate's form leaves its tax
    // number alone, the PIT-28/B too.
    EXPECT_EQ(S(pit28, QStringLiteral("kom_pit28_NIP_PESEL_podatnik")), QStringLiteral("85010112345"));
    EXPECT_TRUE(pit28->GetCell(QStringLiteral("kom_pit28_NIP_PESEL_podatnik"))
                    ->CellText.startsWith(QStringLiteral("</sS>Identyfikator podatkowy NIP</s>")));
    EXPECT_EQ(S(pit28s, QStringLiteral("kom_pit28_NIP_PESEL_podatnik")), QString());
    EXPECT_EQ(S(pit28b, QStringLiteral("kom_pit28B_NIP_podatnik")), QString());
    EXPECT_EQ(pit28b->GetCell(QStringLiteral("kom_pit28B_rok"))->AsInteger(), RokPodatkowy);
    // With the taxpayer's flag at 0, the typed phone is not copied.
    EXPECT_EQ(S(pit28, QStringLiteral("kom_pit28_telefon")), QString());
    EXPECT_EQ(S(pit28s, QStringLiteral("kom_pit28_inne")), QString());

    // First time in the active forms: a return, the exempt-persons box and
    // the refund currency.
    EXPECT_TRUE(B(pit28, QStringLiteral("kom_pit28_cel_1")));
    EXPECT_TRUE(B(pit28, QStringLiteral("kom_pit28_zwolnieni_art21_ust613_3")));
    EXPECT_EQ(S(pit28, QStringLiteral("kom_pit28_bank_waluta")), QStringLiteral("PLN"));
    EXPECT_TRUE(B(pit28s, QStringLiteral("kom_pit28_cel_1")));
    EXPECT_EQ(pit28->GetCell(QStringLiteral("kom_pit28_rok"))->AsInteger(), RokPodatkowy);
}

TEST_F(Pit28Test, steering_box_of_the_rental_limit_only_in_the_active_forms)
{
    build("--form PIT-28");
    TVXTReport* r = report("PIT-28");
    const QString ster = QStringLiteral("ster_pit28_przychod_85_najem_limit");
    // The steering box shows in the active forms, is hidden when printing, and shows again after
    // LoadData.
    EXPECT_TRUE(r->GetCell(ster)->Visible());
    r->DoOnPrint();
    EXPECT_FALSE(r->GetCell(ster)->Visible());
    r->LoadData();
    EXPECT_TRUE(r->GetCell(ster)->Visible());

    build("--form PIT-28", kmKreator);
    EXPECT_FALSE(report("PIT-28")->GetCell(ster)->Visible());
    // No defaults in the guided wizard, but the report counts as set up.
    EXPECT_FALSE(B(report("PIT-28"), QStringLiteral("kom_pit28_cel_1")));
    // The report counts as set up even though no default was written.
    EXPECT_FALSE(TVXTCalcDataBaza::CzyPierwszyRaz(report("PIT-28")));
}

TEST_F(Pit28Test, printout_of_a_correction_on_the_spouses_copy_has_no_allocation)
{
    SetUp();
    // With the option on, printing shows the year after the declaration year, which is set to a
    // fixed value here.
    OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = true;
    ZestawObliczeniowy z;
    z.dane.Globalne().SetWartoscAsInteger(QStringLiteral("rok_deklaracyjny"), 2025);
    // The spouse's PIT-28 and the taxpayer's PIT-28S get the same treatment in the loop.
    ASSERT_EQ(z.lista.Add(dPIT28, tpMalzonek, nullptr), 0);
    ASSERT_EQ(z.lista.Add(dPIT28S, tpPodatnik, nullptr), 1);
    z.WczytajListe();
    for (int i = 0; i < 2; ++i) {
        TVXTReport* r = z.lista.GetReport(i);
        SCOPED_TRACE(r->ReportName.toStdString());
        // 3% of 50,000 is 1,500 of tax, and 1.5% of that is 22.5.
        SetF(r, QStringLiteral("kom_pit28_przychod_3_wl_nazwisko"), 50000);
        SetS(r, QStringLiteral("kom_pit28_krs"), QStringLiteral("0000012345"));
        SetS(r, QStringLiteral("kom_pit28_cel_szczegolowy"), QStringLiteral("cel"));
        SetB(r, QStringLiteral("kom_pit28_zgoda"), true);
        SetB(r, QStringLiteral("kom_pit28_cel_1"), false);
        // cel_2 marks a correction. When a correction is printed, the organisation, its purpose,
        // the consent and the 1.5% amount are cleared.
        SetB(r, QStringLiteral("kom_pit28_cel_2"), true);
        r->CalcData(nullptr);
        ASSERT_DOUBLE_EQ(F(r, QStringLiteral("kom_pit28_kwota_1procent")), 22.5);
        r->DoOnPrint();
        EXPECT_EQ(S(r, QStringLiteral("kom_pit28_krs")), QString());
        EXPECT_EQ(S(r, QStringLiteral("kom_pit28_cel_szczegolowy")), QString());
        EXPECT_FALSE(B(r, QStringLiteral("kom_pit28_zgoda")));
        EXPECT_EQ(F(r, QStringLiteral("kom_pit28_kwota_1procent")), 0);
        // Printed under the option, the year is the declaration year plus one.
        EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit28_rok"))->AsInteger(), 2026);
        // A return prints without correction kinds.
        SetB(r, QStringLiteral("kom_pit28_cel_2"), false);
        SetB(r, QStringLiteral("kom_pit28_cel_1"), true);
        SetB(r, QStringLiteral("kom_pit28_korekta_1"), true);
        r->DoOnPrint();
        // A return is printed with its correction-kind box cleared.
        EXPECT_FALSE(B(r, QStringLiteral("kom_pit28_korekta_1")));
    }
}

} // namespace
