/*
 * Handles stored e-declarations in the E_DEKLARACJA table as a batch: marking rows, counting and
 * deleting the marked ones, sending them to the gateway, fetching receipts and printing to PDF.
 * TEdekMasowe works on a dataset, console and view supplied by its caller. PrzejdzZaznaczone walks
 * the marked rows and calls a step, which stops the walk by returning false. Sending writes the
 * row to edek.xml, signs it into edek.xades.xml or adds authorising data into edek.kwota.xml,
 * sends that file, and stores the reference number. fReferenceNumber carries that number from
 * WyslijPlik to WyslijWiersz. Receipt fetches read NR_REF, classify the status and store
 * NR_REF_UPO.
 */
#include "efiling/edek_masowe.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/procedury_wspolne.h"
#include "efiling/dane_autoryzujace.h"
#include "efiling/edek_masowe_druk.h"
#include "efiling/gate_service.h"
#include "platform/db/sql_connection.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "platform/sign/signer.h"
#include "platform/text/code_page.h"
#include "platform/text/number_text.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace davevo {

namespace {

// K names the mark column. A row counts as marked only when that column holds exactly 1.
const QString K = QStringLiteral("CZY_ZAZNACZONO");

QString tekst(const db::Dataset& t, const char* kolumna) { return t.text(QString::fromLatin1(kolumna)); }
bool zaznaczony(const db::Dataset& t) { return t.asInt(K) == 1; }

// "<action> dla <who>" as the console's start lines name a row.
QString opisWiersza(const db::Dataset& t)
{
    return tekst(t, "DEKL_GL") + QStringLiteral(" dla ") + tekst(t, "IMIE_NAZW_PESEL_NIP");
}

// A file written for the owner only.
bool zapiszPlik(const QString& sciezka, const QByteArray& bajty)
{
    // The old file is removed first, so the file is created afresh before its permissions are
    // narrowed to owner read and write.
    QFile::remove(sciezka);
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // True only when every byte was written and the flush succeeded. PodpiszKwota fails the row on
    // false.
    return f.write(bajty) == bajty.size() && f.flush();
}

} // namespace

// ------------------------------------------------------------ plain routines

QString StatusOdpowiedzi(const QString& odpowiedz)
{
    // Example: "REF*200*OK*" gives "200". A text with fewer than two "*" gives empty, which
    // KlasaStatusu classes as Blad.
    const qsizetype a = odpowiedz.indexOf(QLatin1Char('*'));
    const qsizetype b = a < 0 ? -1 : odpowiedz.indexOf(QLatin1Char('*'), a + 1);
    return b < 0 ? QString() : odpowiedz.mid(a + 1, b - a - 1);
}

KlasaStatusuUPO KlasaStatusu(const QString& status)
{
    if (status.isEmpty())
        return KlasaStatusuUPO::Blad;
    if (status == QLatin1String("200"))
        return KlasaStatusuUPO::Potwierdzenie;
    // Traced: "303" gives WTrakcie. "300", "410" and "465" give Blad. "500", "0200" and "abc" give
    // Inny, the last two because they are not a three-character number.
    bool ok = false;
    const int kod = status.toInt(&ok);
    if (!ok || status.size() != 3)
        return KlasaStatusuUPO::Inny;
    if (kod >= 301 && kod <= 306)
        return KlasaStatusuUPO::WTrakcie;
    if (kod == 300 || (kod >= 400 && kod <= 425) || (kod >= 460 && kod <= 467))
        return KlasaStatusuUPO::Blad;
    return KlasaStatusuUPO::Inny;
}

db::Filter FiltrListy(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // Blank text gives an empty filter, which UstawFiltr treats as switching filtering off.
    if (t.isEmpty())
        return {};
    return db::Filter::containsAny({QStringLiteral("NAZWISKO"), QStringLiteral("IMIE1"), QStringLiteral("DATA")}, t);
}

// The text between the first opening and the first closing tag.
static QString TekstMiedzyZnacznikami(const QString& tekst, const QString& znacznik)
{
    const QString otw = QLatin1Char('<') + znacznik + QLatin1Char('>');
    const qsizetype a = tekst.indexOf(otw);
    const qsizetype b = tekst.indexOf(QStringLiteral("</") + znacznik + QLatin1Char('>'));
    // When the opening tag is missing, a is -1, and the a >= 0 test rejects it. A closing tag
    // before the opening one also gives empty. Example: "<X>ab</X>" gives "ab"; "<X></X>" gives
    // empty.
    const qsizetype poczatek = a + otw.size();
    return a >= 0 && poczatek < b ? tekst.mid(poczatek, b - poczatek) : QString();
}

