// Rules of the small stand-alone forms: PIT-16A and PIT-19A (the health
// contribution statements of flat-rate taxpayers), DSF-1 (the solidarity
// levy), PIT-OP (the request to deduct from the pension), PIT-DZ (the
// family relief statement), and the cost statements PIT-CSR and PIT-RB with
// their estate variants, which share one table each.

#include "checker/wiersze_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"

namespace davevo {

namespace {

// Builds the rule tables of the small forms, and each one is built only once. Each Reguly function
// fills a function-local static TabelaRegul on its first call and returns it by reference. The
// tables are made by joining, with razem, the shared identification, purpose, person and address
// rows with rows that only that form has. The helpers in the anonymous namespace make rows that
// repeat once per numbered cell: n_ appends the index to a cell name, and the PIT-DZ and PIT-RB
// builders loop over those indices. A rule reports its message when its condition returns true.
QString n_(const QString& nazwa, int n) { return nazwa + QString::number(n); }

// The first seven rules of PIT-16A and PIT-19A, whose cells carry no person.
std::vector<Regula> WierszeOswiadczenia(const QString& prefiks)
{
    // k puts the form prefix in front of a stem, so for "kom_pit16A_" the stem "imie" becomes
    // "kom_pit16A_imie". The lambda captures prefiks by reference, which is valid because it is
    // only called inside this function.
    auto k = [&prefiks](const char* rdzen) { return prefiks + QLatin1String(rdzen); };
    // Identification rows, then purpose rows, then person rows, in the order razem receives them.
    // The purpose rows get poz. 6 for the first and last of their five positions and no position
    // for the middle three.
    return razem(
        std::vector<Regula>{
            {"%s poz. 1", k("NIP_PESEL"), mkError, pusta(), P},
            {"%s poz. 5", k("urzad"), mkError, pusta(), P},
        },
        WierszeCelu(prefiks, {"%s poz. 6", nullptr, nullptr, nullptr, "%s poz. 6"}),
        std::vector<Regula>{
            {"%s poz. 7", k("nazwisko"), mkError, pusta(), P},
            {"%s poz. 8", k("imie"), mkError, pusta(), P},
            {"%s poz. 9", k("data_ur"), mkError, bezDaty(), P},
        });
}

// A child row of PIT-DZ: described by its PESEL, or by first name, surname
// and birth date together; texts trimmed.
struct DzieckoPITDZ {
    // Full cell names of child n, built once in the constructor so that the rules can copy the
    // struct into their lambdas. For n = 2 the PESEL cell is "kom_pitDZ_pesel_dziecko2".
    QString pesel, imie, nazwisko, dataUr;
    explicit DzieckoPITDZ(int n)
        : pesel(n_(QStringLiteral("kom_pitDZ_pesel_dziecko"), n)), imie(n_(QStringLiteral("kom_pitDZ_imie_dziecko"), n)),
          nazwisko(n_(QStringLiteral("kom_pitDZ_nazwisko_dziecko"), n)),
          dataUr(n_(QStringLiteral("kom_pitDZ_data_ur_dziecko"), n))
    {
    }
    // Counts how many of the three fields that can stand in for a PESEL are filled, from 0 to 3. A
    // name counts when o.st gives non-empty text, and the birth date counts when o.d gives a
    // nonzero value.
    int ileDanych(const Ocena& o) const
    {
        return int(!o.st(imie).isEmpty()) + int(!o.st(nazwisko).isEmpty()) + int(o.d(dataUr) != 0);
    }
    // A child counts as described by a PESEL alone, whatever else is filled, or by all three other
    // fields together. A PESEL with only a first name still counts.
    bool opisane(const Ocena& o) const { return !o.st(pesel).isEmpty() || ileDanych(o) == 3; }
};

// The statement is for families of at least four children.
constexpr int WymaganeDzieciPITDZ = 4;

// Makes two rules for each child row, from 1 to LimitDzieciPITDZ, both pinned to that row's PESEL
// cell. One rule for the whole form then counts the described rows.
std::vector<Regula> WierszeDzieciPITDZ()
{
    std::vector<Regula> r;
    for (int n = 1; n <= LimitDzieciPITDZ; ++n) {
        const DzieckoPITDZ d(n);
        // Part suffix of the rule title; for n = 3 it is " w części C.3.".
        const QString czesc = QStringLiteral(" w części C.") + QString::number(n) + QLatin1Char('.');
        r.push_back({QStringLiteral("%s poz. 1, 2, 3, 4") + czesc, d.pesel, mkError,
                     [d](Ocena& o) {
                         // Fires only on a partly filled row: no PESEL, and one or two of the
                         // three fields filled. An empty row (0) and a full row (3) both pass, so
                         // unused rows raise nothing here.
                         const int dane = d.ileDanych(o);
                         return o.st(d.pesel).isEmpty() && dane > 0 && dane < 3;
                     },
                     "W przypadku braku numeru PESEL należy wypełnić imię, nazwisko oraz datę urodzenia dziecka."});
        // The PESEL is checked only when one is given, and a negative result from SprawdzPESEL
        // makes the rule fire.
        r.push_back({QStringLiteral("%s poz. 1") + czesc, d.pesel, mkError,
                     [d](Ocena& o) { return !o.st(d.pesel).isEmpty() && SprawdzPESEL(o.st(d.pesel)) < 0; },
                     "Nieprawidłowy numer PESEL dziecka"});
    }
    // Has no cell and a bare "%s" title, because it concerns all the rows together rather than any
    // single one.
    r.push_back({"%s", {}, mkError,
                 [](Ocena& o) {
                     // Described rows are counted wherever they are. Children in rows 1, 3, 5 and
                     // 6 satisfy the rule, while any three described rows make it fire.
                     int opisane = 0;
                     for (int n = 1; n <= LimitDzieciPITDZ; ++n)
                         opisane += DzieckoPITDZ(n).opisane(o) ? 1 : 0;
                     return opisane < WymaganeDzieciPITDZ;
                 },
                 "Należy podać dane 4 dzieci."});
    return r;
}

// The year of earlier costs a PIT-RB may name, from this one on.
constexpr int PierwszyRokKosztowPITRB = 2022;

// Five earlier-cost year cells, poz. 31 to 39 in steps of two. Row n pairs the year cell
// kom_pitRB_kosztyart52jbust8_rok n with the amount cell kwota n.
std::vector<Regula> WierszeKosztowPITRB()
{
    static const char* const pozycje[] = {"%s poz. 31", "%s poz. 33", "%s poz. 35", "%s poz. 37", "%s poz. 39"};
    const QString rok = QStringLiteral("kom_pitRB_kosztyart52jbust8_rok");
    const QString kwota = QStringLiteral("kom_pitRB_kosztyart52jbust8_kwota");
    std::vector<Regula> r;
    // Every year row before every missing-year row.
    for (int n = 1; n <= 5; ++n)
        r.push_back({pozycje[n - 1], n_(rok, n), mkError,
                     [](Ocena& o) {
                         // The rule reads its own cell through o.komorka(), so one lambda serves
                         // all five rows. A year from 1 to 2021 fires, while 0 (no year given) is
                         // left to the second loop.
                         const int wartosc = o.i(o.komorka());
                         return wartosc >= 1 && wartosc < PierwszyRokKosztowPITRB;
                     },
                     QStringLiteral("Nalezy podać rok min ") + QString::number(PierwszyRokKosztowPITRB)});
    for (int n = 1; n <= 5; ++n)
        r.push_back({pozycje[n - 1], n_(rok, n), mkError,
                     [k = n_(kwota, n)](Ocena& o) { return o.f(k) > 0 && o.i(o.komorka()) == 0; },
                     "Należy podać rok."});
    return r;
}

} // namespace

// One group with no condition, holding the seven statement rows under the PIT-16A prefix.
const TabelaRegul& RegulyPIT16A()
{
    static const TabelaRegul t = {{{}, WierszeOswiadczenia(QStringLiteral("kom_pit16A_"))}};
    return t;
}

const TabelaRegul& RegulyPIT19A()
{
    // PIT-19A adds the taxpayer's country and city rows after the same seven statement rows.
    static const TabelaRegul t = {
        {{}, razem(WierszeOswiadczenia(QStringLiteral("kom_pit19A_")),
                   std::vector<Regula>{
                       {"%s poz. 10", QStringLiteral("kom_pit19A_kraj_podatnik"), mkError, pusta(), P},
                       {"%s poz. 18", QStringLiteral("kom_pit19A_miasto_podatnik"), mkError, pusta(), P},
                   })},
    };
    return t;
}

const TabelaRegul& RegulyDSF1()
{
    // The layout spells the first correction kind "kom_dsf1_korekta_1": cells are found without regard to case.
    const QString K = QStringLiteral("kom_DSF1_");
    // Built by a lambda that runs at once, so the address rows can be adjusted before the table is
    // made from them.
    static const TabelaRegul t = [K] {
        std::vector<Regula> adres = WierszeAdresu(K, QStringLiteral("podatnik"),
                                                  {"%s poz. 9", {"%s poz. 10", "%s poz. 11", "%s poz. 12", "%s poz. 16",
                                                                 "%s poz. 17"},
                                                   "%s poz. 16"});
        // Without a country the income row is skipped too.
        ++adres.front().pomin;
        // The income rule fires unless the total is strictly above ProgDaniny, so an income
        // exactly equal to ProgDaniny also fires.
        return TabelaRegul{
            {{}, razem(
                std::vector<Regula>{
                    {"%s poz. 1", K + QLatin1String("NIP_PESEL_podatnik"), mkError, pusta(), P},
                    {"%s poz. 5", K + QLatin1String("urzad"), mkError, pusta(), P},
                },
                WierszeCelu(K, {"%s poz. 6", "%s poz. 6", "%s poz. 7.1", "%s poz. 7", "%s poz. 6"}),
                WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 6", "%s poz. 7", "%s poz. 8"}), adres,
                std::vector<Regula>{
                    {"%s poz. 18", K + QLatin1String("laczne_dochody"), mkError,
                     [K](Ocena& o) { return !(o.f(K + QLatin1String("laczne_dochody")) > ProgDaniny); },
                     "Łączne dochode muszą być większe niż 1 000 000 zł"},
                })},
        };
    }();
    return t;
}

// Identification rows, person rows and the KRS at poz. 9. This form has no purpose or address
// rows.
const TabelaRegul& RegulyPITOP()
{
    // K is a local that is read only while the static table is built on the first call.
    const QString K = QStringLiteral("kom_pitOP_");
    static const TabelaRegul t = {
        {{}, razem(
            std::vector<Regula>{
                {"%s poz. 1", K + QLatin1String("NIP_PESEL_podatnik"), mkError, pusta(), P},
                {"%s poz. 5", K + QLatin1String("urzad"), mkError, pusta(), P},
            },
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 6", "%s poz. 7", "%s poz. 8"}),
            std::vector<Regula>{{"%s poz. 9", K + QLatin1String("krs"), mkError, pusta(), P}})},
    };
    return t;
}

// After the identification, purpose and person rows and the country and city rows, the child rules
// of WierszeDzieciPITDZ close the table.
const TabelaRegul& RegulyPITDZ()
{
    const QString K = QStringLiteral("kom_pitDZ_");
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(K + QLatin1String("NIP_PESEL_podatnik"), "%s poz. 1", K + QLatin1String("urzad"),
                                 "%s poz. 6"),
            WierszeCelu(K, {"%s poz. 7", nullptr, nullptr, nullptr, "%s poz. 7"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
            std::vector<Regula>{
                {"%s poz. 11", K + QLatin1String("kraj_podatnik"), mkError, pusta(), P},
                {"%s poz. 18", K + QLatin1String("miasto_podatnik"), mkError, pusta(), P},
            },
            WierszeDzieciPITDZ())},
    };
    return t;
}

