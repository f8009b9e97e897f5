/*
 * Tests the picture buttons TVevavuButton and TVevavuSCPanel, the caption button, the check button
 * TVevavuSCCheckButton and the dialog key dispatcher RozeslijKlawiszDialogowy. Disabled controls
 * show their own disabled picture or a grey copy made by SzaraKopia. A modal result is written
 * into the owning QDialog before click handlers run, and a drop-down menu opens below the control
 * instead of an ordinary mouse-up. jednolity builds the solid images whose pixel colours the tests
 * read back.
 */
#include "forms/caption_button.h"
#include "forms/look.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vevavu_sc_panel.h"
#include "tests/forms/key_helpers.h"

#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

QImage jednolity(QColor color, int w = 20, int h = 10)
{
    // RGB32 has no alpha, so the fill leaves every pixel exactly the given colour; the default
    // 20x10 size lets auto size be checked.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

TEST(PictureButtons, GreyCopyAveragesTheThreeChannels)
{
    // The channel mean (30 + 60 + 91) / 3 = 181 / 3 = 60.33 is truncated to 60 in all three
    // channels of an RGB888 image.
    const QImage grey = SzaraKopia(jednolity(QColor(30, 60, 91)));
    EXPECT_EQ(grey.format(), QImage::Format_RGB888);
    EXPECT_EQ(grey.pixelColor(3, 3), QColor(60, 60, 60));

    // Transparent parts stay transparent, so a disabled icon shows no black box.
    QImage ikona(4, 4, QImage::Format_ARGB32);
    ikona.fill(Qt::transparent);
    ikona.setPixelColor(1, 1, QColor(30, 60, 91));
    // With an ARGB source the alpha of each pixel is kept, so the fully transparent corner stays
    // at alpha 0.
    const QImage szara = SzaraKopia(ikona);
    EXPECT_EQ(szara.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(szara.pixelColor(1, 1), QColor(60, 60, 60));
}

TEST(PictureButtons, DisabledButtonShowsItsOwnPictureOrAGreyCopy)
{
    TVevavuButton button;
    button.SetPictureOff(jednolity(QColor(200, 0, 100)));
    // Auto size is on by default, so setting the off picture resizes the button to 20x10.
    EXPECT_EQ(button.size(), QSize(20, 10)) << "auto size takes the picture's size";
    button.setEnabled(false);
    // With no disabled picture the grey copy of the off picture is shown: (200 + 0 + 100) / 3 =
    // 100; a disabled picture set afterwards replaces it.
    EXPECT_EQ(button.PictureShown().pixelColor(1, 1), QColor(100, 100, 100));
    button.SetPictureDisabled(jednolity(Qt::yellow));
    EXPECT_EQ(button.PictureShown().pixelColor(1, 1), QColor(Qt::yellow));
}

TEST(PictureButtons, ButtonWithoutPicturesDrawsOnlyADottedFrameWhileEnabled)
{
    TVevavuButton button;
    // Auto size is turned off so the button keeps the 30x20 size that the grab measures.
    button.SetAutoSize(false);
    button.resize(30, 20);
    QPalette p = button.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    button.setPalette(p);
    button.setAutoFillBackground(true);
    // Counts dark pixels along the top row and checks that the centre (15, 10) stays white, so the
    // frame never fills the face; with a white Window and black WindowText a dotted line gives
    // more than 5 but fewer than all 30.
    const auto darkOnTopRow = [&] {
        const QImage shot = button.grab().toImage();
        int dark = 0;
        for (int x = 0; x < shot.width(); ++x)
            dark += shot.pixelColor(x, 0).lightness() < 128;
        EXPECT_EQ(shot.pixelColor(15, 10), QColor(Qt::white));
        return dark;
    };
    const int dots = darkOnTopRow();
    EXPECT_GT(dots, 5);
    EXPECT_LT(dots, 30) << "dotted, not solid";
    button.setEnabled(false);
    // Once disabled, no frame pixel is drawn at all.
    EXPECT_EQ(darkOnTopRow(), 0);
}

TEST(PictureButtons, ModalResultIsSetOnTheWindowBeforeTheClickHandler)
{
    // mrCancel is the starting result, so a handler reading mrOk proves the button set it; with
    // mrOk the dialog also closes, while with mrNone both reads give mrNone and the dialog stays
    // open.
    struct Case { int result; int expected; bool stillVisible; } cases[] = {{mrOk, mrOk, false}, {mrNone, mrNone, true}};
    for (const auto& c : cases) {
        QDialog dialog;
        dialog.setResult(mrCancel);
        auto* button = new TVevavuButton(&dialog);
        button->SetModalResult(c.result);
        dialog.show();
        int seenInHandler = -1;
        QObject::connect(button, &TVevavuButton::OnClick, [&] { seenInHandler = dialog.result(); });
        button->Click();
        EXPECT_EQ(seenInHandler, c.expected);
        EXPECT_EQ(dialog.result(), c.expected);
        EXPECT_EQ(dialog.isVisible(), c.stillVisible);
    }
}

TEST(PictureButtons, CaptionButtonSetsTheModalResultToo)
{
    QDialog dialog;
    auto* button = new CaptionButton(QStringLiteral("Tak"), &dialog);
    button->SetModalResult(mrYes);
    int seen = -1;
    // The CaptionButton result is already in the dialog when subscribers of QPushButton::clicked
    // run.
    QObject::connect(button, &QPushButton::clicked, [&] { seen = dialog.result(); });
    button->click();
    EXPECT_EQ(seen, mrYes);
}

TEST(PictureButtons, EnterAndEscapeClickDefaultAndCancelOnlyWithoutShiftCtrlAlt)
{
    QDialog dialog;
    auto* ok = new TVevavuButton(&dialog);
    ok->SetDefault(true);
    auto* cancel = new TVevavuButton(&dialog);
    cancel->SetCancel(true);
    int okClicks = 0, cancelClicks = 0;
    QObject::connect(ok, &TVevavuButton::OnClick, [&] { ++okClicks; });
    QObject::connect(cancel, &TVevavuButton::OnClick, [&] { ++cancelClicks; });

    // Escape clicks the cancel button and Return or Enter the default button, only with no
    // modifier; Shift, Ctrl or Alt, or another key, clicks nothing.
    struct Case { int key; Qt::KeyboardModifiers mods; int ok; int cancel; } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, 0, 1},   {Qt::Key_Escape, Qt::ShiftModifier, 0, 0},
        {Qt::Key_Escape, Qt::ControlModifier, 0, 0}, {Qt::Key_Escape, Qt::AltModifier, 0, 0},
        {Qt::Key_Return, Qt::NoModifier, 1, 0},   {Qt::Key_Enter, Qt::NoModifier, 1, 0},
        {Qt::Key_Return, Qt::ControlModifier, 0, 0}, {Qt::Key_A, Qt::NoModifier, 0, 0},
    };
    for (const auto& c : cases) {
        // Counters are reset for each case so each row counts the effect of its own key alone.
        okClicks = cancelClicks = 0;
        QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        RozeslijKlawiszDialogowy(&dialog, &key);
        EXPECT_EQ(okClicks, c.ok) << c.key << " " << c.mods;
        EXPECT_EQ(cancelClicks, c.cancel) << c.key << " " << c.mods;
    }
    // With the cancel button disabled, Escape is not taken and the dispatcher returns false.
    cancel->setEnabled(false);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(RozeslijKlawiszDialogowy(&dialog, &escape)) << "a disabled button takes no key";
}

