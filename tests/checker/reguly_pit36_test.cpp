// The rules of PIT-36 and PIT-36S: each fault of a valid return gives its own
// message, with its title, text and marked cell, and nothing else; the method
// comes first on PIT-36, and an attachment's error suppresses the notices.

#include "tests/checker/checker_fixtures.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekDeklaracji;
using Zmiana = std::function<void(Zestaw&, TVXTReport&)>;

// Rows are built directly as PrzypadekDeklaracji aggregates: the name, the change applied to a
// valid return, the expected messages, and the form they run on, here dPIT36.
Przypadek pit36(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return {nazwa, std::move(zmiana), std::move(oczekiwane), dPIT36};
}
// Same shape on dPIT36S. PIT-36S rows still set kom_pit36_ cells but expect PIT-36S positions in
// their titles.
Przypadek pit36S(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return {nazwa, std::move(zmiana), std::move(oczekiwane), dPIT36S};
}

// A change that leaves the valid return as it is, for the baseline rows that expect no message.
void nic(Zestaw&, TVXTReport&) {}

// The spouse chosen and the joint return with the spouse's data.
void zMalzonkiem(Zestaw& z, TVXTReport& r)
{
    // Both halves are needed: the set's spouse flag and the return's spouse data. The joint-return
    // row passes with both. A flagged spouse with an individual settlement, or a joint settlement
    // without the flag, each gives an error on the method.
    z.malzonek(true);
    wypelnijMalzonkaPIT36(r);
}

void korekta81b(Zestaw& z, TVXTReport& r, bool zORDZU)
{
    // Switches the purpose from first filing to correction and ticks korekta_2, the art. 81b kind
    // that the rows below tie to an ORD-ZU.
    zaznacz(r, "kom_pit36_cel_1", false);
    zaznacz(r, "kom_pit36_cel_2");
    zaznacz(r, "kom_pit36_korekta_2");
    // The attached ORD-ZU gets a reason text. An ORD-ZU left without text raises its own error, as
    // the last PIT-36S row shows.
    if (zORDZU)
        ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie");
}

// Texts shared by several rows. OrdZuBezKorekty is expected on both PIT-36 and PIT-36S.
const char* const NieSposob = "Nie wybrano sposobu opodatkowania";
const char* const OrdZuBezKorekty =
    "Do deklaracji dołączony jest załącznik ORD-ZU. Jako cel złożenia należy wybrać korektę.";

