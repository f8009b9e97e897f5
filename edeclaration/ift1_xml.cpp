/*
 * Builds the IFT-1 or IFT-1R declaration on top of TDeklaracjaPlatnikaXML. GenerujXML runs the
 * base first and sets the correction flag and namespaces. It then fills the header and writes the
 * payer with its seat address, the recipient (Odbiorca), the detailed positions and the closing
 * parts. Last, it stores the payer record. Positions come from the Kategorie table: each
 * category's totals are numbered on from its first position, and its rate rows become repeated
 * groups. Every cell name is the stem R plus a suffix.
 */
#include "edeclaration/ift1_xml.h"

#include "data/deklaracja.h"
#include "data/weryfikacja.h"
#include "edeclaration/grupa_adresowa.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_ift_");

const KomorkiPlatnika Platnik = {"kom_ift_rodzaj_2", "kom_ift_nip",     "kom_ift_imie",
                                 "kom_ift_nazwisko", "kom_ift_data_ur", "kom_ift_pelna_nazwa"};

// The empty prefix makes the seat address elements take the form's own prefix, and the house
// number is written only when given.
const AdresGrupy AdresSiedziby = {
    "AdresZamieszkaniaSiedziby", "RAD", "", false, "kom_ift_kraj_siedziby",
    {"kom_ift_wojewodztwo_siedzibyk", "kom_ift_powiat_siedziby", "kom_ift_gmina_siedziby", "kom_ift_ulica_siedziby",
     "kom_ift_nrdomu_siedziby", "kom_ift_nrlokalu_siedziby", "kom_ift_miejscowosc_siedziby", "kom_ift_kod_siedziby"}};

// A category of income: written only when its exempt income (the first
// total) is above 0; then its totals and one group per rate row above 0.
// A group holds the rate (X1, with grosze), the exempt and the taxable
// income and the tax collected (X2 to X4), and for two categories a fifth
// amount.
struct Kategoria {
    // The first entry is the exempt income, whose value above 0 gates the whole category.
    std::initializer_list<const char*> sumy; // cells without the "kom_ift_" stem
    // Totals take consecutive numbers for Poz. The art. 29 category has four totals, so it takes
    // 62 to 65, and the next category starts at 66.
    int pierwszaPozycja;
    // Decimals of the totals; 0 writes whole amounts.
    int miejscaSum;
    const char* wiersz;  // row stem of the group cells
    const char* grupa;   // P_E ... P_P
    int miejscaWiersza;  // X2 to X4
    // The row digit is appended, giving "przychod_art29_art41_1" for row 1.
    const char* piaty;   // the fifth amount's cell without the row digit, or nullptr
};

