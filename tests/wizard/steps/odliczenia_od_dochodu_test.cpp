// The deductions from income: the questions each carrying return shows, the
// IKZE and thermo-modernisation ceilings held on leaving a field, the PIT/O
// cells written (0 for a topic no longer claimed) and the capped values the
// PIT/O calculation gives back.

#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "tests/wizard/steps/zestaw_krokow.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QFile>
#include <QTextStream>

using namespace davevo;

namespace {

// Tests the income-deductions step against returns built in memory, plus one full walk through the
// wizard. The fixture adds a return and its PIT/O annex, ticks topics on the relief-sources step,
// and only then inserts and initialises the deductions step, which reads those ticks. Helpers
// reach the step's controls through the OD prefix. Typing an amount and leaving the field is done
// by emitting the exit and restriction signals, after which the tests read both the step's fields
// and the PIT/O cells. The walk test drives the real step list with Next, saves and exports the
// set, and checks that the printed cells match the ones in memory.
#define OD "kre_OdliczeniaOdDochodu_"

// Frame name of the step under test, passed to wstaw in start.
const QString kOdliczenia = QStringLiteral("fmKreatorKrok_OdliczeniaOdDochodu");

// Every topic box on the relief-sources step that feeds this step. The visibility test ticks all
// of them so that each case differs only by return and person.
const char* const kWszystkieTematy[] = {
    "ster_dochod_cele_rehabilitacyjne", "ster_dochod_zwrot_swiadczen", "ster_dochod_internet",
    "ster_dochod_technologie",          "ster_dochod_IKZE",            "ster_pitO_skl_czlonkowskie_podatnik",
    "ster_pitO_zabytki_podatnik",       "ster_pitO_udzialy_podatnik",  "ster_dochod_inne_ulgi",
};

class OdliczeniaOdDochoduTest : public test::ZestawKrokowTest {
protected:
    // The return carrying PIT/O, the topics ticked on the relief-sources
    // step, then the step itself, shown.
    TwzfmKreatorKrok* start(TDeklaracja forma, TTypPodatnika osoba, std::initializer_list<const char*> tematy)
    {
        // The order matters: the return must exist before its PIT/O annex is added. The topics
        // must be ticked before the deductions step is inserted and initialised, because Init is
        // where the step reads which topics are claimed.
        dodaj(forma, osoba);
        // The annex is kept in pitO so that komorka can read the cells the step writes. Index 0 is
        // the first PIT/O copy.
        pitO = dodajZalacznik(forma, osoba, dPITO, osoba, 0);
        zrodla = wstaw(QLatin1String(kRamkaZrodlaUlgOdliczen));
        for (const char* t : tematy)
            zaznacz(t, true);
        // tpNieznany leaves the person open, so the step takes the person from the return; the
        // spouse-return test relies on this.
        k = wstaw(kOdliczenia, tpNieznany, forma);
        k->Init();
        return k;
    }
    void zaznacz(const char* temat, bool tak)
    {
        // Ticks or unticks one topic on the relief-sources step. After start, the deductions step
        // only sees the change on its next InitControls or CheckRestricted.
        zrodla->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(temat))->SetChecked(tak);
    }
    using ZestawKrokowTest::kwota;
    // Declaring this overload would hide the base kwota(report, name) that komorka uses; the using
    // line above keeps both visible.
    TVevavuComboFloat* kwota(const char* n) { return k->K<TVevavuComboFloat>(QStringLiteral(OD) + QLatin1String(n)); }
    // True when the named panel of the deductions step is not hidden; the tests use this to tell
    // which questions are asked.
    bool widoczny(const char* panel) { return !k->K<QWidget>(QStringLiteral(OD) + QLatin1String(panel))->isHidden(); }
    // The user types an amount and leaves the field.
    void wpisz(const char* n, double wartosc)
    {
        TVevavuComboFloat* c = kwota(n);
        c->SetValue(wartosc);
        // The exit signal is what applies the IKZE and thermo-modernisation ceilings. The
        // restriction signal that follows writes the value through to PIT/O, as leaving the field
        // does in the running program.
        Q_EMIT c->OnExit(c);
        Q_EMIT c->OnCheckRestrictions(c);
    }
    // Reads the PIT/O cell with the same name as the step's field, which is how the step writes
    // its amounts.
    double komorka(const char* n) { return kwota(pitO, QLatin1String(n)); }

