// PIT-36L, PIT-36LS, PIT-39 and CFR-1 through the report engine: the
// examples of the calculation as a table, the mends, the guided method's bad
// debts, the estate's closing pass, the spouse's headers and the printout
// of a correction.

#include "calc/pit2k_calc.h"
#include "calc/pit36l_calc.h"
#include "calc/pit39_calc.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "tests/calc/calc_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Pit36LTest = ReturnTest;

// Each entry gives a case name, the command line that builds the forms, the typed form, cell and
// value lines, and the cells expected afterwards. Expected values are in display form: spaces
// between thousands, a comma before decimals, and no decimals on whole-number cells. Worked:
// health contributions of 14000 show as 12 900, so 100000 − 12900 = 87100, and 19% of that is
// 16549. In the second case the 20000 deduction drops to 10000, leaving 10000 + 5000 − 3000 −
// 10000 = 2000.
const CellExample Examples[] = {
    {"health contributions show at most their annual limit", "--form PIT-36L --attach PIT/B",
     "PIT/B\tkom_pitB_dzial_1_przychod\t100000\n"
     "PIT-36L\tkom_pit36L_ub_zdr\t14000",
     "PIT-36L\tkom_pit36L_ub_zdr\t12 900,00\n"
     "PIT-36L\tkom_pit36L_dochod_po_odliczeniach\t87 100,00\n"
     "PIT-36L\tkom_pit36L_podstawa_podatku\t87 100\n"
     "PIT-36L\tkom_pit36L_obliczony_podatek\t16 549,00"},
    {"deductions are capped by both incomes, the business ones by the business income too",
     "--form PIT-36L --attach PIT/B",
     "PIT/B\tkom_pitB_dzial_1_przychod\t10000\n"
     "PIT-36L\tkom_pit36L_doch_przych_rolna\t5000\n"
     "PIT-36L\tkom_pit36L_straty_lata_ub\t3000\n"
     "PIT-36L\tkom_pit36L_odliczenie_kup_robotyzacja_art52jb\t20000",
     "PIT-36L\tkom_pit36L_spec_dochod\t5 000,00\n"
     "PIT-36L\tkom_pit36L_straty_lata_ub\t3 000,00\n"
     "PIT-36L\tkom_pit36L_odliczenie_kup_robotyzacja_art52jb\t10 000,00\n"
     "PIT-36L\tkom_pit36L_dochod_po_odliczeniach\t2 000,00"},
    {"the three 0% reliefs share their limit", "--form PIT-36L",
     "PIT-36L\tkom_pit36L_ulga_powrot_przychod\t50000\n"
     "PIT-36L\tkom_pit36L_ulga_senior_przychod\t50000",
     "PIT-36L\tkom_pit36L_ulga_powrot_przychod\t50 000,00\n"
     "PIT-36L\tkom_pit36L_ulga_senior_przychod\t35 528,00"},
    {"the 1.5% of a tax due of 123 is cut to tenths", "--form PIT-36L",
     "PIT-36L\tkom_pit36L_doliczenia_do_podatku\t123\n"
     "PIT-36L\tkom_pit36L_krs\t0000012345",
     "PIT-36L\tkom_pit36L_podatek_nalezny\t123\n"
     "PIT-36L\tkom_pit36L_jeden_procent\t1,8"},
    {"tax on income whose exemption was withdrawn is due on its own", "--form PIT-36L",
     "PIT-36L\tkom_pit36L_podatek_od_doch_cofniete_pozwolenie_art21ust5c\t300",
     "PIT-36L\tkom_pit36L_kwota_do_zaplaty\t300,00\n"
     "PIT-36L\tkom_pit36L_nadplata\t0,00"},
    {"payments above the amounts due are overpaid", "--form PIT-36L",
     "PIT-36L\tkom_pit36L_podatek_od_doch_cofniete_pozwolenie_art21ust5c\t300\n"
     "PIT-36L\tkom_pit36l_zaplacony_podatek_podatnik_3\t600\n"
     "PIT-36L\tkom_pit36l_zaplacona_zaliczka_podatnik_7\t400",
     "PIT-36L\tkom_pit36L_suma_wplat_dokonanych\t1 000\n"
     "PIT-36L\tkom_pit36L_kwota_do_zaplaty\t0,00\n"
     "PIT-36L\tkom_pit36L_nadplata\t700,00"},
    {"tax paid abroad on foreign revenue is credited up to the tax on it", "--form PIT-36L",
     "PIT-36L\tkom_pit36L_podatek_art29_30_30a\t500\n"
     "PIT-36L\tkom_pit36L_podatek_art30a_ust1\t100\n"
     "PIT-36L\tkom_pit36L_podatek_art30a_ust9\t150",
     "PIT-36L\tkom_pit36L_podatek_art30a_ust9\t100,00\n"
     "PIT-36L\tkom_pit36L_roznica_podatek1\t0,00\n"
     "PIT-36L\tkom_pit36L_kwota_do_zaplaty\t500,00"},
    {"the monthly tax above the tax due and the PIT/ZG income and credit", "--form PIT-36L --attach PIT/B --attach PIT/ZG",
     "PIT/B\tkom_pitB_dzial_1_przychod\t50000\n"
     "PIT/ZG\tkom_pitZG_dochod_pit36l\t10000\n"
     "PIT/ZG\tkom_pitZG_podatek_pit36l\t1000\n"
     "PIT-36L\tkom_pit36l_nalezny_podatek_podatnik_1\t5000\n"
     "PIT-36L\tkom_pit36l_nalezny_podatek_podatnik_12\t6000",
     "PIT-36L\tkom_pit36L_dzialanosc_przy\t60 000,00\n"
     "PIT-36L\tkom_pit36L_obliczony_podatek\t11 400,00\n"
     "PIT-36L\tkom_pit36L_podatek_zagranica\t1 000,00\n"
     "PIT-36L\tkom_pit36L_podatek_nalezny\t10 400\n"
     "PIT-36L\tkom_pit36l_nalezny_podatek_podatnik_razem\t11 000\n"
     "PIT-36L\tkom_pit36L_roznica_podatek30g_nalezny\t600\n"
     "PIT-36L\tkom_pit36L_kwota_do_zaplaty\t11 000,00"},
    {"PIT-39: depreciation adds to the income", "--form PIT-39",
     "PIT-39\tkom_pit39_przychod\t100000\n"
     "PIT-39\tkom_pit39_koszt\t80000\n"
     "PIT-39\tkom_pit39_suma_amortyzacji\t5000",
     "PIT-39\tkom_pit39_strata1\t25 000,00\n"
     "PIT-39\tkom_pit39_strata2\t0,00\n"
     "PIT-39\tkom_pit39_podstawa_obl_podatku\t25 000\n"
     "PIT-39\tkom_pit39_podatek_art30e\t4 750,00\n"
     "PIT-39\tkom_pit39_kwota_do_zaplaty\t4 750,00"},
    {"PIT-39: a sale shows an income or a loss, never both", "--form PIT-39",
     "PIT-39\tkom_pit39_przychod\t100000\n"
     "PIT-39\tkom_pit39_koszt\t120000\n"
     "PIT-39\tkom_pit39_suma_amortyzacji\t30000",
     "PIT-39\tkom_pit39_strata1\t10 000,00\n"
     "PIT-39\tkom_pit39_strata2\t0,00"},
    {"PIT-39: without depreciation costs above revenue are a loss", "--form PIT-39",
     "PIT-39\tkom_pit39_przychod\t100000\n"
     "PIT-39\tkom_pit39_koszt\t120000",
     "PIT-39\tkom_pit39_strata1\t0,00\n"
     "PIT-39\tkom_pit39_strata2\t20 000,00"},
    {"PIT-39: exempt income above the income leaves no base, tax or credit", "--form PIT-39 --attach PIT/ZG",
     "PIT-39\tkom_pit39_przychod\t50000\n"
     "PIT-39\tkom_pit39_dochod_zwolniony_art21_ust1pkt131\t60000\n"
     "PIT/ZG\tkom_pitZG_dochod_pit39\t10000\n"
     "PIT/ZG\tkom_pitZG_podatek_pit39\t1000",
     "PIT-39\tkom_pit39_podstawa_obl_podatku\t0\n"
     "PIT-39\tkom_pit39_podatek_art30e\t0,00\n"
     "PIT-39\tkom_pit39_podatek_art30e_ust8i9\t0,00\n"
     "PIT-39\tkom_pit39_zal_pitzg\t1"},
    {"PIT-39: foreign tax above 19% of the foreign income is credited up to it", "--form PIT-39 --attach PIT/ZG",
     "PIT-39\tkom_pit39_przychod\t100000\n"
     "PIT/ZG\tkom_pitZG_dochod_pit39\t10000\n"
     "PIT/ZG\tkom_pitZG_podatek_pit39\t5000",
     "PIT-39\tkom_pit39_podatek_art30e\t19 000,00\n"
     "PIT-39\tkom_pit39_podatek_art30e_ust8i9\t1 900,00\n"
     "PIT-39\tkom_pit39_podatek_nalezny\t17 100"},
    {"PIT-39: foreign tax below its share is credited in full", "--form PIT-39 --attach PIT/ZG",
     "PIT-39\tkom_pit39_przychod\t100000\n"
     "PIT/ZG\tkom_pitZG_dochod_pit39\t10000\n"
     "PIT/ZG\tkom_pitZG_podatek_pit39\t1000.50",
     "PIT-39\tkom_pit39_podatek_art30e_ust8i9\t1 000,50\n"
     "PIT-39\tkom_pit39_podatek_nalezny\t18 000"},
    {"PIT-39: a foreign flat-rate credit above the tax leaves a difference of 0", "--form PIT-39",
     "PIT-39\tkom_pit39_podatek_art30a_ust1\t100\n"
     "PIT-39\tkom_pit39_podatek_art30a_ust9\t250\n"
     "PIT-39\tkom_pit39_podatek_art29_30_30a\t40",
     "PIT-39\tkom_pit39_podatek_art30a_ust9\t100,00\n"
     "PIT-39\tkom_pit39_roznica_podatek_rycalt_podatek_zagranica\t0\n"
     "PIT-39\tkom_pit39_kwota_do_zaplaty\t40,00"},
};

} // namespace

