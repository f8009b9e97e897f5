// The taxpayer-choice and taxation-method steps on the wizard window: the
// spouse's panels by method, the spouse keys emptied, the persons picked in
// the register, the spouse identifier's checks, and the method's global
// values and form boxes.

#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_sc_panel.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/wybor_osoby.h"

#include <QKeyEvent>
#include <QApplication>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

const QString WP = QStringLiteral("fmKreatorKrok_WyborPodatnika");
const QString SO = QStringLiteral("fmKreatorKrok_SposobOpodatkowania");

class KrokiOsobTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        stareOsoby = RejestrPodatnikow;
    }
    void TearDown() override
    {
        OknoKrokowTest::TearDown();
        RejestrPodatnikow = stareOsoby;
    }
    std::function<bool(db::Dataset&, const WyborOsoby&)> stareOsoby;
    TKreatorDaneNode& g() { return okno->Dane().Globalne(); }
    TwzfmKreatorKrok* krok(TKreatorMetoda metoda, const QString& ramka)
    {
        okno->SetMetoda(metoda);
        okno->show();
        okno->Kroki().Start();
        // Inserted as a parent step inserts it: made, loaded, given its defaults.
        okno->Kroki().InsertSingleton(okno->Kroki().Count(), KlasaKroku::Ramka(ramka), tpNieznany, dNieznana, 0, -1);
        // The step is added last in the list, so it is found again by name rather than by the
        // insertion index, and PokazKrok must succeed for the step to be shown.
        const int i = okno->Kroki().IndexOfByNazwa(ramka);
        EXPECT_TRUE(okno->Kroki().PokazKrok(i));
        return okno->Kroki().GetFrame(i);
    }
    template <class T>
    T* k(TwzfmKreatorKrok* krok, const QString& nazwa)
    {
        // Looks up a control of the step by its full object name; no prefix is added here, so
        // callers join WP to the name themselves.
        return krok->K<T>(nazwa);
    }

};

} // namespace

TEST_F(KrokiOsobTest, GuidedJointSettlementShowsTheSpouseAndNeedsBothPersons)
{
    // The spouse flag and the taxpayer's names are set before the step is made, so its first load
    // shows the joint layout and the composed name in the label.
    g().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    g().SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("Kowalski"));
    g().SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("Jan"));
    TwzfmKreatorKrok* s = krok(kmKreator, WP);
    auto* cb = k<TSCCheckbox>(s, QStringLiteral("cbMalzonek"));
    EXPECT_TRUE(cb->Checked());
    // The box is checked yet hidden: in the guided method it follows the global value and is not
    // offered to the user.
    EXPECT_FALSE(cb->isVisible());
    EXPECT_TRUE(k<TSCPanel>(s, QStringLiteral("pnlDaneMalzonka"))->isVisible());
    // With the spouse panel shown, the taxpayer panel is 140 high; the individual test below
    // expects 240 once the spouse panel is hidden.
    EXPECT_EQ(k<TSCPanel>(s, WP + QStringLiteral("_pan_dane_podatnika"))->height(), 140);
    EXPECT_EQ(k<TSCLabel>(s, QStringLiteral("lblNazwaPodatnika"))->text(), QStringLiteral("Jan Kowalski"));
    // The spouse's button is the one to press next.
    EXPECT_EQ(k<TVevavuSCPanel>(s, QStringLiteral("btnListaMalzonek"))->property("wyglad").toString(),
              QStringLiteral("green"));
    // The spouse's surname is the one missing value. Setting it in the global node alone turns the
    // step correct, without touching any control.
    EXPECT_FALSE(s->IsCorrect());
    g().SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("Kowalska"));
    EXPECT_TRUE(s->IsCorrect());
}

