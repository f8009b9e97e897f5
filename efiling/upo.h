#pragma once

// The receipt of a sent declaration: the reply of a receipt request is either
// the official receipt (UPO) or a status "*<code>*<text>*". The receipt's
// fields are read by text, a status is classified by its code groups and
// explained line by line, and what was learnt is stored in the record. The
// e-filing window, its receipt window and davevo-tool share these functions.

#include <QString>
#include <QStringList>

#include <vector>

namespace davevo {

namespace db { class Dataset; }
struct KanalBramki;

// The fields of a receipt as the receipt window shows them.
struct DaneUPO {
    QString nr_ref_upo;
    QString nazwa_pod;
    QString skrot_dok;
    QString skrot_zl_dok;
    QString nazwa_stru;
    QString data_wplywu;
    QString stempel_czasu;
    QString nip1;
    QString nip2;
    QString kodUrzedu;   // the office's name (empty when the code is unknown)
};

// A reply holding "<SkrotZlozonejStruktury>" is a receipt.
bool CzyOdpowiedzToUPO(const QString& odpowiedz);
// The fields of a receipt reply; the time stamp decoded from Base64 through
// the ANSI code page, NIP falling back to PESEL.
DaneUPO OdczytajUPO(const QString& odpowiedz);
// The status code of a reply that begins with "*" and is longer than four
// characters (its characters 2 to 4); empty otherwise.
QString KodStatusuUPO(const QString& odpowiedz);

// The groups of status codes the explanation is composed by. A code belongs
// to a reply when "*" + code + "*" occurs in it.
enum class GrupaKodowUPO {
    Przetwarzanie,    // 200 301 302 303: still in processing
    PomocTechniczna,  // 100 102 400 410: contact the help desk
    Referencja,       // 300: check the number
    Certyfikat,       // 404 405 406 407 413: contact the certificate provider
    Identyfikacja,    // 401 402 403 408 409 412 415 416
    Kwota,            // 414: identification data or the income amount
    Duplikat,         // 411: already filed
    DaneDoSprawdzenia // 401 403 408 409 412 415: offer to send data to the maker
};
const QStringList& KodyGrupy(GrupaKodowUPO grupa);
bool CzyKodWOdpowiedzi(const QString& odpowiedz, const QString& kod);
bool CzyGrupaWOdpowiedzi(const QString& odpowiedz, GrupaKodowUPO grupa);

// The help desk of the e-filing system and the maker's support address:
// settings of "opcje.ini" (section "opcje").
struct KontaktyEDeklaracji {
    QString telefonPomocy;
    QString emailPomocy;
    QString emailProducenta;
};
inline constexpr QStringView KluczTelefonuPomocyEDeklaracji = u"telefonPomocyEDeklaracji";
inline constexpr QStringView KluczEmailaPomocyEDeklaracji = u"emailPomocyEDeklaracji";
inline constexpr QStringView KluczEmailaProducenta = u"emailWsparciaProducenta";
KontaktyEDeklaracji KontaktyZOpcji();

// One line of the explanation of a status.
struct LiniaWyjasnienia {
    enum class Kolor { Domyslny, Czerwony, Niebieski };
    QString tekst;
    bool pogrubiona = false;
    Kolor kolor = Kolor::Domyslny;
};

struct WyjasnienieStatusu {
    std::vector<LiniaWyjasnienia> linie;
    bool blad = false;                  // none of the processing codes
    bool przyciskKwota = false;         // "Więcej na temat w/w kwoty"
    bool przyciskDoProducenta = false;  // "Wyślij dane do sprawdzenia"

    QStringList tekst() const;          // the lines' texts
    QString html() const;               // as rich text (bold, colours)
};

// The explanation of a status reply, for the user's own declaration or for a
// typed reference number.
WyjasnienieStatusu WyjasnijStatus(const QString& odpowiedz, bool czyDowolnyRef, const KontaktyEDeklaracji& kontakty);

// What a receipt request brought.
struct WynikUPO {
    QString odpowiedz;      // the reply text
    bool jestUPO = false;
    DaneUPO upo;            // jestUPO
    QString kodStatusu;     // a status: its code (may be empty)
};

// Requests the receipt of a reference number (the test endpoint only for a
// test sending of the user's own declaration) and reads the reply. A failed
// call throws BladBramki.
WynikUPO PobierzIOdczytajUPO(const KanalBramki& bramka, const QString& numer, bool test);

// Stores what a receipt request of the record brought: NR_REF_UPO (and the
// usage count) for a receipt, KOD_BLEDU for a status with a code.
void ZapiszWynikUPO(db::Dataset& edek, const WynikUPO& wynik);

} // namespace davevo
