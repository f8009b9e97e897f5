/*
 * Computes the PIT-28 lump-sum return, and sets up and prints it, with the report's cells as the
 * only state shared between steps. For the plain return, przeliczPIT28 runs a fixed chain of
 * stages. They are: revenue by rate column, the column shares, the shared limits, deductions and
 * health contributions, bad debts, tax bases, the lump sums, tax due and the settlement. Each
 * stage reads the cells that earlier stages wrote, so the order of the chain matters. The own-rate
 * shares are the one thing carried outside the cells, in an array that is passed along.
 * TVXTCalcDataPIT28 runs the base class first and then the variant's calculation, and it also
 * handles the first-load defaults, the header and the 1.5% allocation.
 */
#include "calc/pit28_calc.h"

#include "calc/naglowek_osoby.h"
#include "calc/opcje_obliczen.h"
#include "calc/opp_wspolne.h"
#include "calc/pit28_kroki.h"
#include "calc/rozdziel_limit.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"

#include <algorithm>

namespace davevo {

namespace pit28 {

QString K28(const char* item)
{
    return QStringLiteral("kom_pit28_") + QLatin1String(item);
}

// For example, K28("przychod_", k3, "_razem") gives "kom_pit28_przychod_3_razem".
QString K28(const char* przed, const Kolumna& k, const char* po)
{
    return QStringLiteral("kom_pit28_") + QLatin1String(przed) + QLatin1String(k.sufiks) + QLatin1String(po);
}

double SumaZalacznikow(const TVXTReport* r, const QString& nazwa, const QString& komorka)
{
    return r->AnnexList().SumCellByNameFloat(nazwa, komorka, r->TypeTag, nullptr);
}

// T is all revenue, art. 17 included, and both kinds of share are taken against it. With T = 3000
// and a column revenue of 1000, the share is 33.33. When T is zero, every share is 0 and nothing
// is divided.
void UdzialyKolumn(TVXTReport* r, std::span<const Kolumna> kolumny, std::span<const Kolumna> art17)
{
    const double T = F(r, K28("przychod_razem_razem")) + F(r, K28("przychod_razem_razem_art17"));
    // Divided first, then turned into per cent, then rounded; the shares
    // need not add up to 100.
    auto udzial = [T](double przychod) { return T != 0 ? Zaokraglij(2, przychod / T * 100) : 0.0; };
    for (const Kolumna& k : kolumny)
        SetF(r, K28("przychod_", k, "_razem_udzial"), udzial(F(r, K28("przychod_", k, "_razem"))));
    for (const Kolumna& k : art17)
        SetF(r, K28("przychod_", k, "_razem_art17_udzial"), udzial(F(r, K28("przychod_", k, "_razem_art17"))));
}

// The group holds only this one cell, and the amount passed in is that cell's current value.
void DoLimitu(TVXTReport* r, TVXTCustomCell* ACell, const QString& komorka, double limit)
{
    const QStringList grupa{komorka};
    TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, grupa);
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), limit, grupa, 0, false);
}

namespace {

// The art. 17 share of a rate as a fraction.
double q(const TVXTReport* r, const Kolumna& k)
{
    return F(r, K28("przychod_", k, "_razem_art17_udzial")) / 100;
}

} // namespace

// Only the nine own rates take part, so the 2% rate gets no part. Each term uses the unrounded
// fraction, and only the sum is rounded. For example, 1000 with shares of 10% and 5% gives 150.
void WierzytelnosciNieodliczoneArt17(TVXTReport* r)
{
    const double nieodliczone = F(r, K28("wierzytelnosci_nieodliczone_wartosc"));
    double suma = 0;
    for (const Kolumna& k : StawkiWlasne)
        suma += nieodliczone * q(r, k);
    SetF(r, K28("wierzytelnosci_obliczenie_art17"), Zaokraglij(2, suma));
}

