/*
 * Defines three wizard steps, each built from a static control table that is filled on first use.
 * In each step, InitControls shows only the panels that apply to the returns in the set, and
 * PrzepiszDoAktywnych copies the entered values into those returns' report cells. The first step
 * collects the article 45(3c) income amount for each return and person. The second step offers the
 * further forms with checkboxes and inserts the third step only when at least one box is ticked.
 * The third step reads those checkboxes from the second step through the shared name constants
 * (kCfr1, kPitD, kPitSE) and asks for the matching details.
 */
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

namespace davevo {

namespace {

// Name prefixes joined to other literals by adjacent-literal concatenation, so I "pan_naglowek"
// becomes a single string at compile time; every control of a step shares its prefix.
#define I "kre_InformacjaDochodyArt45Ust3c_"
#define F "kre_FormularzeZgloszeniowe_"
#define IZ "kre_InformacjeOZalacznikach_"

// The income under article 45(3c) of one return and person.
struct DochodArt45 {
    // The PIT-36L, PIT-38 and PIT-39 rows add _pod or _mal so that the taxpayer's and the spouse's
    // controls get distinct names even though they share a komorka.
    const char* czesc; // control part after "kom_"
    TDeklaracja forma;
    TTypPodatnika osoba;
    // Cell name in the return's report that receives the amount; taxpayer and spouse rows use the
    // same cell because each person's return has its own report.
    const char* komorka;
    // Shown only while two or more rows are visible; InitControls replaces it with a generic
    // caption when exactly one row is shown.
    const char* etykieta;
};
// Row order fixes both the on-screen order of the panels and their tab indices, 1 to 8.
const DochodArt45 kDochody[] = {
    {"pit36_informacja_dochod_art45_ust3c", dPIT36, tpPodatnik, "kom_pit36_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-36"},
    {"pit37_informacja_dochod_art45_ust3c", dPIT37, tpPodatnik, "kom_pit37_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-37"},
    {"pit36L_informacja_dochod_art45_ust3c_pod", dPIT36L, tpPodatnik, "kom_pit36L_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-36L"},
    {"pit36L_informacja_dochod_art45_ust3c_mal", dPIT36L, tpMalzonek, "kom_pit36L_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-36L małżonka"},
    {"pit38_informacja_dochod_art45_ust3c_pod", dPIT38, tpPodatnik, "kom_pit38_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-38"},
    {"pit38_informacja_dochod_art45_ust3c_mal", dPIT38, tpMalzonek, "kom_pit38_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-38 małżonka"},
    {"pit39_informacja_dochod_art45_ust3c_pod", dPIT39, tpPodatnik, "kom_pit39_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-39"},
    {"pit39_informacja_dochod_art45_ust3c_mal", dPIT39, tpMalzonek, "kom_pit39_informacja_dochod_art45_ust3c",
     "Podaj dane dla PIT-39 małżonka"},
};
// For example, rodzaj "pan" with the PIT-37 row gives
// "kre_InformacjaDochodyArt45Ust3c_pan_pit37_informacja_dochod_art45_ust3c"; the same call with
// "lab" and "kom" names that row's label and combo.
QString NazwaDochodu(const char* rodzaj, const DochodArt45& d)
{
    return QStringLiteral(I) + QLatin1String(rodzaj) + QLatin1Char('_') + QLatin1String(d.czesc);
}

std::span<const KontrolkaKroku> KontrolkiDochodow()
{
    // The table is static, so its rows are added on the first call and later instances of the step
    // get the same rows back.
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    // The header panel takes tab 0, so the per-return panels that follow start at tab 1.
    t.Dodaj(I "pan_naglowek", kPanel, "", "", 0, 0, 760, 56, "top;tab=0");
    t.Dodaj(I "lab_naglowek", kLabel, I "pan_naglowek",
            "Podaj kwotę dochodów z odsetek, dyskonta, dywidend i udziałów w funduszach opodatkowanych zryczałtowanym "
            "podatkiem 19% (art. 45 ust. 3c ustawy):",
            16, 8, 730, 40, "bold;wrap");
    int tab = 1;
    for (const DochodArt45& d : kDochody) {
        const std::string panel = NazwaDochodu("pan", d).toStdString();
        // Each row panel starts hidden; InitControls reveals only the rows whose return exists.
        t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 32, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(NazwaDochodu("lab", d).toStdString(), kLabel, panel, d.etykieta, 40, 6, 330, 20);
        t.Dodaj(NazwaDochodu("kom", d).toStdString(), kComboFloat, panel, "", 380, 4, 140, 24, "dec=2;tab=0");
    }
    return t.Wiersze();
}

} // namespace

// The income taxed at the flat 19% under article 45(3c), per return and person.
class TfmKreatorKrok_InformacjaDochodyArt45Ust3c final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_InformacjaDochodyArt45Ust3c(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiDochodow());
    }

    QString GetNazwa() override { return QStringLiteral("Informacje o dochodach"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Counts the visible rows, adding each bool as 0 or 1.
        int pokazane = 0;
        for (const DochodArt45& d : kDochody) {
            const bool jest = JestZeznanie(*this, d.forma, d.osoba);
            PokazKontrolke(*this, NazwaDochodu("pan", d), jest);
            pokazane += jest;
        }
        // Runs as a second pass because the caption depends on the final count. With only a
        // PIT-37, pokazane is 1 and the label reads "Kwota dochodów"; with PIT-36 and PIT-38 it is
        // 2 and each row keeps its own etykieta.
        for (const DochodArt45& d : kDochody)
            K<TSCLabel>(NazwaDochodu("lab", d))
                ->setText(pokazane == 1 ? QStringLiteral("Kwota dochodów") : QString::fromUtf8(d.etykieta));
        // Called after every show and hide in this method so the arrangement reflects the final
        // visibility.
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Passes each row's return type and person so that the amount goes to that person's
        // return, into the cell named by komorka.
        for (const DochodArt45& d : kDochody)
            PrzepiszKontrolke(*this, K<QWidget>(NazwaDochodu("kom", d)), d.forma, d.osoba, QLatin1String(d.komorka));
    }
};

