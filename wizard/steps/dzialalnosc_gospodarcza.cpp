/*
 * Two wizard steps for business income. The counting step holds one spin box per return (PIT-36,
 * PIT-36L, PIT-28), person and kind (businesses or partnerships), all built once into a shared
 * static table; InitControls shows a person's boxes only when the spouse is chosen where needed,
 * the return exists and the income-source box is ticked. From those counts DodajNastepneKroki
 * inserts one card per business and per partnership plus additional-data steps, and UpdateKrok
 * rebuilds the PIT/B and PIT-28/B copies. The additional-data step reads the same counts from the
 * counting step to decide which of its two panels show, then writes the suspension note and the
 * PIT-36L health-contribution amount.
 */
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

namespace davevo {

namespace {

// Prefix of the counting step's control names; the additional-data step rebuilds these names from
// it too.
#define G "kre_DzialalnoscGospodarcza_"
// Prefix of the additional-data step's control names.
#define A "kre_fmKreatorKrok_DodatkoweDaneDzialalnosci_"

// A form and person whose businesses and partnerships are counted, with the
// income-source box that must be ticked for the counts to be asked.
struct FormaOsoby {
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* f;      // "pit36"
    const char* sufiks; // "" or "_malz"
    const char* zrodlo; // the box on the person's income-source step
    const char* nazwa;  // "PIT-36"
};

// Entries come in pairs per return, taxpayer then spouse: 0-1 PIT-36, 2-3 PIT-36L, 4-5 PIT-28;
// InitControls maps entry i to return i / 2, so the order must be kept.
const FormaOsoby kFormy[] = {
    {dPIT36, tpPodatnik, "pit36", "", "ster_pit36_pozarolnicza_ogolna", "PIT-36"},
    {dPIT36, tpMalzonek, "pit36", "_malz", "ster_pit36_pozarolnicza_ogolna", "PIT-36"},
    {dPIT36L, tpPodatnik, "pit36L", "", "ster_pit36L_pozarolnicza_liniowa", "PIT-36L"},
    {dPIT36L, tpMalzonek, "pit36L", "_malz", "ster_pit36L_pozarolnicza_liniowa", "PIT-36L"},
    {dPIT28, tpPodatnik, "pit28", "", "ster_pit28_przych_ewident", "PIT-28"},
    {dPIT28, tpMalzonek, "pit28", "_malz", "ster_pit28_przych_ewident", "PIT-28"},
};

// Builds a control name; for kind "ster", kFormy[1] and "spolek" it yields
// "kre_DzialalnoscGospodarcza_ster_pit36_liczba_spolek_malz".
std::string Nazwa(const char* rodzaj, const FormaOsoby& f, const char* co)
{
    return std::string(G) + rodzaj + "_" + f.f + "_liczba_" + co + f.sufiks;
}
QString NazwaQ(const char* rodzaj, const FormaOsoby& f, const char* co)
{
    return QString::fromStdString(Nazwa(rodzaj, f, co));
}

// The table is static and filled on the first call only, so every instance of the step shares the
// same rows; the tab counter runs across both sections, giving header 0, panels 1-6, header 7,
// panels 8-13.
std::span<const KontrolkaKroku> KontrolkiLiczenia()
{
    static TabelaKroku t;
    // Already built on an earlier call; rebuilding would add every row a second time.
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    for (const char* co : {"dzialalnosci", "spolek"}) {
        const std::string naglowek = std::string(G "pan_naglowek_") + co;
        // Every panel starts hidden; InitControls decides which to show.
        t.Dodaj(naglowek, kPanel, "", "", 0, 0, 760, 50, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(std::string(G "lab_naglowek_") + co, kLabel, naglowek,
                co == std::string("spolek")
                    ? "Podaj liczbę spółek nie będących osobą prawną, w których jesteś wspólnikiem:"
                    : "Podaj liczbę prowadzonych działalności gospodarczych,\nprzychodów z najmu, dzierżawy lub innych "
                      "umów o podobnym charakterze:",
                16, 6, 730, 40, "bold;wrap");
        for (const FormaOsoby& f : kFormy) {
            const std::string panel = Nazwa("pan", f, co);
            t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 34, "top;hidden;tab=" + std::to_string(tab++));
            t.Dodaj(Nazwa("lab", f, co), kLabel, panel, "", 40, 8, 360, 20);
            // Each count spins from 0 to 20; InitControls further lowers the PIT-28 business
            // limit.
            t.Dodaj(Nazwa("ster", f, co), kIntSpin, panel, "0", 410, 4, 70, 24, "min=0;max=20;tab=0");
        }
    }
    return t.Wiersze();
}

} // namespace

// How many businesses and partnerships each person has on each return; one
// card per business and per partnership, one additional-data step per
// return and person, and the PIT/B and PIT-28/B copies that hold them.
class TfmKreatorKrok_DzialalnoscGospodarcza final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DzialalnoscGospodarcza(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiLiczenia());
        TylkoStrzalki(*this, QStringLiteral(G "ster_"));
    }

    QString GetNazwa() override { return QStringLiteral("Działalność gosp., najem, dzierżawa"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // A person's PIT-28 allows at most one business, for taxpayer and spouse alike.
        for (const char* s : {G "ster_pit28_liczba_dzialalnosci", G "ster_pit28_liczba_dzialalnosci_malz"})
            K<TSCIntSpinEdit>(QLatin1String(s))->SetMaxValue(1);
        // One flag per return, indexed as kFormy pairs: PIT-36, PIT-36L, PIT-28.
        bool formy[3] = {false, false, false};
        bool naglowki = false;
        for (size_t i = 0; i < std::size(kFormy); ++i) {
            const bool widoczny = Pytany(kFormy[i]);
            for (const char* co : {"dzialalnosci", "spolek"})
                PokazKontrolke(*this, NazwaQ("pan", kFormy[i], co), widoczny);
            // Either person being asked marks the return, so a return counts once even when both
            // persons are shown.
            formy[i / 2] = formy[i / 2] || widoczny;
            naglowki = naglowki || widoczny;
        }
        // Both section headings show whenever any person is asked on any return, and hide together
        // otherwise.
        for (const char* co : {"dzialalnosci", "spolek"})
            PokazKontrolke(*this, QStringLiteral(G "pan_naglowek_") + QLatin1String(co), naglowki);
        // With only PIT-36L asked (for one or both persons) the label reads "Liczba działalności -
        // podatnik:"; once PIT-36 is asked as well it reads "Liczba działalności dla PIT-36L -
        // podatnik:".
        const bool jednaForma = formy[0] + formy[1] + formy[2] == 1;
        for (const FormaOsoby& f : kFormy)
            for (const char* co : {"dzialalnosci", "spolek"}) {
                // A non-empty suffix marks the spouse's entry.
                const QString kto = QLatin1String(*f.sufiks ? " - małżonek:" : " - podatnik:");
                const QString rodzaj = co == std::string("spolek") ? QStringLiteral("Liczba spółek")
                                                                   : QStringLiteral("Liczba działalności");
                K<TSCLabel>(NazwaQ("lab", f, co))
                    ->setText(jednaForma ? rodzaj + kto
                                         : rodzaj + QStringLiteral(" dla ") + QLatin1String(f.nazwa) + kto);
            }
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // Insertion runs in three passes, so all business cards come first, then the partnership
        // cards, then the additional-data steps; Pytana yields 0 for hidden panels, so a count
        // left over on a return no longer asked inserts nothing.
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        const int rodzic = ListIndex();
        for (const FormaOsoby& f : kFormy)
            for (int n = 0; n < Pytana(f, "dzialalnosci"); ++n)
                w.Wstaw(QLatin1String(kRamkaDaneDzialalnosci), f.osoba, f.forma, n, {.parent = rodzic});
        for (const FormaOsoby& f : kFormy) {
            const int spolki = Pytana(f, "spolek");
            for (int n = 0; n < spolki; ++n)
                w.Wstaw(QLatin1String(kRamkaDaneSpolek), f.osoba, f.forma, n, {.parent = rodzic});
            // PIT-28 gets its additional-data step only when partnerships exist, and it is
            // inserted with parent -1 rather than this step's index.
            if (f.forma == dPIT28 && spolki > 0)
                w.Wstaw(QLatin1String(kRamkaDodatkoweDaneDzialalnosci), f.osoba, dPIT28, 0, {.parent = -1});
        }
        for (const FormaOsoby& f : kFormy) {
            // PIT-36 needs the additional-data step only for partnerships (the suspension panel);
            // PIT-36L needs it for any business or partnership, which matches when that step shows
            // its health-contribution panel.
            const bool dodatkowe = (f.forma == dPIT36 && Pytana(f, "spolek") > 0) ||
                                   (f.forma == dPIT36L && (Pytana(f, "dzialalnosci") > 0 || Pytana(f, "spolek") > 0));
            if (dodatkowe)
                w.Wstaw(QLatin1String(kRamkaDodatkoweDaneDzialalnosci), f.osoba, f.forma, 0, {.parent = rodzic});
        }
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Removes the three kinds of steps DodajNastepneKroki inserts.
        UsunKroki(*this, {kRamkaDaneDzialalnosci, kRamkaDaneSpolek, kRamkaDodatkoweDaneDzialalnosci});
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        // All copies are dropped before being re-added from the current counts; the spouse's
        // PIT-36 has no line of its own because its PIT/B copies hang under the taxpayer's PIT-36.
        UsunZalaczniki(*this, dPIT36, tpPodatnik, dPITB);
        UsunZalaczniki(*this, dPIT36L, tpPodatnik, dPITB);
        UsunZalaczniki(*this, dPIT36L, tpMalzonek, dPITB);
        UsunZalaczniki(*this, dPIT28, tpPodatnik, dPIT28B);
        UsunZalaczniki(*this, dPIT28, tpMalzonek, dPIT28B);
        const bool malzonek = CzyMalzonekWybrany(*this);
        // The counts hold regardless of their panels: a copy follows a count
        // the user set before a return left the set.
        for (const FormaOsoby& f : kFormy) {
            // Only the spouse's PIT-36 row is skipped when no spouse is chosen; the other spouse
            // rows go on.
            if (f.forma == dPIT36 && f.osoba == tpMalzonek && !malzonek)
                continue;
            const int dzialalnosci = Liczba(this, NazwaQ("ster", f, "dzialalnosci"));
            // Two partnerships fit one copy: 0 gives 0 copies, 1 gives 1, 3 gives 2.
            const int spolki = (Liczba(this, NazwaQ("ster", f, "spolek")) + 1) / 2;
            // PIT-28/B copies follow partnerships alone, hung under the person's own PIT-28.
            if (f.forma == dPIT28)
                DodajZalaczniki(*this, dPIT28, f.osoba, dPIT28B, f.osoba, spolki);
            else
                DodajZalaczniki(*this, f.forma, f.forma == dPIT36 ? tpPodatnik : f.osoba, dPITB, f.osoba,
                                std::max(dzialalnosci, spolki));
        }
    }

private:
    // The person's counts are asked on this return.
    bool Pytany(const FormaOsoby& f) const
    {
        const bool malzonek = f.osoba == tpMalzonek;
        if (malzonek && !CzyMalzonekWybrany(*this))
            return false;
        // The return must exist for this person before the income-source box is looked at.
        if (!RaportFormy(*this, f.forma, f.osoba))
            return false;
        return Zaznaczona(KrokZrodel(*this, f.osoba), NazwaKontrolkiZrodel(malzonek, QLatin1String(f.zrodlo)));
    }
    // A count as the insertion reads it: 0 while its panel is hidden.
    int Pytana(const FormaOsoby& f, const char* co) const
    {
        return Widoczna(this, NazwaQ("pan", f, co)) ? Liczba(this, NazwaQ("ster", f, co)) : 0;
    }
};

