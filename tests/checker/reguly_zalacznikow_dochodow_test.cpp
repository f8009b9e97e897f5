// The attachment rules of PIT/Z, PIT/IP, PIT/ZG, PIT-28/B and SSE-R: each
// fault of a valid attachment gives its own message with its title, text and
// marked cell; the PIT/ZG rules follow the main form and the method.

#include "tests/checker/checker_fixtures.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekZalacznika;

// Change that keeps the filled attachment; the parameters are the set, the main report and the
// attachment.
void nic(Zestaw&, TVXTReport&, TVXTReport&) {}

// Each entry holds a name, the attachment kind, a change and the expected messages; PitZG entries
// add the main form's kind as a fifth field.
const Przypadek PitZ[] = {
    {"valid, no year", dPITZ, nic, {}},
    {"identity", dPITZ,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Emptying all four identity cells gives four errors in position order 1, 3, 4 and 5.
         ustaw(a, "kom_pitZ_NIP_podatnik", "");
         ustaw(a, "kom_pitZ_nazwisko_podatnik", "");
         ustaw(a, "kom_pitZ_imie_podatnik", "");
         data(a, "kom_pitZ_data_ur_podatnik", 0);
     },
     {blad("PIT/Z poz. 1", P, "kom_pitZ_NIP_podatnik"), blad("PIT/Z poz. 3", P, "kom_pitZ_nazwisko_podatnik"),
      blad("PIT/Z poz. 4", P, "kom_pitZ_imie_podatnik"), blad("PIT/Z poz. 5", P, "kom_pitZ_data_ur_podatnik")}},
    {"exemption year 2017", dPITZ,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitZ_rok_zwolnienia_art44_ust7a", 2017); },
     {blad("PIT/Z poz. 31", "Rok nie może być wczesniejszy niż 2018.", "kom_pitZ_rok_zwolnienia_art44_ust7a")}},
    {"exemption year 2018", dPITZ,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitZ_rok_zwolnienia_art44_ust7a", 2018); }, {}},
};
INSTANTIATE_TEST_SUITE_P(PitZ, RegulyZalacznikow, ::testing::ValuesIn(PitZ));

