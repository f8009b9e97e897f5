/*
 * Derives the PIT-37 return for a taxpayer and, in parallel cells, a spouse. Each person's entries
 * by source give incomes, and exempt amounts and contributions are capped. PIT/O and PIT/D
 * deductions then reduce the joint income and then the tax, and the settlement yields the amount
 * to pay or the overpayment, the child-relief refund and the OPP amount. CalcData reads the PIT/O
 * and PIT/D attachment sums once into a Zalaczniki value and passes it down a fixed sequence of
 * steps that otherwise share only the report's cells, each reading what an earlier one wrote. Name
 * builders and the KomorkiOsoby tables map one calculation onto either person's cells, while
 * LoadData fills the header for both persons, sets first-load defaults and switches the spouse's
 * cells on or off by CzyMalzonek.
 */
#include "calc/pit37_calc.h"

#include "calc/opcje_obliczen.h"
#include "calc/opp_wspolne.h"
#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vxt_annex_list.h"

#include <algorithm>

namespace davevo {

namespace {

QString p37(const char* item) { return QStringLiteral("kom_pit37_") + QLatin1String(item); }

// An entry cell of the taxpayer or, with `malz`, of the spouse.
QString wpis(const char* item, bool malz)
{
    // wpis("doch_przych_praca", true) gives kom_pit37_doch_przych_praca_malz; with false the
    // suffix is left off.
    return p37(item) + (malz ? QStringLiteral("_malz") : QString());
}

// The revenue and cost entries of each source come in matching pairs, summed per person by
// sumaWpisow.
const char* const PrzychodyPracy[] = {"doch_przych_praca", "doch_przych_praca_art22_ust9"};
const char* const KosztyPracy[] = {"doch_koszt_praca", "doch_koszt_praca_art22_ust9"};
const char* const PrzychodyDziela[] = {"doch_przych_dzielo", "doch_przych_dzielo2"};
const char* const KosztyDziela[] = {"doch_koszt_dzielo", "doch_koszt_dzielo2"};
const char* const PrzychodyPraw[] = {"doch_przych_prawa", "doch_przych_prawa_art22_ust9"};
const char* const KosztyPraw[] = {"doch_koszt_prawa", "doch_koszt_prawa_art22_ust9"};
// The five advance entries, summed into each person's advance total.
const char* const Zaliczki[] = {"doch_zaliczka_praca", "doch_zaliczka_emerytury", "doch_zaliczka_dzielo",
                                "doch_zaliczka_prawa", "doch_zaliczka_inne"};
// Totals of every entry. Pension, practice and maternity revenue have no cost entry, so
// WszystkieKoszty lists fewer names, and neither total is used to derive income.
const char* const WszystkiePrzychody[] = {
    "doch_przych_praca", "doch_przych_praca_art22_ust9", "doch_przych_emerytury", "doch_przych_dzielo",
    "doch_przych_dzielo2", "doch_przych_prawa", "doch_przych_prawa_art22_ust9", "doch_przych_inne",
    "doch_przych_inne_praktyki", "doch_przych_inne_zasilki_maciez"};
const char* const WszystkieKoszty[] = {"doch_koszt_praca", "doch_koszt_praca_art22_ust9", "doch_koszt_dzielo",
                                       "doch_koszt_dzielo2", "doch_koszt_prawa", "doch_koszt_prawa_art22_ust9",
                                       "doch_koszt_inne"};

// N is deduced from the array, so each list is summed in full for the chosen person.
template<std::size_t N>
double sumaWpisow(const TVXTReport* r, const char* const (&items)[N], bool malz)
{
    double suma = 0;
    for (const char* item : items)
        suma += F(r, wpis(item, malz));
    return suma;
}

// A person's four exempt amounts, capped together at LimitUlgZerowych.
QStringList grupaZwolnien(bool malz)
{
    return {wpis("zwolnione_praca", malz), wpis("zwolnione_zlecenie", malz), wpis("zwolnione_praktyki", malz),
            wpis("zwolnione_macierzynski", malz)};
}

// Result cells of one person: the spouse's names follow no single pattern.
struct KomorkiOsoby {
    // prefiksPracy, prefiksPraw and prefiksInnych are suffixes appended to the source names, e.g.
    // kom_pit37_praca_dochod_podatnik; every other field is a full cell name.
    QString prefiksPracy, emerytura, dzieloDochod, dzieloStrata, prefiksPraw, prefiksInnych, praktyki, zasilki;
    QString razemPrzychod, razemKoszt, razemDochod, razemZaliczka, zwolnioneRazem, ubSpol, czescB;
};

// Both tables are built on the first call; the spouse's dzielo results go to the
// dzialalnosc_*_malzonek cells as named.
const KomorkiOsoby& komorkiOsoby(bool malz)
{
    static const KomorkiOsoby podatnik{
        QStringLiteral("_podatnik"), p37("emerytura_dochod_podatnik"), p37("doch_1_dzielo_dochod"),
        p37("doch_1_dzielo_strata"), QStringLiteral("_podatnik"), QStringLiteral("_podatnik"),
        p37("praktyki_dochod"), p37("zasilki_maciez_dochod"), p37("razem_przy_podatnik"),
        p37("razem_koszt_podatnik"), p37("razem_dochod_podatnik"), p37("razem_zaliczka_podatnik"),
        p37("razem_podatnik"), p37("ub_spol"), p37("odliczenia_czescb_pito_podatnik")};
    static const KomorkiOsoby malzonek{
        QStringLiteral("_malzonek"), p37("emerytura_dochod_malzonek"), p37("dzialalnosc_dochod_malzonek"),
        p37("dzialalnosc_strata_malzonek"), QStringLiteral("_malzonek"), QStringLiteral("_malzonek"),
        p37("praktyki_dochod_malz"), p37("zasilki_maciez_dochod_malz"), p37("razem_przy_malzonek"),
        p37("razem_koszt_malzonek"), p37("razem_dochod_malzonek"), p37("razem_zaliczka_malzonek"),
        p37("razem_malzonek"), p37("ub_spol_malz"), p37("odliczenia_czescb_pito_malzonek")};
    return malz ? malzonek : podatnik;
}

// Sums over the attachments.
struct Zalaczniki {
    // Index 0 is the taxpayer and 1 the spouse; odliczeniaCzesciB indexes Ob with the bool malz.
    double Ob[2] = {0, 0}, Oc[2] = {0, 0}, due[2] = {0, 0}, chd[2] = {0, 0};
    // Each PIT/D relief is held both as per-person amounts (the Rev members) and as the form's
    // total, for zPitD to choose between.
    double DintRev = 0, Dint = 0, DincRev = 0, Dinc = 0, DtaxRev = 0, Dtax = 0;
};

Zalaczniki sumyZalacznikow(const TVXTReport* r)
{
    // PIT/O is summed with type 0 and PIT/D with the report's TypeTag.
    const TVXTAnnexList& z = r->AnnexList();
    const QString pitO = QStringLiteral("PIT/O");
    const QString pitD = QStringLiteral("PIT/D");
    auto sumO = [&](const QString& cell) { return z.SumCellByNameFloat(pitO, cell, 0, nullptr); };
    auto sumD = [&](const QString& cell) { return z.SumCellByNameFloat(pitD, cell, r->TypeTag, nullptr); };
    Zalaczniki s;
    const QString osoby[2] = {QStringLiteral("podatnik"), QStringLiteral("malzonek")};
    for (int o = 0; o < 2; ++o) {
        s.Ob[o] = sumO(QStringLiteral("kom_pitO_razem_od_dochodu_") + osoby[o]);
        s.Oc[o] = sumO(QStringLiteral("kom_pitO_razem_od_podatku_") + osoby[o]);
        s.chd[o] = sumO(QStringLiteral("kom_pitO_dzieci_") + osoby[o]);
        // The amounts due are summed over numbered cells, from
        // kom_pitO_przyslugujace_odliczenie_podatnik1 up to LimitDzieciPITO.
        for (int i = 1; i <= LimitDzieciPITO; ++i)
            s.due[o] += sumO(QStringLiteral("kom_pitO_przyslugujace_odliczenie_") + osoby[o] + QString::number(i));
    }
    s.DintRev = sumD(QStringLiteral("kom_pitD_odliczenie_przychodu_podatnik_pit36_37"))
                + sumD(QStringLiteral("kom_pitD_odliczenie_przychodu_malzonek_pit36_37"));
    s.Dint = sumD(QStringLiteral("kom_pitD_kwota_odsetek_pit36_37"));
    s.DincRev = sumD(QStringLiteral("kom_pitD_odliczenie_przychodu_podatnik_pit36_37_1"))
                + sumD(QStringLiteral("kom_pitD_odliczenie_przychodu_malzonek_pit36_37_1"));
    s.Dinc = sumD(QStringLiteral("kom_pitD_ogolem_odliczenia_pit36_37"));
    s.DtaxRev = sumD(QStringLiteral("kom_pitD_odliczenie_podatku_podatnik_pit36_37"))
                + sumD(QStringLiteral("kom_pitD_odliczenie_podatku_malzonek_pit36_37"));
    s.Dtax = sumD(QStringLiteral("kom_pitD_razem_odliczenia_od_podatku_pit36_37"));
    return s;
}

// A PIT/D amount given per person wins over the form's total when it is there.
double zPitD(double rozdzielone, double ogolem, double limit)
{
    // The per-person sum wins only when it is positive: rozdzielone 0, ogolem 500 and limit 300
    // give 300, while rozdzielone 200 gives 200.
    return std::min(rozdzielone > 0 ? rozdzielone : ogolem, limit);
}

// For each person the exempt group is capped and then its capped sum is stored; no later step here
// adds the exempt amounts to income.
void rozdzielZwolnienia(TVXTReport* r, TVXTCustomCell* ACell)
{
    for (bool malz : {false, true}) {
        const QStringList grupa = grupaZwolnien(malz);
        TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, grupa);
        RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), LimitUlgZerowych, grupa, 0, false);
        SetF(r, komorkiOsoby(malz).zwolnioneRazem, Suma(r, grupa));
    }
}

