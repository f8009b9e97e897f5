/*
 * Builds the wizard's income-sources step for the taxpayer and the spouse from one control table,
 * reads its spin boxes and checkboxes into OdpowiedziZrodel, and turns those answers into the set
 * of PIT forms to file. A click on a checkbox or a change in a counter calls Przelicz, which asks
 * the virtual Decyduj for a DecyzjaZrodel, stores it in FDecyzja and shows or hides the
 * foreign-income override panel and the e-PIT notice. UpdateKrok applies ZeznaniaPodatnika to add
 * or remove the taxpayer's forms. The spouse's frame uses the same rows under names made by
 * NazwaKontrolkiZrodel, so reading and building must agree on that naming.
 */
#include "wizard/steps/zrodla_przychodow.h"

#include "data/kreator_dane.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>
#include <deque>

namespace davevo {

namespace {

// Prefix for every taxpayer control name, joined by string-literal concatenation; it stays defined
// until after NazwaKontrolkiZrodel, which also uses it.
#define S "kre_ZrodlaPrzychodow"
#define LINK_DZ "hint=/jak-rozliczyc-pit/dzialalnosc-gospodarcza"

// The taxpayer's frame; the spouse's is the same with its own names
// (NazwaKontrolkiZrodel).
const KontrolkaKroku kKontrolki[] = {
    // name                                              class        parent                           caption   left top w h options
    {S "_pan_pfr_info", kPanel, "", "", 0, 0, 760, 58, "top;tab=0;hidden"},
    {S "_lab_pfr_info", kLabel, S "_pan_pfr_info",
     "Właśnie zostały pobrane dane z Twój e-PIT. Przejdź dalej, by zobaczyć podgląd Twojego e-PIT lub wskaż poniżej "
     "dodatkowe źródła przychodów. ",
     16, 8, 700, 42, "wrap;bold;fontcolor=8388608"},

    {S "_pan_pit11_do_przepisania", kPanel, "", "", 0, 1, 760, 72, "top;tab=1"},
    {S "_lab_czy_inne_pit", kLabel, S "_pan_pit11_do_przepisania", "Czy posiadasz deklarację?", 16, 10, 700, 20,
     "bold;font=14"},
    {S "_lab_pit11", kLabel, S "_pan_pit11_do_przepisania", "PIT-11", 40, 44, 150, 20, ""},
    {S "_ster_liczba_pit11", kIntSpin, S "_pan_pit11_do_przepisania", "", 200, 40, 70, 24, "min=0;max=60;tab=0"},

    {S "_pan_pit40A_do_przepisania", kPanel, "", "", 0, 2, 760, 32, "top;tab=2"},
    {S "_lab_pit11A", kLabel, S "_pan_pit40A_do_przepisania", "PIT-40A/11A", 40, 6, 150, 20, ""},
    {S "_ster_liczba_pit11A", kIntSpin, S "_pan_pit40A_do_przepisania", "", 200, 2, 70, 24, "min=0;max=20;tab=0"},

    {S "_pan_pit8C_do_przepisania", kPanel, "", "", 0, 3, 760, 36, "top;tab=3"},
    {S "_lab_pit8C", kLabel, S "_pan_pit8C_do_przepisania", "PIT-8C", 40, 6, 150, 20, ""},
    {S "_ster_liczba_pit8C_czFG", kIntSpin, S "_pan_pit8C_do_przepisania", "", 200, 2, 70, 24, "min=0;max=20;tab=0"},

    {S "_pan_dzialalnosci", kPanel, "", "", 0, 4, 760, 148, "top;tab=4"},
    {S "_lab_dzialalnosci", kLabel, S "_pan_dzialalnosci", "Czy prowadzisz?", 16, 10, 700, 20, "bold;font=14"},
    {S "_ster_pit36_pozarolnicza_ogolna", kCheckbox, S "_pan_dzialalnosci",
     "pozarolniczą działalność gospodarczą opodatkowaną na zasadach ogólnych", 40, 40, 560, 22, "tab=0"},
    {S "_link_dzialalnosc_ogolna", kButton, S "_pan_dzialalnosci", "", 610, 41, 20, 20, LINK_DZ},
    {S "_ster_pit36L_pozarolnicza_liniowa", kCheckbox, S "_pan_dzialalnosci",
     "pozarolniczą działalność gospodarczą opodatkowaną stawką liniową 19% ", 40, 66, 560, 22, "tab=1"},
    {S "_link_dzialalnosc_liniowa", kButton, S "_pan_dzialalnosci", "", 610, 67, 20, 20, LINK_DZ},
    {S "_ster_pit28_przych_ewident", kCheckbox, S "_pan_dzialalnosci", "ryczałt od przychodów ewidencjonowanych", 40,
     92, 560, 22, "tab=2"},
    {S "_link_dzialalnosc_ryczalt", kButton, S "_pan_dzialalnosci", "", 610, 93, 20, 20, LINK_DZ},
    {S "_ster_pit36_doch_przych_nierejestrowana", kCheckbox, S "_pan_dzialalnosci", "działalność nierejestrowaną", 40,
     118, 560, 22, "tab=3"},

    {S "_pan_inne", kPanel, "", "", 0, 5, 760, 288, "top;tab=5"},
    {S "_lab_inne", kLabel, S "_pan_inne", "Czy chcesz rozliczyć dodatkowe przychody?", 16, 10, 700, 20,
     "bold;font=14"},
    {S "_ster_pit39_zbycie_nieruchomosci", kCheckbox, S "_pan_inne",
     "z odpłatnego zbycia nieruchomości i praw majątkowych", 40, 40, 560, 22, "tab=0"},
    {S "_link_zbycie_nieruchomosci", kButton, S "_pan_inne", "", 610, 41, 20, 20,
     "hint=/jak-rozliczyc-pit/zbycie-nieruchomosci"},
    {S "_ster_pit36_36L_38_39_przychody_zagraniczne", kCheckbox, S "_pan_inne", "z zagranicy", 40, 66, 560, 22,
     "tab=1"},
    {S "_link_dochody_z_zagranicy", kButton, S "_pan_inne", "", 610, 67, 20, 20,
     "hint=/jak-rozliczyc-pit/dochody-z-zagranicy"},
    {S "_ster_pit36_maloletnie_dzieci", kCheckbox, S "_pan_inne", "małoletnich dzieci", 40, 92, 560, 22, "tab=2"},
    {S "_link_dochody_dzieci", kButton, S "_pan_inne", "", 610, 93, 20, 20,
     "hint=/jak-rozliczyc-pit/dochody-maloletnich-dzieci"},
    {S "_ster_pit36_36L_produkcja_rolna", kCheckbox, S "_pan_inne", "z działów specjalnych produkcji rolnej", 40, 118,
     560, 22, "tab=3"},
    {S "_ster_pit36_37_inne", kCheckbox, S "_pan_inne", "z innych źródeł", 40, 144, 560, 22, "tab=4"},
    {S "_ster_pit36_zbycie_nieruchomosci", kCheckbox, S "_pan_inne", "z odpłatnego zbycia rzeczy ruchomych", 40, 170,
     560, 22, "tab=5"},
    {S "_par_Art_10_ust1_pkt8_litd", kButton, S "_pan_inne", "", 610, 171, 20, 20, ""},
    {S "_ster_pit38_waluty_wirtualne", kCheckbox, S "_pan_inne", "z odpłatnego zbycia walut wirtualnych (kryptowalut)",
     40, 196, 560, 22, "tab=6"},
    {S "_ster_pit36_produkty_roslinne_zwierzece", kCheckbox, S "_pan_inne",
     "ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych", 40, 222, 560, 22, "tab=7"},
    {S "_par_art_20_ust_1ba", kButton, S "_pan_inne", "", 610, 223, 20, 20, ""},
    {S "_pan_pit36_36L_38_39_przychody_zagraniczne_wymus", kPanel, S "_pan_inne", "", 40, 250, 600, 32, "hidden"},
    {S "_imginfo_1", kButton, S "_pan_pit36_36L_38_39_przychody_zagraniczne_wymus", "", 0, 6, 20, 20, ""},
    {S "_ster_pit36_36L_38_39_przychody_zagraniczne_wymus", kCheckbox,
     S "_pan_pit36_36L_38_39_przychody_zagraniczne_wymus", "dla przychodów z zagranicy stosuj PIT-36", 28, 4, 540, 22,
     "tab=0"},

    {S "_pan_pfr_info_2", kPanel, "", "", 0, 6, 760, 58, "top;tab=6;hidden"},
    {S "_lab_pfr_info_2", kLabel, S "_pan_pfr_info_2",
     "Z uwagi na dodatkowe źródła przychodów PIT-37 zostanie zastąpiony przez PIT-36, zachowując dane z Twój e-PIT.",
     16, 8, 700, 42, "wrap;bold;fontcolor=255"},
};

// The height of the additional-income panel without and with the override.
constexpr int kInneBezWymus = 254;
// 288 equals the height given to pan_inne in the table and leaves room for the override panel at
// top 250; 254 ends the panel just below that top, so the hidden override area takes no space.
constexpr int kInneZWymus = 288;

#undef LINK_DZ

// The spouse's table: the same rows under the spouse's names, made once.
std::span<const KontrolkaKroku> kontrolkiRamki(bool malzonek)
{
    // The taxpayer uses the static table directly, with no copying.
    if (!malzonek)
        return kKontrolki;
    // Built on the first spouse call only; a function-local static is initialised once, even
    // across threads.
    static const std::vector<KontrolkaKroku> malzonka = [] {
        // The rows keep raw const char* pointers into these byte arrays, so the store must outlive
        // the table and keep its elements in place; std::deque never moves existing elements on
        // push_back, and being static it lives as long as the table.
        static std::deque<QByteArray> nazwy;
        auto nazwa = [](const char* n) -> const char* {
            // An empty name, such as the parent of a top-level panel, stays empty, so top-level
            // rows keep no parent.
            if (!*n)
                return n;
            // Strips "kre_ZrodlaPrzychodow_" and renames the rest, e.g.
            // "kre_ZrodlaPrzychodow_pan_inne" becomes "pan_inne" and then
            // "kre_ZrodlaPrzychodowMalzonka_pan_inne_malz".
            const QString reszta = QLatin1String(n).mid(qstrlen(S "_"));
            nazwy.push_back(NazwaKontrolkiZrodel(true, reszta).toUtf8());
            return nazwy.back().constData();
        };
        std::vector<KontrolkaKroku> wiersze;
        // Each row is copied by value, so captions, geometry and options are shared with the
        // taxpayer's table and only nazwa and rodzic change.
        for (KontrolkaKroku k : kKontrolki) {
            k.nazwa = nazwa(k.nazwa);
            k.rodzic = nazwa(k.rodzic);
            wiersze.push_back(k);
        }
        return wiersze;
    }();
    return malzonka;
}

// Decides the spouse case from the frame's object name rather than a flag, so OdczytajZrodla works
// on any frame pointer; a null frame counts as the taxpayer.
bool jestSpouse(const TwzfmKreatorKrok* krok)
{
    return krok && krok->Name() == QLatin1String(kRamkaZrodlaPrzychodowMalzonka);
}

} // namespace

// ---------------------------------------------------------------- decisions

DecyzjaZrodel PrzeliczZrodla(const OdpowiedziZrodel& tp)
{
    DecyzjaZrodel d;
    // These answers need PIT-36 whatever else is chosen.
    d.pit36 = tp.ogolna || tp.dzieci || tp.ruchome || tp.produkty || tp.nierej;
    d.pit37 = tp.pit11 > 0 || tp.pit11A > 0;
    d.pit36L = tp.liniowa;
    d.pit28 = tp.ewid;
    d.pit38 = tp.pit8C > 0 || tp.waluty;
    d.pit39 = tp.nieruch;
    // Fallbacks that apply only when nothing above forced PIT-36: foreign income goes to PIT-36
    // only if no PIT-36L, PIT-38 or PIT-39 is due; special farming only without PIT-36L; other
    // income only without PIT-37. E.g. foreign income with crypto sales gives pit38 true and pit36
    // false.
    if (!d.pit36)
        d.pit36 = (tp.zagr && !d.pit36L && !d.pit38 && !d.pit39) || (tp.rolna && !d.pit36L) || (tp.inne && !d.pit37);
    // The override checkbox is offered only when foreign income was declared but did not already
    // lead to PIT-36, as in the crypto example above.
    d.panelWymus = !d.pit36 && tp.zagr;
    // Lists the answers that can lead to PIT-36 (liniowa and ewid are not among them), for the
    // notice that PIT-36 replaces PIT-37.
    d.panelPfr2 = tp.ogolna || tp.nierej || tp.zagr || tp.dzieci || tp.rolna || tp.ruchome || tp.produkty;
    return d;
}

DecyzjaZrodel PrzeliczZrodlaMalzonka(const OdpowiedziZrodel& tp, const OdpowiedziZrodel& sp)
{
    // Answers that need PIT-36 for one person on their own; either spouse's answers make the
    // single joint PIT-36 due.
    auto pit36Wlasny = [](const OdpowiedziZrodel& o) {
        return o.ogolna || o.dzieci || o.ruchome || o.produkty || o.nierej;
    };
    DecyzjaZrodel d;
    d.pit36 = pit36Wlasny(sp) || pit36Wlasny(tp);
    d.pit37 = tp.pit11 > 0 || tp.pit11A > 0;
    // PIT-36 and PIT-37 are joint, but the spouse's PIT-37 need is kept apart so the fallback
    // below can test each person's other income against that person's own PIT-37.
    d.pit37_mal = sp.pit11 > 0 || sp.pit11A > 0;
    d.pit36L = tp.liniowa;
    d.pit28 = tp.ewid;
    d.pit38 = tp.pit8C > 0 || tp.waluty;
    d.pit39 = tp.nieruch;
    d.pit36L_mal = sp.liniowa;
    d.pit28_mal = sp.ewid;
    d.pit38_mal = sp.pit8C > 0 || sp.waluty;
    d.pit39_mal = sp.nieruch;
    // The same fallbacks as PrzeliczZrodla, checked for each person against only that person's
    // PIT-36L, PIT-38, PIT-39 or PIT-37 flags.
    if (!d.pit36)
        d.pit36 = (sp.zagr && !d.pit36L_mal && !d.pit38_mal && !d.pit39_mal) ||
                  (tp.zagr && !d.pit36L && !d.pit38 && !d.pit39) || (sp.rolna && !d.pit36L_mal) ||
                  (tp.rolna && !d.pit36L) || (sp.inne && !d.pit37_mal) || (tp.inne && !d.pit37);
    d.panelWymus = !d.pit36 && (sp.zagr || tp.zagr);
    // Unlike panelWymus, the notice depends only on the spouse's answers.
    d.panelPfr2 = sp.ogolna || sp.nierej || sp.zagr || sp.dzieci || sp.rolna || sp.ruchome || sp.produkty;
    return d;
}

std::vector<TDeklaracja> ZeznaniaPodatnika(const OdpowiedziZrodel& tp)
{
    DecyzjaZrodel d = PrzeliczZrodla(tp);
    // The override checkbox counts only while its panel would be shown; a stale tick left after
    // the panel was hidden is ignored.
    if (d.panelWymus && tp.wymus)
        d.pit36 = true;
    // PIT-36 replaces PIT-37, as the second e-PIT notice tells the user.
    if (d.pit36)
        d.pit37 = false;
    std::vector<TDeklaracja> zeznania;
    // In form-kind order, as the report list walks the kinds.
    const std::pair<TDeklaracja, bool> wybor[] = {{dPIT36, d.pit36}, {dPIT36L, d.pit36L}, {dPIT37, d.pit37},
                                                  {dPIT38, d.pit38}, {dPIT39, d.pit39},   {dPIT28, d.pit28}};
    for (const auto& [forma, jest] : wybor)
        if (jest)
            zeznania.push_back(forma);
    return zeznania;
}

std::vector<std::pair<TDeklaracja, TTypPodatnika>> ZeznaniaMalzonkow(const OdpowiedziZrodel& tp,
                                                                      const OdpowiedziZrodel& sp)
{
    DecyzjaZrodel d = PrzeliczZrodlaMalzonka(tp, sp);
    // The taxpayer's override is checked against the taxpayer-only decision and the spouse's
    // against the joint one; when both could apply, the taxpayer's is tested first.
    if (PrzeliczZrodla(tp).panelWymus && tp.wymus)
        d.pit36 = true;
    else if (d.panelWymus && sp.wymus)
        d.pit36 = true;
    if (d.pit36)
        d.pit37 = d.pit37_mal = false;
    // PIT-36 and PIT-37 are listed once, under the taxpayer, since they are joint; PIT-37 is due
    // when either person declared PIT-11 or PIT-11A. The other forms get one entry per person.
    const std::tuple<TDeklaracja, TTypPodatnika, bool> wybor[] = {
        {dPIT36, tpPodatnik, d.pit36},      {dPIT37, tpPodatnik, d.pit37 || d.pit37_mal},
        {dPIT36L, tpPodatnik, d.pit36L},    {dPIT36L, tpMalzonek, d.pit36L_mal},
        {dPIT28, tpPodatnik, d.pit28},      {dPIT28, tpMalzonek, d.pit28_mal},
        {dPIT38, tpPodatnik, d.pit38},      {dPIT38, tpMalzonek, d.pit38_mal},
        {dPIT39, tpPodatnik, d.pit39},      {dPIT39, tpMalzonek, d.pit39_mal},
    };
    std::vector<std::pair<TDeklaracja, TTypPodatnika>> zeznania;
    for (const auto& [forma, osoba, jest] : wybor)
        if (jest)
            zeznania.emplace_back(forma, osoba);
    return zeznania;
}

// True when any counter is above zero or any source checkbox is ticked; the override tick alone
// does not count.
bool CzyPodanoZrodlo(const OdpowiedziZrodel& o)
{
    return o.pit11 > 0 || o.pit11A > 0 || o.pit8C > 0 || o.ogolna || o.liniowa || o.ewid || o.nierej || o.nieruch ||
           o.zagr || o.dzieci || o.rolna || o.inne || o.ruchome || o.waluty || o.produkty;
}

// ---------------------------------------------------------------- names and reading

QString NazwaKontrolkiZrodel(bool malzonek, const QString& reszta)
{
    if (!malzonek)
        return QStringLiteral(S "_") + reszta;
    // The spouse's names gain "_malz" only for pan_, lab_ and ster_ controls, except pan_pfr_info
    // and lab_czy_inne_pit. E.g. "ster_liczba_pit11" becomes
    // "kre_ZrodlaPrzychodowMalzonka_ster_liczba_pit11_malz", "link_dochody_dzieci" becomes
    // "kre_ZrodlaPrzychodowMalzonka_link_dochody_dzieci", and "pan_pfr_info_2" does get the suffix
    // because only an exact match is exempt.
    const bool bezPrzyrostka = reszta == QLatin1String("pan_pfr_info") || reszta == QLatin1String("lab_czy_inne_pit") ||
                               !(reszta.startsWith(QLatin1String("pan_")) || reszta.startsWith(QLatin1String("lab_")) ||
                                 reszta.startsWith(QLatin1String("ster_")));
    return QStringLiteral("kre_ZrodlaPrzychodowMalzonka_") + reszta +
           (bezPrzyrostka ? QString() : QStringLiteral("_malz"));
}

#undef S

// Finds the person's income-sources frame in the step list by frame name and person, with no form
// kind, and returns the frame at that index.
TwzfmKreatorKrok* KrokZrodel(const TwzfmKreatorKrok& krok, TTypPodatnika osoba)
{
    const bool malzonek = osoba == tpMalzonek;
    TKreatorLista& lista = krok.Kroki();
    const int i = lista.IndexOf(QLatin1String(malzonek ? kRamkaZrodlaPrzychodowMalzonka : kRamkaZrodlaPrzychodow),
                                osoba, dNieznana, 0);
    return lista.GetFrame(i);
}

OdpowiedziZrodel OdczytajZrodla(const TwzfmKreatorKrok* krok)
{
    OdpowiedziZrodel o;
    // A missing frame yields the default answers.
    if (!krok)
        return o;
    const bool m = jestSpouse(krok);
    // A control that cannot be found reads as 0 or unticked instead of failing.
    auto liczba = [&](const char* n) {
        const auto* s = krok->Kontrolka<TSCIntSpinEdit>(NazwaKontrolkiZrodel(m, QLatin1String(n)));
        return s ? s->IntValue() : 0;
    };
    auto pole = [&](const char* n) {
        const auto* c = krok->Kontrolka<TSCCheckbox>(NazwaKontrolkiZrodel(m, QLatin1String(n)));
        return c && c->Checked();
    };
    o.pit11 = liczba("ster_liczba_pit11");
    o.pit11A = liczba("ster_liczba_pit11A");
    o.pit8C = liczba("ster_liczba_pit8C_czFG");
    o.ogolna = pole("ster_pit36_pozarolnicza_ogolna");
    o.liniowa = pole("ster_pit36L_pozarolnicza_liniowa");
    o.ewid = pole("ster_pit28_przych_ewident");
    o.nierej = pole("ster_pit36_doch_przych_nierejestrowana");
    o.nieruch = pole("ster_pit39_zbycie_nieruchomosci");
    o.zagr = pole("ster_pit36_36L_38_39_przychody_zagraniczne");
    o.dzieci = pole("ster_pit36_maloletnie_dzieci");
    o.rolna = pole("ster_pit36_36L_produkcja_rolna");
    o.inne = pole("ster_pit36_37_inne");
    o.ruchome = pole("ster_pit36_zbycie_nieruchomosci");
    o.waluty = pole("ster_pit38_waluty_wirtualne");
    o.produkty = pole("ster_pit36_produkty_roslinne_zwierzece");
    o.wymus = pole("ster_pit36_36L_38_39_przychody_zagraniczne_wymus");
    return o;
}

// Removes a form card and updates its counter on the owning person's income-sources frame; returns
// false when that frame is absent. The PIT-11 and PIT-8C cards also pass the name of their
// sub-step to UsunKarte, and PIT-11 passes an extra flag; any other card passes only the counter.
bool UsunKarteZrodel(TwzfmKreatorKrok& karta, TTypPodatnika osoba, const char* licznik)
{
    TwzfmKreatorKrok* zrodla = KrokZrodel(karta, osoba);
    if (!zrodla)
        return false;
    auto* liczba = zrodla->Kontrolka<TSCIntSpinEdit>(NazwaKontrolkiZrodel(osoba == tpMalzonek, QLatin1String(licznik)));
    if (karta.Name() == QLatin1String("fmKreatorKrok_Pit11"))
        return UsunKarte(karta, *zrodla, liczba, {"fmKreatorKrok_Pit11_czG"}, true);
    if (karta.Name() == QLatin1String("fmKreatorKrok_Pit8C"))
        return UsunKarte(karta, *zrodla, liczba, {"fmKreatorKrok_Pit8C_czE"});
    return UsunKarte(karta, *zrodla, liczba);
}

// ---------------------------------------------------------------- the frame

TfmKreatorKrokZrodlaBaza::TfmKreatorKrokZrodlaBaza(const KontekstKroku& k, bool malzonek)
    : TwzfmKreatorKrok(k)
    , FMalzonek(malzonek)
{
    // Controls must exist before the signals below are connected, because findChildren only sees
    // widgets already built.
    Zbuduj(kontrolkiRamki(malzonek));
    UstawAdresyLinkow(*this);
    const QString wymus = N("ster_pit36_36L_38_39_przychody_zagraniczne_wymus");
    // Every checkbox recalculates on click except, on the spouse's frame, the spouse's override
    // checkbox.
    for (TSCCheckbox* box : findChildren<TSCCheckbox*>())
        if (!malzonek || box->objectName() != wymus)
            connect(box, &TSCCheckbox::OnClick, this, [this] { Przelicz(); });
    for (TSCIntSpinEdit* licznik : findChildren<TSCIntSpinEdit*>())
        connect(licznik, &TSCIntSpinEdit::OnChange, this, [this] { Przelicz(); });
}

bool TfmKreatorKrokZrodlaBaza::PanelWymusWidoczny() const
{
    return !K<QWidget>(N("pan_pit36_36L_38_39_przychody_zagraniczne_wymus"))->isHidden();
}

void TfmKreatorKrokZrodlaBaza::Przelicz()
{
    // Decyduj is virtual; the taxpayer's step answers with PrzeliczZrodla on its own answers.
    FDecyzja = Decyduj();
    auto* inne = K<TSCPanel>(N("pan_inne"));
    PokazKontrolke(*this, N("pan_pit36_36L_38_39_przychody_zagraniczne_wymus"), FDecyzja.panelWymus);
    // Resizes the additional-income panel to fit the override panel, then lets the parent relayout
    // around the new height.
    inne->resize(inne->width(), FDecyzja.panelWymus ? kInneZWymus : kInneBezWymus);
    WyrownajRodzica(inne);
    // The second e-PIT notice is touched only when e-PIT data was fetched for this person;
    // otherwise InitControls keeps it hidden.
    if (Dane().Globalne().GetWartoscAsBoolean(QLatin1String(FMalzonek ? "pfr_CzyMalzonek" : "pfr_CzyPodatnik")))
        PokazKontrolke(*this, N("pan_pfr_info_2"), FDecyzja.panelPfr2);
    // A panel shown again takes its place by tab order.
    UporzadkujPanele();
}

// Fills the counters and the flat-rate checkbox from the e-PIT values stored under "pfr_pod…" or
// "pfr_mal…" keys, then shows the e-PIT notice and changes the question text.
void TfmKreatorKrokZrodlaBaza::UstawPFR()
{
    TKreatorDaneNode& g = Dane().Globalne();
    const QLatin1String osoba(FMalzonek ? "mal" : "pod");
    auto klucz = [&](const char* reszta) { return QStringLiteral("pfr_") + osoba + QLatin1String(reszta); };
    auto* pit8C = K<TSCIntSpinEdit>(N("ster_liczba_pit8C_czFG"));
    K<TSCIntSpinEdit>(N("ster_liczba_pit11"))->SetIntValue(g.GetWartoscAsInteger(klucz("_pit11_ile")));
    K<TSCIntSpinEdit>(N("ster_liczba_pit11A"))->SetIntValue(g.GetWartoscAsInteger(klucz("_pit11A_40A_ile")));
    pit8C->SetIntValue(g.GetWartoscAsInteger(klucz("_pit8C_ile")));
    // A PIT-38 flag with no PIT-8C count still sets the counter to 1, e.g. _pit8C_ile 0 and _PIT38
    // true gives 1, so PIT-38 becomes due.
    if (pit8C->IntValue() == 0 && g.GetWartoscAsBoolean(klucz("_PIT38")))
        pit8C->SetIntValue(1);
    // The checkbox is only ever ticked here, never cleared.
    if (g.GetWartoscAsBoolean(klucz("_PIT28")))
        K<TSCCheckbox>(N("ster_pit28_przych_ewident"))->SetChecked(true);
    Przelicz();
    PokazKontrolke(*this, N("pan_pfr_info"), true);
    K<TSCLabel>(N("lab_czy_inne_pit"))
        ->setText(QStringLiteral("Czy posiadasz deklaracje PIT nie uwzględnione w usłudze Twój e-PIT?"));
    if (!FMalzonek)
        Przelicz();
    UporzadkujPanele();
}

// Without e-PIT data for this person both notices are hidden and the plain question caption
// replaces the e-PIT one set by UstawPFR; the recalculation then lays out the panels for the
// current answers.
void TfmKreatorKrokZrodlaBaza::InitControls()
{
    TwzfmKreatorKrok::InitControls();
    if (!Dane().Globalne().GetWartoscAsBoolean(QLatin1String(FMalzonek ? "pfr_CzyMalzonek" : "pfr_CzyPodatnik"))) {
        PokazKontrolke(*this, N("pan_pfr_info"), false);
        PokazKontrolke(*this, N("pan_pfr_info_2"), false);
        K<TSCLabel>(N("lab_czy_inne_pit"))->setText(QStringLiteral("Czy posiadasz deklarację?"));
    }
    Przelicz();
}

void TfmKreatorKrokZrodlaBaza::InitValues()
{
    TwzfmKreatorKrok::InitValues();
    // The first notice starts hidden; UstawPFR is what shows it.
    PokazKontrolke(*this, N("pan_pfr_info"), false);
}

// ---------------------------------------------------------------- the taxpayer's step

class TfmKreatorKrok_ZrodlaPrzychodow final : public TfmKreatorKrokZrodlaBaza {
public:
    explicit TfmKreatorKrok_ZrodlaPrzychodow(const KontekstKroku& k) : TfmKreatorKrokZrodlaBaza(k, false)
    {
        setToolTip(QStringLiteral("kreator_krok_zrodla_przychodow"));
    }

