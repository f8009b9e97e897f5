/*
 * Describes the forms of the prefilled-data import and builds the key names under which their
 * values are stored in the wizard data. Symbole lists each symbol with its names, flags, group and
 * the numbered positions read from it. The key helpers compose names from "pfr_", the group, a
 * "pod_" or "mal_" prefix for taxpayer or spouse, and a document index. WartosciPoczatkowe writes
 * false or zero starting values for the flags and counts, and can also copy each one into a list.
 */
#include "data/pfr_klucze.h"

#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "platform/text/date_text.h"
#include "platform/text/number_text.h"

namespace davevo::pfr {

namespace {

// Positions n..m of one kind.
void zakres(std::vector<Pozycja>& p, int od, int doN, RodzajPozycji rodzaj)
{
    // Both ends are inclusive, so zakres(p, 29, 98, ...) adds 70 positions.
    for (int n = od; n <= doN; ++n)
        p.push_back({n, rodzaj});
}

// PIT-11 positions run from 29 to 123. Positions 99, 101 and 103 are text, and 118 to 120 are
// flags. Number 121 is skipped between the flag range and 122.
std::vector<Pozycja> pozycjePIT11()
{
    using R = RodzajPozycji;
    std::vector<Pozycja> p;
    zakres(p, 29, 98, R::Liczba);
    p.push_back({99, R::Tekst});
    p.push_back({100, R::Liczba});
    p.push_back({101, R::Tekst});
    p.push_back({102, R::Liczba});
    p.push_back({103, R::Tekst});
    zakres(p, 104, 117, R::Liczba);
    zakres(p, 118, 120, R::Flaga);
    // P_121 is not read.
    zakres(p, 122, 123, R::Liczba);
    return p;
}

std::vector<Pozycja> liczby(int od, int doN)
{
    std::vector<Pozycja> p;
    zakres(p, od, doN, RodzajPozycji::Liczba);
    return p;
}

QString dziecko(int k, const char* czesc)
{
    return QStringLiteral("pfr_dziecko") + QString::number(k) + QLatin1String(czesc);
}

} // namespace

const GrupaPFR GrupaPIT11{QLatin1String("PIT11"), QLatin1String("pit11")};
const GrupaPFR GrupaPIT11A_40A{QLatin1String("PIT11A_40A"), QLatin1String("pit11A_40A")};
const GrupaPFR GrupaPIT8C{QLatin1String("PIT8C"), QLatin1String("pit8C")};

const std::vector<const GrupaPFR*>& Grupy()
{
    // The function-local static is built once on the first call and returned by reference, so the
    // pointers it holds and pointers into it stay valid for the whole run.
    static const std::vector<const GrupaPFR*> g{&GrupaPIT11, &GrupaPIT11A_40A, &GrupaPIT8C};
    return g;
}

const std::vector<SymbolPFR>& Symbole()
{
    using L = QLatin1String;
    // PIT11A and PIT40A share the group GrupaPIT11A_40A and positions 36 to 57. Their keys
    // therefore share one group prefix and one count key.
    static const std::vector<SymbolPFR> s{
        {L("PIT37"), L("PIT-37"), L("PIT-37"), true, true, nullptr, false, {}},
        {L("PIT38"), L("PIT-38"), L("PIT-38"), true, true, nullptr, false, {}},
        // Read when a PIT-28 box is ticked, but the list offers none.
        {L("PIT28"), L("PIT-28"), L("PIT-28"), true, false, nullptr, false, {}},
        {L("PIT11"), L("PIT-11"), L("PIT-37"), false, false, &GrupaPIT11, false, pozycjePIT11()},
        {L("PIT11A"), L("PIT-11A"), L("PIT-37"), false, false, &GrupaPIT11A_40A, true, liczby(36, 57)},
        {L("PIT40A"), L("PIT-40A"), L("PIT-37"), false, false, &GrupaPIT11A_40A, true, liczby(36, 57)},
        {L("PIT8C"), L("PIT-8C"), L("PIT-38"), false, false, &GrupaPIT8C, false, liczby(23, 37)},
    };
    return s;
}

const SymbolPFR* ZnajdzSymbol(const QString& symbol)
{
    // The comparison is exact and case-sensitive, and an unknown symbol gives nullptr.
    for (const SymbolPFR& s : Symbole())
        if (symbol == s.symbol)
            return &s;
    return nullptr;
}

QString NazwaFormularza(const QString& symbol)
{
    const SymbolPFR* s = ZnajdzSymbol(symbol);
    // An unknown symbol is returned unchanged as its own name.
    return s ? QString(s->nazwa) : symbol;
}

QString Prefiks(bool malzonek) { return malzonek ? QStringLiteral("mal_") : QStringLiteral("pod_"); }

QString Flaga(bool malzonek, const QString& symbol) { return QStringLiteral("pfr_") + Prefiks(malzonek) + symbol; }

QString PrefiksDokumentu(const GrupaPFR& grupa, bool malzonek, int indeks)
{
    // Example: for a group whose nazwa is PIT11, spouse and index 2, this gives
    // "pfr_PIT11_mal_2_". KluczPozycji with number 45 then gives "pfr_PIT11_mal_2_P_45".
    return QStringLiteral("pfr_") + grupa.nazwa + QLatin1Char('_') + Prefiks(malzonek) + QString::number(indeks)
           + QLatin1Char('_');
}

QString KluczPozycji(const GrupaPFR& grupa, bool malzonek, int indeks, int numer)
{
    return PrefiksDokumentu(grupa, malzonek, indeks) + QStringLiteral("P_") + QString::number(numer);
}

QString KluczRodzaju(const GrupaPFR& grupa, bool malzonek, int indeks)
{
    return PrefiksDokumentu(grupa, malzonek, indeks) + QStringLiteral("rodzaj");
}

QString KluczIlosci(const GrupaPFR& grupa, bool malzonek)
{
    // Counts use the group's licznik rather than its nazwa, with the person prefix before it:
    // "pfr_pod_" + licznik + "_ile".
    return QStringLiteral("pfr_") + Prefiks(malzonek) + grupa.licznik + QStringLiteral("_ile");
}

QString DzieckoPesel(int k) { return dziecko(k, "_pesel"); }
QString DzieckoImie(int k) { return dziecko(k, "_imie"); }
QString DzieckoNazwisko(int k) { return dziecko(k, "_nazwisko"); }
QString DzieckoDataUr(int k) { return dziecko(k, "_data_ur"); }

QString DzieckoMiesiace(bool malzonek, int k)
{
    // The child's PESEL, name and birth-date keys carry no person prefix. Only this months key
    // carries one, so the month count is kept per person for the same child number k.
    return QStringLiteral("pfr_") + Prefiks(malzonek) + QStringLiteral("dziecko") + QString::number(k)
           + QStringLiteral("_miechy");
}

QString KluczOsoby(bool malzonek, const char* klucz) { return Prefiks(malzonek) + QLatin1String(klucz); }

void Zapisz(TKreatorDaneNode& g, const Wartosc& w)
{
    // Each type goes to its own setter, and dates travel as a day count held in a double.
    switch (w.typ) {
    case TypWartosci::Boolean:
        g.SetWartoscAsBoolean(w.klucz, w.wartosc.toBool());
        break;
    case TypWartosci::Integer:
        g.SetWartoscAsInteger(w.klucz, w.wartosc.toInt());
        break;
    case TypWartosci::Float:
        g.SetWartoscAsFloat(w.klucz, w.wartosc.toDouble());
        break;
    case TypWartosci::String:
        g.SetWartoscAsString(w.klucz, w.wartosc.toString());
        break;
    case TypWartosci::Date:
        g.SetWartoscAsDate(w.klucz, w.wartosc.toDouble());
        break;
    }
}

QString TekstWartosci(const Wartosc& w)
{
    switch (w.typ) {
    case TypWartosci::Boolean:
        // Booleans become "1" or "0". A zero day count gives an empty date text rather than the
        // date of day 0.
        return w.wartosc.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case TypWartosci::Integer:
        return QString::number(w.wartosc.toInt());
    case TypWartosci::Float:
        return formatGeneral(w.wartosc.toDouble());
    case TypWartosci::String:
        return w.wartosc.toString();
    case TypWartosci::Date: {
        const double dzien = w.wartosc.toDouble();
        return dzien == 0 ? QString() : dateFromDayCount(dzien).toString(QStringLiteral("yyyy-MM-dd"));
    }
    }
    // Reached only for a type outside the listed cases.
    return QString();
}

void WartosciPoczatkowe(TKreatorDaneNode& g, std::vector<Wartosc>* zapisane)
{
    std::vector<Wartosc> w;
    // Six flags: PIT37, PIT38 and PIT28, first for the taxpayer, then for the spouse.
    for (bool malzonek : {false, true})
        for (const char* s : {"PIT37", "PIT38", "PIT28"})
            w.push_back({Flaga(malzonek, QLatin1String(s)), TypWartosci::Boolean, false});
    w.push_back({CzyPodatnik, TypWartosci::Boolean, false});
    w.push_back({CzyMalzonek, TypWartosci::Boolean, false});
    w.push_back({MalzonekWybrany, TypWartosci::Boolean, false});
    // Every count starts at 0, so a step never reads a count left from elsewhere.
    for (bool malzonek : {false, true})
        for (const GrupaPFR* grupa : Grupy())
            w.push_back({KluczIlosci(*grupa, malzonek), TypWartosci::Integer, 0});
    w.push_back({IleDzieci, TypWartosci::Integer, 0});
    // The declaration year starts at RokPodatkowy, that is 2025.
    w.push_back({QStringLiteral("rok_deklaracyjny"), TypWartosci::Integer, RokPodatkowy});
    // Each value is written to the node and, when zapisane is given, appended to it in the same
    // order; with nullptr nothing is copied.
    for (const Wartosc& x : w) {
        Zapisz(g, x);
        if (zapisane)
            zapisane->push_back(x);
    }
}

} // namespace davevo::pfr
