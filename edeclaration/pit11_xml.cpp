/*
 * Writes the PIT-11 XML for one taxpayer. UstawStaleXML fixes the form code, variant, schema
 * version and prefixes. GenerujXML runs after the payer base class and adds, in this order, the
 * namespaces, the payer header and subject, the taxpayer's Podmiot2, the detailed positions and
 * the closing part. Pozycje is driven by the constant tables below, where each Kwota names a
 * position, a cell under the kom_pit11_ stem and its decimal places. The payer cells built for the
 * subject are reused at the end, when ZapiszPlatnika records the payer and the taxpayer.
 */
#include "edeclaration/pit11_xml.h"

#include "data/weryfikacja.h"
#include "edeclaration/grupa_adresowa.h"

namespace davevo {

namespace {

// Stem joined to every cell name at the read, so the tables name cells without it, e.g.
// "dochod_praca" is read from "kom_pit11_dochod_praca".
const QString R = QStringLiteral("kom_pit11_");
const QString T = QStringLiteral("tns:");

// One amount position: poz becomes the element name through Poz, komorka is the cell, and miejsca
// is the number of decimal places passed to DodajWezelKwota, 2 for grosze and 0 for whole złoty.
struct Kwota {
    int poz;
    const char* komorka; // without the "kom_pit11_" stem
    int miejsca;
};

// A row of the income table. It is written whole when one of its revenues
// and every tested cell is not negative (the employment row: when a kind of
// costs is ticked); its second pair only when both amounts are not 0.
struct Wiersz {
    // Written in full, in list order, once the row qualifies.
    std::initializer_list<Kwota> pozycje;
    // The row qualifies when any of these cells is at least 0; an empty list leaves the decision
    // to wedlugKosztow alone.
    std::initializer_list<const char*> przychody;
    // Every one of these must also be at least 0, so a negative income or advance drops the whole
    // row even when its revenue stands.
    std::initializer_list<const char*> nieujemne;
    // Written after pozycje only when it holds exactly two amounts and both differ from 0.
    std::initializer_list<Kwota> para;
    // Set only on the first row, which has no revenue or tested cells, so that row is written
    // exactly when Pozycje finds a ticked kind of costs.
    bool wedlugKosztow = false;
};

// Revenue, costs, income and exempt income with grosze; the advance in whole złoty.
const Wiersz Wiersze[] = {
    // 1, employment and related relations
    {{{29, "przy_praca1", 2}, {30, "koszt_praca1", 2}, {31, "dochod_praca", 2}, {32, "dochod_zw_praca", 2},
      {33, "zaliczka_praca", 0}},
     {}, {}, {{34, "przy_praca2", 2}, {35, "koszt_praca2", 2}}, true},
    // 2, the same for taxpayers under 26
    {{{36, "przy_praca1_u26", 2}, {37, "koszt_praca1_u26", 2}, {38, "dochod_praca_u26", 2},
      {39, "dochod_zw_praca_u26", 2}, {40, "zaliczka_praca_u26", 0}},
     {"przy_praca1_u26"}, {"dochod_praca_u26", "zaliczka_praca_u26"},
     {{41, "przy_praca2_u26", 2}, {42, "koszt_praca2_u26", 2}}},
    // 3, the same for taxpayers from retirement age
    {{{43, "przy_praca1_nie", 2}, {44, "koszt_praca1_nie", 2}, {45, "dochod_praca_nie", 2},
      {46, "dochod_zw_praca_nie", 2}, {47, "zaliczka_praca_nie", 0}},
     {"przy_praca1_nie"}, {"dochod_praca_nie", "zaliczka_praca_nie"},
     {{48, "przy_praca2_nie", 2}, {49, "koszt_praca2_nie", 2}}},
    // 4, foreign pensions
    {{{50, "przy_emerytury", 2}, {51, "dochod_emerytury", 2}, {52, "dochod_zw_emerytury", 2},
      {53, "zaliczka_emerytury", 0}},
     {"przy_emerytury"}, {"dochod_emerytury", "zaliczka_emerytury"}, {}},
    // 5, personally performed activity
    {{{54, "przy_dzialalnosc", 2}, {55, "koszt_dzialalnosc", 2}, {56, "dochod_dzialalnosc", 2},
      {57, "zaliczka_dzialalnosc", 0}},
     {"przy_dzialalnosc"}, {"dochod_dzialalnosc", "zaliczka_dzialalnosc"}, {}},
    // 6, contracts of mandate; 7 under 26; 8 from retirement age
    {{{58, "przy_uz", 2}, {59, "koszt_uz", 2}, {60, "dochod_uz", 2}, {61, "zaliczka_uz", 0}},
     {"przy_uz"}, {"dochod_uz", "zaliczka_uz"}, {}},
    {{{62, "przy_uz_u26", 2}, {63, "koszt_uz_u26", 2}, {64, "dochod_uz_u26", 2}, {65, "zaliczka_uz_u26", 0}},
     {"przy_uz_u26"}, {"dochod_uz_u26", "zaliczka_uz_u26"}, {}},
    {{{66, "przy_uz_nie", 2}, {67, "koszt_uz_nie", 2}, {68, "dochod_uz_nie", 2}, {69, "zaliczka_uz_nie", 0}},
     {"przy_uz_nie"}, {"dochod_uz_nie", "zaliczka_uz_nie"}, {}},
    // 9, author's and related rights: either revenue may stand
    {{{70, "przy_prawa", 2}, {71, "dochod_prawa", 2}, {72, "zaliczka_prawa", 0}},
     {"przy_prawa", "przy_prawa2"}, {"dochod_prawa", "zaliczka_prawa"},
     {{73, "przy_prawa2", 2}, {74, "koszt_prawa", 2}}},
    // 10, graduate internships; 11 under 26
    {{{75, "przy_praktyki", 2}, {76, "dochod_praktyki", 2}, {77, "zaliczka_praktyki", 0}},
     {"przy_praktyki"}, {"dochod_praktyki", "zaliczka_praktyki"}, {}},
    {{{78, "przy_praktyki_26lat", 2}, {79, "dochod_praktyki_26lat", 2}, {80, "zaliczka_praktyki_26lat", 0}},
     {"przy_praktyki_26lat"}, {"dochod_praktyki_26lat", "zaliczka_praktyki_26lat"}, {}},
    // 12, maternity benefits; 13 under 26; 14 from retirement age
    {{{81, "przy_zasilki", 2}, {82, "dochod_zasilki", 2}, {83, "zaliczka_zasilki", 0}},
     {"przy_zasilki"}, {"dochod_zasilki", "zaliczka_zasilki"}, {}},
    {{{84, "przy_zasilki_26lat", 2}, {85, "dochod_zasilki_26lat", 2}, {86, "zaliczka_zasilki_26lat", 0}},
     {"przy_zasilki_26lat"}, {"dochod_zasilki_26lat", "zaliczka_zasilki_26lat"}, {}},
    {{{87, "przy_zasilki_emeryt", 2}, {88, "dochod_zasilki_emeryt", 2}, {89, "zaliczka_zasilki_emeryt", 0}},
     {"przy_zasilki_emeryt"}, {"dochod_zasilki_emeryt", "zaliczka_zasilki_emeryt"}, {}},
    // 15, other sources
    {{{90, "przy_inne", 2}, {91, "koszt_inne", 2}, {92, "dochod_inne", 2}, {93, "dochod_zw_inne", 2},
      {94, "zaliczka_inne", 0}},
     {"przy_inne"}, {"dochod_inne", "zaliczka_inne"}, {}},
};

// Contributions at P_95 to P_98, written for every taxpayer whatever their value.
constexpr Kwota Skladki[] = {
    {95, "skl_spol", 2}, {96, "skl_spol_u26", 2}, {97, "skl_spol_u26_ponad_limit", 2}, {98, "wyn_zbiory", 2},
};
// Exempt revenue at P_105 to P_117, written unconditionally like the contributions.
constexpr Kwota Zwolnione[] = {
    {105, "suma_F", 2},
    {106, "przy_stypendium", 2},
    {107, "przy_zagr", 2},
    {108, "przy_bezzwrot_zagr", 2},
    {109, "przy_u26", 2},
    {110, "przy_praca_u26", 2},
    {111, "przy_umowy_u26", 2},
    {112, "przy_umowy_praktyki", 2},
    {113, "przy_zas_macierzynskie", 2},
    {114, "przy_nie", 2},
    {115, "przy_praca_nie", 2},
    {116, "przy_umowy_nie", 2},
    {117, "przy_zas_macierzynskie_nie", 2},
};
// Health and membership contributions at P_122 and P_123, the last positions written.
constexpr Kwota SkladkiZdrowotne[] = {{122, "skl_zdr", 2}, {123, "skl_czlonkowskie", 2}};

} // namespace

void TPit_11_XML::UstawStaleXML()
{
    // The form's schema qualifies every element, the header's too, so the
    // header carries the form's prefix.
    FXMLRootName = QStringLiteral("tns:Deklaracja");
    FXMLPrefixNaglowka = T;
    FXMLKodFormularza = QStringLiteral("PIT-11");
    FXMLWariantFormularza = QStringLiteral("29");
    FXMLKodPodatku = QStringLiteral("PIT");
    FXMLRodzajZobowiazania = QStringLiteral("Z");
    FXMLWersjaSchemy = QStringLiteral("2-0E");
}

QString TPit_11_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT_11_ZA_") + S(R + "rok") + QLatin1Char('_') + S(R + "imie_podatnik") +
           QLatin1Char('_') + S(R + "nazwisko_podatnik");
}

