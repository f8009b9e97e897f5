#include "calc/opcje_obliczen.h"

namespace davevo {

namespace {

OpcjeObliczen* zainstalowane = nullptr;

// The second part of the first "key#value" item (items split at ";") whose
// trimmed key equals the trimmed number; items not of two parts are skipped.
QString wartoscDlaKRS(const QString& lista, const QString& krs)
{
    const QString szukany = krs.trimmed();
    for (const QString& pozycja : lista.split(QLatin1Char(';'))) {
        const QStringList czesci = pozycja.split(QLatin1Char('#'));
        if (czesci.size() == 2 && czesci[0].trimmed() == szukany)
            return czesci[1];
    }
    return QString();
}

} // namespace

QString OpcjeObliczen::opcje_zwrocCelDlaListaKRS(const QString& krs) const
{
    return wartoscDlaKRS(opcje().opcje_oppListKRSCele, krs);
}

QString OpcjeObliczen::opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(const QString& krs) const
{
    return wartoscDlaKRS(opcje().opcje_oppListKRSElastyczneCeleRodzaje, krs);
}

QString OpcjeObliczen::opcje_dajPierwszyCelKRSListaElastyczneCele(const QString& krs) const
{
    // The goals of a number stand in the list in the order offered; the
    // first item of the number is the first goal.
    return opcje_zwrocCelDlaListaKRS(krs);
}

bool OpcjeObliczen::opcje_zwrocZgodeDlaListaKRS(const QString& krs) const
{
    const QString szukany = krs.trimmed();
    for (const QString& pozycja : opcje().opcje_oppMoroweZgody.split(QLatin1Char(',')))
        if (!szukany.isEmpty() && pozycja.trimmed() == szukany)
            return true;
    return false;
}

void OpcjeObliczenProste::ustawCelFraze(const QString& celFraza, const QString& cel)
{
    wartosci.opcje_oppCelFraza = celFraza;
    wartosci.opcje_oppCel = cel;
}

OpcjeObliczenProste& OpcjeDomyslne()
{
    static OpcjeObliczenProste proste;
    return proste;
}

OpcjeObliczen& Opcje()
{
    return zainstalowane ? *zainstalowane : OpcjeDomyslne();
}

void InstalujOpcje(OpcjeObliczen* opcje)
{
    zainstalowane = opcje;
}

} // namespace davevo
