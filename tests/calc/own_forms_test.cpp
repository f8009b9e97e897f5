// The person's forms of their own and the identity forms: PIT-OP, PIT-16A,
// PIT-19A, DSF-1, PIT-DZ, PIT-CSR/RB with their estate variants, NIP-7,
// ZAP-3 and ORD-ZU.

#include "calc/calc_baza.h"
#include "forms/vxt_annex_list.h"
#include "platform/report/report_objects.h"
#include "tests/calc/calc_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// Adds helpers to the return fixture for filling both persons and adding one form of a chosen
// kind.
class OwnFormTest : public ReturnTest {
protected:
    // A set whose taxpayer and spouse have the given identifiers.
    static void osoby(ZestawObliczeniowy& z, const QString& pod, const QString& mal)
    {
        // The taxpayer's identifier is meant to be an 11-character PESEL and the spouse's a
        // 10-character NIP. The tests pass the NIP with surrounding spaces to check that they are
        // kept when copied and ignored when the length is counted.
        TKreatorDaneNode& g = z.dane.Globalne();
        g.SetWartoscAsString("pod_PESEL_NIP", pod);
        g.SetWartoscAsString("pod_Nazwisko", "KOWALSKI");
        g.SetWartoscAsString("pod_Imie1", "JAN");
        g.SetWartoscAsString("pod_miejscowosc", "RADOM");
        g.SetWartoscAsString("pod_kraj", "NIEMCY");
        g.SetWartoscAsDate("pod_dataur", 31000);
        g.SetWartoscAsString("mal_PESEL_NIP", mal);
        g.SetWartoscAsString("mal_Nazwisko", "KOWALSKA");
        g.SetWartoscAsString("mal_Imie1", "ANNA");
        g.SetWartoscAsString("mal_miejscowosc", "KIELCE");
        g.SetWartoscAsDate("mal_dataur", 32000);
        g.SetWartoscAsString("urzad_skarbowy", "URZĄD SKARBOWY W RADOMIU");
    }
    // Adds the form for the given person and loads it, so the first-time defaults run. It then
    // runs a full calculation with a null cell and returns the report at the index that Add gave.
    static TVXTReport* dodaj(ZestawObliczeniowy& z, TDeklaracja kind, TTypPodatnika kto)
    {
        TVXTReport* r = z.lista.GetReport(z.lista.Add(kind, kto, nullptr));
        r->LoadData();
        r->CalcData(nullptr);
        return r;
    }
};

