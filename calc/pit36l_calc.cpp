/*
 * Fills the calculated cells of the PIT-36L return from the report's own entries and from the sums
 * and counts of its attachments, and does the same for the estate variant, which any report whose
 * Tag is not dPIT36L takes. CalcData runs the base class step and then one of two chains. The base
 * chain turns business revenue and costs (plus agricultural ones on the main form) into income,
 * caps deductions in groups, applies the bad-debt adjustments and writes podstawa_podatku. The
 * settlement chain then derives the tax, the advances, the amount to pay or the overpayment, the
 * OPP amount and the attachment counters. Every step reads cells written by the steps before it,
 * so the call order inside each chain carries the results. LoadData fills the header from the
 * wizard's person data and sets first-load defaults, and PrintReport adds the OPP printout.
 */
#include "calc/pit36l_calc.h"

#include "calc/opp_wspolne.h"
#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"

namespace davevo {

namespace {

// The form's names are spelt "kom_pit36L_" and "kom_pit36l_" by turns; the
// cells are found either way, but a group knows its edited member only by
// the exact spelling, so every name here is written out in full.
QString L(const char* item) { return QStringLiteral("kom_pit36L_") + QLatin1String(item); }
QString l(const char* item) { return QStringLiteral("kom_pit36l_") + QLatin1String(item); }

// Any report whose Tag differs from dPIT36L takes the estate road in CalcData and the estate
// attachment counters; LoadData tests ReportName instead.
bool czyMajatek(const TVXTReport* r) { return r->Tag != dPIT36L; }

// Shared by CalcData, LoadData and PrintReport, so the KRS, consent and purpose cells are named in
// one place.
const KomorkiOPP OPP36L{L("krs"), QStringLiteral("cb_pit36L_zgoda"), L("cel")};

// Adds the named cell over every attachment of form `forma` filed with type `typ`; callers pass
// either the report's TypeTag or 0.
double suma(const TVXTReport* r, const char* forma, const char* komorka, int typ)
{
    return r->AnnexList().SumCellByNameFloat(QLatin1String(forma), QLatin1String(komorka), typ, nullptr);
}
// Counts attachments of one form and type; a count above 0 is what switches sources in dzialalnosc
// and podstawaPIT36L and the cell type in LoadData.
int ile(const TVXTReport* r, const char* forma, int typ)
{
    return r->AnnexList().CountReportByName(QLatin1String(forma), typ);
}

// Every member of a group is capped so that together they show no more than
// the limit; the edited member, when it is one, goes first.
void rozdziel(TVXTReport* r, TVXTCustomCell* ACell, const QStringList& grupa, double limit)
{
    TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, grupa);
    // The cell is dereferenced without a check, so BiezacaWGrupie has to return a cell for any
    // ACell, edited member or not; that cell's current value is what RozdzielLimit places first.
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), limit, grupa, 0, false);
}

