#pragma once

// What the registration forms ZAP-3 and NIP-7 share: element names in the
// form's own prefix, the delivery addresses under Kontakt (a correspondence
// address or its loss of validity, a post box or its resignation), the
// bank account's elements and the store, which names the chief of the tax
// office in the record.

#include "edeclaration/edeklaracja.h"
#include "edeclaration/grupa_adresowa.h"

namespace davevo {

class TZgloszenieXML : public TEDeklaracja {
protected:
    // An element name in the form's prefix.
    QString N(const char* nazwa) const { return FXMLPrefixNaglowka + QLatin1String(nazwa); }
    OpcjeAdresu Opcje() const
    {
        OpcjeAdresu o;
        o.prefiksFormularza = FXMLPrefixNaglowka;
        return o;
    }

    struct KomorkiDoreczen {
        QString bezAdresuDoDoreczen;  // box: no address for delivery
        QString utrataAktualnosci;    // box: the earlier address is no longer valid
        QString elementUtraty;        // the element that says so
        AdresGrupy korespondencja;    // its country cell decides whether it is written
        QString bezSkrytki;           // box: no post box
        QString rezygnacjaZeSkrytki;  // box: the post box is given up
        AdresGrupy skrytka;           // always Polish; its country cell only says it is filled
        QString numerSkrytki;
    };
    // AdresDoDoreczen and AdresSkrytki under Kontakt.
    void Doreczenia(xml::Element kontakt, const KomorkiDoreczen& k);

    // NrRachunkuBankowego (the account without blanks and dashes,
    // upper-cased, at most 40), then for a bank abroad KrajSiedzibyBanku
    // (the country's code) and KodSWIFT as given.
    void DaneRachunku(xml::Element rachunek, const QString& iban, bool bankZagraniczny, const QString& krajBanku,
                      const QString& swift);

    // The store of a registration: the chief of the office by code and
    // name, the organisation "0000000000" and the 1.5% amount -1.
    void ZapiszZgloszenie(const QString& imie, const QString& nazwisko, double dataUrodzenia, const QString& pesel,
                          const QString& urzad, const QString& nazwaFormularza);
};

} // namespace davevo
