/*
 * Builds the wizard card for one donee and feeds the PIT/O attachment from it. The card's number
 * picks both the PIT/O copy, Numer() / LimitDarczyncowPITO, and the donee slot inside that copy,
 * Numer() % LimitDarczyncowPITO + 1, so each card owns one numbered set of cells. Besides its own
 * slot, each card on saving re-adds the amounts of every donee card in the wizard by kind of
 * donation and writes those totals to the first PIT/O copy. InitControls narrows the kinds and
 * help buttons on PIT-36L, and removing the card goes through the donee counter on the
 * deductions-sources step.
 */
#include "data/frm_slowniki.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <array>

namespace davevo {

namespace {

// Prefix for this card's control names; it is undefined again before the end of the file.
#define DO "kre_DaneObdarowanych_"

// Each row gives a control's name, kind, parent panel (empty for a top-level panel), caption,
// position, size and an option string.
const KontrolkaKroku kKontrolki[] = {
    {DO "pan_pitO_dane", kPanel, "", "", 0, 0, 760, 110, "top;tab=0"},
    {DO "lab_pitO_nazwa_darowizna", kLabel, DO "pan_pitO_dane", "Nazwa pełna:", 16, 10, 200, 20, ""},
    {DO "kom_pitO_nazwa_darowizna", kMaskEdit, DO "pan_pitO_dane", "", 220, 8, 500, 24, "tab=0"},
    {DO "lab_pitO_kraj_darowizna", kLabel, DO "pan_pitO_dane", "Kraj:", 16, 42, 200, 20, ""},
    {DO "kom_pitO_kraj_darowizna", kComboString, DO "pan_pitO_dane", "", 220, 40, 260, 24, "tab=1"},
    {DO "ster_pitO_kraj_darowizna_usun", kButton, DO "pan_pitO_dane", "", 490, 40, 60, 24, "hint=usuń"},
    {DO "lab_pitO_kwota_podatnik_darowizna", kLabel, DO "pan_pitO_dane", "Kwota darowizny podatnika:", 16, 76, 200,
     20, ""},
    {DO "kom_pitO_kwota_podatnik_darowizna", kComboFloat, DO "pan_pitO_dane", "", 220, 74, 140, 24, "dec=2;tab=2"},
    {DO "pan_pitO_kwota_malzonek_darowizna", kPanel, "", "", 0, 1, 760, 34, "top;tab=1"},
    {DO "lab_pitO_kwota_malzonek_darowizna", kLabel, DO "pan_pitO_kwota_malzonek_darowizna",
     "Kwota darowizny małżonka:", 16, 6, 200, 20, ""},
    {DO "kom_pitO_kwota_malzonek_darowizna", kComboFloat, DO "pan_pitO_kwota_malzonek_darowizna", "", 220, 4, 140,
     24, "dec=2"},

    {DO "pan_pitO_rodzaj", kPanel, "", "", 0, 2, 760, 330, "top;tab=2"},
    {DO "lab_pitO_rodzaj", kLabel, DO "pan_pitO_rodzaj", "Rodzaj darowizny", 16, 8, 400, 20, "bold"},
    {DO "ster_pitO_darowizna_organizacje_zadan_publicznych", kRadio, DO "pan_pitO_rodzaj",
     "organizacjom na prowadzoną przez nie działalność pożytku publicznego w sferze zadań publicznych", 36, 34, 620,
     38, "wrap"},
    {DO "par_Art_26_ust_1_pkt_9a", kButton, DO "pan_pitO_rodzaj", "", 670, 42, 20, 20, ""},
    {DO "ster_pitO_darowizna_art26_ust1_pkt9", kRadio, DO "pan_pitO_rodzaj", "na cele kultu religijnego", 36, 76, 620,
     22, ""},
    {DO "par_Art_26_ust_1_pkt_9b", kButton, DO "pan_pitO_rodzaj", "", 670, 77, 20, 20, ""},
    {DO "ster_pitO_darowizna_krwiodastwo", kRadio, DO "pan_pitO_rodzaj", "na cele krwiodawstwa", 36, 102, 620, 22, ""},
    {DO "par_Art_26_ust_1_pkt_9c", kButton, DO "pan_pitO_rodzaj", "", 670, 103, 20, 20, ""},
    {DO "ster_pitO_darowizna_szkoly", kRadio, DO "pan_pitO_rodzaj", "publicznym szkołom na cele kształcenia zawodowego",
     36, 128, 620, 22, ""},
    {DO "ster_pitO_darowizna_palac", kRadio, DO "pan_pitO_rodzaj",
     "na cele odbudowy Pałacu Saskiego, Pałacu Brühla oraz kamienic przy ulicy Królewskiej w Warszawie", 36, 154,
     620, 38, "wrap"},
    {DO "ster_pitO_darowizna_odrebne_ustawy", kRadio, DO "pan_pitO_rodzaj", "wynikające z odrębnych ustaw", 36, 196,
     620, 22, ""},
    {DO "par_darowizny_innych_ustaw", kButton, DO "pan_pitO_rodzaj", "", 670, 197, 20, 20, ""},
    {DO "imgpytanie_1", kButton, DO "pan_pitO_rodzaj", "", 36, 232, 20, 20, ""},
    {"kre_Koniec_lab_info1", kLabel, DO "pan_pitO_rodzaj", "Jak wyliczyć kwotę odliczenia na cele krwiodawstwa?", 62,
     232, 500, 20, ""},
    {DO "labwykrzyknik_1", kLabel, DO "pan_pitO_rodzaj",
     "Ulga na krew pozwala odliczyć maksymalnie do 3601 zł (mężczyzna) i 3484 zł (kobieta). \r\nNależy jednak "
     "pamiętać, że wysokość ulgi nie może przekroczyć 6% dochodu.",
     36, 264, 700, 50, "wrap"},
};

// The kinds of donation and the PIT/O totals each feeds.
struct RodzajDarowizny {
    // Name of this kind's radio button on the card.
    const char* radio;
    // PIT/O cell that receives the taxpayer's total for this kind.
    const char* podatnik;
    // PIT/O cell that receives the spouse's total for this kind; it is written only for a spouse
    // on PIT-36 or PIT-37.
    const char* malzonek;
    bool naPit36L; // PIT-36L deducts only donations to schools and under other acts
};

// Order matters here: Rodzaj returns an index into this array, and PrzepiszDoAktywnych sums the
// totals by that same index.
const std::array<RodzajDarowizny, 6> kRodzaje = {{
    {DO "ster_pitO_darowizna_organizacje_zadan_publicznych", "kom_pitO_darowizny_art26_podatnik",
     "kom_pitO_darowizny_art26_malzonek", false},
    {DO "ster_pitO_darowizna_art26_ust1_pkt9", "kom_pitO_darowizny_kultu_podatnik", "kom_pitO_darowizny_kultu_malzonek",
     false},
    {DO "ster_pitO_darowizna_krwiodastwo", "kom_pitO_darowizny_krwiodawstwa_podatnik",
     "kom_pitO_darowizny_krwiodawstwa_malzonek", false},
    {DO "ster_pitO_darowizna_szkoly", "kom_pitO_szkoly_podatnik", "kom_pitO_szkoly_malz", true},
    {DO "ster_pitO_darowizna_palac", "kom_pitO_palac_podatnik", "kom_pitO_palac_malz", false},
    {DO "ster_pitO_darowizna_odrebne_ustawy", "kom_pitO_darowizny_podatnik", "kom_pitO_darowizny_malzonek", true},
}};

// What a PIT-36L card may not use beside its radios.
const char* const kPomocPozaPit36L[] = {
    DO "par_Art_26_ust_1_pkt_9a", DO "par_Art_26_ust_1_pkt_9b", DO "par_Art_26_ust_1_pkt_9c",
    DO "par_darowizny_innych_ustaw", DO "imgpytanie_1", "kre_Koniec_lab_info1",
};

} // namespace

// One donee: a slot of the host's PIT/O, and with every other donee card the
// donation totals of the host's first PIT/O.
class TfmKreatorKrok_DaneObdarowanych final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneObdarowanych(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        auto* usun = K<TVevavuButton>(QStringLiteral(DO "ster_pitO_kraj_darowizna_usun"));
        UstawTekstPrzycisku(usun, QStringLiteral("usuń"));
        // Clearing the country makes GetIsCorrect false until a country is picked again.
        connect(usun, &TVevavuButton::OnClick, this, [this] { Kraj()->SetValue(QString()); });
        connect(K<TVevavuButton>(QStringLiteral(DO "imgpytanie_1")), &TVevavuButton::OnClick, this,
                [] { glowna::ShowHelpWithParameter(QStringLiteral("darowizny_krwi")); });
        PrzyciskUsunKarte(*this, [this] { UsunKarteObdarowanego(); });
    }

