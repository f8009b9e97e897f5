// The bad-debt relief on the guided road: the counting step's rows and
// cards, the cards' titles and their removal, and the corrections the cards
// sum into the returns and their PIT/IP.

#include "forms/vevavu_button.h"
#include "tests/wizard/steps/kroki_testu_zestawu.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/dluznicy_wierzyciele.h"
#include "wizard/steps/karty_kroku.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// L prefixes the controls of the counting step and C those of a debtor or creditor card; literal
// concatenation, such as L "ster_pit28_...", forms the full control name.
#define L "kre_InformacjeDluznicyWierzyciele_"
#define C "kre_DaneDluznikaWierzyciela_"

// The fixture adds card-level helpers to the road helpers it inherits, so each test can set
// counts, fill cards and read the sums they write into the returns.
class DluznicyTest : public test::DrogaKrokowTest {
protected:
    // The counting step at the end of the road, its counts set and its cards
    // inserted.
    TwzfmKreatorKrok* liczacy(std::initializer_list<std::pair<const char*, int>> liczby)
    {
        // Reuses the counting step if the road already holds it, so a second call works on the
        // same step instead of inserting another.
        TwzfmKreatorKrok* g = krok(kRamkaInformacjeDluznicyWierzyciele);
        if (!g)
            g = wstaw(kRamkaInformacjeDluznicyWierzyciele);
        g->Init();
        for (auto [n, v] : liczby)
            liczba(g, QLatin1String(n), v);
        // Inserts the cards for the counts without recursing into their own steps; the first test
        // checks that a repeated run returns 6, the number of cards already there.
        g->NastepnyKrok(false);
        return g;
    }
    TwzfmKreatorKrok* karta(TTypPodatnika osoba, TDeklaracja forma, int numer, const char* params)
    {
        // A card is found by frame, person, form, its number within its kind and its params
        // string; when no such card exists this returns null, as the removal tests expect.
        TwzfmKreatorKrok* k = lista().GetFrame(lista().IndexOf(QLatin1String(kRamkaDaneDluznikaWierzyciela), osoba,
                                                               forma, numer, QLatin1String(params)));
        if (k)
            k->Init();
        return k;
    }
    // A card of that amount, transferred.
    void wpisz(TwzfmKreatorKrok* k, double v, bool doPitIP = false)
    {
        // An ASSERT in a void helper ends only the helper, so the calling test goes on and reports
        // its own failures.
        ASSERT_NE(k, nullptr);
        kwota(k, QStringLiteral(C "kom_pitWZ_wartosc"), v);
        k->K<TSCCheckbox>(QStringLiteral(C "ster_przepisz_do_PITIP"))->SetChecked(doPitIP);
        // The tests read the report cells right after this call, so the typed amount and the box's
        // state must reach the returns here.
        k->Przepisz();
    }
    void pitIP(TDeklaracja forma, TTypPodatnika osoba, TTypPodatnika osobaZal)
    {
        TDeklaracjeLista& l = okno->Deklaracje();
        // The PIT/IP is attached under the return of osoba but made out for osobaZal, which lets a
        // spouse's PIT/IP sit under the taxpayer's joint return.
        ASSERT_GE(l.AddAnnex(l.IndexOf(forma, osoba), dPITIP, osobaZal, okno->EkranObliczen(), 0), 0);
    }
    std::vector<std::string> tytulyPo(int od)
    {
        std::vector<std::string> w;
        // Each entry is the step's title, its params in brackets and its parent's list index, so
        // one string checks the card's kind and where it hangs.
        for (int i = od + 1; i < lista().Count(); ++i) {
            TwzfmKreatorKrok* k = lista().GetFrame(i);
            w.push_back(k->Nazwa().toStdString() + " [" + k->Params().toStdString() + "] p" +
                        std::to_string(k->ParentListIndex()));
        }
        return w;
    }
};

} // namespace

