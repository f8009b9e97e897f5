/*
 * Builds two wizard steps of amounts: one for amounts that raise the tax base or lower a loss, one
 * for deductions. Each step's controls come from a function-local static table that is filled on
 * the first call. The same call appends to a global vector one Pozycja per answer control, linking
 * that control to its return, its person and its report cell. TfmKreatorKrokKwot keeps a reference
 * to that vector. It shows only the panels whose return is asked and writes only those answers
 * into the reports. The deductions step also caps each limited amount with the value its report
 * cell accepts.
 */
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <string>
#include <vector>

namespace davevo {

namespace {

// String-literal prefix: `Z "pan_x"` pastes into one literal, which is why it can start a
// std::string or a QStringLiteral argument.
#define Z "kre_KwotyZwiekszajacePodstaweOpodatkowania_"
// Same pasting prefix, used for the deductions step's control names.
#define O "kre_Odliczenia_"

// An answer of the step: its control on its panel, under headings shown
// while it is, and the cell of the report it feeds. The spouse's part of the
// joint PIT-36 is asked and written only while the spouse is settled with
// the taxpayer.
struct Pozycja {
    // Name the step looks the control up by with K<>. It must match the name the table gave the
    // control.
    std::string kontrolka;
    std::string panel;
    // Heading panels shown while this answer is asked. Several answers can share one heading.
    std::vector<std::string> naglowki;
    TDeklaracja forma;
    TTypPodatnika osoba; // the report's person (PIT-36: the taxpayer's)
    // True only for the spouse's part of the joint PIT-36, which lives on the taxpayer's report.
    bool malzonek36;
    // Name of the report cell the answer is written to and, when capped, read back from.
    std::string komorka;
    bool ograniczona = false; // shows the amount the form accepts
};

// One person's part of a return.
struct Osoba {
    TDeklaracja forma;
    TTypPodatnika osoba;
    bool malzonek36;
};

// A step of amounts per return and person.
class TfmKreatorKrokKwot : public TwzfmKreatorKrok {
public:
    // The position vector comes from the same table function that produced `tabela`, so its
    // entries name controls that Zbuduj creates here.
    TfmKreatorKrokKwot(const KontekstKroku& k, std::span<const KontrolkaKroku> tabela,
                       const std::vector<Pozycja>& pozycje)
        : TwzfmKreatorKrok(k)
        , FPozycje(pozycje)
    {
        Zbuduj(tabela);
        UstawAdresyLinkow(*this);
    }

    // Works in two passes. Every panel and heading is hidden first, and only then are the asked
    // ones shown. A single pass would break shared headings: with PIT-36 asked and PIT-36L not,
    // the heading shown by the PIT-36 row would be hidden again by the PIT-36L row under it.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        for (const Pozycja& p : FPozycje) {
            PokazKontrolke(*this, QString::fromStdString(p.panel), false);
            for (const std::string& n : p.naglowki)
                PokazKontrolke(*this, QString::fromStdString(n), false);
        }
        for (const Pozycja& p : FPozycje)
            if (Pytana(p)) {
                PokazKontrolke(*this, QString::fromStdString(p.panel), true);
                for (const std::string& n : p.naglowki)
                    PokazKontrolke(*this, QString::fromStdString(n), true);
            }
        // Runs only once the final visibility of every panel is set.
        UporzadkujPanele();
    }

    // Answers that are not asked are skipped, so their report cells keep whatever they held.
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const Pozycja& p : FPozycje)
            if (Pytana(p))
                PrzepiszKontrolke(*this, K<QWidget>(QString::fromStdString(p.kontrolka)), p.forma, p.osoba,
                                  QString::fromStdString(p.komorka));
    }

protected:
    // An answer is asked when its person's return of that form exists and, for the PIT-36 spouse
    // part, when a spouse is chosen.
    bool Pytana(const Pozycja& p) const
    {
        return JestZeznanie(*this, p.forma, p.osoba) && (!p.malzonek36 || CzyMalzonekWybrany(*this));
    }
    // Wraps an Osoba in a Pozycja with empty names. Only the form, the person and the spouse flag
    // take part in the test.
    bool Pytana(const Osoba& o) const { return Pytana(Pozycja{{}, {}, {}, o.forma, o.osoba, o.malzonek36, {}}); }

    // Refers to a namespace-level vector, so it stays valid for the whole life of the step.
    const std::vector<Pozycja>& FPozycje;
};