QString KodFormularzaUPO(const QString& odpowiedz) { return TekstMiedzyZnacznikami(odpowiedz, QStringLiteral("KodFormularza")); }

DaneUPO WyodrebnijDaneUPO(const QString& odpowiedz)
{
    DaneUPO u = OdczytajUPO(odpowiedz);
    // The time stamp from OdczytajUPO is dropped. kodUrzedu is rebuilt by matching the reply's
    // office code against EDEKL_NUMER and taking that row's EDEKL_NAZWA. With no database, no code
    // or no match, it stays empty.
    u.stempel_czasu.clear();
    u.kodUrzedu.clear();
    const QString kod = TekstMiedzyZnacznikami(odpowiedz, QStringLiteral("KodUrzedu"));
    if (!kod.isEmpty() && dmBazaDanych) {
        db::Dataset& us = dmBazaDanych->tblUrzedySkarbowe;
        if (!us.active())
            us.open();
        for (int i = 0; i < us.recordCount(); ++i)
            if (us.valueAt(i, QStringLiteral("EDEKL_NUMER")).toString() == kod) {
                u.kodUrzedu = us.valueAt(i, QStringLiteral("EDEKL_NAZWA")).toString();
                break;
            }
    }
    return u;
}

QString KwotaOgolna(const QVariant& wartosc)
{
    if (wartosc.typeId() == QMetaType::QString) {
        bool ok = false;
        const double v = wartosc.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return formatGeneral(ok ? v : 0.0);
    }
    return formatGeneral(wartosc.toDouble());
}

QString DaneAutoryzujaceWiersza(const db::Dataset& t)
{
    const QString id = tekst(t, "PESEL_NIP");
    // The names go out as the ANSI code page holds them; others become "?".
    return DaneAutoryzacyjne(id, id.size() == 11, reduceToCodePage(tekst(t, "IMIE1"), CodePage::Windows1250),
                             reduceToCodePage(tekst(t, "NAZWISKO"), CodePage::Windows1250), tekst(t, "DATA_UR"),
                             KwotaOgolna(t.value(QStringLiteral("KWOTA_AUT"))));
}

// ------------------------------------------------------------ the object

TEdekMasowe::TEdekMasowe(db::Dataset& tabela, Konsola& konsola, WidokPartii* widok)
    : tabela_(tabela), konsola_(konsola), widok_(widok ? widok : &brakWidoku_)
{
}

TEdekMasowe::~TEdekMasowe() = default;

// All working files (edek.xml, edek.xades.xml, edek.kwota.xml) sit in folder_, one set reused for
// every row.
QString TEdekMasowe::PlikRoboczy(const QString& nazwa) const { return folder_.filePath(nazwa); }

QString TEdekMasowe::FolderPdf() { return ProgramFolder::file(QStringLiteral("PDF")) + QLatin1Char('/'); }

void TEdekMasowe::UstawFiltr(bool wlaczony, const QString& tekst)
{
    // A disabled filter and blank text both end with filtering switched off.
    const db::Filter f = wlaczony ? FiltrListy(tekst) : db::Filter();
    if (f.isEmpty()) {
        tabela_.setFiltered(false);
        return;
    }
    // The new filter is set while filtering is off, then switched on again.
    tabela_.setFiltered(false);
    tabela_.setFilter(f);
    tabela_.setFiltered(true);
}

int TEdekMasowe::liczZaznaczone(const QString& warunek)
{
    if (!tabela_.active())
        tabela_.open();
    // warunek is pasted into the SQL as text. Both callers pass fixed conditions.
    QString sql = QStringLiteral("select count(id) as ILE from E_DEKLARACJA where ") + warunek;
    QVariantList wartosci;
    // The counts cover the rows the filter shows, with its values bound.
    if (tabela_.filtered() && !tabela_.filter().isEmpty()) {
        // The filter's SQL is put in parentheses so that its own "or" terms cannot escape the
        // "and" of the mark condition.
        sql += QStringLiteral(" and (") + tabela_.filter().sql() + QLatin1Char(')');
        wartosci = tabela_.filter().values();
    }
    QSqlQuery q = tabela_.connection().exec(sql, wartosci);
    return q.next() ? q.value(0).toInt() : 0;
}

