/*
 * Builds the PIT-4R payer declaration as XML. Each value is a monthly cell whose name
 * KomorkaMiesiaca builds from a stem and a month number. The Wiersze and Pomniejszenia tables map
 * runs of months onto consecutive position numbers. GenerujXML runs the base generation, declares
 * namespaces, reads the correction flag, then writes the header, the payer, the positions and the
 * closing part before saving.
 */
#include "edeclaration/pit4r_xml.h"

namespace davevo {

namespace {

// Prefix of every cell read in this file.
const QString R = QStringLiteral("kom_pit4r_");

// A run of monthly cells rdzen_MM, months `od` to `od + ile - 1`, written as
// consecutive positions from `poz`: a count (`miejsca` < 0) or an amount.
struct Miesiace {
    // Number of the first position; month od + i goes to position poz + i.
    int poz;
    const char* rdzen;
    int od;
    int ile;
    // Decimals for an amount, or the Liczba sentinel for a count.
    int miejsca;
};

constexpr int Liczba = -1;

// Written in array order, so the positions interleave as listed. Counts for months 1 to 6 go to
// P_10–P_15 and their amounts to P_16–P_21; counts for months 7 to 12 go to P_22–P_27 and their
// amounts to P_28–P_33. pod_rok_ub covers only months 1 to 4, at P_106–P_109, and the rows
// continue without a gap from P_110.
constexpr Miesiace Wiersze[] = {
    {10, "nal_zal_art31_liczba", 1, 6, Liczba},
    {16, "nal_zal_art31_kwota", 1, 6, 0},
    {22, "nal_zal_art31_liczba", 7, 6, Liczba},
    {28, "nal_zal_art31_kwota", 7, 6, 0},
    {34, "nal_zal_art33", 1, 12, 0},
    {46, "zal_pobr_art13", 1, 12, 0},
    {58, "zal_pobr_inne", 1, 12, 0},
    {70, "suma_zal", 1, 12, 0},
    {82, "zal_ogran", 1, 12, 0},
    {94, "zal_poprz_mies", 1, 12, 0},
    {106, "pod_rok_ub", 1, 4, 0},
    {110, "pod_pfron", 1, 12, 0},
    {122, "pod_do_urzedu", 1, 12, 0},
    {134, "nagroda", 1, 12, 0},
    {146, "wplata", 1, 12, 0},
};
// Written after the P_158 choice: months 1 to 12 go to P_159–P_170 and P_171–P_182, with two
// decimals.
constexpr Miesiace Pomniejszenia[] = {
    {159, "pomniejszenie", 1, 12, 2},
    {171, "podatek", 1, 12, 2},
};

} // namespace

void TPit_4R_XML::UstawStaleXML()
{
    // The constants are set on the fields directly, not through StaleZeznania as on the annual
    // returns.
    FXMLRootName = QStringLiteral("Deklaracja");
    FXMLKodFormularza = QStringLiteral("PIT-4R");
    FXMLWariantFormularza = QStringLiteral("13");
    FXMLKodPodatku = QStringLiteral("PIT");
    FXMLRodzajZobowiazania = QStringLiteral("P");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TPit_4R_XML::NazwaPlikuXML()
{
    // For example PIT_4R_ZA_ followed by the year, first name and surname cells, joined with
    // underscores.
    return QStringLiteral("PIT_4R_ZA_") + S(R + "rok") + QLatin1Char('_') + S(R + "imie") + QLatin1Char('_') +
           S(R + "nazwisko");
}

void TPit_4R_XML::GenerujXML()
{
    TDeklaracjaPlatnikaXML::GenerujXML();
    // The correction's namespace is declared on every PIT-4R.
    DeklarujPrzestrzenie({{"xmlns", "/wzor/2023/11/07/12978/"},
                          {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                          {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"}});
    // The correction flag comes from cel_2 and is read before the header is written.
    czyKorekta = B(R + "cel_2");
    NaglowekPlatnika(R, QString(), QStringLiteral("P_6"));
    // The payer's cell names are derived from the prefix once and reused for the subject block and
    // for the save.
    const KomorkiPlatnika platnik = KomorkiPlatnika::zRdzenia(R);
    PodmiotPlatnika(platnik, QStringLiteral("Płatnik"));
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    ZakonczDeklaracje(QStringLiteral("Pouczenia"), QStringLiteral("Zalaczniki"), false);
    ZapiszPlatnika(platnik, R + "urzad", QStringLiteral("PIT-4R"));
}

void TPit_4R_XML::Pozycje(xml::Element p)
{
    const auto miesiace = [&](const Miesiace& w) {
        // Month w.od + i goes to position w.poz + i. A Liczba row writes an integer; any other row
        // writes an amount with w.miejsca decimals.
        for (int i = 0; i < w.ile; ++i) {
            const QString komorka = KomorkaMiesiaca(R + QLatin1String(w.rdzen), w.od + i);
            if (w.miejsca == Liczba)
                DodajWezelLiczba(p, Poz(w.poz + i), I(komorka));
            else
                DodajWezelKwota(p, Poz(w.poz + i), F(komorka), w.miejsca);
        }
    };
    const auto wybor = [&](int n, const char* pierwszy, const char* drugi) {
        // Writes a choice element at position n from two check cells, the first and second
        // options.
        DodajWezelWybor(p, Poz(n), B(R + pierwszy), B(R + drugi));
    };
    wybor(7, "rodzaj_korekty_1", "rodzaj_korekty_2");
    for (const Miesiace& w : Wiersze)
        miesiace(w);
    wybor(158, "art26eb_lub_art18db_tak", "art26eb_lub_art18db_nie");
    for (const Miesiace& w : Pomniejszenia)
        miesiace(w);
    const QString wyjasnienie = S(R + "wyjasnienie");
    // The explanation is written only when non-blank after trimming, and is cut to 2000
    // characters. The monthly explanations follow from position 184.
    if (!Przytnij(wyjasnienie).isEmpty())
        DodajWezelTekst(p, Poz(183), PrzytnijTekst(wyjasnienie, 2000));
    MiesiaceWyjasnienia(p, R, 184);
}

} // namespace davevo
