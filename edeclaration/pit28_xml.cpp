/*
 * Writes the PIT-28 and PIT-28S lump-sum returns on top of TZeznanieRoczne. Each return sets its
 * constants and builds the root attributes, the header, the taxpayer subject, the detailed
 * positions and the closing part, then records itself through ZapiszZeznanie. Long runs of amount
 * positions are described as Seria tables and written by Serie, which numbers each item on from
 * the series' first position. The remaining positions depend on boxes and conditions and are
 * written one by one in Pozycje. PierwszyZaznaczony turns a group of boxes into the 1-based number
 * of the first ticked one.
 */
#include "edeclaration/pit28_xml.h"

#include "data/deklaracja.h"

namespace davevo {

namespace {

// Shared by both returns, so the PIT-28S reads its cells under the same names as the PIT-28.
const QString R = QStringLiteral("kom_pit28_");

// A run of positions from `pierwsza` on, one per item: the cell
// "kom_pit28_" + przed + item + po. Without items, one position of the cell
// "kom_pit28_" + przed + po.
struct Seria {
    // Position of the first item; a non-zero pierwsza passed to Serie replaces it.
    int pierwsza;
    // przed and po wrap each item into a cell name; with no items they form the name alone, e.g.
    // P_35 comes from kom_pit28_przychod_razem_wl_nazwisko.
    const char* przed;
    // Each item takes the next position, so a series covers as many positions as it has items, and
    // the first positions of the following series assume these counts. E.g. {26, "przychod_",
    // STAWKI_9, "_wl_nazwisko", 2} writes P_26 from kom_pit28_przychod_3_wl_nazwisko through P_34
    // from kom_pit28_przychod_17_wl_nazwisko, and the next series starts at 35.
    std::initializer_list<const char*> elementy;
    const char* po;
    // Decimal places of every amount in the series; 0 writes whole złoty.
    int miejsca;
};

// Rate lists shared by several series, with 9, 10, 11, 12, 10, 10 and 12 items in the order
// defined here. Changing a list moves the end of every series built on it, but the fixed start of
// the series after it stays where it is.
#define STAWKI_9 {"3", "55", "85", "10", "12", "125", "14", "15", "17"}
#define STAWKI_10 {"2", "3", "55", "85", "10", "12", "125", "14", "15", "17"}
#define STAWKI_ART17 {"2", "3", "55", "85", "10", "12", "125", "14", "15", "17", "art17"}
#define STAWKI_NAJEM {"2", "3", "55", "85_najem", "85", "10", "12", "125_najem", "125", "14", "15", "17"}
#define STAWKI_9_ART17 {"3", "55", "85", "10", "12", "125", "14", "15", "17", "art17"}
#define STAWKI_9_ORGAN {"3", "55", "85", "10", "12", "125", "14", "15", "17", "organ"}
#define MIESIACE {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"}

// PIT-28: revenue by rate and its shares, deductions, the revenue after
// them, the liabilities and receivables of art. 11 and the tax base
// (P_26 to P_208), written whatever their value.
const Seria PrzychodyPIT28[] = {
    {26, "przychod_", STAWKI_9, "_wl_nazwisko", 2},
    {35, "przychod_razem_wl_nazwisko", {}, "", 2},
    {36, "przychod_", STAWKI_9, "_sp", 2},
    {45, "przychod_razem_sp", {}, "", 2},
    {46, "przychod_", {"85", "125", "razem"}, "_najem", 2},
    {49, "przychod_", {"2_przetworzone", "razem_przetworzone"}, "", 2},
    {51, "przychod_", STAWKI_NAJEM, "_razem", 2},
    {63, "przychod_razem_razem", {}, "", 2},
    {64, "przychod_", STAWKI_10, "_razem_art17", 2},
    {74, "przychod_razem_razem_art17", {}, "", 2},
    {75, "przychod_", STAWKI_NAJEM, "_razem_udzial", 2},
    {87, "przychod_", STAWKI_10, "_razem_art17_udzial", 2},
    {97, "",
     {"straty_lata_ub", "ub_spol", "odl_czescB_pitO", "przy_po_odliczeniach", "ulga_odsetkowa", "przy_po_odl_odsetek",
      "odl_czescB3_pitD", "odl_ogolem", "skl_zdr", "terminal_platn", "suma_e5"},
     "", 2},
    {108, "odl_przy_", {"2", "3", "55", "85_najem", "85", "10", "12", "125_najem", "125", "14", "15", "17", "organ"}, "", 2},
    {121, "odl_przy_", STAWKI_9_ORGAN, "_poz86", 2},
    {131, "przy_po_odl_", {"2", "3", "55", "85_najem", "85", "10", "12", "125_najem", "125", "14", "15", "17", "organ"}, "", 2},
    {144, "kwota_przy_po_odliczeniach", {}, "", 2},
    {145, "wartosc_zobowiazan_art11_ust4_pkt2", {}, "", 2},
    {146, "wartosc_zobowiazan_art11_ust4_pkt2_", STAWKI_ART17, "", 2},
    {157, "wartosc_zobowiazan_art11_ust4_pkt2_laczna", {}, "", 2},
    {158, "wartosc_wierzytelnosci_art11_ust4_pkt1", {}, "", 2},
    {159, "wartosc_wierzytelnosci_art11_ust4_pkt1_", STAWKI_ART17, "", 2},
    {170, "wartosc_wierzytelnosci_art11_ust4_pkt1_", {"laczna", "kolejne_lata"}, "", 2},
    {172, "przychody_po_zwiekszeniach_zmniejszeniach_", STAWKI_ART17, "", 2},
    {183, "wierzytelnosci_nieodliczone_", {"laczne", "wartosc"}, "", 2},
    {185, "wierzytelnosci_obliczenie_", STAWKI_ART17, "", 2},
    {196, "podstawa_podatku_", {"2", "3", "55", "85_najem", "85", "10", "12", "125_najem", "125", "14", "15", "17", "art17"}, "", 0},
};

// PIT-28: the lump sum by rate and the tax due (P_211 to P_232).
const Seria RyczaltPIT28[] = {
    {211, "ryczalt_", {"2", "3", "55", "85_najem", "85", "10", "12", "125_najem", "125", "14", "15", "17", "organ"}, "", 2},
    {224, "",
     {"ryczalt_od_przy_ewidenc", "doliczenie_do_ryczaltu", "doliczenie_do_ryczaltu_art27_ust8", "podatek_za_granica",
      "ryczalt_od_przy_ewidenc_1", "odl_czescC_pitO", "rycz_po_odl", "odl_czescC2_pitD"},
     "", 2},
    {232, "podatek_nalezny", {}, "", 0},
};

// PIT-28S: the same from revenue to the tax due (P_10 to P_170).
const Seria PrzychodyPIT28S[] = {
    {10, "przychod_", STAWKI_9, "_wl_nazwisko", 2},
    {19, "przychod_razem_wl_nazwisko", {}, "", 2},
    {20, "przychod_", STAWKI_9, "_sp", 2},
    {29, "przychod_razem_sp", {}, "", 2},
    {30, "przychod_", STAWKI_9, "_razem", 2},
    {39, "przychod_razem_razem", {}, "", 2},
    {40, "przychod_", STAWKI_9, "_razem_art17", 2},
    {49, "przychod_razem_razem_art17", {}, "", 2},
    {50, "przychod_", STAWKI_9, "_razem_udzial", 2},
    {59, "przychod_", STAWKI_9, "_razem_art17_udzial", 2},
    {68, "",
     {"straty_lata_ub", "strata_nieodliczona", "odl_czescB_pitO", "terminal_platn", "przy_po_odliczeniach", "odl_ogolem"},
     "", 2},
    {74, "odl_przy_", STAWKI_9_ORGAN, "", 2},
    {84, "podstawa_opodatkowania_", STAWKI_9_ORGAN, "", 0},
    {94, "kwota_przy_po_odliczeniach", {}, "", 0},
    {95, "wartosc_zobowiazan_art11_ust4_pkt2", {}, "", 2},
    {96, "wartosc_zobowiazan_art11_ust4_pkt2_", STAWKI_9_ART17, "", 2},
    {106, "wartosc_zobowiazan_art11_ust4_pkt2_laczna", {}, "", 2},
    {107, "wartosc_wierzytelnosci_art11_ust4_pkt1", {}, "", 2},
    {108, "wartosc_wierzytelnosci_art11_ust4_pkt1_", STAWKI_9_ART17, "", 2},
    {118, "wartosc_wierzytelnosci_art11_ust4_pkt1_", {"laczna", "kolejne_lata"}, "", 2},
    {120, "przychody_po_zwiekszeniach_zmniejszeniach_", STAWKI_9_ART17, "", 0},
    {130, "wierzytelnosci_nieodliczone_", {"laczne", "wartosc"}, "", 2},
    {132, "wierzytelnosci_obliczenie_", STAWKI_9_ART17, "", 2},
    {142, "podstawa_podatku_", STAWKI_9_ART17, "", 0},
    {152, "ryczalt_", {"3art12_1_4", "3", "55", "85", "10", "12", "125", "14", "15", "17", "organ"}, "", 2},
    {163, "",
     {"ryczalt_od_przy_ewidenc", "doliczenie_do_ryczaltu", "doliczenie_do_ryczaltu_wtym", "podatek_za_granica",
      "ryczalt_od_przy_ewidenc_1", "odl_czescC_pitO", "rycz_po_odl"},
     "", 2},
    {170, "podatek_nalezny", {}, "", 0},
};

const Seria MiesiaceRyczaltu = {0, "ryczalt_", MIESIACE, "", 0};

#undef STAWKI_9
#undef STAWKI_10
#undef STAWKI_ART17
#undef STAWKI_NAJEM
#undef STAWKI_9_ART17
#undef STAWKI_9_ORGAN
#undef MIESIACE

// Writes the series in order. Element names carry no prefix, and each amount is read as a float
// from R plus the built cell name. A non-zero pierwsza replaces every series' start, so it is
// passed only with a single series, as for the months.
void Serie(xml::Element p, const ReportSource& r, std::span<const Seria> serie, int pierwsza = 0)
{
    for (const Seria& s : serie) {
        const auto pisz = [&](int poz, const QString& komorka) {
            DodajWezelKwota(p, Poz(poz), r.AsFloat(R + komorka), s.miejsca);
        };
        // 0 means no override, so this argument cannot start a series at position 0.
        const int od = pierwsza ? pierwsza : s.pierwsza;
        // Only a series without items takes this branch, and the loop below then writes nothing,
        // so each series yields at least one position.
        if (s.elementy.size() == 0)
            pisz(od, QLatin1String(s.przed) + QLatin1String(s.po));
        int i = 0;
        for (const char* e : s.elementy)
            pisz(od + i++, QLatin1String(s.przed) + QLatin1String(e) + QLatin1String(s.po));
    }
}

// The first of the boxes ticked, as its number ("1", "2" ...); empty when none.
QString PierwszyZaznaczony(const ReportSource& r, std::initializer_list<const char*> komorki)
{
    // Counts from 1 before testing, so the first box gives "1"; e.g. with the second and third
    // ticked the result is "2".
    int i = 0;
    for (const char* k : komorki) {
        ++i;
        if (r.AsBoolean(R + QLatin1String(k)))
            return QString::number(i);
    }
    // An empty result tells the callers to write nothing.
    return {};
}

} // namespace

// --- PIT-28 ------------------------------------------------------------------

void TPit_28_XML::UstawStaleXML()
{
    StaleZeznania("PIT-28", "PIT-28", "27", "PPE", "1-1E");
}

QString TPit_28_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_28");
}

