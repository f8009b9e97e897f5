// The looks a step's controls copy from the templates window while it
// exists, and the label overlay that names a step's shown input controls in
// their places.

#include "forms/vevavu_sc_check_button.h"
#include "forms/vevavu_sc_panel.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/frm_kreator.h"
#include "wizard/frm_kreator_grafika.h"
#include "wizard/frm_labele_kreatora.h"
#include "wizard/wzory_wygladu.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// A stand-in step with one field of each class the looks know, a radio
// button inside a group box, a box coloured by its step, and a hidden panel.
std::shared_ptr<ZachowanieKroku> zachowanie()
{
    auto z = std::make_shared<ZachowanieKroku>();
    // Rows name their controls with {S}. The lookups below use kre_Wyglad_..., taking that part
    // from the registered class name fmKreatorKrok_Wyglad.
    const QString p = QStringLiteral("kre_{S}_pan_1");
    // Each row gives a name, a control class, a parent, a caption, four geometry numbers and
    // options. "hidden" hides a control, and fontcolor=255 gives the box the colour the test reads
    // as (0xFF, 0, 0).
    z->wiersze = {
        {QStringLiteral("kre_{S}_kom_kalk"), QString::number(kCalculator), p, "", "200", "32", "100", "22", ""},
        {QStringLiteral("kre_{S}_ster_lista"), QString::number(kCombobox), p, "", "200", "60", "100", "22", "items=A|B"},
        {QStringLiteral("kre_{S}_ster_radio"), QString::number(kRadio), p, "jeden", "200", "90", "100", "22", ""},
        {QStringLiteral("kre_{S}_ster_kolor"), QString::number(kCheckbox), p, "kolor", "200", "120", "100", "22",
         "fontcolor=255"},
        {QStringLiteral("kre_{S}_kom_ukryty"), QString::number(kMaskEdit), p, "", "200", "150", "100", "22", "hidden"},
        {QStringLiteral("kre_{S}_grp"), QString::number(kGroupBox), p, "grupa", "400", "32", "200", "80", ""},
        {QStringLiteral("kre_{S}_ster_wgrupie"), QString::number(kRadio), QStringLiteral("kre_{S}_grp"), "w grupie", "10",
         "20", "100", "22", ""},
        {QStringLiteral("kre_{S}_pan_2"), QString::number(kPanel), "", "", "0", "1", "760", "60", "top;hidden"},
        {QStringLiteral("kre_{S}_ster_wukrytym"), QString::number(kCheckbox), QStringLiteral("kre_{S}_pan_2"), "x", "16",
         "8", "100", "22", ""},
    };
    return z;
}

// Fixture whose krok() makes a new step of the registered class inside the wizard window on each
// call; the caller owns the step.
class WygladKrokowTest : public ::testing::Test {
protected:
    void SetUp() override { okno.resize(1000, 700); }
    TwzfmKreatorKrok* krok() { return rejestracja.klasa()->Utworz(okno); }
    // The disabled Base colour, compared against the grey the templates give.
    static QColor nieaktywny(const QWidget* w) { return w->palette().color(QPalette::Disabled, QPalette::Base); }

    FakeServices uslugi;
    TfrmKreator okno;
    RejestracjaKroku rejestracja{QStringLiteral("fmKreatorKrok_Wyglad"), zachowanie()};
};

} // namespace

TEST_F(WygladKrokowTest, StepsCopyTheTemplatesLooksOnlyWhileTheTemplatesWindowExists)
{
    // Taken before the templates window exists, to check that the built-in picture returns after
    // the window is gone.
    const QImage wbudowanyDalej = ObrazekWzoru(QStringLiteral("btnWzorDalej"), 1);
    std::unique_ptr<TwzfmKreatorKrok> bez(krok());
    // With no templates window, disabled edits keep a colour other than the template grey.
    EXPECT_NE(nieaktywny(bez->K<QWidget>(QStringLiteral("kre_Wyglad_kom_tekst"))), TfrmKreatorGrafika::KolorNieaktywny);

    // Making the window sets the global frmKreatorGrafika, and the window stays hidden.
    auto grafika = std::make_unique<TfrmKreatorGrafika>();
    EXPECT_EQ(frmKreatorGrafika, grafika.get());
    EXPECT_FALSE(grafika->isVisible());
    // The template radio is turned blue to show which steps' radios copy it.
    QPalette niebieski = grafika->rb_wzorPoleRadiowe_0->palette();
    niebieski.setColor(QPalette::WindowText, Qt::blue);
    grafika->rb_wzorPoleRadiowe_0->setPalette(niebieski);
    // This step is made after the change, because looks are copied when a step is made.
    std::unique_ptr<TwzfmKreatorKrok> s(krok());
    // Edits, calculators, spin edits and lists grey when disabled.
    for (const char* pole : {"kre_Wyglad_kom_tekst", "kre_Wyglad_kom_kalk", "kre_Wyglad_ster_ile", "kre_Wyglad_ster_lista"})
        EXPECT_EQ(nieaktywny(s->K<QWidget>(QLatin1String(pole))), TfrmKreatorGrafika::KolorNieaktywny) << pole;
    // A colour the step gave its box stays; a radio button in a group box
    // keeps its own looks, the one in the panel takes the template's.
    EXPECT_EQ(s->K<TSCCheckbox>(QStringLiteral("kre_Wyglad_ster_kolor"))->palette().color(QPalette::WindowText),
              QColor(0xFF, 0, 0));
    // The box keeps its own colour yet takes the template's style.
    EXPECT_EQ(s->K<TSCCheckbox>(QStringLiteral("kre_Wyglad_ster_kolor"))->Style(), grafika->cheb_wzorPoleCzekowe->Style());
    auto tekst = [&](const char* n) { return s->K<QWidget>(QLatin1String(n))->palette().color(QPalette::WindowText); };
    EXPECT_NE(tekst("kre_Wyglad_ster_wgrupie"), QColor(Qt::blue));
    EXPECT_EQ(tekst("kre_Wyglad_ster_radio"), QColor(Qt::blue));
    // The Next button's pictures are the template's.
    QImage zielony(40, 20, QImage::Format_ARGB32);
    zielony.fill(Qt::green);
    grafika->btnWzorDalej->SetPictureOn(zielony);
    // ObrazekWzoru reads the template's picture while the window exists.
    EXPECT_EQ(ObrazekWzoru(QStringLiteral("btnWzorDalej"), 1), zielony);

    // Destroying the window clears the global, and both pictures and new steps' looks go back to
    // the built-in ones.
    grafika.reset();
    EXPECT_EQ(frmKreatorGrafika, nullptr);
    EXPECT_EQ(ObrazekWzoru(QStringLiteral("btnWzorDalej"), 1), wbudowanyDalej);
    std::unique_ptr<TwzfmKreatorKrok> po(krok());
    EXPECT_NE(nieaktywny(po->K<QWidget>(QStringLiteral("kre_Wyglad_kom_tekst"))), TfrmKreatorGrafika::KolorNieaktywny);
}

