/*
 * Computes the PIT/O annex against its master return. Each pass numbers the copy and works out the
 * child relief row by row; on the person's first copy it then sums that relief over all PIT/O
 * copies with the same TypeTag. Next it holds the IKZE payments within the person's limit and caps
 * the income deductions, then the tax deductions, in groups whose limits come from the master's
 * cells through RozdzielLimit. It writes each person's totals and derives the donors' country
 * codes. NazwaMastera and TozsamoscOsobZalacznika also serve the PIT/D annex.
 */
#include "calc/pito_calc.h"

#include "calc/opcje_obliczen.h"
#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"

#include <algorithm>

namespace davevo {

namespace {

QString pO(const QString& item) { return QStringLiteral("kom_pitO_") + item; }
QString pO(const char* item) { return pO(QLatin1String(item)); }
// Example: nr("pesel_dziecko", 3) gives kom_pitO_pesel_dziecko3, with no separator before the
// number.
QString nr(const char* item, int i) { return pO(item) + QString::number(i); }

// The donation cap: 6% of the income it is taken from.
constexpr double StawkaLimituDarowizn = 0.06;

// Name by which PIT/O copies are picked out of the master's annex list.
const QString PITO = QStringLiteral("PIT/O");

// Suffix of a person's cells; the spouse's form is "_malzonek", not "_malz".
QString osoba(bool malz) { return malz ? QStringLiteral("_malzonek") : QStringLiteral("_podatnik"); }

// The fifteen income deductions of a person in the form's order; the spouse's
// school and youth-centre cells are named "_malz".
QStringList odliczeniaOdDochodu(bool malz, const std::vector<const char*>& items)
{
    QStringList l;
    for (const char* item : items) {
        const QString i = QLatin1String(item);
        // Example: for the spouse, "szkoly" gives kom_pitO_szkoly_malz while "IKZE" gives
        // kom_pitO_IKZE_malzonek; for the taxpayer every item takes "_podatnik".
        if (malz && (i == QLatin1String("szkoly") || i == QLatin1String("palac")))
            l << pO(i + QStringLiteral("_malz"));
        else
            l << pO(i + osoba(malz));
    }
    return l;
}

// All fifteen deductions; used for PIT-36 and PIT-37 masters and for both persons' totals.
const std::vector<const char*> O15 = {"darowizny_art26", "darowizny_kultu", "darowizny_krwiodawstwa", "szkoly",
                                      "palac", "darowizny", "rehabilitacja", "zwrot_swiadczen", "internet",
                                      "nowe_technologie", "IKZE", "skl_czlonkowskie", "zabytki", "udzialy", "inne"};
// The same fifteen cells in another order, for a PIT-36S master.
const std::vector<const char*> O15Bez36S = {"darowizny_art26", "darowizny_kultu", "darowizny_krwiodawstwa",
                                            "szkoly", "palac", "darowizny", "rehabilitacja", "skl_czlonkowskie",
                                            "zabytki", "udzialy", "zwrot_swiadczen", "internet", "nowe_technologie",
                                            "IKZE", "inne"};
// Fourteen cells, without udzialy, for PIT-28 and PIT-28S masters.
const std::vector<const char*> O15Bez28 = {"darowizny_art26", "darowizny_kultu", "darowizny_krwiodawstwa", "szkoly",
                                           "palac", "darowizny", "rehabilitacja", "zwrot_swiadczen", "internet",
                                           "nowe_technologie", "IKZE", "skl_czlonkowskie", "zabytki", "inne"};
// Twelve cells, without skl_czlonkowskie, zabytki and udzialy, for a PIT-36L master.
const std::vector<const char*> O12_36L = {"darowizny_art26", "darowizny_kultu", "darowizny_krwiodawstwa", "szkoly",
                                          "palac", "darowizny", "rehabilitacja", "zwrot_swiadczen", "internet",
                                          "nowe_technologie", "IKZE", "inne"};

QStringList T5(bool malz)
{
    QStringList l;
    // The five tax deductions of one person; for the spouse the child relief cell is
    // kom_pitO_dzieci_malzonek.
    for (const char* item : {"uczniowie", "ub_spoleczne", "dzieci", "ulga_art27", "inne_pod"})
        l << pO(QLatin1String(item) + osoba(malz));
    return l;
}

// Joint settlement: the two persons' tax deductions interleaved.
QStringList J10()
{
    // Ten cells of both persons in one group, so that they share a single limit.
    return {pO("uczniowie_podatnik"), pO("ub_spoleczne_podatnik"), pO("dzieci_malzonek"), pO("ulga_art27_podatnik"),
            pO("inne_pod_podatnik"),  pO("uczniowie_malzonek"),    pO("ub_spoleczne_malzonek"), pO("dzieci_podatnik"),
            pO("ulga_art27_malzonek"), pO("inne_pod_malzonek")};
}

bool maDziecko(const TVXTReport* r, int i)
{
    // A row counts as a child when its PESEL is non-blank, or when first name, surname and a date
    // of birth above 0 are all given; a name and surname without a date do not count.
    if (!S(r, nr("pesel_dziecko", i)).trimmed().isEmpty())
        return true;
    return !S(r, nr("imie_dziecko", i)).trimmed().isEmpty() && !S(r, nr("nazwisko_dziecko", i)).trimmed().isEmpty()
           && r->GetCell(nr("data_ur_dziecko", i))->AsDate() > 0;
}

// The relief for one child of one person: the guided wizard's own amount
// when it gave one, else months times the monthly amount of the child's place.
double ulgaNaDziecko(const TVXTReport* r, int i, bool malz, int miejsce, TKreatorMetoda metoda)
{
    const QString kto = malz ? QStringLiteral("malzonek") : QStringLiteral("podatnik");
    const double pomoc = F(r, pO(QStringLiteral("przyslugujace_odliczenie_") + kto + QString::number(i) + QStringLiteral("_pomoc")));
    // The wizard's amount wins only in the guided method and only when above 0. Otherwise the
    // months typed multiply UlgaNaDzieckoMiesiecznie at index miejsce − 1, so miejsce must lie
    // between 1 and 4.
    if (metoda == kmKreator && pomoc > 0)
        return pomoc;
    return r->GetCell(pO(QStringLiteral("liczba_miesiecy_") + kto + QString::number(i)))->AsInteger()
           * UlgaNaDzieckoMiesiecznie[miejsce - 1];
}

void ulgaNaDzieci(TVXTReport* r)
{
    // The method is read once for all rows.
    const TKreatorMetoda metoda = AktualneDaneKreatora->Metoda();
    // A later copy holds the 9th and further children: the highest place.
    int miejsce = std::min(LimitDzieciPITO * r->ReportNumber + 1, 4);
    int dzieci = 0;
    // Example on copy 0: miejsce starts at 1. If rows 1 and 3 hold children and row 2 is empty,
    // row 1 gets place 1 and row 3 gets place 2; places stop rising at 4.
    for (int i = 1; i <= LimitDzieciPITO; ++i) {
        // Both persons' amounts are zeroed first, so a row whose child was removed leaves nothing
        // behind.
        SetF(r, nr("przyslugujace_odliczenie_podatnik", i), 0);
        SetF(r, nr("przyslugujace_odliczenie_malzonek", i), 0);
        if (!maDziecko(r, i))
            continue;
        SetF(r, nr("przyslugujace_odliczenie_podatnik", i), ulgaNaDziecko(r, i, false, miejsce, metoda));
        SetF(r, nr("przyslugujace_odliczenie_malzonek", i), ulgaNaDziecko(r, i, true, miejsce, metoda));
        ++dzieci;
        miejsce = std::min(miejsce + 1, 4);
    }
    // The number of children on this copy, which copy 0 then sums.
    SetI(r, pO("dzieci_ile_pomoc"), dzieci);
}

void sumaUlgNaDzieci(TVXTReport* r)
{
    // Only copy 0 holds the totals; later copies write 0 into theirs.
    if (r->ReportNumber != 0) {
        SetI(r, pO("dzieci_ile"), 0);
        SetF(r, pO("dzieci_podatnik"), 0);
        SetF(r, pO("dzieci_malzonek"), 0);
        return;
    }
    const TVXTReport* master = r->MasterReport();
    // With a master, sums run over the master's PIT/O annexes with this TypeTag; without one, only
    // this copy's cells are read.
    auto sumF = [&](const QString& cell) {
        return master ? master->AnnexList().SumCellByNameFloat(PITO, cell, r->TypeTag, nullptr) : F(r, cell);
    };
    SetI(r, pO("dzieci_ile"),
         master ? master->AnnexList().SumCellByNameInteger(PITO, pO("dzieci_ile_pomoc"), r->TypeTag, nullptr)
                : r->GetCell(pO("dzieci_ile_pomoc"))->AsInteger());
    double podatnik = 0, malzonek = 0;
    for (int i = 1; i <= LimitDzieciPITO; ++i) {
        podatnik += sumF(nr("przyslugujace_odliczenie_podatnik", i));
        malzonek += sumF(nr("przyslugujace_odliczenie_malzonek", i));
    }
    SetF(r, pO("dzieci_podatnik"), podatnik);
    SetF(r, pO("dzieci_malzonek"), malzonek);
}

} // namespace

// Shared with RozdzielLimit through the cells' names: the IKZE limit of a
// person on this copy.
double LimitIKZEOsoby(const TVXTReport* r, bool malz)
{
    TVXTCustomCell* wiekszy = r->GetCell(malz ? QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_mal")
                                              : QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"));
    // The larger limit applies only while the box is both visible and ticked. LoadData hides the
    // box under a PIT-37 master, so LimitIKZE applies there.
    return wiekszy->visible && wiekszy->AsBoolean() ? LimitIKZESamozatrudnieni : LimitIKZE;
}

namespace {

// The IKZE payments show at most the person's limit; the amount typed stays.
void limitIKZE(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        TVXTCustomCell* ikze = r->GetCell(pO(QStringLiteral("IKZE") + osoba(malz)));
        const double limit = LimitIKZEOsoby(r, malz);
        ikze->SetRestrictedAsFloat(std::min(ikze->RealAsFloat(), limit));
    }
}

// Cells capped together: limit is the group's cap, and limitWlasny a second amount handed to
// RozdzielLimit, which for the income groups is the donation cap.
struct Grupa {
    QStringList komorki;
    double limit;
    double limitWlasny;
};

void rozdziel(TVXTReport* r, TVXTCustomCell* ACell, const Grupa& g)
{
    TVXTCustomCell* biezaca = nullptr;
    if (ACell && TVXTCalcDataBaza::CzyEdytowanyNaEkranie(r)) {
        // The user edits a PIT/O: only the group of the edited cell moves.
        if (!g.komorki.contains(ACell->name()))
            return;
        biezaca = ACell;
    } else {
        // A full pass, or an edit not made on screen, starts from the group's first cell, so every
        // group gets capped.
        biezaca = r->GetCell(g.komorki.first());
    }
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), g.limit, g.komorki, g.limitWlasny, false);
}

