// The rules of PIT-28 and PIT-28S: each fault of a valid return gives its own
// message with its title, text and marked cell; the rental limits, the
// art. 21 years, the PIT/D group, and the closing notices of PIT-28 (the
// extra exemption in the active forms, the solidarity levy).

#include "tests/checker/checker_fixtures.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekDeklaracji;
using Zmiana = ZmianaDeklaracji;

// Each PIT-28 row is built through naFormularzu with the form fixed to dPIT28, so a row lists only
// its name, the change applied to a valid return and the messages that change must produce. An
// empty list means the changed return must pass with no message at all.
Przypadek pit28(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return naFormularzu(dPIT28, nazwa, std::move(zmiana), std::move(oczekiwane));
}
// PIT-28S rows go through the same builder with dPIT28S. They still set kom_pit28_ cells, since
// both forms share those names, but the titles they expect carry PIT-28S positions.
Przypadek pit28S(const char* nazwa, Zmiana zmiana, std::vector<Komunikat> oczekiwane)
{
    return naFormularzu(dPIT28S, nazwa, std::move(zmiana), std::move(oczekiwane));
}

// Turns a valid return into an art. 81b correction through korektaArt81b with this form's cell
// prefix. The rows pass true when an ORD-ZU must go with the correction, and false when the
// missing-ORD-ZU error is the point of the case.
void korekta81b(Zestaw& z, TVXTReport& r, bool zORDZU) { korektaArt81b(z, r, "kom_pit28_", zORDZU); }

// Expected text of the rental-limit error when the statement box
// ster_pit28_przychod_85_najem_limit is not ticked. The rows below check it at 100000.00 and at
// 100000.01.
const QString Najem100 = u8("Kwota przychodu z najmu prywatnego w stawce 8,5 % nie może przekraczać 100000,00 zł.\n"
                            "Jeżeli złożone zostało do US oświadczenie o opodatkowaniu całości przychodów przez jednego z "
                            "małżonków - limit ten wzrasta do 200000,00 zł.\n"
                            "Skoryguj wpisane wartości i wprowadź kwotę ponad właściwy limit w stawkę 12,5% w poz. 47.");
// Expected text once the statement box is ticked and the limit is 200000.00. It is its own
// message, not Najem100 with another figure.
const QString Najem200 = u8("Przy złozonym oświadczeniu o opodatkowaniu całości przychodów przez jednego z małżonków kwota "
                            "przychodu z najmu prywatnego w stawce 8,5 % nie może przekraczać 200000,00 zł.\n"
                            "Skoryguj wpisane wartości i wprowadź kwotę ponad właściwy limit w stawkę 12,5% w poz. 47.");

