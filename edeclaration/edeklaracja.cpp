/*
 * Implements the shared base of the e-declaration writers. Create hands a new writer to Inicjuj,
 * which clears the eight header constants, lets the writer's UstawStaleXML fill them, builds a
 * fresh document with its root and Naglowek, and fills the header from those constants. The schema
 * host is one process-wide value that is read each time a namespace is built. DodajZalaczniki
 * builds each attachment with its own writer from the factory table, in the main form's order, and
 * appends that writer's root under Zalaczniki. The static text helpers and the database look-ups
 * keep no writer state.
 */
#include "edeclaration/edeklaracja.h"

#include "data/baza_danych.h"
#include "data/deklaracja.h"
#include "data/komunikat.h"
#include "edeclaration/fabryka.h"
#include "platform/text/date_text.h"

#include <vector>

namespace davevo {

namespace {

// Function-local static, set on the first call; UstawHostSchematow assigns through this same
// reference, so every later namespace is built on the new host.
QString& host()
{
    static QString h = QStringLiteral("http://crd.gov.pl");
    return h;
}

// Code points up to 0x20 are trimmed: the space and the control characters, tab, CR and LF among
// them; a non-breaking space (0xA0) is kept.
bool czyObcinany(QChar c) { return c.unicode() <= 0x20; }

} // namespace

QString HostSchematow() { return host(); }
void UstawHostSchematow(const QString& h) { host() = h; }
// Plain concatenation with no separator added, so the path must bring its own slashes; the
// trailing one lets UstawAtrybutyKorzenia append "schemat.xsd" directly.
QString PrzestrzenNazw(const QString& sciezka) { return host() + sciezka; }
QString PrzestrzenXsi() { return QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"); }

// Runs from Create after the object is fully constructed, so the virtual UstawStaleXML and
// WypelnijNaglowek reach the writer's own overrides.
void TEDeklaracja::Inicjuj(ReportSource* raport, TKreatorDane* dane)
{
    AktywnaDeklaracja = raport;
    SilentGrabber = nullptr;
    // Cleared before UstawStaleXML, so a writer that sets only some constants leaves the rest
    // empty, and WypelnijNaglowek then skips them.
    FXMLPrefixNaglowka.clear();
    FXMLRootName.clear();
    FXMLKodSystemowy.clear();
    FXMLKodFormularza.clear();
    FXMLWariantFormularza.clear();
    FXMLKodPodatku.clear();
    FXMLRodzajZobowiazania.clear();
    FXMLWersjaSchemy.clear();
    UstawStaleXML();
    DOMDocument1 = xml::Document();
    // The root is named from FXMLRootName, so UstawStaleXML has to run before this line.
    FRootNode = DOMDocument1.setRoot(FXMLRootName);
    Naglowek = DodajWezel(FRootNode, FXMLPrefixNaglowka + QStringLiteral("Naglowek"));
    WypelnijNaglowek(Naglowek);
    FDane = dane;
}

void TEDeklaracja::WypelnijNaglowek(xml::Element naglowek)
{
    // The attachments' schemas qualify their header's children, so they
    // carry the header's prefix (empty for a main form).
    xml::Element kod = DodajWezelTekst(naglowek, FXMLPrefixNaglowka + QStringLiteral("KodFormularza"),
                                       FXMLKodFormularza);
    // With code "X", no system code and variant "3", the header gets kodSystemowy="X (3)" and a
    // WariantFormularza of "3"; without a variant neither one is written.
    if (FXMLKodSystemowy.isEmpty())
        FXMLKodSystemowy = FXMLKodFormularza;
    if (!FXMLWariantFormularza.isEmpty())
        UstawAtrybut(kod, QStringLiteral("kodSystemowy"),
                     FXMLKodSystemowy + QStringLiteral(" (") + FXMLWariantFormularza + QLatin1Char(')'));
    if (!FXMLKodPodatku.isEmpty())
        UstawAtrybut(kod, QStringLiteral("kodPodatku"), FXMLKodPodatku);
    if (!FXMLRodzajZobowiazania.isEmpty())
        UstawAtrybut(kod, QStringLiteral("rodzajZobowiazania"), FXMLRodzajZobowiazania);
    if (!FXMLWersjaSchemy.isEmpty())
        UstawAtrybut(kod, QStringLiteral("wersjaSchemy"), FXMLWersjaSchemy);
    if (!FXMLWariantFormularza.isEmpty())
        DodajWezelTekst(naglowek, FXMLPrefixNaglowka + QStringLiteral("WariantFormularza"), FXMLWariantFormularza);
}

void TEDeklaracja::UstawAtrybutyKorzenia(const QString& sciezkaFormularza,
                                         const std::initializer_list<std::pair<const char*, const char*>>& deklaracje)
{
    const QString ns = PrzestrzenNazw(sciezkaFormularza);
    // For a path "/p/", xsi:schemaLocation holds the namespace, a space, then the namespace
    // followed by "schemat.xsd".
    UstawAtrybut(FRootNode, QStringLiteral("xsi:schemaLocation"), ns + QLatin1Char(' ') + ns + QStringLiteral("schemat.xsd"));
    UstawAtrybut(FRootNode, QStringLiteral("xmlns"), ns);
    DeklarujPrzestrzenie(deklaracje);
}

void TEDeklaracja::DeklarujPrzestrzenie(const std::initializer_list<std::pair<const char*, const char*>>& deklaracje)
{
    for (const auto& [nazwa, sciezka] : deklaracje) {
        const QString s = QString::fromLatin1(sciezka);
        // The marker "xsi" binds the XML Schema instance namespace; any other path is joined to
        // the schema host.
        UstawAtrybut(FRootNode, QString::fromLatin1(nazwa), s == QLatin1String("xsi") ? PrzestrzenXsi() : PrzestrzenNazw(s));
    }
}

void TEDeklaracja::PokazKomunikatBledu()
{
    QString tekst = KomunikatBledu;
    // Only the third character from the end is checked: "ab;cd" becomes "ab.cd"; texts shorter
    // than three characters pass unchanged.
    if (tekst.size() >= 3 && tekst.at(tekst.size() - 3) == QLatin1Char(';'))
        tekst[tekst.size() - 3] = QLatin1Char('.');
    KomunikatOK(tekst, 3);
}

namespace {

// Picks the database module's table through the member pointer and opens it on first use. A
// missing module and a missing record both give the empty text, the same result as a record whose
// column is empty.
QString wyszukaj(db::Dataset TdmBazaDanych::*tabela, const QString& kolumna, const QString& klucz,
                 const QString& wynik)
{
    if (!dmBazaDanych)
        return {};
    db::Dataset& t = dmBazaDanych->*tabela;
    if (!t.active())
        t.open();
    if (!t.locate(kolumna, klucz))
        return {};
    return t.text(wynik);
}

} // namespace

QString TEDeklaracja::NazwaUrzeduZKodu(const QString& kod)
{
    // The code is looked up as given and is not trimmed, unlike the two chief look-ups below.
    return wyszukaj(&TdmBazaDanych::tblUrzedySkarbowe, QStringLiteral("EDEKL_NUMER"), kod, QStringLiteral("NAZWA"));
}

QString TEDeklaracja::KodUrzeduNaczelnika(const QString& nazwa)
{
    return wyszukaj(&TdmBazaDanych::tblNaczelnicyUS, QStringLiteral("NAZWA"), Przytnij(nazwa), QStringLiteral("KOD"));
}

QString TEDeklaracja::KodINazwaNaczelnika(const QString& nazwa)
{
    // The chiefs' dictionary holds the same names and codes in the same order
    // as the fixed list of the form; the first equal name decides.
    const QString klucz = Przytnij(nazwa.toUpper());
    // A name "  abc " gives the key "ABC"; when no record matches, the result is " - ABC".
    const QString kod = wyszukaj(&TdmBazaDanych::tblNaczelnicyUS, QStringLiteral("NAZWA"), klucz, QStringLiteral("KOD"));
    return kod + QStringLiteral(" - ") + klucz;
}

QString TEDeklaracja::Przytnij(const QString& tekst)
{
    qsizetype a = 0;
    qsizetype b = tekst.size();
    while (a < b && czyObcinany(tekst.at(a)))
        ++a;
    while (b > a && czyObcinany(tekst.at(b - 1)))
        --b;
    return tekst.mid(a, b - a);
}

QString TEDeklaracja::PrzytnijTekst(const QString& tekst, int maks)
{
    // Cut first, then clean: the result never exceeds the limit.
    QString t = Przytnij(tekst).left(maks);
    // With maks 5, "  a\tb  \n c" trims to "a\tb  \n c", is cut to "a\tb  ", turns into "a b  ",
    // collapses to "a b " and is trimmed to "a b".
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // A single replace pass turns three spaces into two, so the loop runs until no double space is
    // left.
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    return Przytnij(t);
}

QString TEDeklaracja::UsunMyslniki(const QString& tekst)
{
    // Works on a copy because remove changes the string in place; "123-456-78-90" gives
    // "1234567890".
    QString t = tekst;
    return Przytnij(t.remove(QLatin1Char('-')));
}

QString TEDeklaracja::OczyscREGON(const QString& tekst) { return UsunMyslniki(tekst); }

QString TEDeklaracja::DataXML(double data)
{
    return dateFromDayCount(data).toString(QStringLiteral("yyyy-MM-dd"));
}

QString TEDeklaracja::KodPocztowyXML(const QString& tekst)
{
    QString cyfry;
    for (QChar c : tekst)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cyfry += c;
    // Any other count of digits returns the text unchanged: "60 123" gives "60-123", but
    // "60-1234", with six digits, stays as typed.
    if (cyfry.size() != 5)
        return tekst;
    return cyfry.left(2) + QLatin1Char('-') + cyfry.mid(2);
}

bool TEDeklaracja::CzyWypelnionyNIP(const QString& tekst)
{
    // The zero test compares the untrimmed text, while the blank test trims it.
    return !Przytnij(tekst).isEmpty() && tekst != QLatin1String("0000000000");
}

// --- Attachment assembly ------------------------------------------------------

namespace {

struct RodzajZalacznika {
    TDeklaracja rodzaj;
    bool tylkoKopia0; // the writer gathers every copy itself
};

constexpr RodzajZalacznika B{dPITB, true}, BR{dPITBR, true}, IP{dPITIP, false}, SE{dPITSE, true},
    Z{dPITZ, false}, MIT{dPITMIT, true}, WOT{dPITWOT, true}, PM{dPITPM, true}, NZI{dPITNZI, true},
    DS{dPITDS, true}, SSER{dSSER, false}, D{dPITD, false}, K2{dPIT2K, false}, M{dPITM, false},
    O{dPITO, true}, ZG{dPITZG, false}, ORDZU{dORDZU, false}, B28{dPIT28B, true};

// A kind not listed for a main form is never nested into it; any other main kind gets the empty
// list and so no attachments.
std::vector<RodzajZalacznika> kolejnoscZalacznikow(int glowny)
{
    switch (glowny) {
    case dPIT36:
        return {B, BR, IP, SE, Z, MIT, WOT, PM, NZI, DS, SSER, D, K2, M, O, ZG, ORDZU};
    case dPIT36S:
        return {B, BR, Z, SE, NZI, IP, SSER, O, ZG, MIT, PM, WOT, ORDZU};
    case dPIT37:
        return {O, D, K2, ORDZU};
    case dPIT36L:
        return {B, BR, Z, SE, IP, ZG, DS, PM, O, NZI, MIT, WOT, ORDZU};
    case dPIT36LS:
        return {B, SE, BR, Z, IP, ZG, PM, MIT, O, NZI, WOT, ORDZU};
    case dPIT38:
    case dPIT39:
        return {ZG, ORDZU};
    case dPIT28:
        return {O, D, K2, B28, ORDZU};
    case dPIT28S:
        return {O, B28, ORDZU};
    case dPIT11: case dPIT4R: case dPIT8AR: case dIFT1: case dIFT1R: case dPIT16A: case dPIT19A:
    case dDSF1: case dPITDZ: case dPITCSR: case dPITCSRS: case dPITRB: case dPITRBS:
        return {ORDZU};
    default:
        return {};
    }
}

} // namespace

void TEDeklaracja::DodajZalaczniki(xml::Element zalaczniki, ReportSource* raport)
{
    for (const RodzajZalacznika& rodzaj : kolejnoscZalacznikow(raport->Tag())) {
        // The factory is looked up once per kind; a kind without one skips every matching
        // attachment.
        const TEDeklaracjaFactory utworz = KlasaEDeklaracji(rodzaj.rodzaj);
        const int ile = raport->AnnexCount();
        for (int i = 0; i < ile; ++i) {
            ReportSource* zalacznik = raport->Annex(i);
            if (zalacznik->Tag() != rodzaj.rodzaj || (rodzaj.tylkoKopia0 && zalacznik->ReportNumber() != 0))
                continue;
            if (!utworz)
                continue; // a kind whose writer this build does not have
            // Each attachment writer gets the main writer's wizard data; the factory runs its
            // Inicjuj, so its own document, root and header exist before GenerujXML.
            std::unique_ptr<TEDeklaracja> w = utworz(zalacznik, FDane);
            w->czyKorekta = false;
            w->AktywnaDeklaracja = zalacznik;
            w->GenerujXML();
            // The attachment's root goes in through appendCopy before w and its document are
            // destroyed at the end of this iteration.
            zalaczniki.appendCopy(w->RootNode());
        }
    }
}

} // namespace davevo
