// The closing steps of the guided road: paid advances, the filing purpose and
// correction, as the user answers them and as they land in the returns.

#include "calc/rejestr_klas.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "tests/support/fake_services.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/rachunek_zwrotu.h"
#include "wizard/steps/wzorzec_kroku.h"

#include "data/procedury_wspolne.h"
#include "shell/printing/frm_irb.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Fixture that builds a bare guided window without walking a road: each test inserts only the step
// it needs and adds returns to it directly.
class KrokiKonczaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calculation classes and the step classes are registered before the window is built,
        // since steps are created by their frame names.
        ZarejestrujKlasyObliczen();
        ZarejestrujKroki();
        // Cleared so that entries left by an earlier test in the same process do not carry over
        // into this window's steps.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        okno = std::make_unique<TfrmKreator>();
        // The global list window is pointed at this window for the test, and TearDown sets it back
        // to null before the window is destroyed.
        OknoKreatoraListy = okno.get();
        okno->Dane().SetMetoda(kmKreator);
    }
    void TearDown() override { OknoKreatoraListy = nullptr; }

    TKreatorLista& lista() { return okno->Kroki(); }
    // Inserts the step at the end of the list under an unknown taxpayer and declaration, then
    // finds it again under that same key; tests assert the result is not null.
    TwzfmKreatorKrok* wstaw(const char* ramka)
    {
        lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(QLatin1String(ramka)), tpNieznany, dNieznana, 0,
                                -1);
        return lista().GetFrame(lista().IndexOf(QLatin1String(ramka), tpNieznany, dNieznana, 0));
    }
    // Gives null when the return was never added, so a test can check that a step created nothing.
    TVXTReport* raport(TDeklaracja forma, TTypPodatnika osoba)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }

    test::FakeServices uslugi;
    test::TempProgramFolder folder;
    std::unique_ptr<TfrmKreator> okno;
};

} // namespace

// ---------------------------------------------------------------- paid advances

#define SZ "fmKreatorKrok_SumaZaliczek_"

TEST_F(KrokiKonczaceTest, PaidAdvancesWithoutPit36AskNothingAndWriteNothing)
{
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_SumaZaliczek");
    ASSERT_NE(krok, nullptr);
    // Only a PIT-37 is added, so the step has no PIT-36 whose advances it could ask about.
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT37, tpPodatnik));
    krok->Init();
    EXPECT_TRUE(krok->K<QWidget>(QStringLiteral(SZ "pan_pit36_suma_wp_zaliczek"))->isHidden());
    krok->Przepisz(); // no PIT-36: nothing to write, nothing breaks
    EXPECT_EQ(raport(dPIT36, tpPodatnik), nullptr);
}

