/*
 * A wizard step where, for each main return in the set, the user picks first filing or correction
 * and, for a correction, may give a justification that becomes an ORD-ZU attachment. kPanele
 * drives both building the window and every handler. kZeznania maps each return to its panel and
 * cell stem, and PIT-36 and PIT-37 share panel 0. InitControls shows the panels of the returns
 * present, InitValues selects filing, UpdateKrok rebuilds the ORD-ZU attachments, and
 * PrzepiszDoAktywnych writes the cells and the justification. Clicks on the radios or the box
 * resize the panels and relabel them.
 */
#include "data/deklaracje_lista.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <deque>
#include <string>
#include <vector>

namespace davevo {

namespace {

// Joined to the literals that follow it at compile time, and undefined at the end of the file.
#define CZ "kre_CelZlozeniaZeznania_"

// One panel per main return: its five controls, the report it stands for and
// the stem of that report's cells.
struct PanelCelu {
    const char* panel;
    const char* naglowek;
    const char* zlozenie;
    const char* korekta;
    const char* unikanie;
    const char* tresc;
    const char* info;
    // The return whose presence shows the panel. For panel 0, InitControls also accepts the
    // taxpayer's PIT-36.
    TDeklaracja forma;
    TTypPodatnika osoba;
};

// In the order the update adds the attachments. The spouse's justification
// carries "_mal" after the form.
const PanelCelu kPanele[] = {
    {CZ "pan_pit36_37", "Dla PIT-[36, 37]:", CZ "kom_pit36_37_zlozenie", CZ "kom_pit36_37_korekta",
     CZ "kom_pit37_36_korekta_1", CZ "kom_ordzu_tresc_pit36_37", CZ "lab_pit37_36_infokorekty", dPIT37, tpPodatnik},
    {CZ "pan_pit28_pod", "Dla PIT-28 podatnika:", CZ "kom_pit28_zlozenie_pod", CZ "kom_pit28_korekta_pod",
     CZ "kom_pit28_korekta_1_pod", CZ "kom_ordzu_tresc_pit28", CZ "lab_pit28_infokorekty_pod", dPIT28, tpPodatnik},
    {CZ "pan_pit28_mal", "Dla PIT-28 małżonka:", CZ "kom_pit28_zlozenie_mal", CZ "kom_pit28_korekta_mal",
     CZ "kom_pit28_korekta_1_mal", CZ "kom_ordzu_tresc_pit28_mal", CZ "lab_pit28_infokorekty_mal", dPIT28, tpMalzonek},
    {CZ "pan_pit36L_pod", "Dla PIT-36L podatnika:", CZ "kom_pit36L_zlozenie_pod", CZ "kom_pit36L_korekta_pod",
     CZ "kom_pit36L_korekta_1_pod", CZ "kom_ordzu_tresc_pit36L", CZ "lab_pit36L_infokorekty_pod", dPIT36L,
     tpPodatnik},
    {CZ "pan_pit36L_mal", "Dla PIT-36L małżonka:", CZ "kom_pit36L_zlozenie_mal", CZ "kom_pit36L_korekta_mal",
     CZ "kom_pit36L_korekta_1_mal", CZ "kom_ordzu_tresc_pit36L_mal", CZ "lab_pit36L_infokorekty_mal", dPIT36L,
     tpMalzonek},
    {CZ "pan_pit38_pod", "Dla PIT-38 podatnika:", CZ "kom_pit38_zlozenie_pod", CZ "kom_pit38_korekta_pod",
     CZ "kom_pit38_korekta_1_pod", CZ "kom_ordzu_tresc_pit38", CZ "lab_pit38_infokorekty_pod", dPIT38, tpPodatnik},
    {CZ "pan_pit38_mal", "Dla PIT-38 małżonka:", CZ "kom_pit38_zlozenie_mal", CZ "kom_pit38_korekta_mal",
     CZ "kom_pit38_korekta_1_mal", CZ "kom_ordzu_tresc_pit38_mal", CZ "lab_pit38_infokorekty_mal", dPIT38, tpMalzonek},
    {CZ "pan_pit39_pod", "Dla PIT-39 podatnika:", CZ "kom_pit39_zlozenie_pod", CZ "kom_pit39_korekta_pod",
     CZ "kom_pit39_korekta_1_pod", CZ "kom_ordzu_tresc_pit39", CZ "lab_pit39_infokorekty_pod", dPIT39, tpPodatnik},
    {CZ "pan_pit39_mal", "Dla PIT-39 małżonka:", CZ "kom_pit39_zlozenie_mal", CZ "kom_pit39_korekta_mal",
     CZ "kom_pit39_korekta_1_mal", CZ "kom_ordzu_tresc_pit39_mal", CZ "lab_pit39_infokorekty_mal", dPIT39, tpMalzonek},
};

// The returns written, in their order, with their panel and cell stem.
struct Zeznanie {
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* rdzen;
    int panel;
};
// Each entry's panel field is an index into kPanele: {dPIT36L, tpMalzonek, "pit36L", 4} uses
// "pan_pit36L_mal" and writes cells "kom_pit36L_...". PIT-36 and PIT-37 both use index 0, so one
// answer fills both returns.
const Zeznanie kZeznania[] = {
    {dPIT36, tpPodatnik, "pit36", 0},   {dPIT37, tpPodatnik, "pit37", 0},   {dPIT36L, tpPodatnik, "pit36L", 3},
    {dPIT36L, tpMalzonek, "pit36L", 4}, {dPIT28, tpPodatnik, "pit28", 1},   {dPIT28, tpMalzonek, "pit28", 2},
    {dPIT38, tpPodatnik, "pit38", 5},   {dPIT38, tpMalzonek, "pit38", 6},   {dPIT39, tpPodatnik, "pit39", 7},
    {dPIT39, tpMalzonek, "pit39", 8},
};

// Etykiety picks between the two texts by the panel's avoidance box.
const char kInfoWymagane[] =
    "Uzasadnienie korekty jest wymagane. Do deklaracji zostanie dołączony formularz ORD-ZU.";
const char kInfoNiewymagane[] = "Uzasadnienie korekty nie jest wymagane. Gdy wpiszesz uzasadnienie, do deklaracji "
                                "zostanie dołączony formularz ORD-ZU.";
const char kUnikanie[] =
    "korekta zeznania składana w toku postępowania podatkowego w sprawie unikania opodatkowania";

// 40 shows only the header row with the two radios (y 8–30). 290 also fits the memo, which ends at
// 132 + 140 = 272.
constexpr int kWysokoscKorekty = 290;
constexpr int kWysokoscZlozenia = 40;

// Every panel has the same controls in the same places, so the window is
// made from the panel table.
std::span<const KontrolkaKroku> Kontrolki()
{
    // A deque keeps each string in place as more are added, so the c_str pointers stored in the
    // table stay valid. The table is built once and returned as built on later calls.
    static std::deque<std::string> nazwy;
    static std::vector<KontrolkaKroku> tabela;
    if (!tabela.empty())
        return tabela;
    auto n = [](std::string s) { return nazwy.emplace_back(std::move(s)).c_str(); };
    // The heading panel takes tab 0. The answer panels start hidden and take tabs 1 to 9 in
    // kPanele order.
    tabela.push_back({CZ "pan_pit36_36L_37_28_38_39_cel", kPanel, "", "", 0, 0, 760, 40, "top;tab=0"});
    tabela.push_back({CZ "lab_pit36_36L_37_28_38_39_cel", kLabel, CZ "pan_pit36_36L_37_28_38_39_cel",
                      "Wybierz cel składania zeznania:", 16, 10, 700, 20, "bold"});
    int tab = 1;
    for (const PanelCelu& p : kPanele) {
        const std::string panel = p.panel;
        // "kre_CelZlozeniaZeznania_pan_pit28_mal" gives "pit28_mal", so the heading label is named
        // CZ "lab_pit28_mal". Panel 0 gives "lab_pit36_37", the label InitControls retitles.
        const std::string sufiks = panel.substr(std::string(CZ "pan_").size());
        const char* rodzic = n(panel);
        tabela.push_back({rodzic, kPanel, "", "", 0, 0, 760, kWysokoscKorekty,
                          n("top;hidden;tab=" + std::to_string(tab++))});
        tabela.push_back({n(CZ "lab_" + sufiks), kLabel, rodzic, p.naglowek, 16, 10, 170, 20, "bold"});
        tabela.push_back({p.zlozenie, kRadio, rodzic, "złożenie zeznania", 190, 8, 150, 22, "tab=0"});
        tabela.push_back({n(CZ "link_zlozenie_" + sufiks), kButton, rodzic, "", 342, 10, 20, 20,
                          "hint=/jak-rozliczyc-pit/zlozenie-deklaracji"});
        tabela.push_back({p.korekta, kRadio, rodzic, "korekta zeznania", 380, 8, 150, 22, "tab=1"});
        tabela.push_back({n(CZ "link_korekta_" + sufiks), kButton, rodzic, "", 532, 10, 20, 20,
                          "hint=/jak-rozliczyc-pit/korekta-deklaracji-pit"});
        tabela.push_back({p.unikanie, kCheckbox, rodzic, kUnikanie, 40, 42, 690, 22, "tab=2"});
        tabela.push_back({p.info, kLabel, rodzic, kInfoNiewymagane, 40, 70, 690, 36, "wrap"});
        tabela.push_back({n(CZ "lab_uzasadnienie_" + sufiks), kLabel, rodzic, "Uzasadnienie korekty:", 40, 110, 300,
                          20, "bold"});
        tabela.push_back({p.tresc, kMemo, rodzic, "", 40, 132, 690, 140, "tab=3"});
    }
    return tabela;
}

} // namespace

// First filing or correction of each main return; a correction's
// justification goes on an ORD-ZU attached to its return.
class TfmKreatorKrok_CelZlozeniaZeznania final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_CelZlozeniaZeznania(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // The handlers are connected only after the controls are built from the table.
        Zbuduj(Kontrolki());
        UstawAdresyLinkow(*this);
        for (const PanelCelu& p : kPanele) {
            for (const char* radio : {p.zlozenie, p.korekta})
                connect(K<TSCRadioButton>(QLatin1String(radio)), &TSCRadioButton::OnClick, this, [this] {
                    Wysokosci();
                    Etykiety();
                });
            connect(K<TSCCheckbox>(QLatin1String(p.unikanie)), &TSCCheckbox::OnClick, this, [this] { Etykiety(); });
        }
    }

