/*
 * Tests TVXTCalcDataBaza on sets built from an OpisZestawu holding a form and its attachments.
 * They check how report keys are formed, how a report's entries are stored in the set's data under
 * those keys and read back, and how disabling and enabling a cell changes its value, type and
 * colour. Each test finds its reports by name through Raport, or builds a bare report straight
 * from a layout, and then inspects keys, stored values or cell state.
 */
#include "calc/calc_baza.h"

#include "calc/rejestr_klas.h"
#include "forms/vxt_annex_list.h"
#include "tests/calc/calc_fixture.h"

#include <QTemporaryDir>

using namespace davevo;
using namespace davevo::test;

namespace {

class CalcBazaTest : public CalcTest {
protected:
    void SetUp() override
    {
        // The base reset of options runs first, so ZarejestrujKlasyObliczen always runs on default
        // options.
        CalcTest::SetUp();
        ZarejestrujKlasyObliczen();
    }
};

TEST_F(CalcBazaTest, report_keys_replace_every_non_alphanumeric_character)
{
    ZestawObliczeniowy zestaw;
    OpisZestawu opis;
    opis.form = dPIT37;
    opis.attachments = {{dPITO, tpPodatnik, 1}, {dPIT2K, tpMalzonek, 0}};
    zestaw.Zbuduj(opis);
    TVXTReport* pit37 = zestaw.Raport(QStringLiteral("PIT-37"));
    TVXTReport* pitO = zestaw.Raport(QStringLiteral("PIT/O:1"));
    // In the report name "PIT-37" the '-' becomes '_' in the key.
    EXPECT_EQ(TVXTCalcDataBaza::KluczRaportu(pit37, false), QStringLiteral("PIT_37_1_0"));
    // An attachment's full key is the master's key, then "_zal_", then its own key; both '/' and
    // ':' in "PIT/O:1" become '_'.
    EXPECT_EQ(TVXTCalcDataBaza::KluczRaportu(pitO, false), QStringLiteral("PIT_37_1_0_zal_PIT_O_1_1"));
    // Passing true drops the master part and leaves only the attachment's own key.
    EXPECT_EQ(TVXTCalcDataBaza::KluczRaportu(pitO, true), QStringLiteral("PIT_O_1_1"));
    // The first-time key is a separate, digits-only key.
    EXPECT_EQ(TVXTCalcDataBaza::KluczPierwszegoRazu(pit37), QStringLiteral("310"));
    EXPECT_EQ(TVXTCalcDataBaza::KluczPierwszegoRazu(pitO), QStringLiteral("1411"));
}

TEST_F(CalcBazaTest, base_keeps_entries_under_the_key_and_restores_real_values)
{
    // PIT/M keeps and restores its entries through the base.
    ZestawObliczeniowy zestaw;
    OpisZestawu opis;
    opis.form = dPIT37;
    opis.attachments = {{dPITM, tpPodatnik, 0}};
    zestaw.Zbuduj(opis);
    TVXTReport* pitM = zestaw.Raport(QStringLiteral("PIT/M"));
    ASSERT_NE(dynamic_cast<const TVXTCalcDataBaza*>(KlasaObliczen(dPITM)), nullptr);

    // A new report loads zeroed entries and leaves empty values behind.
    // With no node of the full key, the first load reads (and creates) the
    // node of the key without the master part.
    const QString key = TVXTCalcDataBaza::KluczRaportu(pitM, false);
    const QString shortKey = TVXTCalcDataBaza::KluczRaportu(pitM, true);
    ASSERT_FALSE(zestaw.dane.JestKrok(key));
    ASSERT_TRUE(zestaw.dane.JestKrok(shortKey));
    // Takes the first editable money cell in PIT/M, so the checks below touch only one entry.
    TVXTCustomCell* money = nullptr;
    for (TVXTCustomCell* c : pitM->AllCells())
        if (c->CellType == etEditable && c->ControlType() == ctMoney && !money)
            money = c;
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(zestaw.dane.GetKrok(shortKey).GetWartoscAsString(money->name()), QString());

    // A capped amount is stored with what was typed and comes back so.
    money->SetAsFloat(1234.5);
    money->SetRestrictedAsFloat(100);
    money->CellValueExt = QStringList{QStringLiteral("a 1000"), QStringLiteral("b 234,50")};
    pitM->SaveData();
    // The key holds the typed 1234.5, not the capped 100.
    EXPECT_EQ(zestaw.dane.GetKrok(key).GetWartoscAsFloat(money->name()), 1234.5);
    // Clearing both the value and CellValueExt means LoadData alone must bring them back.
    money->SetAsFloat(0);
    money->CellValueExt.clear();
    pitM->LoadData();
    EXPECT_EQ(money->RealAsFloat(), 1234.5);
    EXPECT_EQ(money->CellValueExt, (QStringList{QStringLiteral("a 1000"), QStringLiteral("b 234,50")}));

    // A fixed or calculated cell is neither stored nor loaded.
    money->SetCellType(etCalculated);
    money->SetAsFloat(7);
    pitM->SaveData();
    // Saving skips the calculated cell, so the key still holds 1234.5 rather than 7.
    EXPECT_EQ(zestaw.dane.GetKrok(key).GetWartoscAsFloat(money->name()), 1234.5);
    pitM->LoadData();
    // Loading skips it too, so the 7 set by hand stays.
    EXPECT_EQ(money->RealAsFloat(), 7);
}

TEST_F(CalcBazaTest, attachment_without_master_part_loads_from_its_own_key)
{
    ZestawObliczeniowy zestaw;
    // The value is stored under "PIT_D_1_0", the key with no master part, before the set is built;
    // building the set must then read it from there.
    zestaw.dane.GetKrok(QStringLiteral("PIT_D_1_0")).SetWartoscAsFloat(QStringLiteral("kom_pitD_oszczednosci_kwota"), 500);
    OpisZestawu opis;
    opis.form = dPIT37;
    opis.attachments = {{dPITD, tpPodatnik, 0}};
    zestaw.Zbuduj(opis);
    EXPECT_EQ(zestaw.Raport(QStringLiteral("PIT/D"))->GetCell(QStringLiteral("kom_pitD_oszczednosci_kwota"))->RealAsFloat(), 500);
}

TEST_F(CalcBazaTest, disabling_a_cell_empties_it_by_its_class)
{
    auto r = bareReport(dPIT37);
    AktualneDaneKreatora = nullptr;
    struct Case {
        const char* cell;
        bool emptied;
    };
    r->GetCell(QStringLiteral("kom_pit37_ub_spol"))->SetAsFloat(10);
    r->GetCell(QStringLiteral("kom_pit37_cel_1"))->SetAsBoolean(true);
    r->GetCell(QStringLiteral("kom_pit37_urzad"))->SetAsString(QStringLiteral("US"));
    // Each cell is emptied by its own class: the money cell to 0, the boolean to false and the
    // text to an empty string.
    TVXTCalcDataBaza::DisableEditCell(r.get(), QStringLiteral("kom_pit37_ub_spol"));
    TVXTCalcDataBaza::DisableEditCell(r.get(), QStringLiteral("kom_pit37_cel_1"));
    TVXTCalcDataBaza::DisableEditCell(r.get(), QStringLiteral("kom_pit37_urzad"));
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_ub_spol"))->AsFloat(), 0);
    EXPECT_FALSE(r->GetCell(QStringLiteral("kom_pit37_cel_1"))->AsBoolean());
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_urzad"))->AsString(), QString());
    // A disabled cell becomes fixed and is painted white.
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_urzad"))->CellType, etConst);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_urzad"))->color, report::kColorWhite);

    // Enabling makes the cell editable again and gives it the colour of that cell type.
    TVXTCalcDataBaza::EnableEditCell(r.get(), QStringLiteral("kom_pit37_urzad"));
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_urzad"))->CellType, etEditable);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit37_urzad"))->color, VXTCellTypeColors(etEditable));
}

} // namespace
