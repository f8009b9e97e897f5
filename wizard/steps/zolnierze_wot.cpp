/*
 * Two steps record the deductions for employing territorial-defence soldiers. The info step shows
 * a panel for each return and person whose report exists, each with a soldier count and an
 * enterprise-size choice. It inserts one soldier card per counted soldier under itself, adds
 * enough PIT/WOT copies in UpdateKrok and writes the size into each person's first copy. A card
 * writes its soldier into one row of one copy, both derived from its number. Removing a card goes
 * back to the info step for the count control, and UsunKarte renumbers the rest.
 */
#include "data/deklaracje_lista.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QCoreApplication>

namespace davevo {

namespace {

// Name prefixes joined to the control names by literal concatenation; both are undefined at the
// end of the file.
#define IW "kre_InformacjeWOT_"
#define DW "kre_DaneWOT_"

// One group of soldiers: the panel of a return and person on the info step.
struct GrupaZolnierzy {
    const char* panel;
    // The count spin box: its value is the number of cards that DodajNastepneKroki inserts, and it
    // is the control handed to UsunKarte when a card goes.
    const char* licznik;
    const char* radia; // the radios' names: IW "kom_" + forma + "_podatnik_<n>_<rozmiar>" + osoba
    TDeklaracja forma;
    TTypPodatnika osoba;
    // The return that holds the person's PIT/WOT: a joint PIT-36 is the
    // taxpayer's; PIT-36L is each person's own.
    TTypPodatnika osobaZeznania;
};

// The PIT-36 spouse row finds its return under the taxpayer, and the PIT-36L spouse row under the
// spouse. Panel, counter and radio names match what IW_PANEL builds for the same "pit36"/"pit36L"
// and "pod"/"mal" parts.
const GrupaZolnierzy kGrupy[] = {
    {IW "pan_pit36_ile_zolnierzy_pod", IW "ster_pit36_ile_zolnierzy_pod", IW "kom_pit36_podatnik_%1_pod", dPIT36,
     tpPodatnik, tpPodatnik},
    {IW "pan_pit36_ile_zolnierzy_mal", IW "ster_pit36_ile_zolnierzy_mal", IW "kom_pit36_podatnik_%1_mal", dPIT36,
     tpMalzonek, tpPodatnik},
    {IW "pan_pit36L_ile_zolnierzy_pod", IW "ster_pit36L_ile_zolnierzy_pod", IW "kom_pit36L_podatnik_%1_pod",
     dPIT36L, tpPodatnik, tpPodatnik},
    {IW "pan_pit36L_ile_zolnierzy_mal", IW "ster_pit36L_ile_zolnierzy_mal", IW "kom_pit36L_podatnik_%1_mal",
     dPIT36L, tpMalzonek, tpMalzonek},
};

// The enterprise sizes: the radio's part of the name and the PIT/WOT cell
// it sets ("innym przedsiębiorcą" is number 1 on the form).
struct RozmiarPrzedsiebiorcy {
    const char* radio;
    const char* komorka;
};

// Entry 0 is the size checked by default in InitValues. Each radio part fills the %1 of a group's
// radia pattern.
const RozmiarPrzedsiebiorcy kRozmiary[] = {
    {"1_mikro", "kom_pitWOT_podatnik_1_mikro"},
    {"2_maly", "kom_pitWOT_podatnik_2_maly"},
    {"3_przedsiebiorca", "kom_pitWOT_podatnik_3_przedsiebiorca"},
    {"4_inny", "kom_pitWOT_podatnik_1_inny"},
};

// Example: group 0 with "1_mikro" gives IW "kom_pit36_podatnik_1_mikro_pod", the radio that
// IW_PANEL("pit36", "pod", ...) creates.
QString NazwaRadia(const GrupaZolnierzy& g, const RozmiarPrzedsiebiorcy& r)
{
    return QString::fromUtf8(g.radia).arg(QLatin1String(r.radio));
}

// One group's panel holds a bold caption, a count spin from 0 to 20, a size caption and four
// radios. `f` and `o` are name parts, `forma`, `osoba` and `Osoba` are caption text, and #tab
// turns the tab number into the panel's "tab=" option.
#define IW_PANEL(f, o, tab, forma, osoba, Osoba)                                                                   \
    {IW "pan_" f "_ile_zolnierzy_" o, kPanel, "", "", 0, 100 + tab, 760, 166, "top;tab=" #tab},                     \
        {IW "lab_" f "_ile_zolnierzy_" o, kLabel, IW "pan_" f "_ile_zolnierzy_" o,                                 \
         "Liczba żołnierzy dla " forma " - " osoba ":", 16, 10, 320, 20, "bold"},                                   \
        {IW "ster_" f "_ile_zolnierzy_" o, kIntSpin, IW "pan_" f "_ile_zolnierzy_" o, "", 340, 8, 70, 24,           \
         "min=0;max=20"},                                                                                          \
        {IW "lab_" f "_rozmiar_" o, kLabel, IW "pan_" f "_ile_zolnierzy_" o, Osoba " by w roku podatkowym:", 16,   \
         40, 320, 20, ""},                                                                                         \
        {IW "kom_" f "_podatnik_1_mikro_" o, kRadio, IW "pan_" f "_ile_zolnierzy_" o, "mikroprzedsiębiorcą", 36,    \
         64, 680, 22, ""},                                                                                         \
        {IW "kom_" f "_podatnik_2_maly_" o, kRadio, IW "pan_" f "_ile_zolnierzy_" o, "małym przedsiębiorcą", 36,    \
         88, 680, 22, ""},                                                                                         \
        {IW "kom_" f "_podatnik_3_przedsiebiorca_" o, kRadio, IW "pan_" f "_ile_zolnierzy_" o,                     \
         "przedsiębiorcą, który zatrudniał co najmniej 5 pracowników i nie był mikroprzedsiębiorcą lub małym "     \
         "przedsiębiorcą",                                                                                         \
         36, 112, 680, 22, "wrap"},                                                                                \
        {IW "kom_" f "_podatnik_4_inny_" o, kRadio, IW "pan_" f "_ile_zolnierzy_" o, "innym przedsiębiorcą", 36,    \
         136, 680, 22, ""}

// A header panel, then the four group panels with tabs 1 to 4 in the order of kGrupy.
const KontrolkaKroku kInformacje[] = {
    {IW "pan_naglowek", kPanel, "", "", 0, 0, 760, 48, "top;tab=0"},
    {IW "lab_naglowek", kLabel, IW "pan_naglowek",
     "Informacja o odliczeniach z tytułu zatrudnienia żołnierzy terytorialnej służby wojskowej \r\nlub żołnierzy "
     "aktywnej rezerwy:",
     16, 6, 720, 38, "bold;wrap"},
    IW_PANEL("pit36", "pod", 1, "PIT-36", "podatnik", "Podatnik"),
    IW_PANEL("pit36", "mal", 2, "PIT-36", "małżonek", "Małżonek"),
    IW_PANEL("pit36L", "pod", 3, "PIT-36L", "podatnik", "Podatnik"),
    IW_PANEL("pit36L", "mal", 4, "PIT-36L", "małżonek", "Małżonek"),
};

#undef IW_PANEL

// Each value control's name, without the DW prefix and with "_" and a row number added, is the
// PIT/WOT cell the card writes; "kom_pitWOT_zolnierz_PESEL" becomes "kom_pitWOT_zolnierz_PESEL_"
// plus the row.
const KontrolkaKroku kKarta[] = {
    {DW "pan_dane", kPanel, "", "", 0, 0, 760, 300, "top;tab=0"},
    {DW "lab_naglowek", kLabel, DW "pan_dane", "Podaj dane o żołnierzu:", 16, 8, 400, 20, "bold"},
    {DW "lab_PESEL", kLabel, DW "pan_dane", "PESEL:", 36, 40, 200, 20, ""},
    {DW "kom_pitWOT_zolnierz_PESEL", kMaskEdit, DW "pan_dane", "", 260, 38, 140, 24, "maxlen=11;tab=0"},
    {DW "lab_sluzba", kLabel, DW "pan_dane", "Liczba lat i miesięcy nieprzerwanej służby:", 36, 76, 400, 20, ""},
    {DW "lab_lata", kLabel, DW "pan_dane", "Lata", 56, 104, 60, 20, ""},
    {DW "kom_pitWOT_zolnierz_zatr_lata", kIntSpin, DW "pan_dane", "", 120, 102, 60, 24, "min=0;max=20;tab=1"},
    {DW "lab_miesiace", kLabel, DW "pan_dane", "Miesiące", 200, 104, 70, 20, ""},
    {DW "kom_pitWOT_zolnierz_zatr_miesiace", kIntSpin, DW "pan_dane", "", 272, 102, 60, 24, "min=0;max=11;tab=2"},
    {DW "lab_okres", kLabel, DW "pan_dane", "Okres zatrudnienia:", 36, 140, 200, 20, ""},
    {DW "kom_pitWOT_zolnierz_zatr_caly_rok", kRadio, DW "pan_dane", "cały rok", 56, 164, 160, 22, "tab=3"},
    {DW "kom_pitWOT_zolnierz_zatr_niepelny_rok", kRadio, DW "pan_dane", "niepełny rok", 56, 188, 160, 22, "tab=4"},
    {DW "lab_miesiace_kalendarzowy", kLabel, DW "pan_dane", "Liczba miesięcy zatrudnienia w roku podatkowym:", 36,
     222, 360, 20, ""},
    {DW "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy", kIntSpin, DW "pan_dane", "", 400, 220, 60, 24,
     "min=0;max=11;tab=5"},
    {DW "lab_odliczenie", kLabel, DW "pan_dane", "Kwota odliczenia:", 36, 258, 200, 20, ""},
    {DW "kom_pitWOT_zolnierz_odliczenie", kComboFloat, DW "pan_dane", "", 400, 256, 140, 24, "dec=2;tab=6"},
};

} // namespace

// How many soldiers each return and person employed and the size of the
// employer's enterprise; the soldier cards follow it.
class TfmKreatorKrok_InformacjeWOT final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_InformacjeWOT(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(kInformacje); }

