// The research-and-development relief on the guided road: the relief step's
// panels, following steps and PIT/BR copies, the status part of PIT/BR, the
// scientific-unit cards' rows, the qualified costs by the centre status with
// the caps of the additional amounts, the deductions shown as the form caps
// them, the partnership's tax number, and a spouse's relief on a joint PIT-36.

#include "forms/vevavu_button.h"
#include "platform/text/date_text.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/narzedzie_kreatora.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/ulga_badawcza.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Prefixes of the relief step's control names; string-literal concatenation such as R "ster_..."
// pastes them onto a suffix to give the full object name.
#define R "kre_OdliczenieKosztowBadawczych_"
#define C "kre_DaneOdliczenKosztowBadawczych_"
#define J "kre_DaneJednostkiNaukowej_kom_pitBR_jednostka_"
#define SP "kre_DaneBadRozwDaneSpolki_"
#define RD "kre_DaneBadRozwRodzajeDzialalnosci_"

// The nine kind suffixes of the qualified-costs rows, used to build each row's centre and
// non-centre cell names; nine rows of 100 give the 900 sums checked below.
const char* const kRodzaje[] = {"26eust2pkt1", "26eust2pkt2", "26eust2pkt2a", "26eust2pkt3", "26eust2pkt4",
                                "26eust2pkt4a", "26eust2pkt5", "26eust2a", "26eust3"};

// Fixture over the step-road base: it opens a return, inserts the relief step, rebuilds the road
// from it and reads the PIT/BR copies attached to the return.
class UlgaBadawczaTest : public test::DrogaKrokowTest {
protected:
    // The relief step of a return (added when absent), shown once.
    TfmKreatorKrok_OdliczenieKosztowBadawczych* ulga(TDeklaracja forma = dPIT36, TTypPodatnika osoba = tpPodatnik)
    {
        // A PIT-36 is always opened under the taxpayer, even for the spouse's relief, so both
        // reliefs land on one joint return; other forms are opened under the given person.
        zeznanie(forma, forma == dPIT36 ? tpPodatnik : osoba);
        // The cast yields nullptr if the inserted frame is of another type, which the first test
        // asserts against.
        return dynamic_cast<TfmKreatorKrok_OdliczenieKosztowBadawczych*>(wstaw(kRamkaUlgiBadawczej, osoba, forma));
    }
    // Clicks a button or radio found by its full object name.
    static void klik(TwzfmKreatorKrok* k, const char* nazwa) { k->K<QAbstractButton>(QLatin1String(nazwa))->click(); }
    static bool widoczny(TwzfmKreatorKrok* k, const char* nazwa) { return Widoczna(k, QLatin1String(nazwa)); }
    // Sets the from/to day and month combos of the centre period by text, in the order day-from,
    // month-from, day-to, month-to; the text is not checked here, so impossible days reach the
    // step as typed.
    static void okres(TwzfmKreatorKrok* k, const char* d1, const char* m1, const char* d2, const char* m2)
    {
        const char* t[] = {d1, m1, d2, m2};
        const char* n[] = {R "kom_pitBR_status_centrum_od_d", R "kom_pitBR_status_centrum_od_m",
                           R "kom_pitBR_status_centrum_do_d", R "kom_pitBR_status_centrum_do_m"};
        for (int i = 0; i < 4; ++i)
            k->K<TSCCombobox>(QLatin1String(n[i]))->SetText(QLatin1String(t[i]));
    }
    // The road rebuilt from the relief step: copies, steps and transfers.
    void przebuduj(TwzfmKreatorKrok* k) { lista().UpdateKroki(k->ListIndex()); }
    TVXTReport* br(int numer, TTypPodatnika osoba = tpPodatnik, TDeklaracja forma = dPIT36)
    {
        // Copy number numer of the person's PIT/BR attached to that person's return, or to the
        // taxpayer's return for PIT-36.
        return zalacznik(forma, forma == dPIT36 ? tpPodatnik : osoba, dPITBR, osoba, numer);
    }
    static QDate data(TVXTReport* r, const char* komorka)
    {
        // Dates are stored as day counts; a count of 0 means no date and becomes an invalid QDate,
        // so tests can compare against QDate().
        const double d = r->GetCell(QLatin1String(komorka))->AsDate();
        return d == 0 ? QDate() : dateFromDayCount(d);
    }
    static bool b(TVXTReport* r, const char* komorka) { return r->GetCell(QLatin1String(komorka))->AsBoolean(); }
    // The taxpayer's PIT-36 relief taken up with its defaults (a centre all
    // year): its qualified-costs step, shown once.
    TwzfmKreatorKrok* koszty()
    {
        // Taking the relief with the default status (centre all year) and rebuilding is what
        // creates the qualified-costs step; Init then loads it before use.
        auto* u = ulga();
        klik(u, R "ster_pit36_czy_koszty_tak_pod");
        przebuduj(u);
        TwzfmKreatorKrok* k = krok(kRamkaKosztowBadawczych, tpPodatnik, dPIT36);
        k->Init();
        return k;
    }
};

} // namespace