TEST_F(DluznicyTest, RowsFollowTheReturnsAndCountsInsertCardsInThePagesOrder)
{
    malzonek();
    zeznanie(dPIT36);
    zeznanie(dPIT28);
    // The counts are set out of page order; for example, the spouse's plant-production count comes
    // first here but its card is inserted after the taxpayer's PIT-36 cards.
    TwzfmKreatorKrok* g = liczacy({
        {L "ster_pit28_ile_wierzycieli_splaconych_pod", 1},
        {L "ster_pit36_ile_dluznikow_nie_splaconych_rosl_mal", 1},
        {L "ster_pit36_ile_dluznikow_nie_splaconych_spec_pod", 3},
        {L "ster_pit36_ile_dluznikow_nie_splaconych_pod", 1},
        // Rows of returns the set does not hold insert nothing.
        {L "ster_pit36L_ile_dluznikow_nie_splaconych_pod", 2},
        {L "ster_pit28_ile_dluznikow_splaconych_mal", 2},
    });
    // Every card hangs under the counting step, so they all share its index as the parent suffix.
    const std::string p = " p" + std::to_string(g->ListIndex());
    // The PIT-36 cards come before the PIT-28 one, and the three DS cards are numbered 1 to 3 from
    // the count of 3.
    EXPECT_EQ(tytulyPo(g->ListIndex()), (std::vector<std::string>{
                                            "1 dłużnik podat. (PIT-36) DG [0_0_0]" + p,
                                            "1 dłużnik podat. (PIT-36) DS [0_0_1]" + p,
                                            "2 dłużnik podat. (PIT-36) DS [0_0_1]" + p,
                                            "3 dłużnik podat. (PIT-36) DS [0_0_1]" + p,
                                            "1 dłużnik małż. (PIT-36) SP [0_0_2]" + p,
                                            "1 były wierzyciel podat. (PIT-28) DG [1_1_0]" + p,
                                        }));
    // Running the insertion again changes nothing.
    EXPECT_EQ(g->NastepnyKrok(false), 6);

    // Two returns: the labels name the form; the special-production column
    // only with a PIT-36 or PIT-36L.
    auto etykieta = [&](const char* n) { return g->K<TSCLabel>(QLatin1String(n))->text(); };
    EXPECT_EQ(etykieta(L "lab_pit36_ile_dluznikow_nie_splaconych_mal"), QStringLiteral("Liczba dłużników dla PIT-36 - małżonka:"));
    EXPECT_EQ(etykieta(L "lab_pit28_ile_wierzycieli_splaconych_pod"), QStringLiteral("Liczba wierzycieli dla PIT-28 - podatnika:"));
    // The special-production column shows because a PIT-36 is in the set.
    EXPECT_TRUE(Widoczna(g, QStringLiteral(L "lab_ile_wierzycieli_splaconych_spec")));
    // No PIT-36L is in the set, so its row panel stays hidden, which is why its count of 2
    // inserted no cards.
    EXPECT_FALSE(Widoczna(g, QStringLiteral(L "pan_pit36L_ile_dluznikow_nie_splaconych_pod")));
    EXPECT_FALSE(Widoczna(g, QStringLiteral(L "pan_pit28_ile_dluznikow_splaconych_mal")));

    // The PIT-36 gone, one return left: short labels, no special production,
    // and its cards drop out.
    okno->Deklaracje().Delete(dPIT36, tpPodatnik);
    // Reruns insertion from the counting step so the cards of the deleted return drop out; the
    // step is then looked up again rather than reusing the old pointer.
    lista().UpdateKroki(g->ListIndex());
    g = krok(kRamkaInformacjeDluznicyWierzyciele);
    EXPECT_EQ(etykieta(L "lab_pit28_ile_wierzycieli_splaconych_pod"), QStringLiteral("Liczba wierzycieli - podatnika:"));
    EXPECT_FALSE(Widoczna(g, QStringLiteral(L "lab_ile_wierzycieli_splaconych_spec")));
    EXPECT_EQ(tytulyPo(g->ListIndex()),
              (std::vector<std::string>{"1 były wierzyciel podat. (PIT-28) DG [1_1_0] p" + std::to_string(g->ListIndex())}));
}

