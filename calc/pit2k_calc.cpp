/*
 * Computes PIT/B copy by copy and loads the identity cells of PIT-2K. Each PIT/B copy derives its
 * section 1 income and loss. For each of its two partnerships it takes the taxpayer's revenue and
 * costs from the _POMOC cell when that is positive, otherwise from the partnership amount times
 * the percentage share. Revenue is then cut by a fraction kept in a helper cell of the master
 * PIT-36 or PIT-36L, which udzialZwolnionyWMasterze writes first in the active-forms method. Copy
 * 0 adds up the person's copies and offsets the PIT/IP income against the loss.
 */
#include "calc/pit2k_calc.h"

#include "calc/pito_calc.h"
#include "calc/zalacznik_wspolne.h"
#include "forms/vxt_annex_list.h"

#include <algorithm>

namespace davevo {

namespace {

QString pB(const QString& item) { return QStringLiteral("kom_pitB_") + item; }
QString pB(const char* item) { return pB(QLatin1String(item)); }
QString spolka(int n, const char* item) { return pB(QStringLiteral("spolka_%1_").arg(n) + QLatin1String(item)); }

// The share is a percentage. For example, 40 on a partnership revenue of 50000 gives 20000.
double udzial(const TVXTReport* r, int n, const char* kwota)
{
    return F(r, spolka(n, "udzial")) / 100 * F(r, spolka(n, kwota));
}

// In the active-forms method the partnerships' revenue tells the master
// which share of its revenue is exempt.
void udzialZwolnionyWMasterze(TVXTReport* r)
{
    SetF(r, pB("spolki_przychod_podatnik_bez_zwolnien_POMOC"), udzial(r, 1, "przychod") + udzial(r, 2, "przychod"));
    const double suma = SumaKopiiOsoby(r, pB("spolki_przychod_podatnik_bez_zwolnien_POMOC"));
    TVXTReport* m = r->MasterReport();
    // Without a positive total or a master form nothing is written, which also keeps the divisions
    // below from a zero divisor.
    if (suma <= 0 || !m)
        return;
    // For example, 10000 from the relief cells against a total of 40000 stores 0.25. On PIT-36,
    // only the taxpayer and spouse tags write a fraction.
    if (m->ReportName == QLatin1String("PIT-36L")) {
        SetF(m, QStringLiteral("kom_pit36L_przychody_procent_zwolnione_POMOC"),
             Suma(m, {QStringLiteral("kom_pit36L_ulga_powrot_przychod"), QStringLiteral("kom_pit36L_ulga_4plus_przychod"),
                      QStringLiteral("kom_pit36L_ulga_senior_przychod")})
                 / suma);
    } else if (m->ReportName == QLatin1String("PIT-36")) {
        if (r->TypeTag == tpPodatnik)
            SetF(m, QStringLiteral("kom_pit36_przychody_procent_zwolnione_POMOC"),
                 F(m, QStringLiteral("kom_pit36_zwolnione_pozarolnicza")) / suma);
        else if (r->TypeTag == tpMalzonek)
            SetF(m, QStringLiteral("kom_pit36_przychody_procent_zwolnione_malz_POMOC"),
                 F(m, QStringLiteral("kom_pit36_zwolnione_pozarolnicza_malz")) / suma);
    }
}

// Reads back the fraction that udzialZwolnionyWMasterze stores. It returns 0 without a master or
// for any other form; on PIT-36, every tag except the spouse's reads the taxpayer's cell.
double udzialZwolniony(const TVXTReport* r)
{
    const TVXTReport* m = r->MasterReport();
    if (!m)
        return 0;
    if (m->ReportName == QLatin1String("PIT-36L"))
        return F(m, QStringLiteral("kom_pit36L_przychody_procent_zwolnione_POMOC"));
    if (m->ReportName == QLatin1String("PIT-36"))
        return F(m, r->TypeTag == tpMalzonek ? QStringLiteral("kom_pit36_przychody_procent_zwolnione_malz_POMOC")
                                             : QStringLiteral("kom_pit36_przychody_procent_zwolnione_POMOC"));
    return 0;
}

void spolkaPodatnika(TVXTReport* r, int n)
{
    const double q = udzialZwolniony(r);
    const double pomocPrzychod = F(r, spolka(n, "przychod_podatnik_POMOC"));
    SetF(r, spolka(n, "przychod_podatnik"), pomocPrzychod > 0 ? pomocPrzychod : udzial(r, n, "przychod"));
    const double przychod = F(r, spolka(n, "przychod_podatnik"));
    // The exempt part uses the revenue before the cut and is capped by the share of the
    // partnership revenue. For example, 20000 at 0.25 gives 5000 exempt, and the next line leaves
    // 15000.
    SetF(r, pB(QStringLiteral("spolki_przychod_podatnik_spolka_zwolnione_%1_POMOC").arg(n)),
         std::min(przychod * q, udzial(r, n, "przychod")));
    SetF(r, spolka(n, "przychod_podatnik"), Max0(przychod - q * przychod));
    const double pomocKoszt = F(r, spolka(n, "koszt_podatnik_POMOC"));
    SetF(r, spolka(n, "koszt_podatnik"),
         pomocKoszt > 0 ? pomocKoszt : udzial(r, n, "koszt") + F(r, spolka(n, "koszt_indywidualny_podatnik_POMOC")));
    // Income and loss are derived twice: once for the whole partnership and once for the
    // taxpayer's reduced part.
    DochodIStrata(r, spolka(n, "dochod"), spolka(n, "strata"), F(r, spolka(n, "przychod")), F(r, spolka(n, "koszt")));
    DochodIStrata(r, spolka(n, "dochod_podatnik"), spolka(n, "strata_podatnik"), F(r, spolka(n, "przychod_podatnik")),
                  F(r, spolka(n, "koszt_podatnik")));
}

void sumyKopii(TVXTReport* r)
{
    SetF(r, pB("przychod"), SumaKopiiOsoby(r, pB("dzial_1_przychod")) + SumaKopiiOsoby(r, spolka(1, "przychod_podatnik")) + SumaKopiiOsoby(r, spolka(2, "przychod_podatnik")));
    SetF(r, pB("koszt"), SumaKopiiOsoby(r, pB("dzial_1_koszt")) + SumaKopiiOsoby(r, spolka(1, "koszt_podatnik")) + SumaKopiiOsoby(r, spolka(2, "koszt_podatnik")));
    DochodIStrata(r, pB("dochod"), pB("strata"), F(r, pB("przychod")), F(r, pB("koszt")));
    SetF(r, pB("prawa_wlasnosci_art30ca_ust1"),
         SumaZalacznikowOsoby(r, QStringLiteral("PIT/IP"), QStringLiteral("kom_pitIP_dochod_z_kwalifikowanych_praw_art30ca_ust1")));
    const double prawa = F(r, pB("prawa_wlasnosci_art30ca_ust1"));
    // The PIT/IP income first absorbs the loss, and the rest is added to income. For example, a
    // loss of 3000 and 5000 of PIT/IP income leave a loss of 0 and add 2000.
    SetF(r, pB("strata_po_zmniejszeniu"), Max0(F(r, pB("strata")) - prawa));
    SetF(r, pB("dochod_podlegajacy_doliczeniu"), Max0(prawa - F(r, pB("strata"))));
    SetF(r, pB("dochod_po_doliczeniu"), F(r, pB("dochod")) + F(r, pB("dochod_podlegajacy_doliczeniu")));
    SetF(r, pB("przychody_razem"), F(r, pB("przychod")));
    SetF(r, pB("koszty_razem"), F(r, pB("koszt")));
    SetF(r, pB("dochod_razem"), F(r, pB("dochod_po_doliczeniu")));
    SetF(r, pB("strata_razem"), F(r, pB("strata_po_zmniejszeniu")));
}

} // namespace

const TVXTCalcDataPIT2K& TVXTCalcDataPIT2K::Klasa()
{
    // Created on first call and shared by every report that uses the class.
    static const TVXTCalcDataPIT2K klasa;
    return klasa;
}

void TVXTCalcDataPIT2K::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    TozsamoscOsobZalacznika(r, QStringLiteral("kom_pit2K_"));
}

