/*
 * Defines a wizard step that collects revenues, costs and due advances for the taxpayer and the
 * spouse, for the income sources handled here. Three static tables describe its panels: two-column
 * amount panels, monthly advance grids and agricultural book summaries. Kontrolki turns these
 * tables once into one row table, which the constructor builds before it wires the copy buttons
 * and the PIT-39 inputs. InitControls hides every panel the tables list, then shows columns by the
 * answers of the source and special-departments steps and by which returns the set holds. It also
 * fills the book summaries from report cells and recomputes the PIT-39 exemption.
 * PrzepiszDoAktywnych later copies the amounts into the PIT-36, PIT-36L, PIT-38 and PIT-39 cells.
 */
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/karty_przychodow.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace davevo {

namespace {

// Prefix of every control name in this step; it is undefined again after the class so it stays
// local to this file.
#define KP "kre_KwotyPrzychodow_"

// The tables and helpers hold unprefixed names and add the prefix here, e.g.
// N("pan_pit39_przychod") gives "kre_KwotyPrzychodow_pan_pit39_przychod".
QString N(const QString& reszta) { return QLatin1String(KP) + reszta; }

// An amount of a two-column panel. The taxpayer's control is `nazwa` and
// the spouse's `nazwa` + "_malz"; with `pod` they are `nazwa` + "_pod" and
// `nazwa` + "_malz".
struct KwotaKolumny {
    const char* etykieta;
    const char* nazwa;
    bool pod = false;
    // Decimal places passed as the "dec=" option of the entry field; only the advance of the
    // other-sources panel uses 0.
    int miejsca = 2;
    // Built as a disabled calculator with two decimals instead of an entry field, so miejsca is
    // not used for it.
    bool wynik = false; // read-only result
};

// A panel of one source with a column per person.
struct PanelKolumn {
    // Build-order key: Kontrolki sorts the panels of all three tables by it, and it also becomes
    // the panel's "top;tab=N" option.
    int tab;
    const char* panel;
    const char* naglowek; // the heading's text (empty: set by the step)
    std::vector<KwotaKolumny> kwoty;
    // Only the estimate panels of tabs 2 and 6 use "_mal"; the amount controls inside them still
    // end in "_malz", because NazwaKwoty ignores this field.
    const char* malz = "_malz"; // the spouse's column suffix
    // Help buttons, laid left to right in the heading row from x 690.
    std::vector<const char*> pomoc = {};
};

// Built on first call and shared by Kontrolki, the constructor and InitControls, so a panel added
// here is built, hidden at start and shown whenever one of its columns is.
const std::vector<PanelKolumn>& PaneleKolumn()
{
    static const std::vector<PanelKolumn> panele = {
        {0,
         "pan_pit38_waluty_wirtualne_przychod",
         "Przychody z odpłatnego zbycia walut wirtualnych (kryptowalut):",
         {{"Kwota przychodu:", "kom_pit38_waluty_wirtualne_przychod", true},
          {"Kwota kosztów uzyskania przychodu:", "kom_pit38_waluty_wirtualne_koszt", true},
          {"Kwota kosztów uzyskania przychodu w ubiegłych latach i niepotrąconych w poprzednim roku:",
           "kom_pit38_waluty_wirtualne_koszt_lata_ub", true}},
         "_malz",
         {"par_Art_30b_ust_1a"}},
        {2, "pan_pit36_doch_rolna_szacunkowa", "", {{"Kwota przychodu:", "kom_pit36_doch_przych_rolna"}}, "_mal"},
        {6, "pan_pit36L_doch_rolna_szacunkowa", "", {{"Kwota przychodu:", "kom_pit36L_doch_przych_rolna"}}, "_mal"},
        {9,
         "pan_pit39_przychod",
         "Przychody z odpłatnego zbycia nieruchomości i praw majątkowych",
         {{"Kwota przychodu:", "kom_pit39_przychod"},
          {"Kwota kosztów uzyskania przychodu:", "kom_pit39_koszt"},
          {"Suma odpisów amortyzacyjnych:", "kom_pit39_suma_amortyzacji"},
          {"Kwota dochodu zwolnionego na podstawie art.21 ust. 1 pkt 131",
           "kom_pit39_dochod_zwolniony_art21_ust1pkt131"},
          {"Dochód podlegajacy zwolnieniu:", "kom_pit39_dochod_zwolniony_art21_ust1pkt131_podlegajacy", false, 2,
           true}},
         "_malz",
         {"par_Art_10_ust_1_pkt_8_lit_a_c", "par_Art_21_ust_1_pkt_131"}},
        {10,
         "pan_pit36_doch_zbycie_nieruchomosci",
         "Przychody ze sprzedaży rzeczy ruchomych, np. samochodów, mebli, sprzętu AGD itp.",
         {{"Kwota przychodu:", "kom_pit36_doch_przych_zbycie_nieruchomosci"},
          {"Kwota kosztów uzyskania przychodu:", "kom_pit36_doch_koszt_zbycie_nieruchomosci"}},
         "_malz",
         {"par_Art_10_ust1_pkt8_litd"}},
        {11,
         "pan_pit36_doch_przych_nierejestrowana",
         "Przychody z działalności niezarejestrowanej",
         {{"Kwota przychodu:", "kom_pit36_doch_przych_nierejestrowana"},
          {"Kwota kosztów uzyskania przychodu:", "kom_pit36_doch_koszt_nierejestrowana"}},
         "_malz",
         {"par_art_20_ust_1ba"}},
        {12,
         "pan_pit36_doch_przych_rosliny",
         "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych",
         {{"Kwota przychodu:", "kom_pit36_doch_przych_rosliny", true},
          {"Kwota kosztów uzyskania przychodu:", "kom_pit36_doch_koszt_rosliny", true}}},
        {13,
         "pan_pit36_37_doch_inne",
         "",
         {{"Kwota przychodu:", "kom_pit36_37_doch_przych_inne"},
          {"Kwota kosztów uzyskania przychodu:", "kom_pit36_37_doch_koszt_inne"},
          {"Kwota zaliczki:", "kom_pit36_37_doch_zaliczka_inne", false, 0}}},
    };
    return panele;
}

// Returns the unprefixed name, which callers wrap in N. The spouse branch ignores
// PanelKolumn::malz, so it yields "_malz" even where the spouse column panel ends in "_mal".
QString NazwaKwoty(const KwotaKolumny& k, bool malzonek)
{
    const QString n = QLatin1String(k.nazwa);
    if (malzonek)
        return n + QLatin1String("_malz");
    return k.pod ? n + QLatin1String("_pod") : n;
}

// A grid of twelve monthly advances, due and paid, with its copy button.
struct SiatkaZaliczek {
    int tab;
    const char* panel;
    const char* naglowek; // empty: the panel shows only the grid
    const char* kto;      // "podatnika" / "małżonka"
    const char* prefiks;  // of the month controls
    const char* sufiks;   // "" or "_malz"
    const char* przycisk;
};

// Tabs 3/4 and 7/8 are the due-advance grids shown with own agricultural estimates for PIT-36 and
// PIT-36L. Tabs 15/16 sit under the heading-only panel of tab 14. The two people's grids share the
// month prefix and differ only by sufiks.
const SiatkaZaliczek kSiatki[] = {
    {3, "pan_pit36_doch_zaliczka_dzialy_nalezna", "", "podatnika", "kom_pit36_doch_zaliczka_dzialy_", "",
     "ster_pit36_doch_dzialy_przepisz"},
    {4, "pan_pit36_doch_zaliczka_dzialy_nalezna_malz", "", "małżonka", "kom_pit36_doch_zaliczka_dzialy_", "_malz",
     "ster_pit36_doch_dzialy_przepisz_malz"},
    {7, "pan_pit36L_doch_zaliczka_dzialy_nalezna", "", "podatnika", "kom_pit36L_doch_zaliczka_dzialy_", "",
     "ster_pit36L_doch_dzialy_przepisz"},
    {8, "pan_pit36L_doch_zaliczka_dzialy_nalezna_malz", "", "małżonka", "kom_pit36L_doch_zaliczka_dzialy_", "_malz",
     "ster_pit36L_doch_dzialy_przepisz_malz"},
    {15, "pan_pit36_doch_dzialanosc_pod", "", "podatnika", "kom_pit36_podatek_art44_ust1_", "",
     "ster_pit36_doch_dzialanosc_pod_przepisz"},
    {16, "pan_pit36_doch_dzialanosc_malz", "", "małżonka", "kom_pit36_podatek_art44_ust1_", "_malz",
     "ster_pit36_doch_dzialanosc_przepisz_malz"},
};

// The month number precedes the due or paid word and the person suffix comes last, e.g. tab 8,
// month 3, paid gives kre_KwotyPrzychodow_kom_pit36L_doch_zaliczka_dzialy_3_zaplacona_malz.
QString NazwaMiesiaca(const SiatkaZaliczek& s, int m, bool zaplacona)
{
    return N(QLatin1String(s.prefiks) + QString::number(m) +
             (zaplacona ? QLatin1String("_zaplacona") : QLatin1String("_nalezna")) + QLatin1String(s.sufiks));
}

// The summaries of the agricultural books (panels 1 and 5).
struct PanelSum {
    int tab;
    const char* panel;
    const char* etykieta;
    const char* prefiks; // of the three results
};

// Index 0 is the PIT-36 summary and index 1 the PIT-36L one; InitControls pairs them by index with
// its rolna36 and rolna36L sums, so this order must stay.
const PanelSum kSumy[] = {
    {1, "pan_pit36_doch_rolna", "lab_pit36_doch_rolna", "ster_pit36_doch_rolna_"},
    {5, "pan_pit36L_doch_rolna", "lab_pit36L_doch_rolna", "ster_pit36L_doch_rolna_"},
};

// Indexed by month minus one.
const char* const kMiesiace[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                                 "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
// Indexed by quarter 0 to 3.
const char* const kKwartaly[] = {"I kwartał", "II kwartał", "III kwartał", "IV kwartał"};

const std::vector<KontrolkaKroku>& Kontrolki()
{
    // Static local: the table is built on the first call only, and every name and option string
    // goes through tk.t, whose const char* results are what the rows hold.
    static const TabelaKontrolek tabela = [] {
        TabelaKontrolek tk;
        auto t = [&tk](const QString& s) { return tk.t(s); };
        std::vector<KontrolkaKroku>& w = tk.wiersze;
        // Adds a top-level panel 760 wide with the option "top;tab=N" and returns its stored name
        // for the child rows to use as parent.
        auto panel = [&](int tab, const char* nazwa, int h) {
            const char* p = t(N(QLatin1String(nazwa)));
            w.push_back({p, kPanel, "", "", 0, tab, 760, h, t(QStringLiteral("top;tab=%1").arg(tab))});
            return p;
        };
        // Adds the bold wrapping heading at (16, 8); an empty text is filled later by InitControls
        // through Etykieta.
        auto naglowek = [&](const char* p, const QString& nazwa, const char* tekst) {
            w.push_back({t(nazwa), kLabel, p, tekst, 16, 8, 660, 36, "wrap;bold"});
        };
        // Each table adds builders keyed by tab. They run only after the sort below, so the rows
        // come out panel by panel in tab order 0 to 16, whichever table holds the panel.
        std::vector<std::pair<int, std::function<void()>>> budowa;
        for (const PanelKolumn& pk : PaneleKolumn())
            budowa.emplace_back(pk.tab, [&, pk] {
                const int wiersze = static_cast<int>(pk.kwoty.size());
                // Height is 72 plus 34 per amount, e.g. the five PIT-39 amounts give 242.
                const char* p = panel(pk.tab, pk.panel, 72 + wiersze * 34);
                // The heading drops the panel's "pan_" prefix, e.g. lab_pit39_przychod;
                // InitControls relies on this to reach lab_pit36_37_doch_inne and the estimate
                // headings.
                naglowek(p, N(QStringLiteral("lab_") + QLatin1String(pk.panel).mid(4)), pk.naglowek);
                int x = 690;
                for (const char* par : pk.pomoc) {
                    w.push_back({t(N(QLatin1String(par))), kButton, p, "", x, 10, 20, 20, ""});
                    x += 26;
                }
                // Labels start at 66 (top minus 4) to line up with the fields, which sit at 44 +
                // 24 = 68 inside the column panel; both advance 34 per row.
                int top = 70;
                for (const KwotaKolumny& k : pk.kwoty) {
                    w.push_back({t(N(QStringLiteral("lab_") + QLatin1String(k.nazwa))), kLabel, p, k.etykieta, 16,
                                 top - 4, 360, 32, "wrap"});
                    top += 34;
                }
                // The taxpayer column ("_pod") sits at x 390 and the spouse column (pk.malz) at x
                // 570, each 26 plus 34 per amount high.
                for (const bool malzonek : {false, true}) {
                    const char* kolumna =
                        t(N(QLatin1String(pk.panel) + (malzonek ? QLatin1String(pk.malz) : QLatin1String("_pod"))));
                    w.push_back({kolumna, kPanel, p, "", malzonek ? 570 : 390, 44, 170, 26 + wiersze * 34, ""});
                    // kolumna is already prefixed, so its caption name is only extended and not
                    // passed through N again.
                    w.push_back({t(QLatin1String(kolumna) + QLatin1String("_lab")), kLabel, kolumna,
                                 malzonek ? "Małżonek" : "Podatnik", 0, 2, 150, 20, "bold"});
                    int y = 24;
                    for (const KwotaKolumny& k : pk.kwoty) {
                        const char* nazwa = t(N(NazwaKwoty(k, malzonek)));
                        if (k.wynik)
                            w.push_back({nazwa, kCalculator, kolumna, "", 0, y, 150, 24, "dec=2;readonly;disabled"});
                        else
                            w.push_back({nazwa, kComboFloat, kolumna, "", 0, y, 150, 24,
                                         t(QStringLiteral("dec=%1").arg(k.miejsca))});
                        y += 34;
                    }
                }
            });
        for (const SiatkaZaliczek& s : kSiatki)
            budowa.emplace_back(s.tab, [&, s] {
                // Four quarter blocks of 92 pixels plus 44 for the button make 412.
                const char* p = panel(s.tab, s.panel, 4 * 92 + 44);
                for (int q = 0; q < 4; ++q) {
                    const int y = 8 + q * 92;
                    const QString nr = QStringLiteral("_%1").arg(q + 1);
                    w.push_back({t(N(QLatin1String(s.panel) + QStringLiteral("_lab_kw") + nr)), kLabel, p,
                                 kKwartaly[q], 16, y, 170, 20, "bold"});
                    w.push_back({t(N(QLatin1String(s.panel) + QStringLiteral("_lab_nal") + nr)), kLabel, p,
                                 t(QStringLiteral("Należna zaliczka %1:").arg(QString::fromUtf8(s.kto))), 16, y + 28,
                                 190, 20, ""});
                    w.push_back({t(N(QLatin1String(s.panel) + QStringLiteral("_lab_zap") + nr)), kLabel, p,
                                 t(QStringLiteral("Zapłacona zaliczka %1:").arg(QString::fromUtf8(s.kto))), 16,
                                 y + 60, 190, 20, ""});
                    // Month m = 3q + j + 1 sits at x 216 + 170j, e.g. q 1, j 2 gives month 6
                    // (czerwiec) at x 556 in the block at y 100. Due fields get tab 1–12 and paid
                    // fields 13–24, so tabbing passes all due months first.
                    for (int j = 0; j < 3; ++j) {
                        const int m = q * 3 + j + 1;
                        const int x = 216 + j * 170;
                        w.push_back({t(N(QLatin1String(s.panel) + QStringLiteral("_lab_m%1").arg(m))), kLabel, p,
                                     kMiesiace[m - 1], x, y, 150, 20, ""});
                        w.push_back({t(NazwaMiesiaca(s, m, false)), kComboFloat, p, "", x, y + 24, 150, 24,
                                     t(QStringLiteral("dec=0;tab=%1").arg(m))});
                        w.push_back({t(NazwaMiesiaca(s, m, true)), kComboFloat, p, "", x, y + 56, 150, 24,
                                     t(QStringLiteral("dec=0;tab=%1").arg(12 + m))});
                    }
                }
                // Copy button below the blocks at y 378; its text and click handler are set in the
                // constructor.
                w.push_back({t(N(QLatin1String(s.przycisk))), kButton, p, "", 216, 4 * 92 + 10, 200, 26, ""});
            });
        for (const PanelSum& s : kSumy)
            budowa.emplace_back(s.tab, [&, s] {
                // Three read-only results at y 50, 82 and 114, named from the prefix, e.g.
                // ster_pit36_doch_rolna_suma_przychodow.
                const char* p = panel(s.tab, s.panel, 150);
                naglowek(p, N(QLatin1String(s.etykieta)), "");
                int y = 50;
                for (const auto& [reszta, tekst] : {std::pair{"suma_przychodow", "Suma przychodów:"},
                                                    std::pair{"suma_kosztow", "Suma kosztów:"},
                                                    std::pair{"suma_zaliczek", "Suma zaliczek:"}}) {
                    w.push_back({t(N(QLatin1String(s.prefiks) + QStringLiteral("lab_") + QLatin1String(reszta))),
                                 kLabel, p, tekst, 16, y + 2, 360, 20, ""});
                    w.push_back({t(N(QLatin1String(s.prefiks) + QLatin1String(reszta))), kCalculator, p, "", 390, y,
                                 150, 24, "dec=2;readonly;disabled"});
                    y += 32;
                }
            });
        // Heading-only panel for the monthly advance grids of tabs 15 and 16.
        budowa.emplace_back(14, [&] {
            const char* p = panel(14, "pan_pit36_doch_dzialanosc", 52);
            naglowek(p, N(QStringLiteral("lab_pit36_doch_dzialanosc")),
                     "Dodatkowe (Inne) zaliczki od pozostałych przychodów, w których podatnik zobowiązany jest sam "
                     "naliczyć i opłacić podatek:");
        });
        // The tabs used are 0 to 16, each once; a stable sort would keep insertion order for any
        // tie.
        std::stable_sort(budowa.begin(), budowa.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [tab, zrob] : budowa)
            zrob();
        return tk;
    }();
    return tabela.wiersze;
}

// The answer of the special-departments step that a person uses own
// estimates instead of the books.
bool WlasneSzacunki(const TwzfmKreatorKrok& krok, bool malzonek)
{
    TKreatorLista& lista = krok.Kroki();
    const int i = lista.IndexOf(QStringLiteral("fmKreatorKrok_DzialySpecjalneProdukcjiRolnej"), tpNieznany, dNieznana,
                                0);
    if (i < 0)
        return false;
    const auto* nie = lista.GetFrame(i)->Kontrolka<TSCRadioButton>(
        malzonek ? QStringLiteral("kre_DzialySpecjalneProdukcjiRolnej_ster_pit36_pit36L_czy_kpir_mal_nie")
                 : QStringLiteral("kre_DzialySpecjalneProdukcjiRolnej_ster_pit36_pit36L_czy_kpir_pod_nie"));
    return nie && nie->Checked();
}

// Gives 0 when the report or the cell is missing, so absent data adds nothing to the sums.
double Komorka(TVXTReport* raport, const char* nazwa)
{
    TVXTCustomCell* c = raport ? raport->GetCell(QLatin1String(nazwa)) : nullptr;
    return c ? c->AsFloat() : 0;
}

} // namespace

// The incomes that are neither slips nor business: one panel per source the
// persons ticked whose return the set holds, a column per person.
class TfmKreatorKrok_KwotyPrzychodow final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_KwotyPrzychodow(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // Must come first so the K lookups below find the buttons and the PIT-39 fields.
        Zbuduj(Kontrolki());
        for (const SiatkaZaliczek& s : kSiatki) {
            auto* przycisk = K<TVevavuButton>(N(QLatin1String(s.przycisk)));
            UstawTekstPrzycisku(przycisk, QStringLiteral("Przepisz należne zaliczki"));
            // s refers into the namespace-scope kSiatki array, so the captured reference outlives
            // the connection.
            connect(przycisk, &TVevavuButton::OnClick, this, [this, &s] { PrzepiszNalezne(s); });
        }
        // Of all column panels only the PIT-39 entry fields in both columns recompute the
        // exemption on exit; its result field is skipped.
        for (const PanelKolumn& pk : PaneleKolumn())
            for (const KwotaKolumny& kw : pk.kwoty)
                for (const bool malzonek : {false, true})
                    if (!kw.wynik && QLatin1String(pk.panel) == QLatin1String("pan_pit39_przychod"))
                        connect(K<TVevavuComboFloat>(N(NazwaKwoty(kw, malzonek))), &TVevavuCombo::OnExit, this,
                            [this] { PrzeliczZwolnienia39(); });
    }

    QString GetNazwa() override { return QStringLiteral("Przychody, koszty i należne zaliczki"); }

    // Hides every panel and column of the tables first, then shows only what the current answers
    // and returns call for.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const bool M = CzyMalzonekWybrany(*this);
        const OdpowiedziZrodel tp = OdczytajZrodla(KrokZrodel(*this, tpPodatnik));
        // Without a spouse, the spouse answers are default-constructed instead of read from a
        // step.
        const OdpowiedziZrodel sp = M ? OdczytajZrodla(KrokZrodel(*this, tpMalzonek)) : OdpowiedziZrodel{};
        for (const PanelKolumn& pk : PaneleKolumn()) {
            Pokaz(pk.panel, false);
            Pokaz(QLatin1String(pk.panel) + QLatin1String("_pod"), false);
            Pokaz(QLatin1String(pk.panel) + QLatin1String(pk.malz), false);
        }
        for (const SiatkaZaliczek& s : kSiatki)
            Pokaz(s.panel, false);
        for (const PanelSum& s : kSumy)
            Pokaz(s.panel, false);
        Pokaz("pan_pit36_doch_dzialanosc", false);

        // Revenue, cost and advance sums, in that index order, for the PIT-36 and PIT-36L book
        // summaries.
        double rolna36[3] = {}, rolna36L[3] = {};
        auto dodaj = [](double (&sumy)[3], TVXTReport* r, const char* przych, const char* koszt, const char* zal) {
            sumy[0] += Komorka(r, przych);
            sumy[1] += Komorka(r, koszt);
            sumy[2] += Komorka(r, zal);
        };
        auto inneZrodla = [&] {
            Pokaz("pan_pit36_37_doch_inne_pod", tp.inne);
            Pokaz("pan_pit36_37_doch_inne_malz", M && sp.inne);
        };
        // Runs only when the taxpayer's PIT-36 report exists; spouse amounts are read from that
        // same report under "_malz" cell names.
        if (TVXTReport* pit36 = RaportZestawu(*this, dPIT36, tpPodatnik)) {
            // Own estimates show the estimate column and the due-advance grid; otherwise the book
            // summary shows and the book cells add to the sums.
            if (tp.rolna) {
                if (WlasneSzacunki(*this, false)) {
                    Pokaz("pan_pit36_doch_rolna_szacunkowa_pod", true);
                    Pokaz("pan_pit36_doch_zaliczka_dzialy_nalezna", true);
                } else {
                    Pokaz("pan_pit36_doch_rolna", true);
                    dodaj(rolna36, pit36, "kom_pit36_doch_przych_rolna", "kom_pit36_doch_koszt_rolna",
                          "kom_pit36_doch_zaliczka_rolna");
                }
            }
            if (M && sp.rolna) {
                if (WlasneSzacunki(*this, true)) {
                    Pokaz("pan_pit36_doch_rolna_szacunkowa_mal", true);
                    Pokaz("pan_pit36_doch_zaliczka_dzialy_nalezna_malz", true);
                } else {
                    // Both people add into the one rolna36, e.g. book revenues of 10000 and 5000
                    // give a summary of 15000.
                    Pokaz("pan_pit36_doch_rolna", true);
                    dodaj(rolna36, pit36, "kom_pit36_doch_przych_rolna_malz", "kom_pit36_doch_koszt_rolna_malz",
                          "kom_pit36_doch_zaliczka_rolna_malz");
                }
            }
            // Each person's column of the three PIT-36 panels follows that person's tick; the
            // spouse column also needs a spouse.
            for (const auto& [panel, t, s] : {std::tuple{"pan_pit36_doch_zbycie_nieruchomosci", tp.ruchome, sp.ruchome},
                                              std::tuple{"pan_pit36_doch_przych_nierejestrowana", tp.nierej, sp.nierej},
                                              std::tuple{"pan_pit36_doch_przych_rosliny", tp.produkty, sp.produkty}}) {
                Pokaz(QLatin1String(panel) + QLatin1String("_pod"), t);
                Pokaz(QLatin1String(panel) + QLatin1String("_malz"), M && s);
            }
            inneZrodla();
            // The monthly advance grids show for the PIT-36 taxpayer, and the spouse's grid only
            // with a spouse.
            Pokaz("pan_pit36_doch_dzialanosc_pod", true);
            Pokaz("pan_pit36_doch_dzialanosc_malz", M);
            Etykieta("lab_pit36_37_doch_inne", QStringLiteral("Przychody z innych źródeł dla PIT-36:"));
        }
        // PIT-36L reports are looked up per person, yet both add into the one rolna36L under the
        // same cell names.
        if (TVXTReport* pit36L = RaportZestawu(*this, dPIT36L, tpPodatnik); pit36L && tp.rolna) {
            if (WlasneSzacunki(*this, false)) {
                Pokaz("pan_pit36L_doch_rolna_szacunkowa_pod", true);
                Pokaz("pan_pit36L_doch_zaliczka_dzialy_nalezna", true);
            } else {
                Pokaz("pan_pit36L_doch_rolna", true);
                dodaj(rolna36L, pit36L, "kom_pit36L_doch_przych_rolna", "kom_pit36L_doch_koszt_rolna",
                      "kom_pit36L_doch_zaliczka_rolna");
            }
        }
        if (TVXTReport* pit36L = RaportZestawu(*this, dPIT36L, tpMalzonek); pit36L && sp.rolna) {
            if (WlasneSzacunki(*this, true)) {
                Pokaz("pan_pit36L_doch_rolna_szacunkowa_mal", true);
                Pokaz("pan_pit36L_doch_zaliczka_dzialy_nalezna_malz", true);
            } else {
                Pokaz("pan_pit36L_doch_rolna", true);
                dodaj(rolna36L, pit36L, "kom_pit36L_doch_przych_rolna", "kom_pit36L_doch_koszt_rolna",
                      "kom_pit36L_doch_zaliczka_rolna");
            }
        }
        // Each PIT-38 and PIT-39 column needs both the ticked source and that person's return.
        Pokaz("pan_pit38_waluty_wirtualne_przychod_pod", tp.waluty && JestZeznanie(*this, dPIT38, tpPodatnik));
        Pokaz("pan_pit38_waluty_wirtualne_przychod_malz", sp.waluty && JestZeznanie(*this, dPIT38, tpMalzonek));
        Pokaz("pan_pit39_przychod_pod", tp.nieruch && JestZeznanie(*this, dPIT39, tpPodatnik));
        Pokaz("pan_pit39_przychod_malz", sp.nieruch && JestZeznanie(*this, dPIT39, tpMalzonek));
        // Runs after the PIT-36 branch, so when both returns exist the other-sources heading ends
        // with the PIT-37 text.
        if (JestZeznanie(*this, dPIT37, tpPodatnik)) {
            inneZrodla();
            Etykieta("lab_pit36_37_doch_inne", QStringLiteral("Przychody z innych źródeł dla PIT-37:"));
        }
        // A panel shows while one of its columns does.
        for (const PanelKolumn& pk : PaneleKolumn())
            Pokaz(pk.panel, Widoczny(QLatin1String(pk.panel) + QLatin1String("_pod")) ||
                                Widoczny(QLatin1String(pk.panel) + QLatin1String(pk.malz)));
        // The tab-14 heading follows its two grid panels the same way.
        Pokaz("pan_pit36_doch_dzialanosc",
              Widoczny(QStringLiteral("pan_pit36_doch_dzialanosc_pod")) ||
                  Widoczny(QStringLiteral("pan_pit36_doch_dzialanosc_malz")));

        // The PIT suffix appears only when both book summaries show; the estimate headings use
        // this same test, not the visibility of their own panels.
        const bool obie = Widoczny(QStringLiteral("pan_pit36_doch_rolna")) && Widoczny(QStringLiteral("pan_pit36L_doch_rolna"));
        const QString kpir = QStringLiteral("Podsumowanie działów specjalnych produkcji rolnej w oparciu o KPIR");
        const QString szac =
            QStringLiteral("Przychody z działów specjalnych produkcji rolnej w oparciu o własne normy szacunkowe");
        Etykieta("lab_pit36_doch_rolna", kpir + (obie ? QStringLiteral(" dla PIT-36:") : QStringLiteral(":")));
        Etykieta("lab_pit36L_doch_rolna", kpir + (obie ? QStringLiteral(" dla PIT-36L:") : QStringLiteral(":")));
        Etykieta("lab_pit36_doch_rolna_szacunkowa", szac + (obie ? QStringLiteral(" dla PIT-36:") : QStringLiteral(":")));
        Etykieta("lab_pit36L_doch_rolna_szacunkowa",
                 szac + (obie ? QStringLiteral(" dla PIT-36L:") : QStringLiteral(":")));
        // sumy[p] pairs with kSumy[p]; a summary's results are set only while its panel shows, in
        // revenue, cost, advance order.
        const double* sumy[] = {rolna36, rolna36L};
        for (int p = 0; p < 2; ++p)
            if (Widoczny(QLatin1String(kSumy[p].panel))) {
                int i = 0;
                for (const char* reszta : {"suma_przychodow", "suma_kosztow", "suma_zaliczek"})
                    UstawWynik(K<TSCPopupCalculator>(N(QLatin1String(kSumy[p].prefiks) + QLatin1String(reszta))),
                               sumy[p][i++]);
            }
        // Recomputed on entry as well, since its revenue includes the amount of the foreign-income
        // step.
        PrzeliczZwolnienia39();
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        // The base step copies its part first; the writes below follow it.
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        const bool M = CzyMalzonekWybrany(*this);
        // Copies control N(kontrolka) into cell komorka of return forma for person osoba.
        auto zapisz = [this](TDeklaracja forma, TTypPodatnika osoba, const char* komorka, const QString& kontrolka) {
            PrzepiszKontrolke(*this, K<QWidget>(N(kontrolka)), forma, osoba, QLatin1String(komorka));
        };
        // PIT-36 amounts are written only when the taxpayer files it, and the estimate revenue
        // only while its column shows.
        if (JestZeznanie(*this, dPIT36, tpPodatnik)) {
            const struct {
                const char* komorka;
                const char* kontrolka;
                bool pod;
            } kPit36[] = {
                {"kom_pit36_doch_przych_odplatne_zbycie", "kom_pit36_doch_przych_zbycie_nieruchomosci", false},
                {"kom_pit36_doch_koszt_odplatne_zbycie", "kom_pit36_doch_koszt_zbycie_nieruchomosci", false},
                {"kom_pit36_doch_przych_nierejestrowana", "kom_pit36_doch_przych_nierejestrowana", false},
                {"kom_pit36_doch_koszt_nierejestrowana", "kom_pit36_doch_koszt_nierejestrowana", false},
                {"kom_pit36_doch_przych_rosliny", "kom_pit36_doch_przych_rosliny", true},
                {"kom_pit36_doch_koszt_rosliny", "kom_pit36_doch_koszt_rosliny", true},
            };
            if (Widoczny(QStringLiteral("pan_pit36_doch_rolna_szacunkowa_pod")))
                zapisz(dPIT36, tpPodatnik, "kom_pit36_doch_przych_rolna", QStringLiteral("kom_pit36_doch_przych_rolna"));
            // Only the plant-product rows add "_pod", matching their entries declared with pod,
            // e.g. cell kom_pit36_doch_koszt_rosliny takes control
            // kom_pit36_doch_koszt_rosliny_pod.
            for (const auto& r : kPit36)
                zapisz(dPIT36, tpPodatnik, r.komorka,
                       QLatin1String(r.kontrolka) + (r.pod ? QLatin1String("_pod") : QLatin1String()));
            if (M) {
                if (Widoczny(QStringLiteral("pan_pit36_doch_rolna_szacunkowa_mal")))
                    zapisz(dPIT36, tpPodatnik, "kom_pit36_doch_przych_rolna_malz",
                           QStringLiteral("kom_pit36_doch_przych_rolna_malz"));
                // Spouse values go to the taxpayer's PIT-36, with "_malz" on both the control and
                // the cell name.
                for (const auto& r : kPit36)
                    PrzepiszKontrolke(*this, K<QWidget>(N(QLatin1String(r.kontrolka) + QLatin1String("_malz"))), dPIT36,
                                      tpPodatnik, QLatin1String(r.komorka) + QLatin1String("_malz"));
            }
        }
        // PIT-38, PIT-39 and PIT-36L estimate amounts go to each person's own return under the
        // unsuffixed cell name.
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            const bool malzonek = osoba == tpMalzonek;
            const QLatin1String m = malzonek ? QLatin1String("_malz") : QLatin1String();
            // These entries are declared with pod, so the taxpayer's controls end in "_pod".
            for (const char* k : {"kom_pit38_waluty_wirtualne_przychod", "kom_pit38_waluty_wirtualne_koszt",
                                  "kom_pit38_waluty_wirtualne_koszt_lata_ub"})
                zapisz(dPIT38, osoba, k, QLatin1String(k) + (malzonek ? QLatin1String("_malz") : QLatin1String("_pod")));
            zapisz(dPIT39, osoba, "kom_pit39_koszt", QLatin1String("kom_pit39_koszt") + m);
            zapisz(dPIT39, osoba, "kom_pit39_suma_amortyzacji", QLatin1String("kom_pit39_suma_amortyzacji") + m);
            // The exemption cell takes the computed "_podlegajacy" result, not the typed exempt
            // amount.
            zapisz(dPIT39, osoba, "kom_pit39_dochod_zwolniony_art21_ust1pkt131",
                   QLatin1String("kom_pit39_dochod_zwolniony_art21_ust1pkt131_podlegajacy") + m);
            // The spouse's estimate column ends in "_mal" while its amount control ends in
            // "_malz".
            if (Widoczny(QStringLiteral("pan_pit36L_doch_rolna_szacunkowa") + (malzonek ? QLatin1String("_mal")
                                                                                        : QLatin1String("_pod"))))
                zapisz(dPIT36L, osoba, "kom_pit36L_doch_przych_rolna", QLatin1String("kom_pit36L_doch_przych_rolna") + m);
        }
        PrzepiszPrzychodPit39(*this);
        PrzepiszZaliczkiRolne(*this);
        PrzepiszZaliczkiMiesieczneDzialalnosci(*this);
    }

