#pragma once

// What the payer's forms share (PIT-11, PIT-4R, PIT-8AR, and the payer of
// IFT-1): the payer party, natural person or not, without an address; the
// header's purpose, year and office; the statement and the correction
// attachments; and the store, which matches an earlier record by the payer's
// tax number and name.

#include "edeclaration/edeklaracja.h"

namespace davevo {

// The cells of the payer.
struct KomorkiPlatnika {
    QString osobaFizyczna; // check box: the payer is a natural person
    QString nip;
    QString imie;
    QString nazwisko;
    QString dataUrodzenia;
    QString nazwa;         // full name of a payer that is not a natural person

    // rdzen + "rodzaj_2", "nip", "imie", "nazwisko", "data_ur", "nazwa".
    static KomorkiPlatnika zRdzenia(const QString& rdzen);
};

// A monthly cell: rdzen, "_" and the two-digit month ("kom_pit4r_wplata_03").
QString KomorkaMiesiaca(const QString& rdzen, int miesiac);

// The code of a foreign identification document's kind by its trimmed
// name ("paszport" -> "3"); empty for any other text.
QString KodRodzajuNrId(const QString& rodzaj);

class TDeklaracjaPlatnikaXML : public TEDeklaracja {
protected:
    // Podmiot1 under the root with its role, holding OsobaFizyczna (etd:
    // NIP, names, birth date) or OsobaNiefizyczna (NIP, full name) in the
    // form's prefix; no address.
    xml::Element PodmiotPlatnika(const KomorkiPlatnika& k, const QString& rola, const QString& prefiks = {});

    // The payer's name as stored: first name and surname cut to 30 each,
    // or the full name cut to 240; and the tax number without dashes.
    QString NazwaPlatnika(const KomorkiPlatnika& k) const;
    QString NipPlatnika(const KomorkiPlatnika& k) const { return UsunMyslniki(S(k.nip)); }

    // The header of PIT-11, PIT-4R and PIT-8AR: CelZlozenia with its poz,
    // Rok as the year cell's text, KodUrzedu of the office's name.
    void NaglowekPlatnika(const QString& rdzen, const QString& prefiks, const QString& pozCelu);

    // The statement element with "1", then Zalaczniki (always, or only when
    // the report has attachments) holding the correction's reasons.
    void ZakonczDeklaracje(const QString& pouczenie, const QString& zalaczniki, bool zawszeZalaczniki);

    // The whole number 1 at pierwszaPoz + m for each ticked box
    // rdzen + "wyjasnienie_inf_dod_" + the Roman month number (the months an
    // explanation concerns); nothing for the others.
    void MiesiaceWyjasnienia(xml::Element pozycje, const QString& rdzen, int pierwszaPoz);

    // Stores the payer's declaration with the office cell's text (no person
    // values unless given).
    void ZapiszPlatnika(const KomorkiPlatnika& k, const QString& urzad, const QString& nazwaFormularza,
                        const QString& imie = {}, const QString& nazwisko = {}, double dataUrodzenia = 0,
                        const QString& identyfikator = {});
};

} // namespace davevo
