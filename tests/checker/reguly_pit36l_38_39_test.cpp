// The rules of PIT-36L, PIT-36LS, PIT-38 and PIT-39: each fault of a valid
// return gives its own message, with its title, text and marked cell, and
// nothing else; the boundaries of the years, limits and rates.

#include "tests/checker/checker_fixtures.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekDeklaracji;
using Zmiana = ZmianaDeklaracji;

// Tables of cases for the PIT-36L, PIT-36LS, PIT-38 and PIT-39 returns. Each case pairs a name, a
// change applied to a valid return and the complete list of messages the check must then give; an
// empty list means the change must pass silently. The four small builders only bind the form kind
// through naFormularzu. Each table is handed to the RegulyDeklaracji parameterized suite, one test
// per element. A closing test takes all four forms past the income threshold, first without and
// then with a PIT/ZG attachment.
Przypadek pit36L(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return naFormularzu(dPIT36L, nazwa, std::move(zmiana), std::move(oczekiwane));
}
Przypadek pit36LS(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return naFormularzu(dPIT36LS, nazwa, std::move(zmiana), std::move(oczekiwane));
}
Przypadek pit38(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return naFormularzu(dPIT38, nazwa, std::move(zmiana), std::move(oczekiwane));
}
Przypadek pit39(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return naFormularzu(dPIT39, nazwa, std::move(zmiana), std::move(oczekiwane));
}

// Shared by the PIT-36L and PIT-36LS exemption-year cases. The message is tied to the exemption
// box, not to the year cell, and it fires for 1999 but not for 2000.
const char* const RokPITZ = "Pole nie może być puste. Rok podajemy wypełniając załącznik PIT/Z";
// Used for both directions of the loss rule: an amount without sources and sources without an
// amount are both reported on the sources cell.
const char* const Straty = "Należy wymienić straty z lat ubiegłych";
// The title message is expected on the title cell, although the case only fills the amount.
const char* const Doliczenie = "Należy wymienić tytuł doliczenia";

