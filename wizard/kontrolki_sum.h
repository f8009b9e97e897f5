/*
 * Names, as constexpr string tables, the controls that code outside the steps reads on a step, one
 * struct per step class inside namespace nazwy. Each struct holds its frame name (ramka), one
 * NazwaKontrolki member per control, a kPojedyncze list of single controls and a kMiesieczne list
 * of twelve-month groups; either list may be an empty span. Names are joined from a per-class
 * prefix macro and a suffix by string-literal concatenation, and each prefix macro is undefined
 * after its struct so the next can reuse the name. NazwyKlasyKroku views any struct through two
 * spans, and WierszKontrolki turns one name into a window-definition row.
 */
#pragma once

// The names of the step controls that the cross-step sums, the 0% reliefs
// and the guided transfer read, one table per step class. The steps that own
// these controls name them from here in their window definitions, so the
// readers and the steps cannot drift apart:
//
//   const KontrolkaKroku kKontrolki[] = {
//       {"kre_DaneDotyczaceDzialalnGosp_pan_1", kPanel, "", "", 0, 0, 760, 90, "top"},
//       WierszKontrolki(nazwy::DaneDotyczaceDzialalnGosp::kom_pitB_dzial_przychod,
//                       "kre_DaneDotyczaceDzialalnGosp_pan_1", "", 16, 40, 140, 24, "dec=2"),
//   };
//
// and the twelve monthly controls from their NazwyMiesiecy (m = 1..12):
// `nazwy::DaneDotyczaceDzialalnGosp::kom_pit36_36L_podatek_art44_ust1_nalezna[m]`.
//
// Each table also lists all its names (`kPojedyncze`, `kMiesieczne`), from
// which the tests build stand-ins of the steps and check the built steps.
// An amount is a TVevavuComboFloat or a TSCPopupCalculator, a choice a
// TSCRadioButton or a TSCCheckbox: the readers take either.

#include "wizard/krok_kreatora.h"

#include <array>
#include <span>
#include <vector>

