/*
 * Builds the wizard card for one partnership of the taxpayer or spouse and moves its data into
 * PIT/B on PIT-36 and PIT-36L, or into PIT-28/B on PIT-28. Two cards share each attachment copy:
 * Numer() / 2 picks the copy and Slot() = Numer() % 2 + 1 picks the partnership inside it, so each
 * card's cells carry a prefix such as kom_pitB_spolka_2_. InitControls hides every panel and then
 * shows the set for the current return. PrzepiszDoAktywnych fills the card's slot and then runs
 * the shared helpers for advances, suspension and sale of assets, while ZerujDane empties the
 * slot. A button beside the NIP field fetches the company name from GUS.
 */
#include "data/dane_gus.h"
#include "data/komunikat.h"
#include "forms/vevavu_button.h"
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

// Prefix pasted onto this card's control names at compile time.
#define S "kre_DaneDotyczaceSpolek_"

// Panels shown only on PIT-36 and PIT-36L. The company data panel is also listed in
// kPaneleRyczaltu, so it shows on all three returns.
const char* const kPaneleKpir[] = {
    S "pan_pitB_28B_spolka_dane", S "pan_pit36_36L_podatek_art44_ust1_1a_7",
    S "pan_pit36_36L_podatek_art44_ust1_1a_7_pod", S "pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7",
    S "pan_pit36_36L_podatek_zaplacony_art44_ust1_1a_7_pod", S "pan_pitB_spolka_przychody_koszty_dochody",
    S "pan_pitB_zawieszone_przychody_koszty", S "pan_pitB_zbycie_majatku", S "pan_pitB_nieodliczone_skladki",
    S "pan_pitB_wspolnik_przychody_koszty_dochody",
};
// The suspension revenue of this frame sits on a panel named as the
// business card's products panel.
const char* const kPaneleRyczaltu[] = {
    S "pan_pitB_28B_spolka_dane", S "pan_pit28B_spolka_przychod", S "pan_pit28B_spolka_przychod_art17",
    S "pan_pit28_przychod_85_125_najem", "kre_DaneDotyczaceDzialalnGosp_pan_pit28A_produkty",
    S "pan_pit28_przy_Z_odplatnego_zbycia",
};

// Serves both as the name field's maxlen and as the cut-off for a name fetched from GUS, so a
// fetched name always fits the field.
const int kDlugoscNazwy = 127;

