#pragma once

// The frame the attachment writers share: header constants, the namespace
// prefix chosen by the main form (which declares it on its root), element
// names with that prefix, the person blocks, the copies a writer gathers its
// rows from, and the tables of positions one routine writes.

#include "edeclaration/edeklaracja.h"

#include <functional>
#include <span>
#include <vector>

namespace davevo {

class TZalacznikXML : public TEDeklaracja {
public:
    // How a position's value is written.
    enum class Typ {
        Kwota,    // AsFloat with `n` decimals (0: whole units)
        KwotaInt, // the cell's whole number (AsInteger) with `n` decimals
        Liczba,   // AsInteger in decimal
        Tekst,    // the text cut and cleaned to `n` characters; unchanged with n = 0
        Id,       // a tax number without dashes
        Data,     // yyyy-mm-dd
        Flaga,    // "1" for a ticked box, "2" for a clear one
        Znak,     // "1" for a ticked box, nothing for a clear one
    };
    // When a position is written.
    enum class Gdy {
        Zawsze,
        Tekst,    // the cell's text is not empty (untrimmed: blanks count)
        Dodatni,  // the value the position reads (amount, whole number, date) is above 0
    };
    // One position of a table: element, cell (without the table's stem and
    // suffix), how and when.
    struct Pole {
        const char* poz;
        const char* komorka;
        Typ typ = Typ::Kwota;
        int n = 2;
        Gdy gdy = Gdy::Zawsze;
    };

protected:
    // The main form's printed name and kind.
    QString NazwaGlownego() const;
    int TagGlownego() const;
    bool PodPIT36() const { return NazwaGlownego() == QLatin1String("PIT-36"); }

    // Root "<prefix>:<rootName>" and the header prefix "<prefix>:".
    void UstawPrefiks(const QString& prefiks, const QString& nazwaKorzenia);
    // The same with the prefix of the business return family: `pit36` under
    // PIT-36, `pit36s` under PIT-36S, `pit36l` under PIT-36L and PIT-36LS.
    void UstawPrefiks36(const char* pit36, const char* pit36s, const char* pit36l, const QString& nazwaKorzenia);
    // The header constants of an attachment: form code, system code,
    // variant and schema version.
    void UstawStale(const char* kod, const char* kodSystemowy, const char* wariant, const char* wersja);
    QString Prefiks() const { return FXMLPrefixNaglowka; }
    // An element name with the attachment's prefix.
    QString P(const QString& nazwa) const { return FXMLPrefixNaglowka + nazwa; }
    QString P(const char* nazwa) const { return FXMLPrefixNaglowka + QLatin1String(nazwa); }

    // "<prefiks>_ZA_" + year + "_" + first name + "_" + surname, from the
    // cells as they hold them.
    QString NazwaPliku(const char* prefiks, const QString& rok, const QString& imie, const QString& nazwisko);

    // Person block A: "<prefix>Podmiot1" with rola "Podatnik" and the
    // etd person elements; "<prefix>Podmiot2" (rola "Małżonek") when the
    // spouse's cells (first name, surname and, with `zIdentyfikatorem`,
    // identifier) are all filled. `rdzen` is "kom_pitD_".
    void OsobyA(const QString& rdzen, bool zIdentyfikatorem);
    // Person block B: "<prefix>Podmiot1" without attribute, PESEL for an
    // identifier of 11 characters, else NIP (rdzen + "NIP_PESEL_podatnik").
    void OsobaB(const QString& rdzen);
    // Person block B named by tax number whatever the identifier, from the
    // four cells (identifier, first name, surname, birth date).
    void OsobaBPoNIP(const QString& nip, const QString& imie, const QString& nazwisko, const QString& dataUr);

    // PozycjeSzczegolowe under the root.
    xml::Element Pozycje();

    // The copies a gathering writer takes its rows from: every attachment
    // of the main form with its own report's name and, unless
    // `kazdaOsoba`, its person, in list order (its own report alone when it
    // has no main form).
    std::vector<ReportSource*> Kopie(bool kazdaOsoba = false) const;
    // Walks the copies and, within each, rows 1 to `wiersze`: `wiersz` runs
    // for each row whose key cell (`klucz` of the row number) holds a text,
    // untrimmed.
    void ZbierzWiersze(int wiersze, const std::function<QString(int)>& klucz,
                       const std::function<void(const ReportSource&, int)>& wiersz, bool kazdaOsoba = false) const;
    // A new repeated row element with typ="G".
    xml::Element Grupa(xml::Element rodzic, const char* nazwa);

    // Every position of the table in its order, from the cells rdzen +
    // komorka + przyrostek of `r`, as each says.
    void Pola(xml::Element rodzic, const ReportSource& r, const QString& rdzen, std::span<const Pole> pola,
              const QString& przyrostek = {});
    void Pola(xml::Element rodzic, const QString& rdzen, std::span<const Pole> pola, const QString& przyrostek = {})
    {
        Pola(rodzic, *AktywnaDeklaracja, rdzen, pola, przyrostek);
    }
    // One of two amount positions: `pozGdyDodatni` with its cell when that
    // cell is above 0, else `poz` with its own (a loss in place of an
    // income, never both).
    void JednaZDwoch(xml::Element rodzic, const char* poz, const QString& komorka, const char* pozGdyDodatni,
                     const QString& komorkaGdyDodatni);
    // Whether every amount of the table is 0 or more (a row the form writes
    // only then).
    bool Nieujemne(const QString& rdzen, std::span<const Pole> pola, const QString& przyrostek = {}) const;

private:
    void osoba(xml::Element podmiot, const QString& rdzen, const QString& przyrostek);
    void daneOsoby(xml::Element podmiot, const QString& imie, const QString& nazwisko, const QString& dataUr);
};

} // namespace davevo
