/*
 * Creates a TVevavuButton owned by the parent, sized to the given width and 23 pixels high, with
 * its off, on and disabled pictures drawn from the caption.
 */
#include "efiling/przycisk_okna.h"

#include "forms/look.h"

namespace davevo {

TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const char* nazwa, const QString& napis, int szerokosc)
{
    auto* b = new TVevavuButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->SetAutoSize(false);
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, szerokosc, 23);
    b->SetPictureOff(twarze.wylaczony);
    b->SetPictureOn(twarze.wlaczony);
    b->SetPictureDisabled(twarze.nieaktywny);
    b->resize(szerokosc, 23);
    return b;
}

} // namespace davevo
