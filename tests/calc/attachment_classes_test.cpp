// The attachments of the business returns: their figures as a table of small
// sets, then their headers, country codes, first loads, cells switched by the
// master, printouts and the caps that depend on where an edit was made.

#include "calc/pitbr_calc.h"
#include "calc/zalacznik_wspolne.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "tests/calc/calc_fixture.h"

#include <optional>

using namespace davevo;
using namespace davevo::test;

namespace {

// One cell of one report. The report is named as the set names it: "PIT/B" is the taxpayer's first
// copy, "PIT/B:1" the copy added with ":P:1", "PIT/B:M" the spouse's, and "PIT/MIT:M:1" the
// spouse's next copy. The value is UTF-8 text.
struct Wpis {
    const char* raport;
    const char* komorka;
    const char* wartosc;
};

// One worked example: the command that builds the set, the entries typed, the texts the cells must
// show after recalculation, and the raw amounts that must survive a cap.
struct Przyklad {
    const char* opis;
    const char* polecenie;
    std::vector<Wpis> wpisy;
    std::vector<Wpis> pokazane;   // the cells' texts afterwards
    // Empty by default, because most examples cap nothing.
    std::vector<Wpis> wpisane = {}; // amounts that stay as typed behind a cap
};

// The command is split on single spaces, so it must not contain double spaces or quoted words.
std::unique_ptr<ZestawObliczeniowy> zbuduj(const QString& polecenie)
{
    auto zestaw = std::make_unique<ZestawObliczeniowy>();
    zestaw->Zbuduj(ParsujOpisZestawu(polecenie.split(QLatin1Char(' '))));
    return zestaw;
}

using AttachmentTest = WholeSetTest;

// All examples run in one test; each gets a fresh fixture and a fresh set, so no state carries
// from one to the next.
TEST_F(AttachmentTest, figures_of_every_attachment)
{
    // For example, PIT/M halves the second column: 1001 shows 500,50. The rights loss 500 − 800
    // gives strata 300 and dochod 0, so the sum is 200 and the income 200 + 500,50 = 700,50. Half
    // of the 101 advance is 50.5, shown as 51, and 10 + 51 = 61. In PIT/Z, 1000 against 1000.01
    // leaves a loss of 0,01.
    const std::vector<Przyklad> przyklady = {
        {"PIT/Z: revenue equal to costs gives neither income nor loss, a grosz more is a loss",
         "--form PIT-36 --attach PIT/Z",
         {{"PIT/Z", "kom_pitZ_przych_b2", "1000"}, {"PIT/Z", "kom_pitZ_koszt_b2", "1000"},
          {"PIT/Z", "kom_pitZ_przych_b3", "1000"}, {"PIT/Z", "kom_pitZ_koszt_b3", "1000.01"}},
         {{"PIT/Z", "kom_pitZ_dochod_b2", "0,00"}, {"PIT/Z", "kom_pitZ_strata_b2", "0,00"},
          {"PIT/Z", "kom_pitZ_dochod_b3", "0,00"}, {"PIT/Z", "kom_pitZ_strata_b3", "0,01"},
          {"PIT/Z", "kom_pitZ_strata_lacznie", "0,00"}}},
        {"PIT/Z: an exemption equal to the loss leaves no loss and adds nothing",
         "--form PIT-36 --attach PIT/B --attach PIT/Z",
         {{"PIT/B", "kom_pitB_dzial_1_koszt", "3000"}, {"PIT/Z", "kom_pitZ_kwota_zwolnienia_art44_ust7a", "3000"}},
         {{"PIT/Z", "kom_pitZ_strata_c1", "3 000,00"}, {"PIT/Z", "kom_pitZ_strata", "0,00"},
          {"PIT/Z", "kom_pitZ_dochod_dolicz", "0,00"}, {"PIT/Z", "kom_pitZ_strata_lacznie", "3 000,00"}}},
        {"PIT/Z: sums the PIT/B and PIT/IP of its own person only",
         "--form PIT-36 --spouse --attach PIT/B --attach PIT/B:P:1 --attach PIT/B:M --attach PIT/IP --attach PIT/IP:M "
         "--attach PIT/Z --attach PIT/Z:M",
         {{"PIT/B", "kom_pitB_dzial_1_przychod", "100000"}, {"PIT/B", "kom_pitB_dzial_1_koszt", "40000"},
          {"PIT/B:1", "kom_pitB_dzial_1_przychod", "10000"}, {"PIT/B:M", "kom_pitB_dzial_1_przychod", "5000"},
          {"PIT/Z", "kom_pitZ_przych_b3", "2000"}, {"PIT/Z", "kom_pitZ_koszt_b3", "5000"},
          {"PIT/IP", "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a", "1200"},
          {"PIT/IP:M", "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a", "7"}},
         {{"PIT/Z", "kom_pitZ_przych_b1", "110 000,00"}, {"PIT/Z", "kom_pitZ_dochod_c1", "70 000,00"},
          {"PIT/Z", "kom_pitZ_wlasnosc_intelektualna", "1 200,00"}, {"PIT/Z", "kom_pitZ_strata_po_zmniejszeniu", "1 800,00"},
          {"PIT/Z", "kom_pitZ_dochod_podlegajacy_doliczeniu", "0,00"}, {"PIT/Z:M", "kom_pitZ_przych_lacznie", "5 000,00"},
          {"PIT/Z:M", "kom_pitZ_wlasnosc_intelektualna", "7,00"}}},
        {"PIT/M: the second column counts at half, a loss counts as no income, advances in whole złoty",
         "--form PIT-36 --attach PIT/M",
         {{"PIT/M", "kom_pitM_inne_przychod_2", "1001"}, {"PIT/M", "kom_pitM_prawa_przychod", "500"},
          {"PIT/M", "kom_pitM_prawa_koszt", "800"}, {"PIT/M", "kom_pitM_inne_przychod", "200"},
          {"PIT/M", "kom_pitM_prawa_zaliczka_2", "101"}, {"PIT/M", "kom_pitM_inne_zaliczka", "10"}},
         {{"PIT/M", "kom_pitM_prawa_dochod", "0,00"}, {"PIT/M", "kom_pitM_prawa_strata", "300,00"},
          {"PIT/M", "kom_pitM_suma_dochod", "200,00"}, {"PIT/M", "kom_pitM_suma_dochod_2_pol", "500,50"},
          {"PIT/M", "kom_pitM_dochod", "700,50"}, {"PIT/M", "kom_pitM_suma_zaliczka_2_pol", "51"},
          {"PIT/M", "kom_pitM_zaliczka", "61,00"}}},
        {"SSE-R: intensity reached, maximum aid and the aid still available; a tax equal to it is all exempt",
         "--form PIT-36 --attach SSE-R",
         {{"SSE-R", "kom_pitSSER_zezwolenie_i_preferencje_w_podatku_doch_od_2001", "30000"},
          {"SSE-R", "kom_pitSSER_zezwolenie_i_preferencje_w_podatku_doch_w_roku_podatkowym", "10000"},
          {"SSE-R", "kom_pitSSER_koszty1_w_roku_skladania", "200000"},
          {"SSE-R", "kom_pitSSER_maksymalna_intensywnosc_pomocy", "35.5"},
          {"SSE-R", "kom_pitSSER_podatek_od_45", "61000"}},
         {{"SSE-R", "kom_pitSSER_osiagnieta_intensywnosc_pomocy", "20,00"},
          {"SSE-R", "kom_pitSSER_maksymalna_wartosc_pomocy", "71 000,00"},
          {"SSE-R", "kom_pitSSER_wartosc_pomocy", "61 000,00"}, {"SSE-R", "kom_pitSSER_dopuszczalna_kwota_pomocy", "0,00"},
          {"SSE-R", "kom_pitSSER_kwota_podatku", "0,00"}, {"SSE-R", "kom_pitSSER_kwota_podatku_zwolnionego", "61 000,00"}}},
        {"SSE-R: no costs give no intensity; the exempt income is a factor of the year's income or at most the amount",
         "--form PIT-36 --attach SSE-R",
         {{"SSE-R", "kom_pitSSER_inne_od_2001", "5000"}, {"SSE-R", "kom_pitSSER_dochod_w_roku_informacji", "10000"},
          {"SSE-R", "kom_pitSSER_zwolnienie_kwota", "20000"}},
         {{"SSE-R", "kom_pitSSER_osiagnieta_intensywnosc_pomocy", "0,00"}, {"SSE-R", "kom_pitSSER_dochod", "10 000,00"}}},
        {"SSE-R: the exemption factor is not a percentage", "--form PIT-36 --attach SSE-R",
         {{"SSE-R", "kom_pitSSER_dochod_w_roku_informacji", "10000"}, {"SSE-R", "kom_pitSSER_kwota_dochodu_zwolnionego", "2000"},
          {"SSE-R", "kom_pitSSER_zwolnienie_procent", "0.5"}},
         {{"SSE-R", "kom_pitSSER_dochod_rok_podatkowy", "8 000,00"}, {"SSE-R", "kom_pitSSER_dochod", "4 000,00"}}},
        {"SSE-R: without income and an addition above the loss there is no base, the loss stays",
         "--form PIT-36 --attach SSE-R",
         {{"SSE-R", "kom_pitSSER_strata", "1000"}, {"SSE-R", "kom_pitSSER_kwota_zw_opodatkowanie", "400"},
          {"SSE-R", "kom_pitSSER_ulgi_od_przychodu", "100"}, {"SSE-R", "kom_pitSSER_kwota_naleznego_podatku", "50"},
          {"SSE-R", "kom_pitSSER_kwota_podatku_art12", "80"}},
         {{"SSE-R", "kom_pitSSER_strata_przed_zm_i_zw", "1 000,00"}, {"SSE-R", "kom_pitSSER_podstawa_opodatkowania", "0,00"},
          {"SSE-R", "kom_pitSSER_strata1", "700,00"}, {"SSE-R", "kom_pitSSER_kwota_podatku_FS", "0,00"}}},
        {"SSE-R: an addition above the loss is the base", "--form PIT-36 --attach SSE-R",
         {{"SSE-R", "kom_pitSSER_strata", "1000"}, {"SSE-R", "kom_pitSSER_kwota_zw_opodatkowanie", "1500"},
          {"SSE-R", "kom_pitSSER_ulgi_od_przychodu", "100"}},
         {{"SSE-R", "kom_pitSSER_podstawa_opodatkowania", "400,00"}, {"SSE-R", "kom_pitSSER_strata1", "0,00"}}},
        {"PIT/SE: exempt income shows at most the income, the total is the smaller, withdrawn tax less what was paid",
         "--form PIT-36 --attach PIT/SE",
         {{"PIT/SE", "kom_pitSE_zezwolenia_przychody", "30000"}, {"PIT/SE", "kom_pitSE_wsparcie_przychody", "20000"},
          {"PIT/SE", "kom_pitSE_pomoc_dochod_1", "70000"}, {"PIT/SE", "kom_pitSE_pomoc_dochod_2", "10000"},
          {"PIT/SE", "kom_pitSE_cofniete_podatek_niezaplacony_1", "5000"},
          {"PIT/SE", "kom_pitSE_cofniete_podatek_niezaplacony_2", "2000"},
          {"PIT/SE", "kom_pitSE_cofniete_podatek_zaplacony_1", "1500"}},
         {{"PIT/SE", "kom_pitSE_pomoc_dochod_1", "50 000,00"}, {"PIT/SE", "kom_pitSE_pomoc_dochod_2", "10 000,00"},
          {"PIT/SE", "kom_pitSE_razem_dochod_podlegajacy_zwolnieniu", "50 000,00"},
          {"PIT/SE", "kom_pitSE_cofniete_podatek_razem", "5 500,00"}, {"PIT/SE", "kom_pitSE_nr_zalacznika", "1"}},
         {{"PIT/SE", "kom_pitSE_pomoc_dochod_1", "70000"}}},
        {"PIT/SE: costs above revenue give a loss; the totals stand on the person's last copy",
         "--form PIT-36 --spouse --attach PIT/SE --attach PIT/SE:P:1 --attach PIT/SE:M",
         {{"PIT/SE", "kom_pitSE_zezwolenia_przychody", "100000"}, {"PIT/SE", "kom_pitSE_zezwolenia_koszty", "120000"},
          {"PIT/SE", "kom_pitSE_wsparcie_przychody", "1000"}, {"PIT/SE", "kom_pitSE_pomoc_dochod_1", "800"},
          {"PIT/SE:1", "kom_pitSE_wsparcie_przychody", "3000"}, {"PIT/SE:1", "kom_pitSE_pomoc_dochod_2", "2500"},
          {"PIT/SE:1", "kom_pitSE_cofniete_podatek_zaplacony_1", "100"},
          {"PIT/SE:M", "kom_pitSE_wsparcie_przychody", "99"}, {"PIT/SE:M", "kom_pitSE_pomoc_dochod_1", "99"}},
         {{"PIT/SE", "kom_pitSE_zezwolenia_dochod", "0,00"}, {"PIT/SE", "kom_pitSE_zezwolenia_strata", "20 000,00"},
          {"PIT/SE", "kom_pitSE_razem_dochod_podlegajacy_zwolnieniu", "800,00"},
          {"PIT/SE:1", "kom_pitSE_razem_dochod_podlegajacy_zwolnieniu", "3 300,00"},
          {"PIT/SE:1", "kom_pitSE_cofniete_podatek_razem", "-100,00"}, {"PIT/SE:1", "kom_pitSE_nr_zalacznika", "2"},
          {"PIT/SE:M", "kom_pitSE_razem_dochod_podlegajacy_zwolnieniu", "99,00"}}},
        {"PIT/IP: 5% of a base of 12,345 is 617.25, stored as 617", "--form PIT-36 --attach PIT/IP",
         {{"PIT/IP", "kom_pitIP_kwalifikowany_dochod_art30ca_ust4", "12345"}},
         {{"PIT/IP", "kom_pitIP_podstawa_opodatkowania_przed_G", "12 345"}, {"PIT/IP", "kom_pitIP_strata_po_h", "12 345"},
          {"PIT/IP", "kom_pitIP_obliczony_podatek", "617"}, {"PIT/IP", "kom_pitIP_obliczony_podatek_po_odliczeniach", "617"}}},
        {"PIT/IP: the base rounds half a złoty up", "--form PIT-36 --spouse --attach PIT/IP --attach PIT/IP:M",
         {{"PIT/IP", "kom_pitIP_kwalifikowany_dochod_art30ca_ust4", "100000.49"},
          {"PIT/IP:M", "kom_pitIP_kwalifikowany_dochod_art30ca_ust4", "100000.50"}},
         {{"PIT/IP", "kom_pitIP_podstawa_opodatkowania_przed_G", "100 000"},
          {"PIT/IP:M", "kom_pitIP_podstawa_opodatkowania_przed_G", "100 001"}}},
        {"PIT/IP: 20% of an exempt period's income is added back only with its year",
         "--form PIT-36 --spouse --attach PIT/IP --attach PIT/IP:M",
         {{"PIT/IP", "kom_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a", "40000"},
          {"PIT/IP", "kom_pitIP_20procent_rok", "2022"},
          {"PIT/IP", "kom_pitIP_przychody_z_kwalifikowanych_praw", "10000"},
          {"PIT/IP", "kom_pitIP__koszty_z_kwalifikowanych_praw", "15000"},
          {"PIT/IP:M", "kom_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a", "40000"},
          {"PIT/IP:M", "kom_pitIP_przychody_z_kwalifikowanych_praw", "10000"},
          {"PIT/IP:M", "kom_pitIP__koszty_z_kwalifikowanych_praw", "25000"}},
         {{"PIT/IP", "kom_pitIP_straty_z_kwalifikowanych_praw", "5 000,00"}, {"PIT/IP", "kom_pitIP_20procent_kwota", "8 000,00"},
          {"PIT/IP", "kom_pitIP_strata_z_kwalifikowanych_praw_po_doliczeniu", "0,00"},
          {"PIT/IP", "kom_pitIP_dochod_podlegajacy_doliczeniu", "3 000,00"},
          {"PIT/IP:M", "kom_pitIP_20procent_kwota", "0,00"},
          {"PIT/IP:M", "kom_pitIP_strata_z_kwalifikowanych_praw_po_doliczeniu", "15 000,00"}}},
        {"PIT/IP: a decrease above the loss is added to the base; deductions above the tax leave 0",
         "--form PIT-36 --attach PIT/IP",
         {{"PIT/IP", "kom_pitIP__koszty_z_kwalifikowanych_praw", "2000"},
          {"PIT/IP", "kom_pitIP_wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7", "5000"},
          {"PIT/IP", "kom_pitIP_kwalifikowany_dochod_art30ca_ust4", "20000"},
          {"PIT/IP", "kom_pitIP_podstawa_opodatkowania_po_G", "3000"},
          {"PIT/IP", "kom_pitIP_odliczenia_od_podatku", "2000"}},
         {{"PIT/IP", "kom_pitIP_wierzytelnosci_art26i_ust1_pkt_1_kolejne", "2 000,00"},
          {"PIT/IP", "kom_pitIP_wierzytelnosci_strata_po_zmiejszeniu_lata_kolejne", "0,00"},
          {"PIT/IP", "kom_pitIP_wierzytelnosci_kwota_podl_doliczeniu_do_podstawy", "3 000,00"},
          {"PIT/IP", "kom_pitIP_zobowiazania_art26i_ust2_pkt_2", "23 000,00"}, {"PIT/IP", "kom_pitIP_strata_po_h", "20 000"},
          {"PIT/IP", "kom_pitIP_obliczony_podatek", "1 000"}, {"PIT/IP", "kom_pitIP_obliczony_podatek_po_odliczeniach", "0"}}},
        {"PIT/IP: a base below the earlier decreases shows 0 and no tax", "--form PIT-36 --attach PIT/IP",
         {{"PIT/IP", "kom_pitIP_kwalifikowany_dochod_art30ca_ust4", "50000"},
          {"PIT/IP", "kom_pitIP_podstawa_opodatkowania_po_G", "60000"}},
         {{"PIT/IP", "kom_pitIP_strata_po_h", "0"}, {"PIT/IP", "kom_pitIP_obliczony_podatek", "0"}}},
        {"PIT/WOT: copies are numbered and only the last one totals the soldiers of all",
         "--form PIT-36 --spouse --attach PIT/WOT --attach PIT/WOT:P:1 --attach PIT/WOT:P:2 --attach PIT/WOT:M",
         {{"PIT/WOT", "kom_pitWOT_zolnierz_odliczenie_1", "1000"}, {"PIT/WOT", "kom_pitWOT_zolnierz_odliczenie_4", "400"},
          {"PIT/WOT:1", "kom_pitWOT_zolnierz_odliczenie_2", "2500"}, {"PIT/WOT:2", "kom_pitWOT_zolnierz_odliczenie_3", "100"},
          {"PIT/WOT:M", "kom_pitWOT_zolnierz_odliczenie_1", "7"}},
         {{"PIT/WOT", "kom_pitWOT_zolnierze_odliczenie_razem", "0,00"}, {"PIT/WOT", "kom_pitWOT_nr_zalacznika", "1"},
          {"PIT/WOT:1", "kom_pitWOT_zolnierze_odliczenie_razem", "0,00"}, {"PIT/WOT:1", "kom_pitWOT_nr_zalacznika", "2"},
          {"PIT/WOT:2", "kom_pitWOT_zolnierze_odliczenie_razem", "4 000,00"}, {"PIT/WOT:2", "kom_pitWOT_nr_zalacznika", "3"},
          {"PIT/WOT:M", "kom_pitWOT_zolnierze_odliczenie_razem", "7,00"}}},
        {"PIT/PM, PIT/NZI, PIT/MIT: counts of the person's copies and numbers of the copies",
         "--form PIT-36 --spouse --attach PIT/PM --attach PIT/PM:P:1 --attach PIT/PM:M --attach PIT/NZI --attach PIT/NZI:P:1 "
         "--attach PIT/MIT --attach PIT/MIT:M --attach PIT/MIT:M:1",
         {},
         {{"PIT/PM", "kom_pitPM_ile_zalocznikow", "2"}, {"PIT/PM:1", "kom_pitPM_ile_zalocznikow", "2"},
          {"PIT/PM:M", "kom_pitPM_ile_zalocznikow", "1"}, {"PIT/NZI", "kom_pitNZI_nr_formularza", "1"},
          {"PIT/NZI:1", "kom_pitNZI_nr_formularza", "2"}, {"PIT/MIT", "kom_pitMIT_ile_zalocznikow", "1"},
          {"PIT/MIT:M:1", "kom_pitMIT_ile_zalocznikow", "2"}}},
        {"PIT/BR: without PIT/B nothing is deducted", "--form PIT-36 --attach PIT/BR",
         {{"PIT/BR", "kom_pitBR_koszty_kwa_26eust2pkt1_centrum_nie", "1000"}},
         {{"PIT/BR", "kom_pitBR_laczna_kwota_podlegajaca_odliczeniu", "1 000,00"},
          {"PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", "0,00"}, {"PIT/BR", "kom_pitBR_ile_zalocznikow", "1"}}},
        {"PIT/BR: every copy caps its amount at the person's whole PIT/B income",
         "--form PIT-36 --spouse --attach PIT/B --attach PIT/B:M --attach PIT/BR --attach PIT/BR:P:1 --attach PIT/BR:M",
         {{"PIT/B", "kom_pitB_dzial_1_przychod", "5000"}, {"PIT/B:M", "kom_pitB_dzial_1_przychod", "100"},
          {"PIT/BR", "kom_pitBR_koszty_kwa_26eust3_centrum_nie", "5000"},
          {"PIT/BR", "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_6", "1000"},
          {"PIT/BR:1", "kom_pitBR_koszty_kwa_26eust2a_centrum", "4000"},
          {"PIT/BR:M", "kom_pitBR_koszty_kwa_26eust2pkt1_centrum", "100"}},
         {{"PIT/BR", "kom_pitBR_laczna_kwota_podlegajaca_odliczeniu", "6 000,00"},
          {"PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", "5 000,00"},
          {"PIT/BR:1", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", "4 000,00"}, {"PIT/BR", "kom_pitBR_ile_zalocznikow", "2"},
          {"PIT/BR:M", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", "100,00"}, {"PIT/BR:M", "kom_pitBR_ile_zalocznikow", "1"}}},
        {"PIT/BR: the centre's additional amounts show at most half of its costs, the second without pkt 5",
         "--form PIT-36 --attach PIT/BR",
         {{"PIT/BR", "kom_pitBR_koszty_kwa_26eust2pkt1_centrum", "1000"},
          {"PIT/BR", "kom_pitBR_koszty_kwa_26eust2pkt5_centrum", "1000"},
          {"PIT/BR", "kom_pitBR_dodatkowa_kwota_art26eust7pkt1", "1500"},
          {"PIT/BR", "kom_pitBR_dodatkowa_kwota_art26eust7pkt2", "1500"},
          {"PIT/BR", "kom_pitBR_dodatkowe_koszty_art26eust3apkt1", "10"}},
         {{"PIT/BR", "kom_pitBR_koszty_kwa_razem_centrum", "2 000,00"},
          {"PIT/BR", "kom_pitBR_dodatkowa_kwota_art26eust7pkt1", "1 000,00"},
          {"PIT/BR", "kom_pitBR_dodatkowa_kwota_art26eust7pkt2", "500,00"},
          {"PIT/BR", "kom_pitBR_razem_dodatkowe_odliczenia", "1 510,00"},
          {"PIT/BR", "kom_pitBR_laczna_kwota_art26eust7pkt1_2", "3 510,00"}},
         {{"PIT/BR", "kom_pitBR_dodatkowa_kwota_art26eust7pkt1", "1500"}}},
        {"PIT/BR: deductions by kind share what the additional deductions and earlier costs allow, the first of the group first, each group alone",
         "--form PIT-36 --attach PIT/BR",
         {{"PIT/BR", "kom_pitBR_dodatkowe_koszty_art26eust3apkt2", "1000"},
          {"PIT/BR", "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_36_2", "500"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_prace_rozwojowe", "700"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_patenty", "300"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_badania_naukowe_stosowane", "900"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_patenty_spolki", "1400"}},
         {{"PIT/BR", "kom_pitBR_kwota_odliczen_prace_rozwojowe", "700,00"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_badania_naukowe_stosowane", "500,00"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_patenty", "300,00"},
          {"PIT/BR", "kom_pitBR_kwota_odliczen_patenty_spolki", "1 400,00"}},
         {{"PIT/BR", "kom_pitBR_kwota_odliczen_badania_naukowe_stosowane", "900"}}},
        {"PIT/DS: departments signed, the person's shares unrounded by the calculation, totals on copy 0",
         "--form PIT-36L --attach PIT/DS --attach PIT/DS:P:1",
         {{"PIT/DS", "kom_pitDS_przychod_dspr_sam_1", "1000"}, {"PIT/DS", "kom_pitDS_koszt_dspr_sam_1", "3000"},
          {"PIT/DS", "kom_pitDS_udzial_dspr_spo_2", "50"}, {"PIT/DS", "kom_pitDS_przychod_l_dspr_spo_2", "1000.01"},
          {"PIT/DS:1", "kom_pitDS_przychod_dspr_sam_3", "2000"}, {"PIT/DS:1", "kom_pitDS_dochodstrata_l_dspr_spo_1", "77"},
          {"PIT/DS:1", "kom_pitDS_przychod_l_dspr_spo_1", "400"}, {"PIT/DS:1", "kom_pitDS_koszt_l_dspr_spo_1", "100"}},
         {{"PIT/DS", "kom_pitDS_dochodstrata_dspr_sam_1", "-2 000,00"}, {"PIT/DS", "kom_pitDS_przychod_p_dspr_spo_2", "500,01"},
          {"PIT/DS", "kom_pitDS_przych_lacznie", "3 500,01"}, {"PIT/DS", "kom_pitDS_koszt_lacznie", "3 000,00"},
          {"PIT/DS", "kom_pitDS_dochod_lacznie", "500,01"}, {"PIT/DS", "kom_pitDS_strata_lacznie", "0,00"},
          {"PIT/DS", "kom_pitDS_ile_zalocznikow", "2"}, {"PIT/DS:1", "kom_pitDS_przychod_p_dspr_spo_1", "0,00"},
          {"PIT/DS:1", "kom_pitDS_dochodstrata_l_dspr_spo_1", "300,00"}, {"PIT/DS:1", "kom_pitDS_przych_lacznie", "0,00"}}},
        {"PIT/DS: revenue equal to costs over all copies is neither income nor loss", "--form PIT-36 --attach PIT/DS",
         {{"PIT/DS", "kom_pitDS_przychod_dspr_sam_1", "1000"}, {"PIT/DS", "kom_pitDS_koszt_dspr_sam_2", "1000"}},
         {{"PIT/DS", "kom_pitDS_dochod_lacznie", "0,00"}, {"PIT/DS", "kom_pitDS_strata_lacznie", "0,00"}}},
    };
    for (const Przyklad& p : przyklady) {
        SCOPED_TRACE(p.opis);
        // TEST_F calls SetUp only once, so it is called again here to reset the fixture for every
        // example.
        SetUp();
        QString polecenie = QLatin1String(p.polecenie);
        auto zestaw = zbuduj(polecenie);
        // Typed amounts use "." decimals, for example "1000.01", while shown texts use "," and
        // space grouping.
        for (const Wpis& w : p.wpisy)
            zestaw->Ustaw(QLatin1String(w.raport), QLatin1String(w.komorka), QString::fromUtf8(w.wartosc));
        // One recalculation after all entries, so results that span copies, such as PIT/WOT's
        // total on its last copy (1000 + 400 + 2500 + 100 = 4000), see every copy.
        zestaw->PrzeliczListe();
        for (const Wpis& w : p.pokazane)
            EXPECT_EQ(shown(zestaw->Raport(QLatin1String(w.raport)), QLatin1String(w.komorka)), QString::fromUtf8(w.wartosc))
                << w.raport << " " << w.komorka;
        for (const Wpis& w : p.wpisane)
            EXPECT_EQ(zestaw->Raport(QLatin1String(w.raport))->GetCell(QLatin1String(w.komorka))->RealAsFloat(),
                      QString::fromLatin1(w.wartosc).toDouble())
                << w.raport << " " << w.komorka << ": the amount typed stays";
    }
}

} // namespace

namespace {

// Two countries of the dictionary, looked up as the program does.
class TwoCountries final : public DictionaryLookup {
public:
    // Registers itself as the global lookup for its lifetime and clears it on destruction, so it
    // must outlive every set that uses it.
    TwoCountries() { setDictionaryLookup(this); }
    ~TwoCountries() override { setDictionaryLookup(nullptr); }
    std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                  const QString& resultColumn) override
    {
        // Answers only the name-to-code query on SLOW_KRAJE, comparing the key exactly. The code
        // under test must therefore trim and upper-case the name first.
        if (table != QLatin1String("SLOW_KRAJE") || keyColumn != QLatin1String("NAZWA") || resultColumn != QLatin1String("SKROT"))
            return std::nullopt;
        // " niemcy " must arrive as "NIEMCY".
        if (key == QLatin1String("NIEMCY"))
            return QStringLiteral("DE");
        // "łotwa" must arrive upper-cased with the Polish letter as "ŁOTWA".
        if (key == QString::fromUtf8("ŁOTWA"))
            return QStringLiteral("LV");
        // Any other name, such as "Atlantyda", has no code, and the code cell must end up empty.
        return std::nullopt;
    }
};

TEST_F(AttachmentTest, country_names_become_codes_trimmed_and_upper_cased_and_unknown_ones_none)
{
    // Declared before the set, so it is destroyed after it.
    TwoCountries kraje;
    auto zestaw = zbuduj(QStringLiteral("--form PIT-36 --attach PIT/PM --attach PIT/NZI --attach PIT/ZG"));
    struct Case {
        const char* raport;
        const char* kraj;
        const char* kod;
        const char* nazwa;
        const char* oczekiwany;
    };
    const std::vector<Case> cases = {
        {"PIT/PM", "kom_pitPM_kraj_1", "kom_pitPM_kod_kraj_1", " niemcy ", "DE"},
        {"PIT/PM", "kom_pitPM_kraj_5", "kom_pitPM_kod_kraj_5", "łotwa", "LV"},
        {"PIT/PM", "kom_pitPM_kraj_2", "kom_pitPM_kod_kraj_2", "Atlantyda", ""},
        {"PIT/NZI", "kom_pitNZI_kraj", "kom_pitNZI_kod_kraju", "Niemcy", "DE"},
        {"PIT/ZG", "kom_pitZG_kraj", "kom_pitZG_kod_kraju", "NIEMCY", "DE"},
    };
    // All names are set first and checked afterwards, so a later entry must not disturb an earlier
    // code.
    for (const Case& c : cases)
        zestaw->Ustaw(QLatin1String(c.raport), QLatin1String(c.kraj), QString::fromUtf8(c.nazwa));
    for (const Case& c : cases)
        EXPECT_EQ(S(zestaw->Raport(QLatin1String(c.raport)), QLatin1String(c.kod)), QLatin1String(c.oczekiwany)) << c.kod;
    // A name changed to one the dictionary lacks leaves no code behind.
    zestaw->Ustaw(QStringLiteral("PIT/ZG"), QStringLiteral("kom_pitZG_kraj"), QString());
    // Clearing the name must also clear the previously derived "DE".
    EXPECT_EQ(S(zestaw->Raport(QStringLiteral("PIT/ZG")), QStringLiteral("kom_pitZG_kod_kraju")), QString());
}

TEST_F(AttachmentTest, identity_from_the_wizard_follows_each_forms_identifier_rule)
{
    // The wizard data is filled before Zbuduj, so each attachment reads its identity when it is
    // built.
    ZestawObliczeniowy zestaw;
    TKreatorDaneNode& g = zestaw.dane.Globalne();
    g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("85010112345"));
    g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
    // The spouse's tax number carries spaces; the copy below must keep them as given.
    g.SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral(" 5260250274 "));
    g.SetWartoscAsString(QStringLiteral("mal_Nazwisko"), QStringLiteral("KOWALSKA"));
    g.SetWartoscAsString(QStringLiteral("mal_Imie1"), QStringLiteral("ANNA"));
    zestaw.Zbuduj(ParsujOpisZestawu(QStringLiteral("--form PIT-36 --spouse --attach PIT/WOT --attach PIT/MIT --attach PIT/IP "
                                                   "--attach PIT/Z --attach SSE-R --attach PIT/ZG --attach PIT/M:M --attach PIT/MIT:M")
                                        .split(QLatin1Char(' '))));
    // S reads a cell's text.
    auto tekst = [&](const char* raport, const char* komorka) { return S(zestaw.Raport(QLatin1String(raport)), QLatin1String(komorka)); };
    // A PESEL: copied where any identifier is taken, left out where only a NIP is.
    EXPECT_EQ(tekst("PIT/WOT", "kom_pitWOT_NIP"), QStringLiteral("85010112345"));
    // The 11-digit PESEL reaches only the cells that take either identifier, here PIT/WOT and
    // PIT/ZG.
    EXPECT_EQ(tekst("PIT/ZG", "kom_pitZG_NIP_PESEL_podatnik"), QStringLiteral("85010112345"));
    // These cells take only a NIP, so the PESEL leaves them empty.
    for (const auto& [raport, komorka] : std::vector<std::pair<const char*, const char*>>{
             {"PIT/MIT", "kom_pitMIT_NIP_PESEL_podatnik"}, {"PIT/IP", "kom_pitIP_NIP_PESEL"},
             {"PIT/Z", "kom_pitZ_NIP_podatnik"}, {"SSE-R", "kom_pitSSER_NIP_podatnik"}})
        EXPECT_EQ(tekst(raport, komorka), QString()) << komorka;
    EXPECT_EQ(tekst("PIT/MIT", "kom_pitMIT_nazwisko_podatnik"), QStringLiteral("KOWALSKI"));
    // The caption of the PIT/ZG identifier cell must start with this marked-up text.
    EXPECT_TRUE(zestaw.Raport(QStringLiteral("PIT/ZG"))->GetCell(QStringLiteral("kom_pitZG_NIP_PESEL_podatnik"))->CellText.startsWith(
        QStringLiteral("</sS>Identyfikator podatkowy NIP</s>")));
    // On a spouse's copy the spouse is the form's taxpayer.
    EXPECT_EQ(tekst("PIT/MIT:M", "kom_pitMIT_NIP_PESEL_podatnik"), QStringLiteral(" 5260250274 "));
    EXPECT_EQ(tekst("PIT/M:M", "kom_pitM_nazwisko_podatnik"), QStringLiteral("KOWALSKA"));
    EXPECT_EQ(tekst("PIT/M:M", "kom_pitM_imie_podatnik"), QStringLiteral("ANNA"));
    // The spouse's PIT/M identifier caption must start with this marked-up text.
    EXPECT_TRUE(zestaw.Raport(QStringLiteral("PIT/M:M"))->GetCell(QStringLiteral("kom_pitM_NIP_PESEL_podatnik"))->CellText.startsWith(
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s>")));
}

TEST_F(AttachmentTest, identity_from_the_master_header_by_master_and_person)
{
    struct Case {
        const char* polecenie;
        const char* raport;
        const char* komorkaMastera;
        const char* identyfikatorMastera;
        const char* identyfikator;
        const char* nazwisko;
    };
    // Each case pairs a master form and person with the attachment's own identifier and surname
    // cells. Both 36L forms read the master's "podatnik" header.
    const std::vector<Case> cases = {
        {"--form PIT-36 --spouse --attach PIT/PM:M", "PIT/PM:M", "malz", "5260250274", "kom_pitPM_NIP_PESEL", "kom_pitPM_nazwisko"},
        {"--form PIT-36 --spouse --attach PIT/SE", "PIT/SE", "podatnik", "5260250274", "kom_pitSE_NIP", "kom_PITSE_nazwisko"},
        {"--form PIT-36 --spouse --attach PIT/BR:M", "PIT/BR:M", "malz", "85010112345", "kom_pitBR_NIP_podatnik",
         "kom_pitBR_nazwisko_podatnik"},
        {"--form PIT-36L --attach PIT/NZI:M", "PIT/NZI:M", "36L", "5260250274", "kom_pitNZI_NIP_PESEL", "kom_pitNZI_nazwisko"},
        {"--form PIT-36LS --attach PIT/DS", "PIT/DS", "36L", "5260250274", "kom_pitDS_NIP_podatnik", "kom_pitDS_nazwisko_podatnik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polecenie);
        SetUp();
        auto zestaw = zbuduj(QLatin1String(c.polecenie));
        // Report 0 is the master form.
        TVXTReport* master = zestaw->lista.GetReport(0);
        const QString kto = QLatin1String(c.komorkaMastera);
        // The PIT-36L and PIT-36LS masters name their cells "kom_pit36L_..." and hold the
        // identifier in "NIP_<person>"; PIT-36 uses "NIP_PESEL_<person>".
        const QString prefiks = kto == QLatin1String("36L") ? QStringLiteral("kom_pit36L_") : QStringLiteral("kom_pit36_");
        const QString osoba = kto == QLatin1String("36L") ? QStringLiteral("podatnik") : kto;
        // The other person's header holds other values: the copy must not take them.
        for (const QString& inna : {QStringLiteral("podatnik"), QStringLiteral("malz")})
            if (master->CellExists(prefiks + QStringLiteral("nazwisko_") + inna))
                SetS(master, prefiks + QStringLiteral("nazwisko_") + inna, QStringLiteral("INNY"));
        SetS(master, prefiks + (kto == QLatin1String("36L") ? QStringLiteral("NIP_") : QStringLiteral("NIP_PESEL_")) + osoba,
             QLatin1String(c.identyfikatorMastera));
        SetS(master, prefiks + QStringLiteral("nazwisko_") + osoba, QStringLiteral("NOWAK"));
        TVXTReport* r = zestaw->Raport(QLatin1String(c.raport));
        // A marker value placed before LoadData shows whether the identifier was overwritten.
        SetS(r, QLatin1String(c.identyfikator), QStringLiteral("bez zmian"));
        r->LoadData();
        EXPECT_EQ(S(r, QLatin1String(c.nazwisko)), QStringLiteral("NOWAK"));
        // Only a tax number reaches the form; a PESEL leaves the cell as it was.
        EXPECT_EQ(S(r, QLatin1String(c.identyfikator)),
                  QLatin1String(c.identyfikatorMastera).size() == 10 ? QLatin1String(c.identyfikatorMastera) : QLatin1String("bez zmian"));
    }
}

TEST_F(AttachmentTest, pitz_and_pitzg_take_only_the_cells_of_their_master)
{
    struct Case {
        const char* master;
        const char* raport;
        const char* komorka;
        bool wylaczona;
    };
    // Each case names a master, an attachment cell and whether that master switches the cell off.
    // PIT/ZG cells named after another form are off under most masters, but under PIT-37 they are
    // not.
    const std::vector<Case> cases = {
        {"PIT-36L", "PIT/Z", "kom_pitZ_przych_b2", true},
        {"PIT-36LS", "PIT/Z", "kom_pitZ_koszt_b3", true},
        {"PIT-36", "PIT/Z", "kom_pitZ_przych_b2", false},
        {"PIT-36", "PIT/ZG", "kom_pitZG_dochod_pit38", true},
        {"PIT-36", "PIT/ZG", "kom_pitZG_podatek_pit36l", true},
        {"PIT-36", "PIT/ZG", "kom_pitZG_praca_art27_ust8", false},
        {"PIT-36L", "PIT/ZG", "kom_pitZG_inne_podatek", true},
        {"PIT-36L", "PIT/ZG", "kom_pitZG_dochod_pit36l", false},
        {"PIT-36L", "PIT/ZG", "kom_pitZG_dochod_30b_ust5e_i_5f", true},
        {"PIT-38", "PIT/ZG", "kom_pitZG_pozarolnicza_art27_ust8_przychod", true},
        {"PIT-38", "PIT/ZG", "kom_pitZG_podatek_pit39", true},
        {"PIT-38", "PIT/ZG", "kom_pitZG_podatek_30b_ust5e_i_5f", false},
        {"PIT-39", "PIT/ZG", "kom_pitZG_dochod_30b_ust5e_i_5f", true},
        {"PIT-39", "PIT/ZG", "kom_pitZG_podatek_pit39", false},
        {"PIT-37", "PIT/ZG", "kom_pitZG_praca_art27_ust8", false},
        {"PIT-37", "PIT/ZG", "kom_pitZG_dochod_pit38", false},
    };
    for (const Case& c : cases) {
        SetUp();
        auto zestaw = zbuduj(QStringLiteral("--form %1 --attach %2").arg(QLatin1String(c.master), QLatin1String(c.raport)));
        TVXTReport* r = zestaw->Raport(QLatin1String(c.raport));
        // 100 is typed and then saved and reloaded, so the reload applies the master's switch to a
        // stored value.
        zestaw->Ustaw(QLatin1String(c.raport), QLatin1String(c.komorka), QStringLiteral("100"));
        r->SaveData();
        r->LoadData();
        TVXTCustomCell* cell = r->GetCell(QLatin1String(c.komorka));
        // A switched-off cell must come back as a constant holding 0; an allowed one stays
        // editable with 100.
        EXPECT_EQ(cell->CellType, c.wylaczona ? etConst : etEditable) << c.master << " " << c.komorka;
        EXPECT_EQ(cell->AsFloat(), c.wylaczona ? 0 : 100) << c.master << " " << c.komorka;
    }
}

TEST_F(AttachmentTest, pitwot_first_copy_states_the_employer_and_starts_as_a_micro_enterprise)
{
    // Both methods run the same checks; only the first copy's default differs between them.
    for (TKreatorMetoda metoda : {kmAktywna, kmKreator}) {
        SetUp();
        ZestawObliczeniowy zestaw;
        ASSERT_EQ(zestaw.lista.Add(dPIT36, tpPodatnik, nullptr), 0);
        zestaw.dane.SetMetoda(metoda);
        // Copies are added with positions 0 and 1, giving "PIT/WOT" and "PIT/WOT:1".
        zestaw.lista.AddAnnex(0, dPITWOT, tpPodatnik, nullptr, 0);
        zestaw.lista.AddAnnex(0, dPITWOT, tpPodatnik, nullptr, 1);
        TVXTReport* pierwsza = zestaw.Raport(QStringLiteral("PIT/WOT"));
        TVXTReport* druga = zestaw.Raport(QStringLiteral("PIT/WOT:1"));
        // The micro-enterprise box starts ticked in the active method only.
        EXPECT_EQ(B(pierwsza, QStringLiteral("kom_pitWOT_podatnik_1_mikro")), metoda == kmAktywna);
        EXPECT_EQ(K(pierwsza, QStringLiteral("kom_pitWOT_podatnik_2_maly"))->CellType, etEditable);
        // On the second copy all four employer boxes are constant and unticked.
        for (const char* c : {"kom_pitWOT_podatnik_1_mikro", "kom_pitWOT_podatnik_2_maly", "kom_pitWOT_podatnik_3_przedsiebiorca",
                              "kom_pitWOT_podatnik_1_inny"}) {
            EXPECT_EQ(K(druga, QLatin1String(c))->CellType, etConst) << c;
            EXPECT_FALSE(B(druga, QLatin1String(c))) << c;
        }
        // The default is applied once: a box the user cleared stays clear.
        SetB(pierwsza, QStringLiteral("kom_pitWOT_podatnik_1_mikro"), false);
        pierwsza->SaveData();
        pierwsza->LoadData();
        EXPECT_FALSE(B(pierwsza, QStringLiteral("kom_pitWOT_podatnik_1_mikro")));
    }
}

TEST_F(AttachmentTest, pitbr_first_load_puts_poland_as_the_units_country_in_the_active_method_only)
{
    for (TKreatorMetoda metoda : {kmAktywna, kmKreator}) {
        SetUp();
        ZestawObliczeniowy zestaw;
        ASSERT_EQ(zestaw.lista.Add(dPIT36, tpPodatnik, nullptr), 0);
        zestaw.dane.SetMetoda(metoda);
        zestaw.lista.AddAnnex(0, dPITBR, tpPodatnik, nullptr, 0);
        TVXTReport* r = zestaw.Raport(QStringLiteral("PIT/BR"));
        // Poland fills all three unit countries only in the active method; in the wizard method
        // they start empty.
        for (const char* c : {"kom_pitbr_kraj_jn_1", "kom_pitbr_kraj_jn_2", "kom_pitbr_kraj_jn_3"})
            EXPECT_EQ(S(r, QLatin1String(c)), metoda == kmAktywna ? QStringLiteral("POLSKA") : QString()) << c;
        // A changed country must survive saving and reloading, so the first-load default is not
        // applied again.
        SetS(r, QStringLiteral("kom_pitbr_kraj_jn_2"), QStringLiteral("NIEMCY"));
        r->SaveData();
        r->LoadData();
        EXPECT_EQ(S(r, QStringLiteral("kom_pitbr_kraj_jn_2")), QStringLiteral("NIEMCY"));
        // In both methods the options must afterwards list "3010" among the forms already
        // initialised.
        EXPECT_TRUE(Opcje().global_deklaracjeZainicjowanePierwszyRaz().contains(QStringLiteral("3010")));
    }
}

TEST_F(AttachmentTest, printouts_show_the_next_year_when_the_options_ask_except_pitbr_and_pitds)
{
    // Set before the set is built, so every attachment is built under this option.
    OpcjeDomyslne().wartosci.opcje_stosujObecnyRok_save = true;
    const std::vector<std::pair<const char*, const char*>> lata = {
        {"PIT/Z", "kom_pitZ_rok"},     {"PIT/ZG", "kom_pitZG_rok"},   {"PIT/M", "kom_pitM_rok"},
        {"PIT/SE", "kom_PITSE_rok"},   {"PIT/IP", "kom_pitIP_rok"},   {"PIT/PM", "kom_pitPM_rok"},
        {"PIT/NZI", "kom_pitNZI_rok"}, {"PIT/MIT", "kom_pitMit_rok"}, {"PIT/WOT", "kom_pitWOT_rok"},
        {"PIT/BR", "kom_pitBR_rok"},   {"PIT/DS", "kom_pitDS_rok"},
    };
    QString polecenie = QStringLiteral("--form PIT-36");
    for (const auto& [raport, rok] : lata)
        polecenie += QStringLiteral(" --attach ") + QLatin1String(raport);
    auto zestaw = zbuduj(polecenie);
    for (const auto& [raport, rok] : lata) {
        TVXTReport* r = zestaw->Raport(QLatin1String(raport));
        // Before printing, each year cell holds RokPodatkowy.
        EXPECT_EQ(K(r, QLatin1String(rok))->AsInteger(), RokPodatkowy) << raport;
        // Printing moves the year to RokPodatkowy + 1 on every attachment except PIT/BR and
        // PIT/DS, which keep the tax year.
        r->DoOnPrint();
        const bool bezZmian = QLatin1String(raport) == QLatin1String("PIT/BR") || QLatin1String(raport) == QLatin1String("PIT/DS");
        EXPECT_EQ(K(r, QLatin1String(rok))->AsInteger(), bezZmian ? RokPodatkowy : RokPodatkowy + 1) << raport;
    }
}

TEST_F(AttachmentTest, pitip_guided_method_takes_the_wizards_adjustments_that_fit_the_loss)
{
    struct Case {
        TKreatorMetoda metoda;
        const char* koszty; // costs above revenue make a loss
        double poz30, poz32, poz36, poz37;
    };
    // With costs of 5000 and no revenue there is a loss; with costs of 0 there is none. The active
    // method ignores the wizard and keeps the typed 1, 2, 3, 4.
    const std::vector<Case> cases = {
        {kmKreator, "5000", 100, 200, 0, 0},
        {kmKreator, "0", 0, 0, 300, 400},
        {kmAktywna, "5000", 1, 2, 3, 4}, // entries stay as typed
    };
    for (const Case& c : cases) {
        SetUp();
        auto zestaw = zbuduj(QStringLiteral("--form PIT-36 --attach PIT/IP"));
        zestaw->dane.SetMetoda(c.metoda);
        // The four "_POMOC" cells hold the wizard's proposals (100, 200, 300, 400); the plain
        // cells hold the typed values (1, 2, 3, 4).
        const std::vector<std::pair<const char*, const char*>> wpisy = {
            {"kom_pitIP__koszty_z_kwalifikowanych_praw", c.koszty},
            {"kom_pitIP_wierzytelnosci_art26i_ust1_pkt_1_POMOC", "100"},
            {"kom_pitIP_wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7_POMOC", "200"},
            {"kom_pitIP_zobowiazania_art26i_ust8_POMOC", "300"},
            {"kom_pitIP_zobowiazania_art26i_ust7_POMOC", "400"},
            {"kom_pitIP_wierzytelnosci_art26i_ust1_pkt_1", "1"},
            {"kom_pitIP_wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7", "2"},
            {"kom_pitIP_zobowiazania_art26i_ust8", "3"},
            {"kom_pitIP_zobowiazania_art26i_ust7", "4"},
        };
        for (const auto& [komorka, wartosc] : wpisy)
            zestaw->Ustaw(QStringLiteral("PIT/IP"), QLatin1String(komorka), QLatin1String(wartosc));
        zestaw->PrzeliczListe();
        TVXTReport* r = zestaw->Raport(QStringLiteral("PIT/IP"));
        // In the wizard method a loss takes 100 and 200 into the first two cells and zeroes the
        // last two; without a loss it takes 300 and 400 into the last two and zeroes the first
        // two.
        EXPECT_EQ(F(r, QStringLiteral("kom_pitIP_wierzytelnosci_art26i_ust1_pkt_1")), c.poz30) << c.koszty;
        EXPECT_EQ(F(r, QStringLiteral("kom_pitIP_wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7")), c.poz32) << c.koszty;
        EXPECT_EQ(F(r, QStringLiteral("kom_pitIP_zobowiazania_art26i_ust8")), c.poz36) << c.koszty;
        EXPECT_EQ(F(r, QStringLiteral("kom_pitIP_zobowiazania_art26i_ust7")), c.poz37) << c.koszty;
    }
}

TEST_F(AttachmentTest, pitbr_edit_in_one_copy_never_caps_another_copys_amount)
{
    // One taxpayer with two PIT/BR copies and no PIT/B.
    auto zestaw = zbuduj(QStringLiteral("--form PIT-36 --attach PIT/BR --attach PIT/BR:P:1"));
    TVXTReport* druga = zestaw->Raport(QStringLiteral("PIT/BR:1"));
    zestaw->Ustaw(QStringLiteral("PIT/BR:1"), QStringLiteral("kom_pitBR_koszty_kwa_26eust2pkt1_centrum"), QStringLiteral("4000"));
    zestaw->Ustaw(QStringLiteral("PIT/BR:1"), QStringLiteral("kom_pitBR_dodatkowa_kwota_art26eust7pkt1"), QStringLiteral("1500"));
    zestaw->Ustaw(QStringLiteral("PIT/BR:1"), QStringLiteral("kom_pitBR_kwota_odliczen_patenty"), QStringLiteral("800"));
    // The first copy has no centre's costs: its own amounts show nothing.
    zestaw->Ustaw(QStringLiteral("PIT/BR"), QStringLiteral("kom_pitBR_dodatkowa_kwota_art26eust7pkt1"), QStringLiteral("1000"));
    zestaw->Ustaw(QStringLiteral("PIT/BR"), QStringLiteral("kom_pitBR_kwota_odliczen_patenty"), QStringLiteral("50"));
    TVXTReport* pierwsza = zestaw->Raport(QStringLiteral("PIT/BR"));
    EXPECT_EQ(F(pierwsza, QStringLiteral("kom_pitBR_dodatkowa_kwota_art26eust7pkt1")), 0);
    // The edits reached the second copy with the first copy's cells; its typed
    // amounts and what they show are its own.
    TVXTCalcDataPITBR::Klasa().CalcData(druga, pierwsza->GetCell(QStringLiteral("kom_pitBR_dodatkowa_kwota_art26eust7pkt1")));
    TVXTCalcDataPITBR::Klasa().CalcData(druga, pierwsza->GetCell(QStringLiteral("kom_pitBR_kwota_odliczen_patenty")));
    for (const char* c : {"kom_pitBR_dodatkowa_kwota_art26eust7pkt1", "kom_pitBR_kwota_odliczen_patenty"}) {
        TVXTCustomCell* cell = druga->GetCell(QLatin1String(c));
        // The raw values stay as typed: 1500, and 800 for the patents cell.
        EXPECT_EQ(cell->RealAsFloat(), QLatin1String(c).endsWith(QLatin1String("patenty")) ? 800 : 1500) << c;
    }
    // It also shows 1500, within half of its own 4000 costs, that is 2000.
    EXPECT_EQ(F(druga, QStringLiteral("kom_pitBR_dodatkowa_kwota_art26eust7pkt1")), 1500);
    EXPECT_EQ(F(druga, QStringLiteral("kom_pitBR_kwota_odliczen_patenty")), 800) << "its additional amount allows it";
}

} // namespace