TEST_F(DluznicyTest, RemovingACardLowersTheCountOfItsOwnColumnOnly)
{
    zeznanie(dPIT36);
    TwzfmKreatorKrok* g = liczacy({{L "ster_pit36_ile_dluznikow_splaconych_pod", 1},
                                   {L "ster_pit36_ile_dluznikow_splaconych_rosl_pod", 2}});
    wpisz(karta(tpPodatnik, dPIT36, 0, "0_1_2"), 10);
    wpisz(karta(tpPodatnik, dPIT36, 1, "0_1_2"), 20);
    TwzfmKreatorKrok* pierwsza = karta(tpPodatnik, dPIT36, 0, "0_1_2");
    // The queued answer 1 confirms the removal prompt; the PIT-11 test elsewhere shows that 2
    // refuses it.
    uslugi.messages.answers.push_back({1, {}});
    pierwsza->K<TVevavuButton>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))->Click();
    g = krok(kRamkaInformacjeDluznicyWierzyciele);
    // Removing one of the two plant-production cards lowers that count from 2 to 1, while the
    // plain count stays at 1.
    EXPECT_EQ(g->K<TSCIntSpinEdit>(QStringLiteral(L "ster_pit36_ile_dluznikow_splaconych_rosl_pod"))->IntValue(), 1);
    EXPECT_EQ(g->K<TSCIntSpinEdit>(QStringLiteral(L "ster_pit36_ile_dluznikow_splaconych_pod"))->IntValue(), 1);
    // The card that stays is number 0 with its amount, and only it is summed.
    TwzfmKreatorKrok* zostala = karta(tpPodatnik, dPIT36, 0, "0_1_2");
    ASSERT_NE(zostala, nullptr);
    // The card left was number 1 with 20, and it moves down to number 0 with its amount.
    EXPECT_EQ(zostala->K<TVevavuComboFloat>(QStringLiteral(C "kom_pitWZ_wartosc"))->Value(), 20);
    EXPECT_EQ(karta(tpPodatnik, dPIT36, 1, "0_1_2"), nullptr);
    // Only the remaining 20 is summed; the removed card's 10 no longer counts.
    EXPECT_EQ(f(raport(dPIT36), "kom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_roslin_POMOC"), 20);
}

TEST_F(DluznicyTest, Pit28CardsGiveTheTwoCorrectionsAndZeroOnceEveryCardIsRemoved)
{
    zeznanie(dPIT28);
    liczacy({{L "ster_pit28_ile_dluznikow_nie_splaconych_pod", 2}, {L "ster_pit28_ile_wierzycieli_splaconych_pod", 1}});
    wpisz(karta(tpPodatnik, dPIT28, 0, "0_0_0"), 100);
    wpisz(karta(tpPodatnik, dPIT28, 1, "0_0_0"), 50);
    wpisz(karta(tpPodatnik, dPIT28, 0, "1_1_0"), 30);
    TVXTReport* r = raport(dPIT28);
    // 100 and 50 from the two debtor cards plus 30 from the creditor card give the 180 the test
    // expects in the receivables cell.
    EXPECT_EQ(f(r, "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC"), 180);
    EXPECT_EQ(f(r, "kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2_POMOC"), 0);

    // Card 0 is removed each time because the cards behind it move down, so "0_0_0" twice removes
    // both debtor cards.
    for (const char* params : {"0_0_0", "0_0_0", "1_1_0"}) {
        uslugi.messages.answers.push_back({1, {}});
        karta(tpPodatnik, dPIT28, 0, params)
            ->K<TVevavuButton>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))
            ->Click();
    }
    // A negative index means no debtor or creditor card is left anywhere on the road.
    EXPECT_LT(lista().IndexOfByNazwa(QLatin1String(kRamkaDaneDluznikaWierzyciela)), 0);
    // The sums fall back to 0 instead of keeping the amounts of the removed cards.
    EXPECT_EQ(f(r, "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC"), 0);
    EXPECT_EQ(f(r, "kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2_POMOC"), 0);
}