    QString GetNazwa() override { return QStringLiteral("Informacje WOT"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // PokazPaneleFormularzy is not used here: RaportZestawu gives nullptr for a spouse's
        // PIT-36, so that panel would never show. CzyGrupa tests the taxpayer's joint return
        // instead.
        for (const GrupaZolnierzy& g : kGrupy)
            PokazKontrolke(*this, QLatin1String(g.panel), false);
        for (const GrupaZolnierzy& g : kGrupy)
            PokazKontrolke(*this, QLatin1String(g.panel), CzyGrupa(g));
        UporzadkujPanele();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Each group starts with the first size of kRozmiary checked.
        for (const GrupaZolnierzy& g : kGrupy)
            K<TSCRadioButton>(NazwaRadia(g, kRozmiary[0]))->SetChecked(true);
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // The base class's count is added to this step's own insertions in the result.
        const int wynik = TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        for (const GrupaZolnierzy& g : kGrupy) {
            // A hidden panel inserts no cards, whatever count it still holds.
            if (K<QWidget>(QLatin1String(g.panel))->isHidden())
                continue;
            // Cards are numbered from 0 within a group, keyed by the group's person and form, with
            // this step as navigator parent. A count of 3 inserts cards 0, 1 and 2.
            for (int n = 0; n < Liczba(g); ++n)
                w.Wstaw(QStringLiteral("fmKreatorKrok_DaneWOT"), g.osoba, g.forma, n, {.parent = ListIndex()});
        }
        return wynik + w.Wynik();
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        for (const GrupaZolnierzy& g : kGrupy) {
            if (g.forma == dPIT36 && g.osoba == tpMalzonek && !CzyMalzonekWybrany(*this))
                continue;
            // The copies go into the return named by osobaZeznania, so a spouse's PIT-36 copies
            // land in the taxpayer's return; with no such return there are no copies.
            const int zeznanie = lista.IndexOf(g.forma, g.osobaZeznania);
            if (zeznanie < 0)
                continue;
            // Copies beyond the count stay: their rows were emptied with
            // their cards, and nothing typed on them is lost.
            const int kopie = (Liczba(g) + LiczbaZolnierzyNaPitWOT - 1) / LiczbaZolnierzyNaPitWOT;
            // Copies are numbered from 0, the same number a card derives as Numer() /
            // LiczbaZolnierzyNaPitWOT.
            for (int numer = 0; numer < kopie; ++numer)
                lista.AddAnnex(zeznanie, dPITWOT, g.osoba, Kreator().EkranObliczen(), numer);
        }
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Removes every soldier card, of each group and number.
        UsunKroki(*this, {"fmKreatorKrok_DaneWOT"});
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Only the first copy of each person carries the employer's size.
        for (const GrupaZolnierzy& g : kGrupy) {
            // Copy 0 of the person's PIT/WOT in the return of osobaZeznania; a group without it is
            // skipped.
            TVXTReport* wot = ZalacznikZeznania(*this, g.forma, g.osobaZeznania, dPITWOT, g.osoba, 0);
            if (!wot)
                continue;
            // All four cells are cleared first, so a size chosen earlier does not stay set beside
            // the new one.
            for (const RozmiarPrzedsiebiorcy& r : kRozmiary)
                wot->GetCell(QLatin1String(r.komorka))->SetAsBoolean(false);
            for (const RozmiarPrzedsiebiorcy& r : kRozmiary)
                if (K<TSCRadioButton>(NazwaRadia(g, r))->Checked())
                    wot->GetCell(QLatin1String(r.komorka))->SetAsBoolean(true);
        }
    }

    // The count control of a group of soldiers (nullptr for another form).
    TSCIntSpinEdit* Licznik(TDeklaracja forma, TTypPodatnika osoba) const
    {
        // Public so that a card can find the count to lower when it is removed. Groups are matched
        // on form and person only.
        for (const GrupaZolnierzy& g : kGrupy)
            if (g.forma == forma && g.osoba == osoba)
                return K<TSCIntSpinEdit>(QLatin1String(g.licznik));
        return nullptr;
    }

private:
    int Liczba(const GrupaZolnierzy& g) const { return K<TSCIntSpinEdit>(QLatin1String(g.licznik))->IntValue(); }

    bool CzyGrupa(const GrupaZolnierzy& g) const
    {
        // A PIT-36 group depends on the taxpayer's joint return, and its spouse group also needs
        // the spouse chosen.
        if (g.forma == dPIT36)
            return JestZeznanie(*this, dPIT36, tpPodatnik) && (g.osoba == tpPodatnik || CzyMalzonekWybrany(*this));
        // PIT-36L is each person's own return.
        return JestZeznanie(*this, dPIT36L, g.osoba);
    }
};

// One soldier: a row of the person's PIT/WOT.
class TfmKreatorKrok_DaneWOT final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneWOT(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKarta);
        // Clicking either period radio re-enables or disables the months-in-year field.
        for (const char* radio : {DW "kom_pitWOT_zolnierz_zatr_caly_rok", DW "kom_pitWOT_zolnierz_zatr_niepelny_rok"})
            connect(K<TSCRadioButton>(QLatin1String(radio)), &TSCRadioButton::OnClick, this, [this] { Miesiace(); });
        // The PESEL is checked each time the field is left.
        connect(Pesel(), &TSCMaskEdit::OnExit, this, [this] { PeselExit(); });
        PrzyciskUsunKarte(*this, [this] { UsunKarteZolnierza(); });
    }

