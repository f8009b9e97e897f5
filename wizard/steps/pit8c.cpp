/*
 * Three wizard steps for the PIT-8C card and the PIT-38 tax rates. Each step builds its controls
 * from a static table in its constructor and connects edit and click signals to recalculations
 * that fill read-only calculator fields. Part D and F totals six rows and splits the net into
 * income or loss. Part E does the same per row for ten rows and adds each row to an exempt or a
 * taxed total. The rate step shows panels only for people whose sources need them, and in
 * PrzepiszDoAktywnych it writes the rates into their PIT-38 reports.
 */
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/pfr_klucze.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/karty_przychodow.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <algorithm>
#include <vector>

namespace davevo {

namespace {

// These are macros, not constants, so they can be pasted next to string literals in the tables (P8
// "razem_przychod") and also passed to the name helpers. The table names, the connect calls and
// the recalculations must all produce the same strings.
#define P8 "kre_Pit8C_kom_pit38_"
#define CZE "kre_Pit8C_kom_pit38_czE_zbycie_akcji_spolek_"

// Builds a full control name, e.g. N8("zbycie_akcji_przychod") gives
// "kre_Pit8C_kom_pit38_zbycie_akcji_przychod", the name the table gives that combo.
QString N8(const QString& reszta) { return QLatin1String(P8) + reszta; }

// A row of part D of PIT-8C: the printed form's text, the amounts and the
// positions the prefilled data give them.
struct WierszPit8C {
    // Shown as the row's label and reused, decoded from UTF-8, as the hint of the row's info
    // button.
    const char* opis;
    // Name suffixes go through N8. Each amount's pPrzychod or pKoszt is the prefill position that
    // KwotyPozycji8C pairs with it.
    const char* przychod;
    int pPrzychod;
    const char* koszt;
    int pKoszt;
};

// The order of these six rows sets the panel numbers 1 to 6. Adding an entry gives a new panel, a
// connect, a term of PrzeliczRazem and a prefill pair, with no other edits.
const WierszPit8C kWiersze[] = {
    {"1. Należności z tytułu odpłatnego zbycia papierów wartościowych", "zbycie_papierow_przychod", 23,
     "zbycie_papierow_koszt", 24},
    {"2. Realizacja praw wynikających z papierów wartościowych", "realizacja_praw_przychod", 25,
     "realizacja_praw_koszt", 26},
    {"3. Odpłatne zbycie pochodnych instrumentów finansowych oraz realizacja praw z nich wynikających",
     "zbycie_instrumentow_finansowych_przychod", 27, "zbycie_instrumentow_finansowych_koszt", 28},
    {"4. Odpłatne zbycie udziałów w spółkach mających osobowość prawną", "zbycie_akcji_przychod", 29,
     "zbycie_akcji_koszt", 30},
    {"5. Objęcie udziałów (akcji) w spółce albo wkładów w spółdzielni w zamian za wkład niepieniężny",
     "objecie_akcji_przychod", 31, "objecie_akcji_koszt", 32},
    {"6. Umorzenie tytułów uczestnictwa w funduszach kapitałowych", "umorzenie_przychod", 33, "umorzenie_koszt", 34},
};

// The table below spells out the same part F names as literals, so a rename has to change both
// places.
const char* const kPrzychodF = "odplatne_zbycie_papierow_wartosciowych_przychod";
const char* const kKosztF = "odplatne_zbycie_papierow_wartosciowych_koszt";

// The function-local static builds the table once, on the first call. Every call returns a
// reference to the same rows.
const std::vector<KontrolkaKroku>& KontrolkiKarty()
{
    static const TabelaKontrolek tabela = [] {
        TabelaKontrolek tk;
        // Turns each generated QString into the const char* that the row fields take, through
        // tk.t.
        auto t = [&tk](const QString& s) { return tk.t(s); };
        std::vector<KontrolkaKroku>& w = tk.wiersze;
        w = {
            {"kre_Pit8C_pan_naglowek", kPanel, "", "", 0, 0, 760, 66, "top;tab=0"},
            {"kre_Pit8C_lab_naglowek", kLabel, "kre_Pit8C_pan_naglowek",
             "Przepisz kwoty z części D informacji PIT-8C otrzymanej od płatnika:", 16, 8, 700, 20, "bold"},
            {"kre_Pit8C_lab_kol_przychod", kLabel, "kre_Pit8C_pan_naglowek", "Przychód", 390, 42, 150, 20, "bold"},
            {"kre_Pit8C_lab_kol_koszt", kLabel, "kre_Pit8C_pan_naglowek", "Koszty uzyskania przychodu", 560, 42, 190,
             20, "bold"},
        };
        // n starts at 1 and goes both into the panel's sixth field and into its tab=. The header
        // uses 0 there and the later panels use 10 and 11, so the six rows sit between them.
        int n = 0;
        for (const WierszPit8C& r : kWiersze) {
            ++n;
            const char* p = t(QStringLiteral("kre_Pit8C_pan_%1").arg(n));
            w.push_back({p, kPanel, "", "", 0, n, 760, 44, t(QStringLiteral("top;tab=%1").arg(n))});
            w.push_back({t(QStringLiteral("kre_Pit8C_lab_%1").arg(n)), kLabel, p, r.opis, 16, 4, 340, 36, "wrap"});
            w.push_back({t(QStringLiteral("kre_Pit8C_imginfo_%1").arg(n)), kButton, p, "", 362, 10, 20, 20,
                         t(QStringLiteral("hint=") + QString::fromUtf8(r.opis))});
            // Each row's two combos take tab 0 and 1 inside their own panel.
            w.push_back({t(N8(QLatin1String(r.przychod))), kComboFloat, p, "", 390, 8, 150, 24, "dec=2;tab=0"});
            w.push_back({t(N8(QLatin1String(r.koszt))), kComboFloat, p, "", 560, 8, 150, 24, "dec=2;tab=1"});
        }
        // The totals panel holds two visible sums and two hidden 10x10 calculators. PrzeliczRazem
        // sets the hidden ones to the income or loss of the totals, so they carry values without
        // being shown.
        const std::vector<KontrolkaKroku> reszta = {
            {"kre_Pit8C_pan_razem", kPanel, "", "", 0, 10, 760, 44, "top;tab=10"},
            {"kre_Pit8C_lab_razem", kLabel, "kre_Pit8C_pan_razem", "Razem (suma wierszy 1 do 6)", 16, 12, 340, 20,
             "bold"},
            {P8 "razem_przychod", kCalculator, "kre_Pit8C_pan_razem", "", 390, 8, 150, 24, "dec=2;readonly;disabled"},
            {P8 "razem_koszt", kCalculator, "kre_Pit8C_pan_razem", "", 560, 8, 150, 24, "dec=2;readonly;disabled"},
            {P8 "razem_dochod", kCalculator, "kre_Pit8C_pan_razem", "", 390, 8, 10, 10,
             "dec=2;readonly;disabled;hidden"},
            {P8 "razem_strata", kCalculator, "kre_Pit8C_pan_razem", "", 560, 8, 10, 10,
             "dec=2;readonly;disabled;hidden"},
            {"kre_Pit8C_pan_czF", kPanel, "", "", 0, 11, 760, 120, "top;tab=11"},
            {"kre_Pit8C_lab_czF", kLabel, "kre_Pit8C_pan_czF", "Część F informacji PIT-8C", 16, 8, 700, 20, "bold"},
            {"kre_Pit8C_lab_czF_przychod", kLabel, "kre_Pit8C_pan_czF",
             "Przychód z odpłatnego zbycia papierów wartościowych:", 16, 40, 360, 20, "wrap"},
            {P8 "odplatne_zbycie_papierow_wartosciowych_przychod", kComboFloat, "kre_Pit8C_pan_czF", "", 390, 36, 150,
             24, "dec=2;tab=0"},
            {"kre_Pit8C_lab_czF_koszt", kLabel, "kre_Pit8C_pan_czF",
             "Podaj koszt uzyskania przychodu z odpłatnego zbycia papierów wartościowych:", 16, 72, 360, 40, "wrap"},
            {P8 "odplatne_zbycie_papierow_wartosciowych_koszt", kComboFloat, "kre_Pit8C_pan_czF", "", 390, 76, 150, 24,
             "dec=2;tab=1"},
        };
        // Appended after the loop, so the totals and part F panels come after row 6.
        w.insert(w.end(), reszta.begin(), reszta.end());
        return tk;
    }();
    return tabela.wiersze;
}

// The amounts the prefilled data fill, in position order.
std::vector<std::pair<int, QString>> KwotyPozycji8C()
{
    // Gives (23, zbycie_papierow_przychod), (24, zbycie_papierow_koszt) and so on to (33, 34),
    // followed by (39, part F income).
    std::vector<std::pair<int, QString>> kwoty;
    for (const WierszPit8C& r : kWiersze) {
        kwoty.emplace_back(r.pPrzychod, N8(QLatin1String(r.przychod)));
        kwoty.emplace_back(r.pKoszt, N8(QLatin1String(r.koszt)));
    }
    // Part F income is the only part F field with a position. The part F cost has none and is
    // entered by hand.
    kwoty.emplace_back(39, N8(QLatin1String(kPrzychodF)));
    return kwoty;
}

} // namespace

// One PIT-8C a person received: parts D and F. The PIT-38 sums read it.
class TfmKreatorKrok_Pit8C final : public TwzfmKreatorKrok {
public:
    // K looks controls up by the names the table gave them, so the connects have to come after
    // Zbuduj.
    explicit TfmKreatorKrok_Pit8C(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiKarty());
        // Leaving any of the twelve row combos recalculates the totals.
        for (const WierszPit8C& r : kWiersze)
            for (const char* n : {r.przychod, r.koszt})
                connect(K<TVevavuComboFloat>(N8(QLatin1String(n))), &TVevavuCombo::OnExit, this,
                        [this] { PrzeliczRazem(); });
        PrzyciskUsunKarte(*this, [this] { UsunKarteZrodel(*this, TypPodatnika(), "ster_liczba_pit8C_czFG"); });
    }