int TEdekMasowe::IleZaznaczonych() { return liczZaznaczone(QStringLiteral("CZY_ZAZNACZONO = 1")); }

int TEdekMasowe::IleZaznaczonychZUPO()
{
    return liczZaznaczone(QStringLiteral("CZY_ZAZNACZONO = 1 and DATA_WYS <> '' and NR_REF_UPO <> ''"));
}

QString TEdekMasowe::TekstLicznika()
{
    const int n = IleZaznaczonych();
    // The first number is counted through SQL with the filter applied; the second is the dataset's
    // recordCount. Example: "Zaznaczanie (zaznaczonych 3 z 10)".
    return QStringLiteral("Zaznaczanie (zaznaczonych %1 z %2)").arg(n).arg(tabela_.recordCount());
}

void TEdekMasowe::PrzelaczZaznaczenie()
{
    if (!tabela_.active() || tabela_.isEmpty())
        return;
    // Only the current row is touched: a marked row becomes 0, any other value becomes 1.
    const int nowa = zaznaczony(tabela_) ? 0 : 1;
    tabela_.edit();
    tabela_.setValue(K, nowa);
    tabela_.post();
}

void TEdekMasowe::Zaznacz(RegulaZaznaczania regula)
{
    if (!tabela_.active())
        tabela_.open();
    // Walks the rows the dataset shows, so the filter applies. Only rows whose mark changes are
    // written, and the cursor ends on the first row.
    for (tabela_.first(); !tabela_.eof(); tabela_.next()) {
        // A row counts as sent when DATA_WYS has text and as receipted when NR_REF_UPO has text.
        // The Blad and Czeka rules also require the row to be sent.
        const bool wyslana = !tekst(tabela_, "DATA_WYS").isEmpty();
        const bool zUpo = !tekst(tabela_, "NR_REF_UPO").isEmpty();
        const QString upo = tekst(tabela_, "UPO_JEST");
        const bool teraz = zaznaczony(tabela_);
        bool nowa = teraz;
        switch (regula) {
        case RegulaZaznaczania::Wszystkie: nowa = true; break;
        case RegulaZaznaczania::Zadna: nowa = false; break;
        case RegulaZaznaczania::Niewyslane: nowa = !wyslana; break;
        case RegulaZaznaczania::BezUpo: nowa = wyslana && !zUpo; break;
        case RegulaZaznaczania::ZUpo: nowa = wyslana && zUpo; break;
        case RegulaZaznaczania::Blad: nowa = wyslana && upo == QStringLiteral("BŁĄD"); break;
        case RegulaZaznaczania::Czeka: nowa = wyslana && upo == QLatin1String("CZEKA"); break;
        }
        if (nowa == teraz)
            continue;
        tabela_.edit();
        tabela_.setValue(K, nowa ? 1 : 0);
        tabela_.post();
    }
    tabela_.first();
}

void TEdekMasowe::ZaznaczTylko(const QList<int>& identyfikatory)
{
    if (!tabela_.active())
        tabela_.open();
    const bool filtr = tabela_.filtered();
    // Filtering is off during the walk, so rows hidden by the filter are set too, to 0 when their
    // ID is not listed. The earlier state is restored afterwards.
    tabela_.setFiltered(false);
    for (tabela_.first(); !tabela_.eof(); tabela_.next()) {
        const int nowa = identyfikatory.contains(tabela_.asInt(QStringLiteral("ID"))) ? 1 : 0;
        // A null mark is always written, even when it would read as equal.
        if (tabela_.value(K).isNull() || tabela_.asInt(K) != nowa) {
            tabela_.edit();
            tabela_.setValue(K, nowa);
            tabela_.post();
        }
    }
    tabela_.setFiltered(filtr);
    tabela_.first();
}

