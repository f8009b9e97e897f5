/*
 * Decides whether a stored e-declaration may go out, and builds what the send command shows and
 * stores. BramkiWysylki reads a StanEDeklaracji (filled by zRekordu from the record) and returns
 * its gates in order: the state of an earlier send, an empty office code, then the creation date.
 * The office helpers take the four-character KodUrzedu out of the XML and look its name up in the
 * office dictionary. KanalBramki wraps the gateway calls, either by the configured endpoints or by
 * one address. WyslijEDeklaracje reads the starred reply, and ZapiszWysylke writes the outcome
 * into the current record.
 */
#include "efiling/edek_wysylka.h"

#include "data/baza_danych.h"
#include "data/okno_glowne.h"
#include "data/procedury_wspolne.h"
#include "efiling/bramka.h"
#include "platform/shell/installation_id.h"
#include "platform/shell/services.h"

#include <QRegularExpression>
#include <QSet>

namespace davevo {

namespace {

// CR LF joins the lines of every message text built in this file.
const QString NL = QStringLiteral("\r\n");

// Codes of a sent record that mean accepted or still in processing: it is
// not sent again, the receipt answers.
const QSet<QString> KodyPrzyjetej = {"200", "301", "302", "303"};
// Codes of a rejection that a plain resend cures.
const QSet<QString> KodyPonownejWysylki = {"402", "403", "404", "405", "406", "407", "413", "418"};

// The opening lines shared by every gate about an earlier send; the reference number is pasted in
// as stored.
QString poczatekJuzWyslanej(const QString& nrRef)
{
    return QStringLiteral("Wybrana deklaracja była już wysłana do systemu E-Deklaracji") + NL +
           QStringLiteral("i został jej nadany numer referencyjny: ") + nrRef;
}

// A refusal carries only its text; both button captions stay empty.
BramkaWysylki odmowa(const QString& tekst) { return {BramkaWysylki::Rodzaj::Odmowa, tekst, {}, {}, true}; }

// Passing false for dalejPierwszy puts the stop button first, as both date questions do.
BramkaWysylki pytanie(const QString& tekst, const QString& dalej, const QString& stop, bool dalejPierwszy = true)
{
    return {BramkaWysylki::Rodzaj::Pytanie, tekst, dalej, stop, dalejPierwszy};
}

// The gate of what was sent before; nothing when the record goes out.
std::optional<BramkaWysylki> bramkaStanu(const StanEDeklaracji& s)
{
    // A blank or whitespace-only sending date means the record never went out, so no earlier-send
    // gate applies.
    if (s.dataWys.trimmed().isEmpty())
        return std::nullopt;
    const QString poczatek = poczatekJuzWyslanej(s.nrRef);
    const QString odstep = NL + QStringLiteral(" ") + NL;
    // Refused outright in three cases: a receipt number is already stored, no error code came
    // back, or the code is one of the accepted or in-processing ones. This also covers a record
    // just stored by ZapiszWysylke, which empties KOD_BLEDU, so a second send is refused.
    if (!s.nrRefUpo.isEmpty() || s.kodBledu.isEmpty() || KodyPrzyjetej.contains(s.kodBledu))
        return odmowa(poczatek + odstep +
                      QStringLiteral("Jeśli chcesz wyświetlić Urzędowe Poświadczenie Odbioru (UPO) dla tej deklaracji,") +
                      NL +
                      QStringLiteral("wciśnij przycisk [Pobierz Urzędowe Poświadczenie Odbioru dla wybranej e-Deklaracji]."));
    // Only code 414 asks instead of refusing; its text allows a resend only to change the income
    // amount, and "Tak" goes on.
    if (s.kodBledu == QLatin1String("414"))
        return pytanie(poczatek + odstep + QStringLiteral("W e-deklaracji wykryto BŁĄD DANYCH IDENTYFIKACYJNYCH.") + NL +
                           QStringLiteral("Możesz wysłać e-deklarację ponownie jeśli chcesz tylko ZMIENIĆ KWOTĘ PRZYCHODU") +
                           NL +
                           QStringLiteral("z poprzedniego rozliczenia podatkowego lub wrócić i utworzyć ponownie e-deklarację w razie innych błędów.") +
                           odstep + QStringLiteral("Czy chcesz wysłać e-deklaracje ponownie z inną kwotą przychodu?"),
                       QStringLiteral("Tak"), QStringLiteral("Nie"));
    // A rejection that a plain resend cures passes with no gate, so the record goes out again.
    if (KodyPonownejWysylki.contains(s.kodBledu))
        return std::nullopt;
    // Any other error code refuses: the user has to delete the record and create it anew.
    return odmowa(poczatek + odstep + QStringLiteral("Jeśli chcesz wyświetlić BŁĘDY dla tej deklaracji,") + NL +
                  QStringLiteral("wciśnij przycisk [ Pobierz Urzędowe Poświadczenie Odbioru dla wybranej e-Deklaracji ].") +
                  odstep +
                  QStringLiteral("Jeśli chcesz ponownie wysłać tę e-Deklarację usuń ją z listy przyciskiem [ Usuń e-Deklaracje ],") +
                  NL + QStringLiteral("a następnie wciśnij [ Utwórz e-Deklaracje ]."));
}

// Captions of the two date questions: "Wysyłam jak jest" goes on, "Utworzę ponownie" stops.
const QString UtworzePonownie = QStringLiteral("Utworzę ponownie");
const QString WysylamJakJest = QStringLiteral("Wysyłam jak jest");

// The first element under any prefix: group 1 the prefix with its colon.
const QRegularExpression& wzorKoduUrzedu()
{
    // Group 1 is a prefix with its colon, or empty, and the closing tag must repeat it through \1.
    // Exactly four characters must stand between the tags; DotMatchesEverything lets them include
    // line breaks. For example, "<ns:KodUrzedu>1234</ns:KodUrzedu>" yields "1234", while an
    // element holding three or five characters does not match there.
    static const QRegularExpression w(QStringLiteral("<([\\w.-]+:|)KodUrzedu>(.{4})</\\1KodUrzedu>"),
                                      QRegularExpression::DotMatchesEverythingOption);
    return w;
}

} // namespace

// All ranges are inclusive and depend on the order of the form enumeration: any value placed
// inside one of them counts as fileable.
bool CzyEDeklarowalna(int rodzaj)
{
    return (rodzaj >= dPIT36 && rodzaj <= dPIT28S) || rodzaj == dNIP7 || rodzaj == dZAP3 ||
           (rodzaj >= dPIT11 && rodzaj <= dPIT8AR) || (rodzaj >= dPITOP && rodzaj <= dIFT1R) ||
           (rodzaj >= dPIT16A && rodzaj <= dPITRBS);
}

bool CzyTylkoPodpis(const QString& nazwaDeklaracji)
{
    // The match is exact and case-sensitive: "PIT-36S" is in the set, "PIT-36" is not.
    static const QSet<QString> tylkoPodpis = {"ZAP-3", "NIP-7", "PIT-CSRS", "PIT-RBS", "PIT-36S", "PIT-36LS", "PIT-28S"};
    return tylkoPodpis.contains(nazwaDeklaracji);
}

StanEDeklaracji StanEDeklaracji::zRekordu(const db::Dataset& t)
{
    // Aggregate initialisation: the field order must follow the struct's member order (dataWys,
    // nrRef, nrRefUpo, kodBledu, data, tresc).
    return {t.text(QStringLiteral("DATA_WYS")), t.text(QStringLiteral("NR_REF")),
            t.text(QStringLiteral("NR_REF_UPO")), t.text(QStringLiteral("KOD_BLEDU")),
            t.text(QStringLiteral("DATA")),     t.text(QStringLiteral("TRESC_PODPISANA"))};
}

std::optional<QDate> DataUtworzenia(const QString& data)
{
    // Both layouts are read by character position after trimming; the separators are not checked
    // and anything after the date, such as a time, is ignored.
    const QString d = data.trimmed();
    // ok turns false when the slice is not a number, including the empty slice of a text too short
    // to reach it.
    const auto liczba = [&](int od, int ile, bool& ok) { return d.mid(od, ile).toInt(&ok); };
    bool a = false, b = false, c = false;
    // First try: year at 0, month at 5, day at 8. QDate rejects impossible values such as month
    // 13.
    QDate wynik(liczba(0, 4, a), liczba(5, 2, b), liczba(8, 2, c));
    if (a && b && c && wynik.isValid())
        return wynik;
    // Second try: day at 0, month at 3, year at 6. A day-first text fails the first try because
    // its first four characters (digits, separator, digit) do not read as a number.
    wynik = QDate(liczba(6, 4, a), liczba(3, 2, b), liczba(0, 2, c));
    if (a && b && c && wynik.isValid())
        return wynik;
    return std::nullopt;
}

// An empty result means the record goes out with no gate.
std::vector<BramkaWysylki> BramkiWysylki(const StanEDeklaracji& s, int rokPodatkowy)
{
    std::vector<BramkaWysylki> bramki;
    // A refusal about the earlier send ends the list. The 414 question is kept, and the later
    // gates are still added after it.
    if (const auto b = bramkaStanu(s)) {
        bramki.push_back(*b);
        if (b->rodzaj == BramkaWysylki::Rodzaj::Odmowa)
            return bramki;
    }
    // Checked even after a 414 question; an empty office code always refuses.
    if (CzyPustyKodUrzedu(s.tresc)) {
        bramki.push_back(odmowa(
            QStringLiteral("Do e-Deklaracji nie został poprawnie wstawiony kod urzędu. Proszę przejść na kartę podatnika, wybrać z listy Urząd Skarbowy.") +
            NL + NL +
            QStringLiteral("Następnie przejść na widok formularza, utworzyć e-Deklarację ponownie i wysłać do Urzędu.")));
        return bramki;
    }
    // A blank DATA adds no date gate at all.
    if (!s.data.trimmed().isEmpty()) {
        const std::optional<QDate> data = DataUtworzenia(s.data);
        // For tax year N, any declaration created before 1 January N+1 gets the "may be out of
        // date" question.
        const QString zalecenie = NL + QStringLiteral("Zalecamy utworzyć E-Deklarację ponownie przed wysyłką do Urzędu.");
        // A date that cannot be read is no reason to fail: the user is asked
        // as for an old declaration.
        if (!data)
            bramki.push_back(pytanie(QStringLiteral("Nie można odczytać daty utworzenia E-Deklaracji (") + s.data.trimmed() +
                                         QStringLiteral(") i może ona być nieaktualna.") + zalecenie,
                                     WysylamJakJest, UtworzePonownie, false));
        else if (*data < QDate(rokPodatkowy + 1, 1, 1))
            bramki.push_back(pytanie(QStringLiteral("E-Deklaracja została utworzona przed dniem 1 stycznia ") +
                                         QString::number(rokPodatkowy + 1) + QStringLiteral(" i może być nieaktualna.") +
                                         zalecenie,
                                     WysylamJakJest, UtworzePonownie, false));
    }
    return bramki;
}

bool CzyPustyKodUrzedu(const QString& dokument)
{
    // Matches an empty element, or one holding only whitespace, with any prefix repeated in the
    // closing tag. A document with no KodUrzedu element at all gives false.
    static const QRegularExpression pusty(
        QStringLiteral("<([\\w.-]+:|)KodUrzedu\\s*(/>|>\\s*</\\1KodUrzedu\\s*>)"));
    return pusty.match(dokument).hasMatch();
}

QString KodUrzeduZDokumentu(const QString& dokument)
{
    // The first match in the document wins, and a code of another length is passed over.
    const QRegularExpressionMatch m = wzorKoduUrzedu().match(dokument);
    return m.hasMatch() ? m.captured(2) : QString();
}

QString NazwaUrzeduZKodu(const QString& kod)
{
    // Without a code or an open database the name is empty, and the dictionary is not opened.
    if (kod.isEmpty() || !dmBazaDanych)
        return {};
    // The dictionary is opened if closed and scanned row by row. EDEKL_NUMER is compared as text,
    // and the first equal row gives the name.
    db::Dataset& us = dmBazaDanych->tblUrzedySkarbowe;
    if (!us.active())
        us.open();
    // Read without moving the dictionary's current row, which lists show.
    for (int i = 0; i < us.recordCount(); ++i)
        if (us.valueAt(i, QStringLiteral("EDEKL_NUMER")).toString() == kod)
            return us.valueAt(i, QStringLiteral("NAZWA")).toString();
    return {};
}

QString NazwaUrzeduZDokumentu(const QString& dokument) { return NazwaUrzeduZKodu(KodUrzeduZDokumentu(dokument)); }

QString OdmowaAutoryzacjiKwota(const QString& dokument)
{
    // Both checks are plain substring tests anywhere in the text, and the attribute must be
    // written exactly with double quotes.
    if (dokument.contains(QStringLiteral("rola=\"Płatnik\"")) && dokument.contains(QStringLiteral("PelnaNazwa")))
        return QStringLiteral("Aby podpisać e-deklarację kwotą przychodu należy w danych płatnika użyć danych osoby fizycznej (imię, nazwisko, data urodzenia).");
    return {};
}

QString ObetnijPoKorzeniu(const QString& dokument)
{
    // Group 1 is an element name with an optional prefix, followed by whitespace, ">" or "/". Only
    // the first element the loop accepts counts as the root.
    static const QRegularExpression korzen(QStringLiteral("<([\\w.-]+(?::[\\w.-]+)?)[\\s>/]"));
    QRegularExpressionMatchIterator it = korzen.globalMatch(dokument);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString nazwa = m.captured(1);
        // The XML declaration and comments are not the root.
        if (nazwa.startsWith(QLatin1Char('?')) || nazwa.startsWith(QLatin1Char('!')))
            continue;
        const QString zamkniecie = QStringLiteral("</") + nazwa + QLatin1Char('>');
        // The closing tag is looked for from the root's start, and the cut keeps it. When it is
        // missing, as with a self-closing root, the text is returned unchanged. For example,
        // "<Deklaracja a=\"1\">…</Deklaracja>junk" loses "junk".
        const qsizetype koniec = dokument.indexOf(zamkniecie, m.capturedStart());
        return koniec < 0 ? dokument : dokument.left(koniec + zamkniecie.size());
    }
    return dokument;
}