// The persons' parts of the returns these steps ask about.
const Osoba k36{dPIT36, tpPodatnik, false};
// The PIT-36 spouse part uses the taxpayer's person with the flag set, because the joint PIT-36 is
// one report. The PIT-36L, PIT-28 and PIT-38 spouse parts use tpMalzonek, which is the spouse's
// own report.
const Osoba k36m{dPIT36, tpPodatnik, true};
const Osoba k36L{dPIT36L, tpPodatnik, false};
const Osoba k36Lm{dPIT36L, tpMalzonek, false};
const Osoba k28{dPIT28, tpPodatnik, false};
const Osoba k28m{dPIT28, tpMalzonek, false};
const Osoba k38{dPIT38, tpPodatnik, false};
const Osoba k38m{dPIT38, tpMalzonek, false};

// An amount row on its own panel: the label, the amount; `zrodlo` adds the
// source of a loss below it.
void DodajKwote(TabelaKroku& t, std::vector<Pozycja>& pozycje, int& tab, const std::string& p, const std::string& nazwa,
                const char* etykieta, const Osoba& o, std::vector<std::string> naglowki, const std::string& komorka,
                bool ograniczona = false, const std::string& zrodlo = std::string(),
                const std::string& komorkaZrodla = std::string())
{
    // The row's controls share the name `nazwa` under different kinds: "pan_", "lab_" and "kom_".
    const std::string panel = p + "pan_" + nazwa;
    // The row is 32 high, or 62 when a loss-source field sits below the amount. Each panel takes
    // the next tab stop, and `tab` carries the count across calls.
    t.Dodaj(panel, kPanel, "", "", 0, 0, 760, zrodlo.empty() ? 32 : 62, "top;hidden;tab=" + std::to_string(tab++));
    t.Dodaj(p + "lab_" + nazwa, kLabel, panel, etykieta, 40, 7, 330, 20);
    // Two-decimal amount field, first in tab order inside its panel.
    t.Dodaj(p + "kom_" + nazwa, kComboFloat, panel, "", 380, 4, 140, 24, "dec=2;tab=0");
    // The recorded control name is exactly the one added on the line above.
    pozycje.push_back({p + "kom_" + nazwa, panel, naglowki, o.forma, o.osoba, o.malzonek36, komorka, ograniczona});
    if (zrodlo.empty())
        return;
    // The source row starts at top 37, directly under the amount row that starts at 4.
    t.Dodaj(p + "lab_" + nazwa + "_zrodla", kLabel, panel, "Źródło strat:", 40, 37, 330, 20);
    t.Dodaj(zrodlo, kMaskEdit, panel, "", 380, 34, 240, 24, "maxlen=30;tab=1");
    // The source field gets its own position on the same panel and headings, with its own cell.
    // Its `ograniczona` stays false, so it is never capped.
    pozycje.push_back({zrodlo, panel, naglowki, o.forma, o.osoba, o.malzonek36, komorkaZrodla});
}

// A heading panel: its text in bold, with a help button of the topic.
void DodajNaglowek(TabelaKroku& t, int& tab, const std::string& panel, const std::string& etykieta, const char* tekst,
                   int wysokosc, const char* pomoc = nullptr, const char* opis = nullptr, int wysokoscOpisu = 0)
{
    // Height is the text, plus the optional description, plus 12 padding. For example, the
    // additional reduction heading is 20 + 40 + 12 = 72.
    t.Dodaj(panel, kPanel, "", "", 0, 0, 760, wysokosc + wysokoscOpisu + 12,
            "top;hidden;tab=" + std::to_string(tab++));
    // The text narrows to 690 when a help button takes the right edge at 716.
    t.Dodaj(etykieta, kLabel, panel, tekst, 16, 6, pomoc ? 690 : 730, wysokosc, "bold;wrap");
    if (pomoc)
        t.Dodaj(etykieta.substr(0, etykieta.find("_lab_")) + "_par_" + pomoc, kButton, panel, "", 716, 6, 20, 20);
    if (opis)
        t.Dodaj(etykieta + "_opis", kLabel, panel, opis, 16, wysokosc + 8, 730, wysokoscOpisu, "wrap");
}

