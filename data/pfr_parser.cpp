/*
 * Reads the prefilled data reply of the online tax service: the JSON array is split into elements,
 * `ZbudujListe` turns it into the boxes and labels of the list page, and `ParsujWybraneDeklaracje`
 * reads the XML of each ticked return and its information forms into the "pfr_" global values. XML
 * texts are normalized, stripped of attributes and parsed, and values come out through the
 * `TekstPodwezla`, `LiczbaPodwezla` and `FlagaPodwezla` helpers. Everything a run writes,
 * including the user actions, is held in a `ZapisRunu` and committed only after the last document
 * was read without error.
 */
#include "data/pfr_parser.h"

#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/weryfikacja.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace davevo::pfr {

namespace {

// A fault of the reply as a whole, and of one document in it.
class BladDanych : public std::runtime_error {
public:
    // The message is kept as a QString as well, so the caller can add it to its error text without
    // converting back from std::string.
    explicit BladDanych(const QString& m) : std::runtime_error(m.toStdString()), tekst(m) {}
    QString tekst;
};
class BladXml : public std::runtime_error {
public:
    explicit BladXml(const QString& m) : std::runtime_error(m.toStdString()), tekst(m) {}
    QString tekst;
};

// Gives nullopt for a missing or null member; any other JSON value becomes text, so both `true`
// and `"true"` end up as "true" and `korekta()` treats them alike.
std::optional<QString> pole(const QJsonObject& o, const QString& nazwa)
{
    const QJsonValue v = o.value(nazwa);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Numbers and other values go through QVariant, e.g. 5 becomes "5".
    return v.toVariant().toString();
}

// The error names the element by its position from 1, e.g. "element 3 odpowiedzi nie ma pola
// "XmlData"".
QString wymagane(const ElementPFR& e, const std::optional<QString>& wartosc, const char* nazwa)
{
    if (!wartosc)
        throw BladDanych(QStringLiteral("element %1 odpowiedzi nie ma pola \"%2\"").arg(e.indeks).arg(QLatin1String(nazwa)));
    return *wartosc;
}

QString brakElementu(const QString& nazwa) { return QStringLiteral("brak elementu \"%1\"").arg(nazwa); }

// Also accepts a null parent, so a chain of lookups fails with the name of the first missing
// element.
xml::Element wymaganyPodwezel(const xml::Element& e, const QString& nazwa)
{
    xml::Element w = e ? e.firstChild(nazwa) : xml::Element();
    if (!w)
        throw BladXml(brakElementu(nazwa));
    return w;
}

// The values of one run, written to the set only when the run succeeds.
// Reads see the run's own values first, then the set's, and create nothing.
class ZapisRunu {
public:
    explicit ZapisRunu(TKreatorDaneNode& g) : g_(g) {}

    // A second write to a key replaces its value in place and keeps its first position: setting
    // `IleDzieci` to 1 and then 2 leaves a single entry holding 2, written in the slot of the
    // first.
    void ustaw(const QString& klucz, TypWartosci typ, const QVariant& wartosc)
    {
        const auto it = indeks_.constFind(klucz);
        if (it != indeks_.constEnd()) {
            wartosci_[*it] = {klucz, typ, wartosc};
            return;
        }
        indeks_.insert(klucz, int(wartosci_.size()));
        wartosci_.push_back({klucz, typ, wartosc});
    }
    void tekst(const QString& k, const QString& v) { ustaw(k, TypWartosci::String, v); }

