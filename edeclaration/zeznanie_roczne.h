#pragma once

// The shape the annual returns share: header values, the taxpayer's and the
// spouse's person and address, and the closing elements. Each return's
// writer gives its cell names, positions and departures.

#include "edeclaration/edeklaracja.h"
#include "edeclaration/grupa_adresowa.h"

#include <array>
#include <span>

namespace davevo {

class TZeznanieRoczne : public TEDeklaracja {
public:
    // An amount position of a table: the cell (without the form's stem) and
    // its decimals (2 amounts, 1 tenths, 0 whole zloty).
    struct Kwota {
        const char* poz;
        const char* komorka;
        int miejsca;
    };
    // How the count of an attachment position is told.
    enum class Ile {
        Osoby,   // the persons the return carries the attachment for (0, 1 or 2)
        Komorka, // the form's count cell
        Jeden,   // 1
    };
    struct PozycjaZalacznika {
        const char* poz;
        const char* komorka; // the count cell: the position is written only when it is above 0
        int rodzaj;          // the attachment kind (for Osoby)
        Ile ile;
        int maks; // the largest count the form's schema takes (0: no limit)
    };

protected:
    // The cells of one person: "kom_pit37_" + item + suffix ("_podatnik").
    struct Osoba {
        QString rdzen;     // "kom_pit37_"
        QString przyrostek; // "_podatnik" or "_malzonek"
        QString komorka(const char* pozycja) const { return rdzen + QLatin1String(pozycja) + przyrostek; }
    };

    // The constants of an annual return: root "Deklaracja", the form code,
    // its system code (empty: the form code), variant, tax code, liability
    // "Z" and schema version.
    void StaleZeznania(const char* kod, const char* kodSystemowy, const char* wariant, const char* podatek,
                       const char* wersja);
    // "<prefiks>_ZA_" + year + "_" + first name + "_" + surname, from the cells
    // as they hold them.
    QString NazwaPlikuZeznania(const QString& rdzen, const char* prefiks);

    // Podmiot2 (rola "Małżonek") when the spouse's identifier, first name and
    // surname are all filled (untrimmed); without an address for a widow(er)
    // taxed with the late spouse (the box `sposob_3`).
    void Malzonek(const Osoba& o, const QString& pozDaty);

    // After PozycjeSzczegolowe: Oswiadczenie (where the form has it),
    // Pouczenia, and Zalaczniki always, filled with the report's attachments.
    void Zakonczenie(bool oswiadczenie);

    // Stores the document with the taxpayer's cells of the return: names,
    // birth date, identifier, office, the report's name, the KRS number
    // (trimmed) and 1.5% amount of `komorkaKwoty`.
    void ZapiszZeznanie(const QString& rdzen, const char* komorkaKwoty, bool czyMalzonek, double kwotaAut);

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

    // Every position of the table in its order, whatever the value.
    void Kwoty(xml::Element pozycje, const QString& rdzen, std::span<const Kwota> tabela);
    // Twelve monthly amounts in whole zloty: position `pierwsza` + m - 1 from
    // the cell rdzen + przed + m (m = 1 ... 12).
    void Miesiace(xml::Element pozycje, int pierwsza, const QString& komorka);

    // How many persons (taxpayer, spouse; 0, 1 or 2) the return carries an
    // attachment of that kind for, whatever the number of copies.
    int OsobyZZalacznikiem(int rodzaj) const;

    // The attachment positions of the table in its order; a count of 0 is
    // not written.
    void LiczbyZalacznikow(xml::Element pozycje, const QString& rdzen, std::span<const PozycjaZalacznika> tabela);

    // Telephone (16 characters, as the schemas take) and e-mail (60), each
    // when its trimmed text is not empty.
    void Kontakt(xml::Element pozycje, const QString& rdzen, const char* pozTelefonu, const char* pozMaila);

    // OsobaFizyczna of the estate returns' deceased entrepreneur: etd:NIP
    // without dashes (whatever the identifier), names and birth date.
    void OsobaZmarlego(xml::Element podmiot, const QString& rdzen);

    // The 1.5% block names an organisation only by a number the register can
    // hold: ten digits, not all of them zero.
    static bool NumerKRS(const QString& krs);

    // P_7: "1" for the first correction box, "2" for the second (over the first).
    void KorektaP7(xml::Element pozycje, const QString& rdzen);

    // The 1.5% block (KRS, amount in tenths, purpose, consent) at `poz`,
    // from the cells krs, `kwota`, `cel` and the consent box `zgoda`: not on a
    // correction, only with an amount above 0 and a number the register holds.
    void BlokOPP(xml::Element pozycje, const QString& rdzen, const char* kwota, const char* cel, const QString& zgoda,
                 const std::array<const char*, 4>& poz);

    // OsobaFizyczna of a return that names its taxpayer by tax number
    // alone: NIP (no dashes) of rdzen + "NIP_podatnik", names and the birth
    // date (with `pozDaty` when given); `prefiks` before every child.
    void OsobaPoNIP(xml::Element podmiot, const QString& rdzen, const QString& prefiks, const QString& pozDaty);

    // Stores such a return as ZapiszZeznanie does, under its tax number
    // without dashes.
    void ZapiszZeznaniePoNIP(const QString& rdzen, const char* komorkaKwoty);
};

} // namespace davevo
