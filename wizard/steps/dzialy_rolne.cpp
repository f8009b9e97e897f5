/*
 * Wizard steps for special departments of agricultural production on PIT-36 and PIT-36L. The
 * counting step asks each person whether they keep the book (one yes/no pair per person, valid for
 * both returns) and, on yes, how many departments they run alone and in partnerships. From those
 * counts it inserts one card per department and keeps one list of PIT/DS copies per return and
 * person. The card class is set up by a RodzajKartyDzialu, with one subclass per kind, each owning
 * its own static control table. A card writes its own row of a PIT/DS copy and its monthly
 * advances, empties that row before it leaves, and lowers the counting step's count when deleted.
 */
#include "data/frm_slowniki.h"
#include "data/weryfikacja.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wiersze_zalacznikow.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"
#include "wizard/sumy_krokow.h"

namespace davevo {

namespace {

// Prefix of the counting step's control names; the cards rebuild its spin-box names from it.
#define DS "kre_DzialySpecjalneProdukcjiRolnej_"

// The counting step's name, which the cards use to find it when one is deleted.
inline constexpr const char* kRamkaDzialy = "fmKreatorKrok_DzialySpecjalneProdukcjiRolnej";

// A return and person whose departments are counted: the count controls'
// part ("pit36", "_malz") and the copies of PIT/DS under the return.
struct FormaDzialow {
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* f;
    const char* sufiks;
};

// InitControls indexes this array directly: 0 PIT-36 taxpayer, 1 PIT-36 spouse, 2 PIT-36L
// taxpayer, 3 PIT-36L spouse.
const FormaDzialow kFormyDzialow[] = {
    {dPIT36, tpPodatnik, "pit36", ""},
    {dPIT36, tpMalzonek, "pit36", "_malz"},
    {dPIT36L, tpPodatnik, "pit36L", ""},
    {dPIT36L, tpMalzonek, "pit36L", "_malz"},
};

// "dzialalnosci" counts the departments run alone, "spolek" those run in
// partnerships.
QString NazwaLiczby(const char* rodzaj, const FormaDzialow& f, const char* co)
{
    // NazwaLiczby("ster", kFormyDzialow[3], "spolek") gives
    // "kre_DzialySpecjalneProdukcjiRolnej_ster_pit36L_liczba_spolek_malz"; the card's Usun builds
    // the same string by hand.
    return QStringLiteral(DS) + QLatin1String(rodzaj) + QLatin1Char('_') + QLatin1String(f.f) +
           QStringLiteral("_liczba_") + QLatin1String(co) + QLatin1String(f.sufiks);
}

// One pair of radios per person, shared by both returns: (tpMalzonek, false) gives DS
// "ster_pit36_pit36L_czy_kpir_mal_nie".
QString PrzyciskKpir(TTypPodatnika osoba, bool tak)
{
    return QStringLiteral(DS "ster_pit36_pit36L_czy_kpir_") + (osoba == tpMalzonek ? "mal" : "pod") +
           (tak ? "_tak" : "_nie");
}

// Built once into a static table shared by every instance; tabs run 0-1 for the two book panels,
// then header 2 with panels 3-6, then header 7 with panels 8-11.
std::span<const KontrolkaKroku> KontrolkiDzialow()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    for (const char* kto : {"pod", "mal"}) {
        const std::string p = std::string(DS "pan_pit36_pit36L_kpir_") + kto;
        const std::string r = std::string(DS "ster_pit36_pit36L_czy_kpir_") + kto;
        t.Dodaj(p, kPanel, "", "", 0, 0, 760, 86, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(std::string(DS "lab_pit36_pit36L_kpir_") + kto, kLabel, p,
                std::string("Czy prowadzisz działalność rolną w oparciu o KPIR (") +
                    (kto == std::string("pod") ? "podatnik" : "małżonek") + ")?",
                16, 6, 730, 20, "bold");
        t.Dodaj(r + "_tak", kRadio, p, "prowadzę KPIR (zostanie dodany PIT-DS)", 40, 32, 600, 22, "tab=0");
        t.Dodaj(r + "_nie", kRadio, p, "nie, podam własne kwoty w oparciu o normy szacunkowe", 40, 56, 600, 22,
                "tab=1");
    }
    for (const char* co : {"dzialalnosci", "spolek"}) {
        const bool spolki = co == std::string("spolek");
        const std::string naglowek = std::string(DS "pan_liczba_") + co;
        t.Dodaj(naglowek, kPanel, "", "", 0, 0, 760, 34, "top;hidden;tab=" + std::to_string(tab++));
        t.Dodaj(std::string(DS "lab_liczba_") + co, kLabel, naglowek,
                spolki ? "Podaj liczbę działów specjalnych produkcji rolnej prowadzonych w spółce:"
                       : "Podaj liczbę działów specjalnych produkcji rolnej prowadzonych indywidualnie:",
                16, 8, 730, 20, "bold");
        for (const FormaDzialow& f : kFormyDzialow) {
            const std::string panel = NazwaLiczby("pan", f, co).toStdString();
            t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 32, "top;hidden;tab=" + std::to_string(tab++));
            t.Dodaj(NazwaLiczby("lab", f, co).toStdString(), kLabel, panel, "", 40, 7, 400, 20);
            // Each department count spins from 0 to 30.
            t.Dodaj(NazwaLiczby("ster", f, co).toStdString(), kIntSpin, panel, "0", 450, 4, 70, 24,
                    "min=0;max=30;tab=0");
        }
    }
    return t.Wiersze();
}

} // namespace

