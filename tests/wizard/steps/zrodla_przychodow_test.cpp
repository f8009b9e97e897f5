// The income-source steps: which main returns the answers call for (both
// frames, the override, the spouse switched off, prefilled counts), when the
// taxpayer may go on, and every control name the other steps read.

#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_button.h"
#include "forms/vxt_report.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

using Zeznania = std::vector<std::pair<TDeklaracja, TTypPodatnika>>;

// Builds one person's answers. The three counts are set directly, and each listed name ticks the
// flag of the same name. For example, zrodla({"zagr", "waluty"}, 0, 0, 2) ticks abroad and virtual
// currencies with two PIT-8C forms. An unknown name throws std::invalid_argument, so a mistyped
// name in a case table fails the test instead of being ignored.
OdpowiedziZrodel zrodla(std::initializer_list<const char*> pola, int pit11 = 0, int pit11A = 0, int pit8C = 0)
{
    OdpowiedziZrodel o;
    o.pit11 = pit11;
    o.pit11A = pit11A;
    o.pit8C = pit8C;
    for (const char* p : pola) {
        const QLatin1String n(p);
        // The ternary chain maps each accepted name to a pointer to its member. It ends in nullptr
        // for any other name, which the check below turns into the throw.
        bool* pole = n == QLatin1String("ogolna")     ? &o.ogolna
                     : n == QLatin1String("liniowa")  ? &o.liniowa
                     : n == QLatin1String("ewid")     ? &o.ewid
                     : n == QLatin1String("nierej")   ? &o.nierej
                     : n == QLatin1String("nieruch")  ? &o.nieruch
                     : n == QLatin1String("zagr")     ? &o.zagr
                     : n == QLatin1String("dzieci")   ? &o.dzieci
                     : n == QLatin1String("rolna")    ? &o.rolna
                     : n == QLatin1String("inne")     ? &o.inne
                     : n == QLatin1String("ruchome")  ? &o.ruchome
                     : n == QLatin1String("waluty")   ? &o.waluty
                     : n == QLatin1String("produkty") ? &o.produkty
                     : n == QLatin1String("wymus")    ? &o.wymus
                                                      : nullptr;
        if (!pole)
            throw std::invalid_argument(p);
        *pole = true;
    }
    return o;
}

} // namespace

TEST(ZrodlaPrzychodow, TheTaxpayersAnswersDecideTheReturnsAndTheOverridePanel)
{
    struct Przypadek {
        const char* opis;
        OdpowiedziZrodel tp;
        std::vector<TDeklaracja> zeznania;
        bool panelWymus;
    };
    // The returns are compared as ordered vectors, so order counts: linear business gives
    // {PIT-36L, PIT-37}, while a lump sum gives {PIT-37, PIT-28}. The override cases show that the
    // tick changes the result only while its panel is shown. "wymus" with abroad and PIT-11 forms
    // swaps PIT-37 for PIT-36, while "wymus" without abroad leaves PIT-37.
    const Przypadek przypadki[] = {
        {"PIT-11 forms only", zrodla({}, 2), {dPIT37}, false},
        {"pensions only", zrodla({}, 0, 1), {dPIT37}, false},
        {"business on general rules replaces PIT-37", zrodla({"ogolna"}, 2), {dPIT36}, false},
        {"unregistered activity replaces PIT-37", zrodla({"nierej"}, 1), {dPIT36}, false},
        {"children's income replaces PIT-37", zrodla({"dzieci"}, 1), {dPIT36}, false},
        {"movable things replace PIT-37", zrodla({"ruchome"}, 1), {dPIT36}, false},
        {"processed products replace PIT-37", zrodla({"produkty"}, 1), {dPIT36}, false},
        {"linear business beside PIT-37", zrodla({"liniowa"}, 1), {dPIT36L, dPIT37}, false},
        {"lump sum beside PIT-37", zrodla({"ewid"}, 1), {dPIT37, dPIT28}, false},
        {"other sources alone", zrodla({"inne"}), {dPIT36}, false},
        {"other sources with a PIT-11", zrodla({"inne"}, 1), {dPIT37}, false},
        {"abroad alone goes on PIT-36", zrodla({"zagr"}), {dPIT36}, false},
        {"abroad with a PIT-38 source", zrodla({"zagr", "waluty"}), {dPIT38}, true},
        {"abroad with PIT-8C forms", zrodla({"zagr"}, 0, 0, 2), {dPIT38}, true},
        {"the override adds PIT-36", zrodla({"zagr", "waluty", "wymus"}), {dPIT36, dPIT38}, true},
        {"the override drops PIT-37", zrodla({"zagr", "wymus"}, 2, 0, 1), {dPIT36, dPIT38}, true},
        {"an override without its panel counts for nothing", zrodla({"wymus"}, 1), {dPIT37}, false},
        {"abroad with a real-estate sale", zrodla({"zagr", "nieruch"}), {dPIT39}, true},
        {"agriculture with linear business", zrodla({"rolna", "liniowa"}), {dPIT36L}, false},
        {"agriculture alone", zrodla({"rolna"}), {dPIT36}, false},
        {"virtual currencies", zrodla({"waluty"}), {dPIT38}, false},
    };
    for (const Przypadek& p : przypadki) {
        // SCOPED_TRACE adds the case's description to any failure in this iteration, so the
        // failing row can be told apart.
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(ZeznaniaPodatnika(p.tp), p.zeznania);
        EXPECT_EQ(PrzeliczZrodla(p.tp).panelWymus, p.panelWymus);
    }
}

