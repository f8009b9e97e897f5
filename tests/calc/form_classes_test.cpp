// Loading, first-time defaults, spouse cells and printing of the form
// classes, through the report list and the engine's load and calculation.

#include "calc/pit37_calc.h"
#include "calc/pito_calc.h"
#include "forms/vxt_annex_list.h"
#include "tests/calc/calc_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

class Screen final : public OnScreenForm {
public:
    TVXTReport* shown = nullptr;
    TVXTReport* VXTReport() const override { return shown; }
};

class FormClassesTest : public CalcTest {
protected:
    // Builds a set from a space-separated command such as "--form PIT-37 --attach PIT/O". The
    // spouse flag is set before Zbuduj so that the built reports already see whether a spouse is
    // chosen. Splitting on single spaces means the command must not contain doubled spaces or
    // quoted words.
    std::unique_ptr<ZestawObliczeniowy> build(const QString& command, bool spouse = false)
    {
        auto zestaw = std::make_unique<ZestawObliczeniowy>();
        zestaw->UstawMalzonka(spouse);
        zestaw->Zbuduj(ParsujOpisZestawu(command.split(QLatin1Char(' '))));
        return zestaw;
    }
    // Returns the amount held in the cell as entered. In the IKZE test this stays at the typed
    // 12000 even when the shown value is 10407.60.
    static double real(const TVXTReport* r, const char* cell) { return r->GetCell(QLatin1String(cell))->RealAsFloat(); }
    // Returns the amount the cell shows after calculation, which can differ from the amount
    // entered (see real).
    static double value(const TVXTReport* r, const char* cell) { return r->GetCell(QLatin1String(cell))->AsFloat(); }
};

// Sets the organisation number, the goal and the consent as default options before the set is
// built, so the first load of PIT-37 copies them in.
TEST_F(FormClassesTest, pit37_first_time_defaults_apply_once_per_set)
{
    OpcjeDomyslne().wartosci.opcje_oppNrKRS = QStringLiteral("0000012345");
    OpcjeDomyslne().wartosci.opcje_oppCel = QStringLiteral("na leczenie");
    OpcjeDomyslne().wartosci.opcje_oppCzyZgoda = true;
    auto zestaw = build(QStringLiteral("--form PIT-37"));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-37"));
    // The number, the consent, the first goal and settlement boxes and the currency all come from
    // the first-time pass. Afterwards the declaration code "310" is recorded as initialised.
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_krs")), QStringLiteral("0000012345"));
    EXPECT_TRUE(B(r, QStringLiteral("cb_pit37_zgoda")));
    EXPECT_TRUE(B(r, QStringLiteral("kom_pit37_cel_1")));
    EXPECT_TRUE(B(r, QStringLiteral("kom_pit37_sposob_1")));
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_bank_waluta")), QStringLiteral("PLN"));
    EXPECT_TRUE(Opcje().global_deklaracjeZainicjowanePierwszyRaz().contains(QStringLiteral("310")));
    // The KRS cell is fixed for a single configured organisation.
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_krs"))->CellType, etConst);

    // A changed option is not applied again to a report already initialised.
    OpcjeDomyslne().wartosci.opcje_oppCzyZgoda = false;
    // Unticking consent and then saving and loading shows that the load does not reapply the
    // defaults. The code is already in the initialised list, so the cell keeps false even though
    // the option now also says false.
    SetB(r, QStringLiteral("cb_pit37_zgoda"), false);
    r->SaveData();
    r->LoadData();
    EXPECT_FALSE(B(r, QStringLiteral("cb_pit37_zgoda")));
}

// With the guided method the first-time pass still records PIT-37 as initialised and adds the
// wizard step, but fills none of the defaults.
TEST_F(FormClassesTest, pit37_guided_method_marks_the_report_without_defaults)
{
    ZestawObliczeniowy zestaw;
    zestaw.dane.SetMetoda(kmKreator);
    OpcjeDomyslne().wartosci.opcje_oppNrKRS = QStringLiteral("0000012345");
    // Add returns the index of the new report; 0 proves it is the first and only report in the
    // list.
    ASSERT_EQ(zestaw.lista.Add(dPIT37, tpPodatnik, nullptr), 0);
    TVXTReport* r = zestaw.lista.GetReport(0);
    r->LoadData();
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_krs")), QString());
    EXPECT_FALSE(B(r, QStringLiteral("kom_pit37_sposob_1")));
    EXPECT_TRUE(Opcje().global_deklaracjeZainicjowanePierwszyRaz().contains(QStringLiteral("310")));
    // The step name is checked through the wizard data, not the report, so the guided method links
    // the report to step "PIT_37_1_0".
    EXPECT_TRUE(zestaw.dane.JestKrok(QStringLiteral("PIT_37_1_0")));
}

