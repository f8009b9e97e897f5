#pragma once

// The income-source steps of the guided road: the taxpayer's
// (fmKreatorKrok_ZrodlaPrzychodow) and the spouse's
// (fmKreatorKrok_ZrodlaPrzychodowMalzonka). Their answers decide which main
// returns the set holds: they are the only steps of the guided road that add
// and remove main reports. The decisions are plain functions of the answers
// (below), so they can be checked case by case; the steps read the answers
// from their controls, show the override panel and change the report list.

#include "data/deklaracja.h"
#include "wizard/krok_kreatora.h"

#include <QString>

#include <utility>
#include <vector>

namespace davevo {

inline constexpr const char* kRamkaZrodlaPrzychodow = "fmKreatorKrok_ZrodlaPrzychodow";
inline constexpr const char* kRamkaZrodlaPrzychodowMalzonka = "fmKreatorKrok_ZrodlaPrzychodowMalzonka";
inline constexpr const char* kRamkaZrodlaPrzychodowPodsumowanie = "fmKreatorKrokSterujacy_ZrodlaPrzychodowPodsumowanie";

// One person's answers on an income-source step. A count counts above 0.
struct OdpowiedziZrodel {
    int pit11 = 0;  // PIT-11 forms (0-60)
    int pit11A = 0; // PIT-40A/11A forms (0-20)
    int pit8C = 0;  // PIT-8C forms (0-20)
    bool ogolna = false;   // business on general rules
    bool liniowa = false;  // business at the 19% linear rate
    bool ewid = false;     // lump sum on recorded revenue
    bool nierej = false;   // unregistered activity
    bool nieruch = false;  // sale of real estate and property rights
    bool zagr = false;     // income from abroad
    bool dzieci = false;   // income of minor children
    bool rolna = false;    // special sections of agricultural production
    bool inne = false;     // other sources
    bool ruchome = false;  // sale of movable things
    bool waluty = false;   // sale of virtual currencies
    bool produkty = false; // sale of processed plant and animal products
    bool wymus = false;    // "dla przychodów z zagranicy stosuj PIT-36"
};

// What the answers decide, before the override (the steps' private flags).
struct DecyzjaZrodel {
    bool pit36 = false, pit37 = false, pit36L = false, pit28 = false, pit38 = false, pit39 = false;
    // Spouse frame only: the spouse's own returns, and PIT-37 for the
    // spouse's PIT-11 income (it goes on the joint PIT-37).
    bool pit37_mal = false, pit36L_mal = false, pit28_mal = false, pit38_mal = false, pit39_mal = false;
    // The override panel is shown.
    bool panelWymus = false;
    // The second prefilled-data panel (PIT-37 replaced by PIT-36) is shown,
    // when the prefilled data were imported.
    bool panelPfr2 = false;
};

// The taxpayer's frame, and the spouse's (which reads the taxpayer's answers).
DecyzjaZrodel PrzeliczZrodla(const OdpowiedziZrodel& tp);
DecyzjaZrodel PrzeliczZrodlaMalzonka(const OdpowiedziZrodel& tp, const OdpowiedziZrodel& sp);

// The taxpayer's main returns without a spouse, in form-kind order: the
// override box counts only while its panel is shown; PIT-36 replaces PIT-37.
std::vector<TDeklaracja> ZeznaniaPodatnika(const OdpowiedziZrodel& tp);
// The main returns of a joint set in the order they are added. The
// taxpayer's override counts while the taxpayer's panel is shown, else the
// spouse's while the spouse's is.
std::vector<std::pair<TDeklaracja, TTypPodatnika>> ZeznaniaMalzonkow(const OdpowiedziZrodel& tp,
                                                                      const OdpowiedziZrodel& sp);
// The taxpayer may go on: at least one source given (the override aside).
bool CzyPodanoZrodlo(const OdpowiedziZrodel& o);

// A control of a person's frame: `reszta` as the taxpayer's frame names it
// after "kre_ZrodlaPrzychodow_" ("ster_liczba_pit11"); the spouse's frame
// has its own prefix and, on panels, labels and steering controls, the
// suffix "_malz" (its first prefilled-data panel and its question label
// carry none).
QString NazwaKontrolkiZrodel(bool malzonek, const QString& reszta);

// The income-source step of a person in the step's list (nullptr when none)
// and its answers (all empty when there is no such step).
TwzfmKreatorKrok* KrokZrodel(const TwzfmKreatorKrok& krok, TTypPodatnika osoba);
OdpowiedziZrodel OdczytajZrodla(const TwzfmKreatorKrok* krokZrodel);

// The removal of a counted card (PIT-11, PIT-40A/11A, PIT-8C) of a person:
// the count on that person's income-source step is lowered and the road
// rebuilt behind it. `licznik` is "ster_liczba_pit11", "ster_liczba_pit11A"
// or "ster_liczba_pit8C_czFG". The wizard stays on its step after a PIT-11
// card and goes on after the others. False when the user said no or there
// is no such step.
bool UsunKarteZrodel(TwzfmKreatorKrok& karta, TTypPodatnika osoba, const char* licznik);

// The frame both income-source steps are made of.
class TfmKreatorKrokZrodlaBaza : public TwzfmKreatorKrok {
public:
    TfmKreatorKrokZrodlaBaza(const KontekstKroku& k, bool malzonek);

    bool CzyMalzonkaRamka() const { return FMalzonek; }
    QString N(const char* reszta) const { return NazwaKontrolkiZrodel(FMalzonek, QLatin1String(reszta)); }
    OdpowiedziZrodel Odpowiedzi() const { return OdczytajZrodla(this); }
    // The decision of the last recomputation.
    const DecyzjaZrodel& Decyzja() const { return FDecyzja; }
    bool PanelWymusWidoczny() const;

    void UstawPFR() override;
    void InitControls() override;
    void InitValues() override;

protected:
    // The recomputation the boxes and counts run: flags, override panel,
    // second prefilled-data panel.
    void Przelicz();
    virtual DecyzjaZrodel Decyduj() const = 0;

private:
    bool FMalzonek;
    DecyzjaZrodel FDecyzja;
};

} // namespace davevo