std::span<const KontrolkaKroku> KontrolkiKarty()
{
    // Static: filled on the first call only and shared by every partnership card.
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(S "pan_naglowek_karty", kPanel, "", "", 0, 0, 760, 34, "top;tab=0");
    t.Dodaj(kUsunKarte, kButton, S "pan_naglowek_karty", "", 600, 4, 140, 24);
    const std::string dane = S "pan_pitB_28B_spolka_dane";
    // Starts hidden; InitControls decides whether it shows.
    t.Dodaj(dane, kPanel, "", "", 0, 0, 760, 130, "top;hidden;tab=1");
    t.Dodaj(S "lab_spolka_dane", kLabel, dane, "Podaj dane spółki", 16, 6, 730, 20, "bold");
    t.Dodaj(S "lab_spolka_nazwa", kLabel, dane, "Nazwa spółki:", 40, 36, 160, 20);
    t.Dodaj(S "kom_pitB_28B_spolka_nazwa", kMaskEdit, dane, "", 210, 34, 520, 24,
            "maxlen=" + std::to_string(kDlugoscNazwy) + ";tab=0");
    t.Dodaj(S "lab_spolka_dzial", kLabel, dane, "Udział:", 40, 66, 160, 20);
    // The share is a percentage with up to 6 decimals and at most 100, matching the "%" label
    // beside it.
    t.Dodaj(nazwy::DaneDotyczaceSpolek::kom_pitB_28B_spolka_dzial.nazwa, kComboFloat, dane, "", 210, 64, 140, 24, "dec=6;max=100;tab=1");
    t.Dodaj(S "lab_spolka_dzial_procent", kLabel, dane, "%", 356, 66, 20, 20);
    t.Dodaj(S "lab_spolka_nip", kLabel, dane, "Identyfikator NIP:", 40, 96, 160, 20);
    // Limited to ten characters, the length of a NIP without separators.
    t.Dodaj(S "kom_pitB_28B_spolka_nip", kMaskEdit, dane, "", 210, 94, 140, 24, "maxlen=10;tab=2");
    // Its name has no card prefix, and the constructor looks it up under this same name.
    t.Dodaj("btnPobierzGus", kButton, dane, "", 360, 94, 180, 24);
    DodajPanelKwot(t, S "pan_pitB_spolka_przychody_koszty_dochody", 2,
                   "Podaj dane dotyczące przychodów, kosztów i dochodów",
                   {{nazwy::DaneDotyczaceSpolek::kom_pitB_spolka_przychod.nazwa, "Przychód spółki:"},
                    {S "kom_pitB_spolka_koszt", "Koszty uzyskania przychodu spółki:"}});
    const std::string wspolnik = S "pan_pitB_wspolnik_przychody_koszty_dochody";
    // Partner-amount panel; its two amounts are enabled only while the checkbox on it is ticked
    // (see Wspolnik).
    t.Dodaj(wspolnik, kPanel, "", "", 0, 0, 760, 100, "top;hidden;tab=3");
    t.Dodaj(nazwy::DaneDotyczaceSpolek::ster_pitB_alternatywnie_podaj_wspolnika.nazwa, kCheckbox, wspolnik,
            "Alternatywnie podaj dane dotyczące przychodów, kosztów i dochodów wspólnika", 16, 6, 730, 22, "tab=0");
    t.Dodaj(S "lab_wspolnik_przychod", kLabel, wspolnik, "Przychód wspólnika:", 40, 38, 330, 20);
    t.Dodaj(S "ster_pitB_wspolnik_przychod", kComboFloat, wspolnik, "", 380, 36, 140, 24, "dec=2;tab=1");
    t.Dodaj(S "lab_wspolnik_koszt", kLabel, wspolnik, "Koszty uzyskania przychodu wspólnika:", 40, 68, 330, 20);
    t.Dodaj(S "ster_pitB_wspolnik_koszt", kComboFloat, wspolnik, "", 380, 66, 140, 24, "dec=2;tab=2");
    DodajPanelKwot(t, S "pan_pitB_zawieszone_przychody_koszty", 4, kNaglowekZawieszenia,
                   {{S "kom_pitB_zawieszone_przychody", "Kwota przychodów:"},
                    {S "kom_pitB_zawieszone_koszty", "Kwota kosztów:"}});
    DodajPanelKwot(t, S "pan_pitB_zbycie_majatku", 5, kNaglowekZbycia,
                   {{S "kom_pitB_zbycie_majatku_przychody", "Kwota przychodów:"},
                    {S "kom_pitB_zbycie_majatku_koszty", "Kwota kosztów:"}});
    DodajPanelKwot(t, S "pan_pitB_nieodliczone_skladki", 6, kNaglowekSkladek,
                   {{S "kom_pitB_nieodliczone_skladki", "Kwota składek:"}});
    DodajPaneleZaliczek(t, S, 7,
                        "Podaj kwoty należnych oraz zapłaconych zaliczek od przychodów z działalności gospodarczej "
                        "prowadzonej w formie spółki:");
    DodajPanelStawek(t, S "pan_pit28B_spolka_przychod", 11,
                     "Podaj roczne przychody wg stawek z działalności prowadzonej w formie spółki:\n(z wyjątkiem "
                     "najmu, dzierżawy)",
                     S "kom_pit28B_spolka_przychod_", "", kStawkiRyczaltu, S "kom_pit28B_spolka_przychod_125_OUT");
    DodajPanelStawek(t, S "pan_pit28B_spolka_przychod_art17", 12,
                     "Podaj roczne przychody spółki określone przez organ podatkowy w wyniku przeprowadzonej kontroli "
                     "(na podstawie art.17):",
                     S "kom_pit28B_spolka_przychod_art17_", "", kStawkiArt17);
    // The limit label's name lacks the card prefix, and InitControls sets its text under this same
    // name.
    DodajPanelNajmu(t, S "pan_pit28_przychod_85_125_najem", 13, "lbl_DaneDotyczaceSpolek_lab_limit_8_5",
                    S "kom_pit28_przychod_85_125_najem");
    DodajPanelKwot(t, "kre_DaneDotyczaceDzialalnGosp_pan_pit28A_produkty", 14, kNaglowekZawieszeniaRyczaltu,
                   {{S "kom_pit28_przy_w_okresie_zawieszenia", "Kwota przychodu:"}});
    DodajPanelKwot(t, S "pan_pit28_przy_Z_odplatnego_zbycia", 15, kNaglowekZbycia,
                   {{S "kom_pit28_przy_Z_odplatnego_zbycia", "Kwota przychodu:"}});
    return t.Wiersze();
}

} // namespace