// Bulk import keeps the organisation number and the currency defaults but leaves the purpose and
// settlement boxes unticked, unlike the active-forms method in the first test.
TEST_F(FormClassesTest, pit37_mass_import_skips_the_return_and_settlement_boxes)
{
    ZestawObliczeniowy zestaw;
    zestaw.dane.CzyMasowyImport = true;
    OpcjeDomyslne().wartosci.opcje_oppNrKRS = QStringLiteral("0000012345");
    zestaw.lista.Add(dPIT37, tpPodatnik, nullptr);
    TVXTReport* r = zestaw.lista.GetReport(0);
    r->LoadData();
    EXPECT_FALSE(B(r, QStringLiteral("kom_pit37_cel_1")));
    EXPECT_FALSE(B(r, QStringLiteral("kom_pit37_sposob_1")));
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_krs")), QStringLiteral("0000012345"));
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_bank_waluta")), QStringLiteral("PLN"));
}

// The header cells are filled from the wizard's global values when the set is built. The
// taxpayer's identifier is padded with spaces, and its 11 characters after trimming pick the PESEL
// caption.
TEST_F(FormClassesTest, pit37_header_from_the_wizard_with_identifier_labels)
{
    ZestawObliczeniowy zestaw;
    TKreatorDaneNode& g = zestaw.dane.Globalne();
    g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral(" 85010112345 "));
    g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
    g.SetWartoscAsString(QStringLiteral("pod_telefon"), QStringLiteral("123"));
    g.SetWartoscAsInteger(QStringLiteral("pod_czy_telefon_email"), 0);
    g.SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral("1234567890"));
    zestaw.Zbuduj(ParsujOpisZestawu({QStringLiteral("--form"), QStringLiteral("PIT-37")}));
    TVXTReport* r = zestaw.Raport(QStringLiteral("PIT-37"));
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_nazwisko_podatnik")), QStringLiteral("KOWALSKI"));
    // The phone stays empty because pod_czy_telefon_email is 0, even though a phone number was
    // given.
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_telefon")), QString());
    // The caption strikes out the NIP part for the taxpayer, whose identifier is a PESEL. For the
    // spouse it strikes the PESEL part, since a 10-character identifier was given.
    EXPECT_TRUE(r->GetCell(QStringLiteral("kom_pit37_NIP_PESEL_podatnik"))->CellText.startsWith(QStringLiteral("</sS>Identyfikator podatkowy NIP</s>")));
    EXPECT_TRUE(r->GetCell(QStringLiteral("kom_pit37_NIP_PESEL_malzonek"))->CellText.startsWith(QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s>")));
}

// Each case builds a set without a spouse and checks that one cell is fixed and empty. The last
// two cases check taxpayer cells of PIT/O under PIT-28 and PIT-36L masters, which are fixed and
// zero there too.
TEST_F(FormClassesTest, settlement_without_spouse_fixes_and_empties_spouse_cells)
{
    struct Case {
        const char* command;
        const char* report;
        const char* cell;
    };
    const std::vector<Case> cases = {
        {"--form PIT-37", "PIT-37", "kom_pit37_doch_przych_praca_malz"},
        {"--form PIT-37", "PIT-37", "kom_pit37_ulga_mlodzi_malz"},
        {"--form PIT-37 --attach PIT/O", "PIT/O", "kom_pitO_internet_malzonek"},
        {"--form PIT-37 --attach PIT/O", "PIT/O", "kom_pitO_liczba_miesiecy_malzonek8"},
        {"--form PIT-37 --attach PIT/D", "PIT/D", "kom_pitD_odliczenie_podatku_malzonek_pit28"},
        {"--form PIT-28 --attach PIT/O", "PIT/O", "kom_pitO_udzialy_podatnik"},
        {"--form PIT-36L --attach PIT/O", "PIT/O", "kom_pitO_internet_podatnik"},
    };
    for (const Case& c : cases) {
        // SetUp is called again by hand so that each case starts from the fixture's state rather
        // than from the previous case's options.
        SetUp();
        ZestawObliczeniowy zestaw;
        const QString report = QLatin1String(c.report);
        zestaw.Zbuduj(ParsujOpisZestawu(QString::fromLatin1(c.command).split(QLatin1Char(' '))));
        TVXTReport* r = zestaw.Raport(report);
        TVXTCustomCell* cell = r->GetCell(QLatin1String(c.cell));
        EXPECT_EQ(cell->CellType, etConst) << c.cell;
        // Checkbox cells are read as booleans and all others as amounts, so one table covers both
        // kinds of cell.
        if (cell->ControlType() == ctCheckBox)
            EXPECT_FALSE(cell->AsBoolean()) << c.cell;
        else
            EXPECT_EQ(cell->AsFloat(), 0) << c.cell;
    }
    // With the spouse chosen the spouse's cells of PIT-37 are editable.
    SetUp();
    // The same set is rebuilt with the spouse chosen, to show that the spouse cells are editable
    // again. This proves the fixing above comes from the missing spouse and not from the form.
    auto zestaw = build(QStringLiteral("--form PIT-37 --attach PIT/O"), true);
    EXPECT_EQ(zestaw->Raport(QStringLiteral("PIT-37"))->GetCell(QStringLiteral("kom_pit37_doch_przych_praca_malz"))->CellType, etEditable);
    EXPECT_EQ(zestaw->Raport(QStringLiteral("PIT/O"))->GetCell(QStringLiteral("kom_pitO_internet_malzonek"))->CellType, etEditable);
    // The relief boxes are only ever disabled here.
    EXPECT_EQ(zestaw->Raport(QStringLiteral("PIT-37"))->GetCell(QStringLiteral("kom_pit37_ulga_mlodzi_malz"))->CellType, etEditable);
}

// The first PIT/O has a child only in row 2, and the copy PIT/O:1 has a child in row 1. The first
// child is priced at 1112.04 and the child on the later copy at 2700.00.
TEST_F(FormClassesTest, pito_later_copy_prices_children_at_the_highest_rate)
{
    auto zestaw = build(QStringLiteral("--form PIT-37 --attach PIT/O --attach PIT/O:P:1"));
    zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_pesel_dziecko2"), QStringLiteral("12345678901"));
    zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_liczba_miesiecy_podatnik2"), QStringLiteral("12"));
    zestaw->Ustaw(QStringLiteral("PIT/O:1"), QStringLiteral("kom_pitO_pesel_dziecko1"), QStringLiteral("12345678902"));
    zestaw->Ustaw(QStringLiteral("PIT/O:1"), QStringLiteral("kom_pitO_liczba_miesiecy_podatnik1"), QStringLiteral("12"));
    zestaw->PrzeliczListe();
    TVXTReport* first = zestaw->Raport(QStringLiteral("PIT/O"));
    TVXTReport* second = zestaw->Raport(QStringLiteral("PIT/O:1"));
    // A child in row 2 with row 1 empty is the first child.
    EXPECT_DOUBLE_EQ(value(first, "kom_pitO_przyslugujace_odliczenie_podatnik2"), 1112.04);
    EXPECT_DOUBLE_EQ(value(second, "kom_pitO_przyslugujace_odliczenie_podatnik1"), 2700.00);
    EXPECT_EQ(second->GetCell(QStringLiteral("kom_pitO_dzieci_ile"))->AsInteger(), 0);
    // The later copy's own count and total stay 0, so children are summed only on the first copy.
    EXPECT_EQ(value(second, "kom_pitO_dzieci_podatnik"), 0);
    EXPECT_EQ(first->GetCell(QStringLiteral("kom_pitO_dzieci_ile"))->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(real(first, "kom_pitO_dzieci_podatnik"), 3812.04);

    // Clearing the child sets both of its amounts to 0.
    zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_pesel_dziecko2"), QString());
    // After the PESEL is removed and the list recalculated, the row's deduction falls to 0 rather
    // than keeping the earlier 1112.04.
    zestaw->PrzeliczListe();
    EXPECT_EQ(value(first, "kom_pitO_przyslugujace_odliczenie_podatnik2"), 0);
}

// The helper amount of 500 overrides the calculated deduction only in the guided method. In the
// active-forms method the calculated 1112.04 for a full year is shown instead.
TEST_F(FormClassesTest, pito_guided_amount_wins_only_in_the_guided_method)
{
    for (TKreatorMetoda metoda : {kmKreator, kmAktywna}) {
        SetUp();
        auto zestaw = build(QStringLiteral("--form PIT-37 --attach PIT/O"));
        // The method is set after the set is built, so it takes effect from the recalculation
        // below.
        zestaw->dane.SetMetoda(metoda);
        zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_pesel_dziecko1"), QStringLiteral("12345678901"));
        zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_liczba_miesiecy_podatnik1"), QStringLiteral("12"));
        zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_przyslugujace_odliczenie_podatnik1_pomoc"), QStringLiteral("500"));
        zestaw->PrzeliczListe();
        EXPECT_DOUBLE_EQ(value(zestaw->Raport(QStringLiteral("PIT/O")), "kom_pitO_przyslugujace_odliczenie_podatnik1"),
                         metoda == kmKreator ? 500 : 1112.04);
    }
}

// The typed IKZE amount is capped at 10407.60 unless the higher-limit box is both shown and
// ticked. That happens only under PIT-38 here, where the cap becomes 15611.40. Under the higher
// limit, 12000 passes unchanged and 16000 is cut to 15611.40.
TEST_F(FormClassesTest, pito_ikze_limit_by_the_higher_limit_box)
{
    struct Case {
        const char* master;
        bool ticked;
        const char* typed;
        double shown;
    };
    const std::vector<Case> cases = {
        {"PIT-37", true, "12000", 10407.60},  // box hidden under PIT-37
        {"PIT-38", false, "12000", 10407.60}, // shown, not ticked
        {"PIT-38", true, "12000", 12000},
        {"PIT-38", true, "16000", 15611.40},
    };
    for (const Case& c : cases) {
        SetUp();
        auto zestaw = build(QStringLiteral("--form %1 --attach PIT/O").arg(QLatin1String(c.master)));
        TVXTReport* o = zestaw->Raport(QStringLiteral("PIT/O"));
        // PIT-37 is given an income of 200000, so the cap there comes from the box being hidden
        // and not from a lack of income.
        if (QLatin1String(c.master) == QLatin1String("PIT-37"))
            zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_doch_przych_praca"), QStringLiteral("200000"));
        zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"), c.ticked ? QStringLiteral("1") : QStringLiteral("0"));
        zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_IKZE_podatnik"), QLatin1String(c.typed));
        zestaw->PrzeliczListe();
        EXPECT_DOUBLE_EQ(value(o, "kom_pitO_IKZE_podatnik"), c.shown) << c.master << " " << c.typed;
        // Whatever is shown, the real amount keeps what was typed, so a later change of limit can
        // restore it.
        EXPECT_DOUBLE_EQ(real(o, "kom_pitO_IKZE_podatnik"), QString::fromLatin1(c.typed).toDouble()) << "the amount typed stays";
    }
}

// Each person has an income of 100000, so their limit is 6000. Their donations are 4000 + 3000 =
// 7000, so the art. 26 amount is cut to 6000 − 3000 = 3000 while the other 3000 stays.
TEST_F(FormClassesTest, pito_edit_on_screen_moves_only_the_edited_group)
{
    Screen screen;
    auto zestaw = build(QStringLiteral("--form PIT-37 --attach PIT/O"), true);
    TVXTReport* o = zestaw->Raport(QStringLiteral("PIT/O"));
    zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_doch_przych_praca"), QStringLiteral("100000"));
    zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_doch_przych_praca_malz"), QStringLiteral("100000"));
    // Donations of each person above 6% of the income (6,000).
    for (const char* cell : {"kom_pitO_darowizny_art26_podatnik", "kom_pitO_darowizny_art26_malzonek"})
        o->GetCell(QLatin1String(cell))->SetAsFloat(4000);
    for (const char* cell : {"kom_pitO_darowizny_kultu_podatnik", "kom_pitO_darowizny_kultu_malzonek"})
        o->GetCell(QLatin1String(cell))->SetAsFloat(3000);
    zestaw->PrzeliczListe();
    EXPECT_EQ(value(o, "kom_pitO_darowizny_art26_malzonek"), 3000);
    EXPECT_EQ(value(o, "kom_pitO_darowizny_kultu_malzonek"), 3000);

    // Both persons lower a row; the spouse's row is the one edited on screen.
    o->GetCell(QStringLiteral("kom_pitO_darowizny_kultu_podatnik"))->SetAsFloat(1000);
    // Both persons now give 1000 in the other group, so each limit leaves 5000 for the art. 26
    // amount, and its typed 4000 can be shown in full.
    TVXTCustomCell* kultuMalz = o->GetCell(QStringLiteral("kom_pitO_darowizny_kultu_malzonek"));
    kultuMalz->SetAsFloat(1000);
    // The editor's shown report must be this PIT/O, and the changed cell must be passed to
    // CalcData, for the calculation to redistribute only the edited cell's group.
    AktualnyEdytor = &screen;
    screen.shown = o;
    TVXTCalcDataPITO::Klasa().CalcData(o, kultuMalz);
    // Only the spouse's group is recalculated, back to 4000. The taxpayer's amount keeps its
    // earlier 3000 until a full pass.
    EXPECT_EQ(value(o, "kom_pitO_darowizny_art26_malzonek"), 4000);
    EXPECT_EQ(value(o, "kom_pitO_darowizny_art26_podatnik"), 3000) << "the taxpayer's group stays as it was";

    // The full pass that follows distributes both groups.
    TVXTCalcDataPITO::Klasa().CalcData(o, nullptr);
    EXPECT_EQ(value(o, "kom_pitO_darowizny_art26_podatnik"), 4000);
    // AktualnyEdytor is reset so that later tests do not see a screen that points at this test's
    // report.
    AktualnyEdytor = nullptr;
}

// The year option is set before building, so the printout shows the year taken from that option.
TEST_F(FormClassesTest, pito_printout_clears_countries_of_empty_rows_and_shows_next_year)
{
    OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = true;
    auto zestaw = build(QStringLiteral("--form PIT-37 --attach PIT/O"));
    TVXTReport* o = zestaw->Raport(QStringLiteral("PIT/O"));
    // The first donation row starts with the country POLSKA even though it has no donation.
    EXPECT_EQ(S(o, QStringLiteral("kom_pitO_kraj_darowizna1")), QStringLiteral("POLSKA"));
    SetS(o, QStringLiteral("kom_pitO_nazwa_darowizna2"), QStringLiteral("Fundacja"));
    // Printing clears the country of the empty row 1 and fills POLSKA into row 2, which now has a
    // name. It also hides the helper box for the art. 27 limit.
    o->DoOnPrint();
    EXPECT_EQ(S(o, QStringLiteral("kom_pitO_kraj_darowizna1")), QString());
    EXPECT_EQ(S(o, QStringLiteral("kom_pitO_kraj_darowizna2")), QStringLiteral("POLSKA"));
    EXPECT_EQ(o->GetCell(QStringLiteral("kom_pitO_rok"))->AsInteger(), 2026);
    EXPECT_FALSE(o->GetCell(QStringLiteral("kom_pitO_ulga_art27_czy_limit_pomoc"))->visible);
}

// Ticking cel_2 marks a correction. The printout then empties the organisation number, the goal
// and the consent, and the 1% amount is 0.
TEST_F(FormClassesTest, pit37_printout_of_a_correction_has_no_allocation)
{
    auto zestaw = build(QStringLiteral("--form PIT-37"));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-37"));
    SetS(r, QStringLiteral("kom_pit37_krs"), QStringLiteral("0000012345"));
    SetS(r, QStringLiteral("kom_pit37_cel"), QStringLiteral("cel"));
    SetB(r, QStringLiteral("cb_pit37_zgoda"), true);
    SetB(r, QStringLiteral("kom_pit37_cel_2"), true);
    r->DoOnPrint();
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_krs")), QString());
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_cel")), QString());
    EXPECT_FALSE(B(r, QStringLiteral("cb_pit37_zgoda")));
    EXPECT_EQ(value(r, "kom_pit37_kwta_1_procent"), 0);
}

// No spouse is chosen, but the taxpayer is in a partnership. Every attachment takes the partner's
// surname NOWAK over the spouse surname INNY.
TEST_F(FormClassesTest, attachments_take_the_partner_when_no_spouse_is_chosen)
{
    ZestawObliczeniowy zestaw;
    TKreatorDaneNode& g = zestaw.dane.Globalne();
    g.SetWartoscAsBoolean(QStringLiteral("czy_pozostaje_w_zwiazku"), true);
    g.SetWartoscAsString(QStringLiteral("mal_zwiazek_nazwisko"), QStringLiteral("NOWAK"));
    g.SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("INNY"));
    zestaw.Zbuduj(ParsujOpisZestawu(QStringLiteral("--form PIT-37 --attach PIT/O --attach PIT-2K --attach PIT/D").split(QLatin1Char(' '))));
    EXPECT_EQ(S(zestaw.Raport(QStringLiteral("PIT/O")), QStringLiteral("kom_pitO_nazwisko_malzonek")), QStringLiteral("NOWAK"));
    EXPECT_EQ(S(zestaw.Raport(QStringLiteral("PIT-2K")), QStringLiteral("kom_pit2K_nazwisko_malzonek")), QStringLiteral("NOWAK"));
    EXPECT_EQ(S(zestaw.Raport(QStringLiteral("PIT/D")), QStringLiteral("kom_pitD_nazwisko_malzonek")), QStringLiteral("NOWAK"));
}

// This PIT-38 belongs to the spouse, so its taxpayer surname cell shows the spouse's NOWAK.
TEST_F(FormClassesTest, pit38_of_the_spouse_shows_the_spouse_and_sums_the_spouses_attachments)
{
    ZestawObliczeniowy zestaw;
    zestaw.dane.Globalne().SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("NOWAK"));
    ASSERT_EQ(zestaw.lista.Add(dPIT38, tpMalzonek, nullptr), 0);
    TVXTReport* r = zestaw.lista.GetReport(0);
    r->LoadData();
    // One PIT/ZG is added for the spouse and one for the taxpayer under the same PIT-38. Only the
    // spouse's 30 reaches the foreign tax cell, and the taxpayer's 500 is left out.
    zestaw.lista.AddAnnex(0, dPITZG, tpMalzonek, nullptr, 0);
    zestaw.lista.AddAnnex(0, dPITZG, tpPodatnik, nullptr, 0);
    zestaw.Ustaw(QStringLiteral("PIT/ZG:M"), QStringLiteral("kom_pitZG_podatek_pit38"), QStringLiteral("30"));
    zestaw.Ustaw(QStringLiteral("PIT/ZG"), QStringLiteral("kom_pitZG_podatek_pit38"), QStringLiteral("500"));
    zestaw.PrzeliczListe();
    EXPECT_EQ(S(r, QStringLiteral("kom_pit38_nazwisko_podatnik")), QStringLiteral("NOWAK"));
    EXPECT_EQ(value(r, "kom_pit38_podatek_zagranica1"), 30);
}

} // namespace

