/*
 * Gathers one person's income, costs, advances and relief options from the wizard's steps into
 * KwotyPrzychodowOsoby, has RozdzielLimitZwolnien share the exemption limit among them, and writes
 * the results into the person's returns. ZbierzKwotyPrzychodow does the gathering in eighteen
 * numbered groups, each reading the steps of one step class. KwotaDodatkowychUlg and
 * PrzepiszPrzychodyIUlgi both start from that gathering, so both always work from the same
 * shared-out result. PrzepiszPrzychodyIUlgi then writes the host PIT-36 or PIT-37 and the person's
 * own PIT-36L and PIT-28, and skips any group of cells whose source step class is not built.
 */
#include "wizard/ulgi_zerowe.h"

#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/krok_kreatora.h"
#include "wizard/odczyt_krokow.h"

#include <algorithm>

namespace davevo {

namespace {

namespace n = nazwy;

// Where each amount of a payer statement and of a pension statement goes
// among the sharing's named inputs.
struct Przypisanie {
    // The control on a step whose amount is read; it is added into the field named by kwota.
    const NazwaKontrolki* kontrolka;
    // Pointer to member, so one loop can add each control into its own field of
    // KwotyLimituZwolnien without a line per amount.
    double KwotyLimituZwolnien::*kwota;
};
using P11 = n::Pit11;
using E = n::Pit40A_11A;
// Each PIT-11 card adds all of these, so two cards of the same person add up field by field.
const Przypisanie kPit11[] = {
    {&P11::kom_pit11_praca_przychod, &KwotyLimituZwolnien::praca_przychod},
    {&P11::kom_pit11_praca_koszty, &KwotyLimituZwolnien::praca_koszty},
    {&P11::kom_pit11_zaliczka_praca, &KwotyLimituZwolnien::zaliczka_praca},
    {&P11::kom_pit11_przy_praca2, &KwotyLimituZwolnien::przy_praca2},
    {&P11::kom_pit11_koszt_praca2, &KwotyLimituZwolnien::koszt_praca2},
    {&P11::kom_pit11_przy_praca1_u26, &KwotyLimituZwolnien::przy_praca1_u26},
    {&P11::kom_pit11_koszt_praca1_u26, &KwotyLimituZwolnien::koszt_praca1_u26},
    {&P11::kom_pit11_zaliczka_praca_u26, &KwotyLimituZwolnien::zaliczka_praca_u26},
    {&P11::kom_pit11_przy_praca2_u26, &KwotyLimituZwolnien::przy_praca2_u26},
    {&P11::kom_pit11_koszt_praca2_u26, &KwotyLimituZwolnien::koszt_praca2_u26},
    {&P11::kom_pit11_przy_praca1_nie, &KwotyLimituZwolnien::przy_praca1_nie},
    {&P11::kom_pit11_koszt_praca1_nie, &KwotyLimituZwolnien::koszt_praca1_nie},
    {&P11::kom_pit11_zaliczka_praca_nie, &KwotyLimituZwolnien::zaliczka_praca_nie},
    {&P11::kom_pit11_przy_praca2_nie, &KwotyLimituZwolnien::przy_praca2_nie},
    {&P11::kom_pit11_koszt_praca2_nie, &KwotyLimituZwolnien::koszt_praca2_nie},
    {&P11::kom_pit11_przy_emerytury, &KwotyLimituZwolnien::przy_emerytury},
    {&P11::kom_pit11_zaliczka_emerytury, &KwotyLimituZwolnien::zaliczka_emerytury},
    {&P11::kom_pit11_przy_dzialalnosc, &KwotyLimituZwolnien::przy_dzialalnosc},
    {&P11::kom_pit11_koszt_dzialalnosc, &KwotyLimituZwolnien::koszt_dzialalnosc},
    {&P11::kom_pit11_zaliczka_dzialalnosc, &KwotyLimituZwolnien::zaliczka_dzialalnosc},
    {&P11::kom_pit11_przy_uz, &KwotyLimituZwolnien::przy_uz},
    {&P11::kom_pit11_koszt_uz, &KwotyLimituZwolnien::koszt_uz},
    {&P11::kom_pit11_zaliczka_uz, &KwotyLimituZwolnien::zaliczka_uz},
    {&P11::kom_pit11_przy_uz_u26, &KwotyLimituZwolnien::przy_uz_u26},
    {&P11::kom_pit11_koszt_uz_u26, &KwotyLimituZwolnien::koszt_uz_u26},
    {&P11::kom_pit11_zaliczka_uz_u26, &KwotyLimituZwolnien::zaliczka_uz_u26},
    {&P11::kom_pit11_przy_uz_nie, &KwotyLimituZwolnien::przy_uz_nie},
    {&P11::kom_pit11_koszt_uz_nie, &KwotyLimituZwolnien::koszt_uz_nie},
    {&P11::kom_pit11_zaliczka_uz_nie, &KwotyLimituZwolnien::zaliczka_uz_nie},
    {&P11::kom_pit11_przy_prawa, &KwotyLimituZwolnien::przy_prawa},
    {&P11::kom_pit11_zaliczka_prawa, &KwotyLimituZwolnien::zaliczka_prawa},
    {&P11::kom_pit11_przy_prawa2, &KwotyLimituZwolnien::przy_prawa2},
    {&P11::kom_pit11_koszt_prawa, &KwotyLimituZwolnien::koszt_prawa},
    {&P11::kom_pit11_przy_praktyki, &KwotyLimituZwolnien::przy_praktyki},
    {&P11::kom_pit11_zaliczka_praktyki, &KwotyLimituZwolnien::zaliczka_praktyki},
    {&P11::kom_pit11_przy_praktyki_26lat, &KwotyLimituZwolnien::przy_praktyki_26lat},
    {&P11::kom_pit11_zaliczka_praktyki_26lat, &KwotyLimituZwolnien::zaliczka_praktyki_26lat},
    {&P11::kom_pit11_przy_zasilki, &KwotyLimituZwolnien::przy_zasilki},
    {&P11::kom_pit11_zaliczka_zasilki, &KwotyLimituZwolnien::zaliczka_zasilki},
    {&P11::kom_pit11_przy_zasilki_26lat, &KwotyLimituZwolnien::przy_zasilki_26lat},
    {&P11::kom_pit11_zaliczka_zasilki_26lat, &KwotyLimituZwolnien::zaliczka_zasilki_26lat},
    {&P11::kom_pit11_przy_zasilki_emeryt, &KwotyLimituZwolnien::przy_zasilki_emeryt},
    {&P11::kom_pit11_zaliczka_zasilki_emeryt, &KwotyLimituZwolnien::zaliczka_zasilki_emeryt},
    {&P11::kom_pit11_przy_inne, &KwotyLimituZwolnien::przy_inne},
    {&P11::kom_pit11_koszt_inne, &KwotyLimituZwolnien::koszt_inne},
    {&P11::kom_pit11_zaliczka_inne, &KwotyLimituZwolnien::zaliczka_inne},
    {&P11::kom_pit11_skl_spol, &KwotyLimituZwolnien::skl_spol},
    {&P11::kom_pit11_skl_spol_u26, &KwotyLimituZwolnien::skl_spol_u26},
    {&P11::kom_pit11_skl_spol_u26_ponad_limit, &KwotyLimituZwolnien::skl_spol_u26_ponad_limit},
};
// Read from each pension statement card of the person, in the same way as kPit11.
const Przypisanie kMacierzynskie[] = {
    {&E::kom_pit36_37_przych_macierzynskie_26lat, &KwotyLimituZwolnien::przych_macierzynskie_26lat},
    {&E::kom_pit36_37_zaliczki_macierzynskie_26lat, &KwotyLimituZwolnien::zaliczki_macierzynskie_26lat},
    {&E::kom_pit36_37_przych_macierzynskie_senior, &KwotyLimituZwolnien::przych_macierzynskie_senior},
    {&E::kom_pit36_37_zaliczki_macierzynskie_senior, &KwotyLimituZwolnien::zaliczki_macierzynskie_senior},
    {&E::kom_pit36_37_przych_macierzynskie_pozostale, &KwotyLimituZwolnien::przych_macierzynskie_pozostale},
    {&E::kom_pit36_37_zaliczki_macierzynskie_pozostale, &KwotyLimituZwolnien::zaliczki_macierzynskie_pozostale},
    {&E::kom_pit36_37_przych_macierzynskie_26lat_zwol, &KwotyLimituZwolnien::przych_macierzynskie_26lat_zwol},
    {&E::kom_pit36_37_przych_macierzynskie_powrot_zwol, &KwotyLimituZwolnien::przych_macierzynskie_powrot_zwol},
    {&E::kom_pit36_37_przych_macierzynskie_dzieci_zwol, &KwotyLimituZwolnien::przych_macierzynskie_dzieci_zwol},
    {&E::kom_pit36_37_przych_macierzynskie_senior_zwol, &KwotyLimituZwolnien::przych_macierzynskie_senior_zwol},
};

// Only the spouse counts as tpMalzonek; any other person, tpNieznany included, reads the
// taxpayer's controls and cells.
bool Malz(TTypPodatnika osoba) { return osoba == tpMalzonek; }

// Each step of a class whose person is the given one.
template <class F>
void ZaKrokamiOsoby(const TwzfmKreatorKrok& krok, const char* ramka, TTypPodatnika osoba, F f)
{
    // The person filter is an exact match, so cards whose TypPodatnika is tpNieznany are skipped
    // when a real person is asked for.
    ZaKrokami(krok, ramka, [&](TwzfmKreatorKrok& k) {
        if (k.TypPodatnika() == osoba)
            f(k);
    });
}

// Stores at most MaksKartDzialalnosci amounts; a card past that is still in the caller's sum but
// gets no slot, so no PIT/B attachment receives its amount.
void DodajKarte(PrzychodyKart& karty, double kwota)
{
    // The counter only moves while there is room, so ile never goes beyond the array size.
    if (karty.ile < MaksKartDzialalnosci)
        karty.kwoty[static_cast<std::size_t>(karty.ile++)] = kwota;
}

// Groups 10 and 13: the person's business cards of one form.
double KartyDzialalnosci(const TwzfmKreatorKrok& krok, TTypPodatnika osoba, TDeklaracja forma, PrzychodyKart& karty)
{
    using G = n::DaneDotyczaceDzialalnGosp;
    // karty is reset before the walk, so a repeated call never keeps amounts from an earlier one.
    double suma = 0;
    karty = {};
    // The caller takes this total for the form's business income and the per-card list for the
    // PIT/B attachments, both in card order.
    ZaKrokamiOsoby(krok, G::ramka, osoba, [&](TwzfmKreatorKrok& k) {
        if (k.Deklaracja() != forma)
            return;
        const double a = Kwota(k, G::kom_pitB_dzial_przychod);
        suma += a;
        DodajKarte(karty, a);
    });
    return suma;
}

// Groups 11 and 14: the person's share of partnership income on one form.
double KartySpolek(const TwzfmKreatorKrok& krok, TTypPodatnika osoba, TDeklaracja forma)
{
    using S = n::DaneDotyczaceSpolek;
    double suma = 0;
    ZaKrokamiOsoby(krok, S::ramka, osoba, [&](TwzfmKreatorKrok& k) {
        // The share is a percentage, so revenue 100000 with share 25 adds 25000. A card where the
        // partner is entered some other way adds nothing here.
        if (k.Deklaracja() == forma && !Wlaczona(k, S::ster_pitB_alternatywnie_podaj_wspolnika))
            suma += Kwota(k, S::kom_pitB_spolka_przychod) * Kwota(k, S::kom_pitB_28B_spolka_dzial) / 100;
    });
    return suma;
}

// Group 17: own exempt business income of one return, each while its box is on.
PrzychodyZwolnioneUlg WlasneZwolnione(const TwzfmKreatorKrok& krok, TTypPodatnika osoba, TDeklaracja forma)
{
    using Z = n::PrzychodyZwolnione;
    // When there is no such step, or none of its boxes is on, the amounts stay at their
    // default-constructed values.
    PrzychodyZwolnioneUlg w;
    // There is at most one such card per person and return, so it is looked up by name and not
    // walked like the cards above.
    if (TwzfmKreatorKrok* k = KrokONazwie(krok, Z::ramka, osoba, forma)) {
        if (Wlaczona(*k, Z::powrot_przychod_wlasne_tak))
            w.powrot = Kwota(*k, Z::powrot_przychod_wlasne);
        if (Wlaczona(*k, Z::czworka_przychod_wlasne_tak))
            w.ulga4plus = Kwota(*k, Z::czworka_przychod_wlasne);
        if (Wlaczona(*k, Z::senior_przychod_wlasne_tak))
            w.senior = Kwota(*k, Z::senior_przychod_wlasne);
    }
    return w;
}

} // namespace

// Hands RozdzielLimitZwolnien the gathered amounts together with the three relief values from
// UlgaPowrot, Ulga4plus and UlgaSenior, without changing this object.
KwotyLimituZwolnien KwotyPrzychodowOsoby::DoPodzialu() const
{
    KwotyLimituZwolnien k = limit;
    k.ulga_powrot = UlgaPowrot();
    k.ulga_4plus = Ulga4plus();
    k.ulga_senior = UlgaSenior();
    return k;
}

// Recomputes everything from the live steps every time: AKwoty is cleared first, so a step that
// has been removed leaves nothing behind.
void ZbierzKwotyPrzychodow(const TwzfmKreatorKrok& AKrok, TTypPodatnika ATypPodatnika, KwotyPrzychodowOsoby& AKwoty)
{
    const TTypPodatnika osoba = ATypPodatnika;
    const bool malz = Malz(osoba);
    AKwoty = {};
    KwotyLimituZwolnien& L = AKwoty.limit;

    // 1. PIT-11 cards: the 49 amounts, each into its named input.
    ZaKrokamiOsoby(AKrok, P11::ramka, osoba, [&](TwzfmKreatorKrok& k) {
        // A second PIT-11 card of the same person adds to the first card's amounts rather than
        // replacing them.
        for (const Przypisanie& p : kPit11)
            L.*p.kwota += Kwota(k, *p.kontrolka);
    });

    // 2. Part G cards: other income, income of the young, then the relief
    // option the "nie" amounts fall under.
    {
        using G = n::Pit11_czG;
        ZaKrokamiOsoby(AKrok, G::ramka, osoba, [&](TwzfmKreatorKrok& k) {
            L.czG_inne_przychod_razem += Kwota(k, G::kom_pit36_37_inne_przychod_razem);
            L.czG_mlodzi_praca += Kwota(k, G::kom_pit11_przy_praca_u26);
            L.czG_mlodzi_umowy += Kwota(k, G::kom_pit11_przy_umowy_u26);
            L.czG_mlodzi_praktyki += Kwota(k, G::kom_pit11_przy_umowy_praktyki);
            L.czG_mlodzi_macierzynskie += Kwota(k, G::kom_pit11_przy_zas_macierzynskie);
            // Null means none of the three options is on. The card's "nie" amounts then go
            // nowhere, while its other amounts above still count.
            double* grupa[3] = {nullptr, nullptr, nullptr};
            // Options are tried in order: return first, then 4+, then senior. Return and 4+ also
            // have to be available on the card, and only those two raise a payer-statement flag.
            if (Dostepna(k, G::przy_nie_1) && Wlaczona(k, G::przy_nie_1)) {
                grupa[0] = &L.czG_powrot_praca, grupa[1] = &L.czG_powrot_umowy, grupa[2] = &L.czG_powrot_macierzynskie;
                AKwoty.powrot_pit11 = true;
            } else if (Dostepna(k, G::przy_nie_2) && Wlaczona(k, G::przy_nie_2)) {
                grupa[0] = &L.czG_4plus_praca, grupa[1] = &L.czG_4plus_umowy, grupa[2] = &L.czG_4plus_macierzynskie;
                AKwoty.czworka_pit11 = true;
            } else if (Wlaczona(k, G::przy_nie_3)) {
                grupa[0] = &L.czG_senior_praca, grupa[1] = &L.czG_senior_umowy, grupa[2] = &L.czG_senior_macierzynskie;
            }
            if (grupa[0]) {
                *grupa[0] += Kwota(k, G::kom_pit11_przy_praca_nie);
                *grupa[1] += Kwota(k, G::kom_pit11_przy_umowy_nie);
                *grupa[2] += Kwota(k, G::kom_pit11_przy_zas_macierzynskie_nie);
            }
        });
    }

    // 3. and 5. Pension statement cards: maternity amounts, benefits and
    // their advance.
    ZaKrokamiOsoby(AKrok, E::ramka, osoba, [&](TwzfmKreatorKrok& k) {
        for (const Przypisanie& p : kMacierzynskie)
            L.*p.kwota += Kwota(k, *p.kontrolka);
        // Benefits and their advance are kept outside the limit's inputs and are added to the
        // other income and advances on the host.
        AKwoty.zasilki_przychod += Kwota(k, E::kom_pit36_37_zasilki_przychod);
        AKwoty.zasilki_zaliczka += Kwota(k, E::kom_pit36_37_zasilki_zaliczka);
    });

    // 4. The person's cost check step.
    {
        using C = n::KontrolaKosztowUP;
        // Looked up with dNieznana because this step belongs to the person and not to a return.
        if (TwzfmKreatorKrok* k = KrokONazwie(AKrok, C::ramka, osoba, dNieznana)) {
            AKwoty.koszty_wynikowe = Kwota(*k, C::ster_koszty_wynikowe);
            AKwoty.koszty_autorskie =
                Kwota(*k, C::ster_koszty_wynikowe_autorskie) + Kwota(*k, C::ster_koszty_wynikowe_autorskie_plus_26);
        }
    }

    // 6. The income amounts step (one for the set).
    {
        using K = n::KwotyPrzychodow;
        // The income amounts step serves both persons, so it is looked up without a person and the
        // spouse's controls are chosen by name.
        if (TwzfmKreatorKrok* k = KrokONazwie(AKrok, K::ramka, tpNieznany, dNieznana)) {
            AKwoty.inne_przychod = Kwota(*k, malz ? K::kom_pit36_37_doch_przych_inne_malz : K::kom_pit36_37_doch_przych_inne);
            AKwoty.inne_koszt = Kwota(*k, malz ? K::kom_pit36_37_doch_koszt_inne_malz : K::kom_pit36_37_doch_koszt_inne);
            AKwoty.inne_zaliczka =
                Kwota(*k, malz ? K::kom_pit36_37_doch_zaliczka_inne_malz : K::kom_pit36_37_doch_zaliczka_inne);
            // Summed over the months of the step's monthly grid rather than read as one amount.
            AKwoty.art44_nalezne = SumaMiesiecy(
                *k, malz ? K::kom_pit36_podatek_art44_ust1_nalezna_malz : K::kom_pit36_podatek_art44_ust1_nalezna);
        }
    }

    // 7. Foreign income under double taxation, PIT-36 cards.
    {
        using Z = n::KwotyDochZZagranicy;
        ZaKrokamiOsoby(AKrok, Z::ramka, osoba, [&](TwzfmKreatorKrok& k) {
            // Only PIT-36 cards with double taxation switched on count; any other card of the
            // person adds nothing.
            if (k.Deklaracja() != dPIT36 || !Wlaczona(k, Z::ster_pitZG_podwojne_opodatkowanie))
                return;
            AKwoty.zagr_praca += Kwota(k, Z::kom_pitZG_praca_art27_ust8_lub_9);
            AKwoty.zagr_inne += Kwota(k, Z::kom_pitZG_inne_art27_ust8_lub_9);
            AKwoty.zagr_osobista += Kwota(k, Z::kom_pitZG_osobista_art27_ust8_lub_9);
        });
    }

    // 8. and 9. Contributions, each only while its panel shows.
    {
        using S = n::OdliczenieSkladekSpolecznych;
        if (TwzfmKreatorKrok* k = KrokONazwie(AKrok, S::ramka, tpNieznany, dNieznana)) {
            // A hidden panel gives 0 even if its field still holds an earlier entry, so an amount
            // the user can no longer see is never written.
            auto skladka = [&](const NazwaKontrolki& pan, const NazwaKontrolki& kom) {
                return Widoczna(*k, pan) ? Kwota(*k, kom) : 0.0;
            };
            AKwoty.ub_spol_pit36 = malz ? skladka(S::pan_pit36_ub_spol_malz, S::kom_pit36_ub_spol_malz)
                                        : skladka(S::pan_pit36_ub_spol, S::kom_pit36_ub_spol);
            AKwoty.ub_spol_pit36L = malz ? skladka(S::pan_pit36L_ub_spol_malz, S::kom_pit36L_ub_spol_malz)
                                         : skladka(S::pan_pit36L_ub_spol, S::kom_pit36L_ub_spol);
            AKwoty.ub_spol_pit28 = malz ? skladka(S::pan_pit28_ub_spol_malz, S::kom_pit28_ub_spol_malz)
                                        : skladka(S::pan_pit28_ub_spol, S::kom_pit28_ub_spol);
        }
        using Z = n::OdliczenieSkladekZdrowotnych;
        if (TwzfmKreatorKrok* k = KrokONazwie(AKrok, Z::ramka, tpNieznany, dNieznana)) {
            auto skladka = [&](const NazwaKontrolki& pan, const NazwaKontrolki& kom) {
                return Widoczna(*k, pan) ? Kwota(*k, kom) : 0.0;
            };
            AKwoty.ub_zdr_pit36L = malz ? skladka(Z::pan_pit36L_ub_zdr_malz, Z::kom_pit36L_ub_zdr_malz)
                                        : skladka(Z::pan_pit36L_ub_zdr, Z::kom_pit36L_ub_zdr);
            AKwoty.ub_zdr_pit28 = malz ? skladka(Z::pan_pit28_ub_zdr_malz, Z::kom_pit28_ub_zdr_malz)
                                       : skladka(Z::pan_pit28_ub_zdr, Z::kom_pit28_ub_zdr);
        }
    }

    // 10. to 12. PIT-36 business income.
    L.pit36_dzialalnosc = KartyDzialalnosci(AKrok, osoba, dPIT36, AKwoty.karty_pit36);
    L.pit36_spolki = KartySpolek(AKrok, osoba, dPIT36);
    {
        using Z = n::DaneDotDzialalnosciZwArt44;
        // Walks every card regardless of person and picks the spouse's or taxpayer's control by
        // malz, so each card adds to both persons' totals from its own pair of fields.
        ZaKrokami(AKrok, Z::ramka, [&](TwzfmKreatorKrok& k) {
            if (k.Deklaracja() == dPIT36)
                L.pit36_dzialalnosc_zwolniona += Kwota(k, malz ? Z::kom_pitZ_przych_b2_pit36_malz : Z::kom_pitZ_przych_b2_pit36);
        });
    }
    // 13. and 14. PIT-36L business income.
    L.pit36L_dzialalnosc = KartyDzialalnosci(AKrok, osoba, dPIT36L, AKwoty.karty_pit36L);
    L.pit36L_spolki = KartySpolek(AKrok, osoba, dPIT36L);

    // 15. PIT-28 business cards per rate, and their total.
    {
        using G = n::DaneDotyczaceDzialalnGosp;
        // This order sets the indexes of pit28_stawki, and PrzepiszPrzychodyIUlgi reads index 2 as
        // 8.5% and index 5 as rental. Reordering it moves amounts into the wrong PIT-28 cells.
        const NazwaKontrolki* stawki[] = {&G::kom_pit28A_3_wl,  &G::kom_pit28A_55_wl,
                                          &G::kom_pit28A_85_wl, &G::kom_pit28A_10_wl,
                                          &G::kom_pit28A_12_wl, &G::kom_pit28_przychod_85_125_najem,
                                          &G::kom_pit28A_14_wl, &G::kom_pit28A_15_wl,
                                          &G::kom_pit28A_17_wl};
        ZaKrokamiOsoby(AKrok, G::ramka, osoba, [&](TwzfmKreatorKrok& k) {
            if (k.Deklaracja() != dPIT28)
                return;
            for (std::size_t i = 0; i < std::size(stawki); ++i)
                AKwoty.pit28_stawki[i] += Kwota(k, *stawki[i]);
        });
        // The total over all rates feeds the limit; the per-rate amounts are kept for the PIT-28
        // cells.
        for (double s : AKwoty.pit28_stawki)
            L.pit28_dzialalnosc += s;
    }
    // 16. PIT-28 partnership cards: each rate's income times the share.
    {
        using S = n::DaneDotyczaceSpolek;
        // The order differs from the business list above, which is harmless because here every
        // rate goes into one total.
        const NazwaKontrolki* stawki[] = {
            &S::kom_pit28B_spolka_przychod_3,  &S::kom_pit28B_spolka_przychod_55, &S::kom_pit28B_spolka_przychod_85,
            &S::kom_pit28_przychod_85_125_najem, &S::kom_pit28B_spolka_przychod_10, &S::kom_pit28B_spolka_przychod_12,
            &S::kom_pit28B_spolka_przychod_14, &S::kom_pit28B_spolka_przychod_15, &S::kom_pit28B_spolka_przychod_17};
        ZaKrokamiOsoby(AKrok, S::ramka, osoba, [&](TwzfmKreatorKrok& k) {
            if (k.Deklaracja() != dPIT28)
                return;
            // Share 40 gives 0.4, so an income of 1000 at any rate adds 400.
            const double udzial = Kwota(k, S::kom_pitB_28B_spolka_dzial) * 0.01;
            for (const NazwaKontrolki* s : stawki)
                L.pit28_spolki += udzial * Kwota(k, *s);
        });
    }

    // 17. Own exempt business income per return.
    L.wlasne_pit36 = WlasneZwolnione(AKrok, osoba, dPIT36);
    // Each return has its own card, so the three lookups never mix amounts of different returns.
    L.wlasne_pit36L = WlasneZwolnione(AKrok, osoba, dPIT36L);
    L.wlasne_pit28 = WlasneZwolnione(AKrok, osoba, dPIT28);

    // 18. The reliefs chosen on the relief sources step.
    {
        using U = n::ZrodlaUlgOdliczen;
        // Without this step all three options keep the values they got when AKwoty was cleared.
        if (TwzfmKreatorKrok* k = KrokONazwie(AKrok, U::ramka, tpNieznany, dNieznana)) {
            AKwoty.powrot_wybrana = Wlaczona(*k, malz ? U::na_powrot_malz : U::na_powrot);
            AKwoty.czworka_wybrana = Wlaczona(*k, malz ? U::czworka_malz : U::czworka);
            AKwoty.senior_wybrana = Wlaczona(*k, malz ? U::senior_malz : U::senior);
        }
    }
}

// Convenience form for callers that want the amounts by value.
KwotyPrzychodowOsoby ZbierzKwotyPrzychodow(const TwzfmKreatorKrok& AKrok, TTypPodatnika ATypPodatnika)
{
    KwotyPrzychodowOsoby k;
    ZbierzKwotyPrzychodow(AKrok, ATypPodatnika, k);
    return k;
}

// The extra relief that the shared limit leaves for one return of the person. A form not listed
// below gets 0.
double KwotaDodatkowychUlg(const TwzfmKreatorKrok& AKrok, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika)
{
    const KwotyPrzychodowOsoby k = ZbierzKwotyPrzychodow(AKrok, ATypPodatnika);
    const WynikLimituZwolnien w = RozdzielLimitZwolnien(k.DoPodzialu());
    // The return or 4+ option taken on a payer statement spends the limit
    // left for payer-statement income there.
    const bool opcjaCzG = k.powrot_pit11 || k.czworka_pit11;
    switch (ADeklaracja) {
    case dPIT37:
        // If limit_pozostaly is 3000 and no part G option is taken, PIT-37 gets 3000; with one
        // taken it gets 0.
        return opcjaCzG ? 0 : w.limit_pozostaly;
    case dPIT36:
        // PIT-36 gets its own share plus whatever is left over, on the same condition as PIT-37.
        return w.limit_pit36 + (opcjaCzG ? 0 : w.limit_pozostaly);
    case dPIT36L:
        return w.limit_pit36L;
    case dPIT28:
        return w.limit_pit28;
    default:
        return 0;
    }
}

// Caps the author's costs so that exempt work income plus these costs stays within
// LimitKosztowPraw. Work costs are cut first, then rights costs.
KosztyAutorskie LimitKosztowAutorskich(double zwolnionePraca, KosztyAutorskie koszty)
{
    // X is how far exempt income plus both costs goes over the limit. If exempt income is 10 under
    // the limit, work costs 30 and rights costs 20, then X is 40.
    const double X = zwolnionePraca + koszty.praca + koszty.prawa - LimitKosztowPraw;
    if (X > 0) {
        // In that case X (40) is more than the work costs (30), so they drop to 0 instead of going
        // negative.
        koszty.praca = X > koszty.praca ? 0 : koszty.praca - X;
        // Y leaves out the work costs. In the example it is 10, so rights costs go from 20 to 10
        // and the total is back at the limit.
        const double Y = zwolnionePraca + koszty.prawa - LimitKosztowPraw;
        if (Y > 0)
            koszty.prawa = std::max(0.0, koszty.prawa - Y);
    }
    return koszty;
}

namespace {

// Total of a return's own exempt income over the three reliefs, written as one cell on PIT-36.
double Razem(const PrzychodyZwolnioneUlg& p) { return p.powrot + p.ulga4plus + p.senior; }

// udzial is a fraction, so 1000 with 0.2 gives 800, and a share of 0 leaves the amount unchanged.
double Pomniejsz(double a, double udzial) { return a - a * udzial; }

// The PIT/B attachments of a return (of one person, or of all when
// tpNieznany), in attachment order, paired with the business cards.
void PrzepiszPitB(TVXTReport& raport, TTypPodatnika osoba, const PrzychodyKart& karty, double udzial)
{
    // k counts only matching PIT/B attachments, so the k-th of them pairs with the k-th card,
    // whatever other attachments sit between them.
    int k = 0;
    TVXTAnnexList& zalaczniki = raport.AnnexList();
    for (int i = 0; i < zalaczniki.Count(); ++i) {
        TVXTReport* z = zalaczniki.GetAnnex(i);
        // Attachments of the other person on the same return are skipped by TypeTag. With
        // tpNieznany every PIT/B of the return is taken.
        if (z->ReportName != QLatin1String("PIT/B") || (osoba != tpNieznany && z->TypeTag != osoba))
            continue;
        // An attachment with no card left gets 0, so a card removed earlier leaves no stale
        // revenue behind.
        const double a = k < karty.ile ? karty.kwoty[static_cast<std::size_t>(k)] : 0.0;
        ZapiszKwote(*z, QStringLiteral("kom_pitB_dzial_1_przychod"), k < karty.ile ? Pomniejsz(a, udzial) : 0.0);
        ++k;
    }
}

// The three relief amounts of a separate return and the indicators read back.
void PrzepiszUlgiZwrotu(TVXTReport& raport, const QString& forma, const PrzychodyZwolnioneUlg& wlasne)
{
    // The cell names are built as kom_ + form + tail + _przychod, so forma must be the lower-case
    // prefix the form's cells use, such as pit36L or pit28.
    const std::pair<const char*, double> ulgi[] = {
        {"_ulga_powrot", wlasne.powrot}, {"_ulga_4plus", wlasne.ulga4plus}, {"_ulga_senior", wlasne.senior}};
    for (const auto& [ogon, kwota] : ulgi)
        ZapiszKwote(raport, QLatin1String("kom_") + forma + QLatin1String(ogon) + QLatin1String("_przychod"), kwota);
    // Each indicator is set from the value the cell holds after it was written, not from the
    // input, so the two can never disagree.
    for (const auto& u : ulgi) {
        const QString komorka = QLatin1String("kom_") + forma + QLatin1String(u.first);
        ZapiszZnacznik(raport, komorka, raport.GetCell(komorka + QLatin1String("_przychod"))->AsFloat() > 0);
    }
}

} // namespace

// Recomputes and overwrites every cell it owns, so it may be called again after any change. Each
// group of cells is written only while its source step class is built.
void PrzepiszPrzychodyIUlgi(const TwzfmKreatorKrok& AKrok, TTypPodatnika ATypPodatnika)
{
    using G = n::DaneDotyczaceDzialalnGosp;
    const TTypPodatnika osoba = ATypPodatnika;
    // The spouse's cells on the host return carry this suffix. Cells of the spouse's own PIT-36L
    // and PIT-28 are written without it.
    const QString sufiks = Malz(osoba) ? QStringLiteral("_malz") : QString();

    // 1. The person's amounts shared by the limit.
    const KwotyPrzychodowOsoby k = ZbierzKwotyPrzychodow(AKrok, osoba);
    const KwotyLimituZwolnien& a = k.limit;
    const WynikLimituZwolnien w = RozdzielLimitZwolnien(k.DoPodzialu());

    // Cells whose source step is not registered are left to what the user
    // typed on the form: there are no answers to give.
    const bool pit11 = KrokZbudowany(n::Pit11::ramka);
    const bool zwolnione = KrokZbudowany(n::PrzychodyZwolnione::ramka);
    const bool dzialalnosc = KrokZbudowany(G::ramka);
    const bool spoleczne = KrokZbudowany(n::OdliczenieSkladekSpolecznych::ramka);
    const bool zdrowotne = KrokZbudowany(n::OdliczenieSkladekZdrowotnych::ramka);

    // 2. Adjustments.
    const double przychPraca = w.doch_przych_praca + k.zagr_praca;
    // The larger of the shared-out cost and the cost check's result, never above the income.
    // Income 5000, shared cost 3000 and checked cost 6000 give 5000.
    const double kosztPraca = std::min(przychPraca, std::max(w.doch_koszt_praca, k.koszty_wynikowe));
    // Author's work costs are first capped by the shared art. 22 ust. 9 income and then by the
    // limit together with the rights costs.
    const KosztyAutorskie autorskie = LimitKosztowAutorskich(
        w.zwolnione_praca, {std::min(w.doch_przych_praca_art22_ust9, k.koszty_autorskie), a.koszt_prawa});
    const double przychDzielo = a.przy_dzialalnosc + k.zagr_osobista;
    const double przychInne =
        a.przy_inne + a.czG_inne_przychod_razem + k.zasilki_przychod + k.inne_przychod + k.zagr_inne;
    const double kosztInne = a.koszt_inne + k.inne_koszt;
    const double zaliczkaInne = a.zaliczka_emerytury + a.zaliczka_inne + a.zaliczka_praktyki
        + a.zaliczka_praktyki_26lat + a.zaliczka_zasilki + a.zaliczka_zasilki_26lat + a.zaliczka_zasilki_emeryt
        + a.zaliczki_macierzynskie_26lat + a.zaliczki_macierzynskie_senior + a.zaliczki_macierzynskie_pozostale
        + k.zasilki_zaliczka + k.inne_zaliczka + k.art44_nalezne;

    // 3. The host return.
    TVXTReport* pit36 = RaportOsoby(AKrok, dPIT36, tpPodatnik);
    // The joint PIT-36 or PIT-37 is found through the taxpayer even when the spouse's amounts are
    // written, since both persons' cells live on it.
    TVXTReport* gospodarz = pit36 ? pit36 : RaportOsoby(AKrok, dPIT37, tpPodatnik);
    // The host cells are written only while PIT-11 cards can exist; otherwise the values on the
    // form stay as they are.
    if (gospodarz && pit11) {
        const QString slowo = pit36 ? QStringLiteral("kom_pit36") : QStringLiteral("kom_pit37");
        const std::pair<const char*, bool> znaczniki[] = {
            {"_ulga_mlodzi", w.ulga_mlodzi},
            {"_ulga_powrot", w.ulga_powrot},
            {"_ulga_4plus", w.ulga_4plus},
            {"_ulga_senior", w.ulga_senior},
        };
        // On a PIT-36 host these cells are written again in step 4, which runs later and so has
        // the final say.
        for (const auto& [ogon, z] : znaczniki)
            ZapiszZnacznik(*gospodarz, slowo + QLatin1String(ogon) + sufiks, z);
        const std::pair<const char*, double> kwoty[] = {
            {"_zwolnione_praca", w.zwolnione_praca},
            {"_zwolnione_zlecenie", w.zwolnione_zlecenie},
            {"_zwolnione_praktyki", w.zwolnione_praktyki},
            {"_zwolnione_macierzynski", w.zwolnione_macierzynski},
            {"_doch_przych_praca", przychPraca},
            {"_doch_koszt_praca", kosztPraca},
            {"_doch_zaliczka_praca", a.zaliczka_praca + a.zaliczka_praca_u26 + a.zaliczka_praca_nie},
            {"_doch_przych_praca_art22_ust9", w.doch_przych_praca_art22_ust9},
            {"_doch_koszt_praca_art22_ust9", autorskie.praca},
            {"_doch_przych_dzielo", przychDzielo},
            {"_doch_koszt_dzielo", a.koszt_dzialalnosc},
            {"_doch_zaliczka_dzielo", a.zaliczka_dzialalnosc + a.zaliczka_uz + a.zaliczka_uz_u26 + a.zaliczka_uz_nie},
            {"_doch_przych_dzielo2", w.doch_przych_dzielo2},
            {"_doch_koszt_dzielo2", w.doch_koszt_dzielo2},
            {"_doch_przych_prawa", a.przy_prawa},
            {"_doch_zaliczka_prawa", a.zaliczka_prawa},
            {"_doch_przych_prawa_art22_ust9", a.przy_prawa2},
            {"_doch_koszt_prawa_art22_ust9", autorskie.prawa},
            {"_doch_przych_inne", przychInne},
            {"_doch_koszt_inne", kosztInne},
            {"_doch_zaliczka_inne", zaliczkaInne},
            {"_doch_przych_inne_praktyki", w.doch_przych_inne_praktyki},
            {"_doch_przych_inne_zasilki_maciez", w.doch_przych_inne_zasilki_maciez},
            {"_ub_spol", k.ub_spol_pit36 + w.ub_spol},
        };
        // Every cell of the list is written, zeros included, so amounts from a removed card are
        // cleared.
        for (const auto& [ogon, kwota] : kwoty)
            ZapiszKwote(*gospodarz, slowo + QLatin1String(ogon) + sufiks, kwota);
    }

    // 4. The taxpayer's PIT-36 (the joint return holds the spouse's part).
    if (pit36) {
        // These reuse the step-3 relief indicator cells of PIT-36 and turn them on also for own
        // exempt business income of that relief.
        if (zwolnione) {
            ZapiszKwote(*pit36, QStringLiteral("kom_pit36_zwolnione_pozarolnicza") + sufiks, Razem(w.wlasne_pit36));
            ZapiszZnacznik(*pit36, QStringLiteral("kom_pit36_ulga_powrot") + sufiks,
                           w.wlasne_pit36.powrot > 0 || w.ulga_powrot);
            ZapiszZnacznik(*pit36, QStringLiteral("kom_pit36_ulga_4plus") + sufiks,
                           w.wlasne_pit36.ulga4plus > 0 || w.ulga_4plus);
            ZapiszZnacznik(*pit36, QStringLiteral("kom_pit36_ulga_senior") + sufiks,
                           w.wlasne_pit36.senior > 0 || w.ulga_senior);
        }
        if (dzialalnosc) {
            ZapiszKwote(*pit36, QStringLiteral("kom_pit36_przychody_procent_zwolnione") + sufiks + QStringLiteral("_POMOC"),
                        w.procent_zwolnione_pit36);
            // PIT-36's PIT/B attachments are matched to the person, since the joint return may
            // hold both persons' attachments.
            PrzepiszPitB(*pit36, osoba, k.karty_pit36, w.procent_zwolnione_pit36);
        }
    }

    // 5. The person's own PIT-36L.
    if (TVXTReport* pit36L = RaportOsoby(AKrok, dPIT36L, osoba)) {
        // The person's own PIT-36L, so its cells carry no spouse suffix.
        if (zwolnione)
            PrzepiszUlgiZwrotu(*pit36L, QStringLiteral("pit36L"), w.wlasne_pit36L);
        if (spoleczne)
            ZapiszKwote(*pit36L, QStringLiteral("kom_pit36L_ub_spol"), k.ub_spol_pit36L);
        if (zdrowotne)
            ZapiszKwote(*pit36L, QStringLiteral("kom_pit36L_ub_zdr"), k.ub_zdr_pit36L);
        if (dzialalnosc) {
            ZapiszKwote(*pit36L, QStringLiteral("kom_pit36L_przychody_procent_zwolnione_POMOC"),
                        w.procent_zwolnione_pit36L);
            // Every PIT/B on the person's own PIT-36L is theirs, so no person filter is needed.
            PrzepiszPitB(*pit36L, tpNieznany, k.karty_pit36L, w.procent_zwolnione_pit36L);
        }
    }

    // 6. The person's own PIT-28.
    if (TVXTReport* pit28 = RaportOsoby(AKrok, dPIT28, osoba)) {
        // Fraction of exempt revenue on PIT-28, used to reduce each rate cell in the same way as
        // PIT/B.
        const double s = w.procent_zwolnione_pit28;
        if (zwolnione)
            PrzepiszUlgiZwrotu(*pit28, QStringLiteral("pit28"), w.wlasne_pit28);
        if (dzialalnosc) {
            const auto& st = k.pit28_stawki; // 3, 5.5, 8.5, 10, 12, rental, 14, 15, 17
            // When rental is 500 above LimitNajmu, the 8.5% cell gets st[2] plus LimitNajmu, and
            // the 12.5% cell gets 500.
            const double najem = st[5];
            const char* const komorki[] = {
                "kom_pit28_przychod_3_wl_nazwisko",  "kom_pit28_przychod_55_wl_nazwisko",
                "kom_pit28_przychod_85_wl_nazwisko", "kom_pit28_przychod_10_wl_nazwisko",
                "kom_pit28_przychod_12_wl_nazwisko", "kom_pit28_przychod_125_wl_nazwisko",
                "kom_pit28_przychod_14_wl_nazwisko", "kom_pit28_przychod_15_wl_nazwisko",
                "kom_pit28_przychod_17_wl_nazwisko",
            };
            // Rental income is taxed at 8.5% up to the threshold and at 12.5% above it.
            const double przed[] = {st[0], st[1], st[2] + std::min(LimitNajmu, najem), st[3], st[4],
                                    std::max(0.0, najem - LimitNajmu), st[6], st[7], st[8]};
            for (std::size_t i = 0; i < std::size(komorki); ++i) {
                const QString komorka = QLatin1String(komorki[i]);
                // The rental cells are first written whole, then reduced as they read back.
                if (i == 2 || i == 5) {
                    // The reduction works on what the cell holds after this write, not on
                    // przed[i].
                    ZapiszKwote(*pit28, komorka, przed[i]);
                    ZapiszKwote(*pit28, komorka, Pomniejsz(pit28->GetCell(komorka)->AsFloat(), s));
                } else {
                    ZapiszKwote(*pit28, komorka, Pomniejsz(przed[i], s));
                }
            }
            // Copies each cell's final value into its _POMOC twin only after every rate cell has
            // been written and reduced.
            for (const char* komorka : komorki)
                ZapiszKwote(*pit28, QLatin1String(komorka) + QLatin1String("_POMOC"),
                            pit28->GetCell(QLatin1String(komorka))->AsFloat());
            // Written after the rate cells, so it always matches the fraction they were reduced
            // with.
            ZapiszKwote(*pit28, QStringLiteral("kom_pit28_przychody_procent_zwolnione_POMOC"), s);
        }
        if (spoleczne)
            ZapiszKwote(*pit28, QStringLiteral("kom_pit28_ub_spol"), k.ub_spol_pit28);
        if (zdrowotne)
            ZapiszKwote(*pit28, QStringLiteral("kom_pit28_skl_zdr"), k.ub_zdr_pit28);
    }
}

} // namespace davevo
