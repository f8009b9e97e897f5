// Rules of the payer forms: PIT-11 (the statement of an employee's income),
// PIT-4R and PIT-8AR (the payer's annual returns), IFT-1 and IFT-1R (income
// paid to a non-resident, one table). Several of their titles hold no person
// mark ("poz. 28"): the form name and one blank come before them. The tax
// numbers are only required here, never validated.

#include "checker/wiersze_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "forms/vxt_report.h"

namespace davevo {

namespace {

// An income and the advance withheld from it: a notice when one of them is
// given and not both are above 0.
Regula WierszPrzychoduIZaliczki(const char* pozycja, const QString& komorka, const QStringList& przychody,
                               const QString& zaliczka)
{
    return {pozycja, komorka, mkInfo,
            [=](Ocena& o) {
                // Given means the advance or any listed income differs from 0, and positive means
                // some income is above 0. Because the flag starts from the advance, an advance
                // typed alone already counts as given.
                bool podany = o.f(zaliczka) != 0;
                bool dodatni = false;
                for (const QString& p : przychody) {
                    podany = podany || o.f(p) != 0;
                    // Trace: income 5000 with advance 0 is given and positive but has no advance
                    // above 0, so the notice fires. Income 5000 with advance 700 passes, and both
                    // at 0 pass because nothing is given.
                    dodatni = dodatni || o.f(p) > 0;
                }
                // A negative income with a positive advance, say -100 and 50, is given but not
                // positive, so it is flagged as well.
                return podany && !(dodatni && o.f(zaliczka) > 0);
            },
            "Pole przychód lub zaliczka jest puste. Upewnij się, że wprowadziłeś wszystkie niezbędne kwoty."};
}

// The first day of the tax year: an IFT's period and dates are not earlier.
const QDate PoczatekRoku(RokPodatkowy, 1, 1);

// The highest rate of each section of IFT-1, in per cent.
struct LimitStawkiIFT {
    const char* pozycja;
    const char* czesc; // the section in the cell names
    // A rate equal to the limit passes, since the rule tests only for greater than.
    int limit;
};
// Each of the twelve entries yields two rules, one for each column cell numbered 1 and 2, so the
// table gives 24 rules.
const LimitStawkiIFT LimityStawekIFT[] = {
    {"poz. E.1", "zeglug", 10},    {"poz. F.1", "dywidendy", 19},  {"poz. G.1", "odsetki", 20},
    {"poz. H.1", "naleznosci_lic", 20}, {"poz. I.1", "wolnezawodyi", 20}, {"poz. J.1", "dyrektorzy", 20},
    {"poz. K.1", "artysci", 20},   {"poz. L.1", "emerytury", 20},  {"poz. M.1", "inne", 20},
    {"poz. N.1", "art29", 20},     {"poz. O.1", "art_30", 75},     {"poz. P.1", "art30a", 20},
};

// The filing date is a position of IFT-1 alone.
Regula naIFT1(Regula r)
{
    // The old condition is moved into the capture and runs only after the form tag matches. On any
    // other form the wrapped condition is never evaluated.
    r.warunek = [w = std::move(r.warunek)](Ocena& o) { return o.raport().Tag == dIFT1 && w(o); };
    return r;
}

std::vector<Regula> WierszeStawekIFT()
{
    std::vector<Regula> r;
    // For the entry {"poz. F.1", "dywidendy", 19} the loop builds
    // kom_ift_stawka_podatku_dywidendy_1 and _2. Each is flagged when its value exceeds 19, with a
    // message ending in "19%".
    for (const LimitStawkiIFT& l : LimityStawekIFT)
        for (int n = 1; n <= 2; ++n)
            r.push_back({l.pozycja,
                         QStringLiteral("kom_ift_stawka_podatku_") + QLatin1String(l.czesc) + QLatin1Char('_')
                             + QString::number(n),
                         mkError, [limit = l.limit](Ocena& o) { return o.f(o.komorka()) > limit; },
                         QStringLiteral("Stawka nie może większa niż ") + QString::number(l.limit) + QLatin1Char('%')});
    return r;
}

} // namespace

const TabelaRegul& RegulyPIT11()
{
    const QString K = QStringLiteral("kom_pit11_");
    // k copies the prefix, and the rule lambdas copy k, so they keep working after this function
    // returns even though K is a local.
    auto k = [K](const char* rdzen) { return K + QLatin1String(rdzen); };
    // The static table is initialised on the first call only. Later calls rebuild K and k but
    // return the same table.
    static const TabelaRegul t = {
        {{}, razem(
            std::vector<Regula>{
                {"%s poz. 1", k("nip"), mkError, pusta(), P},
                {"%s poz. 5", k("nr_informacji"), mkError, pusta(), P},
            },
            WierszeUrzedu(k("urzad"), "%s poz. 6"),
            std::vector<Regula>{
                // A payer who is a natural person: names and birth date together.
                {"%s poz. 10", k("imie"), mkError,
                 [k](Ocena& o) {
                     // When the rodzaj_2 box is not ticked this rule never fires, and the poz. 9
                     // rule for the name applies instead.
                     if (!o.b(k("rodzaj_2")))
                         return false;
                     const bool imie = !o.s(k("imie")).isEmpty();
                     const bool nazwisko = !o.s(k("nazwisko")).isEmpty();
                     const bool data = o.d(k("data_ur")) != 0;
                     // Flagged when both names are given without a birth date, or when the birth
                     // date is given with neither name. All three given, or all three empty, pass.
                     return (imie && nazwisko && !data) || (!imie && !nazwisko && data);
                 },
                 "Należy wypełnić Nazwisko, Imię oraz Date urodzenia płatnika"},
                {"%s poz. 9", k("nazwa"), mkError,
                 [k](Ocena& o) { return !o.b(k("rodzaj_2")) && o.s(k("nazwa")).isEmpty(); }, P},
                {"%s poz. 12, 13", k("nip_pesel_podatnik"), mkError,
                 [k](Ocena& o) {
                     // Either the domestic number or the foreign identifier is enough; only both
                     // empty is flagged.
                     return o.s(k("nip_pesel_podatnik")).isEmpty()
                         && o.s(k("zagraniczny_numer_identyfikacyjny_podatnik")).isEmpty();
                 },
                 "Jedno z pól musi być wypełnione"},
                {"poz. 28", k("kup_1"), mkError,
                 [k, pola = zadnaZaznaczona({k("kup_1"), k("kup_2"), k("kup_3"), k("kup_4")})](Ocena& o) {
                     // The cost amounts are looked at only when the captured check over the four
                     // kup boxes holds.
                     if (!pola(o))
                         return false;
                     // The first nonzero amount among the six cost cells flags the rule; the list
                     // covers both columns of the three variants.
                     for (const char* c : {"koszt_praca1", "koszt_praca2", "koszt_praca1_u26", "koszt_praca2_u26",
                                           "koszt_praca1_nie", "koszt_praca2_nie"})
                         if (o.f(k(c)) != 0)
                             return true;
                     // With no cost amount at all the rule stays silent whatever the boxes show.
                     return false;
                 },
                 "Należy zaznaczyć przynajmniej jeden koszt uzyskania przychodu."},
                {"poz. 89", k("zal_pitr1"), mkError, zadnaZaznaczona({k("zal_pitr1"), k("zal_pitr2")}),
                 "Należy zaznaczyć \"tak\" lub \"nie\""},
            })},
    };
    return t;
}

const TabelaRegul& ZamykajaceInformacjePIT11()
{
    const QString K = QStringLiteral("kom_pit11_");
    auto k = [K](const char* rdzen) { return K + QLatin1String(rdzen); };
    static const TabelaRegul t = {
        {{}, {
            WierszPrzychoduIZaliczki("poz. 29 i 33", k("przy_praca1"), {k("przy_praca1")}, k("zaliczka_praca")),
            WierszPrzychoduIZaliczki("poz. 36 i 40", k("przy_praca1_u26"), {k("przy_praca1_u26")}, k("zaliczka_praca_u26")),
            WierszPrzychoduIZaliczki("poz. 43 i 46", k("przy_emerytury"), {k("przy_emerytury")}, k("zaliczka_emerytury")),
            // This pair marks its advance cell.
            WierszPrzychoduIZaliczki("poz. 47 i 50", k("zaliczka_dzialalnosc"), {k("przy_dzialalnosc")},
                                     k("zaliczka_dzialalnosc")),
            WierszPrzychoduIZaliczki("poz. 51 i 54", k("przy_uz"), {k("przy_uz")}, k("zaliczka_uz")),
            WierszPrzychoduIZaliczki("poz. 55 i 58", k("przy_uz_u26"), {k("przy_uz_u26")}, k("zaliczka_uz_u26")),
            WierszPrzychoduIZaliczki("poz. 59 i 61", k("przy_prawa"), {k("przy_prawa"), k("przy_prawa2")},
                                     k("zaliczka_prawa")),
            WierszPrzychoduIZaliczki("poz. 64 i 66", k("przy_praktyki"), {k("przy_praktyki")}, k("zaliczka_praktyki")),
            WierszPrzychoduIZaliczki("poz. 67 i 69", k("przy_praktyki_26lat"), {k("przy_praktyki_26lat")},
                                     k("zaliczka_praktyki_26lat")),
            WierszPrzychoduIZaliczki("poz. 70 i 74", k("przy_inne"), {k("przy_inne")}, k("zaliczka_inne")),
        }},
    };
    return t;
}

const TabelaRegul& RegulyPIT4R()
{
    // Month m takes entry m-1: January is "poz. 10 i 16" and December is "poz. 27 i 33".
    static const char* const pozycje[] = {"poz. 10 i 16", "poz. 11 i 17", "poz. 12 i 18", "poz. 13 i 19",
                                          "poz. 14 i 20", "poz. 15 i 21", "poz. 22 i 28", "poz. 23 i 29",
                                          "poz. 24 i 30", "poz. 25 i 31", "poz. 26 i 32", "poz. 27 i 33"};
    // An immediately invoked lambda fills the vector because the monthly rules come from a loop.
    // It runs once, when the static is first initialised.
    static const TabelaRegul t = [] {
        std::vector<Regula> r = {
            {"%s poz. 1", QStringLiteral("kom_pit4r_nip"), mkError, pusta(), P},
            {"%s poz. 5", QStringLiteral("kom_pit4r_urzad"), mkError, pusta(), P},
        };
        // Advances of a month: the amount withheld needs the number of taxpayers.
        for (int m = 1; m <= 12; ++m) {
            // The month is padded to two digits, so 3 becomes "03" and 12 stays "12", matching the
            // cell suffixes.
            const QString miesiac = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
            const QString kwota = QStringLiteral("kom_pit4r_nal_zal_art31_kwota_") + miesiac;
            // The rule is marked on the count cell. An amount of 1200 with a count of 0 is
            // flagged, while a count of 0 with no amount passes.
            r.push_back({pozycje[m - 1], QStringLiteral("kom_pit4r_nal_zal_art31_liczba_") + miesiac, mkError,
                         [kwota](Ocena& o) { return o.f(kwota) > 0 && !(o.i(o.komorka()) > 0); }, W});
        }
        r.push_back({"%s poz. 158", QStringLiteral("kom_pit4r_art26eb_lub_art18db_tak"), mkError,
                     zadnaZaznaczona({QStringLiteral("kom_pit4r_art26eb_lub_art18db_tak"),
                                      QStringLiteral("kom_pit4r_art26eb_lub_art18db_nie")}),
                     "Należy wybrać jedną z opcji"});
        // All PIT-4R rules go into a single group with an empty condition.
        return TabelaRegul{{{}, r}};
    }();
    return t;
}

// PIT-8AR asks only for the tax number, the office and one of the two answers of poz. 466.
const TabelaRegul& RegulyPIT8AR()
{
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", QStringLiteral("kom_pit8ar_nip"), mkError, pusta(), P},
            {"%s poz. 5", QStringLiteral("kom_pit8ar_urzad"), mkError, pusta(), P},
            {"%s poz. 466", QStringLiteral("kom_pit8ar_pomniejszenie_art26eb_lub_art18db_tak"), mkError,
             zadnaZaznaczona({QStringLiteral("kom_pit8ar_pomniejszenie_art26eb_lub_art18db_tak"),
                              QStringLiteral("kom_pit8ar_pomniejszenie_art26eb_lub_art18db_nie")}),
             "Należy wybrać jedną z opcji"},
        }},
    };
    return t;
}