void TEdekMasowe::UsunZaznaczone()
{
    if (!tabela_.active())
        tabela_.open();
    const int n = IleZaznaczonych();
    // Both counts are taken before asking. The receipt count decides which phrase the user must
    // type.
    const int u = IleZaznaczonychZUPO();
    if (n == 0) {
        KomunikatOK(QStringLiteral("Nie zaznaczono żadnego dokumentu."));
        return;
    }
    konsola_.DopiszDoKonsoli(QStringLiteral("USUWANIE:"), LiniaStartu);
    const QString przerwano = QStringLiteral("Przerwano usuwanie dokumentów ");
    if (!PytanieTakNie(QStringLiteral("Czy na pewno chcesz usunąć zaznaczone e-Deklaracje z listy?"))) {
        konsola_.DopiszDoKonsoli(przerwano, LiniaStartu);
        return;
    }
    const int wynik = u <= 0
        ? PytanieFraza(QStringLiteral("Aby usunąć wskazane e-Deklaracje wpisz: USUŃ"), QStringLiteral("USUŃ"))
        : PytanieFraza(QStringLiteral("Na liście zaznaczonych wykryto pozycje zawirające UPO (%1 szt.)\r\n\r\n"
                                      "Aby usunąć wskazane e-Deklaracje wpisz: USUŃUPO").arg(u),
                       QStringLiteral("USUŃUPO"));
    // A result of 1 deletes, 4 reports a wrong phrase, and any other value logs the cancellation.
    if (wynik == 1) {
        tabela_.first();
        while (!tabela_.isEmpty() && !tabela_.eof()) {
            if (!zaznaczony(tabela_)) {
                tabela_.next();
                continue;
            }
            const QString nazwa = tekst(tabela_, "IMIE_NAZW_PESEL_NIP");
            const QString data = tekst(tabela_, "DATA");
            // The last row has no row after it, so the loop stops right after deleting it and does
            // not depend on eof.
            const bool ostatni = tabela_.recNo() == tabela_.recordCount();
            // The table then stands on the row after the deleted one.
            tabela_.remove();
            konsola_.DopiszDoKonsoli(QStringLiteral("Usunięto dokument  ") + nazwa + QStringLiteral("  utworzony  ") + data,
                                     LiniaSukcesu);
            if (ostatni)
                break;
        }
    } else if (wynik == 4) {
        KomunikatOK(QStringLiteral("Błędna fraza, nie usunięto e-Deklaracji"));
    } else {
        konsola_.DopiszDoKonsoli(przerwano, LiniaStartu);
    }
}

bool TEdekMasowe::PrzejdzZaznaczone(const std::function<bool()>& krok)
{
    if (!tabela_.active())
        tabela_.open();
    // Remembers the last marked row a step ran on and returns there if that bookmark is still
    // valid. Returns false only when a step stopped the walk, and true when nothing is marked.
    db::Dataset::Bookmark ostatni = db::Dataset::NoBookmark;
    bool calosc = true;
    for (tabela_.first(); !tabela_.eof() && !tabela_.isEmpty(); tabela_.next()) {
        if (!zaznaczony(tabela_))
            continue;
        ostatni = tabela_.bookmark();
        if (!krok()) {
            calosc = false;
            break;
        }
    }
    if (ostatni != db::Dataset::NoBookmark && tabela_.bookmarkValid(ostatni))
        tabela_.gotoBookmark(ostatni);
    return calosc;
}

// ------------------------------------------------------------ sending

void TEdekMasowe::ZapiszEdekXML()
{
    // Writes the current row's TRESC_PODPISANA as UTF-8 to edek.xml, which is the input of both
    // signing paths.
    zapiszPlik(PlikRoboczy(QStringLiteral("edek.xml")), tekst(tabela_, "TRESC_PODPISANA").toUtf8());
}

