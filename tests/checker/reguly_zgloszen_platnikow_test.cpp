// The rules of the registration forms NIP-7 and ZAP-3 and of the payer forms
// PIT-11, PIT-4R, PIT-8AR, IFT-1 and IFT-1R: each fault of a valid form gives
// its own message with its title, text and marked cell; the PIT-11 notices
// and the bulk check's error lines.

#include "tests/checker/checker_fixtures.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekDeklaracji;
using Zmiana = ZmianaDeklaracji;

// na is naFormularzu under a shorter name; each case below gives the declaration kind, a
// description, a change applied to the filled form and the messages expected back. The first case
// of every form applies bezZmian and expects an empty list, so each later case's messages come
// only from its own change.
constexpr auto na = naFormularzu;

// Texts shared by several forms' cases; an expected message matches only if its text is exactly
// the checker's, so any change of wording there has to be made here as well.
const char* const KrajZListy = "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy.";
const char* const ZlyIBAN = "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)";
const char* const SWIFT = "Dla kraju innego niż POLSKA trzeba podać numer SWIFT";
const char* const JednaZOpcji = "Należy wybrać jedną z opcji";

// Switches the filled NIP-7 from an update to an identification filing: the update box is cleared
// and the identification box ticked, so cases can test what the other purpose requires.
void identyfikacyjne(TVXTReport& r)
{
    zaznacz(r, "kom_nip7_zgloszenie_aktualizacyjne", false);
    zaznacz(r, "kom_nip7_zgloszenie_identyfikacyjne");
}

