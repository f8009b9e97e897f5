// Rows the annual returns share.

#include "checker/wiersze_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "platform/text/date_text.h"

namespace davevo {

namespace {

// The address rows compare the country as typed, upper-cased in the letters
// a to z only and not trimmed: " Polska" is a foreign country there.
QString wielkieAscii(QString s)
{
    // Only the ASCII letters a to z are shifted to upper case, so Polish letters keep their case
    // and spaces stay: " polska" becomes " POLSKA", which wPolsce does not take as Poland.
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

// The bank country trimmed and upper-cased.
QString krajBanku(const Ocena& o, const QString& komorka) { return o.st(komorka).toUpper(); }

// Counts the reports named "ORD-ZU" in this report's attachment list; the purpose rows of
// WierszeCelu only test this count against 0.
int zalacznikiORDZU(const Ocena& o) { return o.raport().AnnexList().CountReportByName(QStringLiteral("ORD-ZU"), 0); }

// Adds the amounts of the cells in list order; an empty list gives 0.
double suma(const Ocena& o, const QStringList& komorki)
{
    double s = 0.0;
    for (const QString& k : komorki)
        s += o.f(k);
    return s;
}

// Stops at the first cell above 0; zero and negative amounts never count, and an empty list gives
// false.
bool jakasDodatnia(const Ocena& o, const QStringList& komorki)
{
    for (const QString& k : komorki)
        if (o.f(k) > 0)
            return true;
    return false;
}

// Built anew on every call from the tax year and the four annual employee-cost constants, each
// written by KwotaStala, one dash line per case. WierszKosztowPracy calls it only when the notice
// is shown.
QString tekstKosztowPracy()
{
    const QString rok = QString::number(RokPodatkowy);
    return QStringLiteral("Do obliczenia dochodu uzyskanego w ") + rok
        + QStringLiteral(" r. z tytułu stosunku służbowego, stosunku pracy, spółdzielczego stosunku pracy oraz pracy "
                         "nakładczej, roczne koszty uzyskania przychodów wynoszą nie więcej niż:")
        + QStringLiteral("\n\n") + QStringLiteral("- ") + KwotaStala(KosztyJedenStosunek)
        + QStringLiteral(" zł, w przypadku gdy podatnik uzyskiwał przychody z tytułu jednego stosunku pracy (stosunków "
                         "pokrewnych),")
        + QStringLiteral("\n") + QStringLiteral("- ") + KwotaStala(KosztyJedenStosunekDojazd)
        + QStringLiteral(" zł, w przypadku gdy miejsce stałego lub czasowego zamieszkania podatnika w roku podatkowym "
                         "było położone poza miejscowością, w której znajduje się zakład pracy, a podatnik ")
        + QStringLiteral("nie uzyskiwał dodatku za rozłąkę lub nie otrzymywał zwrotu kosztów dojazdu (z wyjątkiem, gdy "
                         "zwrócone koszty zostały zaliczone do przychodów podlegających opodatkowaniu),")
        + QStringLiteral("\n") + QStringLiteral("- ") + KwotaStala(KosztyWieleStosunkow)
        + QStringLiteral(" zł, w przypadku gdy podatnik uzyskiwał przychody równocześnie z więcej niż jednego stosunku "
                         "pracy (stosunków pokrewnych),")
        + QStringLiteral("\n") + QStringLiteral("- ") + KwotaStala(KosztyWieleStosunkowDojazd)
        + QStringLiteral(" zł, w przypadku gdy podatnik uzyskiwał przychody równocześnie z więcej niż jednego stosunku "
                         "pracy (stosunków pokrewnych), a miejsce stałego lub czasowego zamieszkania podatnika było "
                         "położone poza ")
        + QStringLiteral("miejscowością, w której znajduje się zakład pracy, a podatnik nie uzyskiwał dodatku za rozłąkę "
                         "lub nie otrzymywał zwrotu kosztów dojazdu ")
        + QStringLiteral("(z wyjątkiem, gdy zwrócone koszty zostały zaliczone do przychodów podlegających opodatkowaniu). "
                         "WYJĄTEK: Gdy te koszty są udokumentowane biletami imiennymi można wpisać całą kwotę.");
}

// The contract-costs notice: the 20% rule, proven higher costs, and the annual cap of
// KosztyWieleStosunkow for several sources, written with KwotaZSeparatorami.
QString tekstKosztowUmow()
{
    return QStringLiteral("Koszty uzyskania przychodów przysługują w wysokości 20% przychodu, pomniejszonego o potrącone "
                          "przez płatnika, ze środków podatnika, w danym miesiącu składki na ubezpieczenia społeczne "
                          "wymienione w art. 26 ust. 1 pkt 2 lit.b ustawy, których podstawę wymiaru stanowi ten przychód.")
        + QStringLiteral("\n\n")
        + QStringLiteral("Jeżeli podatnik udowodni, że koszty uzyskania przychodów były wyższe niż wynikające z "
                         "zastosowania wyżej podanej normy procentowej (20%), koszty uzyskania przyjmuje się w wysokości "
                         "kosztów faktycznie poniesionych.")
        + QStringLiteral("\n\n")
        + QStringLiteral("Jeżeli podatnik tego samego rodzaju przychody uzyskiwał od więcej niż jednego podmiotu albo od "
                         "tego samego podmiotu ale z tytułu kilku stosunków prawnych, roczne koszty uzyskania przychodu "
                         "nie mogą w ")
        + QString::number(RokPodatkowy) + QStringLiteral(" r. przekroczyć ") + KwotaZSeparatorami(KosztyWieleStosunkow)
        + QStringLiteral(" zł.");
}

// Month and day are padded to two digits and the year is written as is, so 5 January 2023 reads
// "2023-01-05".
QString TekstNajwczesniejszejDaty(const QDate& od)
{
    const QChar zero = QLatin1Char('0');
    return QStringLiteral("Data nie może być wcześniejsza niż: ") + QString::number(od.year()) + QLatin1Char('-')
        + DopelnijZLewej(QString::number(od.month()), zero, 2) + QLatin1Char('-')
        + DopelnijZLewej(QString::number(od.day()), zero, 2);
}

// Shared by WierszIBAN and the invalid-account row of WierszeRachunku.
const char* const NiepoprawnyIBAN =
    "Numer IBAN wymaga odpowiedniego formatu. Np. dla polskiego konta: PL (26 cyfrowy numer konta)";

// Shared by both missing-amount notices, WierszBrakuKwot and WierszBrakuKwotUmow.
const char* const UzupelnijKwoty =
    "Pole przychód, koszty lub zaliczka jest puste. Upewnij się, że wprowadziłeś wszystkie niezbędne kwoty.";

} // namespace

// Two rows on the same cell, the empty check first. The second row's text is built on evaluation
// and starts with the office's own cell value.
std::vector<Regula> WierszeUrzedu(const QString& urzad, const char* pozycja)
{
    return {
        {pozycja, urzad, mkError, pusta(), P},
        {pozycja, urzad, mkError, [urzad](Ocena& o) { return !CzyUrzadNieWyspecjalizowany(o.s(urzad)); },
         [urzad](const Ocena& o) {
             return o.s(urzad)
                 + QStringLiteral(" jest Wyspecjalizowanym Urzędem Skarbowym. Dla bieżącej deklaracji należy wybrać "
                                  "inny US w danych podatnika.");
         }},
    };
}

// The number row comes before the two office rows, so the messages follow that order.
std::vector<Regula> WierszeIdentyfikacji(const QString& numer, const char* pozycjaNumeru, const QString& urzad,
                                         const char* pozycjaUrzedu)
{
    return razem(std::vector<Regula>{{pozycjaNumeru, numer, mkError, pusta(), P}}, WierszeUrzedu(urzad, pozycjaUrzedu));
}

// All four box names come from the form's prefix; for "kom_pit37_" the first box is
// "kom_pit37_cel_1".
std::vector<Regula> WierszeCelu(const QString& prefiks, const PozycjeCelu& p)
{
    const QString cel1 = prefiks + QLatin1String("cel_1");
    const QString cel2 = prefiks + QLatin1String("cel_2");
    const QString korekta1 = prefiks + QLatin1String("korekta_1");
    const QString korekta2 = prefiks + QLatin1String("korekta_2");
    std::vector<Regula> r;
    // This row is always pushed first, because the skip count set on r.front() below must belong
    // to it.
    r.push_back({p.brakCelu, cel1, mkError, [=](Ocena& o) { return !o.b(cel1) && !o.b(cel2); },
                 "Nie wybrano celu złożenia formularza"});
    // Optional rows are added only when the form gives them a position, so the number of rows
    // depends on the form.
    if (p.rodzajPrzyZlozeniu)
        r.push_back({p.rodzajPrzyZlozeniu, cel2, mkError,
                     [=](Ocena& o) { return o.b(cel1) && (o.b(korekta1) || o.b(korekta2)); },
                     "Jeżeli wybrany jest rodzaj korekty należy wybrać korektę zeznania"});
    if (p.brakRodzaju)
        r.push_back({p.brakRodzaju, korekta1, mkError,
                     [=](Ocena& o) { return o.b(cel2) && !o.b(korekta1) && !o.b(korekta2); },
                     "Należy wybrać rodzaj korekty"});
    if (p.brakORDZU)
        r.push_back({p.brakORDZU, korekta2, mkError,
                     [=](Ocena& o) { return o.b(korekta2) && o.b(cel2) && zalacznikiORDZU(o) == 0; },
                     p.tekstBrakuORDZU ? p.tekstBrakuORDZU : "Do deklaracji należy dołączyć załącznik ORD-ZU."});
    // Pushed with no check of its position, as the last row.
    r.push_back({p.ORDZUBezKorekty, cel2, mkError, [=](Ocena& o) { return zalacznikiORDZU(o) > 0 && !o.b(cel2); },
                 "Do deklaracji dołączony jest załącznik ORD-ZU. Jako cel złożenia należy wybrać korektę."});
    // With no purpose chosen every later row is skipped. With all five rows the vector has size 5
    // and pomin is 4; with only the two fixed rows it is 1.
    r.front().pomin = static_cast<int>(r.size()) - 1;
    return r;
}

Warunek jestSposob(const QString& prefiks)
{
    // True as soon as any of the four method boxes of the prefix is ticked.
    return [prefiks](Ocena& o) {
        for (const char* k : {"sposob_1", "sposob_2", "sposob_3", "sposob_4"})
            if (o.b(prefiks + QLatin1String(k)))
                return true;
        return false;
    };
}

std::vector<Regula> WierszeSposobu(const QString& prefiks, const char* pozycja)
{
    const QString s1 = prefiks + QLatin1String("sposob_1");
    const QString s2 = prefiks + QLatin1String("sposob_2");
    const QString s3 = prefiks + QLatin1String("sposob_3");
    const QString s4 = prefiks + QLatin1String("sposob_4");
    const Warunek sposob = jestSposob(prefiks);
    return {
        {pozycja, s1, mkError, [sposob](Ocena& o) { return !sposob(o); }, "Nie wybrano sposobu opodatkowania", 2},
        {pozycja, s1, mkError,
         [=](Ocena& o) { return (o.b(s2) || o.b(s3)) && !o.globalna(QStringLiteral("malzonek_wybr")); },
         "Nie zdefiniowano danych małżonka. Wróć na krok \"Wybór podatnika\" lub wybierz inny sposób opodatkowania"},
        {pozycja, s1, mkError,
         [=](Ocena& o) { return o.globalna(QStringLiteral("malzonek_wybr")) && (o.b(s1) || o.b(s4)); },
         "Do rozliczenia dodałeś małżonka, nie możesz wybrać rozliczenia indywidualnego ani dla osób samotnie "
         "wychowujących dzieci"},
    };
}

std::vector<Regula> WierszeOsoby(const QString& prefiks, const QString& osoba, const PozycjeOsoby& p)
{
    std::vector<Regula> r;
    // The number row is added only with a position; without one the person has just the three rows
    // below.
    if (p.numer)
        r.push_back({p.numer, prefiks + QLatin1String("NIP_PESEL_") + osoba, mkError, pusta(), P});
    r.push_back({p.nazwisko, prefiks + QLatin1String("nazwisko_") + osoba, mkError, pusta(), P});
    r.push_back({p.imie, prefiks + QLatin1String("imie_") + osoba, mkError, pusta(), P});
    // The birth date is tested by bezDaty rather than pusta, since it is read as a date and not as
    // text.
    r.push_back({p.dataUrodzenia, prefiks + QLatin1String("data_ur_") + osoba, mkError, bezDaty(), P});
    return r;
}

Warunek wPolsce(const QString& kraj)
{
    // The comparison is exact after wielkieAscii, so "polska" matches but " Polska" and "Polska "
    // do not.
    return [kraj](Ocena& o) { return wielkieAscii(o.s(kraj)) == u"POLSKA"; };
}

std::vector<Regula> WierszeAdresu(const QString& prefiks, const QString& osoba, const PozycjeAdresu& p)
{
    const QString kraj = prefiks + QLatin1String("kraj_") + osoba;
    const Warunek polska = wPolsce(kraj);
    const std::array<const char*, 5> komorki = {"wojew_", "powiat_", "gmina_", "miasto_", "kod_poczt_"};
    std::vector<Regula> r;
    // The skip count is the five Polish cells plus the foreign-town row, 5 + 1 = 6, so every
    // address row after the country is skipped when this one fires.
    r.push_back({p.kraj, kraj, mkError, pusta(), P, static_cast<int>(komorki.size()) + 1});
    // Row n takes position p.polska[n] and cell komorki[n] + person, so both arrays must list
    // province, county, commune, town and postal code in the same order.
    for (size_t n = 0; n < komorki.size(); ++n)
        r.push_back({p.polska[n], prefiks + QLatin1String(komorki[n]) + osoba, mkError,
                     [polska](Ocena& o) { return polska(o) && o.s(o.komorka()).isEmpty(); }, P});
    // The town cell gets a second row for foreign addresses; the two conditions exclude each
    // other, so at most one of them reports it.
    r.push_back({p.miastoZagranica, prefiks + QLatin1String("miasto_") + osoba, mkError,
                 [polska](Ocena& o) { return !polska(o) && o.s(o.komorka()).isEmpty(); }, P});
    return r;
}

Regula WierszUlgiDlaMlodych(const QString& prefiks, const QString& sufiks, const char* pozycja,
                            const char* pozycjaPraktyk)
{
    const QString ulga = prefiks + QLatin1String("ulga_mlodzi") + sufiks;
    const QString praktyki = prefiks + QLatin1String("zwolnione_praktyki") + sufiks;
    // Fires when the apprenticeship revenue is above 0 and the relief box is not ticked; the text
    // names the revenue's position.
    return {pozycja, ulga, mkError, [=](Ocena& o) { return o.f(praktyki) > 0 && !o.b(ulga); },
            QStringLiteral("W przypadku wypełnienia poz. ") + QLatin1String(pozycjaPraktyk)
                + QStringLiteral(", należy wskazać Ulgę dla młodych.")};
}

Regula WierszLimituZwolnien(const char* pozycja, const QStringList& komorki)
{
    // The first cell of the list is marked, so the list must not be empty. The limit is strict: a
    // sum equal to LimitUlgZerowych passes.
    return {pozycja, komorki.front(), mkError, [komorki](Ocena& o) { return suma(o, komorki) > LimitUlgZerowych; },
            QStringLiteral("Suma kwot zwolnienia jest limitowana i nie powinna przekroczyć kwoty ")
                + KwotaNajkrotsza(LimitUlgZerowych) + QStringLiteral(" zł")};
}

Regula WierszLimituKosztowPraw(const char* pozycja, const QStringList& komorki)
{
    // As above with LimitKosztowPraw: the sum over all cells is compared, and the first cell is
    // marked.
    return {pozycja, komorki.front(), mkError, [komorki](Ocena& o) { return suma(o, komorki) > LimitKosztowPraw; },
            QStringLiteral("Kwota kosztów dotyczących praw autorskich jest limitowana i nie powinna przekroczyć kwoty ")
                + KwotaNajkrotsza(LimitKosztowPraw) + QStringLiteral(" zł")};
}

Regula WierszParyUlgi(const char* pozycja, const QString& kwota, const QString& pole)
{
    return {pozycja, kwota, mkError,
            [=](Ocena& o) { return o.b(pole) ? !(o.f(kwota) > 0) : o.f(kwota) != 0; }, W};
}

Regula WierszWykluczenia(const char* pozycja, const QString& komorka, const QString& druga, const char* pozycjaDrugiej)
{
    // Fires only when both boxes are ticked; the text names the other box's position.
    return {pozycja, komorka, mkError, [=](Ocena& o) { return o.b(komorka) && o.b(druga); },
            QStringLiteral("Pole nie może być zaznaczone gdy wybrana jest poz. ") + QLatin1String(pozycjaDrugiej)};
}

Regula WierszDoliczenia(const char* pozycja, const QString& tytul, const QString& kwota)
{
    // A positive amount with an empty title fires; a title with no amount is not reported here.
    return {pozycja, tytul, mkError, [=](Ocena& o) { return o.f(kwota) > 0 && o.s(tytul).isEmpty(); },
            "Należy wymienić tytuł doliczenia"};
}

std::vector<Regula> WierszeGrupyPITD(const KomorkiPITD& k, const PozycjePITD& p)
{
    // Complete: a person, a form and, for the spouse alone, the other return's number.
    auto niepelna = [k](Ocena& o) {
        const bool pod = o.b(k.podatnik);
        const bool mal = o.b(k.malzonek);
        const bool form = o.b(k.pit28) || o.b(k.pit36) || o.b(k.pit37);
        const bool numer = !o.st(k.numer).isEmpty();
        const bool pelna = (pod || mal) && form && (pod || numer);
        const bool pusta = !pod && !mal && !form && !numer;
        return !pelna && !pusta;
    };
    // The positions are read as UTF-8 once, when the rows are built, and not on every evaluation.
    const QString trzy = QString::fromUtf8(p.trzy);
    const QString dwie = QString::fromUtf8(p.dwie);
    return {
        {[=](const Ocena& o) { return o.b(k.malzonek) ? trzy : dwie; }, k.podatnik, mkError, niepelna, W},
        {p.zalacznika, k.podatnik, mkError,
         [k](Ocena& o) { return o.i(k.liczba) >= 1 && (o.b(k.podatnik) || o.b(k.malzonek)); },
         QStringLiteral("Przy dodaniu załącznika PIT-D nie wypełniamy danych w poz. ") + QString::fromUtf8(p.numery)},
    };
}

Regula WierszKrajuZListy(const char* pozycja, const QString& kraj)
{
    // Only a given country is checked; SkrotKraju giving an empty abbreviation means the name is
    // not on the list.
    return {pozycja, kraj, mkError, [kraj](Ocena& o) { return !o.st(kraj).isEmpty() && SkrotKraju(o.st(kraj)).isEmpty(); },
            "Podany wpis jest nieprawidłowy. Proszę wybrać kraj z listy."};
}

Regula WierszIBAN(const char* pozycja, const QString& iban)
{
    // An empty account passes; a negative result from SprawdzIBAN marks the account as ill-formed.
    return {pozycja, iban, mkError, [iban](Ocena& o) { return !o.st(iban).isEmpty() && SprawdzIBAN(o.st(iban)) < 0; },
            NiepoprawnyIBAN};
}

Regula WierszSWIFT(const char* pozycja, const QString& swift, const QString& kraj)
{
    return {pozycja, swift, mkError,
            [=](Ocena& o) {
                // A country that is empty or is POLSKA after trimming and upper-casing needs no
                // SWIFT.
                return !krajBanku(o, kraj).isEmpty() && krajBanku(o, kraj) != u"POLSKA" && o.st(swift).isEmpty();
            },
            "Dla kraju innego niż POLSKA trzeba podać numer SWIFT"};
}

std::vector<Regula> WierszeKrajuBanku(const QString& prefiks, const char* pozycja)
{
    const QString kraj = prefiks + QLatin1String("krajbank");
    return {
        {pozycja, kraj, mkError, [kraj](Ocena& o) { return krajBanku(o, kraj) == u"POLSKA"; },
         "Pole dotyczy tylko rachunku zagranicznego.", 1},
        WierszKrajuZListy(pozycja, kraj),
    };
}

Regula WierszSWIFT(const QString& prefiks, const char* pozycja)
{
    // Derives the swift and krajbank cell names from the prefix and passes them to the general
    // overload.
    return WierszSWIFT(pozycja, prefiks + QLatin1String("swift"), prefiks + QLatin1String("krajbank"));
}

Regula WierszDatyOd(const char* pozycja, const QString& komorka, const QDate& od, bool pustaWczesniejsza)
{
    // The boundary is turned into a day count once, when the row is built, and then compared with
    // the cell's TDate on each evaluation.
    const double granica = dayCountFromDate(od);
    return {pozycja, komorka, mkError,
            [=](Ocena& o) {
                const TDate d = o.d(komorka);
                // An empty date reads 0. It is reported only when pustaWczesniejsza is set;
                // otherwise any value other than 0 is compared with the boundary.
                return (pustaWczesniejsza || d != 0) && d < granica;
            },
            TekstNajwczesniejszejDaty(od)};
}

std::vector<Regula> WierszeRachunku(const QString& prefiks, const QString& malzonek, const PozycjeRachunku& p)
{
    const QString sposob2 = prefiks + QLatin1String("sposob_2");
    const QString podatnik = prefiks + QLatin1String("rezygnacja_podatnik");
    const QString mal = prefiks + QLatin1String("rezygnacja_") + malzonek;
    const QString iban = prefiks + QLatin1String("iban");
    // Shared by the indication and account rows: a person counts as indicated when either
    // resignation box is ticked.
    auto wskazany = [=](const Ocena& o) { return o.b(podatnik) || o.b(mal); };
    return razem(
        std::vector<Regula>{
            {p.malzonekBezSposobu, mal, mkError, [=](Ocena& o) { return !o.b(sposob2) && o.b(mal); },
             QStringLiteral("Aby wskazać małżonka należy zaznaczyc w poz. ") + QLatin1String(p.pozycjaSposobu)
                 + QStringLiteral(" rozliczenie z małżonkiem")},
            {p.wskazanie, podatnik, mkError, [=](Ocena& o) { return !o.st(iban).isEmpty() && !wskazany(o); },
             "Należy wskazać \"podatnik\" lub/i \"małżonek\""},
        },
        WierszeKrajuBanku(prefiks, p.kraj),
        std::vector<Regula>{
            {p.iban, iban, mkError, [=](Ocena& o) { return wskazany(o) && o.st(iban).isEmpty(); },
             QStringLiteral("Po wypełnieniu poz. ") + QLatin1String(p.polaWskazania)
                 + QStringLiteral(" należy podać numer IBAN")},
            {p.iban, iban, mkError,
             [=](Ocena& o) { return wskazany(o) && !o.st(iban).isEmpty() && SprawdzIBAN(o.st(iban)) < 0; },
             NiepoprawnyIBAN},
            WierszSWIFT(prefiks, p.swift),
        });
}

Regula WierszProguMiliona()
{
    // "%s" as the position gives a title of the form's name alone, with " (M)" on the spouse's
    // report; the row names no cell. The income compared is the run's own, and it must be strictly
    // above ProgMilion.
    return {"%s", {}, mkInfo, [](Ocena& o) { return o.przebieg().dochod > ProgMilion; },
            "Twój dochód przekroczył 1 000 000 zł. Pamiętaj o opodatkowaniu nadwyżki ponad tą kwotę Daniną "
            "solidarnościową w wysokości 4% podatku. Po wysyłce PITa złóż formularz DSF-1, dostępny w Aktywnych "
            "Deklaracjach."};
}

const TabelaRegul& ZamykajaceInformacjeProguMiliona()
{
    // Built once, on the first call, as a table holding a single group with this one row; each
    // caller gets a reference to that same table.
    static const TabelaRegul t = {{{}, {WierszProguMiliona()}}};
    return t;
}

Regula WierszKosztowPracy(const char* pozycja, const QString& koszt, const QStringList& inne)
{
    // The cost cell comes first in the list, and any amount above 0 among all of them shows the
    // notice.
    const QStringList kwoty = QStringList{koszt} + inne;
    // The long text is built only when the notice is shown, through the text function.
    return {pozycja, koszt, mkInfo, [kwoty](Ocena& o) { return jakasDodatnia(o, kwoty); },
            [](const Ocena&) { return tekstKosztowPracy(); }};
}

Regula WierszKosztowUmow(const char* pozycja, const QString& koszt, const QStringList& inne)
{
    const QStringList kwoty = QStringList{koszt} + inne;
    return {pozycja, koszt, mkInfo, [kwoty](Ocena& o) { return jakasDodatnia(o, kwoty); },
            [](const Ocena&) { return tekstKosztowUmow(); }};
}

Regula WierszBrakuKwot(const char* pozycja, const KwotyZrodla& k, const QString& zwolnione)
{
    return {pozycja, k.przychod, mkInfo,
            [=](Ocena& o) {
                // A nonzero exempt revenue silences the notice whatever the other amounts are.
                if (!zwolnione.isEmpty() && o.f(zwolnione) != 0)
                    return false;
                // Example: revenue 1000, both costs 0 and advance 100 shows the notice; revenue
                // 1000, cost 200 and advance 0 shows it too; all five at 0 shows nothing.
                return jakasDodatnia(o, {k.przychod, k.przychod50, k.koszt, k.koszt50, k.zaliczka})
                    && ((o.f(k.przychod) == 0 && o.f(k.przychod50) == 0) || (o.f(k.koszt) == 0 && o.f(k.koszt50) == 0)
                        || o.f(k.zaliczka) == 0);
            },
            UzupelnijKwoty};
}

Regula WierszBrakuKwotUmow(const char* pozycja, const QString& przychod, const QString& koszt,
                           const QString& zaliczka, const QString& zwolnione)
{
    return {pozycja, przychod, mkInfo,
            [=](Ocena& o) {
                if (!zwolnione.isEmpty() && o.f(zwolnione) != 0)
                    return false;
                const double p = o.f(przychod);
                const double k = o.f(koszt);
                const double z = o.f(zaliczka);
                // Example: revenue 5000, cost 1000 and advance 0 shows the notice; with all three
                // at 0 it stays silent.
                return (p > 0 || k > 0 || z > 0) && (p == 0 || k == 0 || z == 0);
            },
            UzupelnijKwoty};
}

Regula WierszSkladek(const char* pozycja, const QString& komorka, const QString& komorkaMalzonka,
                     const char* formularz)
{
    // Shown when either the taxpayer's or the spouse's cell is above 0; the text names the form
    // the contributions come from.
    return {pozycja, komorka, mkInfo, [=](Ocena& o) { return jakasDodatnia(o, {komorka, komorkaMalzonka}); },
            QStringLiteral("Do sumy składek społecznych i zdrowotnych pobranych z deklaracji z ")
                + QLatin1String(formularz)
                + QStringLiteral(" dodaj sumę innych składek, dodatkowo zapłaconych i podlegających odliczeniu, "
                                 "pomniejszoną o składki odliczone w PIT 36L, PIT 28 lub wykazanych jako odliczone w "
                                 "PIT-16A lub PIT-19A")};
}

Regula WierszZaliczek(const char* pozycja, const QString& komorka)
{
    // Zero, empty or negative advances show the notice, since the test is "not above 0".
    return {pozycja, komorka, mkInfo, [komorka](Ocena& o) { return !(o.f(komorka) > 0); },
            "Proszę sprawdzić sumę wpłaconych zaliczek."};
}

} // namespace davevo
