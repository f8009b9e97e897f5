/*
 * Runs the bulk import of employees into tax declarations. WykonajImport checks the three employee
 * XML files and the CSV files, reads the selected employees, then walks the employee files in
 * order through PrzetworzPlikPracownikow and PrzetworzPozycje. Each selected employee gets a
 * PIT-37, or a PIT-36 when foreign income is listed, built in the wizard's declaration list from
 * its PIT-11 items, duplicates in later files, spouse, children and bank data; the form is then
 * saved as an e-declaration or checked, and removed again. Parsed files are cached for one run,
 * and a Przebieg carries the error flags and children list across files.
 */
#include "efiling/import_masowy.h"

#include "calc/opcje_obliczen.h"
#include "checker/sprawdzacz.h"
#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "edeclaration/vxt_report_source.h"
#include "efiling/konsola_masowa.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/okno_kreatora.h"

#include <QFileInfo>

#include <libxml/tree.h>

#include <optional>

namespace davevo {

namespace {

// A children CSV row must have this many fields: 1 to 3 form the parent key, 4 to 7 go to the
// surname, name, birth date and pesel cells, and 8 and 9 hold the months for taxpayer and spouse.
constexpr int PolaDzieci = 10;

// Element lookups in this file match qualified names built with this prefix.
QString tns(const char* nazwa) { return QStringLiteral("tns:") + QLatin1String(nazwa); }

// A birth date "yyyy-mm-dd": exactly ten characters, the year, month and day
// at their places; nothing when the text is not such a date.
std::optional<double> DataUrodzenia(const QString& tekst)
{
    // Example: "1980-05-17" passes, while "1980-5-17" (nine characters) and "1980-02-30" (not a
    // valid date) give nothing; the separator characters themselves are not checked.
    if (tekst.size() != 10)
        return std::nullopt;
    const auto r = parseInteger(QStringView(tekst).mid(0, 4));
    const auto m = parseInteger(QStringView(tekst).mid(5, 2));
    const auto d = parseInteger(QStringView(tekst).mid(8, 2));
    if (!r || !m || !d)
        return std::nullopt;
    const QDate data(static_cast<int>(*r), static_cast<int>(*m), static_cast<int>(*d));
    if (!data.isValid())
        return std::nullopt;
    // Returns the day count from dayCountFromDate, the form in which the wizard's date values and
    // cells are set below.
    return dayCountFromDate(data);
}

// Keys are compared case-insensitively throughout this file, so "ABC;DEF;1980-05-17" matches
// "abc;def;1980-05-17".
bool rowneBezWielkosci(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The address children of "tns:AdresZamieszkania" and the wizard values they
// go to after the person's prefix ("pod", "mal").
struct PoleAdresu {
    const char* element;
    const char* wartosc;
};
// Each pair maps an element to a value-name suffix; "Ulica" under person "pod", for example, sets
// "pod_ulica".
constexpr PoleAdresu PolaAdresu[] = {
    {"Wojewodztwo", "_wojewodztwo"}, {"Powiat", "_powiat"},     {"Gmina", "_gmina"},
    {"Ulica", "_ulica"},             {"NrDomu", "_nrdomu"},     {"NrLokalu", "_nrlokalu"},
    {"Miejscowosc", "_miejscowosc"}, {"KodPocztowy", "_kodpocztowy"},
};

void UstawAdres(TKreatorDaneNode& g, const QString& osoba, const xml::Element& adres)
{
    // The country is stored as the name that NazwaKraju gives for the code element; the other
    // fields are copied as text.
    g.SetWartoscAsString(osoba + QStringLiteral("_kraj"), NazwaKraju(TekstWezla(adres, tns("KodKraju"))));
    for (const PoleAdresu& p : PolaAdresu)
        g.SetWartoscAsString(osoba + QLatin1String(p.wartosc), TekstWezla(adres, tns(p.element)));
}

// The cells a taxation method code sets (never clears).
struct SposobOpodatkowania {
    const char* kod;
    QStringList komorki;
};
// The table is built once, on first use. UstawSposobICel falls back to "_sposob_1" alone for codes
// that are not listed; "210", for example, sets both "_sposob_2" and "_sposob_art29".
const std::vector<SposobOpodatkowania>& SposobyOpodatkowania()
{
    static const std::vector<SposobOpodatkowania> t = {
        {"4", {"_sposob_4"}},
        {"14", {"_sposob_4", "_sposob_art29"}},
        {"200", {"_sposob_2"}},
        {"201", {"_sposob_2", "_sposob_art29_malz"}},
        {"210", {"_sposob_2", "_sposob_art29"}},
        {"211", {"_sposob_2", "_sposob_art29", "_sposob_art29_malz"}},
        {"11", {"_sposob_1", "_sposob_art29"}},
    };
    return t;
}

TVXTReport* ZalacznikGlownego(TVXTReport& glowny, TDeklaracja forma, TTypPodatnika osoba, int numer)
{
    // Looks up annex copy numer of the given form and person under the main declaration; the
    // callers treat a null result as missing.
    return Zalacznik(&glowny, forma, osoba, numer);
}

QString RodzajPITO() { return QStringLiteral("PIT/O"); }

} // namespace

// The state of one run: its flags, the skipped employees, the children list.
struct ImportMasowy::Przebieg {
    bool bladPracownikow = false;
    bool bladDzieci = false;
    bool bledySprawdzenia = false;
    QStringList pominieci;
    std::vector<WierszListy> dzieci;
    // Any of the three flags stops WykonajImport from going on to the next employee file.
    bool czyFlaga() const { return bladPracownikow || bladDzieci || bledySprawdzenia; }
};

ImportMasowy::ImportMasowy(OknoKreatora& kreator, Konsola& konsola) : kreator_(kreator), konsola_(konsola) {}

ImportMasowy::~ImportMasowy() = default;

void ImportMasowy::linia(const QString& tekst, int rodzaj)
{
    // Each console line gets a fresh random action number.
    konsola_.DopiszDoKonsoliILogu(tekst, rodzaj, LosowyNumerAkcji());
}

QString ImportMasowy::NapisGrupy(int tryb) const
{
    // The creation mode reports the declarations made; any other mode reports the employees and
    // children analysed.
    if (tryb == tiTworzenie)
        return QStringLiteral("Tworzenie e-Deklaracji (PIT-37/PIT-36 utworzono: %1, PIT-O utworzono: %2)")
            .arg(fLiczPit37)
            .arg(fLiczPitO);
    return QStringLiteral("Analiza danych (pracowników: %1, dzieci: %2)").arg(fLiczPracownikow).arg(fLiczDzieci);
}

const xml::Document& ImportMasowy::dokument(const QString& plik)
{
    // Each file is parsed once per run and held by unique_ptr, so references handed out stay valid
    // while other files are added; if reading throws, nothing is inserted and the exception
    // reaches the caller.
    auto it = dokumenty_.find(plik);
    if (it == dokumenty_.end())
        it = dokumenty_.emplace(plik, std::make_unique<xml::Document>(WczytajPlikPracownikow(plik))).first;
    return *it->second;
}

bool ImportMasowy::WykonajImport(int tryb)
{
    tryb_ = tryb;
    wybrani.clear();
    // Clearing the cache makes each run read the files from disk again.
    dokumenty_.clear();
    const PlikiImportu& f = pliki;
    auto istnieje = [](const QString& plik) { return !plik.isEmpty() && QFileInfo(plik).isFile(); };
    QString brak;
    // The checks stop at the first problem so only one message appears; the foreign-income file is
    // required only when that option is on.
    if (!istnieje(f.pracownicy[0]))
        brak = QStringLiteral("Pierwszy plik danych pracowników (XML) nie istnieje.");
    else if (!istnieje(f.pracownicy[1]))
        brak = QStringLiteral("Drugi plik danych pracowników (XML2) nie istnieje.");
    else if (!istnieje(f.pracownicy[2]))
        brak = QStringLiteral("Trzeci plik danych pracowników (XML3) nie istnieje.");
    else if (f.pracownicy[0] == f.pracownicy[1] || f.pracownicy[0] == f.pracownicy[2] || f.pracownicy[1] == f.pracownicy[2])
        brak = QStringLiteral("Wskazano te same pliki pracowników.");
    else if (!istnieje(f.wybrani))
        brak = QStringLiteral("Plik danych wybranych pracowników (CSV) nie istnieje.");
    else if (!istnieje(f.przychodyZagr) && f.czyPrzychodyZagr)
        brak = QStringLiteral("Plik danych przychodów zagranicznych (CSV) nie istnieje.");
    else if (!istnieje(f.dzieci))
        brak = QStringLiteral("Plik danych dzieci (CSV) nie istnieje.");
    if (!brak.isEmpty()) {
        KomunikatOK(brak);
        return false;
    }
    // A failed read ends the run with false before any earlier results are cleared.
    if (!WczytajWybranychPracownikow(f.wybrani, f.czyNaUnicode, konsola_, wybrani))
        return false;
    if (wybrani.empty()) {
        KomunikatOK(QStringLiteral("Nie wykryto wybranych pracowników (CSV)."));
        return false;
    }

    // From here on the previous run's results are discarded; wyczysc is an optional callback.
    FDaneOK = false;
    wyniki.clear();
    if (wyczysc)
        wyczysc();
    fLiczPracownikow = fLiczDzieci = fLiczPit37 = fLiczPitO = 0;
    Przebieg p;

    // Files 2 and 3 are processed only while no flag is set. An employee found in file 1 has its
    // duplicates in files 2 and 3 summed in and is erased from wybrani, so later files handle only
    // those not yet found.
    PrzetworzPlikPracownikow(1, p);
    if (!p.czyFlaga())
        PrzetworzPlikPracownikow(2, p);
    if (!p.czyFlaga())
        PrzetworzPlikPracownikow(3, p);

    // After creation the e-declarations table is closed and opened again, so it re-reads the
    // records the run added.
    if (tryb == tiTworzenie && dmBazaDanych) {
        dmBazaDanych->tblEDek.close();
        dmBazaDanych->tblEDek.open();
    }

    // Only the first outcome that applies is reported; FDaneOK becomes true only when no flag is
    // set and every selected employee was found. The function returns true even after errors;
    // false means the run never started.
    if (p.bladPracownikow) {
        KomunikatOK(QStringLiteral("W danych pracowników wykryto błędy. Sprawdź dane: ") + f.pracownicy[0]);
    } else if (p.bladDzieci) {
        KomunikatOK(QStringLiteral("W danych dzieci wykryto błędy. Sprawdź dane: ") + f.dzieci);
    } else if (!wybrani.empty()) {
        for (const WybranyPracownik& w : wybrani)
            linia(QStringLiteral("Błąd danych: ") + w.klucz, LiniaBledu);
        KomunikatOK(QStringLiteral("Brak danych niektórych pracowników."));
    } else if (p.bledySprawdzenia) {
        if (!p.pominieci.isEmpty()) {
            linia(QStringLiteral("Pracownicy pominięci z powodu błędów: "), LiniaStartu);
            for (const QString& k : p.pominieci)
                linia(k, LiniaBledu);
        }
    } else {
        FDaneOK = true;
    }
    return true;
}

void ImportMasowy::PrzetworzPlikPracownikow(int n, Przebieg& p)
{
    // n counts from 1. k counts every child node of the root, text nodes included, so the number
    // in the error message is a node position, not an employee number.
    const QString plik = pliki.pracownicy[n - 1];
    int k = 0;
    try {
        // The children list is read once for the file; each employee's
        // children are looked up in it from its start.
        p.dzieci = CzytajListe(pliki.dzieci, pliki.czyNaUnicode);
        const xml::Document& d = dokument(plik);
        int e = 0;
        // Walks the root's children in document order as raw libxml nodes, keeping only
        // tns:Pozycja elements.
        for (xmlNode* w = d.root().raw()->children; w; w = w->next, ++k) {
            if (w->type != XML_ELEMENT_NODE)
                continue;
            const xml::Element pozycja = xml::Element::wrap(w);
            if (pozycja.name() != QLatin1String("tns:Pozycja"))
                continue;
            ++e;
            // A false result stops this file at that employee.
            if (!PrzetworzPozycje(pozycja, n, e, p))
                break;
        }
    } catch (const std::exception& blad) {
        // The declaration being built goes with the file, so the next
        // employee starts on an empty set.
        UsunGlowny();
        KomunikatOK(QStringLiteral("Błędne lub uszkodzone dane pracowników (XML %1 - %2): ").arg(n).arg(k) +
                    QString::fromUtf8(blad.what()));
    }
}

void ImportMasowy::UsunGlowny()
{
    // Both possible main forms are removed because the employee may have had either one; each
    // form's PIT/O and PIT/ZG annexes go before the form itself, and forms missing from the list
    // are skipped.
    TDeklaracjeLista& lista = kreator_.Deklaracje();
    for (TDeklaracja forma : {dPIT37, dPIT36}) {
        const int i = lista.IndexOf(forma, tpPodatnik);
        if (i < 0)
            continue;
        lista.DeleteAnnexesByDeklaracja(i, dPITO);
        lista.DeleteAnnexesByDeklaracja(i, dPITZG);
        lista.Delete(i);
    }
}

bool ImportMasowy::PrzetworzPozycje(const xml::Element& pozycja, int n, int e, Przebieg& p)
{
    // P prefixes each console line with the file number, for example "XML2 - ".
    const QString P = QStringLiteral("XML%1 - ").arg(n);
    // bladPracownika logs the line, sets the employee error flag and returns false, which stops
    // the current file.
    auto bladPracownika = [&](const QString& tekst) {
        linia(P + QStringLiteral("Błąd danych pracownika: ") + tekst, LiniaBledu);
        p.bladPracownikow = true;
        return false;
    };
    if (TekstWezla(pozycja, tns("KodUrzeduP")).isEmpty())
        return bladPracownika(QStringLiteral("brak kodu urzędu (pracownik nr %1)").arg(e));
    const xml::Element podmiot = pozycja.firstChild(tns("Podmiot2"));
    if (!podmiot)
        return bladPracownika(QStringLiteral("brak danych podmiotu (%1)").arg(e));
    const xml::Element osobaFizyczna = podmiot.firstChild(tns("OsobaFizyczna"));
    if (!osobaFizyczna)
        return bladPracownika(QStringLiteral("brak danych osobowych (pracownik nr %1)").arg(e));

    const OsobaPozycji o = CzytajOsobe(osobaFizyczna);
    const QString K = o.klucz();
    const QString L = o.nazwisko + QLatin1Char(' ') + o.imie + QStringLiteral(", ur. ") + o.dataUr;
    int R = -1;
    // R is the index of the first selected employee whose key matches; -1 means the employee was
    // not selected and is passed over as a success.
    for (size_t i = 0; i < wybrani.size() && R < 0; ++i)
        if (rowneBezWielkosci(wybrani[i].klucz, K))
            R = static_cast<int>(i);
    if (R < 0)
        return true;
    const xml::Element adres = podmiot.firstChild(tns("AdresZamieszkania"));
    const xml::Element szczegoly = pozycja.firstChild(tns("PozycjeSzczegolowe"));
    // These checks come after the selection test, so faulty records of employees who were not
    // selected are not errors.
    if (o.id.isEmpty())
        return bladPracownika(QStringLiteral("brak numeru NIP lub PESEL (%1)").arg(L));
    if (!adres)
        return bladPracownika(QStringLiteral("brak adresu zamieszkania (%1)").arg(L));
    if (!szczegoly)
        return bladPracownika(QStringLiteral("brak pozycji szczegółowych (%1)").arg(L));
    // A record without surname, first name or birth date is skipped without a message; it stays in
    // wybrani and is listed as missing data at the end of the run.
    if (o.nazwisko.isEmpty() || o.imie.isEmpty() || o.dataUr.isEmpty())
        return true;

    // W is copied, not referenced, because an element of wybrani is erased at the end of this
    // method.
    const WybranyPracownik W = wybrani[static_cast<size_t>(R)];
    const QString T = W.malzonek;
    QStringList czesciT;
    QString M;
    if (!T.isEmpty()) {
        // The spouse text must split into exactly four parts. Parts 1 to 3 form the spouse key
        // (surname;first name;birth date), and part 0 appears only in the summary M; "A;B;C;D",
        // for example, gives " + PM(A: B C)".
        PodzielTekst(T, QLatin1Char(';'), czesciT);
        if (czesciT.size() != 4) {
            linia(P + QStringLiteral("Błąd danych małżonka: brak klucza relacji (") + T + QLatin1Char(')'), LiniaBledu);
            p.bladPracownikow = true;
            return false;
        }
        M = QStringLiteral(" + PM(") + czesciT[0] + QStringLiteral(": ") + czesciT[1] + QLatin1Char(' ') + czesciT[2] +
            QLatin1Char(')');
    }

    QStringList wartPod, wartMal;
    if (pliki.czyPrzychodyZagr) {
        // Foreign income is looked up by surname, first name and birth date; a non-empty result
        // for either person makes the form a PIT-36 and adds a PIT/ZG annex for that person.
        if (!WczytajPrzychodyZagraniczne(pliki.przychodyZagr, pliki.czyNaUnicode, o.nazwisko, o.imie, o.dataUr,
                                         konsola_, wartPod)) {
            p.bladPracownikow = true;
            return false;
        }
        if (!T.isEmpty() && !WczytajPrzychodyZagraniczne(pliki.przychodyZagr, pliki.czyNaUnicode, czesciT[1],
                                                         czesciT[2], czesciT[3], konsola_, wartMal)) {
            p.bladPracownikow = true;
            return false;
        }
    }

    const TDeklaracja forma = (!wartPod.isEmpty() || !wartMal.isEmpty()) ? dPIT36 : dPIT37;
    linia(P + QString::number(e) +
              (tryb_ == tiTworzenie ? QStringLiteral(". Tworzenie e-Deklaracji dla ")
                                    : QStringLiteral(". Sprawdzanie Deklaracji dla ")) +
              L,
          LiniaStartu);

    TDeklaracjeLista& lista = kreator_.Deklaracje();
    OnScreenForm* edytor = kreator_.EkranObliczen();
    lista.Add(forma, tpPodatnik, edytor);
    // Add returns no index, so the new form is found again by its type; if it cannot be found, the
    // item is abandoned with BladDanychImportu.
    const int I = lista.IndexOf(forma, tpPodatnik);
    if (I < 0)
        throw BladDanychImportu(QStringLiteral("nie można utworzyć formularza"));
    TVXTReport& r = *lista.GetReport(I);
    if (!wartPod.isEmpty()) {
        lista.AddAnnex(I, dPITZG, tpPodatnik, edytor, 0);
        UstawPITZG(I, wartPod, tpPodatnik);
    }
    if (!wartMal.isEmpty()) {
        lista.AddAnnex(I, dPITZG, tpMalzonek, edytor, 0);
        UstawPITZG(I, wartMal, tpMalzonek);
    }

    Opcje().global_deklaracjeZainicjowanePierwszyRaz().clear();

    TKreatorDaneNode& g = kreator_.Dane().Globalne();
    g.SetWartoscAsInteger(QStringLiteral("rok_deklaracyjny"), RokPodatkowy);
    g.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), NazwaUrzeduSkarbowego(TekstWezla(pozycja, tns("KodUrzeduP"))));
    g.SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), o.id);
    g.SetWartoscAsString(QStringLiteral("pod_Nazwisko"), o.nazwisko);
    g.SetWartoscAsString(QStringLiteral("pod_Imie1"), o.imie);
    // Every employee's own birth date, never the one of the employee before.
    g.SetWartoscAsDate(QStringLiteral("pod_dataur"), 0);
    const std::optional<double> dataUr = DataUrodzenia(o.dataUr);
    if (!dataUr) {
        // The form is removed before the error is reported, so a bad date leaves no half-built
        // declaration in the list.
        UsunGlowny();
        return bladPracownika(QStringLiteral("błędna data urodzenia (%1)").arg(L));
    }
    g.SetWartoscAsDate(QStringLiteral("pod_dataur"), *dataUr);
    UstawAdres(g, QStringLiteral("pod"), adres);

    SumyPIT11 sumyPod;
    // The sums start from this file's items; only the later files (n+1 to 3) are searched for
    // duplicates, because an earlier file that held this employee would already have handled and
    // erased it.
    SumujPozycjePIT11(sumyPod, szczegoly);
    QString xml2, xml3;
    for (int plikDubletu = n + 1; plikDubletu <= 3; ++plikDubletu) {
        // j is the item index in that file: -1 when absent, -2 after a read error. A match at
        // index 4 in file 3, for example, adds " XML3(5)" to the summary.
        const int j = DodajKwotyDubletu(pliki.pracownicy[plikDubletu - 1], K, sumyPod);
        if (j == -2) {
            UsunGlowny();
            return false;
        }
        if (j >= 0)
            (plikDubletu == 2 ? xml2 : xml3) = QStringLiteral(" XML%1(%2)").arg(plikDubletu).arg(j + 1);
    }
    const QString D = (xml2.isEmpty() && xml3.isEmpty()) ? QString() : QStringLiteral("[dubl.:") + xml2 + xml3 + QStringLiteral("] ");

    UstawSposobICel(r, forma, W.sposob);
    // Foreign amounts are merged into the sums before the incomes are written, so the income cells
    // include them.
    if (!wartPod.isEmpty())
        UstawKwotyZagraniczne(sumyPod, wartPod);
    WpiszPrzychodyIUlgi(r, forma, false, sumyPod);
    if (!wartPod.isEmpty())
        DodajPrzychodyPIT36(r, wartPod, false);
    UstawSkladki(r, forma, false, sumyPod);
    // The amount text from the CSV becomes 0 when it does not parse as a number.
    ZapiszKwote(r, PrefiksFormy(forma) + QStringLiteral("_KWOTA_AUT"), parseNumberOr(W.kwota, 0));
    OdswiezRaport(r);

    // All spouse values are cleared for every employee first, so a spouse of an earlier employee
    // never carries over.
    g.SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), false);
    for (const char* nazwa : {"mal_PESEL_NIP", "mal_Nazwisko", "mal_Imie1", "mal_kraj", "mal_wojewodztwo", "mal_powiat",
                              "mal_gmina", "mal_ulica", "mal_nrdomu", "mal_nrlokalu", "mal_miejscowosc",
                              "mal_kodpocztowy"})
        g.SetWartoscAsString(QLatin1String(nazwa), QString());
    g.SetWartoscAsDate(QStringLiteral("mal_dataur"), 0);

    if (!T.isEmpty()) {
        auto bladMalzonka = [&](const QString& tekst) {
            linia(P + QStringLiteral("Błąd danych małżonka: ") + tekst + QStringLiteral(" (") + T + QLatin1Char(')'),
                  LiniaBledu);
            p.bladPracownikow = true;
            UsunGlowny();
            return false;
        };
        // From here on, any spouse error removes the main form and stops the file through
        // bladMalzonka.
        g.SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
        linia(QStringLiteral("Dodawanie danych małżonka ") + T + (wartMal.isEmpty() ? QString() : QStringLiteral(" [PIT-ZG]")),
              LiniaStartu);
        g.SetWartoscAsString(QStringLiteral("mal_Nazwisko"), czesciT[1]);
        g.SetWartoscAsString(QStringLiteral("mal_Imie1"), czesciT[2]);
        const std::optional<double> dataMal = DataUrodzenia(czesciT[3]);
        if (!dataMal)
            return bladMalzonka(QStringLiteral("błędna data urodzenia"));
        g.SetWartoscAsDate(QStringLiteral("mal_dataur"), *dataMal);
        const QString kluczMal = czesciT[1] + QLatin1Char(';') + czesciT[2] + QLatin1Char(';') + czesciT[3];
        bool znaleziony = false;
        // The spouse's id and address come from the first employee file that lists the spouse,
        // searched from XML1; an error result (-2) counts as not found.
        for (int i = 0; i < 3 && !znaleziony; ++i)
            znaleziony = WczytajDaneMalzonka(pliki.pracownicy[i], kluczMal) >= 0;
        if (!znaleziony)
            return bladMalzonka(QStringLiteral("nie znaleziono danych"));
        SumyPIT11 sumyMal;
        // Unlike the employee's, the spouse's amounts are summed from all three files.
        for (int i = 0; i < 3; ++i)
            DodajKwotyDubletu(pliki.pracownicy[i], kluczMal, sumyMal);
        if (!wartMal.isEmpty())
            UstawKwotyZagraniczne(sumyMal, wartMal);
        WpiszPrzychodyIUlgi(r, forma, true, sumyMal);
        if (!wartMal.isEmpty())
            DodajPrzychodyPIT36(r, wartMal, true);
        UstawSkladki(r, forma, true, sumyMal);
    }

    // c is the number of child rows added. With none, ZerujSkladki runs for both persons and every
    // PIT/O's child rows are cleared, including a PIT/O that UstawUlgeArt27 has just added.
    const int c = WczytajDzieci(K, I, p);
    fLiczDzieci += c;
    if (!wartPod.isEmpty())
        UstawUlgeArt27(I, tpPodatnik);
    if (!wartMal.isEmpty())
        UstawUlgeArt27(I, tpMalzonek);
    if (c == 0) {
        ZerujSkladki(r, forma, false);
        ZerujSkladki(r, forma, true);
        WyczyscDzieciWszystkichPITO(I);
    }
    PrzepiszWplaconeZaliczki(r, forma);

    // Only the first and last two characters of the account number reach the summary: an IBAN
    // starting "PL" and ending "34" shows "[iban: PL..34]", or "[swift: PL..34]" when a SWIFT code
    // is given.
    QString rachunek = QStringLiteral("[iban: BRAK]");
    if (!W.iban.isEmpty())
        rachunek = (W.swift.isEmpty() ? QStringLiteral("[iban: ") : QStringLiteral("[swift: ")) + W.iban.left(2) +
                   QStringLiteral("..") + W.iban.right(2) + QLatin1Char(']');
    const QString osoba = o.nazwisko + QLatin1Char(' ') + o.imie + QStringLiteral(", ur. ") + o.dataUr;
    const QString wynik = P + QString::number(e) + QStringLiteral(". ") + osoba + QStringLiteral(" [s:") + W.sposob +
                          QLatin1Char(']') + D + (wartPod.isEmpty() ? QString() : QStringLiteral("[PIT-36]")) +
                          (c > 0 ? QStringLiteral("[dzieci: %1]").arg(c) : QString()) + QStringLiteral("[kwota: ") +
                          W.kwota + QLatin1Char(']') + rachunek + M;
    wyniki << wynik;
    if (dodanoWynik)
        dodanoWynik(wynik);
    linia(P + QStringLiteral("Dodano pracownika: ") + osoba + M, LiniaStartu);

    kreator_.WczytajListeDeklaracji();
    // The KRS text is padded on the left with '0' to a width of 10 before UstawOPP sets it.
    UstawOPP(r, forma, DopelnijZLewej(W.krs, QLatin1Char('0'), 10, true), W.cel);
    UstawRachunek(r, forma, W);
    kreator_.PrzeliczListeDeklaracji();

    QStringList bledy;
    // In creation mode the first word of the save result chooses the message: "EXIST" counts
    // nothing, while "ADD" and "EDIT" both count the declaration and its PIT/O annexes.
    if (tryb_ == tiTworzenie) {
        QStringList wynikZapisu;
        UtworzEDeklaracje(r, &kreator_.Dane(), &wynikZapisu);
        if (wynikZapisu.isEmpty()) {
            linia(QStringLiteral("Nie otrzymano informacji o utworzeniu e-Deklaracji"), LiniaBledu);
        } else if (wynikZapisu.first() == QLatin1String("EXIST")) {
            linia(QStringLiteral("e-Deklaracja już istnieje"), LiniaBledu);
        } else if (wynikZapisu.first() == QLatin1String("ADD") || wynikZapisu.first() == QLatin1String("EDIT")) {
            const bool dodana = wynikZapisu.first() == QLatin1String("ADD");
            linia(dodana ? QStringLiteral("e-Deklaracja została utworzona") : QStringLiteral("e-Deklaracja została zastąpiona"),
                  dodana ? LiniaSukcesu : LiniaZwykla);
            fLiczPit37 += 1;
            fLiczPitO += r.AnnexList().CountReportByName(RodzajPITO(), 0);
        }
    } else {
        // In check mode every declaration and annex in the list goes into the income total S that
        // is passed to the checker; its errors are collected in bledy.
        std::vector<TVXTReport*> raporty;
        for (int i = 0; i < lista.Count(); ++i) {
            TVXTReport* g0 = lista.GetReport(i);
            raporty.push_back(g0);
            for (int a = 0; a < g0->AnnexList().Count(); ++a)
                raporty.push_back(g0->AnnexList().GetAnnex(a));
        }
        const double S = DochodZestawu(raporty);
        SprawdzDeklaracjeZZalacznikami(KontekstZestawu(lista, kreator_.Dane().Metoda()), &r, nullptr, &bledy, S);
    }

    // The forms are removed in both modes, so each employee starts on an empty list.
    UsunGlowny();
    if (tryb_ != tiTworzenie) {
        if (bledy.isEmpty()) {
            linia(QStringLiteral("Nie wykryto błedów."), LiniaSukcesu);
        } else {
            linia(bledy.join(QLatin1Char('\n')), LiniaBledu);
            // Checked employees with errors are listed by key at the end of the run, and
            // bledySprawdzenia stops the remaining files.
            p.pominieci << K;
            p.bledySprawdzenia = true;
        }
    }
    // Erasing marks the employee as found; whatever is left in wybrani after all files is reported
    // as missing.
    wybrani.erase(wybrani.begin() + R);
    fLiczPracownikow += 1;
    return true;
}

