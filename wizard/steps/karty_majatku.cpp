/*
 * Builds three wizard cards that describe one asset of a person on PIT-36 or PIT-36L: a fixed
 * asset with monthly revenue and tax (PIT/MIT), an asset moved abroad (PIT/PM) and an asset valued
 * in an EU state (PIT/NZI). Each card lays out its controls from a table that is built once and
 * then reused by every later card of that kind. A shared base class maps the card's number to one
 * attachment copy and a slot on that copy. When the card writes, the base step runs first and the
 * subclass then fills its slot through ZapiszSlot. When the card is cleared, ZerujSlot empties
 * only that slot. The fixed-asset card also sums the revenue of every matching card into the
 * monthly tax bases of the person's first copy.
 */
#include "data/frm_slowniki.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/date_text.h"
#include "wizard/kreator_lista.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <cmath>

namespace davevo {

namespace {

// Name prefixes of the fixed-asset, moved-asset and EU-asset cards. Control names are joined by
// literal concatenation, so M "lab_dane" is a single string.
#define M "kre_InformacjeSrodkiTrwale_"
#define PM "kre_InformacjeSkladnikiMajatku_"
#define U "kre_InformacjeSkladnikiMajatkuUE_"

// The country-clear button sits on the moved-asset card's data panel even though its name carries
// another prefix. That card's constructor finds and connects it by this name.
const char kUsunKraj[] = "kre_DaneObdarowanych_ster_pitO_kraj_darowizna_usun";
// The three dates of the moved-asset card. Each name forms three combo boxes (suffixes _d, _m and
// _r) and one report cell per slot. The order here sets the order of the rows on screen.
const char* const kDaty[] = {"data_przeniesienia", "data_powrotu", "przewidywany_termin_powrotu"};

} // namespace

// One asset of a person on PIT-36 or PIT-36L: several cards share an
// attachment copy, each filling its own slot.
class TfmKreatorKrokSkladnika : public TwzfmKreatorKrok {
public:
    // tabela is the card's layout, rodzaj the attachment kind and naKopii the number of cards that
    // share one copy. temat is the counter part used on removal; tytul and bezMalzonka go into the
    // title.
    TfmKreatorKrokSkladnika(const KontekstKroku& k, std::span<const KontrolkaKroku> tabela, TDeklaracja rodzaj,
                            int naKopii, const char* temat, const char* tytul, const char* bezMalzonka)
        : TwzfmKreatorKrok(k)
        , FRodzaj(rodzaj)
        , FNaKopii(naKopii)
        , FTytul(tytul)
        , FBezMalzonka(bezMalzonka)
    {
        Zbuduj(tabela);
        // Removing the card lowers the matching counter on the other-data step. For a taxpayer's
        // fixed asset on PIT-36 that counter is
        // kre_PozostaleDane_ster_pit36_informacja_srodki_trwale_ile_pod. The form and the person
        // are read when the card is removed, not when it is built.
        PolaczUsuwanieKarty(*this, kRamkaPozostaleDane, [this, temat] {
            return QStringLiteral("kre_PozostaleDane_ster_") +
                   (Deklaracja() == dPIT36L ? QStringLiteral("pit36L") : QStringLiteral("pit36")) +
                   QLatin1Char('_') + QLatin1String(temat) + QStringLiteral("_ile_") +
                   (TypPodatnika() == tpMalzonek ? QStringLiteral("mal") : QStringLiteral("pod"));
        });
    }

    QString GetNazwa() override { return TytulKarty(*this, FTytul, FBezMalzonka); }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Cards are spread naKopii to a copy. With 5 per copy, card number 7 goes to copy 7/5 = 1,
        // slot 7%5+1 = 3. When that copy is absent, only the base step's write happens.
        if (TVXTReport* z = ZalacznikKarty(*this, FRodzaj, Numer() / FNaKopii)) {
            z->SaveData();
            ZapiszSlot(*z, Numer() % FNaKopii + 1);
        }
    }

