// The attachment rules of PIT/BR, PIT/DS, PIT/PM, PIT/NZI, PIT/SE, PIT/WOT and
// PIT/M: each fault of a valid attachment gives its own message with its
// title, text and marked cell; first-copy rules, row order and skipped rows
// hold.

#include "tests/checker/checker_fixtures.h"

#include "platform/text/date_text.h"

#include <QDate>

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekZalacznika;

void nic(Zestaw&, TVXTReport&, TVXTReport&) {}

// Sets each named cell to the empty value of its control type: 0 for a date cell and "" for the
// rest. This lets one list mix text and date fields.
void puste(TVXTReport& r, std::initializer_list<const char*> komorki)
{
    for (const char* k : komorki)
        if (r.GetCell(k)->ControlType() == ctDate)
            data(r, k, 0);
        else
            ustaw(r, k, "");
}

// Turns a calendar date into the day count that date cells take, so cases can state dates such as
// 2022-12-31.
double dzien(int rok, int miesiac, int d) { return dayCountFromDate(QDate(rok, miesiac, d)); }

const char* const BrakRoku = "Należy podać rok.";
const char* const Rok2017 = "Rok nie może być wcześniejszy niż 2017.";
const char* const TylkoBadania = "Aby wypełnić to pole, należy zaznaczyć \"nie\" w poz. 9 oraz \"tak\" w poz. 79.";

