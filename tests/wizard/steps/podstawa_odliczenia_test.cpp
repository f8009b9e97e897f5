// The tax-base increases and the deductions steps: panels and labels by the
// set's returns, the cells each amount feeds (the joint return's spouse only
// while the spouse is settled with the taxpayer), the amounts the forms
// accept, and when the road asks for the deductions.

#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/steps/karty_kroku.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Z prefixes the tax-base step's controls and O prefixes the deductions step's controls.
#define Z "kre_KwotyZwiekszajacePodstaweOpodatkowania_"
#define O "kre_Odliczenia_"

const char kPodstawa[] = "fmKreatorKrok_KwotyZwiekszajacePodstaweOpodatkowania";
const char kOdliczenia[] = "fmKreatorKrok_Odliczenia";

class PodstawaOdliczeniaTest : public test::DrogaKrokowTest {
protected:
    QString etykieta(TwzfmKreatorKrok* k, const char* n) { return k->K<TSCLabel>(QLatin1String(n))->text(); }
};

} // namespace

TEST_F(PodstawaOdliczeniaTest, TaxBaseLabelsNameTheFormOnlyWithBothFormsAndTheSpouseIsWrittenOnlyWhenChosen)
{
    // The taxpayer has a PIT-36 and the spouse a PIT-28, and the spouse is not yet settled
    // jointly.
    zeznanie(dPIT36);
    zeznanie(dPIT28, tpMalzonek);
    TwzfmKreatorKrok* k = wstaw(kPodstawa);
    // With PIT-36 as the only form among these panels, the label names the person but not the
    // form.
    EXPECT_EQ(etykieta(k, Z "lab_pit36_kwoty_zwiekszajace"), QStringLiteral("Kwota - podatnika:"));
    EXPECT_TRUE(Widoczna(k, QStringLiteral(Z "pan_pit36_kwoty_zwiekszajace")));
    EXPECT_FALSE(Widoczna(k, QStringLiteral(Z "pan_pit36_kwoty_zwiekszajace_malzonek")));
    // The taxpayer has no PIT-28, so its panel is hidden. The spouse's PIT-28 panel is shown.
    EXPECT_FALSE(Widoczna(k, QStringLiteral(Z "pan_art12_ust1_pkt4_lita_pod")));
    EXPECT_TRUE(Widoczna(k, QStringLiteral(Z "pan_art12_ust1_pkt4_litbg_malz")));
    EXPECT_TRUE(Widoczna(k, QStringLiteral(Z "pan_art12_ust1_pkt4_litbg")));

    kwota(k, QStringLiteral(Z "kom_pit36_kwoty_zwiekszajace"), 100);
    kwota(k, QStringLiteral(Z "kom_pit36_kwoty_zwiekszajace_malzonek"), 200);
    kwota(k, QStringLiteral(Z "kom_pit36_utrata_prawa_malzonek"), 250);
    kwota(k, QStringLiteral(Z "kom_art12_ust1_pkt4_litbg_malz"), 40);
    k->Przepisz();
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_kwoty_zwiekszajace"), 100);
    // The spouse's amount of 200 is typed, but the cell stays 0 while the spouse is not settled
    // with the taxpayer.
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_kwoty_zwiekszajace_malz"), 0);
    // The spouse's PIT-28 amount reaches the spouse's own return even without joint settlement.
    EXPECT_EQ(f(raport(dPIT28, tpMalzonek), "przy_art12_ust1_pkt4_litbg"), 40);

    malzonek();
    // Init is run again after choosing the spouse, so the panels and labels reflect the change
    // before the next Przepisz.
    k->Init();
    EXPECT_TRUE(Widoczna(k, QStringLiteral(Z "pan_pit36_kwoty_zwiekszajace_malzonek")));
    EXPECT_EQ(etykieta(k, Z "lab_pit36_kwoty_zwiekszajace_malzonek"), QStringLiteral("Kwota - małżonka:"));
    k->Przepisz();
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_kwoty_zwiekszajace_malz"), 200);
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_utrata_prawa_malz"), 250);

    // A PIT-36L joins: every label names its form; the spouse's PIT-36L
    // amount goes into the spouse's own return.
    zeznanie(dPIT36L, tpMalzonek);
    k->Init();
    EXPECT_EQ(etykieta(k, Z "lab_pit36_kwoty_zwiekszajace"), QStringLiteral("Kwota dla PIT-36 - podatnika:"));
    EXPECT_EQ(etykieta(k, Z "lab_pit36L_kwoty_zwiekszajace_malz"), QStringLiteral("Kwota dla PIT-36L - małżonka:"));
    kwota(k, QStringLiteral(Z "kom_pit36L_kwoty_wplywajace_na_zmniejszenie_straty_rolnicze_malz"), 70);
    k->Przepisz();
    EXPECT_EQ(f(raport(dPIT36L, tpMalzonek), "kom_pit36L_kwoty_wplywajace_na_zmniejszenie_straty_rolnicze"), 70);
}

