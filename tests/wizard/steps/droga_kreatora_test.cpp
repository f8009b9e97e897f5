// The guided road behind the income-source steps: the steps the controlling
// step inserts for the returns and answers (lists written by hand from its
// table), the 1.5% steps as controlling ones, the PIT/M attachments, the
// taxation method in the joint returns, a second run, a saved set reopened,
// an amount typed on the declarations tab kept through the spouse's update,
// and the insertion pattern every step uses.

#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/opcje_programu.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/otwieranie_zestawu.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/steps/zrodla_przychodow.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// A step that inserts the steps a test gives it (frame, with its own
// sub-steps), as every step does, and counts its runs.
struct PlanKroku {
    // Each entry names a frame to insert and whether its own sub-steps are inserted with it;
    // uruchomienia counts the step's insertion runs.
    std::vector<std::pair<QString, bool>> nastepne;
    int uruchomienia = 0;
};

std::map<QString, PlanKroku>& plany()
{
    // A function-local static is built on first use and lives across tests, which is why TearDown
    // clears it.
    static std::map<QString, PlanKroku> p;
    return p;
}

class KrokWstawiajacy final : public TwzfmKreatorKrok {
public:
    explicit KrokWstawiajacy(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}
    QString GetNazwa() override { return Name(); }
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // A step is keyed by its Name(); operator[] gives a step without a plan an empty one, so
        // it inserts nothing but is still counted.
        PlanKroku& plan = plany()[Name()];
        ++plan.uruchomienia;
        WstawianieKrokow w(*this, czyRekursywnie);
        for (const auto& [ramka, pod] : plan.nastepne)
            w.Wstaw(ramka, tpPodatnik, dNieznana, 0, {.podkroki = pod});
        // The result is the number of places the run covered; the pattern test expects 4 for P
        // with recursion.
        return w.Wynik();
    }
};

// The taxation-method step as the controlling step reads it.
const KontrolkaKroku kSposob[] = {
    {"kre_SposobOpodatkowania_pan_1", kPanel, "", "", 0, 0, 760, 200, "top"},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_1", kRadio, "kre_SposobOpodatkowania_pan_1", "indywidualnie", 16, 8, 300, 20, ""},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_2", kRadio, "kre_SposobOpodatkowania_pan_1", "wspólnie z małżonkiem", 16, 30, 300, 20, ""},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_3", kRadio, "kre_SposobOpodatkowania_pan_1", "jako wdowa/wdowiec", 16, 52, 300, 20, ""},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_4", kRadio, "kre_SposobOpodatkowania_pan_1", "samotnie", 16, 74, 300, 20, ""},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_art29", kCheckbox, "kre_SposobOpodatkowania_pan_1", "art. 29", 16, 96, 300, 20, ""},
    {"kre_SposobOpodatkowania_kom_pit36_37_sposob_art29_malz", kCheckbox, "kre_SposobOpodatkowania_pan_1", "art. 29 małżonek", 16, 118, 300, 20, ""},
};

class KrokSposobu final : public TwzfmKreatorKrok {
public:
    // The controls are built from kSposob when the step is made, so the controlling step can read
    // the method from them.
    explicit KrokSposobu(const KontekstKroku& k) : TwzfmKreatorKrok(k) { Zbuduj(kSposob); }
    QString GetNazwa() override { return QStringLiteral("Sposób opodatkowania"); }
};

// The opening step of the guided method: the taxpayer's income sources
// behind it.
class KrokOtwarcia final : public TwzfmKreatorKrok {
public:
    explicit KrokOtwarcia(const KontekstKroku& k) : TwzfmKreatorKrok(k) {}
    QString GetNazwa() override { return QStringLiteral("Kreator"); }
    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        WstawianieKrokow w(*this, czyRekursywnie);
        // The taxpayer's income sources are inserted with their sub-steps, which brings the rest
        // of the road behind them.
        w.Wstaw(QLatin1String(kRamkaZrodlaPrzychodow), tpPodatnik, dNieznana, 0, {.podkroki = true});
        return w.Wynik();
    }
};

template <class K>
void zarejestrujNaCzas(const char* ramka)
{
    // Registers class name "T" plus the frame name with a factory making K, so a test step
    // replaces or adds a frame until it is unregistered.
    KlasaKroku::Zarejestruj(QLatin1Char('T') + QLatin1String(ramka), QLatin1String(ramka),
                            [](const KontekstKroku& k) -> TwzfmKreatorKrok* { return new K(k); });
}

QString klucz(const char* ramka, TDeklaracja forma = dNieznana, TTypPodatnika osoba = tpNieznany, int numer = 0)
{
    // Builds the XMLNazwa a step carries: frame, form, person and number with a trailing
    // underscore, the enums as numbers; the defaults give a step of no form or person with number
    // 0.
    return QStringLiteral("fmKreatorKrok_%1_%2_%3_%4_").arg(QLatin1String(ramka)).arg(forma).arg(osoba).arg(numer);
}

