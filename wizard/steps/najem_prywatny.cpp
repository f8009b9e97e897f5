/*
 * Builds the private-rental step, which splits each spouse's yearly rental revenue on PIT-28
 * between the 8.5% and 12.5% cells. InitControls writes the limit into the header text and shows a
 * person's panel only when that person has a PIT-28. The kOsoby table ties each person to their
 * panel, amount field and higher-limit checkbox, and both InitControls and PrzepiszDoAktywnych
 * walk it. On transfer, each person's amount is capped at the plain or raised limit, and the
 * excess goes to the 12.5% cell.
 */
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/number_text.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

namespace {

// The header's limit label and both checkboxes are named without this prefix, so lookups use their
// bare names.
#define NP "kre_NajemPrywatny_"

// Two lines: a check box does not wrap its caption.
const char* const kZgoda = "chcę zwiększyć limit przychodów do 200 000 zł z uwagi na złożenie oświadczenia o\n"
                           "opodatkowaniu całości przychodów przez jednego z małżonków";

// There is one panel per person, each with an amount field and the raised-limit checkbox. The
// header panel holds the info button and the limit text, which is filled in at InitControls.
const KontrolkaKroku kKontrolki[] = {
    {NP "pan_naglowek", kPanel, "", "", 0, 0, 760, 84, "top;tab=0"},
    {NP "lab_naglowek", kLabel, NP "pan_naglowek",
     "Podaj roczne przychody z najmu przywatnego, dzierżawy lub innych umów o podobnym charakterze", 16, 8, 700, 20,
     "bold"},
    {NP "imginfo_1", kButton, NP "pan_naglowek", "", 16, 40, 20, 20, ""},
    {"lbl_NajemPrywatny_lab_limit_8_5", kLabel, NP "pan_naglowek", "", 44, 36, 680, 40, "wrap"},
    {NP "pan_pit28_przychod_85_125_najem_pod", kPanel, "", "", 0, 1, 760, 84, "top;tab=1"},
    {NP "lab_pit28_przychod_85_125_najem_pod", kLabel, NP "pan_pit28_przychod_85_125_najem_pod",
     "Kwota przychodu podatnika:", 16, 10, 300, 20, ""},
    {NP "kom_pit28_przychod_85_125_najem_pod", kComboFloat, NP "pan_pit28_przychod_85_125_najem_pod", "", 320, 8, 150,
     24, "dec=2;tab=0"},
    {"ster_pit28_przychod_85_najem_limit_pod", kCheckbox, NP "pan_pit28_przychod_85_125_najem_pod", kZgoda, 16, 40, 720,
     36, "tab=1"},
    {NP "pan_pit28_przychod_85_125_najem_mal", kPanel, "", "", 0, 2, 760, 84, "top;tab=2"},
    {NP "lab_pit28_przychod_85_125_najem_mal", kLabel, NP "pan_pit28_przychod_85_125_najem_mal",
     "Kwota przychodu małżonka:", 16, 10, 300, 20, ""},
    {NP "kom_pit28_przychod_85_125_najem_mal", kComboFloat, NP "pan_pit28_przychod_85_125_najem_mal", "", 320, 8, 150,
     24, "dec=2;tab=0"},
    {"ster_pit28_przychod_85_najem_limit_mal", kCheckbox, NP "pan_pit28_przychod_85_125_najem_mal", kZgoda, 16, 40, 720,
     36, "tab=1"},
};

// Holds one person's control names. osoba selects both the PIT-28 written to and the return whose
// presence decides the panel's visibility.
struct NajemOsoby {
    TTypPodatnika osoba;
    const char* panel;
    const char* kwota;
    const char* limit;
};

// The taxpayer comes first and the spouse second. The same order is used for showing the panels
// and for the transfer.
const NajemOsoby kOsoby[] = {
    {tpPodatnik, NP "pan_pit28_przychod_85_125_najem_pod", NP "kom_pit28_przychod_85_125_najem_pod",
     "ster_pit28_przychod_85_najem_limit_pod"},
    {tpMalzonek, NP "pan_pit28_przychod_85_125_najem_mal", NP "kom_pit28_przychod_85_125_najem_mal",
     "ster_pit28_przychod_85_najem_limit_mal"},
};

} // namespace

// The year's private rental revenue on PIT-28, split between the 8.5% and
// the 12.5% rate at the threshold (raised when one spouse declares all).
class TfmKreatorKrok_NajemPrywatny final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_NajemPrywatny(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(kKontrolki); }

    QString GetNazwa() override { return QStringLiteral("Najem prywatny"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The "0" pattern prints LimitNajmu as a whole number, without decimals.
        K<TSCLabel>(QStringLiteral("lbl_NajemPrywatny_lab_limit_8_5"))
            ->setText(QStringLiteral("Kwota przychodu dla stawki 8,5% z najmu nie może przekroczyć ") +
                      formatFloat(u"0", LimitNajmu) + QStringLiteral(" zł.\nNadwyżka zostanie automatycznie "
                                                                     "wykazana według stawki 12,5%."));
        // A person's panel is shown according to whether they have a PIT-28. UporzadkujPanele runs
        // only after both visibilities are set.
        for (const NajemOsoby& o : kOsoby)
            PokazKontrolke(*this, QLatin1String(o.panel), JestZeznanie(*this, dPIT28, o.osoba));
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const NajemOsoby& o : kOsoby) {
            // A person without a PIT-28 is skipped, and the other person is still written.
            TVXTReport* pit28 = RaportZestawu(*this, dPIT28, o.osoba);
            if (!pit28)
                continue;
            const bool podwyzszony = K<TSCCheckbox>(QLatin1String(o.limit))->Checked();
            // The checkbox chooses the raised limit for this person only. With L at 100000 and V
            // at 130000, the 8.5% cell gets 100000 and the 12.5% cell gets 30000. With V at 40000,
            // the cells get 40000 and 0.
            const double L = podwyzszony ? LimitNajmuPodwyzszony : LimitNajmu;
            const double V = K<TVevavuComboFloat>(QLatin1String(o.kwota))->Value();
            pit28->GetCell(QStringLiteral("kom_pit28_przychod_85_najem"))->SetAsFloat(std::min(V, L));
            // max with 0 keeps the 12.5% cell from going negative when V is below the limit.
            pit28->GetCell(QStringLiteral("kom_pit28_przychod_125_najem"))->SetAsFloat(std::max(0.0, V - L));
            // Records which limit produced the split.
            pit28->GetCell(QStringLiteral("ster_pit28_przychod_85_najem_limit"))->SetAsBoolean(podwyzszony);
        }
    }
};

#undef NP

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_NajemPrywatny)