// Who keeps the book for special departments of agricultural production,
// and how many departments each person runs alone and in partnerships on
// each return: one card per department, and the PIT/DS copies that hold
// their rows.
class TfmKreatorKrok_DzialySpecjalneProdukcjiRolnej final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DzialySpecjalneProdukcjiRolnej(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiDzialow());
        TylkoStrzalki(*this, QStringLiteral(DS "ster_"));
        // Any of the four radios recomputes which panels show as soon as it is clicked.
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            for (bool tak : {true, false})
                connect(K<TSCRadioButton>(PrzyciskKpir(osoba, tak)), &TSCRadioButton::OnClick, this, [this] {
                    InitControls();
                    UporzadkujPanele();
                });
    }

    QString GetNazwa() override { return QStringLiteral("Działy specjalne produkcji rolnej"); }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // The book answer defaults to yes for both persons, so the counts are offered until a
        // person says no.
        K<TSCRadioButton>(PrzyciskKpir(tpPodatnik, true))->SetChecked(true);
        K<TSCRadioButton>(PrzyciskKpir(tpMalzonek, true))->SetChecked(true);
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Every panel of this step is hidden first, so visibility is rebuilt from scratch on each
        // call and nothing shown for an earlier answer remains.
        for (QWidget* w : findChildren<TSCPanel*>())
            if (w->objectName().startsWith(QLatin1String(DS "pan_")))
                w->setHidden(true);
        const bool malzonek = CzyMalzonekWybrany(*this);
        const bool rolnaPod = Zaznaczona(KrokZrodel(*this, tpPodatnik), NazwaKontrolkiZrodel(false, kZrodlo));
        // The spouse's source box is read only when a spouse is chosen.
        const bool rolnaMal =
            malzonek && Zaznaczona(KrokZrodel(*this, tpMalzonek), NazwaKontrolkiZrodel(true, kZrodlo));
        const bool kpirPod = Zaznaczona(this, PrzyciskKpir(tpPodatnik, true));
        const bool kpirMal = Zaznaczona(this, PrzyciskKpir(tpMalzonek, true));
        auto pokaz = [this](const QString& n) { PokazKontrolke(*this, n, true); };
        auto pokazLiczby = [&](const FormaDzialow& f) {
            pokaz(NazwaLiczby("pan", f, "dzialalnosci"));
            pokaz(NazwaLiczby("pan", f, "spolek"));
        };
        // PIT-36 is looked up for the taxpayer alone: the spouse's PIT-36 panels appear on a joint
        // return, as long as the spouse ticked the source box.
        if (JestZeznanie(*this, dPIT36, tpPodatnik)) {
            if (rolnaPod) {
                pokaz(QStringLiteral(DS "pan_pit36_pit36L_kpir_pod"));
                if (kpirPod)
                    pokazLiczby(kFormyDzialow[0]);
            }
            if (rolnaMal) {
                pokaz(QStringLiteral(DS "pan_pit36_pit36L_kpir_mal"));
                if (kpirMal)
                    pokazLiczby(kFormyDzialow[1]);
            }
        }
        // The taxpayer's book panel may already be shown from PIT-36; showing it again changes
        // nothing.
        if (JestZeznanie(*this, dPIT36L, tpPodatnik) && rolnaPod) {
            pokaz(QStringLiteral(DS "pan_pit36_pit36L_kpir_pod"));
            if (kpirPod)
                pokazLiczby(kFormyDzialow[2]);
        }
        if (JestZeznanie(*this, dPIT36L, tpMalzonek) && rolnaMal) {
            pokaz(QStringLiteral(DS "pan_pit36_pit36L_kpir_mal"));
            if (kpirMal)
                pokazLiczby(kFormyDzialow[3]);
        }
        // Counts the returns, not persons, with a visible individual-count panel: a taxpayer on
        // PIT-36 and a spouse on PIT-36L give 2, so each label gets the return's name.
        auto widoczna = [this](int i) { return Widoczna(this, NazwaLiczby("pan", kFormyDzialow[i], "dzialalnosci")); };
        const int formy = int(widoczna(0) || widoczna(1)) + int(widoczna(2) || widoczna(3));
        if (formy > 0) {
            pokaz(QStringLiteral(DS "pan_liczba_dzialalnosci"));
            pokaz(QStringLiteral(DS "pan_liczba_spolek"));
        }
        if (formy > 0)
            for (const FormaDzialow& f : kFormyDzialow)
                for (const char* co : {"dzialalnosci", "spolek"}) {
                    QString tekst = co == std::string("spolek") ? QStringLiteral("Liczba działów w spółkach")
                                                                : QStringLiteral("Liczba działów indywidualnych");
                    if (formy == 2)
                        tekst += QStringLiteral(" dla ") + NazwaDeklaracji(f.forma);
                    tekst += f.osoba == tpMalzonek ? QStringLiteral(" - małżonek:") : QStringLiteral(" - podatnik:");
                    K<TSCLabel>(NazwaLiczby("lab", f, co))->setText(tekst);
                }
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        const int rodzic = ListIndex();
        // All individual cards are inserted before all partnership cards, each numbered from 0
        // within its return and person.
        for (const char* co : {"dzialalnosci", "spolek"}) {
            const QString ramka = co == std::string("spolek")
                                      ? QLatin1String(nazwy::DaneDotyczaceDzialowSpolek::ramka)
                                      : QLatin1String(nazwy::DaneDotyczaceDzialowIndywidualnych::ramka);
            for (const FormaDzialow& f : kFormyDzialow) {
                // A hidden panel or a book answer of no skips the row even if its spin box still
                // holds a count.
                if (!Widoczna(this, NazwaLiczby("pan", f, co)) || !Kpir(f.osoba))
                    continue;
                if (f.osoba == tpMalzonek && !CzyMalzonekWybrany(*this))
                    continue;
                for (int n = 0; n < Liczba(this, NazwaLiczby("ster", f, co)); ++n)
                    w.Wstaw(ramka, f.osoba, f.forma, n, {.parent = rodzic});
            }
        }
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        UsunKroki(*this, {nazwy::DaneDotyczaceDzialowIndywidualnych::ramka, nazwy::DaneDotyczaceDzialowSpolek::ramka});
    }

    void UpdateKrok() override
    {
        TwzfmKreatorKrok::UpdateKrok();
        const bool malzonek = CzyMalzonekWybrany(*this);
        // All four rows are pushed, with n 0 for those not counted, so OdnowKopie sees every
        // return and person.
        std::vector<KopieZalacznika> kopie;
        for (const FormaDzialow& f : kFormyDzialow) {
            // The spouse's PIT/DS of a joint PIT-36 hangs under the taxpayer's.
            const TTypPodatnika host = f.forma == dPIT36 ? tpPodatnik : f.osoba;
            // Counted when the person keeps the book, and for PIT-36's spouse row only with a
            // spouse chosen; unlike DodajNastepneKroki this does not look at the panels'
            // visibility.
            const bool liczone = Kpir(f.osoba) && (f.forma != dPIT36 || f.osoba == tpPodatnik || malzonek);
            // The larger of the two copy needs wins, each found by KopieNaKarty from its count.
            const int n = liczone ? std::max(KopieNaKarty(Liczba(this, NazwaLiczby("ster", f, "dzialalnosci"))),
                                             KopieNaKarty(Liczba(this, NazwaLiczby("ster", f, "spolek"))))
                                  : 0;
            kopie.push_back({f.forma, host, f.osoba, n});
        }
        OdnowKopie(*this, dPITDS, kopie);
    }

