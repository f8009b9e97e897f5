// Special departments of agricultural production: the counts per return and
// person, the cards and PIT/DS copies they make, the rows the cards fill,
// the dictionary's number and unit, the copied advances, and a removed card.

#include "forms/vevavu_button.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Each prefix is joined to a control name by literal concatenation. DS is used on the counts step,
// DI on the individual-department card (kInd) and DSP on the partnership card (kSp).
#define DS "kre_DzialySpecjalneProdukcjiRolnej_"
#define DI "kre_DaneDotyczaceDzialowIndywidualnych_"
#define DSP "kre_DaneDotyczaceDzialowSpolek_"

// These frame names serve two purposes: wstaw and krok use them to place or find a step, and
// KlasaKroku::Ramka uses them to count the cards of one kind.
const char* const kDzialy = "fmKreatorKrok_DzialySpecjalneProdukcjiRolnej";
const char* const kInd = "fmKreatorKrok_DaneDotyczaceDzialowIndywidualnych";
const char* const kSp = "fmKreatorKrok_DaneDotyczaceDzialowSpolek";
// Every test below ticks this source for each person who has departments, before the counts step
// is read.
const char* const kRolna = "ster_pit36_36L_produkcja_rolna";

class DzialyTest : public test::DrogaKrokowTest {
protected:
    // If krok finds no counts step, this inserts one, so every test can call dzialy() freely and
    // let the first call create the step.
    TwzfmKreatorKrok* dzialy()
    {
        TwzfmKreatorKrok* k = krok(kDzialy);
        return k ? k : wstaw(kDzialy);
    }
    // Counts set and the road behind the step rebuilt, as a changed answer does.
    void liczby(std::initializer_list<std::pair<const char*, int>> l)
    {
        // Each pair is a control name on the counts step and the value to give it. All values are
        // set before the single rebuild below, so no card is built from a half-entered set of
        // counts.
        for (auto [n, v] : l)
            liczba(dzialy(), QLatin1String(n), v);
        odnow();
    }
    // The step is saved before UpdateKroki, so the rebuild from the step's list index onward works
    // from the counts just entered.
    void odnow()
    {
        dzialy()->Save();
        lista().UpdateKroki(dzialy()->ListIndex());
    }
    // n is zero-based: card 3 is titled as the 4th department. Init runs only on a card that
    // exists, and a missing card comes back as nullptr for the caller to check.
    TwzfmKreatorKrok* karta(const char* ramka, TTypPodatnika osoba, TDeklaracja forma, int n)
    {
        TwzfmKreatorKrok* k = krok(ramka, osoba, forma, n);
        if (k)
            k->Init();
        return k;
    }
    static void tekst(TwzfmKreatorKrok* k, const QString& n, const QString& t) { k->K<TSCMaskEdit>(n)->SetText(t); }
};

} // namespace

