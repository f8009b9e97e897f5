/*
 * Registers the calculation classes: one base instance for every kind without its own class, and
 * for each form kind the single instance its class's Klasa returns. Several kinds share one
 * instance: PIT-36 and PIT-36S, PIT-36L and PIT-36LS, PIT-28 and PIT-28S, and the CSR and RB
 * pairs. The base is a function-local static, so the registered base address stays valid for the
 * program's life.
 */
#include "calc/rejestr_klas.h"

#include "calc/calc_baza.h"
#include "calc/pit37_calc.h"
#include "calc/pito_calc.h"
#include "calc/pitd_calc.h"
#include "calc/pit2k_calc.h"
#include "calc/pit28_calc.h"
#include "calc/pit38_calc.h"
#include "calc/pit36_calc.h"
#include "calc/pitbr_calc.h"
#include "calc/pitds_calc.h"
#include "calc/pitip_calc.h"
#include "calc/pitm_calc.h"
#include "calc/pitpm_calc.h"
#include "calc/pitse_calc.h"
#include "calc/pitz_calc.h"
#include "calc/sser_calc.h"
#include "calc/pit36l_calc.h"
#include "calc/pit39_calc.h"
#include "calc/pit11_calc.h"
#include "calc/pit4r_calc.h"
#include "calc/ift1_calc.h"
#include "calc/formularze_osoby_calc.h"
#include "calc/formularze_osobne.h"

namespace davevo {

void ZarejestrujKlasyObliczen()
{
    // Static, so the address passed on outlives this call; a second call reuses the same object
    // rather than making another.
    static const TVXTCalcDataBaza baza;
    RejestrujKlaseBazowa(&baza);
    // Klasa, for the classes whose code is shown here (PIT/Z, PIT/ZG, SSE-R), builds its instance
    // on first use, so such a line is also where the instance is made.
    RejestrujKlaseObliczen(dPIT37, &TVXTCalcDataPIT37::Klasa());
    RejestrujKlaseObliczen(dPITO, &TVXTCalcDataPITO::Klasa());
    RejestrujKlaseObliczen(dPITD, &TVXTCalcDataPITD::Klasa());
    RejestrujKlaseObliczen(dPIT2K, &TVXTCalcDataPIT2K::Klasa());
    RejestrujKlaseObliczen(dPITB, &TVXTCalcDataPITB::Klasa());
    RejestrujKlaseObliczen(dPIT38, &TVXTCalcDataPIT38::Klasa());
    RejestrujKlaseObliczen(dPIT36, &TVXTCalcDataPIT36::Klasa());
    // The second kind of a pair gets the same instance as the first, so nothing the instance keeps
    // can differ between them; e.g. PIT/Z tells PIT-36L from PIT-36LS by the master's name.
    RejestrujKlaseObliczen(dPIT36S, &TVXTCalcDataPIT36::Klasa());
    RejestrujKlaseObliczen(dPITZ, &TVXTCalcDataPITZ::Klasa());
    RejestrujKlaseObliczen(dPITZG, &TVXTCalcDataPITZG::Klasa());
    RejestrujKlaseObliczen(dPITM, &TVXTCalcDataPITM::Klasa());
    RejestrujKlaseObliczen(dSSER, &TVXTCalcDataSSER::Klasa());
    RejestrujKlaseObliczen(dPITSE, &TVXTCalcDataPITSE::Klasa());
    RejestrujKlaseObliczen(dPITIP, &TVXTCalcDataPITIP::Klasa());
    RejestrujKlaseObliczen(dPITPM, &TVXTCalcDataPITPM::Klasa());
    RejestrujKlaseObliczen(dPITNZI, &TVXTCalcDataPITNZI::Klasa());
    RejestrujKlaseObliczen(dPITMIT, &TVXTCalcDataPITMIT::Klasa());
    RejestrujKlaseObliczen(dPITWOT, &TVXTCalcDataPITWOT::Klasa());
    RejestrujKlaseObliczen(dPITBR, &TVXTCalcDataPITBR::Klasa());
    RejestrujKlaseObliczen(dPITDS, &TVXTCalcDataPITDS::Klasa());
    RejestrujKlaseObliczen(dPIT36L, &TVXTCalcDataPIT36L::Klasa());
    RejestrujKlaseObliczen(dPIT36LS, &TVXTCalcDataPIT36L::Klasa());
    RejestrujKlaseObliczen(dPIT39, &TVXTCalcDataPIT39::Klasa());
    RejestrujKlaseObliczen(dCFR1, &TVXTCalcDataCFR1::Klasa());
    RejestrujKlaseObliczen(dPIT28, &TVXTCalcDataPIT28::Klasa());
    RejestrujKlaseObliczen(dPIT28S, &TVXTCalcDataPIT28::Klasa());
    RejestrujKlaseObliczen(dPIT28B, &TVXTCalcDataPIT28B::Klasa());
    RejestrujKlaseObliczen(dPIT11, &TVXTCalcDataPIT11::Klasa());
    RejestrujKlaseObliczen(dPIT4R, &TVXTCalcDataPIT4R::Klasa());
    RejestrujKlaseObliczen(dPIT8AR, &TVXTCalcDataPIT8AR::Klasa());
    RejestrujKlaseObliczen(dIFT1, &TVXTCalcDataIFT1::Klasa());
    RejestrujKlaseObliczen(dIFT1R, &TVXTCalcDataIFT1R::Klasa());
    RejestrujKlaseObliczen(dNIP7, &TVXTCalcDataNIP7::Klasa());
    RejestrujKlaseObliczen(dZAP3, &TVXTCalcDataZAP3::Klasa());
    RejestrujKlaseObliczen(dORDZU, &TVXTCalcDataORDZU::Klasa());
    RejestrujKlaseObliczen(dPITOP, &TVXTCalcDataPITOP::Klasa());
    RejestrujKlaseObliczen(dPIT16A, &TVXTCalcDataPIT16A::Klasa());
    RejestrujKlaseObliczen(dPIT19A, &TVXTCalcDataPIT19A::Klasa());
    RejestrujKlaseObliczen(dDSF1, &TVXTCalcDataDSF1::Klasa());
    RejestrujKlaseObliczen(dPITDZ, &TVXTCalcDataPITDZ::Klasa());
    RejestrujKlaseObliczen(dPITCSR, &TVXTCalcDataPITCSR::Klasa());
    RejestrujKlaseObliczen(dPITCSRS, &TVXTCalcDataPITCSR::Klasa());
    RejestrujKlaseObliczen(dPITRB, &TVXTCalcDataPITRB::Klasa());
    RejestrujKlaseObliczen(dPITRBS, &TVXTCalcDataPITRB::Klasa());
}

} // namespace davevo