const TabelaRegul& RegulyIFT()
{
    const QString K = QStringLiteral("kom_ift_");
    auto k = [K](const char* rdzen) { return K + QLatin1String(rdzen); };
    // The seat-country condition is built on every call, but only the copy captured when the
    // static is first initialised is ever used.
    const Warunek siedzibaWPolsce = wPolsce(k("kraj_siedziby"));
    // The seat address cells are flagged as empty only while the seat-country condition holds;
    // otherwise they may stay blank.
    auto wPolscePusta = [siedzibaWPolsce](Ocena& o) { return siedzibaWPolsce(o) && o.s(o.komorka()).isEmpty(); };
    // The kind and country of the recipient's number are required only once the nip_odbiorcyk cell
    // is not empty.
    auto zNumerem = [nip = k("nip_odbiorcyk")](Ocena& o) { return !o.st(nip).isEmpty() && o.s(o.komorka()).isEmpty(); };
    static const TabelaRegul t = {
        {{}, razem(
            std::vector<Regula>{
                WierszDatyOd("%s poz. 4", k("od"), PoczatekRoku, true),
                WierszDatyOd("%s poz. 5", k("do"), PoczatekRoku, true),
            },
            WierszeUrzedu(k("urzad"), "%s poz. 6"),
            std::vector<Regula>{
                {"%s poz. 10", k("kraj_siedziby"), mkError, pusta(), P},
                {"%s poz. 11", k("wojewodztwo_siedzibyk"), mkError, wPolscePusta, P},
                {"%s poz. 12", k("powiat_siedziby"), mkError, wPolscePusta, P},
                {"%s poz. 13", k("gmina_siedziby"), mkError, wPolscePusta, P},
                {"%s poz. 15", k("nrdomu_siedziby"), mkError, wPolscePusta, P},
                {"%s poz. 17", k("miejscowosc_siedziby"), mkError, pusta(), P},
                {"%s poz. 18", k("kod_siedziby"), mkError, wPolscePusta, P},
                {"%s poz. 19", k("nazwisko_odbiorcy"), mkError, pusta(), P},
                {"%s poz. 20", k("imie_odbiorcy"), mkError, pusta(), P},
                {"%s poz. 21", k("imieojca_odbiorcy"), mkError, pusta(), P},
                {"%s poz. 22", k("imiematki_odbiorcy"), mkError, pusta(), P},
                {"%s poz. 23", k("dataurodzenia_odbiorcy"), mkError, bezDaty(), P},
                {"%s poz. 24", k("miejsceurodzenia_odbiorcy"), mkError, pusta(), P},
                // The recipient's foreign tax number needs its kind and issuing country.
                {"%s poz. 26", k("rodzajnip_odbiorcy"), mkError, zNumerem, P},
                {"%s poz. 27", k("krajnip_odbiorcy"), mkError, zNumerem, P},
                {"%s poz. 28", k("kraj_odbiorcy"), mkError, wPolsce(k("kraj_odbiorcy")),
                 "Należy podać inny kraj niż \"POLSKA\". Wymagany jest adres zagraniczny.", 1},
                WierszKrajuZListy("%s poz. 28", k("kraj_odbiorcy")),
            },
            WierszeStawekIFT(),
            std::vector<Regula>{
                naIFT1(WierszDatyOd("%s poz. 74", k("informacje_datazlozenia"), PoczatekRoku, true)),
                WierszDatyOd("%s poz. 75", k("informacje_dataprzekazania"), PoczatekRoku, true),
            })},
    };
    return t;
}

} // namespace davevo
