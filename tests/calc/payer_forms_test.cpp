// The payer's forms (PIT-11, PIT-4R, PIT-8AR, IFT-1, IFT-1R): the examples
// of their calculations, and the payer's and employee's header from the
// wizard's data.

#include "calc/calc_baza.h"
#include "tests/calc/calc_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// Checks the payer's forms through whole calculation sets: tables of typed cells and the text each
// should then show, edits of single cells and the shown and held values that follow, and the
// headers and boxes the forms take from the wizard's global data. PayerFormTest adds only a
// shortcut to a set's global wizard node. The tests write that node before the reports are built
// or loaded, and the headers and defaults are checked after loading. Looping tests call SetUp() at
// the start of each case so no case sees state left by the one before; the first-time list counted
// in the annual-returns test would otherwise keep growing across iterations.
class PayerFormTest : public ReturnTest {
protected:
    // Returns the set's global wizard node by reference, so values written through it are the ones
    // the set's reports see when they load.
    static TKreatorDaneNode& globalne(ZestawObliczeniowy& z) { return z.dane.Globalne(); }
};

TEST_F(PayerFormTest, examples_of_the_payer_forms)
{
    // Each row holds a name, the set's command, the typed cells as tab-separated report, cell and
    // value, and the expected shown text. In the first row the 0% reliefs share 85,528: the
    // under-26 relief keeps its 60,000 and the other shows 85,528 − 60,000 = 25,528. In the second
    // row the 90,000 alone is cut to 85,528, so the rest of the group shows 0. In the income row,
    // 5,000 + 1,000 − 250 = 5,750, 100 − 300 is clamped to 0, and 800 + 200 − 1,000 = 0.
    static const CellExample examples[] = {
        {"PIT-11: the 0% reliefs share one limit; the young people's relief keeps its amount", "--form PIT-11",
         "PIT-11\tkom_pit11_przy_praca_nie\t40000\nPIT-11\tkom_pit11_przy_praca_u26\t60000",
         "PIT-11\tkom_pit11_przy_praca_u26\t60 000,00\nPIT-11\tkom_pit11_przy_praca_nie\t25 528,00\n"
         "PIT-11\tkom_pit11_przy_u26\t60 000,00\nPIT-11\tkom_pit11_przy_nie\t25 528,00"},
        {"PIT-11: above the limit the rest of the group shows 0", "--form PIT-11",
         "PIT-11\tkom_pit11_przy_praca_u26\t90000\nPIT-11\tkom_pit11_przy_umowy_nie\t1000\nPIT-11\tkom_pit11_przy_zas_macierzynskie\t500",
         "PIT-11\tkom_pit11_przy_praca_u26\t85 528,00\nPIT-11\tkom_pit11_przy_umowy_nie\t0,00\n"
         "PIT-11\tkom_pit11_przy_zas_macierzynskie\t0,00\nPIT-11\tkom_pit11_przy_u26\t85 528,00\nPIT-11\tkom_pit11_przy_nie\t0,00"},
        {"PIT-11: the scholarship is shown up to its limit", "--form PIT-11", "PIT-11\tkom_pit11_przy_stypendium\t5000",
         "PIT-11\tkom_pit11_przy_stypendium\t3 800,00"},
        {"PIT-11: income is revenue less costs, never below 0; rows without costs copy the revenue", "--form PIT-11",
         "PIT-11\tkom_pit11_przy_praca1\t5000\nPIT-11\tkom_pit11_przy_praca2\t1000\nPIT-11\tkom_pit11_koszt_praca1\t250\n"
         "PIT-11\tkom_pit11_przy_uz\t100\nPIT-11\tkom_pit11_koszt_uz\t300\nPIT-11\tkom_pit11_przy_emerytury\t700\n"
         "PIT-11\tkom_pit11_przy_prawa\t800\nPIT-11\tkom_pit11_przy_prawa2\t200\nPIT-11\tkom_pit11_koszt_prawa\t1000",
         "PIT-11\tkom_pit11_dochod_praca\t5 750,00\nPIT-11\tkom_pit11_dochod_uz\t0,00\n"
         "PIT-11\tkom_pit11_dochod_emerytury\t700,00\nPIT-11\tkom_pit11_dochod_prawa\t0,00"},
        {"PIT-4R: month 03 counts the previous year's tax", "--form PIT-4R",
         "PIT-4R\tkom_pit4r_nal_zal_art31_kwota_03\t1000\nPIT-4R\tkom_pit4r_nal_zal_art33_03\t200\n"
         "PIT-4R\tkom_pit4r_pod_rok_ub_03\t50\nPIT-4R\tkom_pit4r_pod_pfron_03\t100",
         "PIT-4R\tkom_pit4r_suma_zal_03\t1 200\nPIT-4R\tkom_pit4r_pod_do_urzedu_03\t1 150\n"
         "PIT-4R\tkom_pit4r_wplata_03\t1 150\nPIT-4R\tkom_pit4r_podatek_03\t1 150,00\nPIT-4R\tkom_pit4r_suma_zal_04\t0"},
        {"PIT-4R: month 07 does not", "--form PIT-4R",
         "PIT-4R\tkom_pit4r_nal_zal_art31_kwota_07\t1000\nPIT-4R\tkom_pit4r_nal_zal_art33_07\t200\n"
         "PIT-4R\tkom_pit4r_pod_rok_ub_07\t50\nPIT-4R\tkom_pit4r_pod_pfron_07\t100",
         "PIT-4R\tkom_pit4r_suma_zal_07\t1 200\nPIT-4R\tkom_pit4r_pod_do_urzedu_07\t1 100"},
        {"PIT-4R: deductions above the amounts stop at 0", "--form PIT-4R",
         "PIT-4R\tkom_pit4r_nal_zal_art31_kwota_01\t100\nPIT-4R\tkom_pit4r_pod_pfron_01\t300\n"
         "PIT-4R\tkom_pit4r_nal_zal_art31_kwota_02\t500\nPIT-4R\tkom_pit4r_nagroda_02\t100\nPIT-4R\tkom_pit4r_pomniejszenie_02\t450.5",
         "PIT-4R\tkom_pit4r_pod_do_urzedu_01\t0\nPIT-4R\tkom_pit4r_wplata_02\t400\nPIT-4R\tkom_pit4r_podatek_02\t0,00"},
        {"PIT-8AR: a deduction above the month's total is no negative payment", "--form PIT-8AR",
         "PIT-8AR\tkom_pit8ar_pod_wygrane_05\t100\nPIT-8AR\tkom_pit8ar_pod_inne_05\t200\nPIT-8AR\tkom_pit8ar_nagroda_05\t500",
         "PIT-8AR\tkom_pit8ar_pod_suma_05\t300,00\nPIT-8AR\tkom_pit8ar_wplata_05\t0,00\nPIT-8AR\tkom_pit8ar_podatek_05\t0,00"},
        {"IFT-1: an amount above the tax withheld shows the tax withheld", "--form IFT-1",
         "IFT-1\tkom_ift_pobrany_art29_1\t300\nIFT-1\tkom_ift_przychod_art29_art41_1\t500\n"
         "IFT-1\tkom_ift_przychod_art29_art41_2\t40\nIFT-1\tkom_ift_pobrany_art29_2\t100",
         "IFT-1\tkom_ift_przychod_art29_art41_1\t300,00\nIFT-1\tkom_ift_przychod_art41_pobranypodatek\t340,00\n"
         "IFT-1\tkom_ift_przychod_art29_pobranypodatek\t400,00"},
        {"IFT-1R: raising the tax withheld shows the amount again", "--form IFT-1R",
         "IFT-1R\tkom_ift_przychod_art41_art30a_2\t500\nIFT-1R\tkom_ift_pobrany_art30a_2\t300\nIFT-1R\tkom_ift_pobrany_art30a_2\t600",
         "IFT-1R\tkom_ift_przychod_art41_art30a_2\t500,00\nIFT-1R\tkom_ift_przychod_art41_pobranypodatek_2\t500,00"},
    };
    // In the PIT-4R rows the advances add up to 1,000 + 200 = 1,200. Month 07, with its 100 PFRON
    // entry, gives 1,100, and month 03, where the previous year's 50 also counts, gives 1,150.
    // Month 04 was never typed and stays 0. In the IFT-1 row the first amount of 500 shows the 300
    // withheld, so the totals are 300 + 40 = 340 and 300 + 100 = 400.
    checkExamples(examples);
}