    // The run's own value, as text, comes first; otherwise the text of the set's stored value
    // under the key's element, or an empty string when there is none. Nothing is created in the
    // set.
    QString czytajTekst(const QString& klucz) const
    {
        const auto it = indeks_.constFind(klucz);
        if (it != indeks_.constEnd())
            return TekstWartosci(wartosci_[*it]);
        const xml::Element e = g_.Wezel().firstChild(klucz);
        const xml::Element w = e ? e.firstChild(C_XMLWartosc) : xml::Element();
        return w ? w.text() : QString();
    }
    // Text that is not an integer, including an empty one, counts as 0.
    int czytajLiczbe(const QString& klucz) const
    {
        try {
            return IntegerZTekstu(czytajTekst(klucz));
        } catch (const ConversionError&) {
            return 0;
        }
    }
    // The stored day count; 0 for no date or a text that is none.
    double czytajDate(const QString& klucz) const
    {
        const auto it = indeks_.constFind(klucz);
        // The run's own date is read straight from its QVariant; a stored date is read from its
        // text.
        if (it != indeks_.constEnd())
            return wartosci_[*it].wartosc.toDouble();
        try {
            return FloatZTekstu(czytajTekst(klucz));
        } catch (const ConversionError&) {
            return 0;
        }
    }

    void akcja(const QString& a) { akcje_ << a; }