    void ZerujDane() override
    {
        // Uses the same copy and slot as the write, so only this card's slot of a shared copy is
        // emptied and the other cards' slots stay.
        if (TVXTReport* z = ZalacznikKarty(*this, FRodzaj, Numer() / FNaKopii)) {
            ZerujSlot(*z, Numer() % FNaKopii + 1);
            z->SaveData();
        }
    }

protected:
    // s counts from 1 within a copy.
    virtual void ZapiszSlot(TVXTReport& z, int s) = 0;
    virtual void ZerujSlot(TVXTReport& z, int s) = 0;

    // A slot's cell; nullptr when the copy's layout has fewer slots.
    static TVXTCustomCell* Komorka(TVXTReport& z, const QString& nazwa)
    {
        // When a copy's layout lacks the slot's cell, the write is skipped. This is why the Tekst,
        // Liczba and Wybor helpers below do nothing for a missing cell.
        return z.CellExists(nazwa) ? z.GetCell(nazwa) : nullptr;
    }
    static void Tekst(TVXTReport& z, const QString& nazwa, const QString& v)
    {
        if (TVXTCustomCell* c = Komorka(z, nazwa))
            c->SetAsString(v);
    }
    static void Liczba(TVXTReport& z, const QString& nazwa, double v)
    {
        if (TVXTCustomCell* c = Komorka(z, nazwa))
            c->SetAsFloat(v);
    }
    static void Wybor(TVXTReport& z, const QString& nazwa, bool v)
    {
        if (TVXTCustomCell* c = Komorka(z, nazwa))
            c->SetAsBoolean(v);
    }
    QString TekstPola(const char* nazwa) const { return K<TSCMaskEdit>(QLatin1String(nazwa))->Text(); }
    double Kwota(const QString& nazwa) const { return K<TVevavuComboFloat>(nazwa)->Value(); }

private:
    TDeklaracja FRodzaj;
    int FNaKopii;
    const char* FTytul;
    const char* FBezMalzonka;
};

// ---------------------------------------------------------------- fixed asset

namespace {

std::span<const KontrolkaKroku> KontrolkiSrodka()
{
    // The layout is built on the first call and kept for every later card; Pusta tells a new table
    // from one already built.
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(M "pan_naglowek_karty", kPanel, "", "", 0, 0, 760, 34, "top;tab=0");
    t.Dodaj(kUsunKarte, kButton, M "pan_naglowek_karty", "", 600, 4, 140, 24);
    t.Dodaj(M "pan_dane", kPanel, "", "", 0, 0, 760, 100, "top;tab=1");
    t.Dodaj(M "lab_dane", kLabel, M "pan_dane", "Podaj dane środka trwałego:", 16, 6, 700, 20, "bold");
    t.Dodaj(M "lab_nazwa", kLabel, M "pan_dane", "Nazwa", 40, 36, 150, 20);
    t.Dodaj(M "kom_pitMIT_srodek_nazwa_srodka_trwalego", kMaskEdit, M "pan_dane", "", 200, 34, 520, 24,
            "maxlen=127;tab=0");
    t.Dodaj(M "lab_liczba", kLabel, M "pan_dane", "Liczba", 40, 66, 150, 20);
    t.Dodaj(M "kom_pitMIT_srodek_liczba", kComboFloat, M "pan_dane", "", 200, 64, 120, 24, "dec=0;tab=1");
    const std::string mies = M "pan_miesiace";
    // The height fits the heading rows plus twelve month rows of 28 pixels: 60 + 12·28 + 6 = 402.
    t.Dodaj(mies, kPanel, "", "", 0, 0, 760, 60 + 12 * 28 + 6, "top;tab=2");
    t.Dodaj(M "lab_miesiace", kLabel, mies, "Podaj przychody, zaliczki, podatki w poszczególnych miesiącach:", 16, 6,
            700, 20, "bold");
    const char* const kolumny[] = {"Przychód", "Należny podatek", "Zapłacony podatek"};
    for (int k = 0; k < 3; ++k)
        t.Dodaj(M "lab_kolumna_" + std::to_string(k + 1), kLabel, mies, kolumny[k], 200 + 170 * k, 34, 150, 20,
                "bold");
    // tab runs across each month's row before moving to the next. Month m takes orders 3(m−1) to
    // 3(m−1)+2, so January gets 0–2 and December 33–35.
    int tab = 0;
    for (int m = 1; m <= 12; ++m) {
        const int y = 58 + 28 * (m - 1);
        const std::string n = std::to_string(m);
        t.Dodaj(M "lab_miesiac_" + n, kLabel, mies, NazwaMiesiaca(m), 40, y + 2, 150, 20);
        t.Dodaj(M "kom_pitMIT_srodek_przychod" + n, kComboFloat, mies, "", 200, y, 140, 24,
                "dec=0;tab=" + std::to_string(tab++));
        // The two tax columns take their names from per-month tables indexed 1 to 12. The revenue
        // column is named from the prefix instead.
        t.Dodaj(nazwy::InformacjeSrodkiTrwale::kom_pit36_36L_nalezny_podatek[m], kComboFloat, mies, "", 370, y, 140,
                24, "dec=0;tab=" + std::to_string(tab++));
        t.Dodaj(nazwy::InformacjeSrodkiTrwale::kom_pit36_36L_zaplacony_podatek[m], kComboFloat, mies, "", 540, y, 140,
                24, "dec=0;tab=" + std::to_string(tab++));
    }
    return t.Wiersze();
}

} // namespace

