/*
 * Turns the gateway's reply to a UPO request into data. A UPO is recognised by one tag and its
 * fields are cut out by plain tag search; any other reply yields a three-digit status code taken
 * after a leading asterisk. Status codes are grouped in a fixed table and looked for in the reply
 * as "*code*". WyjasnijStatus uses those groups to build styled explanation lines, which render as
 * plain text or HTML. PobierzIOdczytajUPO fetches and parses in one step, and ZapiszWynikUPO
 * stores either the UPO's reference number or the status code in the current row of the dataset.
 */
#include "efiling/upo.h"

#include "data/deklaracja.h"
#include "data/zaszyfrowane_ini.h"
#include "efiling/edek_wysylka.h"
#include "platform/db/dataset.h"
#include "platform/text/code_page.h"

#include <QMap>

namespace davevo {

namespace {

// The text between the first opening tag and the first closing tag after it.
QString pole(const QString& odpowiedz, const QString& nazwa)
{
    // Only the bare tag is matched, with no attributes or namespace prefix, e.g. "<NIP1>".
    const QString otwarcie = QLatin1Char('<') + nazwa + QLatin1Char('>');
    const qsizetype od = odpowiedz.indexOf(otwarcie);
    // Searched from the start of the reply, independently of where the opening tag lies.
    const qsizetype doKonca = odpowiedz.indexOf(QStringLiteral("</") + nazwa + QLatin1Char('>'));
    // A missing tag, or a closing tag found before the end of the opening one, gives an empty
    // string.
    if (od < 0 || doKonca < od + otwarcie.size())
        return {};
    // For "<A>x</A>" the opening tag is 3 long at 0 and the closing tag is at 4, so mid(3, 1)
    // gives "x"; "<A></A>" gives an empty string.
    return odpowiedz.mid(od + otwarcie.size(), doKonca - od - otwarcie.size());
}

using Linia = LiniaWyjasnienia;

// Appends lines to the referenced vector with the current bold flag and colour; callers change
// those two fields between calls, so a run of lines shares one style.
struct Skladacz {
    // Refers to the caller's vector, so the Skladacz must not outlive it.
    std::vector<Linia>& linie;
    bool pogrubiona = false;
    Linia::Kolor kolor = Linia::Kolor::Domyslny;