// Each example gives a name, the set command, tab-separated report, cell and value lines to enter,
// and the lines expected back. Expected values use the printed format, with a comma decimal and
// spaces between thousands.
TEST_F(OwnFormTest, examples_of_the_forms_that_calculate)
{
    // In the DSF-1 examples, 1020000 − 7000 − 654.33 = 1012345.67. That is 12345.67 above 1000000,
    // and 4% of it is 493.8268, rounded to 493.83; less 93.83 paid abroad, it leaves 400.00.
    static const CellExample examples[] = {
        {"DSF-1: exactly the threshold gives no levy", "--form DSF-1", "DSF-1\tkom_DSF1_laczne_dochody\t1000000",
         "DSF-1\tkom_DSF1_podstawa_obliczenia_daniny\t0,00\nDSF-1\tkom_DSF1_danina\t0,00\nDSF-1\tkom_DSF1_rok\t2026"},
        {"DSF-1: a grosz above it is a base of 0.01 and a levy of 0.00", "--form DSF-1",
         "DSF-1\tkom_DSF1_laczne_dochody\t1000000.01",
         "DSF-1\tkom_DSF1_podstawa_obliczenia_daniny\t0,01\nDSF-1\tkom_DSF1_danina\t0,00"},
        {"DSF-1: 4% rounded half away from zero, less the levy abroad", "--form DSF-1",
         "DSF-1\tkom_DSF1_laczne_dochody\t1020000\nDSF-1\tkom_DSF1_skladki_spoleczne\t7000\n"
         "DSF-1\tkom_DSF1_kwoty_art_30f_ust_5\t654.33\nDSF-1\tkom_DSF1_podatek_zagranica\t93.83",
         "DSF-1\tkom_DSF1_dochody_po_pomniejszeniach\t1 012 345,67\nDSF-1\tkom_DSF1_podstawa_obliczenia_daniny\t12 345,67\n"
         "DSF-1\tkom_DSF1_danina\t493,83\nDSF-1\tkom_DSF1_nalezna_danina\t400,00"},
        {"DSF-1: contributions above the income and a levy abroad above the levy give 0", "--form DSF-1",
         "DSF-1\tkom_DSF1_laczne_dochody\t1000\nDSF-1\tkom_DSF1_skladki_spoleczne\t5000\nDSF-1\tkom_DSF1_podatek_zagranica\t10",
         "DSF-1\tkom_DSF1_dochody_po_pomniejszeniach\t0,00\nDSF-1\tkom_DSF1_podstawa_obliczenia_daniny\t0,00\n"
         "DSF-1\tkom_DSF1_nalezna_danina\t0,00"},
        {"PIT-RB: half of the costs, the earlier years not counted", "--form PIT-RB",
         "PIT-RB\tkom_pitRB_koszty_robotow\t600\nPIT-RB\tkom_pitRB_koszty_zdalnego_zarządzania\t400.01\n"
         "PIT-RB\tkom_pitRB_kosztyart52jbust8_kwota1\t9999",
         "PIT-RB\tkom_pitRB_koszty_razem\t1 000,01\nPIT-RB\tkom_pitRB_laczne_koszty_art52jbust1i2\t500,01"},
        {"PIT-CSR: the ten costs", "--form PIT-CSR",
         "PIT-CSR\tkom_pitCSR_koszty_sport_klub\t100\nPIT-CSR\tkom_pitCSR_koszty_kultura_dzialalnosc\t20.5\n"
         "PIT-CSR\tkom_pitCSR_koszty_szkolnictwo_praktyki\t3",
         "PIT-CSR\tkom_pitCSR_koszty_suma\t123,50"},
        {"PIT-19A: the quarters' totals", "--form PIT-19A",
         "PIT-19A\tkom_pit19A_zaplacona_kwota_skladki_I\t100.10\nPIT-19A\tkom_pit19A_zaplacona_kwota_skladki_IV\t50\n"
         "PIT-19A\tkom_pit19A_odliczona_kwota_skladki_II\t7.77",
         "PIT-19A\tkom_pit19A_zaplacona_kwota_skladki_razem\t150,10\nPIT-19A\tkom_pit19A_odliczona_kwota_skladki_razem\t7,77"},
        {"PIT-DZ: the statement's number", "--form PIT-DZ", "", "PIT-DZ\tkom_pitDZ_ile_zalocznikow\t1"},
    };
    // The PIT-RB example sums 600 + 400.01 = 1000.01 and halves it to 500.005, shown as 500.01.
    // The 9999 of earlier years is not added.
    checkExamples(examples);
}

TEST_F(OwnFormTest, the_robotisation_deduction_is_stored_as_the_mask_rounds_it)
{
    // Half of 1000.01 is 500.005, and the stored amount is the rounded 500.01 rather than the
    // unrounded half.
    auto z = build("--form PIT-RB", "PIT-RB\tkom_pitRB_koszty_robotow\t1000.01");
    EXPECT_DOUBLE_EQ(value(z->Raport("PIT-RB"), "kom_pitRB_laczne_koszty_art52jbust1i2"), 500.01);
}

