#pragma once

// Which return carries the relief attachments of the guided road: PIT/O (the
// reliefs and deductions, the children) and PIT/D with PIT-2K (housing and
// interest). The relief-sources step holds the ticked reliefs; when several
// returns could carry them, the choice step holds the user's pick. The
// controlling step behind them attaches the forms and inserts the topic
// steps; every step that writes into PIT/O or PIT/D finds its host here.

#include "data/deklaracja.h"
#include "wizard/krok_kreatora.h"

namespace davevo {

inline constexpr const char* kRamkaZrodlaUlgOdliczen = "fmKreatorKrok_ZrodlaUlgOdliczen";
inline constexpr const char* kRamkaZrodlaUlgOdliczenInformacje = "fmKreatorKrok_ZrodlaUlgOdliczenInformacje";
inline constexpr const char* kRamkaZrodlaUlgOdliczenPodsumowanie =
    "fmKreatorKrokSterujacy_ZrodlaUlgOdliczenPodsumowanie";

// A return that can host an attachment: its kind and person.
struct GospodarzUlg {
    TDeklaracja forma = dNieznana;
    TTypPodatnika osoba = tpNieznany;
    int indeks = -1; // position in the report list, -1 when none
    bool jest() const { return indeks >= 0; }
};

// What the relief steps decide, recomputed from the step list, the
// relief-sources step, the choice step and the report list at every use.
struct RozpoznanieUlg {
    TwzfmKreatorKrok* zrodla = nullptr;     // the relief-sources step
    TwzfmKreatorKrok* informacje = nullptr; // the choice step, when present
    int indexRodzica = -1;                  // navigator parent of the inserted steps
    // The candidate returns the set holds.
    bool p36 = false, p37 = false, p36L = false, p36Ls = false, p28 = false, p28s = false;
    bool pitO = false;  // a PIT/O relief is ticked
    bool pitD = false;  // the housing relief
    bool pit2K = false; // the interest relief
    // Some pension statement card (taxpayer's, or the spouse's with the
    // spouse settled) carries a refund of returned benefits.
    bool kartaPit11AZOdliczeniem = false;
    int darczyncy = 0; // donees counted, 0 when donations are not ticked
    int dzieci = 0;    // children counted, 0 when not ticked or barred
    GospodarzUlg hostPitO;
    GospodarzUlg hostPitD;

    bool jestKandydat() const { return p36 || p37 || p36L || p36Ls || p28 || p28s; }
};

RozpoznanieUlg RozpoznajDeklaracjeUlg(const TwzfmKreatorKrok& krok);

// The returns whose own PIT/O a deduction step serves, in the order it
// serves them, with the choice step's radio that names each.
struct NosnikPitO {
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* radio;
};
inline constexpr NosnikPitO kNosnikiPitO[] = {
    {dPIT28, tpPodatnik, "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit28_pod"},
    {dPIT28, tpMalzonek, "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit28_malz"},
    {dPIT36L, tpPodatnik, "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36L_pod"},
    {dPIT36L, tpMalzonek, "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36L_malz"},
    {dPIT36, tpPodatnik, "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36_37"},
    {dPIT37, tpPodatnik, "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_pit36_37"},
};
// The user's questions go to that return: there is no choice step, or its
// radio for the return is chosen.
bool NosnikWybrany(const TwzfmKreatorKrok& krok, const NosnikPitO& nosnik);

// A box of the relief-sources step ticked; `reszta` follows
// "kre_ZrodlaUlgOdliczen_". False when the step or box is missing.
bool PoleZrodelUlg(const TwzfmKreatorKrok* zrodla, const char* reszta);
// A count of the relief-sources step; 0 when missing.
int LiczbaZrodelUlg(const TwzfmKreatorKrok* zrodla, const char* reszta);
// A panel of the relief-sources step is shown (not hidden by its step).
bool PanelZrodelUlg(const TwzfmKreatorKrok* zrodla, const char* reszta);

} // namespace davevo