// More worked rows. The two 0% reliefs fill a shared limit of 50000 + 35528. 1.5% of 123 is 1.845,
// shown as 1,8. Payments of 600 + 400 against 300 due leave 700 overpaid. A credit of 150 stops at
// the 100 it offsets, so 500 is left to pay. In the monthly case, 60000 at 19% is 11400, less the
// 1000 credit gives 10400, and the 11000 paid monthly is 600 above that.
TEST_F(Pit36LTest, examples_of_the_calculation)
{
    // PIT-39 rows: 100000 − 80000 + 5000 = 25000, taxed as 4750. Then 100000 − 120000 + 30000 =
    // 10000 lands in strata1, and without depreciation the 20000 lands in strata2. The foreign
    // credit stops at 19% of 10000, which is 1900, leaving 17100. A credit of 1000.50 is taken
    // whole, and 17999.50 shows as 18000.
    checkExamples(Examples);
}

// In the guided method the wizard's bad-debt amounts adjust a loss while
// there is one and the base when the loss is exactly 0; outside it the
// typed amounts stay.
TEST_F(Pit36LTest, guided_method_moves_prepared_bad_debts_by_the_loss_of_each_kind)
{
    // Business costs of 5000 with no business revenue give a loss of that kind, while 50000 of
    // agricultural income keeps the other kind above 0. The plain cells hold typed amounts; the
    // _POMOC cells hold the wizard's.
    const QString values = cells({
        "PIT/B\tkom_pitB_dzial_1_koszt\t5000",
        "PIT-36L\tkom_pit36L_doch_przych_rolna\t50000",
        "PIT-36L\tkom_pit36l_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8\t10",
        "PIT-36L\tkom_pit36l_wierzytelnosci_art26i_ust1_pkt2_oraz_ust7\t20",
        "PIT-36L\tkom_pit36l_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_POMOC\t1000",
        "PIT-36L\tkom_pit36l_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_POMOC\t300",
        "PIT-36L\tkom_pit36l_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej_POMOC\t200",
        "PIT-36L\tkom_pit36l_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej_POMOC\t700",
    });
    // One row per method: the kmKreator row's figures draw on the wizard amounts 1000, 700 and
    // 200, the kmAktywna row's on the typed 10 and 20.
    checkGuidedBadDebts("PIT-36L", "kom_pit36l_", "kom_pit36L_podstawa_podatku", values,
                        {{kmKreator, 1000, 5700, 0, 700, 200}, {kmAktywna, 10, 5010, 0, 20, 0}});
}