private:
    // The income-source box; NazwaKontrolkiZrodel resolves it for the taxpayer or the spouse.
    static constexpr const char* kZrodlo = "ster_pit36_36L_produkcja_rolna";
    // One answer per person covers both PIT-36 and PIT-36L.
    bool Kpir(TTypPodatnika osoba) const { return Zaznaczona(this, PrzyciskKpir(osoba, true)); }
};

// ---------------------------------------------------------------- department cards

namespace {

// What sets the individual and the partnership card apart.
struct RodzajKartyDzialu {
    const char* p;        // prefix of the control names
    bool spolka;          // partnership card
    const char* naglowek; // heading of the department's data
    const char* tytul;    // "dział ind."
    const char* wiersz;   // "sam" or "spo": the PIT/DS row's cells
    const char* przychod; // revenue and cost cells of row 1 less the digit
    const char* koszt;
};

#define DI "kre_DaneDotyczaceDzialowIndywidualnych_"
#define DSP "kre_DaneDotyczaceDzialowSpolek_"

// Individual cards write the "sam" row cells of PIT/DS.
const RodzajKartyDzialu kIndywidualny = {
    DI, false, "Podaj dane działu specjalnego produkcji rolnej prowadzonego indywidualnie:", "dział ind.", "sam",
    "kom_pitDS_przychod_dspr_sam_", "kom_pitDS_koszt_dspr_sam_"};
// Partnership cards write the "spo" row cells, whose amount cells carry the extra "l_" part.
const RodzajKartyDzialu kSpolki = {
    DSP, true, "Podaj dane działu specjalnego produkcji rolnej prowadzonego w formie spółki:", "dział spółki", "spo",
    "kom_pitDS_przychod_l_dspr_spo_", "kom_pitDS_koszt_l_dspr_spo_"};

// Both cards carry the copy button under the individual card's name.
inline constexpr const char* kPrzepiszZaliczki = DI "kom_pitDS_dzial_zaliczka_przepisz";

// Fills the given table on its first call only; each card class passes its own static table, so
// the rows are built once per kind.
std::span<const KontrolkaKroku> KontrolkiKartyDzialu(const RodzajKartyDzialu& r, TabelaKroku& t)
{
    if (!t.Pusta())
        return t.Wiersze();
    const std::string p = r.p;
    const std::string dane = p + "pan_pitDS_dzial_dane";
    // The partnership panel is 30 pixels taller to hold the share row placed at y 188.
    t.Dodaj(dane, kPanel, "", "", 0, 0, 760, r.spolka ? 222 : 192, "top;tab=0");
    t.Dodaj(p + "lab_pitDS_dzial_dane", kLabel, dane, r.naglowek, 16, 6, 730, 20, "bold");
    t.Dodaj(p + "lab_pitDS_dzial_nazwa", kLabel, dane, "Dział specjalny:", 40, 38, 230, 20);
    t.Dodaj(p + "ster_pitDS_dzial_numer", kComboString, dane, "", 280, 36, 440, 24, "readonly;tab=0");
    t.Dodaj(p + "lab_pitDS_dzial_numer", kLabel, dane, "Numer działu:", 40, 68, 230, 20);
    t.Dodaj(p + "kom_pitDS_dzial_numer", kLabel, dane, "[01]", 280, 68, 80, 20, "bold");
    t.Dodaj(p + "lab_pitDS_dzial_rodzaj", kLabel, dane, "Rodzaj produkcji:", 40, 98, 230, 20);
    t.Dodaj(p + "kom_pitDS_dzial_rodzaj", kMaskEdit, dane, "", 280, 96, 440, 24, "maxlen=127;tab=1");
    t.Dodaj(p + "lab_pitDS_dzial_miejsce", kLabel, dane, "Miejsce prowadzenia działu (adres):", 40, 128, 230, 20);
    t.Dodaj(p + "kom_pitDS_dzial_miejsce", kMaskEdit, dane, "", 280, 126, 440, 24, "maxlen=100;tab=2");
    t.Dodaj(p + "lab_pitDS_dzial_rozmiar", kLabel, dane, "Rozmiar:", 40, 158, 230, 20);
    t.Dodaj(p + "kom_pitDS_dzial_rozmiar", kComboFloat, dane, "", 280, 156, 140, 24, "dec=2;tab=3");
    t.Dodaj(p + "ster_pitDS_dzial_rozmiar_jednostka", kLabel, dane, "[szt.]", 430, 158, 80, 20);
    if (r.spolka) {
        t.Dodaj(p + "lab_pitDS_dzial_udzial", kLabel, dane, "Udział:", 40, 188, 230, 20);
        t.Dodaj(p + "kom_pitDS_dzial_udzial", kComboFloat, dane, "", 280, 186, 140, 24, "dec=6;max=100;tab=4");
        t.Dodaj(p + "lab_pitDS_dzial_udzial_procent", kLabel, dane, "%", 430, 188, 30, 20);
    }
    const std::string kwoty = p + "pan_pitDS_dzial_przych_koszt";
    t.Dodaj(kwoty, kPanel, "", "", 0, 0, 760, 440, "top;tab=1");
    t.Dodaj(p + "lab_pitDS_dzial_przych_koszt", kLabel, kwoty,
            "Podaj kwoty z ustalenia dochodu wykonanego po zamknięciu księgi przychodów i rozchodów:", 16, 6, 730, 20,
            "bold");
    t.Dodaj(p + "lab_pitDS_dzial_przychod", kLabel, kwoty, "Kwota przychodu:", 40, 38, 230, 20);
    t.Dodaj(p + "kom_pitDS_dzial_przychod", kComboFloat, kwoty, "", 280, 36, 140, 24, "dec=2;tab=0");
    t.Dodaj(p + "lab_pitDS_dzial_koszt", kLabel, kwoty, "Kwota kosztów uzyskania przychodu:", 40, 68, 230, 20);
    t.Dodaj(p + "kom_pitDS_dzial_koszt", kComboFloat, kwoty, "", 280, 66, 140, 24, "dec=2;tab=1");
    // The two month grids sit inside the amounts panel at y 104 and 268 (160 tall plus a 4-pixel
    // gap); 268 + 160 = 428 fits within the panel's 440.
    int top = 104, tab = 2;
    for (const bool zaplacone : {false, true}) {
        const std::string siatka = p + (zaplacone ? "pan_pitDS_dzial_zaliczki_zaplacone" : "pan_pitDS_dzial_zaliczki_nalezne");
        t.Dodaj(siatka, kPanel, kwoty, "", 0, top, 760, 160, "tab=" + std::to_string(tab++));
        t.Dodaj(siatka + "_lab", kLabel, siatka, zaplacone ? "Zapłacone zaliczki" : "Należne zaliczki", 16, 4, 300, 20,
                "bold");
        // Month fields are named prefix + "kom_pitDS_dzial_zaliczka_" + month + suffix, the same
        // shape the copy button's lambda rebuilds, so the two must stay in step.
        DodajMiesiace(t, siatka, p + "kom_pitDS_dzial_zaliczka_", zaplacone ? "_zaplacona" : "_nalezna", 0, 28, true);
        // Only the due-advances grid carries the copy button.
        if (!zaplacone)
            t.Dodaj(kPrzepiszZaliczki, kButton, siatka, "", 560, 2, 180, 22);
        top += 164;
    }
    return t.Wiersze();
}

} // namespace

