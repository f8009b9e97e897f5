#pragma once

// Sending one stored e-declaration: which forms can be filed, the gates the
// send command passes before anything goes out (what was sent before, the
// tax office, the creation date), the document that goes out (signed or with
// authorising data), the gateway call and what is stored in the record. The
// e-filing windows and davevo-tool share these functions.

#include "data/deklaracja.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace davevo {

namespace db { class Dataset; }
class HttpClient;

// The forms that have an e-declaration the gateway takes.
bool CzyEDeklarowalna(int rodzaj);
// The forms that only a qualified signature can authorise (compared with the
// whole form name).
bool CzyTylkoPodpis(const QString& nazwaDeklaracji);

// What the gates of the send command read of the record.
struct StanEDeklaracji {
    QString dataWys;    // DATA_WYS
    QString nrRef;      // NR_REF
    QString nrRefUpo;   // NR_REF_UPO
    QString kodBledu;   // KOD_BLEDU
    QString data;       // DATA (the creation date)
    QString tresc;      // TRESC_PODPISANA

    static StanEDeklaracji zRekordu(const db::Dataset& edek);
};

// One gate of the send command: a refusal ends the command with its text; a
// question goes on only on its first button.
struct BramkaWysylki {
    enum class Rodzaj { Odmowa, Pytanie };
    Rodzaj rodzaj = Rodzaj::Odmowa;
    QString tekst;
    QString przyciskDalej; // the button that goes on (questions)
    QString przyciskStop;  // the button that stops (questions)
    bool dalejPierwszy = true; // the button that goes on is shown first
};

// The gates for a record, in the order the command meets them; the command
// stops at the first refusal or at a question answered with its stop button.
std::vector<BramkaWysylki> BramkiWysylki(const StanEDeklaracji& stan, int rokPodatkowy);

// The creation date of a record: "yyyy-mm-dd..." or "dd-mm-yyyy..."; nothing
// when it fits neither.
std::optional<QDate> DataUtworzenia(const QString& data);

// True when the document names no tax office: an empty KodUrzedu under any
// prefix, written with a closing tag or as an empty element.
bool CzyPustyKodUrzedu(const QString& dokument);
// The office code of the document (the first KodUrzedu, under any prefix,
// holding four characters); empty when none.
QString KodUrzeduZDokumentu(const QString& dokument);
// The office name of a code (NAZWA of SLOW_US by EDEKL_NUMER), empty when the
// dictionary has no such code.
QString NazwaUrzeduZKodu(const QString& kod);
// NazwaUrzeduZDokumentu: the office name of the document's code.
QString NazwaUrzeduZDokumentu(const QString& dokument);

// The refusal of authorising by amount: a payer that is not a natural person
// cannot be authorised by an income amount. Empty when allowed.
QString OdmowaAutoryzacjiKwota(const QString& dokument);

// The text a device's signature yields: cut after the first closing tag of
// the document's own root (what follows is dropped).
QString ObetnijPoKorzeniu(const QString& dokument);

// The confirmation asked before sending (Wyślij / Przerwij).
QString PytanieOWysylke(bool test, bool bezPodpisu, const QString& nazwaUrzedu);

// The gateway as the send and receipt commands use it: the program's
// configured endpoints, or one address for every call (the tool).
struct KanalBramki {
    std::function<QString(bool test, bool podpisany, const QByteArray& dokument)> wyslij;
    std::function<QString(bool test, const QString& numer)> pobierzUPO;
};
KanalBramki BramkaZUstawien();
KanalBramki BramkaPodAdresem(const QString& adres, HttpClient* klient);

// The outcome of a send: the reference number and status text, or the
// message that nothing was sent.
struct WynikWysylki {
    bool wyslano = false;
    QString nrRef;
    QString status;
    QString statusOpis;
    QString komunikat; // why not sent
};

// The reply of the gateway read as the send command reads it: split at "*",
// the reference number must not be blank; the status is not examined.
WynikWysylki OdczytajWynikWysylki(const QString& odpowiedz);
// Sends the bytes (signed, or carrying authorising data) and reads the reply.
// A failed call throws BladBramki.
WynikWysylki WyslijEDeklaracje(const KanalBramki& bramka, bool test, bool podpisany, const QByteArray& dokument);

// Stores a send in the current record: NR_REF (trimmed), DATA_WYS now as
// "dd-mm-yyyy hh:mm", KOD_BLEDU emptied, CZY_TESTOWY; the record stays current.
void ZapiszWysylke(db::Dataset& edek, const QString& nrRef, bool test);

// The usage count of a filed or received declaration, with the record's data.
void TyknijStatyEDeklaracji(const db::Dataset& edek, TSkadTykniecieZlozenie skad);

// Refreshing rereads the rows; the record stays the current one.
void OdswiezZachowujacWiersz(db::Dataset& edek);

} // namespace davevo