    // Values are written in the order they were first set, and the recorded actions only after all
    // values.
    void zatwierdz(std::vector<Wartosc>* zapisane)
    {
        for (const Wartosc& w : wartosci_) {
            Zapisz(g_, w);
            if (zapisane)
                zapisane->push_back(w);
        }
        for (const QString& a : akcje_)
            Glowna().dopiszStatySciezkaKlik(a);
    }

private:
    TKreatorDaneNode& g_;
    std::vector<Wartosc> wartosci_;
    QHash<QString, int> indeks_;
    QStringList akcje_;
};

// Throws BladXml for a text that does not parse, so the caller reports it as an XML fault.
xml::Document wczytajDokument(const QString& xmlData)
{
    QString tekst = NormalizujXml(xmlData);
    // The text is already decoded: a declaration naming another encoding
    // must not make the parser decode it again.
    static const QRegularExpression deklaracja(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    tekst.remove(deklaracja);
    try {
        xml::Document d = xml::Document::parse(tekst.toUtf8());
        // With no attributes left, the tree carries only element names and texts.
        UsunAtrybuty(d.root());
        return d;
    } catch (const xml::Error& e) {
        throw BladXml(e.message());
    }
}

// The party's person data from a prefilled return, each value only where the
// party has none; nothing at all when the party's tax office is set.
void daneOsoby(ZapisRunu& z, const xml::Element& korzen, bool malzonek)
{
    const auto klucz = [malzonek](const char* k) { return KluczOsoby(malzonek, k); };
    const auto pusty = [&z](const QString& k) { return z.czytajTekst(k).trimmed().isEmpty(); };
    // A party whose tax office is already filled keeps all its person data untouched.
    if (!pusty(klucz("urzad_skarbowy")))
        return;
    const xml::Element naglowek = korzen.firstChild(QStringLiteral("Naglowek"));
    const xml::Element podmiot = wymaganyPodwezel(korzen, QStringLiteral("Podmiot1"));
    const xml::Element osoba = podmiot.firstChild(QStringLiteral("OsobaFizyczna"));
    const xml::Element zamieszkanie = wymaganyPodwezel(podmiot, QStringLiteral("AdresZamieszkania"));
    // A Polish address is preferred, a foreign one is the fallback, and a document with neither is
    // rejected.
    xml::Element adres = zamieszkanie.firstChild(QStringLiteral("AdresPol"));
    if (!adres)
        adres = zamieszkanie.firstChild(QStringLiteral("AdresZagr"));
    if (!adres)
        throw BladXml(brakElementu(QStringLiteral("AdresPol")));

    // A missing header yields an empty code; the office is written, both for the party and under
    // the unprefixed key, only when it resolves to a nonempty name.
    const QString urzad = NazwaUrzeduSkarbowego(TekstPodwezla(naglowek, QStringLiteral("KodUrzedu")).trimmed());
    if (!urzad.isEmpty()) {
        z.tekst(klucz("urzad_skarbowy"), urzad);
        z.tekst(QStringLiteral("urzad_skarbowy"), urzad);
    }
    if (pusty(klucz("PESEL_NIP"))) {
        // PESEL first, NIP when the PESEL is missing or empty; a missing person element leaves the
        // key empty.
        QString id = TekstPodwezla(osoba, QStringLiteral("PESEL"));
        if (id.isEmpty())
            id = TekstPodwezla(osoba, QStringLiteral("NIP"));
        z.tekst(klucz("PESEL_NIP"), id);
    }
    if (pusty(klucz("Imie1")))
        z.tekst(klucz("Imie1"), TekstPodwezla(osoba, QStringLiteral("ImiePierwsze")));
    if (pusty(klucz("Nazwisko")))
        z.tekst(klucz("Nazwisko"), TekstPodwezla(osoba, QStringLiteral("Nazwisko")));
    if (z.czytajDate(klucz("dataur")) == 0) {
        // "yyyy-mm-dd" by character positions; anything else is left out.
        const QString d = TekstPodwezla(osoba, QStringLiteral("DataUrodzenia"));
        bool okR = false, okM = false, okD = false;
        // "1980-05-17" gives 1980, 5 and 17; "1980-5-17" fails at "5-" and no date is stored.
        const QDate data(d.mid(0, 4).toInt(&okR), d.mid(5, 2).toInt(&okM), d.mid(8, 2).toInt(&okD));
        if (okR && okM && okD && data.isValid())
            z.ustaw(klucz("dataur"), TypWartosci::Date, dayCountFromDate(data));
    }
    if (pusty(klucz("kraj")))
        z.tekst(klucz("kraj"), NazwaKraju(TekstPodwezla(adres, QStringLiteral("KodKraju"))));
    static const std::pair<const char*, const char*> PolaAdresu[] = {
        {"wojewodztwo", "Wojewodztwo"}, {"powiat", "Powiat"}, {"gmina", "Gmina"},
        {"ulica", "Ulica"},             {"nrdomu", "NrDomu"}, {"nrlokalu", "NrLokalu"},
        {"miejscowosc", "Miejscowosc"}, {"kodpocztowy", "KodPocztowy"},
    };
    // Each address field is filled independently, only where that field is still empty.
    for (const auto& [k, element] : PolaAdresu)
        if (pusty(klucz(k)))
            z.tekst(klucz(k), TekstPodwezla(adres, QLatin1String(element)));
}

// `CzyDzieckoWczytane`: the index of the child already read (0 when none): the
// same PESEL, or without one the same names and birth date.
int dzieckoWczytane(const ZapisRunu& z, const QString& pesel, const QString& imie, const QString& nazwisko,
                    const QString& dataUr)
{
    // The count is read through the run first, so children added earlier in the same run are found
    // too.
    const int ile = z.czytajLiczbe(IleDzieci);
    for (int k = 1; k <= ile; ++k) {
        const QString p = z.czytajTekst(DzieckoPesel(k));
        // A stored child with a PESEL matches only on that PESEL; one without matches on the first
        // name, surname and birth date.
        if (!p.isEmpty() ? p == pesel
                         : z.czytajTekst(DzieckoImie(k)) == imie && z.czytajTekst(DzieckoNazwisko(k)) == nazwisko
                               && z.czytajTekst(DzieckoDataUr(k)) == dataUr)
            return k;
    }
    return 0;
}

// The children listed in the PIT/O annex of a prefilled PIT-37.
void dzieci(ZapisRunu& z, const xml::Element& korzen, bool malzonek)
{
    const xml::Element zalaczniki = korzen.firstChild(QStringLiteral("Zalaczniki"));
    const xml::Element pito = zalaczniki ? zalaczniki.firstChild(QStringLiteral("Zalacznik_PIT_O")) : xml::Element();
    if (!pito)
        return;
    const xml::Element pozycje = pito.firstChild(QStringLiteral("PozycjeSzczegolowe"));
    if (!pozycje)
        return;
    for (const xml::Element& e : pozycje.children(QStringLiteral("P_E"))) {
        const QString pesel = TekstPodwezla(e, QStringLiteral("P_E1"));
        const QString imie = TekstPodwezla(e, QStringLiteral("P_E2"));
        const QString nazwisko = TekstPodwezla(e, QStringLiteral("P_E3"));
        const QString dataUr = TekstPodwezla(e, QStringLiteral("P_E4"));
        const QString miesiace = TekstPodwezla(e, QStringLiteral("P_E5"));
        // A child already read, possibly in the other party's run, only gains this party's months
        // key.
        int k = dzieckoWczytane(z, pesel, imie, nazwisko, dataUr);
        if (k > 0) {
            z.tekst(DzieckoMiesiace(malzonek, k), miesiace);
            continue;
        }
        // New children are numbered after the current count: with 2 stored, the next becomes 3,
        // and the count is set to 3 so the following one gets 4.
        k = z.czytajLiczbe(IleDzieci) + 1;
        z.tekst(DzieckoMiesiace(malzonek, k), miesiace);
        if (!pesel.isEmpty()) {
            z.tekst(DzieckoPesel(k), pesel);
        } else {
            z.tekst(DzieckoImie(k), imie);
            z.tekst(DzieckoNazwisko(k), nazwisko);
            z.tekst(DzieckoDataUr(k), dataUr);
        }
        z.ustaw(IleDzieci, TypWartosci::Integer, k);
        z.akcja(QStringLiteral("akcja_pfr_dane_pobrane_dziecko"));
    }
}

void pozycje(ZapisRunu& z, const xml::Element& szczegolowe, const SymbolPFR& s, bool malzonek, int indeks)
{
    // The caller has checked that the symbol has a group.
    const GrupaPFR& g = *s.grupa;
    if (s.rodzaj)
        z.tekst(KluczRodzaju(g, malzonek, indeks), QString(s.symbol));
    for (const Pozycja& p : s.pozycje) {
        // Position 29 is read from element "P_29" and stored under e.g. "pfr_PIT11_pod_0_P_29".
        const QString nazwa = QStringLiteral("P_") + QString::number(p.numer);
        const QString klucz = KluczPozycji(g, malzonek, indeks, p.numer);
        switch (p.rodzaj) {
        case RodzajPozycji::Liczba:
            z.ustaw(klucz, TypWartosci::Float, LiczbaPodwezla(szczegolowe, nazwa));
            break;
        case RodzajPozycji::Tekst:
            z.tekst(klucz, TekstPodwezla(szczegolowe, nazwa));
            break;
        case RodzajPozycji::Flaga:
            z.ustaw(klucz, TypWartosci::Boolean, FlagaPodwezla(szczegolowe, nazwa));
            break;
        }
    }
}

} // namespace

std::vector<ElementPFR> CzytajOdpowiedz(const QString& odpowiedz)
{
    QJsonParseError blad;
    // A parse fault reports Qt's error text and the character offset.
    const QJsonDocument d = QJsonDocument::fromJson(odpowiedz.toUtf8(), &blad);
    if (blad.error != QJsonParseError::NoError)
        throw std::runtime_error(QStringLiteral("odpowiedź nie jest poprawnym tekstem JSON (%1, znak %2)")
                                     .arg(blad.errorString())
                                     .arg(blad.offset)
                                     .toStdString());
    if (!d.isArray())
        throw std::runtime_error(QStringLiteral("odpowiedź nie jest tablicą JSON").toStdString());
    std::vector<ElementPFR> wynik;
    const QJsonArray tablica = d.array();
    for (int i = 0; i < tablica.size(); ++i) {
        // Elements that are not objects are skipped, but the position count still advances, so
        // messages keep the array position.
        if (!tablica[i].isObject())
            continue;
        const QJsonObject o = tablica[i].toObject();
        wynik.push_back({i + 1, pole(o, QStringLiteral("Symbol")), pole(o, QStringLiteral("XmlData")),
                         pole(o, QStringLiteral("CzyKorekta")), pole(o, QStringLiteral("Company"))});
    }
    return wynik;
}

QString WczytajPlikOdpowiedzi(const QString& sciezka)
{
    // Far above what a year of one person's documents takes.
    constexpr qint64 Limit = 64 * 1024 * 1024;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Nie można odczytać pliku %1: %2").arg(sciezka, plik.errorString()).toStdString());
    // Reading one byte past the limit tells a file of exactly 64 MiB, which passes, from a larger
    // one without reading all of it.
    const QByteArray bajty = plik.read(Limit + 1);
    if (bajty.size() > Limit)
        throw std::runtime_error(
            QStringLiteral("Plik %1 jest za duży na dane z Twój e-PIT.").arg(sciezka).toStdString());
    return QString::fromUtf8(bajty);
}

QString ZbudujListe(const QString& odpowiedz, std::vector<PoleListy>& lista)
{
    lista.clear();
    try {
        const std::vector<ElementPFR> elementy = CzytajOdpowiedz(odpowiedz);
        for (const ElementPFR& e : elementy) {
            // A box requires a symbol; unknown or not offered symbols and corrections produce no
            // box.
            const QString symbol = wymagane(e, e.symbol, "Symbol");
            const SymbolPFR* s = ZnajdzSymbol(symbol);
            if (!s || !s->oferowany)
                continue;
            wymagane(e, e.czyKorekta, "CzyKorekta");
            if (e.korekta())
                continue;
            PoleListy p{QString(s->nazwa), {}};
            int informacje = 0;
            // Labels come from every element of the array, corrections included, that is an
            // information form of the same return; every element here must have a symbol and each
            // matching one a company.
            for (const ElementPFR& inny : elementy) {
                const SymbolPFR* is = ZnajdzSymbol(wymagane(inny, inny.symbol, "Symbol"));
                if (!is || is->zeznanie || is->formularz != s->formularz)
                    continue;
                p.etykiety << QString(is->nazwa) + QStringLiteral(" (") + wymagane(inny, inny.company, "Company")
                                  + QLatin1Char(')');
                ++informacje;
            }
            // A PIT-38 box with no information form behind it gets the hint label instead.
            if (symbol == QLatin1String("PIT38") && informacje == 0)
                p.etykiety << BrakPIT8C;
            lista.push_back(p);
        }
    } catch (const std::exception& e) {
        // Any fault leaves no partial list behind.
        lista.clear();
        return QStringLiteral("Błąd danych: ") + QString::fromStdString(e.what());
    }
    return QString();
}

bool CzyWybranoFormularz(const QStringList& zaznaczone, const QString& nazwa)
{
    // The box caption only has to start with the return name, so a caption with text after the
    // name still matches.
    for (const QString& z : zaznaczone)
        if (z.startsWith(nazwa))
            return true;
    return false;
}

QString TekstPodwezla(const xml::Element& e, const QString& nazwa)
{
    const xml::Element w = e ? e.firstChild(nazwa) : xml::Element();
    return w ? w.text() : QString();
}

double LiczbaPodwezla(const xml::Element& e, const QString& nazwa)
{
    // Surrounding blanks are ignored, so "  " reads as 0 like a missing element.
    const QString tekst = TekstPodwezla(e, nazwa).trimmed();
    if (tekst.isEmpty())
        return 0;
    const std::optional<double> liczba = parseNumber(tekst);
    if (!liczba)
        throw BladXml(QStringLiteral("\"%1\" w %2 nie jest liczbą").arg(tekst, nazwa));
    return *liczba;
}

bool FlagaPodwezla(const xml::Element& e, const QString& nazwa)
{
    const xml::Element w = e ? e.firstChild(nazwa) : xml::Element();
    // Only the exact text "1" counts; "true" or " 1" are false.
    return w && w.text() == QLatin1String("1");
}

QString ScalBialeZnaki(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    bool odstep = false;
    // Blanks before the first character are dropped, and a run is written as one space only when
    // another character follows it, so "  a \n b  " becomes "a b".
    for (const QChar c : tekst) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u' ') {
            odstep = true;
            continue;
        }
        if (odstep && !wynik.isEmpty())
            wynik += u' ';
        odstep = false;
        wynik += c;
    }
    return wynik;
}

