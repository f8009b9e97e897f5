#pragma once

// The notifier's values for one run and its counters. At start it asks the
// maker's message server whether a message is due; the enciphered
// "davevomsg.ini" beside the program counts how often each message was shown
// (in all and per message date) and whether the user followed one of its
// links:
//   [komunikaty_klik]    N = 1        a link of message N was followed
//   [komunikaty_uruchom] N = shows    of message N in all
//   [komunikaty_uruchom] N_D = shows  of message N for message date D
// Every counter operation opens the file anew (decipher, work, encipher
// after writing). A file that cannot be read or written throws IniError.

#include "data/parametry_podatkowe.h"

#include <QString>
#include <QUrl>

namespace davevo {

class HttpClient;

// A message is shown on at most three runs in all and once per message date.
inline constexpr int LimitUruchomienKomunikatu = 3;
inline constexpr int LimitUruchomienKomunikatuDnia = 1;

class Projektowe {
public:
    // hostKomunikacja: the message server ("https://kom.example.pl"), empty
    // when none is configured (no request is made); plikLicznikow: the path of
    // the enciphered counters file.
    Projektowe(HttpClient& http, QString hostKomunikacja, QString plikLicznikow);
    // The program folder's: the server from the communication-server option
    // of "opcje.ini" (read only, never written), the counters "davevomsg.ini".
    static Projektowe zFolderuProgramu(HttpClient& http);

    // Sent with the request.
    QString wersja;                       // the program's own, "%d.%d.%d.%d"
    QString rodzaj = QStringLiteral("davevomsg");
    int rokPodatkowy = RokPodatkowy;
    // The message the server named.
    QString komunikatUrl;
    int komunikatNumer = -1;
    QString komunikatData;

    HttpClient& http() const { return http_; }
    const QString& plikLicznikow() const { return plik_; }

    // GET "/duriv/odzysk-system.php" with the version, kind and tax year
    // percent-encoded; true with the trimmed reply text when any reply came.
    bool zapytajSerwerKomunikatow(QString& odpowiedz);
    // Asks the server and takes the message it names. A reply without a
    // reply, with an item lacking "#", without showMessage "1" or with a
    // number that is not a whole number leaves the message (or its number
    // and date) unset.
    void pobierzInformacjeOKomunikacie();

    bool czyKliknietoKomunikat(int N) const;
    void zapiszKlikniecieKomunikatu(int N);
    // Counts one show of message N, in all and for the message date.
    void dopiszUruchomienieKomunikatu(int N);
    bool czyLimitUruchomienKomunikatu(int N) const;
    bool czyLimitUruchomienKomunikatuDnia(int N) const;

    // The key of message N for the message date. Characters that would break
    // the counters file ("]", "=", ";", line breaks, other control
    // characters) become "_", and blanks around the date are dropped.
    QString kluczDnia(int N) const;

private:
    HttpClient& http_;
    QString host_;
    QString plik_;
};

} // namespace davevo