void dochodyZeZrodel(TVXTReport* r, bool malz)
{
    const KomorkiOsoby& k = komorkiOsoby(malz);
    // DochodIStrata gets the income cell, the loss cell, the revenue and the costs, so each source
    // keeps its own income and loss.
    DochodIStrata(r, p37("praca_dochod") + k.prefiksPracy, p37("praca_strata") + k.prefiksPracy,
                  sumaWpisow(r, PrzychodyPracy, malz), sumaWpisow(r, KosztyPracy, malz));
    // Pension, practice and maternity revenue have no costs and are copied as income.
    SetF(r, k.emerytura, F(r, wpis("doch_przych_emerytury", malz)));
    DochodIStrata(r, k.dzieloDochod, k.dzieloStrata, sumaWpisow(r, PrzychodyDziela, malz),
                  sumaWpisow(r, KosztyDziela, malz));
    DochodIStrata(r, p37("prawa_dochod") + k.prefiksPraw, p37("prawa_strata") + k.prefiksPraw,
                  sumaWpisow(r, PrzychodyPraw, malz), sumaWpisow(r, KosztyPraw, malz));
    DochodIStrata(r, p37("inne_dochod") + k.prefiksInnych, p37("inne_strata") + k.prefiksInnych,
                  F(r, wpis("doch_przych_inne", malz)), F(r, wpis("doch_koszt_inne", malz)));
    SetF(r, k.praktyki, F(r, wpis("doch_przych_inne_praktyki", malz)));
    SetF(r, k.zasilki, F(r, wpis("doch_przych_inne_zasilki_maciez", malz)));
}

