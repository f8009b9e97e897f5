/*
 * Writes the ZAP-3 update of a person's identification data from the "kom_zap3_" cells of the
 * active declaration. GenerujXML runs the base writer and sets the root attributes. It then fills
 * the header, the person and residence address, and the Kontakt block with its delivery addresses.
 * Next come either the bank-account resignation or the account, and finally the instruction flag.
 * The finished filing is handed to ZapiszZgloszenie.
 */
#include "edeclaration/zap3_xml.h"

#include "data/weryfikacja.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_zap3_");

// All three address groups list the same eight cells in the same order: province, county, commune,
// street, house, flat, town, postcode.
const AdresGrupy AdresZamieszkania = {
    "AdresZamieszkania", "RAD", "", true, "kom_zap3_kraj",
    {"kom_zap3_wojewodztwo", "kom_zap3_powiat", "kom_zap3_gmina", "kom_zap3_ulica", "kom_zap3_nrdomu",
     "kom_zap3_nrlokalu", "kom_zap3_miejscowosc", "kom_zap3_kodpocztowy"}};

const AdresGrupy AdresKorespondencyjny = {
    "AdresKorespondencyjny", "KOR", "etd:", true, "kom_zap3_korespondencja_kraj",
    {"kom_zap3_korespondencja_wojewodztwo", "kom_zap3_korespondencja_powiat", "kom_zap3_korespondencja_gmina",
     "kom_zap3_korespondencja_ulica", "kom_zap3_korespondencja_nrdomu", "kom_zap3_korespondencja_nrlokalu",
     "kom_zap3_korespondencja_miejscowosc", "kom_zap3_korespondencja_kod_pocztowy"}};

const AdresGrupy AdresSkrytki = {
    "AdresPol", "SKR", "etd:", false, "kom_zap3_korespondencja_kraj2",
    {"kom_zap3_korespondencja_wojewodztwo2", "kom_zap3_korespondencja_powiat2", "kom_zap3_korespondencja_gmina2",
     "kom_zap3_korespondencja_ulica2", "kom_zap3_korespondencja_nrdomu2", "kom_zap3_korespondencja_nrlokalu2",
     "kom_zap3_korespondencja_miejscowosc2", "kom_zap3_korespondencja_kod_pocztowy2"}};

} // namespace