// Three revenue reliefs capped together at LimitUlgZerowych on the main road only; no later step
// here subtracts them from income.
const QStringList GrupaZ = {L("ulga_powrot_przychod"), L("ulga_4plus_przychod"), L("ulga_senior_przychod")};
// Capped at business plus agricultural income, and the same list is subtracted from that income
// afterwards, so a name added here both shares the cap and lowers dochod_po_odliczeniach.
const QStringList GrupaD1 = {
    L("straty_lata_ub"),
    L("ub_spol"),
    L("ub_zdr"),
    L("odliczenia_pitO_dochod"),
    l("odliczenia_pitbr"),
    L("odliczenie_kosztow_produkcji_probnej_art26g"),
    L("odliczenie_kup_art28gb"),
    L("odliczenie_kup_dzialalnosc_sportowa_art26ha"),
    L("odliczenie_transakcje_platnicze_art26hd"),
    L("odliczenie_zolnierz_art26he"),
    L("odliczenie_kup_robotyzacja_art52jb"),
};
// A subset of GrupaD1 capped a second time at business income alone. With business income 1000 and
// agricultural income 500 the first cap is 1500, but these six members end at no more than 1000
// together.
const QStringList GrupaD2 = {
    l("odliczenia_pitbr"),
    L("odliczenie_kosztow_produkcji_probnej_art26g"),
    L("odliczenie_kup_art28gb"),
    L("odliczenie_kup_dzialalnosc_sportowa_art26ha"),
    L("odliczenie_transakcje_platnicze_art26hd"),
    L("odliczenie_kup_robotyzacja_art52jb"),
};
// The estate's deductions: the deceased's unsettled loss in place of the
// contributions, no 0% reliefs and no business-only cap.
const QStringList GrupaD1S = {
    L("straty_lata_ub"),
    L("strata_nieodliczona_zmarly"),
    L("odliczenia_pitO_dochod"),
    l("odliczenia_pitbr"),
    L("odliczenie_kosztow_produkcji_probnej_art26g"),
    L("odliczenie_kup_art28gb"),
    L("odliczenie_kup_dzialalnosc_sportowa_art26ha"),
    L("odliczenie_transakcje_platnicze_art26hd"),
    L("odliczenie_zolnierz_art26he"),
    L("odliczenie_kup_robotyzacja_art52jb"),
};
// Its one member is capped at wierzytelnosci_podstwawa_opod, which keeps
// wierzytelnosci_podst_podatku, the base less this member, from falling below 0 on the main road.
const QStringList GrupaW = {l("wierzytelnosci_wartosc_nierodliczonych")};

// Business revenue and costs from PIT/Z when the person has one, from PIT/B
// otherwise; foreign income of PIT/ZG adds to the revenue either way.
void dzialalnosc(TVXTReport* r, bool kreator)
{
    const int typ = r->TypeTag;
    const double zagraniczny = suma(r, "PIT/ZG", "kom_pitZG_dochod_pit36l", typ);
    // One PIT/Z is enough to take both revenue and costs from the PIT/Z totals; the PIT/B totals
    // are then ignored even when PIT/B attachments exist.
    const bool zPITZ = ile(r, "PIT/Z", typ) > 0;
    SetF(r, L("dzialanosc_przy"),
         (zPITZ ? suma(r, "PIT/Z", "kom_pitZ_przych_lacznie", typ) : suma(r, "PIT/B", "kom_pitB_przychody_razem", typ))
             + zagraniczny);
    SetF(r, L("dzialanosc_koszt"),
         zPITZ ? suma(r, "PIT/Z", "kom_pitZ_koszt_lacznie", typ) : suma(r, "PIT/B", "kom_pitB_koszty_razem", typ));
    // Wizard method only: the dodatkowa_zdrowotna_POMOC cell is added on top of the attachment
    // revenue before income and loss are derived, so it moves both.
    if (kreator)
        SetF(r, L("dzialanosc_przy"), F(r, L("dzialanosc_przy")) + F(r, L("dodatkowa_zdrowotna_POMOC")));
    const double przy = F(r, L("dzialanosc_przy"));
    const double koszt = F(r, L("dzialanosc_koszt"));
    // Income and loss come from the same difference taken each way through Max0; revenue 800 and
    // costs 1000 give Max0(-200) and Max0(200). Both values are read back from the cells just
    // written.
    SetF(r, L("dzialanosc_dochod"), Max0(przy - koszt));
    SetF(r, L("dzialanosc_strata"), Max0(koszt - przy));
}

double zolnierz(const TVXTReport* r)
{
    // Adds the four deduction cells of PIT/WOT, each summed over every PIT/WOT attachment of the
    // report's TypeTag.
    double s = 0;
    for (const char* c : {"kom_pitWOT_zolnierz_odliczenie_1", "kom_pitWOT_zolnierz_odliczenie_2",
                          "kom_pitWOT_zolnierz_odliczenie_3", "kom_pitWOT_zolnierz_odliczenie_4"})
        s += suma(r, "PIT/WOT", c, r->TypeTag);
    return s;
}