TEST_F(UlgaBadawczaTest, DefaultsThenTheReliefShowsItsPanelsAndInsertsTheThreeDataSteps)
{
    auto* u = ulga();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Nazwa(), QStringLiteral("Koszty bad-rozw. pod. (PIT-36)"));
    EXPECT_EQ(u->K<TSCLabel>(QStringLiteral(R "lab_pit36_czy_koszty_pod"))->text(),
              QStringLiteral("Czy chcesz skorzystać z ulgi badawczo rozwojowej do PIT-36 dla podatnika?"));
    // Whole-year is the default before any period is touched.
    EXPECT_TRUE(u->czyCalyRokBR());
    // Three panels that depend on taking the relief and a fourth shown only without the centre
    // status; all four are hidden before the relief is taken.
    const char* const panele[] = {R "pan_pitBR_status_art17_tak", R "pan_pitbr_micro_1", R "pan_pit36_koszty_info_pod",
                                  R "pan_pit36_czy_badania_naukowe_pod"};
    for (const char* p : panele)
        EXPECT_FALSE(widoczny(u, p)) << p;
    przebuduj(u);
    // With the relief not taken, a rebuild adds no PIT/BR and no steps after the relief step.
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpPodatnik), 0);
    EXPECT_TRUE(krokiPo(u->ListIndex()).empty());

    klik(u, R "ster_pit36_czy_koszty_tak_pod");
    // With the default centre status, the scientific-research panel stays hidden; the next test
    // shows it once the status is refused.
    const bool oczekiwane[] = {true, true, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(widoczny(u, panele[i]), oczekiwane[i]) << panele[i];
    przebuduj(u);
    // Each listed step ends with " p" and the index of the relief step it was built from.
    const std::string p = " p" + std::to_string(u->ListIndex());
    // With the status: costs, kinds of work and partnership, in that order.
    EXPECT_EQ(krokiPo(u->ListIndex()), (std::vector<std::string>{"DaneOdliczenKosztowBadawczych 1 PIT-36 0" + p,
                                                                   "DaneBadRozwRodzajeDzialalnosci 1 PIT-36 0" + p,
                                                                   "DaneBadRozwDaneSpolki 1 PIT-36 0" + p}));
    EXPECT_EQ(krok(kRamkaKosztowBadawczych, tpPodatnik, dPIT36)->Nazwa(),
              QStringLiteral("Bad-rozw. pod. (PIT-36) koszty"));
    // One copy for one person, since no scientific units are counted.
    ASSERT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpPodatnik), 1);

    // The status part: a centre for the whole year, micro, both kinds of work.
    TVXTReport* z = br(0);
    EXPECT_TRUE(b(z, "kom_pitBR_status_art17_tak"));
    EXPECT_FALSE(b(z, "kom_pitBR_status_art17_nie"));
    EXPECT_EQ(data(z, "kom_pitBR_status_centrum_od"), QDate(2025, 1, 1));
    EXPECT_EQ(data(z, "kom_pitBR_status_centrum_do"), QDate(2025, 12, 31));
    EXPECT_TRUE(b(z, "kom_pitbr_micro_1"));
    EXPECT_TRUE(b(z, "kom_pitbr_badania_naukowe_1"));
    EXPECT_TRUE(b(z, "kom_pitbr_prace_rozwojowe_1"));
    // The kinds of research belong to a person without the status.
    EXPECT_FALSE(b(z, "kom_pitbr_rodzaj_badan_1"));

    // Without the status: no period, no enterprise size, the kinds of research.
    klik(u, R "kom_pitBR_status_art17_nie");
    // Refusing the status disables the period combos straight away, before any rebuild.
    EXPECT_FALSE(u->K<QWidget>(QStringLiteral(R "kom_pitBR_status_centrum_od_d"))->isEnabled());
    przebuduj(u);
    z = br(0);
    EXPECT_FALSE(data(z, "kom_pitBR_status_centrum_od").isValid());
    EXPECT_FALSE(b(z, "kom_pitbr_micro_1"));
    EXPECT_FALSE(b(z, "kom_pitbr_micro_2"));
    EXPECT_TRUE(b(z, "kom_pitbr_rodzaj_badan_1"));

    // The relief given up: every PIT/BR of the return goes and its steps too.
    klik(u, R "ster_pit36_czy_koszty_nie_pod");
    przebuduj(u);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpPodatnik), 0);
    EXPECT_TRUE(krokiPo(u->ListIndex()).empty());
}

