/*
 * Two wizard steps for income earned abroad. The counting step asks, per person and per return
 * (PIT-36, PIT-36L, PIT-38, PIT-39), in how many countries income was earned. It shows a row only
 * where the person's foreign-income source is ticked and the person files that return. It inserts
 * one card step per country right behind itself and rebuilds the PIT/ZG copies from the same
 * counts. Each card shows the panels of its return, writes the amounts into its own PIT/ZG copy,
 * and when deleted lowers the count on the counting step it finds by kRamkaKrajow. Both control
 * tables are built once into a static TabelaKroku and reused by every instance.
 */
#include "data/frm_slowniki.h"
#include "data/weryfikacja.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"
#include "wizard/sumy_krokow.h"

namespace davevo {

namespace {

// String-literal prefixes joined at compile time, so U "pan_ile" is one literal: U for the
// counting step's controls, Z for the card's.
#define U "kre_UmowyOUnikaniuPodwOpodatk_"
#define Z "kre_KwotyDochZZagranicy_"

// Frame name of the counting step, used by a card's Usun to find the step whose count it lowers.
inline constexpr const char* kRamkaKrajow = "fmKreatorKrok_UmowyOUnikaniuPodwOpodatk";
using Karta = nazwy::KwotyDochZZagranicy;

// A return whose foreign income is counted by country, per person.
struct FormaKrajow {
    TDeklaracja forma;
    const char* f;       // "pit36"
    const char* etykieta; // "Dla PIT-36:"
};

// The order here sets the order of the spin rows, of the inserted cards and of the PIT/ZG copies
// added.
const FormaKrajow kFormyKrajow[] = {
    {dPIT36, "pit36", "Dla PIT-36:"},
    {dPIT36L, "pit36L", "Dla PIT-36L:"},
    {dPIT38, "pit38", "Dla PIT-38:"},
    {dPIT39, "pit39", "Dla PIT-39:"},
};

// Each person's group is built for a header plus four rows (30 + 4 * 32 = 158 px); InitControls
// shrinks it to the rows shown.
inline constexpr int kWysokoscNaglowka = 30;
inline constexpr int kWysokoscLiczby = 32;

// The taxpayer's names carry no suffix, the spouse's end in "_malz".
QString Sufiks(TTypPodatnika osoba) { return osoba == tpMalzonek ? QStringLiteral("_malz") : QString(); }
// Example: "ster", the PIT-38 entry and the spouse give
// "kre_UmowyOUnikaniuPodwOpodatk_ster_pit38_ile_malz".
QString NazwaKrajow(const char* rodzaj, const FormaKrajow& f, TTypPodatnika osoba)
{
    return QStringLiteral(U) + QLatin1String(rodzaj) + QLatin1Char('_') + QLatin1String(f.f) + QStringLiteral("_ile") +
           Sufiks(osoba);
}

std::span<const KontrolkaKroku> KontrolkiKrajow()
{
    // The static table is filled only on the first call; later calls return the same rows.
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(U "pan_informacja", kPanel, "", "", 0, 0, 760, 56, "top;tab=0");
    t.Dodaj(U "lab_informacja", kLabel, U "pan_informacja",
            "Podaj liczbę krajów, w których pracowałeś, osiągając przychód.", 16, 6, 730, 20, "bold");
    t.Dodaj(U "lab_informacja_pitzg", kLabel, U "pan_informacja", "Dla każdego kraju zostanie wygenerowany osobny PIT-ZG",
            16, 30, 730, 20);
    // Tab order starts at 1 because the information panel took 0: taxpayer's group 1, spouse's 2.
    int tab = 1;
    for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const std::string s = Sufiks(osoba).toStdString();
        const std::string grupa = U "pan_ile" + s;
        t.Dodaj(grupa, kPanel, "", "", 0, 0, 760, kWysokoscNaglowka + 4 * kWysokoscLiczby,
                "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(U "pan_naglowek" + s, kPanel, grupa, "", 0, 0, 760, kWysokoscNaglowka);
        t.Dodaj(U "lab_naglowek" + s, kLabel, U "pan_naglowek" + s,
                osoba == tpMalzonek ? "Podaj liczbę krajów dla małżonka i wybranej deklaracji głównej:"
                                    : "Podaj liczbę krajów dla podatnika i wybranej deklaracji głównej:",
                16, 6, 730, 20, "bold");
        int i = 0;
        for (const FormaKrajow& f : kFormyKrajow) {
            const std::string panel = NazwaKrajow("pan", f, osoba).toStdString();
            // Rows are laid at 30, 62, 94 and 126 px; InitControls moves the visible ones up to
            // close gaps.
            t.Dodaj(panel, kPanel, grupa, "", 0, kWysokoscNaglowka + kWysokoscLiczby * i++, 760, kWysokoscLiczby,
                    "hidden");
            t.Dodaj(NazwaKrajow("lab", f, osoba).toStdString(), kLabel, panel, f.etykieta, 40, 7, 200, 20);
            // Each count starts at 1 and is limited to 0..10.
            t.Dodaj(NazwaKrajow("ster", f, osoba).toStdString(), kIntSpin, panel, "1", 250, 4, 70, 24,
                    "min=0;max=10;tab=0");
        }
    }
    return t.Wiersze();
}

} // namespace

// In how many countries each person earned income taxed on each return: one
// card and one PIT/ZG copy per country.
class TfmKreatorKrok_UmowyOUnikaniuPodwOpodatk final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_UmowyOUnikaniuPodwOpodatk(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiKrajow());
        TylkoStrzalki(*this, QStringLiteral(U "ster_"));
    }

    QString GetNazwa() override { return QStringLiteral("Przychody z zagranicy"); }

    // Every count, hidden rows included, goes back to 1.
    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            for (const FormaKrajow& f : kFormyKrajow)
                K<TSCIntSpinEdit>(NazwaKrajow("ster", f, osoba))->SetIntValue(1);
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The spouse's group can only show when a spouse is selected.
        const bool malzonek = CzyMalzonekWybrany(*this);
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            const bool m = osoba == tpMalzonek;
            // Hidden first, so a person with no row left to show stays hidden.
            PokazKontrolke(*this, QStringLiteral(U "pan_ile") + Sufiks(osoba), false);
            // The person needs the foreign-income source ticked on their own sources step; a row
            // also needs the person to file that return.
            const bool zagr = (!m || malzonek) &&
                              Zaznaczona(KrokZrodel(*this, osoba),
                                         NazwaKontrolkiZrodel(m, QStringLiteral("ster_pit36_36L_38_39_przychody_zagraniczne")));
            // Visible rows are packed from the header down; e.g. PIT-36 and PIT-38 shown land at
            // 30 and 62, making the group 94 px high.
            int wysokosc = kWysokoscNaglowka;
            for (const FormaKrajow& f : kFormyKrajow) {
                auto* panel = K<QWidget>(NazwaKrajow("pan", f, osoba));
                const bool pokaz = zagr && RaportFormy(*this, f.forma, osoba);
                panel->setHidden(!pokaz);
                if (!pokaz)
                    continue;
                panel->move(0, wysokosc);
                wysokosc += panel->height();
            }
            // A height above the header alone means at least one row is shown.
            if (wysokosc > kWysokoscNaglowka) {
                auto* grupa = K<QWidget>(QStringLiteral(U "pan_ile") + Sufiks(osoba));
                grupa->resize(grupa->width(), wysokosc);
                PokazKontrolke(*this, QStringLiteral(U "pan_ile") + Sufiks(osoba), true);
            }
        }
        UporzadkujPanele();
    }

    // Cards are added only for visible groups and rows, with person, return and country index i;
    // the return value is the number inserted.
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        // Every card goes right behind this step, so the last one inserted
        // comes first.
        const KlasaKroku* karta = KlasaKroku::Ramka(QLatin1String(Karta::ramka));
        int wstawione = 0;
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            if (!Widoczna(this, QStringLiteral(U "pan_ile") + Sufiks(osoba)))
                continue;
            for (const FormaKrajow& f : kFormyKrajow) {
                const int n = Pytana(f, osoba);
                // Example: PIT-36 count 2 and PIT-38 count 1 give the order PIT-38 #0, PIT-36 #1,
                // PIT-36 #0 behind this step.
                for (int i = 0; i < n; ++i, ++wstawione)
                    Kroki().InsertSingleton(ListIndex() + 1, karta, osoba, f.forma, i, -1);
            }
        }
        return wstawione;
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Every card step of the card's frame is removed along with this step's own.
        UsunKroki(*this, {Karta::ramka});
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        // The taxpayer's PIT-36 is cleared once here, because the loop skips PIT-36; the other
        // returns are cleared per person.
        UsunZalaczniki(*this, dPIT36, tpPodatnik, dPITZG);
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            for (const FormaKrajow& f : kFormyKrajow)
                if (f.forma != dPIT36)
                    UsunZalaczniki(*this, f.forma, osoba, dPITZG);
        // All copies are removed before being added again, so the copies follow the current
        // counts; the PIT-36 copies of both persons hang on the taxpayer's PIT-36.
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            for (const FormaKrajow& f : kFormyKrajow)
                DodajZalaczniki(*this, f.forma, f.forma == dPIT36 ? tpPodatnik : osoba, dPITZG, osoba,
                                Pytana(f, osoba));
        PokazZakladkeDeklaracji(*this);
    }