int ImportMasowy::WczytajDzieci(const QString& klucz, int I, Przebieg& p)
{
    TDeklaracjeLista& lista = kreator_.Deklaracje();
    TVXTReport& glowny = *lista.GetReport(I);
    int c = 0;
    auto blad = [&](const QString& tekst) {
        linia(tekst, LiniaBledu);
        p.bladDzieci = true;
        return c;
    };
    for (const WierszListy& w : p.dzieci) {
        // A row with the wrong field count ends the search and flags the children data, even when
        // the row belongs to another employee, because the count is checked before the key.
        if (w.pola.size() != PolaDzieci)
            return blad(QStringLiteral("Błąd danych dziecka: nieprawidłowa liczba danych (dziecko nr %1)").arg(w.linia));
        const QStringList& f = w.pola;
        if (!rowneBezWielkosci(f[1] + QLatin1Char(';') + f[2] + QLatin1Char(';') + f[3], klucz))
            continue;
        linia(QStringLiteral("Znaleziono dziecko: ") + f[4] + QLatin1Char(' ') + f[5] + QStringLiteral(", ur. ") + f[6],
              LiniaStartu);
        // Each PIT/O copy holds LimitDzieciPITO children; the child whose c equals the limit opens
        // copy 1 at row 1.
        const int kopia = c / LimitDzieciPITO;
        const int wiersz = c % LimitDzieciPITO + 1;
        if (wiersz == 1)
            lista.AddAnnex(I, dPITO, tpPodatnik, kreator_.EkranObliczen(), kopia);
        TVXTReport* pito = ZalacznikGlownego(glowny, dPITO, tpPodatnik, kopia);
        if (!pito)
            return blad(QStringLiteral("Błędne lub uszkodzone dane dzieci."));
        // A new copy starts with all its child rows and both persons' art. 27 reliefs cleared.
        if (wiersz == 1) {
            WyczyscDzieciPITO(*pito);
            ZerujUlgeArt27(*pito, tpPodatnik);
            ZerujUlgeArt27(*pito, tpMalzonek);
        }
        const QString nr = QString::number(wiersz);
        const QString R = QStringLiteral("kom_pitO_");
        pito->GetCell(R + QStringLiteral("pesel_dziecko") + nr)->SetAsString(f[7]);
        pito->GetCell(R + QStringLiteral("imie_dziecko") + nr)->SetAsString(f[5]);
        pito->GetCell(R + QStringLiteral("nazwisko_dziecko") + nr)->SetAsString(f[4]);
        // The birth date is written only when it is ten characters long; otherwise the date cell
        // stays as WyczyscDzieciPITO left it.
        if (f[6].size() == 10) {
            const std::optional<double> data = DataUrodzenia(f[6]);
            if (!data)
                return blad(QStringLiteral("Błąd danych dziecka: błędna data urodzenia (dziecko nr %1)").arg(w.linia));
            pito->GetCell(R + QStringLiteral("data_ur_dziecko") + nr)->SetAsDate(*data);
        }
        const auto miesiacePod = parseInteger(f[8]);
        const auto miesiaceMal = parseInteger(f[9]);
        // Both month counts must parse as integers, or the children data is flagged and the search
        // ends.
        if (!miesiacePod || !miesiaceMal)
            return blad(QStringLiteral("Błędne lub uszkodzone dane dzieci."));
        pito->GetCell(R + QStringLiteral("liczba_miesiecy_podatnik") + nr)->SetAsInteger(static_cast<int>(*miesiacePod));
        pito->GetCell(R + QStringLiteral("liczba_miesiecy_malzonek") + nr)->SetAsInteger(static_cast<int>(*miesiaceMal));
        OdswiezRaport(*pito);
        ++c;
    }
    return c;
}