    void UstawPFR() override
    {
        TwzfmKreatorKrok::UstawPFR();
        // The pairs are built once and reused by every card of this type.
        static const auto kwoty = KwotyPozycji8C();
        WypelnijKarteZPFR(*this, pfr::GrupaPIT8C, kwoty);
        // Recalculated after filling, so the totals show the prefilled amounts.
        PrzeliczRazem();
    }

    QString GetNazwa() override { return TytulKarty(*this, QStringLiteral("PIT-8C cz. D i F")); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Brings the totals in line with the values the card loaded.
        PrzeliczRazem();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Copies both the part D and F data and the other PIT-38 data of this card.
        PrzepiszPit38Pit8C(*this);
        PrzepiszPit38Inne(*this);
    }

private:
    // The totals of rows 1 to 6, and the income or loss of the total.
    void PrzeliczRazem()
    {
        // Example: total income 1000 and total cost 1200 give x = -200, so income is 0 and loss
        // 200. When x is 0, both are 0.
        double przychod = 0, koszt = 0;
        for (const WierszPit8C& r : kWiersze) {
            przychod += KwotaKontrolki(*this, N8(QLatin1String(r.przychod)));
            koszt += KwotaKontrolki(*this, N8(QLatin1String(r.koszt)));
        }
        UstawWynik(K<TSCPopupCalculator>(QStringLiteral(P8 "razem_przychod")), przychod);
        UstawWynik(K<TSCPopupCalculator>(QStringLiteral(P8 "razem_koszt")), koszt);
        const double x = przychod - koszt;
        UstawWynik(K<TSCPopupCalculator>(QStringLiteral(P8 "razem_dochod")), x > 0 ? x : 0);
        UstawWynik(K<TSCPopupCalculator>(QStringLiteral(P8 "razem_strata")), x > 0 ? 0 : -x);
    }
};

