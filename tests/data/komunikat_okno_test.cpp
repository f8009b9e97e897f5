/*
 * Tests the message window by putting the real presenter in place and answering each modal run
 * with a scripted action instead of a user. OknoKomunikatow installs KomunikatPresenter through
 * Services::setMessages and registers a handler for the dialog named "frmKomunikat" with the fake
 * modal service. When a message function opens the window, that handler shows and activates it,
 * records the window and its title, runs the action and hands back the dialog's result as the
 * answer. A test must call odpowiedz before the message call, because the handler has to be in
 * place when the modal run starts. The small helpers press a numbered button, click the title-bar
 * close button, or send Escape or Enter to whatever has the focus.
 */
#include "data/komunikat.h"
#include "data/komunikat_okno.h"
#include "forms/look.h"
#include "tests/forms/key_helpers.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The real message window, answered by a script that works its controls.
class OknoKomunikatow {
public:
    // Holds whatever setMessages hands back for as long as the object lives, and keeps a reference
    // to the fakes, so the fakes must outlive this object.
    explicit OknoKomunikatow(test::FakeServices& fakes)
        : fakes_(fakes)
        , scripted_(Services::setMessages(std::make_unique<KomunikatPresenter>()))
    {
    }
    // Each message runs `action` on the shown window; the window's result ends it.
    void odpowiedz(std::function<void(TfrmKomunikat&)> action)
    {
        // Registering again replaces the previous handler, so each odpowiedz call scripts every
        // window shown after it. The lambda captures this, so the object must still exist when the
        // modal runs.
        fakes_.modal.handlers[QStringLiteral("frmKomunikat")] = [action, this](QDialog& dialog) {
            auto& okno = dynamic_cast<TfrmKomunikat&>(dialog);
            // The window is shown and made active before the action runs, so focus checks and key
            // presses act on a live, active window and not on a hidden one.
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            // Recorded before the action, so a window that the action closes is still counted and
            // its title still kept.
            widziane.push_back(&okno);
            tytuly.push_back(okno.labTytulOkna->text());
            action(okno);
            // The answer is whatever result the click, key or close left on the dialog.
            return dialog.result();
        };
    }
    // Only the count of these pointers is read; none is dereferenced after its modal run has
    // returned.
    std::vector<TfrmKomunikat*> widziane;
    std::vector<QString> tytuly;

private:
    test::FakeServices& fakes_;
    std::unique_ptr<MessagePresenter> scripted_;
};

void nacisnijPrzycisk(TfrmKomunikat& okno, int numer) { okno.Przycisk(numer)->click(); }

void zamknijTytulem(TfrmKomunikat& okno) { test::kliknij(okno.btnClose); }

// When nothing has the focus the key goes to the window itself, so Escape still reaches the
// dialog.
void escape(TfrmKomunikat& okno) { test::nacisnij(okno.focusWidget() ? okno.focusWidget() : &okno, Qt::Key_Escape); }

void enter(TfrmKomunikat& okno) { test::nacisnij(okno.focusWidget() ? okno.focusWidget() : &okno, Qt::Key_Return); }

} // namespace