// Method rows. With no method chosen, PIT-36 reports the method error and only the business-option
// rules beside it. The other rows pin the method errors that depend on the spouse.
const Przypadek Sposob[] = {
    pit36("valid return", nic, {}),
    pit36("no method: one error, no identification, purpose or persons; the business options still run",
          [](Zestaw& z, TVXTReport& r) {
              // Identification, purpose, person and address fields are broken along with the
              // method, yet each of them stays silent, and so does the spouse flag. Only the art.
              // 44 year without box 38 still reports, so the business options run regardless of
              // the method.
              zaznacz(r, "kom_pit36_sposob_1", false);
              ustaw(r, "kom_pit36_NIP_PESEL_podatnik", "");
              ustaw(r, "kom_pit36_urzad", "");
              zaznacz(r, "kom_pit36_cel_1", false);
              ustaw(r, "kom_pit36_nazwisko_podatnik", "");
              ustaw(r, "kom_pit36_kraj_podatnik", "");
              z.malzonek(true);
              ustaw(r, "kom_pit36_rok_zwolnienia_art44_ust7a", 2020);
          },
          {blad("PIT-36 poz. 6", NieSposob, "kom_pit36_sposob_1"),
           blad("PIT-36 poz. 38", "Przy wypełnionej poz. 58_1 należy wybrać poz. 38",
                "kom_pit36_5lat_zwolnienie_art44_ust7f")}),
    pit36("joint settlement without the spouse: no spouse rows",
          [](Zestaw&, TVXTReport& r) {
              // A joint settlement with no spouse in the set skips the spouse rows and puts the
              // error on the first method box.
              zaznacz(r, "kom_pit36_sposob_1", false);
              zaznacz(r, "kom_pit36_sposob_3");
          },
          {blad("PIT-36 poz. 6",
                "Nie zdefiniowano danych małżonka. Wróć na krok \"Wybór podatnika\" lub wybierz inny sposób "
                "opodatkowania",
                "kom_pit36_sposob_1")}),
    pit36("spouse chosen and an individual settlement",
          [](Zestaw& z, TVXTReport& r) {
              // A spouse in the set rules out sposob_4. Its text names both the individual
              // settlement and the one for single parents, and it marks the first method box.
              zMalzonkiem(z, r);
              zaznacz(r, "kom_pit36_sposob_2", false);
              zaznacz(r, "kom_pit36_sposob_4");
          },
          {blad("PIT-36 poz. 6",
                "Do rozliczenia dodałeś małżonka, nie możesz wybrać rozliczenia indywidualnego ani dla osób samotnie "
                "wychowujących dzieci",
                "kom_pit36_sposob_1")}),
    pit36("joint settlement with the spouse's data", zMalzonkiem, {}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Sposob, RegulyDeklaracji, ::testing::ValuesIn(Sposob));

// Identification rows: the number, the office, the purpose and the correction rules, each faulted
// alone.
const Przypadek Identyfikacja[] = {
    pit36("no identifier", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_NIP_PESEL_podatnik", ""); },
          {blad("PIT-36 poz. 1", P, "kom_pit36_NIP_PESEL_podatnik")}),
    pit36("no office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_urzad", ""); },
          {blad("PIT-36 poz. 9", P, "kom_pit36_urzad")}),
    pit36("specialised office",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_urzad", "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu"); },
          {blad("PIT-36 poz. 9",
                "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu jest Wyspecjalizowanym Urzędem Skarbowym. Dla "
                "bieżącej deklaracji należy wybrać inny US w danych podatnika.",
                "kom_pit36_urzad")}),
    pit36("no purpose skips the correction rows even with an ORD-ZU",
          [](Zestaw& z, TVXTReport& r) {
              // The correction is built with its ORD-ZU, then the correction box is cleared. Only
              // the purpose error remains, so neither the kind rule nor the ORD-ZU rule runs
              // without a purpose.
              korekta81b(z, r, true);
              zaznacz(r, "kom_pit36_cel_2", false);
          },
          {blad("PIT-36 poz. 10", "Nie wybrano celu złożenia formularza", "kom_pit36_cel_1")}),
    pit36("correction kind on a first filing", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit36_korekta_1"); },
          {blad("PIT-36 poz. 10", "Jeżeli wybrany jest rodzaj korekty należy wybrać korektę zeznania",
                "kom_pit36_cel_2")}),
    pit36("correction without its kind",
          [](Zestaw&, TVXTReport& r) {
              // Correction is chosen as the purpose but no kind is ticked. The error marks the
              // first kind box, at position 11.1.
              zaznacz(r, "kom_pit36_cel_1", false);
              zaznacz(r, "kom_pit36_cel_2");
          },
          {blad("PIT-36 poz. 11.1", "Należy wybrać rodzaj korekty", "kom_pit36_korekta_1")}),
    pit36("correction of art. 81b without ORD-ZU", [](Zestaw& z, TVXTReport& r) { korekta81b(z, r, false); },
          {blad("PIT-36 poz. 11", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit36_korekta_2")}),
    pit36("correction of art. 81b with ORD-ZU", [](Zestaw& z, TVXTReport& r) { korekta81b(z, r, true); }, {}),
    pit36("ORD-ZU on a first filing",
          [](Zestaw& z, TVXTReport& r) { ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie"); },
          {blad("PIT-36 poz. 10", OrdZuBezKorekty, "kom_pit36_cel_2")}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Identyfikacja, RegulyDeklaracji, ::testing::ValuesIn(Identyfikacja));

const Przypadek Osoby[] = {
    pit36("surname, first name and birth date",
          [](Zestaw&, TVXTReport& r) {
              // A date of 0 reads as no birth date, so each of the three fields reports on its
              // own.
              ustaw(r, "kom_pit36_nazwisko_podatnik", "");
              ustaw(r, "kom_pit36_imie_podatnik", "");
              data(r, "kom_pit36_data_ur_podatnik", 0);
          },
          {blad("PIT-36 poz. 12", P, "kom_pit36_nazwisko_podatnik"), blad("PIT-36 poz. 13", P, "kom_pit36_imie_podatnik"),
           blad("PIT-36 poz. 14", P, "kom_pit36_data_ur_podatnik")}),
    pit36("no country skips the address",
          [](Zestaw&, TVXTReport& r) {
              // With the country empty the town is not checked, and only the country error comes
              // back.
              ustaw(r, "kom_pit36_kraj_podatnik", "");
              ustaw(r, "kom_pit36_miasto_podatnik", "");
          },
          {blad("PIT-36 poz. 15", P, "kom_pit36_kraj_podatnik")}),
    pit36("the address in Poland typed in lower case",
          [](Zestaw&, TVXTReport& r) {
              // The country is matched without regard to case: lower-case polska still requires
              // all five Polish address parts.
              ustaw(r, "kom_pit36_kraj_podatnik", "polska");
              for (const char* k : {"kom_pit36_wojew_podatnik", "kom_pit36_powiat_podatnik", "kom_pit36_gmina_podatnik",
                                    "kom_pit36_miasto_podatnik", "kom_pit36_kod_poczt_podatnik"})
                  ustaw(r, k, "");
          },
          {blad("PIT-36 poz. 16", P, "kom_pit36_wojew_podatnik"), blad("PIT-36 poz. 17", P, "kom_pit36_powiat_podatnik"),
           blad("PIT-36 poz. 18", P, "kom_pit36_gmina_podatnik"), blad("PIT-36 poz. 22", P, "kom_pit36_miasto_podatnik"),
           blad("PIT-36 poz. 23", P, "kom_pit36_kod_poczt_podatnik")}),
    pit36("a leading blank makes the country foreign: town only",
          [](Zestaw&, TVXTReport& r) {
              // The address country is not trimmed. A leading blank makes " POLSKA" a foreign
              // country, so the cleared voivodeship is ignored and only the town is required; the
              // bank country further down is trimmed instead.
              ustaw(r, "kom_pit36_kraj_podatnik", " POLSKA");
              ustaw(r, "kom_pit36_wojew_podatnik", "");
              ustaw(r, "kom_pit36_miasto_podatnik", "");
          },
          {blad("PIT-36 poz. 22", P, "kom_pit36_miasto_podatnik")}),
    pit36("spouse's identifier, surname, first name and birth date",
          [](Zestaw& z, TVXTReport& r) {
              // With the spouse in the set, the spouse's identifier, surname, first name and birth
              // date each give their own error, at positions 2 and 24 to 26.
              zMalzonkiem(z, r);
              ustaw(r, "kom_pit36_NIP_PESEL_malz", "");
              ustaw(r, "kom_pit36_nazwisko_malz", "");
              ustaw(r, "kom_pit36_imie_malz", "");
              data(r, "kom_pit36_data_ur_malz", 0);
          },
          {blad("PIT-36 poz. 2", P, "kom_pit36_NIP_PESEL_malz"), blad("PIT-36 poz. 24", P, "kom_pit36_nazwisko_malz"),
           blad("PIT-36 poz. 25", P, "kom_pit36_imie_malz"), blad("PIT-36 poz. 26", P, "kom_pit36_data_ur_malz")}),
    pit36("spouse without country",
          [](Zestaw& z, TVXTReport& r) {
              // As for the taxpayer, an empty spouse country hides the rest of the spouse's
              // address, including the cleared town.
              zMalzonkiem(z, r);
              ustaw(r, "kom_pit36_kraj_malz", "");
              ustaw(r, "kom_pit36_miasto_malz", "");
          },
          {blad("PIT-36 poz. 27", P, "kom_pit36_kraj_malz")}),
    pit36("spouse's address in Poland",
          [](Zestaw& z, TVXTReport& r) {
              // The spouse's Polish address needs the same five parts as the taxpayer's, at
              // positions 28 to 30, 34 and 35.
              zMalzonkiem(z, r);
              for (const char* k : {"kom_pit36_wojew_malz", "kom_pit36_powiat_malz", "kom_pit36_gmina_malz",
                                    "kom_pit36_miasto_malz", "kom_pit36_kod_poczt_malz"})
                  ustaw(r, k, "");
          },
          {blad("PIT-36 poz. 28", P, "kom_pit36_wojew_malz"), blad("PIT-36 poz. 29", P, "kom_pit36_powiat_malz"),
           blad("PIT-36 poz. 30", P, "kom_pit36_gmina_malz"), blad("PIT-36 poz. 34", P, "kom_pit36_miasto_malz"),
           blad("PIT-36 poz. 35", P, "kom_pit36_kod_poczt_malz")}),
    pit36("spouse abroad without town",
          [](Zestaw& z, TVXTReport& r) {
              // Abroad only the spouse's town is required; the cleared postcode adds nothing.
              zMalzonkiem(z, r);
              ustaw(r, "kom_pit36_kraj_malz", "NIEMCY");
              ustaw(r, "kom_pit36_kod_poczt_malz", "");
              ustaw(r, "kom_pit36_miasto_malz", "");
          },
          {blad("PIT-36 poz. 34", P, "kom_pit36_miasto_malz")}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Osoby, RegulyDeklaracji, ::testing::ValuesIn(Osoby));

const Przypadek Dzialalnosc[] = {
    pit36("exemption years without their boxes",
          [](Zestaw&, TVXTReport& r) {
              // A year of exemption in 58_1 or 58_2 without box 38 or 39 gives an error on that
              // box, for each person separately.
              ustaw(r, "kom_pit36_rok_zwolnienia_art44_ust7a", 2021);
              ustaw(r, "kom_pit36_rok_zwolnienia_art44_ust7a_malz", 2022);
          },
          {blad("PIT-36 poz. 38", "Przy wypełnionej poz. 58_1 należy wybrać poz. 38",
                "kom_pit36_5lat_zwolnienie_art44_ust7f"),
           blad("PIT-36 poz. 39", "Przy wypełnionej poz. 58_2 należy wybrać poz. 39",
                "kom_pit36_5lat_zwolnienie_art44_ust7f_malz")}),
    pit36("exemption boxes with year 0; the other business options ticked together",
          [](Zestaw&, TVXTReport& r) {
              // Boxes 38 and 39 ticked with no year give the 58_1 and 58_2 errors, marked on the
              // boxes. In each pair ticked together, the resignation box and the
              // simplified-advance box carry the error, not their partners.
              zaznacz(r, "kom_pit36_5lat_zwolnienie_art44_ust7f");
              zaznacz(r, "kom_pit36_5lat_zwolnienie_art44_ust7f_malz");
              for (const char* k : {"kom_pit36_rezygnacja_art14b_ust2", "kom_pit36_metoda_art14b_ust2",
                                    "kom_pit36_rezygnacja_art14b_ust2_malz", "kom_pit36_metoda_art14b_ust2_malz",
                                    "kom_pit36_uproszczone_zaliczki_44_ust6b", "kom_pit36_kwartalne_zaliczki_44_ust3g",
                                    "kom_pit36_uproszczone_zaliczki_44_ust6b_malz",
                                    "kom_pit36_kwartalne_zaliczki_44_ust3g_malz"})
                  zaznacz(r, k);
          },
          {blad("PIT-36 poz. 48", "Pole nie może być zaznaczone gdy wybrana jest poz. 46",
                "kom_pit36_rezygnacja_art14b_ust2"),
           blad("PIT-36 poz. 49", "Pole nie może być zaznaczone gdy wybrana jest poz. 47",
                "kom_pit36_rezygnacja_art14b_ust2_malz"),
           blad("PIT-36 poz. 54", "Pole nie może być zaznaczone gdy wybrana jest poz. 52",
                "kom_pit36_uproszczone_zaliczki_44_ust6b"),
           blad("PIT-36 poz. 55", "Pole nie może być zaznaczone gdy wybrana jest poz. 53",
                "kom_pit36_uproszczone_zaliczki_44_ust6b_malz"),
           blad("PIT-36 poz. 58_1",
                "W przypadku wypełnienia poz. 38, pole nie może być puste. Rok podajemy wypełniając załącznik PIT/Z",
                "kom_pit36_5lat_zwolnienie_art44_ust7f"),
           blad("PIT-36 poz. 58_2",
                "W przypadku wypełnienia poz. 39, pole nie może być puste. Rok podajemy wypełniając załącznik PIT/Z",
                "kom_pit36_5lat_zwolnienie_art44_ust7f_malz")}),
    pit36("exemption box with its year",
          [](Zestaw&, TVXTReport& r) {
              // A ticked box with its year passes.
              zaznacz(r, "kom_pit36_5lat_zwolnienie_art44_ust7f");
              ustaw(r, "kom_pit36_rok_zwolnienia_art44_ust7a", 2021);
          },
          {}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Dzialalnosc, RegulyDeklaracji, ::testing::ValuesIn(Dzialalnosc));

// Loss-source text, asked for whether the loss is on the taxpayer's side or the spouse's, always
// on the one shared sources cell.
const char* const Straty = "Należy wymienić straty z lat ubiegłych";

const Przypadek Ulgi[] = {
    pit36("exempt apprenticeship without the young relief, both persons",
          [](Zestaw&, TVXTReport& r) {
              // Exempt apprenticeship needs the young relief box of the same person, and each side
              // gives its own error.
              ustaw(r, "kom_pit36_zwolnione_praktyki", 100.0);
              ustaw(r, "kom_pit36_zwolnione_praktyki_malz", 100.0);
          },
          {blad("PIT-36 poz. 59", "W przypadku wypełnienia poz. 71, należy wskazać Ulgę dla młodych.",
                "kom_pit36_ulga_mlodzi"),
           blad("PIT-36 poz. 60", "W przypadku wypełnienia poz. 72, należy wskazać Ulgę dla młodych.",
                "kom_pit36_ulga_mlodzi_malz")}),
    pit36("exempt revenues of exactly 85528 pass",
          [](Zestaw&, TVXTReport& r) {
              // 85000.00 + 528.00 = 85528.00 meets the exemption limit exactly and passes.
              ustaw(r, "kom_pit36_zwolnione_praca", 85000.0);
              ustaw(r, "kom_pit36_zwolnione_pozarolnicza", 528.0);
          },
          {}),
    pit36("exempt revenues above 85528, business included",
          [](Zestaw&, TVXTReport& r) {
              // Each person is summed separately, and business revenue counts. The taxpayer's
              // 85000.00 + 528.01 and the spouse's 85528.01 each exceed 85528.00 by one grosz.
              // Each error marks that person's employment cell and lists that person's five
              // positions.
              ustaw(r, "kom_pit36_zwolnione_praca", 85000.0);
              ustaw(r, "kom_pit36_zwolnione_pozarolnicza", 528.01);
              ustaw(r, "kom_pit36_zwolnione_pozarolnicza_malz", 85528.01);
          },
          {blad("PIT-36 poz. 67, 69, 71, 73, 75", LimitZwolnien, "kom_pit36_zwolnione_praca"),
           blad("PIT-36 poz. 68, 70, 72, 74, 76", LimitZwolnien, "kom_pit36_zwolnione_praca_malz")}),
    pit36("4+ box with three children marked",
          [](Zestaw& z, TVXTReport& r) {
              // Only the spouse's 4+ box is ticked, and the PIT/O marks three children, one short
              // of four. The error still marks the taxpayer's 4+ box, and its title names both
              // positions.
              zaznacz(r, "kom_pit36_ulga_4plus_malz");
              TVXTReport& pitO = z.zalacz(r, dPITO);
              wypelnijPITO(pitO);
              for (const char* k : {"kom_pitO_4plus_podatnik1", "kom_pitO_4plus_podatnik2", "kom_pitO_4plus_podatnik3"})
                  zaznacz(pitO, k);
          },
          {blad("PIT-36 poz. 63 lub 64",
                "Należy do zeznania dołączyć PIT/O z wypełnioną częścią E zawierającą dane co najmniej czworga dzieci "
                "uprawniających do ulgi dla rodzin 4+.",
                "kom_pit36_ulga_4plus")}),
    // Author costs without revenue also raise the notice of missing amounts.
    pit36("author costs of exactly 120000 pass",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_doch_koszt_prawa_art22_ust9", 120000.0); },
          {info("PIT-36 poz. 105, 106, 110, 111 i 109", UzupelnijKwoty, "kom_pit36_doch_przych_prawa")}),
    pit36("author costs above 120000, both persons",
          [](Zestaw&, TVXTReport& r) {
              // The author-cost limit holds per person across employment and rights. For the
              // taxpayer, 100000.00 + 20000.01 = 120000.01; for the spouse, 120000.01 in rights
              // alone. Each error marks that person's employment cost cell, and the taxpayer's
              // costs without revenue also bring two missing-amount notices.
              ustaw(r, "kom_pit36_doch_koszt_prawa_art22_ust9", 100000.0);
              ustaw(r, "kom_pit36_doch_koszt_praca_art22_ust9", 20000.01);
              ustaw(r, "kom_pit36_doch_koszt_prawa_art22_ust9_malz", 120000.01);
          },
          {blad("PIT-36 poz. 83 i 111", LimitPraw, "kom_pit36_doch_koszt_praca_art22_ust9"),
           blad("PIT-36 poz. 145 i 173", LimitPraw, "kom_pit36_doch_koszt_praca_art22_ust9_malz"),
           info("PIT-36 poz. 77, 78, 82, 83 i 81", UzupelnijKwoty, "kom_pit36_doch_przych_praca"),
           info("PIT-36 poz. 105, 106, 110, 111 i 109", UzupelnijKwoty, "kom_pit36_doch_przych_prawa")}),
    pit36("past losses without their sources",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_straty_lata_ub", 100.0); },
          {blad("PIT-36 poz. 205", Straty, "kom_pit36_straty_lata_ub_zrodla")}),
    pit36("a loss only on the spouse's side still asks for the sources",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_straty_lata_ub_malz", 100.0); },
          {blad("PIT-36 poz. 205", Straty, "kom_pit36_straty_lata_ub_zrodla")}),
    pit36("past losses with their sources",
          [](Zestaw&, TVXTReport& r) {
              // A loss on either side passes once the shared sources cell is filled.
              ustaw(r, "kom_pit36_straty_lata_ub_malz", 100.0);
              ustaw(r, "kom_pit36_straty_lata_ub_zrodla", "działalność 2023");
          },
          {}),
    pit36("addition to the tax without title", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_doliczenie_do_podatku", 10.0); },
          {blad("PIT-36 poz. 297", "Należy wymienić tytuł doliczenia", "kom_pit36_doliczenie_do_podatku_tytul")}),
    pit36("PIT/D group: taxpayer and form box are complete",
          [](Zestaw&, TVXTReport& r) {
              // A person box and a form box together pass for the taxpayer.
              zaznacz(r, "kom_pit36_pitd_podatnik");
              zaznacz(r, "kom_pit36_pitd_pit36");
          },
          {}),
    pit36("PIT/D group: spouse and form box need the number",
          [](Zestaw&, TVXTReport& r) {
              // A spouse box with a form box also needs the number in position 535. Without it,
              // one W error names all three positions.
              zaznacz(r, "kom_pit36_pitd_malz");
              zaznacz(r, "kom_pit36_pitd_pit28");
          },
          {blad("PIT-36 poz. 533, 534, 535", W, "kom_pit36_pitd_podatnik")}),
    pit36("PIT/D group: the number alone",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_nip_nazwiski_pitd", "1234567890"); },
          {blad("PIT-36 poz. 533, 534", W, "kom_pit36_pitd_podatnik")}),
    pit36("PIT/D group filled beside a PIT/D attachment",
          [](Zestaw&, TVXTReport& r) {
              // With kom_pit36_zal_pitD at 1, any filled group entry is an error, marked here on
              // the person box.
              zaznacz(r, "kom_pit36_pitd_podatnik");
              zaznacz(r, "kom_pit36_pitd_pit37");
              ustaw(r, "kom_pit36_zal_pitD", 1);
          },
          {blad("PIT-36 poz. 533, 534", "Przy dodaniu załącznika PIT-D nie wypełniamy danych w poz. 533, 534, 535",
                "kom_pit36_pitd_podatnik")}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Ulgi, RegulyDeklaracji, ::testing::ValuesIn(Ulgi));

const Przypadek Rachunek[] = {
    pit36("spouse's account box without joint settlement",
          [](Zestaw&, TVXTReport& r) {
              // The spouse's account box needs a joint settlement in position 6. This row does not
              // add the spouse, so the box is an error even with a well-formed IBAN.
              zaznacz(r, "kom_pit36_rezygnacja_malz");
              ustaw(r, "kom_pit36_iban", "PL61109010140000071219812874");
          },
          {blad("PIT-36 poz. 523", "Aby wskazać małżonka należy zaznaczyc w poz. 6 rozliczenie z małżonkiem",
                "kom_pit36_rezygnacja_malz")}),
    pit36("account without a box: the notation is not checked",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_iban", "123"); },
          {blad("PIT-36 poz. 536_2", "Należy wskazać \"podatnik\" lub/i \"małżonek\"", "kom_pit36_rezygnacja_podatnik")}),
    pit36("valid account of the spouses",
          [](Zestaw& z, TVXTReport& r) {
              // With the spouse in the set, the same box and IBAN pass.
              zMalzonkiem(z, r);
              zaznacz(r, "kom_pit36_rezygnacja_malz");
              ustaw(r, "kom_pit36_iban", "PL61109010140000071219812874");
          },
          {}),
    pit36("bank country Poland, trimmed and in any case",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_krajbank", " polska "); },
          {blad("PIT-36 poz. 537", "Pole dotyczy tylko rachunku zagranicznego.", "kom_pit36_krajbank")}),
    pit36("bank country not in the dictionary",
          [](Zestaw&, TVXTReport& r) {
              // For a country outside the dictionary, with SWIFT given, only the dictionary error
              // appears.
              ustaw(r, "kom_pit36_krajbank", "Atlantyda");
              ustaw(r, "kom_pit36_swift", "ATLAXXXX");
          },
          {blad("PIT-36 poz. 537", "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy.", "kom_pit36_krajbank")}),
    pit36("box ticked and no account", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit36_rezygnacja_podatnik"); },
          {blad("PIT-36 poz. 539 IBAN", "Po wypełnieniu poz. 536_1 lub 536_2 należy podać numer IBAN", "kom_pit36_iban")}),
    pit36("box ticked and a malformed account",
          [](Zestaw&, TVXTReport& r) {
              // 26 digits without the PL prefix fail the format. The account-without-box row shows
              // the format is checked only when a box is ticked.
              zaznacz(r, "kom_pit36_rezygnacja_podatnik");
              ustaw(r, "kom_pit36_iban", "61109010140000071219812874");
          },
          {blad("PIT-36 poz. 539 IBAN",
                "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)",
                "kom_pit36_iban")}),
    pit36("foreign bank without SWIFT", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_krajbank", "Niemcy"); },
          {blad("PIT-36 poz. 539 SWIFT", "Dla kraju innego niż POLSKA trzeba podać numer SWIFT", "kom_pit36_swift")}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Rachunek, RegulyDeklaracji, ::testing::ValuesIn(Rachunek));

// Expected text of the contributions notice, marked on the taxpayer's cell even when only the
// spouse's contributions are set.
const QString Skladki = u8("Do sumy składek społecznych i zdrowotnych pobranych z deklaracji z PIT-36 dodaj sumę innych "
                           "składek, dodatkowo zapłaconych i podlegających odliczeniu, pomniejszoną o składki odliczone "
                           "w PIT 36L, PIT 28 lub wykazanych jako odliczone w PIT-16A lub PIT-19A");
const char* const Zaliczki = "Proszę sprawdzić sumę wpłaconych zaliczek.";

// Rows for notices (info) about amounts. PIT-36 gives them beside its own errors, but drops them
// all once an attachment has an error.
const Przypadek Informacje[] = {
    pit36("employment amounts complete: only the cost notice",
          [](Zestaw&, TVXTReport& r) {
              // With revenue, costs and advance all set, the missing-amount notice stays quiet.
              // The cost notice for position 78 still comes.
              ustaw(r, "kom_pit36_doch_przych_praca", 50000.0);
              ustaw(r, "kom_pit36_doch_koszt_praca", 3000.0);
              ustaw(r, "kom_pit36_doch_zaliczka_praca", 4000.0);
          },
          {info("PIT-36 poz. 78", tekstKosztowPracy(), "kom_pit36_doch_koszt_praca")}),
    pit36("employment without advance",
          [](Zestaw&, TVXTReport& r) {
              // Dropping the advance adds the missing-amount notice for the employment group,
              // after the cost notice.
              ustaw(r, "kom_pit36_doch_przych_praca", 50000.0);
              ustaw(r, "kom_pit36_doch_koszt_praca", 3000.0);
          },
          {info("PIT-36 poz. 78", tekstKosztowPracy(), "kom_pit36_doch_koszt_praca"),
           info("PIT-36 poz. 77, 78, 82, 83 i 81", UzupelnijKwoty, "kom_pit36_doch_przych_praca")}),
    pit36("exempt employment revenue does not quiet the missing-amount notice",
          [](Zestaw&, TVXTReport& r) {
              // Exempt employment revenue does not quiet the notice: revenue under art. 22 ust. 9
              // alone still raises the missing-amount notice for the employment group.
              ustaw(r, "kom_pit36_zwolnione_praca", 20000.0);
              ustaw(r, "kom_pit36_doch_przych_praca_art22_ust9", 1000.0);
          },
          {info("PIT-36 poz. 77, 78, 82, 83 i 81", UzupelnijKwoty, "kom_pit36_doch_przych_praca")}),
    pit36("spouse's employment", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_doch_2_praca_dochod", 10.0); },
          {info("PIT-36 poz. 136", tekstKosztowPracy(), "kom_pit36_doch_koszt_praca_malz")}),
    pit36("contract without costs, exempt contract revenue beside it",
          [](Zestaw&, TVXTReport& r) {
              // Contract revenue and advance without costs give the cost notice and the
              // missing-amount notice for positions 98, 99 and 102. The exempt contract revenue
              // beside them changes neither.
              ustaw(r, "kom_pit36_zwolnione_zlecenie", 500.0);
              ustaw(r, "kom_pit36_doch_przych_dzielo", 1000.0);
              ustaw(r, "kom_pit36_doch_zaliczka_dzielo", 120.0);
          },
          {info("PIT-36 poz. 99", tekstKosztowUmow(), "kom_pit36_doch_koszt_dzielo"),
           info("PIT-36 poz. 98, 99, 102", UzupelnijKwoty, "kom_pit36_doch_przych_dzielo")}),
    pit36("spouse's contract", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_doch_zaliczka_dzielo_malz", 10.0); },
          {info("PIT-36 poz. 157", tekstKosztowUmow(), "kom_pit36_doch_koszt_dzielo_malz")}),
    pit36("rights without costs",
          [](Zestaw&, TVXTReport& r) {
              // Rights revenue and advance without costs give only the missing-amount notice. No
              // cost notice is expected here, unlike for employment and contracts.
              ustaw(r, "kom_pit36_doch_przych_prawa", 1000.0);
              ustaw(r, "kom_pit36_doch_zaliczka_prawa", 10.0);
          },
          {info("PIT-36 poz. 105, 106, 110, 111 i 109", UzupelnijKwoty, "kom_pit36_doch_przych_prawa")}),
    pit36("contributions", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_skladki_na_ub_sp_i_zdr_malz", 10.0); },
          {info("PIT-36 poz. 404, 405", Skladki, "kom_pit36_skladki_na_ub_sp_i_zdr")}),
    pit36("no advance paid", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_suma_wp_zaliczek", 0.0); },
          {info("PIT-36 poz. 419", Zaliczki, "kom_pit36_suma_wp_zaliczek")}),
    pit36("own errors do not suppress the notices",
          [](Zestaw&, TVXTReport& r) {
              // The return's own error and the notice are both reported, the error first.
              ustaw(r, "kom_pit36_NIP_PESEL_podatnik", "");
              ustaw(r, "kom_pit36_suma_wp_zaliczek", 0.0);
          },
          {blad("PIT-36 poz. 1", P, "kom_pit36_NIP_PESEL_podatnik"),
           info("PIT-36 poz. 419", Zaliczki, "kom_pit36_suma_wp_zaliczek")}),
    pit36("an error of a PIT/PM suppresses every notice",
          [](Zestaw& z, TVXTReport& r) {
              // Zero advances and set contributions would each bring a notice, but all notices are
              // dropped once the attached PIT/PM has an error. Only that error is returned.
              ustaw(r, "kom_pit36_suma_wp_zaliczek", 0.0);
              ustaw(r, "kom_pit36_skladki_na_ub_sp_i_zdr", 10.0);
              TVXTReport& pm = z.zalacz(r, dPITPM);
              wypelnijZalacznik(pm);
              ustaw(pm, "kom_pitPM_kraj_1", "");
          },
          {blad("PIT/PM poz. 9", P, "kom_pitPM_kraj_1")}),
};
INSTANTIATE_TEST_SUITE_P(Pit36Informacje, RegulyDeklaracji, ::testing::ValuesIn(Informacje));

// PIT-36S rows run a smaller set of rules at other positions. Here a correction kind on a first
// filing passes.
const Przypadek Pit36S[] = {
    pit36S("valid return", nic, {}),
    pit36S("identification",
           [](Zestaw&, TVXTReport& r) {
               // On PIT-36S the identification and person errors sit at positions 1, 5, 8, 9 and
               // 10.
               ustaw(r, "kom_pit36_NIP_PESEL_podatnik", "");
               ustaw(r, "kom_pit36_urzad", "");
               ustaw(r, "kom_pit36_nazwisko_podatnik", "");
               ustaw(r, "kom_pit36_imie_podatnik", "");
               data(r, "kom_pit36_data_ur_podatnik", 0);
           },
           {blad("PIT-36S poz. 1", P, "kom_pit36_NIP_PESEL_podatnik"), blad("PIT-36S poz. 5", P, "kom_pit36_urzad"),
            blad("PIT-36S poz. 8", P, "kom_pit36_nazwisko_podatnik"), blad("PIT-36S poz. 9", P, "kom_pit36_imie_podatnik"),
            blad("PIT-36S poz. 10", P, "kom_pit36_data_ur_podatnik")}),
    pit36S("specialised office",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_urzad", "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu"); },
           {blad("PIT-36S poz. 5",
                 "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu jest Wyspecjalizowanym Urzędem Skarbowym. Dla "
                 "bieżącej deklaracji należy wybrać inny US w danych podatnika.",
                 "kom_pit36_urzad")}),
    pit36S("no purpose skips the correction rows even with an ORD-ZU",
           [](Zestaw& z, TVXTReport& r) {
               // As on PIT-36, with no purpose the correction and ORD-ZU rules are skipped. The
               // error is at position 6.
               korekta81b(z, r, true);
               zaznacz(r, "kom_pit36_cel_2", false);
           },
           {blad("PIT-36S poz. 6", "Nie wybrano celu złożenia formularza", "kom_pit36_cel_1")}),
    pit36S("a correction kind on a first filing passes", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit36_korekta_1"); },
           {}),
    pit36S("correction without its kind",
           [](Zestaw&, TVXTReport& r) {
               // The kind error is at position 7 on PIT-36S, not 11.1.
               zaznacz(r, "kom_pit36_cel_1", false);
               zaznacz(r, "kom_pit36_cel_2");
           },
           {blad("PIT-36S poz. 7", "Należy wybrać rodzaj korekty", "kom_pit36_korekta_1")}),
    pit36S("correction of art. 81b without ORD-ZU", [](Zestaw& z, TVXTReport& r) { korekta81b(z, r, false); },
           {blad("PIT-36S poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit36_korekta_2")}),
    pit36S("ORD-ZU on a first filing",
           [](Zestaw& z, TVXTReport& r) { ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie"); },
           {blad("PIT-36S poz. 6", OrdZuBezKorekty, "kom_pit36_cel_2")}),
    pit36S("the deceased's addition without its year; both exchange-difference boxes; an addition without title",
           [](Zestaw&, TVXTReport& r) {
               // Three faults at once, each with its own error: the deceased's addition box
               // without its year, both exchange-difference boxes ticked, and an addition to the
               // tax without its title.
               zaznacz(r, "kom_pit36_doliczenia_art44_ust7fi7l");
               zaznacz(r, "kom_pit36_rez_roz_kursowe_14b_ust2");
               zaznacz(r, "kom_pit36_roz_kursowe_14b_ust2");
               ustaw(r, "kom_pit36_doliczenie_do_podatku", 10.0);
           },
           {blad("PIT-36S poz. 19", "W przypadku wypełnienia poz. 11, pole nie może być puste.",
                 "kom_pit36_rok_zwolnienia_art44_ust7a_zmarly"),
            blad("PIT-36S poz. 14", "Pole nie może być zaznaczone gdy wybrana jest poz. 13",
                 "kom_pit36_rez_roz_kursowe_14b_ust2"),
            blad("PIT-36S poz. 51", "Należy wymienić tytuł doliczenia", "kom_pit36_doliczenie_do_podatku_tytul")}),
    pit36S("the deceased's addition with its year",
           [](Zestaw&, TVXTReport& r) {
               // The deceased's addition box with its year passes.
               zaznacz(r, "kom_pit36_doliczenia_art44_ust7fi7l");
               ustaw(r, "kom_pit36_rok_zwolnienia_art44_ust7a_zmarly", 2021);
           },
           {}),
    pit36S("no advance paid", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36_suma_wp_zaliczek", 0.0); },
           {info("PIT-36S poz. 113", Zaliczki, "kom_pit36_suma_wp_zaliczek")}),
    pit36S("an attachment's error suppresses the notice",
           [](Zestaw& z, TVXTReport& r) {
               // The correction is built without ORD-ZU, then an ORD-ZU is attached with no reason
               // text. The missing-ORD-ZU error is gone, the empty text becomes the attachment's
               // error, and that error holds back the zero-advances notice.
               ustaw(r, "kom_pit36_suma_wp_zaliczek", 0.0);
               korekta81b(z, r, false);
               z.zalacz(r, dORDZU);
           },
           {blad("ORD-ZU poz. 13", "Treść uzasadnienia korekty nie może być pusta", "kom_ordzu_tresc")}),
};
INSTANTIATE_TEST_SUITE_P(Pit36S, RegulyDeklaracji, ::testing::ValuesIn(Pit36S));

// Expected text of the million notice on PIT-36. It is marked on no cell.
const QString Milion = u8("Twój dochód przekroczył 1 000 000 zł. Pamiętaj o opodatkowaniu nadwyżki ponad tą kwotę Daniną "
                          "solidarnościową w wysokości 4% podatku. Po wysyłce PITa złóż formularz DSF-1, dostępny w "
                          "Aktywnych Deklaracjach.");

TEST(RegulyPIT36Dochod, MillionNoticeOnPit36AboveTheSetIncomeAndNeverOnPit36S)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& pit36 = z.dodaj(dPIT36);
    wypelnijPIT36(pit36);
    // The third argument of sprawdz is the income. 1000000.00 gives nothing and 1000000.01 gives
    // the notice, so only income strictly above one million triggers it.
    EXPECT_TRUE(sprawdz(z, pit36, 1000000.0).empty());
    EXPECT_EQ(sprawdz(z, pit36, 1000000.01), std::vector<Komunikat>{info("PIT-36", Milion, "")});
    // A PIT-36S added to the same set never gets the notice, even at 2000000.00.
    TVXTReport& pit36S = z.dodaj(dPIT36S);
    wypelnijPIT36S(pit36S);
    EXPECT_TRUE(sprawdz(z, pit36S, 2000000.0).empty());
}

TEST(RegulyPIT36Masowo, BulkCheckReturnsTheErrorsAsLinesAndNoNotices)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& pit36 = z.dodaj(dPIT36);
    wypelnijPIT36(pit36);
    ustaw(pit36, "kom_pit36_urzad", "");
    // Employment revenue with no costs or advance would bring notices in the per-return check, but
    // the bulk check lists none of them.
    ustaw(pit36, "kom_pit36_doch_przych_praca", 1000.0);
    TVXTReport& pm = z.zalacz(pit36, dPITPM);
    wypelnijZalacznik(pm);
    // 44000 is a date value that the PIT/PM rule rejects as earlier than the minimum shown in the
    // expected line.
    data(pm, "kom_pitPM_data_powrotu_2", 44000);
    TVXTReport& nzi = z.zalacz(pit36, dPITNZI);
    wypelnijZalacznik(nzi);
    // Row 3 of PIT/NZI gets a kind and both yes boxes but no value, which gives the C.3 error.
    ustaw(nzi, "kom_pitNZI_rodzaj_skladnika_3", "Obligacje");
    zaznacz(nzi, "kom_pitNZI_wartosc_okreslona_tak_3");
    zaznacz(nzi, "kom_pitNZI_wartosc_potwierdzona_tak_3");
    QStringList bledy;
    // The bulk check returns the error count, 3, and appends each error to bledy as "title: text".
    // The main return comes first, then the PIT/PM and the PIT/NZI in the order they were
    // attached.
    EXPECT_EQ(SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit36, nullptr, &bledy, 0), 3);
    EXPECT_EQ(bledy, QStringList({u8("PIT-36 poz. 9: Pole nie może być puste"),
                                  u8("PIT/PM poz. 14: Data nie może być wcześniejsza niż: 2023-01-01"),
                                  u8("PIT/NZI C.3 poz. 12.: Należy podać wartość składnika")}));
    // Besides listing the error, the bulk check marks the faulty cell of the main return with
    // csError.
    EXPECT_EQ(pit36.GetCell("kom_pit36_urzad")->CellState, csError);
}

} // namespace