// ---------------------------------------------------------------- tax base

struct Temat {
    // Topic part of the control and cell names.
    const char* t;
    const char* naglowek;
};

// Each topic gets a heading panel and four amounts, one per row of kCzesciPodstawy, so 16 amounts
// in all.
const Temat kTematy[] = {
    {"utrata_prawa", "Wynikającą z utraty prawa do odliczeń ulg inwestycyjnych, do odliczeń związanych z nabyciem "
                     "nowych technologii lub do zwolnień związanych ze strefami ekonomicznymi"},
    {"kwoty_zwiekszajace", "Wpływającą na zwiększenie podstawy opodatkowania"},
    {"kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci",
     "Wpływającą na zmniejszenie straty z pozarolniczej działalności gospodarczej"},
    {"kwoty_wplywajace_na_zmniejszenie_straty_rolnicze",
     "Wpływającą na zmniejszenie straty z działów specjalnych produkcji rolnej"},
};

// The four amounts of a topic: the form, the person's suffix of the control
// and of the cell, and the labels when one form or both are asked.
struct CzescPodstawy {
    const Osoba* o;
    const char* f;
    const char* sufiks;
    const char* sufiksKomorki;
    const char* krotka;
    const char* dluga;
};

// The suffixes differ where the reports differ. The PIT-36 spouse control ends "_malzonek" and its
// cell ends "_malz" on the joint report. The PIT-36L spouse control ends "_malz" and its cell has
// no suffix, because it is on the spouse's own report. For example, topic "utrata_prawa", second
// row gives control Z "kom_pit36_utrata_prawa_malzonek" and cell "kom_pit36_utrata_prawa_malz".
const CzescPodstawy kCzesciPodstawy[] = {
    {&k36, "pit36", "", "", "Kwota - podatnika:", "Kwota dla PIT-36 - podatnika:"},
    {&k36m, "pit36", "_malzonek", "_malz", "Kwota - małżonka:", "Kwota dla PIT-36 - małżonka:"},
    {&k36L, "pit36L", "", "", "Kwota - podatnika:", "Kwota dla PIT-36L - podatnika:"},
    {&k36Lm, "pit36L", "_malz", "", "Kwota - małżonka:", "Kwota dla PIT-36L - małżonka:"},
};

// Filled only by KontrolkiPodstawy, and only on its first call.
std::vector<Pozycja> gPozycjePodstawy;