// For the PIT/IP year, 2017 fails and 2018 passes, so the bound is inclusive.
const Przypadek PitIP[] = {
    {"valid", dPITIP, nic, {}},
    {"no number", dPITIP, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitIP_NIP_PESEL", ""); },
     {blad("PIT/IP poz. 1", P, "kom_pitIP_NIP_PESEL")}},
    {"year 2017", dPITIP, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitIP_20procent_rok", 2017); },
     {blad("PIT/IP poz. 25", "Rok nie może być wcześniejszy niż 2018.", "kom_pitIP_20procent_rok")}},
    {"year 2018", dPITIP, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitIP_20procent_rok", 2018); }, {}},
};
INSTANTIATE_TEST_SUITE_P(PitIP, RegulyZalacznikow, ::testing::ValuesIn(PitIP));

// Shared message texts of the PIT/ZG income rule.
const char* const PodajPrzychod = "Należy podać kwotę przychodu";
const char* const DodajDoPIT38 = "Kwota powinna zostać dodana do poz. 22 w Pit-38 - Inne przychody";

// Switches the set's method to kmKreator, where PIT/ZG amounts on PIT-38 raise no notice.
void wKreatorze(Zestaw& z) { z.metoda = kmKreator; }

// The main form's kind decides which PIT/ZG income cell is required and which notices arise; the
// first case leaves that field out.
const Przypadek PitZG[] = {
    {"valid on PIT-37", dPITZG, nic, {}},
    {"identity and country", dPITZG,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Each emptied cell raises its own error, and the errors are listed in position order.
         ustaw(a, "kom_pitZG_NIP_PESEL_podatnik", "");
         ustaw(a, "kom_pitZG_nazwisko_podatnik", "");
         ustaw(a, "kom_pitZG_imie_podatnik", "");
         data(a, "kom_pitZG_data_ur_podatnik", 0);
         ustaw(a, "kom_pitZG_kod_kraju", "");
     },
     {blad("PIT/ZG poz. 1", P, "kom_pitZG_NIP_PESEL_podatnik"), blad("PIT/ZG poz. 3", P, "kom_pitZG_nazwisko_podatnik"),
      blad("PIT/ZG poz. 4", P, "kom_pitZG_imie_podatnik"), blad("PIT/ZG poz. 5", P, "kom_pitZG_data_ur_podatnik"),
      blad("PIT/ZG poz. 7", P, "kom_pitZG_kod_kraju")}},
    {"on PIT-36 no income rule at all", dPITZG, nic, {}, dPIT36},
    {"on PIT-36LS a zero position 27", dPITZG, nic, {blad("PIT/ZG poz. 27", PodajPrzychod, "kom_pitZG_dochod_pit36l")},
     dPIT36LS},
    {"on PIT-36L a zero position 27", dPITZG, nic, {blad("PIT/ZG poz. 27", PodajPrzychod, "kom_pitZG_dochod_pit36l")},
     dPIT36L},
    {"on PIT-36L with its income", dPITZG,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitZG_dochod_pit36l", 100.0); }, {}, dPIT36L},
    {"on PIT-38 a zero position 29", dPITZG, nic, {blad("PIT/ZG poz. 29", PodajPrzychod, "kom_pitZG_dochod_pit38")},
     dPIT38},
    {"on PIT-39 a zero position 33", dPITZG, nic, {blad("PIT/ZG poz. 33", PodajPrzychod, "kom_pitZG_dochod_pit39")},
     dPIT39},
    {"on PIT-38 in the active forms the amounts belong to the main form", dPITZG,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // In the default method both amounts give notices, not errors, each saying to add the
         // amount to PIT-38 position 22.
         ustaw(a, "kom_pitZG_dochod_pit38", 100.0);
         ustaw(a, "kom_pitZG_dochod_30b_ust5e_i_5f", 50.0);
     },
     {info("PIT/ZG poz. 29", DodajDoPIT38, "kom_pitZG_dochod_pit38"),
      info("PIT/ZG poz. 31", DodajDoPIT38, "kom_pitZG_dochod_30b_ust5e_i_5f")},
     dPIT38},
    {"on PIT-38 in the guided method no notice", dPITZG,
     [](Zestaw& z, TVXTReport&, TVXTReport& a) {
         // The same amount in the guided method gives nothing, so the notice depends on the
         // method.
         wKreatorze(z);
         ustaw(a, "kom_pitZG_dochod_pit38", 100.0);
     },
     {}, dPIT38},
    {"on PIT-38 an attachment error before it suppresses the notice", dPITZG,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // The emptied country code gives this attachment an error. A second attachment, filled
         // and with its own PIT-38 amount, follows, yet neither attachment's notice appears; only
         // the country error remains.
         ustaw(a, "kom_pitZG_dochod_pit38", 100.0);
         ustaw(a, "kom_pitZG_kod_kraju", "");
         // The second attachment is filled with wypelnijZalacznik, so it brings no error of its
         // own.
         TVXTReport& druga = z.zalacz(g, dPITZG, tpPodatnik, 1);
         wypelnijZalacznik(druga);
         ustaw(druga, "kom_pitZG_dochod_pit38", 100.0);
     },
     {blad("PIT/ZG poz. 7", P, "kom_pitZG_kod_kraju")}, dPIT38},
    {"on PIT-39 in the active forms", dPITZG,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitZG_dochod_pit39", 100.0); },
     {info("PIT/ZG poz. 33", "Kwota powinna zostać dodana do poz. 20 w Pit-39 - Przychód", "kom_pitZG_dochod_pit39")},
     dPIT39},
};
INSTANTIATE_TEST_SUITE_P(PitZG, RegulyZalacznikow, ::testing::ValuesIn(PitZG));

// Shared text of the share rule.
const char* const Udzial = "Udział musi być większy od zera";

const Przypadek Pit28B[] = {
    {"valid", dPIT28B, nic, {}},
    {"identity and count", dPIT28B,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Five emptied cells give five errors; the attachment count 0 is reported with the same
         // required-field text.
         ustaw(a, "kom_pit28B_nip_podatnik", "");
         ustaw(a, "kom_pit28B_nazwisko_podatnik", "");
         ustaw(a, "kom_pit28B_imie_podatnik", "");
         data(a, "kom_pit28B_data_ur_podatnik", 0);
         ustaw(a, "kom_pit28B_liczba_zal", 0);
     },
     {blad("PIT-28B poz. 1", P, "kom_pit28B_nip_podatnik"), blad("PIT-28B poz. 3", P, "kom_pit28B_nazwisko_podatnik"),
      blad("PIT-28B poz. 4", P, "kom_pit28B_imie_podatnik"), blad("PIT-28B poz. 5", P, "kom_pit28B_data_ur_podatnik"),
      blad("PIT-28B poz. 6", P, "kom_pit28B_liczba_zal")}},
    {"the first partnership is required", dPIT28B,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // With the first partnership fully emptied, name, number and share each get their error,
         // but the part C.1 group messages of the next cases are not added.
         ustaw(a, "kom_pit28B_spolka_1_nazwa", "");
         ustaw(a, "kom_pit28B_spolka_1_nip", "");
         ustaw(a, "kom_pit28B_spolka_1_udzial", 0.0);
     },
     {blad("PIT-28B poz. 7", P, "kom_pit28B_spolka_1_nazwa"), blad("PIT-28B poz. 8", P, "kom_pit28B_spolka_1_nip"),
      blad("PIT-28B poz. 9", Udzial, "kom_pit28B_spolka_1_udzial")}},
    {"the first partnership's share is asked twice", dPIT28B,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pit28B_spolka_1_udzial", 0.0); },
     {blad("PIT-28B poz. 9", Udzial, "kom_pit28B_spolka_1_udzial"),
      blad("PIT-28B C.1. poz. 9", Udzial, "kom_pit28B_spolka_1_udzial")}},
    {"the first partnership's number alone", dPIT28B,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pit28B_spolka_1_nazwa", ""); },
     {blad("PIT-28B poz. 7", P, "kom_pit28B_spolka_1_nazwa"), blad("PIT-28B C.1. poz. 7, 8", W, "kom_pit28B_spolka_1_nazwa")}},
    {"a second partnership begun by name", dPIT28B,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pit28B_spolka_2_nazwa", "Spółka B"); },
     {blad("PIT-28B C.2. poz. 7, 8", W, "kom_pit28B_spolka_2_nazwa")}},
    {"a second partnership without its share", dPIT28B,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The second partnership has a name and number but no share, so only the C.2 share error
         // is raised.
         ustaw(a, "kom_pit28B_spolka_2_nazwa", "Spółka B");
         ustaw(a, "kom_pit28B_spolka_2_nip", "5260250274");
     },
     {blad("PIT-28B C.2. poz. 9", Udzial, "kom_pit28B_spolka_2_udzial")}},
};
INSTANTIATE_TEST_SUITE_P(Pit28B, RegulyZalacznikow, ::testing::ValuesIn(Pit28B));

