/*
 * Maps form kinds to writer factories and runs the writer of a main form. The table is one hash
 * for the whole process, built on first use; KlasaEDeklaracji reads it, ZarejestrujEDeklaracje
 * adds or replaces entries, and DodajZalaczniki takes attachment writers from it too.
 * UtworzEDeklaracje accepts only kinds listed as main forms, creates the writer, which builds the
 * root and header, attaches the silent list and runs GenerujXML. The writer is freed when the call
 * returns or throws.
 */
#include "edeclaration/fabryka.h"

#include "data/deklaracja.h"
#include "edeclaration/formularze_podatnika_xml.h"
#include "edeclaration/ift1_xml.h"
#include "edeclaration/nip7_xml.h"
#include "edeclaration/ordzu_xml.h"
#include "edeclaration/pit11_xml.h"
#include "edeclaration/pit28_xml.h"
#include "edeclaration/pit2k_xml.h"
#include "edeclaration/pit36_xml.h"
#include "edeclaration/pit37_xml.h"
#include "edeclaration/pit38_xml.h"
#include "edeclaration/pit39_xml.h"
#include "edeclaration/pit36l_xml.h"
#include "edeclaration/pit4r_xml.h"
#include "edeclaration/pit8ar_xml.h"
#include "edeclaration/pit28b_xml.h"
#include "edeclaration/pitb_xml.h"
#include "edeclaration/pitbr_xml.h"
#include "edeclaration/pitip_xml.h"
#include "edeclaration/wykazy_xml.h"
#include "edeclaration/pitd_xml.h"
#include "edeclaration/pito_xml.h"
#include "edeclaration/pitzg_xml.h"
#include "edeclaration/zap3_xml.h"
#include "edeclaration/zestawienia_kosztow_xml.h"

#include <QHash>

namespace davevo {

namespace {

// Kinds of main forms the factory runs; attachment kinds are only nested.
bool czyFormularzGlowny(int rodzaj)
{
    // Attachment kinds such as dPITO, dPITD or dORDZU have writers in the table but are refused
    // here, so UtworzEDeklaracje does nothing for them; DodajZalaczniki writes them when they are
    // nested.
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
    // Built with all these entries on the first call, and registrations made later stay for the
    // rest of the process. IFT-1 and IFT-1R, CSR and CSRS, and RB and RBS each share one writer
    // class.
    static QHash<int, TEDeklaracjaFactory> tabela = {
        {dPIT37, &TEDeklaracja::Create<TPit_37_XML>},
        {dPIT38, &TEDeklaracja::Create<TPit_38_XML>},
        {dPIT36, &TEDeklaracja::Create<TPit_36_XML>},
        {dPIT36S, &TEDeklaracja::Create<TPit_36S_XML>},
        {dPIT28, &TEDeklaracja::Create<TPit_28_XML>},
        {dPIT28S, &TEDeklaracja::Create<TPit_28S_XML>},
        {dPIT39, &TEDeklaracja::Create<TPit_39_XML>},
        {dPIT36L, &TEDeklaracja::Create<TPit_36L_XML>},
        {dPIT36LS, &TEDeklaracja::Create<TPit_36LS_XML>},
        {dPITO, &TEDeklaracja::Create<TPit_O_XML>},
        {dPITD, &TEDeklaracja::Create<TPit_D_XML>},
        {dPIT2K, &TEDeklaracja::Create<TPit_2K_XML>},
        {dPITZG, &TEDeklaracja::Create<TPit_ZG_XML>},
        {dORDZU, &TEDeklaracja::Create<TPit_ORDZU_XML>},
        {dPITB, &TEDeklaracja::Create<TPit_B_XML>},
        {dPITM, &TEDeklaracja::Create<TPit_M_XML>},
        {dPITZ, &TEDeklaracja::Create<TPit_Z_XML>},
        {dPITBR, &TEDeklaracja::Create<TPit_BR_XML>},
        {dPITDS, &TEDeklaracja::Create<TPit_DS_XML>},
        {dPITSE, &TEDeklaracja::Create<TPit_SE_XML>},
        {dPITIP, &TEDeklaracja::Create<TPit_IP_XML>},
        {dPITPM, &TEDeklaracja::Create<TPit_PM_XML>},
        {dPITNZI, &TEDeklaracja::Create<TPit_NZI_XML>},
        {dPITMIT, &TEDeklaracja::Create<TPit_MIT_XML>},
        {dPITWOT, &TEDeklaracja::Create<TPit_WOT_XML>},
        {dPIT28B, &TEDeklaracja::Create<TPit_28B_XML>},
        {dSSER, &TEDeklaracja::Create<TPit_SSE_R_XML>},
        // payer, registration and the taxpayer's own forms
        {dPIT11, &TEDeklaracja::Create<TPit_11_XML>},
        {dPIT4R, &TEDeklaracja::Create<TPit_4R_XML>},
        {dPIT8AR, &TEDeklaracja::Create<TPit_8AR_XML>},
        {dIFT1, &TEDeklaracja::Create<TIFT_1_XML>},
        {dIFT1R, &TEDeklaracja::Create<TIFT_1_XML>},
        {dZAP3, &TEDeklaracja::Create<TZap_3_XML>},
        {dNIP7, &TEDeklaracja::Create<TNip_7_XML>},
        {dPITOP, &TEDeklaracja::Create<TPit_OP_XML>},
        {dPIT16A, &TEDeklaracja::Create<TPit_16A_XML>},
        {dPIT19A, &TEDeklaracja::Create<TPit_19A_XML>},
        {dDSF1, &TEDeklaracja::Create<TPit_DSF1_XML>},
        {dPITDZ, &TEDeklaracja::Create<TPit_DZ_XML>},
        {dPITCSR, &TEDeklaracja::Create<TPit_CSR_XML>},
        {dPITCSRS, &TEDeklaracja::Create<TPit_CSR_XML>},
        {dPITRB, &TEDeklaracja::Create<TPit_RB_XML>},
        {dPITRBS, &TEDeklaracja::Create<TPit_RB_XML>},
    };
    return tabela;
}

} // namespace

// Unknown kinds give nullptr through value's default rather than adding an entry.
TEDeklaracjaFactory KlasaEDeklaracji(int rodzaj) { return klasy().value(rodzaj, nullptr); }

// insert replaces any writer already held for that kind.
void ZarejestrujEDeklaracje(int rodzaj, TEDeklaracjaFactory klasa) { klasy().insert(rodzaj, klasa); }

void UtworzEDeklaracje(ReportSource* raport, TKreatorDane* dane, QStringList* cichaLista)
{
    // A null report or an attachment kind returns here, and nothing is added to the silent list.
    if (!raport || !czyFormularzGlowny(raport->Tag()))
        return;
    const TEDeklaracjaFactory utworz = KlasaEDeklaracji(raport->Tag());
    if (!utworz)
        return;
    // The factory's Inicjuj has already built the header, so SilentGrabber is only set afterwards,
    // but still before GenerujXML runs.
    std::unique_ptr<TEDeklaracja> w = utworz(raport, dane);
    w->SilentGrabber = cichaLista;
    // Reset here; the taxpayer form writers set it again from their own cells inside GenerujXML.
    w->czyKorekta = false;
    w->GenerujXML();
}

} // namespace davevo