// The four totals are taken off each own rate in proportion to that rate's art. 17 share. For
// example, revenue 1000 with q 0.1 and odl_ogolem 500 gives 1000 − 50 = 950 before the other three
// amounts come off.
void PodstawaArt17(TVXTReport* r)
{
    const double ogolem = F(r, K28("odl_ogolem"));
    const double zobowiazania = F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2"));
    const double wierzytelnosci = F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1"));
    const double nieodliczone = F(r, K28("wierzytelnosci_nieodliczone_wartosc"));
    double suma = 0;
    for (const Kolumna& k : StawkiWlasne) {
        const double u = q(r, k);
        suma += F(r, K28("przychod_", k, "_razem_art17")) - u * ogolem - u * zobowiazania - u * wierzytelnosci
                - u * nieodliczone;
    }
    SetF(r, K28("podstawa_podatku_art17"), Zaokraglij(2, suma));
}

// The PIT/O deduction is capped at the lump sum, so rycz_po_odl never falls below zero. For
// example, 800 plus 0 minus 100 gives 700. With a PIT/O amount of 900, the deduction is 700 and
// rycz_po_odl is 0.
void RyczaltPoOdliczeniachPITO(TVXTReport* r)
{
    SetF(r, K28("ryczalt_od_przy_ewidenc_1"), Max0(F(r, K28("ryczalt_od_przy_ewidenc")) + F(r, K28("doliczenie_do_ryczaltu"))
                                                   - F(r, K28("podatek_za_granica"))));
    const double ewidencjonowany = F(r, K28("ryczalt_od_przy_ewidenc_1"));
    const double pitO = SumaZalacznikow(r, PITO, QStringLiteral("kom_pitO_razem_od_podatku_podatnik"));
    SetF(r, K28("odl_czescC_pitO"), pitO < ewidencjonowany ? pitO : ewidencjonowany);
    SetF(r, K28("rycz_po_odl"), ewidencjonowany - F(r, K28("odl_czescC_pitO")));
}

// Max0 on both sides means that at most one of the two amounts is non-zero. For example, tax due
// 500, art. 21 amount 50 and 600 paid give 0 to pay and 50 overpaid.
void Rozliczenie(TVXTReport* r)
{
    const double nalezny = F(r, K28("podatek_nalezny"));
    const double art21 = F(r, K28("art21_kwota"));
    const double wplacony = F(r, K28("kwota_wplaconego_ryczaltu"));
    SetF(r, K28("kwota_do_zaplaty"), Max0(nalezny + art21 - wplacony));
    SetF(r, K28("kwota_nadplaty"), Max0(wplacony - nalezny - art21));
    // A KRS cell holding only a blank still asks for the allocation.
    SetF(r, K28("kwota_1procent"), S(r, K28("krs")).isEmpty() ? 0 : ObliczKwoteOPP(F(r, K28("podatek_nalezny"))));
}

