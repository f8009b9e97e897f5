/*
 * Runs the checker on a set's list with its data's method, printing to out, and maps a true result
 * to 1 and false to 0.
 */
#include "tools/davevo-tool/calc_check.h"

#include "calc/zestaw_obliczeniowy.h"
#include "checker/sprawdzacz.h"

namespace davevo::tool {

int WypiszKomunikatySprawdzacza(ZestawObliczeniowy& zestaw, QTextStream& out)
{
    return WypiszSprawdzenieZestawu(zestaw.lista, zestaw.dane.Metoda(), out) ? 1 : 0;
}

} // namespace davevo::tool