TEST_F(PodstawaOdliczeniaTest, DeductionPanelsFollowTheReturnsAndEachAmountReachesItsPersonsCell)
{
    malzonek();
    zeznanie(dPIT36);
    zeznanie(dPIT36L, tpMalzonek);
    zeznanie(dPIT28);
    zeznanie(dPIT38, tpMalzonek);
    TwzfmKreatorKrok* k = wstaw(kOdliczenia);
    // The panels are expected to follow the returns. For example, the taxpayer has no PIT-36L or
    // PIT-38, so those panels are hidden, while the spouse's are shown.
    const struct {
        const char* panel;
        bool widoczny;
    } panele[] = {
        {O "pan_straty", true},
        {O "pan_pit36_straty_lata_ub_malz", true},
        {O "pan_pit36L_straty_lata_ub", false},
        {O "pan_pit36L_straty_lata_ub_malz", true},
        {O "pan_pit38_straty_lata_ub", false},
        {O "pan_pit38_straty_lata_ub_malz", true},
        {O "pan_pit36_dochod_zw", true},
        {O "pan_pit28_terminal_platn", true},
        {O "pan_pit28_terminal_platn_malz", false},
        {O "pan_pit36_odliczenie_kup_robotyzacja_art52jb", true},
        {O "pan_pit36L_odliczenie_kup_robotyzacja_art52jb_pod", false},
        {O "pan_pit36L_odliczenie_kup_robotyzacja_art52jb_malz", true},
    };
    for (const auto& p : panele)
        EXPECT_EQ(Widoczna(k, QLatin1String(p.panel)), p.widoczny) << p.panel;

    // The spouse's PIT-36 amounts go into the taxpayer's PIT-36 cells ending in _malz, while the
    // spouse's PIT-36L amount goes into the spouse's own return. The amounts 11 to 17 are
    // distinct, so a value written to the wrong cell shows up.
    const struct {
        const char* kontrolka;
        double kwota;
        TDeklaracja forma;
        TTypPodatnika osoba;
        const char* komorka;
    } kwoty[] = {
        {O "kom_pit36_dochod_zw_malzonek", 11, dPIT36, tpPodatnik, "kom_pit36_dochod_zw_malz"},
        {O "kom_pit36_dodatkowa_obnizka_malzonek", 12, dPIT36, tpPodatnik, "kom_pit36_dodatkowa_obnizka_malz"},
        {O "kom_pit36_odliczenie_kup_art28gb_malz", 13, dPIT36, tpPodatnik, "kom_pit36_odliczenie_kup_art28gb_malz"},
        {O "kom_pit36_odliczenie_kup_art28gb_pod", 14, dPIT36, tpPodatnik, "kom_pit36_odliczenie_kup_art28gb"},
        {O "kom_pit36L_odliczenie_transakcje_platnicze_art26hd_malz", 15, dPIT36L, tpMalzonek,
         "kom_pit36L_odliczenie_transakcje_platnicze_art26hd"},
        {O "kom_pit28_terminal_platn_pod", 16, dPIT28, tpPodatnik, "kom_pit28_terminal_platn"},
        {O "kom_pit28_wierzytelnosci_nieodliczone_wartosc_pod", 17, dPIT28, tpPodatnik,
         "kom_pit28_wierzytelnosci_nieodliczone_wartosc"},
    };
    for (const auto& w : kwoty)
        kwota(k, QLatin1String(w.kontrolka), w.kwota);
    k->K<TSCMaskEdit>(QStringLiteral(O "kom_pit36L_straty_lata_ub_zrodla_malz"))->SetText(QStringLiteral("najem"));
    k->Przepisz();
    // As entered: without income the forms accept none of them.
    for (const auto& w : kwoty)
        EXPECT_EQ(raport(w.forma, w.osoba)->GetCell(QLatin1String(w.komorka))->RealAsFloat(), w.kwota) << w.kontrolka;
    EXPECT_EQ(s(raport(dPIT36L, tpMalzonek), "kom_pit36L_straty_lata_ub_zrodla"), QStringLiteral("najem"));
}