// Every answer is tried on all three two-button questions. Only the first button and Enter count
// as yes; Enter gives yes here because it presses the first button, which has the focus in these
// questions.
TEST(MessageWindow, YesNoQuestionsAnswerTrueOnlyForTheFirstButton)
{
    test::FakeServices fakes;
    OknoKomunikatow okno(fakes);
    struct Case { const char* name; std::function<void(TfrmKomunikat&)> action; bool expected; } cases[] = {
        {"first", [](TfrmKomunikat& o) { nacisnijPrzycisk(o, 1); }, true},
        {"second", [](TfrmKomunikat& o) { nacisnijPrzycisk(o, 2); }, false},
        {"escape", escape, false},
        {"enter", enter, true},
        {"title bar", zamknijTytulem, false},
        {"window closed", [](TfrmKomunikat& o) { o.close(); }, false},
    };
    // The same action serves all three calls, because odpowiedz stays in effect until it is
    // replaced.
    for (const auto& c : cases) {
        okno.odpowiedz(c.action);
        EXPECT_EQ(PytanieTakNie(QStringLiteral("Usunąć?")), c.expected) << c.name;
        EXPECT_EQ(PytanieWyslijPrzerwij(QStringLiteral("Wysłać?")), c.expected) << c.name;
        EXPECT_EQ(PytanieDwaPrzyciski(QStringLiteral("Cyfra?"), QStringLiteral("Poprawię"),
                                      QStringLiteral("Zapisz jak jest")),
                  c.expected)
            << c.name;
    }
    // Checks the captions of the send-or-stop question: two visible buttons, and the third and
    // fourth hidden.
    okno.odpowiedz([](TfrmKomunikat& o) {
        EXPECT_EQ(o.btn1->text(), QStringLiteral("Wyślij"));
        EXPECT_EQ(o.btn2->text(), QStringLiteral("Przerwij"));
        EXPECT_TRUE(o.btn3->isHidden());
        EXPECT_TRUE(o.btn4->isHidden());
        nacisnijPrzycisk(o, 1);
    });
    EXPECT_TRUE(PytanieWyslijPrzerwij(QStringLiteral("Wysłać?")));
}

// Each of the three ways of ending is run on both an OK message and a warning, so the window opens
// 3 × 2 = 6 times.
TEST(MessageWindow, PlainMessagesShowOnlyOkAndEndAnyWay)
{
    test::FakeServices fakes;
    OknoKomunikatow okno(fakes);
    for (auto action : {std::function<void(TfrmKomunikat&)>(zamknijTytulem), std::function<void(TfrmKomunikat&)>(escape),
                        std::function<void(TfrmKomunikat&)>([](TfrmKomunikat& o) { nacisnijPrzycisk(o, 1); })}) {
        // Checks made inside the handler run while the window is still open. The final check shows
        // that each way of ending also hides the window.
        okno.odpowiedz([action](TfrmKomunikat& o) {
            EXPECT_FALSE(o.btn1->isHidden());
            EXPECT_TRUE(o.btn2->isHidden());
            action(o);
            EXPECT_FALSE(o.isVisible()) << "every way of ending closes the window";
        });
        KomunikatOK(QStringLiteral("Zapisano."));
        KomunikatOstrzezenie(QStringLiteral("Uwaga."));
    }
    EXPECT_EQ(okno.widziane.size(), 6u);
    // The first window's title shows that plain messages take the title from TytulKomunikatu().
    EXPECT_EQ(okno.tytuly.front(), TytulKomunikatu());
}