// Worked sum: 1200.40 + 300.30 + 50 + 800.20 + 10 + 5 = 2365.90, which rounds to the 2366 expected
// below.
TEST_F(KrokiKonczaceTest, PaidAdvancesTakeTheJointSumDueOrTheTypedAmount)
{
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_SumaZaliczek");
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT36, tpPodatnik));
    TVXTReport* pit36 = raport(dPIT36, tpPodatnik);
    ASSERT_NE(pit36, nullptr);
    // Both persons' advances of a joint return; grosze summed, then rounded.
    const std::pair<const char*, double> wartosci[] = {
        {"kom_pit36_doch_zaliczka_praca", 1200.40},     {"kom_pit36_doch_zaliczka_dzielo", 300.30},
        {"kom_pit36_nalezny_podatek_podatnik_razem", 50}, {"kom_pit36_doch_zaliczka_praca_malz", 800.20},
        {"kom_pit36_zaliczka_dzieci_malz", 10},          {"kom_pit36_nalezne_zaliczki_malzonek_razem", 5},
    };
    for (const auto& [komorka, kwota] : wartosci)
        pit36->GetCell(QLatin1String(komorka))->SetAsFloat(kwota);
    // Init runs after the cells are filled, so the calculator shows their sum.
    krok->Init();
    auto* nalezne = krok->K<TSCRadioButton>(QStringLiteral(SZ "ster_pit36_suma_zaliczek_z_deklaracji_czy"));
    auto* wplacone = krok->K<TSCRadioButton>(QStringLiteral(SZ "ster_pit36_suma_wp_zaliczek_czy"));
    auto* kwota = krok->K<TVevavuComboFloat>(QStringLiteral(SZ "kom_pit36_suma_wp_zaliczek"));
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(SZ "pan_pit36_suma_wp_zaliczek"))->isHidden());
    // By default the declared sum is chosen and the typed-amount field stays hidden.
    EXPECT_TRUE(nalezne->Checked());
    EXPECT_TRUE(kwota->isHidden());
    EXPECT_DOUBLE_EQ(krok->K<TSCPopupCalculator>(QStringLiteral(SZ "ster_pit36_suma_zaliczek_z_deklaracji"))->Value(),
                     2366);

    krok->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(pit36->GetCell(QStringLiteral("kom_pit36_suma_wp_zaliczek"))->AsFloat(), 2366);

    wplacone->click();
    EXPECT_FALSE(kwota->isHidden());
    // The copy button puts the declared sum into the amount field; typing 2000 over it then makes
    // the typed amount the one written to the return.
    krok->K<TVevavuButton>(QStringLiteral(SZ "ster_pit36_suma_wp_zaliczek_przepisz"))->Click();
    EXPECT_DOUBLE_EQ(kwota->Value(), 2366);
    kwota->SetValue(2000);
    krok->PrzepiszDoAktywnych();
    EXPECT_DOUBLE_EQ(pit36->GetCell(QStringLiteral("kom_pit36_suma_wp_zaliczek"))->AsFloat(), 2000);
    // Choosing the declared sum again hides the typed amount once more.
    nalezne->click();
    EXPECT_TRUE(kwota->isHidden());
}

#undef SZ

// ---------------------------------------------------------------- filing purpose

#define CZ "kre_CelZlozeniaZeznania_"

namespace {

// Gives -1 when the return itself is missing, so an absent return is told apart from a return with
// no attachments.
int liczbaOrdzu(TfrmKreator& okno, TDeklaracja forma, TTypPodatnika osoba)
{
    const int i = okno.Deklaracje().IndexOf(forma, osoba);
    return i < 0 ? -1 : okno.Deklaracje().GetAnnexesCount(i, dORDZU, osoba);
}

} // namespace

TEST_F(KrokiKonczaceTest, FilingPurposeWritesTheCorrectionKindInvertedOnTheForm)
{
    // Each case gives the two answers on the step, correction and the anti-avoidance box, and the
    // four cells expected on the PIT-37.
    struct Przypadek {
        const char* opis;
        bool korekta, unikanie;
        bool cel1, cel2, korekta1, korekta2;
    };
    // The correction kind is written inverted: the ticked box gives korekta_2, an unticked one
    // gives korekta_1, and on a first filing the box is ignored.
    const Przypadek przypadki[] = {
        {"first filing", false, false, true, false, false, false},
        {"first filing, the box left ticked counts for nothing", false, true, true, false, false, false},
        {"ordinary correction", true, false, false, true, true, false},
        {"correction in anti-avoidance proceedings", true, true, false, true, false, true},
    };
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_CelZlozeniaZeznania");
    ASSERT_NE(krok, nullptr);
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT37, tpPodatnik));
    krok->Init();
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(CZ "lab_pit36_37"))->text(), QStringLiteral("Dla PIT-37:"));
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(CZ "pan_pit36_37"))->isHidden());
    EXPECT_TRUE(krok->K<QWidget>(QStringLiteral(CZ "pan_pit38_pod"))->isHidden());
    auto* panel = krok->K<QWidget>(QStringLiteral(CZ "pan_pit36_37"));
    // The purpose panel is 40 high for a first filing and grows to 290 when a correction is
    // chosen.
    EXPECT_EQ(panel->height(), 40) << "a first filing asks nothing more";
    TVXTReport* pit37 = raport(dPIT37, tpPodatnik);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        krok->K<TSCRadioButton>(QLatin1String(p.korekta ? CZ "kom_pit36_37_korekta" : CZ "kom_pit36_37_zlozenie"))
            ->click();
        auto* pole = krok->K<TSCCheckbox>(QStringLiteral(CZ "kom_pit37_36_korekta_1"));
        // The box is clicked only when its state differs from the case, because a click toggles it
        // and the cases run one after another on the same step.
        if (pole->Checked() != p.unikanie)
            pole->click();
        EXPECT_EQ(panel->height(), p.korekta ? 290 : 40);
        // The required-justification warning follows the box alone, even on a first filing, while
        // the cells below ignore it there.
        EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(CZ "lab_pit37_36_infokorekty"))->text().startsWith(
                      QStringLiteral("Uzasadnienie korekty jest wymagane")),
                  p.unikanie);
        krok->PrzepiszDoAktywnych();
        EXPECT_EQ(pit37->GetCell(QStringLiteral("kom_pit37_cel_1"))->AsBoolean(), p.cel1);
        EXPECT_EQ(pit37->GetCell(QStringLiteral("kom_pit37_cel_2"))->AsBoolean(), p.cel2);
        EXPECT_EQ(pit37->GetCell(QStringLiteral("kom_pit37_korekta_1"))->AsBoolean(), p.korekta1);
        EXPECT_EQ(pit37->GetCell(QStringLiteral("kom_pit37_korekta_2"))->AsBoolean(), p.korekta2);
    }
}