const Przypadek PitBR[] = {
    {"valid", dPITBR, nic, {}},
    {"identity", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Blanking the four identity fields gives four errors, in position order 1, 6, 7, 8.
         puste(a, {"kom_pitBR_NIP_podatnik", "kom_pitBR_nazwisko_podatnik", "kom_pitBR_imie_podatnik",
                   "kom_pitBR_data_ur_podatnik"});
     },
     {blad("PIT/BR poz. 1", P, "kom_pitBR_NIP_podatnik"), blad("PIT/BR poz. 6", P, "kom_pitBR_nazwisko_podatnik"),
      blad("PIT/BR poz. 7", P, "kom_pitBR_imie_podatnik"), blad("PIT/BR poz. 8", P, "kom_pitBR_data_ur_podatnik")}},
    {"a second copy is examined for its identity only", dPITBR,
     [](Zestaw& z, TVXTReport& g, TVXTReport&) {
         // A second copy is checked for identity only. The cleared research box, the 2016 cost
         // year and the partnership number without a name pass silently, and only the empty first
         // name is reported.
         TVXTReport& druga = z.zalacz(g, dPITBR, tpPodatnik, 1);
         wypelnijZalacznik(druga);
         zaznacz(druga, "kom_pitbr_badania_naukowe_2", false);
         ustaw(druga, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_1", 2016);
         ustaw(druga, "kom_pitBR_nip_spolki", "5260250274");
         ustaw(druga, "kom_pitBR_imie_podatnik", "");
     },
     {blad("PIT/BR poz. 7", P, "kom_pitBR_imie_podatnik")}},
    {"research-centre dates without the status: position 9 once", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Two dates without the status give one error, not one per date. The error is marked on
         // the "tak" box of position 9.
         data(a, "kom_pitBR_status_centrum_od", 45658);
         data(a, "kom_pitBR_status_centrum_do", 46022);
     },
     {blad("PIT/BR poz. 9", "Należy zaznaczyć \"tak\" jeśli wybrane są daty w poz 10 i 11.",
           "kom_pitBR_status_art17_tak")}},
    {"the end date alone without the status", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { data(a, "kom_pitBR_status_centrum_do", 46022); },
     {blad("PIT/BR poz. 9", "Należy zaznaczyć \"tak\" jeśli wybrane są daty w poz 10 i 11.",
           "kom_pitBR_status_art17_tak")}},
    {"the status without its dates and kind", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Ticking the status makes dates 10 and 11 and the kind at 12 required, and the kind
         // error is marked on the first micro box.
         zaznacz(a, "kom_pitBR_status_art17_nie", false);
         zaznacz(a, "kom_pitBR_status_art17_tak");
     },
     {blad("PIT/BR poz. 10", P, "kom_pitBR_status_centrum_od"), blad("PIT/BR poz. 11", P, "kom_pitBR_status_centrum_do"),
      blad("PIT/BR poz. 12", "Proszę zaznaczyć rodzaj podatnika.", "kom_pitbr_micro_1")}},
    {"the status with its dates and kind", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         zaznacz(a, "kom_pitBR_status_art17_nie", false);
         zaznacz(a, "kom_pitBR_status_art17_tak");
         data(a, "kom_pitBR_status_centrum_od", 45658);
         data(a, "kom_pitBR_status_centrum_do", 46022);
         zaznacz(a, "kom_pitbr_micro_2");
         // The patent deduction passes here with the status ticked, while the case after next
         // shows it fails without the status, marked on the development-work cell.
         ustaw(a, "kom_pitBR_kwota_odliczen_patenty", 100.0);
     },
     {}},
    {"cost years: missing, too early, and 2017", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Row 1 has the year 2016, below 2017, and row 2 has an amount but no year. Row 3 passes
         // with 2017, so the bound is inclusive. In the second group, 2010 on row 5 is too early
         // and row 6's amount lacks its year.
         ustaw(a, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_1", 2016);
         ustaw(a, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_2", 100.0);
         ustaw(a, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_3", 100.0);
         ustaw(a, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_3", 2017);
         ustaw(a, "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_36_6", 100.0);
         ustaw(a, "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_5", 2010);
     },
     {blad("PIT/BR poz. 40", Rok2017, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_1"),
      blad("PIT/BR poz. 42", BrakRoku, "kom_pitBR_koszty_kwa_nieodl_art26eust8_13_30_rok_2"),
      blad("PIT/BR poz. 60", Rok2017, "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_5"),
      blad("PIT/BR poz. 62", BrakRoku, "kom_pitBR_koszty_kwa_nieodl_art26eust8_33_30_rok_6")}},
    {"deductions without the status", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitBR_kwota_odliczen_patenty", 100.0); },
     {blad("PIT/BR poz. 68, 69, 70, 71", "Aby wypełnić te pola należy wybrać kwadrat 1 w poz. 9.",
           "kom_pitBR_kwota_odliczen_prace_rozwojowe")}},
    {"partnership number without name and size", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitBR_nip_spolki", "5260250274"); },
     {blad("PIT/BR poz. 72", "Należy podać Nazwę spółki.", "kom_pitBR_nazwa_spolki"),
      blad("PIT/BR poz. 74", "Należy wybrać \"tak\" lub \"nie\".", "kom_pitBR_maikroprzedsiebiorca_spolki_tak")}},
    {"partnership name without number", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitBR_nazwa_spolki", "Spółka A"); },
     {blad("PIT/BR poz. 73", "Należy podać NIP spółki.", "kom_pitBR_nip_spolki")}},
    {"partnership complete", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A partnership needs its name, number and micro choice together. A number alone lacks
         // the name and the choice, and a name alone lacks the number.
         ustaw(a, "kom_pitBR_nazwa_spolki", "Spółka A");
         ustaw(a, "kom_pitBR_nip_spolki", "5260250274");
         zaznacz(a, "kom_pitBR_maikroprzedsiebiorca_spolki_nie");
     },
     {}},
    {"no research kinds, even without any relief amount", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // With no research kind ticked, positions 79 and 80 are both errors, although no relief
         // amount is given.
         zaznacz(a, "kom_pitbr_badania_naukowe_2", false);
         zaznacz(a, "kom_pitbr_prace_rozwojowe_1", false);
     },
     {blad("PIT/BR poz. 79", "Proszę zaznaczyć rodzaj działalności badawczo-rozwojowej: badania naukowe.",
           "kom_pitbr_badania_naukowe_1"),
      blad("PIT/BR poz. 80", "Proszę zaznaczyć rodzaj działalności badawczo-rozwojowej: prace rozwojowe.",
           "kom_pitbr_prace_rozwojowe_1")}},
    {"research without its kind", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         zaznacz(a, "kom_pitbr_badania_naukowe_2", false);
         zaznacz(a, "kom_pitbr_badania_naukowe_1");
     },
     {blad("PIT/BR poz. 81", "Proszę zaznaczyć rodzaj badań naukowych.", "kom_pitbr_rodzaj_badan_1")}},
    {"research kinds without research, and the unit's data", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Each kind ticked without research gives its own error. Each ticked kind also makes the
         // unit's name, country and city required, and a country of two spaces counts as empty.
         zaznacz(a, "kom_pitbr_rodzaj_badan_1");
         zaznacz(a, "kom_pitbr_rodzaj_badan_2");
         ustaw(a, "kom_pitbr_kraj_jn_1", "  ");
     },
     {blad("PIT/BR poz. 81_1", TylkoBadania, "kom_pitbr_rodzaj_badan_1"),
      blad("PIT/BR poz. 81_2", TylkoBadania, "kom_pitbr_rodzaj_badan_2"),
      blad("PIT/BR poz. 82", P, "kom_pitbr_nazwa_jn_1"), blad("PIT/BR poz. 83", P, "kom_pitbr_kraj_jn_1"),
      blad("PIT/BR poz. 90", P, "kom_pitbr_miasto_jn_1")}},
    {"research kind with its unit", dPITBR,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         zaznacz(a, "kom_pitbr_badania_naukowe_2", false);
         zaznacz(a, "kom_pitbr_badania_naukowe_1");
         zaznacz(a, "kom_pitbr_rodzaj_badan_1");
         ustaw(a, "kom_pitbr_nazwa_jn_1", "Instytut");
         ustaw(a, "kom_pitbr_kraj_jn_1", "POLSKA");
         ustaw(a, "kom_pitbr_miasto_jn_1", "Warszawa");
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(PitBR, RegulyZalacznikow, ::testing::ValuesIn(PitBR));

const Przypadek PitDS[] = {
    {"valid", dPITDS, nic, {}},
    {"identity", dPITDS,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         puste(a, {"kom_pitDS_NIP_podatnik", "kom_pitDS_nazwisko_podatnik", "kom_pitDS_imie_podatnik",
                   "kom_pitDS_data_ur_podatnik"});
     },
     {blad("PIT/DS poz. 1", P, "kom_pitDS_NIP_podatnik"), blad("PIT/DS poz. 4", P, "kom_pitDS_nazwisko_podatnik"),
      blad("PIT/DS poz. 5", P, "kom_pitDS_imie_podatnik"), blad("PIT/DS poz. 6", P, "kom_pitDS_data_ur_podatnik")}},
    {"a row with only its size carries its part's first position", dPITDS,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitDS_rozmiar_dspr_sam_2", 1.5); },
     {blad("PIT/DS poz. 7, 8, 9, 10", W, "kom_pitDS_adres_dspr_sam_2")}},
    {"complete rows, and a co-owned one without its share", dPITDS,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Both first rows are complete, the co-owned one with a 0.5 share. Row 3 of the co-owned
         // part lacks its share, so the error is marked on its address with the part's positions
         // in the title.
         ustaw(a, "kom_pitDS_adres_dspr_sam_1", "Wola 1");
         ustaw(a, "kom_pitDS_rodzaj_dspr_sam_1", "R");
         ustaw(a, "kom_pitDS_numer_dspr_sam_1", "12");
         ustaw(a, "kom_pitDS_rozmiar_dspr_sam_1", 2.0);
         ustaw(a, "kom_pitDS_adres_dspr_spo_1", "Wola 2");
         ustaw(a, "kom_pitDS_rodzaj_dspr_spo_1", "R");
         ustaw(a, "kom_pitDS_numer_dspr_spo_1", "13");
         ustaw(a, "kom_pitDS_rozmiar_dspr_spo_1", 2.0);
         ustaw(a, "kom_pitDS_udzial_dspr_spo_1", 0.5);
         ustaw(a, "kom_pitDS_adres_dspr_spo_3", "Wola 3");
         ustaw(a, "kom_pitDS_rodzaj_dspr_spo_3", "R");
         ustaw(a, "kom_pitDS_numer_dspr_spo_3", "14");
         ustaw(a, "kom_pitDS_rozmiar_dspr_spo_3", 2.0);
     },
     {blad("PIT/DS poz. 14, 15, 16, 17 i 18", W, "kom_pitDS_adres_dspr_spo_3")}},
};
INSTANTIATE_TEST_SUITE_P(PitDS, RegulyZalacznikow, ::testing::ValuesIn(PitDS));

