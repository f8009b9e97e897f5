/*
 * Decides which return carries the relief attachments (PIT/O, and PIT/D with PIT-2K) and builds
 * the two wizard steps that act on that decision. RozpoznajDeklaracjeUlg reads the relief-sources
 * step's boxes and counts, the choice step's radios and the report list, and picks a host for each
 * attachment kind. No decision is stored: every method calls it again, so the ticks and radios on
 * those steps are the only shared state. The choice step asks where the attachments go and inserts
 * the controller after itself. The controller inserts the topic steps under the choice step, or
 * under the sources step when there is no choice step, and makes each candidate return's
 * attachments match the answers.
 */
#include "data/deklaracje_lista.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

// ---------------------------------------------------------------- reading the relief sources

bool PoleZrodelUlg(const TwzfmKreatorKrok* zrodla, const char* reszta)
{
    // With no relief-sources step every box reads as unticked, so all the readers below accept a
    // null step.
    if (!zrodla)
        return false;
    // For example, "ster_dochod_darowizny" looks up "kre_ZrodlaUlgOdliczen_ster_dochod_darowizny".
    // A lookup that yields no checkbox reads as unticked.
    const auto* c = zrodla->Kontrolka<TSCCheckbox>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(reszta));
    return c && c->Checked();
}

int LiczbaZrodelUlg(const TwzfmKreatorKrok* zrodla, const char* reszta)
{
    if (!zrodla)
        return 0;
    const auto* s = zrodla->Kontrolka<TSCIntSpinEdit>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(reszta));
    // A missing spin edit gives 0, so the loops that insert one step per donee or per child insert
    // nothing.
    return s ? s->IntValue() : 0;
}

bool PanelZrodelUlg(const TwzfmKreatorKrok* zrodla, const char* reszta)
{
    if (!zrodla)
        return false;
    const auto* p = zrodla->Kontrolka<QWidget>(QStringLiteral("kre_ZrodlaUlgOdliczen_") + QLatin1String(reszta));
    // isHidden tests only the panel's own hidden flag, not its ancestors, so the answer holds even
    // while the step itself is off screen.
    return p && !p->isHidden();
}

