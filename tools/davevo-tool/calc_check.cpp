#include "tools/davevo-tool/calc_check.h"

#include "calc/zestaw_obliczeniowy.h"
#include "checker/sprawdzacz.h"

namespace davevo::tool {

int WypiszKomunikatySprawdzacza(ZestawObliczeniowy& zestaw, QTextStream& out)
{
    bool czyBledy = false;
    bool czyInformacyjne = false;
    CollectingCheckerForm form;
    SprawdzZestawDeklaracji(&form, true, KontekstZestawu(zestaw.lista, zestaw.dane.Metoda(), &czyBledy, &czyInformacyjne));
    for (const CollectingCheckerForm::Message& m : form.messages) {
        QString tekst = m.content;
        tekst.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        out << VevavuMessageKindGroupHeader(m.kind) << '\t' << m.title << '\t' << tekst << '\n';
    }
    return czyBledy ? 1 : 0;
}

} // namespace davevo::tool