TEST_F(DluznicyTest, CardsOfEveryKindReachTheirCellsAndTickedBusinessCardsOnlyThePitIP)
{
    malzonek();
    zeznanie(dPIT36);
    zeznanie(dPIT36L, tpMalzonek);
    // The only PIT/IP is the spouse's, under the taxpayer's PIT-36.
    pitIP(dPIT36, tpPodatnik, tpMalzonek);
    liczacy({{L "ster_pit36_ile_dluznikow_nie_splaconych_pod", 1},
             {L "ster_pit36_ile_wierzycieli_splaconych_spec_pod", 1},
             {L "ster_pit36_ile_wierzycieli_nie_splaconych_rosl_pod", 1},
             {L "ster_pit36_ile_dluznikow_splaconych_mal", 2},
             {L "ster_pit36_ile_wierzycieli_nie_splaconych_mal", 1},
             {L "ster_pit36L_ile_dluznikow_nie_splaconych_spec_mal", 1},
             {L "ster_pit36L_ile_dluznikow_nie_splaconych_rosl_mal", 1}});
    // The box shows only on cards whose return holds a PIT/IP of the person.
    EXPECT_FALSE(Widoczna(karta(tpPodatnik, dPIT36, 0, "0_0_0"), QStringLiteral(C "pan_przepisz_do_PITIP")));
    // The spouse's card is filed under dPIT36, the joint return that holds the spouse's PIT/IP, so
    // its box shows.
    EXPECT_TRUE(Widoczna(karta(tpMalzonek, dPIT36, 0, "0_1_0"), QStringLiteral(C "pan_przepisz_do_PITIP")));
    EXPECT_EQ(karta(tpMalzonek, dPIT36, 0, "0_1_0")->K<TSCLabel>(QStringLiteral(C "lab_naglowek"))->text(),
              QStringLiteral("Podaj dane dłużnika, którego dług został uregulowany lub zbyty \n(działalność gospodarcza)"));
    EXPECT_EQ(karta(tpPodatnik, dPIT36, 0, "1_0_2")->K<TSCLabel>(QStringLiteral(C "lab_wartosc"))->text(),
              QStringLiteral("Wartość zobowiązania:"));
    // The box of a card without a PIT/IP sends nothing anywhere else.
    wpisz(karta(tpPodatnik, dPIT36, 0, "0_0_0"), 1000, true);
    wpisz(karta(tpPodatnik, dPIT36, 0, "1_1_1"), 200);
    wpisz(karta(tpPodatnik, dPIT36, 0, "1_0_2"), 30);
    // The spouse's ticked 4000 goes to the PIT/IP alone, while the unticked 500 and 60 sum to the
    // 560 expected in the spouse's PIT-36 cell.
    wpisz(karta(tpMalzonek, dPIT36, 0, "0_1_0"), 4000, true);
    wpisz(karta(tpMalzonek, dPIT36, 1, "0_1_0"), 500);
    wpisz(karta(tpMalzonek, dPIT36, 0, "1_0_0"), 60);
    wpisz(karta(tpMalzonek, dPIT36L, 0, "0_0_1"), 7);
    wpisz(karta(tpMalzonek, dPIT36L, 0, "0_0_2"), 9);

    TVXTReport* p36 = raport(dPIT36);
    const struct {
        const char* komorka;
        double wartosc;
    } oczekiwane[] = {
        {"kom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_POMOC", 1000},
        {"kom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_POMOC", 0},
        {"kom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej_POMOC", 200},
        {"kom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_roslin_POMOC", 30},
        {"kom_pit36_wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_malz_POMOC", 560},
        {"kom_pit36_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_malz_POMOC", 0},
    };
    for (const auto& o : oczekiwane)
        EXPECT_EQ(f(p36, o.komorka), o.wartosc) << o.komorka;
    // The spouse's PIT/IP is looked up under the taxpayer's PIT-36, where pitIP attached it.
    TVXTReport* ip = zalacznik(dPIT36, tpPodatnik, dPITIP, tpMalzonek, 0);
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(f(ip, "kom_pitIP_wierzytelnosci_art26i_ust2_pkt_2_oraz_ust7_POMOC"), 4000);
    EXPECT_EQ(f(ip, "kom_pitIP_wierzytelnosci_art26i_ust1_pkt_1_POMOC"), 0);
    EXPECT_EQ(f(ip, "kom_pitIP_zobowiazania_art26i_ust8_POMOC"), 0);
    // The spouse's PIT-36L: special production in its own cells, plant and
    // animal products in none.
    TVXTReport* p36L = raport(dPIT36L, tpMalzonek);
    // The 7 lands in the PIT-36L special-production cell, and the 9 from the "0_0_2" card appears
    // in none of the checked cells.
    EXPECT_EQ(f(p36L, "kom_pit36l_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej_POMOC"), 7);
    EXPECT_EQ(f(p36L, "kom_pit36l_wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_POMOC"), 0);
}

// ---------------------------------------------------------------- the road