int ImportMasowy::WczytajDaneMalzonka(const QString& plik, const QString& kluczMalzonka)
{
    // Returns the index of the spouse's item, -1 when the spouse is absent, or -2 after a read or
    // data error has been reported.
    try {
        const xml::Document& d = dokument(plik);
        const std::vector<xml::Element> pozycje = PozycjePliku(d);
        for (size_t j = 0; j < pozycje.size(); ++j) {
            const xml::Element podmiot = pozycje[j].firstChild(tns("Podmiot2"));
            const OsobaPozycji o = CzytajOsobe(podmiot.firstChild(tns("OsobaFizyczna")));
            if (!rowneBezWielkosci(o.klucz(), kluczMalzonka))
                continue;
            const xml::Element adres = podmiot.firstChild(tns("AdresZamieszkania"));
            // A missing address is thrown into the catch below, so it is reported like a damaged
            // file and returns -2.
            if (!adres)
                throw BladDanychImportu(QStringLiteral("brak adresu zamieszkania"));
            TKreatorDaneNode& g = kreator_.Dane().Globalne();
            g.SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), o.id);
            UstawAdres(g, QStringLiteral("mal"), adres);
            return static_cast<int>(j);
        }
        return -1;
    } catch (const std::exception& e) {
        KomunikatOK(QStringLiteral("Błędne lub uszkodzone dane małżonka do dubletów (XML2): ") + QString::fromUtf8(e.what()));
        return -2;
    }
}

