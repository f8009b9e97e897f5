/*
 * Keeps the three exempt-revenue relief amounts (return, 4+, senior) of one person on one return
 * within the available limit, which a read-only calculator shows. The control table is built once
 * from kUlgi and kUwagi, each relief's controls are named through NazwaUlgi, and the step finds
 * the controls again by the same names. When the user leaves an amount it is capped and the other
 * two are pushed down in their order. MAX fills a relief with what the other two leave, and
 * unticking a relief hides its amount and sets it to 0. InitControls sets the available amount,
 * refits all three and shows the notes that apply.
 */
#include "wizard/steps/przychody_zwolnione.h"

#include "data/deklaracja.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "wizard/steps/karty_przychodow.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"
#include "wizard/ulgi_zerowe.h"

#include <algorithm>
#include <vector>

namespace davevo {

// Keeps ulgi[edytowana] as it is and lets the other two, in index order, take at most what is
// left. Example: dostepna 1000, ulgi {300, 500, 400}, edytowana 1 gives reszta 500. Relief 0 keeps
// 300 (reszta 200) and relief 2 drops to 200, giving {300, 500, 200}. If the edited amount alone
// exceeds dostepna, reszta is negative and the max with 0 sets both others to 0. Negative amounts
// also become 0. edytowana must be 0 to 2.
void PodzielDostepnaKwote(double dostepna, KwotyUlgZwolnien& ulgi, int edytowana)
{
    double reszta = dostepna - ulgi[edytowana];
    for (int i = 0; i < 3; ++i) {
        if (i == edytowana)
            continue;
        ulgi[i] = std::max(0.0, std::min(ulgi[i], reszta));
        reszta -= ulgi[i];
    }
}

// Unlike PodzielDostepnaKwote, this first caps the edited amount itself at dostepna, so the edited
// relief can take the whole limit but no more. For example, 1200 typed against 1000 becomes 1000
// and the other two become 0.
void OpuscKwoteUlgi(double dostepna, KwotyUlgZwolnien& ulgi, int edytowana)
{
    ulgi[edytowana] = std::min(ulgi[edytowana], dostepna);
    PodzielDostepnaKwote(dostepna, ulgi, edytowana);
}

// Subtracts the other two amounts from dostepna without flooring at 0, so the result is negative
// when they already exceed it. Example: dostepna 1000, ulgi {300, 500, 200}, ulga 1 gives 1000 −
// 300 − 200 = 500.
double KwotaMaxUlgi(double dostepna, const KwotyUlgZwolnien& ulgi, int ulga)
{
    double max = dostepna;
    for (int i = 0; i < 3; ++i)
        if (i != ulga)
            max -= ulgi[i];
    return max;
}

namespace {

// Prefix of every control name of the step, joined to the following literals at compile time; it
// is undefined again before the namespace closes.
#define PZ "kre_PrzychodyZwolnione_"

// The three reliefs in their order: return, 4+, senior.
struct UlgaZwolnienia {
    const char* nazwa; // in the control names
    const char* naglowek;
    const char* pomoc;
};

// Indexed 0 to 2 in the same order as KwotyUlgZwolnien, so kUlgi[i] names the controls of amount
// i; pomoc is the name of the relief's help button.
const UlgaZwolnienia kUlgi[] = {
    {"powrot", "Ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy o podatku dochodowym:",
     PZ "par_art_21_ust__1_pkt_152"},
    {"4plus", "Ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy o podatku dochodowym:",
     PZ "par_art_21_ust__1_pkt_153"},
    {"senior", "Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy o podatku dochodowym:",
     PZ "par_art_21_ust__1_pkt_154"},
};

// "kom_pit36_36L_28_ulga_powrot_przychod_wlasne" and its kin.
QString NazwaUlgi(const char* rodzaj, const UlgaZwolnienia& u, const char* koncowka)
{
    // Builds a relief control name from prefix, kind and suffix. For example, ("btn", kUlgi[0],
    // "_wlasne_max") gives
    // "kre_PrzychodyZwolnione_btn_pit36_36L_28_ulga_powrot_przychod_wlasne_max". The constructor
    // and the accessors rebuild the same names to find the controls.
    return QStringLiteral(PZ "%1_pit36_36L_28_ulga_%2_przychod%3")
        .arg(QLatin1String(rodzaj), QLatin1String(u.nazwa), QLatin1String(koncowka));
}

// Note texts for the panels pan_imgwykrzyknik_1 to _3, in this order; InitControls shows each
// under its own condition.
const char* const kUwagi[] = {
    "Suma przychodów zwolnionych na podstawie art. 21 ust. 1 pkt 148, 152, 153 i 154 ustawy nie może przekroczyć w "
    "roku podatkowym kwoty 85 528 zł. Limit dotyczy każdego z małżonków odrębnie i obejmuje także zwolnione "
    "przychody z działalności gospodarczej wykazane w innych zeznaniach. Program ogranicza wpisane kwoty do tego "
    "limitu, ale jeśli ulga nie przysługiwała przez cały rok albo przychody dzielą się między ulgi, przychody "
    "podziel samodzielnie.",
    "Limit 85 528 zł dla przychodów zwolnionych na podstawie art. 21 ust. 1 pkt 152–154 ustawy obejmuje poza "
    "przychodami z działalności gospodarczej także zwolnione przychody ze stosunku pracy, z umów zlecenia, z praktyk "
    "absolwenckich i staży uczniowskich oraz z zasiłków macierzyńskich wykazane w innych zeznaniach.",
    "Aby skorzystać z dodatkowego zwolnienia przychodów ze stosunku pracy, z umów zlecenia lub z zasiłków "
    "macierzyńskich do wysokości zwolnienia przychodów z działalności gospodarczej, dodaj te kwoty z otrzymanych "
    "informacji PIT-11 i PIT-11A/40A.",
};

const std::vector<KontrolkaKroku>& Kontrolki()
{
    // Built on the first call only, as a function-local static; t turns each QString made below
    // into the const char* a row holds.
    static const TabelaKontrolek tabela = [] {
        TabelaKontrolek tk;
        auto t = [&tk](const QString& s) { return tk.t(s); };
        std::vector<KontrolkaKroku>& w = tk.wiersze;
        w = {
            {PZ "panelTop", kPanel, "", "", 0, 0, 760, 52, "top;tab=0"},
            {PZ "lab_panelTop", kLabel, PZ "panelTop",
             "Podaj przychody z pozarolniczej działalności gospodarczej zwolnione od podatku na podstawie art. 21 ust. "
             "1 pkt 152, 153 i 154 ustawy:",
             16, 8, 720, 36, "wrap;bold"},
            {PZ "pan_pozostale", kPanel, "", "", 0, 1, 760, 40, "top;tab=1"},
            {PZ "lab_pit36_36L_28_ulga_przychod_pozostale", kLabel, PZ "pan_pozostale", "", 16, 10, 480, 20, ""},
            {PZ "kom_pit36_36L_28_ulga_przychod_pozostale", kCalculator, PZ "pan_pozostale", "", 500, 8, 150, 24,
             "dec=2;readonly;disabled"},
        };
        // Running counter for the top-level panels. It serves both as the position field and as
        // the tab=N option, continuing after the fixed panels 0 and 1, so the reliefs take 2 to 4
        // and the notes 5 to 7.
        int tab = 2;
        for (const UlgaZwolnienia& u : kUlgi) {
            const char* p = t(QStringLiteral(PZ "pan_ulga_%1").arg(QLatin1String(u.nazwa)));
            w.push_back({p, kPanel, "", "", 0, tab, 760, 84, t(QStringLiteral("top;tab=%1").arg(tab))});
            w.push_back({t(QStringLiteral(PZ "lab_ulga_%1").arg(QLatin1String(u.nazwa))), kLabel, p, u.naglowek, 16,
                         8, 660, 20, "bold"});
            w.push_back({u.pomoc, kButton, p, "", 690, 8, 20, 20, ""});
            // Sub-panel under the heading row, holding the checkbox, the amount and its MAX
            // button; Widocznosc shows or hides the last two.
            const char* pod = t(NazwaUlgi("pan", u, "_pod"));
            w.push_back({pod, kPanel, p, "", 0, 34, 760, 44, ""});
            w.push_back({t(NazwaUlgi("kom", u, "_wlasne_tak")), kCheckbox, pod, "Chcę podać kwotę ulgi", 32, 10, 300,
                         22, "tab=0"});
            w.push_back({t(NazwaUlgi("kom", u, "_wlasne")), kComboFloat, pod, "", 340, 8, 150, 24, "dec=2;tab=1"});
            w.push_back({t(NazwaUlgi("btn", u, "_wlasne_max")), kButton, pod, "", 500, 8, 60, 24, ""});
            ++tab;
        }
        // Counts from 1 so the names match pan_imgwykrzyknik_1 to _3 used in InitControls.
        int n = 0;
        for (const char* uwaga : kUwagi) {
            ++n;
            const char* p = t(QStringLiteral(PZ "pan_imgwykrzyknik_%1").arg(n));
            w.push_back({p, kPanel, "", "", 0, tab, 760, 92, t(QStringLiteral("top;tab=%1").arg(tab))});
            w.push_back({t(QStringLiteral(PZ "imgwykrzyknik_%1").arg(n)), kButton, p, "", 16, 10, 20, 20, ""});
            w.push_back({t(QStringLiteral(PZ "lab_imgwykrzyknik_%1").arg(n)), kLabel, p, uwaga, 44, 6, 690, 80,
                         "wrap"});
            ++tab;
        }
        return tk;
    }();
    return tabela.wiersze;
}

} // namespace

// The exempt business revenue of one person on one return, per relief,
// within the part of the person's limit still available. The transfer of
// incomes and reliefs writes it into the return.
class TfmKreatorKrok_PrzychodyZwolnione final : public TwzfmKreatorKrok {
public:
    // Each relief i gets three handlers, with i captured by value. Leaving its amount refits the
    // three, MAX fills it, and its checkbox reruns Widocznosc for all three reliefs.
    explicit TfmKreatorKrok_PrzychodyZwolnione(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(Kontrolki());
        for (int i = 0; i < 3; ++i) {
            connect(Kwota(i), &TVevavuCombo::OnExit, this, [this, i] { OpuscKwote(i); });
            auto* max = K<TVevavuButton>(NazwaUlgi("btn", kUlgi[i], "_wlasne_max"));
            UstawTekstPrzycisku(max, QStringLiteral("MAX"));
            connect(max, &TVevavuButton::OnClick, this, [this, i] { Max(i); });
            connect(Tak(i), &TSCCheckbox::OnClick, this, [this] { Widocznosc(); });
        }
    }