namespace {

// Sets both the number of part E rows and the height of their panel, 10 + 10*32 = 330.
const int kWierszeE = 10;

// NE("koszt", 3) gives CZE "koszt_3". With k = 0 no suffix is added, which is the form used for
// the single fields below the rows.
QString NE(const char* reszta, int k = 0)
{
    return QLatin1String(CZE) + QLatin1String(reszta) + (k > 0 ? QStringLiteral("_%1").arg(k) : QString());
}

const std::vector<KontrolkaKroku>& KontrolkiCzesciE()
{
    static const TabelaKontrolek tabela = [] {
        TabelaKontrolek tk;
        auto t = [&tk](const QString& s) { return tk.t(s); };
        std::vector<KontrolkaKroku>& w = tk.wiersze;
        w = {
            {"kre_Pit8C_czE_pan_naglowek", kPanel, "", "", 0, 0, 760, 70, "top;tab=0"},
            {"kre_Pit8C_czE_lab_naglowek", kLabel, "kre_Pit8C_czE_pan_naglowek",
             "Zaznacz przychody i koszty uzyskania przychodów zwolnione na podstawie art. 21 ust 1 pkt 105a ustawy",
             16, 8, 720, 20, "bold;wrap"},
            {"kre_Pit8C_czE_lab_przychod", kLabel, "kre_Pit8C_czE_pan_naglowek", "Przychód", 46, 44, 140, 20, "bold"},
            {"kre_Pit8C_czE_lab_koszt", kLabel, "kre_Pit8C_czE_pan_naglowek", "Koszty", 196, 44, 140, 20, "bold"},
            {"kre_Pit8C_czE_lab_dochod", kLabel, "kre_Pit8C_czE_pan_naglowek", "Dochód", 346, 44, 140, 20, "bold"},
            {"kre_Pit8C_czE_lab_strata", kLabel, "kre_Pit8C_czE_pan_naglowek", "Strata", 496, 44, 140, 20, "bold"},
            {"kre_Pit8C_czE_pan_wiersze", kPanel, "", "", 0, 1, 760, 10 + kWierszeE * 32, "top;tab=1"},
        };
        for (int k = 1; k <= kWierszeE; ++k) {
            // Rows are 32 apart. Row 1 sits at y 6 and row 10 at 294, inside the 330-high panel.
            const int y = 6 + (k - 1) * 32;
            w.push_back({t(QStringLiteral("kre_Pit8C_czE_lab_%1").arg(k)), kLabel, "kre_Pit8C_czE_pan_wiersze",
                         t(QStringLiteral("%1.").arg(k)), 16, y + 2, 28, 20, ""});
            // Row k's tab stops are k*3, k*3+1 and k*3+2 for income, cost and the tick box. For
            // example, row 1 gets 3, 4, 5 and row 2 gets 6, 7, 8, so they never overlap. The
            // calculators get no tab stop.
            w.push_back({t(NE("przychod", k)), kComboFloat, "kre_Pit8C_czE_pan_wiersze", "", 46, y, 140, 24,
                         t(QStringLiteral("dec=2;tab=%1").arg(k * 3))});
            w.push_back({t(NE("koszt", k)), kComboFloat, "kre_Pit8C_czE_pan_wiersze", "", 196, y, 140, 24,
                         t(QStringLiteral("dec=2;tab=%1").arg(k * 3 + 1))});
            w.push_back({t(NE("dochod", k)), kCalculator, "kre_Pit8C_czE_pan_wiersze", "", 346, y, 140, 24,
                         "dec=2;readonly;disabled"});
            w.push_back({t(NE("strata", k)), kCalculator, "kre_Pit8C_czE_pan_wiersze", "", 496, y, 140, 24,
                         "dec=2;readonly;disabled"});
            w.push_back({t(NE("zwolnione", k)), kCheckbox, "kre_Pit8C_czE_pan_wiersze", "zwolnione", 650, y + 2, 100,
                         20, t(QStringLiteral("tab=%1").arg(k * 3 + 2))});
        }
        // The hidden calculators carry the sums of PrzeliczWiersze. The hidden combo
        // koszt_inny_bez_zwolnien is filled by PrzeliczInneKoszty.
        const std::vector<KontrolkaKroku> reszta = {
            {"kre_Pit8C_czE_pan_inne", kPanel, "", "", 0, 2, 760, 84, "top;tab=2"},
            {"kre_Pit8C_czE_lab_koszt_inny", kLabel, "kre_Pit8C_czE_pan_inne", "Inne koszty uzyskania przychodu:", 16,
             10, 300, 20, ""},
            {"kre_Pit8C_czE_imginfo_1", kButton, "kre_Pit8C_czE_pan_inne", "", 320, 10, 20, 20,
             "hint=Inne koszty uzyskania przychodów związane z przychodami wykazanymi w części E.1, niewykazane w "
             "części D informacji PIT-8C"},
            {CZE "koszt_inny", kComboFloat, "kre_Pit8C_czE_pan_inne", "", 346, 8, 140, 24, "dec=2;tab=0"},
            {"kre_Pit8C_czE_lab_koszt_inny_zwolniony", kLabel, "kre_Pit8C_czE_pan_inne",
             "W tym koszty zwolnione na podstawie art. 21 ust 1 pkt 105a ustawy:", 16, 44, 320, 36, "wrap"},
            {CZE "koszt_inny_zwolniony", kComboFloat, "kre_Pit8C_czE_pan_inne", "", 346, 46, 140, 24, "dec=2;tab=1"},
            {CZE "przychod_razem", kCalculator, "kre_Pit8C_czE_pan_inne", "", 500, 8, 10, 10,
             "dec=2;readonly;disabled;hidden"},
            {CZE "koszt_razem", kCalculator, "kre_Pit8C_czE_pan_inne", "", 500, 8, 10, 10,
             "dec=2;readonly;disabled;hidden"},
            {CZE "przychod_razem_zwolnione", kCalculator, "kre_Pit8C_czE_pan_inne", "", 500, 8, 10, 10,
             "dec=2;readonly;disabled;hidden"},
            {CZE "koszt_razem_zwolnione", kCalculator, "kre_Pit8C_czE_pan_inne", "", 500, 8, 10, 10,
             "dec=2;readonly;disabled;hidden"},
            {CZE "koszt_inny_bez_zwolnien", kComboFloat, "kre_Pit8C_czE_pan_inne", "", 500, 8, 10, 10,
             "dec=2;hidden"},
        };
        w.insert(w.end(), reszta.begin(), reszta.end());
        return tk;
    }();
    return tabela.wiersze;
}

} // namespace

