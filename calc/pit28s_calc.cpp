// PIT-28S: the estate enterprise's lump-sum return. Nine own rates, no 2%
// or rental columns, no health contributions and no PIT/D; the deductions
// and bad debts are spread by the columns' shares of all revenue.

#include "calc/pit28_kroki.h"

#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"

namespace davevo::pit28 {

namespace {

// Column k's share of all revenue as a percentage, which callers turn into a fraction with their
// 0.01 factor. For example, a stored 25 takes 25% of an amount.
double p(const TVXTReport* r, const Kolumna& k)
{
    return F(r, K28("przychod_", k, "_razem_udzial"));
}

// Column k's art. 17 share, already divided by 100, so callers multiply by it directly. For
// example, a stored 12.5 gives 0.125.
double q(const TVXTReport* r, const Kolumna& k)
{
    return F(r, K28("przychod_", k, "_razem_art17_udzial")) / 100;
}

void przychody(TVXTReport* r)
{
    double wlasne = 0;
    for (const Kolumna& k : StawkiWlasne)
        wlasne += F(r, K28("przychod_", k, "_wl_nazwisko"));
    SetF(r, K28("przychod_razem_wl_nazwisko"), wlasne);
    double spolki = 0;
    for (const Kolumna& k : StawkiWlasne) {
        // Each column's partnership part is the sum, over all PIT/28B annexes, of the cell that
        // carries the column's suffix.
        SetF(r, K28("przychod_", k, "_sp"),
             SumaZalacznikow(r, PIT28B, QStringLiteral("kom_pit28B_przychod_razem_") + QLatin1String(k.sufiks)));
        spolki += F(r, K28("przychod_", k, "_sp"));
    }
    SetF(r, K28("przychod_razem_sp"), spolki);
    double razem = 0, art17 = 0;
    for (const Kolumna& k : StawkiWlasne) {
        SetF(r, K28("przychod_", k, "_razem"), F(r, K28("przychod_", k, "_wl_nazwisko")) + F(r, K28("przychod_", k, "_sp")));
        razem += F(r, K28("przychod_", k, "_razem"));
        art17 += F(r, K28("przychod_", k, "_razem_art17"));
    }
    SetF(r, K28("przychod_razem_razem"), razem);
    SetF(r, K28("przychod_razem_razem_art17"), art17);
    // UdzialyKolumn runs only after every column total and both grand totals of this pass are
    // written.
    UdzialyKolumn(r, StawkiWlasne, StawkiWlasne);
}

void odliczenia(TVXTReport* r)
{
    SetF(r, K28("odl_czescB_pitO"), SumaZalacznikow(r, PITO, QStringLiteral("kom_pitO_razem_od_dochodu_podatnik")));
    // odl_ogolem adds straty_lata_ub, strata_nieodliczona, the PIT/O total and terminal_platn.
    // przy_po_odliczeniach subtracts the same four from all revenue, art. 17 revenue included.
    const double ogolem = F(r, K28("straty_lata_ub")) + F(r, K28("strata_nieodliczona")) + F(r, K28("odl_czescB_pitO"))
                          + F(r, K28("terminal_platn"));
    SetF(r, K28("przy_po_odliczeniach"), F(r, K28("przychod_razem_razem")) + F(r, K28("przychod_razem_razem_art17"))
                                              - F(r, K28("straty_lata_ub")) - F(r, K28("strata_nieodliczona"))
                                              - F(r, K28("odl_czescB_pitO")) - F(r, K28("terminal_platn")));
    SetF(r, K28("odl_ogolem"), ogolem);
    const double odl = F(r, K28("odl_ogolem"));
    double podstawy = 0;
    for (const Kolumna& k : StawkiWlasne) {
        // Each column takes its share of the whole deduction, capped by its own revenue. For
        // example, odl_ogolem 1000 and a share of 25 give a = 250; a column revenue of 200 then
        // deducts 200 and its base is 0.
        const double a = p(r, k) * odl * 0.01;
        const double przychod = F(r, K28("przychod_", k, "_razem"));
        SetF(r, K28("odl_przy_", k), przychod > a ? a : przychod);
        SetF(r, K28("podstawa_opodatkowania_", k), przychod - F(r, K28("odl_przy_", k)));
        podstawy += F(r, K28("podstawa_opodatkowania_", k));
    }
    // The art. 17 revenue after its own deductions completes the total; the
    // form adds it to the nine columns.
    SetF(r, K28("podstawa_opodatkowania_organ"),
         Max0(Zaokraglij(0, F(r, K28("przychod_razem_razem_art17")) - F(r, K28("odl_przy_organ")))));
    SetF(r, K28("kwota_przy_po_odliczeniach"), podstawy + F(r, K28("podstawa_opodatkowania_organ")));
}

// Liabilities or receivables ("kom_pit28_<kwota>") by the columns' shares.
void rozdzielKwote(TVXTReport* r, const char* kwota, bool art17Najpierw)
{
    const QString nazwa = K28(kwota);
    const double wartosc = F(r, nazwa);
    // The art. 17 part walks StawkiZobowiazanArt17, not the own columns, and rounds each column's
    // part before adding it. art17Najpierw only moves this write before or after the column cells;
    // _laczna is written last either way.
    auto art17 = [&] {
        double suma = 0;
        for (const Kolumna& k : StawkiZobowiazanArt17)
            suma += Zaokraglij(2, wartosc * q(r, k));
        SetF(r, nazwa + QStringLiteral("_art17"), suma);
    };
    if (art17Najpierw)
        art17();
    double laczna = 0;
    for (const Kolumna& k : StawkiWlasne) {
        const QString komorka = nazwa + QLatin1Char('_') + QLatin1String(k.sufiks);
        // For example, wartosc 1000 and a share of 30 give 300.00. Because each column is rounded
        // on its own, _laczna can differ from wartosc by a few hundredths.
        SetF(r, komorka, Zaokraglij(2, p(r, k) * wartosc * 0.01));
        laczna += F(r, komorka);
    }
    if (!art17Najpierw)
        art17();
    SetF(r, nazwa + QStringLiteral("_laczna"), laczna + F(r, nazwa + QStringLiteral("_art17")));
}

void zleDlugi(TVXTReport* r, TVXTCustomCell* ACell)
{
    // The wartosc_zobowiazan parts are added to the column bases below, and the
    // wartosc_wierzytelnosci parts are subtracted.
    rozdzielKwote(r, "wartosc_zobowiazan_art11_ust4_pkt2", true);
    rozdzielKwote(r, "wartosc_wierzytelnosci_art11_ust4_pkt1", false);
    // This is what the distribution left of the receivables, floored at 0. For example, 1000 with
    // 990.00 distributed leaves 10.
    SetF(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1_kolejne_lata"),
         Max0(F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1"))
              - F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1_laczna"))));
    double laczne = 0;
    for (const Kolumna& k : StawkiWlasne) {
        SetF(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_", k),
             Max0(F(r, K28("podstawa_opodatkowania_", k)) + F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2_", k))
                  - F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1_", k))));
        laczne += F(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_", k));
    }
    const double ogolem = F(r, K28("odl_ogolem"));
    const double zobowiazania = F(r, K28("wartosc_zobowiazan_art11_ust4_pkt2"));
    const double wierzytelnosci = F(r, K28("wartosc_wierzytelnosci_art11_ust4_pkt1"));
    double art17 = 0;
    // The art. 17 revenue is moved by every column's q for the deduction, liabilities and
    // receivables. Unlike the column results, it is not floored at 0.
    for (const Kolumna& k : StawkiWlasne)
        art17 += F(r, K28("przychod_", k, "_razem_art17")) - ogolem * q(r, k) + zobowiazania * q(r, k)
                 - wierzytelnosci * q(r, k);
    SetF(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_art17"), Zaokraglij(2, art17));
    SetF(r, K28("wierzytelnosci_nieodliczone_laczne"),
         laczne + F(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_art17")));
    // The column and art. 17 totals are passed to DoLimitu as the limit for the unrecovered
    // receivables cell. Whatever that cell holds afterwards is then spread by the column shares
    // below.
    DoLimitu(r, ACell, K28("wierzytelnosci_nieodliczone_wartosc"), F(r, K28("wierzytelnosci_nieodliczone_laczne")));
    WierzytelnosciNieodliczoneArt17(r);
    const double nieodliczone = F(r, K28("wierzytelnosci_nieodliczone_wartosc"));
    for (const Kolumna& k : StawkiWlasne)
        SetF(r, K28("wierzytelnosci_obliczenie_", k), Zaokraglij(2, p(r, k) * nieodliczone * 0.01));
}

void ryczalt(TVXTReport* r)
{
    // The column base for the lump sum is the result after liabilities and receivables, minus the
    // column's part of the unrecovered receivables, floored at 0.
    for (const Kolumna& k : StawkiWlasne)
        SetF(r, K28("podstawa_podatku_", k),
             Max0(Zaokraglij(0, F(r, K28("przychody_po_zwiekszeniach_zmniejszeniach_", k))
                                    - F(r, K28("wierzytelnosci_obliczenie_", k)))));
    PodstawaArt17(r);
    double ewidencjonowany = 0;
    for (const Kolumna& k : StawkiWlasne) {
        // stawka is applied as a fraction. For example, a base of 10000 at a stawka of 0.12 gives
        // 1200.00.
        SetF(r, K28("ryczalt_", k), Max0(Zaokraglij(2, F(r, K28("podstawa_podatku_", k)) * k.stawka)));
        ewidencjonowany += F(r, K28("ryczalt_", k));
    }
    // The art. 17 lump sum is the estate's own entry.
    SetF(r, K28("ryczalt_od_przy_ewidenc"), ewidencjonowany + F(r, K28("ryczalt_organ")));
    // No PIT/D deduction exists here: the tax due is the lump sum after PIT/O.
    RyczaltPoOdliczeniachPITO(r);
    // rycz_po_odl is read only after RyczaltPoOdliczeniachPITO has run.
    SetF(r, K28("podatek_nalezny"), F(r, K28("rycz_po_odl")));
}

} // namespace

// Each step reads cells that the steps before it wrote. The totals from przychody feed odliczenia,
// whose bases and odl_ogolem feed zleDlugi, whose results feed ryczalt, so this order must be
// kept. The attachment counts, for type 0, are taken last.
void PrzeliczPIT28S(TVXTReport* r, TVXTCustomCell* ACell)
{
    przychody(r);
    odliczenia(r);
    zleDlugi(r, ACell);
    ryczalt(r);
    Rozliczenie(r);
    const TVXTAnnexList& z = r->AnnexList();
    SetI(r, K28("zal_pitO"), z.CountReportByName(PITO, 0));
    SetI(r, K28("zal_pit28B"), z.CountReportByName(PIT28B, 0));
}

} // namespace davevo::pit28
