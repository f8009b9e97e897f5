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

    // Podmiot1 under the root, in the role "Podatnik".
    xml::Element PodmiotPodatnika();

    // Podmiot2 (rola "Małżonek") when the spouse's identifier, first name and
    // surname are all filled (untrimmed); without an address for a widow(er)
    // taxed with the late spouse (the box `sposob_3`).
    void Malzonek(const Osoba& o, const QString& pozDaty);

    // After PozycjeSzczegolowe: Oswiadczenie (where the form has it),
    // Pouczenia, and Zalaczniki always, filled with the report's attachments.
    void Zakonczenie(bool oswiadczenie);
    // The same in the order of the returns that name the taxpayer by tax
    // number: Zalaczniki, then Pouczenia.
    void ZakonczenieZalacznikamiNajpierw();

    // Stores the document with the taxpayer's cells of the return: names,
    // birth date, identifier, office, the form's name (the report's name
    // when `nazwa` is empty), the KRS number (trimmed) and 1.5% amount of
    // `komorkaKwoty`.
    void ZapiszZeznanie(const QString& rdzen, const char* komorkaKwoty, bool czyMalzonek, double kwotaAut,
                        const QString& nazwa = {});

    // CelZlozenia (with its poz), Rok and KodUrzedu; sets czyKorekta from
    // the correction box.
    void NaglowekZeznania(const QString& rdzen, const QString& pozCelu);

    // OsobaFizyczna of a person: PESEL for an identifier of 11 characters,
    // else NIP without dashes; names cut and cleaned; birth date with the
    // given poz (none when empty). `prefiks` goes before every child.
    void OsobaFizyczna(xml::Element podmiot, const Osoba& o, const QString& prefiks, const QString& pozDaty);

    // OsobaFizyczna of a return that names its taxpayer by tax number alone
    // (the flat-rate returns, the estate returns' deceased entrepreneur):
    // NIP without dashes, whatever the identifier, of rdzen + `komorkaNIP`,
    // then the taxpayer's names and birth date as OsobaFizyczna writes them.
    void OsobaPoNIP(xml::Element podmiot, const QString& rdzen, const char* komorkaNIP, const QString& prefiks,
                    const QString& pozDaty);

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
    // The four monthly runs of the advances and of the art. 30g tax of one
    // person (cells rdzen + run + osoba + "_" + month, "razem" the total), in
    // whole zloty, interleaved month by month as the forms lay them out:
    // months 1 to 6 from `pierwsza` (runs 6 apart), months 7 to 12 from
    // `pierwsza` + 24 (runs 7 apart), each run closed by its yearly total.
    void Zaliczki30g(xml::Element pozycje, const QString& rdzen, const QString& osoba, int pierwsza);

    // The correction boxes (korekta_1, korekta_2) at `poz`: "1" for the
    // first, "2" for the second, each ticked box its own element.
    void Korekta(xml::Element pozycje, const QString& rdzen, const QString& poz);

    // The way of taxation at `poz`: the number of each ticked box of
    // sposob_1 ... sposob_4 (one choice on the form); nothing with none.
    void SposobOpodatkowania(xml::Element pozycje, const QString& rdzen, const QString& poz);

    // How many persons (taxpayer, spouse; 0, 1 or 2) the return carries an
    // attachment of that kind for, whatever the number of copies.
    int OsobyZZalacznikiem(int rodzaj) const;

    // The attachment positions of the table in its order; a count of 0 is
    // not written.
    void LiczbyZalacznikow(xml::Element pozycje, const QString& rdzen, std::span<const PozycjaZalacznika> tabela);

    // Telephone (16 characters, as the schemas take) and e-mail (60), each
    // when its trimmed text is not empty.
    void Kontakt(xml::Element pozycje, const QString& rdzen, const char* pozTelefonu, const char* pozMaila);

    // The 1.5% block names an organisation only by a number the register can
    // hold: ten digits, not all of them zero.
    static bool NumerKRS(const QString& krs);

    // The 1.5% block (KRS, amount in tenths, purpose, consent) at `poz`,
    // from the cells krs, `kwota`, `cel` and the consent box `zgoda`: not on a
    // correction, only with an amount above 0 and a number the register holds.
    void BlokOPP(xml::Element pozycje, const QString& rdzen, const char* kwota, const char* cel, const QString& zgoda,
                 const std::array<const char*, 4>& poz);

    // Stores a return that names its taxpayer by tax number as ZapiszZeznanie
    // does, under the number (rdzen + "NIP_podatnik") without dashes, the
    // spouse flag of a spouse's own return.
    void ZapiszZeznaniePoNIP(const QString& rdzen, const char* komorkaKwoty);

private:
    // OsobaFizyczna with the identifier element (PESEL or NIP) and its number given.
    void OsobaZNumerem(xml::Element podmiot, const Osoba& o, const QString& prefiks, const QString& identyfikator,
                       const QString& numer, const QString& pozDaty);
    // Zalaczniki, filled with the report's attachments.
    void ZalacznikiRaportu();
    void Zapisz(const QString& rdzen, const QString& identyfikator, const QString& nazwa, bool czyMalzonek,
                const char* komorkaKwoty, double kwotaAut);
};

} // namespace davevo
