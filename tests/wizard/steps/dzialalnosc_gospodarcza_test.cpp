// Business activity on the guided road: the counting step's cards, steps and
// attachment copies, the business and partnership cards' cells, the company
// look-up, and what a removed card clears.

#include "platform/net/fake_http_client.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/karty_kroku.h"

#include "forms/vevavu_button.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// These tests drive the business-activity steps through the DrogaKrokowTest fixture. Each case
// registers income boxes and returns, inserts the counting step, sets counts and steps forward and
// back so cards and attachment copies exist. It then initialises single cards, types amounts and
// calls Przepisz to copy them into report or attachment cells, which are read back with f or s.
// Zeruj is checked to reset the cells a card wrote. The four macros are control-name prefixes for
// the counting step, business card, partnership card and additional-data step, joined to each
// suffix by literal concatenation at compile time.
#define G "kre_DzialalnoscGospodarcza_"
#define D "kre_DaneDotyczaceDzialalnGosp_"
#define S "kre_DaneDotyczaceSpolek_"
#define A "kre_fmKreatorKrok_DodatkoweDaneDzialalnosci_"

// Adds one helper to the shared road fixture; every test below starts from it except the table
// test, which inserts the counting step itself to inspect its panels.
class DzialalnoscTest : public test::DrogaKrokowTest {
protected:
    // The counting step after the income steps, its counts set, the road
    // behind it made and the attachment copies kept.
    TwzfmKreatorKrok* liczacy(std::initializer_list<std::pair<const char*, int>> liczby)
    {
        // The counts must be set before the forward move, because that move builds the card steps
        // from whatever the spin edits hold then.
        TwzfmKreatorKrok* g = wstaw(kRamkaDzialalnoscGospodarcza);
        for (auto [n, v] : liczby)
            liczba(g, QLatin1String(n), v);
        // The forward move inserts the card and additional-data steps behind g; its result is
        // checked as 7 in the first test.
        g->NastepnyKrok(false);
        // Stepping back returns to the counting step, so a later count change followed by
        // PoprzedniKrok resyncs the attachment copies.
        g->PoprzedniKrok();
        return g;
    }
};

} // namespace

TEST_F(DzialalnoscTest, CountsInsertCardsAndStepsAndKeepTheAttachmentCopies)
{
    // One business and three partnerships on PIT-36, one PIT-28 partnership.
    zrodlo(tpPodatnik, "ster_pit36_pozarolnicza_ogolna");
    zrodlo(tpPodatnik, "ster_pit28_przych_ewident");
    zeznanie(dPIT36);
    zeznanie(dPIT28);
    // One business and three PIT-36 partnerships, plus one PIT-28 partnership, give seven steps.
    TwzfmKreatorKrok* g = liczacy({{G "ster_pit36_liczba_dzialalnosci", 1},
                                   {G "ster_pit36_liczba_spolek", 3},
                                   {G "ster_pit28_liczba_spolek", 1}});
    // Each card names its parent by list index; " p-1" on the PIT-28 additional step means it has
    // no parent.
    const std::string p = " p" + std::to_string(g->ListIndex());
    // Business card first, then partnerships in PIT-36 then PIT-28 order, then the additional
    // steps with PIT-28 before PIT-36.
    EXPECT_EQ(krokiPo(g->ListIndex()), (std::vector<std::string>{
                                           "DaneDotyczaceDzialalnGosp 1 PIT-36 0" + p,
                                           "DaneDotyczaceSpolek 1 PIT-36 0" + p,
                                           "DaneDotyczaceSpolek 1 PIT-36 1" + p,
                                           "DaneDotyczaceSpolek 1 PIT-36 2" + p,
                                           "DaneDotyczaceSpolek 1 PIT-28 0" + p,
                                           "DodatkoweDaneDzialalnosci 1 PIT-28 0 p-1",
                                           "DodatkoweDaneDzialalnosci 1 PIT-36 0" + p,
                                       }));
    // Three partnerships need two PIT/B copies: card index i goes to copy i/2, slot i%2+1, so card
    // 2 lands in copy 1, slot 1.
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITB, tpPodatnik), 2);
    // A single PIT-28 partnership fits in one PIT/28B copy.
    EXPECT_EQ(zalaczniki(dPIT28, tpPodatnik, dPIT28B, tpPodatnik), 1);
    // Running the insertion again changes nothing.
    EXPECT_EQ(g->NastepnyKrok(false), 7);
    // The counting step plus seven steps after it: nothing else follows in the list.
    EXPECT_EQ(lista().Count(), g->ListIndex() + 8);

    // Card 2 fills slot 1 of copy 1; copy 0 keeps the first two.
    TwzfmKreatorKrok* karta = krok(kRamkaDaneSpolek, tpPodatnik, dPIT36, 2);
    // Init must come before the controls are filled; Przepisz then writes them into the copy
    // chosen by the card's index.
    karta->Init();
    karta->K<TSCMaskEdit>(QStringLiteral(S "kom_pitB_28B_spolka_nazwa"))->SetText(QStringLiteral("Gamma sp.j."));
    kwota(karta, QStringLiteral(S "kom_pitB_spolka_przychod"), 300);
    karta->Przepisz();
    TVXTReport* kopia1 = zalacznik(dPIT36, tpPodatnik, dPITB, tpPodatnik, 1);
    ASSERT_NE(kopia1, nullptr);
    EXPECT_EQ(s(kopia1, "kom_pitB_spolka_1_nazwa"), QStringLiteral("Gamma sp.j."));
    EXPECT_EQ(f(kopia1, "kom_pitB_spolka_1_przychod"), 300);
    // Copy 0 slot 1 belongs to card 0, which was never filled, so its name stays empty.
    EXPECT_EQ(s(zalacznik(dPIT36, tpPodatnik, dPITB, tpPodatnik, 0), "kom_pitB_spolka_1_nazwa"), QString());

    // Fewer partnerships: the copies follow the count.
    liczba(g, QStringLiteral(G "ster_pit36_liczba_spolek"), 0);
    // Going back recounts: one business and no partnerships leave a single PIT/B copy.
    g->PoprzedniKrok();
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITB, tpPodatnik), 1);
}

