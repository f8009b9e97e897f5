/*
 * Finds the filing party in a declaration's raw text, builds the authorising-data element and
 * splices it into the document. Searches are plain substring scans over the XML text, keyed on
 * role attributes and tag-name endings, so namespace prefixes on tags do not matter. The element
 * itself is built with the xml document writer. Helpers for the amount field and for last year's
 * database path sit alongside.
 */
#include "efiling/dane_autoryzujace.h"

#include "data/zaszyfrowane_ini.h"
#include "platform/text/number_text.h"
#include "platform/xml/document.h"

#include <QDir>
#include <QFileInfo>

namespace davevo {

namespace {

// The value after `znacznik` up to the next "</", searched from `od`; the
// search position moves past the value's closing tag when found.
QString wartoscPo(const QString& tekst, const QString& znacznik, qsizetype& od)
{
    const qsizetype p = tekst.indexOf(znacznik, od);
    if (p < 0)
        return {};
    // When either marker is missing, the function returns empty without moving od, so the next
    // search still starts from the old position.
    const qsizetype poczatek = p + znacznik.size();
    const qsizetype koniec = tekst.indexOf(QStringLiteral("</"), poczatek);
    if (koniec < 0)
        return {};
    od = koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

} // namespace

DaneStrony ZnajdzDaneStrony(const QString& dokument)
{
    DaneStrony d;
    qsizetype rola = -1;
    // When an SSE-R attachment is present the payer roles are never tried, rola stays -1, and only
    // the taxpayer role is searched for.
    if (!dokument.contains(QStringLiteral("ssr:Zalacznik_SSE-R"))) {
        // The list order sets the priority: the first role text found anywhere in the document
        // wins, wherever it stands.
        for (const QString& r : {QStringLiteral("rola=\"Płatnik\""), QStringLiteral("rola=\"Płatnik/Składający\""),
                                QStringLiteral("rola=\"Płatnik/Podmiot Wypłacający\""), QStringLiteral("rola=\"Składający\"")}) {
            rola = dokument.indexOf(r);
            if (rola >= 0)
                break;
        }
    }
    if (rola < 0)
        rola = dokument.indexOf(QStringLiteral("rola=\"Podatnik\""));
    if (rola < 0)
        return d;
    d.znaleziono = true;
    // Everything before the role attribute is dropped, so the identifier and names are read from
    // the party's own block onward.
    QString tekst = dokument.mid(rola);
    const qsizetype malzonek = tekst.indexOf(QStringLiteral("rola=\"Małżonek\""));
    // Cutting at the spouse role keeps the spouse's NIP or names from being read when the party's
    // own are missing.
    if (malzonek > 0)
        tekst.truncate(malzonek);

    qsizetype od = 0;
    // "NIP>" matches the end of an opening tag, whatever its prefix. Example:
    // "<etd:NIP>1234567890</etd:NIP>" yields "1234567890", and od then stands on "</".
    if (tekst.contains(QStringLiteral("NIP>"))) {
        d.identyfikator = wartoscPo(tekst, QStringLiteral("NIP>"), od);
    } else if (tekst.contains(QStringLiteral("PESEL>"))) {
        d.identyfikator = wartoscPo(tekst, QStringLiteral("PESEL>"), od);
        d.czyPESEL = true;
    }
    // Each search starts where the previous value ended, so the first name is looked for only
    // after the identifier, and the surname only after the first name.
    d.imie = wartoscPo(tekst, QStringLiteral("ImiePierwsze>"), od);
    d.nazwisko = wartoscPo(tekst, QStringLiteral("Nazwisko>"), od);
    // The tag is matched without ">", so a tag with attributes still matches. The value starts
    // after the next ">", and poGt is a local copy, so od does not move.
    const qsizetype data = tekst.indexOf(QStringLiteral("DataUrodzenia"), od);
    if (data >= 0) {
        const qsizetype gt = tekst.indexOf(QLatin1Char('>'), data);
        if (gt >= 0) {
            qsizetype poGt = gt;
            d.dataUrodzenia = wartoscPo(tekst, QStringLiteral(">"), poGt);
        }
    }
    return d;
}

QString PrzestrzenDanychAutoryzujacych()
{
    // The host comes from the options file, with the default when the option is unset.
    return QStringLiteral("http://")
           + OpcjaZPlikuOpcji(KluczHostaEDeklaracji.toString(), DomyslnyHostEDeklaracji.toString())
           + QStringLiteral("/Repozytorium/Definicje/Podpis/");
}

QString DaneAutoryzacyjne(const QString& identyfikator, bool czyPESEL, const QString& imie, const QString& nazwisko,
                          const QString& dataUrodzenia, const QString& kwota, const QString& przestrzen)
{
    xml::Document doc(QStringLiteral("podp:DaneAutoryzujace"));
    xml::Element e = doc.root();
    e.setAttribute(QStringLiteral("xmlns:podp"), przestrzen);
    // The name of the identifier element follows czyPESEL. The other four elements are always
    // added, even when their text is empty.
    e.addChild(czyPESEL ? QStringLiteral("podp:PESEL") : QStringLiteral("podp:NIP")).setText(identyfikator);
    e.addChild(QStringLiteral("podp:ImiePierwsze")).setText(imie);
    e.addChild(QStringLiteral("podp:Nazwisko")).setText(nazwisko);
    e.addChild(QStringLiteral("podp:DataUrodzenia")).setText(dataUrodzenia);
    e.addChild(QStringLiteral("podp:Kwota")).setText(kwota);
    xml::SaveOptions opcje;
    // Empty elements are written in the open-close form, not self-closed.
    opcje.emptyElements = xml::EmptyElements::OpenClose;
    return QString::fromUtf8(e.toXml(opcje));
}

QString KwotaAutoryzacji(double kwota) { return formatFixed(kwota, 2); }

QString DokumentZDanymiAutoryzujacymi(const QString& dokument, const QString& nazwaDeklaracji, const QString& element)
{
    QStringList korzenie;
    if (nazwaDeklaracji == QStringLiteral("ZAP-3"))
        korzenie << QStringLiteral("ZgloszenieNIP");
    else
        korzenie << QStringLiteral("Deklaracja") << QStringLiteral("tns:Deklaracja");
    // The first root name found wins, and "Deklaracja" is tried before "tns:Deklaracja".
    for (const QString& k : korzenie) {
        const qsizetype poczatek = dokument.indexOf(QLatin1Char('<') + k);
        if (poczatek < 0)
            continue;
        const QString zamkniecie = QStringLiteral("</") + k + QLatin1Char('>');
        // The closing tag is searched for after the opening one. A root that opens but never
        // closes gives empty at once, and the other names are not tried.
        const qsizetype koniec = dokument.indexOf(zamkniecie, poczatek);
        if (koniec < 0)
            return {};
        // Example: "<a/><Deklaracja x=\"1\"><P/></Deklaracja>" with element E gives the prolog,
        // then "<Deklaracja x=\"1\"><P/>", then E, then "</Deklaracja>".
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>")
               + dokument.mid(poczatek, koniec - poczatek) + element + zamkniecie;
    }
    return {};
}

bool KwotaZTekstu(const QString& tekstPola, const QString& kwota, double& wynik)
{
    QString t = kwota;
    // Example: with field "12,00" the amount "1234.5" becomes "1234,5"; with field "12.00" the
    // amount "1234,5" becomes "1234.5". On failure wynik is left untouched.
    if (!tekstPola.contains(QLatin1Char('.')))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> v = parseNumber(t.trimmed());
    if (!v)
        return false;
    wynik = *v;
    return true;
}

QString SciezkaBazyZeszlyRok(const QString& folderProgramu, int rokPodatkowy)
{
    // Example: "C:\Prog2024" with year 2024 gives "C:/Prog2023/Dane.db" when that file exists.
    QString folder = QDir::fromNativeSeparators(folderProgramu);
    folder.replace(QString::number(rokPodatkowy), QString::number(rokPodatkowy - 1));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString plik = folder + QStringLiteral("Dane.db");
    return QFileInfo::exists(plik) ? plik : QString();
}

} // namespace davevo
