/*
 * Keeps each group of amount cells within a shared limit by setting the values the form shows
 * (restricted) apart from the typed (real) ones. It then applies the caps some cells carry of
 * their own: fixed caps from the tax parameters, the person's IKZE limit, a common cap on a
 * person's donations and the art. 27 relief cap. The helpers after RozdzielLimit pick the member a
 * pass works on and fill the 1.5% goal cell from the options.
 */
#include "calc/rozdziel_limit.h"

#include "calc/opcje_obliczen.h"
#include "calc/pito_calc.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_report.h"

#include <algorithm>
#include <vector>

namespace davevo {

namespace {

// Legal caps tied to cell names, whatever form calls.
struct WlasnyLimit {
    const char* komorka;
    double limit;
};

constexpr WlasnyLimit LimityKomorek[] = {
    {"kom_pitO_internet_podatnik", LimitInternetu},
    {"kom_pitO_internet_malzonek", LimitInternetu},
    {"kom_pit36L_ub_zdr", LimitZdrowotnejLiniowej},
    {"kom_pitO_skl_czlonkowskie_podatnik", LimitSkladekCzlonkowskich},
    {"kom_pitO_skl_czlonkowskie_malzonek", LimitSkladekCzlonkowskich},
    {"kom_pitO_nowe_technologie_podatnik", LimitTermomodernizacji},
    {"kom_pitO_nowe_technologie_malzonek", LimitTermomodernizacji},
};

// Capped only when the member is the current one.
const QStringList KomorkiUdzialow = {QStringLiteral("kom_pitO_udzialy_podatnik"),
                                     QStringLiteral("kom_pitO_udzialy_malzonek")};

const QStringList DarowiznyPodatnika = {
    QStringLiteral("kom_pitO_darowizny_art26_podatnik"), QStringLiteral("kom_pitO_darowizny_kultu_podatnik"),
    QStringLiteral("kom_pitO_darowizny_krwiodawstwa_podatnik"), QStringLiteral("kom_pitO_szkoly_podatnik"),
    QStringLiteral("kom_pitO_palac_podatnik")};
const QStringList DarowiznyMalzonka = {
    QStringLiteral("kom_pitO_darowizny_art26_malzonek"), QStringLiteral("kom_pitO_darowizny_kultu_malzonek"),
    QStringLiteral("kom_pitO_darowizny_krwiodawstwa_malzonek"), QStringLiteral("kom_pitO_szkoly_malz"),
    QStringLiteral("kom_pitO_palac_malz")};

const QStringList KomorkiArt27 = {QStringLiteral("kom_pitO_ulga_art27_podatnik"),
                                  QStringLiteral("kom_pitO_ulga_art27_malzonek")};

// Shows at most `limit`, the typed amount kept (never below 0).
void pokazNajwyzej(TVXTCustomCell* cell, double limit)
{
    // Sets the value to the typed one floored at 0 and shows the cap; each caller calls it only
    // after its own check of the amount against a cap.
    cell->SetAsFloat(std::max(0.0, cell->RealAsFloat()));
    cell->SetRestrictedAsFloat(limit);
}

void zastosujLimitParametru(TVXTCustomCell* cell, bool zUdzialami)
{
    const QString nazwa = cell->name();
    for (const WlasnyLimit& l : LimityKomorek) {
        if (nazwa == QLatin1String(l.komorka) && cell->AsFloat() > l.limit)
            pokazNajwyzej(cell, l.limit);
    }
    // The share caps apply only when zUdzialami is set, which RozdzielLimit does for the current
    // cell alone.
    if (zUdzialami && KomorkiUdzialow.contains(nazwa) && cell->AsFloat() > LimitUdzialow)
        pokazNajwyzej(cell, LimitUdzialow);
}

// The IKZE payments: the limit of the person, on the report that holds them.
void zastosujLimitIKZE(TVXTReport* report, TVXTCustomCell* cell)
{
    const QString nazwa = cell->name();
    const bool podatnik = nazwa == QLatin1String("kom_pitO_IKZE_podatnik");
    if (!podatnik && nazwa != QLatin1String("kom_pitO_IKZE_malzonek"))
        return;
    // The limit depends on whose cell it is: the spouse's for the _malzonek cell, the taxpayer's
    // otherwise.
    const double limit = LimitIKZEOsoby(report, !podatnik);
    if (cell->AsFloat() > limit)
        pokazNajwyzej(cell, limit);
}

void zastosujLimitDarowizn(TVXTReport* report, TVXTCustomCell* cell, const QStringList& grupa, double limitWlasny)
{
    const QString nazwa = cell->name();
    const QStringList* rodzina = DarowiznyPodatnika.contains(nazwa)   ? &DarowiznyPodatnika
                                 : DarowiznyMalzonka.contains(nazwa) ? &DarowiznyMalzonka
                                                                      : nullptr;
    if (!rodzina)
        return;
    // Only members of this group in the same person's donation list count, with their shown
    // values. E.g. a cap of 1000 with 700 shown by the others and 500 typed here shows 300; others
    // at 1200 leave 0.
    double pozostale = 0;
    for (const QString& czlonek : grupa) {
        if (czlonek != nazwa && rodzina->contains(czlonek))
            pozostale += report->GetCell(czlonek)->RestrictedAsFloat();
    }
    if (cell->AsFloat() + pozostale > limitWlasny)
        pokazNajwyzej(cell, std::max(0.0, limitWlasny - pozostale));
}

void zastosujLimitArt27(TVXTReport* report, TVXTCustomCell* cell)
{
    if (!KomorkiArt27.contains(cell->name()))
        return;
    // With the aid-limit box ticked there is no cap: the cell shows its typed amount floored at 0.
    if (report->GetCell(QStringLiteral("kom_pitO_ulga_art27_czy_limit_pomoc"))->AsBoolean()) {
        cell->SetAsFloat(std::max(0.0, cell->RealAsFloat()));
        cell->SetRestrictedAsFloat(cell->AsFloat());
    } else if (cell->AsFloat() > LimitUlgiArt27) {
        pokazNajwyzej(cell, LimitUlgiArt27);
    }
}

// The four name lists share no name, so at most one of these steps acts on a given cell.
void zastosujLimitWlasny(TVXTReport* report, TVXTCustomCell* cell, const QStringList& grupa, double limitWlasny,
                         bool zUdzialami)
{
    zastosujLimitParametru(cell, zUdzialami);
    zastosujLimitIKZE(report, cell);
    zastosujLimitDarowizn(report, cell, grupa, limitWlasny);
    zastosujLimitArt27(report, cell);
}

} // namespace

void RozdzielLimit(TVXTReport* AReport, TVXTCustomCell* ACurrentCell, double AValue, double ALimit,
                   const QStringList& AGroup, double AOwnCap, bool AOwnCapFlag)
{
    const double limit = std::max(0.0, ALimit);
    std::vector<TVXTCustomCell*> czlonkowie;
    czlonkowie.reserve(AGroup.size());
    double suma = 0;
    for (const QString& nazwa : AGroup) {
        czlonkowie.push_back(AReport->GetCell(nazwa));
        suma += czlonkowie.back()->RealAsFloat();
    }
    // When the typed values sum to 0 nothing is touched and the shown values stay as they were.
    if (suma == 0)
        return;

    const QString biezaca = ACurrentCell->name();
    const auto czyBiezaca = [&](int i) { return AGroup[i] == biezaca; };
    // A current cell that belongs to the group takes AValue and shows it capped at the shared
    // limit, then gets its own caps, share caps included.
    if (AGroup.contains(biezaca)) {
        TVXTCustomCell* cell = AReport->GetCell(biezaca);
        cell->SetAsFloat(AValue);
        cell->SetRestrictedAsFloat(cell->RealAsFloat());
        if (cell->RestrictedAsFloat() > limit)
            cell->SetRestrictedAsFloat(limit);
        zastosujLimitWlasny(AReport, cell, AGroup, AOwnCap, true);
    }

    // This own cap applies to the current cell even when it is not one of the group's.
    if (AOwnCapFlag && ACurrentCell->AsFloat() > AOwnCap)
        ACurrentCell->SetRestrictedAsFloat(AOwnCap);

    // Each other member gets the room the limit leaves after the current cell and the rest. E.g.
    // with a limit of 1000 and the current cell at 600, one other member typed at 500 shows 400,
    // and one typed at 300 shows all 300.
    for (int i = 0; i < AGroup.size(); ++i) {
        if (czyBiezaca(i))
            continue;
        TVXTCustomCell* cell = czlonkowie[i];
        double pozostale = ACurrentCell->AsFloat();
        for (int j = 0; j < AGroup.size(); ++j) {
            // A name listed twice is the same cell, so its copies are not counted against it.
            if (j != i && AGroup[j] != AGroup[i] && !czyBiezaca(j))
                pozostale += czlonkowie[j]->AsFloat();
        }
        cell->SetAsFloat(cell->RealAsFloat());
        cell->SetRestrictedAsFloat(cell->RealAsFloat());
        if (cell->RealAsFloat() > limit - pozostale) {
            cell->SetAsFloat(std::max(0.0, cell->RealAsFloat()));
            cell->SetRestrictedAsFloat(std::min(std::max(0.0, limit - pozostale), cell->AsFloat()));
        }
        zastosujLimitWlasny(AReport, cell, AGroup, AOwnCap, false);
    }
}

// AGroup must not be empty: for a null cell or one outside the group, its first cell is returned.
TVXTCustomCell* BiezacaWGrupie(TVXTReport* AReport, TVXTCustomCell* ACell, const QStringList& AGroup)
{
    if (ACell && AGroup.contains(ACell->name()))
        return ACell;
    return AReport->GetCell(AGroup.first());
}

TVXTCustomCell* EdytowanaWGrupie(TVXTReport* AReport, TVXTCustomCell* ACell, const QStringList& AGroup)
{
    if (!ACell)
        return AReport->GetCell(AGroup.first());
    return AGroup.contains(ACell->name()) ? ACell : nullptr;
}

// Does nothing unless the options use the KRS list. With flexible goals, a kind other than "lista"
// overwrites the cell with the goal, while "lista" only fills an empty cell with the first goal,
// so a chosen one stays. Otherwise a set phrase, used when goals are not taken as phrases, is
// joined to the goal by a space: phrase P and goal G give "P G".
void UstawCelOPP(TVXTCustomCell* AGoalCell, const QString& AKrs)
{
    const OpcjeObliczen& o = Opcje();
    const OpcjeOPP& op = o.opcje();
    if (!op.opcje_oppCzyListaKRS)
        return;
    const QString cel = o.opcje_zwrocCelDlaListaKRS(AKrs);
    if (op.opcje_oppListKRSCzyElastyczneCele) {
        if (o.opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(AKrs) != QLatin1String("lista"))
            AGoalCell->SetAsString(cel);
        else if (AGoalCell->AsString().isEmpty())
            AGoalCell->SetAsString(o.opcje_dajPierwszyCelKRSListaElastyczneCele(AKrs));
    } else if (!op.opcje_oppListKRSCzyCeleJakoFrazy && !op.opcje_oppCelFraza.isEmpty()) {
        AGoalCell->SetAsString(op.opcje_oppCelFraza + QLatin1Char(' ') + cel);
    } else {
        AGoalCell->SetAsString(cel);
    }
}

} // namespace davevo
