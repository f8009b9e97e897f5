/*
 * Tests the combo controls TVevavuComboFloat, TVevavuComboInteger and TVevavuComboString: value
 * against restricted value, formatting of amounts, paste normalisation, limits, drop-down
 * placement and the order of events around a drop-down window. PolishLocale sets the default
 * QLocale to Polish for the length of a test and restores the previous one at scope end. The
 * drop-down tests replace the modal run with FakeServices handlers keyed by the dialog's object
 * name. A Rozwijana dialog logs the ComboMessage events it receives into the same vector as the
 * combo's signals, so their relative order can be checked.
 */
#include "forms/modal_result.h"
#include "forms/vevavu_combo.h"
#include "tests/forms/key_helpers.h"
#include "tests/support/fake_services.h"

#include <QDialog>
#include <QLocale>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Every test here runs under the Polish locale the program uses.
class PolishLocale {
public:
    // The previous locale is captured in the initializer, before the default is changed, so the
    // destructor restores what was in force.
    PolishLocale() : previous_(QLocale()) { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    ~PolishLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// The expected texts put this no-break space between thousands in the Polish locale.
const QString nbsp = QString(QChar(0x00A0));

} // namespace

TEST(Combo, SettingValueMovesTheRestrictedValueOnlyWhenWithinIt)
{
    PolishLocale locale;
    // The restricted value follows the value only when the new value is below it: 1000 with 800
    // gives 800, 1000 with 1200 stays 1000, 0 with 500 stays 0, and equal values stay 1000.
    struct Case { double restricted; double value; double expectedRestricted; } cases[] = {
        {1000, 800, 800}, {1000, 1200, 1000}, {0, 500, 0}, {1000, 1000, 1000}};
    for (const auto& c : cases) {
        TVevavuComboFloat combo;
        combo.SetRestrictedValue(c.restricted);
        combo.SetValue(c.value);
        EXPECT_EQ(combo.Value(), c.value);
        EXPECT_EQ(combo.RestrictedValue(), c.expectedRestricted) << c.restricted << " " << c.value;
    }
    TVevavuComboInteger count;
    count.SetRestrictedValue(3);
    count.SetValue(2);
    EXPECT_EQ(count.RestrictedValue(), 2);
}

TEST(Combo, LargerRealValueShowsTheRestrictedOneWithTheRealInGrey)
{
    PolishLocale locale;
    QWidget window;
    auto* combo = new TVevavuComboFloat(&window);
    combo->SetDecimalPlaces(2);
    combo->SetValue(1500);
    combo->SetRestrictedValue(1000);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    // The window is made active so focus changes take effect; focus goes to the other edit so the
    // combo shows its unfocused view.
    QApplication::setActiveWindow(&window);
    other->setFocus();
    RestrictedSpinEdit* spin = combo->SpinEdit();
    // Unfocused with a value above the restricted one, the box shows the restricted 1 000,00 while
    // TekstRzeczywisty keeps the real 1 500,00 for the grey display.
    EXPECT_EQ(spin->text(), QStringLiteral("1") + nbsp + QStringLiteral("000,00")) << "amounts are grouped from 1 000 on";
    EXPECT_TRUE(spin->PokazujeRzeczywista());
    EXPECT_EQ(spin->TekstRzeczywisty(), QStringLiteral("1") + nbsp + QStringLiteral("500,00"));

    // The grey value is drawn at the left of a right-aligned box.
    const QImage shot = spin->grab().toImage();
    int greyLeft = 0, greyRight = 0;
    // A pixel counts as grey when red, green and blue lie within 8 of each other and red is
    // between 91 and 199, which leaves out white, black and the text colour.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() < 200 && std::abs(c.red() - c.blue()) < 8 && std::abs(c.red() - c.green()) < 8
                && c.red() > 90)
                (x < shot.width() / 2 ? greyLeft : greyRight)++;
        }
    EXPECT_GT(greyLeft, 10);

    // Entering the box shows the real value; typing replaces both values.
    combo->setFocus();
    EXPECT_EQ(spin->text(), QStringLiteral("1") + nbsp + QStringLiteral("500,00"));
    EXPECT_FALSE(spin->PokazujeRzeczywista());
    spin->selectAll();
    test::wpisz(spin, QStringLiteral("700"));
    EXPECT_EQ(combo->Value(), 700);
    EXPECT_EQ(combo->RestrictedValue(), 700);
    other->setFocus();
    EXPECT_EQ(spin->text(), QStringLiteral("700,00"));
}

