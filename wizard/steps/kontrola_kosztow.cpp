/*
 * Checks one person's employee costs of earning income. It sums the cost cells of that person's
 * PIT-11 cards and weighs them against the flat allowance for one or more jobs and commuting, the
 * under-26 costs or an own amount. Results go into read-only controls, with a separate block for
 * author's-rights costs. KosztyPracy holds the arithmetic; PrzeliczWynik fills its
 * WejscieKosztowPracy from the controls. Each radio, checkbox, amount exit and the MAX button ends
 * in Przelicz, and InitControls must first put the PIT-11 sums in place.
 */
#include "wizard/steps/kontrola_kosztow.h"

#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "platform/text/number_text.h"
#include "wizard/steps/karty_przychodow.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>

namespace davevo {

// One of four flat allowances, chosen by the number of jobs and by commuting.
double RyczaltKosztowPracy(bool wieleStosunkow, bool dojazd)
{
    if (wieleStosunkow)
        return dojazd ? KosztyWieleStosunkowDojazd : KosztyWieleStosunkow;
    return dojazd ? KosztyJedenStosunekDojazd : KosztyJedenStosunek;
}

// Rules in order: an own amount wins outright. Then a positive ticket cost, with commuting and no
// separation allowance, is returned as is. Otherwise the allowance B is scaled by the PIT-11 costs
// against the single-job allowance (factor capped at 1), the under-26 amount is added, and the sum
// is capped at B.
double KosztyPracy(const WejscieKosztowPracy& w)
{
    if (w.innaKwota)
        return w.kwotaWlasna;
    const double B = RyczaltKosztowPracy(w.wieleStosunkow, w.dojazd);
    // Tickets dearer than the allowance count in full, unless a separation
    // allowance was paid for the same travel.
    const double T = w.dojazd && !w.rozlaka ? w.bilety : 0;
    // Returned before any cap, so a ticket cost is not limited by B.
    if (T > 0)
        return T;
    // Example: PIT-11 costs of half the single-job allowance give P as half of B, rounded to 2
    // decimals. Costs at or above that allowance give P = B.
    const double P = Zaokraglij(2, B * std::min(1.0, w.sumaPit11 / KosztyJedenStosunek));
    double U = 0;
    // Without the under-26 panel, U stays 0. With it, a whole year adds B; otherwise the PIT-11 or
    // the own under-26 amount is added.
    if (w.panel26)
        U = w.do26 == WejscieKosztowPracy::caly_rok ? B
            : w.do26 == WejscieKosztowPracy::z_pit11 ? w.do26Pit11
                                                     : w.do26Wlasna;
    // Example: P = 0.6·B and U = 0.5·B give X = B, since the sum is capped.
    const double X = std::min(P + U, B);
    return std::min(std::max(X, T), B);
}

namespace {

// KK prefixes every control name of this step and is undefined after the class.
#define KK "kre_KontrolaKosztowUP_"

// The constructor and the handlers find controls by these name strings, so renaming a row means
// renaming every string that refers to it.
const KontrolkaKroku kKontrolki[] = {
    {KK "pan_suma_kosztow", kPanel, "", "", 0, 0, 760, 44, "top;tab=0"},
    {KK "lab_suma_kosztow", kLabel, KK "pan_suma_kosztow",
     "Suma kosztów uzyskania przychodu ze stosunku pracy z deklaracji PIT-11:", 16, 12, 520, 20, "bold"},
    {KK "ster_suma_kosztow", kCalculator, KK "pan_suma_kosztow", "", 546, 10, 150, 24, "dec=2;readonly;disabled"},
    {KK "link_numer_1", kButton, KK "pan_suma_kosztow", "", 706, 12, 20, 20,
     "hint=/jak-rozliczyc-pit/koszty-stosunek-pracy"},

    {KK "pan_stosunki", kPanel, "", "", 0, 1, 760, 84, "top;tab=1"},
    {KK "lab_stosunki", kLabel, KK "pan_stosunki", "Zaznacz, czy masz prawo do kosztów z tytułu:", 16, 8, 700, 20,
     "bold"},
    {KK "ster_z_jednego_stosunku", kRadio, KK "pan_stosunki", "z jednego stosunku pracy", 32, 32, 600, 22, "tab=0"},
    {KK "ster_z_wielu_stosunkow", kRadio, KK "pan_stosunki", "więcej niż z jednego stosunku pracy", 32, 56, 600, 22,
     "tab=1"},

    {KK "pan_koszty_26_rok_praca", kPanel, "", "", 0, 2, 760, 150, "top;tab=2"},
    {KK "lab_koszty_26_rok_praca", kLabel, KK "pan_koszty_26_rok_praca",
     "Koszty uzyskania przychodów ze stosunku pracy do ukończenia 26 roku życia:", 16, 8, 700, 20, "bold"},
    {KK "ster_26lat_pracowalem_rok", kRadio, KK "pan_koszty_26_rok_praca",
     "Pracowałem cały rok i chcę odliczyć pełne zryczałtowane koszty uzyskania przychodu za cały rok", 32, 32, 700,
     22, "tab=0;checked"},
    {KK "pan_koszty_26_rok_praca_czy_pit11", kRadio, KK "pan_koszty_26_rok_praca",
     "korzystam z kwoty kosztów uzyskania przychodu pobranej z PIT-11:", 32, 62, 500, 22, "tab=1"},
    {KK "ster_koszty_wynikowe_plus_26_pit11", kCalculator, KK "pan_koszty_26_rok_praca", "", 546, 60, 150, 24,
     "dec=2;readonly;disabled"},
    {KK "pan_koszty_26_rok_praca_czy_osobiscie", kRadio, KK "pan_koszty_26_rok_praca",
     "podam własną kwotę kosztów uzyskania przychodu:", 32, 94, 500, 22, "tab=2"},
    {KK "ster_koszty_wynikowe_plus_26", kComboFloat, KK "pan_koszty_26_rok_praca", "", 546, 92, 150, 24,
     "dec=2;tab=3"},

    {KK "pan_zwiekszenia", kPanel, "", "", 0, 3, 760, 88, "top;tab=3"},
    {KK "lab_zwiekszenia", kLabel, KK "pan_zwiekszenia",
     "Koszty możesz zwiększyć, jeśli masz prawo do kosztów z tytułu:", 16, 8, 700, 20, "bold"},
    {KK "ster_dojazdy", kCheckbox, KK "pan_zwiekszenia", "dojazdów do pracy z innej miejscowości", 32, 32, 500, 22,
     "tab=0"},
    {KK "ster_koszty_bilety_kwota", kComboFloat, KK "pan_zwiekszenia", "", 546, 30, 150, 24, "dec=2;tab=1"},
    {KK "lab_koszty_bilety_kwota", kLabel, KK "pan_zwiekszenia", "(koszt biletów imiennych)", 546, 58, 200, 20, ""},
    {KK "ster_pobrano_za_rozlake", kCheckbox, KK "pan_zwiekszenia", "pobrano dodatek za rozłąkę", 32, 58, 500, 22,
     "tab=2"},

    {KK "pan_inna_kwota", kPanel, "", "", 0, 4, 760, 96, "top;tab=4"},
    {KK "lab_inna_kwota", kLabel, KK "pan_inna_kwota",
     "Kwota kosztów uzyskania przychodu może ulec zmianie np. w przypadku wielu pit-11 lub nieprzepracowania pełnego "
     "roku u jednego pracodawcy.",
     16, 8, 700, 36, "wrap"},
    {KK "ster_stosuj_inna_kwote", kCheckbox, KK "pan_inna_kwota", "zastosuj inną kwotę kosztów uzyskania przychodu",
     32, 60, 500, 22, "tab=0"},
    {KK "ster_koszty_wlasne", kComboFloat, KK "pan_inna_kwota", "", 546, 58, 150, 24, "dec=2;tab=1"},

    {KK "pan_wynik", kPanel, "", "", 0, 5, 760, 44, "top;tab=5"},
    {KK "lab_wynik", kLabel, KK "pan_wynik", "Otrzymana kwota kosztów uzyskania przychodu ze stosunku pracy:", 16, 12,
     520, 20, "bold"},
    {KK "ster_koszty_wynikowe", kCalculator, KK "pan_wynik", "", 546, 10, 150, 24, "dec=2;readonly;disabled"},

    {KK "pan_suma_kosztow_prawa", kPanel, "", "", 0, 6, 760, 196, "top;tab=6"},
    {KK "lab_suma_kosztow_prawa", kLabel, KK "pan_suma_kosztow_prawa",
     "Suma kosztów uzyskania przychodu ze stosunku pracy - prawa autorskie - poz. 35 z deklaracji PIT-11:", 16, 8,
     520, 36, "wrap;bold"},
    {KK "ster_suma_kosztow_prawa", kCalculator, KK "pan_suma_kosztow_prawa", "", 546, 10, 150, 24,
     "dec=2;readonly;disabled"},
    {KK "lbl_suma_kosztow_prawa", kLabel, KK "pan_suma_kosztow_prawa", "", 16, 50, 700, 36, "wrap"},
    {KK "lbl_koszty_wlasne_prawa", kLabel, KK "pan_suma_kosztow_prawa",
     "W przypadku innej kwoty kosztów uzyskania przychodów ze stosunku pracy - prawa autorskie - podaj własną kwotę "
     "poniżej.",
     16, 92, 700, 36, "wrap"},
    {KK "ster_stosuj_inna_kwote_prawa", kCheckbox, KK "pan_suma_kosztow_prawa",
     "zastosuj inną kwotę kosztów uzyskania przychodu", 32, 140, 440, 22, "tab=0"},
    {KK "ster_koszty_wlasne_prawa", kComboFloat, KK "pan_suma_kosztow_prawa", "", 546, 138, 150, 24, "dec=2;tab=1"},
    {KK "btn_koszty_wlasne_prawa", kButton, KK "pan_suma_kosztow_prawa", "", 476, 138, 60, 24, ""},

    {KK "pan_suma_kosztow_prawa_wynik", kPanel, "", "", 0, 7, 760, 84, "top;tab=7"},
    {KK "lab_koszty_wynikowe_autorskie", kLabel, KK "pan_suma_kosztow_prawa_wynik",
     "Otrzymana kwota kosztów uzyskania przychodu ze stosunku pracy - prawa autorskie:", 16, 12, 520, 20, "bold"},
    {KK "ster_koszty_wynikowe_autorskie", kCalculator, KK "pan_suma_kosztow_prawa_wynik", "", 546, 10, 150, 24,
     "dec=2;readonly;disabled"},
    {KK "lab_koszty_wynikowe_autorskie_plus_26", kLabel, KK "pan_suma_kosztow_prawa_wynik",
     "Doliczona kwota kosztów uzyskania przychodu do 26 roku życia  - prawa autorskie:", 16, 46, 520, 20, "bold"},
    {KK "ster_koszty_wynikowe_autorskie_plus_26", kCalculator, KK "pan_suma_kosztow_prawa_wynik", "", 546, 44, 150,
     24, "dec=2;readonly;disabled"},
};

// The PIT-11 card's costs the step sums (positions 30, 35, 37, 42, 44, 49).
const QString kKoszt30 = QStringLiteral("kre_Pit11_kom_pit11_praca_koszty");
const QString kKoszt35 = QStringLiteral("kre_Pit11_kom_pit11_koszt_praca2");
// The first under-26 cost. It is summed as S26, shown as the PIT-11 under-26 amount, and also
// decides whether the under-26 panel shows.
const QString kKoszt37 = QStringLiteral("kre_Pit11_kom_pit11_koszt_praca1_u26");
// Together with kKoszt49, this makes FAutorskie26.
const QString kKoszt42 = QStringLiteral("kre_Pit11_kom_pit11_koszt_praca2_u26");
// Counted twice: in the PIT-11 sum S and in the test that shows the under-26 panel.
const QString kKoszt44 = QStringLiteral("kre_Pit11_kom_pit11_koszt_praca1_nie");
const QString kKoszt49 = QStringLiteral("kre_Pit11_kom_pit11_koszt_praca2_nie");

// Background colour of an amount that does not apply.
const QColor kSzary(216, 216, 216);

} // namespace

// The employee's costs of one person: the sums of the person's PIT-11 cards
// against the flat allowance that applies. The income sums take its results
// in place of the slips' costs; the step writes no cell.
class TfmKreatorKrok_KontrolaKosztowUP final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_KontrolaKosztowUP(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        setToolTip(QStringLiteral("kreator_krok_kontrola_kosztow"));
        Zbuduj(kKontrolki);
        UstawAdresyLinkow(*this);
        // The job-count radios go through Dojazdy, which ends in Przelicz as well.
        for (const char* n : {KK "ster_z_jednego_stosunku", KK "ster_z_wielu_stosunkow"})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] { Dojazdy(); });
        for (const char* n : {KK "ster_dojazdy", KK "ster_pobrano_za_rozlake"})
            connect(Box(n), &TSCCheckbox::OnClick, this, [this] { Dojazdy(); });
        // Changing the under-26 choice first enables or disables the own under-26 amount, then
        // recomputes.
        for (const char* n : {KK "ster_26lat_pracowalem_rok", KK "pan_koszty_26_rok_praca_czy_pit11",
                              KK "pan_koszty_26_rok_praca_czy_osobiscie"})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] {
                Do26();
                Przelicz();
            });
        connect(Box(KK "ster_stosuj_inna_kwote"), &TSCCheckbox::OnClick, this, [this] { WlasneKwoty(); });
        connect(Box(KK "ster_stosuj_inna_kwote_prawa"), &TSCCheckbox::OnClick, this, [this] { WlasneKwoty(); });
        // Amounts recompute when the field is left, not on each keystroke.
        for (const char* n : {KK "ster_koszty_bilety_kwota", KK "ster_koszty_wynikowe_plus_26", KK "ster_koszty_wlasne",
                              KK "ster_koszty_wlasne_prawa"})
            connect(Kwota(n), &TVevavuCombo::OnExit, this, [this] { Przelicz(); });
        auto* max = K<TVevavuButton>(QStringLiteral(KK "btn_koszty_wlasne_prawa"));
        UstawTekstPrzycisku(max, QStringLiteral("MAX"));
        // MAX puts the author's-rights limit into the own amount as both its value and its
        // restricted value, then recomputes. The checkbox is left as it is.
        connect(max, &TVevavuButton::OnClick, this, [this] {
            UstawKwoteOgraniczona(Kwota(KK "ster_koszty_wlasne_prawa"), LimitKosztowPraw);
            Przelicz();
        });
    }

    // E.g. "Kontrola kosztów podatnika" when the spouse is chosen, otherwise just "Kontrola
    // kosztów" after trimming.
    QString GetNazwa() override
    {
        QString osoba;
        if (CzyMalzonekWybrany(*this))
            osoba = TypPodatnika() == tpMalzonek ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
        return (QStringLiteral("Kontrola kosztów ") + osoba).trimmed();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Initial choices: one job, and the PIT-11 under-26 amount.
        K<TSCRadioButton>(QStringLiteral(KK "ster_z_jednego_stosunku"))->SetChecked(true);
        K<TSCRadioButton>(QStringLiteral(KK "pan_koszty_26_rok_praca_czy_pit11"))->SetChecked(true);
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const QString karta = QStringLiteral("fmKreatorKrok_Pit11");
        auto suma = [&](const QString& n) { return SumaKwotKrokow(*this, karta, TypPodatnika(), n); };
        // G is the under-26 income from the person's PIT-11 part G cards; it is used only to
        // decide whether the under-26 panel shows.
        const double G = SumaKwotKrokow(*this, QStringLiteral("fmKreatorKrok_Pit11_czG"), TypPodatnika(),
                                        QStringLiteral("kre_Pit11_czG_kom_pit11_przy_praca_u26"));
        // S joins costs 30 and 44; the author's-rights cost 35 is kept apart as SA.
        const double S = suma(kKoszt30) + suma(kKoszt44);
        const double SA = suma(kKoszt35);
        const double S26 = suma(kKoszt37);
        FAutorskie26 = suma(kKoszt42) + suma(kKoszt49);
        // Both author's-rights panels are hidden here and shown again below only if SA or S26 is
        // positive.
        PokazKontrolke(*this, QStringLiteral(KK "pan_suma_kosztow_prawa"), false);
        PokazKontrolke(*this, QStringLiteral(KK "pan_suma_kosztow_prawa_wynik"), false);
        // Example: a person with no under-26 amounts and no cost 44 has a sum of 0, so the panel
        // stays hidden and PrzeliczWynik adds no under-26 costs.
        PokazKontrolke(*this, QStringLiteral(KK "pan_koszty_26_rok_praca"),
                       G + S26 + suma(kKoszt44) + FAutorskie26 > 0);
        // Set before Dojazdy and WlasneKwoty, because each of them recomputes and PrzeliczWynik
        // reads this sum back from the control.
        UstawWynik(Wynik(KK "ster_suma_kosztow"), S);
        UstawWynik(Wynik(KK "ster_suma_kosztow_prawa"), SA);
        Dojazdy();
        WlasneKwoty();
        // The earlier recomputations saw this control's previous content; the final Przelicz below
        // uses the new value.
        UstawWynik(Wynik(KK "ster_koszty_wynikowe_plus_26_pit11"), S26);
        PokazKontrolke(*this, QStringLiteral(KK "pan_suma_kosztow_prawa"), SA > 0 || S26 > 0);
        PokazKontrolke(*this, QStringLiteral(KK "pan_suma_kosztow_prawa_wynik"), SA > 0 || S26 > 0);
        K<TSCLabel>(QStringLiteral(KK "lbl_suma_kosztow_prawa"))
            ->setText(QStringLiteral("Łączna kwota kosztów uzyskania przychodu z tytułu praw autorskich jest "
                                     "limitowana i nie może przekroczyć kwoty ") +
                      formatFloat(u",0.00", LimitKosztowPraw) + QStringLiteral(" zł."));
        // Runs last, so the results reflect every value set above.
        Do26();
        Przelicz();
    }

    void PrzepiszDoAktywnych() override { TwzfmKreatorKrok::PrzepiszDoAktywnych(); }