// ---------------------------------------------------------------- registration forms

namespace {

// The checkbox names are shared with the attachments step, which reads them from this step to
// decide what to ask.
const char kPitSE[] = F "kom_pit36_36L_pitSE";
const char kCfr1[] = F "kom_pit36_37_zal_certyfikat";
const char kSser[] = F "kom_pit36_zal_SSER";
const char kPitD[] = F "kom_pit36_37_28_informacja_pitD";
// The position in this array matches podpisy in KontrolkiFormularzy and pokaz in InitControls, so
// these three lists must keep the same order.
const char* const kPolaFormularzy[] = {kPitSE, kCfr1, kSser, kPitD};

std::span<const KontrolkaKroku> KontrolkiFormularzy()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    const std::string g = F "pan_pit36_36L_37_28_pozostale";
    t.Dodaj(g, kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=0");
    t.Dodaj(F "lab_pit36_36L_37_28_pozostale", kLabel, g, "Zaznacz, w przypadku chęci dołączenia do deklaracji", 16, 10,
            700, 20, "bold");
    const char* const podpisy[] = {"PIT/SE", "CFR-1", "SSE-R",
                                   "Informacja dotycząca dołączenia do deklaracji załącznik PIT-D przez podatnika lub "
                                   "małżonka"};
    int tab = 1;
    for (int i = 0; i < 4; ++i) {
        std::string panel = kPolaFormularzy[i];
        // The prefix ends in "_" and is followed by "kom_", so "_kom_" is found at that join;
        // "…Zgloszeniowe_kom_pit36_zal_SSER" becomes "…Zgloszeniowe_pan_pit36_zal_SSER", which is
        // the same name Panel() produces.
        panel.replace(panel.find("_kom_"), 5, "_pan_");
        t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 30, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(kPolaFormularzy[i], kCheckbox, panel, podpisy[i], 40, 4, 700, 22);
    }
    const std::string u = F "pan_pit36_36L_37_28_pozostale_uwaga";
    t.Dodaj(u, kPanel, "", "", 0, 0, 760, 50, "top;hidden;tab=" + std::to_string(tab++));
    // The label is left empty here; InitControls writes its text, which lists the forms that
    // apply.
    t.Dodaj(F "lab_wykrzyknik1", kLabel, u, "", 40, 10, 700, 36, "wrap");
    return t.Wiersze();
}

} // namespace