int ImportMasowy::DodajKwotyDubletu(const QString& plik, const QString& klucz, SumyPIT11& sumy)
{
    // Adds the detailed amounts of the first matching item that has them to sumy; a matching item
    // without PozycjeSzczegolowe is skipped and the search goes on.
    try {
        const xml::Document& d = dokument(plik);
        const std::vector<xml::Element> pozycje = PozycjePliku(d);
        for (size_t j = 0; j < pozycje.size(); ++j) {
            const xml::Element podmiot = pozycje[j].firstChild(tns("Podmiot2"));
            if (!rowneBezWielkosci(CzytajOsobe(podmiot.firstChild(tns("OsobaFizyczna"))).klucz(), klucz))
                continue;
            const xml::Element szczegoly = pozycje[j].firstChild(tns("PozycjeSzczegolowe"));
            if (!szczegoly)
                continue;
            SumujPozycjePIT11(sumy, szczegoly);
            return static_cast<int>(j);
        }
        return -1;
    } catch (const std::exception& e) {
        KomunikatOK(QStringLiteral("Błędne lub uszkodzone dane pracowników do dubletów (XML2): ") + QString::fromUtf8(e.what()));
        return -2;
    }
}

void ImportMasowy::UstawPITZG(int I, const QStringList& wartosci, TTypPodatnika osoba)
{
    // Fills PIT/ZG copy 0 of the person: the country name when NazwaKraju resolves it, and the two
    // amounts only when they are positive, so zero leaves those cells unchanged.
    TVXTReport* zg = ZalacznikGlownego(*kreator_.Deklaracje().GetReport(I), dPITZG, osoba, 0);
    if (!zg)
        return;
    if (const QString kraj = NazwaKraju(wartosci.value(0)); !kraj.isEmpty())
        zg->GetCell(QStringLiteral("kom_pitZG_kraj"))->SetAsString(kraj);
    if (const double v = WartoscZagraniczna(wartosci, 2); v > 0)
        ZapiszKwote(*zg, QStringLiteral("kom_pitZG_osobista_art27_ust9"), v);
    if (const double v = WartoscZagraniczna(wartosci, 3); v > 0)
        ZapiszKwote(*zg, QStringLiteral("kom_pitZG_osobista_podatek"), v);
    OdswiezRaport(*zg);
}