TEST_F(DzialalnoscTest, CountsAreAskedPerReturnAndPersonWithTheirLabels)
{
    // Each case lists returns with their person, income boxes with their person, whether a jointly
    // settled spouse exists, the count panels expected visible, and one label text.
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        std::vector<std::pair<TTypPodatnika, const char*>> zrodla;
        bool malzonek;
        std::vector<const char*> widoczne;
        const char* etykieta; // of the first shown business count
    } przypadki[] = {
        {"PIT-36 of both spouses", {{dPIT36, tpPodatnik}},
         {{tpPodatnik, "ster_pit36_pozarolnicza_ogolna"}, {tpMalzonek, "ster_pit36_pozarolnicza_ogolna"}}, true,
         {G "pan_pit36_liczba_dzialalnosci", G "pan_pit36_liczba_dzialalnosci_malz"},
         "Liczba działalności - podatnik:"},
        {"spouse not settled jointly", {{dPIT36, tpPodatnik}},
         {{tpPodatnik, "ster_pit36_pozarolnicza_ogolna"}}, false, {G "pan_pit36_liczba_dzialalnosci"},
         "Liczba działalności - podatnik:"},
        {"two forms name themselves", {{dPIT36L, tpPodatnik}, {dPIT28, tpMalzonek}},
         {{tpPodatnik, "ster_pit36L_pozarolnicza_liniowa"}, {tpMalzonek, "ster_pit28_przych_ewident"}}, true,
         {G "pan_pit36L_liczba_dzialalnosci", G "pan_pit28_liczba_dzialalnosci_malz"},
         "Liczba działalności dla PIT-36L - podatnik:"},
        {"box without its return", {{dPIT37, tpPodatnik}}, {{tpPodatnik, "ster_pit36_pozarolnicza_ogolna"}}, false,
         {}, nullptr},
    };
    // Fixture state is rebuilt per case so the previous case's spouse, boxes and returns cannot
    // leak into the next.
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TearDown();
        SetUp();
        if (c.malzonek)
            malzonek();
        for (auto [osoba, box] : c.zrodla)
            zrodlo(osoba, box);
        for (auto [forma, osoba] : c.zeznania)
            zeznanie(forma, osoba);
        TwzfmKreatorKrok* g = wstaw(kRamkaDzialalnoscGospodarcza);
        std::vector<std::string> widoczne;
        // Only count panels (name containing _liczba_dzialalnosci) that are not hidden are
        // collected.
        for (QWidget* w : g->findChildren<TSCPanel*>())
            if (w->objectName().contains(QLatin1String("_liczba_dzialalnosci")) && !w->isHidden())
                widoczne.push_back(w->objectName().toStdString());
        // Both lists are sorted so the check ignores widget order.
        std::sort(widoczne.begin(), widoczne.end());
        std::vector<std::string> oczekiwane(c.widoczne.begin(), c.widoczne.end());
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(widoczne, oczekiwane);
        if (c.etykieta) {
            // The label is found by swapping _pan_ for _lab_, e.g. G
            // "pan_pit36_liczba_dzialalnosci" becomes G "lab_pit36_liczba_dzialalnosci".
            EXPECT_EQ(g->K<TSCLabel>(QString::fromStdString(c.widoczne[0]).replace(QLatin1String("_pan_"),
                                                                                   QLatin1String("_lab_")))
                          ->text(),
                      QString::fromUtf8(c.etykieta));
        }
        // Counts go by the arrows; typed digits are dropped.
        auto* spolki = g->K<TSCIntSpinEdit>(QStringLiteral(G "ster_pit36_liczba_spolek"));
        // A typed "7" is sent straight to the spin edit; interpretText then forces it to parse its
        // text, and the value must still be 0.
        QKeyEvent siedem(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QCoreApplication::sendEvent(spolki, &siedem);
        spolki->interpretText();
        EXPECT_EQ(spolki->IntValue(), 0);
        // The arrow step is the accepted way in: 0 becomes 1.
        spolki->stepUp();
        EXPECT_EQ(spolki->IntValue(), 1);
        // A PIT-28 business count stops at 1.
        liczba(g, QStringLiteral(G "ster_pit28_liczba_dzialalnosci_malz"), 5);
        EXPECT_EQ(g->K<TSCIntSpinEdit>(QStringLiteral(G "ster_pit28_liczba_dzialalnosci_malz"))->IntValue(), 1);
    }
}

