// The step list: single insertion and the first-time list, moving forward
// over the frontier and controlling steps, back, the rebuild, the progress
// bar, removing a card, the navigator, and a saved set rebuilt.

#include "wizard/kreator_lista.h"

#include "calc/rejestr_klas.h"
#include "data/okno_glowne.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"

#include <QLabel>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Fixture: each test starts from an empty step log, no first-time keys, and a new window in wizard
// mode, which holds only the seed step at index 0.
class KreatorListaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        // The step log and the first-time key list are globals, so they are emptied here;
        // otherwise counts made with ile() would include earlier tests.
        DziennikKrokow().clear();
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno = std::make_unique<TfrmKreator>();
        okno->SetMetoda(kmKreator);
    }
    TKreatorLista& lista() { return okno->Kroki(); }
    // Collects each step's node key in list order, e.g. "fmKreatorKrok_A_0_0_0_".
    QStringList nazwy()
    {
        QStringList n;
        for (int i = 0; i < lista().Count(); ++i)
            n << lista().GetFrame(i)->XMLNazwa();
        return n;
    }
    // Counts log entries equal to the whole text given, not entries that merely contain it.
    int ile(const QString& wpis) const { return static_cast<int>(DziennikKrokow().count(wpis)); }

    FakeServices uslugi;
    KrokiPoczatkowe seeds;
    std::unique_ptr<TfrmKreator> okno;
};

} // namespace