std::vector<Grupa> grupyOdDochodu(const TVXTReport* r, const TVXTReport* m)
{
    // One group per person whose income the master holds: two for PIT-36 and PIT-37, one for each
    // other master named here, and none for any other name, in which case nothing is capped.
    const QString nazwa = m->ReportName;
    auto f = [m](const char* cell) { return F(m, QLatin1String(cell)); };
    if (nazwa == QLatin1String("PIT-36S")) {
        // PIT-36S caps on the first-section income less past losses and the other deductions
        // already taken on the master, with no donation cap.
        const double limit = f("kom_pit36_doch_1_dzial_dochod") - f("kom_pit36_straty_lata_ub")
                             - f("kom_pit36_strata_nieodliczona_zmarly") - f("kom_pit36_odliczenia_czescb_pito_podatnik")
                             - f("kom_pit36_odliczenia_pitbr_podatnik")
                             - f("kom_pit36_odliczenie_kosztow_produkcji_probnej_art26ga")
                             - f("kom_pit36_odliczenie_kup_art28gb")
                             - f("kom_pit36_odliczenie_kup_dzialalnosc_sportowa_art26ha")
                             - f("kom_pit36_odliczenie_transakcje_platnicze_art26hd")
                             - f("kom_pit36_odliczenie_kup_robotyzacja_art52jb");
        return {{odliczeniaOdDochodu(false, O15Bez36S), limit, 0}};
    }
    if (nazwa == QLatin1String("PIT-36")) {
        // Example of the donation cap: a taxpayer's income of 50000 gives 0.06 × 50000 = 3000.
        return {{odliczeniaOdDochodu(false, O15),
                 f("kom_pit36_dochod_po_odliczeniach_strat_podatnik") - f("kom_pit36_ulga_odsetkowa_pitd")
                     - f("kom_pit36_dodatkowa_obnizka_podatnik") - f("kom_pit36_dochod_zw_podatnik"),
                 StawkaLimituDarowizn * (f("kom_pit36_doch_1_suma_dochod") + f("kom_pit36_dochod_dzieci_podatnik"))},
                {odliczeniaOdDochodu(true, O15),
                 f("kom_pit36_dochod_po_odliczeniach_strat_malz") - f("kom_pit36_ulga_odsetkowa_pitd")
                     - f("kom_pit36_dodatkowa_obnizka_malz") - f("kom_pit36_dochod_zw_malz"),
                 StawkaLimituDarowizn * (f("kom_pit36_doch_2_suma_dochod") + f("kom_pit36_dochod_dzieci_malz"))}};
    }
    if (nazwa == QLatin1String("PIT-37")) {
        return {{odliczeniaOdDochodu(false, O15), f("kom_pit37_razem_dochod_podatnik") - f("kom_pit37_ub_spol"),
                 StawkaLimituDarowizn * f("kom_pit37_razem_dochod_podatnik")},
                {odliczeniaOdDochodu(true, O15), f("kom_pit37_razem_dochod_malzonek") - f("kom_pit37_ub_spol_malz"),
                 StawkaLimituDarowizn * f("kom_pit37_razem_dochod_malzonek")}};
    }
    if (nazwa == QLatin1String("PIT-28") || nazwa == QLatin1String("PIT-28S")) {
        const double przychod = f("kom_pit28_przychod_razem_razem_art17") + f("kom_pit28_przychod_razem_razem");
        // Only PIT-28 also subtracts the contributions; PIT-28S caps on revenue less past losses.
        double limit = przychod - f("kom_pit28_straty_lata_ub");
        if (nazwa == QLatin1String("PIT-28"))
            limit -= f("kom_pit28_ub_spol");
        return {{odliczeniaOdDochodu(false, O15Bez28), limit, StawkaLimituDarowizn * przychod}};
    }
    if (nazwa == QLatin1String("PIT-36L")) {
        const double dochod = f("kom_pit36L_spec_dochod") + f("kom_pit36L_dzialanosc_dochod");
        // PIT-36L caps on both incomes less past losses and contributions.
        return {{odliczeniaOdDochodu(false, O12_36L), dochod - f("kom_pit36L_straty_lata_ub") - f("kom_pit36L_ub_spol"),
                 StawkaLimituDarowizn * dochod}};
    }
    (void)r;
    return {};
}