TEST_F(DzialalnoscTest, LinearBusinessAloneGetsTheAdditionalStepWithTheHealthRefund)
{
    // Only the spouse has a PIT-36L business.
    malzonek();
    zrodlo(tpMalzonek, "ster_pit36L_pozarolnicza_liniowa");
    zeznanie(dPIT36L, tpMalzonek);
    TwzfmKreatorKrok* g = liczacy({{G "ster_pit36L_liczba_dzialalnosci_malz", 1}});
    // The spouse's PIT-36L business yields one PIT/B copy held under the spouse.
    EXPECT_EQ(zalaczniki(dPIT36L, tpMalzonek, dPITB, tpMalzonek), 1);
    TwzfmKreatorKrok* d = krok(kRamkaDodatkoweDaneDzialalnosci, tpMalzonek, dPIT36L);
    ASSERT_NE(d, nullptr);
    // The additional step hangs under the counting step, not under a card.
    EXPECT_EQ(d->ParentListIndex(), g->ListIndex());
    EXPECT_EQ(d->Nazwa(), QStringLiteral("Dod. dane dział. - małż. (PIT-36L)"));
    d->Init();
    // For a linear business alone the health-refund panel shows and the suspension panel stays
    // hidden.
    EXPECT_FALSE(d->K<QWidget>(QStringLiteral(A "pan_dodatkowa_zdrowotna"))->isHidden());
    EXPECT_TRUE(d->K<QWidget>(QStringLiteral(A "pan_pitB_zawieszenie"))->isHidden());
    kwota(d, QStringLiteral(A "ster_pit36L_dodatkowa_zdrowotna"), 321.5);
    d->Przepisz();
    // The refund lands in a helper cell of the PIT-36L return itself, not in the attachment.
    EXPECT_EQ(f(raport(dPIT36L, tpMalzonek), "kom_pit36L_dodatkowa_zdrowotna_POMOC"), 321.5);
}