// One special department of agricultural production run by the card's
// person on the card's return: its name from the dictionary, its kind,
// place, size (and share), the closed book's revenue and costs, written into
// its row of PIT/DS, and the monthly advances, which the sums read.
class TfmKreatorKrokDzialu : public TwzfmKreatorKrok {
public:
    // FR binds to kIndywidualny or kSpolki, namespace-level constants that outlive every card.
    TfmKreatorKrokDzialu(const KontekstKroku& k, const RodzajKartyDzialu& r, TabelaKroku& t)
        : TwzfmKreatorKrok(k), FR(r)
    {
        Zbuduj(KontrolkiKartyDzialu(r, t));
        // Looked up by the individual card's prefix on both kinds, because that is the name the
        // table gives the button.
        auto* przepisz = K<TVevavuButton>(QLatin1String(kPrzepiszZaliczki));
        UstawTekstPrzycisku(przepisz, QStringLiteral("Przepisz należne zaliczki"));
        // The partnership card's button copies as the individual card's does.
        connect(przepisz, &TVevavuButton::OnClick, this, [this] {
            // The helper receives a name builder: month m and the paid flag map to this card's
            // month field.
            PrzepiszNalezneZaliczki(*this, [this](int m, bool zaplacona) {
                return N("kom_pitDS_dzial_zaliczka_") + QString::number(m) +
                       (zaplacona ? QStringLiteral("_zaplacona") : QStringLiteral("_nalezna"));
            });
        });
        // Leaving the department field refreshes its number and unit; the individual card also
        // refreshes on leaving the size field.
        connect(Dzial(), &TVevavuCombo::OnExitControl, this, [this] { PokazDaneDzialu(); });
        if (!FR.spolka)
            connect(Kwota("kom_pitDS_dzial_rozmiar"), &TVevavuCombo::OnExitControl, this, [this] { PokazDaneDzialu(); });
        // The delete button gets a name carrying this card's prefix.
        PrzyciskUsunKarte(*this, [this] { Usun(); })->setObjectName(N("ster_usun_karte"));
    }

