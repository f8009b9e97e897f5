// The step base: identity and node key, saved state, typed load and save,
// change detection, panel order, help and link buttons, the amount and count
// drop-downs of a step.

#include "wizard/krok_kreatora.h"

#include "calc/rejestr_klas.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "forms/modal_result.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/drop_down.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Records the help topics opened.
class GlownaPomocy final : public OknoGlowneProste {
public:
    // Help topics in the order they were opened; the override only records them.
    QStringList tematy;
    void ShowHelpWithParameter(const QString& t) override { tematy << t; }
};

class KrokKreatoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        // Steps reach the main window through this global, so the recording object is installed
        // before the window is built.
        InstalujGlowna(&glowna);
        DziennikKrokow().clear();
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno = std::make_unique<TfrmKreator>();
    }
    void TearDown() override
    {
        // The window is destroyed while glowna is still installed; the global is then cleared,
        // because glowna, a member, is destroyed after TearDown.
        okno.reset();
        InstalujGlowna(nullptr);
    }

    // A step of the stand-in class under that frame name, inserted after the
    // seed.
    TwzfmKreatorKrok* wstaw(const RejestracjaKroku& r, TTypPodatnika typ = tpNieznany,
                            TDeklaracja dekl = dNieznana, int numer = 0, const QString& params = QString())
    {
        // Goes at the end with no parent step (-1). InsertSingleton returns only a bool, so the
        // frame is found by its identity; if the insertion was refused, the step already in the
        // list is returned.
        okno->Kroki().InsertSingleton(okno->Kroki().Count(), r.klasa(), typ, dekl, numer, -1, params);
        return okno->Kroki().GetFrame(okno->Kroki().IndexOf(r.klasa(), typ, dekl, numer, params));
    }

    FakeServices uslugi;
    GlownaPomocy glowna;
    KrokiPoczatkowe seeds;
    std::unique_ptr<TfrmKreator> okno;
};

// Reads the "Stan" attribute the step wrote into its data node on Save.
QString stan(TwzfmKreatorKrok* k) { return k->Wezel().GetAtrybutAsString(QStringLiteral("Stan")); }

} // namespace

TEST_F(KrokKreatoraTest, NodeKeyIsFrameNameKindPersonNumberAndParameters)
{
    okno->SetMetoda(kmKreator);
    // The key is built as frame name, declaration, person, number and parameters, each followed by
    // "_", so an empty parameter leaves a trailing "_".
    EXPECT_EQ(okno->Kroki().GetFrame(0)->XMLNazwa(), QStringLiteral("fmKreatorKrok_Kreator_0_0_0_"));
    RejestracjaKroku pit11(QStringLiteral("fmKreatorKrok_Pit11"));
    EXPECT_EQ(wstaw(pit11, tpPodatnik, dNieznana, 2)->XMLNazwa(), QStringLiteral("fmKreatorKrok_Pit11_0_1_2_"));
    EXPECT_EQ(wstaw(pit11, tpMalzonek, dPIT36, 0, QStringLiteral("x"))->XMLNazwa(),
              QStringLiteral("fmKreatorKrok_Pit11_") + QString::number(dPIT36) + QStringLiteral("_2_0_x"));
    // The short name drops a fixed number of leading characters, not everything up to an
    // underscore.
    EXPECT_EQ(okno->Kroki().GetFrame(1)->KrotkaNazwa(), QStringLiteral("Pit11"));
    RejestracjaKroku sterujacy(QStringLiteral("fmKreatorKrokSterujacy_Podsumowanie"));
    // "fmKreatorKrokSterujacy_Podsumowanie" loses its first 14 characters, the length of
    // "fmKreatorKrok_", which leaves "terujacy_Podsumowanie".
    EXPECT_EQ(wstaw(sterujacy)->KrotkaNazwa(), QStringLiteral("terujacy_Podsumowanie"));
}

