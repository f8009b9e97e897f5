#pragma once

// What the calculations read of the main window: its options of the 1.5%
// allocation and of printing, the list of reports whose first-time defaults
// were applied, and the look-ups in the configured organisations' goals.
// The main window implements this and installs itself; until it does, a
// plain set of values with the options' defaults serves (tests and the
// headless tool fill it as they need).

#include <QString>
#include <QStringList>

#include <memory>

namespace davevo {

struct OpcjeOPP {
    bool opcje_stosujObecnyRok_save = false;

    bool opcje_oppCzyListaKRS = false;
    bool opcje_oppListKRSCzyElastyczneCele = false;
    bool opcje_oppListKRSCzyCeleJakoFrazy = false;
    bool opcje_oppCzyFrazaDlaWszystkich = false;
    bool opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow = false;
    bool opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy = false;
    bool opcje_oppCzyMorowyWyborKRS = false;
    bool opcje_oppMorowyCzyDomyslnyNieNaLiscie = false;
    bool opcje_oppCzyLosowyKRSInicjujacy = false;
    bool opcje_oppCzyZgoda = false;
    QString opcje_oppNrKRS;
    QString opcje_oppCel;
    QString opcje_oppCelFraza;
    QString opcje_oppMoroweZgody;                 // KRS numbers separated by ","
    QString opcje_oppRodzajKRS = QStringLiteral("jedna");
    QString opcje_oppRodzajCel = QStringLiteral("edytowalny");
    QString opcje_oppListKRSCele;                 // "krs#goal;krs#goal"
    QString opcje_oppListKRSElastyczneCeleRodzaje; // "krs#kind;krs#kind"
    QString opcje_losowyNrKRS;
    QString opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce;
};

class OpcjeObliczen {
public:
    virtual ~OpcjeObliczen() = default;

    // The options as they stand now.
    virtual const OpcjeOPP& opcje() const = 0;
    // The first-time defaults of a featured organisation that is not on the
    // list put its goal into the goal phrase for the rest of the run.
    virtual void ustawCelFraze(const QString& celFraza, const QString& cel) = 0;
    // Keys of the reports whose first-time defaults were applied.
    virtual QStringList& global_deklaracjeZainicjowanePierwszyRaz() = 0;

    // Look-ups over the configured goals ("krs#goal;..."): the goal of a KRS
    // number, the kind of its flexible goal, the first goal listed for it,
    // and whether the number's consent box is ticked by default.
    virtual QString opcje_zwrocCelDlaListaKRS(const QString& krs) const;
    virtual QString opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(const QString& krs) const;
    virtual QString opcje_dajPierwszyCelKRSListaElastyczneCele(const QString& krs) const;
    virtual bool opcje_zwrocZgodeDlaListaKRS(const QString& krs) const;
};

// Plain values, used until the main window installs itself.
class OpcjeObliczenProste : public OpcjeObliczen {
public:
    OpcjeOPP wartosci;
    QStringList zainicjowane;

    const OpcjeOPP& opcje() const override { return wartosci; }
    void ustawCelFraze(const QString& celFraza, const QString& cel) override;
    QStringList& global_deklaracjeZainicjowanePierwszyRaz() override { return zainicjowane; }
};

// The options every calculation reads.
OpcjeObliczen& Opcje();
// Installs the options' source (not owned); nullptr goes back to the plain
// values of OpcjeDomyslne().
void InstalujOpcje(OpcjeObliczen* opcje);
OpcjeObliczenProste& OpcjeDomyslne();

} // namespace davevo