const QString kSterujacy = QStringLiteral("fmKreatorKrokSterujacy_ZrodlaPrzychodowPodsumowanie_0_0_0_");
const QString kSterujacyUlg = QStringLiteral("fmKreatorKrokSterujacy_ZrodlaUlgOdliczenPodsumowanie_0_0_0_");

class DrogaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calculation classes and steps are registered before the window exists, and the two
        // test steps after them, so they take the place of the program's own frames.
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        zarejestrujNaCzas<KrokOtwarcia>("fmKreatorKrok_Kreator");
        zarejestrujNaCzas<KrokSposobu>("fmKreatorKrok_SposobOpodatkowania");
        // The list of steps initialised for the first time is program-wide and is emptied so every
        // test starts from first-time initialisation.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        Glowna().opcje().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = false;
        okno = nowe();
        okno->SetMetoda(kmKreator);
        // The method step stands first, the opening step's income sources follow.
        lista().InsertSingleton(0, KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_SposobOpodatkowania")), tpNieznany,
                                dNieznana, 0, -1);
        // Start and two Next presses leave the taxpayer's income sources current, which
        // dalejZeZrodel asserts.
        lista().Start();
        lista().Next();
        lista().Next();
    }
    void TearDown() override
    {
        // nowe pointed the program-wide reference at this fixture's window, so it is reset before
        // the window goes.
        OknoKreatoraListy = nullptr;
        Glowna().opcje().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = false;
        KlasaKroku::Wyrejestruj(QStringLiteral("fmKreatorKrok_Kreator"));
        KlasaKroku::Wyrejestruj(QStringLiteral("fmKreatorKrok_SposobOpodatkowania"));
        plany().clear();
    }
    std::unique_ptr<TfrmKreator> nowe()
    {
        auto o = std::make_unique<TfrmKreator>();
        // The new window is made the program-wide one before its steps are built, so they reach it
        // and not an older window.
        OknoKreatoraListy = o.get();
        o->resize(1100, 700);
        return o;
    }

    TKreatorLista& lista() { return okno->Kroki(); }
    TKreatorDaneNode& globalne() { return okno->Dane().Globalne(); }
    TwzfmKreatorKrok* krok(const char* ramka, TTypPodatnika osoba = tpPodatnik)
    {
        // Looks a step up with no form and number 0, the taxpayer by default.
        return lista().GetFrame(lista().IndexOf(QLatin1String(ramka), osoba, dNieznana, 0));
    }
    void zaznacz(const char* ramka, TTypPodatnika osoba, std::initializer_list<const char*> pola)
    {
        for (const char* p : pola)
            krok(ramka, osoba)->K<TSCCheckbox>(NazwaKontrolkiZrodel(osoba == tpMalzonek, QLatin1String(p)))->click();
    }
    void policz(const char* ramka, TTypPodatnika osoba, const char* licznik, int ile)
    {
        krok(ramka, osoba)->K<TSCIntSpinEdit>(NazwaKontrolkiZrodel(osoba == tpMalzonek, QLatin1String(licznik)))
            ->setValue(ile);
    }
    // Every step from the taxpayer's income sources on.
    static QStringList droga(TKreatorLista& l)
    {
        QStringList n;
        // Starts at the income sources, so the method and opening steps before them are left out;
        // without the income sources the list is empty.
        for (int i = l.IndexOfByNazwa(QLatin1String(kRamkaZrodlaPrzychodow)); i >= 0 && i < l.Count(); ++i)
            n << l.GetFrame(i)->XMLNazwa();
        return n;
    }
    QStringList droga() { return droga(lista()); }
    // Goes on from the income-source steps to the first step they lead to.
    void dalejZeZrodel()
    {
        ASSERT_EQ(lista().CurrentFrame()->Name(), QLatin1String(kRamkaZrodlaPrzychodow));
        lista().Next();
        // With a spouse, the spouse's income sources stand between and are passed too.
        if (lista().CurrentFrame()->Name() == QLatin1String(kRamkaZrodlaPrzychodowMalzonka))
            lista().Next();
    }
    TVXTReport* raport(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        // Null when the set holds no such return, which lets tests check that a return is gone.
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }

    // The fake services answer message boxes from a queue the tests fill; the folder gives saves a
    // place of their own.
    test::FakeServices uslugi;
    test::TempProgramFolder folder;
    std::unique_ptr<TfrmKreator> okno;
};

} // namespace