TEST(PictureButtons, DropDownMenuOpensBelowTheButtonAndAnEmptyMenuIsIgnored)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new TVevavuButton(&window);
    button->SetAutoSize(false);
    button->setGeometry(10, 10, 40, 20);
    QMenu menu(&window);
    button->SetDropdownMenu(&menu);
    window.show();

    int mouseUps = 0, clicks = 0;
    QObject::connect(button, &TVevavuButton::OnMouseUp, [&] { ++mouseUps; });
    QObject::connect(button, &TVevavuButton::OnClick, [&] { ++clicks; });
    // With no actions in the menu, a click raises OnMouseUp as for a plain button and the menu
    // stays hidden.
    test::kliknij(button);
    EXPECT_EQ(mouseUps, 1) << "an empty menu leaves the ordinary mouse-up";
    EXPECT_FALSE(menu.isVisible());

    // Once the menu has an action, the click opens it in place of the mouse-up, while OnClick
    // fires for both clicks; the menu's top-left sits at (0, 20) in button coordinates, the
    // button's bottom-left corner.
    menu.addAction(QStringLiteral("Pozycja"));
    test::kliknij(button);
    EXPECT_EQ(mouseUps, 1);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), button->mapToGlobal(QPoint(0, 20)));
    menu.hide();

    {
        // gone is destroyed at the end of the block, after which the button reports no menu at
        // all.
        QMenu gone;
        gone.addAction(QStringLiteral("x"));
        button->SetDropdownMenu(&gone);
    }
    EXPECT_EQ(button->DropdownMenu(), nullptr) << "a freed menu is forgotten";
}