void ImportMasowy::UstawUlgeArt27(int I, TTypPodatnika osoba)
{
    TDeklaracjeLista& lista = kreator_.Deklaracje();
    TVXTReport& r = *lista.GetReport(I);
    // Only a PIT-36 carries foreign income; the report is loaded and recalculated first so that
    // the income total read below is current.
    if (r.Tag != dPIT36)
        return;
    r.LoadData();
    r.CalcData(nullptr);
    const double dt = r.GetCell(osoba == tpPodatnik ? QStringLiteral("kom_pit36_doch_1_suma_dochod")
                                                    : QStringLiteral("kom_pit36_doch_2_suma_dochod"))
                          ->AsFloat();
    const TVXTAnnexList& z = r.AnnexList();
    const QString zg = QStringLiteral("PIT/ZG");
    const double f = z.SumCellByNameFloat(zg, QStringLiteral("kom_pitZG_razem_art27_ust8"), osoba, nullptr) +
                     z.SumCellByNameFloat(zg, QStringLiteral("kom_pitZG_razem_art27_ust9"), osoba, nullptr);
    const double tx = z.SumCellByNameFloat(zg, QStringLiteral("kom_pitZG_razem_podatek"), osoba, nullptr);
    // The income passed on is the person's total less foreign income, floored at 0; a total of
    // 50000 with 60000 foreign, for example, gives 0.
    const double ulga = ObliczUlgeArt27(dt - f > 0 ? dt - f : 0, f, tx);
    TVXTReport* pito = ZalacznikGlownego(r, dPITO, tpPodatnik, 0);
    // A positive relief creates PIT/O copy 0 when the form has none; a zero relief only clears the
    // cell in an existing PIT/O.
    if (ulga > 0) {
        if (z.CountReportByName(RodzajPITO(), 0) == 0) {
            lista.AddAnnex(I, dPITO, tpPodatnik, kreator_.EkranObliczen(), 0);
            pito = ZalacznikGlownego(r, dPITO, tpPodatnik, 0);
        }
        if (!pito)
            return;
        ZapiszKwote(*pito,
                    osoba == tpPodatnik ? QStringLiteral("kom_pitO_ulga_art27_podatnik")
                                        : QStringLiteral("kom_pitO_ulga_art27_malzonek"),
                    ulga);
        OdswiezRaport(*pito);
    } else if (pito) {
        ZerujUlgeArt27(*pito, osoba);
    }
}