// One partnership of a person on one return: the company, its revenue and
// costs (or the partner's own), the advances, and on PIT-28 the revenue by
// rate, two partnerships to a PIT/B or PIT-28/B copy.
class TfmKreatorKrok_DaneDotyczaceSpolek final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneDotyczaceSpolek(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiKarty());
        PolaczZaliczki(*this, QStringLiteral(S), false);
        // Counter name for the removal; for example, a taxpayer's card on PIT-28 gives
        // kre_DzialalnoscGospodarcza_ster_pit28_liczba_spolek. A spouse's card adds "_malz", and
        // returns other than PIT-28 and PIT-36L map to "pit36".
        PolaczUsuwanieKarty(*this, kRamkaDzialalnoscGospodarcza, [this] {
            const QString f = Deklaracja() == dPIT28    ? QStringLiteral("pit28")
                              : Deklaracja() == dPIT36L ? QStringLiteral("pit36L")
                                                        : QStringLiteral("pit36");
            return QStringLiteral("kre_DzialalnoscGospodarcza_ster_") + f + QStringLiteral("_liczba_spolek") +
                   (TypPodatnika() == tpMalzonek ? QStringLiteral("_malz") : QString());
        });
        // Each click on the checkbox re-applies the partner fields' availability at once.
        connect(K<TSCCheckbox>(QStringLiteral(S "ster_pitB_alternatywnie_podaj_wspolnika")), &TSCCheckbox::OnClick,
                this, [this] { Wspolnik(); });
        auto* gus = K<TVevavuButton>(QStringLiteral("btnPobierzGus"));
        UstawTekstPrzycisku(gus, QStringLiteral("Pobierz nazwę z GUS"));
        connect(gus, &TVevavuButton::OnClick, this, [this] { PobierzNazwe(); });
        PolaczPoleNIP(*this, Nip());
    }

    QString GetNazwa() override { return TytulKarty(*this, "spółka"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        K<TSCLabel>(QStringLiteral("lbl_DaneDotyczaceSpolek_lab_limit_8_5"))->setText(TekstLimituNajmu());
        // Both sets are hidden first. The shared data panel is in both lists, so it ends up shown
        // on PIT-28, PIT-36 and PIT-36L, and hidden on any other return.
        for (const char* p : kPaneleKpir)
            PokazKontrolke(*this, QLatin1String(p), false);
        for (const char* p : kPaneleRyczaltu)
            PokazKontrolke(*this, QLatin1String(p), false);
        if (Deklaracja() == dPIT28) {
            for (const char* p : kPaneleRyczaltu)
                PokazKontrolke(*this, QLatin1String(p), true);
        } else if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            for (const char* p : kPaneleKpir)
                PokazKontrolke(*this, QLatin1String(p), true);
            // The partner fields follow the checkbox's current state; on PIT-28 their panel stays
            // hidden, so this step is skipped.
            Wspolnik();
            OdswiezZaliczki(*this, QStringLiteral(S), false);
        }
        UporzadkujPanele();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        ZaliczkiMiesieczneDomyslnie(*this, QStringLiteral(S));
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The name, NIP and share are read once and go to whichever attachment the return uses.
        const QString nazwa = K<TSCMaskEdit>(QStringLiteral(S "kom_pitB_28B_spolka_nazwa"))->Text();
        const QString nip = Nip()->Text();
        const double udzial = Kwota(S "kom_pitB_28B_spolka_dzial");
        if (Deklaracja() == dPIT28) {
            // For example, card number 3 writes to copy 1 of PIT-28/B under the prefix
            // kom_pit28B_spolka_2_.
            if (TVXTReport* z = ZalacznikKarty(*this, dPIT28B, Numer() / 2)) {
                const QString s = QStringLiteral("kom_pit28B_spolka_") + QString::number(Slot()) + QLatin1Char('_');
                z->GetCell(s + QStringLiteral("nazwa"))->SetAsString(nazwa);
                z->GetCell(s + QStringLiteral("nip"))->SetAsString(nip);
                z->GetCell(s + QStringLiteral("udzial"))->SetAsFloat(udzial);
                // Every rate except 85 is copied as entered; the 85 cell is filled below from two
                // fields.
                for (const StawkaRyczaltu& r : kStawkiRyczaltu)
                    if (QLatin1String(r.r) != QLatin1String("85"))
                        z->GetCell(s + QStringLiteral("przychod_") + QLatin1String(r.r))
                            ->SetAsFloat(Kwota((QStringLiteral(S "kom_pit28B_spolka_przychod_") + QLatin1String(r.r))));
                const double stawka85 = Kwota(S "kom_pit28B_spolka_przychod_85");
                const double najem = Kwota(S "kom_pit28_przychod_85_125_najem");
                // The 85 cell holds the rate-85 revenue plus the rental. For example, 1000 and 500
                // give 1500, while the two _POMOC cells keep the parts, 1000 and 500.
                z->GetCell(s + QStringLiteral("przychod_85"))->SetAsFloat(stawka85 + najem);
                z->GetCell(s + QStringLiteral("przychod_85_POMOC"))->SetAsFloat(stawka85);
                z->GetCell(s + QStringLiteral("przychod_85_najem_POMOC"))->SetAsFloat(najem);
                // Set after the loop, so this cell ends at zero even if the rate table has a 125
                // entry.
                z->GetCell(s + QStringLiteral("przychod_125"))->SetAsFloat(0);
                // Revenue set by the tax authority under art. 17 goes to its own cells, one per
                // rate in kStawkiArt17.
                for (const StawkaRyczaltu& r : kStawkiArt17)
                    z->GetCell(s + QStringLiteral("przychod_art17_") + QLatin1String(r.r))
                        ->SetAsFloat(Kwota(QStringLiteral(S "kom_pit28B_spolka_przychod_art17_") + QLatin1String(r.r)));
            }
        }
        PrzepiszPrzychodyPit28Art17(*this);
        PrzepiszPrzychodyPit28Zawieszenie(*this);
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            // Uses the same copy and slot arithmetic as PIT-28/B, and the copy is saved before its
            // slot is written.
            if (TVXTReport* z = ZalacznikKarty(*this, dPITB, Numer() / 2)) {
                z->SaveData();
                const QString s = QStringLiteral("kom_pitB_spolka_") + QString::number(Slot()) + QLatin1Char('_');
                const bool wspolnik = K<TSCCheckbox>(QStringLiteral(S "ster_pitB_alternatywnie_podaj_wspolnika"))->Checked();
                z->GetCell(s + QStringLiteral("nazwa"))->SetAsString(nazwa);
                z->GetCell(s + QStringLiteral("udzial"))->SetAsFloat(udzial);
                z->GetCell(s + QStringLiteral("nip"))->SetAsString(nip);
                z->GetCell(s + QStringLiteral("przychod"))->SetAsFloat(Kwota(S "kom_pitB_spolka_przychod"));
                z->GetCell(s + QStringLiteral("koszt"))->SetAsFloat(Kwota(S "kom_pitB_spolka_koszt"));
                // The partner's own revenue and costs are written only while the checkbox is
                // ticked; otherwise they are zeroed, so an unticked box leaves no earlier amount
                // behind.
                z->GetCell(s + QStringLiteral("przychod_podatnik_POMOC"))
                    ->SetAsFloat(wspolnik ? Kwota(S "ster_pitB_wspolnik_przychod") : 0.0);
                z->GetCell(s + QStringLiteral("koszt_podatnik_POMOC"))
                    ->SetAsFloat(wspolnik ? Kwota(S "ster_pitB_wspolnik_koszt") : 0.0);
            }
        }
        PrzepiszZaliczkiDzialalnosci(*this);
        PrzepiszZaliczkiMiesieczneDzialalnosci(*this);
        PrzepiszPitBZawieszenieZbycie(*this);
    }

    void ZerujDane() override
    {
        TwzfmKreatorKrok::ZerujDane();
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            if (TVXTReport* z = ZalacznikKarty(*this, dPITB, Numer() / 2)) {
                // Clears the same PIT/B cells that PrzepiszDoAktywnych writes, then saves the
                // copy.
                const QString s = QStringLiteral("kom_pitB_spolka_") + QString::number(Slot()) + QLatin1Char('_');
                for (const char* c : {"nazwa", "nip"})
                    z->GetCell(s + QLatin1String(c))->SetAsString(QString());
                for (const char* c : {"udzial", "przychod", "koszt", "przychod_podatnik_POMOC", "koszt_podatnik_POMOC"})
                    z->GetCell(s + QLatin1String(c))->SetAsFloat(0);
                z->SaveData();
            }
        }
        // PIT-28 takes a partnership's revenue from its PIT-28/B slot: a slot
        // left behind by a removed partnership would stay taxed.
        if (Deklaracja() == dPIT28) {
            if (TVXTReport* z = ZalacznikKarty(*this, dPIT28B, Numer() / 2)) {
                const QString s = QStringLiteral("kom_pit28B_spolka_") + QString::number(Slot()) + QLatin1Char('_');
                for (const char* c : {"nazwa", "nip"})
                    z->GetCell(s + QLatin1String(c))->SetAsString(QString());
                z->GetCell(s + QStringLiteral("udzial"))->SetAsFloat(0);
                // przychod_85, its two helper cells and przychod_125 are zeroed by name; the two
                // loops that follow clear every per-rate cell, including the art. 17 ones.
                for (const char* c : {"przychod_85", "przychod_85_POMOC", "przychod_85_najem_POMOC", "przychod_125"})
                    z->GetCell(s + QLatin1String(c))->SetAsFloat(0);
                for (const StawkaRyczaltu& r : kStawkiRyczaltu)
                    z->GetCell(s + QStringLiteral("przychod_") + QLatin1String(r.r))->SetAsFloat(0);
                for (const StawkaRyczaltu& r : kStawkiArt17)
                    z->GetCell(s + QStringLiteral("przychod_art17_") + QLatin1String(r.r))->SetAsFloat(0);
                z->SaveData();
            }
        }
    }