// The table's order is the element order in the file. The first positions run 35, 38 … 59 with
// three totals each, then 62 (four totals), 66 and 69.
const Kategoria Kategorie[] = {
    {{"przychod_zeglugi_zw", "przychod_zeglugi_opodatkowany", "przychod_zeglugi_pobranypodatek"}, 35, 0,
     "zeglug_", "P_E", 0, nullptr},
    {{"przychod_dywidendy_zw", "przychod_dywidendy_opodatkowany", "przychod_dywidendy_pobranypodatek"}, 38, 0,
     "dywidendy_", "P_F", 0, nullptr},
    {{"przychod_odsetkii_zw", "przychod_odsetki_opodatkowany", "przychod_odsetki_pobranypodatek"}, 41, 2,
     "odsetki_", "P_G", 2, nullptr},
    {{"przychod_licencje_zw", "przychod_licencjei_opodatkowany", "przychod_licencje_pobranypodatek"}, 44, 0,
     "naleznosci_lic_", "P_H", 0, nullptr},
    {{"przychod_wolnezawodyi_zw", "przychod_wolnezawody_opodatkowany", "przychod_wolnezawody_pobranypodatek"}, 47, 0,
     "wolnezawodyi_", "P_I", 0, nullptr},
    {{"przychod_dyrektorzy_zw", "przychod_dyrektorzyi_opodatkowany", "przychod_dyrektorzy_pobranypodatek"}, 50, 0,
     "dyrektorzy_", "P_J", 0, nullptr},
    {{"przychod_artysci_zw", "przychod_artysci_opodatkowany", "przychod_artysci_pobranypodatek"}, 53, 0,
     "artysci_", "P_K", 0, nullptr},
    {{"przychod_emerytury_zw", "przychod_emerytury_opodatkowany", "przychod_emerytury_pobranypodatek"}, 56, 0,
     "emerytury_", "P_L", 0, nullptr},
    {{"przychod_inne_zw", "przychod_inne_opodatkowany", "przychod_inne_pobranypodatek"}, 59, 0, "inne_", "P_M", 0,
     nullptr},
    {{"przychod_art29_zw", "przychod_art29_opodatkowany", "przychod_art29_pobranypodatek",
      "przychod_art41_pobranypodatek"},
     62, 2, "art29_", "P_N", 2, "przychod_art29_art41_"},
    {{"przychod_art_30_zw", "przychod_art30_opodatkowany", "przychod_art30_pobranypodatek"}, 66, 2, "art_30_", "P_O",
     2, nullptr},
    {{"przychod_art_30a_zw", "przychod_art30a_opodatkowany", "przychod_art30a_pobranypodatek",
      "przychod_art41_pobranypodatek_2"},
     69, 2, "art30a_", "P_P", 2, "przychod_art41_art30a_"},
};

// Cells X1 to X4 of a row: name + row stem + digit. For example, "kom_ift_" + "stawka_podatku_" +
// "odsetki_1" is the rate of the interest row 1.
constexpr const char* KomorkiWiersza[] = {"stawka_podatku_", "dochod_zwolniony_", "dochod_podlegajacy_", "pobrany_"};

} // namespace

void TIFT_1_XML::UstawStaleXML()
{
    FXMLRootName = QStringLiteral("Deklaracja");
    FXMLKodFormularza = QStringLiteral("IFT-1/IFT-1R");
    // Any report kind other than dIFT1 is treated as IFT-1R.
    FXMLKodSystemowy = AktywnaDeklaracja->Tag() == dIFT1 ? QStringLiteral("IFT-1") : QStringLiteral("IFT-1R");
    FXMLWariantFormularza = QStringLiteral("18");
    FXMLKodPodatku = QStringLiteral("PIT");
    FXMLRodzajZobowiazania = QStringLiteral("Z");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TIFT_1_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT_IFT-1_ZA_") + DataXML(D(R + "od")) + QLatin1Char('_') + DataXML(D(R + "do")) +
           QLatin1Char('_') + S(R + "nip");
}