// Part E of a PIT-8C: sales of shares, each row exempt or not; it follows
// its card.
class TfmKreatorKrok_Pit8C_czE final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_Pit8C_czE(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiCzesciE());
        // Editing either amount of any row, or ticking its box, recalculates all rows and totals.
        for (int k = 1; k <= kWierszeE; ++k) {
            for (const char* n : {"przychod", "koszt"})
                connect(K<TVevavuComboFloat>(NE(n, k)), &TVevavuCombo::OnExit, this, [this] { PrzeliczWiersze(); });
            connect(K<TSCCheckbox>(NE("zwolnione", k)), &TSCCheckbox::OnClick, this, [this] { PrzeliczWiersze(); });
        }
        // The two "other costs" combos only affect the non-exempt remainder.
        for (const char* n : {"koszt_inny", "koszt_inny_zwolniony"})
            connect(K<TVevavuComboFloat>(NE(n)), &TVevavuCombo::OnExit, this, [this] { PrzeliczInneKoszty(); });
    }

    // Part E fills nothing from the prefilled data beyond what the base step does.
    void UstawPFR() override { TwzfmKreatorKrok::UstawPFR(); }

    QString GetNazwa() override { return TytulKarty(*this, QStringLiteral("PIT-8C cz. E")); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Both recalculations run, so every computed field matches the loaded values.
        PrzeliczWiersze();
        PrzeliczInneKoszty();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        PrzepiszPit38Inne(*this);
        PrzepiszPit38SprzedazSpolek(*this);
    }

