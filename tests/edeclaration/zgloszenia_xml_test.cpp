// The registrations ZAP-3 and NIP-7: names, contact, delivery addresses,
// the address group's Polish and foreign forms, bank accounts, NIP-7's
// change marks and places of business, and what is stored.

#include "tests/edeclaration/formularze_fixture.h"

using namespace davevo;
using namespace davevo::test;

namespace {

// Every cell name in the tables below is one of these prefixes plus a suffix, so Z + "nazwisko"
// sets the cell "kom_zap3_nazwisko" and N + "email" sets "kom_nip7_email".
const QString Z = QStringLiteral("kom_zap3_");
const QString N = QStringLiteral("kom_nip7_");

// Adds nothing to EdekTest; it exists so the tests below can run through TEST_F with the fixture's
// sprawdzPozycje, utworz and edek.
class ZgloszeniaXmlTest : public EdekTest {};

TEST_F(ZgloszeniaXmlTest, zap3_names_contact_and_delivery)
{
    // Each case starts from the complete form that wypelnijZAP3 fills and then applies its own
    // lambda on top. The third field lists fragments the case expects in the generated XML. The
    // fourth lists fragments that, going by the case names, must be absent. An empty lambda
    // therefore checks the defaults: phone 600100200, the e-mail written both as Email and as
    // AdresElektroniczny, and no Faks. Emptying the home country gives an AdresZagr with an empty
    // KodKraju element while the default Bolesławiec address is kept.
    sprawdzPozycje(dZAP3, [](FakeReport& f) { wypelnijZAP3(f); }, {
        {"a long surname cut to 30 and upper-cased, a long first name whole, parents as typed",
         [](FakeReport& f) {
             // Worked numbers: the surname is "ż" plus 34 "a", 35 letters in all, and comes out as
             // "Ż" plus 29 "A", 30 letters, with the Polish letter upper-cased too. The first name
             // of 35 "b" stays at 35 letters, so only the surname is cut. The NIP "123-456-32-18"
             // loses its dashes, becomes 1234563218 and is the last child of OsobaFizyczna.
             f.set(Z + "nazwisko", "ż" + QString(34, 'a')).set(Z + "imie", QString(35, 'b'))
                 .set(Z + "imie_ojca", "Piotr").set(Z + "imie_matki", "Ewa").set(Z + "nip", "123-456-32-18");
         },
         {"<Nazwisko>Ż" + QString(29, 'A') + "</Nazwisko><ImiePierwsze>" + QString(35, 'B') +
          "</ImiePierwsze><ImieOjca>Piotr</ImieOjca><ImieMatki>Ewa</ImieMatki><NIP>1234563218</NIP></OsobaFizyczna>"},
         {}},
        {"the e-mail written twice, the delivery defaults",
         [](FakeReport&) {},
         {"<Kontakt><Telefon>600100200</Telefon><Email>jan@example.pl</Email><AdresElektroniczny>jan@example.pl"
          "</AdresElektroniczny><AdresDoDoreczen><AdresDoDoreczen1>1</AdresDoDoreczen1></AdresDoDoreczen>"
          "<AdresSkrytki><AdresSkrytki1>1</AdresSkrytki1></AdresSkrytki></Kontakt>"},
         {"Faks"}},
        {"no contact data: no Kontakt whatever the delivery boxes say",
         [](FakeReport& f) {
             // A phone that is a single blank counts as empty, so with no e-mail either Podmiot1
             // is followed directly by RachunekBankowy. This holds even though a delivery box is
             // ticked and a correspondence country is given, because the delivery data are written
             // only inside Kontakt.
             f.set(Z + "telefon", " ").set(Z + "email", "").set(Z + "adresdodoreczen1_nie", true)
                 .set(Z + "korespondencja_kraj", "POLSKA");
         },
         {"</Podmiot1><RachunekBankowy"}, {"Kontakt", "AdresDoDoreczen"}},
        {"resignation without contact data keeps the choice in a Kontakt of its own",
         [](FakeReport& f) { f.set(Z + "telefon", "").set(Z + "email", "").set(Z + "email_rezygnacja", true); },
         {"</Podmiot1><Kontakt><RezygnacjaZAdresuElektronicznego>T</RezygnacjaZAdresuElektronicznego></Kontakt>"
          "<RachunekBankowy"},
         {"AdresDoDoreczen"}},
        {"resignation with an e-mail: no electronic address",
         [](FakeReport& f) { f.set(Z + "email_rezygnacja", true); },
         {"<Email>jan@example.pl</Email><RezygnacjaZAdresuElektronicznego>T</RezygnacjaZAdresuElektronicznego>"
          "<AdresDoDoreczen>"},
         {"AdresElektroniczny"}},
        {"no delivery address, the old one no longer valid; the post box given up",
         [](FakeReport& f) {
             // Ticking both "nie" boxes switches the delivery choice and the post-box choice from
             // 1 to 2. The loss of validity is written with the etd: prefix inside
             // AdresDoDoreczen, and the post-box resignation adds Rezygnacja 1 after
             // AdresSkrytki2.
             f.set(Z + "adresdodoreczen1_nie", true).set(Z + "utrata_aktualnosci", true)
                 .set(Z + "adresdodoreczen2_nie", true).set(Z + "korespondencja_numer_skrytki_rezygnacja", true);
         },
         {"<AdresDoDoreczen><AdresDoDoreczen2>2</AdresDoDoreczen2><etd:UtrataAktualnosciAdresu>1"
          "</etd:UtrataAktualnosciAdresu></AdresDoDoreczen><AdresSkrytki><AdresSkrytki2>2</AdresSkrytki2>"
          "<Rezygnacja>1</Rezygnacja></AdresSkrytki>"},
         {}},
        {"a Polish correspondence address writes the house number even when empty; a post box is always Polish",
         [](FakeReport& f) {
             // The country " polska " matches Poland despite the blanks and lower case, so the
             // correspondence address becomes an AdresPol with KodKraju PL. Its empty Powiat,
             // Gmina and NrDomu are written as empty elements, and the postcode "00950" is
             // reformatted as "00-950". The post box ignores kraj2 "Niemcy" and is still written
             // as a Polish address with KodKraju PL, keeping "00-001" as given and ending with
             // NrSkrytkiPocztowej 15.
             f.set(Z + "korespondencja_kraj", " polska ").set(Z + "korespondencja_wojewodztwo", "MAZOWIECKIE")
                 .set(Z + "korespondencja_miejscowosc", "Warszawa").set(Z + "korespondencja_kod_pocztowy", "00950")
                 .set(Z + "korespondencja_kraj2", "Niemcy").set(Z + "korespondencja_miejscowosc2", "Warszawa")
                 .set(Z + "korespondencja_kod_pocztowy2", "00-001").set(Z + "korespondencja_numer_skrytki", "15");
         },
         {"<AdresDoDoreczen1>1</AdresDoDoreczen1><AdresKorespondencyjny rodzajAdresu=\"KOR\"><etd:AdresPol>"
          "<etd:KodKraju>PL</etd:KodKraju><etd:Wojewodztwo>MAZOWIECKIE</etd:Wojewodztwo><etd:Powiat/><etd:Gmina/>"
          "<etd:NrDomu/><etd:Miejscowosc>Warszawa</etd:Miejscowosc><etd:KodPocztowy>00-950</etd:KodPocztowy>"
          "</etd:AdresPol></AdresKorespondencyjny></AdresDoDoreczen>",
          "<AdresSkrytki1>1</AdresSkrytki1><AdresPol rodzajAdresu=\"SKR\"><etd:AdresPol><etd:KodKraju>PL"
          "</etd:KodKraju><etd:Wojewodztwo/><etd:Powiat/><etd:Gmina/><etd:Miejscowosc>Warszawa</etd:Miejscowosc>"
          "<etd:KodPocztowy>00-001</etd:KodPocztowy><etd:NrSkrytkiPocztowej>15</etd:NrSkrytkiPocztowej>"
          "</etd:AdresPol></AdresPol></AdresSkrytki>"},
         {}},
        {"a foreign correspondence address writes only what is given",
         [](FakeReport& f) {
             // The lower-case "niemcy" still maps to DE. An AdresZagr carries only the elements
             // whose cells are filled, in the order KodKraju, Miejscowosc, NrDomu, so with no
             // postcode typed no KodPocztowy appears.
             f.set(Z + "korespondencja_kraj", "niemcy").set(Z + "korespondencja_miejscowosc", "Berlin")
                 .set(Z + "korespondencja_nrdomu", "5");
         },
         {"<AdresKorespondencyjny rodzajAdresu=\"KOR\"><etd:AdresZagr><etd:KodKraju>DE</etd:KodKraju>"
          "<etd:Miejscowosc>Berlin</etd:Miejscowosc><etd:NrDomu>5</etd:NrDomu></etd:AdresZagr>"},
         {"<etd:KodPocztowy>"}},
        {"a home country missing from the dictionary: a foreign address with an empty code",
         [](FakeReport& f) { f.set(Z + "kraj", ""); },
         {"<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresZagr><KodKraju/><KodPocztowy>59-700</KodPocztowy>"
          "<Miejscowosc>Bolesławiec</Miejscowosc><Ulica>Rynek</Ulica><NrDomu>1</NrDomu></AdresZagr>"},
         {}},
    });
}

TEST_F(ZgloszeniaXmlTest, zap3_bank_account_and_store)
{
    // For a bank in Poland, here krajbank "POLSKA", the account goes out as the bare 26-digit
    // number with typRachunku "O", followed by Pouczenia 1. The SWIFT code typed in its cell is
    // dropped; the foreign case below is the one that adds KrajSiedzibyBanku and KodSWIFT.
    sprawdzPozycje(dZAP3, [](FakeReport& f) { wypelnijZAP3(f); }, {
        {"a Polish account: the number only, without blanks",
         [](FakeReport& f) { f.set(Z + "krajbank", "POLSKA").set(Z + "kod_swift", "bpkopl-pw"); },
         {"<RachunekBankowy typRachunku=\"O\"><NrRachunkuBankowego>61109010140000071219812874</NrRachunkuBankowego>"
          "</RachunekBankowy><Pouczenia>1</Pouczenia>"},
         {"KodSWIFT"}},
        {"a bank abroad: country and the code without dashes, upper-cased",
         [](FakeReport& f) {
             // Worked values: "de89-3704 0044 0532 0130 00" loses its dash and blanks and is
             // upper-cased to DE89370400440532013000, "Niemcy" becomes DE, and the SWIFT code
             // loses its dashes and is upper-cased. The next case shows that the rezygnacja box
             // drops RachunekBankowy altogether, whatever the account cells hold, and writes
             // RezygnacjaZRachunkuBankowego T between Kontakt and Pouczenia.
             f.set(Z + "iban", "de89-3704 0044 0532 0130 00").set(Z + "krajbank", "Niemcy").set(Z + "kod_swift", "coba-de-ff");
         },
         {"<NrRachunkuBankowego>DE89370400440532013000</NrRachunkuBankowego><KrajSiedzibyBanku>DE</KrajSiedzibyBanku>"
          "<KodSWIFT>COBADEFF</KodSWIFT>"},
         {}},
        {"resignation from the account wins over the account cells",
         [](FakeReport& f) { f.set(Z + "rezygnacja", true); },
         {"</Kontakt><RezygnacjaZRachunkuBankowego>T</RezygnacjaZRachunkuBankowego><Pouczenia>"}, {"RachunekBankowy"}},
    });

    // tpMalzonek selects the spouse's registration; the checks below read, by field name, the
    // record that utworz stores.
    FakeReport f(dZAP3, tpMalzonek);
    wypelnijZAP3(f);
    utworz(f);
    EXPECT_EQ(edek().text("US"), "0202 - NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU");
    // ZAP-3 stores WYBRANY_KRS as ten zeros and KWOTA_1PROC as -1.0 rather than 0.
    EXPECT_EQ(edek().text("WYBRANY_KRS"), "0000000000");
    EXPECT_EQ(edek().value("KWOTA_1PROC").toDouble(), -1.0);
    EXPECT_EQ(edek().text("IMIE1"), "ANNA") << "the spouse's registration takes the spouse";
    // A ZAP-3 record is not a correction, in contrast to the NIP-7 update at the end of the last
    // test, which stores "1".
    EXPECT_EQ(edek().text("CZY_KOREKTA"), "0");
}

TEST_F(ZgloszeniaXmlTest, nip7_identification_change_marks_and_names)
{
    // Each case starts from the form wypelnijNIP7 fills: PESEL 80051712345, NIP 1234563218, born
    // 1980-05-17, home in Bolesławiec. Later cases show that an unticked sex box drops Plec. They
    // also show that a foreign number maps "NIEMCY" to DE, with numer_nieaktualny giving
    // PowodZgloszeniaNrId 2. An empty house number drops NrDomu from the home address, while the
    // postcode is still written as 59-700.
    sprawdzPozycje(dNIP7, [](FakeReport& f) { wypelnijNIP7(f); }, {
        {"an update of a person with PESEL: tax number, date, citizenship; names upper-cased with their marks",
         [](FakeReport& f) {
             // The zmiana attribute follows each field's change box, ticked giving "2" and
             // unticked "1", so imie_podatnik_zmiana turns ImiePierwsze to "2" while DrugieImie
             // and DataUrodzenia stay "1". Names are upper-cased, "anna" to ANNA and "maria" to
             // MARIA. An update (Cel 2) of a person with PESEL puts NIP, PESEL, date and
             // citizenship into OsobaAktPESEL and writes no ImieOjca.
             f.set(N + "zgloszenie_aktualizacyjne", true).set(N + "imie_podatnik", "anna")
                 .set(N + "imie_podatnik_zmiana", true).set(N + "drugie_imie", "maria");
         },
         {"<tns:Cel>2</tns:Cel>",
          "<tns:OsobaFizyczna><tns:OsobaAktPESEL><tns:NIP>1234563218</tns:NIP><tns:PESEL>80051712345</tns:PESEL>"
          "<tns:DataUrodzenia zmiana=\"1\">1980-05-17</tns:DataUrodzenia><tns:Obywatelstwo>polskie</tns:Obywatelstwo>"
          "</tns:OsobaAktPESEL><tns:Nazwisko zmiana=\"2\">NOWAK</tns:Nazwisko><tns:ImiePierwsze zmiana=\"2\">ANNA"
          "</tns:ImiePierwsze><tns:DrugieImie zmiana=\"1\">MARIA</tns:DrugieImie><tns:Plec>1</tns:Plec>"
          "</tns:OsobaFizyczna>"},
         {"ImieOjca"}},
        {"an identification filing: PESEL and a date always marked 1",
         [](FakeReport& f) {
             // An identification filing (Cel 1) uses OsobaIdentPESEL with no NIP and no
             // Obywatelstwo, and its birth date keeps zmiana "1" even with data_ur_podatnik_zmiana
             // ticked. Other change boxes still count, so seria_numer_dok_zmiana gives
             // NrDokumentuTozsamosci "2" next to RodzajDokumentuTozsamosci "1". The maiden name is
             // upper-cased, "kowal" to KOWAL, but the document type is copied as typed.
             f.set(N + "zgloszenie_identyfikacyjne", true).set(N + "data_ur_podatnik_zmiana", true)
                 .set(N + "nazwisko_rodowe", "kowal").set(N + "rodzaj_dok", "dowód osobisty")
                 .set(N + "seria_numer_dok", "ABC123456").set(N + "seria_numer_dok_zmiana", true);
         },
         {"<tns:OsobaIdentPESEL><tns:PESEL>80051712345</tns:PESEL><tns:DataUrodzenia zmiana=\"1\">1980-05-17"
          "</tns:DataUrodzenia></tns:OsobaIdentPESEL>",
          "<tns:Plec>1</tns:Plec><tns:NazwiskoRodowe zmiana=\"1\">KOWAL</tns:NazwiskoRodowe><tns:DokumentTozsamosci>"
          "<tns:RodzajDokumentuTozsamosci zmiana=\"1\">dowód osobisty</tns:RodzajDokumentuTozsamosci>"
          "<tns:NrDokumentuTozsamosci zmiana=\"2\">ABC123456</tns:NrDokumentuTozsamosci></tns:DokumentTozsamosci>",
          "<tns:Cel>1</tns:Cel>"},
         {"Obywatelstwo"}},
        {"without PESEL: the birth date always, also when empty",
         [](FakeReport& f) {
             // Without PESEL the block is OsobaAktNiePESEL, and the birth date is written even
             // when it is zero: 0.0 comes out as 1899-12-30, marked "2" here because its change
             // box is ticked. PodatnikNiemajacyPESEL 1 is written as well.
             f.set(N + "nieobjety_pesel", true).set(N + "data_ur_podatnik", 0.0).set(N + "data_ur_podatnik_zmiana", true);
         },
         {"<tns:PodatnikNiemajacyPESEL>1</tns:PodatnikNiemajacyPESEL>",
          "<tns:OsobaAktNiePESEL><tns:NIP>1234563218</tns:NIP><tns:DataUrodzenia zmiana=\"2\">1899-12-30"
          "</tns:DataUrodzenia><tns:Obywatelstwo>polskie</tns:Obywatelstwo></tns:OsobaAktNiePESEL>"},
         {}},
        {"neither sex box: no Plec", [](FakeReport& f) { f.set(N + "plec_kobieta", false); }, {}, {"Plec"}},
        {"a number abroad: country, number and reason",
         [](FakeReport& f) { f.set(N + "kraj", "NIEMCY").set(N + "numer", "DE-77").set(N + "numer_nieaktualny", true); },
         {"<tns:NrIdWInnychKrajach><tns:KrajWydaniaNrId>DE</tns:KrajWydaniaNrId><tns:NrId rodzId=\"O\">DE-77</tns:NrId>"
          "<tns:PowodZgloszeniaNrId>2</tns:PowodZgloszeniaNrId></tns:NrIdWInnychKrajach></tns:OsobaFizyczna>"},
         {}},
        {"the home address: house number only when given, the five digits as 00-000",
         [](FakeReport& f) { f.set(N + "adreszam_nrdomu", ""); },
         {"<tns:AdresZamieszkania rodzajAdresu=\"RAD\"><tns:AdresPol><tns:KodKraju>PL</tns:KodKraju><tns:Wojewodztwo>"
          "DOLNOŚLĄSKIE</tns:Wojewodztwo><tns:Powiat>BOLESŁAWIECKI</tns:Powiat><tns:Gmina>BOLESŁAWIEC</tns:Gmina>"
          "<tns:Miejscowosc>Bolesławiec</tns:Miejscowosc><tns:KodPocztowy>59-700</tns:KodPocztowy></tns:AdresPol>"},
         {"NrDomu"}},
    });
}

TEST_F(ZgloszeniaXmlTest, nip7_contact_business_places_records_and_accounts)
{
    // Two differences from ZAP-3 appear in this table. The loss of validity uses the tns: element
    // UtrataAktualnosciAdresu instead of the etd: one. A resignation from the electronic address
    // keeps AdresElektroniczny next to Email before RezygnacjaZAdresuElektronicznego T.
    sprawdzPozycje(dNIP7, [](FakeReport& f) { wypelnijNIP7(f); }, {
        {"only a correspondence country: Kontakt holds the delivery alone",
         [](FakeReport& f) {
             // With the phone emptied, a correspondence country alone still produces a Kontakt,
             // which then opens directly with AdresDoDoreczen. It holds AdresDoDoreczen1, a
             // foreign AdresZagr with DE and Berlin, and the post-box choice 1.
             f.set(N + "telefon", "").set(N + "adres_do_koresp_kraj", "Niemcy")
                 .set(N + "adres_do_koresp_miejscowosc", "Berlin").set(N + "adresdodoreczen1_nie", false);
         },
         {"<tns:Kontakt><tns:AdresDoDoreczen><tns:AdresDoDoreczen1>1</tns:AdresDoDoreczen1><tns:AdresKorespondencyjny "
          "rodzajAdresu=\"KOR\"><etd:AdresZagr><etd:KodKraju>DE</etd:KodKraju><etd:Miejscowosc>Berlin"
          "</etd:Miejscowosc></etd:AdresZagr></tns:AdresKorespondencyjny></tns:AdresDoDoreczen><tns:AdresSkrytki>"
          "<tns:AdresSkrytki1>1</tns:AdresSkrytki1></tns:AdresSkrytki></tns:Kontakt>"},
         {"Telefon"}},
        {"the loss of validity is the form's own element",
         [](FakeReport& f) { f.set(N + "adresdodoreczen1_nie", true).set(N + "utrata_aktualnosci", true); },
         {"<tns:AdresDoDoreczen2>2</tns:AdresDoDoreczen2><tns:UtrataAktualnosciAdresu>1</tns:UtrataAktualnosciAdresu>"},
         {}},
        {"an e-mail with resignation",
         [](FakeReport& f) { f.set(N + "email", "anna@example.pl").set(N + "email_rezygnacja", true); },
         {"<tns:Email>anna@example.pl</tns:Email><tns:AdresElektroniczny>anna@example.pl</tns:AdresElektroniczny>"
          "<tns:RezygnacjaZAdresuElektronicznego>T</tns:RezygnacjaZAdresuElektronicznego>"},
         {}},
        {"start of business with a protected workplace and a register entry",
         [](FakeReport& f) {
             // Worked values: QDate(2026, 3, 1) is written as 2026-03-01 with RodzajDaty 1 for a
             // start of business, and the REGON "12-345-678-5" loses its dashes to 123456785.
             // nie_prowadzi_pr_chronionej gives ZakladPracyChronionej 2, and the registration date
             // carries rodzaj "2". The 12-digit register number 123456789012 is cut to its first
             // 11 digits, 12345678901, and the main place of business (GAD) follows the register
             // data.
             f.set(N + "rozpoczecie_dzialalnosci", true).set(N + "data", QDate(2026, 3, 1)).set(N + "regon", "12-345-678-5")
                 .set(N + "rodzaj_dzialanosci", "Handel").set(N + "pkd", "47.91.Z")
                 .set(N + "nie_prowadzi_pr_chronionej", true).set(N + "nazwa_pelna", "Sklep Anna Nowak")
                 .set(N + "nazwa_organu", "Minister").set(N + "nazwa_ewidencji", "CEIDG")
                 .set(N + "data_rejestracji_lub_zmiany", QDate(2026, 2, 1)).set(N + "numer_w_ewidencji", "123456789012");
         },
         {"</tns:Kontakt><tns:RodzajDaty>1</tns:RodzajDaty><tns:DataDotDzialalnosci>2026-03-01</tns:DataDotDzialalnosci>"
          "<tns:Regon>123456785</tns:Regon><tns:RodzajPrzewazajacejDzialalnosci>Handel"
          "</tns:RodzajPrzewazajacejDzialalnosci><tns:KodPKD>47.91.Z</tns:KodPKD><tns:StatusSzczegolny>"
          "<tns:ZakladPracyChronionej>2</tns:ZakladPracyChronionej></tns:StatusSzczegolny><tns:NazwaPelna>Sklep Anna "
          "Nowak</tns:NazwaPelna><tns:NazwaOrganu>Minister</tns:NazwaOrganu><tns:NazwaEwidencjiLubRejestru>CEIDG"
          "</tns:NazwaEwidencjiLubRejestru><tns:DataRejestracjiLubZmiany rodzaj=\"2\">2026-02-01"
          "</tns:DataRejestracjiLubZmiany><tns:NrwEwidencjiLubwRejestrze>12345678901</tns:NrwEwidencjiLubwRejestrze>"
          "<tns:AdresGlownegoMiejscaWykDzialaln rodzajAdresu=\"GAD\"><etd:AdresPol>"},
         {}},
        {"two other places: a description, then a foreign address with its own cells",
         [](FakeReport& f) {
             // Both further places share one AdresPozostalychMiejsc (DAD), each opened by its own
             // reason. The first, ticked for running a business, gives 1 and a description that
             // takes the place of an address, so its NrLokalu "1" is not written. The second,
             // ticked for closing, gives 2 and a foreign AdresMiejscaWykDzialaln built from the
             // cells ending in 2: Niemcy to DE, Berlin, NrLokalu 7.
             f.set(N + "adres_pozostaly_prowadzenie_dzialalnosci", true).set(N + "adres_pozostaly_okreslenie", "Targowisko")
                 .set(N + "adres_pozostaly_zakonczenie_dzialalnosci2", true).set(N + "adres_pozostaly_kraj2", "Niemcy")
                 .set(N + "adres_pozostaly_miejscowosc2", "Berlin").set(N + "adres_pozostaly_nr_lokalu2", "7")
                 .set(N + "adres_pozostaly_nr_lokalu", "1");
         },
         {"</tns:AdresGlownegoMiejscaWykDzialaln><tns:AdresPozostalychMiejsc rodzajAdresu=\"DAD\">"
          "<tns:PowodZgloszeniaAdresu>1</tns:PowodZgloszeniaAdresu><tns:OkreslenieOpisoweAdresuNietypowego>Targowisko"
          "</tns:OkreslenieOpisoweAdresuNietypowego><tns:PowodZgloszeniaAdresu>2</tns:PowodZgloszeniaAdresu>"
          "<tns:AdresMiejscaWykDzialaln><etd:AdresZagr><etd:KodKraju>DE</etd:KodKraju><etd:Miejscowosc>Berlin"
          "</etd:Miejscowosc><etd:NrLokalu>7</etd:NrLokalu></etd:AdresZagr></tns:AdresMiejscaWykDzialaln>"
          "</tns:AdresPozostalychMiejsc>"},
         {}},
        {"the second place alone with no main place: no place of business at all",
         [](FakeReport& f) {
             // A blank main-place country removes the main place, and the second place is then
             // dropped too even though its box is ticked.
             f.set(N + "adres_glownego_kraj", " ").set(N + "adres_pozostaly_prowadzenie_dzialalnosci2", true);
         },
         {}, {"AdresGlownego", "AdresPozostalychMiejsc"}},
        {"records kept by an office, at a foreign place with its own street",
         [](FakeReport& f) {
             // Records kept by an office give BiuroRachnkowe 1, the office NIP "111-222-33-44" as
             // 1112223344, and its name. The storage place (KAD) in "niemcy" becomes an AdresZagr
             // ordered KodKraju, Miejscowosc, Ulica, and RachunekOsobisty follows directly.
             f.set(N + "prowadzenie_dokumentacji_biuro", true).set(N + "biuro_nip", "111-222-33-44")
                 .set(N + "biuro_nazwa", "Biuro Rachunkowe").set(N + "przechowywanie_kraj", "niemcy")
                 .set(N + "przechowywanie_ulica", "Hauptstrasse").set(N + "przechowywanie_miejscowosc", "Berlin");
         },
         {"<tns:DokumentacjaRachunkowa><tns:BiuroRachnkowe>1</tns:BiuroRachnkowe><tns:NIP>1112223344</tns:NIP>"
          "<tns:PelnaNazwa>Biuro Rachunkowe</tns:PelnaNazwa><tns:AdresMiejscaPrzechowywaniaDokumentacji "
          "rodzajAdresu=\"KAD\"><etd:AdresZagr><etd:KodKraju>DE</etd:KodKraju><etd:Miejscowosc>Berlin</etd:Miejscowosc>"
          "<etd:Ulica>Hauptstrasse</etd:Ulica></etd:AdresZagr></tns:AdresMiejscaPrzechowywaniaDokumentacji>"
          "</tns:DokumentacjaRachunkowa><tns:RachunekOsobisty"},
         {}},
        {"accounts: personal abroad, resignation, refund and business with closing",
         [](FakeReport& f) {
             // Worked values: the 14-character SWIFT code is upper-cased and cut to 11. The
             // personal account is still written in full with DE as the bank country, and the
             // resignation follows it as a separate RezygnacjaZRachunkuBankowego T. The refund
             // IBAN "PL61 1090 1014" loses its blanks and the business account "12-34" its dash,
             // both with typRachunku "G". The business account has Likwidacja T before its number,
             // and Pouczenie 1 closes the document.
             f.set(N + "osobisty_kraj_banku", "Niemcy").set(N + "swift", "cobadeffxxxxyy")
                 .set(N + "osobisty_pelny_numer_rachunku_rezygnacja", true).set(N + "iban_zwrot", "PL61 1090 1014")
                 .set(N + "iban_pozostale", "12-34").set(N + "pozostaly_rachunek_zwrot_pelny_numer_rachunku_rezygnacja", true);
         },
         {"<tns:RachunekOsobisty typRachunku=\"O\"><tns:NrRachunkuBankowego>61109010140000071219812874"
          "</tns:NrRachunkuBankowego><tns:KrajSiedzibyBanku>DE</tns:KrajSiedzibyBanku><tns:KodSWIFT>COBADEFFXXX"
          "</tns:KodSWIFT></tns:RachunekOsobisty><tns:RezygnacjaZRachunkuBankowego>T</tns:RezygnacjaZRachunkuBankowego>"
          "<tns:RachunekDoZwrotuPodatku typRachunku=\"G\"><tns:NrRachunkuBankowego>PL6110901014</tns:NrRachunkuBankowego>"
          "</tns:RachunekDoZwrotuPodatku><tns:RachunekZwiazanyZDzialalnoscia typRachunku=\"G\"><tns:Likwidacja>T"
          "</tns:Likwidacja><tns:NrRachunkuBankowego>1234</tns:NrRachunkuBankowego></tns:RachunekZwiazanyZDzialalnoscia>"
          "<tns:Pouczenie>1</tns:Pouczenie></tns:ZgloszenieNIP>"},
         {}},
    });

    // An update filing is a correction: always a record of its own.
    FakeReport f(dNIP7);
    wypelnijNIP7(f);
    f.set(N + "zgloszenie_aktualizacyjne", true);
    // wyniki collects what each utworz call did; both calls on the same update report ADD, so the
    // second filing does not replace the first.
    QStringList wyniki;
    utworz(f, &wyniki);
    utworz(f, &wyniki);
    EXPECT_EQ(wyniki, (QStringList{"ADD", "ADD"}));
    EXPECT_EQ(edek().text("CZY_KOREKTA"), "1");
    EXPECT_EQ(edek().text("DEKL_GL"), "NIP-7");
}

} // namespace