// The estate caps the unsettled values at the base of the previous pass: an
// edit that lowers the income leaves the base below 0 and the tax 0 until
// the closing full pass settles it.
TEST_F(Pit36LTest, the_estate_base_settles_on_the_closing_pass)
{
    // Revenue of 10000 less 8000 of unsettled bad debts gives a base of 2000, taxed at 19% as 380.
    auto zestaw = build(QStringLiteral("--form PIT-36LS --attach PIT/B"),
                        cells({"PIT/B\tkom_pitB_dzial_1_przychod\t10000",
                               "PIT-36LS\tkom_pit36l_wierzytelnosci_wartosc_nierodliczonych\t8000"}));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36LS"));
    // Passing no changed cell runs the whole calculation.
    r->CalcData(nullptr);
    EXPECT_EQ(value(r, "kom_pit36L_podstawa_podatku"), 2000);
    EXPECT_DOUBLE_EQ(value(r, "kom_pit36L_obliczony_podatek"), 380);

    TVXTReport* b = zestaw->Raport(QStringLiteral("PIT/B"));
    TVXTCustomCell* przychod = b->GetCell(QStringLiteral("kom_pitB_dzial_1_przychod"));
    // This only sets the cell; nothing is recalculated until the passes below.
    przychod->SetAsFloat(5000);
    // One pass of each class, as inside the engine's edit before its
    // closing full pass.
    TVXTCalcDataPITB::Klasa().CalcData(b, przychod);
    // With the changed cell passed, the unsettled 8000 is still measured against the previous
    // income. The base becomes 5000 − 8000 = −3000, and a negative base gives a tax of 0.
    TVXTCalcDataPIT36L::Klasa().CalcData(r, przychod);
    EXPECT_EQ(value(r, "kom_pit36l_wierzytelnosci_wartosc_nierodliczonych"), 8000);
    EXPECT_EQ(value(r, "kom_pit36L_podstawa_podatku"), -3000);
    EXPECT_EQ(value(r, "kom_pit36L_obliczony_podatek"), 0);

    // The full pass caps the unsettled amount at the new income of 5000, which brings the base to
    // 0.
    TVXTCalcDataPIT36L::Klasa().CalcData(r, nullptr);
    EXPECT_EQ(value(r, "kom_pit36l_wierzytelnosci_wartosc_nierodliczonych"), 5000);
    EXPECT_EQ(value(r, "kom_pit36L_podstawa_podatku"), 0);
    // The cap changes only the value the calculation reads; the typed 8000 stays as the cell's
    // real value.
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36l_wierzytelnosci_wartosc_nierodliczonych"))->RealAsFloat(), 8000);
}