private:
    // A count as it is asked: 0 while its panel is hidden.
    int Pytana(const FormaKrajow& f, TTypPodatnika osoba) const
    {
        // A hidden row counts 0, so returns not filed and an unselected spouse add no cards and no
        // copies.
        return Widoczna(this, NazwaKrajow("pan", f, osoba)) ? Liczba(this, NazwaKrajow("ster", f, osoba)) : 0;
    }
};

// ---------------------------------------------------------------- the card of a country

namespace {

// An income of a PIT-36 card: its panel, amount and cells, with its tax.
struct ZrodloZagraniczne {
    const char* co;       // "praca": kom_pitZG_<co>_art27_ust8_lub_9, kom_pitZG_<co>_podatek
    const char* etykieta; // the income's caption
};

// The order sets the order of the income panels; "emerytury_renty" is the one source whose cells
// end in "_dochod".
const ZrodloZagraniczne kZrodla[] = {
    {"praca", "Dochód ze stosunku pracy, stosunku służbowego, pracy spółdzielczej oraz z zasiłków z ubezpieczenia "
              "społecznego wypłacanych przez zakład pracy:"},
    {"pozarolnicza", "Dochód z pozarolniczej działalności gospodarczej:"},
    {"osobista", "Dochód z działalności wykonywanej osobiście:"},
    {"prawa_autorskie", "Dochód z praw autorskich i innych praw majątkowych:"},
    {"emerytury_renty", "Dochód z emerytur i rent:"},
    {"inne", "Dochód z innych źródeł:"},
};

// Comparing with std::string compares contents, not pointers. Example: "praca" gives
// "kre_KwotyDochZZagranicy_kom_pitZG_praca_art27_ust8_lub_9", "emerytury_renty" gives
// "..._emerytury_renty_dochod".
std::string Dochod(const ZrodloZagraniczne& z)
{
    return std::string(Z "kom_pitZG_") + z.co +
           (z.co == std::string("emerytury_renty") ? "_dochod" : "_art27_ust8_lub_9");
}
// Same suffix rule as Dochod, with the "pan_pitZG_" prefix.
std::string PanelDochodu(const ZrodloZagraniczne& z)
{
    return std::string(Z "pan_pitZG_") + z.co +
           (z.co == std::string("emerytury_renty") ? "_dochod" : "_art27_ust8_lub_9");
}

// A panel of two amounts of one return, with a notice below them when given.
void DodajDwieKwoty(TabelaKroku& t, const char* panel, int tab, const char* naglowek, const char* dochod,
                    const char* podatek, const char* uwaga = nullptr)
{
    // The panel is 96 px high, or 146 px when a notice takes the 44 px row at the bottom.
    t.Dodaj(panel, kPanel, "", "", 0, 0, 760, uwaga ? 146 : 96, "top;hidden;tab=" + std::to_string(tab));
    if (uwaga)
        t.Dodaj(std::string(panel) + "_lab_uwaga", kLabel, panel, uwaga, 16, 96, 730, 44, "wrap");
    t.Dodaj(std::string(panel) + "_lab", kLabel, panel, naglowek, 16, 6, 730, 20, "bold;wrap");
    t.Dodaj(std::string(panel) + "_lab_dochod", kLabel, panel, "Dochód:", 40, 36, 300, 20);
    t.Dodaj(dochod, kComboFloat, panel, "", 350, 34, 140, 24, "dec=2;tab=0");
    t.Dodaj(std::string(panel) + "_lab_podatek", kLabel, panel, "Podatek zapłacony za granicą:", 40, 66, 300, 20);
    t.Dodaj(podatek, kComboFloat, panel, "", 350, 64, 140, 24, "dec=2;tab=1");
}

std::span<const KontrolkaKroku> KontrolkiKartyZagranicznej()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    // The tab counter runs through every top-level panel in the order they are added.
    t.Dodaj(Z "pan_pitZG_kraj", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=" + std::to_string(tab++));
    t.Dodaj(Z "lab_pitZG_kraj", kLabel, Z "pan_pitZG_kraj", "Nazwa Państwa:", 16, 10, 200, 20, "bold");
    t.Dodaj(Z "kom_pitZG_kraj_pit36_36L_38_39", kComboString, Z "pan_pitZG_kraj", "", 220, 8, 320, 24,
            "readonly;tab=0");
    // The code field is hidden; UstawKodKraju fills it from the country combo.
    t.Dodaj(Z "ster_pitZG_kod_pit36_36L_38_39", kMaskEdit, Z "pan_pitZG_kraj", "", 560, 8, 60, 24,
            "hidden;maxlen=128;tab=1");
    t.Dodaj(Z "pan_pitZG_metoda", kPanel, "", "", 0, 0, 760, 84, "top;hidden;tab=" + std::to_string(tab++));
    t.Dodaj(Z "lab_pitZG_metoda", kLabel, Z "pan_pitZG_metoda", "Metoda unikania podwójnego opodatkowania:", 16, 6,
            730, 20, "bold");
    t.Dodaj(Z "ster_pitZG_bez_podwojnego_opodatkowania", kRadio, Z "pan_pitZG_metoda",
            "wyłączenie z progresją ", 40, 30, 230, 22, "tab=0");
    t.Dodaj(Z "lab_pitZG_bez_podwojnego_opodatkowania", kLabel, Z "pan_pitZG_metoda", "(art. 27 ust. 8 ustawy)", 280,
            32, 300, 20);
    t.Dodaj(Karta::ster_pitZG_podwojne_opodatkowanie.nazwa, kRadio, Z "pan_pitZG_metoda", "odliczenie proporcjonalne",
            40, 54, 230, 22, "tab=1");
    t.Dodaj(Z "lab_pitZG_podwojne_opodatkowanie", kLabel, Z "pan_pitZG_metoda", "(art. 27 ust. 9 i 9a ustawy)", 280,
            56, 300, 20);
    // The header panel is the only top-level panel not built hidden, and InitControls never hides
    // it.
    t.Dodaj(Z "pan_pitZG_naglowek", kPanel, "", "", 0, 0, 760, 32, "top;tab=" + std::to_string(tab++));
    t.Dodaj(Z "lab_pitZG_naglowek", kLabel, Z "pan_pitZG_naglowek", "Podaj kwoty uzyskane za granicą:", 16, 8, 730,
            20, "bold");
    for (const ZrodloZagraniczne& z : kZrodla) {
        const std::string panel = PanelDochodu(z);
        const bool dzialalnosc = z.co == std::string("pozarolnicza");
        // The employment caption takes two lines.
        const int etykieta = std::string(z.etykieta).size() > 100 ? 40 : 20;
        // Heights: the business panel gets 92 px for its extra revenue row, the others 62, plus 20
        // for a two-line caption (employment: 82).
        t.Dodaj(panel, kPanel, "", "", 0, 0, 760, (dzialalnosc ? 92 : 62) + etykieta - 20,
                "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(panel + "_lab", kLabel, panel, z.etykieta, 16, 4, 730, etykieta, "wrap");
        // The first amount sits 10 px below the caption (30 or 50); the business revenue row
        // pushes the income 30 px lower.
        int top = 10 + etykieta;
        if (dzialalnosc) {
            t.Dodaj(panel + "_lab_przychod", kLabel, panel, "Przychód:", 40, top + 2, 300, 20);
            t.Dodaj(Z "kom_pitZG_pozarolnicza_art27_ust8_przychod", kComboFloat, panel, "", 350, top, 140, 24,
                    "dec=2;tab=0");
            top += 30;
        }
        t.Dodaj(panel + "_lab_dochod", kLabel, panel, "Dochód:", 40, top + 2, 300, 20);
        t.Dodaj(Dochod(z), kComboFloat, panel, "", 350, top, 140, 24, "dec=2;tab=1");
        // Each source has its own hidden tax panel; the card shows it only when the proportional
        // deduction is chosen.
        const std::string podatek = std::string(Z "pan_pitZG_") + z.co + "_podatek";
        t.Dodaj(podatek, kPanel, "", "", 0, 0, 760, 32, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(podatek + "_lab", kLabel, podatek, "Kwota podatku:", 40, 6, 300, 20);
        t.Dodaj(std::string(Z "kom_pitZG_") + z.co + "_podatek", kComboFloat, podatek, "", 350, 4, 140, 24,
                "dec=2;tab=0");
    }
    DodajDwieKwoty(t, Z "pan_pitZG_podatek_pit36l", tab++,
                   "Dochody, o których mowa w art. 30c ust. 4 i 5 ustawy, i podatek od nich zapłacony za granicą:",
                   Z "kom_pitZG_dochod_pit36l", Z "kom_pitZG_podatek_pit36l");
    DodajDwieKwoty(t, Z "pan_pitZG_dochod_pit38", tab++,
                   "Dochody, o których mowa w art. 30b ust. 5a i 5b ustawy, i podatek od nich zapłacony za granicą:",
                   Z "kom_pitZG_dochod_pit38", Z "kom_pitZG_podatek_pit38");
    DodajDwieKwoty(t, Z "pan_pitZG_dochod_5f_pit38", tab++,
                   "Dochody, o których mowa w art. 30b ust. 5e i 5f ustawy, i podatek od nich zapłacony za granicą:",
                   Z "kom_pitZG_dochod_5f_pit38", Z "kom_pitZG_podatek_5f_pit38");
    // The last panel takes the counter's value without incrementing it, as nothing follows.
    DodajDwieKwoty(t, Z "pan_pitZG_dochod_pit39", tab,
                   "Dochody, o których mowa w art. 30e ust. 8 i 9 ustawy, i podatek od nich zapłacony za granicą:",
                   Z "kom_pitZG_dochod_pit39", Z "kom_pitZG_podatek_pit39",
                   "Przychód, koszty uzyskania przychodu oraz odpisy amortyzacyjne dotyczące tego zbycia dodaj do "
                   "kwot podanych w kroku dotyczącym odpłatnego zbycia nieruchomości.");
    return t.Wiersze();
}

} // namespace

// The income earned in one country by the card's person and taxed on the
// card's return, written into its own PIT/ZG copy.
class TfmKreatorKrok_KwotyDochZZagranicy final : public TwzfmKreatorKrok {
public:
    // Clicking either method re-runs InitControls so the tax panels follow the method; leaving the
    // country refreshes its code; leaving the business income applies the revenue limit.
    explicit TfmKreatorKrok_KwotyDochZZagranicy(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiKartyZagranicznej());
        for (const char* n : {Z "ster_pitZG_bez_podwojnego_opodatkowania", Karta::ster_pitZG_podwojne_opodatkowanie.nazwa})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] {
                InitControls();
                UporzadkujPanele();
            });
        connect(Kraj(), &TVevavuCombo::OnExitControl, this, [this] { UstawKodKraju(); });
        connect(Kwota("kom_pitZG_pozarolnicza_art27_ust8_lub_9"), &TVevavuCombo::OnExitControl, this,
                [this] { OgraniczDochodDzialalnosci(); });
        PrzyciskUsunKarte(*this, [this] { Usun(); })->setObjectName(QStringLiteral(Z "ster_usun_karte"));
    }

    // Example: spouse selected, a spouse's card, code "DE" gives "Zagr. (DE) - małżonka (" + the
    // return's name + ")"; with no spouse selected the person is left out.
    QString GetNazwa() override
    {
        QString osoba;
        if (CzyMalzonekWybrany(*this))
            osoba = TypPodatnika() == tpMalzonek ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
        const QString kod = Kod().trimmed();
        const QString przed = kod.isEmpty() ? QStringLiteral("Kwoty przychodów z zagr. ")
                                            : QStringLiteral("Zagr. (") + kod + QStringLiteral(") - ");
        return (przed + osoba + QStringLiteral(" (") + NazwaDeklaracji(Deklaracja()) + QLatin1Char(')')).trimmed();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // A new card starts with the exemption with progression chosen.
        K<TSCRadioButton>(QStringLiteral(Z "ster_pitZG_bez_podwojnego_opodatkowania"))->SetChecked(true);
    }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        // The country list is attached only when none is, so repeated calls do not replace it.
        if (!Kraj()->DropDownControl())
            Kraj()->AssignDropDownControl(new TfrmKrajeBezPLBrow(this));
    }

    // Every top-level panel but the header is hidden, then only those of the card's return are
    // shown, and only when RaportKarty holds.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        for (QWidget* w : findChildren<TSCPanel*>())
            if (w->parentWidget() == scrollZawartosc->Zawartosc() && w->objectName() != QLatin1String(Z "pan_pitZG_naglowek"))
                w->setHidden(true);
        if (RaportKarty(*this)) {
            PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_kraj"), true);
            switch (Deklaracja()) {
            case dPIT36: {
                PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_metoda"), true);
                // On PIT-36 all six income panels show; their tax panels only with the
                // proportional deduction.
                const bool proporcjonalne = Proporcjonalne();
                for (const ZrodloZagraniczne& z : kZrodla) {
                    PokazKontrolke(*this, QString::fromStdString(PanelDochodu(z)), true);
                    PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_") + QLatin1String(z.co) + QStringLiteral("_podatek"),
                                   proporcjonalne);
                }
                break;
            }
            case dPIT36L: PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_podatek_pit36l"), true); break;
            case dPIT38:
                PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_dochod_pit38"), true);
                PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_dochod_5f_pit38"), true);
                break;
            case dPIT39: PokazKontrolke(*this, QStringLiteral(Z "pan_pitZG_dochod_pit39"), true); break;
            default: break;
            }
        }
        UporzadkujPanele();
        // The hidden code follows the combo here too, not only on leaving it.
        UstawKodKraju();
    }

    // The two-letter code of the chosen country; empty for a name the
    // dictionary does not hold.
    void UstawKodKraju() { K<TSCMaskEdit>(QStringLiteral(Z "ster_pitZG_kod_pit36_36L_38_39"))->SetText(SkrotKraju(Kraj()->Value())); }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The copy is looked up by the card's number; when none is found, writes are skipped while
        // the rest still runs.
        TVXTReport* z = ZalacznikKarty(*this, dPITZG, Numer());
        auto zapisz = [z](const char* komorka, double v) {
            if (z)
                z->GetCell(QLatin1String(komorka))->SetAsFloat(v);
        };
        auto kraj = [this, z] {
            if (z)
                z->GetCell(QStringLiteral("kom_pitZG_kraj"))->SetAsString(Kraj()->Value());
        };
        auto widoczny = [this](const char* panel) { return Widoczna(this, QLatin1String(panel)); };
        switch (Deklaracja()) {
        case dPIT36:
            // A hidden employment panel means the PIT-36 panels are not shown, so neither the
            // country nor amounts are written.
            if (!widoczny(Z "pan_pitZG_praca_art27_ust8_lub_9"))
                break;
            kraj();
            {
                // Other income and pensions go into the same "inne" cells: e.g. 1000 and 500 give
                // 1500 in ust. 8 or ust. 9.
                const double inne = W("kom_pitZG_inne_art27_ust8_lub_9") + W("kom_pitZG_emerytury_renty_dochod");
                const bool prop = Proporcjonalne();
                // The exemption with progression fills the ust. 8 cells, the
                // proportional deduction the ust. 9 cells and the taxes; the
                // other method's cells get 0.
                for (const char* co : {"praca", "pozarolnicza", "osobista", "prawa_autorskie"}) {
                    // Example: employment 10000 gives ust8 10000, ust9 0 and tax 0 under
                    // exemption; ust8 0, ust9 10000 and the typed tax under the proportional
                    // deduction.
                    const double dochod = W((std::string("kom_pitZG_") + co + "_art27_ust8_lub_9").c_str());
                    zapisz((std::string("kom_pitZG_") + co + "_art27_ust8").c_str(), prop ? 0 : dochod);
                    zapisz((std::string("kom_pitZG_") + co + "_art27_ust9").c_str(), prop ? dochod : 0);
                    zapisz((std::string("kom_pitZG_") + co + "_podatek").c_str(),
                           prop ? W((std::string("kom_pitZG_") + co + "_podatek").c_str()) : 0);
                }
                // The business revenue is kept only under the exemption with progression.
                zapisz("kom_pitZG_pozarolnicza_art27_ust8_przychod",
                       prop ? 0 : W("kom_pitZG_pozarolnicza_art27_ust8_przychod"));
                zapisz("kom_pitZG_inne_art27_ust8", prop ? 0 : inne);
                zapisz("kom_pitZG_inne_art27_ust9", prop ? inne : 0);
                // The "inne" tax also takes the pension tax, and only under the proportional
                // deduction.
                zapisz("kom_pitZG_inne_podatek",
                       prop ? W("kom_pitZG_inne_podatek") + W("kom_pitZG_emerytury_renty_podatek") : 0);
            }
            PrzepiszRentyZagraniczne(*this);
            break;
        // On PIT-36L, PIT-38 and PIT-39 the country is written whenever the copy exists; amounts
        // only while their panel is visible.
        case dPIT36L:
            kraj();
            if (widoczny(Z "pan_pitZG_podatek_pit36l")) {
                zapisz("kom_pitZG_dochod_pit36l", W("kom_pitZG_dochod_pit36l"));
                zapisz("kom_pitZG_podatek_pit36l", W("kom_pitZG_podatek_pit36l"));
            }
            break;
        case dPIT38:
            kraj();
            if (widoczny(Z "pan_pitZG_dochod_pit38")) {
                zapisz("kom_pitZG_dochod_pit38", W("kom_pitZG_dochod_pit38"));
                zapisz("kom_pitZG_podatek_pit38", W("kom_pitZG_podatek_pit38"));
                // The card's "5f" pair goes into the copy's art. 30b ust. 5e i 5f cells.
                zapisz("kom_pitZG_dochod_30b_ust5e_i_5f", W("kom_pitZG_dochod_5f_pit38"));
                zapisz("kom_pitZG_podatek_30b_ust5e_i_5f", W("kom_pitZG_podatek_5f_pit38"));
            }
            break;
        case dPIT39:
            kraj();
            if (widoczny(Z "pan_pitZG_dochod_pit39")) {
                zapisz("kom_pitZG_dochod_pit39", W("kom_pitZG_dochod_pit39"));
                zapisz("kom_pitZG_podatek_pit39", W("kom_pitZG_podatek_pit39"));
            }
            break;
        default: break;
        }
        // Both run after every return's case, whichever return the card belongs to.
        PrzepiszPit38Inne(*this);
        PrzepiszPrzychodPit39(*this);
    }