// A loss with the bad-debt amount that increases it and the one that
// reduces it: what is left of the loss, or the excess that becomes income.
// In the guided method the wizard's amounts stand here only while there is
// a loss to adjust.
struct Wierzytelnosci {
    // Names of five cells: zwiekszajaca and zmniejszajaca are the adjusting amounts, with `_POMOC`
    // twins in the wizard, while strataPo, strataKoncowa and nadwyzka are written by
    // wierzytelnosci().
    QString zwiekszajaca, strataPo, zmniejszajaca, strataKoncowa, nadwyzka;
};

// The business set; its nadwyzka cell, wierzytelnosci_kwota_odl, is added to dochod_pof1f2f3 and,
// on the estate road, to dochod_po_uwzglednieniu_f_1.
const Wierzytelnosci WierzytelnosciDzialalnosci{
    l("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8"), l("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata"),
    l("wierzytelnosci_art26i_ust2_pkt2_oraz_ust7"), l("wierzytelnosci_strata_po_zmiejszeniach"),
    l("wierzytelnosci_kwota_odl")};
// The agricultural set, used only on the main road; its nadwyzka joins dochod_pof1f2f3 beside the
// business one.
const Wierzytelnosci WierzytelnosciRolne{
    l("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej"), l("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_rolnej"),
    l("wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej"), l("wierzytelnosci_strata_po_zmiejszeniach_rolnej"),
    l("wierzytelnosci_kwota_odl_rolnej")};

// The loss plus the increasing amount becomes strataPo. The part of strataPo above the reducing
// amount stays as the final loss, and the part of the reducing amount above strataPo becomes the
// excess. Loss 1000, increase 200 and decrease 1500 give strataPo 1200, final loss 0 and excess
// 300; with decrease 500 the final loss is 700 and the excess 0.
void wierzytelnosci(TVXTReport* r, const Wierzytelnosci& w, double strata, bool kreator)
{
    const QString pomoc = QStringLiteral("_POMOC");
    // In the wizard a zero loss zeroes the increasing amount, overwriting what the cell held; it
    // must be set before strataPo, which reads it.
    if (kreator)
        SetF(r, w.zwiekszajaca, strata <= 0 ? 0 : F(r, w.zwiekszajaca + pomoc));
    SetF(r, w.strataPo, strata + F(r, w.zwiekszajaca));
    // The reducing amount follows the same rule, so in the wizard both outputs are 0 when there is
    // no loss.
    if (kreator)
        SetF(r, w.zmniejszajaca, strata <= 0 ? 0 : F(r, w.zmniejszajaca + pomoc));
    const double po = F(r, w.strataPo);
    const double mniej = F(r, w.zmniejszajaca);
    SetF(r, w.strataKoncowa, po - mniej > 0 ? po - mniej : 0);
    SetF(r, w.nadwyzka, mniej - po > 0 ? mniej - po : 0);
}

// Positions 68 and 69 in the guided method: the wizard's amounts of a
// person with no loss of the kind adjust the base instead.
void wierzytelnosciPodstawy(TVXTReport* r)
{
    // These are the same cells podstawaPIT36L passes as the loss to wierzytelnosci(). The test is
    // exact, so any remaining loss, however small, keeps that kind's amounts out of the base.
    const bool bezStratyDzialalnosci = F(r, L("strata_dzialnosc_po_zmniejszeniach")) == 0;
    const bool bezStratyRolnej = F(r, L("strata_rolnicza_po_zmniejszeniach")) == 0;
    // Each base-side target is paired with the loss-side amount whose `_POMOC` and `_rolnej_POMOC`
    // cells feed it.
    const struct {
        QString cel;
        const char* pomoc;
    } pozycje[] = {{l("wierzytelnosci_art26i_ust1_pkt2_oraz_ust7"), "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7"},
                   {l("wierzytelnosci_art26i_ust1_pkt1_oraz_ust8"), "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8"}};
    for (const auto& p : pozycje) {
        // Reset first, so a repeated pass rebuilds the value instead of adding to the previous
        // one; then the business and agricultural amounts are added only for the kind with no
        // loss.
        SetF(r, p.cel, 0);
        if (bezStratyDzialalnosci)
            SetF(r, p.cel, F(r, p.cel) + F(r, l(p.pomoc) + QStringLiteral("_POMOC")));
        if (bezStratyRolnej)
            SetF(r, p.cel, F(r, p.cel) + F(r, l(p.pomoc) + QStringLiteral("_rolnej_POMOC")));
    }
}