void TZap_3_XML::UstawStaleXML()
{
    // The root takes no prefix, and no system code is set here, unlike the attachments.
    FXMLRootName = QStringLiteral("ZgloszenieNIP");
    FXMLKodFormularza = QStringLiteral("ZAP-3");
    FXMLWariantFormularza = QStringLiteral("7");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TZap_3_XML::NazwaPlikuXML()
{
    return QStringLiteral("ZAP_3_DLA_") + S(R + "imie") + QLatin1Char('_') + S(R + "nazwisko");
}

void TZap_3_XML::GenerujXML()
{
    TZgloszenieXML::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/12/05/14053/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:xsi", "xsi"}});
    // niepusty trims but obecny does not: a cell of blanks passes obecny, so it writes ImieOjca,
    // ImieMatki or NIP, yet fails niepusty.
    const auto niepusty = [&](const char* komorka) { return !Przytnij(S(R + komorka)).isEmpty(); };
    const auto obecny = [&](const char* komorka) { return !S(R + komorka).isEmpty(); };

    // Always "1": this writer has no correction path.
    DodajWezelTekst(Naglowek, QStringLiteral("CelZlozenia"), QStringLiteral("1"));
    DodajWezelTekst(Naglowek, QStringLiteral("Data"), DataXML(D(R + "datawypelnienia")));
    DodajWezelTekst(Naglowek, QStringLiteral("KodUrzedu"), KodUrzeduNaczelnika(S(R + "urzad")));

    xml::Element podmiot = DodajWezel(FRootNode, QStringLiteral("Podmiot1"));
    UstawAtrybut(podmiot, QStringLiteral("rola"), QStringLiteral("Składający"));
    xml::Element osoba = DodajWezel(podmiot, QStringLiteral("OsobaFizyczna"));
    DodajWezelTekst(osoba, QStringLiteral("PESEL"), S(R + "pesel"));
    // Upper-cased after cutting: the surname to 30 characters, the first name to 40.
    DodajWezelTekst(osoba, QStringLiteral("Nazwisko"), PrzytnijTekst(S(R + "nazwisko"), 30).toUpper());
    DodajWezelTekst(osoba, QStringLiteral("ImiePierwsze"), PrzytnijTekst(S(R + "imie"), 40).toUpper());
    if (obecny("imie_ojca"))
        DodajWezelTekst(osoba, QStringLiteral("ImieOjca"), PrzytnijTekst(S(R + "imie_ojca"), 30));
    if (obecny("imie_matki"))
        DodajWezelTekst(osoba, QStringLiteral("ImieMatki"), PrzytnijTekst(S(R + "imie_matki"), 30));
    if (obecny("nip"))
        DodajWezelTekst(osoba, QStringLiteral("NIP"), UsunMyslniki(S(R + "nip")));
    // The residence address is written unconditionally.
    DodajAdres(podmiot, *AktywnaDeklaracja, AdresZamieszkania);

    // Contact data bring the delivery addresses with them. A resignation
    // from the electronic address without any contact data still gets its
    // Kontakt, so the choice reaches the office.
    xml::Element kontakt;
    if (niepusty("telefon") || niepusty("fax") || niepusty("email")) {
        kontakt = DodajWezel(FRootNode, QStringLiteral("Kontakt"));
        if (niepusty("telefon"))
            DodajWezelTekst(kontakt, QStringLiteral("Telefon"), PrzytnijTekst(S(R + "telefon"), 40));
        if (niepusty("fax"))
            DodajWezelTekst(kontakt, QStringLiteral("Faks"), PrzytnijTekst(S(R + "fax"), 40));
        if (niepusty("email"))
            DodajWezelTekst(kontakt, QStringLiteral("Email"), PrzytnijTekst(S(R + "email"), 200));
    }
    // Taken before the resignation can create Kontakt, so delivery addresses go out only with real
    // contact data. Example: no phone, fax or email but the resignation ticked gives a Kontakt
    // holding only RezygnacjaZAdresuElektronicznego and no Doreczenia.
    const bool doreczenia = !kontakt.isNull();
    if (B(R + "email_rezygnacja")) {
        if (kontakt.isNull())
            kontakt = DodajWezel(FRootNode, QStringLiteral("Kontakt"));
        DodajWezelTekst(kontakt, QStringLiteral("RezygnacjaZAdresuElektronicznego"), QStringLiteral("T"));
    } else if (niepusty("email")) {
        DodajWezelTekst(kontakt, QStringLiteral("AdresElektroniczny"), PrzytnijTekst(S(R + "email"), 200));
    }
    if (doreczenia)
        Doreczenia(kontakt, {R + "adresdodoreczen1_nie", R + "utrata_aktualnosci",
                             QStringLiteral("etd:UtrataAktualnosciAdresu"), AdresKorespondencyjny,
                             R + "adresdodoreczen2_nie", R + "korespondencja_numer_skrytki_rezygnacja", AdresSkrytki,
                             R + "korespondencja_numer_skrytki"});

    // The resignation wins over any IBAN or SWIFT entered.
    if (B(R + "rezygnacja")) {
        DodajWezelTekst(FRootNode, QStringLiteral("RezygnacjaZRachunkuBankowego"), QStringLiteral("T"));
    } else if (niepusty("iban") || niepusty("kod_swift")) {
        xml::Element rachunek = DodajWezel(FRootNode, QStringLiteral("RachunekBankowy"));
        UstawAtrybut(rachunek, QStringLiteral("typRachunku"), QStringLiteral("O"));
        const QString krajBanku = S(R + "krajbank");
        QString swift = S(R + "kod_swift");
        // The account counts as foreign only when the bank country is non-blank and not Poland; a
        // blank country counts as domestic. The SWIFT code, a local copy, loses its dashes and is
        // cut to 26 characters and upper-cased.
        DaneRachunku(rachunek, R + "iban", !CzyPolska(krajBanku) && !Przytnij(krajBanku).isEmpty(), R + "krajbank",
                     PrzytnijTekst(swift.remove(QLatin1Char('-')), 26).toUpper());
    }
    DodajWezelTekst(FRootNode, QStringLiteral("Pouczenia"), QStringLiteral("1"));

    // The office goes in as its cell name R + "urzad", not its value.
    ZapiszZgloszenie(S(R + "imie"), S(R + "nazwisko"), 0, S(R + "pesel"), R + "urzad", QStringLiteral("ZAP-3"));
}

} // namespace davevo
