// The taxation-method step: individually, jointly with the spouse, as a
// single parent or as a widow or widower, and the non-resident boxes; its
// answers are global values every later step reads (`malzonek_wybr` above
// all) and the method boxes of the taxpayer's PIT-36 and PIT-37.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"

namespace davevo {

namespace {

// Prefix of every control name; undefined at the end of the file.
#define S "kre_SposobOpodatkowania"

// The radio suffixes follow the forms' method boxes, not the screen order. sposob_4 (single
// parent) is shown third and sposob_3 (widow or widower) last, matching Sposoby[3] and Sposoby[2].
const KontrolkaKroku kKontrolki[] = {
    {S "_pan_pit36_37_sposob", kPanel, "", "", 0, 0, 760, 150, "top;tab=0"},
    {S "_lab_1", kLabel, S "_pan_pit36_37_sposob", "Zmień sposób opodatkowania:", 16, 8, 400, 20, "bold"},
    {S "_kom_pit36_37_sposob_1", kRadio, S "_pan_pit36_37_sposob", "indywidualnie", 16, 36, 400, 22, ""},
    {S "_link_numer_1", kButton, S "_pan_pit36_37_sposob", "", 430, 38, 20, 20,
     "hint=/jak-rozliczyc-pit/rozliczenie-indywidualne"},
    {S "_kom_pit36_37_sposob_2", kRadio, S "_pan_pit36_37_sposob", "wspólnie z małżonkiem", 16, 62, 400, 22, ""},
    {S "_link_numer_2", kButton, S "_pan_pit36_37_sposob", "", 430, 64, 20, 20,
     "hint=/jak-rozliczyc-pit/rozliczenie-z-malzonkiem"},
    {S "_kom_pit36_37_sposob_4", kRadio, S "_pan_pit36_37_sposob", "jako osoba samotnie wychowująca dzieci", 16, 88,
     400, 22, ""},
    {S "_link_numer_3", kButton, S "_pan_pit36_37_sposob", "", 430, 90, 20, 20,
     "hint=/jak-rozliczyc-pit/osoba-samotnie-wychowujaca"},
    {S "_kom_pit36_37_sposob_3", kRadio, S "_pan_pit36_37_sposob", "jako wdowa/wdowiec", 16, 114, 400, 22, ""},

    {S "_pan_pit36_37_sposob_art29", kPanel, "", "", 0, 1, 760, 36, "top;tab=1"},
    {S "_kom_pit36_37_sposob_art29", kCheckbox, S "_pan_pit36_37_sposob_art29",
     "jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy – podatnik", 16, 6, 560, 22, ""},
    {S "_par_Art_29_ust_4", kButton, S "_pan_pit36_37_sposob_art29", "", 590, 8, 20, 20, ""},

    {S "_pan_pit36_37_sposob_art29_malz", kPanel, "", "", 0, 2, 760, 36, "top;tab=2"},
    {S "_kom_pit36_37_sposob_art29_malz", kCheckbox, S "_pan_pit36_37_sposob_art29_malz",
     " jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy – małżonek", 16, 6, 560, 22, ""},
    {S "_par_Art_29_ust_4_numer_1", kButton, S "_pan_pit36_37_sposob_art29_malz", "", 590, 8, 20, 20, ""},

    {S "_pan_pfr_info", kPanel, "", "", 0, 3, 760, 50, "top;tab=3"},
    {S "_lab_2", kLabel, S "_pan_pfr_info",
     "Właśnie zostały pobrane dane z Twój e-PIT.  Przejdź dalej lub zmień sposób opodatkowania.", 16, 6, 680, 36,
     "wrap"},
    {S "_imginfo_1", kButton, S "_pan_pfr_info", "", 710, 10, 20, 20, ""},
};

// The radio buttons 1..4 in the order of the forms' method boxes, and the
// global value of each.
const char* const Sposoby[] = {"sposob_indywidualnie", "sposob_z_malzonkiem", "sposob_ze_zmarlym_malzonkiem",
                               "sposob_samotnie_wych_dzieci"};

} // namespace

class TfmKreatorKrok_SposobOpodatkowania final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_SposobOpodatkowania(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        // Any method change refreshes the spouse's non-resident panel.
        for (int i = 1; i <= 4; ++i)
            connect(radio(i), &TSCRadioButton::OnClick, this, [this] { WidocznoscMalzonka(); });
    }

    QString GetNazwa() override { return QStringLiteral("Sposób opodatkowania"); }

    // The step counts as complete once any of the four methods is chosen; the non-resident boxes
    // are optional.
    bool GetIsCorrect() override
    {
        for (int i = 1; i <= 4; ++i)
            if (radio(i)->Checked())
                return true;
        return false;
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The note about data fetched from Twój e-PIT shows when either person's pfr flag is set.
        pfr()->setVisible(g().GetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik"))
                          || g().GetWartoscAsBoolean(QStringLiteral("pfr_CzyMalzonek")));
        WidocznoscMalzonka();
    }