namespace {

// Adjacent literals join, so "kre_" INF "x" is one string literal; INF is undefined again at the
// end of the file.
#define INF "ZrodlaUlgOdliczenInformacje_"

// The income reliefs of PIT/O besides donations.
const char* const kUlgiOdDochodu[] = {
    "ster_dochod_cele_rehabilitacyjne", "ster_dochod_zwrot_swiadczen",         "ster_dochod_internet",
    "ster_dochod_technologie",          "ster_dochod_IKZE",                    "ster_pitO_skl_czlonkowskie_podatnik",
    "ster_pitO_zabytki_podatnik",       "ster_pitO_udzialy_podatnik",          "ster_dochod_inne_ulgi",
};
// The tax reliefs of PIT/O besides the children.
const char* const kUlgiOdPodatku[] = {
    "ster_podatek_wyszkolenie_uczniow", "ster_podatek_pomoc_domowa", "ster_podatek_ulga_art27g",
    "ster_podatek_inne_odliczenia",
};

// True when any listed box is ticked; false for an empty list or a null step.
bool dowolna(const TwzfmKreatorKrok* zrodla, std::span<const char* const> pola)
{
    return std::any_of(pola.begin(), pola.end(), [&](const char* p) { return PoleZrodelUlg(zrodla, p); });
}

bool darowizny(const TwzfmKreatorKrok* z) { return PoleZrodelUlg(z, "ster_dochod_darowizny"); }
int liczbaDarczyncow(const TwzfmKreatorKrok* z) { return LiczbaZrodelUlg(z, "ster_pitO_liczba_obdarowanych_pit36_37_28"); }
bool dzieci(const TwzfmKreatorKrok* z) { return PoleZrodelUlg(z, "ster_podatek_wychowanie_dzieci"); }
int liczbaDzieci(const TwzfmKreatorKrok* z) { return LiczbaZrodelUlg(z, "ster_pitO_liczba_dzieci_pit36_37_28"); }
// A shown restriction panel bars the children: they then count as 0 and get no cards.
bool dzieciZablokowane(const TwzfmKreatorKrok* z)
{
    return PanelZrodelUlg(z, "pan_pitO_liczba_dzieci_pit36_37_ograniczenie");
}

// The candidate hosts of PIT/O, in the order the first present one is taken,
// with the choice step's radio of each.
struct KandydatPitO {
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* radio; // after "ZrodlaUlgOdliczenInformacje_ster_pitO_do_ktorej_"
};
// Order decides the host: the first return that is present and, with a choice step, has its radio
// chosen wins. PIT-36 and PIT-37 share one radio. kRadiaPitO lists the radios in the same order.
const KandydatPitO kKandydaciPitO[] = {
    {dPIT36, tpPodatnik, "pit36_37"},     {dPIT37, tpPodatnik, "pit36_37"},
    {dPIT28, tpPodatnik, "pit28_pod"},    {dPIT28, tpMalzonek, "pit28_malz"},
    {dPIT36L, tpPodatnik, "pit36L_pod"}, {dPIT36L, tpMalzonek, "pit36L_malz"},
};
const char* const kRadiaPitO[] = {"pit36_37", "pit28_pod", "pit28_malz", "pit36L_pod", "pit36L_malz"};

// The PIT/O radios have no "kre_" prefix; the PIT/D radios are read with one.
QString nazwaRadiaPitO(const char* x) { return QStringLiteral(INF "ster_pitO_do_ktorej_") + QLatin1String(x); }

bool zaznaczone(const TwzfmKreatorKrok* krok, const QString& nazwa)
{
    const auto* r = krok ? krok->Kontrolka<TSCRadioButton>(nazwa) : nullptr;
    return r && r->Checked();
}

// Returns the first frame with that name. The index is written only on a match, so callers preset
// it to -1.
TwzfmKreatorKrok* znajdzKrok(TKreatorLista& lista, const char* ramka, int* indeks = nullptr)
{
    for (int i = 0; i < lista.Count(); ++i)
        if (TwzfmKreatorKrok* k = lista.GetFrame(i); k && k->Name() == QLatin1String(ramka)) {
            if (indeks)
                *indeks = i;
            return k;
        }
    return nullptr;
}

// The needs-PIT/O test.
bool potrzebnyPitO(const TwzfmKreatorKrok* z, bool jestKandydat)
{
    // Donations ticked with 0 donees and nothing else give false. Children count only when some
    // candidate return exists and the restriction panel is hidden.
    return (darowizny(z) && liczbaDarczyncow(z) > 0) || dowolna(z, kUlgiOdDochodu) || dowolna(z, kUlgiOdPodatku) ||
           (dzieci(z) && liczbaDzieci(z) > 0 && jestKandydat && !dzieciZablokowane(z));
}

// An absent return keeps its form and person but gets a negative index, so jest() is false.
GospodarzUlg gospodarz(const TDeklaracjeLista& lista, TDeklaracja forma, TTypPodatnika osoba)
{
    return {forma, osoba, lista.IndexOf(forma, osoba)};
}

} // namespace