void TPit_28_XML::GenerujXML()
{
    // The annual-return base runs first. The root attributes then name the form's namespace and
    // declare every attachment namespace, ORD-ZU included, whether or not the return is a
    // correction.
    TZeznanieRoczne::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/10/10/13916/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:xsi", "xsi"},
                           {"xmlns:z28b", "/xml/schematy/dziedzinowe/mf/2023/10/27/eD/PIT28B/"},
                           {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/"},
                           {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/"},
                           {"xmlns:zo28", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO28/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}});
    NaglowekZeznania(R, QStringLiteral("P_6"));

    xml::Element p1 = PodmiotPodatnika();
    // The person's cells end in _podatnik, and the address below is read with the same suffix.
    const Osoba podatnik{R, QStringLiteral("_podatnik")};
    OsobaFizyczna(p1, podatnik, QString(), QStringLiteral("P_10"));
    // The house number always; a foreign address without its postal code.
    AdresGrupy adres = AdresZeznania(R, QStringLiteral("_podatnik"));
    adres.nrDomuZawsze = true;
    adres.kodPocztowyZagr = false;
    DodajAdres(p1, *AktywnaDeklaracja, adres);

    // The positions node follows the subject under the root and is filled before Zakonczenie adds
    // the closing part.
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    Zakonczenie(false);
    // The cell name of the 1% amount is passed together with the stem; the flag is true only when
    // the active declaration's tag is tpMalzonek.
    ZapiszZeznanie(R, "kwota_1procent", AktywnaDeklaracja->TypeTag() == tpMalzonek, 0);
}