WynikPartii TEdekMasowe::WyslijZaznaczone(const KanalBramki& bramka, const UstawieniaPartii& u)
{
    WynikPartii w;
    // A test build returns before any count or header is set, so the caller gets a default
    // WynikPartii.
    if (u.programDoTestow) {
        KomunikatOK(QStringLiteral("PROGRAM przeznaczony do TESTÓW, bez wysyłki e-Deklaracji."));
        return w;
    }
    w.naglowek = QStringLiteral("Wysyłanie i pobieranie UPO");
    // Device signing with an automatic certificate needs a certificate name or serial;
    // authorising-data signing needs neither.
    if (!u.podpisKwota && u.automatycznyCertyfikat && u.certNazwa.isEmpty() && u.certSerial.isEmpty()) {
        KomunikatOK(QStringLiteral("Brak wybranego certyfikatu do automatycznego podpisu."));
        return w;
    }
    w.zaznaczonych = IleZaznaczonych();
    if (w.zaznaczonych == 0) {
        KomunikatOK(QStringLiteral("Nie zaznaczono żadnego dokumentu."));
    } else {
        const QString tag = QStringLiteral("bWyslijWybraneClick_");
        // A row that already holds NR_REF is logged and skipped. Only a failed WyslijWiersz stops
        // the batch, and w.przerwano records that.
        w.przerwano = !PrzejdzZaznaczone([&] {
            konsola_.DopiszDoKonsoliILogu(QStringLiteral("Wysyałnie e-Deklaracji: ") + opisWiersza(tabela_), LiniaStartu,
                                         tag + LosowyNumerAkcji());
            if (!tekst(tabela_, "NR_REF").isEmpty()) {
                konsola_.DopiszDoKonsoliILogu(QStringLiteral("E-deklaracja już była wysłana"), LiniaBledu,
                                             tag + LosowyNumerAkcji());
                return true;
            }
            if (!WyslijWiersz(bramka, u))
                return false;
            ++w.zrobiono;
            return true;
        });
    }
    w.naglowek = QStringLiteral("Wysyłanie i pobieranie UPO (wysłano e-Deklaracji %1 z %2)").arg(w.zrobiono).arg(w.zaznaczonych);
    return w;
}

bool TEdekMasowe::WyslijWiersz(const KanalBramki& bramka, const UstawieniaPartii& u)
{
    ZapiszEdekXML();
    // PodpiszKwota returns 0 on success and PodpiszUrzadzeniem returns 1, while both return -1 on
    // failure, so only -1 is tested.
    const bool podpisano = u.podpisKwota ? PodpiszKwota() != -1 : PodpiszUrzadzeniem(u) != -1;
    if (!podpisano || WyslijPlik(bramka, u) == -1)
        return false;
    // The row is updated only after a successful send. It gets the current time, the number
    // WyslijPlik stored and the test flag that later picks the receipt endpoint, and KOD_BLEDU is
    // cleared.
    tabela_.edit();
    tabela_.setValue(QStringLiteral("DATA_WYS"), Services::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    tabela_.setValue(QStringLiteral("NR_REF"), fReferenceNumber);
    tabela_.setValue(QStringLiteral("CZY_TESTOWY"), u.testowa ? 1 : 0);
    tabela_.setValue(QStringLiteral("KOD_BLEDU"), QString());
    tabela_.post();
    konsola_.DopiszDoKonsoli(QStringLiteral("Udana wysyłka dokumentu: nr referencyjny (") + tekst(tabela_, "NR_REF") +
                                 QLatin1Char(')'),
                             LiniaSukcesu);
    return true;
}

int TEdekMasowe::PodpiszUrzadzeniem(const UstawieniaPartii& u)
{
    const QString wyjscie = PlikRoboczy(QStringLiteral("edek.xades.xml"));
    // The old output is removed so that a leftover file from the previous row cannot pass the
    // existence check below.
    QFile::remove(wyjscie);
    std::optional<QString> serial;
    // A serial is passed only with an automatic certificate.
    if (u.automatycznyCertyfikat)
        serial = u.certSerial;
    const int wynik = sign::signer().DoSignXMLFile_WithSerial(PlikRoboczy(QStringLiteral("edek.xml")), wyjscie, serial,
                                                              u.podpisMobilny);
    const QString tag = QStringLiteral("wysylkaPodpisz_");
    // Success needs both the Signed result and the output file. Results other than Signed and
    // NoCertificateChosen fail without a console line.
    if (wynik == sign::Signed && QFile::exists(wyjscie))
        return 1;
    if (wynik == sign::Signed)
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: brak pliku (wysylkaPodpisz)"), LiniaBledu,
                                     tag + LosowyNumerAkcji());
    else if (wynik == sign::NoCertificateChosen)
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: nie wybrano certyfikatu (wysylkaPodpisz)"), LiniaBledu,
                                     tag + LosowyNumerAkcji());
    return -1;
}

