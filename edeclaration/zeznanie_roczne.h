#pragma once

// The shape the annual returns share: header values, the taxpayer's and the
// spouse's person and address, and the closing elements. Each return's
// writer gives its cell names, positions and departures.

#include "edeclaration/edeklaracja.h"
#include "edeclaration/grupa_adresowa.h"

#include <array>

namespace davevo {

class TZeznanieRoczne : public TEDeklaracja {
protected:
    // The cells of one person: "kom_pit37_" + item + suffix ("_podatnik").
    struct Osoba {
        QString rdzen;     // "kom_pit37_"
        QString przyrostek; // "_podatnik" or "_malzonek"
        QString komorka(const char* pozycja) const { return rdzen + QLatin1String(pozycja) + przyrostek; }
    };

    // CelZlozenia (with its poz), Rok and KodUrzedu; sets czyKorekta from
    // the correction box.
    void NaglowekZeznania(const QString& rdzen, const QString& pozCelu);

    // OsobaFizyczna of a person: PESEL for an identifier of 11 characters,
    // else NIP without dashes; names cut and cleaned; birth date with the
    // given poz (none when empty). `prefiks` goes before every child.
    void OsobaFizyczna(xml::Element podmiot, const Osoba& o, const QString& prefiks, const QString& pozDaty);

    // AdresZamieszkania: AdresPol for Poland, else AdresZagr with the
    // dictionary's country code. A Polish postal code of five digits is
    // written as two digits, a dash and three digits, for the taxpayer and
    // the spouse alike.
    void AdresZamieszkania(xml::Element podmiot, const Osoba& o);

    // The bank account block, written when the account number is filled:
    // the country's code and the bank identifier code for a bank abroad, the
    // currency when given (upper-cased first with `walutaWielkimi`), the
    // account number. `poz` are the positions of country, identifier
    // code, currency and account number.
    void RachunekBankowy(xml::Element pozycje, const QString& rdzen, const std::array<const char*, 4>& poz,
                         bool walutaWielkimi);
};

} // namespace davevo
