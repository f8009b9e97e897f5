// Rules of the registration forms: NIP-7 (identification or update filing of
// a person) and ZAP-3 (update of a person's identification data). Neither
// has attachments or notices.

#include "checker/wiersze_wspolne.h"

#include "data/weryfikacja.h"

namespace davevo {

namespace {

// A NIP-7 is signed on or after the day its current version took effect.
const QDate PoczatekNIP7(2020, 10, 6);
// A ZAP-3 is completed on or after the day its current version took effect.
const QDate PoczatekZAP3(2018, 1, 1);
// Telephone and fax numbers of ZAP-3, as typed.
constexpr int DlugoscTelefonuZAP3 = 16;
constexpr int DlugoscREGON = 9;

// The account holder is named once an account is given.
Regula WierszPosiadacza(const char* pozycja, const QString& posiadacz, const QString& iban)
{
    return {pozycja, posiadacz, mkError, [=](Ocena& o) { return !o.st(iban).isEmpty() && o.st(posiadacz).isEmpty(); },
            P};
}

} // namespace

const TabelaRegul& RegulyNIP7()
{
    const QString K = QStringLiteral("kom_nip7_");
    auto k = [K](const char* rdzen) { return K + QLatin1String(rdzen); };
    const QString identyfikacyjne = k("zgloszenie_identyfikacyjne");
    const QString nieobjety = k("nieobjety_pesel");
    // An identification filing needs the PESEL only; the rows of an update
    // filing (or of none) say so themselves.
    auto aktualizacja = [identyfikacyjne](Warunek w) {
        return [identyfikacyjne, w](Ocena& o) { return !o.b(identyfikacyjne) && w(o); };
    };
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 4", k("dzialalnosc"), mkError,
             zadnaZaznaczona({k("dzialalnosc"), k("podatnik_podatku"), k("platnik_podatku"), k("platnik_skladek"), nieobjety,
                              k("dzialalnosc_nierejestrowa")}),
             "Wybierz przynajmniej jeden status ewidencyjny"},
            {"%s poz. 5", identyfikacyjne, mkError, zadnaZaznaczona({identyfikacyjne, k("zgloszenie_aktualizacyjne")}),
             "Wybierz przeznaczenie formularza"},
            {"%s poz. 6", k("urzad"), mkError, pusta(), P},
            {"%s poz. 7", k("pesel_podatnik"), mkError,
             [identyfikacyjne](Ocena& o) { return o.b(identyfikacyjne) && o.s(o.komorka()).isEmpty(); }, P},
            {"%s poz. 7", k("pesel_podatnik"), mkError,
             aktualizacja([nieobjety](Ocena& o) { return o.b(nieobjety) && o.s(o.komorka()).isEmpty(); }), P},
            {"%s poz. 1", k("nip"), mkError,
             aktualizacja([nieobjety](Ocena& o) { return !o.b(nieobjety) && o.s(o.komorka()).isEmpty(); }), P},
            {"%s poz. 29", k("obywatelstwo"), mkError, aktualizacja(pusta()), P},
            // REGON: its length first, then its check digit.
            {"%s poz. 73", k("regon"), mkError,
             [](Ocena& o) { return !o.st(o.komorka()).isEmpty() && o.st(o.komorka()).size() < DlugoscREGON; },
             "Pole REGON musi mieć conajmniej 9 znaków lub być pozostawione puste", 1},
            {"%s poz. 73", k("regon"), mkError,
             [](Ocena& o) { return o.st(o.komorka()).size() >= DlugoscREGON && SprawdzREGON(o.st(o.komorka())) < 0; },
             "Numer REGON jest niepoprawny"},
            WierszPosiadacza("%s poz. 117", k("osobisty_posiadacz_rachunku"), k("iban")),
            WierszKrajuZListy("%s poz. 114", k("osobisty_kraj_banku")),
            WierszIBAN("%s poz. 118", k("iban")),
            WierszSWIFT("%s poz. 115", k("swift"), k("osobisty_kraj_banku")),
            WierszKrajuZListy("%s poz. 120", k("rachunek_zwrot_kraj")),
            WierszIBAN("%s poz. 123 IBAN", k("iban_zwrot")),
            WierszSWIFT("%s poz. 121", k("swift_zwrot"), k("rachunek_zwrot_kraj")),
            WierszKrajuZListy("%s poz. 114", k("pozostaly_rachunek_zwrot_kraj")),
            WierszIBAN("%s poz. 118 IBAN", k("iban_pozostale")),
            WierszSWIFT("%s poz. 115", k("swift_pozostale"), k("pozostaly_rachunek_zwrot_kraj")),
            {"%s poz. 135", k("podpis_data_zg"), mkError, bezDaty(), P, 1},
            WierszDatyOd("%s poz. 135", k("podpis_data_zg"), PoczatekNIP7, true),
        }},
    };
    return t;
}

const TabelaRegul& RegulyZAP3()
{
    const QString K = QStringLiteral("kom_zap3_");
    auto k = [K](const char* rdzen) { return K + QLatin1String(rdzen); };
    auto zaDlugi = [](Ocena& o) { return o.s(o.komorka()).size() > DlugoscTelefonuZAP3; };
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 4", k("urzad"), mkError, pusta(), P},
            {"%s poz. 19", k("telefon"), mkError, zaDlugi, "Numer telefonu nie może mieć więcej niż 16 znaków"},
            {"%s poz. 21", k("fax"), mkError, zaDlugi, "Numer faks nie może mieć więcej niż 16 znaków"},
            {"%s poz. 23", k("email"), mkError,
             [](Ocena& o) { return !o.st(o.komorka()).isEmpty() && SprawdzEmail(o.st(o.komorka())) == -1; },
             "Adres email jest nieprawidłowy."},
            WierszPosiadacza("%s poz. 51", k("posiadaczrach"), k("iban")),
            WierszKrajuZListy("%s poz. 48", k("krajbank")),
            WierszIBAN("%s poz. 52", k("iban")),
            WierszSWIFT("%s poz. 49", k("kod_swift"), k("krajbank")),
            WierszDatyOd("%s poz. 58", k("datawypelnienia"), PoczatekZAP3, true),
        }},
    };
    return t;
}

} // namespace davevo