TEST_F(UlgaBadawczaTest, FourUnitsMakeTwoCopiesAndEachCardFillsItsRow)
{
    // PIT-36L return; the rest of the test shows unit rows spread over copies.
    auto* u = ulga(dPIT36L);
    klik(u, R "ster_pit36_czy_koszty_tak_pod");
    klik(u, R "kom_pitBR_status_art17_nie");
    EXPECT_TRUE(widoczny(u, R "pan_pit36_czy_badania_naukowe_pod"));
    EXPECT_TRUE(widoczny(u, R "pan_pit36_liczba_jednostek_pod"));
    // Without basic research there is no count.
    klik(u, R "kom_pit36_rodzaj_badan_podstawowe_pod");
    EXPECT_FALSE(widoczny(u, R "pan_pit36_liczba_jednostek_pod"));
    klik(u, R "kom_pit36_rodzaj_badan_podstawowe_pod");
    u->K<TSCIntSpinEdit>(QStringLiteral(R "ster_pit36_liczba_jednostek_pod"))->SetIntValue(4);
    przebuduj(u);
    const std::string p = " p" + std::to_string(u->ListIndex());
    // With the status refused on PIT-36L the road has no kinds-of-work step but one unit card per
    // counted unit, numbered 0 to 3.
    EXPECT_EQ(krokiPo(u->ListIndex()),
              (std::vector<std::string>{"DaneOdliczenKosztowBadawczych 1 PIT-36L 0" + p,
                                        "DaneBadRozwDaneSpolki 1 PIT-36L 0" + p,
                                        "DaneJednostkiNaukowej 1 PIT-36L 0" + p, "DaneJednostkiNaukowej 1 PIT-36L 1" + p,
                                        "DaneJednostkiNaukowej 1 PIT-36L 2" + p,
                                        "DaneJednostkiNaukowej 1 PIT-36L 3" + p}));
    // A copy has three unit rows, so four units need two copies: rows 1 to 3 in copy 0 and the
    // fourth in row 1 of copy 1.
    EXPECT_EQ(zalaczniki(dPIT36L, tpPodatnik, dPITBR, tpPodatnik), 2);

    const char* const nazwy[] = {"Instytut A", "Instytut B", "Instytut C", "Instytut D"};
    for (int n = 0; n < 4; ++n) {
        TwzfmKreatorKrok* k = krok(kRamkaJednostkiNaukowej, tpPodatnik, dPIT36L, n);
        k->Init();
        // Before a name is saved the card is titled by its ordinal; after saving it takes the
        // unit's name, as checked below.
        if (n == 0) {
            EXPECT_EQ(k->Nazwa(), QStringLiteral("1 jednostka naukowa pod. (PIT-36L)"));
        }
        k->K<TSCMaskEdit>(QStringLiteral(J "nazwa"))->SetText(QLatin1String(nazwy[n]));
        k->K<TSCCombobox>(QStringLiteral(J "wojewodztwo"))->SetText(QStringLiteral("opolskie"));
        // Postal codes 45-000 to 45-003, so the fourth unit's code 45-003 marks the row it lands
        // in.
        k->K<TSCMaskEdit>(QStringLiteral(J "kod_poczt"))->SetText(QStringLiteral("45-00") + QString::number(n));
        // Save stores the card; the rebuild below is what writes it into the copies.
        k->Save();
    }
    EXPECT_EQ(krok(kRamkaJednostkiNaukowej, tpPodatnik, dPIT36L, 3)->Nazwa(),
              QStringLiteral("Instytut D pod. (PIT-36L)"));
    przebuduj(u);
    // Joins the three unit-name rows of one copy with '|', so empty rows show as nothing between
    // bars.
    auto wiersze = [&](int kopia) {
        QStringList w;
        for (int r = 1; r <= 3; ++r)
            w << br(kopia, tpPodatnik, dPIT36L)->GetCell(QStringLiteral("kom_pitbr_nazwa_jn_%1").arg(r))->AsString();
        return w.join(QLatin1Char('|'));
    };
    EXPECT_EQ(wiersze(0), QStringLiteral("Instytut A|Instytut B|Instytut C"));
    EXPECT_EQ(wiersze(1), QStringLiteral("Instytut D||"));
    TVXTReport* kopia1 = br(1, tpPodatnik, dPIT36L);
    // The country is written though no card sets it.
    EXPECT_EQ(kopia1->GetCell(QStringLiteral("kom_pitbr_kraj_jn_1"))->AsString(), QStringLiteral("POLSKA"));
    EXPECT_EQ(kopia1->GetCell(QStringLiteral("kom_pitbr_wojew_jn_1"))->AsString(), QStringLiteral("opolskie"));
    EXPECT_EQ(kopia1->GetCell(QStringLiteral("kom_pitbr_kod_poczt_jn_1"))->AsString(), QStringLiteral("45-003"));

    // Removing the second card: the count drops, the others move up and the
    // row no unit stands in any more is emptied.
    uslugi.messages.answers.push_back({1, {}});
    TwzfmKreatorKrok* druga = krok(kRamkaJednostkiNaukowej, tpPodatnik, dPIT36L, 1);
    // The card is made the current step before its own remove button is clicked.
    lista().PokazKrok(druga->ListIndex());
    // The remove-card button carries the business-activity card's object name, not a name with the
    // J prefix.
    druga->findChild<TVevavuButton*>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))->Click();
    // Removing a card lowers the count on the relief step and, with three units left, one copy is
    // enough.
    EXPECT_EQ(u->K<TSCIntSpinEdit>(QStringLiteral(R "ster_pit36_liczba_jednostek_pod"))->IntValue(), 3);
    EXPECT_EQ(zalaczniki(dPIT36L, tpPodatnik, dPITBR, tpPodatnik), 1);
    EXPECT_EQ(wiersze(0), QStringLiteral("Instytut A|Instytut C|Instytut D"));

    // A lower count leaves no unit behind in the copy.
    u->K<TSCIntSpinEdit>(QStringLiteral(R "ster_pit36_liczba_jednostek_pod"))->SetIntValue(1);
    przebuduj(u);
    EXPECT_EQ(wiersze(0), QStringLiteral("Instytut A||"));
    EXPECT_EQ(br(0, tpPodatnik, dPIT36L)->GetCell(QStringLiteral("kom_pitbr_kod_poczt_jn_3"))->AsString(), QString());
}

