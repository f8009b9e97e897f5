/*
 * Lets each person say how many debtors and creditors they have on each return, then gives every
 * one of them a card, and adds the cards' amounts into the returns. The counting step shows one
 * row per return and person for each of four groups, split by side and state, with one spin per
 * kind of activity. DodajNastepneKroki inserts as many cards as each spin holds and gives each
 * card a "side_state_category" parameter. The cards ask for a name, a document and an amount, and
 * can send the amount to PIT/IP. PrzepiszWierzytelnosci sums every card of the set into the
 * PIT-36, PIT-36L, PIT-28 and PIT/IP cells; both steps call it, and a card's delete button lowers
 * the count it came from.
 */
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/steps/dluznicy_wierzyciele.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QStringList>

#include <algorithm>

namespace davevo {

namespace {

// L prefixes the counting step's controls; C prefixes the card's controls.
#define L "kre_InformacjeDluznicyWierzyciele_"
#define C "kre_DaneDluznikaWierzyciela_"

// A row of counts: one form of one person. PIT-28 has no special
// agricultural production.
struct Wiersz {
    // forma and osoba pick the return that JestZeznanie checks and the person whose cards the row
    // inserts.
    TDeklaracja forma;
    TTypPodatnika osoba;
    const char* f;     // "pit36"
    const char* kto;   // "pod" or "mal"
    const char* nazwa; // "PIT-36"
};

// Six rows, a taxpayer row and a spouse row for each form. The table order is the order of rows on
// the page and of card insertion.
const Wiersz kWiersze[] = {
    {dPIT36, tpPodatnik, "pit36", "pod", "PIT-36"},   {dPIT36, tpMalzonek, "pit36", "mal", "PIT-36"},
    {dPIT36L, tpPodatnik, "pit36L", "pod", "PIT-36L"}, {dPIT36L, tpMalzonek, "pit36L", "mal", "PIT-36L"},
    {dPIT28, tpPodatnik, "pit28", "pod", "PIT-28"},   {dPIT28, tpMalzonek, "pit28", "mal", "PIT-28"},
};

// The four groups of the page, in page order: the person's receivables
// (debtors, side 0) and liabilities (creditors, side 1), unsettled (state 0)
// and settled or sold (state 1).
struct Grupa {
    int strona;
    int stan;
    const char* s; // "dluznikow_nie_splaconych"
    const char* pytanie;
};

// strona and stan become the first two digits of a card's parameter. A side's heading panel goes
// in front of its stan 0 group, so each side's unsettled group must come before its settled one.
const Grupa kGrupy[] = {
    {0, 0, "dluznikow_nie_splaconych",
     "Podaj liczbę danych dłużników i wierzytelności, jeżeli do dnia złożenia zeznania podatkowego wierzytelność NIE "
     "ZOSTAŁA uregulowana lub zbyta:"},
    {0, 1, "dluznikow_splaconych",
     "Podaj liczbę danych wierzycieli i zobowiązań, jeżeli do dnia złożenia zeznania podatkowego zobowiązanie ZOSTAŁO "
     "uregulowane:"},
    {1, 0, "wierzycieli_nie_splaconych",
     "Podaj liczbę danych wierzycieli i zobowiązań, jeżeli do dnia złożenia zeznania podatkowego zobowiązanie NIE "
     "ZOSTAŁO uregulowane:"},
    {1, 1, "wierzycieli_splaconych",
     "Podaj liczbę danych wierzycieli i zobowiązań, jeżeli do dnia złożenia zeznania podatkowego zobowiązanie ZOSTAŁO "
     "uregulowane:"},
};

// The categories in the order cards are inserted: business activity,
// special agricultural production, processed plant and animal products.
const char* const kKategorie[] = {"", "spec", "rosl"};

// Only category 1 (special production) is barred, and only on PIT-28. A PIT-28 row therefore gets
// categories 0 and 2.
bool MaKategorie(const Wiersz& w, int kategoria) { return kategoria != 1 || w.forma != dPIT28; }

// Rzad("pan", kWiersze[1], kGrupy[0]) gives
// "kre_InformacjeDluznicyWierzyciele_pan_pit36_ile_dluznikow_nie_splaconych_mal".
std::string Rzad(const char* rodzaj, const Wiersz& w, const Grupa& g)
{
    return std::string(L) + rodzaj + "_" + w.f + "_ile_" + g.s + "_" + w.kto;
}

// Category 0 adds no suffix. A PIT-28 taxpayer row in group 2 with category 2 gives
// "kre_InformacjeDluznicyWierzyciele_ster_pit28_ile_wierzycieli_nie_splaconych_rosl_pod".
std::string Licznik(const Wiersz& w, const Grupa& g, int kategoria)
{
    std::string n = std::string(L "ster_") + w.f + "_ile_" + g.s;
    if (kategoria)
        n += std::string("_") + kKategorie[kategoria];
    return n + "_" + w.kto;
}

// Built once into a static and reused on later calls. kolumna is indexed by category, so category
// 1 sits at 660 and category 2 at 540.
std::span<const KontrolkaKroku> KontrolkiLiczenia()
{
    static TabelaKroku t;
    if (!t.Pusta())
        return t.Wiersze();
    int tab = 0;
    // Column places of the three categories: business, plant and animal
    // products, special production.
    const int kolumna[] = {420, 660, 540};
    for (const Grupa& g : kGrupy) {
        if (g.stan == 0) {
            // Strona 0 names the panel "wierzyciel", to match its heading, even though that side's
            // cards are titled as debtors.
            const std::string p = std::string(L "pan_") + (g.strona ? "dluznik" : "wierzyciel");
            t.Dodaj(p, kPanel, "", "", 0, 0, 760, 34, "top;tab=" + std::to_string(tab++));
            t.Dodaj(std::string(L "lab_") + (g.strona ? "dluznik" : "wierzyciel"), kLabel, p,
                    g.strona ? "Jeśli jesteś lub byłeś dłużnikiem:" : "Jeśli jesteś lub byłeś wierzycielem:", 16, 8,
                    700, 20, "bold;font=15");
        }
        const std::string p = std::string(L "pan_ile_") + g.s;
        t.Dodaj(p, kPanel, "", "", 0, 0, 760, 96, "top;tab=" + std::to_string(tab++));
        t.Dodaj(std::string(L "lab_ile_") + g.s, kLabel, p, g.pytanie, 16, 6, 730, 36, "bold;wrap");
        t.Dodaj(std::string(L "lab_ile_") + g.s + "_dg", kLabel, p, "Działalność gospodarcza", kolumna[0] - 10, 44, 110,
                50, "wrap");
        // Hidden at first; InitControls shows it when any return offers special production.
        t.Dodaj(std::string(L "lab_ile_") + g.s + "_spec", kLabel, p, "Działy specjalne produkcji rolnej",
                kolumna[1] - 10, 44, 110, 50, "wrap;hidden");
        t.Dodaj(std::string(L "lab_ile_") + g.s + "_rosl", kLabel, p, "Sprzedaż produktów rośl. i zwierz.",
                kolumna[2] - 10, 44, 110, 50, "wrap");
        for (const Wiersz& w : kWiersze) {
            const std::string panel = Rzad("pan", w, g);
            // Every row panel starts hidden; InitControls shows the rows that RzadPokazany allows.
            t.Dodaj(panel, kPanel, "", "", 0, 0, 760, 32, "top;hidden;tab=" + std::to_string(tab++));
            t.Dodaj(Rzad("lab", w, g), kLabel, panel, "", 40, 7, 370, 20);
            int tabRzedu = 0;
            // Added in the order 0, 2, 1, so tabs run left to right (420, 540, 660). Each spin
            // starts at "0" and takes 0..20.
            for (int k : {0, 2, 1})
                if (MaKategorie(w, k))
                    t.Dodaj(Licznik(w, g, k), kIntSpin, panel, "0", kolumna[k], 4, 70, 24,
                            "min=0;max=20;tab=" + std::to_string(tabRzedu++));
        }
    }
    return t.Wiersze();
}

struct KluczKarty {
    int strona = 0;
    int stan = 0;
    int kategoria = 0;
};

// "1_0_2" gives strona 1, stan 0, kategoria 2. Any first or second part other than "1" gives 0. A
// missing or non-numeric third part gives 0 through toInt, but other numbers pass through
// unchecked, so callers limit the category.
KluczKarty RozbierzParams(const QString& params)
{
    const QStringList czesci = params.split(QLatin1Char('_'));
    KluczKarty k;
    k.strona = czesci.value(0) == QLatin1String("1") ? 1 : 0;
    k.stan = czesci.value(1) == QLatin1String("1") ? 1 : 0;
    k.kategoria = czesci.value(2).toInt();
    return k;
}

int IndeksOsoby(TTypPodatnika osoba) { return osoba == tpMalzonek ? 1 : 0; }
// Any form other than PIT-36 and PIT-36L maps to 2.
int IndeksFormy(TDeklaracja forma) { return forma == dPIT36 ? 0 : forma == dPIT36L ? 1 : 2; }

// The card's return holds a PIT/IP of the card's person.
bool MaPitIP(const TwzfmKreatorKrok& karta)
{
    // False when the card has no report. The PIT/IP forms are counted under the card's own person.
    const TVXTReport* raport = RaportKarty(karta);
    return raport && raport->AnnexList().CountReportByName(NazwaDeklaracji(dPITIP), karta.TypPodatnika()) > 0;
}

// The rows the set calls for: the taxpayer's PIT-36 with the spouse's rows
// while the spouse is settled with the taxpayer; each person's own PIT-36L
// and PIT-28.
bool RzadPokazany(const TwzfmKreatorKrok& krok, const Wiersz& w)
{
    // Both PIT-36 rows depend on the taxpayer's PIT-36; the spouse row also needs the spouse to be
    // settled jointly.
    if (w.forma == dPIT36)
        return JestZeznanie(krok, dPIT36, tpPodatnik) && (w.osoba == tpPodatnik || CzyMalzonekWybrany(krok));
    return JestZeznanie(krok, w.forma, w.osoba);
}

} // namespace

// Sums every card of kind kRamkaDaneDluznikaWierzyciela, then writes each existing return. The
// arrays start at zero, so a return with no cards gets 0 in every cell.
void PrzepiszWierzytelnosci(const TwzfmKreatorKrok& krok)
{
    // [person][form][side][state][category]; the PIT/IP part of ticked
    // business cards by [person][form][side][state].
    double s[2][3][2][2][3] = {};
    double ip[2][3][2][2] = {};
    ZaKrokami(krok, kRamkaDaneDluznikaWierzyciela, [&](TwzfmKreatorKrok& karta) {
        const KluczKarty k = RozbierzParams(karta.Params());
        // A category outside 0..2 would index past s, so such cards are left out of every sum.
        if (k.kategoria < 0 || k.kategoria > 2)
            return;
        const int o = IndeksOsoby(karta.TypPodatnika());
        const int f = IndeksFormy(karta.Deklaracja());
        const double kwota = Kwota(karta, C "kom_pitWZ_wartosc");
        // Only a business-category card on a return that holds a PIT/IP of its person, with the
        // box ticked, goes to ip. Its amount then counts in ip only, never in s.
        const bool doPitIP = k.kategoria == 0 && MaPitIP(karta) &&
                             karta.K<TSCCheckbox>(QStringLiteral(C "ster_przepisz_do_PITIP"))->Checked();
        (doPitIP ? ip[o][f][k.strona][k.stan] : s[o][f][k.strona][k.stan][k.kategoria]) += kwota;
    });
    // The indices by name: D is side 0, W is side 1, U is state 0, S is state 1.
    enum { D = 0, W = 1, U = 0, S = 1 };
    for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const int o = IndeksOsoby(osoba);
        for (const TDeklaracja forma : {dPIT36, dPIT36L, dPIT28}) {
            TVXTReport* raport = RaportFormy(krok, forma, osoba);
            // A return the person does not have is skipped, and none of its cells is touched.
            if (!raport)
                continue;
            const int f = IndeksFormy(forma);
            const auto& x = s[o][f];
            // PIT-28 adds business and plant categories together. For example, creditors unsettled
            // 100 (business) plus debtors settled 50 (plant) put 150 in the liabilities cell.
            if (forma == dPIT28) {
                ZapiszKwote(*raport, QStringLiteral("kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2_POMOC"),
                            x[W][U][0] + x[W][U][2] + x[D][S][0] + x[D][S][2]);
                ZapiszKwote(*raport, QStringLiteral("kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC"),
                            x[D][U][0] + x[D][U][2] + x[W][S][0] + x[W][S][2]);
            } else {
                // For example, spouse PIT-36, category 1, pkt1 gives
                // "kom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej_malz_POMOC". On
                // PIT-36L the spouse gets plain "_POMOC".
                const QString przed = forma == dPIT36 ? QStringLiteral("kom_pit36_wierzytelnosci_art26i_ust2_")
                                                      : QStringLiteral("kom_pit36l_wierzytelnosci_art26i_ust2_");
                const QString po = osoba == tpMalzonek && forma == dPIT36 ? QStringLiteral("_malz_POMOC")
                                                                          : QStringLiteral("_POMOC");
                // PIT-36L has no plant-and-animal positions.
                const char* const kategorie[] = {"", "_rolnej", "_roslin"};
                // Category 2 sums of PIT-36L are never written.
                for (int k = 0; k < (forma == dPIT36 ? 3 : 2); ++k) {
                    const QLatin1String kat(kategorie[k]);
                    ZapiszKwote(*raport, przed + QStringLiteral("pkt1_oraz_ust8") + kat + po, x[D][U][k] + x[W][S][k]);
                    ZapiszKwote(*raport, przed + QStringLiteral("pkt2_oraz_ust7") + kat + po, x[W][U][k] + x[D][S][k]);
                }
            }
            // The person's first PIT/IP copy, when present, takes the four ip sums directly, one
            // cell for each side and state.
            if (TVXTReport* pitIP = Zalacznik(raport, dPITIP, osoba, 0)) {
                const auto& y = ip[o][f];
                ZapiszKwote(*pitIP, QStringLiteral("kom_pitIP_wierzytelnosci_art26i_ust1_pkt_1_POMOC"), y[D][U]);
                ZapiszKwote(*pitIP, QStringLiteral("kom_pitIP_wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7_POMOC"),
                            y[D][S]);
                ZapiszKwote(*pitIP, QStringLiteral("kom_pitIP_zobowiazania_art26i_ust8_POMOC"), y[W][U]);
                ZapiszKwote(*pitIP, QStringLiteral("kom_pitIP_zobowiazania_art26i_ust7_POMOC"), y[W][S]);
            }
        }
    }
}