void sumyOsoby(TVXTReport* r, bool malz)
{
    const KomorkiOsoby& k = komorkiOsoby(malz);
    SetF(r, k.razemPrzychod, sumaWpisow(r, WszystkiePrzychody, malz));
    SetF(r, k.razemKoszt, sumaWpisow(r, WszystkieKoszty, malz));
    // Only the income cells add up, so a loss in one source does not offset income from another.
    SetF(r, k.razemDochod,
         F(r, p37("praca_dochod") + k.prefiksPracy) + F(r, k.emerytura) + F(r, k.dzieloDochod)
             + F(r, p37("prawa_dochod") + k.prefiksPraw) + F(r, p37("inne_dochod") + k.prefiksInnych)
             + F(r, k.praktyki) + F(r, k.zasilki));
    SetF(r, k.razemZaliczka, sumaWpisow(r, Zaliczki, malz));
}

// Contributions are capped at the person's total income, so this has to follow sumyOsoby.
void skladkiDoWysokosciDochodu(TVXTReport* r, TVXTCustomCell* ACell, bool malz)
{
    const KomorkiOsoby& k = komorkiOsoby(malz);
    const QStringList grupa{k.ubSpol};
    TVXTCustomCell* biezaca = BiezacaWGrupie(r, ACell, grupa);
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), F(r, k.razemDochod), grupa, 0, false);
}