    QString GetNazwa() override { return TytulKarty(*this, FR.tytul); }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        // The dictionary browser is attached only once, even when this runs again.
        if (!Dzial()->DropDownControl())
            Dzial()->AssignDropDownControl(new TfrmDzialyRolneBrow(this));
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Both panels show only on PIT-36 and PIT-36L and hide on any other return.
        const bool pokaz = Deklaracja() == dPIT36 || Deklaracja() == dPIT36L;
        PokazKontrolke(*this, N("pan_pitDS_dzial_dane"), pokaz);
        PokazKontrolke(*this, N("pan_pitDS_dzial_przych_koszt"), pokaz);
        PokazDaneDzialu();
        UporzadkujPanele();
    }

    // The number and unit of the chosen department; both empty for a name
    // the dictionary does not hold.
    void PokazDaneDzialu()
    {
        auto* numer = K<TSCLabel>(N("kom_pitDS_dzial_numer"));
        auto* jednostka = K<TSCLabel>(N("ster_pitDS_dzial_rozmiar_jednostka"));
        // Both labels are cleared first, so an earlier department's number and unit never linger.
        numer->setText(QString());
        jednostka->setText(QString());
        const QString nazwa = Dzial()->Value();
        if (nazwa.isEmpty())
            return;
        numer->setText(NumerDzialuRolnego(nazwa));
        jednostka->setText(JednostkaDzialuRolnego(nazwa));
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Nothing goes into PIT/DS without a copy holding this card's row; the advances are still
        // written below.
        if (TVXTReport* z = KopiaWierszaKarty(*this, dPITDS)) {
            z->GetCell(Komorka("adres"))->SetAsString(Tekst("kom_pitDS_dzial_miejsce"));
            z->GetCell(Komorka("rodzaj"))->SetAsString(Tekst("kom_pitDS_dzial_rodzaj"));
            // An empty number (a name not in the dictionary) leaves the cell as it was.
            const QString numer = K<TSCLabel>(N("kom_pitDS_dzial_numer"))->text();
            if (!numer.isEmpty())
                z->GetCell(Komorka("numer"))->SetAsString(numer);
            z->GetCell(Komorka("rozmiar"))->SetAsFloat(Kwota("kom_pitDS_dzial_rozmiar")->Value());
            // Only the partnership card has a share to write.
            if (FR.spolka)
                z->GetCell(Komorka("udzial"))->SetAsFloat(Kwota("kom_pitDS_dzial_udzial")->Value());
            // Revenue and cost go into the cells of the card's row, built from the kind's prefix
            // and the card's number.
            z->GetCell(KomorkaWiersza(QLatin1String(FR.przychod), Numer()))
                ->SetAsFloat(Kwota("kom_pitDS_dzial_przychod")->Value());
            z->GetCell(KomorkaWiersza(QLatin1String(FR.koszt), Numer()))
                ->SetAsFloat(Kwota("kom_pitDS_dzial_koszt")->Value());
        }
        // Monthly advances are written whether or not a PIT/DS copy exists.
        PrzepiszZaliczkiRolne(*this);
    }

    // Before a card of the class leaves: its row is emptied (the cards that
    // stay write theirs again under their new numbers), so a removed
    // department is not filed with the row it held.
    void ZerujDane() override
    {
        TVXTReport* z = KopiaWierszaKarty(*this, dPITDS);
        if (!z)
            return;
        // Clears the same cells PrzepiszDoAktywnych writes, the number included; the two lists
        // must match.
        for (const char* c : {"adres", "rodzaj", "numer"})
            z->GetCell(Komorka(c))->SetAsString(QString());
        z->GetCell(Komorka("rozmiar"))->SetAsFloat(0);
        if (FR.spolka)
            z->GetCell(Komorka("udzial"))->SetAsFloat(0);
        z->GetCell(KomorkaWiersza(QLatin1String(FR.przychod), Numer()))->SetAsFloat(0);
        z->GetCell(KomorkaWiersza(QLatin1String(FR.koszt), Numer()))->SetAsFloat(0);
    }