void ImportMasowy::ZerujUlgeArt27(TVXTReport& pito, TTypPodatnika osoba)
{
    ZapiszKwote(pito,
                osoba == tpPodatnik ? QStringLiteral("kom_pitO_ulga_art27_podatnik")
                                    : QStringLiteral("kom_pitO_ulga_art27_malzonek"),
                0);
    OdswiezRaport(pito);
}

void ImportMasowy::WyczyscDzieciPITO(TVXTReport& pito)
{
    const QString R = QStringLiteral("kom_pitO_");
    for (int i = 1; i <= LimitDzieciPITO; ++i) {
        const QString nr = QString::number(i);
        for (const char* pole : {"pesel_dziecko", "imie_dziecko", "nazwisko_dziecko"})
            pito.GetCell(R + QLatin1String(pole) + nr)->SetAsString(QString());
        pito.GetCell(R + QStringLiteral("data_ur_dziecko") + nr)->SetAsDate(0);
        pito.GetCell(R + QStringLiteral("liczba_miesiecy_podatnik") + nr)->SetAsInteger(0);
        pito.GetCell(R + QStringLiteral("liczba_miesiecy_malzonek") + nr)->SetAsInteger(0);
    }
    OdswiezRaport(pito);
}

void ImportMasowy::WyczyscDzieciWszystkichPITO(int I)
{
    const TVXTAnnexList& z = kreator_.Deklaracje().GetReport(I)->AnnexList();
    for (int a = 0; a < z.Count(); ++a)
        if (z.GetAnnex(a)->Tag == dPITO)
            WyczyscDzieciPITO(*z.GetAnnex(a));
}