// Only identification, purpose and person rows. The identification cell is NIP_podatnik, and no
// PESEL cell is named.
const TabelaRegul& RegulyPITCSR()
{
    const QString K = QStringLiteral("kom_pitCSR_");
    static const TabelaRegul t = {
        {{}, razem(WierszeIdentyfikacji(K + QLatin1String("NIP_podatnik"), "%s poz. 1", K + QLatin1String("urzad"),
                                        "%s poz. 5"),
                   WierszeCelu(K, {"%s poz. 6", nullptr, nullptr, nullptr, "%s poz. 6"}),
                   WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 7", "%s poz. 8", "%s poz. 9"}))},
    };
    return t;
}

// The size choice at poz. 20 and the first-robot choice at poz. 43 each get the choose-one message
// through zadnaZaznaczona over their boxes. The cost-year rows sit between them.
const TabelaRegul& RegulyPITRB()
{
    const QString K = QStringLiteral("kom_pitRB_");
    // k captures K by value and puts it in front of each stem given to it.
    auto k = [K](const char* rdzen) { return K + QLatin1String(rdzen); };
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(k("NIP_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 5"),
            WierszeCelu(K, {"%s poz. 6", "%s poz. 6", "%s poz. 7", "%s poz. 6a", "%s poz. 6"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
            std::vector<Regula>{
                {"%s poz. 11", k("kraj_podatnik"), mkError, pusta(), P},
                {"%s poz. 18", k("miasto_podatnik"), mkError, pusta(), P},
                {"%s poz. 20", k("wielkosc_1"), mkError,
                 zadnaZaznaczona({k("wielkosc_1"), k("wielkosc_2"), k("wielkosc_3"), k("wielkosc_4")}),
                 "Należy wybrać jedną z pozycji"},
            },
            WierszeKosztowPITRB(),
            std::vector<Regula>{
                {"%s poz. 43", k("pierwszy_robot_tak"), mkError,
                 zadnaZaznaczona({k("pierwszy_robot_tak"), k("pierwszy_robot_nie")}), "Należy wybrać jedną z pozycji"},
            })},
    };
    return t;
}

} // namespace davevo
