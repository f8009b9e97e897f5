// The soldier steps: counts per return and person, the PIT/WOT copies and
// soldier cards they make, the rows the cards fill and empty, the employer's
// size on the first copy, and a card removed by the user.

#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "tests/wizard/steps/zestaw_krokow.h"

using namespace davevo;

namespace {

// Both macros are string prefixes that the preprocessor joins to the literal after them. For
// example, IW "ster_pit36_ile_zolnierzy_pod" becomes one literal naming a control on the info
// step, and DW does the same for a soldier card. Both are undefined at the end of the file.
#define IW "kre_InformacjeWOT_"
#define DW "kre_DaneWOT_"

const QString kInfo = QStringLiteral("fmKreatorKrok_InformacjeWOT");
const QString kKarta = QStringLiteral("fmKreatorKrok_DaneWOT");

class ZolnierzeTest : public test::ZestawKrokowTest {
protected:
    // The info step is appended and Init is called only the first time it is asked for. Later
    // calls find it with krok and return that same step, so values typed into its controls by
    // earlier lines stay there.
    TwzfmKreatorKrok* info()
    {
        TwzfmKreatorKrok* k = krok(kInfo);
        if (!k) {
            k = wstaw(kInfo);
            k->Init();
        }
        return k;
    }
    // Sets a count on the info step and rebuilds the road behind it, as a
    // changed answer does.
    void liczba(const char* licznik, int n)
    {
        // The typed count reaches the step through Save. UpdateKroki then works on the list from
        // the info step's own index, so the cards added or dropped are the ones behind it.
        info()->K<TSCIntSpinEdit>(QLatin1String(licznik))->SetIntValue(n);
        info()->Save();
        lista().UpdateKroki(lista().IndexOf(info()));
    }
    // krok takes its keys as frame, person, return, number, so the arguments are reordered here.
    // The card number n starts at 0. A number that is not on the list gives a null step, which the
    // count-lowering test expects for card 3.
    TwzfmKreatorKrok* karta(TDeklaracja forma, TTypPodatnika osoba, int n) { return krok(kKarta, osoba, forma, n); }
    // A soldier typed on a card and written to the set.
    void zolnierz(TwzfmKreatorKrok* k, const QString& pesel, double kwota)
    {
        // An ASSERT in a void helper leaves only this helper when it fails. The calling test goes
        // on, and later checks in it then report their own failures.
        ASSERT_NE(k, nullptr);
        k->K<TSCMaskEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_PESEL"))->SetText(pesel);
        k->K<TVevavuComboFloat>(QStringLiteral(DW "kom_pitWOT_zolnierz_odliczenie"))->SetValue(kwota);
        // Save keeps the typed values on the card. PrzepiszDoAktywnych then writes them into the
        // returns, and the cell checks below read from there.
        k->Save();
        k->PrzepiszDoAktywnych();
    }
    QString pesel(const TVXTReport* wot, int wiersz)
    {
        // Rows of a copy are numbered from 1 in the cell names, so row 1 is read from
        // "kom_pitWOT_zolnierz_PESEL_1".
        return wot->GetCell(QStringLiteral("kom_pitWOT_zolnierz_PESEL_%1").arg(wiersz))->AsString();
    }
    double odliczenie(const TVXTReport* wot, int wiersz)
    {
        return wot->GetCell(QStringLiteral("kom_pitWOT_zolnierz_odliczenie_%1").arg(wiersz))->AsFloat();
    }
    QStringList peselWierszy(const TVXTReport* wot)
    {
        QStringList l;
        // Four rows are read per copy, matching the tests below in which a fifth soldier starts a
        // second copy.
        for (int w = 1; w <= 4; ++w)
            l << pesel(wot, w);
        return l;
    }
};

} // namespace