// ---------------------------------------------------------------- additional data

namespace {

// Both panels start hidden; InitControls shows them from the counts. The "opis" entry is a label
// whose text InitControls fills with the tax years.
const KontrolkaKroku kKontrolkiDodatkowe[] = {
    {A "pan_pitB_zawieszenie", kPanel, "", "", 0, 0, 760, 170, "top;hidden;tab=0"},
    {A "lab_pitB_zawieszenie", kLabel, A "pan_pitB_zawieszenie",
     "Wypełnij informację o okresie zawieszenia działalności gospodarczej prowadzonej w formie spółki:", 16, 6, 730,
     20, "bold;wrap"},
    {A "lab_pitB_zawieszenie_opis", kLabel, A "pan_pitB_zawieszenie",
     "Podaj pełną nazwę i NIP spółki oraz okresy zawieszenia w roku podatkowym.", 16, 30, 730, 20, "wrap"},
    {A "kom_pitB_zawieszenie", kMemo, A "pan_pitB_zawieszenie", "", 16, 56, 720, 100, "tab=0"},
    {A "pan_dodatkowa_zdrowotna", kPanel, "", "", 0, 0, 760, 190, "top;hidden;tab=1"},
    {A "lab_dodatkowa_zdrowotna", kLabel, A "pan_dodatkowa_zdrowotna",
     "Podaj kwotę zwróconych składek zdrowotnych, które mają być doliczone do przychodu:", 16, 6, 730, 20,
     "bold;wrap"},
    {A "pan_dodatkowa_zdrowotna_opis", kLabel, A "pan_dodatkowa_zdrowotna", "", 16, 30, 730, 54, "wrap"},
    {A "lab_dodatkowa_zdrowotna_kwota", kLabel, A "pan_dodatkowa_zdrowotna", "Kwota składek:", 40, 94, 200, 20, ""},
    {A "ster_pit36L_dodatkowa_zdrowotna", kComboFloat, A "pan_dodatkowa_zdrowotna", "", 250, 92, 140, 24,
     "dec=2;tab=0"},
    {A "lab_dodatkowa_zdrowotna_uwaga", kLabel, A "pan_dodatkowa_zdrowotna",
     "Doliczenie zostanie uwzględnione wyłącznie w pozycji dot. przychodu w zeznaniu rocznym PIT-36L (poz. 28 "
     "zeznania PIT-36L). Zwrot ten nie podlega wykazaniu w załączniku PIT/B.",
     16, 126, 730, 54, "wrap"},
};

} // namespace

