// PIT-36, sections G and H: deductions from income from the attachments and
// as typed, capped by the income they lower; the business and agricultural
// losses after reductions; bad debts that change a loss or the tax base; and
// the income to be taxed of both persons together.

#include "calc/pit36_kroki.h"

#include "data/parametry_podatkowe.h"

#include <algorithm>

namespace davevo::pit36 {

namespace {

QString osobaO(bool malz) { return malz ? QStringLiteral("malz") : QStringLiteral("podatnik"); }

// The ten deductions of a person, in the order of the form.
QStringList odliczenia(bool malz)
{
    return {p36(QStringLiteral("odliczenia_czescb_pito_") + osobaO(malz)),
            p36(QStringLiteral("odliczenia_pitbr_") + osobaO(malz)),
            wpis("odliczenie_kosztow_produkcji_probnej_art26g", malz),
            wpis("odliczenie_kup_art28gb", malz),
            wpis("odliczenie_kup_dzialalnosc_sportowa_art26ha", malz),
            wpis("odliczenie_transakcje_platnicze_art26hd", malz),
            wpis("odliczenie_zolnierz_art26he", malz),
            wpis("odliczenie_kup_robotyzacja_art52jb", malz),
            wpis("ulga_odsetkowa_pitd", malz),
            p36(QStringLiteral("dodatkowa_obnizka_") + osobaO(malz))};
}

// The deductions that business income alone must cover.
QStringList odliczeniaDzialalnosci(bool malz)
{
    const QStringList w = odliczenia(malz);
    return {w[1], w[2], w[3], w[4], w[5], w[7]};
}

QString dochodPoStratach(bool malz) { return p36(QStringLiteral("dochod_po_odliczeniach_strat_") + osobaO(malz)); }
QString dochodPoOdliczeniach(bool malz) { return p36(QStringLiteral("dochod_po_odliczeniach_") + osobaO(malz)); }

double sumaD(const TVXTReport* r, const char* komorka)
{
    return SumaZal(r, "PIT/D", QLatin1String(komorka), r->TypeTag);
}

void zZalacznikow(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        const QString o = malz ? QStringLiteral("malzonek") : QStringLiteral("podatnik");
        SetF(r, odliczenia(malz)[0],
             std::min(SumaZal(r, "PIT/O", QStringLiteral("kom_pitO_razem_od_dochodu_") + o, 0),
                      F(r, dochodPoStratach(malz))));
    }
    for (bool malz : {false, true}) {
        SetF(r, odliczenia(malz)[1],
             SumaZal(r, "PIT/BR", QStringLiteral("kom_pitBR_kwota_kosztow_kwa_do_odliczenia"), osoba(malz)));
    }
    for (bool malz : {false, true}) {
        double zolnierze = 0;
        for (int i = 1; i <= LiczbaZolnierzyNaPitWOT; ++i)
            zolnierze += SumaZal(r, "PIT/WOT", QStringLiteral("kom_pitWOT_zolnierz_odliczenie_%1").arg(i), osoba(malz));
        SetF(r, odliczenia(malz)[6], zolnierze);
    }
    const double podatnika = sumaD(r, "kom_pitD_odliczenie_przychodu_podatnik_pit36_37");
    const double malzonka = sumaD(r, "kom_pitD_odliczenie_przychodu_malzonek_pit36_37");
    if (podatnika + malzonka <= 0) {
        SetF(r, p36("ulga_odsetkowa_pitd"), sumaD(r, "kom_pitD_kwota_odsetek_pit36_37"));
        // A relief the PIT/D no longer gives the spouse must not go on
        // lowering the spouse's income.
        SetF(r, p36("ulga_odsetkowa_pitd_malz"), 0);
    } else {
        SetF(r, p36("ulga_odsetkowa_pitd"), podatnika);
        SetF(r, p36("ulga_odsetkowa_pitd_malz"), malzonka);
    }
}

// No clamp: the deductions shown are those the previous pass capped.
void dochodPoOdliczeniach(TVXTReport* r)
{
    for (bool malz : {false, true})
        SetF(r, dochodPoOdliczeniach(malz), F(r, dochodPoStratach(malz)) - Suma(r, odliczenia(malz)));
}

// Business deductions are capped twice, by the whole income after losses
// and then by the business income; the later cap decides what is shown.
void limity(TVXTReport* r, TVXTCustomCell* ACell)
{
    for (bool malz : {false, true})
        Rozdziel(r, ACell, F(r, dochodPoStratach(malz)), odliczenia(malz), odliczenia(malz)[9]);
    for (bool malz : {false, true}) {
        const QStringList grupa = odliczeniaDzialalnosci(malz);
        Rozdziel(r, ACell, F(r, p36(QStringLiteral("doch_%1_dzial_dochod").arg(osoba(malz)))), grupa, grupa[0]);
    }
}

// Both persons' shares come out of the taxpayer's income after deductions,
// the taxpayer's first.
void mieszkanioweOdDochodu(TVXTReport* r)
{
    const QString podatnika = p36("doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd");
    const QString malzonka = p36("doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_malz");
    const double pomoc = F(r, podatnika + QStringLiteral("_POMOC"));
    const double D = F(r, dochodPoOdliczeniach(false));
    if (pomoc > 0) {
        SetF(r, podatnika, std::min(pomoc, D));
        SetF(r, malzonka, 0);
        return;
    }
    const double s1 = sumaD(r, "kom_pitD_odliczenie_przychodu_podatnik_pit36_37_1");
    const double s2 = sumaD(r, "kom_pitD_odliczenie_przychodu_malzonek_pit36_37_1");
    if (s1 + s2 <= 0) {
        SetF(r, podatnika, std::min(sumaD(r, "kom_pitD_ogolem_odliczenia_pit36_37"), D));
        SetF(r, malzonka, 0);
    } else {
        SetF(r, podatnika, std::min(s1, D));
        SetF(r, malzonka, D >= s1 ? std::min(s2, D - s1) : 0);
    }
}

void stratyPoZmniejszeniach(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        const int p = osoba(malz);
        SetF(r, wpis("strata_dzialnosc_po_zmniejszeniach", malz),
             Max0(F(r, p36(QStringLiteral("doch_%1_dzial_strata").arg(p)))
                  - F(r, wpis("kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci", malz))));
        SetF(r, wpis("strata_rolnicza_po_zmniejszeniach", malz),
             Max0(F(r, p36(QStringLiteral("doch_%1_rolna_strata").arg(p)))
                  - F(r, wpis("kwoty_wplywajace_na_zmniejszenie_straty_rolnicze", malz))));
    }
}

