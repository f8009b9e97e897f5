/*
 * Writes the e-declarations of the taxpayer forms PIT-OP, PIT-16A, PIT-19A, DSF-1 and PIT-DZ
 * through one shared frame. Each writer gives a fixed descriptor (Opis) and its detailed positions
 * (Pozycje). The frame reads the descriptor to set the header constants, the root's namespaces,
 * the correction flag, the taxpayer block and the optional address, instruction and attachments.
 * It then hands the finished document to ZapiszEDeklaracje. Pozycje runs after the taxpayer block
 * and before the instruction element, so the positions sit between them in the document.
 */
#include "edeclaration/formularze_podatnika_xml.h"

#include "data/deklaracja.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "edeclaration/grupa_adresowa.h"
#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

namespace {

// Namespace paths shared by the DSF-1 and PIT-DZ descriptors; PIT-OP uses only the first.
constexpr const char* Etd2022_09 = "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/";
constexpr const char* Zzu2022_09 = "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/";

// The declaration pairs go to DeklarujPrzestrzenie in this order; "xsi" as a path binds the XML
// Schema instance namespace. PIT-OP declares no zzu namespace.
const OpisFormularza OpisOP = {
    "PIT-OP", "PIT-OP", nullptr, "3", "PIT", "/wzor/2023/10/27/12957/",
    {{"xmlns:etd", Etd2022_09}, {"xmlns:xsi", "xsi"}},
    false, nullptr, "Podatnik", "kom_pitOP_", "_podatnik", "NIP_PESEL", OpisFormularza::PeselLubNip, false,
    "Pouczenie", false};

// PIT-16A and PIT-19A take the NipDziesiecioznakowy rule: only a ten-digit tax number is written
// as the identifier.
const OpisFormularza Opis16A = {
    "PIT-16A", "PIT-16A", "PIT16A", "13", "KP", "/wzor/2022/07/25/11654/",
    {{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/ORDZU/"},
     {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/DefinicjeTypy/"},
     {"xmlns:xsi", "xsi"}},
    true, "P_6", "Podatnik", "kom_pit16A_", "", "NIP_PESEL", OpisFormularza::NipDziesiecioznakowy, false,
    "Pouczenie", true};

const OpisFormularza Opis19A = {
    "PIT-19A", "PIT-19A", "PIT19A", "11", "PPD", "/wzor/2022/01/04/11204/",
    {{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/ORDZU/"},
     {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2021/06/09/eD/DefinicjeTypy/"},
     {"xmlns:xsi", "xsi"}},
    true, "P_6", "Podatnik", "kom_pit19A_", "", "NIP_PESEL", OpisFormularza::NipDziesiecioznakowy, false,
    "Pouczenie", true};

const OpisFormularza OpisDSF1 = {
    "DSF-1", "DSF-1", nullptr, "2", "DSF", "/wzor/2022/10/19/11864/",
    {{"xmlns:etd", Etd2022_09}, {"xmlns:xsi", "xsi"}, {"xmlns:zzu", Zzu2022_09}},
    true, "P_6", "Składający", "kom_DSF1_", "_podatnik", "NIP_PESEL", OpisFormularza::PeselLubNip, true,
    "Pouczenia", true};

const OpisFormularza OpisDZ = {
    "PIT-DZ", "PIT-DZ", "PIT-DZ", "2", "PIT", "/wzor/2023/10/23/12947/",
    {{"xmlns:etd", Etd2022_09}, {"xmlns:xsi", "xsi"}, {"xmlns:zzu", Zzu2022_09}},
    true, "P_7", "Podatnik", "kom_pitDZ_", "_podatnik", "NIP_PESEL", OpisFormularza::PeselLubNip, true,
    "Pouczenie", true};

} // namespace

// --- The frame ----------------------------------------------------------------

void TFormularzPodatnikaXML::UstawStaleXML()
{
    const OpisFormularza& o = Opis();
    FXMLRootName = QStringLiteral("Deklaracja");
    FXMLKodFormularza = QLatin1String(o.kod);
    // With no system code, FXMLKodSystemowy stays empty and WypelnijNaglowek falls back to the
    // form code.
    if (o.systemowy)
        FXMLKodSystemowy = QLatin1String(o.systemowy);
    FXMLWariantFormularza = QLatin1String(o.wariant);
    FXMLKodPodatku = QLatin1String(o.kodPodatku);
    // The obligation kind and the schema version are the same for every form of this frame.
    FXMLRodzajZobowiazania = QStringLiteral("Z");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TFormularzPodatnikaXML::NazwaPlikuXML()
{
    const OpisFormularza& o = Opis();
    QString forma = QLatin1String(o.nazwa);
    // A name such as "PIT-16A" loses "PIT-" and then any dash, giving "PIT_16A_ZA_" followed by
    // the year, first name and surname; "DSF-1" gives "PIT_DSF1_ZA_…".
    forma.remove(QStringLiteral("PIT-")).remove(QLatin1Char('-'));
    return QStringLiteral("PIT_") + forma + QStringLiteral("_ZA_") + QString::number(I(K("rok"))) +
           QLatin1Char('_') + S(K("imie") + QLatin1String(o.osoba)) + QLatin1Char('_') +
           S(K("nazwisko") + QLatin1String(o.osoba));
}

void TFormularzPodatnikaXML::GenerujXML()
{
    TEDeklaracja::GenerujXML();
    const OpisFormularza& o = Opis();
    const QString osoba = QLatin1String(o.osoba);
    // The correction box is read only when the descriptor allows a correction; otherwise the
    // purpose is always "1".
    czyKorekta = o.korekta && B(K("cel_2"));
    UstawAtrybutyKorzenia(QLatin1String(o.przestrzen), o.deklaracje);

    xml::Element cel = DodajWezelTekst(Naglowek, QStringLiteral("CelZlozenia"),
                                       czyKorekta ? QStringLiteral("2") : QStringLiteral("1"));
    if (o.pozCelu)
        UstawAtrybut(cel, QStringLiteral("poz"), QLatin1String(o.pozCelu));
    DodajWezelLiczba(Naglowek, QStringLiteral("Rok"), I(K("rok")));
    DodajWezelTekst(Naglowek, QStringLiteral("KodUrzedu"), KodUrzeduSkarbowego(S(K("urzad"))));

    xml::Element podmiot = DodajWezel(FRootNode, QStringLiteral("Podmiot1"));
    // fromUtf8 rather than Latin-1, because a role such as "Składający" holds characters outside
    // Latin-1.
    UstawAtrybut(podmiot, QStringLiteral("rola"), QString::fromUtf8(o.rola));
    xml::Element osobaFizyczna = DodajWezel(podmiot, QStringLiteral("OsobaFizyczna"));
    // With PeselLubNip, a trimmed identifier of eleven characters is written as a PESEL and
    // anything else as a NIP without dashes. With the ten-digit rule, "123-456-78-90" is written
    // as NIP "1234567890", and an identifier of any other length writes no identifier element at
    // all.
    const QString id = S(K(QLatin1String(o.identyfikator)) + osoba);
    // A tax number typed with dashes is still a tax number: its ten digits
    // count, not the dashes.
    if (o.rodzajIdentyfikatora == OpisFormularza::PeselLubNip && Przytnij(id).size() == 11)
        DodajWezelTekst(osobaFizyczna, QStringLiteral("etd:PESEL"), id);
    else if (o.rodzajIdentyfikatora != OpisFormularza::NipDziesiecioznakowy || UsunMyslniki(id).size() == 10)
        DodajWezelTekst(osobaFizyczna, QStringLiteral("etd:NIP"), UsunMyslniki(id));
    DodajWezelTekst(osobaFizyczna, QStringLiteral("etd:ImiePierwsze"), PrzytnijTekst(S(K("imie") + osoba), 30));
    DodajWezelTekst(osobaFizyczna, QStringLiteral("etd:Nazwisko"), PrzytnijTekst(S(K("nazwisko") + osoba), 40));
    DodajWezelTekst(osobaFizyczna, QStringLiteral("etd:DataUrodzenia"), DataXML(D(K("data_ur") + osoba)));
    if (o.adres)
        DodajAdres(podmiot, *AktywnaDeklaracja, AdresZeznania(QLatin1String(o.rdzen), QStringLiteral("_podatnik")));

    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    if (o.pouczenie)
        DodajWezelTekst(FRootNode, QLatin1String(o.pouczenie), QStringLiteral("1"));
    // The Zalaczniki element is made only when the descriptor allows attachments and the report
    // holds at least one.
    if (o.zalaczniki && AktywnaDeklaracja->AnnexCount() > 0)
        DodajZalaczniki(DodajWezel(FRootNode, QStringLiteral("Zalaczniki")), AktywnaDeklaracja);

    // Runs last, once the document is complete; the identifier is passed as read, dashes included.
    ZapiszEDeklaracje(*this, S(K("imie") + osoba), S(K("nazwisko") + osoba), D(K("data_ur") + osoba), id,
                      S(K("urzad")), QLatin1String(o.nazwa), AktywnaDeklaracja->TypeTag() == tpMalzonek, Krs(), 0, 0,
                      QString(), QString());
}

void TFormularzPodatnikaXML::Tekst(xml::Element p, const QString& element, const QString& komorka, int maks)
{
    DodajWezelTekst(p, element, PrzytnijTekst(S(K(komorka)), maks));
}

void TFormularzPodatnikaXML::Kwota(xml::Element p, const QString& element, const QString& komorka, int miejsca)
{
    DodajWezelKwota(p, element, F(K(komorka)), miejsca);
}

void TFormularzPodatnikaXML::TekstNiepusty(xml::Element p, const QString& element, const QString& komorka, int maks)
{
    // The trimmed value is tested, so a cell holding only blanks writes no element.
    if (!Przytnij(S(K(komorka))).isEmpty())
        Tekst(p, element, komorka, maks);
}

// --- PIT-OP --------------------------------------------------------------------

const OpisFormularza& TPit_OP_XML::Opis() const { return OpisOP; }

QString TPit_OP_XML::Krs() { return Przytnij(S(K("krs"))); }

void TPit_OP_XML::Pozycje(xml::Element p)
{
    // A withdrawn consent names no organisation.
    if (B(K("wycowfanie_zgody"))) {
        DodajWezelTekst(p, Poz(12), QStringLiteral("1"));
    } else if (CzyWypelnionyNIP(S(K("krs")))) {
        Tekst(p, Poz(9), "krs", 10);
        TekstNiepusty(p, Poz(10), "cel", 240);
        // The consent cell name is used as it stands, without K.
        if (B(QStringLiteral("cb_pitOP_zgoda")))
            DodajWezelTekst(p, Poz(11), QStringLiteral("1"));
    }
    TekstNiepusty(p, Poz(13), "telefon", 30);
    TekstNiepusty(p, Poz(14), "mail", 60);
}

// --- PIT-16A -------------------------------------------------------------------

const OpisFormularza& TPit_16A_XML::Opis() const { return Opis16A; }

void TPit_16A_XML::Pozycje(xml::Element p)
{
    for (int m = 1; m <= 12; ++m) {
        const QString miesiac = QLatin1String(MiesiaceRzymskie[m - 1]);
        // Month m writes the paid amount at P_(8+2m) and the deducted amount at P_(9+2m): January
        // gives P_10 and P_11, December P_32 and P_33. Every month is written, zeros included.
        Kwota(p, Poz(8 + 2 * m), QStringLiteral("zaplacona_kwota_skladki_") + miesiac, 2);
        Kwota(p, Poz(9 + 2 * m), QStringLiteral("odliczona_kwota_skladki_") + miesiac, 2);
    }
}

// --- PIT-19A -------------------------------------------------------------------

const OpisFormularza& TPit_19A_XML::Opis() const { return Opis19A; }

void TPit_19A_XML::Pozycje(xml::Element p)
{
    DodajWezelTekst(p, QStringLiteral("P_10A"), SkrotKraju(S(K("kraj_podatnik"))));
    const auto jesliJest = [&](int poz, const char* komorka, int maks) {
        // Tests the untrimmed value, unlike TekstNiepusty, so a cell of blanks still writes an
        // empty element.
        if (!S(K(komorka)).isEmpty())
            Tekst(p, Poz(poz), komorka, maks);
    };
    jesliJest(11, "wojew_podatnik", 36);
    jesliJest(12, "powiat_podatnik", 36);
    jesliJest(13, "gmina_podatnik", 36);
    jesliJest(14, "ulica_podatnik", 65);
    jesliJest(15, "dom_podatnik", 9);
    jesliJest(16, "lokal_podatnik", 10);
    // The city is written even when it is empty.
    Tekst(p, Poz(17), "miasto_podatnik", 56);
    jesliJest(18, "kod_poczt_podatnik", 8);
    const char* kwartaly[] = {"I", "II", "III", "IV", "razem"};
    for (int q = 0; q < 5; ++q) {
        const QString kwartal = QLatin1String(kwartaly[q]);
        // Quarters I–IV and the total are indices 0–4: paid amounts go to P_19–P_23 and deducted
        // amounts to P_24–P_28.
        Kwota(p, Poz(19 + q), QStringLiteral("zaplacona_kwota_skladki_") + kwartal, 2);
        Kwota(p, Poz(24 + q), QStringLiteral("odliczona_kwota_skladki_") + kwartal, 2);
    }
}

// --- DSF-1 ---------------------------------------------------------------------

const OpisFormularza& TPit_DSF1_XML::Opis() const { return OpisDSF1; }

void TPit_DSF1_XML::Pozycje(xml::Element p)
{
    // The first ticked kind of correction stands.
    if (B(QStringLiteral("kom_dsf1_korekta_1")))
        DodajWezelTekst(p, Poz(7), QStringLiteral("1"));
    else if (B(K("korekta_2")))
        DodajWezelTekst(p, Poz(7), QStringLiteral("2"));
    const std::pair<const char*, int> kwoty[] = {
        {"laczne_dochody", 2},           {"skladki_spoleczne", 2},          {"kwoty_art_30f_ust_5", 2},
        {"dochody_po_pomniejszeniach", 2}, {"podstawa_obliczenia_daniny", 0}, {"danina", 2},
        {"podatek_zagranica", 0},        {"nalezna_danina", 0},
    };
    // The eight amounts fill P_20 to P_27 in list order; those marked 0 are written without
    // decimals, for example the base at P_24.
    int poz = 20;
    for (const auto& [komorka, miejsca] : kwoty)
        Kwota(p, Poz(poz++), komorka, miejsca);
}

// --- PIT-DZ --------------------------------------------------------------------

const OpisFormularza& TPit_DZ_XML::Opis() const { return OpisDZ; }

void TPit_DZ_XML::Pozycje(xml::Element p)
{
    for (int k = 1; k <= LimitDzieciPITDZ; ++k) {
        const QString n = QString::number(k);
        const QString pesel = S(K(QStringLiteral("pesel_dziecko") + n));
        const QString imie = S(K(QStringLiteral("imie_dziecko") + n));
        const QString nazwisko = S(K(QStringLiteral("nazwisko_dziecko") + n));
        const double dataUr = D(K(QStringLiteral("data_ur_dziecko") + n));
        // A child is named by the PESEL, or else by names and birth date together.
        if (pesel.isEmpty() && (imie.isEmpty() || nazwisko.isEmpty() || dataUr == 0))
            continue;
        // Always a new P_C, so each child gets its own row instead of overwriting the first.
        xml::Element dziecko = DodajWezel(p, QStringLiteral("P_C"), true);
        UstawAtrybut(dziecko, QStringLiteral("typ"), QStringLiteral("G"));
        // A PESEL wins even when the names and date are also filled in.
        if (!pesel.isEmpty()) {
            DodajWezelTekst(dziecko, QStringLiteral("P_C1"), PrzytnijTekst(pesel, 11));
        } else {
            DodajWezelTekst(dziecko, QStringLiteral("P_C2"), PrzytnijTekst(imie, 30));
            DodajWezelTekst(dziecko, QStringLiteral("P_C3"), PrzytnijTekst(nazwisko, 40));
            DodajWezelTekst(dziecko, QStringLiteral("P_C4"), DataXML(dataUr));
        }
        DodajWezelLiczba(dziecko, QStringLiteral("P_C5"), 1);
    }
    // The contact positions follow all the child rows, because find-or-add appends them after the
    // P_C elements.
    TekstNiepusty(p, Poz(20), "telefon", 30);
    TekstNiepusty(p, Poz(21), "mail", 60);
}

} // namespace davevo