// With five cards, card n lands in copy n / 4 at row n % 4 + 1. Card 4 therefore fills row 1 of
// copy 1 with PESEL "44051401354" and deduction 100 × 5 = 500.
TEST_F(ZolnierzeTest, FiveSoldiersOnPit36MakeTwoCopiesAndTheFifthCardFillsRowOneOfTheSecond)
{
    dodaj(dPIT36);
    // For a taxpayer-only PIT-36, the PIT-36L count panel and the spouse's count panel are both
    // expected hidden.
    EXPECT_TRUE(info()->K<QWidget>(QStringLiteral(IW "pan_pit36L_ile_zolnierzy_pod"))->isHidden());
    EXPECT_TRUE(info()->K<QWidget>(QStringLiteral(IW "pan_pit36_ile_zolnierzy_mal"))->isHidden());
    liczba(IW "ster_pit36_ile_zolnierzy_pod", 5);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITWOT, tpPodatnik), 2);
    EXPECT_EQ(lista().CountClass(KlasaKroku::Ramka(kKarta)), 5);
    // The cards stand right behind the info step, in order.
    const int i = lista().IndexOf(info());
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(lista().GetFrame(i + 1 + n), karta(dPIT36, tpPodatnik, n)) << n;
    for (int n = 0; n < 5; ++n)
        zolnierz(karta(dPIT36, tpPodatnik, n), QStringLiteral("4405140135%1").arg(n), 100.0 * (n + 1));
    TVXTReport* kopia0 = zalacznik(dPIT36, tpPodatnik, dPITWOT, tpPodatnik, 0);
    TVXTReport* kopia1 = zalacznik(dPIT36, tpPodatnik, dPITWOT, tpPodatnik, 1);
    ASSERT_TRUE(kopia0 && kopia1);
    EXPECT_EQ(pesel(kopia1, 1), QStringLiteral("44051401354"));
    EXPECT_DOUBLE_EQ(odliczenie(kopia1, 1), 500.0);
    EXPECT_EQ(pesel(kopia0, 1), QStringLiteral("44051401350"));
    EXPECT_EQ(pesel(kopia0, 4), QStringLiteral("44051401353"));

    // Zeroing the fifth card empties only its own row: row 1 of copy 1. Copy 0 keeps the first
    // four soldiers.
    karta(dPIT36, tpPodatnik, 4)->Zeruj();
    EXPECT_EQ(pesel(kopia1, 1), QString());
    EXPECT_DOUBLE_EQ(odliczenie(kopia1, 1), 0);
    EXPECT_EQ(pesel(kopia0, 1), QStringLiteral("44051401350"));
    // Only the first copy carries the employer's size (micro by default).
    info()->PrzepiszDoAktywnych();
    EXPECT_TRUE(kopia0->GetCell(QStringLiteral("kom_pitWOT_podatnik_1_mikro"))->AsBoolean());
    EXPECT_FALSE(kopia1->GetCell(QStringLiteral("kom_pitWOT_podatnik_1_mikro"))->AsBoolean());
}

TEST_F(ZolnierzeTest, TheSpousesSoldiersAndEnterpriseSizeGoIntoTheJointPit36AsTheSpouses)
{
    // The spouse flag is set before the return is added, so the info step is built with the
    // spouse's controls.
    malzonek(true);
    dodaj(dPIT36);
    // A size chosen before: "innym przedsiębiorcą" must clear it.
    info()->K<TSCRadioButton>(QStringLiteral(IW "kom_pit36_podatnik_2_maly_mal"))->click();
    info()->K<TSCRadioButton>(QStringLiteral(IW "kom_pit36_podatnik_4_inny_mal"))->click();
    liczba(IW "ster_pit36_ile_zolnierzy_mal", 2);
    // The spouse's copy hangs under the taxpayer's joint PIT-36 with person tpMalzonek, and the
    // taxpayer gets none of his own.
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITWOT, tpMalzonek), 1);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITWOT, tpPodatnik), 0);
    zolnierz(karta(dPIT36, tpMalzonek, 0), QStringLiteral("44051401359"), 10);
    zolnierz(karta(dPIT36, tpMalzonek, 1), QStringLiteral("02070803628"), 20);
    // Card names count from 1, so card index 1 is named "2 żołnierz…", and the spouse's cards
    // carry "małż.".
    EXPECT_EQ(karta(dPIT36, tpMalzonek, 1)->Nazwa(), QStringLiteral("2 żołnierz WOT małż. (PIT-36)"));
    info()->PrzepiszDoAktywnych();
    TVXTReport* wot = zalacznik(dPIT36, tpPodatnik, dPITWOT, tpMalzonek, 0);
    ASSERT_NE(wot, nullptr);
    EXPECT_EQ(peselWierszy(wot), (QStringList{"44051401359", "02070803628", "", ""}));
    // The spouse's size is written into the "kom_pitWOT_podatnik_…" cells of the spouse's copy.
    // These are the same cell names the taxpayer's copies use.
    const std::pair<const char*, bool> rozmiary[] = {{"kom_pitWOT_podatnik_1_mikro", false},
                                                     {"kom_pitWOT_podatnik_2_maly", false},
                                                     {"kom_pitWOT_podatnik_3_przedsiebiorca", false},
                                                     {"kom_pitWOT_podatnik_1_inny", true}};
    for (auto [komorka, tak] : rozmiary)
        EXPECT_EQ(wot->GetCell(QLatin1String(komorka))->AsBoolean(), tak) << komorka;
}