namespace {

// What one run keeps outside the cells: each own rate's share of the own
// and partnership revenue, by which the health contributions are spread.
using UdzialyWlasne = std::array<double, StawkiWlasne.size()>;

// --- Revenue, shares and shared limits ---------------------------------------

void przychody(TVXTReport* r)
{
    // The guided wizard keeps the own revenue in auxiliary cells.
    const char* wlasny = TVXTCalcDataBaza::Metoda() == kmKreator ? "_wl_nazwisko_POMOC" : "_wl_nazwisko";
    // Both arrays are indexed by Kolumna::wlasna, which runs 0–8 over the own rates. w holds the
    // person's own revenue and s holds the partnership revenue.
    UdzialyWlasne w{}, s{};
    double sumaW = 0, sumaS = 0;
    for (const Kolumna& k : StawkiWlasne) {
        w[k.wlasna] = F(r, K28("przychod_", k, wlasny));
        sumaW += w[k.wlasna];
    }
    SetF(r, K28("przychod_razem_wl_nazwisko"), sumaW);
    for (const Kolumna& k : StawkiWlasne) {
        // The partnership revenue of each rate is the sum of the PIT-28/B attachments' totals for
        // that rate.
        s[k.wlasna] = SumaZalacznikow(r, PIT28B, QStringLiteral("kom_pit28B_przychod_razem_") + QLatin1String(k.sufiks));
        SetF(r, K28("przychod_", k, "_sp"), s[k.wlasna]);
        sumaS += s[k.wlasna];
    }
    SetF(r, K28("przychod_razem_sp"), sumaS);
    SetF(r, K28("przychod_razem_najem"), F(r, K28("przychod_85_najem")) + F(r, K28("przychod_125_najem")));
    SetF(r, K28("przychod_razem_przetworzone"), F(r, K28("przychod_2_przetworzone")));

    // An own rate adds its own and partnership revenue. The two rental columns take their single
    // cell. The only column left is 2%, which takes the processed-products revenue.
    for (const Kolumna& k : KolumnyPrzychodu) {
        double razem;
        if (k.wlasna >= 0)
            razem = w[k.wlasna] + s[k.wlasna];
        else if (k.najem)
            razem = F(r, K28("przychod_", k));
        else
            razem = F(r, K28("przychod_2_przetworzone"));
        SetF(r, K28("przychod_", k, "_razem"), razem);
    }
    double razem = 0;
    for (const Kolumna& k : KolumnyPrzychodu)
        razem += F(r, K28("przychod_", k, "_razem"));
    SetF(r, K28("przychod_razem_razem"), razem);
    // The art. 17 revenue is read as entered, per rate. Nothing here computes it.
    double art17 = 0;
    for (const Kolumna& k : StawkiArt17)
        art17 += F(r, K28("przychod_", k, "_razem_art17"));
    SetF(r, K28("przychod_razem_razem_art17"), art17);
}

// For each own rate, this gives its per-cent share of own plus partnership revenue, rounded to two
// places. When the total is zero, every share is 0.
UdzialyWlasne udzialyWlasne(const TVXTReport* r)
{
    const double W = F(r, K28("przychod_razem_wl_nazwisko")) + F(r, K28("przychod_razem_sp"));
    UdzialyWlasne u{};
    for (const Kolumna& k : StawkiWlasne) {
        // The plain own-revenue cell in every method, the auxiliary one never.
        const double przychod = F(r, K28("przychod_", k, "_wl_nazwisko")) + F(r, K28("przychod_", k, "_sp"));
        u[k.wlasna] = W != 0 ? Zaokraglij(2, przychod / W * 100) : 0;
    }
    return u;
}

// There are two limits. The three 0% reliefs share LimitUlgZerowych. Losses, social contributions
// and the PIT/O deduction from revenue share the total revenue, art. 17 included.
void limityWspolne(TVXTReport* r, TVXTCustomCell* ACell)
{
    const QStringList ulgi{K28("ulga_powrot_przychod"), K28("ulga_4plus_przychod"), K28("ulga_senior_przychod")};
    TVXTCustomCell* ulga = BiezacaWGrupie(r, ACell, ulgi);
    RozdzielLimit(r, ulga, ulga->RealAsFloat(), LimitUlgZerowych, ulgi, 0, false);

    // The PIT/O deduction takes part with the amount of the previous pass;
    // the deductions stage writes the new one right after.
    const QStringList odliczenia{K28("straty_lata_ub"), K28("ub_spol"), K28("odl_czescB_pitO")};
    // Only the first two names are looked up as the edited cell, while all three names count
    // against the limit.
    TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, odliczenia.mid(0, 2));
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(),
                  F(r, K28("przychod_razem_razem")) + F(r, K28("przychod_razem_razem_art17")), odliczenia, 0, false);
}

// --- Deductions from revenue and their allotment ---------------------------

double sumaPITD(const TVXTReport* r, const char* komorka)
{
    return SumaZalacznikow(r, PITD, QStringLiteral("kom_pitD_") + QLatin1String(komorka));
}

// A PIT/D amount split by person wins over the form's total when it is
// there; either is limited to what is left.
double zPITD(const TVXTReport* r, const char* podatnik, const char* malzonek, const char* ogolem, double limit)
{
    // For example, split amounts of 0 and 0 fall back to a total of 300, which a limit of 200 cuts
    // to 200. Split amounts of 100 and 50 give 150.
    const double rozdzielone = sumaPITD(r, podatnik) + sumaPITD(r, malzonek);
    return std::min(rozdzielone > 0 ? rozdzielone : sumaPITD(r, ogolem), limit);
}