// The agricultural revenue and costs are typed until the person has a
// PIT/DS, then its totals on every pass.
TEST_F(Pit36LTest, agricultural_cells_follow_the_persons_pitds)
{
    // With no PIT/DS the cell is editable, and the typed 7000 goes straight into spec_dochod.
    auto zestaw = build(QStringLiteral("--form PIT-36L"), cells({"PIT-36L\tkom_pit36L_doch_przych_rolna\t7000"}));
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36L"));
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36L_doch_przych_rolna"))->CellType, etEditable);
    EXPECT_EQ(value(r, "kom_pit36L_spec_dochod"), 7000);

    // A non-negative result is required before the return is reloaded and recalculated. The empty
    // PIT/DS then supplies totals of 0 in place of the typed 7000.
    ASSERT_GE(zestaw->lista.AddAnnex(0, dPITDS, tpPodatnik, nullptr, 0), 0);
    r->LoadData();
    r->CalcData(nullptr);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36L_doch_przych_rolna"))->CellType, etCalculated);
    EXPECT_EQ(value(r, "kom_pit36L_doch_przych_rolna"), 0);
    EXPECT_EQ(value(r, "kom_pit36L_spec_dochod"), 0);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36L_zal_pitds"))->AsInteger(), 1);
}

// A spouse's return takes the spouse's wizard data: PIT-36L a tax number
// only and the contact details only with consent; PIT-39 the identifier
// with its caption and the contact details in "other details".
TEST_F(Pit36LTest, a_spouses_returns_take_the_spouses_header)
{
    // A bare set is built here, not with build(), so the wizard's global data can be filled in
    // before any form is added.
    ZestawObliczeniowy zestaw;
    TKreatorDaneNode& g = zestaw.dane.Globalne();
    // pod_ fields hold the taxpayer and mal_ fields the spouse. Values are read as UTF-8 so
    // "Kraków" keeps its letter.
    auto set = [&](const char* name, const char* v) { g.SetWartoscAsString(QLatin1String(name), QString::fromUtf8(v)); };
    set("pod_Nazwisko", "Nowak");
    set("pod_PESEL_NIP", "1234563218");
    set("mal_Nazwisko", "Kowalska");
    set("mal_Imie1", "Anna");
    set("mal_PESEL_NIP", "85010112345");
    set("mal_miejscowosc", "Kraków");
    set("mal_telefon", "600100200");
    set("mal_email", "anna@example.com");
    // A value of 1 is the consent that lets the spouse's phone and e-mail onto the forms.
    g.SetWartoscAsInteger(QStringLiteral("mal_czy_telefon_email"), 1);
    zestaw.UstawMalzonka(true);

    // The index that Add returns is the one GetReport takes: 0 here, 1 and 2 below.
    ASSERT_EQ(zestaw.lista.Add(dPIT36L, tpMalzonek, nullptr), 0);
    TVXTReport* l = zestaw.lista.GetReport(0);
    l->LoadData();
    // The typed tax number is saved and the form reloaded. This shows that a reload keeps it,
    // because the spouse's 11-digit PESEL is never written there.
    l->GetCell(QStringLiteral("kom_pit36L_NIP_podatnik"))->SetAsString(QStringLiteral("typed"));
    l->SaveData();
    l->LoadData();
    EXPECT_EQ(S(l, QStringLiteral("kom_pit36L_nazwisko_podatnik")), QStringLiteral("Kowalska"));
    EXPECT_EQ(S(l, QStringLiteral("kom_pit36L_imie_podatnik")), QStringLiteral("Anna"));
    EXPECT_EQ(S(l, QStringLiteral("kom_pit36L_NIP_podatnik")), QStringLiteral("typed")) << "a PESEL is not a tax number";
    EXPECT_EQ(S(l, QStringLiteral("kom_pit36L_telefon")), QStringLiteral("600100200"));

    ASSERT_EQ(zestaw.lista.Add(dPIT39, tpMalzonek, nullptr), 1);
    TVXTReport* s = zestaw.lista.GetReport(1);
    s->LoadData();
    EXPECT_EQ(S(s, QStringLiteral("kom_pit39_nazwisko_podatnik")), QStringLiteral("Kowalska"));
    EXPECT_EQ(S(s, QStringLiteral("kom_pit39_miasto_podatnik")), QStringLiteral("Kraków"));
    // PIT-39's identifier cell takes the PESEL itself. Its caption text is checked to begin with
    // the Identyfikator tag.
    EXPECT_EQ(S(s, QStringLiteral("kom_pit39_NIP_PESEL_podatnik")), QStringLiteral("85010112345"));
    EXPECT_TRUE(s->GetCell(QStringLiteral("kom_pit39_NIP_PESEL_podatnik"))->CellText.startsWith(QStringLiteral("</sS>Identyfikator")));
    // Phone and e-mail are joined by a comma and a space.
    EXPECT_EQ(S(s, QStringLiteral("kom_pit39_inne")), QStringLiteral("600100200, anna@example.com"));

    // Without consent the spouse's details go; the taxpayer's typed ones stay.
    g.SetWartoscAsInteger(QStringLiteral("mal_czy_telefon_email"), 0);
    // Both forms are reloaded so the withdrawn consent takes effect on each.
    l->LoadData();
    s->LoadData();
    EXPECT_EQ(S(l, QStringLiteral("kom_pit36L_telefon")), QString());
    EXPECT_EQ(S(s, QStringLiteral("kom_pit39_inne")), QString());
    // A taxpayer's PIT-39 added now, at index 2, reads the pod_ fields, hence Nowak.
    ASSERT_EQ(zestaw.lista.Add(dPIT39, tpPodatnik, nullptr), 2);
    TVXTReport* p = zestaw.lista.GetReport(2);
    p->LoadData();
    // A typed value in other details must survive saving and reloading.
    p->GetCell(QStringLiteral("kom_pit39_inne"))->SetAsString(QStringLiteral("typed"));
    p->SaveData();
    p->LoadData();
    EXPECT_EQ(S(p, QStringLiteral("kom_pit39_nazwisko_podatnik")), QStringLiteral("Nowak"));
    EXPECT_EQ(S(p, QStringLiteral("kom_pit39_inne")), QStringLiteral("typed"));
}

