/*
 * Builds the wizard card where one PIT-11 from a payer is copied: the income lines of part E and
 * the social contributions below them. The kLinie table drives all of it. KwotyPozycji turns the
 * table into position and name pairs for the prefilled data. Kontrolki turns it into the card's
 * rows, once. The card class uses it to connect each revenue and cost amount to the recomputation
 * of its income. Lines that name the same income feed one read-only calculator, which is built
 * only on the first of them. Prefilling and initialisation both end by recomputing every income,
 * so the calculators match the amounts however those were filled.
 */
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/pfr_klucze.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "platform/text/number_text.h"
#include "wizard/steps/karty_przychodow.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QScrollArea>

#include <algorithm>
#include <vector>

namespace davevo {

namespace {

// Prefix of every amount name on this card. Kw prepends it to a suffix, and it is undefined again
// at the end of the file.
#define P11 "kre_Pit11_kom_pit11_"

// One line of part E of PIT-11 as the card shows it: its amounts and the
// positions the prefilled data give them (0: none). Lines that share an
// income (the author's-rights part of a row) name the same income.
struct LiniaPit11 {
    // Caption above the line's amounts. Kontrolki makes it bold only when the line has an advance,
    // so the author's-rights sub-lines stay plain.
    const char* etykieta;
    const char* opis; // the form's wording of the line (the picture's hint)
    // Name suffix of the revenue amount. Every line has one, so every panel gets a revenue field.
    const char* przychod;
    // Revenue position in the prefilled data; KwotyPozycji pairs it with the revenue name.
    int pPrzychod;
    const char* koszt;
    int pKoszt;
    // Name suffix of the read-only income. Neighbouring lines with the same suffix share one
    // calculator, built on the first of them.
    const char* dochod;
    // Null on the sub-lines, which then get no advance field and no advance pair in KwotyPozycji.
    const char* zaliczka;
    int pZaliczka;
    int miejscaZaliczki;
};

const char* const kPrawaAutorskie = "w tym z tytułu praw autorskich i praw pokrewnych, do których mają zastosowanie "
                                    "koszty z art. 22 ust. 9 pkt 3 ustawy";

// Order matters here. Kontrolki numbers the panels 1 to 19 in this order and compares each line
// with the one just before it, so a sub-line must follow its main line directly to share that
// line's income.
const LiniaPit11 kLinie[] = {
    {"1. Stosunek pracy, służbowy, spółdzielczy, praca nakładcza",
     "1. Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, z wyłączeniem wykazanych w "
     "wierszach 2 i 3",
     "praca_przychod", 29, "praca_koszty", 30, "praca_dochod", "zaliczka_praca", 33, 0},
    {"   w tym prawa autorskie (koszty z art. 22 ust. 9 pkt 3)", kPrawaAutorskie, "przy_praca2", 34, "koszt_praca2",
     35, "praca_dochod", nullptr, 0, 0},
    {"2. Stosunek pracy – podatnik do 26 roku życia",
     "2. Należności, o których mowa w wierszu 1, podatnika, który w roku podatkowym nie ukończył 26. roku życia",
     "przy_praca1_u26", 36, "koszt_praca1_u26", 37, "26lat_dochod", "zaliczka_praca_u26", 40, 0},
    {"   w tym prawa autorskie (koszty z art. 22 ust. 9 pkt 3)", kPrawaAutorskie, "przy_praca2_u26", 41,
     "koszt_praca2_u26", 42, "26lat_dochod", nullptr, 0, 0},
    {"3. Stosunek pracy – podatnik w wieku emerytalnym",
     "3. Należności, o których mowa w wierszu 1, podatnika, który osiągnął wiek emerytalny", "przy_praca1_nie", 43,
     "koszt_praca1_nie", 44, "dochod_praca_nie", "zaliczka_praca_nie", 47, 0},
    {"   w tym prawa autorskie (koszty z art. 22 ust. 9 pkt 3)", kPrawaAutorskie, "przy_praca2_nie", 48,
     "koszt_praca2_nie", 49, "dochod_praca_nie", nullptr, 0, 0},
    {"4. Emerytury – renty zagraniczne", "4. Emerytury – renty zagraniczne", "przy_emerytury", 50, nullptr, 0,
     "emerytury_zagr_dochod", "zaliczka_emerytury", 53, 0},
    {"5. Działalność wykonywana osobiście",
     "5. Działalność wykonywana osobiście, o której mowa w art. 13 pkt 2 i 4–9 ustawy, z wyłączeniem umów zlecenia "
     "wykazanych w wierszach 6–8",
     "przy_dzialalnosc", 54, "koszt_dzialalnosc", 55, "osobiscie_dochod", "zaliczka_dzialalnosc", 57, 0},
    {"6. Umowy zlecenia",
     "6. Umowy zlecenia, o których mowa w art. 13 pkt 8 ustawy, z wyłączeniem wykazanych w wierszach 7 i 8", "przy_uz",
     58, "koszt_uz", 59, "umowy_zlecenia_dochod", "zaliczka_uz", 61, 0},
    {"7. Umowy zlecenia – podatnik do 26 roku życia",
     "7. Umowy zlecenia, o których mowa w wierszu 6, podatnika, który w roku podatkowym nie ukończył 26. roku życia",
     "przy_uz_u26", 62, "koszt_uz_u26", 63, "umowy_zlecenia_26lat_dochod", "zaliczka_uz_u26", 65, 0},
    {"8. Umowy zlecenia – podatnik w wieku emerytalnym",
     "8. Umowy zlecenia, o których mowa w wierszu 6, podatnika, który osiągnął wiek emerytalny", "przy_uz_nie", 66,
     "koszt_uz_nie", 67, "dochod_uz_nie", "zaliczka_uz_nie", 69, 0},
    {"9. Prawa autorskie i inne prawa (art. 18)", "9. Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy",
     "przy_prawa", 70, nullptr, 0, "prawa_autorskie_dochod", "zaliczka_prawa", 72, 0},
    {"   w tym prawa autorskie (koszty z art. 22 ust. 9 pkt 3)", kPrawaAutorskie, "przy_prawa2", 73, "koszt_prawa", 74,
     "prawa_autorskie_dochod", nullptr, 0, 0},
    {"10. Praktyki absolwenckie i staże uczniowskie",
     "10. Należności z tytułu udziału w praktykach absolwenckich oraz stażach uczniowskich", "przy_praktyki", 75,
     nullptr, 0, "dochod_praktyki", "zaliczka_praktyki", 77, 2},
    {"11. Praktyki i staże – podatnik do 26 roku życia",
     "11. Należności, o których mowa w wierszu 10, podatnika, który w roku podatkowym nie ukończył 26. roku życia",
     "przy_praktyki_26lat", 78, nullptr, 0, "dochod_praktyki_26lat", "zaliczka_praktyki_26lat", 80, 2},
    {"12. Zasiłki macierzyńskie",
     "12. Zasiłki macierzyńskie, o których mowa w przepisach o systemie ubezpieczeń społecznych", "przy_zasilki", 81,
     nullptr, 0, "dochod_zasilki", "zaliczka_zasilki", 83, 2},
    {"13. Zasiłki macierzyńskie – podatnik do 26 roku życia",
     "13. Zasiłki macierzyńskie, o których mowa w wierszu 12, podatnika, który w roku podatkowym nie ukończył 26. roku "
     "życia",
     "przy_zasilki_26lat", 84, nullptr, 0, "dochod_zasilki_26lat", "zaliczka_zasilki_26lat", 86, 2},
    {"14. Zasiłki macierzyńskie – podatnik w wieku emerytalnym",
     "14. Zasiłki macierzyńskie, o których mowa w wierszu 12, podatnika, który osiągnął wiek emerytalny",
     "przy_zasilki_emeryt", 87, nullptr, 0, "dochod_zasilki_emeryt", "zaliczka_zasilki_emeryt", 89, 2},
    {"15. Inne źródła", "15. Inne źródła", "przy_inne", 90, "koszt_inne", 91, "inne_dochod", "zaliczka_inne", 94, 0},
};

// The social contributions below the lines.
struct SkladkaPit11 {
    // Name suffix of the contribution amount; the label name also carries it.
    const char* nazwa;
    // Used both as the prefilled position and as the field's tab order (95 to 97).
    int pozycja;
    const char* opis;
};

const SkladkaPit11 kSkladki[] = {
    {"skl_spol", 95,
     "Składki na ubezpieczenia społeczne, o których mowa w art. 26 ust. 1 pkt 2 i 2a ustawy, podlegające odliczeniu "
     "od dochodu"},
    {"skl_spol_u26", 96,
     "Składki na ubezpieczenia społeczne, których podstawą wymiaru są przychody wykazane w wierszach 2, 3, 7, 8 i 11"},
    {"skl_spol_u26_ponad_limit", 97,
     "Składki na ubezpieczenia społeczne, których podstawą wymiaru są przychody zwolnione na podstawie art. 21 ust. 1 "
     "pkt 148 i 152–154 ustawy"},
};

// Object name of the header button that scrolls to the contributions.
const char* const kDoSkladek = "kre_InfODzieciach_ster_przewin_do_skladek";
// Header label that starts empty; InitControls writes the author's-rights cost limit into it.
const char* const kEtykietaLimitu = "kre_przepisz_pit11_lab_suma_kosztow";

// For example, Kw("praca_przychod") gives "kre_Pit11_kom_pit11_praca_przychod".
QString Kw(const char* reszta) { return QLatin1String(P11) + QLatin1String(reszta); }

// Every amount the prefilled data fill, by position.
std::vector<std::pair<int, QString>> KwotyPozycji()
{
    std::vector<std::pair<int, QString>> kwoty;
    for (const LiniaPit11& l : kLinie) {
        // Each line adds its revenue pair, and adds cost and advance pairs only where it names
        // them. Incomes are never added, because they are computed.
        kwoty.emplace_back(l.pPrzychod, Kw(l.przychod));
        if (l.koszt)
            kwoty.emplace_back(l.pKoszt, Kw(l.koszt));
        if (l.zaliczka)
            kwoty.emplace_back(l.pZaliczka, Kw(l.zaliczka));
    }
    for (const SkladkaPit11& s : kSkladki)
        kwoty.emplace_back(s.pozycja, Kw(s.nazwa));
    // Sorting orders the pairs by position, then by name. (29, praca_przychod) comes first and
    // (97, skl_spol_u26_ponad_limit) last.
    std::sort(kwoty.begin(), kwoty.end());
    return kwoty;
}

// The window of the card, made from the lines: a header with the buttons and
// the column captions, one panel per line, the contributions.
const std::vector<KontrolkaKroku>& Kontrolki()
{
    // Built on the first call only and kept afterwards. The returned reference points into this
    // static table.
    static const TabelaKontrolek tabela = [] {
        TabelaKontrolek tk;
        // Names made at run time pass through tk.t, and the rows store what it returns, not the
        // temporary QString.
        auto t = [&tk](const QString& s) { return tk.t(s); };
        std::vector<KontrolkaKroku>& w = tk.wiersze;
        w = {
            {"kre_Pit11_pan_naglowek", kPanel, "", "", 0, 0, 760, 112, "top;tab=0"},
            {"kre_Pit11_lab_naglowek", kLabel, "kre_Pit11_pan_naglowek",
             "Przepisz kwoty z części E informacji PIT-11 otrzymanej od płatnika:", 16, 8, 700, 20, "bold"},
            {"kre_Pit11_imgwykrzyknik_1", kButton, "kre_Pit11_pan_naglowek", "", 16, 38, 20, 20, ""},
            {kEtykietaLimitu, kLabel, "kre_Pit11_pan_naglowek", "", 42, 34, 680, 40, "wrap"},
            {"kre_Pit11_lab_kol_przychod", kLabel, "kre_Pit11_pan_naglowek", "Przychód", 16, 88, 150, 20, "bold"},
            {"kre_Pit11_lab_kol_koszt", kLabel, "kre_Pit11_pan_naglowek", "Koszty", 186, 88, 150, 20, "bold"},
            {"kre_Pit11_lab_kol_dochod", kLabel, "kre_Pit11_pan_naglowek", "Dochód", 356, 88, 150, 20, "bold"},
            {"kre_Pit11_lab_kol_zaliczka", kLabel, "kre_Pit11_pan_naglowek", "Zaliczka", 526, 88, 150, 20, "bold"},
        };
        // n counts the lines from 1. It gives the panel names kre_Pit11_pan_1 to kre_Pit11_pan_19
        // and each panel's order field.
        int n = 0;
        for (const LiniaPit11& l : kLinie) {
            ++n;
            const char* panel = t(QStringLiteral("kre_Pit11_pan_%1").arg(n));
            w.push_back({panel, kPanel, "", "", 0, n, 760, 60, t(QStringLiteral("top;tab=%1").arg(n))});
            // Bold only when the line has an advance. This sets the main lines apart from their
            // sub-lines.
            w.push_back({t(QStringLiteral("kre_Pit11_lab_%1").arg(n)), kLabel, panel, l.etykieta, 16, 6, 680, 20,
                         l.zaliczka ? "bold" : ""});
            // The info button's hint is the form's full wording of the line.
            w.push_back({t(QStringLiteral("kre_Pit11_imginfo_%1").arg(n)), kButton, panel, "", 710, 6, 20, 20,
                         t(QStringLiteral("hint=") + QString::fromUtf8(l.opis))});
            // Revenue, cost and advance take tab positions 0, 1 and 2 inside their panel.
            w.push_back({t(Kw(l.przychod)), kComboFloat, panel, "", 16, 30, 150, 24, "dec=2;tab=0"});
            if (l.koszt)
                w.push_back({t(Kw(l.koszt)), kComboFloat, panel, "", 186, 30, 150, 24, "dec=2;tab=1"});
            const bool pierwszaDochodu =
                &l == &kLinie[0] || QLatin1String((&l - 1)->dochod) != QLatin1String(l.dochod);
            if (pierwszaDochodu)
                w.push_back(
                    {t(Kw(l.dochod)), kCalculator, panel, "", 356, 30, 150, 24, "dec=2;readonly;disabled"});
            if (l.zaliczka)
                w.push_back({t(Kw(l.zaliczka)), kComboFloat, panel, "", 526, 30, 150, 24,
                             t(QStringLiteral("dec=%1;tab=2").arg(l.miejscaZaliczki))});
        }
        // Order value 100 puts the contributions panel after all nineteen line panels.
        w.push_back({"kre_Pit11_pan_skladki", kPanel, "", "", 0, 100, 760, 190, "top;tab=100"});
        w.push_back({"kre_Pit11_lab_skladki", kLabel, "kre_Pit11_pan_skladki",
                     "Składki na ubezpieczenia społeczne pobrane przez płatnika", 16, 8, 700, 20, "bold"});
        // Contribution labels start at 36, 86 and 136. Each amount sits 8 pixels below the top of
        // its label.
        int top = 36;
        for (const SkladkaPit11& s : kSkladki) {
            w.push_back({t(QStringLiteral("kre_Pit11_lab_%1").arg(s.nazwa)), kLabel, "kre_Pit11_pan_skladki", s.opis,
                         16, top, 480, 44, "wrap"});
            w.push_back({t(Kw(s.nazwa)), kComboFloat, "kre_Pit11_pan_skladki", "", 526, top + 8, 150, 24,
                         t(QStringLiteral("dec=2;tab=%1").arg(s.pozycja))});
            top += 50;
        }
        return tk;
    }();
    return tabela.wiersze;
}

} // namespace

// One PIT-11 a person received: part E copied line by line. The card writes
// no cell itself; the income sums read its amounts.
class TfmKreatorKrok_Pit11 final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_Pit11(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        setToolTip(QStringLiteral("kreator_krok_przepisz_pit11"));
        Zbuduj(Kontrolki());
        // Leaving a revenue or cost field recomputes the income that line names. An edit on a
        // sub-line therefore updates the income of its main line as well.
        for (const LiniaPit11& l : kLinie)
            for (const char* n : {l.przychod, l.koszt})
                if (n)
                    connect(K<TVevavuComboFloat>(Kw(n)), &TVevavuCombo::OnExit, this,
                            [this, dochod = l.dochod] { PrzeliczDochod(dochod); });
        // The delete button removes this card through UsunKarteZrodel, passing the counter key
        // "ster_liczba_pit11".
        PrzyciskUsunKarte(*this, [this] { UsunKarteZrodel(*this, TypPodatnika(), "ster_liczba_pit11"); });
        // The button goes into the header panel, outside the scrolled content.
        auto* doSkladek = new TVevavuButton(pnlZawartoscNaglowek);
        doSkladek->setObjectName(QLatin1String(kDoSkladek));
        doSkladek->setGeometry(500, 10, 130, 24);
        doSkladek->setToolTip(QStringLiteral("Przejdź do składek na ubezpieczenia społeczne"));
        doSkladek->setCursor(Qt::PointingHandCursor);
        UstawTekstPrzycisku(doSkladek, QStringLiteral("Do składek"));
        // Scrolls until the first contribution amount is visible, then gives it focus.
        connect(doSkladek, &TVevavuButton::OnClick, this, [this] {
            auto* skladki = K<TVevavuComboFloat>(Kw("skl_spol"));
            scrollZawartosc->ensureWidgetVisible(skladki);
            skladki->setFocus();
        });
    }