QString PytanieOWysylke(bool test, bool bezPodpisu, const QString& nazwaUrzedu)
{
    if (test)
        return QStringLiteral("TO NIE JEST OFICJALNE złożenie deklaracji.") + NL + NL +
               (bezPodpisu ? QStringLiteral("Deklaracja") : QStringLiteral("Podpisana deklaracja")) +
               QStringLiteral(" zostanie wysłana na SERWER TESTOWY systemu E-Deklaracje.");
    // An empty office name is replaced by a warning, and whichever text remains is shown in upper
    // case.
    const QString urzad = nazwaUrzedu.isEmpty()
                              ? QStringLiteral("BŁĄD WYBORU URZĘDU SKARBOWEGO, SPRAWDŹ DANE PODATNIKA!")
                              : nazwaUrzedu;
    return QStringLiteral("TO JEST OFICJALNE złożenie deklaracji.") + NL + NL +
           (bezPodpisu ? QStringLiteral("Deklaracja") : QStringLiteral("Podpisana deklaracja")) +
           QStringLiteral(" zostanie wysłana do urzędu:") + NL + NL + urzad.toUpper();
}

KanalBramki BramkaZUstawien()
{
    KanalBramki k;
    // The two flags choose one of four gateway calls: test or production, signed or carrying
    // authorising data.
    k.wyslij = [](bool test, bool podpisany, const QByteArray& dokument) {
        if (test)
            return podpisany ? WyslijDokumentTest(dokument) : WyslijNiepodpisanyDokumentTest(dokument);
        return podpisany ? WyslijDokument(dokument) : WyslijNiepodpisanyDokument(dokument);
    };
    k.pobierzUPO = [](bool test, const QString& numer) { return test ? PobierzUPOTest(numer) : PobierzUPO(numer); };
    return k;
}