// What the earlier copies of the same person took from the tax.
double odliczeniaInnychKopii(const TVXTReport* r, const TVXTReport* m)
{
    // Example: copies 0 and 1 with this TypeTag took 300 and 200 from the tax, so copy 2's limit
    // is the master's tax less 500. Copies with another TypeTag and later copies are skipped.
    double suma = 0;
    for (int i = 0; i < m->AnnexList().Count(); ++i) {
        const TVXTReport* z = m->AnnexList().Items(i);
        if (z->ReportName == PITO && z->TypeTag == r->TypeTag && z->ReportNumber < r->ReportNumber)
            suma += F(z, pO("razem_od_podatku_podatnik"));
    }
    return suma;
}

std::vector<Grupa> grupyOdPodatku(const TVXTReport* r, const TVXTReport* m)
{
    const QString nazwa = m->ReportName;
    // True when either of the two method boxes on the master is ticked.
    auto sposob = [m](const QString& prefiks, int a, int b) {
        return B(m, prefiks + QString::number(a)) || B(m, prefiks + QString::number(b));
    };
    if (nazwa == QLatin1String("PIT-36") || nazwa == QLatin1String("PIT-37")) {
        const bool pit36 = nazwa == QLatin1String("PIT-36");
        const QString prefiks = pit36 ? QStringLiteral("kom_pit36_sposob_") : QStringLiteral("kom_pit37_sposob_");
        // PIT-36 caps on its tax cell, PIT-37 on the computed tax plus the additions to it.
        const double limit = pit36 ? F(m, QStringLiteral("kom_pit36_podatek"))
                                   : F(m, QStringLiteral("kom_pit37_obliczenie_podatku"))
                                         + F(m, QStringLiteral("kom_pit37_doliczenie_do_podatku"));
        // Boxes 1 or 4 cap the taxpayer's five deductions alone, and boxes 2 or 3 cap the joint
        // ten; with both pairs ticked, 1 or 4 wins, and with none ticked there is no group.
        if (sposob(prefiks, 1, 4))
            return {{T5(false), limit, 0}};
        if (sposob(prefiks, 2, 3))
            return {{J10(), limit, 0}};
        return {};
    }
    // PIT-28 and PIT-36L share their tax among the copies through odliczeniaInnychKopii; any other
    // name, PIT-28S included, gets no group.
    if (nazwa == QLatin1String("PIT-28"))
        return {{T5(false), F(m, QStringLiteral("kom_pit28_ryczalt_od_przy_ewidenc_1")) - odliczeniaInnychKopii(r, m), 0}};
    if (nazwa == QLatin1String("PIT-36L"))
        return {{T5(false), F(m, QStringLiteral("kom_pit36L_podatek")) - odliczeniaInnychKopii(r, m), 0}};
    return {};
}