RozpoznanieUlg RozpoznajDeklaracjeUlg(const TwzfmKreatorKrok& krok)
{
    RozpoznanieUlg r;
    TKreatorLista& kroki = krok.Kroki();
    const bool M = CzyMalzonekWybrany(krok);
    for (int i = 0; i < kroki.Count(); ++i) {
        const TwzfmKreatorKrok* k = kroki.GetFrame(i);
        if (!k || k->Name() != QLatin1String("fmKreatorKrok_Pit40A_11A"))
            continue;
        // A spouse's card counts only when the spouse is settled.
        if (k->TypPodatnika() == tpMalzonek && !M)
            continue;
        const auto* zwrot =
            k->Kontrolka<TVevavuComboFloat>(QStringLiteral("kre_Pit40A_11A_kom_pit36_37_zwrot_art34_ust10_10b"));
        // One card with a positive refund is enough; nothing later in the call clears the flag.
        if (zwrot && zwrot->Value() > 0)
            r.kartaPit11AZOdliczeniem = true;
    }
    int iz = -1, ii = -1;
    r.zrodla = znajdzKrok(kroki, kRamkaZrodlaUlgOdliczen, &iz);
    r.informacje = znajdzKrok(kroki, kRamkaZrodlaUlgOdliczenInformacje, &ii);
    // The topic steps hang under the choice step when it exists, otherwise under the sources step,
    // and under -1 when neither is found.
    r.indexRodzica = r.informacje ? ii : iz;

    const TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    r.p36 = lista.IndexOf(dPIT36, tpPodatnik) >= 0;
    r.p37 = lista.IndexOf(dPIT37, tpPodatnik) >= 0;
    r.p36L = lista.IndexOf(dPIT36L, tpPodatnik) >= 0;
    r.p36Ls = lista.IndexOf(dPIT36L, tpMalzonek) >= 0;
    r.p28 = lista.IndexOf(dPIT28, tpPodatnik) >= 0;
    r.p28s = lista.IndexOf(dPIT28, tpMalzonek) >= 0;
    const TwzfmKreatorKrok* z = r.zrodla;
    r.pitO = potrzebnyPitO(z, r.jestKandydat());
    r.pitD = PoleZrodelUlg(z, "ster_podatek_oszczednosci");
    r.pit2K = PoleZrodelUlg(z, "ster_podatek_ulga_odsetkowa");
    // With donations ticked the count is kept even when it is 0.
    r.darczyncy = darowizny(z) ? liczbaDarczyncow(z) : 0;
    // Unlike the needs-PIT/O test, this count does not require a candidate return.
    r.dzieci = dzieci(z) && !dzieciZablokowane(z) ? liczbaDzieci(z) : 0;

    // A pension card refund alone also needs a PIT/O host.
    if (r.pitO || r.kartaPit11AZOdliczeniem) {
        for (const KandydatPitO& c : kKandydaciPitO) {
            if (lista.IndexOf(c.forma, c.osoba) < 0)
                continue;
            // Example: PIT-37 and the spouse's PIT-28 are present, and radio pit28_malz is chosen.
            // PIT-36 is absent, PIT-37 is skipped because its radio is off, and the spouse's
            // PIT-28 becomes host. With no radio chosen there is no host.
            if (r.informacje && !zaznaczone(r.informacje, nazwaRadiaPitO(c.radio)))
                continue;
            r.hostPitO = gospodarz(lista, c.forma, c.osoba);
            break;
        }
    }

    if (r.pitD) {
        // PIT-36 is preferred; when neither PIT-36 nor PIT-37 exists, this host is not present.
        const GospodarzUlg p3637 = r.p36 ? gospodarz(lista, dPIT36, tpPodatnik) : gospodarz(lista, dPIT37, tpPodatnik);
        const GospodarzUlg p28 = gospodarz(lista, dPIT28, tpPodatnik);
        const GospodarzUlg p28s = gospodarz(lista, dPIT28, tpMalzonek);
        const int kandydaci = int(p3637.jest()) + int(p28.jest()) + int(p28s.jest());
        // Example: PIT-37 and the taxpayer's PIT-28 give 2 candidates, so with a choice step the
        // radios decide. PIT-37 alone gives 1, and PIT-37 is taken without asking.
        if (!r.informacje || kandydaci <= 1) {
            // The first present one; with the choice step this is its only
            // candidate, which it asks nothing about.
            for (const GospodarzUlg& g : {p3637, p28, p28s})
                if (g.jest()) {
                    r.hostPitD = g;
                    break;
                }
        } else {
            const TwzfmKreatorKrok* inf = r.informacje;
            const bool radio3637 = zaznaczone(inf, QStringLiteral("kre_" INF "ster_pitD_2K_do_ktorej_pit36_37"));
            const bool podatnik = zaznaczone(inf, QStringLiteral("kre_" INF "ster_pitD_2K_sklada_podatnik"));
            // Example: all three present, the PIT-28 destination chosen and the spouse as filer,
            // so radio3637 and podatnik are false and the spouse's PIT-28 hosts.
            if (p3637.jest() && p28.jest() && p28s.jest())
                r.hostPitD = radio3637 ? p3637 : podatnik ? p28 : p28s;
            else if (p3637.jest() && p28.jest())
                r.hostPitD = radio3637 ? p3637 : p28;
            else if (p3637.jest() && p28s.jest())
                r.hostPitD = radio3637 ? p3637 : p28s;
            else if (p28.jest() && p28s.jest())
                r.hostPitD = podatnik ? p28 : p28s;
        }
    }
    return r;
}