KanalBramki BramkaPodAdresem(const QString& adres, HttpClient* klient)
{
    KanalBramki k;
    // The test flag is ignored: every call goes to the one address. A port object is made for each
    // call, and its reply is turned by WynikBramki into the text that OdczytajWynikWysylki reads.
    k.wyslij = [adres, klient](bool, bool podpisany, const QByteArray& dokument) {
        GateServicePortType usluga = GetGateServicePortType(false, adres, klient);
        const OdpowiedzWysylki o = podpisany ? usluga.sendDocument(dokument) : usluga.sendUnsignDocument(dokument);
        return WynikBramki(o.refId, o.status, o.statusOpis);
    };
    k.pobierzUPO = [adres, klient](bool, const QString& numer) {
        const OdpowiedzUPO o = GetGateServicePortType(false, adres, klient).requestUPO(numer);
        return WynikBramki(o.upo, o.status, o.statusOpis);
    };
    return k;
}

WynikWysylki OdczytajWynikWysylki(const QString& odpowiedz)
{
    WynikWysylki w;
    QStringList czesci;
    // Part 0 is the reference number, part 1 the status, and the optional part 2 the description;
    // value(2) gives an empty text when there is no part 2.
    PodzielTekst(odpowiedz, QLatin1Char('*'), czesci);
    // With fewer than two parts the reply counts as no send.
    if (czesci.size() < 2) {
        w.komunikat = QStringLiteral("Deklaracja nie została wysłana. Spróbuj ponownie.");
        return w;
    }
    // A blank reference number counts as not sent, even when a status came back.
    if (czesci[0].trimmed().isEmpty()) {
        w.komunikat = QStringLiteral("System E-Deklaracje nie zwrócił numeru referencyjnego. Spróbuj ponownie.");
        return w;
    }
    w.wyslano = true;
    // Stored untrimmed here; ZapiszWysylke trims it.
    w.nrRef = czesci[0];
    w.status = czesci[1];
    w.statusOpis = czesci.value(2);
    return w;
}

