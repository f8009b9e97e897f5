/*
 * Adapts the program's options for the calculations. opcje() copies the 1.5% settings and the
 * "save" current-year flag from the shared OpcjeProgramu into a cached OpcjeOPP. ustawCelFraze
 * writes a chosen purpose and phrase back into those same shared options, so the next read returns
 * them. The list of declarations initialised for the first time comes straight from the run state.
 */
#include "shell/opcje_obliczen_glownej.h"

namespace davevo {

// Returns a reference to kopia_, which every call overwrites, so a caller holding the reference
// sees whatever the latest read copied; fields of OpcjeOPP not assigned below are never set here.
const OpcjeOPP& OpcjeObliczenGlownej::opcje() const
{
    // Taken afresh on every read: the options can change while the program runs.
    OpcjeOPP& k = kopia_;
    const OpcjeProgramu& o = opcje_;
    k.opcje_stosujObecnyRok_save = o.opcje_stosujObecnyRok_save;
    k.opcje_oppCzyListaKRS = o.opcje_oppCzyListaKRS;
    k.opcje_oppListKRSCzyElastyczneCele = o.opcje_oppListKRSCzyElastyczneCele;
    k.opcje_oppListKRSCzyCeleJakoFrazy = o.opcje_oppListKRSCzyCeleJakoFrazy;
    k.opcje_oppCzyFrazaDlaWszystkich = o.opcje_oppCzyFrazaDlaWszystkich;
    k.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow =
        o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow;
    k.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy =
        o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy;
    k.opcje_oppCzyMorowyWyborKRS = o.opcje_oppCzyMorowyWyborKRS;
    k.opcje_oppMorowyCzyDomyslnyNieNaLiscie = o.opcje_oppMorowyCzyDomyslnyNieNaLiscie;
    k.opcje_oppCzyLosowyKRSInicjujacy = o.opcje_oppCzyLosowyKRSInicjujacy;
    k.opcje_oppCzyZgoda = o.opcje_oppCzyZgoda;
    k.opcje_oppNrKRS = o.opcje_oppNrKRS;
    k.opcje_oppCel = o.opcje_oppCel;
    k.opcje_oppCelFraza = o.opcje_oppCelFraza;
    k.opcje_oppMoroweZgody = o.opcje_oppMoroweZgody;
    k.opcje_oppRodzajKRS = o.opcje_oppRodzajKRS;
    k.opcje_oppRodzajCel = o.opcje_oppRodzajCel;
    k.opcje_oppListKRSCele = o.opcje_oppListKRSCele;
    k.opcje_oppListKRSElastyczneCeleRodzaje = o.opcje_oppListKRSElastyczneCeleRodzaje;
    k.opcje_losowyNrKRS = o.opcje_losowyNrKRS;
    k.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce;
    return k;
}

// Changes the shared program options, not the copy, so the next opcje() call and every other
// reader of OpcjeProgramu see the new phrase and purpose; nothing is written to the options file.
void OpcjeObliczenGlownej::ustawCelFraze(const QString& celFraza, const QString& cel)
{
    opcje_.opcje_oppCelFraza = celFraza;
    opcje_.opcje_oppCel = cel;
}

} // namespace davevo