// The guard on the static table means the rows and gPozycjePodstawy are built once. Later calls
// return the same rows without appending positions twice.
std::span<const KontrolkaKroku> KontrolkiPodstawy()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    // A lead heading listed among the headings of every PIT-36 and PIT-36L amount, so it shows
    // while any of them is asked. The PIT-28 amounts below do not list it.
    const std::string podaj = Z "pan_pit36_36L_podaj_kwote";
    t.Dodaj(podaj, kPanel, "", "", 0, 0, 760, 32, "top;hidden;tab=" + std::to_string(tab++));
    t.Dodaj(Z "lab_pit36_36L_podaj_kwote", kLabel, podaj, "Podaj kwotę:", 16, 8, 700, 20, "bold");
    for (const Temat& temat : kTematy) {
        const std::string naglowek = std::string(Z "pan_pit36_36L_") + temat.t;
        DodajNaglowek(t, tab, naglowek, std::string(Z "lab_pit36_36L_") + temat.t, temat.naglowek, 40);
        for (const CzescPodstawy& c : kCzesciPodstawy)
            DodajKwote(t, gPozycjePodstawy, tab, Z, std::string(c.f) + "_" + temat.t + c.sufiks, c.krotka, *c.o,
                       {podaj, naglowek}, std::string("kom_") + c.f + "_" + temat.t + c.sufiksKomorki);
    }
    // Two PIT-28 blocks, letter "a" and letters "b-g", each a heading and a taxpayer and spouse
    // amount.
    for (const char* lit : {"lita", "litbg"}) {
        const std::string l = lit;
        const std::string naglowek = Z "pan_art12_ust1_pkt4_" + l;
        DodajNaglowek(t, tab, naglowek, Z "lab_art12_ust1_pkt4_" + l,
                      t.T(std::string("Podaj kwotę przychodów opodatkowanych zgodnie z art. 12 ust. 1 pkt 4 lit. ") +
                          (l == "lita" ? "a" : "b-g") +
                          " ustawy osiągnięte za granicą, o które zwiększona jest podstawa obliczenia ryczałtu do "
                          "ustalenia stopy procentowej:\n"),
                      40);
        // The taxpayer and spouse amounts name the same cell, "przy_art12_ust1_pkt4_" plus the
        // letter part. They go to different reports because k28 and k28m differ in person.
        DodajKwote(t, gPozycjePodstawy, tab, Z, "art12_ust1_pkt4_" + l + "_pod", "Kwota podatku - podatnik:", k28,
                   {naglowek}, "przy_art12_ust1_pkt4_" + l);
        DodajKwote(t, gPozycjePodstawy, tab, Z, "art12_ust1_pkt4_" + l + "_malz", "Kwota podatku - małżonek:", k28m,
                   {naglowek}, "przy_art12_ust1_pkt4_" + l);
    }
    return t.Wiersze();
}

} // namespace

// Amounts that raise the tax base or lower a loss (PIT-36, PIT-36L) and the
// foreign revenues that raise the base of the lump-sum rate (PIT-28).
class TfmKreatorKrok_KwotyZwiekszajacePodstaweOpodatkowania final : public TfmKreatorKrokKwot {
public:
    // KontrolkiPodstawy() runs in the argument list, so on the first construction gPozycjePodstawy
    // is filled before the step uses it.
    explicit TfmKreatorKrok_KwotyZwiekszajacePodstaweOpodatkowania(const KontekstKroku& k)
        : TfmKreatorKrokKwot(k, KontrolkiPodstawy(), gPozycjePodstawy)
    {
    }

    QString GetNazwa() override { return QStringLiteral("Zwiększenie podstawy opodatkowania"); }

    // The base pass sets visibility first. This override then only relabels the amounts.
    void InitControls() override
    {
        TfmKreatorKrokKwot::InitControls();
        // Labels name the form only while both forms are asked.
        const bool pit36 = Pytana(k36);
        const bool pit36L = Pytana(k36L) || Pytana(k36Lm);
        // True when exactly one form is asked. With PIT-36 alone, pit36 is true and pit36L false,
        // so labels read "Kwota - podatnika:". With both forms asked, the labels name the form.
        // With neither, the long labels are set but their panels are hidden.
        const bool jednaForma = pit36 != pit36L;
        for (const Temat& temat : kTematy)
            for (const CzescPodstawy& c : kCzesciPodstawy)
                K<TSCLabel>(QStringLiteral(Z "lab_") + QLatin1String(c.f) + QLatin1Char('_') + QLatin1String(temat.t) +
                            QLatin1String(c.sufiks))
                    ->setText(QString::fromUtf8(jednaForma ? c.krotka : c.dluga));
    }
};

// ---------------------------------------------------------------- deductions