// Which cell each form writes for a taxpayer and for a spouse, with an
// 11-character PESEL and a 10-character tax number.
TEST_F(OwnFormTest, identity_of_each_form_by_person_and_identifier)
{
    // Describes where one form writes each person's data. It also records which identifiers it
    // accepts, and whether the spouse's report of the form takes the spouse's data at all.
    struct Form {
        TDeklaracja kind;
        const char* id;       // identifier cell
        const char* nazwisko; // surname cell
        const char* miasto;   // town cell, or nullptr
        const char* rodzaj;   // "all": any identifier with the struck caption; "nip": only a NIP; "pesel": only a PESEL; "plain": always, no caption
        bool malzonek;        // the spouse's report takes the spouse's data
    } forms[] = {
        {dPITOP, "kom_pitOP_NIP_PESEL_podatnik", "kom_pitOP_nazwisko_podatnik", nullptr, "all", true},
        {dPIT16A, "kom_pit16A_NIP_PESEL", "kom_pit16A_nazwisko", nullptr, "nip", true},
        {dPIT19A, "kom_pit19A_NIP_PESEL", "kom_pit19A_nazwisko", "kom_pit19A_miasto_podatnik", "nip", false},
        {dDSF1, "kom_DSF1_NIP_PESEL_podatnik", "kom_DSF1_nazwisko_podatnik", "kom_DSF1_miasto_podatnik", "plain", true},
        {dPITDZ, "kom_pitDZ_NIP_PESEL_podatnik", "kom_pitDZ_nazwisko_podatnik", "kom_pitDZ_miasto_podatnik", "all", true},
        {dPITCSR, "kom_pitCSR_NIP_podatnik", "kom_pitCSR_nazwisko_podatnik", nullptr, "nip", true},
        {dPITRBS, "kom_pitRB_NIP_podatnik", "kom_pitRB_nazwisko_podatnik", "kom_pitRB_miasto_podatnik", "nip", true},
        {dNIP7, nullptr, "kom_nip7_nazwisko_podatnik", "kom_nip7_adreszam_miejscowosc", "", true},
        {dZAP3, "kom_zap3_pesel", "kom_zap3_nazwisko", "kom_zap3_miejscowosc", "pesel", true},
    };
    for (const Form& f : forms) {
        for (const TTypPodatnika kto : {tpPodatnik, tpMalzonek}) {
            // The spouse's data is expected only when the report belongs to the spouse and the
            // form takes the spouse's data. Otherwise the taxpayer's data is expected.
            const bool malzonek = kto == tpMalzonek && f.malzonek;
            SCOPED_TRACE(NazwaDeklaracji(f.kind).toStdString() + (kto == tpMalzonek ? " spouse" : " taxpayer"));
            SetUp();
            ZestawObliczeniowy z;
            osoby(z, "85010112345", " 5260250274 ");
            TVXTReport* r = dodaj(z, f.kind, kto);
            // A form that does not take the spouse, here only PIT-19A, leaves a spouse's report
            // without a surname.
            if (kto == tpMalzonek && !f.malzonek) {
                EXPECT_EQ(S(r, f.nazwisko), QString()) << "only the taxpayer's report takes the person";
                continue;
            }
            EXPECT_EQ(S(r, f.nazwisko), malzonek ? "KOWALSKA" : "KOWALSKI");
            if (f.miasto)
                EXPECT_EQ(S(r, f.miasto), malzonek ? "KIELCE" : "RADOM");
            if (!f.id)
                continue;
            const QString rodzaj = QLatin1String(f.rodzaj);
            const QString pesel = "85010112345", nip = " 5260250274 ";
            const QString id = malzonek ? nip : pesel;
            // For example, PIT-16A accepts only a NIP. The taxpayer's PESEL is then not copied and
            // the cell stays empty, while the spouse's padded NIP is copied spaces and all.
            const bool kopiowany = rodzaj == "all" || rodzaj == "plain" || (rodzaj == "nip" && malzonek)
                                   || (rodzaj == "pesel" && !malzonek);
            EXPECT_EQ(S(r, f.id), kopiowany ? id : QString());
            // Only captioned forms are checked here. The NIP part is struck through when the
            // identifier is the taxpayer's PESEL, and the ending depends on whether the caption is
            // plain or not.
            if (rodzaj == "all" || rodzaj == "plain") {
                const QString etykieta = K(r, f.id)->CellText;
                EXPECT_EQ(etykieta.startsWith("</sS>Identyfikator podatkowy NIP</s>"), !malzonek) << etykieta.toStdString();
                EXPECT_TRUE(etykieta.endsWith(rodzaj == "plain" ? "składającego" : "podatnika")) << etykieta.toStdString();
            }
        }
    }
}