TEST(ZrodlaPrzychodow, TheSpousesFrameDecidesBothPersonsReturnsInTheirOrder)
{
    struct Przypadek {
        const char* opis;
        OdpowiedziZrodel tp, sp;
        Zeznania zeznania;
        bool panelWymus;
    };
    // Joint returns are listed once, under tpPodatnik, even when the spouse's answers call for
    // them. Each person's own returns follow, grouped by return and with the taxpayer first. In
    // the "everything" case this gives 36, then 36L taxpayer and spouse, 28 taxpayer and spouse,
    // and so on up to 39.
    const Przypadek przypadki[] = {
        {"a spouse with PIT-11 forms only makes the joint PIT-37", zrodla({}), zrodla({}, 1), {{dPIT37, tpPodatnik}},
         false},
        {"the spouse's business makes the joint PIT-36", zrodla({}, 2), zrodla({"ogolna"}), {{dPIT36, tpPodatnik}},
         false},
        {"each person's own flat-rate returns", zrodla({"liniowa", "nieruch"}, 1), zrodla({"ewid", "waluty"}),
         {{dPIT37, tpPodatnik}, {dPIT36L, tpPodatnik}, {dPIT28, tpMalzonek}, {dPIT38, tpMalzonek},
          {dPIT39, tpPodatnik}},
         false},
        {"the spouse's foreign income with a PIT-38 source", zrodla({}, 1), zrodla({"zagr", "waluty"}),
         {{dPIT37, tpPodatnik}, {dPIT38, tpMalzonek}}, true},
        {"the spouse's override", zrodla({}, 1), zrodla({"zagr", "waluty", "wymus"}),
         {{dPIT36, tpPodatnik}, {dPIT38, tpMalzonek}}, true},
        {"the taxpayer's override", zrodla({"zagr", "waluty", "wymus"}), zrodla({}, 1),
         {{dPIT36, tpPodatnik}, {dPIT38, tpPodatnik}}, true},
        {"the spouse's other sources without PIT-11", zrodla({}, 1), zrodla({"inne"}), {{dPIT36, tpPodatnik}}, false},
        {"everything", zrodla({"ogolna", "liniowa", "ewid", "nieruch", "waluty"}, 1),
         zrodla({"ogolna", "liniowa", "ewid", "nieruch", "waluty"}, 1),
         {{dPIT36, tpPodatnik},
          {dPIT36L, tpPodatnik},
          {dPIT36L, tpMalzonek},
          {dPIT28, tpPodatnik},
          {dPIT28, tpMalzonek},
          {dPIT38, tpPodatnik},
          {dPIT38, tpMalzonek},
          {dPIT39, tpPodatnik},
          {dPIT39, tpMalzonek}},
         false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(ZeznaniaMalzonkow(p.tp, p.sp), p.zeznania);
        EXPECT_EQ(PrzeliczZrodlaMalzonka(p.tp, p.sp).panelWymus, p.panelWymus);
    }
}

TEST(ZrodlaPrzychodow, TheTaxpayerGoesOnOnlyWithASource)
{
    // The override tick alone is not a source. Each other flag, and a count of 1 in any of the
    // three counts, lets the taxpayer go on.
    EXPECT_FALSE(CzyPodanoZrodlo(zrodla({})));
    EXPECT_FALSE(CzyPodanoZrodlo(zrodla({"wymus"})));
    for (const char* pole : {"ogolna", "liniowa", "ewid", "nierej", "nieruch", "zagr", "dzieci", "rolna", "inne",
                             "ruchome", "waluty", "produkty"})
        EXPECT_TRUE(CzyPodanoZrodlo(zrodla({pole}))) << pole;
    EXPECT_TRUE(CzyPodanoZrodlo(zrodla({}, 1)));
    EXPECT_TRUE(CzyPodanoZrodlo(zrodla({}, 0, 1)));
    EXPECT_TRUE(CzyPodanoZrodlo(zrodla({}, 0, 0, 1)));
}

// ---------------------------------------------------------------- the frames

namespace {

// This fixture builds a bare wizard window without the shared window fixture. Calculation classes
// and steps are registered before the window is made. OknoKreatoraListy points at that window
// until TearDown clears it. Members are destroyed in reverse order, so the window goes first while
// the fake services and the temporary folder still exist.
class ZrodlaKrokTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        // The collection returned by glowna::KrokiZainicjowanePierwszyRaz() is emptied here so
        // each test starts with it empty.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno = std::make_unique<TfrmKreator>();
        OknoKreatoraListy = okno.get();
        okno->Dane().SetMetoda(kmKreator);
    }
    void TearDown() override { OknoKreatoraListy = nullptr; }

    TKreatorLista& lista() { return okno->Kroki(); }
    TKreatorDaneNode& globalne() { return okno->Dane().Globalne(); }
    // The frame is appended at the end with an unknown return, number 0 and no parent, then looked
    // up again with the same keys and returned.
    TwzfmKreatorKrok* wstaw(const char* ramka, TTypPodatnika osoba)
    {
        lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(QLatin1String(ramka)), osoba, dNieznana, 0, -1);
        return lista().GetFrame(lista().IndexOf(QLatin1String(ramka), osoba, dNieznana, 0));
    }
    // NazwaKontrolkiZrodel is given whether the step is the spouse's, so one control suffix finds
    // the right control on either frame.
    static TSCCheckbox* pole(TwzfmKreatorKrok* k, const char* reszta)
    {
        return k->K<TSCCheckbox>(NazwaKontrolkiZrodel(k->TypPodatnika() == tpMalzonek, QLatin1String(reszta)));
    }
    static TSCIntSpinEdit* licznik(TwzfmKreatorKrok* k, const char* reszta)
    {
        return k->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(k->TypPodatnika() == tpMalzonek, QLatin1String(reszta)));
    }
    // The returns are sorted by return, then person, so the check does not depend on the order
    // they were added. The expected lists in these tests are written in that sorted order.
    Zeznania raporty()
    {
        Zeznania z;
        for (int i = 0; i < okno->Deklaracje().Count(); ++i) {
            const TVXTReport* r = okno->Deklaracje().GetReport(i);
            z.emplace_back(static_cast<TDeklaracja>(r->Tag), static_cast<TTypPodatnika>(r->TypeTag));
        }
        std::sort(z.begin(), z.end());
        return z;
    }

    test::FakeServices uslugi;
    test::TempProgramFolder folder;
    std::unique_ptr<TfrmKreator> okno;
};

} // namespace