private:
    TSCCheckbox* Box(const char* n) const { return K<TSCCheckbox>(QLatin1String(n)); }
    bool Zaznaczony(const char* n) const { return Box(n)->Checked(); }
    bool Wybrany(const char* n) const { return K<TSCRadioButton>(QLatin1String(n))->Checked(); }
    TVevavuComboFloat* Kwota(const char* n) const { return K<TVevavuComboFloat>(QLatin1String(n)); }
    TSCPopupCalculator* Wynik(const char* n) const { return K<TSCPopupCalculator>(QLatin1String(n)); }

    // An amount that does not apply is greyed and put away.
    void UstawKwote(const char* n, bool czynna)
    {
        // A hidden amount keeps its value. PrzeliczWynik ignores it only through the matching
        // flag: commuting, the under-26 choice or the own-amount box.
        TVevavuComboFloat* k = Kwota(n);
        k->setEnabled(czynna);
        k->SetColor(czynna ? QColor(Qt::white) : kSzary);
        k->setVisible(czynna);
    }

    // The employment costs to use.
    void PrzeliczWynik()
    {
        // Every input is read afresh from the controls; nothing is cached between calls.
        WejscieKosztowPracy w;
        w.sumaPit11 = Wynik(KK "ster_suma_kosztow")->Value();
        w.wieleStosunkow = Wybrany(KK "ster_z_wielu_stosunkow");
        w.dojazd = Zaznaczony(KK "ster_dojazdy");
        w.bilety = Kwota(KK "ster_koszty_bilety_kwota")->Value();
        w.rozlaka = Zaznaczony(KK "ster_pobrano_za_rozlake");
        // The under-26 part applies only while its panel is shown, as InitControls decided.
        w.panel26 = !K<QWidget>(QStringLiteral(KK "pan_koszty_26_rok_praca"))->isHidden();
        // With neither of the first two radios checked, the own under-26 amount is used.
        w.do26 = Wybrany(KK "ster_26lat_pracowalem_rok")           ? WejscieKosztowPracy::caly_rok
                 : Wybrany(KK "pan_koszty_26_rok_praca_czy_pit11") ? WejscieKosztowPracy::z_pit11
                                                                    : WejscieKosztowPracy::wlasna;
        w.do26Pit11 = Wynik(KK "ster_koszty_wynikowe_plus_26_pit11")->Value();
        w.do26Wlasna = Kwota(KK "ster_koszty_wynikowe_plus_26")->Value();
        w.innaKwota = Zaznaczony(KK "ster_stosuj_inna_kwote");
        w.kwotaWlasna = Kwota(KK "ster_koszty_wlasne")->Value();
        UstawWynik(Wynik(KK "ster_koszty_wynikowe"), KosztyPracy(w));
    }
    // The author's-rights costs to use.
    void PrzeliczAutorskie()
    {
        // The own author's-rights amount when its box is checked, otherwise the PIT-11 cost 35.
        UstawWynik(Wynik(KK "ster_koszty_wynikowe_autorskie"),
                   Zaznaczony(KK "ster_stosuj_inna_kwote_prawa") ? Kwota(KK "ster_koszty_wlasne_prawa")->Value()
                                                                  : Wynik(KK "ster_suma_kosztow_prawa")->Value());
        // FAutorskie26 is passed through unchanged from InitControls.
        UstawWynik(Wynik(KK "ster_koszty_wynikowe_autorskie_plus_26"), FAutorskie26);
    }
    // Employment costs first, then author's rights; neither reads the other's result.
    void Przelicz()
    {
        PrzeliczWynik();
        PrzeliczAutorskie();
    }
    // The own under-26 amount is usable unless the whole-year option is chosen.
    void Do26() { UstawKwote(KK "ster_koszty_wynikowe_plus_26", !Wybrany(KK "ster_26lat_pracowalem_rok")); }
    void Dojazdy()
    {
        const bool dojazd = Zaznaczony(KK "ster_dojazdy");
        UstawKwote(KK "ster_koszty_bilety_kwota", dojazd);
        // Turning commuting off also clears the separation allowance, so it cannot stay set while
        // hidden.
        if (!dojazd)
            Box(KK "ster_pobrano_za_rozlake")->SetChecked(false);
        PokazKontrolke(*this, QStringLiteral(KK "ster_pobrano_za_rozlake"), dojazd);
        PokazKontrolke(*this, QStringLiteral(KK "lab_koszty_bilety_kwota"), dojazd);
        Przelicz();
    }
    void WlasneKwoty()
    {
        // Both own amounts end up shown, enabled and white only when their box is checked. For the
        // author's-rights one, the MAX button follows too.
        UstawKwote(KK "ster_koszty_wlasne", Zaznaczony(KK "ster_stosuj_inna_kwote"));
        const bool prawa = Zaznaczony(KK "ster_stosuj_inna_kwote_prawa");
        TVevavuComboFloat* wlasnePrawa = Kwota(KK "ster_koszty_wlasne_prawa");
        wlasnePrawa->setVisible(prawa);
        wlasnePrawa->setEnabled(prawa);
        wlasnePrawa->SetColor(prawa ? QColor(Qt::white) : kSzary);
        PokazKontrolke(*this, QStringLiteral(KK "btn_koszty_wlasne_prawa"), prawa);
        Przelicz();
    }

    // The under-26 author's-rights costs, summed in InitControls; 0 until then.
    double FAutorskie26 = 0;
};

#undef KK

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_KontrolaKosztowUP)
