#pragma once

// The four 0% reliefs (for the young, on return, for families 4+, for
// working seniors) share one annual limit per person over payer-statement
// income and the business income of PIT-36, PIT-36L and PIT-28. Here: the
// amounts the sharing needs, gathered from the steps of the set; what of the
// limit a person still has on one form (for the steps that offer the
// reliefs); and the guided transfer, which after every step's transfer in the
// guided method writes the payer-statement income by kind, the reliefs'
// amounts and indicators, the exempt share of business income and the
// contributions into the returns.
//
//   // the exempt income step, in its InitControls:
//   K<TSCPopupCalculator>(nazwy::PrzychodyZwolnione::przychod_pozostale.nazwa)
//       ->SetValue(KwotaDodatkowychUlg(*this, Deklaracja(), TypPodatnika()));
//
// PrzepiszPrzychodyIUlgi is run by the step base's transfer (guided method
// only, the taxpayer, then the spouse when "malzonek_wybr"); no step calls it.

#include "data/deklaracja.h"
#include "data/limit_zwolnien.h"

#include <array>

namespace davevo {

class TwzfmKreatorKrok;

// At most this many business cards per person and form (the count limit of
// the business activity step).
inline constexpr int MaksKartDzialalnosci = 20;

// The business income of each of a person's business cards of one form, in
// list order.
struct PrzychodyKart {
    std::array<double, MaksKartDzialalnosci> kwoty{};
    int ile = 0;
};

// What the steps hold for one person.
struct KwotyPrzychodowOsoby {
    // The named inputs of the sharing (its three switches left off here).
    KwotyLimituZwolnien limit;

    // Part G: the return or the 4+ option taken on a payer statement.
    bool powrot_pit11 = false;
    bool czworka_pit11 = false;
    // Relief sources step: the return, 4+ and senior reliefs chosen.
    bool powrot_wybrana = false;
    bool czworka_wybrana = false;
    bool senior_wybrana = false;

    // Cost check step: resulting employment costs, author's costs.
    double koszty_wynikowe = 0;
    double koszty_autorskie = 0;
    // Pension statements: benefits and their advance.
    double zasilki_przychod = 0;
    double zasilki_zaliczka = 0;
    // Income amounts step: other income, costs, advance, and the twelve
    // monthly art. 44 advances due added.
    double inne_przychod = 0;
    double inne_koszt = 0;
    double inne_zaliczka = 0;
    double art44_nalezne = 0;
    // Foreign income under double taxation (PIT-36 cards).
    double zagr_praca = 0;
    double zagr_inne = 0;
    double zagr_osobista = 0;
    // Contributions steps (only while their panel shows).
    double ub_spol_pit36 = 0;
    double ub_spol_pit36L = 0;
    double ub_spol_pit28 = 0;
    double ub_zdr_pit36L = 0;
    double ub_zdr_pit28 = 0;
    // Business income per card, PIT-36 and PIT-36L.
    PrzychodyKart karty_pit36;
    PrzychodyKart karty_pit36L;
    // PIT-28 business cards, per rate: 3, 5.5, 8.5, 10, 12, rental, 14, 15, 17.
    std::array<double, 9> pit28_stawki{};

    // The switches of the sharing: used on a payer statement or chosen.
    bool UlgaPowrot() const { return powrot_pit11 || powrot_wybrana; }
    bool Ulga4plus() const { return czworka_pit11 || czworka_wybrana; }
    bool UlgaSenior() const { return senior_wybrana; }
    // The sharing's inputs with the switches on.
    KwotyLimituZwolnien DoPodzialu() const;
};

// Gathers a person's amounts from the steps of AKrok's list.
void ZbierzKwotyPrzychodow(const TwzfmKreatorKrok& AKrok, TTypPodatnika ATypPodatnika, KwotyPrzychodowOsoby& AKwoty);
KwotyPrzychodowOsoby ZbierzKwotyPrzychodow(const TwzfmKreatorKrok& AKrok, TTypPodatnika ATypPodatnika);

// The part of the limit still available to the person on that form (PIT-37,
// PIT-36, PIT-36L, PIT-28; 0 for any other).
double KwotaDodatkowychUlg(const TwzfmKreatorKrok& AKrok, TDeklaracja ADeklaracja, TTypPodatnika ATypPodatnika);

// The 50% costs limit of one person: the excess of the exempt employment
// income and both author's costs over LimitKosztowPraw is taken from the
// employment author's costs first, then from the rights author's costs.
struct KosztyAutorskie {
    double praca = 0;
    double prawa = 0;
};
KosztyAutorskie LimitKosztowAutorskich(double zwolnionePraca, KosztyAutorskie koszty);

// The guided transfer of one person's incomes and reliefs into the host
// return (the taxpayer's PIT-36, else PIT-37), PIT-36, PIT-36L and PIT-28.
void PrzepiszPrzychodyIUlgi(const TwzfmKreatorKrok& AKrok, TTypPodatnika ATypPodatnika);

} // namespace davevo