TEST_F(ZrodlaKrokTest, ClicksShowTheOverridePanelAndTheUpdateMakesTheReports)
{
    TwzfmKreatorKrok* tp = wstaw(kRamkaZrodlaPrzychodow, tpPodatnik);
    // With nothing ticked and every count 0, the taxpayer's frame reports itself incorrect,
    // matching CzyPodanoZrodlo.
    EXPECT_FALSE(tp->IsCorrect());
    QWidget* panel = tp->K<QWidget>(QStringLiteral("kre_ZrodlaPrzychodow_pan_pit36_36L_38_39_przychody_zagraniczne_wymus"));
    pole(tp, "ster_pit36_36L_38_39_przychody_zagraniczne")->click();
    EXPECT_TRUE(panel->isHidden()) << "abroad alone goes on PIT-36: no override";
    pole(tp, "ster_pit38_waluty_wirtualne")->click();
    EXPECT_FALSE(panel->isHidden());
    licznik(tp, "ster_liczba_pit11")->setValue(1);
    EXPECT_TRUE(tp->IsCorrect());
    // Returns are made only by Update. Clicking boxes changes the panel and IsCorrect but not the
    // set, so each expected set is checked after an Update.
    tp->Update();
    EXPECT_EQ(raporty(), (Zeznania{{dPIT37, tpPodatnik}, {dPIT38, tpPodatnik}}));
    pole(tp, "ster_pit36_36L_38_39_przychody_zagraniczne_wymus")->click();
    tp->Update();
    EXPECT_EQ(raporty(), (Zeznania{{dPIT36, tpPodatnik}, {dPIT38, tpPodatnik}}));
    // The box unticked hides the panel again, and its tick counts no more.
    pole(tp, "ster_pit36_36L_38_39_przychody_zagraniczne")->click();
    EXPECT_TRUE(panel->isHidden());
    tp->Update();
    EXPECT_EQ(raporty(), (Zeznania{{dPIT37, tpPodatnik}, {dPIT38, tpPodatnik}}));
}