int TEdekMasowe::PodpiszKwota()
{
    const QString tag = QStringLiteral("wysylkaPodpiszKwota_");
    QFile wejscie(PlikRoboczy(QStringLiteral("edek.xml")));
    QByteArray ostatnia;
    bool wczytano = wejscie.open(QIODevice::ReadOnly);
    // Keeps only the last line, with trailing CR and LF stripped, and treats it as the whole
    // declaration. An empty read with a device error marks the file as unread.
    while (wczytano && !wejscie.atEnd()) {
        QByteArray linia = wejscie.readLine();
        if (linia.isEmpty() && wejscie.error() != QFileDevice::NoError) {
            wczytano = false;
            break;
        }
        while (linia.endsWith('\n') || linia.endsWith('\r'))
            linia.chop(1);
        ostatnia = linia;
    }
    if (!wczytano) {
        // Nothing half-read goes to the gateway: the row fails here.
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: nie wczytano deklaracji (wysylkaPodpiszKwota)"),
                                     LiniaBledu, tag + LosowyNumerAkcji());
        return -1;
    }
    const QString plik = PlikRoboczy(QStringLiteral("edek.kwota.xml"));
    QFile::remove(plik);
    // DEKL_GL picks the root name. A root that cannot be found gives empty, and the row fails.
    const QString dokument =
        DokumentZDanymiAutoryzujacymi(QString::fromUtf8(ostatnia), tekst(tabela_, "DEKL_GL"), DaneAutoryzujaceWiersza(tabela_));
    if (dokument.isEmpty() || !zapiszPlik(plik, dokument.toUtf8())) {
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: nie zapisano deklaracji (wysylkaPodpiszKwota)"),
                                     LiniaBledu, tag + LosowyNumerAkcji());
        return -1;
    }
    return 0;
}

int TEdekMasowe::WyslijPlik(const KanalBramki& bramka, const UstawieniaPartii& u)
{
    const QString tag = QStringLiteral("wysylkaWyslij_");
    // The file follows the signing path. Only its first line is sent, and the signed flag is true
    // only for the device-signed file.
    const QString sciezka = PlikRoboczy(u.podpisKwota ? QStringLiteral("edek.kwota.xml") : QStringLiteral("edek.xades.xml"));
    QFile plik(sciezka);
    if (!plik.exists() || !plik.open(QIODevice::ReadOnly)) {
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: brak pliku (wysylkaWyslij)"), LiniaBledu,
                                     tag + LosowyNumerAkcji());
        return -1;
    }
    QByteArray pierwsza = plik.readLine();
    while (pierwsza.endsWith('\n') || pierwsza.endsWith('\r'))
        pierwsza.chop(1);
    const QString odpowiedz = bramka.wyslij(u.testowa, !u.podpisKwota, pierwsza);
    // The reference number is kept as received, blanks included.
    const QStringList czesci = odpowiedz.split(QLatin1Char('*'));
    // Fewer than two parts means the reply held no "*". Example: "REF*200*OK*" splits into four
    // parts, the first being "REF".
    if (czesci.size() < 2) {
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: błąd wysyłki (wysylkaWyslij)"), LiniaBledu,
                                     tag + LosowyNumerAkcji());
        return -1;
    }
    if (czesci.front().trimmed().isEmpty()) {
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: brak numeru referencyjnego (wysylkaWyslij)"), LiniaBledu,
                                     tag + LosowyNumerAkcji());
        return -1;
    }
    fReferenceNumber = czesci.front();
    return 1;
}

// ------------------------------------------------------------ receipts

