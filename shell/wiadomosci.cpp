/*
 * Builds the addresses of the message server, reads the newest message number from a reply, checks
 * whether the user hid a message, and lays out the small busy window. Both address builders return
 * the empty URL from AdresStrony untouched, so callers test for emptiness. NumerWiadomosci rejects
 * the server's known error texts before it parses a number.
 */
#include "shell/wiadomosci.h"

#include "data/opcje_programu.h"
#include "platform/ini/ini_file.h"
#include "platform/net/http_client.h"
#include "platform/shell/program_folder.h"

namespace davevo {

QUrl AdresNumeruWiadomosci(const QString& serwer, int rok) {
    const QUrl adres = AdresStrony(serwer, QStringLiteral("/duriv_kom/nr.php"));
    if (adres.isEmpty())
        return adres;
    // The "wersja" field is sent with an empty value.
    return withQuery(adres,
                     {{QStringLiteral("wersja"), QString()},
                      {QStringLiteral("typ"), QStringLiteral("opp")},
                      {QStringLiteral("rok"), QString::number(rok)}},
                     TextEncoding::Windows1250);
}

QUrl AdresWiadomosci(const QString& serwer, int numer, int rok) {
    const QUrl adres = AdresStrony(serwer, QStringLiteral("/duriv_kom/index.php"));
    if (adres.isEmpty())
        return adres;
    return withQuery(adres, {{QStringLiteral("nr"), QString::number(numer)}, {QStringLiteral("rok"), QString::number(rok)}},
                     TextEncoding::Windows1250);
}

std::optional<int> NumerWiadomosci(const QString& odpowiedz) {
    // A reply containing any of these texts gives no number. They are checked before parsing.
    static const char* const bledy[] = {"There seems to have been a slight problem with our database",
                                        "[503] Service Temporarily Unavailable", "<!DOCTYPE html>"};
    for (const char* blad : bledy)
        if (odpowiedz.contains(QLatin1String(blad)))
            return std::nullopt;
    QString numer = odpowiedz.trimmed();
    // Only the text after the first marker counts: "abc^#^ 42 " gives 42. Without a marker the
    // whole trimmed reply is parsed.
    const qsizetype znacznik = numer.indexOf(QLatin1String("^#^"));
    if (znacznik >= 0)
        numer = numer.mid(znacznik + 3);
    bool liczba = false;
    const int wynik = numer.trimmed().toInt(&liczba);
    if (!liczba)
        return std::nullopt;
    return wynik;
}

bool CzyWiadomoscUkryta(int numer) {
    try {
        // A missing key reads as 0, so the message counts as not hidden. Any IniError, such as an
        // unreadable file, also means not hidden.
        IniFile plik(ProgramFolder::file(QStringLiteral("kom_pok.pok")));
        return plik.readInteger(QStringLiteral("Komunikaty"), QStringLiteral("Kom") + QString::number(numer), 0) != 0;
    } catch (const IniError&) {
        return false;
    }
}

TfrmProgress::TfrmProgress(QWidget* owner) : TwzShow(owner) {
    setObjectName(QStringLiteral("frmProgress"));
    resize(360, 150);
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(16, 12, 16, 12);
    lTresc = new QLabel(pnlZawartosc);
    lTresc->setObjectName(QStringLiteral("lTresc"));
    uklad->addWidget(lTresc);
    pbProgress = new QProgressBar(pnlZawartosc);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setTextVisible(false);
    uklad->addWidget(pbProgress);
    // The button panel is hidden, leaving only the text and the bar.
    pnlPrzyciski->hide();
}

} // namespace davevo