private:
    // Builds this card's control name from the kind's prefix.
    QString N(const char* reszta) const { return QLatin1String(FR.p) + QLatin1String(reszta); }
    // Holds the department's name chosen from the dictionary; its number is shown in the kom_
    // label beside it.
    TVevavuComboString* Dzial() { return K<TVevavuComboString>(N("ster_pitDS_dzial_numer")); }
    TVevavuComboFloat* Kwota(const char* reszta) { return K<TVevavuComboFloat>(N(reszta)); }
    QString Tekst(const char* reszta) { return K<TSCMaskEdit>(N(reszta))->Text(); }
    // "kom_pitDS_adres_dspr_sam_" + the card's row.
    QString Komorka(const char* co) const
    {
        return KomorkaWiersza(QStringLiteral("kom_pitDS_") + QLatin1String(co) + QStringLiteral("_dspr_") +
                                  QLatin1String(FR.wiersz) + QLatin1Char('_'),
                              Numer());
    }
    // The count of the departments step that made the card is lowered.
    void Usun()
    {
        // Without the counting step the card is left in place.
        TwzfmKreatorKrok* liczacy = KrokZestawu(*this, kRamkaDzialy);
        if (!liczacy)
            return;
        // Built in the same shape as NazwaLiczby("ster", ...); any return other than PIT-36L maps
        // to "pit36".
        const QString licznik = QStringLiteral(DS "ster_") +
                                (Deklaracja() == dPIT36L ? QStringLiteral("pit36L") : QStringLiteral("pit36")) +
                                QStringLiteral("_liczba_") +
                                (FR.spolka ? QStringLiteral("spolek") : QStringLiteral("dzialalnosci")) +
                                (TypPodatnika() == tpMalzonek ? QStringLiteral("_malz") : QString());
        // Handed the counting step and its spin box, so the count drops along with the card.
        UsunKarte(*this, *liczacy, liczacy->K<QWidget>(licznik));
    }

    // Selects the control prefix, the row cells and whether the share is shown.
    const RodzajKartyDzialu& FR;
};