bool NosnikWybrany(const TwzfmKreatorKrok& krok, const NosnikPitO& nosnik)
{
    TKreatorLista& l = krok.Kroki();
    const TwzfmKreatorKrok* wybor =
        l.GetFrame(l.IndexOf(QLatin1String(kRamkaZrodlaUlgOdliczenInformacje), tpNieznany, dNieznana, 0));
    // When the lookup yields no choice step, every carrier counts as chosen.
    return !wybor || zaznaczone(wybor, QLatin1String(nosnik.radio));
}

namespace {

// ---------------------------------------------------------------- the choice step

const KontrolkaKroku kKontrolkiInformacji[] = {
    {"kre_" INF "pan_pitO_do_ktorej", kPanel, "", "", 0, 0, 760, 190, "top;tab=0;hidden"},
    {"kre_" INF "lab_pitO_do_ktorej", kLabel, "kre_" INF "pan_pitO_do_ktorej",
     "Zaznacz w której deklaracji chcesz dołączyć odliczenia z PIT-O", 16, 8, 720, 20, "bold"},
    {INF "pan_pitO_do_ktorej_pit36_37", kPanel, "kre_" INF "pan_pitO_do_ktorej", "", 16, 36, 300, 28, "hidden"},
    {INF "ster_pitO_do_ktorej_pit36_37", kRadio, INF "pan_pitO_do_ktorej_pit36_37", "[PIT-36 / PIT-37]", 8, 4, 280,
     20, ""},
    {INF "pan_pitO_do_ktorej_pit28_pod", kPanel, "kre_" INF "pan_pitO_do_ktorej", "", 16, 64, 300, 28, "hidden"},
    {INF "ster_pitO_do_ktorej_pit28_pod", kRadio, INF "pan_pitO_do_ktorej_pit28_pod", "PIT-28 podatnik", 8, 4, 280,
     20, ""},
    {INF "pan_pitO_do_ktorej_pit28_malz", kPanel, "kre_" INF "pan_pitO_do_ktorej", "", 16, 92, 300, 28, "hidden"},
    {INF "ster_pitO_do_ktorej_pit28_malz", kRadio, INF "pan_pitO_do_ktorej_pit28_malz", "PIT-28 małżonek", 8, 4, 280,
     20, ""},
    {INF "pan_pitO_do_ktorej_pit36L_pod", kPanel, "kre_" INF "pan_pitO_do_ktorej", "", 16, 120, 300, 28, "hidden"},
    {INF "ster_pitO_do_ktorej_pit36L_pod", kRadio, INF "pan_pitO_do_ktorej_pit36L_pod", "PIT-36L podatnik", 8, 4,
     280, 20, ""},
    {INF "pan_pitO_do_ktorej_pit36L_malz", kPanel, "kre_" INF "pan_pitO_do_ktorej", "", 16, 148, 300, 28, "hidden"},
    {INF "ster_pitO_do_ktorej_pit36L_malz", kRadio, INF "pan_pitO_do_ktorej_pit36L_malz", "PIT-36L małżonek", 8, 4,
     280, 20, ""},

    {"kre_" INF "pan_pitD_do_zeznania", kPanel, "", "", 0, 190, 760, 92, "top;tab=1;hidden"},
    {"kre_" INF "lab_pitD_do_zeznania", kLabel, "kre_" INF "pan_pitD_do_zeznania",
     "Wybierz do którego zeznania dołączyć zeznanie PIT-D", 16, 8, 720, 20, "bold"},
    {"kre_" INF "ster_pitD_2K_do_ktorej_pit36_37", kRadio, "kre_" INF "pan_pitD_do_zeznania", "[PIT-36 / PIT-37]",
     24, 36, 280, 20, ""},
    {"kre_" INF "ster_pitD_2K_do_ktorej_pit28", kRadio, "kre_" INF "pan_pitD_do_zeznania", "PIT-28", 24, 62, 280, 20,
     ""},

    {"kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD", kPanel, "", "", 0, 282, 760, 92, "top;tab=2;hidden"},
    {"kre_" INF "lab_pitD_podatnikCzyMalzonek_pitD", kLabel, "kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD",
     "Wybierz kto dołącza do swojego odliczenia informacje z PIT-D", 16, 8, 720, 20, "bold"},
    {"kre_" INF "ster_pitD_2K_sklada_podatnik", kRadio, "kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD", "podatnik",
     24, 36, 280, 20, ""},
    {"kre_" INF "ster_pitD_2K_sklada_malzonek", kRadio, "kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD", "małżonek",
     24, 62, 280, 20, ""},

    {"kre_" INF "ster_pit36_37_28_info_pit2K", kPanel, "", "", 0, 374, 760, 56, "top;tab=3;hidden"},
    {"kre_" INF "imgwykrzyknik_1", kButton, "kre_" INF "ster_pit36_37_28_info_pit2K", "", 16, 10, 20, 20, ""},
    {"kre_" INF "lab_info_pit2K", kLabel, "kre_" INF "ster_pit36_37_28_info_pit2K",
     "Oświadczenie PIT-2K składa się tylko RAZ w roku zakończenia inwestycji. Jeżeli podatnik\r\nkontynuuje ulgę i "
     "złożył już oświadczenie PIT-2K, nie ma potrzeby czynienia tego powtórnie",
     44, 8, 700, 40, "wrap"},
};

// The relief controller: attaches the relief forms and inserts the topic
// steps; never stopped on, it holds no controls and no answers.
class TfmKreatorKrokSterujacy_ZrodlaUlgOdliczenPodsumowanie final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrokSterujacy_ZrodlaUlgOdliczenPodsumowanie(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}