// A fixed asset with its monthly revenue and tax for PIT/MIT.
class TfmKreatorKrok_InformacjeSrodkiTrwale final : public TfmKreatorKrokSkladnika {
public:
    // Five fixed-asset cards share one PIT/MIT copy. The title has no person marker when the
    // spouse is not settled with the taxpayer.
    explicit TfmKreatorKrok_InformacjeSrodkiTrwale(const KontekstKroku& k)
        : TfmKreatorKrokSkladnika(k, KontrolkiSrodka(), dPITMIT, 5, "informacja_srodki_trwale", "środek trwały", "")
    {
    }

    void PrzepiszDoAktywnych() override
    {
        TfmKreatorKrokSkladnika::PrzepiszDoAktywnych();
        // The monthly bases of the person's first copy: every fixed asset of
        // the person on this return.
        TVXTReport* z = ZalacznikKarty(*this, dPITMIT, 0);
        // Without a first copy, only the monthly tax step runs and no bases are summed.
        if (!z) {
            PrzepiszPodatekMiesiecznySrodkowTrwalych(*this);
            return;
        }
        double sumy[12] = {};
        TKreatorLista& lista = Kroki();
        // Every wizard card with this card's name, form and person is counted, this one included.
        // The totals are recomputed in full on each write, so they do not depend on which card
        // writes last.
        for (int i = 0; i < lista.Count(); ++i) {
            TwzfmKreatorKrok* k = lista.GetFrame(i);
            if (k->Name() != Name() || k->Deklaracja() != Deklaracja() || k->TypPodatnika() != TypPodatnika())
                continue;
            for (int m = 1; m <= 12; ++m)
                sumy[m - 1] += k->K<TVevavuComboFloat>(QStringLiteral(M "kom_pitMIT_srodek_przychod") +
                                                       QString::number(m))
                                   ->Value();
        }
        // Each month's total goes into copy 0 only. For example, two cards with 100 and 250 in
        // March give a March base of 350.
        for (int m = 1; m <= 12; ++m)
            Liczba(*z, QStringLiteral("kom_pitMIT_podstawa_opodatkowania_") + QString::number(m), sumy[m - 1]);
        // Called in both branches; when a first copy exists, it runs after the bases have been
        // written.
        PrzepiszPodatekMiesiecznySrodkowTrwalych(*this);
    }

protected:
    void ZapiszSlot(TVXTReport& z, int s) override
    {
        const QString n = QStringLiteral("kom_pitMIT_srodek") + QString::number(s);
        Tekst(z, n + QStringLiteral("_nazwa_srodka_trwalego"), TekstPola(M "kom_pitMIT_srodek_nazwa_srodka_trwalego"));
        // The count is floored, so 2.7 in the field is written as 2.
        Liczba(z, n + QStringLiteral("_liczba"), std::floor(Kwota(QStringLiteral(M "kom_pitMIT_srodek_liczba"))));
    }
    void ZerujSlot(TVXTReport& z, int s) override
    {
        const QString n = QStringLiteral("kom_pitMIT_srodek") + QString::number(s);
        Tekst(z, n + QStringLiteral("_nazwa_srodka_trwalego"), QString());
        Liczba(z, n + QStringLiteral("_liczba"), 0);
        // Clearing a slot also zeroes all twelve bases of its copy. They are refilled, on copy 0
        // only, the next time a matching card writes.
        for (int m = 1; m <= 12; ++m)
            Liczba(z, QStringLiteral("kom_pitMIT_podstawa_opodatkowania_") + QString::number(m), 0);
    }
};