// A fresh float combo holds zero, and on focus its box shows empty text rather than a zero amount.
TEST(Combo, EnteringAZeroAmountEmptiesTheBox)
{
    PolishLocale locale;
    QWidget window;
    auto* combo = new TVevavuComboFloat(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    combo->setFocus();
    EXPECT_TRUE(combo->SpinEdit()->text().isEmpty());
}

TEST(Combo, PastedAmountsAreNormalisedToTheLocale)
{
    PolishLocale locale;
    // Spaces and no-break spaces are dropped and a dot becomes the locale's comma, so 1 234.56
    // gives 1234,56; Wklej applies the same rule to the box text.
    struct Case { QString pasted; QString expected; } cases[] = {
        {QStringLiteral("1 234.56"), QStringLiteral("1234,56")},
        {QStringLiteral("1") + nbsp + QStringLiteral("234,56"), QStringLiteral("1234,56")},
        {QStringLiteral("12.5"), QStringLiteral("12,5")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizujWklejanyTekst(c.pasted, QLocale()), c.expected);
        TVevavuComboFloat combo;
        combo.SpinEdit()->clear();
        static_cast<TVevavuSCFloatSpinEdit*>(combo.SpinEdit())->Wklej(c.pasted);
        EXPECT_EQ(combo.SpinEdit()->text(), c.expected);
    }
    EXPECT_DOUBLE_EQ(CzytajLiczbe(QStringLiteral("1 234,56")), 1234.56);
    // CzytajLiczbe reads a dot as a thousands separator when a comma follows it, so 1.234,5 gives
    // 1234.5.
    EXPECT_DOUBLE_EQ(CzytajLiczbe(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(CzytajLiczbe(QString()), 0);
}

TEST(Combo, WholeAmountBoxRefusesDecimalSeparatorsAndLimitsHold)
{
    PolishLocale locale;
    TVevavuComboFloat combo;
    // With no decimal places, commas, dots and letters are refused key by key, so typing 12,5.x
    // leaves 125.
    combo.SetDecimalPlaces(0);
    combo.SpinEdit()->clear();
    test::wpisz(combo.SpinEdit(), QStringLiteral("12,5.x"));
    EXPECT_EQ(combo.SpinEdit()->text(), QStringLiteral("125"));

    // SetValue clamps to the limits: 5000 becomes 1000 and -3 becomes 0.
    combo.SetMinValue(0);
    combo.SetMaxValue(1000);
    combo.SetValue(5000);
    EXPECT_EQ(combo.Value(), 1000);
    combo.SetValue(-3);
    EXPECT_EQ(combo.Value(), 0);

    TVevavuComboInteger count;
    count.SetMaxValue(10);
    count.SetMinValue(1);
    // The restricted 100 lies above the maximum; SetValue(20) is still clamped to 10, and the text
    // shows 10.
    count.SetRestrictedValue(100);
    count.SetValue(20);
    EXPECT_EQ(count.Value(), 10);
    EXPECT_EQ(count.SpinEdit()->text(), QStringLiteral("10"));
}

TEST(Combo, DropDownIsPlacedByItsCornerAndKeptAboveTheWorkAreaBottom)
{
    const QPoint origin(100, 200);
    const QSize combo(120, 21), form(200, 150);
    // Under the combo the top is 200 + 21 = 221, or 219 with ctl3d; the first right corner works
    // out to max(0, -6) + 4 = 4; in the last call 719 + 150 = 869 passes the bottom 768, so the
    // top is lifted to 768 - 150 = 618.
    struct Case { TVevavuComboControlPosition position; bool ctl3d; QPoint expected; } cases[] = {
        {cpBottomRight, true, QPoint(std::max(0, 100 + 120 - 200 - 24 - 2) + 4, 219)},
        {cpBottomLeft, true, QPoint(100, 219)},
        {cpTopRight, true, QPoint(0 + 4, 204)},
        {cpTopLeft, false, QPoint(100, 206)},
        {cpBottomLeft, false, QPoint(100, 221)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolozenieRozwijanej(c.position, origin, combo, form, 24, c.ctl3d, 1000), c.expected)
            << c.position << " " << c.ctl3d;
    EXPECT_EQ(PolozenieRozwijanej(cpBottomLeft, QPoint(10, 700), combo, form, 24, true, 768), QPoint(10, 618));
}

namespace {

// A drop-down window that records the messages of its combo.
class Rozwijana : public QDialog {
public:
    std::vector<std::string>* log = nullptr;
    bool event(QEvent* e) override
    {
        if (e->type() == ComboMessage::DropDown)
            log->push_back("WM16");
        else if (e->type() == ComboMessage::CloseUp)
            log->push_back("WM17:" + std::to_string(static_cast<ComboMessage*>(e)->WParam));
        else if (e->type() == ComboMessage::Change)
            log->push_back("WM18");
        // After logging, the event goes on to QDialog so its ordinary handling still runs.
        return QDialog::event(e);
    }
};

// The three combo signals go into the same log as the drop-down's messages, so their interleaving
// can be compared.
void rejestruj(TVevavuCombo& combo, std::vector<std::string>& log)
{
    QObject::connect(&combo, &TVevavuCombo::OnDropDown, [&] { log.push_back("OnDropDown"); });
    QObject::connect(&combo, &TVevavuCombo::OnCloseUp, [&] { log.push_back("OnCloseUp"); });
    QObject::connect(&combo, &TVevavuCombo::OnCalculateValue, [&] { log.push_back("OnCalculateValue"); });
}

} // namespace

TEST(Combo, DropDownOpensConfirmsAndClosesInOrder)
{
    test::FakeServices fakes;
    std::vector<std::string> log;
    TVevavuComboString combo;
    rejestruj(combo, log);

    // With no drop-down window assigned, DropDown raises only OnDropDown.
    combo.DropDown();
    EXPECT_EQ(log, (std::vector<std::string>{"OnDropDown"})) << "without a drop-down only OnDropDown";

    Rozwijana form;
    form.setObjectName(QStringLiteral("lista"));
    form.log = &log;
    combo.AssignDropDownControl(&form);
    struct Case { int result; std::vector<std::string> expected; } cases[] = {
        {mrOk, {"OnDropDown", "WM16", "modal", "OnCalculateValue", "OnCloseUp"}},
        {mrCancel, {"OnDropDown", "WM16", "modal", "OnCloseUp"}},
    };
    for (const auto& c : cases) {
        log.clear();
        // The handler stands in for the modal run, logging "modal" and returning the case's
        // result; Alt+Down then gives OnDropDown, the DropDown message and the run, and on mrOk
        // OnCalculateValue comes before OnCloseUp.
        fakes.modal.handlers[QStringLiteral("lista")] = [&](QDialog& d) {
            log.push_back("modal");
            d.setResult(c.result);
            return c.result;
        };
        test::nacisnij(combo.InnerEdit(), Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(log, c.expected);
    }

    // Typing in the combo tells the drop-down.
    log.clear();
    // Changing the value sends only the Change message to the drop-down, with none of the logged
    // signals.
    combo.SetValue(QStringLiteral("abc"));
    EXPECT_EQ(log, (std::vector<std::string>{"WM18"}));
}

TEST(Combo, CloseUpTellsTheDropDownWhetherItWasConfirmed)
{
    test::FakeServices fakes;
    std::vector<std::string> log;
    TVevavuComboFloat combo;
    rejestruj(combo, log);
    Rozwijana form;
    form.log = &log;
    combo.AssignDropDownControl(&form);
    for (int result : {int(mrOk), int(mrCancel)}) {
        log.clear();
        form.show();
        form.setResult(result);
        // Closing raises OnCloseUp first, then CloseUp with WParam 1 for mrOk and 0 otherwise,
        // then OnCalculateValue only on mrOk; the form is hidden and keeps its result.
        combo.ShowPanel(false);
        std::vector<std::string> expected{"OnCloseUp", result == mrOk ? "WM17:1" : "WM17:0"};
        if (result == mrOk)
            expected.push_back("OnCalculateValue");
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), result) << "the window keeps how it ended";
    }
}

TEST(Combo, AutoDropDownIgnoresTheKeyThatClosedTheDropDown)
{
    test::FakeServices fakes;
    int opened = 0;
    TVevavuComboString combo;
    combo.SetAutoDropDown(true);
    QDialog form;
    form.setObjectName(QStringLiteral("lista"));
    combo.AssignDropDownControl(&form);
    fakes.modal.handlers[QStringLiteral("lista")] = [&](QDialog& d) {
        ++opened;
        d.setResult(mrOk);
        return int(mrOk);
    };
    // With auto drop-down, releasing a typed character opens the drop-down; the release right
    // after a confirmed run is swallowed and leaves the form's result at mrNone, and the next one
    // opens again.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(combo.InnerEdit(), &release);
    EXPECT_EQ(opened, 1);
    QApplication::sendEvent(combo.InnerEdit(), &release);
    EXPECT_EQ(opened, 1) << "the release after a confirmed drop-down does not reopen it";
    EXPECT_EQ(form.result(), mrNone);
    QApplication::sendEvent(combo.InnerEdit(), &release);
    EXPECT_EQ(opened, 2);
    // Releasing Escape never opens the drop-down.
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    form.setResult(mrNone);
    QApplication::sendEvent(combo.InnerEdit(), &escape);
    EXPECT_EQ(opened, 2);
}

TEST(Combo, LeavingTheComboChecksRestrictionsAndLockedBoxesPaintPlainly)
{
    PolishLocale locale;
    QWidget window;
    auto* combo = new TVevavuComboFloat(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    std::vector<std::string> log;
    QObject::connect(combo, &TVevavuCombo::OnExitControl, [&] { log.push_back("OnExitControl"); });
    QObject::connect(combo, &TVevavuCombo::OnCheckRestrictions, [&] { log.push_back("OnCheckRestrictions"); });
    combo->setFocus();
    // Moving focus within the window raises OnExitControl and then OnCheckRestrictions.
    other->setFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"OnExitControl", "OnCheckRestrictions"}));
    log.clear();
    combo->setFocus();
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    EXPECT_TRUE(log.empty()) << "another window taking the focus is no exit";
    // Focus returns to the other edit so the combo is unfocused for the display checks below.
    QApplication::setActiveWindow(&window);
    other->setFocus();

    combo->SetValue(1500);
    combo->SetRestrictedValue(1000);
    // Lock turns the grey real-value display off and UnLock turns it back on for 1500 over 1000;
    // Reset brings the shown value to 0.
    combo->Lock();
    EXPECT_FALSE(combo->SpinEdit()->PokazujeRzeczywista());
    combo->UnLock();
    EXPECT_TRUE(combo->SpinEdit()->PokazujeRzeczywista());
    combo->Reset();
    EXPECT_EQ(combo->SpinEdit()->ShownValue(), 0);
}
