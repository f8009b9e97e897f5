// PIT-36, sections I to N: the tax by the scale alone or jointly (with the
// progression of income exempt abroad and the credit for tax paid abroad),
// deductions from tax, the tax due in whole zloty, advances, the monthly
// tables, the additional child-relief refund, the amount to pay or overpaid,
// the 1.5% amount and the attachment counts.

#include "calc/pit36_kroki.h"

#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"

#include <algorithm>

namespace davevo::pit36 {

namespace {

// Turns the income to be taxed into the final settlement of the form, each step writing cells that
// a later step reads back as stored. PodatekIRozliczenie fixes the order: the scale tax feeds the
// deductions from tax and the whole-zloty tax due, which the advances, the lump-sum comparison,
// the amount to pay and the 1.5% amount all read. The monthly tables must be summed before the
// lump-sum step, which reads their totals. Two helpers map the person flag to a name suffix, since
// the form's cells name the spouse "malz" and the attachments' cells "malzonek".
QString osobaO(bool malz) { return malz ? QStringLiteral("malz") : QStringLiteral("podatnik"); }
QString osobaZal(bool malz) { return malz ? QStringLiteral("malzonek") : QStringLiteral("podatnik"); }

// Jointly the couple's income is halved before the scale and the tax
// doubled; an income exempt abroad raises the rate the scale gives.
void podatekWgSkali(TVXTReport* r)
{
    // The income exempt abroad is summed per person over the PIT/ZG attachments, the taxpayer as
    // person 1 and the spouse as person 2.
    for (bool malz : {false, true}) {
        SetF(r, p36(QStringLiteral("dochody_zagranica_") + osobaO(malz)),
             SumaZal(r, "PIT/ZG", QStringLiteral("kom_pitZG_razem_art27_ust8"), osoba(malz)));
    }
    const bool sam = B(r, p36("sposob_1"));
    const double D = F(r, p36("dochod_do_opodatkownia"));
    // The base is rounded to whole zloty before it is read back, e.g. jointly an income of 100001
    // halves to 50000.5 and becomes 50001.
    SetF(r, p36("podstawa_obliczenia_podatku"), Zaokraglij(0, sam ? D : D / 2));
    const double P = F(r, p36("podstawa_obliczenia_podatku"));
    const double Z = F(r, p36("dochody_zagranica_podatnik")) + F(r, p36("dochody_zagranica_malz"));
    double podatek = 0;
    // Only a positive exempt income switches to PodatekProporcjonalny, which gets the joint flag,
    // the whole income, the exempt income and the base. Otherwise Z adds nothing for zero, and the
    // scale tax on the base is doubled jointly.
    if (Z > 0)
        podatek = PodatekProporcjonalny(!sam, D, Z, P);
    else
        podatek = (sam ? 1 : 2) * PodatekWgSkali(P + Z);
    SetF(r, p36("obliczony_podatek"), Max0(podatek));

    // The couple's whole income is the denominator of the proportion that caps each person's
    // foreign tax credit.
    const double dochody = F(r, p36("doch_1_suma_dochod")) + F(r, p36("doch_2_suma_dochod"));
    for (bool malz : {false, true}) {
        const int p = osoba(malz);
        // Each person's credit is the lesser of the tax paid abroad and the Proporcja of the
        // computed tax by that person's art27_ust9 income over both persons' income.
        SetF(r, p36(QStringLiteral("podatek_zagranica_") + osobaO(malz)),
             std::min(SumaZal(r, "PIT/ZG", QStringLiteral("kom_pitZG_razem_podatek"), p),
                      Proporcja(F(r, p36("obliczony_podatek")),
                                SumaZal(r, "PIT/ZG", QStringLiteral("kom_pitZG_razem_art27_ust9"), p), dochody)));
    }
    SetF(r, p36("podatek"),
         Max0(F(r, p36("obliczony_podatek")) + F(r, p36("doliczenie_do_podatku"))
              - F(r, p36("podatek_zagranica_podatnik")) - F(r, p36("podatek_zagranica_malz"))));
}

void odliczeniaOdPodatku(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        SetF(r, p36(QStringLiteral("odliczenia_czescc_pito_") + osobaO(malz)),
             SumaZal(r, "PIT/O", QStringLiteral("kom_pitO_razem_od_podatku_") + osobaZal(malz), 0));
    }
    // The PIT/O deductions from tax of both persons are summed over every attachment; the result
    // is floored at zero.
    SetF(r, p36("podatek_po_odliczeniach"),
         Max0(F(r, p36("podatek"))
              - (F(r, p36("odliczenia_czescc_pito_podatnik")) + F(r, p36("odliczenia_czescc_pito_malz")))));