TEST_F(KrokiKonczaceTest, AJustificationAttachesOneOrdZuToItsOwnReturnAndABlankOneRemovesIt)
{
    // Choosing a spouse is what shows the spouse's PIT-38 panel, and with a PIT-36 added the joint
    // panel is labelled for PIT-36.
    okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_CelZlozeniaZeznania");
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT36, tpPodatnik));
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT38, tpPodatnik));
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT38, tpMalzonek));
    krok->Init();
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(CZ "lab_pit36_37"))->text(), QStringLiteral("Dla PIT-36:"));
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(CZ "pan_pit38_mal"))->isHidden());

    // The spouse's PIT-38 corrected with a justification; the joint return
    // corrected without one.
    krok->K<TSCRadioButton>(QStringLiteral(CZ "kom_pit38_korekta_mal"))->click();
    krok->K<TSCMemo>(QStringLiteral(CZ "kom_ordzu_tresc_pit38_mal"))->SetText(QStringLiteral("Pominięto sprzedaż akcji."));
    krok->K<TSCRadioButton>(QStringLiteral(CZ "kom_pit36_37_korekta"))->click();
    // A memo of only spaces and a newline counts as blank, so the corrected PIT-36 gets no ORD-ZU.
    krok->K<TSCMemo>(QStringLiteral(CZ "kom_ordzu_tresc_pit36_37"))->SetText(QStringLiteral("   \n "));
    krok->Update();
    krok->Update(); // a second update leaves one, not two
    // The attachment lands only on the spouse's PIT-38; the taxpayer's PIT-38 and the PIT-36 get
    // none.
    EXPECT_EQ(liczbaOrdzu(*okno, dPIT38, tpMalzonek), 1);
    EXPECT_EQ(liczbaOrdzu(*okno, dPIT38, tpPodatnik), 0);
    EXPECT_EQ(liczbaOrdzu(*okno, dPIT36, tpPodatnik), 0);
    krok->PrzepiszDoAktywnych();
    TVXTReport* pit38m = raport(dPIT38, tpMalzonek);
    // The first ORD-ZU under the spouse's PIT-38 is looked up, and its index is then used in that
    // return's annex list.
    const int i = okno->Deklaracje().IndexOfAnnex(okno->Deklaracje().IndexOf(dPIT38, tpMalzonek), dORDZU, tpMalzonek, 0);
    ASSERT_GE(i, 0);
    EXPECT_EQ(pit38m->AnnexList().Items(i)->GetCell(QStringLiteral("kom_ordzu_tresc"))->AsString(),
              QStringLiteral("Pominięto sprzedaż akcji."));
    // The correction is per person: only the spouse's PIT-38 is marked corrected.
    EXPECT_TRUE(pit38m->GetCell(QStringLiteral("kom_pit38_cel_2"))->AsBoolean());
    EXPECT_FALSE(raport(dPIT38, tpPodatnik)->GetCell(QStringLiteral("kom_pit38_cel_2"))->AsBoolean());

    // The justification emptied: the attachment left from before goes.
    krok->K<TSCMemo>(QStringLiteral(CZ "kom_ordzu_tresc_pit38_mal"))->SetText(QString());
    krok->Update();
    EXPECT_EQ(liczbaOrdzu(*okno, dPIT38, tpMalzonek), 0);
    // Back to a first filing with a text kept in the memo: no attachment either.
    krok->K<TSCMemo>(QStringLiteral(CZ "kom_ordzu_tresc_pit36_37"))->SetText(QStringLiteral("Błąd w kwocie."));
    krok->Update();
    // With a correction still chosen, text in the PIT-36 memo attaches an ORD-ZU; choosing a first
    // filing removes it on the next Update even though the memo still holds the text.
    EXPECT_EQ(liczbaOrdzu(*okno, dPIT36, tpPodatnik), 1);
    krok->K<TSCRadioButton>(QStringLiteral(CZ "kom_pit36_37_zlozenie"))->click();
    krok->Update();
    EXPECT_EQ(liczbaOrdzu(*okno, dPIT36, tpPodatnik), 0);
}

