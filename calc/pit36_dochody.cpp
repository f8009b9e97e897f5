// PIT-36, section E: revenue, costs, income, loss and advances by source for
// the taxpayer and the spouse, the minor children's income, the income after
// social contributions and past losses, and the exempt revenue of the four
// 0% reliefs.

#include "calc/pit36_kroki.h"

#include "calc/rozdziel_limit.h"
#include "data/parametry_podatkowe.h"
#include "forms/vxt_annex_list.h"

namespace davevo::pit36 {

QString p36(const char* item) { return QStringLiteral("kom_pit36_") + QLatin1String(item); }
QString p36(const QString& item) { return QStringLiteral("kom_pit36_") + item; }

QString wpis(const char* item, bool malz) { return wpis(QLatin1String(item), malz); }
QString wpis(const QString& item, bool malz) { return p36(item) + (malz ? QStringLiteral("_malz") : QString()); }

double SumaZal(const TVXTReport* r, const char* forma, const QString& komorka, int typ)
{
    return r->AnnexList().SumCellByNameFloat(QLatin1String(forma), komorka, typ, nullptr);
}

int SumaZalInt(const TVXTReport* r, const char* forma, const QString& komorka, int typ)
{
    return r->AnnexList().SumCellByNameInteger(QLatin1String(forma), komorka, typ, nullptr);
}

int IleZal(const TVXTReport* r, const char* forma, int typ)
{
    return r->AnnexList().CountReportByName(QLatin1String(forma), typ);
}

void Rozdziel(TVXTReport* r, TVXTCustomCell* ACell, double limit, const QStringList& grupa, const QString& domyslna)
{
    TVXTCustomCell* biezaca = r->GetCell(ACell && grupa.contains(ACell->name()) ? ACell->name() : domyslna);
    RozdzielLimit(r, biezaca, biezaca->RealAsFloat(), limit, grupa, 0, false);
}

namespace {

// A result cell of a person's column: "%1" becomes 1 for the taxpayer and 2
// for the spouse ("doch_%1_praca_dochod").
QString kolumna(const char* wzor, bool malz)
{
    return p36(QString::fromLatin1(wzor).arg(osoba(malz)));
}

// One source of the table whose income and loss come from its own revenue
// and costs. The spouse's result cells of two sources keep the taxpayer's
// column and add "_malz" instead.
struct Zrodlo {
    const char* przychody[2];
    const char* koszty[2];
    const char* dochod;
    const char* strata;
    bool kolumnaPodatnika;
};

QString wynik(const Zrodlo& z, const char* komorka, bool malz)
{
    return z.kolumnaPodatnika ? wpis(komorka, malz) : kolumna(komorka, malz);
}

double sumaWpisow(const TVXTReport* r, const char* const (&pozycje)[2], bool malz)
{
    double suma = 0;
    for (const char* p : pozycje) {
        if (p)
            suma += F(r, wpis(p, malz));
    }
    return suma;
}

const Zrodlo Praca{{"doch_przych_praca", "doch_przych_praca_art22_ust9"},
                   {"doch_koszt_praca", "doch_koszt_praca_art22_ust9"},
                   "doch_%1_praca_dochod", "doch_%1_praca_strata", false};
const Zrodlo Rolna{{"doch_przych_rolna", nullptr}, {"doch_koszt_rolna", nullptr},
                   "doch_%1_rolna_dochod", "doch_%1_rolna_strata", false};
const Zrodlo Dzielo{{"doch_przych_dzielo", "doch_przych_dzielo2"}, {"doch_koszt_dzielo", "doch_koszt_dzielo2"},
                    "doch_%1_dzielo_dochod", "doch_%1_dzielo_strata", false};
const Zrodlo Prawa{{"doch_przych_prawa", "doch_przych_prawa_art22_ust9"},
                   {"doch_koszt_prawa", "doch_koszt_prawa_art22_ust9"},
                   "doch_%1_prawa_dochod", "doch_%1_prawa_strata", false};
const Zrodlo Zbycie{{"doch_przych_odplatne_zbycie", nullptr}, {"doch_koszt_odplatne_zbycie", nullptr},
                    "doch_1_odplatne_zbycie_dochod", "doch_1_odplatne_zbycie_strata", true};
const Zrodlo Nierejestrowana{{"doch_przych_nierejestrowana", nullptr}, {"doch_koszt_nierejestrowana", nullptr},
                             "doch_%1_nierejestrowana_dochod", "doch_%1_nierejestrowana_strata", false};
const Zrodlo Rosliny{{"doch_przych_rosliny", nullptr}, {"doch_koszt_rosliny", nullptr},
                     "doch_1_rosliny", "doch_1_rosliny_strata", true};
const Zrodlo Inne{{"doch_przych_inne", nullptr}, {"doch_koszt_inne", nullptr},
                  "doch_%1_inne_dochod", "doch_%1_inne_strata", false};

void dochodIStrata(TVXTReport* r, const QString& dochod, const QString& strata, double przychod, double koszt)
{
    SetF(r, dochod, Max0(przychod - koszt));
    SetF(r, strata, Max0(koszt - przychod));
}

void zeZrodla(TVXTReport* r, const Zrodlo& z, bool malz)
{
    dochodIStrata(r, wynik(z, z.dochod, malz), wynik(z, z.strata, malz), sumaWpisow(r, z.przychody, malz),
                  sumaWpisow(r, z.koszty, malz));
}

// The business column comes from PIT/Z (exempt income included) when the
// person has one, otherwise from PIT/B; PIT/ZG adds its foreign revenue.
void dzialalnosc(TVXTReport* r, bool malz)
{
    const int p = osoba(malz);
    const double zagraniczny = SumaZal(r, "PIT/ZG", QStringLiteral("kom_pitZG_pozarolnicza_art27_ust9"), p);
    const QString przychod = kolumna("doch_%1_dzial_przychod", malz);
    const QString koszt = kolumna("doch_%1_dzial_koszt", malz);
    const QString zwolniony = kolumna("doch_%1_dzial_dochod_kw41", malz);
    if (IleZal(r, "PIT/Z", p) >= 1) {
        SetF(r, przychod, SumaZal(r, "PIT/Z", QStringLiteral("kom_pitZ_przych_lacznie"), p) + zagraniczny);
        SetF(r, koszt, SumaZal(r, "PIT/Z", QStringLiteral("kom_pitZ_koszt_lacznie"), p));
        SetF(r, zwolniony, SumaZal(r, "PIT/Z", QStringLiteral("kom_pitZ_dochod_zwoln_b4"), p));
    } else {
        SetF(r, przychod, SumaZal(r, "PIT/B", QStringLiteral("kom_pitB_przychody_razem"), p) + zagraniczny);
        SetF(r, koszt, SumaZal(r, "PIT/B", QStringLiteral("kom_pitB_koszty_razem"), p));
        // Exempt income is stated on PIT/Z only: without one nothing of a
        // removed PIT/Z may stay in the person's total.
        SetF(r, zwolniony, 0);
    }
    dochodIStrata(r, kolumna("doch_%1_dzial_dochod", malz), kolumna("doch_%1_dzial_strata", malz), F(r, przychod),
                  F(r, koszt));
}

// With a PIT/DS the agricultural revenue and costs are its totals; without
// one they are what the user typed.
void rolna(TVXTReport* r, bool malz)
{
    const int p = osoba(malz);
    if (IleZal(r, "PIT/DS", p) >= 1) {
        SetF(r, wpis("doch_przych_rolna", malz), SumaZal(r, "PIT/DS", QStringLiteral("kom_pitDS_przych_lacznie"), p));
        SetF(r, wpis("doch_koszt_rolna", malz), SumaZal(r, "PIT/DS", QStringLiteral("kom_pitDS_koszt_lacznie"), p));
    }
    zeZrodla(r, Rolna, malz);
}

// Other sources: the spouse's loss is what the costs leave after the
// other-sources revenue together with the internship and maternity revenue.
void inne(TVXTReport* r, bool malz)
{
    zeZrodla(r, Inne, malz);
    if (malz) {
        SetF(r, kolumna(Inne.strata, true),
             Max0(F(r, wpis("doch_koszt_inne", true))
                  - F(r, wpis("doch_przych_inne", true)) - F(r, wpis("doch_przych_inne_zasilki_maciez", true))
                  - F(r, wpis("doch_przych_inne_praktyki", true))));
    }
}

// Sources that are income as received.
struct BezKosztow {
    const char* przychod;
    const char* dochod;
};

const BezKosztow RentyZagraniczne{"renty_zagr_przychod", "renty_zagr_dochod"};
const BezKosztow Praktyki{"doch_przych_inne_praktyki", "praktyki_dochod"};
const BezKosztow Macierzynski{"doch_przych_inne_zasilki_maciez", "zasilki_maciez_dochod"};

void bezKosztow(TVXTReport* r, const BezKosztow& b, bool malz)
{
    SetF(r, wpis(b.dochod, malz), F(r, wpis(b.przychod, malz)));
}

void sumyOsoby(TVXTReport* r, bool malz)
{
    auto w = [&](const char* item) { return F(r, wpis(item, malz)); };
    auto k = [&](const char* wzor) { return F(r, kolumna(wzor, malz)); };
    auto z = [&](const Zrodlo& zr, bool dochod) { return F(r, wynik(zr, dochod ? zr.dochod : zr.strata, malz)); };

    SetF(r, kolumna("doch_%1_suma_przychod", malz),
         w("doch_przych_praca") + w("doch_przych_praca_art22_ust9") + w("doch_przych_emerytury")
             + k("doch_%1_dzial_przychod") + w("doch_przych_rolna") + w("doch_przych_dzielo")
             + w("doch_przych_dzielo2") + w("doch_przych_prawa") + w("doch_przych_prawa_art22_ust9")
             + w("doch_przych_odplatne_zbycie") + w("doch_przych_nierejestrowana") + w("doch_przych_rosliny")
             + w("renty_zagr_przychod") + w("doch_przych_inne_praktyki") + w("doch_przych_inne_zasilki_maciez")
             + w("doch_przych_inne"));
    SetF(r, kolumna("doch_%1_suma_koszt", malz),
         w("doch_koszt_praca") + w("doch_koszt_praca_art22_ust9") + k("doch_%1_dzial_koszt") + w("doch_koszt_rolna")
             + w("doch_koszt_dzielo") + w("doch_koszt_dzielo2") + w("doch_koszt_prawa")
             + w("doch_koszt_prawa_art22_ust9") + w("doch_koszt_odplatne_zbycie") + w("doch_koszt_rosliny")
             + w("doch_koszt_nierejestrowana") + w("doch_koszt_inne"));
    // Losses are not netted against income.
    SetF(r, kolumna("doch_%1_suma_dochod", malz),
         z(Praca, true) + k("doch_%1_renty_dochod") + k("doch_%1_dzial_dochod") + k("doch_%1_dzial_dochod_kw41")
             + z(Rolna, true) + z(Dzielo, true) + z(Prawa, true) + z(Zbycie, true) + z(Nierejestrowana, true)
             + z(Rosliny, true) + w("renty_zagr_dochod") + w("praktyki_dochod") + w("zasilki_maciez_dochod")
             + z(Inne, true));
    SetF(r, kolumna("doch_%1_suma_zaliczka", malz),
         w("doch_zaliczka_praca") + w("doch_zaliczka_emerytury") + w("doch_dzialanosc_zaliczka")
             + w("doch_zaliczka_rolna") + w("doch_zaliczka_dzielo") + w("doch_zaliczka_prawa")
             + w("doch_zaliczka_inne"));
}

void wierszeOsoby(TVXTReport* r, bool malz)
{
    zeZrodla(r, Praca, malz);
    SetF(r, kolumna("doch_%1_renty_dochod", malz), F(r, wpis("doch_przych_emerytury", malz)));
    dzialalnosc(r, malz);
    rolna(r, malz);
    for (const Zrodlo* z : {&Dzielo, &Prawa, &Zbycie, &Nierejestrowana, &Rosliny})
        zeZrodla(r, *z, malz);
    inne(r, malz);
    for (const BezKosztow* b : {&RentyZagraniczne, &Praktyki, &Macierzynski})
        bezKosztow(r, *b, malz);
    sumyOsoby(r, malz);
}

QString osobaDzieci(bool malz) { return malz ? QStringLiteral("malz") : QStringLiteral("podatnik"); }

void dochodyDzieci(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        const int p = osoba(malz);
        SetF(r, p36(QStringLiteral("dochod_dzieci_") + osobaDzieci(malz)),
             SumaZal(r, "PIT/M", QStringLiteral("kom_pitM_dochod"), p));
        SetF(r, p36(QStringLiteral("zaliczka_dzieci_") + osobaDzieci(malz)),
             SumaZal(r, "PIT/M", QStringLiteral("kom_pitM_zaliczka"), p));
    }
}

// Income plus the children's, the limit of the contributions and losses.
double dochodZDziecmi(const TVXTReport* r, bool malz)
{
    return F(r, kolumna("doch_%1_suma_dochod", malz)) + F(r, p36(QStringLiteral("dochod_dzieci_") + osobaDzieci(malz)));
}

// May go below 0: the contributions and losses shown here are capped only by
// the distribution that follows, in the next pass.
void dochodPoStratach(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        SetF(r, p36(QStringLiteral("dochod_po_odliczeniach_strat_") + osobaDzieci(malz)),
             dochodZDziecmi(r, malz) - F(r, wpis("ub_spol", malz)) - F(r, wpis("straty_lata_ub", malz)));
    }
}