TEST_F(DluznicyTest, Pit28CardsOnTheRoadGiveTheCorrectionsAndTheTaxAlikeFromTheHeadlessTool)
{
    // This test drives the visible wizard step by step instead of inserting steps directly, so the
    // insertions happen as the user's Next presses make them.
    okno->SetMetoda(kmKreator);
    okno->show();
    lista().Start();
    // Presses Next up to 80 times until the wanted step is the current one; it throws rather than
    // asserting because the lambda returns a value, and the unhandled exception fails the test.
    auto dojdzDo = [&](const char* ramka, TTypPodatnika osoba, TDeklaracja forma, int numer, const char* params) {
        const int cel = [&] {
            for (int n = 0; n < 80; ++n) {
                const int i = lista().IndexOf(QLatin1String(ramka), osoba, forma, numer, QLatin1String(params));
                // The step must both exist and be current, because IndexOf also finds steps that
                // are still ahead of the current position.
                if (i >= 0 && i == lista().IndexOf(lista().CurrentFrame()))
                    return i;
                lista().Next();
            }
            return -1;
        }();
        if (cel < 0)
            throw std::runtime_error(std::string("not reached: ") + ramka);
        return lista().CurrentFrame();
    };
    TwzfmKreatorKrok* zrodla = dojdzDo(kRamkaZrodlaPrzychodow, tpPodatnik, dNieznana, 0, "");
    // False selects the taxpayer's control name, as opposed to the spouse's.
    zrodla->K<TSCCheckbox>(NazwaKontrolkiZrodel(false, QStringLiteral("ster_pit28_przych_ewident")))->click();
    lista().Next();
    // Going on from the income sources is what creates the PIT-28, so the return must exist before
    // its steps are reached.
    ASSERT_NE(raport(dPIT28), nullptr);
    liczba(dojdzDo(kRamkaDzialalnoscGospodarcza, tpNieznany, dNieznana, 0, ""),
           QStringLiteral("kre_DzialalnoscGospodarcza_ster_pit28_liczba_dzialalnosci"), 1);
    kwota(dojdzDo(kRamkaDaneDzialalnosci, tpPodatnik, dPIT28, 0, ""),
          QStringLiteral("kre_DaneDotyczaceDzialalnGosp_kom_pit28A_85_wl"), 10000);
    TwzfmKreatorKrok* g = dojdzDo(kRamkaInformacjeDluznicyWierzyciele, tpNieznany, dNieznana, 0, "");
    liczba(g, QStringLiteral(L "ster_pit28_ile_dluznikow_nie_splaconych_pod"), 2);
    liczba(g, QStringLiteral(L "ster_pit28_ile_wierzycieli_splaconych_pod"), 1);
    const struct {
        int numer;
        const char* params;
        double kwota;
    } karty[] = {{0, "0_0_0", 100}, {1, "0_0_0", 50}, {0, "1_1_0", 30}};
    for (const auto& k : karty)
        kwota(dojdzDo(kRamkaDaneDluznikaWierzyciela, tpPodatnik, dPIT28, k.numer, k.params),
              QStringLiteral(C "kom_pitWZ_wartosc"), k.kwota);
    // Reaching the closing step passes through every card on the way, so each card's amount has
    // been taken in.
    dojdzDo("fmKreatorKrok_Koniec", tpNieznany, dNieznana, 0, "");

    TVXTReport* r = raport(dPIT28);
    EXPECT_EQ(f(r, "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC"), 180);
    EXPECT_EQ(f(r, "kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2_POMOC"), 0);
    // The receivables lower the revenue the lump sum is taken from.
    EXPECT_EQ(f(r, "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1"), 180);
    // 8.5% of the 10 000.00 of revenue less the 180.00.
    EXPECT_NEAR(f(r, "kom_pit28_ryczalt_od_przy_ewidenc"), 834.70, 1e-9);
    // The tax due of 835 is the 834.70 lump sum rounded to a whole amount.
    EXPECT_EQ(f(r, "kom_pit28_podatek_nalezny"), 835);
    // Each line holds the form, a tab, the cell name and a tab before the rest, which is the
    // prefix linia looks for.
    const QStringList komorki = KomorkiZestawu(okno->Deklaracje());
    auto linia = [](const QStringList& linie, const char* komorka) {
        for (const QString& l : linie)
            if (l.startsWith(QStringLiteral("PIT-28\t") + QLatin1String(komorka) + QLatin1Char('\t')))
                return l;
        return QString();
    };

    const QString plik = folder.file(QStringLiteral("pit28.xml"));
    // The current step is saved first, then every step, then the returns, so the exported file
    // holds what the window shows.
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
    const test::WydrukZestawu wydruk = test::WydrukujZestaw(plik);
    // The headless tool with the real engine prints the window's lines.
    ASSERT_EQ(wydruk.niezbudowane, QStringList());
    ASSERT_EQ(wydruk.kod, 0) << wydruk.bledy.toStdString();
    const QStringList linie = wydruk.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char* n : {"kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1_POMOC",
                          "kom_pit28_wartosc_zobowiazan_art11_ust4_pkt2_POMOC",
                          "kom_pit28_wartosc_wierzytelnosci_art11_ust4_pkt1", "kom_pit28_podatek_nalezny"}) {
        // This guards against a cell missing from both outputs, which would make the comparison
        // below pass on two empty strings.
        EXPECT_FALSE(linia(komorki, n).isEmpty()) << n;
        // Whole lines are compared, so the value's formatting must match as well as the number.
        EXPECT_EQ(linia(linie, n), linia(komorki, n)) << n;
    }
}