TEST_F(DzialalnoscTest, BusinessCardAdvancesAndItsCells)
{
    zrodlo(tpPodatnik, "ster_pit36_pozarolnicza_ogolna");
    zrodlo(tpPodatnik, "ster_pit28_przych_ewident");
    zeznanie(dPIT36);
    zeznanie(dPIT28);
    liczacy({{G "ster_pit36_liczba_dzialalnosci", 1}, {G "ster_pit28_liczba_dzialalnosci", 1}});
    // The card for the PIT-36 business of the taxpayer; its twin for PIT-28 is fetched below.
    TwzfmKreatorKrok* b = krok(kRamkaDaneDzialalnosci, tpPodatnik, dPIT36);
    b->Init();
    EXPECT_EQ(b->Nazwa(), QStringLiteral("1 działalność (PIT-36)"));
    // Monthly amounts by default; the copy button only while both are monthly.
    auto ukryta = [&](const char* n) { return b->K<QWidget>(QLatin1String(n))->isHidden(); };
    // Default state: the monthly panel and copy button show, the single-amount cell and PIT-28A
    // own panel stay hidden.
    EXPECT_FALSE(ukryta(D "pan_pit36_36L_podatek_art44_ust1_1a_7_pod"));
    EXPECT_TRUE(ukryta(D "kom_pit36_36L_podatek_art44_ust1_nalezna_jedna"));
    EXPECT_FALSE(ukryta(D "ster_pit36_36L_podatek_zaplacony_przepisz"));
    EXPECT_TRUE(ukryta(D "pan_pit28A_wlasne"));
    // Month m gets 100·m, so month 12 holds 1200; the false flag names the first monthly column.
    for (int m = 1; m <= 12; ++m)
        kwota(b, ZaliczkaMiesieczna(QStringLiteral(D), m, false), 100 * m);
    // The copy button fills the second column from the first, so its month 12 must read 1200.
    b->K<TVevavuButton>(QStringLiteral(D "ster_pit36_36L_podatek_zaplacony_przepisz"))->Click();
    EXPECT_EQ(b->K<TVevavuComboFloat>(ZaliczkaMiesieczna(QStringLiteral(D), 12, true))->Value(), 1200);
    // Choosing the simplified due amount swaps the monthly panel and copy button for the single
    // amount.
    b->K<TSCRadioButton>(QStringLiteral(D "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_tak"))->click();
    EXPECT_TRUE(ukryta(D "pan_pit36_36L_podatek_art44_ust1_1a_7_pod"));
    EXPECT_FALSE(ukryta(D "kom_pit36_36L_podatek_art44_ust1_nalezna_jedna"));
    EXPECT_TRUE(ukryta(D "ster_pit36_36L_podatek_zaplacony_przepisz"));
    kwota(b, QStringLiteral(D "kom_pitB_dzial_koszt"), 4500);
    b->Przepisz();
    // The business cost goes to slot 1 of PIT/B copy 0.
    EXPECT_EQ(f(zalacznik(dPIT36, tpPodatnik, dPITB, tpPodatnik, 0), "kom_pitB_dzial_1_koszt"), 4500);

    TwzfmKreatorKrok* r = krok(kRamkaDaneDzialalnosci, tpPodatnik, dPIT28);
    r->Init();
    // A PIT-28 card shows the PIT-28A products panel and hides the KPiR income panel.
    EXPECT_FALSE(r->K<QWidget>(QStringLiteral(D "pan_pit28A_produkty"))->isHidden());
    EXPECT_TRUE(r->K<QWidget>(QStringLiteral(D "pan_pitB_dochod_kpir"))->isHidden());
    EXPECT_EQ(r->K<TSCLabel>(QStringLiteral(D "lab_limit_8_5"))->text(),
              QStringLiteral("Kwota przychodu dla stawki 8,5% z najmu nie może przekroczyć 100000 zł.\nNadwyżka "
                             "zostanie automatycznie wykazana według stawki 12,5%."));
    kwota(r, QStringLiteral(D "kom_pit28A_2_przetworzone"), 7000);
    r->Przepisz();
    // PIT-28 business revenue is written to the return itself, not to an attachment.
    EXPECT_EQ(f(raport(dPIT28), "kom_pit28_przychod_2_przetworzone"), 7000);
    // Mend: the removed business's 2% revenue leaves the return.
    r->Zeruj();
    EXPECT_EQ(f(raport(dPIT28), "kom_pit28_przychod_2_przetworzone"), 0);
    b->Zeruj();
    EXPECT_EQ(f(zalacznik(dPIT36, tpPodatnik, dPITB, tpPodatnik, 0), "kom_pitB_dzial_1_koszt"), 0);
}