// Income first, then reliefs and capped deductions, then losses and bad debts, then the base; each
// step reads cells written by earlier ones.
void podstawaPIT36L(TVXTReport* r, TVXTCustomCell* ACell)
{
    const int typ = r->TypeTag;
    // Switches on the wizard-only copies from `_POMOC` cells in dzialalnosc, wierzytelnosci and
    // wierzytelnosciPodstawy.
    const bool kreator = TVXTCalcDataBaza::Metoda() == kmKreator;
    SetI(r, L("rok_zwolnienia_art44_ust7a"),
         r->AnnexList().SumCellByNameInteger(QStringLiteral("PIT/Z"), QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"),
                                             typ, nullptr));
    dzialalnosc(r, kreator);
    // Agricultural revenue and costs are replaced by the PIT/DS totals only when a PIT/DS exists;
    // otherwise the typed values stay, which matches LoadData making these cells editable in that
    // case.
    if (ile(r, "PIT/DS", typ) > 0) {
        SetF(r, L("doch_przych_rolna"), suma(r, "PIT/DS", "kom_pitDS_przych_lacznie", typ));
        SetF(r, L("doch_koszt_rolna"), suma(r, "PIT/DS", "kom_pitDS_koszt_lacznie", typ));
    }
    const double przychRolna = F(r, L("doch_przych_rolna"));
    const double kosztRolna = F(r, L("doch_koszt_rolna"));
    SetF(r, L("spec_dochod"), Max0(przychRolna - kosztRolna));
    SetF(r, L("spec_strata"), Max0(kosztRolna - przychRolna));
    // PIT/O is summed with type 0 here rather than with the report's TypeTag.
    SetF(r, L("odliczenia_pitO_dochod"), suma(r, "PIT/O", "kom_pitO_razem_od_dochodu_podatnik", 0));
    rozdziel(r, ACell, GrupaZ, LimitUlgZerowych);
    // The PIT/BR and PIT/WOT amounts are written before the GrupaD1 and GrupaD2 caps, so the caps
    // work on this pass's attachment values.
    SetF(r, l("odliczenia_pitbr"), suma(r, "PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", typ));
    SetF(r, L("odliczenie_zolnierz_art26he"), zolnierz(r));
    rozdziel(r, ACell, GrupaD1, F(r, L("dzialanosc_dochod")) + F(r, L("spec_dochod")));
    // Runs after the GrupaD1 cap, so the business-only limit can lower members that the wider
    // limit allowed.
    rozdziel(r, ACell, GrupaD2, F(r, L("dzialanosc_dochod")));
    // Income less every GrupaD1 member as capped; the GrupaD2 members are already among them and
    // are not subtracted twice.
    double dochod = F(r, L("dzialanosc_dochod")) + F(r, L("spec_dochod"));
    for (const QString& c : GrupaD1)
        dochod -= F(r, c);
    SetF(r, L("dochod_po_odliczeniach"), Max0(dochod));
    // Each loss is lowered by its typed reducing amount before the bad-debt step sees it.
    SetF(r, L("strata_dzialnosc_po_zmniejszeniach"),
         Max0(F(r, L("dzialanosc_strata")) - F(r, L("kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci"))));
    SetF(r, L("strata_rolnicza_po_zmniejszeniach"),
         Max0(F(r, L("spec_strata")) - F(r, L("kwoty_wplywajace_na_zmniejszenie_straty_rolnicze"))));
    wierzytelnosci(r, WierzytelnosciDzialalnosci, F(r, L("strata_dzialnosc_po_zmniejszeniach")), kreator);
    wierzytelnosci(r, WierzytelnosciRolne, F(r, L("strata_rolnicza_po_zmniejszeniach")), kreator);
    // The bad-debt excess of both kinds adds to income here. Income after deductions 5000,
    // kwoty_zwiekszajace 0 and an agricultural excess of 300 give 5300.
    SetF(r, l("dochod_pof1f2f3"),
         F(r, L("dochod_po_odliczeniach")) + F(r, L("kwoty_zwiekszajace")) + F(r, l("wierzytelnosci_kwota_odl"))
             + F(r, l("wierzytelnosci_kwota_odl_rolnej")));
    // Outside the wizard the two base-side cells keep their typed values.
    if (kreator)
        wierzytelnosciPodstawy(r);
    const double podstawa = F(r, l("dochod_pof1f2f3")) + F(r, l("wierzytelnosci_art26i_ust1_pkt2_oraz_ust7"))
                            - F(r, l("wierzytelnosci_art26i_ust1_pkt1_oraz_ust8"));
    SetF(r, l("wierzytelnosci_podstwawa_opod"), Max0(podstawa));
    // Capped at the base just written; a base of 4000 with 5000 typed leaves 4000 and a tax base
    // of 0.
    rozdziel(r, ACell, GrupaW, F(r, l("wierzytelnosci_podstwawa_opod")));
    SetF(r, l("wierzytelnosci_podst_podatku"),
         F(r, l("wierzytelnosci_podstwawa_opod")) - F(r, l("wierzytelnosci_wartosc_nierodliczonych")));
    // podatek() reads only this cell.
    SetF(r, L("podstawa_podatku"), F(r, l("wierzytelnosci_podst_podatku")));
}