private:
    // A missing control counts as hidden. isHidden tests only the control's own flag, not its
    // parents', so a column counts as shown even while its panel is still hidden.
    bool Widoczny(const QString& nazwa) const
    {
        const QWidget* k = Kontrolka<QWidget>(N(nazwa));
        return k && !k->isHidden();
    }
    void Pokaz(const QString& nazwa, bool pokaz) { PokazKontrolke(*this, N(nazwa), pokaz); }
    void Pokaz(const char* nazwa, bool pokaz) { Pokaz(QLatin1String(nazwa), pokaz); }
    // Takes an unprefixed label name, e.g. lab_pit36L_doch_rolna.
    void Etykieta(const char* nazwa, const QString& tekst) { K<TSCLabel>(N(QLatin1String(nazwa)))->setText(tekst); }

    // Every paid month of the grid takes the month's due advance.
    void PrzepiszNalezne(const SiatkaZaliczek& s)
    {
        // Month m's due field fills month m's paid field of the same grid, read at click time.
        for (int m = 1; m <= 12; ++m)
            UstawKwoteOgraniczona(K<TVevavuComboFloat>(NazwaMiesiaca(s, m, true)),
                                  K<TVevavuComboFloat>(NazwaMiesiaca(s, m, false))->Value());
    }

    // The part of the exempt income of a sale (art. 21 ust. 1 pkt 131)
    // that falls on the income of the year: the exempt expense in the
    // proportion of income to revenue, never above the expense.
    void PrzeliczZwolnienia39()
    {
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            // Without a spouse, the spouse's result is left as it was.
            if (osoba == tpMalzonek && !CzyMalzonekWybrany(*this))
                continue;
            const QLatin1String m = osoba == tpMalzonek ? QLatin1String("_malz") : QLatin1String();
            auto kwota = [&](const char* n) { return KwotaKontrolki(*this, N(QLatin1String(n) + m)); };
            // Adds the PIT-39 amount that the foreign-income step holds for this person to this
            // step's revenue.
            const double R = kwota("kom_pit39_przychod") +
                             SumaKwotKrokow(*this, QStringLiteral("fmKreatorKrok_KwotyDochZZagranicy"), osoba,
                                            QStringLiteral("kre_KwotyDochZZagranicy_kom_pitZG_dochod_pit39"));
            // Amortization is added back, and the income is floored at 0.
            const double I = std::max(0.0, R - kwota("kom_pit39_koszt") + kwota("kom_pit39_suma_amortyzacji"));
            const double W = kwota("kom_pit39_dochod_zwolniony_art21_ust1pkt131");
            UstawWynik(K<TSCPopupCalculator>(N(QLatin1String("kom_pit39_dochod_zwolniony_art21_ust1pkt131_podlegajacy") + m)),
                       R > 0 && I > 0 ? std::min(W, I * W / R) : 0);
        }
    }
};

#undef KP

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_KwotyPrzychodow)