// How many debtors and creditors each person has on each return, by
// settlement and kind of activity; one card per debtor and creditor.
class TfmKreatorKrok_InformacjeDluznicyWierzyciele final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_InformacjeDluznicyWierzyciele(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiLiczenia());
    }

    QString GetNazwa() override { return QStringLiteral("Informacje o dłużnikach i wierzycielach"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // specjalne shows the special-production heading when there is a taxpayer PIT-36 or any
        // PIT-36L.
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        const bool specjalne = pit36 || JestZeznanie(*this, dPIT36L, tpPodatnik) ||
                               JestZeznanie(*this, dPIT36L, tpMalzonek);
        // The bools add up as 0 or 1 each. With exactly one return the label leaves out the form
        // name: "Liczba dłużników - podatnika:" instead of "Liczba dłużników dla PIT-28 -
        // podatnika:".
        const int zeznan = pit36 + JestZeznanie(*this, dPIT36L, tpPodatnik) + JestZeznanie(*this, dPIT36L, tpMalzonek) +
                           JestZeznanie(*this, dPIT28, tpPodatnik) + JestZeznanie(*this, dPIT28, tpMalzonek);
        for (const Grupa& g : kGrupy) {
            PokazKontrolke(*this, QStringLiteral(L "lab_ile_") + QLatin1String(g.s) + QStringLiteral("_spec"),
                           specjalne);
            for (const Wiersz& w : kWiersze) {
                PokazKontrolke(*this, QString::fromStdString(Rzad("pan", w, g)), RzadPokazany(*this, w));
                QString tekst = g.strona ? QStringLiteral("Liczba wierzycieli") : QStringLiteral("Liczba dłużników");
                if (zeznan != 1)
                    tekst += QStringLiteral(" dla ") + QLatin1String(w.nazwa);
                tekst += w.osoba == tpMalzonek ? QStringLiteral(" - małżonka:") : QStringLiteral(" - podatnika:");
                K<TSCLabel>(QString::fromStdString(Rzad("lab", w, g)))->setText(tekst);
            }
        }
        UporzadkujPanele();
    }

    // Cards go in group by group, then row by row, then category by category, each under this
    // step. A hidden row inserts none, even if its spin still holds a count.
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        const int rodzic = ListIndex();
        for (const Grupa& g : kGrupy)
            for (const Wiersz& r : kWiersze) {
                if (!RzadPokazany(*this, r))
                    continue;
                for (int k = 0; k < 3; ++k) {
                    if (!MaKategorie(r, k))
                        continue;
                    // Group {1, 1} with category 2 gives "1_1_2", which RozbierzParams reads back
                    // on the card.
                    const QString params = QStringLiteral("%1_%2_%3").arg(g.strona).arg(g.stan).arg(k);
                    const int ile = Liczba(this, QString::fromStdString(Licznik(r, g, k)));
                    for (int n = 0; n < ile; ++n)
                        w.Wstaw(QLatin1String(kRamkaDaneDluznikaWierzyciela), r.osoba, r.forma, n,
                                {.parent = rodzic}, params);
                }
            }
        return w.Wynik();
    }

    void DeleteKroki() override
    {
        TwzfmKreatorKrok::DeleteKroki();
        // Removes every card of the debtor-creditor kind from the set.
        UsunKroki(*this, {kRamkaDaneDluznikaWierzyciela});
    }

    // With no card left the sums are 0: the cells must not keep the sums of
    // removed cards.
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        PrzepiszWierzytelnosci(*this);
    }

    // Leaving the road: the corrections go with it.
    void ZerujDane() override { PrzepiszWierzytelnosci(*this); }
};