TEST_F(KrokKreatoraTest, SavedStateIsShownActiveOnScreenShownDuringRebuildAndControllingWhenNeverShown)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    RejestracjaKroku ster(QStringLiteral("fmKreatorKrokSterujacy_S"));
    okno->SetMetoda(kmKreator);
    okno->Kroki().Add(a.klasa(), tpNieznany, dNieznana, 0, -1);
    okno->Kroki().Add(ster.klasa(), tpNieznany, dNieznana, 0, -1);
    okno->Kroki().Sterujacy(2, true);
    okno->Kroki().Start();
    okno->Kroki().Next(); // on A, shown and active
    TwzfmKreatorKrok* krokA = okno->Kroki().GetFrame(1);
    krokA->Save();
    // A, active on screen, saves "010100"; a controlling step that was never shown saves "000010".
    EXPECT_EQ(stan(krokA), QStringLiteral("010100"));
    okno->Kroki().GetFrame(2)->Save();
    EXPECT_EQ(stan(okno->Kroki().GetFrame(2)), QStringLiteral("000010"));
    okno->Kroki().UpdateKroki(0); // the opening step passed and saved in the rebuild
    // The seed, passed and saved by UpdateKroki(0), saves "010000": the same as A except the
    // fourth character.
    EXPECT_EQ(stan(okno->Kroki().GetFrame(0)), QStringLiteral("010000"));
}

TEST_F(KrokKreatoraTest, ControlsAreSavedByClassAndReadBackIntoAFreshFrame)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(a);
    k->K<TSCCheckbox>(QStringLiteral("kre_A_ster_tak"))->SetChecked(true);
    k->K<TSCMaskEdit>(QStringLiteral("kre_A_kom_tekst"))->SetText(QStringLiteral("Żółw"));
    k->K<TVevavuComboFloat>(QStringLiteral("kre_A_kom_kwota"))->SetValue(1234.5);
    k->K<TSCIntSpinEdit>(QStringLiteral("kre_A_ster_ile"))->SetIntValue(3);
    // Each control is saved according to its class: checkbox as boolean, mask edit as string,
    // float combo as float, spin box as integer.
    k->Save();
    TKreatorDaneNode& w = k->Wezel();
    EXPECT_TRUE(w.GetWartoscAsBoolean(QStringLiteral("kre_A_ster_tak")));
    EXPECT_EQ(w.GetWartoscAsString(QStringLiteral("kre_A_kom_tekst")), QStringLiteral("Żółw"));
    EXPECT_DOUBLE_EQ(w.GetWartoscAsFloat(QStringLiteral("kre_A_kom_kwota")), 1234.5);
    // The float combo also stores a companion "Restr" value, 0 here.
    EXPECT_DOUBLE_EQ(w.GetWartoscAsFloat(QStringLiteral("kre_A_kom_kwotaRestr")), 0);
    EXPECT_EQ(w.GetWartoscAsInteger(QStringLiteral("kre_A_ster_ile")), 3);

    // A separate frame of the same class, owned by the test and not in the list.
    std::unique_ptr<TwzfmKreatorKrok> drugi(a.klasa()->Utworz(*okno));
    // The same identity as the listed step maps this frame to the same data node, so Load reads
    // back what Save wrote.
    drugi->UstawTozsamosc(tpNieznany, dNieznana, 0, -1, QString());
    drugi->Load();
    EXPECT_TRUE(drugi->K<TSCCheckbox>(QStringLiteral("kre_A_ster_tak"))->Checked());
    EXPECT_EQ(drugi->K<TSCMaskEdit>(QStringLiteral("kre_A_kom_tekst"))->Text(), QStringLiteral("Żółw"));
    EXPECT_DOUBLE_EQ(drugi->K<TVevavuComboFloat>(QStringLiteral("kre_A_kom_kwota"))->Value(), 1234.5);
    EXPECT_EQ(drugi->K<TSCIntSpinEdit>(QStringLiteral("kre_A_ster_ile"))->IntValue(), 3);
}