// A wrong phrase with the first button answers 4, which is not a button number. Typing "US 1UŃ"
// leaves "USUŃ" in the edit because the space and the digit are refused, so it answers 1. Closing
// by the title bar (button 0 in the table) answers 2, the same as Cancel.
TEST(MessageWindow, PhraseMustBeTypedExactlyAndOnlyLettersCanBeTyped)
{
    test::FakeServices fakes;
    OknoKomunikatow okno(fakes);
    struct Case { QString typed; int button; int expected; QString shown; } cases[] = {
        {QStringLiteral("USUŃ"), 1, 1, QStringLiteral("USUŃ")},
        {QStringLiteral("usuń"), 1, 4, QStringLiteral("usuń")},
        {QStringLiteral("US 1UŃ"), 1, 1, QStringLiteral("USUŃ")},
        {QStringLiteral("USUŃ"), 2, 2, QStringLiteral("USUŃ")},
        {QStringLiteral("USUŃ"), 0, 2, QStringLiteral("USUŃ")},
    };
    for (const auto& c : cases) {
        // Captures c by reference; this works because the handler runs inside PytanieFraza, during
        // the same loop pass.
        okno.odpowiedz([&](TfrmKomunikat& o) {
            EXPECT_FALSE(o.edHaslo->isHidden());
            EXPECT_EQ(o.btn2->text(), QStringLiteral("Anuluj"));
            // The edit is given the focus first, so the typed keys go into it.
            o.edHaslo->setFocus();
            test::wpisz(o.edHaslo, c.typed);
            EXPECT_EQ(o.edHaslo->text(), c.shown);
            if (c.button)
                nacisnijPrzycisk(o, c.button);
            else
                zamknijTytulem(o);
        });
        EXPECT_EQ(PytanieFraza(QStringLiteral("Aby usunąć wskazane e-Deklaracje wpisz: USUŃ"), QStringLiteral("USUŃ")),
                  c.expected)
            << c.typed.toStdString() << " " << c.button;
    }
    // Enter and Escape typed in the phrase edit reach the window's buttons.
    struct Key { int key; int expected; } keys[] = {{Qt::Key_Return, 1}, {Qt::Key_Escape, 2}};
    // "TAK" is typed correctly in both cases, so the answer depends only on the key: Return gives
    // 1 and Escape gives 2.
    for (const auto& k : keys) {
        okno.odpowiedz([&](TfrmKomunikat& o) {
            o.edHaslo->setFocus();
            test::wpisz(o.edHaslo, QStringLiteral("TAK"));
            test::nacisnij(o.edHaslo, k.key);
        });
        EXPECT_EQ(PytanieFraza(QStringLiteral("Wpisz: TAK"), QStringLiteral("TAK")), k.expected) << k.key;
    }
    // The filter accepts ASCII letters and the Polish letters in both cases. It rejects digits,
    // the space, punctuation and a letter from outside the Polish alphabet.
    const QString allowed = QStringLiteral("AZaząćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    for (QChar ch : allowed)
        EXPECT_TRUE(CzyZnakFrazy(ch)) << int(ch.unicode());
    for (QChar ch : QStringLiteral("0 9-_.!ü"))
        EXPECT_FALSE(CzyZnakFrazy(ch)) << int(ch.unicode());
}

// Checks all 45 pairs of kinds 0..9 for distinct images. Kind 4 then shows only its own picture,
// in a panel 48 + 20 = 68 pixels wide. Kind 12 is outside that range, so it reports -1 and shows
// no picture.
TEST(MessageWindow, EachKindShowsItsOwnPicture)
{
    TfrmKomunikat okno;
    MessageRequest r;
    r.text = QStringLiteral("Tekst");
    r.captions[0] = QStringLiteral("OK");
    for (int kind = 0; kind <= 9; ++kind)
        for (int other = kind + 1; other <= 9; ++other)
            EXPECT_NE(ObrazekKomunikatu(kind), ObrazekKomunikatu(other)) << kind << " " << other;
    r.kind = 4;
    okno.Przygotuj(r);
    EXPECT_EQ(okno.RodzajObrazka(), 4);
    EXPECT_FALSE(okno.rys[4]->isHidden());
    EXPECT_TRUE(okno.rys[1]->isHidden());
    EXPECT_EQ(okno.pnlRysunek->width(), 48 + 20);

    TfrmKomunikat bez;
    r.kind = 12;
    bez.Przygotuj(r);
    EXPECT_EQ(bez.RodzajObrazka(), -1);
    for (QLabel* rys : bez.rys)
        EXPECT_TRUE(rys->isHidden());
}

// One request r is reused and changed step by step. The phrase step at the end still carries the
// four captions set by the button step.
TEST(MessageWindow, WindowGrowsWithItsTextAndButtons)
{
    MessageRequest r;
    r.kind = 1;
    r.captions[0] = QStringLiteral("OK");

    TfrmKomunikat jedna;
    r.text = QStringLiteral("Zapisano.");
    jedna.Przygotuj(r);
    // 70 + 24 + 34 = 128 pixels tall for one line of text.
    EXPECT_EQ(jedna.height(), 70 + 24 + 34) << "a one-line text gets a 70-pixel text area";
    EXPECT_EQ(jedna.width(), 300);
    EXPECT_EQ(jedna.btn1->width(), 72);
    // A 300-pixel window and an 80-pixel slot for the single button give x = 110 + 4 = 114.
    EXPECT_EQ(jedna.btn1->x(), (300 - 80) / 2 + 4) << "the button row is centred";
    // The close button sits at 300 − 14 − 6 = 280.
    EXPECT_EQ(jedna.btnClose->x(), 300 - 14 - 6);

    TfrmKomunikat wiele;
    r.text = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6");
    wiele.Przygotuj(r);
    // Six lines push the label past 50 pixels, and the window follows the label's height plus 20 +
    // 24 + 34.
    EXPECT_EQ(wiele.height(), wiele.Label1->height() + 20 + 24 + 34);
    EXPECT_GT(wiele.Label1->height(), 50);

    TfrmKomunikat przyciski;
    r.text = QStringLiteral("Numer NIP ma złą cyfrę kontrolną.");
    r.captions[0] = QStringLiteral("Poprawię");
    r.captions[1] = QStringLiteral("Zapisz jak jest");
    r.captions[2] = QStringLiteral("Zapisz wszystkie jak są");
    r.captions[3] = QStringLiteral("Pomiń");
    przyciski.Przygotuj(r);
    // The expected width is measured with the button's own font, so the check holds on any font
    // the platform provides.
    const int tekst = QFontMetrics(przyciski.btn2->font()).horizontalAdvance(r.captions[1]);
    EXPECT_EQ(przyciski.btn2->width(), tekst + 35) << "a long caption grows its button";
    EXPECT_LT(przyciski.btn4->x(), przyciski.btn3->x());
    EXPECT_LT(przyciski.btn2->x(), przyciski.btn1->x()) << "buttons run btn4 .. btn1 from the left";
    // The right edge of btn1 plus 1 and a 4-pixel margin equals the window width, so the row sets
    // the width once it is wider than 300.
    EXPECT_EQ(przyciski.btn1->geometry().right() + 1 + 4, przyciski.width()) << "a wide row widens the window";
    EXPECT_GT(przyciski.width(), 300);

    TfrmKomunikat fraza;
    r.phrase = QStringLiteral("TAK");
    r.text = QStringLiteral("Wpisz TAK");
    fraza.Przygotuj(r);
    // The phrase edit adds its own height plus 40 pixels to the one-line height, and sits 10
    // pixels below the label, aligned with its left edge.
    EXPECT_EQ(fraza.height(), 70 + 24 + 34 + fraza.edHaslo->height() + 40);
    EXPECT_EQ(fraza.edHaslo->y(), fraza.Label1->geometry().bottom() + 1 + 10);
    EXPECT_EQ(fraza.edHaslo->x(), fraza.Label1->x());
}

// The font check allows either a fixed-pitch font or the family named by RodzinaStalaSzerokosc(),
// since a font need not report fixed pitch.
TEST(MessageWindow, MonospaceTextAndDefaultButtonTakesTheFocus)
{
    test::FakeServices fakes;
    OknoKomunikatow okno(fakes);
    okno.odpowiedz([](TfrmKomunikat& o) {
        EXPECT_TRUE(o.Label1->font().fixedPitch() || o.Label1->font().family() == RodzinaStalaSzerokosc());
        EXPECT_EQ(o.focusWidget(), o.btn2);
        enter(o);
    });
    // Here the default button is 2, so the focus starts on btn2 and Enter answers 2.
    EXPECT_EQ(PokazKomunikat(2, QStringLiteral("T"), QStringLiteral("a  b\nc  d"), QStringLiteral("Jeden"),
                             QStringLiteral("Dwa"), QStringLiteral("Trzy"), QString(), 2, 3, true),
              2)
        << "Enter presses the focused default button";
    okno.odpowiedz([](TfrmKomunikat& o) { o.close(); });
    // With default 1 and cancel 3, closing the window answers 3.
    EXPECT_EQ(PokazKomunikat(2, QStringLiteral("T"), QStringLiteral("x"), QStringLiteral("Jeden"),
                             QStringLiteral("Dwa"), QStringLiteral("Trzy"), QString(), 1, 3),
              3)
        << "closing answers the highest cancel button";
}