#undef CZ

// ---------------------------------------------------------------- large-family card and account

#define KDR "kre_KartaDuzejRodziny_"
#define IB "kre_AktualizacjaIban_"

TEST(RachunekZwrotu, TheCountryCodeIsAddedOnlyWhenTheNumberLacksIt)
{
    // Country code, number as typed, and the number expected back.
    const std::tuple<const char*, const char*, const char*> przypadki[] = {
        {"PL", "61109010140000071219812874", "PL61109010140000071219812874"},
        {"PL", "PL61109010140000071219812874", "PL61109010140000071219812874"},
        {"PL", "pl61109010140000071219812874", "pl61109010140000071219812874"},
        {"DE", "89370400440532013000", "DE89370400440532013000"},
        {"DE", "DE89370400440532013000", "DE89370400440532013000"},
        {"", "123", "123"},
    };
    // The code is added only when the number does not already start with it; a lowercase "pl"
    // counts as present and is kept as typed, and an empty code leaves the number unchanged.
    for (const auto& [kod, numer, wynik] : przypadki)
        EXPECT_EQ(NumerRachunkuZKodem(QLatin1String(kod), QLatin1String(numer)), QLatin1String(wynik)) << numer;
}

TEST_F(KrokiKonczaceTest, ThreeRefundsGiveThreeAccountStepsTheLastFirst)
{
    okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_KartaDuzejRodziny");
    ASSERT_NE(krok, nullptr);
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT37, tpPodatnik));
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT38, tpPodatnik));
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT38, tpMalzonek));
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT28, tpMalzonek));
    // Refunds come from the PIT-37's total refund and each PIT-38's overpayment; the spouse's
    // PIT-28 has no refund set.
    raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("kom_pit37_laczna_kwota_zwrotu"))->SetAsFloat(500);
    raport(dPIT38, tpPodatnik)->GetCell(QStringLiteral("kom_pit38_do_naplata"))->SetAsFloat(20);
    raport(dPIT38, tpMalzonek)->GetCell(QStringLiteral("kom_pit38_do_naplata"))->SetAsFloat(30);
    krok->Init();
    // Three account steps are added, one for each return with a refund, and none for the PIT-28.
    EXPECT_EQ(krok->NastepnyKrok(false), 3) << "PIT-28 without a refund gets no account step";
    const int i = krok->ListIndex();
    std::vector<std::pair<TDeklaracja, TTypPodatnika>> kolejne;
    // Collects the declaration and person of every step after the card step; they come out in
    // reverse of the order the returns were added.
    for (int j = i + 1; j < lista().Count(); ++j)
        kolejne.emplace_back(lista().GetFrame(j)->Deklaracja(), lista().GetFrame(j)->TypPodatnika());
    EXPECT_EQ(kolejne, (std::vector<std::pair<TDeklaracja, TTypPodatnika>>{
                           {dPIT38, tpMalzonek}, {dPIT38, tpPodatnik}, {dPIT37, tpPodatnik}}));
    EXPECT_EQ(lista().GetFrame(i + 1)->Nazwa(), QStringLiteral("Rachunek bankowy dla PIT-38 małżonka"));

    // One card holder per joint return: the spouse's tick clears the taxpayer's, not the reverse.
    auto* podatnik = krok->K<TSCCheckbox>(QStringLiteral(KDR "kom_pit37_36_karta_rodziny_podatnik"));
    auto* malzonek = krok->K<TSCCheckbox>(QStringLiteral(KDR "kom_pit37_36_karta_rodziny_malzonek"));
    EXPECT_FALSE(malzonek->isHidden());
    EXPECT_EQ(podatnik->text(), QStringLiteral("tak, podatnik"));
    // The taxpayer is ticked and then the spouse, which clears the taxpayer; ticking the taxpayer
    // again leaves the spouse ticked, so both cells end up true.
    podatnik->click();
    malzonek->click();
    EXPECT_FALSE(podatnik->Checked());
    EXPECT_TRUE(malzonek->Checked());
    podatnik->click();
    EXPECT_TRUE(malzonek->Checked());
    // Only the spouse's PIT-38 card box is ticked, so only that return gets the card cell.
    krok->K<TSCCheckbox>(QStringLiteral(KDR "kom_pit38_karta_rodziny_tak_mal"))->click();
    krok->PrzepiszDoAktywnych();
    EXPECT_TRUE(raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("kom_pit37_karta_rodziny_podatnik"))->AsBoolean());
    EXPECT_TRUE(raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("kom_pit37_karta_rodziny_malzonek"))->AsBoolean());
    EXPECT_TRUE(raport(dPIT38, tpMalzonek)->GetCell(QStringLiteral("kom_pit38_karta_rodziny_tak"))->AsBoolean());
    EXPECT_FALSE(raport(dPIT38, tpPodatnik)->GetCell(QStringLiteral("kom_pit38_karta_rodziny_tak"))->AsBoolean());

    // The refunds gone: the steps go with their parent's removal.
    krok->DeleteKrokiPodrzedne();
    // Removing the children takes the three account steps away, leaving the card step last in the
    // list.
    EXPECT_EQ(lista().Count(), i + 1);
}

