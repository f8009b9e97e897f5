/*
 * Tests RozdzielLimit, which spreads a limit over a group of cells, by typing amounts into a bare
 * report, calling it for a chosen current cell and comparing what each cell shows (AsFloat) with
 * what was typed (RealAsFloat). The helpers cover the three steps. typeIn sets the amounts in the
 * group's order, distribute passes the current cell with its typed amount, the limit, the group
 * and the optional own cap and flag, and shownValues reads the result back in the same order. Each
 * case builds its own report, so no allocation carries over into the next case; only the goal test
 * touches shared state, the default options.
 */
#include "calc/rozdziel_limit.h"

#include "tests/calc/calc_fixture.h"

#include <vector>

using namespace davevo;
using namespace davevo::test;

namespace {

// The order of these names is what the tests' indexes, the typed vectors and the expected vectors
// refer to, so reordering them breaks every case that uses the group.
const QStringList Zwolnione = {QStringLiteral("kom_pit37_zwolnione_praca"), QStringLiteral("kom_pit37_zwolnione_zlecenie"),
                               QStringLiteral("kom_pit37_zwolnione_praktyki"),
                               QStringLiteral("kom_pit37_zwolnione_macierzynski")};

// Reads the amount each cell shows after the allocation, in the group's order, so the result
// compares directly with a vector literal.
std::vector<double> shownValues(const TVXTReport* r, const QStringList& group)
{
    std::vector<double> v;
    for (const QString& c : group)
        v.push_back(r->GetCell(c)->AsFloat());
    return v;
}

// values must have at least as many entries as group; each index i writes values[i] into the cell
// named group[i].
void typeIn(TVXTReport* r, const QStringList& group, const std::vector<double>& values)
{
    for (int i = 0; i < group.size(); ++i)
        r->GetCell(group[i])->SetAsFloat(values[i]);
}

// The amount handed to RozdzielLimit is the current cell's RealAsFloat, the typed amount, not its
// shown one. That is why a repeated call starts from what was typed.
void distribute(TVXTReport* r, int current, double limit, const QStringList& group, double ownCap = 0, bool flag = false)
{
    TVXTCustomCell* c = r->GetCell(group[current]);
    RozdzielLimit(r, c, c->RealAsFloat(), limit, group, ownCap, flag);
}

class RozdzielLimitTest : public CalcTest {};

TEST_F(RozdzielLimitTest, exempt_revenue_cases_follow_the_current_member)
{
    struct Case {
        const char* name;
        std::vector<double> typed;
        std::vector<int> currents; // calls in order
        std::vector<double> shown;
    };
    // In every case the shown values add up to the limit, and the current member keeps its typed
    // amount. For current 0: 85528 − 50000 − 10000 − 5000 = 20528 is left for the second member.
    const std::vector<Case> cases = {
        {"first current takes from the second", {50000, 30000, 10000, 5000}, {0}, {50000, 20528, 10000, 5000}},
        {"a second call changes nothing", {50000, 30000, 10000, 5000}, {0, 0}, {50000, 20528, 10000, 5000}},
        {"second current takes from the first", {50000, 30000, 10000, 5000}, {1}, {40528, 30000, 10000, 5000}},
        {"back to the first current", {50000, 30000, 10000, 5000}, {1, 0}, {50000, 20528, 10000, 5000}},
        {"empty first member", {0, 90000, 10000, 5000}, {0}, {0, 70528, 10000, 5000}},
    };
    for (const Case& c : cases) {
        // A fresh report per case, so a restriction left by one case cannot change the next.
        auto r = bareReport(dPIT37);
        typeIn(r.get(), Zwolnione, c.typed);
        for (int current : c.currents)
            distribute(r.get(), current, 85528, Zwolnione);
        EXPECT_EQ(shownValues(r.get(), Zwolnione), c.shown) << c.name;
        // The allocation may change only what a cell shows; the typed amounts must stay as they
        // were entered.
        for (int i = 0; i < Zwolnione.size(); ++i)
            EXPECT_EQ(r->GetCell(Zwolnione[i])->RealAsFloat(), c.typed[i]) << c.name << " keeps what was typed";
    }
}

TEST_F(RozdzielLimitTest, all_zero_group_keeps_old_restrictions)
{
    auto r = bareReport(dPIT37);
    TVXTCustomCell* c = r->GetCell(Zwolnione[0]);
    // With every member at zero there is nothing to spread, and the test expects the earlier
    // restricted value, 123, to survive the call.
    c->SetAsFloat(0);
    c->SetRestrictedAsFloat(123);
    distribute(r.get(), 0, 85528, Zwolnione);
    EXPECT_EQ(c->RestrictedAsFloat(), 123);
}

TEST_F(RozdzielLimitTest, single_cell_groups)
{
    struct Case {
        const char* cell;
        double typed;
        double limit;
        double shown;
    };
    // For one cell the expectations fit min(typed, limit) with a floor of zero: 5000 against 3000
    // shows 3000, 2000 against 3000 shows 2000, and a limit of −50 shows 0.
    const std::vector<Case> cases = {
        {"kom_pit37_ub_spol", 5000, 3000, 3000},
        {"kom_pit37_ub_spol", 2000, 3000, 2000},
        {"kom_pit37_ub_spol", 2000, -50, 0},
        {"kom_pit37_zwolnione_praca", 100000, 85528, 85528},
    };
    for (const Case& c : cases) {
        auto r = bareReport(dPIT37);
        const QStringList group{QLatin1String(c.cell)};
        r->GetCell(group[0])->SetAsFloat(c.typed);
        distribute(r.get(), 0, c.limit, group);
        EXPECT_EQ(r->GetCell(group[0])->AsFloat(), c.shown) << c.cell << " " << c.typed << " / " << c.limit;
    }
}

TEST_F(RozdzielLimitTest, negative_limit_shows_zero_in_every_member)
{
    auto r = bareReport(dPIT37);
    // A negative limit zeroes even the members that held 100, 200 and 300, not just the current
    // one.
    typeIn(r.get(), Zwolnione, {100, 200, 0, 300});
    distribute(r.get(), 0, -10, Zwolnione);
    EXPECT_EQ(shownValues(r.get(), Zwolnione), (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(RozdzielLimitTest, cells_carry_their_legal_caps)
{
    struct Case {
        const char* cell;
        double typed;
        bool art27Box;
        double shown;
    };
    // The limit of 1e9 is far above every typed amount, so any drop in the shown value comes from
    // a cap tied to the cell itself. The same art. 27 cell shows 1360 with the box cleared and the
    // full 2000 with it set.
    const std::vector<Case> cases = {
        {"kom_pitO_internet_podatnik", 1000, false, 760},
        {"kom_pitO_skl_czlonkowskie_malzonek", 900, false, 840},
        {"kom_pitO_nowe_technologie_podatnik", 60000, false, 53000},
        {"kom_pitO_udzialy_podatnik", 300000, false, 250000},
        {"kom_pitO_ulga_art27_podatnik", 2000, false, 1360},
        {"kom_pitO_ulga_art27_podatnik", 2000, true, 2000},
    };
    for (const Case& c : cases) {
        auto r = bareReport(dPITO);
        // The box is set before typing so the cap it controls is already in effect when the
        // allocation runs.
        r->GetCell(QStringLiteral("kom_pitO_ulga_art27_czy_limit_pomoc"))->SetAsBoolean(c.art27Box);
        const QStringList group{QLatin1String(c.cell)};
        r->GetCell(group[0])->SetAsFloat(c.typed);
        distribute(r.get(), 0, 1e9, group);
        EXPECT_EQ(r->GetCell(group[0])->AsFloat(), c.shown) << c.cell;
    }
}

TEST_F(RozdzielLimitTest, donation_rows_share_the_own_cap_in_call_order)
{
    const QStringList rows{QStringLiteral("kom_pitO_darowizny_art26_podatnik"),
                           QStringLiteral("kom_pitO_darowizny_kultu_podatnik")};
    {
        auto r = bareReport(dPITO);
        typeIn(r.get(), rows, {800, 500});
        // The expectations fit the current row showing at most the own cap minus what the other
        // row shows: 1000 − 500 = 500 here, and the second call keeps that split.
        distribute(r.get(), 0, 1e9, rows, 1000);
        EXPECT_EQ(shownValues(r.get(), rows), (std::vector<double>{500, 500}));
        distribute(r.get(), 0, 1e9, rows, 1000);
        EXPECT_EQ(shownValues(r.get(), rows), (std::vector<double>{500, 500}));
    }
    {
        auto r = bareReport(dPITO);
        typeIn(r.get(), rows, {800, 500});
        // Here the first row keeps 800 and the current second row gets 1000 − 800 = 200. The later
        // call for the first row then keeps 800, since the other row now shows 200.
        distribute(r.get(), 1, 1e9, rows, 1000);
        EXPECT_EQ(shownValues(r.get(), rows), (std::vector<double>{800, 200}));
        distribute(r.get(), 0, 1e9, rows, 1000);
        EXPECT_EQ(shownValues(r.get(), rows), (std::vector<double>{800, 200}));
    }
    {
        // The spouse's rows are capped against the spouse's rows only.
        auto r = bareReport(dPITO);
        const QStringList mixed{rows[0], QStringLiteral("kom_pitO_darowizny_art26_malzonek")};
        typeIn(r.get(), mixed, {800, 700});
        distribute(r.get(), 0, 1e9, mixed, 1000);
        // Together the two rows hold 1500, over the cap of 1000, yet neither is cut.
        EXPECT_EQ(shownValues(r.get(), mixed), (std::vector<double>{800, 700}));
    }
}

TEST_F(RozdzielLimitTest, own_cap_flag_caps_the_current_cell)
{
    auto r = bareReport(dPITD);
    const QStringList group{QStringLiteral("kom_pitD_oszczednosci_kwota")};
    r->GetCell(group[0])->SetAsFloat(15000);
    // With the flag set, the own cap of 11340 limits the current cell itself even though the group
    // limit is 1e9. The typed 15000 is kept underneath.
    distribute(r.get(), 0, 1e9, group, 11340, true);
    EXPECT_EQ(r->GetCell(group[0])->AsFloat(), 11340);
    EXPECT_EQ(r->GetCell(group[0])->RealAsFloat(), 15000);
}

TEST_F(RozdzielLimitTest, goal_of_the_allocation_from_the_options)
{
    struct Case {
        const char* name;
        bool list;
        bool flexible;
        const char* kinds;
        const char* phrase;
        const char* before;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"no list: untouched", false, false, "", "", "stary", "stary"},
        {"goal of the number", true, false, "", "", "stary", "na szkołę"},
        {"phrase before the goal", true, false, "", "Dla", "", "Dla na szkołę"},
        {"flexible, not a list", true, true, "0000012345#wolny", "", "stary", "na szkołę"},
        {"flexible list keeps a chosen goal", true, true, "0000012345#lista", "", "wybrany", "wybrany"},
        {"flexible list fills an empty goal", true, true, "0000012345#lista", "", "", "na szkołę"},
    };
    for (const Case& c : cases) {
        OpcjeOPP& o = OpcjeDomyslne().wartosci;
        // The options are a shared default object, so each case resets them first; otherwise a
        // flag set by one case would change the next.
        o = OpcjeOPP{};
        o.opcje_oppCzyListaKRS = c.list;
        o.opcje_oppListKRSCzyElastyczneCele = c.flexible;
        o.opcje_oppListKRSElastyczneCeleRodzaje = QString::fromUtf8(c.kinds);
        o.opcje_oppCelFraza = QString::fromUtf8(c.phrase);
        // Both cases below look up the second entry of this list, which pairs a number with its
        // goal after '#'.
        o.opcje_oppListKRSCele = QStringLiteral("0000099999#inny;0000012345#na szkołę");
        auto r = bareReport(dPIT37);
        TVXTCustomCell* goal = r->GetCell(QStringLiteral("kom_pit37_cel"));
        goal->SetAsString(QString::fromUtf8(c.before));
        // The number is passed padded with spaces; the expectations show it still matches the list
        // entry 0000012345.
        UstawCelOPP(goal, QStringLiteral(" 0000012345 "));
        // Both sides are upper-cased, so only the letters of the goal count, not their case.
        EXPECT_EQ(goal->AsString().toUpper(), QString::fromUtf8(c.after).toUpper()) << c.name;
    }
}

} // namespace