    void UstawPFR() override
    {
        // The base class runs first, then the amounts are filled from the PIT-11 group of the
        // prefilled data.
        TwzfmKreatorKrok::UstawPFR();
        // Computed on the first prefill and reused by every later card.
        static const auto kwoty = KwotyPozycji();
        WypelnijKarteZPFR(*this, pfr::GrupaPIT11, kwoty);
        // Incomes are not among the prefilled positions, so they are computed from the amounts
        // just filled.
        PrzeliczDochody();
    }

    QString GetNazwa() override { return TytulKarty(*this, QStringLiteral("Przepisz PIT-11")); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Every popup calculator on this card is an income, so all of them are disabled.
        for (TSCPopupCalculator* dochod : findChildren<TSCPopupCalculator*>())
            dochod->setEnabled(false);
        // Positions 35 and 74 are the cost fields koszt_praca2 and koszt_prawa. The label shows
        // LimitKosztowPraw, formatted with formatFloat.
        K<TSCLabel>(QLatin1String(kEtykietaLimitu))
            ->setText(QStringLiteral("Suma kwot kosztów dotyczących praw autorskich z poz. 35 i 74 jest limitowana i "
                                     "nie powinna przekroczyć kwoty ") +
                      formatFloat(u",0.00", LimitKosztowPraw) + QStringLiteral(" zł"));
        // A card loaded from the set shows the incomes of its amounts.
        PrzeliczDochody();
    }

    void PrzepiszDoAktywnych() override
    {
        // The base transfer runs first, then the pension and foreign-pension transfers read this
        // card.
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        PrzepiszEmerytury(*this);
        PrzepiszRentyZagraniczne(*this);
    }

private:
    // An income: the revenues of its lines less their costs.
    void PrzeliczDochod(const char* dochod)
    {
        double wynik = 0;
        for (const LiniaPit11& l : kLinie)
            if (QLatin1String(l.dochod) == QLatin1String(dochod))
                wynik += KwotaKontrolki(*this, Kw(l.przychod)) - (l.koszt ? KwotaKontrolki(*this, Kw(l.koszt)) : 0);
        UstawWynik(K<TSCPopupCalculator>(Kw(dochod)), wynik);
    }
    void PrzeliczDochody()
    {
        // Goes line by line, so an income shared by two lines is computed twice with the same
        // result.
        for (const LiniaPit11& l : kLinie)
            PrzeliczDochod(l.dochod);
    }
};

#undef P11

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_Pit11)
