/*
 * Builds the NIP-7 registration or update form on TZgloszenieXML. GenerujXML runs the base and
 * sets the update flag and namespaces. It fills the header with purpose, date, office and status
 * flags. Then it writes Podmiot1 through Osoba and the home address, then calls Kontakt,
 * Dzialalnosc and MiejscaDzialalnosci, writes the documentation block, calls Rachunki and writes
 * the Pouczenie. Each helper appends straight under FRootNode, so the call order is the element
 * order in the file. The run ends with ZapiszZgloszenie storing the taxpayer's identity. Addresses
 * are written by DodajAdres from the AdresGrupy members below with the options from Opcje().
 */
#include "edeclaration/nip7_xml.h"

#include "data/weryfikacja.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_nip7_");

// An empty prefix: the home address elements take the form's own prefix, while the other members
// here carry "etd:".
const AdresGrupy AdresZamieszkania = {
    "AdresZamieszkania", "RAD", "", false, "kom_nip7_adreszam_kraj",
    {"kom_nip7_adreszam_woj", "kom_nip7_adreszam_powiat", "kom_nip7_adreszam_gmina", "kom_nip7_adreszam_ulica",
     "kom_nip7_adreszam_nrdomu", "kom_nip7_adreszam_nrlokalu", "kom_nip7_adreszam_miejscowosc",
     "kom_nip7_adreszam_kod"}};

// The trimmed text of this member's country cell also decides whether Kontakt is written.
const AdresGrupy AdresKorespondencyjny = {
    "AdresKorespondencyjny", "KOR", "etd:", false, "kom_nip7_adres_do_koresp_kraj",
    {"kom_nip7_adres_do_koresp_wojewodztwo", "kom_nip7_adres_do_koresp_powiat", "kom_nip7_adres_do_koresp_gmina",
     "kom_nip7_adres_do_koresp_ulica", "kom_nip7_adres_do_koresp_nr_domu", "kom_nip7_adres_do_koresp_nr_lokalu",
     "kom_nip7_adres_do_koresp_miejscowosc", "kom_nip7_adres_do_koresp_kod"}};

// The wrapper is itself named AdresPol, of kind SKR; the member is handed whole to Doreczenia.
const AdresGrupy AdresSkrytki = {
    "AdresPol", "SKR", "etd:", false, "kom_nip7_adres_do_koresp2_kraj",
    {"kom_nip7_adres_do_koresp2_wojewodztwo", "kom_nip7_adres_do_koresp2_powiat", "kom_nip7_adres_do_koresp2_gmina",
     "kom_nip7_adres_do_koresp2_ulica", "kom_nip7_adres_do_koresp2_nr_domu", "kom_nip7_adres_do_koresp2_nr_lokalu",
     "kom_nip7_adres_do_koresp2_miejscowosc", "kom_nip7_adres_do_koresp2_kod"}};

// A non-blank trimmed country in this member decides whether the main place is written.
const AdresGrupy AdresGlownegoMiejsca = {
    "AdresGlownegoMiejscaWykDzialaln", "GAD", "etd:", false, "kom_nip7_adres_glownego_kraj",
    {"kom_nip7_adres_glownego_wojewodztwo", "kom_nip7_adres_glownego_powiat", "kom_nip7_adres_glownego_gmina",
     "kom_nip7_adres_glownego_ulica", "kom_nip7_adres_glownego_nr_domu", "kom_nip7_adres_glownego_nr_lokalu",
     "kom_nip7_adres_glownego_miejscowosc", "kom_nip7_adres_glownego_kod_pocztowy"}};

// Places 2 and 3 read the same names ending in "2" and "3".
const AdresGrupy AdresPozostalegoMiejsca = {
    "AdresMiejscaWykDzialaln", "", "etd:", false, "kom_nip7_adres_pozostaly_kraj",
    {"kom_nip7_adres_pozostaly_wojewodztwo", "kom_nip7_adres_pozostaly_powiat", "kom_nip7_adres_pozostaly_gmina",
     "kom_nip7_adres_pozostaly_ulica", "kom_nip7_adres_pozostaly_nr_domu", "kom_nip7_adres_pozostaly_nr_lokalu",
     "kom_nip7_adres_pozostaly_miejscowosc", "kom_nip7_adres_pozostaly_kod_pocztowy"}};

