// Rules of the attachments PIT/Z, PIT/IP, PIT/ZG, PIT-28/B and SSE-R.

#include "checker/reguly.h"

#include "forms/vxt_report.h"

namespace davevo {

namespace {

// The first year of the exemptions these statements report.
constexpr int PierwszyRokZwolnienia = 2018;

// Shared message of the three income rules of PIT/ZG.
const char* const PodajPrzychod = "Należy podać kwotę przychodu";

// The printed name of the attachment's main form is one of these.
bool glownyTo(const Ocena& o, std::initializer_list<const char*> nazwy)
{
    // The main form's name is compared exactly, case included, with each listed name.
    const QString& nazwa = o.glowny().ReportName;
    for (const char* n : nazwy)
        if (nazwa == QLatin1String(n))
            return true;
    // An empty list, or no match, returns false, so the rule using it stays silent.
    return false;
}

// A partnership of PIT-28/B begun by name or number needs both, and a share.
std::vector<Regula> spolka28B(int n)
{
    // For n = 2 the prefix is "kom_pit28B_spolka_2_".
    const QString s = QStringLiteral("kom_pit28B_spolka_%1_").arg(n);
    const QString nazwa = s + QLatin1String("nazwa");
    const QString nip = s + QLatin1String("nip");
    // arg fills only %1 and leaves "%s" for the person mark, so n = 2 gives "%s C.2. poz. ".
    const QString c = QStringLiteral("%s C.%1. poz. ").arg(n);
    // The first rule flags exactly one of name and number given; both empty or both given pass.
    // The share is checked only once both are given, and is flagged at exactly 0.
    return {
        {c + QStringLiteral("7, 8"), nazwa, mkError, [=](Ocena& o) { return o.s(nazwa).isEmpty() != o.s(nip).isEmpty(); },
         W},
        {c + QStringLiteral("9"), s + QLatin1String("udzial"), mkError,
         [=](Ocena& o) { return !o.s(nazwa).isEmpty() && !o.s(nip).isEmpty() && o.f(o.komorka()) == 0; },
         "Udział musi być większy od zera"},
    };
}

} // namespace

const TabelaRegul& RegulyPITZ()
{
    // Poz. 31 treats 0 as no year: 0 passes, 2017 is flagged and 2018 passes.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitZ_NIP_podatnik", mkError, pusta(), P},
            {"%s poz. 3", "kom_pitZ_nazwisko_podatnik", mkError, pusta(), P},
            {"%s poz. 4", "kom_pitZ_imie_podatnik", mkError, pusta(), P},
            {"%s poz. 5", "kom_pitZ_data_ur_podatnik", mkError, bezDaty(), P},
            {"%s poz. 31", "kom_pitZ_rok_zwolnienia_art44_ust7a", mkError,
             [](Ocena& o) { return o.i(o.komorka()) != 0 && o.i(o.komorka()) < PierwszyRokZwolnienia; },
             QStringLiteral("Rok nie może być wczesniejszy niż ") + QString::number(PierwszyRokZwolnienia)
                 + QLatin1Char('.')},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPITIP()
{
    // Only positive years are checked here, so 0 and negative years pass while 2017 is flagged.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitIP_NIP_PESEL", mkError, pusta(), P},
            {"%s poz. 25", "kom_pitIP_20procent_rok", mkError,
             [](Ocena& o) { return o.i(o.komorka()) > 0 && o.i(o.komorka()) < PierwszyRokZwolnienia; },
             QStringLiteral("Rok nie może być wcześniejszy niż ") + QString::number(PierwszyRokZwolnienia)
                 + QLatin1Char('.')},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPITZG()
{
    // In the first group the main form decides which income cell is required: poz. 27 on PIT-36L
    // or PIT-36LS, poz. 29 on PIT-38 and poz. 33 on PIT-39. The notices test the same cells for
    // above 0, so a given amount gets the hint and a 0 gets the error.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitZG_NIP_PESEL_podatnik", mkError, pusta(), P},
            {"%s poz. 3", "kom_pitZG_nazwisko_podatnik", mkError, pusta(), P},
            {"%s poz. 4", "kom_pitZG_imie_podatnik", mkError, pusta(), P},
            {"%s poz. 5", "kom_pitZG_data_ur_podatnik", mkError, bezDaty(), P},
            {"%s poz. 7", "kom_pitZG_kod_kraju", mkError, pusta(), P},
            {"%s poz. 27", "kom_pitZG_dochod_pit36l", mkError,
             [](Ocena& o) { return glownyTo(o, {"PIT-36L", "PIT-36LS"}) && o.f(o.komorka()) == 0; }, PodajPrzychod},
            {"%s poz. 29", "kom_pitZG_dochod_pit38", mkError,
             [](Ocena& o) { return glownyTo(o, {"PIT-38"}) && o.f(o.komorka()) == 0; }, PodajPrzychod},
            {"%s poz. 33", "kom_pitZG_dochod_pit39", mkError,
             [](Ocena& o) { return glownyTo(o, {"PIT-39"}) && o.f(o.komorka()) == 0; }, PodajPrzychod},
        }},
        // Where the foreign revenue belongs on the main form, shown only in the active-forms method.
        {[](Ocena& o) { return !o.przebieg().czyBladZalacznika && o.metoda() == kmAktywna; }, {
            {"%s poz. 29", "kom_pitZG_dochod_pit38", mkInfo,
             [](Ocena& o) { return glownyTo(o, {"PIT-38"}) && o.f(o.komorka()) > 0; },
             "Kwota powinna zostać dodana do poz. 22 w Pit-38 - Inne przychody"},
            {"%s poz. 31", "kom_pitZG_dochod_30b_ust5e_i_5f", mkInfo,
             [](Ocena& o) { return glownyTo(o, {"PIT-38"}) && o.f(o.komorka()) > 0; },
             "Kwota powinna zostać dodana do poz. 22 w Pit-38 - Inne przychody"},
            {"%s poz. 33", "kom_pitZG_dochod_pit39", mkInfo,
             [](Ocena& o) { return glownyTo(o, {"PIT-39"}) && o.f(o.komorka()) > 0; },
             "Kwota powinna zostać dodana do poz. 20 w Pit-39 - Przychód"},
        }},
    };
    return t;
}