// ---------------------------------------------------------------- asset moved abroad

namespace {

// Builds a drop-down item list from od to doLiczby inclusive, counting down when od is larger.
// Lista(1, 3) gives items=1|2|3 and Lista(5, 3) gives items=5|4|3. The loop ends on equality,
// which stepping toward doLiczby always reaches.
std::string Lista(int od, int doLiczby)
{
    std::string s = "items=";
    const int krok = od <= doLiczby ? 1 : -1;
    for (int i = od;; i += krok) {
        s += std::to_string(i);
        if (i == doLiczby)
            break;
        s += "|";
    }
    return s;
}

std::span<const KontrolkaKroku> KontrolkiPrzeniesienia()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(PM "pan_naglowek_karty", kPanel, "", "", 0, 0, 760, 34, "top;tab=0");
    t.Dodaj(kUsunKarte, kButton, PM "pan_naglowek_karty", "", 600, 4, 140, 24);
    const std::string d = PM "pan_dane";
    t.Dodaj(d, kPanel, "", "", 0, 0, 760, 290, "top;tab=1");
    t.Dodaj(PM "lab_dane", kLabel, d, "Podaj dane składnika majątku:", 16, 6, 700, 20, "bold");
    t.Dodaj(PM "lab_rodzaj", kLabel, d, "Rodzaj:", 40, 36, 270, 20);
    t.Dodaj(PM "kom_pitPM_rodzaj_skladnika_majatku", kMaskEdit, d, "", 320, 34, 440, 24, "maxlen=127;tab=0");
    t.Dodaj(PM "lab_kraj", kLabel, d, "Kraj:", 40, 66, 270, 20);
    t.Dodaj(PM "kom_pitPM_kraj", kComboString, d, "", 320, 64, 260, 24, "readonly;tab=1");
    t.Dodaj(kUsunKraj, kButton, d, "", 590, 64, 60, 24);
    t.Dodaj(PM "lab_wartosc", kLabel, d, "Wartość rynkowa:", 40, 96, 270, 20);
    t.Dodaj(PM "kom_pitPM_wartrosc_rynkowa", kComboFloat, d, "", 320, 94, 140, 24, "dec=2;tab=2");
    const char* const etykiety[] = {
        "Data przeniesienia poza terytorium RP:", "Data przeniesienia z powrotem na terytorium RP:",
        "Przewidywany termin przeniesienia z powrotem na terytorium RP (gdy w dniu złożenia zeznania składnik "
        "majątku znajduje się poza terytorium RP):"};
    int tab = 3;
    for (int i = 0; i < 3; ++i) {
        // The date rows start at 130 and are 44 apart (130, 174, 218). The third label is 72
        // pixels high to fit its longer wrapped text.
        const int y = 130 + 44 * i;
        const std::string n = std::string(PM "kom_pitPM_") + kDaty[i] + "_";
        t.Dodaj(std::string(PM "lab_") + kDaty[i], kLabel, d, etykiety[i], 40, y - 2, 270, i == 2 ? 72 : 40, "wrap");
        t.Dodaj(n + "d", kCombobox, d, "", 320, y, 56, 24, Lista(1, 31) + ";tab=" + std::to_string(tab++));
        t.Dodaj(n + "lab_1", kLabel, d, "-", 380, y + 2, 10, 20);
        t.Dodaj(n + "m", kCombobox, d, "", 392, y, 56, 24, Lista(1, 12) + ";tab=" + std::to_string(tab++));
        t.Dodaj(n + "lab_2", kLabel, d, "-", 452, y + 2, 10, 20);
        // Years count down from the tax year over 115 entries, so the newest year comes first.
        t.Dodaj(n + "r", kCombobox, d, "", 464, y, 76, 24,
                Lista(RokPodatkowy, RokPodatkowy - 114) + ";tab=" + std::to_string(tab++));
        t.Dodaj(n + "lab_3", kLabel, d, "(dd-mm-rrrr)", 550, y + 2, 100, 20);
    }
    return t.Wiersze();
}

} // namespace