// PIT-36L and PIT-36LS share every kom_pit36L_ field name, so only the form kind and the position
// labels in the messages tell their cases apart.
const Przypadek Pit36L[] = {
    pit36L("valid return", bezZmian, {}),
    pit36L("no number, no office",
           [](Zestaw&, TVXTReport& r) {
               // Both blank cells must be reported in the same run, so one empty field does not
               // hide the next.
               ustaw(r, "kom_pit36L_NIP_podatnik", "");
               ustaw(r, "kom_pit36L_urzad", "");
           },
           {blad("PIT-36L poz. 1", P, "kom_pit36L_NIP_podatnik"), blad("PIT-36L poz. 5", P, "kom_pit36L_urzad")}),
    pit36L("specialised office",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_urzad", UrzadWyspecjalizowany); },
           {blad("PIT-36L poz. 5", TekstUrzeduWyspecjalizowanego, "kom_pit36L_urzad")}),
    pit36L("no purpose skips the correction rows even with an ORD-ZU",
           [](Zestaw& z, TVXTReport& r) {
               // The correction is set up with an ORD-ZU attached, and then the purpose is
               // cleared. Only the missing-purpose message is expected, so with no purpose the
               // correction and ORD-ZU rows are not checked at all.
               korektaArt81b(z, r, "kom_pit36L_", true);
               zaznacz(r, "kom_pit36L_cel_2", false);
           },
           {blad("PIT-36L poz. 6", TekstBrakuCelu, "kom_pit36l_cel_1")}),
    pit36L("correction kind on a first filing",
           [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit36L_korekta_1"); },
           {blad("PIT-36L poz. 6", TekstRodzajuPrzyZlozeniu, "kom_pit36L_cel_2")}),
    pit36L("correction without its kind",
           [](Zestaw& z, TVXTReport& r) {
               // The correction is set up without ORD-ZU, and then its second kind box is
               // unticked. Only the missing-kind message is expected, so the absent ORD-ZU is not
               // reported once no kind is chosen.
               korektaArt81b(z, r, "kom_pit36L_", false);
               zaznacz(r, "kom_pit36L_korekta_2", false);
           },
           {blad("PIT-36L poz. 7", TekstBrakuRodzaju, "kom_pit36L_korekta_1")}),
    pit36L("correction of art. 81b without ORD-ZU: the text ends without a full stop",
           [](Zestaw& z, TVXTReport& r) { korektaArt81b(z, r, "kom_pit36L_", false); },
           {blad("PIT-36L poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU", "kom_pit36L_korekta_2")}),
    pit36L("correction of art. 81b with ORD-ZU", [](Zestaw& z, TVXTReport& r) { korektaArt81b(z, r, "kom_pit36L_", true); },
           {}),
    pit36L("ORD-ZU on a first filing",
           dolaczORDZU,
           {blad("PIT-36L poz. 6", TekstORDZUBezKorekty, "kom_pit36L_cel_2")}),
    pit36L("no surname, first name or birth date",
           [](Zestaw&, TVXTReport& r) {
               ustaw(r, "kom_pit36L_nazwisko_podatnik", "");
               ustaw(r, "kom_pit36L_imie_podatnik", "");
               // A date of 0 must count as empty and get the same message as the blank names.
               data(r, "kom_pit36L_data_ur_podatnik", 0);
           },
           {blad("PIT-36L poz. 8", P, "kom_pit36L_nazwisko_podatnik"), blad("PIT-36L poz. 9", P, "kom_pit36L_imie_podatnik"),
            blad("PIT-36L poz. 10", P, "kom_pit36L_data_ur_podatnik")}),
    pit36L("five-year exemption from 1999",
           [](Zestaw&, TVXTReport& r) {
               // With the box ticked, 1999 is reported on the box itself; the next case shows that
               // 2000 passes, so the boundary lies between these two years.
               zaznacz(r, "kom_pit36L_5lat_zwolnienie_art44_ust7f");
               ustaw(r, "kom_pit36L_rok_zwolnienia_art44_ust7a", 1999);
           },
           {blad("PIT-36L poz. 21", RokPITZ, "kom_pit36L_5lat_zwolnienie_art44_ust7f")}),
    pit36L("five-year exemption from 2000",
           [](Zestaw&, TVXTReport& r) {
               zaznacz(r, "kom_pit36L_5lat_zwolnienie_art44_ust7f");
               // 2000 is the first accepted year. The next case sets 1999 with the box unticked
               // and expects nothing, so the year is read only when the box is ticked.
               ustaw(r, "kom_pit36L_rok_zwolnienia_art44_ust7a", 2000);
           },
           {}),
    pit36L("a year without the exemption box is never reported",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_rok_zwolnienia_art44_ust7a", 1999); }, {}),
    pit36L("boxes that exclude each other",
           [](Zestaw&, TVXTReport& r) {
               // Four boxes in two exclusive pairs, poz. 14 with 15 and poz. 17 with 18. Only the
               // later box of each pair is reported.
               zaznacz(r, "kom_pit36L_rezygnacja_art14b_ust2");
               zaznacz(r, "kom_pit36L_metoda_art14b_ust2");
               zaznacz(r, "kom_pit36L_uproszczone_zaliczki_44_ust6b");
               zaznacz(r, "kom_pit36L_kwartalne_zaliczki_44_ust3g");
           },
           {blad("PIT-36L poz. 15", "Pole nie może być zaznaczone gdy wybrana jest poz. 14",
                 "kom_pit36L_rezygnacja_art14b_ust2"),
            blad("PIT-36L poz. 18", "Pole nie może być zaznaczone gdy wybrana jest poz. 17",
                 "kom_pit36L_uproszczone_zaliczki_44_ust6b")}),
    pit36L("relief box ticked with 0, revenue without its box",
           [](Zestaw&, TVXTReport& r) {
               // Ticking the return relief with no revenue is reported on the revenue cell. The
               // senior revenue, negative and without its box, gets the same message on its own
               // cell.
               zaznacz(r, "kom_pit36L_ulga_powrot");
               ustawBezProgu(r, "kom_pit36L_ulga_senior_przychod", -10.0);
           },
           {blad("PIT-36L poz. 22 i 23", W, "kom_pit36L_ulga_powrot_przychod"),
            blad("PIT-36L poz. 26 i 27", W, "kom_pit36L_ulga_senior_przychod")}),
    pit36L("relief box ticked with 0.01 passes",
           [](Zestaw&, TVXTReport& r) {
               // 0.01 is the smallest revenue that clears the ticked-box rule.
               zaznacz(r, "kom_pit36L_ulga_powrot");
               ustaw(r, "kom_pit36L_ulga_powrot_przychod", 0.01);
           },
           {}),
    pit36L("exempt revenues of exactly 85528 pass",
           [](Zestaw&, TVXTReport& r) {
               // 50000 + 35528 = 85528, exactly at the limit, so this case passes.
               zaznacz(r, "kom_pit36L_ulga_powrot");
               ustaw(r, "kom_pit36L_ulga_powrot_przychod", 50000.0);
               zaznacz(r, "kom_pit36L_ulga_senior");
               ustaw(r, "kom_pit36L_ulga_senior_przychod", 35528.0);
           },
           {}),
    pit36L("exempt revenues of 85528.01",
           [](Zestaw&, TVXTReport& r) {
               // 50000 + 35528.01 = 85528.01 fails. The message lands on the return-relief revenue
               // cell even though the senior amount pushed the sum over, and its label names
               // positions 23, 25 and 27 together.
               zaznacz(r, "kom_pit36L_ulga_powrot");
               ustaw(r, "kom_pit36L_ulga_powrot_przychod", 50000.0);
               zaznacz(r, "kom_pit36L_ulga_senior");
               ustaw(r, "kom_pit36L_ulga_senior_przychod", 35528.01);
           },
           {blad("PIT-36L poz. 23, 25, 27", LimitZwolnien, "kom_pit36L_ulga_powrot_przychod")}),
    pit36L("4+ relief without four children on PIT/O",
           [](Zestaw&, TVXTReport& r) {
               // The message sits on the 4+ box, not on its revenue cell, and its long text is
               // compared whole, both literal pieces joined.
               zaznacz(r, "kom_pit36L_ulga_4plus");
               ustaw(r, "kom_pit36L_ulga_4plus_przychod", 1000.0);
           },
           {blad("PIT-36L poz. 24",
                 "Należy do zeznania dołączyć PIT/O z wypełnioną częścią E zawierającą dane co najmniej czworga dzieci "
                 "uprawniających do ulgi dla rodzin 4+.",
                 "kom_pit36L_ulga_4plus")}),
    pit36L("a loss without its sources", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_straty_lata_ub", 500.0); },
           {blad("PIT-36L poz. 38", Straty, "kom_pit36L_straty_lata_ub_zrodla")}),
    pit36L("sources without a loss",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_straty_lata_ub_zrodla", "działalność 2023"); },
           {blad("PIT-36L poz. 38", Straty, "kom_pit36L_straty_lata_ub_zrodla")}),
    pit36L("an addition to the tax without its title",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_doliczenia_do_podatku", 100.0); },
           {blad("PIT-36L poz. 75", Doliczenie, "kom_pit36L_doliczenie_do_podatku_tytul")}),
    pit36L("a bank in Poland in any case and blanks: only the foreign-account message",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_krajbank", " polska "); },
           {blad("PIT-36L poz. 190", "Pole dotyczy tylko rachunku zagranicznego.", "kom_pit36L_krajbank")}),
    pit36L("a country not on the list needs SWIFT too",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_krajbank", "Atlantyda"); },
           {blad("PIT-36L poz. 190", "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy.", "kom_pit36L_krajbank"),
            blad("PIT-36L poz. 192 SWIFT", "Dla kraju innego niż POLSKA trzeba podać numer SWIFT", "kom_pit36L_swift")}),
    pit36L("a foreign bank with SWIFT and a good account",
           [](Zestaw&, TVXTReport& r) {
               // A listed foreign country brings no foreign-account message, unlike " polska ".
               // With SWIFT present and this account, nothing at all is reported.
               ustaw(r, "kom_pit36L_krajbank", "NIEMCY");
               ustaw(r, "kom_pit36L_swift", "DEUTDEFF");
               ustaw(r, "kom_pit36L_iban", "DE89370400440532013000");
           },
           {}),
    pit36L("an account is validated with no boxes that enable it",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_iban", "12 3456"); },
           {blad("PIT-36L poz. 192 IBAN",
                 "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)",
                 "kom_pit36L_iban")}),
};
// Each table element becomes one instance of the RegulyDeklaracji test; ValuesIn copies the
// elements out of the array.
INSTANTIATE_TEST_SUITE_P(Pit36L, RegulyDeklaracji, ::testing::ValuesIn(Pit36L));

// PIT-36LS cases run on the same kom_pit36L_ fields as PIT-36L. Several rules sit at other
// positions here (poz. 14, 19, 49), and some PIT-36L rules do not apply.
const Przypadek Pit36LS[] = {
    pit36LS("valid return", bezZmian, {}),
    pit36LS("no number, office or persons",
            [](Zestaw&, TVXTReport& r) {
                // All five blanks are expected in one run, each labelled PIT-36LS rather than
                // PIT-36L.
                ustaw(r, "kom_pit36L_NIP_podatnik", "");
                ustaw(r, "kom_pit36L_urzad", "");
                ustaw(r, "kom_pit36L_nazwisko_podatnik", "");
                ustaw(r, "kom_pit36L_imie_podatnik", "");
                data(r, "kom_pit36L_data_ur_podatnik", 0);
            },
            {blad("PIT-36LS poz. 1", P, "kom_pit36L_NIP_podatnik"), blad("PIT-36LS poz. 5", P, "kom_pit36L_urzad"),
             blad("PIT-36LS poz. 8", P, "kom_pit36L_nazwisko_podatnik"),
             blad("PIT-36LS poz. 9", P, "kom_pit36L_imie_podatnik"),
             blad("PIT-36LS poz. 10", P, "kom_pit36L_data_ur_podatnik")}),
    pit36LS("specialised office",
            [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_urzad", UrzadWyspecjalizowany); },
            {blad("PIT-36LS poz. 5", TekstUrzeduWyspecjalizowanego, "kom_pit36L_urzad")}),
    pit36LS("no purpose", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit36L_cel_1", false); },
            {blad("PIT-36LS poz. 6", TekstBrakuCelu, "kom_pit36L_cel_1")}),
    pit36LS("a correction kind on a first filing is not its rule",
            [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit36L_korekta_1"); }, {}),
    pit36LS("correction without its kind",
            [](Zestaw& z, TVXTReport& r) {
                // Same setup as on PIT-36L, and again only the kind message appears.
                korektaArt81b(z, r, "kom_pit36L_", false);
                zaznacz(r, "kom_pit36L_korekta_2", false);
            },
            {blad("PIT-36LS poz. 7", TekstBrakuRodzaju, "kom_pit36L_korekta_1")}),
    pit36LS("correction of art. 81b without ORD-ZU",
            [](Zestaw& z, TVXTReport& r) { korektaArt81b(z, r, "kom_pit36L_", false); },
            {blad("PIT-36LS poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit36L_korekta_2")}),
    pit36LS("ORD-ZU on a first filing",
            dolaczORDZU,
            {blad("PIT-36LS poz. 6", TekstORDZUBezKorekty, "kom_pit36L_cel_2")}),
    pit36LS("the deceased's exemption from 1999",
            [](Zestaw&, TVXTReport& r) {
                // On PIT-36LS the year goes in the _zmarly field and the message in the doliczenia
                // box. The 1999 versus 2000 boundary matches PIT-36L.
                zaznacz(r, "kom_pit36L_doliczenia_art44_ust7fi7l");
                ustaw(r, "kom_pit36L_rok_zwolnienia_art44_ust7a_zmarly", 1999);
            },
            {blad("PIT-36LS poz. 19", RokPITZ, "kom_pit36L_doliczenia_art44_ust7fi7l")}),
    pit36LS("the deceased's exemption from 2000",
            [](Zestaw&, TVXTReport& r) {
                zaznacz(r, "kom_pit36L_doliczenia_art44_ust7fi7l");
                ustaw(r, "kom_pit36L_rok_zwolnienia_art44_ust7a_zmarly", 2000);
            },
            {}),
    pit36LS("exchange differences both ways",
            [](Zestaw&, TVXTReport& r) {
                // When both exchange-difference boxes are ticked, only the resignation box (poz.
                // 14) is reported.
                zaznacz(r, "kom_pit36L_roznice_kursowe_art14b_ust2_rezygnacja");
                zaznacz(r, "kom_pit36L_roznice_kursowe_art14b_ust2");
            },
            {blad("PIT-36LS poz. 14", "Pole nie może być zaznaczone gdy wybrana jest poz. 13",
                  "kom_pit36L_roznice_kursowe_art14b_ust2_rezygnacja")}),
    pit36LS("an addition to the tax without its title",
            [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit36L_doliczenia_do_podatku", 100.0); },
            {blad("PIT-36LS poz. 49", Doliczenie, "kom_pit36L_doliczenie_do_podatku_tytul")}),
    pit36LS("no relief, loss or bank rules",
            [](Zestaw&, TVXTReport& r) {
                // On PIT-36L these inputs raise relief, loss, bank-country and account messages.
                // On PIT-36LS they must give none, so none of those rules runs for this form.
                zaznacz(r, "kom_pit36L_ulga_powrot");
                ustaw(r, "kom_pit36L_straty_lata_ub", 500.0);
                ustaw(r, "kom_pit36L_krajbank", "POLSKA");
                ustaw(r, "kom_pit36L_iban", "12");
            },
            {}),
};
INSTANTIATE_TEST_SUITE_P(Pit36LS, RegulyDeklaracji, ::testing::ValuesIn(Pit36LS));

// The hint is expected when a base is filled but its rate is empty. The other text is expected
// when a rate exceeds 19, and both are compared character for character.
const char* const WpiszStawke = "Wpisz stawkę podatku np. 19";
const char* const StawkaZaWysoka = "Stawka podatku nie może być wyższa nić 19";

// PIT-38 cases. Unlike the PIT-36 forms, it checks the taxpayer's address and the two tax rates.
const Przypadek Pit38[] = {
    pit38("valid return", bezZmian, {}),
    pit38("no number, no office",
          [](Zestaw&, TVXTReport& r) {
              ustaw(r, "kom_pit38_NIP_PESEL_podatnik", "");
              ustaw(r, "kom_pit38_urzad", "");
          },
          {blad("PIT-38 poz. 1", P, "kom_pit38_NIP_PESEL_podatnik"), blad("PIT-38 poz. 5", P, "kom_pit38_urzad")}),
    pit38("specialised office",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit38_urzad", UrzadWyspecjalizowany); },
          {blad("PIT-38 poz. 5", TekstUrzeduWyspecjalizowanego, "kom_pit38_urzad")}),
    pit38("no purpose: one error and no correction rows",
          [](Zestaw& z, TVXTReport& r) {
              // With no purpose, even a correction that has its ORD-ZU yields only the
              // missing-purpose message.
              korektaArt81b(z, r, "kom_pit38_", true);
              zaznacz(r, "kom_pit38_cel_2", false);
          },
          {blad("PIT-38 poz. 6", TekstBrakuCelu, "kom_pit38_cel_1")}),
    pit38("correction kind on a first filing", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit38_korekta_2"); },
          {blad("PIT-38 poz. 6", TekstRodzajuPrzyZlozeniu, "kom_pit38_cel_2")}),
    pit38("correction without its kind",
          [](Zestaw& z, TVXTReport& r) {
              // Here the missing-kind message is labelled poz. 7.1, while PIT-36L and PIT-36LS
              // label the same rule poz. 7.
              korektaArt81b(z, r, "kom_pit38_", false);
              zaznacz(r, "kom_pit38_korekta_2", false);
          },
          {blad("PIT-38 poz. 7.1", TekstBrakuRodzaju, "kom_pit38_korekta_1")}),
    pit38("correction of art. 81b without ORD-ZU", [](Zestaw& z, TVXTReport& r) { korektaArt81b(z, r, "kom_pit38_", false); },
          {blad("PIT-38 poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit38_korekta_2")}),
    pit38("ORD-ZU on a first filing",
          dolaczORDZU,
          {blad("PIT-38 poz. 6", TekstORDZUBezKorekty, "kom_pit38_cel_2")}),
    pit38("no surname, first name or birth date",
          [](Zestaw&, TVXTReport& r) {
              ustaw(r, "kom_pit38_nazwisko_podatnik", "");
              ustaw(r, "kom_pit38_imie_podatnik", "");
              data(r, "kom_pit38_data_ur_podatnik", 0);
          },
          {blad("PIT-38 poz. 8", P, "kom_pit38_nazwisko_podatnik"), blad("PIT-38 poz. 9", P, "kom_pit38_imie_podatnik"),
           blad("PIT-38 poz. 10", P, "kom_pit38_data_ur_podatnik")}),
    pit38("no country: the address rows are skipped",
          [](Zestaw&, TVXTReport& r) {
              // An empty country suppresses the address rows: the blank town is not reported, only
              // the country.
              ustaw(r, "kom_pit38_kraj_podatnik", "");
              ustaw(r, "kom_pit38_miasto_podatnik", "");
          },
          {blad("PIT-38 poz. 11", P, "kom_pit38_kraj_podatnik")}),
    pit38("an address in Poland typed in lower case needs all its parts",
          [](Zestaw&, TVXTReport& r) {
              // "polska" in lower case still selects the domestic rules, so each of the five blank
              // parts is reported.
              ustaw(r, "kom_pit38_kraj_podatnik", "polska");
              for (const char* c : {"kom_pit38_wojew_podatnik", "kom_pit38_powiat_podatnik", "kom_pit38_gmina_podatnik",
                                    "kom_pit38_miasto_podatnik", "kom_pit38_kod_poczt_podatnik"})
                  ustaw(r, c, "");
          },
          {blad("PIT-38 poz. 12", P, "kom_pit38_wojew_podatnik"), blad("PIT-38 poz. 13", P, "kom_pit38_powiat_podatnik"),
           blad("PIT-38 poz. 14", P, "kom_pit38_gmina_podatnik"), blad("PIT-38 poz. 18", P, "kom_pit38_miasto_podatnik"),
           blad("PIT-38 poz. 19", P, "kom_pit38_kod_poczt_podatnik")}),
    pit38("a foreign address needs only the town",
          [](Zestaw&, TVXTReport& r) {
              // For a listed foreign country only the town (poz. 18) is required; the other four
              // blanks pass.
              ustaw(r, "kom_pit38_kraj_podatnik", "NIEMCY");
              for (const char* c : {"kom_pit38_wojew_podatnik", "kom_pit38_powiat_podatnik", "kom_pit38_gmina_podatnik",
                                    "kom_pit38_miasto_podatnik", "kom_pit38_kod_poczt_podatnik"})
                  ustaw(r, c, "");
          },
          {blad("PIT-38 poz. 18", P, "kom_pit38_miasto_podatnik")}),
    pit38("a tax base without its rate: the hint and no maximum message",
          [](Zestaw&, TVXTReport& r) {
              // Bases of 1000 with no rate give only the hint on each rate cell. No too-high
              // message appears, so an empty rate is not compared with 19.
              ustaw(r, "kom_pit38_podstawa_ob_podatku", 1000.0);
              ustaw(r, "kom_pit38_30b_ust_1a_podstawa_ob_podatku", 1000.0);
          },
          {blad("PIT-38 poz. 32", WpiszStawke, "kom_pit38_stawka_podatku"),
           blad("PIT-38 poz. 42", WpiszStawke, "kom_pit38_30b_ust_1a_stawka_podatku")}),
    pit38("rates of exactly 19 pass",
          [](Zestaw&, TVXTReport& r) {
              // 19 is accepted on both lines, so the bound is inclusive.
              ustaw(r, "kom_pit38_podstawa_ob_podatku", 1000.0);
              ustaw(r, "kom_pit38_stawka_podatku", 19.0);
              ustaw(r, "kom_pit38_30b_ust_1a_podstawa_ob_podatku", 1000.0);
              ustaw(r, "kom_pit38_30b_ust_1a_stawka_podatku", 19.0);
          },
          {}),
    pit38("rates of 19.5 fail also with a base of 0",
          [](Zestaw&, TVXTReport& r) {
              // The bases stay as in the valid return, which the case name gives as 0. 19.5 is
              // still reported on both rate cells, so the upper bound does not depend on a base.
              ustaw(r, "kom_pit38_stawka_podatku", 19.5);
              ustaw(r, "kom_pit38_30b_ust_1a_stawka_podatku", 19.5);
          },
          {blad("PIT-38 poz. 32", StawkaZaWysoka, "kom_pit38_stawka_podatku"),
           blad("PIT-38 poz. 42", StawkaZaWysoka, "kom_pit38_30b_ust_1a_stawka_podatku")}),
    pit38("a negative rate with a positive base is silent",
          [](Zestaw&, TVXTReport& r) {
              // A rate of -5 with a base of 1000 gives nothing: neither the hint nor the too-high
              // message covers a negative rate.
              ustaw(r, "kom_pit38_podstawa_ob_podatku", 1000.0);
              ustawBezProgu(r, "kom_pit38_stawka_podatku", -5.0);
          },
          {}),
};
INSTANTIATE_TEST_SUITE_P(Pit38, RegulyDeklaracji, ::testing::ValuesIn(Pit38));

// PIT-39 cases. They repeat the PIT-38 purpose, correction and address rules under kom_pit39_
// names.
const Przypadek Pit39[] = {
    pit39("valid return", bezZmian, {}),
    pit39("no number, office or persons",
          [](Zestaw&, TVXTReport& r) {
              ustaw(r, "kom_pit39_NIP_PESEL_podatnik", "");
              // The specialised office is mixed in with the blanks, so its own text is expected at
              // poz. 5 among the empty-field messages.
              ustaw(r, "kom_pit39_urzad", UrzadWyspecjalizowany);
              ustaw(r, "kom_pit39_nazwisko_podatnik", "");
              ustaw(r, "kom_pit39_imie_podatnik", "");
              data(r, "kom_pit39_data_ur_podatnik", 0);
          },
          {blad("PIT-39 poz. 1", P, "kom_pit39_NIP_PESEL_podatnik"),
           blad("PIT-39 poz. 5", TekstUrzeduWyspecjalizowanego, "kom_pit39_urzad"),
           blad("PIT-39 poz. 8", P, "kom_pit39_nazwisko_podatnik"), blad("PIT-39 poz. 9", P, "kom_pit39_imie_podatnik"),
           blad("PIT-39 poz. 10", P, "kom_pit39_data_ur_podatnik")}),
    pit39("no purpose: one error even with an ORD-ZU",
          [](Zestaw& z, TVXTReport& r) {
              // As on the other forms, no purpose hides the correction rows whether ORD-ZU is
              // attached or not.
              korektaArt81b(z, r, "kom_pit39_", true);
              zaznacz(r, "kom_pit39_cel_2", false);
          },
          {blad("PIT-39 poz. 6", TekstBrakuCelu, "kom_pit39_cel_1")}),
    pit39("correction kind on a first filing", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit39_korekta_1"); },
          {blad("PIT-39 poz. 6", TekstRodzajuPrzyZlozeniu, "kom_pit39_cel_2")}),
    pit39("correction without its kind",
          [](Zestaw& z, TVXTReport& r) {
              // Labelled poz. 7.1, as on PIT-38.
              korektaArt81b(z, r, "kom_pit39_", false);
              zaznacz(r, "kom_pit39_korekta_2", false);
          },
          {blad("PIT-39 poz. 7.1", TekstBrakuRodzaju, "kom_pit39_korekta_1")}),
    pit39("correction of art. 81b with ORD-ZU", [](Zestaw& z, TVXTReport& r) { korektaArt81b(z, r, "kom_pit39_", true); }, {}),
    pit39("correction of art. 81b without ORD-ZU", [](Zestaw& z, TVXTReport& r) { korektaArt81b(z, r, "kom_pit39_", false); },
          {blad("PIT-39 poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit39_korekta_2")}),
    pit39("ORD-ZU on a first filing",
          dolaczORDZU,
          {blad("PIT-39 poz. 6", TekstORDZUBezKorekty, "kom_pit39_cel_2")}),
    pit39("an empty country: one error, no address message",
          [](Zestaw&, TVXTReport& r) {
              // With the country empty, the blank wojew cell is not reported.
              ustaw(r, "kom_pit39_kraj_podatnik", "");
              ustaw(r, "kom_pit39_wojew_podatnik", "");
          },
          {blad("PIT-39 poz. 11", P, "kom_pit39_kraj_podatnik")}),
    pit39("an address in Poland without its parts",
          [](Zestaw&, TVXTReport& r) {
              // No country is set, so the valid return's country stays. All five parts are then
              // reported, matching the domestic set seen on PIT-38.
              for (const char* c : {"kom_pit39_wojew_podatnik", "kom_pit39_powiat_podatnik", "kom_pit39_gmina_podatnik",
                                    "kom_pit39_miasto_podatnik", "kom_pit39_kod_poczt_podatnik"})
                  ustaw(r, c, "");
          },
          {blad("PIT-39 poz. 12", P, "kom_pit39_wojew_podatnik"), blad("PIT-39 poz. 13", P, "kom_pit39_powiat_podatnik"),
           blad("PIT-39 poz. 14", P, "kom_pit39_gmina_podatnik"), blad("PIT-39 poz. 18", P, "kom_pit39_miasto_podatnik"),
           blad("PIT-39 poz. 19", P, "kom_pit39_kod_poczt_podatnik")}),
    pit39("a foreign address without its town",
          [](Zestaw&, TVXTReport& r) {
              // A foreign country with no town gives only the poz. 18 message.
              ustaw(r, "kom_pit39_kraj_podatnik", "NIEMCY");
              ustaw(r, "kom_pit39_miasto_podatnik", "");
          },
          {blad("PIT-39 poz. 18", P, "kom_pit39_miasto_podatnik")}),
};
INSTANTIATE_TEST_SUITE_P(Pit39, RegulyDeklaracji, ::testing::ValuesIn(Pit39));

TEST(RegulyProguMiliona, OnPit36L38And39AboveTheSetIncomeWithoutAttachmentErrorsNeverOnPit36LS)
{
    SmallDictionaries slowniki;
    // Each form kind gets its own Zestaw, so the PIT/ZG attached in one pass cannot reach the
    // next.
    for (TDeklaracja rodzaj : {dPIT36L, dPIT36LS, dPIT38, dPIT39}) {
        // SCOPED_TRACE adds the form name to any failure raised in this pass.
        SCOPED_TRACE(NazwaDeklaracji(rodzaj).toStdString());
        Zestaw z;
        TVXTReport& r = z.dodaj(rodzaj);
        wypelnijGlowny(r);
        // 1000000.0 is the boundary itself and must give no message on any of the four forms.
        EXPECT_TRUE(sprawdz(z, r, 1000000.0).empty());
        // One cent above the boundary.
        const std::vector<Komunikat> ponad = sprawdz(z, r, 1000000.01);
        // PIT-36LS stays silent. The other forms must give exactly one info message titled with
        // the form name and with an empty cell.
        if (rodzaj == dPIT36LS)
            EXPECT_TRUE(ponad.empty());
        else
            EXPECT_EQ(ponad, std::vector<Komunikat>{info(NazwaDeklaracji(rodzaj).toUtf8().constData(), TekstProguMiliona, "")});
        // A PIT/ZG is attached with its country code blanked, so the attachment now carries an
        // error.
        TVXTReport& zg = z.zalacz(r, dPITZG);
        wypelnijZalacznik(zg);
        ustaw(zg, "kom_pitZG_kod_kraju", "");
        // 2000000.0 is well past the threshold, yet every message below must be an error with the
        // PIT/ZG one first. So once the attachment is present, no threshold info message appears.
        const std::vector<Komunikat> zBledem = sprawdz(z, r, 2000000.0);
        // ASSERT ends the whole test when the list is empty, since front() below needs an element;
        // any later form kinds are then left unchecked.
        ASSERT_FALSE(zBledem.empty());
        EXPECT_EQ(zBledem.front(), blad("PIT/ZG poz. 7", P, "kom_pitZG_kod_kraju"));
        // Streaming the message prints it whenever its kind is not mkError.
        for (const Komunikat& k : zBledem)
            EXPECT_EQ(k.kind, mkError) << k;
    }
}

} // namespace