TEST_F(KrokKreatoraTest, ChangeDetectionSeesInputsButNotACountCombo)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(a);
    // SprawdzStanPrzed takes the before-snapshot; the global flag is reset so only changes made
    // after it count.
    k->SprawdzStanPrzed();
    glowna::UstawWykrytoZmiany(false);
    // A count combo is left out of change detection: setting it raises neither the step's flag nor
    // the global one.
    k->K<TVevavuComboInteger>(QStringLiteral("kre_A_ster_liczba"))->SetValue(4);
    EXPECT_FALSE(k->CzyWykrytoZmiany());
    EXPECT_FALSE(glowna::CzyWykrytoZmiany());
    k->K<TSCCheckbox>(QStringLiteral("kre_A_ster_tak"))->SetChecked(true);
    EXPECT_TRUE(k->CzyWykrytoZmiany());
    EXPECT_TRUE(glowna::CzyWykrytoZmiany());
}

TEST_F(KrokKreatoraTest, UserClickFiresChangeThenClickButSettingFromCodeNeither)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    auto* box = wstaw(a)->K<TSCCheckbox>(QStringLiteral("kre_A_ster_tak"));
    QStringList zdarzenia;
    QObject::connect(box, &TSCCheckbox::OnChange, [&] { zdarzenia << QStringLiteral("change"); });
    QObject::connect(box, &TSCCheckbox::OnClick, [&] { zdarzenia << QStringLiteral("click"); });
    // Setting the box from code fires neither signal.
    box->SetChecked(true);
    EXPECT_TRUE(zdarzenia.isEmpty());
    // A user click fires OnChange before OnClick and toggles the box, so it ends up unchecked.
    box->click();
    EXPECT_EQ(zdarzenia, (QStringList{QStringLiteral("change"), QStringLiteral("click")}));
    EXPECT_FALSE(box->Checked());
}

TEST_F(KrokKreatoraTest, VisibleTopPanelsStackByTabOrderThenIndex)
{
    auto z = std::make_shared<ZachowanieKroku>();
    const QString panel = QString::number(kPanel);
    // Each row describes a panel 760 wide and 40 high; the last column carries "top", a tab order
    // and an optional "hidden".
    z->wiersze = {{"kre_{S}_pan_p", panel, "", "", "0", "0", "760", "40", "top;tab=2"},
                  {"kre_{S}_pan_q", panel, "", "", "0", "0", "760", "40", "top;tab=1"},
                  {"kre_{S}_pan_ukryty", panel, "", "", "0", "0", "760", "40", "top;tab=0;hidden"}};
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"), z);
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(a);
    k->resize(1000, 700);
    // Hidden panels are left out; the rest are stacked from the top by tab order, with table order
    // breaking ties.
    k->UporzadkujPanele();
    auto y = [k](const char* n) { return k->K<TSCPanel>(QLatin1String(n))->y(); };
    // Tab orders 0 (the standard panel), 1, 2: the second panel of the table
    // stands above the first.
    EXPECT_LT(y("kre_A_pan_1"), y("kre_A_pan_q"));
    EXPECT_LT(y("kre_A_pan_q"), y("kre_A_pan_p"));
    // q sits at 200 and p directly below it at 240, one 40-pixel panel further down.
    EXPECT_EQ(y("kre_A_pan_q"), 200);
    EXPECT_EQ(y("kre_A_pan_p"), 240);
}

TEST_F(KrokKreatoraTest, LeftColumnKeepsTheContentCentred)
{
    // The expected widths match half the width beyond 760, in integer division and never negative:
    // (1000-760)/2 = 120, (761-760)/2 = 0, and 700 gives 0.
    EXPECT_EQ(TwzfmKreatorKrok::SzerokoscLewejKolumny(1000), 120);
    EXPECT_EQ(TwzfmKreatorKrok::SzerokoscLewejKolumny(761), 0);
    EXPECT_EQ(TwzfmKreatorKrok::SzerokoscLewejKolumny(700), 0);
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(a);
    k->resize(1000, 600);
    // The layout is checked only after show; the content then starts 120 pixels from the step's
    // left edge.
    k->show();
    EXPECT_EQ(k->pnlZawartoscLeft->width(), 120);
    EXPECT_EQ(k->scrollZawartosc->mapTo(k, QPoint(0, 0)).x(), 120);
}