    // The relief-sources step whose boxes zaznacz changes; it is reset for each new set by start.
    TwzfmKreatorKrok* zrodla = nullptr;
    TwzfmKreatorKrok* k = nullptr;
    TVXTReport* pitO = nullptr;
};

} // namespace

TEST_F(OdliczeniaOdDochoduTest, EachCarryingReturnAsksTheClaimedDeductionsItTakes)
{
    // One return and person, with the panel suffixes expected to be shown when every topic is
    // ticked.
    struct Przypadek {
        const char* opis;
        TDeklaracja forma;
        TTypPodatnika osoba;
        bool malz;
        QStringList widoczne;
    };
    // Topic stems. Each one becomes a pan_pitO_<stem>_podatnik panel and, where the spouse is
    // asked, a _malzonek panel.
    const QStringList wspolne = {"rehabilitacja", "zwrot_swiadczen", "internet", "nowe_technologie", "IKZE",
                                 "skl_czlonkowskie", "zabytki", "udzialy", "inne"};
    // Both persons' panels, for the joint PIT-36.
    QStringList zMalzonkiem;
    for (const QString& t : wspolne)
        zMalzonkiem << t + QStringLiteral("_podatnik") << t + QStringLiteral("_malzonek");
    // Taxpayer-only panels, for a single taxpayer's PIT-37.
    QStringList podatnika;
    for (const QString& t : wspolne)
        podatnika << t + QStringLiteral("_podatnik");
    // The spouse's PIT-28 drops the udzialy panel. The PIT-36L keeps only five topics. Both still
    // offer the taxpayer's higher-IKZE box.
    const Przypadek przypadki[] = {
        {"joint PIT-36", dPIT36, tpPodatnik, true, zMalzonkiem + QStringList{"IKZE_chce_zwiekszyc_limit_pod",
                                                                             "IKZE_chce_zwiekszyc_limit_mal"}},
        {"PIT-37 of a single taxpayer: no higher IKZE limit", dPIT37, tpPodatnik, false, podatnika},
        {"the spouse's PIT-28 in the taxpayer's panels", dPIT28, tpMalzonek, true,
         {"rehabilitacja_podatnik", "zwrot_swiadczen_podatnik", "internet_podatnik", "nowe_technologie_podatnik",
          "IKZE_podatnik", "skl_czlonkowskie_podatnik", "zabytki_podatnik", "inne_podatnik",
          "IKZE_chce_zwiekszyc_limit_pod"}},
        {"PIT-36L", dPIT36L, tpPodatnik, true,
         {"nowe_technologie_podatnik", "IKZE_podatnik", "zabytki_podatnik", "udzialy_podatnik", "inne_podatnik",
          "IKZE_chce_zwiekszyc_limit_pod"}},
    };
    // The full list, so that each case checks the panels that must be hidden as well as those that
    // must show.
    QStringList wszystkie = zMalzonkiem;
    wszystkie << "IKZE_chce_zwiekszyc_limit_pod" << "IKZE_chce_zwiekszyc_limit_mal";
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        nowyZestaw();
        malzonek(p.malz);
        start(p.forma, p.osoba, {});
        // The topics are ticked after start with an empty list; InitControls below then has to
        // pick them up again.
        for (const char* t : kWszystkieTematy)
            zaznacz(t, true);
        k->InitControls();
        for (const QString& panel : wszystkie)
            EXPECT_EQ(widoczny(("pan_pitO_" + panel).toLatin1().constData()), p.widoczne.contains(panel))
                << panel.toStdString();
        // The IKZE group panel shows in every case because IKZE is ticked.
        EXPECT_TRUE(widoczny("pan_pitO_IKZE"));
    }

    // Nothing ticked, nothing asked.
    nowyZestaw();
    // A fresh set with no topic ticked at all, so the step shows none of the panels.
    start(dPIT37, tpPodatnik, {});
    for (const QString& panel : wszystkie)
        EXPECT_FALSE(widoczny(("pan_pitO_" + panel).toLatin1().constData())) << panel.toStdString();
    EXPECT_FALSE(widoczny("pan_pitO_IKZE"));
}