TEST_F(PayerFormTest, limits_move_on_a_full_pass_or_an_edit_of_a_member_only)
{
    // Both amounts are typed above their limits when the set is built.
    auto z = build("--form PIT-11", "PIT-11\tkom_pit11_przy_stypendium\t5000\nPIT-11\tkom_pit11_przy_praca_u26\t90000");
    TVXTReport* r = z->Raport("PIT-11");
    // RealAsFloat reads the amount held in the cell, which the limits leave unchanged; shown() is
    // compared with the text the cell displays.
    EXPECT_EQ(r->GetCell("kom_pit11_przy_stypendium")->RealAsFloat(), 5000) << "the amount typed is kept";
    // An edit of another PIT-11 cell through Ustaw recalculates the form; after it the displayed
    // amounts sit at their limits.
    z->Ustaw("PIT-11", "kom_pit11_przy_praca1", "100");
    EXPECT_EQ(shown(r, "kom_pit11_przy_stypendium"), "3 800,00");
    EXPECT_EQ(shown(r, "kom_pit11_przy_u26"), "85 528,00");
    // After an edit of a member the full pass settles the group with its
    // first cell current: the member typed last shows what is left.
    z->Ustaw("PIT-11", "kom_pit11_przy_umowy_nie", "100");
    // The group was already full at 85,528, so the member that was there first keeps its shown
    // amount.
    EXPECT_EQ(shown(r, "kom_pit11_przy_praca_u26"), "85 528,00");
    EXPECT_EQ(shown(r, "kom_pit11_przy_umowy_nie"), "0,00");
    // The typed 100 is still held in the cell; only its display is limited.
    EXPECT_EQ(r->GetCell("kom_pit11_przy_umowy_nie")->RealAsFloat(), 100);
}