    QString GetNazwa() override { return QStringLiteral("Podsumowanie ulg i odliczeń"); }

    // Recomputes the decision and inserts the topic steps in a fixed order. Income deductions,
    // donees, tax deductions and child cards go onto the PIT/O host; the housing and interest
    // steps go onto the PIT/D host.
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
        const TwzfmKreatorKrok* z = r.zrodla;
        const GospodarzUlg& o = r.hostPitO;
        const GospodarzUlg& d = r.hostPitD;
        const bool informacje = r.informacje != nullptr;
        // Without a choice step every radio counts as chosen.
        auto radio = [&](const char* x) { return !informacje || zaznaczone(r.informacje, nazwaRadiaPitO(x)); };
        // Example: PIT-36 present and radio pit36_37 chosen gives true. With only the spouse's
        // PIT-28 present and pit28_pod chosen, it gives false.
        const bool celDarowizn = ((r.p36 || r.p37) && radio("pit36_37")) || (r.p28 && radio("pit28_pod")) ||
                                 (r.p28s && radio("pit28_malz")) || (r.p36L && radio("pit36L_pod")) ||
                                 (r.p36Ls && radio("pit36L_malz"));
        // With a choice step, some PIT/O radio must be chosen; any present candidate return will
        // do.
        const bool celDzieci =
            r.jestKandydat() && (!informacje || std::any_of(std::begin(kRadiaPitO), std::end(kRadiaPitO),
                                                            [&](const char* x) { return radio(x); }));
        const bool karty = dzieci(z) && !dzieciZablokowane(z) && celDzieci;