// The three kinds of activity whose losses bad debts change.
struct Rodzaj {
    const char* sufiks; // of the bad-debt cells
    const char* strata; // the kind's loss (taxpayer name)
};

const Rodzaj Rodzaje[] = {
    {"", "strata_dzialnosc_po_zmniejszeniach"},
    {"_rolnej", "strata_rolnicza_po_zmniejszeniach"},
    {"_roslin", "doch_1_rosliny_strata"},
};

// A bad-debt cell of a kind and person: the kind's suffix, then "_malz".
QString wierz(const char* item, const Rodzaj& k, bool malz)
{
    return wpis(QStringLiteral("wierzytelnosci_") + QLatin1String(item) + QLatin1String(k.sufiks), malz);
}

const char* const Zwiekszenie = "art26i_ust2_pkt1_oraz_ust8";
const char* const Zmniejszenie = "art26i_ust2_pkt2_oraz_ust7";

double strata(const TVXTReport* r, const Rodzaj& k, bool malz) { return F(r, wpis(k.strata, malz)); }

// What the guided wizard prepared for a change of the kind's loss.
double przygotowane(const TVXTReport* r, const char* item, const Rodzaj& k, bool malz)
{
    return F(r, wierz(item, k, malz) + QStringLiteral("_POMOC"));
}

// The guided method fills a change of a loss only where there is a loss;
// the other methods keep what was typed.
void zmianaStraty(TVXTReport* r, const char* item, const Rodzaj& k, bool malz)
{
    if (TVXTCalcDataBaza::Metoda() == kmKreator)
        SetF(r, wierz(item, k, malz), strata(r, k, malz) <= 0 ? 0 : przygotowane(r, item, k, malz));
}