    void operator()(const QString& tekst) { linie.push_back({tekst, pogrubiona, kolor}); }
    void pomoc(const KontaktyEDeklaracji& k)
    {
        (*this)(QStringLiteral("Pomoc Techniczna systemu E-Deklaracje:"));
        (*this)(QStringLiteral("Tel.") + k.telefonPomocy);
        (*this)(QStringLiteral("e-mail: ") + k.emailPomocy);
    }
    // The contact advice, a blank line and the help-desk lines; several codes call it, so it can
    // appear more than once in one explanation.
    void kontakt(const KontaktyEDeklaracji& k)
    {
        (*this)(QStringLiteral("W przypadku otrzymania komunikatu z tym błędem należy skontaktować się bezpośrednio z pomocą techniczną systemu E-Deklaracji podając numer referencyjny w celu ustalenia dalszego postępowania:"));
        (*this)(QStringLiteral(" "));
        pomoc(k);
    }
};

} // namespace

// An error or pending reply lacks this tag and is read by KodStatusuUPO instead.
bool CzyOdpowiedzToUPO(const QString& odpowiedz) { return odpowiedz.contains(QStringLiteral("<SkrotZlozonejStruktury>")); }

DaneUPO OdczytajUPO(const QString& o)
{
    DaneUPO u;
    u.nr_ref_upo = pole(o, QStringLiteral("NumerReferencyjny"));
    u.nazwa_pod = pole(o, QStringLiteral("NazwaPodmiotuPrzyjmujacego"));
    u.skrot_dok = pole(o, QStringLiteral("SkrotDokumentu"));
    u.skrot_zl_dok = pole(o, QStringLiteral("SkrotZlozonejStruktury"));
    u.nazwa_stru = pole(o, QStringLiteral("NazwaStrukturyLogicznej"));
    u.data_wplywu = pole(o, QStringLiteral("DataWplyniecia"));
    // The time stamp arrives base64-encoded: the field text becomes ANSI bytes, is decoded, and
    // the bytes are read back as text in the same code page.
    u.stempel_czasu = fromAnsi(QByteArray::fromBase64(toAnsi(pole(o, QStringLiteral("StempelCzasu")))));
    u.nip1 = pole(o, QStringLiteral("NIP1"));
    // A taxpayer without NIP is identified by PESEL, which then fills the same slot.
    if (u.nip1.isEmpty())
        u.nip1 = pole(o, QStringLiteral("PESEL1"));
    u.nip2 = pole(o, QStringLiteral("NIP2"));
    if (u.nip2.isEmpty())
        u.nip2 = pole(o, QStringLiteral("PESEL2"));
    // Holds the office name that NazwaUrzeduZKodu gives for the code, not the bare code.
    u.kodUrzedu = NazwaUrzeduZKodu(pole(o, QStringLiteral("KodUrzedu")));
    return u;
}

QString KodStatusuUPO(const QString& odpowiedz)
{
    // "  *412* text" trims to "*412* text", starts with '*' and is longer than 4, so mid(1, 3)
    // gives "412"; "*41" or a reply without a leading asterisk gives an empty string.
    const QString t = odpowiedz.trimmed();
    return t.startsWith(QLatin1Char('*')) && t.size() > 4 ? t.mid(1, 3) : QString();
}

const QStringList& KodyGrupy(GrupaKodowUPO grupa)
{
    using G = GrupaKodowUPO;
    // Built once, on the first call. Groups overlap: every DaneDoSprawdzenia code is also in
    // Identyfikacja.
    static const QMap<G, QStringList> grupy = {
        {G::Przetwarzanie, {"200", "301", "302", "303"}},
        {G::PomocTechniczna, {"100", "102", "400", "410"}},
        {G::Referencja, {"300"}},
        {G::Certyfikat, {"404", "405", "406", "407", "413"}},
        {G::Identyfikacja, {"401", "402", "403", "408", "409", "412", "415", "416"}},
        {G::Kwota, {"414"}},
        {G::Duplikat, {"411"}},
        {G::DaneDoSprawdzenia, {"401", "403", "408", "409", "412", "415"}},
    };
    // A group missing from the map yields this static empty list, so the returned reference stays
    // valid.
    static const QStringList brak;
    const auto it = grupy.constFind(grupa);
    return it == grupy.cend() ? brak : *it;
}

bool CzyKodWOdpowiedzi(const QString& odpowiedz, const QString& kod)
{
    // A code counts only when framed by asterisks: "414" matches "*414*" but not a bare 414 inside
    // other text.
    return odpowiedz.contains(QLatin1Char('*') + kod + QLatin1Char('*'));
}

bool CzyGrupaWOdpowiedzi(const QString& odpowiedz, GrupaKodowUPO grupa)
{
    // True at the first code of the group found; an empty group gives false.
    for (const QString& kod : KodyGrupy(grupa))
        if (CzyKodWOdpowiedzi(odpowiedz, kod))
            return true;
    return false;
}

KontaktyEDeklaracji KontaktyZOpcji()
{
    // Each contact is read from the options file under its key, with the literal beside it passed
    // as the fallback.
    return {OpcjaZPlikuOpcji(KluczTelefonuPomocyEDeklaracji.toString(), QStringLiteral("22 330 03 30")),
            OpcjaZPlikuOpcji(KluczEmailaPomocyEDeklaracji.toString(), QStringLiteral("info.e-deklaracje@mf.gov.pl")),
            OpcjaZPlikuOpcji(KluczEmailaProducenta.toString(), QStringLiteral("pomoc@pitvevavu.pl"))};
}

WyjasnienieStatusu WyjasnijStatus(const QString& o, bool czyDowolnyRef, const KontaktyEDeklaracji& k)
{
    using G = GrupaKodowUPO;
    const auto jest = [&](const char* kod) { return CzyKodWOdpowiedzi(o, QString::fromLatin1(kod)); };
    WyjasnienieStatusu w;
    Skladacz dodaj{w.linie};
    // A reply with none of the Przetwarzanie codes counts as an error; this flag picks red or blue
    // for the heading and decides whether the waiting note is added below.
    w.blad = !CzyGrupaWOdpowiedzi(o, G::Przetwarzanie);

    dodaj.pogrubiona = true;
    if (w.blad) {
        dodaj.kolor = Linia::Kolor::Czerwony;
        dodaj(QStringLiteral("Dokument nie został pozytywnie przetworzony przez system E-Deklaracji Ministerstwa Finansów i nie został przesłany do wskazanego Urzędu Skarbowego. System E-Deklaracji zwrócił błąd."));
    } else {
        dodaj.kolor = Linia::Kolor::Niebieski;
        dodaj(QStringLiteral("Dokument jest w trakcie przetwarzania przez system E-Deklaracji Ministerstwa Finansów i nie został jeszcze przesłany do wskazanego Urzędu Skarbowego."));
    }
    dodaj.pogrubiona = false;
    dodaj(QStringLiteral(" "));
    dodaj(w.blad ? QStringLiteral("TREŚĆ BŁĘDU:") : QStringLiteral("INFORMACJA:"));
    dodaj(QStringLiteral(" "));
    // The raw reply is shown verbatim, in the heading's colour but not bold, before the colour is
    // reset.
    dodaj(o);
    dodaj.kolor = Linia::Kolor::Domyslny;

    // The code-specific hints follow; they appear on screen in the order of these checks.
    if (jest("412")) {
        for (const char* l : {" ", "Przyczyny tego błędu należy upatrywać w niezgodnym wpisaniu danych identyfikacyjnych:",
                              "Imienia (pierwszego),", "Nazwiska,", "Daty urodzenia,", "Numeru Identyfikacyjnego NIP,",
                              "Numeru Identyfikacyjnego PESEL",
                              "w stosunku do danych w tym zakresie podanych w przysłanej e-Deklaracji."})
            dodaj(QString::fromUtf8(l));
    }
    if (jest("414")) {
        for (const char* l :
             {" ", "Przyczyny tego błędu należy upatrywać w zaistnieniu jednej z poniższych sytuacji:",
              "1. Urząd skarbowy, do którego wysyłasz zeznanie nie posiada Twoich danych identyfikacyjnych lub są one \r\n  nieaktualne, ponieważ:",
              "  - w ciągu roku zmieniłeś właściwość miejscową dla składania zeznania (zmiana miejsca zamieszkania) lub\r\n    zmieniłeś dane identyfikacyjne i nie złożyłeś właściwego formularza celem ich aktualizacji, np. NIP-3",
              "  - na zeznaniu wybrałeś niewłaściwy urząd skarbowy, do którego adresowane jest zeznanie.",
              "2. Popełniłeś błąd w danych identyfikacyjnych przenoszonych do sekcji danych autoryzujących w zeznaniu:",
              "  - wpisałeś nieprawidłowy NIP podatnika - np. NIP pracodawcy lub NIP współmałżonka",
              "  - błędnie wpisałeś nazwisko podatnika np. Kowalska Nowak zamiast Kowalska-Nowak",
              "  - błędnie wpisałeś pierwsze imię podatnika np. Jaeck zamiast Jacek (literówka)",
              "  - błędnie wpisałeś nazwisko w pozycji dla pierwszego imienia, imię tam gdzie nazwisko",
              "  - błędnie wpisałeś datę urodzenia podatnika np.: zamienione miesiące z dniami, niewłaściwy format daty\r\n    (prawidłowy format daty: DD-MM-RRRR)",
              "  - w przypadku, gdy w składanym do US zgłoszeniu identyfikacyjnym/aktualizacyjnym w danych identyfikacyjnych\r\n    podany był numer PESEL, należy go również wpisać w danych identyfikacyjnych podatnika na formularzu\r\n    elektronicznym zeznania.",
              "3. W danych autoryzujących wpisałeś błędną kwotę przychodu z poprzedniego zeznania rocznego - np.: 99,00 lub 99,10 zamiast\r\n  99,14 (kwota zaokrąglona), sumę przychodów podatnika i małżonka (powinna być tylko i wyłącznie kwota\r\n  przychodu podatnika)"})
            dodaj(QString::fromUtf8(l));
    }
    dodaj(QStringLiteral(" "));
    // The waiting note and the help-desk lines go only with a reply that is not an error.
    if (!w.blad) {
        dodaj.pogrubiona = true;
        dodaj(QStringLiteral("UWAGA: dokument może być przetwarzany przez system E-Deklaracji od kilku minut nawet do kilku godzin. Za chwilę spróbuj pobrać UPO ponownie. W przypadku nie otrzymania UPO lub otrzymania komunikatu z błędem, należy skontaktować się bezpośrednio z pomocą techniczną systemu E-Deklaracji podając numer referencyjny w celu ustalenia dalszego postępowania:"));
        dodaj.pogrubiona = false;
        dodaj(QStringLiteral(" "));
        dodaj.pomoc(k);
    }
    if (jest("400") || jest("410"))
        dodaj.kontakt(k);
    if (jest("300")) {
        dodaj(QStringLiteral("Sprawdź poprawność wpisanego numeru referencyjnego."));
        dodaj(QStringLiteral("Wyślij ponownie e-Deklarację."));
    }
    if (jest("100") || jest("102") || jest("400"))
        dodaj.kontakt(k);
    if (CzyGrupaWOdpowiedzi(o, G::Certyfikat))
        dodaj(QStringLiteral("W przypadku otrzymania komunikatu z tym błędem należy skontaktować się bezpośrednio ze swoim dostawcą certyfikatów."));
    if (CzyGrupaWOdpowiedzi(o, G::Identyfikacja)) {
        // With any reference number the user is sent to the help desk; otherwise the user is told
        // to recheck the identifying data or write to the maker's address from k.
        if (czyDowolnyRef)
            dodaj.kontakt(k);
        else
            dodaj(QStringLiteral("W przypadku otrzymania komunikatu z tym błędem, należy sprawdzić i ponownie wprowadzić dane identyfikujące lub skontaktować się z producentem oprogramowania: ") +
                  k.emailProducenta);
    }
    if (jest("414")) {
        if (czyDowolnyRef)
            dodaj.kontakt(k);
        else {
            dodaj.pogrubiona = true;
            dodaj(QStringLiteral("CO ZROBIĆ? \r\n    Po otrzymaniu komunikatu o błędzie 414 należy przede wszystkim skontrolować kwotę przychodu\r\n    z poprzedniego zeznania rocznego bądź sprawdzić poprawność zapisu danych osobowych i adresowych. "));
            dodaj.pogrubiona = false;
        }
        // Set for every reply with 414, whatever czyDowolnyRef is.
        w.przyciskKwota = true;
    }
    if (jest("411"))
        dodaj(QStringLiteral("Otrzymanie komunikatu z błędem 411 oznacza, że w systemie E-Deklaracje jest już złożony dokument (zeznanie) z takim NIP i należy skontaktować się z właściwym, według adresu w miejscu zamieszkania na ostatni dzień danego roku podatkowego urzędem skarbowym."));
    // A reply with *412* and czyDowolnyRef false sets it, since 412 is in DaneDoSprawdzenia; *402*
    // does not, being only in Identyfikacja.
    w.przyciskDoProducenta = !czyDowolnyRef && CzyGrupaWOdpowiedzi(o, G::DaneDoSprawdzenia);
    return w;
}

QStringList WyjasnienieStatusu::tekst() const
{
    // Only the texts are kept; bold and colour are dropped.
    QStringList t;
    for (const Linia& l : linie)
        t << l.tekst;
    return t;
}

QString WyjasnienieStatusu::html() const
{
    QString h;
    for (const Linia& l : linie) {
        // A line of one blank keeps its height on screen.
        QString tekst = l.tekst.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : l.tekst.toHtmlEscaped();
        // Escaping comes first, so the tags inserted here are not escaped themselves.
        tekst.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
        // Keeps indentation: four spaces become "&nbsp; &nbsp; ", since replace works left to
        // right on non-overlapping pairs.
        tekst.replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
        // Bold goes inside the colour span.
        if (l.pogrubiona)
            tekst = QStringLiteral("<b>") + tekst + QStringLiteral("</b>");
        if (l.kolor == Linia::Kolor::Czerwony)
            tekst = QStringLiteral("<span style=\"color:#ff0000\">") + tekst + QStringLiteral("</span>");
        else if (l.kolor == Linia::Kolor::Niebieski)
            tekst = QStringLiteral("<span style=\"color:#0000ff\">") + tekst + QStringLiteral("</span>");
        // Each line is its own zero-margin paragraph, so the lines stack without extra spacing.
        h += QStringLiteral("<p style=\"margin:0\">") + tekst + QStringLiteral("</p>");
    }
    return h;
}

WynikUPO PobierzIOdczytajUPO(const KanalBramki& bramka, const QString& numer, bool test)
{
    WynikUPO w;
    // One call to the channel; test is passed on unchanged.
    w.odpowiedz = bramka.pobierzUPO(test, numer);
    // Only one of upo and kodStatusu is filled, and kodStatusu may still be empty when the reply
    // has no leading code.
    w.jestUPO = CzyOdpowiedzToUPO(w.odpowiedz);
    if (w.jestUPO)
        w.upo = OdczytajUPO(w.odpowiedz);
    else
        w.kodStatusu = KodStatusuUPO(w.odpowiedz);
    return w;
}

void ZapiszWynikUPO(db::Dataset& edek, const WynikUPO& wynik)
{
    if (wynik.jestUPO) {
        // Each branch edits, posts and then refreshes while keeping the current row, so the same
        // record stays selected.
        edek.edit();
        edek.setValue(QStringLiteral("NR_REF_UPO"), wynik.upo.nr_ref_upo);
        edek.post();
        OdswiezZachowujacWiersz(edek);
        // Only a received UPO is counted with stzOtrzymanieUpo.
        TyknijStatyEDeklaracji(edek, stzOtrzymanieUpo);
    } else if (!wynik.kodStatusu.isEmpty()) {
        edek.edit();
        edek.setValue(QStringLiteral("KOD_BLEDU"), wynik.kodStatusu);
        edek.post();
        OdswiezZachowujacWiersz(edek);
    }
}

} // namespace davevo