// 4 individual departments and 1 partnership give five cards after the counts step. They split
// into two PIT/DS copies, and the fourth individual card (n = 3) writes into copy 1 rather than
// copy 0.
TEST_F(DzialyTest, FourDepartmentsAloneAndOneInAPartnershipMakeTwoCopiesAndFillTheirRows)
{
    zrodlo(tpPodatnik, kRolna);
    zeznanie(dPIT36);
    // The book answer starts checked, which is why the counts are asked with no click.
    EXPECT_TRUE(dzialy()->K<TSCRadioButton>(QStringLiteral(DS "ster_pit36_pit36L_czy_kpir_pod_tak"))->Checked());
    liczby({{DS "ster_pit36_liczba_dzialalnosci", 4}, {DS "ster_pit36_liczba_spolek", 1}});
    // Every expected entry ends with " p" and the counts step's own list index, e.g. " p7" when
    // that index is 7.
    const std::string p = " p" + std::to_string(dzialy()->ListIndex());
    EXPECT_EQ(krokiPo(dzialy()->ListIndex()),
              (std::vector<std::string>{"DaneDotyczaceDzialowIndywidualnych 1 PIT-36 0" + p,
                                        "DaneDotyczaceDzialowIndywidualnych 1 PIT-36 1" + p,
                                        "DaneDotyczaceDzialowIndywidualnych 1 PIT-36 2" + p,
                                        "DaneDotyczaceDzialowIndywidualnych 1 PIT-36 3" + p,
                                        "DaneDotyczaceDzialowSpolek 1 PIT-36 0" + p}));
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITDS, tpPodatnik), 2);

    TwzfmKreatorKrok* czwarta = karta(kInd, tpPodatnik, dPIT36, 3);
    EXPECT_EQ(czwarta->Nazwa(), QStringLiteral("4 dział ind. (PIT-36)"));
    tekst(czwarta, QStringLiteral(DI "kom_pitDS_dzial_miejsce"), QStringLiteral("Wola 1"));
    tekst(czwarta, QStringLiteral(DI "kom_pitDS_dzial_rodzaj"), QStringLiteral("pieczarki"));
    kwota(czwarta, QStringLiteral(DI "kom_pitDS_dzial_rozmiar"), 250);
    kwota(czwarta, QStringLiteral(DI "kom_pitDS_dzial_przychod"), 9000);
    kwota(czwarta, QStringLiteral(DI "kom_pitDS_dzial_koszt"), 4000);
    // The card's fields are written into its PIT/DS copy. The cells are read back only after this
    // call.
    czwarta->PrzepiszDoAktywnych();
    TVXTReport* kopia1 = zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 1);
    EXPECT_EQ(s(kopia1, "kom_pitDS_adres_dspr_sam_1"), QStringLiteral("Wola 1"));
    EXPECT_EQ(s(kopia1, "kom_pitDS_rodzaj_dspr_sam_1"), QStringLiteral("pieczarki"));
    EXPECT_EQ(f(kopia1, "kom_pitDS_rozmiar_dspr_sam_1"), 250);
    EXPECT_EQ(f(kopia1, "kom_pitDS_przychod_dspr_sam_1"), 9000);
    EXPECT_EQ(f(kopia1, "kom_pitDS_koszt_dspr_sam_1"), 4000);
    // Copy 0's row 1 is still empty after the fourth card is written, so that card reached copy 1
    // only.
    EXPECT_EQ(s(zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 0), "kom_pitDS_adres_dspr_sam_1"), QString());

    TwzfmKreatorKrok* spolka = karta(kSp, tpPodatnik, dPIT36, 0);
    EXPECT_EQ(spolka->Nazwa(), QStringLiteral("1 dział spółki (PIT-36)"));
    tekst(spolka, QStringLiteral(DSP "kom_pitDS_dzial_miejsce"), QStringLiteral("Pole 2"));
    kwota(spolka, QStringLiteral(DSP "kom_pitDS_dzial_udzial"), 150); // at most 100
    kwota(spolka, QStringLiteral(DSP "kom_pitDS_dzial_przychod"), 3000);
    kwota(spolka, QStringLiteral(DSP "kom_pitDS_dzial_koszt"), 1000);
    spolka->PrzepiszDoAktywnych();
    TVXTReport* kopia0 = zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 0);
    EXPECT_EQ(s(kopia0, "kom_pitDS_adres_dspr_spo_1"), QStringLiteral("Pole 2"));
    EXPECT_EQ(f(kopia0, "kom_pitDS_udzial_dspr_spo_1"), 100);
    // Partnership rows use the "_l_" income and cost cells, while individual rows use the plain
    // ones.
    EXPECT_EQ(f(kopia0, "kom_pitDS_przychod_l_dspr_spo_1"), 3000);
    EXPECT_EQ(f(kopia0, "kom_pitDS_koszt_l_dspr_spo_1"), 1000);

    // Own estimates instead of the book: no card, no PIT/DS.
    dzialy()->K<TSCRadioButton>(QStringLiteral(DS "ster_pit36_pit36L_czy_kpir_pod_nie"))->click();
    // The count panel hides as soon as the radio is clicked. Cards and copies only disappear once
    // odnow rebuilds the road.
    EXPECT_TRUE(dzialy()->K<QWidget>(QStringLiteral(DS "pan_pit36_liczba_dzialalnosci"))->isHidden());
    odnow();
    EXPECT_EQ(krokiPo(dzialy()->ListIndex()), std::vector<std::string>{});
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITDS, tpPodatnik), 0);
}