TEST_F(DrogaTest, APit37OnlySettlementGetsItsCardsAndTheStepsOfPit37)
{
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 2);
    dalejZeZrodel();
    // Two PIT-11 counts give two card pairs, each a PIT-11 and its part G, numbered 0 and 1.
    EXPECT_EQ(droga(), (QStringList{
                           klucz("ZrodlaPrzychodow", dNieznana, tpPodatnik),
                           kSterujacy,
                           klucz("Pit11", dNieznana, tpPodatnik, 0),
                           klucz("Pit11_czG", dNieznana, tpPodatnik, 0),
                           klucz("Pit11", dNieznana, tpPodatnik, 1),
                           klucz("Pit11_czG", dNieznana, tpPodatnik, 1),
                           klucz("KontrolaKosztowUP", dNieznana, tpPodatnik),
                           klucz("CelZlozeniaZeznania"),
                           klucz("ZrodlaUlgOdliczen"),
                           kSterujacyUlg,
                           klucz("DoliczeniaDoPodatkuRyczaltu"),
                           klucz("InformacjaDochodyArt45Ust3c"),
                           klucz("FormularzeZgloszeniowe"),
                           klucz("KartaDuzejRodziny"),
                           klucz("1ProcPodatku", dPIT37),
                           klucz("Koniec"),
                       }));
    // The controlling step is passed over; the cards hang under the income sources.
    EXPECT_EQ(lista().CurrentFrame()->XMLNazwa(), klucz("Pit11", dNieznana, tpPodatnik, 0));
    const int zrodla = lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaPrzychodow));
    EXPECT_EQ(lista().CurrentFrame()->ParentListIndex(), zrodla);
    // The closing step hangs under nothing, unlike the cards.
    EXPECT_EQ(lista().GetFrame(lista().IndexOfByNazwa(QStringLiteral("fmKreatorKrok_Koniec")))->ParentListIndex(), -1);
    EXPECT_TRUE(lista().GetFrame(zrodla + 1)->Stan().Zawiera(ksSterujacy));
    EXPECT_NE(raport(dPIT37), nullptr);
    EXPECT_TRUE(okno->CzyZakladkaDeklaracjiWidoczna());
}

TEST_F(DrogaTest, AClaimedIkzeLeadsThroughTheReliefControllerToTheDeductionsFromIncome)
{
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 1);
    dalejZeZrodel();
    for (int i = 0; i < 20 && lista().CurrentFrame()->Name() != QLatin1String(kRamkaZrodlaUlgOdliczen); ++i)
        lista().Next();
    ASSERT_EQ(lista().CurrentFrame()->Name(), QLatin1String(kRamkaZrodlaUlgOdliczen));
    // Ticking the IKZE box on the reliefs page brings the deductions-from-income step in behind
    // the relief controller.
    lista().CurrentFrame()->K<TSCCheckbox>(QStringLiteral("kre_ZrodlaUlgOdliczen_ster_dochod_IKZE"))->click();
    lista().Next();
    TwzfmKreatorKrok* odliczenia = lista().CurrentFrame();
    ASSERT_EQ(odliczenia->XMLNazwa(), klucz("OdliczeniaOdDochodu", dPIT37));
    const int i = lista().IndexOf(odliczenia);
    EXPECT_EQ(lista().GetFrame(i - 1)->Name(), QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie));
    EXPECT_TRUE(lista().GetFrame(i - 1)->Stan().Zawiera(ksSterujacy));

    auto* ikze = odliczenia->K<TVevavuComboFloat>(QStringLiteral("kre_OdliczeniaOdDochodu_kom_pitO_IKZE_podatnik"));
    ikze->SetValue(12000);
    // Both signals are emitted as when the user leaves the field; the 12000 typed reaches PIT/O as
    // 10407.60, as the test expects.
    Q_EMIT ikze->OnExit(ikze);
    Q_EMIT ikze->OnCheckRestrictions(ikze);
    TVXTReport* pit37 = raport(dPIT37);
    ASSERT_NE(pit37, nullptr);
    const int o = pit37->AnnexList().IndexOf(dPITO, tpPodatnik, 0);
    ASSERT_GE(o, 0);
    EXPECT_DOUBLE_EQ(pit37->AnnexList().GetAnnex(o)->GetCell(QStringLiteral("kom_pitO_IKZE_podatnik"))->RealAsFloat(),
                     10407.60);
}

TEST_F(DrogaTest, TwoPit11OfTheTaxpayerAndOneOfTheSpouseComeInTheTablesOrder)
{
    // Turning the spouse on adds the spouse's income sources, which the first Next then reaches.
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 2);
    lista().Next();
    policz(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek, "ster_liczba_pit11", 1);
    lista().Next();
    const QStringList d = droga();
    ASSERT_GE(d.size(), 11);
    EXPECT_EQ(d.mid(0, 11), (QStringList{
                                klucz("ZrodlaPrzychodow", dNieznana, tpPodatnik),
                                klucz("ZrodlaPrzychodowMalzonka", dNieznana, tpMalzonek),
                                kSterujacy,
                                klucz("Pit11", dNieznana, tpPodatnik, 0),
                                klucz("Pit11_czG", dNieznana, tpPodatnik, 0),
                                klucz("Pit11", dNieznana, tpPodatnik, 1),
                                klucz("Pit11_czG", dNieznana, tpPodatnik, 1),
                                klucz("KontrolaKosztowUP", dNieznana, tpPodatnik),
                                klucz("Pit11", dNieznana, tpMalzonek, 0),
                                klucz("Pit11_czG", dNieznana, tpMalzonek, 0),
                                klucz("KontrolaKosztowUP", dNieznana, tpMalzonek),
                            }));
    // The filing-purpose step follows directly after the last card group.
    EXPECT_EQ(d.mid(11).first(), klucz("CelZlozeniaZeznania"));
    // The spouse's cards hang under the last shown step, the spouse's sources.
    EXPECT_EQ(lista().GetFrame(lista().IndexOf(QStringLiteral("fmKreatorKrok_Pit11"), tpMalzonek, dNieznana, 0))
                  ->ParentListIndex(),
              lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaPrzychodowMalzonka)));
}