TEST_F(KrokiKonczaceTest, TheAccountStepWritesAPolishOrAForeignAccountOrEmptiesTheCells)
{
    TwzfmKreatorKrok* karta = wstaw("fmKreatorKrok_KartaDuzejRodziny");
    ASSERT_TRUE(DodajZeznanie(*karta, dPIT37, tpPodatnik));
    // The account step is bound to the taxpayer's PIT-37, so it writes into that return.
    lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(QStringLiteral("fmKreatorKrok_AktualizacjaIban")),
                            tpPodatnik, dPIT37, 0, -1);
    TwzfmKreatorKrok* krok =
        lista().GetFrame(lista().IndexOf(QStringLiteral("fmKreatorKrok_AktualizacjaIban"), tpPodatnik, dPIT37, 0));
    ASSERT_NE(krok, nullptr);
    krok->Init();
    TVXTReport* pit37 = raport(dPIT37, tpPodatnik);
    auto komorka = [&](const char* n) { return pit37->GetCell(QLatin1String(n))->AsString(); };
    EXPECT_TRUE(krok->K<QWidget>(QStringLiteral(IB "pan_rachunek"))->isHidden());
    // With the update box unticked, an earlier value in the account cell is emptied, not kept.
    pit37->GetCell(QStringLiteral("kom_pit37_iban"))->SetAsString(QStringLiteral("stary"));
    krok->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka("kom_pit37_iban"), QString()) << "no update: the account cells emptied";

    krok->K<TSCCheckbox>(QStringLiteral(IB "ster_czy_aktualizacja_rachunku_do_zwrotu"))->click();
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(IB "pan_rachunek"))->isHidden());
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(IB "pan_osoba"))->isHidden());
    // A Polish account keeps the SWIFT field disabled.
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(IB "kom_swift"))->isEnabled());
    auto* numer = krok->K<TSCMaskEdit>(QStringLiteral(IB "kom_iban_numer"));
    // Typed with or without the PL prefix, the number is stored once with it.
    for (const char* typed : {"61109010140000071219812874", "PL61109010140000071219812874"}) {
        numer->SetText(QLatin1String(typed));
        krok->PrzepiszDoAktywnych();
        EXPECT_EQ(komorka("kom_pit37_iban"), QStringLiteral("PL61109010140000071219812874")) << typed;
    }
    EXPECT_EQ(komorka("kom_pit37_bank_waluta"), QStringLiteral("PLN"));
    EXPECT_EQ(komorka("kom_pit37_krajbank"), QString());
    // A Polish account gets PLN as currency, an empty bank country, and the resignation cell set.
    EXPECT_TRUE(pit37->GetCell(QStringLiteral("kom_pit37_rezygnacja_podatnik"))->AsBoolean());

    // A foreign account enables SWIFT and writes the bank country and SWIFT next to the number
    // prefixed with its own code.
    krok->K<TSCRadioButton>(QStringLiteral(IB "ster_rachunek_zagraniczny"))->click();
    EXPECT_TRUE(krok->K<QWidget>(QStringLiteral(IB "kom_swift"))->isEnabled());
    auto* kraj = krok->K<TVevavuComboString>(QStringLiteral(IB "kom_krajbank"));
    kraj->SetValue(QStringLiteral("NIEMCY"));
    // The country's code as the dictionary gives it on leaving the country.
    krok->K<TSCMaskEdit>(QStringLiteral(IB "kom_iban_kod"))->SetText(QStringLiteral("DE"));
    numer->SetText(QStringLiteral("89370400440532013000"));
    krok->K<TSCMaskEdit>(QStringLiteral(IB "kom_swift"))->SetText(QStringLiteral("COBADEFFXXX"));
    krok->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka("kom_pit37_iban"), QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(komorka("kom_pit37_krajbank"), QStringLiteral("NIEMCY"));
    EXPECT_EQ(komorka("kom_pit37_swift"), QStringLiteral("COBADEFFXXX"));
}