    const double T = F(r, p36("podatek_po_odliczeniach"));
    const QString ulga = p36("odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd");
    const double pomoc = F(r, ulga + QStringLiteral("_POMOC"));
    auto sumaD = [&](const char* komorka) { return SumaZal(r, "PIT/D", QLatin1String(komorka), r->TypeTag); };
    double kwota = 0;
    // A value prepared in the _POMOC cell wins. Otherwise the per-person PIT/D amounts are used,
    // and the PIT/D total only when they sum to zero or less. Capping by T keeps the tax due from
    // going negative.
    if (pomoc > 0) {
        kwota = pomoc;
    } else {
        const double s = sumaD("kom_pitD_odliczenie_podatku_podatnik_pit36_37")
                         + sumaD("kom_pitD_odliczenie_podatku_malzonek_pit36_37");
        kwota = s > 0 ? s : sumaD("kom_pitD_razem_odliczenia_od_podatku_pit36_37");
    }
    SetF(r, ulga, std::min(kwota, T));
    // The tax due is whole zloty, half away from zero.
    SetF(r, p36("podatek_nalezny"), Zaokraglij(0, T - F(r, ulga)));
}

void zaliczki(TVXTReport* r)
{
    // At most one of the two differences is nonzero, e.g. tax due 1200 and advances 1500 give 0 to
    // pay and 300 over.
    SetF(r, p36("suma_zaliczek"),
         F(r, p36("doch_1_suma_zaliczka")) + F(r, p36("doch_2_suma_zaliczka")) + F(r, p36("zaliczka_dzieci_podatnik"))
             + F(r, p36("zaliczka_dzieci_malz")));
    const double nalezny = F(r, p36("podatek_nalezny"));
    const double zaliczki = F(r, p36("suma_zaliczek"));
    SetF(r, p36("roznica_podatek_zaliczki"), Max0(nalezny - zaliczki));
    SetF(r, p36("roznica_zaliczki_podatek"), Max0(zaliczki - nalezny));
}

// The child relief due that the tax could not take, refunded up to the
// contributions paid; a relief deducted beyond what was due refunds nothing.
void zwrotUlgiNaDzieci(TVXTReport* r)
{
    // Per person, the relief due over every child attachment line minus the relief deducted; a
    // negative difference lowers the couple's sum.
    for (bool malz : {false, true}) {
        const QString o = osobaZal(malz);
        double nalezna = 0;
        for (int i = 1; i <= LimitDzieciPITO; ++i)
            nalezna += SumaZal(r, "PIT/O", QStringLiteral("kom_pitO_przyslugujace_odliczenie_") + o + QString::number(i), 0);
        SetF(r, wpis("roznica_miedzy_kwota_przyslugujaca", malz),
             nalezna - SumaZal(r, "PIT/O", QStringLiteral("kom_pitO_dzieci_") + o, 0));
    }
    // The refund is the lesser of both persons' contributions and the summed differences, e.g.
    // contributions 800 and differences 1000 give 800.
    SetF(r, p36("przyslugujaca_kwota_roznicy"),
         Max0(std::min(F(r, p36("skladki_na_ub_sp_i_zdr")) + F(r, p36("skladki_na_ub_sp_i_zdr_malz")),
                       F(r, p36("roznica_miedzy_kwota_przyslugujaca"))
                           + F(r, p36("roznica_miedzy_kwota_przyslugujaca_malz")))));
}

void podatkiRyczaltowe(TVXTReport* r)
{
    // Any lump-sum tax the persons computed beyond the tax due is added to what is payable.
    SetF(r, p36("roznica_podatek_30g_podatek_nalezny"),
         Max0(F(r, p36("nalezny_podatek_podatnik_razem")) + F(r, p36("nalezny_podatek_malzonek_razem"))
              - F(r, p36("podatek_nalezny"))));
    // The foreign tax credited never exceeds the lump-sum tax it lowers.
    for (bool malz : {false, true}) {
        // RozdzielLimit caps the typed foreign credit of a person by that person's art30a tax, the
        // group being this one cell.
        const QString zagranica = wpis("podatek_art30a_ust9", malz);
        TVXTCustomCell* biezaca = r->GetCell(zagranica);
        RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), F(r, wpis("podatek_art30a_ust1", malz)), {zagranica}, 0,
                      false);
    }
    for (bool malz : {false, true}) {
        SetF(r, p36(QStringLiteral("roznica_podatek_podatekzagranica_") + osobaO(malz)),
             Max0(F(r, wpis("podatek_art30a_ust1", malz)) - F(r, wpis("podatek_art30a_ust9", malz))));
    }
    for (bool malz : {false, true}) {
        SetF(r, wpis("podatek_pitip", malz),
             SumaZal(r, "PIT/IP", QStringLiteral("kom_pitIP_obliczony_podatek_po_odliczeniach"), osoba(malz)));
    }
}