TEST_F(KreatorListaTest, InsertsOneStepPerClassAndIdentityAndKeepsItsFirstTimeKey)
{
    RejestracjaKroku zrodla(QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"));
    // The first insertion of a class and identity succeeds; the same class and identity again is
    // refused, even at another position.
    EXPECT_TRUE(lista().InsertSingleton(1, zrodla.klasa(), tpPodatnik, dNieznana, 0, 0));
    EXPECT_FALSE(lista().InsertSingleton(1, zrodla.klasa(), tpPodatnik, dNieznana, 0, 0));
    // A different number (1) is a new identity and goes in; the count of 3 includes the seed.
    EXPECT_TRUE(lista().InsertSingleton(2, zrodla.klasa(), tpPodatnik, dNieznana, 1, 0));
    EXPECT_EQ(lista().Count(), 3);
    // The first-time key joins the class name with declaration, person and number digits and no
    // separators, here "010".
    EXPECT_EQ(glowna::KrokiZainicjowanePierwszyRaz().first(), QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow010"));
    // Only the accepted insertion ran InitValues; the refused one ran nothing.
    EXPECT_EQ(ile(QStringLiteral("InitValues fmKreatorKrok_ZrodlaPrzychodow_0_1_0_")), 1);
    // A class nobody registered inserts nothing.
    EXPECT_FALSE(lista().InsertSingleton(1, KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_Brak")), tpPodatnik,
                                         dNieznana, 0, 0));
}

TEST_F(KreatorListaTest, AStepRemovedAndInsertedAgainKeepsItsAnswersAndGetsNoDefaults)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    // The defaults hook writes "domyślny" into the text field; the test shows it is not applied a
    // second time.
    a.z().initValues = [](KrokTestowy& k) { k.K<TSCMaskEdit>(k.n("_kom_tekst"))->SetText(QStringLiteral("domyślny")); };
    lista().InsertSingleton(1, a.klasa(), tpNieznany, dNieznana, 0, 0);
    lista().GetFrame(1)->K<TSCMaskEdit>(QStringLiteral("kre_A_kom_tekst"))->SetText(QStringLiteral("moja odpowiedź"));
    // Save writes the answer into the step's data node, which outlives the frame; DeleteByNazwa
    // then leaves only the seed.
    lista().GetFrame(1)->Save();
    lista().DeleteByNazwa(QStringLiteral("fmKreatorKrok_A"));
    EXPECT_EQ(lista().Count(), 1);
    lista().InsertSingleton(1, a.klasa(), tpNieznany, dNieznana, 0, 0);
    // Still one InitValues entry: reinserting a step that was already initialised skips defaults
    // and loads the saved answer instead.
    EXPECT_EQ(ile(QStringLiteral("InitValues fmKreatorKrok_A_0_0_0_")), 1);
    EXPECT_EQ(lista().GetFrame(1)->K<TSCMaskEdit>(QStringLiteral("kre_A_kom_tekst"))->Text(),
              QStringLiteral("moja odpowiedź"));
}

TEST_F(KreatorListaTest, NextRunsTheFrontierOnceAndPassesControllingStepsToTheNextOrLastStep)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    RejestracjaKroku s1(QStringLiteral("fmKreatorKrokSterujacy_S1"));
    RejestracjaKroku s2(QStringLiteral("fmKreatorKrokSterujacy_S2"));
    RejestracjaKroku s3(QStringLiteral("fmKreatorKrokSterujacy_S3"));
    RejestracjaKroku b(QStringLiteral("fmKreatorKrok_B"));
    for (const RejestracjaKroku* r : {&a, &s1, &s2, &s3, &b})
        lista().Add(r->klasa(), tpNieznany, dNieznana, 0, -1);
    for (int i : {2, 3, 4})
        lista().Sterujacy(i, true);
    lista().Start();
    // From the seed, Next runs the seed's DodajNastepneKroki(false) once and stops on A at index
    // 1.
    lista().Next();
    EXPECT_EQ(lista().CurrentIndex(), 1);
    EXPECT_EQ(ile(QStringLiteral("DodajNastepneKroki(false) fmKreatorKrok_Kreator_0_0_0_")), 1);
    DziennikKrokow().clear();
    // From A, Next runs each controlling step's DodajNastepneKroki(true) once, shows none of them,
    // and lands on B at index 5.
    lista().Next();
    EXPECT_EQ(lista().GetActiveFrameName(), QStringLiteral("fmKreatorKrok_B"));
    for (const char* s : {"S1", "S2", "S3"})
        EXPECT_EQ(ile(QStringLiteral("DodajNastepneKroki(true) fmKreatorKrokSterujacy_%1_0_0_0_").arg(QLatin1String(s))), 1);
    // Back skips the controlling steps; Next from an earlier step runs
    // nothing of it unless its answers changed.
    lista().Prev();
    EXPECT_EQ(lista().CurrentIndex(), 1);
    DziennikKrokow().clear();
    lista().Next();
    // A's answers are unchanged, so its DodajNastepneKroki is not run again and Next jumps
    // straight back to B.
    EXPECT_EQ(ile(QStringLiteral("DodajNastepneKroki(false) fmKreatorKrok_A_0_0_0_")), 0);
    EXPECT_EQ(lista().CurrentIndex(), 5);
    // Controlling steps that end the list: the last of them is shown.
    lista().Delete(5);
    lista().ShowStep(1);
    lista().Next();
    EXPECT_EQ(lista().GetActiveFrameName(), QStringLiteral("fmKreatorKrokSterujacy_S3"));
}