// Dates on the PIT/PM may not come before this day, and 2023-01-01 itself passes.
const QString DataPM = u8("Data nie może być wcześniejsza niż: 2023-01-01");

const Przypadek PitPM[] = {
    {"valid", dPITPM, nic, {}},
    {"no country in the first row", dPITPM, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitPM_kraj_1", ""); },
     {blad("PIT/PM poz. 9", P, "kom_pitPM_kraj_1")}},
    {"a row with its country only", dPITPM,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A country alone makes the kind, date and market value required, and a single space in
         // the kind counts as empty.
         ustaw(a, "kom_pitPM_kraj_2", "NIEMCY");
         ustaw(a, "kom_pitPM_rodzaj_skladnika_majatku_2", " ");
     },
     {blad("PIT/PM poz. 11", "Należy podać rodzaj składnika", "kom_pitPM_rodzaj_skladnika_majatku_2"),
      blad("PIT/PM poz. 12", "Należy podać datę przeniesienia", "kom_pitPM_data_przeniesienia_2"),
      blad("PIT/PM poz. 13", "Należy podać wartość rynkową", "kom_pitPM_wartrosc_rynkowa_2")}},
    {"dates before 2023-01-01 on every row, country or not", dPITPM,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Every row's dates are checked, with a country or without one. 2022-12-31 fails,
         // 2023-01-01 passes and a 2020 expected return fails, and the errors follow row order.
         data(a, "kom_pitPM_data_przeniesienia_1", dzien(2022, 12, 31));
         data(a, "kom_pitPM_przewidywany_termin_powrotu_1", dzien(2023, 1, 1));
         data(a, "kom_pitPM_data_powrotu_3", dzien(2022, 12, 31));
         data(a, "kom_pitPM_przewidywany_termin_powrotu_5", dzien(2020, 6, 1));
     },
     {blad("PIT/PM poz. 12", DataPM, "kom_pitPM_data_przeniesienia_1"),
      blad("PIT/PM poz. 14", DataPM, "kom_pitPM_data_powrotu_3"),
      blad("PIT/PM poz. 15", DataPM, "kom_pitPM_przewidywany_termin_powrotu_5")}},
    {"a transfer on 2023-01-01 passes", dPITPM,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { data(a, "kom_pitPM_data_przeniesienia_1", dzien(2023, 1, 1)); }, {}},
};
INSTANTIATE_TEST_SUITE_P(PitPM, RegulyZalacznikow, ::testing::ValuesIn(PitPM));

