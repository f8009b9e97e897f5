// The main window's 1.5% window and what its OK pushes into a set whose 1.5%
// steps are hidden: the stored choice shown again without its phrase, the
// one-organisation lock, the ten-digit number, the previous number kept for an
// unknown one, and every step and return holding the choice, also after the
// set is saved and read again.

#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/frm_1procent_show.h"
#include "wizard/jeden_procent.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/kreator_lista.h"
#include "wizard/okno_1procent.h"
#include "wizard/steps/jeden_proc_podatku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QCheckBox>
#include <QLabel>

#include <map>

using namespace davevo;

namespace {

// Fixture for the 1.5% window tests. It replaces the program-wide organisation lookup and 1.5%
// options, and saves both first so TearDown can put them back. Without that, the lookup and
// options would carry into later tests.
class Okno1ProcentTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates the wizard window, so it must run before okno->Dane() is used at
        // the end of this method.
        OknoKrokowTest::SetUp();
        // The options are copied before any line below changes them, so TearDown restores the
        // values the program had before this test.
        dawneOpcje = Glowna().opcje();
        dawneSzukanie = SzukajOrganizacji;
        // The lookup knows two numbers, "0000000525" and "0000000555". Any other number gives
        // std::nullopt, which is how the unknown-number case ("4711") is produced.
        SzukajOrganizacji = [](const QString& krs) -> std::optional<QString> {
            static const std::map<QString, QString> slownik = {{QStringLiteral("0000000525"), QStringLiteral("Fundacja Pięćset")},
                                                               {QStringLiteral("0000000555"), QStringLiteral("Fundacja Domyślna")}};
            const auto it = slownik.find(krs);
            return it == slownik.end() ? std::nullopt : std::optional<QString>(it->second);
        };
        // The first-time flag is cleared so the window starts from the options' proposal rather
        // than a stored choice. TheWindowShowsTheStoredChoiceWithoutItsPhrase sets it to true to
        // get the stored one.
        Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = false;
        o().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = true;
        o().opcje_oppRodzajKRS = QStringLiteral("wiele");
        // This proposed number is what the window shows before any choice. It is also the previous
        // number put back when an unknown one is typed.
        o().opcje_oppNrKRS = QStringLiteral("0000000555");
        o().opcje_oppCel = QStringLiteral("Cel domyślny");
        // The phrase is written in front of the goal in the returns and the global goal key. For
        // example, goal "na leki" is stored as "VEVAVU na leki". The window shows the goal and the
        // phrase apart.
        o().opcje_oppCelFraza = QStringLiteral("VEVAVU");
        o().opcje_oppCzyFrazaDlaWszystkich = true;
        okno->Dane().SetMetoda(kmKreator);
    }
    void TearDown() override
    {
        Glowna().opcje() = dawneOpcje;
        // The flag is cleared again because TheWindowShowsTheStoredChoiceWithoutItsPhrase leaves
        // it set to true.
        Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = false;
        SzukajOrganizacji = dawneSzukanie;
        OknoKrokowTest::TearDown();
    }
    OpcjeProgramu& o() { return Glowna().opcje(); }

    // The window run by the modal runner: the number and goal typed, the
    // consent set, then OK. The answers after OK (none after Cancel).
    std::optional<Wybor1Procent> okno1Procent(const QString& krs, const QString& cel, bool zgoda, bool ok = true)
    {
        // The handler captures krs, cel, zgoda and ok by reference, so it must run within the
        // PokazTfrm1procentShow call below, while those parameters still exist.
        uslugi.modal.handlers[QStringLiteral("frm1procentShow")] = [&](QDialog& d) {
            auto& w = static_cast<Tfrm1procentShow&>(d);
            // What the window offered is recorded before anything is typed. This lets a test check
            // the initial proposal even when the window is cancelled.
            pokazane = w.Wybor();
            // Enters the number field before its value is set, as a user's typing would. The tests
            // expect the number check to run when the field is left.
            w.OrganizacjaWejscie();
            w.frm1procentShow_organizacja->SetValue(krs);
            w.frm1procentShow_cel->SetText(cel);
            w.frm1procentShow_zgoda->setChecked(zgoda);
            (ok ? w.btnZatwierdz : w.btnAnuluj)->Click();
            return d.result();
        };
        // Returns std::nullopt after Cancel and the answers after OK.
        // TheWindowShowsTheStoredChoiceWithoutItsPhrase relies on the Cancel case.
        return PokazTfrm1procentShow(nullptr, *okno);
    }
    // Appends a 1.5% step for the form and person to the road, then adds the matching return so
    // raport() can find it. The lookup must use the same person key as the insert, or IndexOf
    // misses the frame.
    TfmKreatorKrok_1ProcPodatku* krok(TfrmKreator& k, TDeklaracja forma, TTypPodatnika osoba)
    {
        const QString ramka = QStringLiteral("fmKreatorKrok_1ProcPodatku");
        // A PIT-37 step is keyed without a person. (dPIT37, tpPodatnik) gives the key tpNieznany,
        // while (dPIT38, tpMalzonek) keeps tpMalzonek. The return itself is added with the real
        // person at the DodajZeznanie call.
        const TTypPodatnika osobaKroku = forma == dPIT37 ? tpNieznany : osoba;
        // Inserting at Count() places the step after all existing steps.
        k.Kroki().InsertSingleton(k.Kroki().Count(), KlasaKroku::Ramka(ramka), osobaKroku, forma, 0, -1);
        auto* s = dynamic_cast<TfmKreatorKrok_1ProcPodatku*>(
            k.Kroki().GetFrame(k.Kroki().IndexOf(ramka, osobaKroku, forma, 0)));
        DodajZeznanie(*s, forma, osoba);
        return s;
    }
    // Gives nullptr when the set has no return for that form and person. sprawdz asserts it is
    // non-null before reading cells.
    TVXTReport* raport(TfrmKreator& k, TDeklaracja forma, TTypPodatnika osoba)
    {
        const int i = k.Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? nullptr : k.Deklaracje().GetReport(i);
    }

    // Holds what the window showed in the last run of okno1Procent. It stays empty until a window
    // has run.
    std::optional<Wybor1Procent> pokazane;
    OpcjeProgramu dawneOpcje;
    std::function<std::optional<QString>(const QString&)> dawneSzukanie;
};