void odliczeniaCzesciB(TVXTReport* r, const Zalaczniki& z)
{
    for (bool malz : {false, true}) {
        const KomorkiOsoby& k = komorkiOsoby(malz);
        // Part B is the lesser of the PIT/O amount and income less capped contributions; PIT/O
        // 3000, income 10000 and contributions 8000 give 2000.
        SetF(r, k.czescB, std::min(z.Ob[malz], F(r, k.razemDochod) - F(r, k.ubSpol)));
    }
}

// Income of both persons after contributions and PIT/O deductions.
double dochodPrzedUlgaOdsetkowa(const TVXTReport* r)
{
    // The joint income of both persons, whichever way of taxation is chosen.
    return F(r, p37("razem_dochod_podatnik")) + F(r, p37("razem_dochod_malzonek"))
           - (F(r, p37("ub_spol")) + F(r, p37("ub_spol_malz")) + F(r, p37("odliczenia_czescb_pito_podatnik"))
              + F(r, p37("odliczenia_czescb_pito_malzonek")));
}

void dochodPoOdliczeniach(TVXTReport* r, const Zalaczniki& z)
{
    const double A = dochodPrzedUlgaOdsetkowa(r);
    // The PIT/D interest relief is limited to that joint income.
    SetF(r, p37("ulga_odsetkowa_pitd"), zPitD(z.DintRev, z.Dint, A));
    SetF(r, p37("dochod_po_odliczeniach"), A - F(r, p37("ulga_odsetkowa_pitd")));
}

void odliczenieMieszkanioweOdDochodu(TVXTReport* r, const Zalaczniki& z)
{
    // A positive _POMOC value is taken as it is; otherwise the PIT/D amount chosen by zPitD is
    // limited to income after deductions.
    const double pomoc = F(r, p37("doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid_POMOC"));
    const double dochod = F(r, p37("dochod_po_odliczeniach"));
    SetF(r, p37("doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid"),
         pomoc > 0 ? pomoc : zPitD(z.DincRev, z.Dinc, dochod));
}

void podstawaIPodatek(TVXTReport* r)
{
    const double B0 = F(r, p37("dochod_po_odliczeniach")) - F(r, p37("doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid"));
    // sposob_1 taxes B0 as one base rounded by Zaokraglij.
    if (B(r, p37("sposob_1"))) {
        SetF(r, p37("podstawa_obl_podatku"), Zaokraglij(0, B0));
        SetF(r, p37("obliczenie_podatku"), Max0(PodatekWgSkali(F(r, p37("podstawa_obl_podatku")))));
    } else {
        // Every way but the individual one halves the couple's income.
        SetF(r, p37("podstawa_obl_podatku"), Zaokraglij(0, B0 / 2));
        // Twice the scale tax on the halved base: B0 120000 gives a base of Zaokraglij(0, 60000)
        // and twice its scale tax.
        SetF(r, p37("obliczenie_podatku"), Max0(2 * PodatekWgSkali(F(r, p37("podstawa_obl_podatku")))));
    }
}