TEST_F(KrokKreatoraTest, HelpButtonOpensItsTopicAndLinkButtonOnlyAKnownArticle)
{
    glowna.wartosci.opcje_hostStronaProducenta = QStringLiteral("https://pomoc.example");
    RejestracjaKroku pit11(QStringLiteral("fmKreatorKrok_Pit11"));
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(pit11, tpPodatnik);
    // The help button opens the topic between "par_" and "_numer" in its name.
    k->K<TVevavuButton>(QStringLiteral("kre_Pit11_par_kup_stosunek_pracy_numer_2"))->Click();
    EXPECT_EQ(glowna.tematy, QStringList{QStringLiteral("kup_stosunek_pracy")});

    auto* link = k->K<TVevavuButton>(QStringLiteral("kre_Pit11_link_artykul"));
    link->setToolTip(QStringLiteral(" https://pomoc.example/jak-rozliczyc-pit/pit-36L "));
    // Of the three link clicks, only one opens a topic, "pit36l"; the empty tooltip opens nothing,
    // and an address that is not a known article is ignored.
    link->Click();
    link->setToolTip(QStringLiteral("https://pomoc.example/jak-rozliczyc-pit/pit-36l"));
    link->Click();
    link->setToolTip(QString());
    link->Click();
    EXPECT_EQ(glowna.tematy, (QStringList{QStringLiteral("kup_stosunek_pracy"), QStringLiteral("pit36l")}));
    // The link button also has an image for its off state.
    EXPECT_FALSE(link->PictureOff().isNull());
}

TEST_F(KrokKreatoraTest, AmountDropDownOfAStepStoresItsPartsAndTheirSum)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(a);
    auto* combo = k->K<TVevavuComboFloat>(QStringLiteral("kre_A_kom_kwota"));
    combo->SetValue(150);
    // First opening: the typed amount is one row; confirmed as it stands.
    int wierszy = -1;
    double pierwszy = 0;
    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        // On the first opening the dialog holds one row carrying the amount typed into the field.
        wierszy = e.Elementy().Count();
        pierwszy = e.Elementy().Items(0)->WartoscF();
        e.btnZatwierdzClick();
        return d.result();
    };
    combo->DropDown();
    EXPECT_EQ(wierszy, 1);
    EXPECT_DOUBLE_EQ(pierwszy, 150);
    TKreatorDaneNode& w = k->Wezel();
    // Confirming as it stands stores one part, SKL_F_0 = 150, and the field stays editable.
    EXPECT_DOUBLE_EQ(w.GetSkladowaAsFloat(QStringLiteral("kre_A_kom_kwota"), QStringLiteral("SKL_F_0")), 150);
    EXPECT_FALSE(combo->GetEditReadOnly());

    // Parts 100, 0 with description "x" and 50: three parts kept, read-only.
    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        e.Elementy().Items(0)->WpiszWartosc(100);
        e.btnDodajClick();
        e.Elementy().Items(1)->WpiszOpis(QStringLiteral("x"));
        e.btnDodajClick();
        e.Elementy().Items(2)->WpiszWartosc(50);
        // The parts 100, 0 and 50 sum to 150 while the dialog is still open.
        EXPECT_DOUBLE_EQ(e.Suma()->Value(), 150);
        e.btnZatwierdzClick();
        return d.result();
    };
    combo->DropDown();
    EXPECT_DOUBLE_EQ(combo->Value(), 150);
    // With more than one part the field turns read-only and shows the extra marker.
    EXPECT_TRUE(combo->GetEditReadOnly());
    EXPECT_TRUE(combo->AdditionalShow());
    EXPECT_DOUBLE_EQ(w.GetSkladowaAsFloat(QStringLiteral("kre_A_kom_kwota"), QStringLiteral("SKL_F_2")), 50);
    // Each part keeps its amount under SKL_F_n and its description under SKL_S_n; part 1 is zero
    // but kept because its description is "x".
    EXPECT_EQ(w.GetSkladowaAsString(QStringLiteral("kre_A_kom_kwota"), QStringLiteral("SKL_S_1")), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(w.GetWartoscAsFloat(QStringLiteral("kre_A_kom_kwota")), 150);

    // A blank zero part is dropped: 100 and an empty row keep one part.
    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        EXPECT_EQ(e.Elementy().Count(), 3);
        // Both part 2 (now 0, no description) and part 1 (0, description cleared) become blank, so
        // both are dropped.
        e.Elementy().Items(2)->WpiszWartosc(0);
        e.Elementy().Items(1)->WpiszOpis(QString());
        e.btnZatwierdzClick();
        return d.result();
    };
    combo->DropDown();
    // One part: its amount and its description.
    EXPECT_EQ(w.GetSkladoweIlosc(QStringLiteral("kre_A_kom_kwota")), 2);
    EXPECT_DOUBLE_EQ(w.GetSkladowaAsFloat(QStringLiteral("kre_A_kom_kwota"), QStringLiteral("SKL_F_0")), 100);
    EXPECT_DOUBLE_EQ(combo->Value(), 100);
    // Back to a single part, so the field becomes editable again and loses the marker.
    EXPECT_FALSE(combo->GetEditReadOnly());
    EXPECT_FALSE(combo->AdditionalShow());
}

