// The deductions from tax and the donee cards: which returns and reliefs the
// deduction step serves, the proposed abolition relief, the donee slots and
// the donation totals of the first PIT/O.

#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "tests/wizard/kroki_testowe.h"
#include "tests/wizard/steps/zestaw_krokow.h"

#include <optional>

using namespace davevo;

namespace {

#define OP "kre_OdliczeniaOdPodatku_"
#define DO "kre_DaneObdarowanych_"

// Frame names of the two steps under test, passed to wstaw and krok.
const QString kOdliczenia = QStringLiteral("fmKreatorKrok_OdliczeniaOdPodatku");
const QString kObdarowany = QStringLiteral("fmKreatorKrok_DaneObdarowanych");

// The relief-sources step stands in with its four boxes of tax deductions
// and the donee count; the choice step with its PIT/O destination radios.
std::shared_ptr<test::ZachowanieKroku> ZrodlaUlg()
{
    // Each row names a control and its type, its parent panel, and its position and size. The four
    // boxes are stacked 24 apart from y 54, and the donee-count spin box sits at y 150 with
    // max=99.
    auto z = std::make_shared<test::ZachowanieKroku>();
    int y = 30;
    for (const char* pole : {"ster_podatek_wyszkolenie_uczniow", "ster_podatek_pomoc_domowa",
                             "ster_podatek_ulga_art27g", "ster_podatek_inne_odliczenia"})
        z->wiersze.push_back({QStringLiteral("kre_{S}_") + QLatin1String(pole), QString::number(kCheckbox),
                              "kre_{S}_pan_1", "", "16", QString::number(y += 24), "300", "20", ""});
    // The donee count that the card-removal test lowers through the card's delete button.
    z->wiersze.push_back({"kre_{S}_ster_pitO_liczba_obdarowanych_pit36_37_28", QString::number(kIntSpin),
                          "kre_{S}_pan_1", "", "16", "150", "60", "24", "max=99"});
    return z;
}

// The choice step offers five PIT/O destinations, one radio each. The radio names carry no kre_
// prefix, as the tests look them up.
std::shared_ptr<test::ZachowanieKroku> WyborHosta()
{
    auto z = std::make_shared<test::ZachowanieKroku>();
    int y = 30;
    for (const char* h : {"pit36_37", "pit28_pod", "pit28_malz", "pit36L_pod", "pit36L_malz"})
        z->wiersze.push_back({QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_") + QLatin1String(h),
                              QString::number(kRadio), "kre_{S}_pan_1", "", "16", QString::number(y += 24), "300",
                              "20", ""});
    return z;
}

class OdliczeniaTest : public test::ZestawKrokowTest {
protected:
    // The stand-ins go in after the program's steps, and out before the
    // next set registers them again.
    void SetUp() override
    {
        ZestawKrokowTest::SetUp();
        zrodla.emplace(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen"), ZrodlaUlg());
        wybor.emplace(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczenInformacje"), WyborHosta());
    }
    void TearDown() override
    {
        // Unregistered in the reverse order of SetUp, then the base teardown.
        wybor.reset();
        zrodla.reset();
        ZestawKrokowTest::TearDown();
    }
    // Optional so that the registrations can be made and ended at set-up and teardown rather than
    // at construction.
    std::optional<test::RejestracjaKroku> zrodla, wybor;

    TwzfmKreatorKrok* krokZrodel() { return wstaw(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen")); }
    void zaznacz(std::initializer_list<const char*> pola)
    {
        for (const char* p : pola)
            krokZrodel()->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaUlgOdliczen_ster_podatek_") + QLatin1String(p))
                ->SetChecked(true);
    }
    bool widoczny(TwzfmKreatorKrok* k, const char* panel)
    {
        // True when the named pan_pitO_ panel of the deduction step is not hidden.
        return !k->K<QWidget>(QStringLiteral(OP "pan_pitO_") + QLatin1String(panel))->isHidden();
    }
    using ZestawKrokowTest::kwota;
    // Finds a float combo on any step by its full name; the base kwota still reads report cells.
    TVevavuComboFloat* kwota(TwzfmKreatorKrok* k, const QString& n) { return k->K<TVevavuComboFloat>(n); }
    TwzfmKreatorKrok* obdarowany(TDeklaracja forma, TTypPodatnika osoba, int numer, const char* nazwa,
                                 const char* rodzaj, double podatnika, double malzonka = 0)
    {
        // numer is the card's zero-based index. The card is initialised before it is filled, so
        // Init does not overwrite the values set below.
        TwzfmKreatorKrok* k = wstaw(kObdarowany, osoba, forma, numer);
        k->Init();
        k->K<TSCMaskEdit>(QStringLiteral(DO "kom_pitO_nazwa_darowizna"))->SetText(QLatin1String(nazwa));
        // The kind is chosen by clicking its radio, e.g. "szkoly" or "krwiodastwo".
        k->K<TSCRadioButton>(QStringLiteral(DO "ster_pitO_darowizna_") + QLatin1String(rodzaj))->click();
        kwota(k, QStringLiteral(DO "kom_pitO_kwota_podatnik_darowizna"))->SetValue(podatnika);
        kwota(k, QStringLiteral(DO "kom_pitO_kwota_malzonek_darowizna"))->SetValue(malzonka);
        return k;
    }
};

} // namespace

TEST_F(OdliczeniaTest, EachHostShowsTheClaimedDeductionsItTakes)
{
    struct Przypadek {
        const char* opis;
        TDeklaracja forma;
        TTypPodatnika osoba;
        bool malz;
        // A choice is set only for the spouse's PIT-28 cases.
        const char* radio; // the destination chosen on the choice step, nullptr without one
        QStringList widoczne;
    };
    const Przypadek przypadki[] = {
        {"PIT-37 of a single taxpayer", dPIT37, tpPodatnik, false, nullptr,
         {"uczniowie_podatnik", "ub_spoleczne_podatnik", "ulga_art27_podatnik", "inne_pod_podatnik"}},
        {"joint PIT-36: the spouse's amounts too", dPIT36, tpPodatnik, true, nullptr,
         {"uczniowie_podatnik", "uczniowie_malzonek", "ub_spoleczne_podatnik", "ub_spoleczne_malzonek",
          "ulga_art27_podatnik", "ulga_art27_malzonek", "inne_pod_podatnik", "inne_pod_malzonek"}},
        {"PIT-36L: the abolition relief and other deductions only", dPIT36L, tpPodatnik, true, nullptr,
         {"ulga_art27_podatnik", "inne_pod_podatnik"}},
        {"the spouse's PIT-28 in the taxpayer's controls", dPIT28, tpMalzonek, true, "pit28_malz",
         {"uczniowie_podatnik", "ub_spoleczne_podatnik", "ulga_art27_podatnik", "inne_pod_podatnik"}},
        {"a destination not chosen serves nothing", dPIT28, tpMalzonek, true, "pit36_37", {}},
    };
    const QStringList wszystkie = {"uczniowie_podatnik",  "uczniowie_malzonek",  "ub_spoleczne_podatnik",
                                   "ub_spoleczne_malzonek", "ulga_art27_podatnik", "ulga_art27_malzonek",
                                   "inne_pod_podatnik",    "inne_pod_malzonek"};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        nowyZestaw();
        malzonek(p.malz);
        dodaj(p.forma, p.osoba);
        dodajZalacznik(p.forma, p.osoba, dPITO, p.osoba, 0);
        // All four deductions are claimed, so the panels shown depend only on the return, person
        // and destination.
        zaznacz({"wyszkolenie_uczniow", "pomoc_domowa", "ulga_art27g", "inne_odliczenia"});
        // The choice step is inserted only when a destination is given.
        if (p.radio)
            wstaw(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczenInformacje"))
                ->K<TSCRadioButton>(QStringLiteral("ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_") +
                                 QLatin1String(p.radio))
                ->SetChecked(true);
        TwzfmKreatorKrok* k = wstaw(kOdliczenia, tpNieznany, p.forma);
        k->Init();
        for (const QString& panel : wszystkie)
            EXPECT_EQ(widoczny(k, panel.toLatin1().constData()), p.widoczne.contains(panel)) << panel.toStdString();
    }
}

TEST_F(OdliczeniaTest, OnlyTheTickedDeductionsAreAskedAndWrittenWithTheirLimitBoxAndKind)
{
    malzonek(true);
    dodaj(dPIT37);
    TVXTReport* pitO = dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0);
    zaznacz({"ulga_art27g", "inne_odliczenia"});
    TwzfmKreatorKrok* k = wstaw(kOdliczenia, tpNieznany, dPIT37);
    k->Init();
    // Training students is not ticked, so its panel is hidden; the abolition relief is ticked and
    // asks both persons.
    EXPECT_FALSE(widoczny(k, "uczniowie_podatnik"));
    EXPECT_TRUE(widoczny(k, "ulga_art27_malzonek"));
    kwota(k, OP "kom_pitO_uczniowie_podatnik")->SetValue(500); // not claimed: never written
    kwota(k, OP "kom_pitO_ulga_art27_podatnik")->SetValue(300);
    kwota(k, OP "kom_pitO_ulga_art27_malzonek")->SetValue(200);
    kwota(k, OP "kom_pitO_inne_pod_malzonek")->SetValue(50);
    k->K<TSCMaskEdit>(QStringLiteral(OP "kom_pitO_inne_pod_rodzaj"))->SetText(QStringLiteral("ulga X"));
    k->K<TSCCheckbox>(QStringLiteral(OP "kom_pitO_ulga_art27_czy_limit_pomoc"))->SetChecked(true);
    // PrzepiszDoAktywnych writes the step into the PIT/O of the active return.
    k->PrzepiszDoAktywnych();
    // Only claimed deductions are written, so the 500 typed above leaves 0 here.
    EXPECT_DOUBLE_EQ(kwota(pitO, QStringLiteral("kom_pitO_uczniowie_podatnik")), 0);
    EXPECT_DOUBLE_EQ(kwota(pitO, QStringLiteral("kom_pitO_ulga_art27_podatnik")), 300);
    EXPECT_DOUBLE_EQ(kwota(pitO, QStringLiteral("kom_pitO_ulga_art27_malzonek")), 200);
    EXPECT_DOUBLE_EQ(kwota(pitO, QStringLiteral("kom_pitO_inne_pod_malzonek")), 50);
    // The limit box and the kind text of the other deductions are written together with the
    // amounts.
    EXPECT_TRUE(pitO->GetCell(QStringLiteral("kom_pitO_ulga_art27_czy_limit_pomoc"))->AsBoolean());
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_inne_pod_rodzaj"))->AsString(), QStringLiteral("ulga X"));
}

TEST_F(OdliczeniaTest, TheAbolitionReliefIsProposedFromThePit36AndCopiedByPrzepisz)
{
    test::UstawieniaPolskie polskie;
    dodaj(dPIT36);
    dodajZalacznik(dPIT36, tpPodatnik, dPITO, tpPodatnik, 0);
    TVXTReport* zg = dodajZalacznik(dPIT36, tpPodatnik, dPITZG, tpPodatnik, 0);
    zaznacz({"ulga_art27g"});
    // The step is inserted first, and the totals are set before InitControls, which reads them to
    // work out the proposal.
    TwzfmKreatorKrok* k = wstaw(kOdliczenia, tpNieznany, dPIT36);
    // The step reads the totals the set holds when it is shown.
    zg->GetCell(QStringLiteral("kom_pitZG_razem_art27_ust8"))->SetAsFloat(15000);
    zg->GetCell(QStringLiteral("kom_pitZG_razem_art27_ust9"))->SetAsFloat(5000);
    zg->GetCell(QStringLiteral("kom_pitZG_razem_podatek"))->SetAsFloat(1000);
    zeznanie(dPIT36)->GetCell(QStringLiteral("kom_pit36_doch_1_suma_dochod"))->SetAsFloat(100000);
    k->InitControls();
    auto* proponowana = k->K<TSCPopupCalculator>(QStringLiteral(OP "kom_pitO_ulga_art27_podatnik_proponowana"));
    // These totals give a proposal of 680.00 for the taxpayer. The spouse, with no spouse's data,
    // gets 0.
    EXPECT_DOUBLE_EQ(proponowana->Value(), 680.00);
    EXPECT_DOUBLE_EQ(k->K<TSCPopupCalculator>(QStringLiteral(OP "kom_pitO_ulga_art27_malzonek_proponowana"))->Value(),
                     0);
    // The label's 1 360,00 limit uses the locale's group separator, read from QLocale rather than
    // written out.
    const QString grupa = QLocale().groupSeparator();
    EXPECT_EQ(k->K<TSCLabel>(QStringLiteral(OP "labwykrzyknik_2"))->text(),
              QStringLiteral("Ulga abolicyjna przysługuje tylko w przypadku osiągania dochodów z zagranicy i nie moze "
                             "przekroczyć 1") +
                  grupa + QStringLiteral("360,00 zł."));
    // The copy button puts the proposal in the taxpayer's field and also writes it to PIT/O.
    k->K<TVevavuButton>(QStringLiteral(OP "kom_pitO_ulga_art27_podatnik_przepisz"))->Click();
    EXPECT_DOUBLE_EQ(kwota(k, OP "kom_pitO_ulga_art27_podatnik")->Value(), 680.00);
    EXPECT_DOUBLE_EQ(kwota(zalacznik(dPIT36, tpPodatnik, dPITO, tpPodatnik, 0),
                           QStringLiteral("kom_pitO_ulga_art27_podatnik")),
                     680.00);
}

TEST_F(OdliczeniaTest, WithoutAPit36TheProposalIsWorkedOutOfNothing)
{
    dodaj(dPIT37);
    dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0);
    zaznacz({"ulga_art27g"});
    TwzfmKreatorKrok* k = wstaw(kOdliczenia, tpNieznany, dPIT37);
    // With no PIT-36 and no PIT/ZG in the set, the proposal is 0.
    k->Init();
    EXPECT_DOUBLE_EQ(k->K<TSCPopupCalculator>(QStringLiteral(OP "kom_pitO_ulga_art27_podatnik_proponowana"))->Value(),
                     0);
}

TEST_F(OdliczeniaTest, DoneeCardsFillTheirSlotsAndTheTotalsOfTheFirstPitO)
{
    malzonek(true);
    dodaj(dPIT37);
    // Two PIT/O copies, indices 0 and 1, so that card slots past the first copy have somewhere to
    // go.
    TVXTReport* kopia0 = dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0);
    TVXTReport* kopia1 = dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 1);
    obdarowany(dPIT37, tpPodatnik, 0, "Stacja krwiodawstwa", "krwiodastwo", 300.00, 40.00);
    // The ninth card (numer 8) lands in the second copy's first slot, darowizna1. Its name is the
    // donee's name with the form in brackets.
    TwzfmKreatorKrok* osmy = obdarowany(dPIT37, tpPodatnik, 8, "Technikum nr 1", "szkoly", 200.00);
    EXPECT_EQ(osmy->Nazwa(), QStringLiteral("Technikum nr 1 (PIT-37)"));
    osmy->PrzepiszDoAktywnych();
    EXPECT_EQ(kopia1->GetCell(QStringLiteral("kom_pitO_nazwa_darowizna1"))->AsString(),
              QStringLiteral("Technikum nr 1"));
    EXPECT_EQ(kopia1->GetCell(QStringLiteral("kom_pitO_kraj_darowizna1"))->AsString(), QStringLiteral("POLSKA"));
    EXPECT_DOUBLE_EQ(kwota(kopia1, QStringLiteral("kom_pitO_kwota_podatnik_darowizna1")), 200.00);
    // Card 0 was filled but never saved, so its own slot in copy 0 is still empty.
    EXPECT_EQ(kopia0->GetCell(QStringLiteral("kom_pitO_nazwa_darowizna1"))->AsString(), QString())
        << "the first card has not written yet";
    // The totals in copy 0 already include card 0's 300 and 40, even though its slot is empty.
    // Kinds with no card stay 0.
    const std::pair<const char*, double> sumy[] = {
        {"kom_pitO_darowizny_krwiodawstwa_podatnik", 300.00}, {"kom_pitO_szkoly_podatnik", 200.00},
        {"kom_pitO_darowizny_art26_podatnik", 0},             {"kom_pitO_darowizny_kultu_podatnik", 0},
        {"kom_pitO_palac_podatnik", 0},                      {"kom_pitO_darowizny_podatnik", 0},
        {"kom_pitO_darowizny_krwiodawstwa_malzonek", 40.00},  {"kom_pitO_szkoly_malz", 0},
    };
    for (auto [komorka, oczekiwana] : sumy) {
        EXPECT_DOUBLE_EQ(kwota(kopia0, QLatin1String(komorka)), oczekiwana) << komorka;
        // Copy 1 carries a slot but no totals.
        EXPECT_DOUBLE_EQ(kwota(kopia1, QLatin1String(komorka)), 0) << komorka;
    }
    // Zeruj clears the slot that the card wrote in copy 1.
    osmy->Zeruj();
    EXPECT_EQ(kopia1->GetCell(QStringLiteral("kom_pitO_nazwa_darowizna1"))->AsString(), QString());
    EXPECT_DOUBLE_EQ(kwota(kopia1, QStringLiteral("kom_pitO_kwota_podatnik_darowizna1")), 0);
}