TEST_F(UlgaBadawczaTest, TheStatusPeriodAndItsDates)
{
    auto* u = ulga();
    klik(u, R "ster_pit36_czy_koszty_tak_pod");
    // One period entry and what it must produce: the whole-year flag and both dates in the copy.
    struct Przypadek {
        const char* d1;
        const char* m1;
        const char* d2;
        const char* m2;
        bool calyRok;
        QDate od;
        QDate do_;
    };
    // An impossible day of a month leaves its date as the case before left
    // it; an empty combo writes no date.
    const Przypadek przypadki[] = {
        {"1", "1", "31", "12", true, QDate(2025, 1, 1), QDate(2025, 12, 31)},
        {"2", "1", "31", "12", false, QDate(2025, 1, 2), QDate(2025, 12, 31)},
        {"31", "2", "30", "6", false, QDate(2025, 1, 2), QDate(2025, 6, 30)},
        {"1", "3", "31", "11", false, QDate(2025, 3, 1), QDate(2025, 6, 30)},
        {"", "3", "31", "12", false, QDate(), QDate(2025, 12, 31)},
    };
    // One rebuild creates the copy; inside the loop Przepisz alone transfers each period to it.
    przebuduj(u);
    for (const Przypadek& c : przypadki) {
        okres(u, c.d1, c.m1, c.d2, c.m2);
        u->Przepisz();
        // Whole-year holds only for 1.1 to 31.12; row 2 moves the start by one day and loses it.
        EXPECT_EQ(u->czyCalyRokBR(), c.calyRok) << c.d1 << "." << c.m1;
        EXPECT_EQ(data(br(0), "kom_pitBR_status_centrum_od"), c.od) << c.d1 << "." << c.m1;
        EXPECT_EQ(data(br(0), "kom_pitBR_status_centrum_do"), c.do_) << c.d2 << "." << c.m2;
    }
    // "cały rok" puts the whole year back.
    u->K<TVevavuButton>(QStringLiteral(R "ster_caly_rok"))->Click();
    EXPECT_TRUE(u->czyCalyRokBR());
}

TEST_F(UlgaBadawczaTest, QualifiedCostsFollowTheStatusColumns)
{
    auto* u = ulga();
    klik(u, R "ster_pit36_czy_koszty_tak_pod");
    // Which of the two costs columns each status and period leaves shown and written.
    struct Przypadek {
        const char* opis;
        bool status;
        const char* odDnia;
        const char* odMiesiaca;
        bool centrum;    // the centre column shown and written
        bool nieCentrum; // the other column shown and written
    };
    // Centre all year: centre column only; centre from 1.3: both, for the parts of the year in and
    // out of the status; no status: the non-centre column only.
    const Przypadek przypadki[] = {
        {"centre all year", true, "1", "1", true, false},
        {"centre from 1.3", true, "1", "3", true, true},
        {"no centre", false, "1", "1", false, true},
    };
    for (const Przypadek& c : przypadki) {
        // The period is set even without the status, with its combos disabled; the non-centre case
        // shows it is then ignored.
        klik(u, c.status ? R "kom_pitBR_status_art17_tak" : R "kom_pitBR_status_art17_nie");
        okres(u, c.odDnia, c.odMiesiaca, "31", "12");
        przebuduj(u);
        TwzfmKreatorKrok* k = krok(kRamkaKosztowBadawczych, tpPodatnik, dPIT36);
        ASSERT_NE(k, nullptr) << c.opis;
        k->Init();
        for (const char* r : kRodzaje) {
            // Both columns get amounts every time, so a hidden column that still wrote its 70 or
            // 100 would fail the 0 expectation.
            kwota(k, QStringLiteral(C "kom_pitBR_koszty_kwa_%1_centrum").arg(QLatin1String(r)), 100);
            kwota(k, QStringLiteral(C "kom_pitBR_koszty_kwa_%1_centrum_nie").arg(QLatin1String(r)), 70);
        }
        k->Przepisz();
        for (const char* r : kRodzaje) {
            const QString centrum = QStringLiteral("kom_pitBR_koszty_kwa_%1_centrum").arg(QLatin1String(r));
            EXPECT_EQ(widoczny(k, (C + centrum).toLatin1().constData()), c.centrum) << c.opis << " " << r;
            EXPECT_EQ(widoczny(k, (C + centrum + QStringLiteral("_nie")).toLatin1().constData()), c.nieCentrum)
                << c.opis << " " << r;
            EXPECT_EQ(br(0)->GetCell(centrum)->AsFloat(), c.centrum ? 100 : 0) << c.opis << " " << r;
            EXPECT_EQ(br(0)->GetCell(centrum + QStringLiteral("_nie"))->AsFloat(), c.nieCentrum ? 70 : 0)
                << c.opis << " " << r;
        }
        // The additional amount can be entered only with the status; otherwise the notice says it
        // counts only for a centre.
        EXPECT_EQ(k->K<QWidget>(QStringLiteral(C "kom_pitBR_dodatkowa_kwota_art26eust7pkt1"))->isEnabled(), c.status)
            << c.opis;
        EXPECT_EQ(k->K<TSCLabel>(QStringLiteral(C "ogr_pitBR_dodatkowa_kwota_art26eust7pkt1"))->text(),
                  c.status ? QStringLiteral("Kwota odliczenia nie może przekroczyć 50% sumy powyżej")
                           : QStringLiteral("Kwota odliczenia jest uwzględniana jeśli podatnik posiadał w roku "
                                            "podatkowym status Centrum B+R"))
            << c.opis;
    }
}