#undef KDR
#undef IB

// ---------------------------------------------------------------- summary

#define KO "kre_Koniec_"

TEST_F(KrokiKonczaceTest, TheSummaryAddsUpTheReturnsAndShowsMicroAccountsOnlyForTaxToPay)
{
    struct Przypadek {
        const char* opis;
        double podstawa1, podstawa2, doZaplaty;
        const char* pesel;
        bool danina;
        const char* rachunek; // nullptr: no micro-account panel
    };
    // The income warning appears only above one million: 999000 + 1000 gives none, 999000 + 1001
    // does; the micro-account panel appears only when tax is to be paid.
    const Przypadek przypadki[] = {
        {"PIT-38 alone: the two bases, no refund", 1000, 234, 0, "44051401359", false, nullptr},
        {"exactly one million gives no warning", 999000, 1000, 0, "44051401359", false, nullptr},
        {"above one million warns", 999000, 1001, 0, "44051401359", true, nullptr},
        {"tax to pay shows the micro-account", 1000, 0, 190, "44051401359", false, "ok"},
        {"a bad ten-digit number is not tried as a PESEL", 1000, 0, 190, "1234567891", false,
         "Nieprawidłowy numer PESEL lub NIP"},
    };
    // With no spouse chosen, the spouse's micro-account panel stays hidden in every case.
    okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), false);
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_Koniec");
    ASSERT_NE(krok, nullptr);
    krok->Init();
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(KO "ster_lista_deklaracji"))->text(),
              QStringLiteral("brak wybranych deklaracji"));
    // The PIT-38 is added after the first Init, and each case calls Init again so the step
    // re-reads the cells.
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT38, tpPodatnik));
    TVXTReport* pit38 = raport(dPIT38, tpPodatnik);
    auto kwota = [&](const char* n) { return krok->K<TSCPopupCalculator>(QLatin1String(n))->Value(); };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        pit38->GetCell(QStringLiteral("kom_pit38_podstawa_ob_podatku"))->SetAsFloat(p.podstawa1);
        pit38->GetCell(QStringLiteral("kom_pit38_30b_ust_1a_podstawa_ob_podatku"))->SetAsFloat(p.podstawa2);
        pit38->GetCell(QStringLiteral("kom_pit38_do_zaplaty"))->SetAsFloat(p.doZaplaty);
        okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QLatin1String(p.pesel));
        krok->Init();
        EXPECT_DOUBLE_EQ(kwota(KO "ster_suma_dochodu"), p.podstawa1 + p.podstawa2);
        EXPECT_DOUBLE_EQ(kwota(KO "ster_suma_do_zaplaty"), p.doZaplaty);
        EXPECT_DOUBLE_EQ(kwota(KO "ster_suma_do_zwrotu"), 0);
        EXPECT_EQ(!krok->K<QWidget>(QStringLiteral(KO "pan_dochod_powyzej_banki"))->isHidden(), p.danina);
        EXPECT_EQ(!krok->K<QWidget>(QStringLiteral(KO "pan_mikrorachunek_pod"))->isHidden(), p.rachunek != nullptr);
        EXPECT_TRUE(krok->K<QWidget>(QStringLiteral(KO "pan_mikrorachunek_malz"))->isHidden());
        if (p.rachunek) {
            const QString pokazany = krok->K<TSCLabel>(QStringLiteral(KO "pan_mikrorachunek_iban_pod"))->text();
            // The "ok" marker means the label must show the computed micro-account in groups; any
            // other text is the exact message expected.
            if (QLatin1String(p.rachunek) == QLatin1String("ok"))
                EXPECT_EQ(pokazany, RachunekWGrupach(MikrorachunekPodatkowy(QLatin1String(p.pesel))));
            else
                EXPECT_EQ(pokazany, QString::fromUtf8(p.rachunek));
        }
    }
    // After the loop the information labels are checked once, and the list names the one return
    // that was added.
    EXPECT_TRUE(krok->K<TSCLabel>(QStringLiteral(KO "lab_info1"))->text().endsWith(QStringLiteral("kwietnia 2026.")));
    EXPECT_TRUE(krok->K<TSCLabel>(QStringLiteral(KO "lab_wotaPrzychodu"))->text().contains(QStringLiteral(" 2024 ")));
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(KO "ster_lista_deklaracji"))->text(), QStringLiteral("PIT-38"));
}

