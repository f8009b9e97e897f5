/*
 * Carries out the notifier's server question and keeps its counters. The query goes out through
 * the shared HttpClient with its own time and size limits, and the reply is parsed into the
 * message's address, number and date. Each counter method opens the enciphered counters file and
 * deciphers it. It then reads or updates one section and, after writing, enciphers the file again.
 */
#include "notifier/projektowe.h"

#include "data/lista_opcji.h"
#include "data/opcje_programu.h"
#include "data/wersja_pliku.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/http_client.h"
#include "platform/shell/program_folder.h"

namespace davevo {

namespace {

const QString SekcjaKlik = QStringLiteral("komunikaty_klik");
const QString SekcjaUruchom = QStringLiteral("komunikaty_uruchom");

// The program waits for the answer before any window exists: an unreachable
// server must not hold it up for long. The reply is a line of a few items.
constexpr int CzasZapytaniaMs = 8000;
constexpr qint64 LimitOdpowiedziBajtow = 16 * 1024;

bool czyZnakNiedozwolonyWKluczu(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return c == QLatin1Char(']') || c == QLatin1Char('=') || c == QLatin1Char(';');
    }
}

} // namespace

Projektowe::Projektowe(HttpClient& http, QString hostKomunikacja, QString plikLicznikow)
    : wersja(WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d"))), http_(http),
      host_(std::move(hostKomunikacja)), plik_(std::move(plikLicznikow))
{
}

Projektowe Projektowe::zFolderuProgramu(HttpClient& http)
{
    QString host;
    // An unreadable options file leaves the host empty; the counters path is set either way.
    try {
        TZaszyfrowaneIni opcje(ProgramFolder::file(QStringLiteral("opcje.ini")));
        opcje.Odszyfruj();
        host = opcje.readString(QStringLiteral("opcje"), QStringLiteral("hostKomunikacja"));
    } catch (const IniError&) {
        // An options file that cannot be read names no server.
    }
    return Projektowe(http, host, ProgramFolder::file(QStringLiteral("davevomsg.ini")));
}

bool Projektowe::zapytajSerwerKomunikatow(QString& odpowiedz)
{
    // Cleared first, so every false return leaves the reply empty.
    odpowiedz.clear();
    const QUrl adres = AdresStrony(host_, QStringLiteral("/duriv/odzysk-system.php"));
    // No server address means no request is made and nothing is shown.
    if (adres.isEmpty())
        return false;
    HttpRequest zapytanie;
    zapytanie.url = withQuery(adres,
                              {{QStringLiteral("wer"), wersja},
                               {QStringLiteral("rodz"), rodzaj},
                               {QStringLiteral("rok_podatkowy"), QString::number(rokPodatkowy)}},
                              TextEncoding::Windows1250);
    zapytanie.timeoutMs = CzasZapytaniaMs;
    zapytanie.maxReplyBytes = LimitOdpowiedziBajtow;
    const HttpReply odp = http_.send(zapytanie);
    // Whatever the status: a reply that names no message shows nothing.
    if (!odp.ok)
        return false;
    // The maker's servers answer in the ANSI code page.
    odpowiedz = decodeText(odp.body, TextEncoding::Windows1250).trimmed();
    return true;
}

void Projektowe::pobierzInformacjeOKomunikacie()
{
    QString odpowiedz;
    if (!zapytajSerwerKomunikatow(odpowiedz))
        return;
    ListaOpcji lista;
    if (!ParsujListeOpcji(odpowiedz, lista, QLatin1Char('|'), QLatin1Char('#')))
        return;
    // Only a value equal to "1" goes on; anything else leaves all three fields as they were.
    if (lista.wartosc(QStringLiteral("showMessage")) != QLatin1String("1"))
        return;
    // The address is taken before the number is checked, so a number that is not whole leaves
    // komunikatUrl set but komunikatNumer unchanged, -1 by default, which pokazNiepokazInformacje
    // rejects.
    komunikatUrl = lista.wartosc(QStringLiteral("messageUrl"));
    bool liczba = false;
    const int numer = lista.wartosc(QStringLiteral("messageNumber")).trimmed().toInt(&liczba);
    if (!liczba)
        return;
    komunikatNumer = numer;
    komunikatData = lista.wartosc(QStringLiteral("messageDate"));
}

QString Projektowe::kluczDnia(int N) const
{
    QString data = komunikatData;
    for (QChar& c : data)
        if (czyZnakNiedozwolonyWKluczu(c))
            c = QLatin1Char('_');
    // Message 7 with the date text " a=b " gives the key "7_a_b".
    return QString::number(N) + QLatin1Char('_') + data.trimmed();
}

bool Projektowe::czyKliknietoKomunikat(int N) const
{
    TZaszyfrowaneIni ini(plik_);
    ini.Odszyfruj();
    return ini.readBool(SekcjaKlik, QString::number(N), false);
}

void Projektowe::zapiszKlikniecieKomunikatu(int N)
{
    TZaszyfrowaneIni ini(plik_);
    ini.Odszyfruj();
    ini.writeBool(SekcjaKlik, QString::number(N), true);
    ini.Szyfruj();
}

void Projektowe::dopiszUruchomienieKomunikatu(int N)
{
    TZaszyfrowaneIni ini(plik_);
    ini.Odszyfruj();
    const QString wszystkie = QString::number(N);
    // A counter not yet in the file reads as 0, so the first show writes 1.
    ini.writeInteger(SekcjaUruchom, wszystkie, ini.readInteger(SekcjaUruchom, wszystkie, 0) + 1);
    const QString dnia = kluczDnia(N);
    ini.writeInteger(SekcjaUruchom, dnia, ini.readInteger(SekcjaUruchom, dnia, 0) + 1);
    // Both counters are written into the same deciphered copy and saved together.
    ini.Szyfruj();
}

bool Projektowe::czyLimitUruchomienKomunikatu(int N) const
{
    TZaszyfrowaneIni ini(plik_);
    ini.Odszyfruj();
    // Compared with >=, so once three shows are counted, the fourth run is held back.
    return ini.readInteger(SekcjaUruchom, QString::number(N), 0) >= LimitUruchomienKomunikatu;
}

bool Projektowe::czyLimitUruchomienKomunikatuDnia(int N) const
{
    TZaszyfrowaneIni ini(plik_);
    ini.Odszyfruj();
    // One show per date key: a second run for the same date is held back.
    return ini.readInteger(SekcjaUruchom, kluczDnia(N), 0) >= LimitUruchomienKomunikatuDnia;
}

} // namespace davevo