// NIP-7 cases on an update filing. The REGON cases show blanks are trimmed before the length
// check: " 12345678 " has 10 characters but 8 digits, so only the at-least-9 message appears and
// the check digit is never reached. "123456786" has 9 digits but a wrong check digit, "123456785"
// passes, and a REGON of blanks only counts as left empty.
const Przypadek Nip7[] = {
    na(dNIP7, "valid update filing signed on 6 October 2020", bezZmian, {}),
    na(dNIP7, "no status, purpose or office",
       [](Zestaw&, TVXTReport& r) {
           // Clearing the status box and the update box leaves neither a status nor a purpose; the
           // purpose error marks the identification box, and the emptied office gives a third
           // error.
           zaznacz(r, "kom_nip7_podatnik_podatku", false);
           zaznacz(r, "kom_nip7_zgloszenie_aktualizacyjne", false);
           ustaw(r, "kom_nip7_urzad", "");
       },
       {blad("NIP-7 poz. 4", "Wybierz przynajmniej jeden status ewidencyjny", "kom_nip7_dzialalnosc"),
        blad("NIP-7 poz. 5", "Wybierz przeznaczenie formularza", "kom_nip7_zgloszenie_identyfikacyjne"),
        blad("NIP-7 poz. 6", P, "kom_nip7_urzad")}),
    na(dNIP7, "an identification filing without PESEL needs neither the number nor citizenship",
       [](Zestaw&, TVXTReport& r) {
           // On an identification filing, emptying the number and the citizenship gives only the
           // PESEL error, so neither of those two is required for this purpose.
           identyfikacyjne(r);
           ustaw(r, "kom_nip7_nip", "");
           ustaw(r, "kom_nip7_obywatelstwo", "");
       },
       {blad("NIP-7 poz. 7", P, "kom_nip7_pesel_podatnik")}),
    na(dNIP7, "an identification filing with PESEL",
       [](Zestaw&, TVXTReport& r) {
           identyfikacyjne(r);
           // Once a PESEL is given, the identification filing passes with no tax number at all.
           ustaw(r, "kom_nip7_pesel_podatnik", "44051401359");
           ustaw(r, "kom_nip7_nip", "");
       },
       {}),
    na(dNIP7, "an update needs the number and citizenship, not the PESEL",
       [](Zestaw&, TVXTReport& r) {
           // On the update filing the same two cells are required: two errors, the number at
           // position 1 before citizenship at 29.
           ustaw(r, "kom_nip7_nip", "");
           ustaw(r, "kom_nip7_obywatelstwo", "");
       },
       {blad("NIP-7 poz. 1", P, "kom_nip7_nip"), blad("NIP-7 poz. 29", P, "kom_nip7_obywatelstwo")}),
    na(dNIP7, "an update of one without a PESEL number needs the PESEL cell",
       [](Zestaw&, TVXTReport& r) {
           // Ticking the no-PESEL box on an update moves the requirement: the emptied number gives
           // no error of its own, and the PESEL cell is required instead.
           zaznacz(r, "kom_nip7_nieobjety_pesel");
           ustaw(r, "kom_nip7_nip", "");
       },
       {blad("NIP-7 poz. 7", P, "kom_nip7_pesel_podatnik")}),
    na(dNIP7, "the tax number is only required, never validated",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_nip7_nip", "1234567890"); }, {}),
    na(dNIP7, "REGON of 8 digits: the length message only",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_nip7_regon", " 12345678 "); },
       {blad("NIP-7 poz. 73", "Pole REGON musi mieć conajmniej 9 znaków lub być pozostawione puste", "kom_nip7_regon")}),
    na(dNIP7, "REGON of 9 digits with a wrong check digit",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_nip7_regon", "123456786"); },
       {blad("NIP-7 poz. 73", "Numer REGON jest niepoprawny", "kom_nip7_regon")}),
    na(dNIP7, "a valid REGON, and one of blanks only",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_nip7_regon", "123456785"); }, {}),
    na(dNIP7, "REGON of blanks only", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_nip7_regon", "   "); }, {}),
    na(dNIP7, "an account without its holder, bank country or format",
       [](Zestaw&, TVXTReport& r) {
           // "XX" as IBAN, a country not on the list and no holder give four errors, expected as
           // holder, country, IBAN format and SWIFT, which is not position order (117, 114, 118,
           // 115). SWIFT is required because the country is not POLSKA.
           ustaw(r, "kom_nip7_iban", "XX");
           ustaw(r, "kom_nip7_osobisty_kraj_banku", "Atlantyda");
       },
       {blad("NIP-7 poz. 117", P, "kom_nip7_osobisty_posiadacz_rachunku"),
        blad("NIP-7 poz. 114", KrajZListy, "kom_nip7_osobisty_kraj_banku"),
        blad("NIP-7 poz. 118", ZlyIBAN, "kom_nip7_iban"), blad("NIP-7 poz. 115", SWIFT, "kom_nip7_swift")}),
    na(dNIP7, "a Polish account with its holder needs no SWIFT",
       [](Zestaw&, TVXTReport& r) {
           // A Polish IBAN of PL and 26 digits, with a holder and country POLSKA, passes with no
           // SWIFT.
           ustaw(r, "kom_nip7_iban", "PL61109010140000071219812874");
           ustaw(r, "kom_nip7_osobisty_posiadacz_rachunku", "Jan Kowalski");
           ustaw(r, "kom_nip7_osobisty_kraj_banku", "POLSKA");
       },
       {}),
    na(dNIP7, "the refund account and the other account",
       [](Zestaw&, TVXTReport& r) {
           // The refund account and the other account are checked on their own. The refund
           // account's unlisted country gives a list error and a SWIFT error. NIEMCY passes the
           // list check but is not POLSKA, so the other account still needs SWIFT. Both two-digit
           // IBANs fail the format, and the other account's titles reuse positions 118 and 115.
           ustaw(r, "kom_nip7_rachunek_zwrot_kraj", "Atlantyda");
           ustaw(r, "kom_nip7_iban_zwrot", "12");
           ustaw(r, "kom_nip7_pozostaly_rachunek_zwrot_kraj", "NIEMCY");
           ustaw(r, "kom_nip7_iban_pozostale", "34");
       },
       {blad("NIP-7 poz. 120", KrajZListy, "kom_nip7_rachunek_zwrot_kraj"),
        blad("NIP-7 poz. 123 IBAN", ZlyIBAN, "kom_nip7_iban_zwrot"),
        blad("NIP-7 poz. 121", SWIFT, "kom_nip7_swift_zwrot"),
        blad("NIP-7 poz. 118 IBAN", ZlyIBAN, "kom_nip7_iban_pozostale"),
        blad("NIP-7 poz. 115", SWIFT, "kom_nip7_swift_pozostale")}),
    na(dNIP7, "signed on 5 October 2020",
       [](Zestaw&, TVXTReport& r) { data(r, "kom_nip7_podpis_data_zg", Dzien20201006 - 1); },
       {blad("NIP-7 poz. 135", "Data nie może być wcześniejsza niż: 2020-10-06", "kom_nip7_podpis_data_zg")}),
    na(dNIP7, "no signature date: only the empty field",
       [](Zestaw&, TVXTReport& r) { data(r, "kom_nip7_podpis_data_zg", 0); },
       {blad("NIP-7 poz. 135", P, "kom_nip7_podpis_data_zg")}),
};
// Registers every element of Nip7 as one instance of the parameterised RegulyDeklaracji test,
// through googletest's ValuesIn.
INSTANTIATE_TEST_SUITE_P(Nip7, RegulyDeklaracji, ::testing::ValuesIn(Nip7));

// ZAP-3 cases. An address like "jan@kowalski" with no dot after the @ fails. An empty completion
// date (0) gives the date-limit message rather than an empty-field one, just as the day before the
// limit does.
const Przypadek Zap3[] = {
    na(dZAP3, "valid update", bezZmian, {}),
    na(dZAP3, "no office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_zap3_urzad", ""); },
       {blad("ZAP-3 poz. 4", P, "kom_zap3_urzad")}),
    na(dZAP3, "telephone and fax of 16 characters with blanks pass",
       [](Zestaw&, TVXTReport& r) {
           // Both values are 16 characters, the telephone counting its leading and trailing blank,
           // so the limit is not applied to trimmed text, unlike REGON on NIP-7.
           ustaw(r, "kom_zap3_telefon", " 48 123 456 789 ");
           ustaw(r, "kom_zap3_fax", "1234567890123456");
       },
       {}),
    na(dZAP3, "telephone and fax of 17 characters, blanks counted",
       [](Zestaw&, TVXTReport& r) {
           // One more trailing blank makes the telephone 17 characters, and 17 digits make the fax
           // 17; each gives its own error, telephone first.
           ustaw(r, "kom_zap3_telefon", " 48 123 456 789  ");
           ustaw(r, "kom_zap3_fax", "12345678901234567");
       },
       {blad("ZAP-3 poz. 19", "Numer telefonu nie może mieć więcej niż 16 znaków", "kom_zap3_telefon"),
        blad("ZAP-3 poz. 21", "Numer faks nie może mieć więcej niż 16 znaków", "kom_zap3_fax")}),
    na(dZAP3, "an e-mail address without a dot",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_zap3_email", "jan@kowalski"); },
       {blad("ZAP-3 poz. 23", "Adres email jest nieprawidłowy.", "kom_zap3_email")}),
    na(dZAP3, "an account without its holder, with a country not on the list",
       [](Zestaw&, TVXTReport& r) {
           // A short IBAN with an unlisted country and no holder gives the same four errors as
           // NIP-7, in the same order: holder, country, IBAN, SWIFT.
           ustaw(r, "kom_zap3_iban", "DE1");
           ustaw(r, "kom_zap3_krajbank", "Atlantyda");
       },
       {blad("ZAP-3 poz. 51", P, "kom_zap3_posiadaczrach"), blad("ZAP-3 poz. 48", KrajZListy, "kom_zap3_krajbank"),
        blad("ZAP-3 poz. 52", ZlyIBAN, "kom_zap3_iban"), blad("ZAP-3 poz. 49", SWIFT, "kom_zap3_kod_swift")}),
    na(dZAP3, "an account with a bank of POLSKA needs no bank identifier",
       [](Zestaw&, TVXTReport& r) {
           ustaw(r, "kom_zap3_iban", "PL61109010140000071219812874");
           ustaw(r, "kom_zap3_posiadaczrach", "Jan Kowalski");
           // The country in lower case is still taken as Polish, so neither a SWIFT error nor a
           // list error appears.
           ustaw(r, "kom_zap3_krajbank", "polska");
       },
       {}),
    na(dZAP3, "an empty completion date counts as earlier",
       [](Zestaw&, TVXTReport& r) { data(r, "kom_zap3_datawypelnienia", 0); },
       {blad("ZAP-3 poz. 58", "Data nie może być wcześniejsza niż: 2018-01-01", "kom_zap3_datawypelnienia")}),
    na(dZAP3, "completed on 31 December 2017",
       [](Zestaw&, TVXTReport& r) { data(r, "kom_zap3_datawypelnienia", Dzien20180101 - 1); },
       {blad("ZAP-3 poz. 58", "Data nie może być wcześniejsza niż: 2018-01-01", "kom_zap3_datawypelnienia")}),
};
// Registers each ZAP-3 case as a test instance.
INSTANTIATE_TEST_SUITE_P(Zap3, RegulyDeklaracji, ::testing::ValuesIn(Zap3));

// The notice text for an income and advance pair where one side is missing or not above zero.
const char* const PrzychodLubZaliczka =
    "Pole przychód lub zaliczka jest puste. Upewnij się, że wprowadziłeś wszystkie niezbędne kwoty.";
// The error text for a natural-person payer whose data is incomplete; the cases below mark it on
// the first-name cell.
const char* const DanePlatnika = "Należy wypełnić Nazwisko, Imię oraz Date urodzenia płatnika";

// A payer who is a natural person, with the given parts of the name.
Zmiana osobaFizyczna(bool imie, bool nazwisko, bool dataUr)
{
    // The flags are captured by value, so the returned change still holds them after osobaFizyczna
    // returns. It ticks the natural-person kind and clears the entity name, then fills or empties
    // each part of the name; a birth date of 0 leaves the date empty.
    return [=](Zestaw&, TVXTReport& r) {
        zaznacz(r, "kom_pit11_rodzaj_2");
        ustaw(r, "kom_pit11_nazwa", "");
        ustaw(r, "kom_pit11_imie", imie ? "Jan" : "");
        ustaw(r, "kom_pit11_nazwisko", nazwisko ? "Kowalski" : "");
        data(r, "kom_pit11_data_ur", dataUr ? DataUr : 0);
    };
}

// PIT-11 cases. Natural-person payers: only a first name passes, names without a birth date fail,
// a birth date alone fails, and all three pass. A taxpayer identifier is also required unless the
// foreign identifier is filled.
const Przypadek Pit11[] = {
    na(dPIT11, "valid statement", bezZmian, {}),
    na(dPIT11, "no number, statement number or office",
       [](Zestaw&, TVXTReport& r) {
           // Three emptied cells give three errors, in position order 1, 5, 6.
           ustaw(r, "kom_pit11_nip", "");
           ustaw(r, "kom_pit11_nr_informacji", "");
           ustaw(r, "kom_pit11_urzad", "");
       },
       {blad("PIT-11 poz. 1", P, "kom_pit11_nip"), blad("PIT-11 poz. 5", P, "kom_pit11_nr_informacji"),
        blad("PIT-11 poz. 6", P, "kom_pit11_urzad")}),
    na(dPIT11, "specialised office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit11_urzad", UrzadWyspecjalizowany); },
       {blad("PIT-11 poz. 6", TekstUrzeduWyspecjalizowanego, "kom_pit11_urzad")}),
    na(dPIT11, "numbers are only required: a wrong check digit passes",
       [](Zestaw&, TVXTReport& r) {
           // A tax number and PESEL with wrong check digits pass, since these cells are only
           // checked for being filled.
           ustaw(r, "kom_pit11_nip", "1234567890");
           ustaw(r, "kom_pit11_nip_pesel_podatnik", "12345678901");
       },
       {}),
    na(dPIT11, "a payer of a name without it", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit11_nazwa", ""); },
       {blad("PIT-11 poz. 9", P, "kom_pit11_nazwa")}),
    na(dPIT11, "a natural person with only a first name", osobaFizyczna(true, false, false), {}),
    na(dPIT11, "a natural person with names and no birth date", osobaFizyczna(true, true, false),
       {blad("PIT-11 poz. 10", DanePlatnika, "kom_pit11_imie")}),
    na(dPIT11, "a natural person with only a birth date", osobaFizyczna(false, false, true),
       {blad("PIT-11 poz. 10", DanePlatnika, "kom_pit11_imie")}),
    na(dPIT11, "a natural person complete", osobaFizyczna(true, true, true), {}),
    na(dPIT11, "no identifier of the taxpayer",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit11_nip_pesel_podatnik", ""); },
       {blad("PIT-11 poz. 12, 13", "Jedno z pól musi być wypełnione", "kom_pit11_nip_pesel_podatnik")}),
    na(dPIT11, "a foreign identifier is enough",
       [](Zestaw&, TVXTReport& r) {
           // Either identifier meets the one-of-the-fields rule: an empty NIP/PESEL passes once
           // the foreign identifier is filled.
           ustaw(r, "kom_pit11_nip_pesel_podatnik", "");
           ustaw(r, "kom_pit11_zagraniczny_numer_identyfikacyjny_podatnik", "DE123");
       },
       {}),
    na(dPIT11, "a cost amount without a cost box: the bare title",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit11_koszt_praca2_nie", 250.0); },
       {blad("PIT-11 poz. 28", "Należy zaznaczyć przynajmniej jeden koszt uzyskania przychodu.", "kom_pit11_kup_1")}),
    na(dPIT11, "a cost amount with its box",
       [](Zestaw&, TVXTReport& r) {
           // An amount with box kup_3 ticked passes. An amount with no box ticked gives the error
           // on kup_1 (previous case), whichever amount cell holds it.
           ustaw(r, "kom_pit11_koszt_praca1", 250.0);
           zaznacz(r, "kom_pit11_kup_3");
       },
       {}),
    na(dPIT11, "no answer on PIT-R", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pit11_zal_pitr2", false); },
       {blad("PIT-11 poz. 89", "Należy zaznaczyć \"tak\" lub \"nie\"", "kom_pit11_zal_pitr1")}),
    na(dPIT11, "employment income with advance 0",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit11_przy_praca1", 1000.0); },
       {info("PIT-11 poz. 29 i 33", PrzychodLubZaliczka, "kom_pit11_przy_praca1")}),
    na(dPIT11, "income and advance both above 0",
       [](Zestaw&, TVXTReport& r) {
           // Income 1000 with advance 0 gives a notice rather than an error (previous case); with
           // both above zero the pair gives nothing.
           ustaw(r, "kom_pit11_przy_praca1", 1000.0);
           ustaw(r, "kom_pit11_zaliczka_praca", 100.0);
       },
       {}),
    na(dPIT11, "a negative income with a positive advance",
       [](Zestaw&, TVXTReport& r) {
           // An income of -100 with an advance of 10 still gives the notice, so an income must be
           // above zero, not just non-zero.
           ustawBezProgu(r, "kom_pit11_przy_uz", -100.0);
           ustaw(r, "kom_pit11_zaliczka_uz", 10.0);
       },
       {info("PIT-11 poz. 51 i 54", PrzychodLubZaliczka, "kom_pit11_przy_uz")}),
    na(dPIT11, "every pair in order; business marks its advance, rights take either income",
       [](Zestaw&, TVXTReport& r) {
           // Seven incomes of 100 with no advance give seven notices, one per pair and in pair
           // order. The business pair marks its advance cell instead of its income. The rights
           // pair has income only in prawa2 with an advance of 10 and gives nothing, so either
           // rights income serves. An advance with no rights income marks przy_prawa (next case).
           for (const char* c : {"kom_pit11_przy_praca1_u26", "kom_pit11_przy_emerytury", "kom_pit11_przy_dzialalnosc",
                                 "kom_pit11_przy_uz_u26", "kom_pit11_przy_praktyki", "kom_pit11_przy_praktyki_26lat",
                                 "kom_pit11_przy_inne"})
               ustaw(r, c, 100.0);
           ustaw(r, "kom_pit11_przy_prawa2", 100.0);
           ustaw(r, "kom_pit11_zaliczka_prawa", 10.0);
       },
       {info("PIT-11 poz. 36 i 40", PrzychodLubZaliczka, "kom_pit11_przy_praca1_u26"),
        info("PIT-11 poz. 43 i 46", PrzychodLubZaliczka, "kom_pit11_przy_emerytury"),
        info("PIT-11 poz. 47 i 50", PrzychodLubZaliczka, "kom_pit11_zaliczka_dzialalnosc"),
        info("PIT-11 poz. 55 i 58", PrzychodLubZaliczka, "kom_pit11_przy_uz_u26"),
        info("PIT-11 poz. 64 i 66", PrzychodLubZaliczka, "kom_pit11_przy_praktyki"),
        info("PIT-11 poz. 67 i 69", PrzychodLubZaliczka, "kom_pit11_przy_praktyki_26lat"),
        info("PIT-11 poz. 70 i 74", PrzychodLubZaliczka, "kom_pit11_przy_inne")}),
    na(dPIT11, "rights with an advance and no income",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit11_zaliczka_prawa", 10.0); },
       {info("PIT-11 poz. 59 i 61", PrzychodLubZaliczka, "kom_pit11_przy_prawa")}),
};
// Registers each PIT-11 case as a test instance.
INSTANTIATE_TEST_SUITE_P(Pit11, RegulyDeklaracji, ::testing::ValuesIn(Pit11));