    QString GetNazwa() override
    {
        QString p;
        // The "pod. "/"małż. " marker is added only on PIT-36L, or on PIT-28 when a spouse is
        // chosen.
        if (Deklaracja() == dPIT36L || (Deklaracja() == dPIT28 && CzyMalzonekWybrany(*this)))
            p = TypPodatnika() == tpMalzonek ? QStringLiteral("małż. ") : QStringLiteral("pod. ");
        const QString f = QLatin1Char('(') + NazwyDeklaracji[Deklaracja()] + QLatin1Char(')');
        const QString nazwa = NazwaObdarowanego().trimmed();
        if (!nazwa.isEmpty())
            return (nazwa + QLatin1Char(' ') + p + f).trimmed();
        // An unnamed card falls back to its 1-based number. For example, the first taxpayer card
        // on PIT-36L reads "1 obdarowany pod. (…)", with the return's name in the brackets.
        return (QString::number(Numer() + 1) + QStringLiteral(" obdarowany ") + p + f).trimmed();
    }

    bool GetIsCorrect() override
    {
        // The name and the country must each hold something other than whitespace; the amounts are
        // not checked.
        return !NazwaObdarowanego().trimmed().isEmpty() && !Kraj()->Value().trimmed().isEmpty();
    }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        Kraj()->AssignDropDownControl(new TfrmKrajeBrow(this));
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        PokazKontrolke(*this, QStringLiteral(DO "pan_pitO_kwota_malzonek_darowizna"), CzyMalzonekWybrany(*this));
        // On PIT-36L only the kinds flagged naPit36L stay selectable and every help control is
        // disabled; on any other return all of them are enabled.
        const bool liniowy = Deklaracja() == dPIT36L;
        for (const RodzajDarowizny& r : kRodzaje)
            K<QWidget>(QLatin1String(r.radio))->setEnabled(!liniowy || r.naPit36L);
        for (const char* n : kPomocPozaPit36L)
            K<QWidget>(QLatin1String(n))->setEnabled(!liniowy);
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Schools is one of the two kinds allowed on PIT-36L, so this default stays selectable on
        // every return.
        K<TSCRadioButton>(QStringLiteral(DO "ster_pitO_darowizna_szkoly"))->SetChecked(true);
        Kraj()->SetValue(QStringLiteral("POLSKA"));
    }

    void UstawFokus() override { K<TSCMaskEdit>(QStringLiteral(DO "kom_pitO_nazwa_darowizna"))->setFocus(); }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Nothing at all is written when there is no report set for this return and person.
        if (!RaportZestawu(*this, Deklaracja(), TypPodatnika()))
            return;
        // With a limit of 3, for instance, card number 4 goes to copy index 1 (the second PIT/O),
        // slot 2.
        if (TVXTReport* pitO = Zalacznik(Numer() / LimitDarczyncowPITO)) {
            // The copy's data is saved before this card's slot is written.
            pitO->SaveData();
            Slot(*pitO, "kom_pitO_nazwa_darowizna")->SetAsString(NazwaObdarowanego());
            Slot(*pitO, "kom_pitO_kraj_darowizna")->SetAsString(Kraj()->Value());
            Slot(*pitO, "kom_pitO_kwota_podatnik_darowizna")->SetAsFloat(KwotaPodatnika());
            Slot(*pitO, "kom_pitO_kwota_malzonek_darowizna")->SetAsFloat(KwotaMalzonka());
        }
        // Totals always go to the first copy, whichever copy holds this card's own slot.
        TVXTReport* pierwszy = Zalacznik(0);
        if (!pierwszy)
            return;
        // The totals of every donee card, whatever its host.
        std::array<double, kRodzaje.size()> podatnik{}, malzonek{};
        TKreatorLista& lista = Kroki();
        for (int i = 0; i < lista.Count(); ++i) {
            // Cards in the list that are not donee cards are skipped.
            auto* karta = dynamic_cast<TfmKreatorKrok_DaneObdarowanych*>(lista.GetFrame(i));
            if (!karta)
                continue;
            const int r = karta->Rodzaj();
            // A card with no kind ticked adds to no total.
            if (r < 0)
                continue;
            podatnik[r] += karta->KwotaPodatnika();
            malzonek[r] += karta->KwotaMalzonka();
        }
        // Spouse totals are written only when a spouse is chosen on PIT-36 or PIT-37; otherwise
        // those cells are not touched here.
        const bool wspolne = CzyMalzonekWybrany(*this) && (Deklaracja() == dPIT36 || Deklaracja() == dPIT37);
        for (size_t r = 0; r < kRodzaje.size(); ++r) {
            pierwszy->GetCell(QLatin1String(kRodzaje[r].podatnik))->SetAsFloat(podatnik[r]);
            if (wspolne)
                pierwszy->GetCell(QLatin1String(kRodzaje[r].malzonek))->SetAsFloat(malzonek[r]);
        }
    }

    void ZerujDane() override
    {
        TwzfmKreatorKrok::ZerujDane();
        // Clears only this card's own slot, then saves the copy.
        TVXTReport* pitO = Zalacznik(Numer() / LimitDarczyncowPITO);
        if (!pitO)
            return;
        Slot(*pitO, "kom_pitO_nazwa_darowizna")->SetAsString(QString());
        Slot(*pitO, "kom_pitO_kraj_darowizna")->SetAsString(QString());
        Slot(*pitO, "kom_pitO_kwota_podatnik_darowizna")->SetAsFloat(0);
        Slot(*pitO, "kom_pitO_kwota_malzonek_darowizna")->SetAsFloat(0);
        pitO->SaveData();
    }