void UsunAtrybuty(xml::Element e)
{
    if (!e)
        return;
    for (const xml::Attribute& a : e.attributes())
        e.removeAttribute(a.name);
    for (const xml::Element& dziecko : e.children())
        UsunAtrybuty(dziecko);
}

QString NormalizujXml(const QString& xml)
{
    QString t = xml;
    // Every occurrence of the two prefixes is removed, wherever in the text it stands.
    t.remove(QStringLiteral("etd:"));
    t.remove(QStringLiteral("zo3x:"));
    t = ScalBialeZnaki(t);
    // The declaration of the common types, with or without its prefix.
    static const QRegularExpression typy(QStringLiteral(
        " ?xmlns(:[A-Za-z0-9_.-]+)?=\"[^\"]*/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\""));
    // Blanks are merged first, so at most one space can stand before the declaration and the
    // optional space in the pattern removes it as well.
    t.remove(typy);
    return t;
}

QString ParsujWybraneDeklaracje(TKreatorDane& dane, const QString& odpowiedz, const QStringList& zaznaczone,
                                bool czyMalzonek, std::vector<Wartosc>* zapisane)
{
    // Nothing reaches the set before `zatwierdz`, so every early return below leaves the set as it
    // was.
    ZapisRunu z(dane.Globalne());
    try {
        const std::vector<ElementPFR> elementy = CzytajOdpowiedz(odpowiedz);
        QHash<const GrupaPFR*, int> liczniki;
        // Only the first return of the reply, in array order, supplies person data.
        bool osoba = true;
        for (const ElementPFR& e : elementy) {
            const QString symbol = wymagane(e, e.symbol, "Symbol");
            const SymbolPFR* s = ZnajdzSymbol(symbol);
            if (!s || !CzyWybranoFormularz(zaznaczone, QString(s->formularz)))
                continue;
            // Corrections are read like the rest.
            wymagane(e, e.czyKorekta, "CzyKorekta");
            const QString xmlData = wymagane(e, e.xmlData, "XmlData");
            // The flag is written before the XML is read; if the document then fails, the run
            // returns without committing and the flag is lost with the rest.
            z.ustaw(Flaga(czyMalzonek, symbol), TypWartosci::Boolean, true);
            try {
                const xml::Document d = wczytajDokument(xmlData);
                const xml::Element korzen = d.root();
                if (osoba && s->zeznanie) {
                    daneOsoby(z, korzen, czyMalzonek);
                    osoba = false;
                }
                const xml::Element szczegolowe = wymaganyPodwezel(korzen, QStringLiteral("PozycjeSzczegolowe"));
                if (s->grupa)
                    pozycje(z, szczegolowe, *s, czyMalzonek, liczniki[s->grupa]++);
                if (symbol == QLatin1String("PIT37"))
                    dzieci(z, korzen, czyMalzonek);
            } catch (const BladXml& b) {
                // An XML fault ends the whole run, not just this document.
                return QStringLiteral("Błąd wczytania danych XML: ") + b.tekst;
            }
            z.akcja(QStringLiteral("akcja_pfr_dane_pobrane"));
        }
        // A count is written for every group, 0 for those with no document, replacing the party's
        // counts from an earlier run.
        for (const GrupaPFR* g : Grupy())
            z.ustaw(KluczIlosci(*g, czyMalzonek), TypWartosci::Integer, liczniki.value(g));
    } catch (const BladDanych& b) {
        return QStringLiteral("Błąd danych: ") + b.tekst;
    } catch (const std::exception& b) {
        return QStringLiteral("Błąd danych: ") + QString::fromStdString(b.what());
    }
    // Reached only when every ticked document was read, so values and actions are written
    // together.
    z.zatwierdz(zapisane);
    return QString();
}

} // namespace davevo::pfr
