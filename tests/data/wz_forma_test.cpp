/*
 * Tests the TwzForma base window and the TwzShow dialog. It covers combo messages, which reach
 * only windows made for a combo through CreateForCombo, and settings keys built from window and
 * control names. It also checks the dialog's frame geometry and colours, the ways a window closes,
 * dragging by the title bar, popup menu colouring, and the store behind window settings.
 */
#include "data/window_settings.h"
#include "tests/data/slowniki_fixture.h"
#include "data/wz_forma.h"
#include "tests/forms/key_helpers.h"
#include "tests/support/fake_services.h"

#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Logs each combo hook it receives, so tests can check which hooks ran and in what order.
class Lista : public TwzForma {
public:
    using TwzForma::TwzForma;
    std::vector<std::string> log;
    void ComboDropDown(ComboMessage&) override { log.push_back("drop"); }
    void ComboCloseUp(ComboMessage& m) override { log.push_back("close:" + std::to_string(m.WParam)); }
    void ComboChange(ComboMessage&) override { log.push_back("change"); }
    void InitForCombo(const QString& caption) override { log.push_back("init:" + caption.toStdString()); }
};

// The event is sent synchronously, so its effect is visible as soon as the call returns.
void wyslij(QWidget* w, QEvent::Type type, int wParam)
{
    ComboMessage m(type, wParam);
    QApplication::sendEvent(w, &m);
}

} // namespace

TEST(BaseWindows, OnlyAWindowMadeForAComboHearsTheCombo)
{
    Lista plain;
    wyslij(&plain, ComboMessage::DropDown, 0);
    wyslij(&plain, ComboMessage::CloseUp, 1);
    wyslij(&plain, ComboMessage::Change, 0);
    EXPECT_TRUE(plain.log.empty());

    TVevavuComboString combo;
    // CreateForCombo links the window to the combo, makes it frameless and runs InitForCombo with
    // the caption before any message arrives.
    Lista* form = TwzForma::CreateForCombo<Lista>(nullptr, &combo, QStringLiteral("Kraje"));
    std::unique_ptr<Lista> owned(form);
    EXPECT_EQ(form->VevavuCombo(), &combo);
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    wyslij(form, ComboMessage::DropDown, 0);
    wyslij(form, ComboMessage::Change, 0);
    wyslij(form, ComboMessage::CloseUp, 1);
    EXPECT_EQ(form->log, (std::vector<std::string>{"init:Kraje", "drop", "change", "close:1"}));
}

TEST(BaseWindows, DropDownWindowReadsItsValueWhenTheComboClosesIt)
{
    test::FakeServices fakes;
    TVevavuComboString combo;
    std::unique_ptr<Lista> form(TwzForma::CreateForCombo<Lista>(nullptr, &combo, QString()));
    form->setObjectName(QStringLiteral("frmLista"));
    combo.AssignDropDownControl(form.get());
    // The fake modal handler is found by object name, so the name must be set before the drop-down
    // opens. It ends the dialog with mrOk at once.
    fakes.modal.handlers[QStringLiteral("frmLista")] = [](QDialog& d) {
        d.done(mrOk);
        return d.result();
    };
    combo.DropDown();
    EXPECT_EQ(form->log, (std::vector<std::string>{"init:", "drop"}));
}

TEST(BaseWindows, SettingsKeysAreBuiltFromWindowAndControlNames)
{
    TwzForma form;
    form.setObjectName(QStringLiteral("frmX"));
    QLineEdit edit(&form);
    edit.setObjectName(QStringLiteral("cbY"));
    EXPECT_EQ(form.KluczKontrolki(&edit), QStringLiteral("frmX_cbY"));
    EXPECT_EQ(form.KluczKontrolki(&edit, QStringLiteral("Z")), QStringLiteral("Z"));
    EXPECT_EQ(form.KluczFormy(QStringLiteral("marginLeft")), QStringLiteral("frmX_marginLeft"));

    // Swaps out the installed settings store for the test and restores it at the end, so other
    // tests see their own store.
    auto previous = UstawUstawieniaOkien(nullptr);
    form.ZapiszUstawienie(form.KluczKontrolki(&edit), QStringLiteral("1"));
    EXPECT_EQ(form.OdczytajUstawienie(QStringLiteral("FRMX_CBY"), QStringLiteral("0")), QStringLiteral("1"))
        << "keys compare without letter case";
    // An empty stored value reads back as the given default.
    form.ZapiszUstawienie(QStringLiteral("frmX_pusty"), QString());
    EXPECT_EQ(form.OdczytajUstawienie(QStringLiteral("frmX_pusty"), QStringLiteral("d")), QStringLiteral("d"));
    UstawUstawieniaOkien(std::move(previous));
}