// Which further forms go with the returns; the details are asked next.
class TfmKreatorKrok_FormularzeZgloszeniowe final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_FormularzeZgloszeniowe(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiFormularzy());
    }

    QString GetNazwa() override { return QStringLiteral("Formularze zgłoszeniowe"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // PIT-36 and PIT-37 are checked for the taxpayer only, while PIT-36L and PIT-28 count for
        // either person.
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        const bool pit37 = JestZeznanie(*this, dPIT37, tpPodatnik);
        const bool pit36L = JestZeznanie(*this, dPIT36L, tpPodatnik) || JestZeznanie(*this, dPIT36L, tpMalzonek);
        const bool pit28 = JestZeznanie(*this, dPIT28, tpPodatnik) || JestZeznanie(*this, dPIT28, tpMalzonek);
        // Visibility of each checkbox, by index: PIT/SE for PIT-36 or PIT-36L, CFR-1 for PIT-36 or
        // PIT-37, SSE-R for PIT-36 only, and PIT-D for PIT-36, PIT-37 or PIT-28.
        const bool pokaz[] = {pit36 || pit36L, pit36 || pit37, pit36, pit36 || pit37 || pit28};
        QString lista;
        for (int i = 0; i < 4; ++i) {
            PokazKontrolke(*this, Panel(kPolaFormularzy[i]), pokaz[i]);
            // Only the first three forms are collected into the warning text; PIT-D never appears
            // in it.
            if (i < 3 && pokaz[i])
                lista += K<TSCCheckbox>(QLatin1String(kPolaFormularzy[i]))->text() + QStringLiteral(", ");
        }
        PokazKontrolke(*this, QStringLiteral(F "pan_pit36_36L_37_28_pozostale"), pit36 || pit37 || pit36L || pit28);
        // Drops the trailing ", ". For example, with only a PIT-37, lista is "CFR-1, " and becomes
        // "CFR-1"; if lista is empty it stays empty.
        lista.chop(2);
        K<TSCLabel>(QStringLiteral(F "lab_wykrzyknik1"))
            ->setText(QStringLiteral("Formularze ") + lista +
                      QStringLiteral(" należy wypełnić poza Kreatorem korzystając z Aktywnych deklaracji."));
        // The warning is shown only when at least one of PIT/SE, CFR-1 or SSE-R is visible.
        PokazKontrolke(*this, QStringLiteral(F "pan_pit36_36L_37_28_pozostale_uwaga"), !lista.isEmpty());
        UporzadkujPanele();
    }

    // After the base call, inserts the single attachments step under this step's list index when
    // any of the four boxes is ticked. Otherwise it returns 0 and inserts nothing.
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        bool ktorykolwiek = false;
        for (const char* p : kPolaFormularzy)
            ktorykolwiek = ktorykolwiek || Zaznaczona(this, QLatin1String(p));
        if (!ktorykolwiek)
            return 0;
        WstawianieKrokow w(*this, czyRekursywnie);
        // Uses tpNieznany and dNieznana because the attachments step covers several returns and
        // both persons rather than one.
        w.Wstaw(QStringLiteral("fmKreatorKrok_InformacjeOZalacznikach"), tpNieznany, dNieznana, 0,
                {.parent = ListIndex()});
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // The name must match the one used in DodajNastepneKroki so that the inserted step is the
        // one removed.
        UsunKroki(*this, {"fmKreatorKrok_InformacjeOZalacznikach"});
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Writes the SSE-R box as 0 or 1 into PIT-36. Only when there is no PIT-36 taxpayer report
        // is the CFR-1 box written to PIT-37, so with both returns present PIT-37 receives nothing
        // from this method.
        if (TVXTReport* r = RaportZestawu(*this, dPIT36, tpPodatnik))
            r->GetCell(QStringLiteral("kom_pit36_zal_SSER"))->SetAsInteger(Zaznaczona(this, QLatin1String(kSser)));
        else if (TVXTReport* r37 = RaportZestawu(*this, dPIT37, tpPodatnik))
            r37->GetCell(QStringLiteral("kom_pit37_zal_certyfikat"))->SetAsInteger(Zaznaczona(this, QLatin1String(kCfr1)));
    }

private:
    // Replaces every "_kom_" occurrence, which gives the same panel name as the construction loop
    // in KontrolkiFormularzy.
    static QString Panel(const char* pole) { return QString::fromLatin1(pole).replace(QLatin1String("_kom_"), QLatin1String("_pan_")); }
};

// ---------------------------------------------------------------- attachment details