QString TEdekMasowe::PobierzUPOWiersza(const KanalBramki& bramka)
{
    const QString tag = QStringLiteral("pobierzUpo_");
    const QString numer = tekst(tabela_, "NR_REF");
    // Returns empty without touching the row.
    if (numer.isEmpty()) {
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Brak numeru referencyjnego. Należy najpierw wysłać dokument."),
                                     LiniaZwykla, tag + LosowyNumerAkcji());
        return {};
    }
    QString odpowiedz;
    try {
        // The CZY_TESTOWY value stored when the row was sent picks the endpoint.
        odpowiedz = bramka.pobierzUPO(tabela_.asInt(QStringLiteral("CZY_TESTOWY")) == 1, numer);
    } catch (const BladBramki& e) {
        // A web-page error returns empty, like the other unavailable cases. Any other gateway
        // error returns a "BLAD:" text, which callers treat as a failed fetch.
        if (e.czyStronaWWW()) {
            konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: serwer niedostępny (pobierzUpo)"), LiniaBledu,
                                         tag + LosowyNumerAkcji());
            return {};
        }
        const QString blad = QStringLiteral("Błąd akcji: sending (pobierzUpo)");
        konsola_.DopiszDoKonsoliILogu(blad, LiniaBledu, tag + LosowyNumerAkcji());
        return QStringLiteral("BLAD:") + blad;
    }
    // A reply holding an HTML page is treated as an unavailable server and leaves the row
    // unchanged.
    if (odpowiedz.contains(QStringLiteral("<!DOCTYPE html>"))) {
        konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd akcji: serwer niedostępny (pobierzUpo)"), LiniaBledu,
                                     tag + LosowyNumerAkcji());
        return {};
    }
    const QString status = StatusOdpowiedzi(odpowiedz);
    const KlasaStatusuUPO klasa = KlasaStatusu(status);
    // An Inny status leaves the row untouched and returns empty.
    if (klasa == KlasaStatusuUPO::Inny)
        return {};
    // KOD_BLEDU takes the status for the three remaining classes. Only a confirmation counts
    // towards the statistics and returns the reply without a prefix.
    tabela_.edit();
    tabela_.setValue(QStringLiteral("KOD_BLEDU"), status);
    tabela_.post();
    switch (klasa) {
    case KlasaStatusuUPO::Potwierdzenie:
        TyknijStatyEDeklaracji(tabela_, stzOtrzymanieUpo);
        konsola_.DopiszDoKonsoli(QStringLiteral("Udane pobranie UPO"), LiniaSukcesu);
        return odpowiedz;
    case KlasaStatusuUPO::WTrakcie:
        konsola_.DopiszDoKonsoli(odpowiedz, LiniaZwykla);
        return QStringLiteral("INFO:") + odpowiedz;
    default:
        konsola_.DopiszDoKonsoli(odpowiedz, LiniaBledu);
        return QStringLiteral("BLAD:") + odpowiedz;
    }
}

void TEdekMasowe::ZapiszUPO(const QString& odpowiedz)
{
    // Of the parsed receipt, only NR_REF_UPO is stored in the row.
    const DaneUPO upo = WyodrebnijDaneUPO(odpowiedz);
    tabela_.edit();
    tabela_.setValue(QStringLiteral("NR_REF_UPO"), upo.nr_ref_upo);
    tabela_.post();
}

namespace {
bool czyPotwierdzenie(const QString& t)
{
    // A confirmation is any non-empty text without either prefix. Empty results from unavailable
    // servers, missing numbers or Inny statuses count as not confirmed.
    return !t.isEmpty() && !t.contains(QStringLiteral("BLAD:")) && !t.contains(QStringLiteral("INFO:"));
}
} // namespace

void TEdekMasowe::PobierzUPOBiezacego(const KanalBramki& bramka)
{
    if (!tabela_.active() || tabela_.isEmpty())
        return;
    konsola_.DopiszDoKonsoliILogu(QStringLiteral("Pobieranie UPO: ") + opisWiersza(tabela_), LiniaStartu,
                                 QStringLiteral("bPobierzUPOClick_") + LosowyNumerAkcji());
    if (tekst(tabela_, "NR_REF").isEmpty()) {
        KomunikatOK(QStringLiteral("Brak numeru referencyjnego. Należy najpierw wysłać dokument."));
        return;
    }
    const QString t = PobierzUPOWiersza(bramka);
    if (czyPotwierdzenie(t)) {
        ZapiszUPO(t);
        widok_->PokazUPO(t, tekst(tabela_, "IMIE_NAZW_PESEL_NIP"), tekst(tabela_, "DATA_WYS"));
    } else {
        // mid(5) drops the five-character "BLAD:" or "INFO:" prefix; an empty result stays empty.
        widok_->PokazKomunikatOdpowiedzi(t.mid(5), tekst(tabela_, "NR_REF"));
    }
}