    // Defaults for a new step: the note is hidden and, when no method is chosen, individual
    // settlement is selected.
    void InitValues() override
    {
        pfr()->hide();
        if (!GetIsCorrect())
            radio(1)->SetChecked(true);
        WidocznoscMalzonka();
    }

    void WczytajDane() override
    {
        TwzfmKreatorKrok::WczytajDane();
        // The global values win over the step's node: a prefilled import
        // may have changed them.
        for (int i = 1; i <= 4; ++i)
            radio(i)->SetChecked(g().GetWartoscAsBoolean(QString::fromLatin1(Sposoby[i - 1])));
        // The non-resident boxes also come from the global values; the spouse's box reads
        // sposob_art29_malz.
        art29(false)->SetChecked(g().GetWartoscAsBoolean(QStringLiteral("sposob_art29")));
        art29(true)->SetChecked(g().GetWartoscAsBoolean(QStringLiteral("sposob_art29_malz")));
        WidocznoscMalzonka();
    }

    void ZapiszDane() override
    {
        TwzfmKreatorKrok::ZapiszDane();
        // Radio i is saved under Sposoby[i - 1], so the four globals mirror the four radios.
        for (int i = 1; i <= 4; ++i)
            g().SetWartoscAsBoolean(QString::fromLatin1(Sposoby[i - 1]), radio(i)->Checked());
        g().SetWartoscAsBoolean(QStringLiteral("sposob_art29"), art29(false)->Checked());
        g().SetWartoscAsBoolean(QStringLiteral("sposob_art29_malz"), art29(true)->Checked());
        // The taxpayer's own data is chosen for individual settlement and for single parents.
        g().SetWartoscAsBoolean(QStringLiteral("podatnik_wybr"), radio(1)->Checked() || radio(4)->Checked());
        // A widow or widower settles with the spouse's data.
        g().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), radio(2)->Checked() || radio(3)->Checked());
    }

    // Only the taxpayer's PIT-36 and PIT-37 are touched; a form absent from the list is skipped,
    // and so is any missing cell.
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        const bool malzonek = g().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr"));
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        for (const auto& [forma, prefiks] : {std::pair{dPIT36, "kom_pit36_"}, std::pair{dPIT37, "kom_pit37_"}}) {
            const int i = lista.IndexOf(forma, tpPodatnik);
            if (i < 0)
                continue;
            TVXTReport* r = lista.GetReport(i);
            auto komorka = [&](const char* reszta) { return r->GetCell(QLatin1String(prefiks) + QLatin1String(reszta)); };
            // Each method cell gets its radio's state; for example, with radio 3 checked,
            // kom_pit36_sposob_3 becomes true.
            for (int s = 1; s <= 4; ++s)
                if (TVXTCustomCell* c = r->GetCell(QLatin1String(prefiks) + QStringLiteral("sposob_") + QString::number(s)))
                    c->SetAsBoolean(radio(s)->Checked());
            if (TVXTCustomCell* c = komorka("sposob_art29"))
                c->SetAsBoolean(art29(false)->Checked());
            // The spouse's non-resident cell is written only while the saved global malzonek_wybr
            // is true; the value comes from the global, not from the radios.
            if (malzonek)
                if (TVXTCustomCell* c = komorka("sposob_art29_malz"))
                    c->SetAsBoolean(art29(true)->Checked());
        }
    }

    // Shows the note and, when the global malzonek_wybr is set, checks radio 2 (jointly with the
    // spouse).
    void UstawPFR() override
    {
        pfr()->show();
        if (g().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr"))) {
            radio(2)->SetChecked(true);
            WidocznoscMalzonka();
        }
    }

private:
    TKreatorDaneNode& g() const { return Dane().Globalne(); }
    TSCRadioButton* radio(int i) const
    {
        return K<TSCRadioButton>(QStringLiteral(S "_kom_pit36_37_sposob_") + QString::number(i));
    }
    TSCCheckbox* art29(bool malzonek) const
    {
        return K<TSCCheckbox>(malzonek ? QStringLiteral(S "_kom_pit36_37_sposob_art29_malz")
                                       : QStringLiteral(S "_kom_pit36_37_sposob_art29"));
    }
    TSCPanel* pfr() const { return K<TSCPanel>(QStringLiteral(S "_pan_pfr_info")); }
    // The spouse's non-resident box shows only for joint settlement or for a widow or widower;
    // UporzadkujPanele runs after the change.
    void WidocznoscMalzonka()
    {
        K<TSCPanel>(QStringLiteral(S "_pan_pit36_37_sposob_art29_malz"))
            ->setVisible(radio(2)->Checked() || radio(3)->Checked());
        UporzadkujPanele();
    }
};

#undef S

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_SposobOpodatkowania)