// Each of the three forms is opened fresh under each method, with a KRS number and consent set in
// the default options. The active method fills these in, ticks the first purpose and, for PIT-36L
// only, sets the account currency to PLN. The guided method leaves all of them blank. Under both
// methods the data then holds a step under the report's key.
TEST_F(Pit36LTest, first_time_defaults_by_method)
{
    struct Case {
        TDeklaracja kind;
        // waluta is null for forms whose case checks no currency cell.
        const char *cel1, *krs, *zgoda, *waluta;
    };
    const Case cases[] = {
        {dPIT36L, "kom_pit36L_cel_1", "kom_pit36L_krs", "cb_pit36L_zgoda", "kom_pit36L_bank_waluta"},
        {dPIT36LS, "kom_pit36L_cel_1", "kom_pit36L_krs", "cb_pit36L_zgoda", nullptr},
        {dPIT39, "kom_pit39_cel_1", "kom_pit39_krs", "cb_pit39_zgoda", nullptr},
    };
    for (const Case& c : cases) {
        for (TKreatorMetoda metoda : {kmAktywna, kmKreator}) {
            SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(metoda));
            // SetUp runs again on each pass, so every pass starts from the fixture's initial state
            // before its options are set.
            SetUp();
            OpcjeDomyslne().wartosci.opcje_oppNrKRS = QStringLiteral("0000012345");
            OpcjeDomyslne().wartosci.opcje_oppCzyZgoda = true;
            ZestawObliczeniowy zestaw;
            zestaw.dane.SetMetoda(metoda);
            ASSERT_EQ(zestaw.lista.Add(c.kind, tpPodatnik, nullptr), 0);
            TVXTReport* r = zestaw.lista.GetReport(0);
            r->LoadData();
            // Every expectation below turns on this flag: the defaults appear only under
            // kmAktywna.
            const bool aktywna = metoda == kmAktywna;
            EXPECT_EQ(B(r, QLatin1String(c.cel1)), aktywna);
            EXPECT_EQ(S(r, QLatin1String(c.krs)), aktywna ? QStringLiteral("0000012345") : QString());
            EXPECT_EQ(B(r, QLatin1String(c.zgoda)), aktywna);
            if (c.waluta)
                EXPECT_EQ(S(r, QLatin1String(c.waluta)), aktywna ? QStringLiteral("PLN") : QString());
            EXPECT_TRUE(zestaw.dane.JestKrok(TVXTCalcDataBaza::KluczRaportu(r, false)));
        }
    }
}