TEST_F(OdliczeniaTest, APit36LDoneeOffersSchoolsAndOtherActsOnlyAndNamesItsPerson)
{
    dodaj(dPIT36L, tpMalzonek);
    dodajZalacznik(dPIT36L, tpMalzonek, dPITO, tpMalzonek, 0);
    // Card numer 1 of the spouse's PIT-36L. Before it has a name, it is named by its one-based
    // position, 2.
    TwzfmKreatorKrok* k = wstaw(kObdarowany, tpMalzonek, dPIT36L, 1);
    k->Init();
    EXPECT_EQ(k->Nazwa(), QStringLiteral("2 obdarowany małż. (PIT-36L)"));
    // A new PIT-36L card starts with schools chosen.
    EXPECT_TRUE(k->K<TSCRadioButton>(QStringLiteral(DO "ster_pitO_darowizna_szkoly"))->Checked());
    EXPECT_FALSE(k->IsCorrect()) << "a new card is in Poland; its name is still missing";
    // The surrounding spaces are trimmed in the card's name.
    k->K<TSCMaskEdit>(QStringLiteral(DO "kom_pitO_nazwa_darowizna"))->SetText(QStringLiteral(" Szkoła "));
    EXPECT_TRUE(k->IsCorrect());
    EXPECT_EQ(k->Nazwa(), QStringLiteral("Szkoła małż. (PIT-36L)"));
    k->K<TVevavuButton>(QStringLiteral(DO "ster_pitO_kraj_darowizna_usun"))->Click();
    EXPECT_FALSE(k->IsCorrect()) << "usuń empties the country";
    // On a PIT-36L only schools and acts under separate laws can be chosen; every other kind, its
    // notes and kre_Koniec_lab_info1 are disabled.
    const std::pair<const char*, bool> dostepne[] = {
        {DO "ster_pitO_darowizna_organizacje_zadan_publicznych", false},
        {DO "ster_pitO_darowizna_art26_ust1_pkt9", false},
        {DO "ster_pitO_darowizna_krwiodastwo", false},
        {DO "ster_pitO_darowizna_szkoly", true},
        {DO "ster_pitO_darowizna_palac", false},
        {DO "ster_pitO_darowizna_odrebne_ustawy", true},
        {DO "par_Art_26_ust_1_pkt_9c", false},
        {DO "imgpytanie_1", false},
        {"kre_Koniec_lab_info1", false},
    };
    for (auto [nazwa, tak] : dostepne)
        EXPECT_EQ(k->K<QWidget>(QLatin1String(nazwa))->isEnabled(), tak) << nazwa;
    // The spouse's amount panel is hidden, as the card belongs to the spouse alone.
    EXPECT_TRUE(k->K<QWidget>(QStringLiteral(DO "pan_pitO_kwota_malzonek_darowizna"))->isHidden());
}