// The estate's road. The unsettled values are capped at the base the
// previous pass left, so an edit that lowers the base can leave it below 0
// until the closing full pass; the tax is 0 meanwhile.
void podstawaPIT36LS(TVXTReport* r, TVXTCustomCell* ACell)
{
    // Unlike the main road there is no agricultural column, no wizard branch and no GrupaZ, and
    // PIT/BR is summed with type 0.
    const int typ = r->TypeTag;
    SetI(r, L("rok_zwolnienia_art44_ust7a_zmarly"),
         r->AnnexList().SumCellByNameInteger(QStringLiteral("PIT/Z"), QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"),
                                             typ, nullptr));
    // Passing false keeps the wizard revenue addition and the `_POMOC` copies off the estate road.
    dzialalnosc(r, false);
    SetF(r, L("odliczenia_pitO_dochod"), suma(r, "PIT/O", "kom_pitO_razem_od_dochodu_podatnik", 0));
    SetF(r, l("odliczenia_pitbr"), suma(r, "PIT/BR", "kom_pitBR_kwota_kosztow_kwa_do_odliczenia", 0));
    SetF(r, L("odliczenie_zolnierz_art26he"), zolnierz(r));
    // The limit here is business income alone.
    rozdziel(r, ACell, GrupaD1S, F(r, L("dzialanosc_dochod")));
    rozdziel(r, ACell, GrupaW, F(r, l("wierzytelnosci_podstwawa_opod")));
    double dochod = F(r, L("dzialanosc_dochod"));
    for (const QString& c : GrupaD1S)
        dochod -= F(r, c);
    SetF(r, L("dochod_po_odliczeniach"), Max0(dochod));
    const Wierzytelnosci& w = WierzytelnosciDzialalnosci;
    // The unreduced business loss goes in; no typed reducing amount applies on this road.
    wierzytelnosci(r, w, F(r, L("dzialanosc_strata")), false);
    // Only the business excess is added; this road has no kwoty_zwiekszajace.
    SetF(r, L("dochod_po_uwzglednieniu_f_1"), F(r, L("dochod_po_odliczeniach")) + F(r, w.nadwyzka));
    const double podstawa = F(r, L("dochod_po_uwzglednieniu_f_1")) + F(r, l("wierzytelnosci_art26i_ust1_pkt2_oraz_ust7"))
                            - F(r, l("wierzytelnosci_art26i_ust1_pkt1_oraz_ust8"));
    SetF(r, l("wierzytelnosci_podstwawa_opod"), Max0(podstawa));
    SetF(r, l("wierzytelnosci_podst_podatku"),
         F(r, l("wierzytelnosci_podstwawa_opod")) - F(r, l("wierzytelnosci_wartosc_nierodliczonych")));
    SetF(r, L("podstawa_podatku"), F(r, l("wierzytelnosci_podst_podatku")));
}