void wierzytelnosciStrat(TVXTReport* r)
{
    for (const Rodzaj& k : Rodzaje) {
        for (bool malz : {false, true})
            zmianaStraty(r, Zwiekszenie, k, malz);
        for (bool malz : {false, true}) {
            SetF(r, wierz("art26i_ust2_pkt1_oraz_ust8_strata", k, malz),
                 strata(r, k, malz) + F(r, wierz(Zwiekszenie, k, malz)));
        }
        for (bool malz : {false, true})
            zmianaStraty(r, Zmniejszenie, k, malz);
        for (bool malz : {false, true}) {
            const double poZwiekszeniach = F(r, wierz("art26i_ust2_pkt1_oraz_ust8_strata", k, malz));
            const double zmniejszenie = F(r, wierz(Zmniejszenie, k, malz));
            SetF(r, wierz("strata_po_zmiejszeniach", k, malz), Max0(poZwiekszeniach - zmniejszenie));
            SetF(r, wierz("kwota_odl", k, malz), Max0(zmniejszenie - poZwiekszeniach));
        }
    }
}

void wierzytelnosciPodstawy(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        double odl = 0;
        for (const Rodzaj& k : Rodzaje)
            odl += F(r, wierz("kwota_odl", k, malz));
        SetF(r, wpis("wierzytelnosci_dochod", malz),
             F(r, dochodPoOdliczeniach(malz)) - F(r, wpis("doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd", malz))
                 - F(r, p36(QStringLiteral("dochod_zw_") + osobaO(malz))) + F(r, wpis("kwoty_zwiekszajace", malz))
                 + odl);
    }
    const QString zwiekszenie = QStringLiteral("wierzytelnosci_art26i_ust1_pkt2_oraz_ust7");
    const QString zmniejszenie = QStringLiteral("wierzytelnosci_art26i_ust1_pkt1_oraz_ust8");
    if (TVXTCalcDataBaza::Metoda() == kmKreator) {
        // What was prepared as a change of a loss changes the base of a kind
        // of activity that has no loss.
        for (bool malz : {false, true}) {
            double plus = 0;
            double minus = 0;
            for (const Rodzaj& k : Rodzaje) {
                if (strata(r, k, malz) == 0) {
                    plus += przygotowane(r, Zmniejszenie, k, malz);
                    minus += przygotowane(r, Zwiekszenie, k, malz);
                }
            }
            SetF(r, wpis(zwiekszenie, malz), plus);
            SetF(r, wpis(zmniejszenie, malz), minus);
        }
    }
    for (bool malz : {false, true}) {
        const double dochod = F(r, wpis("wierzytelnosci_dochod", malz));
        const double plus = F(r, wpis(zwiekszenie, malz));
        const double minus = F(r, wpis(zmniejszenie, malz));
        const QString podstawa = wpis("wierzytelnosci_podstwawa_opod", malz);
        const QString nierozliczone = wpis("wierzytelnosci_wartosc_nierozliczonych", malz);
        SetF(r, podstawa, Max0(dochod + plus - minus));
        SetF(r, nierozliczone, Max0(minus - dochod - plus));
        if (F(r, podstawa) < F(r, nierozliczone))
            SetF(r, nierozliczone, F(r, podstawa));
        SetF(r, wpis("wierzytelnosci_wartosc_nierodliczonych", malz), F(r, podstawa) - F(r, nierozliczone));
    }
    SetF(r, p36("dochod_do_opodatkownia"),
         F(r, p36("wierzytelnosci_wartosc_nierodliczonych")) + F(r, p36("wierzytelnosci_wartosc_nierodliczonych_malz")));
}

} // namespace

void OdliczeniaIPodstawa(TVXTReport* r, TVXTCustomCell* ACell)
{
    zZalacznikow(r);
    dochodPoOdliczeniach(r);
    limity(r, ACell);
    mieszkanioweOdDochodu(r);
    stratyPoZmniejszeniach(r);
    wierzytelnosciStrat(r);
    wierzytelnosciPodstawy(r);
}

} // namespace davevo::pit36