TEST_F(ZrodlaKrokTest, TheSpouseSwitchedOffLosesHerReportsAndTheSpouseFrameAlwaysGoesOn)
{
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    TwzfmKreatorKrok* tp = wstaw(kRamkaZrodlaPrzychodow, tpPodatnik);
    TwzfmKreatorKrok* sp = wstaw(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek);
    // The spouse's frame counts as correct with no answers at all, unlike the taxpayer's.
    EXPECT_TRUE(sp->IsCorrect());
    pole(tp, "ster_pit36L_pozarolnicza_liniowa")->click();
    pole(sp, "ster_pit36L_pozarolnicza_liniowa")->click();
    licznik(sp, "ster_liczba_pit11")->setValue(2);
    // With the spouse chosen, the taxpayer's Update makes nothing. The spouse's Update then makes
    // both persons' 36L and the joint PIT-37 from her two PIT-11 forms.
    tp->Update();
    EXPECT_TRUE(raporty().empty()) << "with the spouse chosen, the spouse's step decides";
    sp->Update();
    EXPECT_EQ(raporty(), (Zeznania{{dPIT36L, tpPodatnik}, {dPIT36L, tpMalzonek}, {dPIT37, tpPodatnik}}));
    // Once the spouse is switched off, the taxpayer's Update keeps only his own 36L. The spouse's
    // 36L and the PIT-37 that came from her forms are dropped.
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), false);
    tp->Update();
    EXPECT_EQ(raporty(), (Zeznania{{dPIT36L, tpPodatnik}}));
}