const Przypadek Pit4R[] = {
    na(dPIT4R, "valid return", bezZmian, {}),
    na(dPIT4R, "no number, office or answer",
       [](Zestaw&, TVXTReport& r) {
           ustaw(r, "kom_pit4r_nip", "");
           ustaw(r, "kom_pit4r_urzad", "");
           // Unticking "nie" leaves neither answer ticked; the error is placed on the "tak" box.
           zaznacz(r, "kom_pit4r_art26eb_lub_art18db_nie", false);
       },
       {blad("PIT-4R poz. 1", P, "kom_pit4r_nip"), blad("PIT-4R poz. 5", P, "kom_pit4r_urzad"),
        blad("PIT-4R poz. 158", JednaZOpcji, "kom_pit4r_art26eb_lub_art18db_tak")}),
    na(dPIT4R, "a month's count with amount 0 passes",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pit4r_nal_zal_art31_liczba_03", 2); }, {}),
    na(dPIT4R, "amounts without counts in January, July and December",
       [](Zestaw&, TVXTReport& r) {
           // January and July have an amount but no count and are flagged on their count cells,
           // titled with the pair of positions (10 and 16, 22 and 28). December has count 1 and
           // passes. A count with amount 0 also passes (previous case), so only an amount without
           // a count is flagged.
           ustaw(r, "kom_pit4r_nal_zal_art31_kwota_01", 100.0);
           ustaw(r, "kom_pit4r_nal_zal_art31_kwota_07", 100.0);
           ustaw(r, "kom_pit4r_nal_zal_art31_kwota_12", 100.0);
           ustaw(r, "kom_pit4r_nal_zal_art31_liczba_12", 1);
       },
       {blad("PIT-4R poz. 10 i 16", W, "kom_pit4r_nal_zal_art31_liczba_01"),
        blad("PIT-4R poz. 22 i 28", W, "kom_pit4r_nal_zal_art31_liczba_07")}),
};
// Registers each PIT-4R case as a test instance.
INSTANTIATE_TEST_SUITE_P(Pit4R, RegulyDeklaracji, ::testing::ValuesIn(Pit4R));

const Przypadek Pit8AR[] = {
    na(dPIT8AR, "valid return", bezZmian, {}),
    na(dPIT8AR, "no number, office or answer",
       [](Zestaw&, TVXTReport& r) {
           ustaw(r, "kom_pit8ar_nip", "");
           ustaw(r, "kom_pit8ar_urzad", "");
           // As on PIT-4R, unticking "nie" leaves no answer and the error marks "tak", here at
           // position 466.
           zaznacz(r, "kom_pit8ar_pomniejszenie_art26eb_lub_art18db_nie", false);
       },
       {blad("PIT-8AR poz. 1", P, "kom_pit8ar_nip"), blad("PIT-8AR poz. 5", P, "kom_pit8ar_urzad"),
        blad("PIT-8AR poz. 466", JednaZOpcji, "kom_pit8ar_pomniejszenie_art26eb_lub_art18db_tak")}),
};
// Registers each PIT-8AR case as a test instance.
INSTANTIATE_TEST_SUITE_P(Pit8AR, RegulyDeklaracji, ::testing::ValuesIn(Pit8AR));

// The limit message for every IFT date cell checked below.
const char* const OdPoczatkuRoku = "Data nie może być wcześniejsza niż: 2025-01-01";

// Builds the cases shared by IFT-1 and IFT-1R. forma prefixes each title, so the same list serves
// both kinds, and each caller appends its own extra case. A recipient country of POLSKA in any
// case gives only the foreign-address message, an unlisted one gives the list message and an empty
// one gives nothing. A tax number of blanks needs no kind or country.
std::vector<Przypadek> ift(TDeklaracja rodzaj, const char* forma)
{
    // Joins forma and a position with one space; "IFT-1R" and "poz. 6" give "IFT-1R poz. 6".
    auto t = [forma](const char* poz) { return QByteArray(forma) + " " + poz; };
    return {
        na(rodzaj, "valid statement", bezZmian, {}),
        na(rodzaj, "an empty period start is earlier, not empty",
           [](Zestaw&, TVXTReport& r) { data(r, "kom_ift_od", 0); },
           {blad(t("poz. 4"), OdPoczatkuRoku, "kom_ift_od")}),
        na(rodzaj, "period end and handing-over on 31 December 2024",
           [](Zestaw&, TVXTReport& r) {
               // The day before the limit fails on the period end and on the handing-over date; an
               // empty period start (previous case) also gets the limit message and not an
               // empty-field one.
               data(r, "kom_ift_do", Dzien20250101 - 1);
               data(r, "kom_ift_informacje_dataprzekazania", Dzien20250101 - 1);
           },
           {blad(t("poz. 5"), OdPoczatkuRoku, "kom_ift_do"),
            blad(t("poz. 75"), OdPoczatkuRoku, "kom_ift_informacje_dataprzekazania")}),
        na(rodzaj, "dates of 1 January 2025 pass",
           [](Zestaw&, TVXTReport& r) {
               // The limit day itself passes on all four date cells, so the limit is inclusive.
               for (const char* c : {"kom_ift_od", "kom_ift_do", "kom_ift_informacje_datazlozenia",
                                     "kom_ift_informacje_dataprzekazania"})
                   data(r, c, Dzien20250101);
           },
           {}),
        na(rodzaj, "no office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_urzad", ""); },
           {blad(t("poz. 6"), P, "kom_ift_urzad")}),
        na(rodzaj, "specialised office", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_urzad", UrzadWyspecjalizowany); },
           {blad(t("poz. 6"), TekstUrzeduWyspecjalizowanego, "kom_ift_urzad")}),
        na(rodzaj, "a seat abroad needs only the country and the town",
           [](Zestaw&, TVXTReport& r) {
               // With an empty seat country, only the country and the town are required (positions
               // 10 and 17). Setting the country to "Polska" instead (next case) also requires
               // voivodeship, county, commune, house number and postal code.
               ustaw(r, "kom_ift_kraj_siedziby", "");
               ustaw(r, "kom_ift_miejscowosc_siedziby", "");
           },
           {blad(t("poz. 10"), P, "kom_ift_kraj_siedziby"), blad(t("poz. 17"), P, "kom_ift_miejscowosc_siedziby")}),
        na(rodzaj, "a seat in Poland in any case needs the whole address",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_kraj_siedziby", "Polska"); },
           {blad(t("poz. 11"), P, "kom_ift_wojewodztwo_siedzibyk"), blad(t("poz. 12"), P, "kom_ift_powiat_siedziby"),
            blad(t("poz. 13"), P, "kom_ift_gmina_siedziby"), blad(t("poz. 15"), P, "kom_ift_nrdomu_siedziby"),
            blad(t("poz. 18"), P, "kom_ift_kod_siedziby")}),
        na(rodzaj, "no recipient's names, birth date or place",
           [](Zestaw&, TVXTReport& r) {
               // The five name and place cells are emptied and the birth date set to 0, giving six
               // errors in position order 19 to 24.
               for (const char* c : {"kom_ift_nazwisko_odbiorcy", "kom_ift_imie_odbiorcy", "kom_ift_imieojca_odbiorcy",
                                     "kom_ift_imiematki_odbiorcy", "kom_ift_miejsceurodzenia_odbiorcy"})
                   ustaw(r, c, "");
               data(r, "kom_ift_dataurodzenia_odbiorcy", 0);
           },
           {blad(t("poz. 19"), P, "kom_ift_nazwisko_odbiorcy"), blad(t("poz. 20"), P, "kom_ift_imie_odbiorcy"),
            blad(t("poz. 21"), P, "kom_ift_imieojca_odbiorcy"), blad(t("poz. 22"), P, "kom_ift_imiematki_odbiorcy"),
            blad(t("poz. 23"), P, "kom_ift_dataurodzenia_odbiorcy"),
            blad(t("poz. 24"), P, "kom_ift_miejsceurodzenia_odbiorcy")}),
        na(rodzaj, "a recipient's tax number needs its kind and country",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_nip_odbiorcyk", "DE123456789"); },
           {blad(t("poz. 26"), P, "kom_ift_rodzajnip_odbiorcy"), blad(t("poz. 27"), P, "kom_ift_krajnip_odbiorcy")}),
        na(rodzaj, "a tax number of blanks needs neither",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_nip_odbiorcyk", "   "); }, {}),
        na(rodzaj, "a recipient in POLSKA: the foreign-address message only",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_kraj_odbiorcy", "polska"); },
           {blad(t("poz. 28"), "Należy podać inny kraj niż \"POLSKA\". Wymagany jest adres zagraniczny.",
                 "kom_ift_kraj_odbiorcy")}),
        na(rodzaj, "a recipient's country not on the list",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_kraj_odbiorcy", "Atlantyda"); },
           {blad(t("poz. 28"), KrajZListy, "kom_ift_kraj_odbiorcy")}),
        na(rodzaj, "an empty recipient's country gives nothing",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_ift_kraj_odbiorcy", ""); }, {}),
        na(rodzaj, "rates at their limits pass",
           [](Zestaw&, TVXTReport& r) {
               // Each rate exactly at its limit: 10 for shipping, 19 for dividends, 20 for the
               // nine listed kinds, 75 for art_30. The QByteArray that builds each cell name is a
               // temporary that lives to the end of the full expression, so constData stays valid
               // through the ustaw call.
               ustaw(r, "kom_ift_stawka_podatku_zeglug_1", 10.0);
               ustaw(r, "kom_ift_stawka_podatku_dywidendy_2", 19.0);
               for (const char* c : {"odsetki", "naleznosci_lic", "wolnezawodyi", "dyrektorzy", "artysci", "emerytury",
                                     "inne", "art29", "art30a"})
                   ustaw(r, (QByteArray("kom_ift_stawka_podatku_") + c + "_1").constData(), 20.0);
               ustaw(r, "kom_ift_stawka_podatku_art_30_1", 75.0);
           },
           {}),
        na(rodzaj, "rates above their limits, each cell in order",
           [](Zestaw&, TVXTReport& r) {
               // Values just above a limit: 10.01 against 10, 20.01 and 21 against 20, 75.5
               // against 75. Each cell gives its own error, titled by section, so both interest
               // cells share G.1.
               ustaw(r, "kom_ift_stawka_podatku_zeglug_2", 10.01);
               ustaw(r, "kom_ift_stawka_podatku_odsetki_1", 20.01);
               ustaw(r, "kom_ift_stawka_podatku_odsetki_2", 21.0);
               ustaw(r, "kom_ift_stawka_podatku_art_30_2", 75.5);
           },
           {blad(t("poz. E.1"), "Stawka nie może większa niż 10%", "kom_ift_stawka_podatku_zeglug_2"),
            blad(t("poz. G.1"), "Stawka nie może większa niż 20%", "kom_ift_stawka_podatku_odsetki_1"),
            blad(t("poz. G.1"), "Stawka nie może większa niż 20%", "kom_ift_stawka_podatku_odsetki_2"),
            blad(t("poz. O.1"), "Stawka nie może większa niż 75%", "kom_ift_stawka_podatku_art_30_2")}),
    };
}

// Built once by an immediately invoked lambda: the shared cases plus a filing date one day before
// the limit, which gives the error at position 74 on IFT-1.
const std::vector<Przypadek> Ift1 = [] {
    std::vector<Przypadek> p = ift(dIFT1, "IFT-1");
    p.push_back(na(dIFT1, "the filing date of 31 December 2024",
                   [](Zestaw&, TVXTReport& r) { data(r, "kom_ift_informacje_datazlozenia", Dzien20250101 - 1); },
                   {blad("IFT-1 poz. 74", OdPoczatkuRoku, "kom_ift_informacje_datazlozenia")}));
    return p;
}();
// Registers each IFT-1 case as a test instance.
INSTANTIATE_TEST_SUITE_P(Ift1, RegulyDeklaracji, ::testing::ValuesIn(Ift1));

const std::vector<Przypadek> Ift1R = [] {
    // The added case empties the filing date and expects nothing, since position 74 is not checked
    // on IFT-1R.
    std::vector<Przypadek> p = ift(dIFT1R, "IFT-1R");
    p.push_back(na(dIFT1R, "position 74 is not checked on IFT-1R",
                   [](Zestaw&, TVXTReport& r) { data(r, "kom_ift_informacje_datazlozenia", 0); }, {}));
    return p;
}();
// Registers each IFT-1R case as a test instance.
INSTANTIATE_TEST_SUITE_P(Ift1R, RegulyDeklaracji, ::testing::ValuesIn(Ift1R));

// A PIT-11 with income and no advance would give a pair notice on its own. With an ORD-ZU
// attachment whose text is empty, sprawdz returns only the attachment's error, so that notice is
// left out.
TEST(RegulyPIT11Informacje, AnAttachmentErrorSuppressesThePairNotices)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& pit11 = z.dodaj(dPIT11);
    wypelnijGlowny(pit11);
    ustaw(pit11, "kom_pit11_przy_praca1", 1000.0);
    // z.zalacz attaches the ORD-ZU to this PIT-11 and returns it, so its text can be emptied
    // before the check.
    TVXTReport& ordzu = z.zalacz(pit11, dORDZU);
    ustaw(ordzu, "kom_ordzu_tresc", "");
    EXPECT_EQ(sprawdz(z, pit11, 2000000.0),
              std::vector<Komunikat>{blad("ORD-ZU poz. 13", "Treść uzasadnienia korekty nie może być pusta",
                                          "kom_ordzu_tresc")});
}