// An asset moved out of the country for PIT/PM.
class TfmKreatorKrok_InformacjeSkladnikiMajatku final : public TfmKreatorKrokSkladnika {
public:
    // Five moved-asset cards share one PIT/PM copy.
    explicit TfmKreatorKrok_InformacjeSkladnikiMajatku(const KontekstKroku& k)
        : TfmKreatorKrokSkladnika(k, KontrolkiPrzeniesienia(), dPITPM, 5, "informacja_skladniki_majatku",
                                  "składnik majątku", " ")
    {
        auto* usun = K<TVevavuButton>(QLatin1String(kUsunKraj));
        UstawTekstPrzycisku(usun, QStringLiteral("usuń"));
        // The country field is read-only, and this button empties its value.
        connect(usun, &TVevavuButton::OnClick, this, [this] { Kraj()->SetValue(QString()); });
    }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        // The base runs on every call, but the guard assigns the country browser only once per
        // card.
        if (FPrzegladarka)
            return;
        FPrzegladarka = true;
        Kraj()->AssignDropDownControl(new TfrmKrajeBezPLBrow(this));
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Index 0 is each list's first item, so every date starts as day 1, month 1 of the tax
        // year.
        for (const char* data : kDaty)
            for (const char* czesc : {"d", "m", "r"})
                Czesc(data, czesc)->setCurrentIndex(0);
    }

protected:
    void ZapiszSlot(TVXTReport& z, int s) override
    {
        const QString n = QString::number(s);
        Tekst(z, QStringLiteral("kom_pitPM_kraj_") + n, Kraj()->Value());
        Tekst(z, QStringLiteral("kom_pitPM_rodzaj_skladnika_majatku_") + n,
              TekstPola(PM "kom_pitPM_rodzaj_skladnika_majatku"));
        Liczba(z, QStringLiteral("kom_pitPM_wartrosc_rynkowa_") + n, Kwota(QStringLiteral(PM "kom_pitPM_wartrosc_rynkowa")));
        for (const char* data : kDaty) {
            const QString d = Czesc(data, "d")->Text(), m = Czesc(data, "m")->Text(), r = Czesc(data, "r")->Text();
            // A date with any blank part is not written, so its cell keeps whatever it already
            // held.
            if (d.isEmpty() || m.isEmpty() || r.isEmpty())
                continue;
            // Lists that form no date (31 February) give no date.
            if (TVXTCustomCell* c = Komorka(z, QStringLiteral("kom_pitPM_") + QLatin1String(data) + QLatin1Char('_') + n))
                c->SetAsDate(dayCountFromDate(QDate(r.toInt(), m.toInt(), d.toInt())));
        }
    }
    void ZerujSlot(TVXTReport& z, int s) override
    {
        const QString n = QString::number(s);
        Tekst(z, QStringLiteral("kom_pitPM_kraj_") + n, QString());
        Tekst(z, QStringLiteral("kom_pitPM_rodzaj_skladnika_majatku_") + n, QString());
        for (const char* data : kDaty)
            if (TVXTCustomCell* c = Komorka(z, QStringLiteral("kom_pitPM_") + QLatin1String(data) + QLatin1Char('_') + n))
                c->SetAsDate(0);
        Liczba(z, QStringLiteral("kom_pitPM_wartrosc_rynkowa_") + n, 0);
    }