private:
    // Each row gives its income or its loss, to the exempt totals when
    // ticked, else to the taxed ones.
    void PrzeliczWiersze()
    {
        // razem[z][0] sums row incomes and razem[z][1] sums row losses. These go to przychod_razem
        // and koszt_razem (or their _zwolnione forms).
        double razem[2][2] = {}; // [exempt][income, loss]
        for (int k = 1; k <= kWierszeE; ++k) {
            const double x = KwotaKontrolki(*this, NE("przychod", k)) - KwotaKontrolki(*this, NE("koszt", k));
            // Example: income 500 and cost 800 give x = -300, so the row's income is 0 and its
            // loss 300.
            const double dochod = std::max(0.0, x), strata = std::max(0.0, -x);
            UstawWynik(K<TSCPopupCalculator>(NE("dochod", k)), dochod);
            UstawWynik(K<TSCPopupCalculator>(NE("strata", k)), strata);
            // A ticked row adds to the exempt pair, index 1. An unticked row adds to the taxed
            // pair, index 0.
            const int z = K<TSCCheckbox>(NE("zwolnione", k))->Checked() ? 1 : 0;
            razem[z][0] += dochod;
            razem[z][1] += strata;
        }
        UstawWynik(K<TSCPopupCalculator>(NE("przychod_razem")), razem[0][0]);
        UstawWynik(K<TSCPopupCalculator>(NE("koszt_razem")), razem[0][1]);
        UstawWynik(K<TSCPopupCalculator>(NE("przychod_razem_zwolnione")), razem[1][0]);
        UstawWynik(K<TSCPopupCalculator>(NE("koszt_razem_zwolnione")), razem[1][1]);
    }
    void PrzeliczInneKoszty()
    {
        // The result is clamped at zero. Example: other costs 100 with 150 of them exempt gives 0,
        // not -50.
        K<TVevavuComboFloat>(NE("koszt_inny_bez_zwolnien"))
            ->SetValue(std::max(0.0, KwotaKontrolki(*this, NE("koszt_inny")) -
                                         KwotaKontrolki(*this, NE("koszt_inny_zwolniony"))));
    }
};