TEST_F(DzialalnoscTest, PartnershipCardFillsItsSlotsAndClearsThem)
{
    zrodlo(tpPodatnik, "ster_pit36_pozarolnicza_ogolna");
    zrodlo(tpPodatnik, "ster_pit28_przych_ewident");
    zeznanie(dPIT36);
    zeznanie(dPIT28);
    liczacy({{G "ster_pit36_liczba_spolek", 2}, {G "ster_pit28_liczba_spolek", 2}});

    // PIT-28: 8.5% plus rental, the two helper cells apart, 12.5% always 0.
    TwzfmKreatorKrok* r = krok(kRamkaDaneSpolek, tpPodatnik, dPIT28, 1);
    r->Init();
    EXPECT_EQ(r->Nazwa(), QStringLiteral("2 spółka (PIT-28)"));
    // The partnership card carries the products panel whose name uses the business-card prefix.
    EXPECT_FALSE(r->K<QWidget>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_pan_pit28A_produkty"))->isHidden());
    kwota(r, QStringLiteral(S "kom_pit28B_spolka_przychod_85"), 1000);
    kwota(r, QStringLiteral(S "kom_pit28_przychod_85_125_najem"), 250);
    kwota(r, QStringLiteral(S "kom_pit28B_spolka_przychod_3"), 30);
    kwota(r, QStringLiteral(S "kom_pit28B_spolka_przychod_art17_125"), 40);
    kwota(r, QStringLiteral(S "kom_pitB_28B_spolka_dzial"), 33.333333);
    r->Przepisz();
    TVXTReport* b28 = zalacznik(dPIT28, tpPodatnik, dPIT28B, tpPodatnik, 0);
    ASSERT_NE(b28, nullptr);
    struct Komorka {
        const char* nazwa;
        double wartosc;
    };
    // Slot 2 8.5% revenue is 1000 + 250 = 1250; the helper cells keep both parts apart, 12.5%
    // stays 0 and slot 1 is untouched.
    const Komorka zapisane[] = {{"kom_pit28B_spolka_2_przychod_85", 1250},
                                {"kom_pit28B_spolka_2_przychod_85_POMOC", 1000},
                                {"kom_pit28B_spolka_2_przychod_85_najem_POMOC", 250},
                                {"kom_pit28B_spolka_2_przychod_125", 0},
                                {"kom_pit28B_spolka_2_przychod_3", 30},
                                {"kom_pit28B_spolka_2_przychod_art17_125", 40},
                                {"kom_pit28B_spolka_2_udzial", 33.333333},
                                {"kom_pit28B_spolka_1_przychod_85", 0}};
    // A tolerance is used because the 33.333333 share passes through a double.
    for (const Komorka& k : zapisane)
        EXPECT_NEAR(f(b28, k.nazwa), k.wartosc, 1e-6) << k.nazwa;
    // Mend: a removed PIT-28 partnership leaves nothing taxed in its slot.
    r->Zeruj();
    for (const char* n : {"kom_pit28B_spolka_2_przychod_85", "kom_pit28B_spolka_2_przychod_85_POMOC",
                          "kom_pit28B_spolka_2_przychod_3", "kom_pit28B_spolka_2_przychod_art17_125"})
        EXPECT_EQ(f(b28, n), 0) << n;

    // PIT/B: the partner's own amounts only while the box is ticked.
    TwzfmKreatorKrok* p = krok(kRamkaDaneSpolek, tpPodatnik, dPIT36, 1);
    p->Init();
    auto* box = p->K<TSCCheckbox>(QStringLiteral(S "ster_pitB_alternatywnie_podaj_wspolnika"));
    // The partner's own amounts stay disabled until the box is ticked.
    EXPECT_FALSE(p->K<QWidget>(QStringLiteral(S "ster_pitB_wspolnik_przychod"))->isEnabled());
    box->click();
    EXPECT_TRUE(p->K<QWidget>(QStringLiteral(S "ster_pitB_wspolnik_przychod"))->isEnabled());
    kwota(p, QStringLiteral(S "ster_pitB_wspolnik_przychod"), 800);
    kwota(p, QStringLiteral(S "ster_pitB_wspolnik_koszt"), 300);
    kwota(p, QStringLiteral(S "kom_pitB_spolka_przychod"), 5000);
    p->Przepisz();
    TVXTReport* pitb = zalacznik(dPIT36, tpPodatnik, dPITB, tpPodatnik, 0);
    EXPECT_EQ(f(pitb, "kom_pitB_spolka_2_przychod_podatnik_POMOC"), 800);
    EXPECT_EQ(f(pitb, "kom_pitB_spolka_2_koszt_podatnik_POMOC"), 300);
    // Unticking and rewriting clears the partner helper cells but keeps the company revenue of
    // 5000.
    box->click();
    p->Przepisz();
    EXPECT_EQ(f(pitb, "kom_pitB_spolka_2_przychod_podatnik_POMOC"), 0);
    EXPECT_EQ(f(pitb, "kom_pitB_spolka_2_koszt_podatnik_POMOC"), 0);
    EXPECT_EQ(f(pitb, "kom_pitB_spolka_2_przychod"), 5000);
    // Zeruj then clears the company revenue too.
    p->Zeruj();
    EXPECT_EQ(f(pitb, "kom_pitB_spolka_2_przychod"), 0);
}

TEST_F(DzialalnoscTest, CompanyNameLookUpAndTaxNumberCheck)
{
    zrodlo(tpPodatnik, "ster_pit36_pozarolnicza_ogolna");
    zeznanie(dPIT36);
    liczacy({{G "ster_pit36_liczba_spolek", 1}});
    TwzfmKreatorKrok* p = krok(kRamkaDaneSpolek, tpPodatnik, dPIT36, 0);
    p->Init();
    auto* nip = p->K<TSCMaskEdit>(QStringLiteral(S "kom_pitB_28B_spolka_nip"));
    auto* nazwa = p->K<TSCMaskEdit>(QStringLiteral(S "kom_pitB_28B_spolka_nazwa"));
    // The look-up button carries a plain name without the card prefix.
    auto* gus = p->K<TVevavuButton>(QStringLiteral("btnPobierzGus"));
    // The fake client records every request and answers from its queued replies in order.
    ScopedFakeHttpClient http;

    // Nine digits fail the length check before any request is made.
    nip->SetText(QStringLiteral("526025027"));
    gus->Click();
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Należy podać nr NIP zawierający 10 znaków."));
    EXPECT_TRUE(http.fake.requests.empty());

    // Only the name is taken, cut to the edit's 127 characters.
    const QString dluga = QStringLiteral("SPÓŁKA ") + QString(200, QLatin1Char('X'));
    // The reply carries a full address, yet the assertions below show that only the name reaches
    // the card.
    http.fake.replies.push_back(FakeHttpClient::okReply(
        QStringLiteral(R"({"aGusData":{"name":"%1","name_first":"","surname":"","province":"MAZOWIECKIE",)"
                       R"("county":"warszawski","commune":"Łomianki","code":"05-092","city":"Łomianki","street":"",)"
                       R"("property_number":"1","apartment_number":"","email":"","phone_number":""}})")
            .arg(dluga)
            .toUtf8()));
    // Ten digits pass the length check and send exactly one request.
    nip->SetText(QStringLiteral("5260250274"));
    gus->Click();
    EXPECT_EQ(http.fake.requests.size(), 1u);
    // "SPÓŁKA " plus 200 X's is 207 characters; the edit keeps the first 127.
    EXPECT_EQ(nazwa->Text(), dluga.left(127));

    // Keys: digits, letters, "-" and backspace pass; others are dropped.
    nip->clear();
    nip->setFocus();
    // Each character arrives as a key event with key code 0; "1", "-", "a" and "2" are kept while
    // comma, dot, "Ż" and space are dropped.
    for (QChar c : QStringLiteral("1-a,.Ż 2")) {
        QKeyEvent klawisz(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(nip, &klawisz);
    }
    EXPECT_EQ(nip->Text(), QStringLiteral("1-a2"));

    // A wrong number is questioned on leaving; "Zapisz jak jest" keeps it.
    uslugi.messages.shown.clear();
    nip->SetText(QStringLiteral("1234567891"));
    // The queued answer is consumed by the invalid-number dialog; with it the typed number stays
    // in the edit.
    uslugi.messages.answers.push_back({2, {}});
    // Emitting OnExit directly runs the leave check without moving focus.
    Q_EMIT nip->OnExit(nip);
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Numer NIP jest niepoprawny."));
    EXPECT_EQ(uslugi.messages.shown[0].captions[0], QStringLiteral("Poprawię"));
    EXPECT_EQ(nip->Text(), QStringLiteral("1234567891"));
}