void ImportMasowy::UstawSposobICel(TVXTReport& r, TDeklaracja forma, const QString& sposob)
{
    const QString F = PrefiksFormy(forma);
    // The default is "_sposob_1". Cells are only ever set to true, so cells already true stay
    // true.
    QStringList komorki{QStringLiteral("_sposob_1")};
    for (const SposobOpodatkowania& s : SposobyOpodatkowania())
        if (sposob == QLatin1String(s.kod))
            komorki = s.komorki;
    for (const QString& k : komorki)
        r.GetCell(F + k)->SetAsBoolean(true);
    // The correction flag chooses purpose 1 or purpose 2, and a correction also ticks
    // "_korekta_1".
    r.GetCell(F + QStringLiteral("_cel_1"))->SetAsBoolean(!pliki.czyKorekta);
    r.GetCell(F + QStringLiteral("_cel_2"))->SetAsBoolean(pliki.czyKorekta);
    if (r.GetCell(F + QStringLiteral("_cel_2"))->AsBoolean())
        r.GetCell(F + QStringLiteral("_korekta_1"))->SetAsBoolean(true);
}

void ImportMasowy::UstawOPP(TVXTReport& r, TDeklaracja forma, const QString& krs, const QString& cel)
{
    const QString F = PrefiksFormy(forma);
    // Both cells are cleared first and refilled only for purpose 1 when a KRS number is given.
    r.GetCell(F + QStringLiteral("_krs"))->SetAsString(QString());
    r.GetCell(F + QStringLiteral("_cel"))->SetAsString(QString());
    if (r.GetCell(F + QStringLiteral("_cel_1"))->AsBoolean() && !krs.isEmpty()) {
        r.GetCell(F + QStringLiteral("_krs"))->SetAsString(krs);
        r.GetCell(F + QStringLiteral("_cel"))->SetAsString(cel);
    }
}