namespace {

#define SP "kre_StawkaPodatkuPit38_"

// Six panels, numbered 0 to 5: the two headers, each followed by a taxpayer panel and a spouse
// panel. The par_ buttons have no hint.
const KontrolkaKroku kKontrolkiStawki[] = {
    {SP "pan_pit38_wysokosc_stawki", kPanel, "", "", 0, 0, 760, 40, "top;tab=0"},
    {SP "lab_pit38_wysokosc_stawki", kLabel, SP "pan_pit38_wysokosc_stawki",
     "Podaj stawkę podatku od dochodów, o których mowa w art 30b ust. 1 ustawy (PIT-38)", 16, 10, 660, 20, "bold"},
    {SP "par_Art_30b", kButton, SP "pan_pit38_wysokosc_stawki", "", 690, 10, 20, 20, ""},
    {SP "pan_pit38_wysokosc_stawki_pod", kPanel, "", "", 0, 1, 760, 36, "top;tab=1"},
    {SP "lab_pit38_wysokosc_stawki_pod", kLabel, SP "pan_pit38_wysokosc_stawki_pod", "Wysokość stawki podatnika:", 32,
     8, 300, 20, ""},
    {SP "kom_pit38_wysokosc_stawki_pod", kCalculator, SP "pan_pit38_wysokosc_stawki_pod", "", 340, 6, 100, 24,
     "dec=2;tab=0"},
    {SP "lab_pit38_wysokosc_stawki_pod_proc", kLabel, SP "pan_pit38_wysokosc_stawki_pod", "%", 446, 8, 20, 20, ""},
    {SP "pan_pit38_wysokosc_stawki_malz", kPanel, "", "", 0, 2, 760, 36, "top;tab=2"},
    {SP "lab_pit38_wysokosc_stawki_malz", kLabel, SP "pan_pit38_wysokosc_stawki_malz", "Wysokość stawki małżonka:", 32,
     8, 300, 20, ""},
    {SP "kom_pit38_wysokosc_stawki_malz", kCalculator, SP "pan_pit38_wysokosc_stawki_malz", "", 340, 6, 100, 24,
     "dec=2;tab=0"},
    {SP "lab_pit38_wysokosc_stawki_malz_proc", kLabel, SP "pan_pit38_wysokosc_stawki_malz", "%", 446, 8, 20, 20, ""},
    {SP "pan_pit38_wysokosc_stawki_1a", kPanel, "", "", 0, 3, 760, 40, "top;tab=3"},
    {SP "lab_pit38_wysokosc_stawki_1a", kLabel, SP "pan_pit38_wysokosc_stawki_1a",
     "Podaj stawkę podatku od dochodów, z odpłatnego zbycia walut wirtualnych", 16, 10, 660, 20, "bold"},
    {SP "par_Art_30b_ust_1a", kButton, SP "pan_pit38_wysokosc_stawki_1a", "", 690, 10, 20, 20, ""},
    {SP "pan_pit38_wysokosc_stawki_1a_pod", kPanel, "", "", 0, 4, 760, 36, "top;tab=4"},
    {SP "lab_pit38_wysokosc_stawki_1a_pod", kLabel, SP "pan_pit38_wysokosc_stawki_1a_pod",
     "Wysokość stawki podatnika:", 32, 8, 300, 20, ""},
    {SP "kom_pit38_wysokosc_stawki_1a_pod", kCalculator, SP "pan_pit38_wysokosc_stawki_1a_pod", "", 340, 6, 100, 24,
     "dec=2;tab=0"},
    {SP "lab_pit38_wysokosc_stawki_1a_pod_proc", kLabel, SP "pan_pit38_wysokosc_stawki_1a_pod", "%", 446, 8, 20, 20,
     ""},
    {SP "pan_pit38_wysokosc_stawki_1a_malz", kPanel, "", "", 0, 5, 760, 36, "top;tab=5"},
    {SP "lab_pit38_wysokosc_stawki_1a_malz", kLabel, SP "pan_pit38_wysokosc_stawki_1a_malz",
     "Wysokość stawki małżonka:", 32, 8, 300, 20, ""},
    {SP "kom_pit38_wysokosc_stawki_1a_malz", kCalculator, SP "pan_pit38_wysokosc_stawki_1a_malz", "", 340, 6, 100, 24,
     "dec=2;tab=0"},
    {SP "lab_pit38_wysokosc_stawki_1a_malz_proc", kLabel, SP "pan_pit38_wysokosc_stawki_1a_malz", "%", 446, 8, 20,
     20, ""},
};

} // namespace

