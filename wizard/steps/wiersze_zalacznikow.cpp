/*
 * Maps card numbers onto the copies and rows of three-row attachments, and renews those copies. A
 * card's copy is found in the report's attachment list by kind, person and copy index. Renewal
 * removes every listed return's attachments before any are added.
 */
#include "wizard/steps/wiersze_zalacznikow.h"

#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "wizard/steps/karty_kroku.h"

namespace davevo {

TVXTReport* KopiaWiersza(TVXTReport* raport, TDeklaracja rodzaj, TTypPodatnika osoba, int numer)
{
    if (!raport || numer < 0)
        return nullptr;
    // Card 7 looks in copy 2, as 7 / 3 = 2; a missing copy gives nullptr.
    const int i = raport->AnnexList().IndexOf(rodzaj, osoba, KopiaKarty(numer));
    return i < 0 ? nullptr : raport->AnnexList().GetAnnex(i);
}

TVXTReport* KopiaWierszaKarty(const TwzfmKreatorKrok& karta, TDeklaracja rodzaj)
{
    return KopiaWiersza(RaportKarty(karta), rodzaj, karta.TypPodatnika(), karta.Numer());
}

QString KomorkaWiersza(const QString& przed, int numer, const QString& po)
{
    return przed + QString::number(WierszKarty(numer)) + po;
}

void OdnowKopie(TwzfmKreatorKrok& krok, TDeklaracja rodzaj, std::span<const KopieZalacznika> kopie)
{
    // Removals all come first, so copies added for one entry are not deleted by a later entry's
    // removal under the same return.
    for (const KopieZalacznika& k : kopie)
        UsunZalaczniki(krok, k.forma, k.osobaRaportu, rodzaj);
    for (const KopieZalacznika& k : kopie)
        DodajZalaczniki(krok, k.forma, k.osobaRaportu, rodzaj, k.osoba, k.kopie);
}

} // namespace davevo