TEST_F(PayerFormTest, one_month_of_pit4r_changes_only_its_own_cells)
{
    auto z = build("--form PIT-4R", "PIT-4R\tkom_pit4r_nal_zal_art31_kwota_06\t900");
    // Komorki lists every cell as a line of tab-separated report, name and value. The loop below
    // compares the two listings index by index, so it relies on the listing keeping the same order
    // and length between calls.
    const QStringList before = z->Komorki();
    z->Ustaw("PIT-4R", "kom_pit4r_zal_pobr_inne_09", "45");
    QStringList changed;
    const QStringList after = z->Komorki();
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed << after[i].section('\t', 1, 1);
    // Only month 09's typed cell and four cells derived from it change, in listing order. Month
    // 06, which holds the typed 900, stays as it was.
    EXPECT_EQ(changed, (QStringList{"kom_pit4r_suma_zal_09", "kom_pit4r_zal_pobr_inne_09", "kom_pit4r_pod_do_urzedu_09",
                                    "kom_pit4r_wplata_09", "kom_pit4r_podatek_09"}));
}

TEST_F(PayerFormTest, purpose_kind_of_correction_and_tie_follow_the_payers_wizard_data)
{
    // Read the expected bits in the order of the trailing comment. An empty purpose gives a
    // return, like "zlozenie". "korekta" ticks cel_2 and correction kind 1 without the flag, or
    // kind 2 with it. The tie flag picks powiazany_1 when set and powiazany_2 otherwise. On a
    // return the correction-kind flag ticks nothing.
    struct Case {
        const char* cel;
        bool postepowanie;
        bool powiazany;
        const char* oczekiwane; // cel_1 cel_2 korekty_1 korekty_2 powiazany_1 powiazany_2
    } cases[] = {
        {"", true, false, "100001"},
        {"zlozenie", false, true, "100010"},
        {"korekta", false, false, "011001"},
        {"korekta", true, true, "010110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cel);
        // Resets the fixture before every case.
        SetUp();
        ZestawObliczeniowy z;
        // The global data is written before the forms are built and loaded.
        globalne(z).SetWartoscAsString("prac_cel_zlozenia", c.cel);
        globalne(z).SetWartoscAsBoolean("prac_rodzaj_korekta_postepowanie", c.postepowanie);
        globalne(z).SetWartoscAsBoolean("prac_powiazanie_platnik_podatnik", c.powiazany);
        z.Zbuduj(ParsujOpisZestawu({"--form", "PIT-4R"}));
        // The other three forms are added to the list after Zbuduj. WczytajListe then loads the
        // list and PrzeliczListe calculates it.
        z.lista.Add(dPIT8AR, tpPodatnik, nullptr);
        z.lista.Add(dPIT11, tpPodatnik, nullptr);
        z.lista.Add(dIFT1, tpPodatnik, nullptr);
        z.WczytajListe();
        z.PrzeliczListe();
        // Reads the named boxes of one report into a string of '1' and '0' in the order given, so
        // it can be compared with a slice of the expected bits.
        auto bity = [&](const char* raport, QStringList komorki) {
            QString s;
            for (const QString& k : komorki)
                s += B(z.Raport(raport), k) ? '1' : '0';
            return s;
        };
        const QString e = QLatin1String(c.oczekiwane);
        EXPECT_EQ(bity("PIT-4R", {"kom_PIT4R_cel_1", "kom_PIT4R_cel_2", "kom_pit4r_rodzaj_korekty_1", "kom_pit4r_rodzaj_korekty_2"}), e.left(4));
        EXPECT_EQ(bity("PIT-8AR", {"kom_PIT8AR_cel_1", "kom_PIT8AR_cel_2", "kom_pit8ar_rodzaj_korekty_1", "kom_pit8ar_rodzaj_korekty_2"}), e.left(4));
        // PIT-11 has only the two purpose boxes, so only the first two bits apply.
        EXPECT_EQ(bity("PIT-11", {"kom_pit11_cel_1", "kom_pit11_cel_2"}), e.left(2));
        // IFT-1 has purpose and tie boxes but no correction kind, so its expected bits are the
        // first two joined to the last two.
        EXPECT_EQ(bity("IFT-1", {"kom_ift_cel_1", "kom_ift_cel_2", "kom_ift_powiazany_1", "kom_ift_powiazany_2"}),
                  e.left(2) + e.right(2));
    }
}

// Which payer cells a natural person and a company fill and show, and
// which identifier each form copies with which caption.
TEST_F(PayerFormTest, payer_header_by_kind_of_payer_and_identifier)
{
    // Cell names of one form's payer header. The forms differ in prefix and letter case, so each
    // form has its own row.
    struct Form {
        TDeklaracja kind;
        const char* nip;
        const char* nazwa;
        const char* nazwisko;
        const char* imie;
        const char* data;
        // Set for forms that hide the cells the chosen kind of payer leaves empty.
        bool ukrywa;
        // Set for forms whose identifier cell takes only a NIP and stays empty for a PESEL.
        bool tylkoNIP;
    } forms[] = {
        {dPIT11, "kom_pit11_nip", "kom_pit11_nazwa", "kom_pit11_nazwisko", "kom_pit11_imie", "kom_pit11_data_ur", false, false},
        {dPIT4R, "kom_pit4r_nip", "kom_PIT4R_nazwa", "kom_PIT4R_nazwisko", "kom_PIT4R_imie", "kom_PIT4R_data_ur", true, false},
        {dPIT8AR, "kom_pit8ar_nip", "kom_PIT8AR_nazwa", "kom_PIT8AR_nazwisko", "kom_PIT8AR_imie", "kom_PIT8AR_data_ur", true, false},
        {dIFT1, "kom_ift_nip", "kom_ift_pelna_nazwa", "kom_ift_nazwisko", "kom_ift_imie", "kom_ift_data_ur", true, true},
        {dIFT1R, "kom_ift_nip", "kom_ift_pelna_nazwa", "kom_ift_nazwisko", "kom_ift_imie", "kom_ift_data_ur", true, true},
    };
    for (const Form& f : forms) {
        for (const bool osoba : {false, true}) {
            // Two identifiers: 11 digits, and 10 digits behind a leading space, which the expected
            // copy keeps.
            for (const QString id : {QStringLiteral("85010112345"), QStringLiteral(" 5260250274")}) {
                SCOPED_TRACE(NazwaDeklaracji(f.kind).toStdString() + (osoba ? " person " : " company ") + id.toStdString());
                SetUp();
                ZestawObliczeniowy z;
                TKreatorDaneNode& g = globalne(z);
                g.SetWartoscAsBoolean("prac_os_fiz", osoba);
                g.SetWartoscAsString("prac_PESEL_NIP", id);
                g.SetWartoscAsString("prac_nazwa", "FIRMA SP. Z O.O.");
                g.SetWartoscAsString("prac_nazwisko", "NOWAK");
                g.SetWartoscAsString("prac_imie", "JAN");
                g.SetWartoscAsDate("prac_dataur", 30000);
                // The payer method is set before the report is added and loaded, and the header is
                // checked right after LoadData.
                z.dane.SetMetoda(kmPracodawca);
                TVXTReport* r = z.lista.GetReport(z.lista.Add(f.kind, tpPodatnik, nullptr));
                r->LoadData();
                // A company fills only the name. A person fills surname, first name and date of
                // birth, and the cells the other kind uses stay empty.
                EXPECT_EQ(S(r, f.nazwa), osoba ? QString() : QStringLiteral("FIRMA SP. Z O.O."));
                EXPECT_EQ(S(r, f.nazwisko), osoba ? QStringLiteral("NOWAK") : QString());
                EXPECT_EQ(S(r, f.imie), osoba ? QStringLiteral("JAN") : QString());
                // An empty date reads as 0.
                EXPECT_EQ(K(r, f.data)->AsDate(), osoba ? 30000 : 0);
                if (f.ukrywa) {
                    EXPECT_EQ(K(r, f.nazwa)->Visible(), !osoba);
                    EXPECT_EQ(K(r, f.nazwisko)->Visible(), osoba);
                    EXPECT_EQ(K(r, f.data)->Visible(), osoba);
                }
                // An identifier of 11 characters after trimming counts as a PESEL; anything else
                // counts as a NIP.
                const bool pesel = id.trimmed().size() == 11;
                // IFT forms leave the identifier empty for a PESEL. Every other case copies the
                // identifier untrimmed, leading space included.
                EXPECT_EQ(S(r, f.nip), f.tylkoNIP && pesel ? QString() : id);
                if (f.kind == dPIT11)
                    EXPECT_EQ(K(r, f.nip)->CellText.startsWith("</sS>Identyfikator podatkowy NIP 1)</s>"), pesel);
            }
        }
    }
}

TEST_F(PayerFormTest, pit11_takes_the_employee_and_sets_its_default_once)
{
    ZestawObliczeniowy z;
    TKreatorDaneNode& g = globalne(z);
    g.SetWartoscAsString("pod_PESEL_NIP", "85010112345");
    g.SetWartoscAsString("pod_Nazwisko", "KOWALSKA");
    g.SetWartoscAsString("pod_miejscowosc", "RADOM");
    // With this flag set, the unlimited-liability box is ticked and the limited one stays clear.
    g.SetWartoscAsBoolean("pod_rodz_obow", true);
    g.SetWartoscAsString("urzad_skarbowy", "URZĄD SKARBOWY W RADOMIU");
    z.Zbuduj(ParsujOpisZestawu({"--form", "PIT-11"}));
    TVXTReport* r = z.Raport("PIT-11");
    EXPECT_EQ(S(r, "kom_pit11_nazwisko_podatnik"), "KOWALSKA");
    EXPECT_EQ(S(r, "kom_pit11_miasto_podatnik"), "RADOM");
    EXPECT_EQ(S(r, "kom_pit11_rok"), "2025");
    EXPECT_EQ(S(r, "kom_pit11_urzad"), "URZĄD SKARBOWY W RADOMIU");
    EXPECT_TRUE(B(r, "kom_pit11_nieograniczony_obowiazek_podatnik"));
    EXPECT_FALSE(B(r, "kom_pit11_ograniczony_obowiazek_podatnik"));
    EXPECT_TRUE(K(r, "kom_pit11_nip_pesel_podatnik")->CellText.startsWith("</sS>Identyfikator podatkowy NIP</s>"));
    // The attachment box is ticked by default when the form is first loaded.
    EXPECT_TRUE(B(r, "kom_pit11_zal_pitr2"));
    z.Ustaw("PIT-11", "kom_pit11_zal_pitr2", "0");
    // Saving and loading again must not tick the box a second time, because the default is applied
    // only once.
    r->SaveData();
    r->LoadData();
    EXPECT_FALSE(B(r, "kom_pit11_zal_pitr2")) << "a box the user cleared stays clear";
}

TEST_F(PayerFormTest, annual_returns_tick_their_box_once_and_only_in_the_payer_method)
{
    // The same two forms are loaded under the payer method and under the active one; their boxes
    // are ticked only under the first.
    for (const TKreatorMetoda metoda : {kmPracodawca, kmAktywna}) {
        SetUp();
        ZestawObliczeniowy z;
        z.dane.SetMetoda(metoda);
        TVXTReport* r4 = z.lista.GetReport(z.lista.Add(dPIT4R, tpPodatnik, nullptr));
        TVXTReport* r8 = z.lista.GetReport(z.lista.Add(dPIT8AR, tpPodatnik, nullptr));
        r4->LoadData();
        r8->LoadData();
        EXPECT_EQ(B(r4, "kom_pit4r_art26eb_lub_art18db_nie"), metoda == kmPracodawca);
        EXPECT_EQ(B(r8, "kom_pit8ar_pomniejszenie_art26eb_lub_art18db_nie"), metoda == kmPracodawca);
        // The first-time list holds one key per loaded form whatever the method, so the two forms
        // give 2 after each SetUp.
        EXPECT_EQ(Opcje().global_deklaracjeZainicjowanePierwszyRaz().size(), 2) << "the key is listed in every method";
    }
}

TEST_F(PayerFormTest, printing_shows_the_following_year_under_the_option)
{
    for (const bool opcja : {false, true}) {
        SetUp();
        // The option is written into the default options before the set is created.
        OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = opcja;
        ZestawObliczeniowy z;
        const std::pair<TDeklaracja, const char*> lata[] = {
            {dPIT11, "kom_pit11_rok"}, {dPIT4R, "kom_PIT4R_rok"}, {dPIT8AR, "kom_PIT8AR_rok"}};
        for (const auto& [kind, rok] : lata) {
            TVXTReport* r = z.lista.GetReport(z.lista.Add(kind, tpPodatnik, nullptr));
            r->LoadData();
            // Printing rewrites the year cell: the tax year without the option, the following year
            // with it.
            r->DoOnPrint();
            EXPECT_EQ(S(r, rok), opcja ? "2026" : "2025") << rok;
        }
        // IFT prints what it shows.
        TVXTReport* ift = z.lista.GetReport(z.lista.Add(dIFT1, tpPodatnik, nullptr));
        ift->LoadData();
        // The whole listing is taken before and after printing; for IFT-1 no cell may change.
        const QStringList przed = z.Komorki();
        ift->DoOnPrint();
        EXPECT_EQ(z.Komorki(), przed);
    }
}

} // namespace