// The rates of PIT-38: of the payers' income (art. 30b ust. 1) and of
// virtual currencies (ust. 1a), per person, asked only where they apply.
class TfmKreatorKrok_StawkaPodatkuPit38 final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_StawkaPodatkuPit38(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiStawki);
    }

    QString GetNazwa() override { return QStringLiteral("Stawka podatku"); }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Suffixes that start with '1' are the "1a_" ones and get StawkaPIT38_1a. The others get
        // StawkaPIT38.
        for (const char* n : {"pod", "malz", "1a_pod", "1a_malz"})
            Stawka(n)->SetValue(n[0] == '1' ? StawkaPIT38_1a : StawkaPIT38);
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Every panel is hidden first, so only the checks below decide what shows.
        for (const char* p : {"", "_pod", "_malz", "_1a", "_1a_pod", "_1a_malz"})
            PokazKontrolke(*this, Panel(p), false);
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            // The spouse is skipped unless one is chosen. Anyone without a PIT-38 keeps all their
            // panels hidden.
            if (osoba == tpMalzonek && !CzyMalzonekWybrany(*this))
                continue;
            if (!JestZeznanie(*this, dPIT38, osoba))
                continue;
            const OdpowiedziZrodel o = OdczytajZrodla(KrokZrodel(*this, osoba));
            const char* kto = osoba == tpMalzonek ? "_malz" : "_pod";
            // The rate is asked when the person has at least one PIT-8C. The virtual currency rate
            // is asked when they marked currencies.
            PokazKontrolke(*this, Panel(kto), o.pit8C > 0);
            PokazKontrolke(*this, Panel(QStringLiteral("_1a") + QLatin1String(kto)), o.waluty);
        }
        // A header shows when either person's panel under it shows. This reads the visibility set
        // just above, so it has to come after the loop.
        PokazKontrolke(*this, Panel(""), Widoczny("_pod") || Widoczny("_malz"));
        PokazKontrolke(*this, Panel("_1a"), Widoczny("_1a_pod") || Widoczny("_1a_malz"));
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            // A null report means the person has no PIT-38 in the set, so nothing is written for
            // them.
            TVXTReport* pit38 = RaportZestawu(*this, dPIT38, osoba);
            if (!pit38)
                continue;
            const QLatin1String kto(osoba == tpMalzonek ? "malz" : "pod");
            // Only rates whose panels are visible are written, so cells of hidden rates keep their
            // values.
            if (Widoczny(QStringLiteral("_") + kto))
                pit38->GetCell(QStringLiteral("kom_pit38_stawka_podatku"))->SetAsFloat(Stawka(kto)->Value());
            if (Widoczny(QStringLiteral("_1a_") + kto))
                pit38->GetCell(QStringLiteral("kom_pit38_30b_ust_1a_stawka_podatku"))
                    ->SetAsFloat(Stawka(QStringLiteral("1a_") + kto)->Value());
        }
    }

