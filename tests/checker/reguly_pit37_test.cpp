// The rules of PIT-37: each fault of a valid return gives its own message,
// with its title, text and marked cell, and nothing else.

#include "tests/checker/checker_fixtures.h"

#include <functional>

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekDeklaracji;

// Each case starts from a filled main return of the case's kind and applies the case's change. It
// then expects the checker's list to equal the case's list. The vectors are compared in order, so
// an extra, missing or reordered message fails the case.
TEST_P(RegulyDeklaracji, FaultGivesItsOwnMessage)
{
    Zestaw z;
    // The checker runs on this report; cases that need attachments add them to z against it.
    TVXTReport& glowny = z.dodaj(GetParam().rodzaj);
    // Filling comes first, so the unchanged return gives an empty list, as the "valid return" case
    // expects. The case's change is then the only source of the messages it expects.
    wypelnijGlowny(glowny);
    // The change runs after filling, so it overwrites filled cells rather than being overwritten
    // by them.
    GetParam().zmiana(z, glowny);
    const std::vector<Komunikat> wynik = sprawdz(z, glowny);
    EXPECT_EQ(wynik, GetParam().oczekiwane);
    // Beyond text and order, every message that names a cell must have marked that cell in its
    // report: as error for error-kind messages and as checked for any other kind. Messages with an
    // empty cell are skipped here.
    for (const Komunikat& k : wynik)
        if (!k.cell.isEmpty()) {
            // ASSERT ends the case before the dereference below when a message names a cell but
            // carries no report; streaming k prints the offending message.
            ASSERT_NE(k.report, nullptr) << k;
            EXPECT_EQ(k.report->GetCell(k.cell)->CellState, k.kind == mkError ? csError : csChecked) << k;
        }
}

// Change that leaves the filled return as it is.
void nic(Zestaw&, TVXTReport&) {}