TEST_F(DrogaTest, APit39OnlySettlementGetsItsStepsAndNoLargeFamilyCard)
{
    // One sale-of-property box alone gives a PIT-39 road without any PIT-11 cards.
    zaznacz(kRamkaZrodlaPrzychodow, tpPodatnik, {"ster_pit39_zbycie_nieruchomosci"});
    dalejZeZrodel();
    // The revenue of the sale is entered on the income-amounts step.
    EXPECT_EQ(droga(), (QStringList{
                           klucz("ZrodlaPrzychodow", dNieznana, tpPodatnik),
                           kSterujacy,
                           klucz("CelZlozeniaZeznania"),
                           klucz("KwotyPrzychodow"),
                           klucz("PozostaleDane"),
                           klucz("InformacjaDochodyArt45Ust3c"),
                           klucz("1ProcPodatku", dPIT39, tpPodatnik),
                           klucz("Koniec"),
                       }));
}

TEST_F(DrogaTest, AFullJointBusinessGetsEveryRowWithPitMAndTheHiddenOnePointFiveSteps)
{
    // The option is turned on for this test only; SetUp and TearDown both reset it.
    Glowna().opcje().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = true;
    const std::initializer_list<const char*> wszystko = {
        "ster_pit36_pozarolnicza_ogolna", "ster_pit36L_pozarolnicza_liniowa", "ster_pit28_przych_ewident",
        "ster_pit36_doch_przych_nierejestrowana", "ster_pit39_zbycie_nieruchomosci",
        "ster_pit36_36L_38_39_przychody_zagraniczne", "ster_pit36_maloletnie_dzieci", "ster_pit36_36L_produkcja_rolna",
        "ster_pit36_37_inne", "ster_pit36_zbycie_nieruchomosci", "ster_pit38_waluty_wirtualne",
        "ster_pit36_produkty_roslinne_zwierzece"};
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
        const char* ramka = osoba == tpPodatnik ? kRamkaZrodlaPrzychodow : kRamkaZrodlaPrzychodowMalzonka;
        zaznacz(ramka, osoba, wszystko);
        policz(ramka, osoba, "ster_liczba_pit11", 1);
        policz(ramka, osoba, "ster_liczba_pit11A", 1);
        policz(ramka, osoba, "ster_liczba_pit8C_czFG", 1);
        // For the taxpayer this goes on to the spouse's page, and for the spouse past it, which
        // runs the controlling step.
        lista().Next();
    }
    const QStringList oczekiwane = {
        klucz("ZrodlaPrzychodow", dNieznana, tpPodatnik),
        klucz("ZrodlaPrzychodowMalzonka", dNieznana, tpMalzonek),
        kSterujacy,
        klucz("Pit11", dNieznana, tpPodatnik),
        klucz("Pit11_czG", dNieznana, tpPodatnik),
        klucz("KontrolaKosztowUP", dNieznana, tpPodatnik),
        klucz("Pit40A_11A", dNieznana, tpPodatnik),
        klucz("Pit8C", dPIT38, tpPodatnik),
        klucz("Pit8C_czE", dPIT38, tpPodatnik),
        klucz("Pit11", dNieznana, tpMalzonek),
        klucz("Pit11_czG", dNieznana, tpMalzonek),
        klucz("KontrolaKosztowUP", dNieznana, tpMalzonek),
        klucz("Pit40A_11A", dNieznana, tpMalzonek),
        klucz("Pit8C", dPIT38, tpMalzonek),
        klucz("Pit8C_czE", dPIT38, tpMalzonek),
        klucz("CelZlozeniaZeznania"),
        klucz("InformacjeDodatkowe", dPIT36),
        klucz("InformacjeDodatkowe", dPIT36L),
        klucz("InformacjeDodatkowe", dPIT28),
        klucz("DzialalnoscGospodarcza"),
        klucz("NajemPrywatny", dPIT28),
        klucz("DzialySpecjalneProdukcjiRolnej"),
        klucz("KwotyPrzychodow"),
        klucz("KwotyRyczaltu", dNieznana, tpPodatnik),
        klucz("KwotyRyczaltu", dNieznana, tpMalzonek),
        klucz("ZrodlaPrzychodowDzieci", dPIT36),
        klucz("UmowyOUnikaniuPodwOpodatk"),
        // One country per return to start with; the last card inserted comes first.
        klucz("KwotyDochZZagranicy", dPIT39, tpMalzonek),
        klucz("KwotyDochZZagranicy", dPIT38, tpMalzonek),
        klucz("KwotyDochZZagranicy", dPIT36L, tpMalzonek),
        klucz("KwotyDochZZagranicy", dPIT36, tpMalzonek),
        klucz("KwotyDochZZagranicy", dPIT39, tpPodatnik),
        klucz("KwotyDochZZagranicy", dPIT38, tpPodatnik),
        klucz("KwotyDochZZagranicy", dPIT36L, tpPodatnik),
        klucz("KwotyDochZZagranicy", dPIT36, tpPodatnik),
        klucz("PrzychodyZwolnione", dPIT36, tpPodatnik),
        klucz("PrzychodyZwolnione", dPIT36, tpMalzonek),
        klucz("PrzychodyZwolnione", dPIT36L, tpPodatnik),
        klucz("PrzychodyZwolnione", dPIT36L, tpMalzonek),
        klucz("PrzychodyZwolnione", dPIT28, tpPodatnik),
        klucz("PrzychodyZwolnione", dPIT28, tpMalzonek),
        klucz("OdliczenieSkladekSpolecznych"),
        klucz("OdliczenieSkladekZdrowotnych"),
        klucz("ZrodlaUlgOdliczen"),
        kSterujacyUlg,
        klucz("InformacjeWOT"),
        klucz("Odliczenia"),
        klucz("OdliczenieKosztowBadawczych", dPIT36, tpPodatnik),
        klucz("OdliczenieKosztowBadawczych", dPIT36, tpMalzonek),
        klucz("OdliczenieKosztowBadawczych", dPIT36L, tpPodatnik),
        klucz("OdliczenieKosztowBadawczych", dPIT36L, tpMalzonek),
        klucz("StawkaPodatkuPit38"),
        klucz("KwotyZwiekszajacePodstaweOpodatkowania"),
        klucz("InformacjeDluznicyWierzyciele"),
        klucz("DoliczeniaDoPodatkuRyczaltu"),
        klucz("PozostaleDane"),
        klucz("SumaZaliczek"),
        klucz("InformacjaDochodyArt45Ust3c"),
        klucz("FormularzeZgloszeniowe"),
        klucz("KartaDuzejRodziny"),
        klucz("1ProcPodatku", dPIT36),
        klucz("1ProcPodatku", dPIT36L, tpPodatnik),
        klucz("1ProcPodatku", dPIT36L, tpMalzonek),
        klucz("1ProcPodatku", dPIT28, tpPodatnik),
        klucz("1ProcPodatku", dPIT28, tpMalzonek),
        klucz("1ProcPodatku", dPIT38, tpPodatnik),
        klucz("1ProcPodatku", dPIT38, tpMalzonek),
        klucz("1ProcPodatku", dPIT39, tpPodatnik),
        klucz("1ProcPodatku", dPIT39, tpMalzonek),
        klucz("Koniec"),
    };
    EXPECT_EQ(droga(), oczekiwane);
    // Every step of the list is checked, and the controlling mark must be on exactly the 1.5%
    // steps and the two summary steps.
    for (int i = 0; i < lista().Count(); ++i) {
        const TwzfmKreatorKrok* k = lista().GetFrame(i);
        const bool sterujacy = k->Name() == QLatin1String("fmKreatorKrok_1ProcPodatku") ||
                               k->Name() == QLatin1String(kRamkaZrodlaPrzychodowPodsumowanie) ||
                               k->Name() == QLatin1String(kRamkaZrodlaUlgOdliczenPodsumowanie);
        EXPECT_EQ(k->Stan().Zawiera(ksSterujacy), sterujacy) << k->XMLNazwa().toStdString();
    }
    // PIT/M of each person under the joint PIT-36.
    TVXTReport* pit36 = raport(dPIT36);
    ASSERT_NE(pit36, nullptr);
    EXPECT_GE(pit36->AnnexList().IndexOf(dPITM, tpPodatnik, 0), 0);
    EXPECT_GE(pit36->AnnexList().IndexOf(dPITM, tpMalzonek, 0), 0);
    // Two PIT/M in all: one per person, with no duplicates.
    EXPECT_EQ(pit36->AnnexList().CountReportByName(QStringLiteral("PIT/M"), 0), 2);

    // Run again without a change: nothing new, and the run reports as many places.
    TwzfmKreatorKrok* sterujacy = lista().GetFrame(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaPrzychodowPodsumowanie)));
    const int ile = sterujacy->NastepnyKrok(true);
    // The run covers every listed step after the controlling one, that is the list less the two
    // income-source pages and the controlling step itself.
    EXPECT_EQ(ile, static_cast<int>(oczekiwane.size()) - 3);
    sterujacy->Update();
    EXPECT_EQ(droga(), oczekiwane);
    EXPECT_EQ(pit36->AnnexList().CountReportByName(QStringLiteral("PIT/M"), 0), 2);

    // The spouse's children unticked: her PIT/M goes at the next run.
    lista().PokazKrok(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaPrzychodowMalzonka)));
    zaznacz(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek, {"ster_pit36_maloletnie_dzieci"});
    // Going on reruns insertion, which drops the spouse's PIT/M; the return is looked up again in
    // case it was rebuilt.
    lista().Next();
    pit36 = raport(dPIT36);
    ASSERT_NE(pit36, nullptr);
    EXPECT_GE(pit36->AnnexList().IndexOf(dPITM, tpPodatnik, 0), 0);
    EXPECT_LT(pit36->AnnexList().IndexOf(dPITM, tpMalzonek, 0), 0);
}