// ORD-ZU is attached under different returns and in the payer method. The test checks whose name
// and identifier fill the taxpayer section, and whether a spouse surname typed in by hand survives
// a save and a load.
TEST_F(OwnFormTest, ordzu_sections_under_each_return_and_in_the_payer_method)
{
    struct Case {
        const char* polecenie;
        TKreatorMetoda metoda;
        bool malzonekWybrany;
        const char* nazwiskoPodatnika;
        const char* idPodatnika;
        const char* nazwiskoMalzonka;
    } cases[] = {
        {"--form PIT-37 --spouse --attach ORD-ZU", kmAktywna, true, "KOWALSKI", "85010112345", "KOWALSKA"},
        {"--form PIT-36 --spouse --attach ORD-ZU:M", kmAktywna, true, "KOWALSKA", " 5260250274 ", "KOWALSKA"},
        {"--form PIT-38 --attach ORD-ZU", kmAktywna, true, "KOWALSKI", "85010112345", ""},
        {"--form PIT-37 --attach ORD-ZU", kmAktywna, false, "KOWALSKI", "85010112345", ""},
        {"--form PIT-11 --attach ORD-ZU", kmPracodawca, true, "FIRMA SA", "5260250274", "WPISANE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polecenie);
        SetUp();
        ZestawObliczeniowy z;
        osoby(z, "85010112345", " 5260250274 ");
        TKreatorDaneNode& g = z.dane.Globalne();
        g.SetWartoscAsString("prac_PESEL_NIP", "5260250274");
        g.SetWartoscAsString("prac_nazwa", "FIRMA SA");
        g.SetWartoscAsInteger("prac_os_fiz", 0);
        z.dane.SetMetoda(c.metoda);
        OpisZestawu opis = ParsujOpisZestawu(QString::fromLatin1(c.polecenie).split(' '));
        // Clearing the parsed spouse flag leaves UstawMalzonka alone to decide whether a spouse is
        // chosen, so "--spouse" in the command has no effect here.
        opis.spouse = false;
        z.UstawMalzonka(c.malzonekWybrany);
        z.Zbuduj(opis);
        // ORD-ZU is the first annex of the first report in the list.
        TVXTReport* r = z.lista.GetReport(0)->AnnexList().Items(0);
        // The surname "WPISANE" is typed in by hand and then saved and loaded. Under the returns
        // the load replaces it with the spouse's surname, or empties it when there is no spouse.
        // In the payer method the typed value survives.
        SetS(r, "kom_ordzu_nazwisko_malzonek", "WPISANE");
        r->SaveData();
        r->LoadData();
        EXPECT_EQ(S(r, "kom_ordzu_nazwisko_podatnik"), QString::fromUtf8(c.nazwiskoPodatnika));
        EXPECT_EQ(S(r, "kom_ordzu_NIP_PESEL_podatnik"), QLatin1String(c.idPodatnika));
        EXPECT_EQ(S(r, "kom_ordzu_nazwisko_malzonek"), QString::fromUtf8(c.nazwiskoMalzonka));
        const QString etykieta = K(r, "kom_ordzu_NIP_PESEL_podatnik")->CellText;
        // The struck NIP caption is expected only for an 11-character identifier after trimming,
        // outside the payer method. The payer's 10-character NIP never gets it.
        const bool pesel = QString::fromLatin1(c.idPodatnika).trimmed().size() == 11 && c.metoda != kmPracodawca;
        EXPECT_EQ(etykieta.startsWith("</sS>Identyfikator podatkowy NIP</s>"), pesel) << etykieta.toStdString();
        EXPECT_TRUE(etykieta.endsWith("podatnika"));
        if (c.metoda == kmPracodawca)
            EXPECT_EQ(S(r, "kom_ordzu_imie_podatnik"), QString());
    }
}

// Checks the first purpose box in three variants: active forms, guided and bulk import. The
// expected state is worked out from the table and from the form kind.
TEST_F(OwnFormTest, first_time_purpose_box_by_form_method_and_bulk_import)
{
    struct Case {
        TDeklaracja kind;
        const char* cel;
        bool wKreatorze; // ticked in the guided method too
    } cases[] = {
        {dPIT16A, "kom_pit16A_cel_1", false}, {dPIT19A, "kom_pit19A_cel_1", false}, {dDSF1, "kom_DSF1_cel_1", true},
        {dPITDZ, "kom_pitDZ_cel_1", true},    {dPITCSR, "kom_pitCSR_cel_1", true},  {dPITRB, "kom_pitRB_cel_1", true},
    };
    for (const Case& c : cases) {
        for (const int wariant : {0, 1, 2}) { // active forms, guided, bulk import
            SCOPED_TRACE(NazwaDeklaracji(c.kind).toStdString() + " variant " + std::to_string(wariant));
            SetUp();
            ZestawObliczeniowy z;
            z.dane.SetMetoda(wariant == 1 ? kmKreator : kmAktywna);
            z.dane.CzyMasowyImport = wariant == 2;
            TVXTReport* r = dodaj(z, c.kind, tpPodatnik);
            const bool bulkFree = c.kind == dPIT16A || c.kind == dPIT19A;
            // In the active-forms method the box is always ticked. In the guided method it follows
            // wKreatorze. Under bulk import it is ticked only on PIT-16A and PIT-19A.
            const bool oczekiwany = wariant == 0 ? true : wariant == 1 ? c.wKreatorze : bulkFree;
            EXPECT_EQ(B(r, c.cel), oczekiwany);
            // After unticking, saving, loading and a full pass, the box stays unticked, so the
            // default is applied only once.
            SetB(r, c.cel, false);
            r->SaveData();
            r->LoadData();
            r->CalcData(nullptr);
            EXPECT_FALSE(B(r, c.cel)) << "later loads keep the user's choice";
        }
    }
}

TEST_F(OwnFormTest, dsf1_skips_its_default_when_purposes_are_phrases)
{
    // With phrases in place of purposes, DSF-1 does not tick its purpose box, but the form is
    // still recorded once as initialised.
    OpcjeDomyslne().wartosci.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow = true;
    ZestawObliczeniowy z;
    TVXTReport* r = dodaj(z, dDSF1, tpPodatnik);
    EXPECT_FALSE(B(r, "kom_DSF1_cel_1"));
    EXPECT_EQ(Opcje().global_deklaracjeZainicjowanePierwszyRaz().size(), 1);
}

// In the active-forms method PIT-19A shows POLSKA as the country. In the guided method it takes
// the taxpayer's country NIEMCY from the wizard.
TEST_F(OwnFormTest, pit19a_shows_poland_in_the_active_forms_method_only)
{
    for (const TKreatorMetoda metoda : {kmAktywna, kmKreator}) {
        SetUp();
        ZestawObliczeniowy z;
        osoby(z, "85010112345", "");
        z.dane.SetMetoda(metoda);
        TVXTReport* r = dodaj(z, dPIT19A, tpPodatnik);
        EXPECT_EQ(S(r, "kom_pit19A_kraj_podatnik"), metoda == kmAktywna ? "POLSKA" : "NIEMCY");
    }
}

TEST_F(OwnFormTest, cost_statements_name_their_variant_in_the_header)
{
    // One set is reused for all four kinds, so each new report is added beside the previous ones.
    ZestawObliczeniowy z;
    for (const auto& [kind, nag, tekst] : std::vector<std::tuple<TDeklaracja, const char*, const char*>>{
             {dPITCSR, "kom_pitCSR_nag", "PIT-CSR"}, {dPITCSRS, "kom_pitCSR_nag", "PIT-CSRS"},
             {dPITRB, "kom_pitRB_nag", "PIT-RB"}, {dPITRBS, "kom_pitRB_nag", "PIT-RBS"}}) {
        TVXTReport* r = dodaj(z, kind, tpPodatnik);
        // ASSERT stops the test if the header cell is missing, before text is read through a null
        // pointer.
        ASSERT_NE(r->GetFastReportCell(nag), nullptr);
        EXPECT_EQ(r->GetFastReportCell(nag)->text, QLatin1String(tekst));
    }
}

// The options give one fixed organisation and a fixed goal. The goal cell joins the phrase and the
// goal with a space, giving "DLA LECZENIE".
TEST_F(OwnFormTest, pitop_defaults_editability_and_printout)
{
    OpcjeOPP& o = OpcjeDomyslne().wartosci;
    o.opcje_oppNrKRS = "0000270809";
    o.opcje_oppCel = "LECZENIE";
    o.opcje_oppCelFraza = "DLA";
    o.opcje_oppCzyZgoda = true;
    o.opcje_oppRodzajKRS = "jedna";
    o.opcje_oppRodzajCel = "staly";
    o.opcje_stosujObecnyRok_save = true;
    for (const TKreatorMetoda metoda : {kmAktywna, kmKreator}) {
        SCOPED_TRACE(metoda);
        // Clearing the initialised list lets the first-time defaults run again for each method.
        OpcjeDomyslne().zainicjowane.clear();
        ZestawObliczeniowy z;
        z.dane.SetMetoda(metoda);
        TVXTReport* r = dodaj(z, dPITOP, tpPodatnik);
        const bool aktywne = metoda == kmAktywna;
        // Only the active-forms method fills the number, the goal and the consent, but both cells
        // are fixed in both methods.
        EXPECT_EQ(S(r, "kom_pitOP_krs"), aktywne ? "0000270809" : "");
        EXPECT_EQ(S(r, "kom_pitOP_cel"), aktywne ? "DLA LECZENIE" : "");
        EXPECT_EQ(B(r, "cb_pitOP_zgoda"), aktywne);
        EXPECT_EQ(K(r, "kom_pitOP_krs")->CellType, etConst);
        EXPECT_EQ(K(r, "kom_pitOP_cel")->CellType, etConst);
        // Printing sets the year cell from the option and leaves the number as it was loaded.
        r->DoOnPrint();
        EXPECT_EQ(S(r, "kom_pitOP_rok"), "2026");
        EXPECT_EQ(S(r, "kom_pitOP_krs"), aktywne ? "0000270809" : "");
    }
    // A number of zeros prints as none: no goal and no consent either.
    o.opcje_oppNrKRS = "0000000000";
    OpcjeDomyslne().zainicjowane.clear();
    ZestawObliczeniowy z;
    TVXTReport* r = dodaj(z, dPITOP, tpPodatnik);
    // Loading still ticks the consent; only the printout clears the number, the goal and the
    // consent.
    EXPECT_TRUE(B(r, "cb_pitOP_zgoda"));
    r->DoOnPrint();
    EXPECT_EQ(S(r, "kom_pitOP_krs"), "");
    EXPECT_EQ(S(r, "kom_pitOP_cel"), "");
    EXPECT_FALSE(B(r, "cb_pitOP_zgoda"));
}

TEST_F(OwnFormTest, printouts_show_the_following_year_under_the_option_and_dsf1_keeps_its_own)
{
    // The same set receives each form in turn. Before printing, the year is "2025" on every form
    // except DSF-1, which already shows "2026"; after printing, all of them show "2026".
    OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = true;
    ZestawObliczeniowy z;
    const std::pair<TDeklaracja, const char*> lata[] = {
        {dPIT16A, "kom_pit16A_rok"}, {dPIT19A, "kom_pit19A_rok"}, {dPITDZ, "kom_pitDZ_rok"},
        {dPITCSR, "kom_pitCSR_rok"}, {dPITRB, "kom_pitRB_rok"}, {dDSF1, "kom_DSF1_rok"}};
    for (const auto& [kind, rok] : lata) {
        TVXTReport* r = dodaj(z, kind, tpPodatnik);
        EXPECT_EQ(S(r, rok), kind == dDSF1 ? "2026" : "2025") << rok;
        r->DoOnPrint();
        EXPECT_EQ(S(r, rok), "2026") << rok;
    }
}

} // namespace