TEST_F(UlgaBadawczaTest, TheAdditionalAmountsAreCappedAtHalfTheirSums)
{
    // The costs step with the default centre status all year; u is the relief step it belongs to.
    TwzfmKreatorKrok* k = koszty();
    TwzfmKreatorKrok* u = KrokUlgiBadawczej(*k);
    auto* kwota1 = k->K<TVevavuComboFloat>(QStringLiteral(C "kom_pitBR_dodatkowa_kwota_art26eust7pkt1"));
    auto* kwota2 = k->K<TVevavuComboFloat>(QStringLiteral(C "kom_pitBR_dodatkowa_kwota_art26eust7pkt2"));
    // Sums of 0 leave both unbounded.
    EXPECT_EQ(kwota1->MaxValue(), 0);
    EXPECT_EQ(kwota2->MaxValue(), 0);
    for (const char* r : kRodzaje)
        kwota(k, QStringLiteral(C "kom_pitBR_koszty_kwa_%1_centrum").arg(QLatin1String(r)), 100);
    // Leaving a centre amount sums them, leaving each additional amount caps it.
    Q_EMIT k->K<TVevavuComboFloat>(QStringLiteral(C "kom_pitBR_koszty_kwa_26eust3_centrum"))->OnExitControl(nullptr);
    // Nine rows of 100 give 900; the expected 800 means the second sum takes eight of the nine
    // rows.
    EXPECT_EQ(k->K<TVevavuComboFloat>(QStringLiteral(C "ster_pitBR_dodatkowa_kwota_art26eust7pkt1"))->Value(), 900);
    EXPECT_EQ(k->K<TVevavuComboFloat>(QStringLiteral(C "ster_pitBR_dodatkowa_kwota_art26eust7pkt2"))->Value(), 800);
    // Leaving each additional amount sets its cap to half its sum: 900 / 2 = 450 and 800 / 2 =
    // 400.
    Q_EMIT kwota1->OnExitControl(kwota1);
    Q_EMIT kwota2->OnExitControl(kwota2);
    EXPECT_EQ(kwota1->MaxValue(), 450);
    EXPECT_EQ(kwota2->MaxValue(), 400);
    // A value above the cap is cut to it when set.
    kwota1->SetValue(1000);
    EXPECT_EQ(kwota1->Value(), 450);
    // Initialised again they come out the same.
    k->Save();
    k->Init();
    EXPECT_EQ(kwota2->MaxValue(), 400);

    // The notices of the additional costs: 150%, 131% for a larger enterprise.
    const QString ogr = QStringLiteral(C "ogr_pitBR_dodatkowe_koszty_art26eust3apkt1");
    EXPECT_TRUE(k->K<TSCLabel>(ogr)->text().startsWith(
        QStringLiteral("Kwota odliczenia nie może przekroczyć 150% poniesionych kosztów")));
    // Marking the enterprise as not micro on the relief step changes the percent; Init rebuilds
    // the notices from it.
    klik(u, R "kom_pitbr_micro_2");
    k->Init();
    EXPECT_EQ(k->K<TSCLabel>(ogr)->text(),
              QStringLiteral("Kwota odliczenia nie może przekroczyć 131% poniesionych kosztów, o których mowa w "
                             "powyższym artykule\nOdliczenie to nie może przekroczyć również 10% przychodów "
                             "osiągniętego w tym roku podatkowym"));

    // Without the status there is no bound.
    klik(u, R "kom_pitBR_status_art17_nie");
    k->Init();
    EXPECT_EQ(kwota1->MaxValue(), 0);
    EXPECT_TRUE(k->K<TSCLabel>(ogr)->text().startsWith(QStringLiteral("Kwota odliczenia nie może przekroczyć 150%")));
}