    QString GetNazwa() override
    {
        // The marker tells taxpayer from spouse only while the spouse is chosen. The number is
        // shown from 1, so card 0 reads "1 żołnierz WOT" before the form's name in parentheses.
        QString marker = QStringLiteral(" ");
        if (CzyMalzonekWybrany(*this))
            marker = TypPodatnika() == tpPodatnik ? QStringLiteral("pod. ") : QStringLiteral("małż. ");
        return (QString::number(Numer() + 1) + QStringLiteral(" żołnierz WOT ") + marker + QLatin1Char('(') +
                NazwyDeklaracji[Deklaracja()] + QLatin1Char(')'))
            .trimmed();
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        Miesiace();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // A new card defaults to the whole year, so the months-in-year field starts disabled.
        K<TSCRadioButton>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_caly_rok"))->SetChecked(true);
        Miesiace();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // A card of another form, or one whose copy is absent, writes nothing.
        TVXTReport* wot = Zalacznik();
        if (!wot)
            return;
        wot->SaveData();
        const bool calyRok = K<TSCRadioButton>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_caly_rok"))->Checked();
        auto* wRoku = K<TSCIntSpinEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy"));
        Wiersz(*wot, "kom_pitWOT_zolnierz_PESEL_")->SetAsString(Pesel()->Text());
        Wiersz(*wot, "kom_pitWOT_zolnierz_zatr_lata_")
            ->SetAsInteger(K<TSCIntSpinEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_lata"))->IntValue());
        Wiersz(*wot, "kom_pitWOT_zolnierz_zatr_miesiace_")
            ->SetAsInteger(K<TSCIntSpinEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_miesiace"))->IntValue());
        // The two period cells are always written as opposites.
        Wiersz(*wot, "kom_pitWOT_zolnierz_zatr_caly_rok_")->SetAsBoolean(calyRok);
        Wiersz(*wot, "kom_pitWOT_zolnierz_zatr_niepelny_rok_")->SetAsBoolean(!calyRok);
        // A disabled months field (whole year) writes 0, so a number typed before switching to the
        // whole year does not reach the form.
        Wiersz(*wot, "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy_")
            ->SetAsInteger(wRoku->isEnabled() ? wRoku->IntValue() : 0);
        Wiersz(*wot, "kom_pitWOT_zolnierz_odliczenie_")
            ->SetAsFloat(K<TVevavuComboFloat>(QStringLiteral(DW "kom_pitWOT_zolnierz_odliczenie"))->Value());
    }

    void ZerujDane() override
    {
        TwzfmKreatorKrok::ZerujDane();
        TVXTReport* wot = Zalacznik();
        if (!wot)
            return;
        Wiersz(*wot, "kom_pitWOT_zolnierz_PESEL_")->SetAsString(QString());
        for (const char* liczba : {"kom_pitWOT_zolnierz_zatr_lata_", "kom_pitWOT_zolnierz_zatr_miesiace_",
                                   "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy_"})
            Wiersz(*wot, liczba)->SetAsInteger(0);
        for (const char* okres : {"kom_pitWOT_zolnierz_zatr_caly_rok_", "kom_pitWOT_zolnierz_zatr_niepelny_rok_"})
            Wiersz(*wot, okres)->SetAsBoolean(false);
        Wiersz(*wot, "kom_pitWOT_zolnierz_odliczenie_")->SetAsFloat(0);
        // Saved after clearing, so the emptied row is what is kept.
        wot->SaveData();
    }

private:
    TSCMaskEdit* Pesel() const { return K<TSCMaskEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_PESEL")); }

    // The months of employment in the year count only for a part of it.
    void Miesiace()
    {
        // Enabled only while the partial-year radio is checked.
        K<TSCIntSpinEdit>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_miesiace_kalendarzowy"))
            ->setEnabled(K<TSCRadioButton>(QStringLiteral(DW "kom_pitWOT_zolnierz_zatr_niepelny_rok"))->Checked());
    }

    // The card's PIT/WOT: a PIT-36 card's is in the taxpayer's joint
    // return, a PIT-36L card's in the person's own; nullptr when absent.
    TVXTReport* Zalacznik() const
    {
        if (Deklaracja() != dPIT36 && Deklaracja() != dPIT36L)
            return nullptr;
        const TTypPodatnika zeznanie = Deklaracja() == dPIT36 ? tpPodatnik : TypPodatnika();
        // The copy number is Numer() / LiczbaZolnierzyNaPitWOT: with N soldiers per copy, cards 0
        // to N-1 share copy 0 and card N opens copy 1.
        return ZalacznikZeznania(*this, Deklaracja(), zeznanie, dPITWOT, TypPodatnika(),
                                 Numer() / LiczbaZolnierzyNaPitWOT);
    }

    TVXTCustomCell* Wiersz(const TVXTReport& wot, const char* komorka) const
    {
        // Rows are numbered from 1 within a copy: with N per copy, card N-1 writes row N of copy 0
        // and card N writes row 1 of copy 1.
        return wot.GetCell(QLatin1String(komorka) + QString::number(Numer() % LiczbaZolnierzyNaPitWOT + 1));
    }

    void PeselExit()
    {
        const QString pesel = Pesel()->Text().trimmed();
        // An empty PESEL passes, and so does one for which SprawdzPESEL returns 0.
        if (pesel.isEmpty() || SprawdzPESEL(pesel) == 0)
            return;
        // When the question returns true, focus goes back to the PESEL field; either way the typed
        // text stays as it is.
        if (PytanieDwaPrzyciski(QStringLiteral("Numer PESEL żołnierza jest niepoprawny."), QStringLiteral("Poprawię"),
                                QStringLiteral("Zapisz jak jest"), 1)) {
            Pesel()->setFocus();
            SprawdzStanPrzed();
            QCoreApplication::processEvents();
        }
    }

    void UsunKarteZolnierza()
    {
        TKreatorLista& lista = Kroki();
        // The info step is found by its frame name with empty keys. A failed lookup or another
        // class makes the cast null, and nothing is removed.
        const int i = lista.IndexOf(QStringLiteral("fmKreatorKrok_InformacjeWOT"), tpNieznany, dNieznana, 0);
        auto* info = dynamic_cast<TfmKreatorKrok_InformacjeWOT*>(lista.GetFrame(i));
        if (!info)
            return;
        // With the default arguments no sub-steps are renumbered, and the wizard goes on to the
        // next step afterwards.
        if (TSCIntSpinEdit* licznik = info->Licznik(Deklaracja(), TypPodatnika()))
            UsunKarte(*this, *info, licznik);
    }
};

#undef IW
#undef DW

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_InformacjeWOT)
DAVEVO_KROK(TfmKreatorKrok_DaneWOT)