TEST_F(KreatorListaTest, AChangedEarlierAnswerRebuildsTheFollowingSteps)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    RejestracjaKroku b(QStringLiteral("fmKreatorKrok_B"));
    RejestracjaKroku c(QStringLiteral("fmKreatorKrok_C"));
    // A inserts B, or C when its box is ticked.
    a.z().dodajNastepne = [&](KrokTestowy& k, bool) {
        const bool tak = k.K<TSCCheckbox>(k.n("_ster_tak"))->Checked();
        k.Kroki().InsertSingleton(k.ListIndex() + 1, tak ? c.klasa() : b.klasa(), tpNieznany, dNieznana, 0,
                                  k.ListIndex());
    };
    a.z().deleteKroki = [](KrokTestowy& k) {
        k.Kroki().DeleteByNazwa(QStringLiteral("fmKreatorKrok_B"));
        k.Kroki().DeleteByNazwa(QStringLiteral("fmKreatorKrok_C"));
    };
    lista().Add(a.klasa(), tpNieznany, dNieznana, 0, -1);
    lista().Start();
    lista().Next();
    lista().Next();
    EXPECT_EQ(lista().GetActiveFrameName(), QStringLiteral("fmKreatorKrok_B"));
    // The pointer is kept on purpose: the checks below use it after the rebuild, so the dropped
    // frame must still be a live object.
    TwzfmKreatorKrok* krokB = lista().CurrentFrame();
    lista().Prev();
    lista().CurrentFrame()->K<TSCCheckbox>(QStringLiteral("kre_A_ster_tak"))->SetChecked(true);
    // The ticked box is a change in A, so Next runs deleteKroki and then dodajNastepne, which
    // swaps B for C.
    lista().Next();
    EXPECT_EQ(nazwy(), (QStringList{QStringLiteral("fmKreatorKrok_Kreator_0_0_0_"), QStringLiteral("fmKreatorKrok_A_0_0_0_"),
                                   QStringLiteral("fmKreatorKrok_C_0_0_0_")}));
    EXPECT_EQ(lista().GetActiveFrameName(), QStringLiteral("fmKreatorKrok_C"));
    // The dropped step is off screen and out of the navigator.
    EXPECT_FALSE(krokB->isVisible());
    EXPECT_EQ(krokB->parent(), nullptr);
    // Two navigator entries start with "- Krok": A and C, not B.
    EXPECT_EQ(okno->tvNawigacja->findItems(QStringLiteral("- Krok"), Qt::MatchRecursive).size(), 2);
    EXPECT_EQ(okno->tvNawigacja->topLevelItem(0)->text(0), QStringLiteral("- Wybór metody"));
}

TEST_F(KreatorListaTest, ANavigatorClickAfterARebuildThatDroppedItsStepStaysPut)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    RejestracjaKroku b(QStringLiteral("fmKreatorKrok_B"));
    // Here A inserts B only while its box is clear.
    a.z().dodajNastepne = [&](KrokTestowy& k, bool) {
        if (!k.K<TSCCheckbox>(k.n("_ster_tak"))->Checked())
            k.Kroki().InsertSingleton(k.ListIndex() + 1, b.klasa(), tpNieznany, dNieznana, 0, k.ListIndex());
    };
    a.z().deleteKroki = [](KrokTestowy& k) { k.Kroki().DeleteByNazwa(QStringLiteral("fmKreatorKrok_B")); };
    lista().Add(a.klasa(), tpNieznany, dNieznana, 0, -1);
    lista().Start();
    lista().Next();
    lista().Next();
    lista().Prev();
    QTreeWidgetItem* wezelB = nullptr;
    // Finds B's navigator node by the frame pointer stored under Qt::UserRole; B is at index 2,
    // after the seed and A.
    for (QTreeWidgetItemIterator it(okno->tvNawigacja); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<void*>() == lista().GetFrame(2))
            wezelB = *it;
    ASSERT_NE(wezelB, nullptr);
    lista().CurrentFrame()->K<TSCCheckbox>(QStringLiteral("kre_A_ster_tak"))->SetChecked(true);
    // Ticking the box makes the click rebuild first, which drops B; the click then has no step to
    // show and stays on A, leaving two steps.
    lista().NawigatorClick(wezelB);
    EXPECT_EQ(lista().Count(), 2);
    EXPECT_EQ(lista().GetActiveFrameName(), QStringLiteral("fmKreatorKrok_A"));
}