TEST_F(KrokiOsobTest, GuidedIndividualSettlementEmptiesTheSpouseButKeepsItsRegisterId)
{
    // Spouse data and a register ID are seeded while malzonek_wybr stays unset, so the step
    // settles individually.
    g().SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("Kowalski"));
    g().SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("Kowalska"));
    g().SetWartoscAsString(QStringLiteral("mal_miejscowosc"), QStringLiteral("Radom"));
    g().SetWartoscAsInteger(QStringLiteral("mal_DBID"), 7);
    TwzfmKreatorKrok* s = krok(kmKreator, WP);
    EXPECT_FALSE(k<TSCPanel>(s, QStringLiteral("pnlDaneMalzonka"))->isVisible());
    EXPECT_EQ(k<TSCPanel>(s, WP + QStringLiteral("_pan_dane_podatnika"))->height(), 240);
    // Loading without the spouse empties the spouse's text keys, but mal_DBID keeps 7, so the link
    // to the register row survives.
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("mal_Nazwisko")), QString());
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("mal_miejscowosc")), QString());
    EXPECT_EQ(g().GetWartoscAsInteger(QStringLiteral("mal_DBID")), 7);
    EXPECT_TRUE(s->IsCorrect());

    // Married but settling alone: the spouse's identification is required.
    auto* zwiazek = k<TSCCheckbox>(s, WP + QStringLiteral("_ster_czy_pozostaje_w_zwiazku"));
    ASSERT_TRUE(zwiazek->isVisible());
    zwiazek->click();
    // Ticking the relationship box shows the spouse's identification panel. The step stays
    // incorrect until the first name, surname and identifier are typed.
    EXPECT_TRUE(k<TSCPanel>(s, WP + QStringLiteral("_pan_dane_malzonka_przy_pojedynczym"))->isVisible());
    EXPECT_FALSE(s->IsCorrect());
    k<TSCMaskEdit>(s, WP + QStringLiteral("_kom_PITUZ_imie_malzonek"))->SetText(QStringLiteral("Anna"));
    k<TSCMaskEdit>(s, WP + QStringLiteral("_kom_PITUZ_nazwisko_malzonek"))->SetText(QStringLiteral("Kowalska"));
    k<TSCMaskEdit>(s, WP + QStringLiteral("_kom_PITUZ_nipopesel_malzonek"))->SetText(QStringLiteral("02070803628"));
    EXPECT_TRUE(s->IsCorrect());
    // Update writes the controls back, so the relationship flag and the surname typed in the panel
    // land in the global node.
    s->Update();
    EXPECT_TRUE(g().GetWartoscAsBoolean(QStringLiteral("czy_pozostaje_w_zwiazku")));
    EXPECT_EQ(g().GetWartoscAsString(QStringLiteral("mal_zwiazek_nazwisko")), QStringLiteral("Kowalska"));
}