// The print dialog prints a copy: a correction prints without the 1.5%
// allocation, the year is the one after the tax year under the option, and
// the form on screen keeps everything.
TEST_F(Pit36LTest, a_correction_prints_without_the_allocation_on_the_copy_only)
{
    // tax names the cell that makes the 1.5% non-zero, zgoda the consent box, and cel the purpose
    // text, which PIT-39 keeps in a cell of its own.
    struct Case {
        const char* form;
        const char* prefix;
        const char* tax;
        const char *zgoda, *cel;
    };
    const Case cases[] = {
        {"PIT-36L", "kom_pit36L_", "kom_pit36L_doliczenia_do_podatku", "cb_pit36L_zgoda", "kom_pit36L_cel"},
        {"PIT-36LS", "kom_pit36L_", "kom_pit36L_doliczenia_do_podatku", "cb_pit36L_zgoda", "kom_pit36L_cel"},
        {"PIT-39", "kom_pit39_", "kom_pit39_przychod", "cb_pit39_zgoda", "kom_pit39_cel_szczegolowy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        SetUp();
        // With this option the printed year is one past the tax year.
        OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = true;
        const QString f = QString::fromLatin1(c.form);
        const QString p = QString::fromLatin1(c.prefix);
        // A correction carrying an allocation: 10000 in the tax cell, a KRS number, a purpose,
        // consent, the second purpose box instead of the first, and korekta_1 ticked.
        const QString values = QStringList{
            f + QStringLiteral("\t") + QLatin1String(c.tax) + QStringLiteral("\t10000"),
            f + QStringLiteral("\t") + p + QStringLiteral("krs\t0000012345"),
            f + QStringLiteral("\t") + QLatin1String(c.cel) + QStringLiteral("\tna szkołę"),
            f + QStringLiteral("\t") + QLatin1String(c.zgoda) + QStringLiteral("\t1"),
            f + QStringLiteral("\t") + p + QStringLiteral("cel_1\t0"),
            f + QStringLiteral("\t") + p + QStringLiteral("cel_2\t1"),
            f + QStringLiteral("\t") + p + QStringLiteral("korekta_1\t1"),
        }.join(QLatin1Char('\n'));
        auto zestaw = build(QStringLiteral("--form ") + f, values);
        TVXTReport* r = zestaw->Raport(f);
        const QString kwota = p + QStringLiteral("jeden_procent");
        // Without a positive 1.5% on the form, the zero expected on the copy below would prove
        // nothing.
        ASSERT_GT(r->GetCell(kwota)->AsFloat(), 0);

        // The copy is built from the form's XML script and takes its tag, name and print handler,
        // so DoOnPrint runs the same handler on the copy alone.
        TVXTReport kopia;
        kopia.SetScript(QString::fromUtf8(r->Report().toXml()));
        kopia.Tag = r->Tag;
        kopia.ReportName = r->ReportName;
        kopia.OnPrint = r->OnPrint;
        kopia.DoOnPrint();
        // On the copy the allocation cells are emptied, while korekta_1 stays set and the year
        // moves to RokPodatkowy + 1.
        EXPECT_EQ(S(&kopia, p + QStringLiteral("krs")), QString());
        EXPECT_EQ(S(&kopia, QLatin1String(c.cel)), QString());
        EXPECT_FALSE(B(&kopia, QLatin1String(c.zgoda)));
        EXPECT_EQ(kopia.GetCell(kwota)->AsFloat(), 0);
        EXPECT_TRUE(B(&kopia, p + QStringLiteral("korekta_1")));
        EXPECT_EQ(kopia.GetCell(p + QStringLiteral("rok"))->AsInteger(), RokPodatkowy + 1);
        // The form itself keeps its KRS number and tax year, so the handler changed only the copy.
        EXPECT_EQ(S(r, p + QStringLiteral("krs")), QStringLiteral("0000012345"));
        EXPECT_EQ(r->GetCell(p + QStringLiteral("rok"))->AsInteger(), RokPodatkowy);
    }
}

// The attachments' totals as PIT-36L reads them, typed straight into the
// attachments and calculated by the return alone.
TEST_F(Pit36LTest, attachments_feed_the_business_the_deductions_and_the_amounts_due)
{
    // Eight attachments, including a second PIT/WOT added as PIT/WOT:P:1 and reached below as
    // PIT/WOT:1.
    auto zestaw = build(QStringLiteral("--form PIT-36L --attach PIT/Z --attach PIT/B --attach PIT/ZG --attach PIT/DS "
                                       "--attach PIT/BR --attach PIT/WOT --attach PIT/WOT:P:1 --attach PIT/IP"));
    // att writes a value straight into an attachment cell. Only the return's own pass below turns
    // these values into the return's totals.
    auto att = [&](const char* report, const char* cell, double v) {
        zestaw->Raport(QLatin1String(report))->GetCell(QLatin1String(cell))->SetAsFloat(v);
    };
    att("PIT/Z", "kom_pitZ_przych_lacznie", 200000);
    att("PIT/Z", "kom_pitZ_koszt_lacznie", 50000);
    // The exemption year typed into PIT/Z is expected to reach the return unchanged.
    zestaw->Raport(QStringLiteral("PIT/Z"))->GetCell(QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"))->SetAsInteger(2022);
    att("PIT/B", "kom_pitB_przychody_razem", 999); // PIT/Z wins
    att("PIT/ZG", "kom_pitZG_dochod_pit36l", 10000);
    att("PIT/DS", "kom_pitDS_przych_lacznie", 8000);
    att("PIT/DS", "kom_pitDS_koszt_lacznie", 3000);
    att("PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", 2500);
    att("PIT/WOT", "kom_pitWOT_zolnierz_odliczenie_2", 300);
    att("PIT/WOT:1", "kom_pitWOT_zolnierz_odliczenie_4", 200);
    att("PIT/IP", "kom_pitIP_obliczony_podatek_po_odliczeniach", 617);
    TVXTReport* r = zestaw->Raport(QStringLiteral("PIT-36L"));
    // A full pass of the return alone, with the attachments holding exactly what was typed.
    TVXTCalcDataPIT36L::Klasa().CalcData(r, nullptr);

    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36L_rok_zwolnienia_art44_ust7a"))->AsInteger(), 2022);
    // Worked: business revenue is 200000 + 10000 from PIT/ZG = 210000, and income is 150000 +
    // 10000 = 160000. PIT/DS gives 8000 − 3000 = 5000. Then 160000 + 5000 − 2500 − (300 + 200) =
    // 162000, taxed at 19% as 30780, and PIT/IP's 617 raises the amount to pay to 31397. PIT/B's
    // 999 plays no part.
    const std::pair<const char*, double> expected[] = {
        {"kom_pit36L_dzialanosc_przy", 210000},
        {"kom_pit36L_dzialanosc_dochod", 160000},
        {"kom_pit36L_doch_przych_rolna", 8000},
        {"kom_pit36L_spec_dochod", 5000},
        {"kom_pit36l_odliczenia_pitbr", 2500},
        {"kom_pit36L_odliczenie_zolnierz_art26he", 500},
        {"kom_pit36L_dochod_po_odliczeniach", 162000},
        {"kom_pit36L_obliczony_podatek", 30780},
        {"kom_pit36L_podatek_pitIP", 617},
        {"kom_pit36L_kwota_do_zaplaty", 31397},
    };
    for (const auto& [cell, v] : expected)
        EXPECT_DOUBLE_EQ(value(r, cell), v) << cell;
    // Both PIT/WOT attachments are counted, and the PIT/Z flag is 1.
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36l_zal_pitWOT"))->AsInteger(), 2);
    EXPECT_EQ(r->GetCell(QStringLiteral("kom_pit36L_zal_pitz"))->AsInteger(), 1);
}
