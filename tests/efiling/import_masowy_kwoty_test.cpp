// The employee amounts of the bulk import: every PIT-11 position reaches its
// input of the relief-limit routine, the grouped positions by their
// switches, and the routine's results reach the person's cells of PIT-37
// and PIT-36; the foreign additions and the contributions cell.

#include "efiling/import_masowy_kwoty.h"

#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/efiling/import_masowy_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// The positions and their inputs, one to one.
const std::pair<const char*, int> Wejscia[] = {
    {"P_29", 1},   {"P_30", 2},   {"P_33", 3},   {"P_34", 4},   {"P_35", 5},   {"P_36", 6},   {"P_37", 7},
    {"P_40", 8},   {"P_41", 9},   {"P_42", 10},  {"P_43", 11},  {"P_44", 12},  {"P_47", 13},  {"P_48", 14},
    {"P_49", 15},  {"P_50", 16},  {"P_53", 17},  {"P_54", 18},  {"P_55", 19},  {"P_57", 20},  {"P_58", 21},
    {"P_59", 22},  {"P_61", 23},  {"P_62", 24},  {"P_63", 25},  {"P_65", 26},  {"P_66", 27},  {"P_67", 28},
    {"P_69", 29},  {"P_70", 30},  {"P_72", 31},  {"P_73", 32},  {"P_74", 33},  {"P_75", 34},  {"P_77", 35},
    {"P_78", 36},  {"P_80", 37},  {"P_81", 38},  {"P_83", 39},  {"P_84", 40},  {"P_86", 41},  {"P_87", 42},
    {"P_89", 43},  {"P_90", 44},  {"P_91", 45},  {"P_94", 46},  {"P_95", 47},  {"P_96", 48},  {"P_97", 49},
    {"P_105", 50}, {"P_110", 51}, {"P_111", 52}, {"P_112", 53}, {"P_113", 54},
};

// Wraps the positions in a details element in its own namespace and parses it.
xml::Document wpis(const std::map<QString, QString>& pozycje)
{
    QString x = QStringLiteral("<tns:PozycjeSzczegolowe xmlns:tns=\"urn:x\">");
    for (const auto& [p, v] : pozycje)
        x += QStringLiteral("<tns:%1>%2</tns:%1>").arg(p, v);
    return xml::Document::parse((x + QStringLiteral("</tns:PozycjeSzczegolowe>")).toUtf8());
}