const TVXTCalcDataPITB& TVXTCalcDataPITB::Klasa()
{
    static const TVXTCalcDataPITB klasa;
    return klasa;
}

void TVXTCalcDataPITB::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // ReportNumber counts from 0, so copy 0 shows 1.
    SetI(r, pB("ile_zalacznikow"), r->ReportNumber + 1);
    DochodIStrata(r, pB("dzial_1_dochod"), pB("dzial_1_strata"), F(r, pB("dzial_1_przychod")), F(r, pB("dzial_1_koszt")));
    // Runs before the partnerships because spolkaPodatnika reads the fraction that this writes
    // into the master.
    if (Metoda() == kmAktywna)
        udzialZwolnionyWMasterze(r);
    spolkaPodatnika(r, 1);
    spolkaPodatnika(r, 2);
    // Only copy 0 carries the person's totals.
    if (r->ReportNumber == 0)
        sumyKopii(r);
}

void TVXTCalcDataPITB::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pB("rok"));
    // The identity comes from the wizard under RegulaIdentyfikatora::TylkoNIP.
    TozsamoscZKreatora(r, {pB("NIP_podatnik"), pB("nazwisko_podatnik"), pB("imie_podatnik"), pB("data_ur_podatnik")},
                       RegulaIdentyfikatora::TylkoNIP);
    PierwszyRazBezDomyslnych(*this, r);
}

} // namespace davevo