namespace {

struct Odliczenie {
    // Deduction part of the control and cell names.
    const char* d;
    // Help topic for the heading's button.
    const char* pomoc;
    const char* naglowek;
};

// Each deduction gets a heading and four amounts: PIT-36 and PIT-36L, taxpayer and spouse.
const Odliczenie kOdliczeniaDzialalnosci[] = {
    {"odliczenie_kosztow_produkcji_probnej_art26g", "art_26_ga",
     "Podaj kwotę odliczenia z tytułu kosztów produkcji próbnej nowego produktu i wprowadzenia na rynek nowego "
     "produktu, na podstawie art. 26ga ustawy:"},
    {"odliczenie_kup_art28gb", "art_26_gb",
     "Podaj kwotę odliczenia z tytułu kosztów uzyskania przychodów poniesionych w celu zwiększenia przychodów ze "
     "sprzedaży produktów, na podstawie art. 26gb ustawy:"},
    {"odliczenie_kup_dzialalnosc_sportowa_art26ha", "art_26_ha",
     "Podaj kwotę odliczenia z tytułu kosztów uzyskania przychodów poniesionych na działalność sportową, kulturalną "
     "oraz wspierającą szkolnictwo wyższe i naukę, na podstawie art. 26ha ustawy:"},
    {"odliczenie_transakcje_platnicze_art26hd", "art_26_hd",
     "Podaj kwotę odliczenia z tytułu wydatków na nabycie terminala płatniczego oraz wydatków związanych z obsługą "
     "transakcji płatniczych przy użyciu terminala płatniczego, na podstawie art. 26hd ustawy:"},
    {"odliczenie_kup_robotyzacja_art52jb", "art_52jb",
     "Podaj kwotę odliczenia z tytułu kosztów uzyskania przychodów poniesionych na robotyzację, na podstawie art. "
     "52jb ustawy:"},
};

// Filled only by KontrolkiOdliczen on its first call.
std::vector<Pozycja> gPozycjeOdliczen;

std::span<const KontrolkaKroku> KontrolkiOdliczen()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    // Short alias, so the many DodajKwote calls below all append to the same vector.
    std::vector<Pozycja>& p = gPozycjeOdliczen;
    int tab = 0;
    const std::string straty = O "pan_straty";
    // The losses heading has no "hidden" flag and no position lists it as a heading, so
    // InitControls never hides it.
    t.Dodaj(straty, kPanel, "", "", 0, 0, 760, 88, "top;tab=" + std::to_string(tab++));
    t.Dodaj(O "lab_straty", kLabel, straty, "Podaj kwotę i źródło strat z lat ubiegłych", 16, 6, 660, 20, "bold");
    // A button whose hint carries a help path.
    t.Dodaj(O "link_straty", kButton, straty, "", 690, 6, 20, 20, "hint=/jak-rozliczyc-pit/straty-lat-ubieglych");
    t.Dodaj(O "imginfo_1", kButton, straty, "", 16, 36, 20, 20);
    t.Dodaj(O "lab_straty_uwaga", kLabel, straty,
            "W jednym roku podatkowym można odliczyć nie więcej niż 50% poniesionej straty. Wpisana wielkość  straty "
            "nie może być większa od wielkości dochodu tego samego źródła, które przyniosło stratę.\n",
            44, 32, 690, 50, "wrap");
    // Losses are capped. Only the taxpayer's PIT-36 and PIT-36L losses get a source field.
    DodajKwote(t, p, tab, O, "pit36_straty_lata_ub", "Kwota strat dla PIT-36:", k36, {}, "kom_pit36_straty_lata_ub",
               true, O "kom_pit36_straty_lata_ub_zrodla", "kom_pit36_straty_lata_ub_zrodla");
    DodajKwote(t, p, tab, O, "pit36_straty_lata_ub_malz", "Kwota strat dla PIT-36 - małżonka:", k36m, {},
               "kom_pit36_straty_lata_ub_malz", true);
    DodajKwote(t, p, tab, O, "pit36L_straty_lata_ub", "Kwota strat dla PIT-36L - podatnika:", k36L, {},
               "kom_pit36L_straty_lata_ub", true, O "kom_pit36L_straty_lata_ub_zrodla",
               "kom_pit36L_straty_lata_ub_zrodla");
    // The PIT-36L spouse writes the same cell names as the taxpayer, on the spouse's own report.
    // Only its source control name adds "_malz".
    DodajKwote(t, p, tab, O, "pit36L_straty_lata_ub_malz", "Kwota strat dla PIT-36L - małżonka:", k36Lm, {},
               "kom_pit36L_straty_lata_ub", true, O "kom_pit36L_straty_lata_ub_zrodla_malz",
               "kom_pit36L_straty_lata_ub_zrodla");
    // The PIT-28 and PIT-38 losses of both persons share a cell name and differ only in report.
    DodajKwote(t, p, tab, O, "pit28_straty_lata_ub", "Kwota strat dla PIT-28 - podatnika:", k28, {},
               "kom_pit28_straty_lata_ub", true);
    DodajKwote(t, p, tab, O, "pit28_straty_lata_ub_malz", "Kwota strat dla PIT-28 - małżonka:", k28m, {},
               "kom_pit28_straty_lata_ub", true);
    DodajKwote(t, p, tab, O, "pit38_straty_lata_ub", "Kwota strat dla PIT-38 - podatnika:", k38, {},
               "kom_pit38_straty_lata_ub", true);
    DodajKwote(t, p, tab, O, "pit38_straty_lata_ub_malz", "Kwota strat dla PIT-38 - małżonka:", k38m, {},
               "kom_pit38_straty_lata_ub", true);

