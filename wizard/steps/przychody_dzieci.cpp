/*
 * Two wizard steps for the minor children's income under the taxpayer's PIT-36. The first asks
 * which kinds of income the children have (property rights, other sources) and to which parent the
 * right belongs; the second takes revenue, costs and advance for each chosen kind and writes them
 * into the parents' PIT/M attachments. Both build their controls from static tables and show a
 * parent's panels only when that parent's income-sources step names the children. The sources step
 * inserts the amounts step once any box is ticked and removes it in DeleteKroki, while the amounts
 * step reads the sources step's boxes back through Grupy on each init and write-out.
 */
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

namespace davevo {

namespace {

// Name prefixes joined to the control names by literal concatenation, so ZD "pan_naglowek" is one
// string; both are undefined at the end so they do not leak out of this file.
#define ZD "kre_ZrodlaPrzychodowDzieci_"
#define KD "kre_KwotyPrzychodowDzieci_"

// Frame names by which the steps find, insert and remove each other in the step list.
constexpr char kRamkaZrodel[] = "fmKreatorKrok_ZrodlaPrzychodowDzieci";
constexpr char kRamkaKwot[] = "fmKreatorKrok_KwotyPrzychodowDzieci";

// ---------------------------------------------------------------- sources

const KontrolkaKroku kZrodla[] = {
    {ZD "pan_naglowek", kPanel, "", "", 0, 0, 760, 40, "top;tab=0"},
    {ZD "lab_naglowek", kLabel, ZD "pan_naglowek", "Wybierz źródła dochodów lub strat małoletnich dzieci", 16, 10,
     720, 20, "bold"},
    {ZD "pan_pitM_pod", kPanel, "", "", 0, 1, 760, 86, "top;tab=1"},
    {ZD "lab_pitM_pod", kLabel, ZD "pan_pitM_pod",
     "Prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje tylko podatnikowi.", 16, 8, 720, 20, ""},
    {ZD "ster_pitM_prawa", kCheckbox, ZD "pan_pitM_pod", "prawa majątkowe", 32, 32, 400, 20, "tab=0"},
    {ZD "ster_pitM_inne", kCheckbox, ZD "pan_pitM_pod", "inne źródła, nie wymienione wyżej", 32, 56, 400, 20, "tab=1"},
    {ZD "pan_pitM_mal", kPanel, "", "", 0, 2, 760, 86, "top;tab=2"},
    {ZD "lab_pitM_mal", kLabel, ZD "pan_pitM_mal",
     "Prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje tylko małżonkowi.", 16, 8, 720, 20, ""},
    {ZD "ster_pitM_prawa_malz", kCheckbox, ZD "pan_pitM_mal", "prawa majątkowe", 32, 32, 400, 20, "tab=0"},
    {ZD "ster_pitM_inne_malz", kCheckbox, ZD "pan_pitM_mal", "inne źródła, nie wymienione wyżej", 32, 56, 400, 20,
     "tab=1"},
    {ZD "pan_pitM_oboje", kPanel, "", "", 0, 3, 760, 86, "top;tab=3"},
    {ZD "lab_pitM_oboje", kLabel, ZD "pan_pitM_oboje",
     "Prawo pobierania pożytków z dochodu dziecka (dzieci) przysługuje obojgu rodzicom.", 16, 8, 720, 20, ""},
    {ZD "ster_pitM_prawa_oboje", kCheckbox, ZD "pan_pitM_oboje", "prawa majątkowe", 32, 32, 400, 20, "tab=0"},
    {ZD "ster_pitM_inne_oboje", kCheckbox, ZD "pan_pitM_oboje", "inne źródła, nie wymienione wyżej", 32, 56, 400, 20,
     "tab=1"},
};

// Every checkbox of kZrodla; CzyZaznaczono scans this list, so a new source box must be added here
// too or ticking it alone will not count.
const char* const kBoxyZrodel[] = {ZD "ster_pitM_prawa",       ZD "ster_pitM_inne",       ZD "ster_pitM_prawa_malz",
                                   ZD "ster_pitM_inne_malz",   ZD "ster_pitM_prawa_oboje", ZD "ster_pitM_inne_oboje"};

// Who may declare the children's income: the taxpayer alone when the
// taxpayer's income sources name the minor children, the spouse alone when
// the spouse (settled jointly) names them; both parents always.
struct RodziceDzieci {
    // Each flag says that parent's own income-sources step named the minor children.
    bool podatnik = false, malzonek = false;
};

// Collects both flags from the parents' income-sources steps, each asked afresh on every call.
RodziceDzieci Rodzice(const TwzfmKreatorKrok& krok)
{
    RodziceDzieci r;
    r.podatnik = OdczytajZrodla(KrokZrodel(krok, tpPodatnik)).dzieci;
    // The short-circuit keeps the spouse's sources step from being read when no spouse is
    // selected, so the spouse flag stays false then.
    r.malzonek = CzyMalzonekWybrany(krok) && OdczytajZrodla(KrokZrodel(krok, tpMalzonek)).dzieci;
    return r;
}

// Which amount groups apply, from the answers of the sources step.
struct GrupyDzieci {
    // One flag per panel of kKwoty: kind of income (prawa, inne) times who declares it (taxpayer,
    // spouse, both).
    bool prawaPod = false, innePod = false, prawaMalz = false, inneMalz = false, prawaOboje = false,
         inneOboje = false;
};

// Reads the ticks of the sources step, whichever step calls it; when that step cannot be found
// every flag stays false, so the amounts step then hides all its panels and writes zeros.
GrupyDzieci Grupy(const TwzfmKreatorKrok& krok)
{
    GrupyDzieci g;
    TKreatorLista& lista = krok.Kroki();
    const TwzfmKreatorKrok* z =
        lista.GetFrame(lista.IndexOf(QLatin1String(kRamkaZrodel), tpNieznany, dPIT36, 0));
    if (!z)
        return g;
    // Reads the box from the sources frame z, not from the calling step, whose control table has
    // no such names.
    auto box = [z](const char* n) { return z->Kontrolka<TSCCheckbox>(QLatin1String(n))->Checked(); };
    const RodziceDzieci r = Rodzice(krok);
    // A one-parent group also needs its parent's flag: a box ticked before that parent stopped
    // naming the children stays ticked in its hidden panel, and this keeps it from counting.
    g.prawaPod = r.podatnik && box(ZD "ster_pitM_prawa");
    g.innePod = r.podatnik && box(ZD "ster_pitM_inne");
    g.prawaMalz = r.malzonek && box(ZD "ster_pitM_prawa_malz");
    g.inneMalz = r.malzonek && box(ZD "ster_pitM_inne_malz");
    g.prawaOboje = box(ZD "ster_pitM_prawa_oboje");
    g.inneOboje = box(ZD "ster_pitM_inne_oboje");
    return g;
}

} // namespace

// Which kinds of the minor children's income there are, and to which parent
// the right to that income belongs.
class TfmKreatorKrok_ZrodlaPrzychodowDzieci final : public TwzfmKreatorKrok {
public:
    // The control table is built once, here; InitControls only changes visibility.
    explicit TfmKreatorKrok_ZrodlaPrzychodowDzieci(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(kZrodla); }