void razemOdDochodu(TVXTReport* r)
{
    // The totals always use the full fifteen-item list for both persons, whatever the master.
    for (bool malz : {false, true})
        SetF(r, pO(QStringLiteral("razem_od_dochodu") + osoba(malz)), Suma(r, odliczeniaOdDochodu(malz, O15)));
}

void razemOdPodatku(TVXTReport* r)
{
    // Each person's total is the sum of that person's five tax-deduction cells.
    for (bool malz : {false, true})
        SetF(r, pO(QStringLiteral("razem_od_podatku") + osoba(malz)), Suma(r, T5(malz)));
}

void kodyKrajow(TVXTReport* r)
{
    // Each donor row's code is derived from its country name through SkrotKraju.
    for (int i = 1; i <= LimitDarczyncowPITO; ++i)
        SetS(r, nr("kod_kraju_darowizna", i), SkrotKraju(S(r, nr("kraj_darowizna", i))));
}

// Holds the spouse's fifteen income deductions, four tax deductions (the child relief is left
// out), each donor row's amount, and each child row's months and 4plus cells.
const QStringList ZbiorMalzonka = [] {
    QStringList l = odliczeniaOdDochodu(true, O15);
    for (const char* item : {"uczniowie", "ub_spoleczne", "ulga_art27", "inne_pod"})
        l << pO(QLatin1String(item) + QStringLiteral("_malzonek"));
    for (int i = 1; i <= LimitDarczyncowPITO; ++i)
        l << nr("kwota_malzonek_darowizna", i);
    for (int i = 1; i <= LimitDzieciPITO; ++i)
        l << nr("liczba_miesiecy_malzonek", i) << nr("4plus_malzonek", i);
    return l;
}();