TEST_F(UlgaBadawczaTest, CarriedForwardCostsWriteTheirYearOnlyWithAnAmount)
{
    TwzfmKreatorKrok* k = koszty();
    // Row 1 gets a year but no amount, so its year must not be written.
    k->K<TSCCombobox>(QStringLiteral(C "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_1"))->SetText("2021");
    k->K<TSCCombobox>(QStringLiteral(C "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_2"))->SetText("2022");
    kwota(k, QStringLiteral(C "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_2"), 500);
    // Row 6's year and amount sit in differently numbered columns; the year is written because row
    // 6 has an amount.
    k->K<TSCCombobox>(QStringLiteral(C "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_6"))->SetText("2020");
    kwota(k, QStringLiteral(C "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_36_6"), 40);
    // The amount to the tax office keeps its fraction in the copy.
    kwota(k, QStringLiteral(C "kom_pitBR_kwota_do_us"), 12.5);
    k->Przepisz();
    TVXTReport* z = br(0);
    // A year without an amount reaches the copy as 0.
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_1"))->AsInteger(), 0);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_2"))->AsInteger(), 2022);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_2"))->AsFloat(), 500);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_6"))->AsInteger(), 2020);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_nieodl_art26eust8_33_36_6"))->AsFloat(), 40);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_kwota_do_us"))->AsFloat(), 12.5);
}

TEST_F(UlgaBadawczaTest, DeductionsShowTheirCapAndThePartnershipKeepsAQuestionedNip)
{
    // Centre costs 900 and an additional amount of 300: the deductions by
    // kind of work may not pass 300.
    TwzfmKreatorKrok* k = koszty();
    for (const char* r : kRodzaje)
        kwota(k, QStringLiteral(C "kom_pitBR_koszty_kwa_%1_centrum").arg(QLatin1String(r)), 100);
    // The additional amount of 300 becomes the cap of every deduction by kind of work.
    kwota(k, QStringLiteral(C "kom_pitBR_dodatkowa_kwota_art26eust7pkt1"), 300);
    k->Przepisz();
    TwzfmKreatorKrok* rodzaje = krok(kRamkaRodzajowDzialalnosciBR, tpPodatnik, dPIT36);
    rodzaje->Init();
    auto* prace = rodzaje->K<TVevavuComboFloat>(QStringLiteral(RD "kom_pitBR_kwota_odliczen_prace_rozwojowe"));
    prace->SetValue(1000);
    // CheckRestricted sets the restricted value of the given control from the costs step's data.
    rodzaje->CheckRestricted(prace);
    // The copy keeps the 1000 as entered; only the restricted value is cut to 300.
    EXPECT_EQ(br(0)->GetCell(QStringLiteral("kom_pitBR_kwota_odliczen_prace_rozwojowe"))->RealAsFloat(), 1000);
    EXPECT_EQ(prace->RestrictedValue(), 300);

    // The partnership: a wrong NIP is questioned; "Zapisz jak jest" keeps it.
    TwzfmKreatorKrok* spolka = krok(kRamkaSpolkiBR, tpPodatnik, dPIT36);
    spolka->Init();
    // The partnership is micro by default.
    EXPECT_TRUE(spolka->K<TSCRadioButton>(QStringLiteral(SP "kom_pitBR_maikroprzedsiebiorca_spolki_tak"))->Checked());
    spolka->K<TSCMaskEdit>(QStringLiteral(SP "kom_pitBR_nazwa_spolki"))->SetText(QStringLiteral("Beta sp.k."));
    auto* nip = spolka->K<TSCMaskEdit>(QStringLiteral(SP "kom_pitBR_nip_spolki"));
    nip->SetText(QStringLiteral("1234567891"));
    // The queued answer is taken by the message the NIP check shows; with it the NIP stays as
    // typed, as the copy shows.
    uslugi.messages.answers.push_back({2, {}});
    // Leaving the field runs the NIP check.
    Q_EMIT nip->OnExit(nip);
    // Exactly one message for the wrong NIP, its second caption being the keep-as-is choice.
    ASSERT_EQ(uslugi.messages.shown.size(), 1u);
    EXPECT_EQ(uslugi.messages.shown[0].text, QStringLiteral("Numer NIP jest niepoprawny."));
    EXPECT_EQ(uslugi.messages.shown[0].captions[1], QStringLiteral("Zapisz jak jest"));
    kwota(spolka, QStringLiteral(SP "kom_pitBR_kwota_odliczen_patenty_spolki"), 80);
    spolka->Przepisz();
    TVXTReport* z = br(0);
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_nip_spolki"))->AsString(), QStringLiteral("1234567891"));
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_nazwa_spolki"))->AsString(), QStringLiteral("Beta sp.k."));
    EXPECT_TRUE(b(z, "kom_pitBR_maikroprzedsiebiorca_spolki_tak"));
    EXPECT_EQ(z->GetCell(QStringLiteral("kom_pitBR_kwota_odliczen_patenty_spolki"))->AsFloat(), 80);
}