TEST_F(KrokiOsobTest, ActiveFormsPicksBothPersonsAndTheBoxesNeverStandTogether)
{
    int ktory = 0;
    // The replacement register hook counts its calls and returns false, as if nothing were chosen.
    // SetUp saved the original hook so it can be restored afterwards.
    RejestrPodatnikow = [&](db::Dataset&, const WyborOsoby& w) {
        ++ktory;
        (void)w;
        return false;
    };
    TwzfmKreatorKrok* s = krok(kmAktywna, WP);
    auto* cb = k<TSCCheckbox>(s, QStringLiteral("cbMalzonek"));
    auto* zwiazek = k<TSCCheckbox>(s, WP + QStringLiteral("_ster_czy_pozostaje_w_zwiazku"));
    EXPECT_TRUE(cb->isVisible());
    // The relationship box is clicked first, then the spouse box. The second click clears the
    // first and hides its panel, so the two are never ticked together.
    zwiazek->click();
    cb->click();
    EXPECT_TRUE(cb->Checked());
    EXPECT_FALSE(zwiazek->Checked());
    EXPECT_FALSE(k<TSCPanel>(s, WP + QStringLiteral("_pan_dane_malzonka_przy_pojedynczym"))->isVisible());
    // Update stores the spouse box in malzonek_wybr.
    s->Update();
    EXPECT_TRUE(g().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")));

    // The spouse first: refused until a taxpayer is chosen.
    k<TVevavuSCPanel>(s, QStringLiteral("btnListaMalzonek"))->Click();
    // Messages are recorded by the fixture's message service. Exactly one refusal is expected, and
    // the register hook is never called.
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_TRUE(uslugi.messages.shown[0].text.startsWith(QStringLiteral("Najpierw wybierz podatnika")));
    EXPECT_EQ(ktory, 0);
    k<TVevavuSCPanel>(s, QStringLiteral("btnListaPodatnik"))->Click();
    EXPECT_EQ(ktory, 0); // no database: no register to open
}

TEST_F(KrokiOsobTest, SpouseIdentifierFillsTheBirthDateOrIsQuestioned)
{
    TwzfmKreatorKrok* s = krok(kmAktywna, WP);
    // Ticking the relationship box brings up the spouse identifier field and its birth-date lists.
    k<TSCCheckbox>(s, WP + QStringLiteral("_ster_czy_pozostaje_w_zwiazku"))->click();
    auto* id = k<TSCMaskEdit>(s, WP + QStringLiteral("_kom_PITUZ_nipopesel_malzonek"));
    auto lista = [&](const char* reszta) { return k<TSCCombobox>(s, WP + QLatin1String(reszta))->Text(); };
    // Before any identifier is typed, the year list shows 2025 and holds 115 entries.
    EXPECT_EQ(lista("_ster_indywidualnie_data_ur_rok_malz"), QStringLiteral("2025"));
    EXPECT_EQ(k<TSCCombobox>(s, WP + QStringLiteral("_ster_indywidualnie_data_ur_rok_malz"))->count(), 115);

    // Only digits and Latin letters are typed.
    for (QChar c : QStringLiteral("0-2 27.08ą03624")) {
        // Each character is sent as a key press carrying only its text, so the field's own filter
        // decides what stays. The dashes, spaces, dot and 'ą' are dropped, leaving 02270803624.
        QKeyEvent klawisz(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(id, &klawisz);
    }
    EXPECT_EQ(id->Text(), QStringLiteral("02270803624"));
    // Leaving the field fills the three birth-date lists from the identifier. For 02270803624 the
    // test expects day 8, month 7, year 2002 and no message.
    Q_EMIT id->OnExit(id);
    EXPECT_EQ(lista("_ster_indywidualnie_data_ur_dzien_malz"), QStringLiteral("8"));
    EXPECT_EQ(lista("_ster_indywidualnie_data_ur_miesiac_malz"), QStringLiteral("7"));
    EXPECT_EQ(lista("_ster_indywidualnie_data_ur_rok_malz"), QStringLiteral("2002"));
    EXPECT_TRUE(uslugi.messages.shown.empty());

    // A wrong ten-character NIP is questioned; "Zapisz jak jest" keeps it.
    id->SetText(QStringLiteral("1234567891"));
    // An answer is queued before the exit check, so the question returns without a user; the
    // identifier is then expected unchanged.
    uslugi.messages.answers.push_back({2, {}});
    Q_EMIT id->OnExit(id);
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Numer PESEL lub NIP małżonka jest niepoprawny."));
    // captions[1] is the second button offered by the question.
    EXPECT_EQ(uslugi.messages.shown[0].captions[1], QStringLiteral("Zapisz jak jest"));
    EXPECT_EQ(id->Text(), QStringLiteral("1234567891"));
    // Nine characters pass silently.
    id->SetText(QStringLiteral("123456789"));
    // The count of recorded messages stays at one, so a nine-character value raises no question.
    Q_EMIT id->OnExit(id);
    EXPECT_EQ(uslugi.messages.shown.size(), 1u);
}

TEST_F(KrokiOsobTest, MethodStepStoresTheGlobalValuesAndTheTaxpayersPit37Boxes)
{
    TwzfmKreatorKrok* s = krok(kmAktywna, SO);
    // Builds the object name of radio option i; options 1 to 4 are used below.
    auto radio = [&](int i) { return k<TSCRadioButton>(s, QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_%1").arg(i)); };
    auto* art29Malz = k<TSCPanel>(s, QStringLiteral("kre_SposobOpodatkowania_pan_pit36_37_sposob_art29_malz"));
    // New: individually.
    EXPECT_TRUE(radio(1)->Checked());
    EXPECT_FALSE(art29Malz->isVisible());
    EXPECT_TRUE(s->IsCorrect());

    // Each case gives the radio to click, the expected podatnik_wybr and malzonek_wybr after Save,
    // and whether the spouse's non-resident panel shows.
    struct Przypadek {
        int radio;
        bool podatnik, malzonek, panelMalzonka;
    } przypadki[] = {{3, false, true, true}, {4, true, false, false}, {2, false, true, true}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.radio);
        radio(p.radio)->click();
        EXPECT_EQ(art29Malz->isVisible(), p.panelMalzonka);
        // The globals are read only after Save, which writes the chosen option into them.
        s->Save();
        EXPECT_EQ(g().GetWartoscAsBoolean(QStringLiteral("podatnik_wybr")), p.podatnik);
        EXPECT_EQ(g().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")), p.malzonek);
    }
    // The last case, radio 2, leaves the joint-settlement flag set.
    EXPECT_TRUE(g().GetWartoscAsBoolean(QStringLiteral("sposob_z_malzonkiem")));

    // The taxpayer's PIT-37 alone takes the boxes; the spouse's non-resident box
    // only in a joint settlement.
    TDeklaracjeLista& lista = okno->Deklaracje();
    // A taxpayer PIT-37 added to the empty list comes back at index 0.
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, okno->EkranObliczen()), 0);
    TVXTReport* pit37 = lista.GetReport(0);
    k<TSCCheckbox>(s, QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_art29_malz"))->click();
    // Przepisz copies the step onto the form's cells. With radio 2 and the box ticked, sposob_2
    // and the non-resident cell are set and sposob_1 is cleared.
    s->Przepisz();
    EXPECT_TRUE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_2"))->AsBoolean());
    EXPECT_FALSE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
    EXPECT_TRUE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_art29_malz"))->AsBoolean());

    radio(1)->click();
    s->Save();
    // The cell is cleared by hand and the box is ticked without a click, so the next Przepisz
    // alone decides the cell; with radio 1 the cell stays false.
    pit37->GetCell(QStringLiteral("kom_pit37_sposob_art29_malz"))->SetAsBoolean(false);
    k<TSCCheckbox>(s, QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_art29_malz"))->SetChecked(true);
    s->Przepisz();
    EXPECT_TRUE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
    EXPECT_FALSE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_art29_malz"))->AsBoolean());

    // Loaded again, the step shows the global values.
    g().SetWartoscAsBoolean(QStringLiteral("sposob_indywidualnie"), false);
    g().SetWartoscAsBoolean(QStringLiteral("sposob_samotnie_wych_dzieci"), true);
    // Load reads the globals back: sposob_indywidualnie false with sposob_samotnie_wych_dzieci
    // true selects option 4.
    s->Load();
    EXPECT_TRUE(radio(4)->Checked());
}