class TfmKreatorKrok_DaneDotyczaceDzialowIndywidualnych final : public TfmKreatorKrokDzialu {
public:
    explicit TfmKreatorKrok_DaneDotyczaceDzialowIndywidualnych(const KontekstKroku& k)
        : TfmKreatorKrokDzialu(k, kIndywidualny, Tabela())
    {
    }

private:
    // Each kind keeps its own table: KontrolkiKartyDzialu reuses whatever table it receives once
    // filled, so a shared table would give the partnership card the individual card's names.
    static TabelaKroku& Tabela()
    {
        static TabelaKroku t;
        return t;
    }
};

class TfmKreatorKrok_DaneDotyczaceDzialowSpolek final : public TfmKreatorKrokDzialu {
public:
    explicit TfmKreatorKrok_DaneDotyczaceDzialowSpolek(const KontekstKroku& k) : TfmKreatorKrokDzialu(k, kSpolki, Tabela())
    {
    }

private:
    // The partnership card's own table, filled with the DSP names on its first construction.
    static TabelaKroku& Tabela()
    {
        static TabelaKroku t;
        return t;
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_DzialySpecjalneProdukcjiRolnej)
DAVEVO_KROK(TfmKreatorKrok_DaneDotyczaceDzialowIndywidualnych)
DAVEVO_KROK(TfmKreatorKrok_DaneDotyczaceDzialowSpolek)