private:
    bool FPrzegladarka = false;
    TVevavuComboString* Kraj() const { return K<TVevavuComboString>(QStringLiteral(PM "kom_pitPM_kraj")); }
    TSCCombobox* Czesc(const char* data, const char* czesc) const
    {
        return K<TSCCombobox>(QStringLiteral(PM "kom_pitPM_") + QLatin1String(data) + QLatin1Char('_') +
                              QLatin1String(czesc));
    }
};

// ---------------------------------------------------------------- EU-valued asset

namespace {

std::span<const KontrolkaKroku> KontrolkiUE()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    t.Dodaj(U "pan_naglowek_karty", kPanel, "", "", 0, 0, 760, 34, "top;tab=0");
    t.Dodaj(kUsunKarte, kButton, U "pan_naglowek_karty", "", 600, 4, 140, 24);
    const std::string d = U "pan_dane";
    t.Dodaj(d, kPanel, "", "", 0, 0, 760, 220, "top;tab=1");
    t.Dodaj(U "lab_dane", kLabel, d,
            "Podaj dane wartości rynkowej składnika majątku określonej w państwie członkowskim UE:", 16, 6, 730, 20,
            "bold;wrap");
    t.Dodaj(U "lab_rodzaj", kLabel, d, "Rodzaj:", 40, 36, 300, 20);
    t.Dodaj(U "kom_pitNZI_rodzaj_skladnika", kMaskEdit, d, "", 350, 34, 380, 24, "maxlen=127;tab=0");
    t.Dodaj(U "lab_wartosc", kLabel, d, "Wartość rynkowa:", 40, 66, 300, 20);
    t.Dodaj(U "kom_pitNZI_wartosc_skladnika", kComboFloat, d, "", 350, 64, 140, 24, "dec=2;tab=1");
    t.Dodaj(U "lab_okreslona", kLabel, d, "Wartość rynkowa została określona przez właściwy organ państwa:", 40, 96,
            300, 40, "wrap");
    t.Dodaj(U "pan_okreslona", kPanel, d, "", 350, 96, 200, 26, "tab=2");
    t.Dodaj(U "kom_pitNZI_wartosc_okreslona_tak", kRadio, U "pan_okreslona", "tak", 0, 2, 70, 22, "tab=0");
    t.Dodaj(U "kom_pitNZI_wartosc_okreslona_nie", kRadio, U "pan_okreslona", "nie", 80, 2, 70, 22, "tab=1");
    t.Dodaj(U "lab_metoda", kLabel, d, "Metoda określenia wartości rynkowej:", 40, 142, 300, 20);
    t.Dodaj(U "kom_pitNZI_metoda", kMaskEdit, d, "", 350, 140, 380, 24, "maxlen=127;tab=3");
    t.Dodaj(U "lab_potwierdzona", kLabel, d, "Wartość rynkowa została potwierdzona przez właściwy organ państwa:", 40,
            172, 300, 40, "wrap");
    t.Dodaj(U "pan_potwierdzona", kPanel, d, "", 350, 172, 200, 26, "tab=4");
    t.Dodaj(U "kom_pitNZI_wartosc_potwierdzona_tak", kRadio, U "pan_potwierdzona", "tak", 0, 2, 70, 22, "tab=0");
    t.Dodaj(U "kom_pitNZI_wartosc_potwierdzona_nie", kRadio, U "pan_potwierdzona", "nie", 80, 2, 70, 22, "tab=1");
    return t.Wiersze();
}

} // namespace

