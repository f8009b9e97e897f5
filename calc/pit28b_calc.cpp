// PIT-28/B: a partner's share of two partnerships' lump-sum revenue per
// copy, the private-rental share split at the rental limit, the part the
// return's 0% reliefs exempt taken off, and the person's totals on copy 0.

#include "calc/pit28_calc.h"
#include "calc/zalacznik_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"

#include <algorithm>
#include <array>

namespace davevo {

namespace {

const QString PIT28B = QStringLiteral("PIT-28B");
constexpr std::array<const char*, 9> Stawki{"3", "55", "85", "10", "12", "125", "14", "15", "17"};

QString pB(const QString& item) { return QStringLiteral("kom_pit28B_") + item; }
QString pB(const char* item) { return pB(QLatin1String(item)); }
QString spolka(int n, const QString& item) { return pB(QStringLiteral("spolka_%1_").arg(n) + item); }
QString spolka(int n, const char* item) { return spolka(n, QLatin1String(item)); }
QString przychod(int n, const char* stawka) { return spolka(n, QStringLiteral("przychod_") + QLatin1String(stawka)); }
QString art17(int n, const char* stawka) { return spolka(n, QStringLiteral("przychod_art17_") + QLatin1String(stawka)); }
QString udzialStawki(int n, const char* stawka)
{
    return pB(QStringLiteral("przychod_udzial_%1_sp%2").arg(QLatin1String(stawka)).arg(n));
}
QString udzialArt17(int n, const char* stawka)
{
    return pB(QStringLiteral("przychod_udzial_%1_art17_sp%2").arg(QLatin1String(stawka)).arg(n));
}

bool czyStawka(const char* stawka, const char* jaka) { return QLatin1String(stawka) == QLatin1String(jaka); }

// The partner's share of an amount: percent × amount × 0.01, unrounded (the
// cell it is written into rounds it).
double czesc(const TVXTReport* r, int n, double kwota) { return F(r, spolka(n, "udzial")) * kwota * 0.01; }

bool czyMasterPIT28(const TVXTReport* r)
{
    return r->MasterReport() && r->MasterReport()->ReportName == QLatin1String("PIT-28");
}

// The partner's private-rental share of a partnership: in the guided method
// the wizard's rental part of the 8.5% column, otherwise the whole column.
double najem(const TVXTReport* r, int n, bool kreator)
{
    return czesc(r, n, F(r, kreator ? spolka(n, "przychod_85_najem_POMOC") : przychod(n, "85")));
}

// Private rental already taxed at 8.5% before partnership `n` of this copy:
// the person's own rental, the rental shares of the person's lower copies and,
// for partnership 2, partnership 1's. One limit holds for all of them.
double najemPrzed(const TVXTReport* r, int n, bool kreator)
{
    const TVXTReport* m = r->MasterReport();
    double wykorzystany = czyMasterPIT28(r) ? std::min(F(m, QStringLiteral("kom_pit28_przychod_85_wl_nazwisko")), LimitNajmu) : 0;
    if (m) {
        const TVXTAnnexList& z = m->AnnexList();
        for (int i = 0; i < z.Count(); ++i) {
            const TVXTReport* kopia = z.Items(i);
            if (kopia->ReportName == PIT28B && kopia->TypeTag == r->TypeTag && kopia->ReportNumber < r->ReportNumber)
                wykorzystany += najem(kopia, 1, kreator) + najem(kopia, 2, kreator);
        }
    }
    if (n == 2)
        wykorzystany += najem(r, 1, kreator);
    return wykorzystany;
}

// Shares of the nine rates of one partnership, the rental share split at
// the limit: up to what is left of it at 8.5%, the rest at 12.5%. The
// partnership's own 12.5% column does not enter the 12.5% share.
void udzialyStawek(TVXTReport* r, int n, bool kreator)
{
    const double wolne = std::max(0.0, LimitNajmu - najemPrzed(r, n, kreator));
    const double wynajem = najem(r, n, kreator);
    const double wynajemDoLimitu = std::min(wynajem, wolne);
    for (const char* s : Stawki) {
        double udzial;
        if (czyStawka(s, "85"))
            udzial = (kreator ? czesc(r, n, F(r, spolka(n, "przychod_85_POMOC"))) : 0) + wynajemDoLimitu;
        else if (czyStawka(s, "125"))
            udzial = Max0(wynajem - wynajemDoLimitu);
        else
            udzial = czesc(r, n, F(r, przychod(n, s)));
        SetF(r, udzialStawki(n, s), udzial);
    }
}

// In the active forms the partnerships' plain shares tell the master which
// part of them its 0% reliefs exempt; the guided wizard sets it itself.
double udzialZwolniony(TVXTReport* r, bool kreator)
{
    TVXTReport* m = r->MasterReport();
    const QString proporcja = QStringLiteral("kom_pit28_przychody_procent_zwolnione_POMOC");
    if (kreator)
        return czyMasterPIT28(r) ? F(m, proporcja) : 0;
    if (TVXTCalcDataBaza::Metoda() != kmAktywna)
        return 0;
    double bezZwolnien = 0;
    for (int n = 1; n <= LimitSpolekPITB; ++n)
        for (const char* s : Stawki)
            bezZwolnien += czesc(r, n, F(r, przychod(n, s)));
    SetF(r, pB("spolki_przychod_podatnik_bez_zwolnien_POMOC"), bezZwolnien);
    if (!czyMasterPIT28(r))
        return 0;
    const double suma = m->AnnexList().SumCellByNameFloat(PIT28B, pB("spolki_przychod_podatnik_bez_zwolnien_POMOC"),
                                                          r->TypeTag, nullptr);
    if (suma <= 0)
        return 0;
    SetF(m, proporcja,
         Suma(m, {QStringLiteral("kom_pit28_ulga_powrot_przychod"), QStringLiteral("kom_pit28_ulga_4plus_przychod"),
                  QStringLiteral("kom_pit28_ulga_senior_przychod")})
             / suma);
    return F(m, proporcja);
}

void zwolnienie(TVXTReport* r, int n, double Y)
{
    double zwolnione = 0;
    for (const char* s : Stawki) {
        const double udzial = F(r, udzialStawki(n, s));
        zwolnione += std::min(Y * udzial, F(r, spolka(n, "udzial")) / 100 * F(r, przychod(n, s)));
    }
    SetF(r, pB(QStringLiteral("spolki_przychod_podatnik_spolka_zwolnione_%1_POMOC").arg(n)), zwolnione);
    for (const char* s : Stawki) {
        const double udzial = F(r, udzialStawki(n, s));
        SetF(r, udzialStawki(n, s), Max0(udzial - Y * udzial));
    }
}

void przychodSpolki(TVXTReport* r, int n)
{
    double razem = 0;
    for (const char* s : Stawki) {
        SetF(r, udzialArt17(n, s), czesc(r, n, F(r, art17(n, s))));
        razem += F(r, przychod(n, s));
    }
    for (const char* s : Stawki)
        razem += F(r, art17(n, s));
    SetF(r, spolka(n, "przychod"), razem);
    SetF(r, spolka(n, "przychod_podatnika"), czesc(r, n, F(r, spolka(n, "przychod"))));
}

// Copy 0 carries the person's totals over every copy, as the other copies
// stand now.
void sumyKopii(TVXTReport* r)
{
    const TVXTReport* m = r->MasterReport();
    auto sumaKopii = [&](const QString& komorka) {
        return m ? m->AnnexList().SumCellByNameFloat(PIT28B, komorka, r->TypeTag, nullptr) : F(r, komorka);
    };
    for (const char* s : Stawki) {
        SetF(r, pB(QStringLiteral("przychod_razem_") + QLatin1String(s)),
             sumaKopii(udzialStawki(1, s)) + sumaKopii(udzialStawki(2, s)));
        SetF(r, pB(QStringLiteral("przychod_razem_art17_") + QLatin1String(s)),
             sumaKopii(udzialArt17(1, s)) + sumaKopii(udzialArt17(2, s)));
    }
}

} // namespace

const TVXTCalcDataPIT28B& TVXTCalcDataPIT28B::Klasa()
{
    static const TVXTCalcDataPIT28B klasa;
    return klasa;
}

void TVXTCalcDataPIT28B::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    const TVXTReport* m = r->MasterReport();
    SetI(r, pB("liczba_zal"), m ? m->AnnexList().CountReportByName(PIT28B, 0) : 1);
    const bool kreator = Metoda() == kmKreator;
    udzialyStawek(r, 1, kreator);
    const double Y = udzialZwolniony(r, kreator);
    zwolnienie(r, 1, Y);
    przychodSpolki(r, 1);
    udzialyStawek(r, 2, kreator);
    zwolnienie(r, 2, Y);
    przychodSpolki(r, 2);
    if (r->ReportNumber == 0)
        sumyKopii(r);
}

void TVXTCalcDataPIT28B::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pB("rok"));
    // Only a tax number goes on the form; a PESEL leaves the cell as it is.
    TozsamoscZKreatora(r, {pB("NIP_podatnik"), pB("nazwisko_podatnik"), pB("imie_podatnik"), pB("data_ur_podatnik")},
                       RegulaIdentyfikatora::TylkoNIP);
}

} // namespace davevo