TEST_F(DrogaTest, TheTaxationMethodGoesIntoTheJointReturnAndTheSpousesBoxOnlyWithTheSpouse)
{
    TwzfmKreatorKrok* sposob = krok("fmKreatorKrok_SposobOpodatkowania", tpNieznany);
    ASSERT_NE(sposob, nullptr);
    // Option 4 and both art. 29 boxes are chosen before any return exists.
    sposob->K<TSCRadioButton>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_4"))->SetChecked(true);
    sposob->K<TSCCheckbox>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_art29"))->SetChecked(true);
    sposob->K<TSCCheckbox>(QStringLiteral("kre_SposobOpodatkowania_kom_pit36_37_sposob_art29_malz"))->SetChecked(true);
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 1);
    dalejZeZrodel();
    TVXTReport* pit37 = raport(dPIT37);
    ASSERT_NE(pit37, nullptr);
    EXPECT_TRUE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_4"))->AsBoolean());
    EXPECT_FALSE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_1"))->AsBoolean());
    EXPECT_TRUE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_art29"))->AsBoolean());
    // With no spouse, the spouse's art. 29 box is not written into the PIT-37 even though it was
    // ticked.
    EXPECT_FALSE(pit37->GetCell(QStringLiteral("kom_pit37_sposob_art29_malz"))->AsBoolean());

    // Business replaces PIT-37 with PIT-36, which takes the method too, the
    // spouse's box with the spouse.
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    lista().PokazKrok(lista().IndexOfByNazwa(QLatin1String(kRamkaZrodlaPrzychodow)));
    zaznacz(kRamkaZrodlaPrzychodow, tpPodatnik, {"ster_pit36_pozarolnicza_ogolna"});
    lista().Next();
    // The first Next leaves the taxpayer's page and the second the spouse's, which builds the
    // PIT-36.
    lista().Next();
    TVXTReport* pit36 = raport(dPIT36);
    ASSERT_NE(pit36, nullptr);
    EXPECT_EQ(raport(dPIT37), nullptr);
    EXPECT_TRUE(pit36->GetCell(QStringLiteral("kom_pit36_sposob_4"))->AsBoolean());
    EXPECT_TRUE(pit36->GetCell(QStringLiteral("kom_pit36_sposob_art29_malz"))->AsBoolean());
}