TEST(ImportMasowyKwoty, each_position_reaches_its_input_of_the_limit_routine)
{
    // Each position gets 1000 + its input number + 0.25, so P_29 becomes 1001.25, and after two
    // summings input 1 holds 2002.5.
    std::map<QString, QString> pozycje;
    for (const auto& [p, n] : Wejscia)
        pozycje[QString::fromLatin1(p)] = QString::number(1000 + n) + QStringLiteral(".25");
    pozycje["P_122"] = "77.5";
    // With two summings, 1, 2 and 4 become 2, 4 and 8 in each group that is switched on.
    pozycje["P_115"] = "1";
    pozycje["P_116"] = "2";
    pozycje["P_117"] = "4";
    // Two switches on, one holding another number than 1.
    pozycje["P_118"] = "1";
    // The switch holding 2 counts as off, so the 4plus group stays at zero.
    pozycje["P_119"] = "2";
    pozycje["P_120"] = "1";
    SumyPIT11 s;
    const xml::Document d = wpis(pozycje);
    SumujPozycjePIT11(s, d.root());
    SumujPozycjePIT11(s, d.root()); // a second entry of the person adds up
    const KwotyLimituZwolnien k = KwotyZSum(s);
    for (const auto& [p, n] : Wejscia)
        EXPECT_DOUBLE_EQ(k.*PozycjeKwotLimitu[static_cast<size_t>(n - 1)], 2 * (1000.25 + n)) << p;
    EXPECT_DOUBLE_EQ(k.czG_powrot_praca, 2);
    EXPECT_DOUBLE_EQ(k.czG_powrot_umowy, 4);
    EXPECT_DOUBLE_EQ(k.czG_powrot_macierzynskie, 8);
    EXPECT_DOUBLE_EQ(k.czG_4plus_praca + k.czG_4plus_umowy + k.czG_4plus_macierzynskie, 0);
    EXPECT_DOUBLE_EQ(k.czG_senior_praca, 2);
    EXPECT_DOUBLE_EQ(k.czG_senior_umowy, 4);
    EXPECT_DOUBLE_EQ(k.czG_senior_macierzynskie, 8);
    // These inputs get nothing from the positions used here.
    for (int n = 64; n <= 82; ++n)
        EXPECT_DOUBLE_EQ(k.*PozycjeKwotLimitu[static_cast<size_t>(n - 1)], 0) << n;
    // 77.5 added twice.
    EXPECT_DOUBLE_EQ(s.P_122, 155);
    // The named inputs the positions stand for.
    EXPECT_DOUBLE_EQ(k.praca_przychod, 2 * 1001.25);
    // Input 47 (P_95), input 50 (P_105) and input 51 (P_110) under their names.
    EXPECT_DOUBLE_EQ(k.skl_spol, 2 * 1047.25);
    EXPECT_DOUBLE_EQ(k.czG_inne_przychod_razem, 2 * 1050.25);
    EXPECT_DOUBLE_EQ(k.czG_mlodzi_praca, 2 * 1051.25);

    // "300,5" is read with a decimal comma. The third value feeds przychod_dodatkowy and the fifth
    // feeds zwolnione_dodatkowe.
    UstawKwotyZagraniczne(s, {"DE", "1", "300,5", "10", "40", "0", "0"});
    EXPECT_DOUBLE_EQ(KwotyZSum(s).przychod_dodatkowy, 300.5);
    EXPECT_DOUBLE_EQ(KwotyZSum(s).zwolnione_dodatkowe, 40);
}

class KomorkiWynikow : public ImportFixture {};