private:
    // Panel("") names the first header. Panel("_1a_pod") names the taxpayer's virtual currency
    // panel.
    static QString Panel(const QString& reszta) { return QStringLiteral(SP "pan_pit38_wysokosc_stawki") + reszta; }
    static QString Panel(const char* reszta) { return Panel(QLatin1String(reszta)); }
    // isHidden reads the widget's own hidden flag, so the answer does not depend on whether the
    // step is on screen.
    bool Widoczny(const QString& reszta) const { return !K<QWidget>(Panel(reszta))->isHidden(); }
    bool Widoczny(const char* reszta) const { return Widoczny(QLatin1String(reszta)); }
    // Stawka("1a_malz") finds the spouse's virtual currency rate calculator, SP
    // "kom_pit38_wysokosc_stawki_1a_malz".
    TSCPopupCalculator* Stawka(const QString& reszta) const
    {
        return K<TSCPopupCalculator>(QStringLiteral(SP "kom_pit38_wysokosc_stawki_") + reszta);
    }
    TSCPopupCalculator* Stawka(const char* reszta) const { return Stawka(QLatin1String(reszta)); }
};

#undef SP
#undef CZE
#undef P8

} // namespace davevo

// Registers the three steps with the wizard.
DAVEVO_KROK(TfmKreatorKrok_Pit8C)
DAVEVO_KROK(TfmKreatorKrok_Pit8C_czE)
DAVEVO_KROK(TfmKreatorKrok_StawkaPodatkuPit38)