TEST_F(DrogaTest, ASavedJointSetReopensWithTheSameStepsAndCellsAndATypedAmountSurvivesTheSpousesUpdate)
{
    globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 1);
    zaznacz(kRamkaZrodlaPrzychodow, tpPodatnik, {"ster_pit38_waluty_wirtualne"});
    lista().Next();
    policz(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek, "ster_liczba_pit11", 2);
    lista().Next();
    TVXTReport* pit37 = raport(dPIT37);
    ASSERT_NE(pit37, nullptr);
    // Held, so a new report cannot take the old one's address.
    const std::shared_ptr<TVXTReport> trzymany = okno->Deklaracje().Share(okno->Deklaracje().IndexOf(pit37));

    // An amount typed on the declarations tab, in a cell no step of the road
    // writes (the income and relief lines come from the PIT-11 cards).
    TVXTCustomCell* wpisana = pit37->GetCell(QStringLiteral("kom_pit37_KWOTA_AUT"));
    ASSERT_NE(wpisana, nullptr);
    // The cell must be editable for the value to stand as one typed on the declarations tab.
    ASSERT_EQ(wpisana->CellType, etEditable);
    // The name is kept because the update replaces the report, and the value is then read by name
    // from the new one.
    const QString nazwa = wpisana->name();
    wpisana->SetAsFloat(1234.56);
    krok(kRamkaZrodlaPrzychodowMalzonka, tpMalzonek)->Update();
    ASSERT_NE(raport(dPIT37), nullptr);
    // A rebuilt return shows the amount was carried over rather than left in a report that
    // survived.
    EXPECT_NE(raport(dPIT37), pit37) << "the spouse's update adds every return again";
    EXPECT_DOUBLE_EQ(raport(dPIT37)->GetCell(nazwa)->AsFloat(), 1234.56);

    // Every step's answers in the returns, as the reopened set rebuilds them.
    lista().UpdateKrokiFromCurrent();
    // Saved, reopened and rebuilt.
    const QString plik = folder.path() + QStringLiteral("/zestaw.xml");
    lista().CurrentFrame()->Save();
    lista().SaveAllData();
    okno->ZapiszListeDeklaracji();
    // The same order as in the PIT-28 road test: current step, every step, the returns, then the
    // export.
    ASSERT_TRUE(okno->Dane().ExportDataToFile(plik));
    const QStringList kroki = droga();
    const QStringList komorki = KomorkiZestawu(okno->Deklaracje());

    std::unique_ptr<TfrmKreator> drugie;
    QStringList zainicjowane;
    ASSERT_TRUE(OtworzZestawWOknie(
        [&]() -> OknoKreatora* {
            // The second window is made through nowe, so the program-wide reference follows it.
            drugie = nowe();
            return drugie.get();
        },
        zainicjowane, [&](OknoKreatora& o) { return o.Dane().ImportDataFromFile(plik); }, {}));
    // The reopened set is finished before its steps and cells are compared with the saved ones.
    PoOtwarciuZestawu(*drugie);
    EXPECT_EQ(droga(drugie->Kroki()), kroki);
    EXPECT_EQ(KomorkiZestawu(drugie->Deklaracje()), komorki);
    EXPECT_DOUBLE_EQ(drugie->Deklaracje().GetReport(drugie->Deklaracje().IndexOf(dPIT37, tpPodatnik))
                         ->GetCell(nazwa)
                         ->AsFloat(),
                     1234.56);

    // Every step of the road is built: the headless tool can run the set.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The saved file's text is checked so that no step it names lacks a builder.
    EXPECT_EQ(KrokiNiezbudowane(QString::fromUtf8(f.readAll())), QStringList());
}

