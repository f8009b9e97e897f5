// PIT-36S: the return of an estate enterprise. One column of business
// income from PIT/Z or PIT/B, the deductions capped by that income, bad
// debts, the tax by the scale always alone, and the settlement.

#include "calc/pit36_kroki.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"

#include <algorithm>

namespace davevo::pit36 {

namespace {

// suma() passes it for every attachment sum, while the PIT/O sums and the counters use 0.
constexpr int Zmarly = tpPodatnik; // every attachment of the estate is the taxpayer's

double suma(const TVXTReport* r, const char* forma, const char* komorka)
{
    return SumaZal(r, forma, QLatin1String(komorka), Zmarly);
}

void dzialalnosc(TVXTReport* r)
{
    // The exemption year comes from PIT/Z whether or not PIT/Z supplies the revenue.
    SetI(r, p36("rok_zwolnienia_art44_ust7a_zmarly"),
         SumaZalInt(r, "PIT/Z", QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"), Zmarly));
    const double zagraniczny = suma(r, "PIT/ZG", "kom_pitZG_pozarolnicza_art27_ust9");
    // Any PIT/Z makes revenue and costs come from PIT/Z; otherwise they come from PIT/B. The
    // PIT/ZG foreign income adds to revenue either way.
    if (IleZal(r, "PIT/Z", Zmarly) >= 1) {
        SetF(r, p36("doch_1_dzial_przychod"), suma(r, "PIT/Z", "kom_pitZ_przych_lacznie") + zagraniczny);
        SetF(r, p36("doch_1_dzial_koszt"), suma(r, "PIT/Z", "kom_pitZ_koszt_lacznie"));
    } else {
        SetF(r, p36("doch_1_dzial_przychod"), suma(r, "PIT/B", "kom_pitB_przychody_razem") + zagraniczny);
        SetF(r, p36("doch_1_dzial_koszt"), suma(r, "PIT/B", "kom_pitB_koszty_razem"));
    }
    const double przychod = F(r, p36("doch_1_dzial_przychod"));
    const double koszt = F(r, p36("doch_1_dzial_koszt"));
    // Income and loss come from the same difference taken each way through Max0.
    SetF(r, p36("doch_1_dzial_dochod"), Max0(przychod - koszt));
    SetF(r, p36("doch_1_dzial_strata"), Max0(koszt - przychod));
}

// The deductions of the estate in the order of the form; past losses and
// the deceased's loss first.
const QStringList Odliczenia = {
    p36("straty_lata_ub"),
    p36("strata_nieodliczona_zmarly"),
    p36("odliczenia_pitbr_podatnik"),
    p36("odliczenie_kosztow_produkcji_probnej_art26ga"),
    p36("odliczenie_kup_art28gb"),
    p36("odliczenie_kup_dzialalnosc_sportowa_art26ha"),
    p36("odliczenie_transakcje_platnicze_art26hd"),
    p36("odliczenie_zolnierz_art26he"),
    p36("odliczenie_kup_robotyzacja_art52jb"),
};

void odliczenia(TVXTReport* r, TVXTCustomCell* ACell)
{
    double zolnierze = 0;
    // Each numbered cell, from kom_pitWOT_zolnierz_odliczenie_1 up to LiczbaZolnierzyNaPitWOT, is
    // summed over every PIT/WOT attachment.
    for (int i = 1; i <= LiczbaZolnierzyNaPitWOT; ++i)
        zolnierze += SumaZal(r, "PIT/WOT", QStringLiteral("kom_pitWOT_zolnierz_odliczenie_%1").arg(i), Zmarly);
    SetF(r, p36("odliczenie_zolnierz_art26he"), zolnierze);
    // Together the deductions show no more than the business income. The
    // income after them is no member: it would count against that income
    // like one more deduction.
    Rozdziel(r, ACell, F(r, p36("doch_1_dzial_dochod")), Odliczenia, Odliczenia.first());
    // Part B of PIT/O is not capped by the income on this return.
    SetF(r, p36("odliczenia_czescb_pito_podatnik"),
         SumaZal(r, "PIT/O", QStringLiteral("kom_pitO_razem_od_dochodu_podatnik"), 0));
    SetF(r, p36("odliczenia_pitbr_podatnik"), suma(r, "PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia"));
    // Income less the capped deductions and the uncapped PIT/O part B; nothing here holds the
    // result at 0 or above.
    SetF(r, p36("dochod_po_odliczeniach_podatnik"),
         F(r, p36("doch_1_dzial_dochod"))
             - (F(r, p36("straty_lata_ub")) + F(r, p36("strata_nieodliczona_zmarly"))
                + F(r, p36("odliczenia_czescb_pito_podatnik")) + F(r, p36("odliczenia_pitbr_podatnik"))
                + F(r, p36("odliczenie_kosztow_produkcji_probnej_art26ga")) + F(r, p36("odliczenie_kup_art28gb"))
                + F(r, p36("odliczenie_kup_dzialalnosc_sportowa_art26ha"))
                + F(r, p36("odliczenie_transakcje_platnicze_art26hd")) + F(r, p36("odliczenie_zolnierz_art26he"))
                + F(r, p36("odliczenie_kup_robotyzacja_art52jb"))));
}

void wierzytelnosci(TVXTReport* r)
{
    // The business loss plus its increasing amount, stored in strata_po_zminiejszeniach as the
    // cell is named.
    SetF(r, p36("strata_po_zminiejszeniach"),
         F(r, p36("doch_1_dzial_strata")) + F(r, p36("zwiekszenie_art26iust2pkt1orazust8")));
    const double poZwiekszeniach = F(r, p36("strata_po_zminiejszeniach"));
    const double zmniejszenie = F(r, p36("zmniejszenie_art26iust2pkt2orazust7"));
    // A loss of 1000 increased to 1200 and reduced by 1500 gives Max0(-300) for the carried loss
    // and Max0(300) for the amount that becomes income.
    SetF(r, p36("strata_po_zminiejszeniach_odl_lata_kolejne"), Max0(poZwiekszeniach - zmniejszenie));
    SetF(r, p36("kwoat_podleg_odl"), Max0(zmniejszenie - poZwiekszeniach));
    // That amount joins the income after deductions.
    SetF(r, p36("podstawa_obliczeniu_podatku"),
         F(r, p36("dochod_po_odliczeniach_podatnik")) + F(r, p36("kwoat_podleg_odl")));
    SetF(r, p36("podst_po_zwiekszeniach_i_zmiejszeniach"),
         F(r, p36("podstawa_obliczeniu_podatku")) + F(r, p36("zwiekszenie_art26iust1pkt2iust7"))
             - F(r, p36("zmniejszenie_art26iust1pkt2iust8")));
    // The base after the unsettled value and dochod_do_opodatkownia both get the same uncapped
    // difference.
    const double poOdliczeniu =
        F(r, p36("podst_po_zwiekszeniach_i_zmiejszeniach")) - F(r, p36("wartosc_nierodliczonych_wierzytelnosci"));
    SetF(r, p36("podst_podatku_po_odliczeniu"), poOdliczeniu);
    SetF(r, p36("dochod_do_opodatkownia"), poOdliczeniu);
}

// The estate is taxed alone and never at the rate of a foreign income.
void podatek(TVXTReport* r)
{
    SetF(r, p36("dochody_zagranica_podatnik"), suma(r, "PIT/ZG", "kom_pitZG_razem_art27_ust8"));
    // The scale tax is taken on the base rounded by Zaokraglij plus the PIT/ZG art27_ust8 income.
    SetF(r, p36("podstawa_obliczenia_podatku"), Zaokraglij(0, F(r, p36("dochod_do_opodatkownia"))));
    SetF(r, p36("obliczony_podatek"),
         Max0(PodatekWgSkali(F(r, p36("podstawa_obliczenia_podatku")) + F(r, p36("dochody_zagranica_podatnik")))));
    // The foreign credit is the lesser of the tax paid abroad and the Proporcja of the computed
    // tax for the foreign art27_ust9 income against business income.
    SetF(r, p36("podatek_zagranica_podatnik"),
         std::min(suma(r, "PIT/ZG", "kom_pitZG_razem_podatek"),
                  Proporcja(F(r, p36("obliczony_podatek")), suma(r, "PIT/ZG", "kom_pitZG_razem_art27_ust9"),
                            F(r, p36("doch_1_dzial_dochod")))));
    SetF(r, p36("podatek"),
         Max0(F(r, p36("obliczony_podatek")) + F(r, p36("doliczenie_do_podatku"))
              - F(r, p36("podatek_zagranica_podatnik"))));
    SetF(r, p36("odliczenia_czescc_pito_podatnik"),
         SumaZal(r, "PIT/O", QStringLiteral("kom_pitO_razem_od_podatku_podatnik"), 0));
    SetF(r, p36("podatek_po_odliczeniach"),
         Max0(F(r, p36("podatek")) - F(r, p36("odliczenia_czescc_pito_podatnik"))));
    // The tax due is rounded the same way as the base.
    SetF(r, p36("podatek_nalezny"), Zaokraglij(0, F(r, p36("podatek_po_odliczeniach"))));
}

void rozliczenie(TVXTReport* r)
{
    // Only the business advance counts.
    SetF(r, p36("suma_zaliczek"), F(r, p36("doch_dzialanosc_zaliczka")));
    const double nalezny = F(r, p36("podatek_nalezny"));
    const double zaliczki = F(r, p36("suma_zaliczek"));
    SetF(r, p36("roznica_podatek_zaliczki"), Max0(nalezny - zaliczki));
    SetF(r, p36("roznica_zaliczki_podatek"), Max0(zaliczki - nalezny));
    // Runs before the monthly due-tax total is read below.
    SumyMiesieczne(r, false);
    SetF(r, p36("roznica_podatek_30g_podatek_nalezny"),
         Max0(F(r, p36("nalezny_podatek_podatnik_razem")) - F(r, p36("podatek_nalezny"))));
    SetF(r, p36("podatek_pitip"), suma(r, "PIT/IP", "kom_pitIP_obliczony_podatek_po_odliczeniach"));
    // S is the amount owed; the payments made come from suma_wp_zaliczek.
    const double S = F(r, p36("podatek_nalezny")) + F(r, p36("roznica_podatek_30g_podatek_nalezny"))
                     + F(r, p36("podatek_pitip"));
    const double W = F(r, p36("suma_wp_zaliczek"));
    SetF(r, p36("kwota_do_zaplaty"), Max0(S - W));
    SetF(r, p36("nadplata"), Max0(W - S));
    // Last in the settlement, after podatek_nalezny is written.
    KwotaOPP(r);
}

struct Licznik {
    const char* komorka;
    const char* forma;
};

// Each pair sets a counter cell to the count of attachments of that form with type 0; there is no
// PIT/DS counter.
constexpr Licznik Liczniki[] = {
    {"zal_pitB", "PIT/B"},     {"zal_pitZG", "PIT/ZG"}, {"zal_pitBR", "PIT/BR"}, {"zal_pitZ", "PIT/Z"},
    {"zal_pitMIT", "PIT/MIT"}, {"zal_pitIP", "PIT/IP"}, {"zal_pitPM", "PIT/PM"}, {"zal_pitNZI", "PIT/NZI"},
    {"zal_pitO", "PIT/O"},     {"zal_pitWOT", "PIT/WOT"},
};

} // namespace

// Each step reads cells written by the one before it, so the order is fixed: income, deductions,
// bad debts, tax and settlement, then the counters.
void ObliczPIT36S(TVXTReport* r, TVXTCustomCell* ACell)
{
    dzialalnosc(r);
    odliczenia(r, ACell);
    wierzytelnosci(r);
    podatek(r);
    rozliczenie(r);
    for (const Licznik& l : Liczniki)
        SetI(r, p36(l.komorka), IleZal(r, l.forma, 0));
}

} // namespace davevo::pit36