void ImportMasowy::UstawRachunek(TVXTReport& r, TDeklaracja forma, const WybranyPracownik& w)
{
    const QString F = PrefiksFormy(forma);
    const double zwrot = r.GetCell(forma == dPIT36 ? QStringLiteral("kom_pit36_nadplata_zwrot")
                                                   : QStringLiteral("kom_pit37_laczna_kwota_zwrotu"))
                             ->AsFloat();
    // Account data is written only when an IBAN is given and the form shows a refund above 0; the
    // resignation flag is set together with it.
    if (w.iban.isEmpty() || zwrot <= 0)
        return;
    r.GetCell(F + QStringLiteral("_rezygnacja_podatnik"))->SetAsBoolean(true);
    if (!w.krajBank.isEmpty())
        r.GetCell(F + QStringLiteral("_krajbank"))->SetAsString(w.krajBank);
    if (!w.walutaBank.isEmpty())
        r.GetCell(F + QStringLiteral("_bank_waluta"))->SetAsString(w.walutaBank);
    r.GetCell(F + QStringLiteral("_iban"))->SetAsString(w.iban);
    if (!w.swift.isEmpty())
        r.GetCell(F + QStringLiteral("_swift"))->SetAsString(w.swift);
}

void ImportMasowy::PrzepiszWplaconeZaliczki(TVXTReport& r, TDeklaracja forma)
{
    if (forma != dPIT36)
        return;
    // For a PIT-36 the advances total is copied into the paid-advances cell and the report is
    // recalculated; a PIT-37 is left as it is.
    ZapiszKwote(r, QStringLiteral("kom_pit36_suma_wp_zaliczek"), r.GetCell(QStringLiteral("kom_pit36_suma_zaliczek"))->AsFloat());
    OdswiezRaport(r);
}

} // namespace davevo