    QString GetNazwa() override { return QStringLiteral("Źródła przychodów dzieci"); }

    // The step counts as complete only when at least one of the six boxes is ticked.
    bool GetIsCorrect() override { return CzyZaznaczono(); }

    void InitControls() override
    {
        // The base runs first so the panels exist with their defaults before their visibility is
        // set.
        TwzfmKreatorKrok::InitControls();
        const RodziceDzieci r = Rodzice(*this);
        // Only the one-parent panels are switched; the panel for both parents is left as built.
        PokazKontrolke(*this, QStringLiteral(ZD "pan_pitM_pod"), r.podatnik);
        PokazKontrolke(*this, QStringLiteral(ZD "pan_pitM_mal"), r.malzonek);
        // Called after both visibility changes, so the panels are laid out with the final set
        // shown.
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // The base is called even when nothing is ticked and no step is added, in which case 0 is
        // returned.
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        if (!CzyZaznaczono())
            return 0;
        WstawianieKrokow wstaw(*this, czyRekursywnie);
        // Only one amounts step is inserted, with no person and no document kind, since it covers
        // both parents; its position comes from this step's ListIndex().
        wstaw.Wstaw(QLatin1String(kRamkaKwot), tpNieznany, dNieznana, 0, {ListIndex(), false, false});
        return wstaw.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Undoes what DodajNastepneKroki inserted.
        UsunKroki(*this, {kRamkaKwot});
    }

private:
    // True as soon as any box of kBoxyZrodel is checked, whether or not its panel is shown.
    bool CzyZaznaczono() const
    {
        for (const char* n : kBoxyZrodel)
            if (K<TSCCheckbox>(QLatin1String(n))->Checked())
                return true;
        return false;
    }
};

namespace {

// ---------------------------------------------------------------- amounts

// One group of three amounts: revenue, costs, advance.
#define KD_KWOTY(rodzic, grupa, osoba, x)                                                                           \
    {KD "lab_pitM" grupa "_przychod" osoba, kLabel, rodzic, "Kwota przychodu:", x, 36, 220, 20, ""},                 \
        {KD "kom_pitM" grupa "_przychod" osoba, kComboFloat, rodzic, "", x + 224, 34, 120, 24, "dec=2;tab=0"},       \
        {KD "lab_pitM" grupa "_koszt" osoba, kLabel, rodzic, "Kwota kosztów uzyskania przychodów:", x, 64, 220, 36,  \
         "wrap"},                                                                                                    \
        {KD "kom_pitM" grupa "_koszt" osoba, kComboFloat, rodzic, "", x + 224, 66, 120, 24, "dec=2;tab=1"},          \
        {KD "lab_pitM" grupa "_zaliczka" osoba, kLabel, rodzic, "Kwota zaliczki:", x, 100, 220, 20, ""},             \
        {KD "kom_pitM" grupa "_zaliczka" osoba, kComboFloat, rodzic, "", x + 224, 98, 120, 24, "dec=2;tab=2"}

// Four top-docked panels in the order of kZrodla; each one-parent panel sits its taxpayer and
// spouse halves side by side at 380 pixels each, so inside each group the labels start at x 16 and
// the boxes at 16 + 224 = 240.
const KontrolkaKroku kKwoty[] = {
    {KD "pan_pitM_prawa", kPanel, "", "", 0, 0, 760, 168, "top;tab=0"},
    // The heading in a panel of its own: the parts below it take the width it leaves.
    {KD "pan_pitM_prawa_naglowek", kPanel, KD "pan_pitM_prawa", "", 0, 0, 760, 28, "top"},
    {KD "lab_pitM_prawa", kLabel, KD "pan_pitM_prawa_naglowek",
     "Przychody z praw majątkowych deklarowane przez jednego rodzica", 16, 8, 720, 20, "bold"},
    {KD "pan_pitM_prawa_pod", kPanel, KD "pan_pitM_prawa", "", 0, 28, 380, 140, "left;tab=0"},
    {KD "lab_pitM_prawa_pod", kLabel, KD "pan_pitM_prawa_pod", "Podatnik", 16, 8, 300, 20, "bold"},
    KD_KWOTY(KD "pan_pitM_prawa_pod", "_prawa", "", 16),
    {KD "pan_pitM_prawa_malz", kPanel, KD "pan_pitM_prawa", "", 380, 28, 380, 140, "left;tab=1"},
    {KD "lab_pitM_prawa_malz", kLabel, KD "pan_pitM_prawa_malz", "Małżonek", 16, 8, 300, 20, "bold"},
    KD_KWOTY(KD "pan_pitM_prawa_malz", "_prawa", "_malz", 16),

    {KD "pan_pitM_inne", kPanel, "", "", 0, 1, 760, 168, "top;tab=1"},
    {KD "pan_pitM_inne_naglowek", kPanel, KD "pan_pitM_inne", "", 0, 0, 760, 28, "top"},
    {KD "lab_pitM_inne", kLabel, KD "pan_pitM_inne_naglowek",
     "Przychody z innych źródeł deklarowane przez jednego rodzica", 16, 8, 720, 20, "bold"},
    {KD "pan_pitM_inne_pod", kPanel, KD "pan_pitM_inne", "", 0, 28, 380, 140, "left;tab=0"},
    {KD "lab_pitM_inne_pod", kLabel, KD "pan_pitM_inne_pod", "Podatnik", 16, 8, 300, 20, "bold"},
    KD_KWOTY(KD "pan_pitM_inne_pod", "_inne", "", 16),
    {KD "pan_pitM_inne_malz", kPanel, KD "pan_pitM_inne", "", 380, 28, 380, 140, "left;tab=1"},
    {KD "lab_pitM_inne_malz", kLabel, KD "pan_pitM_inne_malz", "Małżonek", 16, 8, 300, 20, "bold"},
    KD_KWOTY(KD "pan_pitM_inne_malz", "_inne", "_malz", 16),

    {KD "pan_pitM_prawa_oboje", kPanel, "", "", 0, 2, 760, 136, "top;tab=2"},
    {KD "lab_pitM_prawa_oboje", kLabel, KD "pan_pitM_prawa_oboje",
     "Przychody z praw majątkowych deklarowane przez oboje rodziców", 16, 8, 720, 20, "bold"},
    KD_KWOTY(KD "pan_pitM_prawa_oboje", "_prawa", "_oboje", 16),

    {KD "pan_pitM_inne_oboje", kPanel, "", "", 0, 3, 760, 136, "top;tab=3"},
    {KD "lab_pitM_inne_oboje", kLabel, KD "pan_pitM_inne_oboje",
     "Przychody z innych źródeł deklarowane przez oboje rodziców", 16, 8, 720, 20, "bold"},
    KD_KWOTY(KD "pan_pitM_inne_oboje", "_inne", "_oboje", 16),
};

#undef KD_KWOTY

// The three amounts of a group, after "kom_pitM_<group>" in the cells of
// PIT/M and in the step's controls.
const char* const kKwotyGrupy[] = {"_przychod", "_koszt", "_zaliczka"};

// A group of amounts written into one column of a parent's PIT/M.
struct KolumnaPitM {
    const char* grupa;      // "prawa" or "inne"
    const char* osoba;      // the controls' suffix: "", "_malz" or "_oboje"
    const char* kolumna;    // the cells' suffix: "" or "_2" (both parents)
    // Flag in GrupyDzieci deciding whether the control's value or 0 is written.
    bool GrupyDzieci::*pokazana;
};

// Both parents' amounts go into the second column of both PIT/M.
const KolumnaPitM kKolumnyPodatnika[] = {
    {"prawa", "", "", &GrupyDzieci::prawaPod},
    {"inne", "", "", &GrupyDzieci::innePod},
    {"prawa", "_oboje", "_2", &GrupyDzieci::prawaOboje},
    {"inne", "_oboje", "_2", &GrupyDzieci::inneOboje},
};
// The spouse's one-parent amounts come from the "_malz" controls but still go into the first
// column of the spouse's own PIT/M.
const KolumnaPitM kKolumnyMalzonka[] = {
    {"prawa", "_malz", "", &GrupyDzieci::prawaMalz},
    {"inne", "_malz", "", &GrupyDzieci::inneMalz},
    {"prawa", "_oboje", "_2", &GrupyDzieci::prawaOboje},
    {"inne", "_oboje", "_2", &GrupyDzieci::inneOboje},
};

} // namespace

// Revenue, costs and advances of each kind of the minor children's income,
// into the parents' PIT/M under the taxpayer's PIT-36.
class TfmKreatorKrok_KwotyPrzychodowDzieci final : public TwzfmKreatorKrok {
public:
    // Builds the amount controls once; which panels are shown is left to InitControls.
    explicit TfmKreatorKrok_KwotyPrzychodowDzieci(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(kKwoty); }