QStringList grupaZwolnien(bool malz)
{
    return {wpis("zwolnione_praca", malz), wpis("zwolnione_zlecenie", malz), wpis("zwolnione_praktyki", malz),
            wpis("zwolnione_macierzynski", malz), wpis("zwolnione_pozarolnicza", malz)};
}

// Each person has the whole limit of the four reliefs; contributions and
// losses together never exceed the person's income.
void limity(TVXTReport* r, TVXTCustomCell* ACell)
{
    for (bool malz : {false, true})
        Rozdziel(r, ACell, LimitUlgZerowych, grupaZwolnien(malz), wpis("zwolnione_praca", malz));
    for (bool malz : {false, true}) {
        Rozdziel(r, ACell, dochodZDziecmi(r, malz), {wpis("straty_lata_ub", malz), wpis("ub_spol", malz)},
                 wpis("straty_lata_ub", malz));
    }
}

} // namespace

void DochodyZeZrodel(TVXTReport* r, TVXTCustomCell* ACell)
{
    SetI(r, p36("rok_zwolnienia_art44_ust7a"),
         SumaZalInt(r, "PIT/Z", QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"), tpPodatnik));
    SetI(r, p36("rok_zwolnienia_art44_ust7a_malz"),
         SumaZalInt(r, "PIT/Z", QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"), tpMalzonek));
    wierszeOsoby(r, false);
    wierszeOsoby(r, true);
    dochodyDzieci(r);
    dochodPoStratach(r);
    limity(r, ACell);
}

} // namespace davevo::pit36
