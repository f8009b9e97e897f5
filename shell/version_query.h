#pragma once

// The version and remote-options query to the maker's communication server,
// the list format of its replies, and the program's own version.

#include "platform/net/http_client.h"
#include "shell/run_state.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

namespace davevo {

// Name=value pairs parsed from a reply's item list. Names are looked up
// without regard to letter case.
class ListaOpcji {
public:
    void clear() { pary_.clear(); }
    // Adds the pair, replacing an earlier one of the same name in its place.
    void ustaw(const QString& nazwa, const QString& wartosc);
    QString wartosc(const QString& nazwa) const;   // empty when absent
    bool zawiera(const QString& nazwa) const;
    int count() const { return int(pary_.size()); }
    const QList<QPair<QString, QString>>& pary() const { return pary_; }

private:
    QList<QPair<QString, QString>> pary_;
};

// Parses items separated by separatorPozycji, each a name and a value
// separated by separatorWartosci (taken literally, blanks included) into
// wynik, cleared first. An empty value, or an item without the value
// separator, is stored as " " (one blank); empty items are skipped.
void ParsujListeOpcji(const QString& tekst, ListaOpcji& wynik, QChar separatorPozycji, QChar separatorWartosci);

// The version of a file formatted with format from its four parts (major,
// minor, release, build): every "%d" takes the next part. An empty file name
// means the program itself, whose version is the project version built into
// it ("2025.1.0" gives "2025.1.0.0" with "%d.%d.%d.%d"). Other files carry
// no version information here and give an empty text.
QString WersjaPliku(const QString& nazwaPliku, const QString& format);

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
    // The download of the update package (address, size text, version);
    // true when it ran and the program is ending. Unset: nothing downloads.
    std::function<bool(const QString&, const QString&, const QString&)> pobierzAktualizacje;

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
    bool ZapytajOAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja);

private:
    HttpClient& http_;
    const ServerOptions& opcje_;
    RunState& stan_;
};

} // namespace davevo
