/*
 * Shared machinery for the attachment writers, all of which read from AktywnaDeklaracja. The main
 * form's name picks the prefix, which UstawPrefiks stores for P to prepend to element names. The
 * person routines build Podmiot1 and Podmiot2 under FRootNode. Kopie and ZbierzWiersze walk the
 * main form's attachments with the same report name, handing each filled row to a writer's lambda.
 * Pola turns a table of Pole entries into elements, checking each entry's Gdy rule before writing
 * it by its Typ.
 */
#include "edeclaration/zalacznik_xml.h"

namespace davevo {

QString TZalacznikXML::NazwaGlownego() const
{
    // Without a main form the name is empty, so PodPIT36 is false and UstawPrefiks36 falls to its
    // last choice.
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    return glowny ? glowny->ReportName() : QString();
}

int TZalacznikXML::TagGlownego() const
{
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    return glowny ? glowny->Tag() : 0;
}

// Example: ("zwt", "Zalacznik_PIT_WOT") gives the root "zwt:Zalacznik_PIT_WOT" and the prefix
// "zwt:", so P("P_7") is "zwt:P_7".
void TZalacznikXML::UstawPrefiks(const QString& prefiks, const QString& nazwaKorzenia)
{
    FXMLRootName = prefiks + QLatin1Char(':') + nazwaKorzenia;
    FXMLPrefixNaglowka = prefiks + QLatin1Char(':');
}

void TZalacznikXML::UstawPrefiks36(const char* pit36, const char* pit36s, const char* pit36l,
                                   const QString& nazwaKorzenia)
{
    const QString glowny = NazwaGlownego();
    // The default covers any name other than the two tested, including the empty name of a report
    // with no main form.
    const char* prefiks = pit36l;
    if (glowny == QLatin1String("PIT-36"))
        prefiks = pit36;
    else if (glowny == QLatin1String("PIT-36S"))
        prefiks = pit36s;
    UstawPrefiks(QString::fromLatin1(prefiks), nazwaKorzenia);
}

void TZalacznikXML::UstawStale(const char* kod, const char* kodSystemowy, const char* wariant, const char* wersja)
{
    FXMLKodFormularza = QString::fromLatin1(kod);
    FXMLKodSystemowy = QString::fromLatin1(kodSystemowy);
    FXMLWariantFormularza = QString::fromLatin1(wariant);
    FXMLWersjaSchemy = QString::fromLatin1(wersja);
}

QString TZalacznikXML::NazwaPliku(const char* prefiks, const QString& rok, const QString& imie, const QString& nazwisko)
{
    return QLatin1String(prefiks) + QStringLiteral("_ZA_") + QString::number(I(rok)) + QLatin1Char('_') + S(imie) +
           QLatin1Char('_') + S(nazwisko);
}

void TZalacznikXML::daneOsoby(xml::Element podmiot, const QString& imie, const QString& nazwisko, const QString& dataUr)
{
    // The first name is cut to 30 characters and the surname to 40; the birth date goes out as
    // yyyy-mm-dd.
    DodajWezelTekst(podmiot, QStringLiteral("etd:ImiePierwsze"), PrzytnijTekst(S(imie), 30));
    DodajWezelTekst(podmiot, QStringLiteral("etd:Nazwisko"), PrzytnijTekst(S(nazwisko), 40));
    DodajWezelTekst(podmiot, QStringLiteral("etd:DataUrodzenia"), DataXML(D(dataUr)));
}

void TZalacznikXML::osoba(xml::Element podmiot, const QString& rdzen, const QString& przyrostek)
{
    const QString id = S(rdzen + QStringLiteral("NIP_PESEL") + przyrostek);
    // Length is tested on the trimmed text, but the untrimmed text is written. Example:
    // "123-456-78-90" has 13 characters, so it goes out as NIP "1234567890"; an 11-character value
    // goes out as PESEL unchanged.
    if (Przytnij(id).size() == 11)
        DodajWezelTekst(podmiot, QStringLiteral("etd:PESEL"), id);
    else
        DodajWezelTekst(podmiot, QStringLiteral("etd:NIP"), UsunMyslniki(id));
    daneOsoby(podmiot, rdzen + QStringLiteral("imie") + przyrostek, rdzen + QStringLiteral("nazwisko") + przyrostek,
              rdzen + QStringLiteral("data_ur") + przyrostek);
}

void TZalacznikXML::OsobyA(const QString& rdzen, bool zIdentyfikatorem)
{
    xml::Element p1 = DodajWezel(FRootNode, P("Podmiot1"));
    UstawAtrybut(p1, QStringLiteral("rola"), QStringLiteral("Podatnik"));
    osoba(p1, rdzen, QStringLiteral("_podatnik"));
    const QString m = QStringLiteral("_malzonek");
    // Emptiness here is untrimmed, so a cell holding only blanks still counts as filled.
    if (!S(rdzen + QStringLiteral("imie") + m).isEmpty() && !S(rdzen + QStringLiteral("nazwisko") + m).isEmpty() &&
        (!zIdentyfikatorem || !S(rdzen + QStringLiteral("NIP_PESEL") + m).isEmpty())) {
        xml::Element p2 = DodajWezel(FRootNode, P("Podmiot2"));
        UstawAtrybut(p2, QStringLiteral("rola"), QStringLiteral("Małżonek"));
        osoba(p2, rdzen, m);
    }
}

void TZalacznikXML::OsobaB(const QString& rdzen)
{
    osoba(DodajWezel(FRootNode, P("Podmiot1")), rdzen, QStringLiteral("_podatnik"));
}

void TZalacznikXML::OsobaBPoNIP(const QString& nip, const QString& imie, const QString& nazwisko, const QString& dataUr)
{
    // Carries no rola attribute, unlike OsobyA, and writes NIP whatever the identifier's length.
    xml::Element p1 = DodajWezel(FRootNode, P("Podmiot1"));
    DodajWezelTekst(p1, QStringLiteral("etd:NIP"), UsunMyslniki(S(nip)));
    daneOsoby(p1, imie, nazwisko, dataUr);
}

xml::Element TZalacznikXML::Pozycje() { return DodajWezel(FRootNode, P("PozycjeSzczegolowe")); }

std::vector<ReportSource*> TZalacznikXML::Kopie(bool kazdaOsoba) const
{
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    // With no main form, the active report is the only copy.
    if (!glowny)
        return {AktywnaDeklaracja};
    const QString nazwa = AktywnaDeklaracja->ReportName();
    std::vector<ReportSource*> wynik;
    for (int i = 0; i < glowny->AnnexCount(); ++i) {
        ReportSource* z = glowny->Annex(i);
        // Filters on the printed name and, unless kazdaOsoba, on TypeTag as well. The active
        // report itself is kept whenever it is one of the master's annexes, and the result is
        // empty when nothing matches.
        if (z->ReportName() == nazwa && (kazdaOsoba || z->TypeTag() == AktywnaDeklaracja->TypeTag()))
            wynik.push_back(z);
    }
    return wynik;
}

void TZalacznikXML::ZbierzWiersze(int wiersze, const std::function<QString(int)>& klucz,
                                  const std::function<void(const ReportSource&, int)>& wiersz, bool kazdaOsoba) const
{
    // Copy by copy, then row by row, so the emitted groups follow the master's annex order. The
    // row number is passed on so the lambda can build row-suffixed cells.
    for (const ReportSource* kopia : Kopie(kazdaOsoba))
        for (int j = 1; j <= wiersze; ++j)
            if (!kopia->AsString(klucz(j)).isEmpty())
                wiersz(*kopia, j);
}

xml::Element TZalacznikXML::Grupa(xml::Element rodzic, const char* nazwa)
{
    xml::Element g = DodajWezel(rodzic, P(nazwa), true);
    UstawAtrybut(g, QStringLiteral("typ"), QStringLiteral("G"));
    return g;
}

namespace {

// The number a position's guard tests: the date, the whole number or the
// amount, as the position reads its cell.
double wartosc(const ReportSource& r, const QString& k, TZalacznikXML::Typ typ)
{
    // A date passes a Dodatni guard whenever its numeric value is above 0.
    switch (typ) {
    case TZalacznikXML::Typ::Data:
        return r.AsDate(k);
    case TZalacznikXML::Typ::KwotaInt:
    case TZalacznikXML::Typ::Liczba:
        return r.AsInteger(k);
    default:
        return r.AsFloat(k);
    }
}

} // namespace

void TZalacznikXML::Pola(xml::Element rodzic, const ReportSource& r, const QString& rdzen, std::span<const Pole> pola,
                         const QString& przyrostek)
{
    for (const Pole& p : pola) {
        const QString k = rdzen + QLatin1String(p.komorka) + przyrostek;
        // Untrimmed, so a cell holding only blanks is still written.
        if (p.gdy == Gdy::Tekst && r.AsString(k).isEmpty())
            continue;
        // Written as !(x > 0), so a NaN value is skipped along with 0 and negatives.
        if (p.gdy == Gdy::Dodatni && !(wartosc(r, k, p.typ) > 0))
            continue;
        const QString e = P(p.poz);
        switch (p.typ) {
        case Typ::Kwota:
            DodajWezelKwota(rodzic, e, r.AsFloat(k), p.n);
            break;
        case Typ::KwotaInt:
            // The cell's whole number is written with n decimals, for example SkladnikPM's market
            // value with n = 2.
            DodajWezelKwota(rodzic, e, r.AsInteger(k), p.n);
            break;
        case Typ::Liczba:
            DodajWezelLiczba(rodzic, e, r.AsInteger(k));
            break;
        case Typ::Tekst:
            // n = 0 writes the text unchanged, for example kod_kraj in SkladnikPM.
            DodajWezelTekst(rodzic, e, p.n > 0 ? PrzytnijTekst(r.AsString(k), p.n) : r.AsString(k));
            break;
        case Typ::Id:
            DodajWezelTekst(rodzic, e, UsunMyslniki(r.AsString(k)));
            break;
        case Typ::Data:
            DodajWezelTekst(rodzic, e, DataXML(r.AsDate(k)));
            break;
        case Typ::Flaga:
            // Flaga always writes an element ("2" when clear); Znak, below, leaves DodajWezelBool
            // to decide.
            DodajWezelTekst(rodzic, e, r.AsBoolean(k) ? QStringLiteral("1") : QStringLiteral("2"));
            break;
        case Typ::Znak:
            DodajWezelBool(rodzic, e, r.AsBoolean(k));
            break;
        }
    }
}

void TZalacznikXML::JednaZDwoch(xml::Element rodzic, const char* poz, const QString& komorka,
                                const char* pozGdyDodatni, const QString& komorkaGdyDodatni)
{
    // Example: a value of 250 in komorkaGdyDodatni writes only pozGdyDodatni with 250. A value of
    // 0 there writes poz with komorka's value, even when that value is 0.
    if (F(komorkaGdyDodatni) > 0)
        DodajWezelKwota(rodzic, P(pozGdyDodatni), F(komorkaGdyDodatni));
    else
        DodajWezelKwota(rodzic, P(poz), F(komorka));
}

// Reads every cell with F from the active declaration, whatever its Typ. An empty table yields
// true.
bool TZalacznikXML::Nieujemne(const QString& rdzen, std::span<const Pole> pola, const QString& przyrostek) const
{
    for (const Pole& p : pola)
        if (F(rdzen + QLatin1String(p.komorka) + przyrostek) < 0)
            return false;
    return true;
}

} // namespace davevo