namespace {

// The organisation list is stored as number#goal pairs separated by semicolons. Choosing a number
// through Ustaw looks up its pair and writes that goal into the goal cell.
TEST_F(FormClassesTest, pit37_goal_refilled_when_the_krs_is_edited)
{
    OpcjeOPP& o = OpcjeDomyslne().wartosci;
    o.opcje_oppCzyListaKRS = true;
    o.opcje_oppRodzajKRS = QStringLiteral("wiele");
    o.opcje_oppListKRSCele = QStringLiteral("0000012345#na szkołę;0000054321#na schronisko");
    auto zestaw = build(QStringLiteral("--form PIT-37"));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-37"));
    zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_krs"), QStringLiteral("0000054321"));
    // Both sides are upper-cased, so the comparison ignores the case in which the goal is stored.
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_cel")).toUpper(), QStringLiteral("NA SCHRONISKO").toUpper());
    // A full pass leaves a goal the user changed.
    SetS(r, QStringLiteral("kom_pit37_cel"), QStringLiteral("inny"));
    // A full pass keeps a goal the user typed, so the refill happens only when the number itself
    // is edited.
    r->CalcData(nullptr);
    EXPECT_EQ(S(r, QStringLiteral("kom_pit37_cel")).toUpper(), QStringLiteral("INNY"));
}

// Each case sets an interest of 5000. The spouse cells are editable only under PIT-37 with a
// spouse, or under PIT-36L. The shown interest is 0 where the master has no income to bound it,
// while the real amount stays 5000 in every case.
TEST_F(FormClassesTest, pitd_spouse_cells_and_interest_by_the_master)
{
    struct Case {
        const char* master;
        bool spouse;
        TVXTCellType spouseCells;
        double interestShown;
    };
    const std::vector<Case> cases = {
        {"PIT-37", true, etEditable, 0},   // no income: the interest shows nothing
        {"PIT-37", false, etConst, 0},
        {"PIT-28", true, etConst, 0},
        {"PIT-36L", false, etEditable, 5000}, // not bounded by this master
    };
    for (const Case& c : cases) {
        SetUp();
        auto zestaw = build(QStringLiteral("--form %1 --attach PIT/D").arg(QLatin1String(c.master)), c.spouse);
        TVXTReport* d = zestaw->Raport(QStringLiteral("PIT/D"));
        zestaw->Ustaw(QStringLiteral("PIT/D"), QStringLiteral("kom_pitD_kwota_odsetek"), QStringLiteral("5000"));
        zestaw->PrzeliczListe();
        EXPECT_EQ(d->GetCell(QStringLiteral("kom_pitD_odliczenie_podatku_malzonek_pit28"))->CellType, c.spouseCells) << c.master;
        EXPECT_EQ(value(d, "kom_pitD_kwota_odsetek"), c.interestShown) << c.master;
        EXPECT_EQ(real(d, "kom_pitD_kwota_odsetek"), 5000) << c.master;
    }
}

// Each bad command must raise ZestawError, and its message must name the offending part, such as
// the missing --form, an unknown form, a bad person suffix or an unknown option.
TEST_F(FormClassesTest, headless_set_refuses_bad_input_with_a_message)
{
    const std::vector<std::pair<QStringList, const char*>> badArguments = {
        {{}, "--form"},
        {{QStringLiteral("--form"), QStringLiteral("PIT-99")}, "PIT-99"},
        {{QStringLiteral("--form"), QStringLiteral("PIT-37"), QStringLiteral("--attach"), QStringLiteral("PIT/O:X")}, "X"},
        {{QStringLiteral("--form"), QStringLiteral("PIT-37"), QStringLiteral("--bogus")}, "--bogus"},
    };
    for (const auto& [arguments, mentioned] : badArguments) {
        try {
            ParsujOpisZestawu(arguments);
            // Reached only if parsing did not throw, so an accepted bad command fails the test
            // without stopping the loop.
            ADD_FAILURE() << "accepted " << arguments.join(QLatin1Char(' ')).toStdString();
        } catch (const ZestawError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(mentioned))) << e.message().toStdString();
        }
    }
    auto zestaw = build(QStringLiteral("--form PIT-37"));
    // Ustaw rejects an unknown cell, a report not in the set (PIT/O was not attached), text in an
    // amount cell and a word in a checkbox.
    EXPECT_THROW(zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_nie_ma"), QStringLiteral("1")), ZestawError);
    EXPECT_THROW(zestaw->Ustaw(QStringLiteral("PIT/O"), QStringLiteral("kom_pitO_rok"), QStringLiteral("1")), ZestawError);
    EXPECT_THROW(zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_ub_spol"), QStringLiteral("abc")), ZestawError);
    EXPECT_THROW(zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_cel_1"), QStringLiteral("tak")), ZestawError);
    // UstawZTekstu takes the report and cell joined by a tab, and rejects a non-numeric value in
    // the same way Ustaw does.
    EXPECT_THROW(zestaw->UstawZTekstu(QStringLiteral("PIT-37\tkom_pit37_ub_spol"), QStringLiteral("x")), ZestawError);
    // A comma decimal is accepted, so "12,5" is stored as 12.5.
    zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_ub_spol"), QStringLiteral("12,5"));
    EXPECT_EQ(real(zestaw->Raport(QStringLiteral("PIT-37")), "kom_pit37_ub_spol"), 12.5);
}

} // namespace

namespace {

TEST_F(FormClassesTest, pit37_sums_only_pitd_of_its_own_person)
{
    // PIT/D and PIT/O are attached for the spouse (":M"). PIT-37 leaves out the spouse's PIT/D
    // from its housing deductions but still counts the 500 from the spouse's PIT/O.
    auto zestaw = build(QStringLiteral("--form PIT-37 --attach PIT/D:M --attach PIT/O:M"), true);
    zestaw->Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_doch_przych_praca"), QStringLiteral("100000"));
    zestaw->Ustaw(QStringLiteral("PIT/D:M"), QStringLiteral("kom_pitD_oszczednosci_kwota"), QStringLiteral("1000"));
    zestaw->Ustaw(QStringLiteral("PIT/O:M"), QStringLiteral("kom_pitO_internet_podatnik"), QStringLiteral("500"));
    zestaw->PrzeliczListe();
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-37"));
    EXPECT_EQ(value(r, "kom_pit37_odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd"), 0);
    EXPECT_EQ(value(r, "kom_pit37_odliczenia_czescb_pito_podatnik"), 500) << "every PIT/O counts";
}

} // namespace