    QString GetNazwa() override { return QStringLiteral("Źródła przychodów podatnika"); }

    // The step can be left only once at least one income source was given.
    bool GetIsCorrect() override { return CzyPodanoZrodlo(Odpowiedzi()); }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // The spouse's and summary frames depend on this step, so they are removed with it.
        UsunKroki(*this, {kRamkaZrodlaPrzychodowMalzonka, kRamkaZrodlaPrzychodowPodsumowanie});
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        // With a spouse chosen the next step is the spouse's income-sources frame; otherwise it is
        // the summary frame, inserted as a driving step.
        if (CzyMalzonekWybrany(*this))
            w.Wstaw(QLatin1String(kRamkaZrodlaPrzychodowMalzonka), tpMalzonek, dNieznana, 0, {.podkroki = true});
        else
            w.Wstaw(QLatin1String(kRamkaZrodlaPrzychodowPodsumowanie), tpNieznany, dNieznana, 0,
                    {.podkroki = true, .sterujacy = true});
        return w.Wynik();
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        // With a spouse chosen this step changes no forms.
        if (CzyMalzonekWybrany(*this))
            return;
        // First drops every spouse form from dNieznana through dPITRBS, then for each form kind in
        // that range adds the taxpayer's form if ZeznaniaPodatnika chose it and removes it
        // otherwise.
        for (int forma = dNieznana; forma <= dPITRBS; ++forma)
            UsunZeznanie(*this, static_cast<TDeklaracja>(forma), tpMalzonek, false);
        const std::vector<TDeklaracja> zeznania = ZeznaniaPodatnika(Odpowiedzi());
        for (int forma = dNieznana; forma <= dPITRBS; ++forma) {
            const auto d = static_cast<TDeklaracja>(forma);
            if (std::find(zeznania.begin(), zeznania.end(), d) != zeznania.end())
                DodajZeznanie(*this, d, tpPodatnik);
            else
                UsunZeznanie(*this, d, tpPodatnik, false);
        }
    }

protected:
    DecyzjaZrodel Decyduj() const override { return PrzeliczZrodla(Odpowiedzi()); }
};

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_ZrodlaPrzychodow)
