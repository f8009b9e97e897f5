/*
 * Asks the maker's communication server for the newest version and for remote switches, writes the
 * reply into the shared run state and offers an update. SprawdzWersjeIOpcje drives the flow.
 * ZapytajSerwerWersji sends the version, kind, year and force fields as a Windows-1250 query to
 * "<server path>/duriv/" and normalises the reply text. ZastosujOdpowiedzSerwera turns its
 * name=value lines into run-state fields and an offer. CzyNowszaWersja compares the offered
 * version with wersjaProgramu, and ZapytajOAktualizacje asks the user before handing the download
 * to the pobierzAktualizacje callback. The RunState is held by reference, so every change lands in
 * the caller's state.
 */
#include "shell/version_query.h"

#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"


namespace davevo {

namespace {

// The version reply is a few lines; the start of the program waits for it,
// so an unreachable server must not hold it up for long.
constexpr int CzasZapytaniaMs = 8000;
// 64 KiB, that is 65 536 bytes, passed as maxReplyBytes with each request.
constexpr qint64 LimitOdpowiedziBajtow = 64 * 1024;

// The first line with that name (any letter case) counts; the value is
// everything after the first "=".
QString wartoscLinii(const QStringList& linie, const QString& nazwa) {
    // Lines are tried in order and the first match wins. A line without "=" never matches. The
    // name is compared case-insensitively, so "CZYPFR=1" answers "czyPfr". The value keeps
    // everything after the first "=", so "a=b=c" gives "b=c", untrimmed. A missing name and an
    // empty value both give an empty string.
    for (const QString& linia : linie) {
        const qsizetype rownasie = linia.indexOf(QLatin1Char('='));
        if (rownasie >= 0 && linia.left(rownasie).compare(nazwa, Qt::CaseInsensitive) == 0)
            return linia.mid(rownasie + 1);
    }
    return {};
}

// A mode is a whole number; anything else leaves the field as it was.
void ustawTryb(const QStringList& linie, const QString& nazwa, int& pole) {
    bool liczba = false;
    // A missing or empty value fails toInt, so the field keeps its earlier value. " 2 " is trimmed
    // to 2.
    const int wartosc = wartoscLinii(linie, nazwa).trimmed().toInt(&liczba);
    if (liczba)
        pole = wartosc;
}

// SkipEmptyParts drops empty words, so "1..2" compares as ["1","2"]. An empty version gives no
// words, the loop in CzyNowszaWersja never runs, and the answer is false.
QStringList slowaWersji(const QString& wersja) {
    return wersja.split(QLatin1Char('.'), Qt::SkipEmptyParts);
}

} // namespace

bool CzyNowszaWersja(const QString& wersja) {
    // The own version is the file version formatted with four dotted numbers.
    return CzyNowszaWersja(wersja, WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d")));
}

bool CzyNowszaWersja(const QString& wersja, const QString& wlasnaWersja) {
    const QStringList nowe = slowaWersji(wersja.trimmed());
    const QStringList wlasne = slowaWersji(wlasnaWersja.trimmed());
    for (qsizetype i = 0; i < nowe.size() && i < wlasne.size(); ++i) {
        bool liczbaNowa = false;
        bool liczbaWlasna = false;
        const qlonglong nowa = nowe.at(i).trimmed().toLongLong(&liczbaNowa);
        const qlonglong wlasna = wlasne.at(i).trimmed().toLongLong(&liczbaWlasna);
        // Only words up to the first difference are parsed. A non-numeric word reached before any
        // difference makes the whole answer false, even if a later word is larger.
        if (!liczbaNowa || !liczbaWlasna)
            return false;
        if (nowa != wlasna)
            return nowa > wlasna;
    }
    // A tie in every compared word, including equal versions, is not newer.
    return false;
}

OfertaAktualizacji ZastosujOdpowiedzSerwera(const QString& odpowiedz, RunState& stan) {
    QString tekst = odpowiedz;
    // "^" stands for a line break, so "czyPfr=1^nr_wersji=3.0" becomes two lines. A trailing "\r"
    // is then cut from each line, so CRLF replies match too.
    tekst.replace(QLatin1Char('^'), QLatin1Char('\n'));
    QStringList linie = tekst.split(QLatin1Char('\n'));
    for (QString& linia : linie)
        if (linia.endsWith(QLatin1Char('\r')))
            linia.chop(1);

    // Each mode changes only when its line holds a whole number.
    ustawTryb(linie, QStringLiteral("czyPfr"), stan.global_pfrTryb);
    ustawTryb(linie, QStringLiteral("czySendDeclaration"), stan.global_sendDeclarationTryb);
    ustawTryb(linie, QStringLiteral("czyReklamaRovex"), stan.global_reklamaRovexTryb);

    // One list object serves both option strings. The three links below are written, trimmed, only
    // when opcjeBlokady is present and non-empty; otherwise the earlier links stay.
    ListaOpcji lista;
    const QString blokady = wartoscLinii(linie, QStringLiteral("opcjeBlokady"));
    if (!blokady.isEmpty()) {
        ParsujListeOpcji(blokady, lista, QLatin1Char('|'), QLatin1Char('#'));
        stan.global_opcjeBlokady_wydrukLink = lista.wartosc(QStringLiteral("printLink")).trimmed();
        stan.global_opcjeBlokady_pdfLink = lista.wartosc(QStringLiteral("pdfLink")).trimmed();
        stan.global_opcjeBlokady_edeklaracjeLink = lista.wartosc(QStringLiteral("edeclarationLink")).trimmed();
    }
    const QString lojalki = wartoscLinii(linie, QStringLiteral("opcjeLojalki"));
    if (!lojalki.isEmpty()) {
        ParsujListeOpcji(lojalki, lista, QLatin1Char('|'), QLatin1Char('#'));
        // Each flag is true only when its value equals exactly "1".
        stan.global_opcjeLojalki_przyciskNowyRok = lista.wartosc(QStringLiteral("newYearButton")) == QLatin1String("1");
        stan.global_opcjeLojalki_przyciskNowyRokKolor =
            lista.wartosc(QStringLiteral("showReadButton")) == QLatin1String("1");
        stan.global_opcjeLojalki_podziekowanieInstantLink =
            lista.wartosc(QStringLiteral("thanksAfterSytuation")).trimmed();
        stan.global_opcjeLojalki_podziekowanieKoniecLink = lista.wartosc(QStringLiteral("thanksAtTheEnd")).trimmed();
        stan.global_opcjeLojalki_zamknijEmailem = lista.wartosc(QStringLiteral("closeWithEmail")) == QLatin1String("1");
    }
    const QString dll = wartoscLinii(linie, QStringLiteral("dllChromium"));
    // An empty or missing dllChromium keeps the earlier path.
    if (!dll.isEmpty())
        stan.global_sciezka_dll_chromium = dll;

    // Only sha256 is trimmed here. nr_wersji is trimmed later by CzyNowszaWersja, and adres_url is
    // trimmed only for the emptiness test in SprawdzWersjeIOpcje.
    return {wartoscLinii(linie, QStringLiteral("nr_wersji")), wartoscLinii(linie, QStringLiteral("adres_url")),
            wartoscLinii(linie, QStringLiteral("wielkosc")), wartoscLinii(linie, QStringLiteral("sha256")).trimmed()};
}

// WersjaProgramu wins when set; otherwise the file version is used. The tax year is copied once,
// at construction.
VersionQuery::VersionQuery(HttpClient& http, const ServerOptions& opcje, RunState& stan)
    : wersjaProgramu(WersjaProgramu.isEmpty() ? WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d"))
                                              : WersjaProgramu),
      rokPodatkowy(RokPodatkowy), http_(http), opcje_(opcje), stan_(stan) {}

bool VersionQuery::ZapytajSerwerWersji(const FormFields& dodatkowe, QString& odpowiedz, bool cicho, bool wymus) {
    // Cleared first, so every failure leaves odpowiedz empty.
    odpowiedz.clear();
    bool udane = false;
    QUrl serwer = opcje_.serwerKomunikacji();
    // Without a valid URL that has a host, no request is made and the call counts as failed.
    if (serwer.isValid() && !serwer.host().isEmpty()) {
        QString sciezka = serwer.path();
        while (sciezka.endsWith(QLatin1Char('/')))
            sciezka.chop(1);
        serwer.setPath(sciezka + QStringLiteral("/duriv/"));
        serwer.setQuery(QString());
        const QString rok = QString::number(rokPodatkowy);
        // The fixed fields come first in this order; "rodz" is "duriv" followed by the year text.
        // The caller's extra fields are appended after them.
        FormFields pola = {{QStringLiteral("wer"), wersjaProgramu},
                           {QStringLiteral("rodz"), QStringLiteral("duriv") + rok},
                           {QStringLiteral("rok_podatkowy"), rok},
                           {QStringLiteral("wymus"), wymus ? QStringLiteral("1") : QStringLiteral("0")}};
        pola.insert(pola.end(), dodatkowe.begin(), dodatkowe.end());

        HttpRequest zapytanie;
        // The fields go into the URL query, encoded in Windows-1250, with an 8-second limit.
        zapytanie.url = withQuery(serwer, pola, TextEncoding::Windows1250);
        zapytanie.timeoutMs = CzasZapytaniaMs;
        zapytanie.maxReplyBytes = LimitOdpowiedziBajtow;
        const HttpReply odp = http_.send(zapytanie);
        if (odp.succeeded()) {
            // The maker's servers answer in the ANSI code page.
            QString tekst = decodeText(odp.body, TextEncoding::Windows1250);
            // CRLF must become LF before lone CRs are replaced; the other order would turn every
            // CRLF into two line breaks.
            tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            odpowiedz = tekst.trimmed();
            udane = true;
        }
    }
    // One message covers both a missing server and a failed request; cicho suppresses it.
    if (!udane && !cicho)
        KomunikatOK(QStringLiteral("Nie można nawiązać połączenia z Centrum Serwisowym ON-LINE.\r\n"
                                   "Sprawdz swoje połączenie lub spróbuj ponownie później."));
    return udane;
}

void VersionQuery::SprawdzWersjeIOpcje(bool komunikat, bool wymus) {
    QString odpowiedz;
    // The query always runs silently here, so a connection failure returns without any message
    // even when komunikat is set.
    if (!ZapytajSerwerWersji({}, odpowiedz, true, wymus))
        return;
    const OfertaAktualizacji oferta = ZastosujOdpowiedzSerwera(odpowiedz, stan_);
    // An update is offered when the version is newer and an address was given. wymus offers it
    // regardless of the comparison and the address.
    if ((CzyNowszaWersja(oferta.nr_wersji, wersjaProgramu) && !oferta.adres_url.trimmed().isEmpty()) || wymus)
        ZapytajOAktualizacje(oferta.adres_url, oferta.wielkosc, oferta.nr_wersji, oferta.sha256);
    else if (komunikat)
        KomunikatOK(QStringLiteral("Nie wykryto nowszej wersji programu."));
}

bool VersionQuery::ZapytajOAktualizacje(const QString& adres, const QString& rozmiar, const QString& wersja,
                                        const QString& sha256) {
    const QString pytanie = QStringLiteral("Pojawiła się nowa wersja programu  (") + wersja +
                            QStringLiteral(").\r\n\r\nPamiętaj, że jedynie aktualny program \r\n"
                                           "zapewnia pracę zgodną z bieżącymi przepisami.\r\n\r\n"
                                           "Czy chcesz teraz pobrać aktualizację?");
    // On yes, the result is the callback's, or false when no callback is set, and the up-to-date
    // flag is left alone. Only a no clears global_czyPosiadamAktualnaWersje.
    if (PytanieTakNie(pytanie))
        return pobierzAktualizacje ? pobierzAktualizacje(adres, rozmiar, wersja, sha256) : false;
    stan_.global_czyPosiadamAktualnaWersje = false;
    return false;
}

} // namespace davevo