TEST_F(KrokiKonczaceTest, TheSpouseWithABadNumberGetsHerPanelWithTheMessageAndAClickOpensTheWindow)
{
    okno->Dane().Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), true);
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("44051401359"));
    okno->Dane().Globalne().SetWartoscAsString(QStringLiteral("mal_PESEL_NIP"), QStringLiteral("12345"));
    TwzfmKreatorKrok* krok = wstaw("fmKreatorKrok_Koniec");
    ASSERT_TRUE(DodajZeznanie(*krok, dPIT37, tpPodatnik));
    // Tax to pay on the taxpayer's return is what brings up the micro-account panels.
    raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("kom_pit37_do_zaplaty"))->SetAsFloat(100);
    krok->Init();
    EXPECT_FALSE(krok->K<QWidget>(QStringLiteral(KO "pan_mikrorachunek_malz"))->isHidden());
    // The spouse's invalid number is shown as entered, with the message in place of an account.
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(KO "pan_mikrorachunek_nr_malz"))->text(), QStringLiteral("12345"));
    EXPECT_EQ(krok->K<TSCLabel>(QStringLiteral(KO "pan_mikrorachunek_iban_malz"))->text(),
              QStringLiteral("Nieprawidłowy numer PESEL lub NIP"));
    QString otwarty;
    // The modal handler records the NIP/PESEL field of the opened window and returns 0 at once, so
    // no dialog waits for input.
    uslugi.modal.handlers[QStringLiteral("frmIRBShow")] = [&](QDialog& d) {
        otwarty = static_cast<TfrmIRBShow&>(d).edNIP_PESEL->text();
        return 0;
    };
    QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    // A mouse release sent straight to the taxpayer's account label opens the window with the
    // taxpayer's number filled in.
    QCoreApplication::sendEvent(krok->K<QWidget>(QStringLiteral(KO "pan_mikrorachunek_iban_pod")), &puszczenie);
    EXPECT_EQ(otwarty, QStringLiteral("44051401359"));
}

#undef KO
