/*
 * Lets the user state the advances actually paid on the taxpayer's PIT-36. InitControls sums the
 * advance-due cells of the return for both persons, rounds the sum to whole złoty and shows it
 * read-only. The user either keeps that sum or picks the paid option and types an amount, which
 * the przepisz button can prefill from the sum. PrzepiszDoAktywnych writes the chosen figure into
 * kom_pit36_suma_wp_zaliczek. The amount panel stays hidden when the taxpayer has no PIT-36.
 */
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_report.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <cmath>

namespace davevo {

namespace {

// Prefix of the control names; undefined at the end of the file.
#define SZ "fmKreatorKrok_SumaZaliczek_"

// Panel tops are fixed here: the amount panel starts at 86, the height of the intro panel above
// it.
const KontrolkaKroku kKontrolki[] = {
    {SZ "pan_wstep", kPanel, "", "", 0, 0, 760, 86, "top"},
    {SZ "lab_wstep_1", kLabel, SZ "pan_wstep",
     "Podaj sumę wpłaconych zaliczek przez podatnika oraz pobranych przez płatników", 16, 8, 720, 20, "bold"},
    {SZ "lab_wstep_2", kLabel, SZ "pan_wstep",
     "Jeżeli suma wpłaconych zaliczek odpowiada zaliczkom należnym wybierz sume NALEŻNYCH zaliczek w przeciwnym "
     "wypadku wpisz faktyczną kwotę wpłaconych zaliczek.",
     16, 34, 720, 44, "wrap"},
    {SZ "pan_pit36_suma_wp_zaliczek", kPanel, "", "", 0, 86, 760, 80, "top"},
    {SZ "ster_pit36_suma_zaliczek_z_deklaracji_czy", kRadio, SZ "pan_pit36_suma_wp_zaliczek",
     "Suma NALEŻNYCH zaliczek pobrana z deklaracji dla PIT-36: ", 16, 10, 380, 22, "tab=0"},
    {SZ "ster_pit36_suma_zaliczek_z_deklaracji", kCalculator, SZ "pan_pit36_suma_wp_zaliczek", "", 400, 8, 140, 24,
     "dec=0;readonly"},
    {SZ "ster_pit36_suma_wp_zaliczek_przepisz", kButton, SZ "pan_pit36_suma_wp_zaliczek", "", 548, 8, 80, 24,
     "hint=przepisz"},
    {SZ "ster_pit36_suma_wp_zaliczek_czy", kRadio, SZ "pan_pit36_suma_wp_zaliczek",
     "Suma WPŁACONYCH zaliczek dla PIT-36:", 16, 44, 380, 22, "tab=1"},
    {SZ "kom_pit36_suma_wp_zaliczek", kComboFloat, SZ "pan_pit36_suma_wp_zaliczek", "", 400, 42, 140, 24,
     "dec=0;tab=2"},
};

// The advances due a PIT-36 already holds, of both persons of a joint return.
const char* const kZaliczkiNalezne[] = {
    "kom_pit36_doch_zaliczka_praca",           "kom_pit36_doch_zaliczka_emerytury",
    "kom_pit36_doch_zaliczka_dzielo",          "kom_pit36_doch_zaliczka_prawa",
    "kom_pit36_doch_zaliczka_inne",            "kom_pit36_zaliczka_dzieci_podatnik",
    "kom_pit36_nalezne_zaliczki_podatnik_razem", "kom_pit36_nalezny_podatek_podatnik_razem",
    "kom_pit36_doch_zaliczka_praca_malz",      "kom_pit36_doch_zaliczka_emerytury_malz",
    "kom_pit36_doch_zaliczka_dzielo_malz",     "kom_pit36_doch_zaliczka_prawa_malz",
    "kom_pit36_doch_zaliczka_inne_malz",       "kom_pit36_zaliczka_dzieci_malz",
    "kom_pit36_nalezne_zaliczki_malzonek_razem", "kom_pit36_nalezny_podatek_malzonek_razem",
};

} // namespace

// How much the taxpayer really paid in advances on PIT-36: the advances due
// the return holds, or the amount typed.
class TfmKreatorKrok_SumaZaliczek final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_SumaZaliczek(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        auto* przepisz = K<TVevavuButton>(QStringLiteral(SZ "ster_pit36_suma_wp_zaliczek_przepisz"));
        UstawTekstPrzycisku(przepisz, QStringLiteral("przepisz"));
        // Copies the computed sum into the typed field and moves the focus there.
        connect(przepisz, &TVevavuButton::OnClick, this, [this] {
            Kwota()->SetValue(Wyliczona()->Value());
            Kwota()->setFocus();
        });
        // Both radios rerun Widocznosc, so the typed field follows the choice.
        for (const char* n : {SZ "ster_pit36_suma_zaliczek_z_deklaracji_czy", SZ "ster_pit36_suma_wp_zaliczek_czy"})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] { Widocznosc(); });
    }

    QString GetNazwa() override { return QStringLiteral("Wpłacone zaliczki"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        TVXTReport* pit36 = RaportZestawu(*this, dPIT36, tpPodatnik);
        // Without the taxpayer's PIT-36 the panel is hidden and nothing is summed.
        PokazKontrolke(*this, QStringLiteral(SZ "pan_pit36_suma_wp_zaliczek"), pit36 != nullptr);
        if (pit36) {
            // Whole złoty: the advances are paid and declared without grosze.
            double suma = 0;
            // Cells the return lacks are skipped; the list covers both persons, so a joint return
            // adds the spouse's advances too.
            for (const char* komorka : kZaliczkiNalezne)
                if (TVXTCustomCell* c = pit36->GetCell(QLatin1String(komorka)))
                    suma += c->AsFloat();
            // std::round takes halves away from zero: 1234.50 becomes 1235 and 1234.49 becomes
            // 1234.
            Wyliczona()->SetValue(std::round(suma));
        }
        Widocznosc();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // A new step starts with the computed sum chosen.
        K<TSCRadioButton>(QStringLiteral(SZ "ster_pit36_suma_zaliczek_z_deklaracji_czy"))->SetChecked(true);
        Widocznosc();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        TVXTReport* pit36 = RaportZestawu(*this, dPIT36, tpPodatnik);
        // With no PIT-36, nothing is written.
        if (!pit36)
            return;
        const bool wplacone = K<TSCRadioButton>(QStringLiteral(SZ "ster_pit36_suma_wp_zaliczek_czy"))->Checked();
        // The typed amount is written only while the paid option is checked; otherwise the
        // computed sum is written.
        pit36->GetCell(QStringLiteral("kom_pit36_suma_wp_zaliczek"))
            ->SetAsFloat(wplacone ? Kwota()->Value() : Wyliczona()->Value());
    }

private:
    TSCPopupCalculator* Wyliczona() const
    {
        return K<TSCPopupCalculator>(QStringLiteral(SZ "ster_pit36_suma_zaliczek_z_deklaracji"));
    }
    TVevavuComboFloat* Kwota() const { return K<TVevavuComboFloat>(QStringLiteral(SZ "kom_pit36_suma_wp_zaliczek")); }

    // The typed amount shows only while the paid amount is chosen.
    void Widocznosc()
    {
        const bool wplacone = K<TSCRadioButton>(QStringLiteral(SZ "ster_pit36_suma_wp_zaliczek_czy"))->Checked();
        Kwota()->setVisible(wplacone);
    }
};

#undef SZ

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_SumaZaliczek)
