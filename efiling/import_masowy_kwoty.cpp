/*
 * Sums one employee's PIT-11 amounts into SumyPIT11 and writes the derived amounts into the
 * wizard's PIT-36 or PIT-37 report. SumujPozycjePIT11 adds each listed position of a PIT-11
 * element into its numbered input. The foreign-income CSV values enter through
 * UstawKwotyZagraniczne and DodajPrzychodyPIT36. WpiszPrzychodyIUlgi splits the sums by the
 * exemption limit before writing flag and amount cells. Every writer ends with OdswiezRaport so
 * the computed cells follow the written ones, and cell names are the form prefix plus the field
 * plus "_malz" for the spouse.
 */
#include "efiling/import_masowy_kwoty.h"

#include "efiling/import_masowy_pliki.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/number_text.h"
#include "wizard/odczyt_krokow.h"

namespace davevo {

// Maps each PIT-11 position to the input it adds into; the inputs run 1 to 54 in table order.
const std::array<PozycjaPIT11, 54> PozycjePIT11 = {{
    {"P_29", 1},   {"P_30", 2},   {"P_33", 3},   {"P_34", 4},   {"P_35", 5},   {"P_36", 6},   {"P_37", 7},
    {"P_40", 8},   {"P_41", 9},   {"P_42", 10},  {"P_43", 11},  {"P_44", 12},
    {"P_47", 13},  {"P_48", 14},  {"P_49", 15},  {"P_50", 16},
    {"P_53", 17},  {"P_54", 18},  {"P_55", 19},
    {"P_57", 20},  {"P_58", 21},  {"P_59", 22},
    {"P_61", 23},  {"P_62", 24},  {"P_63", 25},
    {"P_65", 26},  {"P_66", 27},  {"P_67", 28},
    {"P_69", 29},  {"P_70", 30},
    {"P_72", 31},  {"P_73", 32},  {"P_74", 33},  {"P_75", 34},
    {"P_77", 35},  {"P_78", 36},
    {"P_80", 37},  {"P_81", 38},
    {"P_83", 39},  {"P_84", 40},
    {"P_86", 41},  {"P_87", 42},
    {"P_89", 43},  {"P_90", 44},  {"P_91", 45},
    {"P_94", 46},  {"P_95", 47},  {"P_96", 48},  {"P_97", 49},
    {"P_105", 50},
    {"P_110", 51}, {"P_111", 52}, {"P_112", 53}, {"P_113", 54},
}};

// Each group owns three consecutive inputs starting at its number, so P_118 feeds 55 to 57, P_119
// feeds 58 to 60 and P_120 feeds 61 to 63, from P_115 to P_117 in that order.
const std::array<GrupaPIT11, 3> GrupyPIT11 = {{{"P_118", 55}, {"P_119", 58}, {"P_120", 61}}};
const std::array<const char*, 3> PozycjeGrupPIT11 = {"P_115", "P_116", "P_117"};

namespace {

// Position names are read with the "tns:" namespace prefix of the XML.
QString tns(const char* pozycja) { return QStringLiteral("tns:") + QLatin1String(pozycja); }

// The positions whose sums make the contributions cell.
constexpr int WejsciaSkladek[] = {47, 48, 49}; // P_95, P_96, P_97

} // namespace

// Amounts are added, not assigned, so calling this for several PIT-11 elements of one employee
// accumulates their totals.
void SumujPozycjePIT11(SumyPIT11& sumy, const xml::Element& p)
{
    for (const PozycjaPIT11& poz : PozycjePIT11)
        sumy.wejscie(poz.wejscie) += KwotaWezla(p, tns(poz.nazwa));
    sumy.P_122 += KwotaWezla(p, tns("P_122"));
    for (const GrupaPIT11& g : GrupyPIT11) {
        // A group counts only when its switch reads 1; for example P_119 equal to 1 adds P_115,
        // P_116 and P_117 into inputs 58, 59 and 60.
        if (LiczbaWezla(p, tns(g.przelacznik)) != 1)
            continue;
        for (int i = 0; i < 3; ++i)
            sumy.wejscie(g.wejscie + i) += KwotaWezla(p, tns(PozycjeGrupPIT11[static_cast<size_t>(i)]));
    }
}

// A missing column reads as an empty string; text that parseNumber rejects throws
// BladDanychImportu quoting that text.
double WartoscZagraniczna(const QStringList& wartosci, int indeks)
{
    const QString t = wartosci.value(indeks);
    const std::optional<double> w = parseNumber(t);
    if (!w)
        throw BladDanychImportu(QStringLiteral("\"%1\" nie jest poprawną liczbą").arg(t));
    return *w;
}

// Only positive values overwrite amounts A and B. An invalid column 2 throws before anything is
// set, while an invalid column 4 throws after A is already set.
void UstawKwotyZagraniczne(SumyPIT11& sumy, const QStringList& wartosci)
{
    if (const double a = WartoscZagraniczna(wartosci, 2); a > 0)
        sumy.zagranicznaA() = a;
    if (const double b = WartoscZagraniczna(wartosci, 4); b > 0)
        sumy.zagranicznaB() = b;
}

// The i-th member pointer in PozycjeKwotLimitu receives wejscia[i], so that table's order alone
// decides which input fills which field.
KwotyLimituZwolnien KwotyZSum(const SumyPIT11& sumy)
{
    KwotyLimituZwolnien k;
    for (size_t i = 0; i < PozycjeKwotLimitu.size(); ++i)
        k.*PozycjeKwotLimitu[i] = sumy.wejscia[i];
    return k;
}

QString PrefiksFormy(TDeklaracja forma)
{
    return forma == dPIT36 ? QStringLiteral("kom_pit36") : QStringLiteral("kom_pit37");
}

QString SufiksOsoby(bool malzonek) { return malzonek ? QStringLiteral("_malz") : QString(); }

// Stores the written cells, reads them back and recalculates the formulas, in that order.
void OdswiezRaport(TVXTReport& raport)
{
    raport.SaveData();
    raport.LoadData();
    raport.CalcData(nullptr);
}

void WpiszPrzychodyIUlgi(TVXTReport& raport, TDeklaracja forma, bool malzonek, const SumyPIT11& sumy)
{
    const WynikLimituZwolnien w = RozdzielLimitZwolnien(KwotyZSum(sumy));
    const QString p = PrefiksFormy(forma);
    const QString s = SufiksOsoby(malzonek);
    for (const KomorkaUlgiLimitu& k : KomorkiUlgLimitu)
        ZapiszZnacznik(raport, p + k.sufiks + s, w.*k.wynik);
    for (const KomorkaKwotyLimitu& k : KomorkiKwotLimitu)
        ZapiszKwote(raport, p + k.sufiks + s, w.*k.wynik);
    ZapiszKwote(raport, p + QStringLiteral("_ub_spol") + s, w.ub_spol);
    OdswiezRaport(raport);
}

// Columns 4, 5 and 6 are added to the cells' current values, and non-positive values are skipped.
// The young people's flag follows the commission cell's total, so an earlier positive value also
// sets it.
void DodajPrzychodyPIT36(TVXTReport& raport, const QStringList& wartosci, bool malzonek)
{
    const QString s = SufiksOsoby(malzonek);
    auto dodaj = [&](const QString& komorka, double kwota) {
        if (kwota > 0)
            ZapiszKwote(raport, komorka, raport.GetCell(komorka)->AsFloat() + kwota);
    };
    const QString zlecenie = QStringLiteral("kom_pit36_zwolnione_zlecenie") + s;
    dodaj(zlecenie, WartoscZagraniczna(wartosci, 4));
    if (raport.GetCell(zlecenie)->AsFloat() > 0)
        ZapiszZnacznik(raport, QStringLiteral("kom_pit36_ulga_mlodzi") + s, true);
    dodaj(QStringLiteral("kom_pit36_doch_przych_dzielo") + s, WartoscZagraniczna(wartosci, 5));
    dodaj(QStringLiteral("kom_pit36_doch_koszt_dzielo") + s, WartoscZagraniczna(wartosci, 6));
    OdswiezRaport(raport);
}

// Overwrites the cell with P_122 plus inputs 47 to 49; for example 100 + 200 + 0 + 50 gives 350.
void UstawSkladki(TVXTReport& raport, TDeklaracja forma, bool malzonek, const SumyPIT11& sumy)
{
    double suma = sumy.P_122;
    for (int n : WejsciaSkladek)
        suma += sumy.wejscie(n);
    ZapiszKwote(raport, PrefiksFormy(forma) + QStringLiteral("_skladki_na_ub_sp_i_zdr") + SufiksOsoby(malzonek), suma);
    OdswiezRaport(raport);
}

void ZerujSkladki(TVXTReport& raport, TDeklaracja forma, bool malzonek)
{
    ZapiszKwote(raport, PrefiksFormy(forma) + QStringLiteral("_skladki_na_ub_sp_i_zdr") + SufiksOsoby(malzonek), 0);
    OdswiezRaport(raport);
}

} // namespace davevo
