/*
 * Applies the 1.5% allocation options to the KRS, consent and goal cells of whichever return
 * passes its cell names. DomyslneOPP fills first-time values and may change the options through
 * ustawCelFraze before it reads them again. EdytowalnoscOPP sets cell types, the goal refill and
 * the KRS colour on load. CzyUzupelnicCelPoEdycjiKRS decides whether an edit refills the goal.
 * DrukOPP prepares the printout and puts back the colour set on load. Every function reads the
 * options through Opcje().
 */
#include "calc/opp_wspolne.h"

#include "calc/calc_baza.h"
#include "calc/opcje_obliczen.h"
#include "calc/rozdziel_limit.h"

namespace davevo {

namespace {

constexpr report::ReportColor clBlue = 0xFF0000;

// The frame always takes the colour. The value font changes only when the cell is a TVXTCell.
void UstawKolorKRS(TVXTCustomCell* cell, report::ReportColor kolor)
{
    cell->frame.color = kolor;
    if (auto* komorka = dynamic_cast<TVXTCell*>(cell))
        komorka->ValueFont.color = kolor;
}

} // namespace

void DomyslneOPP(TVXTReport* r, const KomorkiOPP& k)
{
    OpcjeObliczen& o = Opcje();
    const OpcjeOPP& op = o.opcje();
    // The KRS source is chosen in this order: the featured-organisation choice, then the random
    // initial number, then a non-blank configured number. If none applies, the KRS cell keeps what
    // it holds.
    if (op.opcje_oppCzyMorowyWyborKRS) {
        if (op.opcje_oppMorowyCzyDomyslnyNieNaLiscie) {
            SetS(r, k.krs, op.opcje_oppNrKRS);
            // The goal listed for the number becomes the goal phrase, and the plain goal is
            // emptied. For example, with "123#school;456#park" and number "456", the phrase
            // becomes "park".
            o.ustawCelFraze(o.opcje_zwrocCelDlaListaKRS(op.opcje_oppNrKRS), QString());
        } else {
            SetS(r, k.krs, op.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce);
        }
    } else if (op.opcje_oppCzyLosowyKRSInicjujacy) {
        SetS(r, k.krs, op.opcje_losowyNrKRS);
    } else if (!op.opcje_oppNrKRS.trimmed().isEmpty()) {
        SetS(r, k.krs, op.opcje_oppNrKRS);
    }
    // The options are read again because ustawCelFraze may have just changed the phrase and the
    // goal used below.
    const OpcjeOPP& teraz = o.opcje();
    if (teraz.opcje_oppCzyZgoda)
        SetB(r, k.zgoda, true);
    // The listed consent overrides the general consent set just above. It is looked up by whatever
    // the KRS cell now holds.
    if (teraz.opcje_oppCzyMorowyWyborKRS && !teraz.opcje_oppMoroweZgody.isEmpty())
        SetB(r, k.zgoda, o.opcje_zwrocZgodeDlaListaKRS(S(r, k.krs)));
    if (!teraz.opcje_oppCel.trimmed().isEmpty())
        SetS(r, k.cel, teraz.opcje_oppCel);
    // The phrase goes before the goal already in the cell. Phrase "park" with goal "trees" gives
    // "park trees"; with an empty goal it gives "park ".
    if (!teraz.opcje_oppCelFraza.trimmed().isEmpty())
        SetS(r, k.cel, teraz.opcje_oppCelFraza + QLatin1Char(' ') + S(r, k.cel));
}

void EdytowalnoscOPP(TVXTReport* r, const KomorkiOPP& k)
{
    const OpcjeOPP& op = Opcje().opcje();
    // The KRS cell is fixed only for a single organisation with no weighted choice from the list.
    const bool krsStaly = op.opcje_oppRodzajKRS == QLatin1String("jedna")
                          && !op.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy;
    r->GetCell(k.krs)->SetCellType(krsStaly ? etConst : etEditable);
    // On load the goal is refilled from the list only in the active-forms method, with a list
    // configured and no phrase for all. Neither the phrase-instead-of-goals mode nor the featured
    // choice with goals as phrases may be on.
    if ((!op.opcje_oppCzyMorowyWyborKRS || !op.opcje_oppListKRSCzyCeleJakoFrazy)
        && !op.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow
        && AktualneDaneKreatora->Metoda() == kmAktywna && op.opcje_oppCzyListaKRS && !op.opcje_oppCzyFrazaDlaWszystkich)
        UstawCelOPP(r->GetCell(k.cel), S(r, k.krs));
    const bool celStaly = op.opcje_oppRodzajCel == QLatin1String("staly") && op.opcje_oppRodzajKRS == QLatin1String("jedna");
    r->GetCell(k.cel)->SetCellType(celStaly ? etConst : etEditable);
    if (op.opcje_oppCzyMorowyWyborKRS)
        UstawKolorKRS(r->GetCell(k.krs), clBlue);
}

bool CzyUzupelnicCelPoEdycjiKRS(const TVXTCustomCell* ACell, const QString& AKomorkaKRS)
{
    const OpcjeOPP& op = Opcje().opcje();
    // The wizard data is checked before Metoda() is called, and ACell before its name is read, so
    // a null in either gives false.
    return !op.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow && AktualneDaneKreatora
           && AktualneDaneKreatora->Metoda() == kmAktywna && op.opcje_oppCzyListaKRS && ACell
           && ACell->name() == AKomorkaKRS && !op.opcje_oppCzyFrazaDlaWszystkich;
}

void DrukOPP(TVXTReport* r, const QString& AKomorkaRoku, const QString& APrefiks, const KomorkiOPP& k,
             const QString& AKomorkaKwoty)
{
    const OpcjeOPP& op = Opcje().opcje();
    if (op.opcje_stosujObecnyRok_save)
        SetI(r, AKomorkaRoku, AktualneDaneKreatora->Globalne().GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")) + 1);
    // With the "cel_2" box ticked, the KRS, amount, goal and consent are all emptied before
    // printing.
    if (B(r, APrefiks + QStringLiteral("cel_2"))) {
        SetS(r, k.krs, QString());
        SetF(r, AKomorkaKwoty, 0);
        SetS(r, k.cel, QString());
        SetB(r, k.zgoda, false);
    }
    if (B(r, APrefiks + QStringLiteral("cel_1"))) {
        SetB(r, APrefiks + QStringLiteral("korekta_1"), false);
        SetB(r, APrefiks + QStringLiteral("korekta_2"), false);
    }
    if (op.opcje_oppCzyMorowyWyborKRS)
        PrzywrocKolorKRS(r, k);
}

void PrzywrocKolorKRS(TVXTReport* r, const KomorkiOPP& k)
{
    UstawKolorKRS(r->GetCell(k.krs), report::kColorDefault);
}

} // namespace davevo