void podatek(TVXTReport* r)
{
    // The flat-rate tax on the base; both roads share this step.
    SetF(r, L("obliczony_podatek"), PodatekLiniowy(F(r, L("podstawa_podatku"))));
    SetF(r, L("podatek_zagranica"), suma(r, "PIT/ZG", "kom_pitZG_podatek_pit36l", r->TypeTag));
    // The tax paid abroad from PIT/ZG is subtracted after the additions.
    SetF(r, L("podatek"),
         Max0(F(r, L("obliczony_podatek")) + F(r, L("doliczenia_do_podatku")) - F(r, L("podatek_zagranica"))));
    // Part C of PIT/O, summed with type 0, lowers the tax after the foreign credit.
    SetF(r, L("odliczenia_pitO_podatek"), suma(r, "PIT/O", "kom_pitO_razem_od_podatku_podatnik", 0));
    SetF(r, L("podatek_po_odliczeniach"), Max0(F(r, L("podatek")) - F(r, L("odliczenia_pitO_podatek"))));
    // doZaplaty and the OPP amount are both computed from this value.
    SetF(r, L("podatek_nalezny"), F(r, L("podatek_po_odliczeniach")));
}

// naleznych is the advance total chosen by the caller: business and agricultural on the main road,
// business alone for the estate.
void zaliczki(TVXTReport* r, double naleznych)
{
    SetF(r, L("suma_zaliczek"), naleznych);
    const double nalezny = F(r, L("podatek_nalezny"));
    const double zaliczki = F(r, L("suma_zaliczek"));
    // Only one of the two differences carries the amount, depending on which side is larger.
    SetF(r, L("roznica_zaliczki_podatek"), Max0(nalezny - zaliczki));
    SetF(r, L("roznica_podatek_zaliczki"), Max0(zaliczki - nalezny));
    // Each monthly table sums twelve cells, e.g. kom_pit36l_nalezny_podatek_podatnik_1 to _12,
    // into the matching _razem cell read below.
    for (const char* tabela : {"nalezne_zaliczki", "nalezny_podatek", "zaplacony_podatek", "zaplacona_zaliczka"}) {
        const QString nazwa = l(tabela) + QStringLiteral("_podatnik_");
        double razem = 0;
        for (int m = 1; m <= 12; ++m)
            razem += F(r, nazwa + QString::number(m));
        SetF(r, nazwa + QStringLiteral("razem"), razem);
    }
    // Payments made are the paid-tax total plus the paid-advance total; doZaplaty compares the
    // amount owed against this cell.
    SetF(r, L("suma_wplat_dokonanych"),
         F(r, l("zaplacony_podatek_podatnik_razem")) + F(r, l("zaplacona_zaliczka_podatnik_razem")));
    // The part of the monthly due-tax total above the annual tax due adds to what is owed.
    SetF(r, L("roznica_podatek30g_nalezny"), Max0(F(r, l("nalezny_podatek_podatnik_razem")) - nalezny));
    SetF(r, L("podatek_pitIP"), suma(r, "PIT/IP", "kom_pitIP_obliczony_podatek_po_odliczeniach", r->TypeTag));
}