// The steps run in this order on purpose. The interest relief is capped at the revenue left after
// the first three deductions. The PIT/D part B3 is then capped at what remains after that relief.
// odl_ogolem adds up all five deductions.
void odliczeniaOdPrzychodu(TVXTReport* r)
{
    // Writing the amount the cell already holds keeps what the shared limit
    // of the losses let it show.
    SetF(r, K28("odl_czescB_pitO"), SumaZalacznikow(r, PITO, QStringLiteral("kom_pitO_razem_od_dochodu_podatnik")));
    SetF(r, K28("przy_po_odliczeniach"), F(r, K28("przychod_razem_razem")) + F(r, K28("przychod_razem_razem_art17"))
                                              - F(r, K28("straty_lata_ub")) - F(r, K28("ub_spol"))
                                              - F(r, K28("odl_czescB_pitO")));
    SetF(r, K28("ulga_odsetkowa"), zPITD(r, "odliczenie_przychodu_podatnik_pit28", "odliczenie_przychodu_malzonek_pit28",
                                         "kwota_odsetek_pit28", F(r, K28("przy_po_odliczeniach"))));
    SetF(r, K28("przy_po_odl_odsetek"), F(r, K28("przy_po_odliczeniach")) - F(r, K28("ulga_odsetkowa")));
    SetF(r, K28("odl_czescB3_pitD"),
         zPITD(r, "odliczenie_przychodu_podatnik_pit28_1", "odliczenie_przychodu_malzonek_pit28_1",
               "ogolem_odliczenia_pit28", F(r, K28("przy_po_odl_odsetek"))));
    SetF(r, K28("odl_ogolem"), F(r, K28("straty_lata_ub")) + F(r, K28("ub_spol")) + F(r, K28("odl_czescB_pitO"))
                                   + F(r, K28("ulga_odsetkowa")) + F(r, K28("odl_czescB3_pitD")));
    // suma_e5 is the health contributions plus the terminal payments. It is spread over the
    // columns later.
    SetF(r, K28("suma_e5"), F(r, K28("skl_zdr")) + F(r, K28("terminal_platn")));
}

// Each column takes its share of all deductions, capped at its own revenue, and the amount is not
// rounded. For example, share 40 and deductions 500 give 200, which a revenue of 150 cuts to 150.
void odliczeniaKolumn(TVXTReport* r)
{
    const double ogolem = F(r, K28("odl_ogolem"));
    for (const Kolumna& k : KolumnyRyczaltu) {
        const double a = F(r, K28("przychod_", k, "_razem_udzial")) * ogolem * 0.01;
        const double przychod = F(r, K28("przychod_", k, "_razem"));
        SetF(r, K28("odl_przy_", k), przychod > a ? a : przychod);
    }
}

using SlotyArt17Kwot = std::array<double, SlotyArt17.size()>;

// An amount spread over the art. 17 rates by their shares, each part at most
// the rate's revenue; with `bezStawki2` the 2% rate takes no part.
SlotyArt17Kwot rozdzielNaArt17(const TVXTReport* r, double kwota, bool bezStawki2)
{
    auto bierze = [bezStawki2](const Kolumna& k) { return !bezStawki2 || k.stawka != StawkaRyczaltu2; };
    SlotyArt17Kwot sloty{};
    for (std::size_t i = 0; i < SlotyArt17.size(); ++i) {
        const Kolumna& k = SlotyArt17[i];
        const double udzial = F(r, K28("przychod_", k, "_razem_art17_udzial"));
        if (bierze(k))
            sloty[i] = udzial > 0 ? udzial * kwota * 0.01 : 0;
    }
    for (std::size_t i = 0; i < SlotyArt17.size(); ++i) {
        const double przychod = F(r, K28("przychod_", SlotyArt17[i], "_razem_art17"));
        if (bierze(SlotyArt17[i]) && przychod < sloty[i])
            sloty[i] = przychod;
    }
    for (double& slot : sloty)
        slot = Zaokraglij(2, slot);
    return sloty;
}

double suma(const SlotyArt17Kwot& sloty)
{
    double s = 0;
    for (double slot : sloty)
        s += slot;
    return s;
}