        WstawianieKrokow w(*this, czyRekursywnie);
        const WstawianieKrokow::Opcje opcje{r.indexRodzica, false, false};
        if (dowolna(z, kUlgiOdDochodu) && o.jest())
            w.Wstaw(QStringLiteral("fmKreatorKrok_OdliczeniaOdDochodu"), tpNieznany, o.forma, 0, opcje);
        // One donee step per donee, numbered 0..n-1.
        if (darowizny(z) && celDarowizn && o.jest())
            for (int n = 0; n < liczbaDarczyncow(z); ++n)
                w.Wstaw(QStringLiteral("fmKreatorKrok_DaneObdarowanych"), o.osoba, o.forma, n, opcje);
        if (dowolna(z, kUlgiOdPodatku) && o.jest())
            w.Wstaw(QStringLiteral("fmKreatorKrok_OdliczeniaOdPodatku"), tpNieznany, o.forma, 0, opcje);
        if (karty && o.jest())
            for (int n = 0; n < liczbaDzieci(z); ++n)
                w.Wstaw(QStringLiteral("fmKreatorKrok_InfODzieciach"), o.osoba, o.forma, n, opcje);
        // The family-relief complement is inserted once, for the taxpayer, and only when PIT-36 or
        // PIT-37 is present. It uses its own options.
        if (karty && liczbaDzieci(z) > 0 && (r.p36 || r.p37))
            w.Wstaw(QStringLiteral("fmKreatorKrok_UlgaProrodzinnaUzupelnienie"), tpPodatnik, dNieznana, 0,
                    {r.indexRodzica, true, false});
        // hostPitD is filled only when the housing box is ticked, so the interest steps below also
        // need that box.
        if (r.pitD && d.jest()) {
            w.Wstaw(QStringLiteral("fmKreatorKrok_OdliczeniaWydMiszkOdDochodu"), d.osoba, d.forma, 0, opcje);
            w.Wstaw(QStringLiteral("fmKreatorKrok_OdliczeniaWydMiszkOdPodatku"), d.osoba, d.forma, 0, opcje);
        }
        if (r.pit2K && d.jest()) {
            w.Wstaw(QStringLiteral("fmKreatorKrok_RodzajInwestycji"), d.osoba, d.forma, 0, opcje);
            w.Wstaw(QStringLiteral("fmKreatorKrok_WydatkiMieszkanioweUlgaOdsetkowa"), d.osoba, d.forma, 0, opcje);
        }
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Names all nine step kinds that DodajNastepneKroki can insert.
        UsunKroki(*this, {"fmKreatorKrok_OdliczeniaOdDochodu", "fmKreatorKrok_DaneObdarowanych",
                          "fmKreatorKrok_OdliczeniaOdPodatku", "fmKreatorKrok_InfODzieciach",
                          "fmKreatorKrok_UlgaProrodzinnaUzupelnienie", "fmKreatorKrok_OdliczeniaWydMiszkOdDochodu",
                          "fmKreatorKrok_OdliczeniaWydMiszkOdPodatku", "fmKreatorKrok_RodzajInwestycji",
                          "fmKreatorKrok_WydatkiMieszkanioweUlgaOdsetkowa"});
    }

    // The relief attachments of the candidate returns follow the answers:
    // PIT/O copies enough for the donees and the children, PIT/D and PIT-2K
    // once, each only on its host. A return whose attachments already match
    // keeps them as they are (with whatever was typed into them).
    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        int kopiePitO = 0;
        if (r.hostPitO.jest() && (r.pitO || r.kartaPit11AZOdliczeniem))
            kopiePitO = std::max({(r.darczyncy - 1) / LimitDarczyncowPITO + 1, (r.dzieci - 1) / LimitDzieciPITO + 1, 1});
        const bool pitD = r.hostPitD.jest() && r.pitD;
        // PIT-2K goes only alongside PIT/D on the same host.
        const bool pit2K = pitD && r.pit2K;
        // Every return that may carry them: also both persons' PIT-36L, so a
        // PIT/O moved to another host is not claimed twice.
        const std::pair<TDeklaracja, TTypPodatnika> zeznania[] = {
            {dPIT36, tpPodatnik}, {dPIT37, tpPodatnik}, {dPIT28, tpPodatnik},
            {dPIT28, tpMalzonek}, {dPIT36L, tpPodatnik}, {dPIT36L, tpMalzonek},
        };
        for (const auto& [forma, osoba] : zeznania) {
            const int i = lista.IndexOf(forma, osoba);
            if (i < 0)
                continue;
            // With no host the index is negative, so no present return matches and every one is
            // brought to 0 copies.
            const bool jestPitO = i == r.hostPitO.indeks;
            const bool jestPitD = i == r.hostPitD.indeks;
            const TTypPodatnika osobaPitO = jestPitO ? r.hostPitO.osoba : osoba;
            const TTypPodatnika osobaPitD = jestPitD ? r.hostPitD.osoba : osoba;
            // A return that is not the host is brought to 0 copies, which removes any PIT/O it
            // held.
            Uzgodnij(lista, i, dPITO, osobaPitO, jestPitO ? kopiePitO : 0);
            if (forma == dPIT36L)
                continue; // PIT/D and PIT-2K never go with PIT-36L
            Uzgodnij(lista, i, dPITD, osobaPitD, jestPitD && pitD ? 1 : 0);
            Uzgodnij(lista, i, dPIT2K, osobaPitD, jestPitD && pit2K ? 1 : 0);
        }
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
        if (r.hostPitO.jest()) {
            TDeklaracjeLista& lista = Kreator().Deklaracje();
            // Looks for copy number 0 of the host's PIT/O, of the host's person.
            const int a = lista.IndexOfAnnex(r.hostPitO.indeks, dPITO, r.hostPitO.osoba, 0);
            if (a >= 0) {
                // The value needs both a shown panel and a ticked box; a hidden panel writes false
                // over any earlier value.
                const bool renta = PanelZrodelUlg(r.zrodla, "pan_pitO_jedno_dziecko_renta") &&
                                   PoleZrodelUlg(r.zrodla, "ster_pitO_jedno_dziecko_renta");
                lista.GetReport(r.hostPitO.indeks)
                    ->AnnexList()
                    .Items(a)
                    ->GetCell(QStringLiteral("kom_pitO_dzieci_niepelnosprawnosc"))
                    ->SetAsBoolean(renta);
            }
        }
        PrzepiszZwrotSwiadczen(*this);
    }