void TPit_11_XML::GenerujXML()
{
    TDeklaracjaPlatnikaXML::GenerujXML();
    // Read before the namespaces are declared, since the ORD-ZU namespace below is added only for
    // a correction.
    czyKorekta = B(R + "cel_2");
    const QString ns = PrzestrzenNazw(QStringLiteral("/wzor/2023/07/11/12684/"));
    // schemaLocation pairs the namespace with its schema file: the namespace, a space, then the
    // same namespace followed by schemat.xsd.
    UstawAtrybut(FRootNode, QStringLiteral("xsi:schemaLocation"), ns + QLatin1Char(' ') + ns + QStringLiteral("schemat.xsd"));
    DeklarujPrzestrzenie({{"xmlns:tns", "/wzor/2023/07/11/12684/"},
                          {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/DefinicjeTypy/"},
                          {"xmlns:xsi", "xsi"}});
    if (czyKorekta)
        DeklarujPrzestrzenie({{"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/ORDZU/"}});
    NaglowekPlatnika(R, T, QStringLiteral("P_7"));
    // Built once so that the payer subject here and ZapiszPlatnika at the end read the same payer
    // cells.
    const KomorkiPlatnika platnik = KomorkiPlatnika::zRdzenia(R);
    PodmiotPlatnika(platnik, QStringLiteral("Płatnik/Składający"), T);
    Podatnik();
    // The positions node is created after the taxpayer subject and filled by Pozycje before the
    // closing part is appended.
    Pozycje(DodajWezel(FRootNode, T + QStringLiteral("PozycjeSzczegolowe")));
    ZakonczDeklaracje(T + QStringLiteral("Pouczenie"), T + QStringLiteral("Zalaczniki"), true);

    // The taxpayer is matched by the foreign number when one is given.
    const QString numerZagraniczny = Przytnij(S(R + "zagraniczny_numer_identyfikacyjny_podatnik"));
    // Both names are cut to 30 characters for this record, and the birth date is passed along with
    // them.
    ZapiszPlatnika(platnik, R + "urzad", QStringLiteral("PIT-11"), PrzytnijTekst(S(R + "imie_podatnik"), 30),
                   PrzytnijTekst(S(R + "nazwisko_podatnik"), 30), D(R + "data_ur_podatnik"),
                   numerZagraniczny.isEmpty() ? S(R + "nip_pesel_podatnik") : numerZagraniczny);
}

// Writes the taxpayer subject with the role Podatnik: a person element followed by the residence
// address. tekst adds a prefixed element, and zPoz also tags that element with its poz attribute.
void TPit_11_XML::Podatnik()
{
    xml::Element podmiot = DodajWezel(FRootNode, T + QStringLiteral("Podmiot2"));
    UstawAtrybut(podmiot, QStringLiteral("rola"), QStringLiteral("Podatnik"));
    const auto tekst = [&](xml::Element e, const char* nazwa, const QString& t) {
        return DodajWezelTekst(e, T + QLatin1String(nazwa), t);
    };
    const auto zPoz = [&](xml::Element e, const char* nazwa, const QString& t, const char* poz) {
        UstawAtrybut(tekst(e, nazwa, t), QStringLiteral("poz"), QLatin1String(poz));
    };

    xml::Element osoba = DodajWezel(podmiot, T + QStringLiteral("OsobaFizyczna"));
    const QString id = S(R + "nip_pesel_podatnik");
    // An identifier of exactly 11 characters after trimming is written as PESEL; any other is
    // taken as a NIP with its dashes removed, e.g. 123-456-32-18 becomes 1234563218.
    if (Przytnij(id).size() == 11)
        tekst(osoba, "PESEL", id);
    else
        tekst(osoba, "NIP", UsunMyslniki(id));
    tekst(osoba, "ImiePierwsze", PrzytnijTekst(S(R + "imie_podatnik"), 30));
    tekst(osoba, "Nazwisko", PrzytnijTekst(S(R + "nazwisko_podatnik"), 40));
    tekst(osoba, "DataUrodzenia", DataXML(D(R + "data_ur_podatnik")));
    // The foreign number, document kind and issuing country are written together at P_13, P_14 and
    // P_15A, and only when a number is given.
    const QString numer = Przytnij(S(R + "zagraniczny_numer_identyfikacyjny_podatnik"));
    if (!numer.isEmpty()) {
        zPoz(osoba, "NrId", PrzytnijTekst(numer, 50), "P_13");
        zPoz(osoba, "RodzajNrId", KodRodzajuNrId(S(R + "zagraniczny_rodzaj_dok")), "P_14");
        zPoz(osoba, "KodKrajuWydania", SkrotKraju(S(R + "zagraniczny_rodzaj_dok_kraj")), "P_15A");
    }

    // One level only: the country decides whether the administrative units
    // are written; the street, house and flat only when given.
    xml::Element adres = DodajWezel(podmiot, T + QStringLiteral("AdresZamieszkania"));
    UstawAtrybut(adres, QStringLiteral("rodzajAdresu"), QStringLiteral("RAD"));
    const QString kraj = S(R + "kraj_podatnik");
    // This one test chooses both the country code written here and the postal code format below.
    const bool polska = CzyPolska(kraj, false);
    zPoz(adres, "KodKraju", polska ? QStringLiteral("PL") : SkrotKraju(kraj), "P_19A");
    if (polska) {
        tekst(adres, "Wojewodztwo", PrzytnijTekst(S(R + "wojew_podatnik"), 36));
        tekst(adres, "Powiat", PrzytnijTekst(S(R + "powiat_podatnik"), 36));
        tekst(adres, "Gmina", PrzytnijTekst(S(R + "gmina_podatnik"), 36));
    }
    // Writes the element only when its cell is not empty, cut to maks characters and tagged with
    // its position.
    const auto jesliJest = [&](const char* nazwa, const char* komorka, int maks, const char* poz) {
        const QString t = S(R + komorka);
        if (!t.isEmpty())
            zPoz(adres, nazwa, PrzytnijTekst(t, maks), poz);
    };
    jesliJest("Ulica", "ulica_podatnik", 65, "P_23");
    jesliJest("NrDomu", "dom_podatnik", 9, "P_24");
    jesliJest("NrLokalu", "lokal_podatnik", 10, "P_25");
    zPoz(adres, "Miejscowosc", PrzytnijTekst(S(R + "miasto_podatnik"), 56), "P_26");
    const QString kod = S(R + "kod_poczt_podatnik");
    // A Polish postal code goes through KodPocztowyPolski; a foreign one is only cut to 8
    // characters.
    zPoz(adres, "KodPocztowy", polska ? KodPocztowyPolski(kod) : PrzytnijTekst(kod, 8), "P_27");
}

// Fills PozycjeSzczegolowe in ascending position order from P_5 to P_123: the reporting fields,
// the income table, the contributions, the art. 20 entries, exempt revenue, the boxes and the
// health contributions.
void TPit_11_XML::Pozycje(xml::Element p)
{
    const auto tekst = [&](int poz, const QString& t) { DodajWezelTekst(p, T + Poz(poz), t); };
    const auto kwota = [&](const Kwota& k) { DodajWezelKwota(p, T + Poz(k.poz), F(R + k.komorka), k.miejsca); };
    const auto jeden = [&](int poz, const char* komorka) {
        if (B(R + komorka))
            tekst(poz, QStringLiteral("1"));
    };

    tekst(5, S(R + "nr_informacji"));
    // P_11 is 1 for unlimited and 2 for limited tax liability; unlimited wins when both are
    // ticked, and nothing is written when neither is.
    if (B(R + "nieograniczony_obowiazek_podatnik"))
        tekst(11, QStringLiteral("1"));
    else if (B(R + "ograniczony_obowiazek_podatnik"))
        tekst(11, QStringLiteral("2"));
    // kup is the number of the first ticked kind of costs from kup_1 to kup_4, or 0 when none is;
    // e.g. with kup_2 and kup_4 ticked it is 2, written at P_28.
    int kup = 0;
    for (int k = 1; k <= 4 && kup == 0; ++k)
        if (B(R + QStringLiteral("kup_%1").arg(k)))
            kup = k;
    if (kup > 0)
        tekst(28, QString::number(kup));

    // Trace for row 2: a revenue of 0 makes the row a candidate and an income of 500 passes, but
    // an advance of -1 fails, so P_36 to P_42 are all left out.
    for (const Wiersz& w : Wiersze) {
        bool piszemy = w.wedlugKosztow ? kup > 0 : false;
        for (const char* k : w.przychody)
            piszemy = piszemy || F(R + k) >= 0;
        for (const char* k : w.nieujemne)
            piszemy = piszemy && F(R + k) >= 0;
        if (!piszemy)
            continue;
        for (const Kwota& k : w.pozycje)
            kwota(k);
        // An empty list has size 0 and leaves para false, so rows without a second pair skip it;
        // e.g. row 1 writes P_34 and P_35 only when both the second revenue and its costs are not
        // 0.
        bool para = w.para.size() == 2;
        for (const Kwota& k : w.para)
            para = para && F(R + k.komorka) != 0;
        if (para)
            for (const Kwota& k : w.para)
                kwota(k);
    }

    for (const Kwota& k : Skladki)
        kwota(k);
    // Up to three art. 20 ust. 1 entries, each a description and an amount: k = 1 gives P_99 and
    // P_100, and k = 3 gives P_103 and P_104, which fills the gap between the contributions and
    // the exempt revenue.
    for (int k = 1; k <= 3; ++k) {
        const QString opis = S(R + QStringLiteral("przy_art20ust1_opis_%1").arg(k));
        const QString komorkaKwoty = QStringLiteral("przy_art20ust1_kwota_%1").arg(k);
        // An entry needs both a non-empty description and an amount other than 0; if either is
        // missing, both positions are left out.
        if (!opis.isEmpty() && F(R + komorkaKwoty) != 0) {
            tekst(97 + 2 * k, PrzytnijTekst(opis, 100));
            DodajWezelKwota(p, T + Poz(98 + 2 * k), F(R + komorkaKwoty), 2);
        }
    }
    for (const Kwota& k : Zwolnione)
        kwota(k);
    // P_118 to P_120 appear only as 1, and only when their box is ticked.
    jeden(118, "przy_nie_1");
    jeden(119, "przy_nie_2");
    jeden(120, "przy_nie_3");
    // P_121 is always written: 1 when the PIT-R attachment box is ticked, otherwise 2.
    tekst(121, B(R + "zal_pitr1") ? QStringLiteral("1") : QStringLiteral("2"));
    for (const Kwota& k : SkladkiZdrowotne)
        kwota(k);
}

} // namespace davevo
