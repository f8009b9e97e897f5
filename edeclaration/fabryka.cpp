#include "edeclaration/fabryka.h"

#include "data/deklaracja.h"
#include "edeclaration/ordzu_xml.h"
#include "edeclaration/pit2k_xml.h"
#include "edeclaration/pit37_xml.h"
#include "edeclaration/pit38_xml.h"
#include "edeclaration/pitd_xml.h"
#include "edeclaration/pito_xml.h"
#include "edeclaration/pitzg_xml.h"

#include <QHash>

namespace davevo {

namespace {

// Kinds of main forms the factory runs; attachment kinds are only nested.
bool czyFormularzGlowny(int rodzaj)
{
    switch (rodzaj) {
    case dPIT36: case dPIT36L: case dPIT37: case dPIT38: case dPIT39: case dPIT28: case dPIT36S:
    case dPIT36LS: case dPIT28S: case dNIP7: case dZAP3: case dPIT11: case dPIT4R: case dPIT8AR:
    case dPITOP: case dIFT1: case dIFT1R: case dPIT16A: case dPIT19A: case dDSF1: case dPITDZ:
    case dPITCSR: case dPITCSRS: case dPITRB: case dPITRBS:
        return true;
    default:
        return false;
    }
}

QHash<int, TEDeklaracjaFactory>& klasy()
{
    static QHash<int, TEDeklaracjaFactory> tabela = {
        {dPIT37, &TEDeklaracja::Create<TPit_37_XML>},
        {dPIT38, &TEDeklaracja::Create<TPit_38_XML>},
        {dPITO, &TEDeklaracja::Create<TPit_O_XML>},
        {dPITD, &TEDeklaracja::Create<TPit_D_XML>},
        {dPIT2K, &TEDeklaracja::Create<TPit_2K_XML>},
        {dPITZG, &TEDeklaracja::Create<TPit_ZG_XML>},
        {dORDZU, &TEDeklaracja::Create<TPit_ORDZU_XML>},
    };
    return tabela;
}

} // namespace

TEDeklaracjaFactory KlasaEDeklaracji(int rodzaj) { return klasy().value(rodzaj, nullptr); }

void ZarejestrujEDeklaracje(int rodzaj, TEDeklaracjaFactory klasa) { klasy().insert(rodzaj, klasa); }

void UtworzEDeklaracje(ReportSource* raport, TKreatorDane* dane, QStringList* cichaLista)
{
    if (!raport || !czyFormularzGlowny(raport->Tag()))
        return;
    const TEDeklaracjaFactory utworz = KlasaEDeklaracji(raport->Tag());
    if (!utworz)
        return;
    std::unique_ptr<TEDeklaracja> w = utworz(raport, dane);
    w->SilentGrabber = cichaLista;
    w->czyKorekta = false;
    w->GenerujXML();
}

} // namespace davevo