TEST_F(ZolnierzeTest, ALoweredCountEmptiesTheRemovedCardsRowsAndKeepsTheSecondCopy)
{
    dodaj(dPIT36);
    // Six cards fill copy 0 rows 1–4 and copy 1 rows 1–2, with PESELs "1" to "6" and deductions 10
    // to 60. Lowering the count to 3 drops cards 3–5 and empties their rows. Copy 1 stays attached
    // with every row empty, and row 3 of copy 0 keeps 30.
    liczba(IW "ster_pit36_ile_zolnierzy_pod", 6);
    for (int n = 0; n < 6; ++n)
        zolnierz(karta(dPIT36, tpPodatnik, n), QString::number(n + 1), 10.0 * (n + 1));
    liczba(IW "ster_pit36_ile_zolnierzy_pod", 3);
    EXPECT_EQ(lista().CountClass(KlasaKroku::Ramka(kKarta)), 3);
    EXPECT_EQ(karta(dPIT36, tpPodatnik, 3), nullptr);
    EXPECT_EQ(liczbaZalacznikow(dPIT36, tpPodatnik, dPITWOT, tpPodatnik), 2);
    TVXTReport* kopia0 = zalacznik(dPIT36, tpPodatnik, dPITWOT, tpPodatnik, 0);
    TVXTReport* kopia1 = zalacznik(dPIT36, tpPodatnik, dPITWOT, tpPodatnik, 1);
    EXPECT_EQ(peselWierszy(kopia0), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(peselWierszy(kopia1), (QStringList{"", "", "", ""}));
    EXPECT_DOUBLE_EQ(odliczenie(kopia0, 4), 0);
    EXPECT_DOUBLE_EQ(odliczenie(kopia1, 2), 0);
    EXPECT_DOUBLE_EQ(odliczenie(kopia0, 3), 30);
}

TEST_F(ZolnierzeTest, DeletingTheSecondOfThreeCardsRenumbersTheRestAndEmptiesTheLastRow)
{
    // PIT-36L uses its own "pit36L" control names on the info step, checked here through the
    // label's text.
    dodaj(dPIT36L);
    EXPECT_EQ(info()->K<TSCLabel>(QStringLiteral(IW "lab_pit36L_ile_zolnierzy_pod"))->text(),
              QStringLiteral("Liczba żołnierzy dla PIT-36L - podatnik:"));
    liczba(IW "ster_pit36L_ile_zolnierzy_pod", 3);
    for (int n = 0; n < 3; ++n)
        zolnierz(karta(dPIT36L, tpPodatnik, n), QStringLiteral("P%1").arg(n + 1), 0);
    // The name has two spaces where a spouse's card name carries "małż.".
    EXPECT_EQ(karta(dPIT36L, tpPodatnik, 0)->Nazwa(), QStringLiteral("1 żołnierz WOT  (PIT-36L)"));
    // The fake message service answers the next question with the queued entry. The single message
    // expected below is the question raised by the delete button.
    uslugi.messages.answers.push_back({1, {}}); // "Tak"
    karta(dPIT36L, tpPodatnik, 1)->K<TVevavuButton>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))
        ->Click();
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    // Removing card 1 of three lowers the count to 2 and shifts the old card 2, typed "P3", into
    // number 1. The copy's rows then read P1, P3 and two empty ones.
    EXPECT_EQ(info()->K<TSCIntSpinEdit>(QStringLiteral(IW "ster_pit36L_ile_zolnierzy_pod"))->IntValue(), 2);
    EXPECT_EQ(lista().CountClass(KlasaKroku::Ramka(kKarta)), 2);
    EXPECT_EQ(karta(dPIT36L, tpPodatnik, 1)->K<TSCMaskEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_PESEL"))->Text(),
              QStringLiteral("P3"));
    EXPECT_EQ(peselWierszy(zalacznik(dPIT36L, tpPodatnik, dPITWOT, tpPodatnik, 0)),
              (QStringList{"P1", "P3", "", ""}));
}

