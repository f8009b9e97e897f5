/*
 * Splits one person's common limit of exempt revenue among their revenue sources and derives the
 * taxable remainders, costs, advances, deductible social contributions and the limit shares for
 * business revenue of the separate returns. RozdzielLimitZwolnien is pure arithmetic over one
 * input struct and works in stages. First the fully exempt part G amounts take the limit source by
 * source in a fixed order. Then what remains is shared in proportion over revenue exempt only in
 * part. Last, business revenue shares whatever the payer statements left. The tables let callers
 * fill inputs by position number and write results to cells by suffix.
 */
#include "data/limit_zwolnien.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"

#include <algorithm>

namespace davevo {

using K = KwotyLimituZwolnien;
using W = WynikLimituZwolnien;

// Index i points at the member numbered i + 1 in KwotyLimituZwolnien, and the marker comments give
// the position of the next entry; an entry out of order sends a position's amount to another
// field.
const std::array<KwotaLimitu, 82> PozycjeKwotLimitu = {
    &K::praca_przychod, &K::praca_koszty, &K::zaliczka_praca, &K::przy_praca2, &K::koszt_praca2,
    &K::przy_praca1_u26, &K::koszt_praca1_u26, &K::zaliczka_praca_u26, &K::przy_praca2_u26, &K::koszt_praca2_u26,
    &K::przy_praca1_nie, &K::koszt_praca1_nie, &K::zaliczka_praca_nie, &K::przy_praca2_nie, &K::koszt_praca2_nie,
    &K::przy_emerytury, &K::zaliczka_emerytury, &K::przy_dzialalnosc, &K::koszt_dzialalnosc,
    &K::zaliczka_dzialalnosc, &K::przy_uz, &K::koszt_uz, &K::zaliczka_uz, &K::przy_uz_u26, &K::koszt_uz_u26,
    &K::zaliczka_uz_u26, &K::przy_uz_nie, &K::koszt_uz_nie, &K::zaliczka_uz_nie, &K::przy_prawa,
    &K::zaliczka_prawa, &K::przy_prawa2, &K::koszt_prawa, &K::przy_praktyki, &K::zaliczka_praktyki,
    &K::przy_praktyki_26lat, &K::zaliczka_praktyki_26lat, &K::przy_zasilki, &K::zaliczka_zasilki,
    &K::przy_zasilki_26lat, &K::zaliczka_zasilki_26lat, &K::przy_zasilki_emeryt, &K::zaliczka_zasilki_emeryt,
    &K::przy_inne, &K::koszt_inne, &K::zaliczka_inne, &K::skl_spol, &K::skl_spol_u26,
    &K::skl_spol_u26_ponad_limit,
    // 50
    &K::czG_inne_przychod_razem, &K::czG_mlodzi_praca, &K::czG_mlodzi_umowy, &K::czG_mlodzi_praktyki,
    &K::czG_mlodzi_macierzynskie, &K::czG_powrot_praca, &K::czG_powrot_umowy, &K::czG_powrot_macierzynskie,
    &K::czG_4plus_praca, &K::czG_4plus_umowy, &K::czG_4plus_macierzynskie, &K::czG_senior_praca,
    &K::czG_senior_umowy, &K::czG_senior_macierzynskie,
    // 64
    &K::przych_macierzynskie_26lat, &K::zaliczki_macierzynskie_26lat, &K::przych_macierzynskie_senior,
    &K::zaliczki_macierzynskie_senior, &K::przych_macierzynskie_pozostale, &K::zaliczki_macierzynskie_pozostale,
    &K::przych_macierzynskie_26lat_zwol, &K::przych_macierzynskie_powrot_zwol,
    &K::przych_macierzynskie_dzieci_zwol, &K::przych_macierzynskie_senior_zwol,
    // 74
    &K::pit36_dzialalnosc, &K::pit36_spolki, &K::pit36_dzialalnosc_zwolniona, &K::pit36L_dzialalnosc,
    &K::pit36L_spolki, &K::pit28_dzialalnosc, &K::pit28_spolki, &K::przychod_dodatkowy, &K::zwolnione_dodatkowe,
};

// Each suffix follows "kom_pit36" or "kom_pit37" (plus "_malz" for the spouse) to name the cell
// that receives the relief flag.
const std::array<KomorkaUlgiLimitu, 4> KomorkiUlgLimitu = {{
    {QLatin1String("_ulga_mlodzi"), &W::ulga_mlodzi},
    {QLatin1String("_ulga_powrot"), &W::ulga_powrot},
    {QLatin1String("_ulga_4plus"), &W::ulga_4plus},
    {QLatin1String("_ulga_senior"), &W::ulga_senior},
}};

// The same naming scheme, for the amount results; ub_spol has no entry here.
const std::array<KomorkaKwotyLimitu, 23> KomorkiKwotLimitu = {{
    {QLatin1String("_zwolnione_praca"), &W::zwolnione_praca},
    {QLatin1String("_zwolnione_zlecenie"), &W::zwolnione_zlecenie},
    {QLatin1String("_zwolnione_praktyki"), &W::zwolnione_praktyki},
    {QLatin1String("_zwolnione_macierzynski"), &W::zwolnione_macierzynski},
    {QLatin1String("_doch_przych_praca"), &W::doch_przych_praca},
    {QLatin1String("_doch_koszt_praca"), &W::doch_koszt_praca},
    {QLatin1String("_doch_zaliczka_praca"), &W::doch_zaliczka_praca},
    {QLatin1String("_doch_przych_praca_art22_ust9"), &W::doch_przych_praca_art22_ust9},
    {QLatin1String("_doch_koszt_praca_art22_ust9"), &W::doch_koszt_praca_art22_ust9},
    {QLatin1String("_doch_przych_dzielo"), &W::doch_przych_dzielo},
    {QLatin1String("_doch_koszt_dzielo"), &W::doch_koszt_dzielo},
    {QLatin1String("_doch_zaliczka_dzielo"), &W::doch_zaliczka_dzielo},
    {QLatin1String("_doch_przych_dzielo2"), &W::doch_przych_dzielo2},
    {QLatin1String("_doch_koszt_dzielo2"), &W::doch_koszt_dzielo2},
    {QLatin1String("_doch_przych_prawa"), &W::doch_przych_prawa},
    {QLatin1String("_doch_zaliczka_prawa"), &W::doch_zaliczka_prawa},
    {QLatin1String("_doch_przych_prawa_art22_ust9"), &W::doch_przych_prawa_art22_ust9},
    {QLatin1String("_doch_koszt_prawa_art22_ust9"), &W::doch_koszt_prawa_art22_ust9},
    {QLatin1String("_doch_przych_inne"), &W::doch_przych_inne},
    {QLatin1String("_doch_koszt_inne"), &W::doch_koszt_inne},
    {QLatin1String("_doch_zaliczka_inne"), &W::doch_zaliczka_inne},
    {QLatin1String("_doch_przych_inne_praktyki"), &W::doch_przych_inne_praktyki},
    {QLatin1String("_doch_przych_inne_zasilki_maciez"), &W::doch_przych_inne_zasilki_maciez},
}};

namespace {

// Clamps a difference at zero, so a remainder or leftover limit is never negative: pos(-5) is 0,
// pos(7) is 7.
double pos(double x)
{
    return std::max(0.0, x);
}

// Shares of the limit left after the fully exempt revenue, given to the
// revenue that the reliefs cover only in part, in proportion to its size.
struct Udzialy {
    // Each field holds the part of zPuli given to the input amount of the same name; the maternity
    // ones drop the "przych_" prefix. praca_przychod, przy_uz and przy_zasilki stay 0 unless the
    // return or 4+ switch is on.
    double praca_przychod = 0, przy_praca1_u26 = 0, przy_praca2_u26 = 0, przy_praca1_nie = 0, przy_praca2_nie = 0;
    double przy_uz = 0, przy_uz_u26 = 0, przy_uz_nie = 0;
    double przy_praktyki_26lat = 0;
    double przy_zasilki = 0, przy_zasilki_26lat = 0, przy_zasilki_emeryt = 0;
    double macierzynskie_26lat = 0, macierzynskie_senior = 0;
};

} // namespace

// Reads only a and returns a new result; any result field not set below keeps its zero default, as
// limit_pit36 does without business revenue.
WynikLimituZwolnien RozdzielLimitZwolnien(const KwotyLimituZwolnien& a)
{
    // L is the one limit that the g amounts, the pool shares and the business shares all draw on;
    // K caps the employment costs below.
    const double L = LimitUlgZerowych;
    const double K = KosztyJedenStosunek;
    // The return and 4+ reliefs bring in employment, contracts and
    // allowances in part; the senior relief its own "_nie" kinds.
    const bool czesciowePowrot4plus = a.ulga_powrot || a.ulga_4plus;
    // The senior switch does not change the pool, because its "_nie" kinds are in it either way;
    // it only decides whether their shares count as exempt.
    const bool czescioweSenior = a.ulga_senior;
    W w;

    // Fully exempt revenue of the payer statements takes the limit source
    // by source: employment, contracts, apprenticeships, allowances.
    double g1 = std::min(L, a.czG_mlodzi_praca + a.czG_powrot_praca + a.czG_4plus_praca + a.czG_senior_praca);
    // Each later source gets only L less what the earlier ones took: with L = 100, employment 70
    // and contracts 50 give g1 = 70 and g2 = 30, and apprenticeships and allowances then get 0.
    double g2 = std::min(L - g1, a.czG_mlodzi_umowy + a.czG_powrot_umowy + a.czG_4plus_umowy + a.czG_senior_umowy);
    double g3 = std::min(L - g1 - g2, a.czG_mlodzi_praktyki);
    double g4 = std::min(L - g1 - g2 - g3,
                         a.czG_mlodzi_macierzynskie + a.czG_powrot_macierzynskie + a.czG_4plus_macierzynskie
                             + a.czG_senior_macierzynskie + a.przych_macierzynskie_26lat_zwol
                             + a.przych_macierzynskie_powrot_zwol + a.przych_macierzynskie_dzieci_zwol
                             + a.przych_macierzynskie_senior_zwol);

    // What is left goes to the revenue exempt in part, in proportion.
    double pula = a.przy_praca1_u26 + a.przy_praca2_u26 + a.przy_praca1_nie + a.przy_praca2_nie + a.przy_uz_u26
        + a.przy_uz_nie + a.przy_praktyki_26lat + a.przy_zasilki_26lat + a.przy_zasilki_emeryt
        + a.przych_macierzynskie_26lat + a.przych_macierzynskie_senior;
    if (czesciowePowrot4plus)
        pula += a.praca_przychod + a.przy_uz + a.przy_zasilki;
    // This is the limit the fully exempt revenue left, but no more than the pool itself, so no
    // share can exceed its own revenue.
    const double zPuli = std::min(L - (g1 + g2 + g3 + g4), pula);
    Udzialy s;
    // The pula > 0 test avoids a division by zero; with an empty pool every share stays 0.
    // Example: 30 left and a pool of 60 made of items 40 and 20 give shares 20 and 10, which sum
    // to zPuli.
    if (pula > 0) {
        auto udzial = [&](double x) { return zPuli * x / pula; };
        s.przy_praca1_u26 = udzial(a.przy_praca1_u26);
        s.przy_praca2_u26 = udzial(a.przy_praca2_u26);
        s.przy_praca1_nie = udzial(a.przy_praca1_nie);
        s.przy_praca2_nie = udzial(a.przy_praca2_nie);
        s.przy_uz_u26 = udzial(a.przy_uz_u26);
        s.przy_uz_nie = udzial(a.przy_uz_nie);
        s.przy_praktyki_26lat = udzial(a.przy_praktyki_26lat);
        s.przy_zasilki_26lat = udzial(a.przy_zasilki_26lat);
        s.przy_zasilki_emeryt = udzial(a.przy_zasilki_emeryt);
        s.macierzynskie_26lat = udzial(a.przych_macierzynskie_26lat);
        s.macierzynskie_senior = udzial(a.przych_macierzynskie_senior);
        if (czesciowePowrot4plus) {
            s.praca_przychod = udzial(a.praca_przychod);
            s.przy_uz = udzial(a.przy_uz);
            s.przy_zasilki = udzial(a.przy_zasilki);
        }
    }
    // Shares of the young kinds always count as exempt, and they join the g of their source so
    // that T includes them.
    g1 += s.przy_praca1_u26 + s.przy_praca2_u26;
    g2 += s.przy_uz_u26;
    g3 += s.przy_praktyki_26lat;
    g4 += s.przy_zasilki_26lat + s.macierzynskie_26lat;
    if (czesciowePowrot4plus) {
        g1 += s.praca_przychod;
        g2 += s.przy_uz;
        g4 += s.przy_zasilki;
    }
    if (czescioweSenior) {
        g1 += s.przy_praca1_nie + s.przy_praca2_nie;
        g2 += s.przy_uz_nie;
        g4 += s.przy_zasilki_emeryt + s.macierzynskie_senior;
    }
    // For non-negative amounts T stays within L, since each g step and zPuli take at most what is
    // left.
    const double T = g1 + g2 + g3 + g4;
    w.zwolnione_praca = g1;
    w.zwolnione_zlecenie = g2;
    w.zwolnione_praktyki = g3;
    w.zwolnione_macierzynski = g4;

    // A share a switched-off senior relief cannot use stays taxable.
    const double nieSeniorPraca1 = czescioweSenior ? 0 : s.przy_praca1_nie;
    const double nieSeniorPraca2 = czescioweSenior ? 0 : s.przy_praca2_nie;
    const double nieSeniorUmowy = czescioweSenior ? 0 : s.przy_uz_nie;
    const double nieSeniorZasilki = czescioweSenior ? 0 : s.przy_zasilki_emeryt + s.macierzynskie_senior;

    // Employment: the taxable remainder; costs at most the annual cost
    // amount, the claimed costs first cut to it; the advances.
    const double pracaPozostala = czesciowePowrot4plus ? pos(a.praca_przychod - s.praca_przychod) : a.praca_przychod;
    w.doch_przych_praca = pos(a.przy_praca1_u26 - s.przy_praca1_u26) + pos(a.przy_praca1_nie - s.przy_praca1_nie)
        + pracaPozostala + nieSeniorPraca1;
    // Dividing by K, capping the ratio at 1 and multiplying back limits the claimed costs to K
    // before Zaokraglij with 2 is applied. The min below also keeps the total costs within K and
    // within the taxable revenue.
    const double kosztyPracy = Zaokraglij(2, std::min(a.praca_koszty / K, 1.0) * K);
    w.doch_koszt_praca = std::min({K, kosztyPracy + a.koszt_praca1_u26 + a.koszt_praca1_nie, w.doch_przych_praca});
    // Advances are summed whole and are not scaled by the exempt share.
    w.doch_zaliczka_praca = a.zaliczka_praca + a.zaliczka_praca_u26 + a.zaliczka_praca_nie;

    // Employment with 50% costs: the costs follow the taxable part of each kind.
    const double praca2U26 = pos(a.przy_praca2_u26 - s.przy_praca2_u26);
    const double praca2Nie = pos(a.przy_praca2_nie - s.przy_praca2_nie);
    w.doch_przych_praca_art22_ust9 = praca2U26 + praca2Nie + a.przy_praca2 + nieSeniorPraca2;
    // Each kind's costs are scaled by the fraction of its revenue that stays taxable. With senior
    // on, przy_praca2_u26 100 and a share of 60 leave 40 taxable, so costs of 50 give c1 = 50 * 40
    // / 100 = 20. The > 0 test keeps a zero revenue from dividing.
    const double c1 = a.przy_praca2_u26 > 0
        ? pos(w.doch_przych_praca_art22_ust9 - a.przy_praca2 - praca2Nie) * a.koszt_praca2_u26 / a.przy_praca2_u26
        : 0;
    const double c2 = a.przy_praca2_nie > 0
        ? pos(w.doch_przych_praca_art22_ust9 - a.przy_praca2 - praca2U26) * a.koszt_praca2_nie / a.przy_praca2_nie
        : 0;
    // The total is capped at the revenue, so these costs never exceed it.
    w.doch_koszt_praca_art22_ust9 = std::min(w.doch_przych_praca_art22_ust9, a.koszt_praca2 + c1 + c2);

    // Personal activity passes through; mandate contracts as employment.
    w.doch_przych_dzielo = a.przy_dzialalnosc;
    w.doch_koszt_dzielo = a.koszt_dzialalnosc;
    // Advances of all three contract kinds go to the personal-activity cell, not to the contracts
    // one.
    w.doch_zaliczka_dzielo = a.zaliczka_dzialalnosc + a.zaliczka_uz + a.zaliczka_uz_u26 + a.zaliczka_uz_nie;
    const double umowyU26 = pos(a.przy_uz_u26 - s.przy_uz_u26);
    const double umowyNie = pos(a.przy_uz_nie - s.przy_uz_nie);
    const double umowyPozostale = czesciowePowrot4plus ? pos(a.przy_uz - s.przy_uz) : a.przy_uz;
    w.doch_przych_dzielo2 = umowyU26 + umowyNie + umowyPozostale + nieSeniorUmowy;
    // c3 and c4 scale the young and "_nie" contract costs the way c1 and c2 do; koszt_uz of the
    // plain contracts passes in whole.
    const double c3 = a.przy_uz_u26 > 0
        ? pos(w.doch_przych_dzielo2 - a.przy_uz - umowyNie) * a.koszt_uz_u26 / a.przy_uz_u26
        : 0;
    const double c4 = a.przy_uz_nie > 0
        ? pos(w.doch_przych_dzielo2 - umowyPozostale - umowyU26) * a.koszt_uz_nie / a.przy_uz_nie
        : 0;
    w.doch_koszt_dzielo2 = a.koszt_uz + c3 + c4;

    // Rights and other sources, passed through or summed.
    w.doch_przych_prawa = a.przy_prawa;
    w.doch_zaliczka_prawa = a.zaliczka_prawa;
    w.doch_przych_prawa_art22_ust9 = a.przy_prawa2;
    w.doch_koszt_prawa_art22_ust9 = a.koszt_prawa;
    // Part G other revenue is added in whole and does not use the limit.
    w.doch_przych_inne = a.przy_inne + a.czG_inne_przychod_razem;
    w.doch_koszt_inne = a.koszt_inne;
    // Advances on pensions, apprenticeships, allowances and maternity pay all go into the single
    // other-sources cell.
    w.doch_zaliczka_inne = a.zaliczka_emerytury + a.zaliczka_inne + a.zaliczka_praktyki + a.zaliczka_praktyki_26lat
        + a.zaliczka_zasilki + a.zaliczka_zasilki_26lat + a.zaliczka_zasilki_emeryt + a.zaliczki_macierzynskie_26lat
        + a.zaliczki_macierzynskie_senior + a.zaliczki_macierzynskie_pozostale;

    // Apprenticeships and allowances: what the limit did not cover.
    w.doch_przych_inne_praktyki = pos(a.przy_praktyki_26lat - s.przy_praktyki_26lat) + a.przy_praktyki;
    // Maternity pay outside the young and senior kinds passes in whole, and so does plain
    // allowance revenue when the return and 4+ switches are both off.
    w.doch_przych_inne_zasilki_maciez = pos(a.przy_zasilki_26lat - s.przy_zasilki_26lat)
        + pos(a.przy_zasilki_emeryt - s.przy_zasilki_emeryt) + pos(a.przych_macierzynskie_26lat - s.macierzynskie_26lat)
        + pos(a.przych_macierzynskie_senior - s.macierzynskie_senior) + a.przych_macierzynskie_pozostale
        + (czesciowePowrot4plus ? pos(a.przy_zasilki - s.przy_zasilki) : a.przy_zasilki) + nieSeniorZasilki;

    // Business revenue of the separate returns shares what the payer
    // statements left, in proportion to each return's revenue.
    const double b1 = a.pit36_dzialalnosc + a.pit36_spolki + a.pit36_dzialalnosc_zwolniona;
    const double b2 = a.pit36L_dzialalnosc + a.pit36L_spolki;
    const double b3 = a.pit28_dzialalnosc + a.pit28_spolki;
    const double b = b1 + b2 + b3;
    // pos keeps a T at L from giving a negative share. Example: L - T = 30, b1 = 40 and b3 = 20
    // give dlaDzialalnosci = 30, limit_pit36 = 20 and limit_pit28 = 10.
    const double dlaDzialalnosci = std::min(pos(L - T), b);
    if (b > 0) {
        w.limit_pit36 = dlaDzialalnosci * b1 / b;
        w.limit_pit36L = dlaDzialalnosci * b2 / b;
        w.limit_pit28 = dlaDzialalnosci * b3 / b;
    }
    w.wlasne_pit36 = a.wlasne_pit36;
    w.wlasne_pit36L = a.wlasne_pit36L;
    w.wlasne_pit28 = a.wlasne_pit28;
    auto suma = [](const PrzychodyZwolnioneUlg& p) { return p.powrot + p.ulga4plus + p.senior; };
    // The handed-back own exempt revenue divided by the return's business revenue; the b > 0 tests
    // guard each division.
    w.procent_zwolnione_pit36 = b1 > 0 ? suma(w.wlasne_pit36) / b1 : 0;
    w.procent_zwolnione_pit36L = b2 > 0 ? suma(w.wlasne_pit36L) / b2 : 0;
    w.procent_zwolnione_pit28 = b3 > 0 ? suma(w.wlasne_pit28) / b3 : 0;

    // Limit left for the revenue exempt in part: the limit less what the
    // fully exempt revenue and the business took.
    const double udzialyCzesciowe = s.praca_przychod + s.przy_uz + s.przy_zasilki + s.przy_praca1_nie
        + s.przy_praca2_nie + s.przy_uz_nie + s.przy_zasilki_emeryt + s.macierzynskie_senior;
    const double pozostaly = pos(L - ((T - udzialyCzesciowe) + w.limit_pit36 + w.limit_pit36L + w.limit_pit28));
    // The result is also capped at the whole revenue of those kinds, so it never exceeds what they
    // could use.
    w.limit_pozostaly = std::min(pozostaly, a.praca_przychod + a.przy_praca1_nie + a.przy_praca2_nie + a.przy_uz
                                                + a.przy_uz_nie + a.przy_zasilki + a.przy_zasilki_emeryt
                                                + a.przych_macierzynskie_senior);

    // Social contributions: the part that falls on exempt revenue is not
    // deductible, unless the exempt revenue reached the limit and some
    // contributions of the young were paid above it.
    const double zwolnioneZCzG = a.czG_mlodzi_praca + a.czG_mlodzi_umowy + a.czG_mlodzi_praktyki
        + a.czG_mlodzi_macierzynskie + a.czG_powrot_praca + a.czG_powrot_umowy + a.czG_powrot_macierzynskie
        + a.czG_4plus_praca + a.czG_4plus_umowy + a.czG_4plus_macierzynskie + a.czG_senior_praca + a.czG_senior_umowy
        + a.czG_senior_macierzynskie;
    double skladki;
    // The first branch runs while the part G exempt revenue plus the extra exempt amount is below
    // L, or when no contributions above the limit were paid.
    if (zwolnioneZCzG + a.zwolnione_dodatkowe < L || a.skl_spol_u26_ponad_limit <= 0) {
        skladki = a.skl_spol + a.skl_spol_u26 + a.skl_spol_u26_ponad_limit;
        const double przychodOgolem = T + w.doch_przych_praca + w.doch_przych_praca_art22_ust9 + w.doch_przych_dzielo2
            + w.doch_przych_inne_praktyki + w.doch_przych_inne_zasilki_maciez + a.przychod_dodatkowy;
        if (przychodOgolem > 0)
            skladki = pos(skladki - skladki * (T + a.zwolnione_dodatkowe) / przychodOgolem);
    } else {
        // Once the limit is reached and the young paid contributions above it, the other two
        // amounts are deducted whole and the above-limit amount is left out.
        skladki = a.skl_spol + a.skl_spol_u26;
    }
    w.ub_spol = skladki;

    // Which reliefs the person uses.
    w.ulga_mlodzi = (a.czG_mlodzi_praca + a.czG_mlodzi_umowy + a.czG_mlodzi_praktyki + a.czG_mlodzi_macierzynskie
                     + a.przych_macierzynskie_26lat_zwol + a.przy_praca1_u26 + a.przy_praca2_u26 + a.przy_uz_u26
                     + a.przy_praktyki_26lat + a.przy_zasilki_26lat)
        > 0;
    w.ulga_powrot = (a.czG_powrot_praca + a.czG_powrot_umowy + a.czG_powrot_macierzynskie
                     + a.przych_macierzynskie_powrot_zwol)
        > 0;
    w.ulga_4plus = (a.czG_4plus_praca + a.czG_4plus_umowy + a.czG_4plus_macierzynskie
                    + a.przych_macierzynskie_dzieci_zwol)
        > 0;
    w.ulga_senior = (a.czG_senior_praca + a.czG_senior_umowy + a.czG_senior_macierzynskie
                     + a.przych_macierzynskie_senior_zwol)
        > 0;
    // The return and 4+ shares are nonzero only when one of those switches was on.
    const bool udzialPowrot4plus = s.praca_przychod > 0 || s.przy_uz > 0 || s.przy_zasilki > 0;
    if (a.ulga_powrot && udzialPowrot4plus)
        w.ulga_powrot = true;
    if (a.ulga_4plus && udzialPowrot4plus)
        w.ulga_4plus = true;
    // Only the employment "_nie" shares turn the senior flag on; contract or allowance shares of
    // that kind do not.
    if (a.ulga_senior && s.przy_praca1_nie + s.przy_praca2_nie > 0)
        w.ulga_senior = true;
    return w;
}

} // namespace davevo
