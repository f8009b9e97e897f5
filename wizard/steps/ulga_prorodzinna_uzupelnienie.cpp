/*
 * Summarises the child relief on the taxpayer's PIT-36, or PIT-37 when there is no PIT-36: the
 * relief due and the relief deducted per person, summed over every PIT/O annex, and the excess
 * left. When there is an excess, the user may ask for its refund; ticking that box makes the
 * summary insert the amounts step right after itself. The amounts step gathers each person's
 * social and health contributions from other steps on the road, adds an amount the user types, and
 * writes the totals into the same return. Both steps read other steps only by frame and control
 * names, and a control they cannot find reads as 0 or false.
 */
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

namespace {

// UP and UK are the control-name prefixes of the summary step and the amounts step; both are
// undefined at the end of the file.
#define UP "fmKreatorKrok_UlgaProrodzinnaUzupelnienie_"
#define UK "fmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty_"

// The return the child relief is claimed on: the taxpayer's PIT-36, else
// the taxpayer's PIT-37.
TVXTReport* ZeznanieUlgi(const TwzfmKreatorKrok& krok)
{
    if (TVXTReport* pit36 = RaportZestawu(krok, dPIT36, tpPodatnik))
        return pit36;
    return RaportZestawu(krok, dPIT37, tpPodatnik);
}

TwzfmKreatorKrok* KrokRamki(const TwzfmKreatorKrok& krok, const char* ramka)
{
    TKreatorLista& l = krok.Kroki();
    // Finds a step by frame name alone, without person or return, taking whichever step
    // IndexOfByNazwa picks.
    return l.GetFrame(l.IndexOfByNazwa(QLatin1String(ramka)));
}

bool Zaznaczony(const TwzfmKreatorKrok* krok, const char* nazwa)
{
    if (!krok)
        return false;
    // Tries the name as a radio button, then as a checkbox; a null step, or a name that is
    // neither, gives false.
    if (auto* r = krok->Kontrolka<TSCRadioButton>(QLatin1String(nazwa)))
        return r->Checked();
    auto* b = krok->Kontrolka<TSCCheckbox>(QLatin1String(nazwa));
    return b && b->Checked();
}

// An amount of another step (an amount combo or a calculator); 0 when the
// step does not have it.
double Kwota(const TwzfmKreatorKrok& krok, const QString& nazwa)
{
    if (auto* c = krok.Kontrolka<TVevavuComboFloat>(nazwa))
        return c->Value();
    if (auto* k = krok.Kontrolka<TSCPopupCalculator>(nazwa))
        return k->Value();
    return 0;
}

bool Widoczny(const TwzfmKreatorKrok* krok, const QString& panel)
{
    if (!krok)
        return false;
    const QWidget* p = krok->Kontrolka<QWidget>(panel);
    // isHidden reports only the panel's own hidden flag, so a panel inside a hidden parent can
    // still count as shown; a null step or a missing panel counts as hidden.
    return p && !p->isHidden();
}

// ---------------------------------------------------------------- summary

const KontrolkaKroku kPodsumowanie[] = {
    {UP "pan_podsumowanie_dzieci", kPanel, "", "", 0, 0, 760, 56, "top;tab=0"},
    {UP "lab_podsumowanie_dzieci", kLabel, UP "pan_podsumowanie_dzieci", "", 16, 8, 720, 20, "bold"},
    {UP "lab_lista_dzieci", kLabel, UP "pan_podsumowanie_dzieci", "", 36, 30, 700, 26, ""},

    {UP "pan_podsumowanie_dzieci_kwoty", kPanel, "", "", 0, 1, 760, 126, "top;tab=1"},
    {UP "lab_kolumna_pod", kLabel, UP "pan_podsumowanie_dzieci_kwoty", "Podatnik", 380, 6, 140, 20, "bold"},
    {UP "lab_kwota_do_odliczenia", kLabel, UP "pan_podsumowanie_dzieci_kwoty", "Do odliczenia z tego tytułu masz:",
     16, 34, 360, 20, ""},
    {UP "ster_kwota_do_odliczenia_pod", kCalculator, UP "pan_podsumowanie_dzieci_kwoty", "", 380, 32, 140, 24,
     "dec=2;readonly"},
    {UP "lab_kwota_odliczona", kLabel, UP "pan_podsumowanie_dzieci_kwoty",
     "Uwzglądniając wysokość podatku odliczyć możesz:", 16, 64, 360, 20, ""},
    {UP "ster_kwota_odliczona_pod", kCalculator, UP "pan_podsumowanie_dzieci_kwoty", "", 380, 62, 140, 24,
     "dec=2;readonly"},
    {UP "lab_kwota_nadwyzki", kLabel, UP "pan_podsumowanie_dzieci_kwoty", "Do odliczenia pozostało:", 16, 94, 360,
     20, ""},
    {UP "ster_kwota_nadwyzki_pod", kCalculator, UP "pan_podsumowanie_dzieci_kwoty", "", 380, 92, 140, 24,
     "dec=2;readonly"},
    {UP "pan_dzieci_kwoty_malz", kPanel, UP "pan_podsumowanie_dzieci_kwoty", "", 536, 0, 160, 126, ""},
    {UP "lab_kolumna_mal", kLabel, UP "pan_dzieci_kwoty_malz", "Małżonek", 0, 6, 140, 20, "bold"},
    {UP "ster_kwota_do_odliczenia_mal", kCalculator, UP "pan_dzieci_kwoty_malz", "", 0, 32, 140, 24,
     "dec=2;readonly"},
    {UP "ster_kwota_odliczona_mal", kCalculator, UP "pan_dzieci_kwoty_malz", "", 0, 62, 140, 24, "dec=2;readonly"},
    {UP "ster_kwota_nadwyzki_mal", kCalculator, UP "pan_dzieci_kwoty_malz", "", 0, 92, 140, 24, "dec=2;readonly"},

    {UP "pan_nadwyzka_pod", kPanel, "", "", 0, 2, 760, 100, "top;tab=2"},
    {UP "lab_nadwyzka_1", kLabel, UP "pan_nadwyzka_pod",
     "Kwota przysługującego odliczenia z tytułu ulgi na dziecko jest wyższa od kwoty odliczonej w zeznaniu według "
     "wartości, przysługuje Ci prawo do zwrotu nieodliczanej nadwyżki.",
     16, 6, 720, 36, "wrap"},
    {UP "lab_nadwyzka_2", kLabel, UP "pan_nadwyzka_pod",
     "Otrzymanie zwrotu nadwyżki stanowi uzyskanie dodatkowych korzyści podatkowych, co może skutkować utartą prawa "
     "do świadczeń rodzinnych, gdyż może spowodować  podwyższenie kryterium dochodowego!",
     16, 48, 720, 46, "wrap;bold"},
    {UP "pan_razem", kPanel, "", "", 0, 3, 760, 40, "top;tab=3"},
    {UP "ster_razem", kCheckbox, UP "pan_razem", "Chcę otrzymać zwrot niewykorzystanej ulgi", 16, 10, 500, 22, ""},
};

// The child relief due and deducted of one person, summed over every PIT/O
// of the return.
struct UlgaOsoby {
    // nalezna and odliczona are rounded to two places; nadwyzka is never negative.
    double nalezna = 0, odliczona = 0, nadwyzka = 0;
};

// Sums the per-child cells 1 to LimitDzieciPITO for the person, for example
// "kom_pitO_przyslugujace_odliczenie_podatnik1", over all PIT/O annexes and rounds the total; the
// deducted cell is summed the same way. Example: 2224.08 due and 1500.00 deducted leave an excess
// of 724.08, while 2500.00 deducted leaves 0.
UlgaOsoby Ulga(const TVXTReport& zeznanie, const char* osoba)
{
    const TVXTAnnexList& z = zeznanie.AnnexList();
    const QString pitO = NazwyDeklaracji[dPITO];
    UlgaOsoby u;
    double suma = 0;
    for (int i = 1; i <= LimitDzieciPITO; ++i)
        suma += z.SumCellByNameFloat(
            pitO, QStringLiteral("kom_pitO_przyslugujace_odliczenie_%1%2").arg(QLatin1String(osoba)).arg(i), 0,
            nullptr);
    u.nalezna = Zaokraglij(2, suma);
    u.odliczona = Zaokraglij(2, z.SumCellByNameFloat(pitO, QStringLiteral("kom_pitO_dzieci_") + QLatin1String(osoba),
                                                     0, nullptr));
    u.nadwyzka = std::max(0.0, u.nalezna - u.odliczona);
    return u;
}

} // namespace