const char* const TakLubNie = "Należy wybrać tak lub nie";

const Przypadek PitNZI[] = {
    {"valid", dPITNZI, nic, {}},
    {"no country and no first kind", dPITNZI,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The country has its own error text, while the first kind uses the shared one. A later
         // row with a kind requires its value and both yes/no choices, each marked on its "tak"
         // box.
         ustaw(a, "kom_pitNZI_kraj", "");
         ustaw(a, "kom_pitNZI_rodzaj_skladnika_1", "");
     },
     {blad("PIT/NZI poz. 10", "Pole kraj nie może być puste", "kom_pitNZI_kraj"),
      blad("PIT/NZI poz. 11", P, "kom_pitNZI_rodzaj_skladnika_1")}},
    {"row 3 with a kind and nothing else", dPITNZI,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitNZI_rodzaj_skladnika_3", "Obligacje"); },
     {blad("PIT/NZI C.3 poz. 12.", "Należy podać wartość składnika", "kom_pitNZI_wartosc_skladnika_3"),
      blad("PIT/NZI C.3 poz. 13.", TakLubNie, "kom_pitNZI_wartosc_okreslona_tak_3"),
      blad("PIT/NZI C.3 poz. 15.", TakLubNie, "kom_pitNZI_wartosc_potwierdzona_tak_3")}},
    {"rows with a blank kind get only the method rules", dPITNZI,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // With a blank kind, only the method rules run for a row. "Tak" for a value set by a
         // state body must have no method, and "nie" needs one.
         ustaw(a, "kom_pitNZI_rodzaj_skladnika_2", " ");
         zaznacz(a, "kom_pitNZI_wartosc_okreslona_tak_2");
         ustaw(a, "kom_pitNZI_metoda_2", "Dochodowa");
         zaznacz(a, "kom_pitNZI_wartosc_okreslona_nie_4");
     },
     {blad("PIT/NZI C.2 poz. 14.",
           "Należy usunąć metodę określenia wartości rynkowej (wybrano określenie wartości przez organ państwa)",
           "kom_pitNZI_metoda_2"),
      blad("PIT/NZI C.4 poz. 14.", "Należy podać metodę określenia wartości rynkowej", "kom_pitNZI_metoda_4")}},
};
INSTANTIATE_TEST_SUITE_P(PitNZI, RegulyZalacznikow, ::testing::ValuesIn(PitNZI));