TEST(BaseWindows, DialogHasItsFrameAndKeepsTheCloseButtonAtTheRight)
{
    TwzShow show;
    EXPECT_EQ(show.windowTitle(), QStringLiteral("wzShow"));
    EXPECT_EQ(show.size(), QSize(575, 395));
    EXPECT_TRUE(show.windowFlags() & Qt::FramelessWindowHint);
    show.show();
    EXPECT_EQ(show.panTop->height(), 24);
    EXPECT_EQ(show.pnlPrzyciski->height(), 40);
    EXPECT_EQ(show.panLeft->width(), 2);
    // The close button's x is the width minus 14 minus 6, which is 555 at width 575. The resize
    // below checks that UstawPrzyciskZamknij recomputes it as 680 at width 700.
    EXPECT_EQ(show.btnClose->geometry(), QRect(575 - 14 - 6, 7, 14, 11));
    EXPECT_EQ(show.btnZamknij->geometry(), QRect(475, 8, 90, 23));
    const QImage shot = show.grab().toImage();
    // The sampled points fall in the 24-pixel title bar, the 2-pixel left edge, the body and the
    // 40-pixel button panel.
    EXPECT_EQ(shot.pixelColor(100, 2), QColor(0x37, 0x82, 0xBF));
    EXPECT_EQ(shot.pixelColor(1, 100), QColor(0x37, 0x82, 0xBF));
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(0xE9, 0xF2, 0xF9));
    EXPECT_EQ(shot.pixelColor(100, 395 - 20), QColor(0xD5, 0xE1, 0xED));

    show.resize(700, 395);
    show.UstawPrzyciskZamknij();
    EXPECT_EQ(show.btnClose->x(), 700 - 14 - 6);
}

TEST(BaseWindows, CloseActionEndsWithOkAndEscapeNeedsACancelButton)
{
    // The three ways are the close button, the title-bar cross and Escape, and each ends the
    // dialog with mrOk.
    for (int way = 0; way < 3; ++way) {
        TwzShow show;
        show.show();
        if (way == 0)
            show.btnZamknij->Click();
        else if (way == 1)
            test::kliknij(show.btnClose);
        else
            test::nacisnij(&show, Qt::Key_Escape);
        EXPECT_EQ(show.result(), mrOk) << way;
        EXPECT_FALSE(show.isVisible()) << way;
    }
    TwzForma bare;
    bare.show();
    test::nacisnij(&bare, Qt::Key_Escape);
    EXPECT_TRUE(bare.isVisible()) << "a window without a cancel button stays open";

    TwzShow cancelled;
    // Cancelling clears a previously set FIsOK and hides the window.
    cancelled.FIsOK = true;
    cancelled.show();
    cancelled.actAnulujExecute();
    EXPECT_FALSE(cancelled.FIsOK);
    EXPECT_FALSE(cancelled.isVisible());
}

TEST(BaseWindows, OnlyTheLeftButtonOnTheTitleBarMovesTheWindow)
{
    TwzShow show;
    show.move(100, 100);
    show.show();
    const QPoint start = show.pos();
    // Sends a press, a move of (30, 20) and a release to the title bar with the given button.
    const auto drag = [&](Qt::MouseButton button) {
        const QPointF local(50, 10);
        const QPointF global = show.panTop->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(show.panTop, &press);
        QMouseEvent move(QEvent::MouseMove, local + QPointF(30, 20), global + QPointF(30, 20), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(show.panTop, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, local + QPointF(30, 20), global + QPointF(30, 20), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(show.panTop, &release);
    };
    drag(Qt::RightButton);
    EXPECT_EQ(show.pos(), start);
    drag(Qt::LeftButton);
    EXPECT_EQ(show.pos(), start + QPoint(30, 20));
}

TEST(BaseWindows, PopupMenusTakeTheProgramColoursWhenTheWindowIsShown)
{
    TwzForma form;
    auto* menu = new QMenu(&form);
    menu->addAction(QStringLiteral("Kopiuj"));
    // The popup menu is drawn in program colours only once the window holding it is shown.
    EXPECT_FALSE(form.fdmLadnePopupMenu->Draws(menu));
    form.show();
    EXPECT_TRUE(form.fdmLadnePopupMenu->Draws(menu));
    EXPECT_EQ(form.fdmLadnePopupMenu->DrawingColors().Color(TVevavuDrawMenuColorsDraw::Selected),
              QColor(0x37, 0x82, 0xBF));
    EXPECT_EQ(form.fdmLadnePopupMenu->GradientColors().Color(TVevavuDrawMenuColorsGradient::SelectedEnd),
              QColor(0xE9, 0xF2, 0xF9));
}

TEST(BaseWindows, WindowSettingsGoToTheProgramSettingsStore)
{
    test::ModulBazy baza;
    TwzForma form;
    form.setObjectName(QStringLiteral("frmDruk"));
    // The setting is stored in the program configuration, where reading it back with the
    // upper-case form of the key finds it.
    form.ZapiszUstawienie(form.KluczFormy(QStringLiteral("marginLeft_PIT37")), QStringLiteral("12"));
    EXPECT_EQ(baza.modul->OdczytajKonfiguracje(QStringLiteral("FRMDRUK_MARGINLEFT_PIT37")), QStringLiteral("12"));
    baza.modul->ZapiszKonfiguracje(QStringLiteral("frmDruk_cbDwustronnie"), QStringLiteral("1"));
    EXPECT_EQ(form.OdczytajUstawienie(QStringLiteral("frmDruk_cbDwustronnie"), QStringLiteral("0")), QStringLiteral("1"));
}