// An asset valued by an EU member state for PIT/NZI.
class TfmKreatorKrok_InformacjeSkladnikiMajatkuUE final : public TfmKreatorKrokSkladnika {
public:
    // Four EU-asset cards share one PIT/NZI copy; for example, card 5 fills copy 1, slot 2.
    explicit TfmKreatorKrok_InformacjeSkladnikiMajatkuUE(const KontekstKroku& k)
        : TfmKreatorKrokSkladnika(k, KontrolkiUE(), dPITNZI, 4, "informacja_skladniki_majatku_UE",
                                  "składnik majątku UE", " ")
    {
        // Only the "określona" pair decides whether the method is asked; the "potwierdzona" radios
        // have no handler.
        for (const char* n : {U "kom_pitNZI_wartosc_okreslona_tak", U "kom_pitNZI_wartosc_okreslona_nie"})
            connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] { Metoda(); });
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Applies the method field's enablement after the controls are set up, so it matches the
        // radios shown.
        Metoda();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // Both questions start as "tak", and Metoda then disables the method field.
        Radio(U "kom_pitNZI_wartosc_okreslona_tak")->SetChecked(true);
        Radio(U "kom_pitNZI_wartosc_potwierdzona_tak")->SetChecked(true);
        Metoda();
    }

protected:
    void ZapiszSlot(TVXTReport& z, int s) override
    {
        // The cell suffix is an underscore plus the slot, for example kom_pitNZI_metoda_2 for slot
        // 2.
        const QString n = QLatin1Char('_') + QString::number(s);
        Tekst(z, QStringLiteral("kom_pitNZI_rodzaj_skladnika") + n, TekstPola(U "kom_pitNZI_rodzaj_skladnika"));
        Liczba(z, QStringLiteral("kom_pitNZI_wartosc_skladnika") + n,
               Kwota(QStringLiteral(U "kom_pitNZI_wartosc_skladnika")));
        // All four radios are written as separate booleans, so the unchecked radio of each pair is
        // written as false.
        for (const char* r : {"wartosc_okreslona_tak", "wartosc_okreslona_nie", "wartosc_potwierdzona_tak",
                              "wartosc_potwierdzona_nie"})
            Wybor(z, QStringLiteral("kom_pitNZI_") + QLatin1String(r) + n,
                  Radio((std::string(U "kom_pitNZI_") + r).c_str())->Checked());
        auto* metoda = K<TSCMaskEdit>(QStringLiteral(U "kom_pitNZI_metoda"));
        // If a method was typed and the field was then disabled by choosing "tak", the method is
        // written as empty, while the edit keeps its text.
        Tekst(z, QStringLiteral("kom_pitNZI_metoda") + n, metoda->isEnabled() ? metoda->Text() : QString());
    }
    void ZerujSlot(TVXTReport& z, int s) override
    {
        const QString n = QLatin1Char('_') + QString::number(s);
        Tekst(z, QStringLiteral("kom_pitNZI_rodzaj_skladnika") + n, QString());
        Tekst(z, QStringLiteral("kom_pitNZI_metoda") + n, QString());
        Liczba(z, QStringLiteral("kom_pitNZI_wartosc_skladnika") + n, 0);
        for (const char* r : {"wartosc_okreslona_tak", "wartosc_okreslona_nie", "wartosc_potwierdzona_tak",
                              "wartosc_potwierdzona_nie"})
            Wybor(z, QStringLiteral("kom_pitNZI_") + QLatin1String(r) + n, false);
    }

private:
    TSCRadioButton* Radio(const char* nazwa) const { return K<TSCRadioButton>(QLatin1String(nazwa)); }
    // The method is asked only when the state's authority did not set the value.
    void Metoda()
    {
        UstawDostepnosc(K<QWidget>(QStringLiteral(U "kom_pitNZI_metoda")),
                        Radio(U "kom_pitNZI_wartosc_okreslona_nie")->Checked());
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_InformacjeSrodkiTrwale)
DAVEVO_KROK(TfmKreatorKrok_InformacjeSkladnikiMajatku)
DAVEVO_KROK(TfmKreatorKrok_InformacjeSkladnikiMajatkuUE)