void bezDecyzji(TVXTReport& a)
{
    // Blanks every field of the first decision row, the date included.
    puste(a, {"kom_pitSE_decyzja_numer_1", "kom_pitSE_decyzja_data_1", "kom_pitSE_data_rozpoczecia_dzialalnosci_1",
              "kom_pitSE_nazwa_spolki_1", "kom_pitSE_nip_spolki_1"});
}

// A decision row given only in part, such as just its date in row 2, gives one error marked on
// that row's number.
const Przypadek PitSE[] = {
    {"valid", dPITSE, nic, {}},
    {"identity", dPITSE,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         puste(a, {"kom_pitSE_NIP", "kom_pitSE_nazwisko", "kom_pitSE_imie", "kom_pitSE_data_ur"});
     },
     {blad("PIT/SE poz. 1", P, "kom_pitSE_NIP"), blad("PIT/SE poz. 4", P, "kom_pitSE_nazwisko"),
      blad("PIT/SE poz. 5", P, "kom_pitSE_imie"), blad("PIT/SE poz. 6", P, "kom_pitSE_data_ur")}},
    {"the first copy needs a decision", dPITSE, [](Zestaw&, TVXTReport&, TVXTReport& a) { bezDecyzji(a); },
     {blad("PIT/SE poz. 7", "Należy podać informacje dot. przynajmniej jednego zezwolenia lub decyzji o wsparciu",
           "kom_pitSE_decyzja_numer_1")}},
    {"a second copy without a decision passes", dPITSE,
     [](Zestaw& z, TVXTReport& g, TVXTReport&) {
         // Only the first copy must hold a decision, so this blanked second copy passes.
         TVXTReport& druga = z.zalacz(g, dPITSE, tpPodatnik, 1);
         wypelnijZalacznik(druga);
         bezDecyzji(druga);
     },
     {}},
    {"a decision given in part", dPITSE,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { data(a, "kom_pitSE_decyzja_data_2", 44000); },
     {blad("PIT/SE poz. 7, 8, 9, 10, 11", W, "kom_pitSE_decyzja_numer_2")}},
    {"aid: a permit number without its date; a recipient's tax number alone", dPITSE,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A permit number without its date is reported on the number. A complete permit whose
         // recipient has a tax number but no surname is reported on the surname.
         ustaw(a, "kom_pitSE_pomoc_nr_zezwolenia_1", "5/2021");
         ustaw(a, "kom_pitSE_pomoc_nr_zezwolenia_2", "6/2021");
         data(a, "kom_pitSE_pomoc_data_zezwolenia_2", 44300);
         ustaw(a, "kom_pitSE_pomoc_nip_2", "5260250274");
     },
     {blad("PIT/SE poz. 31, 32", W, "kom_pitSE_pomoc_nr_zezwolenia_1"),
      blad("PIT/SE poz. 34, 35", W, "kom_pitSE_pomoc_nazwisko_2")}},
    {"aid: permit with neither name nor tax number", dPITSE,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         ustaw(a, "kom_pitSE_pomoc_nr_zezwolenia_1", "5/2021");
         data(a, "kom_pitSE_pomoc_data_zezwolenia_1", 44300);
     },
     {}},
    {"a withdrawn decision's date alone; qualified costs without the permit", dPITSE,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A withdrawn decision's date alone is reported on its number cell. Qualified costs
         // without the permit are reported on the cost cell itself.
         data(a, "kom_pitSE_cofniete_data_decyzji_2", 44300);
         ustaw(a, "kom_pitSE_koszty_kwalifikowane", 100.0);
     },
     {blad("PIT/SE poz. 37, 38", W, "kom_pitSE_cofniete_nr_decyzji_2"),
      blad("PIT/SE poz. 42, 43", W, "kom_pitSE_koszty_kwalifikowane")}},
};
INSTANTIATE_TEST_SUITE_P(PitSE, RegulyZalacznikow, ::testing::ValuesIn(PitSE));

