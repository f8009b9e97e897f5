#include "calc/rejestr_klas.h"

#include "calc/calc_baza.h"
#include "calc/pit37_calc.h"
#include "calc/pito_calc.h"
#include "calc/pitd_calc.h"
#include "calc/pit2k_calc.h"
#include "calc/pit38_calc.h"
#include "calc/pit36_calc.h"

namespace davevo {

void ZarejestrujKlasyObliczen()
{
    static const TVXTCalcDataBaza baza;
    RejestrujKlaseBazowa(&baza);
    RejestrujKlaseObliczen(dPIT37, &TVXTCalcDataPIT37::Klasa());
    RejestrujKlaseObliczen(dPITO, &TVXTCalcDataPITO::Klasa());
    RejestrujKlaseObliczen(dPITD, &TVXTCalcDataPITD::Klasa());
    RejestrujKlaseObliczen(dPIT2K, &TVXTCalcDataPIT2K::Klasa());
    RejestrujKlaseObliczen(dPITB, &TVXTCalcDataPITB::Klasa());
    RejestrujKlaseObliczen(dPIT38, &TVXTCalcDataPIT38::Klasa());
    RejestrujKlaseObliczen(dPIT36, &TVXTCalcDataPIT36::Klasa());
    RejestrujKlaseObliczen(dPIT36S, &TVXTCalcDataPIT36::Klasa());
}

} // namespace davevo