void podatekPoOdliczeniach(TVXTReport* r, const Zalaczniki& z)
{
    // Part C from PIT/O for each person; both then lower the tax together.
    SetF(r, p37("odliczenia_czescc_pito_podatnik"), z.Oc[0]);
    SetF(r, p37("odliczenia_czescc_pito_malzonek"), z.Oc[1]);
    SetF(r, p37("podatek_po_odliczeniach"),
         Max0(F(r, p37("obliczenie_podatku")) + F(r, p37("doliczenie_do_podatku"))
              - (F(r, p37("odliczenia_czescc_pito_podatnik")) + F(r, p37("odliczenia_czescc_pito_malzonek")))));
}

void podatekNalezny(TVXTReport* r, const Zalaczniki& z)
{
    const double P = F(r, p37("podatek_po_odliczeniach"));
    const double pomoc = F(r, p37("odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd_POMOC"));
    // The housing tax relief never exceeds P, because a _POMOC value is capped by it and zPitD
    // gets P as the limit; the tax due is therefore P less at most P.
    SetF(r, p37("odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd"),
         pomoc > 0 ? std::min(pomoc, P) : zPitD(z.DtaxRev, z.Dtax, P));
    SetF(r, p37("podatek_nalezny"), P - F(r, p37("odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd")));
}

void doZaplatyLubNadplata(TVXTReport* r)
{
    // The advances of both persons count against the joint tax due.
    const double Z = F(r, p37("razem_zaliczka_podatnik")) + F(r, p37("razem_zaliczka_malzonek"));
    const double nalezny = F(r, p37("podatek_nalezny"));
    SetF(r, p37("do_zaplaty"), Max0(nalezny - Z));
    SetF(r, p37("nadplata"), Max0(Z - nalezny));
}

void zwrotUlgiNaDzieci(TVXTReport* r, const Zalaczniki& z)
{
    // Per person, the amount due less the amount deducted; this can be negative.
    SetF(r, p37("roznica_miedzy_kwota_przyslugujaca"), z.due[0] - z.chd[0]);
    SetF(r, p37("roznica_miedzy_kwota_przyslugujaca_malz"), z.due[1] - z.chd[1]);
    const double roznice = F(r, p37("roznica_miedzy_kwota_przyslugujaca"))
                           + F(r, p37("roznica_miedzy_kwota_przyslugujaca_malz"));
    const double skladki = F(r, p37("skladki_na_ub_sp_i_zdr")) + F(r, p37("skladki_na_ub_sp_i_zdr_malz"));
    // A relief deducted beyond what was due leaves nothing to refund; it never
    // lowers the refund of an overpaid tax.
    SetF(r, p37("przyslugujaca_kwota_roznicy"), Max0(std::min(roznice, skladki)));
    // Reads nadplata, so doZaplatyLubNadplata must run first.
    SetF(r, p37("laczna_kwota_zwrotu"), F(r, p37("nadplata")) + F(r, p37("przyslugujaca_kwota_roznicy")));
}

void kwotaOPP(TVXTReport* r)
{
    // 0 while the KRS cell is empty; otherwise taken from podatek_nalezny.
    SetF(r, p37("kwta_1_procent"), S(r, p37("krs")).isEmpty() ? 0 : ObliczKwoteOPP(F(r, p37("podatek_nalezny"))));
}

void liczbyZalacznikow(TVXTReport* r)
{
    const TVXTAnnexList& z = r->AnnexList();
    // Every count uses type 0.
    SetI(r, p37("zal_pitO"), z.CountReportByName(QStringLiteral("PIT/O"), 0));
    SetI(r, p37("zal_pitd"), z.CountReportByName(QStringLiteral("PIT/D"), 0));
    SetI(r, p37("zal_pit2k"), z.CountReportByName(QStringLiteral("PIT-2K"), 0));
}

const KomorkiOPP OPP37{p37("krs"), QStringLiteral("cb_pit37_zgoda"), p37("cel")};