TEST_F(DrogaTest, ARemovedPit11CardLowersTheCountAndTheRoadKeepsOneCardFewer)
{
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 3);
    dalejZeZrodel();
    // Each card's part G holds its own amount.
    const QString u26 = QStringLiteral("kre_Pit11_czG_kom_pit11_przy_praca_u26");
    auto czescG = [&](int n) {
        return lista().GetFrame(lista().IndexOf(QStringLiteral("fmKreatorKrok_Pit11_czG"), tpPodatnik, dNieznana, n));
    };
    for (int n = 0; n < 3; ++n) {
        // Each part G gets its own amount, 100, 200 and 300, so the test can tell the cards apart
        // after the removal.
        czescG(n)->K<TVevavuComboFloat>(u26)->SetValue(100.0 * (n + 1));
        czescG(n)->Save();
    }
    TwzfmKreatorKrok* karta = lista().GetFrame(lista().IndexOf(QStringLiteral("fmKreatorKrok_Pit11"), tpPodatnik, dNieznana, 1));
    ASSERT_NE(karta, nullptr);
    // Answer 2 refuses the prompt, so nothing is removed and card 1 keeps its 200.
    uslugi.messages.answers.push_back({2, {}});
    EXPECT_FALSE(UsunKarteZrodel(*karta, tpPodatnik, "ster_liczba_pit11")) << "the user said no";
    EXPECT_DOUBLE_EQ(czescG(1)->K<TVevavuComboFloat>(u26)->Value(), 200.0);
    uslugi.messages.answers.push_back({1, {}});
    EXPECT_TRUE(UsunKarteZrodel(*karta, tpPodatnik, "ster_liczba_pit11"));
    // The part G of the third card follows it to the second place.
    EXPECT_DOUBLE_EQ(czescG(0)->K<TVevavuComboFloat>(u26)->Value(), 100.0);
    // The third card's 300 moves into place 1 and place 2 is gone.
    EXPECT_DOUBLE_EQ(czescG(1)->K<TVevavuComboFloat>(u26)->Value(), 300.0);
    EXPECT_EQ(czescG(2), nullptr);
    // The PIT-11 count on the income sources drops from 3 to 2.
    EXPECT_EQ(OdczytajZrodla(krok(kRamkaZrodlaPrzychodow)).pit11, 2);
    QStringList karty;
    for (const QString& k : droga())
        if (k.startsWith(QLatin1String("fmKreatorKrok_Pit11")))
            karty << k;
    EXPECT_EQ(karty, (QStringList{klucz("Pit11", dNieznana, tpPodatnik, 0), klucz("Pit11_czG", dNieznana, tpPodatnik, 0),
                                  klucz("Pit11", dNieznana, tpPodatnik, 1), klucz("Pit11_czG", dNieznana, tpPodatnik, 1)}));
}

TEST_F(DrogaTest, ACardsRemoveButtonStaysOnTheIncomeSourcesAfterAPit11AndGoesOnAfterAPit8C)
{
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11", 2);
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit8C_czFG", 2);
    dalejZeZrodel();
    auto usun = [&](const char* ramka, TDeklaracja forma) {
        // Card number 1 of the given frame is removed each time.
        TwzfmKreatorKrok* karta = lista().GetFrame(lista().IndexOf(QLatin1String(ramka), tpPodatnik, forma, 1));
        ASSERT_NE(karta, nullptr) << ramka;
        uslugi.messages.answers.push_back({1, {}});
        karta->K<TVevavuButton>(QStringLiteral("kre_DaneDotyczaceDzialalnGosp_ster_usun_karte"))->Click();
    };
    usun("fmKreatorKrok_Pit11", dNieznana);
    EXPECT_EQ(OdczytajZrodla(krok(kRamkaZrodlaPrzychodow)).pit11, 1);
    // After a PIT-11 card is removed the income sources stay current; after a PIT-8C card the road
    // goes on to the first PIT-11 card.
    EXPECT_EQ(lista().CurrentFrame()->Name(), QLatin1String(kRamkaZrodlaPrzychodow));
    usun("fmKreatorKrok_Pit8C", dPIT38);
    EXPECT_EQ(OdczytajZrodla(krok(kRamkaZrodlaPrzychodow)).pit8C, 1);
    EXPECT_EQ(lista().CurrentFrame()->XMLNazwa(), klucz("Pit11", dNieznana, tpPodatnik, 0));
    // The removed PIT-8C card's part E goes with it.
    EXPECT_LT(lista().IndexOf(QStringLiteral("fmKreatorKrok_Pit8C_czE"), tpPodatnik, dPIT38, 1), 0);
}