// Storage place of the documents, kind KAD, written under DokumentacjaRachunkowa.
const AdresGrupy AdresPrzechowywania = {
    "AdresMiejscaPrzechowywaniaDokumentacji", "KAD", "etd:", false, "kom_nip7_przechowywanie_kraj",
    {"kom_nip7_przechowywanie_wojewodztwo", "kom_nip7_przechowywanie_powiat", "kom_nip7_przechowywanie_gmina",
     "kom_nip7_przechowywanie_ulica", "kom_nip7_przechowywanie_nr_domu", "kom_nip7_przechowywanie_nr_lokalu",
     "kom_nip7_przechowywanie_miejscowosc", "kom_nip7_przechowywanie_kod_pocztowy"}};

// Personal elements under OsobaFizyczna after the identification, in order.
struct PozycjaOsoby {
    const char* element;
    const char* komorka; // without the stem; its change box is the name + "_zmiana"
    int maks;
    // Written even when the cell is empty; otherwise the element appears only for a non-empty
    // cell.
    bool zawsze;
};
// Array order is the element order; the surname and first name are the ones always written.
constexpr PozycjaOsoby ImionaINazwiska[] = {
    {"Nazwisko", "nazwisko_podatnik", 30, true},   {"ImiePierwsze", "imie_podatnik", 20, true},
    {"DrugieImie", "drugie_imie", 20, false},      {"ImieOjca", "imie_ojca", 20, false},
    {"ImieMatki", "imie_matki", 20, false},        {"MiejsceUrodzenia", "miejsce_ur", 50, false},
};

// The empty suffix is place 1, read from the cell names without a digit.
const char* const PrzyrostkiMiejsc[] = {"", "2", "3"};

} // namespace

void TNip_7_XML::UstawStaleXML()
{
    // The form's schema qualifies every element, the header's too.
    FXMLRootName = QStringLiteral("tns:ZgloszenieNIP");
    // Header elements get the same prefix as the rest of the form.
    FXMLPrefixNaglowka = QStringLiteral("tns:");
    FXMLKodFormularza = QStringLiteral("NIP-7");
    FXMLWariantFormularza = QStringLiteral("7");
    FXMLWersjaSchemy = QStringLiteral("1-1E");
}

QString TNip_7_XML::NazwaPlikuXML()
{
    return QStringLiteral("NIP_7_DLA_") + S(R + "imie_podatnik") + QLatin1Char('_') + S(R + "nazwisko_podatnik");
}