namespace {

// A PIT-D notice group: who attaches PIT-D, to which return, the spouse's
// text and its clear button.
struct GrupaPitD {
    const char* panel;
    // The full radio name is przed, then a kRadiaPitD entry, then po.
    const char* przed; // radios: przed + "podatnik" ..
    // The two PIT-28 groups share przed and differ only by po, which keeps their radio names
    // distinct.
    const char* po;    // "" or "_malz"
    // This panel holds the spouse's details text; OdswiezTeksty shows it only when this group's
    // spouse radio is checked.
    const char* panelTekstu;
    const char* tekst;
    const char* wyczysc;
};
const GrupaPitD kGrupy[] = {
    {IZ "pan_pit36_37_PITD_info", IZ "kom_pit36_37_PITD_info_", "", IZ "pan_pit36_37_nip_naz_do_pitd",
     IZ "kom_pit36_37_nip_naz_do_pitd", IZ "btn_wyczysc_pit36_37"},
    {IZ "pan_pit28_PITD_info", IZ "kom_pit28_PITD_info_", "", IZ "pan_pit28_zal_pitD___", IZ "kom_pit28_zal_pitD___",
     IZ "btn_wyczysc_pit28"},
    {IZ "pan_pit28_PITD_info_malz", IZ "kom_pit28_PITD_info_", "_malz", IZ "pan_pit28_zal_pitD____malz",
     IZ "kom_pit28_zal_pitD____malz", IZ "btn_wyczysc_pit28_malz"},
};
// Entries 0 and 1 are the "who attached" radios and sit in the _pan_kto sub-panel; entries 2 to 4
// are the target return and sit in _pan_do. Qt makes radios exclusive per parent, so the two
// choices stay independent.
const char* const kRadiaPitD[] = {"podatnik", "malzonek", "do_PIT28", "do_PIT36", "do_PIT37"};
// For example, kGrupy[2] with i = 1 gives IZ "kom_pit28_PITD_info_malzonek_malz".
QString Radio(const GrupaPitD& g, int i)
{
    return QLatin1String(g.przed) + QLatin1String(kRadiaPitD[i]) + QLatin1String(g.po);
}

// The checkbox that enables the two deduction combos below it; it exists only for the PIT-36/37
// group.
const char kPomimo[] = IZ "ster_pit36_37_PITD_pomimo_podaj_odliczenia";
const char kOdDochodu[] = IZ "kom_pit36_37_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd";
const char kOdPodatku[] = IZ "kom_pit36_37_odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd";
// Order: PIT-36 taxpayer, PIT-36 spouse, PIT-36L taxpayer, PIT-36L spouse. InitControls and
// PrzepiszDoAktywnych use these indices directly.
const char* const kLicznikiSE[] = {IZ "kom_pit36_ile_pitSE_pod", IZ "kom_pit36_ile_pitSE_mal",
                                   IZ "kom_pit36L_ile_pitSE_pod", IZ "kom_pit36L_ile_pitSE_mal"};
QString PanelLicznika(const char* licznik)
{
    return QString::fromLatin1(licznik).replace(QLatin1String("_kom_"), QLatin1String("_pan_"));
}

std::span<const KontrolkaKroku> KontrolkiZalacznikow()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    // The lambda captures this counter, so each top-level panel takes the next tab index in the
    // order it is added, and each one starts hidden.
    int tab = 0;
    auto panel = [&](const std::string& n, int h) {
        t.Dodaj(n, kPanel, "", "", 0, 0, 760, h, "top;hidden;tab=" + std::to_string(tab++));
    };
    panel(IZ "pan_pit36_37_zal_certyfikat", 64);
    t.Dodaj(IZ "lab_pit36_37_zal_certyfikat_naglowek", kLabel, IZ "pan_pit36_37_zal_certyfikat",
            "Podaj liczbę sprawozdań CFR-1 (certyfikatów rezydencji):", 16, 6, 700, 20, "bold");
    t.Dodaj(IZ "lab_pit36_37_zal_certyfikat", kLabel, IZ "pan_pit36_37_zal_certyfikat", "Liczba sprawozdań:", 40, 36,
            300, 20);
    t.Dodaj(IZ "kom_pit36_37_zal_certyfikat", kIntSpin, IZ "pan_pit36_37_zal_certyfikat", "0", 350, 32, 70, 24,
            "min=0;max=99;tab=0");
    panel(IZ "pan_PIT36_37_28_PITD_info_uwaga", 44);
    t.Dodaj(IZ "lab_PIT36_37_28_PITD_info_uwaga", kLabel, IZ "pan_PIT36_37_28_PITD_info_uwaga",
            "Informacje o załącznikach PIT-D wypełniają podatnicy, którzy załącznik PIT-D dołączyli do innego niż "
            "składane zeznanie.",
            16, 6, 730, 36, "wrap");
    // The first heading is empty because InitControls sets it to name the PIT-36 or PIT-37 return
    // at run time.
    const char* const naglowki[] = {"", "Podaj informacje dotyczące załącznika PIT-D dla PIT-28 podatnika",
                                    "Podaj informacje dotyczące załącznika PIT-D dla PIT-28 małżonka"};
    for (int n = 0; n < 3; ++n) {
        const GrupaPitD& g = kGrupy[n];
        panel(g.panel, 96);
        t.Dodaj(std::string(g.panel) + "_lab", kLabel, g.panel, naglowki[n], 16, 6, 730, 20, "bold");
        // Separate sub-panels hold the two radio sets, keeping "who attached" and "to which
        // return" as independent exclusive groups.
        const std::string kto = std::string(g.panel) + "_pan_kto", doK = std::string(g.panel) + "_pan_do";
        t.Dodaj(std::string(g.panel) + "_lab_kto", kLabel, g.panel, "Załącznik PIT-D dołączył(a):", 40, 36, 220, 20);
        t.Dodaj(kto, kPanel, g.panel, "", 270, 32, 260, 26, "tab=0");
        t.Dodaj(Radio(g, 0).toStdString(), kRadio, kto, "podatnik", 0, 2, 110, 22, "tab=0");
        t.Dodaj(Radio(g, 1).toStdString(), kRadio, kto, "małżonek", 120, 2, 110, 22, "tab=1");
        t.Dodaj(std::string(g.panel) + "_lab_do", kLabel, g.panel, "do zeznania:", 40, 66, 220, 20);
        t.Dodaj(doK, kPanel, g.panel, "", 270, 62, 300, 26, "tab=1");
        const char* const zeznania[] = {"PIT-28", "PIT-36", "PIT-37"};
        // Maps i = 2, 3, 4 to PIT-28, PIT-36 and PIT-37 at x = 0, 90 and 180, with tab indices 0
        // to 2.
        for (int i = 2; i < 5; ++i)
            t.Dodaj(Radio(g, i).toStdString(), kRadio, doK, zeznania[i - 2], (i - 2) * 90, 2, 86, 22,
                    "tab=" + std::to_string(i - 2));
        t.Dodaj(g.wyczysc, kButton, g.panel, "", 600, 62, 100, 24);
        panel(g.panelTekstu, 64);
        t.Dodaj(std::string(g.panelTekstu) + "_lab", kLabel, g.panelTekstu,
                "Podaj NIP, imię i nazwisko małżonka oraz urząd skarbowy, do którego złożono zeznanie z załącznikiem "
                "PIT-D:",
                40, 4, 700, 20, "wrap");
        t.Dodaj(g.tekst, kMaskEdit, g.panelTekstu, "", 40, 30, 680, 24, "maxlen=240;tab=0");
        // Only the PIT-36/37 group gets the deductions panel. It is added right after that group's
        // text panel, so it takes the following tab index.
        if (n == 0) {
            panel(IZ "pan_pit36_37_pomimo_braku_pitd", 100);
            t.Dodaj(kPomimo, kCheckbox, IZ "pan_pit36_37_pomimo_braku_pitd",
                    "Pomimo dołączenia PIT-D do zeznania małżonka, chcę dokonać odliczeń w bieżącej deklaracji", 40, 4,
                    700, 22, "tab=0");
            t.Dodaj(IZ "lab_od_dochodu", kLabel, IZ "pan_pit36_37_pomimo_braku_pitd",
                    "Odliczenia od dochodu wydatków mieszkaniowych:", 60, 38, 320, 20);
            t.Dodaj(kOdDochodu, kComboFloat, IZ "pan_pit36_37_pomimo_braku_pitd", "", 390, 36, 140, 24, "dec=2;tab=1");
            t.Dodaj(IZ "lab_od_podatku", kLabel, IZ "pan_pit36_37_pomimo_braku_pitd",
                    "Odliczenia od podatku wydatków mieszkaniowych:", 60, 68, 320, 20);
            t.Dodaj(kOdPodatku, kComboFloat, IZ "pan_pit36_37_pomimo_braku_pitd", "", 390, 66, 140, 24, "dec=2;tab=2");
        }
    }
    // A heading panel for the four counters; InitControls shows it only when at least one counter
    // panel is visible.
    panel(IZ "pan_ile_pitSE_pod", 34);
    t.Dodaj(IZ "lab_ile_pitSE", kLabel, IZ "pan_ile_pitSE_pod", "Podaj liczbę załączników PIT/SE:", 16, 8, 700, 20,
            "bold");
    const char* const etykiety[] = {"Liczba PIT/SE dla PIT-36 - podatnik:", "Liczba PIT/SE dla PIT-36 - małżonek:",
                                    "Liczba PIT/SE dla PIT-36L - podatnik:", "Liczba PIT/SE dla PIT-36L - małżonek:"};
    for (int i = 0; i < 4; ++i) {
        const std::string p = PanelLicznika(kLicznikiSE[i]).toStdString();
        panel(p, 32);
        t.Dodaj(p + "_lab", kLabel, p, etykiety[i], 40, 6, 300, 20);
        t.Dodaj(kLicznikiSE[i], kIntSpin, p, "0", 350, 2, 70, 24, "min=0;max=20;tab=0");
    }
    return t.Wiersze();
}

} // namespace