TEST_F(KomorkiWynikow, results_are_written_to_the_persons_cells_of_both_returns)
{
    // The result cells by the routine's numbering (14, 15, 22 and 32.. are not written).
    const std::pair<int, const char*> wyniki[] = {
        {1, "_ulga_mlodzi"}, {2, "_ulga_powrot"}, {3, "_ulga_4plus"}, {4, "_ulga_senior"},
        {5, "_zwolnione_praca"}, {6, "_zwolnione_zlecenie"}, {7, "_zwolnione_praktyki"}, {8, "_zwolnione_macierzynski"},
        {9, "_doch_przych_praca"}, {10, "_doch_koszt_praca"}, {11, "_doch_zaliczka_praca"},
        {12, "_doch_przych_praca_art22_ust9"}, {13, "_doch_koszt_praca_art22_ust9"}, {16, "_doch_przych_dzielo"},
        {17, "_doch_koszt_dzielo"}, {18, "_doch_zaliczka_dzielo"}, {19, "_doch_przych_dzielo2"},
        {20, "_doch_koszt_dzielo2"}, {21, "_doch_przych_prawa"}, {23, "_doch_zaliczka_prawa"},
        {24, "_doch_przych_prawa_art22_ust9"}, {25, "_doch_koszt_prawa_art22_ust9"}, {26, "_doch_przych_inne"},
        {27, "_doch_koszt_inne"}, {28, "_doch_zaliczka_inne"}, {29, "_doch_przych_inne_praktyki"},
        {30, "_doch_przych_inne_zasilki_maciez"}, {31, "_ub_spol"},
    };
    // The relief cells plus the amount cells plus _ub_spol make up the 28 rows. The first four
    // rows are relief cells and the rest follow in order.
    ASSERT_EQ(KomorkiUlgLimitu.size() + KomorkiKwotLimitu.size() + 1, std::size(wyniki));
    for (size_t i = 0; i < KomorkiUlgLimitu.size(); ++i)
        EXPECT_EQ(KomorkiUlgLimitu[i].sufiks, QLatin1String(wyniki[i].second)) << wyniki[i].first;
    for (size_t i = 0; i < KomorkiKwotLimitu.size(); ++i)
        EXPECT_EQ(KomorkiKwotLimitu[i].sufiks, QLatin1String(wyniki[i + 4].second)) << wyniki[i + 4].first;

    // Employment revenue, its costs and advance, the young's exempt part,
    // contributions: through the routine into the cells, both persons.
    SumyPIT11 s;
    // Inputs 1, 2 and 3 are revenue, costs and advance. Input 47 is the contributions and input 51
    // is the young's exempt part.
    s.wejscie(1) = 90000;
    s.wejscie(2) = 3000;
    s.wejscie(3) = 8000;
    s.wejscie(47) = 5000;
    s.wejscie(51) = 20000;
    s.P_122 = 100;
    // Turns the spouse on, so the spouse's cells are filled too.
    kreator.dane.Globalne().SetWartoscAsBoolean("malzonek_wybr", true);
    for (TDeklaracja forma : {dPIT37, dPIT36}) {
        TVXTReport* r = kreator.DodajIPokaz(forma);
        ASSERT_NE(r, nullptr);
        r->GetCell(PrefiksFormy(forma) + "_sposob_2")->SetAsBoolean(true);
        for (bool malzonek : {false, true}) {
            const QString p = PrefiksFormy(forma), m = SufiksOsoby(malzonek);
            for (const auto& [n, sufiks] : wyniki)
                ASSERT_NE(r->GetCell(p + QLatin1String(sufiks) + m), nullptr) << n << " " << (p + m).toStdString();
            WpiszPrzychodyIUlgi(*r, forma, malzonek, s);
            EXPECT_TRUE(r->GetCell(p + "_ulga_mlodzi" + m)->AsBoolean()) << (p + m).toStdString();
            EXPECT_FALSE(r->GetCell(p + "_ulga_powrot" + m)->AsBoolean());
            EXPECT_DOUBLE_EQ(r->GetCell(p + "_zwolnione_praca" + m)->AsFloat(), 20000);
            EXPECT_DOUBLE_EQ(r->GetCell(p + "_doch_przych_praca" + m)->AsFloat(), 90000);
            EXPECT_DOUBLE_EQ(r->GetCell(p + "_doch_koszt_praca" + m)->AsFloat(), 3000);
            EXPECT_DOUBLE_EQ(r->GetCell(p + "_doch_zaliczka_praca" + m)->AsFloat(), 8000);
            EXPECT_GT(r->GetCell(p + "_ub_spol" + m)->AsFloat(), 0);
            UstawSkladki(*r, forma, malzonek, s);
            // The contributions cell is 5000 from input 47 plus 100 from P_122.
            EXPECT_DOUBLE_EQ(r->GetCell(p + "_skladki_na_ub_sp_i_zdr" + m)->AsFloat(), 5100);
            ZerujSkladki(*r, forma, malzonek);
            EXPECT_DOUBLE_EQ(r->GetCell(p + "_skladki_na_ub_sp_i_zdr" + m)->AsFloat(), 0);
        }
        if (forma == dPIT36) {
            // The foreign mandate income adds to the routine's result and marks the young's relief.
            const QStringList wartosci = {"DE", "1", "0", "0", "1500", "700", "100"};
            const double zlecenie = r->GetCell("kom_pit36_zwolnione_zlecenie_malz")->AsFloat();
            const double dzielo = r->GetCell("kom_pit36_doch_przych_dzielo_malz")->AsFloat();
            // The flag picks the spouse's cells. The fifth value adds to the exempt mandate income
            // and the sixth to the contract-work revenue.
            DodajPrzychodyPIT36(*r, wartosci, true);
            EXPECT_DOUBLE_EQ(r->GetCell("kom_pit36_zwolnione_zlecenie_malz")->AsFloat(), zlecenie + 1500);
            EXPECT_DOUBLE_EQ(r->GetCell("kom_pit36_doch_przych_dzielo_malz")->AsFloat(), dzielo + 700);
            // A value that is not a number throws BladDanychImportu.
            EXPECT_THROW(DodajPrzychodyPIT36(*r, {"DE", "1", "0", "0", "x", "0", "0"}, false), BladDanychImportu);
        }
    }
}

} // namespace