TEST(PicturePanel, ShowsOnPictureOnlyUnderThePointerAndGreyWhenDisabled)
{
    TVevavuSCPanel panel;
    panel.SetPictureOff(jednolity(QColor(0, 100, 200)));
    panel.SetPictureOn(jednolity(Qt::red));
    panel.Loaded();
    EXPECT_EQ(panel.ShownPicture().pixelColor(1, 1), QColor(0, 100, 200));

    // Entering switches to the on picture and leaving goes back to the off one.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&panel, &enter);
    EXPECT_EQ(panel.ShownPicture().pixelColor(1, 1), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&panel, &leave);
    EXPECT_EQ(panel.ShownPicture().pixelColor(1, 1), QColor(0, 100, 200));

    panel.setEnabled(false);
    // Disabled, the grey copy of the off picture shows (0 + 100 + 200) / 3 = 100.
    EXPECT_EQ(panel.ShownPicture().pixelColor(1, 1), QColor(100, 100, 100));
    // Index 5 is not a slot the panel keeps, so the picture is ignored and Picture(5) stays null.
    panel.SetPicture(5, jednolity(Qt::green));
    EXPECT_TRUE(panel.Picture(5).isNull());
}

TEST(PicturePanel, ClickSetsTheModalResultAndMenuOpensAtTheBorderOffset)
{
    QDialog dialog;
    dialog.resize(200, 120);
    auto* panel = new TVevavuSCPanel(&dialog);
    panel->setGeometry(20, 20, 100, 40);
    // With borders 1, 2 and 1 the menu opens 4 pixels left of the panel and 4 below its 40-pixel
    // height, at (-4, 44) in panel coordinates.
    panel->SetBorders(1, 2, 1);
    QMenu menu(&dialog);
    menu.addAction(QStringLiteral("Jedna"));
    panel->SetDropdownMenu(&menu);
    dialog.show();
    test::kliknij(panel);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.pos(), panel->mapToGlobal(QPoint(-4, 44)));
    menu.hide();

    // Without a menu, a click sets the dialog's result and closes it.
    panel->SetDropdownMenu(nullptr);
    panel->SetModalResult(mrOk);
    test::kliknij(panel);
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(CheckButton, CheckBoxFollowsTheButtonStyleOnTheNextInvalidation)
{
    // Each button style maps to exactly one check-box style, which the box takes up on Invalidate.
    struct Case { TSCButtonStyle button; TSCCheckboxStyle box; } cases[] = {
        {TSCButtonStyle::scbsCorel, TSCCheckboxStyle::sccsCorel},
        {TSCButtonStyle::scbsOffice12, TSCCheckboxStyle::sccsXP},
        {TSCButtonStyle::scbsSpeed, TSCCheckboxStyle::sccsFlat},
        {TSCButtonStyle::scbsMacSpeed, TSCCheckboxStyle::sccsMac},
        {TSCButtonStyle::scbsMetal, TSCCheckboxStyle::sccsMetal},
        {TSCButtonStyle::scbsOffice2003, TSCCheckboxStyle::sccsOfficeXP},
        {TSCButtonStyle::scbsRaisedShadow, TSCCheckboxStyle::sccsFlatDouble},
        {TSCButtonStyle::scbsWin2k, TSCCheckboxStyle::sccsWin2k},
    };
    TVevavuSCCheckButton button;
    button.resize(160, 24);
    for (const auto& c : cases) {
        button.SetStyle(c.button);
        button.Invalidate();
        EXPECT_EQ(button.CheckBox()->Style(), c.box);
    }
    // In a 24-high button the box is square, 4 pixels from the left and centred vertically at (24
    // - height) / 2; the caption indent is the box width minus 2.
    const QRect box = button.CheckBox()->geometry();
    EXPECT_EQ(box.left(), 4);
    EXPECT_EQ(box.width(), box.height());
    EXPECT_EQ(box.top(), (24 - box.height()) / 2);
    EXPECT_EQ(button.CaptionIndent(), box.width() - 2);
}

TEST(CheckButton, BoxClickFiresOnCheckClickAndButtonClickItsOwnHandler)
{
    TVevavuSCCheckButton button;
    button.resize(160, 24);
    int checkClicks = 0, clicks = 0;
    QObject::connect(&button, &TVevavuSCCheckButton::OnCheckClick, [&] { ++checkClicks; });
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    // Clicking the box ticks it and raises OnCheckClick only; clicking the button raises clicked
    // and leaves checkClicks at 1.
    button.CheckBox()->click();
    EXPECT_EQ(checkClicks, 1);
    EXPECT_TRUE(button.GetChecked());
    button.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checkClicks, 1);
}