// Three couples cases, each on a fresh fixture. In each case every count set is 4, which must
// produce exactly the copies listed in kopie, and the visible count panels must match widoczne as
// a set.
TEST_F(DzialyTest, CountsAreAskedPerReturnAndPersonAndCopiesHangWhereTheReturnTakesThem)
{
    struct Przypadek {
        const char* opis;
        std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
        std::vector<TTypPodatnika> liniowy; // the persons taxed at the linear rate
        std::vector<const char*> liczby;    // set to 4 each
        // These are the panels expected to be visible. They are compared as a sorted set, so the
        // order written here does not matter, but the first entry also names the label checked
        // below.
        std::vector<const char*> widoczne;
        const char* etykieta; // of the taxpayer's individual count shown first
        // (return, its person, copies' person, copies)
        std::vector<std::tuple<TDeklaracja, TTypPodatnika, TTypPodatnika, int>> kopie;
    } const przypadki[] = {
        {"joint PIT-36",
         {{dPIT36, tpPodatnik}},
         {},
         {DS "ster_pit36_liczba_dzialalnosci", DS "ster_pit36_liczba_spolek_malz"},
         {DS "pan_pit36_liczba_dzialalnosci", DS "pan_pit36_liczba_dzialalnosci_malz"},
         "Liczba działów indywidualnych - podatnik:",
         {{dPIT36, tpPodatnik, tpPodatnik, 2}, {dPIT36, tpPodatnik, tpMalzonek, 2}}},
        {"two PIT-36L",
         {{dPIT36L, tpPodatnik}, {dPIT36L, tpMalzonek}},
         {tpPodatnik, tpMalzonek},
         {DS "ster_pit36L_liczba_dzialalnosci", DS "ster_pit36L_liczba_dzialalnosci_malz"},
         {DS "pan_pit36L_liczba_dzialalnosci", DS "pan_pit36L_liczba_dzialalnosci_malz"},
         "Liczba działów indywidualnych - podatnik:",
         {{dPIT36L, tpPodatnik, tpPodatnik, 2}, {dPIT36L, tpMalzonek, tpMalzonek, 2}}},
        {"PIT-36 and PIT-36L name their form",
         {{dPIT36, tpPodatnik}, {dPIT36L, tpMalzonek}},
         {tpMalzonek},
         {DS "ster_pit36L_liczba_spolek_malz"},
         {DS "pan_pit36_liczba_dzialalnosci", DS "pan_pit36_liczba_dzialalnosci_malz",
          DS "pan_pit36L_liczba_dzialalnosci_malz"},
         "Liczba działów indywidualnych dla PIT-36 - podatnik:",
         {{dPIT36L, tpMalzonek, tpMalzonek, 2}, {dPIT36, tpPodatnik, tpMalzonek, 0}}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // TearDown comes before SetUp so that the previous case's road and returns are gone before
        // this case builds its own.
        TearDown();
        SetUp();
        malzonek();
        // The linear-rate source is ticked only for the persons listed in liniowy, and before the
        // agricultural source.
        for (TTypPodatnika osoba : c.liniowy)
            zrodlo(osoba, "ster_pit36L_pozarolnicza_liniowa");
        zrodlo(tpPodatnik, kRolna);
        zrodlo(tpMalzonek, kRolna);
        for (auto [forma, osoba] : c.zeznania)
            zeznanie(forma, osoba);
        std::vector<std::string> widoczne;
        // A panel counts only if its name contains both "_pit36" and "_liczba_dzialalnosci" and it
        // is not hidden. "_pit36" also matches the "_pit36L" panels.
        for (QWidget* w : dzialy()->findChildren<TSCPanel*>())
            if (w->objectName().contains(QLatin1String("_pit36")) &&
                w->objectName().contains(QLatin1String("_liczba_dzialalnosci")) && !w->isHidden())
                widoczne.push_back(w->objectName().toStdString());
        // Both lists are sorted so that the order findChildren returns panels in plays no part.
        std::sort(widoczne.begin(), widoczne.end());
        std::vector<std::string> oczekiwane(c.widoczne.begin(), c.widoczne.end());
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(widoczne, oczekiwane);
        // The label name is derived from the first expected panel by swapping "_pan_" for "_lab_".
        // For example, DS "pan_pit36_liczba_dzialalnosci" becomes the DS "lab_pit36_…" label. In
        // the mixed case the label also names the form.
        EXPECT_EQ(dzialy()
                      ->K<TSCLabel>(QString::fromUtf8(c.widoczne[0]).replace(QLatin1String("_pan_"), QLatin1String("_lab_")))
                      ->text(),
                  QString::fromUtf8(c.etykieta));
        for (const char* n : c.liczby)
            liczba(dzialy(), QLatin1String(n), 4);
        // Worked example for the first case: the taxpayer's 4 individual departments give 2 copies
        // for the taxpayer, and the spouse's 4 partnerships give 2 spouse copies, all hung on the
        // taxpayer's PIT-36. In the mixed case the spouse's copies hang on her PIT-36L and none
        // hang on the taxpayer's PIT-36.
        odnow();
        for (auto [forma, osoba, osobaZal, n] : c.kopie)
            EXPECT_EQ(zalaczniki(forma, osoba, dPITDS, osobaZal), n) << NazwaDeklaracji(forma).toStdString() << osobaZal;
        // The spouse's cards are titled with the person.
        for (TwzfmKreatorKrok* k : {krok(kInd, tpMalzonek, dPIT36, 0), krok(kSp, tpMalzonek, dPIT36L, 3)})
            if (k) {
                EXPECT_TRUE(k->Nazwa().contains(QStringLiteral("małż. "))) << k->Nazwa().toStdString();
            }
    }
}

TEST_F(DzialyTest, TheDictionaryGivesNumberAndUnitAndTheAdvancesAreCopiedOnBothCards)
{
    // This is the only test here that reads a department's number and unit from its name, so it
    // loads the dictionaries first.
    slowniki();
    malzonek();
    zrodlo(tpPodatnik, kRolna);
    zrodlo(tpMalzonek, kRolna);
    zeznanie(dPIT36);
    // The taxpayer gets one individual department and the spouse one partnership. Both PIT/DS
    // copies are read from the taxpayer's PIT-36 and differ only in the copies' person.
    liczby({{DS "ster_pit36_liczba_dzialalnosci", 1}, {DS "ster_pit36_liczba_spolek_malz", 1}});
    const QString nazwa = QStringLiteral("Uprawa grzybów i ich grzybni (powierzchnia uprawowa)");
    struct {
        const char* ramka;
        const char* p;
        TTypPodatnika osoba;
        const char* numer; // the row's number cell
    } const karty[] = {{kInd, DI, tpPodatnik, "kom_pitDS_numer_dspr_sam_1"},
                       {kSp, DSP, tpMalzonek, "kom_pitDS_numer_dspr_spo_1"}};
    for (const auto& c : karty) {
        SCOPED_TRACE(c.ramka);
        // The assertion stops the case before k is dereferenced when the card was not built.
        TwzfmKreatorKrok* k = karta(c.ramka, c.osoba, dPIT36, 0);
        ASSERT_NE(k, nullptr);
        const QString p = QLatin1String(c.p);
        auto* dzial = k->K<TVevavuComboString>(p + QStringLiteral("ster_pitDS_dzial_numer"));
        dzial->SetValue(nazwa);
        // The exit signal is emitted by hand, the way leaving the control would emit it. The
        // number and unit labels are read only after it.
        Q_EMIT dzial->OnExitControl(dzial);
        EXPECT_EQ(k->K<TSCLabel>(p + QStringLiteral("kom_pitDS_dzial_numer"))->text(), QStringLiteral("06"));
        EXPECT_EQ(k->K<TSCLabel>(p + QStringLiteral("ster_pitDS_dzial_rozmiar_jednostka"))->text(), QStringLiteral("m2"));
        k->PrzepiszDoAktywnych();
        TVXTReport* ds = zalacznik(dPIT36, tpPodatnik, dPITDS, c.osoba, 0);
        EXPECT_EQ(s(ds, c.numer), QStringLiteral("06"));
        // A name the dictionary lacks empties both and leaves the cell.
        dzial->SetValue(QStringLiteral("Hodowla smoków"));
        Q_EMIT dzial->OnExitControl(dzial);
        EXPECT_EQ(k->K<TSCLabel>(p + QStringLiteral("kom_pitDS_dzial_numer"))->text(), QString());
        EXPECT_EQ(k->K<TSCLabel>(p + QStringLiteral("ster_pitDS_dzial_rozmiar_jednostka"))->text(), QString());
        k->PrzepiszDoAktywnych();
        // Writing the card again after the failed lookup leaves "06" in the copy's cell.
        EXPECT_EQ(s(ds, c.numer), QStringLiteral("06"));

        // The copy of the due advances: value and restricted value.
        auto mies = [&](int m, const char* po) {
            return k->K<TVevavuComboFloat>(p + QStringLiteral("kom_pitDS_dzial_zaliczka_%1_").arg(m) + QLatin1String(po));
        };
        // The due advances are 10, 20, … 120 for January to December. Their sum is 10 × 78 = 780,
        // which each person's single card must bring to PIT-36.
        for (int m = 1; m <= 12; ++m)
            mies(m, "nalezna")->SetValue(10 * m);
        // May's paid value is preset to 999 so that the copy must overwrite it with 50.
        mies(5, "zaplacona")->SetValue(999);
        k->K<TVevavuButton>(QStringLiteral(DI "kom_pitDS_dzial_zaliczka_przepisz"))->Click();
        for (int m : {1, 5, 12}) {
            EXPECT_EQ(mies(m, "zaplacona")->Value(), 10 * m) << m;
            EXPECT_EQ(mies(m, "zaplacona")->RestrictedValue(), 10 * m) << m;
        }
        // The card is saved and then written, so both the copied paid values and the due values
        // reach the returns.
        k->Save();
        k->PrzepiszDoAktywnych();
    }
    // The due advances of each person's departments reach PIT-36.
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_doch_zaliczka_rolna"), 780);
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_doch_zaliczka_rolna_malz"), 780);
}

TEST_F(DzialyTest, RemovingTheSecondOfThreePartnershipCardsRenumbersAndEmptiesTheLastRow)
{
    zrodlo(tpPodatnik, kRolna);
    zeznanie(dPIT36);
    // Three partnership cards, n = 0, 1, 2, receive places M1, M2, M3 and incomes 100, 200, 300.
    liczby({{DS "ster_pit36_liczba_spolek", 3}});
    for (int n = 0; n < 3; ++n) {
        TwzfmKreatorKrok* k = karta(kSp, tpPodatnik, dPIT36, n);
        tekst(k, QStringLiteral(DSP "kom_pitDS_dzial_miejsce"), QStringLiteral("M%1").arg(n + 1));
        kwota(k, QStringLiteral(DSP "kom_pitDS_dzial_przychod"), 100 * (n + 1));
        k->Save();
        k->PrzepiszDoAktywnych();
    }
    // This queues answer 1 for the confirmation that the removal shows. The next assertion
    // requires exactly one message.
    uslugi.messages.answers.push_back({1, {}}); // "Tak"
    karta(kSp, tpPodatnik, dPIT36, 1)->K<TVevavuButton>(QStringLiteral(DSP "ster_usun_karte"))->Click();
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    // Removing card 1 lowers the count to 2, leaves two kSp cards and drops card index 2. The card
    // that held M3 moves up to index 1.
    EXPECT_EQ(dzialy()->K<TSCIntSpinEdit>(QStringLiteral(DS "ster_pit36_liczba_spolek"))->IntValue(), 2);
    EXPECT_EQ(lista().CountClass(KlasaKroku::Ramka(QLatin1String(kSp))), 2);
    EXPECT_EQ(krok(kSp, tpPodatnik, dPIT36, 2), nullptr);
    TwzfmKreatorKrok* druga = karta(kSp, tpPodatnik, dPIT36, 1);
    EXPECT_EQ(druga->K<TSCMaskEdit>(QStringLiteral(DSP "kom_pitDS_dzial_miejsce"))->Text(), QStringLiteral("M3"));
    // Only the two remaining cards are written again, so row 3 of the copy stays empty rather than
    // keeping the earlier M3 or 300.
    for (int n = 0; n < 2; ++n)
        karta(kSp, tpPodatnik, dPIT36, n)->PrzepiszDoAktywnych();
    // The removed department is not filed: the third row is empty.
    TVXTReport* ds = zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 0);
    EXPECT_EQ(s(ds, "kom_pitDS_adres_dspr_spo_1"), QStringLiteral("M1"));
    EXPECT_EQ(s(ds, "kom_pitDS_adres_dspr_spo_2"), QStringLiteral("M3"));
    EXPECT_EQ(s(ds, "kom_pitDS_adres_dspr_spo_3"), QString());
    EXPECT_EQ(f(ds, "kom_pitDS_przychod_l_dspr_spo_3"), 0);
}