private:
    // The attachments of one kind on a return become `ile` copies numbered
    // 0.. of that person, and none of any other person.
    void Uzgodnij(TDeklaracjeLista& lista, int zeznanie, TDeklaracja rodzaj, TTypPodatnika osoba, int ile)
    {
        // Copies of every person are counted, so one stray copy of another person breaks the
        // match.
        int wszystkie = 0;
        for (TTypPodatnika o : {tpNieznany, tpPodatnik, tpMalzonek})
            wszystkie += lista.GetAnnexesCount(zeznanie, rodzaj, o);
        bool zgodne = wszystkie == ile;
        for (int n = 0; zgodne && n < ile; ++n)
            zgodne = lista.IndexOfAnnex(zeznanie, rodzaj, osoba, n) >= 0;
        if (zgodne)
            return;
        // A mismatch rebuilds from scratch and loses all values typed into the old copies.
        // Example: the host holds 2 copies and needs 3, so both are deleted and 3 new ones are
        // added.
        lista.DeleteAnnexesByDeklaracja(zeznanie, rodzaj);
        for (int n = 0; n < ile; ++n)
            lista.AddAnnex(zeznanie, rodzaj, osoba, Kreator().EkranObliczen(), n);
    }
};

// Where PIT/O and PIT/D go when several returns could take them.
class TfmKreatorKrok_ZrodlaUlgOdliczenInformacje final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_ZrodlaUlgOdliczenInformacje(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // Builds every control from the table; all four blocks start hidden.
        Zbuduj(kKontrolkiInformacji);
        // The five radios lie on panels of their own: a click unticks the others.
        for (const char* x : kRadiaPitO) {
            auto* r = K<TSCRadioButton>(nazwaRadiaPitO(x));
            // With auto-exclusivity off, the ticked state of these radios rests on the click
            // handler below.
            r->setAutoExclusive(false);
            connect(r, &TSCRadioButton::OnClick, this, [this, r] {
                // The clicked radio ends up ticked whatever its earlier state; the four others are
                // unticked by name.
                r->SetChecked(true);
                for (const char* inny : kRadiaPitO)
                    if (nazwaRadiaPitO(inny) != r->objectName())
                        K<TSCRadioButton>(nazwaRadiaPitO(inny))->SetChecked(false);
            });
        }
    }

    QString GetNazwa() override { return QStringLiteral("Informacje do ulg i odliczeń"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
        // Hides everything first, so visibility from an earlier call never lingers.
        for (const char* p : {"kre_" INF "pan_pitO_do_ktorej", "kre_" INF "pan_pitD_do_zeznania",
                              "kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD", "kre_" INF "ster_pit36_37_28_info_pit2K"})
            PokazKontrolke(*this, QLatin1String(p), false);
        for (const char* x : kRadiaPitO)
            PokazKontrolke(*this, QStringLiteral(INF "pan_pitO_do_ktorej_") + QLatin1String(x), false);
        const QString p3637 = r.p36 ? QStringLiteral("PIT-36") : QStringLiteral("PIT-37");
        // The PIT/O block shows only for a ticked PIT/O relief. A pension-card refund alone does
        // not show it.
        if (r.pitO) {
            const std::pair<bool, const char*> panele[] = {
                {r.p36 || r.p37, "pit36_37"}, {r.p28, "pit28_pod"},    {r.p28s, "pit28_malz"},
                {r.p36L, "pit36L_pod"},       {r.p36Ls, "pit36L_malz"},
            };
            for (const auto& [jest, x] : panele)
                if (jest) {
                    // The outer block is shown as soon as any one return's panel is.
                    PokazKontrolke(*this, QStringLiteral("kre_" INF "pan_pitO_do_ktorej"), true);
                    PokazKontrolke(*this, QStringLiteral(INF "pan_pitO_do_ktorej_") + QLatin1String(x), true);
                }
            K<TSCRadioButton>(nazwaRadiaPitO("pit36_37"))->setText(p3637);
            // The shown choices stand one under another, without gaps.
            int y = 36;
            // Example: with only PIT-37 and the spouse's PIT-28 shown, they move to y 36 and 64.
            // With the 28-high panels of the table, y ends at 92 and the block is resized to 102.
            for (const char* x : kRadiaPitO)
                if (QWidget* p = K<QWidget>(QStringLiteral(INF "pan_pitO_do_ktorej_") + QLatin1String(x)); !p->isHidden()) {
                    p->move(p->x(), y);
                    y += p->height();
                }
            QWidget* blok = K<QWidget>(QStringLiteral("kre_" INF "pan_pitO_do_ktorej"));
            blok->resize(blok->width(), y + 10);
        }
        if (r.pitD || r.pit2K) {
            const bool j = r.p36 || r.p37;
            auto pitD = [&](const QString& pit28) {
                PokazKontrolke(*this, QStringLiteral("kre_" INF "pan_pitD_do_zeznania"), true);
                K<TSCRadioButton>(QStringLiteral("kre_" INF "ster_pitD_2K_do_ktorej_pit36_37"))->setText(p3637);
                K<TSCRadioButton>(QStringLiteral("kre_" INF "ster_pitD_2K_do_ktorej_pit28"))->setText(pit28);
            };
            bool nota = true;
            // Both PIT-28s and PIT-36/37: ask for the destination and for the filer. One PIT-28
            // with PIT-36/37: ask only for the destination, naming whose PIT-28. Both PIT-28s
            // alone: ask only for the filer. A single candidate asks nothing.
            if (j && r.p28 && r.p28s) {
                pitD(QStringLiteral("PIT-28"));
                PokazKontrolke(*this, QStringLiteral("kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD"), true);
            } else if (j && r.p28) {
                pitD(QStringLiteral("PIT-28 podatnika"));
            } else if (j && r.p28s) {
                pitD(QStringLiteral("PIT-28 malzonka"));
            } else if (r.p28 && r.p28s) {
                PokazKontrolke(*this, QStringLiteral("kre_" INF "pan_pitD_podatnikCzyMalzonek_pitD"), true);
            } else {
                nota = false;
            }
            // The PIT-2K note is shown exactly when some PIT/D question is.
            PokazKontrolke(*this, QStringLiteral("kre_" INF "ster_pit36_37_28_info_pit2K"), nota);
        }
        UporzadkujPanele();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Refreshes visibility first, so the defaults below see which panels are currently shown.
        InitControls();
        // Ticks the first shown PIT/O choice. Because kKandydaciPitO uses the same order, this
        // default host matches the host picked when there is no choice step.
        for (const char* x : kRadiaPitO)
            if (!K<QWidget>(QStringLiteral(INF "pan_pitO_do_ktorej_") + QLatin1String(x))->isHidden()) {
                K<TSCRadioButton>(nazwaRadiaPitO(x))->SetChecked(true);
                break;
            }
        // Defaults: PIT/D goes to PIT-36/37 and is filed by the taxpayer.
        K<TSCRadioButton>(QStringLiteral("kre_" INF "ster_pitD_2K_do_ktorej_pit36_37"))->SetChecked(true);
        K<TSCRadioButton>(QStringLiteral("kre_" INF "ster_pitD_2K_sklada_podatnik"))->SetChecked(true);
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        // Inserts the controller after this step with its own options. The controller hangs the
        // topic steps under this step.
        w.Wstaw(QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie), tpNieznany, dNieznana, 0, {-1, true, true});
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Removes the controller that DodajNastepneKroki inserted.
        UsunKroki(*this, {kRamkaZrodlaUlgOdliczenPodsumowanie});
    }
};

#undef INF

} // namespace

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrokSterujacy_ZrodlaUlgOdliczenPodsumowanie)
DAVEVO_KROK(TfmKreatorKrok_ZrodlaUlgOdliczenInformacje)