// ---------------------------------------------------------------- card

namespace {

// The labels left empty here are filled by InitControls according to the side. The PIT/IP panel
// starts hidden and is shown only where MaPitIP holds.
const KontrolkaKroku kKontrolkiKarty[] = {
    {C "pan_dane", kPanel, "", "", 0, 0, 760, 170, "top;tab=0"},
    {C "lab_naglowek", kLabel, C "pan_dane", "", 16, 6, 730, 40, "bold;wrap"},
    {C "lab_nazwa", kLabel, C "pan_dane", "", 40, 60, 330, 20},
    {C "kom_pitWZ_nazwa", kMaskEdit, C "pan_dane", "", 380, 58, 360, 24, "maxlen=127;tab=0"},
    {C "lab_numer_faktury", kLabel, C "pan_dane", "Numer faktury/rachunku/umowy (niewymagany):", 40, 94, 330, 20},
    {C "kom_pitWZ_numer_faktury", kMaskEdit, C "pan_dane", "", 380, 92, 240, 24, "maxlen=30;tab=1"},
    {C "lab_wartosc", kLabel, C "pan_dane", "", 40, 128, 330, 20},
    {C "kom_pitWZ_wartosc", kComboFloat, C "pan_dane", "", 380, 126, 140, 24, "dec=2;tab=2"},
    {C "pan_przepisz_do_PITIP", kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=1"},
    {C "ster_przepisz_do_PITIP", kCheckbox, C "pan_przepisz_do_PITIP", "", 40, 8, 700, 22, "tab=0"},
};

// Indexed by category: the short code goes into the title and the long text is added under the
// header.
const char* const kKategorieKarty[][2] = {
    {"DG", "(działalność gospodarcza)"},
    {"DS", "(działy specjalne produkcji rolnej)"},
    {"SP", "(sprzedaż przetworzonych produktów roślinnych i zwierzęcych)"},
};

} // namespace

// One debtor or creditor of a person's return: its name, document and
// amount, and whether it goes to the PIT/IP attachment instead.
class TfmKreatorKrok_DaneDluznikaWierzyciela final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneDluznikaWierzyciela(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiKarty);
        // With no counting step in the set the button does nothing. Otherwise UsunKarte gets the
        // counting step's spin that this card's count is held in.
        PrzyciskUsunKarte(*this, [this] {
            TwzfmKreatorKrok* liczacy = KrokZestawu(*this, kRamkaInformacjeDluznicyWierzyciele);
            if (!liczacy)
                return;
            UsunKarte(*this, *liczacy, liczacy->K<QWidget>(LicznikKarty()));
        });
    }

    // Number 0, side 1, state 1, spouse, PIT-36, category 0 gives "1 były wierzyciel małż.
    // (PIT-36) DG".
    QString GetNazwa() override
    {
        const KluczKarty k = Klucz();
        const QString tytul = QString::number(Numer() + 1) + QLatin1Char(' ') +
                              (k.stan ? QStringLiteral("były ") : QString()) +
                              (k.strona ? QStringLiteral("wierzyciel") : QStringLiteral("dłużnik")) +
                              QLatin1Char(' ') +
                              (TypPodatnika() == tpMalzonek ? QStringLiteral("małż. ") : QStringLiteral("podat. ")) +
                              QLatin1Char('(') + NazwaDeklaracji(Deklaracja()) + QLatin1Char(')');
        return tytul.trimmed() + QLatin1Char(' ') + QLatin1String(kKategorieKarty[Kategoria()][0]);
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        const KluczKarty k = Klucz();
        const QString t = QString::fromUtf8(kKategorieKarty[Kategoria()][1]);
        QString naglowek;
        if (k.strona)
            naglowek = k.stan ? QStringLiteral("Podaj dane wierzyciela, którego wierzytelność została uregulowana lub "
                                               "zbyta \n")
                              : QStringLiteral("Podaj dane wierzyciela, którego wierzytelność NIE została uregulowana "
                                               "lub zbyta \n");
        else
            naglowek = k.stan ? QStringLiteral("Podaj dane dłużnika, którego dług został uregulowany lub zbyty \n")
                              : QStringLiteral("Podaj dane dłużnika, którego dług NIE został uregulowany lub zbyty \n");
        K<TSCLabel>(QStringLiteral(C "lab_naglowek"))->setText(naglowek + t);
        K<TSCLabel>(QStringLiteral(C "lab_nazwa"))
            ->setText(k.strona ? QStringLiteral("Nazwa wierzyciela (niewymagana):")
                               : QStringLiteral("Nazwa dłużnika (niewymagana):"));
        K<TSCLabel>(QStringLiteral(C "lab_wartosc"))
            ->setText(k.strona ? QStringLiteral("Wartość zobowiązania:") : QStringLiteral("Wartość wierzytelności:"));
        K<TSCCheckbox>(QStringLiteral(C "ster_przepisz_do_PITIP"))
            ->setText(k.strona
                          ? QStringLiteral("Dane wierzyciela uwzględnij w załączniku PIT-IP zamiast w deklaracji głównej.")
                          : QStringLiteral("Dane dłużnika uwzględnij w załączniku PIT-IP zamiast w deklaracji głównej."));
        // The choice to send the amount to PIT/IP is offered only when the return holds a PIT/IP
        // of this card's person.
        PokazKontrolke(*this, QStringLiteral(C "pan_przepisz_do_PITIP"), MaPitIP(*this));
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Every card writes the whole set's sums, so saving any one card brings all the totals up
        // to date.
        PrzepiszWierzytelnosci(*this);
    }

private:
    KluczKarty Klucz() const { return RozbierzParams(Params()); }
    // Keeps the table index in range: "0_0_7" gives 2 and "0_0_-1" gives 0. PrzepiszWierzytelnosci
    // leaves such cards out instead.
    int Kategoria() const { return std::clamp(Klucz().kategoria, 0, 2); }

    // The count on the counting step this card came from.
    QString LicznikKarty() const
    {
        // Takes the first row with the card's form and person and the group with its side and
        // state. It returns an empty name when no row matches the card's form.
        const KluczKarty k = Klucz();
        for (const Wiersz& w : kWiersze)
            if (w.forma == Deklaracja() && w.osoba == TypPodatnika())
                for (const Grupa& g : kGrupy)
                    if (g.strona == k.strona && g.stan == k.stan)
                        return QString::fromStdString(Licznik(w, g, Kategoria()));
        return QString();
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_InformacjeDluznicyWierzyciele)
DAVEVO_KROK(TfmKreatorKrok_DaneDluznikaWierzyciela)