TEST_F(ZrodlaKrokTest, PrefilledCountsAreCopiedAndAPit38WithoutFormsCountsOnePit8C)
{
    TwzfmKreatorKrok* tp = wstaw(kRamkaZrodlaPrzychodow, tpPodatnik);
    EXPECT_TRUE(tp->K<QWidget>(QStringLiteral("kre_ZrodlaPrzychodow_pan_pfr_info"))->isHidden());
    globalne().SetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik"), true);
    globalne().SetWartoscAsString(QStringLiteral("pfr_pod_pit11_ile"), QStringLiteral("3"));
    globalne().SetWartoscAsBoolean(QStringLiteral("pfr_pod_PIT38"), true);
    globalne().SetWartoscAsBoolean(QStringLiteral("pfr_pod_PIT28"), true);
    // UstawPFR copies the prefilled values onto the frame. The PIT-11 count "3" becomes 3 and the
    // PIT-28 flag ticks the lump-sum box. The PIT-38 flag, with no PIT-8C count given, sets that
    // count to 1.
    tp->UstawPFR();
    EXPECT_EQ(licznik(tp, "ster_liczba_pit11")->IntValue(), 3);
    EXPECT_EQ(licznik(tp, "ster_liczba_pit8C_czFG")->IntValue(), 1);
    EXPECT_TRUE(pole(tp, "ster_pit28_przych_ewident")->Checked());
    EXPECT_FALSE(tp->K<QWidget>(QStringLiteral("kre_ZrodlaPrzychodow_pan_pfr_info"))->isHidden());
    EXPECT_EQ(tp->K<TSCLabel>(QStringLiteral("kre_ZrodlaPrzychodow_lab_czy_inne_pit"))->text(),
              QStringLiteral("Czy posiadasz deklaracje PIT nie uwzględnione w usłudze Twój e-PIT?"));
    // PIT-37 turning into PIT-36 is announced only for the sources that do it.
    QWidget* pfr2 = tp->K<QWidget>(QStringLiteral("kre_ZrodlaPrzychodow_pan_pfr_info_2"));
    EXPECT_TRUE(pfr2->isHidden());
    // The children box is one of the sources that turn PIT-37 into PIT-36 in the first table, and
    // ticking it reveals the second prefilled-data panel.
    pole(tp, "ster_pit36_maloletnie_dzieci")->click();
    EXPECT_FALSE(pfr2->isHidden());
    // PIT-8C forms counted by the prefilled data are kept as they are.
    globalne().SetWartoscAsString(QStringLiteral("pfr_pod_pit8C_ile"), QStringLiteral("2"));
    tp->UstawPFR();
    // Once a PIT-8C count of "2" is given, the copied count is 2 instead of the 1 set for PIT-38
    // alone.
    EXPECT_EQ(licznik(tp, "ster_liczba_pit8C_czFG")->IntValue(), 2);
}