// Writes the PIT-28 positions: the correction, the reliefs at P_20 to P_25, the revenue table to
// P_208, P_209 and P_210, the lump-sum table to P_232, then the exemption, payment, monthly lump
// sums, 1% transfer, contact, attachments, boxes and bank account.
void TPit_28_XML::Pozycje(xml::Element p)
{
    const auto tekst = [&](const QString& poz, const QString& t) { DodajWezelTekst(p, poz, t); };
    const auto jeden = [&](const char* poz, bool warunek) {
        if (warunek)
            tekst(QString::fromLatin1(poz), QStringLiteral("1"));
    };

    Korekta(p, R, QStringLiteral("P_7"));
    // The reliefs with their exempt revenue; the schema takes the return
    // relief's revenue only above 0.
    for (const auto& [poz, ulga, wiecejNiz0] : {std::tuple{20, "ulga_powrot", true}, std::tuple{22, "ulga_4plus", false},
                                                std::tuple{24, "ulga_senior", false}}) {
        // Each relief writes its box at poz and its exempt revenue at poz + 1: P_20/P_21,
        // P_22/P_23 and P_24/P_25. With the box ticked and a revenue of 0, the return relief is
        // left out, while the other two are written with 0.
        const double przychod = F(R + ulga + "_przychod");
        if (B(R + ulga) && (wiecejNiz0 ? przychod > 0 : przychod >= 0)) {
            tekst(Poz(poz), QStringLiteral("1"));
            DodajWezelKwota(p, Poz(poz + 1), przychod, 2);
        }
    }
    Serie(p, *AktywnaDeklaracja, PrzychodyPIT28);
    // P_209 and P_210 fall between the revenue table, which ends at P_208, and the lump-sum table,
    // which starts at P_211.
    DodajWezelKwota(p, QStringLiteral("P_209"), F(QStringLiteral("przy_art12_ust1_pkt4_lita")), 2);
    DodajWezelKwota(p, QStringLiteral("P_210"), F(QStringLiteral("przy_art12_ust1_pkt4_litbg")), 2);
    Serie(p, *AktywnaDeklaracja, RyczaltPIT28);
    // The art. 21 exemption: the form takes years from 2020 on.
    const int rok = I(R + "art21_rok");
    // P_233 and P_234 are written together or not at all: a year before 2020 or a negative amount
    // drops both, and the amount is in whole złoty.
    if (rok >= 2020 && F(R + "art21_kwota") >= 0) {
        DodajWezelLiczba(p, QStringLiteral("P_233"), rok);
        DodajWezelKwota(p, QStringLiteral("P_234"), F(R + "art21_kwota"), 0);
    }
    // P_235 is 1, 2 or 3 according to the first ticked box of the group, and is absent when none
    // is ticked.
    const QString zwolnienie = PierwszyZaznaczony(
        *AktywnaDeklaracja, {"zwolnieni_art21_ust613_1", "zwolnieni_art21_ust613_2", "zwolnieni_art21_ust613_3"});
    if (!zwolnienie.isEmpty())
        tekst(QStringLiteral("P_235"), zwolnienie);
    DodajWezelKwota(p, QStringLiteral("P_236"), F(R + "kwota_wplaconego_ryczaltu"), 0);
    // Exactly one of P_237 and P_238 is written: a positive amount due takes P_237, and otherwise
    // the overpayment goes to P_238 even when it is 0.
    if (F(R + "kwota_do_zaplaty") > 0)
        DodajWezelKwota(p, QStringLiteral("P_237"), F(R + "kwota_do_zaplaty"), 0);
    else
        DodajWezelKwota(p, QStringLiteral("P_238"), F(R + "kwota_nadplaty"), 0);
    // A span holding the one month series, started at P_239 so that the twelve months fill P_239
    // to P_250.
    Serie(p, *AktywnaDeklaracja, {&MiesiaceRyczaltu, 1}, 239);
    // Two revenues at P_251 and P_252, from przy_w_okresie_zawieszenia and
    // przy_Z_odplatnego_zbycia.
    Serie(p, *AktywnaDeklaracja,
          std::initializer_list<Seria>{{251, "przy_", {"w_okresie_zawieszenia", "Z_odplatnego_zbycia"}, "", 2}});

    // The 1% transfer is written only when czyKorekta is false, the amount is positive and
    // NumerKRS accepts the number. The number is cut to 10 characters, and the amount keeps 1
    // decimal place.
    if (!czyKorekta && F(R + "kwota_1procent") > 0 && NumerKRS(S(R + "krs"))) {
        tekst(QStringLiteral("P_253"), PrzytnijTekst(S(R + "krs"), 10));
        DodajWezelKwota(p, QStringLiteral("P_254"), F(R + "kwota_1procent"), 1);
        const QString cel = S(R + "cel_szczegolowy");
        // The purpose is written only when it holds more than blanks, cut to 240 characters; P_256
        // appears only when the consent box is ticked.
        if (!Przytnij(cel).isEmpty())
            tekst(QStringLiteral("P_255"), PrzytnijTekst(cel, 240));
        jeden("P_256", B(R + "zgoda"));
    }
    Kontakt(p, R, "P_257", "P_258");
    // Any positive count of PIT/O attachments is written as 1.
    if (I(R + "zal_pitO") > 0)
        DodajWezelLiczba(p, QStringLiteral("P_259"), 1);
    // The schema takes either the counts of PIT/D and PIT-2K (at most one
    // each, PIT-2K only beside PIT/D) or the details of a PIT/D shown with
    // another return, whose person and return both.
    const QString czyjPITD = PierwszyZaznaczony(*AktywnaDeklaracja, {"zal_pitD_1", "zal_pitD_2"});
    const QString zeznaniePITD = PierwszyZaznaczony(*AktywnaDeklaracja, {"zal_pitD__1", "zal_pitD__2", "zal_pitD__3"});
    // With a PIT/D counted, P_260 is 1 and P_261 can follow only then. Without one, P_263 and
    // P_264 are written only when both a person and a return are ticked, e.g. zal_pitD_2 with
    // zal_pitD__1 gives 2 and 1. P_265 is added only when its text is not blank.
    if (I(R + "zal_pitD") > 0) {
        DodajWezelLiczba(p, QStringLiteral("P_260"), 1);
        if (I(R + "zal_pit2K") > 0)
            DodajWezelLiczba(p, QStringLiteral("P_261"), 1);
    } else if (!czyjPITD.isEmpty() && !zeznaniePITD.isEmpty()) {
        tekst(QStringLiteral("P_263"), czyjPITD);
        tekst(QStringLiteral("P_264"), zeznaniePITD);
        const QString kto = S(R + "zal_pitD___");
        if (!Przytnij(kto).isEmpty())
            tekst(QStringLiteral("P_265"), PrzytnijTekst(kto, 240));
    }
    // P_262 and P_266 to P_268 appear only as 1, when their count is positive or their box is
    // ticked.
    jeden("P_262", I(R + "zal_pit28B") > 0);
    jeden("P_266", B(R + "karta_rodziny_tak"));
    jeden("P_267", B(R + "dodatkowe_kwartalny_sposob"));
    jeden("P_268", B(R + "dodatkowe_metoda_ustalania_daty"));
    RachunekBankowy(p, R, {"P_269A", "P_271_2", "P_270", "P_271_1"}, true);
}