private:
    TSCMaskEdit* Nip() const { return K<TSCMaskEdit>(QStringLiteral(S "kom_pitB_28B_spolka_nip")); }
    double Kwota(const QString& nazwa) const { return K<TVevavuComboFloat>(nazwa)->Value(); }
    double Kwota(const char* nazwa) const { return Kwota(QLatin1String(nazwa)); }
    // Card numbers 0 and 1 give slots 1 and 2, and numbers 2 and 3 give slots 1 and 2 again on the
    // next copy.
    int Slot() const { return Numer() % 2 + 1; }

    void Wspolnik()
    {
        // Enables or disables the two partner amounts to match the checkbox.
        const bool tak = K<TSCCheckbox>(QStringLiteral(S "ster_pitB_alternatywnie_podaj_wspolnika"))->Checked();
        UstawDostepnosc(K<QWidget>(QStringLiteral(S "ster_pitB_wspolnik_przychod")), tak);
        UstawDostepnosc(K<QWidget>(QStringLiteral(S "ster_pitB_wspolnik_koszt")), tak);
    }

    void PobierzNazwe()
    {
        // Asks GUS for the data of the trimmed NIP.
        const DaneGUS dane = PobierzDaneGUS(Nip()->Text().trimmed());
        // A non-empty error text means the lookup failed: the text is shown and the name field is
        // left as it was.
        if (!dane.blad.isEmpty()) {
            KomunikatOK(dane.blad);
            return;
        }
        // A blank name from GUS leaves the field untouched, and a longer name is cut to
        // kDlugoscNazwy characters.
        if (!dane.nazwa.trimmed().isEmpty())
            K<TSCMaskEdit>(QStringLiteral(S "kom_pitB_28B_spolka_nazwa"))->SetText(dane.nazwa.left(kDlugoscNazwy));
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_DaneDotyczaceSpolek)
