/*
 * Builds two wizard steps from control tables: one asks, for each return in the set, whether the
 * taxpayer or the spouse holds a large-family card, and the other takes a new refund account for a
 * single return. The card step's InitControls shows a panel for each return present and reads each
 * return's refund cell into FZwroty. DodajNastepneKroki then inserts one account step for each
 * positive refund, so it relies on InitControls having filled that array first. Each step's
 * PrzepiszDoAktywnych writes its controls back into the return's cells, and the card step's
 * DeleteKroki removes the account steps by their frame name.
 */
#include "data/frm_slowniki.h"
#include "data/weryfikacja.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_report.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/rachunek_zwrotu.h"
#include "wizard/steps/wzorzec_kroku.h"

namespace davevo {

namespace {

// KDR and IB are name prefixes joined to the literals after them by adjacent-literal
// concatenation. Every card-step control name begins with one prefix and every account-step name
// with the other; both macros are undefined near the end of the file.
#define KDR "kre_KartaDuzejRodziny_"
#define IB "kre_AktualizacjaIban_"

// Frame name of the account step: DodajNastepneKroki inserts steps of this frame and DeleteKroki
// removes them by it, so both must use this same name.
const char kRamkaIban[] = "fmKreatorKrok_AktualizacjaIban";

// A return that may end in a refund: its box on the large-family step, the
// cell its refund is read from and the cell the box is written to.
struct ZwrotZeznania {
    TDeklaracja forma;
    TTypPodatnika osoba;
    // Panel shown when this return is in the set; the PIT-36 and PIT-37 rows name the same panel,
    // so either return shows it.
    const char* panel;
    // Checkbox whose tick is written to the card cell; PIT-36 and PIT-37 share it too, so both
    // returns get the same answer.
    const char* pole;
    // Cell whose float value InitControls reads into FZwroty; a value above zero makes
    // DodajNastepneKroki add an account step for this row.
    const char* kwota;
    // Boolean cell the tick goes to. Taxpayer and spouse rows of one form name the same cell, but
    // it is looked up in each person's own report.
    const char* karta;
};

// In the order the account steps are inserted (each right behind the card
// step, so the last stands first).
const ZwrotZeznania kZwroty[] = {
    {dPIT36, tpPodatnik, KDR "pan_pit37_36_karta_rodziny", KDR "kom_pit37_36_karta_rodziny_podatnik",
     "kom_pit36_nadplata_zwrot", "kom_pit36_karta_rodziny_podatnik"},
    {dPIT37, tpPodatnik, KDR "pan_pit37_36_karta_rodziny", KDR "kom_pit37_36_karta_rodziny_podatnik",
     "kom_pit37_laczna_kwota_zwrotu", "kom_pit37_karta_rodziny_podatnik"},
    {dPIT36L, tpPodatnik, KDR "pan_pit36L_karta_rodziny_tak_pod", KDR "kom_pit36L_karta_rodziny_tak_pod",
     "kom_pit36L_nadplata", "kom_pit36L_karta_rodziny_tak"},
    {dPIT36L, tpMalzonek, KDR "pan_pit36L_karta_rodziny_tak_mal", KDR "kom_pit36L_karta_rodziny_tak_mal",
     "kom_pit36L_nadplata", "kom_pit36L_karta_rodziny_tak"},
    {dPIT28, tpPodatnik, KDR "pan_pit28_karta_rodziny_tak_pod", KDR "kom_pit28_karta_rodziny_tak_pod",
     "kom_pit28_kwota_nadplaty", "kom_pit28_karta_rodziny_tak"},
    {dPIT28, tpMalzonek, KDR "pan_pit28_karta_rodziny_tak_mal", KDR "kom_pit28_karta_rodziny_tak_mal",
     "kom_pit28_kwota_nadplaty", "kom_pit28_karta_rodziny_tak"},
    {dPIT38, tpPodatnik, KDR "pan_pit38_karta_rodziny_tak_pod", KDR "kom_pit38_karta_rodziny_tak_pod",
     "kom_pit38_do_naplata", "kom_pit38_karta_rodziny_tak"},
    {dPIT38, tpMalzonek, KDR "pan_pit38_karta_rodziny_tak_mal", KDR "kom_pit38_karta_rodziny_tak_mal",
     "kom_pit38_do_naplata", "kom_pit38_karta_rodziny_tak"},
};

// Spouse box of the joint PIT-36/37 panel. It is not a kZwroty row because no report belongs to
// it; its tick goes into the taxpayer's PIT-36 or PIT-37 next to the taxpayer's box.
const char kMalzonekPit37_36[] = KDR "kom_pit37_36_karta_rodziny_malzonek";

// Each row gives a control's name, kind, parent, text, position, size and flags. Every per-return
// panel carries the hidden flag, and only InitControls shows the ones whose return exists.
const KontrolkaKroku kKontrolkiKarty[] = {
    {"kre_CelZlozeniaZeznania_pan_pit36_36L_37_28_38_39_cel", kPanel, "", "", 0, 0, 760, 92, "top;tab=0"},
    {KDR "lab_wstep_1", kLabel, "kre_CelZlozeniaZeznania_pan_pit36_36L_37_28_38_39_cel",
     "Określ czy podatnik posiada ważną Kartę Dużej Rodziny (KDR):", 16, 8, 720, 20, "bold"},
    {KDR "lab_wstep_2", kLabel, "kre_CelZlozeniaZeznania_pan_pit36_36L_37_28_38_39_cel",
     "Posiadając Kartę Dużej Rodziny zwrot z podatku zostanie skrócony z 45 dni do 30 dni\r\nod dnia złożenia "
     "zeznania podatkowego. Warunkiem jest złożenie zeznania drogą elektroniczną.",
     16, 34, 720, 50, "wrap"},
    {KDR "pan_pit37_36_karta_rodziny", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=1"},
    {"kre_CelZlozeniaZeznania_lab_pit36_37", kLabel, KDR "pan_pit37_36_karta_rodziny", "Dla PIT-[36, 37]:", 16, 10,
     200, 20, "bold"},
    {KDR "kom_pit37_36_karta_rodziny_podatnik", kCheckbox, KDR "pan_pit37_36_karta_rodziny", "[tak, podatnik]", 230,
     8, 160, 22, "tab=0"},
    {KDR "kom_pit37_36_karta_rodziny_malzonek", kCheckbox, KDR "pan_pit37_36_karta_rodziny", "tak, małżonek", 400, 8,
     160, 22, "hidden;tab=1"},
    {KDR "pan_pit36L_karta_rodziny_tak_pod", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=2"},
    {KDR "lab_pit36L_pod", kLabel, KDR "pan_pit36L_karta_rodziny_tak_pod", "Dla PIT-36L podatnika:", 16, 10, 200, 20,
     "bold"},
    {KDR "kom_pit36L_karta_rodziny_tak_pod", kCheckbox, KDR "pan_pit36L_karta_rodziny_tak_pod", "tak", 230, 8, 160,
     22, ""},
    {KDR "pan_pit36L_karta_rodziny_tak_mal", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=3"},
    {KDR "lab_pit36L_mal", kLabel, KDR "pan_pit36L_karta_rodziny_tak_mal", "Dla PIT-36L małżonka:", 16, 10, 200, 20,
     "bold"},
    {KDR "kom_pit36L_karta_rodziny_tak_mal", kCheckbox, KDR "pan_pit36L_karta_rodziny_tak_mal", "tak", 230, 8, 160,
     22, ""},
    {KDR "pan_pit28_karta_rodziny_tak_pod", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=4"},
    {KDR "lab_pit28_pod", kLabel, KDR "pan_pit28_karta_rodziny_tak_pod", "Dla PIT-28 podatnika:", 16, 10, 200, 20,
     "bold"},
    {KDR "kom_pit28_karta_rodziny_tak_pod", kCheckbox, KDR "pan_pit28_karta_rodziny_tak_pod", "tak", 230, 8, 160, 22,
     ""},
    {KDR "pan_pit28_karta_rodziny_tak_mal", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=5"},
    {KDR "lab_pit28_mal", kLabel, KDR "pan_pit28_karta_rodziny_tak_mal", "Dla PIT-28 małżonka:", 16, 10, 200, 20,
     "bold"},
    {KDR "kom_pit28_karta_rodziny_tak_mal", kCheckbox, KDR "pan_pit28_karta_rodziny_tak_mal", "tak", 230, 8, 160, 22,
     ""},
    {KDR "pan_pit38_karta_rodziny_tak_pod", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=6"},
    {KDR "lab_pit38_pod", kLabel, KDR "pan_pit38_karta_rodziny_tak_pod", "Dla PIT-38 podatnika:", 16, 10, 200, 20,
     "bold"},
    {KDR "kom_pit38_karta_rodziny_tak_pod", kCheckbox, KDR "pan_pit38_karta_rodziny_tak_pod", "tak", 230, 8, 160, 22,
     ""},
    {KDR "pan_pit38_karta_rodziny_tak_mal", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=7"},
    {KDR "lab_pit38_mal", kLabel, KDR "pan_pit38_karta_rodziny_tak_mal", "Dla PIT-38 małżonka:", 16, 10, 200, 20,
     "bold"},
    {KDR "kom_pit38_karta_rodziny_tak_mal", kCheckbox, KDR "pan_pit38_karta_rodziny_tak_mal", "tak", 230, 8, 160, 22,
     ""},
};

// The person panel and the account panel start hidden; Panele shows them from the update checkbox
// and the step's form.
const KontrolkaKroku kKontrolkiIban[] = {
    {IB "pan_chce_rachunek", kPanel, "", "", 0, 0, 760, 80, "top;tab=0"},
    {IB "ster_czy_aktualizacja_rachunku_do_zwrotu", kCheckbox, IB "pan_chce_rachunek",
     "chcę zaktualizować dane rachunku bankowego właściwego dla zwrotu nadpłaty", 16, 8, 720, 22, "tab=0"},
    {IB "lab_chce_rachunek", kLabel, IB "pan_chce_rachunek",
     "Opcjonalne. W przypadku niewypełnienia obowiązuje dotychczasowy numer rachunku do zwrotu.\r\nNie dotyczy zwrotu "
     "na rachunek związany z prowadzoną działalnością gospodarczą.",
     36, 34, 700, 40, "wrap"},
    {IB "pan_osoba", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=1"},
    {IB "lab_osoba", kLabel, IB "pan_osoba", "Osoba zgłaszająca rachunek:", 16, 10, 220, 20, "bold"},
    {IB "kom_rezygnacja_podatnik", kCheckbox, IB "pan_osoba", "podatnik", 240, 8, 120, 22, "tab=0"},
    {IB "kom_rezygnacja_malzonek", kCheckbox, IB "pan_osoba", "małżonek", 370, 8, 120, 22, "tab=1"},
    {IB "pan_rachunek", kPanel, "", "", 0, 0, 760, 250, "top;hidden;tab=2"},
    {IB "lab_rodzaj", kLabel, IB "pan_rachunek", "Rodzaj rachunku bankowego:", 16, 10, 220, 20, "bold"},
    {IB "ster_rachunek_polski", kRadio, IB "pan_rachunek", "polski", 240, 8, 100, 22, "tab=0"},
    {IB "ster_rachunek_zagraniczny", kRadio, IB "pan_rachunek", "zagraniczny", 350, 8, 120, 22, "tab=1"},
    {IB "lab_krajbank", kLabel, IB "pan_rachunek", "Kraj siedziby banku (oddziału):", 16, 46, 260, 20, ""},
    {IB "kom_krajbank", kComboString, IB "pan_rachunek", "", 280, 44, 300, 24, "readonly;tab=2"},
    {IB "lab_iban_naglowek", kLabel, IB "pan_rachunek", "Podaj pełny numer rachunku:", 16, 80, 400, 20, "bold"},
    {IB "lab_iban_kod", kLabel, IB "pan_rachunek", "Kod kraju", 16, 104, 80, 20, ""},
    {IB "kom_iban_kod", kMaskEdit, IB "pan_rachunek", "", 16, 126, 60, 24, "readonly"},
    {IB "lab_iban_numer", kLabel, IB "pan_rachunek", "Numer IBAN", 90, 104, 200, 20, ""},
    {IB "kom_iban_numer", kMaskEdit, IB "pan_rachunek", "", 90, 126, 400, 24, "tab=3"},
    {IB "lab_swift", kLabel, IB "pan_rachunek", "Kod SWIFT", 500, 104, 120, 20, ""},
    {IB "kom_swift", kMaskEdit, IB "pan_rachunek", "", 500, 126, 140, 24, "tab=4"},
    {IB "lab_bank_waluta", kLabel, IB "pan_rachunek", "Waluta, w której prowadzony jest rachunek:", 16, 166, 300, 20,
     ""},
    {IB "kom_bank_waluta", kComboString, IB "pan_rachunek", "", 320, 164, 120, 24, "readonly;tab=5"},
};

} // namespace

// Example: code "PL" and "PL61 1090…" typed, or "pl61…" (the match ignores case), returns the
// trimmed text unchanged; "61 1090…" becomes "PL61 1090…".
QString NumerRachunkuZKodem(const QString& kodKraju, const QString& numer)
{
    // The field asks for the full number: one typed with its country code
    // already holds it, and a doubled code makes an account that does not exist.
    if (!kodKraju.isEmpty() && numer.trimmed().startsWith(kodKraju, Qt::CaseInsensitive))
        return numer.trimmed();
    // With an empty code the number comes back exactly as typed, untrimmed.
    return kodKraju + numer;
}

// Whether the taxpayer or the spouse holds a large-family card, per return;
// behind it one account step per return that ends in a refund.
class TfmKreatorKrok_KartaDuzejRodziny final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_KartaDuzejRodziny(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // The controls must exist before the connect below looks one up by name.
        Zbuduj(kKontrolkiKarty);
        // One card holder per joint return: the spouse's tick takes the taxpayer's.
        connect(K<TSCCheckbox>(QLatin1String(kMalzonekPit37_36)), &TSCCheckbox::OnClick, this, [this] {
            // Only the spouse's box has a handler here, so ticking the taxpayer's box leaves a
            // spouse tick in place, and unticking the spouse changes nothing.
            if (K<TSCCheckbox>(QLatin1String(kMalzonekPit37_36))->Checked())
                K<TSCCheckbox>(QStringLiteral(KDR "kom_pit37_36_karta_rodziny_podatnik"))->SetChecked(false);
        });
    }

    QString GetNazwa() override { return QStringLiteral("Karta Dużej Rodziny"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Cleared on every init, so refunds read for returns that have since left the set add no
        // account steps.
        std::fill(std::begin(FZwroty), std::end(FZwroty), 0.0);
        for (const ZwrotZeznania& z : kZwroty)
            PokazKontrolke(*this, QLatin1String(z.panel), false);
        PokazKontrolke(*this, QLatin1String(kMalzonekPit37_36), false);
        const bool malzonek = CzyMalzonekWybrany(*this);
        for (size_t i = 0; i < std::size(kZwroty); ++i) {
            const ZwrotZeznania& z = kZwroty[i];
            // Spouse rows are skipped while no spouse is chosen: their panel stays hidden and
            // their refund stays 0.
            if (z.osoba == tpMalzonek && !malzonek)
                continue;
            TVXTReport* raport = RaportZestawu(*this, z.forma, z.osoba);
            // No report means the return is not in the set; the panel stays hidden.
            if (!raport)
                continue;
            PokazKontrolke(*this, QLatin1String(z.panel), true);
            // A missing refund cell leaves the amount at 0, so no account step follows for that
            // return.
            if (TVXTCustomCell* c = raport->GetCell(QLatin1String(z.kwota)))
                FZwroty[i] = c->AsFloat();
        }
        // The shared joint panel gets its caption and the spouse box only when a taxpayer PIT-36
        // or PIT-37 exists.
        if (JestZeznanie(*this, dPIT36, tpPodatnik) || JestZeznanie(*this, dPIT37, tpPodatnik)) {
            K<TSCLabel>(QStringLiteral("kre_CelZlozeniaZeznania_lab_pit36_37"))
                ->setText(TekstDlaPit36_37(*this, QStringLiteral("Dla PIT-[36, 37]:")));
            PokazKontrolke(*this, QLatin1String(kMalzonekPit37_36), malzonek);
            K<TSCCheckbox>(QStringLiteral(KDR "kom_pit37_36_karta_rodziny_podatnik"))
                ->setText(malzonek ? QStringLiteral("tak, podatnik") : QStringLiteral("tak"));
        }
        // Called once, after all panels have their final visibility.
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        auto* malzonek = K<TSCCheckbox>(QLatin1String(kMalzonekPit37_36));
        // A hidden spouse box counts as unticked, so a tick left over from an earlier set with a
        // spouse is not written.
        const bool malzonekTak = !malzonek->isHidden() && malzonek->Checked();
        for (const ZwrotZeznania& z : kZwroty) {
            TVXTReport* raport = RaportZestawu(*this, z.forma, z.osoba);
            if (!raport)
                continue;
            // The cell is looked up in the report of the row's own form and person, so the spouse
            // rows of PIT-36L, PIT-28 and PIT-38 go to the spouse's return.
            raport->GetCell(QLatin1String(z.karta))->SetAsBoolean(K<TSCCheckbox>(QLatin1String(z.pole))->Checked());
            // The joint returns have their own spouse cell, and its name differs between PIT-36
            // ("_malz") and PIT-37 ("_malzonek").
            if (z.forma == dPIT36)
                raport->GetCell(QStringLiteral("kom_pit36_karta_rodziny_malz"))->SetAsBoolean(malzonekTak);
            else if (z.forma == dPIT37)
                raport->GetCell(QStringLiteral("kom_pit37_karta_rodziny_malzonek"))->SetAsBoolean(malzonekTak);
        }
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        int ile = 0;
        for (size_t i = 0; i < std::size(kZwroty); ++i) {
            // Example: a PIT-37 refund of 250.00 and a PIT-38 taxpayer refund of 0 add one step,
            // for PIT-37; any value at or below zero adds none.
            if (FZwroty[i] <= 0)
                continue;
            // Each step goes right behind this one and carries the row's person and form, which
            // the account step reads as Deklaracja() and TypPodatnika().
            Kroki().InsertSingleton(ListIndex() + 1, KlasaKroku::Ramka(QLatin1String(kRamkaIban)), kZwroty[i].osoba,
                                    kZwroty[i].forma, 0, -1);
            ++ile;
        }
        // The count of inserted steps, one per positive refund.
        return ile;
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Removes the account steps this step inserted, found by their frame name.
        UsunKroki(*this, {kRamkaIban});
    }

private:
    // Index-parallel to kZwroty: FZwroty[i] is the refund of kZwroty[i], filled only by
    // InitControls.
    double FZwroty[std::size(kZwroty)] = {};
};

// A new account for the refund of one return (the step's form and person).
class TfmKreatorKrok_AktualizacjaIban final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_AktualizacjaIban(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiIban);
        connect(K<TSCCheckbox>(QStringLiteral(IB "ster_czy_aktualizacja_rachunku_do_zwrotu")), &TSCCheckbox::OnClick,
                this, [this] {
                    // Ticking or unticking the update box first shows or hides the panels, then
                    // reapplies the account kind to the now-current controls.
                    Panele();
                    RodzajRachunku();
                });
        // The person boxes only rerun RodzajRachunku; they do not exclude each other.
        for (const char* n : {IB "kom_rezygnacja_podatnik", IB "kom_rezygnacja_malzonek"})
            connect(K<TSCCheckbox>(QLatin1String(n)), &TSCCheckbox::OnClick, this, [this] { RodzajRachunku(); });
        for (const char* n : {IB "ster_rachunek_polski", IB "ster_rachunek_zagraniczny"})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] { RodzajRachunku(); });
        // Leaving the country field refreshes the IBAN country code from the chosen country.
        connect(Kraj(), &TVevavuCombo::OnExit, this, [this] { KodKraju(); });
    }

    QString GetNazwa() override
    {
        // PIT-36 and PIT-37 titles name no person, since kZwroty has only a taxpayer row for each
        // of them.
        const bool mal = TypPodatnika() == tpMalzonek;
        switch (Deklaracja()) {
        case dPIT36: return QStringLiteral("Rachunek bankowy dla PIT-36");
        case dPIT37: return QStringLiteral("Rachunek bankowy dla PIT-37");
        case dPIT36L: return mal ? QStringLiteral("Rachunek bankowy dla PIT-36L małżonka")
                                 : QStringLiteral("Rachunek bankowy dla PIT-36L podatnika");
        case dPIT28: return mal ? QStringLiteral("Rachunek bankowy dla PIT-28 małżonka")
                                : QStringLiteral("Rachunek bankowy dla PIT-28 podatnika");
        case dPIT38: return mal ? QStringLiteral("Rachunek bankowy dla PIT-38 małżonka")
                                : QStringLiteral("Rachunek bankowy dla PIT-38 podatnika");
        default: return QStringLiteral("Rachunek bankowy");
        }
    }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        // The browsers are assigned once per step object, however many times the controls are
        // created.
        if (FPrzegladarki)
            return;
        FPrzegladarki = true;
        Kraj()->AssignDropDownControl(new TfrmKrajeBezPLBrow(this));
        Waluta()->AssignDropDownControl(new TfrmWalutyBrow(this));
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Visibility first, then the account kind, so the Polish defaults land on controls in
        // their current state.
        Panele();
        RodzajRachunku();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Defaults: the taxpayer reports the account, a Polish account in PLN; RodzajRachunku then
        // fills the code and country and greys the foreign-only fields.
        K<TSCCheckbox>(QStringLiteral(IB "kom_rezygnacja_podatnik"))->SetChecked(true);
        K<TSCRadioButton>(QStringLiteral(IB "ster_rachunek_polski"))->SetChecked(true);
        Waluta()->SetValue(QStringLiteral("PLN"));
        RodzajRachunku();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The report of this step's own form and person; with no such return nothing is written.
        TVXTReport* raport = RaportZestawu(*this, Deklaracja(), TypPodatnika());
        if (!raport)
            return;
        // Example: PIT-36L gives "kom_pit36l", so the account number goes to "kom_pit36l_iban".
        const QString rdzen = QStringLiteral("kom_") + NazwaFormy().toLower();
        auto zapisz = [&](const char* sufiks, const QString& wartosc) {
            raport->GetCell(rdzen + QLatin1String(sufiks))->SetAsString(wartosc);
        };
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT37) {
            // The person ticks count only while their panel is shown, that is for PIT-36 or PIT-37
            // with the update box ticked; otherwise both cells get false.
            const bool osoba = !K<QWidget>(QStringLiteral(IB "pan_osoba"))->isHidden();
            raport->GetCell(rdzen + QStringLiteral("_rezygnacja_podatnik"))
                ->SetAsBoolean(osoba && K<TSCCheckbox>(QStringLiteral(IB "kom_rezygnacja_podatnik"))->Checked());
            // The spouse cell name differs: "_rezygnacja_malz" for PIT-36, "_rezygnacja_malzonek"
            // for PIT-37.
            raport
                ->GetCell(rdzen + (Deklaracja() == dPIT36 ? QStringLiteral("_rezygnacja_malz")
                                                          : QStringLiteral("_rezygnacja_malzonek")))
                ->SetAsBoolean(osoba && K<TSCCheckbox>(QStringLiteral(IB "kom_rezygnacja_malzonek"))->Checked());
        }
        // With no update chosen the account panel is hidden and all four account cells are written
        // empty, so an earlier account does not stay in the return.
        if (K<QWidget>(QStringLiteral(IB "pan_rachunek"))->isHidden()) {
            for (const char* s : {"_krajbank", "_bank_waluta", "_iban", "_swift"})
                zapisz(s, QString());
            return;
        }
        const QString numer = K<TSCMaskEdit>(QStringLiteral(IB "kom_iban_numer"))->Text();
        // A Polish account always gets code PL and no country or SWIFT; a foreign one takes the
        // country, its code and the SWIFT field.
        if (Polski()) {
            zapisz("_krajbank", QString());
            zapisz("_iban", NumerRachunkuZKodem(QStringLiteral("PL"), numer));
            zapisz("_swift", QString());
        } else {
            zapisz("_krajbank", Kraj()->Value());
            zapisz("_iban", NumerRachunkuZKodem(K<TSCMaskEdit>(QStringLiteral(IB "kom_iban_kod"))->Text(), numer));
            zapisz("_swift", K<TSCMaskEdit>(QStringLiteral(IB "kom_swift"))->Text());
        }
        // The currency is written for both kinds; for a Polish account RodzajRachunku has set it
        // to PLN.
        zapisz("_bank_waluta", Waluta()->Value());
    }

private:
    // Guards TworzKontrolki so the country and currency browsers are attached only once.
    bool FPrzegladarki = false;

    TVevavuComboString* Kraj() const { return K<TVevavuComboString>(QStringLiteral(IB "kom_krajbank")); }
    TVevavuComboString* Waluta() const { return K<TVevavuComboString>(QStringLiteral(IB "kom_bank_waluta")); }
    bool Polski() const { return K<TSCRadioButton>(QStringLiteral(IB "ster_rachunek_polski"))->Checked(); }

    QString NazwaFormy() const
    {
        switch (Deklaracja()) {
        case dPIT36: return QStringLiteral("PIT36");
        case dPIT37: return QStringLiteral("PIT37");
        case dPIT36L: return QStringLiteral("PIT36L");
        case dPIT28: return QStringLiteral("PIT28");
        // Every form other than the four named falls back to PIT38, which matches the only other
        // form kZwroty can give this step.
        default: return QStringLiteral("PIT38");
        }
    }

    void Panele()
    {
        const bool aktualizacja = K<TSCCheckbox>(QStringLiteral(IB "ster_czy_aktualizacja_rachunku_do_zwrotu"))->Checked();
        // The account panel follows the update box alone; the person panel also needs a
        // joint-return form, PIT-36 or PIT-37.
        PokazKontrolke(*this, QStringLiteral(IB "pan_rachunek"), aktualizacja);
        PokazKontrolke(*this, QStringLiteral(IB "pan_osoba"),
                       aktualizacja && (Deklaracja() == dPIT36 || Deklaracja() == dPIT37));
        UporzadkujPanele();
    }

    void RodzajRachunku()
    {
        const bool polski = Polski();
        // A Polish account needs no SWIFT, country or currency choice, so those fields are
        // disabled and greyed.
        K<QWidget>(QStringLiteral(IB "kom_swift"))->setEnabled(!polski);
        Kraj()->setEnabled(!polski);
        Waluta()->setEnabled(!polski);
        const QColor kolor = polski ? QColor(0xd8, 0xd8, 0xd8) : QColor(Qt::white);
        Kraj()->SetColor(kolor);
        Waluta()->SetColor(kolor);
        if (polski) {
            // The Polish values are set on every call, overwriting whatever the disabled fields
            // held.
            K<TSCMaskEdit>(QStringLiteral(IB "kom_iban_kod"))->SetText(QStringLiteral("PL"));
            Kraj()->SetValue(QStringLiteral("POLSKA"));
            Waluta()->SetValue(QStringLiteral("PLN"));
        } else {
            // Switching to foreign derives the code from the country field as it currently stands.
            KodKraju();
        }
    }

    void KodKraju()
    {
        const QString kraj = Kraj()->Value().trimmed();
        // An empty country leaves the code as it was.
        if (!kraj.isEmpty())
            K<TSCMaskEdit>(QStringLiteral(IB "kom_iban_kod"))->SetText(SkrotKraju(kraj));
    }
};

#undef KDR
#undef IB

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_KartaDuzejRodziny)
DAVEVO_KROK(TfmKreatorKrok_AktualizacjaIban)