// These three arrays are parallel: index i in each describes the same return. Both PIT-38 entries
// name the same cells and consent box because the taxpayer and the spouse each have their own
// report.
const std::pair<TDeklaracja, TTypPodatnika> kZeznania[] = {{dPIT37, tpPodatnik}, {dPIT38, tpPodatnik}, {dPIT38, tpMalzonek}};
const std::pair<const char*, const char*> kKomorki[] = {
    {"kom_pit37_krs", "kom_pit37_cel"}, {"kom_pit38_krs", "kom_pit38_cel"}, {"kom_pit38_krs", "kom_pit38_cel"}};
const char* const kZgody[] = {"cb_pit37_zgoda", "cb_pit38_zgoda", "cb_pit38_zgoda"};

} // namespace

TEST_F(Okno1ProcentTest, OkPushesTheChoiceIntoEveryStepAndReturnAlsoAfterTheSetIsReadAgain)
{
    std::vector<TfmKreatorKrok_1ProcPodatku*> kroki;
    for (const auto& [forma, osoba] : kZeznania)
        kroki.push_back(krok(*okno, forma, osoba));

    // The number "525" is typed short, and OK returns it padded to ten digits, "0000000525".
    const std::optional<Wybor1Procent> wybor = okno1Procent(QStringLiteral("525"), QStringLiteral("na leki"), true);
    ASSERT_TRUE(wybor);
    EXPECT_EQ(wybor->frm1procentShow_organizacja, QStringLiteral("0000000525"));
    // Saving the choice pushes it into every step, every return and the global keys checked below.
    ZapiszWybor1Procent(*okno, o(), Glowna().stan(), *wybor);

    // Each step should hold the goal without its phrase. Its return's cell should hold the goal
    // with the phrase in front. The kiedy text and the index i label any failing line.
    auto sprawdz = [&](TfrmKreator& k, const std::vector<TfmKreatorKrok_1ProcPodatku*>& s, const char* kiedy) {
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i]->KRS(), QStringLiteral("0000000525")) << kiedy << i;
            EXPECT_EQ(s[i]->Cel(), QStringLiteral("na leki")) << kiedy << i;
            EXPECT_TRUE(s[i]->PoleZgody()->Checked()) << kiedy << i;
            TVXTReport* r = raport(k, kZeznania[i].first, kZeznania[i].second);
            // ASSERT_NE inside the lambda returns only from the lambda, so a missing report ends
            // that check and the test goes on.
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->GetCell(QLatin1String(kKomorki[i].first))->AsString(), QStringLiteral("0000000525")) << kiedy << i;
            EXPECT_EQ(r->GetCell(QLatin1String(kKomorki[i].second))->AsString(), QStringLiteral("VEVAVU na leki"))
                << kiedy << i;
            EXPECT_TRUE(r->GetCell(QLatin1String(kZgody[i]))->AsBoolean()) << kiedy << i;
        }
    };
    sprawdz(*okno, kroki, "pushed ");
    EXPECT_EQ(okno->Dane().Globalne().GetWartoscAsString(QLatin1String(KluczCelu1Procent)), QStringLiteral("VEVAVU na leki"));

    // Saved, then read into a new wizard window whose road puts the steps in again.
    for (TfmKreatorKrok_1ProcPodatku* s : kroki)
        s->Save();
    okno->ZapiszListeDeklaracji();
    const QString plik = folder.file(QStringLiteral("zestaw.xml"));
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
    // The flag is cleared as it would be in a new program run, so the re-read steps must get the
    // choice from the file rather than from in-memory state.
    Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = false; // a later run
    auto nowe = std::make_unique<TfrmKreator>();
    OknoKreatoraListy = nowe.get();
    ASSERT_TRUE(nowe->Dane().ImportDataFromFile(plik));
    // The method is set after the import, in the same way the fixture sets it for a new set.
    nowe->Dane().SetMetoda(kmKreator);
    std::vector<TfmKreatorKrok_1ProcPodatku*> ponownie;
    for (const auto& [forma, osoba] : kZeznania)
        ponownie.push_back(krok(*nowe, forma, osoba));
    for (TfmKreatorKrok_1ProcPodatku* s : ponownie)
        s->Init();
    sprawdz(*nowe, ponownie, "read again ");
    EXPECT_EQ(nowe->Dane().Globalne().GetWartoscAsString(QLatin1String(KluczKRS1Procent)), QStringLiteral("0000000525"));
    OknoKreatoraListy = okno.get();
}