TEST_F(WygladKrokowTest, TheOverlayNamesTheShownFieldsInTheirPlacesAndAClickCopiesTheName)
{
    std::unique_ptr<TwzfmKreatorKrok> s(krok());
    // The step is parented and shown, so its fields count as shown for the overlay.
    s->setParent(&okno);
    s->show();
    TfrmLabeleKreatora overlay;
    overlay.inicjuj(*s);
    QStringList nazwy;
    for (const TSCLabel* l : overlay.boxZawartosc->findChildren<TSCLabel*>()) {
        nazwy << l->text();
        const QWidget* pole = s->K<QWidget>(l->text());
        // Each label sits at its field's position.
        EXPECT_EQ(l->pos(), pole->pos()) << l->text().toStdString();
        EXPECT_EQ(l->font().pointSize(), 8);
    }
    // Sorted so the check does not depend on the order findChildren returns.
    nazwy.sort();
    // Absent from the list are the hidden field, the group box and its radio, and the hidden
    // panel's box.
    EXPECT_EQ(nazwy, (QStringList{"kre_Wyglad_kom_kalk", "kre_Wyglad_kom_kwota", "kre_Wyglad_kom_tekst",
                                  "kre_Wyglad_ster_ile", "kre_Wyglad_ster_kolor", "kre_Wyglad_ster_liczba",
                                  "kre_Wyglad_ster_lista", "kre_Wyglad_ster_radio", "kre_Wyglad_ster_tak"}));
    // The hidden panel is there with its place, and empty.
    const auto* pan2 = overlay.boxZawartosc->findChild<TSCPanel*>(QStringLiteral("kre_Wyglad_pan_2"));
    ASSERT_NE(pan2, nullptr);
    // The hidden panel is copied with its geometry but gets no labels inside.
    EXPECT_EQ(pan2->geometry(), s->K<QWidget>(QStringLiteral("kre_Wyglad_pan_2"))->geometry());
    EXPECT_TRUE(pan2->findChildren<QWidget*>().isEmpty());

    // Labels are named lab_ plus the field's name.
    auto* etykieta = overlay.boxZawartosc->findChild<TSCLabel*>(QStringLiteral("lab_kre_Wyglad_kom_kalk"));
    ASSERT_NE(etykieta, nullptr);
    // A left-button release inside the label copies its text to the clipboard.
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QApplication::sendEvent(etykieta, &puszczenie);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kre_Wyglad_kom_kalk"));
}

TEST_F(WygladKrokowTest, TheHiddenLabelsButtonOpensTheOverlayOfTheStepOnScreen)
{
    KrokiPoczatkowe seeds;
    // The wizard window is made the global list window for this test and cleared at the end.
    OknoKreatoraListy = &okno;
    okno.SetMetoda(kmAktywna);
    okno.show();
    okno.Kroki().Start();
    // The button is hidden, yet Click still opens the overlay.
    EXPECT_TRUE(okno.bLabele->isHidden());
    QStringList nazwy;
    // The handler takes the place of showing the overlay, matched by its name. It collects the
    // overlay's labels and returns 0.
    uslugi.modal.handlers[QStringLiteral("frmLabeleKreatora")] = [&](QDialog& d) {
        for (const TSCLabel* l : static_cast<TfrmLabeleKreatora&>(d).boxZawartosc->findChildren<TSCLabel*>())
            nazwy << l->text();
        return 0;
    };
    okno.bLabele->Click();
    // After Start, the overlay lists a field of the WyborPodatnika step.
    EXPECT_TRUE(nazwy.contains(QStringLiteral("kre_WyborPodatnika_ster_tak")));
    OknoKreatoraListy = nullptr;
}