    // One step covers both parents: no person in its title.
    QString GetNazwa() override { return QStringLiteral("Przychody dzieci"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const GrupyDzieci g = Grupy(*this);
        // A one-parent outer panel is shown when either half applies; with prawaPod true and
        // prawaMalz false, pan_pitM_prawa and its _pod half show while the _malz half is hidden.
        const std::pair<const char*, bool> panele[] = {
            {KD "pan_pitM_prawa", g.prawaPod || g.prawaMalz},
            {KD "pan_pitM_prawa_pod", g.prawaPod},
            {KD "pan_pitM_prawa_malz", g.prawaMalz},
            {KD "pan_pitM_inne", g.innePod || g.inneMalz},
            {KD "pan_pitM_inne_pod", g.innePod},
            {KD "pan_pitM_inne_malz", g.inneMalz},
            {KD "pan_pitM_prawa_oboje", g.prawaOboje},
            {KD "pan_pitM_inne_oboje", g.inneOboje},
        };
        // Each of the eight panels is set either way, so a panel shown on an earlier visit is
        // hidden again once its group stops applying.
        for (const auto& [panel, pokaz] : panele)
            PokazKontrolke(*this, QLatin1String(panel), pokaz);
        UporzadkujPanele();
    }

    // A group that does not apply (its source unticked, its parent's
    // children no longer named) writes 0, so that no amount typed before
    // stays on the attachment.
    void PrzepiszDoAktywnych() override
    {
        // The base copy runs before the PIT/M cells are written.
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        const GrupyDzieci g = Grupy(*this);
        // The Grupy result is shared by both parents' write-outs, so both see the same ticks.
        Przepisz(tpPodatnik, kKolumnyPodatnika, g);
        Przepisz(tpMalzonek, kKolumnyMalzonka, g);
    }

private:
    void Przepisz(TTypPodatnika rodzic, std::span<const KolumnaPitM> kolumny, const GrupyDzieci& g)
    {
        // The PIT/M of the given parent attached to the taxpayer's PIT-36; when none comes back,
        // that parent's cells are left untouched.
        TVXTReport* pitM = ZalacznikZeznania(*this, dPIT36, tpPodatnik, dPITM, rodzic, 0);
        if (!pitM)
            return;
        // Four columns times three amounts gives twelve cells written per parent, every one of
        // them on each call.
        for (const KolumnaPitM& k : kolumny)
            for (const char* kwota : kKwotyGrupy) {
                // For k = {"prawa", "_oboje", "_2"} and "_koszt", pozycja is "prawa_koszt"; the
                // value comes from control KD "kom_pitM_prawa_koszt_oboje" and goes into cell
                // "kom_pitM_prawa_koszt_2".
                const QString pozycja = QLatin1String(k.grupa) + QLatin1String(kwota);
                const double v =
                    g.*k.pokazana
                        ? K<TVevavuComboFloat>(QLatin1String(KD "kom_pitM_") + pozycja + QLatin1String(k.osoba))->Value()
                        : 0.0;
                pitM->GetCell(QLatin1String("kom_pitM_") + pozycja + QLatin1String(k.kolumna))->SetAsFloat(v);
            }
    }
};

#undef ZD
#undef KD

} // namespace davevo

// The sources step finds and inserts the amounts step by the frame name in kRamkaKwot, not by
// class, so that name and this registration must keep matching.
DAVEVO_KROK(TfmKreatorKrok_ZrodlaPrzychodowDzieci)
DAVEVO_KROK(TfmKreatorKrok_KwotyPrzychodowDzieci)