void TIFT_1_XML::GenerujXML()
{
    // Everything below appends to FRootNode and Naglowek, so it follows the base call.
    TDeklaracjaPlatnikaXML::GenerujXML();
    // The flag is set before the ORDZU namespace is chosen and before CelZlozenia is written from
    // it.
    czyKorekta = B(R + "cel_2");
    // The form's default namespace depends on the kind: one path for IFT-1 and another for IFT-1R.
    if (AktywnaDeklaracja->Tag() == dIFT1)
        DeklarujPrzestrzenie({{"xmlns", "/wzor/2025/10/27/13950/"}});
    else
        DeklarujPrzestrzenie({{"xmlns", "/wzor/2025/10/27/13949/"}});
    DeklarujPrzestrzenie({{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"}});
    if (czyKorekta)
        DeklarujPrzestrzenie({{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}});

    const auto zPoz = [](xml::Element e, const char* poz) { UstawAtrybut(e, QStringLiteral("poz"), QLatin1String(poz)); };
    // The poz attributes tie the header elements to the form's boxes: P_7 for the purpose, and P_4
    // and P_5 for the period.
    zPoz(DodajWezelTekst(Naglowek, QStringLiteral("CelZlozenia"), czyKorekta ? QStringLiteral("2") : QStringLiteral("1")),
         "P_7");
    zPoz(DodajWezelTekst(Naglowek, QStringLiteral("OkresOd"), DataXML(D(R + "od"))), "P_4");
    zPoz(DodajWezelTekst(Naglowek, QStringLiteral("OkresDo"), DataXML(D(R + "do"))), "P_5");
    DodajWezelTekst(Naglowek, QStringLiteral("KodUrzedu"), KodUrzeduSkarbowego(S(R + "urzad")));

    xml::Element platnik = PodmiotPlatnika(Platnik, QStringLiteral("Płatnik/Podmiot Wypłacający"));
    // The payer's country is compared as typed: "POLSKA " is abroad.
    OpcjeAdresu opcje;
    opcje.krajPrzycinany = false;
    DodajAdres(platnik, *AktywnaDeklaracja, AdresSiedziby, opcje);
    Odbiorca();
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    ZakonczDeklaracje(QStringLiteral("Pouczenie"), QStringLiteral("Zalaczniki"), false);

    // The stored record carries the recipient's first name and surname, each cut to 30 characters,
    // the birth date and the identifier without dashes.
    ZapiszPlatnika(Platnik, R + "urzad", QString(NazwyDeklaracji[AktywnaDeklaracja->Tag()]),
                   PrzytnijTekst(S(R + "imie_odbiorcy"), 30), PrzytnijTekst(S(R + "nazwisko_odbiorcy"), 30),
                   D(R + "dataurodzenia_odbiorcy"), UsunMyslniki(S(R + "nip_odbiorcyk")));
}

void TIFT_1_XML::Odbiorca()
{
    // Podmiot2 and its person and address are written whatever the recipient cells hold.
    xml::Element podmiot = DodajWezel(FRootNode, QStringLiteral("Podmiot2"));
    UstawAtrybut(podmiot, QStringLiteral("rola"), QStringLiteral("Odbiorca Należności"));
    const auto tekst = [&](xml::Element e, const char* nazwa, const char* komorka, int maks) {
        return DodajWezelTekst(e, QLatin1String(nazwa), PrzytnijTekst(S(R + komorka), maks));
    };
    const auto zPoz = [](xml::Element e, const char* poz) { UstawAtrybut(e, QStringLiteral("poz"), QLatin1String(poz)); };

    xml::Element osoba = DodajWezel(podmiot, QStringLiteral("OsobaFizZagr"));
    tekst(osoba, "ImiePierwsze", "imie_odbiorcy", 30);
    tekst(osoba, "Nazwisko", "nazwisko_odbiorcy", 40);
    DodajWezelTekst(osoba, QStringLiteral("DataUrodzenia"), DataXML(D(R + "dataurodzenia_odbiorcy")));
    tekst(osoba, "MiejsceUrodzenia", "miejsceurodzenia_odbiorcy", 30);
    tekst(osoba, "ImieOjca", "imieojca_odbiorcy", 30);
    tekst(osoba, "ImieMatki", "imiematki_odbiorcy", 30);
    // The trimmed identifier gates all three identification elements together, and NrId is cut
    // from that trimmed text.
    const QString numer = Przytnij(S(R + "nip_odbiorcyk"));
    if (!numer.isEmpty()) {
        zPoz(DodajWezelTekst(osoba, QStringLiteral("NrId"), PrzytnijTekst(numer, 50)), "P_26");
        zPoz(DodajWezelTekst(osoba, QStringLiteral("RodzajNrId"), KodRodzajuNrId(S(R + "rodzajnip_odbiorcy"))), "P_27");
        zPoz(DodajWezelTekst(osoba, QStringLiteral("KodKrajuWydania"), SkrotKraju(S(R + "krajnip_odbiorcy"))), "P_28A");
    }

    // The recipient's address has no Polish or foreign level of its own.
    xml::Element adres = DodajWezel(podmiot, QStringLiteral("AdresZamieszkania"));
    UstawAtrybut(adres, QStringLiteral("rodzajAdresu"), QStringLiteral("RAD"));
    // Country code, postal code and town are always written. The remaining elements are written
    // only when their untrimmed cell is not empty.
    DodajWezelTekst(adres, QStringLiteral("KodKraju"), SkrotKraju(S(R + "kraj_odbiorcy")));
    tekst(adres, "KodPocztowy", "kod_odbiorcy", 8);
    tekst(adres, "Miejscowosc", "miejscowosc_odbiorcy", 56);
    // Listing the three as tuples keeps the schema's order: street, house, flat.
    for (const auto& [nazwa, komorka, maks] : {std::tuple{"Ulica", "ulica_odbiorcy", 65},
                                               std::tuple{"NrDomu", "nrdomu_odbiorcy", 9},
                                               std::tuple{"NrLokalu", "nrlokalu_odbiorcy", 10}})
        if (!S(R + komorka).isEmpty())
            tekst(adres, nazwa, komorka, maks);
}

void TIFT_1_XML::Pozycje(xml::Element p)
{
    // "2" when box powiazany_2 is ticked, "1" otherwise; P_10 is always written.
    DodajWezelTekst(p, QStringLiteral("P_10"), B(R + "powiazany_2") ? QStringLiteral("2") : QStringLiteral("1"));
    for (const Kategoria& k : Kategorie) {
        // A category whose exempt income is zero or below writes nothing, not even its rows.
        if (!(F(R + *k.sumy.begin()) > 0))
            continue;
        int poz = k.pierwszaPozycja;
        for (const char* suma : k.sumy)
            DodajWezelKwota(p, Poz(poz++), F(R + suma), k.miejscaSum);
        // Each category has rows 1 and 2, each gated on its own rate above 0, so row 2 can appear
        // without row 1.
        for (int i = 1; i <= 2; ++i) {
            const QString cyfra = QString::number(i);
            const QString wiersz = QLatin1String(k.wiersz) + cyfra;
            if (!(F(R + KomorkiWiersza[0] + wiersz) > 0))
                continue;
            const QString grupa = QLatin1String(k.grupa);
            // true opens a fresh group for each row, so two rows give two sibling groups of the
            // same name.
            xml::Element g = DodajWezel(p, grupa, true);
            UstawAtrybut(g, QStringLiteral("typ"), QStringLiteral("G"));
            // X1 (the rate) always has 2 decimals; X2 to X4 use miejscaWiersza. The interest row
            // gives P_G1 to P_G4.
            for (int c = 0; c < 4; ++c)
                DodajWezelKwota(g, grupa + QString::number(c + 1), F(R + KomorkiWiersza[c] + wiersz),
                                c == 0 ? 2 : k.miejscaWiersza);
            if (k.piaty)
                DodajWezelKwota(g, grupa + QStringLiteral("5"), F(R + k.piaty + cyfra), k.miejscaWiersza);
        }
    }
    // A date is written only when it is set (above 0).
    const auto data = [&](const char* poz, const char* komorka) {
        if (D(R + komorka) > 0)
            DodajWezelTekst(p, QLatin1String(poz), DataXML(D(R + komorka)));
    };
    // P_73 exists only on IFT-1; P_74 is written for both kinds.
    if (AktywnaDeklaracja->Tag() == dIFT1)
        data("P_73", "informacje_datazlozenia");
    data("P_74", "informacje_dataprzekazania");
    // The blank test uses trimmed text, but the untrimmed text is what gets cut and written.
    const auto tekst = [&](const char* poz, const char* komorka, int maks) {
        const QString t = S(R + komorka);
        if (!Przytnij(t).isEmpty())
            DodajWezelTekst(p, QLatin1String(poz), PrzytnijTekst(t, maks));
    };
    tekst("P_80", "dane_o_kontaktu_numer_telefnu", 30);
    tekst("P_81", "dane_o_kontaktu_email", 60);
}

} // namespace davevo