void TNip_7_XML::GenerujXML()
{
    TZgloszenieXML::GenerujXML();
    // The update box only sets Cel to "2"; CelZlozenia stays "1".
    czyKorekta = B(R + "zgloszenie_aktualizacyjne");
    // schemaLocation pairs the namespace with its schema file: "ns ns" + "schemat.xsd".
    const QString ns = PrzestrzenNazw(QStringLiteral("/wzor/2025/12/12/14062/"));
    UstawAtrybut(FRootNode, QStringLiteral("xsi:schemaLocation"), ns + QLatin1Char(' ') + ns + QStringLiteral("schemat.xsd"));
    DeklarujPrzestrzenie({{"xmlns:tns", "/wzor/2025/12/12/14062/"},
                          {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                          {"xmlns:xsi", "xsi"}});

    DodajWezelTekst(Naglowek, N("CelZlozenia"), QStringLiteral("1"));
    DodajWezelTekst(Naglowek, N("Data"), DataXML(D(R + "podpis_data_zg")));
    DodajWezelTekst(Naglowek, N("KodUrzedu"), KodUrzeduNaczelnika(S(R + "urzad")));
    xml::Element status = DodajWezel(Naglowek, N("StatusEwidencyjny"));
    const std::pair<const char*, const char*> statusy[] = {
        {"OsobaProwadzacaDzialalnosc", "dzialalnosc"},
        {"OsobaPodlegajacaZarejJakoPodatnikVAT", "podatnik_podatku"},
        {"PlatnikPodatkow", "platnik_podatku"},
        {"PlatnikSkladek", "platnik_skladek"},
        {"PodatnikNiemajacyPESEL", "nieobjety_pesel"},
        {"OsobaWykDzialalnoscNierej", "dzialalnosc_nierejestrowa"},
    };
    // Only ticked statuses write their flag "1", so StatusEwidencyjny can stay empty.
    for (const auto& [element, komorka] : statusy)
        if (B(R + komorka))
            DodajWezelTekst(status, N(element), QStringLiteral("1"));
    DodajWezelTekst(Naglowek, N("Cel"), czyKorekta ? QStringLiteral("2") : QStringLiteral("1"));

    xml::Element podmiot = DodajWezel(FRootNode, N("Podmiot1"));
    UstawAtrybut(podmiot, QStringLiteral("rola"), QStringLiteral("Składający"));
    Osoba(podmiot);
    DodajAdres(podmiot, *AktywnaDeklaracja, AdresZamieszkania, Opcje());
    Kontakt();
    Dzialalnosc();
    MiejscaDzialalnosci();

    // When both boxes are ticked, the accounting-office branch wins and WlasnyZakres is not
    // written; the storage address follows in either case.
    if (B(R + "prowadzenie_dokumentacji_biuro") || B(R + "prowadzenie_dokumentacji_we_wlasnym")) {
        xml::Element dokumentacja = DodajWezel(FRootNode, N("DokumentacjaRachunkowa"));
        if (B(R + "prowadzenie_dokumentacji_biuro")) {
            DodajWezelTekst(dokumentacja, N("BiuroRachnkowe"), QStringLiteral("1"));
            DodajWezelTekst(dokumentacja, N("NIP"), UsunMyslniki(S(R + "biuro_nip")));
            DodajWezelTekst(dokumentacja, N("PelnaNazwa"), PrzytnijTekst(S(R + "biuro_nazwa"), 240));
        } else {
            DodajWezelTekst(dokumentacja, N("WlasnyZakres"), QStringLiteral("1"));
        }
        DodajAdres(dokumentacja, *AktywnaDeklaracja, AdresPrzechowywania, Opcje());
    }
    Rachunki();
    DodajWezelTekst(FRootNode, N("Pouczenie"), QStringLiteral("1"));

    ZapiszZgloszenie(S(R + "imie_podatnik"), S(R + "nazwisko_podatnik"), D(R + "data_ur_podatnik"),
                     S(R + "pesel_podatnik"), R + "urzad", QStringLiteral("NIP-7"));
}

// Writes the person under Podmiot1 in one of three identification forms. The identification box
// gives PESEL plus a birth date marked as unchanged. The no-PESEL box gives NIP, birth date and
// citizenship. Otherwise NIP, PESEL and birth date each appear only when given, and citizenship
// always does. The name fields, sex, birth surname, identity document and foreign identifier
// follow.
void TNip_7_XML::Osoba(xml::Element podmiot)
{
    // "2" when the item's change box is ticked, "1" otherwise.
    const auto zmiana = [&](xml::Element e, const QString& komorka) {
        // For example, the box read for the first name is "kom_nip7_imie_podatnik_zmiana".
        UstawAtrybut(e, QStringLiteral("zmiana"), B(komorka + QStringLiteral("_zmiana")) ? QStringLiteral("2")
                                                                                       : QStringLiteral("1"));
    };
    const QString dataUr = R + "data_ur_podatnik";
    // A date above 0 counts as given.
    const bool jestData = D(dataUr) > 0;
    const auto nip = [&](xml::Element e) { DodajWezelTekst(e, N("NIP"), UsunMyslniki(S(R + "nip"))); };
    // In the no-PESEL branch this runs without the date test, so the element is written even for
    // an unset date.
    const auto data = [&](xml::Element e) { zmiana(DodajWezelTekst(e, N("DataUrodzenia"), DataXML(D(dataUr))), dataUr); };
    const auto obywatelstwo = [&](xml::Element e) {
        DodajWezelTekst(e, N("Obywatelstwo"), PrzytnijTekst(S(R + "obywatelstwo"), 240));
    };

    xml::Element osoba = DodajWezel(podmiot, N("OsobaFizyczna"));
    // The identification box is tested first, so it wins over nieobjety_pesel when both are
    // ticked.
    if (B(R + "zgloszenie_identyfikacyjne")) {
        xml::Element id = DodajWezel(osoba, N("OsobaIdentPESEL"));
        DodajWezelTekst(id, N("PESEL"), S(R + "pesel_podatnik"));
        if (jestData)
            UstawAtrybut(DodajWezelTekst(id, N("DataUrodzenia"), DataXML(D(dataUr))), QStringLiteral("zmiana"),
                         QStringLiteral("1"));
    } else if (B(R + "nieobjety_pesel")) {
        xml::Element id = DodajWezel(osoba, N("OsobaAktNiePESEL"));
        nip(id);
        data(id);
        obywatelstwo(id);
    } else {
        xml::Element id = DodajWezel(osoba, N("OsobaAktPESEL"));
        nip(id);
        if (!S(R + "pesel_podatnik").isEmpty())
            DodajWezelTekst(id, N("PESEL"), S(R + "pesel_podatnik"));
        if (jestData)
            data(id);
        obywatelstwo(id);
    }

    const auto pozycja = [&](const PozycjaOsoby& p) {
        const QString komorka = R + QLatin1String(p.komorka);
        const QString t = S(komorka);
        // Upper-cased before cutting, so these names are written in capitals.
        if (p.zawsze || !t.isEmpty())
            zmiana(DodajWezelTekst(osoba, N(p.element), PrzytnijTekst(t.toUpper(), p.maks)), komorka);
    };
    for (const PozycjaOsoby& p : ImionaINazwiska)
        pozycja(p);
    // Woman is tested first, so with both boxes ticked Plec is "1"; with neither, the element is
    // left out.
    const bool kobieta = B(R + "plec_kobieta");
    if (kobieta || B(R + "plec_mezczyzna"))
        DodajWezelTekst(osoba, N("Plec"), kobieta ? QStringLiteral("1") : QStringLiteral("2"));
    // The birth surname comes after Plec, so it sits outside the table.
    pozycja({"NazwiskoRodowe", "nazwisko_rodowe", 30, false});
    // The document kind gates both elements; the number is then written even when empty, with its
    // own change mark.
    if (!S(R + "rodzaj_dok").isEmpty()) {
        xml::Element dok = DodajWezel(osoba, N("DokumentTozsamosci"));
        for (const auto& [element, komorka] : {std::pair{"RodzajDokumentuTozsamosci", "rodzaj_dok"},
                                               std::pair{"NrDokumentuTozsamosci", "seria_numer_dok"}})
            zmiana(DodajWezelTekst(dok, N(element), PrzytnijTekst(S(R + komorka), 50)), R + komorka);
    }
    // The country cell gates the foreign identifier; rodzId is fixed "O", and the reason is "2"
    // when numer_nieaktualny is ticked.
    if (!S(R + "kraj").isEmpty()) {
        xml::Element nr = DodajWezel(osoba, N("NrIdWInnychKrajach"));
        DodajWezelTekst(nr, N("KrajWydaniaNrId"), SkrotKraju(S(R + "kraj")));
        UstawAtrybut(DodajWezelTekst(nr, N("NrId"), PrzytnijTekst(S(R + "numer"), 30)), QStringLiteral("rodzId"),
                     QStringLiteral("O"));
        DodajWezelTekst(nr, N("PowodZgloszeniaNrId"),
                        B(R + "numer_nieaktualny") ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

void TNip_7_XML::Kontakt()
{
    const auto obecny = [&](const char* komorka) { return !S(R + komorka).isEmpty(); };
    // obecny tests untrimmed cells, while the correspondence country is tested trimmed.
    const bool korespondencja = !Przytnij(S(AdresKorespondencyjny.kraj)).isEmpty();
    // Kontakt is left out only when phone, fax, email and the correspondence country are all empty
    // and utrata_aktualnosci is unticked.
    if (!obecny("telefon") && !obecny("faks") && !obecny("email") && !korespondencja &&
        !B(R + "utrata_aktualnosci"))
        return;
    xml::Element kontakt = DodajWezel(FRootNode, N("Kontakt"));
    if (obecny("telefon"))
        DodajWezelTekst(kontakt, N("Telefon"), PrzytnijTekst(S(R + "telefon"), 16));
    if (obecny("faks"))
        DodajWezelTekst(kontakt, N("Faks"), PrzytnijTekst(S(R + "faks"), 16));
    if (obecny("email")) {
        const QString email = PrzytnijTekst(S(R + "email"), 240);
        DodajWezelTekst(kontakt, N("Email"), email);
        // The same email, cut once, fills both elements.
        DodajWezelTekst(kontakt, N("AdresElektroniczny"), email);
        if (B(R + "email_rezygnacja"))
            DodajWezelTekst(kontakt, N("RezygnacjaZAdresuElektronicznego"), QStringLiteral("T"));
    }
    // The box cells and both address members go to Doreczenia as one aggregate, in its field
    // order.
    Doreczenia(kontakt, {R + "adresdodoreczen1_nie", R + "utrata_aktualnosci", N("UtrataAktualnosciAdresu"),
                         AdresKorespondencyjny, R + "adresdodoreczen2_nie",
                         R + "korespondencja_numer_skrytki_rezygnacja", AdresSkrytki,
                         R + "korespondencja_numer_skrytki"});
}

void TNip_7_XML::Dzialalnosc()
{
    // Start wins when both boxes are ticked (RodzajDaty "1"); with neither ticked, the whole block
    // is skipped.
    const bool rozpoczecie = B(R + "rozpoczecie_dzialalnosci");
    if (rozpoczecie || B(R + "zakonczenie_dzialalnosc")) {
        DodajWezelTekst(FRootNode, N("RodzajDaty"), rozpoczecie ? QStringLiteral("1") : QStringLiteral("2"));
        DodajWezelTekst(FRootNode, N("DataDotDzialalnosci"), DataXML(D(R + "data")));
        // REGON is written only for a non-empty cell, cleaned by OczyscREGON.
        if (!S(R + "regon").isEmpty())
            DodajWezelTekst(FRootNode, N("Regon"), OczyscREGON(S(R + "regon")));
        DodajWezelTekst(FRootNode, N("RodzajPrzewazajacejDzialalnosci"), PrzytnijTekst(S(R + "rodzaj_dzialanosci"), 50));
        DodajWezelTekst(FRootNode, N("KodPKD"), S(R + "pkd"));
        const bool nieChroniona = B(R + "nie_prowadzi_pr_chronionej");
        // "Not protected" wins when both boxes are ticked, giving "2".
        if (nieChroniona || B(R + "prowadzi_pr_chronionej"))
            DodajWezelTekst(DodajWezel(FRootNode, N("StatusSzczegolny")), N("ZakladPracyChronionej"),
                            nieChroniona ? QStringLiteral("2") : QStringLiteral("1"));
    }
    // The full name gates the whole register block; its other elements are then written even when
    // empty.
    if (!S(R + "nazwa_pelna").isEmpty()) {
        DodajWezelTekst(FRootNode, N("NazwaPelna"), PrzytnijTekst(S(R + "nazwa_pelna"), 240));
        DodajWezelTekst(FRootNode, N("NazwaOrganu"), PrzytnijTekst(S(R + "nazwa_organu"), 240));
        DodajWezelTekst(FRootNode, N("NazwaEwidencjiLubRejestru"), PrzytnijTekst(S(R + "nazwa_ewidencji"), 240));
        // rodzaj is "1" for an identification form and "2" otherwise.
        UstawAtrybut(DodajWezelTekst(FRootNode, N("DataRejestracjiLubZmiany"),
                                     DataXML(D(R + "data_rejestracji_lub_zmiany"))),
                     QStringLiteral("rodzaj"),
                     B(R + "zgloszenie_identyfikacyjne") ? QStringLiteral("1") : QStringLiteral("2"));
        DodajWezelTekst(FRootNode, N("NrwEwidencjiLubwRejestrze"), PrzytnijTekst(S(R + "numer_w_ewidencji"), 11));
    }
}

void TNip_7_XML::MiejscaDzialalnosci()
{
    // k is appended to the box name; for example, "2" gives
    // "kom_nip7_adres_pozostaly_prowadzenie_dzialalnosci2".
    const auto rozpoczecie = [&](const char* k) { return B(R + "adres_pozostaly_prowadzenie_dzialalnosci" + k); };
    const auto zakonczenie = [&](const char* k) { return B(R + "adres_pozostaly_zakonczenie_dzialalnosci" + k); };
    const bool glowne = !Przytnij(S(AdresGlownegoMiejsca.kraj)).isEmpty();
    // When the main country is blank and neither box of place 1 is ticked, nothing below runs.
    if (!glowne && !rozpoczecie("") && !zakonczenie(""))
        return;
    if (glowne)
        DodajAdres(FRootNode, *AktywnaDeklaracja, AdresGlownegoMiejsca, Opcje());
    bool pozostale = false;
    for (const char* k : PrzyrostkiMiejsc)
        pozostale = pozostale || rozpoczecie(k) || zakonczenie(k);
    if (!pozostale)
        return;
    xml::Element miejsca = DodajWezel(FRootNode, N("AdresPozostalychMiejsc"));
    UstawAtrybut(miejsca, QStringLiteral("rodzajAdresu"), QStringLiteral("DAD"));
    for (const char* k : PrzyrostkiMiejsc) {
        if (!rozpoczecie(k) && !zakonczenie(k))
            continue;
        // true repeats the element for each place as a sibling: "1" for a start (which wins), "2"
        // for an end.
        DodajWezel(miejsca, N("PowodZgloszeniaAdresu"), true)
            .setText(rozpoczecie(k) ? QStringLiteral("1") : QStringLiteral("2"));
        const QString opis = S(R + "adres_pozostaly_okreslenie" + k);
        // A non-blank description replaces the structured address of that place, cut to 1000
        // characters.
        if (!Przytnij(opis).isEmpty()) {
            DodajWezel(miejsca, N("OkreslenieOpisoweAdresuNietypowego"), true).setText(PrzytnijTekst(opis, 1000));
        } else {
            // With the suffix, the member reads cells such as "kom_nip7_adres_pozostaly_kraj2",
            // and nowy gives each place its own wrapper.
            OpcjeAdresu o = Opcje();
            o.przyrostek = QLatin1String(k);
            o.nowy = true;
            DodajAdres(miejsca, *AktywnaDeklaracja, AdresPozostalegoMiejsca, o);
        }
    }
}

void TNip_7_XML::Rachunki()
{
    const auto niepusty = [&](const QString& komorka) { return !Przytnij(S(komorka)).isEmpty(); };
    const auto rachunek = [&](const char* element, const char* typ, const char* iban, const char* kraj,
                              const char* swift, const char* likwidacja) {
        // An account is written only when its IBAN cell is non-blank after trimming.
        if (!niepusty(R + iban))
            return;
        xml::Element e = DodajWezel(FRootNode, N(element));
        UstawAtrybut(e, QStringLiteral("typRachunku"), QLatin1String(typ));
        if (likwidacja && B(R + likwidacja))
            DodajWezelTekst(e, N("Likwidacja"), QStringLiteral("T"));
        // The country flag comes from the trimmed country cell; SWIFT is cut to 11 characters and
        // upper-cased.
        DaneRachunku(e, R + iban, niepusty(R + kraj), R + kraj, PrzytnijTekst(S(R + swift), 11).toUpper());
    };
    // The personal account has type "O", the other two "G"; only the business account reads a
    // liquidation box.
    rachunek("RachunekOsobisty", "O", "iban", "osobisty_kraj_banku", "swift", nullptr);
    // The resignation element is written whether or not a personal account was, and it sits
    // between the personal and refund accounts.
    if (B(R + "osobisty_pelny_numer_rachunku_rezygnacja"))
        DodajWezelTekst(FRootNode, N("RezygnacjaZRachunkuBankowego"), QStringLiteral("T"));
    rachunek("RachunekDoZwrotuPodatku", "G", "iban_zwrot", "rachunek_zwrot_kraj", "swift_zwrot", nullptr);
    rachunek("RachunekZwiazanyZDzialalnoscia", "G", "iban_pozostale", "pozostaly_rachunek_zwrot_kraj",
             "swift_pozostale", "pozostaly_rachunek_zwrot_pelny_numer_rachunku_rezygnacja");
}

} // namespace davevo