private:
    TVevavuComboString* Kraj() { return K<TVevavuComboString>(QStringLiteral(Z "kom_pitZG_kraj_pit36_36L_38_39")); }
    QString Kod() { return K<TSCMaskEdit>(QStringLiteral(Z "ster_pitZG_kod_pit36_36L_38_39"))->Text(); }
    // The prefix Z is added here, so callers pass only the rest of the name.
    TVevavuComboFloat* Kwota(const char* reszta) { return K<TVevavuComboFloat>(QStringLiteral(Z) + QLatin1String(reszta)); }
    double W(const char* reszta) { return Kwota(reszta)->Value(); }
    // True when the proportional deduction is chosen; otherwise the exemption with progression
    // applies.
    bool Proporcjonalne() { return Zaznaczona(this, QLatin1String(Karta::ster_pitZG_podwojne_opodatkowanie.nazwa)); }

    // The business income cannot exceed the business revenue (a revenue of
    // 0 leaves it unbounded); the amount just typed is held to it too.
    void OgraniczDochodDzialalnosci()
    {
        // Runs only on leaving the income field; changing the revenue later does not re-check the
        // income until that field is left again.
        auto* dochod = Kwota("kom_pitZG_pozarolnicza_art27_ust8_lub_9");
        dochod->SetMaxValue(W("kom_pitZG_pozarolnicza_art27_ust8_przychod"));
        dochod->SetValue(dochod->Value());
    }

    // The country count of the card's person and return is lowered.
    void Usun()
    {
        // Nothing happens when the counting step is not found.
        TwzfmKreatorKrok* liczacy = KrokZestawu(*this, kRamkaKrajow);
        if (!liczacy)
            return;
        // Each return appears once in kFormyKrajow, so only the row of the card's return and
        // person is passed to UsunKarte.
        for (const FormaKrajow& f : kFormyKrajow)
            if (f.forma == Deklaracja())
                UsunKarte(*this, *liczacy, liczacy->K<QWidget>(NazwaKrajow("ster", f, TypPodatnika())));
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_UmowyOUnikaniuPodwOpodatk)
DAVEVO_KROK(TfmKreatorKrok_KwotyDochZZagranicy)