private:
    TVevavuComboString* Kraj() const { return K<TVevavuComboString>(QStringLiteral(DO "kom_pitO_kraj_darowizna")); }
    QString NazwaObdarowanego() const { return K<TSCMaskEdit>(QStringLiteral(DO "kom_pitO_nazwa_darowizna"))->Text(); }
    double KwotaPodatnika() const
    {
        return K<TVevavuComboFloat>(QStringLiteral(DO "kom_pitO_kwota_podatnik_darowizna"))->Value();
    }
    double KwotaMalzonka() const
    {
        return K<TVevavuComboFloat>(QStringLiteral(DO "kom_pitO_kwota_malzonek_darowizna"))->Value();
    }
    // The ticked kind, -1 when none.
    int Rodzaj() const
    {
        // Radios are checked in kRodzaje order, and the first ticked one wins.
        for (size_t r = 0; r < kRodzaje.size(); ++r)
            if (K<TSCRadioButton>(QLatin1String(kRodzaje[r].radio))->Checked())
                return static_cast<int>(r);
        return -1;
    }

    // The host's PIT/O of the card's person and that number.
    TVXTReport* Zalacznik(int numer) const
    {
        return ZalacznikZeznania(*this, Deklaracja(), TypPodatnika(), dPITO, TypPodatnika(), numer);
    }
    TVXTCustomCell* Slot(const TVXTReport& pitO, const char* komorka) const
    {
        // The slot number is appended to the cell name; for example, card number 5 with a limit of
        // 3 uses kom_pitO_kraj_darowizna3.
        return pitO.GetCell(QLatin1String(komorka) + QString::number(Numer() % LimitDarczyncowPITO + 1));
    }

    void UsunKarteObdarowanego()
    {
        TKreatorLista& lista = Kroki();
        TwzfmKreatorKrok* zrodla =
            lista.GetFrame(lista.IndexOf(QStringLiteral("fmKreatorKrok_ZrodlaUlgOdliczen"), tpNieznany, dNieznana, 0));
        // Without that step, or without its donee counter, the card is not removed.
        if (!zrodla)
            return;
        if (auto* licznik =
                zrodla->Kontrolka<QWidget>(QStringLiteral("kre_ZrodlaUlgOdliczen_ster_pitO_liczba_obdarowanych_pit36_37_28")))
            UsunKarte(*this, *zrodla, licznik);
    }
};

#undef DO

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_DaneObdarowanych)