// Each row starts from a return that passes with no message, applies one change and expects
// exactly the listed messages. A rule that fires once too often, or marks another cell, fails the
// row.
const Przypadek Pit28[] = {
    pit28("valid return", bezZmian, {}),
    pit28("no number, specialised office",
          [](Zestaw&, TVXTReport& r) {
              // A cleared identifier and a specialised office are reported together, so one
              // missing field does not stop the office check.
              ustaw(r, "kom_pit28_NIP_PESEL_podatnik", "");
              ustaw(r, "kom_pit28_urzad", UrzadWyspecjalizowany);
          },
          {blad("PIT-28 poz. 1", P, "kom_pit28_NIP_PESEL_podatnik"),
           blad("PIT-28 poz. 5", TekstUrzeduWyspecjalizowanego, "kom_pit28_urzad")}),
    pit28("no office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_urzad", ""); },
          {blad("PIT-28 poz. 5", P, "kom_pit28_urzad")}),
    pit28("no purpose: one error even with an ORD-ZU",
          [](Zestaw& z, TVXTReport& r) {
              // The correction is built with its ORD-ZU, then its correction box is cleared,
              // leaving no purpose at all. Only the purpose error comes back, so the correction
              // and ORD-ZU rules are skipped while no purpose is chosen.
              korekta81b(z, r, true);
              zaznacz(r, "kom_pit28_cel_2", false);
          },
          {blad("PIT-28 poz. 6", TekstBrakuCelu, "kom_pit28_cel_1")}),
    pit28("correction kind on a first filing", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit28_korekta_1"); },
          {blad("PIT-28 poz. 6", TekstRodzajuPrzyZlozeniu, "kom_pit28_cel_2")}),
    pit28("correction without its kind",
          [](Zestaw& z, TVXTReport& r) {
              // The correction's kind box korekta_2 is cleared again, so no kind is ticked. The
              // error is marked on korekta_1, the first box of the group.
              korekta81b(z, r, false);
              zaznacz(r, "kom_pit28_korekta_2", false);
          },
          {blad("PIT-28 poz. 7", TekstBrakuRodzaju, "kom_pit28_korekta_1")}),
    pit28("correction of art. 81b without ORD-ZU", [](Zestaw& z, TVXTReport& r) { korekta81b(z, r, false); },
          {blad("PIT-28 poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit28_korekta_2")}),
    pit28("ORD-ZU on a first filing",
          dolaczORDZU,
          {blad("PIT-28 poz. 6", TekstORDZUBezKorekty, "kom_pit28_cel_2")}),
    pit28("no surname, first name or birth date",
          [](Zestaw&, TVXTReport& r) {
              // A date of 0 counts as an empty birth date, so each of the three personal fields
              // gives its own P error.
              ustaw(r, "kom_pit28_nazwisko_podatnik", "");
              ustaw(r, "kom_pit28_imie_podatnik", "");
              data(r, "kom_pit28_data_ur_podatnik", 0);
          },
          {blad("PIT-28 poz. 8", P, "kom_pit28_nazwisko_podatnik"), blad("PIT-28 poz. 9", P, "kom_pit28_imie_podatnik"),
           blad("PIT-28 poz. 10", P, "kom_pit28_data_ur_podatnik")}),
    pit28("no country: the address rows are skipped",
          [](Zestaw&, TVXTReport& r) {
              // With the country empty the postcode is not checked: clearing it adds no message,
              // and only the country error remains.
              ustaw(r, "kom_pit28_kraj_podatnik", "");
              ustaw(r, "kom_pit28_kod_poczt_podatnik", "");
          },
          {blad("PIT-28 poz. 11", P, "kom_pit28_kraj_podatnik")}),
    pit28("an address in Poland without its parts",
          [](Zestaw&, TVXTReport& r) {
              // All five errors appear, which shows the valid return's address is a Polish one.
              // The voivodeship, county, commune, town and postcode are each required there.
              for (const char* c : {"kom_pit28_wojew_podatnik", "kom_pit28_powiat_podatnik", "kom_pit28_gmina_podatnik",
                                    "kom_pit28_miasto_podatnik", "kom_pit28_kod_poczt_podatnik"})
                  ustaw(r, c, "");
          },
          {blad("PIT-28 poz. 12", P, "kom_pit28_wojew_podatnik"), blad("PIT-28 poz. 13", P, "kom_pit28_powiat_podatnik"),
           blad("PIT-28 poz. 14", P, "kom_pit28_gmina_podatnik"), blad("PIT-28 poz. 18", P, "kom_pit28_miasto_podatnik"),
           blad("PIT-28 poz. 19", P, "kom_pit28_kod_poczt_podatnik")}),
    pit28("a foreign address without its town",
          [](Zestaw&, TVXTReport& r) {
              // Abroad the town is still required; the country here is a plain upper-case name
              // from outside Poland.
              ustaw(r, "kom_pit28_kraj_podatnik", "NIEMCY");
              ustaw(r, "kom_pit28_miasto_podatnik", "");
          },
          {blad("PIT-28 poz. 18", P, "kom_pit28_miasto_podatnik")}),
    pit28("relief boxes ticked with 0, revenue without its box",
          [](Zestaw&, TVXTReport& r) {
              // A relief's box and its revenue must go together. Two boxes ticked with revenue 0,
              // and a revenue of -1.0 without its box, each give a W error, always marked on the
              // revenue cell of that pair.
              zaznacz(r, "kom_pit28_ulga_powrot");
              ustawBezProgu(r, "kom_pit28_ulga_4plus_przychod", -1.0);
              zaznacz(r, "kom_pit28_ulga_senior");
          },
          {blad("PIT-28 poz. 20 i 21", W, "kom_pit28_ulga_powrot_przychod"),
           blad("PIT-28 poz. 22 i 23", W, "kom_pit28_ulga_4plus_przychod"),
           blad("PIT-28 poz. 24 i 25", W, "kom_pit28_ulga_senior_przychod")}),
    pit28("exempt revenues of exactly 85528 pass",
          [](Zestaw&, TVXTReport& r) {
              // The three exempt revenues share one limit: 85000.00 + 528.00 = 85528.00 meets it
              // exactly and passes, so only an excess fails.
              zaznacz(r, "kom_pit28_ulga_powrot");
              ustaw(r, "kom_pit28_ulga_powrot_przychod", 85000.0);
              zaznacz(r, "kom_pit28_ulga_senior");
              ustaw(r, "kom_pit28_ulga_senior_przychod", 528.0);
          },
          {}),
    pit28("exempt revenues of 85528.01",
          [](Zestaw&, TVXTReport& r) {
              // 85000.00 + 528.01 = 85528.01 is one grosz over. The single error lists positions
              // 21, 23 and 25 and is marked on the first revenue cell, even though the senior
              // revenue made the excess.
              zaznacz(r, "kom_pit28_ulga_powrot");
              ustaw(r, "kom_pit28_ulga_powrot_przychod", 85000.0);
              zaznacz(r, "kom_pit28_ulga_senior");
              ustaw(r, "kom_pit28_ulga_senior_przychod", 528.01);
          },
          {blad("PIT-28 poz. 21, 23, 25", LimitZwolnien, "kom_pit28_ulga_powrot_przychod")}),
    pit28("4+ relief without four children on PIT/O",
          [](Zestaw&, TVXTReport& r) {
              // The 4+ relief needs a PIT/O listing at least four children. The valid return has
              // none attached, so ticking the box with revenue gives the error on the box itself.
              zaznacz(r, "kom_pit28_ulga_4plus");
              ustaw(r, "kom_pit28_ulga_4plus_przychod", 1000.0);
          },
          {blad("PIT-28 poz. 22",
                "Należy do zeznania dołączyć PIT/O z wypełnioną częścią E zawierającą dane co najmniej czworga dzieci "
                "uprawniających do ulgi dla rodzin 4+.",
                "kom_pit28_ulga_4plus")}),
    pit28("rental of exactly 100,000 passes without the statement",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_przychod_85_najem", 100000.0); }, {}),
    pit28("rental above 100,000 without the statement",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_przychod_85_najem", 100000.01); },
          {blad("PIT-28 poz. 46", Najem100, "kom_pit28_przychod_85_najem")}),
    pit28("rental of exactly 200,000 passes with the statement",
          [](Zestaw&, TVXTReport& r) {
              // Ticking the statement box raises the limit: 200000.00 passes and 200000.01 gives
              // Najem200. Without the box, 100000.00 passes and 100000.01 gives Najem100, so both
              // limits are inclusive.
              zaznacz(r, "ster_pit28_przychod_85_najem_limit");
              ustaw(r, "kom_pit28_przychod_85_najem", 200000.0);
          },
          {}),
    pit28("rental above 200,000 with the statement",
          [](Zestaw&, TVXTReport& r) {
              // One grosz over the raised limit brings Najem200, not Najem100, on the same cell.
              zaznacz(r, "ster_pit28_przychod_85_najem_limit");
              ustaw(r, "kom_pit28_przychod_85_najem", 200000.01);
          },
          {blad("PIT-28 poz. 46", Najem200, "kom_pit28_przychod_85_najem")}),
    pit28("art. 21 amount without its year",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_art21_kwota", 100.0); },
          {blad("PIT-28 poz. 233", "Należy podać rok", "kom_pit28_art21_rok")}),
    pit28("art. 21 year 2017", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_art21_rok", 2017); },
          {blad("PIT-28 poz. 233", "Rok nie może być wczesniejszy niż 2018", "kom_pit28_art21_rok")}),
    pit28("art. 21 year 2018 with its amount",
          [](Zestaw&, TVXTReport& r) {
              // A year of 2018 or later, with its amount, passes. A year of 2017 gives the
              // lower-bound error, and an amount without a year asks for the year; both are marked
              // on the year cell.
              ustaw(r, "kom_pit28_art21_rok", 2018);
              ustaw(r, "kom_pit28_art21_kwota", 100.0);
          },
          {}),
    pit28("no art. 21 option", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit28_zwolnieni_art21_ust613_3", false); },
          {blad("PIT-28 poz. 235", "Należy wybrać jedną z opcji", "kom_pit28_zwolnieni_art21_ust613_1")}),
    pit28("PIT/D statement of the taxpayer, complete",
          [](Zestaw&, TVXTReport& r) {
              // For the taxpayer, a person box and a form box of the PIT/D group are enough. The
              // spouse also needs the position 265 text.
              zaznacz(r, "kom_pit28_zal_pitD_1");
              zaznacz(r, "kom_pit28_zal_pitD__1");
          },
          {}),
    pit28("PIT/D statement of the spouse without the other return",
          [](Zestaw&, TVXTReport& r) {
              // A spouse box and a form box without the position 265 text give one W error naming
              // all three positions, marked on the first person box.
              zaznacz(r, "kom_pit28_zal_pitD_2");
              zaznacz(r, "kom_pit28_zal_pitD__3");
          },
          {blad("PIT-28 poz. 263, 264, 265", W, "kom_pit28_zal_pitD_1")}),
    pit28("PIT/D statement of the spouse, complete",
          [](Zestaw&, TVXTReport& r) {
              zaznacz(r, "kom_pit28_zal_pitD_2");
              zaznacz(r, "kom_pit28_zal_pitD__2");
              // With the position 265 text filled, the spouse's statement passes.
              ustaw(r, "kom_pit28_zal_pitD___", "Kowalska Anna 02070803628");
          },
          {}),
    pit28("PIT/D statement with a form but no person",
          [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit28_zal_pitD__1"); },
          {blad("PIT-28 poz. 263, 264", W, "kom_pit28_zal_pitD_1")}),
    pit28("PIT/D statement beside a PIT/D attachment",
          [](Zestaw&, TVXTReport& r) {
              // With kom_pit28_zal_pitD at 1, the filled group is itself the fault, even though
              // its entries are complete.
              ustaw(r, "kom_pit28_zal_pitD", 1);
              zaznacz(r, "kom_pit28_zal_pitD_1");
              zaznacz(r, "kom_pit28_zal_pitD__1");
          },
          {blad("PIT-28 poz. 263, 264, 265", "Przy dodaniu załącznika PIT-D nie wypełniamy danych w poz. 263, 264, 265.",
                "kom_pit28_zal_pitD_1")}),
    pit28("a bank in Poland in any case and blanks: only the foreign-account message",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_krajbank", "  Polska"); },
          {blad("PIT-28 poz. 269", "Pole dotyczy tylko rachunku zagranicznego.", "kom_pit28_krajbank")}),
    pit28("a country not on the list, without SWIFT",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_krajbank", "Atlantyda"); },
          {blad("PIT-28 poz. 269", "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy.", "kom_pit28_krajbank"),
           blad("PIT-28 poz. 271 SWIFT", "Dla kraju innego niż POLSKA trzeba podać numer SWIFT", "kom_pit28_swift")}),
    pit28("no bank country and a bad account: only the account",
          [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_iban", "PL12"); },
          {blad("PIT-28 poz. 271 IBAN",
                "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)",
                "kom_pit28_iban")}),
};
// Registers each row of Pit28 as one case of the parameterised RegulyDeklaracji fixture.
INSTANTIATE_TEST_SUITE_P(Pit28, RegulyDeklaracji, ::testing::ValuesIn(Pit28));

// PIT-28S keeps a smaller set of rules. It has no rule for a correction kind on a first filing,
// and its art. 21 year message ends with a full stop. As the last row shows, the address, relief,
// rental, bank and PIT/D rules do not run on it.
const Przypadek Pit28S[] = {
    pit28S("valid return", bezZmian, {}),
    pit28S("no number, office or persons",
           [](Zestaw&, TVXTReport& r) {
               // Here the empty office gives a plain P error at position 5, and the persons start
               // at position 7, one earlier than on PIT-28.
               ustaw(r, "kom_pit28_NIP_PESEL_podatnik", "");
               ustaw(r, "kom_pit28_urzad", "");
               ustaw(r, "kom_pit28_nazwisko_podatnik", "");
               ustaw(r, "kom_pit28_imie_podatnik", "");
               data(r, "kom_pit28_data_ur_podatnik", 0);
           },
           {blad("PIT-28S poz. 1", P, "kom_pit28_NIP_PESEL_podatnik"), blad("PIT-28S poz. 5", P, "kom_pit28_urzad"),
            blad("PIT-28S poz. 7", P, "kom_pit28_nazwisko_podatnik"), blad("PIT-28S poz. 8", P, "kom_pit28_imie_podatnik"),
            blad("PIT-28S poz. 9", P, "kom_pit28_data_ur_podatnik")}),
    pit28S("no purpose", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit28_cel_1", false); },
           {blad("PIT-28S poz. 6", TekstBrakuCelu, "kom_pit28_cel_1")}),
    pit28S("a correction kind on a first filing is not its rule",
           [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit28_korekta_1"); }, {}),
    pit28S("correction without its kind",
           [](Zestaw& z, TVXTReport& r) {
               // On PIT-28S the correction rows sit at position 6a rather than 7.
               korekta81b(z, r, false);
               zaznacz(r, "kom_pit28_korekta_2", false);
           },
           {blad("PIT-28S poz. 6a", TekstBrakuRodzaju, "kom_pit28_korekta_1")}),
    pit28S("correction of art. 81b without ORD-ZU", [](Zestaw& z, TVXTReport& r) { korekta81b(z, r, false); },
           {blad("PIT-28S poz. 6a", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit28_korekta_2")}),
    pit28S("ORD-ZU on a first filing",
           dolaczORDZU,
           {blad("PIT-28S poz. 6", TekstORDZUBezKorekty, "kom_pit28_cel_2")}),
    pit28S("art. 21 year 2017: the text ends with a full stop",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_art21_rok", 2017); },
           {blad("PIT-28S poz. 171", "Rok nie może być wczesniejszy niż 2018.", "kom_pit28_art21_rok")}),
    pit28S("art. 21 year 2018", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit28_art21_rok", 2018); }, {}),
    pit28S("no address, relief, rental, bank or PIT/D rules",
           [](Zestaw&, TVXTReport& r) {
               // Each of these would fault a PIT-28: a relief box with revenue 0, rental of
               // 300000.00, Poland as the bank country, a PIT/D form box with no person, and an
               // art. 21 amount with no year. Here the return still passes.
               zaznacz(r, "kom_pit28_ulga_powrot");
               ustaw(r, "kom_pit28_przychod_85_najem", 300000.0);
               ustaw(r, "kom_pit28_krajbank", "POLSKA");
               zaznacz(r, "kom_pit28_zal_pitD__1");
               ustaw(r, "kom_pit28_art21_kwota", 100.0);
           },
           {}),
};
// Registers each row of Pit28S with the same fixture.
INSTANTIATE_TEST_SUITE_P(Pit28S, RegulyDeklaracji, ::testing::ValuesIn(Pit28S));

// The notice of the exemption still to take in the active forms.
QString dodatkoweZwolnienie(const char* kwota)
{
    // The amount comes preformatted in the notice's own style, such as "1" "\xC2\xA0" "500,00".
    // Here \xC2\xA0 is the UTF-8 no-break space used as the thousands separator, and a comma comes
    // before the grosze.
    return u8("Istnieje możliwość dodatkowego zwolnienia od podatku części przychodów. Dodatkowa kwota możliwa do "
              "zwolnienia to: ")
        + u8(kwota) + u8(" zł. Należy tą kwotę odjąć ze wskazanej pozycji.");
}

// A PIT-28 with the return relief of the given revenue.
TVXTReport& pit28ZUlga(Zestaw& z, double ulga)
{
    // Adds a PIT-28 main return to the set, fills it as valid, and ticks the return relief with
    // the given revenue. Each test then sets the rate cells itself.
    TVXTReport& r = z.dodaj(dPIT28);
    wypelnijGlowny(r);
    zaznacz(r, "kom_pit28_ulga_powrot");
    ustaw(r, "kom_pit28_ulga_powrot_przychod", ulga);
    return r;
}

TEST(RegulyPIT28Informacje, ExtraExemptionNamesTheLastRateWithRevenueAndTheSmallerAmount)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& r = pit28ZUlga(z, 2000.0);
    // Relief 2000.00 meets rate cells of 5000.00, 1500.00 and 0.00. The notice names the last cell
    // with revenue, the 8.5 one, and offers min(2000.00, 1500.00) = 1500.00.
    ustaw(r, "kom_pit28_przychod_17_wl_nazwisko", 5000.0);
    ustaw(r, "kom_pit28_przychod_85_wl_nazwisko", 1500.0);
    ustaw(r, "kom_pit28_przychod_3_wl_nazwisko", 0.0);
    EXPECT_EQ(sprawdz(z, r),
              std::vector<Komunikat>{info("PIT-28 poz. 26-34", dodatkoweZwolnienie("1" "\xC2\xA0" "500,00"),
                                          "kom_pit28_przychod_85_wl_nazwisko")});
    // The partnerships of the person's PIT-28/B copies have taken part of it already.
    ustaw(r, "kom_pit28_przychod_85_wl_nazwisko", 0.0);
    // The taxpayer's PIT-28/B exempts 400.00 in the partnership, leaving 2000.00 - 400.00 =
    // 1600.00. The spouse's copy adds 1000.00 yet changes nothing. With the 8.5 cell now 0, the 17
    // cell (5000.00) is the last with revenue, so the notice offers min(1600.00, 5000.00) =
    // 1600.00.
    TVXTReport& b = z.zalacz(r, dPIT28B);
    wypelnijZalacznik(b);
    ustaw(b, "kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_2_POMOC", 400.0);
    TVXTReport& malz = z.zalacz(r, dPIT28B, tpMalzonek);
    wypelnijZalacznik(malz);
    ustaw(malz, "kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_2_POMOC", 1000.0);
    // Other messages may come before the notice, so only the last one is compared. ASSERT_FALSE
    // keeps back() from running on an empty result.
    const std::vector<Komunikat> wynik = sprawdz(z, r);
    ASSERT_FALSE(wynik.empty());
    EXPECT_EQ(wynik.back(), info("PIT-28 poz. 26-34", dodatkoweZwolnienie("1" "\xC2\xA0" "600,00"),
                                 "kom_pit28_przychod_17_wl_nazwisko"));
}

TEST(RegulyPIT28Informacje, ExtraExemptionOnlyInTheActiveFormsWithRevenueAndWithoutAttachmentErrors)
{
    SmallDictionaries slowniki;
    {
        Zestaw z;
        // With the method set to kmKreator no notice appears, even though a rate cell with revenue
        // is there to name.
        z.metoda = kmKreator;
        TVXTReport& r = pit28ZUlga(z, 2000.0);
        ustaw(r, "kom_pit28_przychod_17_wl_nazwisko", 5000.0);
        EXPECT_TRUE(sprawdz(z, r).empty());
    }
    {
        Zestaw z;
        // A relief with no rate cell above 0 leaves nothing to name, so nothing is reported. The
        // return is read back as the last entry of z.glowne.
        pit28ZUlga(z, 2000.0);
        EXPECT_TRUE(sprawdz(z, *z.glowne.back()).empty()) << "no rate cell above 0";
    }
    {
        Zestaw z;
        TVXTReport& r = pit28ZUlga(z, 2000.0);
        ustaw(r, "kom_pit28_przychod_17_wl_nazwisko", 5000.0);
        TVXTReport& b = z.zalacz(r, dPIT28B);
        wypelnijZalacznik(b);
        // An attachment's error holds back both the exemption notice and, at income 2000000.00,
        // the million notice. Only the PIT-28B error is left.
        ustaw(b, "kom_pit28B_nazwisko_podatnik", "");
        EXPECT_EQ(sprawdz(z, r, 2000000.0),
                  std::vector<Komunikat>{blad("PIT-28B poz. 3", P, "kom_pit28B_nazwisko_podatnik")});
    }
}

TEST(RegulyPIT28Informacje, MillionNoticeFollowsTheExemptionNoticeAndNeverOnPit28S)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& r = pit28ZUlga(z, 2000.0);
    // On the 3 rate cell, 5000.00 against a relief of 2000.00 offers the full 2000.00. With income
    // 1000000.01 the million notice follows it, last, with no cell.
    ustaw(r, "kom_pit28_przychod_3_wl_nazwisko", 5000.0);
    EXPECT_EQ(sprawdz(z, r, 1000000.01),
              (std::vector<Komunikat>{
                  info("PIT-28 poz. 26-34", dodatkoweZwolnienie("2" "\xC2\xA0" "000,00"), "kom_pit28_przychod_3_wl_nazwisko"),
                  info("PIT-28", TekstProguMiliona, "")}));
    // A PIT-28S added to the same set gets no message, even at 2000000.00.
    TVXTReport& s = z.dodaj(dPIT28S);
    wypelnijGlowny(s);
    EXPECT_TRUE(sprawdz(z, s, 2000000.0).empty());
}

} // namespace