// The contributions are spread by the own-rate shares from udzialyWlasne, not by the column
// shares. For example, e5 1200 at 25% gives 300, which is cut to 250 when only 250 of revenue is
// left after deductions.
void skladkiZdrowotneKolumn(TVXTReport* r, const UdzialyWlasne& u)
{
    const double e5 = F(r, K28("suma_e5"));
    for (const Kolumna& k : StawkiWlasne) {
        const double h = Zaokraglij(2, e5 * (u[k.wlasna] / 100));
        const double reszta = F(r, K28("przychod_", k, "_razem")) - F(r, K28("odl_przy_", k));
        SetF(r, K28("odl_przy_", k, "_poz86"), reszta > h ? h : reszta);
    }
}

// Only own-rate columns lose health contributions as well. The rental columns and the 2% column
// lose only their deductions.
void przychodyPoOdliczeniach(TVXTReport* r, const SlotyArt17Kwot& zdrowotneArt17)
{
    for (const Kolumna& k : KolumnyPrzychodu) {
        double odliczenia = F(r, K28("odl_przy_", k));
        if (k.wlasna >= 0)
            odliczenia += F(r, K28("odl_przy_", k, "_poz86"));
        SetF(r, K28("przy_po_odl_", k), F(r, K28("przychod_", k, "_razem")) - odliczenia);
    }
    // The deductions of the art. 17 revenue reduce its tax, not this amount.
    double art17 = 0;
    for (std::size_t i = 0; i < SlotyArt17.size(); ++i)
        art17 += F(r, K28("przychod_", SlotyArt17[i], "_razem_art17")) - zdrowotneArt17[i];
    // The art. 17 amount is rounded to whole units before it joins the total.
    SetF(r, K28("przy_po_odl_organ"), Zaokraglij(0, art17));
    double razem = 0;
    for (const Kolumna& k : KolumnySumyPoOdliczeniach)
        razem += F(r, K28("przy_po_odl_", k));
    SetF(r, K28("kwota_przy_po_odliczeniach"), razem + F(r, K28("przy_po_odl_organ")));
}

// odliczeniaKolumn and the art. 17 slots need odl_ogolem and the shares. skladkiZdrowotneKolumn
// needs odl_przy_ for each column, and it must come before przychodyPoOdliczeniach, which reads
// its cells.
void odliczeniaIZdrowotne(TVXTReport* r, const UdzialyWlasne& u)
{
    odliczeniaOdPrzychodu(r);
    odliczeniaKolumn(r);
    // The art. 17 share of the deductions is the sum of the capped, rounded slot parts.
    SetF(r, K28("odl_przy_organ"), suma(rozdzielNaArt17(r, F(r, K28("odl_ogolem")), false)));
    skladkiZdrowotneKolumn(r, u);
    // The 2% art. 17 revenue takes no health contributions.
    const SlotyArt17Kwot zdrowotne = rozdzielNaArt17(r, F(r, K28("suma_e5")), true);
    SetF(r, K28("odl_przy_organ_poz86"), suma(zdrowotne));
    przychodyPoOdliczeniach(r, zdrowotne);
}

// --- Bad debts and tax bases --------------------------------------------------

// The revenue the bad debts are spread over; rental revenue has none.
double podstawaRozdzialu(const TVXTReport* r)
{
    return F(r, K28("przychod_razem_wl_nazwisko")) + F(r, K28("przychod_razem_sp"))
           + F(r, K28("przychod_razem_przetworzone")) + F(r, K28("przychod_razem_razem_art17"));
}

