/*
 * Builds the wizard step where the taxpayer and, on a joint PIT-36 or PIT-37, the spouse enter tax
 * deductions that go onto a PIT/O annex. The control table builds the panels. InitControls then
 * shows only the deductions that were ticked on the relief-sources step and that the hosting
 * return accepts. The same rule drives Przejdz, which CheckRestricted uses to mirror each cell's
 * capped value back into its amount, and which PrzepiszDoAktywnych uses to write the amounts into
 * every serving PIT/O. Proponowane fills the read-only calculators with an abolition relief worked
 * out from the taxpayer's PIT-36 and its PIT/ZG annexes, and the Przepisz buttons copy that figure
 * into the amounts.
 */
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

namespace {

// Prefix shared by every control name of this step; the helpers below join it to PIT/O cell names
// to find a cell's control and panel.
#define OP "kre_OdliczeniaOdPodatku_"

// Each deduction has a taxpayer panel holding the heading and a shorter spouse panel below it; the
// tab values 0 to 8 fix their order. The info panel at tab 0 is never hidden by InitControls.
const KontrolkaKroku kKontrolki[] = {
    {OP "pan_info", kPanel, "", "", 0, 0, 760, 40, "top;tab=0"},
    {OP "lab_info", kLabel, OP "pan_info", "Suma odliczeń od podatku nie może przekroczyć kwot wynikających z innych "
                                           "deklaracji.",
     16, 10, 720, 20, "bold"},

    {OP "pan_pitO_uczniowie_podatnik", kPanel, "", "", 0, 1, 760, 80, "top;tab=1"},
    {OP "lab_pitO_uczniowie", kLabel, OP "pan_pitO_uczniowie_podatnik",
     "Podaj ulgę za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu przygotowania zawodowego", 16, 8,
     720, 36, "bold;wrap"},
    {OP "lab_pitO_uczniowie_podatnik", kLabel, OP "pan_pitO_uczniowie_podatnik", "Kwota ulgi:", 36, 50, 220, 20, ""},
    {OP "kom_pitO_uczniowie_podatnik", kComboFloat, OP "pan_pitO_uczniowie_podatnik", "", 260, 48, 140, 24, "dec=2"},
    {OP "pan_pitO_uczniowie_malzonek", kPanel, "", "", 0, 2, 760, 34, "top;tab=2"},
    {OP "lab_pitO_uczniowie_malzonek", kLabel, OP "pan_pitO_uczniowie_malzonek", "Kwota ulgi małżonka:", 36, 6, 220,
     20, ""},
    {OP "kom_pitO_uczniowie_malzonek", kComboFloat, OP "pan_pitO_uczniowie_malzonek", "", 260, 4, 140, 24, "dec=2"},

    {OP "pan_pitO_ub_spoleczne_podatnik", kPanel, "", "", 0, 3, 760, 80, "top;tab=3"},
    {OP "lab_pitO_ub_spoleczne", kLabel, OP "pan_pitO_ub_spoleczne_podatnik",
     "Podaj składki na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe z tytułu "
     "zawarcia umowy aktywizacyjnej z osoba bezrobotną",
     16, 8, 720, 36, "bold;wrap"},
    {OP "lab_pitO_ub_spoleczne_podatnik", kLabel, OP "pan_pitO_ub_spoleczne_podatnik", "Kwota składek:", 36, 50, 220,
     20, ""},
    {OP "kom_pitO_ub_spoleczne_podatnik", kComboFloat, OP "pan_pitO_ub_spoleczne_podatnik", "", 260, 48, 140, 24,
     "dec=2"},
    {OP "pan_pitO_ub_spoleczne_malzonek", kPanel, "", "", 0, 4, 760, 34, "top;tab=4"},
    {OP "lab_pitO_ub_spoleczne_malzonek", kLabel, OP "pan_pitO_ub_spoleczne_malzonek", "Kwota składek małżonka:", 36,
     6, 220, 20, ""},
    {OP "kom_pitO_ub_spoleczne_malzonek", kComboFloat, OP "pan_pitO_ub_spoleczne_malzonek", "", 260, 4, 140, 24,
     "dec=2"},

    {OP "pan_pitO_ulga_art27_podatnik", kPanel, "", "", 0, 5, 760, 214, "top;tab=5"},
    {OP "lab_pitO_ulga_art27", kLabel, OP "pan_pitO_ulga_art27_podatnik",
     "Podaj kwotę ulgi, o której mowa w art.27g ustawy", 16, 8, 720, 20, "bold"},
    {OP "lab_pitO_ulga_art27_podatnik", kLabel, OP "pan_pitO_ulga_art27_podatnik", "Kwota ulgi:", 36, 38, 220, 20, ""},
    {OP "kom_pitO_ulga_art27_podatnik", kComboFloat, OP "pan_pitO_ulga_art27_podatnik", "", 260, 36, 140, 24,
     "dec=2"},
    {OP "kom_pitO_ulga_art27_czy_limit_pomoc", kCheckbox, OP "pan_pitO_ulga_art27_podatnik",
     "Chcę znieść limit ulgi abolicyjnej", 420, 38, 320, 20, ""},
    {OP "lab_pitO_ulga_art27_podatnik_proponowana", kLabel, OP "pan_pitO_ulga_art27_podatnik", "Wyliczona ulga:", 36,
     70, 220, 20, ""},
    {OP "kom_pitO_ulga_art27_podatnik_proponowana", kCalculator, OP "pan_pitO_ulga_art27_podatnik", "", 260, 68, 140,
     24, "dec=2;readonly"},
    {OP "kom_pitO_ulga_art27_podatnik_przepisz", kButton, OP "pan_pitO_ulga_art27_podatnik", "", 410, 68, 80, 24,
     "hint=Przepisz"},
    {OP "labwykrzyknik_2", kLabel, OP "pan_pitO_ulga_art27_podatnik", "", 36, 102, 700, 36, "wrap"},
    {OP "labwykrzyknik_3", kLabel, OP "pan_pitO_ulga_art27_podatnik",
     "Ulga abolicyjna jest nielimitowana kwotowo wyłącznie w przypadku podatników zatrudnionych na podstawie umowy o "
     "pracę, zlecenie lub na podstawie umowy o zarządzanie lub kontrakt menedżerski, jeżeli dochody te są osiągane z "
     "tytułu pracy lub usług wykonywanych poza terytorium lądowym państw.",
     36, 142, 700, 66, "wrap"},
    {OP "pan_pitO_ulga_art27_malzonek", kPanel, "", "", 0, 6, 760, 66, "top;tab=6"},
    {OP "lab_pitO_ulga_art27_malzonek", kLabel, OP "pan_pitO_ulga_art27_malzonek", "Kwota ulgi małżonka:", 36, 6, 220,
     20, ""},
    {OP "kom_pitO_ulga_art27_malzonek", kComboFloat, OP "pan_pitO_ulga_art27_malzonek", "", 260, 4, 140, 24,
     "dec=2"},
    {OP "lab_pitO_ulga_art27_malzonek_proponowana", kLabel, OP "pan_pitO_ulga_art27_malzonek", "Wyliczona ulga:", 36,
     38, 220, 20, ""},
    {OP "kom_pitO_ulga_art27_malzonek_proponowana", kCalculator, OP "pan_pitO_ulga_art27_malzonek", "", 260, 36, 140,
     24, "dec=2;readonly"},
    {OP "kom_pitO_ulga_art27_malzonek_przepisz", kButton, OP "pan_pitO_ulga_art27_malzonek", "", 410, 36, 80, 24,
     "hint=Przepisz"},

    {OP "pan_pitO_inne_pod_podatnik", kPanel, "", "", 0, 7, 760, 112, "top;tab=7"},
    {OP "lab_pitO_inne_pod", kLabel, OP "pan_pitO_inne_pod_podatnik", "Podaj rodzaj i kwotę innych ulg od podatku",
     16, 8, 720, 20, "bold"},
    {OP "lab_pitO_inne_pod_podatnik", kLabel, OP "pan_pitO_inne_pod_podatnik", "Kwota ulg:", 36, 38, 220, 20, ""},
    {OP "kom_pitO_inne_pod_podatnik", kComboFloat, OP "pan_pitO_inne_pod_podatnik", "", 260, 36, 140, 24, "dec=2"},
    {OP "lab_pitO_inne_pod_rodzaj", kLabel, OP "pan_pitO_inne_pod_podatnik", "Rodzaj ulg:", 36, 72, 220, 20, ""},
    {OP "kom_pitO_inne_pod_rodzaj", kMaskEdit, OP "pan_pitO_inne_pod_podatnik", "", 260, 70, 460, 24, ""},
    {OP "pan_pitO_inne_pod_malzonek", kPanel, "", "", 0, 8, 760, 34, "top;tab=8"},
    {OP "lab_pitO_inne_pod_malzonek", kLabel, OP "pan_pitO_inne_pod_malzonek", "Kwota ulg małżonka:", 36, 6, 220, 20,
     ""},
    {OP "kom_pitO_inne_pod_malzonek", kComboFloat, OP "pan_pitO_inne_pod_malzonek", "", 260, 4, 140, 24, "dec=2"},
};

// The deductions from tax: the box of the relief-sources step that claims
// each, its panels, and the PIT/O cells its amounts go to (each control is
// named "kre_OdliczeniaOdPodatku_" + its cell).
struct Odliczenie {
    const char* pole; // the box on the relief-sources step
    // The taxpayer's PIT/O cell; it also names the amount control, and with its leading "kom_"
    // dropped, the panel.
    const char* podatnik;
    // The spouse's PIT/O cell, named the same way; it is used only on a joint PIT-36 or PIT-37.
    const char* malzonek;
    bool naPit36L; // PIT-36L takes only the art. 27g and the other deductions
};

// One row per deduction panel pair in kKontrolki, in the same order.
const Odliczenie kOdliczenia[] = {
    {"kre_ZrodlaUlgOdliczen_ster_podatek_wyszkolenie_uczniow", "kom_pitO_uczniowie_podatnik",
     "kom_pitO_uczniowie_malzonek", false},
    {"kre_ZrodlaUlgOdliczen_ster_podatek_pomoc_domowa", "kom_pitO_ub_spoleczne_podatnik",
     "kom_pitO_ub_spoleczne_malzonek", false},
    {"kre_ZrodlaUlgOdliczen_ster_podatek_ulga_art27g", "kom_pitO_ulga_art27_podatnik", "kom_pitO_ulga_art27_malzonek",
     true},
    {"kre_ZrodlaUlgOdliczen_ster_podatek_inne_odliczenia", "kom_pitO_inne_pod_podatnik", "kom_pitO_inne_pod_malzonek",
     true},
};

// "kom_pitO_uczniowie_podatnik" gives "kre_OdliczeniaOdPodatku_kom_pitO_uczniowie_podatnik".
QString NazwaKontrolki(const char* komorka) { return QStringLiteral(OP) + QLatin1String(komorka); }
// mid(4) drops "kom_", so "kom_pitO_uczniowie_malzonek" gives
// "kre_OdliczeniaOdPodatku_pan_pitO_uczniowie_malzonek".
QString PanelOdliczenia(const char* komorka) { return QStringLiteral(OP "pan_") + QLatin1String(komorka).mid(4); }

} // namespace