// Per return and person: the suspension of a partnership's business and the
// returned health contributions added to the linear return's revenue.
class TfmKreatorKrok_DodatkoweDaneDzialalnosci final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DodatkoweDaneDzialalnosci(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiDodatkowe);
    }

    QString GetNazwa() override
    {
        return QStringLiteral("Dod. dane dział. - ") + ZnacznikOsoby(*this) + QLatin1Char('(') +
               NazwaDeklaracji(Deklaracja()) + QLatin1Char(')');
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The counting step of the same set, whose spin boxes decide what this step shows.
        const TwzfmKreatorKrok* liczacy = KrokZestawu(*this, kRamkaDzialalnoscGospodarcza);
        // For tax year N the text names N - 1 as the year of the deduction and N as the year of
        // the refund.
        K<TSCLabel>(QStringLiteral(A "pan_dodatkowa_zdrowotna_opis"))
            ->setText(QStringLiteral("Jeżeli podatnik zapłacone składki na ubezpieczenie zdrowotne odliczył w ") +
                      QString::number(RokPodatkowy - 1) +
                      QStringLiteral(" r. od dochodu (podatek liniowy), a następnie składki te zostały mu zwrócone w ") +
                      QString::number(RokPodatkowy) +
                      QStringLiteral(" r., wówczas należy dokonać doliczenia do dochodu zwróconej przez ZUS kwoty."));
        // Rebuilds the counting step's spin-box names in the same shape as Nazwa(): prefix,
        // "ster_", return, "_liczba_", kind and spouse suffix; the two must stay in step.
        const QString f = Deklaracja() == dPIT28    ? QStringLiteral("pit28")
                          : Deklaracja() == dPIT36L ? QStringLiteral("pit36L")
                                                    : QStringLiteral("pit36");
        const QString s = TypPodatnika() == tpMalzonek ? QStringLiteral("_malz") : QString();
        const int dzialalnosci = Liczba(liczacy, QStringLiteral(G "ster_") + f + QStringLiteral("_liczba_dzialalnosci") + s);
        const int spolki = Liczba(liczacy, QStringLiteral(G "ster_") + f + QStringLiteral("_liczba_spolek") + s);
        // The health panel appears only on PIT-36L with at least one business or partnership; the
        // suspension panel appears on any return whose person has partnerships.
        PokazKontrolke(*this, QStringLiteral(A "pan_dodatkowa_zdrowotna"),
                       Deklaracja() == dPIT36L && (dzialalnosci > 0 || spolki > 0));
        PokazKontrolke(*this, QStringLiteral(A "pan_pitB_zawieszenie"), spolki > 0);
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        const QString zawieszenie = K<TSCMemo>(QStringLiteral(A "kom_pitB_zawieszenie"))->Text();
        // On PIT-28 only the suspension note is written, into the first PIT-28/B copy, and nothing
        // reaches the return itself.
        if (Deklaracja() == dPIT28) {
            if (TVXTReport* z = ZalacznikKarty(*this, dPIT28B, 0))
                z->GetCell(QStringLiteral("kom_pit28B_zawieszenie"))->SetAsString(zawieszenie);
            return;
        }
        TVXTReport* raport = RaportKarty(*this);
        if (!raport)
            return;
        if (Deklaracja() == dPIT36L) {
            // A hidden health panel writes 0, so an amount entered while the panel was shown does
            // not stay in the return.
            const bool zdrowotna = Widoczna(this, QStringLiteral(A "pan_dodatkowa_zdrowotna"));
            raport->GetCell(QStringLiteral("kom_pit36L_dodatkowa_zdrowotna_POMOC"))
                ->SetAsFloat(zdrowotna ? K<TVevavuComboFloat>(QStringLiteral(A "ster_pit36L_dodatkowa_zdrowotna"))->Value()
                                       : 0.0);
        }
        // The PIT/B layout keeps this note as an amount: it is written once the layout holds its text.
        if (TVXTReport* z = ZalacznikKarty(*this, dPITB, 0))
            ZapiszTekst(*z, QStringLiteral("kom_pitB_zawieszenie"), zawieszenie);
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_DzialalnoscGospodarcza)
DAVEVO_KROK(TfmKreatorKrok_DodatkoweDaneDzialalnosci)
