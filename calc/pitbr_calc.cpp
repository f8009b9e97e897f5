/*
 * Computes the PIT/BR annex. Each pass sums the two cost columns over the nine kinds and rebuilds
 * the totals and the amount to deduct. Only then, and only on a full pass or on an edit of this
 * very copy, are the two additional amounts and the two groups of deductions by kind handed to
 * RozdzielLimit, with caps read from those totals. The capping steps read values that sumy wrote
 * earlier in the same pass, so sumy must come first. Every cell name is built from one prefix, so
 * a renamed form cell must be renamed in the name tables here too.
 */
#include "calc/pitbr_calc.h"

#include "calc/rozdziel_limit.h"
#include "calc/zalacznik_wspolne.h"
#include "data/parametry_podatkowe.h"

namespace davevo {

namespace {

QString pBR(const QString& item) { return QStringLiteral("kom_pitBR_") + item; }
QString pBR(const char* item) { return pBR(QLatin1String(item)); }

// The kinds of qualified costs in the form's order.
const std::vector<const char*> RodzajeKosztow = {"26eust2pkt1", "26eust2pkt2", "26eust2pkt2a", "26eust2pkt3", "26eust2pkt4",
                                                 "26eust2pkt4a", "26eust2pkt5", "26eust2a", "26eust3"};
// Costs of this kind do not count towards the cap of the second additional amount.
const char* const RodzajPozaDrugaKwota = "26eust2pkt5";

// Example: koszt("26eust3", true) gives kom_pitBR_koszty_kwa_26eust3_centrum, and with false the
// name ends in _centrum_nie instead.
QString koszt(const char* rodzaj, bool centrum)
{
    return pBR(QStringLiteral("koszty_kwa_") + QLatin1String(rodzaj) + (centrum ? QStringLiteral("_centrum") : QStringLiteral("_centrum_nie")));
}

// Six numbered rows per group; wiersze("13_30") yields names ending in _13_30_1 up to _13_30_6.
QStringList wiersze(const char* grupa)
{
    QStringList l;
    for (int n = 1; n <= 6; ++n)
        l << pBR(QStringLiteral("koszty_kwa_nieodl_art26eust8_") + QLatin1String(grupa) + QLatin1Char('_') + QString::number(n));
    return l;
}
const QStringList NieodliczoneKoszty = wiersze("13_30");
const QStringList NieodliczoneDodatkowe = wiersze("33_36");

const QString DodatkowaKwota1 = pBR("dodatkowa_kwota_art26eust7pkt1");
const QString DodatkowaKwota2 = pBR("dodatkowa_kwota_art26eust7pkt2");

// Four cells in a fixed order with the suffix appended to each: an empty suffix names the person's
// own cells, "_spolki" the partnership's.
QStringList odliczeniaWgRodzaju(const QString& przyrostek)
{
    QStringList l;
    for (const char* item : {"kwota_odliczen_prace_rozwojowe", "kwota_odliczen_badania_naukowe_podstawowe",
                             "kwota_odliczen_badania_naukowe_stosowane", "kwota_odliczen_patenty"})
        l << pBR(QLatin1String(item) + przyrostek);
    return l;
}
const QStringList OdliczeniaWlasne = odliczeniaWgRodzaju(QString());
const QStringList OdliczeniaSpolki = odliczeniaWgRodzaju(QStringLiteral("_spolki"));

// With bezPkt5 the kind 26eust2pkt5 is skipped, so the cap of the second additional amount is
// taken from the centre's costs without it.
double kolumna(const TVXTReport* r, bool centrum, bool bezPkt5 = false)
{
    double suma = 0;
    for (const char* rodzaj : RodzajeKosztow)
        if (!(bezPkt5 && QLatin1String(rodzaj) == QLatin1String(RodzajPozaDrugaKwota)))
            suma += F(r, koszt(rodzaj, centrum));
    return suma;
}

void sumy(TVXTReport* r)
{
    SetF(r, pBR("koszty_kwa_razem_centrum_nie"), kolumna(r, false));
    SetF(r, pBR("koszty_kwa_razem_centrum"), kolumna(r, true));
    // The additional amounts count as the last calculation showed them.
    SetF(r, pBR("razem_dodatkowe_odliczenia"), F(r, DodatkowaKwota1) + F(r, DodatkowaKwota2)
                                                   + F(r, pBR("dodatkowe_koszty_art26eust3apkt1"))
                                                   + F(r, pBR("dodatkowe_koszty_art26eust3apkt2")));
    // The non-centre column forms one total on its own, while the centre column is joined by the
    // additional deductions in the other.
    SetF(r, pBR("laczna_kwota_art26eust7pkt3"), F(r, pBR("koszty_kwa_razem_centrum_nie")));
    SetF(r, pBR("laczna_kwota_art26eust7pkt1_2"), F(r, pBR("koszty_kwa_razem_centrum")) + F(r, pBR("razem_dodatkowe_odliczenia")));
    // The amount open to deduction adds both totals and the two groups of earlier non-deducted
    // rows.
    SetF(r, pBR("laczna_kwota_podlegajaca_odliczeniu"), F(r, pBR("laczna_kwota_art26eust7pkt3"))
                                                            + F(r, pBR("laczna_kwota_art26eust7pkt1_2"))
                                                            + Suma(r, NieodliczoneKoszty) + Suma(r, NieodliczoneDodatkowe));
    // No more than the person's business income on PIT/B.
    const double dochod = SumaZalacznikowOsoby(r, QStringLiteral("PIT/B"), QStringLiteral("kom_pitB_dochod"));
    const double doOdliczenia = F(r, pBR("laczna_kwota_podlegajaca_odliczeniu"));
    // The smaller of income and amount is stored: an income of 10000 against 12000 to deduct
    // stores 10000; on a tie the amount itself is stored.
    SetF(r, pBR("kwota_kosztow_kwa_do_odliczenia"), dochod >= doOdliczenia ? doOdliczenia : dochod);
}

// Acts only when this exact cell was edited; the cap handed over is UdzialDodatkowejKwotyBR times
// the costs given by the caller.
void kwotaDodatkowa(TVXTReport* r, TVXTCustomCell* ACell, const QString& komorka, double kosztyCentrum)
{
    if (TVXTCustomCell* c = EdytowanaWGrupie(r, ACell, {komorka}))
        RozdzielLimit(r, c, c->RealAsFloat(), BezLimitu, {komorka}, UdzialDodatkowejKwotyBR * kosztyCentrum, true);
}

void odliczeniaWgRodzajuWGranicach(TVXTReport* r, TVXTCustomCell* ACell, const QStringList& grupa)
{
    TVXTCustomCell* c = EdytowanaWGrupie(r, ACell, grupa);
    if (!c)
        return;
    // The kinds together are bounded by the additional deductions plus the earlier non-deducted
    // additional rows; the group's own sum goes along as the last amount.
    const double limit = F(r, pBR("razem_dodatkowe_odliczenia")) + Suma(r, NieodliczoneDodatkowe);
    RozdzielLimit(r, c, c->RealAsFloat(), limit, grupa, Suma(r, grupa), false);
}

// An edit reaches every copy of the form; a copy caps its cells only on its
// own edits and on full passes, so one copy's value never caps another's.
bool edycjaTegoRaportu(const TVXTReport* r, const TVXTCustomCell* ACell)
{
    // True on a full pass with no cell, and when this report's cell of that name is the very
    // object edited; a same-named cell of another copy gives false.
    return !ACell || (r->CellExists(ACell->name()) && r->GetCell(ACell->name()) == ACell);
}

} // namespace

const TVXTCalcDataPITBR& TVXTCalcDataPITBR::Klasa()
{
    // One shared instance, created on the first call.
    static const TVXTCalcDataPITBR klasa;
    return klasa;
}

void TVXTCalcDataPITBR::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    TVXTCalcDataBaza::CalcData(r, ACell);
    // The count of the person's copies is refreshed on every pass.
    SetI(r, pBR("ile_zalocznikow"), LiczbaKopiiOsoby(r));
    // The totals are rebuilt before the early return, so every copy keeps current totals even when
    // another copy was the one edited.
    sumy(r);
    if (!edycjaTegoRaportu(r, ACell))
        return;
    kwotaDodatkowa(r, ACell, DodatkowaKwota1, F(r, pBR("koszty_kwa_razem_centrum")));
    kwotaDodatkowa(r, ACell, DodatkowaKwota2, kolumna(r, true, true));
    odliczeniaWgRodzajuWGranicach(r, ACell, OdliczeniaWlasne);
    odliczeniaWgRodzajuWGranicach(r, ACell, OdliczeniaSpolki);
}

void TVXTCalcDataPITBR::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    RokZalacznika(r, pBR("rok"));
    TozsamoscZMastera(r, {pBR("NIP_podatnik"), pBR("nazwisko_podatnik"), pBR("imie_podatnik"), pBR("data_ur_podatnik")});
    // The country cells of rows 1 to 3 get POLSKA only on the first load and only in the active
    // method; ZakonczPierwszyRaz is called inside the branch, after the defaults.
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna)
            for (int i = 1; i <= 3; ++i)
                SetS(r, QStringLiteral("kom_pitbr_kraj_jn_") + QString::number(i), QStringLiteral("POLSKA"));
        ZakonczPierwszyRaz(r);
    }
}

} // namespace davevo