// The deductions from tax on the PIT/O of the return that hosts it: the
// training of apprentices, household help, the abolition relief and other
// deductions, with the spouse's amounts on a joint return.
class TfmKreatorKrok_OdliczeniaOdPodatku final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdliczeniaOdPodatku(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // The lookups below find controls by the names this call creates from the table, so it has
        // to run first.
        Zbuduj(kKontrolki);
        for (const char* osoba : {"podatnik", "malzonek"}) {
            // osoba points to a string literal, so the lambda below can keep the pointer after the
            // loop ends.
            auto* b = K<TVevavuButton>(QStringLiteral(OP "kom_pitO_ulga_art27_%1_przepisz").arg(QLatin1String(osoba)));
            UstawTekstPrzycisku(b, QStringLiteral("Przepisz"));
            connect(b, &TVevavuButton::OnClick, this, [this, osoba] {
                const QString n = QStringLiteral(OP "kom_pitO_ulga_art27_%1").arg(QLatin1String(osoba));
                // Copies the proposed relief from "<amount>_proponowana" into the amount.
                // CheckRestricted then replaces it with the value the PIT/O cell accepts.
                K<TVevavuComboFloat>(n)->SetValue(K<TSCPopupCalculator>(n + QStringLiteral("_proponowana"))->Value());
                CheckRestricted(nullptr);
            });
        }
        // Toggling the limit checkbox reruns the capping of every shown amount.
        connect(K<TSCCheckbox>(QStringLiteral(OP "kom_pitO_ulga_art27_czy_limit_pomoc")), &TSCCheckbox::OnClick, this,
                [this] { CheckRestricted(nullptr); });
    }

    QString GetNazwa() override { return QStringLiteral("Odliczenia od podatku"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        for (const Odliczenie& o : kOdliczenia) {
            // Every deduction panel starts hidden, so only the claimed ones the loop below turns
            // on stay visible.
            PokazKontrolke(*this, PanelOdliczenia(o.podatnik), false);
            PokazKontrolke(*this, PanelOdliczenia(o.malzonek), false);
        }
        // Warning text built from LimitUlgiArt27 in the program's amount notation.
        K<TSCLabel>(QStringLiteral(OP "labwykrzyknik_2"))
            ->setText(QStringLiteral("Ulga abolicyjna przysługuje tylko w przypadku osiągania dochodów z zagranicy i "
                                     "nie moze przekroczyć ") +
                      KwotaWNotacji(LimitUlgiArt27) + QStringLiteral(" zł."));
        // A carrier counts only if its return holds this step's PIT/O and is selected.
        for (const NosnikPitO& h : kNosnikiPitO) {
            if (!CzyHost(h) || !NosnikWybrany(*this, h))
                continue;
            for (const Odliczenie& o : kOdliczenia) {
                if (!CzyOdliczenie(h, o))
                    continue;
                PokazKontrolke(*this, PanelOdliczenia(o.podatnik), true);
                // The spouse's panel appears only on a joint PIT-36 or PIT-37, so a PIT-36L host
                // never shows it.
                if (CzyMalzonkaNaHoscie(h))
                    PokazKontrolke(*this, PanelOdliczenia(o.malzonek), true);
            }
        }
        // Reorders the panels after their visibility is final, so hidden ones leave no gaps.
        UporzadkujPanele();
        // Recomputes the proposals on every initialisation, so they follow later changes to the
        // PIT-36 and its annexes.
        Proponowane();
    }

    void CheckRestricted(QObject* ASender) override
    {
        TwzfmKreatorKrok::CheckRestricted(ASender);
        // Each amount shows the capped value the form accepts.
        Przejdz([this](TVXTReport& pitO, const char* komorka) {
            // Reads the cap back from the cell, not from the control, so the amount shows what the
            // form will actually keep.
            K<TVevavuComboFloat>(NazwaKontrolki(komorka))->SetRestrictedValue(
                pitO.GetCell(QLatin1String(komorka))->GetRestrictedAsFloat());
        });
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Writes every cell that Przejdz yields, so a deduction that is not claimed or a return
        // that does not serve is left untouched.
        Przejdz([this](TVXTReport& pitO, const char* komorka) {
            const QLatin1String c(komorka);
            // The limit flag has one cell per PIT/O and is written only with the taxpayer's art.
            // 27g amount; the spouse has no checkbox of its own.
            if (c == QLatin1String("kom_pitO_ulga_art27_podatnik"))
                pitO.GetCell(QStringLiteral("kom_pitO_ulga_art27_czy_limit_pomoc"))
                    ->SetAsBoolean(K<TSCCheckbox>(QStringLiteral(OP "kom_pitO_ulga_art27_czy_limit_pomoc"))->Checked());
            pitO.GetCell(c)->SetAsFloat(K<TVevavuComboFloat>(NazwaKontrolki(komorka))->Value());
            // The kind of other deductions is also stored once, next to the taxpayer's amount.
            if (c == QLatin1String("kom_pitO_inne_pod_podatnik"))
                pitO.GetCell(QStringLiteral("kom_pitO_inne_pod_rodzaj"))
                    ->SetAsString(K<TSCMaskEdit>(QStringLiteral(OP "kom_pitO_inne_pod_rodzaj"))->Text());
        });
    }

private:
    TwzfmKreatorKrok* KrokWedlugRamki(const char* ramka) const
    {
        TKreatorLista& l = Kroki();
        // Looks the step up by frame name alone, using unknown payer type and declaration; a null
        // result is handled by CzyOdliczenie.
        return l.GetFrame(l.IndexOf(QLatin1String(ramka), tpNieznany, dNieznana, 0));
    }

    // A return serves when it exists and holds its own PIT/O of the step's number.
    TVXTReport* PitO(const NosnikPitO& h) const
    {
        return ZalacznikZeznania(*this, h.forma, h.osoba, dPITO, h.osoba, Numer());
    }
    bool CzyHost(const NosnikPitO& h) const { return PitO(h) != nullptr; }
    bool CzyMalzonkaNaHoscie(const NosnikPitO& h) const
    {
        // Only PIT-36 and PIT-37 carry spouse amounts, and only when a spouse was chosen.
        return (h.forma == dPIT36 || h.forma == dPIT37) && CzyMalzonekWybrany(*this);
    }

    // Claimed on the relief-sources step and taken by that kind of return.
    bool CzyOdliczenie(const NosnikPitO& h, const Odliczenie& o) const
    {
        // PIT-36L accepts just the art. 27g relief and the other deductions, so the first two rows
        // are refused before the checkbox is read.
        if (h.forma == dPIT36L && !o.naPit36L)
            return false;
        TwzfmKreatorKrok* zrodla = KrokWedlugRamki("fmKreatorKrok_ZrodlaUlgOdliczen");
        // A missing relief-sources step or checkbox counts as not claimed.
        auto* pole = zrodla ? zrodla->Kontrolka<TSCCheckbox>(QLatin1String(o.pole)) : nullptr;
        return pole && pole->Checked();
    }

    // Every PIT/O cell of a serving return and claimed deduction; the
    // spouse's only on a joint return.
    template <class F>
    void Przejdz(F f)
    {
        // Unlike InitControls, this loop checks only that the PIT/O exists, not whether the
        // carrier is selected.
        for (const NosnikPitO& h : kNosnikiPitO) {
            TVXTReport* pitO = PitO(h);
            if (!pitO)
                continue;
            for (const Odliczenie& o : kOdliczenia) {
                if (!CzyOdliczenie(h, o))
                    continue;
                // The callback receives the cell name; callers derive the control name from it
                // with NazwaKontrolki.
                f(*pitO, o.podatnik);
                if (CzyMalzonkaNaHoscie(h))
                    f(*pitO, o.malzonek);
            }
        }
    }

    // The abolition relief proposed for each person of the taxpayer's
    // PIT-36: the foreign share of the tax on the total income, less what
    // was paid abroad.
    void Proponowane()
    {
        // With no taxpayer PIT-36, all three sums stay 0 and both calculators receive
        // ObliczUlgeArt27(0, 0, 0).
        TVXTReport* pit36 = RaportZestawu(*this, dPIT36, tpPodatnik);
        // p is the PIT-36 column and the PIT/ZG person: 1 fills the taxpayer's calculator, 2 the
        // spouse's.
        for (int p = 1; p <= 2; ++p) {
            double razem = 0, zagraniczny = 0, zaplacony = 0;
            if (pit36) {
                razem = pit36->GetCell(QStringLiteral("kom_pit36_doch_%1_suma_dochod").arg(p))->AsFloat();
                const TVXTAnnexList& z = pit36->AnnexList();
                const QString zg = NazwyDeklaracji[dPITZG];
                // Foreign income is the sum over all PIT/ZG annexes of person p of the art. 27
                // ust. 8 and ust. 9 totals.
                zagraniczny = z.SumCellByNameFloat(zg, QStringLiteral("kom_pitZG_razem_art27_ust8"), p, nullptr) +
                              z.SumCellByNameFloat(zg, QStringLiteral("kom_pitZG_razem_art27_ust9"), p, nullptr);
                zaplacony = z.SumCellByNameFloat(zg, QStringLiteral("kom_pitZG_razem_podatek"), p, nullptr);
            }
            K<TSCPopupCalculator>(p == 1 ? QStringLiteral(OP "kom_pitO_ulga_art27_podatnik_proponowana")
                                         : QStringLiteral(OP "kom_pitO_ulga_art27_malzonek_proponowana"))
                ->SetValue(ObliczUlgeArt27(std::max(0.0, razem - zagraniczny), zagraniczny, zaplacony));
        }
    }
};

#undef OP

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_OdliczeniaOdPodatku)