// Identification cases: the identifier, the office, the purpose of filing, the correction kind and
// the ORD-ZU attachment. Each entry is a name, a change and the expected messages.
const Przypadek Identyfikacja[] = {
    {"valid return", nic, {}},
    {"no identifier", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_NIP_PESEL_podatnik", ""); },
     {blad("PIT-37 poz. 1", P, "kom_pit37_NIP_PESEL_podatnik")}},
    {"no office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_urzad", ""); },
     {blad("PIT-37 poz. 6", P, "kom_pit37_urzad")}},
    {"specialised office",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_urzad", "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu"); },
     {blad("PIT-37 poz. 6",
           "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu jest Wyspecjalizowanym Urzędem Skarbowym. Dla bieżącej "
           "deklaracji należy wybrać inny US w danych podatnika.",
           "kom_pit37_urzad")}},
    {"office missing from the dictionary is no specialised one",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_urzad", "Urząd nieznany"); }, {}},
    {"no purpose skips the correction rows even with an ORD-ZU",
     [](Zestaw& z, TVXTReport& r) {
         // With no purpose chosen, only the purpose error is expected. The ticked correction kind
         // and the ORD-ZU each raise their own message on a first filing (see later cases), yet
         // neither is reported here.
         zaznacz(r, "kom_pit37_cel_1", false);
         zaznacz(r, "kom_pit37_korekta_2");
         // The ORD-ZU gets a justification, so the attachment raises no error of its own; the last
         // Informacje case shows that an empty one does.
         ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie");
     },
     {blad("PIT-37 poz.7", "Nie wybrano celu złożenia formularza", "kom_pit37_cel_1")}},
    {"correction kind on a first filing",
     [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit37_korekta_1"); },
     {blad("PIT-37 poz. 7", "Jeżeli wybrany jest rodzaj korekty należy wybrać korektę zeznania", "kom_pit37_cel_2")}},
    {"correction without its kind",
     [](Zestaw&, TVXTReport& r) {
         // The first purpose is unticked so that only the correction purpose is chosen.
         zaznacz(r, "kom_pit37_cel_1", false);
         zaznacz(r, "kom_pit37_cel_2");
     },
     {blad("PIT-37 poz. 8.1", "Należy wybrać rodzaj korekty", "kom_pit37_korekta_1")}},
    {"correction of art. 81b without ORD-ZU",
     [](Zestaw&, TVXTReport& r) {
         // Same correction purpose, with the art. 81b kind ticked. Without an ORD-ZU the error
         // marks the kind cell; the next case shows that attaching a justified ORD-ZU clears it.
         zaznacz(r, "kom_pit37_cel_1", false);
         zaznacz(r, "kom_pit37_cel_2");
         zaznacz(r, "kom_pit37_korekta_2");
     },
     {blad("PIT-37 poz. 8", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pit37_korekta_2")}},
    {"correction of art. 81b with ORD-ZU",
     [](Zestaw& z, TVXTReport& r) {
         zaznacz(r, "kom_pit37_cel_1", false);
         zaznacz(r, "kom_pit37_cel_2");
         zaznacz(r, "kom_pit37_korekta_2");
         // zalacz returns the new attachment, which is filled in place, so the return and its
         // ORD-ZU together give no message.
         ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie");
     },
     {}},
    {"ORD-ZU on a first filing",
     [](Zestaw& z, TVXTReport& r) { ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie"); },
     {blad("PIT-37 poz. 7", "Do deklaracji dołączony jest załącznik ORD-ZU. Jako cel złożenia należy wybrać korektę.",
           "kom_pit37_cel_2")}},
};
// Each array is instantiated under its own prefix, so the one test body runs once per entry.
INSTANTIATE_TEST_SUITE_P(Identyfikacja, RegulyDeklaracji, ::testing::ValuesIn(Identyfikacja));

// Taxation method cases (position 9) and how the method gates the persons' rows.
const Przypadek Sposob[] = {
    {"no method skips the persons even with empty names",
     [](Zestaw&, TVXTReport& r) {
         // The default method is unticked, so none is chosen. The emptied surname and country
         // would each raise an error (see Osoby), yet only the method error is expected, so the
         // persons' rows are skipped without a method.
         zaznacz(r, "kom_pit37_sposob_1", false);
         ustaw(r, "kom_pit37_nazwisko_podatnik", "");
         ustaw(r, "kom_pit37_kraj_podatnik", "");
     },
     {blad("PIT-37 poz. 9", "Nie wybrano sposobu opodatkowania", "kom_pit37_sposob_1")}},
    {"joint settlement without the spouse: no spouse rows",
     [](Zestaw&, TVXTReport& r) {
         // Joint settlement is ticked while the set has no spouse. Only the method message
         // appears, marked on the first method cell, and no spouse rows are reported.
         zaznacz(r, "kom_pit37_sposob_1", false);
         zaznacz(r, "kom_pit37_sposob_2");
     },
     {blad("PIT-37 poz. 9",
           "Nie zdefiniowano danych małżonka. Wróć na krok \"Wybór podatnika\" lub wybierz inny sposób opodatkowania",
           "kom_pit37_sposob_1")}},
    {"spouse chosen and an individual settlement",
     [](Zestaw& z, TVXTReport& r) {
         // malzonek(true) adds the spouse to the set, and the spouse rows are filled, so only the
         // method conflict remains.
         z.malzonek(true);
         wypelnijMalzonkaPIT37(r);
         // Switching from the second to the fourth method with a spouse present gives the conflict
         // message, marked on the first method cell like the other method messages.
         zaznacz(r, "kom_pit37_sposob_2", false);
         zaznacz(r, "kom_pit37_sposob_4");
     },
     {blad("PIT-37 poz. 9",
           "Do rozliczenia dodałeś małżonka, nie możesz wybrać rozliczenia indywidualnego ani dla osób samotnie "
           "wychowujących dzieci",
           "kom_pit37_sposob_1")}},
    {"joint settlement with the spouse's data", [](Zestaw& z, TVXTReport& r) {
         // This message-free setup is the base that every spouse case in Osoby repeats before
         // emptying one spouse cell. Each of those lists therefore holds only that cell's error.
         z.malzonek(true);
         zaznacz(r, "kom_pit37_sposob_1", false);
         wypelnijMalzonkaPIT37(r);
     }, {}},
};
INSTANTIATE_TEST_SUITE_P(Sposob, RegulyDeklaracji, ::testing::ValuesIn(Sposob));

// Persons' row cases, mostly one emptied cell each; every expected message carries the form
// position and the emptied cell.
const Przypadek Osoby[] = {
    {"surname", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_nazwisko_podatnik", ""); },
     {blad("PIT-37 poz. 10", P, "kom_pit37_nazwisko_podatnik")}},
    {"first name", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_imie_podatnik", ""); },
     {blad("PIT-37 poz. 11", P, "kom_pit37_imie_podatnik")}},
    {"birth date", [](Zestaw&, TVXTReport& r) { data(r, "kom_pit37_data_ur_podatnik", 0); },
     {blad("PIT-37 poz. 12", P, "kom_pit37_data_ur_podatnik")}},
    {"no country skips the address",
     [](Zestaw&, TVXTReport& r) {
         // The town and province are emptied along with the country, yet only the country error is
         // expected, so the address rows are skipped until a country is given.
         ustaw(r, "kom_pit37_kraj_podatnik", "");
         ustaw(r, "kom_pit37_miasto_podatnik", "");
         ustaw(r, "kom_pit37_wojew_podatnik", "");
     },
     {blad("PIT-37 poz. 13", P, "kom_pit37_kraj_podatnik")}},
    {"province in Poland typed in lower case",
     [](Zestaw&, TVXTReport& r) {
         // "polska" in lower case still counts as Poland, so the Polish-only province row is
         // required and reported.
         ustaw(r, "kom_pit37_kraj_podatnik", "polska");
         ustaw(r, "kom_pit37_wojew_podatnik", "");
     },
     {blad("PIT-37 poz. 14", P, "kom_pit37_wojew_podatnik")}},
    {"county", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_powiat_podatnik", ""); },
     {blad("PIT-37 poz. 15", P, "kom_pit37_powiat_podatnik")}},
    {"commune", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_gmina_podatnik", ""); },
     {blad("PIT-37 poz. 16", P, "kom_pit37_gmina_podatnik")}},
    {"town in Poland", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_miasto_podatnik", ""); },
     {blad("PIT-37 poz. 20", P, "kom_pit37_miasto_podatnik")}},
    {"postal code", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_kod_poczt_podatnik", ""); },
     {blad("PIT-37 poz. 21", P, "kom_pit37_kod_poczt_podatnik")}},
    {"a leading blank makes the country foreign: town only",
     [](Zestaw&, TVXTReport& r) {
         // " POLSKA" with a leading blank is not matched as Poland. The province is not asked for,
         // and the emptied town is reported at position 22 instead of 20.
         ustaw(r, "kom_pit37_kraj_podatnik", " POLSKA");
         ustaw(r, "kom_pit37_wojew_podatnik", "");
         ustaw(r, "kom_pit37_miasto_podatnik", "");
     },
     {blad("PIT-37 poz. 22", P, "kom_pit37_miasto_podatnik")}},
    {"spouse's identifier",
     [](Zestaw& z, TVXTReport& r) {
         // Each spouse case repeats the setup of the valid joint settlement, then empties spouse
         // cells.
         z.malzonek(true);
         zaznacz(r, "kom_pit37_sposob_1", false);
         wypelnijMalzonkaPIT37(r);
         ustaw(r, "kom_pit37_NIP_PESEL_malzonek", "");
     },
     {blad("PIT-37 poz. 2", P, "kom_pit37_NIP_PESEL_malzonek")}},
    {"spouse's surname and birth date",
     [](Zestaw& z, TVXTReport& r) {
         z.malzonek(true);
         zaznacz(r, "kom_pit37_sposob_1", false);
         wypelnijMalzonkaPIT37(r);
         // Two emptied spouse cells give two errors in the checker's order, surname before birth
         // date.
         ustaw(r, "kom_pit37_nazwisko_malzonek", "");
         data(r, "kom_pit37_data_ur_malzonek", 0);
     },
     {blad("PIT-37 poz. 22", P, "kom_pit37_nazwisko_malzonek"), blad("PIT-37 poz. 24", P, "kom_pit37_data_ur_malzonek")}},
    {"spouse without country",
     [](Zestaw& z, TVXTReport& r) {
         z.malzonek(true);
         zaznacz(r, "kom_pit37_sposob_1", false);
         wypelnijMalzonkaPIT37(r);
         // Emptying the spouse's country and town gives only the country error, just as with the
         // taxpayer.
         ustaw(r, "kom_pit37_kraj_malzonek", "");
         ustaw(r, "kom_pit37_miasto_malzonek", "");
     },
     {blad("PIT-37 poz. 25", P, "kom_pit37_kraj_malzonek")}},
    {"spouse abroad without town",
     [](Zestaw& z, TVXTReport& r) {
         z.malzonek(true);
         zaznacz(r, "kom_pit37_sposob_1", false);
         wypelnijMalzonkaPIT37(r);
         // With a foreign spouse country, the emptied postal code raises nothing, while the
         // emptied town is reported at position 32.
         ustaw(r, "kom_pit37_kraj_malzonek", "NIEMCY");
         ustaw(r, "kom_pit37_kod_poczt_malzonek", "");
         ustaw(r, "kom_pit37_miasto_malzonek", "");
     },
     {blad("PIT-37 poz. 32", P, "kom_pit37_miasto_malzonek")}},
    {"spouse's postal code in Poland",
     [](Zestaw& z, TVXTReport& r) {
         z.malzonek(true);
         zaznacz(r, "kom_pit37_sposob_1", false);
         wypelnijMalzonkaPIT37(r);
         // The filled spouse country is kept, so the emptied postal code is required and reported
         // at position 33.
         ustaw(r, "kom_pit37_kod_poczt_malzonek", "");
     },
     {blad("PIT-37 poz. 33", P, "kom_pit37_kod_poczt_malzonek")}},
};
INSTANTIATE_TEST_SUITE_P(Osoby, RegulyDeklaracji, ::testing::ValuesIn(Osoby));


// Four PIT/O child rows, `ile` of them marked for the 4+ relief.
void dzieci4plus(Zestaw& z, TVXTReport& r, int ile)
{
    // A PIT/O is attached to the main report and filled. Only the first ile child 4+ cells are
    // then ticked, so ile 0 ticks none.
    TVXTReport& pitO = z.zalacz(r, dPITO);
    wypelnijPITO(pitO);
    // The cell name is built with arg(n); for ile 3 the names end in 1, 2 and 3. The QByteArray
    // from toLatin1() is a temporary that lives until the end of the full expression, which covers
    // the zaznacz call.
    for (int n = 1; n <= ile; ++n)
        zaznacz(pitO, QStringLiteral("kom_pitO_4plus_podatnik%1").arg(n).toLatin1().constData());
}

// Cases for exempt revenues, the author-cost limit, the 4+ relief, the addition to the tax and the
// PIT/D group.
const Przypadek Ulgi[] = {
    {"exempt apprenticeship without the young relief",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_zwolnione_praktyki", 100.0); },
     {blad("PIT-37 poz. 34", "W przypadku wypełnienia poz. 46, należy wskazać Ulgę dla młodych.", "kom_pit37_ulga_mlodzi")}},
    {"spouse's exempt apprenticeship without the young relief",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_zwolnione_praktyki_malz", 100.0); },
     {blad("PIT-37 poz. 35", "W przypadku wypełnienia poz. 47, należy wskazać Ulgę dla młodych.",
           "kom_pit37_ulga_mlodzi_malz")}},
    {"exempt revenues of exactly 85528 pass",
     [](Zestaw&, TVXTReport& r) {
         // 85000 + 528 = 85528 reaches the limit exactly and passes, so the limit is inclusive.
         ustaw(r, "kom_pit37_zwolnione_praca", 85000.0);
         ustaw(r, "kom_pit37_zwolnione_macierzynski", 528.0);
     },
     {}},
    {"exempt revenues above 85528",
     [](Zestaw&, TVXTReport& r) {
         // 85000 + 528.01 = 85528.01 exceeds the limit. The sum spans several exempt revenue
         // cells, and the error marks the employment one.
         ustaw(r, "kom_pit37_zwolnione_praca", 85000.0);
         ustaw(r, "kom_pit37_zwolnione_zlecenie", 528.01);
     },
     {blad("PIT-37 poz. 42, 44, 46, 48", LimitZwolnien, "kom_pit37_zwolnione_praca")}},
    {"spouse's exempt revenues above 85528",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_zwolnione_praca_malz", 85528.5); },
     {blad("PIT-37 poz. 43, 45, 47, 49", LimitZwolnien, "kom_pit37_zwolnione_praca_malz")}},
    {"4+ box with three children marked",
     [](Zestaw& z, TVXTReport& r) {
         // The box is ticked but only three children are marked on PIT/O, one short of four, so
         // the error is raised on the box.
         zaznacz(r, "kom_pit37_ulga_4plus");
         dzieci4plus(z, r, 3);
     },
     {blad("PIT-37 poz. 38 lub 39",
           "Należy do zeznania dołączyć PIT/O z wypełnioną częścią E zawierającą dane co najmniej czworga dzieci "
           "uprawniających do ulgi dla rodzin 4+.",
           "kom_pit37_ulga_4plus")}},
    {"4+ box with four children marked", [](Zestaw& z, TVXTReport& r) {
         // With four children marked, ticking only the spouse's box gives no message.
         zaznacz(r, "kom_pit37_ulga_4plus_malz");
         dzieci4plus(z, r, 4);
     }, {}},
    {"child marked for 4+ without the box",
     [](Zestaw& z, TVXTReport& r) { dzieci4plus(z, r, 1); },
     {blad("PIT-37 poz. 38 lub 39",
           "Dla przynajmniej jednego dziecka wybrano ulgę dla rodzin 4+. Należy zaznaczyć chęć skorzystania z tej ulgi "
           "i podać kwotę odliczenia.",
           "kom_pit37_ulga_4plus")}},
    // Author costs without revenue also raise the notice of missing amounts.
    {"author costs of exactly 120000 pass",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_doch_koszt_prawa_art22_ust9", 120000.0); },
     {info("PIT-37 poz. 69, 70, 74, 75 i 73", UzupelnijKwoty, "kom_pit37_doch_przych_prawa")}},
    {"author costs above 120000",
     [](Zestaw&, TVXTReport& r) {
         // 100000 + 20000.01 = 120000.01 is over the limit, so the error marks the employment cost
         // cell. Both costs lack revenue, so both missing-amount notices follow the error in that
         // order.
         ustaw(r, "kom_pit37_doch_koszt_prawa_art22_ust9", 100000.0);
         ustaw(r, "kom_pit37_doch_koszt_praca_art22_ust9", 20000.01);
     },
     {blad("PIT-37 poz. 58 i 75", LimitPraw, "kom_pit37_doch_koszt_praca_art22_ust9"),
      info("PIT-37 poz. 52, 53, 57, 58 i 56", UzupelnijKwoty, "kom_pit37_doch_przych_praca"),
      info("PIT-37 poz. 69, 70, 74, 75 i 73", UzupelnijKwoty, "kom_pit37_doch_przych_prawa")}},
    {"spouse's author costs above 120000",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_doch_koszt_prawa_art22_ust9_malz", 120001.0); },
     {blad("PIT-37 poz. 95 i 112", LimitPraw, "kom_pit37_doch_koszt_praca_art22_ust9_malz")}},
    {"addition to the tax without title",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_doliczenie_do_podatku", 10.0); },
     {blad("PIT-37 poz. 135", "Należy wymienić tytuł doliczenia", "kom_pit37_doliczenie_do_podatku_tytul")}},
    {"PIT/D group: taxpayer and form box are complete",
     [](Zestaw&, TVXTReport& r) {
         // The taxpayer box with the PIT-36 form box gives no message. The spouse box with the
         // PIT-37 form box, in the next case, is reported as incomplete.
         zaznacz(r, "cb_pit37_pitd_podatnik");
         zaznacz(r, "cb_pit37_pitd_pit36");
     },
     {}},
    {"PIT/D group: spouse and form box need the number",
     [](Zestaw&, TVXTReport& r) {
         zaznacz(r, "cb_pit37_pitd_malzonek");
         zaznacz(r, "cb_pit37_pitd_pit37");
     },
     {blad("PIT-37 poz. 159, 160, 161", W, "cb_pit37_pitd_podatnik")}},
    {"PIT/D group: the number alone",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_nip_naz_do_pitd", "1234567890"); },
     {blad("PIT-37 poz. 159, 160", W, "cb_pit37_pitd_podatnik")}},
    {"PIT/D group filled beside a PIT/D attachment",
     [](Zestaw&, TVXTReport& r) {
         // The same kind of group filled while kom_pit37_zal_pitd is 1 gives the message that
         // forbids the group beside a PIT/D attachment.
         zaznacz(r, "cb_pit37_pitd_podatnik");
         zaznacz(r, "cb_pit37_pitd_pit28");
         ustaw(r, "kom_pit37_zal_pitd", 1);
     },
     {blad("PIT-37 poz. 159, 160, 161", "Przy dodaniu załącznika PIT-D nie wypełniamy danych w poz. 159, 160, 161",
           "cb_pit37_pitd_podatnik")}},
};
INSTANTIATE_TEST_SUITE_P(Ulgi, RegulyDeklaracji, ::testing::ValuesIn(Ulgi));

// Refund account cases: whom the account is for, the bank country, the IBAN and the SWIFT.
const Przypadek Rachunek[] = {
    {"spouse's account box without joint settlement",
     [](Zestaw&, TVXTReport& r) {
         // The spouse box is refused because the filled return is not a joint settlement. The IBAN
         // is given, so the IBAN rule adds nothing.
         zaznacz(r, "kom_pit37_rezygnacja_malzonek");
         ustaw(r, "kom_pit37_iban", "PL61109010140000071219812874");
     },
     {blad("PIT-37 poz. 158_2", "Aby wskazać małżonka należy zaznaczyc w poz. 9 rozliczenie z małżonkiem",
           "kom_pit37_rezygnacja_malzonek")}},
    {"account without a box: the notation is not checked",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_iban", "123"); },
     {blad("PIT-37 poz. 162_2", "Należy wskazać \"podatnik\" lub/i \"małżonek\"", "kom_pit37_rezygnacja_podatnik")}},
    {"valid account", [](Zestaw&, TVXTReport& r) {
         // A box together with a well-formed account gives no message.
         zaznacz(r, "kom_pit37_rezygnacja_podatnik");
         ustaw(r, "kom_pit37_iban", "PL61109010140000071219812874");
     }, {}},
    {"bank country Poland, trimmed and in any case",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_krajbank", " polska "); },
     {blad("PIT-37 poz. 163", "Pole dotyczy tylko rachunku zagranicznego.", "kom_pit37_krajbank")}},
    {"bank country not in the dictionary",
     [](Zestaw&, TVXTReport& r) {
         // A country outside the dictionary is reported as invalid. The SWIFT is given, so only
         // the country message appears; the last case shows a foreign bank without SWIFT.
         ustaw(r, "kom_pit37_krajbank", "Atlantyda");
         ustaw(r, "kom_pit37_swift", "ATLAXXXX");
     },
     {blad("PIT-37 poz. 163", "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy.", "kom_pit37_krajbank")}},
    {"box ticked and no account",
     [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit37_rezygnacja_podatnik"); },
     {blad("PIT-37 poz. 165 IBAN", "Po wypełnieniu poz. 158_1 lub 158_2 należy podać numer IBAN", "kom_pit37_iban")}},
    {"box ticked and a malformed account",
     [](Zestaw&, TVXTReport& r) {
         // The same digits as the valid account, but without its leading letters, fail the format
         // rule.
         zaznacz(r, "kom_pit37_rezygnacja_podatnik");
         ustaw(r, "kom_pit37_iban", "61109010140000071219812874");
     },
     {blad("PIT-37 poz. 165 IBAN",
           "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)",
           "kom_pit37_iban")}},
    {"foreign bank without SWIFT",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_krajbank", "Niemcy"); },
     {blad("PIT-37 poz. 165 SWIFT", "Dla kraju innego niż POLSKA trzeba podać numer SWIFT", "kom_pit37_swift")}},
};
INSTANTIATE_TEST_SUITE_P(Rachunek, RegulyDeklaracji, ::testing::ValuesIn(Rachunek));



// Notice cases on income amounts and contributions, and how errors affect the notices.
const Przypadek Informacje[] = {
    {"employment amounts complete: only the cost notice",
     [](Zestaw&, TVXTReport& r) {
         // All three employment amounts are given, so no missing-amount notice is raised; the cost
         // notice still appears.
         ustaw(r, "kom_pit37_doch_przych_praca", 50000.0);
         ustaw(r, "kom_pit37_doch_koszt_praca", 3000.0);
         ustaw(r, "kom_pit37_doch_zaliczka_praca", 4000.0);
     },
     {info("PIT-37 poz. 53", tekstKosztowPracy(), "kom_pit37_doch_koszt_praca")}},
    {"employment without advance",
     [](Zestaw&, TVXTReport& r) {
         // Without the advance, the missing-amount notice follows the cost notice, and this order
         // is part of the expectation.
         ustaw(r, "kom_pit37_doch_przych_praca", 50000.0);
         ustaw(r, "kom_pit37_doch_koszt_praca", 3000.0);
     },
     {info("PIT-37 poz. 53", tekstKosztowPracy(), "kom_pit37_doch_koszt_praca"),
      info("PIT-37 poz. 52, 53, 57, 58 i 56", UzupelnijKwoty, "kom_pit37_doch_przych_praca")}},
    {"exempt employment revenue: no missing-amount notice",
     [](Zestaw&, TVXTReport& r) {
         // An exempt employment revenue plus an art. 22 ust. 9 revenue raises no notice at all,
         // not even the cost notice.
         ustaw(r, "kom_pit37_zwolnione_praca", 20000.0);
         ustaw(r, "kom_pit37_doch_przych_praca_art22_ust9", 1000.0);
     },
     {}},
    {"spouse's employment",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_doch_zaliczka_praca_malz", 10.0); },
     {info("PIT-37 poz. 90", tekstKosztowPracy(), "kom_pit37_doch_koszt_praca_malz")}},
    {"contract without costs",
     [](Zestaw&, TVXTReport& r) {
         // Contract revenue and advance without costs give the contract cost notice first, then
         // the missing-amount notice.
         ustaw(r, "kom_pit37_doch_przych_dzielo", 1000.0);
         ustaw(r, "kom_pit37_doch_zaliczka_dzielo", 120.0);
     },
     {info("PIT-37 poz. 63", tekstKosztowUmow(), "kom_pit37_doch_koszt_dzielo"),
      info("PIT-37 poz. 62, 63, 66", UzupelnijKwoty, "kom_pit37_doch_przych_dzielo")}},
    {"spouse's contract",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_doch_przych_dzielo_malz", 10.0); },
     {info("PIT-37 poz. 100", tekstKosztowUmow(), "kom_pit37_doch_koszt_dzielo_malz")}},
    {"rights without costs",
     [](Zestaw&, TVXTReport& r) {
         // Rights revenue with an advance gives only the missing-amount notice; no cost notice is
         // expected for rights.
         ustaw(r, "kom_pit37_doch_przych_prawa", 1000.0);
         ustaw(r, "kom_pit37_doch_zaliczka_prawa", 10.0);
     },
     {info("PIT-37 poz. 69, 70, 74, 75 i 73", UzupelnijKwoty, "kom_pit37_doch_przych_prawa")}},
    {"contributions",
     [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit37_skladki_na_ub_sp_i_zdr_malz", 10.0); },
     {info("PIT-37 poz. 144, 145",
           QString::fromUtf8("Do sumy składek społecznych i zdrowotnych pobranych z deklaracji z PIT-37 dodaj sumę "
                             "innych składek, dodatkowo zapłaconych i podlegających odliczeniu, pomniejszoną o składki "
                             "odliczone w PIT 36L, PIT 28 lub wykazanych jako odliczone w PIT-16A lub PIT-19A"),
           "kom_pit37_skladki_na_ub_sp_i_zdr")}},
    {"own errors do not suppress the notices",
     [](Zestaw&, TVXTReport& r) {
         // An error in the return itself is listed before the notice, and the notice is still
         // given.
         ustaw(r, "kom_pit37_NIP_PESEL_podatnik", "");
         ustaw(r, "kom_pit37_skladki_na_ub_sp_i_zdr", 10.0);
     },
     {blad("PIT-37 poz. 1", P, "kom_pit37_NIP_PESEL_podatnik"),
      info("PIT-37 poz. 144, 145",
           QString::fromUtf8("Do sumy składek społecznych i zdrowotnych pobranych z deklaracji z PIT-37 dodaj sumę "
                             "innych składek, dodatkowo zapłaconych i podlegających odliczeniu, pomniejszoną o składki "
                             "odliczone w PIT 36L, PIT 28 lub wykazanych jako odliczone w PIT-16A lub PIT-19A"),
           "kom_pit37_skladki_na_ub_sp_i_zdr")}},
    {"an attachment's error suppresses every notice",
     [](Zestaw& z, TVXTReport& r) {
         // The ORD-ZU is attached unfilled while the correction purpose and the art. 81b kind ask
         // for it. Its empty-justification error is the only message, and the contribution notice
         // is dropped.
         ustaw(r, "kom_pit37_skladki_na_ub_sp_i_zdr", 10.0);
         z.zalacz(r, dORDZU);
         zaznacz(r, "kom_pit37_cel_1", false);
         zaznacz(r, "kom_pit37_cel_2");
         zaznacz(r, "kom_pit37_korekta_2");
     },
     {{mkError, "ORD-ZU poz. 13", QString::fromUtf8("Treść uzasadnienia korekty nie może być pusta"), "kom_ordzu_tresc",
       nullptr}}},
};
INSTANTIATE_TEST_SUITE_P(Informacje, RegulyDeklaracji, ::testing::ValuesIn(Informacje));

// This test builds a PIT-37 directly and passes sprawdz a third argument, the income.
TEST(RegulyPIT37Dochod, MillionNoticeAboveTheSetIncomeOnly)
{
    // slowniki is declared before z, so it is destroyed after it and outlives both checks.
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    // An income of exactly 1000000.0 raises nothing, so the notice needs an income strictly above
    // that amount.
    EXPECT_TRUE(sprawdz(z, pit37, 1000000.0).empty());
    // One hundredth above gives exactly one message.
    const std::vector<Komunikat> ponad = sprawdz(z, pit37, 1000000.01);
    ASSERT_EQ(ponad.size(), 1u);
    EXPECT_EQ(ponad[0], info("PIT-37",
                             QString::fromUtf8("Twój dochód przekroczył 1 000 000 zł. Pamiętaj o opodatkowaniu nadwyżki "
                                               "ponad tą kwotę Daniną solidarnościową w wysokości 4% podatku. Po "
                                               "wysyłce PITa złóż formularz DSF-1, dostępny w Aktywnych Deklaracjach."),
                             ""));
    // The notice has an empty cell and no report, so it marks nothing.
    EXPECT_EQ(ponad[0].report, nullptr) << "the notice jumps nowhere";
}

} // namespace
