/*
 * Writes the delivery-address and bank-account parts that the registration forms share, and stores
 * a finished registration. Doreczenia adds two sibling choice elements under the contact node.
 * Each starts with a "1" or "2" marker that picks its variant, and an address is filled in only
 * when its country cell has text. DaneRachunku writes the account number and, for a bank abroad,
 * its country code and SWIFT. Element names go through N, so they carry FXMLPrefixNaglowka.
 * Doreczenia and ZapiszZgloszenie also read the active declaration through AktywnaDeklaracja.
 */
#include "edeclaration/zgloszenie_xml.h"

#include "data/deklaracja.h"
#include "data/weryfikacja.h"
#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

void TZgloszenieXML::Doreczenia(xml::Element kontakt, const KomorkiDoreczen& k)
{
    // Trims the cell first, so a cell holding only blanks counts as empty and no address is
    // written for it.
    const auto niepusty = [&](const QString& komorka) { return !Przytnij(S(komorka)).isEmpty(); };

    xml::Element adres = DodajWezel(kontakt, N("AdresDoDoreczen"));
    if (B(k.bezAdresuDoDoreczen)) {
        DodajWezelTekst(adres, N("AdresDoDoreczen2"), QStringLiteral("2"));
        // The name of the loss element is taken from k.elementUtraty exactly as given, without
        // passing through N, so the caller supplies it already prefixed.
        if (B(k.utrataAktualnosci))
            DodajWezelTekst(adres, k.elementUtraty, QStringLiteral("1"));
    } else {
        DodajWezelTekst(adres, N("AdresDoDoreczen1"), QStringLiteral("1"));
        // With marker "1" but an empty country cell, AdresDoDoreczen holds only the marker.
        if (niepusty(k.korespondencja.kraj))
            DodajAdres(adres, *AktywnaDeklaracja, k.korespondencja, Opcje());
    }

    xml::Element skrytka = DodajWezel(kontakt, N("AdresSkrytki"));
    if (B(k.bezSkrytki)) {
        DodajWezelTekst(skrytka, N("AdresSkrytki2"), QStringLiteral("2"));
        if (B(k.rezygnacjaZeSkrytki))
            DodajWezelTekst(skrytka, N("Rezygnacja"), QStringLiteral("1"));
    } else {
        DodajWezelTekst(skrytka, N("AdresSkrytki1"), QStringLiteral("1"));
        if (niepusty(k.skrytka.kraj)) {
            // The post box address is wrapped in AdresPol with rodzajAdresu="SKR". The box number
            // follows the Polish address fields and is named with the address's own prefix, not
            // the form's.
            xml::Element opakowanie = DodajWezel(skrytka, N("AdresPol"));
            UstawAtrybut(opakowanie, QStringLiteral("rodzajAdresu"), QStringLiteral("SKR"));
            xml::Element pol = DodajAdresPolski(opakowanie, *AktywnaDeklaracja, k.skrytka, k.skrytka.prefiks);
            DodajWezelTekst(pol, k.skrytka.prefiks + QStringLiteral("NrSkrytkiPocztowej"),
                            PrzytnijTekst(S(k.numerSkrytki), 20));
        }
    }
}

void TZgloszenieXML::DaneRachunku(xml::Element rachunek, const QString& iban, bool bankZagraniczny,
                                  const QString& krajBanku, const QString& swift)
{
    DodajWezelTekst(rachunek, N("NrRachunkuBankowego"), PrzytnijTekst(NormalizujIBAN(S(iban)), 40));
    if (bankZagraniczny) {
        DodajWezelTekst(rachunek, N("KrajSiedzibyBanku"), SkrotKraju(S(krajBanku)));
        // The SWIFT code is written as passed, with no trimming or case change, unlike the account
        // number above.
        DodajWezelTekst(rachunek, N("KodSWIFT"), swift);
    }
}

void TZgloszenieXML::ZapiszZgloszenie(const QString& imie, const QString& nazwisko, double dataUrodzenia,
                                      const QString& pesel, const QString& urzad, const QString& nazwaFormularza)
{
    // The spouse flag is true only when the active declaration's type tag is tpMalzonek. The
    // office cell is turned into the chief's code and name before storing.
    ZapiszEDeklaracje(*this, imie, nazwisko, dataUrodzenia, pesel, KodINazwaNaczelnika(S(urzad)), nazwaFormularza,
                      AktywnaDeklaracja->TypeTag() == tpMalzonek, QStringLiteral("0000000000"), -1, 0, QString(),
                      QString());
}

} // namespace davevo