// The disability cell and the taxpayer's months for each child row, closed under masters that have
// no child relief.
const QStringList ZbiorMiesiecyDzieci = [] {
    QStringList l{pO("dzieci_niepelnosprawnosc")};
    for (int i = 1; i <= LimitDzieciPITO; ++i)
        l << nr("liczba_miesiecy_podatnik", i);
    return l;
}();

// Ten taxpayer cells that are closed under a PIT-36L or PIT-36LS master.
const QStringList NiedozwoloneWPIT36L = {pO("darowizny_art26_podatnik"),    pO("darowizny_kultu_podatnik"),
                                         pO("darowizny_krwiodawstwa_podatnik"), pO("palac_podatnik"),
                                         pO("rehabilitacja_podatnik"),      pO("zwrot_swiadczen_podatnik"),
                                         pO("internet_podatnik"),           pO("skl_czlonkowskie_podatnik"),
                                         pO("uczniowie_podatnik"),          pO("ub_spoleczne_podatnik")};

void wylacz(TVXTReport* r, const QStringList& komorki)
{
    for (const QString& c : komorki)
        TVXTCalcDataBaza::DisableEditCell(r, c);
}

} // namespace

QString NazwaMastera(const TVXTReport* AReport)
{
    // An empty name when there is no master, so comparing it with any form name fails.
    return AReport->MasterReport() ? AReport->MasterReport()->ReportName : QString();
}