    const std::string obnizka = O "pan_pit36_dodatkowa_obnizka";
    // A heading with a help button and a 40-high description below, 72 high in all.
    DodajNaglowek(t, tab, obnizka, O "lab_pit36_dodatkowa_obnizka", "Podaj kwotę dodatkowej obniżki dla PIT-36", 20,
                  "Art_5_ust_2",
                  "Dodatkowa obniżka - w sprawie odliczeń od dochodu wydatków inwestycyjnych oraz obniżek podatku "
                  "dochodowego w gminach zagrożonych szczególnie wysokim bezrobociem strukturalnym zgodnie z art.5 "
                  "ust.2",
                  40);
    DodajKwote(t, p, tab, O, "pit36_dodatkowa_obnizka_podatnik", "Kwota obniżki podatnika:", k36, {obnizka},
               "kom_pit36_dodatkowa_obnizka_podatnik", true);
    DodajKwote(t, p, tab, O, "pit36_dodatkowa_obnizka_malzonek", "Kwota obniżki małżonka:", k36m, {obnizka},
               "kom_pit36_dodatkowa_obnizka_malz", true);

    const std::string zwolniony = O "pan_pit36_dochod_zw";
    // No help button is passed, so the heading text spans the full 730.
    DodajNaglowek(t, tab, zwolniony, O "lab_pit36_dochod_zw", "Podaj kwotę dochodu zwolnionego od podatku dla PIT-36",
                  20, nullptr,
                  "Na podstawie przepisów wykonawczych do ustawy z dnia 20 października 1994r. o specjalnych strefach "
                  "ekonomicznych (Dz. U. z 2017 r. poz. 1010)",
                  40);
    DodajKwote(t, p, tab, O, "pit36_dochod_zw_podatnik", "Kwota dochodu podatnika:", k36, {zwolniony},
               "kom_pit36_dochod_zw_podatnik", true);
    DodajKwote(t, p, tab, O, "pit36_dochod_zw_malzonek", "Kwota dochodu małżonka:", k36m, {zwolniony},
               "kom_pit36_dochod_zw_malz", true);

    const std::string terminal = O "pan_pit28_terminal_platn";
    // The terminal amounts that follow are not capped, unlike the losses, reduction and
    // exempt-income amounts.
    DodajNaglowek(t, tab, terminal, O "lab_pit28_terminal_platn",
                  "Wydatki na nabycie terminala płatniczego oraz wydatki związane z obsługą transakcji płatniczych przy "
                  "użyciu terminala płatniczego, o których mowa w art. 11 ust. 3a ustawy:",
                  40, "art_11_ust_3a");
    DodajKwote(t, p, tab, O, "pit28_terminal_platn_pod", "Kwota odliczeń dla PIT-28 - podatnika:", k28, {terminal},
               "kom_pit28_terminal_platn");
    DodajKwote(t, p, tab, O, "pit28_terminal_platn_malz", "Kwota odliczeń dla PIT-28 - małżonka:", k28m, {terminal},
               "kom_pit28_terminal_platn");