const Przypadek SseR[] = {
    {"valid", dSSER, nic, {}},
    {"everything missing", dSSER,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Text cells are emptied, date cells zeroed and boxes unticked, in three loops over cell
         // names.
         for (const char* k : {"kom_pitSSER_NIP_podatnik", "kom_pitSSER_nazwa", "kom_pitSSER_kod_strefy",
                               "kom_pitSSER_nr_zezwolenia"})
             ustaw(a, k, "");
         for (const char* k : {"kom_pitSSER_data_od", "kom_pitSSER_data_do", "kom_pitSSER_data_wydania_zezwolenia",
                               "kom_pitSSER_data_rozpoczecia_dzialanosci"})
             data(a, k, 0);
         // Unticking cb_pitSSER_motoryzacja_nie is reported on cb_pitSSER_motoryzacja_tak, not on
         // the unticked cell.
         for (const char* k : {"cb_pitSSER_fizycznych", "cb_pitSSER_maly_przedsiebiorca", "cb_pitSSER_motoryzacja_nie"})
             zaznacz(a, k, false);
     },
     {blad("SSE-R poz. 1", P, "kom_pitSSER_NIP_podatnik"), blad("SSE-R poz. 4", P, "kom_pitSSER_data_od"),
      blad("SSE-R poz. 5", P, "kom_pitSSER_data_do"), blad("SSE-R poz. 6", P, "kom_pitSSER_nazwa"),
      blad("SSE-R poz. 7", "Nie wybrano rodzaju podatnika", "cb_pitSSER_fizycznych"),
      blad("SSE-R poz. 8", "Nie wybrano rodzaju przedsiębiorcy", "cb_pitSSER_maly_przedsiebiorca"),
      blad("SSE-R poz. 9", P, "kom_pitSSER_kod_strefy"), blad("SSE-R poz. 10", P, "kom_pitSSER_nr_zezwolenia"),
      blad("SSE-R poz. 11", P, "kom_pitSSER_data_wydania_zezwolenia"),
      blad("SSE-R poz. 12", P, "kom_pitSSER_data_rozpoczecia_dzialanosci"),
      blad("SSE-R poz. 14", P, "cb_pitSSER_motoryzacja_tak")}},
    {"another relief without its name; percent and amount once", dSSER,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A blank-only name counts as no name, so the relief name error is raised. Percent and
         // amount both given raise the error on the percent cell.
         ustaw(a, "kom_pitSSER_inne_w_roku_skladania", 10.0);
         ustaw(a, "kom_pitSSER_inne_jakie", " ");
         ustaw(a, "kom_pitSSER_zwolnienie_procent", 50.0);
         ustaw(a, "kom_pitSSER_zwolnienie_kwota", 1000.0);
     },
     {blad("SSE-R poz. Inne", "Należy podać nazwę innej ulgi", "kom_pitSSER_inne_jakie"),
      blad("SSE-R poz. 45 i 46", "Nie wypełnia się jednocześnie poz. 45 i 46", "kom_pitSSER_zwolnienie_procent")}},
    {"another relief named; percent alone", dSSER,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A named relief with a percent alone passes.
         ustaw(a, "kom_pitSSER_inne_od_2001", 10.0);
         ustaw(a, "kom_pitSSER_inne_jakie", "Ulga X");
         ustaw(a, "kom_pitSSER_zwolnienie_procent", 50.0);
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(SseR, RegulyZalacznikow, ::testing::ValuesIn(SseR));

} // namespace