TEST_F(KreatorListaTest, PrevOnTheFirstStepAsksBeforeLeavingTheSet)
{
    lista().Start();
    // The queued answer 2 refuses the question, so the set is kept.
    uslugi.messages.answers.push_back({2, {}});
    lista().Prev();
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text,
              QStringLiteral("Cofnięcie się w tym miejscu usunie aktualne dane.\r\nCzy chcesz kontynuować?"));
    EXPECT_EQ(uslugi.messages.shown[0].captions[0], QStringLiteral("Tak"));
    // After the refusal the list is untouched: still on the seed, still one step.
    EXPECT_EQ(lista().CurrentIndex(), 0);
    EXPECT_EQ(lista().Count(), 1);
}

TEST_F(KreatorListaTest, ProgressCountsOpeningStepsByFiveThenTheShareOfShownSteps)
{
    RejestracjaKroku sposob(QStringLiteral("fmKreatorKrok_SposobOpodatkowania"));
    RejestracjaKroku podatnik(QStringLiteral("fmKreatorKrok_WyborPodatnika"));
    RejestracjaKroku zrodla(QStringLiteral("fmKreatorKrok_ZrodlaPrzychodow"));
    RejestracjaKroku inny(QStringLiteral("fmKreatorKrok_Inny"));
    lista().Start();
    EXPECT_EQ(okno->labKreatorPostep->text(), QStringLiteral("5 %"));
    // Ten steps in all: the seed, four single classes and five numbered "inny" steps.
    for (const RejestracjaKroku* r : {&sposob, &podatnik, &zrodla, &inny})
        lista().Add(r->klasa(), tpNieznany, dNieznana, 0, -1);
    for (int i = 0; i < 5; ++i)
        lista().Add(inny.klasa(), tpNieznany, dNieznana, i + 1, -1);
    lista().Next();
    lista().Next();
    // After two Nexts the seed, sposob and podatnik are shown: three opening steps at 5% each give
    // 15%.
    EXPECT_EQ(okno->labKreatorPostep->text(), QStringLiteral("15 %"));
    // 37 and 125 match a 250-pixel bar: 15% of 250 is 37.5, cut to 37, and 50% is 125.
    EXPECT_EQ(okno->imgKreatorPostepNad->width(), 37);
    lista().Next();
    lista().Next(); // four seed classes and one other of ten steps
    EXPECT_EQ(okno->labKreatorPostep->text(), QStringLiteral("50 %"));
    EXPECT_EQ(okno->imgKreatorPostepNad->width(), 125);
}

