// Rules of PIT/O, the one-child income limit and the 4+ family rule.

#include "checker/reguly.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

namespace davevo {

namespace {

// Attachment name used two ways: as the name whose cells SumCellByNameFloat adds up across copies,
// and as the ReportName that picks PIT/O copies out of an annex list.
const QString PITO = QStringLiteral("PIT/O");

// Builds a row cell name from a stem and a 1-based row number: wiersz("kom_pitO_pesel_dziecko", 3)
// gives "kom_pitO_pesel_dziecko3".
QString wiersz(const char* stem, int n) { return QString::fromLatin1(stem) + QString::number(n); }

// A child row is described by its PESEL, or by first name, surname and birth date.
bool dzieckoOpisane(const Ocena& o, int n)
{
    // A PESEL alone is enough; without one, all three other fields are needed. A row with first
    // name and surname but a zero date counts as not described.
    return !o.st(wiersz("kom_pitO_pesel_dziecko", n)).isEmpty()
        || (!o.st(wiersz("kom_pitO_imie_dziecko", n)).isEmpty()
            && !o.st(wiersz("kom_pitO_nazwisko_dziecko", n)).isEmpty()
            && o.d(wiersz("kom_pitO_data_ur_dziecko", n)) != 0);
}

// Number of child rows in this copy that dzieckoOpisane accepts; partly filled rows add nothing.
int opisaneDzieci(const Ocena& o)
{
    // Starts at zero, so a copy with no described rows returns 0, which the first-copy rules treat
    // as "no children given".
    int c = 0;
    // Rows run from 1 to LimitDzieciPITO inclusive, matching the numbering that wiersz produces.
    for (int n = 1; n <= LimitDzieciPITO; ++n)
        c += dzieckoOpisane(o, n) ? 1 : 0;
    return c;
}

// Any of first name, surname (not blank) or birth date given.
bool cosZDanychDziecka(const Ocena& o, int n)
{
    // The PESEL is not looked at here. Combined with wszystkieDaneDziecka, it finds rows where
    // some but not all of the three fields are filled.
    return !o.st(wiersz("kom_pitO_imie_dziecko", n)).isEmpty() || !o.st(wiersz("kom_pitO_nazwisko_dziecko", n)).isEmpty()
        || o.d(wiersz("kom_pitO_data_ur_dziecko", n)) != 0;
}

bool wszystkieDaneDziecka(const Ocena& o, int n)
{
    // All three fields must be present; a date counts as given only when it is non-zero.
    return !o.st(wiersz("kom_pitO_imie_dziecko", n)).isEmpty() && !o.st(wiersz("kom_pitO_nazwisko_dziecko", n)).isEmpty()
        && o.d(wiersz("kom_pitO_data_ur_dziecko", n)) != 0;
}

// True for every main report except PIT-28 and PIT-36L. It gates the child-count error and the
// month notice, so those two checks are silent for those main forms.
bool glownyNieLiniowyNieRyczalt(const Ocena& o)
{
    // Reads the main report, not the current PIT/O copy, so every copy gives the same answer.
    const QString& nazwa = o.glowny().ReportName;
    return nazwa != QLatin1String("PIT-28") && nazwa != QLatin1String("PIT-36L");
}

// IKZE payments above the year's limit (the higher one when its steering box is shown and ticked).
Warunek ponadLimitIKZE(const char* sterujaca)
{
    // Captures only the pointer to the steering cell name; string literals are passed, so the
    // pointer stays valid inside the static table.
    return [sterujaca](Ocena& o) {
        // Outside kmAktywna the rule never reports.
        if (o.metoda() != kmAktywna)
            return false;
        // The steering cell is looked up again at each evaluation, so the limit follows its
        // current state.
        TVXTCustomCell* ster = o.cell(QString::fromLatin1(sterujaca));
        // The higher limit applies only when the steering box is both visible and ticked; a box
        // that is ticked but hidden gives the ordinary limit.
        const double limit = ster->Visible() && ster->AsBoolean() ? LimitIKZESamozatrudnieni : LimitIKZE;
        // Both the entered amount and the limit go through Zaokraglij(2, ...) before the strict
        // comparison, so an amount equal to the limit at that precision is accepted.
        return Zaokraglij(2, o.f(o.komorka())) > Zaokraglij(2, limit);
    };
}

// The message is produced by a lambda, so it is built when a message is needed. It always names
// both limits, whichever one was applied.
QString tekstIKZE()
{
    // The year and both limits come from RokPodatkowy, LimitIKZE and LimitIKZESamozatrudnieni, so
    // the text changes with those parameters.
    return QStringLiteral("Wpłaty dokonywane na IKZE nie mogą przekroczyć kwoty odpowiadającej 1,2-krotności "
                          "przeciętnego prognozowanego wynagrodzenia miesięcznego na dany rok. W ")
        + QString::number(RokPodatkowy) + QStringLiteral(" r. limit ten wynosi ") + KwotaZSeparatorami(LimitIKZE)
        + QStringLiteral(" zł.") + QLatin1Char('\n') + QStringLiteral("W przypadku samozatrudnienia limit zwiekszony jest do ")
        + KwotaZSeparatorami(LimitIKZESamozatrudnieni) + QStringLiteral(" zł.");
}

// A kind text with the taxpayer's and the spouse's amount, all filled or all empty.
Warunek niepelnaGrupa(const char* rodzaj, const char* podatnik, const char* malzonek)
{
    // Captures three name pointers by copy; NiepelnaGrupa receives the kind text and both amounts,
    // with the taxpayer's amount first.
    return [=](Ocena& o) {
        // The names are converted on each evaluation; callers pass string literals, so the
        // pointers stay valid.
        return NiepelnaGrupa(o.s(QString::fromLatin1(rodzaj)),
                             {o.f(QString::fromLatin1(podatnik)), o.f(QString::fromLatin1(malzonek))});
    };
}

// Donations of section D against the six donation amounts, per person.
struct DarowiznyOsoby {
    // Stem of the section D row amount; wiersz appends the row number.
    const char* kwotaWiersza; // the row amount stem
    // The six section amounts of this person, checked against the D rows. The spouse's palac and
    // szkoly cells end in _malz, unlike the others, and are used as named.
    std::array<const char*, 6> kwoty;
    // Person tag of the group; the functions shown here do not read it.
    TTypPodatnika osoba;
};

// Taxpayer group: D row stems with _podatnik and the six taxpayer amounts.
const DarowiznyOsoby DarowiznyPodatnika = {
    "kom_pitO_kwota_podatnik_darowizna",
    {"kom_pitO_darowizny_art26_podatnik", "kom_pitO_darowizny_kultu_podatnik", "kom_pitO_darowizny_krwiodawstwa_podatnik",
     "kom_pitO_palac_podatnik", "kom_pitO_szkoly_podatnik", "kom_pitO_darowizny_podatnik"},
    tpPodatnik};
// Spouse group: the same layout with the spouse's cells.
const DarowiznyOsoby DarowiznyMalzonka = {
    "kom_pitO_kwota_malzonek_darowizna",
    {"kom_pitO_darowizny_art26_malzonek", "kom_pitO_darowizny_kultu_malzonek",
     "kom_pitO_darowizny_krwiodawstwa_malzonek", "kom_pitO_palac_malz", "kom_pitO_szkoly_malz",
     "kom_pitO_darowizny_malzonek"},
    tpMalzonek};

// D: donation rows with an amount summed over the main report's PIT/O copies
// of the main report's person.
int wierszeDarowizn(const Ocena& o, const DarowiznyOsoby& d)
{
    // Rows are summed on the main report's annex list, filtered by its TypeTag, so the count
    // covers all PIT/O copies and does not depend on the copy being checked.
    const TVXTReport& glowny = o.glowny();
    // Each row adds at most one, so the result lies between 0 and LimitDarczyncowPITO.
    int wiersze = 0;
    // A row counts when its amount summed over the copies is above zero. A row filled in two
    // copies counts once; a row whose sum is zero or negative does not count.
    for (int n = 1; n <= LimitDarczyncowPITO; ++n)
        if (glowny.AnnexList().SumCellByNameFloat(PITO, wiersz(d.kwotaWiersza, n), glowny.TypeTag, nullptr) > 0)
            ++wiersze;
    // The first-copy rules compare this count with zero.
    return wiersze;
}

// Reads the six amounts of the current copy and stops at the first one above zero.
bool jakasKwotaDarowizny(const Ocena& o, const DarowiznyOsoby& d)
{
    // Each stem is a full cell name; no row number is appended.
    for (const char* k : d.kwoty)
        if (o.f(QString::fromLatin1(k)) > 0)
            return true;
    // All six are zero or negative.
    return false;
}

// Stricter than the negation of jakasKwotaDarowizny: a negative amount is non-zero, so it also
// blocks this result.
bool wszystkieKwotyZerowe(const Ocena& o, const DarowiznyOsoby& d)
{
    // Returns false at the first amount that is non-zero.
    for (const char* k : d.kwoty)
        if (o.f(QString::fromLatin1(k)) != 0)
            return false;
    // Also true when every amount is empty, read as zero.
    return true;
}

// The position text of a child row: the stem, the row number and a full stop.
Tekst pozycjaDziecka(const char* stem, int n) { return QString::fromUtf8(stem) + QString::number(n) + QLatin1Char('.'); }

// Builds two rules for each donation row, 1 to LimitDarczyncowPITO, in row order.
std::vector<Regula> regulyDarowizn()
{
    // Collected by value and returned whole, then concatenated into the every-copy row.
    std::vector<Regula> r;
    // Each pass captures its own copies of the names, so every rule checks its own row.
    for (int n = 1; n <= LimitDarczyncowPITO; ++n) {
        // Name of the donee; it drives both rules of the row.
        const QString nazwa = wiersz("kom_pitO_nazwa_darowizna", n);
        // The taxpayer's amount of the row.
        const QString kwotaP = wiersz("kom_pitO_kwota_podatnik_darowizna", n);
        // The spouse's amount of the row.
        const QString kwotaM = wiersz("kom_pitO_kwota_malzonek_darowizna", n);
        // Country code read by the second rule, which is attached to the separate country cell.
        const QString kod = wiersz("kom_pitO_kod_kraju_darowizna", n);
        // arg replaces %1 and leaves %s untouched: row 3 gives "%s poz. D.3. 1 i 4( i/lub 5)". The
        // rule is attached to the name cell.
        r.push_back({QStringLiteral("%s poz. D.%1. 1 i 4( i/lub 5)").arg(n), nazwa, mkError,
                     [=](Ocena& o) { return NiepelnaGrupa(o.s(nazwa), {o.f(kwotaP), o.f(kwotaM)}); }, W});
        // Fires when a name is given but the code cell is empty. The mark lands on the country
        // cell while the code cell is tested.
        r.push_back({QStringLiteral("%s poz. D.%1. 2").arg(n), wiersz("kom_pitO_kraj_darowizna", n), mkError,
                     [=](Ocena& o) { return !o.s(nazwa).isEmpty() && o.s(kod).isEmpty(); },
                     "Należy wybrać kraj obdarowanego"});
    }
    // Two rules per row, taxpayer order kept.
    return r;
}

// Five rules for each child row, in row order; that order matters for the duplicate check.
std::vector<Regula> regulyWierszyDzieci()
{
    // Shared by both month rules; 12 itself is accepted.
    const char* const MiesiaceTekst = "Liczba miesięcy dla odliczenia na dziecko nie może być większa niż 12.";
    // Rules appended per row, so row 1's five rules come before row 2's.
    std::vector<Regula> r;
    // Rows 1 to LimitDzieciPITO inclusive.
    for (int n = 1; n <= LimitDzieciPITO; ++n) {
        // Every rule of the row is attached to, or reads, this PESEL cell.
        const QString pesel = wiersz("kom_pitO_pesel_dziecko", n);
        // Marks the PESEL cell when a row without PESEL is only partly described.
        r.push_back({pozycjaDziecka("%s poz. 1, 2, 3, 4 w części E.", n), pesel, mkError,
                     [=](Ocena& o) {
                         // With a name only and no PESEL it fires; an entirely empty row or a row
                         // with a PESEL never fires.
                         return o.st(pesel).isEmpty() && cosZDanychDziecka(o, n) && !wszystkieDaneDziecka(o, n);
                     },
                     "W przypadku braku numeru PESEL należy wypełnić imię, nazwisko oraz datę urodzenia dziecka."});
        // A non-empty PESEL that SprawdzPESEL scores below zero is reported; an empty one is left
        // to the rule above.
        r.push_back({pozycjaDziecka("%s poz. 1 w części E.", n), pesel, mkError,
                     [=](Ocena& o) { return !o.st(pesel).isEmpty() && SprawdzPESEL(o.st(pesel)) < 0; },
                     "Nieprawidłowy numer PESEL dziecka"});
        // The list of numbers met belongs to this copy; every number joins it.
        r.push_back({pozycjaDziecka("%s poz. 1 w części E.", n), pesel, mkError,
                     [=](Ocena& o) {
                         // The stored number comes from o.s, while emptiness is tested with o.st
                         // just below.
                         const QString numer = o.s(pesel);
                         // Empty rows neither report nor join the list.
                         if (o.st(pesel).isEmpty())
                             return false;
                         // Tested before appending, so the first occurrence passes and only later
                         // rows with the same number are flagged: rows 1 and 3 equal means row 3
                         // is reported.
                         const bool juzByl = o.pesele.contains(numer);
                         // Appended even when already present, so a third repeat is also found.
                         o.pesele.append(numer);
                         // Relies on the rules of earlier rows having run first in this copy.
                         return juzByl;
                     },
                     "Zostało już zdefioniowane dziecko o takim numerze PESEL."});
        // Taxpayer months: more than 12 is an error. o.komorka() is the cell the rule is attached
        // to.
        r.push_back({pozycjaDziecka("%s poz. 5 w części E.", n), wiersz("kom_pitO_liczba_miesiecy_podatnik", n),
                     mkError, [](Ocena& o) { return o.f(o.komorka()) > 12; }, MiesiaceTekst});
        // Spouse months, the same bound checked separately, so each may be up to 12.
        r.push_back({pozycjaDziecka("%s poz. 5 w części E.", n), wiersz("kom_pitO_liczba_miesiecy_malzonek", n),
                     mkError, [](Ocena& o) { return o.f(o.komorka()) > 12; }, MiesiaceTekst});
    }
    // Five rules per row.
    return r;
}

// One notice per child row when months are missing; it is used only in the row gated by
// bezBleduZalacznika.
std::vector<Regula> informacjeMiesiecyDzieci()
{
    // Collected per row in order.
    std::vector<Regula> r;
    // Attached to the taxpayer's month cell of the row.
    for (int n = 1; n <= LimitDzieciPITO; ++n)
        r.push_back({pozycjaDziecka("%s poz. 5 w części E.", n), wiersz("kom_pitO_liczba_miesiecy_podatnik", n), mkInfo,
                     [n](Ocena& o) {
                         // Needs a main form other than PIT-28 and PIT-36L, a described child, and
                         // both month counts at zero; one non-zero count silences it.
                         return glownyNieLiniowyNieRyczalt(o) && dzieckoOpisane(o, n)
                             && o.f(wiersz("kom_pitO_liczba_miesiecy_podatnik", n)) == 0
                             && o.f(wiersz("kom_pitO_liczba_miesiecy_malzonek", n)) == 0;
                     },
                     "Skontroluj liczbę miesięcy dla odliczenia na dziecko..."});
    // One rule per row.
    return r;
}

// Notices for rows that give a PESEL together with other data.
std::vector<Regula> informacjePeselIDane()
{
    // Filled row by row.
    std::vector<Regula> r;
    // Attached to the first name cell, not the PESEL cell.
    for (int n = 1; n <= LimitDzieciPITO; ++n)
        r.push_back({pozycjaDziecka("%s poz. 1, 2, 3, 4 w części E.", n), wiersz("kom_pitO_imie_dziecko", n), mkInfo,
                     [n](Ocena& o) {
                         // Fires when the PESEL is filled and any of first name, surname or date
                         // is given too.
                         return !o.st(wiersz("kom_pitO_pesel_dziecko", n)).isEmpty() && cosZDanychDziecka(o, n);
                     },
                     "W przypadku podania numeru PESEL nie jest konieczne podawanie imienia, nazwiska i daty "
                     "urodzenia dziecka."});
    // One rule per row.
    return r;
}

} // namespace

// True when exactly one child is declared, income from the attachments exceeds the limit, and the
// disability box is not ticked; any other child count gives false.
bool SprawdzLimitDochoduJednegoDziecka(const Ocena& o)
{
    // The single-parent flag and the income total come from the checking pass, not from this
    // copy's cells.
    const PrzebiegSprawdzania& p = o.przebieg();
    // Single persons get the base limit and all others twice it; with a base of 100 the limits are
    // 100 and 200.
    const double limit = p.czySamotny ? LimitDochoduUlgiNaDziecko : 2 * LimitDochoduUlgiNaDziecko;
    // Strictly greater, so income equal to the limit passes.
    return o.i("kom_pitO_dzieci_ile") == 1 && p.dochodZalacznikow > limit && !o.b("kom_pitO_dzieci_niepelnosprawnosc");
}

// Rows are gated by their conditions: {} for every copy, pierwszaKopia() for the first copy, and
// bezBleduZalacznika() for the notices.
const TabelaRegul& RegulyPITO()
{
    // Pointer to a string literal, so it remains valid after this function returns; it is used
    // only while the static below is first built.
    const char* const Rehabilitacja =
        "Należy wpisać sumę różnych typów wydatków. Odliczenia niektórych z nich są ograniczone kwotowo (np. utrzymanie "
        "psa asystującego, opłacenie przewoźnika osób niepełnosprawnych, wydatki na samochód – każde z nich do kwoty "
        "2280,00 zł, a wydatki na leki – jako nadwyżka ponad 100 zł w każdym z miesięcy).";
    // Shared by both relief notices.
    const char* const Abolicja = "Pamiętaj że ulga abolicyjna przysługuje tylko w przypadku osiągania dochodów z zagranicy.";
    // Built on the first call only; later calls skip the initializer and the local texts above are
    // not read again.
    static const TabelaRegul t = {
        // Every copy.
        {{}, razem(std::vector<Regula>{
            {"%s poz. 1", "kom_pitO_NIP_PESEL_podatnik", mkError, pusta(), P},
            {"%s poz. 4", "kom_pitO_ile_zalocznikow", mkError, zeroInt(), P},
            {"%s poz. 5", "kom_pitO_nazwisko_podatnik", mkError, pusta(), P},
            {"%s poz. 6", "kom_pitO_imie_podatnik", mkError, pusta(), P},
            {"%s poz. 7", "kom_pitO_data_ur_podatnik", mkError, bezDaty(), P},
            {"%s poz. 2", "kom_pitO_NIP_PESEL_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 8", "kom_pitO_nazwisko_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 9", "kom_pitO_imie_malzonek", mkError, gdyMalzonek(pusta()), P},
            {"%s poz. 10", "kom_pitO_data_ur_malzonek", mkError, gdyMalzonek(bezDaty()), P},
            {"%s poz. 2", "kom_pitO_NIP_PESEL_malzonek", mkError, takiSamNumer("kom_pitO_NIP_PESEL_podatnik"),
             TakiSamNumerMalzonka},
            {"%s poz. 31", "kom_pitO_IKZE_podatnik", mkError, ponadLimitIKZE("ster_pitO_IKZE_czy_wiekszy_limit_pod"),
             [](const Ocena&) { return tekstIKZE(); }},
            {"%s poz. 32", "kom_pitO_IKZE_malzonek", mkError, ponadLimitIKZE("ster_pitO_IKZE_czy_wiekszy_limit_mal"),
             [](const Ocena&) { return tekstIKZE(); }},
            {"%s poz. 39, 40 i 41", "kom_pitO_inne_rodzaj", mkError,
             niepelnaGrupa("kom_pitO_inne_rodzaj", "kom_pitO_inne_podatnik", "kom_pitO_inne_malzonek"), W},
            {"%s poz. 53, 54 i 55", "kom_pitO_inne_pod_rodzaj", mkError,
             niepelnaGrupa("kom_pitO_inne_pod_rodzaj", "kom_pitO_inne_pod_podatnik", "kom_pitO_inne_pod_malzonek"), W},
        }, regulyDarowizn())},
        // First copy: donations of section D against the donation amounts.
        {pierwszaKopia(), {
            {"%s", "kom_pitO_kwota_podatnik_darowizna1", mkError,
             [](Ocena& o) { return wierszeDarowizn(o, DarowiznyPodatnika) == 0 && jakasKwotaDarowizny(o, DarowiznyPodatnika); },
             "Zdefiniowana jest kwota darowizny w poz. 11, 13, 15, 17, 19, 21 ale nie są podane żadne kwoty darowizn "
             "w części D dla podatnika."},
            {"%s", "kom_pitO_darowizny_art26_podatnik", mkError,
             [](Ocena& o) { return wierszeDarowizn(o, DarowiznyPodatnika) > 0 && wszystkieKwotyZerowe(o, DarowiznyPodatnika); },
             "Zdefiniowana jest kwota darowizn na w części D ale nie są podane żadne kwoty darowizn w poz. 11, 13, 15, "
             "17, 19, 21 dla podatnika."},
            {"%s", "kom_pitO_kwota_malzonek_darowizna1", mkError,
             [](Ocena& o) { return wierszeDarowizn(o, DarowiznyMalzonka) == 0 && jakasKwotaDarowizny(o, DarowiznyMalzonka); },
             "Zdefiniowana jest kwota darowizny w poz. 12, 14, 16, 18, 20, 22 ale nie są podane żadne kwoty darowizn "
             "w części D dla małżonka."},
            {"%s", "kom_pitO_darowizny_art26_malzonek", mkError,
             [](Ocena& o) { return wierszeDarowizn(o, DarowiznyMalzonka) > 0 && wszystkieKwotyZerowe(o, DarowiznyMalzonka); },
             "Zdefiniowana jest kwota darowizn na w części D ale nie są podane żadne kwoty darowizn w poz. 12, 14, 16, "
             "18, 20, 22 dla małżonka."},
        }},
        // Every copy: the child rows.
        {{}, regulyWierszyDzieci()},
        // First copy: the children.
        {pierwszaKopia(), {
            {"%s", "kom_pitO_pesel_dziecko1", mkError,
             [](Ocena& o) { return opisaneDzieci(o) == 0 && o.i("kom_pitO_dzieci_ile") > 0; },
             "Zdefiniowana jest liczba dzieci w poz. 48 ale nie są podane żadne informacje o dzieciach na następnej "
             "stronie."},
            {"%s poz. 48", "kom_pitO_dzieci_ile", mkError,
             [](Ocena& o) {
                 // Applies only to main forms other than PIT-28 and PIT-36L, whereas the opposite
                 // check above (a count but no rows) applies to every main form.
                 return glownyNieLiniowyNieRyczalt(o) && opisaneDzieci(o) > 0 && o.i("kom_pitO_dzieci_ile") == 0;
             },
             "Zdefiniowane jest przynajmniej jedno dziecko ale nie jest podana liczba dzieci w poz. 48."},
            {"%s", "kom_pitO_dzieci_niepelnosprawnosc", mkError,
             [](Ocena& o) { return o.b("kom_pitO_dzieci_niepelnosprawnosc") && o.i("kom_pitO_dzieci_ile") != 1; },
             "Aby zaznaczyć orzeczoną niepełnosprawność u dziecka musi być zdefiniowane 1 dziecko."},
            {"%s poz. 50", "kom_pitO_dzieci_niepelnosprawnosc", mkError,
             [](Ocena& o) { return SprawdzLimitDochoduJednegoDziecka(o); },
             "Jeżeli posiadasz jedno dziecko i osiągasz w danym roku dochód ze wszystkich źródeł w wysokości 56 000 zł "
             "(dla nie pozostających w związku małżeńskim) lub 112 000 zł (dla małżonków lub osób samotnie "
             "wychowujących dzieci) - ulga ta nie przysługuje ci."},
        }},
        // Every copy, while no attachment raised an error: the notices.
        {bezBleduZalacznika(), razem(
            std::vector<Regula>{
                {"%s poz. 23", "kom_pitO_rehabilitacja_podatnik", mkInfo, dodatnia(), Rehabilitacja},
                {"%s poz. 24", "kom_pitO_rehabilitacja_malzonek", mkInfo, dodatnia(), Rehabilitacja},
            },
            informacjeMiesiecyDzieci(),
            std::vector<Regula>{
                {"%s poz. 50, 51", "kom_pitO_dzieci_ile", mkInfo, [](Ocena& o) { return o.i(o.komorka()) > 0; },
                 QStringLiteral("Dopuszczalna kwota odliczenia to ") + KwotaNajkrotsza(UlgaNaDzieckoMiesiecznie[0])
                     + QStringLiteral(" zł miesięcznie za pierwsze i drugie dziecko, ")
                     + KwotaNajkrotsza(UlgaNaDzieckoMiesiecznie[2]) + QStringLiteral(" zł za trzecie dziecko i ")
                     + KwotaNajkrotsza(UlgaNaDzieckoMiesiecznie[3]) + QStringLiteral(" zł za każde kolejne dziecko.")},
                {"%s poz. 52", "kom_pitO_ulga_art27_podatnik", mkInfo, dodatnia(), Abolicja},
                {"%s poz. 53", "kom_pitO_ulga_art27_malzonek", mkInfo, dodatnia(), Abolicja},
            },
            informacjePeselIDane())},
    };
    // The static outlives every caller.
    return t;
}

// The main forms that call the 4+ family rule: their boxes, positions, the
// cell the message marks and whether it asks for the amount too.
struct WywolanieUlgi4Plus {
    // Compared with the current report's Tag to pick the entry.
    TDeklaracja rodzaj;
    // Either box ticked means claimed; forms with a single box leave the second entry nullptr.
    std::array<const char*, 2> pola; // ticked: the relief is claimed (second: none)
    // Position numbers appended after "%s poz. " in the message.
    const char* pozycje;
    // Cell that carries the message mark.
    const char* komorka;
    // Chooses the message variant that also asks for the deduction amount.
    bool czyKwota;
};

// PIT-37 and PIT-36 list a spouse box and ask for the amount; PIT-36L and PIT-28 do neither.
const WywolanieUlgi4Plus WywolaniaUlgi4Plus[] = {
    {dPIT37, {"kom_pit37_ulga_4plus", "kom_pit37_ulga_4plus_malz"}, "38 lub 39", "kom_pit37_ulga_4plus", true},
    {dPIT36, {"kom_pit36_ulga_4plus", "kom_pit36_ulga_4plus_malz"}, "63 lub 64", "kom_pit36_ulga_4plus", true},
    {dPIT36L, {"kom_pit36L_ulga_4plus", nullptr}, "24", "kom_pit36L_ulga_4plus", false},
    {dPIT28, {"kom_pit28_ulga_4plus", nullptr}, "22", "kom_pit28_ulga_4plus", false},
};

// Dispatches by the current report's Tag. A form missing from the table gets no check, and a
// matching entry runs the full check once.
void SprawdzUlgeDlaRodzin4Plus(Ocena& o)
{
    // Entries are scanned in table order.
    for (const WywolanieUlgi4Plus& w : WywolaniaUlgi4Plus) {
        // Entries for other forms are skipped.
        if (w.rodzaj != o.raport().Tag)
            continue;
        // Reset for each matching entry.
        bool zaznaczona = false;
        // A nullptr box is skipped, so single-box forms depend on their first box alone.
        for (const char* pole : w.pola)
            zaznaczona = zaznaczona || (pole && o.b(QString::fromLatin1(pole)));
        // Passes the computed state and the entry's texts to the detailed overload.
        SprawdzUlgeDlaRodzin4Plus(o, zaznaczona, QString::fromLatin1(w.pozycje), QString::fromLatin1(w.komorka),
                                  w.czyKwota);
    }
}

// Counts the marked child rows in the PIT/O attachments of the current report, then reports a
// mismatch between the box and that count.
void SprawdzUlgeDlaRodzin4Plus(Ocena& o, bool zaznaczona, const QString& pozycje, const QString& komorka,
                               bool czyKwota)
{
    // The annex list of o.raport(), the report being checked; the donation count above uses the
    // main report instead.
    const TVXTAnnexList& lista = o.raport().AnnexList();
    // Summed across all PIT/O copies.
    int dzieci = 0;
    // Walks every annex by index.
    for (int a = 0; a < lista.Count(); ++a) {
        // Annexes of other kinds are filtered out on the next line.
        const TVXTReport* pitO = lista.GetAnnex(a);
        // Only PIT/O copies contribute.
        if (pitO->ReportName != PITO)
            continue;
        // A row counts once when either the taxpayer's or the spouse's 4+ box is ticked. With 3
        // rows in one copy and 1 in another, the total is 4 and no error is raised.
        for (int n = 1; n <= LimitDzieciPITO; ++n)
            if (pitO->GetCell(wiersz("kom_pitO_4plus_podatnik", n))->AsBoolean()
                || pitO->GetCell(wiersz("kom_pitO_4plus_malzonek", n))->AsBoolean())
                ++dzieci;
    }
    // Gives for example "%s poz. 38 lub 39"; the %s is left in place.
    const QString pozycja = QStringLiteral("%s poz. ") + pozycje;
    // Ticked with fewer than four children gives an error; unticked with at least one child gives
    // an error; ticked with four or more, or unticked with none, reports nothing.
    if (zaznaczona && dzieci < 4)
        o.dodaj(pozycja,
                QStringLiteral("Należy do zeznania dołączyć PIT/O z wypełnioną częścią E zawierającą dane co najmniej "
                               "czworga dzieci uprawniających do ulgi dla rodzin 4+."),
                mkError, komorka);
    else if (!zaznaczona && dzieci > 0)
        o.dodaj(pozycja,
                czyKwota ? QStringLiteral("Dla przynajmniej jednego dziecka wybrano ulgę dla rodzin 4+. Należy zaznaczyć "
                                          "chęć skorzystania z tej ulgi i podać kwotę odliczenia.")
                         : QStringLiteral("Dla przynajmniej jednego dziecka wybrano ulgę dla rodzin 4+. Należy zaznaczyć "
                                          "chęć skorzystania z tej ulgi."),
                mkError, komorka);
}

} // namespace davevo