// D is the amount owed as summed by the caller; D 1200 against payments of 1000 puts Max0(200)
// into kwota_do_zaplaty and Max0(-200) into nadplata.
void doZaplaty(TVXTReport* r, double D)
{
    const double W = F(r, L("suma_wplat_dokonanych"));
    SetF(r, L("kwota_do_zaplaty"), Max0(D - W));
    SetF(r, L("nadplata"), Max0(W - D));
    // With an empty KRS the OPP amount is 0; otherwise it comes from podatek_nalezny, not from D.
    SetF(r, L("jeden_procent"), S(r, L("krs")).isEmpty() ? 0 : ObliczKwoteOPP(F(r, L("podatek_nalezny"))));
}

// Pairs a counter cell with the form whose attachments it counts.
struct Licznik {
    const char* komorka;
    const char* forma;
};

constexpr Licznik Liczniki[] = {
    {"kom_pit36L_zal_pitb", "PIT/B"},     {"kom_pit36L_zal_pitzg", "PIT/ZG"},   {"kom_pit36L_zal_pitz", "PIT/Z"},
    {"kom_pit36L_zal_pitO", "PIT/O"},     {"kom_pit36L_zal_pitbr", "PIT/BR"},   {"kom_pit36L_zal_pitds", "PIT/DS"},
    {"kom_pit36L_zal_pitmit", "PIT/MIT"}, {"kom_pit36L_zal_pitIP", "PIT/IP"},   {"kom_pit36L_zal_pitPM", "PIT/PM"},
    {"kom_pit36L_zal_pitNZI", "PIT/NZI"}, {"kom_pit36l_zal_pitWOT", "PIT/WOT"},
};

void liczniki(TVXTReport* r, bool majatek)
{
    // Every count uses type 0.
    for (const Licznik& c : Liczniki) {
        // The estate has no agricultural production and so no PIT/DS.
        if (majatek && QLatin1String(c.forma) == QLatin1String("PIT/DS"))
            continue;
        SetI(r, QLatin1String(c.komorka), ile(r, c.forma, 0));
    }
}

// podatek and zaliczki must run first, because doZaplaty reads podatek_nalezny,
// roznica_podatek30g_nalezny and podatek_pitIP, which they write.
void rozliczeniePIT36L(TVXTReport* r, TVXTCustomCell* ACell)
{
    podatek(r);
    zaliczki(r, F(r, L("doch_dzialanosc_zaliczka")) + F(r, L("doch_zaliczka_rolna")));
    // Tax paid abroad on the foreign revenue is credited only up to the
    // flat-rate tax on it, so it never lowers the other taxes due.
    rozdziel(r, ACell, {L("podatek_art30a_ust9")}, F(r, L("podatek_art30a_ust1")));
    // The flat-rate tax on the foreign revenue less the credited foreign tax.
    SetF(r, L("roznica_podatek1"), Max0(F(r, L("podatek_art30a_ust1")) - F(r, L("podatek_art30a_ust9"))));
    // The amount owed adds the tax due, the monthly excess, the art29_30_30a tax, the remaining
    // art30a tax, the PIT/IP tax and the art21ust5c tax.
    doZaplaty(r, F(r, L("podatek_nalezny")) + F(r, L("roznica_podatek30g_nalezny")) + F(r, L("podatek_art29_30_30a"))
                     + F(r, L("roznica_podatek1")) + F(r, L("podatek_pitIP"))
                     + F(r, L("podatek_od_doch_cofniete_pozwolenie_art21ust5c")));
    liczniki(r, false);
}

// The estate owes only the tax due, the monthly excess and the PIT/IP tax, and it counts no
// PIT/DS.
void rozliczeniePIT36LS(TVXTReport* r)
{
    podatek(r);
    zaliczki(r, F(r, L("doch_dzialanosc_zaliczka")));
    doZaplaty(r, F(r, L("podatek_nalezny")) + F(r, L("roznica_podatek30g_nalezny")) + F(r, L("podatek_pitIP")));
    liczniki(r, true);
}