WynikWysylki WyslijEDeklaracje(const KanalBramki& bramka, bool test, bool podpisany, const QByteArray& dokument)
{
    // Whatever bramka.wyslij throws passes through uncaught.
    return OdczytajWynikWysylki(bramka.wyslij(test, podpisany, dokument));
}

void OdswiezZachowujacWiersz(db::Dataset& t)
{
    // The ID is read before refresh so that locate can return to the same row after the rows are
    // reread.
    const QVariant id = t.value(QStringLiteral("ID"));
    t.refresh();
    t.locate(QStringLiteral("ID"), id);
}

void ZapiszWysylke(db::Dataset& t, const QString& nrRef, bool test)
{
    // Edits the current record in place. DATA_WYS becomes non-blank, which makes bramkaStanu treat
    // the record as sent.
    t.edit();
    t.setValue(QStringLiteral("NR_REF"), nrRef.trimmed());
    // The time comes from the Services clock.
    t.setValue(QStringLiteral("DATA_WYS"), Services::clock().now().toString(QStringLiteral("dd-MM-yyyy hh:mm")));
    t.setValue(QStringLiteral("KOD_BLEDU"), QString());
    t.setValue(QStringLiteral("CZY_TESTOWY"), test ? 1 : 0);
    t.post();
    OdswiezZachowujacWiersz(t);
}

void TyknijStatyEDeklaracji(const db::Dataset& t, TSkadTykniecieZlozenie skad)
{
    // Passes the record's form, chosen KRS, 1% amount, correction flag and taxpayer id, together
    // with this computer's identifier, to the main window's usage statistics.
    Glowna().tyknijStatyDane(t.text(QStringLiteral("DEKL_GL")), t.text(QStringLiteral("WYBRANY_KRS")),
                             t.asDouble(QStringLiteral("KWOTA_1PROC")), t.asInt(QStringLiteral("CZY_KOREKTA")),
                             t.text(QStringLiteral("ID_PODATNIKA_DB")), IdentyfikatorKomputera(), skad);
}

} // namespace davevo