TEST_F(ZrodlaKrokTest, EveryControlNameOtherStepsReadExistsWithItsClass)
{
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    const std::pair<const char*, const char*> kontrolki[] = {
        {"pan_pit11_do_przepisania", "TSCPanel"},
        {"lab_czy_inne_pit", "TSCLabel"},
        {"ster_liczba_pit11", "TSCIntSpinEdit"},
        {"pan_pit40A_do_przepisania", "TSCPanel"},
        {"ster_liczba_pit11A", "TSCIntSpinEdit"},
        {"pan_pit8C_do_przepisania", "TSCPanel"},
        {"ster_liczba_pit8C_czFG", "TSCIntSpinEdit"},
        {"pan_dzialalnosci", "TSCPanel"},
        {"ster_pit36_pozarolnicza_ogolna", "TSCCheckbox"},
        {"ster_pit36L_pozarolnicza_liniowa", "TSCCheckbox"},
        {"ster_pit28_przych_ewident", "TSCCheckbox"},
        {"ster_pit36_doch_przych_nierejestrowana", "TSCCheckbox"},
        {"pan_inne", "TSCPanel"},
        {"ster_pit39_zbycie_nieruchomosci", "TSCCheckbox"},
        {"ster_pit36_36L_38_39_przychody_zagraniczne", "TSCCheckbox"},
        {"ster_pit36_maloletnie_dzieci", "TSCCheckbox"},
        {"ster_pit36_36L_produkcja_rolna", "TSCCheckbox"},
        {"ster_pit36_37_inne", "TSCCheckbox"},
        {"ster_pit36_zbycie_nieruchomosci", "TSCCheckbox"},
        {"ster_pit38_waluty_wirtualne", "TSCCheckbox"},
        {"ster_pit36_produkty_roslinne_zwierzece", "TSCCheckbox"},
        {"pan_pit36_36L_38_39_przychody_zagraniczne_wymus", "TSCPanel"},
        {"ster_pit36_36L_38_39_przychody_zagraniczne_wymus", "TSCCheckbox"},
        {"pan_pfr_info", "TSCPanel"},
        {"pan_pfr_info_2", "TSCPanel"},
        {"par_Art_10_ust1_pkt8_litd", "TVevavuButton"},
        {"par_art_20_ust_1ba", "TVevavuButton"},
    };
    TwzfmKreatorKrok* tp = wstaw(kRamkaZrodlaPrzychodow, tpPodatnik);
    TwzfmKreatorKrok* sp = wstaw(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek);
    // Every listed suffix must resolve on both frames, and the class name check includes the
    // "davevo::" namespace that metaObject reports.
    for (TwzfmKreatorKrok* k : {tp, sp})
        for (const auto& [reszta, klasa] : kontrolki) {
            const QString nazwa = NazwaKontrolkiZrodel(k == sp, QLatin1String(reszta));
            const QWidget* w = k->Kontrolka<QWidget>(nazwa);
            ASSERT_NE(w, nullptr) << nazwa.toStdString();
            EXPECT_STREQ(w->metaObject()->className(), (std::string("davevo::") + klasa).c_str()) << nazwa.toStdString();
        }
    // The spouse's names as the other steps spell them.
    for (const char* n : {"kre_ZrodlaPrzychodowMalzonka_ster_liczba_pit11_malz",
                          "kre_ZrodlaPrzychodowMalzonka_pan_pfr_info_2_malz", "kre_ZrodlaPrzychodowMalzonka_pan_pfr_info",
                          "kre_ZrodlaPrzychodowMalzonka_lab_czy_inne_pit",
                          "kre_ZrodlaPrzychodowMalzonka_ster_pit36_36L_38_39_przychody_zagraniczne_wymus_malz"})
        EXPECT_NE(sp->Kontrolka<QWidget>(QLatin1String(n)), nullptr) << n;
    // Counts end at 60 and 20.
    EXPECT_EQ(licznik(tp, "ster_liczba_pit11")->maximum(), 60);
    // The limits are checked on either frame, since pole and licznik build the name for whichever
    // step is passed.
    EXPECT_EQ(licznik(sp, "ster_liczba_pit11A")->maximum(), 20);
    EXPECT_EQ(licznik(sp, "ster_liczba_pit8C_czFG")->maximum(), 20);
    EXPECT_EQ(licznik(tp, "ster_liczba_pit8C_czFG")->minimum(), 0);
    // Link buttons lead to the help articles of the maker's site.
    const auto* link = tp->K<TVevavuButton>(QStringLiteral("kre_ZrodlaPrzychodow_link_dochody_z_zagranicy"));
    EXPECT_TRUE(link->toolTip().endsWith(QLatin1String("/jak-rozliczyc-pit/dochody-z-zagranicy")));
    // TematLinku turns the link's tooltip address into the topic key "dochody_zagr".
    EXPECT_EQ(TwzfmKreatorKrok::TematLinku(link->toolTip()), QStringLiteral("dochody_zagr"));
}