TEST_F(ZolnierzeTest, APeriodOfTheWholeYearWritesNoMonthsAndABadPeselIsKeptWhenTheUserSaysSo)
{
    dodaj(dPIT36);
    liczba(IW "ster_pit36_ile_zolnierzy_pod", 1);
    TwzfmKreatorKrok* k = karta(dPIT36, tpPodatnik, 0);
    auto* calyRok = k->K<TSCRadioButton>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_caly_rok"));
    auto* niepelny = k->K<TSCRadioButton>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_niepelny_rok"));
    auto* miesiace = k->K<TSCIntSpinEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy"));
    TVXTReport* wot = zalacznik(dPIT36, tpPodatnik, dPITWOT, tpPodatnik, 0);
    // Every cell read by this lambda has "_1" appended, so it reads row 1 of the only copy, which
    // belongs to card 0.
    auto komorka = [&](const char* n) { return wot->GetCell(QLatin1String(n) + QStringLiteral("_1")); };
    EXPECT_TRUE(calyRok->Checked());
    EXPECT_FALSE(miesiace->isEnabled());
    // The months field is enabled only while "part of the year" is chosen. Switching back to the
    // whole year disables it, and the next transfer writes 0 months.
    niepelny->click();
    EXPECT_TRUE(miesiace->isEnabled());
    miesiace->SetIntValue(7);
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka("kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy")->AsInteger(), 7);
    EXPECT_TRUE(komorka("kom_pitWOT_zolnierz_zatr_niepelny_rok")->AsBoolean());
    calyRok->click();
    EXPECT_FALSE(miesiace->isEnabled());
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka("kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy")->AsInteger(), 0);
    EXPECT_TRUE(komorka("kom_pitWOT_zolnierz_zatr_caly_rok")->AsBoolean());
    EXPECT_FALSE(komorka("kom_pitWOT_zolnierz_zatr_niepelny_rok")->AsBoolean());

    auto* pesel = k->K<TSCMaskEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_PESEL"));
    pesel->SetText(QStringLiteral("12345678901"));
    // Answer 2 keeps the number as typed. The buttons of the shown question start with "Poprawię",
    // per the caption check.
    uslugi.messages.answers.push_back({2, {}}); // "Zapisz jak jest"
    // Emitting OnExit runs the same check that leaving the field does.
    Q_EMIT pesel->OnExit(pesel);
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Numer PESEL żołnierza jest niepoprawny."));
    EXPECT_EQ(uslugi.messages.shown[0].captions[0], QStringLiteral("Poprawię"));
    k->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka("kom_pitWOT_zolnierz_PESEL")->AsString(), QStringLiteral("12345678901"));
    pesel->SetText(QStringLiteral("44051401359"));
    Q_EMIT pesel->OnExit(pesel);
    // The shown count stays at 1, so no second question was raised for the valid number.
    EXPECT_EQ(uslugi.messages.shown.size(), 1u) << "a valid number asks nothing";
}

#undef IW
#undef DW