TEST_F(DzialyTest, ACouplesWalkWithDepartmentsAndAForeignPit38CardPrintsTheSameInTheHeadlessTool)
{
    // This test walks the road step by step with dojdzDo instead of inserting steps, so every step
    // on the way runs its own transitions.
    naDroge();
    // The second option on the taxation step is chosen. The loop below then reaches a source frame
    // for the taxpayer and one for the spouse.
    dojdzDo("fmKreatorKrok_SposobOpodatkowania", tpNieznany)
        ->K<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_2"))
        ->click();
    for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const bool m = osoba == tpMalzonek;
        TwzfmKreatorKrok* z = dojdzDo(m ? kRamkaZrodlaPrzychodowMalzonka : kRamkaZrodlaPrzychodow, osoba);
        z->K<TSCCheckbox>(NazwaKontrolkiZrodel(m, QLatin1String(kRolna)))->click();
        // Only the taxpayer ticks foreign income and virtual currencies. The PIT-38 and PIT/ZG
        // values checked at the end belong to the taxpayer alone.
        if (!m)
            for (const char* n : {"ster_pit36_36L_38_39_przychody_zagraniczne", "ster_pit38_waluty_wirtualne"})
                z->K<TSCCheckbox>(NazwaKontrolkiZrodel(m, QLatin1String(n)))->click();
    }
    TwzfmKreatorKrok* d = dojdzDo(kDzialy, tpNieznany);
    liczba(d, QStringLiteral(DS "ster_pit36_liczba_dzialalnosci"), 1);
    liczba(d, QStringLiteral(DS "ster_pit36_liczba_spolek_malz"), 1);
    TwzfmKreatorKrok* ind = dojdzDo(kInd, tpPodatnik);
    kwota(ind, QStringLiteral(DI "kom_pitDS_dzial_przychod"), 9000);
    kwota(ind, QStringLiteral(DI "kom_pitDS_dzial_koszt"), 4000);
    kwota(ind, QStringLiteral(DI "kom_pitDS_dzial_zaliczka_3_nalezna"), 120);
    TwzfmKreatorKrok* sp = dojdzDo(kSp, tpMalzonek);
    kwota(sp, QStringLiteral(DSP "kom_pitDS_dzial_udzial"), 50);
    kwota(sp, QStringLiteral(DSP "kom_pitDS_dzial_przychod"), 3000);
    kwota(sp, QStringLiteral(DSP "kom_pitDS_dzial_koszt"), 1000);
    TwzfmKreatorKrok* zg = dojdzDo("fmKreatorKrok_UmowyOUnikaniuPodwOpodatk", tpNieznany);
    liczba(zg, QStringLiteral("kre_UmowyOUnikaniuPodwOpodatk_ster_pit38_ile"), 1);
    // Next is called at most 40 times, stopping at the first frame of PIT-38. The following
    // assertion fails if the limit ran out or the wrong frame came up.
    for (int i = 0; i < 40 && lista().CurrentFrame()->Deklaracja() != dPIT38; ++i)
        lista().Next();
    TwzfmKreatorKrok* k = lista().CurrentFrame();
    ASSERT_EQ(k->Name(), QStringLiteral("fmKreatorKrok_KwotyDochZZagranicy"));
    kwota(k, QStringLiteral("kre_KwotyDochZZagranicy_kom_pitZG_dochod_pit38"), 200);
    kwota(k, QStringLiteral("kre_KwotyDochZZagranicy_kom_pitZG_podatek_pit38"), 20);
    // Walking to the final step comes before every return cell below is read.
    dojdzDo("fmKreatorKrok_Koniec", tpNieznany);

    EXPECT_EQ(f(zalacznik(dPIT36, tpPodatnik, dPITDS, tpPodatnik, 0), "kom_pitDS_przychod_dspr_sam_1"), 9000);
    EXPECT_EQ(f(zalacznik(dPIT36, tpPodatnik, dPITDS, tpMalzonek, 0), "kom_pitDS_przychod_l_dspr_spo_1"), 3000);
    // 120 is the only due advance entered in this walk (March, taxpayer's card), so it alone
    // reaches PIT-36.
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_doch_zaliczka_rolna"), 120);
    EXPECT_EQ(f(zalacznik(dPIT38, tpPodatnik, dPITZG, tpPodatnik, 0), "kom_pitZG_dochod_pit38"), 200);
    EXPECT_EQ(f(raport(dPIT38), "kom_pit38_przy_inne"), 200);
    jakWNarzedziu("para.xml", {"PIT/DS", "PIT/ZG", "PIT-36\t", "PIT-38\t"});
}