    QString GetNazwa() override
    {
        // The person comes from TypPodatnika; trimmed drops any outer whitespace of the assembled
        // title.
        const QString osoba = TypPodatnika() == tpMalzonek ? QStringLiteral(" małżonka") : QStringLiteral(" podatnika");
        return (QStringLiteral("Przychody zwolnione") + osoba + QStringLiteral(" (") + NazwaDeklaracji(Deklaracja()) +
                QLatin1Char(')'))
            .trimmed();
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const bool malzonek = TypPodatnika() == tpMalzonek;
        // Note 3 shows when the person's source answers count any PIT-11 or PIT-11A. Note 1 shows
        // when the taxpayer, not the spouse, has a PIT-36 or PIT-37. Note 2 shows when either
        // person has a PIT-36L or PIT-28.
        const OdpowiedziZrodel o = OdczytajZrodla(KrokZrodel(*this, TypPodatnika()));
        PokazKontrolke(*this, QStringLiteral(PZ "pan_imgwykrzyknik_3"), o.pit11 > 0 || o.pit11A > 0);
        PokazKontrolke(*this, QStringLiteral(PZ "pan_imgwykrzyknik_1"),
                       JestZeznanie(*this, dPIT36, tpPodatnik) || JestZeznanie(*this, dPIT37, tpPodatnik));
        bool drugie = false;
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            drugie = drugie || JestZeznanie(*this, dPIT36L, osoba) || JestZeznanie(*this, dPIT28, osoba);
        PokazKontrolke(*this, QStringLiteral(PZ "pan_imgwykrzyknik_2"), drugie);
        // The available amount must be set before the refit below, which reads it.
        UstawWynik(Dostepna(), KwotaDodatkowychUlg(*this, Deklaracja(), TypPodatnika()));
        // Refits once per relief in order, each pass keeping that relief. Example: available 1000
        // and {800, 600, 0}: pass 0 gives {800, 200, 0}, and passes 1 and 2 leave it unchanged.
        for (int i = 0; i < 3; ++i)
            Podziel(i);
        // Runs after the refit, so unticked reliefs end at 0 whatever the refit gave them.
        Widocznosc();
        K<TSCLabel>(QStringLiteral(PZ "lab_pit36_36L_28_ulga_przychod_pozostale"))
            ->setText(QStringLiteral("Łączna kwota dodatkowych ulg dla ") +
                      (malzonek ? QStringLiteral("małżonka") : QStringLiteral("podatnika")) +
                      QStringLiteral(" wynosi:"));
        // Called after every show and hide above.
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override { TwzfmKreatorKrok::PrzepiszDoAktywnych(); }

private:
    // The accessors look the controls up by name on every call, using the same NazwaUlgi names the
    // table used.
    TVevavuComboFloat* Kwota(int i) const { return K<TVevavuComboFloat>(NazwaUlgi("kom", kUlgi[i], "_wlasne")); }
    TSCCheckbox* Tak(int i) const { return K<TSCCheckbox>(NazwaUlgi("kom", kUlgi[i], "_wlasne_tak")); }
    TSCPopupCalculator* Dostepna() const
    {
        return K<TSCPopupCalculator>(QStringLiteral(PZ "kom_pit36_36L_28_ulga_przychod_pozostale"));
    }
    KwotyUlgZwolnien Kwoty() const { return {Kwota(0)->Value(), Kwota(1)->Value(), Kwota(2)->Value()}; }
    void Ustaw(const KwotyUlgZwolnien& k)
    {
        for (int i = 0; i < 3; ++i)
            Kwota(i)->SetValue(k[i]);
    }
    // Refit without capping relief i itself; used at start-up for each relief.
    void Podziel(int i)
    {
        KwotyUlgZwolnien k = Kwoty();
        PodzielDostepnaKwote(Dostepna()->Value(), k, i);
        Ustaw(k);
    }
    // Runs when the user leaves relief i's amount: the amount is capped at the available amount,
    // then the other two are refitted.
    void OpuscKwote(int i)
    {
        KwotyUlgZwolnien k = Kwoty();
        OpuscKwoteUlgi(Dostepna()->Value(), k, i);
        Ustaw(k);
    }
    // Offers relief i what the other two leave; the value goes through UstawKwoteOgraniczona
    // rather than being set directly.
    void Max(int i) { UstawKwoteOgraniczona(Kwota(i), KwotaMaxUlgi(Dostepna()->Value(), Kwoty(), i)); }
    // Only the reliefs the user claims show their amount; the others are 0.
    void Widocznosc()
    {
        for (int i = 0; i < 3; ++i) {
            const bool tak = Tak(i)->Checked();
            PokazKontrolke(*this, Kwota(i)->objectName(), tak);
            PokazKontrolke(*this, NazwaUlgi("btn", kUlgi[i], "_wlasne_max"), tak);
            // Zeroing matters because Kwoty reads hidden amounts too: an unticked relief then
            // takes no share in later refits or MAX.
            if (!tak)
                Kwota(i)->SetValue(0);
        }
    }
};

#undef PZ

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_PrzychodyZwolnione)