TEST_F(KreatorListaTest, RemovingTheFirstOfThreeCardsRenumbersTheOthersWithTheirAnswers)
{
    RejestracjaKroku ster(QStringLiteral("fmKreatorKrok_Karty"));
    RejestracjaKroku karta(QStringLiteral("fmKreatorKrok_Karta"));
    // The count in the controlling step's spin box decides how many card steps follow it, numbered
    // 0 upwards, with the controlling step as parent.
    ster.z().dodajNastepne = [&](KrokTestowy& k, bool) {
        const int ile = k.K<TSCIntSpinEdit>(k.n("_ster_ile"))->IntValue();
        for (int i = 0; i < ile; ++i)
            k.Kroki().InsertSingleton(k.ListIndex() + 1 + i, karta.klasa(), tpPodatnik, dNieznana, i, k.ListIndex());
    };
    ster.z().deleteKroki = [](KrokTestowy& k) { k.Kroki().DeleteByNazwa(QStringLiteral("fmKreatorKrok_Karta")); };
    lista().Add(ster.klasa(), tpNieznany, dNieznana, 0, -1);
    lista().Start();
    lista().Next();
    lista().CurrentFrame()->K<TSCIntSpinEdit>(QStringLiteral("kre_Karty_ster_ile"))->SetIntValue(3);
    lista().Next();
    // Cards occupy indices 2 to 4; each saves its own text so the renumbering can be checked
    // against it.
    for (int i = 0; i < 3; ++i) {
        TwzfmKreatorKrok* k = lista().GetFrame(2 + i);
        k->K<TSCMaskEdit>(QStringLiteral("kre_Karta_kom_tekst"))->SetText(QStringLiteral("karta %1").arg(i + 1));
        k->Save();
    }
    // The queued answer 1 accepts the removal question.
    uslugi.messages.answers.push_back({1, {}});
    ASSERT_TRUE(lista().UsunDynamicznaKarte(2, 1, lista().GetFrame(1)->K<TSCIntSpinEdit>(QStringLiteral("kre_Karty_ster_ile")),
                                            true));
    EXPECT_EQ(uslugi.messages.shown.back().text, QStringLiteral("Czy na pewno chcesz usunąć tę kartę?"));
    ASSERT_EQ(lista().Count(), 4);
    // With card 0 gone, the remaining cards become numbers 0 and 1 and keep the answers "karta 2"
    // and "karta 3".
    EXPECT_EQ(lista().GetFrame(2)->XMLNazwa(), QStringLiteral("fmKreatorKrok_Karta_0_1_0_"));
    EXPECT_EQ(lista().GetFrame(2)->K<TSCMaskEdit>(QStringLiteral("kre_Karta_kom_tekst"))->Text(), QStringLiteral("karta 2"));
    EXPECT_EQ(lista().GetFrame(3)->XMLNazwa(), QStringLiteral("fmKreatorKrok_Karta_0_1_1_"));
    EXPECT_EQ(lista().GetFrame(3)->K<TSCMaskEdit>(QStringLiteral("kre_Karta_kom_tekst"))->Text(), QStringLiteral("karta 3"));
    // The spin box passed in drops from 3 to 2, so a later rebuild makes two cards, not three.
    EXPECT_EQ(lista().GetFrame(1)->K<TSCIntSpinEdit>(QStringLiteral("kre_Karty_ster_ile"))->IntValue(), 2);
}

TEST_F(KreatorListaTest, ASavedSetRebuildsEveryStepAsShownWithoutDefaults)
{
    RejestracjaKroku a(QStringLiteral("fmKreatorKrok_A"));
    RejestracjaKroku b(QStringLiteral("fmKreatorKrok_B"));
    a.z().dodajNastepne = [&](KrokTestowy& k, bool) {
        k.Kroki().InsertSingleton(k.ListIndex() + 1, b.klasa(), tpNieznany, dNieznana, 0, k.ListIndex());
    };
    // The seed inserts A, and A inserts B, so a full rebuild makes three steps.
    seeds.kreator.z().dodajNastepne = [&](KrokTestowy& k, bool) {
        k.Kroki().InsertSingleton(k.ListIndex() + 1, a.klasa(), tpNieznany, dNieznana, 0, k.ListIndex());
    };
    TfrmKreator wczytany;
    // Both keys are present already, so A and B count as initialised and get no defaults while
    // loading.
    glowna::KrokiZainicjowanePierwszyRaz() = QStringList{QStringLiteral("fmKreatorKrok_A000"),
                                                         QStringLiteral("fmKreatorKrok_B000")};
    // Loading mode is switched on before SetMetoda creates the seed, so the seed too is built in
    // loading mode.
    wczytany.SetWczytywanie(true);
    wczytany.SetMetoda(kmKreator);
    DziennikKrokow().clear();
    wczytany.Kroki().AfterLoad();
    wczytany.SetWczytywanie(false);
    ASSERT_EQ(wczytany.Kroki().Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(wczytany.Kroki().GetFrame(i)->Stan().Zawiera(ksPokazany)) << i;
    EXPECT_EQ(DziennikKrokow().filter(QStringLiteral("InitValues")).size(), 0);
    // There is one top-level navigator item and the current step is index 1, A.
    EXPECT_EQ(wczytany.tvNawigacja->topLevelItemCount(), 1);
    EXPECT_EQ(wczytany.Kroki().CurrentIndex(), 1);
}