const Przypadek PitWOT[] = {
    {"valid", dPITWOT, nic, {}},
    {"identity", dPITWOT,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         puste(a, {"kom_pitWOT_NIP", "kom_pitWOT_nazwisko", "kom_pitWOT_imie", "kom_pitWOT_data_ur"});
     },
     {blad("PIT/WOT poz. 1", P, "kom_pitWOT_NIP"), blad("PIT/WOT poz. 4", P, "kom_pitWOT_nazwisko"),
      blad("PIT/WOT poz. 5", P, "kom_pitWOT_imie"), blad("PIT/WOT poz. 6", P, "kom_pitWOT_data_ur")}},
    {"the first copy needs a soldier; a row without PESEL is skipped", dPITWOT,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitWOT_zolnierz_PESEL_1", ""); },
     {blad("PIT/WOT poz. 11", "Należy podać informacje dotyczące przynajmniej jednego żołnierza",
           "kom_pitWOT_zolnierz_PESEL_1")}},
    {"a second copy without a soldier passes", dPITWOT,
     [](Zestaw& z, TVXTReport& g, TVXTReport&) {
         // Only the first copy must name a soldier, so this second copy passes with none.
         TVXTReport& druga = z.zalacz(g, dPITWOT, tpPodatnik, 1);
         wypelnijZalacznik(druga);
         ustaw(druga, "kom_pitWOT_zolnierz_PESEL_1", "");
     },
     {}},
    {"soldier rows: part-year with 0 months, no period", dPITWOT,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Row 1 is part-year with no months, and row 3 has a PESEL but no period. Row 4 has
         // part-year ticked but no PESEL, so it is skipped. Row 1's position 14 is reported before
         // row 3's position 13, so messages follow rows first.
         zaznacz(a, "kom_pitWOT_zolnierz_zatr_caly_rok_1", false);
         zaznacz(a, "kom_pitWOT_zolnierz_zatr_niepelny_rok_1");
         ustaw(a, "kom_pitWOT_zolnierz_PESEL_3", "02070803628");
         zaznacz(a, "kom_pitWOT_zolnierz_zatr_niepelny_rok_4");
     },
     {blad("PIT/WOT poz. 14", "Należy podać liczbę miesięcy", "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy_1"),
      blad("PIT/WOT poz. 13", "Należy wybrać okres zatrudnienia", "kom_pitWOT_zolnierz_zatr_caly_rok_3")}},
    {"part-year with its months", dPITWOT,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         zaznacz(a, "kom_pitWOT_zolnierz_zatr_caly_rok_1", false);
         zaznacz(a, "kom_pitWOT_zolnierz_zatr_niepelny_rok_1");
         // One month is enough for a part-year row.
         ustaw(a, "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy_1", 1);
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(PitWOT, RegulyZalacznikow, ::testing::ValuesIn(PitWOT));

const Przypadek PitM[] = {
    {"valid", dPITM, nic, {}},
    {"identity", dPITM,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The four identity blanks give errors at positions 1, 3, 4 and 5, in that order.
         puste(a, {"kom_pitM_NIP_PESEL_podatnik", "kom_pitM_nazwisko_podatnik", "kom_pitM_imie_podatnik",
                   "kom_pitM_data_ur_podatnik"});
     },
     {blad("PIT/M poz. 1", P, "kom_pitM_NIP_PESEL_podatnik"), blad("PIT/M poz. 3", P, "kom_pitM_nazwisko_podatnik"),
      blad("PIT/M poz. 4", P, "kom_pitM_imie_podatnik"), blad("PIT/M poz. 5", P, "kom_pitM_data_ur_podatnik")}},
};
INSTANTIATE_TEST_SUITE_P(PitM, RegulyZalacznikow, ::testing::ValuesIn(PitM));

} // namespace
