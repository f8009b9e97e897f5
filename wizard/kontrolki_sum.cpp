/*
 * Gathers the name tables of kontrolki_sum.h into one list of step classes, which can be looked up
 * by frame name. It also turns a table into window-definition rows for test steps. kKlasy and
 * kKartyZerowane are static arrays handed out as spans, so callers see them in the order written
 * here for the whole run.
 */
#include "wizard/kontrolki_sum.h"

namespace davevo {

namespace {

template <class N>
constexpr NazwyKlasyKroku Klasa()
{
    return {N::ramka, N::kPojedyncze, N::kMiesieczne};
}

// Order of search for NazwyKlasy and of KlasyCzytanePrzezSumy; a frame name appearing twice would
// hide the later entry.
const NazwyKlasyKroku kKlasy[] = {
    Klasa<nazwy::DaneDotyczaceDzialalnGosp>(),
    Klasa<nazwy::DaneDotyczaceSpolek>(),
    Klasa<nazwy::DaneDotyczaceDzialowIndywidualnych>(),
    Klasa<nazwy::DaneDotyczaceDzialowSpolek>(),
    Klasa<nazwy::KwotyPrzychodow>(),
    Klasa<nazwy::InformacjeSrodkiTrwale>(),
    Klasa<nazwy::Pit40A_11A>(),
    Klasa<nazwy::OdliczeniaOdDochodu>(),
    Klasa<nazwy::DoliczeniaDoPodatkuRyczaltu>(),
    Klasa<nazwy::Pit8C>(),
    Klasa<nazwy::Pit8C_czE>(),
    Klasa<nazwy::KwotyDochZZagranicy>(),
    Klasa<nazwy::Pit11>(),
    Klasa<nazwy::Pit11_czG>(),
    Klasa<nazwy::KontrolaKosztowUP>(),
    Klasa<nazwy::OdliczenieSkladekSpolecznych>(),
    Klasa<nazwy::OdliczenieSkladekZdrowotnych>(),
    Klasa<nazwy::DaneDotDzialalnosciZwArt44>(),
    Klasa<nazwy::PrzychodyZwolnione>(),
    Klasa<nazwy::ZrodlaUlgOdliczen>(),
};

// Frame names are literals where the class has no table here and go through ramka where it has
// one, so a renamed table frame changes both lists.
const char* const kKartyZerowane[] = {
    "fmKreatorKrok_InfODzieciach",
    "fmKreatorKrok_DaneObdarowanych",
    nazwy::DaneDotyczaceSpolek::ramka,
    nazwy::DaneDotyczaceDzialalnGosp::ramka,
    nazwy::DaneDotyczaceDzialowIndywidualnych::ramka,
    nazwy::DaneDotyczaceDzialowSpolek::ramka,
    "fmKreatorKrok_InformacjeSkladnikiMajatku",
    "fmKreatorKrok_InformacjeSkladnikiMajatkuUE",
    nazwy::InformacjeSrodkiTrwale::ramka,
    "fmKreatorKrok_DaneDluznikaWierzyciela",
};

} // namespace

std::span<const NazwyKlasyKroku> KlasyCzytanePrzezSumy() { return kKlasy; }

// Linear search with an exact, case-sensitive match; the pointer refers into kKlasy, so it stays
// valid for the run.
const NazwyKlasyKroku* NazwyKlasy(const QString& ramka)
{
    for (const NazwyKlasyKroku& k : kKlasy)
        if (ramka == QLatin1String(k.ramka))
            return &k;
    return nullptr;
}

std::vector<KontrolkaKroku> WierszeKlasy(const NazwyKlasyKroku& klasa)
{
    std::vector<KontrolkaKroku> wiersze;
    auto dodaj = [&](const char* nazwa, KlasaKontrolki k) {
        // Rows sit 24 pixels apart at left 0, singles first and months after them. A class with
        // two singles and one twelve-month group gets tops 0 and 24, then 48 to 312 for months
        // 1..12.
        const int top = static_cast<int>(wiersze.size()) * 24;
        // Parent and text are empty; only amounts (kComboFloat, kCalculator) get "dec=6", while
        // radios, check boxes and panels get no options.
        wiersze.push_back({nazwa, k, "", "", 0, top, 140, 24, k == kComboFloat || k == kCalculator ? "dec=6" : ""});
    };
    for (const NazwaKontrolki& n : klasa.pojedyncze)
        dodaj(n.nazwa, n.klasa);
    for (const NazwyMiesiecy& n : klasa.miesieczne)
        for (const char* nazwa : n.nazwy)
            dodaj(nazwa, n.klasa);
    return wiersze;
}

std::span<const char* const> KlasyKartZerowanych() { return kKartyZerowane; }

} // namespace davevo