    const std::string wierzytelnosci = O "pan_pit28_wierzytelnosci_nieodliczone_wartosc";
    DodajNaglowek(t, tab, wierzytelnosci, O "lab_pit28_wierzytelnosci_nieodliczone_wartosc",
                  "Podaj kwotę nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających "
                  "przychody:\n",
                  40);
    DodajKwote(t, p, tab, O, "pit28_wierzytelnosci_nieodliczone_wartosc_pod", "Kwota dla PIT-28 - podatnika:", k28,
               {wierzytelnosci}, "kom_pit28_wierzytelnosci_nieodliczone_wartosc");
    DodajKwote(t, p, tab, O, "pit28_wierzytelnosci_nieodliczone_wartosc_malz", "Kwota dla PIT-28 - małżonka:", k28m,
               {wierzytelnosci}, "kom_pit28_wierzytelnosci_nieodliczone_wartosc");

    // For example, "odliczenie_kup_art28gb" gives the heading O
    // "pan_pit36_odliczenie_kup_art28gb", the taxpayer's PIT-36 control O
    // "kom_pit36_odliczenie_kup_art28gb_pod" and its cell "kom_pit36_odliczenie_kup_art28gb".
    for (const Odliczenie& o : kOdliczeniaDzialalnosci) {
        const std::string d = o.d;
        const std::string naglowek = O "pan_pit36_" + d;
        DodajNaglowek(t, tab, naglowek, O "lab_pit36_" + d, o.naglowek, 40, o.pomoc);
        DodajKwote(t, p, tab, O, "pit36_" + d + "_pod", "Kwota odliczenia dla PIT-36 podatnika:", k36, {naglowek},
                   "kom_pit36_" + d);
        DodajKwote(t, p, tab, O, "pit36_" + d + "_malz", "Kwota odliczenia dla PIT-36 małżonka:", k36m, {naglowek},
                   "kom_pit36_" + d + "_malz");
        // The PIT-36L cells have no person suffix. The spouse's value goes to the spouse's own
        // report under the same name.
        DodajKwote(t, p, tab, O, "pit36L_" + d + "_pod", "Kwota odliczenia dla PIT-36L podatnika:", k36L, {naglowek},
                   "kom_pit36L_" + d);
        DodajKwote(t, p, tab, O, "pit36L_" + d + "_malz", "Kwota odliczenia dla PIT-36L małżonka:", k36Lm,
                   {naglowek}, "kom_pit36L_" + d);
    }
    return t.Wiersze();
}

} // namespace

// Losses of earlier years, the additional reduction and exempt income of
// special economic zones, the deductions of business costs and the PIT-28
// terminal and receivables deductions; each capped amount shows what the
// form accepts.
class TfmKreatorKrok_Odliczenia final : public TfmKreatorKrokKwot {
public:
    explicit TfmKreatorKrok_Odliczenia(const KontekstKroku& k)
        : TfmKreatorKrokKwot(k, KontrolkiOdliczen(), gPozycjeOdliczen)
    {
    }

    QString GetNazwa() override { return QStringLiteral("Odliczenia"); }

    // For each capped amount that is asked, reads the restricted value of its cell from the report
    // of its form and person, and hands it to the amount field. Amounts that are not capped or not
    // asked are left alone.
    void CheckRestricted(QObject* ASender) override
    {
        TfmKreatorKrokKwot::CheckRestricted(ASender);
        for (const Pozycja& p : FPozycje) {
            if (!p.ograniczona || !Pytana(p))
                continue;
            TVXTReport* raport = RaportZestawu(*this, p.forma, p.osoba);
            K<TVevavuComboFloat>(QString::fromStdString(p.kontrolka))
                ->SetRestrictedValue(raport->GetCell(QString::fromStdString(p.komorka))->GetRestrictedAsFloat());
        }
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_KwotyZwiekszajacePodstaweOpodatkowania)
DAVEVO_KROK(TfmKreatorKrok_Odliczenia)