TEST_F(UlgaBadawczaTest, TheSpousesReliefOnAJointPit36HasItsOwnPitBR)
{
    // Adds a spouse so both reliefs go on the one joint PIT-36.
    malzonek();
    auto* podatnik = ulga(dPIT36, tpPodatnik);
    auto* malz = ulga(dPIT36, tpMalzonek);
    EXPECT_EQ(malz->Nazwa(), QStringLiteral("Koszty bad-rozw. małż. (PIT-36)"));
    klik(podatnik, R "ster_pit36_czy_koszty_tak_pod");
    klik(malz, R "ster_pit36_czy_koszty_tak_pod");
    // Only the spouse refuses the status, so the two copies must differ in it.
    klik(malz, R "kom_pitBR_status_art17_nie");
    // One rebuild from the taxpayer's relief step yields both copies, each keyed by its person on
    // the taxpayer's return.
    lista().UpdateKroki(podatnik->ListIndex());
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpPodatnik), 1);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpMalzonek), 1);

    TwzfmKreatorKrok* koszty = krok(kRamkaKosztowBadawczych, tpMalzonek, dPIT36);
    ASSERT_NE(koszty, nullptr);
    koszty->Init();
    kwota(koszty, QStringLiteral(C "kom_pitBR_koszty_kwa_26eust2pkt2_centrum_nie"), 640);
    koszty->Przepisz();
    EXPECT_EQ(br(0, tpMalzonek)->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_26eust2pkt2_centrum_nie"))->AsFloat(),
              640);
    EXPECT_TRUE(b(br(0, tpMalzonek), "kom_pitBR_status_art17_nie"));
    // The spouse's non-centre amount stays out of the taxpayer's copy, which keeps its centre
    // status.
    EXPECT_EQ(br(0)->GetCell(QStringLiteral("kom_pitBR_koszty_kwa_26eust2pkt2_centrum_nie"))->AsFloat(), 0);
    EXPECT_TRUE(b(br(0), "kom_pitBR_status_art17_tak"));

    // One person's update and removal leave the other's copy and steps.
    klik(malz, R "ster_pit36_czy_koszty_nie_pod");
    // Rebuilding from the spouse's step drops only the spouse's copy and costs step.
    lista().UpdateKroki(malz->ListIndex());
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpMalzonek), 0);
    EXPECT_EQ(zalaczniki(dPIT36, tpPodatnik, dPITBR, tpPodatnik), 1);
    EXPECT_NE(krok(kRamkaKosztowBadawczych, tpPodatnik, dPIT36), nullptr);
    EXPECT_EQ(krok(kRamkaKosztowBadawczych, tpMalzonek, dPIT36), nullptr);
}

namespace {

// A couple's PIT-36 walked from the opening step as a user does it.
class UlgaBadawczaDrogaTest : public test::OknoKrokowTest {
protected:
    // The window's own step list, walked with Next as a user does.
    TKreatorLista& lista() { return okno->Kroki(); }
    // Next until that step of that person is on screen.
    TwzfmKreatorKrok* dojdzDo(const char* ramka, TTypPodatnika osoba = tpNieznany)
    {
        // True when the current step has the frame name and, unless tpNieznany is given, the
        // person.
        auto jest = [&] {
            TwzfmKreatorKrok* k = lista().CurrentFrame();
            return k->Name() == QLatin1String(ramka) && (osoba == tpNieznany || k->TypPodatnika() == osoba);
        };
        // At most 80 Next calls; past that the expectation fails and the step on screen is
        // returned anyway.
        for (int i = 0; i < 80 && !jest(); ++i)
            lista().Next();
        EXPECT_TRUE(jest()) << ramka;
        return lista().CurrentFrame();
    }
    TVXTReport* pit36() { return okno->Deklaracje().GetReport(okno->Deklaracje().IndexOf(dPIT36, tpPodatnik)); }
    // The person's first PIT/BR annex on the taxpayer's PIT-36, or nullptr when there is none.
    TVXTReport* br(TTypPodatnika osoba)
    {
        TVXTReport* r = pit36();
        const int i = r->AnnexList().IndexOf(dPITBR, osoba, 0);
        return i < 0 ? nullptr : r->AnnexList().GetAnnex(i);
    }
};

} // namespace