namespace davevo {

// One control read by the sums: its name and the class its step gives it.
struct NazwaKontrolki {
    // The object name the step gives the control and under which readers look it up; in this
    // header always a string literal, so the pointer stays valid for the whole run.
    const char* nazwa;
    // The class the step must build the control as; the tables here use kComboFloat, kCalculator,
    // kRadio, kCheckbox and kPanel, and WierszeKlasy gives six decimals only to the first two.
    KlasaKontrolki klasa;
};

// Twelve controls, one per month; [m] for m = 1..12.
struct NazwyMiesiecy {
    // Index 0 holds month 1 and index 11 month 12; filled by DAVEVO_MIESIACE, so the names differ
    // only in the unpadded month number.
    std::array<const char*, 12> nazwy;
    // One class for all twelve; every monthly group in this header is kComboFloat.
    KlasaKontrolki klasa;
    // Shifts the 1-based month to the array index: [1] reads nazwy[0], [12] reads nazwy[11].
    // std::array's operator[] checks nothing, so m must stay within 1..12.
    constexpr const char* operator[](int m) const { return nazwy[static_cast<std::size_t>(m - 1)]; }
};

// A window-definition row of a control named here.
constexpr KontrolkaKroku WierszKontrolki(const NazwaKontrolki& n, const char* rodzic, const char* tekst, int left,
                                         int top, int width, int height, const char* opcje = "")
{
    // Fills the row in KontrolkaKroku's field order (name, class, parent name, text, left, top,
    // width, height, options). Name and class come from the table, so a step cannot give the
    // control another class than the readers expect.
    return KontrolkaKroku{n.nazwa, n.klasa, rodzic, tekst, left, top, width, height, opcje};
}
// The same row for month m of a twelve-month group; m goes through operator[], so it must be
// 1..12.
constexpr KontrolkaKroku WierszKontrolki(const NazwyMiesiecy& n, int m, const char* rodzic, const char* tekst,
                                         int left, int top, int width, int height, const char* opcje = "")
{
    return KontrolkaKroku{n[m], n.klasa, rodzic, tekst, left, top, width, height, opcje};
}

// Expands to the brace-nested initializer of twelve names for a NazwyMiesiecy: outer braces for
// std::array, inner ones for its built-in array. Both arguments must be string literals (a prefix
// macro followed by a literal counts), because each name is built by adjacent-literal
// concatenation. E.g. DAVEVO_MIESIACE("a_", "_b") gives "a_1_b" up to "a_12_b", with no leading
// zero.
#define DAVEVO_MIESIACE(przed, po)                                                                                \
    {                                                                                                              \
        {                                                                                                          \
            przed "1" po, przed "2" po, przed "3" po, przed "4" po, przed "5" po, przed "6" po, przed "7" po,     \
                przed "8" po, przed "9" po, przed "10" po, przed "11" po, przed "12" po                            \
        }                                                                                                          \
    }

namespace nazwy {

// ---------------------------------------------------------------- business and partnership cards

// The controls of one tail that the business card and the partnership card
// both carry (PREFIKS is the card's prefix).
#define DAVEVO_KARTA_DZIALALNOSCI(PREFIKS)                                                                              \
    static constexpr NazwaKontrolki kom_pit28_przy_w_okresie_zawieszenia{PREFIKS "kom_pit28_przy_w_okresie_zawieszenia", \
                                                                         kComboFloat};                            \
    static constexpr NazwaKontrolki kom_pit28_przy_Z_odplatnego_zbycia{PREFIKS "kom_pit28_przy_Z_odplatnego_zbycia",     \
                                                                       kComboFloat};                              \
    static constexpr NazwaKontrolki kom_pitB_zawieszone_przychody{PREFIKS "kom_pitB_zawieszone_przychody", kComboFloat}; \
    static constexpr NazwaKontrolki kom_pitB_zawieszone_koszty{PREFIKS "kom_pitB_zawieszone_koszty", kComboFloat};       \
    static constexpr NazwaKontrolki kom_pitB_zbycie_majatku_przychody{PREFIKS "kom_pitB_zbycie_majatku_przychody",       \
                                                                      kComboFloat};                               \
    static constexpr NazwaKontrolki kom_pitB_zbycie_majatku_koszty{PREFIKS "kom_pitB_zbycie_majatku_koszty",             \
                                                                   kComboFloat};                                  \
    static constexpr NazwaKontrolki kom_pitB_nieodliczone_skladki{PREFIKS "kom_pitB_nieodliczone_skladki", kComboFloat}; \
    static constexpr NazwaKontrolki ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie{           \
        PREFIKS "ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie", kRadio};                          \
    static constexpr NazwaKontrolki kom_pit36_36L_podatek_art44_ust1_nalezna_jedna{                               \
        PREFIKS "kom_pit36_36L_podatek_art44_ust1_nalezna_jedna", kComboFloat};                                         \
    static constexpr NazwyMiesiecy kom_pit36_36L_podatek_art44_ust1_nalezna{                                      \
        DAVEVO_MIESIACE(PREFIKS "kom_pit36_36L_podatek_art44_ust1_", "_nalezna"), kComboFloat};                         \
    static constexpr NazwaKontrolki ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie{          \
        PREFIKS "ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie", kRadio};                         \
    static constexpr NazwaKontrolki kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna{                             \
        PREFIKS "kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna", kComboFloat};                                       \
    static constexpr NazwyMiesiecy kom_pit36_36L_podatek_art44_ust1_zaplacona{                                    \
        DAVEVO_MIESIACE(PREFIKS "kom_pit36_36L_podatek_art44_ust1_", "_zaplacona"), kComboFloat};

// The eleven single names from DAVEVO_KARTA_DZIALALNOSCI, in one fixed order, to open kPojedyncze;
// the macro's two monthly groups are left out and go to kMiesieczne. The names are unqualified, so
// the list compiles only inside a struct that expanded the card macro.
#define DAVEVO_KARTA_DZIALALNOSCI_LISTA                                                                           \
    kom_pit28_przy_w_okresie_zawieszenia, kom_pit28_przy_Z_odplatnego_zbycia, kom_pitB_zawieszone_przychody,       \
        kom_pitB_zawieszone_koszty, kom_pitB_zbycie_majatku_przychody, kom_pitB_zbycie_majatku_koszty,             \
        kom_pitB_nieodliczone_skladki, ster_pit36_36L_podatek_art44_ust1_1a_7_czy_nalezna_uproszczona_nie,         \
        kom_pit36_36L_podatek_art44_ust1_nalezna_jedna,                                                           \
        ster_pit36_36_podatek_art44_ust1_1a_7_czy_zaplacona_uproszczona_nie,                                      \
        kom_pit36_36L_podatek_art44_ust1_zaplacona_jedna

// Business card (one business of one person and form).
struct DaneDotyczaceDzialalnGosp {
    // The frame name NazwyKlasy compares against, also listed in kKartyZerowane; it must differ
    // from every other ramka here, since the lookup returns the first match.
    static constexpr char ramka[] = "fmKreatorKrok_DaneDotyczaceDzialalnGosp";
// The card prefix: with it, kom_pitB_dzial_przychod names
// "kre_DaneDotyczaceDzialalnGosp_kom_pitB_dzial_przychod". It is undefined before the struct ends
// so the next card can define its own.
#define DAVEVO_P "kre_DaneDotyczaceDzialalnGosp_"
    // Declares the shared tail under this prefix; month 3 of the owed group becomes
    // "kre_DaneDotyczaceDzialalnGosp_kom_pit36_36L_podatek_art44_ust1_3_nalezna".
    DAVEVO_KARTA_DZIALALNOSCI(DAVEVO_P)
    static constexpr NazwaKontrolki kom_pitB_dzial_przychod{DAVEVO_P "kom_pitB_dzial_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_3_wl{DAVEVO_P "kom_pit28A_3_wl", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_55_wl{DAVEVO_P "kom_pit28A_55_wl", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_85_wl{DAVEVO_P "kom_pit28A_85_wl", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_10_wl{DAVEVO_P "kom_pit28A_10_wl", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_12_wl{DAVEVO_P "kom_pit28A_12_wl", kComboFloat};
    // The partnership card has a member of this same name, but there it names a different string
    // through that card's prefix.
    static constexpr NazwaKontrolki kom_pit28_przychod_85_125_najem{DAVEVO_P "kom_pit28_przychod_85_125_najem", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_14_wl{DAVEVO_P "kom_pit28A_14_wl", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_15_wl{DAVEVO_P "kom_pit28A_15_wl", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28A_17_wl{DAVEVO_P "kom_pit28A_17_wl", kComboFloat};
#undef DAVEVO_P
    // 21 single controls: the eleven shared ones, then the ten of this card. WierszeKlasy stacks
    // them in this order, 24 pixels apart, so a test step's first monthly row starts at 21 × 24 =
    // 504.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        DAVEVO_KARTA_DZIALALNOSCI_LISTA, kom_pitB_dzial_przychod, kom_pit28A_3_wl,  kom_pit28A_55_wl,
        kom_pit28A_85_wl,                kom_pit28A_10_wl,        kom_pit28A_12_wl, kom_pit28_przychod_85_125_najem,
        kom_pit28A_14_wl,                kom_pit28A_15_wl,        kom_pit28A_17_wl,
    };
    // Two groups, 24 controls: all twelve months owed, then all twelve paid, in WierszeKlasy's
    // order.
    static constexpr NazwyMiesiecy kMiesieczne[] = {kom_pit36_36L_podatek_art44_ust1_nalezna,
                                                    kom_pit36_36L_podatek_art44_ust1_zaplacona};
};

// Partnership card (one partnership of one person and form).
struct DaneDotyczaceSpolek {
    // Frame name of the partnership card; listed in kKlasy and in kKartyZerowane, like the
    // business card.
    static constexpr char ramka[] = "fmKreatorKrok_DaneDotyczaceSpolek";
#define DAVEVO_P "kre_DaneDotyczaceSpolek_"
    // The same shared tail as the business card, so both cards have members of equal names whose
    // strings differ only in the prefix, e.g.
    // "kre_DaneDotyczaceSpolek_kom_pitB_zawieszone_koszty".
    DAVEVO_KARTA_DZIALALNOSCI(DAVEVO_P)
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_3{DAVEVO_P "kom_pit28B_spolka_przychod_art17_3",
                                                                       kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_55{DAVEVO_P "kom_pit28B_spolka_przychod_art17_55",
                                                                        kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_85{DAVEVO_P "kom_pit28B_spolka_przychod_art17_85",
                                                                        kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_10{DAVEVO_P "kom_pit28B_spolka_przychod_art17_10",
                                                                        kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_125{DAVEVO_P "kom_pit28B_spolka_przychod_art17_125",
                                                                         kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_15{DAVEVO_P "kom_pit28B_spolka_przychod_art17_15",
                                                                        kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_art17_17{DAVEVO_P "kom_pit28B_spolka_przychod_art17_17",
                                                                        kComboFloat};
    static constexpr NazwaKontrolki kom_pitB_spolka_przychod{DAVEVO_P "kom_pitB_spolka_przychod", kComboFloat};
    // Share in the partnership, in per cent.
    static constexpr NazwaKontrolki kom_pitB_28B_spolka_dzial{DAVEVO_P "kom_pitB_28B_spolka_dzial", kComboFloat};
    // The card's only check box; every other single control of the card is kComboFloat or kRadio.
    static constexpr NazwaKontrolki ster_pitB_alternatywnie_podaj_wspolnika{
        DAVEVO_P "ster_pitB_alternatywnie_podaj_wspolnika", kCheckbox};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_3{DAVEVO_P "kom_pit28B_spolka_przychod_3", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_55{DAVEVO_P "kom_pit28B_spolka_przychod_55", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_85{DAVEVO_P "kom_pit28B_spolka_przychod_85", kComboFloat};
    // The same member and suffix as on the business card, here under the partnership prefix.
    static constexpr NazwaKontrolki kom_pit28_przychod_85_125_najem{DAVEVO_P "kom_pit28_przychod_85_125_najem", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_10{DAVEVO_P "kom_pit28B_spolka_przychod_10", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_12{DAVEVO_P "kom_pit28B_spolka_przychod_12", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_14{DAVEVO_P "kom_pit28B_spolka_przychod_14", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_15{DAVEVO_P "kom_pit28B_spolka_przychod_15", kComboFloat};
    static constexpr NazwaKontrolki kom_pit28B_spolka_przychod_17{DAVEVO_P "kom_pit28B_spolka_przychod_17", kComboFloat};
#undef DAVEVO_P
    // 30 single controls: the eleven shared ones and nineteen of the partnership, in the order
    // WierszeKlasy stacks them.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        DAVEVO_KARTA_DZIALALNOSCI_LISTA,
        kom_pit28B_spolka_przychod_art17_3,
        kom_pit28B_spolka_przychod_art17_55,
        kom_pit28B_spolka_przychod_art17_85,
        kom_pit28B_spolka_przychod_art17_10,
        kom_pit28B_spolka_przychod_art17_125,
        kom_pit28B_spolka_przychod_art17_15,
        kom_pit28B_spolka_przychod_art17_17,
        kom_pitB_spolka_przychod,
        kom_pitB_28B_spolka_dzial,
        ster_pitB_alternatywnie_podaj_wspolnika,
        kom_pit28B_spolka_przychod_3,
        kom_pit28B_spolka_przychod_55,
        kom_pit28B_spolka_przychod_85,
        kom_pit28_przychod_85_125_najem,
        kom_pit28B_spolka_przychod_10,
        kom_pit28B_spolka_przychod_12,
        kom_pit28B_spolka_przychod_14,
        kom_pit28B_spolka_przychod_15,
        kom_pit28B_spolka_przychod_17,
    };
    // The shared tail's two monthly groups, owed before paid.
    static constexpr NazwyMiesiecy kMiesieczne[] = {kom_pit36_36L_podatek_art44_ust1_nalezna,
                                                    kom_pit36_36L_podatek_art44_ust1_zaplacona};
};

#undef DAVEVO_KARTA_DZIALALNOSCI
#undef DAVEVO_KARTA_DZIALALNOSCI_LISTA

// ---------------------------------------------------------------- special agricultural departments

#define DAVEVO_KARTA_DZIALOW(PREFIKS)                                                                                   \
    static constexpr NazwyMiesiecy kom_pitDS_dzial_zaliczka_nalezna{                                              \
        DAVEVO_MIESIACE(PREFIKS "kom_pitDS_dzial_zaliczka_", "_nalezna"), kComboFloat};                                 \
    static constexpr NazwyMiesiecy kom_pitDS_dzial_zaliczka_zaplacona{                                            \
        DAVEVO_MIESIACE(PREFIKS "kom_pitDS_dzial_zaliczka_", "_zaplacona"), kComboFloat};                               \
    static constexpr std::span<const NazwaKontrolki> kPojedyncze{};                                               \
    static constexpr NazwyMiesiecy kMiesieczne[] = {kom_pitDS_dzial_zaliczka_nalezna,                             \
                                                    kom_pitDS_dzial_zaliczka_zaplacona};

// A card of departments whose read controls are all monthly, so kPojedyncze is an empty span and
// WierszeKlasy starts the months at top 0.
struct DaneDotyczaceDzialowIndywidualnych {
    static constexpr char ramka[] = "fmKreatorKrok_DaneDotyczaceDzialowIndywidualnych";
    // Expands the two monthly groups under this prefix; month 1 owed is
    // "kre_DaneDotyczaceDzialowIndywidualnych_kom_pitDS_dzial_zaliczka_1_nalezna".
    DAVEVO_KARTA_DZIALOW("kre_DaneDotyczaceDzialowIndywidualnych_")
};
// The same members as the card above under its own prefix; both ramka names appear in kKlasy and
// kKartyZerowane.
struct DaneDotyczaceDzialowSpolek {
    static constexpr char ramka[] = "fmKreatorKrok_DaneDotyczaceDzialowSpolek";
    DAVEVO_KARTA_DZIALOW("kre_DaneDotyczaceDzialowSpolek_")
};
#undef DAVEVO_KARTA_DZIALOW

// ---------------------------------------------------------------- income amounts (one step for the set)

struct KwotyPrzychodow {
    // Frame of the income-amounts step; unlike the cards above, it is not in kKartyZerowane.
    static constexpr char ramka[] = "fmKreatorKrok_KwotyPrzychodow";
#define DAVEVO_P "kre_KwotyPrzychodow_"
    static constexpr NazwaKontrolki kom_pit39_przychod{DAVEVO_P "kom_pit39_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit39_przychod_malz{DAVEVO_P "kom_pit39_przychod_malz", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_doch_przych_inne{DAVEVO_P "kom_pit36_37_doch_przych_inne", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_doch_koszt_inne{DAVEVO_P "kom_pit36_37_doch_koszt_inne", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_doch_zaliczka_inne{DAVEVO_P "kom_pit36_37_doch_zaliczka_inne", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_doch_przych_inne_malz{DAVEVO_P "kom_pit36_37_doch_przych_inne_malz",
                                                                      kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_doch_koszt_inne_malz{DAVEVO_P "kom_pit36_37_doch_koszt_inne_malz",
                                                                     kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_doch_zaliczka_inne_malz{DAVEVO_P "kom_pit36_37_doch_zaliczka_inne_malz",
                                                                        kComboFloat};
    // The four pan_ members name panels (kPanel), not amounts; they sit among the single controls,
    // so test steps build them as rows too.
    static constexpr NazwaKontrolki pan_pit36_doch_zaliczka_dzialy_nalezna{DAVEVO_P "pan_pit36_doch_zaliczka_dzialy_nalezna",
                                                                          kPanel};
    static constexpr NazwaKontrolki pan_pit36_doch_zaliczka_dzialy_nalezna_malz{
        DAVEVO_P "pan_pit36_doch_zaliczka_dzialy_nalezna_malz", kPanel};
    static constexpr NazwaKontrolki pan_pit36L_doch_zaliczka_dzialy_nalezna{
        DAVEVO_P "pan_pit36L_doch_zaliczka_dzialy_nalezna", kPanel};
    static constexpr NazwaKontrolki pan_pit36L_doch_zaliczka_dzialy_nalezna_malz{
        DAVEVO_P "pan_pit36L_doch_zaliczka_dzialy_nalezna_malz", kPanel};
    // Monthly names end after the month, e.g. month 7 gives
    // "kre_KwotyPrzychodow_kom_pit36_podatek_art44_ust1_7_nalezna"; the _malz variants add that
    // ending after "_nalezna" or "_zaplacona".
    static constexpr NazwyMiesiecy kom_pit36_podatek_art44_ust1_nalezna{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_podatek_art44_ust1_", "_nalezna"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_podatek_art44_ust1_zaplacona{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_podatek_art44_ust1_", "_zaplacona"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_podatek_art44_ust1_nalezna_malz{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_podatek_art44_ust1_", "_nalezna_malz"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_podatek_art44_ust1_zaplacona_malz{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_podatek_art44_ust1_", "_zaplacona_malz"), kComboFloat};
    // The same owed and paid pattern for the departments' advances, with the pit36 stem here and
    // the pit36L stem further down, each with its _malz variants.
    static constexpr NazwyMiesiecy kom_pit36_doch_zaliczka_dzialy_nalezna{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_doch_zaliczka_dzialy_", "_nalezna"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_doch_zaliczka_dzialy_zaplacona{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_doch_zaliczka_dzialy_", "_zaplacona"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_doch_zaliczka_dzialy_nalezna_malz{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_doch_zaliczka_dzialy_", "_nalezna_malz"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_doch_zaliczka_dzialy_zaplacona_malz{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36_doch_zaliczka_dzialy_", "_zaplacona_malz"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36L_doch_zaliczka_dzialy_nalezna{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36L_doch_zaliczka_dzialy_", "_nalezna"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36L_doch_zaliczka_dzialy_zaplacona{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36L_doch_zaliczka_dzialy_", "_zaplacona"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36L_doch_zaliczka_dzialy_nalezna_malz{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36L_doch_zaliczka_dzialy_", "_nalezna_malz"), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36L_doch_zaliczka_dzialy_zaplacona_malz{
        DAVEVO_MIESIACE(DAVEVO_P "kom_pit36L_doch_zaliczka_dzialy_", "_zaplacona_malz"), kComboFloat};
#undef DAVEVO_P
    // Twelve singles: eight amounts first, then the four panels.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        kom_pit39_przychod,
        kom_pit39_przychod_malz,
        kom_pit36_37_doch_przych_inne,
        kom_pit36_37_doch_koszt_inne,
        kom_pit36_37_doch_zaliczka_inne,
        kom_pit36_37_doch_przych_inne_malz,
        kom_pit36_37_doch_koszt_inne_malz,
        kom_pit36_37_doch_zaliczka_inne_malz,
        pan_pit36_doch_zaliczka_dzialy_nalezna,
        pan_pit36_doch_zaliczka_dzialy_nalezna_malz,
        pan_pit36L_doch_zaliczka_dzialy_nalezna,
        pan_pit36L_doch_zaliczka_dzialy_nalezna_malz,
    };
    // Twelve groups of twelve, 144 monthly controls, each owed group followed by its paid group; a
    // test step puts the first at top 12 × 24 = 288.
    static constexpr NazwyMiesiecy kMiesieczne[] = {
        kom_pit36_podatek_art44_ust1_nalezna,          kom_pit36_podatek_art44_ust1_zaplacona,
        kom_pit36_podatek_art44_ust1_nalezna_malz,     kom_pit36_podatek_art44_ust1_zaplacona_malz,
        kom_pit36_doch_zaliczka_dzialy_nalezna,        kom_pit36_doch_zaliczka_dzialy_zaplacona,
        kom_pit36_doch_zaliczka_dzialy_nalezna_malz,   kom_pit36_doch_zaliczka_dzialy_zaplacona_malz,
        kom_pit36L_doch_zaliczka_dzialy_nalezna,       kom_pit36L_doch_zaliczka_dzialy_zaplacona,
        kom_pit36L_doch_zaliczka_dzialy_nalezna_malz,  kom_pit36L_doch_zaliczka_dzialy_zaplacona_malz,
    };
};

// ---------------------------------------------------------------- fixed-asset card

struct InformacjeSrodkiTrwale {
    // Frame of the fixed-asset card, one of the classes in kKartyZerowane.
    static constexpr char ramka[] = "fmKreatorKrok_InformacjeSrodkiTrwale";
    // The suffix is empty, so the month number ends the name:
    // "kre_InformacjeSrodkiTrwale_kom_pit36_36L_nalezny_podatek_1" up to "…_12".
    static constexpr NazwyMiesiecy kom_pit36_36L_nalezny_podatek{
        DAVEVO_MIESIACE("kre_InformacjeSrodkiTrwale_kom_pit36_36L_nalezny_podatek_", ""), kComboFloat};
    static constexpr NazwyMiesiecy kom_pit36_36L_zaplacony_podatek{
        DAVEVO_MIESIACE("kre_InformacjeSrodkiTrwale_kom_pit36_36L_zaplacony_podatek_", ""), kComboFloat};
    // An empty span: this table lists monthly controls only.
    static constexpr std::span<const NazwaKontrolki> kPojedyncze{};
    static constexpr NazwyMiesiecy kMiesieczne[] = {kom_pit36_36L_nalezny_podatek, kom_pit36_36L_zaplacony_podatek};
};

// ---------------------------------------------------------------- pension statement card

struct Pit40A_11A {
    // Frame of the pension statement step.
    static constexpr char ramka[] = "fmKreatorKrok_Pit40A_11A";
#define DAVEVO_P "kre_Pit40A_11A_"
    static constexpr NazwaKontrolki kom_pit36_37_zwrot_art34_ust10_10b{DAVEVO_P "kom_pit36_37_zwrot_art34_ust10_10b",
                                                                       kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy{
        DAVEVO_P "kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_emerytury_przychod{DAVEVO_P "kom_pit36_37_emerytury_przychod", kComboFloat};
    // The only calculator among this card's amounts; WierszeKlasy still gives it dec=6, like the
    // combos.
    static constexpr NazwaKontrolki kom_pit36_37_emerytury_zaliczka_art_34_ust_7{
        DAVEVO_P "kom_pit36_37_emerytury_zaliczka_art_34_ust_7", kCalculator};
    static constexpr NazwaKontrolki kom_pit36_37_emerytury_zaliczka{DAVEVO_P "kom_pit36_37_emerytury_zaliczka", kComboFloat};
    // The card's two radios, ster_czy_pit40A and ster_czy_pit11A.
    static constexpr NazwaKontrolki ster_czy_pit40A{DAVEVO_P "ster_czy_pit40A", kRadio};
    static constexpr NazwaKontrolki ster_czy_pit11A{DAVEVO_P "ster_czy_pit11A", kRadio};
    static constexpr NazwaKontrolki kom_pit36_37_zasilki_przychod{DAVEVO_P "kom_pit36_37_zasilki_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_zasilki_zaliczka{DAVEVO_P "kom_pit36_37_zasilki_zaliczka", kComboFloat};
#undef DAVEVO_P
    // These bear no "kre_" prefix on the card.
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_26lat{"kom_pit36_37_przych_macierzynskie_26lat",
                                                                            kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_zaliczki_macierzynskie_26lat{
        "kom_pit36_37_zaliczki_macierzynskie_26lat", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_senior{
        "kom_pit36_37_przych_macierzynskie_senior", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_zaliczki_macierzynskie_senior{
        "kom_pit36_37_zaliczki_macierzynskie_senior", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_pozostale{
        "kom_pit36_37_przych_macierzynskie_pozostale", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_zaliczki_macierzynskie_pozostale{
        "kom_pit36_37_zaliczki_macierzynskie_pozostale", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_26lat_zwol{
        "kom_pit36_37_przych_macierzynskie_26lat_zwol", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_powrot_zwol{
        "kom_pit36_37_przych_macierzynskie_powrot_zwol", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_dzieci_zwol{
        "kom_pit36_37_przych_macierzynskie_dzieci_zwol", kComboFloat};
    static constexpr NazwaKontrolki kom_pit36_37_przych_macierzynskie_senior_zwol{
        "kom_pit36_37_przych_macierzynskie_senior_zwol", kComboFloat};
    // Nineteen singles: the nine prefixed ones, then the ten unprefixed ones.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        kom_pit36_37_zwrot_art34_ust10_10b,
        kom_pit36_37_zwrot_skladki_zdrowotnej_organ_rentowy,
        kom_pit36_37_emerytury_przychod,
        kom_pit36_37_emerytury_zaliczka_art_34_ust_7,
        kom_pit36_37_emerytury_zaliczka,
        ster_czy_pit40A,
        ster_czy_pit11A,
        kom_pit36_37_zasilki_przychod,
        kom_pit36_37_zasilki_zaliczka,
        kom_pit36_37_przych_macierzynskie_26lat,
        kom_pit36_37_zaliczki_macierzynskie_26lat,
        kom_pit36_37_przych_macierzynskie_senior,
        kom_pit36_37_zaliczki_macierzynskie_senior,
        kom_pit36_37_przych_macierzynskie_pozostale,
        kom_pit36_37_zaliczki_macierzynskie_pozostale,
        kom_pit36_37_przych_macierzynskie_26lat_zwol,
        kom_pit36_37_przych_macierzynskie_powrot_zwol,
        kom_pit36_37_przych_macierzynskie_dzieci_zwol,
        kom_pit36_37_przych_macierzynskie_senior_zwol,
    };
    // Empty: the card has no monthly controls, so WierszeKlasy emits only the single rows.
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// ---------------------------------------------------------------- steps found by name

struct OdliczeniaOdDochodu {
    // Frame of a step found by name; its two names are written out in full rather than through a
    // prefix macro.
    static constexpr char ramka[] = "fmKreatorKrok_OdliczeniaOdDochodu";
    static constexpr NazwaKontrolki kom_pitO_zwrot_swiadczen_podatnik{
        "kre_OdliczeniaOdDochodu_kom_pitO_zwrot_swiadczen_podatnik", kComboFloat};
    static constexpr NazwaKontrolki kom_pitO_zwrot_swiadczen_malzonek{
        "kre_OdliczeniaOdDochodu_kom_pitO_zwrot_swiadczen_malzonek", kComboFloat};
    static constexpr NazwaKontrolki kPojedyncze[] = {kom_pitO_zwrot_swiadczen_podatnik,
                                                     kom_pitO_zwrot_swiadczen_malzonek};
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

struct DoliczeniaDoPodatkuRyczaltu {
    static constexpr char ramka[] = "fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu";
    static constexpr NazwaKontrolki kom_pit36_37_doliczenie_do_podatku{
        "kre_DoliczeniaDoPodatkuRyczaltu_kom_pit36_37_doliczenie_do_podatku", kComboFloat};
    // A one-element array; the span built from it has size one.
    static constexpr NazwaKontrolki kPojedyncze[] = {kom_pit36_37_doliczenie_do_podatku};
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// ---------------------------------------------------------------- capital income

struct Pit8C {
    // Frame of the PIT-8C card.
    static constexpr char ramka[] = "fmKreatorKrok_Pit8C";
#define DAVEVO_P "kre_Pit8C_"
    static constexpr NazwaKontrolki kom_pit38_zbycie_papierow_przychod{DAVEVO_P "kom_pit38_zbycie_papierow_przychod",
                                                                       kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_realizacja_praw_przychod{DAVEVO_P "kom_pit38_realizacja_praw_przychod",
                                                                       kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_zbycie_instrumentow_finansowych_przychod{
        DAVEVO_P "kom_pit38_zbycie_instrumentow_finansowych_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_zbycie_akcji_przychod{DAVEVO_P "kom_pit38_zbycie_akcji_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_objecie_akcji_przychod{DAVEVO_P "kom_pit38_objecie_akcji_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_umorzenie_przychod{DAVEVO_P "kom_pit38_umorzenie_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_zbycie_papierow_koszt{DAVEVO_P "kom_pit38_zbycie_papierow_koszt", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_realizacja_praw_koszt{DAVEVO_P "kom_pit38_realizacja_praw_koszt", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_zbycie_instrumentow_finansowych_koszt{
        DAVEVO_P "kom_pit38_zbycie_instrumentow_finansowych_koszt", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_zbycie_akcji_koszt{DAVEVO_P "kom_pit38_zbycie_akcji_koszt", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_objecie_akcji_koszt{DAVEVO_P "kom_pit38_objecie_akcji_koszt", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_umorzenie_koszt{DAVEVO_P "kom_pit38_umorzenie_koszt", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_odplatne_zbycie_papierow_wartosciowych_przychod{
        DAVEVO_P "kom_pit38_odplatne_zbycie_papierow_wartosciowych_przychod", kComboFloat};
    static constexpr NazwaKontrolki kom_pit38_odplatne_zbycie_papierow_wartosciowych_koszt{
        DAVEVO_P "kom_pit38_odplatne_zbycie_papierow_wartosciowych_koszt", kComboFloat};
#undef DAVEVO_P
    // Six revenue names in the same stem order as kKoszty, so position i holds the same stem in
    // both; index 3 is zbycie_akcji in each. Neither array is reached through NazwyKlasyKroku,
    // which sees only kPojedyncze and kMiesieczne.
    static constexpr NazwaKontrolki kPrzychody[] = {
        kom_pit38_zbycie_papierow_przychod, kom_pit38_realizacja_praw_przychod,
        kom_pit38_zbycie_instrumentow_finansowych_przychod, kom_pit38_zbycie_akcji_przychod,
        kom_pit38_objecie_akcji_przychod, kom_pit38_umorzenie_przychod,
    };
    // The six costs, in kPrzychody's stem order.
    static constexpr NazwaKontrolki kKoszty[] = {
        kom_pit38_zbycie_papierow_koszt, kom_pit38_realizacja_praw_koszt,
        kom_pit38_zbycie_instrumentow_finansowych_koszt, kom_pit38_zbycie_akcji_koszt,
        kom_pit38_objecie_akcji_koszt, kom_pit38_umorzenie_koszt,
    };
    // All 14: the six revenues, the six costs, then the odplatne_zbycie pair, which is in neither
    // kPrzychody nor kKoszty.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        kom_pit38_zbycie_papierow_przychod,
        kom_pit38_realizacja_praw_przychod,
        kom_pit38_zbycie_instrumentow_finansowych_przychod,
        kom_pit38_zbycie_akcji_przychod,
        kom_pit38_objecie_akcji_przychod,
        kom_pit38_umorzenie_przychod,
        kom_pit38_zbycie_papierow_koszt,
        kom_pit38_realizacja_praw_koszt,
        kom_pit38_zbycie_instrumentow_finansowych_koszt,
        kom_pit38_zbycie_akcji_koszt,
        kom_pit38_objecie_akcji_koszt,
        kom_pit38_umorzenie_koszt,
        kom_pit38_odplatne_zbycie_papierow_wartosciowych_przychod,
        kom_pit38_odplatne_zbycie_papierow_wartosciowych_koszt,
    };
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// The part E card carries the PIT-8C card's prefix.
struct Pit8C_czE {
    // Frame of part E; its names start with the PIT-8C card's prefix followed by the part E stem.
    static constexpr char ramka[] = "fmKreatorKrok_Pit8C_czE";
// With this prefix, przychod_razem names
// "kre_Pit8C_kom_pit38_czE_zbycie_akcji_spolek_przychod_razem".
#define DAVEVO_P "kre_Pit8C_kom_pit38_czE_zbycie_akcji_spolek_"
    // The four razem totals are calculators; the two koszt_inny amounts are combos.
    static constexpr NazwaKontrolki przychod_razem{DAVEVO_P "przychod_razem", kCalculator};
    static constexpr NazwaKontrolki koszt_razem{DAVEVO_P "koszt_razem", kCalculator};
    static constexpr NazwaKontrolki przychod_razem_zwolnione{DAVEVO_P "przychod_razem_zwolnione", kCalculator};
    static constexpr NazwaKontrolki koszt_razem_zwolnione{DAVEVO_P "koszt_razem_zwolnione", kCalculator};
    static constexpr NazwaKontrolki koszt_inny_bez_zwolnien{DAVEVO_P "koszt_inny_bez_zwolnien", kComboFloat};
    static constexpr NazwaKontrolki koszt_inny_zwolniony{DAVEVO_P "koszt_inny_zwolniony", kComboFloat};
#undef DAVEVO_P
    static constexpr NazwaKontrolki kPojedyncze[] = {przychod_razem,        koszt_razem,
                                                     przychod_razem_zwolnione, koszt_razem_zwolnione,
                                                     koszt_inny_bez_zwolnien,  koszt_inny_zwolniony};
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// ---------------------------------------------------------------- foreign income card

struct KwotyDochZZagranicy {
    // Frame of the foreign income card.
    static constexpr char ramka[] = "fmKreatorKrok_KwotyDochZZagranicy";
#define DAVEVO_P "kre_KwotyDochZZagranicy_"
    // The card's one radio; the other six controls are amounts.
    static constexpr NazwaKontrolki ster_pitZG_podwojne_opodatkowanie{DAVEVO_P "ster_pitZG_podwojne_opodatkowanie", kRadio};
    static constexpr NazwaKontrolki kom_pitZG_emerytury_renty_dochod{DAVEVO_P "kom_pitZG_emerytury_renty_dochod",
                                                                     kComboFloat};
    static constexpr NazwaKontrolki kom_pitZG_dochod_pit38{DAVEVO_P "kom_pitZG_dochod_pit38", kComboFloat};
    static constexpr NazwaKontrolki kom_pitZG_dochod_pit39{DAVEVO_P "kom_pitZG_dochod_pit39", kComboFloat};
    static constexpr NazwaKontrolki kom_pitZG_praca_art27_ust8_lub_9{DAVEVO_P "kom_pitZG_praca_art27_ust8_lub_9",
                                                                     kComboFloat};
    static constexpr NazwaKontrolki kom_pitZG_osobista_art27_ust8_lub_9{DAVEVO_P "kom_pitZG_osobista_art27_ust8_lub_9",
                                                                        kComboFloat};
    static constexpr NazwaKontrolki kom_pitZG_inne_art27_ust8_lub_9{DAVEVO_P "kom_pitZG_inne_art27_ust8_lub_9", kComboFloat};
#undef DAVEVO_P
    static constexpr NazwaKontrolki kPojedyncze[] = {
        ster_pitZG_podwojne_opodatkowanie, kom_pitZG_emerytury_renty_dochod,   kom_pitZG_dochod_pit38,
        kom_pitZG_dochod_pit39,            kom_pitZG_praca_art27_ust8_lub_9,   kom_pitZG_osobista_art27_ust8_lub_9,
        kom_pitZG_inne_art27_ust8_lub_9,
    };
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// ---------------------------------------------------------------- payer statements

// PIT-11 card: the 49 amounts in the order the relief sharing takes them.
struct Pit11 {
    // Frame of the PIT-11 card.
    static constexpr char ramka[] = "fmKreatorKrok_Pit11";
// Defines a member and its string from one token, so the two cannot differ:
// DAVEVO_K(kom_pit11_skl_spol) makes member kom_pit11_skl_spol named
// "kre_Pit11_kom_pit11_skl_spol", always kComboFloat. The semicolon is inside the macro, so the
// uses stand side by side without separators.
#define DAVEVO_K(n) static constexpr NazwaKontrolki n{"kre_Pit11_" #n, kComboFloat};
    DAVEVO_K(kom_pit11_praca_przychod) DAVEVO_K(kom_pit11_praca_koszty) DAVEVO_K(kom_pit11_zaliczka_praca) DAVEVO_K(kom_pit11_przy_praca2)
    DAVEVO_K(kom_pit11_koszt_praca2) DAVEVO_K(kom_pit11_przy_praca1_u26) DAVEVO_K(kom_pit11_koszt_praca1_u26)
    DAVEVO_K(kom_pit11_zaliczka_praca_u26) DAVEVO_K(kom_pit11_przy_praca2_u26) DAVEVO_K(kom_pit11_koszt_praca2_u26)
    DAVEVO_K(kom_pit11_przy_praca1_nie) DAVEVO_K(kom_pit11_koszt_praca1_nie) DAVEVO_K(kom_pit11_zaliczka_praca_nie)
    DAVEVO_K(kom_pit11_przy_praca2_nie) DAVEVO_K(kom_pit11_koszt_praca2_nie) DAVEVO_K(kom_pit11_przy_emerytury)
    DAVEVO_K(kom_pit11_zaliczka_emerytury) DAVEVO_K(kom_pit11_przy_dzialalnosc) DAVEVO_K(kom_pit11_koszt_dzialalnosc)
    DAVEVO_K(kom_pit11_zaliczka_dzialalnosc) DAVEVO_K(kom_pit11_przy_uz) DAVEVO_K(kom_pit11_koszt_uz) DAVEVO_K(kom_pit11_zaliczka_uz)
    DAVEVO_K(kom_pit11_przy_uz_u26) DAVEVO_K(kom_pit11_koszt_uz_u26) DAVEVO_K(kom_pit11_zaliczka_uz_u26) DAVEVO_K(kom_pit11_przy_uz_nie)
    DAVEVO_K(kom_pit11_koszt_uz_nie) DAVEVO_K(kom_pit11_zaliczka_uz_nie) DAVEVO_K(kom_pit11_przy_prawa) DAVEVO_K(kom_pit11_zaliczka_prawa)
    DAVEVO_K(kom_pit11_przy_prawa2) DAVEVO_K(kom_pit11_koszt_prawa) DAVEVO_K(kom_pit11_przy_praktyki) DAVEVO_K(kom_pit11_zaliczka_praktyki)
    DAVEVO_K(kom_pit11_przy_praktyki_26lat) DAVEVO_K(kom_pit11_zaliczka_praktyki_26lat) DAVEVO_K(kom_pit11_przy_zasilki)
    DAVEVO_K(kom_pit11_zaliczka_zasilki) DAVEVO_K(kom_pit11_przy_zasilki_26lat) DAVEVO_K(kom_pit11_zaliczka_zasilki_26lat)
    DAVEVO_K(kom_pit11_przy_zasilki_emeryt) DAVEVO_K(kom_pit11_zaliczka_zasilki_emeryt) DAVEVO_K(kom_pit11_przy_inne)
    DAVEVO_K(kom_pit11_koszt_inne) DAVEVO_K(kom_pit11_zaliczka_inne) DAVEVO_K(kom_pit11_skl_spol) DAVEVO_K(kom_pit11_skl_spol_u26)
    DAVEVO_K(kom_pit11_skl_spol_u26_ponad_limit)
#undef DAVEVO_K
    // In the order of the relief sharing's positions 1..49.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        kom_pit11_praca_przychod,       kom_pit11_praca_koszty,          kom_pit11_zaliczka_praca,
        kom_pit11_przy_praca2,          kom_pit11_koszt_praca2,          kom_pit11_przy_praca1_u26,
        kom_pit11_koszt_praca1_u26,     kom_pit11_zaliczka_praca_u26,    kom_pit11_przy_praca2_u26,
        kom_pit11_koszt_praca2_u26,     kom_pit11_przy_praca1_nie,       kom_pit11_koszt_praca1_nie,
        kom_pit11_zaliczka_praca_nie,   kom_pit11_przy_praca2_nie,       kom_pit11_koszt_praca2_nie,
        kom_pit11_przy_emerytury,       kom_pit11_zaliczka_emerytury,    kom_pit11_przy_dzialalnosc,
        kom_pit11_koszt_dzialalnosc,    kom_pit11_zaliczka_dzialalnosc,  kom_pit11_przy_uz,
        kom_pit11_koszt_uz,             kom_pit11_zaliczka_uz,           kom_pit11_przy_uz_u26,
        kom_pit11_koszt_uz_u26,         kom_pit11_zaliczka_uz_u26,       kom_pit11_przy_uz_nie,
        kom_pit11_koszt_uz_nie,         kom_pit11_zaliczka_uz_nie,       kom_pit11_przy_prawa,
        kom_pit11_zaliczka_prawa,       kom_pit11_przy_prawa2,           kom_pit11_koszt_prawa,
        kom_pit11_przy_praktyki,        kom_pit11_zaliczka_praktyki,     kom_pit11_przy_praktyki_26lat,
        kom_pit11_zaliczka_praktyki_26lat, kom_pit11_przy_zasilki,       kom_pit11_zaliczka_zasilki,
        kom_pit11_przy_zasilki_26lat,   kom_pit11_zaliczka_zasilki_26lat, kom_pit11_przy_zasilki_emeryt,
        kom_pit11_zaliczka_zasilki_emeryt, kom_pit11_przy_inne,          kom_pit11_koszt_inne,
        kom_pit11_zaliczka_inne,        kom_pit11_skl_spol,              kom_pit11_skl_spol_u26,
        kom_pit11_skl_spol_u26_ponad_limit,
    };
    // With the list above, position p of the relief sharing is kPojedyncze[p - 1], so position 49
    // is kom_pit11_skl_spol_u26_ponad_limit; the card has no monthly groups.
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// PIT-11 part G card.
struct Pit11_czG {
    // Frame of the PIT-11 part G card.
    static constexpr char ramka[] = "fmKreatorKrok_Pit11_czG";
#define DAVEVO_P "kre_Pit11_czG_"
    // The part G total is a calculator; the seven kom_pit11_przy_ amounts are combos.
    static constexpr NazwaKontrolki kom_pit36_37_inne_przychod_razem{DAVEVO_P "kom_pit36_37_inne_przychod_razem",
                                                                     kCalculator};
    static constexpr NazwaKontrolki kom_pit11_przy_praca_u26{DAVEVO_P "kom_pit11_przy_praca_u26", kComboFloat};
    static constexpr NazwaKontrolki kom_pit11_przy_umowy_u26{DAVEVO_P "kom_pit11_przy_umowy_u26", kComboFloat};
    static constexpr NazwaKontrolki kom_pit11_przy_umowy_praktyki{DAVEVO_P "kom_pit11_przy_umowy_praktyki", kComboFloat};
    static constexpr NazwaKontrolki kom_pit11_przy_zas_macierzynskie{DAVEVO_P "kom_pit11_przy_zas_macierzynskie",
                                                                     kComboFloat};
    static constexpr NazwaKontrolki kom_pit11_przy_praca_nie{DAVEVO_P "kom_pit11_przy_praca_nie", kComboFloat};
    static constexpr NazwaKontrolki kom_pit11_przy_umowy_nie{DAVEVO_P "kom_pit11_przy_umowy_nie", kComboFloat};
    static constexpr NazwaKontrolki kom_pit11_przy_zas_macierzynskie_nie{DAVEVO_P "kom_pit11_przy_zas_macierzynskie_nie",
                                                                         kComboFloat};
#undef DAVEVO_P
    // The relief options of the "nie" amounts: art. 21 ust. 1 pkt 152, 153,
    // 154 and none.
#define DAVEVO_P "kre_Pit11_kre_Pit11_czG_kom_pit11_przy_nie_"
    // These strings carry both card prefixes in a row: przy_nie_brak is
    // "kre_Pit11_kre_Pit11_czG_kom_pit11_przy_nie_brak". The member names drop the
    // kom_pit11_przy_nie_ stem the strings carry.
    static constexpr NazwaKontrolki przy_nie_1{DAVEVO_P "1", kRadio};
    static constexpr NazwaKontrolki przy_nie_2{DAVEVO_P "2", kRadio};
    static constexpr NazwaKontrolki przy_nie_3{DAVEVO_P "3", kRadio};
    static constexpr NazwaKontrolki przy_nie_brak{DAVEVO_P "brak", kRadio};
#undef DAVEVO_P
    // Twelve: eight amounts, then the four radios in option order 1, 2, 3, brak.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        kom_pit36_37_inne_przychod_razem, kom_pit11_przy_praca_u26,  kom_pit11_przy_umowy_u26,
        kom_pit11_przy_umowy_praktyki,    kom_pit11_przy_zas_macierzynskie, kom_pit11_przy_praca_nie,
        kom_pit11_przy_umowy_nie,         kom_pit11_przy_zas_macierzynskie_nie,
        przy_nie_1,                       przy_nie_2,                przy_nie_3,
        przy_nie_brak,
    };
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// Cost check step (one per person).
struct KontrolaKosztowUP {
    // Frame of the cost check step.
    static constexpr char ramka[] = "fmKreatorKrok_KontrolaKosztowUP";
    // Although prefixed ster_, all three are calculators (kCalculator), so WierszeKlasy gives them
    // dec=6.
    static constexpr NazwaKontrolki ster_koszty_wynikowe{"kre_KontrolaKosztowUP_ster_koszty_wynikowe", kCalculator};
    static constexpr NazwaKontrolki ster_koszty_wynikowe_autorskie{
        "kre_KontrolaKosztowUP_ster_koszty_wynikowe_autorskie", kCalculator};
    static constexpr NazwaKontrolki ster_koszty_wynikowe_autorskie_plus_26{
        "kre_KontrolaKosztowUP_ster_koszty_wynikowe_autorskie_plus_26", kCalculator};
    static constexpr NazwaKontrolki kPojedyncze[] = {ster_koszty_wynikowe, ster_koszty_wynikowe_autorskie,
                                                     ster_koszty_wynikowe_autorskie_plus_26};
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// ---------------------------------------------------------------- contributions

// Amount and panel of one return and person: "kom_"/"pan_" + f + "_ub_spol"
// (+ "_malz").
struct OdliczenieSkladekSpolecznych {
    // Frame of the social contributions step.
    static constexpr char ramka[] = "fmKreatorKrok_OdliczenieSkladekSpolecznych";
#define DAVEVO_P "kre_OdliczenieSkladekSpolecznych_"
// Defines two members per stem f, kom_f as an amount combo and pan_f as its panel:
// DAVEVO_K(pit28_ub_spol) yields "kre_OdliczenieSkladekSpolecznych_kom_pit28_ub_spol" and
// "…_pan_pit28_ub_spol". DAVEVO_P is expanded where DAVEVO_K is used, so it must stay defined
// until the uses, and both are undefined after them.
#define DAVEVO_K(f)                                                                                                      \
    static constexpr NazwaKontrolki kom_##f{DAVEVO_P "kom_" #f, kComboFloat};                                            \
    static constexpr NazwaKontrolki pan_##f{DAVEVO_P "pan_" #f, kPanel};
    // Six stems give twelve members; kPojedyncze lists each panel just before its amount.
    DAVEVO_K(pit36_ub_spol) DAVEVO_K(pit36_ub_spol_malz) DAVEVO_K(pit36L_ub_spol) DAVEVO_K(pit36L_ub_spol_malz) DAVEVO_K(pit28_ub_spol)
    DAVEVO_K(pit28_ub_spol_malz)
#undef DAVEVO_K
#undef DAVEVO_P
    static constexpr NazwaKontrolki kPojedyncze[] = {
        pan_pit36_ub_spol,  kom_pit36_ub_spol,  pan_pit36_ub_spol_malz,  kom_pit36_ub_spol_malz,
        pan_pit36L_ub_spol, kom_pit36L_ub_spol, pan_pit36L_ub_spol_malz, kom_pit36L_ub_spol_malz,
        pan_pit28_ub_spol,  kom_pit28_ub_spol,  pan_pit28_ub_spol_malz,  kom_pit28_ub_spol_malz,
    };
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// The health step's results read (calculators) and their panels.
struct OdliczenieSkladekZdrowotnych {
    // Frame of the health contributions step.
    static constexpr char ramka[] = "fmKreatorKrok_OdliczenieSkladekZdrowotnych";
#define DAVEVO_P "kre_OdliczenieSkladekZdrowotnych_"
// As on the social contributions step, but kom_f is a calculator here, e.g.
// "kre_OdliczenieSkladekZdrowotnych_kom_pit36L_ub_zdr"; four stems give eight members, listed
// panel first.
#define DAVEVO_K(f)                                                                                                      \
    static constexpr NazwaKontrolki kom_##f{DAVEVO_P "kom_" #f, kCalculator};                                            \
    static constexpr NazwaKontrolki pan_##f{DAVEVO_P "pan_" #f, kPanel};
    DAVEVO_K(pit36L_ub_zdr) DAVEVO_K(pit36L_ub_zdr_malz) DAVEVO_K(pit28_ub_zdr) DAVEVO_K(pit28_ub_zdr_malz)
#undef DAVEVO_K
#undef DAVEVO_P
    static constexpr NazwaKontrolki kPojedyncze[] = {
        pan_pit36L_ub_zdr, kom_pit36L_ub_zdr, pan_pit36L_ub_zdr_malz, kom_pit36L_ub_zdr_malz,
        pan_pit28_ub_zdr,  kom_pit28_ub_zdr,  pan_pit28_ub_zdr_malz,  kom_pit28_ub_zdr_malz,
    };
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// ---------------------------------------------------------------- exempt business income and reliefs

struct DaneDotDzialalnosciZwArt44 {
    // Frame of the step of exempt business income.
    static constexpr char ramka[] = "fmKreatorKrok_DaneDotDzialalnosciZwArt44";
    static constexpr NazwaKontrolki kom_pitZ_przych_b2_pit36{"kre_DaneDotDzialalnosciZwArt44_kom_pitZ_przych_b2_pit36",
                                                             kComboFloat};
    static constexpr NazwaKontrolki kom_pitZ_przych_b2_pit36_malz{
        "kre_DaneDotDzialalnosciZwArt44_kom_pitZ_przych_b2_pit36_malz", kComboFloat};
    // Two amounts, the own one and the _malz one.
    static constexpr NazwaKontrolki kPojedyncze[] = {kom_pitZ_przych_b2_pit36, kom_pitZ_przych_b2_pit36_malz};
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// Exempt income step (one per person and return): own exempt business
// income per relief, each counted while its box is ticked.
struct PrzychodyZwolnione {
    // Frame of the exempt income step.
    static constexpr char ramka[] = "fmKreatorKrok_PrzychodyZwolnione";
// With this prefix, senior_przychod_wlasne names
// "kre_PrzychodyZwolnione_kom_pit36_36L_28_ulga_senior_przychod_wlasne".
#define DAVEVO_P "kre_PrzychodyZwolnione_kom_pit36_36L_28_ulga_"
    // Each relief has an amount and a _tak check box beside it.
    static constexpr NazwaKontrolki powrot_przychod_wlasne{DAVEVO_P "powrot_przychod_wlasne", kComboFloat};
    static constexpr NazwaKontrolki powrot_przychod_wlasne_tak{DAVEVO_P "powrot_przychod_wlasne_tak", kCheckbox};
    // A C++ identifier cannot begin with a digit, so the members for the "4plus" names are called
    // czworka_…, while the strings keep "4plus".
    static constexpr NazwaKontrolki czworka_przychod_wlasne{DAVEVO_P "4plus_przychod_wlasne", kComboFloat};
    static constexpr NazwaKontrolki czworka_przychod_wlasne_tak{DAVEVO_P "4plus_przychod_wlasne_tak", kCheckbox};
    static constexpr NazwaKontrolki senior_przychod_wlasne{DAVEVO_P "senior_przychod_wlasne", kComboFloat};
    static constexpr NazwaKontrolki senior_przychod_wlasne_tak{DAVEVO_P "senior_przychod_wlasne_tak", kCheckbox};
    // Where the step shows what is left of the limit (KwotaDodatkowychUlg).
    static constexpr NazwaKontrolki przychod_pozostale{DAVEVO_P "przychod_pozostale", kCalculator};
#undef DAVEVO_P
    // Seven: three amount-and-box pairs in relief order, then the calculator of what is left.
    static constexpr NazwaKontrolki kPojedyncze[] = {
        powrot_przychod_wlasne, powrot_przychod_wlasne_tak, czworka_przychod_wlasne, czworka_przychod_wlasne_tak,
        senior_przychod_wlasne, senior_przychod_wlasne_tak, przychod_pozostale,
    };
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

// Relief sources step: the boxes by which a person claims the return, 4+ and
// senior reliefs in the annual return.
struct ZrodlaUlgOdliczen {
    // Frame of the relief sources step.
    static constexpr char ramka[] = "fmKreatorKrok_ZrodlaUlgOdliczen";
// With this prefix, na_powrot names
// "kre_ZrodlaUlgOdliczen_ster_dodatkowe_ulgi_zwolnione_na_powrot".
#define DAVEVO_P "kre_ZrodlaUlgOdliczen_ster_dodatkowe_ulgi_zwolnione_"
    static constexpr NazwaKontrolki na_powrot{DAVEVO_P "na_powrot", kCheckbox};
    // czworka stands for the "4plus" name, as on the exempt income step.
    static constexpr NazwaKontrolki czworka{DAVEVO_P "4plus", kCheckbox};
    static constexpr NazwaKontrolki senior{DAVEVO_P "senior", kCheckbox};
    // The _malz boxes repeat the three reliefs with that suffix.
    static constexpr NazwaKontrolki na_powrot_malz{DAVEVO_P "na_powrot_malz", kCheckbox};
    static constexpr NazwaKontrolki czworka_malz{DAVEVO_P "4plus_malz", kCheckbox};
    static constexpr NazwaKontrolki senior_malz{DAVEVO_P "senior_malz", kCheckbox};
#undef DAVEVO_P
    // Six check boxes: the three own ones, then the three _malz ones.
    static constexpr NazwaKontrolki kPojedyncze[] = {na_powrot, czworka, senior, na_powrot_malz, czworka_malz,
                                                     senior_malz};
    static constexpr std::span<const NazwyMiesiecy> kMiesieczne{};
};

} // namespace nazwy

// Every step class above: its frame name and all its names.
struct NazwyKlasyKroku {
    // The frame name NazwyKlasy matches exactly.
    const char* ramka;
    // Views the struct's kPojedyncze; empty for classes without single controls.
    std::span<const NazwaKontrolki> pojedyncze;
    // Views the struct's kMiesieczne; empty for classes without monthly groups.
    std::span<const NazwyMiesiecy> miesieczne;
};
// All twenty tables, in kKlasy's order; the span views a static array, so it stays valid for the
// whole run.
std::span<const NazwyKlasyKroku> KlasyCzytanePrzezSumy();
// The table of a frame name, nullptr when the sums read nothing of it.
const NazwyKlasyKroku* NazwyKlasy(const QString& ramka);
// The window definition of a stand-in that holds every control of a table,
// one under the other (amounts with six decimals), for tests and benchmarks.
// Its radios share one parent: a stand-in makes them not exclusive, as they
// lie in panels of their own on the steps.
std::vector<KontrolkaKroku> WierszeKlasy(const NazwyKlasyKroku& klasa);

// The card classes whose cards clear what they wrote before a card of their
// class is removed, in the order they are tested.
std::span<const char* const> KlasyKartZerowanych();

} // namespace davevo