TEST_F(Okno1ProcentTest, TheWindowShowsTheStoredChoiceWithoutItsPhrase)
{
    TKreatorDaneNode& g = okno->Dane().Globalne();
    // Before any choice: the options' proposal.
    ASSERT_TRUE(okno1Procent(QStringLiteral("0000000555"), QString(), false, false) == std::nullopt);
    EXPECT_EQ(pokazane->frm1procentShow_organizacja, QStringLiteral("0000000555"));

    // Simulates a stored choice in the set's global keys. Together with the flag set to true, it
    // makes the window show the stored choice instead of the proposal.
    g.SetWartoscAsString(QLatin1String(KluczKRS1Procent), QStringLiteral("0000000525"));
    g.SetWartoscAsString(QLatin1String(KluczCelu1Procent), QStringLiteral("VEVAVU na leki"));
    g.SetWartoscAsBoolean(QLatin1String(KluczZgody1Procent), true);
    Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = true;
    // Constructed directly, without the modal runner, so its fields can be read before anything is
    // typed or closed.
    Tfrm1procentShow w(o(), Glowna().stan(), okno.get());
    EXPECT_EQ(w.frm1procentShow_organizacja->Value(), QStringLiteral("0000000525"));
    // The stored "VEVAVU na leki" is shown split into two parts. The goal field gets "na leki" and
    // the phrase label gets "VEVAVU".
    EXPECT_EQ(w.frm1procentShow_cel->Text(), QStringLiteral("na leki"));
    EXPECT_EQ(w.labCelFraza->text(), QStringLiteral("VEVAVU"));
    EXPECT_TRUE(w.frm1procentShow_zgoda->isChecked());
    // The organisation's name comes from the replaced lookup for "0000000525".
    EXPECT_EQ(w.lblfrm1procentShow_nazwa_organizacji->text(), QStringLiteral("Fundacja Pięćset"));
    EXPECT_FALSE(w.panNazwa->isHidden());
}

TEST_F(Okno1ProcentTest, LeavingTheNumberKeepsAKnownOneInTenDigitsAndPutsThePreviousBackForAnUnknownOne)
{
    struct Przypadek {
        const char* opis;
        const char* rodzaj;
        const char* wpisany;
        const char* wynik;
        QStringList komunikaty;
    };
    // For a known number, "525" becomes "0000000525" with no message. For an unknown one, "4711"
    // is not in the lookup, so the previous "0000000555" comes back with one message.
    const Przypadek przypadki[] = {
        {"short known number", "wiele", "525", "0000000525", {}},
        {"unknown number", "wiele", "4711", "0000000555",
         {QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni.")}},
    };
    for (const Przypadek& p : przypadki) {
        o().opcje_oppRodzajKRS = QLatin1String(p.rodzaj);
        // Messages are cleared for each case so each one compares only the messages its own window
        // showed.
        uslugi.messages.shown.clear();
        const std::optional<Wybor1Procent> w = okno1Procent(QLatin1String(p.wpisany), QStringLiteral("cel"), false);
        ASSERT_TRUE(w) << p.opis;
        EXPECT_EQ(w->frm1procentShow_organizacja, QLatin1String(p.wynik)) << p.opis;
        QStringList t;
        for (const auto& m : uslugi.messages.shown)
            t << m.text;
        EXPECT_EQ(t, p.komunikaty) << p.opis;
    }
    // One organisation: the number cannot be changed, the goal can.
    o().opcje_oppRodzajKRS = QStringLiteral("jedna");
    Tfrm1procentShow w(o(), Glowna().stan(), okno.get());
    EXPECT_FALSE(w.frm1procentShow_organizacja->isEnabled());
    EXPECT_TRUE(w.frm1procentShow_cel->isEnabled());
}