void TozsamoscOsobZalacznika(TVXTReport* r, const QString& prefiks)
{
    // Copies the persons from the wizard's global data into cells named prefix, field and person,
    // for example kom_pitO_nazwisko_podatnik.
    TKreatorDaneNode& g = AktualneDaneKreatora->Globalne();
    auto etykieta = [](const QString& id, const QString& kto) {
        // The label comes from EtykietaIdentyfikatora, given two texts that differ in which half
        // is marked as struck out.
        return TVXTCalcDataBaza::EtykietaIdentyfikatora(
            id, QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić) %1").arg(kto),
            QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić) %1").arg(kto));
    };
    auto osoba = [&](const QString& kto, const QString& id, const QString& nazwisko, const QString& imie,
                     const QString& dataur) {
        SetS(r, prefiks + QStringLiteral("NIP_PESEL_") + kto, g.GetWartoscAsString(id));
        SetS(r, prefiks + QStringLiteral("nazwisko_") + kto, g.GetWartoscAsString(nazwisko));
        SetS(r, prefiks + QStringLiteral("imie_") + kto, g.GetWartoscAsString(imie));
        r->GetCell(prefiks + QStringLiteral("data_ur_") + kto)->SetAsDate(g.GetWartoscAsDate(dataur));
    };
    osoba(QStringLiteral("podatnik"), QStringLiteral("pod_PESEL_NIP"), QStringLiteral("pod_Nazwisko"),
          QStringLiteral("pod_Imie1"), QStringLiteral("pod_dataur"));
    TVXTCustomCell* idPod = r->GetCell(prefiks + QStringLiteral("NIP_PESEL_podatnik"));
    idPod->CellText = etykieta(idPod->AsString(), QStringLiteral("podatnika"));

    // The spouse comes from the married-person fields when malzonek_wybr is set, otherwise from
    // the partner fields when czy_pozostaje_w_zwiazku is set; only the first case rebuilds the
    // spouse's label, and in any other case the four cells are cleared.
    if (g.GetWartoscAsBoolean(QStringLiteral("malzonek_wybr"))) {
        osoba(QStringLiteral("malzonek"), QStringLiteral("mal_PESEL_NIP"), QStringLiteral("mal_Nazwisko"),
              QStringLiteral("mal_Imie1"), QStringLiteral("mal_dataur"));
        TVXTCustomCell* idMal = r->GetCell(prefiks + QStringLiteral("NIP_PESEL_malzonek"));
        idMal->CellText = etykieta(idMal->AsString(), QStringLiteral("małżonka"));
    } else if (g.GetWartoscAsBoolean(QStringLiteral("czy_pozostaje_w_zwiazku"))) {
        osoba(QStringLiteral("malzonek"), QStringLiteral("mal_zwiazek_NIPPESEL"), QStringLiteral("mal_zwiazek_nazwisko"),
              QStringLiteral("mal_zwiazek_imie"), QStringLiteral("mal_zwiazek_dataur"));
    } else {
        SetS(r, prefiks + QStringLiteral("NIP_PESEL_malzonek"), QString());
        SetS(r, prefiks + QStringLiteral("nazwisko_malzonek"), QString());
        SetS(r, prefiks + QStringLiteral("imie_malzonek"), QString());
        r->GetCell(prefiks + QStringLiteral("data_ur_malzonek"))->SetAsDate(0);
    }
}

const TVXTCalcDataPITO& TVXTCalcDataPITO::Klasa()
{
    // One shared instance, created on the first call.
    static const TVXTCalcDataPITO klasa;
    return klasa;
}

void TVXTCalcDataPITO::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    const QString master = NazwaMastera(r);
    // The copy's ordinal, counted from 1.
    SetI(r, pO("ile_zalocznikow"), r->ReportNumber + 1);
    // The child relief is skipped only for masters named exactly PIT-28 or PIT-36L.
    if (master != QLatin1String("PIT-28") && master != QLatin1String("PIT-36L")) {
        ulgaNaDzieci(r);
        sumaUlgNaDzieci(r);
    }
    // IKZE is held within its limit before the groups below read it.
    limitIKZE(r);
    // Income groups are capped and totalled before the tax groups; without a master, neither kind
    // is capped.
    if (const TVXTReport* m = r->MasterReport())
        for (const Grupa& g : grupyOdDochodu(r, m))
            rozdziel(r, ACell, g);
    razemOdDochodu(r);
    if (const TVXTReport* m = r->MasterReport())
        for (const Grupa& g : grupyOdPodatku(r, m))
            rozdziel(r, ACell, g);
    razemOdPodatku(r);
    kodyKrajow(r);
}