void doZaplatyLubNadplata(TVXTReport* r)
{
    // S gathers every tax of the form and W the advances and payments. Worked case: S 1000, W 700
    // and a refund of 500 give 300 to pay, 0 after the refund, no overpayment and 200 to refund.
    double S = F(r, p36("podatek_nalezny")) + F(r, p36("roznica_podatek_30g_podatek_nalezny"));
    for (const char* item : {"podatek_art29_30_30a", "podatek_art29_30_30a_malz",
                             "roznica_podatek_podatekzagranica_podatnik", "roznica_podatek_podatekzagranica_malz",
                             "podatek_pitip", "podatek_pitip_malz"})
        S += F(r, p36(item));
    const double W = F(r, p36("suma_wp_zaliczek"));
    SetF(r, p36("kwota_do_zaplaty"), Max0(S - W));
    const double zwrotUlgi = F(r, p36("przyslugujaca_kwota_roznicy"));
    SetF(r, p36("kwota_do_zaplaty_roznica"), Max0(F(r, p36("kwota_do_zaplaty")) - zwrotUlgi));
    SetF(r, p36("nadplata"), Max0(W - S));
    SetF(r, p36("nadplata_zwrot"), Max0(zwrotUlgi + F(r, p36("nadplata")) - F(r, p36("kwota_do_zaplaty"))));
}

// Pairs a count cell of the form with the attachment form whose copies it counts.
struct Licznik {
    const char* komorka;
    const char* forma;
};

constexpr Licznik Liczniki[] = {
    {"zal_pitB", "PIT/B"},   {"zal_pitD", "PIT/D"},     {"zal_pit2K", "PIT-2K"}, {"zal_pitM", "PIT/M"},
    {"zal_pitO", "PIT/O"},   {"zal_pitZG", "PIT/ZG"},   {"zal_pitBR", "PIT/BR"}, {"zal_pitDS", "PIT/DS"},
    {"zal_pitZ", "PIT/Z"},   {"zal_pitMIT", "PIT/MIT"}, {"zal_pitIP", "PIT/IP"}, {"zal_pitPM", "PIT/PM"},
    {"zal_pitNZI", "PIT/NZI"}, {"zal_pitWOT", "PIT/WOT"},
};

// Each count covers the attachments of every person, type 0.
void liczbyZalacznikow(TVXTReport* r)
{
    for (const Licznik& l : Liczniki)
        SetI(r, p36(l.komorka), IleZal(r, l.forma, 0));
}

} // namespace

// For each person and table, cells _1 to _12 are summed into _razem. Without a spouse the spouse's
// totals are left as they are.
void SumyMiesieczne(TVXTReport* r, bool zMalzonkiem)
{
    for (const char* osoba : {"podatnik", "malzonek"}) {
        if (!zMalzonkiem && QLatin1String(osoba) == QLatin1String("malzonek"))
            continue;
        for (const char* tabela : {"nalezne_zaliczki", "nalezny_podatek", "zaplacony_podatek", "zaplacona_zaliczka"}) {
            const QString prefiks = p36(QLatin1String(tabela)) + QLatin1Char('_') + QLatin1String(osoba) + QLatin1Char('_');
            double suma = 0;
            for (int m = 1; m <= 12; ++m)
                suma += F(r, prefiks + QString::number(m));
            SetF(r, prefiks + QStringLiteral("razem"), suma);
        }
    }
}

// When the krs cell is empty the amount is 0; otherwise ObliczKwoteOPP works it out from the tax
// due.
void KwotaOPP(TVXTReport* r)
{
    SetF(r, p36("jeden_procent"), S(r, p36("krs")).isEmpty() ? 0 : ObliczKwoteOPP(F(r, p36("podatek_nalezny"))));
}

// The order matters: zwrotUlgiNaDzieci and podatkiRyczaltowe must precede doZaplatyLubNadplata,
// whose refund and lump-sum cells they write.
void PodatekIRozliczenie(TVXTReport* r)
{
    podatekWgSkali(r);
    odliczeniaOdPodatku(r);
    zaliczki(r);
    SumyMiesieczne(r, true);
    zwrotUlgiNaDzieci(r);
    podatkiRyczaltowe(r);
    doZaplatyLubNadplata(r);
    KwotaOPP(r);
    liczbyZalacznikow(r);
}

} // namespace davevo::pit36
