/*
 * Tests the value contract of the typed form cells. Unsupported reads and writes throw
 * EInvalidCast with a message naming the cell, the value channel and the type, and float writes
 * round through the value format. The tests also cover real against restricted values, min and max
 * clamping, display texts per cell kind, position labels, mask geometry including box cells, and
 * creating every cell class from the registry. thrown turns an action's EInvalidCast into its
 * message so each case can be compared as text.
 */
#include "forms/vxt_typed_cells.h"
#include "forms/vxt_zus_cells.h"
#include "platform/report/report_registry.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace davevo;

namespace {


// Returns the EInvalidCast message, or a marker when nothing was thrown; any other exception
// escapes and fails the test.
QString thrown(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EInvalidCast& e) {
        return e.message();
    }
    return QStringLiteral("(nothing thrown)");
}

} // namespace

TEST(CellValueContract, UnimplementedMembersNameTheCellAndTheType)
{
    TVXTCellString text;
    text.setName(QStringLiteral("kom_nazwa"));
    TVXTCellFloat amount;
    amount.setName(QStringLiteral("kom_kwota"));
    TVXTCheckBox box;
    box.setName(QStringLiteral("cb_zgoda"));
    TVXTFooterCell footer;
    footer.setName(QStringLiteral("stopka"));
    // Each case pairs an action with its exact message, which tells read from write and Value from
    // Real Value and Restricted Value.
    struct Case {
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {[&] { (void)text.AsFloat(); }, "Cannot read Value of \"kom_nazwa\" as Float."},
        {[&] { text.SetAsInteger(1); }, "Cannot write Value of \"kom_nazwa\" as Integer."},
        {[&] { (void)amount.RealAsString(); }, "Cannot read Real Value of \"kom_kwota\" as String."},
        {[&] { amount.SetAsString(QStringLiteral("1")); }, "Cannot write Value of \"kom_kwota\" as String."},
        {[&] { (void)box.RestrictedAsBoolean(); }, "Cannot read Restricted Value of \"cb_zgoda\" as Boolean."},
        {[&] { box.SetAsInteger(1); }, "Cannot write Value of \"cb_zgoda\" as Integer."},
        {[&] { (void)footer.AsString(); }, "Cannot read Value of \"stopka\" as String."},
        {[&] { footer.SetRestrictedAsDate(1); }, "Cannot write Restricted Value of \"stopka\" as Date."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thrown(c.action).toStdString(), c.message);
}

TEST(CellValueContract, FloatWritesRoundThroughTheFormatComparingBeforeRounding)
{
    TVXTCellFloat cell;
    cell.SetAsFloat(1234.567);
    // The default float format keeps two decimals, so 1234.567 is stored as 1234.57 and shown with
    // a non-breaking thousands space and a decimal comma.
    EXPECT_DOUBLE_EQ(cell.RealAsFloat(), 1234.57);
    EXPECT_TRUE(cell.Modified);
    EXPECT_EQ(cell.GetValueText(), QStringLiteral("1\u00A0234,57"));

    cell.Modified = false;
    cell.SetAsFloat(1234.567); // differs from the stored 1234.57 before rounding
    EXPECT_TRUE(cell.Modified);
    cell.Modified = false;
    // Writing exactly the stored value is no change, so Modified stays false.
    cell.SetAsFloat(1234.57);
    EXPECT_FALSE(cell.Modified);

    // Halves round away from zero in both signs (2.675 to 2.68, -2.675 to -2.68, 100000.5 to
    // 100001), an empty format stores the value unrounded, and "0.0000" keeps four decimals.
    struct Case { const char* format; double written; double stored; } cases[] = {
        {",0.00", 2.675, 2.68}, {",0.00", 1234.565, 1234.57}, {",0.00", -2.675, -2.68},
        {",0", 100000.4, 100000}, {",0", 100000.5, 100001}, {"", 0.123456, 0.123456}, {"0.0000", 0.33335, 0.3334},
    };
    for (const Case& c : cases) {
        TVXTCellFloat f;
        f.SetValueFormat(QString::fromLatin1(c.format));
        f.SetAsFloat(c.written);
        EXPECT_DOUBLE_EQ(f.RealAsFloat(), c.stored) << c.format << " " << c.written;
    }
}

TEST(CellValueContract, RestrictedValueIsShownWhileTheRealOneIsKept)
{
    TVXTCellMoney money;
    money.SetAsFloat(100);
    money.SetRestrictedAsFloat(80);
    // For money, AsFloat reads the restricted 80 while RealAsFloat keeps the written 100.
    EXPECT_DOUBLE_EQ(money.AsFloat(), 80);
    EXPECT_DOUBLE_EQ(money.RealAsFloat(), 100);
    EXPECT_DOUBLE_EQ(money.RestrictedAsFloat(), 80);
    EXPECT_TRUE(money.IsRestricted());
    EXPECT_EQ(money.GetRestrictedText(), QStringLiteral("80,00"));
    money.SetAsFloat(50); // a new value is its own restricted value again
    EXPECT_FALSE(money.IsRestricted());

    TVXTCellInteger count;
    count.SetAsInteger(100);
    count.SetRestrictedAsInteger(80);
    // An integer cell's AsInteger returns the written 100, not the restricted 80.
    EXPECT_EQ(count.AsInteger(), 100);
    EXPECT_EQ(count.RestrictedAsInteger(), 80);

    TVXTCellDate date;
    date.SetAsDate(45000);
    EXPECT_FALSE(date.IsRestricted());
    date.SetRestrictedAsDate(44000);
    EXPECT_TRUE(date.IsRestricted());
}

TEST(CellValueContract, LimitsClampTheValueAndLeaveTheRestrictedChannel)
{
    TVXTCellInteger cell;
    cell.SetAsInteger(15);
    // With the check on, the existing 15 is clamped to the new maximum at once, and later writes
    // are clamped too.
    cell.SetCellMaxValue(10);
    cell.SetCellMaxValueCheck(true);
    EXPECT_EQ(cell.AsInteger(), 10);
    cell.SetAsInteger(20);
    EXPECT_EQ(cell.AsInteger(), 10);
    // The clamp rewrites the value itself, so restricted and value agree and IsRestricted stays
    // false.
    EXPECT_EQ(cell.RestrictedAsInteger(), 10);
    EXPECT_FALSE(cell.IsRestricted());

    TVXTCellMoney money;
    money.SetCellMinValueCheck(true); // minimum 0
    money.SetAsFloat(-5);
    EXPECT_DOUBLE_EQ(money.AsFloat(), 0);

    TVXTCellInteger truncating;
    // Floats written to an integer cell truncate toward zero: 2.9 gives 2, -2.9 gives -2.
    truncating.SetAsFloat(2.9);
    EXPECT_EQ(truncating.AsInteger(), 2);
    truncating.SetAsFloat(-2.9);
    EXPECT_EQ(truncating.AsInteger(), -2);
}

TEST(CellValueContract, DisplayTexts)
{
    TVXTCellFloat zero;
    EXPECT_EQ(zero.GetDisplayText(), QStringLiteral(" ,  ")) << "only the decimal comma stays";
    zero.ValueAlwaysDrawComma = false;
    // With ValueAlwaysDrawComma off, a zero float shows nothing; ValueShowEmpty then forces
    // "0,00".
    EXPECT_EQ(zero.GetDisplayText(), QString());
    zero.ValueShowEmpty = true;
    EXPECT_EQ(zero.GetDisplayText(), QStringLiteral("0,00"));

    TVXTCellInteger count;
    // A zero integer shows no text; larger values are grouped with non-breaking spaces unless
    // ThousandSeparator is off.
    EXPECT_EQ(count.GetValueText(), QString());
    count.SetAsInteger(1234567);
    EXPECT_EQ(count.GetValueText(), QStringLiteral("1\u00A0234\u00A0567"));
    count.ThousandSeparator = false;
    EXPECT_EQ(count.GetValueText(), QStringLiteral("1234567"));

    TVXTCellDate date;
    // A fraction below one truncates to day 0, and a zero date shows no text.
    date.SetAsFloat(0.6);
    EXPECT_EQ(date.GetValueText(), QString());
    EXPECT_EQ(date.AsInteger(), 0);
    date.SetAsDate(46023); // 2026-01-01
    EXPECT_EQ(date.GetValueText(), QStringLiteral("01.01.2026"));
    // The date format turns the default "01.01.2026" into "2026-01-01".
    date.SetValueFormat(QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(date.GetValueText(), QStringLiteral("2026-01-01"));

    TVXTCellString text;
    text.ValueUpperCase = true;
    text.SetAsString(QStringLiteral("żółw"));
    // ValueUpperCase converts the text on write, so writing the uppercase form again is no
    // modification.
    EXPECT_EQ(text.AsString(), QStringLiteral("ŻÓŁW"));
    text.Modified = false;
    text.SetAsString(QStringLiteral("ŻÓŁW"));
    EXPECT_FALSE(text.Modified);

    TVXTCheckBox box;
    // A check box's value text is "False" or "True", while its display text and integer are 1 when
    // checked.
    EXPECT_EQ(box.GetValueText(), QStringLiteral("False"));
    box.SetAsBoolean(true);
    EXPECT_EQ(box.GetValueText(), QStringLiteral("True"));
    EXPECT_EQ(box.GetDisplayText(), QStringLiteral("1"));
    EXPECT_EQ(box.AsInteger(), 1);

    TVXTPlusMinusCheckBox plusMinus;
    // The plus-minus box shows "Minus" for 2, and the out-of-range 3 reads as "False".
    plusMinus.SetAsInteger(3);
    EXPECT_EQ(plusMinus.GetValueText(), QStringLiteral("False"));
    plusMinus.SetAsInteger(2);
    EXPECT_EQ(plusMinus.GetValueText(), QStringLiteral("Minus"));
}

TEST(CellLabel, PositionNumberText)
{
    TVXTCellString cell;
    // A number gets a trailing dot unless a suffix replaces it, a zero number drops out, and an
    // empty suffix with no number gives no label.
    struct Case { int number; const char* suffix; const char* text; } cases[] = {
        {12, "", " 12. "}, {12, "a", " 12a "}, {0, "a", " a "}, {0, "", ""}};
    for (const Case& c : cases) {
        cell.CellNumber = c.number;
        cell.CellNumberSuffix = QString::fromLatin1(c.suffix);
        EXPECT_EQ(cell.NumberText(), QString::fromLatin1(c.text));
    }
}

TEST(CellMask, BoxesAndGapsGiveTheMaskGeometry)
{
    TVXTCellString cell;
    cell.ValueMask = QStringLiteral("__-__");
    // 0.5 cm boxes (19 px at scale 1), 0.15 cm gap (6 px).
    EXPECT_EQ(cell.GetMaskWidth(1.0), 4 * 19 + 6);
    const QRect rect(100, 0, 200, 30);
    cell.ValueHAlign = report::HAlign::Right;
    // Right: 100 + 200 - 82 = 218; centre: 100 + (200 - 82) / 2 = 159; left: the rectangle's own
    // left, 100.
    EXPECT_EQ(cell.GetMaskLeft(rect, 1.0), 300 - 82);
    cell.ValueHAlign = report::HAlign::Center;
    EXPECT_EQ(cell.GetMaskLeft(rect, 1.0), 100 + (200 - 82) / 2);
    cell.ValueHAlign = report::HAlign::Left;
    EXPECT_EQ(cell.GetMaskLeft(rect, 1.0), 100);

    // Transfer-form boxes: separators take no width; right-aligned text ends
    // in the last box.
    TVXTZUSCellInteger integer;
    integer.SetAsInteger(42);
    // The box integer with no mask set is ten 19 px boxes, 190 px wide.
    EXPECT_EQ(integer.GetMaskWidth(1.0), 10 * 19);
    // The two digits of 42 end in the last box, so the left edge returned is eight boxes in: 100 +
    // 152.
    EXPECT_EQ(integer.GetMaskLeft(rect, 1.0), 100 + 8 * 19);
    TVXTZUSCellString account;
    account.ValueMask = QStringLiteral("__|____");
    // "__|____" gives 6 boxes, and the | separator takes no width.
    EXPECT_EQ(account.GetMaskWidth(1.0), 6 * 19);

    // Box cells store what they are given, every time.
    account.SetAsString(QStringLiteral("AB1234"));
    account.Modified = false;
    account.SetAsString(QStringLiteral("AB1234"));
    EXPECT_TRUE(account.Modified);
    integer.SetAsFloat(-2.9);
    // Box integers also truncate -2.9 to -2.
    EXPECT_EQ(integer.AsInteger(), -2);
    TVXTZUSCellFloat fee;
    EXPECT_EQ(fee.GetValueText(), QString()) << "a zero fee leaves the boxes empty";
    fee.SetAsFloat(12.5);
    EXPECT_EQ(fee.GetValueText(), QStringLiteral("12,50"));
}

TEST(CellRegistry, EveryCellClassReadsAndWritesItsProperties)
{
    // The cell classes are registered first so each name below can be looked up and created.
    RegisterVXTCells();
    auto& registry = report::ReportClassRegistry::instance();
    for (const char* name : {"TVXTCellString", "TVXTCellDate", "TVXTCellFloat", "TVXTCellMoney", "TVXTCellInteger",
                             "TVXTCheckBox", "TVXTPlusMinusCheckBox", "TVXTFooterCell", "TVXTZUSCellString",
                             "TVXTZUSCellDate", "TVXTZUSCellFloat", "TVXTZUSCellMoney", "TVXTZUSCellInteger"}) {
        ASSERT_TRUE(registry.isRegistered(QString::fromLatin1(name))) << name;
        auto object = registry.create(QString::fromLatin1(name));
        auto* cell = dynamic_cast<TVXTCustomCell*>(object.get());
        ASSERT_NE(cell, nullptr) << name;
        // Properties are set from strings, with enum values given by their names.
        EXPECT_TRUE(cell->setProperty(QStringLiteral("CellNumber"), QStringLiteral("44")));
        EXPECT_TRUE(cell->setProperty(QStringLiteral("CellType"), QStringLiteral("etCalculated")));
        // The clone must carry both properties, which checks that each class reads and writes
        // them.
        auto copy = object->clone();
        auto* copied = dynamic_cast<TVXTCustomCell*>(copy.get());
        EXPECT_EQ(copied->CellNumber, 44) << name;
        EXPECT_EQ(copied->CellType, etCalculated) << name;
    }
    TVXTCellMoney money;
    // A money cell defaults to the money control type, format ",0.00", a 7-point label font and an
    // 11-point value font.
    EXPECT_EQ(money.ControlType(), ctMoney);
    EXPECT_EQ(money.ValueFormat(), QStringLiteral(",0.00"));
    EXPECT_EQ(money.font.size(), 7);
    EXPECT_EQ(money.ValueFont.size(), 11);
}