TEST_F(UlgaBadawczaDrogaTest, BothSpousesReliefsOnAJointPit36ReachTheirPitBRAndTheReturn)
{
    // Guided method, shown, and started at its opening step.
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    // The second way of taxation, after which the spouse's own sources step is reached in the loop
    // below.
    dojdzDo("fmKreatorKrok_SposobOpodatkowania")
        ->K<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_2"))
        ->click();
    for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const bool m = osoba == tpMalzonek;
        dojdzDo(m ? kRamkaZrodlaPrzychodowMalzonka : kRamkaZrodlaPrzychodow)
            ->K<TSCCheckbox>(NazwaKontrolkiZrodel(m, QStringLiteral("ster_pit36_pozarolnicza_ogolna")))
            ->click();
    }
    TwzfmKreatorKrok* dzialalnosc = dojdzDo("fmKreatorKrok_DzialalnoscGospodarcza");
    // One business for each spouse, so each gets one business card.
    for (const char* n : {"kre_DzialalnoscGospodarcza_ster_pit36_liczba_dzialalnosci",
                          "kre_DzialalnoscGospodarcza_ster_pit36_liczba_dzialalnosci_malz"})
        dzialalnosc->K<TSCIntSpinEdit>(QLatin1String(n))->setValue(1);
    // Business income of 50,000 (taxpayer) and 2,000 (spouse).
    for (auto [osoba, przychod] : {std::pair{tpPodatnik, 80000.0}, std::pair{tpMalzonek, 32000.0}}) {
        TwzfmKreatorKrok* karta = dojdzDo("fmKreatorKrok_DaneDotyczaceDzialalnGosp", osoba);
        karta->K<TVevavuComboFloat>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_kom_pitB_dzial_przychod"))
            ->SetValue(przychod);
        karta->K<TVevavuComboFloat>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_kom_pitB_dzial_koszt"))
            ->SetValue(30000);
    }
    // Each spouse takes the relief: the taxpayer as a centre all year with
    // costs of 6,000, the spouse without the status with costs of 9,000.
    for (auto [osoba, koszt] : {std::pair{tpPodatnik, 6000.0}, std::pair{tpMalzonek, 9000.0}}) {
        TwzfmKreatorKrok* u = dojdzDo(kRamkaUlgiBadawczej, osoba);
        // Shown the first time with the centre status, its period open.
        EXPECT_TRUE(u->K<QWidget>(QStringLiteral(R "kom_pitBR_status_centrum_od_d"))->isEnabled());
        u->K<TSCRadioButton>(QStringLiteral(R "ster_pit36_czy_koszty_tak_pod"))->click();
        if (osoba == tpMalzonek)
            u->K<TSCRadioButton>(QStringLiteral(R "kom_pitBR_status_art17_nie"))->click();
        // Walking on from the relief step builds its data steps; the spouse's costs go in the
        // non-centre column since the status was refused.
        TwzfmKreatorKrok* k = dojdzDo(kRamkaKosztowBadawczych, osoba);
        k->K<TVevavuComboFloat>(osoba == tpMalzonek ? QStringLiteral(C "kom_pitBR_koszty_kwa_26eust2pkt2_centrum_nie")
                                                    : QStringLiteral(C "kom_pitBR_koszty_kwa_26eust2pkt2_centrum"))
            ->SetValue(koszt);
    }
    // Walking to the last step transfers every step's values into the return and its copies.
    dojdzDo("fmKreatorKrok_Koniec");

    ASSERT_NE(br(tpPodatnik), nullptr);
    ASSERT_NE(br(tpMalzonek), nullptr);
    // The taxpayer's 6,000 stays under the 50,000 income and is deducted whole; the spouse's
    // expected 2,000 equals the spouse's income, not the 9,000 of costs.
    EXPECT_EQ(br(tpPodatnik)->GetCell(QStringLiteral("kom_pitBR_kwota_kosztow_kwa_do_odliczenia"))->AsFloat(), 6000);
    EXPECT_EQ(br(tpMalzonek)->GetCell(QStringLiteral("kom_pitBR_kwota_kosztow_kwa_do_odliczenia"))->AsFloat(), 2000);
    EXPECT_EQ(pit36()->GetCell(QStringLiteral("kom_pit36_odliczenia_pitbr_podatnik"))->AsFloat(), 6000);
    EXPECT_EQ(pit36()->GetCell(QStringLiteral("kom_pit36_odliczenia_pitbr_malz"))->AsFloat(), 2000);

    // Saved and printed by the headless tool with the real engine: the same
    // relief cells.
    QStringList ulgi;
    // KomorkiZestawu gives tab-separated cell lines of the whole set; the filter keeps two PIT/BR
    // lines and two PIT-36 lines, hence four.
    for (const QString& l : KomorkiZestawu(okno->Deklaracje()))
        if (l.contains(QLatin1String("\tkom_pitBR_kwota_kosztow_kwa_do_odliczenia\t")) ||
            l.contains(QLatin1String("\tkom_pit36_odliczenia_pitbr_")))
            ulgi << l;
    ASSERT_EQ(ulgi.size(), 4);
    const QString plik = folder.file(QStringLiteral("pit36.xml"));
    // The step on screen, all steps and the declarations list are saved before export so the file
    // holds what the screen shows.
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
    // The headless tool reads the file back; a code of 0 means it ran, otherwise its errors are
    // printed.
    const test::WydrukZestawu w = test::WydrukujZestaw(plik);
    ASSERT_EQ(w.kod, 0) << w.bledy.toStdString();
    const QStringList linie = w.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Every relief line from memory must come out of the tool word for word.
    for (const QString& l : ulgi)
        EXPECT_TRUE(linie.contains(l)) << l.toStdString();
}