TEST_F(PodstawaOdliczeniaTest, ALossAboveWhatTheFormAllowsShowsTheCappedAmount)
{
    zeznanie(dPIT38);
    TVXTReport* r = raport(dPIT38);
    // With revenue 3000 and costs 1000, the income is 2000, which is the most loss the form
    // accepts.
    r->GetCell(QStringLiteral("kom_pit38_przy_inne"))->SetAsFloat(3000);
    r->GetCell(QStringLiteral("kom_pit38_koszt_inne"))->SetAsFloat(1000);
    TwzfmKreatorKrok* k = wstaw(kOdliczenia);
    auto* strata = k->K<TVevavuComboFloat>(QStringLiteral(O "kom_pit38_straty_lata_ub"));
    strata->SetValue(5000);
    // CheckRestricted is called directly here. It keeps the 5000 typed as the value and sets the
    // restricted value to 2000, so the base becomes 2000-2000=0.
    k->CheckRestricted(strata);
    EXPECT_EQ(strata->Value(), 5000);
    EXPECT_EQ(strata->RestrictedValue(), 2000);
    EXPECT_EQ(f(r, "kom_pit38_podstawa_ob_podatku"), 0);
}

TEST_F(PodstawaOdliczeniaTest, APit38AsksForDeductionsOnlyWithPit8CForms)
{
    // Runs the road twice, with no PIT-8C form and with one.
    for (const int pit8C : {0, 1}) {
        SCOPED_TRACE(pit8C);
        // Each pass starts from a new window with the first-time keys cleared, as the fixture's
        // TearDown and SetUp would do. The pointer is cleared before the old window is destroyed.
        OknoKreatoraListy = nullptr;
        okno.reset();
        okno = std::make_unique<TfrmKreator>();
        OknoKreatoraListy = okno.get();
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno->SetMetoda(kmKreator);
        lista().Start();
        for (int i = 0; i < 10 && lista().CurrentFrame()->Name() != QLatin1String(kRamkaZrodlaPrzychodow); ++i)
            lista().Next();
        TwzfmKreatorKrok* zrodla = lista().CurrentFrame();
        ASSERT_EQ(zrodla->Name(), QLatin1String(kRamkaZrodlaPrzychodow));
        // Checking virtual currencies adds a PIT-38. The Next that follows builds the returns,
        // which is why raport(dPIT38) exists afterwards.
        zrodla->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_pit38_waluty_wirtualne")))->click();
        zrodla->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_liczba_pit8C_czFG")))->setValue(pit8C);
        lista().Next();
        ASSERT_NE(raport(dPIT38), nullptr);
        // The test expects the deductions step on the road with one PIT-8C form and not with none.
        EXPECT_EQ(lista().IndexOfByNazwa(QLatin1String(kOdliczenia)) >= 0, pit8C > 0);
    }
}
