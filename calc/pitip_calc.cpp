#include "calc/pitip_calc.h"

#include "calc/zalacznik_wspolne.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"

namespace davevo {

namespace {

QString pIP(const char* item) { return QStringLiteral("kom_pitIP_") + QLatin1String(item); }

double f(const TVXTReport* r, const char* item) { return F(r, pIP(item)); }
void set(TVXTReport* r, const char* item, double v) { SetF(r, pIP(item), v); }

// In the guided method an adjustment takes what the wizard computed when
// its condition holds and 0 otherwise; in the other methods it stays as
// typed.
void korektaZKreatora(TVXTReport* r, const char* item, bool warunek)
{
    if (TVXTCalcDataBaza::Metoda() != kmKreator)
        return;
    set(r, item, warunek ? F(r, pIP(item) + QStringLiteral("_POMOC")) : 0);
}

// Parts C to E: the loss of the year, the add-back of 20% of the income of
// an exempt period and the tax base before the adjustments.
void strataIPodstawa(TVXTReport* r)
{
    set(r, "straty_z_kwalifikowanych_praw", Max0(f(r, "_koszty_z_kwalifikowanych_praw") - f(r, "przychody_z_kwalifikowanych_praw")));
    const bool rokPodany = K(r, pIP("20procent_rok"))->AsInteger() != 0;
    set(r, "20procent_kwota",
        rokPodany ? f(r, "kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a") * ProcentDoliczeniaIP * 0.01 : 0);
    const double strata = f(r, "straty_z_kwalifikowanych_praw");
    const double doliczenie = f(r, "20procent_kwota");
    set(r, "strata_z_kwalifikowanych_praw_po_doliczeniu", Max0(strata - doliczenie));
    set(r, "dochod_podlegajacy_doliczeniu", Max0(doliczenie - strata));
    set(r, "podstawa_opodatkowania_przed_G",
        Zaokraglij(0, f(r, "kwalifikowany_dochod_art30ca_ust4") - f(r, "kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a")
                          + f(r, "dochod_podlegajacy_doliczeniu")));
}

// Part F: with a loss the unpaid receivables raise and lower the loss;
// without one the liabilities raise and lower the base.
void korektyWierzytelnosci(TVXTReport* r)
{
    const double strata = f(r, "strata_z_kwalifikowanych_praw_po_doliczeniu");
    korektaZKreatora(r, "wierzytelnosci_art26i_ust1_pkt_1", strata > 0);
    set(r, "wierzytelnosci_art26i_ust1_pkt_1_kolejne", strata + f(r, "wierzytelnosci_art26i_ust1_pkt_1"));
    korektaZKreatora(r, "wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7", strata > 0);
    const double po = f(r, "wierzytelnosci_art26i_ust1_pkt_1_kolejne");
    const double zmniejszenie = f(r, "wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7");
    set(r, "wierzytelnosci_strata_po_zmiejszeniu_lata_kolejne", Max0(po - zmniejszenie));
    set(r, "wierzytelnosci_kwota_podl_doliczeniu_do_podstawy", Max0(zmniejszenie - po));
    set(r, "zobowiazania_art26i_ust2_pkt_2",
        f(r, "podstawa_opodatkowania_przed_G") + f(r, "wierzytelnosci_kwota_podl_doliczeniu_do_podstawy"));
    korektaZKreatora(r, "zobowiazania_art26i_ust8", strata == 0);
    korektaZKreatora(r, "zobowiazania_art26i_ust7", strata == 0);
    set(r, "zobowiazania_kolejne",
        Max0(f(r, "zobowiazania_art26i_ust2_pkt_2") + f(r, "zobowiazania_art26i_ust8") - f(r, "zobowiazania_art26i_ust7")));
}

// Part G: the base in whole złoty and the 5% tax on it.
void podatek(TVXTReport* r)
{
    set(r, "strata_po_h", Max0(f(r, "zobowiazania_kolejne") - f(r, "podstawa_opodatkowania_po_G")));
    set(r, "obliczony_podatek", f(r, "strata_po_h") * StawkaPodatkuIP * 0.01);
    set(r, "obliczony_podatek_po_odliczeniach",
        Max0(f(r, "obliczony_podatek") + f(r, "doliczenia_do_podatku") - f(r, "odliczenia_od_podatku")));
}

} // namespace

const TVXTCalcDataPITIP& TVXTCalcDataPITIP::Klasa()
{
    static const TVXTCalcDataPITIP klasa;
    return klasa;
}

void TVXTCalcDataPITIP::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    strataIPodstawa(r);
    korektyWierzytelnosci(r);
    podatek(r);
}

void TVXTCalcDataPITIP::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pIP("rok"));
    TozsamoscZKreatora(r, {pIP("NIP_PESEL"), pIP("nazwisko"), pIP("imie"), pIP("data_ur")}, RegulaIdentyfikatora::TylkoNIP);
}

void TVXTCalcDataPITIP::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    RokZalacznikaNaWydruku(r, pIP("rok"));
}

} // namespace davevo
