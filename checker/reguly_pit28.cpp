// Rules of PIT-28, the lump-sum return on recorded revenue, and of PIT-28S,
// the same return of an enterprise in succession; both layouts name their
// cells "kom_pit28_", the estate's with fewer positions and rules.

#include "checker/wiersze_wspolne.h"

#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

namespace davevo {

namespace {

// Builds the rule tables of PIT-28 and PIT-28S, plus a separate table of closing notices for
// PIT-28. Every cell name comes from k, which puts the shared prefix K in front of a stem. Each
// table is built once, on its first call, by joining the shared row builders with rows that only
// that form has. The closing table adds an info notice worked out from the report's PIT-28B
// annexes, followed by the million-threshold row. Both forms use WierszRokuArt21 for the art. 21
// year, with a different position and message ending.
const QString K = QStringLiteral("kom_pit28_");

QString k(const char* rdzen) { return K + QLatin1String(rdzen); }

// Revenue exempt under art. 21 is declared for years from this one on.
constexpr int PierwszyRokArt21 = 2018;

// Fires for a year from 1 to 2017. A year of 0 means none was given and is left to PIT-28's
// separate missing-year rule. koniec is appended to the message: "" for PIT-28 and "." for
// PIT-28S.
Regula WierszRokuArt21(const char* pozycja, const char* koniec)
{
    return {pozycja, k("art21_rok"), mkError,
            [](Ocena& o) {
                const int rok = o.i(k("art21_rok"));
                return rok >= 1 && rok < PierwszyRokArt21;
            },
            QStringLiteral("Rok nie może być wczesniejszy niż ") + QString::number(PierwszyRokArt21)
                + QLatin1String(koniec)};
}

// Last line shared by both rental messages. It holds UTF-8 text, so it is turned into a QString
// with fromUtf8.
const char* const KorektaNajmu = "Skoryguj wpisane wartości i wprowadź kwotę ponad właściwy limit w stawkę 12,5% w poz. 47.";

// The revenue cells of the rates, from the highest rate to the lowest.
const char* const KomorkiStawek[] = {
    "kom_pit28_przychod_17_wl_nazwisko", "kom_pit28_przychod_15_wl_nazwisko", "kom_pit28_przychod_14_wl_nazwisko",
    "kom_pit28_przychod_125_wl_nazwisko", "kom_pit28_przychod_12_wl_nazwisko", "kom_pit28_przychod_10_wl_nazwisko",
    "kom_pit28_przychod_85_wl_nazwisko", "kom_pit28_przychod_55_wl_nazwisko", "kom_pit28_przychod_3_wl_nazwisko",
};

// In the active forms the exemption of the four 0% reliefs not yet used by
// the partnerships may still be taken off the revenue: the notice names the
// lowest rate with revenue and what can be taken off it.
void InformacjaODodatkowymZwolnieniu(Ocena& o)
{
    // Only kmAktywna gives the notice; in any other mode the function returns with nothing added.
    if (o.metoda() != kmAktywna)
        return;
    const TVXTAnnexList& zalaczniki = o.raport().AnnexList();
    const QString pit28B = NazwaDeklaracji(dPIT28B);
    // Adds up, over the report's PIT-28B annexes, the two exempt-revenue cells of the
    // partnerships. This is the part of the relief already used there.
    const double spolki =
        zalaczniki.SumCellByNameFloat(pit28B, QStringLiteral("kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC"),
                                      o.raport().TypeTag, nullptr)
        + zalaczniki.SumCellByNameFloat(pit28B, QStringLiteral("kom_pit28B_spolki_przychod_podatnik_spolka_zwolnione_2_POMOC"),
                                        o.raport().TypeTag, nullptr);
    // Relief revenue of the three reliefs left after the partnerships' share is taken off. For
    // example, 50 000 + 30 000 + 0 - 20 000 = 60 000.
    const double pozostalo =
        o.f(k("ulga_powrot_przychod")) + o.f(k("ulga_4plus_przychod")) + o.f(k("ulga_senior_przychod")) - spolki;
    // The loop overwrites komorka each time, so the last entry with revenue wins. Since the array
    // runs from the highest rate to the lowest, that is the lowest rate with revenue.
    QString komorka;
    for (const char* c : KomorkiStawek)
        if (o.f(QLatin1String(c)) > 0)
            komorka = QLatin1String(c);
    // No notice when nothing is left, a negative remainder included, or when no rate has any
    // revenue.
    if (!(pozostalo > 0) || komorka.isEmpty())
        return;
    // Offers the smaller of that rate's revenue and the remainder. With 40 000 at the rate and 60
    // 000 left, 40 000 is offered.
    const double kwota = o.f(komorka) < pozostalo ? o.f(komorka) : pozostalo;
    // The notice is attached to the chosen rate cell and has kind mkInfo.
    o.dodaj(QStringLiteral("%s poz. 26-34"),
            QStringLiteral("Istnieje możliwość dodatkowego zwolnienia od podatku części przychodów. Dodatkowa kwota "
                           "możliwa do zwolnienia to: ")
                + KwotaZSeparatorami(kwota) + QStringLiteral(" zł. ")
                + QStringLiteral("Należy tą kwotę odjąć ze wskazanej pozycji."),
            mkInfo, komorka);
}

} // namespace

// Order of the rows: identification, purpose, person, address, reliefs, rental limits, art. 21,
// PIT/D group, refund country, IBAN, SWIFT.
const TabelaRegul& RegulyPIT28()
{
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(k("NIP_PESEL_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 5"),
            WierszeCelu(K, {"%s poz. 6", "%s poz. 6", "%s poz. 7", "%s poz. 7", "%s poz. 6"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 8", "%s poz. 9", "%s poz. 10"}),
            WierszeAdresu(K, QStringLiteral("podatnik"),
                          {"%s poz. 11", {"%s poz. 12", "%s poz. 13", "%s poz. 14", "%s poz. 18", "%s poz. 19"},
                           "%s poz. 18"}),
            std::vector<Regula>{
                WierszParyUlgi("%s poz. 20 i 21", k("ulga_powrot_przychod"), k("ulga_powrot")),
                WierszParyUlgi("%s poz. 22 i 23", k("ulga_4plus_przychod"), k("ulga_4plus")),
                WierszParyUlgi("%s poz. 24 i 25", k("ulga_senior_przychod"), k("ulga_senior")),
                WierszLimituZwolnien("%s poz. 21, 23, 25",
                                     {k("ulga_powrot_przychod"), k("ulga_4plus_przychod"), k("ulga_senior_przychod")}),
                {{}, k("ulga_4plus"), mkError, {}, {}, 0, [](Ocena& o) { SprawdzUlgeDlaRodzin4Plus(o); }},
                // Private rental at 8.5% up to its limit, raised when one spouse declares all of it.
                {"%s poz. 46", k("przychod_85_najem"), mkError,
                 [](Ocena& o) {
                     // This rule covers the raised limit when the ster_ box is set, and the next
                     // rule covers the unset box. For any value, at most one of the two rental
                     // rules fires.
                     return o.b(QStringLiteral("ster_pit28_przychod_85_najem_limit"))
                         && o.f(k("przychod_85_najem")) > LimitNajmuPodwyzszony;
                 },
                 QStringLiteral("Przy złozonym oświadczeniu o opodatkowaniu całości przychodów przez jednego z małżonków "
                                "kwota przychodu z najmu prywatnego w stawce 8,5 % nie może przekraczać ")
                     + KwotaStala(LimitNajmuPodwyzszony) + QStringLiteral(" zł.") + QLatin1Char('\n')
                     + QString::fromUtf8(KorektaNajmu)},
                {"%s poz. 46", k("przychod_85_najem"), mkError,
                 [](Ocena& o) {
                     // Fires above LimitNajmu only when the box is unset. Its message also names
                     // the raised limit, so the user can see when the higher figure applies.
                     return !o.b(QStringLiteral("ster_pit28_przychod_85_najem_limit"))
                         && o.f(k("przychod_85_najem")) > LimitNajmu;
                 },
                 QStringLiteral("Kwota przychodu z najmu prywatnego w stawce 8,5 % nie może przekraczać ")
                     + KwotaStala(LimitNajmu) + QStringLiteral(" zł.") + QLatin1Char('\n')
                     + QStringLiteral("Jeżeli złożone zostało do US oświadczenie o opodatkowaniu całości przychodów przez "
                                      "jednego z małżonków - limit ten wzrasta do ")
                     + KwotaStala(LimitNajmuPodwyzszony) + QStringLiteral(" zł.") + QLatin1Char('\n')
                     + QString::fromUtf8(KorektaNajmu)},
                {"%s poz. 233", k("art21_rok"), mkError,
                 [](Ocena& o) { return o.f(k("art21_kwota")) > 0 && o.i(k("art21_rok")) == 0; }, "Należy podać rok"},
                WierszRokuArt21("%s poz. 233", ""),
                {"%s poz. 235", k("zwolnieni_art21_ust613_1"), mkError,
                 zadnaZaznaczona({k("zwolnieni_art21_ust613_1"), k("zwolnieni_art21_ust613_2"),
                                  k("zwolnieni_art21_ust613_3")}),
                 "Należy wybrać jedną z opcji"},
            },
            WierszeGrupyPITD({k("zal_pitD_1"), k("zal_pitD_2"), k("zal_pitD__1"), k("zal_pitD__2"), k("zal_pitD__3"),
                              k("zal_pitD___"), k("zal_pitD")},
                             {"%s poz. 263, 264, 265", "%s poz. 263, 264", "%s poz. 263, 264, 265", "263, 264, 265."}),
            // The refund account has no boxes that enable it: it is validated whenever given.
            WierszeKrajuBanku(K, "%s poz. 269"),
            std::vector<Regula>{
                WierszIBAN("%s poz. 271 IBAN", k("iban")),
                WierszSWIFT(K, "%s poz. 271 SWIFT"),
            })},
    };
    return t;
}

// A separate table: the computed relief notice comes first and WierszProguMiliona second.
const TabelaRegul& ZamykajaceInformacjePIT28()
{
    static const TabelaRegul t = {
        {{}, {
            {{}, {}, mkInfo, {}, {}, 0, InformacjaODodatkowymZwolnieniu},
            WierszProguMiliona(),
        }},
    };
    return t;
}

// PIT-28S keeps identification, purpose and person rows at its own positions. Its only other rule
// is the art. 21 year check at poz. 171, and it has no missing-year rule.
const TabelaRegul& RegulyPIT28S()
{
    static const TabelaRegul t = {
        {{}, razem(
            WierszeIdentyfikacji(k("NIP_PESEL_podatnik"), "%s poz. 1", k("urzad"), "%s poz. 5"),
            WierszeCelu(K, {"%s poz. 6", nullptr, "%s poz. 6a", "%s poz. 6a", "%s poz. 6"}),
            WierszeOsoby(K, QStringLiteral("podatnik"), {nullptr, "%s poz. 7", "%s poz. 8", "%s poz. 9"}),
            std::vector<Regula>{WierszRokuArt21("%s poz. 171", ".")})},
    };
    return t;
}

} // namespace davevo