// The header from the person's wizard data: the form takes a tax number
// only, and the contact details only with the person's consent.
void naglowek(TVXTReport* r)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    // A report of type tpPodatnik reads the wizard's `pod` values; any other type reads the `mal`
    // values.
    const QString o = r->TypeTag == tpPodatnik ? QStringLiteral("pod") : QStringLiteral("mal");
    auto wartosc = [&](const char* nazwa) { return g.GetWartoscAsString(o + QLatin1String(nazwa)); };
    SetI(r, L("rok"), g.GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    SetS(r, L("urzad"), g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")));
    const QString id = wartosc("_PESEL_NIP");
    // The identifier goes to the NIP cell only when it has 10 characters after trimming; otherwise
    // the cell is not written and keeps its value. The untrimmed text is what gets stored.
    if (id.trimmed().size() == 10)
        SetS(r, L("NIP_podatnik"), id);
    SetS(r, L("nazwisko_podatnik"), wartosc("_Nazwisko"));
    SetS(r, L("imie_podatnik"), wartosc("_Imie1"));
    r->GetCell(L("data_ur_podatnik"))->SetAsDate(g.GetWartoscAsDate(o + QStringLiteral("_dataur")));
    // Contact details are copied only when the flag is exactly 1; otherwise both cells are set to
    // an empty string.
    const bool kontakt = g.GetWartoscAsInteger(o + QStringLiteral("_czy_telefon_email")) == 1;
    SetS(r, L("mail"), kontakt ? wartosc("_email") : QString());
    SetS(r, L("telefon"), kontakt ? wartosc("_telefon") : QString());
}

} // namespace

const TVXTCalcDataPIT36L& TVXTCalcDataPIT36L::Klasa()
{
    // A function-local static, so one instance is built on the first call; all methods are const,
    // so it carries nothing between reports.
    static const TVXTCalcDataPIT36L klasa;
    return klasa;
}

void TVXTCalcDataPIT36L::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    // The base class step runs before any cell of this form is derived.
    TVXTCalcDataBaza::CalcData(r, ACell);
    if (czyMajatek(r)) {
        podstawaPIT36LS(r, ACell);
        rozliczeniePIT36LS(r);
    } else {
        podstawaPIT36L(r, ACell);
        rozliczeniePIT36L(r, ACell);
    }
    // The PIT/SE counter is written only in the kmAktywna method; otherwise the cell keeps what it
    // held.
    if (Metoda() == kmAktywna)
        SetI(r, L("zal_pitSE"), ile(r, "PIT/SE", 0));
    // The OPP purpose is set from the KRS cell only when CzyUzupelnicCelPoEdycjiKRS accepts the
    // edited cell, and only after all sums are done.
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP36L.krs))
        UstawCelOPP(r->GetCell(OPP36L.cel), S(r, OPP36L.krs));
}

void TVXTCalcDataPIT36L::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    // The header is refilled from the wizard on every load.
    naglowek(r);
    // The agricultural cells exist only in the PIT-36L layout, so their cell type is set only when
    // the report's name matches.
    const bool pit36l = r->ReportName == QLatin1String("PIT-36L");
    if (pit36l) {
        // Agricultural revenue and costs are the PIT/DS totals while the
        // person has one, typed otherwise.
        const TVXTCellType typ = ile(r, "PIT/DS", r->TypeTag) > 0 ? etCalculated : etEditable;
        r->GetCell(L("doch_przych_rolna"))->SetCellType(typ);
        r->GetCell(L("doch_koszt_rolna"))->SetCellType(typ);
    }
    // Defaults apply only in the kmAktywna method, but ZakonczPierwszyRaz runs in every method.
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna) {
            SetB(r, L("cel_1"), true);
            DomyslneOPP(r, OPP36L);
            if (pit36l)
                SetS(r, L("bank_waluta"), QStringLiteral("PLN"));
        }
        ZakonczPierwszyRaz(r);
    }
    // Runs on every load, after any defaults.
    EdytowalnoscOPP(r, OPP36L);
}

void TVXTCalcDataPIT36L::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // The OPP printout takes the year cell, the form prefix, the OPP cells and jeden_procent.
    DrukOPP(r, L("rok"), QStringLiteral("kom_pit36L_"), OPP36L, L("jeden_procent"));
}

} // namespace davevo