// The children given for the child relief, the relief due against the
// relief the return could deduct, and the refund of what is left.
class TfmKreatorKrok_UlgaProrodzinnaUzupelnienie final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_UlgaProrodzinnaUzupelnienie(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kPodsumowanie);
    }

    QString GetNazwa() override { return QStringLiteral("Podsumowanie ulgi prorodzinnej"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The refund and spouse-column panels start hidden and are shown below only when the
        // amounts call for them, so each opening of the step recomputes from scratch.
        for (const char* p : {UP "pan_nadwyzka_pod", UP "pan_razem", UP "pan_dzieci_kwoty_malz"})
            PokazKontrolke(*this, QLatin1String(p), false);
        double nadwyzki = 0;
        // Without a PIT-36 or PIT-37 of the taxpayer, no amounts are computed, the children list
        // is not refreshed and the refund panels stay hidden.
        if (TVXTReport* zeznanie = ZeznanieUlgi(*this)) {
            ListaDzieci();
            const UlgaOsoby pod = Ulga(*zeznanie, "podatnik");
            Pokaz("pod", pod);
            nadwyzki += pod.nadwyzka;
            // The spouse's relief counts only when the taxation-method step has option 2 or 3
            // ticked; otherwise the spouse's excess shows 0 and adds nothing.
            TwzfmKreatorKrok* sposob = KrokRamki(*this, "fmKreatorKrok_SposobOpodatkowania");
            if (Zaznaczony(sposob, "kre_SposobOpodatkowania_kom_pit36_37_sposob_2") ||
                Zaznaczony(sposob, "kre_SposobOpodatkowania_kom_pit36_37_sposob_3")) {
                const UlgaOsoby mal = Ulga(*zeznanie, "malzonek");
                Pokaz("mal", mal);
                nadwyzki += mal.nadwyzka;
            } else {
                K<TSCPopupCalculator>(QStringLiteral(UP "ster_kwota_nadwyzki_mal"))->SetValue(0);
            }
        }
        // A positive excess of either person shows the refund warning and the refund checkbox.
        if (nadwyzki > 0) {
            PokazKontrolke(*this, QStringLiteral(UP "pan_nadwyzka_pod"), true);
            PokazKontrolke(*this, QStringLiteral(UP "pan_razem"), true);
        }
        // The spouse column follows CzyMalzonekWybrany, apart from the taxation-method test above.
        if (CzyMalzonekWybrany(*this))
            PokazKontrolke(*this, QStringLiteral(UP "pan_dzieci_kwoty_malz"), true);
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        // Nothing is inserted unless the refund checkbox is both shown and ticked.
        if (K<QWidget>(QStringLiteral(UP "pan_razem"))->isHidden() ||
            !K<TSCCheckbox>(QStringLiteral(UP "ster_razem"))->Checked())
            return 0;
        TKreatorLista& l = Kroki();
        const int zrodla = l.IndexOfByNazwa(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen"));
        // The amounts step goes right after this one, with no person or return, and gets the index
        // of the relief-sources step as its last argument; returning 1 counts that one step.
        l.InsertSingleton(ListIndex() + 1, KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty")),
                          tpNieznany, dNieznana, 0, zrodla);
        return 1;
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Removes the amounts step that DodajNastepneKroki may have inserted.
        UsunKroki(*this, {"fmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty"});
    }

private:
    void Pokaz(const char* osoba, const UlgaOsoby& u)
    {
        const QLatin1String o(osoba);
        // osoba is "pod" or "mal", the suffix of each column's calculator names.
        K<TSCPopupCalculator>(QStringLiteral(UP "ster_kwota_do_odliczenia_") + o)->SetValue(u.nalezna);
        K<TSCPopupCalculator>(QStringLiteral(UP "ster_kwota_odliczona_") + o)->SetValue(u.odliczona);
        K<TSCPopupCalculator>(QStringLiteral(UP "ster_kwota_nadwyzki_") + o)->SetValue(u.nadwyzka);
    }

    // One line per child card the user completed, in the order of the road.
    void ListaDzieci()
    {
        // Only completed child cards count. Each one gives its PESEL when the card says the child
        // has one, else the first and last name.
        QString lista;
        int n = 0;
        TKreatorLista& l = Kroki();
        for (int i = 0; i < l.Count(); ++i) {
            TwzfmKreatorKrok* k = l.GetFrame(i);
            if (k->Name() != QLatin1String("fmKreatorKrok_InfODzieciach") || !k->IsCorrect())
                continue;
            auto tekst = [k](const char* n) {
                auto* e = k->Kontrolka<TSCMaskEdit>(QLatin1String(n));
                return e ? e->Text().trimmed() : QString();
            };
            lista += QStringLiteral("Dziecko %1. ").arg(++n);
            if (Zaznaczony(k, "kre_InfODzieciach_kom_pitO_czy_posiada_pesel"))
                lista += QStringLiteral("PESEL: ") + tekst("kre_InfODzieciach_kom_pitO_pesel_dziecko");
            else
                lista += tekst("kre_InfODzieciach_kom_pitO_imie_dziecko") + QLatin1Char(' ') +
                         tekst("kre_InfODzieciach_kom_pitO_nazwisko_dziecko");
            lista += QLatin1Char('\n');
        }
        // The heading is singular for zero or one child and plural from two on.
        K<TSCLabel>(QStringLiteral(UP "lab_podsumowanie_dzieci"))
            ->setText(n < 2 ? QStringLiteral("Do odliczenia ulgi prorodzinnej zostało wskazane:")
                            : QStringLiteral("Do odliczenia ulgi prorodzinnej zostały wskazane:"));
        auto* etykieta = K<TSCLabel>(QStringLiteral(UP "lab_lista_dzieci"));
        etykieta->setText(lista);
        // The label grows by 16 per child plus 10, and the panel adds 30 more: 3 children give a
        // label of 58 and a panel of 88.
        etykieta->resize(etykieta->width(), 16 * n + 10);
        QWidget* panel = K<QWidget>(QStringLiteral(UP "pan_podsumowanie_dzieci"));
        panel->resize(panel->width(), etykieta->height() + 30);
    }
};

// ---------------------------------------------------------------- amounts

namespace {

// Controls of the amounts step in taxpayer/spouse pairs: the collected sum (read-only), an extra
// amount the user types, and the total passed to the return.
const KontrolkaKroku kKwoty[] = {
    {UK "pan_suma_skladek_pod", kPanel, "", "", 0, 0, 760, 64, "top;tab=0"},
    {UK "lab_suma_skladek", kLabel, UK "pan_suma_skladek_pod", "", 16, 8, 720, 20, "bold"},
    {UK "lab_suma_skladek_pod", kLabel, UK "pan_suma_skladek_pod", "Podatnik:", 36, 38, 220, 20, ""},
    {UK "ster_suma_skladek_pod", kCalculator, UK "pan_suma_skladek_pod", "", 260, 36, 140, 24, "dec=2;readonly"},
    {UK "pan_suma_skladek_mal", kPanel, "", "", 0, 1, 760, 34, "top;tab=1"},
    {UK "lab_suma_skladek_mal", kLabel, UK "pan_suma_skladek_mal", "Małżonek:", 36, 6, 220, 20, ""},
    {UK "ster_suma_skladek_mal", kCalculator, UK "pan_suma_skladek_mal", "", 260, 4, 140, 24, "dec=2;readonly"},

    {UK "pan_dodatkowe_skladki_pod", kPanel, "", "", 0, 2, 760, 84, "top;tab=2"},
    {UK "lab_dodatkowe_skladki", kLabel, UK "pan_dodatkowe_skladki_pod",
     "Podaj sumę innych składek, dodatkowo zapłaconych i podlegających odliczeniu, pomniejszoną\r\no składki "
     "odliczone w PIT 36L, PIT 28 lub wykazanych jako odliczone w PIT-16A lub PIT-19A:",
     16, 8, 720, 38, "bold;wrap"},
    {UK "lab_dodatkowe_skladki_pod", kLabel, UK "pan_dodatkowe_skladki_pod", "Podaj kwotę dla podatnika:", 36, 56,
     220, 20, ""},
    {UK "ster_dodatkowe_skladki_pod", kComboFloat, UK "pan_dodatkowe_skladki_pod", "", 260, 54, 140, 24, "dec=2"},
    {UK "pan_dodatkowe_skladki_mal", kPanel, "", "", 0, 3, 760, 34, "top;tab=3"},
    {UK "lab_dodatkowe_skladki_mal", kLabel, UK "pan_dodatkowe_skladki_mal", "Podaj kwotę dla małżonka:", 36, 6,
     220, 20, ""},
    {UK "ster_dodatkowe_skladki_mal", kComboFloat, UK "pan_dodatkowe_skladki_mal", "", 260, 4, 140, 24, "dec=2"},

    {UK "pan_pituz_skladki_spoleczne_zdrowotne_podatnik", kPanel, "", "", 0, 4, 760, 64, "top;tab=4"},
    {UK "pan_pituz_lab_skladki_spoleczne_zdrowotne_podatnik", kLabel,
     UK "pan_pituz_skladki_spoleczne_zdrowotne_podatnik", "", 16, 8, 720, 20, "bold"},
    {UK "lab_pituz_podatnik", kLabel, UK "pan_pituz_skladki_spoleczne_zdrowotne_podatnik", "Podatnik:", 36, 38, 220,
     20, ""},
    {UK "kom_pituz_skladki_spoleczne_zdrowotne_podatnik", kCalculator,
     UK "pan_pituz_skladki_spoleczne_zdrowotne_podatnik", "", 260, 36, 140, 24, "dec=2;readonly"},
    {UK "pan_pituz_skladki_spoleczne_zdrowotne_malzonek", kPanel, "", "", 0, 5, 760, 34, "top;tab=5"},
    {UK "lab_pituz_malzonek", kLabel, UK "pan_pituz_skladki_spoleczne_zdrowotne_malzonek", "Małżonek:", 36, 6, 220,
     20, ""},
    {UK "kom_pituz_skladki_spoleczne_zdrowotne_malzonek", kCalculator,
     UK "pan_pituz_skladki_spoleczne_zdrowotne_malzonek", "", 260, 4, 140, 24, "dec=2;readonly"},
};

// The spouse panels are shown together only when a spouse is chosen; Malzonek tests the last of
// them.
const char* const kPaneleMalzonka[] = {UK "pan_suma_skladek_mal", UK "pan_dodatkowe_skladki_mal",
                                       UK "pan_pituz_skladki_spoleczne_zdrowotne_malzonek"};

// The contributions of the year a person paid, gathered from the steps that
// took them.
double ZebraneSkladki(const TwzfmKreatorKrok& krok, TTypPodatnika osoba)
{
    // For the given person, adds: three social amounts from each PIT-11 card, the health amount
    // from each Pit11_czG card, the deduction steps' social and health amounts when their panel
    // shows, and the art. 27b health amount from each Pit40A_11A card.
    const bool malz = osoba == tpMalzonek;
    TKreatorLista& l = krok.Kroki();
    double suma = 0;
    auto karty = [&](const char* ramka, std::initializer_list<const char*> kwoty) {
        for (int i = 0; i < l.Count(); ++i) {
            TwzfmKreatorKrok* k = l.GetFrame(i);
            // Cards are matched by frame name and person, so every card of that person adds to the
            // sum.
            if (k->Name() == QLatin1String(ramka) && k->TypPodatnika() == osoba)
                for (const char* n : kwoty)
                    suma += Kwota(*k, QLatin1String(n));
        }
    };
    karty(nazwy::Pit11::ramka, {nazwy::Pit11::kom_pit11_skl_spol.nazwa, nazwy::Pit11::kom_pit11_skl_spol_u26.nazwa,
                                 nazwy::Pit11::kom_pit11_skl_spol_u26_ponad_limit.nazwa});
    karty("fmKreatorKrok_Pit11_czG", {"kre_Pit11_czG_kom_skl_ub_zdr"});
    struct KrokSkladek {
        const char* ramka;
        const char* panel;
        const char* kwota;
    };
    const KrokSkladek skladki[] = {
        {nazwy::OdliczenieSkladekSpolecznych::ramka, nazwy::OdliczenieSkladekSpolecznych::pan_pit36_ub_spol.nazwa,
         nazwy::OdliczenieSkladekSpolecznych::kom_pit36_ub_spol.nazwa},
        {"fmKreatorKrok_OdliczenieSkladekZdrowotnych", "kre_OdliczenieSkladekZdrowotnych_pan_pit36_ub_zdr",
         "kre_OdliczenieSkladekZdrowotnych_kom_pit36_ub_zdr"},
    };
    // Each deduction step holds both people, with the spouse's controls carrying a "_malz" suffix,
    // as in "kre_OdliczenieSkladekZdrowotnych_kom_pit36_ub_zdr_malz".
    const QLatin1String m(malz ? "_malz" : "");
    for (const KrokSkladek& s : skladki) {
        TwzfmKreatorKrok* k = KrokRamki(krok, s.ramka);
        // Widoczny is false for a missing step, so Kwota is never called through a null step; an
        // amount on a hidden panel stays out of the sum.
        if (Widoczny(k, QLatin1String(s.panel) + m))
            suma += Kwota(*k, QLatin1String(s.kwota) + m);
    }
    karty("fmKreatorKrok_Pit40A_11A", {"kre_Pit40A_11A_kom_pit36_37_skladka_zdrowotna_art27b"});
    return suma;
}

} // namespace

// The social and health contributions of the year, passed to the return for
// the refund of the child relief the tax could not absorb.
class TfmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKwoty);
        // Leaving either extra-amount field recomputes the totals.
        for (const char* n : {UK "ster_dodatkowe_skladki_pod", UK "ster_dodatkowe_skladki_mal"})
            connect(K<TVevavuComboFloat>(QLatin1String(n)), &TVevavuCombo::OnExitControl, this, [this] { Sumy(); });
    }

    QString GetNazwa() override { return QStringLiteral("Kwoty dodatkowej ulgi prorodzinnej"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        for (const char* p : kPaneleMalzonka)
            PokazKontrolke(*this, QLatin1String(p), false);
        // The labels name whichever of PIT-36 and PIT-37 the taxpayer has; when both exist, the
        // PIT-37 text is set last and stays.
        for (const TDeklaracja forma : {dPIT36, dPIT37}) {
            if (!JestZeznanie(*this, forma, tpPodatnik))
                continue;
            const QString nazwa = NazwyDeklaracji[forma];
            K<TSCLabel>(QStringLiteral(UK "lab_suma_skladek"))
                ->setText(QStringLiteral("Suma pobranych składek społecznych i zdrowotnych pobrana z deklaracji dla ") +
                          nazwa + QLatin1Char(':'));
            K<TSCLabel>(QStringLiteral(UK "pan_pituz_lab_skladki_spoleczne_zdrowotne_podatnik"))
                ->setText(QStringLiteral("Suma przekazywana do ") + nazwa + QLatin1Char(':'));
        }
        // The spouse panels must be shown before the sums below are set, because Malzonek reads
        // that visibility.
        if (CzyMalzonekWybrany(*this))
            for (const char* p : kPaneleMalzonka)
                PokazKontrolke(*this, QLatin1String(p), true);
        UporzadkujPanele();
        // The collected sums are gathered afresh each time the step opens; the extra amounts the
        // user typed are left as they are.
        K<TSCPopupCalculator>(QStringLiteral(UK "ster_suma_skladek_pod"))->SetValue(ZebraneSkladki(*this, tpPodatnik));
        if (Malzonek())
            K<TSCPopupCalculator>(QStringLiteral(UK "ster_suma_skladek_mal"))
                ->SetValue(ZebraneSkladki(*this, tpMalzonek));
        Sumy();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Writes to the same return the summary read from: PIT-36 when the taxpayer has one, else
        // PIT-37; with neither, nothing is written.
        TVXTReport* zeznanie = ZeznanieUlgi(*this);
        if (!zeznanie)
            return;
        // The cell prefix follows the return's Tag, giving for example
        // "kom_pit36_skladki_na_ub_sp_i_zdr".
        const QString f = zeznanie->Tag == dPIT36 ? QStringLiteral("kom_pit36") : QStringLiteral("kom_pit37");
        zeznanie->GetCell(f + QStringLiteral("_skladki_na_ub_sp_i_zdr"))
            ->SetAsFloat(K<TSCPopupCalculator>(QStringLiteral(UK "kom_pituz_skladki_spoleczne_zdrowotne_podatnik"))
                             ->Value());
        // Without a spouse, the spouse cell is set to 0 rather than left with an older value.
        zeznanie->GetCell(f + QStringLiteral("_skladki_na_ub_sp_i_zdr_malz"))
            ->SetAsFloat(Malzonek() ? K<TSCPopupCalculator>(
                                          QStringLiteral(UK "kom_pituz_skladki_spoleczne_zdrowotne_malzonek"))
                                          ->Value()
                                    : 0.0);
    }

private:
    bool Malzonek() const
    {
        // True while the spouse total panel shows, which InitControls sets from
        // CzyMalzonekWybrany.
        return !K<QWidget>(QStringLiteral(UK "pan_pituz_skladki_spoleczne_zdrowotne_malzonek"))->isHidden();
    }

    void Sumy()
    {
        // Each total is the collected sum plus the extra amount: 1200.50 collected and 300.00
        // typed give 1500.50. The spouse total is computed only while its panel shows.
        auto suma = [this](const char* zebrane, const char* dodatkowe) {
            return K<TSCPopupCalculator>(QLatin1String(zebrane))->Value() +
                   K<TVevavuComboFloat>(QLatin1String(dodatkowe))->Value();
        };
        K<TSCPopupCalculator>(QStringLiteral(UK "kom_pituz_skladki_spoleczne_zdrowotne_podatnik"))
            ->SetValue(suma(UK "ster_suma_skladek_pod", UK "ster_dodatkowe_skladki_pod"));
        if (Malzonek())
            K<TSCPopupCalculator>(QStringLiteral(UK "kom_pituz_skladki_spoleczne_zdrowotne_malzonek"))
                ->SetValue(suma(UK "ster_suma_skladek_mal", UK "ster_dodatkowe_skladki_mal"));
    }
};

#undef UP
#undef UK

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_UlgaProrodzinnaUzupelnienie)
DAVEVO_KROK(TfmKreatorKrok_UlgaProrodzinnaUzupelnienieKwoty)