TEST_F(OdliczeniaOdDochoduTest, IkzeIsHeldToThePersonsLimitWhenTheFieldIsLeft)
{
    // Polish locale for the amounts in the label text. Checking "407,60" rather than the full
    // amount keeps the assertion independent of the group separator.
    test::UstawieniaPolskie polskie;
    start(dPIT37, tpPodatnik, {"ster_dochod_IKZE"});
    // A single taxpayer's PIT-37 does not offer the higher IKZE limit.
    EXPECT_FALSE(widoczny("pan_pitO_IKZE_chce_zwiekszyc_limit_pod"));
    const QString opis = k->K<TSCLabel>(QStringLiteral(OD "labwykrzyknik_3"))->text();
    EXPECT_TRUE(opis.contains(QStringLiteral("407,60"))) << opis.toStdString();
    EXPECT_FALSE(opis.contains(QStringLiteral("611,40")));
    // 12000 is above the ordinary limit, so leaving the field pulls the value down to it.
    wpisz("kom_pitO_IKZE_podatnik", 12000.00);
    EXPECT_DOUBLE_EQ(kwota("kom_pitO_IKZE_podatnik")->Value(), LimitIKZE);
    // The same clamped 10407.60 reaches PIT/O.
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_IKZE_podatnik"), 10407.60);

    // PIT-36: the higher limit by "MAX" while its box is ticked, back to the
    // ordinary one once it is unticked and the field left.
    nowyZestaw();
    // The PIT-36 label names the higher limit, 611,40 as the tail of 15 611,40, which is 1.5 × 10
    // 407,60.
    start(dPIT36, tpPodatnik, {"ster_dochod_IKZE"});
    EXPECT_TRUE(k->K<TSCLabel>(QStringLiteral(OD "labwykrzyknik_3"))->text().contains(QStringLiteral("611,40")));
    auto* wiekszy = k->K<TSCCheckbox>(QStringLiteral(OD "ster_pitO_IKZE_chce_zwiekszyc_limit_pod"));
    // The higher-limit box is ticked first, so MAX fills the higher limit rather than the ordinary
    // one.
    wiekszy->click();
    k->K<TVevavuButton>(QStringLiteral(OD "btn_pitO_IKZE_podatnik"))->Click();
    EXPECT_DOUBLE_EQ(kwota("kom_pitO_IKZE_podatnik")->Value(), 15611.40);
    // A null sender makes the step write all its fields, including the higher-limit box, to PIT/O.
    k->CheckRestricted(nullptr);
    EXPECT_TRUE(pitO->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"))->AsBoolean());
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_IKZE_podatnik"), 15611.40);
    wiekszy->click();
    // Re-entering 15611.40 after unticking and leaving the field clamps it to 10407.60 and clears
    // the box cell.
    wpisz("kom_pitO_IKZE_podatnik", 15611.40);
    EXPECT_DOUBLE_EQ(kwota("kom_pitO_IKZE_podatnik")->Value(), 10407.60);
    EXPECT_FALSE(pitO->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"))->AsBoolean());
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_IKZE_podatnik"), 10407.60);
}

TEST_F(OdliczeniaOdDochoduTest, ThermoModernisationIsHeldToItsCeilingFromAnyOfItsPersonsFields)
{
    // Fields of the thermo-modernisation group. Leaving any of them, not only the thermo field
    // itself, must apply the shared ceiling.
    const char* const pola[] = {"nowe_technologie", "skl_czlonkowskie_podatnik", "zabytki_podatnik",
                                "udzialy_podatnik"};
    // malz picks whose fields are used. The spouse is always settled so that both persons' thermo
    // fields exist.
    for (const bool malz : {false, true})
        for (const char* pole : pola) {
            SCOPED_TRACE(std::string(pole) + (malz ? " spouse" : " taxpayer"));
            nowyZestaw();
            malzonek(true);
            start(dPIT36, tpPodatnik,
                  {"ster_dochod_technologie", "ster_pitO_skl_czlonkowskie_podatnik", "ster_pitO_zabytki_podatnik",
                   "ster_pitO_udzialy_podatnik"});
            const char* termo = malz ? "kom_pitO_nowe_technologie_malzonek" : "kom_pitO_nowe_technologie_podatnik";
            const char* drugi = malz ? "kom_pitO_nowe_technologie_podatnik" : "kom_pitO_nowe_technologie_malzonek";
            // Both thermo fields start above the 53000 ceiling; only the left person's field
            // should be clamped.
            kwota(termo)->SetValue(60000);
            kwota(drugi)->SetValue(60000);
            // Builds the left field's name. nowe_technologie gets _malzonek or _podatnik. The
            // spouse's other fields turn _podatnik into _podatnik_malz, e.g.
            // kom_pitO_zabytki_podatnik_malz. The taxpayer's gain _pod, e.g.
            // kom_pitO_zabytki_podatnik_pod.
            QByteArray opuszczone = QByteArray("kom_pitO_") + pole;
            if (opuszczone.endsWith("nowe_technologie"))
                opuszczone += malz ? "_malzonek" : "_podatnik";
            else if (malz)
                opuszczone.replace("_podatnik", "_podatnik_malz");
            else
                opuszczone += "_pod";
            // The thermo field is given 60000 again so that it is clamped on its own exit. The
            // other fields get a small 10 that has no ceiling of its own to hit.
            wpisz(opuszczone.constData(), opuszczone.contains("nowe_technologie") ? 60000 : 10);
            EXPECT_DOUBLE_EQ(kwota(termo)->Value(), LimitTermomodernizacji);
            EXPECT_DOUBLE_EQ(kwota(drugi)->Value(), 60000); // the other person's field was not left
            // The clamped 53000 is also written to the PIT/O cell of the left person.
            EXPECT_DOUBLE_EQ(komorka(termo), 53000.00);
        }

    // "MAX" gives the ceiling at once.
    nowyZestaw();
    malzonek(true);
    start(dPIT36, tpPodatnik, {"ster_dochod_technologie"});
    // The spouse's MAX button fills only the spouse's field; the taxpayer's field stays at 0.
    k->K<TVevavuButton>(QStringLiteral(OD "bnt_pitO_nowe_technologie_malzonek"))->Click();
    EXPECT_DOUBLE_EQ(kwota("kom_pitO_nowe_technologie_malzonek")->Value(), 53000.00);
    EXPECT_DOUBLE_EQ(kwota("kom_pitO_nowe_technologie_podatnik")->Value(), 0);
}

TEST_F(OdliczeniaOdDochoduTest, AClaimedTopicWritesItsAmountsAndAnUnclaimedOneZero)
{
    // Three topics are ticked before start, so their fields are the ones written.
    start(dPIT37, tpPodatnik, {"ster_dochod_inne_ulgi", "ster_dochod_internet", "ster_dochod_zwrot_swiadczen"});
    // The spouse is settled after start, and InitControls is needed so that the step shows the
    // spouse's fields.
    malzonek(true);
    k->InitControls();
    k->K<TSCMaskEdit>(QStringLiteral(OD "kom_pitO_inne_rodzaj"))->SetText(QStringLiteral("ulga górska"));
    kwota("kom_pitO_inne_podatnik")->SetValue(300);
    kwota("kom_pitO_inne_malzonek")->SetValue(200);
    kwota("kom_pitO_internet_podatnik")->SetValue(1000);
    kwota("kom_pitO_zwrot_swiadczen_podatnik")->SetValue(150);
    // CheckRestricted with a null sender writes the ticked topics' amounts and the kind text to
    // PIT/O.
    k->CheckRestricted(nullptr);
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_inne_rodzaj"))->AsString(), QStringLiteral("ulga górska"));
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_inne_podatnik"), 300);
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_inne_malzonek"), 200);
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_zwrot_swiadczen_podatnik"), 150);
    // The internet relief is capped by the form; the step shows the cap.
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_internet_podatnik"), 1000);
    // The capped value shown by the step must equal the one the form calculation gives.
    EXPECT_DOUBLE_EQ(kwota("kom_pitO_internet_podatnik")->RestrictedValue(),
                     pitO->GetCell(QStringLiteral("kom_pitO_internet_podatnik"))->GetRestrictedAsFloat());
    EXPECT_LT(kwota("kom_pitO_internet_podatnik")->RestrictedValue(), 1000);

    // Without the spouse settled the spouse's amount stays as it was while
    // claimed; unclaimed, both amounts become 0 and the kind empty.
    malzonek(false);
    kwota("kom_pitO_inne_malzonek")->SetValue(999);
    k->CheckRestricted(nullptr);
    EXPECT_DOUBLE_EQ(komorka("kom_pitO_inne_malzonek"), 200);
    // Unticking the topics makes the next write zero them, including the spouse's benefit-return
    // cell, which was never filled.
    for (const char* t : {"ster_dochod_inne_ulgi", "ster_dochod_internet", "ster_dochod_zwrot_swiadczen"})
        zaznacz(t, false);
    k->CheckRestricted(nullptr);
    EXPECT_EQ(pitO->GetCell(QStringLiteral("kom_pitO_inne_rodzaj"))->AsString(), QString());
    for (const char* c : {"kom_pitO_inne_podatnik", "kom_pitO_inne_malzonek", "kom_pitO_internet_podatnik",
                          "kom_pitO_zwrot_swiadczen_podatnik", "kom_pitO_zwrot_swiadczen_malzonek"})
        EXPECT_DOUBLE_EQ(komorka(c), 0) << c;
}

TEST_F(OdliczeniaOdDochoduTest, TheSpousesOwnReturnTakesTheAmountsInItsFilersCells)
{
    // The spouse's own PIT-28 and PIT-36L both have to put the spouse's amounts in the filer's
    // _podatnik cells.
    for (const TDeklaracja forma : {dPIT28, dPIT36L}) {
        SCOPED_TRACE(forma == dPIT28 ? "PIT-28" : "PIT-36L");
        nowyZestaw();
        malzonek(true);
        // A taxpayer's PIT-37 also sits in the set, to prove that nothing is written to it.
        dodaj(dPIT37);
        // tpMalzonek is the return's owner. The step then shows only the _podatnik panels, which
        // stand for that spouse.
        start(forma, tpMalzonek, {"ster_dochod_IKZE", "ster_dochod_technologie", "ster_pitO_zabytki_podatnik"});
        EXPECT_TRUE(widoczny("pan_pitO_IKZE_podatnik"));
        EXPECT_FALSE(widoczny("pan_pitO_IKZE_malzonek"));
        k->K<TSCCheckbox>(QStringLiteral(OD "ster_pitO_IKZE_chce_zwiekszyc_limit_pod"))->click();
        // 20000 with the higher-limit box ticked is clamped to 15611.40.
        wpisz("kom_pitO_IKZE_podatnik", 20000);
        wpisz("kom_pitO_nowe_technologie_podatnik", 4000);
        // The heritage field typed here has the _pod suffix, but the value lands in the
        // kom_pitO_zabytki_podatnik cell.
        wpisz("kom_pitO_zabytki_podatnik_pod", 700);
        EXPECT_DOUBLE_EQ(komorka("kom_pitO_IKZE_podatnik"), 15611.40);
        EXPECT_TRUE(pitO->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"))->AsBoolean());
        EXPECT_DOUBLE_EQ(komorka("kom_pitO_nowe_technologie_podatnik"), 4000);
        EXPECT_DOUBLE_EQ(komorka("kom_pitO_zabytki_podatnik"), 700);
        // The spouse's cell of the spouse's own return stays 0.
        EXPECT_DOUBLE_EQ(komorka("kom_pitO_IKZE_malzonek"), 0);
        // The taxpayer's own return got nothing.
        EXPECT_EQ(zalacznik(dPIT37, tpPodatnik, dPITO, tpPodatnik, 0), nullptr);
    }
}

namespace {

// A couple's PIT-36 walked from the opening step as a user does it.
class OdliczeniaDrogaTest : public test::OknoKrokowTest {
protected:
    // The real step list of the window, whose CurrentFrame and Next the walk uses.
    TKreatorLista& lista() { return okno->Kroki(); }
    // Next until that step of that person is on screen.
    TwzfmKreatorKrok* dojdzDo(const char* ramka, TTypPodatnika osoba = tpNieznany)
    {
        // The current step matches when its frame name is ramka and, unless tpNieznany is given,
        // its person is osoba.
        auto jest = [&] {
            TwzfmKreatorKrok* k = lista().CurrentFrame();
            return k->Name() == QLatin1String(ramka) && (osoba == tpNieznany || k->TypPodatnika() == osoba);
        };
        // At most 80 presses of Next, so that a step which never appears fails the expectation
        // below instead of looping forever.
        for (int i = 0; i < 80 && !jest(); ++i)
            lista().Next();
        EXPECT_TRUE(jest()) << ramka;
        return lista().CurrentFrame();
    }
    // The taxpayer's PIT-36 from the window's set, where the walk's annexes are looked up.
    TVXTReport* pit36() { return okno->Deklaracje().GetReport(okno->Deklaracje().IndexOf(dPIT36, tpPodatnik)); }
};

} // namespace

TEST_F(OdliczeniaDrogaTest, ACouplesIkzeThermoModernisationAndChildrensIncomeReachPitOAndPitM)
{
    // Runs the window in wizard mode so that lista() drives the steps.
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    dojdzDo("fmKreatorKrok_SposobOpodatkowania")
        ->K<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_2"))
        ->click();
    // Each person gets business income and the minor-children box on their own income-sources
    // step.
    for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const bool m = osoba == tpMalzonek;
        TwzfmKreatorKrok* z = dojdzDo(m ? kRamkaZrodlaPrzychodowMalzonka : kRamkaZrodlaPrzychodow);
        for (const char* p : {"ster_pit36_pozarolnicza_ogolna", "ster_pit36_maloletnie_dzieci"})
            z->K<TSCCheckbox>(NazwaKontrolkiZrodel(m, QLatin1String(p)))->click();
    }
    // One business for each person, so that each gets one business-data card below.
    TwzfmKreatorKrok* dzialalnosc = dojdzDo("fmKreatorKrok_DzialalnoscGospodarcza");
    for (const char* n : {"kre_DzialalnoscGospodarcza_ster_pit36_liczba_dzialalnosci",
                          "kre_DzialalnoscGospodarcza_ster_pit36_liczba_dzialalnosci_malz"})
        dzialalnosc->K<TSCIntSpinEdit>(QLatin1String(n))->setValue(1);
    // Business income of 50,000 (taxpayer) and 2,000 (spouse).
    for (auto [osoba, przychod] : {std::pair{tpPodatnik, 80000.0}, std::pair{tpMalzonek, 32000.0}}) {
        // Revenue less 30000 costs: 80000 gives the taxpayer 50000, and 32000 gives the spouse
        // 2000.
        TwzfmKreatorKrok* karta = dojdzDo("fmKreatorKrok_DaneDotyczaceDzialalnGosp", osoba);
        karta->K<TVevavuComboFloat>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_kom_pitB_dzial_przychod"))
            ->SetValue(przychod);
        karta->K<TVevavuComboFloat>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_kom_pitB_dzial_koszt"))
            ->SetValue(30000);
    }
    // The children's rights income of both parents: 1,000 less 200 costs, 50 advance.
    dojdzDo("fmKreatorKrok_ZrodlaPrzychodowDzieci")
        ->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaPrzychodowDzieci_ster_pitM_prawa_oboje"))
        ->click();
    TwzfmKreatorKrok* dzieci = dojdzDo("fmKreatorKrok_KwotyPrzychodowDzieci");
    // Income of 1000 less 200 costs is 800. Shared by both parents it gives 400 each, which is the
    // kom_pitM_dochod checked later.
    for (const auto& [kwota, v] : {std::pair{"przychod", 1000.0}, {"koszt", 200.0}, {"zaliczka", 50.0}})
        dzieci->K<TVevavuComboFloat>(QStringLiteral("kre_KwotyPrzychodowDzieci_kom_pitM_prawa_") + QLatin1String(kwota) +
                                     QStringLiteral("_oboje"))
            ->SetValue(v);
    TwzfmKreatorKrok* zrodla = dojdzDo(kRamkaZrodlaUlgOdliczen);
    for (const char* p : {"ster_dochod_IKZE", "ster_dochod_technologie"})
        zrodla->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(p))->click();
    TwzfmKreatorKrok* k = dojdzDo("fmKreatorKrok_OdliczeniaOdDochodu");
    EXPECT_EQ(k->Deklaracja(), dPIT36);
    auto wpisz = [&](const char* n, double wartosc) {
        auto* c = k->K<TVevavuComboFloat>(QStringLiteral(OD) + QLatin1String(n));
        c->SetValue(wartosc);
        Q_EMIT c->OnExit(c);
        Q_EMIT c->OnCheckRestrictions(c);
        return c;
    };
    // 12000 is clamped to the taxpayer's ordinary 10407.60 IKZE limit, as read back from PIT/O
    // below.
    wpisz("kom_pitO_IKZE_podatnik", 12000);
    // The spouse's 60000 is clamped to the 53000 ceiling on exit.
    TVevavuComboFloat* termo = wpisz("kom_pitO_nowe_technologie_malzonek", 60000);
    EXPECT_DOUBLE_EQ(termo->Value(), 53000);
    // Walking on to the last step writes the steps' data into the set before the cells are read.
    dojdzDo("fmKreatorKrok_Koniec");

    TVXTReport* r = pit36();
    const int o = r->AnnexList().IndexOf(dPITO, tpPodatnik, 0);
    ASSERT_GE(o, 0);
    TVXTReport* pitO = r->AnnexList().GetAnnex(o);
    EXPECT_DOUBLE_EQ(pitO->GetCell(QStringLiteral("kom_pitO_IKZE_podatnik"))->RealAsFloat(), 10407.60);
    EXPECT_DOUBLE_EQ(pitO->GetCell(QStringLiteral("kom_pitO_nowe_technologie_malzonek"))->RealAsFloat(), 53000);
    // The spouse's deduction is capped by the form at the spouse's income
    // (2,000 business and 400 children's), as the step shows it.
    const double termoOdliczone = pitO->GetCell(QStringLiteral("kom_pitO_nowe_technologie_malzonek"))->GetRestrictedAsFloat();
    // The spouse's own income is 2000 business plus 400 children's, giving 2400, below the 53000
    // claimed.
    EXPECT_DOUBLE_EQ(termoOdliczone, 2400);
    EXPECT_DOUBLE_EQ(termo->RestrictedValue(), termoOdliczone);
    // Each person has a PIT/M with 400, half of the 800.
    for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const int m = r->AnnexList().IndexOf(dPITM, osoba, 0);
        ASSERT_GE(m, 0);
        EXPECT_DOUBLE_EQ(r->AnnexList().GetAnnex(m)->GetCell(QStringLiteral("kom_pitM_dochod"))->AsFloat(), 400);
    }

    // Saved and printed by the headless tool with the real engine: the same
    // PIT/O and tax cells.
    QStringList linie;
    for (const QString& l : KomorkiZestawu(okno->Deklaracje()))
        if (l.contains(QLatin1String("\tkom_pitO_IKZE_podatnik\t")) ||
            l.contains(QLatin1String("\tkom_pitO_nowe_technologie_malzonek\t")) ||
            l.contains(QLatin1String("\tkom_pit36_podatek_nalezny\t")) ||
            l.contains(QLatin1String("\tkom_pitM_dochod\t")))
            linie << l;
    // Five lines: IKZE, thermo, the PIT-36 tax due, and one kom_pitM_dochod for each parent.
    ASSERT_EQ(linie.size(), 5);
    const QString plik = folder.file(QStringLiteral("pit36.xml"));
    // The current step, then every step, then the list of returns are saved before export, so the
    // exported file holds what the walk entered.
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
    const test::WydrukZestawu w = test::WydrukujZestaw(plik);
    // A non-zero exit code fails here, with the tool's error output shown.
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QStringList wydruk = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each tab-separated cell line held in memory must appear in the print as it is.
    for (const QString& l : linie)
        EXPECT_TRUE(wydruk.contains(l)) << l.toStdString();
}