WynikPartii TEdekMasowe::PobierzUpoZaznaczone(const KanalBramki& bramka, const UstawieniaPartii& u)
{
    WynikPartii w;
    w.zaznaczonych = IleZaznaczonych();
    if (w.zaznaczonych == 0) {
        KomunikatOK(QStringLiteral("Nie zaznaczono żadnego dokumentu."));
    } else {
        const QString tag = QStringLiteral("bPobierzUpoWybrane_");
        PrzejdzZaznaczone([&] {
            konsola_.DopiszDoKonsoliILogu(QStringLiteral("Pobieranie UPO e-Deklaracji: ") + opisWiersza(tabela_),
                                         LiniaStartu, tag + LosowyNumerAkcji());
            // Unless receipts go to PDF, rows that already hold a receipt number are skipped. With
            // zapiszUpoDoPdf they are fetched again so that a PDF can be written.
            if (!u.zapiszUpoDoPdf && !tekst(tabela_, "NR_REF_UPO").isEmpty()) {
                konsola_.DopiszDoKonsoliILogu(QStringLiteral("Dla e-Deklaracji pobrano już UPO"), LiniaZwykla,
                                             tag + LosowyNumerAkcji());
                return true;
            }
            if (tekst(tabela_, "NR_REF").isEmpty()) {
                konsola_.DopiszDoKonsoliILogu(QStringLiteral("E-deklaracja nie była wysłana"), LiniaBledu,
                                             tag + LosowyNumerAkcji());
                return true;
            }
            const QString t = PobierzUPOWiersza(bramka);
            // Every step returns true, so a failed fetch is logged and never stops the batch.
            if (!czyPotwierdzenie(t)) {
                konsola_.DopiszDoKonsoliILogu(QStringLiteral("W e-deklaracji wykryto błędy"), LiniaBledu,
                                             tag + LosowyNumerAkcji());
                return true;
            }
            ZapiszUPO(t);
            if (u.zapiszUpoDoPdf) {
                QDir().mkpath(FolderPdf());
                ZapiszUPOdoPDF(widok_->Wlasciciel(), tabela_, t, FolderPdf(), tekst(tabela_, "IMIE_NAZW_PESEL_NIP"),
                               tekst(tabela_, "DATA_WYS"));
            }
            ++w.zrobiono;
            return true;
        });
    }
    w.naglowek =
        QStringLiteral("Wysyłanie i pobieranie UPO (pobrano UPO e-Deklaracji %1 z %2)").arg(w.zrobiono).arg(w.zaznaczonych);
    return w;
}

// ------------------------------------------------------------ PDF

WynikPartii TEdekMasowe::ZapiszZaznaczoneDoPdf(const UstawieniaPartii& u)
{
    WynikPartii w;
    if (u.programDoTestow) {
        KomunikatOK(QStringLiteral("PROGRAM przeznaczony do TESTÓW, bez wysyłki e-Deklaracji."));
        return w;
    }
    w.zaznaczonych = IleZaznaczonych();
    if (w.zaznaczonych == 0) {
        KomunikatOK(QStringLiteral("Nie zaznaczono żadnego dokumentu."));
    } else {
        const QString folder = FolderPdf();
        QDir().mkpath(folder);
        const QString tag = QStringLiteral("bZapiszWskazaneDoPdfClick_");
        w.przerwano = !PrzejdzZaznaczone([&] {
            konsola_.DopiszDoKonsoliILogu(QStringLiteral("Zapisywanie e-Deklaracji do PDF: ") + opisWiersza(tabela_),
                                         LiniaStartu, tag + LosowyNumerAkcji());
            try {
                // A std::exception from printing stops the whole batch, and w.przerwano records
                // that.
                DrukujEDeklaracje(widok_->Wlasciciel(), tabela_, true, folder, u.bezDziewiatek);
            } catch (const std::exception&) {
                konsola_.DopiszDoKonsoliILogu(QStringLiteral("Błąd zapisu e-Deklaracji do pliku PDF"), LiniaSukcesu,
                                             tag + LosowyNumerAkcji());
                return false;
            }
            konsola_.DopiszDoKonsoliILogu(QStringLiteral("Zapisano e-Deklarację do pliku PDF"), LiniaSukcesu,
                                         tag + LosowyNumerAkcji());
            ++w.zrobiono;
            return true;
        });
        // The folder is opened only when at least one PDF was written.
        if (w.zrobiono > 0 && QDir(folder).exists())
            Services::urls().openLocalFile(folder);
    }
    w.naglowek = QStringLiteral("Zapisywanie do PDF (zapisano e-Deklaracji %1 z %2)").arg(w.zrobiono).arg(w.zaznaczonych);
    return w;
}

} // namespace davevo