// The receivables are capped at the revenue after deductions plus the liabilities, and they are 0
// when that sum is not positive. For example, Y = 500 with 800 entered gives 500.
void wierzytelnosciWKreatorze(TVXTReport* r)
{
    SetF(r, K28("wartosc_zobowiazan_art11_ust4_pkt2"), F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2_POMOC")));
    const double Y = F(r, K28("kwota_przy_po_odliczeniach")) + F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2"));
    SetF(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1"),
         Y <= 0 ? 0 : std::min(Y, F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC"))));
}

// Liabilities or receivables ("kom_pit28_<kwota>") spread over the ten
// columns by revenue, their art. 17 part by the art. 17 shares, and all.
void rozdzielKwoteKolumnami(TVXTReport* r, const char* kwota, double T2)
{
    const QString nazwa = K28(kwota);
    const double wartosc = F(r, nazwa);
    double laczna = 0;
    for (const Kolumna& k : StawkiArt17) {
        const QString komorka = nazwa + QLatin1Char('_') + QLatin1String(k.sufiks);
        SetF(r, komorka, T2 != 0 ? Zaokraglij(2, wartosc * (F(r, K28("przychod_", k, "_razem")) / T2)) : 0);
        laczna += F(r, komorka);
    }
    double art17 = 0;
    for (const Kolumna& k : StawkiZobowiazanArt17)
        art17 += Zaokraglij(2, wartosc * (F(r, K28("przychod_", k, "_razem_art17_udzial")) / 100));
    SetF(r, nazwa + QStringLiteral("_art17"), art17);
    SetF(r, nazwa + QStringLiteral("_laczna"), laczna + F(r, nazwa + QStringLiteral("_art17")));
}

// Each column's revenue after deductions goes up by its liabilities and down by its receivables,
// floored at zero.
void przychodyPoZwiekszeniach(TVXTReport* r)
{
    double laczne = 0;
    double art17 = 0;
    for (const Kolumna& k : StawkiArt17) {
        const double zwiekszenie = F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2_", k));
        const double zmniejszenie = F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1_", k));
        SetF(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_", k),
             Max0(F(r, K28("przy_po_odl_", k)) + zwiekszenie - zmniejszenie));
        laczne += F(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_", k));
        // The column's own revenue after deductions comes off the art. 17
        // revenue here, as the form's calculation has always done.
        art17 += F(r, K28("przychod_", k, "_razem_art17")) - F(r, K28("przy_po_odl_", k)) + zwiekszenie - zmniejszenie;
    }
    // The art. 17 remainder is floored at zero only as a total, not rate by rate.
    SetF(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_art17"), Max0(art17));
    SetF(r, K28("wierzytelnosci_nieodliczone_laczne"),
         laczne + F(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_art17")));
}

// Order matters here. The receivables are limited first, to the revenue after deductions plus
// liabilities, with the rental revenue left out. They are spread only after that, so the spread
// reads the limited amount. The unsettled receivables are limited in the same way, to the total
// after adjustments, before they are spread.
void zleDlugi(TVXTReport* r, TVXTCustomCell* ACell)
{
    if (TVXTCalcDataBaza::Metoda() == kmKreator)
        wierzytelnosciWKreatorze(r);
    const double T2 = podstawaRozdzialu(r);
    rozdzielKwoteKolumnami(r, "wartosc_zobowiazan_art11_ust4_pkt2", T2);
    DoLimitu(r, ACell, K28("wartosc_wierzytelnosci_art11_ust4_pkt1"),
             F(r, K28("kwota_przy_po_odliczeniach")) + F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2"))
                 - F(r, K28("przy_po_odl_85_najem")) - F(r, K28("przy_po_odl_125_najem")));
    rozdzielKwoteKolumnami(r, "wartosc_wierzytelnosci_art11_ust4_pkt1", T2);
    przychodyPoZwiekszeniach(r);
    DoLimitu(r, ACell, K28("wierzytelnosci_nieodliczone_wartosc"), F(r, K28("wierzytelnosci_nieodliczone_laczne")));
    // This uses the value left after the limit, spread over the columns by revenue against T2.
    const double nieodliczone = F(r, K28("wierzytelnosci_nieodliczone_wartosc"));
    for (const Kolumna& k : StawkiArt17)
        SetF(r, K28("wierzytelnosci_obliczenie_", k),
             T2 != 0 ? Zaokraglij(2, nieodliczone * (F(r, K28("przychod_", k, "_razem")) / T2)) : 0);
    WierzytelnosciNieodliczoneArt17(r);
}

void podstawyOpodatkowania(TVXTReport* r)
{
    for (const Kolumna& k : KolumnyRyczaltu) {
        if (k.najem) {
            // Rental revenue has no bad debts; a negative base stays.
            SetF(r, K28("podstawa_podatku_", k), Zaokraglij(0, F(r, K28("przy_po_odl_", k))));
        } else {
            // The rounding to whole units applies to the difference, and the result is then
            // floored at zero.
            SetF(r, K28("podstawa_podatku_", k),
                 Max0(Zaokraglij(0, F(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_", k))
                                        - F(r, K28("wierzytelnosci_obliczenie_", k)))));
        }
    }
    PodstawaArt17(r);
}

// --- Lump-sum tax and settlement ------------------------------------------

void ryczalt(TVXTReport* r)
{
    // Each column's tax is its base times its rate, rounded to two places and floored at zero.
    for (const Kolumna& k : KolumnyRyczaltu)
        SetF(r, K28("ryczalt_", k), Max0(Zaokraglij(2, F(r, K28("podstawa_podatku_", k)) * k.stawka)));
    const double odliczenia = F(r, K28("odl_przy_organ"));
    const double zdrowotne = F(r, K28("odl_przy_organ_poz86"));
    const double zobowiazania = F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2_art17"));
    const double wierzytelnosci = F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1_art17"));
    double organ = 0;
    // For each slot, the art. 17 revenue loses its share of the slot-summed deductions and health
    // contributions. It gains its share of the liabilities and loses its share of the receivables,
    // and the result is then taxed at the slot's rate. For example, revenue 1000, q 0.5,
    // deductions 200 and contributions 100 give 850 times the rate.
    for (const Kolumna& k : SlotyArt17) {
        const double u = q(r, k);
        organ += Zaokraglij(2, (F(r, K28("przychod_", k, "_razem_art17")) - odliczenia * u - zdrowotne * u
                                + zobowiazania * u - wierzytelnosci * u)
                                   * k.stawka);
    }
    SetF(r, K28("ryczalt_organ"), organ);
    double ewidencjonowany = 0;
    for (const Kolumna& k : KolumnyRyczaltu)
        ewidencjonowany += F(r, K28("ryczalt_", k));
    SetF(r, K28("ryczalt_od_przy_ewidenc"), ewidencjonowany + F(r, K28("ryczalt_organ")));
}

void podatekNalezny(TVXTReport* r, TVXTCustomCell* ACell)
{
    // The part under art. 27 ust. 8 is at most the additions; it enters no
    // other amount, so only its own edit and the full pass move it.
    const QString art27 = K28("doliczenie_do_ryczaltu_art27_ust8");
    // A null ACell marks the full pass.
    if (!ACell || ACell->name() == art27)
        DoLimitu(r, ACell, art27, F(r, K28("doliczenie_do_ryczaltu")));
    RyczaltPoOdliczeniachPITO(r);
    // The PIT/D deduction from tax is capped at the lump sum left after PIT/O.
    SetF(r, K28("odl_czescC2_pitD"), zPITD(r, "odliczenie_podatku_podatnik_pit28", "odliczenie_podatku_malzonek_pit28",
                                           "razem_odliczenia_od_podatku_pit28", F(r, K28("rycz_po_odl"))));
    SetF(r, K28("podatek_nalezny"), F(r, K28("rycz_po_odl")) - F(r, K28("odl_czescC2_pitD")));
}

void liczbyZalacznikow(TVXTReport* r)
{
    const TVXTAnnexList& z = r->AnnexList();
    SetI(r, K28("zal_pitO"), z.CountReportByName(PITO, 0));
    SetI(r, K28("zal_pitD"), z.CountReportByName(PITD, 0));
    SetI(r, K28("zal_pit2K"), z.CountReportByName(QStringLiteral("PIT-2K"), 0));
    SetI(r, K28("zal_pit28B"), z.CountReportByName(PIT28B, 0));
}

// udzialyWlasne has to follow przychody, because it reads the totals that przychody writes.
// limityWspolne needs the total revenue before any deduction is taken.
void przeliczPIT28(TVXTReport* r, TVXTCustomCell* ACell)
{
    przychody(r);
    UdzialyKolumn(r, KolumnyPrzychodu, StawkiArt17);
    const UdzialyWlasne u = udzialyWlasne(r);
    limityWspolne(r, ACell);
    odliczeniaIZdrowotne(r, u);
    zleDlugi(r, ACell);
    podstawyOpodatkowania(r);
    ryczalt(r);
    podatekNalezny(r, ACell);
    Rozliczenie(r);
    liczbyZalacznikow(r);
}

} // namespace
} // namespace pit28

namespace {

using pit28::K28;

bool czyPIT28S(const TVXTReport* r)
{
    return r->ReportName == QLatin1String("PIT-28S");
}

const KomorkiOPP OPP28{K28("krs"), K28("zgoda"), K28("cel_szczegolowy")};
const QString SterNajmu = QStringLiteral("ster_pit28_przychod_85_najem_limit");

// The estate's header: no address, the tax number only, contact data in one
// line.
void naglowekPIT28S(TVXTReport* r)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    // The "pod" or "mal" prefix picks the taxpayer's or the spouse's wizard data by the report's
    // TypeTag.
    const QString o = r->TypeTag == tpPodatnik ? QStringLiteral("pod") : QStringLiteral("mal");
    SetS(r, K28("urzad"), g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    const QString id = g.GetWartoscAsString(o + QStringLiteral("_PESEL_NIP"));
    // Only a value that is ten characters long after trimming is written. Any other value leaves
    // the cell as it is.
    if (id.trimmed().size() == 10)
        SetS(r, K28("NIP_PESEL_podatnik"), id);
    SetS(r, K28("nazwisko_podatnik"), g.GetWartoscAsString(o + QStringLiteral("_Nazwisko")));
    SetS(r, K28("imie_podatnik"), g.GetWartoscAsString(o + QStringLiteral("_Imie1")));
    r->GetCell(K28("data_ur_podatnik"))->SetAsDate(g.GetWartoscAsDate(o + QStringLiteral("_dataur")));
    // Contact data goes in only when the flag is exactly 1. Otherwise the cell is cleared.
    const bool kontakt = g.GetWartoscAsInteger(o + QStringLiteral("_czy_telefon_email")) == 1;
    SetS(r, K28("inne"), kontakt ? g.GetWartoscAsString(o + QStringLiteral("_email")) + QLatin1Char(' ')
                                       + g.GetWartoscAsString(o + QStringLiteral("_telefon"))
                                 : QString());
}

} // namespace

const TVXTCalcDataPIT28& TVXTCalcDataPIT28::Klasa()
{
    // A function-local static gives one instance, built on the first call.
    static const TVXTCalcDataPIT28 klasa;
    return klasa;
}

// The base calculation runs first. The goal of the 1.5% allocation is filled in only after the
// chosen variant's calculation, and only when CzyUzupelnicCelPoEdycjiKRS accepts the edited cell.
void TVXTCalcDataPIT28::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    if (czyPIT28S(r))
        pit28::PrzeliczPIT28S(r, ACell);
    else
        pit28::przeliczPIT28(r, ACell);
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP28.krs))
        UstawCelOPP(r->GetCell(OPP28.cel), S(r, OPP28.krs));
}

void TVXTCalcDataPIT28::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    SetI(r, K28("rok"), RokPodatkowy);
    if (czyPIT28S(r)) {
        naglowekPIT28S(r);
    } else {
        NaglowekOsoby(r, QStringLiteral("kom_pit28_"));
        // The steering box of the rental limit belongs to the active forms.
        K(r, SterNajmu)->SetVisible(Metoda() == kmAktywna);
    }
    // The defaults apply only in the active method. ZakonczPierwszyRaz runs in every method, so
    // later loads never apply them.
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna) {
            SetB(r, K28("cel_1"), true);
            if (!czyPIT28S(r))
                SetB(r, K28("zwolnieni_art21_ust613_3"), true);
            DomyslneOPP(r, OPP28);
            // The currency default is set only for PIT-28 itself.
            if (r->ReportName == QLatin1String("PIT-28"))
                SetS(r, K28("bank_waluta"), QStringLiteral("PLN"));
        }
        ZakonczPierwszyRaz(r);
    }
    // This runs on every load, not only the first.
    EdytowalnoscOPP(r, OPP28);
}

void TVXTCalcDataPIT28::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    DrukOPP(r, K28("rok"), QStringLiteral("kom_pit28_"), OPP28, K28("kwota_1procent"));
    // The check stops K from being asked for a steering cell that the form does not have.
    if (r->CellExists(SterNajmu))
        K(r, SterNajmu)->SetVisible(false);
}

} // namespace davevo