// The details of the further forms chosen: residence certificates, the
// PIT-D attached to another return, and the PIT/SE copies.
class TfmKreatorKrok_InformacjeOZalacznikach final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_InformacjeOZalacznikach(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiZalacznikow());
        for (const GrupaPitD& g : kGrupy) {
            // Only the "who attached" radios trigger a refresh, because the spouse text depends on
            // radio 1 alone.
            for (int i = 0; i < 2; ++i)
                connect(K<TSCRadioButton>(Radio(g, i)), &TSCRadioButton::OnClick, this, [this] { OdswiezTeksty(); });
            auto* wyczysc = K<TVevavuButton>(QLatin1String(g.wyczysc));
            UstawTekstPrzycisku(wyczysc, QStringLiteral("Wyczyść"));
            // g refers to an element of the static kGrupy array, so the captured reference stays
            // valid for as long as the connection exists.
            connect(wyczysc, &TVevavuButton::OnClick, this, [this, &g] {
                for (int i = 0; i < 5; ++i) {
                    auto* r = K<TSCRadioButton>(Radio(g, i));
                    // Qt does not let a checked auto-exclusive radio become unchecked. Exclusivity
                    // is switched off around the uncheck and then restored, so the group can
                    // return to having no choice.
                    r->setAutoExclusive(false);
                    r->SetChecked(false);
                    r->setAutoExclusive(true);
                }
                // Refreshing afterwards hides the spouse text panel, since radio 1 is no longer
                // checked.
                OdswiezTeksty();
            });
        }
        connect(K<TSCCheckbox>(QLatin1String(kPomimo)), &TSCCheckbox::OnClick, this, [this] { OdswiezOdliczenia(); });
    }

    QString GetNazwa() override { return QStringLiteral("Załączniki"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // All three ticks are read from the registration-forms step, so this step reflects
        // whatever was chosen there most recently.
        const TwzfmKreatorKrok* formularze = KrokZestawu(*this, kRamkaFormularzeZgloszeniowe);
        const bool cfr1 = Zaznaczona(formularze, QLatin1String(kCfr1));
        const bool pitD = Zaznaczona(formularze, QLatin1String(kPitD));
        const bool pitSE = Zaznaczona(formularze, QLatin1String(kPitSE));
        const bool malzonek = CzyMalzonekWybrany(*this);
        // Hides every top-level panel first, so each call starts from nothing and shows only what
        // applies now. Sub-panels inside them keep their own state.
        for (QWidget* w : scrollZawartosc->Zawartosc()->findChildren<TSCPanel*>(QString(), Qt::FindDirectChildrenOnly))
            w->hide();
        // When both PIT-36 and PIT-37 exist, both passes run. The group 0 heading then ends up
        // naming PIT-37, because that pass runs last.
        for (TDeklaracja forma : {dPIT36, dPIT37}) {
            TVXTReport* r = RaportZestawu(*this, forma, tpPodatnik);
            if (!r)
                continue;
            if (cfr1)
                PokazKontrolke(*this, QStringLiteral(IZ "pan_pit36_37_zal_certyfikat"), true);
            if (pitD) {
                PokazKontrolke(*this, QLatin1String(kGrupy[0].panel), true);
                K<TSCLabel>(QLatin1String(kGrupy[0].panel) + QStringLiteral("_lab"))
                    ->setText(QStringLiteral("Podaj informacje dotyczące załącznika PIT-D dla ") +
                              NazwaDeklaracji(forma));
                // The deductions option is offered only when this return carries no PIT/D annex
                // for the taxpayer.
                if (r->AnnexList().CountReportByName(QStringLiteral("PIT/D"), tpPodatnik) == 0)
                    PokazKontrolke(*this, QStringLiteral(IZ "pan_pit36_37_pomimo_braku_pitd"), true);
            }
            if (forma == dPIT36 && pitSE) {
                PokazKontrolke(*this, PanelLicznika(kLicznikiSE[0]), true);
                // The PIT-36 spouse counter appears only when a spouse is chosen in the set.
                PokazKontrolke(*this, PanelLicznika(kLicznikiSE[1]), malzonek);
            }
        }
        if (pitSE) {
            PokazKontrolke(*this, PanelLicznika(kLicznikiSE[2]), JestZeznanie(*this, dPIT36L, tpPodatnik));
            PokazKontrolke(*this, PanelLicznika(kLicznikiSE[3]), JestZeznanie(*this, dPIT36L, tpMalzonek));
        }
        if (pitD) {
            PokazKontrolke(*this, QLatin1String(kGrupy[1].panel), JestZeznanie(*this, dPIT28, tpPodatnik));
            PokazKontrolke(*this, QLatin1String(kGrupy[2].panel), JestZeznanie(*this, dPIT28, tpMalzonek));
        }
        // The two headings are decided last because they depend on whether any panel under them
        // was shown above.
        bool se = false, d = false;
        for (const char* l : kLicznikiSE)
            se = se || Widoczna(this, PanelLicznika(l));
        for (const GrupaPitD& g : kGrupy)
            d = d || Widoczna(this, QLatin1String(g.panel));
        PokazKontrolke(*this, QStringLiteral(IZ "pan_ile_pitSE_pod"), se);
        PokazKontrolke(*this, QStringLiteral(IZ "pan_PIT36_37_28_PITD_info_uwaga"), d);
        // The text panels and the deduction combos depend on the group visibility set above, so
        // both refreshes must come after it.
        OdswiezTeksty();
        OdswiezOdliczenia();
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The certificate count is read once and written to both PIT-36 and PIT-37.
        const int certyfikaty = Liczba(this, QStringLiteral(IZ "kom_pit36_37_zal_certyfikat"));
        const GrupaPitD& g = kGrupy[0];
        // A hidden text panel yields an empty string, so hidden spouse details are written as
        // empty.
        const QString tekst = Widoczna(this, QLatin1String(g.panelTekstu)) ? Tekst(g.tekst) : QString();
        // The deductions are 0.0 unless their panel is visible and the box is ticked.
        const bool odliczenia = Widoczna(this, QStringLiteral(IZ "pan_pit36_37_pomimo_braku_pitd")) &&
                                Zaznaczona(this, QLatin1String(kPomimo));
        const double odDochodu = odliczenia ? K<TVevavuComboFloat>(QLatin1String(kOdDochodu))->Value() : 0.0;
        const double odPodatku = odliczenia ? K<TVevavuComboFloat>(QLatin1String(kOdPodatku))->Value() : 0.0;
        if (TVXTReport* r = RaportZestawu(*this, dPIT36, tpPodatnik)) {
            // Sums only the visible counters. For example, taxpayer 2 with the spouse panel hidden
            // but holding 3 gives se = 2.
            int se = 0;
            for (int i = 0; i < 2; ++i)
                if (Widoczna(this, PanelLicznika(kLicznikiSE[i])))
                    se += Liczba(this, QLatin1String(kLicznikiSE[i]));
            r->GetCell(QStringLiteral("kom_pit36_zal_pitSE"))->SetAsInteger(se);
            r->GetCell(QStringLiteral("kom_pit36_zal_certyfikat"))->SetAsFloat(certyfikaty);
            const char* const cele[] = {"kom_pit36_pitd_podatnik", "kom_pit36_pitd_malz", "kom_pit36_pitd_pit28",
                                        "kom_pit36_pitd_pit36", "kom_pit36_pitd_pit37"};
            // The five cells follow the kRadiaPitD order: who attached, then the target return.
            for (int i = 0; i < 5; ++i)
                r->GetCell(QLatin1String(cele[i]))->SetAsBoolean(Zaznaczona(this, Radio(g, i)));
            r->GetCell(QStringLiteral("kom_pit36_nip_nazwiski_pitd"))->SetAsString(tekst);
            r->GetCell(QStringLiteral("kom_pit36_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_POMOC"))
                ->SetAsFloat(odDochodu);
            r->GetCell(QStringLiteral("kom_pit36_odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd_POMOC"))
                ->SetAsFloat(odPodatku);
        }
        if (TVXTReport* r = RaportZestawu(*this, dPIT37, tpPodatnik)) {
            r->GetCell(QStringLiteral("kom_pit37_zal_certyfikat"))->SetAsInteger(certyfikaty);
            const char* const cele[] = {"cb_pit37_pitd_podatnik", "cb_pit37_pitd_malzonek", "cb_pit37_pitd_pit28",
                                        "cb_pit37_pitd_pit36", "cb_pit37_pitd_pit37"};
            for (int i = 0; i < 5; ++i)
                r->GetCell(QLatin1String(cele[i]))->SetAsBoolean(Zaznaczona(this, Radio(g, i)));
            r->GetCell(QStringLiteral("kom_pit37_nip_naz_do_pitd"))->SetAsString(tekst);
            r->GetCell(QStringLiteral("kom_pit37_doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid_POMOC"))
                ->SetAsFloat(odDochodu);
            r->GetCell(QStringLiteral("kom_pit37_odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd_POMOC"))
                ->SetAsFloat(odPodatku);
        }
        for (int i = 2; i < 4; ++i) {
            // i = 2 is the taxpayer's PIT-36L and i = 3 the spouse's, matching the order of
            // kLicznikiSE.
            TVXTReport* r = RaportZestawu(*this, dPIT36L, i == 2 ? tpPodatnik : tpMalzonek);
            if (r && Widoczna(this, PanelLicznika(kLicznikiSE[i])))
                r->GetCell(QStringLiteral("kom_pit36L_zal_pitse"))->SetAsInteger(Liczba(this, QLatin1String(kLicznikiSE[i])));
        }
        // n = 1 is the taxpayer's PIT-28 group and n = 2 the spouse's. Both write the same cell
        // names, because each person's return has its own report.
        for (int n = 1; n < 3; ++n) {
            const GrupaPitD& g28 = kGrupy[n];
            TVXTReport* r = RaportZestawu(*this, dPIT28, n == 1 ? tpPodatnik : tpMalzonek);
            if (!r)
                continue;
            const char* const cele[] = {"kom_pit28_zal_pitD_1", "kom_pit28_zal_pitD_2", "kom_pit28_zal_pitD__1",
                                        "kom_pit28_zal_pitD__2", "kom_pit28_zal_pitD__3"};
            for (int i = 0; i < 5; ++i)
                r->GetCell(QLatin1String(cele[i]))->SetAsBoolean(Zaznaczona(this, Radio(g28, i)));
            r->GetCell(QStringLiteral("kom_pit28_zal_pitD___"))
                ->SetAsString(Widoczna(this, QLatin1String(g28.panelTekstu)) ? Tekst(g28.tekst) : QString());
        }
    }

private:
    // Reads the current text of the named mask edit control.
    QString Tekst(const char* nazwa) const { return K<TSCMaskEdit>(QLatin1String(nazwa))->Text(); }

    // The spouse's details are asked when the spouse attached the PIT-D.
    void OdswiezTeksty()
    {
        // Depends on the group panels' visibility, which is why InitControls calls this only after
        // deciding which groups to show.
        for (const GrupaPitD& g : kGrupy)
            PokazKontrolke(*this, QLatin1String(g.panelTekstu),
                           Widoczna(this, QLatin1String(g.panel)) && Zaznaczona(this, Radio(g, 1)));
        UporzadkujPanele();
    }
    // Only enables or disables the combos and leaves their values as they are; PrzepiszDoAktywnych
    // writes 0.0 when the box is unticked.
    void OdswiezOdliczenia()
    {
        const bool tak = Zaznaczona(this, QLatin1String(kPomimo));
        UstawDostepnosc(K<QWidget>(QLatin1String(kOdDochodu)), tak);
        UstawDostepnosc(K<QWidget>(QLatin1String(kOdPodatku)), tak);
    }
};

} // namespace davevo
// The third class is the step that DodajNastepneKroki and DeleteKroki refer to by the string
// "fmKreatorKrok_InformacjeOZalacznikach", which is its class name without the leading T.
DAVEVO_KROK(TfmKreatorKrok_InformacjaDochodyArt45Ust3c)
DAVEVO_KROK(TfmKreatorKrok_FormularzeZgloszeniowe)
DAVEVO_KROK(TfmKreatorKrok_InformacjeOZalacznikach)
