/*
 * Builds the wizard step that asks for amounts added back to the tax (PIT-36/37, PIT-36L) or to
 * the lump sum (PIT-28), per person, with their titles and the foreign tax PIT-28 counts. The
 * constructor creates every control from kKontrolki and wires the help button and the clamp of the
 * art. 27 part. InitControls first shows the panels of the returns present (kPanele), then reads
 * which groups of returns ended up visible to pick the label and heading texts.
 * PrzepiszDoAktywnych copies the entered values into the returns through kPrzepisania, then hands
 * the PIT-36/37 amount to PrzepiszDoliczenieDoPodatku.
 */
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

namespace {

// Prefix of this step's control names, joined to each suffix by adjacent string-literal
// concatenation, so every table entry stays one plain literal; it is undefined again after the
// class so it cannot leak into other steps.
#define DP "kre_DoliczeniaDoPodatkuRyczaltu_"

// Rows are name, kind, parent, text, x, y, width, height and options; the eleven top-level panels
// carry y 0 to 10 and tab 0 to 10 in listing order, and children are placed inside their parent
// panel.
const KontrolkaKroku kKontrolki[] = {
    {"pan1", kPanel, "", "", 0, 0, 760, 40, "top;tab=0"},
    {"fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu_lab_podaj_kwote_doliczen", kLabel, "pan1",
     "Podaj kwotę doliczeń do podatku", 16, 10, 680, 20, "bold"},
    {DP "link_doliczenia", kButton, "pan1", "", 716, 10, 20, 20,
     "hint=/jak-rozliczyc-pit/doliczenia-dochodu-podatku"},
    {"SCPanel1", kPanel, "", "", 0, 1, 760, 36, "top;tab=1"},
    {DP "imgpytanie_1", kButton, "SCPanel1", "", 16, 6, 20, 20, ""},
    {DP "lab_sprawdz", kLabel, "SCPanel1",
     "Sprawdź kiedy musisz wykazać i doliczyć kwoty uprzednio odliczone od podatku.", 44, 8, 680, 20, ""},

    {DP "pan_pit36_37_doliczenie_do_podatku", kPanel, "", "", 0, 2, 760, 36, "top;tab=2"},
    {DP "lab_pit36_37_doliczenie_do_podatku", kLabel, DP "pan_pit36_37_doliczenie_do_podatku", "", 16, 8, 300, 20,
     ""},
    WierszKontrolki(nazwy::DoliczeniaDoPodatkuRyczaltu::kom_pit36_37_doliczenie_do_podatku,
                    DP "pan_pit36_37_doliczenie_do_podatku", "", 320, 6, 140, 24, "dec=2;tab=0"),
    {DP "pan_pit36_37_doliczenie_do_podatku_tytul", kPanel, "", "", 0, 3, 760, 36, "top;tab=3"},
    {DP "lab_pit36_37_doliczenie_do_podatku_tytul", kLabel, DP "pan_pit36_37_doliczenie_do_podatku_tytul",
     "Tytułem:", 16, 8, 300, 20, ""},
    {DP "kom_pit36_37_doliczenie_do_podatku_tytul", kMaskEdit, DP "pan_pit36_37_doliczenie_do_podatku_tytul", "", 320,
     6, 416, 24, "tab=0"},

    {DP "pan_pit36L_doliczenie_do_podatku", kPanel, "", "", 0, 4, 760, 68, "top;tab=4"},
    {DP "lab_pit36L_doliczenie_do_podatku", kLabel, DP "pan_pit36L_doliczenie_do_podatku", "", 16, 8, 300, 20, ""},
    {DP "kom_pit36L_doliczenie_do_podatku", kComboFloat, DP "pan_pit36L_doliczenie_do_podatku", "", 320, 6, 140, 24,
     "dec=2;tab=0"},
    {DP "lab_pit36L_doliczenie_do_podatku_tytul", kLabel, DP "pan_pit36L_doliczenie_do_podatku", "Tytułem:", 16, 40,
     300, 20, ""},
    {DP "kom_pit36L_doliczenie_do_podatku_tytul", kMaskEdit, DP "pan_pit36L_doliczenie_do_podatku", "", 320, 38, 416,
     24, "tab=1"},
    {DP "pan_pit36L_doliczenie_do_podatku_malz", kPanel, "", "", 0, 5, 760, 68, "top;tab=5"},
    {DP "lab_pit36L_doliczenie_do_podatku_malz", kLabel, DP "pan_pit36L_doliczenie_do_podatku_malz", "", 16, 8, 300,
     20, ""},
    {DP "kom_pit36L_doliczenie_do_podatku_malz", kComboFloat, DP "pan_pit36L_doliczenie_do_podatku_malz", "", 320, 6,
     140, 24, "dec=2;tab=0"},
    {DP "lab_pit36L_doliczenie_do_podatku_tytul_malz", kLabel, DP "pan_pit36L_doliczenie_do_podatku_malz", "Tytułem:",
     16, 40, 300, 20, ""},
    {DP "kom_pit36L_doliczenie_do_podatku_tytul_malz", kMaskEdit, DP "pan_pit36L_doliczenie_do_podatku_malz", "", 320,
     38, 416, 24, "tab=1"},

    {DP "pan_pit28_doliczenie_do_ryczaltu", kPanel, "", "", 0, 6, 760, 84, "top;tab=6"},
    {DP "lab_pit28_doliczenie_do_ryczaltu", kLabel, DP "pan_pit28_doliczenie_do_ryczaltu", "", 16, 8, 300, 20, ""},
    {DP "kom_pit28_doliczenie_do_ryczaltu", kComboFloat, DP "pan_pit28_doliczenie_do_ryczaltu", "", 320, 6, 140, 24,
     "dec=2;tab=0"},
    {DP "lab_pit28_doliczenie_do_ryczaltu_art27_ust8_pod", kLabel, DP "pan_pit28_doliczenie_do_ryczaltu",
     "W tym doliczenie wynikające z zastosowania art. 27 ust. 8 ustawy o podatku dochodowym w związku z art. 12 ust. "
     "12 ustawy",
     32, 38, 420, 40, "wrap"},
    {DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod", kComboFloat, DP "pan_pit28_doliczenie_do_ryczaltu",
     "", 460, 44, 140, 24, "dec=2;tab=1"},
    {DP "pan_pit28_doliczenie_do_ryczaltu_malz", kPanel, "", "", 0, 7, 760, 84, "top;tab=7"},
    {DP "lab_pit28_doliczenie_do_ryczaltu_malz", kLabel, DP "pan_pit28_doliczenie_do_ryczaltu_malz", "", 16, 8, 300,
     20, ""},
    {DP "kom_pit28_doliczenie_do_ryczaltu_malz", kComboFloat, DP "pan_pit28_doliczenie_do_ryczaltu_malz", "", 320, 6,
     140, 24, "dec=2;tab=0"},
    {DP "lab_pit28_doliczenie_do_ryczaltu_art27_ust8_malz", kLabel, DP "pan_pit28_doliczenie_do_ryczaltu_malz",
     "W tym doliczenie wynikające z zastosowania art. 27 ust. 8 ustawy o podatku dochodowym w związku z art. 12 ust. "
     "12 ustawy",
     32, 38, 420, 40, "wrap"},
    {DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_malz", kComboFloat,
     DP "pan_pit28_doliczenie_do_ryczaltu_malz", "", 460, 44, 140, 24, "dec=2;tab=1"},

    {DP "pan_pit28_podatek_za_granica", kPanel, "", "", 0, 8, 760, 56, "top;tab=8"},
    {DP "lab_pit28_podatek_za_granica", kLabel, DP "pan_pit28_podatek_za_granica",
     "Podaj kwotę podatku zapłaconego za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy\r\no podatku dochodowym w "
     "związku z art. 12 ust. 12 ustawy",
     16, 8, 660, 40, "bold;wrap"},
    {DP "par_art_27_ust_9_i_9a", kButton, DP "pan_pit28_podatek_za_granica", "", 688, 8, 20, 20, ""},
    {DP "par_Art_12_ust_12", kButton, DP "pan_pit28_podatek_za_granica", "", 716, 8, 20, 20, ""},
    {DP "pan_pit28_podatek_za_granica_pod", kPanel, "", "", 0, 9, 760, 36, "top;tab=9"},
    {DP "lab_pit28_podatek_za_granica_pod", kLabel, DP "pan_pit28_podatek_za_granica_pod", "Kwota podatku - podatnik:",
     16, 8, 300, 20, ""},
    {DP "kom_pit28_podatek_za_granica", kComboFloat, DP "pan_pit28_podatek_za_granica_pod", "", 320, 6, 140, 24,
     "dec=2;tab=0"},
    {DP "pan_pit28_podatek_za_granica_malz", kPanel, "", "", 0, 10, 760, 36, "top;tab=10"},
    {DP "lab_pit28_podatek_za_granica_malz", kLabel, DP "pan_pit28_podatek_za_granica_malz",
     "Kwota podatku - małżonek:", 16, 8, 300, 20, ""},
    {DP "kom_pit28_podatek_za_granica_malz", kComboFloat, DP "pan_pit28_podatek_za_granica_malz", "", 320, 6, 140, 24,
     "dec=2;tab=0"},
};

// The panels of each return; the foreign-tax heading goes with either
// person's PIT-28.
const PanelFormy kPanele[] = {
    {DP "pan_pit36_37_doliczenie_do_podatku", dPIT36, tpPodatnik},
    {DP "pan_pit36_37_doliczenie_do_podatku", dPIT37, tpPodatnik},
    {DP "pan_pit36_37_doliczenie_do_podatku_tytul", dPIT36, tpPodatnik},
    {DP "pan_pit36_37_doliczenie_do_podatku_tytul", dPIT37, tpPodatnik},
    {DP "pan_pit36L_doliczenie_do_podatku", dPIT36L, tpPodatnik},
    {DP "pan_pit36L_doliczenie_do_podatku_malz", dPIT36L, tpMalzonek},
    {DP "pan_pit28_doliczenie_do_ryczaltu", dPIT28, tpPodatnik},
    {DP "pan_pit28_doliczenie_do_ryczaltu_malz", dPIT28, tpMalzonek},
    {DP "pan_pit28_podatek_za_granica", dPIT28, tpPodatnik},
    {DP "pan_pit28_podatek_za_granica", dPIT28, tpMalzonek},
    {DP "pan_pit28_podatek_za_granica_pod", dPIT28, tpPodatnik},
    {DP "pan_pit28_podatek_za_granica_malz", dPIT28, tpMalzonek},
};

// The amount labels: the text with one group of returns, and with more.
struct EtykietaDoliczen {
    // Object name of the label whose text InitControls replaces.
    const char* etykieta;
    // Text used when exactly one group of returns is on screen.
    const char* jednaGrupa;
    // Text used otherwise; it names the return so the two persons' amounts on different returns
    // can be told apart.
    const char* wieleGrup;
};

// Only the PIT-36L and PIT-28 labels are listed; the PIT-36/37 amount label is set apart in
// InitControls because its multi-group text comes from TekstDlaPit36_37.
const EtykietaDoliczen kEtykiety[] = {
    {DP "lab_pit36L_doliczenie_do_podatku", "Kwota doliczeń - podatnik:",
     "Kwota doliczeń dla PIT-36L - podatnik:"},
    {DP "lab_pit36L_doliczenie_do_podatku_malz", "Kwota doliczeń - małżonek:", "Kwota doliczeń dla PIT-36L - małżonek:"},
    {DP "lab_pit28_doliczenie_do_ryczaltu", "Kwota doliczeń - podatnik:",
     "Kwota doliczeń dla PIT-28 - podatnik:"},
    {DP "lab_pit28_doliczenie_do_ryczaltu_malz", "Kwota doliczeń - małżonek", "Kwota doliczeń dla PIT-28 - małżonek"},
};

// Each row is step control, return, person and the cell written on that return for that person;
// the shared PIT-36/37 title feeds two cells, one per return, and spouse rows reuse the taxpayer's
// cell names with tpMalzonek selecting the other person's report.
const PrzepisanieKomorki kPrzepisania[] = {
    {DP "kom_pit28_doliczenie_do_ryczaltu", dPIT28, tpPodatnik, "kom_pit28_doliczenie_do_ryczaltu"},
    {DP "kom_pit28_podatek_za_granica", dPIT28, tpPodatnik, "kom_pit28_podatek_za_granica"},
    {DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod", dPIT28, tpPodatnik,
     "kom_pit28_doliczenie_do_ryczaltu_art27_ust8"},
    {DP "kom_pit28_doliczenie_do_ryczaltu_malz", dPIT28, tpMalzonek, "kom_pit28_doliczenie_do_ryczaltu"},
    {DP "kom_pit28_podatek_za_granica_malz", dPIT28, tpMalzonek, "kom_pit28_podatek_za_granica"},
    {DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_malz", dPIT28, tpMalzonek,
     "kom_pit28_doliczenie_do_ryczaltu_art27_ust8"},
    {DP "kom_pit36_37_doliczenie_do_podatku_tytul", dPIT37, tpPodatnik, "kom_pit37_doliczenie_do_podatku_tytul"},
    {DP "kom_pit36_37_doliczenie_do_podatku_tytul", dPIT36, tpPodatnik, "kom_pit36_doliczenie_do_podatku_tytul"},
    {DP "kom_pit36L_doliczenie_do_podatku", dPIT36L, tpPodatnik, "kom_pit36L_doliczenia_do_podatku"},
    {DP "kom_pit36L_doliczenie_do_podatku_tytul", dPIT36L, tpPodatnik, "kom_pit36L_doliczenie_do_podatku_tytul"},
    {DP "kom_pit36L_doliczenie_do_podatku_malz", dPIT36L, tpMalzonek, "kom_pit36L_doliczenia_do_podatku"},
    {DP "kom_pit36L_doliczenie_do_podatku_tytul_malz", dPIT36L, tpMalzonek, "kom_pit36L_doliczenie_do_podatku_tytul"},
};

// Per person: the PIT-28 additions and the part of them due to art. 27
// ust. 8, which cannot exceed them.
const std::pair<const char*, const char*> kCzesciArt27[] = {
    {DP "kom_pit28_doliczenie_do_ryczaltu", DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod"},
    {DP "kom_pit28_doliczenie_do_ryczaltu_malz", DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_malz"},
};

} // namespace

// Amounts deducted before that are added back to the tax or the lump sum, per
// return, with their titles, and the tax paid abroad that PIT-28 counts.
class TfmKreatorKrok_DoliczeniaDoPodatkuRyczaltu final : public TwzfmKreatorKrok {
public:
    // Zbuduj must come first: every K<> lookup that follows names a control it creates from
    // kKontrolki.
    explicit TfmKreatorKrok_DoliczeniaDoPodatkuRyczaltu(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        auto* pytanie = K<TVevavuButton>(QStringLiteral(DP "imgpytanie_1"));
        pytanie->setCursor(Qt::PointingHandCursor);
        connect(pytanie, &TVevavuButton::OnClick, this,
                [] { glowna::ShowHelpWithParameter(QStringLiteral("Doliczenia_do_podatku")); });
        // Both the totals and the parts are wired, so leaving either field re-clamps: with a total
        // of 500 a part typed as 800 drops to 500, and lowering the total from 500 to 300 with a
        // part of 400 drops the part to 300.
        for (const char* n :
             {DP "kom_pit28_doliczenie_do_ryczaltu", DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_pod",
              DP "kom_pit28_doliczenie_do_ryczaltu_malz", DP "kom_pit28_kom_pit28_doliczenie_do_ryczaltu_art27_ust8_malz"})
            connect(K<TVevavuComboFloat>(QLatin1String(n)), &TVevavuComboFloat::OnExit, this,
                    [this] { OgraniczCzesciArt27(); });
        UstawAdresyLinkow(*this);
    }

    QString GetNazwa() override { return QStringLiteral("Doliczenia"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Panels are shown before the flags below are read, since those flags come from the
        // panels' hidden state.
        PokazPaneleFormularzy(*this, kPanele);
        // isHidden reads the widget's own hidden flag rather than on-screen visibility, so the
        // test holds even while the step itself is not displayed.
        auto pokazany = [this](const char* panel) { return !K<QWidget>(QLatin1String(panel))->isHidden(); };
        const bool g36_37 = pokazany(DP "pan_pit36_37_doliczenie_do_podatku");
        const bool g36L = pokazany(DP "pan_pit36L_doliczenie_do_podatku") ||
                          pokazany(DP "pan_pit36L_doliczenie_do_podatku_malz");
        const bool g28 =
            pokazany(DP "pan_pit28_doliczenie_do_ryczaltu") || pokazany(DP "pan_pit28_doliczenie_do_ryczaltu_malz");
        // Exactly one of the three groups must be visible for the short texts; for PIT-37 with
        // PIT-28 the sum is 2 and the labels name their returns, and with no group shown the sum
        // is 0, which also takes the long texts.
        const bool jedna = int(g36_37) + int(g36L) + int(g28) == 1;
        K<TSCLabel>(QStringLiteral(DP "lab_pit36_37_doliczenie_do_podatku"))
            ->setText(jedna ? QStringLiteral("Kwota doliczeń:")
                            : TekstDlaPit36_37(*this, QStringLiteral("Kwota doliczeń dla PIT-[36, 37]:")));
        for (const EtykietaDoliczen& e : kEtykiety)
            K<TSCLabel>(QLatin1String(e.etykieta))->setText(QString::fromUtf8(jedna ? e.jednaGrupa : e.wieleGrup));
        // The heading says tax by default, lump sum when PIT-28 is the only group, and both when
        // PIT-28 appears alongside another group.
        QString naglowek = QStringLiteral("Podaj kwotę doliczeń do podatku");
        if (g28)
            naglowek = jedna ? QStringLiteral("Podaj kwotę doliczeń do ryczałtu")
                             : QStringLiteral("Podaj kwotę doliczeń do podatku / ryczałtu");
        K<TSCLabel>(QStringLiteral("fmKreatorKrok_DoliczeniaDoPodatkuRyczaltu_lab_podaj_kwote_doliczen"))
            ->setText(naglowek);
    }

    void PrzepiszDoAktywnych() override
    {
        // The base copy runs first, then the table-driven cell copies, then the shared helper for
        // the PIT-36/37 amount, which kPrzepisania does not list.
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        PrzepiszKomorki(*this, kPrzepisania);
        PrzepiszDoliczenieDoPodatku(*this);
    }

private:
    // Checks both persons on every call, whichever field fired; it only ever lowers a part to its
    // total, so a total of 0 forces the part to 0 and a part below its total is left as typed.
    void OgraniczCzesciArt27()
    {
        for (const auto& [doliczenia, czesc] : kCzesciArt27) {
            const double razem = K<TVevavuComboFloat>(QLatin1String(doliczenia))->Value();
            TVevavuComboFloat* c = K<TVevavuComboFloat>(QLatin1String(czesc));
            if (c->Value() > razem)
                c->SetValue(razem);
        }
    }
};

#undef DP

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_DoliczeniaDoPodatkuRyczaltu)