// Header of the form from the wizard's person data.
void naglowek(TVXTReport* r)
{
    TKreatorDaneNode& g = AktualneDaneKreatora->Globalne();
    auto tekst = [&](const char* cell, const char* value) {
        SetS(r, p37(cell), g.GetWartoscAsString(QLatin1String(value)));
    };
    SetI(r, p37("rok"), g.GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    tekst("urzad", "urzad_skarbowy");
    // The same cells are filled for each person from the wizard's `pod` or `mal` values; for
    // example, kom_pit37_nazwisko_malzonek comes from mal_Nazwisko.
    for (const char* osoba : {"pod", "mal"}) {
        const QString o = QLatin1String(osoba);
        const QString kto = o == QLatin1String("pod") ? QStringLiteral("_podatnik") : QStringLiteral("_malzonek");
        auto t = [&](const QString& cell, const QString& value) {
            SetS(r, QStringLiteral("kom_pit37_") + cell + kto, g.GetWartoscAsString(o + value));
        };
        t(QStringLiteral("NIP_PESEL"), QStringLiteral("_PESEL_NIP"));
        t(QStringLiteral("nazwisko"), QStringLiteral("_Nazwisko"));
        t(QStringLiteral("imie"), QStringLiteral("_Imie1"));
        r->GetCell(QStringLiteral("kom_pit37_data_ur") + kto)->SetAsDate(g.GetWartoscAsDate(o + QStringLiteral("_dataur")));
        t(QStringLiteral("kraj"), QStringLiteral("_kraj"));
        t(QStringLiteral("wojew"), QStringLiteral("_wojewodztwo"));
        t(QStringLiteral("powiat"), QStringLiteral("_powiat"));
        t(QStringLiteral("gmina"), QStringLiteral("_gmina"));
        t(QStringLiteral("ulica"), QStringLiteral("_ulica"));
        t(QStringLiteral("dom"), QStringLiteral("_nrdomu"));
        t(QStringLiteral("lokal"), QStringLiteral("_nrlokalu"));
        t(QStringLiteral("miasto"), QStringLiteral("_miejscowosc"));
        t(QStringLiteral("kod_poczt"), QStringLiteral("_kodpocztowy"));
    }
    // Phone and e-mail come from the taxpayer's data only, and only when the flag is exactly 1.
    const bool kontakt = g.GetWartoscAsInteger(QStringLiteral("pod_czy_telefon_email")) == 1;
    SetS(r, p37("telefon"), kontakt ? g.GetWartoscAsString(QStringLiteral("pod_telefon")) : QString());
    SetS(r, p37("mail"), kontakt ? g.GetWartoscAsString(QStringLiteral("pod_email")) : QString());

    // Builds the identifier cell's label from two versions of the text, one marking NIP and one
    // marking PESEL, with the person's form of address filled in.
    auto etykieta = [](const QString& identyfikator, const QString& kto) {
        return TVXTCalcDataBaza::EtykietaIdentyfikatora(
            identyfikator,
            QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s> %1 (skreśl ten, którego nie wskazujesz)").arg(kto),
            QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> %1 (skreśl ten, którego nie wskazujesz)").arg(kto));
    };
    TVXTCustomCell* idPod = r->GetCell(p37("NIP_PESEL_podatnik"));
    idPod->CellText = etykieta(idPod->AsString(), QStringLiteral("podatnika"));
    TVXTCustomCell* idMal = r->GetCell(p37("NIP_PESEL_malzonek"));
    // The spouse's label is rebuilt only when the spouse's identifier is not empty.
    if (!idMal->AsString().isEmpty())
        idMal->CellText = etykieta(idMal->AsString(), QStringLiteral("małżonka"));
}

// The spouse's way-of-taxation flag, the spouse's entry cells (wpis with true) and two spouse
// flags; the list is built once at start-up.
const QStringList ListaWlaczana = [] {
    QStringList l{p37("sposob_art29_malz")};
    for (const char* item :
         {"zwolnione_praca", "zwolnione_zlecenie", "zwolnione_praktyki", "zwolnione_macierzynski", "doch_przych_praca",
          "doch_koszt_praca", "doch_przych_praca_art22_ust9", "doch_koszt_praca_art22_ust9", "doch_zaliczka_praca",
          "doch_przych_emerytury", "doch_zaliczka_emerytury", "doch_przych_dzielo", "doch_koszt_dzielo",
          "doch_przych_dzielo2", "doch_koszt_dzielo2", "doch_zaliczka_dzielo", "doch_przych_prawa",
          "doch_koszt_prawa", "doch_przych_prawa_art22_ust9", "doch_koszt_prawa_art22_ust9", "doch_zaliczka_prawa",
          "doch_przych_inne", "doch_przych_inne_praktyki", "doch_przych_inne_zasilki_maciez", "doch_koszt_inne",
          "doch_zaliczka_inne", "ub_spol", "skladki_na_ub_sp_i_zdr"})
        l << wpis(item, true);
    l << p37("rezygnacja_malzonek") << p37("karta_rodziny_malzonek");
    return l;
}();

// Adds the four spouse relief cells, which ListaWlaczana does not include; mid(1) drops
// sposob_art29_malz, already listed first. ListaWlaczana is defined above, so it is built before
// this list reads it.
const QStringList ListaWylaczana = [] {
    QStringList l{p37("sposob_art29_malz"), p37("ulga_mlodzi_malz"), p37("ulga_powrot_malz"), p37("ulga_4plus_malz"),
                  p37("ulga_senior_malz")};
    l << ListaWlaczana.mid(1);
    return l;
}();

} // namespace

const TVXTCalcDataPIT37& TVXTCalcDataPIT37::Klasa()
{
    static const TVXTCalcDataPIT37 klasa;
    return klasa;
}

void TVXTCalcDataPIT37::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // The attachment sums are read once, before any step, and every later step uses this value.
    const Zalaczniki z = sumyZalacznikow(r);
    // Exemptions come first, and the income steps for both persons then run before any cap that
    // reads their totals.
    rozdzielZwolnienia(r, ACell);
    for (bool malz : {false, true}) {
        dochodyZeZrodel(r, malz);
        sumyOsoby(r, malz);
    }
    skladkiDoWysokosciDochodu(r, ACell, false);
    skladkiDoWysokosciDochodu(r, ACell, true);
    // Runs after the contribution caps, because part B reads the capped contributions.
    odliczeniaCzesciB(r, z);
    dochodPoOdliczeniach(r, z);
    odliczenieMieszkanioweOdDochodu(r, z);
    podstawaIPodatek(r);
    podatekPoOdliczeniach(r, z);
    podatekNalezny(r, z);
    doZaplatyLubNadplata(r);
    zwrotUlgiNaDzieci(r, z);
    kwotaOPP(r);
    liczbyZalacznikow(r);
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP37.krs))
        UstawCelOPP(r->GetCell(OPP37.cel), S(r, OPP37.krs));
}