// The bulk check returns the count of errors and appends "title: text" lines to bledy. A notice
// alone counts as no error and adds no line.
TEST(RegulyPIT11Masowo, NoticesAloneGiveAnEmptyListAndErrorsGiveTitledLines)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& pit11 = z.dodaj(dPIT11);
    wypelnijGlowny(pit11);
    ustaw(pit11, "kom_pit11_przy_praca1", 1000.0);
    QStringList bledy;
    // Income with no advance gives only a notice here, so the result is 0 and bledy stays empty.
    EXPECT_EQ(SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit11, nullptr, &bledy, 0), 0);
    // On failure the collected lines are printed, one per row.
    EXPECT_TRUE(bledy.isEmpty()) << bledy.join('\n').toStdString();
    // The income cell that drew only a notice ends in state csChecked.
    EXPECT_EQ(pit11.GetCell("kom_pit11_przy_praca1")->CellState, csChecked);

    // A cost amount with no cost box and an emptied statement number give two errors, listed in
    // position order: 5, then 28.
    ustaw(pit11, "kom_pit11_koszt_praca1", 250.0);
    ustaw(pit11, "kom_pit11_nr_informacji", "");
    EXPECT_EQ(SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit11, nullptr, &bledy, 0), 2);
    EXPECT_EQ(bledy, QStringList({u8("PIT-11 poz. 5: Pole nie może być puste"),
                                  u8("PIT-11 poz. 28: Należy zaznaczyć przynajmniej jeden koszt uzyskania przychodu.")}));
}

} // namespace