// ---------------------------------------------------------------- the pattern

TEST_F(DrogaTest, InsertionFollowsTheStepAndItsSubStepsAndASecondRunChangesNothing)
{
    for (const char* r : {"fmKreatorKrok_TestA", "fmKreatorKrok_TestA1", "fmKreatorKrok_TestA2", "fmKreatorKrok_TestB",
                          "fmKreatorKrok_TestP"})
        zarejestrujNaCzas<KrokWstawiajacy>(r);
    // P inserts A with its sub-steps and B without; A inserts A1 and A2, and B would insert A1.
    plany()[QStringLiteral("fmKreatorKrok_TestP")].nastepne = {{QStringLiteral("fmKreatorKrok_TestA"), true},
                                                               {QStringLiteral("fmKreatorKrok_TestB"), false}};
    plany()[QStringLiteral("fmKreatorKrok_TestA")].nastepne = {{QStringLiteral("fmKreatorKrok_TestA1"), false},
                                                               {QStringLiteral("fmKreatorKrok_TestA2"), false}};
    plany()[QStringLiteral("fmKreatorKrok_TestB")].nastepne = {{QStringLiteral("fmKreatorKrok_TestA1"), false}};
    // P is added with no parent, and p, its index, is where nazwy starts.
    const int p = lista().Add(KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_TestP")), tpPodatnik, dNieznana, 0, -1);
    auto nazwy = [&] {
        QStringList n;
        for (int i = p; i < lista().Count(); ++i)
            n << lista().GetFrame(i)->Name().mid(18);
        return n;
    };
    // 4 places are A, A1, A2 and B; A1 and A2 come in because A's sub-step flag is set and the run
    // recurses.
    EXPECT_EQ(lista().GetFrame(p)->NastepnyKrok(true), 4);
    const QStringList po = {"P", "A", "A1", "A2", "B"};
    EXPECT_EQ(nazwy(), po);
    EXPECT_EQ(plany()[QStringLiteral("fmKreatorKrok_TestB")].uruchomienia, 0) << "B inserts only when gone on from";
    // A second run finds the steps already in place, reports the same 4 and inserts no duplicates.
    EXPECT_EQ(lista().GetFrame(p)->NastepnyKrok(true), 4);
    EXPECT_EQ(nazwy(), po);
    // Without recursion the sub-steps wait for their step.
    for (const char* r : {"fmKreatorKrok_TestA", "fmKreatorKrok_TestA1", "fmKreatorKrok_TestA2", "fmKreatorKrok_TestB"})
        lista().DeleteByNazwa(QLatin1String(r));
    // Without recursion only P's own steps, A and B, are inserted.
    EXPECT_EQ(lista().GetFrame(p)->NastepnyKrok(false), 2);
    EXPECT_EQ(nazwy(), (QStringList{"P", "A", "B"}));
    for (const char* r : {"fmKreatorKrok_TestA", "fmKreatorKrok_TestA1", "fmKreatorKrok_TestA2", "fmKreatorKrok_TestB",
                          "fmKreatorKrok_TestP"})
        KlasaKroku::Wyrejestruj(QLatin1String(r));
}

TEST_F(DrogaTest, AnIncomeStepInsertedAgainKeepsItsAnswers)
{
    policz(kRamkaZrodlaPrzychodow, tpPodatnik, "ster_liczba_pit11A", 3);
    zaznacz(kRamkaZrodlaPrzychodow, tpPodatnik, {"ster_pit36_37_inne"});
    // The answers are saved before the step is deleted, so the step inserted again can read them
    // back.
    lista().CurrentFrame()->Save();
    lista().DeleteByNazwa(QLatin1String(kRamkaZrodlaPrzychodow));
    ASSERT_EQ(krok(kRamkaZrodlaPrzychodow), nullptr);
    lista().InsertSingleton(1, KlasaKroku::Ramka(QLatin1String(kRamkaZrodlaPrzychodow)), tpPodatnik, dNieznana, 0, -1);
    const OdpowiedziZrodel o = OdczytajZrodla(krok(kRamkaZrodlaPrzychodow));
    // The count of 3 and the ticked box both come back on the reinserted step.
    EXPECT_EQ(o.pit11A, 3);
    EXPECT_TRUE(o.inne);
}