    QString GetNazwa() override { return QStringLiteral("Cel złożenia zeznania"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // All panels are hidden first, then each is shown again only if its return is present.
        for (const PanelCelu& p : kPanele)
            PokazKontrolke(*this, QLatin1String(p.panel), false);
        const bool malzonek = CzyMalzonekWybrany(*this);
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        for (const PanelCelu& p : kPanele) {
            const bool jest = &p == &kPanele[0] ? pit36 || JestZeznanie(*this, dPIT37, tpPodatnik)
                                                : (p.osoba != tpMalzonek || malzonek) && JestZeznanie(*this, p.forma, p.osoba);
            PokazKontrolke(*this, QLatin1String(p.panel), jest);
        }
        K<TSCLabel>(QStringLiteral(CZ "lab_pit36_37"))->setText(TekstDlaPit36_37(*this, QStringLiteral("Dla PIT-[36, 37]:")));
        Wysokosci();
        Etykiety();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Each panel starts on filing and so opens at the short height.
        for (const PanelCelu& p : kPanele)
            K<TSCRadioButton>(QLatin1String(p.zlozenie))->SetChecked(true);
        Wysokosci();
        Etykiety();
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        // Removing every ORD-ZU from each return present before adding them again keeps repeated
        // updates from stacking copies, and a cleared justification drops its attachment.
        for (const Zeznanie& z : kZeznania)
            if (RaportZestawu(*this, z.forma, z.osoba))
                lista.DeleteAnnexesByDeklaracja(lista.IndexOf(z.forma, z.osoba), dORDZU);
        for (const PanelCelu& p : kPanele) {
            // An ORD-ZU is added only for a visible panel set to correction with a justification
            // that is not blank once trimmed, so spaces alone count as none. Panel 0 with both
            // PIT-36 and PIT-37 present adds one to each.
            if (K<QWidget>(QLatin1String(p.panel))->isHidden() || !Korekta(p) || Uzasadnienie(p).trimmed().isEmpty())
                continue;
            for (const Zeznanie& z : kZeznania)
                if (&kPanele[z.panel] == &p && RaportZestawu(*this, z.forma, z.osoba))
                    lista.AddAnnex(lista.IndexOf(z.forma, z.osoba), dORDZU, z.osoba, Kreator().EkranObliczen(), 0);
        }
        PokazZakladkeDeklaracji(*this);
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const Zeznanie& z : kZeznania) {
            TVXTReport* raport = RaportZestawu(*this, z.forma, z.osoba);
            if (!raport)
                continue;
            const PanelCelu& p = kPanele[z.panel];
            const QString rdzen = QStringLiteral("kom_") + QLatin1String(z.rdzen);
            const bool korekta = Korekta(p);
            const bool unikanie = K<TSCCheckbox>(QLatin1String(p.unikanie))->Checked();
            // cel_1 marks a first filing and cel_2 a correction, each from its own radio.
            raport->GetCell(rdzen + QStringLiteral("_cel_1"))
                ->SetAsBoolean(K<TSCRadioButton>(QLatin1String(p.zlozenie))->Checked());
            raport->GetCell(rdzen + QStringLiteral("_cel_2"))->SetAsBoolean(korekta);
            // The form asks "not in proceedings" first, so the box fills the second.
            raport->GetCell(rdzen + QStringLiteral("_korekta_1"))->SetAsBoolean(korekta && !unikanie);
            // Filing leaves both false. A correction without the box sets korekta_1; with the box
            // it sets korekta_2.
            raport->GetCell(rdzen + QStringLiteral("_korekta_2"))->SetAsBoolean(korekta && unikanie);
            if (!korekta)
                continue;
            TDeklaracjeLista& lista = Kreator().Deklaracje();
            const int glowny = lista.IndexOf(z.forma, z.osoba);
            // The text is written only when the return already has an ORD-ZU; otherwise nothing is
            // written.
            const int ordzu = lista.IndexOfAnnex(glowny, dORDZU, z.osoba, 0);
            if (ordzu >= 0)
                raport->AnnexList().Items(ordzu)->GetCell(QStringLiteral("kom_ordzu_tresc"))->SetAsString(Uzasadnienie(p));
        }
    }

private:
    bool Korekta(const PanelCelu& p) const { return K<TSCRadioButton>(QLatin1String(p.korekta))->Checked(); }
    QString Uzasadnienie(const PanelCelu& p) const { return K<TSCMemo>(QLatin1String(p.tresc))->Text(); }

    // The correction's questions show only for a correction.
    void Wysokosci()
    {
        for (const PanelCelu& p : kPanele) {
            auto* panel = K<QWidget>(QLatin1String(p.panel));
            // The width is kept; only the height follows the panel's correction radio.
            panel->resize(panel->width(), Korekta(p) ? kWysokoscKorekty : kWysokoscZlozenia);
        }
        // Runs once, after every panel has its new height.
        UporzadkujPanele();
    }

    void Etykiety()
    {
        // Each panel's info line follows its own box: checked shows the "required" text, unchecked
        // the "not required" one.
        for (const PanelCelu& p : kPanele)
            K<TSCLabel>(QLatin1String(p.info))
                ->setText(QString::fromUtf8(K<TSCCheckbox>(QLatin1String(p.unikanie))->Checked() ? kInfoWymagane
                                                                                                : kInfoNiewymagane));
    }
};

#undef CZ

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_CelZlozeniaZeznania)