const TabelaRegul& RegulyPIT28B()
{
    const char* const Udzial = "Udział musi być większy od zera";
    // The first partnership's name, number and share are required outright, and spolka28B(1) adds
    // the row checks on top. The rules of spolka28B(2) fire only once the second row is begun.
    static const TabelaRegul t = {
        // The first partnership is required; its share is asked once on its own and once as the row's.
        {{}, razem(
            std::vector<Regula>{
                {"%s poz. 1", "kom_pit28B_nip_podatnik", mkError, pusta(), P},
                {"%s poz. 3", "kom_pit28B_nazwisko_podatnik", mkError, pusta(), P},
                {"%s poz. 4", "kom_pit28B_imie_podatnik", mkError, pusta(), P},
                {"%s poz. 5", "kom_pit28B_data_ur_podatnik", mkError, bezDaty(), P},
                {"%s poz. 6", "kom_pit28B_liczba_zal", mkError, zeroInt(), P},
                {"%s poz. 7", "kom_pit28B_spolka_1_nazwa", mkError, pusta(), P},
                {"%s poz. 8", "kom_pit28B_spolka_1_nip", mkError, pusta(), P},
                {"%s poz. 9", "kom_pit28B_spolka_1_udzial", mkError, zero(), Udzial},
            },
            spolka28B(1), spolka28B(2))},
    };
    return t;
}

const TabelaRegul& RegulySSER()
{
    // Poz. 45 and 46 may not both be nonzero; one of them, or neither, passes.
    static const TabelaRegul t = {
        {{}, {
            {"%s poz. 1", "kom_pitSSER_NIP_podatnik", mkError, pusta(), P},
            {"%s poz. 4", "kom_pitSSER_data_od", mkError, bezDaty(), P},
            {"%s poz. 5", "kom_pitSSER_data_do", mkError, bezDaty(), P},
            {"%s poz. 6", "kom_pitSSER_nazwa", mkError, pusta(), P},
            {"%s poz. 7", "cb_pitSSER_fizycznych", mkError,
             [](Ocena& o) { return !o.b("cb_pitSSER_fizycznych") && !o.b("cb_pitSSER_prawnych"); },
             "Nie wybrano rodzaju podatnika"},
            {"%s poz. 8", "cb_pitSSER_maly_przedsiebiorca", mkError,
             [](Ocena& o) {
                 // Flagged when none of the three size boxes is ticked; ticking more than one is
                 // not checked here.
                 return !o.b("cb_pitSSER_maly_przedsiebiorca") && !o.b("cb_pitSSER_sredni_przedsiebiorca")
                     && !o.b("cb_pitSSER_duzy_przedsiebiorca");
             },
             "Nie wybrano rodzaju przedsiębiorcy"},
            {"%s poz. 9", "kom_pitSSER_kod_strefy", mkError, pusta(), P},
            {"%s poz. 10", "kom_pitSSER_nr_zezwolenia", mkError, pusta(), P},
            {"%s poz. 11", "kom_pitSSER_data_wydania_zezwolenia", mkError, bezDaty(), P},
            {"%s poz. 12", "kom_pitSSER_data_rozpoczecia_dzialanosci", mkError, bezDaty(), P},
            {"%s poz. 14", "cb_pitSSER_motoryzacja_tak", mkError,
             [](Ocena& o) { return !o.b("cb_pitSSER_motoryzacja_tak") && !o.b("cb_pitSSER_motoryzacja_nie"); }, P},
            {"%s poz. Inne", "kom_pitSSER_inne_jakie", mkError,
             [](Ocena& o) {
                 // Any of the three other-relief amounts above 0 asks for the relief's name.
                 return (o.f("kom_pitSSER_inne_od_2001") > 0 || o.f("kom_pitSSER_inne_w_roku_podatkowym") > 0
                         || o.f("kom_pitSSER_inne_w_roku_skladania") > 0)
                     && o.st("kom_pitSSER_inne_jakie").isEmpty();
             },
             "Należy podać nazwę innej ulgi"},
            {"%s poz. 45 i 46", "kom_pitSSER_zwolnienie_procent", mkError,
             [](Ocena& o) { return o.f("kom_pitSSER_zwolnienie_procent") != 0 && o.f("kom_pitSSER_zwolnienie_kwota") != 0; },
             "Nie wypełnia się jednocześnie poz. 45 i 46"},
        }},
    };
    return t;
}

} // namespace davevo