// --- PIT-28S -----------------------------------------------------------------

void TPit_28S_XML::UstawStaleXML()
{
    StaleZeznania("PIT-28S", "PIT28S", "26", "PPE", "2-0E");
}

QString TPit_28S_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_28S");
}

void TPit_28S_XML::GenerujXML()
{
    // Built like the PIT-28, with fewer attachment namespaces and a subject that carries no
    // address.
    TZeznanieRoczne::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2024/10/31/13566/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:xsi", "xsi"},
                           {"xmlns:z28b", "/xml/schematy/dziedzinowe/mf/2023/10/27/eD/PIT28B/"},
                           {"xmlns:zo28", "/xml/schematy/dziedzinowe/mf/2024/10/17/eD/PITO28/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}});
    NaglowekZeznania(R, QStringLiteral("P_6"));

    // The deceased entrepreneur, by tax number only and without an address.
    xml::Element p1 = PodmiotPodatnika();
    // Only the identifier cell is read for the subject, and it is written with the etd: prefix.
    OsobaPoNIP(p1, R, "NIP_PESEL_podatnik", QStringLiteral("etd:"), QString());

    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    Zakonczenie(false);
    ZapiszZeznanie(R, "kwota_1procent", AktywnaDeklaracja->TypeTag() == tpMalzonek, 0);
}

// Writes the PIT-28S positions: the correction at P_6A, the whole table from P_10 to P_170, the
// exemption, the payment, the monthly lump sums, the 1% transfer, a free-text addition and the
// remaining boxes.
void TPit_28S_XML::Pozycje(xml::Element p)
{
    const auto tekst = [&](const QString& poz, const QString& t) { DodajWezelTekst(p, poz, t); };
    const auto jeden = [&](const char* poz, bool warunek) {
        if (warunek)
            tekst(QString::fromLatin1(poz), QStringLiteral("1"));
    };

    Korekta(p, R, QStringLiteral("P_6A"));
    // The single table ends at P_170 with the tax due; every position from P_171 on is written one
    // by one below.
    Serie(p, *AktywnaDeklaracja, PrzychodyPIT28S);
    const int rok = I(R + "art21_rok");
    // Unlike the PIT-28, years from 2017 on are taken; P_171 and P_172 are written together or not
    // at all.
    if (rok >= 2017 && F(R + "art21_kwota") >= 0) {
        DodajWezelLiczba(p, QStringLiteral("P_171"), rok);
        DodajWezelKwota(p, QStringLiteral("P_172"), F(R + "art21_kwota"), 0);
    }
    DodajWezelKwota(p, QStringLiteral("P_173"), F(R + "kwota_wplaconego_ryczaltu"), 0);
    // Exactly one of P_174 and P_175 is written, by the same rule as on the PIT-28.
    if (F(R + "kwota_do_zaplaty") > 0)
        DodajWezelKwota(p, QStringLiteral("P_174"), F(R + "kwota_do_zaplaty"), 0);
    else
        DodajWezelKwota(p, QStringLiteral("P_175"), F(R + "kwota_nadplaty"), 0);
    // The months fill P_176 to P_187, leaving P_188 for the 1% transfer.
    Serie(p, *AktywnaDeklaracja, {&MiesiaceRyczaltu, 1}, 176);
    // The same conditions and limits as the PIT-28 transfer apply, here at P_188 to P_191.
    if (!czyKorekta && F(R + "kwota_1procent") > 0 && NumerKRS(S(R + "krs"))) {
        tekst(QStringLiteral("P_188"), PrzytnijTekst(S(R + "krs"), 10));
        DodajWezelKwota(p, QStringLiteral("P_189"), F(R + "kwota_1procent"), 1);
        const QString cel = S(R + "cel_szczegolowy");
        if (!Przytnij(cel).isEmpty())
            tekst(QStringLiteral("P_190"), PrzytnijTekst(cel, 240));
        jeden("P_191", B(R + "zgoda"));
    }
    // The shared text type is never empty: an addition of blanks is none.
    const QString inne = S(R + "inne");
    if (!Przytnij(inne).isEmpty())
        tekst(QStringLiteral("P_192"), PrzytnijTekst(inne, 240));
    // Any positive count writes 1; P_194 to P_196 likewise appear only as 1, when their condition
    // holds.
    if (I(R + "zal_pitO") > 0)
        DodajWezelLiczba(p, QStringLiteral("P_193"), 1);
    jeden("P_194", I(R + "zal_pit28B") > 0);
    jeden("P_195", B(R + "dodatkowe_kwartalny_sposob"));
    jeden("P_196", B(R + "dodatkowe_metoda_ustalania_daty"));
}

} // namespace davevo