#undef OP
#undef DO

TEST_F(OdliczeniaTest, RemovingADoneeCardLowersTheDoneeCountAndRenumbersTheCardsBehindIt)
{
    dodaj(dPIT37);
    dodajZalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0);
    auto* liczba = krokZrodel()->K<TSCIntSpinEdit>(
        QStringLiteral("kre_ZrodlaUlgOdliczen_ster_pitO_liczba_obdarowanych_pit36_37_28"));
    liczba->SetIntValue(3);
    const char* nazwy[] = {"Pierwszy", "Drugi", "Trzeci"};
    // Three saved cards, numbers 0 to 2, each 100 to schools.
    for (int n = 0; n < 3; ++n)
        obdarowany(dPIT37, tpPodatnik, n, nazwy[n], "szkoly", 100)->Save();
    uslugi.messages.answers.push_back({2, {}}); // "Nie": nothing changes
    // The second card, numer 1, which is removed below.
    TwzfmKreatorKrok* drugi = krok(kObdarowany, tpPodatnik, dPIT37, 1);
    // The card's delete button is the control named kre_DaneDotyczaceDzialalnGosp_ster_usun_karte.
    auto* usun = drugi->K<TVevavuButton>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"));
    usun->Click();
    EXPECT_EQ(liczba->IntValue(), 3);
    EXPECT_EQ(drugi->Numer(), 1);
    // The queued answer 1 confirms the removal on the next click.
    uslugi.messages.answers.push_back({1, {}}); // "Tak"
    usun->Click();
    EXPECT_EQ(liczba->IntValue(), 2);
    // After the removal the count drops from 3 to 2, and the card that was third now holds numer
    // 1.
    EXPECT_EQ(krok(kObdarowany, tpPodatnik, dPIT37, 1)->Nazwa(), QStringLiteral("Trzeci (PIT-37)"));
}