TEST_F(KrokKreatoraTest, CancellingTheDropDownRestoresTheAmountAndAsksOnlyAfterAChange)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    auto* combo = wstaw(a)->K<TVevavuComboFloat>(QStringLiteral("kre_A_kom_kwota"));
    combo->SetValue(70);
    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        // Nothing was changed, so Cancel closes without asking and 70 stays.
        e.btnAnulujClick(); // nothing changed: closes at once
        return d.result();
    };
    combo->DropDown();
    EXPECT_TRUE(uslugi.messages.shown.empty());
    EXPECT_DOUBLE_EQ(combo->Value(), 70);

    uslugi.modal.handlers[QStringLiteral("frmDropDownFloat")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownFloat&>(d);
        e.Elementy().Items(0)->WpiszWartosc(500);
        EXPECT_DOUBLE_EQ(combo->Value(), 500); // the field follows the parts
        // Answer 2 refuses the question; answer 1, queued next, accepts it and lets the dialog
        // close.
        uslugi.messages.answers.push_back({2, {}});
        e.btnAnulujClick(); // "Nie": stays open
        EXPECT_EQ(d.result(), mrNone);
        uslugi.messages.answers.push_back({1, {}});
        e.btnAnulujClick();
        return d.result();
    };
    combo->DropDown();
    ASSERT_EQ(uslugi.messages.shown.size(), 2u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Anulować wprowadzone zmiany?"));
    // Two questions were shown, and cancelling puts back the 70 held before the dialog opened,
    // undoing the live 500.
    EXPECT_DOUBLE_EQ(combo->Value(), 70);
}

TEST_F(KrokKreatoraTest, CountDropDownStoresWholePartsAndItsCap)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    okno->SetMetoda(kmKreator);
    TwzfmKreatorKrok* k = wstaw(a);
    auto* combo = k->K<TVevavuComboInteger>(QStringLiteral("kre_A_ster_liczba"));
    combo->SetValue(2);
    int ograniczenie = -1;
    uslugi.modal.handlers[QStringLiteral("frmDropDownInteger")] = [&](QDialog& d) {
        auto& e = static_cast<TfrmDropDownInteger&>(d);
        // The cap field is read on opening; no cap was set for this combo, so it reads 0.
        ograniczenie = e.edtOgraniczenie->Value();
        e.Elementy().Items(0)->WpiszWartosc(2);
        e.btnDodajClick();
        e.Elementy().Items(1)->WpiszWartosc(3);
        e.btnZatwierdzClick();
        return d.result();
    };
    combo->DropDown();
    EXPECT_EQ(ograniczenie, 0);
    // Parts 2 and 3 give 5; whole-number parts are still stored under the SKL_F_ keys.
    EXPECT_EQ(combo->Value(), 5);
    EXPECT_EQ(k->Wezel().GetSkladowaAsInteger(QStringLiteral("kre_A_ster_liczba"), QStringLiteral("SKL_F_1")), 3);
    // Two parts make the field read-only, as with the amount combo.
    EXPECT_TRUE(combo->GetEditReadOnly());
}