void TVXTCalcDataPITO::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    // The year comes from the global wizard data.
    SetI(r, pO("rok"), Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    TozsamoscOsobZalacznika(r, QStringLiteral("kom_pitO_"));

    const QString master = NazwaMastera(r);
    report::MemoView* etykieta = r->GetFastReportCell(QStringLiteral("lab_pitO_IKZE_czy_wiekszy_limit"));
    TVXTCustomCell* pod = r->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"));
    TVXTCustomCell* mal = r->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_mal"));
    // Under PIT-37 the larger-IKZE label and both boxes are hidden. Elsewhere the label and the
    // taxpayer's box show, the spouse's box shows only for PIT-36 with a spouse, and for masters
    // other than PIT-36 the taxpayer's box text is set to Tak.
    if (master == QLatin1String("PIT-37")) {
        if (etykieta)
            etykieta->visible = false;
        pod->visible = false;
        mal->visible = false;
    } else {
        if (etykieta)
            etykieta->visible = true;
        pod->visible = true;
        if (master == QLatin1String("PIT-36") && CzyMalzonek())
            mal->visible = true;
        if (master != QLatin1String("PIT-36"))
            pod->CellText = QStringLiteral("Tak");
    }

    if (CzyPierwszyRaz(r)) {
        // In the active method, every donor row's country starts as POLSKA, on the first load
        // only.
        if (Metoda() == kmAktywna)
            for (int i = 1; i <= LimitDarczyncowPITO; ++i)
                SetS(r, nr("kraj_darowizna", i), QStringLiteral("POLSKA"));
        ZakonczPierwszyRaz(r);
    }
    // Runs last, so the editable cells follow the master just read.
    DisableEnableEditCells(r);
}

void TVXTCalcDataPITO::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    const QString master = NazwaMastera(r);
    // PIT-36 and PIT-37 open or close the spouse set by CzyMalzonek, and PIT-36S closes it. The
    // PIT-36L pair also close the disallowed cells and the months, the PIT-28 pair the shares cell
    // and the months. Any other master changes nothing here.
    if (master == QLatin1String("PIT-36") || master == QLatin1String("PIT-37")) {
        for (const QString& c : ZbiorMalzonka)
            CzyMalzonek() ? EnableEditCell(r, c) : DisableEditCell(r, c);
    } else if (master == QLatin1String("PIT-36S")) {
        wylacz(r, ZbiorMalzonka);
    } else if (master == QLatin1String("PIT-36L") || master == QLatin1String("PIT-36LS")) {
        wylacz(r, ZbiorMalzonka);
        wylacz(r, NiedozwoloneWPIT36L);
        wylacz(r, ZbiorMiesiecyDzieci);
    } else if (master == QLatin1String("PIT-28") || master == QLatin1String("PIT-28S")) {
        wylacz(r, ZbiorMalzonka);
        wylacz(r, {pO("udzialy_podatnik")});
        wylacz(r, ZbiorMiesiecyDzieci);
    }
}

void TVXTCalcDataPITO::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // With the current-year option, the printed year is one above the declared year.
    if (Opcje().opcje().opcje_stosujObecnyRok_save)
        SetI(r, pO("rok"), Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")) + 1);
    for (int i = 1; i <= LimitDarczyncowPITO; ++i) {
        // Donor rows without a name print with country and code blank.
        if (S(r, nr("nazwa_darowizna", i)).isEmpty()) {
            SetS(r, nr("kraj_darowizna", i), QString());
            SetS(r, nr("kod_kraju_darowizna", i), QString());
        }
    }
    // The IKZE label, both boxes and kom_pitO_ulga_art27_czy_limit_pomoc are hidden on the
    // printout.
    if (report::MemoView* etykieta = r->GetFastReportCell(QStringLiteral("lab_pitO_IKZE_czy_wiekszy_limit")))
        etykieta->visible = false;
    for (const char* c : {"ster_pitO_IKZE_czy_wiekszy_limit_pod", "ster_pitO_IKZE_czy_wiekszy_limit_mal",
                          "kom_pitO_ulga_art27_czy_limit_pomoc"})
        r->GetCell(QLatin1String(c))->visible = false;
}

} // namespace davevo
