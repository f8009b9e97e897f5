/*
 * Builds and drives the wizard card for one business of the taxpayer or spouse. KontrolkiKarty
 * lays out the card's panels once, and the constructor builds them and wires the advances and the
 * card's removal. InitControls then shows the book-keeping panels on PIT-36 and PIT-36L, or the
 * lump-sum panels on PIT-28. PrzepiszDoAktywnych copies the entered amounts into the return and
 * its attachments, partly directly and partly through the shared helpers. ZerujDane clears the
 * cells this card writes directly when the business goes away.
 */
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

namespace davevo {

namespace {

// Prefix pasted onto the string literals below at compile time, so every control name of this card
// starts with it.
#define D "kre_DaneDotyczaceDzialalnGosp_"

// Panels that InitControls shows only on PIT-36 and PIT-36L.
const char* const kPaneleKpir[] = {
    D "pan_pitB_dochod_kpir", D "pan_pitB_zawieszone_przychody_koszty", D "pan_pitB_zbycie_majatku",
    D "pan_pitB_nieodliczone_skladki", D "pan_pit36_36L_podatek_art44_ust1_1a_7",
    D "pan_pit36_36L_podatek_art44_ust1_1a_7_pod", D "pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7",
    D "pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7_pod",
};
// Panels that InitControls shows only on PIT-28.
const char* const kPaneleRyczaltu[] = {
    D "pan_pit28A_wlasne", D "pan_pit28A_produkty", D "pan_pit28_przychod_85_125_najem",
    D "pan_pit28_przy_w_okresie_zawieszenia", D "pan_pit28_przy_Z_odplatnego_zbycia",
};

} // namespace

namespace {

std::span<const KontrolkaKroku> KontrolkiKarty()
{
    // Static, so rows are added on the first call only; every later call, for every card of this
    // kind, gets the same rows back.
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(D "pan_naglowek_karty", kPanel, "", "", 0, 0, 760, 34, "top;tab=0");
    // The remove-card button sits on the header panel, so the header row has to be added before
    // it.
    t.Dodaj(kUsunKarte, kButton, D "pan_naglowek_karty", "", 600, 4, 140, 24);
    DodajPanelKwot(t, D "pan_pitB_dochod_kpir", 1,
                   "Podaj kwoty z ustalenia dochodu wykonanego po zamknięciu księgi przychodów i rozchodów:",
                   {{nazwy::DaneDotyczaceDzialalnGosp::kom_pitB_dzial_przychod.nazwa, "Kwota przychodu:"},
                    {D "kom_pitB_dzial_koszt", "Kwota kosztów uzyskania przychodu:"}});
    DodajPanelKwot(t, D "pan_pitB_zawieszone_przychody_koszty", 2, kNaglowekZawieszenia,
                   {{D "kom_pitB_zawieszone_przychody", "Kwota przychodów:"},
                    {D "kom_pitB_zawieszone_koszty", "Kwota kosztów:"}});
    DodajPanelKwot(t, D "pan_pitB_zbycie_majatku", 3, kNaglowekZbycia,
                   {{D "kom_pitB_zbycie_majatku_przychody", "Kwota przychodów:"},
                    {D "kom_pitB_zbycie_majatku_koszty", "Kwota kosztów:"}});
    DodajPanelKwot(t, D "pan_pitB_nieodliczone_skladki", 4, kNaglowekSkladek,
                   {{D "kom_pitB_nieodliczone_skladki", "Kwota składek:"}});
    DodajPaneleZaliczek(t, D, 5,
                        "Podaj kwoty należnych oraz zapłaconych zaliczek od przychodów z działalności gospodarczej, "
                        "najmu lub dzierżawy na terytorium Rzeczypospolitej Polskiej w rozbiciu na poszczególne "
                        "miesiące:");
    DodajPanelStawek(t, D "pan_pit28A_wlasne", 9,
                     "Podaj roczne przychody wg stawek z działalności prowadzonej na własne nazwisko:", D "kom_pit28A_",
                     "_wl", kStawkiRyczaltu, D "kom_pit28A_125_wl_OUT");
    DodajPanelKwot(t, D "pan_pit28A_produkty", 10,
                   "Podaj kwotę przychodów ze sprzedaży przetworzonych produktów roślinnych  i zwierzęcych:",
                   {{D "kom_pit28A_2_przetworzone", "Według stawki 2%"}});
    DodajPanelNajmu(t, D "pan_pit28_przychod_85_125_najem", 11, D "lab_limit_8_5", D "kom_pit28_przychod_85_125_najem");
    DodajPanelKwot(t, D "pan_pit28_przy_w_okresie_zawieszenia", 12,
                   kNaglowekZawieszeniaRyczaltu,
                   {{D "kom_pit28_przy_w_okresie_zawieszenia", "Kwota przychodu:"}});
    DodajPanelKwot(t, D "pan_pit28_przy_Z_odplatnego_zbycia", 13, kNaglowekZbycia,
                   {{D "kom_pit28_przy_Z_odplatnego_zbycia", "Kwota przychodu:"}});
    return t.Wiersze();
}

} // namespace

// One business of a person on one return: the closed books' revenue and
// costs, the advances, and on PIT-28 the revenue by lump-sum rate.
class TfmKreatorKrok_DaneDotyczaceDzialalnGosp final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneDotyczaceDzialalnGosp(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiKarty());
        PolaczZaliczki(*this, QStringLiteral(D), true);
        // The removal goes through a counter whose name is built from the return and the person.
        // Any return other than PIT-28 and PIT-36L maps to "pit36", and a spouse's card adds
        // "_malz". For example, PIT-36L for the spouse gives
        // kre_DzialalnoscGospodarcza_ster_pit36L_liczba_dzialalnosci_malz.
        PolaczUsuwanieKarty(*this, kRamkaDzialalnoscGospodarcza, [this] {
            const QString f = Deklaracja() == dPIT28    ? QStringLiteral("pit28")
                              : Deklaracja() == dPIT36L ? QStringLiteral("pit36L")
                                                        : QStringLiteral("pit36");
            return QStringLiteral("kre_DzialalnoscGospodarcza_ster_") + f + QStringLiteral("_liczba_dzialalnosci") +
                   (TypPodatnika() == tpMalzonek ? QStringLiteral("_malz") : QString());
        });
    }

    QString GetNazwa() override { return TytulKarty(*this, "działalność"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // The rental limit text is set again on every initialisation, after the base class has
        // run.
        K<TSCLabel>(QStringLiteral(D "lab_limit_8_5"))->setText(TekstLimituNajmu());
        // Hidden first and shown again below only on PIT-36 or PIT-36L, so on any other return
        // these panels stay hidden.
        for (const char* p : kPaneleKpir)
            PokazKontrolke(*this, QLatin1String(p), false);
        for (const char* p : kPaneleRyczaltu)
            PokazKontrolke(*this, QLatin1String(p), Deklaracja() == dPIT28);
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            for (const char* p : kPaneleKpir)
                PokazKontrolke(*this, QLatin1String(p), true);
            // The advance panels are refreshed only when the book-keeping panels are on view.
            OdswiezZaliczki(*this, QStringLiteral(D), true);
        }
        // Runs last so it works on the panels' final visibility.
        UporzadkujPanele();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        ZaliczkiMiesieczneDomyslnie(*this, QStringLiteral(D));
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        if (Deklaracja() == dPIT28) {
            // On PIT-28 the 2% processed-products amount goes straight into the card's report
            // cell; ZerujDane sets the same cell back to zero.
            if (TVXTReport* r = RaportKarty(*this))
                r->GetCell(QStringLiteral("kom_pit28_przychod_2_przetworzone"))
                    ->SetAsFloat(K<TVevavuComboFloat>(QStringLiteral(D "kom_pit28A_2_przetworzone"))->Value());
        }
        PrzepiszPrzychodyPit28Art17(*this);
        PrzepiszPrzychodyPit28Zawieszenie(*this);
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            // The PIT/B copy is the one numbered like this card, and its data is saved before the
            // cost cell is written.
            if (TVXTReport* z = ZalacznikKarty(*this, dPITB, Numer())) {
                z->SaveData();
                z->GetCell(QStringLiteral("kom_pitB_dzial_1_koszt"))
                    ->SetAsFloat(K<TVevavuComboFloat>(QStringLiteral(D "kom_pitB_dzial_koszt"))->Value());
            }
        }
        PrzepiszZaliczkiDzialalnosci(*this);
        PrzepiszZaliczkiMiesieczneDzialalnosci(*this);
        PrzepiszPitBZawieszenieZbycie(*this);
    }

    void ZerujDane() override
    {
        // Mirrors PrzepiszDoAktywnych: the PIT/B revenue and cost of this business are zeroed
        // first, and then the copy is saved.
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            if (TVXTReport* z = ZalacznikKarty(*this, dPITB, Numer())) {
                z->GetCell(QStringLiteral("kom_pitB_dzial_1_przychod"))->SetAsFloat(0);
                z->GetCell(QStringLiteral("kom_pitB_dzial_1_koszt"))->SetAsFloat(0);
                z->SaveData();
            }
        }
        // Only this card writes the 2% revenue of processed products: a
        // removed business's revenue would otherwise stay taxed.
        if (Deklaracja() == dPIT28)
            if (TVXTReport* r = RaportKarty(*this))
                r->GetCell(QStringLiteral("kom_pit28_przychod_2_przetworzone"))->SetAsFloat(0);
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_DaneDotyczaceDzialalnGosp)