void TVXTCalcDataPIT37::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    naglowek(r);
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna) {
            // Under mass import the purpose and the way of taxation are not preset, but the OPP
            // defaults and the currency still are.
            if (!Dane().CzyMasowyImport) {
                SetB(r, p37("cel_1"), true);
                // sposob_2 for a spouse, sposob_1 otherwise.
                SetB(r, CzyMalzonek() ? p37("sposob_2") : p37("sposob_1"), true);
            }
            DomyslneOPP(r, OPP37);
            SetS(r, p37("bank_waluta"), QStringLiteral("PLN"));
        }
        ZakonczPierwszyRaz(r);
    }
    EdytowalnoscOPP(r, OPP37);
    // Runs on every load, after the first-load defaults.
    DisableEnableEditCells(r);
}

void TVXTCalcDataPIT37::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    // With a spouse the spouse's cells are enabled; without one they are disabled, along with the
    // spouse's relief cells.
    if (CzyMalzonek()) {
        for (const QString& c : ListaWlaczana)
            EnableEditCell(r, c);
    } else {
        for (const QString& c : ListaWylaczana)
            DisableEditCell(r, c);
    }
}

void TVXTCalcDataPIT37::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // The OPP printout takes the year cell, the form prefix, the OPP cells and kwta_1_procent.
    DrukOPP(r, p37("rok"), QStringLiteral("kom_pit37_"), OPP37, p37("kwta_1_procent"));
}

} // namespace davevo
