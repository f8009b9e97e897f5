#pragma once

// The version and remote-options query to the maker's communication server,
// the list format of its replies, and the program's own version.

#include "data/lista_opcji.h"
#include "data/wersja_pliku.h"
#include "platform/net/http_client.h"
#include "shell/run_state.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace davevo {

// Whether version is newer than the program's own version (or than own):
// the dotted words are compared as whole numbers from the left and the first
// difference decides. An empty version, or a word that is not a whole
// number, is never newer; words beyond the shorter of the two are not compared.
bool CzyNowszaWersja(const QString& wersja);
bool CzyNowszaWersja(const QString& wersja, const QString& wlasnaWersja);

// Where the query goes: a setting of the installation.
class ServerOptions {
public:
    virtual ~ServerOptions() = default;
    // The communication server, for example "https://komunikacja.example.pl";
    // empty when none is configured (the query then fails silently).
    virtual QUrl serwerKomunikacji() const = 0;
};

// What a reply offers beyond the run state: the newest version and its package.
struct OfertaAktualizacji {
    QString nr_wersji;
    QString adres_url;
    QString wielkosc;
    QString sha256; // the package's SHA-256, 64 hexadecimal digits
};

// Applies a reply text ("^" for line breaks, name=value lines) to the run
// state and returns the version fields.
OfertaAktualizacji ZastosujOdpowiedzSerwera(const QString& odpowiedz, RunState& stan);

// The query itself, with the update offer. Runs on the calling thread.
class VersionQuery {
public:
    VersionQuery(HttpClient& http, const ServerOptions& opcje, RunState& stan);

    // The program version sent and compared (WersjaProgramu, or the
    // program's own file version while that is not set yet).
    QString wersjaProgramu;
    int rokPodatkowy;
    // The download of the update package (address, size text, version,
    // SHA-256); true when it ran and the program is ending. Unset: nothing
    // downloads.
    std::function<bool(const QString&, const QString&, const QString&, const QString&)> pobierzAktualizacje;

    // GET "/duriv/" with the version, kind, year and force flag; true with
    // the reply text when a successful reply came. On failure, unless cicho,
    // the user is told the server cannot be reached.
    bool ZapytajSerwerWersji(const FormFields& dodatkowe, QString& odpowiedz, bool cicho, bool wymus);
    // Runs the query silently, applies the reply and offers an update when
    // a newer version (or wymus) says so; with komunikat, tells the user when
    // there is none.
    void SprawdzWersjeIOpcje(bool komunikat, bool wymus);
    // Asks whether to download version wersja now; declining marks the run
    // as out of date.
    bool ZapytajOAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja,
                              const QString& sha256 = QString());

private:
    HttpClient& http_;
    const ServerOptions& opcje_;
    RunState& stan_;
};

} // namespace davevo
